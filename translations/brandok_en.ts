<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="hu">
<context>
    <name>StartWindow</name>
    <message>
        <source>Válasszon nyelvet</source>
        <translation>Select language</translation>
    </message>
    <message>
        <source>COM port automatikus keresése</source>
        <translation>Automatic COM port search</translation>
    </message>
    <message>
        <source>  Termékek - kipróbálás  </source>
        <translation>  Products - try out  </translation>
    </message>
    <message>
        <source>Próba</source>
        <translation>Demo</translation>
    </message>
    <message>
        <source>  Termékcsatlakoztatás  </source>
        <translation>  Product connection  </translation>
    </message>
    <message>
        <source>Indít</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Indít/Alapértelmezett konfig</source>
        <translation>Start/Default config</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Válaszon COM portot</source>
        <translation>Select COM port</translation>
    </message>
    <message>
        <source>Válasszon COM portot</source>
        <translation>Select COM port</translation>
    </message>
    <message>
        <source>Keresés</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>version: </source>
        <translation>version: </translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="hu">
<context>
    <name>CommandEngine</name>
    <message>
        <source>Modul firmware verzió: </source>
        <translation>Module firmware version: </translation>
    </message>
    <message>
        <source>Összes adat kiolvasása folyamatban...</source>
        <translation>Data readout in progress...</translation>
    </message>
    <message>
        <source>Összes adat elküldése folyamatban...</source>
        <translation>Data sending in progress...</translation>
    </message>
    <message>
        <source>Óra szinkronizálása a PC órájával folyamatban...</source>
        <translation>Synchronising the clock with the PC clock...</translation>
    </message>
    <message>
        <source>GSM ellenőrzése</source>
        <translation>Checking GSM</translation>
    </message>
    <message>
        <source>Összes adat kiolvasása sikeres!</source>
        <translation>Successful readout!</translation>
    </message>
    <message>
        <source>Firmware: </source>
        <translation>Firmware: </translation>
    </message>
    <message>
        <source>Óra szinkronizálása a PC órájával sikeres!</source>
        <translation>Clock synchronised with the PC clock!</translation>
    </message>
    <message>
        <source>Adatküldés sikeres!</source>
        <translation>Data sent successful!</translation>
    </message>
    <message>
        <source>Sikeres napló és térerő törlés</source>
        <translation>Event log and signal log erased</translation>
    </message>
</context>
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

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="hu">
<context>
    <name>CommandEngine</name>
    <message>
        <source>Modul firmware verzió: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Összes adat kiolvasása folyamatban...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Összes adat elküldése folyamatban...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Óra szinkronizálása a PC órájával folyamatban...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GSM ellenőrzése</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Összes adat kiolvasása sikeres!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Óra szinkronizálása a PC órájával sikeres!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adatküldés sikeres!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sikeres napló és térerő törlés</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StartWindow</name>
    <message>
        <source>Válasszon nyelvet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COM port automatikus keresése</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Termékek - kipróbálás  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Próba</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Termékcsatlakoztatás  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Indít</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Indít/Alapértelmezett konfig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Válaszon COM portot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Válasszon COM portot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keresés</source>
        <translation>Hledat</translation>
    </message>
    <message>
        <source>version: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>

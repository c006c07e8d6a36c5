<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="hu">
<context>
    <name>AdminPage</name>
    <message>
        <source>Modul állapotok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mentés fájlba</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Megnyitás fájlból</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AntiJammerPage</name>
    <message>
        <source>Szirénahang</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Távfelügyelet értesítés</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kimenet1 vezérlése</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kimenet2 vezérlése</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SMS szöveg:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Értesítendő telefonszámok beállítása:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SMS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hanghívás</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BasicDataPage</name>
    <message>
        <source>Ügyfél név</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Telepítési cím</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GSM telefonszám</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Riasztóközpont típusa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GSM átjelző típusa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Telepítés dátuma</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CallerListPage</name>
    <message>
        <source>Belső memória</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Telefonszám</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kimenet 1. vezérlése</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kimenet 2. vezérlése</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kimenet 3. vezérlése</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kimenet 4. vezérlése</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open/Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hangmenünél nem kér biztonsági kódot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direct DTMF Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keresés</source>
        <translation type="unfinished">Hledat</translation>
    </message>
    <message>
        <source>Kiolvasás</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feltöltés</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fájlból betöltés</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fájlba mentés</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test CALL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SIM kártya memória</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SIM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Név</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Új sor hozzáadása</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SIM kártya összes telefonszám tiltva</source>
        <translation type="unfinished"></translation>
    </message>
</context>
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
    <name>CommunicatorForm</name>
    <message>
        <source>1 bemenet riasztas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 bemenet riasztas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 bemenet riasztas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4 bemenet riasztas</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommunicatorWindow</name>
    <message>
        <source>Alapadatok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Telefonszámok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vezérlő telefonszámok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bemenetek</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bemenet 1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bemenet 2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bemenet 3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bemenet 4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Be5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Be6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Be7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Be8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kimenetek</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kimenet 1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kimenet 2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kimenet 3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kimenet 4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tamper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tápmonitor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Életjel küldése</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hőmérséklet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sebesség</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emelés</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anti-Jammer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nyitás/zárás</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Egyéb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Távfelügyelet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vonalszimulátor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CID/SMS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hangok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Admin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Olvasás</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elküldés</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GSM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Karbantartás</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beállítások</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fájlműveletek</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saját Profil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nyelv (Language)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fejlesztői parancsok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Special command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Újraindítás</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Óra szinkronizálása</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GSM információk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SMS szerviz szám beállítása</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset GSM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GSM szoftver verzió</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modul állapot megjelenítése</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GSM óra szinkronozása</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PC biztonsági kód</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SIM PIN kód kikapcsolása</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitor+AT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Naplo kiolvasása</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Térerő</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kártya egyenleg lekérdezése</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IMEI number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adathívás test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voice hívás test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SMS test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GSM test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Képernyő felbontás beállítása</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Megerősítő kérdések tiltva!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mentés külső fájlba</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Megnyitás külső fájlból</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mentés</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiltás</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Külső RS232 hivas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PC security code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gorog karakter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event DELETE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bekötési rajz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verzió</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kapcsoalt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kérem, ne használjon ékezetes karaktereket, mert rosszul jelenhetnek meg a telefonon!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Biztonsági kód nem megfelelő</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Biztosan el akarja küldeni az adatokat?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Biztosan újra akarja indítani a modult?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kérem adja meg a biztonsági kódot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Security PC Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please give me Security PC OLD code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please give me Security PC NEW code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeat security CODE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save File (*.dat)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Művelet van folyamatban, biztosan ki akar lépni?!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Biztosan ki akar lépni?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ContactIdSmsPage</name>
    <message>
        <source>Contact ID fordítása SMS-re</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contact ID tábla küldése/olvasása</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SMS után hanghívást is kezdeményez</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EventSourcePage</name>
    <message>
        <source>Típus:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>00/ Nem használt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>01/ 24h normál bemenet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>02/ Központi bemenet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>03/ Központi késl. bemenet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>04/ Késletetet bemenet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>05/ Ki/be kapcsolás</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alaphelyzetben nyitott (NO)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alaphelyzetben zárt (NC)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invertált működés</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatikus riasztás bekapcsoláskor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visszaállásról is SMS/hívás</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Szirénahang</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hangüzenet küldése</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Távfelügyelet értesítés</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Híváskor nem kell felvenni!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DTMF nyugtázás híváskor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Riasztási feszültség érték</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SMS szöveg:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Értesítendő telefonszámok beállítása:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SMS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hanghívás</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FormBinder</name>
    <message>
        <source>00/ Nem használt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>01/ 24h normál bemenet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>02/ Tartalék</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>03/ Riasztó normál</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>04/ Riasztó késleltetett</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>05/ Élesít/hatástalanít</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Élesítés a kimeneten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GpsPage</name>
    <message>
        <source>GPS vevő használata</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NMEA GPS kódok küldése</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spec. 1. üzemmód</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPS idő bélyeg mentése naplóba [sec]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPRS küldési idő</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HeartbeatPage</name>
    <message>
        <source>Életjel küldés</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>naponként</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>órakor küldés</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nap múlva az első</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hanghívás 1. telefonszámra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teszt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SMS szöveg:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Értesítendő telefonszámok beállítása:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SMS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone8</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LiftPage</name>
    <message>
        <source>Invertált működés</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visszaállásról is SMS/hívás</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Érzékenység:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SMS szöveg:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Értesítendő telefonszámok beállítása:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SMS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hanghívás</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LineSimulatorPage</name>
    <message>
        <source>Vonalszimulátor működési mód</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Csak GSM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Telefonvonal (PSTN), tartalék GSM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GSM, tartalék telefonvonal (PSTN)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vonali feszültség [V]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minden bejövő hívást irányít a LINE-ra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tárcsahang tiltása</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DTMF adó erősség (Tx)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DTMF vevő erősség (Rx)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PSTN adó erősség (Tx)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PSTN vevő erősség (Rx)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jelszint TX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jelszint RX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PSTN küldés</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MonitoringPage</name>
    <message>
        <source>Saját jelzés kódok (CID)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Be1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Be2:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Be3:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Be4:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tamper:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Táp:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Életjel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Életjel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nyitás/Zárás</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nyitás/Zárás:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Életjel ciklus: [perc]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hanghívás</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Telefonszám 1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Telefonszám 2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ügyfélkód</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPRS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Szerver 1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>APN:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Szerver cím:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Felhasználónév:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jelszó:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protokoll:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DNS1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kapcsolat:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DNS2:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kulcs:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Szerver 1. tart.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Szerver 2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Szerver 2. tart.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teszt jelentés gyakorisága [perc]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contact ID kód:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kisoff jel sikeres átvitel esetén</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saját jelzések küldése GPRS-en</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPRS ügyfélkód</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beállított ügyfélkód</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tip/Ring-ről leszedve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kikapcsolva</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datanet APN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Egyéni APN</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OpenClosePage</name>
    <message>
        <source>SMS szöveg hatástalanításkor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SMS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SMS szöveg élesítéskor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatikus hatástalanítás (órakor)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatikus élesítés (órakor)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SMS küldése a vezérlő telefonszámra (élesítésről/hatástalanításról)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OtherPage</name>
    <message>
        <source>Általános</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Körhívás funció</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LED-ek kikapcsolása csukott fedőnél</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kimenet állapotának mentése memóriába</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hívószám azonosításkor élesít/hatástalanít</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mikrofon üzemmód bekapcsolva</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hangmenü letiltása</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contact ID naplózása</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Csöngetési idő [mp.]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max. hivásismétlések száma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max beszélgetési idő</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belépési késleltetés:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kilépési késleltetés:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digitális bemenet szűrő/érzékenység</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kikapcsolva</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alacsony</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normál</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Közepes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erős</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bővítőpanel kiválasztása</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kimenet bővítő</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Riasztó bővítő</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BUS bővítő</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Élesítés impulzussal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SMS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SMS biztonsági kód</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PC biztonsági kód:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SMS átírányítás</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Napi SMS limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hiba esetén max próba</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SMS szöveg a bemenet visszaállásánál</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SMS fejléc</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OutputPage</name>
    <message>
        <source>Üzemmód:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Egyállapotú időzített (MONO)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kétállapotú (BI)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Élesítés állapotával megegyezik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GSM hiba</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sikertelen SMS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PSTN hiba</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Idő:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>perc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vezérlés riasztáskor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bejövő híváskor vezérlés</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hivószámazonosítással vezérlés</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SMS küldése a kimenet változásakor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bővítőmodullal használható!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teszt</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PhoneNumbersPage</name>
    <message>
        <source>Telefonszám 1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Telefonszám 2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Telefonszám 3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Telefonszám 4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Telefonszám 5.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Telefonszám 6.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Telefonszám 7.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Telefonszám 8.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SpeedPage</name>
    <message>
        <source>Invertált működés</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visszaállásról is SMS/hívás</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sebesség határ [km/h]:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SMS szöveg:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Értesítendő telefonszámok beállítása:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SMS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hanghívás</source>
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
<context>
    <name>TemperaturePage</name>
    <message>
        <source>Típus:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>00/ Nem használt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>01/ 24h normál bemenet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>02/ Központi bemenet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>03/ Központi késl. bemenet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>04/ Késletetet bemenet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>05/ Ki/be kapcsolás</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invertált működés</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visszaállásról is SMS/hívás</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max. hőmérséklet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min. hőmérséklet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bővítőmodullal használható!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Értesítendő telefonszámok beállítása:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SMS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hanghívás</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VoicePage</name>
    <message>
        <source>Azonosító üzenet lejátszása az esemény üzenet előtt</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>

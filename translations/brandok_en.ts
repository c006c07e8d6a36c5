<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="hu">
<context>
    <name>AdminPage</name>
    <message>
        <source>Modul állapotok</source>
        <translation>Module status</translation>
    </message>
    <message>
        <source>Mentés fájlba</source>
        <translation>Save to file</translation>
    </message>
    <message>
        <source>Megnyitás fájlból</source>
        <translation>Open from file</translation>
    </message>
    <message>
        <source>Memory load</source>
        <translation>Memory load</translation>
    </message>
    <message>
        <source>Hangfájlok feltöltése</source>
        <translation>Sound file upload</translation>
    </message>
    <message>
        <source>Sziréna Hangfile Beírása</source>
        <translation>Write siren sound file</translation>
    </message>
    <message>
        <source>Hangmenu</source>
        <translation>Voice menu</translation>
    </message>
    <message>
        <source>Megszakítás</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Hangmappa (sziréna, DTMF):</source>
        <translation>Sound folder (siren, DTMF):</translation>
    </message>
    <message>
        <source>Tallózás...</source>
        <translation>Browse...</translation>
    </message>
</context>
<context>
    <name>AllDownload</name>
    <message>
        <source>1_main</source>
        <translation>1_main</translation>
    </message>
    <message>
        <source>2_DTMF</source>
        <translation>2_DTMF</translation>
    </message>
    <message>
        <source>3_Sziréna</source>
        <translation>3_Siren</translation>
    </message>
    <message>
        <source>4_Hangmenü</source>
        <translation>4_Voice menu</translation>
    </message>
    <message>
        <source>ALL download</source>
        <translation>ALL download</translation>
    </message>
    <message>
        <source>Egy másik művelet fut, várja meg a végét.</source>
        <translation>Another operation is running; wait for it to end.</translation>
    </message>
    <message>
        <source>ALL download kész.</source>
        <translation>ALL download finished.</translation>
    </message>
    <message>
        <source>Megszakítva</source>
        <translation>Cancelled</translation>
    </message>
</context>
<context>
    <name>AntiJammerPage</name>
    <message>
        <source>Szirénahang</source>
        <translation>Siren sound</translation>
    </message>
    <message>
        <source>Távfelügyelet értesítés</source>
        <translation>Notify monitoring station</translation>
    </message>
    <message>
        <source>Kimenet1 vezérlése</source>
        <translation>Output1 control</translation>
    </message>
    <message>
        <source>Kimenet2 vezérlése</source>
        <translation>Output2 control</translation>
    </message>
    <message>
        <source>SMS szöveg:</source>
        <translation>SMS text:</translation>
    </message>
    <message>
        <source>Értesítendő telefonszámok beállítása:</source>
        <translation>Phone numbers to notify:</translation>
    </message>
    <message>
        <source>SMS</source>
        <translation>SMS</translation>
    </message>
    <message>
        <source>Phone1</source>
        <translation>Phone1</translation>
    </message>
    <message>
        <source>Phone2</source>
        <translation>Phone2</translation>
    </message>
    <message>
        <source>Phone3</source>
        <translation>Phone3</translation>
    </message>
    <message>
        <source>Phone4</source>
        <translation>Phone4</translation>
    </message>
    <message>
        <source>Phone5</source>
        <translation>Phone5</translation>
    </message>
    <message>
        <source>Phone6</source>
        <translation>Phone6</translation>
    </message>
    <message>
        <source>Phone7</source>
        <translation>Phone7</translation>
    </message>
    <message>
        <source>Phone8</source>
        <translation>Phone8</translation>
    </message>
    <message>
        <source>Hanghívás</source>
        <translation>VOICE call</translation>
    </message>
</context>
<context>
    <name>BasicDataPage</name>
    <message>
        <source>Ügyfél név</source>
        <translation>Customer name</translation>
    </message>
    <message>
        <source>Telepítési cím</source>
        <translation>Installation address</translation>
    </message>
    <message>
        <source>GSM telefonszám</source>
        <translation>GSM phone number</translation>
    </message>
    <message>
        <source>Riasztóközpont típusa</source>
        <translation>Alarm panel type</translation>
    </message>
    <message>
        <source>GSM átjelző típusa</source>
        <translation>GSM communicator type</translation>
    </message>
    <message>
        <source>Telepítés dátuma</source>
        <translation>Installation date</translation>
    </message>
    <message>
        <source>Van új elérhető firmware!</source>
        <translation>New firmware available!</translation>
    </message>
</context>
<context>
    <name>BusPanelQuery</name>
    <message>
        <source>BUS panel lekérdezése</source>
        <translation>BUS panel query</translation>
    </message>
</context>
<context>
    <name>BusPanelWindow</name>
    <message>
        <source>BUS panel</source>
        <translation>BUS panel</translation>
    </message>
    <message>
        <source>CH1 beállított érték:</source>
        <translation>CH1 set value:</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Nem válaszolt BUS panel: ellenőrizze, hogy a panel csatlakozik-e a modulhoz. A lekérdezés folytatódik.</source>
        <translation>No BUS panel answered: check that the panel is connected to the module. The query goes on.</translation>
    </message>
</context>
<context>
    <name>BusyNotice</name>
    <message>
        <source>Most ez fut: %1. Ez az ablak akkor indítható, amikor véget ér.</source>
        <translation>Now running: %1. This window can start when it ends.</translation>
    </message>
    <message>
        <source>Néhány másodperc, és ez az ablak indítható.</source>
        <translation>In a few seconds this window can be started.</translation>
    </message>
    <message>
        <source>Ez az ablak utána magától indul.</source>
        <translation>This window then starts by itself.</translation>
    </message>
    <message>
        <source>Most ez fut: %1. Ez az ablak magától indul, amikor véget ér.</source>
        <translation>Now running: %1. This window starts by itself when it ends.</translation>
    </message>
</context>
<context>
    <name>CallerListPage</name>
    <message>
        <source>Belső memória</source>
        <translation>Internal memory</translation>
    </message>
    <message>
        <source>Telefonszám</source>
        <translation>Phone number</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>Kimenet 1. vezérlése</source>
        <translation>Output 1 control</translation>
    </message>
    <message>
        <source>Kimenet 2. vezérlése</source>
        <translation>Output 2 control</translation>
    </message>
    <message>
        <source>Kimenet 3. vezérlése</source>
        <translation>Output 3 control</translation>
    </message>
    <message>
        <source>Kimenet 4. vezérlése</source>
        <translation>Output 4 control</translation>
    </message>
    <message>
        <source>Open/Close</source>
        <translation>Open/Close</translation>
    </message>
    <message>
        <source>Hangmenünél nem kér biztonsági kódot</source>
        <translation>No security code in voice menu</translation>
    </message>
    <message>
        <source>Direct DTMF Control</source>
        <translation>Direct DTMF Control</translation>
    </message>
    <message>
        <source>Keresés</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Kiolvasás</source>
        <translation>Read</translation>
    </message>
    <message>
        <source>Feltöltés</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>Fájlból betöltés</source>
        <translation>Load from file</translation>
    </message>
    <message>
        <source>Fájlba mentés</source>
        <translation>Save to file</translation>
    </message>
    <message>
        <source>Test CALL</source>
        <translation>Test CALL</translation>
    </message>
    <message>
        <source>SIM kártya memória</source>
        <translation>SIM card memory</translation>
    </message>
    <message>
        <source>SIM</source>
        <translation>SIM</translation>
    </message>
    <message>
        <source>Név</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Új sor hozzáadása</source>
        <translation>Add new row</translation>
    </message>
    <message>
        <source>SIM kártya összes telefonszám tiltva</source>
        <translation>All SIM card numbers disabled</translation>
    </message>
    <message>
        <source>Megszakítás</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>250db szám ir/olvas</source>
        <translation>Read/write 250 numbers</translation>
    </message>
</context>
<context>
    <name>ComPortWindow</name>
    <message>
        <source>Rendben (kilép)</source>
        <translation>OK (exit)</translation>
    </message>
    <message>
        <source>Mégse</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Más port: például COM12 vagy /dev/ttyUSB0</source>
        <translation>Other port: e.g. COM12 or /dev/ttyUSB0</translation>
    </message>
    <message>
        <source>„%1” nem port. Válasszon a listából, vagy írjon be egy portot (COM12) vagy az eszköz elérési útját (/dev/ttyUSB0).</source>
        <translation>&quot;%1&quot; is not a port. Choose one from the list, or type a port (COM12) or the device&apos;s path (/dev/ttyUSB0).</translation>
    </message>
</context>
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
    <message>
        <source>Megszakítva</source>
        <translation>Interrupted</translation>
    </message>
    <message>
        <source>A modul biztonsági kóddal zárolt: a parancs nem futott le.</source>
        <translation>The module is locked with a security code: the command was not carried out.</translation>
    </message>
    <message>
        <source>A modul most az új beállításoknak csak egy részét tartalmazza: az adatokat újra el kell küldeni!</source>
        <translation>The module now holds only part of the new settings: the data must be sent again!</translation>
    </message>
    <message>
        <source>Váratlan adat érkezett a vonalon: az olvasás nem teljes, ismételje meg!</source>
        <translation>Unexpected data arrived on the line: the readout is not complete, please repeat it!</translation>
    </message>
    <message>
        <source>Egy másik művelet fut (%1), várja meg a végét vagy szakítsa meg.</source>
        <translation>Another operation is running (%1); wait for it to end or cancel it.</translation>
    </message>
    <message>
        <source>a modul biztonsági kódra vár</source>
        <translation>the module is waiting for its security code</translation>
    </message>
    <message>
        <source>Összes adat kiolvasása</source>
        <translation>Reading all data</translation>
    </message>
    <message>
        <source>Összes adat elküldése</source>
        <translation>Sending all data</translation>
    </message>
    <message>
        <source>Hívólista átvitele</source>
        <translation>Caller list transfer</translation>
    </message>
    <message>
        <source>Firmware verzió ellenőrzése</source>
        <translation>Firmware version check</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>Monitor</translation>
    </message>
    <message>
        <source>Visszatérés a modul normál üzemmódjába</source>
        <translation>Returning the module to normal mode</translation>
    </message>
    <message>
        <source>Óra szinkronizálása</source>
        <translation>Clock synchronisation</translation>
    </message>
    <message>
        <source>parancs %1</source>
        <translation>command %1</translation>
    </message>
    <message>
        <source>A modul nem nyugtázta a normál üzemmódba lépést!</source>
        <translation>The module did not acknowledge the return to normal mode!</translation>
    </message>
    <message>
        <source>A GSM modem visszakapcsolása...</source>
        <translation>Switching the GSM modem back...</translation>
    </message>
    <message>
        <source>A modul ismét normál üzemmódban.</source>
        <translation>The device is back in its normal mode.</translation>
    </message>
    <message>
        <source>Vezérlő telefonszámok kiolvasása sikeres!</source>
        <translation>Controlling numbers read successfully!</translation>
    </message>
</context>
<context>
    <name>CommunicatorForm</name>
    <message>
        <source>1 bemenet riasztas</source>
        <translation>Input 1 alarm</translation>
    </message>
    <message>
        <source>2 bemenet riasztas</source>
        <translation>Input 2 alarm</translation>
    </message>
    <message>
        <source>3 bemenet riasztas</source>
        <translation>Input 3 alarm</translation>
    </message>
    <message>
        <source>4 bemenet riasztas</source>
        <translation>Input 4 alarm</translation>
    </message>
    <message>
        <source>Sebesseg tullepes</source>
        <translation>Speed limit exceeded</translation>
    </message>
    <message>
        <source>Belső szabotázs riasztás</source>
        <translation>Internal tamper alarm</translation>
    </message>
    <message>
        <source>Belso taphiba riasztas</source>
        <translation>Internal power failure alarm</translation>
    </message>
    <message>
        <source>Eletjel kuldes, minden rendben..</source>
        <translation>Heartbeat, everything OK..</translation>
    </message>
    <message>
        <source>nyitás</source>
        <translation>disarm</translation>
    </message>
    <message>
        <source>zárás</source>
        <translation>arm</translation>
    </message>
    <message>
        <source>Riasztas, JAMMER detect</source>
        <translation>Alarm, JAMMER detect</translation>
    </message>
    <message>
        <source>Visszaallas:</source>
        <translation>Restore:</translation>
    </message>
</context>
<context>
    <name>CommunicatorWindow</name>
    <message>
        <source>Alapadatok</source>
        <translation>Basic data</translation>
    </message>
    <message>
        <source>Telefonszámok</source>
        <translation>Phone numbers</translation>
    </message>
    <message>
        <source>Vezérlő telefonszámok</source>
        <translation>Controlling numbers</translation>
    </message>
    <message>
        <source>Bemenetek</source>
        <translation>Inputs</translation>
    </message>
    <message>
        <source>Bemenet 1.</source>
        <translation>Input 1</translation>
    </message>
    <message>
        <source>Bemenet 2.</source>
        <translation>Input 2</translation>
    </message>
    <message>
        <source>Bemenet 3.</source>
        <translation>Input 3</translation>
    </message>
    <message>
        <source>Bemenet 4.</source>
        <translation>Input 4</translation>
    </message>
    <message>
        <source>Be5</source>
        <translation>In5</translation>
    </message>
    <message>
        <source>Be6</source>
        <translation>In6</translation>
    </message>
    <message>
        <source>Be7</source>
        <translation>In7</translation>
    </message>
    <message>
        <source>Be8</source>
        <translation>In8</translation>
    </message>
    <message>
        <source>Kimenetek</source>
        <translation>Outputs</translation>
    </message>
    <message>
        <source>Kimenet 1.</source>
        <translation>Output 1</translation>
    </message>
    <message>
        <source>Kimenet 2.</source>
        <translation>Output 2</translation>
    </message>
    <message>
        <source>Kimenet 3.</source>
        <translation>Output 3</translation>
    </message>
    <message>
        <source>Kimenet 4.</source>
        <translation>Output 4</translation>
    </message>
    <message>
        <source>Tamper</source>
        <translation>Tamper</translation>
    </message>
    <message>
        <source>Tápmonitor</source>
        <translation>Power monitor</translation>
    </message>
    <message>
        <source>Életjel küldése</source>
        <translation>Send heartbeat</translation>
    </message>
    <message>
        <source>Hőmérséklet</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>Sebesség</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Emelés</source>
        <translation>Lift</translation>
    </message>
    <message>
        <source>Anti-Jammer</source>
        <translation>Anti-Jammer</translation>
    </message>
    <message>
        <source>Nyitás/zárás</source>
        <translation>Open/Close</translation>
    </message>
    <message>
        <source>Egyéb</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>Távfelügyelet</source>
        <translation>Monitoring</translation>
    </message>
    <message>
        <source>Vonalszimulátor</source>
        <translation>Line simulator</translation>
    </message>
    <message>
        <source>CID/SMS</source>
        <translation>CID/SMS</translation>
    </message>
    <message>
        <source>Hangok</source>
        <translation>Voice</translation>
    </message>
    <message>
        <source>GPS</source>
        <translation>GPS</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Admin</translation>
    </message>
    <message>
        <source>Olvasás</source>
        <translation>Read</translation>
    </message>
    <message>
        <source>Elküldés</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>GSM</source>
        <translation>GSM</translation>
    </message>
    <message>
        <source>Karbantartás</source>
        <translation>Maintenance</translation>
    </message>
    <message>
        <source>Beállítások</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Fájlműveletek</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Saját Profil</source>
        <translation>Own profile</translation>
    </message>
    <message>
        <source>Nyelv (Language)</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Fejlesztői parancsok</source>
        <translation>Developer commands</translation>
    </message>
    <message>
        <source>Special command</source>
        <translation>Special command</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Újraindítás</source>
        <translation>Restart</translation>
    </message>
    <message>
        <source>Óra szinkronizálása</source>
        <translation>Synchronise clock</translation>
    </message>
    <message>
        <source>GSM információk</source>
        <translation>GSM information</translation>
    </message>
    <message>
        <source>SMS szerviz szám beállítása</source>
        <translation>Set SMS service number</translation>
    </message>
    <message>
        <source>Reset GSM</source>
        <translation>Reset GSM</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>GSM szoftver verzió</source>
        <translation>GSM software version</translation>
    </message>
    <message>
        <source>Modul állapot megjelenítése</source>
        <translation>Show module status</translation>
    </message>
    <message>
        <source>GSM óra szinkronozása</source>
        <translation>Synchronise GSM clock</translation>
    </message>
    <message>
        <source>PC biztonsági kód</source>
        <translation>PC security code</translation>
    </message>
    <message>
        <source>SIM PIN kód kikapcsolása</source>
        <translation>Disable SIM PIN code</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>Monitor</translation>
    </message>
    <message>
        <source>Monitor+AT</source>
        <translation>Monitor+AT</translation>
    </message>
    <message>
        <source>Naplo kiolvasása</source>
        <translation>Read event log</translation>
    </message>
    <message>
        <source>Térerő</source>
        <translation>Signal strength</translation>
    </message>
    <message>
        <source>Kártya egyenleg lekérdezése</source>
        <translation>Query card balance</translation>
    </message>
    <message>
        <source>IMEI number</source>
        <translation>IMEI number</translation>
    </message>
    <message>
        <source>Adathívás test</source>
        <translation>Data call test</translation>
    </message>
    <message>
        <source>Voice hívás test</source>
        <translation>Voice call test</translation>
    </message>
    <message>
        <source>SMS test</source>
        <translation>SMS test</translation>
    </message>
    <message>
        <source>Firmware Download</source>
        <translation>Firmware Download</translation>
    </message>
    <message>
        <source>GSM test</source>
        <translation>GSM test</translation>
    </message>
    <message>
        <source>Képernyő felbontás beállítása</source>
        <translation>Size screen</translation>
    </message>
    <message>
        <source>Megerősítő kérdések tiltva!</source>
        <translation>Confirmation questions disabled!</translation>
    </message>
    <message>
        <source>Mentés külső fájlba</source>
        <translation>Save to external file</translation>
    </message>
    <message>
        <source>Megnyitás külső fájlból</source>
        <translation>Open external file</translation>
    </message>
    <message>
        <source>Mentés</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Tiltás</source>
        <translation>Disable</translation>
    </message>
    <message>
        <source>Külső RS232 hivas</source>
        <translation>External RS232 call</translation>
    </message>
    <message>
        <source>PC security code</source>
        <translation>PC security code</translation>
    </message>
    <message>
        <source>Gorog karakter</source>
        <translation>Greek characters</translation>
    </message>
    <message>
        <source>Event DELETE</source>
        <translation>Event DELETE</translation>
    </message>
    <message>
        <source>Bekötési rajz</source>
        <translation>Wiring diagram</translation>
    </message>
    <message>
        <source>Verzió</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Kapcsolat</source>
        <translation>Contact</translation>
    </message>
    <message>
        <source>Kérem, ne használjon ékezetes karaktereket, mert rosszul jelenhetnek meg a telefonon!</source>
        <translation>Please do not use accented characters, they may be displayed incorrectly on the phone!</translation>
    </message>
    <message>
        <source>Biztonsági kód nem megfelelő</source>
        <translation>Invalid security code</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Firmware: </source>
        <translation>Firmware: </translation>
    </message>
    <message>
        <source>Biztosan el akarja küldeni az adatokat?</source>
        <translation>Are you sure you want to send the data?</translation>
    </message>
    <message>
        <source>Biztosan újra akarja indítani a modult?</source>
        <translation>Are you sure you want to restart the module?</translation>
    </message>
    <message>
        <source>Kérem adja meg a biztonsági kódot</source>
        <translation>Please enter the security code</translation>
    </message>
    <message>
        <source>Security PC Code</source>
        <translation>Security PC Code</translation>
    </message>
    <message>
        <source>Please give me Security PC OLD code</source>
        <translation>Please give me Security PC OLD code</translation>
    </message>
    <message>
        <source>Please give me Security PC NEW code</source>
        <translation>Please give me Security PC NEW code</translation>
    </message>
    <message>
        <source>Repeat security CODE</source>
        <translation>Repeat security CODE</translation>
    </message>
    <message>
        <source>Fájl mentése (*.dat)</source>
        <translation>Save File (*.dat)</translation>
    </message>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Művelet van folyamatban, biztosan ki akar lépni?!</source>
        <translation>Operation in progress, are you sure you want to quit?</translation>
    </message>
    <message>
        <source>Biztosan ki akar lépni?</source>
        <translation>Are you sure you want to exit?</translation>
    </message>
    <message>
        <source>Ablak méret beállítása</source>
        <translation>Window size</translation>
    </message>
    <message>
        <source>.csv (Excel)</source>
        <translation>.csv (Excel)</translation>
    </message>
    <message>
        <source>SIM nevek</source>
        <translation>SIM names</translation>
    </message>
    <message>
        <source>Az összes eseményhez hozzárendeljük a fenti lista telefonszámait! Biztosan folytatja?</source>
        <translation>The phone numbers of the list above will be assigned to every event! Are you sure you want to continue?</translation>
    </message>
    <message>
        <source>Sablon Betöltése</source>
        <translation>Load template</translation>
    </message>
    <message>
        <source>Alap ContactID kódok betöltése</source>
        <translation>Load default ContactID codes</translation>
    </message>
    <message>
        <source>Szinkronizálás</source>
        <translation>Synchronise</translation>
    </message>
    <message>
        <source>A telefonszámban csak számjegy és az első helyen &quot;+&quot; állhat, legfeljebb 16 karakter; a többit kihagytuk.</source>
        <translation>A phone number holds only digits and a &quot;+&quot; in the first place, at most 16 characters; the rest was left out.</translation>
    </message>
    <message>
        <source>DEMO mód, nincs eszköz</source>
        <translation>DEMO mode, no device</translation>
    </message>
    <message>
        <source>Vezérlő telefonszámok feltöltése sikeres!</source>
        <translation>Controller phone numbers uploaded successfully!</translation>
    </message>
    <message>
        <source>Ügyfél:</source>
        <translation>Customer:</translation>
    </message>
    <message>
        <source>Nyelv kiválasztása</source>
        <translation>Select language</translation>
    </message>
    <message>
        <source>Fájl mentve: %1</source>
        <translation>File saved: %1</translation>
    </message>
    <message>
        <source>Fájl megnyitva: %1</source>
        <translation>File opened: %1</translation>
    </message>
    <message>
        <source>A kódban csak számjegy, A-F, &quot;?&quot; és &quot;x&quot; állhat, legfeljebb %1 karakter; a többit kihagytuk.</source>
        <translation>A code holds only digits, A-F, &quot;?&quot; and &quot;x&quot;, at most %1 characters; the rest was left out.</translation>
    </message>
    <message>
        <source>Megszakítás</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Leállítja a folyamatban lévő átvitelt; a félbemaradt átvitel sikertelennek számít.</source>
        <translation>Stops the transfer in progress; a transfer stopped half way counts as failed.</translation>
    </message>
    <message>
        <source>Előzmények...</source>
        <translation>History...</translation>
    </message>
    <message>
        <source>Összehasonlítás...</source>
        <translation>Compare...</translation>
    </message>
    <message>
        <source>Az ellenőrzés ezeket találta:</source>
        <translation>The checks found the following:</translation>
    </message>
    <message>
        <source>BUS panel</source>
        <translation>BUS panel</translation>
    </message>
    <message>
        <source>Átadási jegyzőkönyv…</source>
        <translation>Handover report…</translation>
    </message>
    <message>
        <source>VOICE fejlcéc szerkesztő</source>
        <translation>VOICE header editor</translation>
    </message>
    <message>
        <source>Ezeknél a listáknál az eszköz értéke nincs a választható elemek között:</source>
        <translation>In these lists the device&apos;s value is not among the choices:</translation>
    </message>
    <message>
        <source>Az olvasás felülírja őket az eszközben tárolt értékekkel.</source>
        <translation>Reading replaces them with the values the device holds.</translation>
    </message>
    <message>
        <source>%1 beállítás módosítása még nincs elküldve az eszközbe.</source>
        <translation>Changes to %1 setting(s) have not been sent to the device yet.</translation>
    </message>
    <message>
        <source>Folytatja?</source>
        <translation>Continue?</translation>
    </message>
    <message>
        <source>A fájl megnyitása felülírja őket.</source>
        <translation>Opening the file replaces them.</translation>
    </message>
    <message>
        <source>Kilépéskor elvesznek.</source>
        <translation>They are lost on exit.</translation>
    </message>
</context>
<context>
    <name>CompactMenus</name>
    <message>
        <source>Telepítői leírás</source>
        <translation>Installer&apos;s description</translation>
    </message>
    <message>
        <source>Funciók</source>
        <translation>Functions</translation>
    </message>
    <message>
        <source>Leírások</source>
        <translation>Descriptions</translation>
    </message>
    <message>
        <source>Szoftver frissítés</source>
        <translation>Software update</translation>
    </message>
    <message>
        <source>SMS központ telefonszám</source>
        <translation>SMS centre number</translation>
    </message>
    <message>
        <source>Egyenleg lekérdezés (T-Mobile)</source>
        <translation>Balance query (T-Mobile)</translation>
    </message>
    <message>
        <source>Voice hívás test (Nincs HANG!)</source>
        <translation>Voice call test (no sound!)</translation>
    </message>
</context>
<context>
    <name>CompareWindow</name>
    <message>
        <source>Az ablak tartalma</source>
        <translation>The window&apos;s content</translation>
    </message>
    <message>
        <source>Az eszköz utolsó kiolvasása</source>
        <translation>The device&apos;s last read</translation>
    </message>
    <message>
        <source>Fájl</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Előzmény bejegyzés</source>
        <translation>History entry</translation>
    </message>
    <message>
        <source>Üres eszköz alapértékei</source>
        <translation>Defaults of an empty device</translation>
    </message>
    <message>
        <source>olvasás</source>
        <translation>read</translation>
    </message>
    <message>
        <source>küldés</source>
        <translation>send</translation>
    </message>
    <message>
        <source>sikertelen küldés</source>
        <translation>failed send</translation>
    </message>
    <message>
        <source>Konfigurációs fájl (*.dat)</source>
        <translation>Configuration file (*.dat)</translation>
    </message>
    <message>
        <source>Minden fájl</source>
        <translation>All files</translation>
    </message>
    <message>
        <source>Az eszközt ebben a futásban még nem olvasta ki.</source>
        <translation>The device has not been read in this run yet.</translation>
    </message>
    <message>
        <source>Válasszon fájlt.</source>
        <translation>Choose a file.</translation>
    </message>
    <message>
        <source>Még nincs előzmény.</source>
        <translation>No history yet.</translation>
    </message>
    <message>
        <source>Beállítás</source>
        <translation>Setting</translation>
    </message>
    <message>
        <source>A két beállítás megegyezik.</source>
        <translation>The two configurations are the same.</translation>
    </message>
    <message>
        <source>Eltérő beállítások: %1</source>
        <translation>Settings that differ: %1</translation>
    </message>
    <message>
        <source>Összehasonlítás</source>
        <translation>Compare</translation>
    </message>
    <message>
        <source>Tallózás...</source>
        <translation>Browse...</translation>
    </message>
    <message>
        <source>Csak az eltérések</source>
        <translation>Differences only</translation>
    </message>
    <message>
        <source>Kódok és jelszavak megjelenítése</source>
        <translation>Show codes and passwords</translation>
    </message>
    <message>
        <source>Bezárás</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>ConfigurationKeeper</name>
    <message>
        <source>A frissítés előtti beállítások nem olvashatók ki (%1); a firmware nem változott.</source>
        <translation>The settings could not be read before the update (%1); the firmware was not changed.</translation>
    </message>
    <message>
        <source>A beállítások nem olvashatók ki (%1).</source>
        <translation>The settings could not be read (%1).</translation>
    </message>
    <message>
        <source>A beállítások visszaírása nem sikerült (%1).</source>
        <translation>Writing the settings back failed (%1).</translation>
    </message>
    <message>
        <source>A frissítés előtti beállítások ebben a fájlban vannak: %1</source>
        <translation>The settings from before the update are kept in this file: %1</translation>
    </message>
    <message>
        <source>A frissítés előtti beállítások az előzmények %1. bejegyzésében vannak.</source>
        <translation>The settings from before the update are kept in the history as entry %1.</translation>
    </message>
    <message>
        <source>A frissítés előtti beállítások nem őrizhetők meg (%1); a firmware nem változott.</source>
        <translation>The settings from before the update cannot be kept (%1); the firmware was not changed.</translation>
    </message>
</context>
<context>
    <name>ContactIdSmsPage</name>
    <message>
        <source>Contact ID fordítása SMS-re</source>
        <translation>Convert Contact ID to SMS</translation>
    </message>
    <message>
        <source>Contact ID tábla küldése/olvasása</source>
        <translation>Send/read Contact ID table</translation>
    </message>
    <message>
        <source>SMS után hanghívást is kezdeményez</source>
        <translation>Also make a voice call after SMS</translation>
    </message>
    <message>
        <source>Partició elnevezések</source>
        <translation>Partition names</translation>
    </message>
    <message>
        <source>Alap zónák betöltése</source>
        <translation>Load default zones</translation>
    </message>
    <message>
        <source>ContactID kódok elnevezései</source>
        <translation>ContactID code names</translation>
    </message>
    <message>
        <source>Alap kódtábla betöltése</source>
        <translation>Load default code table</translation>
    </message>
    <message>
        <source>Jelölje ki mely számokra kíván SMS-t küldeni</source>
        <translation>Select the numbers to send SMS to</translation>
    </message>
    <message>
        <source>Phone1</source>
        <translation>Phone1</translation>
    </message>
    <message>
        <source>Phone2</source>
        <translation>Phone2</translation>
    </message>
    <message>
        <source>Phone3</source>
        <translation>Phone3</translation>
    </message>
    <message>
        <source>Phone4</source>
        <translation>Phone4</translation>
    </message>
    <message>
        <source>Phone5</source>
        <translation>Phone5</translation>
    </message>
    <message>
        <source>Phone6</source>
        <translation>Phone6</translation>
    </message>
    <message>
        <source>Phone7</source>
        <translation>Phone7</translation>
    </message>
    <message>
        <source>Phone8</source>
        <translation>Phone8</translation>
    </message>
    <message>
        <source>Összes jelzéshez hozzárendel</source>
        <translation>Assign to all events</translation>
    </message>
    <message>
        <source>Partíció/zóna</source>
        <translation>Partition/zone</translation>
    </message>
    <message>
        <source>Elnevezés</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Kód</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>A riasztóközpont Contact ID jelzéseiből SMS lesz: az üzenet a két táblázat jobb oldali oszlopának szövegeit viszi. Mindkét táblázatot ki kell tölteni (vagy az alap kódokat betölteni), üres táblázattal a funkció nem működik. A címzetteket eseményenként, a sor kijelölése után lehet megadni. A központnak az &quot;5555&quot; számot, vagy az &quot;5555&quot;-öt és utána egy telefonszámot kell hívnia. A zónakódban a &quot;?&quot; bármely számjegyet jelent.</source>
        <translation>The alarm panel&apos;s Contact ID reports become SMS: the message carries the texts of the right-hand columns of both tables. Both tables must be filled (or the default codes loaded); with empty tables the function does not work. Recipients are chosen per event, after selecting its row. The panel must dial &quot;5555&quot;, or &quot;5555&quot; followed by a phone number. A &quot;?&quot; in a zone code stands for any digit.</translation>
    </message>
</context>
<context>
    <name>ContactIdText</name>
    <message>
        <source>%1 %2 — partíció %3, zóna %4</source>
        <translation>%1 %2 — partition %3, zone %4</translation>
    </message>
</context>
<context>
    <name>ContactWindow</name>
    <message>
        <source>Kapcsolat</source>
        <translation>Contact</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Exit</translation>
    </message>
</context>
<context>
    <name>ConverterExchange</name>
    <message>
        <source>Rendszerüzenetek ügyfélazonositó kitoltése kötelező</source>
        <translation>The account code of the system messages must be filled in</translation>
    </message>
    <message>
        <source>Előbb olvassa ki a készüléket!</source>
        <translation>Read the device first!</translation>
    </message>
    <message>
        <source>Egy művelet még folyamatban van.</source>
        <translation>An operation is still in progress.</translation>
    </message>
</context>
<context>
    <name>ConverterWindow</name>
    <message>
        <source>Biztosan leállitja az átalakitót és belép TELNET módba?</source>
        <translation>Stop the converter and enter TELNET mode?</translation>
    </message>
    <message>
        <source>Biztosan leállitja az átalakitót és belép GSM ROUTE módba?</source>
        <translation>Stop the converter and enter GSM ROUTE mode?</translation>
    </message>
    <message>
        <source>Verzió: 1.0</source>
        <translation>Version: 1.0</translation>
    </message>
    <message>
        <source>Biztosan újra akarja inditani az átalakitót?</source>
        <translation>Do you really want to restart the converter?</translation>
    </message>
    <message>
        <source>szoftver verzio&gt; 1.</source>
        <translation>software version&gt; 1.</translation>
    </message>
    <message>
        <source>Egy művelet még folyamatban van.</source>
        <translation>An operation is still in progress.</translation>
    </message>
    <message>
        <source>Leirás</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Az átalakitó beállitásai: a három rendszerüzenet Contact ID kódja és kapcsolója, a rendszerüzenetek ügyfélazonositója, a külső kommunikáció, a tartalék ág, a vonalszimulátor, a handshake jelérzékenység és a GPRS APN. Az &quot;Olvasás&quot; kiolvassa, az &quot;Elküldés&quot; beirja őket.</source>
        <translation>The converter&apos;s settings: the Contact ID code and switch of the three system messages, the account code of the system messages, the external communication, the backup path, the line simulator, the handshake sensitivity and the GPRS APN. &quot;Read&quot; reads them, &quot;Send&quot; writes them.</translation>
    </message>
    <message>
        <source>TELNET mód: válassza az Extra menü &quot;Telnet mode&quot; pontját, majd zárja be a programot. Inditson egy terminál programot a soros porton 9600 baud, paritás nélkül, 1 stop bit beállitással.</source>
        <translation>TELNET mode: choose &quot;Telnet mode&quot; in the Extra menu, then close the program. Start a terminal program on the serial port at 9600 baud, no parity, 1 stop bit.</translation>
    </message>
    <message>
        <source>Rendben</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Konverter</source>
        <translation>Converter</translation>
    </message>
    <message>
        <source>Modul leszakadás</source>
        <translation>Module lost</translation>
    </message>
    <message>
        <source>szerver leszakadás</source>
        <translation>server lost</translation>
    </message>
    <message>
        <source>szerver visszaállás</source>
        <translation>server restored</translation>
    </message>
    <message>
        <source>Renszerüzenetek ügyfélazonositó kód:</source>
        <translation>System messages account code:</translation>
    </message>
    <message>
        <source>Külső kommunikáció</source>
        <translation>External communication</translation>
    </message>
    <message>
        <source>Nincs használva</source>
        <translation>Not used</translation>
    </message>
    <message>
        <source>ContactID konvertálatlan</source>
        <translation>ContactID unconverted</translation>
    </message>
    <message>
        <source>Tartalék ág</source>
        <translation>Backup path</translation>
    </message>
    <message>
        <source>Nem használt</source>
        <translation>Not used</translation>
    </message>
    <message>
        <source>GPRS külső porton</source>
        <translation>GPRS on external port</translation>
    </message>
    <message>
        <source>GPRS külső porton, LAN tiltva</source>
        <translation>GPRS on external port, LAN disabled</translation>
    </message>
    <message>
        <source>Vonalszimulátor</source>
        <translation>Line simulator</translation>
    </message>
    <message>
        <source>Nem használva</source>
        <translation>Not in use</translation>
    </message>
    <message>
        <source>Bekapcsolva</source>
        <translation>On</translation>
    </message>
    <message>
        <source>Handshake jelérzékenység</source>
        <translation>Handshake sensitivity</translation>
    </message>
    <message>
        <source>GPRS APN kapcsolodási név</source>
        <translation>GPRS APN connection name</translation>
    </message>
    <message>
        <source>Olvasás</source>
        <translation>Read</translation>
    </message>
    <message>
        <source>Elküldés</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>újrainditás</source>
        <translation>restart</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Verzió</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Olvasás folyamatban…</source>
        <translation>Reading…</translation>
    </message>
    <message>
        <source>Olvasás sikeres.</source>
        <translation>Read succeeded.</translation>
    </message>
    <message>
        <source>Olvasás sikertelen: a konverter nem válaszolt (%1 / %2 bájt kiolvasva).</source>
        <translation>Read failed: the converter did not answer (%1 / %2 bytes read).</translation>
    </message>
    <message>
        <source>Elküldés sikeres: a konverter minden bájtot nyugtázott.</source>
        <translation>Sent: the converter acknowledged every byte.</translation>
    </message>
    <message>
        <source>Elküldés sikertelen: a konverter nem nyugtázta a(z) %1. címet (%2 / %3 bájt elküldve).</source>
        <translation>Sending failed: the converter did not acknowledge address %1 (%2 / %3 bytes sent).</translation>
    </message>
    <message>
        <source>Várakozás a konverter válaszára…</source>
        <translation>Waiting for the converter to answer…</translation>
    </message>
    <message>
        <source>Elküldés folyamatban…</source>
        <translation>Sending…</translation>
    </message>
</context>
<context>
    <name>DeviceSearch</name>
    <message>
        <source>A port neve vezérlőkaraktert tartalmaz, ilyen nevű port nem nyitható meg. Válasszon portot a listából, vagy írja be az eszköz elérési útját.</source>
        <translation>The port name contains a control character; no port of that name can be opened. Choose a port from the list or type the device&apos;s path.</translation>
    </message>
</context>
<context>
    <name>DoorPhoneWindow</name>
    <message>
        <source>Lakás1:</source>
        <translation>Flat 1:</translation>
    </message>
    <message>
        <source>Lakás 1 tartalék:</source>
        <translation>Flat 1 backup:</translation>
    </message>
    <message>
        <source>Lakás 2:</source>
        <translation>Flat 2:</translation>
    </message>
    <message>
        <source>Lakás 2 tartalék:</source>
        <translation>Flat 2 backup:</translation>
    </message>
    <message>
        <source>Lakás 3:</source>
        <translation>Flat 3:</translation>
    </message>
    <message>
        <source>Lakás 3 tartalék:</source>
        <translation>Flat 3 backup:</translation>
    </message>
    <message>
        <source>Lakás 4: </source>
        <translation>Flat 4: </translation>
    </message>
    <message>
        <source>Lakás 4 tartalék:</source>
        <translation>Flat 4 backup:</translation>
    </message>
    <message>
        <source>Eszköz Programfrissítése</source>
        <translation>Device firmware update</translation>
    </message>
    <message>
        <source>Olvasás</source>
        <translation>Read</translation>
    </message>
    <message>
        <source>Elküldés</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Újrainditás</source>
        <translation>Restart</translation>
    </message>
    <message>
        <source>Biztosan újra akarja indítani a modult?</source>
        <translation>Are you sure you want to restart the module?</translation>
    </message>
    <message>
        <source>Modul állapotok megjelenítése</source>
        <translation>Show module status</translation>
    </message>
    <message>
        <source>Napló kiolvasása</source>
        <translation>Read event log</translation>
    </message>
    <message>
        <source>Térerő</source>
        <translation>Signal strength</translation>
    </message>
    <message>
        <source>Normál nézetre vált</source>
        <translation>Switch to normal view</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Biztonsági kód nem megfelelő</source>
        <translation>Invalid security code</translation>
    </message>
    <message>
        <source>Kompakt nézet</source>
        <translation>Compact view</translation>
    </message>
    <message>
        <source>Csöngetési idő [mp.]:</source>
        <translation>Ring time [sec]:</translation>
    </message>
    <message>
        <source>Beszélgetési idő:</source>
        <translation>Talk time:</translation>
    </message>
    <message>
        <source>SMS biztonsági kód:</source>
        <translation>SMS security code:</translation>
    </message>
    <message>
        <source>SMS átírányítás</source>
        <translation>SMS forwarding</translation>
    </message>
    <message>
        <source>Kimenet %1.</source>
        <translation>Output %1</translation>
    </message>
    <message>
        <source>mp.</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Bejövő híváskor vezérlés</source>
        <translation>Switch on incoming call</translation>
    </message>
    <message>
        <source>Hivószámazonosítással vezérlés</source>
        <translation>Switch by caller ID</translation>
    </message>
    <message>
        <source>Mikrofon </source>
        <translation>Microphone </translation>
    </message>
    <message>
        <source>Hangszoró</source>
        <translation>Speaker</translation>
    </message>
    <message>
        <source>Éjszakai tiltás</source>
        <translation>Night block</translation>
    </message>
    <message>
        <source>órától</source>
        <translation>from (hour)</translation>
    </message>
    <message>
        <source>óráig</source>
        <translation>until (hour)</translation>
    </message>
</context>
<context>
    <name>EventLogCsv</name>
    <message>
        <source>Jelzés;Dátum;GSM térerő (0-31);Hálózat státusza;Megjegyzés/Paraméter;</source>
        <translation>Alarm;Date;Network power (0-31);Network status;note/parameters;</translation>
    </message>
</context>
<context>
    <name>EventLogRead</name>
    <message>
        <source>Eseménynapló olvasása</source>
        <translation>Reading the event log</translation>
    </message>
    <message>
        <source>A(z) %1. bejegyzéstől kezdődő blokk %2 olvasás után sem megbízható (sérült vagy eltérő válaszok); az olvasás sikertelen.</source>
        <translation>The block from record %1 could not be confirmed after %2 readings (damaged or differing answers); the read failed.</translation>
    </message>
</context>
<context>
    <name>EventLogWindow</name>
    <message>
        <source>Eseménynapló</source>
        <translation>Event log</translation>
    </message>
    <message>
        <source>Esemény</source>
        <translation>EVENT</translation>
    </message>
    <message>
        <source>Dátum</source>
        <translation>DATE</translation>
    </message>
    <message>
        <source>GSM 0-31</source>
        <translation>GSM 0-31</translation>
    </message>
    <message>
        <source>Hálózat</source>
        <translation>GSM Network</translation>
    </message>
    <message>
        <source>Megjegyzés / paraméter</source>
        <translation>Note / parameters</translation>
    </message>
    <message>
        <source>Olvasás</source>
        <translation>Read</translation>
    </message>
    <message>
        <source>Olvasás megállítása</source>
        <translation>Stop reading</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Export CSV</translation>
    </message>
    <message>
        <source>Open CSV</source>
        <translation>Open CSV</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Térkép megnyitása</source>
        <translation>Open map</translation>
    </message>
</context>
<context>
    <name>EventRecord</name>
    <message>
        <source>Zárás</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Nyitás</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Bejövő hívás azonosítva</source>
        <translation>Incoming calls identified</translation>
    </message>
    <message>
        <source>Bejövő hívás elutasítva</source>
        <translation>Incoming calls rejected</translation>
    </message>
    <message>
        <source>GSM leszakadt</source>
        <translation>GSM sinal lost</translation>
    </message>
    <message>
        <source>GSM feljelentkezve</source>
        <translation>GSM logged</translation>
    </message>
</context>
<context>
    <name>EventSourcePage</name>
    <message>
        <source>Típus:</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>00/ Nem használt</source>
        <translation>00/ Not used</translation>
    </message>
    <message>
        <source>01/ 24h normál bemenet</source>
        <translation>01/ 24h normal input</translation>
    </message>
    <message>
        <source>02/ Központi bemenet</source>
        <translation>02/ Panel input</translation>
    </message>
    <message>
        <source>03/ Központi késl. bemenet</source>
        <translation>03/ Panel delayed input</translation>
    </message>
    <message>
        <source>04/ Késletetet bemenet</source>
        <translation>04/ Delayed input</translation>
    </message>
    <message>
        <source>05/ Ki/be kapcsolás</source>
        <translation>05/ Arm/Disarm</translation>
    </message>
    <message>
        <source>Alaphelyzetben nyitott (NO)</source>
        <translation>Normally open (NO)</translation>
    </message>
    <message>
        <source>Alaphelyzetben zárt (NC)</source>
        <translation>Normally closed (NC)</translation>
    </message>
    <message>
        <source>Invertált működés</source>
        <translation>Inverted operation</translation>
    </message>
    <message>
        <source>Automatikus riasztás bekapcsoláskor</source>
        <translation>Automatic alarm at power-on</translation>
    </message>
    <message>
        <source>Visszaállásról is SMS/hívás</source>
        <translation>SMS/call on restore too</translation>
    </message>
    <message>
        <source>Szirénahang</source>
        <translation>Siren sound</translation>
    </message>
    <message>
        <source>Hangüzenet küldése</source>
        <translation>Send voice message</translation>
    </message>
    <message>
        <source>Távfelügyelet értesítés</source>
        <translation>Notify monitoring station</translation>
    </message>
    <message>
        <source>Híváskor nem kell felvenni!</source>
        <translation>No need to answer the call!</translation>
    </message>
    <message>
        <source>DTMF nyugtázás híváskor</source>
        <translation>DTMF acknowledge on call</translation>
    </message>
    <message>
        <source>Riasztási feszültség érték</source>
        <translation>Alarm voltage threshold</translation>
    </message>
    <message>
        <source>SMS szöveg:</source>
        <translation>SMS text:</translation>
    </message>
    <message>
        <source>Értesítendő telefonszámok beállítása:</source>
        <translation>Phone numbers to notify:</translation>
    </message>
    <message>
        <source>SMS</source>
        <translation>SMS</translation>
    </message>
    <message>
        <source>Phone1</source>
        <translation>Phone1</translation>
    </message>
    <message>
        <source>Phone2</source>
        <translation>Phone2</translation>
    </message>
    <message>
        <source>Phone3</source>
        <translation>Phone3</translation>
    </message>
    <message>
        <source>Phone4</source>
        <translation>Phone4</translation>
    </message>
    <message>
        <source>Phone5</source>
        <translation>Phone5</translation>
    </message>
    <message>
        <source>Phone6</source>
        <translation>Phone6</translation>
    </message>
    <message>
        <source>Phone7</source>
        <translation>Phone7</translation>
    </message>
    <message>
        <source>Phone8</source>
        <translation>Phone8</translation>
    </message>
    <message>
        <source>Hanghívás</source>
        <translation>VOICE call</translation>
    </message>
</context>
<context>
    <name>FirmwareDownloadWindow</name>
    <message>
        <source>Nincs elérhető új Firmware!</source>
        <translation>No new firmware available!</translation>
    </message>
    <message>
        <source>Hangmenü feltöltés tiltása</source>
        <translation>Voice menu download disabled</translation>
    </message>
    <message>
        <source>Firmware frissítés indítása</source>
        <translation>Program update start</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Download OLD firmware!</source>
        <translation>Download OLD firmware!</translation>
    </message>
    <message>
        <source>A modulban levő firmware (%1) újabb, mint a betöltendő %2: a betöltés régebbi változatra cseréli. Biztosan betölti?</source>
        <translation>The firmware in the module (%1) is newer than %2, the one to load: loading it goes back to an older version. Load it anyway?</translation>
    </message>
    <message>
        <source>Hardver: </source>
        <translation>Hardware: </translation>
    </message>
    <message>
        <source>Sikertelen firmware frissítés</source>
        <translation>Firmware update failed</translation>
    </message>
    <message>
        <source>Sikertelen firmware frissítés: %1</source>
        <translation>Firmware update failed: %1</translation>
    </message>
    <message>
        <source>Beállítás</source>
        <translation>Setting</translation>
    </message>
    <message>
        <source>Előtte</source>
        <translation>Before</translation>
    </message>
    <message>
        <source>Most</source>
        <translation>Now</translation>
    </message>
    <message>
        <source>Beállítások visszaírása</source>
        <translation>Write settings back</translation>
    </message>
    <message>
        <source>Beállítások kiolvasása a frissítés előtt...</source>
        <translation>Reading the settings before the update...</translation>
    </message>
    <message>
        <source>Beállítások kiolvasása a frissítés után...</source>
        <translation>Reading the settings after the update...</translation>
    </message>
    <message>
        <source>A beállítások megmaradtak: %1 beállítás, mind változatlan.</source>
        <translation>The settings were kept: %1 settings, all unchanged.</translation>
    </message>
    <message>
        <source>Beállítások visszaírása...</source>
        <translation>Writing the settings back...</translation>
    </message>
    <message>
        <source>A megőrzött beállítások nem felelnek meg az írás előtti ellenőrzésnek; semmi nem lett elküldve.</source>
        <translation>The kept settings fail the checks before a write; nothing was sent.</translation>
    </message>
    <message>
        <source>Beállítások visszaírva, visszaolvasva és összevetve: %1 beállítás a frissítés előtti szerint.</source>
        <translation>Settings written back, read back and compared: %1 settings as before the update.</translation>
    </message>
    <message>
        <source>%1 beállítás másként olvasható vissza, mint ahogy visszaírtuk.</source>
        <translation>%1 settings read back otherwise than they were written.</translation>
    </message>
    <message>
        <source>Az új firmware %1 beállítást megváltoztatott; a lista a frissítés előtti és a mostani értéket mutatja.</source>
        <translation>The new firmware changed %1 settings; the list shows the value before the update and now.</translation>
    </message>
</context>
<context>
    <name>FirmwareHex</name>
    <message>
        <source>Nem hexadecimális karakter a firmware fájlban (%1. sor, %2. oszlop)</source>
        <translation>Non-hexadecimal character in the firmware file (line %1, column %2)</translation>
    </message>
    <message>
        <source>A firmware fájlban páratlan számú hexadecimális számjegy van</source>
        <translation>The firmware file holds an odd number of hexadecimal digits</translation>
    </message>
</context>
<context>
    <name>FirmwareImageStore</name>
    <message>
        <source>Nincs firmware fájl: %1</source>
        <translation>No firmware file: %1</translation>
    </message>
    <message>
        <source>A firmware fájl nem olvasható: %1</source>
        <translation>The firmware file cannot be read: %1</translation>
    </message>
    <message>
        <source>A firmware kép %1 bájt, nem 65536</source>
        <translation>The firmware image is %1 bytes, not 65536</translation>
    </message>
</context>
<context>
    <name>FirmwareUpdate</name>
    <message>
        <source>A firmware frissítés nem fejeződött be: a modult újra frissíteni kell, mielőtt használatba kerül!</source>
        <translation>The firmware update did not complete: the module must be updated again before it is used!</translation>
    </message>
    <message>
        <source>Ehhez a processzorhoz nincs firmware kép.</source>
        <translation>There is no firmware image for this processor.</translation>
    </message>
    <message>
        <source>A programozás csak egy teljes firmware letöltés után indítható.</source>
        <translation>Programming can only start after a complete firmware download.</translation>
    </message>
    <message>
        <source>Firmware frissítés sikeres! Új firmware verzió: %1.%2</source>
        <translation>Firmware update successful! New firmware version: %1.%2</translation>
    </message>
    <message>
        <source>A modul a frissítés után a(z) %1 firmware számot jelenti, nem a várt %2-t.</source>
        <translation>After the update the module reports firmware number %1, not the expected %2.</translation>
    </message>
    <message>
        <source>Firmware frissítés</source>
        <translation>Firmware update</translation>
    </message>
</context>
<context>
    <name>FormBinder</name>
    <message>
        <source>00/ Nem használt</source>
        <translation>00/ Not used</translation>
    </message>
    <message>
        <source>01/ 24h normál bemenet</source>
        <translation>01/ 24h normal input</translation>
    </message>
    <message>
        <source>02/ Tartalék</source>
        <translation>02/ Reserved</translation>
    </message>
    <message>
        <source>03/ Riasztó normál</source>
        <translation>03/ Alarm normal</translation>
    </message>
    <message>
        <source>04/ Riasztó késleltetett</source>
        <translation>04/ Alarm delayed</translation>
    </message>
    <message>
        <source>05/ Élesít/hatástalanít</source>
        <translation>05/ Arm/Disarm</translation>
    </message>
    <message>
        <source>Élesítés a kimeneten</source>
        <translation>Armed state on output</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>Phone%1</source>
        <translation>Phone%1</translation>
    </message>
</context>
<context>
    <name>GateControlWindow</name>
    <message>
        <source>Nem történt küldés vagy mentés; javítsa az értéket.</source>
        <translation>Nothing was sent or saved; please correct the value.</translation>
    </message>
    <message>
        <source>Biztosan el akarja küldeni az adatokat?</source>
        <translation>Are you sure you want to send the data?</translation>
    </message>
    <message>
        <source>Művelet van folyamatban, biztosan ki akar lépni?!</source>
        <translation>Operation in progress, are you sure you want to quit?</translation>
    </message>
    <message>
        <source>Biztosan ki akar lépni?</source>
        <translation>Are you sure you want to exit?</translation>
    </message>
    <message>
        <source>Keresés</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Read numbers from memory</source>
        <translation>Read numbers from memory</translation>
    </message>
    <message>
        <source>Feltöltés</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>Fájlból betöltés</source>
        <translation>Load from file</translation>
    </message>
    <message>
        <source>Fájlba mentés</source>
        <translation>Save to file</translation>
    </message>
    <message>
        <source>Olvasás</source>
        <translation>Read</translation>
    </message>
    <message>
        <source>Elküldés</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Újrainditás</source>
        <translation>Restart</translation>
    </message>
    <message>
        <source>Biztosan újra akarja indítani a modult?</source>
        <translation>Are you sure you want to restart the module?</translation>
    </message>
    <message>
        <source>Egyéb beállítások</source>
        <translation>Other settings</translation>
    </message>
    <message>
        <source>Fájlból olvasás</source>
        <translation>Read from file</translation>
    </message>
    <message>
        <source>Modul állapotok megjelenítése</source>
        <translation>Show module status</translation>
    </message>
    <message>
        <source>Eseménynapló lekérdezése</source>
        <translation>Read event log</translation>
    </message>
    <message>
        <source>Térerő napló lekérdezése</source>
        <translation>Read signal strength log</translation>
    </message>
    <message>
        <source>Firmware frissítése</source>
        <translation>Update firmware</translation>
    </message>
    <message>
        <source>SIM PIN kód kikapcsolása</source>
        <translation>Disable SIM PIN code</translation>
    </message>
    <message>
        <source>Kártyaegyenleg lekérdezése</source>
        <translation>Query card balance</translation>
    </message>
    <message>
        <source>Bekötési rajz</source>
        <translation>Wiring diagram</translation>
    </message>
    <message>
        <source>Normál nézetre vált</source>
        <translation>Switch to normal view</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Biztonsági kód nem megfelelő</source>
        <translation>Invalid security code</translation>
    </message>
    <message>
        <source>Konfiguráció (*.dat)</source>
        <translation>Configuration (*.dat)</translation>
    </message>
    <message>
        <source>.csv (Excel)</source>
        <translation>.csv (Excel)</translation>
    </message>
    <message>
        <source>KOMPAKT NÉZET</source>
        <translation>COMPACT VIEW</translation>
    </message>
    <message>
        <source>%1. kapu</source>
        <translation>Gate %1</translation>
    </message>
    <message>
        <source>Kimenet üzemmód:</source>
        <translation>Output mode:</translation>
    </message>
    <message>
        <source>Idő:</source>
        <translation>Time:</translation>
    </message>
    <message>
        <source>Sec</source>
        <translation>Sec</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Bejövő híváskor vezérlés</source>
        <translation>Switch on incoming call</translation>
    </message>
    <message>
        <source>Hivószámazonosítással vezérlés</source>
        <translation>Switch by caller ID</translation>
    </message>
    <message>
        <source>SMS sending, output change</source>
        <translation>SMS sending, output change</translation>
    </message>
    <message>
        <source>Bővítőmodullal használható!</source>
        <translation>Requires expansion module!</translation>
    </message>
    <message>
        <source>Teszt</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>SMS biztonsági kód</source>
        <translation>SMS security code</translation>
    </message>
    <message>
        <source>PC-s biztonsági kód</source>
        <translation>PC security code</translation>
    </message>
    <message>
        <source>Vezérlő telefonszámok</source>
        <translation>Controlling numbers</translation>
    </message>
    <message>
        <source>Telefonszám</source>
        <translation>Phone number</translation>
    </message>
    <message>
        <source>%1. kapu vezérlése</source>
        <translation>Control gate %1</translation>
    </message>
    <message>
        <source>DTMF vezérlés</source>
        <translation>DTMF control</translation>
    </message>
    <message>
        <source>Egyállapotú időzített (MONO)</source>
        <translation>Monostable timed (MONO)</translation>
    </message>
    <message>
        <source>Kétállapotú (BI)</source>
        <translation>Bistable (BI)</translation>
    </message>
    <message>
        <source>Élesítés a kimeneten</source>
        <translation>Armed state on the output</translation>
    </message>
</context>
<context>
    <name>GateOptionsWindow</name>
    <message>
        <source>Egyéb beállítások</source>
        <translation>Other settings</translation>
    </message>
    <message>
        <source>Értesítendő telefonszám (táphiba, táphiba visszaállás, életjel, SMS továbbítás)</source>
        <translation>Phone number to notify (power failure, power restore, heartbeat, SMS forwarding)</translation>
    </message>
    <message>
        <source>Táphiba értesítés</source>
        <translation>Power failure notification</translation>
    </message>
    <message>
        <source>Értesítési érték</source>
        <translation>Notification threshold</translation>
    </message>
    <message>
        <source>SMS szöveg</source>
        <translation>SMS text</translation>
    </message>
    <message>
        <source>Táphiba visszaállás értesítés</source>
        <translation>Power restore notification</translation>
    </message>
    <message>
        <source>SMS továbbítás</source>
        <translation>SMS forwarding</translation>
    </message>
    <message>
        <source>Életjel küldés</source>
        <translation>Send heartbeat</translation>
    </message>
    <message>
        <source>SMS szöveg:</source>
        <translation>SMS text:</translation>
    </message>
    <message>
        <source>naponként</source>
        <translation>days apart</translation>
    </message>
    <message>
        <source>órakor küldés</source>
        <translation>o&apos;clock</translation>
    </message>
    <message>
        <source>nap múlva az első</source>
        <translation>days until the first</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>GprsCidExchange</name>
    <message>
        <source>Előbb olvassa ki a készüléket!</source>
        <translation>Read the device first!</translation>
    </message>
    <message>
        <source>Egy művelet még folyamatban van.</source>
        <translation>An operation is still in progress.</translation>
    </message>
</context>
<context>
    <name>GprsCidPage</name>
    <message>
        <source>Ostrel nem található</source>
        <translation>Ostrel not found</translation>
    </message>
    <message>
        <source>Életjel:</source>
        <translation>Heartbeat:</translation>
    </message>
    <message>
        <source>1 perces</source>
        <translation>1 minute</translation>
    </message>
    <message>
        <source>10 perces</source>
        <translation>10 minutes</translation>
    </message>
    <message>
        <source>1 órás</source>
        <translation>1 hour</translation>
    </message>
    <message>
        <source>Vonalszimulátor:</source>
        <translation>Line simulator:</translation>
    </message>
    <message>
        <source>Kikapcsolva</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>4 jegyű Ügyfélkód:</source>
        <translation>4-digit account code:</translation>
    </message>
    <message>
        <source>Automatikus</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>Kézi</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Bemenet%1 riasztás</source>
        <translation>Input%1 alarm</translation>
    </message>
    <message>
        <source>Bemenet%1 visszaállás</source>
        <translation>Input%1 restore</translation>
    </message>
    <message>
        <source>Tamper riasztás</source>
        <translation>Tamper alarm</translation>
    </message>
    <message>
        <source>Tamper visszaállás</source>
        <translation>Tamper restore</translation>
    </message>
    <message>
        <source>Telefon v. riasztás</source>
        <translation>Phone line alarm</translation>
    </message>
    <message>
        <source>Telefon v. visszaállás</source>
        <translation>Phone line restore</translation>
    </message>
    <message>
        <source>Elküldés</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Olvasás</source>
        <translation>Read</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Olvasás folyamatban…</source>
        <translation>Reading…</translation>
    </message>
    <message>
        <source>Olvasás sikeres.</source>
        <translation>Read succeeded.</translation>
    </message>
    <message>
        <source>Olvasás sikertelen: a modul nem válaszolt (%1 / %2 bájt kiolvasva).</source>
        <translation>Read failed: the module did not answer (%1 / %2 bytes read).</translation>
    </message>
    <message>
        <source>Elküldés sikeres: a modul minden bájtot nyugtázott.</source>
        <translation>Sent: the module acknowledged every byte.</translation>
    </message>
    <message>
        <source>Elküldés sikertelen: a modul nem nyugtázta a(z) %1. bájtot (%2 / %3 bájt elküldve).</source>
        <translation>Sending failed: the module did not acknowledge byte %1 (%2 / %3 bytes sent).</translation>
    </message>
    <message>
        <source>Elküldés folyamatban…</source>
        <translation>Sending…</translation>
    </message>
</context>
<context>
    <name>GpsPage</name>
    <message>
        <source>GPS vevő használata</source>
        <translation>Use GPS receiver</translation>
    </message>
    <message>
        <source>NMEA GPS kódok küldése</source>
        <translation>Send NMEA GPS codes</translation>
    </message>
    <message>
        <source>Spec. 1. üzemmód</source>
        <translation>Special mode 1</translation>
    </message>
    <message>
        <source>GPS idő bélyeg mentése naplóba [sec]</source>
        <translation>Save GPS timestamp to log [sec]</translation>
    </message>
    <message>
        <source>GPRS küldési idő</source>
        <translation>GPRS sending time</translation>
    </message>
</context>
<context>
    <name>GpsWiringWindow</name>
    <message>
        <source>Bekötési rajz</source>
        <translation>Wiring diagram</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Exit</translation>
    </message>
</context>
<context>
    <name>GsmInfoWindow</name>
    <message>
        <source>Network:</source>
        <translation>Network:</translation>
    </message>
    <message>
        <source>SIM900 software:</source>
        <translation>SIM900 software:</translation>
    </message>
    <message>
        <source>Jammer detect:</source>
        <translation>Jammer detect:</translation>
    </message>
    <message>
        <source>IMEI number:</source>
        <translation>IMEI number:</translation>
    </message>
    <message>
        <source>SIM card number:</source>
        <translation>SIM card number:</translation>
    </message>
    <message>
        <source>SMS service number:</source>
        <translation>SMS service number:</translation>
    </message>
    <message>
        <source>Network type:</source>
        <translation>Network type:</translation>
    </message>
    <message>
        <source>Network name:</source>
        <translation>Network name:</translation>
    </message>
    <message>
        <source>GSM információk kiolvasva.</source>
        <translation>GSM information read.</translation>
    </message>
    <message>
        <source>A kiolvasás megszakadt.</source>
        <translation>The readout was interrupted.</translation>
    </message>
    <message>
        <source>Újraolvasás</source>
        <translation>Read again</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Exit</translation>
    </message>
</context>
<context>
    <name>GsmTestWindow</name>
    <message>
        <source>Megjegyzés</source>
        <translation>Remark</translation>
    </message>
    <message>
        <source>A teszt nem indult el: hiányzik a kezelő válasza.</source>
        <translation>The test did not start: an operator answer is missing.</translation>
    </message>
    <message>
        <source>A memóriateszt felülírta a modul beállításainak egy részét. Ha most kilép vagy továbblép, a konfigurációt újra el kell küldeni. Folytatja?</source>
        <translation>The memory test has overwritten part of the unit&apos;s settings. If you leave or skip now, the configuration must be sent again. Continue?</translation>
    </message>
    <message>
        <source>A konfigurációt újra el kell küldeni a modulra!</source>
        <translation>The configuration must be sent to the unit again!</translation>
    </message>
</context>
<context>
    <name>HandoverReport</name>
    <message>
        <source>BE</source>
        <translation>ON</translation>
    </message>
    <message>
        <source>KI</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>Átadási jegyzőkönyv</source>
        <translation>Handover report</translation>
    </message>
    <message>
        <source>Eszköz</source>
        <translation>Device</translation>
    </message>
    <message>
        <source>Dátum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Modul állapot</source>
        <translation>Module status</translation>
    </message>
    <message>
        <source>GSM Státusz:</source>
        <translation>GSM status:</translation>
    </message>
    <message>
        <source>Hibakód/CID:</source>
        <translation>Error code/CID:</translation>
    </message>
    <message>
        <source>Térerő</source>
        <translation>Signal strength</translation>
    </message>
    <message>
        <source>Bemenet 1:</source>
        <translation>Input 1:</translation>
    </message>
    <message>
        <source>Bemenet 2:</source>
        <translation>Input 2:</translation>
    </message>
    <message>
        <source>Bemenet 3:</source>
        <translation>Input 3:</translation>
    </message>
    <message>
        <source>Bemenet 4:</source>
        <translation>Input 4:</translation>
    </message>
    <message>
        <source>Tamper:</source>
        <translation>Tamper:</translation>
    </message>
    <message>
        <source>Tápfeszültség:</source>
        <translation>Power supply:</translation>
    </message>
    <message>
        <source>Ki 1:</source>
        <translation>Out 1:</translation>
    </message>
    <message>
        <source>Ki 2:</source>
        <translation>Out 2:</translation>
    </message>
    <message>
        <source>Ki 3:</source>
        <translation>Out 3:</translation>
    </message>
    <message>
        <source>Ki 4:</source>
        <translation>Out 4:</translation>
    </message>
    <message>
        <source>Élesítés</source>
        <translation>Armed</translation>
    </message>
    <message>
        <source>Hőmérséklet:</source>
        <translation>Temperature:</translation>
    </message>
    <message>
        <source>Utolsó CID kód:</source>
        <translation>Last CID code:</translation>
    </message>
    <message>
        <source>Utolsó események</source>
        <translation>Last events</translation>
    </message>
    <message>
        <source>Esemény</source>
        <translation>Event</translation>
    </message>
    <message>
        <source>Megjegyzés</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Beállítások</source>
        <translation>Settings</translation>
    </message>
</context>
<context>
    <name>HandoverReportExport</name>
    <message>
        <source>Átadási jegyzőkönyv mentése</source>
        <translation>Save the handover report</translation>
    </message>
    <message>
        <source>PDF fájl (*.pdf *.PDF);;HTML fájl (*.html *.htm)</source>
        <translation>PDF file (*.pdf *.PDF);;HTML file (*.html *.htm)</translation>
    </message>
    <message>
        <source>A jegyzőkönyv nem készült el: %1</source>
        <translation>The report was not written: %1</translation>
    </message>
    <message>
        <source>A jegyzőkönyv elkészült: %1</source>
        <translation>The report is written: %1</translation>
    </message>
</context>
<context>
    <name>HeartbeatPage</name>
    <message>
        <source>Életjel küldés</source>
        <translation>Send heartbeat</translation>
    </message>
    <message>
        <source>naponként</source>
        <translation>day cycle</translation>
    </message>
    <message>
        <source>órakor küldés</source>
        <translation>o&apos;clock send</translation>
    </message>
    <message>
        <source>nap múlva az első</source>
        <translation>days until the first</translation>
    </message>
    <message>
        <source>Hanghívás 1. telefonszámra</source>
        <translation>Voice call to phone number 1</translation>
    </message>
    <message>
        <source>Teszt</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>SMS szöveg:</source>
        <translation>SMS text:</translation>
    </message>
    <message>
        <source>Értesítendő telefonszámok beállítása:</source>
        <translation>Phone numbers to notify:</translation>
    </message>
    <message>
        <source>SMS</source>
        <translation>SMS</translation>
    </message>
    <message>
        <source>Phone1</source>
        <translation>Phone1</translation>
    </message>
    <message>
        <source>Phone2</source>
        <translation>Phone2</translation>
    </message>
    <message>
        <source>Phone3</source>
        <translation>Phone3</translation>
    </message>
    <message>
        <source>Phone4</source>
        <translation>Phone4</translation>
    </message>
    <message>
        <source>Phone5</source>
        <translation>Phone5</translation>
    </message>
    <message>
        <source>Phone6</source>
        <translation>Phone6</translation>
    </message>
    <message>
        <source>Phone7</source>
        <translation>Phone7</translation>
    </message>
    <message>
        <source>Phone8</source>
        <translation>Phone8</translation>
    </message>
</context>
<context>
    <name>HistoryStore</name>
    <message>
        <source>Az előzményfájl nem nyitható meg: %1</source>
        <translation>The history file cannot be opened: %1</translation>
    </message>
    <message>
        <source>Az előzményfájlt a program egy másik példánya használja: %1</source>
        <translation>Another instance of the program is using the history file: %1</translation>
    </message>
    <message>
        <source>Az előzményfájl sérült, vagy nem előzményfájl; érintetlenül marad: %1</source>
        <translation>The history file is damaged or not a history file; it is left untouched: %1</translation>
    </message>
    <message>
        <source>A lemez megtelt, az előzmény nem írható: %1</source>
        <translation>The disk is full; the history cannot be written: %1</translation>
    </message>
    <message>
        <source>Az előzményfájl nem írható a lemezre (megtelt a lemez?): %1</source>
        <translation>The history file cannot be written to disk (is the disk full?): %1</translation>
    </message>
    <message>
        <source>Az előzményfájl csak olvasható: %1</source>
        <translation>The history file is read-only: %1</translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>Előzmény megnyitva: %1.</source>
        <translation>History entry %1 opened.</translation>
    </message>
    <message>
        <source>Előzmények</source>
        <translation>History</translation>
    </message>
    <message>
        <source>Idő</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Művelet</source>
        <translation>Operation</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Változás az előzőhöz képest</source>
        <translation>Changes against the previous one</translation>
    </message>
    <message>
        <source>Megjegyzés</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Megnyitás</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Mentés fájlba...</source>
        <translation>Save to file...</translation>
    </message>
    <message>
        <source>Összehasonlítás...</source>
        <translation>Compare...</translation>
    </message>
    <message>
        <source>Visszaállítás...</source>
        <translation>Restore...</translation>
    </message>
    <message>
        <source>Bezárás</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Küldés</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Sikertelen küldés</source>
        <translation>Failed send</translation>
    </message>
    <message>
        <source>Olvasás</source>
        <translation>Read</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Még nincs előzmény: minden sikeres olvasás és küldés ide kerül.</source>
        <translation>No history yet: every completed read and send is kept here.</translation>
    </message>
    <message>
        <source>Konfigurációs fájl (*.dat)</source>
        <translation>Configuration file (*.dat)</translation>
    </message>
    <message>
        <source>A(z) %1. bejegyzés elmentve: %2</source>
        <translation>Entry %1 saved as %2</translation>
    </message>
</context>
<context>
    <name>InstallerGuideWindow</name>
    <message>
        <source>Telepítői leírás</source>
        <translation>Installer guide</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>1. A modult feszültségmentes állapotban szerelje fel, az antennát fém burkolaton kívül, függőlegesen helyezze el.</source>
        <translation>1. Mount the module with the power off; place the antenna upright, outside any metal housing.</translation>
    </message>
    <message>
        <source>2. Helyezze be a SIM kártyát. A PIN kód kérését kapcsolja ki, vagy a programban adja meg a PIN kódot.</source>
        <translation>2. Insert the SIM card. Switch off the PIN request, or enter the PIN code in the program.</translation>
    </message>
    <message>
        <source>3. Kösse be a bemeneteket és a kimeneteket a &quot;Bekötési rajz&quot; szerint, majd kapcsolja be a tápellátást (12 V DC).</source>
        <translation>3. Wire the inputs and outputs as the &quot;Wiring diagram&quot; shows, then switch on the power supply (12 V DC).</translation>
    </message>
    <message>
        <source>4. Csatlakoztassa a modult a számítógéphez. A program megkeresi, és megnyitja a modul ablakát.</source>
        <translation>4. Connect the module to the computer. The program finds it and opens the module&apos;s window.</translation>
    </message>
    <message>
        <source>5. Az &quot;Olvasás&quot; gombbal olvassa ki a beállításokat, állítsa be a telefonszámokat és a bemeneteket, majd az &quot;Elküldés&quot; gombbal írja vissza.</source>
        <translation>5. Read the settings with &quot;Read&quot;, set the phone numbers and the inputs, then write them back with &quot;Send&quot;.</translation>
    </message>
    <message>
        <source>6. Ellenőrizze a működést: a &quot;Modul állapot megjelenítése&quot; ablakban nézze meg a térerőt, majd küldjön próba riasztást.</source>
        <translation>6. Check the operation: look at the signal strength in the &quot;Module status&quot; window, then send a test alarm.</translation>
    </message>
</context>
<context>
    <name>IoModuleExchange</name>
    <message>
        <source>A modul hibás nyugtát küldött (%1 helyett %2).</source>
        <translation>The module sent a wrong acknowledgement (%2 instead of %1).</translation>
    </message>
    <message>
        <source>A modul válasza hibás.</source>
        <translation>The module&apos;s answer is faulty.</translation>
    </message>
    <message>
        <source>A modul nem válaszolt.</source>
        <translation>The module did not answer.</translation>
    </message>
</context>
<context>
    <name>IoModuleWindow</name>
    <message>
        <source>A modul nyugtázta a beállításokat.</source>
        <translation>The module acknowledged the settings.</translation>
    </message>
    <message>
        <source>A beállítások küldése sikertelen: %1</source>
        <translation>Sending the settings failed: %1</translation>
    </message>
    <message>
        <source>Egyállapotú időzített (MONO)</source>
        <translation>Monostable timed (MONO)</translation>
    </message>
    <message>
        <source>Kétállapotú (BI)</source>
        <translation>Bistable (BI)</translation>
    </message>
    <message>
        <source>Élesítés a kimeneten</source>
        <translation>Armed state on output</translation>
    </message>
    <message>
        <source>GSM hiba</source>
        <translation>GSM fault</translation>
    </message>
    <message>
        <source>Sikertelen SMS</source>
        <translation>SMS failed</translation>
    </message>
    <message>
        <source>PSTN Hiba</source>
        <translation>PSTN fault</translation>
    </message>
    <message>
        <source>A modul csak az egyállapotú időzített (MONO) és a kétállapotú (BI) módot ismeri. Ezek a kimenetek MONO módban működnek majd:
%1

Elküldi így a beállításokat?</source>
        <translation>The module knows only the monostable timed (MONO) and the bistable (BI) mode. These outputs will work in MONO mode:
%1

Send the settings like this?</translation>
    </message>
    <message>
        <source>Az előző küldés még folyamatban van.</source>
        <translation>The previous send is still in progress.</translation>
    </message>
    <message>
        <source>A soros port nem nyitható meg.</source>
        <translation>The serial port cannot be opened.</translation>
    </message>
    <message>
        <source>Küldés folyamatban...</source>
        <translation>Sending...</translation>
    </message>
    <message>
        <source>Üzemmód:</source>
        <translation>Mode:</translation>
    </message>
    <message>
        <source>Idő:</source>
        <translation>Time:</translation>
    </message>
    <message>
        <source>Elküldés</source>
        <translation>Send</translation>
    </message>
</context>
<context>
    <name>LiftPage</name>
    <message>
        <source>Invertált működés</source>
        <translation>Inverted operation</translation>
    </message>
    <message>
        <source>Visszaállásról is SMS/hívás</source>
        <translation>SMS/call on restore too</translation>
    </message>
    <message>
        <source>Érzékenység:</source>
        <translation>Sensitivity:</translation>
    </message>
    <message>
        <source>SMS szöveg:</source>
        <translation>SMS text:</translation>
    </message>
    <message>
        <source>Értesítendő telefonszámok beállítása:</source>
        <translation>Phone numbers to notify:</translation>
    </message>
    <message>
        <source>SMS</source>
        <translation>SMS</translation>
    </message>
    <message>
        <source>Phone1</source>
        <translation>Phone1</translation>
    </message>
    <message>
        <source>Phone2</source>
        <translation>Phone2</translation>
    </message>
    <message>
        <source>Phone3</source>
        <translation>Phone3</translation>
    </message>
    <message>
        <source>Phone4</source>
        <translation>Phone4</translation>
    </message>
    <message>
        <source>Phone5</source>
        <translation>Phone5</translation>
    </message>
    <message>
        <source>Phone6</source>
        <translation>Phone6</translation>
    </message>
    <message>
        <source>Phone7</source>
        <translation>Phone7</translation>
    </message>
    <message>
        <source>Phone8</source>
        <translation>Phone8</translation>
    </message>
    <message>
        <source>Hanghívás</source>
        <translation>VOICE call</translation>
    </message>
</context>
<context>
    <name>LineSimulatorPage</name>
    <message>
        <source>Vonalszimulátor működési mód</source>
        <translation>Line simulator mode</translation>
    </message>
    <message>
        <source>Csak GSM</source>
        <translation>GSM only</translation>
    </message>
    <message>
        <source>Telefonvonal (PSTN), tartalék GSM</source>
        <translation>Phone line (PSTN), GSM backup</translation>
    </message>
    <message>
        <source>GSM, tartalék telefonvonal (PSTN)</source>
        <translation>GSM, phone line (PSTN) backup</translation>
    </message>
    <message>
        <source>Vonali feszültség [V]</source>
        <translation>Line voltage [V]</translation>
    </message>
    <message>
        <source>Minden bejövő hívást irányít a LINE-ra</source>
        <translation>Route all incoming calls to LINE</translation>
    </message>
    <message>
        <source>Tárcsahang tiltása</source>
        <translation>Disable dial tone</translation>
    </message>
    <message>
        <source>DTMF adó erősség (Tx)</source>
        <translation>DTMF transmit level (Tx)</translation>
    </message>
    <message>
        <source>DTMF vevő erősség (Rx)</source>
        <translation>DTMF receive level (Rx)</translation>
    </message>
    <message>
        <source>PSTN adó erősség (Tx)</source>
        <translation>PSTN transmit level (Tx)</translation>
    </message>
    <message>
        <source>PSTN vevő erősség (Rx)</source>
        <translation>PSTN receive level (Rx)</translation>
    </message>
    <message>
        <source>Jelszint TX</source>
        <translation>Signal level TX</translation>
    </message>
    <message>
        <source>Jelszint RX</source>
        <translation>Signal level RX</translation>
    </message>
    <message>
        <source>PSTN küldés</source>
        <translation>PSTN send</translation>
    </message>
</context>
<context>
    <name>MessageAudio</name>
    <message>
        <source>Ezen a gépen nincs hangbemenet (mikrofon): a felvétel nem indítható.</source>
        <translation>This PC has no sound input (microphone): recording cannot start.</translation>
    </message>
    <message>
        <source>A hangbemenet (%1) nem tud 8 kHz, 8 bit, mono felvételt készíteni.</source>
        <translation>The sound input (%1) cannot record 8 kHz, 8-bit, mono.</translation>
    </message>
    <message>
        <source>Ezen a gépen nincs hangkimenet: a lejátszás nem indítható.</source>
        <translation>This PC has no sound output: playback cannot start.</translation>
    </message>
    <message>
        <source>A hangkimenet (%1) nem tud 8 kHz, 8 bit, mono hangot lejátszani.</source>
        <translation>The sound output (%1) cannot play 8 kHz, 8-bit, mono sound.</translation>
    </message>
    <message>
        <source>A felvétel nem indult el a hangbemeneten.</source>
        <translation>Recording did not start on the sound input.</translation>
    </message>
    <message>
        <source>A lejátszás nem indult el a hangkimeneten.</source>
        <translation>Playback did not start on the sound output.</translation>
    </message>
    <message>
        <source>A hangbemenet felvétel közben megszűnt.</source>
        <translation>The sound input went away during the recording.</translation>
    </message>
</context>
<context>
    <name>MessageWindow</name>
    <message>
        <source>Lekérés folyamatban, kérem várjon</source>
        <translation>Query in progress, please wait</translation>
    </message>
    <message>
        <source>Üzenet</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Sikeresen végrehajtva...</source>
        <translation>Successfully executed...</translation>
    </message>
    <message>
        <source>A lekérdezés sikertelen</source>
        <translation>The query failed</translation>
    </message>
</context>
<context>
    <name>ModemCommands</name>
    <message>
        <source>Helytelen a PIN kód</source>
        <translation>Incorrect PIN code</translation>
    </message>
    <message>
        <source>SIM PIN kód kikapcsolása folyamatban...</source>
        <translation>SIM PIN CODE OFF, Waiting...</translation>
    </message>
    <message>
        <source>Teszt SMS küldése</source>
        <translation>Test SMS send</translation>
    </message>
    <message>
        <source>PIN kód rendben!</source>
        <translation>PIN CODE OK</translation>
    </message>
    <message>
        <source>PIN kód kikapcsolva!</source>
        <translation>PIN CODE OFF</translation>
    </message>
    <message>
        <source>SIM PIN kód kikapcsolás sikertelen, próbálja újra...</source>
        <translation>SIM PIN CODE OFF, ERROR</translation>
    </message>
    <message>
        <source>PIN kód hiba</source>
        <translation>PIN CODE ERROR</translation>
    </message>
    <message>
        <source>SMS központ számának beállítása</source>
        <translation>Setting the SMS centre number</translation>
    </message>
    <message>
        <source>Egyenleg lekérdezése</source>
        <translation>Balance query</translation>
    </message>
    <message>
        <source>GSM modem funkció</source>
        <translation>GSM modem function</translation>
    </message>
    <message>
        <source>Teszt SMS: a címzett átadása a modemnek (%1)...</source>
        <translation>Test SMS: handing the recipient to the modem (%1)...</translation>
    </message>
    <message>
        <source>A modem nem válaszolt a teszt SMS-re: nem tudni, elküldte-e.</source>
        <translation>The modem did not answer the test SMS: it is not known whether it was sent.</translation>
    </message>
    <message>
        <source>A modem elutasította a teszt SMS-t: %1</source>
        <translation>The modem refused the test SMS: %1</translation>
    </message>
    <message>
        <source>A modem elfogadta a teszt SMS-t küldésre (%1).</source>
        <translation>The modem accepted the test SMS for sending (%1).</translation>
    </message>
    <message>
        <source>A teszt SMS küldése megszakadt, a modem nem fogadta el.</source>
        <translation>Sending the test SMS was interrupted; the modem did not accept it.</translation>
    </message>
</context>
<context>
    <name>ModemExchange</name>
    <message>
        <source>GSM program leállítása...</source>
        <translation>GSM program shutdown...!</translation>
    </message>
    <message>
        <source>GSM útvonal beállítása...</source>
        <translation>GSM Route check...</translation>
    </message>
    <message>
        <source>GSM modem üzemmód</source>
        <translation>GSM modem mode!</translation>
    </message>
    <message>
        <source>GSM modem rendben!</source>
        <translation>GSM modem mode OK!</translation>
    </message>
    <message>
        <source>Hiba, nincs megadva a telefonszám</source>
        <translation>Error, no phone number given</translation>
    </message>
    <message>
        <source>A telefonszámban csak számjegy, &quot;+&quot;, &quot;*&quot; és &quot;#&quot; lehet: %1</source>
        <translation>A phone number may hold only digits, &quot;+&quot;, &quot;*&quot; and &quot;#&quot;: %1</translation>
    </message>
    <message>
        <source>Próba üzemmódban a GSM modem nem érhető el.</source>
        <translation>The GSM modem is not available in try-out mode.</translation>
    </message>
    <message>
        <source>A GSM modem nem válaszol!</source>
        <translation>The GSM modem does not answer!</translation>
    </message>
    <message>
        <source>A GSM modem hibát jelzett: az IMEI szám nem olvasható.</source>
        <translation>The GSM modem reported an error: the IMEI number cannot be read.</translation>
    </message>
    <message>
        <source>Nincs SIM kártya a modulban, vagy a modem nem olvassa.</source>
        <translation>There is no SIM card in the module, or the modem cannot read it.</translation>
    </message>
    <message>
        <source>IMEI szám olvasása</source>
        <translation>Reading the IMEI number</translation>
    </message>
    <message>
        <source>GSM információk olvasása</source>
        <translation>Reading GSM information</translation>
    </message>
</context>
<context>
    <name>ModemMenu</name>
    <message>
        <source>Adathívás</source>
        <translation>Data call</translation>
    </message>
    <message>
        <source>Kérjük adja meg a telefonszámot, amit felhívjunk</source>
        <translation>Phone number</translation>
    </message>
    <message>
        <source>Hanghívás</source>
        <translation>VOICE call</translation>
    </message>
    <message>
        <source>Adja meg azt a telefonszámot, amire SMS-t szeretne küldeni:</source>
        <translation>Give the phone number to send the SMS to:</translation>
    </message>
    <message>
        <source>Teszt SMS</source>
        <translation>Test SMS</translation>
    </message>
    <message>
        <source>IMEI szám: </source>
        <translation>IMEI number: </translation>
    </message>
    <message>
        <source>PIN kód kikapcsolás</source>
        <translation>PIN code off</translation>
    </message>
    <message>
        <source>Adja meg a SIM kártya PIN kódját:</source>
        <translation>Give the SIM card&apos;s PIN code:</translation>
    </message>
</context>
<context>
    <name>ModuleStatusWindow</name>
    <message>
        <source>Bemenet 1:</source>
        <translation>Input 1:</translation>
    </message>
    <message>
        <source>Bemenet 2:</source>
        <translation>Input 2:</translation>
    </message>
    <message>
        <source>Bemenet 3:</source>
        <translation>Input 3:</translation>
    </message>
    <message>
        <source>Bemenet 4:</source>
        <translation>Input 4:</translation>
    </message>
    <message>
        <source>Tamper:</source>
        <translation>Tamper:</translation>
    </message>
    <message>
        <source>Tápfeszültség:</source>
        <translation>Power supply:</translation>
    </message>
    <message>
        <source>Ki 1:</source>
        <translation>Out 1:</translation>
    </message>
    <message>
        <source>Ki 2:</source>
        <translation>Out 2:</translation>
    </message>
    <message>
        <source>Ki 3:</source>
        <translation>Out 3:</translation>
    </message>
    <message>
        <source>Ki 4:</source>
        <translation>Out 4:</translation>
    </message>
    <message>
        <source>Élesítés</source>
        <translation>Armed</translation>
    </message>
    <message>
        <source>Külső vonal:</source>
        <translation>Line:</translation>
    </message>
    <message>
        <source>Külső vonal 2:</source>
        <translation>Line 2:</translation>
    </message>
    <message>
        <source>Modul állapot</source>
        <translation>Module status</translation>
    </message>
    <message>
        <source>Térerő</source>
        <translation>Signal</translation>
    </message>
    <message>
        <source>Hibakód/CID:</source>
        <translation>Error code/CID:</translation>
    </message>
    <message>
        <source>GSM Státusz:</source>
        <translation>GSM status:</translation>
    </message>
    <message>
        <source>Hőmérséklet:</source>
        <translation>Temperature:</translation>
    </message>
    <message>
        <source>Utolsó CID kód:</source>
        <translation>Last CID code:</translation>
    </message>
    <message>
        <source>Ügyfélkód:</source>
        <translation>Account:</translation>
    </message>
    <message>
        <source>Part+Zóna:</source>
        <translation>Part+Zone:</translation>
    </message>
    <message>
        <source>Eseménykód:</source>
        <translation>Event code:</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Tesztelés END</source>
        <translation>Test END</translation>
    </message>
    <message>
        <source>BE</source>
        <translation>ON</translation>
    </message>
    <message>
        <source>KI</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>Lekérdezés indítása</source>
        <translation>Start query</translation>
    </message>
</context>
<context>
    <name>MonitorWindow</name>
    <message>
        <source>Szöveges File</source>
        <translation>Text file</translation>
    </message>
    <message>
        <source>Monitorozás után, kérem indítsa újra a GSM modult!</source>
        <translation>After monitoring, please restart the GSM module!</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Monitorablak törlése</source>
        <translation>Clear monitor window</translation>
    </message>
    <message>
        <source>Mentés fájlba</source>
        <translation>Save to file</translation>
    </message>
    <message>
        <source>Nyomtatás</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Nincs megadva a hibabejelentések szervere (&quot;supportServer&quot; beállítás), ezért a hibajelentés nem küldhető el.</source>
        <translation>No server for fault reports is set (the &quot;supportServer&quot; setting), so the fault report cannot be sent.</translation>
    </message>
    <message>
        <source>Filenév</source>
        <translation>File name</translation>
    </message>
    <message>
        <source>Kérem adja meg az IMEI számát az eszköznek</source>
        <translation>Please enter the device&apos;s IMEI number</translation>
    </message>
    <message>
        <source>Nem megfelelő IMEI szám!</source>
        <translation>Invalid IMEI number!</translation>
    </message>
    <message>
        <source>Hiba leírása</source>
        <translation>Fault description</translation>
    </message>
    <message>
        <source>Kérem írja le a hibajelenséget</source>
        <translation>Please describe the fault</translation>
    </message>
    <message>
        <source>Elküld</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Ez a szöveg megy el a(z) %1 szerverre. Elküldi?</source>
        <translation>This text goes to the server %1. Send it?</translation>
    </message>
    <message>
        <source>Sikertelen küldés</source>
        <translation>Sending failed</translation>
    </message>
    <message>
        <source>Elküldve; a szerver nem igazolja vissza a beérkezést.</source>
        <translation>Sent; the server does not confirm receipt.</translation>
    </message>
</context>
<context>
    <name>MonitoringPage</name>
    <message>
        <source>Saját jelzés kódok (CID)</source>
        <translation>Own event codes (CID)</translation>
    </message>
    <message>
        <source>Be1:</source>
        <translation>In1:</translation>
    </message>
    <message>
        <source>Be2:</source>
        <translation>In2:</translation>
    </message>
    <message>
        <source>Be3:</source>
        <translation>In3:</translation>
    </message>
    <message>
        <source>Be4:</source>
        <translation>In4:</translation>
    </message>
    <message>
        <source>Tamper:</source>
        <translation>Tamper:</translation>
    </message>
    <message>
        <source>Táp:</source>
        <translation>Power:</translation>
    </message>
    <message>
        <source>Életjel</source>
        <translation>Heartbeat</translation>
    </message>
    <message>
        <source>Életjel:</source>
        <translation>Heartbeat:</translation>
    </message>
    <message>
        <source>Nyitás/Zárás</source>
        <translation>Open/Close</translation>
    </message>
    <message>
        <source>Nyitás/Zárás:</source>
        <translation>Open/Close:</translation>
    </message>
    <message>
        <source>Életjel ciklus: [perc]</source>
        <translation>Heartbeat period: [min]</translation>
    </message>
    <message>
        <source>Hanghívás</source>
        <translation>VOICE call</translation>
    </message>
    <message>
        <source>Telefonszám 1.</source>
        <translation>Phone number 1</translation>
    </message>
    <message>
        <source>Telefonszám 2.</source>
        <translation>Phone number 2</translation>
    </message>
    <message>
        <source>Ügyfélkód</source>
        <translation>Account code</translation>
    </message>
    <message>
        <source>GPRS</source>
        <translation>GPRS</translation>
    </message>
    <message>
        <source>Szerver 1.</source>
        <translation>Server 1</translation>
    </message>
    <message>
        <source>APN:</source>
        <translation>APN:</translation>
    </message>
    <message>
        <source>Szerver cím:</source>
        <translation>Server address:</translation>
    </message>
    <message>
        <source>Felhasználónév:</source>
        <translation>Username:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Jelszó:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Protokoll:</source>
        <translation>Protocol:</translation>
    </message>
    <message>
        <source>DNS1:</source>
        <translation>DNS1:</translation>
    </message>
    <message>
        <source>Kapcsolat:</source>
        <translation>Connection:</translation>
    </message>
    <message>
        <source>DNS2:</source>
        <translation>DNS2:</translation>
    </message>
    <message>
        <source>Kulcs:</source>
        <translation>Key:</translation>
    </message>
    <message>
        <source>Szerver 1. tart.</source>
        <translation>Server 1 backup</translation>
    </message>
    <message>
        <source>Szerver 2.</source>
        <translation>Server 2</translation>
    </message>
    <message>
        <source>Szerver 2. tart.</source>
        <translation>Server 2 backup</translation>
    </message>
    <message>
        <source>Teszt jelentés gyakorisága [perc]</source>
        <translation>Test report interval [min]</translation>
    </message>
    <message>
        <source>Contact ID kód:</source>
        <translation>Contact ID code:</translation>
    </message>
    <message>
        <source>Kisoff jel sikeres átvitel esetén</source>
        <translation>Kiss-off on successful transfer</translation>
    </message>
    <message>
        <source>Saját jelzések küldése GPRS-en</source>
        <translation>Send own events via GPRS</translation>
    </message>
    <message>
        <source>GPRS ügyfélkód</source>
        <translation>GPRS account code</translation>
    </message>
    <message>
        <source>Beállított ügyfélkód</source>
        <translation>Configured account code</translation>
    </message>
    <message>
        <source>Tip/Ring-ről leszedve</source>
        <translation>Taken from Tip/Ring</translation>
    </message>
    <message>
        <source>Kikapcsolva</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Datanet APN</source>
        <translation>Datanet APN</translation>
    </message>
    <message>
        <source>Egyéni APN</source>
        <translation>Custom APN</translation>
    </message>
    <message>
        <source>Eseménykód</source>
        <translation>Event code</translation>
    </message>
    <message>
        <source>Zóna</source>
        <translation>Zone</translation>
    </message>
</context>
<context>
    <name>OpenClosePage</name>
    <message>
        <source>SMS szöveg hatástalanításkor</source>
        <translation>SMS text on disarm</translation>
    </message>
    <message>
        <source>SMS</source>
        <translation>SMS</translation>
    </message>
    <message>
        <source>Phone1</source>
        <translation>Phone1</translation>
    </message>
    <message>
        <source>Phone2</source>
        <translation>Phone2</translation>
    </message>
    <message>
        <source>Phone3</source>
        <translation>Phone3</translation>
    </message>
    <message>
        <source>Phone4</source>
        <translation>Phone4</translation>
    </message>
    <message>
        <source>Phone5</source>
        <translation>Phone5</translation>
    </message>
    <message>
        <source>Phone6</source>
        <translation>Phone6</translation>
    </message>
    <message>
        <source>Phone7</source>
        <translation>Phone7</translation>
    </message>
    <message>
        <source>Phone8</source>
        <translation>Phone8</translation>
    </message>
    <message>
        <source>SMS szöveg élesítéskor</source>
        <translation>SMS text on arm</translation>
    </message>
    <message>
        <source>Automatikus hatástalanítás (órakor)</source>
        <translation>Automatic disarm (hour)</translation>
    </message>
    <message>
        <source>Automatikus élesítés (órakor)</source>
        <translation>Automatic arm (hour)</translation>
    </message>
    <message>
        <source>SMS küldése a vezérlő telefonszámra (élesítésről/hatástalanításról)</source>
        <translation>Send SMS to the controlling number (on arm/disarm)</translation>
    </message>
</context>
<context>
    <name>OtherPage</name>
    <message>
        <source>Általános</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Körhívás funció</source>
        <translation>Circular calling</translation>
    </message>
    <message>
        <source>LED-ek kikapcsolása csukott fedőnél</source>
        <translation>LEDs off with closed cover</translation>
    </message>
    <message>
        <source>Kimenet állapotának mentése memóriába</source>
        <translation>Save output state to memory</translation>
    </message>
    <message>
        <source>Hívószám azonosításkor élesít/hatástalanít</source>
        <translation>Arm/disarm on caller ID</translation>
    </message>
    <message>
        <source>Mikrofon üzemmód bekapcsolva</source>
        <translation>Microphone mode on</translation>
    </message>
    <message>
        <source>Hangmenü letiltása</source>
        <translation>Disable voice menu</translation>
    </message>
    <message>
        <source>Contact ID naplózása</source>
        <translation>Contact ID logging</translation>
    </message>
    <message>
        <source>Csöngetési idő [mp.]</source>
        <translation>Ring time [sec]</translation>
    </message>
    <message>
        <source>Max. hivásismétlések száma</source>
        <translation>Max. call repetitions</translation>
    </message>
    <message>
        <source>Max beszélgetési idő</source>
        <translation>Max talk time</translation>
    </message>
    <message>
        <source>Belépési késleltetés:</source>
        <translation>Entry delay:</translation>
    </message>
    <message>
        <source>Kilépési késleltetés:</source>
        <translation>Exit delay:</translation>
    </message>
    <message>
        <source>Digitális bemenet szűrő/érzékenység</source>
        <translation>Digital input filter/sensitivity</translation>
    </message>
    <message>
        <source>Kikapcsolva</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Alacsony</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>Normál</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Közepes</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>Erős</source>
        <translation>Strong</translation>
    </message>
    <message>
        <source>Bővítőpanel kiválasztása</source>
        <translation>Expansion board selection</translation>
    </message>
    <message>
        <source>Kimenet bővítő</source>
        <translation>Output expander</translation>
    </message>
    <message>
        <source>Riasztó bővítő</source>
        <translation>Alarm expander</translation>
    </message>
    <message>
        <source>BUS bővítő</source>
        <translation>BUS expander</translation>
    </message>
    <message>
        <source>Élesítés impulzussal</source>
        <translation>Arm with pulse</translation>
    </message>
    <message>
        <source>SMS</source>
        <translation>SMS</translation>
    </message>
    <message>
        <source>SMS biztonsági kód</source>
        <translation>SMS security code</translation>
    </message>
    <message>
        <source>PC biztonsági kód:</source>
        <translation>PC security code:</translation>
    </message>
    <message>
        <source>SMS átírányítás</source>
        <translation>SMS forwarding</translation>
    </message>
    <message>
        <source>Phone1</source>
        <translation>Phone1</translation>
    </message>
    <message>
        <source>Phone2</source>
        <translation>Phone2</translation>
    </message>
    <message>
        <source>Phone3</source>
        <translation>Phone3</translation>
    </message>
    <message>
        <source>Phone4</source>
        <translation>Phone4</translation>
    </message>
    <message>
        <source>Phone5</source>
        <translation>Phone5</translation>
    </message>
    <message>
        <source>Phone6</source>
        <translation>Phone6</translation>
    </message>
    <message>
        <source>Phone7</source>
        <translation>Phone7</translation>
    </message>
    <message>
        <source>Phone8</source>
        <translation>Phone8</translation>
    </message>
    <message>
        <source>Napi SMS limit</source>
        <translation>Daily SMS limit</translation>
    </message>
    <message>
        <source>Hiba esetén max próba</source>
        <translation>Max. retries on error</translation>
    </message>
    <message>
        <source>SMS szöveg a bemenet visszaállásánál</source>
        <translation>SMS text on input restore</translation>
    </message>
    <message>
        <source>SMS fejléc</source>
        <translation>SMS header</translation>
    </message>
</context>
<context>
    <name>OutputPage</name>
    <message>
        <source>Üzemmód:</source>
        <translation>Mode:</translation>
    </message>
    <message>
        <source>Egyállapotú időzített (MONO)</source>
        <translation>Monostable timed (MONO)</translation>
    </message>
    <message>
        <source>Kétállapotú (BI)</source>
        <translation>Bistable (BI)</translation>
    </message>
    <message>
        <source>Élesítés állapotával megegyezik</source>
        <translation>Follows the armed state</translation>
    </message>
    <message>
        <source>GSM hiba</source>
        <translation>GSM fault</translation>
    </message>
    <message>
        <source>Sikertelen SMS</source>
        <translation>SMS failed</translation>
    </message>
    <message>
        <source>PSTN hiba</source>
        <translation>PSTN fault</translation>
    </message>
    <message>
        <source>Idő:</source>
        <translation>Time:</translation>
    </message>
    <message>
        <source>mp</source>
        <translation>Sec</translation>
    </message>
    <message>
        <source>perc</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Vezérlés riasztáskor</source>
        <translation>Switch on alarm</translation>
    </message>
    <message>
        <source>Bejövő híváskor vezérlés</source>
        <translation>Switch on incoming call</translation>
    </message>
    <message>
        <source>Hivószámazonosítással vezérlés</source>
        <translation>Switch by caller ID</translation>
    </message>
    <message>
        <source>SMS küldése a kimenet változásakor</source>
        <translation>SMS sending, output change</translation>
    </message>
    <message>
        <source>Bővítőmodullal használható!</source>
        <translation>Requires expansion module!</translation>
    </message>
    <message>
        <source>Teszt</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Egyállapotú (MONO) üzemben a kimenet a megadott ideig marad bekapcsolva, kétállapotú (BI) üzemben a következő vezérlésig. Bekapcsolhatja riasztás, bejövő hívás vagy a hívószám azonosítása (a &quot;Vezérlő telefonszámok&quot; jogai szerint). A &quot;Teszt&quot; gomb a modul kimenetét a beállítások elküldése nélkül próbálja ki.</source>
        <translation>In single-state (MONO) mode the output stays on for the time given, in two-state (BI) mode until the next control. It can be switched by an alarm, an incoming call or caller identification (by the rights on the &quot;Controlling numbers&quot; page). The &quot;Test&quot; button tries the module&apos;s output without sending the settings.</translation>
    </message>
</context>
<context>
    <name>OutputTimeEdit</name>
    <message>
        <source>Az idő egész szám lehet %1 és %2 között (%3); a beírt érték: &quot;%4&quot;.</source>
        <translation>The time must be a whole number from %1 to %2 (%3); entered: &quot;%4&quot;.</translation>
    </message>
    <message>
        <source>perc</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>másodperc</source>
        <translation>seconds</translation>
    </message>
</context>
<context>
    <name>PhoneNumbersPage</name>
    <message>
        <source>Telefonszám 1.</source>
        <translation>Phone number 1</translation>
    </message>
    <message>
        <source>Telefonszám 2.</source>
        <translation>Phone number 2</translation>
    </message>
    <message>
        <source>Telefonszám 3.</source>
        <translation>Phone number 3</translation>
    </message>
    <message>
        <source>Telefonszám 4.</source>
        <translation>Phone number 4</translation>
    </message>
    <message>
        <source>Telefonszám 5.</source>
        <translation>Phone number 5</translation>
    </message>
    <message>
        <source>Telefonszám 6.</source>
        <translation>Phone number 6</translation>
    </message>
    <message>
        <source>Telefonszám 7.</source>
        <translation>Phone number 7</translation>
    </message>
    <message>
        <source>Telefonszám 8.</source>
        <translation>Phone number 8</translation>
    </message>
    <message>
        <source>A modul ezekre a telefonszámokra küld SMS-t és ezeket hívja; az eseményoldalakon számonként jelölhető ki, ki kapjon értesítést. A számot nemzetközi alakban adja meg: az első helyen &quot;+&quot;, utána számjegyek, legfeljebb 16 karakter (például +36301234567). Üres számhoz nem megy értesítés.</source>
        <translation>The module sends its SMS to these phone numbers and calls them; on the event pages you choose, number by number, who is notified. Enter each number in international form: &quot;+&quot; in the first place, then digits, at most 16 characters (for example +36301234567). An empty number gets no notification.</translation>
    </message>
</context>
<context>
    <name>PortDoctor</name>
    <message>
        <source>A port nem létezik: csatlakoztassa az eszközt, vagy válasszon másik portot.</source>
        <translation>The port does not exist: plug the device in, or choose another port.</translation>
    </message>
    <message>
        <source>Ön tagja a(z) %1 csoportnak, de még a belépése előtti bejelentkezéssel fut: jelentkezzen ki, majd be.</source>
        <translation>You are in the group %1, but this login started before you joined it: log out and in again.</translation>
    </message>
    <message>
        <source>Ez a felhasználó nem nyithatja meg a portot: futtassa a „%1” parancsot, majd jelentkezzen ki és be.</source>
        <translation>This user may not open the port: run &quot;%1&quot;, then log out and in again.</translation>
    </message>
    <message>
        <source>Ez a felhasználó nem nyithatja meg a portot: futtassa a „%1” parancsot.</source>
        <translation>This user may not open the port: run &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Ez a felhasználó nem nyithatja meg a portot: kérjen hozzáférést a gép rendszergazdájától.</source>
        <translation>This user may not open the port: ask the computer&apos;s administrator for access.</translation>
    </message>
    <message>
        <source>Egy másik program használja a portot: zárja be azt a programot, majd próbálja újra.</source>
        <translation>Another program has the port open: close that program, then try again.</translation>
    </message>
    <message>
        <source>A(z) %1 program használja a portot: zárja be, majd próbálja újra.</source>
        <translation>%1 has the port open: close it, then try again.</translation>
    </message>
    <message>
        <source>Nem válaszolt eszköz az azonosításra: ellenőrizze, hogy az eszköz be van-e kapcsolva, és a kábele ebbe a portba csatlakozik-e.</source>
        <translation>No device answered the identification: check that the device is powered and that its cable is in this port.</translation>
    </message>
    <message>
        <source>zárolt eszköz</source>
        <translation>locked device</translation>
    </message>
    <message>
        <source>ismeretlen eszköz (%1)</source>
        <translation>unknown device (%1)</translation>
    </message>
    <message>
        <source>Nem található soros port: csatlakoztassa az USB-soros átalakítót, vagy adja meg a port elérési útját.</source>
        <translation>No serial port found: plug the USB-serial adapter in, or type the port&apos;s path.</translation>
    </message>
    <message>
        <source>igen</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>nem</source>
        <translation>no</translation>
    </message>
    <message>
        <source>USB: %1</source>
        <translation>USB: %1</translation>
    </message>
    <message>
        <source>nincs adat</source>
        <translation>no information</translation>
    </message>
    <message>
        <source>Megnyithatja: %1</source>
        <translation>You may open it: %1</translation>
    </message>
    <message>
        <source>Más program használja: %1</source>
        <translation>Held by another program: %1</translation>
    </message>
    <message>
        <source>Eszköz: %1</source>
        <translation>Device: %1</translation>
    </message>
    <message>
        <source>nem válaszolt</source>
        <translation>did not answer</translation>
    </message>
    <message>
        <source>Rendben.</source>
        <translation>All right.</translation>
    </message>
    <message>
        <source>Ez egy mappa, nem soros port: adja meg a port eszközfájlját (például /dev/ttyUSB0).</source>
        <translation>This is a folder, not a serial port: give the port&apos;s device file (for example /dev/ttyUSB0).</translation>
    </message>
    <message>
        <source>Ez egy közönséges fájl, nem soros port: adja meg a port eszközfájlját (például /dev/ttyUSB0).</source>
        <translation>This is a regular file, not a serial port: give the port&apos;s device file (for example /dev/ttyUSB0).</translation>
    </message>
    <message>
        <source>Ez egy FIFO vagy socket, nem soros port: adja meg a port eszközfájlját (például /dev/ttyUSB0).</source>
        <translation>This is a FIFO or socket, not a serial port: give the port&apos;s device file (for example /dev/ttyUSB0).</translation>
    </message>
    <message>
        <source>Ez egy eszközfájl, de nem soros port: adja meg a port eszközfájlját (például /dev/ttyUSB0).</source>
        <translation>This is a device file, but not a serial port: give the port&apos;s device file (for example /dev/ttyUSB0).</translation>
    </message>
    <message>
        <source>Ez a program saját terminálja, nem soros port: adja meg a port eszközfájlját (például /dev/ttyUSB0).</source>
        <translation>This is the program&apos;s own terminal, not a serial port: give the port&apos;s device file (for example /dev/ttyUSB0).</translation>
    </message>
    <message>
        <source>Nem található soros port.</source>
        <translation>No serial port was found.</translation>
    </message>
    <message>
        <source>Kész: %1 port megvizsgálva, egyiken sem válaszolt eszköz.</source>
        <translation>Done: %1 ports examined, no device answered on any of them.</translation>
    </message>
    <message>
        <source>Kész: %1 port megvizsgálva. Eszköz válaszolt: %2.</source>
        <translation>Done: %1 ports examined. A device answered on: %2.</translation>
    </message>
</context>
<context>
    <name>PortDoctorWindow</name>
    <message>
        <source>Soros portok ellenőrzése</source>
        <translation>Serial port check</translation>
    </message>
    <message>
        <source>Minden soros port, és hogy mi a teendő, ha valami nincs rendben:</source>
        <translation>Every serial port, and what to do where something is wrong:</translation>
    </message>
    <message>
        <source>Újra</source>
        <translation>Again</translation>
    </message>
    <message>
        <source>Bezárás</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>A soros portok vizsgálata folyik: %1 (%2 / %3)…</source>
        <translation>Examining the serial ports: %1 (%2 / %3)…</translation>
    </message>
</context>
<context>
    <name>ProductionLog</name>
    <message>
        <source>Az IMEI (%1) nem 15 számjegyből áll, ezért nem készült rekord.</source>
        <translation>The IMEI (%1) is not 15 digits, so no record was written.</translation>
    </message>
    <message>
        <source>A(z) %1 fájl nem olvasható: %2</source>
        <translation>The file %1 cannot be read: %2</translation>
    </message>
    <message>
        <source>A(z) %1 fájl nem írható: %2</source>
        <translation>The file %1 cannot be written: %2</translation>
    </message>
</context>
<context>
    <name>ProductionTest</name>
    <message>
        <source>A teszt telefonszám csak számjegyet, &quot;+&quot;, &quot;*&quot; és &quot;#&quot; jelet tartalmazhat.</source>
        <translation>The test phone number may hold only digits, &quot;+&quot;, &quot;*&quot; and &quot;#&quot;.</translation>
    </message>
    <message>
        <source>GSM program leállítása...</source>
        <translation>Stopping the GSM program...</translation>
    </message>
    <message>
        <source>Hibás IMEI a modemtől: nem 15 számjegy.</source>
        <translation>Faulty IMEI from the modem: not 15 digits.</translation>
    </message>
    <message>
        <source>Regisztrált jelölés írása</source>
        <translation>Writing the registered mark</translation>
    </message>
    <message>
        <source>Gyári teszt</source>
        <translation>Factory test</translation>
    </message>
</context>
<context>
    <name>ReportEventNames</name>
    <message>
        <source>Vonalszimulátor újraindult</source>
        <translation>SLIC RESTART</translation>
    </message>
    <message>
        <source>Contact ID nyugtázva</source>
        <translation>CID OK</translation>
    </message>
    <message>
        <source>Contact ID ellenőrzési hiba</source>
        <translation>CID CHK ERROR</translation>
    </message>
    <message>
        <source>GPRS hiba</source>
        <translation>GPRS ERROR</translation>
    </message>
    <message>
        <source>Zavaró jel észlelve</source>
        <translation>JAMMER DETECT</translation>
    </message>
    <message>
        <source>Zavaró jel megszűnt</source>
        <translation>JAMMER END</translation>
    </message>
    <message>
        <source>SMS elküldve</source>
        <translation>SMS Send OK.</translation>
    </message>
    <message>
        <source>Bejövő SMS</source>
        <translation>Incoming SMS</translation>
    </message>
    <message>
        <source>SMS küldése sikertelen</source>
        <translation>SMS send FAIL</translation>
    </message>
    <message>
        <source>Kimenő hívás (sikeres)</source>
        <translation>OUT call (successful)</translation>
    </message>
    <message>
        <source>Első riasztás (BE1)</source>
        <translation>First Alarm (IN1)</translation>
    </message>
    <message>
        <source>Vezérlő indulása/újraindulása</source>
        <translation>Microcontroller START/RESTAR</translation>
    </message>
    <message>
        <source>Kimenet vezérlése (GPRS)</source>
        <translation>OUT control (GPRS)</translation>
    </message>
    <message>
        <source>Belépés a hangmenübe</source>
        <translation>Voice MENU enter</translation>
    </message>
    <message>
        <source>GPS időbélyeg</source>
        <translation>GPS Time Stamp</translation>
    </message>
    <message>
        <source>SMS küldés leállítva</source>
        <translation>SMS Stop</translation>
    </message>
    <message>
        <source>Napi SMS korlát elérve</source>
        <translation>SMS Stop DAY limit</translation>
    </message>
    <message>
        <source>Telefoncsörgés</source>
        <translation>Phone RING</translation>
    </message>
    <message>
        <source>Hívás</source>
        <translation>CALL</translation>
    </message>
    <message>
        <source>Hőmérséklet max</source>
        <translation>Temperature max</translation>
    </message>
    <message>
        <source>Hőmérséklet min</source>
        <translation>Temperature min</translation>
    </message>
    <message>
        <source>Kimenet %1</source>
        <translation>OUT%1</translation>
    </message>
</context>
<context>
    <name>ScreenSizeWindow</name>
    <message>
        <source>Képernyőfelbontás</source>
        <translation>Screen resolution</translation>
    </message>
    <message>
        <source>  Képernyőfelbontás  </source>
        <translation>  Screen resolution  </translation>
    </message>
    <message>
        <source>A program ablakai a kiválasztott képernyőfelbontáshoz igazodnak.</source>
        <translation>The program&apos;s windows are fitted to the selected screen resolution.</translation>
    </message>
    <message>
        <source>A modósításokhoz újrainditás szükséges!</source>
        <translation>The change needs a restart of the program!</translation>
    </message>
    <message>
        <source>Beállít</source>
        <translation>Set</translation>
    </message>
</context>
<context>
    <name>SearchWindow</name>
    <message>
        <source>Csatlakoztassa a modult a számítógéphez. A program megkeresi, és a felismert modul ablakát magától megnyitja.</source>
        <translation>Connect the module to the computer. The program searches for it and opens the window of the module it recognises by itself.</translation>
    </message>
    <message>
        <source>Bemutató modul nélkül: jobb egérgomb egy képen, majd &quot;Start DEMO&quot;.</source>
        <translation>Demonstration without a module: right-click a picture, then &quot;Start DEMO&quot;.</translation>
    </message>
</context>
<context>
    <name>SendChanges</name>
    <message>
        <source>küldési szabály</source>
        <translation>send rule</translation>
    </message>
    <message>
        <source>A küldés egyetlen beállítást sem változtat meg az eszközben.</source>
        <translation>The send changes no setting on the device.</translation>
    </message>
    <message>
        <source>Az eszközben változó beállítások száma: %1.</source>
        <translation>Settings that change on the device: %1.</translation>
    </message>
    <message>
        <source>Ebből a küldési szabályok miatt: %1 (jelölve).</source>
        <translation>Of these, by the send rules: %1 (marked).</translation>
    </message>
</context>
<context>
    <name>SettingCaptions</name>
    <message>
        <source>GPRS szerver cím</source>
        <translation>GPRS server address</translation>
    </message>
    <message>
        <source>GPRS szerver IP cím</source>
        <translation>GPRS server IP address</translation>
    </message>
    <message>
        <source>GPRS APN</source>
        <translation>GPRS APN</translation>
    </message>
    <message>
        <source>Firmware verzió</source>
        <translation>Firmware version</translation>
    </message>
    <message>
        <source>Firmware build</source>
        <translation>Firmware build</translation>
    </message>
    <message>
        <source>Teszt jelentés</source>
        <translation>Test report</translation>
    </message>
    <message>
        <source>Jogok</source>
        <translation>Rights</translation>
    </message>
    <message>
        <source>%1. sor</source>
        <translation>Row %1</translation>
    </message>
    <message>
        <source>(üres)</source>
        <translation>(empty)</translation>
    </message>
    <message>
        <source>igen</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>nem</source>
        <translation>no</translation>
    </message>
    <message>
        <source>(nincs kiválasztva)</source>
        <translation>(none selected)</translation>
    </message>
</context>
<context>
    <name>SettingsCompare</name>
    <message>
        <source>Bemenet 1.</source>
        <translation>Input 1</translation>
    </message>
    <message>
        <source>Bemenet 2.</source>
        <translation>Input 2</translation>
    </message>
    <message>
        <source>Bemenet 3.</source>
        <translation>Input 3</translation>
    </message>
    <message>
        <source>Bemenet 4.</source>
        <translation>Input 4</translation>
    </message>
    <message>
        <source>Kimenet 1.</source>
        <translation>Output 1</translation>
    </message>
    <message>
        <source>Kimenet 2.</source>
        <translation>Output 2</translation>
    </message>
    <message>
        <source>Kimenet 3.</source>
        <translation>Output 3</translation>
    </message>
    <message>
        <source>Kimenet 4.</source>
        <translation>Output 4</translation>
    </message>
    <message>
        <source>Telefonszámok</source>
        <translation>Phone numbers</translation>
    </message>
    <message>
        <source>Alapadatok</source>
        <translation>Basic data</translation>
    </message>
    <message>
        <source>Sebesség</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Emelés</source>
        <translation>Lift</translation>
    </message>
    <message>
        <source>Tamper</source>
        <translation>Tamper</translation>
    </message>
    <message>
        <source>Tápmonitor</source>
        <translation>Power monitor</translation>
    </message>
    <message>
        <source>Hőmérséklet</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>Életjel küldése</source>
        <translation>Send heartbeat</translation>
    </message>
    <message>
        <source>Anti-Jammer</source>
        <translation>Anti-Jammer</translation>
    </message>
    <message>
        <source>Nyitás/zárás</source>
        <translation>Open/Close</translation>
    </message>
    <message>
        <source>Hangok</source>
        <translation>Voice</translation>
    </message>
    <message>
        <source>Távfelügyelet</source>
        <translation>Monitoring</translation>
    </message>
    <message>
        <source>Vonalszimulátor</source>
        <translation>Line simulator</translation>
    </message>
    <message>
        <source>Jelszint TX</source>
        <translation>Signal level TX</translation>
    </message>
    <message>
        <source>Jelszint RX</source>
        <translation>Signal level RX</translation>
    </message>
    <message>
        <source>GPS</source>
        <translation>GPS</translation>
    </message>
    <message>
        <source>CID/SMS</source>
        <translation>CID/SMS</translation>
    </message>
    <message>
        <source>Vezérlő telefonszámok</source>
        <translation>Controlling numbers</translation>
    </message>
    <message>
        <source>Egyéb</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>%1 és még %2</source>
        <translation>%1 and %2 more</translation>
    </message>
</context>
<context>
    <name>SignalChartWindow</name>
    <message>
        <source>Olvasás</source>
        <translation>Read</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>A modul nem válaszolt: a(z) %1. blokk kérése ismétlődik (%2×).</source>
        <translation>The module did not answer: block %1 is being requested again (%2×).</translation>
    </message>
    <message>
        <source>Olvasás: %1 / %2 blokk, eddig %3 érték. (A napló vége előbb is jöhet.)</source>
        <translation>Reading: %1 / %2 blocks, %3 values so far. (The log may end sooner.)</translation>
    </message>
    <message>
        <source>A kiolvasás megszakadt: %1 érték látható.</source>
        <translation>The read was interrupted: %1 values are shown.</translation>
    </message>
    <message>
        <source>Kiolvasás kész: a modul nem tárol térerő előzményt.</source>
        <translation>Read complete: the module holds no signal strength history.</translation>
    </message>
    <message>
        <source>Kiolvasás kész: %1 érték.</source>
        <translation>Read complete: %1 values.</translation>
    </message>
</context>
<context>
    <name>SignalHistoryRead</name>
    <message>
        <source>Térerő előzmények olvasása</source>
        <translation>Reading the signal history</translation>
    </message>
</context>
<context>
    <name>SimPhoneBook</name>
    <message>
        <source>%1. sor: %2</source>
        <translation>Row %1: %2</translation>
    </message>
    <message>
        <source>GSM telefonkönyv olvasás...</source>
        <translation>GSM phonebook read...</translation>
    </message>
    <message>
        <source>GSM Telefonkönyv beírás sikeres!</source>
        <translation>GSM Phonebook write OK</translation>
    </message>
    <message>
        <source>GSM telefonkönyv beírás kész, sikertelen bejegyzések: %1</source>
        <translation>GSM phonebook write done, entries refused: %1</translation>
    </message>
    <message>
        <source>GSM telefonkönyv beírás...</source>
        <translation>GSM phonebook write...</translation>
    </message>
    <message>
        <source>GSM telefonkönyv olvasás kész!</source>
        <translation>GSM phonebook read, ready</translation>
    </message>
    <message>
        <source>A SIM telefonkönyv átvitele megszakadt.</source>
        <translation>The SIM phone book transfer was interrupted.</translation>
    </message>
    <message>
        <source>%1. sor: legfeljebb %2 bejegyzés írható a SIM kártyára</source>
        <translation>Row %1: at most %2 entries can be written to the SIM card</translation>
    </message>
    <message>
        <source>SIM kártya írása</source>
        <translation>Writing the SIM card</translation>
    </message>
    <message>
        <source>SIM kártya olvasása</source>
        <translation>Reading the SIM card</translation>
    </message>
</context>
<context>
    <name>SmsServiceNumberWindow</name>
    <message>
        <source>Sikeres bejegyzés</source>
        <translation>Entry successful</translation>
    </message>
    <message>
        <source>Sikertelen bejegyzés</source>
        <translation>Entry failed</translation>
    </message>
    <message>
        <source>Hiba, nincs megadva a telefonszám</source>
        <translation>Error, no phone number given</translation>
    </message>
    <message>
        <source>Beállítás folyamatban!</source>
        <translation>Setting in progress!</translation>
    </message>
    <message>
        <source>SMS szerviz szám beállítása</source>
        <translation>Set SMS service number</translation>
    </message>
    <message>
        <source>SMS központ telefonszáma:</source>
        <translation>SMS centre phone number:</translation>
    </message>
    <message>
        <source>Beállítás / Újrainditás</source>
        <translation>Set / Restart</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Exit</translation>
    </message>
</context>
<context>
    <name>SpeedPage</name>
    <message>
        <source>Invertált működés</source>
        <translation>Inverted operation</translation>
    </message>
    <message>
        <source>Visszaállásról is SMS/hívás</source>
        <translation>SMS/call on restore too</translation>
    </message>
    <message>
        <source>Sebesség határ [km/h]:</source>
        <translation>Speed limit [km/h]:</translation>
    </message>
    <message>
        <source>SMS szöveg:</source>
        <translation>SMS text:</translation>
    </message>
    <message>
        <source>Értesítendő telefonszámok beállítása:</source>
        <translation>Phone numbers to notify:</translation>
    </message>
    <message>
        <source>SMS</source>
        <translation>SMS</translation>
    </message>
    <message>
        <source>Phone1</source>
        <translation>Phone1</translation>
    </message>
    <message>
        <source>Phone2</source>
        <translation>Phone2</translation>
    </message>
    <message>
        <source>Phone3</source>
        <translation>Phone3</translation>
    </message>
    <message>
        <source>Phone4</source>
        <translation>Phone4</translation>
    </message>
    <message>
        <source>Phone5</source>
        <translation>Phone5</translation>
    </message>
    <message>
        <source>Phone6</source>
        <translation>Phone6</translation>
    </message>
    <message>
        <source>Phone7</source>
        <translation>Phone7</translation>
    </message>
    <message>
        <source>Phone8</source>
        <translation>Phone8</translation>
    </message>
    <message>
        <source>Hanghívás</source>
        <translation>VOICE call</translation>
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
    <message>
        <source>Egyik porton sem válaszolt eszköz. A keresés a kiválasztott portra tér vissza.</source>
        <translation>No device answered on any port. The search goes back to the selected port.</translation>
    </message>
    <message>
        <source>Keresés leállítása</source>
        <translation>Stop search</translation>
    </message>
    <message>
        <source>A soros portok ellenőrzése: hozzáférés, foglaltság, válaszoló eszköz</source>
        <translation>Check the serial ports: access, use by other programs, answering device</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
</context>
<context>
    <name>StatusPoll</name>
    <message>
        <source>Modulállapot lekérdezése</source>
        <translation>Module status query</translation>
    </message>
</context>
<context>
    <name>StatusText</name>
    <message>
        <source>Hálózatra nincs feljelentkezve</source>
        <translation>Not registered on network</translation>
    </message>
    <message>
        <source>Saját hálózatra feljelentkezve</source>
        <translation>Registered on home network</translation>
    </message>
    <message>
        <source>Hálózatra nincs feljelentkezve, előző roaming volt</source>
        <translation>Not registered on network, previously was roaming</translation>
    </message>
    <message>
        <source>Roaming hálózatra feljelentkezve</source>
        <translation>Registered on roaming network</translation>
    </message>
    <message>
        <source>Nincs hiba.</source>
        <translation>No error.</translation>
    </message>
    <message>
        <source>Modem konfigurálás</source>
        <translation>Configuring modem</translation>
    </message>
    <message>
        <source>GSM modul nem látható!</source>
        <translation>GSM module not found</translation>
    </message>
    <message>
        <source>SIM kártya nincs behelyezve!</source>
        <translation>SIM card is not inserted</translation>
    </message>
    <message>
        <source>SIM kártya PIN kóddal zárolva!</source>
        <translation>SIM card locked with PIN Code</translation>
    </message>
    <message>
        <source>GSM modem módban van</source>
        <translation>GSM is in Modem mode</translation>
    </message>
    <message>
        <source>Nincs kapcsolat</source>
        <translation>No connection</translation>
    </message>
    <message>
        <source>Csatlakozva</source>
        <translation>Connected</translation>
    </message>
    <message>
        <source>Roaming</source>
        <translation>Roaming</translation>
    </message>
    <message>
        <source>Vonali feszültség: </source>
        <translation>Line voltage: </translation>
    </message>
    <message>
        <source>GSM idő: </source>
        <translation>GSM time: </translation>
    </message>
</context>
<context>
    <name>TemperaturePage</name>
    <message>
        <source>Típus:</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>00/ Nem használt</source>
        <translation>00/ Not used</translation>
    </message>
    <message>
        <source>01/ 24h normál bemenet</source>
        <translation>01/ 24h normal input</translation>
    </message>
    <message>
        <source>02/ Központi bemenet</source>
        <translation>02/ Panel input</translation>
    </message>
    <message>
        <source>03/ Központi késl. bemenet</source>
        <translation>03/ Panel delayed input</translation>
    </message>
    <message>
        <source>04/ Késletetet bemenet</source>
        <translation>04/ Delayed input</translation>
    </message>
    <message>
        <source>05/ Ki/be kapcsolás</source>
        <translation>05/ Arm/Disarm</translation>
    </message>
    <message>
        <source>Invertált működés</source>
        <translation>Inverted operation</translation>
    </message>
    <message>
        <source>Visszaállásról is SMS/hívás</source>
        <translation>SMS/call on restore too</translation>
    </message>
    <message>
        <source>Max. hőmérséklet</source>
        <translation>Max. temperature</translation>
    </message>
    <message>
        <source>Min. hőmérséklet</source>
        <translation>Min. temperature</translation>
    </message>
    <message>
        <source>Bővítőmodullal használható!</source>
        <translation>Requires expansion module!</translation>
    </message>
    <message>
        <source>Értesítendő telefonszámok beállítása:</source>
        <translation>Phone numbers to notify:</translation>
    </message>
    <message>
        <source>SMS</source>
        <translation>SMS</translation>
    </message>
    <message>
        <source>Phone1</source>
        <translation>Phone1</translation>
    </message>
    <message>
        <source>Phone2</source>
        <translation>Phone2</translation>
    </message>
    <message>
        <source>Phone3</source>
        <translation>Phone3</translation>
    </message>
    <message>
        <source>Phone4</source>
        <translation>Phone4</translation>
    </message>
    <message>
        <source>Phone5</source>
        <translation>Phone5</translation>
    </message>
    <message>
        <source>Phone6</source>
        <translation>Phone6</translation>
    </message>
    <message>
        <source>Phone7</source>
        <translation>Phone7</translation>
    </message>
    <message>
        <source>Phone8</source>
        <translation>Phone8</translation>
    </message>
    <message>
        <source>Hanghívás</source>
        <translation>VOICE call</translation>
    </message>
</context>
<context>
    <name>TrackerExchange</name>
    <message>
        <source>Nem megfelelő hosszúságú a megadott IP cim</source>
        <translation>The IP address given has the wrong length</translation>
    </message>
    <message>
        <source>Tizedespont nem megfelelő helyen...</source>
        <translation>Decimal point in the wrong place...</translation>
    </message>
    <message>
        <source>Nem megfelelő hosszúságú a megadott PORT cim</source>
        <translation>The PORT given has the wrong length</translation>
    </message>
    <message>
        <source>Túl hosszú APN név Kérem vegye fel a kapcsolatot a fejlesztőkkel...</source>
        <translation>APN name too long. Please contact the developers...</translation>
    </message>
    <message>
        <source>Összes adat kiolvasása sikeres!</source>
        <translation>Successful readout!</translation>
    </message>
    <message>
        <source>Olvasás /régi/</source>
        <translation>Reading /old/</translation>
    </message>
    <message>
        <source>Olvasás /új/</source>
        <translation>Reading /new/</translation>
    </message>
    <message>
        <source>Egy művelet még folyamatban van.</source>
        <translation>An operation is still in progress.</translation>
    </message>
    <message>
        <source>Irás OK.</source>
        <translation>Write OK.</translation>
    </message>
    <message>
        <source>írás /régi/</source>
        <translation>writing /old/</translation>
    </message>
    <message>
        <source>Előbb olvassa ki a készüléket!</source>
        <translation>Read the device first!</translation>
    </message>
    <message>
        <source>Írás /új/</source>
        <translation>Writing /new/</translation>
    </message>
</context>
<context>
    <name>TrackerWindow</name>
    <message>
        <source>PC szoftver verzió: 1.0</source>
        <translation>PC software version: 1.0</translation>
    </message>
    <message>
        <source>Nem megfelelo karakter</source>
        <translation>Invalid character</translation>
    </message>
    <message>
        <source>KELPO konfigurációs lap</source>
        <translation>KELPO configuration page</translation>
    </message>
    <message>
        <source>APN Név&gt;</source>
        <translation>APN name&gt;</translation>
    </message>
    <message>
        <source>G sensor tiltása</source>
        <translation>Disable G sensor</translation>
    </message>
    <message>
        <source>Olvasás</source>
        <translation>Read</translation>
    </message>
    <message>
        <source>Elküldés</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Parancsok</source>
        <translation>Commands</translation>
    </message>
    <message>
        <source>Irás</source>
        <translation>Write</translation>
    </message>
    <message>
        <source>IP cimek</source>
        <translation>IP addresses</translation>
    </message>
    <message>
        <source>Egyéb</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>Verzió</source>
        <translation>Version</translation>
    </message>
</context>
<context>
    <name>UnknownChoices</name>
    <message>
        <source>a tárolt érték marad (%1)</source>
        <translation>the stored value stays (%1)</translation>
    </message>
    <message>
        <source>%1 kerül az eszközbe</source>
        <translation>%1 goes into the device</translation>
    </message>
</context>
<context>
    <name>VoiceHeader</name>
    <message>
        <source>ERROR, hibás file</source>
        <translation>ERROR, faulty file</translation>
    </message>
    <message>
        <source>%1 érték kell, a fájlban csak %2 sor van.</source>
        <translation>%1 values are needed; the file has only %2 lines.</translation>
    </message>
    <message>
        <source>a %1. sor első mezője nem 0 és 65535 közötti szám.</source>
        <translation>the first field of line %1 is not a number from 0 to 65535.</translation>
    </message>
    <message>
        <source>Rossz formátum</source>
        <translation>Wrong format</translation>
    </message>
    <message>
        <source>A hangmenü fájl rövidebb a fejlécnél: %1</source>
        <translation>The voice menu file is shorter than its header: %1</translation>
    </message>
</context>
<context>
    <name>VoicePage</name>
    <message>
        <source>Azonosító üzenet lejátszása az esemény üzenet előtt</source>
        <translation>Play ID message before event message</translation>
    </message>
    <message>
        <source>Hangüzenetek</source>
        <translation>Voice messages</translation>
    </message>
    <message>
        <source>Azonosító:</source>
        <translation>Identifier:</translation>
    </message>
    <message>
        <source>Kattintson ide a hangfájl kiválasztásához</source>
        <translation>Click here to choose the sound file</translation>
    </message>
    <message>
        <source>Feltöltés</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>Lejátszás</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Leállítás</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Felvétel</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Bemenet 1:</source>
        <translation>Input 1:</translation>
    </message>
    <message>
        <source>Bemenet 2:</source>
        <translation>Input 2:</translation>
    </message>
    <message>
        <source>Bemenet 3:</source>
        <translation>Input 3:</translation>
    </message>
    <message>
        <source>Bemenet 4:</source>
        <translation>Input 4:</translation>
    </message>
    <message>
        <source>Tápfesz.:</source>
        <translation>Supply:</translation>
    </message>
    <message>
        <source>Tamper:</source>
        <translation>Tamper:</translation>
    </message>
    <message>
        <source>Hangfájl formátuma: 8Khz, 8bit, mono, PCM</source>
        <translation>Sound file format: 8Khz, 8bit, mono, PCM</translation>
    </message>
    <message>
        <source>Megszakítás</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>VoicePageView</name>
    <message>
        <source>Voice Files (*.wav *.WAV);;All Files (*)</source>
        <translation>Voice Files (*.wav *.WAV);;All Files (*)</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>Internal</translation>
    </message>
    <message>
        <source>Nem készült felvétel.</source>
        <translation>Nothing was recorded.</translation>
    </message>
    <message>
        <source>Az addig felvett %1 mentve.</source>
        <translation>The %1 recorded until then were saved.</translation>
    </message>
    <message>
        <source>%1 mp</source>
        <translation>%1 s</translation>
    </message>
</context>
<context>
    <name>VoiceUpload</name>
    <message>
        <source>A szirénahang hosszabb %1 blokknál: a vége elmarad, hogy a DTMF hangokat ne írja felül.</source>
        <translation>The siren sound is longer than %1 blocks: its end is left out so that it does not overwrite the DTMF sounds.</translation>
    </message>
    <message>
        <source>Hibás átvitel</source>
        <translation>Faulty transfer</translation>
    </message>
    <message>
        <source>Hangfeltöltés sikeres!</source>
        <translation>Voice upload successful!</translation>
    </message>
    <message>
        <source>Hangfeltöltés</source>
        <translation>Voice upload</translation>
    </message>
    <message>
        <source>A hang túl hosszú (%1 mp); ide legfeljebb %2 mp fér. Semmi sem lett elküldve.</source>
        <translation>The sound is too long (%1 s); at most %2 s fit here. Nothing was sent.</translation>
    </message>
</context>
<context>
    <name>VoiceUploadTools</name>
    <message>
        <source>Próba módban nincs csatlakoztatott eszköz: a feltöltés nem indul.</source>
        <translation>In try-out mode no device is connected: the upload does not start.</translation>
    </message>
    <message>
        <source>Egy másik művelet fut, várja meg a végét.</source>
        <translation>Another operation is running; wait for it to end.</translation>
    </message>
    <message>
        <source>VOICE fejlcéc szerkesztő</source>
        <translation>VOICE header editor</translation>
    </message>
    <message>
        <source>fejléc file (*.csv *.CSV)</source>
        <translation>header file (*.csv *.CSV)</translation>
    </message>
    <message>
        <source>A hangmenü fejléce beírva: %1</source>
        <translation>Voice menu header written: %1</translation>
    </message>
    <message>
        <source>Hangmappa (sziréna, DTMF):</source>
        <translation>Sound folder (siren, DTMF):</translation>
    </message>
</context>
<context>
    <name>WavFile</name>
    <message>
        <source>Rossz formátum</source>
        <translation>Wrong format</translation>
    </message>
    <message>
        <source>%1 Hz, %2 bit, %3 csatorna, formátumkód %4; 8000 Hz, 8 bit, mono PCM kell.</source>
        <translation>%1 Hz, %2 bit, %3 channels, format code %4; 8000 Hz, 8 bit, mono PCM is needed.</translation>
    </message>
    <message>
        <source>A hangfájl nem nyitható meg: %1</source>
        <translation>The sound file cannot be opened: %1</translation>
    </message>
</context>
<context>
    <name>WindowSet</name>
    <message>
        <source>Az előzmények nem menthetők; az átvitel ettől függetlenül rendben lezajlott.

%1</source>
        <translation>The history cannot be saved; the transfer itself completed normally.

%1</translation>
    </message>
</context>
<context>
    <name>WiringDiagram</name>
    <message>
        <source>Ehhez az eszköztípushoz nincs bekötési rajz.</source>
        <translation>There is no wiring diagram for this device type.</translation>
    </message>
    <message>
        <source>GSM antenna</source>
        <translation>GSM antenna</translation>
    </message>
    <message>
        <source>GPS antenna</source>
        <translation>GPS antenna</translation>
    </message>
    <message>
        <source>Sorkapocs, balról jobbra</source>
        <translation>Terminal block, left to right</translation>
    </message>
    <message>
        <source>Tápegység 12 V DC</source>
        <translation>Power supply 12 V DC</translation>
    </message>
    <message>
        <source>Szabotázskapcsoló a GND kapocsra</source>
        <translation>Tamper switch to the GND terminal</translation>
    </message>
    <message>
        <source>A riasztóközpont tárcsázója</source>
        <translation>Alarm panel dialler</translation>
    </message>
    <message>
        <source>Vezetékes telefonvonal</source>
        <translation>Wired telephone line</translation>
    </message>
    <message>
        <source>Kaputelefon mikrofon</source>
        <translation>Door phone microphone</translation>
    </message>
    <message>
        <source>Kaputelefon hangszóró</source>
        <translation>Door phone speaker</translation>
    </message>
    <message>
        <source>Érzékelő vagy központ kimenete a GND kapocsra</source>
        <translation>Detector or panel output to the GND terminal</translation>
    </message>
    <message>
        <source>Relé, sziréna vagy jelzőfény</source>
        <translation>Relay, siren or indicator lamp</translation>
    </message>
</context>
<context>
    <name>WiringLayout</name>
    <message>
        <source>Tápfeszültség +12 V DC</source>
        <translation>Supply +12 V DC</translation>
    </message>
    <message>
        <source>Közös föld (GND)</source>
        <translation>Common ground (GND)</translation>
    </message>
    <message>
        <source>Szabotázs hurok</source>
        <translation>Tamper loop</translation>
    </message>
    <message>
        <source>Riasztóközpont telefonvonala</source>
        <translation>Alarm panel telephone line</translation>
    </message>
    <message>
        <source>Külső telefonvonal</source>
        <translation>External telephone line</translation>
    </message>
    <message>
        <source>Mikrofon</source>
        <translation>Microphone</translation>
    </message>
    <message>
        <source>Hangszóró</source>
        <translation>Speaker</translation>
    </message>
    <message>
        <source>Bemenet %1</source>
        <translation>Input %1</translation>
    </message>
    <message>
        <source>Kimenet %1</source>
        <translation>Output %1</translation>
    </message>
</context>
<context>
    <name>WiringWindow</name>
    <message>
        <source>Bekötési rajz</source>
        <translation>Wiring diagram</translation>
    </message>
    <message>
        <source>Sorkapocs</source>
        <translation>Terminal block</translation>
    </message>
    <message>
        <source>Nyomtatás</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Exit</translation>
    </message>
</context>
<context>
    <name>WriteChecks</name>
    <message>
        <source>%1: üres telefonszám van címzettként bejelölve (%2); erre a számra nem megy értesítés.</source>
        <translation>%1: an empty phone number is ticked as a recipient (%2); no notification goes there.</translation>
    </message>
    <message>
        <source>%1: a telefonszám olyan karaktert tartalmaz, amelyet a hálózat nem tárcsáz (csak számjegyek és egy kezdő + jel lehetnek benne).</source>
        <translation>%1: the phone number contains a character the network does not dial (only digits and one leading + are allowed).</translation>
    </message>
    <message>
        <source>%1: az életjel küldés be van kapcsolva, de nincs kinek küldeni.</source>
        <translation>%1: heartbeat sending is switched on, but there is nobody to send it to.</translation>
    </message>
    <message>
        <source>%1: a távfelügyeleti jelentés be van kapcsolva, de nincs megadva távfelügyeleti telefonszám vagy szerver.</source>
        <translation>%1: reporting to the monitoring station is switched on, but no monitoring phone number or server is given.</translation>
    </message>
    <message>
        <source>%1: a Contact ID jelentés be van kapcsolva, de nincs ügyfélkód.</source>
        <translation>%1: Contact ID reporting is switched on, but there is no account code.</translation>
    </message>
    <message>
        <source>%1: ez a telefonszám már szerepel a vezérlő telefonszámok között (%2).</source>
        <translation>%1: this phone number is already in the list of controlling phone numbers (%2).</translation>
    </message>
    <message>
        <source>%1: jogosultság van beállítva telefonszám nélküli sorhoz (összesen %2 ilyen sor).</source>
        <translation>%1: rights are set for a row without a phone number (%2 such rows in all).</translation>
    </message>
    <message>
        <source>%1: az eszköz olyan értéket tárol, amelyet a program nem ismer; a lista nem kínálja fel.</source>
        <translation>%1: the device holds a value this program does not know; the list does not offer it.</translation>
    </message>
    <message>
        <source>%1: a(z) %2 érték kívül esik a megengedett tartományon (%3).</source>
        <translation>%1: the value %2 is outside the allowed range (%3).</translation>
    </message>
    <message>
        <source>%1: a szöveg olyan karaktert tartalmaz, amelyet az eszköz kódlapja nem tud tárolni; helyette &quot;?&quot; kerül az eszközbe.</source>
        <translation>%1: the text contains a character the device&apos;s code page cannot hold; the device receives &quot;?&quot; instead.</translation>
    </message>
    <message>
        <source>hiba</source>
        <translation>error</translation>
    </message>
    <message>
        <source>figyelmeztetés</source>
        <translation>warning</translation>
    </message>
</context>
<context>
    <name>ZoneModuleExchange</name>
    <message>
        <source>Előbb olvassa ki a készüléket!</source>
        <translation>Read the device first!</translation>
    </message>
    <message>
        <source>Egy művelet még folyamatban van.</source>
        <translation>An operation is still in progress.</translation>
    </message>
</context>
<context>
    <name>ZoneModuleWindow</name>
    <message>
        <source>szoftver verzio&gt; 1.</source>
        <translation>software version&gt; 1.</translation>
    </message>
    <message>
        <source>hiba GPS ertek</source>
        <translation>invalid GPS value</translation>
    </message>
    <message>
        <source>Értesitendő telefonszám:</source>
        <translation>Phone number to notify:</translation>
    </message>
    <message>
        <source>Pozició minumum érték</source>
        <translation>Position minimum value</translation>
    </message>
    <message>
        <source>Pozició maximum érték</source>
        <translation>Position maximum value</translation>
    </message>
    <message>
        <source>Olvasás</source>
        <translation>Read</translation>
    </message>
    <message>
        <source>Elküldés</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Bekötési rajz</source>
        <translation>Wiring diagram</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Exit</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>A beállítások fájlja nem használható, a program kilép.</source>
        <translation>The settings file cannot be used; the program will exit.</translation>
    </message>
</context>
</TS>

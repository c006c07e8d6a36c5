<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sl" sourcelanguage="hu">
<context>
    <name>AdminPage</name>
    <message>
        <source>Modul állapotok</source>
        <translation>Stanja modula</translation>
    </message>
    <message>
        <source>Mentés fájlba</source>
        <translation>Shrani v datoteko</translation>
    </message>
    <message>
        <source>Megnyitás fájlból</source>
        <translation>Odpri iz datoteke</translation>
    </message>
    <message>
        <source>Memory load</source>
        <translation>Memory load</translation>
    </message>
    <message>
        <source>Hangfájlok feltöltése</source>
        <translation>Nalaganje zvočnih datotek</translation>
    </message>
    <message>
        <source>Sziréna Hangfile Beírása</source>
        <translation>Zapiši zvok sirene</translation>
    </message>
    <message>
        <source>Hangmenu</source>
        <translation>Glasovni meni</translation>
    </message>
    <message>
        <source>Megszakítás</source>
        <translation>Prekini</translation>
    </message>
    <message>
        <source>Hangmappa (sziréna, DTMF):</source>
        <translation>Mapa zvokov (sirena, DTMF):</translation>
    </message>
    <message>
        <source>Tallózás...</source>
        <translation>Prebrskaj...</translation>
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
        <translation>3_Sirena</translation>
    </message>
    <message>
        <source>4_Hangmenü</source>
        <translation>4_Glasovni meni</translation>
    </message>
    <message>
        <source>ALL download</source>
        <translation>ALL download</translation>
    </message>
    <message>
        <source>Egy másik művelet fut, várja meg a végét.</source>
        <translation>Poteka druga operacija, počakajte, da se konča.</translation>
    </message>
    <message>
        <source>ALL download kész.</source>
        <translation>ALL download končan.</translation>
    </message>
    <message>
        <source>Megszakítva</source>
        <translation>Prekinjeno</translation>
    </message>
</context>
<context>
    <name>AntiJammerPage</name>
    <message>
        <source>Szirénahang</source>
        <translation>Sirena</translation>
    </message>
    <message>
        <source>Távfelügyelet értesítés</source>
        <translation>Obvestilo na VNC</translation>
    </message>
    <message>
        <source>Kimenet1 vezérlése</source>
        <translation>Krmiljenje izhoda 1</translation>
    </message>
    <message>
        <source>Kimenet2 vezérlése</source>
        <translation>Krmiljenje izhoda 2</translation>
    </message>
    <message>
        <source>SMS szöveg:</source>
        <translation>Besedilo SMS:</translation>
    </message>
    <message>
        <source>Értesítendő telefonszámok beállítása:</source>
        <translation>Telefonske številke za obveščanje:</translation>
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
        <translation>Glasovni klic</translation>
    </message>
</context>
<context>
    <name>BasicDataPage</name>
    <message>
        <source>Ügyfél név</source>
        <translation>Ime stranke</translation>
    </message>
    <message>
        <source>Telepítési cím</source>
        <translation>Naslov namestitve</translation>
    </message>
    <message>
        <source>GSM telefonszám</source>
        <translation>Telefonska št. GSM</translation>
    </message>
    <message>
        <source>Riasztóközpont típusa</source>
        <translation>Tip centrale</translation>
    </message>
    <message>
        <source>GSM átjelző típusa</source>
        <translation>Tip GSM komunikatorja</translation>
    </message>
    <message>
        <source>Telepítés dátuma</source>
        <translation>Datum namestitve</translation>
    </message>
    <message>
        <source>Van új elérhető firmware!</source>
        <translation>Na voljo je nova strojna programska oprema!</translation>
    </message>
</context>
<context>
    <name>BusPanelQuery</name>
    <message>
        <source>BUS panel lekérdezése</source>
        <translation>Poizvedba plošče BUS</translation>
    </message>
</context>
<context>
    <name>BusPanelWindow</name>
    <message>
        <source>BUS panel</source>
        <translation>BUS plošča</translation>
    </message>
    <message>
        <source>CH1 beállított érték:</source>
        <translation>CH1 nastavljena vrednost:</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Izhod</translation>
    </message>
    <message>
        <source>Nem válaszolt BUS panel: ellenőrizze, hogy a panel csatlakozik-e a modulhoz. A lekérdezés folytatódik.</source>
        <translation>Nobena plošča BUS se ni odzvala: preverite, ali je plošča priključena na modul. Poizvedba se nadaljuje.</translation>
    </message>
</context>
<context>
    <name>BusyNotice</name>
    <message>
        <source>Most ez fut: %1. Ez az ablak akkor indítható, amikor véget ér.</source>
        <translation>Trenutno poteka: %1. To okno se lahko zažene, ko se konča.</translation>
    </message>
    <message>
        <source>Néhány másodperc, és ez az ablak indítható.</source>
        <translation>Čez nekaj sekund bo to okno mogoče zagnati.</translation>
    </message>
    <message>
        <source>Ez az ablak utána magától indul.</source>
        <translation>Nato se to okno zažene samo.</translation>
    </message>
    <message>
        <source>Most ez fut: %1. Ez az ablak magától indul, amikor véget ér.</source>
        <translation>Zdaj teče: %1. To okno se zažene samo, ko se konča.</translation>
    </message>
</context>
<context>
    <name>CallerListPage</name>
    <message>
        <source>Belső memória</source>
        <translation>Notranji pomnilnik</translation>
    </message>
    <message>
        <source>Telefonszám</source>
        <translation>Telefonska št.</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>Kimenet 1. vezérlése</source>
        <translation>Krmiljenje izhoda 1</translation>
    </message>
    <message>
        <source>Kimenet 2. vezérlése</source>
        <translation>Krmiljenje izhoda 2</translation>
    </message>
    <message>
        <source>Kimenet 3. vezérlése</source>
        <translation>Krmiljenje izhoda 3</translation>
    </message>
    <message>
        <source>Kimenet 4. vezérlése</source>
        <translation>Krmiljenje izhoda 4</translation>
    </message>
    <message>
        <source>Open/Close</source>
        <translation>Open/Close</translation>
    </message>
    <message>
        <source>Hangmenünél nem kér biztonsági kódot</source>
        <translation>Glasovni meni brez varnostne kode</translation>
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
        <translation>Preberi</translation>
    </message>
    <message>
        <source>Feltöltés</source>
        <translation>Naloži</translation>
    </message>
    <message>
        <source>Fájlból betöltés</source>
        <translation>Naloži iz datoteke</translation>
    </message>
    <message>
        <source>Fájlba mentés</source>
        <translation>Shrani v datoteko</translation>
    </message>
    <message>
        <source>Test CALL</source>
        <translation>Test CALL</translation>
    </message>
    <message>
        <source>SIM kártya memória</source>
        <translation>Pomnilnik kartice SIM</translation>
    </message>
    <message>
        <source>SIM</source>
        <translation>SIM</translation>
    </message>
    <message>
        <source>Név</source>
        <translation>Ime</translation>
    </message>
    <message>
        <source>Új sor hozzáadása</source>
        <translation>Dodaj novo vrstico</translation>
    </message>
    <message>
        <source>SIM kártya összes telefonszám tiltva</source>
        <translation>Vse številke kartice SIM onemogočene</translation>
    </message>
    <message>
        <source>Megszakítás</source>
        <translation>Prekini</translation>
    </message>
    <message>
        <source>250db szám ir/olvas</source>
        <translation>Beri/piši 250 številk</translation>
    </message>
</context>
<context>
    <name>ComPortWindow</name>
    <message>
        <source>Rendben (kilép)</source>
        <translation>V redu (izhod)</translation>
    </message>
    <message>
        <source>Mégse</source>
        <translation>Prekliči</translation>
    </message>
    <message>
        <source>Más port: például COM12 vagy /dev/ttyUSB0</source>
        <translation>Druga vrata: npr. COM12 ali /dev/ttyUSB0</translation>
    </message>
    <message>
        <source>„%1” nem port. Válasszon a listából, vagy írjon be egy portot (COM12) vagy az eszköz elérési útját (/dev/ttyUSB0).</source>
        <translation>»%1« ni vrata. Izberite vrata s seznama ali vpišite vrata (COM12) ali pot do naprave (/dev/ttyUSB0).</translation>
    </message>
</context>
<context>
    <name>CommandEngine</name>
    <message>
        <source>Modul firmware verzió: </source>
        <translation>Različica firmware modula: </translation>
    </message>
    <message>
        <source>Összes adat kiolvasása folyamatban...</source>
        <translation>Branje vseh podatkov poteka...</translation>
    </message>
    <message>
        <source>Összes adat elküldése folyamatban...</source>
        <translation>Pošiljanje vseh podatkov poteka...</translation>
    </message>
    <message>
        <source>Óra szinkronizálása a PC órájával folyamatban...</source>
        <translation>Sinhronizacija ure z uro PC poteka...</translation>
    </message>
    <message>
        <source>GSM ellenőrzése</source>
        <translation>Preverjanje GSM</translation>
    </message>
    <message>
        <source>Összes adat kiolvasása sikeres!</source>
        <translation>Branje vseh podatkov uspešno!</translation>
    </message>
    <message>
        <source>Firmware: </source>
        <translation>Firmware: </translation>
    </message>
    <message>
        <source>Óra szinkronizálása a PC órájával sikeres!</source>
        <translation>Sinhronizacija ure z uro PC uspešna!</translation>
    </message>
    <message>
        <source>Adatküldés sikeres!</source>
        <translation>Pošiljanje podatkov uspešno!</translation>
    </message>
    <message>
        <source>Sikeres napló és térerő törlés</source>
        <translation>Dnevnik in moč signala uspešno izbrisana</translation>
    </message>
    <message>
        <source>Megszakítva</source>
        <translation>Prekinjeno</translation>
    </message>
    <message>
        <source>A modul biztonsági kóddal zárolt: a parancs nem futott le.</source>
        <translation>Modul je zaklenjen z varnostno kodo: ukaz ni bil izveden.</translation>
    </message>
    <message>
        <source>A modul most az új beállításoknak csak egy részét tartalmazza: az adatokat újra el kell küldeni!</source>
        <translation>Modul zdaj vsebuje le del novih nastavitev: podatke je treba poslati znova!</translation>
    </message>
    <message>
        <source>Váratlan adat érkezett a vonalon: az olvasás nem teljes, ismételje meg!</source>
        <translation>Na liniji so prispeli nepričakovani podatki: branje ni popolno, ponovite ga!</translation>
    </message>
    <message>
        <source>Egy másik művelet fut (%1), várja meg a végét vagy szakítsa meg.</source>
        <translation>Poteka druga operacija (%1); počakajte, da se konča, ali jo prekinite.</translation>
    </message>
    <message>
        <source>a modul biztonsági kódra vár</source>
        <translation>modul čaka na varnostno kodo</translation>
    </message>
    <message>
        <source>Összes adat kiolvasása</source>
        <translation>Branje vseh podatkov</translation>
    </message>
    <message>
        <source>Összes adat elküldése</source>
        <translation>Pošiljanje vseh podatkov</translation>
    </message>
    <message>
        <source>Hívólista átvitele</source>
        <translation>Prenos seznama klicateljev</translation>
    </message>
    <message>
        <source>Firmware verzió ellenőrzése</source>
        <translation>Preverjanje različice vdelane programske opreme</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>Monitor</translation>
    </message>
    <message>
        <source>Visszatérés a modul normál üzemmódjába</source>
        <translation>Vrnitev modula v običajni način</translation>
    </message>
    <message>
        <source>Óra szinkronizálása</source>
        <translation>Sinhronizacija ure</translation>
    </message>
    <message>
        <source>parancs %1</source>
        <translation>ukaz %1</translation>
    </message>
    <message>
        <source>A modul nem nyugtázta a normál üzemmódba lépést!</source>
        <translation>Modul ni potrdil vrnitve v običajni način delovanja!</translation>
    </message>
    <message>
        <source>A GSM modem visszakapcsolása...</source>
        <translation>Preklop modema GSM nazaj...</translation>
    </message>
    <message>
        <source>A modul ismét normál üzemmódban.</source>
        <translation>Modul je spet v običajnem načinu.</translation>
    </message>
    <message>
        <source>Vezérlő telefonszámok kiolvasása sikeres!</source>
        <translation>Krmilne telefonske številke uspešno prebrane!</translation>
    </message>
</context>
<context>
    <name>CommunicatorForm</name>
    <message>
        <source>1 bemenet riasztas</source>
        <translation>Alarm vhod 1</translation>
    </message>
    <message>
        <source>2 bemenet riasztas</source>
        <translation>Alarm vhod 2</translation>
    </message>
    <message>
        <source>3 bemenet riasztas</source>
        <translation>Alarm vhod 3</translation>
    </message>
    <message>
        <source>4 bemenet riasztas</source>
        <translation>Alarm vhod 4</translation>
    </message>
    <message>
        <source>Sebesseg tullepes</source>
        <translation>Prekoracitev hitrosti</translation>
    </message>
    <message>
        <source>Belső szabotázs riasztás</source>
        <translation>Alarm notranje sabotaze</translation>
    </message>
    <message>
        <source>Belso taphiba riasztas</source>
        <translation>Alarm izpad napajanja</translation>
    </message>
    <message>
        <source>Eletjel kuldes, minden rendben..</source>
        <translation>Signal delovanja, vse v redu..</translation>
    </message>
    <message>
        <source>nyitás</source>
        <translation>izklop</translation>
    </message>
    <message>
        <source>zárás</source>
        <translation>vklop</translation>
    </message>
    <message>
        <source>Riasztas, JAMMER detect</source>
        <translation>Alarm, zaznan JAMMER</translation>
    </message>
    <message>
        <source>Visszaallas:</source>
        <translation>Obnova:</translation>
    </message>
</context>
<context>
    <name>CommunicatorWindow</name>
    <message>
        <source>Alapadatok</source>
        <translation>Osnovni podatki</translation>
    </message>
    <message>
        <source>Telefonszámok</source>
        <translation>Telefonske številke</translation>
    </message>
    <message>
        <source>Vezérlő telefonszámok</source>
        <translation>Krmilne številke</translation>
    </message>
    <message>
        <source>Bemenetek</source>
        <translation>Vhodi</translation>
    </message>
    <message>
        <source>Bemenet 1.</source>
        <translation>Vhod 1</translation>
    </message>
    <message>
        <source>Bemenet 2.</source>
        <translation>Vhod 2</translation>
    </message>
    <message>
        <source>Bemenet 3.</source>
        <translation>Vhod 3</translation>
    </message>
    <message>
        <source>Bemenet 4.</source>
        <translation>Vhod 4</translation>
    </message>
    <message>
        <source>Be5</source>
        <translation>Vh5</translation>
    </message>
    <message>
        <source>Be6</source>
        <translation>Vh6</translation>
    </message>
    <message>
        <source>Be7</source>
        <translation>Vh7</translation>
    </message>
    <message>
        <source>Be8</source>
        <translation>Vh8</translation>
    </message>
    <message>
        <source>Kimenetek</source>
        <translation>Izhodi</translation>
    </message>
    <message>
        <source>Kimenet 1.</source>
        <translation>Izhod 1</translation>
    </message>
    <message>
        <source>Kimenet 2.</source>
        <translation>Izhod 2</translation>
    </message>
    <message>
        <source>Kimenet 3.</source>
        <translation>Izhod 3</translation>
    </message>
    <message>
        <source>Kimenet 4.</source>
        <translation>Izhod 4</translation>
    </message>
    <message>
        <source>Tamper</source>
        <translation>Tamper</translation>
    </message>
    <message>
        <source>Tápmonitor</source>
        <translation>Napajanje</translation>
    </message>
    <message>
        <source>Életjel küldése</source>
        <translation>Testno sporočilo</translation>
    </message>
    <message>
        <source>Hőmérséklet</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Sebesség</source>
        <translation>Hitrost</translation>
    </message>
    <message>
        <source>Emelés</source>
        <translation>Dvig</translation>
    </message>
    <message>
        <source>Anti-Jammer</source>
        <translation>Anti-Jammer</translation>
    </message>
    <message>
        <source>Nyitás/zárás</source>
        <translation>Odpiranje/zapiranje</translation>
    </message>
    <message>
        <source>Egyéb</source>
        <translation>Drugo</translation>
    </message>
    <message>
        <source>Távfelügyelet</source>
        <translation>Daljinski nadzor</translation>
    </message>
    <message>
        <source>Vonalszimulátor</source>
        <translation>Simulator linije</translation>
    </message>
    <message>
        <source>CID/SMS</source>
        <translation>CID/SMS</translation>
    </message>
    <message>
        <source>Hangok</source>
        <translation>Zvoki</translation>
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
        <translation>Preberi</translation>
    </message>
    <message>
        <source>Elküldés</source>
        <translation>Pošlji</translation>
    </message>
    <message>
        <source>GSM</source>
        <translation>GSM</translation>
    </message>
    <message>
        <source>Karbantartás</source>
        <translation>Vzdrževanje</translation>
    </message>
    <message>
        <source>Beállítások</source>
        <translation>Nastavitve</translation>
    </message>
    <message>
        <source>Fájlműveletek</source>
        <translation>Datoteka</translation>
    </message>
    <message>
        <source>Saját Profil</source>
        <translation>Lastni profil</translation>
    </message>
    <message>
        <source>Nyelv (Language)</source>
        <translation>Jezik (Language)</translation>
    </message>
    <message>
        <source>Fejlesztői parancsok</source>
        <translation>Razvojni ukazi</translation>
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
        <translation>Ponovni zagon</translation>
    </message>
    <message>
        <source>Óra szinkronizálása</source>
        <translation>Sinhronizacija ure</translation>
    </message>
    <message>
        <source>GSM információk</source>
        <translation>Informacije GSM</translation>
    </message>
    <message>
        <source>SMS szerviz szám beállítása</source>
        <translation>Nastavitev številke SMS centra</translation>
    </message>
    <message>
        <source>Reset GSM</source>
        <translation>Reset GSM</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Izhod</translation>
    </message>
    <message>
        <source>GSM szoftver verzió</source>
        <translation>Različica programa GSM</translation>
    </message>
    <message>
        <source>Modul állapot megjelenítése</source>
        <translation>Prikaz stanja modula</translation>
    </message>
    <message>
        <source>GSM óra szinkronozása</source>
        <translation>Sinhronizacija ure GSM</translation>
    </message>
    <message>
        <source>PC biztonsági kód</source>
        <translation>Varnostna koda PC</translation>
    </message>
    <message>
        <source>SIM PIN kód kikapcsolása</source>
        <translation>Izklop kode PIN kartice SIM</translation>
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
        <translation>Branje dnevnika dogodkov</translation>
    </message>
    <message>
        <source>Térerő</source>
        <translation>Moč signala</translation>
    </message>
    <message>
        <source>Kártya egyenleg lekérdezése</source>
        <translation>Poizvedba stanja kartice</translation>
    </message>
    <message>
        <source>IMEI number</source>
        <translation>IMEI number</translation>
    </message>
    <message>
        <source>Adathívás test</source>
        <translation>Test podatkovnega klica</translation>
    </message>
    <message>
        <source>Voice hívás test</source>
        <translation>Test glasovnega klica</translation>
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
        <translation>Nastavitev ločljivosti zaslona</translation>
    </message>
    <message>
        <source>Megerősítő kérdések tiltva!</source>
        <translation>Potrditvena vprašanja izklopljena!</translation>
    </message>
    <message>
        <source>Mentés külső fájlba</source>
        <translation>Shrani v zunanjo datoteko</translation>
    </message>
    <message>
        <source>Megnyitás külső fájlból</source>
        <translation>Odpri iz zunanje datoteke</translation>
    </message>
    <message>
        <source>Mentés</source>
        <translation>Shrani</translation>
    </message>
    <message>
        <source>Tiltás</source>
        <translation>Onemogoči</translation>
    </message>
    <message>
        <source>Külső RS232 hivas</source>
        <translation>Zunanji klic RS232</translation>
    </message>
    <message>
        <source>PC security code</source>
        <translation>PC security code</translation>
    </message>
    <message>
        <source>Gorog karakter</source>
        <translation>Grški znaki</translation>
    </message>
    <message>
        <source>Event DELETE</source>
        <translation>Event DELETE</translation>
    </message>
    <message>
        <source>Bekötési rajz</source>
        <translation>Shema vezave</translation>
    </message>
    <message>
        <source>Verzió</source>
        <translation>Različica</translation>
    </message>
    <message>
        <source>Kapcsolat</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>Kérem, ne használjon ékezetes karaktereket, mert rosszul jelenhetnek meg a telefonon!</source>
        <translation>Prosimo, ne uporabljajte šumnikov, ker se na telefonu lahko prikažejo napačno!</translation>
    </message>
    <message>
        <source>Biztonsági kód nem megfelelő</source>
        <translation>Napačna varnostna koda</translation>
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
        <translation>Ali res želite poslati podatke?</translation>
    </message>
    <message>
        <source>Biztosan újra akarja indítani a modult?</source>
        <translation>Ali res želite ponovno zagnati modul?</translation>
    </message>
    <message>
        <source>Kérem adja meg a biztonsági kódot</source>
        <translation>Vnesite varnostno kodo</translation>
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
        <translation>Shrani datoteko (*.dat)</translation>
    </message>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Művelet van folyamatban, biztosan ki akar lépni?!</source>
        <translation>Operacija poteka, ali res želite končati?!</translation>
    </message>
    <message>
        <source>Biztosan ki akar lépni?</source>
        <translation>Ali res želite končati?</translation>
    </message>
    <message>
        <source>Ablak méret beállítása</source>
        <translation>Velikost okna</translation>
    </message>
    <message>
        <source>.csv (Excel)</source>
        <translation>.csv (Excel)</translation>
    </message>
    <message>
        <source>SIM nevek</source>
        <translation>Imena SIM</translation>
    </message>
    <message>
        <source>Az összes eseményhez hozzárendeljük a fenti lista telefonszámait! Biztosan folytatja?</source>
        <translation>Telefonske številke zgornjega seznama bodo dodeljene vsem dogodkom! Ali res želite nadaljevati?</translation>
    </message>
    <message>
        <source>Sablon Betöltése</source>
        <translation>Naloži predlogo</translation>
    </message>
    <message>
        <source>Alap ContactID kódok betöltése</source>
        <translation>Naloži privzete kode ContactID</translation>
    </message>
    <message>
        <source>Szinkronizálás</source>
        <translation>Sinhroniziraj</translation>
    </message>
    <message>
        <source>A telefonszámban csak számjegy és az első helyen &quot;+&quot; állhat, legfeljebb 16 karakter; a többit kihagytuk.</source>
        <translation>Telefonska številka vsebuje le števke in na prvem mestu &quot;+&quot;, največ 16 znakov; ostalo je bilo izpuščeno.</translation>
    </message>
    <message>
        <source>DEMO mód, nincs eszköz</source>
        <translation>Način DEMO, brez naprave</translation>
    </message>
    <message>
        <source>Vezérlő telefonszámok feltöltése sikeres!</source>
        <translation>Nalaganje krmilnih telefonskih številk uspešno!</translation>
    </message>
    <message>
        <source>Ügyfél:</source>
        <translation>Stranka:</translation>
    </message>
    <message>
        <source>Nyelv kiválasztása</source>
        <translation>Izbira jezika</translation>
    </message>
    <message>
        <source>Fájl mentve: %1</source>
        <translation>Datoteka shranjena: %1</translation>
    </message>
    <message>
        <source>Fájl megnyitva: %1</source>
        <translation>Datoteka odprta: %1</translation>
    </message>
    <message>
        <source>A kódban csak számjegy, A-F, &quot;?&quot; és &quot;x&quot; állhat, legfeljebb %1 karakter; a többit kihagytuk.</source>
        <translation>Koda vsebuje le števke, A-F, &quot;?&quot; in &quot;x&quot;, največ %1 znakov; ostalo je bilo izpuščeno.</translation>
    </message>
    <message>
        <source>Megszakítás</source>
        <translation>Prekini</translation>
    </message>
    <message>
        <source>Leállítja a folyamatban lévő átvitelt; a félbemaradt átvitel sikertelennek számít.</source>
        <translation>Ustavi prenos v teku; na pol ustavljen prenos šteje kot neuspešen.</translation>
    </message>
    <message>
        <source>Előzmények...</source>
        <translation>Zgodovina...</translation>
    </message>
    <message>
        <source>Összehasonlítás...</source>
        <translation>Primerjaj...</translation>
    </message>
    <message>
        <source>Az ellenőrzés ezeket találta:</source>
        <translation>Preverjanje je našlo naslednje:</translation>
    </message>
    <message>
        <source>BUS panel</source>
        <translation>BUS plošča</translation>
    </message>
    <message>
        <source>Átadási jegyzőkönyv…</source>
        <translation>Primopredajni zapisnik…</translation>
    </message>
    <message>
        <source>VOICE fejlcéc szerkesztő</source>
        <translation>Urejevalnik glave VOICE</translation>
    </message>
    <message>
        <source>Ezeknél a listáknál az eszköz értéke nincs a választható elemek között:</source>
        <translation>Na teh seznamih vrednost naprave ni med izbirami:</translation>
    </message>
    <message>
        <source>Az olvasás felülírja őket az eszközben tárolt értékekkel.</source>
        <translation>Branje jih nadomesti z vrednostmi iz naprave.</translation>
    </message>
    <message>
        <source>%1 beállítás módosítása még nincs elküldve az eszközbe.</source>
        <translation>Spremembe %1 nastavitev še niso poslane v napravo.</translation>
    </message>
    <message>
        <source>Folytatja?</source>
        <translation>Nadaljujem?</translation>
    </message>
    <message>
        <source>A fájl megnyitása felülírja őket.</source>
        <translation>Odpiranje datoteke jih nadomesti.</translation>
    </message>
    <message>
        <source>Kilépéskor elvesznek.</source>
        <translation>Ob izhodu se izgubijo.</translation>
    </message>
</context>
<context>
    <name>CompactMenus</name>
    <message>
        <source>Telepítői leírás</source>
        <translation>Navodila za monterja</translation>
    </message>
    <message>
        <source>Funciók</source>
        <translation>Funkcije</translation>
    </message>
    <message>
        <source>Leírások</source>
        <translation>Opisi</translation>
    </message>
    <message>
        <source>Szoftver frissítés</source>
        <translation>Posodobitev programske opreme</translation>
    </message>
    <message>
        <source>SMS központ telefonszám</source>
        <translation>Številka SMS centra</translation>
    </message>
    <message>
        <source>Egyenleg lekérdezés (T-Mobile)</source>
        <translation>Poizvedba o stanju (T-Mobile)</translation>
    </message>
    <message>
        <source>Voice hívás test (Nincs HANG!)</source>
        <translation>Preizkus glasovnega klica (brez zvoka!)</translation>
    </message>
</context>
<context>
    <name>CompareWindow</name>
    <message>
        <source>Az ablak tartalma</source>
        <translation>Vsebina okna</translation>
    </message>
    <message>
        <source>Az eszköz utolsó kiolvasása</source>
        <translation>Zadnje branje naprave</translation>
    </message>
    <message>
        <source>Fájl</source>
        <translation>Datoteka</translation>
    </message>
    <message>
        <source>Előzmény bejegyzés</source>
        <translation>Vnos zgodovine</translation>
    </message>
    <message>
        <source>Üres eszköz alapértékei</source>
        <translation>Privzete vrednosti prazne naprave</translation>
    </message>
    <message>
        <source>olvasás</source>
        <translation>branje</translation>
    </message>
    <message>
        <source>küldés</source>
        <translation>pošiljanje</translation>
    </message>
    <message>
        <source>sikertelen küldés</source>
        <translation>neuspešno pošiljanje</translation>
    </message>
    <message>
        <source>Konfigurációs fájl (*.dat)</source>
        <translation>Konfiguracijska datoteka (*.dat)</translation>
    </message>
    <message>
        <source>Minden fájl</source>
        <translation>Vse datoteke</translation>
    </message>
    <message>
        <source>Az eszközt ebben a futásban még nem olvasta ki.</source>
        <translation>Naprava v tem zagonu še ni bila prebrana.</translation>
    </message>
    <message>
        <source>Válasszon fájlt.</source>
        <translation>Izberite datoteko.</translation>
    </message>
    <message>
        <source>Még nincs előzmény.</source>
        <translation>Zgodovine še ni.</translation>
    </message>
    <message>
        <source>Beállítás</source>
        <translation>Nastavitev</translation>
    </message>
    <message>
        <source>A két beállítás megegyezik.</source>
        <translation>Obe konfiguraciji sta enaki.</translation>
    </message>
    <message>
        <source>Eltérő beállítások: %1</source>
        <translation>Različne nastavitve: %1</translation>
    </message>
    <message>
        <source>Összehasonlítás</source>
        <translation>Primerjava</translation>
    </message>
    <message>
        <source>Tallózás...</source>
        <translation>Prebrskaj...</translation>
    </message>
    <message>
        <source>Csak az eltérések</source>
        <translation>Samo razlike</translation>
    </message>
    <message>
        <source>Kódok és jelszavak megjelenítése</source>
        <translation>Pokaži kode in gesla</translation>
    </message>
    <message>
        <source>Bezárás</source>
        <translation>Zapri</translation>
    </message>
</context>
<context>
    <name>ConfigurationKeeper</name>
    <message>
        <source>A frissítés előtti beállítások nem olvashatók ki (%1); a firmware nem változott.</source>
        <translation>Nastavitev pred posodobitvijo ni bilo mogoče prebrati (%1); vdelana programska oprema ni bila spremenjena.</translation>
    </message>
    <message>
        <source>A beállítások nem olvashatók ki (%1).</source>
        <translation>Nastavitev ni bilo mogoče prebrati (%1).</translation>
    </message>
    <message>
        <source>A beállítások visszaírása nem sikerült (%1).</source>
        <translation>Povratni zapis nastavitev ni uspel (%1).</translation>
    </message>
    <message>
        <source>A frissítés előtti beállítások ebben a fájlban vannak: %1</source>
        <translation>Nastavitve pred posodobitvijo so v tej datoteki: %1</translation>
    </message>
    <message>
        <source>A frissítés előtti beállítások az előzmények %1. bejegyzésében vannak.</source>
        <translation>Nastavitve pred posodobitvijo so v zgodovini kot vnos %1.</translation>
    </message>
    <message>
        <source>A frissítés előtti beállítások nem őrizhetők meg (%1); a firmware nem változott.</source>
        <translation>Nastavitev pred posodobitvijo ni mogoče shraniti (%1); vdelana programska oprema ni bila spremenjena.</translation>
    </message>
</context>
<context>
    <name>ContactIdSmsPage</name>
    <message>
        <source>Contact ID fordítása SMS-re</source>
        <translation>Pretvorba Contact ID v SMS</translation>
    </message>
    <message>
        <source>Contact ID tábla küldése/olvasása</source>
        <translation>Pošiljanje/branje tabele Contact ID</translation>
    </message>
    <message>
        <source>SMS után hanghívást is kezdeményez</source>
        <translation>Po SMS tudi glasovni klic</translation>
    </message>
    <message>
        <source>Partició elnevezések</source>
        <translation>Imena particij</translation>
    </message>
    <message>
        <source>Alap zónák betöltése</source>
        <translation>Naloži privzete cone</translation>
    </message>
    <message>
        <source>ContactID kódok elnevezései</source>
        <translation>Imena kod ContactID</translation>
    </message>
    <message>
        <source>Alap kódtábla betöltése</source>
        <translation>Naloži privzeto tabelo kod</translation>
    </message>
    <message>
        <source>Jelölje ki mely számokra kíván SMS-t küldeni</source>
        <translation>Označite številke, na katere želite pošiljati SMS</translation>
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
        <translation>Dodeli vsem dogodkom</translation>
    </message>
    <message>
        <source>Partíció/zóna</source>
        <translation>Particija/cona</translation>
    </message>
    <message>
        <source>Elnevezés</source>
        <translation>Ime</translation>
    </message>
    <message>
        <source>Kód</source>
        <translation>Koda</translation>
    </message>
    <message>
        <source>A riasztóközpont Contact ID jelzéseiből SMS lesz: az üzenet a két táblázat jobb oldali oszlopának szövegeit viszi. Mindkét táblázatot ki kell tölteni (vagy az alap kódokat betölteni), üres táblázattal a funkció nem működik. A címzetteket eseményenként, a sor kijelölése után lehet megadni. A központnak az &quot;5555&quot; számot, vagy az &quot;5555&quot;-öt és utána egy telefonszámot kell hívnia. A zónakódban a &quot;?&quot; bármely számjegyet jelent.</source>
        <translation>Iz sporočil Contact ID centrale nastane SMS: sporočilo vsebuje besedila desnih stolpcev obeh tabel. Obe tabeli morata biti izpolnjeni (ali naložene privzete kode); s praznima tabelama funkcija ne deluje. Prejemnike izberete za vsak dogodek, ko označite njegovo vrstico. Centrala mora klicati &quot;5555&quot; ali &quot;5555&quot; in za tem telefonsko številko. &quot;?&quot; v kodi cone pomeni katero koli števko.</translation>
    </message>
</context>
<context>
    <name>ContactIdText</name>
    <message>
        <source>%1 %2 — partíció %3, zóna %4</source>
        <translation>%1 %2 — particija %3, cona %4</translation>
    </message>
</context>
<context>
    <name>ContactWindow</name>
    <message>
        <source>Kapcsolat</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Izhod</translation>
    </message>
</context>
<context>
    <name>ConverterExchange</name>
    <message>
        <source>Rendszerüzenetek ügyfélazonositó kitoltése kötelező</source>
        <translation>Koda stranke sistemskih sporočil je obvezna</translation>
    </message>
    <message>
        <source>Előbb olvassa ki a készüléket!</source>
        <translation>Najprej preberite napravo!</translation>
    </message>
    <message>
        <source>Egy művelet még folyamatban van.</source>
        <translation>Postopek še poteka.</translation>
    </message>
</context>
<context>
    <name>ConverterWindow</name>
    <message>
        <source>Biztosan leállitja az átalakitót és belép TELNET módba?</source>
        <translation>Res ustavim pretvornik in preklopim v način TELNET?</translation>
    </message>
    <message>
        <source>Biztosan leállitja az átalakitót és belép GSM ROUTE módba?</source>
        <translation>Res ustavim pretvornik in preklopim v način GSM ROUTE?</translation>
    </message>
    <message>
        <source>Verzió: 1.0</source>
        <translation>Različica: 1.0</translation>
    </message>
    <message>
        <source>Biztosan újra akarja inditani az átalakitót?</source>
        <translation>Res želite znova zagnati pretvornik?</translation>
    </message>
    <message>
        <source>szoftver verzio&gt; 1.</source>
        <translation>različica programa&gt; 1.</translation>
    </message>
    <message>
        <source>Egy művelet még folyamatban van.</source>
        <translation>Postopek še poteka.</translation>
    </message>
    <message>
        <source>Leirás</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Az átalakitó beállitásai: a három rendszerüzenet Contact ID kódja és kapcsolója, a rendszerüzenetek ügyfélazonositója, a külső kommunikáció, a tartalék ág, a vonalszimulátor, a handshake jelérzékenység és a GPRS APN. Az &quot;Olvasás&quot; kiolvassa, az &quot;Elküldés&quot; beirja őket.</source>
        <translation>Nastavitve pretvornika: koda Contact ID in stikalo treh sistemskih sporočil, koda stranke sistemskih sporočil, zunanja komunikacija, rezervna pot, simulator linije, občutljivost handshake in GPRS APN. &quot;Branje&quot; jih prebere, &quot;Pošlji&quot; jih zapiše.</translation>
    </message>
    <message>
        <source>TELNET mód: válassza az Extra menü &quot;Telnet mode&quot; pontját, majd zárja be a programot. Inditson egy terminál programot a soros porton 9600 baud, paritás nélkül, 1 stop bit beállitással.</source>
        <translation>Način TELNET: v meniju Extra izberite &quot;Telnet mode&quot;, nato zaprite program. Zaženite terminalski program na serijskih vratih s 9600 baud, brez paritete, 1 stop bit.</translation>
    </message>
    <message>
        <source>Rendben</source>
        <translation>V redu</translation>
    </message>
    <message>
        <source>Konverter</source>
        <translation>Pretvornik</translation>
    </message>
    <message>
        <source>Modul leszakadás</source>
        <translation>Izguba modula</translation>
    </message>
    <message>
        <source>szerver leszakadás</source>
        <translation>izguba strežnika</translation>
    </message>
    <message>
        <source>szerver visszaállás</source>
        <translation>obnovitev strežnika</translation>
    </message>
    <message>
        <source>Renszerüzenetek ügyfélazonositó kód:</source>
        <translation>Koda stranke sistemskih sporočil:</translation>
    </message>
    <message>
        <source>Külső kommunikáció</source>
        <translation>Zunanja komunikacija</translation>
    </message>
    <message>
        <source>Nincs használva</source>
        <translation>Ni uporabljeno</translation>
    </message>
    <message>
        <source>ContactID konvertálatlan</source>
        <translation>ContactID nepretvorjen</translation>
    </message>
    <message>
        <source>Tartalék ág</source>
        <translation>Rezervna pot</translation>
    </message>
    <message>
        <source>Nem használt</source>
        <translation>Ni v uporabi</translation>
    </message>
    <message>
        <source>GPRS külső porton</source>
        <translation>GPRS na zunanjih vratih</translation>
    </message>
    <message>
        <source>GPRS külső porton, LAN tiltva</source>
        <translation>GPRS na zunanjih vratih, LAN onemogočen</translation>
    </message>
    <message>
        <source>Vonalszimulátor</source>
        <translation>Simulator linije</translation>
    </message>
    <message>
        <source>Nem használva</source>
        <translation>Ne uporablja se</translation>
    </message>
    <message>
        <source>Bekapcsolva</source>
        <translation>Vklopljeno</translation>
    </message>
    <message>
        <source>Handshake jelérzékenység</source>
        <translation>Občutljivost handshake</translation>
    </message>
    <message>
        <source>GPRS APN kapcsolodási név</source>
        <translation>Ime povezave GPRS APN</translation>
    </message>
    <message>
        <source>Olvasás</source>
        <translation>Preberi</translation>
    </message>
    <message>
        <source>Elküldés</source>
        <translation>Pošlji</translation>
    </message>
    <message>
        <source>újrainditás</source>
        <translation>ponovni zagon</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Izhod</translation>
    </message>
    <message>
        <source>Verzió</source>
        <translation>Različica</translation>
    </message>
    <message>
        <source>Olvasás folyamatban…</source>
        <translation>Branje poteka…</translation>
    </message>
    <message>
        <source>Olvasás sikeres.</source>
        <translation>Branje uspešno.</translation>
    </message>
    <message>
        <source>Olvasás sikertelen: a konverter nem válaszolt (%1 / %2 bájt kiolvasva).</source>
        <translation>Branje ni uspelo: pretvornik ni odgovoril (prebranih %1 / %2 bajtov).</translation>
    </message>
    <message>
        <source>Elküldés sikeres: a konverter minden bájtot nyugtázott.</source>
        <translation>Poslano: pretvornik je potrdil vsak bajt.</translation>
    </message>
    <message>
        <source>Elküldés sikertelen: a konverter nem nyugtázta a(z) %1. címet (%2 / %3 bájt elküldve).</source>
        <translation>Pošiljanje ni uspelo: pretvornik ni potrdil naslova %1 (poslanih %2 / %3 bajtov).</translation>
    </message>
    <message>
        <source>Várakozás a konverter válaszára…</source>
        <translation>Čakanje na odgovor pretvornika…</translation>
    </message>
    <message>
        <source>Elküldés folyamatban…</source>
        <translation>Pošiljanje poteka…</translation>
    </message>
</context>
<context>
    <name>DeviceSearch</name>
    <message>
        <source>A port neve vezérlőkaraktert tartalmaz, ilyen nevű port nem nyitható meg. Válasszon portot a listából, vagy írja be az eszköz elérési útját.</source>
        <translation>Ime vrat vsebuje krmilni znak; vrat s tem imenom ni mogoče odpreti. Izberite vrata s seznama ali vnesite pot do naprave.</translation>
    </message>
</context>
<context>
    <name>DoorPhoneWindow</name>
    <message>
        <source>Lakás1:</source>
        <translation>Stanovanje 1:</translation>
    </message>
    <message>
        <source>Lakás 1 tartalék:</source>
        <translation>Stanovanje 1 rezerva:</translation>
    </message>
    <message>
        <source>Lakás 2:</source>
        <translation>Stanovanje 2:</translation>
    </message>
    <message>
        <source>Lakás 2 tartalék:</source>
        <translation>Stanovanje 2 rezerva:</translation>
    </message>
    <message>
        <source>Lakás 3:</source>
        <translation>Stanovanje 3:</translation>
    </message>
    <message>
        <source>Lakás 3 tartalék:</source>
        <translation>Stanovanje 3 rezerva:</translation>
    </message>
    <message>
        <source>Lakás 4: </source>
        <translation>Stanovanje 4: </translation>
    </message>
    <message>
        <source>Lakás 4 tartalék:</source>
        <translation>Stanovanje 4 rezerva:</translation>
    </message>
    <message>
        <source>Eszköz Programfrissítése</source>
        <translation>Posodobitev programske opreme naprave</translation>
    </message>
    <message>
        <source>Olvasás</source>
        <translation>Preberi</translation>
    </message>
    <message>
        <source>Elküldés</source>
        <translation>Pošlji</translation>
    </message>
    <message>
        <source>Újrainditás</source>
        <translation>Ponovni zagon</translation>
    </message>
    <message>
        <source>Biztosan újra akarja indítani a modult?</source>
        <translation>Ali res želite ponovno zagnati modul?</translation>
    </message>
    <message>
        <source>Modul állapotok megjelenítése</source>
        <translation>Prikaži stanje modula</translation>
    </message>
    <message>
        <source>Napló kiolvasása</source>
        <translation>Branje dnevnika dogodkov</translation>
    </message>
    <message>
        <source>Térerő</source>
        <translation>Moč signala</translation>
    </message>
    <message>
        <source>Normál nézetre vált</source>
        <translation>Preklopi na običajni pogled</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Izhod</translation>
    </message>
    <message>
        <source>Biztonsági kód nem megfelelő</source>
        <translation>Napačna varnostna koda</translation>
    </message>
    <message>
        <source>Kompakt nézet</source>
        <translation>Kompaktni pogled</translation>
    </message>
    <message>
        <source>Csöngetési idő [mp.]:</source>
        <translation>Čas zvonjenja [s]:</translation>
    </message>
    <message>
        <source>Beszélgetési idő:</source>
        <translation>Čas pogovora:</translation>
    </message>
    <message>
        <source>SMS biztonsági kód:</source>
        <translation>Varnostna koda SMS:</translation>
    </message>
    <message>
        <source>SMS átírányítás</source>
        <translation>Preusmeritev SMS</translation>
    </message>
    <message>
        <source>Kimenet %1.</source>
        <translation>Izhod %1</translation>
    </message>
    <message>
        <source>mp.</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Bejövő híváskor vezérlés</source>
        <translation>Krmiljenje z dohodnim klicem</translation>
    </message>
    <message>
        <source>Hivószámazonosítással vezérlés</source>
        <translation>Krmiljenje z ident. klicatelja</translation>
    </message>
    <message>
        <source>Mikrofon </source>
        <translation>Mikrofon </translation>
    </message>
    <message>
        <source>Hangszoró</source>
        <translation>Zvočnik</translation>
    </message>
    <message>
        <source>Éjszakai tiltás</source>
        <translation>Nočna zapora</translation>
    </message>
    <message>
        <source>órától</source>
        <translation>od (ure)</translation>
    </message>
    <message>
        <source>óráig</source>
        <translation>do (ure)</translation>
    </message>
</context>
<context>
    <name>EventLogCsv</name>
    <message>
        <source>Jelzés;Dátum;GSM térerő (0-31);Hálózat státusza;Megjegyzés/Paraméter;</source>
        <translation>Alarm;Datum;Moč GSM (0-31);Stanje omrežja;Opomba/Parametri;</translation>
    </message>
</context>
<context>
    <name>EventLogRead</name>
    <message>
        <source>Eseménynapló olvasása</source>
        <translation>Branje dnevnika dogodkov</translation>
    </message>
    <message>
        <source>A(z) %1. bejegyzéstől kezdődő blokk %2 olvasás után sem megbízható (sérült vagy eltérő válaszok); az olvasás sikertelen.</source>
        <translation>Blok od zapisa %1 ni zanesljiv niti po %2 branjih (poškodovani ali različni odgovori); branje ni uspelo.</translation>
    </message>
</context>
<context>
    <name>EventLogWindow</name>
    <message>
        <source>Eseménynapló</source>
        <translation>Dnevnik dogodkov</translation>
    </message>
    <message>
        <source>Esemény</source>
        <translation>Dogodek</translation>
    </message>
    <message>
        <source>Dátum</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>GSM 0-31</source>
        <translation>GSM 0-31</translation>
    </message>
    <message>
        <source>Hálózat</source>
        <translation>Omrežje GSM</translation>
    </message>
    <message>
        <source>Megjegyzés / paraméter</source>
        <translation>Opomba / parametri</translation>
    </message>
    <message>
        <source>Olvasás</source>
        <translation>Beri</translation>
    </message>
    <message>
        <source>Olvasás megállítása</source>
        <translation>Ustavi branje</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Izvozi CSV</translation>
    </message>
    <message>
        <source>Open CSV</source>
        <translation>Odpri CSV</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Izhod</translation>
    </message>
    <message>
        <source>Térkép megnyitása</source>
        <translation>Odpri zemljevid</translation>
    </message>
</context>
<context>
    <name>EventRecord</name>
    <message>
        <source>Zárás</source>
        <translation>Vklop</translation>
    </message>
    <message>
        <source>Nyitás</source>
        <translation>Izklop</translation>
    </message>
    <message>
        <source>Bejövő hívás azonosítva</source>
        <translation>Dohodni klic prepoznan</translation>
    </message>
    <message>
        <source>Bejövő hívás elutasítva</source>
        <translation>Dohodni klic zavrnjen</translation>
    </message>
    <message>
        <source>GSM leszakadt</source>
        <translation>GSM povezava izgubljena</translation>
    </message>
    <message>
        <source>GSM feljelentkezve</source>
        <translation>GSM prijavljen</translation>
    </message>
</context>
<context>
    <name>EventSourcePage</name>
    <message>
        <source>Típus:</source>
        <translation>Tip:</translation>
    </message>
    <message>
        <source>00/ Nem használt</source>
        <translation>00/ Ni v uporabi</translation>
    </message>
    <message>
        <source>01/ 24h normál bemenet</source>
        <translation>01/ 24h normalni vhod</translation>
    </message>
    <message>
        <source>02/ Központi bemenet</source>
        <translation>02/ Vhod centrale</translation>
    </message>
    <message>
        <source>03/ Központi késl. bemenet</source>
        <translation>03/ Zakasn. vhod centrale</translation>
    </message>
    <message>
        <source>04/ Késletetet bemenet</source>
        <translation>04/ Zakasnjen vhod</translation>
    </message>
    <message>
        <source>05/ Ki/be kapcsolás</source>
        <translation>05/ Vklop / izklop</translation>
    </message>
    <message>
        <source>Alaphelyzetben nyitott (NO)</source>
        <translation>Normalno odprt (NO)</translation>
    </message>
    <message>
        <source>Alaphelyzetben zárt (NC)</source>
        <translation>Normalno zaprt (NC)</translation>
    </message>
    <message>
        <source>Invertált működés</source>
        <translation>Invertirano delovanje</translation>
    </message>
    <message>
        <source>Automatikus riasztás bekapcsoláskor</source>
        <translation>Samodejni alarm ob vklopu</translation>
    </message>
    <message>
        <source>Visszaállásról is SMS/hívás</source>
        <translation>SMS/klic tudi ob povrnitvi</translation>
    </message>
    <message>
        <source>Szirénahang</source>
        <translation>Sirena</translation>
    </message>
    <message>
        <source>Hangüzenet küldése</source>
        <translation>Pošlji glasovno sporočilo</translation>
    </message>
    <message>
        <source>Távfelügyelet értesítés</source>
        <translation>Obvestilo na VNC</translation>
    </message>
    <message>
        <source>Híváskor nem kell felvenni!</source>
        <translation>Klica ni treba sprejeti!</translation>
    </message>
    <message>
        <source>DTMF nyugtázás híváskor</source>
        <translation>Potrditev DTMF ob klicu</translation>
    </message>
    <message>
        <source>Riasztási feszültség érték</source>
        <translation>Alarmna vrednost napetosti</translation>
    </message>
    <message>
        <source>SMS szöveg:</source>
        <translation>Besedilo SMS:</translation>
    </message>
    <message>
        <source>Értesítendő telefonszámok beállítása:</source>
        <translation>Telefonske številke za obveščanje:</translation>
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
        <translation>Glasovni klic</translation>
    </message>
</context>
<context>
    <name>FirmwareDownloadWindow</name>
    <message>
        <source>Nincs elérhető új Firmware!</source>
        <translation>Nova vdelana programska oprema ni na voljo!</translation>
    </message>
    <message>
        <source>Hangmenü feltöltés tiltása</source>
        <translation>Nalaganje glasovnega menija onemogočeno</translation>
    </message>
    <message>
        <source>Firmware frissítés indítása</source>
        <translation>Začni posodobitev programa</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Izhod</translation>
    </message>
    <message>
        <source>Download OLD firmware!</source>
        <translation>Naloži STARO vdelano programsko opremo!</translation>
    </message>
    <message>
        <source>A modulban levő firmware (%1) újabb, mint a betöltendő %2: a betöltés régebbi változatra cseréli. Biztosan betölti?</source>
        <translation>Vdelana programska oprema v modulu (%1) je novejša od %2, ki bi jo naložili: nalaganje jo zamenja s starejšo različico. Jo res naložim?</translation>
    </message>
    <message>
        <source>Hardver: </source>
        <translation>Strojna oprema: </translation>
    </message>
    <message>
        <source>Sikertelen firmware frissítés</source>
        <translation>Posodobitev vdelane programske opreme ni uspela</translation>
    </message>
    <message>
        <source>Sikertelen firmware frissítés: %1</source>
        <translation>Posodobitev vdelane programske opreme ni uspela: %1</translation>
    </message>
    <message>
        <source>Beállítás</source>
        <translation>Nastavitev</translation>
    </message>
    <message>
        <source>Előtte</source>
        <translation>Prej</translation>
    </message>
    <message>
        <source>Most</source>
        <translation>Zdaj</translation>
    </message>
    <message>
        <source>Beállítások visszaírása</source>
        <translation>Zapiši nastavitve nazaj</translation>
    </message>
    <message>
        <source>Beállítások kiolvasása a frissítés előtt...</source>
        <translation>Branje nastavitev pred posodobitvijo...</translation>
    </message>
    <message>
        <source>Beállítások kiolvasása a frissítés után...</source>
        <translation>Branje nastavitev po posodobitvi...</translation>
    </message>
    <message>
        <source>A beállítások megmaradtak: %1 beállítás, mind változatlan.</source>
        <translation>Nastavitve so ohranjene: %1 nastavitev, vse nespremenjene.</translation>
    </message>
    <message>
        <source>Beállítások visszaírása...</source>
        <translation>Povratni zapis nastavitev...</translation>
    </message>
    <message>
        <source>A megőrzött beállítások nem felelnek meg az írás előtti ellenőrzésnek; semmi nem lett elküldve.</source>
        <translation>Shranjene nastavitve ne prestanejo preverjanj pred zapisom; nič ni bilo poslano.</translation>
    </message>
    <message>
        <source>Beállítások visszaírva, visszaolvasva és összevetve: %1 beállítás a frissítés előtti szerint.</source>
        <translation>Nastavitve zapisane nazaj, prebrane nazaj in primerjane: %1 nastavitev kot pred posodobitvijo.</translation>
    </message>
    <message>
        <source>%1 beállítás másként olvasható vissza, mint ahogy visszaírtuk.</source>
        <translation>%1 nastavitev se prebere drugače, kot je bilo zapisano.</translation>
    </message>
    <message>
        <source>Az új firmware %1 beállítást megváltoztatott; a lista a frissítés előtti és a mostani értéket mutatja.</source>
        <translation>Nova vdelana programska oprema je spremenila %1 nastavitev; seznam kaže vrednost pred posodobitvijo in zdaj.</translation>
    </message>
</context>
<context>
    <name>FirmwareHex</name>
    <message>
        <source>Nem hexadecimális karakter a firmware fájlban (%1. sor, %2. oszlop)</source>
        <translation>Nešestnajstiški znak v datoteki vdelane programske opreme (vrstica %1, stolpec %2)</translation>
    </message>
    <message>
        <source>A firmware fájlban páratlan számú hexadecimális számjegy van</source>
        <translation>Datoteka vdelane programske opreme vsebuje liho število šestnajstiških števk</translation>
    </message>
</context>
<context>
    <name>FirmwareImageStore</name>
    <message>
        <source>Nincs firmware fájl: %1</source>
        <translation>Ni datoteke vdelane programske opreme: %1</translation>
    </message>
    <message>
        <source>A firmware fájl nem olvasható: %1</source>
        <translation>Datoteke vdelane programske opreme ni mogoče prebrati: %1</translation>
    </message>
    <message>
        <source>A firmware kép %1 bájt, nem 65536</source>
        <translation>Slika vdelane programske opreme ima %1 bajtov, ne 65536</translation>
    </message>
</context>
<context>
    <name>FirmwareUpdate</name>
    <message>
        <source>A firmware frissítés nem fejeződött be: a modult újra frissíteni kell, mielőtt használatba kerül!</source>
        <translation>Posodobitev vdelane programske opreme ni bila dokončana: modul je treba pred uporabo znova posodobiti!</translation>
    </message>
    <message>
        <source>Ehhez a processzorhoz nincs firmware kép.</source>
        <translation>Za ta procesor ni slike vdelane programske opreme.</translation>
    </message>
    <message>
        <source>A programozás csak egy teljes firmware letöltés után indítható.</source>
        <translation>Programiranje se lahko začne šele po celotnem prenosu vdelane programske opreme.</translation>
    </message>
    <message>
        <source>Firmware frissítés sikeres! Új firmware verzió: %1.%2</source>
        <translation>Posodobitev vdelane programske opreme je uspela! Nova različica: %1.%2</translation>
    </message>
    <message>
        <source>A modul a frissítés után a(z) %1 firmware számot jelenti, nem a várt %2-t.</source>
        <translation>Modul po posodobitvi sporoča številko vdelane programske opreme %1, ne pričakovane %2.</translation>
    </message>
    <message>
        <source>Firmware frissítés</source>
        <translation>Posodobitev vdelane programske opreme</translation>
    </message>
</context>
<context>
    <name>FormBinder</name>
    <message>
        <source>00/ Nem használt</source>
        <translation>00/ Ni v uporabi</translation>
    </message>
    <message>
        <source>01/ 24h normál bemenet</source>
        <translation>01/ 24h normalni vhod</translation>
    </message>
    <message>
        <source>02/ Tartalék</source>
        <translation>02/ Rezerva</translation>
    </message>
    <message>
        <source>03/ Riasztó normál</source>
        <translation>03/ Alarmni normalni</translation>
    </message>
    <message>
        <source>04/ Riasztó késleltetett</source>
        <translation>04/ Alarmni zakasnjeni</translation>
    </message>
    <message>
        <source>05/ Élesít/hatástalanít</source>
        <translation>05/ Vklop / izklop</translation>
    </message>
    <message>
        <source>Élesítés a kimeneten</source>
        <translation>Vklop na izhodu</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>Phone%1</source>
        <translation>Telefon%1</translation>
    </message>
</context>
<context>
    <name>GateControlWindow</name>
    <message>
        <source>Nem történt küldés vagy mentés; javítsa az értéket.</source>
        <translation>Nič ni bilo poslano ali shranjeno; popravite vrednost.</translation>
    </message>
    <message>
        <source>Biztosan el akarja küldeni az adatokat?</source>
        <translation>Ali res želite poslati podatke?</translation>
    </message>
    <message>
        <source>Művelet van folyamatban, biztosan ki akar lépni?!</source>
        <translation>Operacija poteka, ali res želite končati?!</translation>
    </message>
    <message>
        <source>Biztosan ki akar lépni?</source>
        <translation>Ali res želite končati?</translation>
    </message>
    <message>
        <source>Keresés</source>
        <translation>Iskanje</translation>
    </message>
    <message>
        <source>Read numbers from memory</source>
        <translation>Preberi številke iz pomnilnika</translation>
    </message>
    <message>
        <source>Feltöltés</source>
        <translation>Naloži</translation>
    </message>
    <message>
        <source>Fájlból betöltés</source>
        <translation>Naloži iz datoteke</translation>
    </message>
    <message>
        <source>Fájlba mentés</source>
        <translation>Shrani v datoteko</translation>
    </message>
    <message>
        <source>Olvasás</source>
        <translation>Preberi</translation>
    </message>
    <message>
        <source>Elküldés</source>
        <translation>Pošlji</translation>
    </message>
    <message>
        <source>Újrainditás</source>
        <translation>Ponovni zagon</translation>
    </message>
    <message>
        <source>Biztosan újra akarja indítani a modult?</source>
        <translation>Ali res želite ponovno zagnati modul?</translation>
    </message>
    <message>
        <source>Egyéb beállítások</source>
        <translation>Druge nastavitve</translation>
    </message>
    <message>
        <source>Fájlból olvasás</source>
        <translation>Preberi iz datoteke</translation>
    </message>
    <message>
        <source>Modul állapotok megjelenítése</source>
        <translation>Prikaži stanje modula</translation>
    </message>
    <message>
        <source>Eseménynapló lekérdezése</source>
        <translation>Preberi dnevnik dogodkov</translation>
    </message>
    <message>
        <source>Térerő napló lekérdezése</source>
        <translation>Preberi dnevnik moči signala</translation>
    </message>
    <message>
        <source>Firmware frissítése</source>
        <translation>Posodobi vdelano programsko opremo</translation>
    </message>
    <message>
        <source>SIM PIN kód kikapcsolása</source>
        <translation>Izklop kode PIN kartice SIM</translation>
    </message>
    <message>
        <source>Kártyaegyenleg lekérdezése</source>
        <translation>Preveri stanje na kartici</translation>
    </message>
    <message>
        <source>Bekötési rajz</source>
        <translation>Shema vezave</translation>
    </message>
    <message>
        <source>Normál nézetre vált</source>
        <translation>Preklopi na običajni pogled</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Izhod</translation>
    </message>
    <message>
        <source>Biztonsági kód nem megfelelő</source>
        <translation>Napačna varnostna koda</translation>
    </message>
    <message>
        <source>Konfiguráció (*.dat)</source>
        <translation>Konfiguracija (*.dat)</translation>
    </message>
    <message>
        <source>.csv (Excel)</source>
        <translation>.csv (Excel)</translation>
    </message>
    <message>
        <source>KOMPAKT NÉZET</source>
        <translation>KOMPAKTNI POGLED</translation>
    </message>
    <message>
        <source>%1. kapu</source>
        <translation>Vrata %1</translation>
    </message>
    <message>
        <source>Kimenet üzemmód:</source>
        <translation>Način izhoda:</translation>
    </message>
    <message>
        <source>Idő:</source>
        <translation>Čas:</translation>
    </message>
    <message>
        <source>Sec</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Bejövő híváskor vezérlés</source>
        <translation>Krmiljenje z dohodnim klicem</translation>
    </message>
    <message>
        <source>Hivószámazonosítással vezérlés</source>
        <translation>Krmiljenje z ident. klicatelja</translation>
    </message>
    <message>
        <source>SMS sending, output change</source>
        <translation>Pošiljanje SMS ob spremembi izhoda</translation>
    </message>
    <message>
        <source>Bővítőmodullal használható!</source>
        <translation>Uporabno z razširitvenim modulom!</translation>
    </message>
    <message>
        <source>Teszt</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>SMS biztonsági kód</source>
        <translation>Varnostna koda SMS</translation>
    </message>
    <message>
        <source>PC-s biztonsági kód</source>
        <translation>Varnostna koda PC</translation>
    </message>
    <message>
        <source>Vezérlő telefonszámok</source>
        <translation>Krmilne številke</translation>
    </message>
    <message>
        <source>Telefonszám</source>
        <translation>Telefonska št.</translation>
    </message>
    <message>
        <source>%1. kapu vezérlése</source>
        <translation>Krmiljenje vrat %1</translation>
    </message>
    <message>
        <source>DTMF vezérlés</source>
        <translation>Krmiljenje DTMF</translation>
    </message>
    <message>
        <source>Egyállapotú időzített (MONO)</source>
        <translation>Monostabilno časovno (MONO)</translation>
    </message>
    <message>
        <source>Kétállapotú (BI)</source>
        <translation>Bistabilno (BI)</translation>
    </message>
    <message>
        <source>Élesítés a kimeneten</source>
        <translation>Stanje vklopa na izhodu</translation>
    </message>
</context>
<context>
    <name>GateOptionsWindow</name>
    <message>
        <source>Egyéb beállítások</source>
        <translation>Druge nastavitve</translation>
    </message>
    <message>
        <source>Értesítendő telefonszám (táphiba, táphiba visszaállás, életjel, SMS továbbítás)</source>
        <translation>Telefonska številka za obveščanje (izpad napajanja, povrnitev napajanja, življenjski signal, posredovanje SMS)</translation>
    </message>
    <message>
        <source>Táphiba értesítés</source>
        <translation>Obvestilo o izpadu napajanja</translation>
    </message>
    <message>
        <source>Értesítési érték</source>
        <translation>Prag obvestila</translation>
    </message>
    <message>
        <source>SMS szöveg</source>
        <translation>Besedilo SMS</translation>
    </message>
    <message>
        <source>Táphiba visszaállás értesítés</source>
        <translation>Obvestilo o povrnitvi napajanja</translation>
    </message>
    <message>
        <source>SMS továbbítás</source>
        <translation>Posredovanje SMS</translation>
    </message>
    <message>
        <source>Életjel küldés</source>
        <translation>Pošiljanje življenjskega signala</translation>
    </message>
    <message>
        <source>SMS szöveg:</source>
        <translation>Besedilo SMS:</translation>
    </message>
    <message>
        <source>naponként</source>
        <translation>dni razmika</translation>
    </message>
    <message>
        <source>órakor küldés</source>
        <translation>ura pošiljanja</translation>
    </message>
    <message>
        <source>nap múlva az első</source>
        <translation>dni do prvega</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>V redu</translation>
    </message>
</context>
<context>
    <name>GprsCidExchange</name>
    <message>
        <source>Előbb olvassa ki a készüléket!</source>
        <translation>Najprej preberite napravo!</translation>
    </message>
    <message>
        <source>Egy művelet még folyamatban van.</source>
        <translation>Postopek še poteka.</translation>
    </message>
</context>
<context>
    <name>GprsCidPage</name>
    <message>
        <source>Ostrel nem található</source>
        <translation>Ostrel ni najden</translation>
    </message>
    <message>
        <source>Életjel:</source>
        <translation>Test:</translation>
    </message>
    <message>
        <source>1 perces</source>
        <translation>1 minuta</translation>
    </message>
    <message>
        <source>10 perces</source>
        <translation>10 minut</translation>
    </message>
    <message>
        <source>1 órás</source>
        <translation>1 ura</translation>
    </message>
    <message>
        <source>Vonalszimulátor:</source>
        <translation>Simulator linije:</translation>
    </message>
    <message>
        <source>Kikapcsolva</source>
        <translation>Izklopljeno</translation>
    </message>
    <message>
        <source>4 jegyű Ügyfélkód:</source>
        <translation>4-mestna koda stranke:</translation>
    </message>
    <message>
        <source>Automatikus</source>
        <translation>Samodejno</translation>
    </message>
    <message>
        <source>Kézi</source>
        <translation>Ročno</translation>
    </message>
    <message>
        <source>Bemenet%1 riasztás</source>
        <translation>Vhod%1 alarm</translation>
    </message>
    <message>
        <source>Bemenet%1 visszaállás</source>
        <translation>Vhod%1 obnovitev</translation>
    </message>
    <message>
        <source>Tamper riasztás</source>
        <translation>Alarm sabotaže</translation>
    </message>
    <message>
        <source>Tamper visszaállás</source>
        <translation>Obnovitev sabotaže</translation>
    </message>
    <message>
        <source>Telefon v. riasztás</source>
        <translation>Alarm telefonske linije</translation>
    </message>
    <message>
        <source>Telefon v. visszaállás</source>
        <translation>Obnovitev telefonske linije</translation>
    </message>
    <message>
        <source>Elküldés</source>
        <translation>Pošlji</translation>
    </message>
    <message>
        <source>Olvasás</source>
        <translation>Preberi</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Izhod</translation>
    </message>
    <message>
        <source>Olvasás folyamatban…</source>
        <translation>Branje poteka…</translation>
    </message>
    <message>
        <source>Olvasás sikeres.</source>
        <translation>Branje uspešno.</translation>
    </message>
    <message>
        <source>Olvasás sikertelen: a modul nem válaszolt (%1 / %2 bájt kiolvasva).</source>
        <translation>Branje ni uspelo: modul ni odgovoril (prebranih %1 / %2 bajtov).</translation>
    </message>
    <message>
        <source>Elküldés sikeres: a modul minden bájtot nyugtázott.</source>
        <translation>Poslano: modul je potrdil vsak bajt.</translation>
    </message>
    <message>
        <source>Elküldés sikertelen: a modul nem nyugtázta a(z) %1. bájtot (%2 / %3 bájt elküldve).</source>
        <translation>Pošiljanje ni uspelo: modul ni potrdil %1. bajta (poslanih %2 / %3 bajtov).</translation>
    </message>
    <message>
        <source>Elküldés folyamatban…</source>
        <translation>Pošiljanje poteka…</translation>
    </message>
</context>
<context>
    <name>GpsPage</name>
    <message>
        <source>GPS vevő használata</source>
        <translation>Uporaba sprejemnika GPS</translation>
    </message>
    <message>
        <source>NMEA GPS kódok küldése</source>
        <translation>Pošiljanje kod NMEA GPS</translation>
    </message>
    <message>
        <source>Spec. 1. üzemmód</source>
        <translation>Posebni način 1</translation>
    </message>
    <message>
        <source>GPS idő bélyeg mentése naplóba [sec]</source>
        <translation>Shranjevanje časovnega žiga GPS v dnevnik [sec]</translation>
    </message>
    <message>
        <source>GPRS küldési idő</source>
        <translation>Čas pošiljanja GPRS</translation>
    </message>
</context>
<context>
    <name>GpsWiringWindow</name>
    <message>
        <source>Bekötési rajz</source>
        <translation>Shema vezave</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Izhod</translation>
    </message>
</context>
<context>
    <name>GsmInfoWindow</name>
    <message>
        <source>Network:</source>
        <translation>Omrežje:</translation>
    </message>
    <message>
        <source>SIM900 software:</source>
        <translation>Programska oprema SIM900:</translation>
    </message>
    <message>
        <source>Jammer detect:</source>
        <translation>Zaznavanje motilca:</translation>
    </message>
    <message>
        <source>IMEI number:</source>
        <translation>Številka IMEI:</translation>
    </message>
    <message>
        <source>SIM card number:</source>
        <translation>Številka kartice SIM:</translation>
    </message>
    <message>
        <source>SMS service number:</source>
        <translation>Številka centra SMS:</translation>
    </message>
    <message>
        <source>Network type:</source>
        <translation>Vrsta omrežja:</translation>
    </message>
    <message>
        <source>Network name:</source>
        <translation>Ime omrežja:</translation>
    </message>
    <message>
        <source>GSM információk kiolvasva.</source>
        <translation>Podatki GSM so prebrani.</translation>
    </message>
    <message>
        <source>A kiolvasás megszakadt.</source>
        <translation>Branje je bilo prekinjeno.</translation>
    </message>
    <message>
        <source>Újraolvasás</source>
        <translation>Ponovno preberi</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Izhod</translation>
    </message>
</context>
<context>
    <name>GsmTestWindow</name>
    <message>
        <source>Megjegyzés</source>
        <translation>Opomba</translation>
    </message>
    <message>
        <source>A teszt nem indult el: hiányzik a kezelő válasza.</source>
        <translation>Test se ni začel: manjka odgovor operaterja.</translation>
    </message>
    <message>
        <source>A memóriateszt felülírta a modul beállításainak egy részét. Ha most kilép vagy továbblép, a konfigurációt újra el kell küldeni. Folytatja?</source>
        <translation>Test pomnilnika je prepisal del nastavitev modula. Če zdaj končate ali preskočite, je treba konfiguracijo poslati znova. Nadaljujem?</translation>
    </message>
    <message>
        <source>A konfigurációt újra el kell küldeni a modulra!</source>
        <translation>Konfiguracijo je treba znova poslati na modul!</translation>
    </message>
</context>
<context>
    <name>HandoverReport</name>
    <message>
        <source>BE</source>
        <translation>VKL</translation>
    </message>
    <message>
        <source>KI</source>
        <translation>IZK</translation>
    </message>
    <message>
        <source>Átadási jegyzőkönyv</source>
        <translation>Primopredajni zapisnik</translation>
    </message>
    <message>
        <source>Eszköz</source>
        <translation>Naprava</translation>
    </message>
    <message>
        <source>Dátum</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Modul állapot</source>
        <translation>Stanje modula</translation>
    </message>
    <message>
        <source>GSM Státusz:</source>
        <translation>Stanje GSM:</translation>
    </message>
    <message>
        <source>Hibakód/CID:</source>
        <translation>Koda napake/CID:</translation>
    </message>
    <message>
        <source>Térerő</source>
        <translation>Moč signala</translation>
    </message>
    <message>
        <source>Bemenet 1:</source>
        <translation>Vhod 1:</translation>
    </message>
    <message>
        <source>Bemenet 2:</source>
        <translation>Vhod 2:</translation>
    </message>
    <message>
        <source>Bemenet 3:</source>
        <translation>Vhod 3:</translation>
    </message>
    <message>
        <source>Bemenet 4:</source>
        <translation>Vhod 4:</translation>
    </message>
    <message>
        <source>Tamper:</source>
        <translation>Sabotaža:</translation>
    </message>
    <message>
        <source>Tápfeszültség:</source>
        <translation>Napajanje:</translation>
    </message>
    <message>
        <source>Ki 1:</source>
        <translation>Izh. 1:</translation>
    </message>
    <message>
        <source>Ki 2:</source>
        <translation>Izh. 2:</translation>
    </message>
    <message>
        <source>Ki 3:</source>
        <translation>Izh. 3:</translation>
    </message>
    <message>
        <source>Ki 4:</source>
        <translation>Izh. 4:</translation>
    </message>
    <message>
        <source>Élesítés</source>
        <translation>Vklopljeno</translation>
    </message>
    <message>
        <source>Hőmérséklet:</source>
        <translation>Temperatura:</translation>
    </message>
    <message>
        <source>Utolsó CID kód:</source>
        <translation>Zadnja koda CID:</translation>
    </message>
    <message>
        <source>Utolsó események</source>
        <translation>Zadnji dogodki</translation>
    </message>
    <message>
        <source>Esemény</source>
        <translation>Dogodek</translation>
    </message>
    <message>
        <source>Megjegyzés</source>
        <translation>Opomba</translation>
    </message>
    <message>
        <source>Beállítások</source>
        <translation>Nastavitve</translation>
    </message>
</context>
<context>
    <name>HandoverReportExport</name>
    <message>
        <source>Átadási jegyzőkönyv mentése</source>
        <translation>Shrani primopredajni zapisnik</translation>
    </message>
    <message>
        <source>PDF fájl (*.pdf *.PDF);;HTML fájl (*.html *.htm)</source>
        <translation>Datoteka PDF (*.pdf *.PDF);;Datoteka HTML (*.html *.htm)</translation>
    </message>
    <message>
        <source>A jegyzőkönyv nem készült el: %1</source>
        <translation>Zapisnik ni bil zapisan: %1</translation>
    </message>
    <message>
        <source>A jegyzőkönyv elkészült: %1</source>
        <translation>Zapisnik je zapisan: %1</translation>
    </message>
</context>
<context>
    <name>HeartbeatPage</name>
    <message>
        <source>Életjel küldés</source>
        <translation>Testno sporočilo</translation>
    </message>
    <message>
        <source>naponként</source>
        <translation>dnevni interval</translation>
    </message>
    <message>
        <source>órakor küldés</source>
        <translation>ura pošiljanja</translation>
    </message>
    <message>
        <source>nap múlva az első</source>
        <translation>dni do prvega</translation>
    </message>
    <message>
        <source>Hanghívás 1. telefonszámra</source>
        <translation>Glasovni klic na 1. številko</translation>
    </message>
    <message>
        <source>Teszt</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>SMS szöveg:</source>
        <translation>Besedilo SMS:</translation>
    </message>
    <message>
        <source>Értesítendő telefonszámok beállítása:</source>
        <translation>Telefonske številke za obveščanje:</translation>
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
        <translation>Datoteke zgodovine ni mogoče odpreti: %1</translation>
    </message>
    <message>
        <source>Az előzményfájlt a program egy másik példánya használja: %1</source>
        <translation>Datoteko zgodovine uporablja drug primerek programa: %1</translation>
    </message>
    <message>
        <source>Az előzményfájl sérült, vagy nem előzményfájl; érintetlenül marad: %1</source>
        <translation>Datoteka zgodovine je poškodovana ali ni datoteka zgodovine; ostane nedotaknjena: %1</translation>
    </message>
    <message>
        <source>A lemez megtelt, az előzmény nem írható: %1</source>
        <translation>Disk je poln, zgodovine ni mogoče zapisati: %1</translation>
    </message>
    <message>
        <source>Az előzményfájl nem írható a lemezre (megtelt a lemez?): %1</source>
        <translation>Datoteke zgodovine ni mogoče zapisati na disk (je disk poln?): %1</translation>
    </message>
    <message>
        <source>Az előzményfájl csak olvasható: %1</source>
        <translation>Datoteka zgodovine je samo za branje: %1</translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>Előzmény megnyitva: %1.</source>
        <translation>Vnos zgodovine %1 odprt.</translation>
    </message>
    <message>
        <source>Előzmények</source>
        <translation>Zgodovina</translation>
    </message>
    <message>
        <source>Idő</source>
        <translation>Čas</translation>
    </message>
    <message>
        <source>Művelet</source>
        <translation>Operacija</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Strojna programska oprema</translation>
    </message>
    <message>
        <source>Változás az előzőhöz képest</source>
        <translation>Spremembe glede na prejšnjega</translation>
    </message>
    <message>
        <source>Megjegyzés</source>
        <translation>Opomba</translation>
    </message>
    <message>
        <source>Megnyitás</source>
        <translation>Odpri</translation>
    </message>
    <message>
        <source>Mentés fájlba...</source>
        <translation>Shrani v datoteko...</translation>
    </message>
    <message>
        <source>Összehasonlítás...</source>
        <translation>Primerjaj...</translation>
    </message>
    <message>
        <source>Visszaállítás...</source>
        <translation>Obnovi...</translation>
    </message>
    <message>
        <source>Bezárás</source>
        <translation>Zapri</translation>
    </message>
    <message>
        <source>Küldés</source>
        <translation>Pošiljanje</translation>
    </message>
    <message>
        <source>Sikertelen küldés</source>
        <translation>Neuspešno pošiljanje</translation>
    </message>
    <message>
        <source>Olvasás</source>
        <translation>Branje</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Még nincs előzmény: minden sikeres olvasás és küldés ide kerül.</source>
        <translation>Zgodovine še ni: vsako dokončano branje in pošiljanje se shrani sem.</translation>
    </message>
    <message>
        <source>Konfigurációs fájl (*.dat)</source>
        <translation>Konfiguracijska datoteka (*.dat)</translation>
    </message>
    <message>
        <source>A(z) %1. bejegyzés elmentve: %2</source>
        <translation>Vnos %1 shranjen kot %2</translation>
    </message>
</context>
<context>
    <name>InstallerGuideWindow</name>
    <message>
        <source>Telepítői leírás</source>
        <translation>Navodila za monterja</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Izhod</translation>
    </message>
    <message>
        <source>1. A modult feszültségmentes állapotban szerelje fel, az antennát fém burkolaton kívül, függőlegesen helyezze el.</source>
        <translation>1. Modul namestite brez napajanja; anteno postavite navpično, zunaj kovinskega ohišja.</translation>
    </message>
    <message>
        <source>2. Helyezze be a SIM kártyát. A PIN kód kérését kapcsolja ki, vagy a programban adja meg a PIN kódot.</source>
        <translation>2. Vstavite kartico SIM. Izklopite zahtevo za PIN ali vnesite PIN v programu.</translation>
    </message>
    <message>
        <source>3. Kösse be a bemeneteket és a kimeneteket a &quot;Bekötési rajz&quot; szerint, majd kapcsolja be a tápellátást (12 V DC).</source>
        <translation>3. Vhode in izhode priključite po »Shemi vezave«, nato vklopite napajanje (12 V DC).</translation>
    </message>
    <message>
        <source>4. Csatlakoztassa a modult a számítógéphez. A program megkeresi, és megnyitja a modul ablakát.</source>
        <translation>4. Modul povežite z računalnikom. Program ga poišče in odpre okno modula.</translation>
    </message>
    <message>
        <source>5. Az &quot;Olvasás&quot; gombbal olvassa ki a beállításokat, állítsa be a telefonszámokat és a bemeneteket, majd az &quot;Elküldés&quot; gombbal írja vissza.</source>
        <translation>5. Z gumbom »Branje« preberite nastavitve, nastavite telefonske številke in vhode, nato jih z gumbom »Pošiljanje« zapišite nazaj.</translation>
    </message>
    <message>
        <source>6. Ellenőrizze a működést: a &quot;Modul állapot megjelenítése&quot; ablakban nézze meg a térerőt, majd küldjön próba riasztást.</source>
        <translation>6. Preverite delovanje: v oknu »Stanje modula« poglejte moč signala, nato pošljite preizkusni alarm.</translation>
    </message>
</context>
<context>
    <name>IoModuleExchange</name>
    <message>
        <source>A modul hibás nyugtát küldött (%1 helyett %2).</source>
        <translation>Modul je poslal napačno potrditev (%2 namesto %1).</translation>
    </message>
    <message>
        <source>A modul válasza hibás.</source>
        <translation>Odgovor modula je napačen.</translation>
    </message>
    <message>
        <source>A modul nem válaszolt.</source>
        <translation>Modul ni odgovoril.</translation>
    </message>
</context>
<context>
    <name>IoModuleWindow</name>
    <message>
        <source>A modul nyugtázta a beállításokat.</source>
        <translation>Modul je potrdil nastavitve.</translation>
    </message>
    <message>
        <source>A beállítások küldése sikertelen: %1</source>
        <translation>Pošiljanje nastavitev ni uspelo: %1</translation>
    </message>
    <message>
        <source>Egyállapotú időzített (MONO)</source>
        <translation>Monostabilno časovno (MONO)</translation>
    </message>
    <message>
        <source>Kétállapotú (BI)</source>
        <translation>Bistabilno (BI)</translation>
    </message>
    <message>
        <source>Élesítés a kimeneten</source>
        <translation>Vklop na izhodu</translation>
    </message>
    <message>
        <source>GSM hiba</source>
        <translation>Napaka GSM</translation>
    </message>
    <message>
        <source>Sikertelen SMS</source>
        <translation>Neuspešen SMS</translation>
    </message>
    <message>
        <source>PSTN Hiba</source>
        <translation>Napaka PSTN</translation>
    </message>
    <message>
        <source>A modul csak az egyállapotú időzített (MONO) és a kétállapotú (BI) módot ismeri. Ezek a kimenetek MONO módban működnek majd:
%1

Elküldi így a beállításokat?</source>
        <translation>Modul pozna samo monostabilni časovni (MONO) in bistabilni (BI) način. Ti izhodi bodo delovali v načinu MONO:
%1

Pošljem nastavitve tako?</translation>
    </message>
    <message>
        <source>Az előző küldés még folyamatban van.</source>
        <translation>Prejšnje pošiljanje še poteka.</translation>
    </message>
    <message>
        <source>A soros port nem nyitható meg.</source>
        <translation>Serijskih vrat ni mogoče odpreti.</translation>
    </message>
    <message>
        <source>Küldés folyamatban...</source>
        <translation>Pošiljanje poteka...</translation>
    </message>
    <message>
        <source>Üzemmód:</source>
        <translation>Način:</translation>
    </message>
    <message>
        <source>Idő:</source>
        <translation>Čas:</translation>
    </message>
    <message>
        <source>Elküldés</source>
        <translation>Pošlji</translation>
    </message>
</context>
<context>
    <name>LiftPage</name>
    <message>
        <source>Invertált működés</source>
        <translation>Invertirano delovanje</translation>
    </message>
    <message>
        <source>Visszaállásról is SMS/hívás</source>
        <translation>SMS/klic tudi ob povrnitvi</translation>
    </message>
    <message>
        <source>Érzékenység:</source>
        <translation>Občutljivost:</translation>
    </message>
    <message>
        <source>SMS szöveg:</source>
        <translation>Besedilo SMS:</translation>
    </message>
    <message>
        <source>Értesítendő telefonszámok beállítása:</source>
        <translation>Telefonske številke za obveščanje:</translation>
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
        <translation>Glasovni klic</translation>
    </message>
</context>
<context>
    <name>LineSimulatorPage</name>
    <message>
        <source>Vonalszimulátor működési mód</source>
        <translation>Način simulatorja linije</translation>
    </message>
    <message>
        <source>Csak GSM</source>
        <translation>Samo GSM</translation>
    </message>
    <message>
        <source>Telefonvonal (PSTN), tartalék GSM</source>
        <translation>Telefonska linija (PSTN), rezerva GSM</translation>
    </message>
    <message>
        <source>GSM, tartalék telefonvonal (PSTN)</source>
        <translation>GSM, rezerva telefonska linija (PSTN)</translation>
    </message>
    <message>
        <source>Vonali feszültség [V]</source>
        <translation>Napetost linije [V]</translation>
    </message>
    <message>
        <source>Minden bejövő hívást irányít a LINE-ra</source>
        <translation>Vsi dohodni klici na LINE</translation>
    </message>
    <message>
        <source>Tárcsahang tiltása</source>
        <translation>Onemogoči klicni ton</translation>
    </message>
    <message>
        <source>DTMF adó erősség (Tx)</source>
        <translation>Moč oddajnika DTMF (Tx)</translation>
    </message>
    <message>
        <source>DTMF vevő erősség (Rx)</source>
        <translation>Moč sprejemnika DTMF (Rx)</translation>
    </message>
    <message>
        <source>PSTN adó erősség (Tx)</source>
        <translation>Moč oddajnika PSTN (Tx)</translation>
    </message>
    <message>
        <source>PSTN vevő erősség (Rx)</source>
        <translation>Moč sprejemnika PSTN (Rx)</translation>
    </message>
    <message>
        <source>Jelszint TX</source>
        <translation>Nivo TX</translation>
    </message>
    <message>
        <source>Jelszint RX</source>
        <translation>Nivo RX</translation>
    </message>
    <message>
        <source>PSTN küldés</source>
        <translation>Pošiljanje PSTN</translation>
    </message>
</context>
<context>
    <name>MessageAudio</name>
    <message>
        <source>Ezen a gépen nincs hangbemenet (mikrofon): a felvétel nem indítható.</source>
        <translation>Ta računalnik nima zvočnega vhoda (mikrofona): snemanja ni mogoče začeti.</translation>
    </message>
    <message>
        <source>A hangbemenet (%1) nem tud 8 kHz, 8 bit, mono felvételt készíteni.</source>
        <translation>Zvočni vhod (%1) ne more snemati 8 kHz, 8 bit, mono.</translation>
    </message>
    <message>
        <source>Ezen a gépen nincs hangkimenet: a lejátszás nem indítható.</source>
        <translation>Ta računalnik nima zvočnega izhoda: predvajanja ni mogoče začeti.</translation>
    </message>
    <message>
        <source>A hangkimenet (%1) nem tud 8 kHz, 8 bit, mono hangot lejátszani.</source>
        <translation>Zvočni izhod (%1) ne more predvajati zvoka 8 kHz, 8 bit, mono.</translation>
    </message>
    <message>
        <source>A felvétel nem indult el a hangbemeneten.</source>
        <translation>Snemanje se na zvočnem vhodu ni začelo.</translation>
    </message>
    <message>
        <source>A lejátszás nem indult el a hangkimeneten.</source>
        <translation>Predvajanje se na zvočnem izhodu ni začelo.</translation>
    </message>
    <message>
        <source>A hangbemenet felvétel közben megszűnt.</source>
        <translation>Zvočni vhod je med snemanjem izginil.</translation>
    </message>
</context>
<context>
    <name>MessageWindow</name>
    <message>
        <source>Lekérés folyamatban, kérem várjon</source>
        <translation>Poizvedba poteka, prosim počakajte</translation>
    </message>
    <message>
        <source>Üzenet</source>
        <translation>Sporočilo</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Izhod</translation>
    </message>
    <message>
        <source>Sikeresen végrehajtva...</source>
        <translation>Uspešno izvedeno...</translation>
    </message>
    <message>
        <source>A lekérdezés sikertelen</source>
        <translation>Poizvedba ni uspela</translation>
    </message>
</context>
<context>
    <name>ModemCommands</name>
    <message>
        <source>Helytelen a PIN kód</source>
        <translation>Napačna koda PIN</translation>
    </message>
    <message>
        <source>SIM PIN kód kikapcsolása folyamatban...</source>
        <translation>Izklop kode PIN kartice SIM poteka...</translation>
    </message>
    <message>
        <source>Teszt SMS küldése</source>
        <translation>Pošiljanje preizkusnega SMS</translation>
    </message>
    <message>
        <source>PIN kód rendben!</source>
        <translation>Koda PIN je v redu!</translation>
    </message>
    <message>
        <source>PIN kód kikapcsolva!</source>
        <translation>Koda PIN izklopljena!</translation>
    </message>
    <message>
        <source>SIM PIN kód kikapcsolás sikertelen, próbálja újra...</source>
        <translation>Izklop kode PIN kartice SIM ni uspel, poskusite znova...</translation>
    </message>
    <message>
        <source>PIN kód hiba</source>
        <translation>Napaka kode PIN</translation>
    </message>
    <message>
        <source>SMS központ számának beállítása</source>
        <translation>Nastavitev številke centra SMS</translation>
    </message>
    <message>
        <source>Egyenleg lekérdezése</source>
        <translation>Poizvedba stanja</translation>
    </message>
    <message>
        <source>GSM modem funkció</source>
        <translation>Funkcija modema GSM</translation>
    </message>
    <message>
        <source>Teszt SMS: a címzett átadása a modemnek (%1)...</source>
        <translation>Testni SMS: predaja prejemnika modemu (%1)...</translation>
    </message>
    <message>
        <source>A modem nem válaszolt a teszt SMS-re: nem tudni, elküldte-e.</source>
        <translation>Modem se ni odzval na testni SMS: ni znano, ali ga je poslal.</translation>
    </message>
    <message>
        <source>A modem elutasította a teszt SMS-t: %1</source>
        <translation>Modem je zavrnil testni SMS: %1</translation>
    </message>
    <message>
        <source>A modem elfogadta a teszt SMS-t küldésre (%1).</source>
        <translation>Modem je sprejel testni SMS za pošiljanje (%1).</translation>
    </message>
    <message>
        <source>A teszt SMS küldése megszakadt, a modem nem fogadta el.</source>
        <translation>Pošiljanje testnega SMS-a je bilo prekinjeno, modem ga ni sprejel.</translation>
    </message>
</context>
<context>
    <name>ModemExchange</name>
    <message>
        <source>GSM program leállítása...</source>
        <translation>Ustavljanje programa GSM...</translation>
    </message>
    <message>
        <source>GSM útvonal beállítása...</source>
        <translation>Preverjanje poti GSM...</translation>
    </message>
    <message>
        <source>GSM modem üzemmód</source>
        <translation>Način modema GSM</translation>
    </message>
    <message>
        <source>GSM modem rendben!</source>
        <translation>Modem GSM v redu!</translation>
    </message>
    <message>
        <source>Hiba, nincs megadva a telefonszám</source>
        <translation>Napaka, telefonska številka ni vnesena</translation>
    </message>
    <message>
        <source>A telefonszámban csak számjegy, &quot;+&quot;, &quot;*&quot; és &quot;#&quot; lehet: %1</source>
        <translation>Telefonska številka sme vsebovati le števke, &quot;+&quot;, &quot;*&quot; in &quot;#&quot;: %1</translation>
    </message>
    <message>
        <source>Próba üzemmódban a GSM modem nem érhető el.</source>
        <translation>V preizkusnem načinu modem GSM ni dosegljiv.</translation>
    </message>
    <message>
        <source>A GSM modem nem válaszol!</source>
        <translation>Modem GSM se ne odziva!</translation>
    </message>
    <message>
        <source>A GSM modem hibát jelzett: az IMEI szám nem olvasható.</source>
        <translation>Modem GSM je javil napako: številke IMEI ni mogoče prebrati.</translation>
    </message>
    <message>
        <source>Nincs SIM kártya a modulban, vagy a modem nem olvassa.</source>
        <translation>V modulu ni kartice SIM ali je modem ne prebere.</translation>
    </message>
    <message>
        <source>IMEI szám olvasása</source>
        <translation>Branje številke IMEI</translation>
    </message>
    <message>
        <source>GSM információk olvasása</source>
        <translation>Branje podatkov GSM</translation>
    </message>
</context>
<context>
    <name>ModemMenu</name>
    <message>
        <source>Adathívás</source>
        <translation>Podatkovni klic</translation>
    </message>
    <message>
        <source>Kérjük adja meg a telefonszámot, amit felhívjunk</source>
        <translation>Vnesite telefonsko številko, ki jo želite poklicati</translation>
    </message>
    <message>
        <source>Hanghívás</source>
        <translation>Glasovni klic</translation>
    </message>
    <message>
        <source>Adja meg azt a telefonszámot, amire SMS-t szeretne küldeni:</source>
        <translation>Vnesite telefonsko številko, na katero želite poslati SMS:</translation>
    </message>
    <message>
        <source>Teszt SMS</source>
        <translation>Preizkusni SMS</translation>
    </message>
    <message>
        <source>IMEI szám: </source>
        <translation>Številka IMEI: </translation>
    </message>
    <message>
        <source>PIN kód kikapcsolás</source>
        <translation>Izklop kode PIN</translation>
    </message>
    <message>
        <source>Adja meg a SIM kártya PIN kódját:</source>
        <translation>Vnesite kodo PIN kartice SIM:</translation>
    </message>
</context>
<context>
    <name>ModuleStatusWindow</name>
    <message>
        <source>Bemenet 1:</source>
        <translation>Vhod 1:</translation>
    </message>
    <message>
        <source>Bemenet 2:</source>
        <translation>Vhod 2:</translation>
    </message>
    <message>
        <source>Bemenet 3:</source>
        <translation>Vhod 3:</translation>
    </message>
    <message>
        <source>Bemenet 4:</source>
        <translation>Vhod 4:</translation>
    </message>
    <message>
        <source>Tamper:</source>
        <translation>Sabotaža:</translation>
    </message>
    <message>
        <source>Tápfeszültség:</source>
        <translation>Napajanje:</translation>
    </message>
    <message>
        <source>Ki 1:</source>
        <translation>Izh. 1:</translation>
    </message>
    <message>
        <source>Ki 2:</source>
        <translation>Izh. 2:</translation>
    </message>
    <message>
        <source>Ki 3:</source>
        <translation>Izh. 3:</translation>
    </message>
    <message>
        <source>Ki 4:</source>
        <translation>Izh. 4:</translation>
    </message>
    <message>
        <source>Élesítés</source>
        <translation>Vklopljeno</translation>
    </message>
    <message>
        <source>Külső vonal:</source>
        <translation>Linija:</translation>
    </message>
    <message>
        <source>Külső vonal 2:</source>
        <translation>Linija 2:</translation>
    </message>
    <message>
        <source>Modul állapot</source>
        <translation>Stanje modula</translation>
    </message>
    <message>
        <source>Térerő</source>
        <translation>Moč signala</translation>
    </message>
    <message>
        <source>Hibakód/CID:</source>
        <translation>Koda napake/CID:</translation>
    </message>
    <message>
        <source>GSM Státusz:</source>
        <translation>Stanje GSM:</translation>
    </message>
    <message>
        <source>Hőmérséklet:</source>
        <translation>Temperatura:</translation>
    </message>
    <message>
        <source>Utolsó CID kód:</source>
        <translation>Zadnja koda CID:</translation>
    </message>
    <message>
        <source>Ügyfélkód:</source>
        <translation>Številka objekta:</translation>
    </message>
    <message>
        <source>Part+Zóna:</source>
        <translation>Del+Cona:</translation>
    </message>
    <message>
        <source>Eseménykód:</source>
        <translation>Koda dogodka:</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Izhod</translation>
    </message>
    <message>
        <source>Tesztelés END</source>
        <translation>Test KONEC</translation>
    </message>
    <message>
        <source>BE</source>
        <translation>VKL</translation>
    </message>
    <message>
        <source>KI</source>
        <translation>IZK</translation>
    </message>
    <message>
        <source>Lekérdezés indítása</source>
        <translation>Zaženi poizvedbo</translation>
    </message>
</context>
<context>
    <name>MonitorWindow</name>
    <message>
        <source>Szöveges File</source>
        <translation>Besedilna datoteka</translation>
    </message>
    <message>
        <source>Monitorozás után, kérem indítsa újra a GSM modult!</source>
        <translation>Po spremljanju znova zaženite modul GSM!</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Izhod</translation>
    </message>
    <message>
        <source>Monitorablak törlése</source>
        <translation>Počisti okno monitorja</translation>
    </message>
    <message>
        <source>Mentés fájlba</source>
        <translation>Shrani v datoteko</translation>
    </message>
    <message>
        <source>Nyomtatás</source>
        <translation>Natisni</translation>
    </message>
    <message>
        <source>Nincs megadva a hibabejelentések szervere (&quot;supportServer&quot; beállítás), ezért a hibajelentés nem küldhető el.</source>
        <translation>Strežnik za prijave napak ni nastavljen (nastavitev &quot;supportServer&quot;), zato prijave ni mogoče poslati.</translation>
    </message>
    <message>
        <source>Filenév</source>
        <translation>Ime datoteke</translation>
    </message>
    <message>
        <source>Kérem adja meg az IMEI számát az eszköznek</source>
        <translation>Vnesite številko IMEI naprave</translation>
    </message>
    <message>
        <source>Nem megfelelő IMEI szám!</source>
        <translation>Neveljavna številka IMEI!</translation>
    </message>
    <message>
        <source>Hiba leírása</source>
        <translation>Opis napake</translation>
    </message>
    <message>
        <source>Kérem írja le a hibajelenséget</source>
        <translation>Opišite napako</translation>
    </message>
    <message>
        <source>Elküld</source>
        <translation>Pošlji</translation>
    </message>
    <message>
        <source>Ez a szöveg megy el a(z) %1 szerverre. Elküldi?</source>
        <translation>To besedilo bo poslano strežniku %1. Pošljem?</translation>
    </message>
    <message>
        <source>Sikertelen küldés</source>
        <translation>Pošiljanje ni uspelo</translation>
    </message>
    <message>
        <source>Elküldve; a szerver nem igazolja vissza a beérkezést.</source>
        <translation>Poslano; strežnik ne potrdi prejema.</translation>
    </message>
</context>
<context>
    <name>MonitoringPage</name>
    <message>
        <source>Saját jelzés kódok (CID)</source>
        <translation>Lastne kode dogodkov (CID)</translation>
    </message>
    <message>
        <source>Be1:</source>
        <translation>Vh1:</translation>
    </message>
    <message>
        <source>Be2:</source>
        <translation>Vh2:</translation>
    </message>
    <message>
        <source>Be3:</source>
        <translation>Vh3:</translation>
    </message>
    <message>
        <source>Be4:</source>
        <translation>Vh4:</translation>
    </message>
    <message>
        <source>Tamper:</source>
        <translation>Tamper:</translation>
    </message>
    <message>
        <source>Táp:</source>
        <translation>Napaj.:</translation>
    </message>
    <message>
        <source>Életjel</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Életjel:</source>
        <translation>Test:</translation>
    </message>
    <message>
        <source>Nyitás/Zárás</source>
        <translation>Odpiranje/Zapiranje</translation>
    </message>
    <message>
        <source>Nyitás/Zárás:</source>
        <translation>Odpiranje/Zapiranje:</translation>
    </message>
    <message>
        <source>Életjel ciklus: [perc]</source>
        <translation>Cikel testa: [min]</translation>
    </message>
    <message>
        <source>Hanghívás</source>
        <translation>Glasovni klic</translation>
    </message>
    <message>
        <source>Telefonszám 1.</source>
        <translation>Telefonska št. 1</translation>
    </message>
    <message>
        <source>Telefonszám 2.</source>
        <translation>Telefonska št. 2</translation>
    </message>
    <message>
        <source>Ügyfélkód</source>
        <translation>ID objekta</translation>
    </message>
    <message>
        <source>GPRS</source>
        <translation>GPRS</translation>
    </message>
    <message>
        <source>Szerver 1.</source>
        <translation>Strežnik 1</translation>
    </message>
    <message>
        <source>APN:</source>
        <translation>APN:</translation>
    </message>
    <message>
        <source>Szerver cím:</source>
        <translation>Naslov strežnika:</translation>
    </message>
    <message>
        <source>Felhasználónév:</source>
        <translation>Uporabnik:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Vrata:</translation>
    </message>
    <message>
        <source>Jelszó:</source>
        <translation>Geslo:</translation>
    </message>
    <message>
        <source>Protokoll:</source>
        <translation>Protokol:</translation>
    </message>
    <message>
        <source>DNS1:</source>
        <translation>DNS1:</translation>
    </message>
    <message>
        <source>Kapcsolat:</source>
        <translation>Povezava:</translation>
    </message>
    <message>
        <source>DNS2:</source>
        <translation>DNS2:</translation>
    </message>
    <message>
        <source>Kulcs:</source>
        <translation>Ključ:</translation>
    </message>
    <message>
        <source>Szerver 1. tart.</source>
        <translation>Strežnik 1 rez.</translation>
    </message>
    <message>
        <source>Szerver 2.</source>
        <translation>Strežnik 2</translation>
    </message>
    <message>
        <source>Szerver 2. tart.</source>
        <translation>Strežnik 2 rez.</translation>
    </message>
    <message>
        <source>Teszt jelentés gyakorisága [perc]</source>
        <translation>Pogostost testnega poročila [min]</translation>
    </message>
    <message>
        <source>Contact ID kód:</source>
        <translation>Koda Contact ID:</translation>
    </message>
    <message>
        <source>Kisoff jel sikeres átvitel esetén</source>
        <translation>Kissoff ob uspešnem prenosu</translation>
    </message>
    <message>
        <source>Saját jelzések küldése GPRS-en</source>
        <translation>Pošiljanje lastnih dogodkov prek GPRS</translation>
    </message>
    <message>
        <source>GPRS ügyfélkód</source>
        <translation>ID objekta GPRS</translation>
    </message>
    <message>
        <source>Beállított ügyfélkód</source>
        <translation>Nastavljen ID objekta</translation>
    </message>
    <message>
        <source>Tip/Ring-ről leszedve</source>
        <translation>Prevzeto s Tip/Ring</translation>
    </message>
    <message>
        <source>Kikapcsolva</source>
        <translation>Izklopljeno</translation>
    </message>
    <message>
        <source>Datanet APN</source>
        <translation>Datanet APN</translation>
    </message>
    <message>
        <source>Egyéni APN</source>
        <translation>Lastni APN</translation>
    </message>
    <message>
        <source>Eseménykód</source>
        <translation>Koda dogodka</translation>
    </message>
    <message>
        <source>Zóna</source>
        <translation>Cona</translation>
    </message>
</context>
<context>
    <name>OpenClosePage</name>
    <message>
        <source>SMS szöveg hatástalanításkor</source>
        <translation>Besedilo SMS ob izklopu</translation>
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
        <translation>Besedilo SMS ob vklopu</translation>
    </message>
    <message>
        <source>Automatikus hatástalanítás (órakor)</source>
        <translation>Samodejni izklop (ura)</translation>
    </message>
    <message>
        <source>Automatikus élesítés (órakor)</source>
        <translation>Samodejni vklop (ura)</translation>
    </message>
    <message>
        <source>SMS küldése a vezérlő telefonszámra (élesítésről/hatástalanításról)</source>
        <translation>SMS na krmilno številko (o vklopu/izklopu)</translation>
    </message>
</context>
<context>
    <name>OtherPage</name>
    <message>
        <source>Általános</source>
        <translation>Splošno</translation>
    </message>
    <message>
        <source>Körhívás funció</source>
        <translation>Krožno klicanje</translation>
    </message>
    <message>
        <source>LED-ek kikapcsolása csukott fedőnél</source>
        <translation>Izklop LED pri zaprtem pokrovu</translation>
    </message>
    <message>
        <source>Kimenet állapotának mentése memóriába</source>
        <translation>Shrani stanje izhoda v pomnilnik</translation>
    </message>
    <message>
        <source>Hívószám azonosításkor élesít/hatástalanít</source>
        <translation>Vklop/izklop z identifikacijo klicatelja</translation>
    </message>
    <message>
        <source>Mikrofon üzemmód bekapcsolva</source>
        <translation>Način mikrofona vklopljen</translation>
    </message>
    <message>
        <source>Hangmenü letiltása</source>
        <translation>Onemogoči glasovni meni</translation>
    </message>
    <message>
        <source>Contact ID naplózása</source>
        <translation>Beleženje Contact ID</translation>
    </message>
    <message>
        <source>Csöngetési idő [mp.]</source>
        <translation>Čas zvonjenja [s]</translation>
    </message>
    <message>
        <source>Max. hivásismétlések száma</source>
        <translation>Maks. število ponovitev klica</translation>
    </message>
    <message>
        <source>Max beszélgetési idő</source>
        <translation>Maks. čas pogovora</translation>
    </message>
    <message>
        <source>Belépési késleltetés:</source>
        <translation>Zakasnitev vhoda:</translation>
    </message>
    <message>
        <source>Kilépési késleltetés:</source>
        <translation>Zakasnitev izhoda:</translation>
    </message>
    <message>
        <source>Digitális bemenet szűrő/érzékenység</source>
        <translation>Filter/občutljivost digitalnega vhoda</translation>
    </message>
    <message>
        <source>Kikapcsolva</source>
        <translation>Izklopljeno</translation>
    </message>
    <message>
        <source>Alacsony</source>
        <translation>Nizka</translation>
    </message>
    <message>
        <source>Normál</source>
        <translation>Normalna</translation>
    </message>
    <message>
        <source>Közepes</source>
        <translation>Srednja</translation>
    </message>
    <message>
        <source>Erős</source>
        <translation>Močna</translation>
    </message>
    <message>
        <source>Bővítőpanel kiválasztása</source>
        <translation>Izbira razširitvenega modula</translation>
    </message>
    <message>
        <source>Kimenet bővítő</source>
        <translation>Razširitev izhodov</translation>
    </message>
    <message>
        <source>Riasztó bővítő</source>
        <translation>Alarmna razširitev</translation>
    </message>
    <message>
        <source>BUS bővítő</source>
        <translation>Razširitev BUS</translation>
    </message>
    <message>
        <source>Élesítés impulzussal</source>
        <translation>Vklop z impulzom</translation>
    </message>
    <message>
        <source>SMS</source>
        <translation>SMS</translation>
    </message>
    <message>
        <source>SMS biztonsági kód</source>
        <translation>Varnostna koda SMS</translation>
    </message>
    <message>
        <source>PC biztonsági kód:</source>
        <translation>Varnostna koda PC:</translation>
    </message>
    <message>
        <source>SMS átírányítás</source>
        <translation>Preusmeritev SMS</translation>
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
        <translation>Dnevna omejitev SMS</translation>
    </message>
    <message>
        <source>Hiba esetén max próba</source>
        <translation>Maks. poskusov ob napaki</translation>
    </message>
    <message>
        <source>SMS szöveg a bemenet visszaállásánál</source>
        <translation>Besedilo SMS ob povrnitvi vhoda</translation>
    </message>
    <message>
        <source>SMS fejléc</source>
        <translation>Glava SMS</translation>
    </message>
</context>
<context>
    <name>OutputPage</name>
    <message>
        <source>Üzemmód:</source>
        <translation>Način:</translation>
    </message>
    <message>
        <source>Egyállapotú időzített (MONO)</source>
        <translation>Monostabilni časovni (MONO)</translation>
    </message>
    <message>
        <source>Kétállapotú (BI)</source>
        <translation>Bistabilni (BI)</translation>
    </message>
    <message>
        <source>Élesítés állapotával megegyezik</source>
        <translation>Enako stanju vklopa</translation>
    </message>
    <message>
        <source>GSM hiba</source>
        <translation>Napaka GSM</translation>
    </message>
    <message>
        <source>Sikertelen SMS</source>
        <translation>Neuspešen SMS</translation>
    </message>
    <message>
        <source>PSTN hiba</source>
        <translation>Napaka PSTN</translation>
    </message>
    <message>
        <source>Idő:</source>
        <translation>Čas:</translation>
    </message>
    <message>
        <source>mp</source>
        <translation>s</translation>
    </message>
    <message>
        <source>perc</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Vezérlés riasztáskor</source>
        <translation>Krmiljenje ob alarmu</translation>
    </message>
    <message>
        <source>Bejövő híváskor vezérlés</source>
        <translation>Krmiljenje z dohodnim klicem</translation>
    </message>
    <message>
        <source>Hivószámazonosítással vezérlés</source>
        <translation>Krmiljenje z ident. klicatelja</translation>
    </message>
    <message>
        <source>SMS küldése a kimenet változásakor</source>
        <translation>SMS ob spremembi izhoda</translation>
    </message>
    <message>
        <source>Bővítőmodullal használható!</source>
        <translation>Uporabno z razširitvenim modulom!</translation>
    </message>
    <message>
        <source>Teszt</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Egyállapotú (MONO) üzemben a kimenet a megadott ideig marad bekapcsolva, kétállapotú (BI) üzemben a következő vezérlésig. Bekapcsolhatja riasztás, bejövő hívás vagy a hívószám azonosítása (a &quot;Vezérlő telefonszámok&quot; jogai szerint). A &quot;Teszt&quot; gomb a modul kimenetét a beállítások elküldése nélkül próbálja ki.</source>
        <translation>V monostabilnem načinu (MONO) ostane izhod vklopljen za podani čas, v bistabilnem načinu (BI) do naslednjega krmiljenja. Vklopi ga lahko alarm, dohodni klic ali prepoznava klicatelja (po pravicah na strani &quot;Krmilne številke&quot;). Gumb &quot;Test&quot; preizkusi izhod modula brez pošiljanja nastavitev.</translation>
    </message>
</context>
<context>
    <name>OutputTimeEdit</name>
    <message>
        <source>Az idő egész szám lehet %1 és %2 között (%3); a beírt érték: &quot;%4&quot;.</source>
        <translation>Čas mora biti celo število od %1 do %2 (%3); vneseno: &quot;%4&quot;.</translation>
    </message>
    <message>
        <source>perc</source>
        <translation>minute</translation>
    </message>
    <message>
        <source>másodperc</source>
        <translation>sekunde</translation>
    </message>
</context>
<context>
    <name>PhoneNumbersPage</name>
    <message>
        <source>Telefonszám 1.</source>
        <translation>Telefonska št. 1</translation>
    </message>
    <message>
        <source>Telefonszám 2.</source>
        <translation>Telefonska št. 2</translation>
    </message>
    <message>
        <source>Telefonszám 3.</source>
        <translation>Telefonska št. 3</translation>
    </message>
    <message>
        <source>Telefonszám 4.</source>
        <translation>Telefonska št. 4</translation>
    </message>
    <message>
        <source>Telefonszám 5.</source>
        <translation>Telefonska št. 5</translation>
    </message>
    <message>
        <source>Telefonszám 6.</source>
        <translation>Telefonska št. 6</translation>
    </message>
    <message>
        <source>Telefonszám 7.</source>
        <translation>Telefonska št. 7</translation>
    </message>
    <message>
        <source>Telefonszám 8.</source>
        <translation>Telefonska št. 8</translation>
    </message>
    <message>
        <source>A modul ezekre a telefonszámokra küld SMS-t és ezeket hívja; az eseményoldalakon számonként jelölhető ki, ki kapjon értesítést. A számot nemzetközi alakban adja meg: az első helyen &quot;+&quot;, utána számjegyek, legfeljebb 16 karakter (például +36301234567). Üres számhoz nem megy értesítés.</source>
        <translation>Modul pošilja SMS na te telefonske številke in jih kliče; na straneh dogodkov za vsako številko izberete, kdo prejme obvestilo. Številko vnesite v mednarodni obliki: na prvem mestu &quot;+&quot;, nato števke, največ 16 znakov (na primer +36301234567). Prazna številka ne prejme obvestila.</translation>
    </message>
</context>
<context>
    <name>PortDoctor</name>
    <message>
        <source>A port nem létezik: csatlakoztassa az eszközt, vagy válasszon másik portot.</source>
        <translation>Vrata ne obstajajo: priključite napravo ali izberite druga vrata.</translation>
    </message>
    <message>
        <source>Ön tagja a(z) %1 csoportnak, de még a belépése előtti bejelentkezéssel fut: jelentkezzen ki, majd be.</source>
        <translation>Ste v skupini %1, a ta prijava je starejša od članstva: odjavite se in se znova prijavite.</translation>
    </message>
    <message>
        <source>Ez a felhasználó nem nyithatja meg a portot: futtassa a „%1” parancsot, majd jelentkezzen ki és be.</source>
        <translation>Ta uporabnik ne sme odpreti vrat: zaženite »%1«, nato se odjavite in znova prijavite.</translation>
    </message>
    <message>
        <source>Ez a felhasználó nem nyithatja meg a portot: futtassa a „%1” parancsot.</source>
        <translation>Ta uporabnik ne sme odpreti vrat: zaženite »%1«.</translation>
    </message>
    <message>
        <source>Ez a felhasználó nem nyithatja meg a portot: kérjen hozzáférést a gép rendszergazdájától.</source>
        <translation>Ta uporabnik ne sme odpreti vrat: za dostop prosite skrbnika računalnika.</translation>
    </message>
    <message>
        <source>Egy másik program használja a portot: zárja be azt a programot, majd próbálja újra.</source>
        <translation>Vrata uporablja drug program: zaprite ga in poskusite znova.</translation>
    </message>
    <message>
        <source>A(z) %1 program használja a portot: zárja be, majd próbálja újra.</source>
        <translation>Vrata uporablja %1: zaprite ga in poskusite znova.</translation>
    </message>
    <message>
        <source>Nem válaszolt eszköz az azonosításra: ellenőrizze, hogy az eszköz be van-e kapcsolva, és a kábele ebbe a portba csatlakozik-e.</source>
        <translation>Na identifikacijo se ni odzvala nobena naprava: preverite, ali je naprava vklopljena in ali je njen kabel v teh vratih.</translation>
    </message>
    <message>
        <source>zárolt eszköz</source>
        <translation>zaklenjena naprava</translation>
    </message>
    <message>
        <source>ismeretlen eszköz (%1)</source>
        <translation>neznana naprava (%1)</translation>
    </message>
    <message>
        <source>Nem található soros port: csatlakoztassa az USB-soros átalakítót, vagy adja meg a port elérési útját.</source>
        <translation>Ni serijskih vrat: priključite pretvornik USB-serijski ali vpišite pot do vrat.</translation>
    </message>
    <message>
        <source>igen</source>
        <translation>da</translation>
    </message>
    <message>
        <source>nem</source>
        <translation>ne</translation>
    </message>
    <message>
        <source>USB: %1</source>
        <translation>USB: %1</translation>
    </message>
    <message>
        <source>nincs adat</source>
        <translation>ni podatkov</translation>
    </message>
    <message>
        <source>Megnyithatja: %1</source>
        <translation>Lahko jih odprete: %1</translation>
    </message>
    <message>
        <source>Más program használja: %1</source>
        <translation>Uporablja jih drug program: %1</translation>
    </message>
    <message>
        <source>Eszköz: %1</source>
        <translation>Naprava: %1</translation>
    </message>
    <message>
        <source>nem válaszolt</source>
        <translation>ni odgovora</translation>
    </message>
    <message>
        <source>Rendben.</source>
        <translation>V redu.</translation>
    </message>
    <message>
        <source>Ez egy mappa, nem soros port: adja meg a port eszközfájlját (például /dev/ttyUSB0).</source>
        <translation>To je mapa, ne serijska vrata: vnesite datoteko naprave vrat (na primer /dev/ttyUSB0).</translation>
    </message>
    <message>
        <source>Ez egy közönséges fájl, nem soros port: adja meg a port eszközfájlját (például /dev/ttyUSB0).</source>
        <translation>To je navadna datoteka, ne serijska vrata: vnesite datoteko naprave vrat (na primer /dev/ttyUSB0).</translation>
    </message>
    <message>
        <source>Ez egy FIFO vagy socket, nem soros port: adja meg a port eszközfájlját (például /dev/ttyUSB0).</source>
        <translation>To je FIFO ali vtičnica, ne serijska vrata: vnesite datoteko naprave vrat (na primer /dev/ttyUSB0).</translation>
    </message>
    <message>
        <source>Ez egy eszközfájl, de nem soros port: adja meg a port eszközfájlját (például /dev/ttyUSB0).</source>
        <translation>To je datoteka naprave, vendar ne serijska vrata: vnesite datoteko naprave vrat (na primer /dev/ttyUSB0).</translation>
    </message>
    <message>
        <source>Ez a program saját terminálja, nem soros port: adja meg a port eszközfájlját (például /dev/ttyUSB0).</source>
        <translation>To je lastni terminal programa, ne serijska vrata: vnesite datoteko naprave vrat (na primer /dev/ttyUSB0).</translation>
    </message>
    <message>
        <source>Nem található soros port.</source>
        <translation>Ni najdenih serijskih vrat.</translation>
    </message>
    <message>
        <source>Kész: %1 port megvizsgálva, egyiken sem válaszolt eszköz.</source>
        <translation>Končano: pregledanih %1 vrat, na nobenih ni odgovorila nobena naprava.</translation>
    </message>
    <message>
        <source>Kész: %1 port megvizsgálva. Eszköz válaszolt: %2.</source>
        <translation>Končano: pregledanih %1 vrat. Naprava je odgovorila na: %2.</translation>
    </message>
</context>
<context>
    <name>PortDoctorWindow</name>
    <message>
        <source>Soros portok ellenőrzése</source>
        <translation>Preverjanje serijskih vrat</translation>
    </message>
    <message>
        <source>Minden soros port, és hogy mi a teendő, ha valami nincs rendben:</source>
        <translation>Vsa serijska vrata in kaj storiti, če kaj ni v redu:</translation>
    </message>
    <message>
        <source>Újra</source>
        <translation>Znova</translation>
    </message>
    <message>
        <source>Bezárás</source>
        <translation>Zapri</translation>
    </message>
    <message>
        <source>A soros portok vizsgálata folyik: %1 (%2 / %3)…</source>
        <translation>Pregled serijskih vrat poteka: %1 (%2 / %3)…</translation>
    </message>
</context>
<context>
    <name>ProductionLog</name>
    <message>
        <source>Az IMEI (%1) nem 15 számjegyből áll, ezért nem készült rekord.</source>
        <translation>IMEI (%1) nima 15 števk, zato zapis ni bil zapisan.</translation>
    </message>
    <message>
        <source>A(z) %1 fájl nem olvasható: %2</source>
        <translation>Datoteke %1 ni mogoče prebrati: %2</translation>
    </message>
    <message>
        <source>A(z) %1 fájl nem írható: %2</source>
        <translation>Datoteke %1 ni mogoče zapisati: %2</translation>
    </message>
</context>
<context>
    <name>ProductionTest</name>
    <message>
        <source>A teszt telefonszám csak számjegyet, &quot;+&quot;, &quot;*&quot; és &quot;#&quot; jelet tartalmazhat.</source>
        <translation>Testna telefonska številka sme vsebovati samo števke, &quot;+&quot;, &quot;*&quot; in &quot;#&quot;.</translation>
    </message>
    <message>
        <source>GSM program leállítása...</source>
        <translation>Ustavljanje programa GSM...</translation>
    </message>
    <message>
        <source>Hibás IMEI a modemtől: nem 15 számjegy.</source>
        <translation>Napačen IMEI iz modema: ni 15 števk.</translation>
    </message>
    <message>
        <source>Regisztrált jelölés írása</source>
        <translation>Zapis oznake registracije</translation>
    </message>
    <message>
        <source>Gyári teszt</source>
        <translation>Tovarniški test</translation>
    </message>
</context>
<context>
    <name>ReportEventNames</name>
    <message>
        <source>Vonalszimulátor újraindult</source>
        <translation>Simulator linije ponovno zagnan</translation>
    </message>
    <message>
        <source>Contact ID nyugtázva</source>
        <translation>Contact ID potrjen</translation>
    </message>
    <message>
        <source>Contact ID ellenőrzési hiba</source>
        <translation>Napaka preverjanja Contact ID</translation>
    </message>
    <message>
        <source>GPRS hiba</source>
        <translation>Napaka GPRS</translation>
    </message>
    <message>
        <source>Zavaró jel észlelve</source>
        <translation>Zaznano motenje</translation>
    </message>
    <message>
        <source>Zavaró jel megszűnt</source>
        <translation>Motenje končano</translation>
    </message>
    <message>
        <source>SMS elküldve</source>
        <translation>SMS poslan</translation>
    </message>
    <message>
        <source>Bejövő SMS</source>
        <translation>Dohodni SMS</translation>
    </message>
    <message>
        <source>SMS küldése sikertelen</source>
        <translation>Pošiljanje SMS ni uspelo</translation>
    </message>
    <message>
        <source>Kimenő hívás (sikeres)</source>
        <translation>Odhodni klic (uspešen)</translation>
    </message>
    <message>
        <source>Első riasztás (BE1)</source>
        <translation>Prvi alarm (VH1)</translation>
    </message>
    <message>
        <source>Vezérlő indulása/újraindulása</source>
        <translation>Zagon/ponovni zagon krmilnika</translation>
    </message>
    <message>
        <source>Kimenet vezérlése (GPRS)</source>
        <translation>Krmiljenje izhoda (GPRS)</translation>
    </message>
    <message>
        <source>Belépés a hangmenübe</source>
        <translation>Vstop v glasovni meni</translation>
    </message>
    <message>
        <source>GPS időbélyeg</source>
        <translation>Časovni žig GPS</translation>
    </message>
    <message>
        <source>SMS küldés leállítva</source>
        <translation>Pošiljanje SMS ustavljeno</translation>
    </message>
    <message>
        <source>Napi SMS korlát elérve</source>
        <translation>Dosežena dnevna omejitev SMS</translation>
    </message>
    <message>
        <source>Telefoncsörgés</source>
        <translation>Zvonjenje telefona</translation>
    </message>
    <message>
        <source>Hívás</source>
        <translation>Klic</translation>
    </message>
    <message>
        <source>Hőmérséklet max</source>
        <translation>Temperatura maks.</translation>
    </message>
    <message>
        <source>Hőmérséklet min</source>
        <translation>Temperatura min.</translation>
    </message>
    <message>
        <source>Kimenet %1</source>
        <translation>Izhod %1</translation>
    </message>
</context>
<context>
    <name>ScreenSizeWindow</name>
    <message>
        <source>Képernyőfelbontás</source>
        <translation>Ločljivost zaslona</translation>
    </message>
    <message>
        <source>  Képernyőfelbontás  </source>
        <translation>  Ločljivost zaslona  </translation>
    </message>
    <message>
        <source>A program ablakai a kiválasztott képernyőfelbontáshoz igazodnak.</source>
        <translation>Okna programa se prilagodijo izbrani ločljivosti zaslona.</translation>
    </message>
    <message>
        <source>A modósításokhoz újrainditás szükséges!</source>
        <translation>Sprememba zahteva ponovni zagon programa!</translation>
    </message>
    <message>
        <source>Beállít</source>
        <translation>Nastavi</translation>
    </message>
</context>
<context>
    <name>SearchWindow</name>
    <message>
        <source>Csatlakoztassa a modult a számítógéphez. A program megkeresi, és a felismert modul ablakát magától megnyitja.</source>
        <translation>Modul povežite z računalnikom. Program ga poišče in sam odpre okno prepoznanega modula.</translation>
    </message>
    <message>
        <source>Bemutató modul nélkül: jobb egérgomb egy képen, majd &quot;Start DEMO&quot;.</source>
        <translation>Predstavitev brez modula: desni klik na sliko, nato &quot;Start DEMO&quot;.</translation>
    </message>
</context>
<context>
    <name>SendChanges</name>
    <message>
        <source>küldési szabály</source>
        <translation>pravilo pošiljanja</translation>
    </message>
    <message>
        <source>A küldés egyetlen beállítást sem változtat meg az eszközben.</source>
        <translation>Pošiljanje v napravi ne spremeni nobene nastavitve.</translation>
    </message>
    <message>
        <source>Az eszközben változó beállítások száma: %1.</source>
        <translation>Nastavitve, ki se v napravi spremenijo: %1.</translation>
    </message>
    <message>
        <source>Ebből a küldési szabályok miatt: %1 (jelölve).</source>
        <translation>Od tega zaradi pravil pošiljanja: %1 (označeno).</translation>
    </message>
</context>
<context>
    <name>SettingCaptions</name>
    <message>
        <source>GPRS szerver cím</source>
        <translation>Naslov strežnika GPRS</translation>
    </message>
    <message>
        <source>GPRS szerver IP cím</source>
        <translation>IP naslov strežnika GPRS</translation>
    </message>
    <message>
        <source>GPRS APN</source>
        <translation>GPRS APN</translation>
    </message>
    <message>
        <source>Firmware verzió</source>
        <translation>Različica vdelane programske opreme</translation>
    </message>
    <message>
        <source>Firmware build</source>
        <translation>Gradnja vdelane programske opreme</translation>
    </message>
    <message>
        <source>Teszt jelentés</source>
        <translation>Testno poročilo</translation>
    </message>
    <message>
        <source>Jogok</source>
        <translation>Pravice</translation>
    </message>
    <message>
        <source>%1. sor</source>
        <translation>%1. vrstica</translation>
    </message>
    <message>
        <source>(üres)</source>
        <translation>(prazno)</translation>
    </message>
    <message>
        <source>igen</source>
        <translation>da</translation>
    </message>
    <message>
        <source>nem</source>
        <translation>ne</translation>
    </message>
    <message>
        <source>(nincs kiválasztva)</source>
        <translation>(ni izbrano)</translation>
    </message>
</context>
<context>
    <name>SettingsCompare</name>
    <message>
        <source>Bemenet 1.</source>
        <translation>Vhod 1</translation>
    </message>
    <message>
        <source>Bemenet 2.</source>
        <translation>Vhod 2</translation>
    </message>
    <message>
        <source>Bemenet 3.</source>
        <translation>Vhod 3</translation>
    </message>
    <message>
        <source>Bemenet 4.</source>
        <translation>Vhod 4</translation>
    </message>
    <message>
        <source>Kimenet 1.</source>
        <translation>Izhod 1</translation>
    </message>
    <message>
        <source>Kimenet 2.</source>
        <translation>Izhod 2</translation>
    </message>
    <message>
        <source>Kimenet 3.</source>
        <translation>Izhod 3</translation>
    </message>
    <message>
        <source>Kimenet 4.</source>
        <translation>Izhod 4</translation>
    </message>
    <message>
        <source>Telefonszámok</source>
        <translation>Telefonske številke</translation>
    </message>
    <message>
        <source>Alapadatok</source>
        <translation>Osnovni podatki</translation>
    </message>
    <message>
        <source>Sebesség</source>
        <translation>Hitrost</translation>
    </message>
    <message>
        <source>Emelés</source>
        <translation>Dvig</translation>
    </message>
    <message>
        <source>Tamper</source>
        <translation>Tamper</translation>
    </message>
    <message>
        <source>Tápmonitor</source>
        <translation>Napajanje</translation>
    </message>
    <message>
        <source>Hőmérséklet</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Életjel küldése</source>
        <translation>Testno sporočilo</translation>
    </message>
    <message>
        <source>Anti-Jammer</source>
        <translation>Anti-Jammer</translation>
    </message>
    <message>
        <source>Nyitás/zárás</source>
        <translation>Odpiranje/zapiranje</translation>
    </message>
    <message>
        <source>Hangok</source>
        <translation>Zvoki</translation>
    </message>
    <message>
        <source>Távfelügyelet</source>
        <translation>Daljinski nadzor</translation>
    </message>
    <message>
        <source>Vonalszimulátor</source>
        <translation>Simulator linije</translation>
    </message>
    <message>
        <source>Jelszint TX</source>
        <translation>Nivo TX</translation>
    </message>
    <message>
        <source>Jelszint RX</source>
        <translation>Nivo RX</translation>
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
        <translation>Krmilne številke</translation>
    </message>
    <message>
        <source>Egyéb</source>
        <translation>Drugo</translation>
    </message>
    <message>
        <source>%1 és még %2</source>
        <translation>%1 in še %2</translation>
    </message>
</context>
<context>
    <name>SignalChartWindow</name>
    <message>
        <source>Olvasás</source>
        <translation>Beri</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Izhod</translation>
    </message>
    <message>
        <source>A modul nem válaszolt: a(z) %1. blokk kérése ismétlődik (%2×).</source>
        <translation>Modul ni odgovoril: blok %1 se zahteva znova (%2×).</translation>
    </message>
    <message>
        <source>Olvasás: %1 / %2 blokk, eddig %3 érték. (A napló vége előbb is jöhet.)</source>
        <translation>Branje: %1 / %2 blokov, doslej %3 vrednosti. (Dnevnik se lahko konča prej.)</translation>
    </message>
    <message>
        <source>A kiolvasás megszakadt: %1 érték látható.</source>
        <translation>Branje je bilo prekinjeno: prikazanih je %1 vrednosti.</translation>
    </message>
    <message>
        <source>Kiolvasás kész: a modul nem tárol térerő előzményt.</source>
        <translation>Branje končano: modul ne hrani zgodovine moči signala.</translation>
    </message>
    <message>
        <source>Kiolvasás kész: %1 érték.</source>
        <translation>Branje končano: %1 vrednosti.</translation>
    </message>
</context>
<context>
    <name>SignalHistoryRead</name>
    <message>
        <source>Térerő előzmények olvasása</source>
        <translation>Branje zgodovine jakosti signala</translation>
    </message>
</context>
<context>
    <name>SimPhoneBook</name>
    <message>
        <source>%1. sor: %2</source>
        <translation>Vrstica %1: %2</translation>
    </message>
    <message>
        <source>GSM telefonkönyv olvasás...</source>
        <translation>Branje imenika GSM...</translation>
    </message>
    <message>
        <source>GSM Telefonkönyv beírás sikeres!</source>
        <translation>Zapis imenika GSM uspešen!</translation>
    </message>
    <message>
        <source>GSM telefonkönyv beírás kész, sikertelen bejegyzések: %1</source>
        <translation>Zapis imenika GSM končan, neuspeli vnosi: %1</translation>
    </message>
    <message>
        <source>GSM telefonkönyv beírás...</source>
        <translation>Zapisovanje imenika GSM...</translation>
    </message>
    <message>
        <source>GSM telefonkönyv olvasás kész!</source>
        <translation>Branje imenika GSM končano!</translation>
    </message>
    <message>
        <source>A SIM telefonkönyv átvitele megszakadt.</source>
        <translation>Prenos imenika SIM je bil prekinjen.</translation>
    </message>
    <message>
        <source>%1. sor: legfeljebb %2 bejegyzés írható a SIM kártyára</source>
        <translation>%1. vrstica: na kartico SIM je mogoče zapisati največ %2 vnosov</translation>
    </message>
    <message>
        <source>SIM kártya írása</source>
        <translation>Zapis na kartico SIM</translation>
    </message>
    <message>
        <source>SIM kártya olvasása</source>
        <translation>Branje kartice SIM</translation>
    </message>
</context>
<context>
    <name>SmsServiceNumberWindow</name>
    <message>
        <source>Sikeres bejegyzés</source>
        <translation>Vnos uspešen</translation>
    </message>
    <message>
        <source>Sikertelen bejegyzés</source>
        <translation>Vnos ni uspel</translation>
    </message>
    <message>
        <source>Hiba, nincs megadva a telefonszám</source>
        <translation>Napaka, telefonska številka ni vnesena</translation>
    </message>
    <message>
        <source>Beállítás folyamatban!</source>
        <translation>Nastavljanje poteka!</translation>
    </message>
    <message>
        <source>SMS szerviz szám beállítása</source>
        <translation>Nastavitev številke SMS centra</translation>
    </message>
    <message>
        <source>SMS központ telefonszáma:</source>
        <translation>Telefonska številka centra SMS:</translation>
    </message>
    <message>
        <source>Beállítás / Újrainditás</source>
        <translation>Nastavi / Ponovni zagon</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Izhod</translation>
    </message>
</context>
<context>
    <name>SpeedPage</name>
    <message>
        <source>Invertált működés</source>
        <translation>Invertirano delovanje</translation>
    </message>
    <message>
        <source>Visszaállásról is SMS/hívás</source>
        <translation>SMS/klic tudi ob povrnitvi</translation>
    </message>
    <message>
        <source>Sebesség határ [km/h]:</source>
        <translation>Omejitev hitrosti [km/h]:</translation>
    </message>
    <message>
        <source>SMS szöveg:</source>
        <translation>Besedilo SMS:</translation>
    </message>
    <message>
        <source>Értesítendő telefonszámok beállítása:</source>
        <translation>Telefonske številke za obveščanje:</translation>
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
        <translation>Glasovni klic</translation>
    </message>
</context>
<context>
    <name>StartWindow</name>
    <message>
        <source>Válasszon nyelvet</source>
        <translation>Izberite jezik</translation>
    </message>
    <message>
        <source>COM port automatikus keresése</source>
        <translation>Samodejno iskanje vrat COM</translation>
    </message>
    <message>
        <source>  Termékek - kipróbálás  </source>
        <translation>  Izdelki - preizkus  </translation>
    </message>
    <message>
        <source>Próba</source>
        <translation>Preizkus</translation>
    </message>
    <message>
        <source>  Termékcsatlakoztatás  </source>
        <translation>  Priklop izdelka  </translation>
    </message>
    <message>
        <source>Indít</source>
        <translation>Zaženi</translation>
    </message>
    <message>
        <source>Indít/Alapértelmezett konfig</source>
        <translation>Zaženi/Privzeta konfig.</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Izhod</translation>
    </message>
    <message>
        <source>Válaszon COM portot</source>
        <translation>Izberite vrata COM</translation>
    </message>
    <message>
        <source>Válasszon COM portot</source>
        <translation>Izberite vrata COM</translation>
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
        <translation>Na nobenih vratih se ni odzvala nobena naprava. Iskanje se vrne na izbrana vrata.</translation>
    </message>
    <message>
        <source>Keresés leállítása</source>
        <translation>Ustavi iskanje</translation>
    </message>
    <message>
        <source>A soros portok ellenőrzése: hozzáférés, foglaltság, válaszoló eszköz</source>
        <translation>Preverjanje serijskih vrat: dostop, zasedenost, naprava, ki odgovarja</translation>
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
        <translation>Poizvedba stanja modula</translation>
    </message>
</context>
<context>
    <name>StatusText</name>
    <message>
        <source>Hálózatra nincs feljelentkezve</source>
        <translation>Ni prijavljen v omrežje</translation>
    </message>
    <message>
        <source>Saját hálózatra feljelentkezve</source>
        <translation>Prijavljen v domače omrežje</translation>
    </message>
    <message>
        <source>Hálózatra nincs feljelentkezve, előző roaming volt</source>
        <translation>Ni prijavljen v omrežje, prej gostovanje</translation>
    </message>
    <message>
        <source>Roaming hálózatra feljelentkezve</source>
        <translation>Prijavljen v omrežje gostovanja</translation>
    </message>
    <message>
        <source>Nincs hiba.</source>
        <translation>Ni napake.</translation>
    </message>
    <message>
        <source>Modem konfigurálás</source>
        <translation>Nastavljanje modema</translation>
    </message>
    <message>
        <source>GSM modul nem látható!</source>
        <translation>GSM modul ni najden!</translation>
    </message>
    <message>
        <source>SIM kártya nincs behelyezve!</source>
        <translation>SIM kartica ni vstavljena!</translation>
    </message>
    <message>
        <source>SIM kártya PIN kóddal zárolva!</source>
        <translation>SIM kartica zaklenjena s kodo PIN!</translation>
    </message>
    <message>
        <source>GSM modem módban van</source>
        <translation>GSM je v načinu modema</translation>
    </message>
    <message>
        <source>Nincs kapcsolat</source>
        <translation>Ni povezave</translation>
    </message>
    <message>
        <source>Csatlakozva</source>
        <translation>Povezano</translation>
    </message>
    <message>
        <source>Roaming</source>
        <translation>Gostovanje</translation>
    </message>
    <message>
        <source>Vonali feszültség: </source>
        <translation>Napetost linije: </translation>
    </message>
    <message>
        <source>GSM idő: </source>
        <translation>Čas GSM: </translation>
    </message>
</context>
<context>
    <name>TemperaturePage</name>
    <message>
        <source>Típus:</source>
        <translation>Tip:</translation>
    </message>
    <message>
        <source>00/ Nem használt</source>
        <translation>00/ Ni v uporabi</translation>
    </message>
    <message>
        <source>01/ 24h normál bemenet</source>
        <translation>01/ 24h normalni vhod</translation>
    </message>
    <message>
        <source>02/ Központi bemenet</source>
        <translation>02/ Vhod centrale</translation>
    </message>
    <message>
        <source>03/ Központi késl. bemenet</source>
        <translation>03/ Zakasn. vhod centrale</translation>
    </message>
    <message>
        <source>04/ Késletetet bemenet</source>
        <translation>04/ Zakasnjen vhod</translation>
    </message>
    <message>
        <source>05/ Ki/be kapcsolás</source>
        <translation>05/ Vklop / izklop</translation>
    </message>
    <message>
        <source>Invertált működés</source>
        <translation>Invertirano delovanje</translation>
    </message>
    <message>
        <source>Visszaállásról is SMS/hívás</source>
        <translation>SMS/klic tudi ob povrnitvi</translation>
    </message>
    <message>
        <source>Max. hőmérséklet</source>
        <translation>Maks. temperatura</translation>
    </message>
    <message>
        <source>Min. hőmérséklet</source>
        <translation>Min. temperatura</translation>
    </message>
    <message>
        <source>Bővítőmodullal használható!</source>
        <translation>Uporabno z razširitvenim modulom!</translation>
    </message>
    <message>
        <source>Értesítendő telefonszámok beállítása:</source>
        <translation>Telefonske številke za obveščanje:</translation>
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
        <translation>Glasovni klic</translation>
    </message>
</context>
<context>
    <name>TrackerExchange</name>
    <message>
        <source>Nem megfelelő hosszúságú a megadott IP cim</source>
        <translation>Vneseni IP naslov ima napačno dolžino</translation>
    </message>
    <message>
        <source>Tizedespont nem megfelelő helyen...</source>
        <translation>Pika na napačnem mestu...</translation>
    </message>
    <message>
        <source>Nem megfelelő hosszúságú a megadott PORT cim</source>
        <translation>Vnesena VRATA imajo napačno dolžino</translation>
    </message>
    <message>
        <source>Túl hosszú APN név Kérem vegye fel a kapcsolatot a fejlesztőkkel...</source>
        <translation>Predolgo ime APN. Obrnite se na razvijalce...</translation>
    </message>
    <message>
        <source>Összes adat kiolvasása sikeres!</source>
        <translation>Branje vseh podatkov uspešno!</translation>
    </message>
    <message>
        <source>Olvasás /régi/</source>
        <translation>Branje /staro/</translation>
    </message>
    <message>
        <source>Olvasás /új/</source>
        <translation>Branje /novo/</translation>
    </message>
    <message>
        <source>Egy művelet még folyamatban van.</source>
        <translation>Postopek še poteka.</translation>
    </message>
    <message>
        <source>Irás OK.</source>
        <translation>Pisanje OK.</translation>
    </message>
    <message>
        <source>írás /régi/</source>
        <translation>pisanje /staro/</translation>
    </message>
    <message>
        <source>Előbb olvassa ki a készüléket!</source>
        <translation>Najprej preberite napravo!</translation>
    </message>
    <message>
        <source>Írás /új/</source>
        <translation>Pisanje /novo/</translation>
    </message>
</context>
<context>
    <name>TrackerWindow</name>
    <message>
        <source>PC szoftver verzió: 1.0</source>
        <translation>Različica programa PC: 1.0</translation>
    </message>
    <message>
        <source>Nem megfelelo karakter</source>
        <translation>Neveljaven znak</translation>
    </message>
    <message>
        <source>KELPO konfigurációs lap</source>
        <translation>Konfiguracijska stran KELPO</translation>
    </message>
    <message>
        <source>APN Név&gt;</source>
        <translation>Ime APN&gt;</translation>
    </message>
    <message>
        <source>G sensor tiltása</source>
        <translation>Onemogoči G senzor</translation>
    </message>
    <message>
        <source>Olvasás</source>
        <translation>Preberi</translation>
    </message>
    <message>
        <source>Elküldés</source>
        <translation>Pošlji</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Izhod</translation>
    </message>
    <message>
        <source>Parancsok</source>
        <translation>Ukazi</translation>
    </message>
    <message>
        <source>Irás</source>
        <translation>Pisanje</translation>
    </message>
    <message>
        <source>IP cimek</source>
        <translation>IP naslovi</translation>
    </message>
    <message>
        <source>Egyéb</source>
        <translation>Drugo</translation>
    </message>
    <message>
        <source>Verzió</source>
        <translation>Različica</translation>
    </message>
</context>
<context>
    <name>UnknownChoices</name>
    <message>
        <source>a tárolt érték marad (%1)</source>
        <translation>shranjena vrednost ostane (%1)</translation>
    </message>
    <message>
        <source>%1 kerül az eszközbe</source>
        <translation>%1 se zapiše v napravo</translation>
    </message>
</context>
<context>
    <name>VoiceHeader</name>
    <message>
        <source>ERROR, hibás file</source>
        <translation>ERROR, napačna datoteka</translation>
    </message>
    <message>
        <source>%1 érték kell, a fájlban csak %2 sor van.</source>
        <translation>Potrebnih je %1 vrednosti, datoteka ima le %2 vrstic.</translation>
    </message>
    <message>
        <source>a %1. sor első mezője nem 0 és 65535 közötti szám.</source>
        <translation>prvo polje vrstice %1 ni število od 0 do 65535.</translation>
    </message>
    <message>
        <source>Rossz formátum</source>
        <translation>Napačna oblika</translation>
    </message>
    <message>
        <source>A hangmenü fájl rövidebb a fejlécnél: %1</source>
        <translation>Datoteka glasovnega menija je krajša od glave: %1</translation>
    </message>
</context>
<context>
    <name>VoicePage</name>
    <message>
        <source>Azonosító üzenet lejátszása az esemény üzenet előtt</source>
        <translation>Predvajaj identifikacijsko sporočilo pred sporočilom dogodka</translation>
    </message>
    <message>
        <source>Hangüzenetek</source>
        <translation>Glasovna sporočila</translation>
    </message>
    <message>
        <source>Azonosító:</source>
        <translation>Identifikator:</translation>
    </message>
    <message>
        <source>Kattintson ide a hangfájl kiválasztásához</source>
        <translation>Kliknite sem za izbiro zvočne datoteke</translation>
    </message>
    <message>
        <source>Feltöltés</source>
        <translation>Naloži</translation>
    </message>
    <message>
        <source>Lejátszás</source>
        <translation>Predvajaj</translation>
    </message>
    <message>
        <source>Leállítás</source>
        <translation>Ustavi</translation>
    </message>
    <message>
        <source>Felvétel</source>
        <translation>Snemaj</translation>
    </message>
    <message>
        <source>Bemenet 1:</source>
        <translation>Vhod 1:</translation>
    </message>
    <message>
        <source>Bemenet 2:</source>
        <translation>Vhod 2:</translation>
    </message>
    <message>
        <source>Bemenet 3:</source>
        <translation>Vhod 3:</translation>
    </message>
    <message>
        <source>Bemenet 4:</source>
        <translation>Vhod 4:</translation>
    </message>
    <message>
        <source>Tápfesz.:</source>
        <translation>Napajanje:</translation>
    </message>
    <message>
        <source>Tamper:</source>
        <translation>Sabotaža:</translation>
    </message>
    <message>
        <source>Hangfájl formátuma: 8Khz, 8bit, mono, PCM</source>
        <translation>Oblika zvočne datoteke: 8Khz, 8bit, mono, PCM</translation>
    </message>
    <message>
        <source>Megszakítás</source>
        <translation>Prekini</translation>
    </message>
</context>
<context>
    <name>VoicePageView</name>
    <message>
        <source>Voice Files (*.wav *.WAV);;All Files (*)</source>
        <translation>Zvočne datoteke (*.wav *.WAV);;Vse datoteke (*)</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>Notranji</translation>
    </message>
    <message>
        <source>Nem készült felvétel.</source>
        <translation>Nič ni bilo posneto.</translation>
    </message>
    <message>
        <source>Az addig felvett %1 mentve.</source>
        <translation>Do takrat posnetih %1 je shranjenih.</translation>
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
        <translation>Zvok sirene je daljši od %1 blokov: konec je izpuščen, da ne prepiše zvokov DTMF.</translation>
    </message>
    <message>
        <source>Hibás átvitel</source>
        <translation>Napačen prenos</translation>
    </message>
    <message>
        <source>Hangfeltöltés sikeres!</source>
        <translation>Nalaganje zvoka je uspelo!</translation>
    </message>
    <message>
        <source>Hangfeltöltés</source>
        <translation>Nalaganje govornih sporočil</translation>
    </message>
    <message>
        <source>A hang túl hosszú (%1 mp); ide legfeljebb %2 mp fér. Semmi sem lett elküldve.</source>
        <translation>Zvok je predolg (%1 s); sem gre največ %2 s. Nič ni bilo poslano.</translation>
    </message>
</context>
<context>
    <name>VoiceUploadTools</name>
    <message>
        <source>Próba módban nincs csatlakoztatott eszköz: a feltöltés nem indul.</source>
        <translation>V preizkusnem načinu ni priključene naprave: nalaganje se ne začne.</translation>
    </message>
    <message>
        <source>Egy másik művelet fut, várja meg a végét.</source>
        <translation>Poteka druga operacija, počakajte, da se konča.</translation>
    </message>
    <message>
        <source>VOICE fejlcéc szerkesztő</source>
        <translation>Urejevalnik glave VOICE</translation>
    </message>
    <message>
        <source>fejléc file (*.csv *.CSV)</source>
        <translation>datoteka glave (*.csv *.CSV)</translation>
    </message>
    <message>
        <source>A hangmenü fejléce beírva: %1</source>
        <translation>Glava glasovnega menija zapisana: %1</translation>
    </message>
    <message>
        <source>Hangmappa (sziréna, DTMF):</source>
        <translation>Mapa zvokov (sirena, DTMF):</translation>
    </message>
</context>
<context>
    <name>WavFile</name>
    <message>
        <source>Rossz formátum</source>
        <translation>Napačna oblika</translation>
    </message>
    <message>
        <source>%1 Hz, %2 bit, %3 csatorna, formátumkód %4; 8000 Hz, 8 bit, mono PCM kell.</source>
        <translation>%1 Hz, %2 bit, %3 kanali, koda oblike %4; potrebno je 8000 Hz, 8 bit, mono PCM.</translation>
    </message>
    <message>
        <source>A hangfájl nem nyitható meg: %1</source>
        <translation>Zvočne datoteke ni mogoče odpreti: %1</translation>
    </message>
</context>
<context>
    <name>WindowSet</name>
    <message>
        <source>Az előzmények nem menthetők; az átvitel ettől függetlenül rendben lezajlott.

%1</source>
        <translation>Zgodovine ni mogoče shraniti; sam prenos je bil uspešno zaključen.

%1</translation>
    </message>
</context>
<context>
    <name>WiringDiagram</name>
    <message>
        <source>Ehhez az eszköztípushoz nincs bekötési rajz.</source>
        <translation>Za to vrsto naprave ni sheme vezave.</translation>
    </message>
    <message>
        <source>GSM antenna</source>
        <translation>Antena GSM</translation>
    </message>
    <message>
        <source>GPS antenna</source>
        <translation>Antena GPS</translation>
    </message>
    <message>
        <source>Sorkapocs, balról jobbra</source>
        <translation>Priključna letev, od leve proti desni</translation>
    </message>
    <message>
        <source>Tápegység 12 V DC</source>
        <translation>Napajalnik 12 V DC</translation>
    </message>
    <message>
        <source>Szabotázskapcsoló a GND kapocsra</source>
        <translation>Sabotažno stikalo na sponko GND</translation>
    </message>
    <message>
        <source>A riasztóközpont tárcsázója</source>
        <translation>Klicnik alarmne centrale</translation>
    </message>
    <message>
        <source>Vezetékes telefonvonal</source>
        <translation>Stacionarna telefonska linija</translation>
    </message>
    <message>
        <source>Kaputelefon mikrofon</source>
        <translation>Mikrofon domofona</translation>
    </message>
    <message>
        <source>Kaputelefon hangszóró</source>
        <translation>Zvočnik domofona</translation>
    </message>
    <message>
        <source>Érzékelő vagy központ kimenete a GND kapocsra</source>
        <translation>Detektor ali izhod centrale na sponko GND</translation>
    </message>
    <message>
        <source>Relé, sziréna vagy jelzőfény</source>
        <translation>Rele, sirena ali signalna lučka</translation>
    </message>
</context>
<context>
    <name>WiringLayout</name>
    <message>
        <source>Tápfeszültség +12 V DC</source>
        <translation>Napajanje +12 V DC</translation>
    </message>
    <message>
        <source>Közös föld (GND)</source>
        <translation>Skupna masa (GND)</translation>
    </message>
    <message>
        <source>Szabotázs hurok</source>
        <translation>Sabotažna zanka</translation>
    </message>
    <message>
        <source>Riasztóközpont telefonvonala</source>
        <translation>Telefonska linija alarmne centrale</translation>
    </message>
    <message>
        <source>Külső telefonvonal</source>
        <translation>Zunanja telefonska linija</translation>
    </message>
    <message>
        <source>Mikrofon</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>Hangszóró</source>
        <translation>Zvočnik</translation>
    </message>
    <message>
        <source>Bemenet %1</source>
        <translation>Vhod %1</translation>
    </message>
    <message>
        <source>Kimenet %1</source>
        <translation>Izhod %1</translation>
    </message>
</context>
<context>
    <name>WiringWindow</name>
    <message>
        <source>Bekötési rajz</source>
        <translation>Shema vezave</translation>
    </message>
    <message>
        <source>Sorkapocs</source>
        <translation>Priključna letev</translation>
    </message>
    <message>
        <source>Nyomtatás</source>
        <translation>Natisni</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Izhod</translation>
    </message>
</context>
<context>
    <name>WriteChecks</name>
    <message>
        <source>%1: üres telefonszám van címzettként bejelölve (%2); erre a számra nem megy értesítés.</source>
        <translation>%1: kot prejemnik je označena prazna telefonska številka (%2); tja ne gre nobeno obvestilo.</translation>
    </message>
    <message>
        <source>%1: a telefonszám olyan karaktert tartalmaz, amelyet a hálózat nem tárcsáz (csak számjegyek és egy kezdő + jel lehetnek benne).</source>
        <translation>%1: telefonska številka vsebuje znak, ki ga omrežje ne izbira (dovoljene so le števke in en začetni +).</translation>
    </message>
    <message>
        <source>%1: az életjel küldés be van kapcsolva, de nincs kinek küldeni.</source>
        <translation>%1: pošiljanje življenjskega signala je vklopljeno, vendar ni prejemnika.</translation>
    </message>
    <message>
        <source>%1: a távfelügyeleti jelentés be van kapcsolva, de nincs megadva távfelügyeleti telefonszám vagy szerver.</source>
        <translation>%1: poročanje nadzornemu centru je vklopljeno, vendar ni vpisane telefonske številke centra ali strežnika.</translation>
    </message>
    <message>
        <source>%1: a Contact ID jelentés be van kapcsolva, de nincs ügyfélkód.</source>
        <translation>%1: poročanje Contact ID je vklopljeno, vendar ni kode naročnika.</translation>
    </message>
    <message>
        <source>%1: ez a telefonszám már szerepel a vezérlő telefonszámok között (%2).</source>
        <translation>%1: ta telefonska številka je že na seznamu krmilnih telefonskih številk (%2).</translation>
    </message>
    <message>
        <source>%1: jogosultság van beállítva telefonszám nélküli sorhoz (összesen %2 ilyen sor).</source>
        <translation>%1: vrstici brez telefonske številke so dodeljene pravice (skupaj %2 takih vrstic).</translation>
    </message>
    <message>
        <source>%1: az eszköz olyan értéket tárol, amelyet a program nem ismer; a lista nem kínálja fel.</source>
        <translation>%1: naprava hrani vrednost, ki je program ne pozna; seznam je ne ponuja.</translation>
    </message>
    <message>
        <source>%1: a(z) %2 érték kívül esik a megengedett tartományon (%3).</source>
        <translation>%1: vrednost %2 je zunaj dovoljenega obsega (%3).</translation>
    </message>
    <message>
        <source>%1: a szöveg olyan karaktert tartalmaz, amelyet az eszköz kódlapja nem tud tárolni; helyette &quot;?&quot; kerül az eszközbe.</source>
        <translation>%1: besedilo vsebuje znak, ki ga kodna stran naprave ne more shraniti; naprava namesto njega prejme &quot;?&quot;.</translation>
    </message>
    <message>
        <source>hiba</source>
        <translation>napaka</translation>
    </message>
    <message>
        <source>figyelmeztetés</source>
        <translation>opozorilo</translation>
    </message>
</context>
<context>
    <name>ZoneModuleExchange</name>
    <message>
        <source>Előbb olvassa ki a készüléket!</source>
        <translation>Najprej preberite napravo!</translation>
    </message>
    <message>
        <source>Egy művelet még folyamatban van.</source>
        <translation>Postopek še poteka.</translation>
    </message>
</context>
<context>
    <name>ZoneModuleWindow</name>
    <message>
        <source>szoftver verzio&gt; 1.</source>
        <translation>različica programa&gt; 1.</translation>
    </message>
    <message>
        <source>hiba GPS ertek</source>
        <translation>napačna vrednost GPS</translation>
    </message>
    <message>
        <source>Értesitendő telefonszám:</source>
        <translation>Telefonska številka za obvestilo:</translation>
    </message>
    <message>
        <source>Pozició minumum érték</source>
        <translation>Najmanjša vrednost položaja</translation>
    </message>
    <message>
        <source>Pozició maximum érték</source>
        <translation>Največja vrednost položaja</translation>
    </message>
    <message>
        <source>Olvasás</source>
        <translation>Preberi</translation>
    </message>
    <message>
        <source>Elküldés</source>
        <translation>Pošlji</translation>
    </message>
    <message>
        <source>Bekötési rajz</source>
        <translation>Shema vezave</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Izhod</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>A beállítások fájlja nem használható, a program kilép.</source>
        <translation>Datoteke z nastavitvami ni mogoče uporabiti; program se bo zaprl.</translation>
    </message>
</context>
</TS>

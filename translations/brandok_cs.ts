<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="hu">
<context>
    <name>AdminPage</name>
    <message>
        <source>Modul állapotok</source>
        <translation>Stavy modulu</translation>
    </message>
    <message>
        <source>Mentés fájlba</source>
        <translation>Uložit do souboru</translation>
    </message>
    <message>
        <source>Megnyitás fájlból</source>
        <translation>Otevřít ze souboru</translation>
    </message>
    <message>
        <source>Memory load</source>
        <translation>Memory load</translation>
    </message>
    <message>
        <source>Hangfájlok feltöltése</source>
        <translation>Nahrání zvukových souborů</translation>
    </message>
    <message>
        <source>Sziréna Hangfile Beírása</source>
        <translation>Zápis zvuku sirény</translation>
    </message>
    <message>
        <source>Hangmenu</source>
        <translation>Hlasové menu</translation>
    </message>
    <message>
        <source>Megszakítás</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Hangmappa (sziréna, DTMF):</source>
        <translation>Složka zvuků (siréna, DTMF):</translation>
    </message>
    <message>
        <source>Tallózás...</source>
        <translation>Procházet...</translation>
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
        <translation>3_Siréna</translation>
    </message>
    <message>
        <source>4_Hangmenü</source>
        <translation>4_Hlasové menu</translation>
    </message>
    <message>
        <source>ALL download</source>
        <translation>ALL download</translation>
    </message>
    <message>
        <source>Egy másik művelet fut, várja meg a végét.</source>
        <translation>Probíhá jiná operace, počkejte na její konec.</translation>
    </message>
    <message>
        <source>ALL download kész.</source>
        <translation>ALL download dokončen.</translation>
    </message>
    <message>
        <source>Megszakítva</source>
        <translation>Přerušeno</translation>
    </message>
</context>
<context>
    <name>AntiJammerPage</name>
    <message>
        <source>Szirénahang</source>
        <translation>Siréna</translation>
    </message>
    <message>
        <source>Távfelügyelet értesítés</source>
        <translation>Hlášení na PCO</translation>
    </message>
    <message>
        <source>Kimenet1 vezérlése</source>
        <translation>Ovládání výstupu 1</translation>
    </message>
    <message>
        <source>Kimenet2 vezérlése</source>
        <translation>Ovládání výstupu 2</translation>
    </message>
    <message>
        <source>SMS szöveg:</source>
        <translation>Text SMS:</translation>
    </message>
    <message>
        <source>Értesítendő telefonszámok beállítása:</source>
        <translation>Telefonní čísla k upozornění:</translation>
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
        <translation>Hlasové volání</translation>
    </message>
</context>
<context>
    <name>BasicDataPage</name>
    <message>
        <source>Ügyfél név</source>
        <translation>Jméno zákazníka</translation>
    </message>
    <message>
        <source>Telepítési cím</source>
        <translation>Adresa instalace</translation>
    </message>
    <message>
        <source>GSM telefonszám</source>
        <translation>Telefonní číslo GSM</translation>
    </message>
    <message>
        <source>Riasztóközpont típusa</source>
        <translation>Typ ústředny</translation>
    </message>
    <message>
        <source>GSM átjelző típusa</source>
        <translation>Typ GSM komunikátoru</translation>
    </message>
    <message>
        <source>Telepítés dátuma</source>
        <translation>Datum instalace</translation>
    </message>
    <message>
        <source>Van új elérhető firmware!</source>
        <translation>Je k dispozici nový firmware!</translation>
    </message>
</context>
<context>
    <name>BusPanelQuery</name>
    <message>
        <source>BUS panel lekérdezése</source>
        <translation>Dotaz na BUS panel</translation>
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
        <translation>CH1 nastavená hodnota:</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Konec</translation>
    </message>
    <message>
        <source>Nem válaszolt BUS panel: ellenőrizze, hogy a panel csatlakozik-e a modulhoz. A lekérdezés folytatódik.</source>
        <translation>Žádný BUS panel neodpověděl: zkontrolujte, zda je panel připojen k modulu. Dotazování pokračuje.</translation>
    </message>
</context>
<context>
    <name>BusyNotice</name>
    <message>
        <source>Most ez fut: %1. Ez az ablak akkor indítható, amikor véget ér.</source>
        <translation>Právě běží: %1. Toto okno lze spustit, až skončí.</translation>
    </message>
    <message>
        <source>Néhány másodperc, és ez az ablak indítható.</source>
        <translation>Za několik sekund bude možné toto okno spustit.</translation>
    </message>
    <message>
        <source>Ez az ablak utána magától indul.</source>
        <translation>Potom se toto okno spustí samo.</translation>
    </message>
    <message>
        <source>Most ez fut: %1. Ez az ablak magától indul, amikor véget ér.</source>
        <translation>Nyní běží: %1. Toto okno se spustí samo, až to skončí.</translation>
    </message>
</context>
<context>
    <name>CallerListPage</name>
    <message>
        <source>Belső memória</source>
        <translation>Interní paměť</translation>
    </message>
    <message>
        <source>Telefonszám</source>
        <translation>Telefonní číslo</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>Kimenet 1. vezérlése</source>
        <translation>Ovládání výstupu 1</translation>
    </message>
    <message>
        <source>Kimenet 2. vezérlése</source>
        <translation>Ovládání výstupu 2</translation>
    </message>
    <message>
        <source>Kimenet 3. vezérlése</source>
        <translation>Ovládání výstupu 3</translation>
    </message>
    <message>
        <source>Kimenet 4. vezérlése</source>
        <translation>Ovládání výstupu 4</translation>
    </message>
    <message>
        <source>Open/Close</source>
        <translation>Open/Close</translation>
    </message>
    <message>
        <source>Hangmenünél nem kér biztonsági kódot</source>
        <translation>Hlasové menu bez bezpečnostního kódu</translation>
    </message>
    <message>
        <source>Direct DTMF Control</source>
        <translation>Direct DTMF Control</translation>
    </message>
    <message>
        <source>Keresés</source>
        <translation>Hledat</translation>
    </message>
    <message>
        <source>Kiolvasás</source>
        <translation>Načíst</translation>
    </message>
    <message>
        <source>Feltöltés</source>
        <translation>Nahrát</translation>
    </message>
    <message>
        <source>Fájlból betöltés</source>
        <translation>Načíst ze souboru</translation>
    </message>
    <message>
        <source>Fájlba mentés</source>
        <translation>Uložit do souboru</translation>
    </message>
    <message>
        <source>Test CALL</source>
        <translation>Test CALL</translation>
    </message>
    <message>
        <source>SIM kártya memória</source>
        <translation>Paměť SIM karty</translation>
    </message>
    <message>
        <source>SIM</source>
        <translation>SIM</translation>
    </message>
    <message>
        <source>Név</source>
        <translation>Jméno</translation>
    </message>
    <message>
        <source>Új sor hozzáadása</source>
        <translation>Přidat nový řádek</translation>
    </message>
    <message>
        <source>SIM kártya összes telefonszám tiltva</source>
        <translation>Všechna čísla SIM karty zakázána</translation>
    </message>
    <message>
        <source>Megszakítás</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>250db szám ir/olvas</source>
        <translation>Číst/zapisovat 250 čísel</translation>
    </message>
</context>
<context>
    <name>ComPortWindow</name>
    <message>
        <source>Rendben (kilép)</source>
        <translation>OK (konec)</translation>
    </message>
    <message>
        <source>Mégse</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Más port: például COM12 vagy /dev/ttyUSB0</source>
        <translation>Jiný port: např. COM12 nebo /dev/ttyUSB0</translation>
    </message>
    <message>
        <source>„%1” nem port. Válasszon a listából, vagy írjon be egy portot (COM12) vagy az eszköz elérési útját (/dev/ttyUSB0).</source>
        <translation>„%1“ není port. Vyberte port ze seznamu, nebo zadejte port (COM12) či cestu k zařízení (/dev/ttyUSB0).</translation>
    </message>
</context>
<context>
    <name>CommandEngine</name>
    <message>
        <source>Modul firmware verzió: </source>
        <translation>Verze firmwaru modulu: </translation>
    </message>
    <message>
        <source>Összes adat kiolvasása folyamatban...</source>
        <translation>Probíhá načítání všech dat...</translation>
    </message>
    <message>
        <source>Összes adat elküldése folyamatban...</source>
        <translation>Probíhá odesílání všech dat...</translation>
    </message>
    <message>
        <source>Óra szinkronizálása a PC órájával folyamatban...</source>
        <translation>Probíhá synchronizace hodin s PC...</translation>
    </message>
    <message>
        <source>GSM ellenőrzése</source>
        <translation>Kontrola GSM</translation>
    </message>
    <message>
        <source>Összes adat kiolvasása sikeres!</source>
        <translation>Načtení všech dat úspěšné!</translation>
    </message>
    <message>
        <source>Firmware: </source>
        <translation>Firmware: </translation>
    </message>
    <message>
        <source>Óra szinkronizálása a PC órájával sikeres!</source>
        <translation>Synchronizace hodin s PC úspěšná!</translation>
    </message>
    <message>
        <source>Adatküldés sikeres!</source>
        <translation>Odeslání dat úspěšné!</translation>
    </message>
    <message>
        <source>Sikeres napló és térerő törlés</source>
        <translation>Úspěšné smazání deníku a síly signálu</translation>
    </message>
    <message>
        <source>Megszakítva</source>
        <translation>Přerušeno</translation>
    </message>
    <message>
        <source>A modul biztonsági kóddal zárolt: a parancs nem futott le.</source>
        <translation>Modul je uzamčen bezpečnostním kódem: příkaz nebyl proveden.</translation>
    </message>
    <message>
        <source>A modul most az új beállításoknak csak egy részét tartalmazza: az adatokat újra el kell küldeni!</source>
        <translation>Modul nyní obsahuje jen část nových nastavení: data je nutné odeslat znovu!</translation>
    </message>
    <message>
        <source>Váratlan adat érkezett a vonalon: az olvasás nem teljes, ismételje meg!</source>
        <translation>Na lince přišla neočekávaná data: čtení není úplné, opakujte ho!</translation>
    </message>
    <message>
        <source>Egy másik művelet fut (%1), várja meg a végét vagy szakítsa meg.</source>
        <translation>Probíhá jiná operace (%1); počkejte na její konec nebo ji přerušte.</translation>
    </message>
    <message>
        <source>a modul biztonsági kódra vár</source>
        <translation>modul čeká na bezpečnostní kód</translation>
    </message>
    <message>
        <source>Összes adat kiolvasása</source>
        <translation>Čtení všech dat</translation>
    </message>
    <message>
        <source>Összes adat elküldése</source>
        <translation>Odeslání všech dat</translation>
    </message>
    <message>
        <source>Hívólista átvitele</source>
        <translation>Přenos seznamu volajících</translation>
    </message>
    <message>
        <source>Firmware verzió ellenőrzése</source>
        <translation>Kontrola verze firmwaru</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>Monitor</translation>
    </message>
    <message>
        <source>Visszatérés a modul normál üzemmódjába</source>
        <translation>Návrat modulu do normálního režimu</translation>
    </message>
    <message>
        <source>Óra szinkronizálása</source>
        <translation>Synchronizace hodin</translation>
    </message>
    <message>
        <source>parancs %1</source>
        <translation>příkaz %1</translation>
    </message>
    <message>
        <source>A modul nem nyugtázta a normál üzemmódba lépést!</source>
        <translation>Modul nepotvrdil návrat do normálního režimu!</translation>
    </message>
    <message>
        <source>A GSM modem visszakapcsolása...</source>
        <translation>Přepínání GSM modemu zpět...</translation>
    </message>
    <message>
        <source>A modul ismét normál üzemmódban.</source>
        <translation>Modul je opět v normálním režimu.</translation>
    </message>
    <message>
        <source>Vezérlő telefonszámok kiolvasása sikeres!</source>
        <translation>Řídicí telefonní čísla úspěšně přečtena!</translation>
    </message>
</context>
<context>
    <name>CommunicatorForm</name>
    <message>
        <source>1 bemenet riasztas</source>
        <translation>Poplach vstup 1</translation>
    </message>
    <message>
        <source>2 bemenet riasztas</source>
        <translation>Poplach vstup 2</translation>
    </message>
    <message>
        <source>3 bemenet riasztas</source>
        <translation>Poplach vstup 3</translation>
    </message>
    <message>
        <source>4 bemenet riasztas</source>
        <translation>Poplach vstup 4</translation>
    </message>
    <message>
        <source>Sebesseg tullepes</source>
        <translation>Prekrocena rychlost</translation>
    </message>
    <message>
        <source>Belső szabotázs riasztás</source>
        <translation>Poplach vnitrni sabotaze</translation>
    </message>
    <message>
        <source>Belso taphiba riasztas</source>
        <translation>Poplach vypadek napajeni</translation>
    </message>
    <message>
        <source>Eletjel kuldes, minden rendben..</source>
        <translation>Kontrolni signal, vse v poradku..</translation>
    </message>
    <message>
        <source>nyitás</source>
        <translation>odstrezeni</translation>
    </message>
    <message>
        <source>zárás</source>
        <translation>zastrezeni</translation>
    </message>
    <message>
        <source>Riasztas, JAMMER detect</source>
        <translation>Poplach, JAMMER zjisten</translation>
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
        <translation>Základní údaje</translation>
    </message>
    <message>
        <source>Telefonszámok</source>
        <translation>Telefonní čísla</translation>
    </message>
    <message>
        <source>Vezérlő telefonszámok</source>
        <translation>Ovládací čísla</translation>
    </message>
    <message>
        <source>Bemenetek</source>
        <translation>Vstupy</translation>
    </message>
    <message>
        <source>Bemenet 1.</source>
        <translation>Vstup 1</translation>
    </message>
    <message>
        <source>Bemenet 2.</source>
        <translation>Vstup 2</translation>
    </message>
    <message>
        <source>Bemenet 3.</source>
        <translation>Vstup 3</translation>
    </message>
    <message>
        <source>Bemenet 4.</source>
        <translation>Vstup 4</translation>
    </message>
    <message>
        <source>Be5</source>
        <translation>Vst5</translation>
    </message>
    <message>
        <source>Be6</source>
        <translation>Vst6</translation>
    </message>
    <message>
        <source>Be7</source>
        <translation>Vst7</translation>
    </message>
    <message>
        <source>Be8</source>
        <translation>Vst8</translation>
    </message>
    <message>
        <source>Kimenetek</source>
        <translation>Výstupy</translation>
    </message>
    <message>
        <source>Kimenet 1.</source>
        <translation>Výstup 1</translation>
    </message>
    <message>
        <source>Kimenet 2.</source>
        <translation>Výstup 2</translation>
    </message>
    <message>
        <source>Kimenet 3.</source>
        <translation>Výstup 3</translation>
    </message>
    <message>
        <source>Kimenet 4.</source>
        <translation>Výstup 4</translation>
    </message>
    <message>
        <source>Tamper</source>
        <translation>Tamper</translation>
    </message>
    <message>
        <source>Tápmonitor</source>
        <translation>Napájení</translation>
    </message>
    <message>
        <source>Életjel küldése</source>
        <translation>Kontrolní hlášení</translation>
    </message>
    <message>
        <source>Hőmérséklet</source>
        <translation>Teplota</translation>
    </message>
    <message>
        <source>Sebesség</source>
        <translation>Rychlost</translation>
    </message>
    <message>
        <source>Emelés</source>
        <translation>Zdvih</translation>
    </message>
    <message>
        <source>Anti-Jammer</source>
        <translation>Anti-Jammer</translation>
    </message>
    <message>
        <source>Nyitás/zárás</source>
        <translation>Otevření/zavření</translation>
    </message>
    <message>
        <source>Egyéb</source>
        <translation>Ostatní</translation>
    </message>
    <message>
        <source>Távfelügyelet</source>
        <translation>Monitorování</translation>
    </message>
    <message>
        <source>Vonalszimulátor</source>
        <translation>Simulátor linky</translation>
    </message>
    <message>
        <source>CID/SMS</source>
        <translation>CID/SMS</translation>
    </message>
    <message>
        <source>Hangok</source>
        <translation>Zvuky</translation>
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
        <translation>Načíst</translation>
    </message>
    <message>
        <source>Elküldés</source>
        <translation>Odeslat</translation>
    </message>
    <message>
        <source>GSM</source>
        <translation>GSM</translation>
    </message>
    <message>
        <source>Karbantartás</source>
        <translation>Údržba</translation>
    </message>
    <message>
        <source>Beállítások</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>Fájlműveletek</source>
        <translation>Soubor</translation>
    </message>
    <message>
        <source>Saját Profil</source>
        <translation>Vlastní profil</translation>
    </message>
    <message>
        <source>Nyelv (Language)</source>
        <translation>Jazyk (Language)</translation>
    </message>
    <message>
        <source>Fejlesztői parancsok</source>
        <translation>Vývojářské příkazy</translation>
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
        <translation>Synchronizace hodin</translation>
    </message>
    <message>
        <source>GSM információk</source>
        <translation>GSM informace</translation>
    </message>
    <message>
        <source>SMS szerviz szám beállítása</source>
        <translation>Nastavení čísla SMS centra</translation>
    </message>
    <message>
        <source>Reset GSM</source>
        <translation>Reset GSM</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Konec</translation>
    </message>
    <message>
        <source>GSM szoftver verzió</source>
        <translation>Verze softwaru GSM</translation>
    </message>
    <message>
        <source>Modul állapot megjelenítése</source>
        <translation>Zobrazit stav modulu</translation>
    </message>
    <message>
        <source>GSM óra szinkronozása</source>
        <translation>Synchronizace hodin GSM</translation>
    </message>
    <message>
        <source>PC biztonsági kód</source>
        <translation>Bezpečnostní kód PC</translation>
    </message>
    <message>
        <source>SIM PIN kód kikapcsolása</source>
        <translation>Vypnutí PIN kódu SIM</translation>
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
        <translation>Načíst paměť událostí</translation>
    </message>
    <message>
        <source>Térerő</source>
        <translation>Síla signálu</translation>
    </message>
    <message>
        <source>Kártya egyenleg lekérdezése</source>
        <translation>Zjištění kreditu karty</translation>
    </message>
    <message>
        <source>IMEI number</source>
        <translation>IMEI number</translation>
    </message>
    <message>
        <source>Adathívás test</source>
        <translation>Test datového volání</translation>
    </message>
    <message>
        <source>Voice hívás test</source>
        <translation>Test hlasového volání</translation>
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
        <translation>Nastavení rozlišení obrazovky</translation>
    </message>
    <message>
        <source>Megerősítő kérdések tiltva!</source>
        <translation>Potvrzovací dotazy vypnuty!</translation>
    </message>
    <message>
        <source>Mentés külső fájlba</source>
        <translation>Uložit do externího souboru</translation>
    </message>
    <message>
        <source>Megnyitás külső fájlból</source>
        <translation>Otevřít z externího souboru</translation>
    </message>
    <message>
        <source>Mentés</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Tiltás</source>
        <translation>Zakázat</translation>
    </message>
    <message>
        <source>Külső RS232 hivas</source>
        <translation>Externí volání RS232</translation>
    </message>
    <message>
        <source>PC security code</source>
        <translation>PC security code</translation>
    </message>
    <message>
        <source>Gorog karakter</source>
        <translation>Řecké znaky</translation>
    </message>
    <message>
        <source>Event DELETE</source>
        <translation>Event DELETE</translation>
    </message>
    <message>
        <source>Bekötési rajz</source>
        <translation>Schéma zapojení</translation>
    </message>
    <message>
        <source>Verzió</source>
        <translation>Verze</translation>
    </message>
    <message>
        <source>Kapcsolat</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>Kérem, ne használjon ékezetes karaktereket, mert rosszul jelenhetnek meg a telefonon!</source>
        <translation>Prosím, nepoužívejte diakritiku, v telefonu se může zobrazit chybně!</translation>
    </message>
    <message>
        <source>Biztonsági kód nem megfelelő</source>
        <translation>Nesprávný bezpečnostní kód</translation>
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
        <translation>Opravdu chcete odeslat data?</translation>
    </message>
    <message>
        <source>Biztosan újra akarja indítani a modult?</source>
        <translation>Opravdu chcete restartovat modul?</translation>
    </message>
    <message>
        <source>Kérem adja meg a biztonsági kódot</source>
        <translation>Zadejte bezpečnostní kód</translation>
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
        <translation>Uložit soubor (*.dat)</translation>
    </message>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Művelet van folyamatban, biztosan ki akar lépni?!</source>
        <translation>Probíhá operace, opravdu chcete skončit?!</translation>
    </message>
    <message>
        <source>Biztosan ki akar lépni?</source>
        <translation>Opravdu chcete skončit?</translation>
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
        <translation>SIM jména</translation>
    </message>
    <message>
        <source>Az összes eseményhez hozzárendeljük a fenti lista telefonszámait! Biztosan folytatja?</source>
        <translation>Telefonní čísla z uvedeného seznamu budou přiřazena ke všem událostem! Opravdu chcete pokračovat?</translation>
    </message>
    <message>
        <source>Sablon Betöltése</source>
        <translation>Načíst šablonu</translation>
    </message>
    <message>
        <source>Alap ContactID kódok betöltése</source>
        <translation>Načíst výchozí kódy ContactID</translation>
    </message>
    <message>
        <source>Szinkronizálás</source>
        <translation>Synchronizovat</translation>
    </message>
    <message>
        <source>A telefonszámban csak számjegy és az első helyen &quot;+&quot; állhat, legfeljebb 16 karakter; a többit kihagytuk.</source>
        <translation>Telefonní číslo smí obsahovat jen číslice a na prvním místě &quot;+&quot;, nejvýše 16 znaků; zbytek byl vynechán.</translation>
    </message>
    <message>
        <source>DEMO mód, nincs eszköz</source>
        <translation>Režim DEMO, bez zařízení</translation>
    </message>
    <message>
        <source>Vezérlő telefonszámok feltöltése sikeres!</source>
        <translation>Nahrání ovládacích čísel úspěšné!</translation>
    </message>
    <message>
        <source>Ügyfél:</source>
        <translation>Zákazník:</translation>
    </message>
    <message>
        <source>Nyelv kiválasztása</source>
        <translation>Výběr jazyka</translation>
    </message>
    <message>
        <source>Fájl mentve: %1</source>
        <translation>Soubor uložen: %1</translation>
    </message>
    <message>
        <source>Fájl megnyitva: %1</source>
        <translation>Soubor otevřen: %1</translation>
    </message>
    <message>
        <source>A kódban csak számjegy, A-F, &quot;?&quot; és &quot;x&quot; állhat, legfeljebb %1 karakter; a többit kihagytuk.</source>
        <translation>Kód smí obsahovat jen číslice, A-F, &quot;?&quot; a &quot;x&quot;, nejvýše %1 znaků; zbytek byl vynechán.</translation>
    </message>
    <message>
        <source>Megszakítás</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Leállítja a folyamatban lévő átvitelt; a félbemaradt átvitel sikertelennek számít.</source>
        <translation>Zastaví probíhající přenos; nedokončený přenos se počítá jako neúspěšný.</translation>
    </message>
    <message>
        <source>Előzmények...</source>
        <translation>Historie...</translation>
    </message>
    <message>
        <source>Összehasonlítás...</source>
        <translation>Porovnat...</translation>
    </message>
    <message>
        <source>Az ellenőrzés ezeket találta:</source>
        <translation>Kontrola našla následující:</translation>
    </message>
    <message>
        <source>BUS panel</source>
        <translation>BUS panel</translation>
    </message>
    <message>
        <source>Átadási jegyzőkönyv…</source>
        <translation>Předávací protokol…</translation>
    </message>
    <message>
        <source>VOICE fejlcéc szerkesztő</source>
        <translation>Editor hlavičky VOICE</translation>
    </message>
    <message>
        <source>Ezeknél a listáknál az eszköz értéke nincs a választható elemek között:</source>
        <translation>V těchto seznamech hodnota zařízení není mezi možnostmi:</translation>
    </message>
    <message>
        <source>Az olvasás felülírja őket az eszközben tárolt értékekkel.</source>
        <translation>Čtení je nahradí hodnotami uloženými v zařízení.</translation>
    </message>
    <message>
        <source>%1 beállítás módosítása még nincs elküldve az eszközbe.</source>
        <translation>Změny %1 nastavení ještě nebyly odeslány do zařízení.</translation>
    </message>
    <message>
        <source>Folytatja?</source>
        <translation>Pokračovat?</translation>
    </message>
    <message>
        <source>A fájl megnyitása felülírja őket.</source>
        <translation>Otevření souboru je nahradí.</translation>
    </message>
    <message>
        <source>Kilépéskor elvesznek.</source>
        <translation>Při ukončení se ztratí.</translation>
    </message>
</context>
<context>
    <name>CompactMenus</name>
    <message>
        <source>Telepítői leírás</source>
        <translation>Popis pro montážníka</translation>
    </message>
    <message>
        <source>Funciók</source>
        <translation>Funkce</translation>
    </message>
    <message>
        <source>Leírások</source>
        <translation>Popisy</translation>
    </message>
    <message>
        <source>Szoftver frissítés</source>
        <translation>Aktualizace softwaru</translation>
    </message>
    <message>
        <source>SMS központ telefonszám</source>
        <translation>Číslo SMS centra</translation>
    </message>
    <message>
        <source>Egyenleg lekérdezés (T-Mobile)</source>
        <translation>Zjištění kreditu (T-Mobile)</translation>
    </message>
    <message>
        <source>Voice hívás test (Nincs HANG!)</source>
        <translation>Test hlasového hovoru (bez zvuku!)</translation>
    </message>
</context>
<context>
    <name>CompareWindow</name>
    <message>
        <source>Az ablak tartalma</source>
        <translation>Obsah okna</translation>
    </message>
    <message>
        <source>Az eszköz utolsó kiolvasása</source>
        <translation>Poslední čtení zařízení</translation>
    </message>
    <message>
        <source>Fájl</source>
        <translation>Soubor</translation>
    </message>
    <message>
        <source>Előzmény bejegyzés</source>
        <translation>Záznam historie</translation>
    </message>
    <message>
        <source>Üres eszköz alapértékei</source>
        <translation>Výchozí hodnoty prázdného zařízení</translation>
    </message>
    <message>
        <source>olvasás</source>
        <translation>čtení</translation>
    </message>
    <message>
        <source>küldés</source>
        <translation>odeslání</translation>
    </message>
    <message>
        <source>sikertelen küldés</source>
        <translation>neúspěšné odeslání</translation>
    </message>
    <message>
        <source>Konfigurációs fájl (*.dat)</source>
        <translation>Konfigurační soubor (*.dat)</translation>
    </message>
    <message>
        <source>Minden fájl</source>
        <translation>Všechny soubory</translation>
    </message>
    <message>
        <source>Az eszközt ebben a futásban még nem olvasta ki.</source>
        <translation>Zařízení ještě nebylo v tomto běhu přečteno.</translation>
    </message>
    <message>
        <source>Válasszon fájlt.</source>
        <translation>Vyberte soubor.</translation>
    </message>
    <message>
        <source>Még nincs előzmény.</source>
        <translation>Zatím žádná historie.</translation>
    </message>
    <message>
        <source>Beállítás</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>A két beállítás megegyezik.</source>
        <translation>Obě konfigurace jsou stejné.</translation>
    </message>
    <message>
        <source>Eltérő beállítások: %1</source>
        <translation>Odlišná nastavení: %1</translation>
    </message>
    <message>
        <source>Összehasonlítás</source>
        <translation>Porovnání</translation>
    </message>
    <message>
        <source>Tallózás...</source>
        <translation>Procházet...</translation>
    </message>
    <message>
        <source>Csak az eltérések</source>
        <translation>Jen rozdíly</translation>
    </message>
    <message>
        <source>Kódok és jelszavak megjelenítése</source>
        <translation>Zobrazit kódy a hesla</translation>
    </message>
    <message>
        <source>Bezárás</source>
        <translation>Zavřít</translation>
    </message>
</context>
<context>
    <name>ConfigurationKeeper</name>
    <message>
        <source>A frissítés előtti beállítások nem olvashatók ki (%1); a firmware nem változott.</source>
        <translation>Nastavení se před aktualizací nepodařilo načíst (%1); firmware nebyl změněn.</translation>
    </message>
    <message>
        <source>A beállítások nem olvashatók ki (%1).</source>
        <translation>Nastavení se nepodařilo načíst (%1).</translation>
    </message>
    <message>
        <source>A beállítások visszaírása nem sikerült (%1).</source>
        <translation>Zpětný zápis nastavení se nezdařil (%1).</translation>
    </message>
    <message>
        <source>A frissítés előtti beállítások ebben a fájlban vannak: %1</source>
        <translation>Nastavení před aktualizací jsou v tomto souboru: %1</translation>
    </message>
    <message>
        <source>A frissítés előtti beállítások az előzmények %1. bejegyzésében vannak.</source>
        <translation>Nastavení před aktualizací jsou v historii jako záznam %1.</translation>
    </message>
    <message>
        <source>A frissítés előtti beállítások nem őrizhetők meg (%1); a firmware nem változott.</source>
        <translation>Nastavení před aktualizací nelze uchovat (%1); firmware nebyl změněn.</translation>
    </message>
</context>
<context>
    <name>ContactIdSmsPage</name>
    <message>
        <source>Contact ID fordítása SMS-re</source>
        <translation>Převod Contact ID na SMS</translation>
    </message>
    <message>
        <source>Contact ID tábla küldése/olvasása</source>
        <translation>Odeslání/načtení tabulky Contact ID</translation>
    </message>
    <message>
        <source>SMS után hanghívást is kezdeményez</source>
        <translation>Po SMS také hlasové volání</translation>
    </message>
    <message>
        <source>Partició elnevezések</source>
        <translation>Názvy podsystémů</translation>
    </message>
    <message>
        <source>Alap zónák betöltése</source>
        <translation>Načíst výchozí zóny</translation>
    </message>
    <message>
        <source>ContactID kódok elnevezései</source>
        <translation>Názvy kódů ContactID</translation>
    </message>
    <message>
        <source>Alap kódtábla betöltése</source>
        <translation>Načíst výchozí tabulku kódů</translation>
    </message>
    <message>
        <source>Jelölje ki mely számokra kíván SMS-t küldeni</source>
        <translation>Označte čísla, na která chcete posílat SMS</translation>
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
        <translation>Přiřadit ke všem událostem</translation>
    </message>
    <message>
        <source>Partíció/zóna</source>
        <translation>Podsystém/zóna</translation>
    </message>
    <message>
        <source>Elnevezés</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Kód</source>
        <translation>Kód</translation>
    </message>
    <message>
        <source>A riasztóközpont Contact ID jelzéseiből SMS lesz: az üzenet a két táblázat jobb oldali oszlopának szövegeit viszi. Mindkét táblázatot ki kell tölteni (vagy az alap kódokat betölteni), üres táblázattal a funkció nem működik. A címzetteket eseményenként, a sor kijelölése után lehet megadni. A központnak az &quot;5555&quot; számot, vagy az &quot;5555&quot;-öt és utána egy telefonszámot kell hívnia. A zónakódban a &quot;?&quot; bármely számjegyet jelent.</source>
        <translation>Z hlášení Contact ID ústředny se stane SMS: zpráva nese texty pravých sloupců obou tabulek. Obě tabulky je třeba vyplnit (nebo načíst základní kódy); s prázdnými tabulkami funkce nefunguje. Příjemce vyberete pro každou událost po označení jejího řádku. Ústředna musí vytočit &quot;5555&quot; nebo &quot;5555&quot; a za ním telefonní číslo. &quot;?&quot; v kódu zóny znamená libovolnou číslici.</translation>
    </message>
</context>
<context>
    <name>ContactIdText</name>
    <message>
        <source>%1 %2 — partíció %3, zóna %4</source>
        <translation>%1 %2 — podsystém %3, zóna %4</translation>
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
        <translation>Konec</translation>
    </message>
</context>
<context>
    <name>ConverterExchange</name>
    <message>
        <source>Rendszerüzenetek ügyfélazonositó kitoltése kötelező</source>
        <translation>Kód zákazníka systémových zpráv je povinný</translation>
    </message>
    <message>
        <source>Előbb olvassa ki a készüléket!</source>
        <translation>Nejprve načtěte zařízení!</translation>
    </message>
    <message>
        <source>Egy művelet még folyamatban van.</source>
        <translation>Operace ještě probíhá.</translation>
    </message>
</context>
<context>
    <name>ConverterWindow</name>
    <message>
        <source>Biztosan leállitja az átalakitót és belép TELNET módba?</source>
        <translation>Opravdu zastavit převodník a přejít do režimu TELNET?</translation>
    </message>
    <message>
        <source>Biztosan leállitja az átalakitót és belép GSM ROUTE módba?</source>
        <translation>Opravdu zastavit převodník a přejít do režimu GSM ROUTE?</translation>
    </message>
    <message>
        <source>Verzió: 1.0</source>
        <translation>Verze: 1.0</translation>
    </message>
    <message>
        <source>Biztosan újra akarja inditani az átalakitót?</source>
        <translation>Opravdu chcete restartovat převodník?</translation>
    </message>
    <message>
        <source>szoftver verzio&gt; 1.</source>
        <translation>verze softwaru&gt; 1.</translation>
    </message>
    <message>
        <source>Egy művelet még folyamatban van.</source>
        <translation>Operace ještě probíhá.</translation>
    </message>
    <message>
        <source>Leirás</source>
        <translation>Popis</translation>
    </message>
    <message>
        <source>Az átalakitó beállitásai: a három rendszerüzenet Contact ID kódja és kapcsolója, a rendszerüzenetek ügyfélazonositója, a külső kommunikáció, a tartalék ág, a vonalszimulátor, a handshake jelérzékenység és a GPRS APN. Az &quot;Olvasás&quot; kiolvassa, az &quot;Elküldés&quot; beirja őket.</source>
        <translation>Nastavení převodníku: kód Contact ID a přepínač tří systémových zpráv, kód zákazníka systémových zpráv, externí komunikace, záložní cesta, simulátor linky, citlivost handshake a GPRS APN. &quot;Čtení&quot; je načte, &quot;Odeslání&quot; je zapíše.</translation>
    </message>
    <message>
        <source>TELNET mód: válassza az Extra menü &quot;Telnet mode&quot; pontját, majd zárja be a programot. Inditson egy terminál programot a soros porton 9600 baud, paritás nélkül, 1 stop bit beállitással.</source>
        <translation>Režim TELNET: v nabídce Extra zvolte &quot;Telnet mode&quot; a poté zavřete program. Spusťte terminálový program na sériovém portu s 9600 baud, bez parity, 1 stop bit.</translation>
    </message>
    <message>
        <source>Rendben</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Konverter</source>
        <translation>Převodník</translation>
    </message>
    <message>
        <source>Modul leszakadás</source>
        <translation>Odpojení modulu</translation>
    </message>
    <message>
        <source>szerver leszakadás</source>
        <translation>odpojení serveru</translation>
    </message>
    <message>
        <source>szerver visszaállás</source>
        <translation>obnovení serveru</translation>
    </message>
    <message>
        <source>Renszerüzenetek ügyfélazonositó kód:</source>
        <translation>Kód zákazníka systémových zpráv:</translation>
    </message>
    <message>
        <source>Külső kommunikáció</source>
        <translation>Externí komunikace</translation>
    </message>
    <message>
        <source>Nincs használva</source>
        <translation>Nepoužívá se</translation>
    </message>
    <message>
        <source>ContactID konvertálatlan</source>
        <translation>ContactID nepřevedený</translation>
    </message>
    <message>
        <source>Tartalék ág</source>
        <translation>Záložní cesta</translation>
    </message>
    <message>
        <source>Nem használt</source>
        <translation>Nepoužitý</translation>
    </message>
    <message>
        <source>GPRS külső porton</source>
        <translation>GPRS na externím portu</translation>
    </message>
    <message>
        <source>GPRS külső porton, LAN tiltva</source>
        <translation>GPRS na externím portu, LAN zakázána</translation>
    </message>
    <message>
        <source>Vonalszimulátor</source>
        <translation>Simulátor linky</translation>
    </message>
    <message>
        <source>Nem használva</source>
        <translation>Nepoužívá se</translation>
    </message>
    <message>
        <source>Bekapcsolva</source>
        <translation>Zapnuto</translation>
    </message>
    <message>
        <source>Handshake jelérzékenység</source>
        <translation>Citlivost handshake</translation>
    </message>
    <message>
        <source>GPRS APN kapcsolodási név</source>
        <translation>Název připojení GPRS APN</translation>
    </message>
    <message>
        <source>Olvasás</source>
        <translation>Načíst</translation>
    </message>
    <message>
        <source>Elküldés</source>
        <translation>Odeslat</translation>
    </message>
    <message>
        <source>újrainditás</source>
        <translation>restart</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Konec</translation>
    </message>
    <message>
        <source>Verzió</source>
        <translation>Verze</translation>
    </message>
    <message>
        <source>Olvasás folyamatban…</source>
        <translation>Probíhá čtení…</translation>
    </message>
    <message>
        <source>Olvasás sikeres.</source>
        <translation>Čtení úspěšné.</translation>
    </message>
    <message>
        <source>Olvasás sikertelen: a konverter nem válaszolt (%1 / %2 bájt kiolvasva).</source>
        <translation>Čtení selhalo: převodník neodpověděl (přečteno %1 / %2 bajtů).</translation>
    </message>
    <message>
        <source>Elküldés sikeres: a konverter minden bájtot nyugtázott.</source>
        <translation>Odesláno: převodník potvrdil každý bajt.</translation>
    </message>
    <message>
        <source>Elküldés sikertelen: a konverter nem nyugtázta a(z) %1. címet (%2 / %3 bájt elküldve).</source>
        <translation>Odeslání selhalo: převodník nepotvrdil adresu %1 (odesláno %2 / %3 bajtů).</translation>
    </message>
    <message>
        <source>Várakozás a konverter válaszára…</source>
        <translation>Čeká se na odpověď převodníku…</translation>
    </message>
    <message>
        <source>Elküldés folyamatban…</source>
        <translation>Probíhá odesílání…</translation>
    </message>
</context>
<context>
    <name>DeviceSearch</name>
    <message>
        <source>A port neve vezérlőkaraktert tartalmaz, ilyen nevű port nem nyitható meg. Válasszon portot a listából, vagy írja be az eszköz elérési útját.</source>
        <translation>Název portu obsahuje řídicí znak; port s takovým názvem nelze otevřít. Vyberte port ze seznamu nebo zadejte cestu k zařízení.</translation>
    </message>
</context>
<context>
    <name>DoorPhoneWindow</name>
    <message>
        <source>Lakás1:</source>
        <translation>Byt 1:</translation>
    </message>
    <message>
        <source>Lakás 1 tartalék:</source>
        <translation>Byt 1 záloha:</translation>
    </message>
    <message>
        <source>Lakás 2:</source>
        <translation>Byt 2:</translation>
    </message>
    <message>
        <source>Lakás 2 tartalék:</source>
        <translation>Byt 2 záloha:</translation>
    </message>
    <message>
        <source>Lakás 3:</source>
        <translation>Byt 3:</translation>
    </message>
    <message>
        <source>Lakás 3 tartalék:</source>
        <translation>Byt 3 záloha:</translation>
    </message>
    <message>
        <source>Lakás 4: </source>
        <translation>Byt 4: </translation>
    </message>
    <message>
        <source>Lakás 4 tartalék:</source>
        <translation>Byt 4 záloha:</translation>
    </message>
    <message>
        <source>Eszköz Programfrissítése</source>
        <translation>Aktualizace firmwaru zařízení</translation>
    </message>
    <message>
        <source>Olvasás</source>
        <translation>Načíst</translation>
    </message>
    <message>
        <source>Elküldés</source>
        <translation>Odeslat</translation>
    </message>
    <message>
        <source>Újrainditás</source>
        <translation>Restart</translation>
    </message>
    <message>
        <source>Biztosan újra akarja indítani a modult?</source>
        <translation>Opravdu chcete restartovat modul?</translation>
    </message>
    <message>
        <source>Modul állapotok megjelenítése</source>
        <translation>Zobrazit stav modulu</translation>
    </message>
    <message>
        <source>Napló kiolvasása</source>
        <translation>Načíst paměť událostí</translation>
    </message>
    <message>
        <source>Térerő</source>
        <translation>Síla signálu</translation>
    </message>
    <message>
        <source>Normál nézetre vált</source>
        <translation>Přepnout na normální zobrazení</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Konec</translation>
    </message>
    <message>
        <source>Biztonsági kód nem megfelelő</source>
        <translation>Nesprávný bezpečnostní kód</translation>
    </message>
    <message>
        <source>Kompakt nézet</source>
        <translation>Kompaktní zobrazení</translation>
    </message>
    <message>
        <source>Csöngetési idő [mp.]:</source>
        <translation>Doba vyzvánění [s]:</translation>
    </message>
    <message>
        <source>Beszélgetési idő:</source>
        <translation>Doba hovoru:</translation>
    </message>
    <message>
        <source>SMS biztonsági kód:</source>
        <translation>Bezpečnostní kód SMS:</translation>
    </message>
    <message>
        <source>SMS átírányítás</source>
        <translation>Přesměrování SMS</translation>
    </message>
    <message>
        <source>Kimenet %1.</source>
        <translation>Výstup %1</translation>
    </message>
    <message>
        <source>mp.</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Bejövő híváskor vezérlés</source>
        <translation>Ovládání příchozím voláním</translation>
    </message>
    <message>
        <source>Hivószámazonosítással vezérlés</source>
        <translation>Ovládání s CLIP</translation>
    </message>
    <message>
        <source>Mikrofon </source>
        <translation>Mikrofon </translation>
    </message>
    <message>
        <source>Hangszoró</source>
        <translation>Reproduktor</translation>
    </message>
    <message>
        <source>Éjszakai tiltás</source>
        <translation>Noční zákaz</translation>
    </message>
    <message>
        <source>órától</source>
        <translation>od (hod.)</translation>
    </message>
    <message>
        <source>óráig</source>
        <translation>do (hod.)</translation>
    </message>
</context>
<context>
    <name>EventLogCsv</name>
    <message>
        <source>Jelzés;Dátum;GSM térerő (0-31);Hálózat státusza;Megjegyzés/Paraméter;</source>
        <translation>Událost;Datum;Síla GSM (0-31);Stav sítě;Poznámka/Parametr;</translation>
    </message>
</context>
<context>
    <name>EventLogRead</name>
    <message>
        <source>Eseménynapló olvasása</source>
        <translation>Čtení deníku událostí</translation>
    </message>
    <message>
        <source>A(z) %1. bejegyzéstől kezdődő blokk %2 olvasás után sem megbízható (sérült vagy eltérő válaszok); az olvasás sikertelen.</source>
        <translation>Blok od záznamu %1 není spolehlivý ani po %2 čteních (poškozené nebo odlišné odpovědi); čtení selhalo.</translation>
    </message>
</context>
<context>
    <name>EventLogWindow</name>
    <message>
        <source>Eseménynapló</source>
        <translation>Deník událostí</translation>
    </message>
    <message>
        <source>Esemény</source>
        <translation>Událost</translation>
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
        <translation>Síť GSM</translation>
    </message>
    <message>
        <source>Megjegyzés / paraméter</source>
        <translation>Poznámka / parametr</translation>
    </message>
    <message>
        <source>Olvasás</source>
        <translation>Načíst</translation>
    </message>
    <message>
        <source>Olvasás megállítása</source>
        <translation>Zastavit načítání</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Export CSV</translation>
    </message>
    <message>
        <source>Open CSV</source>
        <translation>Otevřít CSV</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Konec</translation>
    </message>
    <message>
        <source>Térkép megnyitása</source>
        <translation>Otevřít mapu</translation>
    </message>
</context>
<context>
    <name>EventRecord</name>
    <message>
        <source>Zárás</source>
        <translation>Zapnutí</translation>
    </message>
    <message>
        <source>Nyitás</source>
        <translation>Vypnutí</translation>
    </message>
    <message>
        <source>Bejövő hívás azonosítva</source>
        <translation>Příchozí hovor identifikován</translation>
    </message>
    <message>
        <source>Bejövő hívás elutasítva</source>
        <translation>Příchozí hovor odmítnut</translation>
    </message>
    <message>
        <source>GSM leszakadt</source>
        <translation>GSM spojení ztraceno</translation>
    </message>
    <message>
        <source>GSM feljelentkezve</source>
        <translation>GSM přihlášen</translation>
    </message>
</context>
<context>
    <name>EventSourcePage</name>
    <message>
        <source>Típus:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>00/ Nem használt</source>
        <translation>00) Nepoužívá se</translation>
    </message>
    <message>
        <source>01/ 24h normál bemenet</source>
        <translation>01) 24h normální vstup</translation>
    </message>
    <message>
        <source>02/ Központi bemenet</source>
        <translation>02) Vstup ústředny</translation>
    </message>
    <message>
        <source>03/ Központi késl. bemenet</source>
        <translation>03) Zpožď. vstup ústředny</translation>
    </message>
    <message>
        <source>04/ Késletetet bemenet</source>
        <translation>04) Zpožděný vstup</translation>
    </message>
    <message>
        <source>05/ Ki/be kapcsolás</source>
        <translation>05) Zajistit/Odjistit</translation>
    </message>
    <message>
        <source>Alaphelyzetben nyitott (NO)</source>
        <translation>V klidu rozepnutý (NO)</translation>
    </message>
    <message>
        <source>Alaphelyzetben zárt (NC)</source>
        <translation>V klidu sepnutý (NC)</translation>
    </message>
    <message>
        <source>Invertált működés</source>
        <translation>Invertovaná funkce</translation>
    </message>
    <message>
        <source>Automatikus riasztás bekapcsoláskor</source>
        <translation>Automatický poplach při zapnutí</translation>
    </message>
    <message>
        <source>Visszaállásról is SMS/hívás</source>
        <translation>SMS/volání i při obnovení</translation>
    </message>
    <message>
        <source>Szirénahang</source>
        <translation>Siréna</translation>
    </message>
    <message>
        <source>Hangüzenet küldése</source>
        <translation>Odeslat hlasovou zprávu</translation>
    </message>
    <message>
        <source>Távfelügyelet értesítés</source>
        <translation>Hlášení na PCO</translation>
    </message>
    <message>
        <source>Híváskor nem kell felvenni!</source>
        <translation>Hovor není nutné přijmout!</translation>
    </message>
    <message>
        <source>DTMF nyugtázás híváskor</source>
        <translation>Potvrzení DTMF při volání</translation>
    </message>
    <message>
        <source>Riasztási feszültség érték</source>
        <translation>Poplachová hodnota napětí</translation>
    </message>
    <message>
        <source>SMS szöveg:</source>
        <translation>Text SMS:</translation>
    </message>
    <message>
        <source>Értesítendő telefonszámok beállítása:</source>
        <translation>Telefonní čísla k upozornění:</translation>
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
        <translation>Hlasové volání</translation>
    </message>
</context>
<context>
    <name>FirmwareDownloadWindow</name>
    <message>
        <source>Nincs elérhető új Firmware!</source>
        <translation>Není k dispozici nový firmware!</translation>
    </message>
    <message>
        <source>Hangmenü feltöltés tiltása</source>
        <translation>Zakázat nahrání hlasového menu</translation>
    </message>
    <message>
        <source>Firmware frissítés indítása</source>
        <translation>Spustit aktualizaci programu</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Konec</translation>
    </message>
    <message>
        <source>Download OLD firmware!</source>
        <translation>Nahrát STARŠÍ firmware!</translation>
    </message>
    <message>
        <source>A modulban levő firmware (%1) újabb, mint a betöltendő %2: a betöltés régebbi változatra cseréli. Biztosan betölti?</source>
        <translation>Firmware v modulu (%1) je novější než nahrávaný %2: nahrání jej nahradí starší verzí. Opravdu nahrát?</translation>
    </message>
    <message>
        <source>Hardver: </source>
        <translation>Hardware: </translation>
    </message>
    <message>
        <source>Sikertelen firmware frissítés</source>
        <translation>Aktualizace firmwaru selhala</translation>
    </message>
    <message>
        <source>Sikertelen firmware frissítés: %1</source>
        <translation>Aktualizace firmwaru selhala: %1</translation>
    </message>
    <message>
        <source>Beállítás</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>Előtte</source>
        <translation>Předtím</translation>
    </message>
    <message>
        <source>Most</source>
        <translation>Nyní</translation>
    </message>
    <message>
        <source>Beállítások visszaírása</source>
        <translation>Zapsat nastavení zpět</translation>
    </message>
    <message>
        <source>Beállítások kiolvasása a frissítés előtt...</source>
        <translation>Načítání nastavení před aktualizací...</translation>
    </message>
    <message>
        <source>Beállítások kiolvasása a frissítés után...</source>
        <translation>Načítání nastavení po aktualizaci...</translation>
    </message>
    <message>
        <source>A beállítások megmaradtak: %1 beállítás, mind változatlan.</source>
        <translation>Nastavení zůstala zachována: %1 nastavení, všechna beze změny.</translation>
    </message>
    <message>
        <source>Beállítások visszaírása...</source>
        <translation>Zpětný zápis nastavení...</translation>
    </message>
    <message>
        <source>A megőrzött beállítások nem felelnek meg az írás előtti ellenőrzésnek; semmi nem lett elküldve.</source>
        <translation>Uchovaná nastavení neprošla kontrolami před zápisem; nic nebylo odesláno.</translation>
    </message>
    <message>
        <source>Beállítások visszaírva, visszaolvasva és összevetve: %1 beállítás a frissítés előtti szerint.</source>
        <translation>Nastavení zapsána zpět, načtena zpět a porovnána: %1 nastavení jako před aktualizací.</translation>
    </message>
    <message>
        <source>%1 beállítás másként olvasható vissza, mint ahogy visszaírtuk.</source>
        <translation>%1 nastavení se načítá zpět jinak, než byla zapsána.</translation>
    </message>
    <message>
        <source>Az új firmware %1 beállítást megváltoztatott; a lista a frissítés előtti és a mostani értéket mutatja.</source>
        <translation>Nový firmware změnil %1 nastavení; seznam ukazuje hodnotu před aktualizací a nyní.</translation>
    </message>
</context>
<context>
    <name>FirmwareHex</name>
    <message>
        <source>Nem hexadecimális karakter a firmware fájlban (%1. sor, %2. oszlop)</source>
        <translation>Nehexadecimální znak v souboru firmwaru (řádek %1, sloupec %2)</translation>
    </message>
    <message>
        <source>A firmware fájlban páratlan számú hexadecimális számjegy van</source>
        <translation>Soubor firmwaru obsahuje lichý počet hexadecimálních číslic</translation>
    </message>
</context>
<context>
    <name>FirmwareImageStore</name>
    <message>
        <source>Nincs firmware fájl: %1</source>
        <translation>Soubor firmwaru neexistuje: %1</translation>
    </message>
    <message>
        <source>A firmware fájl nem olvasható: %1</source>
        <translation>Soubor firmwaru nelze přečíst: %1</translation>
    </message>
    <message>
        <source>A firmware kép %1 bájt, nem 65536</source>
        <translation>Obraz firmwaru má %1 bajtů, ne 65536</translation>
    </message>
</context>
<context>
    <name>FirmwareUpdate</name>
    <message>
        <source>A firmware frissítés nem fejeződött be: a modult újra frissíteni kell, mielőtt használatba kerül!</source>
        <translation>Aktualizace firmwaru nebyla dokončena: modul je nutné znovu aktualizovat, než bude použit!</translation>
    </message>
    <message>
        <source>Ehhez a processzorhoz nincs firmware kép.</source>
        <translation>Pro tento procesor není k dispozici obraz firmwaru.</translation>
    </message>
    <message>
        <source>A programozás csak egy teljes firmware letöltés után indítható.</source>
        <translation>Programování lze spustit jen po úplném stažení firmwaru.</translation>
    </message>
    <message>
        <source>Firmware frissítés sikeres! Új firmware verzió: %1.%2</source>
        <translation>Aktualizace firmwaru proběhla úspěšně! Nová verze firmwaru: %1.%2</translation>
    </message>
    <message>
        <source>A modul a frissítés után a(z) %1 firmware számot jelenti, nem a várt %2-t.</source>
        <translation>Modul po aktualizaci hlásí číslo firmwaru %1, ne očekávané %2.</translation>
    </message>
    <message>
        <source>Firmware frissítés</source>
        <translation>Aktualizace firmwaru</translation>
    </message>
</context>
<context>
    <name>FormBinder</name>
    <message>
        <source>00/ Nem használt</source>
        <translation>00) Nepoužívá se</translation>
    </message>
    <message>
        <source>01/ 24h normál bemenet</source>
        <translation>01) 24h normální vstup</translation>
    </message>
    <message>
        <source>02/ Tartalék</source>
        <translation>02) Rezerva</translation>
    </message>
    <message>
        <source>03/ Riasztó normál</source>
        <translation>03) Poplachový normální</translation>
    </message>
    <message>
        <source>04/ Riasztó késleltetett</source>
        <translation>04) Poplachový zpožděný</translation>
    </message>
    <message>
        <source>05/ Élesít/hatástalanít</source>
        <translation>05) Zajistit/Odjistit</translation>
    </message>
    <message>
        <source>Élesítés a kimeneten</source>
        <translation>Zajištění na výstupu</translation>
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
        <translation>Nic nebylo odesláno ani uloženo; opravte hodnotu.</translation>
    </message>
    <message>
        <source>Biztosan el akarja küldeni az adatokat?</source>
        <translation>Opravdu chcete odeslat data?</translation>
    </message>
    <message>
        <source>Művelet van folyamatban, biztosan ki akar lépni?!</source>
        <translation>Probíhá operace, opravdu chcete skončit?!</translation>
    </message>
    <message>
        <source>Biztosan ki akar lépni?</source>
        <translation>Opravdu chcete skončit?</translation>
    </message>
    <message>
        <source>Keresés</source>
        <translation>Hledat</translation>
    </message>
    <message>
        <source>Read numbers from memory</source>
        <translation>Načíst čísla z paměti</translation>
    </message>
    <message>
        <source>Feltöltés</source>
        <translation>Nahrát</translation>
    </message>
    <message>
        <source>Fájlból betöltés</source>
        <translation>Načíst ze souboru</translation>
    </message>
    <message>
        <source>Fájlba mentés</source>
        <translation>Uložit do souboru</translation>
    </message>
    <message>
        <source>Olvasás</source>
        <translation>Načíst</translation>
    </message>
    <message>
        <source>Elküldés</source>
        <translation>Odeslat</translation>
    </message>
    <message>
        <source>Újrainditás</source>
        <translation>Restart</translation>
    </message>
    <message>
        <source>Biztosan újra akarja indítani a modult?</source>
        <translation>Opravdu chcete restartovat modul?</translation>
    </message>
    <message>
        <source>Egyéb beállítások</source>
        <translation>Další nastavení</translation>
    </message>
    <message>
        <source>Fájlból olvasás</source>
        <translation>Načíst ze souboru</translation>
    </message>
    <message>
        <source>Modul állapotok megjelenítése</source>
        <translation>Zobrazit stav modulu</translation>
    </message>
    <message>
        <source>Eseménynapló lekérdezése</source>
        <translation>Načíst deník událostí</translation>
    </message>
    <message>
        <source>Térerő napló lekérdezése</source>
        <translation>Načíst deník síly signálu</translation>
    </message>
    <message>
        <source>Firmware frissítése</source>
        <translation>Aktualizovat firmware</translation>
    </message>
    <message>
        <source>SIM PIN kód kikapcsolása</source>
        <translation>Vypnutí PIN kódu SIM</translation>
    </message>
    <message>
        <source>Kártyaegyenleg lekérdezése</source>
        <translation>Zjistit zůstatek na kartě</translation>
    </message>
    <message>
        <source>Bekötési rajz</source>
        <translation>Schéma zapojení</translation>
    </message>
    <message>
        <source>Normál nézetre vált</source>
        <translation>Přepnout na normální zobrazení</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Konec</translation>
    </message>
    <message>
        <source>Biztonsági kód nem megfelelő</source>
        <translation>Nesprávný bezpečnostní kód</translation>
    </message>
    <message>
        <source>Konfiguráció (*.dat)</source>
        <translation>Konfigurace (*.dat)</translation>
    </message>
    <message>
        <source>.csv (Excel)</source>
        <translation>.csv (Excel)</translation>
    </message>
    <message>
        <source>KOMPAKT NÉZET</source>
        <translation>KOMPAKTNÍ ZOBRAZENÍ</translation>
    </message>
    <message>
        <source>%1. kapu</source>
        <translation>Brána %1</translation>
    </message>
    <message>
        <source>Kimenet üzemmód:</source>
        <translation>Režim výstupu:</translation>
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
        <translation>Ovládání příchozím voláním</translation>
    </message>
    <message>
        <source>Hivószámazonosítással vezérlés</source>
        <translation>Ovládání s CLIP</translation>
    </message>
    <message>
        <source>SMS sending, output change</source>
        <translation>Odeslání SMS při změně výstupu</translation>
    </message>
    <message>
        <source>Bővítőmodullal használható!</source>
        <translation>Použitelné s rozšiřujícím modulem!</translation>
    </message>
    <message>
        <source>Teszt</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>SMS biztonsági kód</source>
        <translation>Bezpečnostní kód SMS</translation>
    </message>
    <message>
        <source>PC-s biztonsági kód</source>
        <translation>Bezpečnostní kód PC</translation>
    </message>
    <message>
        <source>Vezérlő telefonszámok</source>
        <translation>Ovládací čísla</translation>
    </message>
    <message>
        <source>Telefonszám</source>
        <translation>Telefonní číslo</translation>
    </message>
    <message>
        <source>%1. kapu vezérlése</source>
        <translation>Ovládání brány %1</translation>
    </message>
    <message>
        <source>DTMF vezérlés</source>
        <translation>Ovládání DTMF</translation>
    </message>
    <message>
        <source>Egyállapotú időzített (MONO)</source>
        <translation>Monostabilní časovaný (MONO)</translation>
    </message>
    <message>
        <source>Kétállapotú (BI)</source>
        <translation>Bistabilní (BI)</translation>
    </message>
    <message>
        <source>Élesítés a kimeneten</source>
        <translation>Stav zastřežení na výstupu</translation>
    </message>
</context>
<context>
    <name>GateOptionsWindow</name>
    <message>
        <source>Egyéb beállítások</source>
        <translation>Další nastavení</translation>
    </message>
    <message>
        <source>Értesítendő telefonszám (táphiba, táphiba visszaállás, életjel, SMS továbbítás)</source>
        <translation>Telefonní číslo pro upozornění (výpadek napájení, obnovení napájení, kontrolní zpráva, přesměrování SMS)</translation>
    </message>
    <message>
        <source>Táphiba értesítés</source>
        <translation>Upozornění na výpadek napájení</translation>
    </message>
    <message>
        <source>Értesítési érték</source>
        <translation>Hodnota upozornění</translation>
    </message>
    <message>
        <source>SMS szöveg</source>
        <translation>Text SMS</translation>
    </message>
    <message>
        <source>Táphiba visszaállás értesítés</source>
        <translation>Upozornění na obnovení napájení</translation>
    </message>
    <message>
        <source>SMS továbbítás</source>
        <translation>Přesměrování SMS</translation>
    </message>
    <message>
        <source>Életjel küldés</source>
        <translation>Posílat kontrolní zprávu</translation>
    </message>
    <message>
        <source>SMS szöveg:</source>
        <translation>Text SMS:</translation>
    </message>
    <message>
        <source>naponként</source>
        <translation>dní</translation>
    </message>
    <message>
        <source>órakor küldés</source>
        <translation>hod. odeslat</translation>
    </message>
    <message>
        <source>nap múlva az első</source>
        <translation>dní do první</translation>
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
        <translation>Nejprve načtěte zařízení!</translation>
    </message>
    <message>
        <source>Egy művelet még folyamatban van.</source>
        <translation>Operace ještě probíhá.</translation>
    </message>
</context>
<context>
    <name>GprsCidPage</name>
    <message>
        <source>Ostrel nem található</source>
        <translation>Ostrel nenalezen</translation>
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
        <translation>1 hodina</translation>
    </message>
    <message>
        <source>Vonalszimulátor:</source>
        <translation>Simulátor linky:</translation>
    </message>
    <message>
        <source>Kikapcsolva</source>
        <translation>Vypnuto</translation>
    </message>
    <message>
        <source>4 jegyű Ügyfélkód:</source>
        <translation>4místný kód zákazníka:</translation>
    </message>
    <message>
        <source>Automatikus</source>
        <translation>Automatický</translation>
    </message>
    <message>
        <source>Kézi</source>
        <translation>Ruční</translation>
    </message>
    <message>
        <source>Bemenet%1 riasztás</source>
        <translation>Vstup%1 poplach</translation>
    </message>
    <message>
        <source>Bemenet%1 visszaállás</source>
        <translation>Vstup%1 obnovení</translation>
    </message>
    <message>
        <source>Tamper riasztás</source>
        <translation>Sabotážní poplach</translation>
    </message>
    <message>
        <source>Tamper visszaállás</source>
        <translation>Obnovení sabotáže</translation>
    </message>
    <message>
        <source>Telefon v. riasztás</source>
        <translation>Poplach telefonní linky</translation>
    </message>
    <message>
        <source>Telefon v. visszaállás</source>
        <translation>Obnovení telefonní linky</translation>
    </message>
    <message>
        <source>Elküldés</source>
        <translation>Odeslat</translation>
    </message>
    <message>
        <source>Olvasás</source>
        <translation>Načíst</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Konec</translation>
    </message>
    <message>
        <source>Olvasás folyamatban…</source>
        <translation>Probíhá čtení…</translation>
    </message>
    <message>
        <source>Olvasás sikeres.</source>
        <translation>Čtení úspěšné.</translation>
    </message>
    <message>
        <source>Olvasás sikertelen: a modul nem válaszolt (%1 / %2 bájt kiolvasva).</source>
        <translation>Čtení selhalo: modul neodpověděl (přečteno %1 / %2 bajtů).</translation>
    </message>
    <message>
        <source>Elküldés sikeres: a modul minden bájtot nyugtázott.</source>
        <translation>Odesláno: modul potvrdil každý bajt.</translation>
    </message>
    <message>
        <source>Elküldés sikertelen: a modul nem nyugtázta a(z) %1. bájtot (%2 / %3 bájt elküldve).</source>
        <translation>Odeslání selhalo: modul nepotvrdil %1. bajt (odesláno %2 / %3 bajtů).</translation>
    </message>
    <message>
        <source>Elküldés folyamatban…</source>
        <translation>Probíhá odesílání…</translation>
    </message>
</context>
<context>
    <name>GpsPage</name>
    <message>
        <source>GPS vevő használata</source>
        <translation>Použít GPS přijímač</translation>
    </message>
    <message>
        <source>NMEA GPS kódok küldése</source>
        <translation>Odesílat kódy NMEA GPS</translation>
    </message>
    <message>
        <source>Spec. 1. üzemmód</source>
        <translation>Spec. režim 1</translation>
    </message>
    <message>
        <source>GPS idő bélyeg mentése naplóba [sec]</source>
        <translation>Ukládat časové razítko GPS do deníku [sec]</translation>
    </message>
    <message>
        <source>GPRS küldési idő</source>
        <translation>Čas odesílání GPRS</translation>
    </message>
</context>
<context>
    <name>GpsWiringWindow</name>
    <message>
        <source>Bekötési rajz</source>
        <translation>Schéma zapojení</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Konec</translation>
    </message>
</context>
<context>
    <name>GsmInfoWindow</name>
    <message>
        <source>Network:</source>
        <translation>Síť:</translation>
    </message>
    <message>
        <source>SIM900 software:</source>
        <translation>Software SIM900:</translation>
    </message>
    <message>
        <source>Jammer detect:</source>
        <translation>Detekce rušičky:</translation>
    </message>
    <message>
        <source>IMEI number:</source>
        <translation>Číslo IMEI:</translation>
    </message>
    <message>
        <source>SIM card number:</source>
        <translation>Číslo SIM karty:</translation>
    </message>
    <message>
        <source>SMS service number:</source>
        <translation>Číslo SMS centra:</translation>
    </message>
    <message>
        <source>Network type:</source>
        <translation>Typ sítě:</translation>
    </message>
    <message>
        <source>Network name:</source>
        <translation>Název sítě:</translation>
    </message>
    <message>
        <source>GSM információk kiolvasva.</source>
        <translation>Informace GSM načteny.</translation>
    </message>
    <message>
        <source>A kiolvasás megszakadt.</source>
        <translation>Načítání bylo přerušeno.</translation>
    </message>
    <message>
        <source>Újraolvasás</source>
        <translation>Znovu načíst</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Konec</translation>
    </message>
</context>
<context>
    <name>GsmTestWindow</name>
    <message>
        <source>Megjegyzés</source>
        <translation>Poznámka</translation>
    </message>
    <message>
        <source>A teszt nem indult el: hiányzik a kezelő válasza.</source>
        <translation>Test se nespustil: chybí odpověď obsluhy.</translation>
    </message>
    <message>
        <source>A memóriateszt felülírta a modul beállításainak egy részét. Ha most kilép vagy továbblép, a konfigurációt újra el kell küldeni. Folytatja?</source>
        <translation>Test paměti přepsal část nastavení modulu. Pokud nyní skončíte nebo přeskočíte, je třeba konfiguraci odeslat znovu. Pokračovat?</translation>
    </message>
    <message>
        <source>A konfigurációt újra el kell küldeni a modulra!</source>
        <translation>Konfiguraci je třeba znovu odeslat do modulu!</translation>
    </message>
</context>
<context>
    <name>HandoverReport</name>
    <message>
        <source>BE</source>
        <translation>ZAP</translation>
    </message>
    <message>
        <source>KI</source>
        <translation>VYP</translation>
    </message>
    <message>
        <source>Átadási jegyzőkönyv</source>
        <translation>Předávací protokol</translation>
    </message>
    <message>
        <source>Eszköz</source>
        <translation>Zařízení</translation>
    </message>
    <message>
        <source>Dátum</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Modul állapot</source>
        <translation>Stav modulu</translation>
    </message>
    <message>
        <source>GSM Státusz:</source>
        <translation>Stav GSM:</translation>
    </message>
    <message>
        <source>Hibakód/CID:</source>
        <translation>Kód chyby/CID:</translation>
    </message>
    <message>
        <source>Térerő</source>
        <translation>Síla signálu</translation>
    </message>
    <message>
        <source>Bemenet 1:</source>
        <translation>Vstup 1:</translation>
    </message>
    <message>
        <source>Bemenet 2:</source>
        <translation>Vstup 2:</translation>
    </message>
    <message>
        <source>Bemenet 3:</source>
        <translation>Vstup 3:</translation>
    </message>
    <message>
        <source>Bemenet 4:</source>
        <translation>Vstup 4:</translation>
    </message>
    <message>
        <source>Tamper:</source>
        <translation>Sabotáž:</translation>
    </message>
    <message>
        <source>Tápfeszültség:</source>
        <translation>Napájení:</translation>
    </message>
    <message>
        <source>Ki 1:</source>
        <translation>Výst. 1:</translation>
    </message>
    <message>
        <source>Ki 2:</source>
        <translation>Výst. 2:</translation>
    </message>
    <message>
        <source>Ki 3:</source>
        <translation>Výst. 3:</translation>
    </message>
    <message>
        <source>Ki 4:</source>
        <translation>Výst. 4:</translation>
    </message>
    <message>
        <source>Élesítés</source>
        <translation>Zapnuto</translation>
    </message>
    <message>
        <source>Hőmérséklet:</source>
        <translation>Teplota:</translation>
    </message>
    <message>
        <source>Utolsó CID kód:</source>
        <translation>Poslední kód CID:</translation>
    </message>
    <message>
        <source>Utolsó események</source>
        <translation>Poslední události</translation>
    </message>
    <message>
        <source>Esemény</source>
        <translation>Událost</translation>
    </message>
    <message>
        <source>Megjegyzés</source>
        <translation>Poznámka</translation>
    </message>
    <message>
        <source>Beállítások</source>
        <translation>Nastavení</translation>
    </message>
</context>
<context>
    <name>HandoverReportExport</name>
    <message>
        <source>Átadási jegyzőkönyv mentése</source>
        <translation>Uložit předávací protokol</translation>
    </message>
    <message>
        <source>PDF fájl (*.pdf *.PDF);;HTML fájl (*.html *.htm)</source>
        <translation>Soubor PDF (*.pdf *.PDF);;Soubor HTML (*.html *.htm)</translation>
    </message>
    <message>
        <source>A jegyzőkönyv nem készült el: %1</source>
        <translation>Protokol nebyl vytvořen: %1</translation>
    </message>
    <message>
        <source>A jegyzőkönyv elkészült: %1</source>
        <translation>Protokol je hotový: %1</translation>
    </message>
</context>
<context>
    <name>HeartbeatPage</name>
    <message>
        <source>Életjel küldés</source>
        <translation>Kontrolní hlášení</translation>
    </message>
    <message>
        <source>naponként</source>
        <translation>denní interval</translation>
    </message>
    <message>
        <source>órakor küldés</source>
        <translation>hodina odeslání</translation>
    </message>
    <message>
        <source>nap múlva az első</source>
        <translation>dní do prvního</translation>
    </message>
    <message>
        <source>Hanghívás 1. telefonszámra</source>
        <translation>Hlasové volání na 1. číslo</translation>
    </message>
    <message>
        <source>Teszt</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>SMS szöveg:</source>
        <translation>Text SMS:</translation>
    </message>
    <message>
        <source>Értesítendő telefonszámok beállítása:</source>
        <translation>Telefonní čísla k upozornění:</translation>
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
        <translation>Soubor historie nelze otevřít: %1</translation>
    </message>
    <message>
        <source>Az előzményfájlt a program egy másik példánya használja: %1</source>
        <translation>Soubor historie používá jiná instance programu: %1</translation>
    </message>
    <message>
        <source>Az előzményfájl sérült, vagy nem előzményfájl; érintetlenül marad: %1</source>
        <translation>Soubor historie je poškozený nebo to není soubor historie; zůstává nedotčen: %1</translation>
    </message>
    <message>
        <source>A lemez megtelt, az előzmény nem írható: %1</source>
        <translation>Disk je plný, historii nelze zapsat: %1</translation>
    </message>
    <message>
        <source>Az előzményfájl nem írható a lemezre (megtelt a lemez?): %1</source>
        <translation>Soubor historie nelze zapsat na disk (je disk plný?): %1</translation>
    </message>
    <message>
        <source>Az előzményfájl csak olvasható: %1</source>
        <translation>Soubor historie je jen pro čtení: %1</translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>Előzmény megnyitva: %1.</source>
        <translation>Záznam historie %1 otevřen.</translation>
    </message>
    <message>
        <source>Előzmények</source>
        <translation>Historie</translation>
    </message>
    <message>
        <source>Idő</source>
        <translation>Čas</translation>
    </message>
    <message>
        <source>Művelet</source>
        <translation>Operace</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Változás az előzőhöz képest</source>
        <translation>Změny oproti předchozímu</translation>
    </message>
    <message>
        <source>Megjegyzés</source>
        <translation>Poznámka</translation>
    </message>
    <message>
        <source>Megnyitás</source>
        <translation>Otevřít</translation>
    </message>
    <message>
        <source>Mentés fájlba...</source>
        <translation>Uložit do souboru...</translation>
    </message>
    <message>
        <source>Összehasonlítás...</source>
        <translation>Porovnat...</translation>
    </message>
    <message>
        <source>Visszaállítás...</source>
        <translation>Obnovit...</translation>
    </message>
    <message>
        <source>Bezárás</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Küldés</source>
        <translation>Odeslání</translation>
    </message>
    <message>
        <source>Sikertelen küldés</source>
        <translation>Neúspěšné odeslání</translation>
    </message>
    <message>
        <source>Olvasás</source>
        <translation>Čtení</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Még nincs előzmény: minden sikeres olvasás és küldés ide kerül.</source>
        <translation>Zatím žádná historie: každé dokončené čtení a odeslání se uloží sem.</translation>
    </message>
    <message>
        <source>Konfigurációs fájl (*.dat)</source>
        <translation>Konfigurační soubor (*.dat)</translation>
    </message>
    <message>
        <source>A(z) %1. bejegyzés elmentve: %2</source>
        <translation>Záznam %1 uložen jako %2</translation>
    </message>
</context>
<context>
    <name>InstallerGuideWindow</name>
    <message>
        <source>Telepítői leírás</source>
        <translation>Návod pro instalatéra</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Konec</translation>
    </message>
    <message>
        <source>1. A modult feszültségmentes állapotban szerelje fel, az antennát fém burkolaton kívül, függőlegesen helyezze el.</source>
        <translation>1. Modul namontujte bez napětí; anténu umístěte svisle, mimo kovový kryt.</translation>
    </message>
    <message>
        <source>2. Helyezze be a SIM kártyát. A PIN kód kérését kapcsolja ki, vagy a programban adja meg a PIN kódot.</source>
        <translation>2. Vložte SIM kartu. Vypněte požadavek na PIN kód nebo jej zadejte v programu.</translation>
    </message>
    <message>
        <source>3. Kösse be a bemeneteket és a kimeneteket a &quot;Bekötési rajz&quot; szerint, majd kapcsolja be a tápellátást (12 V DC).</source>
        <translation>3. Zapojte vstupy a výstupy podle „Schématu zapojení“ a poté zapněte napájení (12 V DC).</translation>
    </message>
    <message>
        <source>4. Csatlakoztassa a modult a számítógéphez. A program megkeresi, és megnyitja a modul ablakát.</source>
        <translation>4. Připojte modul k počítači. Program jej vyhledá a otevře okno modulu.</translation>
    </message>
    <message>
        <source>5. Az &quot;Olvasás&quot; gombbal olvassa ki a beállításokat, állítsa be a telefonszámokat és a bemeneteket, majd az &quot;Elküldés&quot; gombbal írja vissza.</source>
        <translation>5. Tlačítkem „Čtení“ načtěte nastavení, nastavte telefonní čísla a vstupy a tlačítkem „Odeslání“ je zapište zpět.</translation>
    </message>
    <message>
        <source>6. Ellenőrizze a működést: a &quot;Modul állapot megjelenítése&quot; ablakban nézze meg a térerőt, majd küldjön próba riasztást.</source>
        <translation>6. Zkontrolujte činnost: v okně „Stav modulu“ zkontrolujte sílu signálu a poté odešlete zkušební poplach.</translation>
    </message>
</context>
<context>
    <name>IoModuleExchange</name>
    <message>
        <source>A modul hibás nyugtát küldött (%1 helyett %2).</source>
        <translation>Modul poslal nesprávné potvrzení (%2 místo %1).</translation>
    </message>
    <message>
        <source>A modul válasza hibás.</source>
        <translation>Odpověď modulu je chybná.</translation>
    </message>
    <message>
        <source>A modul nem válaszolt.</source>
        <translation>Modul neodpověděl.</translation>
    </message>
</context>
<context>
    <name>IoModuleWindow</name>
    <message>
        <source>A modul nyugtázta a beállításokat.</source>
        <translation>Modul potvrdil nastavení.</translation>
    </message>
    <message>
        <source>A beállítások küldése sikertelen: %1</source>
        <translation>Odeslání nastavení selhalo: %1</translation>
    </message>
    <message>
        <source>Egyállapotú időzített (MONO)</source>
        <translation>Monostabilní časovaný (MONO)</translation>
    </message>
    <message>
        <source>Kétállapotú (BI)</source>
        <translation>Bistabilní (BI)</translation>
    </message>
    <message>
        <source>Élesítés a kimeneten</source>
        <translation>Zajištění na výstupu</translation>
    </message>
    <message>
        <source>GSM hiba</source>
        <translation>Porucha GSM</translation>
    </message>
    <message>
        <source>Sikertelen SMS</source>
        <translation>Neúspěšná SMS</translation>
    </message>
    <message>
        <source>PSTN Hiba</source>
        <translation>Chyba PSTN</translation>
    </message>
    <message>
        <source>A modul csak az egyállapotú időzített (MONO) és a kétállapotú (BI) módot ismeri. Ezek a kimenetek MONO módban működnek majd:
%1

Elküldi így a beállításokat?</source>
        <translation>Modul zná pouze monostabilní časovaný (MONO) a bistabilní (BI) režim. Tyto výstupy budou pracovat v režimu MONO:
%1

Odeslat nastavení takto?</translation>
    </message>
    <message>
        <source>Az előző küldés még folyamatban van.</source>
        <translation>Předchozí odesílání ještě probíhá.</translation>
    </message>
    <message>
        <source>A soros port nem nyitható meg.</source>
        <translation>Sériový port nelze otevřít.</translation>
    </message>
    <message>
        <source>Küldés folyamatban...</source>
        <translation>Odesílání probíhá...</translation>
    </message>
    <message>
        <source>Üzemmód:</source>
        <translation>Režim:</translation>
    </message>
    <message>
        <source>Idő:</source>
        <translation>Čas:</translation>
    </message>
    <message>
        <source>Elküldés</source>
        <translation>Odeslat</translation>
    </message>
</context>
<context>
    <name>LiftPage</name>
    <message>
        <source>Invertált működés</source>
        <translation>Invertovaná funkce</translation>
    </message>
    <message>
        <source>Visszaállásról is SMS/hívás</source>
        <translation>SMS/volání i při obnovení</translation>
    </message>
    <message>
        <source>Érzékenység:</source>
        <translation>Citlivost:</translation>
    </message>
    <message>
        <source>SMS szöveg:</source>
        <translation>Text SMS:</translation>
    </message>
    <message>
        <source>Értesítendő telefonszámok beállítása:</source>
        <translation>Telefonní čísla k upozornění:</translation>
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
        <translation>Hlasové volání</translation>
    </message>
</context>
<context>
    <name>LineSimulatorPage</name>
    <message>
        <source>Vonalszimulátor működési mód</source>
        <translation>Režim simulátoru linky</translation>
    </message>
    <message>
        <source>Csak GSM</source>
        <translation>Pouze GSM</translation>
    </message>
    <message>
        <source>Telefonvonal (PSTN), tartalék GSM</source>
        <translation>Telefonní linka (PSTN), záloha GSM</translation>
    </message>
    <message>
        <source>GSM, tartalék telefonvonal (PSTN)</source>
        <translation>GSM, záloha telefonní linka (PSTN)</translation>
    </message>
    <message>
        <source>Vonali feszültség [V]</source>
        <translation>Napětí linky [V]</translation>
    </message>
    <message>
        <source>Minden bejövő hívást irányít a LINE-ra</source>
        <translation>Všechna příchozí volání na LINE</translation>
    </message>
    <message>
        <source>Tárcsahang tiltása</source>
        <translation>Zakázat oznamovací tón</translation>
    </message>
    <message>
        <source>DTMF adó erősség (Tx)</source>
        <translation>Úroveň vysílače DTMF (Tx)</translation>
    </message>
    <message>
        <source>DTMF vevő erősség (Rx)</source>
        <translation>Úroveň přijímače DTMF (Rx)</translation>
    </message>
    <message>
        <source>PSTN adó erősség (Tx)</source>
        <translation>Úroveň vysílače PSTN (Tx)</translation>
    </message>
    <message>
        <source>PSTN vevő erősség (Rx)</source>
        <translation>Úroveň přijímače PSTN (Rx)</translation>
    </message>
    <message>
        <source>Jelszint TX</source>
        <translation>Úroveň TX</translation>
    </message>
    <message>
        <source>Jelszint RX</source>
        <translation>Úroveň RX</translation>
    </message>
    <message>
        <source>PSTN küldés</source>
        <translation>Odesílání PSTN</translation>
    </message>
</context>
<context>
    <name>MessageAudio</name>
    <message>
        <source>Ezen a gépen nincs hangbemenet (mikrofon): a felvétel nem indítható.</source>
        <translation>Tento počítač nemá zvukový vstup (mikrofon): nahrávání nelze spustit.</translation>
    </message>
    <message>
        <source>A hangbemenet (%1) nem tud 8 kHz, 8 bit, mono felvételt készíteni.</source>
        <translation>Zvukový vstup (%1) neumí nahrávat 8 kHz, 8 bit, mono.</translation>
    </message>
    <message>
        <source>Ezen a gépen nincs hangkimenet: a lejátszás nem indítható.</source>
        <translation>Tento počítač nemá zvukový výstup: přehrávání nelze spustit.</translation>
    </message>
    <message>
        <source>A hangkimenet (%1) nem tud 8 kHz, 8 bit, mono hangot lejátszani.</source>
        <translation>Zvukový výstup (%1) neumí přehrát zvuk 8 kHz, 8 bit, mono.</translation>
    </message>
    <message>
        <source>A felvétel nem indult el a hangbemeneten.</source>
        <translation>Nahrávání se na zvukovém vstupu nespustilo.</translation>
    </message>
    <message>
        <source>A lejátszás nem indult el a hangkimeneten.</source>
        <translation>Přehrávání se na zvukovém výstupu nespustilo.</translation>
    </message>
    <message>
        <source>A hangbemenet felvétel közben megszűnt.</source>
        <translation>Zvukový vstup během nahrávání zanikl.</translation>
    </message>
</context>
<context>
    <name>MessageWindow</name>
    <message>
        <source>Lekérés folyamatban, kérem várjon</source>
        <translation>Probíhá dotaz, prosím čekejte</translation>
    </message>
    <message>
        <source>Üzenet</source>
        <translation>Zpráva</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Konec</translation>
    </message>
    <message>
        <source>Sikeresen végrehajtva...</source>
        <translation>Úspěšně provedeno...</translation>
    </message>
    <message>
        <source>A lekérdezés sikertelen</source>
        <translation>Dotaz se nezdařil</translation>
    </message>
</context>
<context>
    <name>ModemCommands</name>
    <message>
        <source>Helytelen a PIN kód</source>
        <translation>Nesprávný PIN kód</translation>
    </message>
    <message>
        <source>SIM PIN kód kikapcsolása folyamatban...</source>
        <translation>Vypínání PIN kódu SIM karty probíhá...</translation>
    </message>
    <message>
        <source>Teszt SMS küldése</source>
        <translation>Odesílání testovací SMS</translation>
    </message>
    <message>
        <source>PIN kód rendben!</source>
        <translation>PIN kód je v pořádku!</translation>
    </message>
    <message>
        <source>PIN kód kikapcsolva!</source>
        <translation>PIN kód vypnut!</translation>
    </message>
    <message>
        <source>SIM PIN kód kikapcsolás sikertelen, próbálja újra...</source>
        <translation>Vypnutí PIN kódu SIM karty se nezdařilo, zkuste to znovu...</translation>
    </message>
    <message>
        <source>PIN kód hiba</source>
        <translation>Chyba PIN kódu</translation>
    </message>
    <message>
        <source>SMS központ számának beállítása</source>
        <translation>Nastavení čísla SMS centra</translation>
    </message>
    <message>
        <source>Egyenleg lekérdezése</source>
        <translation>Zjištění kreditu</translation>
    </message>
    <message>
        <source>GSM modem funkció</source>
        <translation>Funkce GSM modemu</translation>
    </message>
    <message>
        <source>Teszt SMS: a címzett átadása a modemnek (%1)...</source>
        <translation>Testovací SMS: předání příjemce modemu (%1)...</translation>
    </message>
    <message>
        <source>A modem nem válaszolt a teszt SMS-re: nem tudni, elküldte-e.</source>
        <translation>Modem neodpověděl na testovací SMS: není známo, zda ji odeslal.</translation>
    </message>
    <message>
        <source>A modem elutasította a teszt SMS-t: %1</source>
        <translation>Modem odmítl testovací SMS: %1</translation>
    </message>
    <message>
        <source>A modem elfogadta a teszt SMS-t küldésre (%1).</source>
        <translation>Modem přijal testovací SMS k odeslání (%1).</translation>
    </message>
    <message>
        <source>A teszt SMS küldése megszakadt, a modem nem fogadta el.</source>
        <translation>Odesílání testovací SMS bylo přerušeno, modem ji nepřijal.</translation>
    </message>
</context>
<context>
    <name>ModemExchange</name>
    <message>
        <source>GSM program leállítása...</source>
        <translation>Zastavení programu GSM...</translation>
    </message>
    <message>
        <source>GSM útvonal beállítása...</source>
        <translation>Kontrola cesty GSM...</translation>
    </message>
    <message>
        <source>GSM modem üzemmód</source>
        <translation>Režim modemu GSM</translation>
    </message>
    <message>
        <source>GSM modem rendben!</source>
        <translation>Modem GSM v pořádku!</translation>
    </message>
    <message>
        <source>Hiba, nincs megadva a telefonszám</source>
        <translation>Chyba, není zadáno telefonní číslo</translation>
    </message>
    <message>
        <source>A telefonszámban csak számjegy, &quot;+&quot;, &quot;*&quot; és &quot;#&quot; lehet: %1</source>
        <translation>Telefonní číslo smí obsahovat jen číslice, &quot;+&quot;, &quot;*&quot; a &quot;#&quot;: %1</translation>
    </message>
    <message>
        <source>Próba üzemmódban a GSM modem nem érhető el.</source>
        <translation>Ve zkušebním režimu není GSM modem dostupný.</translation>
    </message>
    <message>
        <source>A GSM modem nem válaszol!</source>
        <translation>GSM modem neodpovídá!</translation>
    </message>
    <message>
        <source>A GSM modem hibát jelzett: az IMEI szám nem olvasható.</source>
        <translation>GSM modem hlásí chybu: číslo IMEI nelze přečíst.</translation>
    </message>
    <message>
        <source>Nincs SIM kártya a modulban, vagy a modem nem olvassa.</source>
        <translation>V modulu není SIM karta nebo ji modem nečte.</translation>
    </message>
    <message>
        <source>IMEI szám olvasása</source>
        <translation>Čtení čísla IMEI</translation>
    </message>
    <message>
        <source>GSM információk olvasása</source>
        <translation>Čtení informací GSM</translation>
    </message>
</context>
<context>
    <name>ModemMenu</name>
    <message>
        <source>Adathívás</source>
        <translation>Datový hovor</translation>
    </message>
    <message>
        <source>Kérjük adja meg a telefonszámot, amit felhívjunk</source>
        <translation>Zadejte telefonní číslo, které se má vytočit</translation>
    </message>
    <message>
        <source>Hanghívás</source>
        <translation>Hlasové volání</translation>
    </message>
    <message>
        <source>Adja meg azt a telefonszámot, amire SMS-t szeretne küldeni:</source>
        <translation>Zadejte telefonní číslo, na které chcete poslat SMS:</translation>
    </message>
    <message>
        <source>Teszt SMS</source>
        <translation>Testovací SMS</translation>
    </message>
    <message>
        <source>IMEI szám: </source>
        <translation>Číslo IMEI: </translation>
    </message>
    <message>
        <source>PIN kód kikapcsolás</source>
        <translation>Vypnutí PIN kódu</translation>
    </message>
    <message>
        <source>Adja meg a SIM kártya PIN kódját:</source>
        <translation>Zadejte PIN kód SIM karty:</translation>
    </message>
</context>
<context>
    <name>ModuleStatusWindow</name>
    <message>
        <source>Bemenet 1:</source>
        <translation>Vstup 1:</translation>
    </message>
    <message>
        <source>Bemenet 2:</source>
        <translation>Vstup 2:</translation>
    </message>
    <message>
        <source>Bemenet 3:</source>
        <translation>Vstup 3:</translation>
    </message>
    <message>
        <source>Bemenet 4:</source>
        <translation>Vstup 4:</translation>
    </message>
    <message>
        <source>Tamper:</source>
        <translation>Sabotáž:</translation>
    </message>
    <message>
        <source>Tápfeszültség:</source>
        <translation>Napájení:</translation>
    </message>
    <message>
        <source>Ki 1:</source>
        <translation>Výst. 1:</translation>
    </message>
    <message>
        <source>Ki 2:</source>
        <translation>Výst. 2:</translation>
    </message>
    <message>
        <source>Ki 3:</source>
        <translation>Výst. 3:</translation>
    </message>
    <message>
        <source>Ki 4:</source>
        <translation>Výst. 4:</translation>
    </message>
    <message>
        <source>Élesítés</source>
        <translation>Zapnuto</translation>
    </message>
    <message>
        <source>Külső vonal:</source>
        <translation>Linka:</translation>
    </message>
    <message>
        <source>Külső vonal 2:</source>
        <translation>Linka 2:</translation>
    </message>
    <message>
        <source>Modul állapot</source>
        <translation>Stav modulu</translation>
    </message>
    <message>
        <source>Térerő</source>
        <translation>Síla signálu</translation>
    </message>
    <message>
        <source>Hibakód/CID:</source>
        <translation>Kód chyby/CID:</translation>
    </message>
    <message>
        <source>GSM Státusz:</source>
        <translation>Stav GSM:</translation>
    </message>
    <message>
        <source>Hőmérséklet:</source>
        <translation>Teplota:</translation>
    </message>
    <message>
        <source>Utolsó CID kód:</source>
        <translation>Poslední kód CID:</translation>
    </message>
    <message>
        <source>Ügyfélkód:</source>
        <translation>Číslo objektu:</translation>
    </message>
    <message>
        <source>Part+Zóna:</source>
        <translation>Část+Zóna:</translation>
    </message>
    <message>
        <source>Eseménykód:</source>
        <translation>Kód události:</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Konec</translation>
    </message>
    <message>
        <source>Tesztelés END</source>
        <translation>Test KONEC</translation>
    </message>
    <message>
        <source>BE</source>
        <translation>ZAP</translation>
    </message>
    <message>
        <source>KI</source>
        <translation>VYP</translation>
    </message>
    <message>
        <source>Lekérdezés indítása</source>
        <translation>Spustit dotaz</translation>
    </message>
</context>
<context>
    <name>MonitorWindow</name>
    <message>
        <source>Szöveges File</source>
        <translation>Textový soubor</translation>
    </message>
    <message>
        <source>Monitorozás után, kérem indítsa újra a GSM modult!</source>
        <translation>Po monitorování prosím restartujte modul GSM!</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Konec</translation>
    </message>
    <message>
        <source>Monitorablak törlése</source>
        <translation>Vymazat okno monitoru</translation>
    </message>
    <message>
        <source>Mentés fájlba</source>
        <translation>Uložit do souboru</translation>
    </message>
    <message>
        <source>Nyomtatás</source>
        <translation>Tisk</translation>
    </message>
    <message>
        <source>Nincs megadva a hibabejelentések szervere (&quot;supportServer&quot; beállítás), ezért a hibajelentés nem küldhető el.</source>
        <translation>Není nastaven server pro hlášení poruch (nastavení &quot;supportServer&quot;), proto hlášení nelze odeslat.</translation>
    </message>
    <message>
        <source>Filenév</source>
        <translation>Název souboru</translation>
    </message>
    <message>
        <source>Kérem adja meg az IMEI számát az eszköznek</source>
        <translation>Zadejte prosím IMEI číslo zařízení</translation>
    </message>
    <message>
        <source>Nem megfelelő IMEI szám!</source>
        <translation>Nesprávné IMEI číslo!</translation>
    </message>
    <message>
        <source>Hiba leírása</source>
        <translation>Popis poruchy</translation>
    </message>
    <message>
        <source>Kérem írja le a hibajelenséget</source>
        <translation>Popište prosím projev poruchy</translation>
    </message>
    <message>
        <source>Elküld</source>
        <translation>Odeslat</translation>
    </message>
    <message>
        <source>Ez a szöveg megy el a(z) %1 szerverre. Elküldi?</source>
        <translation>Tento text se odešle na server %1. Odeslat?</translation>
    </message>
    <message>
        <source>Sikertelen küldés</source>
        <translation>Odeslání se nezdařilo</translation>
    </message>
    <message>
        <source>Elküldve; a szerver nem igazolja vissza a beérkezést.</source>
        <translation>Odesláno; server nepotvrzuje přijetí.</translation>
    </message>
</context>
<context>
    <name>MonitoringPage</name>
    <message>
        <source>Saját jelzés kódok (CID)</source>
        <translation>Vlastní kódy událostí (CID)</translation>
    </message>
    <message>
        <source>Be1:</source>
        <translation>Vst1:</translation>
    </message>
    <message>
        <source>Be2:</source>
        <translation>Vst2:</translation>
    </message>
    <message>
        <source>Be3:</source>
        <translation>Vst3:</translation>
    </message>
    <message>
        <source>Be4:</source>
        <translation>Vst4:</translation>
    </message>
    <message>
        <source>Tamper:</source>
        <translation>Tamper:</translation>
    </message>
    <message>
        <source>Táp:</source>
        <translation>Zdroj:</translation>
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
        <translation>Otevření/Zavření</translation>
    </message>
    <message>
        <source>Nyitás/Zárás:</source>
        <translation>Otevření/Zavření:</translation>
    </message>
    <message>
        <source>Életjel ciklus: [perc]</source>
        <translation>Cyklus testu: [min]</translation>
    </message>
    <message>
        <source>Hanghívás</source>
        <translation>Hlasové volání</translation>
    </message>
    <message>
        <source>Telefonszám 1.</source>
        <translation>Telefonní číslo 1</translation>
    </message>
    <message>
        <source>Telefonszám 2.</source>
        <translation>Telefonní číslo 2</translation>
    </message>
    <message>
        <source>Ügyfélkód</source>
        <translation>Číslo objektu</translation>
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
        <translation>Adresa serveru:</translation>
    </message>
    <message>
        <source>Felhasználónév:</source>
        <translation>Uživatel:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Jelszó:</source>
        <translation>Heslo:</translation>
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
        <translation>Spojení:</translation>
    </message>
    <message>
        <source>DNS2:</source>
        <translation>DNS2:</translation>
    </message>
    <message>
        <source>Kulcs:</source>
        <translation>Klíč:</translation>
    </message>
    <message>
        <source>Szerver 1. tart.</source>
        <translation>Server 1 záloha</translation>
    </message>
    <message>
        <source>Szerver 2.</source>
        <translation>Server 2</translation>
    </message>
    <message>
        <source>Szerver 2. tart.</source>
        <translation>Server 2 záloha</translation>
    </message>
    <message>
        <source>Teszt jelentés gyakorisága [perc]</source>
        <translation>Perioda testovací zprávy [min]</translation>
    </message>
    <message>
        <source>Contact ID kód:</source>
        <translation>Kód Contact ID:</translation>
    </message>
    <message>
        <source>Kisoff jel sikeres átvitel esetén</source>
        <translation>Kissoff při úspěšném přenosu</translation>
    </message>
    <message>
        <source>Saját jelzések küldése GPRS-en</source>
        <translation>Odesílat vlastní události přes GPRS</translation>
    </message>
    <message>
        <source>GPRS ügyfélkód</source>
        <translation>Číslo objektu GPRS</translation>
    </message>
    <message>
        <source>Beállított ügyfélkód</source>
        <translation>Nastavené číslo objektu</translation>
    </message>
    <message>
        <source>Tip/Ring-ről leszedve</source>
        <translation>Převzato z Tip/Ring</translation>
    </message>
    <message>
        <source>Kikapcsolva</source>
        <translation>Vypnuto</translation>
    </message>
    <message>
        <source>Datanet APN</source>
        <translation>Datanet APN</translation>
    </message>
    <message>
        <source>Egyéni APN</source>
        <translation>Vlastní APN</translation>
    </message>
    <message>
        <source>Eseménykód</source>
        <translation>Kód události</translation>
    </message>
    <message>
        <source>Zóna</source>
        <translation>Zóna</translation>
    </message>
</context>
<context>
    <name>OpenClosePage</name>
    <message>
        <source>SMS szöveg hatástalanításkor</source>
        <translation>Text SMS při odjištění</translation>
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
        <translation>Text SMS při zajištění</translation>
    </message>
    <message>
        <source>Automatikus hatástalanítás (órakor)</source>
        <translation>Automatické odjištění (hod.)</translation>
    </message>
    <message>
        <source>Automatikus élesítés (órakor)</source>
        <translation>Automatické zajištění (hod.)</translation>
    </message>
    <message>
        <source>SMS küldése a vezérlő telefonszámra (élesítésről/hatástalanításról)</source>
        <translation>SMS na ovládací číslo (o zajištění/odjištění)</translation>
    </message>
</context>
<context>
    <name>OtherPage</name>
    <message>
        <source>Általános</source>
        <translation>Obecné</translation>
    </message>
    <message>
        <source>Körhívás funció</source>
        <translation>Kruhové volání</translation>
    </message>
    <message>
        <source>LED-ek kikapcsolása csukott fedőnél</source>
        <translation>Vypnout LED při zavřeném krytu</translation>
    </message>
    <message>
        <source>Kimenet állapotának mentése memóriába</source>
        <translation>Uložit stav výstupu do paměti</translation>
    </message>
    <message>
        <source>Hívószám azonosításkor élesít/hatástalanít</source>
        <translation>Zajištění/odjištění podle CLIP</translation>
    </message>
    <message>
        <source>Mikrofon üzemmód bekapcsolva</source>
        <translation>Režim mikrofonu zapnut</translation>
    </message>
    <message>
        <source>Hangmenü letiltása</source>
        <translation>Zakázat hlasové menu</translation>
    </message>
    <message>
        <source>Contact ID naplózása</source>
        <translation>Zaznamenávat Contact ID</translation>
    </message>
    <message>
        <source>Csöngetési idő [mp.]</source>
        <translation>Doba vyzvánění [s]</translation>
    </message>
    <message>
        <source>Max. hivásismétlések száma</source>
        <translation>Max. počet opakování volání</translation>
    </message>
    <message>
        <source>Max beszélgetési idő</source>
        <translation>Max. doba hovoru</translation>
    </message>
    <message>
        <source>Belépési késleltetés:</source>
        <translation>Příchodové zpoždění:</translation>
    </message>
    <message>
        <source>Kilépési késleltetés:</source>
        <translation>Odchodové zpoždění:</translation>
    </message>
    <message>
        <source>Digitális bemenet szűrő/érzékenység</source>
        <translation>Filtr/citlivost digitálního vstupu</translation>
    </message>
    <message>
        <source>Kikapcsolva</source>
        <translation>Vypnuto</translation>
    </message>
    <message>
        <source>Alacsony</source>
        <translation>Nízká</translation>
    </message>
    <message>
        <source>Normál</source>
        <translation>Normální</translation>
    </message>
    <message>
        <source>Közepes</source>
        <translation>Střední</translation>
    </message>
    <message>
        <source>Erős</source>
        <translation>Silná</translation>
    </message>
    <message>
        <source>Bővítőpanel kiválasztása</source>
        <translation>Výběr rozšiřujícího modulu</translation>
    </message>
    <message>
        <source>Kimenet bővítő</source>
        <translation>Rozšíření výstupů</translation>
    </message>
    <message>
        <source>Riasztó bővítő</source>
        <translation>Poplachové rozšíření</translation>
    </message>
    <message>
        <source>BUS bővítő</source>
        <translation>Rozšíření BUS</translation>
    </message>
    <message>
        <source>Élesítés impulzussal</source>
        <translation>Zajištění impulzem</translation>
    </message>
    <message>
        <source>SMS</source>
        <translation>SMS</translation>
    </message>
    <message>
        <source>SMS biztonsági kód</source>
        <translation>Bezpečnostní kód SMS</translation>
    </message>
    <message>
        <source>PC biztonsági kód:</source>
        <translation>Bezpečnostní kód PC:</translation>
    </message>
    <message>
        <source>SMS átírányítás</source>
        <translation>Přesměrování SMS</translation>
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
        <translation>Denní limit SMS</translation>
    </message>
    <message>
        <source>Hiba esetén max próba</source>
        <translation>Max. pokusů při chybě</translation>
    </message>
    <message>
        <source>SMS szöveg a bemenet visszaállásánál</source>
        <translation>Text SMS při obnovení vstupu</translation>
    </message>
    <message>
        <source>SMS fejléc</source>
        <translation>Hlavička SMS</translation>
    </message>
</context>
<context>
    <name>OutputPage</name>
    <message>
        <source>Üzemmód:</source>
        <translation>Režim:</translation>
    </message>
    <message>
        <source>Egyállapotú időzített (MONO)</source>
        <translation>Monostabilní časovaný (MONO)</translation>
    </message>
    <message>
        <source>Kétállapotú (BI)</source>
        <translation>Bistabilní (BI)</translation>
    </message>
    <message>
        <source>Élesítés állapotával megegyezik</source>
        <translation>Podle stavu zajištění</translation>
    </message>
    <message>
        <source>GSM hiba</source>
        <translation>Porucha GSM</translation>
    </message>
    <message>
        <source>Sikertelen SMS</source>
        <translation>Neúspěšná SMS</translation>
    </message>
    <message>
        <source>PSTN hiba</source>
        <translation>Porucha PSTN</translation>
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
        <translation>Ovládání při poplachu</translation>
    </message>
    <message>
        <source>Bejövő híváskor vezérlés</source>
        <translation>Ovládání příchozím voláním</translation>
    </message>
    <message>
        <source>Hivószámazonosítással vezérlés</source>
        <translation>Ovládání s CLIP</translation>
    </message>
    <message>
        <source>SMS küldése a kimenet változásakor</source>
        <translation>SMS při změně výstupu</translation>
    </message>
    <message>
        <source>Bővítőmodullal használható!</source>
        <translation>Použitelné s rozšiřujícím modulem!</translation>
    </message>
    <message>
        <source>Teszt</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Egyállapotú (MONO) üzemben a kimenet a megadott ideig marad bekapcsolva, kétállapotú (BI) üzemben a következő vezérlésig. Bekapcsolhatja riasztás, bejövő hívás vagy a hívószám azonosítása (a &quot;Vezérlő telefonszámok&quot; jogai szerint). A &quot;Teszt&quot; gomb a modul kimenetét a beállítások elküldése nélkül próbálja ki.</source>
        <translation>V monostabilním režimu (MONO) zůstane výstup zapnutý po zadanou dobu, v bistabilním režimu (BI) do dalšího ovládání. Zapnout ho může poplach, příchozí hovor nebo identifikace volajícího (podle práv na stránce &quot;Ovládací čísla&quot;). Tlačítko &quot;Test&quot; vyzkouší výstup modulu bez odeslání nastavení.</translation>
    </message>
</context>
<context>
    <name>OutputTimeEdit</name>
    <message>
        <source>Az idő egész szám lehet %1 és %2 között (%3); a beírt érték: &quot;%4&quot;.</source>
        <translation>Čas musí být celé číslo od %1 do %2 (%3); zadáno: &quot;%4&quot;.</translation>
    </message>
    <message>
        <source>perc</source>
        <translation>minuty</translation>
    </message>
    <message>
        <source>másodperc</source>
        <translation>sekundy</translation>
    </message>
</context>
<context>
    <name>PhoneNumbersPage</name>
    <message>
        <source>Telefonszám 1.</source>
        <translation>Telefonní číslo 1</translation>
    </message>
    <message>
        <source>Telefonszám 2.</source>
        <translation>Telefonní číslo 2</translation>
    </message>
    <message>
        <source>Telefonszám 3.</source>
        <translation>Telefonní číslo 3</translation>
    </message>
    <message>
        <source>Telefonszám 4.</source>
        <translation>Telefonní číslo 4</translation>
    </message>
    <message>
        <source>Telefonszám 5.</source>
        <translation>Telefonní číslo 5</translation>
    </message>
    <message>
        <source>Telefonszám 6.</source>
        <translation>Telefonní číslo 6</translation>
    </message>
    <message>
        <source>Telefonszám 7.</source>
        <translation>Telefonní číslo 7</translation>
    </message>
    <message>
        <source>Telefonszám 8.</source>
        <translation>Telefonní číslo 8</translation>
    </message>
    <message>
        <source>A modul ezekre a telefonszámokra küld SMS-t és ezeket hívja; az eseményoldalakon számonként jelölhető ki, ki kapjon értesítést. A számot nemzetközi alakban adja meg: az első helyen &quot;+&quot;, utána számjegyek, legfeljebb 16 karakter (például +36301234567). Üres számhoz nem megy értesítés.</source>
        <translation>Modul posílá SMS na tato telefonní čísla a volá je; na stránkách událostí vyberete pro každé číslo, kdo dostane upozornění. Číslo zadejte v mezinárodním tvaru: na prvním místě &quot;+&quot;, pak číslice, nejvýše 16 znaků (například +36301234567). Prázdné číslo upozornění nedostane.</translation>
    </message>
</context>
<context>
    <name>PortDoctor</name>
    <message>
        <source>A port nem létezik: csatlakoztassa az eszközt, vagy válasszon másik portot.</source>
        <translation>Port neexistuje: připojte zařízení nebo vyberte jiný port.</translation>
    </message>
    <message>
        <source>Ön tagja a(z) %1 csoportnak, de még a belépése előtti bejelentkezéssel fut: jelentkezzen ki, majd be.</source>
        <translation>Jste ve skupině %1, ale toto přihlášení je starší než členství: odhlaste se a znovu se přihlaste.</translation>
    </message>
    <message>
        <source>Ez a felhasználó nem nyithatja meg a portot: futtassa a „%1” parancsot, majd jelentkezzen ki és be.</source>
        <translation>Tento uživatel nemůže otevřít port: spusťte „%1“, pak se odhlaste a znovu přihlaste.</translation>
    </message>
    <message>
        <source>Ez a felhasználó nem nyithatja meg a portot: futtassa a „%1” parancsot.</source>
        <translation>Tento uživatel nemůže otevřít port: spusťte „%1“.</translation>
    </message>
    <message>
        <source>Ez a felhasználó nem nyithatja meg a portot: kérjen hozzáférést a gép rendszergazdájától.</source>
        <translation>Tento uživatel nemůže otevřít port: požádejte správce počítače o přístup.</translation>
    </message>
    <message>
        <source>Egy másik program használja a portot: zárja be azt a programot, majd próbálja újra.</source>
        <translation>Port používá jiný program: zavřete ho a zkuste to znovu.</translation>
    </message>
    <message>
        <source>A(z) %1 program használja a portot: zárja be, majd próbálja újra.</source>
        <translation>Port používá %1: zavřete ho a zkuste to znovu.</translation>
    </message>
    <message>
        <source>Nem válaszolt eszköz az azonosításra: ellenőrizze, hogy az eszköz be van-e kapcsolva, és a kábele ebbe a portba csatlakozik-e.</source>
        <translation>Na identifikaci neodpovědělo žádné zařízení: zkontrolujte, zda je zařízení zapnuté a jeho kabel je v tomto portu.</translation>
    </message>
    <message>
        <source>zárolt eszköz</source>
        <translation>zamčené zařízení</translation>
    </message>
    <message>
        <source>ismeretlen eszköz (%1)</source>
        <translation>neznámé zařízení (%1)</translation>
    </message>
    <message>
        <source>Nem található soros port: csatlakoztassa az USB-soros átalakítót, vagy adja meg a port elérési útját.</source>
        <translation>Nenalezen žádný sériový port: připojte převodník USB-sériový nebo zadejte cestu k portu.</translation>
    </message>
    <message>
        <source>igen</source>
        <translation>ano</translation>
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
        <translation>žádné údaje</translation>
    </message>
    <message>
        <source>Megnyithatja: %1</source>
        <translation>Můžete ho otevřít: %1</translation>
    </message>
    <message>
        <source>Más program használja: %1</source>
        <translation>Používá ho jiný program: %1</translation>
    </message>
    <message>
        <source>Eszköz: %1</source>
        <translation>Zařízení: %1</translation>
    </message>
    <message>
        <source>nem válaszolt</source>
        <translation>neodpovědělo</translation>
    </message>
    <message>
        <source>Rendben.</source>
        <translation>V pořádku.</translation>
    </message>
    <message>
        <source>Ez egy mappa, nem soros port: adja meg a port eszközfájlját (például /dev/ttyUSB0).</source>
        <translation>Toto je složka, ne sériový port: zadejte soubor zařízení portu (například /dev/ttyUSB0).</translation>
    </message>
    <message>
        <source>Ez egy közönséges fájl, nem soros port: adja meg a port eszközfájlját (például /dev/ttyUSB0).</source>
        <translation>Toto je běžný soubor, ne sériový port: zadejte soubor zařízení portu (například /dev/ttyUSB0).</translation>
    </message>
    <message>
        <source>Ez egy FIFO vagy socket, nem soros port: adja meg a port eszközfájlját (például /dev/ttyUSB0).</source>
        <translation>Toto je FIFO nebo socket, ne sériový port: zadejte soubor zařízení portu (například /dev/ttyUSB0).</translation>
    </message>
    <message>
        <source>Ez egy eszközfájl, de nem soros port: adja meg a port eszközfájlját (például /dev/ttyUSB0).</source>
        <translation>Toto je soubor zařízení, ale ne sériový port: zadejte soubor zařízení portu (například /dev/ttyUSB0).</translation>
    </message>
    <message>
        <source>Ez a program saját terminálja, nem soros port: adja meg a port eszközfájlját (például /dev/ttyUSB0).</source>
        <translation>Toto je vlastní terminál programu, ne sériový port: zadejte soubor zařízení portu (například /dev/ttyUSB0).</translation>
    </message>
    <message>
        <source>Nem található soros port.</source>
        <translation>Nebyl nalezen žádný sériový port.</translation>
    </message>
    <message>
        <source>Kész: %1 port megvizsgálva, egyiken sem válaszolt eszköz.</source>
        <translation>Hotovo: prozkoumáno %1 portů, na žádném neodpovědělo zařízení.</translation>
    </message>
    <message>
        <source>Kész: %1 port megvizsgálva. Eszköz válaszolt: %2.</source>
        <translation>Hotovo: prozkoumáno %1 portů. Zařízení odpovědělo na: %2.</translation>
    </message>
</context>
<context>
    <name>PortDoctorWindow</name>
    <message>
        <source>Soros portok ellenőrzése</source>
        <translation>Kontrola sériových portů</translation>
    </message>
    <message>
        <source>Minden soros port, és hogy mi a teendő, ha valami nincs rendben:</source>
        <translation>Všechny sériové porty a co dělat, když něco není v pořádku:</translation>
    </message>
    <message>
        <source>Újra</source>
        <translation>Znovu</translation>
    </message>
    <message>
        <source>Bezárás</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>A soros portok vizsgálata folyik: %1 (%2 / %3)…</source>
        <translation>Probíhá kontrola sériových portů: %1 (%2 / %3)…</translation>
    </message>
</context>
<context>
    <name>ProductionLog</name>
    <message>
        <source>Az IMEI (%1) nem 15 számjegyből áll, ezért nem készült rekord.</source>
        <translation>IMEI (%1) nemá 15 číslic, proto nebyl zapsán žádný záznam.</translation>
    </message>
    <message>
        <source>A(z) %1 fájl nem olvasható: %2</source>
        <translation>Soubor %1 nelze přečíst: %2</translation>
    </message>
    <message>
        <source>A(z) %1 fájl nem írható: %2</source>
        <translation>Do souboru %1 nelze zapisovat: %2</translation>
    </message>
</context>
<context>
    <name>ProductionTest</name>
    <message>
        <source>A teszt telefonszám csak számjegyet, &quot;+&quot;, &quot;*&quot; és &quot;#&quot; jelet tartalmazhat.</source>
        <translation>Testovací telefonní číslo smí obsahovat jen číslice, &quot;+&quot;, &quot;*&quot; a &quot;#&quot;.</translation>
    </message>
    <message>
        <source>GSM program leállítása...</source>
        <translation>Zastavení programu GSM...</translation>
    </message>
    <message>
        <source>Hibás IMEI a modemtől: nem 15 számjegy.</source>
        <translation>Chybné IMEI z modemu: není 15 číslic.</translation>
    </message>
    <message>
        <source>Regisztrált jelölés írása</source>
        <translation>Zápis značky registrace</translation>
    </message>
    <message>
        <source>Gyári teszt</source>
        <translation>Výrobní test</translation>
    </message>
</context>
<context>
    <name>ReportEventNames</name>
    <message>
        <source>Vonalszimulátor újraindult</source>
        <translation>Simulátor linky restartován</translation>
    </message>
    <message>
        <source>Contact ID nyugtázva</source>
        <translation>Contact ID potvrzeno</translation>
    </message>
    <message>
        <source>Contact ID ellenőrzési hiba</source>
        <translation>Chyba kontroly Contact ID</translation>
    </message>
    <message>
        <source>GPRS hiba</source>
        <translation>Chyba GPRS</translation>
    </message>
    <message>
        <source>Zavaró jel észlelve</source>
        <translation>Zjištěno rušení</translation>
    </message>
    <message>
        <source>Zavaró jel megszűnt</source>
        <translation>Rušení skončilo</translation>
    </message>
    <message>
        <source>SMS elküldve</source>
        <translation>SMS odeslána</translation>
    </message>
    <message>
        <source>Bejövő SMS</source>
        <translation>Příchozí SMS</translation>
    </message>
    <message>
        <source>SMS küldése sikertelen</source>
        <translation>Odeslání SMS selhalo</translation>
    </message>
    <message>
        <source>Kimenő hívás (sikeres)</source>
        <translation>Odchozí hovor (úspěšný)</translation>
    </message>
    <message>
        <source>Első riasztás (BE1)</source>
        <translation>První poplach (VST1)</translation>
    </message>
    <message>
        <source>Vezérlő indulása/újraindulása</source>
        <translation>Spuštění/restart řídicí jednotky</translation>
    </message>
    <message>
        <source>Kimenet vezérlése (GPRS)</source>
        <translation>Ovládání výstupu (GPRS)</translation>
    </message>
    <message>
        <source>Belépés a hangmenübe</source>
        <translation>Vstup do hlasového menu</translation>
    </message>
    <message>
        <source>GPS időbélyeg</source>
        <translation>Časové razítko GPS</translation>
    </message>
    <message>
        <source>SMS küldés leállítva</source>
        <translation>Odesílání SMS zastaveno</translation>
    </message>
    <message>
        <source>Napi SMS korlát elérve</source>
        <translation>Dosažen denní limit SMS</translation>
    </message>
    <message>
        <source>Telefoncsörgés</source>
        <translation>Zvonění telefonu</translation>
    </message>
    <message>
        <source>Hívás</source>
        <translation>Hovor</translation>
    </message>
    <message>
        <source>Hőmérséklet max</source>
        <translation>Teplota max</translation>
    </message>
    <message>
        <source>Hőmérséklet min</source>
        <translation>Teplota min</translation>
    </message>
    <message>
        <source>Kimenet %1</source>
        <translation>Výstup %1</translation>
    </message>
</context>
<context>
    <name>ScreenSizeWindow</name>
    <message>
        <source>Képernyőfelbontás</source>
        <translation>Rozlišení obrazovky</translation>
    </message>
    <message>
        <source>  Képernyőfelbontás  </source>
        <translation>  Rozlišení obrazovky  </translation>
    </message>
    <message>
        <source>A program ablakai a kiválasztott képernyőfelbontáshoz igazodnak.</source>
        <translation>Okna programu se přizpůsobí zvolenému rozlišení obrazovky.</translation>
    </message>
    <message>
        <source>A modósításokhoz újrainditás szükséges!</source>
        <translation>Změna vyžaduje restart programu!</translation>
    </message>
    <message>
        <source>Beállít</source>
        <translation>Nastavit</translation>
    </message>
</context>
<context>
    <name>SearchWindow</name>
    <message>
        <source>Csatlakoztassa a modult a számítógéphez. A program megkeresi, és a felismert modul ablakát magától megnyitja.</source>
        <translation>Připojte modul k počítači. Program jej vyhledá a okno rozpoznaného modulu otevře sám.</translation>
    </message>
    <message>
        <source>Bemutató modul nélkül: jobb egérgomb egy képen, majd &quot;Start DEMO&quot;.</source>
        <translation>Ukázka bez modulu: pravé tlačítko myši na obrázku, potom &quot;Start DEMO&quot;.</translation>
    </message>
</context>
<context>
    <name>SendChanges</name>
    <message>
        <source>küldési szabály</source>
        <translation>pravidlo odesílání</translation>
    </message>
    <message>
        <source>A küldés egyetlen beállítást sem változtat meg az eszközben.</source>
        <translation>Odeslání v zařízení nezmění žádné nastavení.</translation>
    </message>
    <message>
        <source>Az eszközben változó beállítások száma: %1.</source>
        <translation>Nastavení, která se v zařízení změní: %1.</translation>
    </message>
    <message>
        <source>Ebből a küldési szabályok miatt: %1 (jelölve).</source>
        <translation>Z toho kvůli pravidlům odesílání: %1 (označeno).</translation>
    </message>
</context>
<context>
    <name>SettingCaptions</name>
    <message>
        <source>GPRS szerver cím</source>
        <translation>Adresa serveru GPRS</translation>
    </message>
    <message>
        <source>GPRS szerver IP cím</source>
        <translation>IP adresa serveru GPRS</translation>
    </message>
    <message>
        <source>GPRS APN</source>
        <translation>GPRS APN</translation>
    </message>
    <message>
        <source>Firmware verzió</source>
        <translation>Verze firmwaru</translation>
    </message>
    <message>
        <source>Firmware build</source>
        <translation>Sestavení firmwaru</translation>
    </message>
    <message>
        <source>Teszt jelentés</source>
        <translation>Testovací hlášení</translation>
    </message>
    <message>
        <source>Jogok</source>
        <translation>Práva</translation>
    </message>
    <message>
        <source>%1. sor</source>
        <translation>%1. řádek</translation>
    </message>
    <message>
        <source>(üres)</source>
        <translation>(prázdné)</translation>
    </message>
    <message>
        <source>igen</source>
        <translation>ano</translation>
    </message>
    <message>
        <source>nem</source>
        <translation>ne</translation>
    </message>
    <message>
        <source>(nincs kiválasztva)</source>
        <translation>(nic nevybráno)</translation>
    </message>
</context>
<context>
    <name>SettingsCompare</name>
    <message>
        <source>Bemenet 1.</source>
        <translation>Vstup 1</translation>
    </message>
    <message>
        <source>Bemenet 2.</source>
        <translation>Vstup 2</translation>
    </message>
    <message>
        <source>Bemenet 3.</source>
        <translation>Vstup 3</translation>
    </message>
    <message>
        <source>Bemenet 4.</source>
        <translation>Vstup 4</translation>
    </message>
    <message>
        <source>Kimenet 1.</source>
        <translation>Výstup 1</translation>
    </message>
    <message>
        <source>Kimenet 2.</source>
        <translation>Výstup 2</translation>
    </message>
    <message>
        <source>Kimenet 3.</source>
        <translation>Výstup 3</translation>
    </message>
    <message>
        <source>Kimenet 4.</source>
        <translation>Výstup 4</translation>
    </message>
    <message>
        <source>Telefonszámok</source>
        <translation>Telefonní čísla</translation>
    </message>
    <message>
        <source>Alapadatok</source>
        <translation>Základní údaje</translation>
    </message>
    <message>
        <source>Sebesség</source>
        <translation>Rychlost</translation>
    </message>
    <message>
        <source>Emelés</source>
        <translation>Zdvih</translation>
    </message>
    <message>
        <source>Tamper</source>
        <translation>Tamper</translation>
    </message>
    <message>
        <source>Tápmonitor</source>
        <translation>Napájení</translation>
    </message>
    <message>
        <source>Hőmérséklet</source>
        <translation>Teplota</translation>
    </message>
    <message>
        <source>Életjel küldése</source>
        <translation>Kontrolní hlášení</translation>
    </message>
    <message>
        <source>Anti-Jammer</source>
        <translation>Anti-Jammer</translation>
    </message>
    <message>
        <source>Nyitás/zárás</source>
        <translation>Otevření/zavření</translation>
    </message>
    <message>
        <source>Hangok</source>
        <translation>Zvuky</translation>
    </message>
    <message>
        <source>Távfelügyelet</source>
        <translation>Monitorování</translation>
    </message>
    <message>
        <source>Vonalszimulátor</source>
        <translation>Simulátor linky</translation>
    </message>
    <message>
        <source>Jelszint TX</source>
        <translation>Úroveň TX</translation>
    </message>
    <message>
        <source>Jelszint RX</source>
        <translation>Úroveň RX</translation>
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
        <translation>Ovládací čísla</translation>
    </message>
    <message>
        <source>Egyéb</source>
        <translation>Ostatní</translation>
    </message>
    <message>
        <source>%1 és még %2</source>
        <translation>%1 a další %2</translation>
    </message>
</context>
<context>
    <name>SignalChartWindow</name>
    <message>
        <source>Olvasás</source>
        <translation>Načíst</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Konec</translation>
    </message>
    <message>
        <source>A modul nem válaszolt: a(z) %1. blokk kérése ismétlődik (%2×).</source>
        <translation>Modul neodpověděl: blok %1 se žádá znovu (%2×).</translation>
    </message>
    <message>
        <source>Olvasás: %1 / %2 blokk, eddig %3 érték. (A napló vége előbb is jöhet.)</source>
        <translation>Čtení: %1 / %2 bloků, zatím %3 hodnot. (Záznam může skončit i dříve.)</translation>
    </message>
    <message>
        <source>A kiolvasás megszakadt: %1 érték látható.</source>
        <translation>Čtení bylo přerušeno: zobrazeno je %1 hodnot.</translation>
    </message>
    <message>
        <source>Kiolvasás kész: a modul nem tárol térerő előzményt.</source>
        <translation>Čtení dokončeno: modul neuchovává historii síly signálu.</translation>
    </message>
    <message>
        <source>Kiolvasás kész: %1 érték.</source>
        <translation>Čtení dokončeno: %1 hodnot.</translation>
    </message>
</context>
<context>
    <name>SignalHistoryRead</name>
    <message>
        <source>Térerő előzmények olvasása</source>
        <translation>Čtení historie síly signálu</translation>
    </message>
</context>
<context>
    <name>SimPhoneBook</name>
    <message>
        <source>%1. sor: %2</source>
        <translation>Řádek %1: %2</translation>
    </message>
    <message>
        <source>GSM telefonkönyv olvasás...</source>
        <translation>Čtení telefonního seznamu GSM...</translation>
    </message>
    <message>
        <source>GSM Telefonkönyv beírás sikeres!</source>
        <translation>Zápis telefonního seznamu GSM úspěšný!</translation>
    </message>
    <message>
        <source>GSM telefonkönyv beírás kész, sikertelen bejegyzések: %1</source>
        <translation>Zápis telefonního seznamu GSM hotov, neúspěšné záznamy: %1</translation>
    </message>
    <message>
        <source>GSM telefonkönyv beírás...</source>
        <translation>Zápis telefonního seznamu GSM...</translation>
    </message>
    <message>
        <source>GSM telefonkönyv olvasás kész!</source>
        <translation>Čtení telefonního seznamu GSM hotovo!</translation>
    </message>
    <message>
        <source>A SIM telefonkönyv átvitele megszakadt.</source>
        <translation>Přenos telefonního seznamu SIM byl přerušen.</translation>
    </message>
    <message>
        <source>%1. sor: legfeljebb %2 bejegyzés írható a SIM kártyára</source>
        <translation>%1. řádek: na SIM kartu lze zapsat nejvýše %2 záznamů</translation>
    </message>
    <message>
        <source>SIM kártya írása</source>
        <translation>Zápis SIM karty</translation>
    </message>
    <message>
        <source>SIM kártya olvasása</source>
        <translation>Čtení SIM karty</translation>
    </message>
</context>
<context>
    <name>SmsServiceNumberWindow</name>
    <message>
        <source>Sikeres bejegyzés</source>
        <translation>Zápis úspěšný</translation>
    </message>
    <message>
        <source>Sikertelen bejegyzés</source>
        <translation>Zápis neúspěšný</translation>
    </message>
    <message>
        <source>Hiba, nincs megadva a telefonszám</source>
        <translation>Chyba, není zadáno telefonní číslo</translation>
    </message>
    <message>
        <source>Beállítás folyamatban!</source>
        <translation>Nastavení probíhá!</translation>
    </message>
    <message>
        <source>SMS szerviz szám beállítása</source>
        <translation>Nastavení čísla SMS centra</translation>
    </message>
    <message>
        <source>SMS központ telefonszáma:</source>
        <translation>Telefonní číslo SMS centra:</translation>
    </message>
    <message>
        <source>Beállítás / Újrainditás</source>
        <translation>Nastavit / Restart</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Konec</translation>
    </message>
</context>
<context>
    <name>SpeedPage</name>
    <message>
        <source>Invertált működés</source>
        <translation>Invertovaná funkce</translation>
    </message>
    <message>
        <source>Visszaállásról is SMS/hívás</source>
        <translation>SMS/volání i při obnovení</translation>
    </message>
    <message>
        <source>Sebesség határ [km/h]:</source>
        <translation>Rychlostní limit [km/h]:</translation>
    </message>
    <message>
        <source>SMS szöveg:</source>
        <translation>Text SMS:</translation>
    </message>
    <message>
        <source>Értesítendő telefonszámok beállítása:</source>
        <translation>Telefonní čísla k upozornění:</translation>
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
        <translation>Hlasové volání</translation>
    </message>
</context>
<context>
    <name>StartWindow</name>
    <message>
        <source>Válasszon nyelvet</source>
        <translation>Vyberte jazyk</translation>
    </message>
    <message>
        <source>COM port automatikus keresése</source>
        <translation>Automatické hledání COM portu</translation>
    </message>
    <message>
        <source>  Termékek - kipróbálás  </source>
        <translation>  Produkty - vyzkoušení  </translation>
    </message>
    <message>
        <source>Próba</source>
        <translation>Ukázka</translation>
    </message>
    <message>
        <source>  Termékcsatlakoztatás  </source>
        <translation>  Připojení produktu  </translation>
    </message>
    <message>
        <source>Indít</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Indít/Alapértelmezett konfig</source>
        <translation>Start/Výchozí konfig.</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Konec</translation>
    </message>
    <message>
        <source>Válaszon COM portot</source>
        <translation>Vyberte COM port</translation>
    </message>
    <message>
        <source>Válasszon COM portot</source>
        <translation>Vyberte COM port</translation>
    </message>
    <message>
        <source>Keresés</source>
        <translation>Hledat</translation>
    </message>
    <message>
        <source>version: </source>
        <translation>version: </translation>
    </message>
    <message>
        <source>Egyik porton sem válaszolt eszköz. A keresés a kiválasztott portra tér vissza.</source>
        <translation>Na žádném portu neodpovědělo zařízení. Hledání se vrací na zvolený port.</translation>
    </message>
    <message>
        <source>Keresés leállítása</source>
        <translation>Zastavit hledání</translation>
    </message>
    <message>
        <source>A soros portok ellenőrzése: hozzáférés, foglaltság, válaszoló eszköz</source>
        <translation>Kontrola sériových portů: přístup, obsazenost, odpovídající zařízení</translation>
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
        <translation>Dotaz na stav modulu</translation>
    </message>
</context>
<context>
    <name>StatusText</name>
    <message>
        <source>Hálózatra nincs feljelentkezve</source>
        <translation>Nepřihlášen do sítě</translation>
    </message>
    <message>
        <source>Saját hálózatra feljelentkezve</source>
        <translation>Přihlášen do domácí sítě</translation>
    </message>
    <message>
        <source>Hálózatra nincs feljelentkezve, előző roaming volt</source>
        <translation>Nepřihlášen do sítě, dříve roaming</translation>
    </message>
    <message>
        <source>Roaming hálózatra feljelentkezve</source>
        <translation>Přihlášen do roamingové sítě</translation>
    </message>
    <message>
        <source>Nincs hiba.</source>
        <translation>Žádná chyba.</translation>
    </message>
    <message>
        <source>Modem konfigurálás</source>
        <translation>Konfigurace modemu</translation>
    </message>
    <message>
        <source>GSM modul nem látható!</source>
        <translation>GSM modul nenalezen!</translation>
    </message>
    <message>
        <source>SIM kártya nincs behelyezve!</source>
        <translation>SIM karta není vložena!</translation>
    </message>
    <message>
        <source>SIM kártya PIN kóddal zárolva!</source>
        <translation>SIM karta zamčena PIN kódem!</translation>
    </message>
    <message>
        <source>GSM modem módban van</source>
        <translation>GSM je v režimu modemu</translation>
    </message>
    <message>
        <source>Nincs kapcsolat</source>
        <translation>Bez spojení</translation>
    </message>
    <message>
        <source>Csatlakozva</source>
        <translation>Připojeno</translation>
    </message>
    <message>
        <source>Roaming</source>
        <translation>Roaming</translation>
    </message>
    <message>
        <source>Vonali feszültség: </source>
        <translation>Napětí linky: </translation>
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
        <translation>Typ:</translation>
    </message>
    <message>
        <source>00/ Nem használt</source>
        <translation>00) Nepoužívá se</translation>
    </message>
    <message>
        <source>01/ 24h normál bemenet</source>
        <translation>01) 24h normální vstup</translation>
    </message>
    <message>
        <source>02/ Központi bemenet</source>
        <translation>02) Vstup ústředny</translation>
    </message>
    <message>
        <source>03/ Központi késl. bemenet</source>
        <translation>03) Zpožď. vstup ústředny</translation>
    </message>
    <message>
        <source>04/ Késletetet bemenet</source>
        <translation>04) Zpožděný vstup</translation>
    </message>
    <message>
        <source>05/ Ki/be kapcsolás</source>
        <translation>05) Zajistit/Odjistit</translation>
    </message>
    <message>
        <source>Invertált működés</source>
        <translation>Invertovaná funkce</translation>
    </message>
    <message>
        <source>Visszaállásról is SMS/hívás</source>
        <translation>SMS/volání i při obnovení</translation>
    </message>
    <message>
        <source>Max. hőmérséklet</source>
        <translation>Max. teplota</translation>
    </message>
    <message>
        <source>Min. hőmérséklet</source>
        <translation>Min. teplota</translation>
    </message>
    <message>
        <source>Bővítőmodullal használható!</source>
        <translation>Použitelné s rozšiřujícím modulem!</translation>
    </message>
    <message>
        <source>Értesítendő telefonszámok beállítása:</source>
        <translation>Telefonní čísla k upozornění:</translation>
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
        <translation>Hlasové volání</translation>
    </message>
</context>
<context>
    <name>TrackerExchange</name>
    <message>
        <source>Nem megfelelő hosszúságú a megadott IP cim</source>
        <translation>Zadaná IP adresa má nesprávnou délku</translation>
    </message>
    <message>
        <source>Tizedespont nem megfelelő helyen...</source>
        <translation>Tečka na nesprávném místě...</translation>
    </message>
    <message>
        <source>Nem megfelelő hosszúságú a megadott PORT cim</source>
        <translation>Zadaný PORT má nesprávnou délku</translation>
    </message>
    <message>
        <source>Túl hosszú APN név Kérem vegye fel a kapcsolatot a fejlesztőkkel...</source>
        <translation>Příliš dlouhý název APN. Kontaktujte vývojáře...</translation>
    </message>
    <message>
        <source>Összes adat kiolvasása sikeres!</source>
        <translation>Načtení všech dat úspěšné!</translation>
    </message>
    <message>
        <source>Olvasás /régi/</source>
        <translation>Čtení /staré/</translation>
    </message>
    <message>
        <source>Olvasás /új/</source>
        <translation>Čtení /nové/</translation>
    </message>
    <message>
        <source>Egy művelet még folyamatban van.</source>
        <translation>Operace ještě probíhá.</translation>
    </message>
    <message>
        <source>Irás OK.</source>
        <translation>Zápis OK.</translation>
    </message>
    <message>
        <source>írás /régi/</source>
        <translation>zápis /staré/</translation>
    </message>
    <message>
        <source>Előbb olvassa ki a készüléket!</source>
        <translation>Nejprve načtěte zařízení!</translation>
    </message>
    <message>
        <source>Írás /új/</source>
        <translation>Zápis /nové/</translation>
    </message>
</context>
<context>
    <name>TrackerWindow</name>
    <message>
        <source>PC szoftver verzió: 1.0</source>
        <translation>Verze softwaru PC: 1.0</translation>
    </message>
    <message>
        <source>Nem megfelelo karakter</source>
        <translation>Neplatný znak</translation>
    </message>
    <message>
        <source>KELPO konfigurációs lap</source>
        <translation>Konfigurační stránka KELPO</translation>
    </message>
    <message>
        <source>APN Név&gt;</source>
        <translation>Název APN&gt;</translation>
    </message>
    <message>
        <source>G sensor tiltása</source>
        <translation>Zakázat G senzor</translation>
    </message>
    <message>
        <source>Olvasás</source>
        <translation>Načíst</translation>
    </message>
    <message>
        <source>Elküldés</source>
        <translation>Odeslat</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Konec</translation>
    </message>
    <message>
        <source>Parancsok</source>
        <translation>Příkazy</translation>
    </message>
    <message>
        <source>Irás</source>
        <translation>Zápis</translation>
    </message>
    <message>
        <source>IP cimek</source>
        <translation>IP adresy</translation>
    </message>
    <message>
        <source>Egyéb</source>
        <translation>Ostatní</translation>
    </message>
    <message>
        <source>Verzió</source>
        <translation>Verze</translation>
    </message>
</context>
<context>
    <name>UnknownChoices</name>
    <message>
        <source>a tárolt érték marad (%1)</source>
        <translation>uložená hodnota zůstává (%1)</translation>
    </message>
    <message>
        <source>%1 kerül az eszközbe</source>
        <translation>%1 se zapíše do zařízení</translation>
    </message>
</context>
<context>
    <name>VoiceHeader</name>
    <message>
        <source>ERROR, hibás file</source>
        <translation>ERROR, chybný soubor</translation>
    </message>
    <message>
        <source>%1 érték kell, a fájlban csak %2 sor van.</source>
        <translation>Je potřeba %1 hodnot, soubor má jen %2 řádků.</translation>
    </message>
    <message>
        <source>a %1. sor első mezője nem 0 és 65535 közötti szám.</source>
        <translation>první pole řádku %1 není číslo od 0 do 65535.</translation>
    </message>
    <message>
        <source>Rossz formátum</source>
        <translation>Nesprávný formát</translation>
    </message>
    <message>
        <source>A hangmenü fájl rövidebb a fejlécnél: %1</source>
        <translation>Soubor hlasového menu je kratší než hlavička: %1</translation>
    </message>
</context>
<context>
    <name>VoicePage</name>
    <message>
        <source>Azonosító üzenet lejátszása az esemény üzenet előtt</source>
        <translation>Přehrát identifikační zprávu před zprávou události</translation>
    </message>
    <message>
        <source>Hangüzenetek</source>
        <translation>Hlasové zprávy</translation>
    </message>
    <message>
        <source>Azonosító:</source>
        <translation>Identifikátor:</translation>
    </message>
    <message>
        <source>Kattintson ide a hangfájl kiválasztásához</source>
        <translation>Klikněte sem a vyberte zvukový soubor</translation>
    </message>
    <message>
        <source>Feltöltés</source>
        <translation>Nahrát</translation>
    </message>
    <message>
        <source>Lejátszás</source>
        <translation>Přehrát</translation>
    </message>
    <message>
        <source>Leállítás</source>
        <translation>Zastavit</translation>
    </message>
    <message>
        <source>Felvétel</source>
        <translation>Nahrávat</translation>
    </message>
    <message>
        <source>Bemenet 1:</source>
        <translation>Vstup 1:</translation>
    </message>
    <message>
        <source>Bemenet 2:</source>
        <translation>Vstup 2:</translation>
    </message>
    <message>
        <source>Bemenet 3:</source>
        <translation>Vstup 3:</translation>
    </message>
    <message>
        <source>Bemenet 4:</source>
        <translation>Vstup 4:</translation>
    </message>
    <message>
        <source>Tápfesz.:</source>
        <translation>Napájení:</translation>
    </message>
    <message>
        <source>Tamper:</source>
        <translation>Sabotáž:</translation>
    </message>
    <message>
        <source>Hangfájl formátuma: 8Khz, 8bit, mono, PCM</source>
        <translation>Formát zvukového souboru: 8Khz, 8bit, mono, PCM</translation>
    </message>
    <message>
        <source>Megszakítás</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>VoicePageView</name>
    <message>
        <source>Voice Files (*.wav *.WAV);;All Files (*)</source>
        <translation>Zvukové soubory (*.wav *.WAV);;Všechny soubory (*)</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>Interní</translation>
    </message>
    <message>
        <source>Nem készült felvétel.</source>
        <translation>Nic nebylo nahráno.</translation>
    </message>
    <message>
        <source>Az addig felvett %1 mentve.</source>
        <translation>Do té doby nahraných %1 bylo uloženo.</translation>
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
        <translation>Zvuk sirény je delší než %1 bloků: jeho konec se vynechá, aby nepřepsal zvuky DTMF.</translation>
    </message>
    <message>
        <source>Hibás átvitel</source>
        <translation>Chybný přenos</translation>
    </message>
    <message>
        <source>Hangfeltöltés sikeres!</source>
        <translation>Nahrání zvuku proběhlo úspěšně!</translation>
    </message>
    <message>
        <source>Hangfeltöltés</source>
        <translation>Nahrávání hlasu</translation>
    </message>
    <message>
        <source>A hang túl hosszú (%1 mp); ide legfeljebb %2 mp fér. Semmi sem lett elküldve.</source>
        <translation>Zvuk je příliš dlouhý (%1 s); sem se vejde nejvýše %2 s. Nic nebylo odesláno.</translation>
    </message>
</context>
<context>
    <name>VoiceUploadTools</name>
    <message>
        <source>Próba módban nincs csatlakoztatott eszköz: a feltöltés nem indul.</source>
        <translation>Ve zkušebním režimu není připojeno zařízení: nahrávání se nespustí.</translation>
    </message>
    <message>
        <source>Egy másik művelet fut, várja meg a végét.</source>
        <translation>Probíhá jiná operace, počkejte na její konec.</translation>
    </message>
    <message>
        <source>VOICE fejlcéc szerkesztő</source>
        <translation>Editor hlavičky VOICE</translation>
    </message>
    <message>
        <source>fejléc file (*.csv *.CSV)</source>
        <translation>soubor hlavičky (*.csv *.CSV)</translation>
    </message>
    <message>
        <source>A hangmenü fejléce beírva: %1</source>
        <translation>Hlavička hlasového menu zapsána: %1</translation>
    </message>
    <message>
        <source>Hangmappa (sziréna, DTMF):</source>
        <translation>Složka zvuků (siréna, DTMF):</translation>
    </message>
</context>
<context>
    <name>WavFile</name>
    <message>
        <source>Rossz formátum</source>
        <translation>Špatný formát</translation>
    </message>
    <message>
        <source>%1 Hz, %2 bit, %3 csatorna, formátumkód %4; 8000 Hz, 8 bit, mono PCM kell.</source>
        <translation>%1 Hz, %2 bit, %3 kanály, kód formátu %4; je nutné 8000 Hz, 8 bit, mono PCM.</translation>
    </message>
    <message>
        <source>A hangfájl nem nyitható meg: %1</source>
        <translation>Zvukový soubor nelze otevřít: %1</translation>
    </message>
</context>
<context>
    <name>WindowSet</name>
    <message>
        <source>Az előzmények nem menthetők; az átvitel ettől függetlenül rendben lezajlott.

%1</source>
        <translation>Historii nelze uložit; samotný přenos proběhl v pořádku.

%1</translation>
    </message>
</context>
<context>
    <name>WiringDiagram</name>
    <message>
        <source>Ehhez az eszköztípushoz nincs bekötési rajz.</source>
        <translation>Pro tento typ zařízení není schéma zapojení.</translation>
    </message>
    <message>
        <source>GSM antenna</source>
        <translation>GSM anténa</translation>
    </message>
    <message>
        <source>GPS antenna</source>
        <translation>GPS anténa</translation>
    </message>
    <message>
        <source>Sorkapocs, balról jobbra</source>
        <translation>Svorkovnice, zleva doprava</translation>
    </message>
    <message>
        <source>Tápegység 12 V DC</source>
        <translation>Napájecí zdroj 12 V DC</translation>
    </message>
    <message>
        <source>Szabotázskapcsoló a GND kapocsra</source>
        <translation>Sabotážní spínač na svorku GND</translation>
    </message>
    <message>
        <source>A riasztóközpont tárcsázója</source>
        <translation>Komunikátor ústředny</translation>
    </message>
    <message>
        <source>Vezetékes telefonvonal</source>
        <translation>Pevná telefonní linka</translation>
    </message>
    <message>
        <source>Kaputelefon mikrofon</source>
        <translation>Mikrofon domovního telefonu</translation>
    </message>
    <message>
        <source>Kaputelefon hangszóró</source>
        <translation>Reproduktor domovního telefonu</translation>
    </message>
    <message>
        <source>Érzékelő vagy központ kimenete a GND kapocsra</source>
        <translation>Detektor nebo výstup ústředny na svorku GND</translation>
    </message>
    <message>
        <source>Relé, sziréna vagy jelzőfény</source>
        <translation>Relé, siréna nebo signálka</translation>
    </message>
</context>
<context>
    <name>WiringLayout</name>
    <message>
        <source>Tápfeszültség +12 V DC</source>
        <translation>Napájení +12 V DC</translation>
    </message>
    <message>
        <source>Közös föld (GND)</source>
        <translation>Společná zem (GND)</translation>
    </message>
    <message>
        <source>Szabotázs hurok</source>
        <translation>Sabotážní smyčka</translation>
    </message>
    <message>
        <source>Riasztóközpont telefonvonala</source>
        <translation>Telefonní linka ústředny</translation>
    </message>
    <message>
        <source>Külső telefonvonal</source>
        <translation>Externí telefonní linka</translation>
    </message>
    <message>
        <source>Mikrofon</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>Hangszóró</source>
        <translation>Reproduktor</translation>
    </message>
    <message>
        <source>Bemenet %1</source>
        <translation>Vstup %1</translation>
    </message>
    <message>
        <source>Kimenet %1</source>
        <translation>Výstup %1</translation>
    </message>
</context>
<context>
    <name>WiringWindow</name>
    <message>
        <source>Bekötési rajz</source>
        <translation>Schéma zapojení</translation>
    </message>
    <message>
        <source>Sorkapocs</source>
        <translation>Svorkovnice</translation>
    </message>
    <message>
        <source>Nyomtatás</source>
        <translation>Tisk</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Konec</translation>
    </message>
</context>
<context>
    <name>WriteChecks</name>
    <message>
        <source>%1: üres telefonszám van címzettként bejelölve (%2); erre a számra nem megy értesítés.</source>
        <translation>%1: jako příjemce je označeno prázdné telefonní číslo (%2); tam nepůjde žádné upozornění.</translation>
    </message>
    <message>
        <source>%1: a telefonszám olyan karaktert tartalmaz, amelyet a hálózat nem tárcsáz (csak számjegyek és egy kezdő + jel lehetnek benne).</source>
        <translation>%1: telefonní číslo obsahuje znak, který síť nevytočí (povoleny jsou jen číslice a jedno úvodní +).</translation>
    </message>
    <message>
        <source>%1: az életjel küldés be van kapcsolva, de nincs kinek küldeni.</source>
        <translation>%1: odesílání signálu života je zapnuto, ale není komu ho poslat.</translation>
    </message>
    <message>
        <source>%1: a távfelügyeleti jelentés be van kapcsolva, de nincs megadva távfelügyeleti telefonszám vagy szerver.</source>
        <translation>%1: hlášení na pult centrální ochrany je zapnuto, ale není zadáno telefonní číslo pultu ani server.</translation>
    </message>
    <message>
        <source>%1: a Contact ID jelentés be van kapcsolva, de nincs ügyfélkód.</source>
        <translation>%1: hlášení Contact ID je zapnuto, ale chybí číslo objektu.</translation>
    </message>
    <message>
        <source>%1: ez a telefonszám már szerepel a vezérlő telefonszámok között (%2).</source>
        <translation>%1: toto telefonní číslo už je v seznamu řídicích telefonních čísel (%2).</translation>
    </message>
    <message>
        <source>%1: jogosultság van beállítva telefonszám nélküli sorhoz (összesen %2 ilyen sor).</source>
        <translation>%1: řádku bez telefonního čísla jsou přidělena práva (celkem %2 takových řádků).</translation>
    </message>
    <message>
        <source>%1: az eszköz olyan értéket tárol, amelyet a program nem ismer; a lista nem kínálja fel.</source>
        <translation>%1: zařízení uchovává hodnotu, kterou program nezná; seznam ji nenabízí.</translation>
    </message>
    <message>
        <source>%1: a(z) %2 érték kívül esik a megengedett tartományon (%3).</source>
        <translation>%1: hodnota %2 je mimo povolený rozsah (%3).</translation>
    </message>
    <message>
        <source>%1: a szöveg olyan karaktert tartalmaz, amelyet az eszköz kódlapja nem tud tárolni; helyette &quot;?&quot; kerül az eszközbe.</source>
        <translation>%1: text obsahuje znak, který kódová stránka zařízení nedokáže uložit; zařízení místo něj dostane &quot;?&quot;.</translation>
    </message>
    <message>
        <source>hiba</source>
        <translation>chyba</translation>
    </message>
    <message>
        <source>figyelmeztetés</source>
        <translation>varování</translation>
    </message>
</context>
<context>
    <name>ZoneModuleExchange</name>
    <message>
        <source>Előbb olvassa ki a készüléket!</source>
        <translation>Nejprve načtěte zařízení!</translation>
    </message>
    <message>
        <source>Egy művelet még folyamatban van.</source>
        <translation>Operace ještě probíhá.</translation>
    </message>
</context>
<context>
    <name>ZoneModuleWindow</name>
    <message>
        <source>szoftver verzio&gt; 1.</source>
        <translation>verze softwaru&gt; 1.</translation>
    </message>
    <message>
        <source>hiba GPS ertek</source>
        <translation>chybná hodnota GPS</translation>
    </message>
    <message>
        <source>Értesitendő telefonszám:</source>
        <translation>Telefonní číslo k upozornění:</translation>
    </message>
    <message>
        <source>Pozició minumum érték</source>
        <translation>Minimální hodnota polohy</translation>
    </message>
    <message>
        <source>Pozició maximum érték</source>
        <translation>Maximální hodnota polohy</translation>
    </message>
    <message>
        <source>Olvasás</source>
        <translation>Načíst</translation>
    </message>
    <message>
        <source>Elküldés</source>
        <translation>Odeslat</translation>
    </message>
    <message>
        <source>Bekötési rajz</source>
        <translation>Schéma zapojení</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Konec</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>A beállítások fájlja nem használható, a program kilép.</source>
        <translation>Soubor nastavení nelze použít; program se ukončí.</translation>
    </message>
</context>
</TS>

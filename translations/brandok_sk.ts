<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk" sourcelanguage="hu">
<context>
    <name>AdminPage</name>
    <message>
        <source>Modul állapotok</source>
        <translation>Stavy modulu</translation>
    </message>
    <message>
        <source>Mentés fájlba</source>
        <translation>Uložiť do súboru</translation>
    </message>
    <message>
        <source>Megnyitás fájlból</source>
        <translation>Otvoriť zo súboru</translation>
    </message>
    <message>
        <source>Memory load</source>
        <translation>Memory load</translation>
    </message>
    <message>
        <source>Hangfájlok feltöltése</source>
        <translation>Nahratie zvukových súborov</translation>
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
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Hangmappa (sziréna, DTMF):</source>
        <translation>Priečinok zvukov (siréna, DTMF):</translation>
    </message>
    <message>
        <source>Tallózás...</source>
        <translation>Prehľadávať...</translation>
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
        <translation>Prebieha iná operácia, počkajte na jej koniec.</translation>
    </message>
    <message>
        <source>ALL download kész.</source>
        <translation>ALL download dokončený.</translation>
    </message>
    <message>
        <source>Megszakítva</source>
        <translation>Prerušené</translation>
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
        <translation>Hlásenie na PCO</translation>
    </message>
    <message>
        <source>Kimenet1 vezérlése</source>
        <translation>Ovládanie výstupu 1</translation>
    </message>
    <message>
        <source>Kimenet2 vezérlése</source>
        <translation>Ovládanie výstupu 2</translation>
    </message>
    <message>
        <source>SMS szöveg:</source>
        <translation>Text SMS:</translation>
    </message>
    <message>
        <source>Értesítendő telefonszámok beállítása:</source>
        <translation>Telefónne čísla na upozornenie:</translation>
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
        <translation>Hlasový hovor</translation>
    </message>
</context>
<context>
    <name>BasicDataPage</name>
    <message>
        <source>Ügyfél név</source>
        <translation>Meno zákazníka</translation>
    </message>
    <message>
        <source>Telepítési cím</source>
        <translation>Adresa inštalácie</translation>
    </message>
    <message>
        <source>GSM telefonszám</source>
        <translation>Telefónne číslo GSM</translation>
    </message>
    <message>
        <source>Riasztóközpont típusa</source>
        <translation>Typ ústredne</translation>
    </message>
    <message>
        <source>GSM átjelző típusa</source>
        <translation>Typ GSM komunikátora</translation>
    </message>
    <message>
        <source>Telepítés dátuma</source>
        <translation>Dátum inštalácie</translation>
    </message>
    <message>
        <source>Van új elérhető firmware!</source>
        <translation>K dispozícii je nový firmvér!</translation>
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
        <translation>Koniec</translation>
    </message>
    <message>
        <source>Nem válaszolt BUS panel: ellenőrizze, hogy a panel csatlakozik-e a modulhoz. A lekérdezés folytatódik.</source>
        <translation>Žiadny BUS panel neodpovedal: skontrolujte, či je panel pripojený k modulu. Dotazovanie pokračuje.</translation>
    </message>
</context>
<context>
    <name>BusyNotice</name>
    <message>
        <source>Most ez fut: %1. Ez az ablak akkor indítható, amikor véget ér.</source>
        <translation>Práve beží: %1. Toto okno sa môže spustiť, keď sa skončí.</translation>
    </message>
    <message>
        <source>Néhány másodperc, és ez az ablak indítható.</source>
        <translation>O niekoľko sekúnd bude možné toto okno spustiť.</translation>
    </message>
    <message>
        <source>Ez az ablak utána magától indul.</source>
        <translation>Potom sa toto okno spustí samo.</translation>
    </message>
    <message>
        <source>Most ez fut: %1. Ez az ablak magától indul, amikor véget ér.</source>
        <translation>Teraz beží: %1. Toto okno sa spustí samo, keď to skončí.</translation>
    </message>
</context>
<context>
    <name>CallerListPage</name>
    <message>
        <source>Belső memória</source>
        <translation>Interná pamäť</translation>
    </message>
    <message>
        <source>Telefonszám</source>
        <translation>Telefónne číslo</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>Kimenet 1. vezérlése</source>
        <translation>Ovládanie výstupu 1</translation>
    </message>
    <message>
        <source>Kimenet 2. vezérlése</source>
        <translation>Ovládanie výstupu 2</translation>
    </message>
    <message>
        <source>Kimenet 3. vezérlése</source>
        <translation>Ovládanie výstupu 3</translation>
    </message>
    <message>
        <source>Kimenet 4. vezérlése</source>
        <translation>Ovládanie výstupu 4</translation>
    </message>
    <message>
        <source>Open/Close</source>
        <translation>Open/Close</translation>
    </message>
    <message>
        <source>Hangmenünél nem kér biztonsági kódot</source>
        <translation>Hlasové menu bez bezpečnostného kódu</translation>
    </message>
    <message>
        <source>Direct DTMF Control</source>
        <translation>Direct DTMF Control</translation>
    </message>
    <message>
        <source>Keresés</source>
        <translation>Hľadať</translation>
    </message>
    <message>
        <source>Kiolvasás</source>
        <translation>Načítať</translation>
    </message>
    <message>
        <source>Feltöltés</source>
        <translation>Nahrať</translation>
    </message>
    <message>
        <source>Fájlból betöltés</source>
        <translation>Načítať zo súboru</translation>
    </message>
    <message>
        <source>Fájlba mentés</source>
        <translation>Uložiť do súboru</translation>
    </message>
    <message>
        <source>Test CALL</source>
        <translation>Test CALL</translation>
    </message>
    <message>
        <source>SIM kártya memória</source>
        <translation>Pamäť SIM karty</translation>
    </message>
    <message>
        <source>SIM</source>
        <translation>SIM</translation>
    </message>
    <message>
        <source>Név</source>
        <translation>Meno</translation>
    </message>
    <message>
        <source>Új sor hozzáadása</source>
        <translation>Pridať nový riadok</translation>
    </message>
    <message>
        <source>SIM kártya összes telefonszám tiltva</source>
        <translation>Všetky čísla SIM karty zakázané</translation>
    </message>
    <message>
        <source>Megszakítás</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>250db szám ir/olvas</source>
        <translation>Čítať/zapisovať 250 čísel</translation>
    </message>
</context>
<context>
    <name>ComPortWindow</name>
    <message>
        <source>Rendben (kilép)</source>
        <translation>OK (koniec)</translation>
    </message>
    <message>
        <source>Mégse</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Más port: például COM12 vagy /dev/ttyUSB0</source>
        <translation>Iný port: napr. COM12 alebo /dev/ttyUSB0</translation>
    </message>
    <message>
        <source>„%1” nem port. Válasszon a listából, vagy írjon be egy portot (COM12) vagy az eszköz elérési útját (/dev/ttyUSB0).</source>
        <translation>„%1“ nie je port. Vyberte port zo zoznamu alebo zadajte port (COM12) či cestu k zariadeniu (/dev/ttyUSB0).</translation>
    </message>
</context>
<context>
    <name>CommandEngine</name>
    <message>
        <source>Modul firmware verzió: </source>
        <translation>Verzia firmvéru modulu: </translation>
    </message>
    <message>
        <source>Összes adat kiolvasása folyamatban...</source>
        <translation>Prebieha načítanie všetkých údajov...</translation>
    </message>
    <message>
        <source>Összes adat elküldése folyamatban...</source>
        <translation>Prebieha odosielanie všetkých údajov...</translation>
    </message>
    <message>
        <source>Óra szinkronizálása a PC órájával folyamatban...</source>
        <translation>Prebieha synchronizácia hodín s PC...</translation>
    </message>
    <message>
        <source>GSM ellenőrzése</source>
        <translation>Kontrola GSM</translation>
    </message>
    <message>
        <source>Összes adat kiolvasása sikeres!</source>
        <translation>Načítanie všetkých údajov úspešné!</translation>
    </message>
    <message>
        <source>Firmware: </source>
        <translation>Firmware: </translation>
    </message>
    <message>
        <source>Óra szinkronizálása a PC órájával sikeres!</source>
        <translation>Synchronizácia hodín s PC úspešná!</translation>
    </message>
    <message>
        <source>Adatküldés sikeres!</source>
        <translation>Odoslanie údajov úspešné!</translation>
    </message>
    <message>
        <source>Sikeres napló és térerő törlés</source>
        <translation>Úspešné vymazanie denníka a sily signálu</translation>
    </message>
    <message>
        <source>Megszakítva</source>
        <translation>Prerušené</translation>
    </message>
    <message>
        <source>A modul biztonsági kóddal zárolt: a parancs nem futott le.</source>
        <translation>Modul je uzamknutý bezpečnostným kódom: príkaz sa nevykonal.</translation>
    </message>
    <message>
        <source>A modul most az új beállításoknak csak egy részét tartalmazza: az adatokat újra el kell küldeni!</source>
        <translation>Modul teraz obsahuje len časť nových nastavení: údaje je potrebné odoslať znova!</translation>
    </message>
    <message>
        <source>Váratlan adat érkezett a vonalon: az olvasás nem teljes, ismételje meg!</source>
        <translation>Na linke prišli neočakávané údaje: čítanie nie je úplné, zopakujte ho!</translation>
    </message>
    <message>
        <source>Egy másik művelet fut (%1), várja meg a végét vagy szakítsa meg.</source>
        <translation>Prebieha iná operácia (%1); počkajte na jej koniec alebo ju prerušte.</translation>
    </message>
    <message>
        <source>a modul biztonsági kódra vár</source>
        <translation>modul čaká na bezpečnostný kód</translation>
    </message>
    <message>
        <source>Összes adat kiolvasása</source>
        <translation>Čítanie všetkých údajov</translation>
    </message>
    <message>
        <source>Összes adat elküldése</source>
        <translation>Odoslanie všetkých údajov</translation>
    </message>
    <message>
        <source>Hívólista átvitele</source>
        <translation>Prenos zoznamu volajúcich</translation>
    </message>
    <message>
        <source>Firmware verzió ellenőrzése</source>
        <translation>Kontrola verzie firmvéru</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>Monitor</translation>
    </message>
    <message>
        <source>Visszatérés a modul normál üzemmódjába</source>
        <translation>Návrat modulu do normálneho režimu</translation>
    </message>
    <message>
        <source>Óra szinkronizálása</source>
        <translation>Synchronizácia hodín</translation>
    </message>
    <message>
        <source>parancs %1</source>
        <translation>príkaz %1</translation>
    </message>
    <message>
        <source>A modul nem nyugtázta a normál üzemmódba lépést!</source>
        <translation>Modul nepotvrdil návrat do normálneho režimu!</translation>
    </message>
    <message>
        <source>A GSM modem visszakapcsolása...</source>
        <translation>Prepínanie GSM modemu späť...</translation>
    </message>
    <message>
        <source>A modul ismét normál üzemmódban.</source>
        <translation>Modul je opäť v normálnom režime.</translation>
    </message>
    <message>
        <source>Vezérlő telefonszámok kiolvasása sikeres!</source>
        <translation>Riadiace telefónne čísla úspešne prečítané!</translation>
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
        <translation>Poplach vnutornej sabotaze</translation>
    </message>
    <message>
        <source>Belso taphiba riasztas</source>
        <translation>Poplach vypadok napajania</translation>
    </message>
    <message>
        <source>Eletjel kuldes, minden rendben..</source>
        <translation>Kontrolny signal, vsetko v poriadku..</translation>
    </message>
    <message>
        <source>nyitás</source>
        <translation>odstrazenie</translation>
    </message>
    <message>
        <source>zárás</source>
        <translation>zastrazenie</translation>
    </message>
    <message>
        <source>Riasztas, JAMMER detect</source>
        <translation>Poplach, JAMMER zisteny</translation>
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
        <translation>Základné údaje</translation>
    </message>
    <message>
        <source>Telefonszámok</source>
        <translation>Telefónne čísla</translation>
    </message>
    <message>
        <source>Vezérlő telefonszámok</source>
        <translation>Ovládacie čísla</translation>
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
        <translation>Napájanie</translation>
    </message>
    <message>
        <source>Életjel küldése</source>
        <translation>Kontrolné hlásenie</translation>
    </message>
    <message>
        <source>Hőmérséklet</source>
        <translation>Teplota</translation>
    </message>
    <message>
        <source>Sebesség</source>
        <translation>Rýchlosť</translation>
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
        <translation>Otvorenie/zatvorenie</translation>
    </message>
    <message>
        <source>Egyéb</source>
        <translation>Ostatné</translation>
    </message>
    <message>
        <source>Távfelügyelet</source>
        <translation>Monitorovanie</translation>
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
        <translation>Načítať</translation>
    </message>
    <message>
        <source>Elküldés</source>
        <translation>Odoslať</translation>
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
        <translation>Nastavenia</translation>
    </message>
    <message>
        <source>Fájlműveletek</source>
        <translation>Súbor</translation>
    </message>
    <message>
        <source>Saját Profil</source>
        <translation>Vlastný profil</translation>
    </message>
    <message>
        <source>Nyelv (Language)</source>
        <translation>Jazyk (Language)</translation>
    </message>
    <message>
        <source>Fejlesztői parancsok</source>
        <translation>Vývojárske príkazy</translation>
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
        <translation>Reštart</translation>
    </message>
    <message>
        <source>Óra szinkronizálása</source>
        <translation>Synchronizácia hodín</translation>
    </message>
    <message>
        <source>GSM információk</source>
        <translation>GSM informácie</translation>
    </message>
    <message>
        <source>SMS szerviz szám beállítása</source>
        <translation>Nastavenie čísla SMS centra</translation>
    </message>
    <message>
        <source>Reset GSM</source>
        <translation>Reset GSM</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Koniec</translation>
    </message>
    <message>
        <source>GSM szoftver verzió</source>
        <translation>Verzia softvéru GSM</translation>
    </message>
    <message>
        <source>Modul állapot megjelenítése</source>
        <translation>Zobraziť stav modulu</translation>
    </message>
    <message>
        <source>GSM óra szinkronozása</source>
        <translation>Synchronizácia hodín GSM</translation>
    </message>
    <message>
        <source>PC biztonsági kód</source>
        <translation>Bezpečnostný kód PC</translation>
    </message>
    <message>
        <source>SIM PIN kód kikapcsolása</source>
        <translation>Vypnutie PIN kódu SIM</translation>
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
        <translation>Načítať pamäť udalostí</translation>
    </message>
    <message>
        <source>Térerő</source>
        <translation>Sila signálu</translation>
    </message>
    <message>
        <source>Kártya egyenleg lekérdezése</source>
        <translation>Zistenie kreditu karty</translation>
    </message>
    <message>
        <source>IMEI number</source>
        <translation>IMEI number</translation>
    </message>
    <message>
        <source>Adathívás test</source>
        <translation>Test dátového hovoru</translation>
    </message>
    <message>
        <source>Voice hívás test</source>
        <translation>Test hlasového hovoru</translation>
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
        <translation>Nastavenie rozlíšenia obrazovky</translation>
    </message>
    <message>
        <source>Megerősítő kérdések tiltva!</source>
        <translation>Potvrdzovacie otázky vypnuté!</translation>
    </message>
    <message>
        <source>Mentés külső fájlba</source>
        <translation>Uložiť do externého súboru</translation>
    </message>
    <message>
        <source>Megnyitás külső fájlból</source>
        <translation>Otvoriť z externého súboru</translation>
    </message>
    <message>
        <source>Mentés</source>
        <translation>Uložiť</translation>
    </message>
    <message>
        <source>Tiltás</source>
        <translation>Zakázať</translation>
    </message>
    <message>
        <source>Külső RS232 hivas</source>
        <translation>Externé volanie RS232</translation>
    </message>
    <message>
        <source>PC security code</source>
        <translation>PC security code</translation>
    </message>
    <message>
        <source>Gorog karakter</source>
        <translation>Grécke znaky</translation>
    </message>
    <message>
        <source>Event DELETE</source>
        <translation>Event DELETE</translation>
    </message>
    <message>
        <source>Bekötési rajz</source>
        <translation>Schéma zapojenia</translation>
    </message>
    <message>
        <source>Verzió</source>
        <translation>Verzia</translation>
    </message>
    <message>
        <source>Kapcsolat</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>Kérem, ne használjon ékezetes karaktereket, mert rosszul jelenhetnek meg a telefonon!</source>
        <translation>Prosím, nepoužívajte diakritiku, na telefóne sa môže zobraziť nesprávne!</translation>
    </message>
    <message>
        <source>Biztonsági kód nem megfelelő</source>
        <translation>Nesprávny bezpečnostný kód</translation>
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
        <translation>Naozaj chcete odoslať údaje?</translation>
    </message>
    <message>
        <source>Biztosan újra akarja indítani a modult?</source>
        <translation>Naozaj chcete reštartovať modul?</translation>
    </message>
    <message>
        <source>Kérem adja meg a biztonsági kódot</source>
        <translation>Zadajte bezpečnostný kód</translation>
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
        <translation>Uložiť súbor (*.dat)</translation>
    </message>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Művelet van folyamatban, biztosan ki akar lépni?!</source>
        <translation>Prebieha operácia, naozaj chcete skončiť?!</translation>
    </message>
    <message>
        <source>Biztosan ki akar lépni?</source>
        <translation>Naozaj chcete skončiť?</translation>
    </message>
    <message>
        <source>Ablak méret beállítása</source>
        <translation>Veľkosť okna</translation>
    </message>
    <message>
        <source>.csv (Excel)</source>
        <translation>.csv (Excel)</translation>
    </message>
    <message>
        <source>SIM nevek</source>
        <translation>SIM mená</translation>
    </message>
    <message>
        <source>Az összes eseményhez hozzárendeljük a fenti lista telefonszámait! Biztosan folytatja?</source>
        <translation>Telefónne čísla z uvedeného zoznamu budú priradené ku všetkým udalostiam! Naozaj chcete pokračovať?</translation>
    </message>
    <message>
        <source>Sablon Betöltése</source>
        <translation>Načítať šablónu</translation>
    </message>
    <message>
        <source>Alap ContactID kódok betöltése</source>
        <translation>Načítať predvolené kódy ContactID</translation>
    </message>
    <message>
        <source>Szinkronizálás</source>
        <translation>Synchronizovať</translation>
    </message>
    <message>
        <source>A telefonszámban csak számjegy és az első helyen &quot;+&quot; állhat, legfeljebb 16 karakter; a többit kihagytuk.</source>
        <translation>Telefónne číslo môže obsahovať iba číslice a na prvom mieste &quot;+&quot;, najviac 16 znakov; zvyšok bol vynechaný.</translation>
    </message>
    <message>
        <source>DEMO mód, nincs eszköz</source>
        <translation>Režim DEMO, bez zariadenia</translation>
    </message>
    <message>
        <source>Vezérlő telefonszámok feltöltése sikeres!</source>
        <translation>Nahranie ovládacích čísel úspešné!</translation>
    </message>
    <message>
        <source>Ügyfél:</source>
        <translation>Zákazník:</translation>
    </message>
    <message>
        <source>Nyelv kiválasztása</source>
        <translation>Výber jazyka</translation>
    </message>
    <message>
        <source>Fájl mentve: %1</source>
        <translation>Súbor uložený: %1</translation>
    </message>
    <message>
        <source>Fájl megnyitva: %1</source>
        <translation>Súbor otvorený: %1</translation>
    </message>
    <message>
        <source>A kódban csak számjegy, A-F, &quot;?&quot; és &quot;x&quot; állhat, legfeljebb %1 karakter; a többit kihagytuk.</source>
        <translation>Kód môže obsahovať iba číslice, A-F, &quot;?&quot; a &quot;x&quot;, najviac %1 znakov; zvyšok bol vynechaný.</translation>
    </message>
    <message>
        <source>Megszakítás</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Leállítja a folyamatban lévő átvitelt; a félbemaradt átvitel sikertelennek számít.</source>
        <translation>Zastaví prebiehajúci prenos; nedokončený prenos sa počíta ako neúspešný.</translation>
    </message>
    <message>
        <source>Előzmények...</source>
        <translation>História...</translation>
    </message>
    <message>
        <source>Összehasonlítás...</source>
        <translation>Porovnať...</translation>
    </message>
    <message>
        <source>Az ellenőrzés ezeket találta:</source>
        <translation>Kontrola našla nasledujúce:</translation>
    </message>
    <message>
        <source>BUS panel</source>
        <translation>BUS panel</translation>
    </message>
    <message>
        <source>Átadási jegyzőkönyv…</source>
        <translation>Odovzdávací protokol…</translation>
    </message>
    <message>
        <source>VOICE fejlcéc szerkesztő</source>
        <translation>Editor hlavičky VOICE</translation>
    </message>
    <message>
        <source>Ezeknél a listáknál az eszköz értéke nincs a választható elemek között:</source>
        <translation>V týchto zoznamoch hodnota zariadenia nie je medzi možnosťami:</translation>
    </message>
    <message>
        <source>Az olvasás felülírja őket az eszközben tárolt értékekkel.</source>
        <translation>Čítanie ich nahradí hodnotami uloženými v zariadení.</translation>
    </message>
    <message>
        <source>%1 beállítás módosítása még nincs elküldve az eszközbe.</source>
        <translation>Zmeny %1 nastavení ešte neboli odoslané do zariadenia.</translation>
    </message>
    <message>
        <source>Folytatja?</source>
        <translation>Pokračovať?</translation>
    </message>
    <message>
        <source>A fájl megnyitása felülírja őket.</source>
        <translation>Otvorenie súboru ich nahradí.</translation>
    </message>
    <message>
        <source>Kilépéskor elvesznek.</source>
        <translation>Pri ukončení sa stratia.</translation>
    </message>
</context>
<context>
    <name>CompactMenus</name>
    <message>
        <source>Telepítői leírás</source>
        <translation>Popis pre inštalatéra</translation>
    </message>
    <message>
        <source>Funciók</source>
        <translation>Funkcie</translation>
    </message>
    <message>
        <source>Leírások</source>
        <translation>Popisy</translation>
    </message>
    <message>
        <source>Szoftver frissítés</source>
        <translation>Aktualizácia softvéru</translation>
    </message>
    <message>
        <source>SMS központ telefonszám</source>
        <translation>Číslo SMS centra</translation>
    </message>
    <message>
        <source>Egyenleg lekérdezés (T-Mobile)</source>
        <translation>Zistenie kreditu (T-Mobile)</translation>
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
        <translation>Posledné čítanie zariadenia</translation>
    </message>
    <message>
        <source>Fájl</source>
        <translation>Súbor</translation>
    </message>
    <message>
        <source>Előzmény bejegyzés</source>
        <translation>Záznam histórie</translation>
    </message>
    <message>
        <source>Üres eszköz alapértékei</source>
        <translation>Predvolené hodnoty prázdneho zariadenia</translation>
    </message>
    <message>
        <source>olvasás</source>
        <translation>čítanie</translation>
    </message>
    <message>
        <source>küldés</source>
        <translation>odoslanie</translation>
    </message>
    <message>
        <source>sikertelen küldés</source>
        <translation>neúspešné odoslanie</translation>
    </message>
    <message>
        <source>Konfigurációs fájl (*.dat)</source>
        <translation>Konfiguračný súbor (*.dat)</translation>
    </message>
    <message>
        <source>Minden fájl</source>
        <translation>Všetky súbory</translation>
    </message>
    <message>
        <source>Az eszközt ebben a futásban még nem olvasta ki.</source>
        <translation>Zariadenie ešte nebolo v tomto behu prečítané.</translation>
    </message>
    <message>
        <source>Válasszon fájlt.</source>
        <translation>Vyberte súbor.</translation>
    </message>
    <message>
        <source>Még nincs előzmény.</source>
        <translation>Zatiaľ žiadna história.</translation>
    </message>
    <message>
        <source>Beállítás</source>
        <translation>Nastavenie</translation>
    </message>
    <message>
        <source>A két beállítás megegyezik.</source>
        <translation>Obe konfigurácie sú rovnaké.</translation>
    </message>
    <message>
        <source>Eltérő beállítások: %1</source>
        <translation>Odlišné nastavenia: %1</translation>
    </message>
    <message>
        <source>Összehasonlítás</source>
        <translation>Porovnanie</translation>
    </message>
    <message>
        <source>Tallózás...</source>
        <translation>Prehľadávať...</translation>
    </message>
    <message>
        <source>Csak az eltérések</source>
        <translation>Iba rozdiely</translation>
    </message>
    <message>
        <source>Kódok és jelszavak megjelenítése</source>
        <translation>Zobraziť kódy a heslá</translation>
    </message>
    <message>
        <source>Bezárás</source>
        <translation>Zavrieť</translation>
    </message>
</context>
<context>
    <name>ConfigurationKeeper</name>
    <message>
        <source>A frissítés előtti beállítások nem olvashatók ki (%1); a firmware nem változott.</source>
        <translation>Nastavenia sa pred aktualizáciou nepodarilo načítať (%1); firmvér sa nezmenil.</translation>
    </message>
    <message>
        <source>A beállítások nem olvashatók ki (%1).</source>
        <translation>Nastavenia sa nepodarilo načítať (%1).</translation>
    </message>
    <message>
        <source>A beállítások visszaírása nem sikerült (%1).</source>
        <translation>Spätný zápis nastavení zlyhal (%1).</translation>
    </message>
    <message>
        <source>A frissítés előtti beállítások ebben a fájlban vannak: %1</source>
        <translation>Nastavenia spred aktualizácie sú v tomto súbore: %1</translation>
    </message>
    <message>
        <source>A frissítés előtti beállítások az előzmények %1. bejegyzésében vannak.</source>
        <translation>Nastavenia spred aktualizácie sú v histórii ako záznam %1.</translation>
    </message>
    <message>
        <source>A frissítés előtti beállítások nem őrizhetők meg (%1); a firmware nem változott.</source>
        <translation>Nastavenia spred aktualizácie nemožno uchovať (%1); firmvér sa nezmenil.</translation>
    </message>
</context>
<context>
    <name>ContactIdSmsPage</name>
    <message>
        <source>Contact ID fordítása SMS-re</source>
        <translation>Preklad Contact ID na SMS</translation>
    </message>
    <message>
        <source>Contact ID tábla küldése/olvasása</source>
        <translation>Odoslanie/načítanie tabuľky Contact ID</translation>
    </message>
    <message>
        <source>SMS után hanghívást is kezdeményez</source>
        <translation>Po SMS aj hlasový hovor</translation>
    </message>
    <message>
        <source>Partició elnevezések</source>
        <translation>Názvy podsystémov</translation>
    </message>
    <message>
        <source>Alap zónák betöltése</source>
        <translation>Načítať predvolené zóny</translation>
    </message>
    <message>
        <source>ContactID kódok elnevezései</source>
        <translation>Názvy kódov ContactID</translation>
    </message>
    <message>
        <source>Alap kódtábla betöltése</source>
        <translation>Načítať predvolenú tabuľku kódov</translation>
    </message>
    <message>
        <source>Jelölje ki mely számokra kíván SMS-t küldeni</source>
        <translation>Označte čísla, na ktoré chcete posielať SMS</translation>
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
        <translation>Priradiť ku všetkým udalostiam</translation>
    </message>
    <message>
        <source>Partíció/zóna</source>
        <translation>Podsystém/zóna</translation>
    </message>
    <message>
        <source>Elnevezés</source>
        <translation>Názov</translation>
    </message>
    <message>
        <source>Kód</source>
        <translation>Kód</translation>
    </message>
    <message>
        <source>A riasztóközpont Contact ID jelzéseiből SMS lesz: az üzenet a két táblázat jobb oldali oszlopának szövegeit viszi. Mindkét táblázatot ki kell tölteni (vagy az alap kódokat betölteni), üres táblázattal a funkció nem működik. A címzetteket eseményenként, a sor kijelölése után lehet megadni. A központnak az &quot;5555&quot; számot, vagy az &quot;5555&quot;-öt és utána egy telefonszámot kell hívnia. A zónakódban a &quot;?&quot; bármely számjegyet jelent.</source>
        <translation>Z hlásení Contact ID ústredne sa stane SMS: správa nesie texty pravých stĺpcov oboch tabuliek. Obe tabuľky treba vyplniť (alebo načítať základné kódy); s prázdnymi tabuľkami funkcia nefunguje. Príjemcov vyberiete pre každú udalosť po označení jej riadku. Ústredňa musí vytočiť &quot;5555&quot; alebo &quot;5555&quot; a za ním telefónne číslo. &quot;?&quot; v kóde zóny znamená ľubovoľnú číslicu.</translation>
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
        <translation>Koniec</translation>
    </message>
</context>
<context>
    <name>ConverterExchange</name>
    <message>
        <source>Rendszerüzenetek ügyfélazonositó kitoltése kötelező</source>
        <translation>Kód zákazníka systémových správ je povinný</translation>
    </message>
    <message>
        <source>Előbb olvassa ki a készüléket!</source>
        <translation>Najprv načítajte zariadenie!</translation>
    </message>
    <message>
        <source>Egy művelet még folyamatban van.</source>
        <translation>Operácia ešte prebieha.</translation>
    </message>
</context>
<context>
    <name>ConverterWindow</name>
    <message>
        <source>Biztosan leállitja az átalakitót és belép TELNET módba?</source>
        <translation>Naozaj zastaviť prevodník a prejsť do režimu TELNET?</translation>
    </message>
    <message>
        <source>Biztosan leállitja az átalakitót és belép GSM ROUTE módba?</source>
        <translation>Naozaj zastaviť prevodník a prejsť do režimu GSM ROUTE?</translation>
    </message>
    <message>
        <source>Verzió: 1.0</source>
        <translation>Verzia: 1.0</translation>
    </message>
    <message>
        <source>Biztosan újra akarja inditani az átalakitót?</source>
        <translation>Naozaj chcete reštartovať prevodník?</translation>
    </message>
    <message>
        <source>szoftver verzio&gt; 1.</source>
        <translation>verzia softvéru&gt; 1.</translation>
    </message>
    <message>
        <source>Egy művelet még folyamatban van.</source>
        <translation>Operácia ešte prebieha.</translation>
    </message>
    <message>
        <source>Leirás</source>
        <translation>Popis</translation>
    </message>
    <message>
        <source>Az átalakitó beállitásai: a három rendszerüzenet Contact ID kódja és kapcsolója, a rendszerüzenetek ügyfélazonositója, a külső kommunikáció, a tartalék ág, a vonalszimulátor, a handshake jelérzékenység és a GPRS APN. Az &quot;Olvasás&quot; kiolvassa, az &quot;Elküldés&quot; beirja őket.</source>
        <translation>Nastavenia prevodníka: kód Contact ID a prepínač troch systémových správ, kód zákazníka systémových správ, externá komunikácia, záložná cesta, simulátor linky, citlivosť handshake a GPRS APN. &quot;Čítanie&quot; ich načíta, &quot;Odoslanie&quot; ich zapíše.</translation>
    </message>
    <message>
        <source>TELNET mód: válassza az Extra menü &quot;Telnet mode&quot; pontját, majd zárja be a programot. Inditson egy terminál programot a soros porton 9600 baud, paritás nélkül, 1 stop bit beállitással.</source>
        <translation>Režim TELNET: v ponuke Extra zvoľte &quot;Telnet mode&quot; a potom zatvorte program. Spustite terminálový program na sériovom porte s 9600 baud, bez parity, 1 stop bit.</translation>
    </message>
    <message>
        <source>Rendben</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Konverter</source>
        <translation>Prevodník</translation>
    </message>
    <message>
        <source>Modul leszakadás</source>
        <translation>Odpojenie modulu</translation>
    </message>
    <message>
        <source>szerver leszakadás</source>
        <translation>odpojenie servera</translation>
    </message>
    <message>
        <source>szerver visszaállás</source>
        <translation>obnovenie servera</translation>
    </message>
    <message>
        <source>Renszerüzenetek ügyfélazonositó kód:</source>
        <translation>Kód zákazníka systémových správ:</translation>
    </message>
    <message>
        <source>Külső kommunikáció</source>
        <translation>Externá komunikácia</translation>
    </message>
    <message>
        <source>Nincs használva</source>
        <translation>Nepoužíva sa</translation>
    </message>
    <message>
        <source>ContactID konvertálatlan</source>
        <translation>ContactID neprevedený</translation>
    </message>
    <message>
        <source>Tartalék ág</source>
        <translation>Záložná cesta</translation>
    </message>
    <message>
        <source>Nem használt</source>
        <translation>Nepoužitý</translation>
    </message>
    <message>
        <source>GPRS külső porton</source>
        <translation>GPRS na externom porte</translation>
    </message>
    <message>
        <source>GPRS külső porton, LAN tiltva</source>
        <translation>GPRS na externom porte, LAN zakázaná</translation>
    </message>
    <message>
        <source>Vonalszimulátor</source>
        <translation>Simulátor linky</translation>
    </message>
    <message>
        <source>Nem használva</source>
        <translation>Nepoužíva sa</translation>
    </message>
    <message>
        <source>Bekapcsolva</source>
        <translation>Zapnutý</translation>
    </message>
    <message>
        <source>Handshake jelérzékenység</source>
        <translation>Citlivosť handshake</translation>
    </message>
    <message>
        <source>GPRS APN kapcsolodási név</source>
        <translation>Názov pripojenia GPRS APN</translation>
    </message>
    <message>
        <source>Olvasás</source>
        <translation>Načítať</translation>
    </message>
    <message>
        <source>Elküldés</source>
        <translation>Odoslať</translation>
    </message>
    <message>
        <source>újrainditás</source>
        <translation>reštart</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Koniec</translation>
    </message>
    <message>
        <source>Verzió</source>
        <translation>Verzia</translation>
    </message>
    <message>
        <source>Olvasás folyamatban…</source>
        <translation>Prebieha čítanie…</translation>
    </message>
    <message>
        <source>Olvasás sikeres.</source>
        <translation>Čítanie úspešné.</translation>
    </message>
    <message>
        <source>Olvasás sikertelen: a konverter nem válaszolt (%1 / %2 bájt kiolvasva).</source>
        <translation>Čítanie zlyhalo: konvertor neodpovedal (prečítaných %1 / %2 bajtov).</translation>
    </message>
    <message>
        <source>Elküldés sikeres: a konverter minden bájtot nyugtázott.</source>
        <translation>Odoslané: konvertor potvrdil každý bajt.</translation>
    </message>
    <message>
        <source>Elküldés sikertelen: a konverter nem nyugtázta a(z) %1. címet (%2 / %3 bájt elküldve).</source>
        <translation>Odoslanie zlyhalo: konvertor nepotvrdil adresu %1 (odoslaných %2 / %3 bajtov).</translation>
    </message>
    <message>
        <source>Várakozás a konverter válaszára…</source>
        <translation>Čaká sa na odpoveď konvertora…</translation>
    </message>
    <message>
        <source>Elküldés folyamatban…</source>
        <translation>Prebieha odosielanie…</translation>
    </message>
</context>
<context>
    <name>DeviceSearch</name>
    <message>
        <source>A port neve vezérlőkaraktert tartalmaz, ilyen nevű port nem nyitható meg. Válasszon portot a listából, vagy írja be az eszköz elérési útját.</source>
        <translation>Názov portu obsahuje riadiaci znak; port s takým názvom nemožno otvoriť. Vyberte port zo zoznamu alebo zadajte cestu k zariadeniu.</translation>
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
        <translation>Aktualizácia firmvéru zariadenia</translation>
    </message>
    <message>
        <source>Olvasás</source>
        <translation>Načítať</translation>
    </message>
    <message>
        <source>Elküldés</source>
        <translation>Odoslať</translation>
    </message>
    <message>
        <source>Újrainditás</source>
        <translation>Reštart</translation>
    </message>
    <message>
        <source>Biztosan újra akarja indítani a modult?</source>
        <translation>Naozaj chcete reštartovať modul?</translation>
    </message>
    <message>
        <source>Modul állapotok megjelenítése</source>
        <translation>Zobraziť stav modulu</translation>
    </message>
    <message>
        <source>Napló kiolvasása</source>
        <translation>Načítať pamäť udalostí</translation>
    </message>
    <message>
        <source>Térerő</source>
        <translation>Sila signálu</translation>
    </message>
    <message>
        <source>Normál nézetre vált</source>
        <translation>Prepnúť na normálne zobrazenie</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Koniec</translation>
    </message>
    <message>
        <source>Biztonsági kód nem megfelelő</source>
        <translation>Nesprávny bezpečnostný kód</translation>
    </message>
    <message>
        <source>Kompakt nézet</source>
        <translation>Kompaktné zobrazenie</translation>
    </message>
    <message>
        <source>Csöngetési idő [mp.]:</source>
        <translation>Čas zvonenia [s]:</translation>
    </message>
    <message>
        <source>Beszélgetési idő:</source>
        <translation>Čas hovoru:</translation>
    </message>
    <message>
        <source>SMS biztonsági kód:</source>
        <translation>Bezpečnostný kód SMS:</translation>
    </message>
    <message>
        <source>SMS átírányítás</source>
        <translation>Presmerovanie SMS</translation>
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
        <translation>Ovládanie prichádzajúcim hovorom</translation>
    </message>
    <message>
        <source>Hivószámazonosítással vezérlés</source>
        <translation>Ovládanie s CLIP</translation>
    </message>
    <message>
        <source>Mikrofon </source>
        <translation>Mikrofón </translation>
    </message>
    <message>
        <source>Hangszoró</source>
        <translation>Reproduktor</translation>
    </message>
    <message>
        <source>Éjszakai tiltás</source>
        <translation>Nočný zákaz</translation>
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
        <translation>Udalosť;Dátum;Sila GSM (0-31);Stav siete;Poznámka/Parameter;</translation>
    </message>
</context>
<context>
    <name>EventLogRead</name>
    <message>
        <source>Eseménynapló olvasása</source>
        <translation>Čítanie denníka udalostí</translation>
    </message>
    <message>
        <source>A(z) %1. bejegyzéstől kezdődő blokk %2 olvasás után sem megbízható (sérült vagy eltérő válaszok); az olvasás sikertelen.</source>
        <translation>Blok od záznamu %1 nie je spoľahlivý ani po %2 čítaniach (poškodené alebo odlišné odpovede); čítanie zlyhalo.</translation>
    </message>
</context>
<context>
    <name>EventLogWindow</name>
    <message>
        <source>Eseménynapló</source>
        <translation>Denník udalostí</translation>
    </message>
    <message>
        <source>Esemény</source>
        <translation>Udalosť</translation>
    </message>
    <message>
        <source>Dátum</source>
        <translation>Dátum</translation>
    </message>
    <message>
        <source>GSM 0-31</source>
        <translation>GSM 0-31</translation>
    </message>
    <message>
        <source>Hálózat</source>
        <translation>Sieť GSM</translation>
    </message>
    <message>
        <source>Megjegyzés / paraméter</source>
        <translation>Poznámka / parameter</translation>
    </message>
    <message>
        <source>Olvasás</source>
        <translation>Čítať</translation>
    </message>
    <message>
        <source>Olvasás megállítása</source>
        <translation>Zastaviť čítanie</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Export CSV</translation>
    </message>
    <message>
        <source>Open CSV</source>
        <translation>Otvoriť CSV</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Koniec</translation>
    </message>
    <message>
        <source>Térkép megnyitása</source>
        <translation>Otvoriť mapu</translation>
    </message>
</context>
<context>
    <name>EventRecord</name>
    <message>
        <source>Zárás</source>
        <translation>Zapnutie</translation>
    </message>
    <message>
        <source>Nyitás</source>
        <translation>Vypnutie</translation>
    </message>
    <message>
        <source>Bejövő hívás azonosítva</source>
        <translation>Prichádzajúci hovor identifikovaný</translation>
    </message>
    <message>
        <source>Bejövő hívás elutasítva</source>
        <translation>Prichádzajúci hovor odmietnutý</translation>
    </message>
    <message>
        <source>GSM leszakadt</source>
        <translation>GSM spojenie stratené</translation>
    </message>
    <message>
        <source>GSM feljelentkezve</source>
        <translation>GSM prihlásený</translation>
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
        <translation>00 / Nepoužíva sa </translation>
    </message>
    <message>
        <source>01/ 24h normál bemenet</source>
        <translation>01 / 24h normálny vstup</translation>
    </message>
    <message>
        <source>02/ Központi bemenet</source>
        <translation>02 / Vstup ústredne</translation>
    </message>
    <message>
        <source>03/ Központi késl. bemenet</source>
        <translation>03 / Oneskor. vstup ústredne</translation>
    </message>
    <message>
        <source>04/ Késletetet bemenet</source>
        <translation>04 / Oneskorený vstup</translation>
    </message>
    <message>
        <source>05/ Ki/be kapcsolás</source>
        <translation>05 / Ovládací On / Off </translation>
    </message>
    <message>
        <source>Alaphelyzetben nyitott (NO)</source>
        <translation>V kľude rozopnutý (NO)</translation>
    </message>
    <message>
        <source>Alaphelyzetben zárt (NC)</source>
        <translation>V kľude zopnutý (NC)</translation>
    </message>
    <message>
        <source>Invertált működés</source>
        <translation>Invertovaná funkcia</translation>
    </message>
    <message>
        <source>Automatikus riasztás bekapcsoláskor</source>
        <translation>Automatický poplach pri zapnutí</translation>
    </message>
    <message>
        <source>Visszaállásról is SMS/hívás</source>
        <translation>SMS/hovor aj pri obnovení</translation>
    </message>
    <message>
        <source>Szirénahang</source>
        <translation>Siréna</translation>
    </message>
    <message>
        <source>Hangüzenet küldése</source>
        <translation>Odoslať hlasovú správu</translation>
    </message>
    <message>
        <source>Távfelügyelet értesítés</source>
        <translation>Hlásenie na PCO</translation>
    </message>
    <message>
        <source>Híváskor nem kell felvenni!</source>
        <translation>Hovor netreba prijať!</translation>
    </message>
    <message>
        <source>DTMF nyugtázás híváskor</source>
        <translation>Potvrdenie DTMF pri hovore</translation>
    </message>
    <message>
        <source>Riasztási feszültség érték</source>
        <translation>Poplachová hodnota napätia</translation>
    </message>
    <message>
        <source>SMS szöveg:</source>
        <translation>Text SMS:</translation>
    </message>
    <message>
        <source>Értesítendő telefonszámok beállítása:</source>
        <translation>Telefónne čísla na upozornenie:</translation>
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
        <translation>Hlasový hovor</translation>
    </message>
</context>
<context>
    <name>FirmwareDownloadWindow</name>
    <message>
        <source>Nincs elérhető új Firmware!</source>
        <translation>Nie je k dispozícii nový firmvér!</translation>
    </message>
    <message>
        <source>Hangmenü feltöltés tiltása</source>
        <translation>Zakázať nahranie hlasového menu</translation>
    </message>
    <message>
        <source>Firmware frissítés indítása</source>
        <translation>Spustiť aktualizáciu programu</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Koniec</translation>
    </message>
    <message>
        <source>Download OLD firmware!</source>
        <translation>Nahrať STARŠÍ firmvér!</translation>
    </message>
    <message>
        <source>A modulban levő firmware (%1) újabb, mint a betöltendő %2: a betöltés régebbi változatra cseréli. Biztosan betölti?</source>
        <translation>Firmvér v module (%1) je novší ako načítavaný %2: načítanie ho nahradí staršou verziou. Naozaj načítať?</translation>
    </message>
    <message>
        <source>Hardver: </source>
        <translation>Hardvér: </translation>
    </message>
    <message>
        <source>Sikertelen firmware frissítés</source>
        <translation>Aktualizácia firmvéru zlyhala</translation>
    </message>
    <message>
        <source>Sikertelen firmware frissítés: %1</source>
        <translation>Aktualizácia firmvéru zlyhala: %1</translation>
    </message>
    <message>
        <source>Beállítás</source>
        <translation>Nastavenie</translation>
    </message>
    <message>
        <source>Előtte</source>
        <translation>Predtým</translation>
    </message>
    <message>
        <source>Most</source>
        <translation>Teraz</translation>
    </message>
    <message>
        <source>Beállítások visszaírása</source>
        <translation>Zapísať nastavenia späť</translation>
    </message>
    <message>
        <source>Beállítások kiolvasása a frissítés előtt...</source>
        <translation>Načítavanie nastavení pred aktualizáciou...</translation>
    </message>
    <message>
        <source>Beállítások kiolvasása a frissítés után...</source>
        <translation>Načítavanie nastavení po aktualizácii...</translation>
    </message>
    <message>
        <source>A beállítások megmaradtak: %1 beállítás, mind változatlan.</source>
        <translation>Nastavenia zostali zachované: %1 nastavení, všetky nezmenené.</translation>
    </message>
    <message>
        <source>Beállítások visszaírása...</source>
        <translation>Spätný zápis nastavení...</translation>
    </message>
    <message>
        <source>A megőrzött beállítások nem felelnek meg az írás előtti ellenőrzésnek; semmi nem lett elküldve.</source>
        <translation>Uchované nastavenia neprešli kontrolami pred zápisom; nič sa neodoslalo.</translation>
    </message>
    <message>
        <source>Beállítások visszaírva, visszaolvasva és összevetve: %1 beállítás a frissítés előtti szerint.</source>
        <translation>Nastavenia zapísané späť, načítané späť a porovnané: %1 nastavení ako pred aktualizáciou.</translation>
    </message>
    <message>
        <source>%1 beállítás másként olvasható vissza, mint ahogy visszaírtuk.</source>
        <translation>%1 nastavení sa načíta späť inak, ako boli zapísané.</translation>
    </message>
    <message>
        <source>Az új firmware %1 beállítást megváltoztatott; a lista a frissítés előtti és a mostani értéket mutatja.</source>
        <translation>Nový firmvér zmenil %1 nastavení; zoznam ukazuje hodnotu pred aktualizáciou a teraz.</translation>
    </message>
</context>
<context>
    <name>FirmwareHex</name>
    <message>
        <source>Nem hexadecimális karakter a firmware fájlban (%1. sor, %2. oszlop)</source>
        <translation>Nehexadecimálny znak v súbore firmvéru (riadok %1, stĺpec %2)</translation>
    </message>
    <message>
        <source>A firmware fájlban páratlan számú hexadecimális számjegy van</source>
        <translation>Súbor firmvéru obsahuje nepárny počet hexadecimálnych číslic</translation>
    </message>
</context>
<context>
    <name>FirmwareImageStore</name>
    <message>
        <source>Nincs firmware fájl: %1</source>
        <translation>Súbor firmvéru neexistuje: %1</translation>
    </message>
    <message>
        <source>A firmware fájl nem olvasható: %1</source>
        <translation>Súbor firmvéru sa nedá prečítať: %1</translation>
    </message>
    <message>
        <source>A firmware kép %1 bájt, nem 65536</source>
        <translation>Obraz firmvéru má %1 bajtov, nie 65536</translation>
    </message>
</context>
<context>
    <name>FirmwareUpdate</name>
    <message>
        <source>A firmware frissítés nem fejeződött be: a modult újra frissíteni kell, mielőtt használatba kerül!</source>
        <translation>Aktualizácia firmvéru sa nedokončila: modul treba pred použitím znova aktualizovať!</translation>
    </message>
    <message>
        <source>Ehhez a processzorhoz nincs firmware kép.</source>
        <translation>Pre tento procesor neexistuje obraz firmvéru.</translation>
    </message>
    <message>
        <source>A programozás csak egy teljes firmware letöltés után indítható.</source>
        <translation>Programovanie sa dá spustiť len po úplnom stiahnutí firmvéru.</translation>
    </message>
    <message>
        <source>Firmware frissítés sikeres! Új firmware verzió: %1.%2</source>
        <translation>Aktualizácia firmvéru bola úspešná! Nová verzia firmvéru: %1.%2</translation>
    </message>
    <message>
        <source>A modul a frissítés után a(z) %1 firmware számot jelenti, nem a várt %2-t.</source>
        <translation>Modul po aktualizácii hlási číslo firmvéru %1, nie očakávané %2.</translation>
    </message>
    <message>
        <source>Firmware frissítés</source>
        <translation>Aktualizácia firmvéru</translation>
    </message>
</context>
<context>
    <name>FormBinder</name>
    <message>
        <source>00/ Nem használt</source>
        <translation>00 / Nepoužíva sa </translation>
    </message>
    <message>
        <source>01/ 24h normál bemenet</source>
        <translation>01 / 24h normálny vstup</translation>
    </message>
    <message>
        <source>02/ Tartalék</source>
        <translation>02 / Rezerva</translation>
    </message>
    <message>
        <source>03/ Riasztó normál</source>
        <translation>03 / Poplachový normálny</translation>
    </message>
    <message>
        <source>04/ Riasztó késleltetett</source>
        <translation>04 / Poplachový oneskorený</translation>
    </message>
    <message>
        <source>05/ Élesít/hatástalanít</source>
        <translation>05 / Ovládací On / Off </translation>
    </message>
    <message>
        <source>Élesítés a kimeneten</source>
        <translation>Zastráženie na výstupe</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>Phone%1</source>
        <translation>Telefón%1</translation>
    </message>
</context>
<context>
    <name>GateControlWindow</name>
    <message>
        <source>Nem történt küldés vagy mentés; javítsa az értéket.</source>
        <translation>Nič sa neodoslalo ani neuložilo; opravte hodnotu.</translation>
    </message>
    <message>
        <source>Biztosan el akarja küldeni az adatokat?</source>
        <translation>Naozaj chcete odoslať údaje?</translation>
    </message>
    <message>
        <source>Művelet van folyamatban, biztosan ki akar lépni?!</source>
        <translation>Prebieha operácia, naozaj chcete skončiť?!</translation>
    </message>
    <message>
        <source>Biztosan ki akar lépni?</source>
        <translation>Naozaj chcete skončiť?</translation>
    </message>
    <message>
        <source>Keresés</source>
        <translation>Hľadať</translation>
    </message>
    <message>
        <source>Read numbers from memory</source>
        <translation>Načítať čísla z pamäte</translation>
    </message>
    <message>
        <source>Feltöltés</source>
        <translation>Nahrať</translation>
    </message>
    <message>
        <source>Fájlból betöltés</source>
        <translation>Načítať zo súboru</translation>
    </message>
    <message>
        <source>Fájlba mentés</source>
        <translation>Uložiť do súboru</translation>
    </message>
    <message>
        <source>Olvasás</source>
        <translation>Načítať</translation>
    </message>
    <message>
        <source>Elküldés</source>
        <translation>Odoslať</translation>
    </message>
    <message>
        <source>Újrainditás</source>
        <translation>Reštart</translation>
    </message>
    <message>
        <source>Biztosan újra akarja indítani a modult?</source>
        <translation>Naozaj chcete reštartovať modul?</translation>
    </message>
    <message>
        <source>Egyéb beállítások</source>
        <translation>Ďalšie nastavenia</translation>
    </message>
    <message>
        <source>Fájlból olvasás</source>
        <translation>Načítať zo súboru</translation>
    </message>
    <message>
        <source>Modul állapotok megjelenítése</source>
        <translation>Zobraziť stav modulu</translation>
    </message>
    <message>
        <source>Eseménynapló lekérdezése</source>
        <translation>Načítať denník udalostí</translation>
    </message>
    <message>
        <source>Térerő napló lekérdezése</source>
        <translation>Načítať denník sily signálu</translation>
    </message>
    <message>
        <source>Firmware frissítése</source>
        <translation>Aktualizovať firmvér</translation>
    </message>
    <message>
        <source>SIM PIN kód kikapcsolása</source>
        <translation>Vypnutie PIN kódu SIM</translation>
    </message>
    <message>
        <source>Kártyaegyenleg lekérdezése</source>
        <translation>Zistiť zostatok na karte</translation>
    </message>
    <message>
        <source>Bekötési rajz</source>
        <translation>Schéma zapojenia</translation>
    </message>
    <message>
        <source>Normál nézetre vált</source>
        <translation>Prepnúť na normálne zobrazenie</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Koniec</translation>
    </message>
    <message>
        <source>Biztonsági kód nem megfelelő</source>
        <translation>Nesprávny bezpečnostný kód</translation>
    </message>
    <message>
        <source>Konfiguráció (*.dat)</source>
        <translation>Konfigurácia (*.dat)</translation>
    </message>
    <message>
        <source>.csv (Excel)</source>
        <translation>.csv (Excel)</translation>
    </message>
    <message>
        <source>KOMPAKT NÉZET</source>
        <translation>KOMPAKTNÉ ZOBRAZENIE</translation>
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
        <translation>Ovládanie prichádzajúcim hovorom</translation>
    </message>
    <message>
        <source>Hivószámazonosítással vezérlés</source>
        <translation>Ovládanie s CLIP</translation>
    </message>
    <message>
        <source>SMS sending, output change</source>
        <translation>Odoslanie SMS pri zmene výstupu</translation>
    </message>
    <message>
        <source>Bővítőmodullal használható!</source>
        <translation>Použiteľné s rozširujúcim modulom!</translation>
    </message>
    <message>
        <source>Teszt</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>SMS biztonsági kód</source>
        <translation>Bezpečnostný kód SMS</translation>
    </message>
    <message>
        <source>PC-s biztonsági kód</source>
        <translation>Bezpečnostný kód PC</translation>
    </message>
    <message>
        <source>Vezérlő telefonszámok</source>
        <translation>Ovládacie čísla</translation>
    </message>
    <message>
        <source>Telefonszám</source>
        <translation>Telefónne číslo</translation>
    </message>
    <message>
        <source>%1. kapu vezérlése</source>
        <translation>Ovládanie brány %1</translation>
    </message>
    <message>
        <source>DTMF vezérlés</source>
        <translation>Ovládanie DTMF</translation>
    </message>
    <message>
        <source>Egyállapotú időzített (MONO)</source>
        <translation>Monostabilný časovaný (MONO)</translation>
    </message>
    <message>
        <source>Kétállapotú (BI)</source>
        <translation>Bistabilný (BI)</translation>
    </message>
    <message>
        <source>Élesítés a kimeneten</source>
        <translation>Stav zakódovania na výstupe</translation>
    </message>
</context>
<context>
    <name>GateOptionsWindow</name>
    <message>
        <source>Egyéb beállítások</source>
        <translation>Ďalšie nastavenia</translation>
    </message>
    <message>
        <source>Értesítendő telefonszám (táphiba, táphiba visszaállás, életjel, SMS továbbítás)</source>
        <translation>Telefónne číslo na upozornenie (výpadok napájania, obnovenie napájania, kontrolná správa, presmerovanie SMS)</translation>
    </message>
    <message>
        <source>Táphiba értesítés</source>
        <translation>Upozornenie na výpadok napájania</translation>
    </message>
    <message>
        <source>Értesítési érték</source>
        <translation>Hodnota upozornenia</translation>
    </message>
    <message>
        <source>SMS szöveg</source>
        <translation>Text SMS</translation>
    </message>
    <message>
        <source>Táphiba visszaállás értesítés</source>
        <translation>Upozornenie na obnovenie napájania</translation>
    </message>
    <message>
        <source>SMS továbbítás</source>
        <translation>Presmerovanie SMS</translation>
    </message>
    <message>
        <source>Életjel küldés</source>
        <translation>Posielať kontrolnú správu</translation>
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
        <translation>hod. odoslať</translation>
    </message>
    <message>
        <source>nap múlva az első</source>
        <translation>dní do prvej</translation>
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
        <translation>Najprv načítajte zariadenie!</translation>
    </message>
    <message>
        <source>Egy művelet még folyamatban van.</source>
        <translation>Operácia ešte prebieha.</translation>
    </message>
</context>
<context>
    <name>GprsCidPage</name>
    <message>
        <source>Ostrel nem található</source>
        <translation>Ostrel sa nenašiel</translation>
    </message>
    <message>
        <source>Életjel:</source>
        <translation>Test:</translation>
    </message>
    <message>
        <source>1 perces</source>
        <translation>1 minúta</translation>
    </message>
    <message>
        <source>10 perces</source>
        <translation>10 minút</translation>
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
        <translation>Vypnuté</translation>
    </message>
    <message>
        <source>4 jegyű Ügyfélkód:</source>
        <translation>4-miestny kód zákazníka:</translation>
    </message>
    <message>
        <source>Automatikus</source>
        <translation>Automatický</translation>
    </message>
    <message>
        <source>Kézi</source>
        <translation>Ručný</translation>
    </message>
    <message>
        <source>Bemenet%1 riasztás</source>
        <translation>Vstup%1 poplach</translation>
    </message>
    <message>
        <source>Bemenet%1 visszaállás</source>
        <translation>Vstup%1 obnovenie</translation>
    </message>
    <message>
        <source>Tamper riasztás</source>
        <translation>Sabotážny poplach</translation>
    </message>
    <message>
        <source>Tamper visszaállás</source>
        <translation>Obnovenie sabotáže</translation>
    </message>
    <message>
        <source>Telefon v. riasztás</source>
        <translation>Poplach telefónnej linky</translation>
    </message>
    <message>
        <source>Telefon v. visszaállás</source>
        <translation>Obnovenie telefónnej linky</translation>
    </message>
    <message>
        <source>Elküldés</source>
        <translation>Odoslať</translation>
    </message>
    <message>
        <source>Olvasás</source>
        <translation>Načítať</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Koniec</translation>
    </message>
    <message>
        <source>Olvasás folyamatban…</source>
        <translation>Prebieha čítanie…</translation>
    </message>
    <message>
        <source>Olvasás sikeres.</source>
        <translation>Čítanie úspešné.</translation>
    </message>
    <message>
        <source>Olvasás sikertelen: a modul nem válaszolt (%1 / %2 bájt kiolvasva).</source>
        <translation>Čítanie zlyhalo: modul neodpovedal (prečítaných %1 / %2 bajtov).</translation>
    </message>
    <message>
        <source>Elküldés sikeres: a modul minden bájtot nyugtázott.</source>
        <translation>Odoslané: modul potvrdil každý bajt.</translation>
    </message>
    <message>
        <source>Elküldés sikertelen: a modul nem nyugtázta a(z) %1. bájtot (%2 / %3 bájt elküldve).</source>
        <translation>Odoslanie zlyhalo: modul nepotvrdil %1. bajt (odoslaných %2 / %3 bajtov).</translation>
    </message>
    <message>
        <source>Elküldés folyamatban…</source>
        <translation>Prebieha odosielanie…</translation>
    </message>
</context>
<context>
    <name>GpsPage</name>
    <message>
        <source>GPS vevő használata</source>
        <translation>Použiť GPS prijímač</translation>
    </message>
    <message>
        <source>NMEA GPS kódok küldése</source>
        <translation>Odosielať kódy NMEA GPS</translation>
    </message>
    <message>
        <source>Spec. 1. üzemmód</source>
        <translation>Špec. režim 1</translation>
    </message>
    <message>
        <source>GPS idő bélyeg mentése naplóba [sec]</source>
        <translation>Ukladať časovú pečiatku GPS do denníka [sec]</translation>
    </message>
    <message>
        <source>GPRS küldési idő</source>
        <translation>Čas odosielania GPRS</translation>
    </message>
</context>
<context>
    <name>GpsWiringWindow</name>
    <message>
        <source>Bekötési rajz</source>
        <translation>Schéma zapojenia</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Koniec</translation>
    </message>
</context>
<context>
    <name>GsmInfoWindow</name>
    <message>
        <source>Network:</source>
        <translation>Sieť:</translation>
    </message>
    <message>
        <source>SIM900 software:</source>
        <translation>Softvér SIM900:</translation>
    </message>
    <message>
        <source>Jammer detect:</source>
        <translation>Detekcia rušičky:</translation>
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
        <translation>Typ siete:</translation>
    </message>
    <message>
        <source>Network name:</source>
        <translation>Názov siete:</translation>
    </message>
    <message>
        <source>GSM információk kiolvasva.</source>
        <translation>Informácie GSM načítané.</translation>
    </message>
    <message>
        <source>A kiolvasás megszakadt.</source>
        <translation>Načítanie bolo prerušené.</translation>
    </message>
    <message>
        <source>Újraolvasás</source>
        <translation>Znovu načítať</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Koniec</translation>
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
        <translation>Test sa nespustil: chýba odpoveď operátora.</translation>
    </message>
    <message>
        <source>A memóriateszt felülírta a modul beállításainak egy részét. Ha most kilép vagy továbblép, a konfigurációt újra el kell küldeni. Folytatja?</source>
        <translation>Test pamäte prepísal časť nastavení modulu. Ak teraz skončíte alebo preskočíte, konfiguráciu treba poslať znova. Pokračovať?</translation>
    </message>
    <message>
        <source>A konfigurációt újra el kell küldeni a modulra!</source>
        <translation>Konfiguráciu treba znova poslať do modulu!</translation>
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
        <translation>Odovzdávací protokol</translation>
    </message>
    <message>
        <source>Eszköz</source>
        <translation>Zariadenie</translation>
    </message>
    <message>
        <source>Dátum</source>
        <translation>Dátum</translation>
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
        <translation>Sila signálu</translation>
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
        <translation>Napájanie:</translation>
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
        <translation>Zapnuté</translation>
    </message>
    <message>
        <source>Hőmérséklet:</source>
        <translation>Teplota:</translation>
    </message>
    <message>
        <source>Utolsó CID kód:</source>
        <translation>Posledný kód CID:</translation>
    </message>
    <message>
        <source>Utolsó események</source>
        <translation>Posledné udalosti</translation>
    </message>
    <message>
        <source>Esemény</source>
        <translation>Udalosť</translation>
    </message>
    <message>
        <source>Megjegyzés</source>
        <translation>Poznámka</translation>
    </message>
    <message>
        <source>Beállítások</source>
        <translation>Nastavenia</translation>
    </message>
</context>
<context>
    <name>HandoverReportExport</name>
    <message>
        <source>Átadási jegyzőkönyv mentése</source>
        <translation>Uložiť odovzdávací protokol</translation>
    </message>
    <message>
        <source>PDF fájl (*.pdf *.PDF);;HTML fájl (*.html *.htm)</source>
        <translation>Súbor PDF (*.pdf *.PDF);;Súbor HTML (*.html *.htm)</translation>
    </message>
    <message>
        <source>A jegyzőkönyv nem készült el: %1</source>
        <translation>Protokol sa nevytvoril: %1</translation>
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
        <translation>Kontrolné hlásenie</translation>
    </message>
    <message>
        <source>naponként</source>
        <translation>dňový interval</translation>
    </message>
    <message>
        <source>órakor küldés</source>
        <translation>hodina odoslania</translation>
    </message>
    <message>
        <source>nap múlva az első</source>
        <translation>dní do prvého</translation>
    </message>
    <message>
        <source>Hanghívás 1. telefonszámra</source>
        <translation>Hlasový hovor na 1. číslo</translation>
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
        <translation>Telefónne čísla na upozornenie:</translation>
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
        <translation>Súbor histórie sa nedá otvoriť: %1</translation>
    </message>
    <message>
        <source>Az előzményfájlt a program egy másik példánya használja: %1</source>
        <translation>Súbor histórie používa iná inštancia programu: %1</translation>
    </message>
    <message>
        <source>Az előzményfájl sérült, vagy nem előzményfájl; érintetlenül marad: %1</source>
        <translation>Súbor histórie je poškodený alebo nie je súborom histórie; zostáva nedotknutý: %1</translation>
    </message>
    <message>
        <source>A lemez megtelt, az előzmény nem írható: %1</source>
        <translation>Disk je plný, históriu nemožno zapísať: %1</translation>
    </message>
    <message>
        <source>Az előzményfájl nem írható a lemezre (megtelt a lemez?): %1</source>
        <translation>Súbor histórie nemožno zapísať na disk (je disk plný?): %1</translation>
    </message>
    <message>
        <source>Az előzményfájl csak olvasható: %1</source>
        <translation>Súbor histórie je iba na čítanie: %1</translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>Előzmény megnyitva: %1.</source>
        <translation>Záznam histórie %1 otvorený.</translation>
    </message>
    <message>
        <source>Előzmények</source>
        <translation>História</translation>
    </message>
    <message>
        <source>Idő</source>
        <translation>Čas</translation>
    </message>
    <message>
        <source>Művelet</source>
        <translation>Operácia</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmvér</translation>
    </message>
    <message>
        <source>Változás az előzőhöz képest</source>
        <translation>Zmeny oproti predchádzajúcemu</translation>
    </message>
    <message>
        <source>Megjegyzés</source>
        <translation>Poznámka</translation>
    </message>
    <message>
        <source>Megnyitás</source>
        <translation>Otvoriť</translation>
    </message>
    <message>
        <source>Mentés fájlba...</source>
        <translation>Uložiť do súboru...</translation>
    </message>
    <message>
        <source>Összehasonlítás...</source>
        <translation>Porovnať...</translation>
    </message>
    <message>
        <source>Visszaállítás...</source>
        <translation>Obnoviť...</translation>
    </message>
    <message>
        <source>Bezárás</source>
        <translation>Zavrieť</translation>
    </message>
    <message>
        <source>Küldés</source>
        <translation>Odoslanie</translation>
    </message>
    <message>
        <source>Sikertelen küldés</source>
        <translation>Neúspešné odoslanie</translation>
    </message>
    <message>
        <source>Olvasás</source>
        <translation>Čítanie</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Még nincs előzmény: minden sikeres olvasás és küldés ide kerül.</source>
        <translation>Zatiaľ žiadna história: každé dokončené čítanie a odoslanie sa uloží sem.</translation>
    </message>
    <message>
        <source>Konfigurációs fájl (*.dat)</source>
        <translation>Konfiguračný súbor (*.dat)</translation>
    </message>
    <message>
        <source>A(z) %1. bejegyzés elmentve: %2</source>
        <translation>Záznam %1 uložený ako %2</translation>
    </message>
</context>
<context>
    <name>InstallerGuideWindow</name>
    <message>
        <source>Telepítői leírás</source>
        <translation>Návod pre inštalatéra</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Koniec</translation>
    </message>
    <message>
        <source>1. A modult feszültségmentes állapotban szerelje fel, az antennát fém burkolaton kívül, függőlegesen helyezze el.</source>
        <translation>1. Modul namontujte bez napätia; anténu umiestnite zvisle, mimo kovového krytu.</translation>
    </message>
    <message>
        <source>2. Helyezze be a SIM kártyát. A PIN kód kérését kapcsolja ki, vagy a programban adja meg a PIN kódot.</source>
        <translation>2. Vložte SIM kartu. Vypnite požiadavku na PIN kód alebo ho zadajte v programe.</translation>
    </message>
    <message>
        <source>3. Kösse be a bemeneteket és a kimeneteket a &quot;Bekötési rajz&quot; szerint, majd kapcsolja be a tápellátást (12 V DC).</source>
        <translation>3. Zapojte vstupy a výstupy podľa „Schémy zapojenia“ a potom zapnite napájanie (12 V DC).</translation>
    </message>
    <message>
        <source>4. Csatlakoztassa a modult a számítógéphez. A program megkeresi, és megnyitja a modul ablakát.</source>
        <translation>4. Pripojte modul k počítaču. Program ho vyhľadá a otvorí okno modulu.</translation>
    </message>
    <message>
        <source>5. Az &quot;Olvasás&quot; gombbal olvassa ki a beállításokat, állítsa be a telefonszámokat és a bemeneteket, majd az &quot;Elküldés&quot; gombbal írja vissza.</source>
        <translation>5. Tlačidlom „Čítanie“ načítajte nastavenia, nastavte telefónne čísla a vstupy a tlačidlom „Odoslanie“ ich zapíšte späť.</translation>
    </message>
    <message>
        <source>6. Ellenőrizze a működést: a &quot;Modul állapot megjelenítése&quot; ablakban nézze meg a térerőt, majd küldjön próba riasztást.</source>
        <translation>6. Skontrolujte činnosť: v okne „Stav modulu“ pozrite silu signálu a potom pošlite skúšobný poplach.</translation>
    </message>
</context>
<context>
    <name>IoModuleExchange</name>
    <message>
        <source>A modul hibás nyugtát küldött (%1 helyett %2).</source>
        <translation>Modul poslal nesprávne potvrdenie (%2 namiesto %1).</translation>
    </message>
    <message>
        <source>A modul válasza hibás.</source>
        <translation>Odpoveď modulu je chybná.</translation>
    </message>
    <message>
        <source>A modul nem válaszolt.</source>
        <translation>Modul neodpovedal.</translation>
    </message>
</context>
<context>
    <name>IoModuleWindow</name>
    <message>
        <source>A modul nyugtázta a beállításokat.</source>
        <translation>Modul potvrdil nastavenia.</translation>
    </message>
    <message>
        <source>A beállítások küldése sikertelen: %1</source>
        <translation>Odoslanie nastavení zlyhalo: %1</translation>
    </message>
    <message>
        <source>Egyállapotú időzített (MONO)</source>
        <translation>Monostabilný časovaný (MONO)</translation>
    </message>
    <message>
        <source>Kétállapotú (BI)</source>
        <translation>Bistabilný (BI)</translation>
    </message>
    <message>
        <source>Élesítés a kimeneten</source>
        <translation>Zastráženie na výstupe</translation>
    </message>
    <message>
        <source>GSM hiba</source>
        <translation>Porucha GSM</translation>
    </message>
    <message>
        <source>Sikertelen SMS</source>
        <translation>Neúspešná SMS</translation>
    </message>
    <message>
        <source>PSTN Hiba</source>
        <translation>Chyba PSTN</translation>
    </message>
    <message>
        <source>A modul csak az egyállapotú időzített (MONO) és a kétállapotú (BI) módot ismeri. Ezek a kimenetek MONO módban működnek majd:
%1

Elküldi így a beállításokat?</source>
        <translation>Modul pozná iba monostabilný časovaný (MONO) a bistabilný (BI) režim. Tieto výstupy budú pracovať v režime MONO:
%1

Odoslať nastavenia takto?</translation>
    </message>
    <message>
        <source>Az előző küldés még folyamatban van.</source>
        <translation>Predchádzajúce odosielanie ešte prebieha.</translation>
    </message>
    <message>
        <source>A soros port nem nyitható meg.</source>
        <translation>Sériový port nie je možné otvoriť.</translation>
    </message>
    <message>
        <source>Küldés folyamatban...</source>
        <translation>Odosielanie prebieha...</translation>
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
        <translation>Odoslať</translation>
    </message>
</context>
<context>
    <name>LiftPage</name>
    <message>
        <source>Invertált működés</source>
        <translation>Invertovaná funkcia</translation>
    </message>
    <message>
        <source>Visszaállásról is SMS/hívás</source>
        <translation>SMS/hovor aj pri obnovení</translation>
    </message>
    <message>
        <source>Érzékenység:</source>
        <translation>Citlivosť:</translation>
    </message>
    <message>
        <source>SMS szöveg:</source>
        <translation>Text SMS:</translation>
    </message>
    <message>
        <source>Értesítendő telefonszámok beállítása:</source>
        <translation>Telefónne čísla na upozornenie:</translation>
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
        <translation>Hlasový hovor</translation>
    </message>
</context>
<context>
    <name>LineSimulatorPage</name>
    <message>
        <source>Vonalszimulátor működési mód</source>
        <translation>Režim simulátora linky</translation>
    </message>
    <message>
        <source>Csak GSM</source>
        <translation>Iba GSM</translation>
    </message>
    <message>
        <source>Telefonvonal (PSTN), tartalék GSM</source>
        <translation>Telefónna linka (PSTN), záloha GSM</translation>
    </message>
    <message>
        <source>GSM, tartalék telefonvonal (PSTN)</source>
        <translation>GSM, záloha telefónna linka (PSTN)</translation>
    </message>
    <message>
        <source>Vonali feszültség [V]</source>
        <translation>Napätie linky [V]</translation>
    </message>
    <message>
        <source>Minden bejövő hívást irányít a LINE-ra</source>
        <translation>Všetky prichádzajúce hovory na LINE</translation>
    </message>
    <message>
        <source>Tárcsahang tiltása</source>
        <translation>Zakázať oznamovací tón</translation>
    </message>
    <message>
        <source>DTMF adó erősség (Tx)</source>
        <translation>Úroveň vysielača DTMF (Tx)</translation>
    </message>
    <message>
        <source>DTMF vevő erősség (Rx)</source>
        <translation>Úroveň prijímača DTMF (Rx)</translation>
    </message>
    <message>
        <source>PSTN adó erősség (Tx)</source>
        <translation>Úroveň vysielača PSTN (Tx)</translation>
    </message>
    <message>
        <source>PSTN vevő erősség (Rx)</source>
        <translation>Úroveň prijímača PSTN (Rx)</translation>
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
        <translation>Odosielanie PSTN</translation>
    </message>
</context>
<context>
    <name>MessageAudio</name>
    <message>
        <source>Ezen a gépen nincs hangbemenet (mikrofon): a felvétel nem indítható.</source>
        <translation>Tento počítač nemá zvukový vstup (mikrofón): nahrávanie nie je možné spustiť.</translation>
    </message>
    <message>
        <source>A hangbemenet (%1) nem tud 8 kHz, 8 bit, mono felvételt készíteni.</source>
        <translation>Zvukový vstup (%1) nevie nahrávať 8 kHz, 8 bit, mono.</translation>
    </message>
    <message>
        <source>Ezen a gépen nincs hangkimenet: a lejátszás nem indítható.</source>
        <translation>Tento počítač nemá zvukový výstup: prehrávanie nie je možné spustiť.</translation>
    </message>
    <message>
        <source>A hangkimenet (%1) nem tud 8 kHz, 8 bit, mono hangot lejátszani.</source>
        <translation>Zvukový výstup (%1) nevie prehrať zvuk 8 kHz, 8 bit, mono.</translation>
    </message>
    <message>
        <source>A felvétel nem indult el a hangbemeneten.</source>
        <translation>Nahrávanie sa na zvukovom vstupe nespustilo.</translation>
    </message>
    <message>
        <source>A lejátszás nem indult el a hangkimeneten.</source>
        <translation>Prehrávanie sa na zvukovom výstupe nespustilo.</translation>
    </message>
    <message>
        <source>A hangbemenet felvétel közben megszűnt.</source>
        <translation>Zvukový vstup počas nahrávania zanikol.</translation>
    </message>
</context>
<context>
    <name>MessageWindow</name>
    <message>
        <source>Lekérés folyamatban, kérem várjon</source>
        <translation>Prebieha dopyt, prosím čakajte</translation>
    </message>
    <message>
        <source>Üzenet</source>
        <translation>Správa</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Koniec</translation>
    </message>
    <message>
        <source>Sikeresen végrehajtva...</source>
        <translation>Úspešne vykonané...</translation>
    </message>
    <message>
        <source>A lekérdezés sikertelen</source>
        <translation>Dopyt bol neúspešný</translation>
    </message>
</context>
<context>
    <name>ModemCommands</name>
    <message>
        <source>Helytelen a PIN kód</source>
        <translation>Nesprávny PIN kód</translation>
    </message>
    <message>
        <source>SIM PIN kód kikapcsolása folyamatban...</source>
        <translation>Vypínanie PIN kódu SIM karty prebieha...</translation>
    </message>
    <message>
        <source>Teszt SMS küldése</source>
        <translation>Odosielanie testovacej SMS</translation>
    </message>
    <message>
        <source>PIN kód rendben!</source>
        <translation>PIN kód je v poriadku!</translation>
    </message>
    <message>
        <source>PIN kód kikapcsolva!</source>
        <translation>PIN kód vypnutý!</translation>
    </message>
    <message>
        <source>SIM PIN kód kikapcsolás sikertelen, próbálja újra...</source>
        <translation>Vypnutie PIN kódu SIM karty zlyhalo, skúste znova...</translation>
    </message>
    <message>
        <source>PIN kód hiba</source>
        <translation>Chyba PIN kódu</translation>
    </message>
    <message>
        <source>SMS központ számának beállítása</source>
        <translation>Nastavenie čísla SMS centra</translation>
    </message>
    <message>
        <source>Egyenleg lekérdezése</source>
        <translation>Zistenie kreditu</translation>
    </message>
    <message>
        <source>GSM modem funkció</source>
        <translation>Funkcia GSM modemu</translation>
    </message>
    <message>
        <source>Teszt SMS: a címzett átadása a modemnek (%1)...</source>
        <translation>Testovacia SMS: odovzdanie príjemcu modemu (%1)...</translation>
    </message>
    <message>
        <source>A modem nem válaszolt a teszt SMS-re: nem tudni, elküldte-e.</source>
        <translation>Modem neodpovedal na testovaciu SMS: nie je známe, či ju odoslal.</translation>
    </message>
    <message>
        <source>A modem elutasította a teszt SMS-t: %1</source>
        <translation>Modem odmietol testovaciu SMS: %1</translation>
    </message>
    <message>
        <source>A modem elfogadta a teszt SMS-t küldésre (%1).</source>
        <translation>Modem prijal testovaciu SMS na odoslanie (%1).</translation>
    </message>
    <message>
        <source>A teszt SMS küldése megszakadt, a modem nem fogadta el.</source>
        <translation>Odosielanie testovacej SMS bolo prerušené, modem ju neprijal.</translation>
    </message>
</context>
<context>
    <name>ModemExchange</name>
    <message>
        <source>GSM program leállítása...</source>
        <translation>Zastavenie programu GSM...</translation>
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
        <translation>Modem GSM v poriadku!</translation>
    </message>
    <message>
        <source>Hiba, nincs megadva a telefonszám</source>
        <translation>Chyba, nie je zadané telefónne číslo</translation>
    </message>
    <message>
        <source>A telefonszámban csak számjegy, &quot;+&quot;, &quot;*&quot; és &quot;#&quot; lehet: %1</source>
        <translation>Telefónne číslo môže obsahovať len číslice, &quot;+&quot;, &quot;*&quot; a &quot;#&quot;: %1</translation>
    </message>
    <message>
        <source>Próba üzemmódban a GSM modem nem érhető el.</source>
        <translation>V skúšobnom režime nie je GSM modem dostupný.</translation>
    </message>
    <message>
        <source>A GSM modem nem válaszol!</source>
        <translation>GSM modem neodpovedá!</translation>
    </message>
    <message>
        <source>A GSM modem hibát jelzett: az IMEI szám nem olvasható.</source>
        <translation>GSM modem hlási chybu: číslo IMEI sa nedá prečítať.</translation>
    </message>
    <message>
        <source>Nincs SIM kártya a modulban, vagy a modem nem olvassa.</source>
        <translation>V module nie je SIM karta alebo ju modem nečíta.</translation>
    </message>
    <message>
        <source>IMEI szám olvasása</source>
        <translation>Čítanie čísla IMEI</translation>
    </message>
    <message>
        <source>GSM információk olvasása</source>
        <translation>Čítanie informácií GSM</translation>
    </message>
</context>
<context>
    <name>ModemMenu</name>
    <message>
        <source>Adathívás</source>
        <translation>Dátový hovor</translation>
    </message>
    <message>
        <source>Kérjük adja meg a telefonszámot, amit felhívjunk</source>
        <translation>Zadajte telefónne číslo, ktoré sa má vytočiť</translation>
    </message>
    <message>
        <source>Hanghívás</source>
        <translation>Hlasový hovor</translation>
    </message>
    <message>
        <source>Adja meg azt a telefonszámot, amire SMS-t szeretne küldeni:</source>
        <translation>Zadajte telefónne číslo, na ktoré chcete poslať SMS:</translation>
    </message>
    <message>
        <source>Teszt SMS</source>
        <translation>Testovacia SMS</translation>
    </message>
    <message>
        <source>IMEI szám: </source>
        <translation>Číslo IMEI: </translation>
    </message>
    <message>
        <source>PIN kód kikapcsolás</source>
        <translation>Vypnutie PIN kódu</translation>
    </message>
    <message>
        <source>Adja meg a SIM kártya PIN kódját:</source>
        <translation>Zadajte PIN kód SIM karty:</translation>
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
        <translation>Napájanie:</translation>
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
        <translation>Zapnuté</translation>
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
        <translation>Sila signálu</translation>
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
        <translation>Posledný kód CID:</translation>
    </message>
    <message>
        <source>Ügyfélkód:</source>
        <translation>Číslo objektu:</translation>
    </message>
    <message>
        <source>Part+Zóna:</source>
        <translation>Časť+Zóna:</translation>
    </message>
    <message>
        <source>Eseménykód:</source>
        <translation>Kód udalosti:</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Koniec</translation>
    </message>
    <message>
        <source>Tesztelés END</source>
        <translation>Test KONIEC</translation>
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
        <translation>Spustiť dotaz</translation>
    </message>
</context>
<context>
    <name>MonitorWindow</name>
    <message>
        <source>Szöveges File</source>
        <translation>Textový súbor</translation>
    </message>
    <message>
        <source>Monitorozás után, kérem indítsa újra a GSM modult!</source>
        <translation>Po monitorovaní prosím reštartujte modul GSM!</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Koniec</translation>
    </message>
    <message>
        <source>Monitorablak törlése</source>
        <translation>Vymazať okno monitora</translation>
    </message>
    <message>
        <source>Mentés fájlba</source>
        <translation>Uložiť do súboru</translation>
    </message>
    <message>
        <source>Nyomtatás</source>
        <translation>Tlačiť</translation>
    </message>
    <message>
        <source>Nincs megadva a hibabejelentések szervere (&quot;supportServer&quot; beállítás), ezért a hibajelentés nem küldhető el.</source>
        <translation>Nie je nastavený server pre hlásenia porúch (nastavenie &quot;supportServer&quot;), preto hlásenie nemožno odoslať.</translation>
    </message>
    <message>
        <source>Filenév</source>
        <translation>Názov súboru</translation>
    </message>
    <message>
        <source>Kérem adja meg az IMEI számát az eszköznek</source>
        <translation>Zadajte prosím IMEI číslo zariadenia</translation>
    </message>
    <message>
        <source>Nem megfelelő IMEI szám!</source>
        <translation>Nesprávne IMEI číslo!</translation>
    </message>
    <message>
        <source>Hiba leírása</source>
        <translation>Popis poruchy</translation>
    </message>
    <message>
        <source>Kérem írja le a hibajelenséget</source>
        <translation>Opíšte prosím prejav poruchy</translation>
    </message>
    <message>
        <source>Elküld</source>
        <translation>Odoslať</translation>
    </message>
    <message>
        <source>Ez a szöveg megy el a(z) %1 szerverre. Elküldi?</source>
        <translation>Tento text sa odošle na server %1. Odoslať?</translation>
    </message>
    <message>
        <source>Sikertelen küldés</source>
        <translation>Odoslanie zlyhalo</translation>
    </message>
    <message>
        <source>Elküldve; a szerver nem igazolja vissza a beérkezést.</source>
        <translation>Odoslané; server neposiela potvrdenie o prijatí.</translation>
    </message>
</context>
<context>
    <name>MonitoringPage</name>
    <message>
        <source>Saját jelzés kódok (CID)</source>
        <translation>Vlastné kódy udalostí (CID)</translation>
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
        <translation>Otvorenie/Zatvorenie</translation>
    </message>
    <message>
        <source>Nyitás/Zárás:</source>
        <translation>Otvorenie/Zatvorenie:</translation>
    </message>
    <message>
        <source>Életjel ciklus: [perc]</source>
        <translation>Cyklus testu: [min]</translation>
    </message>
    <message>
        <source>Hanghívás</source>
        <translation>Hlasový hovor</translation>
    </message>
    <message>
        <source>Telefonszám 1.</source>
        <translation>Telefónne číslo 1</translation>
    </message>
    <message>
        <source>Telefonszám 2.</source>
        <translation>Telefónne číslo 2</translation>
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
        <translation>Adresa servera:</translation>
    </message>
    <message>
        <source>Felhasználónév:</source>
        <translation>Používateľ:</translation>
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
        <translation>Spojenie:</translation>
    </message>
    <message>
        <source>DNS2:</source>
        <translation>DNS2:</translation>
    </message>
    <message>
        <source>Kulcs:</source>
        <translation>Kľúč:</translation>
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
        <translation>Perióda testovacej správy [min]</translation>
    </message>
    <message>
        <source>Contact ID kód:</source>
        <translation>Kód Contact ID:</translation>
    </message>
    <message>
        <source>Kisoff jel sikeres átvitel esetén</source>
        <translation>Kissoff pri úspešnom prenose</translation>
    </message>
    <message>
        <source>Saját jelzések küldése GPRS-en</source>
        <translation>Odosielať vlastné udalosti cez GPRS</translation>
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
        <translation>Prevzaté z Tip/Ring</translation>
    </message>
    <message>
        <source>Kikapcsolva</source>
        <translation>Vypnuté</translation>
    </message>
    <message>
        <source>Datanet APN</source>
        <translation>Datanet APN</translation>
    </message>
    <message>
        <source>Egyéni APN</source>
        <translation>Vlastné APN</translation>
    </message>
    <message>
        <source>Eseménykód</source>
        <translation>Kód udalosti</translation>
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
        <translation>Text SMS pri odstrážení</translation>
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
        <translation>Text SMS pri zastrážení</translation>
    </message>
    <message>
        <source>Automatikus hatástalanítás (órakor)</source>
        <translation>Automatické odstráženie (hod.)</translation>
    </message>
    <message>
        <source>Automatikus élesítés (órakor)</source>
        <translation>Automatické zastráženie (hod.)</translation>
    </message>
    <message>
        <source>SMS küldése a vezérlő telefonszámra (élesítésről/hatástalanításról)</source>
        <translation>SMS na ovládacie číslo (o zastrážení/odstrážení)</translation>
    </message>
</context>
<context>
    <name>OtherPage</name>
    <message>
        <source>Általános</source>
        <translation>Všeobecné</translation>
    </message>
    <message>
        <source>Körhívás funció</source>
        <translation>Kruhové volanie</translation>
    </message>
    <message>
        <source>LED-ek kikapcsolása csukott fedőnél</source>
        <translation>Vypnúť LED pri zatvorenom kryte</translation>
    </message>
    <message>
        <source>Kimenet állapotának mentése memóriába</source>
        <translation>Uložiť stav výstupu do pamäte</translation>
    </message>
    <message>
        <source>Hívószám azonosításkor élesít/hatástalanít</source>
        <translation>Zastráženie/odstráženie podľa CLIP</translation>
    </message>
    <message>
        <source>Mikrofon üzemmód bekapcsolva</source>
        <translation>Režim mikrofónu zapnutý</translation>
    </message>
    <message>
        <source>Hangmenü letiltása</source>
        <translation>Zakázať hlasové menu</translation>
    </message>
    <message>
        <source>Contact ID naplózása</source>
        <translation>Zaznamenávať Contact ID</translation>
    </message>
    <message>
        <source>Csöngetési idő [mp.]</source>
        <translation>Čas zvonenia [s]</translation>
    </message>
    <message>
        <source>Max. hivásismétlések száma</source>
        <translation>Max. počet opakovaní hovoru</translation>
    </message>
    <message>
        <source>Max beszélgetési idő</source>
        <translation>Max. čas hovoru</translation>
    </message>
    <message>
        <source>Belépési késleltetés:</source>
        <translation>Príchodové oneskorenie:</translation>
    </message>
    <message>
        <source>Kilépési késleltetés:</source>
        <translation>Odchodové oneskorenie:</translation>
    </message>
    <message>
        <source>Digitális bemenet szűrő/érzékenység</source>
        <translation>Filter/citlivosť digitálneho vstupu</translation>
    </message>
    <message>
        <source>Kikapcsolva</source>
        <translation>Vypnuté</translation>
    </message>
    <message>
        <source>Alacsony</source>
        <translation>Nízka</translation>
    </message>
    <message>
        <source>Normál</source>
        <translation>Normálna</translation>
    </message>
    <message>
        <source>Közepes</source>
        <translation>Stredná</translation>
    </message>
    <message>
        <source>Erős</source>
        <translation>Silná</translation>
    </message>
    <message>
        <source>Bővítőpanel kiválasztása</source>
        <translation>Výber rozširujúceho modulu</translation>
    </message>
    <message>
        <source>Kimenet bővítő</source>
        <translation>Rozšírenie výstupov</translation>
    </message>
    <message>
        <source>Riasztó bővítő</source>
        <translation>Poplachové rozšírenie</translation>
    </message>
    <message>
        <source>BUS bővítő</source>
        <translation>Rozšírenie BUS</translation>
    </message>
    <message>
        <source>Élesítés impulzussal</source>
        <translation>Zastráženie impulzom</translation>
    </message>
    <message>
        <source>SMS</source>
        <translation>SMS</translation>
    </message>
    <message>
        <source>SMS biztonsági kód</source>
        <translation>Bezpečnostný kód SMS</translation>
    </message>
    <message>
        <source>PC biztonsági kód:</source>
        <translation>Bezpečnostný kód PC:</translation>
    </message>
    <message>
        <source>SMS átírányítás</source>
        <translation>Presmerovanie SMS</translation>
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
        <translation>Denný limit SMS</translation>
    </message>
    <message>
        <source>Hiba esetén max próba</source>
        <translation>Max. pokusov pri chybe</translation>
    </message>
    <message>
        <source>SMS szöveg a bemenet visszaállásánál</source>
        <translation>Text SMS pri obnovení vstupu</translation>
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
        <translation>Monostabilný časovaný (MONO)</translation>
    </message>
    <message>
        <source>Kétállapotú (BI)</source>
        <translation>Bistabilný (BI)</translation>
    </message>
    <message>
        <source>Élesítés állapotával megegyezik</source>
        <translation>Podľa stavu zastráženia</translation>
    </message>
    <message>
        <source>GSM hiba</source>
        <translation>Porucha GSM</translation>
    </message>
    <message>
        <source>Sikertelen SMS</source>
        <translation>Neúspešná SMS</translation>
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
        <translation>Ovládanie pri poplachu</translation>
    </message>
    <message>
        <source>Bejövő híváskor vezérlés</source>
        <translation>Ovládanie prichádzajúcim hovorom</translation>
    </message>
    <message>
        <source>Hivószámazonosítással vezérlés</source>
        <translation>Ovládanie s CLIP</translation>
    </message>
    <message>
        <source>SMS küldése a kimenet változásakor</source>
        <translation>SMS pri zmene výstupu</translation>
    </message>
    <message>
        <source>Bővítőmodullal használható!</source>
        <translation>Použiteľné s rozširujúcim modulom!</translation>
    </message>
    <message>
        <source>Teszt</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Egyállapotú (MONO) üzemben a kimenet a megadott ideig marad bekapcsolva, kétállapotú (BI) üzemben a következő vezérlésig. Bekapcsolhatja riasztás, bejövő hívás vagy a hívószám azonosítása (a &quot;Vezérlő telefonszámok&quot; jogai szerint). A &quot;Teszt&quot; gomb a modul kimenetét a beállítások elküldése nélkül próbálja ki.</source>
        <translation>V monostabilnom režime (MONO) zostane výstup zapnutý po zadaný čas, v bistabilnom režime (BI) do ďalšieho ovládania. Zapnúť ho môže poplach, prichádzajúci hovor alebo identifikácia volajúceho (podľa práv na stránke &quot;Ovládacie čísla&quot;). Tlačidlo &quot;Test&quot; vyskúša výstup modulu bez odoslania nastavení.</translation>
    </message>
</context>
<context>
    <name>OutputTimeEdit</name>
    <message>
        <source>Az idő egész szám lehet %1 és %2 között (%3); a beírt érték: &quot;%4&quot;.</source>
        <translation>Čas musí byť celé číslo od %1 do %2 (%3); zadané: &quot;%4&quot;.</translation>
    </message>
    <message>
        <source>perc</source>
        <translation>minúty</translation>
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
        <translation>Telefónne číslo 1</translation>
    </message>
    <message>
        <source>Telefonszám 2.</source>
        <translation>Telefónne číslo 2</translation>
    </message>
    <message>
        <source>Telefonszám 3.</source>
        <translation>Telefónne číslo 3</translation>
    </message>
    <message>
        <source>Telefonszám 4.</source>
        <translation>Telefónne číslo 4</translation>
    </message>
    <message>
        <source>Telefonszám 5.</source>
        <translation>Telefónne číslo 5</translation>
    </message>
    <message>
        <source>Telefonszám 6.</source>
        <translation>Telefónne číslo 6</translation>
    </message>
    <message>
        <source>Telefonszám 7.</source>
        <translation>Telefónne číslo 7</translation>
    </message>
    <message>
        <source>Telefonszám 8.</source>
        <translation>Telefónne číslo 8</translation>
    </message>
    <message>
        <source>A modul ezekre a telefonszámokra küld SMS-t és ezeket hívja; az eseményoldalakon számonként jelölhető ki, ki kapjon értesítést. A számot nemzetközi alakban adja meg: az első helyen &quot;+&quot;, utána számjegyek, legfeljebb 16 karakter (például +36301234567). Üres számhoz nem megy értesítés.</source>
        <translation>Modul posiela SMS na tieto telefónne čísla a volá ich; na stránkach udalostí vyberiete pre každé číslo, kto dostane upozornenie. Číslo zadajte v medzinárodnom tvare: na prvom mieste &quot;+&quot;, potom číslice, najviac 16 znakov (napríklad +36301234567). Prázdne číslo upozornenie nedostane.</translation>
    </message>
</context>
<context>
    <name>PortDoctor</name>
    <message>
        <source>A port nem létezik: csatlakoztassa az eszközt, vagy válasszon másik portot.</source>
        <translation>Port neexistuje: pripojte zariadenie alebo vyberte iný port.</translation>
    </message>
    <message>
        <source>Ön tagja a(z) %1 csoportnak, de még a belépése előtti bejelentkezéssel fut: jelentkezzen ki, majd be.</source>
        <translation>Ste v skupine %1, ale toto prihlásenie je staršie ako členstvo: odhláste sa a znova sa prihláste.</translation>
    </message>
    <message>
        <source>Ez a felhasználó nem nyithatja meg a portot: futtassa a „%1” parancsot, majd jelentkezzen ki és be.</source>
        <translation>Tento používateľ nemôže otvoriť port: spustite „%1“, potom sa odhláste a znova prihláste.</translation>
    </message>
    <message>
        <source>Ez a felhasználó nem nyithatja meg a portot: futtassa a „%1” parancsot.</source>
        <translation>Tento používateľ nemôže otvoriť port: spustite „%1“.</translation>
    </message>
    <message>
        <source>Ez a felhasználó nem nyithatja meg a portot: kérjen hozzáférést a gép rendszergazdájától.</source>
        <translation>Tento používateľ nemôže otvoriť port: požiadajte správcu počítača o prístup.</translation>
    </message>
    <message>
        <source>Egy másik program használja a portot: zárja be azt a programot, majd próbálja újra.</source>
        <translation>Port používa iný program: zatvorte ho a skúste to znova.</translation>
    </message>
    <message>
        <source>A(z) %1 program használja a portot: zárja be, majd próbálja újra.</source>
        <translation>Port používa %1: zatvorte ho a skúste to znova.</translation>
    </message>
    <message>
        <source>Nem válaszolt eszköz az azonosításra: ellenőrizze, hogy az eszköz be van-e kapcsolva, és a kábele ebbe a portba csatlakozik-e.</source>
        <translation>Na identifikáciu neodpovedalo žiadne zariadenie: skontrolujte, či je zariadenie zapnuté a jeho kábel je v tomto porte.</translation>
    </message>
    <message>
        <source>zárolt eszköz</source>
        <translation>zamknuté zariadenie</translation>
    </message>
    <message>
        <source>ismeretlen eszköz (%1)</source>
        <translation>neznáme zariadenie (%1)</translation>
    </message>
    <message>
        <source>Nem található soros port: csatlakoztassa az USB-soros átalakítót, vagy adja meg a port elérési útját.</source>
        <translation>Nenašiel sa žiadny sériový port: pripojte prevodník USB-sériový alebo zadajte cestu k portu.</translation>
    </message>
    <message>
        <source>igen</source>
        <translation>áno</translation>
    </message>
    <message>
        <source>nem</source>
        <translation>nie</translation>
    </message>
    <message>
        <source>USB: %1</source>
        <translation>USB: %1</translation>
    </message>
    <message>
        <source>nincs adat</source>
        <translation>žiadne údaje</translation>
    </message>
    <message>
        <source>Megnyithatja: %1</source>
        <translation>Môžete ho otvoriť: %1</translation>
    </message>
    <message>
        <source>Más program használja: %1</source>
        <translation>Používa ho iný program: %1</translation>
    </message>
    <message>
        <source>Eszköz: %1</source>
        <translation>Zariadenie: %1</translation>
    </message>
    <message>
        <source>nem válaszolt</source>
        <translation>neodpovedalo</translation>
    </message>
    <message>
        <source>Rendben.</source>
        <translation>V poriadku.</translation>
    </message>
    <message>
        <source>Ez egy mappa, nem soros port: adja meg a port eszközfájlját (például /dev/ttyUSB0).</source>
        <translation>Toto je priečinok, nie sériový port: zadajte súbor zariadenia portu (napríklad /dev/ttyUSB0).</translation>
    </message>
    <message>
        <source>Ez egy közönséges fájl, nem soros port: adja meg a port eszközfájlját (például /dev/ttyUSB0).</source>
        <translation>Toto je bežný súbor, nie sériový port: zadajte súbor zariadenia portu (napríklad /dev/ttyUSB0).</translation>
    </message>
    <message>
        <source>Ez egy FIFO vagy socket, nem soros port: adja meg a port eszközfájlját (például /dev/ttyUSB0).</source>
        <translation>Toto je FIFO alebo socket, nie sériový port: zadajte súbor zariadenia portu (napríklad /dev/ttyUSB0).</translation>
    </message>
    <message>
        <source>Ez egy eszközfájl, de nem soros port: adja meg a port eszközfájlját (például /dev/ttyUSB0).</source>
        <translation>Toto je súbor zariadenia, ale nie sériový port: zadajte súbor zariadenia portu (napríklad /dev/ttyUSB0).</translation>
    </message>
    <message>
        <source>Ez a program saját terminálja, nem soros port: adja meg a port eszközfájlját (például /dev/ttyUSB0).</source>
        <translation>Toto je vlastný terminál programu, nie sériový port: zadajte súbor zariadenia portu (napríklad /dev/ttyUSB0).</translation>
    </message>
    <message>
        <source>Nem található soros port.</source>
        <translation>Nenašiel sa žiadny sériový port.</translation>
    </message>
    <message>
        <source>Kész: %1 port megvizsgálva, egyiken sem válaszolt eszköz.</source>
        <translation>Hotovo: preskúmaných %1 portov, na žiadnom neodpovedalo zariadenie.</translation>
    </message>
    <message>
        <source>Kész: %1 port megvizsgálva. Eszköz válaszolt: %2.</source>
        <translation>Hotovo: preskúmaných %1 portov. Zariadenie odpovedalo na: %2.</translation>
    </message>
</context>
<context>
    <name>PortDoctorWindow</name>
    <message>
        <source>Soros portok ellenőrzése</source>
        <translation>Kontrola sériových portov</translation>
    </message>
    <message>
        <source>Minden soros port, és hogy mi a teendő, ha valami nincs rendben:</source>
        <translation>Všetky sériové porty a čo robiť, ak niečo nie je v poriadku:</translation>
    </message>
    <message>
        <source>Újra</source>
        <translation>Znova</translation>
    </message>
    <message>
        <source>Bezárás</source>
        <translation>Zavrieť</translation>
    </message>
    <message>
        <source>A soros portok vizsgálata folyik: %1 (%2 / %3)…</source>
        <translation>Prebieha kontrola sériových portov: %1 (%2 / %3)…</translation>
    </message>
</context>
<context>
    <name>ProductionLog</name>
    <message>
        <source>Az IMEI (%1) nem 15 számjegyből áll, ezért nem készült rekord.</source>
        <translation>IMEI (%1) nemá 15 číslic, preto sa záznam nezapísal.</translation>
    </message>
    <message>
        <source>A(z) %1 fájl nem olvasható: %2</source>
        <translation>Súbor %1 nemožno prečítať: %2</translation>
    </message>
    <message>
        <source>A(z) %1 fájl nem írható: %2</source>
        <translation>Do súboru %1 nemožno zapisovať: %2</translation>
    </message>
</context>
<context>
    <name>ProductionTest</name>
    <message>
        <source>A teszt telefonszám csak számjegyet, &quot;+&quot;, &quot;*&quot; és &quot;#&quot; jelet tartalmazhat.</source>
        <translation>Testovacie telefónne číslo môže obsahovať iba číslice, &quot;+&quot;, &quot;*&quot; a &quot;#&quot;.</translation>
    </message>
    <message>
        <source>GSM program leállítása...</source>
        <translation>Zastavenie programu GSM...</translation>
    </message>
    <message>
        <source>Hibás IMEI a modemtől: nem 15 számjegy.</source>
        <translation>Chybné IMEI z modemu: nie je 15 číslic.</translation>
    </message>
    <message>
        <source>Regisztrált jelölés írása</source>
        <translation>Zápis značky registrácie</translation>
    </message>
    <message>
        <source>Gyári teszt</source>
        <translation>Výrobný test</translation>
    </message>
</context>
<context>
    <name>ReportEventNames</name>
    <message>
        <source>Vonalszimulátor újraindult</source>
        <translation>Simulátor linky reštartovaný</translation>
    </message>
    <message>
        <source>Contact ID nyugtázva</source>
        <translation>Contact ID potvrdené</translation>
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
        <translation>Zistené rušenie</translation>
    </message>
    <message>
        <source>Zavaró jel megszűnt</source>
        <translation>Rušenie skončilo</translation>
    </message>
    <message>
        <source>SMS elküldve</source>
        <translation>SMS odoslaná</translation>
    </message>
    <message>
        <source>Bejövő SMS</source>
        <translation>Prichádzajúca SMS</translation>
    </message>
    <message>
        <source>SMS küldése sikertelen</source>
        <translation>Odoslanie SMS zlyhalo</translation>
    </message>
    <message>
        <source>Kimenő hívás (sikeres)</source>
        <translation>Odchádzajúci hovor (úspešný)</translation>
    </message>
    <message>
        <source>Első riasztás (BE1)</source>
        <translation>Prvý poplach (VST1)</translation>
    </message>
    <message>
        <source>Vezérlő indulása/újraindulása</source>
        <translation>Spustenie/reštart riadiacej jednotky</translation>
    </message>
    <message>
        <source>Kimenet vezérlése (GPRS)</source>
        <translation>Ovládanie výstupu (GPRS)</translation>
    </message>
    <message>
        <source>Belépés a hangmenübe</source>
        <translation>Vstup do hlasového menu</translation>
    </message>
    <message>
        <source>GPS időbélyeg</source>
        <translation>Časová pečiatka GPS</translation>
    </message>
    <message>
        <source>SMS küldés leállítva</source>
        <translation>Odosielanie SMS zastavené</translation>
    </message>
    <message>
        <source>Napi SMS korlát elérve</source>
        <translation>Dosiahnutý denný limit SMS</translation>
    </message>
    <message>
        <source>Telefoncsörgés</source>
        <translation>Zvonenie telefónu</translation>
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
        <translation>Rozlíšenie obrazovky</translation>
    </message>
    <message>
        <source>  Képernyőfelbontás  </source>
        <translation>  Rozlíšenie obrazovky  </translation>
    </message>
    <message>
        <source>A program ablakai a kiválasztott képernyőfelbontáshoz igazodnak.</source>
        <translation>Okná programu sa prispôsobia zvolenému rozlíšeniu obrazovky.</translation>
    </message>
    <message>
        <source>A modósításokhoz újrainditás szükséges!</source>
        <translation>Zmena vyžaduje reštart programu!</translation>
    </message>
    <message>
        <source>Beállít</source>
        <translation>Nastaviť</translation>
    </message>
</context>
<context>
    <name>SearchWindow</name>
    <message>
        <source>Csatlakoztassa a modult a számítógéphez. A program megkeresi, és a felismert modul ablakát magától megnyitja.</source>
        <translation>Pripojte modul k počítaču. Program ho vyhľadá a okno rozpoznaného modulu otvorí sám.</translation>
    </message>
    <message>
        <source>Bemutató modul nélkül: jobb egérgomb egy képen, majd &quot;Start DEMO&quot;.</source>
        <translation>Ukážka bez modulu: pravé tlačidlo myši na obrázku, potom &quot;Start DEMO&quot;.</translation>
    </message>
</context>
<context>
    <name>SendChanges</name>
    <message>
        <source>küldési szabály</source>
        <translation>pravidlo odosielania</translation>
    </message>
    <message>
        <source>A küldés egyetlen beállítást sem változtat meg az eszközben.</source>
        <translation>Odoslanie nezmení v zariadení žiadne nastavenie.</translation>
    </message>
    <message>
        <source>Az eszközben változó beállítások száma: %1.</source>
        <translation>Nastavenia, ktoré sa v zariadení zmenia: %1.</translation>
    </message>
    <message>
        <source>Ebből a küldési szabályok miatt: %1 (jelölve).</source>
        <translation>Z toho kvôli pravidlám odosielania: %1 (označené).</translation>
    </message>
</context>
<context>
    <name>SettingCaptions</name>
    <message>
        <source>GPRS szerver cím</source>
        <translation>Adresa servera GPRS</translation>
    </message>
    <message>
        <source>GPRS szerver IP cím</source>
        <translation>IP adresa servera GPRS</translation>
    </message>
    <message>
        <source>GPRS APN</source>
        <translation>GPRS APN</translation>
    </message>
    <message>
        <source>Firmware verzió</source>
        <translation>Verzia firmvéru</translation>
    </message>
    <message>
        <source>Firmware build</source>
        <translation>Zostavenie firmvéru</translation>
    </message>
    <message>
        <source>Teszt jelentés</source>
        <translation>Testovacie hlásenie</translation>
    </message>
    <message>
        <source>Jogok</source>
        <translation>Práva</translation>
    </message>
    <message>
        <source>%1. sor</source>
        <translation>%1. riadok</translation>
    </message>
    <message>
        <source>(üres)</source>
        <translation>(prázdne)</translation>
    </message>
    <message>
        <source>igen</source>
        <translation>áno</translation>
    </message>
    <message>
        <source>nem</source>
        <translation>nie</translation>
    </message>
    <message>
        <source>(nincs kiválasztva)</source>
        <translation>(nič nevybrané)</translation>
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
        <translation>Telefónne čísla</translation>
    </message>
    <message>
        <source>Alapadatok</source>
        <translation>Základné údaje</translation>
    </message>
    <message>
        <source>Sebesség</source>
        <translation>Rýchlosť</translation>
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
        <translation>Napájanie</translation>
    </message>
    <message>
        <source>Hőmérséklet</source>
        <translation>Teplota</translation>
    </message>
    <message>
        <source>Életjel küldése</source>
        <translation>Kontrolné hlásenie</translation>
    </message>
    <message>
        <source>Anti-Jammer</source>
        <translation>Anti-Jammer</translation>
    </message>
    <message>
        <source>Nyitás/zárás</source>
        <translation>Otvorenie/zatvorenie</translation>
    </message>
    <message>
        <source>Hangok</source>
        <translation>Zvuky</translation>
    </message>
    <message>
        <source>Távfelügyelet</source>
        <translation>Monitorovanie</translation>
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
        <translation>Ovládacie čísla</translation>
    </message>
    <message>
        <source>Egyéb</source>
        <translation>Ostatné</translation>
    </message>
    <message>
        <source>%1 és még %2</source>
        <translation>%1 a ďalšie %2</translation>
    </message>
</context>
<context>
    <name>SignalChartWindow</name>
    <message>
        <source>Olvasás</source>
        <translation>Čítať</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Koniec</translation>
    </message>
    <message>
        <source>A modul nem válaszolt: a(z) %1. blokk kérése ismétlődik (%2×).</source>
        <translation>Modul neodpovedal: blok %1 sa žiada znova (%2×).</translation>
    </message>
    <message>
        <source>Olvasás: %1 / %2 blokk, eddig %3 érték. (A napló vége előbb is jöhet.)</source>
        <translation>Čítanie: %1 / %2 blokov, zatiaľ %3 hodnôt. (Záznam môže skončiť aj skôr.)</translation>
    </message>
    <message>
        <source>A kiolvasás megszakadt: %1 érték látható.</source>
        <translation>Čítanie bolo prerušené: zobrazených je %1 hodnôt.</translation>
    </message>
    <message>
        <source>Kiolvasás kész: a modul nem tárol térerő előzményt.</source>
        <translation>Čítanie dokončené: modul neuchováva históriu sily signálu.</translation>
    </message>
    <message>
        <source>Kiolvasás kész: %1 érték.</source>
        <translation>Čítanie dokončené: %1 hodnôt.</translation>
    </message>
</context>
<context>
    <name>SignalHistoryRead</name>
    <message>
        <source>Térerő előzmények olvasása</source>
        <translation>Čítanie histórie sily signálu</translation>
    </message>
</context>
<context>
    <name>SimPhoneBook</name>
    <message>
        <source>%1. sor: %2</source>
        <translation>Riadok %1: %2</translation>
    </message>
    <message>
        <source>GSM telefonkönyv olvasás...</source>
        <translation>Čítanie telefónneho zoznamu GSM...</translation>
    </message>
    <message>
        <source>GSM Telefonkönyv beírás sikeres!</source>
        <translation>Zápis telefónneho zoznamu GSM úspešný!</translation>
    </message>
    <message>
        <source>GSM telefonkönyv beírás kész, sikertelen bejegyzések: %1</source>
        <translation>Zápis telefónneho zoznamu GSM hotový, neúspešné záznamy: %1</translation>
    </message>
    <message>
        <source>GSM telefonkönyv beírás...</source>
        <translation>Zápis telefónneho zoznamu GSM...</translation>
    </message>
    <message>
        <source>GSM telefonkönyv olvasás kész!</source>
        <translation>Čítanie telefónneho zoznamu GSM hotové!</translation>
    </message>
    <message>
        <source>A SIM telefonkönyv átvitele megszakadt.</source>
        <translation>Prenos telefónneho zoznamu SIM bol prerušený.</translation>
    </message>
    <message>
        <source>%1. sor: legfeljebb %2 bejegyzés írható a SIM kártyára</source>
        <translation>%1. riadok: na SIM kartu možno zapísať najviac %2 záznamov</translation>
    </message>
    <message>
        <source>SIM kártya írása</source>
        <translation>Zápis SIM karty</translation>
    </message>
    <message>
        <source>SIM kártya olvasása</source>
        <translation>Čítanie SIM karty</translation>
    </message>
</context>
<context>
    <name>SmsServiceNumberWindow</name>
    <message>
        <source>Sikeres bejegyzés</source>
        <translation>Zápis úspešný</translation>
    </message>
    <message>
        <source>Sikertelen bejegyzés</source>
        <translation>Zápis neúspešný</translation>
    </message>
    <message>
        <source>Hiba, nincs megadva a telefonszám</source>
        <translation>Chyba, nie je zadané telefónne číslo</translation>
    </message>
    <message>
        <source>Beállítás folyamatban!</source>
        <translation>Nastavenie prebieha!</translation>
    </message>
    <message>
        <source>SMS szerviz szám beállítása</source>
        <translation>Nastavenie čísla SMS centra</translation>
    </message>
    <message>
        <source>SMS központ telefonszáma:</source>
        <translation>Telefónne číslo SMS centra:</translation>
    </message>
    <message>
        <source>Beállítás / Újrainditás</source>
        <translation>Nastaviť / Reštart</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Koniec</translation>
    </message>
</context>
<context>
    <name>SpeedPage</name>
    <message>
        <source>Invertált működés</source>
        <translation>Invertovaná funkcia</translation>
    </message>
    <message>
        <source>Visszaállásról is SMS/hívás</source>
        <translation>SMS/hovor aj pri obnovení</translation>
    </message>
    <message>
        <source>Sebesség határ [km/h]:</source>
        <translation>Rýchlostný limit [km/h]:</translation>
    </message>
    <message>
        <source>SMS szöveg:</source>
        <translation>Text SMS:</translation>
    </message>
    <message>
        <source>Értesítendő telefonszámok beállítása:</source>
        <translation>Telefónne čísla na upozornenie:</translation>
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
        <translation>Hlasový hovor</translation>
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
        <translation>Automatické hľadanie COM portu</translation>
    </message>
    <message>
        <source>  Termékek - kipróbálás  </source>
        <translation>  Produkty - vyskúšanie  </translation>
    </message>
    <message>
        <source>Próba</source>
        <translation>Ukážka</translation>
    </message>
    <message>
        <source>  Termékcsatlakoztatás  </source>
        <translation>  Pripojenie produktu  </translation>
    </message>
    <message>
        <source>Indít</source>
        <translation>Štart</translation>
    </message>
    <message>
        <source>Indít/Alapértelmezett konfig</source>
        <translation>Štart/Predvolená konfig.</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Koniec</translation>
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
        <translation>Hľadať</translation>
    </message>
    <message>
        <source>version: </source>
        <translation>version: </translation>
    </message>
    <message>
        <source>Egyik porton sem válaszolt eszköz. A keresés a kiválasztott portra tér vissza.</source>
        <translation>Na žiadnom porte neodpovedalo zariadenie. Vyhľadávanie sa vracia na zvolený port.</translation>
    </message>
    <message>
        <source>Keresés leállítása</source>
        <translation>Zastaviť hľadanie</translation>
    </message>
    <message>
        <source>A soros portok ellenőrzése: hozzáférés, foglaltság, válaszoló eszköz</source>
        <translation>Kontrola sériových portov: prístup, obsadenosť, odpovedajúce zariadenie</translation>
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
        <translation>Neprihlásený do siete</translation>
    </message>
    <message>
        <source>Saját hálózatra feljelentkezve</source>
        <translation>Prihlásený do domácej siete</translation>
    </message>
    <message>
        <source>Hálózatra nincs feljelentkezve, előző roaming volt</source>
        <translation>Neprihlásený do siete, predtým roaming</translation>
    </message>
    <message>
        <source>Roaming hálózatra feljelentkezve</source>
        <translation>Prihlásený do roamingovej siete</translation>
    </message>
    <message>
        <source>Nincs hiba.</source>
        <translation>Žiadna chyba.</translation>
    </message>
    <message>
        <source>Modem konfigurálás</source>
        <translation>Konfigurácia modemu</translation>
    </message>
    <message>
        <source>GSM modul nem látható!</source>
        <translation>GSM modul nenájdený!</translation>
    </message>
    <message>
        <source>SIM kártya nincs behelyezve!</source>
        <translation>SIM karta nie je vložená!</translation>
    </message>
    <message>
        <source>SIM kártya PIN kóddal zárolva!</source>
        <translation>SIM karta zamknutá PIN kódom!</translation>
    </message>
    <message>
        <source>GSM modem módban van</source>
        <translation>GSM je v režime modemu</translation>
    </message>
    <message>
        <source>Nincs kapcsolat</source>
        <translation>Bez spojenia</translation>
    </message>
    <message>
        <source>Csatlakozva</source>
        <translation>Pripojené</translation>
    </message>
    <message>
        <source>Roaming</source>
        <translation>Roaming</translation>
    </message>
    <message>
        <source>Vonali feszültség: </source>
        <translation>Napätie linky: </translation>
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
        <translation>00 / Nepoužíva sa </translation>
    </message>
    <message>
        <source>01/ 24h normál bemenet</source>
        <translation>01 / 24h normálny vstup</translation>
    </message>
    <message>
        <source>02/ Központi bemenet</source>
        <translation>02 / Vstup ústredne</translation>
    </message>
    <message>
        <source>03/ Központi késl. bemenet</source>
        <translation>03 / Oneskor. vstup ústredne</translation>
    </message>
    <message>
        <source>04/ Késletetet bemenet</source>
        <translation>04 / Oneskorený vstup</translation>
    </message>
    <message>
        <source>05/ Ki/be kapcsolás</source>
        <translation>05 / Ovládací On / Off </translation>
    </message>
    <message>
        <source>Invertált működés</source>
        <translation>Invertovaná funkcia</translation>
    </message>
    <message>
        <source>Visszaállásról is SMS/hívás</source>
        <translation>SMS/hovor aj pri obnovení</translation>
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
        <translation>Použiteľné s rozširujúcim modulom!</translation>
    </message>
    <message>
        <source>Értesítendő telefonszámok beállítása:</source>
        <translation>Telefónne čísla na upozornenie:</translation>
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
        <translation>Hlasový hovor</translation>
    </message>
</context>
<context>
    <name>TrackerExchange</name>
    <message>
        <source>Nem megfelelő hosszúságú a megadott IP cim</source>
        <translation>Zadaná IP adresa má nesprávnu dĺžku</translation>
    </message>
    <message>
        <source>Tizedespont nem megfelelő helyen...</source>
        <translation>Bodka na nesprávnom mieste...</translation>
    </message>
    <message>
        <source>Nem megfelelő hosszúságú a megadott PORT cim</source>
        <translation>Zadaný PORT má nesprávnu dĺžku</translation>
    </message>
    <message>
        <source>Túl hosszú APN név Kérem vegye fel a kapcsolatot a fejlesztőkkel...</source>
        <translation>Príliš dlhý názov APN. Kontaktujte vývojárov...</translation>
    </message>
    <message>
        <source>Összes adat kiolvasása sikeres!</source>
        <translation>Načítanie všetkých údajov úspešné!</translation>
    </message>
    <message>
        <source>Olvasás /régi/</source>
        <translation>Čítanie /staré/</translation>
    </message>
    <message>
        <source>Olvasás /új/</source>
        <translation>Čítanie /nové/</translation>
    </message>
    <message>
        <source>Egy művelet még folyamatban van.</source>
        <translation>Operácia ešte prebieha.</translation>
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
        <translation>Najprv načítajte zariadenie!</translation>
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
        <translation>Verzia softvéru PC: 1.0</translation>
    </message>
    <message>
        <source>Nem megfelelo karakter</source>
        <translation>Neplatný znak</translation>
    </message>
    <message>
        <source>KELPO konfigurációs lap</source>
        <translation>Konfiguračná stránka KELPO</translation>
    </message>
    <message>
        <source>APN Név&gt;</source>
        <translation>Názov APN&gt;</translation>
    </message>
    <message>
        <source>G sensor tiltása</source>
        <translation>Zakázať G senzor</translation>
    </message>
    <message>
        <source>Olvasás</source>
        <translation>Načítať</translation>
    </message>
    <message>
        <source>Elküldés</source>
        <translation>Odoslať</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Koniec</translation>
    </message>
    <message>
        <source>Parancsok</source>
        <translation>Príkazy</translation>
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
        <translation>Ostatné</translation>
    </message>
    <message>
        <source>Verzió</source>
        <translation>Verzia</translation>
    </message>
</context>
<context>
    <name>UnknownChoices</name>
    <message>
        <source>a tárolt érték marad (%1)</source>
        <translation>uložená hodnota zostáva (%1)</translation>
    </message>
    <message>
        <source>%1 kerül az eszközbe</source>
        <translation>%1 sa zapíše do zariadenia</translation>
    </message>
</context>
<context>
    <name>VoiceHeader</name>
    <message>
        <source>ERROR, hibás file</source>
        <translation>ERROR, chybný súbor</translation>
    </message>
    <message>
        <source>%1 érték kell, a fájlban csak %2 sor van.</source>
        <translation>Je potrebných %1 hodnôt, súbor má iba %2 riadkov.</translation>
    </message>
    <message>
        <source>a %1. sor első mezője nem 0 és 65535 közötti szám.</source>
        <translation>prvé pole riadku %1 nie je číslo od 0 do 65535.</translation>
    </message>
    <message>
        <source>Rossz formátum</source>
        <translation>Nesprávny formát</translation>
    </message>
    <message>
        <source>A hangmenü fájl rövidebb a fejlécnél: %1</source>
        <translation>Súbor hlasového menu je kratší ako hlavička: %1</translation>
    </message>
</context>
<context>
    <name>VoicePage</name>
    <message>
        <source>Azonosító üzenet lejátszása az esemény üzenet előtt</source>
        <translation>Prehrať identifikačnú správu pred správou udalosti</translation>
    </message>
    <message>
        <source>Hangüzenetek</source>
        <translation>Hlasové správy</translation>
    </message>
    <message>
        <source>Azonosító:</source>
        <translation>Identifikátor:</translation>
    </message>
    <message>
        <source>Kattintson ide a hangfájl kiválasztásához</source>
        <translation>Kliknite sem a vyberte zvukový súbor</translation>
    </message>
    <message>
        <source>Feltöltés</source>
        <translation>Nahrať</translation>
    </message>
    <message>
        <source>Lejátszás</source>
        <translation>Prehrať</translation>
    </message>
    <message>
        <source>Leállítás</source>
        <translation>Zastaviť</translation>
    </message>
    <message>
        <source>Felvétel</source>
        <translation>Nahrávať</translation>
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
        <translation>Napájanie:</translation>
    </message>
    <message>
        <source>Tamper:</source>
        <translation>Sabotáž:</translation>
    </message>
    <message>
        <source>Hangfájl formátuma: 8Khz, 8bit, mono, PCM</source>
        <translation>Formát zvukového súboru: 8Khz, 8bit, mono, PCM</translation>
    </message>
    <message>
        <source>Megszakítás</source>
        <translation>Zrušiť</translation>
    </message>
</context>
<context>
    <name>VoicePageView</name>
    <message>
        <source>Voice Files (*.wav *.WAV);;All Files (*)</source>
        <translation>Zvukové súbory (*.wav *.WAV);;Všetky súbory (*)</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>Interná</translation>
    </message>
    <message>
        <source>Nem készült felvétel.</source>
        <translation>Nič sa nenahralo.</translation>
    </message>
    <message>
        <source>Az addig felvett %1 mentve.</source>
        <translation>Dovtedy nahraných %1 bolo uložených.</translation>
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
        <translation>Zvuk sirény je dlhší ako %1 blokov: jeho koniec sa vynechá, aby neprepísal zvuky DTMF.</translation>
    </message>
    <message>
        <source>Hibás átvitel</source>
        <translation>Chybný prenos</translation>
    </message>
    <message>
        <source>Hangfeltöltés sikeres!</source>
        <translation>Nahranie zvuku bolo úspešné!</translation>
    </message>
    <message>
        <source>Hangfeltöltés</source>
        <translation>Nahrávanie hlasu</translation>
    </message>
    <message>
        <source>A hang túl hosszú (%1 mp); ide legfeljebb %2 mp fér. Semmi sem lett elküldve.</source>
        <translation>Zvuk je príliš dlhý (%1 s); sem sa zmestí najviac %2 s. Nič nebolo odoslané.</translation>
    </message>
</context>
<context>
    <name>VoiceUploadTools</name>
    <message>
        <source>Próba módban nincs csatlakoztatott eszköz: a feltöltés nem indul.</source>
        <translation>V skúšobnom režime nie je pripojené zariadenie: nahrávanie sa nespustí.</translation>
    </message>
    <message>
        <source>Egy másik művelet fut, várja meg a végét.</source>
        <translation>Prebieha iná operácia, počkajte na jej koniec.</translation>
    </message>
    <message>
        <source>VOICE fejlcéc szerkesztő</source>
        <translation>Editor hlavičky VOICE</translation>
    </message>
    <message>
        <source>fejléc file (*.csv *.CSV)</source>
        <translation>súbor hlavičky (*.csv *.CSV)</translation>
    </message>
    <message>
        <source>A hangmenü fejléce beírva: %1</source>
        <translation>Hlavička hlasového menu zapísaná: %1</translation>
    </message>
    <message>
        <source>Hangmappa (sziréna, DTMF):</source>
        <translation>Priečinok zvukov (siréna, DTMF):</translation>
    </message>
</context>
<context>
    <name>WavFile</name>
    <message>
        <source>Rossz formátum</source>
        <translation>Zlý formát</translation>
    </message>
    <message>
        <source>%1 Hz, %2 bit, %3 csatorna, formátumkód %4; 8000 Hz, 8 bit, mono PCM kell.</source>
        <translation>%1 Hz, %2 bit, %3 kanály, kód formátu %4; treba 8000 Hz, 8 bit, mono PCM.</translation>
    </message>
    <message>
        <source>A hangfájl nem nyitható meg: %1</source>
        <translation>Zvukový súbor sa nedá otvoriť: %1</translation>
    </message>
</context>
<context>
    <name>WindowSet</name>
    <message>
        <source>Az előzmények nem menthetők; az átvitel ettől függetlenül rendben lezajlott.

%1</source>
        <translation>Históriu nemožno uložiť; samotný prenos prebehol v poriadku.

%1</translation>
    </message>
</context>
<context>
    <name>WiringDiagram</name>
    <message>
        <source>Ehhez az eszköztípushoz nincs bekötési rajz.</source>
        <translation>Pre tento typ zariadenia nie je schéma zapojenia.</translation>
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
        <translation>Svorkovnica, zľava doprava</translation>
    </message>
    <message>
        <source>Tápegység 12 V DC</source>
        <translation>Napájací zdroj 12 V DC</translation>
    </message>
    <message>
        <source>Szabotázskapcsoló a GND kapocsra</source>
        <translation>Sabotážny spínač na svorku GND</translation>
    </message>
    <message>
        <source>A riasztóközpont tárcsázója</source>
        <translation>Komunikátor ústredne</translation>
    </message>
    <message>
        <source>Vezetékes telefonvonal</source>
        <translation>Pevná telefónna linka</translation>
    </message>
    <message>
        <source>Kaputelefon mikrofon</source>
        <translation>Mikrofón dverného telefónu</translation>
    </message>
    <message>
        <source>Kaputelefon hangszóró</source>
        <translation>Reproduktor dverného telefónu</translation>
    </message>
    <message>
        <source>Érzékelő vagy központ kimenete a GND kapocsra</source>
        <translation>Detektor alebo výstup ústredne na svorku GND</translation>
    </message>
    <message>
        <source>Relé, sziréna vagy jelzőfény</source>
        <translation>Relé, siréna alebo signálka</translation>
    </message>
</context>
<context>
    <name>WiringLayout</name>
    <message>
        <source>Tápfeszültség +12 V DC</source>
        <translation>Napájanie +12 V DC</translation>
    </message>
    <message>
        <source>Közös föld (GND)</source>
        <translation>Spoločná zem (GND)</translation>
    </message>
    <message>
        <source>Szabotázs hurok</source>
        <translation>Sabotážna slučka</translation>
    </message>
    <message>
        <source>Riasztóközpont telefonvonala</source>
        <translation>Telefónna linka ústredne</translation>
    </message>
    <message>
        <source>Külső telefonvonal</source>
        <translation>Externá telefónna linka</translation>
    </message>
    <message>
        <source>Mikrofon</source>
        <translation>Mikrofón</translation>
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
        <translation>Schéma zapojenia</translation>
    </message>
    <message>
        <source>Sorkapocs</source>
        <translation>Svorkovnica</translation>
    </message>
    <message>
        <source>Nyomtatás</source>
        <translation>Tlačiť</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Koniec</translation>
    </message>
</context>
<context>
    <name>WriteChecks</name>
    <message>
        <source>%1: üres telefonszám van címzettként bejelölve (%2); erre a számra nem megy értesítés.</source>
        <translation>%1: ako príjemca je označené prázdne telefónne číslo (%2); tam nepôjde žiadne upozornenie.</translation>
    </message>
    <message>
        <source>%1: a telefonszám olyan karaktert tartalmaz, amelyet a hálózat nem tárcsáz (csak számjegyek és egy kezdő + jel lehetnek benne).</source>
        <translation>%1: telefónne číslo obsahuje znak, ktorý sieť nevytočí (povolené sú len číslice a jedno úvodné +).</translation>
    </message>
    <message>
        <source>%1: az életjel küldés be van kapcsolva, de nincs kinek küldeni.</source>
        <translation>%1: posielanie signálu života je zapnuté, ale nie je komu ho poslať.</translation>
    </message>
    <message>
        <source>%1: a távfelügyeleti jelentés be van kapcsolva, de nincs megadva távfelügyeleti telefonszám vagy szerver.</source>
        <translation>%1: hlásenie na pult centrálnej ochrany je zapnuté, ale nie je zadané telefónne číslo pultu ani server.</translation>
    </message>
    <message>
        <source>%1: a Contact ID jelentés be van kapcsolva, de nincs ügyfélkód.</source>
        <translation>%1: hlásenie Contact ID je zapnuté, ale chýba číslo objektu.</translation>
    </message>
    <message>
        <source>%1: ez a telefonszám már szerepel a vezérlő telefonszámok között (%2).</source>
        <translation>%1: toto telefónne číslo už je v zozname riadiacich telefónnych čísel (%2).</translation>
    </message>
    <message>
        <source>%1: jogosultság van beállítva telefonszám nélküli sorhoz (összesen %2 ilyen sor).</source>
        <translation>%1: riadku bez telefónneho čísla sú pridelené práva (spolu %2 takých riadkov).</translation>
    </message>
    <message>
        <source>%1: az eszköz olyan értéket tárol, amelyet a program nem ismer; a lista nem kínálja fel.</source>
        <translation>%1: zariadenie uchováva hodnotu, ktorú program nepozná; zoznam ju neponúka.</translation>
    </message>
    <message>
        <source>%1: a(z) %2 érték kívül esik a megengedett tartományon (%3).</source>
        <translation>%1: hodnota %2 je mimo povoleného rozsahu (%3).</translation>
    </message>
    <message>
        <source>%1: a szöveg olyan karaktert tartalmaz, amelyet az eszköz kódlapja nem tud tárolni; helyette &quot;?&quot; kerül az eszközbe.</source>
        <translation>%1: text obsahuje znak, ktorý kódová stránka zariadenia nedokáže uložiť; zariadenie dostane namiesto neho &quot;?&quot;.</translation>
    </message>
    <message>
        <source>hiba</source>
        <translation>chyba</translation>
    </message>
    <message>
        <source>figyelmeztetés</source>
        <translation>upozornenie</translation>
    </message>
</context>
<context>
    <name>ZoneModuleExchange</name>
    <message>
        <source>Előbb olvassa ki a készüléket!</source>
        <translation>Najprv načítajte zariadenie!</translation>
    </message>
    <message>
        <source>Egy művelet még folyamatban van.</source>
        <translation>Operácia ešte prebieha.</translation>
    </message>
</context>
<context>
    <name>ZoneModuleWindow</name>
    <message>
        <source>szoftver verzio&gt; 1.</source>
        <translation>verzia softvéru&gt; 1.</translation>
    </message>
    <message>
        <source>hiba GPS ertek</source>
        <translation>chybná hodnota GPS</translation>
    </message>
    <message>
        <source>Értesitendő telefonszám:</source>
        <translation>Telefónne číslo na upozornenie:</translation>
    </message>
    <message>
        <source>Pozició minumum érték</source>
        <translation>Minimálna hodnota polohy</translation>
    </message>
    <message>
        <source>Pozició maximum érték</source>
        <translation>Maximálna hodnota polohy</translation>
    </message>
    <message>
        <source>Olvasás</source>
        <translation>Načítať</translation>
    </message>
    <message>
        <source>Elküldés</source>
        <translation>Odoslať</translation>
    </message>
    <message>
        <source>Bekötési rajz</source>
        <translation>Schéma zapojenia</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Koniec</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>A beállítások fájlja nem használható, a program kilép.</source>
        <translation>Súbor nastavení nemožno použiť; program sa ukončí.</translation>
    </message>
</context>
</TS>

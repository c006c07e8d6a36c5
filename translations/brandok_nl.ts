<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="hu">
<context>
    <name>AdminPage</name>
    <message>
        <source>Modul állapotok</source>
        <translation>Modulestatus</translation>
    </message>
    <message>
        <source>Mentés fájlba</source>
        <translation>Opslaan in bestand</translation>
    </message>
    <message>
        <source>Megnyitás fájlból</source>
        <translation>Openen uit bestand</translation>
    </message>
    <message>
        <source>Memory load</source>
        <translation>Memory load</translation>
    </message>
    <message>
        <source>Hangfájlok feltöltése</source>
        <translation>Geluidsbestanden uploaden</translation>
    </message>
    <message>
        <source>Sziréna Hangfile Beírása</source>
        <translation>Sirenegeluid schrijven</translation>
    </message>
    <message>
        <source>Hangmenu</source>
        <translation>Spraakmenu</translation>
    </message>
    <message>
        <source>Megszakítás</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Hangmappa (sziréna, DTMF):</source>
        <translation>Geluidsmap (sirene, DTMF):</translation>
    </message>
    <message>
        <source>Tallózás...</source>
        <translation>Bladeren...</translation>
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
        <translation>3_Sirene</translation>
    </message>
    <message>
        <source>4_Hangmenü</source>
        <translation>4_Spraakmenu</translation>
    </message>
    <message>
        <source>ALL download</source>
        <translation>ALL download</translation>
    </message>
    <message>
        <source>Egy másik művelet fut, várja meg a végét.</source>
        <translation>Er loopt een andere bewerking; wacht tot die klaar is.</translation>
    </message>
    <message>
        <source>ALL download kész.</source>
        <translation>ALL download voltooid.</translation>
    </message>
    <message>
        <source>Megszakítva</source>
        <translation>Afgebroken</translation>
    </message>
</context>
<context>
    <name>AntiJammerPage</name>
    <message>
        <source>Szirénahang</source>
        <translation>Sirenegeluid</translation>
    </message>
    <message>
        <source>Távfelügyelet értesítés</source>
        <translation>Melding naar meldkamer</translation>
    </message>
    <message>
        <source>Kimenet1 vezérlése</source>
        <translation>Uitgang1 aansturen</translation>
    </message>
    <message>
        <source>Kimenet2 vezérlése</source>
        <translation>Uitgang2 aansturen</translation>
    </message>
    <message>
        <source>SMS szöveg:</source>
        <translation>SMS-tekst:</translation>
    </message>
    <message>
        <source>Értesítendő telefonszámok beállítása:</source>
        <translation>Te melden telefoonnummers:</translation>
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
        <translation>Spraakoproep</translation>
    </message>
</context>
<context>
    <name>BasicDataPage</name>
    <message>
        <source>Ügyfél név</source>
        <translation>Klantnaam</translation>
    </message>
    <message>
        <source>Telepítési cím</source>
        <translation>Installatieadres</translation>
    </message>
    <message>
        <source>GSM telefonszám</source>
        <translation>GSM-telefoonnummer</translation>
    </message>
    <message>
        <source>Riasztóközpont típusa</source>
        <translation>Type alarmcentrale</translation>
    </message>
    <message>
        <source>GSM átjelző típusa</source>
        <translation>Type GSM-kiezer</translation>
    </message>
    <message>
        <source>Telepítés dátuma</source>
        <translation>Installatiedatum</translation>
    </message>
    <message>
        <source>Van új elérhető firmware!</source>
        <translation>Nieuwe firmware beschikbaar!</translation>
    </message>
</context>
<context>
    <name>BusPanelQuery</name>
    <message>
        <source>BUS panel lekérdezése</source>
        <translation>BUS-paneel opvragen</translation>
    </message>
</context>
<context>
    <name>BusPanelWindow</name>
    <message>
        <source>BUS panel</source>
        <translation>BUS-paneel</translation>
    </message>
    <message>
        <source>CH1 beállított érték:</source>
        <translation>CH1 ingestelde waarde:</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Nem válaszolt BUS panel: ellenőrizze, hogy a panel csatlakozik-e a modulhoz. A lekérdezés folytatódik.</source>
        <translation>Geen BUS-paneel antwoordde: controleer of het paneel op de module is aangesloten. Het opvragen gaat door.</translation>
    </message>
</context>
<context>
    <name>BusyNotice</name>
    <message>
        <source>Most ez fut: %1. Ez az ablak akkor indítható, amikor véget ér.</source>
        <translation>Nu bezig: %1. Dit venster kan starten wanneer dat klaar is.</translation>
    </message>
    <message>
        <source>Néhány másodperc, és ez az ablak indítható.</source>
        <translation>Over enkele seconden kan dit venster worden gestart.</translation>
    </message>
    <message>
        <source>Ez az ablak utána magától indul.</source>
        <translation>Daarna start dit venster vanzelf.</translation>
    </message>
    <message>
        <source>Most ez fut: %1. Ez az ablak magától indul, amikor véget ér.</source>
        <translation>Nu bezig: %1. Dit venster start vanzelf wanneer dat klaar is.</translation>
    </message>
</context>
<context>
    <name>CallerListPage</name>
    <message>
        <source>Belső memória</source>
        <translation>Intern geheugen</translation>
    </message>
    <message>
        <source>Telefonszám</source>
        <translation>Telefoonnummer</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>Kimenet 1. vezérlése</source>
        <translation>Uitgang 1 aansturen</translation>
    </message>
    <message>
        <source>Kimenet 2. vezérlése</source>
        <translation>Uitgang 2 aansturen</translation>
    </message>
    <message>
        <source>Kimenet 3. vezérlése</source>
        <translation>Uitgang 3 aansturen</translation>
    </message>
    <message>
        <source>Kimenet 4. vezérlése</source>
        <translation>Uitgang 4 aansturen</translation>
    </message>
    <message>
        <source>Open/Close</source>
        <translation>Open/Close</translation>
    </message>
    <message>
        <source>Hangmenünél nem kér biztonsági kódot</source>
        <translation>Geen beveiligingscode in spraakmenu</translation>
    </message>
    <message>
        <source>Direct DTMF Control</source>
        <translation>Direct DTMF Control</translation>
    </message>
    <message>
        <source>Keresés</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>Kiolvasás</source>
        <translation>Uitlezen</translation>
    </message>
    <message>
        <source>Feltöltés</source>
        <translation>Uploaden</translation>
    </message>
    <message>
        <source>Fájlból betöltés</source>
        <translation>Laden uit bestand</translation>
    </message>
    <message>
        <source>Fájlba mentés</source>
        <translation>Opslaan in bestand</translation>
    </message>
    <message>
        <source>Test CALL</source>
        <translation>Test CALL</translation>
    </message>
    <message>
        <source>SIM kártya memória</source>
        <translation>SIM-kaartgeheugen</translation>
    </message>
    <message>
        <source>SIM</source>
        <translation>SIM</translation>
    </message>
    <message>
        <source>Név</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Új sor hozzáadása</source>
        <translation>Nieuwe rij toevoegen</translation>
    </message>
    <message>
        <source>SIM kártya összes telefonszám tiltva</source>
        <translation>Alle SIM-nummers geblokkeerd</translation>
    </message>
    <message>
        <source>Megszakítás</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>250db szám ir/olvas</source>
        <translation>250 nummers lezen/schrijven</translation>
    </message>
</context>
<context>
    <name>ComPortWindow</name>
    <message>
        <source>Rendben (kilép)</source>
        <translation>OK (afsluiten)</translation>
    </message>
    <message>
        <source>Mégse</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Más port: például COM12 vagy /dev/ttyUSB0</source>
        <translation>Andere poort: bijv. COM12 of /dev/ttyUSB0</translation>
    </message>
    <message>
        <source>„%1” nem port. Válasszon a listából, vagy írjon be egy portot (COM12) vagy az eszköz elérési útját (/dev/ttyUSB0).</source>
        <translation>‘%1’ is geen poort. Kies er een uit de lijst, of typ een poort (COM12) of het pad van het apparaat (/dev/ttyUSB0).</translation>
    </message>
</context>
<context>
    <name>CommandEngine</name>
    <message>
        <source>Modul firmware verzió: </source>
        <translation>Module-firmwareversie: </translation>
    </message>
    <message>
        <source>Összes adat kiolvasása folyamatban...</source>
        <translation>Alle gegevens worden uitgelezen...</translation>
    </message>
    <message>
        <source>Összes adat elküldése folyamatban...</source>
        <translation>Alle gegevens worden verzonden...</translation>
    </message>
    <message>
        <source>Óra szinkronizálása a PC órájával folyamatban...</source>
        <translation>Klok wordt met de pc-klok gesynchroniseerd...</translation>
    </message>
    <message>
        <source>GSM ellenőrzése</source>
        <translation>GSM controleren</translation>
    </message>
    <message>
        <source>Összes adat kiolvasása sikeres!</source>
        <translation>Uitlezen gelukt!</translation>
    </message>
    <message>
        <source>Firmware: </source>
        <translation>Firmware: </translation>
    </message>
    <message>
        <source>Óra szinkronizálása a PC órájával sikeres!</source>
        <translation>Klok met de pc-klok gesynchroniseerd!</translation>
    </message>
    <message>
        <source>Adatküldés sikeres!</source>
        <translation>Gegevens verzonden!</translation>
    </message>
    <message>
        <source>Sikeres napló és térerő törlés</source>
        <translation>Gebeurtenis- en signaallog gewist</translation>
    </message>
    <message>
        <source>Megszakítva</source>
        <translation>Onderbroken</translation>
    </message>
    <message>
        <source>A modul biztonsági kóddal zárolt: a parancs nem futott le.</source>
        <translation>De module is vergrendeld met een beveiligingscode: de opdracht is niet uitgevoerd.</translation>
    </message>
    <message>
        <source>A modul most az új beállításoknak csak egy részét tartalmazza: az adatokat újra el kell küldeni!</source>
        <translation>De module bevat nu slechts een deel van de nieuwe instellingen: de gegevens moeten opnieuw worden verzonden!</translation>
    </message>
    <message>
        <source>Váratlan adat érkezett a vonalon: az olvasás nem teljes, ismételje meg!</source>
        <translation>Onverwachte gegevens op de lijn: het uitlezen is niet volledig, herhaal het!</translation>
    </message>
    <message>
        <source>Egy másik művelet fut (%1), várja meg a végét vagy szakítsa meg.</source>
        <translation>Er loopt een andere bewerking (%1); wacht tot die klaar is of breek haar af.</translation>
    </message>
    <message>
        <source>a modul biztonsági kódra vár</source>
        <translation>de module wacht op zijn beveiligingscode</translation>
    </message>
    <message>
        <source>Összes adat kiolvasása</source>
        <translation>Alle gegevens lezen</translation>
    </message>
    <message>
        <source>Összes adat elküldése</source>
        <translation>Alle gegevens verzenden</translation>
    </message>
    <message>
        <source>Hívólista átvitele</source>
        <translation>Overdracht van de bellerslijst</translation>
    </message>
    <message>
        <source>Firmware verzió ellenőrzése</source>
        <translation>Controle van de firmwareversie</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>Monitor</translation>
    </message>
    <message>
        <source>Visszatérés a modul normál üzemmódjába</source>
        <translation>Module terug naar de normale modus</translation>
    </message>
    <message>
        <source>Óra szinkronizálása</source>
        <translation>Klok synchroniseren</translation>
    </message>
    <message>
        <source>parancs %1</source>
        <translation>opdracht %1</translation>
    </message>
    <message>
        <source>A modul nem nyugtázta a normál üzemmódba lépést!</source>
        <translation>De module heeft de terugkeer naar de normale modus niet bevestigd!</translation>
    </message>
    <message>
        <source>A GSM modem visszakapcsolása...</source>
        <translation>GSM-modem wordt teruggeschakeld...</translation>
    </message>
    <message>
        <source>A modul ismét normál üzemmódban.</source>
        <translation>De module is weer in de normale modus.</translation>
    </message>
    <message>
        <source>Vezérlő telefonszámok kiolvasása sikeres!</source>
        <translation>Bedieningsnummers met succes gelezen!</translation>
    </message>
</context>
<context>
    <name>CommunicatorForm</name>
    <message>
        <source>1 bemenet riasztas</source>
        <translation>Ingang 1 alarm</translation>
    </message>
    <message>
        <source>2 bemenet riasztas</source>
        <translation>Ingang 2 alarm</translation>
    </message>
    <message>
        <source>3 bemenet riasztas</source>
        <translation>Ingang 3 alarm</translation>
    </message>
    <message>
        <source>4 bemenet riasztas</source>
        <translation>Ingang 4 alarm</translation>
    </message>
    <message>
        <source>Sebesseg tullepes</source>
        <translation>Snelheid overschreden</translation>
    </message>
    <message>
        <source>Belső szabotázs riasztás</source>
        <translation>Intern sabotage alarm</translation>
    </message>
    <message>
        <source>Belso taphiba riasztas</source>
        <translation>Interne voedingsfout alarm</translation>
    </message>
    <message>
        <source>Eletjel kuldes, minden rendben..</source>
        <translation>Levenssignaal, alles in orde..</translation>
    </message>
    <message>
        <source>nyitás</source>
        <translation>uitschakelen</translation>
    </message>
    <message>
        <source>zárás</source>
        <translation>inschakelen</translation>
    </message>
    <message>
        <source>Riasztas, JAMMER detect</source>
        <translation>Alarm, JAMMER gedetecteerd</translation>
    </message>
    <message>
        <source>Visszaallas:</source>
        <translation>Herstel:</translation>
    </message>
</context>
<context>
    <name>CommunicatorWindow</name>
    <message>
        <source>Alapadatok</source>
        <translation>Basisgegevens</translation>
    </message>
    <message>
        <source>Telefonszámok</source>
        <translation>Telefoonnummers</translation>
    </message>
    <message>
        <source>Vezérlő telefonszámok</source>
        <translation>Bedieningsnummers</translation>
    </message>
    <message>
        <source>Bemenetek</source>
        <translation>Ingangen</translation>
    </message>
    <message>
        <source>Bemenet 1.</source>
        <translation>Ingang 1</translation>
    </message>
    <message>
        <source>Bemenet 2.</source>
        <translation>Ingang 2</translation>
    </message>
    <message>
        <source>Bemenet 3.</source>
        <translation>Ingang 3</translation>
    </message>
    <message>
        <source>Bemenet 4.</source>
        <translation>Ingang 4</translation>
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
        <translation>Uitgangen</translation>
    </message>
    <message>
        <source>Kimenet 1.</source>
        <translation>Uitgang 1</translation>
    </message>
    <message>
        <source>Kimenet 2.</source>
        <translation>Uitgang 2</translation>
    </message>
    <message>
        <source>Kimenet 3.</source>
        <translation>Uitgang 3</translation>
    </message>
    <message>
        <source>Kimenet 4.</source>
        <translation>Uitgang 4</translation>
    </message>
    <message>
        <source>Tamper</source>
        <translation>Tamper</translation>
    </message>
    <message>
        <source>Tápmonitor</source>
        <translation>Voeding</translation>
    </message>
    <message>
        <source>Életjel küldése</source>
        <translation>Testmelding</translation>
    </message>
    <message>
        <source>Hőmérséklet</source>
        <translation>Temperatuur</translation>
    </message>
    <message>
        <source>Sebesség</source>
        <translation>Snelheid</translation>
    </message>
    <message>
        <source>Emelés</source>
        <translation>Optillen</translation>
    </message>
    <message>
        <source>Anti-Jammer</source>
        <translation>Anti-Jammer</translation>
    </message>
    <message>
        <source>Nyitás/zárás</source>
        <translation>In/uitschakelen</translation>
    </message>
    <message>
        <source>Egyéb</source>
        <translation>Overig</translation>
    </message>
    <message>
        <source>Távfelügyelet</source>
        <translation>Meldkamer</translation>
    </message>
    <message>
        <source>Vonalszimulátor</source>
        <translation>Lijnsimulator</translation>
    </message>
    <message>
        <source>CID/SMS</source>
        <translation>CID/SMS</translation>
    </message>
    <message>
        <source>Hangok</source>
        <translation>Spraak</translation>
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
        <translation>Lezen</translation>
    </message>
    <message>
        <source>Elküldés</source>
        <translation>Verzenden</translation>
    </message>
    <message>
        <source>GSM</source>
        <translation>GSM</translation>
    </message>
    <message>
        <source>Karbantartás</source>
        <translation>Onderhoud</translation>
    </message>
    <message>
        <source>Beállítások</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Fájlműveletek</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>Saját Profil</source>
        <translation>Eigen profiel</translation>
    </message>
    <message>
        <source>Nyelv (Language)</source>
        <translation>Taal (Language)</translation>
    </message>
    <message>
        <source>Fejlesztői parancsok</source>
        <translation>Ontwikkelaarsopdrachten</translation>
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
        <translation>Herstarten</translation>
    </message>
    <message>
        <source>Óra szinkronizálása</source>
        <translation>Klok synchroniseren</translation>
    </message>
    <message>
        <source>GSM információk</source>
        <translation>GSM-informatie</translation>
    </message>
    <message>
        <source>SMS szerviz szám beállítása</source>
        <translation>SMS-servicenummer instellen</translation>
    </message>
    <message>
        <source>Reset GSM</source>
        <translation>Reset GSM</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>GSM szoftver verzió</source>
        <translation>GSM-softwareversie</translation>
    </message>
    <message>
        <source>Modul állapot megjelenítése</source>
        <translation>Modulestatus tonen</translation>
    </message>
    <message>
        <source>GSM óra szinkronozása</source>
        <translation>GSM-klok synchroniseren</translation>
    </message>
    <message>
        <source>PC biztonsági kód</source>
        <translation>PC-beveiligingscode</translation>
    </message>
    <message>
        <source>SIM PIN kód kikapcsolása</source>
        <translation>SIM-PIN uitschakelen</translation>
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
        <translation>Logboek uitlezen</translation>
    </message>
    <message>
        <source>Térerő</source>
        <translation>Signaalsterkte</translation>
    </message>
    <message>
        <source>Kártya egyenleg lekérdezése</source>
        <translation>Beltegoed opvragen</translation>
    </message>
    <message>
        <source>IMEI number</source>
        <translation>IMEI number</translation>
    </message>
    <message>
        <source>Adathívás test</source>
        <translation>Test dataoproep</translation>
    </message>
    <message>
        <source>Voice hívás test</source>
        <translation>Test spraakoproep</translation>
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
        <translation>Schermresolutie instellen</translation>
    </message>
    <message>
        <source>Megerősítő kérdések tiltva!</source>
        <translation>Bevestigingsvragen uit!</translation>
    </message>
    <message>
        <source>Mentés külső fájlba</source>
        <translation>Opslaan in extern bestand</translation>
    </message>
    <message>
        <source>Megnyitás külső fájlból</source>
        <translation>Extern bestand openen</translation>
    </message>
    <message>
        <source>Mentés</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Tiltás</source>
        <translation>Uitschakelen</translation>
    </message>
    <message>
        <source>Külső RS232 hivas</source>
        <translation>Externe RS232-oproep</translation>
    </message>
    <message>
        <source>PC security code</source>
        <translation>PC security code</translation>
    </message>
    <message>
        <source>Gorog karakter</source>
        <translation>Griekse tekens</translation>
    </message>
    <message>
        <source>Event DELETE</source>
        <translation>Event DELETE</translation>
    </message>
    <message>
        <source>Bekötési rajz</source>
        <translation>Aansluitschema</translation>
    </message>
    <message>
        <source>Verzió</source>
        <translation>Versie</translation>
    </message>
    <message>
        <source>Kapcsolat</source>
        <translation>Contact</translation>
    </message>
    <message>
        <source>Kérem, ne használjon ékezetes karaktereket, mert rosszul jelenhetnek meg a telefonon!</source>
        <translation>Gebruik geen tekens met accenten, ze kunnen verkeerd op de telefoon worden weergegeven!</translation>
    </message>
    <message>
        <source>Biztonsági kód nem megfelelő</source>
        <translation>Ongeldige beveiligingscode</translation>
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
        <translation>Weet u zeker dat u de gegevens wilt verzenden?</translation>
    </message>
    <message>
        <source>Biztosan újra akarja indítani a modult?</source>
        <translation>Weet u zeker dat u de module wilt herstarten?</translation>
    </message>
    <message>
        <source>Kérem adja meg a biztonsági kódot</source>
        <translation>Voer de beveiligingscode in</translation>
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
        <translation>Bestand opslaan (*.dat)</translation>
    </message>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Művelet van folyamatban, biztosan ki akar lépni?!</source>
        <translation>Bewerking bezig, weet u zeker dat u wilt afsluiten?!</translation>
    </message>
    <message>
        <source>Biztosan ki akar lépni?</source>
        <translation>Weet u zeker dat u wilt afsluiten?</translation>
    </message>
    <message>
        <source>Ablak méret beállítása</source>
        <translation>Venstergrootte</translation>
    </message>
    <message>
        <source>.csv (Excel)</source>
        <translation>.csv (Excel)</translation>
    </message>
    <message>
        <source>SIM nevek</source>
        <translation>SIM-namen</translation>
    </message>
    <message>
        <source>Az összes eseményhez hozzárendeljük a fenti lista telefonszámait! Biztosan folytatja?</source>
        <translation>De telefoonnummers uit de lijst hierboven worden aan alle gebeurtenissen toegewezen! Weet u zeker dat u wilt doorgaan?</translation>
    </message>
    <message>
        <source>Sablon Betöltése</source>
        <translation>Sjabloon laden</translation>
    </message>
    <message>
        <source>Alap ContactID kódok betöltése</source>
        <translation>Standaard ContactID-codes laden</translation>
    </message>
    <message>
        <source>Szinkronizálás</source>
        <translation>Synchroniseren</translation>
    </message>
    <message>
        <source>A telefonszámban csak számjegy és az első helyen &quot;+&quot; állhat, legfeljebb 16 karakter; a többit kihagytuk.</source>
        <translation>Een telefoonnummer bevat alleen cijfers en op de eerste plaats een &quot;+&quot;, hoogstens 16 tekens; de rest is weggelaten.</translation>
    </message>
    <message>
        <source>DEMO mód, nincs eszköz</source>
        <translation>DEMO-modus, geen apparaat</translation>
    </message>
    <message>
        <source>Vezérlő telefonszámok feltöltése sikeres!</source>
        <translation>Bedieningsnummers met succes geüpload!</translation>
    </message>
    <message>
        <source>Ügyfél:</source>
        <translation>Klant:</translation>
    </message>
    <message>
        <source>Nyelv kiválasztása</source>
        <translation>Taal kiezen</translation>
    </message>
    <message>
        <source>Fájl mentve: %1</source>
        <translation>Bestand opgeslagen: %1</translation>
    </message>
    <message>
        <source>Fájl megnyitva: %1</source>
        <translation>Bestand geopend: %1</translation>
    </message>
    <message>
        <source>A kódban csak számjegy, A-F, &quot;?&quot; és &quot;x&quot; állhat, legfeljebb %1 karakter; a többit kihagytuk.</source>
        <translation>Een code bevat alleen cijfers, A-F, &quot;?&quot; en &quot;x&quot;, hoogstens %1 tekens; de rest is weggelaten.</translation>
    </message>
    <message>
        <source>Megszakítás</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Leállítja a folyamatban lévő átvitelt; a félbemaradt átvitel sikertelennek számít.</source>
        <translation>Stopt de lopende overdracht; een halverwege gestopte overdracht geldt als mislukt.</translation>
    </message>
    <message>
        <source>Előzmények...</source>
        <translation>Geschiedenis...</translation>
    </message>
    <message>
        <source>Összehasonlítás...</source>
        <translation>Vergelijken...</translation>
    </message>
    <message>
        <source>Az ellenőrzés ezeket találta:</source>
        <translation>De controle vond het volgende:</translation>
    </message>
    <message>
        <source>BUS panel</source>
        <translation>BUS-paneel</translation>
    </message>
    <message>
        <source>Átadási jegyzőkönyv…</source>
        <translation>Overdrachtsrapport…</translation>
    </message>
    <message>
        <source>VOICE fejlcéc szerkesztő</source>
        <translation>VOICE-kopeditor</translation>
    </message>
    <message>
        <source>Ezeknél a listáknál az eszköz értéke nincs a választható elemek között:</source>
        <translation>In deze lijsten staat de waarde van het apparaat niet tussen de keuzes:</translation>
    </message>
    <message>
        <source>Az olvasás felülírja őket az eszközben tárolt értékekkel.</source>
        <translation>Lezen vervangt ze door de waarden in het apparaat.</translation>
    </message>
    <message>
        <source>%1 beállítás módosítása még nincs elküldve az eszközbe.</source>
        <translation>Wijzigingen van %1 instelling(en) zijn nog niet naar het apparaat verzonden.</translation>
    </message>
    <message>
        <source>Folytatja?</source>
        <translation>Doorgaan?</translation>
    </message>
    <message>
        <source>A fájl megnyitása felülírja őket.</source>
        <translation>Het openen van het bestand vervangt ze.</translation>
    </message>
    <message>
        <source>Kilépéskor elvesznek.</source>
        <translation>Bij afsluiten gaan ze verloren.</translation>
    </message>
</context>
<context>
    <name>CompactMenus</name>
    <message>
        <source>Telepítői leírás</source>
        <translation>Beschrijving voor de installateur</translation>
    </message>
    <message>
        <source>Funciók</source>
        <translation>Functies</translation>
    </message>
    <message>
        <source>Leírások</source>
        <translation>Beschrijvingen</translation>
    </message>
    <message>
        <source>Szoftver frissítés</source>
        <translation>Software bijwerken</translation>
    </message>
    <message>
        <source>SMS központ telefonszám</source>
        <translation>Nummer SMS-centrale</translation>
    </message>
    <message>
        <source>Egyenleg lekérdezés (T-Mobile)</source>
        <translation>Tegoed opvragen (T-Mobile)</translation>
    </message>
    <message>
        <source>Voice hívás test (Nincs HANG!)</source>
        <translation>Test spraakoproep (geen geluid!)</translation>
    </message>
</context>
<context>
    <name>CompareWindow</name>
    <message>
        <source>Az ablak tartalma</source>
        <translation>Inhoud van het venster</translation>
    </message>
    <message>
        <source>Az eszköz utolsó kiolvasása</source>
        <translation>Laatste uitlezing van het apparaat</translation>
    </message>
    <message>
        <source>Fájl</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>Előzmény bejegyzés</source>
        <translation>Geschiedenisitem</translation>
    </message>
    <message>
        <source>Üres eszköz alapértékei</source>
        <translation>Standaardwaarden van een leeg apparaat</translation>
    </message>
    <message>
        <source>olvasás</source>
        <translation>lezen</translation>
    </message>
    <message>
        <source>küldés</source>
        <translation>verzenden</translation>
    </message>
    <message>
        <source>sikertelen küldés</source>
        <translation>mislukte verzending</translation>
    </message>
    <message>
        <source>Konfigurációs fájl (*.dat)</source>
        <translation>Configuratiebestand (*.dat)</translation>
    </message>
    <message>
        <source>Minden fájl</source>
        <translation>Alle bestanden</translation>
    </message>
    <message>
        <source>Az eszközt ebben a futásban még nem olvasta ki.</source>
        <translation>Het apparaat is in deze sessie nog niet uitgelezen.</translation>
    </message>
    <message>
        <source>Válasszon fájlt.</source>
        <translation>Kies een bestand.</translation>
    </message>
    <message>
        <source>Még nincs előzmény.</source>
        <translation>Nog geen geschiedenis.</translation>
    </message>
    <message>
        <source>Beállítás</source>
        <translation>Instelling</translation>
    </message>
    <message>
        <source>A két beállítás megegyezik.</source>
        <translation>De twee configuraties zijn gelijk.</translation>
    </message>
    <message>
        <source>Eltérő beállítások: %1</source>
        <translation>Afwijkende instellingen: %1</translation>
    </message>
    <message>
        <source>Összehasonlítás</source>
        <translation>Vergelijking</translation>
    </message>
    <message>
        <source>Tallózás...</source>
        <translation>Bladeren...</translation>
    </message>
    <message>
        <source>Csak az eltérések</source>
        <translation>Alleen verschillen</translation>
    </message>
    <message>
        <source>Kódok és jelszavak megjelenítése</source>
        <translation>Codes en wachtwoorden tonen</translation>
    </message>
    <message>
        <source>Bezárás</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>ConfigurationKeeper</name>
    <message>
        <source>A frissítés előtti beállítások nem olvashatók ki (%1); a firmware nem változott.</source>
        <translation>De instellingen konden vóór de update niet worden gelezen (%1); de firmware is niet gewijzigd.</translation>
    </message>
    <message>
        <source>A beállítások nem olvashatók ki (%1).</source>
        <translation>De instellingen konden niet worden gelezen (%1).</translation>
    </message>
    <message>
        <source>A beállítások visszaírása nem sikerült (%1).</source>
        <translation>Het terugschrijven van de instellingen is mislukt (%1).</translation>
    </message>
    <message>
        <source>A frissítés előtti beállítások ebben a fájlban vannak: %1</source>
        <translation>De instellingen van vóór de update staan in dit bestand: %1</translation>
    </message>
    <message>
        <source>A frissítés előtti beállítások az előzmények %1. bejegyzésében vannak.</source>
        <translation>De instellingen van vóór de update staan in de geschiedenis als item %1.</translation>
    </message>
    <message>
        <source>A frissítés előtti beállítások nem őrizhetők meg (%1); a firmware nem változott.</source>
        <translation>De instellingen van vóór de update kunnen niet worden bewaard (%1); de firmware is niet gewijzigd.</translation>
    </message>
</context>
<context>
    <name>ContactIdSmsPage</name>
    <message>
        <source>Contact ID fordítása SMS-re</source>
        <translation>Contact ID naar SMS omzetten</translation>
    </message>
    <message>
        <source>Contact ID tábla küldése/olvasása</source>
        <translation>Contact ID-tabel verzenden/lezen</translation>
    </message>
    <message>
        <source>SMS után hanghívást is kezdeményez</source>
        <translation>Na SMS ook spraakoproep</translation>
    </message>
    <message>
        <source>Partició elnevezések</source>
        <translation>Partitienamen</translation>
    </message>
    <message>
        <source>Alap zónák betöltése</source>
        <translation>Standaardzones laden</translation>
    </message>
    <message>
        <source>ContactID kódok elnevezései</source>
        <translation>Namen van ContactID-codes</translation>
    </message>
    <message>
        <source>Alap kódtábla betöltése</source>
        <translation>Standaard codetabel laden</translation>
    </message>
    <message>
        <source>Jelölje ki mely számokra kíván SMS-t küldeni</source>
        <translation>Selecteer de nummers waarnaar SMS verzonden moet worden</translation>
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
        <translation>Aan alle gebeurtenissen toewijzen</translation>
    </message>
    <message>
        <source>Partíció/zóna</source>
        <translation>Partitie/zone</translation>
    </message>
    <message>
        <source>Elnevezés</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Kód</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>A riasztóközpont Contact ID jelzéseiből SMS lesz: az üzenet a két táblázat jobb oldali oszlopának szövegeit viszi. Mindkét táblázatot ki kell tölteni (vagy az alap kódokat betölteni), üres táblázattal a funkció nem működik. A címzetteket eseményenként, a sor kijelölése után lehet megadni. A központnak az &quot;5555&quot; számot, vagy az &quot;5555&quot;-öt és utána egy telefonszámot kell hívnia. A zónakódban a &quot;?&quot; bármely számjegyet jelent.</source>
        <translation>De Contact ID-meldingen van de centrale worden sms: het bericht bevat de teksten van de rechterkolommen van beide tabellen. Beide tabellen moeten gevuld zijn (of de standaardcodes geladen); met lege tabellen werkt de functie niet. Ontvangers kiest u per gebeurtenis, na het selecteren van de rij. De centrale moet &quot;5555&quot; kiezen, of &quot;5555&quot; gevolgd door een telefoonnummer. Een &quot;?&quot; in een zonecode staat voor een willekeurig cijfer.</translation>
    </message>
</context>
<context>
    <name>ContactIdText</name>
    <message>
        <source>%1 %2 — partíció %3, zóna %4</source>
        <translation>%1 %2 — partitie %3, zone %4</translation>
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
        <translation>Afsluiten</translation>
    </message>
</context>
<context>
    <name>ConverterExchange</name>
    <message>
        <source>Rendszerüzenetek ügyfélazonositó kitoltése kötelező</source>
        <translation>De klantcode van de systeemmeldingen is verplicht</translation>
    </message>
    <message>
        <source>Előbb olvassa ki a készüléket!</source>
        <translation>Lees eerst het apparaat uit!</translation>
    </message>
    <message>
        <source>Egy művelet még folyamatban van.</source>
        <translation>Er loopt nog een bewerking.</translation>
    </message>
</context>
<context>
    <name>ConverterWindow</name>
    <message>
        <source>Biztosan leállitja az átalakitót és belép TELNET módba?</source>
        <translation>De omvormer stoppen en naar TELNET-modus gaan?</translation>
    </message>
    <message>
        <source>Biztosan leállitja az átalakitót és belép GSM ROUTE módba?</source>
        <translation>De omvormer stoppen en naar GSM ROUTE-modus gaan?</translation>
    </message>
    <message>
        <source>Verzió: 1.0</source>
        <translation>Versie: 1.0</translation>
    </message>
    <message>
        <source>Biztosan újra akarja inditani az átalakitót?</source>
        <translation>De omvormer echt herstarten?</translation>
    </message>
    <message>
        <source>szoftver verzio&gt; 1.</source>
        <translation>softwareversie&gt; 1.</translation>
    </message>
    <message>
        <source>Egy művelet még folyamatban van.</source>
        <translation>Er loopt nog een bewerking.</translation>
    </message>
    <message>
        <source>Leirás</source>
        <translation>Beschrijving</translation>
    </message>
    <message>
        <source>Az átalakitó beállitásai: a három rendszerüzenet Contact ID kódja és kapcsolója, a rendszerüzenetek ügyfélazonositója, a külső kommunikáció, a tartalék ág, a vonalszimulátor, a handshake jelérzékenység és a GPRS APN. Az &quot;Olvasás&quot; kiolvassa, az &quot;Elküldés&quot; beirja őket.</source>
        <translation>De instellingen van de omvormer: Contact ID-code en schakelaar van de drie systeemmeldingen, de klantcode van de systeemmeldingen, de externe communicatie, het reservepad, de lijnsimulator, de handshake-gevoeligheid en de GPRS-APN. &quot;Lezen&quot; leest ze uit, &quot;Verzenden&quot; schrijft ze.</translation>
    </message>
    <message>
        <source>TELNET mód: válassza az Extra menü &quot;Telnet mode&quot; pontját, majd zárja be a programot. Inditson egy terminál programot a soros porton 9600 baud, paritás nélkül, 1 stop bit beállitással.</source>
        <translation>TELNET-modus: kies &quot;Telnet mode&quot; in het menu Extra en sluit daarna het programma. Start een terminalprogramma op de seriële poort met 9600 baud, geen pariteit, 1 stopbit.</translation>
    </message>
    <message>
        <source>Rendben</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Konverter</source>
        <translation>Omvormer</translation>
    </message>
    <message>
        <source>Modul leszakadás</source>
        <translation>Module weggevallen</translation>
    </message>
    <message>
        <source>szerver leszakadás</source>
        <translation>server weggevallen</translation>
    </message>
    <message>
        <source>szerver visszaállás</source>
        <translation>server hersteld</translation>
    </message>
    <message>
        <source>Renszerüzenetek ügyfélazonositó kód:</source>
        <translation>Klantcode systeemmeldingen:</translation>
    </message>
    <message>
        <source>Külső kommunikáció</source>
        <translation>Externe communicatie</translation>
    </message>
    <message>
        <source>Nincs használva</source>
        <translation>Niet gebruikt</translation>
    </message>
    <message>
        <source>ContactID konvertálatlan</source>
        <translation>ContactID ongewijzigd</translation>
    </message>
    <message>
        <source>Tartalék ág</source>
        <translation>Reservepad</translation>
    </message>
    <message>
        <source>Nem használt</source>
        <translation>Niet gebruikt</translation>
    </message>
    <message>
        <source>GPRS külső porton</source>
        <translation>GPRS op externe poort</translation>
    </message>
    <message>
        <source>GPRS külső porton, LAN tiltva</source>
        <translation>GPRS op externe poort, LAN uit</translation>
    </message>
    <message>
        <source>Vonalszimulátor</source>
        <translation>Lijnsimulator</translation>
    </message>
    <message>
        <source>Nem használva</source>
        <translation>Niet in gebruik</translation>
    </message>
    <message>
        <source>Bekapcsolva</source>
        <translation>Aan</translation>
    </message>
    <message>
        <source>Handshake jelérzékenység</source>
        <translation>Handshake-gevoeligheid</translation>
    </message>
    <message>
        <source>GPRS APN kapcsolodási név</source>
        <translation>GPRS APN-verbindingsnaam</translation>
    </message>
    <message>
        <source>Olvasás</source>
        <translation>Lezen</translation>
    </message>
    <message>
        <source>Elküldés</source>
        <translation>Verzenden</translation>
    </message>
    <message>
        <source>újrainditás</source>
        <translation>herstarten</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Verzió</source>
        <translation>Versie</translation>
    </message>
    <message>
        <source>Olvasás folyamatban…</source>
        <translation>Bezig met lezen…</translation>
    </message>
    <message>
        <source>Olvasás sikeres.</source>
        <translation>Lezen geslaagd.</translation>
    </message>
    <message>
        <source>Olvasás sikertelen: a konverter nem válaszolt (%1 / %2 bájt kiolvasva).</source>
        <translation>Lezen mislukt: de converter antwoordde niet (%1 / %2 bytes gelezen).</translation>
    </message>
    <message>
        <source>Elküldés sikeres: a konverter minden bájtot nyugtázott.</source>
        <translation>Verzonden: de converter heeft elke byte bevestigd.</translation>
    </message>
    <message>
        <source>Elküldés sikertelen: a konverter nem nyugtázta a(z) %1. címet (%2 / %3 bájt elküldve).</source>
        <translation>Verzenden mislukt: de converter bevestigde adres %1 niet (%2 / %3 bytes verzonden).</translation>
    </message>
    <message>
        <source>Várakozás a konverter válaszára…</source>
        <translation>Wachten op antwoord van de converter…</translation>
    </message>
    <message>
        <source>Elküldés folyamatban…</source>
        <translation>Bezig met verzenden…</translation>
    </message>
</context>
<context>
    <name>DeviceSearch</name>
    <message>
        <source>A port neve vezérlőkaraktert tartalmaz, ilyen nevű port nem nyitható meg. Válasszon portot a listából, vagy írja be az eszköz elérési útját.</source>
        <translation>De poortnaam bevat een stuurteken; een poort met die naam kan niet worden geopend. Kies een poort uit de lijst of typ het pad van het apparaat.</translation>
    </message>
</context>
<context>
    <name>DoorPhoneWindow</name>
    <message>
        <source>Lakás1:</source>
        <translation>Woning 1:</translation>
    </message>
    <message>
        <source>Lakás 1 tartalék:</source>
        <translation>Woning 1 reserve:</translation>
    </message>
    <message>
        <source>Lakás 2:</source>
        <translation>Woning 2:</translation>
    </message>
    <message>
        <source>Lakás 2 tartalék:</source>
        <translation>Woning 2 reserve:</translation>
    </message>
    <message>
        <source>Lakás 3:</source>
        <translation>Woning 3:</translation>
    </message>
    <message>
        <source>Lakás 3 tartalék:</source>
        <translation>Woning 3 reserve:</translation>
    </message>
    <message>
        <source>Lakás 4: </source>
        <translation>Woning 4: </translation>
    </message>
    <message>
        <source>Lakás 4 tartalék:</source>
        <translation>Woning 4 reserve:</translation>
    </message>
    <message>
        <source>Eszköz Programfrissítése</source>
        <translation>Firmware-update van het apparaat</translation>
    </message>
    <message>
        <source>Olvasás</source>
        <translation>Lezen</translation>
    </message>
    <message>
        <source>Elküldés</source>
        <translation>Verzenden</translation>
    </message>
    <message>
        <source>Újrainditás</source>
        <translation>Herstarten</translation>
    </message>
    <message>
        <source>Biztosan újra akarja indítani a modult?</source>
        <translation>Weet u zeker dat u de module wilt herstarten?</translation>
    </message>
    <message>
        <source>Modul állapotok megjelenítése</source>
        <translation>Modulestatus tonen</translation>
    </message>
    <message>
        <source>Napló kiolvasása</source>
        <translation>Logboek uitlezen</translation>
    </message>
    <message>
        <source>Térerő</source>
        <translation>Signaalsterkte</translation>
    </message>
    <message>
        <source>Normál nézetre vált</source>
        <translation>Naar normale weergave</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Biztonsági kód nem megfelelő</source>
        <translation>Ongeldige beveiligingscode</translation>
    </message>
    <message>
        <source>Kompakt nézet</source>
        <translation>Compacte weergave</translation>
    </message>
    <message>
        <source>Csöngetési idő [mp.]:</source>
        <translation>Beltijd [s]:</translation>
    </message>
    <message>
        <source>Beszélgetési idő:</source>
        <translation>Gespreksduur:</translation>
    </message>
    <message>
        <source>SMS biztonsági kód:</source>
        <translation>SMS-beveiligingscode:</translation>
    </message>
    <message>
        <source>SMS átírányítás</source>
        <translation>SMS doorsturen</translation>
    </message>
    <message>
        <source>Kimenet %1.</source>
        <translation>Uitgang %1</translation>
    </message>
    <message>
        <source>mp.</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Bejövő híváskor vezérlés</source>
        <translation>Schakelen bij oproep</translation>
    </message>
    <message>
        <source>Hivószámazonosítással vezérlés</source>
        <translation>Schakelen via nummerherkenning</translation>
    </message>
    <message>
        <source>Mikrofon </source>
        <translation>Microfoon </translation>
    </message>
    <message>
        <source>Hangszoró</source>
        <translation>Luidspreker</translation>
    </message>
    <message>
        <source>Éjszakai tiltás</source>
        <translation>Nachtblokkering</translation>
    </message>
    <message>
        <source>órától</source>
        <translation>vanaf (uur)</translation>
    </message>
    <message>
        <source>óráig</source>
        <translation>tot (uur)</translation>
    </message>
</context>
<context>
    <name>EventLogCsv</name>
    <message>
        <source>Jelzés;Dátum;GSM térerő (0-31);Hálózat státusza;Megjegyzés/Paraméter;</source>
        <translation>Melding;Datum;GSM-signaal (0-31);Netwerkstatus;Opmerking/Parameters;</translation>
    </message>
</context>
<context>
    <name>EventLogRead</name>
    <message>
        <source>Eseménynapló olvasása</source>
        <translation>Gebeurtenislogboek lezen</translation>
    </message>
    <message>
        <source>A(z) %1. bejegyzéstől kezdődő blokk %2 olvasás után sem megbízható (sérült vagy eltérő válaszok); az olvasás sikertelen.</source>
        <translation>Het blok vanaf record %1 is na %2 keer lezen nog niet betrouwbaar (beschadigde of verschillende antwoorden); het lezen is mislukt.</translation>
    </message>
</context>
<context>
    <name>EventLogWindow</name>
    <message>
        <source>Eseménynapló</source>
        <translation>Gebeurtenissenlogboek</translation>
    </message>
    <message>
        <source>Esemény</source>
        <translation>Gebeurtenis</translation>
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
        <translation>GSM-netwerk</translation>
    </message>
    <message>
        <source>Megjegyzés / paraméter</source>
        <translation>Opmerking / parameters</translation>
    </message>
    <message>
        <source>Olvasás</source>
        <translation>Lezen</translation>
    </message>
    <message>
        <source>Olvasás megállítása</source>
        <translation>Lezen stoppen</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>CSV exporteren</translation>
    </message>
    <message>
        <source>Open CSV</source>
        <translation>CSV openen</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Térkép megnyitása</source>
        <translation>Kaart openen</translation>
    </message>
</context>
<context>
    <name>EventRecord</name>
    <message>
        <source>Zárás</source>
        <translation>Inschakelen</translation>
    </message>
    <message>
        <source>Nyitás</source>
        <translation>Uitschakelen</translation>
    </message>
    <message>
        <source>Bejövő hívás azonosítva</source>
        <translation>Inkomende oproep herkend</translation>
    </message>
    <message>
        <source>Bejövő hívás elutasítva</source>
        <translation>Inkomende oproep geweigerd</translation>
    </message>
    <message>
        <source>GSM leszakadt</source>
        <translation>GSM-verbinding verbroken</translation>
    </message>
    <message>
        <source>GSM feljelentkezve</source>
        <translation>GSM aangemeld</translation>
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
        <translation>00/ Niet gebruikt</translation>
    </message>
    <message>
        <source>01/ 24h normál bemenet</source>
        <translation>01/ 24h normale ingang</translation>
    </message>
    <message>
        <source>02/ Központi bemenet</source>
        <translation>02/ Centrale-ingang</translation>
    </message>
    <message>
        <source>03/ Központi késl. bemenet</source>
        <translation>03/ Centrale vertr. ingang</translation>
    </message>
    <message>
        <source>04/ Késletetet bemenet</source>
        <translation>04/ Vertraagde ingang</translation>
    </message>
    <message>
        <source>05/ Ki/be kapcsolás</source>
        <translation>05/ Schakel aan/uit</translation>
    </message>
    <message>
        <source>Alaphelyzetben nyitott (NO)</source>
        <translation>Normaal open (NO)</translation>
    </message>
    <message>
        <source>Alaphelyzetben zárt (NC)</source>
        <translation>Normaal gesloten (NC)</translation>
    </message>
    <message>
        <source>Invertált működés</source>
        <translation>Geïnverteerde werking</translation>
    </message>
    <message>
        <source>Automatikus riasztás bekapcsoláskor</source>
        <translation>Autom. alarm bij inschakelen</translation>
    </message>
    <message>
        <source>Visszaállásról is SMS/hívás</source>
        <translation>SMS/oproep ook bij herstel</translation>
    </message>
    <message>
        <source>Szirénahang</source>
        <translation>Sirenegeluid</translation>
    </message>
    <message>
        <source>Hangüzenet küldése</source>
        <translation>Spraakbericht verzenden</translation>
    </message>
    <message>
        <source>Távfelügyelet értesítés</source>
        <translation>Melding naar meldkamer</translation>
    </message>
    <message>
        <source>Híváskor nem kell felvenni!</source>
        <translation>Opnemen is niet nodig!</translation>
    </message>
    <message>
        <source>DTMF nyugtázás híváskor</source>
        <translation>DTMF-bevestiging bij oproep</translation>
    </message>
    <message>
        <source>Riasztási feszültség érték</source>
        <translation>Alarmspanningsdrempel</translation>
    </message>
    <message>
        <source>SMS szöveg:</source>
        <translation>SMS-tekst:</translation>
    </message>
    <message>
        <source>Értesítendő telefonszámok beállítása:</source>
        <translation>Te melden telefoonnummers:</translation>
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
        <translation>Spraakoproep</translation>
    </message>
</context>
<context>
    <name>FirmwareDownloadWindow</name>
    <message>
        <source>Nincs elérhető új Firmware!</source>
        <translation>Geen nieuwe firmware beschikbaar!</translation>
    </message>
    <message>
        <source>Hangmenü feltöltés tiltása</source>
        <translation>Spraakmenu uploaden uitgeschakeld</translation>
    </message>
    <message>
        <source>Firmware frissítés indítása</source>
        <translation>Programma-update starten</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Download OLD firmware!</source>
        <translation>OUDE firmware laden!</translation>
    </message>
    <message>
        <source>A modulban levő firmware (%1) újabb, mint a betöltendő %2: a betöltés régebbi változatra cseréli. Biztosan betölti?</source>
        <translation>De firmware in de module (%1) is nieuwer dan de te laden %2: laden vervangt hem door een oudere versie. Toch laden?</translation>
    </message>
    <message>
        <source>Hardver: </source>
        <translation>Hardware: </translation>
    </message>
    <message>
        <source>Sikertelen firmware frissítés</source>
        <translation>Firmware-update mislukt</translation>
    </message>
    <message>
        <source>Sikertelen firmware frissítés: %1</source>
        <translation>Firmware-update mislukt: %1</translation>
    </message>
    <message>
        <source>Beállítás</source>
        <translation>Instelling</translation>
    </message>
    <message>
        <source>Előtte</source>
        <translation>Voorheen</translation>
    </message>
    <message>
        <source>Most</source>
        <translation>Nu</translation>
    </message>
    <message>
        <source>Beállítások visszaírása</source>
        <translation>Instellingen terugschrijven</translation>
    </message>
    <message>
        <source>Beállítások kiolvasása a frissítés előtt...</source>
        <translation>Instellingen lezen vóór de update...</translation>
    </message>
    <message>
        <source>Beállítások kiolvasása a frissítés után...</source>
        <translation>Instellingen lezen na de update...</translation>
    </message>
    <message>
        <source>A beállítások megmaradtak: %1 beállítás, mind változatlan.</source>
        <translation>De instellingen zijn behouden: %1 instellingen, alle ongewijzigd.</translation>
    </message>
    <message>
        <source>Beállítások visszaírása...</source>
        <translation>Instellingen terugschrijven...</translation>
    </message>
    <message>
        <source>A megőrzött beállítások nem felelnek meg az írás előtti ellenőrzésnek; semmi nem lett elküldve.</source>
        <translation>De bewaarde instellingen doorstaan de controles vóór het schrijven niet; er is niets verzonden.</translation>
    </message>
    <message>
        <source>Beállítások visszaírva, visszaolvasva és összevetve: %1 beállítás a frissítés előtti szerint.</source>
        <translation>Instellingen teruggeschreven, teruggelezen en vergeleken: %1 instellingen zoals vóór de update.</translation>
    </message>
    <message>
        <source>%1 beállítás másként olvasható vissza, mint ahogy visszaírtuk.</source>
        <translation>%1 instellingen worden anders teruggelezen dan ze zijn geschreven.</translation>
    </message>
    <message>
        <source>Az új firmware %1 beállítást megváltoztatott; a lista a frissítés előtti és a mostani értéket mutatja.</source>
        <translation>De nieuwe firmware heeft %1 instellingen gewijzigd; de lijst toont de waarde vóór de update en nu.</translation>
    </message>
</context>
<context>
    <name>FirmwareHex</name>
    <message>
        <source>Nem hexadecimális karakter a firmware fájlban (%1. sor, %2. oszlop)</source>
        <translation>Niet-hexadecimaal teken in het firmwarebestand (regel %1, kolom %2)</translation>
    </message>
    <message>
        <source>A firmware fájlban páratlan számú hexadecimális számjegy van</source>
        <translation>Het firmwarebestand bevat een oneven aantal hexadecimale cijfers</translation>
    </message>
</context>
<context>
    <name>FirmwareImageStore</name>
    <message>
        <source>Nincs firmware fájl: %1</source>
        <translation>Geen firmwarebestand: %1</translation>
    </message>
    <message>
        <source>A firmware fájl nem olvasható: %1</source>
        <translation>Het firmwarebestand kan niet worden gelezen: %1</translation>
    </message>
    <message>
        <source>A firmware kép %1 bájt, nem 65536</source>
        <translation>De firmware-image is %1 bytes, niet 65536</translation>
    </message>
</context>
<context>
    <name>FirmwareUpdate</name>
    <message>
        <source>A firmware frissítés nem fejeződött be: a modult újra frissíteni kell, mielőtt használatba kerül!</source>
        <translation>De firmware-update is niet voltooid: de module moet opnieuw worden bijgewerkt voordat hij wordt gebruikt!</translation>
    </message>
    <message>
        <source>Ehhez a processzorhoz nincs firmware kép.</source>
        <translation>Er is geen firmware-image voor deze processor.</translation>
    </message>
    <message>
        <source>A programozás csak egy teljes firmware letöltés után indítható.</source>
        <translation>Programmeren kan pas beginnen na een volledige firmwaredownload.</translation>
    </message>
    <message>
        <source>Firmware frissítés sikeres! Új firmware verzió: %1.%2</source>
        <translation>Firmware-update geslaagd! Nieuwe firmwareversie: %1.%2</translation>
    </message>
    <message>
        <source>A modul a frissítés után a(z) %1 firmware számot jelenti, nem a várt %2-t.</source>
        <translation>Na de update meldt de module firmwarenummer %1, niet het verwachte %2.</translation>
    </message>
    <message>
        <source>Firmware frissítés</source>
        <translation>Firmware-update</translation>
    </message>
</context>
<context>
    <name>FormBinder</name>
    <message>
        <source>00/ Nem használt</source>
        <translation>00/ Niet gebruikt</translation>
    </message>
    <message>
        <source>01/ 24h normál bemenet</source>
        <translation>01/ 24h normale ingang</translation>
    </message>
    <message>
        <source>02/ Tartalék</source>
        <translation>02/ Gereserveerd</translation>
    </message>
    <message>
        <source>03/ Riasztó normál</source>
        <translation>03/ Alarm normaal</translation>
    </message>
    <message>
        <source>04/ Riasztó késleltetett</source>
        <translation>04/ Alarm vertraagd</translation>
    </message>
    <message>
        <source>05/ Élesít/hatástalanít</source>
        <translation>05/ Schakel aan/uit</translation>
    </message>
    <message>
        <source>Élesítés a kimeneten</source>
        <translation>Inschakelstatus op uitgang</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>Phone%1</source>
        <translation>Telefoon%1</translation>
    </message>
</context>
<context>
    <name>GateControlWindow</name>
    <message>
        <source>Nem történt küldés vagy mentés; javítsa az értéket.</source>
        <translation>Er is niets verzonden of opgeslagen; corrigeer de waarde.</translation>
    </message>
    <message>
        <source>Biztosan el akarja küldeni az adatokat?</source>
        <translation>Weet u zeker dat u de gegevens wilt verzenden?</translation>
    </message>
    <message>
        <source>Művelet van folyamatban, biztosan ki akar lépni?!</source>
        <translation>Bewerking bezig, weet u zeker dat u wilt afsluiten?!</translation>
    </message>
    <message>
        <source>Biztosan ki akar lépni?</source>
        <translation>Weet u zeker dat u wilt afsluiten?</translation>
    </message>
    <message>
        <source>Keresés</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>Read numbers from memory</source>
        <translation>Nummers uit het geheugen lezen</translation>
    </message>
    <message>
        <source>Feltöltés</source>
        <translation>Uploaden</translation>
    </message>
    <message>
        <source>Fájlból betöltés</source>
        <translation>Laden uit bestand</translation>
    </message>
    <message>
        <source>Fájlba mentés</source>
        <translation>Opslaan in bestand</translation>
    </message>
    <message>
        <source>Olvasás</source>
        <translation>Lezen</translation>
    </message>
    <message>
        <source>Elküldés</source>
        <translation>Verzenden</translation>
    </message>
    <message>
        <source>Újrainditás</source>
        <translation>Herstarten</translation>
    </message>
    <message>
        <source>Biztosan újra akarja indítani a modult?</source>
        <translation>Weet u zeker dat u de module wilt herstarten?</translation>
    </message>
    <message>
        <source>Egyéb beállítások</source>
        <translation>Overige instellingen</translation>
    </message>
    <message>
        <source>Fájlból olvasás</source>
        <translation>Uit bestand lezen</translation>
    </message>
    <message>
        <source>Modul állapotok megjelenítése</source>
        <translation>Modulestatus tonen</translation>
    </message>
    <message>
        <source>Eseménynapló lekérdezése</source>
        <translation>Gebeurtenislogboek lezen</translation>
    </message>
    <message>
        <source>Térerő napló lekérdezése</source>
        <translation>Signaalsterktelogboek lezen</translation>
    </message>
    <message>
        <source>Firmware frissítése</source>
        <translation>Firmware bijwerken</translation>
    </message>
    <message>
        <source>SIM PIN kód kikapcsolása</source>
        <translation>SIM-PIN uitschakelen</translation>
    </message>
    <message>
        <source>Kártyaegyenleg lekérdezése</source>
        <translation>Kaarttegoed opvragen</translation>
    </message>
    <message>
        <source>Bekötési rajz</source>
        <translation>Aansluitschema</translation>
    </message>
    <message>
        <source>Normál nézetre vált</source>
        <translation>Naar normale weergave</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Biztonsági kód nem megfelelő</source>
        <translation>Ongeldige beveiligingscode</translation>
    </message>
    <message>
        <source>Konfiguráció (*.dat)</source>
        <translation>Configuratie (*.dat)</translation>
    </message>
    <message>
        <source>.csv (Excel)</source>
        <translation>.csv (Excel)</translation>
    </message>
    <message>
        <source>KOMPAKT NÉZET</source>
        <translation>COMPACTE WEERGAVE</translation>
    </message>
    <message>
        <source>%1. kapu</source>
        <translation>Poort %1</translation>
    </message>
    <message>
        <source>Kimenet üzemmód:</source>
        <translation>Uitgangsmodus:</translation>
    </message>
    <message>
        <source>Idő:</source>
        <translation>Tijd:</translation>
    </message>
    <message>
        <source>Sec</source>
        <translation>sec</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Bejövő híváskor vezérlés</source>
        <translation>Schakelen bij oproep</translation>
    </message>
    <message>
        <source>Hivószámazonosítással vezérlés</source>
        <translation>Schakelen via nummerherkenning</translation>
    </message>
    <message>
        <source>SMS sending, output change</source>
        <translation>SMS verzenden bij uitgangswijziging</translation>
    </message>
    <message>
        <source>Bővítőmodullal használható!</source>
        <translation>Alleen met uitbreidingsmodule!</translation>
    </message>
    <message>
        <source>Teszt</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>SMS biztonsági kód</source>
        <translation>SMS-beveiligingscode</translation>
    </message>
    <message>
        <source>PC-s biztonsági kód</source>
        <translation>PC-beveiligingscode</translation>
    </message>
    <message>
        <source>Vezérlő telefonszámok</source>
        <translation>Bedieningsnummers</translation>
    </message>
    <message>
        <source>Telefonszám</source>
        <translation>Telefoonnummer</translation>
    </message>
    <message>
        <source>%1. kapu vezérlése</source>
        <translation>Poort %1 bedienen</translation>
    </message>
    <message>
        <source>DTMF vezérlés</source>
        <translation>DTMF-bediening</translation>
    </message>
    <message>
        <source>Egyállapotú időzített (MONO)</source>
        <translation>Monostabiel getimed (MONO)</translation>
    </message>
    <message>
        <source>Kétállapotú (BI)</source>
        <translation>Bistabiel (BI)</translation>
    </message>
    <message>
        <source>Élesítés a kimeneten</source>
        <translation>Inschakelstatus op de uitgang</translation>
    </message>
</context>
<context>
    <name>GateOptionsWindow</name>
    <message>
        <source>Egyéb beállítások</source>
        <translation>Overige instellingen</translation>
    </message>
    <message>
        <source>Értesítendő telefonszám (táphiba, táphiba visszaállás, életjel, SMS továbbítás)</source>
        <translation>Te waarschuwen telefoonnummer (stroomuitval, stroomherstel, levensteken, SMS doorsturen)</translation>
    </message>
    <message>
        <source>Táphiba értesítés</source>
        <translation>Melding bij stroomuitval</translation>
    </message>
    <message>
        <source>Értesítési érték</source>
        <translation>Meldingsdrempel</translation>
    </message>
    <message>
        <source>SMS szöveg</source>
        <translation>SMS-tekst</translation>
    </message>
    <message>
        <source>Táphiba visszaállás értesítés</source>
        <translation>Melding bij stroomherstel</translation>
    </message>
    <message>
        <source>SMS továbbítás</source>
        <translation>SMS doorsturen</translation>
    </message>
    <message>
        <source>Életjel küldés</source>
        <translation>Levensteken zenden</translation>
    </message>
    <message>
        <source>SMS szöveg:</source>
        <translation>SMS-tekst:</translation>
    </message>
    <message>
        <source>naponként</source>
        <translation>dagen tussen</translation>
    </message>
    <message>
        <source>órakor küldés</source>
        <translation>uur verzenden</translation>
    </message>
    <message>
        <source>nap múlva az első</source>
        <translation>dagen tot de eerste</translation>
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
        <translation>Lees eerst het apparaat uit!</translation>
    </message>
    <message>
        <source>Egy művelet még folyamatban van.</source>
        <translation>Er loopt nog een bewerking.</translation>
    </message>
</context>
<context>
    <name>GprsCidPage</name>
    <message>
        <source>Ostrel nem található</source>
        <translation>Ostrel niet gevonden</translation>
    </message>
    <message>
        <source>Életjel:</source>
        <translation>Testmelding:</translation>
    </message>
    <message>
        <source>1 perces</source>
        <translation>1 minuut</translation>
    </message>
    <message>
        <source>10 perces</source>
        <translation>10 minuten</translation>
    </message>
    <message>
        <source>1 órás</source>
        <translation>1 uur</translation>
    </message>
    <message>
        <source>Vonalszimulátor:</source>
        <translation>Lijnsimulator:</translation>
    </message>
    <message>
        <source>Kikapcsolva</source>
        <translation>Uit</translation>
    </message>
    <message>
        <source>4 jegyű Ügyfélkód:</source>
        <translation>4-cijferige klantcode:</translation>
    </message>
    <message>
        <source>Automatikus</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Kézi</source>
        <translation>Handmatig</translation>
    </message>
    <message>
        <source>Bemenet%1 riasztás</source>
        <translation>Ingang%1 alarm</translation>
    </message>
    <message>
        <source>Bemenet%1 visszaállás</source>
        <translation>Ingang%1 herstel</translation>
    </message>
    <message>
        <source>Tamper riasztás</source>
        <translation>Sabotagealarm</translation>
    </message>
    <message>
        <source>Tamper visszaállás</source>
        <translation>Sabotageherstel</translation>
    </message>
    <message>
        <source>Telefon v. riasztás</source>
        <translation>Telefoonlijn alarm</translation>
    </message>
    <message>
        <source>Telefon v. visszaállás</source>
        <translation>Telefoonlijn herstel</translation>
    </message>
    <message>
        <source>Elküldés</source>
        <translation>Verzenden</translation>
    </message>
    <message>
        <source>Olvasás</source>
        <translation>Lezen</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Olvasás folyamatban…</source>
        <translation>Bezig met lezen…</translation>
    </message>
    <message>
        <source>Olvasás sikeres.</source>
        <translation>Lezen geslaagd.</translation>
    </message>
    <message>
        <source>Olvasás sikertelen: a modul nem válaszolt (%1 / %2 bájt kiolvasva).</source>
        <translation>Lezen mislukt: de module antwoordde niet (%1 / %2 bytes gelezen).</translation>
    </message>
    <message>
        <source>Elküldés sikeres: a modul minden bájtot nyugtázott.</source>
        <translation>Verzonden: de module heeft elke byte bevestigd.</translation>
    </message>
    <message>
        <source>Elküldés sikertelen: a modul nem nyugtázta a(z) %1. bájtot (%2 / %3 bájt elküldve).</source>
        <translation>Verzenden mislukt: de module bevestigde byte %1 niet (%2 / %3 bytes verzonden).</translation>
    </message>
    <message>
        <source>Elküldés folyamatban…</source>
        <translation>Bezig met verzenden…</translation>
    </message>
</context>
<context>
    <name>GpsPage</name>
    <message>
        <source>GPS vevő használata</source>
        <translation>GPS-ontvanger gebruiken</translation>
    </message>
    <message>
        <source>NMEA GPS kódok küldése</source>
        <translation>NMEA GPS-codes verzenden</translation>
    </message>
    <message>
        <source>Spec. 1. üzemmód</source>
        <translation>Speciale modus 1</translation>
    </message>
    <message>
        <source>GPS idő bélyeg mentése naplóba [sec]</source>
        <translation>GPS-tijdstempel in log opslaan [sec]</translation>
    </message>
    <message>
        <source>GPRS küldési idő</source>
        <translation>GPRS-verzendtijd</translation>
    </message>
</context>
<context>
    <name>GpsWiringWindow</name>
    <message>
        <source>Bekötési rajz</source>
        <translation>Aansluitschema</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Afsluiten</translation>
    </message>
</context>
<context>
    <name>GsmInfoWindow</name>
    <message>
        <source>Network:</source>
        <translation>Netwerk:</translation>
    </message>
    <message>
        <source>SIM900 software:</source>
        <translation>SIM900-software:</translation>
    </message>
    <message>
        <source>Jammer detect:</source>
        <translation>Stoorzenderdetectie:</translation>
    </message>
    <message>
        <source>IMEI number:</source>
        <translation>IMEI-nummer:</translation>
    </message>
    <message>
        <source>SIM card number:</source>
        <translation>SIM-kaartnummer:</translation>
    </message>
    <message>
        <source>SMS service number:</source>
        <translation>SMS-centrumnummer:</translation>
    </message>
    <message>
        <source>Network type:</source>
        <translation>Netwerktype:</translation>
    </message>
    <message>
        <source>Network name:</source>
        <translation>Netwerknaam:</translation>
    </message>
    <message>
        <source>GSM információk kiolvasva.</source>
        <translation>GSM-informatie uitgelezen.</translation>
    </message>
    <message>
        <source>A kiolvasás megszakadt.</source>
        <translation>Het uitlezen is onderbroken.</translation>
    </message>
    <message>
        <source>Újraolvasás</source>
        <translation>Opnieuw lezen</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Afsluiten</translation>
    </message>
</context>
<context>
    <name>GsmTestWindow</name>
    <message>
        <source>Megjegyzés</source>
        <translation>Opmerking</translation>
    </message>
    <message>
        <source>A teszt nem indult el: hiányzik a kezelő válasza.</source>
        <translation>De test is niet gestart: een antwoord van de operator ontbreekt.</translation>
    </message>
    <message>
        <source>A memóriateszt felülírta a modul beállításainak egy részét. Ha most kilép vagy továbblép, a konfigurációt újra el kell küldeni. Folytatja?</source>
        <translation>De geheugentest heeft een deel van de instellingen van de module overschreven. Als u nu stopt of overslaat, moet de configuratie opnieuw worden verzonden. Doorgaan?</translation>
    </message>
    <message>
        <source>A konfigurációt újra el kell küldeni a modulra!</source>
        <translation>De configuratie moet opnieuw naar de module worden verzonden!</translation>
    </message>
</context>
<context>
    <name>HandoverReport</name>
    <message>
        <source>BE</source>
        <translation>AAN</translation>
    </message>
    <message>
        <source>KI</source>
        <translation>UIT</translation>
    </message>
    <message>
        <source>Átadási jegyzőkönyv</source>
        <translation>Overdrachtsrapport</translation>
    </message>
    <message>
        <source>Eszköz</source>
        <translation>Apparaat</translation>
    </message>
    <message>
        <source>Dátum</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Modul állapot</source>
        <translation>Modulestatus</translation>
    </message>
    <message>
        <source>GSM Státusz:</source>
        <translation>GSM-status:</translation>
    </message>
    <message>
        <source>Hibakód/CID:</source>
        <translation>Foutcode/CID:</translation>
    </message>
    <message>
        <source>Térerő</source>
        <translation>Signaalsterkte</translation>
    </message>
    <message>
        <source>Bemenet 1:</source>
        <translation>Ingang 1:</translation>
    </message>
    <message>
        <source>Bemenet 2:</source>
        <translation>Ingang 2:</translation>
    </message>
    <message>
        <source>Bemenet 3:</source>
        <translation>Ingang 3:</translation>
    </message>
    <message>
        <source>Bemenet 4:</source>
        <translation>Ingang 4:</translation>
    </message>
    <message>
        <source>Tamper:</source>
        <translation>Sabotage:</translation>
    </message>
    <message>
        <source>Tápfeszültség:</source>
        <translation>Voeding:</translation>
    </message>
    <message>
        <source>Ki 1:</source>
        <translation>Uitg. 1:</translation>
    </message>
    <message>
        <source>Ki 2:</source>
        <translation>Uitg. 2:</translation>
    </message>
    <message>
        <source>Ki 3:</source>
        <translation>Uitg. 3:</translation>
    </message>
    <message>
        <source>Ki 4:</source>
        <translation>Uitg. 4:</translation>
    </message>
    <message>
        <source>Élesítés</source>
        <translation>Ingeschakeld</translation>
    </message>
    <message>
        <source>Hőmérséklet:</source>
        <translation>Temperatuur:</translation>
    </message>
    <message>
        <source>Utolsó CID kód:</source>
        <translation>Laatste CID-code:</translation>
    </message>
    <message>
        <source>Utolsó események</source>
        <translation>Laatste gebeurtenissen</translation>
    </message>
    <message>
        <source>Esemény</source>
        <translation>Gebeurtenis</translation>
    </message>
    <message>
        <source>Megjegyzés</source>
        <translation>Opmerking</translation>
    </message>
    <message>
        <source>Beállítások</source>
        <translation>Instellingen</translation>
    </message>
</context>
<context>
    <name>HandoverReportExport</name>
    <message>
        <source>Átadási jegyzőkönyv mentése</source>
        <translation>Overdrachtsrapport opslaan</translation>
    </message>
    <message>
        <source>PDF fájl (*.pdf *.PDF);;HTML fájl (*.html *.htm)</source>
        <translation>PDF-bestand (*.pdf *.PDF);;HTML-bestand (*.html *.htm)</translation>
    </message>
    <message>
        <source>A jegyzőkönyv nem készült el: %1</source>
        <translation>Het rapport is niet geschreven: %1</translation>
    </message>
    <message>
        <source>A jegyzőkönyv elkészült: %1</source>
        <translation>Het rapport is geschreven: %1</translation>
    </message>
</context>
<context>
    <name>HeartbeatPage</name>
    <message>
        <source>Életjel küldés</source>
        <translation>Testmelding</translation>
    </message>
    <message>
        <source>naponként</source>
        <translation>dagen-cyclus</translation>
    </message>
    <message>
        <source>órakor küldés</source>
        <translation>uur verzenden</translation>
    </message>
    <message>
        <source>nap múlva az első</source>
        <translation>dagen tot de eerste</translation>
    </message>
    <message>
        <source>Hanghívás 1. telefonszámra</source>
        <translation>Spraakoproep naar nummer 1</translation>
    </message>
    <message>
        <source>Teszt</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>SMS szöveg:</source>
        <translation>SMS-tekst:</translation>
    </message>
    <message>
        <source>Értesítendő telefonszámok beállítása:</source>
        <translation>Te melden telefoonnummers:</translation>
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
        <translation>Het geschiedenisbestand kan niet worden geopend: %1</translation>
    </message>
    <message>
        <source>Az előzményfájlt a program egy másik példánya használja: %1</source>
        <translation>Een ander exemplaar van het programma gebruikt het geschiedenisbestand: %1</translation>
    </message>
    <message>
        <source>Az előzményfájl sérült, vagy nem előzményfájl; érintetlenül marad: %1</source>
        <translation>Het geschiedenisbestand is beschadigd of geen geschiedenisbestand; het blijft ongewijzigd: %1</translation>
    </message>
    <message>
        <source>A lemez megtelt, az előzmény nem írható: %1</source>
        <translation>De schijf is vol; de geschiedenis kan niet worden geschreven: %1</translation>
    </message>
    <message>
        <source>Az előzményfájl nem írható a lemezre (megtelt a lemez?): %1</source>
        <translation>Het geschiedenisbestand kan niet naar schijf worden geschreven (schijf vol?): %1</translation>
    </message>
    <message>
        <source>Az előzményfájl csak olvasható: %1</source>
        <translation>Het geschiedenisbestand is alleen-lezen: %1</translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>Előzmény megnyitva: %1.</source>
        <translation>Geschiedenisitem %1 geopend.</translation>
    </message>
    <message>
        <source>Előzmények</source>
        <translation>Geschiedenis</translation>
    </message>
    <message>
        <source>Idő</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>Művelet</source>
        <translation>Bewerking</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Változás az előzőhöz képest</source>
        <translation>Wijzigingen ten opzichte van de vorige</translation>
    </message>
    <message>
        <source>Megjegyzés</source>
        <translation>Opmerking</translation>
    </message>
    <message>
        <source>Megnyitás</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Mentés fájlba...</source>
        <translation>Opslaan in bestand...</translation>
    </message>
    <message>
        <source>Összehasonlítás...</source>
        <translation>Vergelijken...</translation>
    </message>
    <message>
        <source>Visszaállítás...</source>
        <translation>Herstellen...</translation>
    </message>
    <message>
        <source>Bezárás</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Küldés</source>
        <translation>Verzenden</translation>
    </message>
    <message>
        <source>Sikertelen küldés</source>
        <translation>Mislukte verzending</translation>
    </message>
    <message>
        <source>Olvasás</source>
        <translation>Lezen</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Még nincs előzmény: minden sikeres olvasás és küldés ide kerül.</source>
        <translation>Nog geen geschiedenis: elke voltooide lees- en verzendactie wordt hier bewaard.</translation>
    </message>
    <message>
        <source>Konfigurációs fájl (*.dat)</source>
        <translation>Configuratiebestand (*.dat)</translation>
    </message>
    <message>
        <source>A(z) %1. bejegyzés elmentve: %2</source>
        <translation>Item %1 opgeslagen als %2</translation>
    </message>
</context>
<context>
    <name>InstallerGuideWindow</name>
    <message>
        <source>Telepítői leírás</source>
        <translation>Installatiehandleiding</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>1. A modult feszültségmentes állapotban szerelje fel, az antennát fém burkolaton kívül, függőlegesen helyezze el.</source>
        <translation>1. Monteer de module spanningsloos; plaats de antenne verticaal, buiten een metalen behuizing.</translation>
    </message>
    <message>
        <source>2. Helyezze be a SIM kártyát. A PIN kód kérését kapcsolja ki, vagy a programban adja meg a PIN kódot.</source>
        <translation>2. Plaats de simkaart. Schakel de pincodevraag uit of voer de pincode in het programma in.</translation>
    </message>
    <message>
        <source>3. Kösse be a bemeneteket és a kimeneteket a &quot;Bekötési rajz&quot; szerint, majd kapcsolja be a tápellátást (12 V DC).</source>
        <translation>3. Sluit de in- en uitgangen aan volgens het &quot;Aansluitschema&quot; en schakel daarna de voeding in (12 V DC).</translation>
    </message>
    <message>
        <source>4. Csatlakoztassa a modult a számítógéphez. A program megkeresi, és megnyitja a modul ablakát.</source>
        <translation>4. Sluit de module aan op de computer. Het programma vindt hem en opent het venster van de module.</translation>
    </message>
    <message>
        <source>5. Az &quot;Olvasás&quot; gombbal olvassa ki a beállításokat, állítsa be a telefonszámokat és a bemeneteket, majd az &quot;Elküldés&quot; gombbal írja vissza.</source>
        <translation>5. Lees de instellingen met &quot;Lezen&quot;, stel de telefoonnummers en ingangen in en schrijf ze terug met &quot;Verzenden&quot;.</translation>
    </message>
    <message>
        <source>6. Ellenőrizze a működést: a &quot;Modul állapot megjelenítése&quot; ablakban nézze meg a térerőt, majd küldjön próba riasztást.</source>
        <translation>6. Controleer de werking: bekijk de signaalsterkte in het venster &quot;Modulestatus&quot; en verstuur daarna een testalarm.</translation>
    </message>
</context>
<context>
    <name>IoModuleExchange</name>
    <message>
        <source>A modul hibás nyugtát küldött (%1 helyett %2).</source>
        <translation>De module stuurde een verkeerde bevestiging (%2 in plaats van %1).</translation>
    </message>
    <message>
        <source>A modul válasza hibás.</source>
        <translation>Het antwoord van de module is onjuist.</translation>
    </message>
    <message>
        <source>A modul nem válaszolt.</source>
        <translation>De module gaf geen antwoord.</translation>
    </message>
</context>
<context>
    <name>IoModuleWindow</name>
    <message>
        <source>A modul nyugtázta a beállításokat.</source>
        <translation>De module heeft de instellingen bevestigd.</translation>
    </message>
    <message>
        <source>A beállítások küldése sikertelen: %1</source>
        <translation>Verzenden van de instellingen mislukt: %1</translation>
    </message>
    <message>
        <source>Egyállapotú időzített (MONO)</source>
        <translation>Monostabiel getimed (MONO)</translation>
    </message>
    <message>
        <source>Kétállapotú (BI)</source>
        <translation>Bistabiel (BI)</translation>
    </message>
    <message>
        <source>Élesítés a kimeneten</source>
        <translation>Inschakelstatus op uitgang</translation>
    </message>
    <message>
        <source>GSM hiba</source>
        <translation>GSM-storing</translation>
    </message>
    <message>
        <source>Sikertelen SMS</source>
        <translation>SMS mislukt</translation>
    </message>
    <message>
        <source>PSTN Hiba</source>
        <translation>PSTN-storing</translation>
    </message>
    <message>
        <source>A modul csak az egyállapotú időzített (MONO) és a kétállapotú (BI) módot ismeri. Ezek a kimenetek MONO módban működnek majd:
%1

Elküldi így a beállításokat?</source>
        <translation>De module kent alleen de monostabiele getimede (MONO) en de bistabiele (BI) modus. Deze uitgangen werken in MONO-modus:
%1

De instellingen zo verzenden?</translation>
    </message>
    <message>
        <source>Az előző küldés még folyamatban van.</source>
        <translation>De vorige verzending loopt nog.</translation>
    </message>
    <message>
        <source>A soros port nem nyitható meg.</source>
        <translation>De seriële poort kan niet worden geopend.</translation>
    </message>
    <message>
        <source>Küldés folyamatban...</source>
        <translation>Bezig met verzenden...</translation>
    </message>
    <message>
        <source>Üzemmód:</source>
        <translation>Modus:</translation>
    </message>
    <message>
        <source>Idő:</source>
        <translation>Tijd:</translation>
    </message>
    <message>
        <source>Elküldés</source>
        <translation>Verzenden</translation>
    </message>
</context>
<context>
    <name>LiftPage</name>
    <message>
        <source>Invertált működés</source>
        <translation>Geïnverteerde werking</translation>
    </message>
    <message>
        <source>Visszaállásról is SMS/hívás</source>
        <translation>SMS/oproep ook bij herstel</translation>
    </message>
    <message>
        <source>Érzékenység:</source>
        <translation>Gevoeligheid:</translation>
    </message>
    <message>
        <source>SMS szöveg:</source>
        <translation>SMS-tekst:</translation>
    </message>
    <message>
        <source>Értesítendő telefonszámok beállítása:</source>
        <translation>Te melden telefoonnummers:</translation>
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
        <translation>Spraakoproep</translation>
    </message>
</context>
<context>
    <name>LineSimulatorPage</name>
    <message>
        <source>Vonalszimulátor működési mód</source>
        <translation>Werkingsmodus lijnsimulator</translation>
    </message>
    <message>
        <source>Csak GSM</source>
        <translation>Alleen GSM</translation>
    </message>
    <message>
        <source>Telefonvonal (PSTN), tartalék GSM</source>
        <translation>Telefoonlijn (PSTN), GSM back-up</translation>
    </message>
    <message>
        <source>GSM, tartalék telefonvonal (PSTN)</source>
        <translation>GSM, telefoonlijn (PSTN) back-up</translation>
    </message>
    <message>
        <source>Vonali feszültség [V]</source>
        <translation>Lijnspanning [V]</translation>
    </message>
    <message>
        <source>Minden bejövő hívást irányít a LINE-ra</source>
        <translation>Alle inkomende oproepen naar LINE</translation>
    </message>
    <message>
        <source>Tárcsahang tiltása</source>
        <translation>Kiestoon uitschakelen</translation>
    </message>
    <message>
        <source>DTMF adó erősség (Tx)</source>
        <translation>DTMF-zendniveau (Tx)</translation>
    </message>
    <message>
        <source>DTMF vevő erősség (Rx)</source>
        <translation>DTMF-ontvangstniveau (Rx)</translation>
    </message>
    <message>
        <source>PSTN adó erősség (Tx)</source>
        <translation>PSTN-zendniveau (Tx)</translation>
    </message>
    <message>
        <source>PSTN vevő erősség (Rx)</source>
        <translation>PSTN-ontvangstniveau (Rx)</translation>
    </message>
    <message>
        <source>Jelszint TX</source>
        <translation>Signaalniveau TX</translation>
    </message>
    <message>
        <source>Jelszint RX</source>
        <translation>Signaalniveau RX</translation>
    </message>
    <message>
        <source>PSTN küldés</source>
        <translation>PSTN verzenden</translation>
    </message>
</context>
<context>
    <name>MessageAudio</name>
    <message>
        <source>Ezen a gépen nincs hangbemenet (mikrofon): a felvétel nem indítható.</source>
        <translation>Deze pc heeft geen geluidsingang (microfoon): opnemen kan niet starten.</translation>
    </message>
    <message>
        <source>A hangbemenet (%1) nem tud 8 kHz, 8 bit, mono felvételt készíteni.</source>
        <translation>De geluidsingang (%1) kan niet opnemen in 8 kHz, 8 bit, mono.</translation>
    </message>
    <message>
        <source>Ezen a gépen nincs hangkimenet: a lejátszás nem indítható.</source>
        <translation>Deze pc heeft geen geluidsuitgang: afspelen kan niet starten.</translation>
    </message>
    <message>
        <source>A hangkimenet (%1) nem tud 8 kHz, 8 bit, mono hangot lejátszani.</source>
        <translation>De geluidsuitgang (%1) kan geen geluid van 8 kHz, 8 bit, mono afspelen.</translation>
    </message>
    <message>
        <source>A felvétel nem indult el a hangbemeneten.</source>
        <translation>De opname is niet gestart op de geluidsingang.</translation>
    </message>
    <message>
        <source>A lejátszás nem indult el a hangkimeneten.</source>
        <translation>Het afspelen is niet gestart op de geluidsuitgang.</translation>
    </message>
    <message>
        <source>A hangbemenet felvétel közben megszűnt.</source>
        <translation>De geluidsingang viel weg tijdens de opname.</translation>
    </message>
</context>
<context>
    <name>MessageWindow</name>
    <message>
        <source>Lekérés folyamatban, kérem várjon</source>
        <translation>Opvraging bezig, even geduld</translation>
    </message>
    <message>
        <source>Üzenet</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Sikeresen végrehajtva...</source>
        <translation>Met succes uitgevoerd...</translation>
    </message>
    <message>
        <source>A lekérdezés sikertelen</source>
        <translation>De opvraging is mislukt</translation>
    </message>
</context>
<context>
    <name>ModemCommands</name>
    <message>
        <source>Helytelen a PIN kód</source>
        <translation>Onjuiste pincode</translation>
    </message>
    <message>
        <source>SIM PIN kód kikapcsolása folyamatban...</source>
        <translation>SIM-pincode wordt uitgeschakeld, even wachten...</translation>
    </message>
    <message>
        <source>Teszt SMS küldése</source>
        <translation>Test-sms wordt verzonden</translation>
    </message>
    <message>
        <source>PIN kód rendben!</source>
        <translation>Pincode in orde!</translation>
    </message>
    <message>
        <source>PIN kód kikapcsolva!</source>
        <translation>Pincode uitgeschakeld!</translation>
    </message>
    <message>
        <source>SIM PIN kód kikapcsolás sikertelen, próbálja újra...</source>
        <translation>Uitschakelen van de SIM-pincode mislukt, probeer opnieuw...</translation>
    </message>
    <message>
        <source>PIN kód hiba</source>
        <translation>Pincodefout</translation>
    </message>
    <message>
        <source>SMS központ számának beállítása</source>
        <translation>SMS-centrumnummer instellen</translation>
    </message>
    <message>
        <source>Egyenleg lekérdezése</source>
        <translation>Saldo opvragen</translation>
    </message>
    <message>
        <source>GSM modem funkció</source>
        <translation>GSM-modemfunctie</translation>
    </message>
    <message>
        <source>Teszt SMS: a címzett átadása a modemnek (%1)...</source>
        <translation>Test-sms: ontvanger wordt aan de modem doorgegeven (%1)...</translation>
    </message>
    <message>
        <source>A modem nem válaszolt a teszt SMS-re: nem tudni, elküldte-e.</source>
        <translation>De modem antwoordde niet op de test-sms: onbekend of die is verzonden.</translation>
    </message>
    <message>
        <source>A modem elutasította a teszt SMS-t: %1</source>
        <translation>De modem weigerde de test-sms: %1</translation>
    </message>
    <message>
        <source>A modem elfogadta a teszt SMS-t küldésre (%1).</source>
        <translation>De modem heeft de test-sms voor verzending aangenomen (%1).</translation>
    </message>
    <message>
        <source>A teszt SMS küldése megszakadt, a modem nem fogadta el.</source>
        <translation>Het verzenden van de test-sms is onderbroken; de modem heeft die niet aangenomen.</translation>
    </message>
</context>
<context>
    <name>ModemExchange</name>
    <message>
        <source>GSM program leállítása...</source>
        <translation>GSM-programma wordt gestopt...</translation>
    </message>
    <message>
        <source>GSM útvonal beállítása...</source>
        <translation>GSM-route wordt gecontroleerd...</translation>
    </message>
    <message>
        <source>GSM modem üzemmód</source>
        <translation>GSM-modemmodus</translation>
    </message>
    <message>
        <source>GSM modem rendben!</source>
        <translation>GSM-modem in orde!</translation>
    </message>
    <message>
        <source>Hiba, nincs megadva a telefonszám</source>
        <translation>Fout, geen telefoonnummer opgegeven</translation>
    </message>
    <message>
        <source>A telefonszámban csak számjegy, &quot;+&quot;, &quot;*&quot; és &quot;#&quot; lehet: %1</source>
        <translation>Een telefoonnummer mag alleen cijfers, &quot;+&quot;, &quot;*&quot; en &quot;#&quot; bevatten: %1</translation>
    </message>
    <message>
        <source>Próba üzemmódban a GSM modem nem érhető el.</source>
        <translation>In de proefmodus is de GSM-modem niet bereikbaar.</translation>
    </message>
    <message>
        <source>A GSM modem nem válaszol!</source>
        <translation>De GSM-modem antwoordt niet!</translation>
    </message>
    <message>
        <source>A GSM modem hibát jelzett: az IMEI szám nem olvasható.</source>
        <translation>De GSM-modem meldde een fout: het IMEI-nummer is niet leesbaar.</translation>
    </message>
    <message>
        <source>Nincs SIM kártya a modulban, vagy a modem nem olvassa.</source>
        <translation>Er zit geen simkaart in de module, of de modem kan haar niet lezen.</translation>
    </message>
    <message>
        <source>IMEI szám olvasása</source>
        <translation>IMEI-nummer lezen</translation>
    </message>
    <message>
        <source>GSM információk olvasása</source>
        <translation>GSM-informatie lezen</translation>
    </message>
</context>
<context>
    <name>ModemMenu</name>
    <message>
        <source>Adathívás</source>
        <translation>Dataoproep</translation>
    </message>
    <message>
        <source>Kérjük adja meg a telefonszámot, amit felhívjunk</source>
        <translation>Geef het telefoonnummer op dat gebeld moet worden</translation>
    </message>
    <message>
        <source>Hanghívás</source>
        <translation>Spraakoproep</translation>
    </message>
    <message>
        <source>Adja meg azt a telefonszámot, amire SMS-t szeretne küldeni:</source>
        <translation>Geef het telefoonnummer op waarnaar de sms moet:</translation>
    </message>
    <message>
        <source>Teszt SMS</source>
        <translation>Test-sms</translation>
    </message>
    <message>
        <source>IMEI szám: </source>
        <translation>IMEI-nummer: </translation>
    </message>
    <message>
        <source>PIN kód kikapcsolás</source>
        <translation>Pincode uitschakelen</translation>
    </message>
    <message>
        <source>Adja meg a SIM kártya PIN kódját:</source>
        <translation>Geef de pincode van de simkaart op:</translation>
    </message>
</context>
<context>
    <name>ModuleStatusWindow</name>
    <message>
        <source>Bemenet 1:</source>
        <translation>Ingang 1:</translation>
    </message>
    <message>
        <source>Bemenet 2:</source>
        <translation>Ingang 2:</translation>
    </message>
    <message>
        <source>Bemenet 3:</source>
        <translation>Ingang 3:</translation>
    </message>
    <message>
        <source>Bemenet 4:</source>
        <translation>Ingang 4:</translation>
    </message>
    <message>
        <source>Tamper:</source>
        <translation>Sabotage:</translation>
    </message>
    <message>
        <source>Tápfeszültség:</source>
        <translation>Voeding:</translation>
    </message>
    <message>
        <source>Ki 1:</source>
        <translation>Uitg. 1:</translation>
    </message>
    <message>
        <source>Ki 2:</source>
        <translation>Uitg. 2:</translation>
    </message>
    <message>
        <source>Ki 3:</source>
        <translation>Uitg. 3:</translation>
    </message>
    <message>
        <source>Ki 4:</source>
        <translation>Uitg. 4:</translation>
    </message>
    <message>
        <source>Élesítés</source>
        <translation>Ingeschakeld</translation>
    </message>
    <message>
        <source>Külső vonal:</source>
        <translation>Lijn:</translation>
    </message>
    <message>
        <source>Külső vonal 2:</source>
        <translation>Lijn 2:</translation>
    </message>
    <message>
        <source>Modul állapot</source>
        <translation>Modulestatus</translation>
    </message>
    <message>
        <source>Térerő</source>
        <translation>Signaalsterkte</translation>
    </message>
    <message>
        <source>Hibakód/CID:</source>
        <translation>Foutcode/CID:</translation>
    </message>
    <message>
        <source>GSM Státusz:</source>
        <translation>GSM-status:</translation>
    </message>
    <message>
        <source>Hőmérséklet:</source>
        <translation>Temperatuur:</translation>
    </message>
    <message>
        <source>Utolsó CID kód:</source>
        <translation>Laatste CID-code:</translation>
    </message>
    <message>
        <source>Ügyfélkód:</source>
        <translation>Klantnummer:</translation>
    </message>
    <message>
        <source>Part+Zóna:</source>
        <translation>Partitie+Zone:</translation>
    </message>
    <message>
        <source>Eseménykód:</source>
        <translation>Gebeurteniscode:</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Tesztelés END</source>
        <translation>Test EINDE</translation>
    </message>
    <message>
        <source>BE</source>
        <translation>AAN</translation>
    </message>
    <message>
        <source>KI</source>
        <translation>UIT</translation>
    </message>
    <message>
        <source>Lekérdezés indítása</source>
        <translation>Opvraging starten</translation>
    </message>
</context>
<context>
    <name>MonitorWindow</name>
    <message>
        <source>Szöveges File</source>
        <translation>Tekstbestand</translation>
    </message>
    <message>
        <source>Monitorozás után, kérem indítsa újra a GSM modult!</source>
        <translation>Start na het monitoren de GSM-module opnieuw!</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Monitorablak törlése</source>
        <translation>Monitorvenster wissen</translation>
    </message>
    <message>
        <source>Mentés fájlba</source>
        <translation>Opslaan in bestand</translation>
    </message>
    <message>
        <source>Nyomtatás</source>
        <translation>Afdrukken</translation>
    </message>
    <message>
        <source>Nincs megadva a hibabejelentések szervere (&quot;supportServer&quot; beállítás), ezért a hibajelentés nem küldhető el.</source>
        <translation>Er is geen server voor foutmeldingen ingesteld (instelling &quot;supportServer&quot;), daarom kan de foutmelding niet worden verzonden.</translation>
    </message>
    <message>
        <source>Filenév</source>
        <translation>Bestandsnaam</translation>
    </message>
    <message>
        <source>Kérem adja meg az IMEI számát az eszköznek</source>
        <translation>Voer het IMEI-nummer van het apparaat in</translation>
    </message>
    <message>
        <source>Nem megfelelő IMEI szám!</source>
        <translation>Ongeldig IMEI-nummer!</translation>
    </message>
    <message>
        <source>Hiba leírása</source>
        <translation>Foutbeschrijving</translation>
    </message>
    <message>
        <source>Kérem írja le a hibajelenséget</source>
        <translation>Beschrijf de fout</translation>
    </message>
    <message>
        <source>Elküld</source>
        <translation>Verzenden</translation>
    </message>
    <message>
        <source>Ez a szöveg megy el a(z) %1 szerverre. Elküldi?</source>
        <translation>Deze tekst gaat naar de server %1. Verzenden?</translation>
    </message>
    <message>
        <source>Sikertelen küldés</source>
        <translation>Verzenden mislukt</translation>
    </message>
    <message>
        <source>Elküldve; a szerver nem igazolja vissza a beérkezést.</source>
        <translation>Verzonden; de server bevestigt de ontvangst niet.</translation>
    </message>
</context>
<context>
    <name>MonitoringPage</name>
    <message>
        <source>Saját jelzés kódok (CID)</source>
        <translation>Eigen meldcodes (CID)</translation>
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
        <translation>Voeding:</translation>
    </message>
    <message>
        <source>Életjel</source>
        <translation>Testmelding</translation>
    </message>
    <message>
        <source>Életjel:</source>
        <translation>Testmelding:</translation>
    </message>
    <message>
        <source>Nyitás/Zárás</source>
        <translation>In/uitschakelen</translation>
    </message>
    <message>
        <source>Nyitás/Zárás:</source>
        <translation>In/uitschakelen:</translation>
    </message>
    <message>
        <source>Életjel ciklus: [perc]</source>
        <translation>Testmeldingcyclus: [min]</translation>
    </message>
    <message>
        <source>Hanghívás</source>
        <translation>Spraakoproep</translation>
    </message>
    <message>
        <source>Telefonszám 1.</source>
        <translation>Telefoonnummer 1</translation>
    </message>
    <message>
        <source>Telefonszám 2.</source>
        <translation>Telefoonnummer 2</translation>
    </message>
    <message>
        <source>Ügyfélkód</source>
        <translation>Abonneenummer</translation>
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
        <translation>Serveradres:</translation>
    </message>
    <message>
        <source>Felhasználónév:</source>
        <translation>Gebruikersnaam:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Jelszó:</source>
        <translation>Wachtwoord:</translation>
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
        <translation>Verbinding:</translation>
    </message>
    <message>
        <source>DNS2:</source>
        <translation>DNS2:</translation>
    </message>
    <message>
        <source>Kulcs:</source>
        <translation>Sleutel:</translation>
    </message>
    <message>
        <source>Szerver 1. tart.</source>
        <translation>Server 1 back-up</translation>
    </message>
    <message>
        <source>Szerver 2.</source>
        <translation>Server 2</translation>
    </message>
    <message>
        <source>Szerver 2. tart.</source>
        <translation>Server 2 back-up</translation>
    </message>
    <message>
        <source>Teszt jelentés gyakorisága [perc]</source>
        <translation>Testmeldingsinterval [min]</translation>
    </message>
    <message>
        <source>Contact ID kód:</source>
        <translation>Contact ID-code:</translation>
    </message>
    <message>
        <source>Kisoff jel sikeres átvitel esetén</source>
        <translation>Kiss-off bij geslaagde overdracht</translation>
    </message>
    <message>
        <source>Saját jelzések küldése GPRS-en</source>
        <translation>Eigen meldingen via GPRS verzenden</translation>
    </message>
    <message>
        <source>GPRS ügyfélkód</source>
        <translation>GPRS-abonneenummer</translation>
    </message>
    <message>
        <source>Beállított ügyfélkód</source>
        <translation>Ingesteld abonneenummer</translation>
    </message>
    <message>
        <source>Tip/Ring-ről leszedve</source>
        <translation>Van Tip/Ring overgenomen</translation>
    </message>
    <message>
        <source>Kikapcsolva</source>
        <translation>Uit</translation>
    </message>
    <message>
        <source>Datanet APN</source>
        <translation>Datanet APN</translation>
    </message>
    <message>
        <source>Egyéni APN</source>
        <translation>Eigen APN</translation>
    </message>
    <message>
        <source>Eseménykód</source>
        <translation>Gebeurteniscode</translation>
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
        <translation>SMS-tekst bij uitschakelen</translation>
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
        <translation>SMS-tekst bij inschakelen</translation>
    </message>
    <message>
        <source>Automatikus hatástalanítás (órakor)</source>
        <translation>Autom. uitschakelen (uur)</translation>
    </message>
    <message>
        <source>Automatikus élesítés (órakor)</source>
        <translation>Autom. inschakelen (uur)</translation>
    </message>
    <message>
        <source>SMS küldése a vezérlő telefonszámra (élesítésről/hatástalanításról)</source>
        <translation>SMS naar bedieningsnummer (bij in-/uitschakelen)</translation>
    </message>
</context>
<context>
    <name>OtherPage</name>
    <message>
        <source>Általános</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>Körhívás funció</source>
        <translation>Rondbelfunctie</translation>
    </message>
    <message>
        <source>LED-ek kikapcsolása csukott fedőnél</source>
        <translation>LED&apos;s uit bij gesloten deksel</translation>
    </message>
    <message>
        <source>Kimenet állapotának mentése memóriába</source>
        <translation>Uitgangsstatus in geheugen opslaan</translation>
    </message>
    <message>
        <source>Hívószám azonosításkor élesít/hatástalanít</source>
        <translation>In-/uitschakelen via nummerherkenning</translation>
    </message>
    <message>
        <source>Mikrofon üzemmód bekapcsolva</source>
        <translation>Microfoonmodus aan</translation>
    </message>
    <message>
        <source>Hangmenü letiltása</source>
        <translation>Spraakmenu uitschakelen</translation>
    </message>
    <message>
        <source>Contact ID naplózása</source>
        <translation>Contact ID loggen</translation>
    </message>
    <message>
        <source>Csöngetési idő [mp.]</source>
        <translation>Beltijd [s]</translation>
    </message>
    <message>
        <source>Max. hivásismétlések száma</source>
        <translation>Max. aantal belpogingen</translation>
    </message>
    <message>
        <source>Max beszélgetési idő</source>
        <translation>Max. gespreksduur</translation>
    </message>
    <message>
        <source>Belépési késleltetés:</source>
        <translation>Inloopvertraging:</translation>
    </message>
    <message>
        <source>Kilépési késleltetés:</source>
        <translation>Uitloopvertraging:</translation>
    </message>
    <message>
        <source>Digitális bemenet szűrő/érzékenység</source>
        <translation>Digitale ingang filter/gevoeligheid</translation>
    </message>
    <message>
        <source>Kikapcsolva</source>
        <translation>Uit</translation>
    </message>
    <message>
        <source>Alacsony</source>
        <translation>Laag</translation>
    </message>
    <message>
        <source>Normál</source>
        <translation>Normaal</translation>
    </message>
    <message>
        <source>Közepes</source>
        <translation>Middel</translation>
    </message>
    <message>
        <source>Erős</source>
        <translation>Sterk</translation>
    </message>
    <message>
        <source>Bővítőpanel kiválasztása</source>
        <translation>Uitbreidingskaart kiezen</translation>
    </message>
    <message>
        <source>Kimenet bővítő</source>
        <translation>Uitgangsuitbreiding</translation>
    </message>
    <message>
        <source>Riasztó bővítő</source>
        <translation>Alarmuitbreiding</translation>
    </message>
    <message>
        <source>BUS bővítő</source>
        <translation>BUS-uitbreiding</translation>
    </message>
    <message>
        <source>Élesítés impulzussal</source>
        <translation>Inschakelen met puls</translation>
    </message>
    <message>
        <source>SMS</source>
        <translation>SMS</translation>
    </message>
    <message>
        <source>SMS biztonsági kód</source>
        <translation>SMS-beveiligingscode</translation>
    </message>
    <message>
        <source>PC biztonsági kód:</source>
        <translation>PC-beveiligingscode:</translation>
    </message>
    <message>
        <source>SMS átírányítás</source>
        <translation>SMS doorsturen</translation>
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
        <translation>SMS-limiet per dag</translation>
    </message>
    <message>
        <source>Hiba esetén max próba</source>
        <translation>Max. pogingen bij fout</translation>
    </message>
    <message>
        <source>SMS szöveg a bemenet visszaállásánál</source>
        <translation>SMS-tekst bij herstel ingang</translation>
    </message>
    <message>
        <source>SMS fejléc</source>
        <translation>SMS-koptekst</translation>
    </message>
</context>
<context>
    <name>OutputPage</name>
    <message>
        <source>Üzemmód:</source>
        <translation>Modus:</translation>
    </message>
    <message>
        <source>Egyállapotú időzített (MONO)</source>
        <translation>Monostabiel, getimed (MONO)</translation>
    </message>
    <message>
        <source>Kétállapotú (BI)</source>
        <translation>Bistabiel (BI)</translation>
    </message>
    <message>
        <source>Élesítés állapotával megegyezik</source>
        <translation>Volgt de inschakelstatus</translation>
    </message>
    <message>
        <source>GSM hiba</source>
        <translation>GSM-storing</translation>
    </message>
    <message>
        <source>Sikertelen SMS</source>
        <translation>SMS mislukt</translation>
    </message>
    <message>
        <source>PSTN hiba</source>
        <translation>PSTN-storing</translation>
    </message>
    <message>
        <source>Idő:</source>
        <translation>Tijd:</translation>
    </message>
    <message>
        <source>mp</source>
        <translation>sec</translation>
    </message>
    <message>
        <source>perc</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Vezérlés riasztáskor</source>
        <translation>Schakelen bij alarm</translation>
    </message>
    <message>
        <source>Bejövő híváskor vezérlés</source>
        <translation>Schakelen bij oproep</translation>
    </message>
    <message>
        <source>Hivószámazonosítással vezérlés</source>
        <translation>Schakelen via nummerherkenning</translation>
    </message>
    <message>
        <source>SMS küldése a kimenet változásakor</source>
        <translation>SMS bij wijziging uitgang</translation>
    </message>
    <message>
        <source>Bővítőmodullal használható!</source>
        <translation>Alleen met uitbreidingsmodule!</translation>
    </message>
    <message>
        <source>Teszt</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Egyállapotú (MONO) üzemben a kimenet a megadott ideig marad bekapcsolva, kétállapotú (BI) üzemben a következő vezérlésig. Bekapcsolhatja riasztás, bejövő hívás vagy a hívószám azonosítása (a &quot;Vezérlő telefonszámok&quot; jogai szerint). A &quot;Teszt&quot; gomb a modul kimenetét a beállítások elküldése nélkül próbálja ki.</source>
        <translation>In monostabiele modus (MONO) blijft de uitgang de opgegeven tijd aan, in bistabiele modus (BI) tot de volgende bediening. Hij kan worden geschakeld door een alarm, een inkomende oproep of nummerherkenning (volgens de rechten op de pagina &quot;Bedieningsnummers&quot;). De knop &quot;Test&quot; probeert de uitgang van de module uit zonder de instellingen te verzenden.</translation>
    </message>
</context>
<context>
    <name>OutputTimeEdit</name>
    <message>
        <source>Az idő egész szám lehet %1 és %2 között (%3); a beírt érték: &quot;%4&quot;.</source>
        <translation>De tijd moet een geheel getal van %1 tot %2 zijn (%3); ingevoerd: &quot;%4&quot;.</translation>
    </message>
    <message>
        <source>perc</source>
        <translation>minuten</translation>
    </message>
    <message>
        <source>másodperc</source>
        <translation>seconden</translation>
    </message>
</context>
<context>
    <name>PhoneNumbersPage</name>
    <message>
        <source>Telefonszám 1.</source>
        <translation>Telefoonnummer 1</translation>
    </message>
    <message>
        <source>Telefonszám 2.</source>
        <translation>Telefoonnummer 2</translation>
    </message>
    <message>
        <source>Telefonszám 3.</source>
        <translation>Telefoonnummer 3</translation>
    </message>
    <message>
        <source>Telefonszám 4.</source>
        <translation>Telefoonnummer 4</translation>
    </message>
    <message>
        <source>Telefonszám 5.</source>
        <translation>Telefoonnummer 5</translation>
    </message>
    <message>
        <source>Telefonszám 6.</source>
        <translation>Telefoonnummer 6</translation>
    </message>
    <message>
        <source>Telefonszám 7.</source>
        <translation>Telefoonnummer 7</translation>
    </message>
    <message>
        <source>Telefonszám 8.</source>
        <translation>Telefoonnummer 8</translation>
    </message>
    <message>
        <source>A modul ezekre a telefonszámokra küld SMS-t és ezeket hívja; az eseményoldalakon számonként jelölhető ki, ki kapjon értesítést. A számot nemzetközi alakban adja meg: az első helyen &quot;+&quot;, utána számjegyek, legfeljebb 16 karakter (például +36301234567). Üres számhoz nem megy értesítés.</source>
        <translation>De module stuurt zijn sms naar deze telefoonnummers en belt ze; op de gebeurtenispagina&apos;s kiest u per nummer wie een melding krijgt. Voer elk nummer internationaal in: &quot;+&quot; op de eerste plaats, daarna cijfers, hoogstens 16 tekens (bijvoorbeeld +36301234567). Een leeg nummer krijgt geen melding.</translation>
    </message>
</context>
<context>
    <name>PortDoctor</name>
    <message>
        <source>A port nem létezik: csatlakoztassa az eszközt, vagy válasszon másik portot.</source>
        <translation>De poort bestaat niet: sluit het apparaat aan of kies een andere poort.</translation>
    </message>
    <message>
        <source>Ön tagja a(z) %1 csoportnak, de még a belépése előtti bejelentkezéssel fut: jelentkezzen ki, majd be.</source>
        <translation>U zit in de groep %1, maar deze aanmelding is ouder dan het lidmaatschap: meld u af en weer aan.</translation>
    </message>
    <message>
        <source>Ez a felhasználó nem nyithatja meg a portot: futtassa a „%1” parancsot, majd jelentkezzen ki és be.</source>
        <translation>Deze gebruiker mag de poort niet openen: voer &quot;%1&quot; uit en meld u daarna af en weer aan.</translation>
    </message>
    <message>
        <source>Ez a felhasználó nem nyithatja meg a portot: futtassa a „%1” parancsot.</source>
        <translation>Deze gebruiker mag de poort niet openen: voer &quot;%1&quot; uit.</translation>
    </message>
    <message>
        <source>Ez a felhasználó nem nyithatja meg a portot: kérjen hozzáférést a gép rendszergazdájától.</source>
        <translation>Deze gebruiker mag de poort niet openen: vraag de beheerder van de computer om toegang.</translation>
    </message>
    <message>
        <source>Egy másik program használja a portot: zárja be azt a programot, majd próbálja újra.</source>
        <translation>Een ander programma heeft de poort open: sluit dat programma en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>A(z) %1 program használja a portot: zárja be, majd próbálja újra.</source>
        <translation>%1 heeft de poort open: sluit het en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Nem válaszolt eszköz az azonosításra: ellenőrizze, hogy az eszköz be van-e kapcsolva, és a kábele ebbe a portba csatlakozik-e.</source>
        <translation>Geen apparaat antwoordde op de identificatie: controleer of het apparaat aan staat en de kabel in deze poort zit.</translation>
    </message>
    <message>
        <source>zárolt eszköz</source>
        <translation>vergrendeld apparaat</translation>
    </message>
    <message>
        <source>ismeretlen eszköz (%1)</source>
        <translation>onbekend apparaat (%1)</translation>
    </message>
    <message>
        <source>Nem található soros port: csatlakoztassa az USB-soros átalakítót, vagy adja meg a port elérési útját.</source>
        <translation>Geen seriële poort gevonden: sluit de USB-serieel-adapter aan of typ het pad van de poort.</translation>
    </message>
    <message>
        <source>igen</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>nem</source>
        <translation>nee</translation>
    </message>
    <message>
        <source>USB: %1</source>
        <translation>USB: %1</translation>
    </message>
    <message>
        <source>nincs adat</source>
        <translation>geen gegevens</translation>
    </message>
    <message>
        <source>Megnyithatja: %1</source>
        <translation>U mag hem openen: %1</translation>
    </message>
    <message>
        <source>Más program használja: %1</source>
        <translation>In gebruik door een ander programma: %1</translation>
    </message>
    <message>
        <source>Eszköz: %1</source>
        <translation>Apparaat: %1</translation>
    </message>
    <message>
        <source>nem válaszolt</source>
        <translation>geen antwoord</translation>
    </message>
    <message>
        <source>Rendben.</source>
        <translation>In orde.</translation>
    </message>
    <message>
        <source>Ez egy mappa, nem soros port: adja meg a port eszközfájlját (például /dev/ttyUSB0).</source>
        <translation>Dit is een map, geen seriële poort: geef het apparaatbestand van de poort op (bijvoorbeeld /dev/ttyUSB0).</translation>
    </message>
    <message>
        <source>Ez egy közönséges fájl, nem soros port: adja meg a port eszközfájlját (például /dev/ttyUSB0).</source>
        <translation>Dit is een gewoon bestand, geen seriële poort: geef het apparaatbestand van de poort op (bijvoorbeeld /dev/ttyUSB0).</translation>
    </message>
    <message>
        <source>Ez egy FIFO vagy socket, nem soros port: adja meg a port eszközfájlját (például /dev/ttyUSB0).</source>
        <translation>Dit is een FIFO of socket, geen seriële poort: geef het apparaatbestand van de poort op (bijvoorbeeld /dev/ttyUSB0).</translation>
    </message>
    <message>
        <source>Ez egy eszközfájl, de nem soros port: adja meg a port eszközfájlját (például /dev/ttyUSB0).</source>
        <translation>Dit is een apparaatbestand, maar geen seriële poort: geef het apparaatbestand van de poort op (bijvoorbeeld /dev/ttyUSB0).</translation>
    </message>
    <message>
        <source>Ez a program saját terminálja, nem soros port: adja meg a port eszközfájlját (például /dev/ttyUSB0).</source>
        <translation>Dit is de eigen terminal van het programma, geen seriële poort: geef het apparaatbestand van de poort op (bijvoorbeeld /dev/ttyUSB0).</translation>
    </message>
    <message>
        <source>Nem található soros port.</source>
        <translation>Geen seriële poort gevonden.</translation>
    </message>
    <message>
        <source>Kész: %1 port megvizsgálva, egyiken sem válaszolt eszköz.</source>
        <translation>Klaar: %1 poorten onderzocht, op geen enkele antwoordde een apparaat.</translation>
    </message>
    <message>
        <source>Kész: %1 port megvizsgálva. Eszköz válaszolt: %2.</source>
        <translation>Klaar: %1 poorten onderzocht. Een apparaat antwoordde op: %2.</translation>
    </message>
</context>
<context>
    <name>PortDoctorWindow</name>
    <message>
        <source>Soros portok ellenőrzése</source>
        <translation>Controle van seriële poorten</translation>
    </message>
    <message>
        <source>Minden soros port, és hogy mi a teendő, ha valami nincs rendben:</source>
        <translation>Alle seriële poorten en wat te doen als er iets mis is:</translation>
    </message>
    <message>
        <source>Újra</source>
        <translation>Opnieuw</translation>
    </message>
    <message>
        <source>Bezárás</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>A soros portok vizsgálata folyik: %1 (%2 / %3)…</source>
        <translation>De seriële poorten worden onderzocht: %1 (%2 / %3)…</translation>
    </message>
</context>
<context>
    <name>ProductionLog</name>
    <message>
        <source>Az IMEI (%1) nem 15 számjegyből áll, ezért nem készült rekord.</source>
        <translation>Het IMEI (%1) bestaat niet uit 15 cijfers, dus er is geen record geschreven.</translation>
    </message>
    <message>
        <source>A(z) %1 fájl nem olvasható: %2</source>
        <translation>Het bestand %1 kan niet worden gelezen: %2</translation>
    </message>
    <message>
        <source>A(z) %1 fájl nem írható: %2</source>
        <translation>Het bestand %1 kan niet worden geschreven: %2</translation>
    </message>
</context>
<context>
    <name>ProductionTest</name>
    <message>
        <source>A teszt telefonszám csak számjegyet, &quot;+&quot;, &quot;*&quot; és &quot;#&quot; jelet tartalmazhat.</source>
        <translation>Het testtelefoonnummer mag alleen cijfers, &quot;+&quot;, &quot;*&quot; en &quot;#&quot; bevatten.</translation>
    </message>
    <message>
        <source>GSM program leállítása...</source>
        <translation>GSM-programma wordt gestopt...</translation>
    </message>
    <message>
        <source>Hibás IMEI a modemtől: nem 15 számjegy.</source>
        <translation>Foutieve IMEI van de modem: geen 15 cijfers.</translation>
    </message>
    <message>
        <source>Regisztrált jelölés írása</source>
        <translation>Registratiemarkering schrijven</translation>
    </message>
    <message>
        <source>Gyári teszt</source>
        <translation>Fabriekstest</translation>
    </message>
</context>
<context>
    <name>ReportEventNames</name>
    <message>
        <source>Vonalszimulátor újraindult</source>
        <translation>Lijnsimulator herstart</translation>
    </message>
    <message>
        <source>Contact ID nyugtázva</source>
        <translation>Contact ID bevestigd</translation>
    </message>
    <message>
        <source>Contact ID ellenőrzési hiba</source>
        <translation>Contact ID-controlefout</translation>
    </message>
    <message>
        <source>GPRS hiba</source>
        <translation>GPRS-fout</translation>
    </message>
    <message>
        <source>Zavaró jel észlelve</source>
        <translation>Stoorzender gedetecteerd</translation>
    </message>
    <message>
        <source>Zavaró jel megszűnt</source>
        <translation>Stoorzender beëindigd</translation>
    </message>
    <message>
        <source>SMS elküldve</source>
        <translation>SMS verzonden</translation>
    </message>
    <message>
        <source>Bejövő SMS</source>
        <translation>Inkomende SMS</translation>
    </message>
    <message>
        <source>SMS küldése sikertelen</source>
        <translation>Verzenden van SMS mislukt</translation>
    </message>
    <message>
        <source>Kimenő hívás (sikeres)</source>
        <translation>Uitgaande oproep (geslaagd)</translation>
    </message>
    <message>
        <source>Első riasztás (BE1)</source>
        <translation>Eerste alarm (IN1)</translation>
    </message>
    <message>
        <source>Vezérlő indulása/újraindulása</source>
        <translation>Start/herstart van de besturing</translation>
    </message>
    <message>
        <source>Kimenet vezérlése (GPRS)</source>
        <translation>Uitgangsbesturing (GPRS)</translation>
    </message>
    <message>
        <source>Belépés a hangmenübe</source>
        <translation>Spraakmenu geopend</translation>
    </message>
    <message>
        <source>GPS időbélyeg</source>
        <translation>GPS-tijdstempel</translation>
    </message>
    <message>
        <source>SMS küldés leállítva</source>
        <translation>Verzenden van SMS gestopt</translation>
    </message>
    <message>
        <source>Napi SMS korlát elérve</source>
        <translation>Dagelijkse SMS-limiet bereikt</translation>
    </message>
    <message>
        <source>Telefoncsörgés</source>
        <translation>Telefoon gaat over</translation>
    </message>
    <message>
        <source>Hívás</source>
        <translation>Oproep</translation>
    </message>
    <message>
        <source>Hőmérséklet max</source>
        <translation>Temperatuur max</translation>
    </message>
    <message>
        <source>Hőmérséklet min</source>
        <translation>Temperatuur min</translation>
    </message>
    <message>
        <source>Kimenet %1</source>
        <translation>Uitgang %1</translation>
    </message>
</context>
<context>
    <name>ScreenSizeWindow</name>
    <message>
        <source>Képernyőfelbontás</source>
        <translation>Schermresolutie</translation>
    </message>
    <message>
        <source>  Képernyőfelbontás  </source>
        <translation>  Schermresolutie  </translation>
    </message>
    <message>
        <source>A program ablakai a kiválasztott képernyőfelbontáshoz igazodnak.</source>
        <translation>De vensters van het programma passen zich aan de gekozen schermresolutie aan.</translation>
    </message>
    <message>
        <source>A modósításokhoz újrainditás szükséges!</source>
        <translation>De wijziging vereist een herstart van het programma!</translation>
    </message>
    <message>
        <source>Beállít</source>
        <translation>Instellen</translation>
    </message>
</context>
<context>
    <name>SearchWindow</name>
    <message>
        <source>Csatlakoztassa a modult a számítógéphez. A program megkeresi, és a felismert modul ablakát magától megnyitja.</source>
        <translation>Sluit de module aan op de computer. Het programma zoekt hem en opent zelf het venster van de herkende module.</translation>
    </message>
    <message>
        <source>Bemutató modul nélkül: jobb egérgomb egy képen, majd &quot;Start DEMO&quot;.</source>
        <translation>Demonstratie zonder module: klik met de rechtermuisknop op een afbeelding en kies &quot;Start DEMO&quot;.</translation>
    </message>
</context>
<context>
    <name>SendChanges</name>
    <message>
        <source>küldési szabály</source>
        <translation>verzendregel</translation>
    </message>
    <message>
        <source>A küldés egyetlen beállítást sem változtat meg az eszközben.</source>
        <translation>Het verzenden wijzigt geen enkele instelling van het apparaat.</translation>
    </message>
    <message>
        <source>Az eszközben változó beállítások száma: %1.</source>
        <translation>Instellingen die op het apparaat veranderen: %1.</translation>
    </message>
    <message>
        <source>Ebből a küldési szabályok miatt: %1 (jelölve).</source>
        <translation>Waarvan door de verzendregels: %1 (gemarkeerd).</translation>
    </message>
</context>
<context>
    <name>SettingCaptions</name>
    <message>
        <source>GPRS szerver cím</source>
        <translation>GPRS-serveradres</translation>
    </message>
    <message>
        <source>GPRS szerver IP cím</source>
        <translation>IP-adres GPRS-server</translation>
    </message>
    <message>
        <source>GPRS APN</source>
        <translation>GPRS APN</translation>
    </message>
    <message>
        <source>Firmware verzió</source>
        <translation>Firmwareversie</translation>
    </message>
    <message>
        <source>Firmware build</source>
        <translation>Firmwarebuild</translation>
    </message>
    <message>
        <source>Teszt jelentés</source>
        <translation>Testmelding</translation>
    </message>
    <message>
        <source>Jogok</source>
        <translation>Rechten</translation>
    </message>
    <message>
        <source>%1. sor</source>
        <translation>Rij %1</translation>
    </message>
    <message>
        <source>(üres)</source>
        <translation>(leeg)</translation>
    </message>
    <message>
        <source>igen</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>nem</source>
        <translation>nee</translation>
    </message>
    <message>
        <source>(nincs kiválasztva)</source>
        <translation>(niets gekozen)</translation>
    </message>
</context>
<context>
    <name>SettingsCompare</name>
    <message>
        <source>Bemenet 1.</source>
        <translation>Ingang 1</translation>
    </message>
    <message>
        <source>Bemenet 2.</source>
        <translation>Ingang 2</translation>
    </message>
    <message>
        <source>Bemenet 3.</source>
        <translation>Ingang 3</translation>
    </message>
    <message>
        <source>Bemenet 4.</source>
        <translation>Ingang 4</translation>
    </message>
    <message>
        <source>Kimenet 1.</source>
        <translation>Uitgang 1</translation>
    </message>
    <message>
        <source>Kimenet 2.</source>
        <translation>Uitgang 2</translation>
    </message>
    <message>
        <source>Kimenet 3.</source>
        <translation>Uitgang 3</translation>
    </message>
    <message>
        <source>Kimenet 4.</source>
        <translation>Uitgang 4</translation>
    </message>
    <message>
        <source>Telefonszámok</source>
        <translation>Telefoonnummers</translation>
    </message>
    <message>
        <source>Alapadatok</source>
        <translation>Basisgegevens</translation>
    </message>
    <message>
        <source>Sebesség</source>
        <translation>Snelheid</translation>
    </message>
    <message>
        <source>Emelés</source>
        <translation>Optillen</translation>
    </message>
    <message>
        <source>Tamper</source>
        <translation>Tamper</translation>
    </message>
    <message>
        <source>Tápmonitor</source>
        <translation>Voeding</translation>
    </message>
    <message>
        <source>Hőmérséklet</source>
        <translation>Temperatuur</translation>
    </message>
    <message>
        <source>Életjel küldése</source>
        <translation>Testmelding</translation>
    </message>
    <message>
        <source>Anti-Jammer</source>
        <translation>Anti-Jammer</translation>
    </message>
    <message>
        <source>Nyitás/zárás</source>
        <translation>In/uitschakelen</translation>
    </message>
    <message>
        <source>Hangok</source>
        <translation>Spraak</translation>
    </message>
    <message>
        <source>Távfelügyelet</source>
        <translation>Meldkamer</translation>
    </message>
    <message>
        <source>Vonalszimulátor</source>
        <translation>Lijnsimulator</translation>
    </message>
    <message>
        <source>Jelszint TX</source>
        <translation>Signaalniveau TX</translation>
    </message>
    <message>
        <source>Jelszint RX</source>
        <translation>Signaalniveau RX</translation>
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
        <translation>Bedieningsnummers</translation>
    </message>
    <message>
        <source>Egyéb</source>
        <translation>Overig</translation>
    </message>
    <message>
        <source>%1 és még %2</source>
        <translation>%1 en nog %2</translation>
    </message>
</context>
<context>
    <name>SignalChartWindow</name>
    <message>
        <source>Olvasás</source>
        <translation>Lezen</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>A modul nem válaszolt: a(z) %1. blokk kérése ismétlődik (%2×).</source>
        <translation>De module antwoordde niet: blok %1 wordt opnieuw opgevraagd (%2×).</translation>
    </message>
    <message>
        <source>Olvasás: %1 / %2 blokk, eddig %3 érték. (A napló vége előbb is jöhet.)</source>
        <translation>Lezen: %1 / %2 blokken, tot nu toe %3 waarden. (Het logboek kan eerder eindigen.)</translation>
    </message>
    <message>
        <source>A kiolvasás megszakadt: %1 érték látható.</source>
        <translation>Het uitlezen is onderbroken: %1 waarden worden getoond.</translation>
    </message>
    <message>
        <source>Kiolvasás kész: a modul nem tárol térerő előzményt.</source>
        <translation>Uitlezen klaar: de module bewaart geen signaalsterktegeschiedenis.</translation>
    </message>
    <message>
        <source>Kiolvasás kész: %1 érték.</source>
        <translation>Uitlezen klaar: %1 waarden.</translation>
    </message>
</context>
<context>
    <name>SignalHistoryRead</name>
    <message>
        <source>Térerő előzmények olvasása</source>
        <translation>Signaalgeschiedenis lezen</translation>
    </message>
</context>
<context>
    <name>SimPhoneBook</name>
    <message>
        <source>%1. sor: %2</source>
        <translation>Rij %1: %2</translation>
    </message>
    <message>
        <source>GSM telefonkönyv olvasás...</source>
        <translation>GSM-telefoonboek wordt gelezen...</translation>
    </message>
    <message>
        <source>GSM Telefonkönyv beírás sikeres!</source>
        <translation>GSM-telefoonboek met succes geschreven!</translation>
    </message>
    <message>
        <source>GSM telefonkönyv beírás kész, sikertelen bejegyzések: %1</source>
        <translation>GSM-telefoonboek geschreven, geweigerde items: %1</translation>
    </message>
    <message>
        <source>GSM telefonkönyv beírás...</source>
        <translation>GSM-telefoonboek wordt geschreven...</translation>
    </message>
    <message>
        <source>GSM telefonkönyv olvasás kész!</source>
        <translation>GSM-telefoonboek gelezen!</translation>
    </message>
    <message>
        <source>A SIM telefonkönyv átvitele megszakadt.</source>
        <translation>De overdracht van het SIM-telefoonboek is afgebroken.</translation>
    </message>
    <message>
        <source>%1. sor: legfeljebb %2 bejegyzés írható a SIM kártyára</source>
        <translation>Rij %1: er kunnen hoogstens %2 items op de simkaart worden geschreven</translation>
    </message>
    <message>
        <source>SIM kártya írása</source>
        <translation>Simkaart schrijven</translation>
    </message>
    <message>
        <source>SIM kártya olvasása</source>
        <translation>Simkaart lezen</translation>
    </message>
</context>
<context>
    <name>SmsServiceNumberWindow</name>
    <message>
        <source>Sikeres bejegyzés</source>
        <translation>Invoer geslaagd</translation>
    </message>
    <message>
        <source>Sikertelen bejegyzés</source>
        <translation>Invoer mislukt</translation>
    </message>
    <message>
        <source>Hiba, nincs megadva a telefonszám</source>
        <translation>Fout, geen telefoonnummer opgegeven</translation>
    </message>
    <message>
        <source>Beállítás folyamatban!</source>
        <translation>Instellen bezig!</translation>
    </message>
    <message>
        <source>SMS szerviz szám beállítása</source>
        <translation>SMS-servicenummer instellen</translation>
    </message>
    <message>
        <source>SMS központ telefonszáma:</source>
        <translation>Telefoonnummer van de SMS-centrale:</translation>
    </message>
    <message>
        <source>Beállítás / Újrainditás</source>
        <translation>Instellen / Herstarten</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Afsluiten</translation>
    </message>
</context>
<context>
    <name>SpeedPage</name>
    <message>
        <source>Invertált működés</source>
        <translation>Geïnverteerde werking</translation>
    </message>
    <message>
        <source>Visszaállásról is SMS/hívás</source>
        <translation>SMS/oproep ook bij herstel</translation>
    </message>
    <message>
        <source>Sebesség határ [km/h]:</source>
        <translation>Snelheidslimiet [km/h]:</translation>
    </message>
    <message>
        <source>SMS szöveg:</source>
        <translation>SMS-tekst:</translation>
    </message>
    <message>
        <source>Értesítendő telefonszámok beállítása:</source>
        <translation>Te melden telefoonnummers:</translation>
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
        <translation>Spraakoproep</translation>
    </message>
</context>
<context>
    <name>StartWindow</name>
    <message>
        <source>Válasszon nyelvet</source>
        <translation>Kies een taal</translation>
    </message>
    <message>
        <source>COM port automatikus keresése</source>
        <translation>COM-poort automatisch zoeken</translation>
    </message>
    <message>
        <source>  Termékek - kipróbálás  </source>
        <translation>  Producten - uitproberen  </translation>
    </message>
    <message>
        <source>Próba</source>
        <translation>Demo</translation>
    </message>
    <message>
        <source>  Termékcsatlakoztatás  </source>
        <translation>  Productverbinding  </translation>
    </message>
    <message>
        <source>Indít</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Indít/Alapértelmezett konfig</source>
        <translation>Start/Standaardconfig</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Válaszon COM portot</source>
        <translation>Kies COM-poort</translation>
    </message>
    <message>
        <source>Válasszon COM portot</source>
        <translation>Kies COM-poort</translation>
    </message>
    <message>
        <source>Keresés</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>version: </source>
        <translation>version: </translation>
    </message>
    <message>
        <source>Egyik porton sem válaszolt eszköz. A keresés a kiválasztott portra tér vissza.</source>
        <translation>Op geen enkele poort heeft een apparaat geantwoord. Het zoeken keert terug naar de gekozen poort.</translation>
    </message>
    <message>
        <source>Keresés leállítása</source>
        <translation>Zoeken stoppen</translation>
    </message>
    <message>
        <source>A soros portok ellenőrzése: hozzáférés, foglaltság, válaszoló eszköz</source>
        <translation>Seriële poorten controleren: toegang, bezetting, antwoordend apparaat</translation>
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
        <translation>Modulestatus opvragen</translation>
    </message>
</context>
<context>
    <name>StatusText</name>
    <message>
        <source>Hálózatra nincs feljelentkezve</source>
        <translation>Niet aangemeld op het netwerk</translation>
    </message>
    <message>
        <source>Saját hálózatra feljelentkezve</source>
        <translation>Aangemeld op het thuisnetwerk</translation>
    </message>
    <message>
        <source>Hálózatra nincs feljelentkezve, előző roaming volt</source>
        <translation>Niet aangemeld op het netwerk, eerder roaming</translation>
    </message>
    <message>
        <source>Roaming hálózatra feljelentkezve</source>
        <translation>Aangemeld op een roamingnetwerk</translation>
    </message>
    <message>
        <source>Nincs hiba.</source>
        <translation>Geen fout.</translation>
    </message>
    <message>
        <source>Modem konfigurálás</source>
        <translation>Modem wordt geconfigureerd</translation>
    </message>
    <message>
        <source>GSM modul nem látható!</source>
        <translation>GSM-module niet gevonden!</translation>
    </message>
    <message>
        <source>SIM kártya nincs behelyezve!</source>
        <translation>Geen simkaart geplaatst!</translation>
    </message>
    <message>
        <source>SIM kártya PIN kóddal zárolva!</source>
        <translation>Simkaart vergrendeld met pincode!</translation>
    </message>
    <message>
        <source>GSM modem módban van</source>
        <translation>GSM staat in modemmodus</translation>
    </message>
    <message>
        <source>Nincs kapcsolat</source>
        <translation>Geen verbinding</translation>
    </message>
    <message>
        <source>Csatlakozva</source>
        <translation>Verbonden</translation>
    </message>
    <message>
        <source>Roaming</source>
        <translation>Roaming</translation>
    </message>
    <message>
        <source>Vonali feszültség: </source>
        <translation>Lijnspanning: </translation>
    </message>
    <message>
        <source>GSM idő: </source>
        <translation>GSM-tijd: </translation>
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
        <translation>00/ Niet gebruikt</translation>
    </message>
    <message>
        <source>01/ 24h normál bemenet</source>
        <translation>01/ 24h normale ingang</translation>
    </message>
    <message>
        <source>02/ Központi bemenet</source>
        <translation>02/ Centrale-ingang</translation>
    </message>
    <message>
        <source>03/ Központi késl. bemenet</source>
        <translation>03/ Centrale vertr. ingang</translation>
    </message>
    <message>
        <source>04/ Késletetet bemenet</source>
        <translation>04/ Vertraagde ingang</translation>
    </message>
    <message>
        <source>05/ Ki/be kapcsolás</source>
        <translation>05/ Schakel aan/uit</translation>
    </message>
    <message>
        <source>Invertált működés</source>
        <translation>Geïnverteerde werking</translation>
    </message>
    <message>
        <source>Visszaállásról is SMS/hívás</source>
        <translation>SMS/oproep ook bij herstel</translation>
    </message>
    <message>
        <source>Max. hőmérséklet</source>
        <translation>Max. temperatuur</translation>
    </message>
    <message>
        <source>Min. hőmérséklet</source>
        <translation>Min. temperatuur</translation>
    </message>
    <message>
        <source>Bővítőmodullal használható!</source>
        <translation>Alleen met uitbreidingsmodule!</translation>
    </message>
    <message>
        <source>Értesítendő telefonszámok beállítása:</source>
        <translation>Te melden telefoonnummers:</translation>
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
        <translation>Spraakoproep</translation>
    </message>
</context>
<context>
    <name>TrackerExchange</name>
    <message>
        <source>Nem megfelelő hosszúságú a megadott IP cim</source>
        <translation>Het opgegeven IP-adres heeft een verkeerde lengte</translation>
    </message>
    <message>
        <source>Tizedespont nem megfelelő helyen...</source>
        <translation>Punt op de verkeerde plaats...</translation>
    </message>
    <message>
        <source>Nem megfelelő hosszúságú a megadott PORT cim</source>
        <translation>De opgegeven POORT heeft een verkeerde lengte</translation>
    </message>
    <message>
        <source>Túl hosszú APN név Kérem vegye fel a kapcsolatot a fejlesztőkkel...</source>
        <translation>APN-naam te lang. Neem contact op met de ontwikkelaars...</translation>
    </message>
    <message>
        <source>Összes adat kiolvasása sikeres!</source>
        <translation>Uitlezen gelukt!</translation>
    </message>
    <message>
        <source>Olvasás /régi/</source>
        <translation>Lezen /oud/</translation>
    </message>
    <message>
        <source>Olvasás /új/</source>
        <translation>Lezen /nieuw/</translation>
    </message>
    <message>
        <source>Egy művelet még folyamatban van.</source>
        <translation>Er loopt nog een bewerking.</translation>
    </message>
    <message>
        <source>Irás OK.</source>
        <translation>Schrijven OK.</translation>
    </message>
    <message>
        <source>írás /régi/</source>
        <translation>schrijven /oud/</translation>
    </message>
    <message>
        <source>Előbb olvassa ki a készüléket!</source>
        <translation>Lees eerst het apparaat uit!</translation>
    </message>
    <message>
        <source>Írás /új/</source>
        <translation>Schrijven /nieuw/</translation>
    </message>
</context>
<context>
    <name>TrackerWindow</name>
    <message>
        <source>PC szoftver verzió: 1.0</source>
        <translation>PC-softwareversie: 1.0</translation>
    </message>
    <message>
        <source>Nem megfelelo karakter</source>
        <translation>Ongeldig teken</translation>
    </message>
    <message>
        <source>KELPO konfigurációs lap</source>
        <translation>KELPO-configuratiepagina</translation>
    </message>
    <message>
        <source>APN Név&gt;</source>
        <translation>APN-naam&gt;</translation>
    </message>
    <message>
        <source>G sensor tiltása</source>
        <translation>G-sensor uitschakelen</translation>
    </message>
    <message>
        <source>Olvasás</source>
        <translation>Lezen</translation>
    </message>
    <message>
        <source>Elküldés</source>
        <translation>Verzenden</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Parancsok</source>
        <translation>Opdrachten</translation>
    </message>
    <message>
        <source>Irás</source>
        <translation>Schrijven</translation>
    </message>
    <message>
        <source>IP cimek</source>
        <translation>IP-adressen</translation>
    </message>
    <message>
        <source>Egyéb</source>
        <translation>Overig</translation>
    </message>
    <message>
        <source>Verzió</source>
        <translation>Versie</translation>
    </message>
</context>
<context>
    <name>UnknownChoices</name>
    <message>
        <source>a tárolt érték marad (%1)</source>
        <translation>de opgeslagen waarde blijft (%1)</translation>
    </message>
    <message>
        <source>%1 kerül az eszközbe</source>
        <translation>%1 gaat naar het apparaat</translation>
    </message>
</context>
<context>
    <name>VoiceHeader</name>
    <message>
        <source>ERROR, hibás file</source>
        <translation>ERROR, foutief bestand</translation>
    </message>
    <message>
        <source>%1 érték kell, a fájlban csak %2 sor van.</source>
        <translation>Er zijn %1 waarden nodig, het bestand heeft maar %2 regels.</translation>
    </message>
    <message>
        <source>a %1. sor első mezője nem 0 és 65535 közötti szám.</source>
        <translation>het eerste veld van regel %1 is geen getal van 0 tot 65535.</translation>
    </message>
    <message>
        <source>Rossz formátum</source>
        <translation>Verkeerd formaat</translation>
    </message>
    <message>
        <source>A hangmenü fájl rövidebb a fejlécnél: %1</source>
        <translation>Het spraakmenubestand is korter dan de kop: %1</translation>
    </message>
</context>
<context>
    <name>VoicePage</name>
    <message>
        <source>Azonosító üzenet lejátszása az esemény üzenet előtt</source>
        <translation>ID-bericht afspelen vóór gebeurtenisbericht</translation>
    </message>
    <message>
        <source>Hangüzenetek</source>
        <translation>Spraakberichten</translation>
    </message>
    <message>
        <source>Azonosító:</source>
        <translation>Identificatie:</translation>
    </message>
    <message>
        <source>Kattintson ide a hangfájl kiválasztásához</source>
        <translation>Klik hier om het geluidsbestand te kiezen</translation>
    </message>
    <message>
        <source>Feltöltés</source>
        <translation>Uploaden</translation>
    </message>
    <message>
        <source>Lejátszás</source>
        <translation>Afspelen</translation>
    </message>
    <message>
        <source>Leállítás</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Felvétel</source>
        <translation>Opnemen</translation>
    </message>
    <message>
        <source>Bemenet 1:</source>
        <translation>Ingang 1:</translation>
    </message>
    <message>
        <source>Bemenet 2:</source>
        <translation>Ingang 2:</translation>
    </message>
    <message>
        <source>Bemenet 3:</source>
        <translation>Ingang 3:</translation>
    </message>
    <message>
        <source>Bemenet 4:</source>
        <translation>Ingang 4:</translation>
    </message>
    <message>
        <source>Tápfesz.:</source>
        <translation>Voeding:</translation>
    </message>
    <message>
        <source>Tamper:</source>
        <translation>Sabotage:</translation>
    </message>
    <message>
        <source>Hangfájl formátuma: 8Khz, 8bit, mono, PCM</source>
        <translation>Formaat geluidsbestand: 8Khz, 8bit, mono, PCM</translation>
    </message>
    <message>
        <source>Megszakítás</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>VoicePageView</name>
    <message>
        <source>Voice Files (*.wav *.WAV);;All Files (*)</source>
        <translation>Geluidsbestanden (*.wav *.WAV);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>Intern</translation>
    </message>
    <message>
        <source>Nem készült felvétel.</source>
        <translation>Er is niets opgenomen.</translation>
    </message>
    <message>
        <source>Az addig felvett %1 mentve.</source>
        <translation>De tot dan opgenomen %1 zijn bewaard.</translation>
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
        <translation>Het sirenegeluid is langer dan %1 blokken: het einde vervalt, zodat het de DTMF-geluiden niet overschrijft.</translation>
    </message>
    <message>
        <source>Hibás átvitel</source>
        <translation>Foutieve overdracht</translation>
    </message>
    <message>
        <source>Hangfeltöltés sikeres!</source>
        <translation>Geluid uploaden geslaagd!</translation>
    </message>
    <message>
        <source>Hangfeltöltés</source>
        <translation>Spraakberichten uploaden</translation>
    </message>
    <message>
        <source>A hang túl hosszú (%1 mp); ide legfeljebb %2 mp fér. Semmi sem lett elküldve.</source>
        <translation>Het geluid is te lang (%1 s); hier past hoogstens %2 s. Er is niets verzonden.</translation>
    </message>
</context>
<context>
    <name>VoiceUploadTools</name>
    <message>
        <source>Próba módban nincs csatlakoztatott eszköz: a feltöltés nem indul.</source>
        <translation>In de proefmodus is geen apparaat aangesloten: het uploaden start niet.</translation>
    </message>
    <message>
        <source>Egy másik művelet fut, várja meg a végét.</source>
        <translation>Er loopt een andere bewerking; wacht tot die klaar is.</translation>
    </message>
    <message>
        <source>VOICE fejlcéc szerkesztő</source>
        <translation>VOICE-kopeditor</translation>
    </message>
    <message>
        <source>fejléc file (*.csv *.CSV)</source>
        <translation>kopbestand (*.csv *.CSV)</translation>
    </message>
    <message>
        <source>A hangmenü fejléce beírva: %1</source>
        <translation>Kop van het spraakmenu geschreven: %1</translation>
    </message>
    <message>
        <source>Hangmappa (sziréna, DTMF):</source>
        <translation>Geluidsmap (sirene, DTMF):</translation>
    </message>
</context>
<context>
    <name>WavFile</name>
    <message>
        <source>Rossz formátum</source>
        <translation>Verkeerd formaat</translation>
    </message>
    <message>
        <source>%1 Hz, %2 bit, %3 csatorna, formátumkód %4; 8000 Hz, 8 bit, mono PCM kell.</source>
        <translation>%1 Hz, %2 bit, %3 kanalen, formaatcode %4; 8000 Hz, 8 bit, mono PCM is nodig.</translation>
    </message>
    <message>
        <source>A hangfájl nem nyitható meg: %1</source>
        <translation>Het geluidsbestand kan niet worden geopend: %1</translation>
    </message>
</context>
<context>
    <name>WindowSet</name>
    <message>
        <source>Az előzmények nem menthetők; az átvitel ettől függetlenül rendben lezajlott.

%1</source>
        <translation>De geschiedenis kan niet worden opgeslagen; de overdracht zelf is normaal afgerond.

%1</translation>
    </message>
</context>
<context>
    <name>WiringDiagram</name>
    <message>
        <source>Ehhez az eszköztípushoz nincs bekötési rajz.</source>
        <translation>Voor dit apparaattype is er geen aansluitschema.</translation>
    </message>
    <message>
        <source>GSM antenna</source>
        <translation>GSM-antenne</translation>
    </message>
    <message>
        <source>GPS antenna</source>
        <translation>GPS-antenne</translation>
    </message>
    <message>
        <source>Sorkapocs, balról jobbra</source>
        <translation>Klemmenstrook, van links naar rechts</translation>
    </message>
    <message>
        <source>Tápegység 12 V DC</source>
        <translation>Voeding 12 V DC</translation>
    </message>
    <message>
        <source>Szabotázskapcsoló a GND kapocsra</source>
        <translation>Sabotagecontact naar de GND-klem</translation>
    </message>
    <message>
        <source>A riasztóközpont tárcsázója</source>
        <translation>Kiezer van de alarmcentrale</translation>
    </message>
    <message>
        <source>Vezetékes telefonvonal</source>
        <translation>Vaste telefoonlijn</translation>
    </message>
    <message>
        <source>Kaputelefon mikrofon</source>
        <translation>Microfoon van de deurtelefoon</translation>
    </message>
    <message>
        <source>Kaputelefon hangszóró</source>
        <translation>Luidspreker van de deurtelefoon</translation>
    </message>
    <message>
        <source>Érzékelő vagy központ kimenete a GND kapocsra</source>
        <translation>Detector of centrale-uitgang naar de GND-klem</translation>
    </message>
    <message>
        <source>Relé, sziréna vagy jelzőfény</source>
        <translation>Relais, sirene of signaallamp</translation>
    </message>
</context>
<context>
    <name>WiringLayout</name>
    <message>
        <source>Tápfeszültség +12 V DC</source>
        <translation>Voeding +12 V DC</translation>
    </message>
    <message>
        <source>Közös föld (GND)</source>
        <translation>Gemeenschappelijke massa (GND)</translation>
    </message>
    <message>
        <source>Szabotázs hurok</source>
        <translation>Sabotagelus</translation>
    </message>
    <message>
        <source>Riasztóközpont telefonvonala</source>
        <translation>Telefoonlijn van de alarmcentrale</translation>
    </message>
    <message>
        <source>Külső telefonvonal</source>
        <translation>Externe telefoonlijn</translation>
    </message>
    <message>
        <source>Mikrofon</source>
        <translation>Microfoon</translation>
    </message>
    <message>
        <source>Hangszóró</source>
        <translation>Luidspreker</translation>
    </message>
    <message>
        <source>Bemenet %1</source>
        <translation>Ingang %1</translation>
    </message>
    <message>
        <source>Kimenet %1</source>
        <translation>Uitgang %1</translation>
    </message>
</context>
<context>
    <name>WiringWindow</name>
    <message>
        <source>Bekötési rajz</source>
        <translation>Aansluitschema</translation>
    </message>
    <message>
        <source>Sorkapocs</source>
        <translation>Klemmenstrook</translation>
    </message>
    <message>
        <source>Nyomtatás</source>
        <translation>Afdrukken</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Afsluiten</translation>
    </message>
</context>
<context>
    <name>WriteChecks</name>
    <message>
        <source>%1: üres telefonszám van címzettként bejelölve (%2); erre a számra nem megy értesítés.</source>
        <translation>%1: een leeg telefoonnummer is als ontvanger aangevinkt (%2); daar gaat geen melding heen.</translation>
    </message>
    <message>
        <source>%1: a telefonszám olyan karaktert tartalmaz, amelyet a hálózat nem tárcsáz (csak számjegyek és egy kezdő + jel lehetnek benne).</source>
        <translation>%1: het telefoonnummer bevat een teken dat het netwerk niet kiest (alleen cijfers en één + vooraan zijn toegestaan).</translation>
    </message>
    <message>
        <source>%1: az életjel küldés be van kapcsolva, de nincs kinek küldeni.</source>
        <translation>%1: het verzenden van het levenssignaal staat aan, maar er is niemand om het naar te sturen.</translation>
    </message>
    <message>
        <source>%1: a távfelügyeleti jelentés be van kapcsolva, de nincs megadva távfelügyeleti telefonszám vagy szerver.</source>
        <translation>%1: melden aan de meldkamer staat aan, maar er is geen telefoonnummer van de meldkamer of server opgegeven.</translation>
    </message>
    <message>
        <source>%1: a Contact ID jelentés be van kapcsolva, de nincs ügyfélkód.</source>
        <translation>%1: Contact ID-melding staat aan, maar er is geen abonneecode.</translation>
    </message>
    <message>
        <source>%1: ez a telefonszám már szerepel a vezérlő telefonszámok között (%2).</source>
        <translation>%1: dit telefoonnummer staat al in de lijst met bedieningsnummers (%2).</translation>
    </message>
    <message>
        <source>%1: jogosultság van beállítva telefonszám nélküli sorhoz (összesen %2 ilyen sor).</source>
        <translation>%1: er zijn rechten ingesteld voor een regel zonder telefoonnummer (in totaal %2 zulke regels).</translation>
    </message>
    <message>
        <source>%1: az eszköz olyan értéket tárol, amelyet a program nem ismer; a lista nem kínálja fel.</source>
        <translation>%1: het apparaat bevat een waarde die dit programma niet kent; de lijst biedt die niet aan.</translation>
    </message>
    <message>
        <source>%1: a(z) %2 érték kívül esik a megengedett tartományon (%3).</source>
        <translation>%1: de waarde %2 ligt buiten het toegestane bereik (%3).</translation>
    </message>
    <message>
        <source>%1: a szöveg olyan karaktert tartalmaz, amelyet az eszköz kódlapja nem tud tárolni; helyette &quot;?&quot; kerül az eszközbe.</source>
        <translation>%1: de tekst bevat een teken dat de codetabel van het apparaat niet kan opslaan; het apparaat krijgt in plaats daarvan &quot;?&quot;.</translation>
    </message>
    <message>
        <source>hiba</source>
        <translation>fout</translation>
    </message>
    <message>
        <source>figyelmeztetés</source>
        <translation>waarschuwing</translation>
    </message>
</context>
<context>
    <name>ZoneModuleExchange</name>
    <message>
        <source>Előbb olvassa ki a készüléket!</source>
        <translation>Lees eerst het apparaat uit!</translation>
    </message>
    <message>
        <source>Egy művelet még folyamatban van.</source>
        <translation>Er loopt nog een bewerking.</translation>
    </message>
</context>
<context>
    <name>ZoneModuleWindow</name>
    <message>
        <source>szoftver verzio&gt; 1.</source>
        <translation>softwareversie&gt; 1.</translation>
    </message>
    <message>
        <source>hiba GPS ertek</source>
        <translation>ongeldige GPS-waarde</translation>
    </message>
    <message>
        <source>Értesitendő telefonszám:</source>
        <translation>Te waarschuwen telefoonnummer:</translation>
    </message>
    <message>
        <source>Pozició minumum érték</source>
        <translation>Minimale positiewaarde</translation>
    </message>
    <message>
        <source>Pozició maximum érték</source>
        <translation>Maximale positiewaarde</translation>
    </message>
    <message>
        <source>Olvasás</source>
        <translation>Lezen</translation>
    </message>
    <message>
        <source>Elküldés</source>
        <translation>Verzenden</translation>
    </message>
    <message>
        <source>Bekötési rajz</source>
        <translation>Aansluitschema</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Afsluiten</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>A beállítások fájlja nem használható, a program kilép.</source>
        <translation>Het instellingenbestand kan niet worden gebruikt; het programma wordt afgesloten.</translation>
    </message>
</context>
</TS>

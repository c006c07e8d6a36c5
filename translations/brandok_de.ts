<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="hu">
<context>
    <name>AdminPage</name>
    <message>
        <source>Modul állapotok</source>
        <translation>Modulstatus</translation>
    </message>
    <message>
        <source>Mentés fájlba</source>
        <translation>In Datei speichern</translation>
    </message>
    <message>
        <source>Megnyitás fájlból</source>
        <translation>Aus Datei öffnen</translation>
    </message>
    <message>
        <source>Memory load</source>
        <translation>Memory load</translation>
    </message>
    <message>
        <source>Hangfájlok feltöltése</source>
        <translation>Audiodateien hochladen</translation>
    </message>
    <message>
        <source>Sziréna Hangfile Beírása</source>
        <translation>Sirenen-Audiodatei schreiben</translation>
    </message>
    <message>
        <source>Hangmenu</source>
        <translation>Sprachmenü</translation>
    </message>
    <message>
        <source>Megszakítás</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Hangmappa (sziréna, DTMF):</source>
        <translation>Audioordner (Sirene, DTMF):</translation>
    </message>
    <message>
        <source>Tallózás...</source>
        <translation>Durchsuchen...</translation>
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
        <translation>4_Sprachmenü</translation>
    </message>
    <message>
        <source>ALL download</source>
        <translation>ALL download</translation>
    </message>
    <message>
        <source>Egy másik művelet fut, várja meg a végét.</source>
        <translation>Ein anderer Vorgang läuft; bitte warten Sie, bis er endet.</translation>
    </message>
    <message>
        <source>ALL download kész.</source>
        <translation>ALL download abgeschlossen.</translation>
    </message>
    <message>
        <source>Megszakítva</source>
        <translation>Abgebrochen</translation>
    </message>
</context>
<context>
    <name>AntiJammerPage</name>
    <message>
        <source>Szirénahang</source>
        <translation>Sirenenton</translation>
    </message>
    <message>
        <source>Távfelügyelet értesítés</source>
        <translation>Meldung an Leitstelle</translation>
    </message>
    <message>
        <source>Kimenet1 vezérlése</source>
        <translation>Ausgang1 steuern</translation>
    </message>
    <message>
        <source>Kimenet2 vezérlése</source>
        <translation>Ausgang2 steuern</translation>
    </message>
    <message>
        <source>SMS szöveg:</source>
        <translation>SMS-Text:</translation>
    </message>
    <message>
        <source>Értesítendő telefonszámok beállítása:</source>
        <translation>Zu benachrichtigende Rufnummern:</translation>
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
        <translation>Sprachanruf</translation>
    </message>
</context>
<context>
    <name>BasicDataPage</name>
    <message>
        <source>Ügyfél név</source>
        <translation>Kundenname</translation>
    </message>
    <message>
        <source>Telepítési cím</source>
        <translation>Objektadresse</translation>
    </message>
    <message>
        <source>GSM telefonszám</source>
        <translation>GSM-Rufnummer</translation>
    </message>
    <message>
        <source>Riasztóközpont típusa</source>
        <translation>Typ der Alarmzentrale</translation>
    </message>
    <message>
        <source>GSM átjelző típusa</source>
        <translation>Typ GSM-Wählgerät</translation>
    </message>
    <message>
        <source>Telepítés dátuma</source>
        <translation>Installationsdatum</translation>
    </message>
    <message>
        <source>Van új elérhető firmware!</source>
        <translation>Neue Firmware verfügbar!</translation>
    </message>
</context>
<context>
    <name>BusPanelQuery</name>
    <message>
        <source>BUS panel lekérdezése</source>
        <translation>BUS-Panel-Abfrage</translation>
    </message>
</context>
<context>
    <name>BusPanelWindow</name>
    <message>
        <source>BUS panel</source>
        <translation>BUS-Panel</translation>
    </message>
    <message>
        <source>CH1 beállított érték:</source>
        <translation>CH1 Sollwert:</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Nem válaszolt BUS panel: ellenőrizze, hogy a panel csatlakozik-e a modulhoz. A lekérdezés folytatódik.</source>
        <translation>Kein BUS-Panel hat geantwortet: prüfen Sie, ob das Panel am Modul angeschlossen ist. Die Abfrage läuft weiter.</translation>
    </message>
</context>
<context>
    <name>BusyNotice</name>
    <message>
        <source>Most ez fut: %1. Ez az ablak akkor indítható, amikor véget ér.</source>
        <translation>Gerade läuft: %1. Dieses Fenster kann starten, wenn es beendet ist.</translation>
    </message>
    <message>
        <source>Néhány másodperc, és ez az ablak indítható.</source>
        <translation>In wenigen Sekunden kann dieses Fenster gestartet werden.</translation>
    </message>
    <message>
        <source>Ez az ablak utána magától indul.</source>
        <translation>Danach startet dieses Fenster von selbst.</translation>
    </message>
    <message>
        <source>Most ez fut: %1. Ez az ablak magától indul, amikor véget ér.</source>
        <translation>Läuft gerade: %1. Dieses Fenster startet von selbst, wenn es endet.</translation>
    </message>
</context>
<context>
    <name>CallerListPage</name>
    <message>
        <source>Belső memória</source>
        <translation>Interner Speicher</translation>
    </message>
    <message>
        <source>Telefonszám</source>
        <translation>Rufnummer</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>Kimenet 1. vezérlése</source>
        <translation>Ausgang 1 steuern</translation>
    </message>
    <message>
        <source>Kimenet 2. vezérlése</source>
        <translation>Ausgang 2 steuern</translation>
    </message>
    <message>
        <source>Kimenet 3. vezérlése</source>
        <translation>Ausgang 3 steuern</translation>
    </message>
    <message>
        <source>Kimenet 4. vezérlése</source>
        <translation>Ausgang 4 steuern</translation>
    </message>
    <message>
        <source>Open/Close</source>
        <translation>Open/Close</translation>
    </message>
    <message>
        <source>Hangmenünél nem kér biztonsági kódot</source>
        <translation>Kein Sicherheitscode im Sprachmenü</translation>
    </message>
    <message>
        <source>Direct DTMF Control</source>
        <translation>Direct DTMF Control</translation>
    </message>
    <message>
        <source>Keresés</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Kiolvasás</source>
        <translation>Auslesen</translation>
    </message>
    <message>
        <source>Feltöltés</source>
        <translation>Hochladen</translation>
    </message>
    <message>
        <source>Fájlból betöltés</source>
        <translation>Aus Datei laden</translation>
    </message>
    <message>
        <source>Fájlba mentés</source>
        <translation>In Datei speichern</translation>
    </message>
    <message>
        <source>Test CALL</source>
        <translation>Test CALL</translation>
    </message>
    <message>
        <source>SIM kártya memória</source>
        <translation>SIM-Kartenspeicher</translation>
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
        <translation>Neue Zeile hinzufügen</translation>
    </message>
    <message>
        <source>SIM kártya összes telefonszám tiltva</source>
        <translation>Alle SIM-Rufnummern gesperrt</translation>
    </message>
    <message>
        <source>Megszakítás</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>250db szám ir/olvas</source>
        <translation>250 Nummern lesen/schreiben</translation>
    </message>
</context>
<context>
    <name>ComPortWindow</name>
    <message>
        <source>Rendben (kilép)</source>
        <translation>OK (beenden)</translation>
    </message>
    <message>
        <source>Mégse</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Más port: például COM12 vagy /dev/ttyUSB0</source>
        <translation>Anderer Port: z. B. COM12 oder /dev/ttyUSB0</translation>
    </message>
    <message>
        <source>„%1” nem port. Válasszon a listából, vagy írjon be egy portot (COM12) vagy az eszköz elérési útját (/dev/ttyUSB0).</source>
        <translation>„%1“ ist kein Port. Wählen Sie einen aus der Liste oder geben Sie einen Port (COM12) oder den Gerätepfad (/dev/ttyUSB0) ein.</translation>
    </message>
</context>
<context>
    <name>CommandEngine</name>
    <message>
        <source>Modul firmware verzió: </source>
        <translation>Modul-Firmwareversion: </translation>
    </message>
    <message>
        <source>Összes adat kiolvasása folyamatban...</source>
        <translation>Alle Daten werden ausgelesen...</translation>
    </message>
    <message>
        <source>Összes adat elküldése folyamatban...</source>
        <translation>Alle Daten werden gesendet...</translation>
    </message>
    <message>
        <source>Óra szinkronizálása a PC órájával folyamatban...</source>
        <translation>Uhr wird mit der PC-Uhr synchronisiert...</translation>
    </message>
    <message>
        <source>GSM ellenőrzése</source>
        <translation>GSM wird geprüft</translation>
    </message>
    <message>
        <source>Összes adat kiolvasása sikeres!</source>
        <translation>Auslesen erfolgreich!</translation>
    </message>
    <message>
        <source>Firmware: </source>
        <translation>Firmware: </translation>
    </message>
    <message>
        <source>Óra szinkronizálása a PC órájával sikeres!</source>
        <translation>Uhr mit der PC-Uhr synchronisiert!</translation>
    </message>
    <message>
        <source>Adatküldés sikeres!</source>
        <translation>Daten erfolgreich gesendet!</translation>
    </message>
    <message>
        <source>Sikeres napló és térerő törlés</source>
        <translation>Ereignis- und Signalprotokoll gelöscht</translation>
    </message>
    <message>
        <source>Megszakítva</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>A modul biztonsági kóddal zárolt: a parancs nem futott le.</source>
        <translation>Das Modul ist mit einem Sicherheitscode gesperrt: der Befehl wurde nicht ausgeführt.</translation>
    </message>
    <message>
        <source>A modul most az új beállításoknak csak egy részét tartalmazza: az adatokat újra el kell küldeni!</source>
        <translation>Das Modul enthält jetzt nur einen Teil der neuen Einstellungen: die Daten müssen erneut gesendet werden!</translation>
    </message>
    <message>
        <source>Váratlan adat érkezett a vonalon: az olvasás nem teljes, ismételje meg!</source>
        <translation>Unerwartete Daten auf der Leitung: das Auslesen ist nicht vollständig, bitte wiederholen!</translation>
    </message>
    <message>
        <source>Egy másik művelet fut (%1), várja meg a végét vagy szakítsa meg.</source>
        <translation>Ein anderer Vorgang läuft (%1); warten Sie, bis er endet, oder brechen Sie ihn ab.</translation>
    </message>
    <message>
        <source>a modul biztonsági kódra vár</source>
        <translation>das Modul wartet auf seinen Sicherheitscode</translation>
    </message>
    <message>
        <source>Összes adat kiolvasása</source>
        <translation>Alle Daten lesen</translation>
    </message>
    <message>
        <source>Összes adat elküldése</source>
        <translation>Alle Daten senden</translation>
    </message>
    <message>
        <source>Hívólista átvitele</source>
        <translation>Übertragung der Anruferliste</translation>
    </message>
    <message>
        <source>Firmware verzió ellenőrzése</source>
        <translation>Prüfung der Firmware-Version</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>Monitor</translation>
    </message>
    <message>
        <source>Visszatérés a modul normál üzemmódjába</source>
        <translation>Rückkehr des Moduls in den Normalbetrieb</translation>
    </message>
    <message>
        <source>Óra szinkronizálása</source>
        <translation>Uhr synchronisieren</translation>
    </message>
    <message>
        <source>parancs %1</source>
        <translation>Befehl %1</translation>
    </message>
    <message>
        <source>A modul nem nyugtázta a normál üzemmódba lépést!</source>
        <translation>Das Modul hat die Rückkehr in den Normalbetrieb nicht bestätigt!</translation>
    </message>
    <message>
        <source>A GSM modem visszakapcsolása...</source>
        <translation>GSM-Modem wird zurückgeschaltet...</translation>
    </message>
    <message>
        <source>A modul ismét normál üzemmódban.</source>
        <translation>Das Modul ist wieder im Normalbetrieb.</translation>
    </message>
    <message>
        <source>Vezérlő telefonszámok kiolvasása sikeres!</source>
        <translation>Steuernummern erfolgreich gelesen!</translation>
    </message>
</context>
<context>
    <name>CommunicatorForm</name>
    <message>
        <source>1 bemenet riasztas</source>
        <translation>Eingang 1 Alarm</translation>
    </message>
    <message>
        <source>2 bemenet riasztas</source>
        <translation>Eingang 2 Alarm</translation>
    </message>
    <message>
        <source>3 bemenet riasztas</source>
        <translation>Eingang 3 Alarm</translation>
    </message>
    <message>
        <source>4 bemenet riasztas</source>
        <translation>Eingang 4 Alarm</translation>
    </message>
    <message>
        <source>Sebesseg tullepes</source>
        <translation>Geschwindigkeit ueberschritten</translation>
    </message>
    <message>
        <source>Belső szabotázs riasztás</source>
        <translation>Interner Sabotagealarm</translation>
    </message>
    <message>
        <source>Belso taphiba riasztas</source>
        <translation>Interner Stromausfall Alarm</translation>
    </message>
    <message>
        <source>Eletjel kuldes, minden rendben..</source>
        <translation>Lebenszeichen, alles in Ordnung..</translation>
    </message>
    <message>
        <source>nyitás</source>
        <translation>unscharf</translation>
    </message>
    <message>
        <source>zárás</source>
        <translation>scharf</translation>
    </message>
    <message>
        <source>Riasztas, JAMMER detect</source>
        <translation>Alarm, JAMMER erkannt</translation>
    </message>
    <message>
        <source>Visszaallas:</source>
        <translation>Wiederherstellung:</translation>
    </message>
</context>
<context>
    <name>CommunicatorWindow</name>
    <message>
        <source>Alapadatok</source>
        <translation>Grunddaten</translation>
    </message>
    <message>
        <source>Telefonszámok</source>
        <translation>Rufnummern</translation>
    </message>
    <message>
        <source>Vezérlő telefonszámok</source>
        <translation>Steuer-Rufnummern</translation>
    </message>
    <message>
        <source>Bemenetek</source>
        <translation>Eingänge</translation>
    </message>
    <message>
        <source>Bemenet 1.</source>
        <translation>Eingang 1</translation>
    </message>
    <message>
        <source>Bemenet 2.</source>
        <translation>Eingang 2</translation>
    </message>
    <message>
        <source>Bemenet 3.</source>
        <translation>Eingang 3</translation>
    </message>
    <message>
        <source>Bemenet 4.</source>
        <translation>Eingang 4</translation>
    </message>
    <message>
        <source>Be5</source>
        <translation>E5</translation>
    </message>
    <message>
        <source>Be6</source>
        <translation>E6</translation>
    </message>
    <message>
        <source>Be7</source>
        <translation>E7</translation>
    </message>
    <message>
        <source>Be8</source>
        <translation>E8</translation>
    </message>
    <message>
        <source>Kimenetek</source>
        <translation>Ausgänge</translation>
    </message>
    <message>
        <source>Kimenet 1.</source>
        <translation>Ausgang 1</translation>
    </message>
    <message>
        <source>Kimenet 2.</source>
        <translation>Ausgang 2</translation>
    </message>
    <message>
        <source>Kimenet 3.</source>
        <translation>Ausgang 3</translation>
    </message>
    <message>
        <source>Kimenet 4.</source>
        <translation>Ausgang 4</translation>
    </message>
    <message>
        <source>Tamper</source>
        <translation>Tamper</translation>
    </message>
    <message>
        <source>Tápmonitor</source>
        <translation>Versorgung</translation>
    </message>
    <message>
        <source>Életjel küldése</source>
        <translation>Routinemeldung</translation>
    </message>
    <message>
        <source>Hőmérséklet</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Sebesség</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Emelés</source>
        <translation>Anheben</translation>
    </message>
    <message>
        <source>Anti-Jammer</source>
        <translation>Anti-Jammer</translation>
    </message>
    <message>
        <source>Nyitás/zárás</source>
        <translation>Scharf/Unscharf</translation>
    </message>
    <message>
        <source>Egyéb</source>
        <translation>Sonstiges</translation>
    </message>
    <message>
        <source>Távfelügyelet</source>
        <translation>Fernüberwachung</translation>
    </message>
    <message>
        <source>Vonalszimulátor</source>
        <translation>Leitungssimulator</translation>
    </message>
    <message>
        <source>CID/SMS</source>
        <translation>CID/SMS</translation>
    </message>
    <message>
        <source>Hangok</source>
        <translation>Ansagen</translation>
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
        <translation>Lesen</translation>
    </message>
    <message>
        <source>Elküldés</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>GSM</source>
        <translation>GSM</translation>
    </message>
    <message>
        <source>Karbantartás</source>
        <translation>Wartung</translation>
    </message>
    <message>
        <source>Beállítások</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Fájlműveletek</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Saját Profil</source>
        <translation>Eigenes Profil</translation>
    </message>
    <message>
        <source>Nyelv (Language)</source>
        <translation>Sprache (Language)</translation>
    </message>
    <message>
        <source>Fejlesztői parancsok</source>
        <translation>Entwicklerbefehle</translation>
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
        <translation>Neustart</translation>
    </message>
    <message>
        <source>Óra szinkronizálása</source>
        <translation>Uhr synchronisieren</translation>
    </message>
    <message>
        <source>GSM információk</source>
        <translation>GSM-Informationen</translation>
    </message>
    <message>
        <source>SMS szerviz szám beállítása</source>
        <translation>SMS-Servicenummer einstellen</translation>
    </message>
    <message>
        <source>Reset GSM</source>
        <translation>Reset GSM</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>GSM szoftver verzió</source>
        <translation>GSM-Softwareversion</translation>
    </message>
    <message>
        <source>Modul állapot megjelenítése</source>
        <translation>Modulstatus anzeigen</translation>
    </message>
    <message>
        <source>GSM óra szinkronozása</source>
        <translation>GSM-Uhr synchronisieren</translation>
    </message>
    <message>
        <source>PC biztonsági kód</source>
        <translation>PC-Sicherheitscode</translation>
    </message>
    <message>
        <source>SIM PIN kód kikapcsolása</source>
        <translation>SIM-PIN deaktivieren</translation>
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
        <translation>Protokoll auslesen</translation>
    </message>
    <message>
        <source>Térerő</source>
        <translation>Signalstärke</translation>
    </message>
    <message>
        <source>Kártya egyenleg lekérdezése</source>
        <translation>Kartenguthaben abfragen</translation>
    </message>
    <message>
        <source>IMEI number</source>
        <translation>IMEI number</translation>
    </message>
    <message>
        <source>Adathívás test</source>
        <translation>Test Datenanruf</translation>
    </message>
    <message>
        <source>Voice hívás test</source>
        <translation>Test Sprachanruf</translation>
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
        <translation>Bildschirmauflösung einstellen</translation>
    </message>
    <message>
        <source>Megerősítő kérdések tiltva!</source>
        <translation>Keine Bestätigungsabfragen!</translation>
    </message>
    <message>
        <source>Mentés külső fájlba</source>
        <translation>In externe Datei speichern</translation>
    </message>
    <message>
        <source>Megnyitás külső fájlból</source>
        <translation>Externe Datei öffnen</translation>
    </message>
    <message>
        <source>Mentés</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Tiltás</source>
        <translation>Deaktivieren</translation>
    </message>
    <message>
        <source>Külső RS232 hivas</source>
        <translation>Externer RS232-Anruf</translation>
    </message>
    <message>
        <source>PC security code</source>
        <translation>PC security code</translation>
    </message>
    <message>
        <source>Gorog karakter</source>
        <translation>Griechische Zeichen</translation>
    </message>
    <message>
        <source>Event DELETE</source>
        <translation>Event DELETE</translation>
    </message>
    <message>
        <source>Bekötési rajz</source>
        <translation>Anschlussplan</translation>
    </message>
    <message>
        <source>Verzió</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Kapcsolat</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>Kérem, ne használjon ékezetes karaktereket, mert rosszul jelenhetnek meg a telefonon!</source>
        <translation>Bitte keine Umlaute oder Akzente verwenden, sie können auf dem Telefon falsch angezeigt werden!</translation>
    </message>
    <message>
        <source>Biztonsági kód nem megfelelő</source>
        <translation>Ungültiger Sicherheitscode</translation>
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
        <translation>Daten wirklich senden?</translation>
    </message>
    <message>
        <source>Biztosan újra akarja indítani a modult?</source>
        <translation>Modul wirklich neu starten?</translation>
    </message>
    <message>
        <source>Kérem adja meg a biztonsági kódot</source>
        <translation>Bitte Sicherheitscode eingeben</translation>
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
        <translation>Datei speichern (*.dat)</translation>
    </message>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Művelet van folyamatban, biztosan ki akar lépni?!</source>
        <translation>Vorgang läuft, wirklich beenden?!</translation>
    </message>
    <message>
        <source>Biztosan ki akar lépni?</source>
        <translation>Wirklich beenden?</translation>
    </message>
    <message>
        <source>Ablak méret beállítása</source>
        <translation>Fenstergröße</translation>
    </message>
    <message>
        <source>.csv (Excel)</source>
        <translation>.csv (Excel)</translation>
    </message>
    <message>
        <source>SIM nevek</source>
        <translation>SIM-Namen</translation>
    </message>
    <message>
        <source>Az összes eseményhez hozzárendeljük a fenti lista telefonszámait! Biztosan folytatja?</source>
        <translation>Die Telefonnummern der obigen Liste werden allen Ereignissen zugeordnet! Wirklich fortfahren?</translation>
    </message>
    <message>
        <source>Sablon Betöltése</source>
        <translation>Vorlage laden</translation>
    </message>
    <message>
        <source>Alap ContactID kódok betöltése</source>
        <translation>Standard-ContactID-Codes laden</translation>
    </message>
    <message>
        <source>Szinkronizálás</source>
        <translation>Synchronisieren</translation>
    </message>
    <message>
        <source>A telefonszámban csak számjegy és az első helyen &quot;+&quot; állhat, legfeljebb 16 karakter; a többit kihagytuk.</source>
        <translation>Eine Telefonnummer enthält nur Ziffern und an erster Stelle ein &quot;+&quot;, höchstens 16 Zeichen; der Rest wurde weggelassen.</translation>
    </message>
    <message>
        <source>DEMO mód, nincs eszköz</source>
        <translation>DEMO-Modus, kein Gerät</translation>
    </message>
    <message>
        <source>Vezérlő telefonszámok feltöltése sikeres!</source>
        <translation>Steuer-Rufnummern erfolgreich hochgeladen!</translation>
    </message>
    <message>
        <source>Ügyfél:</source>
        <translation>Kunde:</translation>
    </message>
    <message>
        <source>Nyelv kiválasztása</source>
        <translation>Sprache wählen</translation>
    </message>
    <message>
        <source>Fájl mentve: %1</source>
        <translation>Datei gespeichert: %1</translation>
    </message>
    <message>
        <source>Fájl megnyitva: %1</source>
        <translation>Datei geöffnet: %1</translation>
    </message>
    <message>
        <source>A kódban csak számjegy, A-F, &quot;?&quot; és &quot;x&quot; állhat, legfeljebb %1 karakter; a többit kihagytuk.</source>
        <translation>Ein Code enthält nur Ziffern, A-F, &quot;?&quot; und &quot;x&quot;, höchstens %1 Zeichen; der Rest wurde weggelassen.</translation>
    </message>
    <message>
        <source>Megszakítás</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Leállítja a folyamatban lévő átvitelt; a félbemaradt átvitel sikertelennek számít.</source>
        <translation>Stoppt die laufende Übertragung; eine abgebrochene Übertragung gilt als fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Előzmények...</source>
        <translation>Verlauf...</translation>
    </message>
    <message>
        <source>Összehasonlítás...</source>
        <translation>Vergleichen...</translation>
    </message>
    <message>
        <source>Az ellenőrzés ezeket találta:</source>
        <translation>Die Prüfung hat Folgendes gefunden:</translation>
    </message>
    <message>
        <source>BUS panel</source>
        <translation>BUS-Panel</translation>
    </message>
    <message>
        <source>Átadási jegyzőkönyv…</source>
        <translation>Übergabeprotokoll…</translation>
    </message>
    <message>
        <source>VOICE fejlcéc szerkesztő</source>
        <translation>VOICE-Kopf-Editor</translation>
    </message>
    <message>
        <source>Ezeknél a listáknál az eszköz értéke nincs a választható elemek között:</source>
        <translation>In diesen Listen ist der Wert des Geräts keine der Auswahlmöglichkeiten:</translation>
    </message>
    <message>
        <source>Az olvasás felülírja őket az eszközben tárolt értékekkel.</source>
        <translation>Das Lesen ersetzt sie durch die Werte im Gerät.</translation>
    </message>
    <message>
        <source>%1 beállítás módosítása még nincs elküldve az eszközbe.</source>
        <translation>Änderungen an %1 Einstellung(en) wurden noch nicht an das Gerät gesendet.</translation>
    </message>
    <message>
        <source>Folytatja?</source>
        <translation>Fortfahren?</translation>
    </message>
    <message>
        <source>A fájl megnyitása felülírja őket.</source>
        <translation>Das Öffnen der Datei ersetzt sie.</translation>
    </message>
    <message>
        <source>Kilépéskor elvesznek.</source>
        <translation>Beim Beenden gehen sie verloren.</translation>
    </message>
</context>
<context>
    <name>CompactMenus</name>
    <message>
        <source>Telepítői leírás</source>
        <translation>Installationsanleitung</translation>
    </message>
    <message>
        <source>Funciók</source>
        <translation>Funktionen</translation>
    </message>
    <message>
        <source>Leírások</source>
        <translation>Beschreibungen</translation>
    </message>
    <message>
        <source>Szoftver frissítés</source>
        <translation>Software-Aktualisierung</translation>
    </message>
    <message>
        <source>SMS központ telefonszám</source>
        <translation>SMS-Zentralennummer</translation>
    </message>
    <message>
        <source>Egyenleg lekérdezés (T-Mobile)</source>
        <translation>Guthabenabfrage (T-Mobile)</translation>
    </message>
    <message>
        <source>Voice hívás test (Nincs HANG!)</source>
        <translation>Sprachanruftest (kein Ton!)</translation>
    </message>
</context>
<context>
    <name>CompareWindow</name>
    <message>
        <source>Az ablak tartalma</source>
        <translation>Inhalt des Fensters</translation>
    </message>
    <message>
        <source>Az eszköz utolsó kiolvasása</source>
        <translation>Letztes Auslesen des Geräts</translation>
    </message>
    <message>
        <source>Fájl</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Előzmény bejegyzés</source>
        <translation>Verlaufseintrag</translation>
    </message>
    <message>
        <source>Üres eszköz alapértékei</source>
        <translation>Standardwerte eines leeren Geräts</translation>
    </message>
    <message>
        <source>olvasás</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>küldés</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>sikertelen küldés</source>
        <translation>fehlgeschlagenes Senden</translation>
    </message>
    <message>
        <source>Konfigurációs fájl (*.dat)</source>
        <translation>Konfigurationsdatei (*.dat)</translation>
    </message>
    <message>
        <source>Minden fájl</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <source>Az eszközt ebben a futásban még nem olvasta ki.</source>
        <translation>Das Gerät wurde in dieser Sitzung noch nicht ausgelesen.</translation>
    </message>
    <message>
        <source>Válasszon fájlt.</source>
        <translation>Wählen Sie eine Datei.</translation>
    </message>
    <message>
        <source>Még nincs előzmény.</source>
        <translation>Noch kein Verlauf.</translation>
    </message>
    <message>
        <source>Beállítás</source>
        <translation>Einstellung</translation>
    </message>
    <message>
        <source>A két beállítás megegyezik.</source>
        <translation>Die beiden Konfigurationen sind gleich.</translation>
    </message>
    <message>
        <source>Eltérő beállítások: %1</source>
        <translation>Abweichende Einstellungen: %1</translation>
    </message>
    <message>
        <source>Összehasonlítás</source>
        <translation>Vergleich</translation>
    </message>
    <message>
        <source>Tallózás...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source>Csak az eltérések</source>
        <translation>Nur Unterschiede</translation>
    </message>
    <message>
        <source>Kódok és jelszavak megjelenítése</source>
        <translation>Codes und Passwörter anzeigen</translation>
    </message>
    <message>
        <source>Bezárás</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>ConfigurationKeeper</name>
    <message>
        <source>A frissítés előtti beállítások nem olvashatók ki (%1); a firmware nem változott.</source>
        <translation>Die Einstellungen konnten vor dem Update nicht gelesen werden (%1); die Firmware wurde nicht geändert.</translation>
    </message>
    <message>
        <source>A beállítások nem olvashatók ki (%1).</source>
        <translation>Die Einstellungen konnten nicht gelesen werden (%1).</translation>
    </message>
    <message>
        <source>A beállítások visszaírása nem sikerült (%1).</source>
        <translation>Das Zurückschreiben der Einstellungen ist fehlgeschlagen (%1).</translation>
    </message>
    <message>
        <source>A frissítés előtti beállítások ebben a fájlban vannak: %1</source>
        <translation>Die Einstellungen von vor dem Update sind in dieser Datei gespeichert: %1</translation>
    </message>
    <message>
        <source>A frissítés előtti beállítások az előzmények %1. bejegyzésében vannak.</source>
        <translation>Die Einstellungen von vor dem Update sind im Verlauf als Eintrag %1 gespeichert.</translation>
    </message>
    <message>
        <source>A frissítés előtti beállítások nem őrizhetők meg (%1); a firmware nem változott.</source>
        <translation>Die Einstellungen von vor dem Update können nicht gespeichert werden (%1); die Firmware wurde nicht geändert.</translation>
    </message>
</context>
<context>
    <name>ContactIdSmsPage</name>
    <message>
        <source>Contact ID fordítása SMS-re</source>
        <translation>Contact ID in SMS umwandeln</translation>
    </message>
    <message>
        <source>Contact ID tábla küldése/olvasása</source>
        <translation>Contact ID-Tabelle senden/lesen</translation>
    </message>
    <message>
        <source>SMS után hanghívást is kezdeményez</source>
        <translation>Nach SMS auch Sprachanruf</translation>
    </message>
    <message>
        <source>Partició elnevezések</source>
        <translation>Partitionsnamen</translation>
    </message>
    <message>
        <source>Alap zónák betöltése</source>
        <translation>Standardzonen laden</translation>
    </message>
    <message>
        <source>ContactID kódok elnevezései</source>
        <translation>Namen der ContactID-Codes</translation>
    </message>
    <message>
        <source>Alap kódtábla betöltése</source>
        <translation>Standard-Codetabelle laden</translation>
    </message>
    <message>
        <source>Jelölje ki mely számokra kíván SMS-t küldeni</source>
        <translation>Wählen Sie die Nummern, an die SMS gesendet werden sollen</translation>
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
        <translation>Allen Ereignissen zuordnen</translation>
    </message>
    <message>
        <source>Partíció/zóna</source>
        <translation>Bereich/Zone</translation>
    </message>
    <message>
        <source>Elnevezés</source>
        <translation>Bezeichnung</translation>
    </message>
    <message>
        <source>Kód</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>A riasztóközpont Contact ID jelzéseiből SMS lesz: az üzenet a két táblázat jobb oldali oszlopának szövegeit viszi. Mindkét táblázatot ki kell tölteni (vagy az alap kódokat betölteni), üres táblázattal a funkció nem működik. A címzetteket eseményenként, a sor kijelölése után lehet megadni. A központnak az &quot;5555&quot; számot, vagy az &quot;5555&quot;-öt és utána egy telefonszámot kell hívnia. A zónakódban a &quot;?&quot; bármely számjegyet jelent.</source>
        <translation>Aus den Contact-ID-Meldungen der Zentrale wird eine SMS: sie enthält die Texte der rechten Spalten beider Tabellen. Beide Tabellen müssen ausgefüllt sein (oder die Standardcodes geladen); mit leeren Tabellen funktioniert die Funktion nicht. Die Empfänger werden je Ereignis gewählt, nachdem seine Zeile markiert ist. Die Zentrale muss &quot;5555&quot; wählen, oder &quot;5555&quot; gefolgt von einer Rufnummer. Ein &quot;?&quot; im Zonencode steht für eine beliebige Ziffer.</translation>
    </message>
</context>
<context>
    <name>ContactIdText</name>
    <message>
        <source>%1 %2 — partíció %3, zóna %4</source>
        <translation>%1 %2 — Bereich %3, Zone %4</translation>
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
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>ConverterExchange</name>
    <message>
        <source>Rendszerüzenetek ügyfélazonositó kitoltése kötelező</source>
        <translation>Der Kundencode der Systemmeldungen muss ausgefüllt werden</translation>
    </message>
    <message>
        <source>Előbb olvassa ki a készüléket!</source>
        <translation>Lesen Sie das Gerät zuerst aus!</translation>
    </message>
    <message>
        <source>Egy művelet még folyamatban van.</source>
        <translation>Ein Vorgang läuft noch.</translation>
    </message>
</context>
<context>
    <name>ConverterWindow</name>
    <message>
        <source>Biztosan leállitja az átalakitót és belép TELNET módba?</source>
        <translation>Den Umsetzer anhalten und in den TELNET-Modus wechseln?</translation>
    </message>
    <message>
        <source>Biztosan leállitja az átalakitót és belép GSM ROUTE módba?</source>
        <translation>Den Umsetzer anhalten und in den GSM-ROUTE-Modus wechseln?</translation>
    </message>
    <message>
        <source>Verzió: 1.0</source>
        <translation>Version: 1.0</translation>
    </message>
    <message>
        <source>Biztosan újra akarja inditani az átalakitót?</source>
        <translation>Den Umsetzer wirklich neu starten?</translation>
    </message>
    <message>
        <source>szoftver verzio&gt; 1.</source>
        <translation>Softwareversion&gt; 1.</translation>
    </message>
    <message>
        <source>Egy művelet még folyamatban van.</source>
        <translation>Ein Vorgang läuft noch.</translation>
    </message>
    <message>
        <source>Leirás</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Az átalakitó beállitásai: a három rendszerüzenet Contact ID kódja és kapcsolója, a rendszerüzenetek ügyfélazonositója, a külső kommunikáció, a tartalék ág, a vonalszimulátor, a handshake jelérzékenység és a GPRS APN. Az &quot;Olvasás&quot; kiolvassa, az &quot;Elküldés&quot; beirja őket.</source>
        <translation>Die Einstellungen des Umsetzers: Contact-ID-Code und Schalter der drei Systemmeldungen, der Kundencode der Systemmeldungen, die externe Kommunikation, der Reserveweg, der Leitungssimulator, die Handshake-Empfindlichkeit und der GPRS-APN. &quot;Lesen&quot; liest sie aus, &quot;Senden&quot; schreibt sie.</translation>
    </message>
    <message>
        <source>TELNET mód: válassza az Extra menü &quot;Telnet mode&quot; pontját, majd zárja be a programot. Inditson egy terminál programot a soros porton 9600 baud, paritás nélkül, 1 stop bit beállitással.</source>
        <translation>TELNET-Modus: Wählen Sie im Menü Extra &quot;Telnet mode&quot; und schließen Sie dann das Programm. Starten Sie ein Terminalprogramm am seriellen Port mit 9600 Baud, ohne Parität, 1 Stoppbit.</translation>
    </message>
    <message>
        <source>Rendben</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Konverter</source>
        <translation>Umsetzer</translation>
    </message>
    <message>
        <source>Modul leszakadás</source>
        <translation>Modul getrennt</translation>
    </message>
    <message>
        <source>szerver leszakadás</source>
        <translation>Server getrennt</translation>
    </message>
    <message>
        <source>szerver visszaállás</source>
        <translation>Server wieder da</translation>
    </message>
    <message>
        <source>Renszerüzenetek ügyfélazonositó kód:</source>
        <translation>Kundencode der Systemmeldungen:</translation>
    </message>
    <message>
        <source>Külső kommunikáció</source>
        <translation>Externe Kommunikation</translation>
    </message>
    <message>
        <source>Nincs használva</source>
        <translation>Nicht verwendet</translation>
    </message>
    <message>
        <source>ContactID konvertálatlan</source>
        <translation>ContactID unverändert</translation>
    </message>
    <message>
        <source>Tartalék ág</source>
        <translation>Reserveweg</translation>
    </message>
    <message>
        <source>Nem használt</source>
        <translation>Nicht benutzt</translation>
    </message>
    <message>
        <source>GPRS külső porton</source>
        <translation>GPRS am externen Port</translation>
    </message>
    <message>
        <source>GPRS külső porton, LAN tiltva</source>
        <translation>GPRS am externen Port, LAN gesperrt</translation>
    </message>
    <message>
        <source>Vonalszimulátor</source>
        <translation>Leitungssimulator</translation>
    </message>
    <message>
        <source>Nem használva</source>
        <translation>Nicht verwendet</translation>
    </message>
    <message>
        <source>Bekapcsolva</source>
        <translation>Eingeschaltet</translation>
    </message>
    <message>
        <source>Handshake jelérzékenység</source>
        <translation>Handshake-Empfindlichkeit</translation>
    </message>
    <message>
        <source>GPRS APN kapcsolodási név</source>
        <translation>GPRS-APN-Verbindungsname</translation>
    </message>
    <message>
        <source>Olvasás</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>Elküldés</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>újrainditás</source>
        <translation>Neustart</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Verzió</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Olvasás folyamatban…</source>
        <translation>Lesen läuft…</translation>
    </message>
    <message>
        <source>Olvasás sikeres.</source>
        <translation>Lesen erfolgreich.</translation>
    </message>
    <message>
        <source>Olvasás sikertelen: a konverter nem válaszolt (%1 / %2 bájt kiolvasva).</source>
        <translation>Lesen fehlgeschlagen: der Konverter hat nicht geantwortet (%1 / %2 Bytes gelesen).</translation>
    </message>
    <message>
        <source>Elküldés sikeres: a konverter minden bájtot nyugtázott.</source>
        <translation>Gesendet: der Konverter hat jedes Byte bestätigt.</translation>
    </message>
    <message>
        <source>Elküldés sikertelen: a konverter nem nyugtázta a(z) %1. címet (%2 / %3 bájt elküldve).</source>
        <translation>Senden fehlgeschlagen: der Konverter hat Adresse %1 nicht bestätigt (%2 / %3 Bytes gesendet).</translation>
    </message>
    <message>
        <source>Várakozás a konverter válaszára…</source>
        <translation>Warten auf die Antwort des Konverters…</translation>
    </message>
    <message>
        <source>Elküldés folyamatban…</source>
        <translation>Senden läuft…</translation>
    </message>
</context>
<context>
    <name>DeviceSearch</name>
    <message>
        <source>A port neve vezérlőkaraktert tartalmaz, ilyen nevű port nem nyitható meg. Válasszon portot a listából, vagy írja be az eszköz elérési útját.</source>
        <translation>Der Portname enthält ein Steuerzeichen; ein Port mit diesem Namen kann nicht geöffnet werden. Wählen Sie einen Port aus der Liste oder geben Sie den Pfad des Geräts ein.</translation>
    </message>
</context>
<context>
    <name>DoorPhoneWindow</name>
    <message>
        <source>Lakás1:</source>
        <translation>Wohnung 1:</translation>
    </message>
    <message>
        <source>Lakás 1 tartalék:</source>
        <translation>Wohnung 1 Ersatz:</translation>
    </message>
    <message>
        <source>Lakás 2:</source>
        <translation>Wohnung 2:</translation>
    </message>
    <message>
        <source>Lakás 2 tartalék:</source>
        <translation>Wohnung 2 Ersatz:</translation>
    </message>
    <message>
        <source>Lakás 3:</source>
        <translation>Wohnung 3:</translation>
    </message>
    <message>
        <source>Lakás 3 tartalék:</source>
        <translation>Wohnung 3 Ersatz:</translation>
    </message>
    <message>
        <source>Lakás 4: </source>
        <translation>Wohnung 4: </translation>
    </message>
    <message>
        <source>Lakás 4 tartalék:</source>
        <translation>Wohnung 4 Ersatz:</translation>
    </message>
    <message>
        <source>Eszköz Programfrissítése</source>
        <translation>Gerätefirmware aktualisieren</translation>
    </message>
    <message>
        <source>Olvasás</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>Elküldés</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Újrainditás</source>
        <translation>Neustart</translation>
    </message>
    <message>
        <source>Biztosan újra akarja indítani a modult?</source>
        <translation>Modul wirklich neu starten?</translation>
    </message>
    <message>
        <source>Modul állapotok megjelenítése</source>
        <translation>Modulzustand anzeigen</translation>
    </message>
    <message>
        <source>Napló kiolvasása</source>
        <translation>Protokoll auslesen</translation>
    </message>
    <message>
        <source>Térerő</source>
        <translation>Signalstärke</translation>
    </message>
    <message>
        <source>Normál nézetre vált</source>
        <translation>Zur normalen Ansicht</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Biztonsági kód nem megfelelő</source>
        <translation>Ungültiger Sicherheitscode</translation>
    </message>
    <message>
        <source>Kompakt nézet</source>
        <translation>Kompaktansicht</translation>
    </message>
    <message>
        <source>Csöngetési idő [mp.]:</source>
        <translation>Klingelzeit [s]:</translation>
    </message>
    <message>
        <source>Beszélgetési idő:</source>
        <translation>Gesprächsdauer:</translation>
    </message>
    <message>
        <source>SMS biztonsági kód:</source>
        <translation>SMS-Sicherheitscode:</translation>
    </message>
    <message>
        <source>SMS átírányítás</source>
        <translation>SMS-Weiterleitung</translation>
    </message>
    <message>
        <source>Kimenet %1.</source>
        <translation>Ausgang %1</translation>
    </message>
    <message>
        <source>mp.</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Bejövő híváskor vezérlés</source>
        <translation>Schalten bei Anruf</translation>
    </message>
    <message>
        <source>Hivószámazonosítással vezérlés</source>
        <translation>Schalten per Rufnummernerkennung</translation>
    </message>
    <message>
        <source>Mikrofon </source>
        <translation>Mikrofon </translation>
    </message>
    <message>
        <source>Hangszoró</source>
        <translation>Lautsprecher</translation>
    </message>
    <message>
        <source>Éjszakai tiltás</source>
        <translation>Nachtsperre</translation>
    </message>
    <message>
        <source>órától</source>
        <translation>ab (Uhr)</translation>
    </message>
    <message>
        <source>óráig</source>
        <translation>bis (Uhr)</translation>
    </message>
</context>
<context>
    <name>EventLogCsv</name>
    <message>
        <source>Jelzés;Dátum;GSM térerő (0-31);Hálózat státusza;Megjegyzés/Paraméter;</source>
        <translation>Meldung;Datum;GSM-Signal (0-31);Netzstatus;Bemerkung/Parameter;</translation>
    </message>
</context>
<context>
    <name>EventLogRead</name>
    <message>
        <source>Eseménynapló olvasása</source>
        <translation>Ereignisprotokoll lesen</translation>
    </message>
    <message>
        <source>A(z) %1. bejegyzéstől kezdődő blokk %2 olvasás után sem megbízható (sérült vagy eltérő válaszok); az olvasás sikertelen.</source>
        <translation>Der Block ab Eintrag %1 ist auch nach %2 Lesevorgängen nicht zuverlässig (beschädigte oder abweichende Antworten); das Lesen ist fehlgeschlagen.</translation>
    </message>
</context>
<context>
    <name>EventLogWindow</name>
    <message>
        <source>Eseménynapló</source>
        <translation>Ereignisprotokoll</translation>
    </message>
    <message>
        <source>Esemény</source>
        <translation>Ereignis</translation>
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
        <translation>GSM-Netz</translation>
    </message>
    <message>
        <source>Megjegyzés / paraméter</source>
        <translation>Bemerkung / Parameter</translation>
    </message>
    <message>
        <source>Olvasás</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>Olvasás megállítása</source>
        <translation>Lesen anhalten</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>CSV exportieren</translation>
    </message>
    <message>
        <source>Open CSV</source>
        <translation>CSV öffnen</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Térkép megnyitása</source>
        <translation>Karte öffnen</translation>
    </message>
</context>
<context>
    <name>EventRecord</name>
    <message>
        <source>Zárás</source>
        <translation>Scharf</translation>
    </message>
    <message>
        <source>Nyitás</source>
        <translation>Unscharf</translation>
    </message>
    <message>
        <source>Bejövő hívás azonosítva</source>
        <translation>Eingehender Anruf erkannt</translation>
    </message>
    <message>
        <source>Bejövő hívás elutasítva</source>
        <translation>Eingehender Anruf abgewiesen</translation>
    </message>
    <message>
        <source>GSM leszakadt</source>
        <translation>GSM-Verbindung verloren</translation>
    </message>
    <message>
        <source>GSM feljelentkezve</source>
        <translation>GSM angemeldet</translation>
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
        <translation>00: deaktiviert</translation>
    </message>
    <message>
        <source>01/ 24h normál bemenet</source>
        <translation>01: 24h Normaleingang</translation>
    </message>
    <message>
        <source>02/ Központi bemenet</source>
        <translation>02: Zentralen-Eingang</translation>
    </message>
    <message>
        <source>03/ Központi késl. bemenet</source>
        <translation>03: Zentralen-Eingang verz.</translation>
    </message>
    <message>
        <source>04/ Késletetet bemenet</source>
        <translation>04: Verzögerter Eingang</translation>
    </message>
    <message>
        <source>05/ Ki/be kapcsolás</source>
        <translation>05: Modul scharf/unscharf</translation>
    </message>
    <message>
        <source>Alaphelyzetben nyitott (NO)</source>
        <translation>Schließer (NO)</translation>
    </message>
    <message>
        <source>Alaphelyzetben zárt (NC)</source>
        <translation>Öffner (NC)</translation>
    </message>
    <message>
        <source>Invertált működés</source>
        <translation>Invertierter Betrieb</translation>
    </message>
    <message>
        <source>Automatikus riasztás bekapcsoláskor</source>
        <translation>Autom. Alarm beim Einschalten</translation>
    </message>
    <message>
        <source>Visszaállásról is SMS/hívás</source>
        <translation>SMS/Anruf auch bei Rückstellung</translation>
    </message>
    <message>
        <source>Szirénahang</source>
        <translation>Sirenenton</translation>
    </message>
    <message>
        <source>Hangüzenet küldése</source>
        <translation>Sprachnachricht senden</translation>
    </message>
    <message>
        <source>Távfelügyelet értesítés</source>
        <translation>Meldung an Leitstelle</translation>
    </message>
    <message>
        <source>Híváskor nem kell felvenni!</source>
        <translation>Anruf muss nicht angenommen werden!</translation>
    </message>
    <message>
        <source>DTMF nyugtázás híváskor</source>
        <translation>DTMF-Quittierung bei Anruf</translation>
    </message>
    <message>
        <source>Riasztási feszültség érték</source>
        <translation>Alarm-Spannungsschwelle</translation>
    </message>
    <message>
        <source>SMS szöveg:</source>
        <translation>SMS-Text:</translation>
    </message>
    <message>
        <source>Értesítendő telefonszámok beállítása:</source>
        <translation>Zu benachrichtigende Rufnummern:</translation>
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
        <translation>Sprachanruf</translation>
    </message>
</context>
<context>
    <name>FirmwareDownloadWindow</name>
    <message>
        <source>Nincs elérhető új Firmware!</source>
        <translation>Keine neue Firmware verfügbar!</translation>
    </message>
    <message>
        <source>Hangmenü feltöltés tiltása</source>
        <translation>Sprachmenü-Upload deaktiviert</translation>
    </message>
    <message>
        <source>Firmware frissítés indítása</source>
        <translation>Programmaktualisierung starten</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Download OLD firmware!</source>
        <translation>ALTE Firmware laden!</translation>
    </message>
    <message>
        <source>A modulban levő firmware (%1) újabb, mint a betöltendő %2: a betöltés régebbi változatra cseréli. Biztosan betölti?</source>
        <translation>Die Firmware im Modul (%1) ist neuer als die zu ladende %2: das Laden ersetzt sie durch eine ältere Version. Trotzdem laden?</translation>
    </message>
    <message>
        <source>Hardver: </source>
        <translation>Hardware: </translation>
    </message>
    <message>
        <source>Sikertelen firmware frissítés</source>
        <translation>Firmware-Aktualisierung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Sikertelen firmware frissítés: %1</source>
        <translation>Firmware-Aktualisierung fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Beállítás</source>
        <translation>Einstellung</translation>
    </message>
    <message>
        <source>Előtte</source>
        <translation>Vorher</translation>
    </message>
    <message>
        <source>Most</source>
        <translation>Jetzt</translation>
    </message>
    <message>
        <source>Beállítások visszaírása</source>
        <translation>Einstellungen zurückschreiben</translation>
    </message>
    <message>
        <source>Beállítások kiolvasása a frissítés előtt...</source>
        <translation>Einstellungen werden vor dem Update gelesen...</translation>
    </message>
    <message>
        <source>Beállítások kiolvasása a frissítés után...</source>
        <translation>Einstellungen werden nach dem Update gelesen...</translation>
    </message>
    <message>
        <source>A beállítások megmaradtak: %1 beállítás, mind változatlan.</source>
        <translation>Die Einstellungen sind erhalten: %1 Einstellungen, alle unverändert.</translation>
    </message>
    <message>
        <source>Beállítások visszaírása...</source>
        <translation>Einstellungen werden zurückgeschrieben...</translation>
    </message>
    <message>
        <source>A megőrzött beállítások nem felelnek meg az írás előtti ellenőrzésnek; semmi nem lett elküldve.</source>
        <translation>Die gespeicherten Einstellungen bestehen die Prüfungen vor dem Schreiben nicht; nichts wurde gesendet.</translation>
    </message>
    <message>
        <source>Beállítások visszaírva, visszaolvasva és összevetve: %1 beállítás a frissítés előtti szerint.</source>
        <translation>Einstellungen zurückgeschrieben, zurückgelesen und verglichen: %1 Einstellungen wie vor dem Update.</translation>
    </message>
    <message>
        <source>%1 beállítás másként olvasható vissza, mint ahogy visszaírtuk.</source>
        <translation>%1 Einstellungen werden anders zurückgelesen, als sie geschrieben wurden.</translation>
    </message>
    <message>
        <source>Az új firmware %1 beállítást megváltoztatott; a lista a frissítés előtti és a mostani értéket mutatja.</source>
        <translation>Die neue Firmware hat %1 Einstellungen geändert; die Liste zeigt den Wert vor dem Update und jetzt.</translation>
    </message>
</context>
<context>
    <name>FirmwareHex</name>
    <message>
        <source>Nem hexadecimális karakter a firmware fájlban (%1. sor, %2. oszlop)</source>
        <translation>Nicht-hexadezimales Zeichen in der Firmware-Datei (Zeile %1, Spalte %2)</translation>
    </message>
    <message>
        <source>A firmware fájlban páratlan számú hexadecimális számjegy van</source>
        <translation>Die Firmware-Datei enthält eine ungerade Anzahl hexadezimaler Ziffern</translation>
    </message>
</context>
<context>
    <name>FirmwareImageStore</name>
    <message>
        <source>Nincs firmware fájl: %1</source>
        <translation>Keine Firmware-Datei: %1</translation>
    </message>
    <message>
        <source>A firmware fájl nem olvasható: %1</source>
        <translation>Die Firmware-Datei kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>A firmware kép %1 bájt, nem 65536</source>
        <translation>Das Firmware-Abbild hat %1 Byte statt 65536</translation>
    </message>
</context>
<context>
    <name>FirmwareUpdate</name>
    <message>
        <source>A firmware frissítés nem fejeződött be: a modult újra frissíteni kell, mielőtt használatba kerül!</source>
        <translation>Das Firmware-Update wurde nicht abgeschlossen: Das Modul muss erneut aktualisiert werden, bevor es benutzt wird!</translation>
    </message>
    <message>
        <source>Ehhez a processzorhoz nincs firmware kép.</source>
        <translation>Für diesen Prozessor gibt es kein Firmware-Abbild.</translation>
    </message>
    <message>
        <source>A programozás csak egy teljes firmware letöltés után indítható.</source>
        <translation>Die Programmierung kann erst nach einem vollständigen Firmware-Download gestartet werden.</translation>
    </message>
    <message>
        <source>Firmware frissítés sikeres! Új firmware verzió: %1.%2</source>
        <translation>Firmware-Update erfolgreich! Neue Firmware-Version: %1.%2</translation>
    </message>
    <message>
        <source>A modul a frissítés után a(z) %1 firmware számot jelenti, nem a várt %2-t.</source>
        <translation>Das Modul meldet nach dem Update die Firmware-Nummer %1 statt der erwarteten %2.</translation>
    </message>
    <message>
        <source>Firmware frissítés</source>
        <translation>Firmware-Aktualisierung</translation>
    </message>
</context>
<context>
    <name>FormBinder</name>
    <message>
        <source>00/ Nem használt</source>
        <translation>00: deaktiviert</translation>
    </message>
    <message>
        <source>01/ 24h normál bemenet</source>
        <translation>01: 24h Normaleingang</translation>
    </message>
    <message>
        <source>02/ Tartalék</source>
        <translation>02: Reserviert</translation>
    </message>
    <message>
        <source>03/ Riasztó normál</source>
        <translation>03: Alarm normal</translation>
    </message>
    <message>
        <source>04/ Riasztó késleltetett</source>
        <translation>04: Alarm verzögert</translation>
    </message>
    <message>
        <source>05/ Élesít/hatástalanít</source>
        <translation>05: Modul scharf/unscharf</translation>
    </message>
    <message>
        <source>Élesítés a kimeneten</source>
        <translation>Scharfzustand am Ausgang</translation>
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
        <translation>Es wurde nichts gesendet oder gespeichert; bitte den Wert korrigieren.</translation>
    </message>
    <message>
        <source>Biztosan el akarja küldeni az adatokat?</source>
        <translation>Daten wirklich senden?</translation>
    </message>
    <message>
        <source>Művelet van folyamatban, biztosan ki akar lépni?!</source>
        <translation>Vorgang läuft, wirklich beenden?!</translation>
    </message>
    <message>
        <source>Biztosan ki akar lépni?</source>
        <translation>Wirklich beenden?</translation>
    </message>
    <message>
        <source>Keresés</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Read numbers from memory</source>
        <translation>Nummern aus dem Speicher lesen</translation>
    </message>
    <message>
        <source>Feltöltés</source>
        <translation>Hochladen</translation>
    </message>
    <message>
        <source>Fájlból betöltés</source>
        <translation>Aus Datei laden</translation>
    </message>
    <message>
        <source>Fájlba mentés</source>
        <translation>In Datei speichern</translation>
    </message>
    <message>
        <source>Olvasás</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>Elküldés</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Újrainditás</source>
        <translation>Neustart</translation>
    </message>
    <message>
        <source>Biztosan újra akarja indítani a modult?</source>
        <translation>Modul wirklich neu starten?</translation>
    </message>
    <message>
        <source>Egyéb beállítások</source>
        <translation>Weitere Einstellungen</translation>
    </message>
    <message>
        <source>Fájlból olvasás</source>
        <translation>Aus Datei lesen</translation>
    </message>
    <message>
        <source>Modul állapotok megjelenítése</source>
        <translation>Modulzustand anzeigen</translation>
    </message>
    <message>
        <source>Eseménynapló lekérdezése</source>
        <translation>Ereignisprotokoll abfragen</translation>
    </message>
    <message>
        <source>Térerő napló lekérdezése</source>
        <translation>Feldstärkeprotokoll abfragen</translation>
    </message>
    <message>
        <source>Firmware frissítése</source>
        <translation>Firmware aktualisieren</translation>
    </message>
    <message>
        <source>SIM PIN kód kikapcsolása</source>
        <translation>SIM-PIN deaktivieren</translation>
    </message>
    <message>
        <source>Kártyaegyenleg lekérdezése</source>
        <translation>Kartenguthaben abfragen</translation>
    </message>
    <message>
        <source>Bekötési rajz</source>
        <translation>Anschlussplan</translation>
    </message>
    <message>
        <source>Normál nézetre vált</source>
        <translation>Zur normalen Ansicht</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Biztonsági kód nem megfelelő</source>
        <translation>Ungültiger Sicherheitscode</translation>
    </message>
    <message>
        <source>Konfiguráció (*.dat)</source>
        <translation>Konfiguration (*.dat)</translation>
    </message>
    <message>
        <source>.csv (Excel)</source>
        <translation>.csv (Excel)</translation>
    </message>
    <message>
        <source>KOMPAKT NÉZET</source>
        <translation>KOMPAKTANSICHT</translation>
    </message>
    <message>
        <source>%1. kapu</source>
        <translation>Tor %1</translation>
    </message>
    <message>
        <source>Kimenet üzemmód:</source>
        <translation>Ausgangsmodus:</translation>
    </message>
    <message>
        <source>Idő:</source>
        <translation>Zeit:</translation>
    </message>
    <message>
        <source>Sec</source>
        <translation>Sek.</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>Bejövő híváskor vezérlés</source>
        <translation>Schalten bei Anruf</translation>
    </message>
    <message>
        <source>Hivószámazonosítással vezérlés</source>
        <translation>Schalten per Rufnummernerkennung</translation>
    </message>
    <message>
        <source>SMS sending, output change</source>
        <translation>SMS-Versand bei Ausgangsänderung</translation>
    </message>
    <message>
        <source>Bővítőmodullal használható!</source>
        <translation>Nur mit Erweiterungsmodul!</translation>
    </message>
    <message>
        <source>Teszt</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>SMS biztonsági kód</source>
        <translation>SMS-Sicherheitscode</translation>
    </message>
    <message>
        <source>PC-s biztonsági kód</source>
        <translation>PC-Sicherheitscode</translation>
    </message>
    <message>
        <source>Vezérlő telefonszámok</source>
        <translation>Steuer-Rufnummern</translation>
    </message>
    <message>
        <source>Telefonszám</source>
        <translation>Rufnummer</translation>
    </message>
    <message>
        <source>%1. kapu vezérlése</source>
        <translation>Tor %1 steuern</translation>
    </message>
    <message>
        <source>DTMF vezérlés</source>
        <translation>DTMF-Steuerung</translation>
    </message>
    <message>
        <source>Egyállapotú időzített (MONO)</source>
        <translation>Monostabil zeitgesteuert (MONO)</translation>
    </message>
    <message>
        <source>Kétállapotú (BI)</source>
        <translation>Bistabil (BI)</translation>
    </message>
    <message>
        <source>Élesítés a kimeneten</source>
        <translation>Scharfzustand am Ausgang</translation>
    </message>
</context>
<context>
    <name>GateOptionsWindow</name>
    <message>
        <source>Egyéb beállítások</source>
        <translation>Weitere Einstellungen</translation>
    </message>
    <message>
        <source>Értesítendő telefonszám (táphiba, táphiba visszaállás, életjel, SMS továbbítás)</source>
        <translation>Zu benachrichtigende Rufnummer (Netzausfall, Netzwiederkehr, Lebenszeichen, SMS-Weiterleitung)</translation>
    </message>
    <message>
        <source>Táphiba értesítés</source>
        <translation>Benachrichtigung bei Netzausfall</translation>
    </message>
    <message>
        <source>Értesítési érték</source>
        <translation>Meldeschwelle</translation>
    </message>
    <message>
        <source>SMS szöveg</source>
        <translation>SMS-Text</translation>
    </message>
    <message>
        <source>Táphiba visszaállás értesítés</source>
        <translation>Benachrichtigung bei Netzwiederkehr</translation>
    </message>
    <message>
        <source>SMS továbbítás</source>
        <translation>SMS-Weiterleitung</translation>
    </message>
    <message>
        <source>Életjel küldés</source>
        <translation>Lebenszeichen senden</translation>
    </message>
    <message>
        <source>SMS szöveg:</source>
        <translation>SMS-Text:</translation>
    </message>
    <message>
        <source>naponként</source>
        <translation>Tage Abstand</translation>
    </message>
    <message>
        <source>órakor küldés</source>
        <translation>Uhr senden</translation>
    </message>
    <message>
        <source>nap múlva az első</source>
        <translation>Tage bis zum ersten</translation>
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
        <translation>Lesen Sie das Gerät zuerst aus!</translation>
    </message>
    <message>
        <source>Egy művelet még folyamatban van.</source>
        <translation>Ein Vorgang läuft noch.</translation>
    </message>
</context>
<context>
    <name>GprsCidPage</name>
    <message>
        <source>Ostrel nem található</source>
        <translation>Ostrel nicht gefunden</translation>
    </message>
    <message>
        <source>Életjel:</source>
        <translation>Testruf:</translation>
    </message>
    <message>
        <source>1 perces</source>
        <translation>1 Minute</translation>
    </message>
    <message>
        <source>10 perces</source>
        <translation>10 Minuten</translation>
    </message>
    <message>
        <source>1 órás</source>
        <translation>1 Stunde</translation>
    </message>
    <message>
        <source>Vonalszimulátor:</source>
        <translation>Leitungssimulator:</translation>
    </message>
    <message>
        <source>Kikapcsolva</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>4 jegyű Ügyfélkód:</source>
        <translation>4-stelliger Kundencode:</translation>
    </message>
    <message>
        <source>Automatikus</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Kézi</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>Bemenet%1 riasztás</source>
        <translation>Eingang%1 Alarm</translation>
    </message>
    <message>
        <source>Bemenet%1 visszaállás</source>
        <translation>Eingang%1 Rückstellung</translation>
    </message>
    <message>
        <source>Tamper riasztás</source>
        <translation>Sabotagealarm</translation>
    </message>
    <message>
        <source>Tamper visszaállás</source>
        <translation>Sabotage Rückstellung</translation>
    </message>
    <message>
        <source>Telefon v. riasztás</source>
        <translation>Telefonleitung Alarm</translation>
    </message>
    <message>
        <source>Telefon v. visszaállás</source>
        <translation>Telefonleitung Rückstellung</translation>
    </message>
    <message>
        <source>Elküldés</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Olvasás</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Olvasás folyamatban…</source>
        <translation>Lesen läuft…</translation>
    </message>
    <message>
        <source>Olvasás sikeres.</source>
        <translation>Lesen erfolgreich.</translation>
    </message>
    <message>
        <source>Olvasás sikertelen: a modul nem válaszolt (%1 / %2 bájt kiolvasva).</source>
        <translation>Lesen fehlgeschlagen: das Modul hat nicht geantwortet (%1 / %2 Bytes gelesen).</translation>
    </message>
    <message>
        <source>Elküldés sikeres: a modul minden bájtot nyugtázott.</source>
        <translation>Gesendet: das Modul hat jedes Byte bestätigt.</translation>
    </message>
    <message>
        <source>Elküldés sikertelen: a modul nem nyugtázta a(z) %1. bájtot (%2 / %3 bájt elküldve).</source>
        <translation>Senden fehlgeschlagen: das Modul hat Byte %1 nicht bestätigt (%2 / %3 Bytes gesendet).</translation>
    </message>
    <message>
        <source>Elküldés folyamatban…</source>
        <translation>Senden läuft…</translation>
    </message>
</context>
<context>
    <name>GpsPage</name>
    <message>
        <source>GPS vevő használata</source>
        <translation>GPS-Empfänger verwenden</translation>
    </message>
    <message>
        <source>NMEA GPS kódok küldése</source>
        <translation>NMEA-GPS-Codes senden</translation>
    </message>
    <message>
        <source>Spec. 1. üzemmód</source>
        <translation>Sondermodus 1</translation>
    </message>
    <message>
        <source>GPS idő bélyeg mentése naplóba [sec]</source>
        <translation>GPS-Zeitstempel protokollieren [sec]</translation>
    </message>
    <message>
        <source>GPRS küldési idő</source>
        <translation>GPRS-Sendezeit</translation>
    </message>
</context>
<context>
    <name>GpsWiringWindow</name>
    <message>
        <source>Bekötési rajz</source>
        <translation>Anschlussplan</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>GsmInfoWindow</name>
    <message>
        <source>Network:</source>
        <translation>Netz:</translation>
    </message>
    <message>
        <source>SIM900 software:</source>
        <translation>SIM900-Software:</translation>
    </message>
    <message>
        <source>Jammer detect:</source>
        <translation>Störsendererkennung:</translation>
    </message>
    <message>
        <source>IMEI number:</source>
        <translation>IMEI-Nummer:</translation>
    </message>
    <message>
        <source>SIM card number:</source>
        <translation>SIM-Kartennummer:</translation>
    </message>
    <message>
        <source>SMS service number:</source>
        <translation>SMS-Servicenummer:</translation>
    </message>
    <message>
        <source>Network type:</source>
        <translation>Netztyp:</translation>
    </message>
    <message>
        <source>Network name:</source>
        <translation>Netzname:</translation>
    </message>
    <message>
        <source>GSM információk kiolvasva.</source>
        <translation>GSM-Informationen ausgelesen.</translation>
    </message>
    <message>
        <source>A kiolvasás megszakadt.</source>
        <translation>Das Auslesen wurde unterbrochen.</translation>
    </message>
    <message>
        <source>Újraolvasás</source>
        <translation>Erneut lesen</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>GsmTestWindow</name>
    <message>
        <source>Megjegyzés</source>
        <translation>Bemerkung</translation>
    </message>
    <message>
        <source>A teszt nem indult el: hiányzik a kezelő válasza.</source>
        <translation>Der Test wurde nicht gestartet: Eine Antwort des Bedieners fehlt.</translation>
    </message>
    <message>
        <source>A memóriateszt felülírta a modul beállításainak egy részét. Ha most kilép vagy továbblép, a konfigurációt újra el kell küldeni. Folytatja?</source>
        <translation>Der Speichertest hat einen Teil der Einstellungen des Moduls überschrieben. Wenn Sie jetzt beenden oder weiterschalten, muss die Konfiguration erneut gesendet werden. Fortfahren?</translation>
    </message>
    <message>
        <source>A konfigurációt újra el kell küldeni a modulra!</source>
        <translation>Die Konfiguration muss erneut an das Modul gesendet werden!</translation>
    </message>
</context>
<context>
    <name>HandoverReport</name>
    <message>
        <source>BE</source>
        <translation>EIN</translation>
    </message>
    <message>
        <source>KI</source>
        <translation>AUS</translation>
    </message>
    <message>
        <source>Átadási jegyzőkönyv</source>
        <translation>Übergabeprotokoll</translation>
    </message>
    <message>
        <source>Eszköz</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>Dátum</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Modul állapot</source>
        <translation>Modulstatus</translation>
    </message>
    <message>
        <source>GSM Státusz:</source>
        <translation>GSM-Status:</translation>
    </message>
    <message>
        <source>Hibakód/CID:</source>
        <translation>Fehlercode/CID:</translation>
    </message>
    <message>
        <source>Térerő</source>
        <translation>Signalstärke</translation>
    </message>
    <message>
        <source>Bemenet 1:</source>
        <translation>Eingang 1:</translation>
    </message>
    <message>
        <source>Bemenet 2:</source>
        <translation>Eingang 2:</translation>
    </message>
    <message>
        <source>Bemenet 3:</source>
        <translation>Eingang 3:</translation>
    </message>
    <message>
        <source>Bemenet 4:</source>
        <translation>Eingang 4:</translation>
    </message>
    <message>
        <source>Tamper:</source>
        <translation>Sabotage:</translation>
    </message>
    <message>
        <source>Tápfeszültség:</source>
        <translation>Versorgung:</translation>
    </message>
    <message>
        <source>Ki 1:</source>
        <translation>Ausg. 1:</translation>
    </message>
    <message>
        <source>Ki 2:</source>
        <translation>Ausg. 2:</translation>
    </message>
    <message>
        <source>Ki 3:</source>
        <translation>Ausg. 3:</translation>
    </message>
    <message>
        <source>Ki 4:</source>
        <translation>Ausg. 4:</translation>
    </message>
    <message>
        <source>Élesítés</source>
        <translation>Scharf</translation>
    </message>
    <message>
        <source>Hőmérséklet:</source>
        <translation>Temperatur:</translation>
    </message>
    <message>
        <source>Utolsó CID kód:</source>
        <translation>Letzter CID-Code:</translation>
    </message>
    <message>
        <source>Utolsó események</source>
        <translation>Letzte Ereignisse</translation>
    </message>
    <message>
        <source>Esemény</source>
        <translation>Ereignis</translation>
    </message>
    <message>
        <source>Megjegyzés</source>
        <translation>Bemerkung</translation>
    </message>
    <message>
        <source>Beállítások</source>
        <translation>Einstellungen</translation>
    </message>
</context>
<context>
    <name>HandoverReportExport</name>
    <message>
        <source>Átadási jegyzőkönyv mentése</source>
        <translation>Übergabeprotokoll speichern</translation>
    </message>
    <message>
        <source>PDF fájl (*.pdf *.PDF);;HTML fájl (*.html *.htm)</source>
        <translation>PDF-Datei (*.pdf *.PDF);;HTML-Datei (*.html *.htm)</translation>
    </message>
    <message>
        <source>A jegyzőkönyv nem készült el: %1</source>
        <translation>Das Protokoll wurde nicht geschrieben: %1</translation>
    </message>
    <message>
        <source>A jegyzőkönyv elkészült: %1</source>
        <translation>Das Protokoll ist geschrieben: %1</translation>
    </message>
</context>
<context>
    <name>HeartbeatPage</name>
    <message>
        <source>Életjel küldés</source>
        <translation>Routinemeldung</translation>
    </message>
    <message>
        <source>naponként</source>
        <translation>Tage-Zyklus</translation>
    </message>
    <message>
        <source>órakor küldés</source>
        <translation>Uhr senden</translation>
    </message>
    <message>
        <source>nap múlva az első</source>
        <translation>Tage bis zur ersten</translation>
    </message>
    <message>
        <source>Hanghívás 1. telefonszámra</source>
        <translation>Sprachanruf an Rufnummer 1</translation>
    </message>
    <message>
        <source>Teszt</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>SMS szöveg:</source>
        <translation>SMS-Text:</translation>
    </message>
    <message>
        <source>Értesítendő telefonszámok beállítása:</source>
        <translation>Zu benachrichtigende Rufnummern:</translation>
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
        <translation>Die Verlaufsdatei kann nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>Az előzményfájlt a program egy másik példánya használja: %1</source>
        <translation>Eine andere Instanz des Programms verwendet die Verlaufsdatei: %1</translation>
    </message>
    <message>
        <source>Az előzményfájl sérült, vagy nem előzményfájl; érintetlenül marad: %1</source>
        <translation>Die Verlaufsdatei ist beschädigt oder keine Verlaufsdatei; sie bleibt unverändert: %1</translation>
    </message>
    <message>
        <source>A lemez megtelt, az előzmény nem írható: %1</source>
        <translation>Der Datenträger ist voll; der Verlauf kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>Az előzményfájl nem írható a lemezre (megtelt a lemez?): %1</source>
        <translation>Die Verlaufsdatei kann nicht auf den Datenträger geschrieben werden (Datenträger voll?): %1</translation>
    </message>
    <message>
        <source>Az előzményfájl csak olvasható: %1</source>
        <translation>Die Verlaufsdatei ist schreibgeschützt: %1</translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>Előzmény megnyitva: %1.</source>
        <translation>Verlaufseintrag %1 geöffnet.</translation>
    </message>
    <message>
        <source>Előzmények</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Idő</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Művelet</source>
        <translation>Vorgang</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Változás az előzőhöz képest</source>
        <translation>Änderungen gegenüber dem vorigen</translation>
    </message>
    <message>
        <source>Megjegyzés</source>
        <translation>Bemerkung</translation>
    </message>
    <message>
        <source>Megnyitás</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Mentés fájlba...</source>
        <translation>In Datei speichern...</translation>
    </message>
    <message>
        <source>Összehasonlítás...</source>
        <translation>Vergleichen...</translation>
    </message>
    <message>
        <source>Visszaállítás...</source>
        <translation>Wiederherstellen...</translation>
    </message>
    <message>
        <source>Bezárás</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Küldés</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Sikertelen küldés</source>
        <translation>Fehlgeschlagenes Senden</translation>
    </message>
    <message>
        <source>Olvasás</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Még nincs előzmény: minden sikeres olvasás és küldés ide kerül.</source>
        <translation>Noch kein Verlauf: jedes abgeschlossene Lesen und Senden wird hier festgehalten.</translation>
    </message>
    <message>
        <source>Konfigurációs fájl (*.dat)</source>
        <translation>Konfigurationsdatei (*.dat)</translation>
    </message>
    <message>
        <source>A(z) %1. bejegyzés elmentve: %2</source>
        <translation>Eintrag %1 gespeichert als %2</translation>
    </message>
</context>
<context>
    <name>InstallerGuideWindow</name>
    <message>
        <source>Telepítői leírás</source>
        <translation>Installationsanleitung</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>1. A modult feszültségmentes állapotban szerelje fel, az antennát fém burkolaton kívül, függőlegesen helyezze el.</source>
        <translation>1. Montieren Sie das Modul im spannungslosen Zustand; bringen Sie die Antenne senkrecht außerhalb von Metallgehäusen an.</translation>
    </message>
    <message>
        <source>2. Helyezze be a SIM kártyát. A PIN kód kérését kapcsolja ki, vagy a programban adja meg a PIN kódot.</source>
        <translation>2. Setzen Sie die SIM-Karte ein. Schalten Sie die PIN-Abfrage aus oder geben Sie die PIN im Programm ein.</translation>
    </message>
    <message>
        <source>3. Kösse be a bemeneteket és a kimeneteket a &quot;Bekötési rajz&quot; szerint, majd kapcsolja be a tápellátást (12 V DC).</source>
        <translation>3. Schließen Sie die Ein- und Ausgänge gemäß dem „Anschlussplan“ an und schalten Sie dann die Versorgung ein (12 V DC).</translation>
    </message>
    <message>
        <source>4. Csatlakoztassa a modult a számítógéphez. A program megkeresi, és megnyitja a modul ablakát.</source>
        <translation>4. Verbinden Sie das Modul mit dem Computer. Das Programm findet es und öffnet das Fenster des Moduls.</translation>
    </message>
    <message>
        <source>5. Az &quot;Olvasás&quot; gombbal olvassa ki a beállításokat, állítsa be a telefonszámokat és a bemeneteket, majd az &quot;Elküldés&quot; gombbal írja vissza.</source>
        <translation>5. Lesen Sie die Einstellungen mit „Lesen“ aus, stellen Sie Telefonnummern und Eingänge ein und schreiben Sie sie mit „Senden“ zurück.</translation>
    </message>
    <message>
        <source>6. Ellenőrizze a működést: a &quot;Modul állapot megjelenítése&quot; ablakban nézze meg a térerőt, majd küldjön próba riasztást.</source>
        <translation>6. Prüfen Sie die Funktion: Sehen Sie im Fenster „Modulstatus“ die Feldstärke an und senden Sie dann einen Probealarm.</translation>
    </message>
</context>
<context>
    <name>IoModuleExchange</name>
    <message>
        <source>A modul hibás nyugtát küldött (%1 helyett %2).</source>
        <translation>Das Modul hat eine falsche Quittung gesendet (%2 statt %1).</translation>
    </message>
    <message>
        <source>A modul válasza hibás.</source>
        <translation>Die Antwort des Moduls ist fehlerhaft.</translation>
    </message>
    <message>
        <source>A modul nem válaszolt.</source>
        <translation>Das Modul hat nicht geantwortet.</translation>
    </message>
</context>
<context>
    <name>IoModuleWindow</name>
    <message>
        <source>A modul nyugtázta a beállításokat.</source>
        <translation>Das Modul hat die Einstellungen quittiert.</translation>
    </message>
    <message>
        <source>A beállítások küldése sikertelen: %1</source>
        <translation>Senden der Einstellungen fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Egyállapotú időzített (MONO)</source>
        <translation>Monostabil zeitgesteuert (MONO)</translation>
    </message>
    <message>
        <source>Kétállapotú (BI)</source>
        <translation>Bistabil (BI)</translation>
    </message>
    <message>
        <source>Élesítés a kimeneten</source>
        <translation>Scharfzustand am Ausgang</translation>
    </message>
    <message>
        <source>GSM hiba</source>
        <translation>GSM-Störung</translation>
    </message>
    <message>
        <source>Sikertelen SMS</source>
        <translation>SMS fehlgeschlagen</translation>
    </message>
    <message>
        <source>PSTN Hiba</source>
        <translation>PSTN-Fehler</translation>
    </message>
    <message>
        <source>A modul csak az egyállapotú időzített (MONO) és a kétállapotú (BI) módot ismeri. Ezek a kimenetek MONO módban működnek majd:
%1

Elküldi így a beállításokat?</source>
        <translation>Das Modul kennt nur den monostabilen zeitgesteuerten (MONO) und den bistabilen (BI) Modus. Diese Ausgänge arbeiten im MONO-Modus:
%1

Einstellungen so senden?</translation>
    </message>
    <message>
        <source>Az előző küldés még folyamatban van.</source>
        <translation>Das vorige Senden läuft noch.</translation>
    </message>
    <message>
        <source>A soros port nem nyitható meg.</source>
        <translation>Die serielle Schnittstelle kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Küldés folyamatban...</source>
        <translation>Senden läuft...</translation>
    </message>
    <message>
        <source>Üzemmód:</source>
        <translation>Betriebsart:</translation>
    </message>
    <message>
        <source>Idő:</source>
        <translation>Zeit:</translation>
    </message>
    <message>
        <source>Elküldés</source>
        <translation>Senden</translation>
    </message>
</context>
<context>
    <name>LiftPage</name>
    <message>
        <source>Invertált működés</source>
        <translation>Invertierter Betrieb</translation>
    </message>
    <message>
        <source>Visszaállásról is SMS/hívás</source>
        <translation>SMS/Anruf auch bei Rückstellung</translation>
    </message>
    <message>
        <source>Érzékenység:</source>
        <translation>Empfindlichkeit:</translation>
    </message>
    <message>
        <source>SMS szöveg:</source>
        <translation>SMS-Text:</translation>
    </message>
    <message>
        <source>Értesítendő telefonszámok beállítása:</source>
        <translation>Zu benachrichtigende Rufnummern:</translation>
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
        <translation>Sprachanruf</translation>
    </message>
</context>
<context>
    <name>LineSimulatorPage</name>
    <message>
        <source>Vonalszimulátor működési mód</source>
        <translation>Betriebsart Leitungssimulator</translation>
    </message>
    <message>
        <source>Csak GSM</source>
        <translation>Nur GSM</translation>
    </message>
    <message>
        <source>Telefonvonal (PSTN), tartalék GSM</source>
        <translation>Telefonleitung (PSTN), GSM-Backup</translation>
    </message>
    <message>
        <source>GSM, tartalék telefonvonal (PSTN)</source>
        <translation>GSM, Telefonleitung (PSTN) Backup</translation>
    </message>
    <message>
        <source>Vonali feszültség [V]</source>
        <translation>Leitungsspannung [V]</translation>
    </message>
    <message>
        <source>Minden bejövő hívást irányít a LINE-ra</source>
        <translation>Alle eingehenden Anrufe auf LINE</translation>
    </message>
    <message>
        <source>Tárcsahang tiltása</source>
        <translation>Wählton deaktivieren</translation>
    </message>
    <message>
        <source>DTMF adó erősség (Tx)</source>
        <translation>DTMF-Sendepegel (Tx)</translation>
    </message>
    <message>
        <source>DTMF vevő erősség (Rx)</source>
        <translation>DTMF-Empfangspegel (Rx)</translation>
    </message>
    <message>
        <source>PSTN adó erősség (Tx)</source>
        <translation>PSTN-Sendepegel (Tx)</translation>
    </message>
    <message>
        <source>PSTN vevő erősség (Rx)</source>
        <translation>PSTN-Empfangspegel (Rx)</translation>
    </message>
    <message>
        <source>Jelszint TX</source>
        <translation>Signalpegel TX</translation>
    </message>
    <message>
        <source>Jelszint RX</source>
        <translation>Signalpegel RX</translation>
    </message>
    <message>
        <source>PSTN küldés</source>
        <translation>PSTN senden</translation>
    </message>
</context>
<context>
    <name>MessageAudio</name>
    <message>
        <source>Ezen a gépen nincs hangbemenet (mikrofon): a felvétel nem indítható.</source>
        <translation>Dieser PC hat keinen Audioeingang (Mikrofon): Aufnahme nicht möglich.</translation>
    </message>
    <message>
        <source>A hangbemenet (%1) nem tud 8 kHz, 8 bit, mono felvételt készíteni.</source>
        <translation>Der Audioeingang (%1) kann nicht mit 8 kHz, 8 Bit, mono aufnehmen.</translation>
    </message>
    <message>
        <source>Ezen a gépen nincs hangkimenet: a lejátszás nem indítható.</source>
        <translation>Dieser PC hat keinen Audioausgang: Wiedergabe nicht möglich.</translation>
    </message>
    <message>
        <source>A hangkimenet (%1) nem tud 8 kHz, 8 bit, mono hangot lejátszani.</source>
        <translation>Der Audioausgang (%1) kann keinen Ton mit 8 kHz, 8 Bit, mono abspielen.</translation>
    </message>
    <message>
        <source>A felvétel nem indult el a hangbemeneten.</source>
        <translation>Die Aufnahme ist am Audioeingang nicht gestartet.</translation>
    </message>
    <message>
        <source>A lejátszás nem indult el a hangkimeneten.</source>
        <translation>Die Wiedergabe ist am Audioausgang nicht gestartet.</translation>
    </message>
    <message>
        <source>A hangbemenet felvétel közben megszűnt.</source>
        <translation>Der Toneingang ist während der Aufnahme weggefallen.</translation>
    </message>
</context>
<context>
    <name>MessageWindow</name>
    <message>
        <source>Lekérés folyamatban, kérem várjon</source>
        <translation>Abfrage läuft, bitte warten</translation>
    </message>
    <message>
        <source>Üzenet</source>
        <translation>Meldung</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Sikeresen végrehajtva...</source>
        <translation>Erfolgreich ausgeführt...</translation>
    </message>
    <message>
        <source>A lekérdezés sikertelen</source>
        <translation>Die Abfrage ist fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>ModemCommands</name>
    <message>
        <source>Helytelen a PIN kód</source>
        <translation>Falscher PIN-Code</translation>
    </message>
    <message>
        <source>SIM PIN kód kikapcsolása folyamatban...</source>
        <translation>SIM-PIN wird ausgeschaltet, bitte warten...</translation>
    </message>
    <message>
        <source>Teszt SMS küldése</source>
        <translation>Test-SMS wird gesendet</translation>
    </message>
    <message>
        <source>PIN kód rendben!</source>
        <translation>PIN-Code in Ordnung!</translation>
    </message>
    <message>
        <source>PIN kód kikapcsolva!</source>
        <translation>PIN-Code ausgeschaltet!</translation>
    </message>
    <message>
        <source>SIM PIN kód kikapcsolás sikertelen, próbálja újra...</source>
        <translation>Ausschalten der SIM-PIN fehlgeschlagen, bitte erneut versuchen...</translation>
    </message>
    <message>
        <source>PIN kód hiba</source>
        <translation>PIN-Code-Fehler</translation>
    </message>
    <message>
        <source>SMS központ számának beállítása</source>
        <translation>SMS-Zentralennummer einstellen</translation>
    </message>
    <message>
        <source>Egyenleg lekérdezése</source>
        <translation>Guthabenabfrage</translation>
    </message>
    <message>
        <source>GSM modem funkció</source>
        <translation>GSM-Modem-Funktion</translation>
    </message>
    <message>
        <source>Teszt SMS: a címzett átadása a modemnek (%1)...</source>
        <translation>Test-SMS: Empfänger wird an das Modem übergeben (%1)...</translation>
    </message>
    <message>
        <source>A modem nem válaszolt a teszt SMS-re: nem tudni, elküldte-e.</source>
        <translation>Das Modem hat auf die Test-SMS nicht geantwortet: ob sie gesendet wurde, ist unbekannt.</translation>
    </message>
    <message>
        <source>A modem elutasította a teszt SMS-t: %1</source>
        <translation>Das Modem hat die Test-SMS abgelehnt: %1</translation>
    </message>
    <message>
        <source>A modem elfogadta a teszt SMS-t küldésre (%1).</source>
        <translation>Das Modem hat die Test-SMS zum Senden angenommen (%1).</translation>
    </message>
    <message>
        <source>A teszt SMS küldése megszakadt, a modem nem fogadta el.</source>
        <translation>Das Senden der Test-SMS wurde abgebrochen; das Modem hat sie nicht angenommen.</translation>
    </message>
</context>
<context>
    <name>ModemExchange</name>
    <message>
        <source>GSM program leállítása...</source>
        <translation>GSM-Programm wird angehalten...</translation>
    </message>
    <message>
        <source>GSM útvonal beállítása...</source>
        <translation>GSM-Verbindung wird geprüft...</translation>
    </message>
    <message>
        <source>GSM modem üzemmód</source>
        <translation>GSM-Modem-Modus</translation>
    </message>
    <message>
        <source>GSM modem rendben!</source>
        <translation>GSM-Modem bereit!</translation>
    </message>
    <message>
        <source>Hiba, nincs megadva a telefonszám</source>
        <translation>Fehler, keine Telefonnummer angegeben</translation>
    </message>
    <message>
        <source>A telefonszámban csak számjegy, &quot;+&quot;, &quot;*&quot; és &quot;#&quot; lehet: %1</source>
        <translation>Eine Telefonnummer darf nur Ziffern, &quot;+&quot;, &quot;*&quot; und &quot;#&quot; enthalten: %1</translation>
    </message>
    <message>
        <source>Próba üzemmódban a GSM modem nem érhető el.</source>
        <translation>Im Probemodus ist das GSM-Modem nicht erreichbar.</translation>
    </message>
    <message>
        <source>A GSM modem nem válaszol!</source>
        <translation>Das GSM-Modem antwortet nicht!</translation>
    </message>
    <message>
        <source>A GSM modem hibát jelzett: az IMEI szám nem olvasható.</source>
        <translation>Das GSM-Modem meldete einen Fehler: die IMEI-Nummer ist nicht lesbar.</translation>
    </message>
    <message>
        <source>Nincs SIM kártya a modulban, vagy a modem nem olvassa.</source>
        <translation>Keine SIM-Karte im Modul, oder das Modem kann sie nicht lesen.</translation>
    </message>
    <message>
        <source>IMEI szám olvasása</source>
        <translation>IMEI-Nummer lesen</translation>
    </message>
    <message>
        <source>GSM információk olvasása</source>
        <translation>GSM-Informationen lesen</translation>
    </message>
</context>
<context>
    <name>ModemMenu</name>
    <message>
        <source>Adathívás</source>
        <translation>Datenanruf</translation>
    </message>
    <message>
        <source>Kérjük adja meg a telefonszámot, amit felhívjunk</source>
        <translation>Bitte geben Sie die anzurufende Telefonnummer ein</translation>
    </message>
    <message>
        <source>Hanghívás</source>
        <translation>Sprachanruf</translation>
    </message>
    <message>
        <source>Adja meg azt a telefonszámot, amire SMS-t szeretne küldeni:</source>
        <translation>Geben Sie die Telefonnummer ein, an die die SMS gehen soll:</translation>
    </message>
    <message>
        <source>Teszt SMS</source>
        <translation>Test-SMS</translation>
    </message>
    <message>
        <source>IMEI szám: </source>
        <translation>IMEI-Nummer: </translation>
    </message>
    <message>
        <source>PIN kód kikapcsolás</source>
        <translation>PIN-Code ausschalten</translation>
    </message>
    <message>
        <source>Adja meg a SIM kártya PIN kódját:</source>
        <translation>Geben Sie den PIN-Code der SIM-Karte ein:</translation>
    </message>
</context>
<context>
    <name>ModuleStatusWindow</name>
    <message>
        <source>Bemenet 1:</source>
        <translation>Eingang 1:</translation>
    </message>
    <message>
        <source>Bemenet 2:</source>
        <translation>Eingang 2:</translation>
    </message>
    <message>
        <source>Bemenet 3:</source>
        <translation>Eingang 3:</translation>
    </message>
    <message>
        <source>Bemenet 4:</source>
        <translation>Eingang 4:</translation>
    </message>
    <message>
        <source>Tamper:</source>
        <translation>Sabotage:</translation>
    </message>
    <message>
        <source>Tápfeszültség:</source>
        <translation>Versorgung:</translation>
    </message>
    <message>
        <source>Ki 1:</source>
        <translation>Ausg. 1:</translation>
    </message>
    <message>
        <source>Ki 2:</source>
        <translation>Ausg. 2:</translation>
    </message>
    <message>
        <source>Ki 3:</source>
        <translation>Ausg. 3:</translation>
    </message>
    <message>
        <source>Ki 4:</source>
        <translation>Ausg. 4:</translation>
    </message>
    <message>
        <source>Élesítés</source>
        <translation>Scharf</translation>
    </message>
    <message>
        <source>Külső vonal:</source>
        <translation>Leitung:</translation>
    </message>
    <message>
        <source>Külső vonal 2:</source>
        <translation>Leitung 2:</translation>
    </message>
    <message>
        <source>Modul állapot</source>
        <translation>Modulstatus</translation>
    </message>
    <message>
        <source>Térerő</source>
        <translation>Signalstärke</translation>
    </message>
    <message>
        <source>Hibakód/CID:</source>
        <translation>Fehlercode/CID:</translation>
    </message>
    <message>
        <source>GSM Státusz:</source>
        <translation>GSM-Status:</translation>
    </message>
    <message>
        <source>Hőmérséklet:</source>
        <translation>Temperatur:</translation>
    </message>
    <message>
        <source>Utolsó CID kód:</source>
        <translation>Letzter CID-Code:</translation>
    </message>
    <message>
        <source>Ügyfélkód:</source>
        <translation>Kundennummer:</translation>
    </message>
    <message>
        <source>Part+Zóna:</source>
        <translation>Bereich+Zone:</translation>
    </message>
    <message>
        <source>Eseménykód:</source>
        <translation>Ereigniscode:</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Tesztelés END</source>
        <translation>Test ENDE</translation>
    </message>
    <message>
        <source>BE</source>
        <translation>EIN</translation>
    </message>
    <message>
        <source>KI</source>
        <translation>AUS</translation>
    </message>
    <message>
        <source>Lekérdezés indítása</source>
        <translation>Abfrage starten</translation>
    </message>
</context>
<context>
    <name>MonitorWindow</name>
    <message>
        <source>Szöveges File</source>
        <translation>Textdatei</translation>
    </message>
    <message>
        <source>Monitorozás után, kérem indítsa újra a GSM modult!</source>
        <translation>Nach dem Monitoring bitte das GSM-Modul neu starten!</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Monitorablak törlése</source>
        <translation>Monitorfenster leeren</translation>
    </message>
    <message>
        <source>Mentés fájlba</source>
        <translation>In Datei speichern</translation>
    </message>
    <message>
        <source>Nyomtatás</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Nincs megadva a hibabejelentések szervere (&quot;supportServer&quot; beállítás), ezért a hibajelentés nem küldhető el.</source>
        <translation>Es ist kein Server für Fehlerberichte eingestellt (Einstellung „supportServer“), daher kann der Fehlerbericht nicht gesendet werden.</translation>
    </message>
    <message>
        <source>Filenév</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Kérem adja meg az IMEI számát az eszköznek</source>
        <translation>Bitte geben Sie die IMEI-Nummer des Geräts ein</translation>
    </message>
    <message>
        <source>Nem megfelelő IMEI szám!</source>
        <translation>Ungültige IMEI-Nummer!</translation>
    </message>
    <message>
        <source>Hiba leírása</source>
        <translation>Fehlerbeschreibung</translation>
    </message>
    <message>
        <source>Kérem írja le a hibajelenséget</source>
        <translation>Bitte beschreiben Sie den Fehler</translation>
    </message>
    <message>
        <source>Elküld</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Ez a szöveg megy el a(z) %1 szerverre. Elküldi?</source>
        <translation>Dieser Text wird an den Server %1 gesendet. Senden?</translation>
    </message>
    <message>
        <source>Sikertelen küldés</source>
        <translation>Senden fehlgeschlagen</translation>
    </message>
    <message>
        <source>Elküldve; a szerver nem igazolja vissza a beérkezést.</source>
        <translation>Gesendet; der Server bestätigt den Empfang nicht.</translation>
    </message>
</context>
<context>
    <name>MonitoringPage</name>
    <message>
        <source>Saját jelzés kódok (CID)</source>
        <translation>Eigene Ereigniscodes (CID)</translation>
    </message>
    <message>
        <source>Be1:</source>
        <translation>E1:</translation>
    </message>
    <message>
        <source>Be2:</source>
        <translation>E2:</translation>
    </message>
    <message>
        <source>Be3:</source>
        <translation>E3:</translation>
    </message>
    <message>
        <source>Be4:</source>
        <translation>E4:</translation>
    </message>
    <message>
        <source>Tamper:</source>
        <translation>Tamper:</translation>
    </message>
    <message>
        <source>Táp:</source>
        <translation>Netz:</translation>
    </message>
    <message>
        <source>Életjel</source>
        <translation>Testruf</translation>
    </message>
    <message>
        <source>Életjel:</source>
        <translation>Testruf:</translation>
    </message>
    <message>
        <source>Nyitás/Zárás</source>
        <translation>Scharf/Unscharf</translation>
    </message>
    <message>
        <source>Nyitás/Zárás:</source>
        <translation>Scharf/Unscharf:</translation>
    </message>
    <message>
        <source>Életjel ciklus: [perc]</source>
        <translation>Routinezyklus: [min]</translation>
    </message>
    <message>
        <source>Hanghívás</source>
        <translation>Sprachanruf</translation>
    </message>
    <message>
        <source>Telefonszám 1.</source>
        <translation>Rufnummer 1</translation>
    </message>
    <message>
        <source>Telefonszám 2.</source>
        <translation>Rufnummer 2</translation>
    </message>
    <message>
        <source>Ügyfélkód</source>
        <translation>Kundennummer</translation>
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
        <translation>Serveradresse:</translation>
    </message>
    <message>
        <source>Felhasználónév:</source>
        <translation>Benutzername:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Jelszó:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Protokoll:</source>
        <translation>Protokoll:</translation>
    </message>
    <message>
        <source>DNS1:</source>
        <translation>DNS1:</translation>
    </message>
    <message>
        <source>Kapcsolat:</source>
        <translation>Verbindung:</translation>
    </message>
    <message>
        <source>DNS2:</source>
        <translation>DNS2:</translation>
    </message>
    <message>
        <source>Kulcs:</source>
        <translation>Schlüssel:</translation>
    </message>
    <message>
        <source>Szerver 1. tart.</source>
        <translation>Server 1 Backup</translation>
    </message>
    <message>
        <source>Szerver 2.</source>
        <translation>Server 2</translation>
    </message>
    <message>
        <source>Szerver 2. tart.</source>
        <translation>Server 2 Backup</translation>
    </message>
    <message>
        <source>Teszt jelentés gyakorisága [perc]</source>
        <translation>Testmeldeintervall [min]</translation>
    </message>
    <message>
        <source>Contact ID kód:</source>
        <translation>Contact ID-Code:</translation>
    </message>
    <message>
        <source>Kisoff jel sikeres átvitel esetén</source>
        <translation>Kiss-off bei erfolgreicher Übertragung</translation>
    </message>
    <message>
        <source>Saját jelzések küldése GPRS-en</source>
        <translation>Eigene Meldungen über GPRS senden</translation>
    </message>
    <message>
        <source>GPRS ügyfélkód</source>
        <translation>GPRS-Kundennummer</translation>
    </message>
    <message>
        <source>Beállított ügyfélkód</source>
        <translation>Eingestellte Kundennummer</translation>
    </message>
    <message>
        <source>Tip/Ring-ről leszedve</source>
        <translation>Von Tip/Ring übernommen</translation>
    </message>
    <message>
        <source>Kikapcsolva</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Datanet APN</source>
        <translation>Datanet APN</translation>
    </message>
    <message>
        <source>Egyéni APN</source>
        <translation>Eigener APN</translation>
    </message>
    <message>
        <source>Eseménykód</source>
        <translation>Ereigniscode</translation>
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
        <translation>SMS-Text bei Unscharf</translation>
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
        <translation>SMS-Text bei Scharf</translation>
    </message>
    <message>
        <source>Automatikus hatástalanítás (órakor)</source>
        <translation>Autom. unscharf (Uhrzeit)</translation>
    </message>
    <message>
        <source>Automatikus élesítés (órakor)</source>
        <translation>Autom. scharf (Uhrzeit)</translation>
    </message>
    <message>
        <source>SMS küldése a vezérlő telefonszámra (élesítésről/hatástalanításról)</source>
        <translation>SMS an steuernde Rufnummer (bei Scharf/Unscharf)</translation>
    </message>
</context>
<context>
    <name>OtherPage</name>
    <message>
        <source>Általános</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Körhívás funció</source>
        <translation>Rundruf-Funktion</translation>
    </message>
    <message>
        <source>LED-ek kikapcsolása csukott fedőnél</source>
        <translation>LEDs aus bei geschlossenem Deckel</translation>
    </message>
    <message>
        <source>Kimenet állapotának mentése memóriába</source>
        <translation>Ausgangszustand speichern</translation>
    </message>
    <message>
        <source>Hívószám azonosításkor élesít/hatástalanít</source>
        <translation>Scharf/Unscharf per Rufnummernerkennung</translation>
    </message>
    <message>
        <source>Mikrofon üzemmód bekapcsolva</source>
        <translation>Mikrofonmodus ein</translation>
    </message>
    <message>
        <source>Hangmenü letiltása</source>
        <translation>Sprachmenü deaktivieren</translation>
    </message>
    <message>
        <source>Contact ID naplózása</source>
        <translation>Contact ID protokollieren</translation>
    </message>
    <message>
        <source>Csöngetési idő [mp.]</source>
        <translation>Klingelzeit [s]</translation>
    </message>
    <message>
        <source>Max. hivásismétlések száma</source>
        <translation>Max. Anrufwiederholungen</translation>
    </message>
    <message>
        <source>Max beszélgetési idő</source>
        <translation>Max. Gesprächsdauer</translation>
    </message>
    <message>
        <source>Belépési késleltetés:</source>
        <translation>Eingangsverzögerung:</translation>
    </message>
    <message>
        <source>Kilépési késleltetés:</source>
        <translation>Ausgangsverzögerung:</translation>
    </message>
    <message>
        <source>Digitális bemenet szűrő/érzékenység</source>
        <translation>Digitaleingang Filter/Empfindlichkeit</translation>
    </message>
    <message>
        <source>Kikapcsolva</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Alacsony</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Normál</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Közepes</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Erős</source>
        <translation>Stark</translation>
    </message>
    <message>
        <source>Bővítőpanel kiválasztása</source>
        <translation>Erweiterungsplatine wählen</translation>
    </message>
    <message>
        <source>Kimenet bővítő</source>
        <translation>Ausgangserweiterung</translation>
    </message>
    <message>
        <source>Riasztó bővítő</source>
        <translation>Alarmerweiterung</translation>
    </message>
    <message>
        <source>BUS bővítő</source>
        <translation>BUS-Erweiterung</translation>
    </message>
    <message>
        <source>Élesítés impulzussal</source>
        <translation>Scharfschalten per Impuls</translation>
    </message>
    <message>
        <source>SMS</source>
        <translation>SMS</translation>
    </message>
    <message>
        <source>SMS biztonsági kód</source>
        <translation>SMS-Sicherheitscode</translation>
    </message>
    <message>
        <source>PC biztonsági kód:</source>
        <translation>PC-Sicherheitscode:</translation>
    </message>
    <message>
        <source>SMS átírányítás</source>
        <translation>SMS-Weiterleitung</translation>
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
        <translation>SMS-Limit pro Tag</translation>
    </message>
    <message>
        <source>Hiba esetén max próba</source>
        <translation>Max. Versuche bei Fehler</translation>
    </message>
    <message>
        <source>SMS szöveg a bemenet visszaállásánál</source>
        <translation>SMS-Text bei Eingangsrückstellung</translation>
    </message>
    <message>
        <source>SMS fejléc</source>
        <translation>SMS-Kopfzeile</translation>
    </message>
</context>
<context>
    <name>OutputPage</name>
    <message>
        <source>Üzemmód:</source>
        <translation>Betriebsart:</translation>
    </message>
    <message>
        <source>Egyállapotú időzített (MONO)</source>
        <translation>Monostabil, zeitgesteuert (MONO)</translation>
    </message>
    <message>
        <source>Kétállapotú (BI)</source>
        <translation>Bistabil (BI)</translation>
    </message>
    <message>
        <source>Élesítés állapotával megegyezik</source>
        <translation>Folgt dem Scharfzustand</translation>
    </message>
    <message>
        <source>GSM hiba</source>
        <translation>GSM-Störung</translation>
    </message>
    <message>
        <source>Sikertelen SMS</source>
        <translation>SMS fehlgeschlagen</translation>
    </message>
    <message>
        <source>PSTN hiba</source>
        <translation>PSTN-Störung</translation>
    </message>
    <message>
        <source>Idő:</source>
        <translation>Zeit:</translation>
    </message>
    <message>
        <source>mp</source>
        <translation>Sek</translation>
    </message>
    <message>
        <source>perc</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Vezérlés riasztáskor</source>
        <translation>Schalten bei Alarm</translation>
    </message>
    <message>
        <source>Bejövő híváskor vezérlés</source>
        <translation>Schalten bei Anruf</translation>
    </message>
    <message>
        <source>Hivószámazonosítással vezérlés</source>
        <translation>Schalten per Rufnummernerkennung</translation>
    </message>
    <message>
        <source>SMS küldése a kimenet változásakor</source>
        <translation>SMS bei Ausgangsänderung</translation>
    </message>
    <message>
        <source>Bővítőmodullal használható!</source>
        <translation>Nur mit Erweiterungsmodul!</translation>
    </message>
    <message>
        <source>Teszt</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Egyállapotú (MONO) üzemben a kimenet a megadott ideig marad bekapcsolva, kétállapotú (BI) üzemben a következő vezérlésig. Bekapcsolhatja riasztás, bejövő hívás vagy a hívószám azonosítása (a &quot;Vezérlő telefonszámok&quot; jogai szerint). A &quot;Teszt&quot; gomb a modul kimenetét a beállítások elküldése nélkül próbálja ki.</source>
        <translation>Im monostabilen Betrieb (MONO) bleibt der Ausgang für die angegebene Zeit eingeschaltet, im bistabilen Betrieb (BI) bis zur nächsten Steuerung. Er kann durch einen Alarm, einen eingehenden Anruf oder die Rufnummernerkennung geschaltet werden (nach den Rechten auf der Seite &quot;Steuer-Rufnummern&quot;). Die Taste &quot;Test&quot; probiert den Ausgang des Moduls aus, ohne die Einstellungen zu senden.</translation>
    </message>
</context>
<context>
    <name>OutputTimeEdit</name>
    <message>
        <source>Az idő egész szám lehet %1 és %2 között (%3); a beírt érték: &quot;%4&quot;.</source>
        <translation>Die Zeit muss eine ganze Zahl von %1 bis %2 sein (%3); eingegeben: &quot;%4&quot;.</translation>
    </message>
    <message>
        <source>perc</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>másodperc</source>
        <translation>Sekunden</translation>
    </message>
</context>
<context>
    <name>PhoneNumbersPage</name>
    <message>
        <source>Telefonszám 1.</source>
        <translation>Rufnummer 1</translation>
    </message>
    <message>
        <source>Telefonszám 2.</source>
        <translation>Rufnummer 2</translation>
    </message>
    <message>
        <source>Telefonszám 3.</source>
        <translation>Rufnummer 3</translation>
    </message>
    <message>
        <source>Telefonszám 4.</source>
        <translation>Rufnummer 4</translation>
    </message>
    <message>
        <source>Telefonszám 5.</source>
        <translation>Rufnummer 5</translation>
    </message>
    <message>
        <source>Telefonszám 6.</source>
        <translation>Rufnummer 6</translation>
    </message>
    <message>
        <source>Telefonszám 7.</source>
        <translation>Rufnummer 7</translation>
    </message>
    <message>
        <source>Telefonszám 8.</source>
        <translation>Rufnummer 8</translation>
    </message>
    <message>
        <source>A modul ezekre a telefonszámokra küld SMS-t és ezeket hívja; az eseményoldalakon számonként jelölhető ki, ki kapjon értesítést. A számot nemzetközi alakban adja meg: az első helyen &quot;+&quot;, utána számjegyek, legfeljebb 16 karakter (például +36301234567). Üres számhoz nem megy értesítés.</source>
        <translation>Das Modul sendet seine SMS an diese Rufnummern und ruft sie an; auf den Ereignisseiten wählen Sie je Nummer, wer benachrichtigt wird. Geben Sie jede Nummer international ein: an erster Stelle &quot;+&quot;, dann Ziffern, höchstens 16 Zeichen (zum Beispiel +36301234567). Eine leere Nummer wird nicht benachrichtigt.</translation>
    </message>
</context>
<context>
    <name>PortDoctor</name>
    <message>
        <source>A port nem létezik: csatlakoztassa az eszközt, vagy válasszon másik portot.</source>
        <translation>Den Anschluss gibt es nicht: Schließen Sie das Gerät an oder wählen Sie einen anderen Anschluss.</translation>
    </message>
    <message>
        <source>Ön tagja a(z) %1 csoportnak, de még a belépése előtti bejelentkezéssel fut: jelentkezzen ki, majd be.</source>
        <translation>Sie gehören zur Gruppe %1, aber diese Anmeldung ist älter als die Mitgliedschaft: melden Sie sich ab und wieder an.</translation>
    </message>
    <message>
        <source>Ez a felhasználó nem nyithatja meg a portot: futtassa a „%1” parancsot, majd jelentkezzen ki és be.</source>
        <translation>Dieser Benutzer darf den Anschluss nicht öffnen: führen Sie „%1“ aus und melden Sie sich ab und wieder an.</translation>
    </message>
    <message>
        <source>Ez a felhasználó nem nyithatja meg a portot: futtassa a „%1” parancsot.</source>
        <translation>Dieser Benutzer darf den Anschluss nicht öffnen: führen Sie „%1“ aus.</translation>
    </message>
    <message>
        <source>Ez a felhasználó nem nyithatja meg a portot: kérjen hozzáférést a gép rendszergazdájától.</source>
        <translation>Dieser Benutzer darf den Anschluss nicht öffnen: bitten Sie den Administrator des Rechners um Zugriff.</translation>
    </message>
    <message>
        <source>Egy másik program használja a portot: zárja be azt a programot, majd próbálja újra.</source>
        <translation>Ein anderes Programm hat den Anschluss geöffnet: schließen Sie es und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>A(z) %1 program használja a portot: zárja be, majd próbálja újra.</source>
        <translation>%1 hat den Anschluss geöffnet: schließen Sie es und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Nem válaszolt eszköz az azonosításra: ellenőrizze, hogy az eszköz be van-e kapcsolva, és a kábele ebbe a portba csatlakozik-e.</source>
        <translation>Kein Gerät hat auf die Kennung geantwortet: prüfen Sie, ob das Gerät eingeschaltet ist und sein Kabel an diesem Anschluss steckt.</translation>
    </message>
    <message>
        <source>zárolt eszköz</source>
        <translation>gesperrtes Gerät</translation>
    </message>
    <message>
        <source>ismeretlen eszköz (%1)</source>
        <translation>unbekanntes Gerät (%1)</translation>
    </message>
    <message>
        <source>Nem található soros port: csatlakoztassa az USB-soros átalakítót, vagy adja meg a port elérési útját.</source>
        <translation>Kein serieller Anschluss gefunden: stecken Sie den USB-Seriell-Adapter ein oder geben Sie den Pfad des Anschlusses ein.</translation>
    </message>
    <message>
        <source>igen</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>nem</source>
        <translation>nein</translation>
    </message>
    <message>
        <source>USB: %1</source>
        <translation>USB: %1</translation>
    </message>
    <message>
        <source>nincs adat</source>
        <translation>keine Angaben</translation>
    </message>
    <message>
        <source>Megnyithatja: %1</source>
        <translation>Sie dürfen ihn öffnen: %1</translation>
    </message>
    <message>
        <source>Más program használja: %1</source>
        <translation>Von einem anderen Programm belegt: %1</translation>
    </message>
    <message>
        <source>Eszköz: %1</source>
        <translation>Gerät: %1</translation>
    </message>
    <message>
        <source>nem válaszolt</source>
        <translation>keine Antwort</translation>
    </message>
    <message>
        <source>Rendben.</source>
        <translation>In Ordnung.</translation>
    </message>
    <message>
        <source>Ez egy mappa, nem soros port: adja meg a port eszközfájlját (például /dev/ttyUSB0).</source>
        <translation>Dies ist ein Ordner, kein serieller Port: geben Sie die Gerätedatei des Ports an (zum Beispiel /dev/ttyUSB0).</translation>
    </message>
    <message>
        <source>Ez egy közönséges fájl, nem soros port: adja meg a port eszközfájlját (például /dev/ttyUSB0).</source>
        <translation>Dies ist eine gewöhnliche Datei, kein serieller Port: geben Sie die Gerätedatei des Ports an (zum Beispiel /dev/ttyUSB0).</translation>
    </message>
    <message>
        <source>Ez egy FIFO vagy socket, nem soros port: adja meg a port eszközfájlját (például /dev/ttyUSB0).</source>
        <translation>Dies ist ein FIFO oder Socket, kein serieller Port: geben Sie die Gerätedatei des Ports an (zum Beispiel /dev/ttyUSB0).</translation>
    </message>
    <message>
        <source>Ez egy eszközfájl, de nem soros port: adja meg a port eszközfájlját (például /dev/ttyUSB0).</source>
        <translation>Dies ist eine Gerätedatei, aber kein serieller Port: geben Sie die Gerätedatei des Ports an (zum Beispiel /dev/ttyUSB0).</translation>
    </message>
    <message>
        <source>Ez a program saját terminálja, nem soros port: adja meg a port eszközfájlját (például /dev/ttyUSB0).</source>
        <translation>Dies ist das eigene Terminal des Programms, kein serieller Port: geben Sie die Gerätedatei des Ports an (zum Beispiel /dev/ttyUSB0).</translation>
    </message>
    <message>
        <source>Nem található soros port.</source>
        <translation>Keine serielle Schnittstelle gefunden.</translation>
    </message>
    <message>
        <source>Kész: %1 port megvizsgálva, egyiken sem válaszolt eszköz.</source>
        <translation>Fertig: %1 Schnittstellen geprüft, auf keiner hat ein Gerät geantwortet.</translation>
    </message>
    <message>
        <source>Kész: %1 port megvizsgálva. Eszköz válaszolt: %2.</source>
        <translation>Fertig: %1 Schnittstellen geprüft. Ein Gerät antwortete auf: %2.</translation>
    </message>
</context>
<context>
    <name>PortDoctorWindow</name>
    <message>
        <source>Soros portok ellenőrzése</source>
        <translation>Prüfung der seriellen Anschlüsse</translation>
    </message>
    <message>
        <source>Minden soros port, és hogy mi a teendő, ha valami nincs rendben:</source>
        <translation>Alle seriellen Anschlüsse und was bei einem Problem zu tun ist:</translation>
    </message>
    <message>
        <source>Újra</source>
        <translation>Erneut</translation>
    </message>
    <message>
        <source>Bezárás</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>A soros portok vizsgálata folyik: %1 (%2 / %3)…</source>
        <translation>Die seriellen Schnittstellen werden geprüft: %1 (%2 / %3)…</translation>
    </message>
</context>
<context>
    <name>ProductionLog</name>
    <message>
        <source>Az IMEI (%1) nem 15 számjegyből áll, ezért nem készült rekord.</source>
        <translation>Die IMEI (%1) besteht nicht aus 15 Ziffern, daher wurde kein Datensatz geschrieben.</translation>
    </message>
    <message>
        <source>A(z) %1 fájl nem olvasható: %2</source>
        <translation>Die Datei %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>A(z) %1 fájl nem írható: %2</source>
        <translation>Die Datei %1 kann nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>ProductionTest</name>
    <message>
        <source>A teszt telefonszám csak számjegyet, &quot;+&quot;, &quot;*&quot; és &quot;#&quot; jelet tartalmazhat.</source>
        <translation>Die Testrufnummer darf nur Ziffern, &quot;+&quot;, &quot;*&quot; und &quot;#&quot; enthalten.</translation>
    </message>
    <message>
        <source>GSM program leállítása...</source>
        <translation>GSM-Programm wird angehalten...</translation>
    </message>
    <message>
        <source>Hibás IMEI a modemtől: nem 15 számjegy.</source>
        <translation>Fehlerhafte IMEI vom Modem: nicht 15 Ziffern.</translation>
    </message>
    <message>
        <source>Regisztrált jelölés írása</source>
        <translation>Registrierungsmarke schreiben</translation>
    </message>
    <message>
        <source>Gyári teszt</source>
        <translation>Werkstest</translation>
    </message>
</context>
<context>
    <name>ReportEventNames</name>
    <message>
        <source>Vonalszimulátor újraindult</source>
        <translation>Leitungssimulator neu gestartet</translation>
    </message>
    <message>
        <source>Contact ID nyugtázva</source>
        <translation>Contact ID bestätigt</translation>
    </message>
    <message>
        <source>Contact ID ellenőrzési hiba</source>
        <translation>Contact-ID-Prüffehler</translation>
    </message>
    <message>
        <source>GPRS hiba</source>
        <translation>GPRS-Fehler</translation>
    </message>
    <message>
        <source>Zavaró jel észlelve</source>
        <translation>Störsender erkannt</translation>
    </message>
    <message>
        <source>Zavaró jel megszűnt</source>
        <translation>Störsender beendet</translation>
    </message>
    <message>
        <source>SMS elküldve</source>
        <translation>SMS gesendet</translation>
    </message>
    <message>
        <source>Bejövő SMS</source>
        <translation>Eingehende SMS</translation>
    </message>
    <message>
        <source>SMS küldése sikertelen</source>
        <translation>SMS-Versand fehlgeschlagen</translation>
    </message>
    <message>
        <source>Kimenő hívás (sikeres)</source>
        <translation>Ausgehender Anruf (erfolgreich)</translation>
    </message>
    <message>
        <source>Első riasztás (BE1)</source>
        <translation>Erster Alarm (E1)</translation>
    </message>
    <message>
        <source>Vezérlő indulása/újraindulása</source>
        <translation>Steuerung gestartet/neu gestartet</translation>
    </message>
    <message>
        <source>Kimenet vezérlése (GPRS)</source>
        <translation>Ausgangssteuerung (GPRS)</translation>
    </message>
    <message>
        <source>Belépés a hangmenübe</source>
        <translation>Sprachmenü aufgerufen</translation>
    </message>
    <message>
        <source>GPS időbélyeg</source>
        <translation>GPS-Zeitstempel</translation>
    </message>
    <message>
        <source>SMS küldés leállítva</source>
        <translation>SMS-Versand gestoppt</translation>
    </message>
    <message>
        <source>Napi SMS korlát elérve</source>
        <translation>Tägliches SMS-Limit erreicht</translation>
    </message>
    <message>
        <source>Telefoncsörgés</source>
        <translation>Telefon klingelt</translation>
    </message>
    <message>
        <source>Hívás</source>
        <translation>Anruf</translation>
    </message>
    <message>
        <source>Hőmérséklet max</source>
        <translation>Temperatur max</translation>
    </message>
    <message>
        <source>Hőmérséklet min</source>
        <translation>Temperatur min</translation>
    </message>
    <message>
        <source>Kimenet %1</source>
        <translation>Ausgang %1</translation>
    </message>
</context>
<context>
    <name>ScreenSizeWindow</name>
    <message>
        <source>Képernyőfelbontás</source>
        <translation>Bildschirmauflösung</translation>
    </message>
    <message>
        <source>  Képernyőfelbontás  </source>
        <translation>  Bildschirmauflösung  </translation>
    </message>
    <message>
        <source>A program ablakai a kiválasztott képernyőfelbontáshoz igazodnak.</source>
        <translation>Die Fenster des Programms werden an die gewählte Bildschirmauflösung angepasst.</translation>
    </message>
    <message>
        <source>A modósításokhoz újrainditás szükséges!</source>
        <translation>Die Änderung erfordert einen Neustart des Programms!</translation>
    </message>
    <message>
        <source>Beállít</source>
        <translation>Einstellen</translation>
    </message>
</context>
<context>
    <name>SearchWindow</name>
    <message>
        <source>Csatlakoztassa a modult a számítógéphez. A program megkeresi, és a felismert modul ablakát magától megnyitja.</source>
        <translation>Verbinden Sie das Modul mit dem Computer. Das Programm sucht es und öffnet das Fenster des erkannten Moduls selbst.</translation>
    </message>
    <message>
        <source>Bemutató modul nélkül: jobb egérgomb egy képen, majd &quot;Start DEMO&quot;.</source>
        <translation>Vorführung ohne Modul: rechte Maustaste auf ein Bild, dann „Start DEMO“.</translation>
    </message>
</context>
<context>
    <name>SendChanges</name>
    <message>
        <source>küldési szabály</source>
        <translation>Senderegel</translation>
    </message>
    <message>
        <source>A küldés egyetlen beállítást sem változtat meg az eszközben.</source>
        <translation>Das Senden ändert keine Einstellung im Gerät.</translation>
    </message>
    <message>
        <source>Az eszközben változó beállítások száma: %1.</source>
        <translation>Einstellungen, die sich im Gerät ändern: %1.</translation>
    </message>
    <message>
        <source>Ebből a küldési szabályok miatt: %1 (jelölve).</source>
        <translation>Davon durch die Senderegeln: %1 (markiert).</translation>
    </message>
</context>
<context>
    <name>SettingCaptions</name>
    <message>
        <source>GPRS szerver cím</source>
        <translation>GPRS-Serveradresse</translation>
    </message>
    <message>
        <source>GPRS szerver IP cím</source>
        <translation>GPRS-Server-IP-Adresse</translation>
    </message>
    <message>
        <source>GPRS APN</source>
        <translation>GPRS APN</translation>
    </message>
    <message>
        <source>Firmware verzió</source>
        <translation>Firmware-Version</translation>
    </message>
    <message>
        <source>Firmware build</source>
        <translation>Firmware-Build</translation>
    </message>
    <message>
        <source>Teszt jelentés</source>
        <translation>Testmeldung</translation>
    </message>
    <message>
        <source>Jogok</source>
        <translation>Rechte</translation>
    </message>
    <message>
        <source>%1. sor</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>(üres)</source>
        <translation>(leer)</translation>
    </message>
    <message>
        <source>igen</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>nem</source>
        <translation>nein</translation>
    </message>
    <message>
        <source>(nincs kiválasztva)</source>
        <translation>(keine Auswahl)</translation>
    </message>
</context>
<context>
    <name>SettingsCompare</name>
    <message>
        <source>Bemenet 1.</source>
        <translation>Eingang 1</translation>
    </message>
    <message>
        <source>Bemenet 2.</source>
        <translation>Eingang 2</translation>
    </message>
    <message>
        <source>Bemenet 3.</source>
        <translation>Eingang 3</translation>
    </message>
    <message>
        <source>Bemenet 4.</source>
        <translation>Eingang 4</translation>
    </message>
    <message>
        <source>Kimenet 1.</source>
        <translation>Ausgang 1</translation>
    </message>
    <message>
        <source>Kimenet 2.</source>
        <translation>Ausgang 2</translation>
    </message>
    <message>
        <source>Kimenet 3.</source>
        <translation>Ausgang 3</translation>
    </message>
    <message>
        <source>Kimenet 4.</source>
        <translation>Ausgang 4</translation>
    </message>
    <message>
        <source>Telefonszámok</source>
        <translation>Rufnummern</translation>
    </message>
    <message>
        <source>Alapadatok</source>
        <translation>Grunddaten</translation>
    </message>
    <message>
        <source>Sebesség</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Emelés</source>
        <translation>Anheben</translation>
    </message>
    <message>
        <source>Tamper</source>
        <translation>Tamper</translation>
    </message>
    <message>
        <source>Tápmonitor</source>
        <translation>Versorgung</translation>
    </message>
    <message>
        <source>Hőmérséklet</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Életjel küldése</source>
        <translation>Routinemeldung</translation>
    </message>
    <message>
        <source>Anti-Jammer</source>
        <translation>Anti-Jammer</translation>
    </message>
    <message>
        <source>Nyitás/zárás</source>
        <translation>Scharf/Unscharf</translation>
    </message>
    <message>
        <source>Hangok</source>
        <translation>Ansagen</translation>
    </message>
    <message>
        <source>Távfelügyelet</source>
        <translation>Fernüberwachung</translation>
    </message>
    <message>
        <source>Vonalszimulátor</source>
        <translation>Leitungssimulator</translation>
    </message>
    <message>
        <source>Jelszint TX</source>
        <translation>Signalpegel TX</translation>
    </message>
    <message>
        <source>Jelszint RX</source>
        <translation>Signalpegel RX</translation>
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
        <translation>Steuer-Rufnummern</translation>
    </message>
    <message>
        <source>Egyéb</source>
        <translation>Sonstiges</translation>
    </message>
    <message>
        <source>%1 és még %2</source>
        <translation>%1 und %2 weitere</translation>
    </message>
</context>
<context>
    <name>SignalChartWindow</name>
    <message>
        <source>Olvasás</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>A modul nem válaszolt: a(z) %1. blokk kérése ismétlődik (%2×).</source>
        <translation>Das Modul hat nicht geantwortet: Block %1 wird erneut angefordert (%2×).</translation>
    </message>
    <message>
        <source>Olvasás: %1 / %2 blokk, eddig %3 érték. (A napló vége előbb is jöhet.)</source>
        <translation>Lesen: %1 / %2 Blöcke, bisher %3 Werte. (Das Protokoll kann früher enden.)</translation>
    </message>
    <message>
        <source>A kiolvasás megszakadt: %1 érték látható.</source>
        <translation>Das Auslesen wurde abgebrochen: %1 Werte werden angezeigt.</translation>
    </message>
    <message>
        <source>Kiolvasás kész: a modul nem tárol térerő előzményt.</source>
        <translation>Auslesen fertig: das Modul speichert keinen Feldstärkeverlauf.</translation>
    </message>
    <message>
        <source>Kiolvasás kész: %1 érték.</source>
        <translation>Auslesen fertig: %1 Werte.</translation>
    </message>
</context>
<context>
    <name>SignalHistoryRead</name>
    <message>
        <source>Térerő előzmények olvasása</source>
        <translation>Feldstärkeverlauf lesen</translation>
    </message>
</context>
<context>
    <name>SimPhoneBook</name>
    <message>
        <source>%1. sor: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>GSM telefonkönyv olvasás...</source>
        <translation>GSM-Telefonbuch wird gelesen...</translation>
    </message>
    <message>
        <source>GSM Telefonkönyv beírás sikeres!</source>
        <translation>GSM-Telefonbuch erfolgreich geschrieben!</translation>
    </message>
    <message>
        <source>GSM telefonkönyv beírás kész, sikertelen bejegyzések: %1</source>
        <translation>GSM-Telefonbuch geschrieben, abgelehnte Einträge: %1</translation>
    </message>
    <message>
        <source>GSM telefonkönyv beírás...</source>
        <translation>GSM-Telefonbuch wird geschrieben...</translation>
    </message>
    <message>
        <source>GSM telefonkönyv olvasás kész!</source>
        <translation>GSM-Telefonbuch gelesen!</translation>
    </message>
    <message>
        <source>A SIM telefonkönyv átvitele megszakadt.</source>
        <translation>Die Übertragung des SIM-Telefonbuchs wurde abgebrochen.</translation>
    </message>
    <message>
        <source>%1. sor: legfeljebb %2 bejegyzés írható a SIM kártyára</source>
        <translation>Zeile %1: höchstens %2 Einträge können auf die SIM-Karte geschrieben werden</translation>
    </message>
    <message>
        <source>SIM kártya írása</source>
        <translation>SIM-Karte schreiben</translation>
    </message>
    <message>
        <source>SIM kártya olvasása</source>
        <translation>SIM-Karte lesen</translation>
    </message>
</context>
<context>
    <name>SmsServiceNumberWindow</name>
    <message>
        <source>Sikeres bejegyzés</source>
        <translation>Eintrag erfolgreich</translation>
    </message>
    <message>
        <source>Sikertelen bejegyzés</source>
        <translation>Eintrag fehlgeschlagen</translation>
    </message>
    <message>
        <source>Hiba, nincs megadva a telefonszám</source>
        <translation>Fehler, keine Telefonnummer angegeben</translation>
    </message>
    <message>
        <source>Beállítás folyamatban!</source>
        <translation>Einstellung läuft!</translation>
    </message>
    <message>
        <source>SMS szerviz szám beállítása</source>
        <translation>SMS-Servicenummer einstellen</translation>
    </message>
    <message>
        <source>SMS központ telefonszáma:</source>
        <translation>Telefonnummer der SMS-Zentrale:</translation>
    </message>
    <message>
        <source>Beállítás / Újrainditás</source>
        <translation>Einstellen / Neustart</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>SpeedPage</name>
    <message>
        <source>Invertált működés</source>
        <translation>Invertierter Betrieb</translation>
    </message>
    <message>
        <source>Visszaállásról is SMS/hívás</source>
        <translation>SMS/Anruf auch bei Rückstellung</translation>
    </message>
    <message>
        <source>Sebesség határ [km/h]:</source>
        <translation>Tempolimit [km/h]:</translation>
    </message>
    <message>
        <source>SMS szöveg:</source>
        <translation>SMS-Text:</translation>
    </message>
    <message>
        <source>Értesítendő telefonszámok beállítása:</source>
        <translation>Zu benachrichtigende Rufnummern:</translation>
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
        <translation>Sprachanruf</translation>
    </message>
</context>
<context>
    <name>StartWindow</name>
    <message>
        <source>Válasszon nyelvet</source>
        <translation>Sprache wählen</translation>
    </message>
    <message>
        <source>COM port automatikus keresése</source>
        <translation>COM-Port automatisch suchen</translation>
    </message>
    <message>
        <source>  Termékek - kipróbálás  </source>
        <translation>  Produkte - testen  </translation>
    </message>
    <message>
        <source>Próba</source>
        <translation>Demo</translation>
    </message>
    <message>
        <source>  Termékcsatlakoztatás  </source>
        <translation>  Produktverbindung  </translation>
    </message>
    <message>
        <source>Indít</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Indít/Alapértelmezett konfig</source>
        <translation>Start/Standardkonfig</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Válaszon COM portot</source>
        <translation>COM-Port wählen</translation>
    </message>
    <message>
        <source>Válasszon COM portot</source>
        <translation>COM-Port wählen</translation>
    </message>
    <message>
        <source>Keresés</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>version: </source>
        <translation>version: </translation>
    </message>
    <message>
        <source>Egyik porton sem válaszolt eszköz. A keresés a kiválasztott portra tér vissza.</source>
        <translation>An keinem Port hat ein Gerät geantwortet. Die Suche kehrt zum gewählten Port zurück.</translation>
    </message>
    <message>
        <source>Keresés leállítása</source>
        <translation>Suche beenden</translation>
    </message>
    <message>
        <source>A soros portok ellenőrzése: hozzáférés, foglaltság, válaszoló eszköz</source>
        <translation>Serielle Anschlüsse prüfen: Zugriff, Belegung, antwortendes Gerät</translation>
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
        <translation>Modulstatus-Abfrage</translation>
    </message>
</context>
<context>
    <name>StatusText</name>
    <message>
        <source>Hálózatra nincs feljelentkezve</source>
        <translation>Nicht im Netz angemeldet</translation>
    </message>
    <message>
        <source>Saját hálózatra feljelentkezve</source>
        <translation>Im Heimnetz angemeldet</translation>
    </message>
    <message>
        <source>Hálózatra nincs feljelentkezve, előző roaming volt</source>
        <translation>Nicht im Netz angemeldet, zuvor Roaming</translation>
    </message>
    <message>
        <source>Roaming hálózatra feljelentkezve</source>
        <translation>Im Roaming-Netz angemeldet</translation>
    </message>
    <message>
        <source>Nincs hiba.</source>
        <translation>Kein Fehler.</translation>
    </message>
    <message>
        <source>Modem konfigurálás</source>
        <translation>Modem wird konfiguriert</translation>
    </message>
    <message>
        <source>GSM modul nem látható!</source>
        <translation>GSM-Modul nicht gefunden!</translation>
    </message>
    <message>
        <source>SIM kártya nincs behelyezve!</source>
        <translation>SIM-Karte nicht eingelegt!</translation>
    </message>
    <message>
        <source>SIM kártya PIN kóddal zárolva!</source>
        <translation>SIM-Karte mit PIN gesperrt!</translation>
    </message>
    <message>
        <source>GSM modem módban van</source>
        <translation>GSM im Modem-Modus</translation>
    </message>
    <message>
        <source>Nincs kapcsolat</source>
        <translation>Keine Verbindung</translation>
    </message>
    <message>
        <source>Csatlakozva</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>Roaming</source>
        <translation>Roaming</translation>
    </message>
    <message>
        <source>Vonali feszültség: </source>
        <translation>Leitungsspannung: </translation>
    </message>
    <message>
        <source>GSM idő: </source>
        <translation>GSM-Zeit: </translation>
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
        <translation>00: deaktiviert</translation>
    </message>
    <message>
        <source>01/ 24h normál bemenet</source>
        <translation>01: 24h Normaleingang</translation>
    </message>
    <message>
        <source>02/ Központi bemenet</source>
        <translation>02: Zentralen-Eingang</translation>
    </message>
    <message>
        <source>03/ Központi késl. bemenet</source>
        <translation>03: Zentralen-Eingang verz.</translation>
    </message>
    <message>
        <source>04/ Késletetet bemenet</source>
        <translation>04: Verzögerter Eingang</translation>
    </message>
    <message>
        <source>05/ Ki/be kapcsolás</source>
        <translation>05: Modul scharf/unscharf</translation>
    </message>
    <message>
        <source>Invertált működés</source>
        <translation>Invertierter Betrieb</translation>
    </message>
    <message>
        <source>Visszaállásról is SMS/hívás</source>
        <translation>SMS/Anruf auch bei Rückstellung</translation>
    </message>
    <message>
        <source>Max. hőmérséklet</source>
        <translation>Max. Temperatur</translation>
    </message>
    <message>
        <source>Min. hőmérséklet</source>
        <translation>Min. Temperatur</translation>
    </message>
    <message>
        <source>Bővítőmodullal használható!</source>
        <translation>Nur mit Erweiterungsmodul!</translation>
    </message>
    <message>
        <source>Értesítendő telefonszámok beállítása:</source>
        <translation>Zu benachrichtigende Rufnummern:</translation>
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
        <translation>Sprachanruf</translation>
    </message>
</context>
<context>
    <name>TrackerExchange</name>
    <message>
        <source>Nem megfelelő hosszúságú a megadott IP cim</source>
        <translation>Die angegebene IP-Adresse hat die falsche Länge</translation>
    </message>
    <message>
        <source>Tizedespont nem megfelelő helyen...</source>
        <translation>Punkt an falscher Stelle...</translation>
    </message>
    <message>
        <source>Nem megfelelő hosszúságú a megadott PORT cim</source>
        <translation>Der angegebene PORT hat die falsche Länge</translation>
    </message>
    <message>
        <source>Túl hosszú APN név Kérem vegye fel a kapcsolatot a fejlesztőkkel...</source>
        <translation>APN-Name zu lang. Bitte wenden Sie sich an die Entwickler...</translation>
    </message>
    <message>
        <source>Összes adat kiolvasása sikeres!</source>
        <translation>Auslesen erfolgreich!</translation>
    </message>
    <message>
        <source>Olvasás /régi/</source>
        <translation>Lesen /alt/</translation>
    </message>
    <message>
        <source>Olvasás /új/</source>
        <translation>Lesen /neu/</translation>
    </message>
    <message>
        <source>Egy művelet még folyamatban van.</source>
        <translation>Ein Vorgang läuft noch.</translation>
    </message>
    <message>
        <source>Irás OK.</source>
        <translation>Schreiben OK.</translation>
    </message>
    <message>
        <source>írás /régi/</source>
        <translation>Schreiben /alt/</translation>
    </message>
    <message>
        <source>Előbb olvassa ki a készüléket!</source>
        <translation>Lesen Sie das Gerät zuerst aus!</translation>
    </message>
    <message>
        <source>Írás /új/</source>
        <translation>Schreiben /neu/</translation>
    </message>
</context>
<context>
    <name>TrackerWindow</name>
    <message>
        <source>PC szoftver verzió: 1.0</source>
        <translation>PC-Softwareversion: 1.0</translation>
    </message>
    <message>
        <source>Nem megfelelo karakter</source>
        <translation>Ungültiges Zeichen</translation>
    </message>
    <message>
        <source>KELPO konfigurációs lap</source>
        <translation>KELPO-Konfigurationsseite</translation>
    </message>
    <message>
        <source>APN Név&gt;</source>
        <translation>APN-Name&gt;</translation>
    </message>
    <message>
        <source>G sensor tiltása</source>
        <translation>G-Sensor sperren</translation>
    </message>
    <message>
        <source>Olvasás</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>Elküldés</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Parancsok</source>
        <translation>Befehle</translation>
    </message>
    <message>
        <source>Irás</source>
        <translation>Schreiben</translation>
    </message>
    <message>
        <source>IP cimek</source>
        <translation>IP-Adressen</translation>
    </message>
    <message>
        <source>Egyéb</source>
        <translation>Sonstiges</translation>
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
        <translation>der gespeicherte Wert bleibt (%1)</translation>
    </message>
    <message>
        <source>%1 kerül az eszközbe</source>
        <translation>%1 wird ins Gerät geschrieben</translation>
    </message>
</context>
<context>
    <name>VoiceHeader</name>
    <message>
        <source>ERROR, hibás file</source>
        <translation>ERROR, fehlerhafte Datei</translation>
    </message>
    <message>
        <source>%1 érték kell, a fájlban csak %2 sor van.</source>
        <translation>%1 Werte sind nötig, die Datei hat nur %2 Zeilen.</translation>
    </message>
    <message>
        <source>a %1. sor első mezője nem 0 és 65535 közötti szám.</source>
        <translation>das erste Feld der Zeile %1 ist keine Zahl von 0 bis 65535.</translation>
    </message>
    <message>
        <source>Rossz formátum</source>
        <translation>Falsches Format</translation>
    </message>
    <message>
        <source>A hangmenü fájl rövidebb a fejlécnél: %1</source>
        <translation>Die Sprachmenüdatei ist kürzer als ihr Kopf: %1</translation>
    </message>
</context>
<context>
    <name>VoicePage</name>
    <message>
        <source>Azonosító üzenet lejátszása az esemény üzenet előtt</source>
        <translation>ID-Ansage vor Ereignisansage abspielen</translation>
    </message>
    <message>
        <source>Hangüzenetek</source>
        <translation>Sprachnachrichten</translation>
    </message>
    <message>
        <source>Azonosító:</source>
        <translation>Kennung:</translation>
    </message>
    <message>
        <source>Kattintson ide a hangfájl kiválasztásához</source>
        <translation>Hier klicken, um die Audiodatei zu wählen</translation>
    </message>
    <message>
        <source>Feltöltés</source>
        <translation>Hochladen</translation>
    </message>
    <message>
        <source>Lejátszás</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Leállítás</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Felvétel</source>
        <translation>Aufnehmen</translation>
    </message>
    <message>
        <source>Bemenet 1:</source>
        <translation>Eingang 1:</translation>
    </message>
    <message>
        <source>Bemenet 2:</source>
        <translation>Eingang 2:</translation>
    </message>
    <message>
        <source>Bemenet 3:</source>
        <translation>Eingang 3:</translation>
    </message>
    <message>
        <source>Bemenet 4:</source>
        <translation>Eingang 4:</translation>
    </message>
    <message>
        <source>Tápfesz.:</source>
        <translation>Versorgung:</translation>
    </message>
    <message>
        <source>Tamper:</source>
        <translation>Sabotage:</translation>
    </message>
    <message>
        <source>Hangfájl formátuma: 8Khz, 8bit, mono, PCM</source>
        <translation>Format der Audiodatei: 8Khz, 8bit, mono, PCM</translation>
    </message>
    <message>
        <source>Megszakítás</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>VoicePageView</name>
    <message>
        <source>Voice Files (*.wav *.WAV);;All Files (*)</source>
        <translation>Audiodateien (*.wav *.WAV);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>Intern</translation>
    </message>
    <message>
        <source>Nem készült felvétel.</source>
        <translation>Es wurde nichts aufgenommen.</translation>
    </message>
    <message>
        <source>Az addig felvett %1 mentve.</source>
        <translation>Die bis dahin aufgenommenen %1 wurden gespeichert.</translation>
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
        <translation>Der Sirenenton ist länger als %1 Blöcke: sein Ende entfällt, damit er die DTMF-Töne nicht überschreibt.</translation>
    </message>
    <message>
        <source>Hibás átvitel</source>
        <translation>Fehlerhafte Übertragung</translation>
    </message>
    <message>
        <source>Hangfeltöltés sikeres!</source>
        <translation>Sprach-Upload erfolgreich!</translation>
    </message>
    <message>
        <source>Hangfeltöltés</source>
        <translation>Sprachansage hochladen</translation>
    </message>
    <message>
        <source>A hang túl hosszú (%1 mp); ide legfeljebb %2 mp fér. Semmi sem lett elküldve.</source>
        <translation>Der Ton ist zu lang (%1 s); hier passen höchstens %2 s. Es wurde nichts gesendet.</translation>
    </message>
</context>
<context>
    <name>VoiceUploadTools</name>
    <message>
        <source>Próba módban nincs csatlakoztatott eszköz: a feltöltés nem indul.</source>
        <translation>Im Probemodus ist kein Gerät angeschlossen: das Hochladen startet nicht.</translation>
    </message>
    <message>
        <source>Egy másik művelet fut, várja meg a végét.</source>
        <translation>Ein anderer Vorgang läuft; bitte warten Sie, bis er endet.</translation>
    </message>
    <message>
        <source>VOICE fejlcéc szerkesztő</source>
        <translation>VOICE-Kopf-Editor</translation>
    </message>
    <message>
        <source>fejléc file (*.csv *.CSV)</source>
        <translation>Kopfdatei (*.csv *.CSV)</translation>
    </message>
    <message>
        <source>A hangmenü fejléce beírva: %1</source>
        <translation>Kopf des Sprachmenüs geschrieben: %1</translation>
    </message>
    <message>
        <source>Hangmappa (sziréna, DTMF):</source>
        <translation>Audioordner (Sirene, DTMF):</translation>
    </message>
</context>
<context>
    <name>WavFile</name>
    <message>
        <source>Rossz formátum</source>
        <translation>Falsches Format</translation>
    </message>
    <message>
        <source>%1 Hz, %2 bit, %3 csatorna, formátumkód %4; 8000 Hz, 8 bit, mono PCM kell.</source>
        <translation>%1 Hz, %2 Bit, %3 Kanäle, Formatcode %4; benötigt wird 8000 Hz, 8 Bit, Mono-PCM.</translation>
    </message>
    <message>
        <source>A hangfájl nem nyitható meg: %1</source>
        <translation>Die Tondatei kann nicht geöffnet werden: %1</translation>
    </message>
</context>
<context>
    <name>WindowSet</name>
    <message>
        <source>Az előzmények nem menthetők; az átvitel ettől függetlenül rendben lezajlott.

%1</source>
        <translation>Der Verlauf kann nicht gespeichert werden; die Übertragung selbst wurde ordnungsgemäß abgeschlossen.

%1</translation>
    </message>
</context>
<context>
    <name>WiringDiagram</name>
    <message>
        <source>Ehhez az eszköztípushoz nincs bekötési rajz.</source>
        <translation>Für diesen Gerätetyp gibt es keinen Anschlussplan.</translation>
    </message>
    <message>
        <source>GSM antenna</source>
        <translation>GSM-Antenne</translation>
    </message>
    <message>
        <source>GPS antenna</source>
        <translation>GPS-Antenne</translation>
    </message>
    <message>
        <source>Sorkapocs, balról jobbra</source>
        <translation>Klemmleiste, von links nach rechts</translation>
    </message>
    <message>
        <source>Tápegység 12 V DC</source>
        <translation>Netzteil 12 V DC</translation>
    </message>
    <message>
        <source>Szabotázskapcsoló a GND kapocsra</source>
        <translation>Sabotagekontakt an die GND-Klemme</translation>
    </message>
    <message>
        <source>A riasztóközpont tárcsázója</source>
        <translation>Wählgerät der Alarmzentrale</translation>
    </message>
    <message>
        <source>Vezetékes telefonvonal</source>
        <translation>Festnetz-Telefonleitung</translation>
    </message>
    <message>
        <source>Kaputelefon mikrofon</source>
        <translation>Türsprechstelle Mikrofon</translation>
    </message>
    <message>
        <source>Kaputelefon hangszóró</source>
        <translation>Türsprechstelle Lautsprecher</translation>
    </message>
    <message>
        <source>Érzékelő vagy központ kimenete a GND kapocsra</source>
        <translation>Melder oder Zentralenausgang an die GND-Klemme</translation>
    </message>
    <message>
        <source>Relé, sziréna vagy jelzőfény</source>
        <translation>Relais, Sirene oder Signalleuchte</translation>
    </message>
</context>
<context>
    <name>WiringLayout</name>
    <message>
        <source>Tápfeszültség +12 V DC</source>
        <translation>Versorgung +12 V DC</translation>
    </message>
    <message>
        <source>Közös föld (GND)</source>
        <translation>Gemeinsame Masse (GND)</translation>
    </message>
    <message>
        <source>Szabotázs hurok</source>
        <translation>Sabotageschleife</translation>
    </message>
    <message>
        <source>Riasztóközpont telefonvonala</source>
        <translation>Telefonleitung der Alarmzentrale</translation>
    </message>
    <message>
        <source>Külső telefonvonal</source>
        <translation>Externe Telefonleitung</translation>
    </message>
    <message>
        <source>Mikrofon</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>Hangszóró</source>
        <translation>Lautsprecher</translation>
    </message>
    <message>
        <source>Bemenet %1</source>
        <translation>Eingang %1</translation>
    </message>
    <message>
        <source>Kimenet %1</source>
        <translation>Ausgang %1</translation>
    </message>
</context>
<context>
    <name>WiringWindow</name>
    <message>
        <source>Bekötési rajz</source>
        <translation>Anschlussplan</translation>
    </message>
    <message>
        <source>Sorkapocs</source>
        <translation>Klemmleiste</translation>
    </message>
    <message>
        <source>Nyomtatás</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>WriteChecks</name>
    <message>
        <source>%1: üres telefonszám van címzettként bejelölve (%2); erre a számra nem megy értesítés.</source>
        <translation>%1: eine leere Telefonnummer ist als Empfänger angekreuzt (%2); dorthin geht keine Benachrichtigung.</translation>
    </message>
    <message>
        <source>%1: a telefonszám olyan karaktert tartalmaz, amelyet a hálózat nem tárcsáz (csak számjegyek és egy kezdő + jel lehetnek benne).</source>
        <translation>%1: die Telefonnummer enthält ein Zeichen, das das Netz nicht wählt (nur Ziffern und ein führendes + sind erlaubt).</translation>
    </message>
    <message>
        <source>%1: az életjel küldés be van kapcsolva, de nincs kinek küldeni.</source>
        <translation>%1: das Senden des Lebenszeichens ist eingeschaltet, aber es gibt keinen Empfänger.</translation>
    </message>
    <message>
        <source>%1: a távfelügyeleti jelentés be van kapcsolva, de nincs megadva távfelügyeleti telefonszám vagy szerver.</source>
        <translation>%1: die Meldung an die Leitstelle ist eingeschaltet, aber es ist keine Leitstellen-Telefonnummer und kein Server angegeben.</translation>
    </message>
    <message>
        <source>%1: a Contact ID jelentés be van kapcsolva, de nincs ügyfélkód.</source>
        <translation>%1: die Contact-ID-Meldung ist eingeschaltet, aber es gibt keine Kundennummer.</translation>
    </message>
    <message>
        <source>%1: ez a telefonszám már szerepel a vezérlő telefonszámok között (%2).</source>
        <translation>%1: diese Telefonnummer steht bereits in der Liste der Steuernummern (%2).</translation>
    </message>
    <message>
        <source>%1: jogosultság van beállítva telefonszám nélküli sorhoz (összesen %2 ilyen sor).</source>
        <translation>%1: für eine Zeile ohne Telefonnummer sind Rechte gesetzt (insgesamt %2 solche Zeilen).</translation>
    </message>
    <message>
        <source>%1: az eszköz olyan értéket tárol, amelyet a program nem ismer; a lista nem kínálja fel.</source>
        <translation>%1: das Gerät speichert einen Wert, den das Programm nicht kennt; die Liste bietet ihn nicht an.</translation>
    </message>
    <message>
        <source>%1: a(z) %2 érték kívül esik a megengedett tartományon (%3).</source>
        <translation>%1: der Wert %2 liegt außerhalb des erlaubten Bereichs (%3).</translation>
    </message>
    <message>
        <source>%1: a szöveg olyan karaktert tartalmaz, amelyet az eszköz kódlapja nem tud tárolni; helyette &quot;?&quot; kerül az eszközbe.</source>
        <translation>%1: der Text enthält ein Zeichen, das die Codepage des Geräts nicht speichern kann; das Gerät erhält stattdessen &quot;?&quot;.</translation>
    </message>
    <message>
        <source>hiba</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>figyelmeztetés</source>
        <translation>Warnung</translation>
    </message>
</context>
<context>
    <name>ZoneModuleExchange</name>
    <message>
        <source>Előbb olvassa ki a készüléket!</source>
        <translation>Lesen Sie das Gerät zuerst aus!</translation>
    </message>
    <message>
        <source>Egy művelet még folyamatban van.</source>
        <translation>Ein Vorgang läuft noch.</translation>
    </message>
</context>
<context>
    <name>ZoneModuleWindow</name>
    <message>
        <source>szoftver verzio&gt; 1.</source>
        <translation>Softwareversion&gt; 1.</translation>
    </message>
    <message>
        <source>hiba GPS ertek</source>
        <translation>ungültiger GPS-Wert</translation>
    </message>
    <message>
        <source>Értesitendő telefonszám:</source>
        <translation>Zu benachrichtigende Rufnummer:</translation>
    </message>
    <message>
        <source>Pozició minumum érték</source>
        <translation>Position Mindestwert</translation>
    </message>
    <message>
        <source>Pozició maximum érték</source>
        <translation>Position Höchstwert</translation>
    </message>
    <message>
        <source>Olvasás</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>Elküldés</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Bekötési rajz</source>
        <translation>Anschlussplan</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>A beállítások fájlja nem használható, a program kilép.</source>
        <translation>Die Einstellungsdatei kann nicht verwendet werden; das Programm wird beendet.</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="hu">
<context>
    <name>AdminPage</name>
    <message>
        <source>Modul állapotok</source>
        <translation>Stato modulo</translation>
    </message>
    <message>
        <source>Mentés fájlba</source>
        <translation>Salva su file</translation>
    </message>
    <message>
        <source>Megnyitás fájlból</source>
        <translation>Apri da file</translation>
    </message>
    <message>
        <source>Memory load</source>
        <translation>Memory load</translation>
    </message>
    <message>
        <source>Hangfájlok feltöltése</source>
        <translation>Caricamento file audio</translation>
    </message>
    <message>
        <source>Sziréna Hangfile Beírása</source>
        <translation>Scrivi file audio sirena</translation>
    </message>
    <message>
        <source>Hangmenu</source>
        <translation>Menu vocale</translation>
    </message>
    <message>
        <source>Megszakítás</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Hangmappa (sziréna, DTMF):</source>
        <translation>Cartella audio (sirena, DTMF):</translation>
    </message>
    <message>
        <source>Tallózás...</source>
        <translation>Sfoglia...</translation>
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
        <translation>4_Menu vocale</translation>
    </message>
    <message>
        <source>ALL download</source>
        <translation>ALL download</translation>
    </message>
    <message>
        <source>Egy másik művelet fut, várja meg a végét.</source>
        <translation>È in corso un’altra operazione, attendere che finisca.</translation>
    </message>
    <message>
        <source>ALL download kész.</source>
        <translation>ALL download completato.</translation>
    </message>
    <message>
        <source>Megszakítva</source>
        <translation>Annullato</translation>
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
        <translation>Notifica a vigilanza</translation>
    </message>
    <message>
        <source>Kimenet1 vezérlése</source>
        <translation>Comando uscita 1</translation>
    </message>
    <message>
        <source>Kimenet2 vezérlése</source>
        <translation>Comando uscita 2</translation>
    </message>
    <message>
        <source>SMS szöveg:</source>
        <translation>Testo SMS:</translation>
    </message>
    <message>
        <source>Értesítendő telefonszámok beállítása:</source>
        <translation>Numeri di telefono da avvisare:</translation>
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
        <translation>Chiamata</translation>
    </message>
</context>
<context>
    <name>BasicDataPage</name>
    <message>
        <source>Ügyfél név</source>
        <translation>Nome cliente</translation>
    </message>
    <message>
        <source>Telepítési cím</source>
        <translation>Indirizzo impianto</translation>
    </message>
    <message>
        <source>GSM telefonszám</source>
        <translation>Numero GSM</translation>
    </message>
    <message>
        <source>Riasztóközpont típusa</source>
        <translation>Tipo centrale allarme</translation>
    </message>
    <message>
        <source>GSM átjelző típusa</source>
        <translation>Tipo comunicatore GSM</translation>
    </message>
    <message>
        <source>Telepítés dátuma</source>
        <translation>Data installazione</translation>
    </message>
    <message>
        <source>Van új elérhető firmware!</source>
        <translation>Nuovo firmware disponibile!</translation>
    </message>
</context>
<context>
    <name>BusPanelQuery</name>
    <message>
        <source>BUS panel lekérdezése</source>
        <translation>Interrogazione pannello BUS</translation>
    </message>
</context>
<context>
    <name>BusPanelWindow</name>
    <message>
        <source>BUS panel</source>
        <translation>Pannello BUS</translation>
    </message>
    <message>
        <source>CH1 beállított érték:</source>
        <translation>CH1 valore impostato:</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Nem válaszolt BUS panel: ellenőrizze, hogy a panel csatlakozik-e a modulhoz. A lekérdezés folytatódik.</source>
        <translation>Nessun pannello BUS ha risposto: verificare che il pannello sia collegato al modulo. L&apos;interrogazione continua.</translation>
    </message>
</context>
<context>
    <name>BusyNotice</name>
    <message>
        <source>Most ez fut: %1. Ez az ablak akkor indítható, amikor véget ér.</source>
        <translation>In corso: %1. Questa finestra può avviarsi quando termina.</translation>
    </message>
    <message>
        <source>Néhány másodperc, és ez az ablak indítható.</source>
        <translation>Tra pochi secondi questa finestra potrà essere avviata.</translation>
    </message>
    <message>
        <source>Ez az ablak utána magától indul.</source>
        <translation>Poi questa finestra si avvia da sola.</translation>
    </message>
    <message>
        <source>Most ez fut: %1. Ez az ablak magától indul, amikor véget ér.</source>
        <translation>In corso: %1. Questa finestra si avvia da sola quando termina.</translation>
    </message>
</context>
<context>
    <name>CallerListPage</name>
    <message>
        <source>Belső memória</source>
        <translation>Memoria interna</translation>
    </message>
    <message>
        <source>Telefonszám</source>
        <translation>N. telefono</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>Kimenet 1. vezérlése</source>
        <translation>Comando uscita 1</translation>
    </message>
    <message>
        <source>Kimenet 2. vezérlése</source>
        <translation>Comando uscita 2</translation>
    </message>
    <message>
        <source>Kimenet 3. vezérlése</source>
        <translation>Comando uscita 3</translation>
    </message>
    <message>
        <source>Kimenet 4. vezérlése</source>
        <translation>Comando uscita 4</translation>
    </message>
    <message>
        <source>Open/Close</source>
        <translation>Open/Close</translation>
    </message>
    <message>
        <source>Hangmenünél nem kér biztonsági kódot</source>
        <translation>Nessun codice nel menu vocale</translation>
    </message>
    <message>
        <source>Direct DTMF Control</source>
        <translation>Direct DTMF Control</translation>
    </message>
    <message>
        <source>Keresés</source>
        <translation>Ricerca</translation>
    </message>
    <message>
        <source>Kiolvasás</source>
        <translation>Leggi</translation>
    </message>
    <message>
        <source>Feltöltés</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>Fájlból betöltés</source>
        <translation>Carica da file</translation>
    </message>
    <message>
        <source>Fájlba mentés</source>
        <translation>Salva su file</translation>
    </message>
    <message>
        <source>Test CALL</source>
        <translation>Test CALL</translation>
    </message>
    <message>
        <source>SIM kártya memória</source>
        <translation>Memoria SIM</translation>
    </message>
    <message>
        <source>SIM</source>
        <translation>SIM</translation>
    </message>
    <message>
        <source>Név</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Új sor hozzáadása</source>
        <translation>Aggiungi riga</translation>
    </message>
    <message>
        <source>SIM kártya összes telefonszám tiltva</source>
        <translation>Tutti i numeri SIM disabilitati</translation>
    </message>
    <message>
        <source>Megszakítás</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>250db szám ir/olvas</source>
        <translation>Leggi/scrivi 250 numeri</translation>
    </message>
</context>
<context>
    <name>ComPortWindow</name>
    <message>
        <source>Rendben (kilép)</source>
        <translation>OK (esci)</translation>
    </message>
    <message>
        <source>Mégse</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Más port: például COM12 vagy /dev/ttyUSB0</source>
        <translation>Altra porta: ad es. COM12 o /dev/ttyUSB0</translation>
    </message>
    <message>
        <source>„%1” nem port. Válasszon a listából, vagy írjon be egy portot (COM12) vagy az eszköz elérési útját (/dev/ttyUSB0).</source>
        <translation>«%1» non è una porta. Sceglierne una dall&apos;elenco oppure digitare una porta (COM12) o il percorso del dispositivo (/dev/ttyUSB0).</translation>
    </message>
</context>
<context>
    <name>CommandEngine</name>
    <message>
        <source>Modul firmware verzió: </source>
        <translation>Versione firmware modulo: </translation>
    </message>
    <message>
        <source>Összes adat kiolvasása folyamatban...</source>
        <translation>Lettura di tutti i dati in corso...</translation>
    </message>
    <message>
        <source>Összes adat elküldése folyamatban...</source>
        <translation>Invio di tutti i dati in corso...</translation>
    </message>
    <message>
        <source>Óra szinkronizálása a PC órájával folyamatban...</source>
        <translation>Sincronizzazione dell&apos;orologio con il PC in corso...</translation>
    </message>
    <message>
        <source>GSM ellenőrzése</source>
        <translation>Verifica GSM</translation>
    </message>
    <message>
        <source>Összes adat kiolvasása sikeres!</source>
        <translation>Lettura dei dati riuscita!</translation>
    </message>
    <message>
        <source>Firmware: </source>
        <translation>Firmware: </translation>
    </message>
    <message>
        <source>Óra szinkronizálása a PC órájával sikeres!</source>
        <translation>Orologio sincronizzato con il PC!</translation>
    </message>
    <message>
        <source>Adatküldés sikeres!</source>
        <translation>Invio dati riuscito!</translation>
    </message>
    <message>
        <source>Sikeres napló és térerő törlés</source>
        <translation>Registro eventi e livelli segnale cancellati</translation>
    </message>
    <message>
        <source>Megszakítva</source>
        <translation>Interrotto</translation>
    </message>
    <message>
        <source>A modul biztonsági kóddal zárolt: a parancs nem futott le.</source>
        <translation>Il modulo è bloccato da un codice di sicurezza: il comando non è stato eseguito.</translation>
    </message>
    <message>
        <source>A modul most az új beállításoknak csak egy részét tartalmazza: az adatokat újra el kell küldeni!</source>
        <translation>Il modulo contiene ora solo una parte delle nuove impostazioni: i dati devono essere inviati di nuovo!</translation>
    </message>
    <message>
        <source>Váratlan adat érkezett a vonalon: az olvasás nem teljes, ismételje meg!</source>
        <translation>Dati inattesi sulla linea: la lettura non è completa, ripeterla!</translation>
    </message>
    <message>
        <source>Egy másik művelet fut (%1), várja meg a végét vagy szakítsa meg.</source>
        <translation>È in corso un&apos;altra operazione (%1); attendere la fine o interromperla.</translation>
    </message>
    <message>
        <source>a modul biztonsági kódra vár</source>
        <translation>il modulo attende il codice di sicurezza</translation>
    </message>
    <message>
        <source>Összes adat kiolvasása</source>
        <translation>Lettura di tutti i dati</translation>
    </message>
    <message>
        <source>Összes adat elküldése</source>
        <translation>Invio di tutti i dati</translation>
    </message>
    <message>
        <source>Hívólista átvitele</source>
        <translation>Trasferimento elenco chiamanti</translation>
    </message>
    <message>
        <source>Firmware verzió ellenőrzése</source>
        <translation>Verifica versione firmware</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>Monitor</translation>
    </message>
    <message>
        <source>Visszatérés a modul normál üzemmódjába</source>
        <translation>Ritorno del modulo al funzionamento normale</translation>
    </message>
    <message>
        <source>Óra szinkronizálása</source>
        <translation>Sincronizzazione orologio</translation>
    </message>
    <message>
        <source>parancs %1</source>
        <translation>comando %1</translation>
    </message>
    <message>
        <source>A modul nem nyugtázta a normál üzemmódba lépést!</source>
        <translation>Il modulo non ha confermato il ritorno al funzionamento normale!</translation>
    </message>
    <message>
        <source>A GSM modem visszakapcsolása...</source>
        <translation>Ripristino del modem GSM...</translation>
    </message>
    <message>
        <source>A modul ismét normál üzemmódban.</source>
        <translation>Il modulo è di nuovo in modalità normale.</translation>
    </message>
    <message>
        <source>Vezérlő telefonszámok kiolvasása sikeres!</source>
        <translation>Numeri di controllo letti correttamente!</translation>
    </message>
</context>
<context>
    <name>CommunicatorForm</name>
    <message>
        <source>1 bemenet riasztas</source>
        <translation>Allarme ingresso 1</translation>
    </message>
    <message>
        <source>2 bemenet riasztas</source>
        <translation>Allarme ingresso 2</translation>
    </message>
    <message>
        <source>3 bemenet riasztas</source>
        <translation>Allarme ingresso 3</translation>
    </message>
    <message>
        <source>4 bemenet riasztas</source>
        <translation>Allarme ingresso 4</translation>
    </message>
    <message>
        <source>Sebesseg tullepes</source>
        <translation>Superamento velocita</translation>
    </message>
    <message>
        <source>Belső szabotázs riasztás</source>
        <translation>Allarme manomissione interna</translation>
    </message>
    <message>
        <source>Belso taphiba riasztas</source>
        <translation>Allarme mancanza alimentazione</translation>
    </message>
    <message>
        <source>Eletjel kuldes, minden rendben..</source>
        <translation>Segnale di esistenza in vita, tutto OK..</translation>
    </message>
    <message>
        <source>nyitás</source>
        <translation>disinserimento</translation>
    </message>
    <message>
        <source>zárás</source>
        <translation>inserimento</translation>
    </message>
    <message>
        <source>Riasztas, JAMMER detect</source>
        <translation>Allarme, JAMMER rilevato</translation>
    </message>
    <message>
        <source>Visszaallas:</source>
        <translation>Ripristino:</translation>
    </message>
</context>
<context>
    <name>CommunicatorWindow</name>
    <message>
        <source>Alapadatok</source>
        <translation>Dati base</translation>
    </message>
    <message>
        <source>Telefonszámok</source>
        <translation>Numeri telefono</translation>
    </message>
    <message>
        <source>Vezérlő telefonszámok</source>
        <translation>Numeri di comando</translation>
    </message>
    <message>
        <source>Bemenetek</source>
        <translation>Ingressi</translation>
    </message>
    <message>
        <source>Bemenet 1.</source>
        <translation>Ingresso 1</translation>
    </message>
    <message>
        <source>Bemenet 2.</source>
        <translation>Ingresso 2</translation>
    </message>
    <message>
        <source>Bemenet 3.</source>
        <translation>Ingresso 3</translation>
    </message>
    <message>
        <source>Bemenet 4.</source>
        <translation>Ingresso 4</translation>
    </message>
    <message>
        <source>Be5</source>
        <translation>Ing5</translation>
    </message>
    <message>
        <source>Be6</source>
        <translation>Ing6</translation>
    </message>
    <message>
        <source>Be7</source>
        <translation>Ing7</translation>
    </message>
    <message>
        <source>Be8</source>
        <translation>Ing8</translation>
    </message>
    <message>
        <source>Kimenetek</source>
        <translation>Uscite</translation>
    </message>
    <message>
        <source>Kimenet 1.</source>
        <translation>Uscita 1</translation>
    </message>
    <message>
        <source>Kimenet 2.</source>
        <translation>Uscita 2</translation>
    </message>
    <message>
        <source>Kimenet 3.</source>
        <translation>Uscita 3</translation>
    </message>
    <message>
        <source>Kimenet 4.</source>
        <translation>Uscita 4</translation>
    </message>
    <message>
        <source>Tamper</source>
        <translation>Tamper</translation>
    </message>
    <message>
        <source>Tápmonitor</source>
        <translation>Alimentazione</translation>
    </message>
    <message>
        <source>Életjel küldése</source>
        <translation>Esistenza in vita</translation>
    </message>
    <message>
        <source>Hőmérséklet</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Sebesség</source>
        <translation>Velocità</translation>
    </message>
    <message>
        <source>Emelés</source>
        <translation>Sollevamento</translation>
    </message>
    <message>
        <source>Anti-Jammer</source>
        <translation>Anti-Jammer</translation>
    </message>
    <message>
        <source>Nyitás/zárás</source>
        <translation>Apertura/chiusura</translation>
    </message>
    <message>
        <source>Egyéb</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>Távfelügyelet</source>
        <translation>Vigilanza</translation>
    </message>
    <message>
        <source>Vonalszimulátor</source>
        <translation>Simulatore linea</translation>
    </message>
    <message>
        <source>CID/SMS</source>
        <translation>CID/SMS</translation>
    </message>
    <message>
        <source>Hangok</source>
        <translation>Audio</translation>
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
        <translation>Leggi</translation>
    </message>
    <message>
        <source>Elküldés</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>GSM</source>
        <translation>GSM</translation>
    </message>
    <message>
        <source>Karbantartás</source>
        <translation>Manutenzione</translation>
    </message>
    <message>
        <source>Beállítások</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Fájlműveletek</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Saját Profil</source>
        <translation>Profilo personale</translation>
    </message>
    <message>
        <source>Nyelv (Language)</source>
        <translation>Lingua (Language)</translation>
    </message>
    <message>
        <source>Fejlesztői parancsok</source>
        <translation>Comandi sviluppatore</translation>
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
        <translation>Riavvio</translation>
    </message>
    <message>
        <source>Óra szinkronizálása</source>
        <translation>Sincronizza orologio</translation>
    </message>
    <message>
        <source>GSM információk</source>
        <translation>Informazioni GSM</translation>
    </message>
    <message>
        <source>SMS szerviz szám beállítása</source>
        <translation>Numero centro servizi SMS</translation>
    </message>
    <message>
        <source>Reset GSM</source>
        <translation>Reset GSM</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>GSM szoftver verzió</source>
        <translation>Versione software GSM</translation>
    </message>
    <message>
        <source>Modul állapot megjelenítése</source>
        <translation>Mostra stato modulo</translation>
    </message>
    <message>
        <source>GSM óra szinkronozása</source>
        <translation>Sincronizza orologio GSM</translation>
    </message>
    <message>
        <source>PC biztonsági kód</source>
        <translation>Codice sicurezza PC</translation>
    </message>
    <message>
        <source>SIM PIN kód kikapcsolása</source>
        <translation>Disattiva codice PIN SIM</translation>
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
        <translation>Leggi registro eventi</translation>
    </message>
    <message>
        <source>Térerő</source>
        <translation>Livello segnale</translation>
    </message>
    <message>
        <source>Kártya egyenleg lekérdezése</source>
        <translation>Verifica credito SIM</translation>
    </message>
    <message>
        <source>IMEI number</source>
        <translation>IMEI number</translation>
    </message>
    <message>
        <source>Adathívás test</source>
        <translation>Test chiamata dati</translation>
    </message>
    <message>
        <source>Voice hívás test</source>
        <translation>Test chiamata vocale</translation>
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
        <translation>Risoluzione schermo</translation>
    </message>
    <message>
        <source>Megerősítő kérdések tiltva!</source>
        <translation>Domande di conferma disattivate!</translation>
    </message>
    <message>
        <source>Mentés külső fájlba</source>
        <translation>Salva su file esterno</translation>
    </message>
    <message>
        <source>Megnyitás külső fájlból</source>
        <translation>Apri da file esterno</translation>
    </message>
    <message>
        <source>Mentés</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Tiltás</source>
        <translation>Disabilita</translation>
    </message>
    <message>
        <source>Külső RS232 hivas</source>
        <translation>Chiamata RS232 esterna</translation>
    </message>
    <message>
        <source>PC security code</source>
        <translation>PC security code</translation>
    </message>
    <message>
        <source>Gorog karakter</source>
        <translation>Caratteri greci</translation>
    </message>
    <message>
        <source>Event DELETE</source>
        <translation>Event DELETE</translation>
    </message>
    <message>
        <source>Bekötési rajz</source>
        <translation>Schema di collegamento</translation>
    </message>
    <message>
        <source>Verzió</source>
        <translation>Versione</translation>
    </message>
    <message>
        <source>Kapcsolat</source>
        <translation>Contatti</translation>
    </message>
    <message>
        <source>Kérem, ne használjon ékezetes karaktereket, mert rosszul jelenhetnek meg a telefonon!</source>
        <translation>Non usare caratteri accentati: potrebbero essere visualizzati male sul telefono!</translation>
    </message>
    <message>
        <source>Biztonsági kód nem megfelelő</source>
        <translation>Codice di sicurezza errato</translation>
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
        <translation>Inviare davvero i dati?</translation>
    </message>
    <message>
        <source>Biztosan újra akarja indítani a modult?</source>
        <translation>Riavviare davvero il modulo?</translation>
    </message>
    <message>
        <source>Kérem adja meg a biztonsági kódot</source>
        <translation>Inserire il codice di sicurezza</translation>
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
        <translation>Salva file (*.dat)</translation>
    </message>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Művelet van folyamatban, biztosan ki akar lépni?!</source>
        <translation>Operazione in corso, uscire davvero?!</translation>
    </message>
    <message>
        <source>Biztosan ki akar lépni?</source>
        <translation>Uscire davvero?</translation>
    </message>
    <message>
        <source>Ablak méret beállítása</source>
        <translation>Dimensione finestra</translation>
    </message>
    <message>
        <source>.csv (Excel)</source>
        <translation>.csv (Excel)</translation>
    </message>
    <message>
        <source>SIM nevek</source>
        <translation>Nomi SIM</translation>
    </message>
    <message>
        <source>Az összes eseményhez hozzárendeljük a fenti lista telefonszámait! Biztosan folytatja?</source>
        <translation>I numeri di telefono della lista sopra saranno assegnati a tutti gli eventi! Continuare?</translation>
    </message>
    <message>
        <source>Sablon Betöltése</source>
        <translation>Carica modello</translation>
    </message>
    <message>
        <source>Alap ContactID kódok betöltése</source>
        <translation>Carica codici ContactID predefiniti</translation>
    </message>
    <message>
        <source>Szinkronizálás</source>
        <translation>Sincronizza</translation>
    </message>
    <message>
        <source>A telefonszámban csak számjegy és az első helyen &quot;+&quot; állhat, legfeljebb 16 karakter; a többit kihagytuk.</source>
        <translation>Un numero di telefono contiene solo cifre e un &quot;+&quot; al primo posto, al massimo 16 caratteri; il resto è stato omesso.</translation>
    </message>
    <message>
        <source>DEMO mód, nincs eszköz</source>
        <translation>Modalità DEMO, nessun dispositivo</translation>
    </message>
    <message>
        <source>Vezérlő telefonszámok feltöltése sikeres!</source>
        <translation>Caricamento dei numeri di comando riuscito!</translation>
    </message>
    <message>
        <source>Ügyfél:</source>
        <translation>Cliente:</translation>
    </message>
    <message>
        <source>Nyelv kiválasztása</source>
        <translation>Seleziona lingua</translation>
    </message>
    <message>
        <source>Fájl mentve: %1</source>
        <translation>File salvato: %1</translation>
    </message>
    <message>
        <source>Fájl megnyitva: %1</source>
        <translation>File aperto: %1</translation>
    </message>
    <message>
        <source>A kódban csak számjegy, A-F, &quot;?&quot; és &quot;x&quot; állhat, legfeljebb %1 karakter; a többit kihagytuk.</source>
        <translation>Un codice contiene solo cifre, A-F, &quot;?&quot; e &quot;x&quot;, al massimo %1 caratteri; il resto è stato omesso.</translation>
    </message>
    <message>
        <source>Megszakítás</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Leállítja a folyamatban lévő átvitelt; a félbemaradt átvitel sikertelennek számít.</source>
        <translation>Interrompe il trasferimento in corso; un trasferimento interrotto a metà è considerato non riuscito.</translation>
    </message>
    <message>
        <source>Előzmények...</source>
        <translation>Cronologia...</translation>
    </message>
    <message>
        <source>Összehasonlítás...</source>
        <translation>Confronta...</translation>
    </message>
    <message>
        <source>Az ellenőrzés ezeket találta:</source>
        <translation>Il controllo ha trovato quanto segue:</translation>
    </message>
    <message>
        <source>BUS panel</source>
        <translation>Pannello BUS</translation>
    </message>
    <message>
        <source>Átadási jegyzőkönyv…</source>
        <translation>Verbale di consegna…</translation>
    </message>
    <message>
        <source>VOICE fejlcéc szerkesztő</source>
        <translation>Editor intestazione VOICE</translation>
    </message>
    <message>
        <source>Ezeknél a listáknál az eszköz értéke nincs a választható elemek között:</source>
        <translation>In questi elenchi il valore del dispositivo non è tra le scelte:</translation>
    </message>
    <message>
        <source>Az olvasás felülírja őket az eszközben tárolt értékekkel.</source>
        <translation>La lettura li sostituisce con i valori del dispositivo.</translation>
    </message>
    <message>
        <source>%1 beállítás módosítása még nincs elküldve az eszközbe.</source>
        <translation>Le modifiche a %1 impostazioni non sono ancora state inviate al dispositivo.</translation>
    </message>
    <message>
        <source>Folytatja?</source>
        <translation>Continuare?</translation>
    </message>
    <message>
        <source>A fájl megnyitása felülírja őket.</source>
        <translation>L&apos;apertura del file li sostituisce.</translation>
    </message>
    <message>
        <source>Kilépéskor elvesznek.</source>
        <translation>All&apos;uscita vanno persi.</translation>
    </message>
</context>
<context>
    <name>CompactMenus</name>
    <message>
        <source>Telepítői leírás</source>
        <translation>Descrizione per l&apos;installatore</translation>
    </message>
    <message>
        <source>Funciók</source>
        <translation>Funzioni</translation>
    </message>
    <message>
        <source>Leírások</source>
        <translation>Descrizioni</translation>
    </message>
    <message>
        <source>Szoftver frissítés</source>
        <translation>Aggiornamento software</translation>
    </message>
    <message>
        <source>SMS központ telefonszám</source>
        <translation>Numero del centro SMS</translation>
    </message>
    <message>
        <source>Egyenleg lekérdezés (T-Mobile)</source>
        <translation>Verifica del credito (T-Mobile)</translation>
    </message>
    <message>
        <source>Voice hívás test (Nincs HANG!)</source>
        <translation>Test chiamata vocale (senza audio!)</translation>
    </message>
</context>
<context>
    <name>CompareWindow</name>
    <message>
        <source>Az ablak tartalma</source>
        <translation>Contenuto della finestra</translation>
    </message>
    <message>
        <source>Az eszköz utolsó kiolvasása</source>
        <translation>Ultima lettura del dispositivo</translation>
    </message>
    <message>
        <source>Fájl</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Előzmény bejegyzés</source>
        <translation>Voce di cronologia</translation>
    </message>
    <message>
        <source>Üres eszköz alapértékei</source>
        <translation>Valori predefiniti di un dispositivo vuoto</translation>
    </message>
    <message>
        <source>olvasás</source>
        <translation>lettura</translation>
    </message>
    <message>
        <source>küldés</source>
        <translation>invio</translation>
    </message>
    <message>
        <source>sikertelen küldés</source>
        <translation>invio non riuscito</translation>
    </message>
    <message>
        <source>Konfigurációs fájl (*.dat)</source>
        <translation>File di configurazione (*.dat)</translation>
    </message>
    <message>
        <source>Minden fájl</source>
        <translation>Tutti i file</translation>
    </message>
    <message>
        <source>Az eszközt ebben a futásban még nem olvasta ki.</source>
        <translation>Il dispositivo non è ancora stato letto in questa sessione.</translation>
    </message>
    <message>
        <source>Válasszon fájlt.</source>
        <translation>Scegliere un file.</translation>
    </message>
    <message>
        <source>Még nincs előzmény.</source>
        <translation>Ancora nessuna cronologia.</translation>
    </message>
    <message>
        <source>Beállítás</source>
        <translation>Impostazione</translation>
    </message>
    <message>
        <source>A két beállítás megegyezik.</source>
        <translation>Le due configurazioni sono uguali.</translation>
    </message>
    <message>
        <source>Eltérő beállítások: %1</source>
        <translation>Impostazioni diverse: %1</translation>
    </message>
    <message>
        <source>Összehasonlítás</source>
        <translation>Confronto</translation>
    </message>
    <message>
        <source>Tallózás...</source>
        <translation>Sfoglia...</translation>
    </message>
    <message>
        <source>Csak az eltérések</source>
        <translation>Solo differenze</translation>
    </message>
    <message>
        <source>Kódok és jelszavak megjelenítése</source>
        <translation>Mostra codici e password</translation>
    </message>
    <message>
        <source>Bezárás</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>ConfigurationKeeper</name>
    <message>
        <source>A frissítés előtti beállítások nem olvashatók ki (%1); a firmware nem változott.</source>
        <translation>Impossibile leggere le impostazioni prima dell&apos;aggiornamento (%1); il firmware non è stato modificato.</translation>
    </message>
    <message>
        <source>A beállítások nem olvashatók ki (%1).</source>
        <translation>Impossibile leggere le impostazioni (%1).</translation>
    </message>
    <message>
        <source>A beállítások visszaírása nem sikerült (%1).</source>
        <translation>Riscrittura delle impostazioni non riuscita (%1).</translation>
    </message>
    <message>
        <source>A frissítés előtti beállítások ebben a fájlban vannak: %1</source>
        <translation>Le impostazioni precedenti all&apos;aggiornamento sono in questo file: %1</translation>
    </message>
    <message>
        <source>A frissítés előtti beállítások az előzmények %1. bejegyzésében vannak.</source>
        <translation>Le impostazioni precedenti all&apos;aggiornamento sono nella cronologia come voce %1.</translation>
    </message>
    <message>
        <source>A frissítés előtti beállítások nem őrizhetők meg (%1); a firmware nem változott.</source>
        <translation>Impossibile conservare le impostazioni precedenti all&apos;aggiornamento (%1); il firmware non è stato modificato.</translation>
    </message>
</context>
<context>
    <name>ContactIdSmsPage</name>
    <message>
        <source>Contact ID fordítása SMS-re</source>
        <translation>Conversione Contact ID in SMS</translation>
    </message>
    <message>
        <source>Contact ID tábla küldése/olvasása</source>
        <translation>Invio/lettura tabella Contact ID</translation>
    </message>
    <message>
        <source>SMS után hanghívást is kezdeményez</source>
        <translation>Chiamata vocale anche dopo l&apos;SMS</translation>
    </message>
    <message>
        <source>Partició elnevezések</source>
        <translation>Nomi partizioni</translation>
    </message>
    <message>
        <source>Alap zónák betöltése</source>
        <translation>Carica zone predefinite</translation>
    </message>
    <message>
        <source>ContactID kódok elnevezései</source>
        <translation>Nomi dei codici ContactID</translation>
    </message>
    <message>
        <source>Alap kódtábla betöltése</source>
        <translation>Carica tabella codici predefinita</translation>
    </message>
    <message>
        <source>Jelölje ki mely számokra kíván SMS-t küldeni</source>
        <translation>Selezionare i numeri a cui inviare SMS</translation>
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
        <translation>Assegna a tutti gli eventi</translation>
    </message>
    <message>
        <source>Partíció/zóna</source>
        <translation>Partizione/zona</translation>
    </message>
    <message>
        <source>Elnevezés</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Kód</source>
        <translation>Codice</translation>
    </message>
    <message>
        <source>A riasztóközpont Contact ID jelzéseiből SMS lesz: az üzenet a két táblázat jobb oldali oszlopának szövegeit viszi. Mindkét táblázatot ki kell tölteni (vagy az alap kódokat betölteni), üres táblázattal a funkció nem működik. A címzetteket eseményenként, a sor kijelölése után lehet megadni. A központnak az &quot;5555&quot; számot, vagy az &quot;5555&quot;-öt és utána egy telefonszámot kell hívnia. A zónakódban a &quot;?&quot; bármely számjegyet jelent.</source>
        <translation>Le segnalazioni Contact ID della centrale diventano SMS: il messaggio riporta i testi delle colonne di destra delle due tabelle. Entrambe le tabelle vanno compilate (o caricati i codici predefiniti); con tabelle vuote la funzione non opera. I destinatari si scelgono per evento, dopo averne selezionato la riga. La centrale deve comporre &quot;5555&quot;, oppure &quot;5555&quot; seguito da un numero di telefono. Un &quot;?&quot; nel codice di zona indica una cifra qualsiasi.</translation>
    </message>
</context>
<context>
    <name>ContactIdText</name>
    <message>
        <source>%1 %2 — partíció %3, zóna %4</source>
        <translation>%1 %2 — partizione %3, zona %4</translation>
    </message>
</context>
<context>
    <name>ContactWindow</name>
    <message>
        <source>Kapcsolat</source>
        <translation>Contatti</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Esci</translation>
    </message>
</context>
<context>
    <name>ConverterExchange</name>
    <message>
        <source>Rendszerüzenetek ügyfélazonositó kitoltése kötelező</source>
        <translation>Il codice cliente dei messaggi di sistema è obbligatorio</translation>
    </message>
    <message>
        <source>Előbb olvassa ki a készüléket!</source>
        <translation>Leggere prima il dispositivo!</translation>
    </message>
    <message>
        <source>Egy művelet még folyamatban van.</source>
        <translation>Un&apos;operazione è ancora in corso.</translation>
    </message>
</context>
<context>
    <name>ConverterWindow</name>
    <message>
        <source>Biztosan leállitja az átalakitót és belép TELNET módba?</source>
        <translation>Arrestare il convertitore ed entrare in modalità TELNET?</translation>
    </message>
    <message>
        <source>Biztosan leállitja az átalakitót és belép GSM ROUTE módba?</source>
        <translation>Arrestare il convertitore ed entrare in modalità GSM ROUTE?</translation>
    </message>
    <message>
        <source>Verzió: 1.0</source>
        <translation>Versione: 1.0</translation>
    </message>
    <message>
        <source>Biztosan újra akarja inditani az átalakitót?</source>
        <translation>Riavviare davvero il convertitore?</translation>
    </message>
    <message>
        <source>szoftver verzio&gt; 1.</source>
        <translation>versione software&gt; 1.</translation>
    </message>
    <message>
        <source>Egy művelet még folyamatban van.</source>
        <translation>Un&apos;operazione è ancora in corso.</translation>
    </message>
    <message>
        <source>Leirás</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Az átalakitó beállitásai: a három rendszerüzenet Contact ID kódja és kapcsolója, a rendszerüzenetek ügyfélazonositója, a külső kommunikáció, a tartalék ág, a vonalszimulátor, a handshake jelérzékenység és a GPRS APN. Az &quot;Olvasás&quot; kiolvassa, az &quot;Elküldés&quot; beirja őket.</source>
        <translation>Le impostazioni del convertitore: codice Contact ID e interruttore dei tre messaggi di sistema, codice cliente dei messaggi di sistema, comunicazione esterna, percorso di riserva, simulatore di linea, sensibilità handshake e APN GPRS. &quot;Lettura&quot; li legge, &quot;Invio&quot; li scrive.</translation>
    </message>
    <message>
        <source>TELNET mód: válassza az Extra menü &quot;Telnet mode&quot; pontját, majd zárja be a programot. Inditson egy terminál programot a soros porton 9600 baud, paritás nélkül, 1 stop bit beállitással.</source>
        <translation>Modalità TELNET: scegliere &quot;Telnet mode&quot; nel menu Extra, poi chiudere il programma. Avviare un programma terminale sulla porta seriale a 9600 baud, senza parità, 1 bit di stop.</translation>
    </message>
    <message>
        <source>Rendben</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Konverter</source>
        <translation>Convertitore</translation>
    </message>
    <message>
        <source>Modul leszakadás</source>
        <translation>Modulo perso</translation>
    </message>
    <message>
        <source>szerver leszakadás</source>
        <translation>server perso</translation>
    </message>
    <message>
        <source>szerver visszaállás</source>
        <translation>server ripristinato</translation>
    </message>
    <message>
        <source>Renszerüzenetek ügyfélazonositó kód:</source>
        <translation>Codice cliente messaggi di sistema:</translation>
    </message>
    <message>
        <source>Külső kommunikáció</source>
        <translation>Comunicazione esterna</translation>
    </message>
    <message>
        <source>Nincs használva</source>
        <translation>Non utilizzato</translation>
    </message>
    <message>
        <source>ContactID konvertálatlan</source>
        <translation>ContactID non convertito</translation>
    </message>
    <message>
        <source>Tartalék ág</source>
        <translation>Percorso di riserva</translation>
    </message>
    <message>
        <source>Nem használt</source>
        <translation>Non usato</translation>
    </message>
    <message>
        <source>GPRS külső porton</source>
        <translation>GPRS su porta esterna</translation>
    </message>
    <message>
        <source>GPRS külső porton, LAN tiltva</source>
        <translation>GPRS su porta esterna, LAN disattivata</translation>
    </message>
    <message>
        <source>Vonalszimulátor</source>
        <translation>Simulatore linea</translation>
    </message>
    <message>
        <source>Nem használva</source>
        <translation>Non in uso</translation>
    </message>
    <message>
        <source>Bekapcsolva</source>
        <translation>Attivo</translation>
    </message>
    <message>
        <source>Handshake jelérzékenység</source>
        <translation>Sensibilità handshake</translation>
    </message>
    <message>
        <source>GPRS APN kapcsolodási név</source>
        <translation>Nome connessione APN GPRS</translation>
    </message>
    <message>
        <source>Olvasás</source>
        <translation>Leggi</translation>
    </message>
    <message>
        <source>Elküldés</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>újrainditás</source>
        <translation>riavvio</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Verzió</source>
        <translation>Versione</translation>
    </message>
    <message>
        <source>Olvasás folyamatban…</source>
        <translation>Lettura in corso…</translation>
    </message>
    <message>
        <source>Olvasás sikeres.</source>
        <translation>Lettura riuscita.</translation>
    </message>
    <message>
        <source>Olvasás sikertelen: a konverter nem válaszolt (%1 / %2 bájt kiolvasva).</source>
        <translation>Lettura non riuscita: il convertitore non ha risposto (%1 / %2 byte letti).</translation>
    </message>
    <message>
        <source>Elküldés sikeres: a konverter minden bájtot nyugtázott.</source>
        <translation>Inviato: il convertitore ha confermato ogni byte.</translation>
    </message>
    <message>
        <source>Elküldés sikertelen: a konverter nem nyugtázta a(z) %1. címet (%2 / %3 bájt elküldve).</source>
        <translation>Invio non riuscito: il convertitore non ha confermato l&apos;indirizzo %1 (%2 / %3 byte inviati).</translation>
    </message>
    <message>
        <source>Várakozás a konverter válaszára…</source>
        <translation>In attesa della risposta del convertitore…</translation>
    </message>
    <message>
        <source>Elküldés folyamatban…</source>
        <translation>Invio in corso…</translation>
    </message>
</context>
<context>
    <name>DeviceSearch</name>
    <message>
        <source>A port neve vezérlőkaraktert tartalmaz, ilyen nevű port nem nyitható meg. Válasszon portot a listából, vagy írja be az eszköz elérési útját.</source>
        <translation>Il nome della porta contiene un carattere di controllo; una porta con questo nome non può essere aperta. Scegliere una porta dall&apos;elenco o digitare il percorso del dispositivo.</translation>
    </message>
</context>
<context>
    <name>DoorPhoneWindow</name>
    <message>
        <source>Lakás1:</source>
        <translation>Appartamento 1:</translation>
    </message>
    <message>
        <source>Lakás 1 tartalék:</source>
        <translation>Appartamento 1 riserva:</translation>
    </message>
    <message>
        <source>Lakás 2:</source>
        <translation>Appartamento 2:</translation>
    </message>
    <message>
        <source>Lakás 2 tartalék:</source>
        <translation>Appartamento 2 riserva:</translation>
    </message>
    <message>
        <source>Lakás 3:</source>
        <translation>Appartamento 3:</translation>
    </message>
    <message>
        <source>Lakás 3 tartalék:</source>
        <translation>Appartamento 3 riserva:</translation>
    </message>
    <message>
        <source>Lakás 4: </source>
        <translation>Appartamento 4: </translation>
    </message>
    <message>
        <source>Lakás 4 tartalék:</source>
        <translation>Appartamento 4 riserva:</translation>
    </message>
    <message>
        <source>Eszköz Programfrissítése</source>
        <translation>Aggiornamento firmware del dispositivo</translation>
    </message>
    <message>
        <source>Olvasás</source>
        <translation>Leggi</translation>
    </message>
    <message>
        <source>Elküldés</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>Újrainditás</source>
        <translation>Riavvio</translation>
    </message>
    <message>
        <source>Biztosan újra akarja indítani a modult?</source>
        <translation>Riavviare davvero il modulo?</translation>
    </message>
    <message>
        <source>Modul állapotok megjelenítése</source>
        <translation>Mostra stato del modulo</translation>
    </message>
    <message>
        <source>Napló kiolvasása</source>
        <translation>Leggi registro eventi</translation>
    </message>
    <message>
        <source>Térerő</source>
        <translation>Livello segnale</translation>
    </message>
    <message>
        <source>Normál nézetre vált</source>
        <translation>Passa alla vista normale</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Biztonsági kód nem megfelelő</source>
        <translation>Codice di sicurezza errato</translation>
    </message>
    <message>
        <source>Kompakt nézet</source>
        <translation>Vista compatta</translation>
    </message>
    <message>
        <source>Csöngetési idő [mp.]:</source>
        <translation>Durata squillo [s]:</translation>
    </message>
    <message>
        <source>Beszélgetési idő:</source>
        <translation>Durata conversazione:</translation>
    </message>
    <message>
        <source>SMS biztonsági kód:</source>
        <translation>Codice sicurezza SMS:</translation>
    </message>
    <message>
        <source>SMS átírányítás</source>
        <translation>Inoltro SMS</translation>
    </message>
    <message>
        <source>Kimenet %1.</source>
        <translation>Uscita %1</translation>
    </message>
    <message>
        <source>mp.</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Bejövő híváskor vezérlés</source>
        <translation>Attivazione su chiamata in arrivo</translation>
    </message>
    <message>
        <source>Hivószámazonosítással vezérlés</source>
        <translation>Attivazione con ID chiamante</translation>
    </message>
    <message>
        <source>Mikrofon </source>
        <translation>Microfono </translation>
    </message>
    <message>
        <source>Hangszoró</source>
        <translation>Altoparlante</translation>
    </message>
    <message>
        <source>Éjszakai tiltás</source>
        <translation>Blocco notturno</translation>
    </message>
    <message>
        <source>órától</source>
        <translation>dalle (ora)</translation>
    </message>
    <message>
        <source>óráig</source>
        <translation>alle (ora)</translation>
    </message>
</context>
<context>
    <name>EventLogCsv</name>
    <message>
        <source>Jelzés;Dátum;GSM térerő (0-31);Hálózat státusza;Megjegyzés/Paraméter;</source>
        <translation>Allarme;Data;Segnale GSM (0-31);Stato rete;Nota/Parametri;</translation>
    </message>
</context>
<context>
    <name>EventLogRead</name>
    <message>
        <source>Eseménynapló olvasása</source>
        <translation>Lettura del registro eventi</translation>
    </message>
    <message>
        <source>A(z) %1. bejegyzéstől kezdődő blokk %2 olvasás után sem megbízható (sérült vagy eltérő válaszok); az olvasás sikertelen.</source>
        <translation>Il blocco dal record %1 non è affidabile nemmeno dopo %2 letture (risposte danneggiate o diverse); lettura non riuscita.</translation>
    </message>
</context>
<context>
    <name>EventLogWindow</name>
    <message>
        <source>Eseménynapló</source>
        <translation>Registro eventi</translation>
    </message>
    <message>
        <source>Esemény</source>
        <translation>Evento</translation>
    </message>
    <message>
        <source>Dátum</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>GSM 0-31</source>
        <translation>GSM 0-31</translation>
    </message>
    <message>
        <source>Hálózat</source>
        <translation>Rete GSM</translation>
    </message>
    <message>
        <source>Megjegyzés / paraméter</source>
        <translation>Nota / parametri</translation>
    </message>
    <message>
        <source>Olvasás</source>
        <translation>Leggi</translation>
    </message>
    <message>
        <source>Olvasás megállítása</source>
        <translation>Interrompi lettura</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Esporta CSV</translation>
    </message>
    <message>
        <source>Open CSV</source>
        <translation>Apri CSV</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Térkép megnyitása</source>
        <translation>Apri mappa</translation>
    </message>
</context>
<context>
    <name>EventRecord</name>
    <message>
        <source>Zárás</source>
        <translation>Inserimento</translation>
    </message>
    <message>
        <source>Nyitás</source>
        <translation>Disinserimento</translation>
    </message>
    <message>
        <source>Bejövő hívás azonosítva</source>
        <translation>Chiamata in arrivo identificata</translation>
    </message>
    <message>
        <source>Bejövő hívás elutasítva</source>
        <translation>Chiamata in arrivo rifiutata</translation>
    </message>
    <message>
        <source>GSM leszakadt</source>
        <translation>Segnale GSM perso</translation>
    </message>
    <message>
        <source>GSM feljelentkezve</source>
        <translation>GSM registrato</translation>
    </message>
</context>
<context>
    <name>EventSourcePage</name>
    <message>
        <source>Típus:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>00/ Nem használt</source>
        <translation>00/ Non utilizzato</translation>
    </message>
    <message>
        <source>01/ 24h normál bemenet</source>
        <translation>01/ Ingresso 24h normale</translation>
    </message>
    <message>
        <source>02/ Központi bemenet</source>
        <translation>02/ Ingresso centrale</translation>
    </message>
    <message>
        <source>03/ Központi késl. bemenet</source>
        <translation>03/ Ingr. centrale ritard.</translation>
    </message>
    <message>
        <source>04/ Késletetet bemenet</source>
        <translation>04/ Ingresso ritardato</translation>
    </message>
    <message>
        <source>05/ Ki/be kapcsolás</source>
        <translation>05/ Arma/Disarma</translation>
    </message>
    <message>
        <source>Alaphelyzetben nyitott (NO)</source>
        <translation>Normalmente aperto (NO)</translation>
    </message>
    <message>
        <source>Alaphelyzetben zárt (NC)</source>
        <translation>Normalmente chiuso (NC)</translation>
    </message>
    <message>
        <source>Invertált működés</source>
        <translation>Funzionamento invertito</translation>
    </message>
    <message>
        <source>Automatikus riasztás bekapcsoláskor</source>
        <translation>Allarme automatico all&apos;accensione</translation>
    </message>
    <message>
        <source>Visszaállásról is SMS/hívás</source>
        <translation>SMS/chiamata anche al ripristino</translation>
    </message>
    <message>
        <source>Szirénahang</source>
        <translation>Sirena</translation>
    </message>
    <message>
        <source>Hangüzenet küldése</source>
        <translation>Invio messaggio vocale</translation>
    </message>
    <message>
        <source>Távfelügyelet értesítés</source>
        <translation>Notifica a vigilanza</translation>
    </message>
    <message>
        <source>Híváskor nem kell felvenni!</source>
        <translation>Non serve rispondere alla chiamata!</translation>
    </message>
    <message>
        <source>DTMF nyugtázás híváskor</source>
        <translation>Conferma DTMF in chiamata</translation>
    </message>
    <message>
        <source>Riasztási feszültség érték</source>
        <translation>Soglia tensione di allarme</translation>
    </message>
    <message>
        <source>SMS szöveg:</source>
        <translation>Testo SMS:</translation>
    </message>
    <message>
        <source>Értesítendő telefonszámok beállítása:</source>
        <translation>Numeri di telefono da avvisare:</translation>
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
        <translation>Chiamata</translation>
    </message>
</context>
<context>
    <name>FirmwareDownloadWindow</name>
    <message>
        <source>Nincs elérhető új Firmware!</source>
        <translation>Nessun nuovo firmware disponibile!</translation>
    </message>
    <message>
        <source>Hangmenü feltöltés tiltása</source>
        <translation>Caricamento menu vocale disattivato</translation>
    </message>
    <message>
        <source>Firmware frissítés indítása</source>
        <translation>Avvia aggiornamento programma</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Download OLD firmware!</source>
        <translation>Carica firmware VECCHIO!</translation>
    </message>
    <message>
        <source>A modulban levő firmware (%1) újabb, mint a betöltendő %2: a betöltés régebbi változatra cseréli. Biztosan betölti?</source>
        <translation>Il firmware nel modulo (%1) è più recente di %2 da caricare: il caricamento lo sostituisce con una versione precedente. Caricarlo comunque?</translation>
    </message>
    <message>
        <source>Hardver: </source>
        <translation>Hardware: </translation>
    </message>
    <message>
        <source>Sikertelen firmware frissítés</source>
        <translation>Aggiornamento del firmware non riuscito</translation>
    </message>
    <message>
        <source>Sikertelen firmware frissítés: %1</source>
        <translation>Aggiornamento del firmware non riuscito: %1</translation>
    </message>
    <message>
        <source>Beállítás</source>
        <translation>Impostazione</translation>
    </message>
    <message>
        <source>Előtte</source>
        <translation>Prima</translation>
    </message>
    <message>
        <source>Most</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Beállítások visszaírása</source>
        <translation>Riscrivi le impostazioni</translation>
    </message>
    <message>
        <source>Beállítások kiolvasása a frissítés előtt...</source>
        <translation>Lettura delle impostazioni prima dell&apos;aggiornamento...</translation>
    </message>
    <message>
        <source>Beállítások kiolvasása a frissítés után...</source>
        <translation>Lettura delle impostazioni dopo l&apos;aggiornamento...</translation>
    </message>
    <message>
        <source>A beállítások megmaradtak: %1 beállítás, mind változatlan.</source>
        <translation>Le impostazioni sono state mantenute: %1 impostazioni, tutte invariate.</translation>
    </message>
    <message>
        <source>Beállítások visszaírása...</source>
        <translation>Riscrittura delle impostazioni...</translation>
    </message>
    <message>
        <source>A megőrzött beállítások nem felelnek meg az írás előtti ellenőrzésnek; semmi nem lett elküldve.</source>
        <translation>Le impostazioni conservate non superano i controlli prima della scrittura; non è stato inviato nulla.</translation>
    </message>
    <message>
        <source>Beállítások visszaírva, visszaolvasva és összevetve: %1 beállítás a frissítés előtti szerint.</source>
        <translation>Impostazioni riscritte, rilette e confrontate: %1 impostazioni come prima dell&apos;aggiornamento.</translation>
    </message>
    <message>
        <source>%1 beállítás másként olvasható vissza, mint ahogy visszaírtuk.</source>
        <translation>%1 impostazioni vengono rilette diversamente da come sono state scritte.</translation>
    </message>
    <message>
        <source>Az új firmware %1 beállítást megváltoztatott; a lista a frissítés előtti és a mostani értéket mutatja.</source>
        <translation>Il nuovo firmware ha modificato %1 impostazioni; l&apos;elenco mostra il valore prima dell&apos;aggiornamento e quello attuale.</translation>
    </message>
</context>
<context>
    <name>FirmwareHex</name>
    <message>
        <source>Nem hexadecimális karakter a firmware fájlban (%1. sor, %2. oszlop)</source>
        <translation>Carattere non esadecimale nel file del firmware (riga %1, colonna %2)</translation>
    </message>
    <message>
        <source>A firmware fájlban páratlan számú hexadecimális számjegy van</source>
        <translation>Il file del firmware contiene un numero dispari di cifre esadecimali</translation>
    </message>
</context>
<context>
    <name>FirmwareImageStore</name>
    <message>
        <source>Nincs firmware fájl: %1</source>
        <translation>Nessun file del firmware: %1</translation>
    </message>
    <message>
        <source>A firmware fájl nem olvasható: %1</source>
        <translation>Impossibile leggere il file del firmware: %1</translation>
    </message>
    <message>
        <source>A firmware kép %1 bájt, nem 65536</source>
        <translation>L&apos;immagine del firmware è di %1 byte, non 65536</translation>
    </message>
</context>
<context>
    <name>FirmwareUpdate</name>
    <message>
        <source>A firmware frissítés nem fejeződött be: a modult újra frissíteni kell, mielőtt használatba kerül!</source>
        <translation>L&apos;aggiornamento del firmware non è stato completato: il modulo deve essere aggiornato di nuovo prima dell&apos;uso!</translation>
    </message>
    <message>
        <source>Ehhez a processzorhoz nincs firmware kép.</source>
        <translation>Non esiste un&apos;immagine del firmware per questo processore.</translation>
    </message>
    <message>
        <source>A programozás csak egy teljes firmware letöltés után indítható.</source>
        <translation>La programmazione può iniziare solo dopo un download completo del firmware.</translation>
    </message>
    <message>
        <source>Firmware frissítés sikeres! Új firmware verzió: %1.%2</source>
        <translation>Aggiornamento del firmware riuscito! Nuova versione del firmware: %1.%2</translation>
    </message>
    <message>
        <source>A modul a frissítés után a(z) %1 firmware számot jelenti, nem a várt %2-t.</source>
        <translation>Dopo l&apos;aggiornamento il modulo riporta il numero di firmware %1, non il previsto %2.</translation>
    </message>
    <message>
        <source>Firmware frissítés</source>
        <translation>Aggiornamento firmware</translation>
    </message>
</context>
<context>
    <name>FormBinder</name>
    <message>
        <source>00/ Nem használt</source>
        <translation>00/ Non utilizzato</translation>
    </message>
    <message>
        <source>01/ 24h normál bemenet</source>
        <translation>01/ Ingresso 24h normale</translation>
    </message>
    <message>
        <source>02/ Tartalék</source>
        <translation>02/ Riserva</translation>
    </message>
    <message>
        <source>03/ Riasztó normál</source>
        <translation>03/ Allarme normale</translation>
    </message>
    <message>
        <source>04/ Riasztó késleltetett</source>
        <translation>04/ Allarme ritardato</translation>
    </message>
    <message>
        <source>05/ Élesít/hatástalanít</source>
        <translation>05/ Arma/Disarma</translation>
    </message>
    <message>
        <source>Élesítés a kimeneten</source>
        <translation>Stato armato su uscita</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>Phone%1</source>
        <translation>Telefono%1</translation>
    </message>
</context>
<context>
    <name>GateControlWindow</name>
    <message>
        <source>Nem történt küldés vagy mentés; javítsa az értéket.</source>
        <translation>Nulla è stato inviato o salvato; correggere il valore.</translation>
    </message>
    <message>
        <source>Biztosan el akarja küldeni az adatokat?</source>
        <translation>Inviare davvero i dati?</translation>
    </message>
    <message>
        <source>Művelet van folyamatban, biztosan ki akar lépni?!</source>
        <translation>Operazione in corso, uscire davvero?!</translation>
    </message>
    <message>
        <source>Biztosan ki akar lépni?</source>
        <translation>Uscire davvero?</translation>
    </message>
    <message>
        <source>Keresés</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Read numbers from memory</source>
        <translation>Leggi i numeri dalla memoria</translation>
    </message>
    <message>
        <source>Feltöltés</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>Fájlból betöltés</source>
        <translation>Carica da file</translation>
    </message>
    <message>
        <source>Fájlba mentés</source>
        <translation>Salva su file</translation>
    </message>
    <message>
        <source>Olvasás</source>
        <translation>Leggi</translation>
    </message>
    <message>
        <source>Elküldés</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>Újrainditás</source>
        <translation>Riavvio</translation>
    </message>
    <message>
        <source>Biztosan újra akarja indítani a modult?</source>
        <translation>Riavviare davvero il modulo?</translation>
    </message>
    <message>
        <source>Egyéb beállítások</source>
        <translation>Altre impostazioni</translation>
    </message>
    <message>
        <source>Fájlból olvasás</source>
        <translation>Leggi da file</translation>
    </message>
    <message>
        <source>Modul állapotok megjelenítése</source>
        <translation>Mostra stato del modulo</translation>
    </message>
    <message>
        <source>Eseménynapló lekérdezése</source>
        <translation>Leggi registro eventi</translation>
    </message>
    <message>
        <source>Térerő napló lekérdezése</source>
        <translation>Leggi registro intensità segnale</translation>
    </message>
    <message>
        <source>Firmware frissítése</source>
        <translation>Aggiorna firmware</translation>
    </message>
    <message>
        <source>SIM PIN kód kikapcsolása</source>
        <translation>Disattiva codice PIN SIM</translation>
    </message>
    <message>
        <source>Kártyaegyenleg lekérdezése</source>
        <translation>Verifica credito della SIM</translation>
    </message>
    <message>
        <source>Bekötési rajz</source>
        <translation>Schema di collegamento</translation>
    </message>
    <message>
        <source>Normál nézetre vált</source>
        <translation>Passa alla vista normale</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Biztonsági kód nem megfelelő</source>
        <translation>Codice di sicurezza errato</translation>
    </message>
    <message>
        <source>Konfiguráció (*.dat)</source>
        <translation>Configurazione (*.dat)</translation>
    </message>
    <message>
        <source>.csv (Excel)</source>
        <translation>.csv (Excel)</translation>
    </message>
    <message>
        <source>KOMPAKT NÉZET</source>
        <translation>VISTA COMPATTA</translation>
    </message>
    <message>
        <source>%1. kapu</source>
        <translation>Cancello %1</translation>
    </message>
    <message>
        <source>Kimenet üzemmód:</source>
        <translation>Modalità uscita:</translation>
    </message>
    <message>
        <source>Idő:</source>
        <translation>Tempo:</translation>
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
        <translation>Attivazione su chiamata in arrivo</translation>
    </message>
    <message>
        <source>Hivószámazonosítással vezérlés</source>
        <translation>Attivazione con ID chiamante</translation>
    </message>
    <message>
        <source>SMS sending, output change</source>
        <translation>Invio SMS al cambio dell&apos;uscita</translation>
    </message>
    <message>
        <source>Bővítőmodullal használható!</source>
        <translation>Utilizzabile con modulo di espansione!</translation>
    </message>
    <message>
        <source>Teszt</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>SMS biztonsági kód</source>
        <translation>Codice sicurezza SMS</translation>
    </message>
    <message>
        <source>PC-s biztonsági kód</source>
        <translation>Codice di sicurezza PC</translation>
    </message>
    <message>
        <source>Vezérlő telefonszámok</source>
        <translation>Numeri di comando</translation>
    </message>
    <message>
        <source>Telefonszám</source>
        <translation>N. telefono</translation>
    </message>
    <message>
        <source>%1. kapu vezérlése</source>
        <translation>Comando cancello %1</translation>
    </message>
    <message>
        <source>DTMF vezérlés</source>
        <translation>Comando DTMF</translation>
    </message>
    <message>
        <source>Egyállapotú időzített (MONO)</source>
        <translation>Monostabile temporizzata (MONO)</translation>
    </message>
    <message>
        <source>Kétállapotú (BI)</source>
        <translation>Bistabile (BI)</translation>
    </message>
    <message>
        <source>Élesítés a kimeneten</source>
        <translation>Stato di inserimento sull&apos;uscita</translation>
    </message>
</context>
<context>
    <name>GateOptionsWindow</name>
    <message>
        <source>Egyéb beállítások</source>
        <translation>Altre impostazioni</translation>
    </message>
    <message>
        <source>Értesítendő telefonszám (táphiba, táphiba visszaállás, életjel, SMS továbbítás)</source>
        <translation>Numero da avvisare (mancanza rete, ripristino rete, segnale di vita, inoltro SMS)</translation>
    </message>
    <message>
        <source>Táphiba értesítés</source>
        <translation>Avviso mancanza rete</translation>
    </message>
    <message>
        <source>Értesítési érték</source>
        <translation>Soglia di avviso</translation>
    </message>
    <message>
        <source>SMS szöveg</source>
        <translation>Testo SMS</translation>
    </message>
    <message>
        <source>Táphiba visszaállás értesítés</source>
        <translation>Avviso ripristino rete</translation>
    </message>
    <message>
        <source>SMS továbbítás</source>
        <translation>Inoltro SMS</translation>
    </message>
    <message>
        <source>Életjel küldés</source>
        <translation>Invia segnale di vita</translation>
    </message>
    <message>
        <source>SMS szöveg:</source>
        <translation>Testo SMS:</translation>
    </message>
    <message>
        <source>naponként</source>
        <translation>giorni di intervallo</translation>
    </message>
    <message>
        <source>órakor küldés</source>
        <translation>ora di invio</translation>
    </message>
    <message>
        <source>nap múlva az első</source>
        <translation>giorni al primo</translation>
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
        <translation>Leggere prima il dispositivo!</translation>
    </message>
    <message>
        <source>Egy művelet még folyamatban van.</source>
        <translation>Un&apos;operazione è ancora in corso.</translation>
    </message>
</context>
<context>
    <name>GprsCidPage</name>
    <message>
        <source>Ostrel nem található</source>
        <translation>Ostrel non trovato</translation>
    </message>
    <message>
        <source>Életjel:</source>
        <translation>Esistenza in vita:</translation>
    </message>
    <message>
        <source>1 perces</source>
        <translation>1 minuto</translation>
    </message>
    <message>
        <source>10 perces</source>
        <translation>10 minuti</translation>
    </message>
    <message>
        <source>1 órás</source>
        <translation>1 ora</translation>
    </message>
    <message>
        <source>Vonalszimulátor:</source>
        <translation>Simulatore di linea:</translation>
    </message>
    <message>
        <source>Kikapcsolva</source>
        <translation>Disattivato</translation>
    </message>
    <message>
        <source>4 jegyű Ügyfélkód:</source>
        <translation>Codice cliente a 4 cifre:</translation>
    </message>
    <message>
        <source>Automatikus</source>
        <translation>Automatico</translation>
    </message>
    <message>
        <source>Kézi</source>
        <translation>Manuale</translation>
    </message>
    <message>
        <source>Bemenet%1 riasztás</source>
        <translation>Ingresso%1 allarme</translation>
    </message>
    <message>
        <source>Bemenet%1 visszaállás</source>
        <translation>Ingresso%1 ripristino</translation>
    </message>
    <message>
        <source>Tamper riasztás</source>
        <translation>Allarme manomissione</translation>
    </message>
    <message>
        <source>Tamper visszaállás</source>
        <translation>Ripristino manomissione</translation>
    </message>
    <message>
        <source>Telefon v. riasztás</source>
        <translation>Allarme linea telefonica</translation>
    </message>
    <message>
        <source>Telefon v. visszaállás</source>
        <translation>Ripristino linea telefonica</translation>
    </message>
    <message>
        <source>Elküldés</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>Olvasás</source>
        <translation>Leggi</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Olvasás folyamatban…</source>
        <translation>Lettura in corso…</translation>
    </message>
    <message>
        <source>Olvasás sikeres.</source>
        <translation>Lettura riuscita.</translation>
    </message>
    <message>
        <source>Olvasás sikertelen: a modul nem válaszolt (%1 / %2 bájt kiolvasva).</source>
        <translation>Lettura non riuscita: il modulo non ha risposto (%1 / %2 byte letti).</translation>
    </message>
    <message>
        <source>Elküldés sikeres: a modul minden bájtot nyugtázott.</source>
        <translation>Inviato: il modulo ha confermato ogni byte.</translation>
    </message>
    <message>
        <source>Elküldés sikertelen: a modul nem nyugtázta a(z) %1. bájtot (%2 / %3 bájt elküldve).</source>
        <translation>Invio non riuscito: il modulo non ha confermato il byte %1 (%2 / %3 byte inviati).</translation>
    </message>
    <message>
        <source>Elküldés folyamatban…</source>
        <translation>Invio in corso…</translation>
    </message>
</context>
<context>
    <name>GpsPage</name>
    <message>
        <source>GPS vevő használata</source>
        <translation>Usa ricevitore GPS</translation>
    </message>
    <message>
        <source>NMEA GPS kódok küldése</source>
        <translation>Invio codici NMEA GPS</translation>
    </message>
    <message>
        <source>Spec. 1. üzemmód</source>
        <translation>Modalità spec. 1</translation>
    </message>
    <message>
        <source>GPS idő bélyeg mentése naplóba [sec]</source>
        <translation>Salva ora GPS nel registro [sec]</translation>
    </message>
    <message>
        <source>GPRS küldési idő</source>
        <translation>Intervallo invio GPRS</translation>
    </message>
</context>
<context>
    <name>GpsWiringWindow</name>
    <message>
        <source>Bekötési rajz</source>
        <translation>Schema di collegamento</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Esci</translation>
    </message>
</context>
<context>
    <name>GsmInfoWindow</name>
    <message>
        <source>Network:</source>
        <translation>Rete:</translation>
    </message>
    <message>
        <source>SIM900 software:</source>
        <translation>Software SIM900:</translation>
    </message>
    <message>
        <source>Jammer detect:</source>
        <translation>Rilevamento jammer:</translation>
    </message>
    <message>
        <source>IMEI number:</source>
        <translation>Numero IMEI:</translation>
    </message>
    <message>
        <source>SIM card number:</source>
        <translation>Numero SIM:</translation>
    </message>
    <message>
        <source>SMS service number:</source>
        <translation>Numero centro servizi SMS:</translation>
    </message>
    <message>
        <source>Network type:</source>
        <translation>Tipo di rete:</translation>
    </message>
    <message>
        <source>Network name:</source>
        <translation>Nome della rete:</translation>
    </message>
    <message>
        <source>GSM információk kiolvasva.</source>
        <translation>Informazioni GSM lette.</translation>
    </message>
    <message>
        <source>A kiolvasás megszakadt.</source>
        <translation>La lettura è stata interrotta.</translation>
    </message>
    <message>
        <source>Újraolvasás</source>
        <translation>Rileggi</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Esci</translation>
    </message>
</context>
<context>
    <name>GsmTestWindow</name>
    <message>
        <source>Megjegyzés</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>A teszt nem indult el: hiányzik a kezelő válasza.</source>
        <translation>Il test non è partito: manca una risposta dell&apos;operatore.</translation>
    </message>
    <message>
        <source>A memóriateszt felülírta a modul beállításainak egy részét. Ha most kilép vagy továbblép, a konfigurációt újra el kell küldeni. Folytatja?</source>
        <translation>Il test della memoria ha sovrascritto parte delle impostazioni del modulo. Se esce o salta ora, la configurazione deve essere inviata di nuovo. Continuare?</translation>
    </message>
    <message>
        <source>A konfigurációt újra el kell küldeni a modulra!</source>
        <translation>La configurazione deve essere inviata di nuovo al modulo!</translation>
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
        <translation>Verbale di consegna</translation>
    </message>
    <message>
        <source>Eszköz</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>Dátum</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Modul állapot</source>
        <translation>Stato del modulo</translation>
    </message>
    <message>
        <source>GSM Státusz:</source>
        <translation>Stato GSM:</translation>
    </message>
    <message>
        <source>Hibakód/CID:</source>
        <translation>Codice errore/CID:</translation>
    </message>
    <message>
        <source>Térerő</source>
        <translation>Livello segnale</translation>
    </message>
    <message>
        <source>Bemenet 1:</source>
        <translation>Ingresso 1:</translation>
    </message>
    <message>
        <source>Bemenet 2:</source>
        <translation>Ingresso 2:</translation>
    </message>
    <message>
        <source>Bemenet 3:</source>
        <translation>Ingresso 3:</translation>
    </message>
    <message>
        <source>Bemenet 4:</source>
        <translation>Ingresso 4:</translation>
    </message>
    <message>
        <source>Tamper:</source>
        <translation>Manomissione:</translation>
    </message>
    <message>
        <source>Tápfeszültség:</source>
        <translation>Alimentazione:</translation>
    </message>
    <message>
        <source>Ki 1:</source>
        <translation>Usc. 1:</translation>
    </message>
    <message>
        <source>Ki 2:</source>
        <translation>Usc. 2:</translation>
    </message>
    <message>
        <source>Ki 3:</source>
        <translation>Usc. 3:</translation>
    </message>
    <message>
        <source>Ki 4:</source>
        <translation>Usc. 4:</translation>
    </message>
    <message>
        <source>Élesítés</source>
        <translation>Inserito</translation>
    </message>
    <message>
        <source>Hőmérséklet:</source>
        <translation>Temperatura:</translation>
    </message>
    <message>
        <source>Utolsó CID kód:</source>
        <translation>Ultimo codice CID:</translation>
    </message>
    <message>
        <source>Utolsó események</source>
        <translation>Ultimi eventi</translation>
    </message>
    <message>
        <source>Esemény</source>
        <translation>Evento</translation>
    </message>
    <message>
        <source>Megjegyzés</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Beállítások</source>
        <translation>Impostazioni</translation>
    </message>
</context>
<context>
    <name>HandoverReportExport</name>
    <message>
        <source>Átadási jegyzőkönyv mentése</source>
        <translation>Salva il verbale di consegna</translation>
    </message>
    <message>
        <source>PDF fájl (*.pdf *.PDF);;HTML fájl (*.html *.htm)</source>
        <translation>File PDF (*.pdf *.PDF);;File HTML (*.html *.htm)</translation>
    </message>
    <message>
        <source>A jegyzőkönyv nem készült el: %1</source>
        <translation>Il verbale non è stato scritto: %1</translation>
    </message>
    <message>
        <source>A jegyzőkönyv elkészült: %1</source>
        <translation>Il verbale è stato scritto: %1</translation>
    </message>
</context>
<context>
    <name>HeartbeatPage</name>
    <message>
        <source>Életjel küldés</source>
        <translation>Invio esistenza in vita</translation>
    </message>
    <message>
        <source>naponként</source>
        <translation>giorni (intervallo)</translation>
    </message>
    <message>
        <source>órakor küldés</source>
        <translation>ora d&apos;invio</translation>
    </message>
    <message>
        <source>nap múlva az első</source>
        <translation>giorni al primo invio</translation>
    </message>
    <message>
        <source>Hanghívás 1. telefonszámra</source>
        <translation>Chiamata vocale al numero 1</translation>
    </message>
    <message>
        <source>Teszt</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>SMS szöveg:</source>
        <translation>Testo SMS:</translation>
    </message>
    <message>
        <source>Értesítendő telefonszámok beállítása:</source>
        <translation>Numeri di telefono da avvisare:</translation>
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
        <translation>Impossibile aprire il file della cronologia: %1</translation>
    </message>
    <message>
        <source>Az előzményfájlt a program egy másik példánya használja: %1</source>
        <translation>Un&apos;altra istanza del programma sta usando il file della cronologia: %1</translation>
    </message>
    <message>
        <source>Az előzményfájl sérült, vagy nem előzményfájl; érintetlenül marad: %1</source>
        <translation>Il file della cronologia è danneggiato o non è un file di cronologia; resta intatto: %1</translation>
    </message>
    <message>
        <source>A lemez megtelt, az előzmény nem írható: %1</source>
        <translation>Il disco è pieno; la cronologia non può essere scritta: %1</translation>
    </message>
    <message>
        <source>Az előzményfájl nem írható a lemezre (megtelt a lemez?): %1</source>
        <translation>Il file della cronologia non può essere scritto su disco (disco pieno?): %1</translation>
    </message>
    <message>
        <source>Az előzményfájl csak olvasható: %1</source>
        <translation>Il file della cronologia è di sola lettura: %1</translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>Előzmény megnyitva: %1.</source>
        <translation>Voce di cronologia %1 aperta.</translation>
    </message>
    <message>
        <source>Előzmények</source>
        <translation>Cronologia</translation>
    </message>
    <message>
        <source>Idő</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Művelet</source>
        <translation>Operazione</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Változás az előzőhöz képest</source>
        <translation>Modifiche rispetto al precedente</translation>
    </message>
    <message>
        <source>Megjegyzés</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Megnyitás</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Mentés fájlba...</source>
        <translation>Salva su file...</translation>
    </message>
    <message>
        <source>Összehasonlítás...</source>
        <translation>Confronta...</translation>
    </message>
    <message>
        <source>Visszaállítás...</source>
        <translation>Ripristina...</translation>
    </message>
    <message>
        <source>Bezárás</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Küldés</source>
        <translation>Invio</translation>
    </message>
    <message>
        <source>Sikertelen küldés</source>
        <translation>Invio non riuscito</translation>
    </message>
    <message>
        <source>Olvasás</source>
        <translation>Lettura</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Még nincs előzmény: minden sikeres olvasás és küldés ide kerül.</source>
        <translation>Ancora nessuna cronologia: ogni lettura e invio completati vengono conservati qui.</translation>
    </message>
    <message>
        <source>Konfigurációs fájl (*.dat)</source>
        <translation>File di configurazione (*.dat)</translation>
    </message>
    <message>
        <source>A(z) %1. bejegyzés elmentve: %2</source>
        <translation>Voce %1 salvata come %2</translation>
    </message>
</context>
<context>
    <name>InstallerGuideWindow</name>
    <message>
        <source>Telepítői leírás</source>
        <translation>Guida per l&apos;installatore</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>1. A modult feszültségmentes állapotban szerelje fel, az antennát fém burkolaton kívül, függőlegesen helyezze el.</source>
        <translation>1. Montare il modulo senza alimentazione; collocare l&apos;antenna in verticale, fuori da involucri metallici.</translation>
    </message>
    <message>
        <source>2. Helyezze be a SIM kártyát. A PIN kód kérését kapcsolja ki, vagy a programban adja meg a PIN kódot.</source>
        <translation>2. Inserire la SIM. Disattivare la richiesta del PIN oppure inserire il PIN nel programma.</translation>
    </message>
    <message>
        <source>3. Kösse be a bemeneteket és a kimeneteket a &quot;Bekötési rajz&quot; szerint, majd kapcsolja be a tápellátást (12 V DC).</source>
        <translation>3. Collegare ingressi e uscite secondo lo &quot;Schema di collegamento&quot;, poi accendere l&apos;alimentazione (12 V DC).</translation>
    </message>
    <message>
        <source>4. Csatlakoztassa a modult a számítógéphez. A program megkeresi, és megnyitja a modul ablakát.</source>
        <translation>4. Collegare il modulo al computer. Il programma lo trova e apre la finestra del modulo.</translation>
    </message>
    <message>
        <source>5. Az &quot;Olvasás&quot; gombbal olvassa ki a beállításokat, állítsa be a telefonszámokat és a bemeneteket, majd az &quot;Elküldés&quot; gombbal írja vissza.</source>
        <translation>5. Leggere le impostazioni con &quot;Lettura&quot;, impostare i numeri di telefono e gli ingressi, poi riscriverle con &quot;Invio&quot;.</translation>
    </message>
    <message>
        <source>6. Ellenőrizze a működést: a &quot;Modul állapot megjelenítése&quot; ablakban nézze meg a térerőt, majd küldjön próba riasztást.</source>
        <translation>6. Verificare il funzionamento: controllare il livello del segnale nella finestra &quot;Stato del modulo&quot;, poi inviare un allarme di prova.</translation>
    </message>
</context>
<context>
    <name>IoModuleExchange</name>
    <message>
        <source>A modul hibás nyugtát küldött (%1 helyett %2).</source>
        <translation>Il modulo ha inviato una conferma errata (%2 invece di %1).</translation>
    </message>
    <message>
        <source>A modul válasza hibás.</source>
        <translation>La risposta del modulo è errata.</translation>
    </message>
    <message>
        <source>A modul nem válaszolt.</source>
        <translation>Il modulo non ha risposto.</translation>
    </message>
</context>
<context>
    <name>IoModuleWindow</name>
    <message>
        <source>A modul nyugtázta a beállításokat.</source>
        <translation>Il modulo ha confermato le impostazioni.</translation>
    </message>
    <message>
        <source>A beállítások küldése sikertelen: %1</source>
        <translation>Invio delle impostazioni non riuscito: %1</translation>
    </message>
    <message>
        <source>Egyállapotú időzített (MONO)</source>
        <translation>Monostabile temporizzata (MONO)</translation>
    </message>
    <message>
        <source>Kétállapotú (BI)</source>
        <translation>Bistabile (BI)</translation>
    </message>
    <message>
        <source>Élesítés a kimeneten</source>
        <translation>Stato armato su uscita</translation>
    </message>
    <message>
        <source>GSM hiba</source>
        <translation>Guasto GSM</translation>
    </message>
    <message>
        <source>Sikertelen SMS</source>
        <translation>SMS non riuscito</translation>
    </message>
    <message>
        <source>PSTN Hiba</source>
        <translation>Guasto PSTN</translation>
    </message>
    <message>
        <source>A modul csak az egyállapotú időzített (MONO) és a kétállapotú (BI) módot ismeri. Ezek a kimenetek MONO módban működnek majd:
%1

Elküldi így a beállításokat?</source>
        <translation>Il modulo conosce solo la modalità monostabile temporizzata (MONO) e bistabile (BI). Queste uscite funzioneranno in modalità MONO:
%1

Inviare le impostazioni così?</translation>
    </message>
    <message>
        <source>Az előző küldés még folyamatban van.</source>
        <translation>L&apos;invio precedente è ancora in corso.</translation>
    </message>
    <message>
        <source>A soros port nem nyitható meg.</source>
        <translation>Impossibile aprire la porta seriale.</translation>
    </message>
    <message>
        <source>Küldés folyamatban...</source>
        <translation>Invio in corso...</translation>
    </message>
    <message>
        <source>Üzemmód:</source>
        <translation>Modalità:</translation>
    </message>
    <message>
        <source>Idő:</source>
        <translation>Tempo:</translation>
    </message>
    <message>
        <source>Elküldés</source>
        <translation>Invia</translation>
    </message>
</context>
<context>
    <name>LiftPage</name>
    <message>
        <source>Invertált működés</source>
        <translation>Funzionamento invertito</translation>
    </message>
    <message>
        <source>Visszaállásról is SMS/hívás</source>
        <translation>SMS/chiamata anche al ripristino</translation>
    </message>
    <message>
        <source>Érzékenység:</source>
        <translation>Sensibilità:</translation>
    </message>
    <message>
        <source>SMS szöveg:</source>
        <translation>Testo SMS:</translation>
    </message>
    <message>
        <source>Értesítendő telefonszámok beállítása:</source>
        <translation>Numeri di telefono da avvisare:</translation>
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
        <translation>Chiamata</translation>
    </message>
</context>
<context>
    <name>LineSimulatorPage</name>
    <message>
        <source>Vonalszimulátor működési mód</source>
        <translation>Modalità simulatore di linea</translation>
    </message>
    <message>
        <source>Csak GSM</source>
        <translation>Solo GSM</translation>
    </message>
    <message>
        <source>Telefonvonal (PSTN), tartalék GSM</source>
        <translation>Linea telefonica (PSTN), GSM di riserva</translation>
    </message>
    <message>
        <source>GSM, tartalék telefonvonal (PSTN)</source>
        <translation>GSM, linea telefonica (PSTN) di riserva</translation>
    </message>
    <message>
        <source>Vonali feszültség [V]</source>
        <translation>Tensione di linea [V]</translation>
    </message>
    <message>
        <source>Minden bejövő hívást irányít a LINE-ra</source>
        <translation>Tutte le chiamate in arrivo sulla LINE</translation>
    </message>
    <message>
        <source>Tárcsahang tiltása</source>
        <translation>Disattiva tono di linea</translation>
    </message>
    <message>
        <source>DTMF adó erősség (Tx)</source>
        <translation>Livello trasm. DTMF (Tx)</translation>
    </message>
    <message>
        <source>DTMF vevő erősség (Rx)</source>
        <translation>Livello ricez. DTMF (Rx)</translation>
    </message>
    <message>
        <source>PSTN adó erősség (Tx)</source>
        <translation>Livello trasm. PSTN (Tx)</translation>
    </message>
    <message>
        <source>PSTN vevő erősség (Rx)</source>
        <translation>Livello ricez. PSTN (Rx)</translation>
    </message>
    <message>
        <source>Jelszint TX</source>
        <translation>Livello TX</translation>
    </message>
    <message>
        <source>Jelszint RX</source>
        <translation>Livello RX</translation>
    </message>
    <message>
        <source>PSTN küldés</source>
        <translation>Invio PSTN</translation>
    </message>
</context>
<context>
    <name>MessageAudio</name>
    <message>
        <source>Ezen a gépen nincs hangbemenet (mikrofon): a felvétel nem indítható.</source>
        <translation>Questo PC non ha un ingresso audio (microfono): la registrazione non può partire.</translation>
    </message>
    <message>
        <source>A hangbemenet (%1) nem tud 8 kHz, 8 bit, mono felvételt készíteni.</source>
        <translation>L’ingresso audio (%1) non può registrare a 8 kHz, 8 bit, mono.</translation>
    </message>
    <message>
        <source>Ezen a gépen nincs hangkimenet: a lejátszás nem indítható.</source>
        <translation>Questo PC non ha un’uscita audio: la riproduzione non può partire.</translation>
    </message>
    <message>
        <source>A hangkimenet (%1) nem tud 8 kHz, 8 bit, mono hangot lejátszani.</source>
        <translation>L’uscita audio (%1) non può riprodurre audio a 8 kHz, 8 bit, mono.</translation>
    </message>
    <message>
        <source>A felvétel nem indult el a hangbemeneten.</source>
        <translation>La registrazione non è partita sull’ingresso audio.</translation>
    </message>
    <message>
        <source>A lejátszás nem indult el a hangkimeneten.</source>
        <translation>La riproduzione non è partita sull’uscita audio.</translation>
    </message>
    <message>
        <source>A hangbemenet felvétel közben megszűnt.</source>
        <translation>L&apos;ingresso audio è venuto meno durante la registrazione.</translation>
    </message>
</context>
<context>
    <name>MessageWindow</name>
    <message>
        <source>Lekérés folyamatban, kérem várjon</source>
        <translation>Richiesta in corso, attendere prego</translation>
    </message>
    <message>
        <source>Üzenet</source>
        <translation>Messaggio</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Sikeresen végrehajtva...</source>
        <translation>Eseguito con successo...</translation>
    </message>
    <message>
        <source>A lekérdezés sikertelen</source>
        <translation>Interrogazione non riuscita</translation>
    </message>
</context>
<context>
    <name>ModemCommands</name>
    <message>
        <source>Helytelen a PIN kód</source>
        <translation>Codice PIN errato</translation>
    </message>
    <message>
        <source>SIM PIN kód kikapcsolása folyamatban...</source>
        <translation>Disattivazione del PIN della SIM in corso...</translation>
    </message>
    <message>
        <source>Teszt SMS küldése</source>
        <translation>Invio SMS di prova</translation>
    </message>
    <message>
        <source>PIN kód rendben!</source>
        <translation>Codice PIN corretto!</translation>
    </message>
    <message>
        <source>PIN kód kikapcsolva!</source>
        <translation>Codice PIN disattivato!</translation>
    </message>
    <message>
        <source>SIM PIN kód kikapcsolás sikertelen, próbálja újra...</source>
        <translation>Disattivazione del PIN della SIM non riuscita, riprovare...</translation>
    </message>
    <message>
        <source>PIN kód hiba</source>
        <translation>Errore codice PIN</translation>
    </message>
    <message>
        <source>SMS központ számának beállítása</source>
        <translation>Impostazione del numero del centro SMS</translation>
    </message>
    <message>
        <source>Egyenleg lekérdezése</source>
        <translation>Richiesta credito</translation>
    </message>
    <message>
        <source>GSM modem funkció</source>
        <translation>Funzione modem GSM</translation>
    </message>
    <message>
        <source>Teszt SMS: a címzett átadása a modemnek (%1)...</source>
        <translation>SMS di prova: consegna del destinatario al modem (%1)...</translation>
    </message>
    <message>
        <source>A modem nem válaszolt a teszt SMS-re: nem tudni, elküldte-e.</source>
        <translation>Il modem non ha risposto all&apos;SMS di prova: non si sa se è stato inviato.</translation>
    </message>
    <message>
        <source>A modem elutasította a teszt SMS-t: %1</source>
        <translation>Il modem ha rifiutato l&apos;SMS di prova: %1</translation>
    </message>
    <message>
        <source>A modem elfogadta a teszt SMS-t küldésre (%1).</source>
        <translation>Il modem ha accettato l&apos;SMS di prova per l&apos;invio (%1).</translation>
    </message>
    <message>
        <source>A teszt SMS küldése megszakadt, a modem nem fogadta el.</source>
        <translation>L&apos;invio dell&apos;SMS di prova è stato interrotto, il modem non l&apos;ha accettato.</translation>
    </message>
</context>
<context>
    <name>ModemExchange</name>
    <message>
        <source>GSM program leállítása...</source>
        <translation>Arresto programma GSM...</translation>
    </message>
    <message>
        <source>GSM útvonal beállítása...</source>
        <translation>Verifica percorso GSM...</translation>
    </message>
    <message>
        <source>GSM modem üzemmód</source>
        <translation>Modalità modem GSM</translation>
    </message>
    <message>
        <source>GSM modem rendben!</source>
        <translation>Modem GSM OK!</translation>
    </message>
    <message>
        <source>Hiba, nincs megadva a telefonszám</source>
        <translation>Errore, nessun numero di telefono indicato</translation>
    </message>
    <message>
        <source>A telefonszámban csak számjegy, &quot;+&quot;, &quot;*&quot; és &quot;#&quot; lehet: %1</source>
        <translation>Un numero di telefono può contenere solo cifre, &quot;+&quot;, &quot;*&quot; e &quot;#&quot;: %1</translation>
    </message>
    <message>
        <source>Próba üzemmódban a GSM modem nem érhető el.</source>
        <translation>In modalità di prova il modem GSM non è disponibile.</translation>
    </message>
    <message>
        <source>A GSM modem nem válaszol!</source>
        <translation>Il modem GSM non risponde!</translation>
    </message>
    <message>
        <source>A GSM modem hibát jelzett: az IMEI szám nem olvasható.</source>
        <translation>Il modem GSM ha segnalato un errore: il numero IMEI non è leggibile.</translation>
    </message>
    <message>
        <source>Nincs SIM kártya a modulban, vagy a modem nem olvassa.</source>
        <translation>Nessuna SIM nel modulo, oppure il modem non la legge.</translation>
    </message>
    <message>
        <source>IMEI szám olvasása</source>
        <translation>Lettura del numero IMEI</translation>
    </message>
    <message>
        <source>GSM információk olvasása</source>
        <translation>Lettura informazioni GSM</translation>
    </message>
</context>
<context>
    <name>ModemMenu</name>
    <message>
        <source>Adathívás</source>
        <translation>Chiamata dati</translation>
    </message>
    <message>
        <source>Kérjük adja meg a telefonszámot, amit felhívjunk</source>
        <translation>Inserire il numero di telefono da chiamare</translation>
    </message>
    <message>
        <source>Hanghívás</source>
        <translation>Chiamata vocale</translation>
    </message>
    <message>
        <source>Adja meg azt a telefonszámot, amire SMS-t szeretne küldeni:</source>
        <translation>Inserire il numero di telefono a cui inviare l&apos;SMS:</translation>
    </message>
    <message>
        <source>Teszt SMS</source>
        <translation>SMS di prova</translation>
    </message>
    <message>
        <source>IMEI szám: </source>
        <translation>Numero IMEI: </translation>
    </message>
    <message>
        <source>PIN kód kikapcsolás</source>
        <translation>Disattivazione codice PIN</translation>
    </message>
    <message>
        <source>Adja meg a SIM kártya PIN kódját:</source>
        <translation>Inserire il codice PIN della SIM:</translation>
    </message>
</context>
<context>
    <name>ModuleStatusWindow</name>
    <message>
        <source>Bemenet 1:</source>
        <translation>Ingresso 1:</translation>
    </message>
    <message>
        <source>Bemenet 2:</source>
        <translation>Ingresso 2:</translation>
    </message>
    <message>
        <source>Bemenet 3:</source>
        <translation>Ingresso 3:</translation>
    </message>
    <message>
        <source>Bemenet 4:</source>
        <translation>Ingresso 4:</translation>
    </message>
    <message>
        <source>Tamper:</source>
        <translation>Manomissione:</translation>
    </message>
    <message>
        <source>Tápfeszültség:</source>
        <translation>Alimentazione:</translation>
    </message>
    <message>
        <source>Ki 1:</source>
        <translation>Usc. 1:</translation>
    </message>
    <message>
        <source>Ki 2:</source>
        <translation>Usc. 2:</translation>
    </message>
    <message>
        <source>Ki 3:</source>
        <translation>Usc. 3:</translation>
    </message>
    <message>
        <source>Ki 4:</source>
        <translation>Usc. 4:</translation>
    </message>
    <message>
        <source>Élesítés</source>
        <translation>Inserito</translation>
    </message>
    <message>
        <source>Külső vonal:</source>
        <translation>Linea:</translation>
    </message>
    <message>
        <source>Külső vonal 2:</source>
        <translation>Linea 2:</translation>
    </message>
    <message>
        <source>Modul állapot</source>
        <translation>Stato del modulo</translation>
    </message>
    <message>
        <source>Térerő</source>
        <translation>Segnale</translation>
    </message>
    <message>
        <source>Hibakód/CID:</source>
        <translation>Codice errore/CID:</translation>
    </message>
    <message>
        <source>GSM Státusz:</source>
        <translation>Stato GSM:</translation>
    </message>
    <message>
        <source>Hőmérséklet:</source>
        <translation>Temperatura:</translation>
    </message>
    <message>
        <source>Utolsó CID kód:</source>
        <translation>Ultimo codice CID:</translation>
    </message>
    <message>
        <source>Ügyfélkód:</source>
        <translation>Codice cliente:</translation>
    </message>
    <message>
        <source>Part+Zóna:</source>
        <translation>Area+Zona:</translation>
    </message>
    <message>
        <source>Eseménykód:</source>
        <translation>Codice evento:</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Tesztelés END</source>
        <translation>Test FINE</translation>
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
        <translation>Avvia interrogazione</translation>
    </message>
</context>
<context>
    <name>MonitorWindow</name>
    <message>
        <source>Szöveges File</source>
        <translation>File di testo</translation>
    </message>
    <message>
        <source>Monitorozás után, kérem indítsa újra a GSM modult!</source>
        <translation>Dopo il monitoraggio riavviare il modulo GSM!</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Monitorablak törlése</source>
        <translation>Cancella finestra monitor</translation>
    </message>
    <message>
        <source>Mentés fájlba</source>
        <translation>Salva su file</translation>
    </message>
    <message>
        <source>Nyomtatás</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Nincs megadva a hibabejelentések szervere (&quot;supportServer&quot; beállítás), ezért a hibajelentés nem küldhető el.</source>
        <translation>Nessun server per le segnalazioni di guasto è impostato (impostazione &quot;supportServer&quot;), quindi la segnalazione non può essere inviata.</translation>
    </message>
    <message>
        <source>Filenév</source>
        <translation>Nome file</translation>
    </message>
    <message>
        <source>Kérem adja meg az IMEI számát az eszköznek</source>
        <translation>Inserire il numero IMEI del dispositivo</translation>
    </message>
    <message>
        <source>Nem megfelelő IMEI szám!</source>
        <translation>Numero IMEI non valido!</translation>
    </message>
    <message>
        <source>Hiba leírása</source>
        <translation>Descrizione del guasto</translation>
    </message>
    <message>
        <source>Kérem írja le a hibajelenséget</source>
        <translation>Descrivere il guasto</translation>
    </message>
    <message>
        <source>Elküld</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>Ez a szöveg megy el a(z) %1 szerverre. Elküldi?</source>
        <translation>Questo testo viene inviato al server %1. Inviare?</translation>
    </message>
    <message>
        <source>Sikertelen küldés</source>
        <translation>Invio non riuscito</translation>
    </message>
    <message>
        <source>Elküldve; a szerver nem igazolja vissza a beérkezést.</source>
        <translation>Inviato; il server non conferma la ricezione.</translation>
    </message>
</context>
<context>
    <name>MonitoringPage</name>
    <message>
        <source>Saját jelzés kódok (CID)</source>
        <translation>Codici eventi propri (CID)</translation>
    </message>
    <message>
        <source>Be1:</source>
        <translation>Ing1:</translation>
    </message>
    <message>
        <source>Be2:</source>
        <translation>Ing2:</translation>
    </message>
    <message>
        <source>Be3:</source>
        <translation>Ing3:</translation>
    </message>
    <message>
        <source>Be4:</source>
        <translation>Ing4:</translation>
    </message>
    <message>
        <source>Tamper:</source>
        <translation>Tamper:</translation>
    </message>
    <message>
        <source>Táp:</source>
        <translation>Alim.:</translation>
    </message>
    <message>
        <source>Életjel</source>
        <translation>Esistenza in vita</translation>
    </message>
    <message>
        <source>Életjel:</source>
        <translation>Esistenza in vita:</translation>
    </message>
    <message>
        <source>Nyitás/Zárás</source>
        <translation>Apertura/chiusura</translation>
    </message>
    <message>
        <source>Nyitás/Zárás:</source>
        <translation>Apertura/chiusura:</translation>
    </message>
    <message>
        <source>Életjel ciklus: [perc]</source>
        <translation>Ciclo esist. in vita: [min]</translation>
    </message>
    <message>
        <source>Hanghívás</source>
        <translation>Chiamata vocale</translation>
    </message>
    <message>
        <source>Telefonszám 1.</source>
        <translation>Telefono 1</translation>
    </message>
    <message>
        <source>Telefonszám 2.</source>
        <translation>Telefono 2</translation>
    </message>
    <message>
        <source>Ügyfélkód</source>
        <translation>Codice cliente</translation>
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
        <translation>Indirizzo server:</translation>
    </message>
    <message>
        <source>Felhasználónév:</source>
        <translation>Nome utente:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Porta:</translation>
    </message>
    <message>
        <source>Jelszó:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Protokoll:</source>
        <translation>Protocollo:</translation>
    </message>
    <message>
        <source>DNS1:</source>
        <translation>DNS1:</translation>
    </message>
    <message>
        <source>Kapcsolat:</source>
        <translation>Connessione:</translation>
    </message>
    <message>
        <source>DNS2:</source>
        <translation>DNS2:</translation>
    </message>
    <message>
        <source>Kulcs:</source>
        <translation>Chiave:</translation>
    </message>
    <message>
        <source>Szerver 1. tart.</source>
        <translation>Server 1 riserva</translation>
    </message>
    <message>
        <source>Szerver 2.</source>
        <translation>Server 2</translation>
    </message>
    <message>
        <source>Szerver 2. tart.</source>
        <translation>Server 2 riserva</translation>
    </message>
    <message>
        <source>Teszt jelentés gyakorisága [perc]</source>
        <translation>Frequenza rapporto di test [min]</translation>
    </message>
    <message>
        <source>Contact ID kód:</source>
        <translation>Codice Contact ID:</translation>
    </message>
    <message>
        <source>Kisoff jel sikeres átvitel esetén</source>
        <translation>Kissoff a trasmissione riuscita</translation>
    </message>
    <message>
        <source>Saját jelzések küldése GPRS-en</source>
        <translation>Invio eventi propri via GPRS</translation>
    </message>
    <message>
        <source>GPRS ügyfélkód</source>
        <translation>Codice cliente GPRS</translation>
    </message>
    <message>
        <source>Beállított ügyfélkód</source>
        <translation>Codice cliente impostato</translation>
    </message>
    <message>
        <source>Tip/Ring-ről leszedve</source>
        <translation>Preso da Tip/Ring</translation>
    </message>
    <message>
        <source>Kikapcsolva</source>
        <translation>Disattivato</translation>
    </message>
    <message>
        <source>Datanet APN</source>
        <translation>Datanet APN</translation>
    </message>
    <message>
        <source>Egyéni APN</source>
        <translation>APN personalizzato</translation>
    </message>
    <message>
        <source>Eseménykód</source>
        <translation>Codice evento</translation>
    </message>
    <message>
        <source>Zóna</source>
        <translation>Zona</translation>
    </message>
</context>
<context>
    <name>OpenClosePage</name>
    <message>
        <source>SMS szöveg hatástalanításkor</source>
        <translation>Testo SMS al disinserimento</translation>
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
        <translation>Testo SMS all&apos;inserimento</translation>
    </message>
    <message>
        <source>Automatikus hatástalanítás (órakor)</source>
        <translation>Disinserimento automatico (ora)</translation>
    </message>
    <message>
        <source>Automatikus élesítés (órakor)</source>
        <translation>Inserimento automatico (ora)</translation>
    </message>
    <message>
        <source>SMS küldése a vezérlő telefonszámra (élesítésről/hatástalanításról)</source>
        <translation>Invia SMS al numero di comando (inserimento/disinserimento)</translation>
    </message>
</context>
<context>
    <name>OtherPage</name>
    <message>
        <source>Általános</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Körhívás funció</source>
        <translation>Chiamata ciclica</translation>
    </message>
    <message>
        <source>LED-ek kikapcsolása csukott fedőnél</source>
        <translation>LED spenti a coperchio chiuso</translation>
    </message>
    <message>
        <source>Kimenet állapotának mentése memóriába</source>
        <translation>Salva stato uscite in memoria</translation>
    </message>
    <message>
        <source>Hívószám azonosításkor élesít/hatástalanít</source>
        <translation>Inserimento/disinserimento con ID chiamante</translation>
    </message>
    <message>
        <source>Mikrofon üzemmód bekapcsolva</source>
        <translation>Modalità microfono attiva</translation>
    </message>
    <message>
        <source>Hangmenü letiltása</source>
        <translation>Disattiva menu vocale</translation>
    </message>
    <message>
        <source>Contact ID naplózása</source>
        <translation>Registra Contact ID</translation>
    </message>
    <message>
        <source>Csöngetési idő [mp.]</source>
        <translation>Durata squillo [s]</translation>
    </message>
    <message>
        <source>Max. hivásismétlések száma</source>
        <translation>Max. ripetizioni chiamata</translation>
    </message>
    <message>
        <source>Max beszélgetési idő</source>
        <translation>Durata max conversazione</translation>
    </message>
    <message>
        <source>Belépési késleltetés:</source>
        <translation>Ritardo di ingresso:</translation>
    </message>
    <message>
        <source>Kilépési késleltetés:</source>
        <translation>Ritardo di uscita:</translation>
    </message>
    <message>
        <source>Digitális bemenet szűrő/érzékenység</source>
        <translation>Filtro/sensibilità ingressi digitali</translation>
    </message>
    <message>
        <source>Kikapcsolva</source>
        <translation>Disattivato</translation>
    </message>
    <message>
        <source>Alacsony</source>
        <translation>Bassa</translation>
    </message>
    <message>
        <source>Normál</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Közepes</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Erős</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Bővítőpanel kiválasztása</source>
        <translation>Selezione scheda espansione</translation>
    </message>
    <message>
        <source>Kimenet bővítő</source>
        <translation>Espansione uscite</translation>
    </message>
    <message>
        <source>Riasztó bővítő</source>
        <translation>Espansione allarme</translation>
    </message>
    <message>
        <source>BUS bővítő</source>
        <translation>Espansione BUS</translation>
    </message>
    <message>
        <source>Élesítés impulzussal</source>
        <translation>Inserimento a impulso</translation>
    </message>
    <message>
        <source>SMS</source>
        <translation>SMS</translation>
    </message>
    <message>
        <source>SMS biztonsági kód</source>
        <translation>Codice sicurezza SMS</translation>
    </message>
    <message>
        <source>PC biztonsági kód:</source>
        <translation>Codice sicurezza PC:</translation>
    </message>
    <message>
        <source>SMS átírányítás</source>
        <translation>Inoltro SMS</translation>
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
        <translation>Limite SMS giornaliero</translation>
    </message>
    <message>
        <source>Hiba esetén max próba</source>
        <translation>Max tentativi su errore</translation>
    </message>
    <message>
        <source>SMS szöveg a bemenet visszaállásánál</source>
        <translation>Testo SMS al ripristino ingresso</translation>
    </message>
    <message>
        <source>SMS fejléc</source>
        <translation>Intestazione SMS</translation>
    </message>
</context>
<context>
    <name>OutputPage</name>
    <message>
        <source>Üzemmód:</source>
        <translation>Modalità:</translation>
    </message>
    <message>
        <source>Egyállapotú időzített (MONO)</source>
        <translation>Monostabile temporizzato (MONO)</translation>
    </message>
    <message>
        <source>Kétállapotú (BI)</source>
        <translation>Bistabile (BI)</translation>
    </message>
    <message>
        <source>Élesítés állapotával megegyezik</source>
        <translation>Segue lo stato armato</translation>
    </message>
    <message>
        <source>GSM hiba</source>
        <translation>Guasto GSM</translation>
    </message>
    <message>
        <source>Sikertelen SMS</source>
        <translation>SMS non riuscito</translation>
    </message>
    <message>
        <source>PSTN hiba</source>
        <translation>Guasto PSTN</translation>
    </message>
    <message>
        <source>Idő:</source>
        <translation>Tempo:</translation>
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
        <translation>Attivazione su allarme</translation>
    </message>
    <message>
        <source>Bejövő híváskor vezérlés</source>
        <translation>Attivazione su chiamata in arrivo</translation>
    </message>
    <message>
        <source>Hivószámazonosítással vezérlés</source>
        <translation>Attivazione con ID chiamante</translation>
    </message>
    <message>
        <source>SMS küldése a kimenet változásakor</source>
        <translation>Invia SMS al cambio stato uscita</translation>
    </message>
    <message>
        <source>Bővítőmodullal használható!</source>
        <translation>Utilizzabile con modulo di espansione!</translation>
    </message>
    <message>
        <source>Teszt</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Egyállapotú (MONO) üzemben a kimenet a megadott ideig marad bekapcsolva, kétállapotú (BI) üzemben a következő vezérlésig. Bekapcsolhatja riasztás, bejövő hívás vagy a hívószám azonosítása (a &quot;Vezérlő telefonszámok&quot; jogai szerint). A &quot;Teszt&quot; gomb a modul kimenetét a beállítások elküldése nélkül próbálja ki.</source>
        <translation>In modalità monostabile (MONO) l&apos;uscita resta attiva per il tempo indicato, in modalità bistabile (BI) fino al comando successivo. Può essere attivata da un allarme, da una chiamata in arrivo o dal riconoscimento del chiamante (secondo i diritti della pagina &quot;Numeri di comando&quot;). Il pulsante &quot;Test&quot; prova l&apos;uscita del modulo senza inviare le impostazioni.</translation>
    </message>
</context>
<context>
    <name>OutputTimeEdit</name>
    <message>
        <source>Az idő egész szám lehet %1 és %2 között (%3); a beírt érték: &quot;%4&quot;.</source>
        <translation>Il tempo deve essere un numero intero da %1 a %2 (%3); inserito: &quot;%4&quot;.</translation>
    </message>
    <message>
        <source>perc</source>
        <translation>minuti</translation>
    </message>
    <message>
        <source>másodperc</source>
        <translation>secondi</translation>
    </message>
</context>
<context>
    <name>PhoneNumbersPage</name>
    <message>
        <source>Telefonszám 1.</source>
        <translation>Telefono 1</translation>
    </message>
    <message>
        <source>Telefonszám 2.</source>
        <translation>Telefono 2</translation>
    </message>
    <message>
        <source>Telefonszám 3.</source>
        <translation>Telefono 3</translation>
    </message>
    <message>
        <source>Telefonszám 4.</source>
        <translation>Telefono 4</translation>
    </message>
    <message>
        <source>Telefonszám 5.</source>
        <translation>Telefono 5</translation>
    </message>
    <message>
        <source>Telefonszám 6.</source>
        <translation>Telefono 6</translation>
    </message>
    <message>
        <source>Telefonszám 7.</source>
        <translation>Telefono 7</translation>
    </message>
    <message>
        <source>Telefonszám 8.</source>
        <translation>Telefono 8</translation>
    </message>
    <message>
        <source>A modul ezekre a telefonszámokra küld SMS-t és ezeket hívja; az eseményoldalakon számonként jelölhető ki, ki kapjon értesítést. A számot nemzetközi alakban adja meg: az első helyen &quot;+&quot;, utána számjegyek, legfeljebb 16 karakter (például +36301234567). Üres számhoz nem megy értesítés.</source>
        <translation>Il modulo invia i suoi SMS a questi numeri e li chiama; nelle pagine degli eventi si sceglie, numero per numero, chi viene avvisato. Inserire ogni numero in formato internazionale: &quot;+&quot; al primo posto, poi cifre, al massimo 16 caratteri (ad esempio +36301234567). Un numero vuoto non riceve avvisi.</translation>
    </message>
</context>
<context>
    <name>PortDoctor</name>
    <message>
        <source>A port nem létezik: csatlakoztassa az eszközt, vagy válasszon másik portot.</source>
        <translation>La porta non esiste: collegare il dispositivo o scegliere un&apos;altra porta.</translation>
    </message>
    <message>
        <source>Ön tagja a(z) %1 csoportnak, de még a belépése előtti bejelentkezéssel fut: jelentkezzen ki, majd be.</source>
        <translation>Lei è nel gruppo %1, ma questo accesso è precedente all&apos;iscrizione: esca e rientri.</translation>
    </message>
    <message>
        <source>Ez a felhasználó nem nyithatja meg a portot: futtassa a „%1” parancsot, majd jelentkezzen ki és be.</source>
        <translation>Questo utente non può aprire la porta: eseguire &quot;%1&quot;, poi uscire e rientrare.</translation>
    </message>
    <message>
        <source>Ez a felhasználó nem nyithatja meg a portot: futtassa a „%1” parancsot.</source>
        <translation>Questo utente non può aprire la porta: eseguire &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Ez a felhasználó nem nyithatja meg a portot: kérjen hozzáférést a gép rendszergazdájától.</source>
        <translation>Questo utente non può aprire la porta: chiedere l&apos;accesso all&apos;amministratore del computer.</translation>
    </message>
    <message>
        <source>Egy másik program használja a portot: zárja be azt a programot, majd próbálja újra.</source>
        <translation>Un altro programma ha aperto la porta: chiuderlo e riprovare.</translation>
    </message>
    <message>
        <source>A(z) %1 program használja a portot: zárja be, majd próbálja újra.</source>
        <translation>%1 ha aperto la porta: chiuderlo e riprovare.</translation>
    </message>
    <message>
        <source>Nem válaszolt eszköz az azonosításra: ellenőrizze, hogy az eszköz be van-e kapcsolva, és a kábele ebbe a portba csatlakozik-e.</source>
        <translation>Nessun dispositivo ha risposto all&apos;identificazione: verificare che il dispositivo sia acceso e che il cavo sia in questa porta.</translation>
    </message>
    <message>
        <source>zárolt eszköz</source>
        <translation>dispositivo bloccato</translation>
    </message>
    <message>
        <source>ismeretlen eszköz (%1)</source>
        <translation>dispositivo sconosciuto (%1)</translation>
    </message>
    <message>
        <source>Nem található soros port: csatlakoztassa az USB-soros átalakítót, vagy adja meg a port elérési útját.</source>
        <translation>Nessuna porta seriale trovata: collegare l&apos;adattatore USB-seriale o digitare il percorso della porta.</translation>
    </message>
    <message>
        <source>igen</source>
        <translation>sì</translation>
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
        <translation>nessuna informazione</translation>
    </message>
    <message>
        <source>Megnyithatja: %1</source>
        <translation>Può aprirla: %1</translation>
    </message>
    <message>
        <source>Más program használja: %1</source>
        <translation>Occupata da un altro programma: %1</translation>
    </message>
    <message>
        <source>Eszköz: %1</source>
        <translation>Dispositivo: %1</translation>
    </message>
    <message>
        <source>nem válaszolt</source>
        <translation>nessuna risposta</translation>
    </message>
    <message>
        <source>Rendben.</source>
        <translation>Tutto a posto.</translation>
    </message>
    <message>
        <source>Ez egy mappa, nem soros port: adja meg a port eszközfájlját (például /dev/ttyUSB0).</source>
        <translation>Questa è una cartella, non una porta seriale: indicare il file di dispositivo della porta (ad esempio /dev/ttyUSB0).</translation>
    </message>
    <message>
        <source>Ez egy közönséges fájl, nem soros port: adja meg a port eszközfájlját (például /dev/ttyUSB0).</source>
        <translation>Questo è un file normale, non una porta seriale: indicare il file di dispositivo della porta (ad esempio /dev/ttyUSB0).</translation>
    </message>
    <message>
        <source>Ez egy FIFO vagy socket, nem soros port: adja meg a port eszközfájlját (például /dev/ttyUSB0).</source>
        <translation>Questo è un FIFO o un socket, non una porta seriale: indicare il file di dispositivo della porta (ad esempio /dev/ttyUSB0).</translation>
    </message>
    <message>
        <source>Ez egy eszközfájl, de nem soros port: adja meg a port eszközfájlját (például /dev/ttyUSB0).</source>
        <translation>Questo è un file di dispositivo, ma non una porta seriale: indicare il file di dispositivo della porta (ad esempio /dev/ttyUSB0).</translation>
    </message>
    <message>
        <source>Ez a program saját terminálja, nem soros port: adja meg a port eszközfájlját (például /dev/ttyUSB0).</source>
        <translation>Questo è il terminale del programma, non una porta seriale: indicare il file di dispositivo della porta (ad esempio /dev/ttyUSB0).</translation>
    </message>
    <message>
        <source>Nem található soros port.</source>
        <translation>Nessuna porta seriale trovata.</translation>
    </message>
    <message>
        <source>Kész: %1 port megvizsgálva, egyiken sem válaszolt eszköz.</source>
        <translation>Fatto: %1 porte esaminate, su nessuna ha risposto un dispositivo.</translation>
    </message>
    <message>
        <source>Kész: %1 port megvizsgálva. Eszköz válaszolt: %2.</source>
        <translation>Fatto: %1 porte esaminate. Un dispositivo ha risposto su: %2.</translation>
    </message>
</context>
<context>
    <name>PortDoctorWindow</name>
    <message>
        <source>Soros portok ellenőrzése</source>
        <translation>Controllo delle porte seriali</translation>
    </message>
    <message>
        <source>Minden soros port, és hogy mi a teendő, ha valami nincs rendben:</source>
        <translation>Tutte le porte seriali e che cosa fare se qualcosa non va:</translation>
    </message>
    <message>
        <source>Újra</source>
        <translation>Di nuovo</translation>
    </message>
    <message>
        <source>Bezárás</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>A soros portok vizsgálata folyik: %1 (%2 / %3)…</source>
        <translation>Esame delle porte seriali in corso: %1 (%2 / %3)…</translation>
    </message>
</context>
<context>
    <name>ProductionLog</name>
    <message>
        <source>Az IMEI (%1) nem 15 számjegyből áll, ezért nem készült rekord.</source>
        <translation>L&apos;IMEI (%1) non è di 15 cifre, quindi non è stato scritto alcun record.</translation>
    </message>
    <message>
        <source>A(z) %1 fájl nem olvasható: %2</source>
        <translation>Impossibile leggere il file %1: %2</translation>
    </message>
    <message>
        <source>A(z) %1 fájl nem írható: %2</source>
        <translation>Impossibile scrivere il file %1: %2</translation>
    </message>
</context>
<context>
    <name>ProductionTest</name>
    <message>
        <source>A teszt telefonszám csak számjegyet, &quot;+&quot;, &quot;*&quot; és &quot;#&quot; jelet tartalmazhat.</source>
        <translation>Il numero di telefono di prova può contenere solo cifre, &quot;+&quot;, &quot;*&quot; e &quot;#&quot;.</translation>
    </message>
    <message>
        <source>GSM program leállítása...</source>
        <translation>Arresto del programma GSM...</translation>
    </message>
    <message>
        <source>Hibás IMEI a modemtől: nem 15 számjegy.</source>
        <translation>IMEI errato dal modem: non sono 15 cifre.</translation>
    </message>
    <message>
        <source>Regisztrált jelölés írása</source>
        <translation>Scrittura del contrassegno di registrazione</translation>
    </message>
    <message>
        <source>Gyári teszt</source>
        <translation>Collaudo di fabbrica</translation>
    </message>
</context>
<context>
    <name>ReportEventNames</name>
    <message>
        <source>Vonalszimulátor újraindult</source>
        <translation>Simulatore di linea riavviato</translation>
    </message>
    <message>
        <source>Contact ID nyugtázva</source>
        <translation>Contact ID confermato</translation>
    </message>
    <message>
        <source>Contact ID ellenőrzési hiba</source>
        <translation>Errore di controllo Contact ID</translation>
    </message>
    <message>
        <source>GPRS hiba</source>
        <translation>Errore GPRS</translation>
    </message>
    <message>
        <source>Zavaró jel észlelve</source>
        <translation>Disturbatore rilevato</translation>
    </message>
    <message>
        <source>Zavaró jel megszűnt</source>
        <translation>Disturbo terminato</translation>
    </message>
    <message>
        <source>SMS elküldve</source>
        <translation>SMS inviato</translation>
    </message>
    <message>
        <source>Bejövő SMS</source>
        <translation>SMS in arrivo</translation>
    </message>
    <message>
        <source>SMS küldése sikertelen</source>
        <translation>Invio SMS non riuscito</translation>
    </message>
    <message>
        <source>Kimenő hívás (sikeres)</source>
        <translation>Chiamata in uscita (riuscita)</translation>
    </message>
    <message>
        <source>Első riasztás (BE1)</source>
        <translation>Primo allarme (IN1)</translation>
    </message>
    <message>
        <source>Vezérlő indulása/újraindulása</source>
        <translation>Avvio/riavvio del controllore</translation>
    </message>
    <message>
        <source>Kimenet vezérlése (GPRS)</source>
        <translation>Comando uscita (GPRS)</translation>
    </message>
    <message>
        <source>Belépés a hangmenübe</source>
        <translation>Accesso al menu vocale</translation>
    </message>
    <message>
        <source>GPS időbélyeg</source>
        <translation>Marca temporale GPS</translation>
    </message>
    <message>
        <source>SMS küldés leállítva</source>
        <translation>Invio SMS sospeso</translation>
    </message>
    <message>
        <source>Napi SMS korlát elérve</source>
        <translation>Limite giornaliero di SMS raggiunto</translation>
    </message>
    <message>
        <source>Telefoncsörgés</source>
        <translation>Squillo del telefono</translation>
    </message>
    <message>
        <source>Hívás</source>
        <translation>Chiamata</translation>
    </message>
    <message>
        <source>Hőmérséklet max</source>
        <translation>Temperatura max</translation>
    </message>
    <message>
        <source>Hőmérséklet min</source>
        <translation>Temperatura min</translation>
    </message>
    <message>
        <source>Kimenet %1</source>
        <translation>Uscita %1</translation>
    </message>
</context>
<context>
    <name>ScreenSizeWindow</name>
    <message>
        <source>Képernyőfelbontás</source>
        <translation>Risoluzione dello schermo</translation>
    </message>
    <message>
        <source>  Képernyőfelbontás  </source>
        <translation>  Risoluzione dello schermo  </translation>
    </message>
    <message>
        <source>A program ablakai a kiválasztott képernyőfelbontáshoz igazodnak.</source>
        <translation>Le finestre del programma si adattano alla risoluzione scelta.</translation>
    </message>
    <message>
        <source>A modósításokhoz újrainditás szükséges!</source>
        <translation>La modifica richiede il riavvio del programma!</translation>
    </message>
    <message>
        <source>Beállít</source>
        <translation>Imposta</translation>
    </message>
</context>
<context>
    <name>SearchWindow</name>
    <message>
        <source>Csatlakoztassa a modult a számítógéphez. A program megkeresi, és a felismert modul ablakát magától megnyitja.</source>
        <translation>Collegare il modulo al computer. Il programma lo cerca e apre da solo la finestra del modulo riconosciuto.</translation>
    </message>
    <message>
        <source>Bemutató modul nélkül: jobb egérgomb egy képen, majd &quot;Start DEMO&quot;.</source>
        <translation>Dimostrazione senza modulo: tasto destro su un&apos;immagine, poi &quot;Start DEMO&quot;.</translation>
    </message>
</context>
<context>
    <name>SendChanges</name>
    <message>
        <source>küldési szabály</source>
        <translation>regola di invio</translation>
    </message>
    <message>
        <source>A küldés egyetlen beállítást sem változtat meg az eszközben.</source>
        <translation>L&apos;invio non modifica alcuna impostazione del dispositivo.</translation>
    </message>
    <message>
        <source>Az eszközben változó beállítások száma: %1.</source>
        <translation>Impostazioni che cambiano nel dispositivo: %1.</translation>
    </message>
    <message>
        <source>Ebből a küldési szabályok miatt: %1 (jelölve).</source>
        <translation>Di queste, per le regole di invio: %1 (contrassegnate).</translation>
    </message>
</context>
<context>
    <name>SettingCaptions</name>
    <message>
        <source>GPRS szerver cím</source>
        <translation>Indirizzo server GPRS</translation>
    </message>
    <message>
        <source>GPRS szerver IP cím</source>
        <translation>Indirizzo IP server GPRS</translation>
    </message>
    <message>
        <source>GPRS APN</source>
        <translation>GPRS APN</translation>
    </message>
    <message>
        <source>Firmware verzió</source>
        <translation>Versione firmware</translation>
    </message>
    <message>
        <source>Firmware build</source>
        <translation>Build firmware</translation>
    </message>
    <message>
        <source>Teszt jelentés</source>
        <translation>Rapporto di test</translation>
    </message>
    <message>
        <source>Jogok</source>
        <translation>Diritti</translation>
    </message>
    <message>
        <source>%1. sor</source>
        <translation>Riga %1</translation>
    </message>
    <message>
        <source>(üres)</source>
        <translation>(vuoto)</translation>
    </message>
    <message>
        <source>igen</source>
        <translation>sì</translation>
    </message>
    <message>
        <source>nem</source>
        <translation>no</translation>
    </message>
    <message>
        <source>(nincs kiválasztva)</source>
        <translation>(nessuna selezione)</translation>
    </message>
</context>
<context>
    <name>SettingsCompare</name>
    <message>
        <source>Bemenet 1.</source>
        <translation>Ingresso 1</translation>
    </message>
    <message>
        <source>Bemenet 2.</source>
        <translation>Ingresso 2</translation>
    </message>
    <message>
        <source>Bemenet 3.</source>
        <translation>Ingresso 3</translation>
    </message>
    <message>
        <source>Bemenet 4.</source>
        <translation>Ingresso 4</translation>
    </message>
    <message>
        <source>Kimenet 1.</source>
        <translation>Uscita 1</translation>
    </message>
    <message>
        <source>Kimenet 2.</source>
        <translation>Uscita 2</translation>
    </message>
    <message>
        <source>Kimenet 3.</source>
        <translation>Uscita 3</translation>
    </message>
    <message>
        <source>Kimenet 4.</source>
        <translation>Uscita 4</translation>
    </message>
    <message>
        <source>Telefonszámok</source>
        <translation>Numeri telefono</translation>
    </message>
    <message>
        <source>Alapadatok</source>
        <translation>Dati base</translation>
    </message>
    <message>
        <source>Sebesség</source>
        <translation>Velocità</translation>
    </message>
    <message>
        <source>Emelés</source>
        <translation>Sollevamento</translation>
    </message>
    <message>
        <source>Tamper</source>
        <translation>Tamper</translation>
    </message>
    <message>
        <source>Tápmonitor</source>
        <translation>Alimentazione</translation>
    </message>
    <message>
        <source>Hőmérséklet</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Életjel küldése</source>
        <translation>Esistenza in vita</translation>
    </message>
    <message>
        <source>Anti-Jammer</source>
        <translation>Anti-Jammer</translation>
    </message>
    <message>
        <source>Nyitás/zárás</source>
        <translation>Apertura/chiusura</translation>
    </message>
    <message>
        <source>Hangok</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Távfelügyelet</source>
        <translation>Vigilanza</translation>
    </message>
    <message>
        <source>Vonalszimulátor</source>
        <translation>Simulatore linea</translation>
    </message>
    <message>
        <source>Jelszint TX</source>
        <translation>Livello TX</translation>
    </message>
    <message>
        <source>Jelszint RX</source>
        <translation>Livello RX</translation>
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
        <translation>Numeri di comando</translation>
    </message>
    <message>
        <source>Egyéb</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>%1 és még %2</source>
        <translation>%1 e altri %2</translation>
    </message>
</context>
<context>
    <name>SignalChartWindow</name>
    <message>
        <source>Olvasás</source>
        <translation>Leggi</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>A modul nem válaszolt: a(z) %1. blokk kérése ismétlődik (%2×).</source>
        <translation>Il modulo non ha risposto: il blocco %1 viene richiesto di nuovo (%2×).</translation>
    </message>
    <message>
        <source>Olvasás: %1 / %2 blokk, eddig %3 érték. (A napló vége előbb is jöhet.)</source>
        <translation>Lettura: %1 / %2 blocchi, finora %3 valori. (Il registro può finire prima.)</translation>
    </message>
    <message>
        <source>A kiolvasás megszakadt: %1 érték látható.</source>
        <translation>La lettura è stata interrotta: sono mostrati %1 valori.</translation>
    </message>
    <message>
        <source>Kiolvasás kész: a modul nem tárol térerő előzményt.</source>
        <translation>Lettura completata: il modulo non contiene storico del segnale.</translation>
    </message>
    <message>
        <source>Kiolvasás kész: %1 érték.</source>
        <translation>Lettura completata: %1 valori.</translation>
    </message>
</context>
<context>
    <name>SignalHistoryRead</name>
    <message>
        <source>Térerő előzmények olvasása</source>
        <translation>Lettura dello storico del segnale</translation>
    </message>
</context>
<context>
    <name>SimPhoneBook</name>
    <message>
        <source>%1. sor: %2</source>
        <translation>Riga %1: %2</translation>
    </message>
    <message>
        <source>GSM telefonkönyv olvasás...</source>
        <translation>Lettura rubrica GSM...</translation>
    </message>
    <message>
        <source>GSM Telefonkönyv beírás sikeres!</source>
        <translation>Scrittura rubrica GSM riuscita!</translation>
    </message>
    <message>
        <source>GSM telefonkönyv beírás kész, sikertelen bejegyzések: %1</source>
        <translation>Scrittura rubrica GSM terminata, voci rifiutate: %1</translation>
    </message>
    <message>
        <source>GSM telefonkönyv beírás...</source>
        <translation>Scrittura rubrica GSM...</translation>
    </message>
    <message>
        <source>GSM telefonkönyv olvasás kész!</source>
        <translation>Lettura rubrica GSM terminata!</translation>
    </message>
    <message>
        <source>A SIM telefonkönyv átvitele megszakadt.</source>
        <translation>Il trasferimento della rubrica SIM è stato interrotto.</translation>
    </message>
    <message>
        <source>%1. sor: legfeljebb %2 bejegyzés írható a SIM kártyára</source>
        <translation>Riga %1: sulla SIM si possono scrivere al massimo %2 voci</translation>
    </message>
    <message>
        <source>SIM kártya írása</source>
        <translation>Scrittura della SIM</translation>
    </message>
    <message>
        <source>SIM kártya olvasása</source>
        <translation>Lettura della SIM</translation>
    </message>
</context>
<context>
    <name>SmsServiceNumberWindow</name>
    <message>
        <source>Sikeres bejegyzés</source>
        <translation>Registrazione riuscita</translation>
    </message>
    <message>
        <source>Sikertelen bejegyzés</source>
        <translation>Registrazione non riuscita</translation>
    </message>
    <message>
        <source>Hiba, nincs megadva a telefonszám</source>
        <translation>Errore, nessun numero di telefono indicato</translation>
    </message>
    <message>
        <source>Beállítás folyamatban!</source>
        <translation>Impostazione in corso!</translation>
    </message>
    <message>
        <source>SMS szerviz szám beállítása</source>
        <translation>Numero centro servizi SMS</translation>
    </message>
    <message>
        <source>SMS központ telefonszáma:</source>
        <translation>Numero del centro SMS:</translation>
    </message>
    <message>
        <source>Beállítás / Újrainditás</source>
        <translation>Imposta / Riavvia</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Esci</translation>
    </message>
</context>
<context>
    <name>SpeedPage</name>
    <message>
        <source>Invertált működés</source>
        <translation>Funzionamento invertito</translation>
    </message>
    <message>
        <source>Visszaállásról is SMS/hívás</source>
        <translation>SMS/chiamata anche al ripristino</translation>
    </message>
    <message>
        <source>Sebesség határ [km/h]:</source>
        <translation>Limite velocità [km/h]:</translation>
    </message>
    <message>
        <source>SMS szöveg:</source>
        <translation>Testo SMS:</translation>
    </message>
    <message>
        <source>Értesítendő telefonszámok beállítása:</source>
        <translation>Numeri di telefono da avvisare:</translation>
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
        <translation>Chiamata</translation>
    </message>
</context>
<context>
    <name>StartWindow</name>
    <message>
        <source>Válasszon nyelvet</source>
        <translation>Seleziona lingua</translation>
    </message>
    <message>
        <source>COM port automatikus keresése</source>
        <translation>Ricerca automatica porta COM</translation>
    </message>
    <message>
        <source>  Termékek - kipróbálás  </source>
        <translation>  Prodotti - prova  </translation>
    </message>
    <message>
        <source>Próba</source>
        <translation>Demo</translation>
    </message>
    <message>
        <source>  Termékcsatlakoztatás  </source>
        <translation>  Connessione prodotto  </translation>
    </message>
    <message>
        <source>Indít</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Indít/Alapértelmezett konfig</source>
        <translation>Avvia/Config. predefinita</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Válaszon COM portot</source>
        <translation>Seleziona porta COM</translation>
    </message>
    <message>
        <source>Válasszon COM portot</source>
        <translation>Seleziona porta COM</translation>
    </message>
    <message>
        <source>Keresés</source>
        <translation>Ricerca</translation>
    </message>
    <message>
        <source>version: </source>
        <translation>version: </translation>
    </message>
    <message>
        <source>Egyik porton sem válaszolt eszköz. A keresés a kiválasztott portra tér vissza.</source>
        <translation>Nessun dispositivo ha risposto su alcuna porta. La ricerca torna alla porta selezionata.</translation>
    </message>
    <message>
        <source>Keresés leállítása</source>
        <translation>Interrompi ricerca</translation>
    </message>
    <message>
        <source>A soros portok ellenőrzése: hozzáférés, foglaltság, válaszoló eszköz</source>
        <translation>Controllo delle porte seriali: accesso, occupazione, dispositivo che risponde</translation>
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
        <translation>Interrogazione stato modulo</translation>
    </message>
</context>
<context>
    <name>StatusText</name>
    <message>
        <source>Hálózatra nincs feljelentkezve</source>
        <translation>Non registrato sulla rete</translation>
    </message>
    <message>
        <source>Saját hálózatra feljelentkezve</source>
        <translation>Registrato sulla rete di casa</translation>
    </message>
    <message>
        <source>Hálózatra nincs feljelentkezve, előző roaming volt</source>
        <translation>Non registrato sulla rete, prima era in roaming</translation>
    </message>
    <message>
        <source>Roaming hálózatra feljelentkezve</source>
        <translation>Registrato sulla rete in roaming</translation>
    </message>
    <message>
        <source>Nincs hiba.</source>
        <translation>Nessun errore.</translation>
    </message>
    <message>
        <source>Modem konfigurálás</source>
        <translation>Configurazione modem</translation>
    </message>
    <message>
        <source>GSM modul nem látható!</source>
        <translation>Modulo GSM non trovato!</translation>
    </message>
    <message>
        <source>SIM kártya nincs behelyezve!</source>
        <translation>SIM non inserita!</translation>
    </message>
    <message>
        <source>SIM kártya PIN kóddal zárolva!</source>
        <translation>SIM bloccata con codice PIN!</translation>
    </message>
    <message>
        <source>GSM modem módban van</source>
        <translation>GSM in modalità modem</translation>
    </message>
    <message>
        <source>Nincs kapcsolat</source>
        <translation>Nessuna connessione</translation>
    </message>
    <message>
        <source>Csatlakozva</source>
        <translation>Connesso</translation>
    </message>
    <message>
        <source>Roaming</source>
        <translation>Roaming</translation>
    </message>
    <message>
        <source>Vonali feszültség: </source>
        <translation>Tensione di linea: </translation>
    </message>
    <message>
        <source>GSM idő: </source>
        <translation>Ora GSM: </translation>
    </message>
</context>
<context>
    <name>TemperaturePage</name>
    <message>
        <source>Típus:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>00/ Nem használt</source>
        <translation>00/ Non utilizzato</translation>
    </message>
    <message>
        <source>01/ 24h normál bemenet</source>
        <translation>01/ Ingresso 24h normale</translation>
    </message>
    <message>
        <source>02/ Központi bemenet</source>
        <translation>02/ Ingresso centrale</translation>
    </message>
    <message>
        <source>03/ Központi késl. bemenet</source>
        <translation>03/ Ingr. centrale ritard.</translation>
    </message>
    <message>
        <source>04/ Késletetet bemenet</source>
        <translation>04/ Ingresso ritardato</translation>
    </message>
    <message>
        <source>05/ Ki/be kapcsolás</source>
        <translation>05/ Arma/Disarma</translation>
    </message>
    <message>
        <source>Invertált működés</source>
        <translation>Funzionamento invertito</translation>
    </message>
    <message>
        <source>Visszaállásról is SMS/hívás</source>
        <translation>SMS/chiamata anche al ripristino</translation>
    </message>
    <message>
        <source>Max. hőmérséklet</source>
        <translation>Temperatura max.</translation>
    </message>
    <message>
        <source>Min. hőmérséklet</source>
        <translation>Temperatura min.</translation>
    </message>
    <message>
        <source>Bővítőmodullal használható!</source>
        <translation>Utilizzabile con modulo di espansione!</translation>
    </message>
    <message>
        <source>Értesítendő telefonszámok beállítása:</source>
        <translation>Numeri di telefono da avvisare:</translation>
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
        <translation>Chiamata</translation>
    </message>
</context>
<context>
    <name>TrackerExchange</name>
    <message>
        <source>Nem megfelelő hosszúságú a megadott IP cim</source>
        <translation>L&apos;indirizzo IP indicato ha una lunghezza errata</translation>
    </message>
    <message>
        <source>Tizedespont nem megfelelő helyen...</source>
        <translation>Punto nella posizione errata...</translation>
    </message>
    <message>
        <source>Nem megfelelő hosszúságú a megadott PORT cim</source>
        <translation>La PORTA indicata ha una lunghezza errata</translation>
    </message>
    <message>
        <source>Túl hosszú APN név Kérem vegye fel a kapcsolatot a fejlesztőkkel...</source>
        <translation>Nome APN troppo lungo. Contattare gli sviluppatori...</translation>
    </message>
    <message>
        <source>Összes adat kiolvasása sikeres!</source>
        <translation>Lettura dei dati riuscita!</translation>
    </message>
    <message>
        <source>Olvasás /régi/</source>
        <translation>Lettura /vecchio/</translation>
    </message>
    <message>
        <source>Olvasás /új/</source>
        <translation>Lettura /nuovo/</translation>
    </message>
    <message>
        <source>Egy művelet még folyamatban van.</source>
        <translation>Un&apos;operazione è ancora in corso.</translation>
    </message>
    <message>
        <source>Irás OK.</source>
        <translation>Scrittura OK.</translation>
    </message>
    <message>
        <source>írás /régi/</source>
        <translation>scrittura /vecchio/</translation>
    </message>
    <message>
        <source>Előbb olvassa ki a készüléket!</source>
        <translation>Leggere prima il dispositivo!</translation>
    </message>
    <message>
        <source>Írás /új/</source>
        <translation>Scrittura /nuovo/</translation>
    </message>
</context>
<context>
    <name>TrackerWindow</name>
    <message>
        <source>PC szoftver verzió: 1.0</source>
        <translation>Versione software PC: 1.0</translation>
    </message>
    <message>
        <source>Nem megfelelo karakter</source>
        <translation>Carattere non valido</translation>
    </message>
    <message>
        <source>KELPO konfigurációs lap</source>
        <translation>Pagina di configurazione KELPO</translation>
    </message>
    <message>
        <source>APN Név&gt;</source>
        <translation>Nome APN&gt;</translation>
    </message>
    <message>
        <source>G sensor tiltása</source>
        <translation>Disattiva sensore G</translation>
    </message>
    <message>
        <source>Olvasás</source>
        <translation>Leggi</translation>
    </message>
    <message>
        <source>Elküldés</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Parancsok</source>
        <translation>Comandi</translation>
    </message>
    <message>
        <source>Irás</source>
        <translation>Scrittura</translation>
    </message>
    <message>
        <source>IP cimek</source>
        <translation>Indirizzi IP</translation>
    </message>
    <message>
        <source>Egyéb</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>Verzió</source>
        <translation>Versione</translation>
    </message>
</context>
<context>
    <name>UnknownChoices</name>
    <message>
        <source>a tárolt érték marad (%1)</source>
        <translation>resta il valore memorizzato (%1)</translation>
    </message>
    <message>
        <source>%1 kerül az eszközbe</source>
        <translation>%1 viene scritto nel dispositivo</translation>
    </message>
</context>
<context>
    <name>VoiceHeader</name>
    <message>
        <source>ERROR, hibás file</source>
        <translation>ERROR, file errato</translation>
    </message>
    <message>
        <source>%1 érték kell, a fájlban csak %2 sor van.</source>
        <translation>Servono %1 valori, il file ha solo %2 righe.</translation>
    </message>
    <message>
        <source>a %1. sor első mezője nem 0 és 65535 közötti szám.</source>
        <translation>il primo campo della riga %1 non è un numero da 0 a 65535.</translation>
    </message>
    <message>
        <source>Rossz formátum</source>
        <translation>Formato errato</translation>
    </message>
    <message>
        <source>A hangmenü fájl rövidebb a fejlécnél: %1</source>
        <translation>Il file del menu vocale è più corto dell’intestazione: %1</translation>
    </message>
</context>
<context>
    <name>VoicePage</name>
    <message>
        <source>Azonosító üzenet lejátszása az esemény üzenet előtt</source>
        <translation>Messaggio identificativo prima del messaggio evento</translation>
    </message>
    <message>
        <source>Hangüzenetek</source>
        <translation>Messaggi vocali</translation>
    </message>
    <message>
        <source>Azonosító:</source>
        <translation>Identificativo:</translation>
    </message>
    <message>
        <source>Kattintson ide a hangfájl kiválasztásához</source>
        <translation>Fare clic qui per scegliere il file audio</translation>
    </message>
    <message>
        <source>Feltöltés</source>
        <translation>Carica</translation>
    </message>
    <message>
        <source>Lejátszás</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>Leállítás</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>Felvétel</source>
        <translation>Registra</translation>
    </message>
    <message>
        <source>Bemenet 1:</source>
        <translation>Ingresso 1:</translation>
    </message>
    <message>
        <source>Bemenet 2:</source>
        <translation>Ingresso 2:</translation>
    </message>
    <message>
        <source>Bemenet 3:</source>
        <translation>Ingresso 3:</translation>
    </message>
    <message>
        <source>Bemenet 4:</source>
        <translation>Ingresso 4:</translation>
    </message>
    <message>
        <source>Tápfesz.:</source>
        <translation>Alimentazione:</translation>
    </message>
    <message>
        <source>Tamper:</source>
        <translation>Manomissione:</translation>
    </message>
    <message>
        <source>Hangfájl formátuma: 8Khz, 8bit, mono, PCM</source>
        <translation>Formato del file audio: 8Khz, 8bit, mono, PCM</translation>
    </message>
    <message>
        <source>Megszakítás</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>VoicePageView</name>
    <message>
        <source>Voice Files (*.wav *.WAV);;All Files (*)</source>
        <translation>File audio (*.wav *.WAV);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>Interna</translation>
    </message>
    <message>
        <source>Nem készült felvétel.</source>
        <translation>Non è stato registrato nulla.</translation>
    </message>
    <message>
        <source>Az addig felvett %1 mentve.</source>
        <translation>I %1 registrati fino ad allora sono stati salvati.</translation>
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
        <translation>Il suono della sirena supera %1 blocchi: la parte finale viene omessa per non sovrascrivere i suoni DTMF.</translation>
    </message>
    <message>
        <source>Hibás átvitel</source>
        <translation>Trasferimento errato</translation>
    </message>
    <message>
        <source>Hangfeltöltés sikeres!</source>
        <translation>Caricamento audio riuscito!</translation>
    </message>
    <message>
        <source>Hangfeltöltés</source>
        <translation>Caricamento messaggi vocali</translation>
    </message>
    <message>
        <source>A hang túl hosszú (%1 mp); ide legfeljebb %2 mp fér. Semmi sem lett elküldve.</source>
        <translation>Il suono è troppo lungo (%1 s); qui entrano al massimo %2 s. Non è stato inviato nulla.</translation>
    </message>
</context>
<context>
    <name>VoiceUploadTools</name>
    <message>
        <source>Próba módban nincs csatlakoztatott eszköz: a feltöltés nem indul.</source>
        <translation>In modalità prova nessun dispositivo è collegato: il caricamento non parte.</translation>
    </message>
    <message>
        <source>Egy másik művelet fut, várja meg a végét.</source>
        <translation>È in corso un’altra operazione, attendere che finisca.</translation>
    </message>
    <message>
        <source>VOICE fejlcéc szerkesztő</source>
        <translation>Editor intestazione VOICE</translation>
    </message>
    <message>
        <source>fejléc file (*.csv *.CSV)</source>
        <translation>file intestazione (*.csv *.CSV)</translation>
    </message>
    <message>
        <source>A hangmenü fejléce beírva: %1</source>
        <translation>Intestazione del menu vocale scritta: %1</translation>
    </message>
    <message>
        <source>Hangmappa (sziréna, DTMF):</source>
        <translation>Cartella audio (sirena, DTMF):</translation>
    </message>
</context>
<context>
    <name>WavFile</name>
    <message>
        <source>Rossz formátum</source>
        <translation>Formato errato</translation>
    </message>
    <message>
        <source>%1 Hz, %2 bit, %3 csatorna, formátumkód %4; 8000 Hz, 8 bit, mono PCM kell.</source>
        <translation>%1 Hz, %2 bit, %3 canali, codice formato %4; serve 8000 Hz, 8 bit, PCM mono.</translation>
    </message>
    <message>
        <source>A hangfájl nem nyitható meg: %1</source>
        <translation>Impossibile aprire il file audio: %1</translation>
    </message>
</context>
<context>
    <name>WindowSet</name>
    <message>
        <source>Az előzmények nem menthetők; az átvitel ettől függetlenül rendben lezajlott.

%1</source>
        <translation>Non è possibile salvare la cronologia; il trasferimento si è comunque concluso regolarmente.

%1</translation>
    </message>
</context>
<context>
    <name>WiringDiagram</name>
    <message>
        <source>Ehhez az eszköztípushoz nincs bekötési rajz.</source>
        <translation>Non esiste uno schema di collegamento per questo tipo di dispositivo.</translation>
    </message>
    <message>
        <source>GSM antenna</source>
        <translation>Antenna GSM</translation>
    </message>
    <message>
        <source>GPS antenna</source>
        <translation>Antenna GPS</translation>
    </message>
    <message>
        <source>Sorkapocs, balról jobbra</source>
        <translation>Morsettiera, da sinistra a destra</translation>
    </message>
    <message>
        <source>Tápegység 12 V DC</source>
        <translation>Alimentatore 12 V DC</translation>
    </message>
    <message>
        <source>Szabotázskapcsoló a GND kapocsra</source>
        <translation>Contatto antimanomissione al morsetto GND</translation>
    </message>
    <message>
        <source>A riasztóközpont tárcsázója</source>
        <translation>Combinatore della centrale</translation>
    </message>
    <message>
        <source>Vezetékes telefonvonal</source>
        <translation>Linea telefonica fissa</translation>
    </message>
    <message>
        <source>Kaputelefon mikrofon</source>
        <translation>Microfono del citofono</translation>
    </message>
    <message>
        <source>Kaputelefon hangszóró</source>
        <translation>Altoparlante del citofono</translation>
    </message>
    <message>
        <source>Érzékelő vagy központ kimenete a GND kapocsra</source>
        <translation>Rivelatore o uscita della centrale al morsetto GND</translation>
    </message>
    <message>
        <source>Relé, sziréna vagy jelzőfény</source>
        <translation>Relè, sirena o lampada di segnalazione</translation>
    </message>
</context>
<context>
    <name>WiringLayout</name>
    <message>
        <source>Tápfeszültség +12 V DC</source>
        <translation>Alimentazione +12 V DC</translation>
    </message>
    <message>
        <source>Közös föld (GND)</source>
        <translation>Massa comune (GND)</translation>
    </message>
    <message>
        <source>Szabotázs hurok</source>
        <translation>Linea antimanomissione</translation>
    </message>
    <message>
        <source>Riasztóközpont telefonvonala</source>
        <translation>Linea telefonica della centrale</translation>
    </message>
    <message>
        <source>Külső telefonvonal</source>
        <translation>Linea telefonica esterna</translation>
    </message>
    <message>
        <source>Mikrofon</source>
        <translation>Microfono</translation>
    </message>
    <message>
        <source>Hangszóró</source>
        <translation>Altoparlante</translation>
    </message>
    <message>
        <source>Bemenet %1</source>
        <translation>Ingresso %1</translation>
    </message>
    <message>
        <source>Kimenet %1</source>
        <translation>Uscita %1</translation>
    </message>
</context>
<context>
    <name>WiringWindow</name>
    <message>
        <source>Bekötési rajz</source>
        <translation>Schema di collegamento</translation>
    </message>
    <message>
        <source>Sorkapocs</source>
        <translation>Morsettiera</translation>
    </message>
    <message>
        <source>Nyomtatás</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Esci</translation>
    </message>
</context>
<context>
    <name>WriteChecks</name>
    <message>
        <source>%1: üres telefonszám van címzettként bejelölve (%2); erre a számra nem megy értesítés.</source>
        <translation>%1: un numero di telefono vuoto è selezionato come destinatario (%2); lì non arriva nessuna notifica.</translation>
    </message>
    <message>
        <source>%1: a telefonszám olyan karaktert tartalmaz, amelyet a hálózat nem tárcsáz (csak számjegyek és egy kezdő + jel lehetnek benne).</source>
        <translation>%1: il numero di telefono contiene un carattere che la rete non compone (sono ammesse solo cifre e un + iniziale).</translation>
    </message>
    <message>
        <source>%1: az életjel küldés be van kapcsolva, de nincs kinek küldeni.</source>
        <translation>%1: l&apos;invio del segnale di esistenza in vita è attivo, ma non c&apos;è nessun destinatario.</translation>
    </message>
    <message>
        <source>%1: a távfelügyeleti jelentés be van kapcsolva, de nincs megadva távfelügyeleti telefonszám vagy szerver.</source>
        <translation>%1: la segnalazione alla centrale di vigilanza è attiva, ma non è indicato né un numero della centrale né un server.</translation>
    </message>
    <message>
        <source>%1: a Contact ID jelentés be van kapcsolva, de nincs ügyfélkód.</source>
        <translation>%1: la segnalazione Contact ID è attiva, ma manca il codice cliente.</translation>
    </message>
    <message>
        <source>%1: ez a telefonszám már szerepel a vezérlő telefonszámok között (%2).</source>
        <translation>%1: questo numero di telefono è già presente tra i numeri di comando (%2).</translation>
    </message>
    <message>
        <source>%1: jogosultság van beállítva telefonszám nélküli sorhoz (összesen %2 ilyen sor).</source>
        <translation>%1: sono impostati permessi per una riga senza numero di telefono (%2 righe di questo tipo in totale).</translation>
    </message>
    <message>
        <source>%1: az eszköz olyan értéket tárol, amelyet a program nem ismer; a lista nem kínálja fel.</source>
        <translation>%1: il dispositivo contiene un valore che il programma non conosce; l&apos;elenco non lo offre.</translation>
    </message>
    <message>
        <source>%1: a(z) %2 érték kívül esik a megengedett tartományon (%3).</source>
        <translation>%1: il valore %2 è fuori dall&apos;intervallo consentito (%3).</translation>
    </message>
    <message>
        <source>%1: a szöveg olyan karaktert tartalmaz, amelyet az eszköz kódlapja nem tud tárolni; helyette &quot;?&quot; kerül az eszközbe.</source>
        <translation>%1: il testo contiene un carattere che la code page del dispositivo non può memorizzare; al suo posto il dispositivo riceve &quot;?&quot;.</translation>
    </message>
    <message>
        <source>hiba</source>
        <translation>errore</translation>
    </message>
    <message>
        <source>figyelmeztetés</source>
        <translation>avviso</translation>
    </message>
</context>
<context>
    <name>ZoneModuleExchange</name>
    <message>
        <source>Előbb olvassa ki a készüléket!</source>
        <translation>Leggere prima il dispositivo!</translation>
    </message>
    <message>
        <source>Egy művelet még folyamatban van.</source>
        <translation>Un&apos;operazione è ancora in corso.</translation>
    </message>
</context>
<context>
    <name>ZoneModuleWindow</name>
    <message>
        <source>szoftver verzio&gt; 1.</source>
        <translation>versione software&gt; 1.</translation>
    </message>
    <message>
        <source>hiba GPS ertek</source>
        <translation>valore GPS errato</translation>
    </message>
    <message>
        <source>Értesitendő telefonszám:</source>
        <translation>Numero da avvisare:</translation>
    </message>
    <message>
        <source>Pozició minumum érték</source>
        <translation>Valore minimo posizione</translation>
    </message>
    <message>
        <source>Pozició maximum érték</source>
        <translation>Valore massimo posizione</translation>
    </message>
    <message>
        <source>Olvasás</source>
        <translation>Leggi</translation>
    </message>
    <message>
        <source>Elküldés</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>Bekötési rajz</source>
        <translation>Schema di collegamento</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Esci</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>A beállítások fájlja nem használható, a program kilép.</source>
        <translation>Il file delle impostazioni non può essere usato; il programma verrà chiuso.</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el" sourcelanguage="hu">
<context>
    <name>AdminPage</name>
    <message>
        <source>Modul állapotok</source>
        <translation>Καταστάσεις μονάδας</translation>
    </message>
    <message>
        <source>Mentés fájlba</source>
        <translation>Εγγραφή σε αρχείο</translation>
    </message>
    <message>
        <source>Megnyitás fájlból</source>
        <translation>Άνοιγμα από αρχείο</translation>
    </message>
    <message>
        <source>Memory load</source>
        <translation>Memory load</translation>
    </message>
    <message>
        <source>Hangfájlok feltöltése</source>
        <translation>Αποστολή αρχείων ήχου</translation>
    </message>
    <message>
        <source>Sziréna Hangfile Beírása</source>
        <translation>Εγγραφή ήχου σειρήνας</translation>
    </message>
    <message>
        <source>Hangmenu</source>
        <translation>Φωνητικό μενού</translation>
    </message>
    <message>
        <source>Megszakítás</source>
        <translation>Ακύρωση</translation>
    </message>
    <message>
        <source>Hangmappa (sziréna, DTMF):</source>
        <translation>Φάκελος ήχων (σειρήνα, DTMF):</translation>
    </message>
    <message>
        <source>Tallózás...</source>
        <translation>Αναζήτηση...</translation>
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
        <translation>3_Σειρήνα</translation>
    </message>
    <message>
        <source>4_Hangmenü</source>
        <translation>4_Φωνητικό μενού</translation>
    </message>
    <message>
        <source>ALL download</source>
        <translation>ALL download</translation>
    </message>
    <message>
        <source>Egy másik művelet fut, várja meg a végét.</source>
        <translation>Εκτελείται άλλη λειτουργία· περιμένετε να τελειώσει.</translation>
    </message>
    <message>
        <source>ALL download kész.</source>
        <translation>Το ALL download ολοκληρώθηκε.</translation>
    </message>
    <message>
        <source>Megszakítva</source>
        <translation>Ακυρώθηκε</translation>
    </message>
</context>
<context>
    <name>AntiJammerPage</name>
    <message>
        <source>Szirénahang</source>
        <translation>Σειρήνα</translation>
    </message>
    <message>
        <source>Távfelügyelet értesítés</source>
        <translation>Αναφορά σε ΚΛΣ</translation>
    </message>
    <message>
        <source>Kimenet1 vezérlése</source>
        <translation>Έλεγχος εξόδου 1</translation>
    </message>
    <message>
        <source>Kimenet2 vezérlése</source>
        <translation>Έλεγχος εξόδου 2</translation>
    </message>
    <message>
        <source>SMS szöveg:</source>
        <translation>Κείμενο SMS:</translation>
    </message>
    <message>
        <source>Értesítendő telefonszámok beállítása:</source>
        <translation>Αριθμοί τηλεφώνου για ειδοποίηση:</translation>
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
        <translation>Φωνητική κλήση</translation>
    </message>
</context>
<context>
    <name>BasicDataPage</name>
    <message>
        <source>Ügyfél név</source>
        <translation>Όνομα πελάτη</translation>
    </message>
    <message>
        <source>Telepítési cím</source>
        <translation>Διεύθ. εγκατάστασης</translation>
    </message>
    <message>
        <source>GSM telefonszám</source>
        <translation>Αριθμός GSM</translation>
    </message>
    <message>
        <source>Riasztóközpont típusa</source>
        <translation>Τύπος πίνακα συναγερμού</translation>
    </message>
    <message>
        <source>GSM átjelző típusa</source>
        <translation>Τύπος τηλεφωνητή GSM</translation>
    </message>
    <message>
        <source>Telepítés dátuma</source>
        <translation>Ημ/νία εγκατάστασης</translation>
    </message>
    <message>
        <source>Van új elérhető firmware!</source>
        <translation>Διατίθεται νέο υλικολογισμικό!</translation>
    </message>
</context>
<context>
    <name>BusPanelQuery</name>
    <message>
        <source>BUS panel lekérdezése</source>
        <translation>Ερώτηση πίνακα BUS</translation>
    </message>
</context>
<context>
    <name>BusPanelWindow</name>
    <message>
        <source>BUS panel</source>
        <translation>Πίνακας BUS</translation>
    </message>
    <message>
        <source>CH1 beállított érték:</source>
        <translation>CH1 τιμή ρύθμισης:</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Έξοδος</translation>
    </message>
    <message>
        <source>Nem válaszolt BUS panel: ellenőrizze, hogy a panel csatlakozik-e a modulhoz. A lekérdezés folytatódik.</source>
        <translation>Κανένας πίνακας BUS δεν απάντησε: ελέγξτε ότι ο πίνακας είναι συνδεδεμένος στη μονάδα. Η ερώτηση συνεχίζεται.</translation>
    </message>
</context>
<context>
    <name>BusyNotice</name>
    <message>
        <source>Most ez fut: %1. Ez az ablak akkor indítható, amikor véget ér.</source>
        <translation>Εκτελείται τώρα: %1. Αυτό το παράθυρο μπορεί να ξεκινήσει όταν τελειώσει.</translation>
    </message>
    <message>
        <source>Néhány másodperc, és ez az ablak indítható.</source>
        <translation>Σε λίγα δευτερόλεπτα αυτό το παράθυρο θα μπορεί να ξεκινήσει.</translation>
    </message>
    <message>
        <source>Ez az ablak utána magától indul.</source>
        <translation>Έπειτα αυτό το παράθυρο ξεκινά μόνο του.</translation>
    </message>
    <message>
        <source>Most ez fut: %1. Ez az ablak magától indul, amikor véget ér.</source>
        <translation>Εκτελείται τώρα: %1. Αυτό το παράθυρο ξεκινά μόνο του όταν τελειώσει.</translation>
    </message>
</context>
<context>
    <name>CallerListPage</name>
    <message>
        <source>Belső memória</source>
        <translation>Εσωτερική μνήμη</translation>
    </message>
    <message>
        <source>Telefonszám</source>
        <translation>Αρ. τηλεφώνου</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>Kimenet 1. vezérlése</source>
        <translation>Έλεγχος εξόδου 1</translation>
    </message>
    <message>
        <source>Kimenet 2. vezérlése</source>
        <translation>Έλεγχος εξόδου 2</translation>
    </message>
    <message>
        <source>Kimenet 3. vezérlése</source>
        <translation>Έλεγχος εξόδου 3</translation>
    </message>
    <message>
        <source>Kimenet 4. vezérlése</source>
        <translation>Έλεγχος εξόδου 4</translation>
    </message>
    <message>
        <source>Open/Close</source>
        <translation>Open/Close</translation>
    </message>
    <message>
        <source>Hangmenünél nem kér biztonsági kódot</source>
        <translation>Φωνητικό μενού χωρίς κωδικό ασφαλείας</translation>
    </message>
    <message>
        <source>Direct DTMF Control</source>
        <translation>Direct DTMF Control</translation>
    </message>
    <message>
        <source>Keresés</source>
        <translation>Αναζήτηση</translation>
    </message>
    <message>
        <source>Kiolvasás</source>
        <translation>Ανάγνωση</translation>
    </message>
    <message>
        <source>Feltöltés</source>
        <translation>Αποστολή</translation>
    </message>
    <message>
        <source>Fájlból betöltés</source>
        <translation>Φόρτωση από αρχείο</translation>
    </message>
    <message>
        <source>Fájlba mentés</source>
        <translation>Εγγραφή σε αρχείο</translation>
    </message>
    <message>
        <source>Test CALL</source>
        <translation>Test CALL</translation>
    </message>
    <message>
        <source>SIM kártya memória</source>
        <translation>Μνήμη κάρτας SIM</translation>
    </message>
    <message>
        <source>SIM</source>
        <translation>SIM</translation>
    </message>
    <message>
        <source>Név</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Új sor hozzáadása</source>
        <translation>Προσθήκη γραμμής</translation>
    </message>
    <message>
        <source>SIM kártya összes telefonszám tiltva</source>
        <translation>Φραγή όλων των αριθμών της SIM</translation>
    </message>
    <message>
        <source>Megszakítás</source>
        <translation>Ακύρωση</translation>
    </message>
    <message>
        <source>250db szám ir/olvas</source>
        <translation>Ανάγνωση/εγγραφή 250 αριθμών</translation>
    </message>
</context>
<context>
    <name>ComPortWindow</name>
    <message>
        <source>Rendben (kilép)</source>
        <translation>OK (έξοδος)</translation>
    </message>
    <message>
        <source>Mégse</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>Más port: például COM12 vagy /dev/ttyUSB0</source>
        <translation>Άλλη θύρα: π.χ. COM12 ή /dev/ttyUSB0</translation>
    </message>
    <message>
        <source>„%1” nem port. Válasszon a listából, vagy írjon be egy portot (COM12) vagy az eszköz elérési útját (/dev/ttyUSB0).</source>
        <translation>Το «%1» δεν είναι θύρα. Επιλέξτε μία από τη λίστα ή πληκτρολογήστε μια θύρα (COM12) ή τη διαδρομή της συσκευής (/dev/ttyUSB0).</translation>
    </message>
</context>
<context>
    <name>CommandEngine</name>
    <message>
        <source>Modul firmware verzió: </source>
        <translation>Έκδοση firmware μονάδας: </translation>
    </message>
    <message>
        <source>Összes adat kiolvasása folyamatban...</source>
        <translation>Ανάγνωση όλων των δεδομένων σε εξέλιξη...</translation>
    </message>
    <message>
        <source>Összes adat elküldése folyamatban...</source>
        <translation>Αποστολή όλων των δεδομένων σε εξέλιξη...</translation>
    </message>
    <message>
        <source>Óra szinkronizálása a PC órájával folyamatban...</source>
        <translation>Συγχρονισμός ρολογιού με το PC σε εξέλιξη...</translation>
    </message>
    <message>
        <source>GSM ellenőrzése</source>
        <translation>Έλεγχος GSM</translation>
    </message>
    <message>
        <source>Összes adat kiolvasása sikeres!</source>
        <translation>Επιτυχής ανάγνωση όλων των δεδομένων!</translation>
    </message>
    <message>
        <source>Firmware: </source>
        <translation>Firmware: </translation>
    </message>
    <message>
        <source>Óra szinkronizálása a PC órájával sikeres!</source>
        <translation>Επιτυχής συγχρονισμός ρολογιού με το PC!</translation>
    </message>
    <message>
        <source>Adatküldés sikeres!</source>
        <translation>Επιτυχής αποστολή δεδομένων!</translation>
    </message>
    <message>
        <source>Sikeres napló és térerő törlés</source>
        <translation>Επιτυχής διαγραφή ιστορικού και ισχύος σήματος</translation>
    </message>
    <message>
        <source>Megszakítva</source>
        <translation>Διακόπηκε</translation>
    </message>
    <message>
        <source>A modul biztonsági kóddal zárolt: a parancs nem futott le.</source>
        <translation>Η μονάδα είναι κλειδωμένη με κωδικό ασφαλείας: η εντολή δεν εκτελέστηκε.</translation>
    </message>
    <message>
        <source>A modul most az új beállításoknak csak egy részét tartalmazza: az adatokat újra el kell küldeni!</source>
        <translation>Η μονάδα περιέχει τώρα μόνο μέρος των νέων ρυθμίσεων: τα δεδομένα πρέπει να σταλούν ξανά!</translation>
    </message>
    <message>
        <source>Váratlan adat érkezett a vonalon: az olvasás nem teljes, ismételje meg!</source>
        <translation>Απροσδόκητα δεδομένα στη γραμμή: η ανάγνωση δεν ολοκληρώθηκε, επαναλάβετέ την!</translation>
    </message>
    <message>
        <source>Egy másik művelet fut (%1), várja meg a végét vagy szakítsa meg.</source>
        <translation>Εκτελείται άλλη λειτουργία (%1)· περιμένετε να τελειώσει ή διακόψτε την.</translation>
    </message>
    <message>
        <source>a modul biztonsági kódra vár</source>
        <translation>η μονάδα περιμένει τον κωδικό ασφαλείας</translation>
    </message>
    <message>
        <source>Összes adat kiolvasása</source>
        <translation>Ανάγνωση όλων των δεδομένων</translation>
    </message>
    <message>
        <source>Összes adat elküldése</source>
        <translation>Αποστολή όλων των δεδομένων</translation>
    </message>
    <message>
        <source>Hívólista átvitele</source>
        <translation>Μεταφορά λίστας καλούντων</translation>
    </message>
    <message>
        <source>Firmware verzió ellenőrzése</source>
        <translation>Έλεγχος έκδοσης υλικολογισμικού</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>Παρακολούθηση</translation>
    </message>
    <message>
        <source>Visszatérés a modul normál üzemmódjába</source>
        <translation>Επιστροφή της μονάδας σε κανονική λειτουργία</translation>
    </message>
    <message>
        <source>Óra szinkronizálása</source>
        <translation>Συγχρονισμός ρολογιού</translation>
    </message>
    <message>
        <source>parancs %1</source>
        <translation>εντολή %1</translation>
    </message>
    <message>
        <source>A modul nem nyugtázta a normál üzemmódba lépést!</source>
        <translation>Η μονάδα δεν επιβεβαίωσε την επιστροφή σε κανονική λειτουργία!</translation>
    </message>
    <message>
        <source>A GSM modem visszakapcsolása...</source>
        <translation>Επαναφορά του μόντεμ GSM...</translation>
    </message>
    <message>
        <source>A modul ismét normál üzemmódban.</source>
        <translation>Η μονάδα είναι ξανά σε κανονική λειτουργία.</translation>
    </message>
    <message>
        <source>Vezérlő telefonszámok kiolvasása sikeres!</source>
        <translation>Οι αριθμοί ελέγχου διαβάστηκαν με επιτυχία!</translation>
    </message>
</context>
<context>
    <name>CommunicatorForm</name>
    <message>
        <source>1 bemenet riasztas</source>
        <translation>Synagermos eisodou 1</translation>
    </message>
    <message>
        <source>2 bemenet riasztas</source>
        <translation>Synagermos eisodou 2</translation>
    </message>
    <message>
        <source>3 bemenet riasztas</source>
        <translation>Synagermos eisodou 3</translation>
    </message>
    <message>
        <source>4 bemenet riasztas</source>
        <translation>Synagermos eisodou 4</translation>
    </message>
    <message>
        <source>Sebesseg tullepes</source>
        <translation>Yperbasi taxytitas</translation>
    </message>
    <message>
        <source>Belső szabotázs riasztás</source>
        <translation>Synagermos esoterikis paraviasis</translation>
    </message>
    <message>
        <source>Belso taphiba riasztas</source>
        <translation>Synagermos diakopis trofodosias</translation>
    </message>
    <message>
        <source>Eletjel kuldes, minden rendben..</source>
        <translation>Sima zois, ola kala..</translation>
    </message>
    <message>
        <source>nyitás</source>
        <translation>afoplisi</translation>
    </message>
    <message>
        <source>zárás</source>
        <translation>oplisi</translation>
    </message>
    <message>
        <source>Riasztas, JAMMER detect</source>
        <translation>Synagermos, entopistike JAMMER</translation>
    </message>
    <message>
        <source>Visszaallas:</source>
        <translation>Apokatastasi:</translation>
    </message>
</context>
<context>
    <name>CommunicatorWindow</name>
    <message>
        <source>Alapadatok</source>
        <translation>Βασικά στοιχεία</translation>
    </message>
    <message>
        <source>Telefonszámok</source>
        <translation>Τηλεφωνικοί αριθμοί</translation>
    </message>
    <message>
        <source>Vezérlő telefonszámok</source>
        <translation>Αριθμοί ελέγχου</translation>
    </message>
    <message>
        <source>Bemenetek</source>
        <translation>Είσοδοι</translation>
    </message>
    <message>
        <source>Bemenet 1.</source>
        <translation>Είσοδος 1</translation>
    </message>
    <message>
        <source>Bemenet 2.</source>
        <translation>Είσοδος 2</translation>
    </message>
    <message>
        <source>Bemenet 3.</source>
        <translation>Είσοδος 3</translation>
    </message>
    <message>
        <source>Bemenet 4.</source>
        <translation>Είσοδος 4</translation>
    </message>
    <message>
        <source>Be5</source>
        <translation>Εισ5</translation>
    </message>
    <message>
        <source>Be6</source>
        <translation>Εισ6</translation>
    </message>
    <message>
        <source>Be7</source>
        <translation>Εισ7</translation>
    </message>
    <message>
        <source>Be8</source>
        <translation>Εισ8</translation>
    </message>
    <message>
        <source>Kimenetek</source>
        <translation>Έξοδοι</translation>
    </message>
    <message>
        <source>Kimenet 1.</source>
        <translation>Έξοδος 1</translation>
    </message>
    <message>
        <source>Kimenet 2.</source>
        <translation>Έξοδος 2</translation>
    </message>
    <message>
        <source>Kimenet 3.</source>
        <translation>Έξοδος 3</translation>
    </message>
    <message>
        <source>Kimenet 4.</source>
        <translation>Έξοδος 4</translation>
    </message>
    <message>
        <source>Tamper</source>
        <translation>Tamper</translation>
    </message>
    <message>
        <source>Tápmonitor</source>
        <translation>Τροφοδοσία</translation>
    </message>
    <message>
        <source>Életjel küldése</source>
        <translation>Περιοδικό τεστ</translation>
    </message>
    <message>
        <source>Hőmérséklet</source>
        <translation>Θερμοκρασία</translation>
    </message>
    <message>
        <source>Sebesség</source>
        <translation>Ταχύτητα</translation>
    </message>
    <message>
        <source>Emelés</source>
        <translation>Ανύψωση</translation>
    </message>
    <message>
        <source>Anti-Jammer</source>
        <translation>Anti-Jammer</translation>
    </message>
    <message>
        <source>Nyitás/zárás</source>
        <translation>Άνοιγμα/κλείσιμο</translation>
    </message>
    <message>
        <source>Egyéb</source>
        <translation>Λοιπά</translation>
    </message>
    <message>
        <source>Távfelügyelet</source>
        <translation>Τηλεπαρακολούθηση</translation>
    </message>
    <message>
        <source>Vonalszimulátor</source>
        <translation>Εξομοιωτής γραμμής</translation>
    </message>
    <message>
        <source>CID/SMS</source>
        <translation>CID/SMS</translation>
    </message>
    <message>
        <source>Hangok</source>
        <translation>Ήχοι</translation>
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
        <translation>Ανάγνωση</translation>
    </message>
    <message>
        <source>Elküldés</source>
        <translation>Αποστολή</translation>
    </message>
    <message>
        <source>GSM</source>
        <translation>GSM</translation>
    </message>
    <message>
        <source>Karbantartás</source>
        <translation>Συντήρηση</translation>
    </message>
    <message>
        <source>Beállítások</source>
        <translation>Ρυθμίσεις</translation>
    </message>
    <message>
        <source>Fájlműveletek</source>
        <translation>Αρχείο</translation>
    </message>
    <message>
        <source>Saját Profil</source>
        <translation>Προσωπικό προφίλ</translation>
    </message>
    <message>
        <source>Nyelv (Language)</source>
        <translation>Γλώσσα (Language)</translation>
    </message>
    <message>
        <source>Fejlesztői parancsok</source>
        <translation>Εντολές προγραμματιστή</translation>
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
        <translation>Επανεκκίνηση</translation>
    </message>
    <message>
        <source>Óra szinkronizálása</source>
        <translation>Συγχρονισμός ρολογιού</translation>
    </message>
    <message>
        <source>GSM információk</source>
        <translation>Πληροφορίες GSM</translation>
    </message>
    <message>
        <source>SMS szerviz szám beállítása</source>
        <translation>Ρύθμιση αριθμού κέντρου SMS</translation>
    </message>
    <message>
        <source>Reset GSM</source>
        <translation>Reset GSM</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Έξοδος</translation>
    </message>
    <message>
        <source>GSM szoftver verzió</source>
        <translation>Έκδοση λογισμικού GSM</translation>
    </message>
    <message>
        <source>Modul állapot megjelenítése</source>
        <translation>Εμφάνιση κατάστασης μονάδας</translation>
    </message>
    <message>
        <source>GSM óra szinkronozása</source>
        <translation>Συγχρονισμός ρολογιού GSM</translation>
    </message>
    <message>
        <source>PC biztonsági kód</source>
        <translation>Κωδικός ασφαλείας PC</translation>
    </message>
    <message>
        <source>SIM PIN kód kikapcsolása</source>
        <translation>Απενεργοποίηση PIN της SIM</translation>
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
        <translation>Ανάγνωση ιστορικού</translation>
    </message>
    <message>
        <source>Térerő</source>
        <translation>Ισχύς σήματος</translation>
    </message>
    <message>
        <source>Kártya egyenleg lekérdezése</source>
        <translation>Ερώτημα υπολοίπου κάρτας</translation>
    </message>
    <message>
        <source>IMEI number</source>
        <translation>IMEI number</translation>
    </message>
    <message>
        <source>Adathívás test</source>
        <translation>Τεστ κλήσης δεδομένων</translation>
    </message>
    <message>
        <source>Voice hívás test</source>
        <translation>Τεστ φωνητικής κλήσης</translation>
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
        <translation>Ρύθμιση ανάλυσης οθόνης</translation>
    </message>
    <message>
        <source>Megerősítő kérdések tiltva!</source>
        <translation>Ερωτήσεις επιβεβαίωσης ανενεργές!</translation>
    </message>
    <message>
        <source>Mentés külső fájlba</source>
        <translation>Αποθήκευση σε εξωτερικό αρχείο</translation>
    </message>
    <message>
        <source>Megnyitás külső fájlból</source>
        <translation>Άνοιγμα από εξωτερικό αρχείο</translation>
    </message>
    <message>
        <source>Mentés</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Tiltás</source>
        <translation>Απενεργοποίηση</translation>
    </message>
    <message>
        <source>Külső RS232 hivas</source>
        <translation>Εξωτερική κλήση RS232</translation>
    </message>
    <message>
        <source>PC security code</source>
        <translation>PC security code</translation>
    </message>
    <message>
        <source>Gorog karakter</source>
        <translation>Ελληνικοί χαρακτήρες</translation>
    </message>
    <message>
        <source>Event DELETE</source>
        <translation>Event DELETE</translation>
    </message>
    <message>
        <source>Bekötési rajz</source>
        <translation>Σχέδιο καλωδίωσης</translation>
    </message>
    <message>
        <source>Verzió</source>
        <translation>Έκδοση</translation>
    </message>
    <message>
        <source>Kapcsolat</source>
        <translation>Επικοινωνία</translation>
    </message>
    <message>
        <source>Kérem, ne használjon ékezetes karaktereket, mert rosszul jelenhetnek meg a telefonon!</source>
        <translation>Παρακαλώ μη χρησιμοποιείτε τονισμένους χαρακτήρες, γιατί μπορεί να εμφανιστούν λάθος στο τηλέφωνο!</translation>
    </message>
    <message>
        <source>Biztonsági kód nem megfelelő</source>
        <translation>Λάθος κωδικός ασφαλείας</translation>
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
        <translation>Θέλετε σίγουρα να στείλετε τα δεδομένα;</translation>
    </message>
    <message>
        <source>Biztosan újra akarja indítani a modult?</source>
        <translation>Θέλετε σίγουρα επανεκκίνηση της μονάδας;</translation>
    </message>
    <message>
        <source>Kérem adja meg a biztonsági kódot</source>
        <translation>Εισαγάγετε τον κωδικό ασφαλείας</translation>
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
        <translation>Αποθήκευση αρχείου (*.dat)</translation>
    </message>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Művelet van folyamatban, biztosan ki akar lépni?!</source>
        <translation>Λειτουργία σε εξέλιξη, θέλετε σίγουρα έξοδο;!</translation>
    </message>
    <message>
        <source>Biztosan ki akar lépni?</source>
        <translation>Θέλετε σίγουρα έξοδο;</translation>
    </message>
    <message>
        <source>Ablak méret beállítása</source>
        <translation>Μέγεθος παραθύρου</translation>
    </message>
    <message>
        <source>.csv (Excel)</source>
        <translation>.csv (Excel)</translation>
    </message>
    <message>
        <source>SIM nevek</source>
        <translation>Ονόματα SIM</translation>
    </message>
    <message>
        <source>Az összes eseményhez hozzárendeljük a fenti lista telefonszámait! Biztosan folytatja?</source>
        <translation>Οι αριθμοί τηλεφώνου της παραπάνω λίστας θα αντιστοιχιστούν σε όλα τα συμβάντα! Θέλετε σίγουρα να συνεχίσετε;</translation>
    </message>
    <message>
        <source>Sablon Betöltése</source>
        <translation>Φόρτωση προτύπου</translation>
    </message>
    <message>
        <source>Alap ContactID kódok betöltése</source>
        <translation>Φόρτωση προεπιλεγμένων κωδικών ContactID</translation>
    </message>
    <message>
        <source>Szinkronizálás</source>
        <translation>Συγχρονισμός</translation>
    </message>
    <message>
        <source>A telefonszámban csak számjegy és az első helyen &quot;+&quot; állhat, legfeljebb 16 karakter; a többit kihagytuk.</source>
        <translation>Ένας αριθμός τηλεφώνου περιέχει μόνο ψηφία και ένα &quot;+&quot; στην πρώτη θέση, έως 16 χαρακτήρες· τα υπόλοιπα παραλείφθηκαν.</translation>
    </message>
    <message>
        <source>DEMO mód, nincs eszköz</source>
        <translation>Λειτουργία DEMO, χωρίς συσκευή</translation>
    </message>
    <message>
        <source>Vezérlő telefonszámok feltöltése sikeres!</source>
        <translation>Η αποστολή των αριθμών ελέγχου ολοκληρώθηκε!</translation>
    </message>
    <message>
        <source>Ügyfél:</source>
        <translation>Πελάτης:</translation>
    </message>
    <message>
        <source>Nyelv kiválasztása</source>
        <translation>Επιλογή γλώσσας</translation>
    </message>
    <message>
        <source>Fájl mentve: %1</source>
        <translation>Το αρχείο αποθηκεύτηκε: %1</translation>
    </message>
    <message>
        <source>Fájl megnyitva: %1</source>
        <translation>Το αρχείο άνοιξε: %1</translation>
    </message>
    <message>
        <source>A kódban csak számjegy, A-F, &quot;?&quot; és &quot;x&quot; állhat, legfeljebb %1 karakter; a többit kihagytuk.</source>
        <translation>Ένας κωδικός περιέχει μόνο ψηφία, A-F, &quot;?&quot; και &quot;x&quot;, έως %1 χαρακτήρες· τα υπόλοιπα παραλείφθηκαν.</translation>
    </message>
    <message>
        <source>Megszakítás</source>
        <translation>Ακύρωση</translation>
    </message>
    <message>
        <source>Leállítja a folyamatban lévő átvitelt; a félbemaradt átvitel sikertelennek számít.</source>
        <translation>Σταματά τη μεταφορά σε εξέλιξη· μια μεταφορά που σταμάτησε στη μέση θεωρείται αποτυχημένη.</translation>
    </message>
    <message>
        <source>Előzmények...</source>
        <translation>Ιστορικό...</translation>
    </message>
    <message>
        <source>Összehasonlítás...</source>
        <translation>Σύγκριση...</translation>
    </message>
    <message>
        <source>Az ellenőrzés ezeket találta:</source>
        <translation>Ο έλεγχος βρήκε τα εξής:</translation>
    </message>
    <message>
        <source>BUS panel</source>
        <translation>Πίνακας BUS</translation>
    </message>
    <message>
        <source>Átadási jegyzőkönyv…</source>
        <translation>Πρακτικό παράδοσης…</translation>
    </message>
    <message>
        <source>VOICE fejlcéc szerkesztő</source>
        <translation>Επεξεργαστής κεφαλίδας VOICE</translation>
    </message>
    <message>
        <source>Ezeknél a listáknál az eszköz értéke nincs a választható elemek között:</source>
        <translation>Σε αυτές τις λίστες η τιμή της συσκευής δεν είναι μεταξύ των επιλογών:</translation>
    </message>
    <message>
        <source>Az olvasás felülírja őket az eszközben tárolt értékekkel.</source>
        <translation>Η ανάγνωση τις αντικαθιστά με τις τιμές της συσκευής.</translation>
    </message>
    <message>
        <source>%1 beállítás módosítása még nincs elküldve az eszközbe.</source>
        <translation>Οι αλλαγές σε %1 ρυθμίσεις δεν έχουν σταλεί ακόμη στη συσκευή.</translation>
    </message>
    <message>
        <source>Folytatja?</source>
        <translation>Συνέχεια;</translation>
    </message>
    <message>
        <source>A fájl megnyitása felülírja őket.</source>
        <translation>Το άνοιγμα του αρχείου τις αντικαθιστά.</translation>
    </message>
    <message>
        <source>Kilépéskor elvesznek.</source>
        <translation>Χάνονται κατά την έξοδο.</translation>
    </message>
</context>
<context>
    <name>CompactMenus</name>
    <message>
        <source>Telepítői leírás</source>
        <translation>Οδηγίες εγκαταστάτη</translation>
    </message>
    <message>
        <source>Funciók</source>
        <translation>Λειτουργίες</translation>
    </message>
    <message>
        <source>Leírások</source>
        <translation>Περιγραφές</translation>
    </message>
    <message>
        <source>Szoftver frissítés</source>
        <translation>Ενημέρωση λογισμικού</translation>
    </message>
    <message>
        <source>SMS központ telefonszám</source>
        <translation>Αριθμός κέντρου SMS</translation>
    </message>
    <message>
        <source>Egyenleg lekérdezés (T-Mobile)</source>
        <translation>Ερώτημα υπολοίπου (T-Mobile)</translation>
    </message>
    <message>
        <source>Voice hívás test (Nincs HANG!)</source>
        <translation>Δοκιμή φωνητικής κλήσης (χωρίς ήχο!)</translation>
    </message>
</context>
<context>
    <name>CompareWindow</name>
    <message>
        <source>Az ablak tartalma</source>
        <translation>Περιεχόμενο του παραθύρου</translation>
    </message>
    <message>
        <source>Az eszköz utolsó kiolvasása</source>
        <translation>Τελευταία ανάγνωση της συσκευής</translation>
    </message>
    <message>
        <source>Fájl</source>
        <translation>Αρχείο</translation>
    </message>
    <message>
        <source>Előzmény bejegyzés</source>
        <translation>Εγγραφή ιστορικού</translation>
    </message>
    <message>
        <source>Üres eszköz alapértékei</source>
        <translation>Προεπιλογές κενής συσκευής</translation>
    </message>
    <message>
        <source>olvasás</source>
        <translation>ανάγνωση</translation>
    </message>
    <message>
        <source>küldés</source>
        <translation>αποστολή</translation>
    </message>
    <message>
        <source>sikertelen küldés</source>
        <translation>αποτυχημένη αποστολή</translation>
    </message>
    <message>
        <source>Konfigurációs fájl (*.dat)</source>
        <translation>Αρχείο ρυθμίσεων (*.dat)</translation>
    </message>
    <message>
        <source>Minden fájl</source>
        <translation>Όλα τα αρχεία</translation>
    </message>
    <message>
        <source>Az eszközt ebben a futásban még nem olvasta ki.</source>
        <translation>Η συσκευή δεν έχει διαβαστεί ακόμη σε αυτή την εκτέλεση.</translation>
    </message>
    <message>
        <source>Válasszon fájlt.</source>
        <translation>Επιλέξτε αρχείο.</translation>
    </message>
    <message>
        <source>Még nincs előzmény.</source>
        <translation>Δεν υπάρχει ακόμη ιστορικό.</translation>
    </message>
    <message>
        <source>Beállítás</source>
        <translation>Ρύθμιση</translation>
    </message>
    <message>
        <source>A két beállítás megegyezik.</source>
        <translation>Οι δύο ρυθμίσεις είναι ίδιες.</translation>
    </message>
    <message>
        <source>Eltérő beállítások: %1</source>
        <translation>Ρυθμίσεις που διαφέρουν: %1</translation>
    </message>
    <message>
        <source>Összehasonlítás</source>
        <translation>Σύγκριση</translation>
    </message>
    <message>
        <source>Tallózás...</source>
        <translation>Αναζήτηση...</translation>
    </message>
    <message>
        <source>Csak az eltérések</source>
        <translation>Μόνο διαφορές</translation>
    </message>
    <message>
        <source>Kódok és jelszavak megjelenítése</source>
        <translation>Εμφάνιση κωδικών και συνθηματικών</translation>
    </message>
    <message>
        <source>Bezárás</source>
        <translation>Κλείσιμο</translation>
    </message>
</context>
<context>
    <name>ConfigurationKeeper</name>
    <message>
        <source>A frissítés előtti beállítások nem olvashatók ki (%1); a firmware nem változott.</source>
        <translation>Δεν ήταν δυνατή η ανάγνωση των ρυθμίσεων πριν από την ενημέρωση (%1)· το υλικολογισμικό δεν άλλαξε.</translation>
    </message>
    <message>
        <source>A beállítások nem olvashatók ki (%1).</source>
        <translation>Δεν ήταν δυνατή η ανάγνωση των ρυθμίσεων (%1).</translation>
    </message>
    <message>
        <source>A beállítások visszaírása nem sikerült (%1).</source>
        <translation>Η επανεγγραφή των ρυθμίσεων απέτυχε (%1).</translation>
    </message>
    <message>
        <source>A frissítés előtti beállítások ebben a fájlban vannak: %1</source>
        <translation>Οι ρυθμίσεις πριν από την ενημέρωση βρίσκονται σε αυτό το αρχείο: %1</translation>
    </message>
    <message>
        <source>A frissítés előtti beállítások az előzmények %1. bejegyzésében vannak.</source>
        <translation>Οι ρυθμίσεις πριν από την ενημέρωση βρίσκονται στο ιστορικό ως καταχώριση %1.</translation>
    </message>
    <message>
        <source>A frissítés előtti beállítások nem őrizhetők meg (%1); a firmware nem változott.</source>
        <translation>Οι ρυθμίσεις πριν από την ενημέρωση δεν μπορούν να διατηρηθούν (%1)· το υλικολογισμικό δεν άλλαξε.</translation>
    </message>
</context>
<context>
    <name>ContactIdSmsPage</name>
    <message>
        <source>Contact ID fordítása SMS-re</source>
        <translation>Μετατροπή Contact ID σε SMS</translation>
    </message>
    <message>
        <source>Contact ID tábla küldése/olvasása</source>
        <translation>Αποστολή/ανάγνωση πίνακα Contact ID</translation>
    </message>
    <message>
        <source>SMS után hanghívást is kezdeményez</source>
        <translation>Μετά το SMS και φωνητική κλήση</translation>
    </message>
    <message>
        <source>Partició elnevezések</source>
        <translation>Ονόματα τομέων</translation>
    </message>
    <message>
        <source>Alap zónák betöltése</source>
        <translation>Φόρτωση προεπιλεγμένων ζωνών</translation>
    </message>
    <message>
        <source>ContactID kódok elnevezései</source>
        <translation>Ονόματα κωδικών ContactID</translation>
    </message>
    <message>
        <source>Alap kódtábla betöltése</source>
        <translation>Φόρτωση προεπιλεγμένου πίνακα κωδικών</translation>
    </message>
    <message>
        <source>Jelölje ki mely számokra kíván SMS-t küldeni</source>
        <translation>Επιλέξτε τους αριθμούς στους οποίους θα σταλούν SMS</translation>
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
        <translation>Αντιστοίχιση σε όλα τα συμβάντα</translation>
    </message>
    <message>
        <source>Partíció/zóna</source>
        <translation>Διαμέρισμα/ζώνη</translation>
    </message>
    <message>
        <source>Elnevezés</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Kód</source>
        <translation>Κωδικός</translation>
    </message>
    <message>
        <source>A riasztóközpont Contact ID jelzéseiből SMS lesz: az üzenet a két táblázat jobb oldali oszlopának szövegeit viszi. Mindkét táblázatot ki kell tölteni (vagy az alap kódokat betölteni), üres táblázattal a funkció nem működik. A címzetteket eseményenként, a sor kijelölése után lehet megadni. A központnak az &quot;5555&quot; számot, vagy az &quot;5555&quot;-öt és utána egy telefonszámot kell hívnia. A zónakódban a &quot;?&quot; bármely számjegyet jelent.</source>
        <translation>Οι αναφορές Contact ID του πίνακα συναγερμού γίνονται SMS: το μήνυμα περιέχει τα κείμενα των δεξιών στηλών και των δύο πινάκων. Πρέπει να συμπληρωθούν και οι δύο πίνακες (ή να φορτωθούν οι προεπιλεγμένοι κωδικοί)· με κενούς πίνακες η λειτουργία δεν δουλεύει. Οι παραλήπτες επιλέγονται ανά συμβάν, αφού επιλεγεί η γραμμή του. Ο πίνακας πρέπει να καλέσει &quot;5555&quot; ή &quot;5555&quot; και μετά έναν αριθμό τηλεφώνου. Ένα &quot;?&quot; σε κωδικό ζώνης σημαίνει οποιοδήποτε ψηφίο.</translation>
    </message>
</context>
<context>
    <name>ContactIdText</name>
    <message>
        <source>%1 %2 — partíció %3, zóna %4</source>
        <translation>%1 %2 — τομέας %3, ζώνη %4</translation>
    </message>
</context>
<context>
    <name>ContactWindow</name>
    <message>
        <source>Kapcsolat</source>
        <translation>Επικοινωνία</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Έξοδος</translation>
    </message>
</context>
<context>
    <name>ConverterExchange</name>
    <message>
        <source>Rendszerüzenetek ügyfélazonositó kitoltése kötelező</source>
        <translation>Ο κωδικός πελάτη των μηνυμάτων συστήματος είναι υποχρεωτικός</translation>
    </message>
    <message>
        <source>Előbb olvassa ki a készüléket!</source>
        <translation>Διαβάστε πρώτα τη συσκευή!</translation>
    </message>
    <message>
        <source>Egy művelet még folyamatban van.</source>
        <translation>Μια λειτουργία βρίσκεται ακόμη σε εξέλιξη.</translation>
    </message>
</context>
<context>
    <name>ConverterWindow</name>
    <message>
        <source>Biztosan leállitja az átalakitót és belép TELNET módba?</source>
        <translation>Διακοπή του μετατροπέα και μετάβαση σε λειτουργία TELNET;</translation>
    </message>
    <message>
        <source>Biztosan leállitja az átalakitót és belép GSM ROUTE módba?</source>
        <translation>Διακοπή του μετατροπέα και μετάβαση σε λειτουργία GSM ROUTE;</translation>
    </message>
    <message>
        <source>Verzió: 1.0</source>
        <translation>Έκδοση: 1.0</translation>
    </message>
    <message>
        <source>Biztosan újra akarja inditani az átalakitót?</source>
        <translation>Θέλετε σίγουρα να επανεκκινήσετε τον μετατροπέα;</translation>
    </message>
    <message>
        <source>szoftver verzio&gt; 1.</source>
        <translation>έκδοση λογισμικού&gt; 1.</translation>
    </message>
    <message>
        <source>Egy művelet még folyamatban van.</source>
        <translation>Μια λειτουργία βρίσκεται ακόμη σε εξέλιξη.</translation>
    </message>
    <message>
        <source>Leirás</source>
        <translation>Περιγραφή</translation>
    </message>
    <message>
        <source>Az átalakitó beállitásai: a három rendszerüzenet Contact ID kódja és kapcsolója, a rendszerüzenetek ügyfélazonositója, a külső kommunikáció, a tartalék ág, a vonalszimulátor, a handshake jelérzékenység és a GPRS APN. Az &quot;Olvasás&quot; kiolvassa, az &quot;Elküldés&quot; beirja őket.</source>
        <translation>Οι ρυθμίσεις του μετατροπέα: κωδικός Contact ID και διακόπτης των τριών μηνυμάτων συστήματος, κωδικός πελάτη των μηνυμάτων συστήματος, εξωτερική επικοινωνία, εφεδρική διαδρομή, προσομοιωτής γραμμής, ευαισθησία handshake και GPRS APN. Η &quot;Ανάγνωση&quot; τα διαβάζει, η &quot;Αποστολή&quot; τα γράφει.</translation>
    </message>
    <message>
        <source>TELNET mód: válassza az Extra menü &quot;Telnet mode&quot; pontját, majd zárja be a programot. Inditson egy terminál programot a soros porton 9600 baud, paritás nélkül, 1 stop bit beállitással.</source>
        <translation>Λειτουργία TELNET: επιλέξτε &quot;Telnet mode&quot; στο μενού Extra και κλείστε το πρόγραμμα. Ξεκινήστε ένα πρόγραμμα τερματικού στη σειριακή θύρα με 9600 baud, χωρίς ισοτιμία, 1 bit τερματισμού.</translation>
    </message>
    <message>
        <source>Rendben</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Konverter</source>
        <translation>Μετατροπέας</translation>
    </message>
    <message>
        <source>Modul leszakadás</source>
        <translation>Απώλεια μονάδας</translation>
    </message>
    <message>
        <source>szerver leszakadás</source>
        <translation>απώλεια διακομιστή</translation>
    </message>
    <message>
        <source>szerver visszaállás</source>
        <translation>αποκατάσταση διακομιστή</translation>
    </message>
    <message>
        <source>Renszerüzenetek ügyfélazonositó kód:</source>
        <translation>Κωδικός πελάτη μηνυμάτων συστήματος:</translation>
    </message>
    <message>
        <source>Külső kommunikáció</source>
        <translation>Εξωτερική επικοινωνία</translation>
    </message>
    <message>
        <source>Nincs használva</source>
        <translation>Δεν χρησιμοποιείται</translation>
    </message>
    <message>
        <source>ContactID konvertálatlan</source>
        <translation>ContactID χωρίς μετατροπή</translation>
    </message>
    <message>
        <source>Tartalék ág</source>
        <translation>Εφεδρική διαδρομή</translation>
    </message>
    <message>
        <source>Nem használt</source>
        <translation>Δεν χρησιμοποιείται</translation>
    </message>
    <message>
        <source>GPRS külső porton</source>
        <translation>GPRS σε εξωτερική θύρα</translation>
    </message>
    <message>
        <source>GPRS külső porton, LAN tiltva</source>
        <translation>GPRS σε εξωτερική θύρα, LAN απενεργό</translation>
    </message>
    <message>
        <source>Vonalszimulátor</source>
        <translation>Εξομοιωτής γραμμής</translation>
    </message>
    <message>
        <source>Nem használva</source>
        <translation>Εκτός χρήσης</translation>
    </message>
    <message>
        <source>Bekapcsolva</source>
        <translation>Ενεργό</translation>
    </message>
    <message>
        <source>Handshake jelérzékenység</source>
        <translation>Ευαισθησία handshake</translation>
    </message>
    <message>
        <source>GPRS APN kapcsolodási név</source>
        <translation>Όνομα σύνδεσης GPRS APN</translation>
    </message>
    <message>
        <source>Olvasás</source>
        <translation>Ανάγνωση</translation>
    </message>
    <message>
        <source>Elküldés</source>
        <translation>Αποστολή</translation>
    </message>
    <message>
        <source>újrainditás</source>
        <translation>επανεκκίνηση</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Έξοδος</translation>
    </message>
    <message>
        <source>Verzió</source>
        <translation>Έκδοση</translation>
    </message>
    <message>
        <source>Olvasás folyamatban…</source>
        <translation>Ανάγνωση σε εξέλιξη…</translation>
    </message>
    <message>
        <source>Olvasás sikeres.</source>
        <translation>Η ανάγνωση πέτυχε.</translation>
    </message>
    <message>
        <source>Olvasás sikertelen: a konverter nem válaszolt (%1 / %2 bájt kiolvasva).</source>
        <translation>Η ανάγνωση απέτυχε: ο μετατροπέας δεν απάντησε (αναγνώστηκαν %1 / %2 byte).</translation>
    </message>
    <message>
        <source>Elküldés sikeres: a konverter minden bájtot nyugtázott.</source>
        <translation>Στάλθηκε: ο μετατροπέας επιβεβαίωσε κάθε byte.</translation>
    </message>
    <message>
        <source>Elküldés sikertelen: a konverter nem nyugtázta a(z) %1. címet (%2 / %3 bájt elküldve).</source>
        <translation>Η αποστολή απέτυχε: ο μετατροπέας δεν επιβεβαίωσε τη διεύθυνση %1 (στάλθηκαν %2 / %3 byte).</translation>
    </message>
    <message>
        <source>Várakozás a konverter válaszára…</source>
        <translation>Αναμονή για απάντηση του μετατροπέα…</translation>
    </message>
    <message>
        <source>Elküldés folyamatban…</source>
        <translation>Αποστολή σε εξέλιξη…</translation>
    </message>
</context>
<context>
    <name>DeviceSearch</name>
    <message>
        <source>A port neve vezérlőkaraktert tartalmaz, ilyen nevű port nem nyitható meg. Válasszon portot a listából, vagy írja be az eszköz elérési útját.</source>
        <translation>Το όνομα της θύρας περιέχει χαρακτήρα ελέγχου· θύρα με αυτό το όνομα δεν μπορεί να ανοίξει. Επιλέξτε θύρα από τη λίστα ή πληκτρολογήστε τη διαδρομή της συσκευής.</translation>
    </message>
</context>
<context>
    <name>DoorPhoneWindow</name>
    <message>
        <source>Lakás1:</source>
        <translation>Διαμέρισμα 1:</translation>
    </message>
    <message>
        <source>Lakás 1 tartalék:</source>
        <translation>Διαμέρισμα 1 εφεδρικό:</translation>
    </message>
    <message>
        <source>Lakás 2:</source>
        <translation>Διαμέρισμα 2:</translation>
    </message>
    <message>
        <source>Lakás 2 tartalék:</source>
        <translation>Διαμέρισμα 2 εφεδρικό:</translation>
    </message>
    <message>
        <source>Lakás 3:</source>
        <translation>Διαμέρισμα 3:</translation>
    </message>
    <message>
        <source>Lakás 3 tartalék:</source>
        <translation>Διαμέρισμα 3 εφεδρικό:</translation>
    </message>
    <message>
        <source>Lakás 4: </source>
        <translation>Διαμέρισμα 4: </translation>
    </message>
    <message>
        <source>Lakás 4 tartalék:</source>
        <translation>Διαμέρισμα 4 εφεδρικό:</translation>
    </message>
    <message>
        <source>Eszköz Programfrissítése</source>
        <translation>Ενημέρωση υλικολογισμικού συσκευής</translation>
    </message>
    <message>
        <source>Olvasás</source>
        <translation>Ανάγνωση</translation>
    </message>
    <message>
        <source>Elküldés</source>
        <translation>Αποστολή</translation>
    </message>
    <message>
        <source>Újrainditás</source>
        <translation>Επανεκκίνηση</translation>
    </message>
    <message>
        <source>Biztosan újra akarja indítani a modult?</source>
        <translation>Θέλετε σίγουρα επανεκκίνηση της μονάδας;</translation>
    </message>
    <message>
        <source>Modul állapotok megjelenítése</source>
        <translation>Εμφάνιση κατάστασης μονάδας</translation>
    </message>
    <message>
        <source>Napló kiolvasása</source>
        <translation>Ανάγνωση ιστορικού</translation>
    </message>
    <message>
        <source>Térerő</source>
        <translation>Ισχύς σήματος</translation>
    </message>
    <message>
        <source>Normál nézetre vált</source>
        <translation>Μετάβαση σε κανονική προβολή</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Έξοδος</translation>
    </message>
    <message>
        <source>Biztonsági kód nem megfelelő</source>
        <translation>Λάθος κωδικός ασφαλείας</translation>
    </message>
    <message>
        <source>Kompakt nézet</source>
        <translation>Συμπαγής προβολή</translation>
    </message>
    <message>
        <source>Csöngetési idő [mp.]:</source>
        <translation>Χρόνος κουδουνίσματος [s]:</translation>
    </message>
    <message>
        <source>Beszélgetési idő:</source>
        <translation>Χρόνος ομιλίας:</translation>
    </message>
    <message>
        <source>SMS biztonsági kód:</source>
        <translation>Κωδικός ασφαλείας SMS:</translation>
    </message>
    <message>
        <source>SMS átírányítás</source>
        <translation>Προώθηση SMS</translation>
    </message>
    <message>
        <source>Kimenet %1.</source>
        <translation>Έξοδος %1</translation>
    </message>
    <message>
        <source>mp.</source>
        <translation>δλ.</translation>
    </message>
    <message>
        <source>Bejövő híváskor vezérlés</source>
        <translation>Έλεγχος με εισερχόμενη κλήση</translation>
    </message>
    <message>
        <source>Hivószámazonosítással vezérlés</source>
        <translation>Έλεγχος με αναγνώριση κλήσης</translation>
    </message>
    <message>
        <source>Mikrofon </source>
        <translation>Μικρόφωνο </translation>
    </message>
    <message>
        <source>Hangszoró</source>
        <translation>Ηχείο</translation>
    </message>
    <message>
        <source>Éjszakai tiltás</source>
        <translation>Νυχτερινός αποκλεισμός</translation>
    </message>
    <message>
        <source>órától</source>
        <translation>από (ώρα)</translation>
    </message>
    <message>
        <source>óráig</source>
        <translation>έως (ώρα)</translation>
    </message>
</context>
<context>
    <name>EventLogCsv</name>
    <message>
        <source>Jelzés;Dátum;GSM térerő (0-31);Hálózat státusza;Megjegyzés/Paraméter;</source>
        <translation>Συναγερμός;Ημερομηνία;Ισχύς GSM (0-31);Κατάσταση δικτύου;Σημείωση/Παράμετροι;</translation>
    </message>
</context>
<context>
    <name>EventLogRead</name>
    <message>
        <source>Eseménynapló olvasása</source>
        <translation>Ανάγνωση αρχείου συμβάντων</translation>
    </message>
    <message>
        <source>A(z) %1. bejegyzéstől kezdődő blokk %2 olvasás után sem megbízható (sérült vagy eltérő válaszok); az olvasás sikertelen.</source>
        <translation>Το μπλοκ από την εγγραφή %1 δεν επιβεβαιώθηκε ούτε μετά από %2 αναγνώσεις (κατεστραμμένες ή διαφορετικές απαντήσεις)· η ανάγνωση απέτυχε.</translation>
    </message>
</context>
<context>
    <name>EventLogWindow</name>
    <message>
        <source>Eseménynapló</source>
        <translation>Αρχείο συμβάντων</translation>
    </message>
    <message>
        <source>Esemény</source>
        <translation>Συμβάν</translation>
    </message>
    <message>
        <source>Dátum</source>
        <translation>Ημερομηνία</translation>
    </message>
    <message>
        <source>GSM 0-31</source>
        <translation>GSM 0-31</translation>
    </message>
    <message>
        <source>Hálózat</source>
        <translation>Δίκτυο GSM</translation>
    </message>
    <message>
        <source>Megjegyzés / paraméter</source>
        <translation>Σημείωση / παράμετροι</translation>
    </message>
    <message>
        <source>Olvasás</source>
        <translation>Ανάγνωση</translation>
    </message>
    <message>
        <source>Olvasás megállítása</source>
        <translation>Διακοπή ανάγνωσης</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Εξαγωγή CSV</translation>
    </message>
    <message>
        <source>Open CSV</source>
        <translation>Άνοιγμα CSV</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Έξοδος</translation>
    </message>
    <message>
        <source>Térkép megnyitása</source>
        <translation>Άνοιγμα χάρτη</translation>
    </message>
</context>
<context>
    <name>EventRecord</name>
    <message>
        <source>Zárás</source>
        <translation>Όπλιση</translation>
    </message>
    <message>
        <source>Nyitás</source>
        <translation>Αφόπλιση</translation>
    </message>
    <message>
        <source>Bejövő hívás azonosítva</source>
        <translation>Εισερχόμενη κλήση αναγνωρίστηκε</translation>
    </message>
    <message>
        <source>Bejövő hívás elutasítva</source>
        <translation>Εισερχόμενη κλήση απορρίφθηκε</translation>
    </message>
    <message>
        <source>GSM leszakadt</source>
        <translation>Απώλεια σήματος GSM</translation>
    </message>
    <message>
        <source>GSM feljelentkezve</source>
        <translation>GSM καταχωρήθηκε</translation>
    </message>
</context>
<context>
    <name>EventSourcePage</name>
    <message>
        <source>Típus:</source>
        <translation>Τύπος:</translation>
    </message>
    <message>
        <source>00/ Nem használt</source>
        <translation>00/Δε χρησιμοποιείται</translation>
    </message>
    <message>
        <source>01/ 24h normál bemenet</source>
        <translation>01/24ωρη κανονική είσοδος</translation>
    </message>
    <message>
        <source>02/ Központi bemenet</source>
        <translation>02/Κεντρική είσοδος</translation>
    </message>
    <message>
        <source>03/ Központi késl. bemenet</source>
        <translation>03/Κεντρική είσοδος με καθυστ.</translation>
    </message>
    <message>
        <source>04/ Késletetet bemenet</source>
        <translation>04/Είσοδος με καθυστέρηση</translation>
    </message>
    <message>
        <source>05/ Ki/be kapcsolás</source>
        <translation>05/Όπλιση/Αφόπλιση</translation>
    </message>
    <message>
        <source>Alaphelyzetben nyitott (NO)</source>
        <translation>Κανονικά ανοικτή (NO)</translation>
    </message>
    <message>
        <source>Alaphelyzetben zárt (NC)</source>
        <translation>Κανονικά κλειστή (NC)</translation>
    </message>
    <message>
        <source>Invertált működés</source>
        <translation>Αντεστραμμένη λειτουργία</translation>
    </message>
    <message>
        <source>Automatikus riasztás bekapcsoláskor</source>
        <translation>Αυτόματος συναγερμός στην ενεργοποίηση</translation>
    </message>
    <message>
        <source>Visszaállásról is SMS/hívás</source>
        <translation>SMS/κλήση και στην αποκατάσταση</translation>
    </message>
    <message>
        <source>Szirénahang</source>
        <translation>Σειρήνα</translation>
    </message>
    <message>
        <source>Hangüzenet küldése</source>
        <translation>Αποστολή φωνητικού μηνύματος</translation>
    </message>
    <message>
        <source>Távfelügyelet értesítés</source>
        <translation>Αναφορά σε ΚΛΣ</translation>
    </message>
    <message>
        <source>Híváskor nem kell felvenni!</source>
        <translation>Δεν απαιτείται απάντηση κλήσης!</translation>
    </message>
    <message>
        <source>DTMF nyugtázás híváskor</source>
        <translation>Επιβεβαίωση DTMF στην κλήση</translation>
    </message>
    <message>
        <source>Riasztási feszültség érték</source>
        <translation>Τιμή τάσης συναγερμού</translation>
    </message>
    <message>
        <source>SMS szöveg:</source>
        <translation>Κείμενο SMS:</translation>
    </message>
    <message>
        <source>Értesítendő telefonszámok beállítása:</source>
        <translation>Αριθμοί τηλεφώνου για ειδοποίηση:</translation>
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
        <translation>Φωνητική κλήση</translation>
    </message>
</context>
<context>
    <name>FirmwareDownloadWindow</name>
    <message>
        <source>Nincs elérhető új Firmware!</source>
        <translation>Δεν υπάρχει νέο υλικολογισμικό!</translation>
    </message>
    <message>
        <source>Hangmenü feltöltés tiltása</source>
        <translation>Απενεργοποίηση αποστολής φωνητικού μενού</translation>
    </message>
    <message>
        <source>Firmware frissítés indítása</source>
        <translation>Έναρξη ενημέρωσης προγράμματος</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Έξοδος</translation>
    </message>
    <message>
        <source>Download OLD firmware!</source>
        <translation>Φόρτωση ΠΑΛΙΟΥ υλικολογισμικού!</translation>
    </message>
    <message>
        <source>A modulban levő firmware (%1) újabb, mint a betöltendő %2: a betöltés régebbi változatra cseréli. Biztosan betölti?</source>
        <translation>Το υλικολογισμικό της μονάδας (%1) είναι νεότερο από το %2 που θα φορτωθεί: η φόρτωση το αντικαθιστά με παλαιότερη έκδοση. Να φορτωθεί;</translation>
    </message>
    <message>
        <source>Hardver: </source>
        <translation>Υλικό: </translation>
    </message>
    <message>
        <source>Sikertelen firmware frissítés</source>
        <translation>Η ενημέρωση υλικολογισμικού απέτυχε</translation>
    </message>
    <message>
        <source>Sikertelen firmware frissítés: %1</source>
        <translation>Η ενημέρωση υλικολογισμικού απέτυχε: %1</translation>
    </message>
    <message>
        <source>Beállítás</source>
        <translation>Ρύθμιση</translation>
    </message>
    <message>
        <source>Előtte</source>
        <translation>Πριν</translation>
    </message>
    <message>
        <source>Most</source>
        <translation>Τώρα</translation>
    </message>
    <message>
        <source>Beállítások visszaírása</source>
        <translation>Επανεγγραφή ρυθμίσεων</translation>
    </message>
    <message>
        <source>Beállítások kiolvasása a frissítés előtt...</source>
        <translation>Ανάγνωση ρυθμίσεων πριν από την ενημέρωση...</translation>
    </message>
    <message>
        <source>Beállítások kiolvasása a frissítés után...</source>
        <translation>Ανάγνωση ρυθμίσεων μετά την ενημέρωση...</translation>
    </message>
    <message>
        <source>A beállítások megmaradtak: %1 beállítás, mind változatlan.</source>
        <translation>Οι ρυθμίσεις διατηρήθηκαν: %1 ρυθμίσεις, όλες αμετάβλητες.</translation>
    </message>
    <message>
        <source>Beállítások visszaírása...</source>
        <translation>Επανεγγραφή ρυθμίσεων...</translation>
    </message>
    <message>
        <source>A megőrzött beállítások nem felelnek meg az írás előtti ellenőrzésnek; semmi nem lett elküldve.</source>
        <translation>Οι διατηρημένες ρυθμίσεις δεν περνούν τους ελέγχους πριν από την εγγραφή· δεν στάλθηκε τίποτα.</translation>
    </message>
    <message>
        <source>Beállítások visszaírva, visszaolvasva és összevetve: %1 beállítás a frissítés előtti szerint.</source>
        <translation>Οι ρυθμίσεις επανεγγράφηκαν, αναγνώστηκαν ξανά και συγκρίθηκαν: %1 ρυθμίσεις όπως πριν από την ενημέρωση.</translation>
    </message>
    <message>
        <source>%1 beállítás másként olvasható vissza, mint ahogy visszaírtuk.</source>
        <translation>%1 ρυθμίσεις αναγιγνώσκονται διαφορετικά από ό,τι γράφτηκαν.</translation>
    </message>
    <message>
        <source>Az új firmware %1 beállítást megváltoztatott; a lista a frissítés előtti és a mostani értéket mutatja.</source>
        <translation>Το νέο υλικολογισμικό άλλαξε %1 ρυθμίσεις· η λίστα δείχνει την τιμή πριν από την ενημέρωση και τώρα.</translation>
    </message>
</context>
<context>
    <name>FirmwareHex</name>
    <message>
        <source>Nem hexadecimális karakter a firmware fájlban (%1. sor, %2. oszlop)</source>
        <translation>Μη δεκαεξαδικός χαρακτήρας στο αρχείο υλικολογισμικού (γραμμή %1, στήλη %2)</translation>
    </message>
    <message>
        <source>A firmware fájlban páratlan számú hexadecimális számjegy van</source>
        <translation>Το αρχείο υλικολογισμικού περιέχει περιττό πλήθος δεκαεξαδικών ψηφίων</translation>
    </message>
</context>
<context>
    <name>FirmwareImageStore</name>
    <message>
        <source>Nincs firmware fájl: %1</source>
        <translation>Δεν υπάρχει αρχείο υλικολογισμικού: %1</translation>
    </message>
    <message>
        <source>A firmware fájl nem olvasható: %1</source>
        <translation>Το αρχείο υλικολογισμικού δεν μπορεί να διαβαστεί: %1</translation>
    </message>
    <message>
        <source>A firmware kép %1 bájt, nem 65536</source>
        <translation>Η εικόνα υλικολογισμικού έχει %1 byte, όχι 65536</translation>
    </message>
</context>
<context>
    <name>FirmwareUpdate</name>
    <message>
        <source>A firmware frissítés nem fejeződött be: a modult újra frissíteni kell, mielőtt használatba kerül!</source>
        <translation>Η ενημέρωση υλικολογισμικού δεν ολοκληρώθηκε: η μονάδα πρέπει να ενημερωθεί ξανά πριν χρησιμοποιηθεί!</translation>
    </message>
    <message>
        <source>Ehhez a processzorhoz nincs firmware kép.</source>
        <translation>Δεν υπάρχει εικόνα υλικολογισμικού για αυτόν τον επεξεργαστή.</translation>
    </message>
    <message>
        <source>A programozás csak egy teljes firmware letöltés után indítható.</source>
        <translation>Ο προγραμματισμός μπορεί να ξεκινήσει μόνο μετά από πλήρη λήψη υλικολογισμικού.</translation>
    </message>
    <message>
        <source>Firmware frissítés sikeres! Új firmware verzió: %1.%2</source>
        <translation>Η ενημέρωση υλικολογισμικού ολοκληρώθηκε! Νέα έκδοση υλικολογισμικού: %1.%2</translation>
    </message>
    <message>
        <source>A modul a frissítés után a(z) %1 firmware számot jelenti, nem a várt %2-t.</source>
        <translation>Μετά την ενημέρωση η μονάδα αναφέρει αριθμό υλικολογισμικού %1, όχι τον αναμενόμενο %2.</translation>
    </message>
    <message>
        <source>Firmware frissítés</source>
        <translation>Ενημέρωση υλικολογισμικού</translation>
    </message>
</context>
<context>
    <name>FormBinder</name>
    <message>
        <source>00/ Nem használt</source>
        <translation>00/Δε χρησιμοποιείται</translation>
    </message>
    <message>
        <source>01/ 24h normál bemenet</source>
        <translation>01/24ωρη κανονική είσοδος</translation>
    </message>
    <message>
        <source>02/ Tartalék</source>
        <translation>02/Εφεδρική</translation>
    </message>
    <message>
        <source>03/ Riasztó normál</source>
        <translation>03/Συναγερμού κανονική</translation>
    </message>
    <message>
        <source>04/ Riasztó késleltetett</source>
        <translation>04/Συναγερμού με καθυστ.</translation>
    </message>
    <message>
        <source>05/ Élesít/hatástalanít</source>
        <translation>05/Όπλιση/Αφόπλιση</translation>
    </message>
    <message>
        <source>Élesítés a kimeneten</source>
        <translation>Όπλιση στην έξοδο</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>Phone%1</source>
        <translation>Τηλέφωνο%1</translation>
    </message>
</context>
<context>
    <name>GateControlWindow</name>
    <message>
        <source>Nem történt küldés vagy mentés; javítsa az értéket.</source>
        <translation>Δεν στάλθηκε ούτε αποθηκεύτηκε τίποτα· διορθώστε την τιμή.</translation>
    </message>
    <message>
        <source>Biztosan el akarja küldeni az adatokat?</source>
        <translation>Θέλετε σίγουρα να στείλετε τα δεδομένα;</translation>
    </message>
    <message>
        <source>Művelet van folyamatban, biztosan ki akar lépni?!</source>
        <translation>Λειτουργία σε εξέλιξη, θέλετε σίγουρα έξοδο;!</translation>
    </message>
    <message>
        <source>Biztosan ki akar lépni?</source>
        <translation>Θέλετε σίγουρα έξοδο;</translation>
    </message>
    <message>
        <source>Keresés</source>
        <translation>Αναζήτηση</translation>
    </message>
    <message>
        <source>Read numbers from memory</source>
        <translation>Ανάγνωση αριθμών από τη μνήμη</translation>
    </message>
    <message>
        <source>Feltöltés</source>
        <translation>Αποστολή</translation>
    </message>
    <message>
        <source>Fájlból betöltés</source>
        <translation>Φόρτωση από αρχείο</translation>
    </message>
    <message>
        <source>Fájlba mentés</source>
        <translation>Εγγραφή σε αρχείο</translation>
    </message>
    <message>
        <source>Olvasás</source>
        <translation>Ανάγνωση</translation>
    </message>
    <message>
        <source>Elküldés</source>
        <translation>Αποστολή</translation>
    </message>
    <message>
        <source>Újrainditás</source>
        <translation>Επανεκκίνηση</translation>
    </message>
    <message>
        <source>Biztosan újra akarja indítani a modult?</source>
        <translation>Θέλετε σίγουρα επανεκκίνηση της μονάδας;</translation>
    </message>
    <message>
        <source>Egyéb beállítások</source>
        <translation>Άλλες ρυθμίσεις</translation>
    </message>
    <message>
        <source>Fájlból olvasás</source>
        <translation>Ανάγνωση από αρχείο</translation>
    </message>
    <message>
        <source>Modul állapotok megjelenítése</source>
        <translation>Εμφάνιση κατάστασης μονάδας</translation>
    </message>
    <message>
        <source>Eseménynapló lekérdezése</source>
        <translation>Ανάγνωση αρχείου συμβάντων</translation>
    </message>
    <message>
        <source>Térerő napló lekérdezése</source>
        <translation>Ανάγνωση αρχείου ισχύος σήματος</translation>
    </message>
    <message>
        <source>Firmware frissítése</source>
        <translation>Ενημέρωση υλικολογισμικού</translation>
    </message>
    <message>
        <source>SIM PIN kód kikapcsolása</source>
        <translation>Απενεργοποίηση PIN της SIM</translation>
    </message>
    <message>
        <source>Kártyaegyenleg lekérdezése</source>
        <translation>Ερώτηση υπολοίπου κάρτας</translation>
    </message>
    <message>
        <source>Bekötési rajz</source>
        <translation>Σχέδιο καλωδίωσης</translation>
    </message>
    <message>
        <source>Normál nézetre vált</source>
        <translation>Μετάβαση σε κανονική προβολή</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Έξοδος</translation>
    </message>
    <message>
        <source>Biztonsági kód nem megfelelő</source>
        <translation>Λάθος κωδικός ασφαλείας</translation>
    </message>
    <message>
        <source>Konfiguráció (*.dat)</source>
        <translation>Διαμόρφωση (*.dat)</translation>
    </message>
    <message>
        <source>.csv (Excel)</source>
        <translation>.csv (Excel)</translation>
    </message>
    <message>
        <source>KOMPAKT NÉZET</source>
        <translation>ΣΥΜΠΑΓΗΣ ΠΡΟΒΟΛΗ</translation>
    </message>
    <message>
        <source>%1. kapu</source>
        <translation>Πύλη %1</translation>
    </message>
    <message>
        <source>Kimenet üzemmód:</source>
        <translation>Λειτουργία εξόδου:</translation>
    </message>
    <message>
        <source>Idő:</source>
        <translation>Χρόνος:</translation>
    </message>
    <message>
        <source>Sec</source>
        <translation>δλ.</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>λεπ.</translation>
    </message>
    <message>
        <source>Bejövő híváskor vezérlés</source>
        <translation>Έλεγχος με εισερχόμενη κλήση</translation>
    </message>
    <message>
        <source>Hivószámazonosítással vezérlés</source>
        <translation>Έλεγχος με αναγνώριση κλήσης</translation>
    </message>
    <message>
        <source>SMS sending, output change</source>
        <translation>Αποστολή SMS σε αλλαγή εξόδου</translation>
    </message>
    <message>
        <source>Bővítőmodullal használható!</source>
        <translation>Χρήση με μονάδα επέκτασης!</translation>
    </message>
    <message>
        <source>Teszt</source>
        <translation>Τεστ</translation>
    </message>
    <message>
        <source>SMS biztonsági kód</source>
        <translation>Κωδικός ασφαλείας SMS</translation>
    </message>
    <message>
        <source>PC-s biztonsági kód</source>
        <translation>Κωδικός ασφαλείας PC</translation>
    </message>
    <message>
        <source>Vezérlő telefonszámok</source>
        <translation>Αριθμοί ελέγχου</translation>
    </message>
    <message>
        <source>Telefonszám</source>
        <translation>Αρ. τηλεφώνου</translation>
    </message>
    <message>
        <source>%1. kapu vezérlése</source>
        <translation>Έλεγχος πύλης %1</translation>
    </message>
    <message>
        <source>DTMF vezérlés</source>
        <translation>Έλεγχος DTMF</translation>
    </message>
    <message>
        <source>Egyállapotú időzített (MONO)</source>
        <translation>Μονοσταθής χρονισμένη (MONO)</translation>
    </message>
    <message>
        <source>Kétállapotú (BI)</source>
        <translation>Δισταθής (BI)</translation>
    </message>
    <message>
        <source>Élesítés a kimeneten</source>
        <translation>Κατάσταση όπλισης στην έξοδο</translation>
    </message>
</context>
<context>
    <name>GateOptionsWindow</name>
    <message>
        <source>Egyéb beállítások</source>
        <translation>Άλλες ρυθμίσεις</translation>
    </message>
    <message>
        <source>Értesítendő telefonszám (táphiba, táphiba visszaállás, életjel, SMS továbbítás)</source>
        <translation>Αριθμός ειδοποίησης (διακοπή τροφοδοσίας, επαναφορά τροφοδοσίας, σήμα ζωής, προώθηση SMS)</translation>
    </message>
    <message>
        <source>Táphiba értesítés</source>
        <translation>Ειδοποίηση διακοπής τροφοδοσίας</translation>
    </message>
    <message>
        <source>Értesítési érték</source>
        <translation>Όριο ειδοποίησης</translation>
    </message>
    <message>
        <source>SMS szöveg</source>
        <translation>Κείμενο SMS</translation>
    </message>
    <message>
        <source>Táphiba visszaállás értesítés</source>
        <translation>Ειδοποίηση επαναφοράς τροφοδοσίας</translation>
    </message>
    <message>
        <source>SMS továbbítás</source>
        <translation>Προώθηση SMS</translation>
    </message>
    <message>
        <source>Életjel küldés</source>
        <translation>Αποστολή σήματος ζωής</translation>
    </message>
    <message>
        <source>SMS szöveg:</source>
        <translation>Κείμενο SMS:</translation>
    </message>
    <message>
        <source>naponként</source>
        <translation>ημέρες μεταξύ</translation>
    </message>
    <message>
        <source>órakor küldés</source>
        <translation>ώρα αποστολής</translation>
    </message>
    <message>
        <source>nap múlva az első</source>
        <translation>ημέρες έως το πρώτο</translation>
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
        <translation>Διαβάστε πρώτα τη συσκευή!</translation>
    </message>
    <message>
        <source>Egy művelet még folyamatban van.</source>
        <translation>Μια λειτουργία βρίσκεται ακόμη σε εξέλιξη.</translation>
    </message>
</context>
<context>
    <name>GprsCidPage</name>
    <message>
        <source>Ostrel nem található</source>
        <translation>Το Ostrel δεν βρέθηκε</translation>
    </message>
    <message>
        <source>Életjel:</source>
        <translation>Τεστ:</translation>
    </message>
    <message>
        <source>1 perces</source>
        <translation>1 λεπτό</translation>
    </message>
    <message>
        <source>10 perces</source>
        <translation>10 λεπτά</translation>
    </message>
    <message>
        <source>1 órás</source>
        <translation>1 ώρα</translation>
    </message>
    <message>
        <source>Vonalszimulátor:</source>
        <translation>Προσομοιωτής γραμμής:</translation>
    </message>
    <message>
        <source>Kikapcsolva</source>
        <translation>Ανενεργό</translation>
    </message>
    <message>
        <source>4 jegyű Ügyfélkód:</source>
        <translation>4ψήφιος κωδικός πελάτη:</translation>
    </message>
    <message>
        <source>Automatikus</source>
        <translation>Αυτόματο</translation>
    </message>
    <message>
        <source>Kézi</source>
        <translation>Χειροκίνητο</translation>
    </message>
    <message>
        <source>Bemenet%1 riasztás</source>
        <translation>Είσοδος%1 συναγερμός</translation>
    </message>
    <message>
        <source>Bemenet%1 visszaállás</source>
        <translation>Είσοδος%1 αποκατάσταση</translation>
    </message>
    <message>
        <source>Tamper riasztás</source>
        <translation>Συναγερμός παραβίασης</translation>
    </message>
    <message>
        <source>Tamper visszaállás</source>
        <translation>Αποκατάσταση παραβίασης</translation>
    </message>
    <message>
        <source>Telefon v. riasztás</source>
        <translation>Συναγερμός τηλεφωνικής γραμμής</translation>
    </message>
    <message>
        <source>Telefon v. visszaállás</source>
        <translation>Αποκατάσταση τηλεφωνικής γραμμής</translation>
    </message>
    <message>
        <source>Elküldés</source>
        <translation>Αποστολή</translation>
    </message>
    <message>
        <source>Olvasás</source>
        <translation>Ανάγνωση</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Έξοδος</translation>
    </message>
    <message>
        <source>Olvasás folyamatban…</source>
        <translation>Ανάγνωση σε εξέλιξη…</translation>
    </message>
    <message>
        <source>Olvasás sikeres.</source>
        <translation>Η ανάγνωση πέτυχε.</translation>
    </message>
    <message>
        <source>Olvasás sikertelen: a modul nem válaszolt (%1 / %2 bájt kiolvasva).</source>
        <translation>Η ανάγνωση απέτυχε: η μονάδα δεν απάντησε (αναγνώστηκαν %1 / %2 byte).</translation>
    </message>
    <message>
        <source>Elküldés sikeres: a modul minden bájtot nyugtázott.</source>
        <translation>Στάλθηκε: η μονάδα επιβεβαίωσε κάθε byte.</translation>
    </message>
    <message>
        <source>Elküldés sikertelen: a modul nem nyugtázta a(z) %1. bájtot (%2 / %3 bájt elküldve).</source>
        <translation>Η αποστολή απέτυχε: η μονάδα δεν επιβεβαίωσε το byte %1 (στάλθηκαν %2 / %3 byte).</translation>
    </message>
    <message>
        <source>Elküldés folyamatban…</source>
        <translation>Αποστολή σε εξέλιξη…</translation>
    </message>
</context>
<context>
    <name>GpsPage</name>
    <message>
        <source>GPS vevő használata</source>
        <translation>Χρήση δέκτη GPS</translation>
    </message>
    <message>
        <source>NMEA GPS kódok küldése</source>
        <translation>Αποστολή κωδικών NMEA GPS</translation>
    </message>
    <message>
        <source>Spec. 1. üzemmód</source>
        <translation>Ειδ. λειτουργία 1</translation>
    </message>
    <message>
        <source>GPS idő bélyeg mentése naplóba [sec]</source>
        <translation>Αποθήκευση χρονοσφραγίδας GPS στο ιστορικό [sec]</translation>
    </message>
    <message>
        <source>GPRS küldési idő</source>
        <translation>Χρόνος αποστολής GPRS</translation>
    </message>
</context>
<context>
    <name>GpsWiringWindow</name>
    <message>
        <source>Bekötési rajz</source>
        <translation>Σχέδιο καλωδίωσης</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Έξοδος</translation>
    </message>
</context>
<context>
    <name>GsmInfoWindow</name>
    <message>
        <source>Network:</source>
        <translation>Δίκτυο:</translation>
    </message>
    <message>
        <source>SIM900 software:</source>
        <translation>Λογισμικό SIM900:</translation>
    </message>
    <message>
        <source>Jammer detect:</source>
        <translation>Ανίχνευση παρεμβολέα:</translation>
    </message>
    <message>
        <source>IMEI number:</source>
        <translation>Αριθμός IMEI:</translation>
    </message>
    <message>
        <source>SIM card number:</source>
        <translation>Αριθμός κάρτας SIM:</translation>
    </message>
    <message>
        <source>SMS service number:</source>
        <translation>Αριθμός κέντρου SMS:</translation>
    </message>
    <message>
        <source>Network type:</source>
        <translation>Τύπος δικτύου:</translation>
    </message>
    <message>
        <source>Network name:</source>
        <translation>Όνομα δικτύου:</translation>
    </message>
    <message>
        <source>GSM információk kiolvasva.</source>
        <translation>Οι πληροφορίες GSM διαβάστηκαν.</translation>
    </message>
    <message>
        <source>A kiolvasás megszakadt.</source>
        <translation>Η ανάγνωση διακόπηκε.</translation>
    </message>
    <message>
        <source>Újraolvasás</source>
        <translation>Νέα ανάγνωση</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Έξοδος</translation>
    </message>
</context>
<context>
    <name>GsmTestWindow</name>
    <message>
        <source>Megjegyzés</source>
        <translation>Παρατήρηση</translation>
    </message>
    <message>
        <source>A teszt nem indult el: hiányzik a kezelő válasza.</source>
        <translation>Η δοκιμή δεν ξεκίνησε: λείπει απάντηση του χειριστή.</translation>
    </message>
    <message>
        <source>A memóriateszt felülírta a modul beállításainak egy részét. Ha most kilép vagy továbblép, a konfigurációt újra el kell küldeni. Folytatja?</source>
        <translation>Η δοκιμή μνήμης αντικατέστησε μέρος των ρυθμίσεων της μονάδας. Αν βγείτε ή προχωρήσετε τώρα, η διαμόρφωση πρέπει να σταλεί ξανά. Συνέχεια;</translation>
    </message>
    <message>
        <source>A konfigurációt újra el kell küldeni a modulra!</source>
        <translation>Η διαμόρφωση πρέπει να σταλεί ξανά στη μονάδα!</translation>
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
        <translation>Πρακτικό παράδοσης</translation>
    </message>
    <message>
        <source>Eszköz</source>
        <translation>Συσκευή</translation>
    </message>
    <message>
        <source>Dátum</source>
        <translation>Ημερομηνία</translation>
    </message>
    <message>
        <source>Modul állapot</source>
        <translation>Κατάσταση μονάδας</translation>
    </message>
    <message>
        <source>GSM Státusz:</source>
        <translation>Κατάσταση GSM:</translation>
    </message>
    <message>
        <source>Hibakód/CID:</source>
        <translation>Κωδικός σφάλματος/CID:</translation>
    </message>
    <message>
        <source>Térerő</source>
        <translation>Ισχύς σήματος</translation>
    </message>
    <message>
        <source>Bemenet 1:</source>
        <translation>Είσοδος 1:</translation>
    </message>
    <message>
        <source>Bemenet 2:</source>
        <translation>Είσοδος 2:</translation>
    </message>
    <message>
        <source>Bemenet 3:</source>
        <translation>Είσοδος 3:</translation>
    </message>
    <message>
        <source>Bemenet 4:</source>
        <translation>Είσοδος 4:</translation>
    </message>
    <message>
        <source>Tamper:</source>
        <translation>Παραβίαση:</translation>
    </message>
    <message>
        <source>Tápfeszültség:</source>
        <translation>Τροφοδοσία:</translation>
    </message>
    <message>
        <source>Ki 1:</source>
        <translation>Έξοδος 1:</translation>
    </message>
    <message>
        <source>Ki 2:</source>
        <translation>Έξοδος 2:</translation>
    </message>
    <message>
        <source>Ki 3:</source>
        <translation>Έξοδος 3:</translation>
    </message>
    <message>
        <source>Ki 4:</source>
        <translation>Έξοδος 4:</translation>
    </message>
    <message>
        <source>Élesítés</source>
        <translation>Οπλισμένο</translation>
    </message>
    <message>
        <source>Hőmérséklet:</source>
        <translation>Θερμοκρασία:</translation>
    </message>
    <message>
        <source>Utolsó CID kód:</source>
        <translation>Τελευταίος κωδικός CID:</translation>
    </message>
    <message>
        <source>Utolsó események</source>
        <translation>Τελευταία συμβάντα</translation>
    </message>
    <message>
        <source>Esemény</source>
        <translation>Συμβάν</translation>
    </message>
    <message>
        <source>Megjegyzés</source>
        <translation>Σημείωση</translation>
    </message>
    <message>
        <source>Beállítások</source>
        <translation>Ρυθμίσεις</translation>
    </message>
</context>
<context>
    <name>HandoverReportExport</name>
    <message>
        <source>Átadási jegyzőkönyv mentése</source>
        <translation>Αποθήκευση πρακτικού παράδοσης</translation>
    </message>
    <message>
        <source>PDF fájl (*.pdf *.PDF);;HTML fájl (*.html *.htm)</source>
        <translation>Αρχείο PDF (*.pdf *.PDF);;Αρχείο HTML (*.html *.htm)</translation>
    </message>
    <message>
        <source>A jegyzőkönyv nem készült el: %1</source>
        <translation>Το πρακτικό δεν γράφτηκε: %1</translation>
    </message>
    <message>
        <source>A jegyzőkönyv elkészült: %1</source>
        <translation>Το πρακτικό γράφτηκε: %1</translation>
    </message>
</context>
<context>
    <name>HeartbeatPage</name>
    <message>
        <source>Életjel küldés</source>
        <translation>Περιοδικό τεστ</translation>
    </message>
    <message>
        <source>naponként</source>
        <translation>ημέρες (κύκλος)</translation>
    </message>
    <message>
        <source>órakor küldés</source>
        <translation>ώρα αποστολής</translation>
    </message>
    <message>
        <source>nap múlva az első</source>
        <translation>ημέρες έως το πρώτο</translation>
    </message>
    <message>
        <source>Hanghívás 1. telefonszámra</source>
        <translation>Φωνητική κλήση στον 1ο αριθμό</translation>
    </message>
    <message>
        <source>Teszt</source>
        <translation>Τεστ</translation>
    </message>
    <message>
        <source>SMS szöveg:</source>
        <translation>Κείμενο SMS:</translation>
    </message>
    <message>
        <source>Értesítendő telefonszámok beállítása:</source>
        <translation>Αριθμοί τηλεφώνου για ειδοποίηση:</translation>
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
        <translation>Δεν είναι δυνατό το άνοιγμα του αρχείου ιστορικού: %1</translation>
    </message>
    <message>
        <source>Az előzményfájlt a program egy másik példánya használja: %1</source>
        <translation>Άλλο στιγμιότυπο του προγράμματος χρησιμοποιεί το αρχείο ιστορικού: %1</translation>
    </message>
    <message>
        <source>Az előzményfájl sérült, vagy nem előzményfájl; érintetlenül marad: %1</source>
        <translation>Το αρχείο ιστορικού είναι κατεστραμμένο ή δεν είναι αρχείο ιστορικού· μένει ανέπαφο: %1</translation>
    </message>
    <message>
        <source>A lemez megtelt, az előzmény nem írható: %1</source>
        <translation>Ο δίσκος είναι γεμάτος· το ιστορικό δεν μπορεί να γραφτεί: %1</translation>
    </message>
    <message>
        <source>Az előzményfájl nem írható a lemezre (megtelt a lemez?): %1</source>
        <translation>Το αρχείο ιστορικού δεν μπορεί να γραφτεί στον δίσκο (είναι γεμάτος ο δίσκος;): %1</translation>
    </message>
    <message>
        <source>Az előzményfájl csak olvasható: %1</source>
        <translation>Το αρχείο ιστορικού είναι μόνο για ανάγνωση: %1</translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>Előzmény megnyitva: %1.</source>
        <translation>Η εγγραφή ιστορικού %1 άνοιξε.</translation>
    </message>
    <message>
        <source>Előzmények</source>
        <translation>Ιστορικό</translation>
    </message>
    <message>
        <source>Idő</source>
        <translation>Ώρα</translation>
    </message>
    <message>
        <source>Művelet</source>
        <translation>Ενέργεια</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Υλικολογισμικό</translation>
    </message>
    <message>
        <source>Változás az előzőhöz képest</source>
        <translation>Αλλαγές σε σχέση με το προηγούμενο</translation>
    </message>
    <message>
        <source>Megjegyzés</source>
        <translation>Σημείωση</translation>
    </message>
    <message>
        <source>Megnyitás</source>
        <translation>Άνοιγμα</translation>
    </message>
    <message>
        <source>Mentés fájlba...</source>
        <translation>Αποθήκευση σε αρχείο...</translation>
    </message>
    <message>
        <source>Összehasonlítás...</source>
        <translation>Σύγκριση...</translation>
    </message>
    <message>
        <source>Visszaállítás...</source>
        <translation>Επαναφορά...</translation>
    </message>
    <message>
        <source>Bezárás</source>
        <translation>Κλείσιμο</translation>
    </message>
    <message>
        <source>Küldés</source>
        <translation>Αποστολή</translation>
    </message>
    <message>
        <source>Sikertelen küldés</source>
        <translation>Αποτυχημένη αποστολή</translation>
    </message>
    <message>
        <source>Olvasás</source>
        <translation>Ανάγνωση</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Még nincs előzmény: minden sikeres olvasás és küldés ide kerül.</source>
        <translation>Δεν υπάρχει ακόμη ιστορικό: κάθε ολοκληρωμένη ανάγνωση και αποστολή φυλάσσεται εδώ.</translation>
    </message>
    <message>
        <source>Konfigurációs fájl (*.dat)</source>
        <translation>Αρχείο ρυθμίσεων (*.dat)</translation>
    </message>
    <message>
        <source>A(z) %1. bejegyzés elmentve: %2</source>
        <translation>Η εγγραφή %1 αποθηκεύτηκε ως %2</translation>
    </message>
</context>
<context>
    <name>InstallerGuideWindow</name>
    <message>
        <source>Telepítői leírás</source>
        <translation>Οδηγός εγκατάστασης</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Έξοδος</translation>
    </message>
    <message>
        <source>1. A modult feszültségmentes állapotban szerelje fel, az antennát fém burkolaton kívül, függőlegesen helyezze el.</source>
        <translation>1. Τοποθετήστε τη μονάδα χωρίς τάση· στερεώστε την κεραία κάθετα, έξω από μεταλλικό περίβλημα.</translation>
    </message>
    <message>
        <source>2. Helyezze be a SIM kártyát. A PIN kód kérését kapcsolja ki, vagy a programban adja meg a PIN kódot.</source>
        <translation>2. Τοποθετήστε την κάρτα SIM. Απενεργοποιήστε το αίτημα PIN ή εισαγάγετε το PIN στο πρόγραμμα.</translation>
    </message>
    <message>
        <source>3. Kösse be a bemeneteket és a kimeneteket a &quot;Bekötési rajz&quot; szerint, majd kapcsolja be a tápellátást (12 V DC).</source>
        <translation>3. Συνδέστε τις εισόδους και τις εξόδους σύμφωνα με το «Διάγραμμα συνδεσμολογίας» και ενεργοποιήστε την τροφοδοσία (12 V DC).</translation>
    </message>
    <message>
        <source>4. Csatlakoztassa a modult a számítógéphez. A program megkeresi, és megnyitja a modul ablakát.</source>
        <translation>4. Συνδέστε τη μονάδα στον υπολογιστή. Το πρόγραμμα τη βρίσκει και ανοίγει το παράθυρό της.</translation>
    </message>
    <message>
        <source>5. Az &quot;Olvasás&quot; gombbal olvassa ki a beállításokat, állítsa be a telefonszámokat és a bemeneteket, majd az &quot;Elküldés&quot; gombbal írja vissza.</source>
        <translation>5. Διαβάστε τις ρυθμίσεις με «Ανάγνωση», ορίστε τους αριθμούς τηλεφώνου και τις εισόδους και γράψτε τις πίσω με «Αποστολή».</translation>
    </message>
    <message>
        <source>6. Ellenőrizze a működést: a &quot;Modul állapot megjelenítése&quot; ablakban nézze meg a térerőt, majd küldjön próba riasztást.</source>
        <translation>6. Ελέγξτε τη λειτουργία: δείτε την ισχύ σήματος στο παράθυρο «Κατάσταση μονάδας» και στείλτε δοκιμαστικό συναγερμό.</translation>
    </message>
</context>
<context>
    <name>IoModuleExchange</name>
    <message>
        <source>A modul hibás nyugtát küldött (%1 helyett %2).</source>
        <translation>Η μονάδα έστειλε λανθασμένη επιβεβαίωση (%2 αντί για %1).</translation>
    </message>
    <message>
        <source>A modul válasza hibás.</source>
        <translation>Η απάντηση της μονάδας είναι εσφαλμένη.</translation>
    </message>
    <message>
        <source>A modul nem válaszolt.</source>
        <translation>Η μονάδα δεν απάντησε.</translation>
    </message>
</context>
<context>
    <name>IoModuleWindow</name>
    <message>
        <source>A modul nyugtázta a beállításokat.</source>
        <translation>Η μονάδα επιβεβαίωσε τις ρυθμίσεις.</translation>
    </message>
    <message>
        <source>A beállítások küldése sikertelen: %1</source>
        <translation>Η αποστολή των ρυθμίσεων απέτυχε: %1</translation>
    </message>
    <message>
        <source>Egyállapotú időzített (MONO)</source>
        <translation>Μονοσταθής χρονισμένη (MONO)</translation>
    </message>
    <message>
        <source>Kétállapotú (BI)</source>
        <translation>Δισταθής (BI)</translation>
    </message>
    <message>
        <source>Élesítés a kimeneten</source>
        <translation>Όπλιση στην έξοδο</translation>
    </message>
    <message>
        <source>GSM hiba</source>
        <translation>Σφάλμα GSM</translation>
    </message>
    <message>
        <source>Sikertelen SMS</source>
        <translation>Αποτυχία SMS</translation>
    </message>
    <message>
        <source>PSTN Hiba</source>
        <translation>Σφάλμα PSTN</translation>
    </message>
    <message>
        <source>A modul csak az egyállapotú időzített (MONO) és a kétállapotú (BI) módot ismeri. Ezek a kimenetek MONO módban működnek majd:
%1

Elküldi így a beállításokat?</source>
        <translation>Η μονάδα γνωρίζει μόνο τη μονοσταθή χρονισμένη (MONO) και τη δισταθή (BI) λειτουργία. Αυτές οι έξοδοι θα λειτουργούν σε λειτουργία MONO:
%1

Αποστολή των ρυθμίσεων έτσι;</translation>
    </message>
    <message>
        <source>Az előző küldés még folyamatban van.</source>
        <translation>Η προηγούμενη αποστολή βρίσκεται ακόμη σε εξέλιξη.</translation>
    </message>
    <message>
        <source>A soros port nem nyitható meg.</source>
        <translation>Δεν είναι δυνατό το άνοιγμα της σειριακής θύρας.</translation>
    </message>
    <message>
        <source>Küldés folyamatban...</source>
        <translation>Αποστολή σε εξέλιξη...</translation>
    </message>
    <message>
        <source>Üzemmód:</source>
        <translation>Λειτουργία:</translation>
    </message>
    <message>
        <source>Idő:</source>
        <translation>Χρόνος:</translation>
    </message>
    <message>
        <source>Elküldés</source>
        <translation>Αποστολή</translation>
    </message>
</context>
<context>
    <name>LiftPage</name>
    <message>
        <source>Invertált működés</source>
        <translation>Αντεστραμμένη λειτουργία</translation>
    </message>
    <message>
        <source>Visszaállásról is SMS/hívás</source>
        <translation>SMS/κλήση και στην αποκατάσταση</translation>
    </message>
    <message>
        <source>Érzékenység:</source>
        <translation>Ευαισθησία:</translation>
    </message>
    <message>
        <source>SMS szöveg:</source>
        <translation>Κείμενο SMS:</translation>
    </message>
    <message>
        <source>Értesítendő telefonszámok beállítása:</source>
        <translation>Αριθμοί τηλεφώνου για ειδοποίηση:</translation>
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
        <translation>Φωνητική κλήση</translation>
    </message>
</context>
<context>
    <name>LineSimulatorPage</name>
    <message>
        <source>Vonalszimulátor működési mód</source>
        <translation>Λειτουργία εξομοιωτή γραμμής</translation>
    </message>
    <message>
        <source>Csak GSM</source>
        <translation>Μόνο GSM</translation>
    </message>
    <message>
        <source>Telefonvonal (PSTN), tartalék GSM</source>
        <translation>Τηλεφωνική γραμμή (PSTN), εφεδρεία GSM</translation>
    </message>
    <message>
        <source>GSM, tartalék telefonvonal (PSTN)</source>
        <translation>GSM, εφεδρεία τηλεφωνική γραμμή (PSTN)</translation>
    </message>
    <message>
        <source>Vonali feszültség [V]</source>
        <translation>Τάση γραμμής [V]</translation>
    </message>
    <message>
        <source>Minden bejövő hívást irányít a LINE-ra</source>
        <translation>Όλες οι εισερχόμενες κλήσεις στη LINE</translation>
    </message>
    <message>
        <source>Tárcsahang tiltása</source>
        <translation>Απενεργ. τόνου κλήσης</translation>
    </message>
    <message>
        <source>DTMF adó erősség (Tx)</source>
        <translation>Ισχύς πομπού DTMF (Tx)</translation>
    </message>
    <message>
        <source>DTMF vevő erősség (Rx)</source>
        <translation>Ισχύς δέκτη DTMF (Rx)</translation>
    </message>
    <message>
        <source>PSTN adó erősség (Tx)</source>
        <translation>Ισχύς πομπού PSTN (Tx)</translation>
    </message>
    <message>
        <source>PSTN vevő erősség (Rx)</source>
        <translation>Ισχύς δέκτη PSTN (Rx)</translation>
    </message>
    <message>
        <source>Jelszint TX</source>
        <translation>Στάθμη TX</translation>
    </message>
    <message>
        <source>Jelszint RX</source>
        <translation>Στάθμη RX</translation>
    </message>
    <message>
        <source>PSTN küldés</source>
        <translation>Αποστολή PSTN</translation>
    </message>
</context>
<context>
    <name>MessageAudio</name>
    <message>
        <source>Ezen a gépen nincs hangbemenet (mikrofon): a felvétel nem indítható.</source>
        <translation>Αυτός ο υπολογιστής δεν έχει είσοδο ήχου (μικρόφωνο): η εγγραφή δεν μπορεί να ξεκινήσει.</translation>
    </message>
    <message>
        <source>A hangbemenet (%1) nem tud 8 kHz, 8 bit, mono felvételt készíteni.</source>
        <translation>Η είσοδος ήχου (%1) δεν μπορεί να ηχογραφήσει 8 kHz, 8 bit, mono.</translation>
    </message>
    <message>
        <source>Ezen a gépen nincs hangkimenet: a lejátszás nem indítható.</source>
        <translation>Αυτός ο υπολογιστής δεν έχει έξοδο ήχου: η αναπαραγωγή δεν μπορεί να ξεκινήσει.</translation>
    </message>
    <message>
        <source>A hangkimenet (%1) nem tud 8 kHz, 8 bit, mono hangot lejátszani.</source>
        <translation>Η έξοδος ήχου (%1) δεν μπορεί να αναπαράγει ήχο 8 kHz, 8 bit, mono.</translation>
    </message>
    <message>
        <source>A felvétel nem indult el a hangbemeneten.</source>
        <translation>Η εγγραφή δεν ξεκίνησε στην είσοδο ήχου.</translation>
    </message>
    <message>
        <source>A lejátszás nem indult el a hangkimeneten.</source>
        <translation>Η αναπαραγωγή δεν ξεκίνησε στην έξοδο ήχου.</translation>
    </message>
    <message>
        <source>A hangbemenet felvétel közben megszűnt.</source>
        <translation>Η είσοδος ήχου χάθηκε κατά την εγγραφή.</translation>
    </message>
</context>
<context>
    <name>MessageWindow</name>
    <message>
        <source>Lekérés folyamatban, kérem várjon</source>
        <translation>Το αίτημα εκτελείται, παρακαλώ περιμένετε</translation>
    </message>
    <message>
        <source>Üzenet</source>
        <translation>Μήνυμα</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Έξοδος</translation>
    </message>
    <message>
        <source>Sikeresen végrehajtva...</source>
        <translation>Εκτελέστηκε με επιτυχία...</translation>
    </message>
    <message>
        <source>A lekérdezés sikertelen</source>
        <translation>Το ερώτημα απέτυχε</translation>
    </message>
</context>
<context>
    <name>ModemCommands</name>
    <message>
        <source>Helytelen a PIN kód</source>
        <translation>Λανθασμένος κωδικός PIN</translation>
    </message>
    <message>
        <source>SIM PIN kód kikapcsolása folyamatban...</source>
        <translation>Απενεργοποίηση PIN της κάρτας SIM σε εξέλιξη...</translation>
    </message>
    <message>
        <source>Teszt SMS küldése</source>
        <translation>Αποστολή δοκιμαστικού SMS</translation>
    </message>
    <message>
        <source>PIN kód rendben!</source>
        <translation>Ο κωδικός PIN είναι σωστός!</translation>
    </message>
    <message>
        <source>PIN kód kikapcsolva!</source>
        <translation>Ο κωδικός PIN απενεργοποιήθηκε!</translation>
    </message>
    <message>
        <source>SIM PIN kód kikapcsolás sikertelen, próbálja újra...</source>
        <translation>Η απενεργοποίηση του PIN της κάρτας SIM απέτυχε, δοκιμάστε ξανά...</translation>
    </message>
    <message>
        <source>PIN kód hiba</source>
        <translation>Σφάλμα κωδικού PIN</translation>
    </message>
    <message>
        <source>SMS központ számának beállítása</source>
        <translation>Ρύθμιση αριθμού κέντρου SMS</translation>
    </message>
    <message>
        <source>Egyenleg lekérdezése</source>
        <translation>Ερώτηση υπολοίπου</translation>
    </message>
    <message>
        <source>GSM modem funkció</source>
        <translation>Λειτουργία μόντεμ GSM</translation>
    </message>
    <message>
        <source>Teszt SMS: a címzett átadása a modemnek (%1)...</source>
        <translation>Δοκιμαστικό SMS: παράδοση του παραλήπτη στο μόντεμ (%1)...</translation>
    </message>
    <message>
        <source>A modem nem válaszolt a teszt SMS-re: nem tudni, elküldte-e.</source>
        <translation>Το μόντεμ δεν απάντησε στο δοκιμαστικό SMS: δεν είναι γνωστό αν στάλθηκε.</translation>
    </message>
    <message>
        <source>A modem elutasította a teszt SMS-t: %1</source>
        <translation>Το μόντεμ απέρριψε το δοκιμαστικό SMS: %1</translation>
    </message>
    <message>
        <source>A modem elfogadta a teszt SMS-t küldésre (%1).</source>
        <translation>Το μόντεμ δέχτηκε το δοκιμαστικό SMS για αποστολή (%1).</translation>
    </message>
    <message>
        <source>A teszt SMS küldése megszakadt, a modem nem fogadta el.</source>
        <translation>Η αποστολή του δοκιμαστικού SMS διακόπηκε· το μόντεμ δεν το δέχτηκε.</translation>
    </message>
</context>
<context>
    <name>ModemExchange</name>
    <message>
        <source>GSM program leállítása...</source>
        <translation>Διακοπή προγράμματος GSM...</translation>
    </message>
    <message>
        <source>GSM útvonal beállítása...</source>
        <translation>Έλεγχος διαδρομής GSM...</translation>
    </message>
    <message>
        <source>GSM modem üzemmód</source>
        <translation>Λειτουργία μόντεμ GSM</translation>
    </message>
    <message>
        <source>GSM modem rendben!</source>
        <translation>Μόντεμ GSM εντάξει!</translation>
    </message>
    <message>
        <source>Hiba, nincs megadva a telefonszám</source>
        <translation>Σφάλμα, δεν δόθηκε αριθμός τηλεφώνου</translation>
    </message>
    <message>
        <source>A telefonszámban csak számjegy, &quot;+&quot;, &quot;*&quot; és &quot;#&quot; lehet: %1</source>
        <translation>Ο αριθμός τηλεφώνου μπορεί να περιέχει μόνο ψηφία, &quot;+&quot;, &quot;*&quot; και &quot;#&quot;: %1</translation>
    </message>
    <message>
        <source>Próba üzemmódban a GSM modem nem érhető el.</source>
        <translation>Σε δοκιμαστική λειτουργία το μόντεμ GSM δεν είναι διαθέσιμο.</translation>
    </message>
    <message>
        <source>A GSM modem nem válaszol!</source>
        <translation>Το μόντεμ GSM δεν απαντά!</translation>
    </message>
    <message>
        <source>A GSM modem hibát jelzett: az IMEI szám nem olvasható.</source>
        <translation>Το μόντεμ GSM ανέφερε σφάλμα: ο αριθμός IMEI δεν διαβάζεται.</translation>
    </message>
    <message>
        <source>Nincs SIM kártya a modulban, vagy a modem nem olvassa.</source>
        <translation>Δεν υπάρχει κάρτα SIM στη μονάδα ή το μόντεμ δεν τη διαβάζει.</translation>
    </message>
    <message>
        <source>IMEI szám olvasása</source>
        <translation>Ανάγνωση αριθμού IMEI</translation>
    </message>
    <message>
        <source>GSM információk olvasása</source>
        <translation>Ανάγνωση πληροφοριών GSM</translation>
    </message>
</context>
<context>
    <name>ModemMenu</name>
    <message>
        <source>Adathívás</source>
        <translation>Κλήση δεδομένων</translation>
    </message>
    <message>
        <source>Kérjük adja meg a telefonszámot, amit felhívjunk</source>
        <translation>Εισαγάγετε τον αριθμό τηλεφώνου που θα κληθεί</translation>
    </message>
    <message>
        <source>Hanghívás</source>
        <translation>Φωνητική κλήση</translation>
    </message>
    <message>
        <source>Adja meg azt a telefonszámot, amire SMS-t szeretne küldeni:</source>
        <translation>Εισαγάγετε τον αριθμό τηλεφώνου στον οποίο θα σταλεί το SMS:</translation>
    </message>
    <message>
        <source>Teszt SMS</source>
        <translation>Δοκιμαστικό SMS</translation>
    </message>
    <message>
        <source>IMEI szám: </source>
        <translation>Αριθμός IMEI: </translation>
    </message>
    <message>
        <source>PIN kód kikapcsolás</source>
        <translation>Απενεργοποίηση κωδικού PIN</translation>
    </message>
    <message>
        <source>Adja meg a SIM kártya PIN kódját:</source>
        <translation>Εισαγάγετε τον κωδικό PIN της κάρτας SIM:</translation>
    </message>
</context>
<context>
    <name>ModuleStatusWindow</name>
    <message>
        <source>Bemenet 1:</source>
        <translation>Είσοδος 1:</translation>
    </message>
    <message>
        <source>Bemenet 2:</source>
        <translation>Είσοδος 2:</translation>
    </message>
    <message>
        <source>Bemenet 3:</source>
        <translation>Είσοδος 3:</translation>
    </message>
    <message>
        <source>Bemenet 4:</source>
        <translation>Είσοδος 4:</translation>
    </message>
    <message>
        <source>Tamper:</source>
        <translation>Παραβίαση:</translation>
    </message>
    <message>
        <source>Tápfeszültség:</source>
        <translation>Τροφοδοσία:</translation>
    </message>
    <message>
        <source>Ki 1:</source>
        <translation>Έξοδος 1:</translation>
    </message>
    <message>
        <source>Ki 2:</source>
        <translation>Έξοδος 2:</translation>
    </message>
    <message>
        <source>Ki 3:</source>
        <translation>Έξοδος 3:</translation>
    </message>
    <message>
        <source>Ki 4:</source>
        <translation>Έξοδος 4:</translation>
    </message>
    <message>
        <source>Élesítés</source>
        <translation>Οπλισμένο</translation>
    </message>
    <message>
        <source>Külső vonal:</source>
        <translation>Γραμμή:</translation>
    </message>
    <message>
        <source>Külső vonal 2:</source>
        <translation>Γραμμή 2:</translation>
    </message>
    <message>
        <source>Modul állapot</source>
        <translation>Κατάσταση μονάδας</translation>
    </message>
    <message>
        <source>Térerő</source>
        <translation>Ισχύς σήματος</translation>
    </message>
    <message>
        <source>Hibakód/CID:</source>
        <translation>Κωδικός σφάλματος/CID:</translation>
    </message>
    <message>
        <source>GSM Státusz:</source>
        <translation>Κατάσταση GSM:</translation>
    </message>
    <message>
        <source>Hőmérséklet:</source>
        <translation>Θερμοκρασία:</translation>
    </message>
    <message>
        <source>Utolsó CID kód:</source>
        <translation>Τελευταίος κωδικός CID:</translation>
    </message>
    <message>
        <source>Ügyfélkód:</source>
        <translation>Κωδικός πελάτη:</translation>
    </message>
    <message>
        <source>Part+Zóna:</source>
        <translation>Τομέας+Ζώνη:</translation>
    </message>
    <message>
        <source>Eseménykód:</source>
        <translation>Κωδικός συμβάντος:</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Έξοδος</translation>
    </message>
    <message>
        <source>Tesztelés END</source>
        <translation>Τέλος δοκιμής</translation>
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
        <translation>Έναρξη ερώτησης</translation>
    </message>
</context>
<context>
    <name>MonitorWindow</name>
    <message>
        <source>Szöveges File</source>
        <translation>Αρχείο κειμένου</translation>
    </message>
    <message>
        <source>Monitorozás után, kérem indítsa újra a GSM modult!</source>
        <translation>Μετά την παρακολούθηση επανεκκινήστε τη μονάδα GSM!</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Έξοδος</translation>
    </message>
    <message>
        <source>Monitorablak törlése</source>
        <translation>Εκκαθάριση παραθύρου</translation>
    </message>
    <message>
        <source>Mentés fájlba</source>
        <translation>Αποθήκευση σε αρχείο</translation>
    </message>
    <message>
        <source>Nyomtatás</source>
        <translation>Εκτύπωση</translation>
    </message>
    <message>
        <source>Nincs megadva a hibabejelentések szervere (&quot;supportServer&quot; beállítás), ezért a hibajelentés nem küldhető el.</source>
        <translation>Δεν έχει οριστεί διακομιστής αναφορών βλαβών (ρύθμιση &quot;supportServer&quot;), γι&apos; αυτό η αναφορά δεν μπορεί να σταλεί.</translation>
    </message>
    <message>
        <source>Filenév</source>
        <translation>Όνομα αρχείου</translation>
    </message>
    <message>
        <source>Kérem adja meg az IMEI számát az eszköznek</source>
        <translation>Εισαγάγετε τον αριθμό IMEI της συσκευής</translation>
    </message>
    <message>
        <source>Nem megfelelő IMEI szám!</source>
        <translation>Μη έγκυρος αριθμός IMEI!</translation>
    </message>
    <message>
        <source>Hiba leírása</source>
        <translation>Περιγραφή βλάβης</translation>
    </message>
    <message>
        <source>Kérem írja le a hibajelenséget</source>
        <translation>Περιγράψτε τη βλάβη</translation>
    </message>
    <message>
        <source>Elküld</source>
        <translation>Αποστολή</translation>
    </message>
    <message>
        <source>Ez a szöveg megy el a(z) %1 szerverre. Elküldi?</source>
        <translation>Αυτό το κείμενο θα σταλεί στον διακομιστή %1. Αποστολή;</translation>
    </message>
    <message>
        <source>Sikertelen küldés</source>
        <translation>Η αποστολή απέτυχε</translation>
    </message>
    <message>
        <source>Elküldve; a szerver nem igazolja vissza a beérkezést.</source>
        <translation>Στάλθηκε· ο διακομιστής δεν επιβεβαιώνει την παραλαβή.</translation>
    </message>
</context>
<context>
    <name>MonitoringPage</name>
    <message>
        <source>Saját jelzés kódok (CID)</source>
        <translation>Δικοί κωδικοί συμβάντων (CID)</translation>
    </message>
    <message>
        <source>Be1:</source>
        <translation>Εισ1:</translation>
    </message>
    <message>
        <source>Be2:</source>
        <translation>Εισ2:</translation>
    </message>
    <message>
        <source>Be3:</source>
        <translation>Εισ3:</translation>
    </message>
    <message>
        <source>Be4:</source>
        <translation>Εισ4:</translation>
    </message>
    <message>
        <source>Tamper:</source>
        <translation>Tamper:</translation>
    </message>
    <message>
        <source>Táp:</source>
        <translation>Τροφ.:</translation>
    </message>
    <message>
        <source>Életjel</source>
        <translation>Τεστ</translation>
    </message>
    <message>
        <source>Életjel:</source>
        <translation>Τεστ:</translation>
    </message>
    <message>
        <source>Nyitás/Zárás</source>
        <translation>Άνοιγμα/Κλείσιμο</translation>
    </message>
    <message>
        <source>Nyitás/Zárás:</source>
        <translation>Άνοιγμα/Κλείσιμο:</translation>
    </message>
    <message>
        <source>Életjel ciklus: [perc]</source>
        <translation>Κύκλος τεστ: [λεπτά]</translation>
    </message>
    <message>
        <source>Hanghívás</source>
        <translation>Φωνητική κλήση</translation>
    </message>
    <message>
        <source>Telefonszám 1.</source>
        <translation>Τηλέφωνο 1</translation>
    </message>
    <message>
        <source>Telefonszám 2.</source>
        <translation>Τηλέφωνο 2</translation>
    </message>
    <message>
        <source>Ügyfélkód</source>
        <translation>Κωδικός πελάτη</translation>
    </message>
    <message>
        <source>GPRS</source>
        <translation>GPRS</translation>
    </message>
    <message>
        <source>Szerver 1.</source>
        <translation>Διακομιστής 1</translation>
    </message>
    <message>
        <source>APN:</source>
        <translation>APN:</translation>
    </message>
    <message>
        <source>Szerver cím:</source>
        <translation>Διεύθ. διακομιστή:</translation>
    </message>
    <message>
        <source>Felhasználónév:</source>
        <translation>Όνομα χρήστη:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Θύρα:</translation>
    </message>
    <message>
        <source>Jelszó:</source>
        <translation>Κωδικός:</translation>
    </message>
    <message>
        <source>Protokoll:</source>
        <translation>Πρωτόκολλο:</translation>
    </message>
    <message>
        <source>DNS1:</source>
        <translation>DNS1:</translation>
    </message>
    <message>
        <source>Kapcsolat:</source>
        <translation>Σύνδεση:</translation>
    </message>
    <message>
        <source>DNS2:</source>
        <translation>DNS2:</translation>
    </message>
    <message>
        <source>Kulcs:</source>
        <translation>Κλειδί:</translation>
    </message>
    <message>
        <source>Szerver 1. tart.</source>
        <translation>Διακομ. 1 εφεδρ.</translation>
    </message>
    <message>
        <source>Szerver 2.</source>
        <translation>Διακομιστής 2</translation>
    </message>
    <message>
        <source>Szerver 2. tart.</source>
        <translation>Διακομ. 2 εφεδρ.</translation>
    </message>
    <message>
        <source>Teszt jelentés gyakorisága [perc]</source>
        <translation>Συχνότητα αναφοράς τεστ [λεπτά]</translation>
    </message>
    <message>
        <source>Contact ID kód:</source>
        <translation>Κωδικός Contact ID:</translation>
    </message>
    <message>
        <source>Kisoff jel sikeres átvitel esetén</source>
        <translation>Kissoff σε επιτυχή μετάδοση</translation>
    </message>
    <message>
        <source>Saját jelzések küldése GPRS-en</source>
        <translation>Αποστολή δικών συμβάντων μέσω GPRS</translation>
    </message>
    <message>
        <source>GPRS ügyfélkód</source>
        <translation>Κωδικός πελάτη GPRS</translation>
    </message>
    <message>
        <source>Beállított ügyfélkód</source>
        <translation>Ορισμένος κωδικός πελάτη</translation>
    </message>
    <message>
        <source>Tip/Ring-ről leszedve</source>
        <translation>Λήψη από Tip/Ring</translation>
    </message>
    <message>
        <source>Kikapcsolva</source>
        <translation>Ανενεργό</translation>
    </message>
    <message>
        <source>Datanet APN</source>
        <translation>Datanet APN</translation>
    </message>
    <message>
        <source>Egyéni APN</source>
        <translation>Προσαρμ. APN</translation>
    </message>
    <message>
        <source>Eseménykód</source>
        <translation>Κωδικός συμβάντος</translation>
    </message>
    <message>
        <source>Zóna</source>
        <translation>Ζώνη</translation>
    </message>
</context>
<context>
    <name>OpenClosePage</name>
    <message>
        <source>SMS szöveg hatástalanításkor</source>
        <translation>Κείμενο SMS στην αφόπλιση</translation>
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
        <translation>Κείμενο SMS στην όπλιση</translation>
    </message>
    <message>
        <source>Automatikus hatástalanítás (órakor)</source>
        <translation>Αυτόματη αφόπλιση (ώρα)</translation>
    </message>
    <message>
        <source>Automatikus élesítés (órakor)</source>
        <translation>Αυτόματη όπλιση (ώρα)</translation>
    </message>
    <message>
        <source>SMS küldése a vezérlő telefonszámra (élesítésről/hatástalanításról)</source>
        <translation>SMS στον αριθμό ελέγχου (για όπλιση/αφόπλιση)</translation>
    </message>
</context>
<context>
    <name>OtherPage</name>
    <message>
        <source>Általános</source>
        <translation>Γενικά</translation>
    </message>
    <message>
        <source>Körhívás funció</source>
        <translation>Κυκλική κλήση</translation>
    </message>
    <message>
        <source>LED-ek kikapcsolása csukott fedőnél</source>
        <translation>Σβήσιμο LED με κλειστό καπάκι</translation>
    </message>
    <message>
        <source>Kimenet állapotának mentése memóriába</source>
        <translation>Αποθήκευση κατάστασης εξόδου στη μνήμη</translation>
    </message>
    <message>
        <source>Hívószám azonosításkor élesít/hatástalanít</source>
        <translation>Όπλιση/αφόπλιση με αναγνώριση κλήσης</translation>
    </message>
    <message>
        <source>Mikrofon üzemmód bekapcsolva</source>
        <translation>Λειτουργία μικροφώνου ενεργή</translation>
    </message>
    <message>
        <source>Hangmenü letiltása</source>
        <translation>Απενεργοπ. φωνητικού μενού</translation>
    </message>
    <message>
        <source>Contact ID naplózása</source>
        <translation>Καταγραφή Contact ID</translation>
    </message>
    <message>
        <source>Csöngetési idő [mp.]</source>
        <translation>Χρόνος κουδουνίσματος [s]</translation>
    </message>
    <message>
        <source>Max. hivásismétlések száma</source>
        <translation>Μέγ. αριθμός επαναλήψεων κλήσης</translation>
    </message>
    <message>
        <source>Max beszélgetési idő</source>
        <translation>Μέγ. διάρκεια ομιλίας</translation>
    </message>
    <message>
        <source>Belépési késleltetés:</source>
        <translation>Καθυστέρηση εισόδου:</translation>
    </message>
    <message>
        <source>Kilépési késleltetés:</source>
        <translation>Καθυστέρηση εξόδου:</translation>
    </message>
    <message>
        <source>Digitális bemenet szűrő/érzékenység</source>
        <translation>Φίλτρο/ευαισθησία ψηφιακής εισόδου</translation>
    </message>
    <message>
        <source>Kikapcsolva</source>
        <translation>Ανενεργό</translation>
    </message>
    <message>
        <source>Alacsony</source>
        <translation>Χαμηλή</translation>
    </message>
    <message>
        <source>Normál</source>
        <translation>Κανονική</translation>
    </message>
    <message>
        <source>Közepes</source>
        <translation>Μεσαία</translation>
    </message>
    <message>
        <source>Erős</source>
        <translation>Υψηλή</translation>
    </message>
    <message>
        <source>Bővítőpanel kiválasztása</source>
        <translation>Επιλογή πλακέτας επέκτασης</translation>
    </message>
    <message>
        <source>Kimenet bővítő</source>
        <translation>Επέκταση εξόδων</translation>
    </message>
    <message>
        <source>Riasztó bővítő</source>
        <translation>Επέκταση συναγερμού</translation>
    </message>
    <message>
        <source>BUS bővítő</source>
        <translation>Επέκταση BUS</translation>
    </message>
    <message>
        <source>Élesítés impulzussal</source>
        <translation>Όπλιση με παλμό</translation>
    </message>
    <message>
        <source>SMS</source>
        <translation>SMS</translation>
    </message>
    <message>
        <source>SMS biztonsági kód</source>
        <translation>Κωδικός ασφαλείας SMS</translation>
    </message>
    <message>
        <source>PC biztonsági kód:</source>
        <translation>Κωδικός ασφαλείας PC:</translation>
    </message>
    <message>
        <source>SMS átírányítás</source>
        <translation>Προώθηση SMS</translation>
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
        <translation>Ημερήσιο όριο SMS</translation>
    </message>
    <message>
        <source>Hiba esetén max próba</source>
        <translation>Μέγ. προσπάθειες σε σφάλμα</translation>
    </message>
    <message>
        <source>SMS szöveg a bemenet visszaállásánál</source>
        <translation>Κείμενο SMS στην αποκατάσταση εισόδου</translation>
    </message>
    <message>
        <source>SMS fejléc</source>
        <translation>Κεφαλίδα SMS</translation>
    </message>
</context>
<context>
    <name>OutputPage</name>
    <message>
        <source>Üzemmód:</source>
        <translation>Λειτουργία:</translation>
    </message>
    <message>
        <source>Egyállapotú időzített (MONO)</source>
        <translation>Μονοσταθής χρονικός (MONO)</translation>
    </message>
    <message>
        <source>Kétállapotú (BI)</source>
        <translation>Δισταθής (BI)</translation>
    </message>
    <message>
        <source>Élesítés állapotával megegyezik</source>
        <translation>Ίδια με κατάσταση όπλισης</translation>
    </message>
    <message>
        <source>GSM hiba</source>
        <translation>Σφάλμα GSM</translation>
    </message>
    <message>
        <source>Sikertelen SMS</source>
        <translation>Αποτυχία SMS</translation>
    </message>
    <message>
        <source>PSTN hiba</source>
        <translation>Σφάλμα PSTN</translation>
    </message>
    <message>
        <source>Idő:</source>
        <translation>Χρόνος:</translation>
    </message>
    <message>
        <source>mp</source>
        <translation>δευτ.</translation>
    </message>
    <message>
        <source>perc</source>
        <translation>λεπτά</translation>
    </message>
    <message>
        <source>Vezérlés riasztáskor</source>
        <translation>Ενεργοποίηση σε συναγερμό</translation>
    </message>
    <message>
        <source>Bejövő híváskor vezérlés</source>
        <translation>Έλεγχος με εισερχόμενη κλήση</translation>
    </message>
    <message>
        <source>Hivószámazonosítással vezérlés</source>
        <translation>Έλεγχος με αναγνώριση κλήσης</translation>
    </message>
    <message>
        <source>SMS küldése a kimenet változásakor</source>
        <translation>SMS σε αλλαγή εξόδου</translation>
    </message>
    <message>
        <source>Bővítőmodullal használható!</source>
        <translation>Χρήση με μονάδα επέκτασης!</translation>
    </message>
    <message>
        <source>Teszt</source>
        <translation>Τεστ</translation>
    </message>
    <message>
        <source>Egyállapotú (MONO) üzemben a kimenet a megadott ideig marad bekapcsolva, kétállapotú (BI) üzemben a következő vezérlésig. Bekapcsolhatja riasztás, bejövő hívás vagy a hívószám azonosítása (a &quot;Vezérlő telefonszámok&quot; jogai szerint). A &quot;Teszt&quot; gomb a modul kimenetét a beállítások elküldése nélkül próbálja ki.</source>
        <translation>Σε μονοσταθή λειτουργία (MONO) η έξοδος μένει ενεργή για τον χρόνο που δόθηκε, σε δισταθή (BI) μέχρι τον επόμενο έλεγχο. Μπορεί να ενεργοποιηθεί από συναγερμό, εισερχόμενη κλήση ή αναγνώριση καλούντος (σύμφωνα με τα δικαιώματα της σελίδας &quot;Αριθμοί ελέγχου&quot;). Το κουμπί &quot;Τεστ&quot; δοκιμάζει την έξοδο της μονάδας χωρίς αποστολή των ρυθμίσεων.</translation>
    </message>
</context>
<context>
    <name>OutputTimeEdit</name>
    <message>
        <source>Az idő egész szám lehet %1 és %2 között (%3); a beírt érték: &quot;%4&quot;.</source>
        <translation>Ο χρόνος πρέπει να είναι ακέραιος από %1 έως %2 (%3)· καταχωρίστηκε: &quot;%4&quot;.</translation>
    </message>
    <message>
        <source>perc</source>
        <translation>λεπτά</translation>
    </message>
    <message>
        <source>másodperc</source>
        <translation>δευτερόλεπτα</translation>
    </message>
</context>
<context>
    <name>PhoneNumbersPage</name>
    <message>
        <source>Telefonszám 1.</source>
        <translation>Τηλέφωνο 1</translation>
    </message>
    <message>
        <source>Telefonszám 2.</source>
        <translation>Τηλέφωνο 2</translation>
    </message>
    <message>
        <source>Telefonszám 3.</source>
        <translation>Τηλέφωνο 3</translation>
    </message>
    <message>
        <source>Telefonszám 4.</source>
        <translation>Τηλέφωνο 4</translation>
    </message>
    <message>
        <source>Telefonszám 5.</source>
        <translation>Τηλέφωνο 5</translation>
    </message>
    <message>
        <source>Telefonszám 6.</source>
        <translation>Τηλέφωνο 6</translation>
    </message>
    <message>
        <source>Telefonszám 7.</source>
        <translation>Τηλέφωνο 7</translation>
    </message>
    <message>
        <source>Telefonszám 8.</source>
        <translation>Τηλέφωνο 8</translation>
    </message>
    <message>
        <source>A modul ezekre a telefonszámokra küld SMS-t és ezeket hívja; az eseményoldalakon számonként jelölhető ki, ki kapjon értesítést. A számot nemzetközi alakban adja meg: az első helyen &quot;+&quot;, utána számjegyek, legfeljebb 16 karakter (például +36301234567). Üres számhoz nem megy értesítés.</source>
        <translation>Η μονάδα στέλνει τα SMS της σε αυτούς τους αριθμούς και τους καλεί· στις σελίδες συμβάντων επιλέγετε ανά αριθμό ποιος ειδοποιείται. Δώστε κάθε αριθμό σε διεθνή μορφή: &quot;+&quot; στην πρώτη θέση, μετά ψηφία, έως 16 χαρακτήρες (για παράδειγμα +36301234567). Ένας κενός αριθμός δεν ειδοποιείται.</translation>
    </message>
</context>
<context>
    <name>PortDoctor</name>
    <message>
        <source>A port nem létezik: csatlakoztassa az eszközt, vagy válasszon másik portot.</source>
        <translation>Η θύρα δεν υπάρχει: συνδέστε τη συσκευή ή επιλέξτε άλλη θύρα.</translation>
    </message>
    <message>
        <source>Ön tagja a(z) %1 csoportnak, de még a belépése előtti bejelentkezéssel fut: jelentkezzen ki, majd be.</source>
        <translation>Είστε στην ομάδα %1, αλλά αυτή η σύνδεση είναι παλαιότερη: αποσυνδεθείτε και συνδεθείτε ξανά.</translation>
    </message>
    <message>
        <source>Ez a felhasználó nem nyithatja meg a portot: futtassa a „%1” parancsot, majd jelentkezzen ki és be.</source>
        <translation>Αυτός ο χρήστης δεν μπορεί να ανοίξει τη θύρα: εκτελέστε «%1» και μετά αποσυνδεθείτε και συνδεθείτε ξανά.</translation>
    </message>
    <message>
        <source>Ez a felhasználó nem nyithatja meg a portot: futtassa a „%1” parancsot.</source>
        <translation>Αυτός ο χρήστης δεν μπορεί να ανοίξει τη θύρα: εκτελέστε «%1».</translation>
    </message>
    <message>
        <source>Ez a felhasználó nem nyithatja meg a portot: kérjen hozzáférést a gép rendszergazdájától.</source>
        <translation>Αυτός ο χρήστης δεν μπορεί να ανοίξει τη θύρα: ζητήστε πρόσβαση από τον διαχειριστή του υπολογιστή.</translation>
    </message>
    <message>
        <source>Egy másik program használja a portot: zárja be azt a programot, majd próbálja újra.</source>
        <translation>Άλλο πρόγραμμα έχει ανοιχτή τη θύρα: κλείστε το και δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>A(z) %1 program használja a portot: zárja be, majd próbálja újra.</source>
        <translation>Το %1 έχει ανοιχτή τη θύρα: κλείστε το και δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>Nem válaszolt eszköz az azonosításra: ellenőrizze, hogy az eszköz be van-e kapcsolva, és a kábele ebbe a portba csatlakozik-e.</source>
        <translation>Καμία συσκευή δεν απάντησε στην αναγνώριση: ελέγξτε ότι η συσκευή είναι αναμμένη και το καλώδιό της είναι σε αυτή τη θύρα.</translation>
    </message>
    <message>
        <source>zárolt eszköz</source>
        <translation>κλειδωμένη συσκευή</translation>
    </message>
    <message>
        <source>ismeretlen eszköz (%1)</source>
        <translation>άγνωστη συσκευή (%1)</translation>
    </message>
    <message>
        <source>Nem található soros port: csatlakoztassa az USB-soros átalakítót, vagy adja meg a port elérési útját.</source>
        <translation>Δεν βρέθηκε σειριακή θύρα: συνδέστε τον μετατροπέα USB-σειριακής ή πληκτρολογήστε τη διαδρομή της θύρας.</translation>
    </message>
    <message>
        <source>igen</source>
        <translation>ναι</translation>
    </message>
    <message>
        <source>nem</source>
        <translation>όχι</translation>
    </message>
    <message>
        <source>USB: %1</source>
        <translation>USB: %1</translation>
    </message>
    <message>
        <source>nincs adat</source>
        <translation>καμία πληροφορία</translation>
    </message>
    <message>
        <source>Megnyithatja: %1</source>
        <translation>Μπορείτε να την ανοίξετε: %1</translation>
    </message>
    <message>
        <source>Más program használja: %1</source>
        <translation>Χρησιμοποιείται από άλλο πρόγραμμα: %1</translation>
    </message>
    <message>
        <source>Eszköz: %1</source>
        <translation>Συσκευή: %1</translation>
    </message>
    <message>
        <source>nem válaszolt</source>
        <translation>καμία απάντηση</translation>
    </message>
    <message>
        <source>Rendben.</source>
        <translation>Εντάξει.</translation>
    </message>
    <message>
        <source>Ez egy mappa, nem soros port: adja meg a port eszközfájlját (például /dev/ttyUSB0).</source>
        <translation>Αυτό είναι φάκελος, όχι σειριακή θύρα: δώστε το αρχείο συσκευής της θύρας (για παράδειγμα /dev/ttyUSB0).</translation>
    </message>
    <message>
        <source>Ez egy közönséges fájl, nem soros port: adja meg a port eszközfájlját (például /dev/ttyUSB0).</source>
        <translation>Αυτό είναι κανονικό αρχείο, όχι σειριακή θύρα: δώστε το αρχείο συσκευής της θύρας (για παράδειγμα /dev/ttyUSB0).</translation>
    </message>
    <message>
        <source>Ez egy FIFO vagy socket, nem soros port: adja meg a port eszközfájlját (például /dev/ttyUSB0).</source>
        <translation>Αυτό είναι FIFO ή socket, όχι σειριακή θύρα: δώστε το αρχείο συσκευής της θύρας (για παράδειγμα /dev/ttyUSB0).</translation>
    </message>
    <message>
        <source>Ez egy eszközfájl, de nem soros port: adja meg a port eszközfájlját (például /dev/ttyUSB0).</source>
        <translation>Αυτό είναι αρχείο συσκευής, αλλά όχι σειριακή θύρα: δώστε το αρχείο συσκευής της θύρας (για παράδειγμα /dev/ttyUSB0).</translation>
    </message>
    <message>
        <source>Ez a program saját terminálja, nem soros port: adja meg a port eszközfájlját (például /dev/ttyUSB0).</source>
        <translation>Αυτό είναι το τερματικό του ίδιου του προγράμματος, όχι σειριακή θύρα: δώστε το αρχείο συσκευής της θύρας (για παράδειγμα /dev/ttyUSB0).</translation>
    </message>
    <message>
        <source>Nem található soros port.</source>
        <translation>Δεν βρέθηκε σειριακή θύρα.</translation>
    </message>
    <message>
        <source>Kész: %1 port megvizsgálva, egyiken sem válaszolt eszköz.</source>
        <translation>Ολοκληρώθηκε: εξετάστηκαν %1 θύρες, σε καμία δεν απάντησε συσκευή.</translation>
    </message>
    <message>
        <source>Kész: %1 port megvizsgálva. Eszköz válaszolt: %2.</source>
        <translation>Ολοκληρώθηκε: εξετάστηκαν %1 θύρες. Συσκευή απάντησε στη: %2.</translation>
    </message>
</context>
<context>
    <name>PortDoctorWindow</name>
    <message>
        <source>Soros portok ellenőrzése</source>
        <translation>Έλεγχος σειριακών θυρών</translation>
    </message>
    <message>
        <source>Minden soros port, és hogy mi a teendő, ha valami nincs rendben:</source>
        <translation>Όλες οι σειριακές θύρες και τι να κάνετε αν κάτι δεν πάει καλά:</translation>
    </message>
    <message>
        <source>Újra</source>
        <translation>Ξανά</translation>
    </message>
    <message>
        <source>Bezárás</source>
        <translation>Κλείσιμο</translation>
    </message>
    <message>
        <source>A soros portok vizsgálata folyik: %1 (%2 / %3)…</source>
        <translation>Εξέταση των σειριακών θυρών: %1 (%2 / %3)…</translation>
    </message>
</context>
<context>
    <name>ProductionLog</name>
    <message>
        <source>Az IMEI (%1) nem 15 számjegyből áll, ezért nem készült rekord.</source>
        <translation>Το IMEI (%1) δεν έχει 15 ψηφία, οπότε δεν γράφτηκε εγγραφή.</translation>
    </message>
    <message>
        <source>A(z) %1 fájl nem olvasható: %2</source>
        <translation>Το αρχείο %1 δεν μπορεί να διαβαστεί: %2</translation>
    </message>
    <message>
        <source>A(z) %1 fájl nem írható: %2</source>
        <translation>Το αρχείο %1 δεν μπορεί να γραφτεί: %2</translation>
    </message>
</context>
<context>
    <name>ProductionTest</name>
    <message>
        <source>A teszt telefonszám csak számjegyet, &quot;+&quot;, &quot;*&quot; és &quot;#&quot; jelet tartalmazhat.</source>
        <translation>Ο τηλεφωνικός αριθμός δοκιμής μπορεί να περιέχει μόνο ψηφία, &quot;+&quot;, &quot;*&quot; και &quot;#&quot;.</translation>
    </message>
    <message>
        <source>GSM program leállítása...</source>
        <translation>Διακοπή του προγράμματος GSM...</translation>
    </message>
    <message>
        <source>Hibás IMEI a modemtől: nem 15 számjegy.</source>
        <translation>Λανθασμένο IMEI από το μόντεμ: δεν είναι 15 ψηφία.</translation>
    </message>
    <message>
        <source>Regisztrált jelölés írása</source>
        <translation>Εγγραφή σήμανσης καταχώρισης</translation>
    </message>
    <message>
        <source>Gyári teszt</source>
        <translation>Εργοστασιακός έλεγχος</translation>
    </message>
</context>
<context>
    <name>ReportEventNames</name>
    <message>
        <source>Vonalszimulátor újraindult</source>
        <translation>Επανεκκίνηση προσομοιωτή γραμμής</translation>
    </message>
    <message>
        <source>Contact ID nyugtázva</source>
        <translation>Contact ID επιβεβαιώθηκε</translation>
    </message>
    <message>
        <source>Contact ID ellenőrzési hiba</source>
        <translation>Σφάλμα ελέγχου Contact ID</translation>
    </message>
    <message>
        <source>GPRS hiba</source>
        <translation>Σφάλμα GPRS</translation>
    </message>
    <message>
        <source>Zavaró jel észlelve</source>
        <translation>Ανιχνεύθηκε παρεμβολή</translation>
    </message>
    <message>
        <source>Zavaró jel megszűnt</source>
        <translation>Τέλος παρεμβολής</translation>
    </message>
    <message>
        <source>SMS elküldve</source>
        <translation>Το SMS στάλθηκε</translation>
    </message>
    <message>
        <source>Bejövő SMS</source>
        <translation>Εισερχόμενο SMS</translation>
    </message>
    <message>
        <source>SMS küldése sikertelen</source>
        <translation>Αποτυχία αποστολής SMS</translation>
    </message>
    <message>
        <source>Kimenő hívás (sikeres)</source>
        <translation>Εξερχόμενη κλήση (επιτυχής)</translation>
    </message>
    <message>
        <source>Első riasztás (BE1)</source>
        <translation>Πρώτος συναγερμός (ΕΙΣ1)</translation>
    </message>
    <message>
        <source>Vezérlő indulása/újraindulása</source>
        <translation>Εκκίνηση/επανεκκίνηση ελεγκτή</translation>
    </message>
    <message>
        <source>Kimenet vezérlése (GPRS)</source>
        <translation>Έλεγχος εξόδου (GPRS)</translation>
    </message>
    <message>
        <source>Belépés a hangmenübe</source>
        <translation>Είσοδος στο φωνητικό μενού</translation>
    </message>
    <message>
        <source>GPS időbélyeg</source>
        <translation>Χρονοσφραγίδα GPS</translation>
    </message>
    <message>
        <source>SMS küldés leállítva</source>
        <translation>Η αποστολή SMS σταμάτησε</translation>
    </message>
    <message>
        <source>Napi SMS korlát elérve</source>
        <translation>Συμπληρώθηκε το ημερήσιο όριο SMS</translation>
    </message>
    <message>
        <source>Telefoncsörgés</source>
        <translation>Κουδούνισμα τηλεφώνου</translation>
    </message>
    <message>
        <source>Hívás</source>
        <translation>Κλήση</translation>
    </message>
    <message>
        <source>Hőmérséklet max</source>
        <translation>Θερμοκρασία μέγ.</translation>
    </message>
    <message>
        <source>Hőmérséklet min</source>
        <translation>Θερμοκρασία ελάχ.</translation>
    </message>
    <message>
        <source>Kimenet %1</source>
        <translation>Έξοδος %1</translation>
    </message>
</context>
<context>
    <name>ScreenSizeWindow</name>
    <message>
        <source>Képernyőfelbontás</source>
        <translation>Ανάλυση οθόνης</translation>
    </message>
    <message>
        <source>  Képernyőfelbontás  </source>
        <translation>  Ανάλυση οθόνης  </translation>
    </message>
    <message>
        <source>A program ablakai a kiválasztott képernyőfelbontáshoz igazodnak.</source>
        <translation>Τα παράθυρα του προγράμματος προσαρμόζονται στην επιλεγμένη ανάλυση οθόνης.</translation>
    </message>
    <message>
        <source>A modósításokhoz újrainditás szükséges!</source>
        <translation>Η αλλαγή απαιτεί επανεκκίνηση του προγράμματος!</translation>
    </message>
    <message>
        <source>Beállít</source>
        <translation>Ορισμός</translation>
    </message>
</context>
<context>
    <name>SearchWindow</name>
    <message>
        <source>Csatlakoztassa a modult a számítógéphez. A program megkeresi, és a felismert modul ablakát magától megnyitja.</source>
        <translation>Συνδέστε τη μονάδα στον υπολογιστή. Το πρόγραμμα την αναζητά και ανοίγει μόνο του το παράθυρο της μονάδας που αναγνώρισε.</translation>
    </message>
    <message>
        <source>Bemutató modul nélkül: jobb egérgomb egy képen, majd &quot;Start DEMO&quot;.</source>
        <translation>Επίδειξη χωρίς μονάδα: δεξί κλικ σε μια εικόνα και μετά &quot;Start DEMO&quot;.</translation>
    </message>
</context>
<context>
    <name>SendChanges</name>
    <message>
        <source>küldési szabály</source>
        <translation>κανόνας αποστολής</translation>
    </message>
    <message>
        <source>A küldés egyetlen beállítást sem változtat meg az eszközben.</source>
        <translation>Η αποστολή δεν αλλάζει καμία ρύθμιση της συσκευής.</translation>
    </message>
    <message>
        <source>Az eszközben változó beállítások száma: %1.</source>
        <translation>Ρυθμίσεις που αλλάζουν στη συσκευή: %1.</translation>
    </message>
    <message>
        <source>Ebből a küldési szabályok miatt: %1 (jelölve).</source>
        <translation>Από αυτές, λόγω των κανόνων αποστολής: %1 (σημειωμένες).</translation>
    </message>
</context>
<context>
    <name>SettingCaptions</name>
    <message>
        <source>GPRS szerver cím</source>
        <translation>Διεύθυνση διακομιστή GPRS</translation>
    </message>
    <message>
        <source>GPRS szerver IP cím</source>
        <translation>Διεύθυνση IP διακομιστή GPRS</translation>
    </message>
    <message>
        <source>GPRS APN</source>
        <translation>GPRS APN</translation>
    </message>
    <message>
        <source>Firmware verzió</source>
        <translation>Έκδοση υλικολογισμικού</translation>
    </message>
    <message>
        <source>Firmware build</source>
        <translation>Έκδοση build υλικολογισμικού</translation>
    </message>
    <message>
        <source>Teszt jelentés</source>
        <translation>Αναφορά δοκιμής</translation>
    </message>
    <message>
        <source>Jogok</source>
        <translation>Δικαιώματα</translation>
    </message>
    <message>
        <source>%1. sor</source>
        <translation>Γραμμή %1</translation>
    </message>
    <message>
        <source>(üres)</source>
        <translation>(κενό)</translation>
    </message>
    <message>
        <source>igen</source>
        <translation>ναι</translation>
    </message>
    <message>
        <source>nem</source>
        <translation>όχι</translation>
    </message>
    <message>
        <source>(nincs kiválasztva)</source>
        <translation>(καμία επιλογή)</translation>
    </message>
</context>
<context>
    <name>SettingsCompare</name>
    <message>
        <source>Bemenet 1.</source>
        <translation>Είσοδος 1</translation>
    </message>
    <message>
        <source>Bemenet 2.</source>
        <translation>Είσοδος 2</translation>
    </message>
    <message>
        <source>Bemenet 3.</source>
        <translation>Είσοδος 3</translation>
    </message>
    <message>
        <source>Bemenet 4.</source>
        <translation>Είσοδος 4</translation>
    </message>
    <message>
        <source>Kimenet 1.</source>
        <translation>Έξοδος 1</translation>
    </message>
    <message>
        <source>Kimenet 2.</source>
        <translation>Έξοδος 2</translation>
    </message>
    <message>
        <source>Kimenet 3.</source>
        <translation>Έξοδος 3</translation>
    </message>
    <message>
        <source>Kimenet 4.</source>
        <translation>Έξοδος 4</translation>
    </message>
    <message>
        <source>Telefonszámok</source>
        <translation>Τηλεφωνικοί αριθμοί</translation>
    </message>
    <message>
        <source>Alapadatok</source>
        <translation>Βασικά στοιχεία</translation>
    </message>
    <message>
        <source>Sebesség</source>
        <translation>Ταχύτητα</translation>
    </message>
    <message>
        <source>Emelés</source>
        <translation>Ανύψωση</translation>
    </message>
    <message>
        <source>Tamper</source>
        <translation>Tamper</translation>
    </message>
    <message>
        <source>Tápmonitor</source>
        <translation>Τροφοδοσία</translation>
    </message>
    <message>
        <source>Hőmérséklet</source>
        <translation>Θερμοκρασία</translation>
    </message>
    <message>
        <source>Életjel küldése</source>
        <translation>Περιοδικό τεστ</translation>
    </message>
    <message>
        <source>Anti-Jammer</source>
        <translation>Anti-Jammer</translation>
    </message>
    <message>
        <source>Nyitás/zárás</source>
        <translation>Άνοιγμα/κλείσιμο</translation>
    </message>
    <message>
        <source>Hangok</source>
        <translation>Ήχοι</translation>
    </message>
    <message>
        <source>Távfelügyelet</source>
        <translation>Τηλεπαρακολούθηση</translation>
    </message>
    <message>
        <source>Vonalszimulátor</source>
        <translation>Εξομοιωτής γραμμής</translation>
    </message>
    <message>
        <source>Jelszint TX</source>
        <translation>Στάθμη TX</translation>
    </message>
    <message>
        <source>Jelszint RX</source>
        <translation>Στάθμη RX</translation>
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
        <translation>Αριθμοί ελέγχου</translation>
    </message>
    <message>
        <source>Egyéb</source>
        <translation>Λοιπά</translation>
    </message>
    <message>
        <source>%1 és még %2</source>
        <translation>%1 και %2 ακόμη</translation>
    </message>
</context>
<context>
    <name>SignalChartWindow</name>
    <message>
        <source>Olvasás</source>
        <translation>Ανάγνωση</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Έξοδος</translation>
    </message>
    <message>
        <source>A modul nem válaszolt: a(z) %1. blokk kérése ismétlődik (%2×).</source>
        <translation>Η μονάδα δεν απάντησε: το μπλοκ %1 ζητείται ξανά (%2×).</translation>
    </message>
    <message>
        <source>Olvasás: %1 / %2 blokk, eddig %3 érték. (A napló vége előbb is jöhet.)</source>
        <translation>Ανάγνωση: %1 / %2 μπλοκ, %3 τιμές μέχρι τώρα. (Το ημερολόγιο μπορεί να τελειώσει νωρίτερα.)</translation>
    </message>
    <message>
        <source>A kiolvasás megszakadt: %1 érték látható.</source>
        <translation>Η ανάγνωση διακόπηκε: εμφανίζονται %1 τιμές.</translation>
    </message>
    <message>
        <source>Kiolvasás kész: a modul nem tárol térerő előzményt.</source>
        <translation>Η ανάγνωση ολοκληρώθηκε: η μονάδα δεν διατηρεί ιστορικό ισχύος σήματος.</translation>
    </message>
    <message>
        <source>Kiolvasás kész: %1 érték.</source>
        <translation>Η ανάγνωση ολοκληρώθηκε: %1 τιμές.</translation>
    </message>
</context>
<context>
    <name>SignalHistoryRead</name>
    <message>
        <source>Térerő előzmények olvasása</source>
        <translation>Ανάγνωση ιστορικού σήματος</translation>
    </message>
</context>
<context>
    <name>SimPhoneBook</name>
    <message>
        <source>%1. sor: %2</source>
        <translation>Γραμμή %1: %2</translation>
    </message>
    <message>
        <source>GSM telefonkönyv olvasás...</source>
        <translation>Ανάγνωση τηλεφωνικού καταλόγου GSM...</translation>
    </message>
    <message>
        <source>GSM Telefonkönyv beírás sikeres!</source>
        <translation>Η εγγραφή του τηλεφωνικού καταλόγου GSM ολοκληρώθηκε!</translation>
    </message>
    <message>
        <source>GSM telefonkönyv beírás kész, sikertelen bejegyzések: %1</source>
        <translation>Η εγγραφή του καταλόγου GSM τελείωσε, απορρίφθηκαν εγγραφές: %1</translation>
    </message>
    <message>
        <source>GSM telefonkönyv beírás...</source>
        <translation>Εγγραφή τηλεφωνικού καταλόγου GSM...</translation>
    </message>
    <message>
        <source>GSM telefonkönyv olvasás kész!</source>
        <translation>Η ανάγνωση του καταλόγου GSM ολοκληρώθηκε!</translation>
    </message>
    <message>
        <source>A SIM telefonkönyv átvitele megszakadt.</source>
        <translation>Η μεταφορά του τηλεφωνικού καταλόγου SIM διακόπηκε.</translation>
    </message>
    <message>
        <source>%1. sor: legfeljebb %2 bejegyzés írható a SIM kártyára</source>
        <translation>Γραμμή %1: στην κάρτα SIM γράφονται το πολύ %2 καταχωρίσεις</translation>
    </message>
    <message>
        <source>SIM kártya írása</source>
        <translation>Εγγραφή κάρτας SIM</translation>
    </message>
    <message>
        <source>SIM kártya olvasása</source>
        <translation>Ανάγνωση κάρτας SIM</translation>
    </message>
</context>
<context>
    <name>SmsServiceNumberWindow</name>
    <message>
        <source>Sikeres bejegyzés</source>
        <translation>Επιτυχής καταχώριση</translation>
    </message>
    <message>
        <source>Sikertelen bejegyzés</source>
        <translation>Αποτυχία καταχώρισης</translation>
    </message>
    <message>
        <source>Hiba, nincs megadva a telefonszám</source>
        <translation>Σφάλμα, δεν δόθηκε αριθμός τηλεφώνου</translation>
    </message>
    <message>
        <source>Beállítás folyamatban!</source>
        <translation>Ρύθμιση σε εξέλιξη!</translation>
    </message>
    <message>
        <source>SMS szerviz szám beállítása</source>
        <translation>Ρύθμιση αριθμού κέντρου SMS</translation>
    </message>
    <message>
        <source>SMS központ telefonszáma:</source>
        <translation>Αριθμός κέντρου SMS:</translation>
    </message>
    <message>
        <source>Beállítás / Újrainditás</source>
        <translation>Ρύθμιση / Επανεκκίνηση</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Έξοδος</translation>
    </message>
</context>
<context>
    <name>SpeedPage</name>
    <message>
        <source>Invertált működés</source>
        <translation>Αντεστραμμένη λειτουργία</translation>
    </message>
    <message>
        <source>Visszaállásról is SMS/hívás</source>
        <translation>SMS/κλήση και στην αποκατάσταση</translation>
    </message>
    <message>
        <source>Sebesség határ [km/h]:</source>
        <translation>Όριο ταχύτητας [km/h]:</translation>
    </message>
    <message>
        <source>SMS szöveg:</source>
        <translation>Κείμενο SMS:</translation>
    </message>
    <message>
        <source>Értesítendő telefonszámok beállítása:</source>
        <translation>Αριθμοί τηλεφώνου για ειδοποίηση:</translation>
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
        <translation>Φωνητική κλήση</translation>
    </message>
</context>
<context>
    <name>StartWindow</name>
    <message>
        <source>Válasszon nyelvet</source>
        <translation>Επιλέξτε γλώσσα</translation>
    </message>
    <message>
        <source>COM port automatikus keresése</source>
        <translation>Αυτόματη αναζήτηση θύρας COM</translation>
    </message>
    <message>
        <source>  Termékek - kipróbálás  </source>
        <translation>  Προϊόντα - δοκιμή  </translation>
    </message>
    <message>
        <source>Próba</source>
        <translation>Δοκιμή</translation>
    </message>
    <message>
        <source>  Termékcsatlakoztatás  </source>
        <translation>  Σύνδεση προϊόντος  </translation>
    </message>
    <message>
        <source>Indít</source>
        <translation>Έναρξη</translation>
    </message>
    <message>
        <source>Indít/Alapértelmezett konfig</source>
        <translation>Έναρξη/Προεπιλ. ρυθμίσεις</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Έξοδος</translation>
    </message>
    <message>
        <source>Válaszon COM portot</source>
        <translation>Επιλέξτε θύρα COM</translation>
    </message>
    <message>
        <source>Válasszon COM portot</source>
        <translation>Επιλέξτε θύρα COM</translation>
    </message>
    <message>
        <source>Keresés</source>
        <translation>Αναζήτηση</translation>
    </message>
    <message>
        <source>version: </source>
        <translation>version: </translation>
    </message>
    <message>
        <source>Egyik porton sem válaszolt eszköz. A keresés a kiválasztott portra tér vissza.</source>
        <translation>Καμία συσκευή δεν απάντησε σε καμία θύρα. Η αναζήτηση επιστρέφει στην επιλεγμένη θύρα.</translation>
    </message>
    <message>
        <source>Keresés leállítása</source>
        <translation>Διακοπή αναζήτησης</translation>
    </message>
    <message>
        <source>A soros portok ellenőrzése: hozzáférés, foglaltság, válaszoló eszköz</source>
        <translation>Έλεγχος σειριακών θυρών: πρόσβαση, κατάληψη, συσκευή που απαντά</translation>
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
        <translation>Ερώτηση κατάστασης μονάδας</translation>
    </message>
</context>
<context>
    <name>StatusText</name>
    <message>
        <source>Hálózatra nincs feljelentkezve</source>
        <translation>Δεν έχει καταχωρηθεί στο δίκτυο</translation>
    </message>
    <message>
        <source>Saját hálózatra feljelentkezve</source>
        <translation>Καταχωρημένο στο οικιακό δίκτυο</translation>
    </message>
    <message>
        <source>Hálózatra nincs feljelentkezve, előző roaming volt</source>
        <translation>Δεν έχει καταχωρηθεί στο δίκτυο, προηγουμένως σε περιαγωγή</translation>
    </message>
    <message>
        <source>Roaming hálózatra feljelentkezve</source>
        <translation>Καταχωρημένο σε δίκτυο περιαγωγής</translation>
    </message>
    <message>
        <source>Nincs hiba.</source>
        <translation>Κανένα σφάλμα.</translation>
    </message>
    <message>
        <source>Modem konfigurálás</source>
        <translation>Διαμόρφωση μόντεμ</translation>
    </message>
    <message>
        <source>GSM modul nem látható!</source>
        <translation>Η μονάδα GSM δεν βρέθηκε!</translation>
    </message>
    <message>
        <source>SIM kártya nincs behelyezve!</source>
        <translation>Δεν έχει τοποθετηθεί κάρτα SIM!</translation>
    </message>
    <message>
        <source>SIM kártya PIN kóddal zárolva!</source>
        <translation>Η κάρτα SIM είναι κλειδωμένη με PIN!</translation>
    </message>
    <message>
        <source>GSM modem módban van</source>
        <translation>Το GSM είναι σε λειτουργία μόντεμ</translation>
    </message>
    <message>
        <source>Nincs kapcsolat</source>
        <translation>Χωρίς σύνδεση</translation>
    </message>
    <message>
        <source>Csatlakozva</source>
        <translation>Συνδεδεμένο</translation>
    </message>
    <message>
        <source>Roaming</source>
        <translation>Περιαγωγή</translation>
    </message>
    <message>
        <source>Vonali feszültség: </source>
        <translation>Τάση γραμμής: </translation>
    </message>
    <message>
        <source>GSM idő: </source>
        <translation>Ώρα GSM: </translation>
    </message>
</context>
<context>
    <name>TemperaturePage</name>
    <message>
        <source>Típus:</source>
        <translation>Τύπος:</translation>
    </message>
    <message>
        <source>00/ Nem használt</source>
        <translation>00/Δε χρησιμοποιείται</translation>
    </message>
    <message>
        <source>01/ 24h normál bemenet</source>
        <translation>01/24ωρη κανονική είσοδος</translation>
    </message>
    <message>
        <source>02/ Központi bemenet</source>
        <translation>02/Κεντρική είσοδος</translation>
    </message>
    <message>
        <source>03/ Központi késl. bemenet</source>
        <translation>03/Κεντρική είσοδος με καθυστ.</translation>
    </message>
    <message>
        <source>04/ Késletetet bemenet</source>
        <translation>04/Είσοδος με καθυστέρηση</translation>
    </message>
    <message>
        <source>05/ Ki/be kapcsolás</source>
        <translation>05/Όπλιση/Αφόπλιση</translation>
    </message>
    <message>
        <source>Invertált működés</source>
        <translation>Αντεστραμμένη λειτουργία</translation>
    </message>
    <message>
        <source>Visszaállásról is SMS/hívás</source>
        <translation>SMS/κλήση και στην αποκατάσταση</translation>
    </message>
    <message>
        <source>Max. hőmérséklet</source>
        <translation>Μέγ. θερμοκρασία</translation>
    </message>
    <message>
        <source>Min. hőmérséklet</source>
        <translation>Ελάχ. θερμοκρασία</translation>
    </message>
    <message>
        <source>Bővítőmodullal használható!</source>
        <translation>Χρήση με μονάδα επέκτασης!</translation>
    </message>
    <message>
        <source>Értesítendő telefonszámok beállítása:</source>
        <translation>Αριθμοί τηλεφώνου για ειδοποίηση:</translation>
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
        <translation>Φωνητική κλήση</translation>
    </message>
</context>
<context>
    <name>TrackerExchange</name>
    <message>
        <source>Nem megfelelő hosszúságú a megadott IP cim</source>
        <translation>Η διεύθυνση IP έχει λάθος μήκος</translation>
    </message>
    <message>
        <source>Tizedespont nem megfelelő helyen...</source>
        <translation>Τελεία σε λάθος θέση...</translation>
    </message>
    <message>
        <source>Nem megfelelő hosszúságú a megadott PORT cim</source>
        <translation>Η ΘΥΡΑ έχει λάθος μήκος</translation>
    </message>
    <message>
        <source>Túl hosszú APN név Kérem vegye fel a kapcsolatot a fejlesztőkkel...</source>
        <translation>Πολύ μεγάλο όνομα APN. Επικοινωνήστε με τους προγραμματιστές...</translation>
    </message>
    <message>
        <source>Összes adat kiolvasása sikeres!</source>
        <translation>Επιτυχής ανάγνωση όλων των δεδομένων!</translation>
    </message>
    <message>
        <source>Olvasás /régi/</source>
        <translation>Ανάγνωση /παλιό/</translation>
    </message>
    <message>
        <source>Olvasás /új/</source>
        <translation>Ανάγνωση /νέο/</translation>
    </message>
    <message>
        <source>Egy művelet még folyamatban van.</source>
        <translation>Μια λειτουργία βρίσκεται ακόμη σε εξέλιξη.</translation>
    </message>
    <message>
        <source>Irás OK.</source>
        <translation>Εγγραφή OK.</translation>
    </message>
    <message>
        <source>írás /régi/</source>
        <translation>εγγραφή /παλιό/</translation>
    </message>
    <message>
        <source>Előbb olvassa ki a készüléket!</source>
        <translation>Διαβάστε πρώτα τη συσκευή!</translation>
    </message>
    <message>
        <source>Írás /új/</source>
        <translation>Εγγραφή /νέο/</translation>
    </message>
</context>
<context>
    <name>TrackerWindow</name>
    <message>
        <source>PC szoftver verzió: 1.0</source>
        <translation>Έκδοση λογισμικού PC: 1.0</translation>
    </message>
    <message>
        <source>Nem megfelelo karakter</source>
        <translation>Μη έγκυρος χαρακτήρας</translation>
    </message>
    <message>
        <source>KELPO konfigurációs lap</source>
        <translation>Σελίδα ρυθμίσεων KELPO</translation>
    </message>
    <message>
        <source>APN Név&gt;</source>
        <translation>Όνομα APN&gt;</translation>
    </message>
    <message>
        <source>G sensor tiltása</source>
        <translation>Απενεργοποίηση αισθητήρα G</translation>
    </message>
    <message>
        <source>Olvasás</source>
        <translation>Ανάγνωση</translation>
    </message>
    <message>
        <source>Elküldés</source>
        <translation>Αποστολή</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Έξοδος</translation>
    </message>
    <message>
        <source>Parancsok</source>
        <translation>Εντολές</translation>
    </message>
    <message>
        <source>Irás</source>
        <translation>Εγγραφή</translation>
    </message>
    <message>
        <source>IP cimek</source>
        <translation>Διευθύνσεις IP</translation>
    </message>
    <message>
        <source>Egyéb</source>
        <translation>Λοιπά</translation>
    </message>
    <message>
        <source>Verzió</source>
        <translation>Έκδοση</translation>
    </message>
</context>
<context>
    <name>UnknownChoices</name>
    <message>
        <source>a tárolt érték marad (%1)</source>
        <translation>η αποθηκευμένη τιμή παραμένει (%1)</translation>
    </message>
    <message>
        <source>%1 kerül az eszközbe</source>
        <translation>%1 γράφεται στη συσκευή</translation>
    </message>
</context>
<context>
    <name>VoiceHeader</name>
    <message>
        <source>ERROR, hibás file</source>
        <translation>ERROR, λανθασμένο αρχείο</translation>
    </message>
    <message>
        <source>%1 érték kell, a fájlban csak %2 sor van.</source>
        <translation>Απαιτούνται %1 τιμές, το αρχείο έχει μόνο %2 γραμμές.</translation>
    </message>
    <message>
        <source>a %1. sor első mezője nem 0 és 65535 közötti szám.</source>
        <translation>το πρώτο πεδίο της γραμμής %1 δεν είναι αριθμός από 0 έως 65535.</translation>
    </message>
    <message>
        <source>Rossz formátum</source>
        <translation>Λάθος μορφή</translation>
    </message>
    <message>
        <source>A hangmenü fájl rövidebb a fejlécnél: %1</source>
        <translation>Το αρχείο φωνητικού μενού είναι μικρότερο από την κεφαλίδα: %1</translation>
    </message>
</context>
<context>
    <name>VoicePage</name>
    <message>
        <source>Azonosító üzenet lejátszása az esemény üzenet előtt</source>
        <translation>Αναπαραγωγή μηνύματος ταυτότητας πριν από το μήνυμα συμβάντος</translation>
    </message>
    <message>
        <source>Hangüzenetek</source>
        <translation>Φωνητικά μηνύματα</translation>
    </message>
    <message>
        <source>Azonosító:</source>
        <translation>Αναγνωριστικό:</translation>
    </message>
    <message>
        <source>Kattintson ide a hangfájl kiválasztásához</source>
        <translation>Κάντε κλικ εδώ για να επιλέξετε το αρχείο ήχου</translation>
    </message>
    <message>
        <source>Feltöltés</source>
        <translation>Αποστολή</translation>
    </message>
    <message>
        <source>Lejátszás</source>
        <translation>Αναπαραγωγή</translation>
    </message>
    <message>
        <source>Leállítás</source>
        <translation>Διακοπή</translation>
    </message>
    <message>
        <source>Felvétel</source>
        <translation>Εγγραφή</translation>
    </message>
    <message>
        <source>Bemenet 1:</source>
        <translation>Είσοδος 1:</translation>
    </message>
    <message>
        <source>Bemenet 2:</source>
        <translation>Είσοδος 2:</translation>
    </message>
    <message>
        <source>Bemenet 3:</source>
        <translation>Είσοδος 3:</translation>
    </message>
    <message>
        <source>Bemenet 4:</source>
        <translation>Είσοδος 4:</translation>
    </message>
    <message>
        <source>Tápfesz.:</source>
        <translation>Τροφοδοσία:</translation>
    </message>
    <message>
        <source>Tamper:</source>
        <translation>Παραβίαση:</translation>
    </message>
    <message>
        <source>Hangfájl formátuma: 8Khz, 8bit, mono, PCM</source>
        <translation>Μορφή αρχείου ήχου: 8Khz, 8bit, mono, PCM</translation>
    </message>
    <message>
        <source>Megszakítás</source>
        <translation>Ακύρωση</translation>
    </message>
</context>
<context>
    <name>VoicePageView</name>
    <message>
        <source>Voice Files (*.wav *.WAV);;All Files (*)</source>
        <translation>Αρχεία ήχου (*.wav *.WAV);;Όλα τα αρχεία (*)</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>Εσωτερικό</translation>
    </message>
    <message>
        <source>Nem készült felvétel.</source>
        <translation>Δεν εγγράφηκε τίποτα.</translation>
    </message>
    <message>
        <source>Az addig felvett %1 mentve.</source>
        <translation>Αποθηκεύτηκαν τα %1 που είχαν εγγραφεί ως τότε.</translation>
    </message>
    <message>
        <source>%1 mp</source>
        <translation>%1 δευτ.</translation>
    </message>
</context>
<context>
    <name>VoiceUpload</name>
    <message>
        <source>A szirénahang hosszabb %1 blokknál: a vége elmarad, hogy a DTMF hangokat ne írja felül.</source>
        <translation>Ο ήχος σειρήνας είναι μεγαλύτερος από %1 μπλοκ: το τέλος του παραλείπεται για να μην αντικαταστήσει τους ήχους DTMF.</translation>
    </message>
    <message>
        <source>Hibás átvitel</source>
        <translation>Εσφαλμένη μετάδοση</translation>
    </message>
    <message>
        <source>Hangfeltöltés sikeres!</source>
        <translation>Η αποστολή ήχου ολοκληρώθηκε!</translation>
    </message>
    <message>
        <source>Hangfeltöltés</source>
        <translation>Μεταφόρτωση φωνητικών μηνυμάτων</translation>
    </message>
    <message>
        <source>A hang túl hosszú (%1 mp); ide legfeljebb %2 mp fér. Semmi sem lett elküldve.</source>
        <translation>Ο ήχος είναι πολύ μεγάλος (%1 δ)· εδώ χωρούν το πολύ %2 δ. Δεν στάλθηκε τίποτα.</translation>
    </message>
</context>
<context>
    <name>VoiceUploadTools</name>
    <message>
        <source>Próba módban nincs csatlakoztatott eszköz: a feltöltés nem indul.</source>
        <translation>Σε δοκιμαστική λειτουργία δεν υπάρχει συνδεδεμένη συσκευή: η αποστολή δεν ξεκινά.</translation>
    </message>
    <message>
        <source>Egy másik művelet fut, várja meg a végét.</source>
        <translation>Εκτελείται άλλη λειτουργία· περιμένετε να τελειώσει.</translation>
    </message>
    <message>
        <source>VOICE fejlcéc szerkesztő</source>
        <translation>Επεξεργαστής κεφαλίδας VOICE</translation>
    </message>
    <message>
        <source>fejléc file (*.csv *.CSV)</source>
        <translation>αρχείο κεφαλίδας (*.csv *.CSV)</translation>
    </message>
    <message>
        <source>A hangmenü fejléce beírva: %1</source>
        <translation>Η κεφαλίδα του φωνητικού μενού γράφτηκε: %1</translation>
    </message>
    <message>
        <source>Hangmappa (sziréna, DTMF):</source>
        <translation>Φάκελος ήχων (σειρήνα, DTMF):</translation>
    </message>
</context>
<context>
    <name>WavFile</name>
    <message>
        <source>Rossz formátum</source>
        <translation>Λάθος μορφή</translation>
    </message>
    <message>
        <source>%1 Hz, %2 bit, %3 csatorna, formátumkód %4; 8000 Hz, 8 bit, mono PCM kell.</source>
        <translation>%1 Hz, %2 bit, %3 κανάλια, κωδικός μορφής %4· απαιτείται 8000 Hz, 8 bit, μονοφωνικό PCM.</translation>
    </message>
    <message>
        <source>A hangfájl nem nyitható meg: %1</source>
        <translation>Το αρχείο ήχου δεν μπορεί να ανοίξει: %1</translation>
    </message>
</context>
<context>
    <name>WindowSet</name>
    <message>
        <source>Az előzmények nem menthetők; az átvitel ettől függetlenül rendben lezajlott.

%1</source>
        <translation>Το ιστορικό δεν μπορεί να αποθηκευτεί· η ίδια η μεταφορά ολοκληρώθηκε κανονικά.

%1</translation>
    </message>
</context>
<context>
    <name>WiringDiagram</name>
    <message>
        <source>Ehhez az eszköztípushoz nincs bekötési rajz.</source>
        <translation>Δεν υπάρχει σχέδιο καλωδίωσης για αυτόν τον τύπο συσκευής.</translation>
    </message>
    <message>
        <source>GSM antenna</source>
        <translation>Κεραία GSM</translation>
    </message>
    <message>
        <source>GPS antenna</source>
        <translation>Κεραία GPS</translation>
    </message>
    <message>
        <source>Sorkapocs, balról jobbra</source>
        <translation>Κλέμα, από αριστερά προς τα δεξιά</translation>
    </message>
    <message>
        <source>Tápegység 12 V DC</source>
        <translation>Τροφοδοτικό 12 V DC</translation>
    </message>
    <message>
        <source>Szabotázskapcsoló a GND kapocsra</source>
        <translation>Διακόπτης προστασίας στην κλέμα GND</translation>
    </message>
    <message>
        <source>A riasztóközpont tárcsázója</source>
        <translation>Τηλεφωνητής του πίνακα συναγερμού</translation>
    </message>
    <message>
        <source>Vezetékes telefonvonal</source>
        <translation>Σταθερή τηλεφωνική γραμμή</translation>
    </message>
    <message>
        <source>Kaputelefon mikrofon</source>
        <translation>Μικρόφωνο θυροτηλεφώνου</translation>
    </message>
    <message>
        <source>Kaputelefon hangszóró</source>
        <translation>Μεγάφωνο θυροτηλεφώνου</translation>
    </message>
    <message>
        <source>Érzékelő vagy központ kimenete a GND kapocsra</source>
        <translation>Ανιχνευτής ή έξοδος πίνακα στην κλέμα GND</translation>
    </message>
    <message>
        <source>Relé, sziréna vagy jelzőfény</source>
        <translation>Ρελέ, σειρήνα ή ενδεικτική λυχνία</translation>
    </message>
</context>
<context>
    <name>WiringLayout</name>
    <message>
        <source>Tápfeszültség +12 V DC</source>
        <translation>Τροφοδοσία +12 V DC</translation>
    </message>
    <message>
        <source>Közös föld (GND)</source>
        <translation>Κοινή γείωση (GND)</translation>
    </message>
    <message>
        <source>Szabotázs hurok</source>
        <translation>Βρόχος προστασίας</translation>
    </message>
    <message>
        <source>Riasztóközpont telefonvonala</source>
        <translation>Τηλεφωνική γραμμή του πίνακα</translation>
    </message>
    <message>
        <source>Külső telefonvonal</source>
        <translation>Εξωτερική τηλεφωνική γραμμή</translation>
    </message>
    <message>
        <source>Mikrofon</source>
        <translation>Μικρόφωνο</translation>
    </message>
    <message>
        <source>Hangszóró</source>
        <translation>Μεγάφωνο</translation>
    </message>
    <message>
        <source>Bemenet %1</source>
        <translation>Είσοδος %1</translation>
    </message>
    <message>
        <source>Kimenet %1</source>
        <translation>Έξοδος %1</translation>
    </message>
</context>
<context>
    <name>WiringWindow</name>
    <message>
        <source>Bekötési rajz</source>
        <translation>Σχέδιο καλωδίωσης</translation>
    </message>
    <message>
        <source>Sorkapocs</source>
        <translation>Κλέμα</translation>
    </message>
    <message>
        <source>Nyomtatás</source>
        <translation>Εκτύπωση</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Έξοδος</translation>
    </message>
</context>
<context>
    <name>WriteChecks</name>
    <message>
        <source>%1: üres telefonszám van címzettként bejelölve (%2); erre a számra nem megy értesítés.</source>
        <translation>%1: ένας κενός αριθμός τηλεφώνου είναι επιλεγμένος ως παραλήπτης (%2)· καμία ειδοποίηση δεν θα σταλεί εκεί.</translation>
    </message>
    <message>
        <source>%1: a telefonszám olyan karaktert tartalmaz, amelyet a hálózat nem tárcsáz (csak számjegyek és egy kezdő + jel lehetnek benne).</source>
        <translation>%1: ο αριθμός τηλεφώνου περιέχει χαρακτήρα που το δίκτυο δεν καλεί (επιτρέπονται μόνο ψηφία και ένα αρχικό +).</translation>
    </message>
    <message>
        <source>%1: az életjel küldés be van kapcsolva, de nincs kinek küldeni.</source>
        <translation>%1: η αποστολή σήματος ζωής είναι ενεργή, αλλά δεν υπάρχει παραλήπτης.</translation>
    </message>
    <message>
        <source>%1: a távfelügyeleti jelentés be van kapcsolva, de nincs megadva távfelügyeleti telefonszám vagy szerver.</source>
        <translation>%1: η αναφορά στο κέντρο λήψης σημάτων είναι ενεργή, αλλά δεν έχει οριστεί τηλέφωνο κέντρου ή διακομιστής.</translation>
    </message>
    <message>
        <source>%1: a Contact ID jelentés be van kapcsolva, de nincs ügyfélkód.</source>
        <translation>%1: η αναφορά Contact ID είναι ενεργή, αλλά δεν υπάρχει κωδικός πελάτη.</translation>
    </message>
    <message>
        <source>%1: ez a telefonszám már szerepel a vezérlő telefonszámok között (%2).</source>
        <translation>%1: αυτός ο αριθμός τηλεφώνου υπάρχει ήδη στους αριθμούς ελέγχου (%2).</translation>
    </message>
    <message>
        <source>%1: jogosultság van beállítva telefonszám nélküli sorhoz (összesen %2 ilyen sor).</source>
        <translation>%1: έχουν οριστεί δικαιώματα σε γραμμή χωρίς αριθμό τηλεφώνου (συνολικά %2 τέτοιες γραμμές).</translation>
    </message>
    <message>
        <source>%1: az eszköz olyan értéket tárol, amelyet a program nem ismer; a lista nem kínálja fel.</source>
        <translation>%1: η συσκευή περιέχει τιμή που το πρόγραμμα δεν γνωρίζει· η λίστα δεν την προσφέρει.</translation>
    </message>
    <message>
        <source>%1: a(z) %2 érték kívül esik a megengedett tartományon (%3).</source>
        <translation>%1: η τιμή %2 είναι εκτός του επιτρεπόμενου εύρους (%3).</translation>
    </message>
    <message>
        <source>%1: a szöveg olyan karaktert tartalmaz, amelyet az eszköz kódlapja nem tud tárolni; helyette &quot;?&quot; kerül az eszközbe.</source>
        <translation>%1: το κείμενο περιέχει χαρακτήρα που η κωδικοσελίδα της συσκευής δεν μπορεί να αποθηκεύσει· η συσκευή λαμβάνει &quot;?&quot; στη θέση του.</translation>
    </message>
    <message>
        <source>hiba</source>
        <translation>σφάλμα</translation>
    </message>
    <message>
        <source>figyelmeztetés</source>
        <translation>προειδοποίηση</translation>
    </message>
</context>
<context>
    <name>ZoneModuleExchange</name>
    <message>
        <source>Előbb olvassa ki a készüléket!</source>
        <translation>Διαβάστε πρώτα τη συσκευή!</translation>
    </message>
    <message>
        <source>Egy művelet még folyamatban van.</source>
        <translation>Μια λειτουργία βρίσκεται ακόμη σε εξέλιξη.</translation>
    </message>
</context>
<context>
    <name>ZoneModuleWindow</name>
    <message>
        <source>szoftver verzio&gt; 1.</source>
        <translation>έκδοση λογισμικού&gt; 1.</translation>
    </message>
    <message>
        <source>hiba GPS ertek</source>
        <translation>λάθος τιμή GPS</translation>
    </message>
    <message>
        <source>Értesitendő telefonszám:</source>
        <translation>Τηλέφωνο ειδοποίησης:</translation>
    </message>
    <message>
        <source>Pozició minumum érték</source>
        <translation>Ελάχιστη τιμή θέσης</translation>
    </message>
    <message>
        <source>Pozició maximum érték</source>
        <translation>Μέγιστη τιμή θέσης</translation>
    </message>
    <message>
        <source>Olvasás</source>
        <translation>Ανάγνωση</translation>
    </message>
    <message>
        <source>Elküldés</source>
        <translation>Αποστολή</translation>
    </message>
    <message>
        <source>Bekötési rajz</source>
        <translation>Σχέδιο καλωδίωσης</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Έξοδος</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>A beállítások fájlja nem használható, a program kilép.</source>
        <translation>Το αρχείο ρυθμίσεων δεν μπορεί να χρησιμοποιηθεί· το πρόγραμμα θα τερματιστεί.</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="hu">
<context>
    <name>AdminPage</name>
    <message>
        <source>Modul állapotok</source>
        <translation>État du module</translation>
    </message>
    <message>
        <source>Mentés fájlba</source>
        <translation>Enreg. fichier</translation>
    </message>
    <message>
        <source>Megnyitás fájlból</source>
        <translation>Ouvrir fichier</translation>
    </message>
    <message>
        <source>Memory load</source>
        <translation>Memory load</translation>
    </message>
    <message>
        <source>Hangfájlok feltöltése</source>
        <translation>Envoi des fichiers audio</translation>
    </message>
    <message>
        <source>Sziréna Hangfile Beírása</source>
        <translation>Écrire le son de sirène</translation>
    </message>
    <message>
        <source>Hangmenu</source>
        <translation>Menu vocal</translation>
    </message>
    <message>
        <source>Megszakítás</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Hangmappa (sziréna, DTMF):</source>
        <translation>Dossier audio (sirène, DTMF) :</translation>
    </message>
    <message>
        <source>Tallózás...</source>
        <translation>Parcourir...</translation>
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
        <translation>3_Sirène</translation>
    </message>
    <message>
        <source>4_Hangmenü</source>
        <translation>4_Menu vocal</translation>
    </message>
    <message>
        <source>ALL download</source>
        <translation>ALL download</translation>
    </message>
    <message>
        <source>Egy másik művelet fut, várja meg a végét.</source>
        <translation>Une autre opération est en cours ; attendez qu’elle se termine.</translation>
    </message>
    <message>
        <source>ALL download kész.</source>
        <translation>ALL download terminé.</translation>
    </message>
    <message>
        <source>Megszakítva</source>
        <translation>Annulé</translation>
    </message>
</context>
<context>
    <name>AntiJammerPage</name>
    <message>
        <source>Szirénahang</source>
        <translation>Sirène</translation>
    </message>
    <message>
        <source>Távfelügyelet értesítés</source>
        <translation>Appel télésurveillance</translation>
    </message>
    <message>
        <source>Kimenet1 vezérlése</source>
        <translation>Commande sortie 1</translation>
    </message>
    <message>
        <source>Kimenet2 vezérlése</source>
        <translation>Commande sortie 2</translation>
    </message>
    <message>
        <source>SMS szöveg:</source>
        <translation>Texte SMS :</translation>
    </message>
    <message>
        <source>Értesítendő telefonszámok beállítása:</source>
        <translation>Numéros à prévenir :</translation>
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
        <translation>Appel vocal</translation>
    </message>
</context>
<context>
    <name>BasicDataPage</name>
    <message>
        <source>Ügyfél név</source>
        <translation>Nom du client</translation>
    </message>
    <message>
        <source>Telepítési cím</source>
        <translation>Adresse du site</translation>
    </message>
    <message>
        <source>GSM telefonszám</source>
        <translation>Numéro GSM</translation>
    </message>
    <message>
        <source>Riasztóközpont típusa</source>
        <translation>Type de centrale</translation>
    </message>
    <message>
        <source>GSM átjelző típusa</source>
        <translation>Type transmetteur GSM</translation>
    </message>
    <message>
        <source>Telepítés dátuma</source>
        <translation>Date d&apos;installation</translation>
    </message>
    <message>
        <source>Van új elérhető firmware!</source>
        <translation>Nouveau firmware disponible !</translation>
    </message>
</context>
<context>
    <name>BusPanelQuery</name>
    <message>
        <source>BUS panel lekérdezése</source>
        <translation>Interrogation du panneau BUS</translation>
    </message>
</context>
<context>
    <name>BusPanelWindow</name>
    <message>
        <source>BUS panel</source>
        <translation>Panneau BUS</translation>
    </message>
    <message>
        <source>CH1 beállított érték:</source>
        <translation>CH1 valeur de consigne :</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Nem válaszolt BUS panel: ellenőrizze, hogy a panel csatlakozik-e a modulhoz. A lekérdezés folytatódik.</source>
        <translation>Aucun panneau BUS n&apos;a répondu : vérifiez que le panneau est raccordé au module. L&apos;interrogation continue.</translation>
    </message>
</context>
<context>
    <name>BusyNotice</name>
    <message>
        <source>Most ez fut: %1. Ez az ablak akkor indítható, amikor véget ér.</source>
        <translation>En cours : %1. Cette fenêtre pourra démarrer quand cela sera terminé.</translation>
    </message>
    <message>
        <source>Néhány másodperc, és ez az ablak indítható.</source>
        <translation>Dans quelques secondes, cette fenêtre pourra être lancée.</translation>
    </message>
    <message>
        <source>Ez az ablak utána magától indul.</source>
        <translation>Ensuite, cette fenêtre démarre d&apos;elle-même.</translation>
    </message>
    <message>
        <source>Most ez fut: %1. Ez az ablak magától indul, amikor véget ér.</source>
        <translation>En cours : %1. Cette fenêtre démarre d&apos;elle-même quand cela se termine.</translation>
    </message>
</context>
<context>
    <name>CallerListPage</name>
    <message>
        <source>Belső memória</source>
        <translation>Mémoire interne</translation>
    </message>
    <message>
        <source>Telefonszám</source>
        <translation>Téléphone</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>Kimenet 1. vezérlése</source>
        <translation>Commande sortie 1</translation>
    </message>
    <message>
        <source>Kimenet 2. vezérlése</source>
        <translation>Commande sortie 2</translation>
    </message>
    <message>
        <source>Kimenet 3. vezérlése</source>
        <translation>Commande sortie 3</translation>
    </message>
    <message>
        <source>Kimenet 4. vezérlése</source>
        <translation>Commande sortie 4</translation>
    </message>
    <message>
        <source>Open/Close</source>
        <translation>Open/Close</translation>
    </message>
    <message>
        <source>Hangmenünél nem kér biztonsági kódot</source>
        <translation>Pas de code au menu vocal</translation>
    </message>
    <message>
        <source>Direct DTMF Control</source>
        <translation>Direct DTMF Control</translation>
    </message>
    <message>
        <source>Keresés</source>
        <translation>Recherche</translation>
    </message>
    <message>
        <source>Kiolvasás</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Feltöltés</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Fájlból betöltés</source>
        <translation>Charger fichier</translation>
    </message>
    <message>
        <source>Fájlba mentés</source>
        <translation>Enreg. fichier</translation>
    </message>
    <message>
        <source>Test CALL</source>
        <translation>Test CALL</translation>
    </message>
    <message>
        <source>SIM kártya memória</source>
        <translation>Mémoire SIM</translation>
    </message>
    <message>
        <source>SIM</source>
        <translation>SIM</translation>
    </message>
    <message>
        <source>Név</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Új sor hozzáadása</source>
        <translation>Ajouter une ligne</translation>
    </message>
    <message>
        <source>SIM kártya összes telefonszám tiltva</source>
        <translation>Tous les numéros SIM bloqués</translation>
    </message>
    <message>
        <source>Megszakítás</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>250db szám ir/olvas</source>
        <translation>Lire/écrire 250 numéros</translation>
    </message>
</context>
<context>
    <name>ComPortWindow</name>
    <message>
        <source>Rendben (kilép)</source>
        <translation>OK (quitter)</translation>
    </message>
    <message>
        <source>Mégse</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Más port: például COM12 vagy /dev/ttyUSB0</source>
        <translation>Autre port : par ex. COM12 ou /dev/ttyUSB0</translation>
    </message>
    <message>
        <source>„%1” nem port. Válasszon a listából, vagy írjon be egy portot (COM12) vagy az eszköz elérési útját (/dev/ttyUSB0).</source>
        <translation>« %1 » n&apos;est pas un port. Choisissez-en un dans la liste, ou saisissez un port (COM12) ou le chemin du périphérique (/dev/ttyUSB0).</translation>
    </message>
</context>
<context>
    <name>CommandEngine</name>
    <message>
        <source>Modul firmware verzió: </source>
        <translation>Version firmware du module : </translation>
    </message>
    <message>
        <source>Összes adat kiolvasása folyamatban...</source>
        <translation>Lecture des données en cours...</translation>
    </message>
    <message>
        <source>Összes adat elküldése folyamatban...</source>
        <translation>Envoi des données en cours...</translation>
    </message>
    <message>
        <source>Óra szinkronizálása a PC órájával folyamatban...</source>
        <translation>Synchronisation de l&apos;horloge avec le PC en cours...</translation>
    </message>
    <message>
        <source>GSM ellenőrzése</source>
        <translation>Vérification GSM</translation>
    </message>
    <message>
        <source>Összes adat kiolvasása sikeres!</source>
        <translation>Lecture des données réussie !</translation>
    </message>
    <message>
        <source>Firmware: </source>
        <translation>Firmware: </translation>
    </message>
    <message>
        <source>Óra szinkronizálása a PC órájával sikeres!</source>
        <translation>Horloge synchronisée avec le PC !</translation>
    </message>
    <message>
        <source>Adatküldés sikeres!</source>
        <translation>Envoi des données réussi !</translation>
    </message>
    <message>
        <source>Sikeres napló és térerő törlés</source>
        <translation>Journal et niveaux de signal effacés</translation>
    </message>
    <message>
        <source>Megszakítva</source>
        <translation>Interrompu</translation>
    </message>
    <message>
        <source>A modul biztonsági kóddal zárolt: a parancs nem futott le.</source>
        <translation>Le module est verrouillé par un code de sécurité : la commande n&apos;a pas été exécutée.</translation>
    </message>
    <message>
        <source>A modul most az új beállításoknak csak egy részét tartalmazza: az adatokat újra el kell küldeni!</source>
        <translation>Le module ne contient plus qu&apos;une partie des nouveaux réglages : les données doivent être renvoyées !</translation>
    </message>
    <message>
        <source>Váratlan adat érkezett a vonalon: az olvasás nem teljes, ismételje meg!</source>
        <translation>Données inattendues sur la ligne : la lecture n&apos;est pas complète, recommencez !</translation>
    </message>
    <message>
        <source>Egy másik művelet fut (%1), várja meg a végét vagy szakítsa meg.</source>
        <translation>Une autre opération est en cours (%1) ; attendez sa fin ou interrompez-la.</translation>
    </message>
    <message>
        <source>a modul biztonsági kódra vár</source>
        <translation>le module attend son code de sécurité</translation>
    </message>
    <message>
        <source>Összes adat kiolvasása</source>
        <translation>Lecture de toutes les données</translation>
    </message>
    <message>
        <source>Összes adat elküldése</source>
        <translation>Envoi de toutes les données</translation>
    </message>
    <message>
        <source>Hívólista átvitele</source>
        <translation>Transfert de la liste des appelants</translation>
    </message>
    <message>
        <source>Firmware verzió ellenőrzése</source>
        <translation>Vérification de la version du firmware</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>Moniteur</translation>
    </message>
    <message>
        <source>Visszatérés a modul normál üzemmódjába</source>
        <translation>Retour du module en mode normal</translation>
    </message>
    <message>
        <source>Óra szinkronizálása</source>
        <translation>Synchronisation de l&apos;horloge</translation>
    </message>
    <message>
        <source>parancs %1</source>
        <translation>commande %1</translation>
    </message>
    <message>
        <source>A modul nem nyugtázta a normál üzemmódba lépést!</source>
        <translation>Le module n&apos;a pas confirmé le retour en mode normal !</translation>
    </message>
    <message>
        <source>A GSM modem visszakapcsolása...</source>
        <translation>Remise en service du modem GSM...</translation>
    </message>
    <message>
        <source>A modul ismét normál üzemmódban.</source>
        <translation>Le module est de nouveau en mode normal.</translation>
    </message>
    <message>
        <source>Vezérlő telefonszámok kiolvasása sikeres!</source>
        <translation>Numéros de commande lus avec succès !</translation>
    </message>
</context>
<context>
    <name>CommunicatorForm</name>
    <message>
        <source>1 bemenet riasztas</source>
        <translation>Alarme entree 1</translation>
    </message>
    <message>
        <source>2 bemenet riasztas</source>
        <translation>Alarme entree 2</translation>
    </message>
    <message>
        <source>3 bemenet riasztas</source>
        <translation>Alarme entree 3</translation>
    </message>
    <message>
        <source>4 bemenet riasztas</source>
        <translation>Alarme entree 4</translation>
    </message>
    <message>
        <source>Sebesseg tullepes</source>
        <translation>Depassement de vitesse</translation>
    </message>
    <message>
        <source>Belső szabotázs riasztás</source>
        <translation>Alarme autoprotection interne</translation>
    </message>
    <message>
        <source>Belso taphiba riasztas</source>
        <translation>Alarme defaut alimentation</translation>
    </message>
    <message>
        <source>Eletjel kuldes, minden rendben..</source>
        <translation>Signal de vie, tout va bien..</translation>
    </message>
    <message>
        <source>nyitás</source>
        <translation>desarmement</translation>
    </message>
    <message>
        <source>zárás</source>
        <translation>armement</translation>
    </message>
    <message>
        <source>Riasztas, JAMMER detect</source>
        <translation>Alarme, JAMMER detecte</translation>
    </message>
    <message>
        <source>Visszaallas:</source>
        <translation>Retablissement:</translation>
    </message>
</context>
<context>
    <name>CommunicatorWindow</name>
    <message>
        <source>Alapadatok</source>
        <translation>Données de base</translation>
    </message>
    <message>
        <source>Telefonszámok</source>
        <translation>Téléphones</translation>
    </message>
    <message>
        <source>Vezérlő telefonszámok</source>
        <translation>Numéros de commande</translation>
    </message>
    <message>
        <source>Bemenetek</source>
        <translation>Entrées</translation>
    </message>
    <message>
        <source>Bemenet 1.</source>
        <translation>Entrée 1</translation>
    </message>
    <message>
        <source>Bemenet 2.</source>
        <translation>Entrée 2</translation>
    </message>
    <message>
        <source>Bemenet 3.</source>
        <translation>Entrée 3</translation>
    </message>
    <message>
        <source>Bemenet 4.</source>
        <translation>Entrée 4</translation>
    </message>
    <message>
        <source>Be5</source>
        <translation>Ent5</translation>
    </message>
    <message>
        <source>Be6</source>
        <translation>Ent6</translation>
    </message>
    <message>
        <source>Be7</source>
        <translation>Ent7</translation>
    </message>
    <message>
        <source>Be8</source>
        <translation>Ent8</translation>
    </message>
    <message>
        <source>Kimenetek</source>
        <translation>Sorties</translation>
    </message>
    <message>
        <source>Kimenet 1.</source>
        <translation>Sortie 1</translation>
    </message>
    <message>
        <source>Kimenet 2.</source>
        <translation>Sortie 2</translation>
    </message>
    <message>
        <source>Kimenet 3.</source>
        <translation>Sortie 3</translation>
    </message>
    <message>
        <source>Kimenet 4.</source>
        <translation>Sortie 4</translation>
    </message>
    <message>
        <source>Tamper</source>
        <translation>Tamper</translation>
    </message>
    <message>
        <source>Tápmonitor</source>
        <translation>Alimentation</translation>
    </message>
    <message>
        <source>Életjel küldése</source>
        <translation>Signal de vie</translation>
    </message>
    <message>
        <source>Hőmérséklet</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>Sebesség</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Emelés</source>
        <translation>Levage</translation>
    </message>
    <message>
        <source>Anti-Jammer</source>
        <translation>Anti-Jammer</translation>
    </message>
    <message>
        <source>Nyitás/zárás</source>
        <translation>Ouverture/fermeture</translation>
    </message>
    <message>
        <source>Egyéb</source>
        <translation>Autres</translation>
    </message>
    <message>
        <source>Távfelügyelet</source>
        <translation>Télésurveillance</translation>
    </message>
    <message>
        <source>Vonalszimulátor</source>
        <translation>Simulateur ligne</translation>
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
        <translation>Lire</translation>
    </message>
    <message>
        <source>Elküldés</source>
        <translation>Envoyer</translation>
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
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Fájlműveletek</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Saját Profil</source>
        <translation>Mon profil</translation>
    </message>
    <message>
        <source>Nyelv (Language)</source>
        <translation>Langue (Language)</translation>
    </message>
    <message>
        <source>Fejlesztői parancsok</source>
        <translation>Commandes développeur</translation>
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
        <translation>Redémarrage</translation>
    </message>
    <message>
        <source>Óra szinkronizálása</source>
        <translation>Synchroniser l&apos;horloge</translation>
    </message>
    <message>
        <source>GSM információk</source>
        <translation>Informations GSM</translation>
    </message>
    <message>
        <source>SMS szerviz szám beállítása</source>
        <translation>Numéro du centre SMS</translation>
    </message>
    <message>
        <source>Reset GSM</source>
        <translation>Reset GSM</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>GSM szoftver verzió</source>
        <translation>Version logiciel GSM</translation>
    </message>
    <message>
        <source>Modul állapot megjelenítése</source>
        <translation>Afficher l&apos;état du module</translation>
    </message>
    <message>
        <source>GSM óra szinkronozása</source>
        <translation>Synchroniser l&apos;horloge GSM</translation>
    </message>
    <message>
        <source>PC biztonsági kód</source>
        <translation>Code de sécurité PC</translation>
    </message>
    <message>
        <source>SIM PIN kód kikapcsolása</source>
        <translation>Désactiver le code PIN SIM</translation>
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
        <translation>Lire le journal</translation>
    </message>
    <message>
        <source>Térerő</source>
        <translation>Niveau de signal</translation>
    </message>
    <message>
        <source>Kártya egyenleg lekérdezése</source>
        <translation>Consulter le crédit SIM</translation>
    </message>
    <message>
        <source>IMEI number</source>
        <translation>IMEI number</translation>
    </message>
    <message>
        <source>Adathívás test</source>
        <translation>Test appel données</translation>
    </message>
    <message>
        <source>Voice hívás test</source>
        <translation>Test appel vocal</translation>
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
        <translation>Résolution de l&apos;écran</translation>
    </message>
    <message>
        <source>Megerősítő kérdések tiltva!</source>
        <translation>Confirmations désactivées !</translation>
    </message>
    <message>
        <source>Mentés külső fájlba</source>
        <translation>Enregistrer dans un fichier externe</translation>
    </message>
    <message>
        <source>Megnyitás külső fájlból</source>
        <translation>Ouvrir un fichier externe</translation>
    </message>
    <message>
        <source>Mentés</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Tiltás</source>
        <translation>Désactiver</translation>
    </message>
    <message>
        <source>Külső RS232 hivas</source>
        <translation>Appel RS232 externe</translation>
    </message>
    <message>
        <source>PC security code</source>
        <translation>PC security code</translation>
    </message>
    <message>
        <source>Gorog karakter</source>
        <translation>Caractères grecs</translation>
    </message>
    <message>
        <source>Event DELETE</source>
        <translation>Event DELETE</translation>
    </message>
    <message>
        <source>Bekötési rajz</source>
        <translation>Schéma de câblage</translation>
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
        <translation>N&apos;utilisez pas de caractères accentués, ils risquent de mal s&apos;afficher sur le téléphone !</translation>
    </message>
    <message>
        <source>Biztonsági kód nem megfelelő</source>
        <translation>Code de sécurité incorrect</translation>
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
        <translation>Voulez-vous vraiment envoyer les données ?</translation>
    </message>
    <message>
        <source>Biztosan újra akarja indítani a modult?</source>
        <translation>Voulez-vous vraiment redémarrer le module ?</translation>
    </message>
    <message>
        <source>Kérem adja meg a biztonsági kódot</source>
        <translation>Saisissez le code de sécurité</translation>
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
        <translation>Enregistrer le fichier (*.dat)</translation>
    </message>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Művelet van folyamatban, biztosan ki akar lépni?!</source>
        <translation>Opération en cours, voulez-vous vraiment quitter ?!</translation>
    </message>
    <message>
        <source>Biztosan ki akar lépni?</source>
        <translation>Voulez-vous vraiment quitter ?</translation>
    </message>
    <message>
        <source>Ablak méret beállítása</source>
        <translation>Taille de la fenêtre</translation>
    </message>
    <message>
        <source>.csv (Excel)</source>
        <translation>.csv (Excel)</translation>
    </message>
    <message>
        <source>SIM nevek</source>
        <translation>Noms SIM</translation>
    </message>
    <message>
        <source>Az összes eseményhez hozzárendeljük a fenti lista telefonszámait! Biztosan folytatja?</source>
        <translation>Les numéros de téléphone de la liste ci-dessus seront attribués à tous les événements ! Voulez-vous vraiment continuer ?</translation>
    </message>
    <message>
        <source>Sablon Betöltése</source>
        <translation>Charger le modèle</translation>
    </message>
    <message>
        <source>Alap ContactID kódok betöltése</source>
        <translation>Charger les codes ContactID par défaut</translation>
    </message>
    <message>
        <source>Szinkronizálás</source>
        <translation>Synchroniser</translation>
    </message>
    <message>
        <source>A telefonszámban csak számjegy és az első helyen &quot;+&quot; állhat, legfeljebb 16 karakter; a többit kihagytuk.</source>
        <translation>Un numéro de téléphone ne contient que des chiffres et un &quot;+&quot; en première position, 16 caractères au plus ; le reste a été omis.</translation>
    </message>
    <message>
        <source>DEMO mód, nincs eszköz</source>
        <translation>Mode DÉMO, aucun appareil</translation>
    </message>
    <message>
        <source>Vezérlő telefonszámok feltöltése sikeres!</source>
        <translation>Numéros de commande envoyés avec succès !</translation>
    </message>
    <message>
        <source>Ügyfél:</source>
        <translation>Client :</translation>
    </message>
    <message>
        <source>Nyelv kiválasztása</source>
        <translation>Choisir la langue</translation>
    </message>
    <message>
        <source>Fájl mentve: %1</source>
        <translation>Fichier enregistré : %1</translation>
    </message>
    <message>
        <source>Fájl megnyitva: %1</source>
        <translation>Fichier ouvert : %1</translation>
    </message>
    <message>
        <source>A kódban csak számjegy, A-F, &quot;?&quot; és &quot;x&quot; állhat, legfeljebb %1 karakter; a többit kihagytuk.</source>
        <translation>Un code ne contient que des chiffres, A-F, &quot;?&quot; et &quot;x&quot;, %1 caractères au plus ; le reste a été omis.</translation>
    </message>
    <message>
        <source>Megszakítás</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Leállítja a folyamatban lévő átvitelt; a félbemaradt átvitel sikertelennek számít.</source>
        <translation>Arrête le transfert en cours ; un transfert interrompu en cours de route compte comme échoué.</translation>
    </message>
    <message>
        <source>Előzmények...</source>
        <translation>Historique...</translation>
    </message>
    <message>
        <source>Összehasonlítás...</source>
        <translation>Comparer...</translation>
    </message>
    <message>
        <source>Az ellenőrzés ezeket találta:</source>
        <translation>La vérification a trouvé ceci :</translation>
    </message>
    <message>
        <source>BUS panel</source>
        <translation>Panneau BUS</translation>
    </message>
    <message>
        <source>Átadási jegyzőkönyv…</source>
        <translation>Procès-verbal de remise…</translation>
    </message>
    <message>
        <source>VOICE fejlcéc szerkesztő</source>
        <translation>Éditeur d’en-tête VOICE</translation>
    </message>
    <message>
        <source>Ezeknél a listáknál az eszköz értéke nincs a választható elemek között:</source>
        <translation>Dans ces listes, la valeur de l&apos;appareil ne fait pas partie des choix :</translation>
    </message>
    <message>
        <source>Az olvasás felülírja őket az eszközben tárolt értékekkel.</source>
        <translation>La lecture les remplace par les valeurs de l&apos;appareil.</translation>
    </message>
    <message>
        <source>%1 beállítás módosítása még nincs elküldve az eszközbe.</source>
        <translation>Les modifications de %1 réglage(s) n&apos;ont pas encore été envoyées à l&apos;appareil.</translation>
    </message>
    <message>
        <source>Folytatja?</source>
        <translation>Continuer ?</translation>
    </message>
    <message>
        <source>A fájl megnyitása felülírja őket.</source>
        <translation>L&apos;ouverture du fichier les remplace.</translation>
    </message>
    <message>
        <source>Kilépéskor elvesznek.</source>
        <translation>Elles sont perdues à la sortie.</translation>
    </message>
</context>
<context>
    <name>CompactMenus</name>
    <message>
        <source>Telepítői leírás</source>
        <translation>Description pour l&apos;installateur</translation>
    </message>
    <message>
        <source>Funciók</source>
        <translation>Fonctions</translation>
    </message>
    <message>
        <source>Leírások</source>
        <translation>Descriptions</translation>
    </message>
    <message>
        <source>Szoftver frissítés</source>
        <translation>Mise à jour du logiciel</translation>
    </message>
    <message>
        <source>SMS központ telefonszám</source>
        <translation>Numéro du centre SMS</translation>
    </message>
    <message>
        <source>Egyenleg lekérdezés (T-Mobile)</source>
        <translation>Consultation du solde (T-Mobile)</translation>
    </message>
    <message>
        <source>Voice hívás test (Nincs HANG!)</source>
        <translation>Test d&apos;appel vocal (sans son !)</translation>
    </message>
</context>
<context>
    <name>CompareWindow</name>
    <message>
        <source>Az ablak tartalma</source>
        <translation>Contenu de la fenêtre</translation>
    </message>
    <message>
        <source>Az eszköz utolsó kiolvasása</source>
        <translation>Dernière lecture de l&apos;appareil</translation>
    </message>
    <message>
        <source>Fájl</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Előzmény bejegyzés</source>
        <translation>Entrée d&apos;historique</translation>
    </message>
    <message>
        <source>Üres eszköz alapértékei</source>
        <translation>Valeurs par défaut d&apos;un appareil vide</translation>
    </message>
    <message>
        <source>olvasás</source>
        <translation>lecture</translation>
    </message>
    <message>
        <source>küldés</source>
        <translation>envoi</translation>
    </message>
    <message>
        <source>sikertelen küldés</source>
        <translation>envoi échoué</translation>
    </message>
    <message>
        <source>Konfigurációs fájl (*.dat)</source>
        <translation>Fichier de configuration (*.dat)</translation>
    </message>
    <message>
        <source>Minden fájl</source>
        <translation>Tous les fichiers</translation>
    </message>
    <message>
        <source>Az eszközt ebben a futásban még nem olvasta ki.</source>
        <translation>L&apos;appareil n&apos;a pas encore été lu pendant cette session.</translation>
    </message>
    <message>
        <source>Válasszon fájlt.</source>
        <translation>Choisissez un fichier.</translation>
    </message>
    <message>
        <source>Még nincs előzmény.</source>
        <translation>Pas encore d&apos;historique.</translation>
    </message>
    <message>
        <source>Beállítás</source>
        <translation>Paramètre</translation>
    </message>
    <message>
        <source>A két beállítás megegyezik.</source>
        <translation>Les deux configurations sont identiques.</translation>
    </message>
    <message>
        <source>Eltérő beállítások: %1</source>
        <translation>Paramètres différents : %1</translation>
    </message>
    <message>
        <source>Összehasonlítás</source>
        <translation>Comparaison</translation>
    </message>
    <message>
        <source>Tallózás...</source>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <source>Csak az eltérések</source>
        <translation>Différences seulement</translation>
    </message>
    <message>
        <source>Kódok és jelszavak megjelenítése</source>
        <translation>Afficher les codes et mots de passe</translation>
    </message>
    <message>
        <source>Bezárás</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>ConfigurationKeeper</name>
    <message>
        <source>A frissítés előtti beállítások nem olvashatók ki (%1); a firmware nem változott.</source>
        <translation>Les paramètres n&apos;ont pas pu être lus avant la mise à jour (%1) ; le firmware n&apos;a pas été modifié.</translation>
    </message>
    <message>
        <source>A beállítások nem olvashatók ki (%1).</source>
        <translation>Les paramètres n&apos;ont pas pu être lus (%1).</translation>
    </message>
    <message>
        <source>A beállítások visszaírása nem sikerült (%1).</source>
        <translation>La réécriture des paramètres a échoué (%1).</translation>
    </message>
    <message>
        <source>A frissítés előtti beállítások ebben a fájlban vannak: %1</source>
        <translation>Les paramètres d&apos;avant la mise à jour sont conservés dans ce fichier : %1</translation>
    </message>
    <message>
        <source>A frissítés előtti beállítások az előzmények %1. bejegyzésében vannak.</source>
        <translation>Les paramètres d&apos;avant la mise à jour sont conservés dans l&apos;historique, entrée %1.</translation>
    </message>
    <message>
        <source>A frissítés előtti beállítások nem őrizhetők meg (%1); a firmware nem változott.</source>
        <translation>Les paramètres d&apos;avant la mise à jour ne peuvent pas être conservés (%1) ; le firmware n&apos;a pas été modifié.</translation>
    </message>
</context>
<context>
    <name>ContactIdSmsPage</name>
    <message>
        <source>Contact ID fordítása SMS-re</source>
        <translation>Conversion Contact ID en SMS</translation>
    </message>
    <message>
        <source>Contact ID tábla küldése/olvasása</source>
        <translation>Envoi/lecture table Contact ID</translation>
    </message>
    <message>
        <source>SMS után hanghívást is kezdeményez</source>
        <translation>Appel vocal aussi après le SMS</translation>
    </message>
    <message>
        <source>Partició elnevezések</source>
        <translation>Noms des partitions</translation>
    </message>
    <message>
        <source>Alap zónák betöltése</source>
        <translation>Charger les zones par défaut</translation>
    </message>
    <message>
        <source>ContactID kódok elnevezései</source>
        <translation>Noms des codes ContactID</translation>
    </message>
    <message>
        <source>Alap kódtábla betöltése</source>
        <translation>Charger la table de codes par défaut</translation>
    </message>
    <message>
        <source>Jelölje ki mely számokra kíván SMS-t küldeni</source>
        <translation>Sélectionnez les numéros auxquels envoyer les SMS</translation>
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
        <translation>Attribuer à tous les événements</translation>
    </message>
    <message>
        <source>Partíció/zóna</source>
        <translation>Partition/zone</translation>
    </message>
    <message>
        <source>Elnevezés</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Kód</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>A riasztóközpont Contact ID jelzéseiből SMS lesz: az üzenet a két táblázat jobb oldali oszlopának szövegeit viszi. Mindkét táblázatot ki kell tölteni (vagy az alap kódokat betölteni), üres táblázattal a funkció nem működik. A címzetteket eseményenként, a sor kijelölése után lehet megadni. A központnak az &quot;5555&quot; számot, vagy az &quot;5555&quot;-öt és utána egy telefonszámot kell hívnia. A zónakódban a &quot;?&quot; bármely számjegyet jelent.</source>
        <translation>Les rapports Contact ID de la centrale deviennent des SMS : le message reprend les textes des colonnes de droite des deux tableaux. Les deux tableaux doivent être remplis (ou les codes par défaut chargés) ; avec des tableaux vides, la fonction ne marche pas. Les destinataires se choisissent par événement, après avoir sélectionné sa ligne. La centrale doit composer &quot;5555&quot;, ou &quot;5555&quot; suivi d&apos;un numéro de téléphone. Un &quot;?&quot; dans un code de zone représente n&apos;importe quel chiffre.</translation>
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
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>ConverterExchange</name>
    <message>
        <source>Rendszerüzenetek ügyfélazonositó kitoltése kötelező</source>
        <translation>Le code client des messages système est obligatoire</translation>
    </message>
    <message>
        <source>Előbb olvassa ki a készüléket!</source>
        <translation>Lisez d&apos;abord l&apos;appareil !</translation>
    </message>
    <message>
        <source>Egy művelet még folyamatban van.</source>
        <translation>Une opération est encore en cours.</translation>
    </message>
</context>
<context>
    <name>ConverterWindow</name>
    <message>
        <source>Biztosan leállitja az átalakitót és belép TELNET módba?</source>
        <translation>Arrêter le convertisseur et passer en mode TELNET ?</translation>
    </message>
    <message>
        <source>Biztosan leállitja az átalakitót és belép GSM ROUTE módba?</source>
        <translation>Arrêter le convertisseur et passer en mode GSM ROUTE ?</translation>
    </message>
    <message>
        <source>Verzió: 1.0</source>
        <translation>Version : 1.0</translation>
    </message>
    <message>
        <source>Biztosan újra akarja inditani az átalakitót?</source>
        <translation>Voulez-vous vraiment redémarrer le convertisseur ?</translation>
    </message>
    <message>
        <source>szoftver verzio&gt; 1.</source>
        <translation>version du logiciel&gt; 1.</translation>
    </message>
    <message>
        <source>Egy művelet még folyamatban van.</source>
        <translation>Une opération est encore en cours.</translation>
    </message>
    <message>
        <source>Leirás</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Az átalakitó beállitásai: a három rendszerüzenet Contact ID kódja és kapcsolója, a rendszerüzenetek ügyfélazonositója, a külső kommunikáció, a tartalék ág, a vonalszimulátor, a handshake jelérzékenység és a GPRS APN. Az &quot;Olvasás&quot; kiolvassa, az &quot;Elküldés&quot; beirja őket.</source>
        <translation>Les réglages du convertisseur : code Contact ID et interrupteur des trois messages système, code client des messages système, communication externe, voie de secours, simulateur de ligne, sensibilité du handshake et APN GPRS. « Lecture » les lit, « Envoi » les écrit.</translation>
    </message>
    <message>
        <source>TELNET mód: válassza az Extra menü &quot;Telnet mode&quot; pontját, majd zárja be a programot. Inditson egy terminál programot a soros porton 9600 baud, paritás nélkül, 1 stop bit beállitással.</source>
        <translation>Mode TELNET : choisissez « Telnet mode » dans le menu Extra, puis fermez le programme. Lancez un programme terminal sur le port série à 9600 bauds, sans parité, 1 bit de stop.</translation>
    </message>
    <message>
        <source>Rendben</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Konverter</source>
        <translation>Convertisseur</translation>
    </message>
    <message>
        <source>Modul leszakadás</source>
        <translation>Perte du module</translation>
    </message>
    <message>
        <source>szerver leszakadás</source>
        <translation>perte du serveur</translation>
    </message>
    <message>
        <source>szerver visszaállás</source>
        <translation>serveur rétabli</translation>
    </message>
    <message>
        <source>Renszerüzenetek ügyfélazonositó kód:</source>
        <translation>Code client des messages système :</translation>
    </message>
    <message>
        <source>Külső kommunikáció</source>
        <translation>Communication externe</translation>
    </message>
    <message>
        <source>Nincs használva</source>
        <translation>Non utilisé</translation>
    </message>
    <message>
        <source>ContactID konvertálatlan</source>
        <translation>ContactID non converti</translation>
    </message>
    <message>
        <source>Tartalék ág</source>
        <translation>Voie de secours</translation>
    </message>
    <message>
        <source>Nem használt</source>
        <translation>Non utilisé</translation>
    </message>
    <message>
        <source>GPRS külső porton</source>
        <translation>GPRS sur port externe</translation>
    </message>
    <message>
        <source>GPRS külső porton, LAN tiltva</source>
        <translation>GPRS sur port externe, LAN désactivé</translation>
    </message>
    <message>
        <source>Vonalszimulátor</source>
        <translation>Simulateur ligne</translation>
    </message>
    <message>
        <source>Nem használva</source>
        <translation>Non employé</translation>
    </message>
    <message>
        <source>Bekapcsolva</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Handshake jelérzékenység</source>
        <translation>Sensibilité du handshake</translation>
    </message>
    <message>
        <source>GPRS APN kapcsolodási név</source>
        <translation>Nom de connexion APN GPRS</translation>
    </message>
    <message>
        <source>Olvasás</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Elküldés</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>újrainditás</source>
        <translation>redémarrage</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Verzió</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Olvasás folyamatban…</source>
        <translation>Lecture en cours…</translation>
    </message>
    <message>
        <source>Olvasás sikeres.</source>
        <translation>Lecture réussie.</translation>
    </message>
    <message>
        <source>Olvasás sikertelen: a konverter nem válaszolt (%1 / %2 bájt kiolvasva).</source>
        <translation>Échec de la lecture : le convertisseur n&apos;a pas répondu (%1 / %2 octets lus).</translation>
    </message>
    <message>
        <source>Elküldés sikeres: a konverter minden bájtot nyugtázott.</source>
        <translation>Envoyé : le convertisseur a confirmé chaque octet.</translation>
    </message>
    <message>
        <source>Elküldés sikertelen: a konverter nem nyugtázta a(z) %1. címet (%2 / %3 bájt elküldve).</source>
        <translation>Échec de l&apos;envoi : le convertisseur n&apos;a pas confirmé l&apos;adresse %1 (%2 / %3 octets envoyés).</translation>
    </message>
    <message>
        <source>Várakozás a konverter válaszára…</source>
        <translation>En attente de la réponse du convertisseur…</translation>
    </message>
    <message>
        <source>Elküldés folyamatban…</source>
        <translation>Envoi en cours…</translation>
    </message>
</context>
<context>
    <name>DeviceSearch</name>
    <message>
        <source>A port neve vezérlőkaraktert tartalmaz, ilyen nevű port nem nyitható meg. Válasszon portot a listából, vagy írja be az eszköz elérési útját.</source>
        <translation>Le nom du port contient un caractère de contrôle ; aucun port portant ce nom ne peut être ouvert. Choisissez un port dans la liste ou saisissez le chemin du périphérique.</translation>
    </message>
</context>
<context>
    <name>DoorPhoneWindow</name>
    <message>
        <source>Lakás1:</source>
        <translation>Appartement 1 :</translation>
    </message>
    <message>
        <source>Lakás 1 tartalék:</source>
        <translation>Appartement 1 secours :</translation>
    </message>
    <message>
        <source>Lakás 2:</source>
        <translation>Appartement 2 :</translation>
    </message>
    <message>
        <source>Lakás 2 tartalék:</source>
        <translation>Appartement 2 secours :</translation>
    </message>
    <message>
        <source>Lakás 3:</source>
        <translation>Appartement 3 :</translation>
    </message>
    <message>
        <source>Lakás 3 tartalék:</source>
        <translation>Appartement 3 secours :</translation>
    </message>
    <message>
        <source>Lakás 4: </source>
        <translation>Appartement 4 : </translation>
    </message>
    <message>
        <source>Lakás 4 tartalék:</source>
        <translation>Appartement 4 secours :</translation>
    </message>
    <message>
        <source>Eszköz Programfrissítése</source>
        <translation>Mise à jour du micrologiciel de l&apos;appareil</translation>
    </message>
    <message>
        <source>Olvasás</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Elküldés</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Újrainditás</source>
        <translation>Redémarrer</translation>
    </message>
    <message>
        <source>Biztosan újra akarja indítani a modult?</source>
        <translation>Voulez-vous vraiment redémarrer le module ?</translation>
    </message>
    <message>
        <source>Modul állapotok megjelenítése</source>
        <translation>Afficher l&apos;état du module</translation>
    </message>
    <message>
        <source>Napló kiolvasása</source>
        <translation>Lire le journal</translation>
    </message>
    <message>
        <source>Térerő</source>
        <translation>Niveau de signal</translation>
    </message>
    <message>
        <source>Normál nézetre vált</source>
        <translation>Passer à la vue normale</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Biztonsági kód nem megfelelő</source>
        <translation>Code de sécurité incorrect</translation>
    </message>
    <message>
        <source>Kompakt nézet</source>
        <translation>Vue compacte</translation>
    </message>
    <message>
        <source>Csöngetési idő [mp.]:</source>
        <translation>Durée de sonnerie [s] :</translation>
    </message>
    <message>
        <source>Beszélgetési idő:</source>
        <translation>Durée de conversation :</translation>
    </message>
    <message>
        <source>SMS biztonsági kód:</source>
        <translation>Code de sécurité SMS :</translation>
    </message>
    <message>
        <source>SMS átírányítás</source>
        <translation>Renvoi des SMS</translation>
    </message>
    <message>
        <source>Kimenet %1.</source>
        <translation>Sortie %1</translation>
    </message>
    <message>
        <source>mp.</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Bejövő híváskor vezérlés</source>
        <translation>Activation sur appel entrant</translation>
    </message>
    <message>
        <source>Hivószámazonosítással vezérlés</source>
        <translation>Activation par identification appelant</translation>
    </message>
    <message>
        <source>Mikrofon </source>
        <translation>Microphone </translation>
    </message>
    <message>
        <source>Hangszoró</source>
        <translation>Haut-parleur</translation>
    </message>
    <message>
        <source>Éjszakai tiltás</source>
        <translation>Blocage de nuit</translation>
    </message>
    <message>
        <source>órától</source>
        <translation>à partir de (heure)</translation>
    </message>
    <message>
        <source>óráig</source>
        <translation>jusqu&apos;à (heure)</translation>
    </message>
</context>
<context>
    <name>EventLogCsv</name>
    <message>
        <source>Jelzés;Dátum;GSM térerő (0-31);Hálózat státusza;Megjegyzés/Paraméter;</source>
        <translation>Alarme;Date;Signal GSM (0-31);État du réseau;Remarque/Paramètres;</translation>
    </message>
</context>
<context>
    <name>EventLogRead</name>
    <message>
        <source>Eseménynapló olvasása</source>
        <translation>Lecture du journal d&apos;événements</translation>
    </message>
    <message>
        <source>A(z) %1. bejegyzéstől kezdődő blokk %2 olvasás után sem megbízható (sérült vagy eltérő válaszok); az olvasás sikertelen.</source>
        <translation>Le bloc à partir de l&apos;enregistrement %1 n&apos;est pas fiable même après %2 lectures (réponses endommagées ou différentes) ; la lecture a échoué.</translation>
    </message>
</context>
<context>
    <name>EventLogWindow</name>
    <message>
        <source>Eseménynapló</source>
        <translation>Journal des événements</translation>
    </message>
    <message>
        <source>Esemény</source>
        <translation>Événement</translation>
    </message>
    <message>
        <source>Dátum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>GSM 0-31</source>
        <translation>GSM 0-31</translation>
    </message>
    <message>
        <source>Hálózat</source>
        <translation>Réseau GSM</translation>
    </message>
    <message>
        <source>Megjegyzés / paraméter</source>
        <translation>Remarque / paramètres</translation>
    </message>
    <message>
        <source>Olvasás</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Olvasás megállítása</source>
        <translation>Arrêter la lecture</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Exporter CSV</translation>
    </message>
    <message>
        <source>Open CSV</source>
        <translation>Ouvrir CSV</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Térkép megnyitása</source>
        <translation>Ouvrir la carte</translation>
    </message>
</context>
<context>
    <name>EventRecord</name>
    <message>
        <source>Zárás</source>
        <translation>Armement</translation>
    </message>
    <message>
        <source>Nyitás</source>
        <translation>Désarmement</translation>
    </message>
    <message>
        <source>Bejövő hívás azonosítva</source>
        <translation>Appel entrant identifié</translation>
    </message>
    <message>
        <source>Bejövő hívás elutasítva</source>
        <translation>Appel entrant rejeté</translation>
    </message>
    <message>
        <source>GSM leszakadt</source>
        <translation>Signal GSM perdu</translation>
    </message>
    <message>
        <source>GSM feljelentkezve</source>
        <translation>GSM enregistré</translation>
    </message>
</context>
<context>
    <name>EventSourcePage</name>
    <message>
        <source>Típus:</source>
        <translation>Type :</translation>
    </message>
    <message>
        <source>00/ Nem használt</source>
        <translation>00/ Ne pas utilisé</translation>
    </message>
    <message>
        <source>01/ 24h normál bemenet</source>
        <translation>01/ Entrée 24h normale</translation>
    </message>
    <message>
        <source>02/ Központi bemenet</source>
        <translation>02/ Entrée centrale</translation>
    </message>
    <message>
        <source>03/ Központi késl. bemenet</source>
        <translation>03/ Entrée centrale tempo.</translation>
    </message>
    <message>
        <source>04/ Késletetet bemenet</source>
        <translation>04/ Entrée temporisée</translation>
    </message>
    <message>
        <source>05/ Ki/be kapcsolás</source>
        <translation>05/ Marche/Arrêt</translation>
    </message>
    <message>
        <source>Alaphelyzetben nyitott (NO)</source>
        <translation>Normalement ouvert (NO)</translation>
    </message>
    <message>
        <source>Alaphelyzetben zárt (NC)</source>
        <translation>Normalement fermé (NC)</translation>
    </message>
    <message>
        <source>Invertált működés</source>
        <translation>Fonctionnement inversé</translation>
    </message>
    <message>
        <source>Automatikus riasztás bekapcsoláskor</source>
        <translation>Alarme auto. à la mise sous tension</translation>
    </message>
    <message>
        <source>Visszaállásról is SMS/hívás</source>
        <translation>SMS/appel aussi au rétablissement</translation>
    </message>
    <message>
        <source>Szirénahang</source>
        <translation>Sirène</translation>
    </message>
    <message>
        <source>Hangüzenet küldése</source>
        <translation>Envoi message vocal</translation>
    </message>
    <message>
        <source>Távfelügyelet értesítés</source>
        <translation>Appel télésurveillance</translation>
    </message>
    <message>
        <source>Híváskor nem kell felvenni!</source>
        <translation>Pas besoin de décrocher !</translation>
    </message>
    <message>
        <source>DTMF nyugtázás híváskor</source>
        <translation>Acquit DTMF pendant l&apos;appel</translation>
    </message>
    <message>
        <source>Riasztási feszültség érték</source>
        <translation>Seuil de tension d&apos;alarme</translation>
    </message>
    <message>
        <source>SMS szöveg:</source>
        <translation>Texte SMS :</translation>
    </message>
    <message>
        <source>Értesítendő telefonszámok beállítása:</source>
        <translation>Numéros à prévenir :</translation>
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
        <translation>Appel vocal</translation>
    </message>
</context>
<context>
    <name>FirmwareDownloadWindow</name>
    <message>
        <source>Nincs elérhető új Firmware!</source>
        <translation>Aucun nouveau firmware disponible !</translation>
    </message>
    <message>
        <source>Hangmenü feltöltés tiltása</source>
        <translation>Téléchargement du menu vocal désactivé</translation>
    </message>
    <message>
        <source>Firmware frissítés indítása</source>
        <translation>Démarrer la mise à jour du programme</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Download OLD firmware!</source>
        <translation>Charger l&apos;ANCIEN firmware !</translation>
    </message>
    <message>
        <source>A modulban levő firmware (%1) újabb, mint a betöltendő %2: a betöltés régebbi változatra cseréli. Biztosan betölti?</source>
        <translation>Le firmware du module (%1) est plus récent que %2 à charger : le chargement le remplace par une version plus ancienne. Le charger quand même ?</translation>
    </message>
    <message>
        <source>Hardver: </source>
        <translation>Matériel : </translation>
    </message>
    <message>
        <source>Sikertelen firmware frissítés</source>
        <translation>Échec de la mise à jour du firmware</translation>
    </message>
    <message>
        <source>Sikertelen firmware frissítés: %1</source>
        <translation>Échec de la mise à jour du firmware : %1</translation>
    </message>
    <message>
        <source>Beállítás</source>
        <translation>Paramètre</translation>
    </message>
    <message>
        <source>Előtte</source>
        <translation>Avant</translation>
    </message>
    <message>
        <source>Most</source>
        <translation>Maintenant</translation>
    </message>
    <message>
        <source>Beállítások visszaírása</source>
        <translation>Réécrire les paramètres</translation>
    </message>
    <message>
        <source>Beállítások kiolvasása a frissítés előtt...</source>
        <translation>Lecture des paramètres avant la mise à jour...</translation>
    </message>
    <message>
        <source>Beállítások kiolvasása a frissítés után...</source>
        <translation>Lecture des paramètres après la mise à jour...</translation>
    </message>
    <message>
        <source>A beállítások megmaradtak: %1 beállítás, mind változatlan.</source>
        <translation>Les paramètres ont été conservés : %1 paramètres, tous inchangés.</translation>
    </message>
    <message>
        <source>Beállítások visszaírása...</source>
        <translation>Réécriture des paramètres...</translation>
    </message>
    <message>
        <source>A megőrzött beállítások nem felelnek meg az írás előtti ellenőrzésnek; semmi nem lett elküldve.</source>
        <translation>Les paramètres conservés ne passent pas les contrôles avant écriture ; rien n&apos;a été envoyé.</translation>
    </message>
    <message>
        <source>Beállítások visszaírva, visszaolvasva és összevetve: %1 beállítás a frissítés előtti szerint.</source>
        <translation>Paramètres réécrits, relus et comparés : %1 paramètres comme avant la mise à jour.</translation>
    </message>
    <message>
        <source>%1 beállítás másként olvasható vissza, mint ahogy visszaírtuk.</source>
        <translation>%1 paramètres sont relus autrement qu&apos;ils ont été écrits.</translation>
    </message>
    <message>
        <source>Az új firmware %1 beállítást megváltoztatott; a lista a frissítés előtti és a mostani értéket mutatja.</source>
        <translation>Le nouveau firmware a modifié %1 paramètres ; la liste montre la valeur avant la mise à jour et maintenant.</translation>
    </message>
</context>
<context>
    <name>FirmwareHex</name>
    <message>
        <source>Nem hexadecimális karakter a firmware fájlban (%1. sor, %2. oszlop)</source>
        <translation>Caractère non hexadécimal dans le fichier du firmware (ligne %1, colonne %2)</translation>
    </message>
    <message>
        <source>A firmware fájlban páratlan számú hexadecimális számjegy van</source>
        <translation>Le fichier du firmware contient un nombre impair de chiffres hexadécimaux</translation>
    </message>
</context>
<context>
    <name>FirmwareImageStore</name>
    <message>
        <source>Nincs firmware fájl: %1</source>
        <translation>Aucun fichier de firmware : %1</translation>
    </message>
    <message>
        <source>A firmware fájl nem olvasható: %1</source>
        <translation>Le fichier du firmware est illisible : %1</translation>
    </message>
    <message>
        <source>A firmware kép %1 bájt, nem 65536</source>
        <translation>L&apos;image du firmware fait %1 octets au lieu de 65536</translation>
    </message>
</context>
<context>
    <name>FirmwareUpdate</name>
    <message>
        <source>A firmware frissítés nem fejeződött be: a modult újra frissíteni kell, mielőtt használatba kerül!</source>
        <translation>La mise à jour du firmware n&apos;est pas terminée : le module doit être mis à jour à nouveau avant d&apos;être utilisé !</translation>
    </message>
    <message>
        <source>Ehhez a processzorhoz nincs firmware kép.</source>
        <translation>Aucune image de firmware pour ce processeur.</translation>
    </message>
    <message>
        <source>A programozás csak egy teljes firmware letöltés után indítható.</source>
        <translation>La programmation ne peut démarrer qu&apos;après un téléchargement complet du firmware.</translation>
    </message>
    <message>
        <source>Firmware frissítés sikeres! Új firmware verzió: %1.%2</source>
        <translation>Mise à jour du firmware réussie ! Nouvelle version : %1.%2</translation>
    </message>
    <message>
        <source>A modul a frissítés után a(z) %1 firmware számot jelenti, nem a várt %2-t.</source>
        <translation>Après la mise à jour, le module indique le numéro de firmware %1 au lieu de %2.</translation>
    </message>
    <message>
        <source>Firmware frissítés</source>
        <translation>Mise à jour du firmware</translation>
    </message>
</context>
<context>
    <name>FormBinder</name>
    <message>
        <source>00/ Nem használt</source>
        <translation>00/ Ne pas utilisé</translation>
    </message>
    <message>
        <source>01/ 24h normál bemenet</source>
        <translation>01/ Entrée 24h normale</translation>
    </message>
    <message>
        <source>02/ Tartalék</source>
        <translation>02/ Réserve</translation>
    </message>
    <message>
        <source>03/ Riasztó normál</source>
        <translation>03/ Alarme normale</translation>
    </message>
    <message>
        <source>04/ Riasztó késleltetett</source>
        <translation>04/ Alarme temporisée</translation>
    </message>
    <message>
        <source>05/ Élesít/hatástalanít</source>
        <translation>05/ Marce/Arrêt</translation>
    </message>
    <message>
        <source>Élesítés a kimeneten</source>
        <translation>État armé sur sortie</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>Phone%1</source>
        <translation>Téléphone%1</translation>
    </message>
</context>
<context>
    <name>GateControlWindow</name>
    <message>
        <source>Nem történt küldés vagy mentés; javítsa az értéket.</source>
        <translation>Rien n&apos;a été envoyé ni enregistré ; corrigez la valeur.</translation>
    </message>
    <message>
        <source>Biztosan el akarja küldeni az adatokat?</source>
        <translation>Voulez-vous vraiment envoyer les données ?</translation>
    </message>
    <message>
        <source>Művelet van folyamatban, biztosan ki akar lépni?!</source>
        <translation>Opération en cours, voulez-vous vraiment quitter ?!</translation>
    </message>
    <message>
        <source>Biztosan ki akar lépni?</source>
        <translation>Voulez-vous vraiment quitter ?</translation>
    </message>
    <message>
        <source>Keresés</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Read numbers from memory</source>
        <translation>Lire les numéros de la mémoire</translation>
    </message>
    <message>
        <source>Feltöltés</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Fájlból betöltés</source>
        <translation>Charger fichier</translation>
    </message>
    <message>
        <source>Fájlba mentés</source>
        <translation>Enreg. fichier</translation>
    </message>
    <message>
        <source>Olvasás</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Elküldés</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Újrainditás</source>
        <translation>Redémarrer</translation>
    </message>
    <message>
        <source>Biztosan újra akarja indítani a modult?</source>
        <translation>Voulez-vous vraiment redémarrer le module ?</translation>
    </message>
    <message>
        <source>Egyéb beállítások</source>
        <translation>Autres réglages</translation>
    </message>
    <message>
        <source>Fájlból olvasás</source>
        <translation>Lire depuis un fichier</translation>
    </message>
    <message>
        <source>Modul állapotok megjelenítése</source>
        <translation>Afficher l&apos;état du module</translation>
    </message>
    <message>
        <source>Eseménynapló lekérdezése</source>
        <translation>Lire le journal d&apos;événements</translation>
    </message>
    <message>
        <source>Térerő napló lekérdezése</source>
        <translation>Lire le journal du niveau de signal</translation>
    </message>
    <message>
        <source>Firmware frissítése</source>
        <translation>Mettre à jour le micrologiciel</translation>
    </message>
    <message>
        <source>SIM PIN kód kikapcsolása</source>
        <translation>Désactiver le code PIN SIM</translation>
    </message>
    <message>
        <source>Kártyaegyenleg lekérdezése</source>
        <translation>Consulter le solde de la carte</translation>
    </message>
    <message>
        <source>Bekötési rajz</source>
        <translation>Schéma de câblage</translation>
    </message>
    <message>
        <source>Normál nézetre vált</source>
        <translation>Passer à la vue normale</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Biztonsági kód nem megfelelő</source>
        <translation>Code de sécurité incorrect</translation>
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
        <translation>VUE COMPACTE</translation>
    </message>
    <message>
        <source>%1. kapu</source>
        <translation>Portail %1</translation>
    </message>
    <message>
        <source>Kimenet üzemmód:</source>
        <translation>Mode de sortie :</translation>
    </message>
    <message>
        <source>Idő:</source>
        <translation>Durée :</translation>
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
        <translation>Activation sur appel entrant</translation>
    </message>
    <message>
        <source>Hivószámazonosítással vezérlés</source>
        <translation>Activation par identification appelant</translation>
    </message>
    <message>
        <source>SMS sending, output change</source>
        <translation>Envoi de SMS au changement de sortie</translation>
    </message>
    <message>
        <source>Bővítőmodullal használható!</source>
        <translation>Utilisable avec module d&apos;extension !</translation>
    </message>
    <message>
        <source>Teszt</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>SMS biztonsági kód</source>
        <translation>Code de sécurité SMS</translation>
    </message>
    <message>
        <source>PC-s biztonsági kód</source>
        <translation>Code de sécurité PC</translation>
    </message>
    <message>
        <source>Vezérlő telefonszámok</source>
        <translation>Numéros de commande</translation>
    </message>
    <message>
        <source>Telefonszám</source>
        <translation>Téléphone</translation>
    </message>
    <message>
        <source>%1. kapu vezérlése</source>
        <translation>Commande du portail %1</translation>
    </message>
    <message>
        <source>DTMF vezérlés</source>
        <translation>Commande DTMF</translation>
    </message>
    <message>
        <source>Egyállapotú időzített (MONO)</source>
        <translation>Monostable temporisé (MONO)</translation>
    </message>
    <message>
        <source>Kétállapotú (BI)</source>
        <translation>Bistable (BI)</translation>
    </message>
    <message>
        <source>Élesítés a kimeneten</source>
        <translation>État armé sur la sortie</translation>
    </message>
</context>
<context>
    <name>GateOptionsWindow</name>
    <message>
        <source>Egyéb beállítások</source>
        <translation>Autres réglages</translation>
    </message>
    <message>
        <source>Értesítendő telefonszám (táphiba, táphiba visszaállás, életjel, SMS továbbítás)</source>
        <translation>Numéro à prévenir (coupure secteur, retour secteur, signal de vie, transfert SMS)</translation>
    </message>
    <message>
        <source>Táphiba értesítés</source>
        <translation>Avis de coupure secteur</translation>
    </message>
    <message>
        <source>Értesítési érték</source>
        <translation>Seuil d&apos;avis</translation>
    </message>
    <message>
        <source>SMS szöveg</source>
        <translation>Texte SMS</translation>
    </message>
    <message>
        <source>Táphiba visszaállás értesítés</source>
        <translation>Avis de retour secteur</translation>
    </message>
    <message>
        <source>SMS továbbítás</source>
        <translation>Transfert SMS</translation>
    </message>
    <message>
        <source>Életjel küldés</source>
        <translation>Envoyer un signal de vie</translation>
    </message>
    <message>
        <source>SMS szöveg:</source>
        <translation>Texte SMS :</translation>
    </message>
    <message>
        <source>naponként</source>
        <translation>jours d&apos;intervalle</translation>
    </message>
    <message>
        <source>órakor küldés</source>
        <translation>heure d&apos;envoi</translation>
    </message>
    <message>
        <source>nap múlva az első</source>
        <translation>jours avant le premier</translation>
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
        <translation>Lisez d&apos;abord l&apos;appareil !</translation>
    </message>
    <message>
        <source>Egy művelet még folyamatban van.</source>
        <translation>Une opération est encore en cours.</translation>
    </message>
</context>
<context>
    <name>GprsCidPage</name>
    <message>
        <source>Ostrel nem található</source>
        <translation>Ostrel introuvable</translation>
    </message>
    <message>
        <source>Életjel:</source>
        <translation>Signal de vie :</translation>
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
        <translation>1 heure</translation>
    </message>
    <message>
        <source>Vonalszimulátor:</source>
        <translation>Simulateur de ligne :</translation>
    </message>
    <message>
        <source>Kikapcsolva</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>4 jegyű Ügyfélkód:</source>
        <translation>Code client à 4 chiffres :</translation>
    </message>
    <message>
        <source>Automatikus</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Kézi</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>Bemenet%1 riasztás</source>
        <translation>Entrée%1 alarme</translation>
    </message>
    <message>
        <source>Bemenet%1 visszaállás</source>
        <translation>Entrée%1 rétablissement</translation>
    </message>
    <message>
        <source>Tamper riasztás</source>
        <translation>Alarme autoprotection</translation>
    </message>
    <message>
        <source>Tamper visszaállás</source>
        <translation>Rétablissement autoprotection</translation>
    </message>
    <message>
        <source>Telefon v. riasztás</source>
        <translation>Alarme ligne téléphonique</translation>
    </message>
    <message>
        <source>Telefon v. visszaállás</source>
        <translation>Rétablissement ligne téléphonique</translation>
    </message>
    <message>
        <source>Elküldés</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Olvasás</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Olvasás folyamatban…</source>
        <translation>Lecture en cours…</translation>
    </message>
    <message>
        <source>Olvasás sikeres.</source>
        <translation>Lecture réussie.</translation>
    </message>
    <message>
        <source>Olvasás sikertelen: a modul nem válaszolt (%1 / %2 bájt kiolvasva).</source>
        <translation>Échec de la lecture : le module n&apos;a pas répondu (%1 / %2 octets lus).</translation>
    </message>
    <message>
        <source>Elküldés sikeres: a modul minden bájtot nyugtázott.</source>
        <translation>Envoyé : le module a confirmé chaque octet.</translation>
    </message>
    <message>
        <source>Elküldés sikertelen: a modul nem nyugtázta a(z) %1. bájtot (%2 / %3 bájt elküldve).</source>
        <translation>Échec de l&apos;envoi : le module n&apos;a pas confirmé l&apos;octet %1 (%2 / %3 octets envoyés).</translation>
    </message>
    <message>
        <source>Elküldés folyamatban…</source>
        <translation>Envoi en cours…</translation>
    </message>
</context>
<context>
    <name>GpsPage</name>
    <message>
        <source>GPS vevő használata</source>
        <translation>Utiliser le récepteur GPS</translation>
    </message>
    <message>
        <source>NMEA GPS kódok küldése</source>
        <translation>Envoi des codes NMEA GPS</translation>
    </message>
    <message>
        <source>Spec. 1. üzemmód</source>
        <translation>Mode spécial 1</translation>
    </message>
    <message>
        <source>GPS idő bélyeg mentése naplóba [sec]</source>
        <translation>Horodatage GPS dans le journal [sec]</translation>
    </message>
    <message>
        <source>GPRS küldési idő</source>
        <translation>Période d&apos;envoi GPRS</translation>
    </message>
</context>
<context>
    <name>GpsWiringWindow</name>
    <message>
        <source>Bekötési rajz</source>
        <translation>Schéma de câblage</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>GsmInfoWindow</name>
    <message>
        <source>Network:</source>
        <translation>Réseau :</translation>
    </message>
    <message>
        <source>SIM900 software:</source>
        <translation>Logiciel SIM900 :</translation>
    </message>
    <message>
        <source>Jammer detect:</source>
        <translation>Détection de brouilleur :</translation>
    </message>
    <message>
        <source>IMEI number:</source>
        <translation>Numéro IMEI :</translation>
    </message>
    <message>
        <source>SIM card number:</source>
        <translation>Numéro de carte SIM :</translation>
    </message>
    <message>
        <source>SMS service number:</source>
        <translation>Numéro du centre SMS :</translation>
    </message>
    <message>
        <source>Network type:</source>
        <translation>Type de réseau :</translation>
    </message>
    <message>
        <source>Network name:</source>
        <translation>Nom du réseau :</translation>
    </message>
    <message>
        <source>GSM információk kiolvasva.</source>
        <translation>Informations GSM lues.</translation>
    </message>
    <message>
        <source>A kiolvasás megszakadt.</source>
        <translation>La lecture a été interrompue.</translation>
    </message>
    <message>
        <source>Újraolvasás</source>
        <translation>Relire</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>GsmTestWindow</name>
    <message>
        <source>Megjegyzés</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>A teszt nem indult el: hiányzik a kezelő válasza.</source>
        <translation>Le test n&apos;a pas démarré : une réponse de l&apos;opérateur manque.</translation>
    </message>
    <message>
        <source>A memóriateszt felülírta a modul beállításainak egy részét. Ha most kilép vagy továbblép, a konfigurációt újra el kell küldeni. Folytatja?</source>
        <translation>Le test de mémoire a écrasé une partie des réglages du module. Si vous quittez ou passez maintenant, la configuration doit être renvoyée. Continuer ?</translation>
    </message>
    <message>
        <source>A konfigurációt újra el kell küldeni a modulra!</source>
        <translation>La configuration doit être renvoyée au module !</translation>
    </message>
</context>
<context>
    <name>HandoverReport</name>
    <message>
        <source>BE</source>
        <translation>MARCHE</translation>
    </message>
    <message>
        <source>KI</source>
        <translation>ARRÊT</translation>
    </message>
    <message>
        <source>Átadási jegyzőkönyv</source>
        <translation>Procès-verbal de remise</translation>
    </message>
    <message>
        <source>Eszköz</source>
        <translation>Appareil</translation>
    </message>
    <message>
        <source>Dátum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Modul állapot</source>
        <translation>État du module</translation>
    </message>
    <message>
        <source>GSM Státusz:</source>
        <translation>État GSM :</translation>
    </message>
    <message>
        <source>Hibakód/CID:</source>
        <translation>Code d&apos;erreur/CID :</translation>
    </message>
    <message>
        <source>Térerő</source>
        <translation>Niveau de signal</translation>
    </message>
    <message>
        <source>Bemenet 1:</source>
        <translation>Entrée 1 :</translation>
    </message>
    <message>
        <source>Bemenet 2:</source>
        <translation>Entrée 2 :</translation>
    </message>
    <message>
        <source>Bemenet 3:</source>
        <translation>Entrée 3 :</translation>
    </message>
    <message>
        <source>Bemenet 4:</source>
        <translation>Entrée 4 :</translation>
    </message>
    <message>
        <source>Tamper:</source>
        <translation>Autoprotection :</translation>
    </message>
    <message>
        <source>Tápfeszültség:</source>
        <translation>Alimentation :</translation>
    </message>
    <message>
        <source>Ki 1:</source>
        <translation>Sortie 1 :</translation>
    </message>
    <message>
        <source>Ki 2:</source>
        <translation>Sortie 2 :</translation>
    </message>
    <message>
        <source>Ki 3:</source>
        <translation>Sortie 3 :</translation>
    </message>
    <message>
        <source>Ki 4:</source>
        <translation>Sortie 4 :</translation>
    </message>
    <message>
        <source>Élesítés</source>
        <translation>Armé</translation>
    </message>
    <message>
        <source>Hőmérséklet:</source>
        <translation>Température :</translation>
    </message>
    <message>
        <source>Utolsó CID kód:</source>
        <translation>Dernier code CID :</translation>
    </message>
    <message>
        <source>Utolsó események</source>
        <translation>Derniers événements</translation>
    </message>
    <message>
        <source>Esemény</source>
        <translation>Événement</translation>
    </message>
    <message>
        <source>Megjegyzés</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>Beállítások</source>
        <translation>Paramètres</translation>
    </message>
</context>
<context>
    <name>HandoverReportExport</name>
    <message>
        <source>Átadási jegyzőkönyv mentése</source>
        <translation>Enregistrer le procès-verbal de remise</translation>
    </message>
    <message>
        <source>PDF fájl (*.pdf *.PDF);;HTML fájl (*.html *.htm)</source>
        <translation>Fichier PDF (*.pdf *.PDF);;Fichier HTML (*.html *.htm)</translation>
    </message>
    <message>
        <source>A jegyzőkönyv nem készült el: %1</source>
        <translation>Le procès-verbal n&apos;a pas été écrit : %1</translation>
    </message>
    <message>
        <source>A jegyzőkönyv elkészült: %1</source>
        <translation>Le procès-verbal est écrit : %1</translation>
    </message>
</context>
<context>
    <name>HeartbeatPage</name>
    <message>
        <source>Életjel küldés</source>
        <translation>Envoi du signal de vie</translation>
    </message>
    <message>
        <source>naponként</source>
        <translation>jours d&apos;intervalle</translation>
    </message>
    <message>
        <source>órakor küldés</source>
        <translation>heure d&apos;envoi</translation>
    </message>
    <message>
        <source>nap múlva az első</source>
        <translation>jours avant le 1er envoi</translation>
    </message>
    <message>
        <source>Hanghívás 1. telefonszámra</source>
        <translation>Appel vocal au numéro 1</translation>
    </message>
    <message>
        <source>Teszt</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>SMS szöveg:</source>
        <translation>Texte SMS :</translation>
    </message>
    <message>
        <source>Értesítendő telefonszámok beállítása:</source>
        <translation>Numéros à prévenir :</translation>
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
        <translation>Impossible d&apos;ouvrir le fichier d&apos;historique : %1</translation>
    </message>
    <message>
        <source>Az előzményfájlt a program egy másik példánya használja: %1</source>
        <translation>Une autre instance du programme utilise le fichier d&apos;historique : %1</translation>
    </message>
    <message>
        <source>Az előzményfájl sérült, vagy nem előzményfájl; érintetlenül marad: %1</source>
        <translation>Le fichier d&apos;historique est endommagé ou n&apos;en est pas un ; il reste intact : %1</translation>
    </message>
    <message>
        <source>A lemez megtelt, az előzmény nem írható: %1</source>
        <translation>Le disque est plein ; l&apos;historique ne peut pas être écrit : %1</translation>
    </message>
    <message>
        <source>Az előzményfájl nem írható a lemezre (megtelt a lemez?): %1</source>
        <translation>Le fichier d&apos;historique ne peut pas être écrit sur le disque (disque plein ?) : %1</translation>
    </message>
    <message>
        <source>Az előzményfájl csak olvasható: %1</source>
        <translation>Le fichier d&apos;historique est en lecture seule : %1</translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>Előzmény megnyitva: %1.</source>
        <translation>Entrée d&apos;historique %1 ouverte.</translation>
    </message>
    <message>
        <source>Előzmények</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>Idő</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Művelet</source>
        <translation>Opération</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Micrologiciel</translation>
    </message>
    <message>
        <source>Változás az előzőhöz képest</source>
        <translation>Modifications par rapport au précédent</translation>
    </message>
    <message>
        <source>Megjegyzés</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>Megnyitás</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Mentés fájlba...</source>
        <translation>Enregistrer dans un fichier...</translation>
    </message>
    <message>
        <source>Összehasonlítás...</source>
        <translation>Comparer...</translation>
    </message>
    <message>
        <source>Visszaállítás...</source>
        <translation>Restaurer...</translation>
    </message>
    <message>
        <source>Bezárás</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Küldés</source>
        <translation>Envoi</translation>
    </message>
    <message>
        <source>Sikertelen küldés</source>
        <translation>Envoi échoué</translation>
    </message>
    <message>
        <source>Olvasás</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Még nincs előzmény: minden sikeres olvasás és küldés ide kerül.</source>
        <translation>Pas encore d&apos;historique : chaque lecture et envoi terminés sont conservés ici.</translation>
    </message>
    <message>
        <source>Konfigurációs fájl (*.dat)</source>
        <translation>Fichier de configuration (*.dat)</translation>
    </message>
    <message>
        <source>A(z) %1. bejegyzés elmentve: %2</source>
        <translation>Entrée %1 enregistrée sous %2</translation>
    </message>
</context>
<context>
    <name>InstallerGuideWindow</name>
    <message>
        <source>Telepítői leírás</source>
        <translation>Guide d&apos;installation</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>1. A modult feszültségmentes állapotban szerelje fel, az antennát fém burkolaton kívül, függőlegesen helyezze el.</source>
        <translation>1. Montez le module hors tension ; placez l&apos;antenne verticalement, hors de tout boîtier métallique.</translation>
    </message>
    <message>
        <source>2. Helyezze be a SIM kártyát. A PIN kód kérését kapcsolja ki, vagy a programban adja meg a PIN kódot.</source>
        <translation>2. Insérez la carte SIM. Désactivez la demande de code PIN ou saisissez le code PIN dans le programme.</translation>
    </message>
    <message>
        <source>3. Kösse be a bemeneteket és a kimeneteket a &quot;Bekötési rajz&quot; szerint, majd kapcsolja be a tápellátást (12 V DC).</source>
        <translation>3. Câblez les entrées et les sorties selon le « Schéma de câblage », puis mettez l&apos;alimentation sous tension (12 V CC).</translation>
    </message>
    <message>
        <source>4. Csatlakoztassa a modult a számítógéphez. A program megkeresi, és megnyitja a modul ablakát.</source>
        <translation>4. Raccordez le module à l&apos;ordinateur. Le programme le trouve et ouvre la fenêtre du module.</translation>
    </message>
    <message>
        <source>5. Az &quot;Olvasás&quot; gombbal olvassa ki a beállításokat, állítsa be a telefonszámokat és a bemeneteket, majd az &quot;Elküldés&quot; gombbal írja vissza.</source>
        <translation>5. Lisez les réglages avec « Lecture », réglez les numéros de téléphone et les entrées, puis réécrivez-les avec « Envoi ».</translation>
    </message>
    <message>
        <source>6. Ellenőrizze a működést: a &quot;Modul állapot megjelenítése&quot; ablakban nézze meg a térerőt, majd küldjön próba riasztást.</source>
        <translation>6. Vérifiez le fonctionnement : consultez le niveau de signal dans la fenêtre « État du module », puis envoyez une alarme de test.</translation>
    </message>
</context>
<context>
    <name>IoModuleExchange</name>
    <message>
        <source>A modul hibás nyugtát küldött (%1 helyett %2).</source>
        <translation>Le module a envoyé un accusé de réception erroné (%2 au lieu de %1).</translation>
    </message>
    <message>
        <source>A modul válasza hibás.</source>
        <translation>La réponse du module est erronée.</translation>
    </message>
    <message>
        <source>A modul nem válaszolt.</source>
        <translation>Le module n&apos;a pas répondu.</translation>
    </message>
</context>
<context>
    <name>IoModuleWindow</name>
    <message>
        <source>A modul nyugtázta a beállításokat.</source>
        <translation>Le module a accusé réception des réglages.</translation>
    </message>
    <message>
        <source>A beállítások küldése sikertelen: %1</source>
        <translation>Échec de l&apos;envoi des réglages : %1</translation>
    </message>
    <message>
        <source>Egyállapotú időzített (MONO)</source>
        <translation>Monostable temporisé (MONO)</translation>
    </message>
    <message>
        <source>Kétállapotú (BI)</source>
        <translation>Bistable (BI)</translation>
    </message>
    <message>
        <source>Élesítés a kimeneten</source>
        <translation>État armé sur sortie</translation>
    </message>
    <message>
        <source>GSM hiba</source>
        <translation>Défaut GSM</translation>
    </message>
    <message>
        <source>Sikertelen SMS</source>
        <translation>Échec SMS</translation>
    </message>
    <message>
        <source>PSTN Hiba</source>
        <translation>Défaut RTC</translation>
    </message>
    <message>
        <source>A modul csak az egyállapotú időzített (MONO) és a kétállapotú (BI) módot ismeri. Ezek a kimenetek MONO módban működnek majd:
%1

Elküldi így a beállításokat?</source>
        <translation>Le module ne connaît que le mode monostable temporisé (MONO) et le mode bistable (BI). Ces sorties fonctionneront en mode MONO :
%1

Envoyer les réglages ainsi ?</translation>
    </message>
    <message>
        <source>Az előző küldés még folyamatban van.</source>
        <translation>L&apos;envoi précédent est encore en cours.</translation>
    </message>
    <message>
        <source>A soros port nem nyitható meg.</source>
        <translation>Impossible d&apos;ouvrir le port série.</translation>
    </message>
    <message>
        <source>Küldés folyamatban...</source>
        <translation>Envoi en cours...</translation>
    </message>
    <message>
        <source>Üzemmód:</source>
        <translation>Mode :</translation>
    </message>
    <message>
        <source>Idő:</source>
        <translation>Durée :</translation>
    </message>
    <message>
        <source>Elküldés</source>
        <translation>Envoyer</translation>
    </message>
</context>
<context>
    <name>LiftPage</name>
    <message>
        <source>Invertált működés</source>
        <translation>Fonctionnement inversé</translation>
    </message>
    <message>
        <source>Visszaállásról is SMS/hívás</source>
        <translation>SMS/appel aussi au rétablissement</translation>
    </message>
    <message>
        <source>Érzékenység:</source>
        <translation>Sensibilité :</translation>
    </message>
    <message>
        <source>SMS szöveg:</source>
        <translation>Texte SMS :</translation>
    </message>
    <message>
        <source>Értesítendő telefonszámok beállítása:</source>
        <translation>Numéros à prévenir :</translation>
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
        <translation>Appel vocal</translation>
    </message>
</context>
<context>
    <name>LineSimulatorPage</name>
    <message>
        <source>Vonalszimulátor működési mód</source>
        <translation>Mode du simulateur de ligne</translation>
    </message>
    <message>
        <source>Csak GSM</source>
        <translation>GSM seul</translation>
    </message>
    <message>
        <source>Telefonvonal (PSTN), tartalék GSM</source>
        <translation>Ligne téléphonique (PSTN), secours GSM</translation>
    </message>
    <message>
        <source>GSM, tartalék telefonvonal (PSTN)</source>
        <translation>GSM, secours ligne téléphonique (PSTN)</translation>
    </message>
    <message>
        <source>Vonali feszültség [V]</source>
        <translation>Tension de ligne [V]</translation>
    </message>
    <message>
        <source>Minden bejövő hívást irányít a LINE-ra</source>
        <translation>Tous les appels entrants vers LINE</translation>
    </message>
    <message>
        <source>Tárcsahang tiltása</source>
        <translation>Désactiver la tonalité</translation>
    </message>
    <message>
        <source>DTMF adó erősség (Tx)</source>
        <translation>Niveau émission DTMF (Tx)</translation>
    </message>
    <message>
        <source>DTMF vevő erősség (Rx)</source>
        <translation>Niveau réception DTMF (Rx)</translation>
    </message>
    <message>
        <source>PSTN adó erősség (Tx)</source>
        <translation>Niveau émission PSTN (Tx)</translation>
    </message>
    <message>
        <source>PSTN vevő erősség (Rx)</source>
        <translation>Niveau réception PSTN (Rx)</translation>
    </message>
    <message>
        <source>Jelszint TX</source>
        <translation>Niveau TX</translation>
    </message>
    <message>
        <source>Jelszint RX</source>
        <translation>Niveau RX</translation>
    </message>
    <message>
        <source>PSTN küldés</source>
        <translation>Envoi PSTN</translation>
    </message>
</context>
<context>
    <name>MessageAudio</name>
    <message>
        <source>Ezen a gépen nincs hangbemenet (mikrofon): a felvétel nem indítható.</source>
        <translation>Ce PC n’a pas d’entrée audio (microphone) : l’enregistrement ne peut pas démarrer.</translation>
    </message>
    <message>
        <source>A hangbemenet (%1) nem tud 8 kHz, 8 bit, mono felvételt készíteni.</source>
        <translation>L’entrée audio (%1) ne peut pas enregistrer en 8 kHz, 8 bits, mono.</translation>
    </message>
    <message>
        <source>Ezen a gépen nincs hangkimenet: a lejátszás nem indítható.</source>
        <translation>Ce PC n’a pas de sortie audio : la lecture ne peut pas démarrer.</translation>
    </message>
    <message>
        <source>A hangkimenet (%1) nem tud 8 kHz, 8 bit, mono hangot lejátszani.</source>
        <translation>La sortie audio (%1) ne peut pas lire un son en 8 kHz, 8 bits, mono.</translation>
    </message>
    <message>
        <source>A felvétel nem indult el a hangbemeneten.</source>
        <translation>L’enregistrement n’a pas démarré sur l’entrée audio.</translation>
    </message>
    <message>
        <source>A lejátszás nem indult el a hangkimeneten.</source>
        <translation>La lecture n’a pas démarré sur la sortie audio.</translation>
    </message>
    <message>
        <source>A hangbemenet felvétel közben megszűnt.</source>
        <translation>L&apos;entrée audio a disparu pendant l&apos;enregistrement.</translation>
    </message>
</context>
<context>
    <name>MessageWindow</name>
    <message>
        <source>Lekérés folyamatban, kérem várjon</source>
        <translation>Requête en cours, veuillez patienter</translation>
    </message>
    <message>
        <source>Üzenet</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Sikeresen végrehajtva...</source>
        <translation>Exécuté avec succès...</translation>
    </message>
    <message>
        <source>A lekérdezés sikertelen</source>
        <translation>La requête a échoué</translation>
    </message>
</context>
<context>
    <name>ModemCommands</name>
    <message>
        <source>Helytelen a PIN kód</source>
        <translation>Code PIN incorrect</translation>
    </message>
    <message>
        <source>SIM PIN kód kikapcsolása folyamatban...</source>
        <translation>Désactivation du code PIN de la SIM en cours...</translation>
    </message>
    <message>
        <source>Teszt SMS küldése</source>
        <translation>Envoi du SMS de test</translation>
    </message>
    <message>
        <source>PIN kód rendben!</source>
        <translation>Code PIN correct !</translation>
    </message>
    <message>
        <source>PIN kód kikapcsolva!</source>
        <translation>Code PIN désactivé !</translation>
    </message>
    <message>
        <source>SIM PIN kód kikapcsolás sikertelen, próbálja újra...</source>
        <translation>Échec de la désactivation du code PIN de la SIM, réessayez...</translation>
    </message>
    <message>
        <source>PIN kód hiba</source>
        <translation>Erreur de code PIN</translation>
    </message>
    <message>
        <source>SMS központ számának beállítása</source>
        <translation>Réglage du numéro du centre SMS</translation>
    </message>
    <message>
        <source>Egyenleg lekérdezése</source>
        <translation>Consultation du solde</translation>
    </message>
    <message>
        <source>GSM modem funkció</source>
        <translation>Fonction du modem GSM</translation>
    </message>
    <message>
        <source>Teszt SMS: a címzett átadása a modemnek (%1)...</source>
        <translation>SMS de test : transmission du destinataire au modem (%1)...</translation>
    </message>
    <message>
        <source>A modem nem válaszolt a teszt SMS-re: nem tudni, elküldte-e.</source>
        <translation>Le modem n&apos;a pas répondu au SMS de test : on ne sait pas s&apos;il a été envoyé.</translation>
    </message>
    <message>
        <source>A modem elutasította a teszt SMS-t: %1</source>
        <translation>Le modem a refusé le SMS de test : %1</translation>
    </message>
    <message>
        <source>A modem elfogadta a teszt SMS-t küldésre (%1).</source>
        <translation>Le modem a accepté le SMS de test pour l&apos;envoi (%1).</translation>
    </message>
    <message>
        <source>A teszt SMS küldése megszakadt, a modem nem fogadta el.</source>
        <translation>L&apos;envoi du SMS de test a été interrompu ; le modem ne l&apos;a pas accepté.</translation>
    </message>
</context>
<context>
    <name>ModemExchange</name>
    <message>
        <source>GSM program leállítása...</source>
        <translation>Arrêt du programme GSM...</translation>
    </message>
    <message>
        <source>GSM útvonal beállítása...</source>
        <translation>Vérification de la liaison GSM...</translation>
    </message>
    <message>
        <source>GSM modem üzemmód</source>
        <translation>Mode modem GSM</translation>
    </message>
    <message>
        <source>GSM modem rendben!</source>
        <translation>Modem GSM OK !</translation>
    </message>
    <message>
        <source>Hiba, nincs megadva a telefonszám</source>
        <translation>Erreur, aucun numéro de téléphone indiqué</translation>
    </message>
    <message>
        <source>A telefonszámban csak számjegy, &quot;+&quot;, &quot;*&quot; és &quot;#&quot; lehet: %1</source>
        <translation>Un numéro de téléphone ne peut contenir que des chiffres, « + », « * » et « # » : %1</translation>
    </message>
    <message>
        <source>Próba üzemmódban a GSM modem nem érhető el.</source>
        <translation>En mode d&apos;essai, le modem GSM n&apos;est pas disponible.</translation>
    </message>
    <message>
        <source>A GSM modem nem válaszol!</source>
        <translation>Le modem GSM ne répond pas !</translation>
    </message>
    <message>
        <source>A GSM modem hibát jelzett: az IMEI szám nem olvasható.</source>
        <translation>Le modem GSM a signalé une erreur : le numéro IMEI est illisible.</translation>
    </message>
    <message>
        <source>Nincs SIM kártya a modulban, vagy a modem nem olvassa.</source>
        <translation>Aucune carte SIM dans le module, ou le modem ne la lit pas.</translation>
    </message>
    <message>
        <source>IMEI szám olvasása</source>
        <translation>Lecture du numéro IMEI</translation>
    </message>
    <message>
        <source>GSM információk olvasása</source>
        <translation>Lecture des informations GSM</translation>
    </message>
</context>
<context>
    <name>ModemMenu</name>
    <message>
        <source>Adathívás</source>
        <translation>Appel de données</translation>
    </message>
    <message>
        <source>Kérjük adja meg a telefonszámot, amit felhívjunk</source>
        <translation>Indiquez le numéro de téléphone à appeler</translation>
    </message>
    <message>
        <source>Hanghívás</source>
        <translation>Appel vocal</translation>
    </message>
    <message>
        <source>Adja meg azt a telefonszámot, amire SMS-t szeretne küldeni:</source>
        <translation>Indiquez le numéro de téléphone auquel envoyer le SMS :</translation>
    </message>
    <message>
        <source>Teszt SMS</source>
        <translation>SMS de test</translation>
    </message>
    <message>
        <source>IMEI szám: </source>
        <translation>Numéro IMEI : </translation>
    </message>
    <message>
        <source>PIN kód kikapcsolás</source>
        <translation>Désactivation du code PIN</translation>
    </message>
    <message>
        <source>Adja meg a SIM kártya PIN kódját:</source>
        <translation>Indiquez le code PIN de la carte SIM :</translation>
    </message>
</context>
<context>
    <name>ModuleStatusWindow</name>
    <message>
        <source>Bemenet 1:</source>
        <translation>Entrée 1 :</translation>
    </message>
    <message>
        <source>Bemenet 2:</source>
        <translation>Entrée 2 :</translation>
    </message>
    <message>
        <source>Bemenet 3:</source>
        <translation>Entrée 3 :</translation>
    </message>
    <message>
        <source>Bemenet 4:</source>
        <translation>Entrée 4 :</translation>
    </message>
    <message>
        <source>Tamper:</source>
        <translation>Autoprotection :</translation>
    </message>
    <message>
        <source>Tápfeszültség:</source>
        <translation>Alimentation :</translation>
    </message>
    <message>
        <source>Ki 1:</source>
        <translation>Sortie 1 :</translation>
    </message>
    <message>
        <source>Ki 2:</source>
        <translation>Sortie 2 :</translation>
    </message>
    <message>
        <source>Ki 3:</source>
        <translation>Sortie 3 :</translation>
    </message>
    <message>
        <source>Ki 4:</source>
        <translation>Sortie 4 :</translation>
    </message>
    <message>
        <source>Élesítés</source>
        <translation>Armé</translation>
    </message>
    <message>
        <source>Külső vonal:</source>
        <translation>Ligne :</translation>
    </message>
    <message>
        <source>Külső vonal 2:</source>
        <translation>Ligne 2 :</translation>
    </message>
    <message>
        <source>Modul állapot</source>
        <translation>État du module</translation>
    </message>
    <message>
        <source>Térerő</source>
        <translation>Signal</translation>
    </message>
    <message>
        <source>Hibakód/CID:</source>
        <translation>Code d&apos;erreur/CID :</translation>
    </message>
    <message>
        <source>GSM Státusz:</source>
        <translation>État GSM :</translation>
    </message>
    <message>
        <source>Hőmérséklet:</source>
        <translation>Température :</translation>
    </message>
    <message>
        <source>Utolsó CID kód:</source>
        <translation>Dernier code CID :</translation>
    </message>
    <message>
        <source>Ügyfélkód:</source>
        <translation>N° de compte :</translation>
    </message>
    <message>
        <source>Part+Zóna:</source>
        <translation>Partition+Zone :</translation>
    </message>
    <message>
        <source>Eseménykód:</source>
        <translation>Code d&apos;événement :</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Tesztelés END</source>
        <translation>Test FIN</translation>
    </message>
    <message>
        <source>BE</source>
        <translation>MARCHE</translation>
    </message>
    <message>
        <source>KI</source>
        <translation>ARRÊT</translation>
    </message>
    <message>
        <source>Lekérdezés indítása</source>
        <translation>Lancer l&apos;interrogation</translation>
    </message>
</context>
<context>
    <name>MonitorWindow</name>
    <message>
        <source>Szöveges File</source>
        <translation>Fichier texte</translation>
    </message>
    <message>
        <source>Monitorozás után, kérem indítsa újra a GSM modult!</source>
        <translation>Après la surveillance, veuillez redémarrer le module GSM !</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Monitorablak törlése</source>
        <translation>Effacer la fenêtre du moniteur</translation>
    </message>
    <message>
        <source>Mentés fájlba</source>
        <translation>Enregistrer dans un fichier</translation>
    </message>
    <message>
        <source>Nyomtatás</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Nincs megadva a hibabejelentések szervere (&quot;supportServer&quot; beállítás), ezért a hibajelentés nem küldhető el.</source>
        <translation>Aucun serveur de rapports de panne n&apos;est défini (réglage &quot;supportServer&quot;) ; le rapport ne peut pas être envoyé.</translation>
    </message>
    <message>
        <source>Filenév</source>
        <translation>Nom de fichier</translation>
    </message>
    <message>
        <source>Kérem adja meg az IMEI számát az eszköznek</source>
        <translation>Veuillez saisir le numéro IMEI de l&apos;appareil</translation>
    </message>
    <message>
        <source>Nem megfelelő IMEI szám!</source>
        <translation>Numéro IMEI incorrect !</translation>
    </message>
    <message>
        <source>Hiba leírása</source>
        <translation>Description de la panne</translation>
    </message>
    <message>
        <source>Kérem írja le a hibajelenséget</source>
        <translation>Veuillez décrire la panne</translation>
    </message>
    <message>
        <source>Elküld</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Ez a szöveg megy el a(z) %1 szerverre. Elküldi?</source>
        <translation>Ce texte sera envoyé au serveur %1. L&apos;envoyer ?</translation>
    </message>
    <message>
        <source>Sikertelen küldés</source>
        <translation>Échec de l&apos;envoi</translation>
    </message>
    <message>
        <source>Elküldve; a szerver nem igazolja vissza a beérkezést.</source>
        <translation>Envoyé ; le serveur ne confirme pas la réception.</translation>
    </message>
</context>
<context>
    <name>MonitoringPage</name>
    <message>
        <source>Saját jelzés kódok (CID)</source>
        <translation>Codes événements propres (CID)</translation>
    </message>
    <message>
        <source>Be1:</source>
        <translation>Ent1 :</translation>
    </message>
    <message>
        <source>Be2:</source>
        <translation>Ent2 :</translation>
    </message>
    <message>
        <source>Be3:</source>
        <translation>Ent3 :</translation>
    </message>
    <message>
        <source>Be4:</source>
        <translation>Ent4 :</translation>
    </message>
    <message>
        <source>Tamper:</source>
        <translation>Tamper :</translation>
    </message>
    <message>
        <source>Táp:</source>
        <translation>Alim. :</translation>
    </message>
    <message>
        <source>Életjel</source>
        <translation>Signal de vie</translation>
    </message>
    <message>
        <source>Életjel:</source>
        <translation>Signal de vie :</translation>
    </message>
    <message>
        <source>Nyitás/Zárás</source>
        <translation>Ouverture/fermeture</translation>
    </message>
    <message>
        <source>Nyitás/Zárás:</source>
        <translation>Ouverture/fermeture :</translation>
    </message>
    <message>
        <source>Életjel ciklus: [perc]</source>
        <translation>Période signal de vie : [min]</translation>
    </message>
    <message>
        <source>Hanghívás</source>
        <translation>Appel vocal</translation>
    </message>
    <message>
        <source>Telefonszám 1.</source>
        <translation>Téléphone 1</translation>
    </message>
    <message>
        <source>Telefonszám 2.</source>
        <translation>Téléphone 2</translation>
    </message>
    <message>
        <source>Ügyfélkód</source>
        <translation>Code client</translation>
    </message>
    <message>
        <source>GPRS</source>
        <translation>GPRS</translation>
    </message>
    <message>
        <source>Szerver 1.</source>
        <translation>Serveur 1</translation>
    </message>
    <message>
        <source>APN:</source>
        <translation>APN :</translation>
    </message>
    <message>
        <source>Szerver cím:</source>
        <translation>Adresse serveur :</translation>
    </message>
    <message>
        <source>Felhasználónév:</source>
        <translation>Utilisateur :</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port :</translation>
    </message>
    <message>
        <source>Jelszó:</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>Protokoll:</source>
        <translation>Protocole :</translation>
    </message>
    <message>
        <source>DNS1:</source>
        <translation>DNS1 :</translation>
    </message>
    <message>
        <source>Kapcsolat:</source>
        <translation>Connexion :</translation>
    </message>
    <message>
        <source>DNS2:</source>
        <translation>DNS2 :</translation>
    </message>
    <message>
        <source>Kulcs:</source>
        <translation>Clé :</translation>
    </message>
    <message>
        <source>Szerver 1. tart.</source>
        <translation>Serveur 1 secours</translation>
    </message>
    <message>
        <source>Szerver 2.</source>
        <translation>Serveur 2</translation>
    </message>
    <message>
        <source>Szerver 2. tart.</source>
        <translation>Serveur 2 secours</translation>
    </message>
    <message>
        <source>Teszt jelentés gyakorisága [perc]</source>
        <translation>Période du test cyclique [min]</translation>
    </message>
    <message>
        <source>Contact ID kód:</source>
        <translation>Code Contact ID :</translation>
    </message>
    <message>
        <source>Kisoff jel sikeres átvitel esetén</source>
        <translation>Kissoff si transmission réussie</translation>
    </message>
    <message>
        <source>Saját jelzések küldése GPRS-en</source>
        <translation>Envoi des événements propres par GPRS</translation>
    </message>
    <message>
        <source>GPRS ügyfélkód</source>
        <translation>Code client GPRS</translation>
    </message>
    <message>
        <source>Beállított ügyfélkód</source>
        <translation>Code client programmé</translation>
    </message>
    <message>
        <source>Tip/Ring-ről leszedve</source>
        <translation>Pris sur Tip/Ring</translation>
    </message>
    <message>
        <source>Kikapcsolva</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Datanet APN</source>
        <translation>Datanet APN</translation>
    </message>
    <message>
        <source>Egyéni APN</source>
        <translation>APN personnalisé</translation>
    </message>
    <message>
        <source>Eseménykód</source>
        <translation>Code d&apos;événement</translation>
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
        <translation>Texte SMS à l&apos;arrêt</translation>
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
        <translation>Texte SMS à la mise en marche</translation>
    </message>
    <message>
        <source>Automatikus hatástalanítás (órakor)</source>
        <translation>Arrêt automatique (heure)</translation>
    </message>
    <message>
        <source>Automatikus élesítés (órakor)</source>
        <translation>Marche automatique (heure)</translation>
    </message>
    <message>
        <source>SMS küldése a vezérlő telefonszámra (élesítésről/hatástalanításról)</source>
        <translation>SMS au numéro de commande (mise en marche/arrêt)</translation>
    </message>
</context>
<context>
    <name>OtherPage</name>
    <message>
        <source>Általános</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Körhívás funció</source>
        <translation>Appel cyclique</translation>
    </message>
    <message>
        <source>LED-ek kikapcsolása csukott fedőnél</source>
        <translation>LED éteintes si capot fermé</translation>
    </message>
    <message>
        <source>Kimenet állapotának mentése memóriába</source>
        <translation>Mémoriser l&apos;état des sorties</translation>
    </message>
    <message>
        <source>Hívószám azonosításkor élesít/hatástalanít</source>
        <translation>Marche/arrêt par identification de l&apos;appelant</translation>
    </message>
    <message>
        <source>Mikrofon üzemmód bekapcsolva</source>
        <translation>Mode microphone activé</translation>
    </message>
    <message>
        <source>Hangmenü letiltása</source>
        <translation>Désactiver le menu vocal</translation>
    </message>
    <message>
        <source>Contact ID naplózása</source>
        <translation>Journaliser Contact ID</translation>
    </message>
    <message>
        <source>Csöngetési idő [mp.]</source>
        <translation>Durée de sonnerie [s]</translation>
    </message>
    <message>
        <source>Max. hivásismétlések száma</source>
        <translation>Nombre max. de rappels</translation>
    </message>
    <message>
        <source>Max beszélgetési idő</source>
        <translation>Durée max. de conversation</translation>
    </message>
    <message>
        <source>Belépési késleltetés:</source>
        <translation>Tempo d&apos;entrée :</translation>
    </message>
    <message>
        <source>Kilépési késleltetés:</source>
        <translation>Tempo de sortie :</translation>
    </message>
    <message>
        <source>Digitális bemenet szűrő/érzékenység</source>
        <translation>Filtre/sensibilité entrées numériques</translation>
    </message>
    <message>
        <source>Kikapcsolva</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Alacsony</source>
        <translation>Faible</translation>
    </message>
    <message>
        <source>Normál</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Közepes</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Erős</source>
        <translation>Forte</translation>
    </message>
    <message>
        <source>Bővítőpanel kiválasztása</source>
        <translation>Choix de la carte d&apos;extension</translation>
    </message>
    <message>
        <source>Kimenet bővítő</source>
        <translation>Extension sorties</translation>
    </message>
    <message>
        <source>Riasztó bővítő</source>
        <translation>Extension alarme</translation>
    </message>
    <message>
        <source>BUS bővítő</source>
        <translation>Extension BUS</translation>
    </message>
    <message>
        <source>Élesítés impulzussal</source>
        <translation>Marche par impulsion</translation>
    </message>
    <message>
        <source>SMS</source>
        <translation>SMS</translation>
    </message>
    <message>
        <source>SMS biztonsági kód</source>
        <translation>Code de sécurité SMS</translation>
    </message>
    <message>
        <source>PC biztonsági kód:</source>
        <translation>Code de sécurité PC :</translation>
    </message>
    <message>
        <source>SMS átírányítás</source>
        <translation>Renvoi des SMS</translation>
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
        <translation>Limite SMS par jour</translation>
    </message>
    <message>
        <source>Hiba esetén max próba</source>
        <translation>Essais max. si erreur</translation>
    </message>
    <message>
        <source>SMS szöveg a bemenet visszaállásánál</source>
        <translation>Texte SMS au rétablissement d&apos;entrée</translation>
    </message>
    <message>
        <source>SMS fejléc</source>
        <translation>En-tête SMS</translation>
    </message>
</context>
<context>
    <name>OutputPage</name>
    <message>
        <source>Üzemmód:</source>
        <translation>Mode :</translation>
    </message>
    <message>
        <source>Egyállapotú időzített (MONO)</source>
        <translation>Monostable temporisé (MONO)</translation>
    </message>
    <message>
        <source>Kétállapotú (BI)</source>
        <translation>Bistable (BI)</translation>
    </message>
    <message>
        <source>Élesítés állapotával megegyezik</source>
        <translation>Suit l&apos;état armé</translation>
    </message>
    <message>
        <source>GSM hiba</source>
        <translation>Défaut GSM</translation>
    </message>
    <message>
        <source>Sikertelen SMS</source>
        <translation>Échec SMS</translation>
    </message>
    <message>
        <source>PSTN hiba</source>
        <translation>Défaut PSTN</translation>
    </message>
    <message>
        <source>Idő:</source>
        <translation>Durée :</translation>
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
        <translation>Activation sur alarme</translation>
    </message>
    <message>
        <source>Bejövő híváskor vezérlés</source>
        <translation>Activation sur appel entrant</translation>
    </message>
    <message>
        <source>Hivószámazonosítással vezérlés</source>
        <translation>Activation par identification appelant</translation>
    </message>
    <message>
        <source>SMS küldése a kimenet változásakor</source>
        <translation>SMS au changement d&apos;état de sortie</translation>
    </message>
    <message>
        <source>Bővítőmodullal használható!</source>
        <translation>Utilisable avec module d&apos;extension !</translation>
    </message>
    <message>
        <source>Teszt</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Egyállapotú (MONO) üzemben a kimenet a megadott ideig marad bekapcsolva, kétállapotú (BI) üzemben a következő vezérlésig. Bekapcsolhatja riasztás, bejövő hívás vagy a hívószám azonosítása (a &quot;Vezérlő telefonszámok&quot; jogai szerint). A &quot;Teszt&quot; gomb a modul kimenetét a beállítások elküldése nélkül próbálja ki.</source>
        <translation>En mode monostable (MONO), la sortie reste active pendant la durée indiquée, en mode bistable (BI) jusqu&apos;à la commande suivante. Elle peut être commandée par une alarme, un appel entrant ou l&apos;identification de l&apos;appelant (selon les droits de la page &quot;Numéros de commande&quot;). Le bouton &quot;Test&quot; essaie la sortie du module sans envoyer les réglages.</translation>
    </message>
</context>
<context>
    <name>OutputTimeEdit</name>
    <message>
        <source>Az idő egész szám lehet %1 és %2 között (%3); a beírt érték: &quot;%4&quot;.</source>
        <translation>La durée doit être un nombre entier de %1 à %2 (%3) ; saisi : &quot;%4&quot;.</translation>
    </message>
    <message>
        <source>perc</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>másodperc</source>
        <translation>secondes</translation>
    </message>
</context>
<context>
    <name>PhoneNumbersPage</name>
    <message>
        <source>Telefonszám 1.</source>
        <translation>Téléphone 1</translation>
    </message>
    <message>
        <source>Telefonszám 2.</source>
        <translation>Téléphone 2</translation>
    </message>
    <message>
        <source>Telefonszám 3.</source>
        <translation>Téléphone 3</translation>
    </message>
    <message>
        <source>Telefonszám 4.</source>
        <translation>Téléphone 4</translation>
    </message>
    <message>
        <source>Telefonszám 5.</source>
        <translation>Téléphone 5</translation>
    </message>
    <message>
        <source>Telefonszám 6.</source>
        <translation>Téléphone 6</translation>
    </message>
    <message>
        <source>Telefonszám 7.</source>
        <translation>Téléphone 7</translation>
    </message>
    <message>
        <source>Telefonszám 8.</source>
        <translation>Téléphone 8</translation>
    </message>
    <message>
        <source>A modul ezekre a telefonszámokra küld SMS-t és ezeket hívja; az eseményoldalakon számonként jelölhető ki, ki kapjon értesítést. A számot nemzetközi alakban adja meg: az első helyen &quot;+&quot;, utána számjegyek, legfeljebb 16 karakter (például +36301234567). Üres számhoz nem megy értesítés.</source>
        <translation>Le module envoie ses SMS à ces numéros et les appelle ; sur les pages d&apos;événements, vous choisissez numéro par numéro qui est averti. Saisissez chaque numéro au format international : &quot;+&quot; en première position, puis des chiffres, 16 caractères au plus (par exemple +36301234567). Un numéro vide ne reçoit aucune alerte.</translation>
    </message>
</context>
<context>
    <name>PortDoctor</name>
    <message>
        <source>A port nem létezik: csatlakoztassa az eszközt, vagy válasszon másik portot.</source>
        <translation>Le port n&apos;existe pas : branchez l&apos;appareil ou choisissez un autre port.</translation>
    </message>
    <message>
        <source>Ön tagja a(z) %1 csoportnak, de még a belépése előtti bejelentkezéssel fut: jelentkezzen ki, majd be.</source>
        <translation>Vous êtes dans le groupe %1, mais cette session est antérieure à l&apos;adhésion : déconnectez-vous puis reconnectez-vous.</translation>
    </message>
    <message>
        <source>Ez a felhasználó nem nyithatja meg a portot: futtassa a „%1” parancsot, majd jelentkezzen ki és be.</source>
        <translation>Cet utilisateur ne peut pas ouvrir le port : exécutez « %1 », puis déconnectez-vous et reconnectez-vous.</translation>
    </message>
    <message>
        <source>Ez a felhasználó nem nyithatja meg a portot: futtassa a „%1” parancsot.</source>
        <translation>Cet utilisateur ne peut pas ouvrir le port : exécutez « %1 ».</translation>
    </message>
    <message>
        <source>Ez a felhasználó nem nyithatja meg a portot: kérjen hozzáférést a gép rendszergazdájától.</source>
        <translation>Cet utilisateur ne peut pas ouvrir le port : demandez l&apos;accès à l&apos;administrateur de l&apos;ordinateur.</translation>
    </message>
    <message>
        <source>Egy másik program használja a portot: zárja be azt a programot, majd próbálja újra.</source>
        <translation>Un autre programme a ouvert le port : fermez-le, puis réessayez.</translation>
    </message>
    <message>
        <source>A(z) %1 program használja a portot: zárja be, majd próbálja újra.</source>
        <translation>%1 a ouvert le port : fermez-le, puis réessayez.</translation>
    </message>
    <message>
        <source>Nem válaszolt eszköz az azonosításra: ellenőrizze, hogy az eszköz be van-e kapcsolva, és a kábele ebbe a portba csatlakozik-e.</source>
        <translation>Aucun appareil n&apos;a répondu à l&apos;identification : vérifiez que l&apos;appareil est sous tension et que son câble est sur ce port.</translation>
    </message>
    <message>
        <source>zárolt eszköz</source>
        <translation>appareil verrouillé</translation>
    </message>
    <message>
        <source>ismeretlen eszköz (%1)</source>
        <translation>appareil inconnu (%1)</translation>
    </message>
    <message>
        <source>Nem található soros port: csatlakoztassa az USB-soros átalakítót, vagy adja meg a port elérési útját.</source>
        <translation>Aucun port série trouvé : branchez l&apos;adaptateur USB-série ou saisissez le chemin du port.</translation>
    </message>
    <message>
        <source>igen</source>
        <translation>oui</translation>
    </message>
    <message>
        <source>nem</source>
        <translation>non</translation>
    </message>
    <message>
        <source>USB: %1</source>
        <translation>USB: %1</translation>
    </message>
    <message>
        <source>nincs adat</source>
        <translation>aucune information</translation>
    </message>
    <message>
        <source>Megnyithatja: %1</source>
        <translation>Vous pouvez l&apos;ouvrir : %1</translation>
    </message>
    <message>
        <source>Más program használja: %1</source>
        <translation>Occupé par un autre programme : %1</translation>
    </message>
    <message>
        <source>Eszköz: %1</source>
        <translation>Appareil : %1</translation>
    </message>
    <message>
        <source>nem válaszolt</source>
        <translation>pas de réponse</translation>
    </message>
    <message>
        <source>Rendben.</source>
        <translation>Tout va bien.</translation>
    </message>
    <message>
        <source>Ez egy mappa, nem soros port: adja meg a port eszközfájlját (például /dev/ttyUSB0).</source>
        <translation>Ceci est un dossier, pas un port série: indiquez le fichier de périphérique du port (par exemple /dev/ttyUSB0).</translation>
    </message>
    <message>
        <source>Ez egy közönséges fájl, nem soros port: adja meg a port eszközfájlját (például /dev/ttyUSB0).</source>
        <translation>Ceci est un fichier ordinaire, pas un port série: indiquez le fichier de périphérique du port (par exemple /dev/ttyUSB0).</translation>
    </message>
    <message>
        <source>Ez egy FIFO vagy socket, nem soros port: adja meg a port eszközfájlját (például /dev/ttyUSB0).</source>
        <translation>Ceci est un FIFO ou un socket, pas un port série: indiquez le fichier de périphérique du port (par exemple /dev/ttyUSB0).</translation>
    </message>
    <message>
        <source>Ez egy eszközfájl, de nem soros port: adja meg a port eszközfájlját (például /dev/ttyUSB0).</source>
        <translation>Ceci est un fichier de périphérique, mais pas un port série: indiquez le fichier de périphérique du port (par exemple /dev/ttyUSB0).</translation>
    </message>
    <message>
        <source>Ez a program saját terminálja, nem soros port: adja meg a port eszközfájlját (például /dev/ttyUSB0).</source>
        <translation>Ceci est le terminal du programme, pas un port série: indiquez le fichier de périphérique du port (par exemple /dev/ttyUSB0).</translation>
    </message>
    <message>
        <source>Nem található soros port.</source>
        <translation>Aucun port série trouvé.</translation>
    </message>
    <message>
        <source>Kész: %1 port megvizsgálva, egyiken sem válaszolt eszköz.</source>
        <translation>Terminé : %1 ports examinés, aucun appareil n&apos;a répondu.</translation>
    </message>
    <message>
        <source>Kész: %1 port megvizsgálva. Eszköz válaszolt: %2.</source>
        <translation>Terminé : %1 ports examinés. Un appareil a répondu sur : %2.</translation>
    </message>
</context>
<context>
    <name>PortDoctorWindow</name>
    <message>
        <source>Soros portok ellenőrzése</source>
        <translation>Vérification des ports série</translation>
    </message>
    <message>
        <source>Minden soros port, és hogy mi a teendő, ha valami nincs rendben:</source>
        <translation>Tous les ports série, et que faire en cas de problème :</translation>
    </message>
    <message>
        <source>Újra</source>
        <translation>Recommencer</translation>
    </message>
    <message>
        <source>Bezárás</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>A soros portok vizsgálata folyik: %1 (%2 / %3)…</source>
        <translation>Examen des ports série en cours : %1 (%2 / %3)…</translation>
    </message>
</context>
<context>
    <name>ProductionLog</name>
    <message>
        <source>Az IMEI (%1) nem 15 számjegyből áll, ezért nem készült rekord.</source>
        <translation>L&apos;IMEI (%1) ne compte pas 15 chiffres ; aucun enregistrement n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>A(z) %1 fájl nem olvasható: %2</source>
        <translation>Le fichier %1 ne peut pas être lu : %2</translation>
    </message>
    <message>
        <source>A(z) %1 fájl nem írható: %2</source>
        <translation>Le fichier %1 ne peut pas être écrit : %2</translation>
    </message>
</context>
<context>
    <name>ProductionTest</name>
    <message>
        <source>A teszt telefonszám csak számjegyet, &quot;+&quot;, &quot;*&quot; és &quot;#&quot; jelet tartalmazhat.</source>
        <translation>Le numéro de téléphone de test ne peut contenir que des chiffres, &quot;+&quot;, &quot;*&quot; et &quot;#&quot;.</translation>
    </message>
    <message>
        <source>GSM program leállítása...</source>
        <translation>Arrêt du programme GSM...</translation>
    </message>
    <message>
        <source>Hibás IMEI a modemtől: nem 15 számjegy.</source>
        <translation>IMEI erroné du modem : pas 15 chiffres.</translation>
    </message>
    <message>
        <source>Regisztrált jelölés írása</source>
        <translation>Écriture de la marque d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Gyári teszt</source>
        <translation>Test d&apos;usine</translation>
    </message>
</context>
<context>
    <name>ReportEventNames</name>
    <message>
        <source>Vonalszimulátor újraindult</source>
        <translation>Simulateur de ligne redémarré</translation>
    </message>
    <message>
        <source>Contact ID nyugtázva</source>
        <translation>Contact ID acquitté</translation>
    </message>
    <message>
        <source>Contact ID ellenőrzési hiba</source>
        <translation>Erreur de contrôle Contact ID</translation>
    </message>
    <message>
        <source>GPRS hiba</source>
        <translation>Erreur GPRS</translation>
    </message>
    <message>
        <source>Zavaró jel észlelve</source>
        <translation>Brouilleur détecté</translation>
    </message>
    <message>
        <source>Zavaró jel megszűnt</source>
        <translation>Fin du brouillage</translation>
    </message>
    <message>
        <source>SMS elküldve</source>
        <translation>SMS envoyé</translation>
    </message>
    <message>
        <source>Bejövő SMS</source>
        <translation>SMS entrant</translation>
    </message>
    <message>
        <source>SMS küldése sikertelen</source>
        <translation>Échec de l&apos;envoi du SMS</translation>
    </message>
    <message>
        <source>Kimenő hívás (sikeres)</source>
        <translation>Appel sortant (réussi)</translation>
    </message>
    <message>
        <source>Első riasztás (BE1)</source>
        <translation>Première alarme (E1)</translation>
    </message>
    <message>
        <source>Vezérlő indulása/újraindulása</source>
        <translation>Démarrage/redémarrage du contrôleur</translation>
    </message>
    <message>
        <source>Kimenet vezérlése (GPRS)</source>
        <translation>Commande de sortie (GPRS)</translation>
    </message>
    <message>
        <source>Belépés a hangmenübe</source>
        <translation>Entrée dans le menu vocal</translation>
    </message>
    <message>
        <source>GPS időbélyeg</source>
        <translation>Horodatage GPS</translation>
    </message>
    <message>
        <source>SMS küldés leállítva</source>
        <translation>Envoi de SMS arrêté</translation>
    </message>
    <message>
        <source>Napi SMS korlát elérve</source>
        <translation>Limite quotidienne de SMS atteinte</translation>
    </message>
    <message>
        <source>Telefoncsörgés</source>
        <translation>Sonnerie du téléphone</translation>
    </message>
    <message>
        <source>Hívás</source>
        <translation>Appel</translation>
    </message>
    <message>
        <source>Hőmérséklet max</source>
        <translation>Température max</translation>
    </message>
    <message>
        <source>Hőmérséklet min</source>
        <translation>Température min</translation>
    </message>
    <message>
        <source>Kimenet %1</source>
        <translation>Sortie %1</translation>
    </message>
</context>
<context>
    <name>ScreenSizeWindow</name>
    <message>
        <source>Képernyőfelbontás</source>
        <translation>Résolution d&apos;écran</translation>
    </message>
    <message>
        <source>  Képernyőfelbontás  </source>
        <translation>  Résolution d&apos;écran  </translation>
    </message>
    <message>
        <source>A program ablakai a kiválasztott képernyőfelbontáshoz igazodnak.</source>
        <translation>Les fenêtres du programme s&apos;adaptent à la résolution d&apos;écran choisie.</translation>
    </message>
    <message>
        <source>A modósításokhoz újrainditás szükséges!</source>
        <translation>La modification nécessite un redémarrage du programme !</translation>
    </message>
    <message>
        <source>Beállít</source>
        <translation>Appliquer</translation>
    </message>
</context>
<context>
    <name>SearchWindow</name>
    <message>
        <source>Csatlakoztassa a modult a számítógéphez. A program megkeresi, és a felismert modul ablakát magától megnyitja.</source>
        <translation>Raccordez le module à l&apos;ordinateur. Le programme le recherche et ouvre lui-même la fenêtre du module reconnu.</translation>
    </message>
    <message>
        <source>Bemutató modul nélkül: jobb egérgomb egy képen, majd &quot;Start DEMO&quot;.</source>
        <translation>Démonstration sans module : clic droit sur une image, puis « Start DEMO ».</translation>
    </message>
</context>
<context>
    <name>SendChanges</name>
    <message>
        <source>küldési szabály</source>
        <translation>règle d&apos;envoi</translation>
    </message>
    <message>
        <source>A küldés egyetlen beállítást sem változtat meg az eszközben.</source>
        <translation>L&apos;envoi ne modifie aucun réglage de l&apos;appareil.</translation>
    </message>
    <message>
        <source>Az eszközben változó beállítások száma: %1.</source>
        <translation>Réglages modifiés dans l&apos;appareil : %1.</translation>
    </message>
    <message>
        <source>Ebből a küldési szabályok miatt: %1 (jelölve).</source>
        <translation>Dont par les règles d&apos;envoi : %1 (marqués).</translation>
    </message>
</context>
<context>
    <name>SettingCaptions</name>
    <message>
        <source>GPRS szerver cím</source>
        <translation>Adresse du serveur GPRS</translation>
    </message>
    <message>
        <source>GPRS szerver IP cím</source>
        <translation>Adresse IP du serveur GPRS</translation>
    </message>
    <message>
        <source>GPRS APN</source>
        <translation>GPRS APN</translation>
    </message>
    <message>
        <source>Firmware verzió</source>
        <translation>Version du firmware</translation>
    </message>
    <message>
        <source>Firmware build</source>
        <translation>Build du firmware</translation>
    </message>
    <message>
        <source>Teszt jelentés</source>
        <translation>Rapport de test</translation>
    </message>
    <message>
        <source>Jogok</source>
        <translation>Droits</translation>
    </message>
    <message>
        <source>%1. sor</source>
        <translation>Ligne %1</translation>
    </message>
    <message>
        <source>(üres)</source>
        <translation>(vide)</translation>
    </message>
    <message>
        <source>igen</source>
        <translation>oui</translation>
    </message>
    <message>
        <source>nem</source>
        <translation>non</translation>
    </message>
    <message>
        <source>(nincs kiválasztva)</source>
        <translation>(aucune sélection)</translation>
    </message>
</context>
<context>
    <name>SettingsCompare</name>
    <message>
        <source>Bemenet 1.</source>
        <translation>Entrée 1</translation>
    </message>
    <message>
        <source>Bemenet 2.</source>
        <translation>Entrée 2</translation>
    </message>
    <message>
        <source>Bemenet 3.</source>
        <translation>Entrée 3</translation>
    </message>
    <message>
        <source>Bemenet 4.</source>
        <translation>Entrée 4</translation>
    </message>
    <message>
        <source>Kimenet 1.</source>
        <translation>Sortie 1</translation>
    </message>
    <message>
        <source>Kimenet 2.</source>
        <translation>Sortie 2</translation>
    </message>
    <message>
        <source>Kimenet 3.</source>
        <translation>Sortie 3</translation>
    </message>
    <message>
        <source>Kimenet 4.</source>
        <translation>Sortie 4</translation>
    </message>
    <message>
        <source>Telefonszámok</source>
        <translation>Téléphones</translation>
    </message>
    <message>
        <source>Alapadatok</source>
        <translation>Données de base</translation>
    </message>
    <message>
        <source>Sebesség</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Emelés</source>
        <translation>Levage</translation>
    </message>
    <message>
        <source>Tamper</source>
        <translation>Tamper</translation>
    </message>
    <message>
        <source>Tápmonitor</source>
        <translation>Alimentation</translation>
    </message>
    <message>
        <source>Hőmérséklet</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>Életjel küldése</source>
        <translation>Signal de vie</translation>
    </message>
    <message>
        <source>Anti-Jammer</source>
        <translation>Anti-Jammer</translation>
    </message>
    <message>
        <source>Nyitás/zárás</source>
        <translation>Ouverture/fermeture</translation>
    </message>
    <message>
        <source>Hangok</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Távfelügyelet</source>
        <translation>Télésurveillance</translation>
    </message>
    <message>
        <source>Vonalszimulátor</source>
        <translation>Simulateur ligne</translation>
    </message>
    <message>
        <source>Jelszint TX</source>
        <translation>Niveau TX</translation>
    </message>
    <message>
        <source>Jelszint RX</source>
        <translation>Niveau RX</translation>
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
        <translation>Numéros de commande</translation>
    </message>
    <message>
        <source>Egyéb</source>
        <translation>Autres</translation>
    </message>
    <message>
        <source>%1 és még %2</source>
        <translation>%1 et %2 de plus</translation>
    </message>
</context>
<context>
    <name>SignalChartWindow</name>
    <message>
        <source>Olvasás</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>A modul nem válaszolt: a(z) %1. blokk kérése ismétlődik (%2×).</source>
        <translation>Le module n&apos;a pas répondu : le bloc %1 est redemandé (%2×).</translation>
    </message>
    <message>
        <source>Olvasás: %1 / %2 blokk, eddig %3 érték. (A napló vége előbb is jöhet.)</source>
        <translation>Lecture : %1 / %2 blocs, %3 valeurs jusqu&apos;ici. (Le journal peut finir plus tôt.)</translation>
    </message>
    <message>
        <source>A kiolvasás megszakadt: %1 érték látható.</source>
        <translation>La lecture a été interrompue : %1 valeurs sont affichées.</translation>
    </message>
    <message>
        <source>Kiolvasás kész: a modul nem tárol térerő előzményt.</source>
        <translation>Lecture terminée : le module ne garde aucun historique du signal.</translation>
    </message>
    <message>
        <source>Kiolvasás kész: %1 érték.</source>
        <translation>Lecture terminée : %1 valeurs.</translation>
    </message>
</context>
<context>
    <name>SignalHistoryRead</name>
    <message>
        <source>Térerő előzmények olvasása</source>
        <translation>Lecture de l&apos;historique du signal</translation>
    </message>
</context>
<context>
    <name>SimPhoneBook</name>
    <message>
        <source>%1. sor: %2</source>
        <translation>Ligne %1 : %2</translation>
    </message>
    <message>
        <source>GSM telefonkönyv olvasás...</source>
        <translation>Lecture du répertoire GSM...</translation>
    </message>
    <message>
        <source>GSM Telefonkönyv beírás sikeres!</source>
        <translation>Écriture du répertoire GSM réussie !</translation>
    </message>
    <message>
        <source>GSM telefonkönyv beírás kész, sikertelen bejegyzések: %1</source>
        <translation>Écriture du répertoire GSM terminée, entrées refusées : %1</translation>
    </message>
    <message>
        <source>GSM telefonkönyv beírás...</source>
        <translation>Écriture du répertoire GSM...</translation>
    </message>
    <message>
        <source>GSM telefonkönyv olvasás kész!</source>
        <translation>Lecture du répertoire GSM terminée !</translation>
    </message>
    <message>
        <source>A SIM telefonkönyv átvitele megszakadt.</source>
        <translation>Le transfert du répertoire SIM a été interrompu.</translation>
    </message>
    <message>
        <source>%1. sor: legfeljebb %2 bejegyzés írható a SIM kártyára</source>
        <translation>Ligne %1 : au plus %2 entrées peuvent être écrites sur la carte SIM</translation>
    </message>
    <message>
        <source>SIM kártya írása</source>
        <translation>Écriture de la carte SIM</translation>
    </message>
    <message>
        <source>SIM kártya olvasása</source>
        <translation>Lecture de la carte SIM</translation>
    </message>
</context>
<context>
    <name>SmsServiceNumberWindow</name>
    <message>
        <source>Sikeres bejegyzés</source>
        <translation>Enregistrement réussi</translation>
    </message>
    <message>
        <source>Sikertelen bejegyzés</source>
        <translation>Échec de l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Hiba, nincs megadva a telefonszám</source>
        <translation>Erreur, aucun numéro de téléphone indiqué</translation>
    </message>
    <message>
        <source>Beállítás folyamatban!</source>
        <translation>Réglage en cours !</translation>
    </message>
    <message>
        <source>SMS szerviz szám beállítása</source>
        <translation>Numéro du centre SMS</translation>
    </message>
    <message>
        <source>SMS központ telefonszáma:</source>
        <translation>Numéro du centre SMS :</translation>
    </message>
    <message>
        <source>Beállítás / Újrainditás</source>
        <translation>Régler / Redémarrer</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>SpeedPage</name>
    <message>
        <source>Invertált működés</source>
        <translation>Fonctionnement inversé</translation>
    </message>
    <message>
        <source>Visszaállásról is SMS/hívás</source>
        <translation>SMS/appel aussi au rétablissement</translation>
    </message>
    <message>
        <source>Sebesség határ [km/h]:</source>
        <translation>Limite de vitesse [km/h] :</translation>
    </message>
    <message>
        <source>SMS szöveg:</source>
        <translation>Texte SMS :</translation>
    </message>
    <message>
        <source>Értesítendő telefonszámok beállítása:</source>
        <translation>Numéros à prévenir :</translation>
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
        <translation>Appel vocal</translation>
    </message>
</context>
<context>
    <name>StartWindow</name>
    <message>
        <source>Válasszon nyelvet</source>
        <translation>Choisir la langue</translation>
    </message>
    <message>
        <source>COM port automatikus keresése</source>
        <translation>Recherche auto du port COM</translation>
    </message>
    <message>
        <source>  Termékek - kipróbálás  </source>
        <translation>  Produits - essai  </translation>
    </message>
    <message>
        <source>Próba</source>
        <translation>Démo</translation>
    </message>
    <message>
        <source>  Termékcsatlakoztatás  </source>
        <translation>  Connexion produit  </translation>
    </message>
    <message>
        <source>Indít</source>
        <translation>Commencer</translation>
    </message>
    <message>
        <source>Indít/Alapértelmezett konfig</source>
        <translation>Commencer/Config. par défaut</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Válaszon COM portot</source>
        <translation>Choisir le port COM</translation>
    </message>
    <message>
        <source>Válasszon COM portot</source>
        <translation>Choisir le port COM</translation>
    </message>
    <message>
        <source>Keresés</source>
        <translation>Recherché</translation>
    </message>
    <message>
        <source>version: </source>
        <translation>version: </translation>
    </message>
    <message>
        <source>Egyik porton sem válaszolt eszköz. A keresés a kiválasztott portra tér vissza.</source>
        <translation>Aucun appareil n&apos;a répondu sur aucun port. La recherche revient au port choisi.</translation>
    </message>
    <message>
        <source>Keresés leállítása</source>
        <translation>Arrêter la recherche</translation>
    </message>
    <message>
        <source>A soros portok ellenőrzése: hozzáférés, foglaltság, válaszoló eszköz</source>
        <translation>Vérifier les ports série : accès, occupation, appareil qui répond</translation>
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
        <translation>Interrogation de l&apos;état du module</translation>
    </message>
</context>
<context>
    <name>StatusText</name>
    <message>
        <source>Hálózatra nincs feljelentkezve</source>
        <translation>Non enregistré sur le réseau</translation>
    </message>
    <message>
        <source>Saját hálózatra feljelentkezve</source>
        <translation>Enregistré sur le réseau domestique</translation>
    </message>
    <message>
        <source>Hálózatra nincs feljelentkezve, előző roaming volt</source>
        <translation>Non enregistré sur le réseau, auparavant en itinérance</translation>
    </message>
    <message>
        <source>Roaming hálózatra feljelentkezve</source>
        <translation>Enregistré sur un réseau en itinérance</translation>
    </message>
    <message>
        <source>Nincs hiba.</source>
        <translation>Aucune erreur.</translation>
    </message>
    <message>
        <source>Modem konfigurálás</source>
        <translation>Configuration du modem</translation>
    </message>
    <message>
        <source>GSM modul nem látható!</source>
        <translation>Module GSM introuvable !</translation>
    </message>
    <message>
        <source>SIM kártya nincs behelyezve!</source>
        <translation>Carte SIM non insérée !</translation>
    </message>
    <message>
        <source>SIM kártya PIN kóddal zárolva!</source>
        <translation>Carte SIM verrouillée par code PIN !</translation>
    </message>
    <message>
        <source>GSM modem módban van</source>
        <translation>GSM en mode modem</translation>
    </message>
    <message>
        <source>Nincs kapcsolat</source>
        <translation>Pas de connexion</translation>
    </message>
    <message>
        <source>Csatlakozva</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <source>Roaming</source>
        <translation>Itinérance</translation>
    </message>
    <message>
        <source>Vonali feszültség: </source>
        <translation>Tension de ligne : </translation>
    </message>
    <message>
        <source>GSM idő: </source>
        <translation>Heure GSM : </translation>
    </message>
</context>
<context>
    <name>TemperaturePage</name>
    <message>
        <source>Típus:</source>
        <translation>Type :</translation>
    </message>
    <message>
        <source>00/ Nem használt</source>
        <translation>00/ Ne pas utilisé</translation>
    </message>
    <message>
        <source>01/ 24h normál bemenet</source>
        <translation>01/ Entrée 24h normale</translation>
    </message>
    <message>
        <source>02/ Központi bemenet</source>
        <translation>02/ Entrée centrale</translation>
    </message>
    <message>
        <source>03/ Központi késl. bemenet</source>
        <translation>03/ Entrée centrale tempo.</translation>
    </message>
    <message>
        <source>04/ Késletetet bemenet</source>
        <translation>04/ Entrée temporisée</translation>
    </message>
    <message>
        <source>05/ Ki/be kapcsolás</source>
        <translation>05/ Marche/Arrêt</translation>
    </message>
    <message>
        <source>Invertált működés</source>
        <translation>Fonctionnement inversé</translation>
    </message>
    <message>
        <source>Visszaállásról is SMS/hívás</source>
        <translation>SMS/appel aussi au rétablissement</translation>
    </message>
    <message>
        <source>Max. hőmérséklet</source>
        <translation>Température max.</translation>
    </message>
    <message>
        <source>Min. hőmérséklet</source>
        <translation>Température min.</translation>
    </message>
    <message>
        <source>Bővítőmodullal használható!</source>
        <translation>Utilisable avec module d&apos;extension !</translation>
    </message>
    <message>
        <source>Értesítendő telefonszámok beállítása:</source>
        <translation>Numéros à prévenir :</translation>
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
        <translation>Appel vocal</translation>
    </message>
</context>
<context>
    <name>TrackerExchange</name>
    <message>
        <source>Nem megfelelő hosszúságú a megadott IP cim</source>
        <translation>L&apos;adresse IP indiquée n&apos;a pas la bonne longueur</translation>
    </message>
    <message>
        <source>Tizedespont nem megfelelő helyen...</source>
        <translation>Point mal placé...</translation>
    </message>
    <message>
        <source>Nem megfelelő hosszúságú a megadott PORT cim</source>
        <translation>Le PORT indiqué n&apos;a pas la bonne longueur</translation>
    </message>
    <message>
        <source>Túl hosszú APN név Kérem vegye fel a kapcsolatot a fejlesztőkkel...</source>
        <translation>Nom APN trop long. Veuillez contacter les développeurs...</translation>
    </message>
    <message>
        <source>Összes adat kiolvasása sikeres!</source>
        <translation>Lecture des données réussie !</translation>
    </message>
    <message>
        <source>Olvasás /régi/</source>
        <translation>Lecture /ancien/</translation>
    </message>
    <message>
        <source>Olvasás /új/</source>
        <translation>Lecture /nouveau/</translation>
    </message>
    <message>
        <source>Egy művelet még folyamatban van.</source>
        <translation>Une opération est encore en cours.</translation>
    </message>
    <message>
        <source>Irás OK.</source>
        <translation>Écriture OK.</translation>
    </message>
    <message>
        <source>írás /régi/</source>
        <translation>écriture /ancien/</translation>
    </message>
    <message>
        <source>Előbb olvassa ki a készüléket!</source>
        <translation>Lisez d&apos;abord l&apos;appareil !</translation>
    </message>
    <message>
        <source>Írás /új/</source>
        <translation>Écriture /nouveau/</translation>
    </message>
</context>
<context>
    <name>TrackerWindow</name>
    <message>
        <source>PC szoftver verzió: 1.0</source>
        <translation>Version du logiciel PC : 1.0</translation>
    </message>
    <message>
        <source>Nem megfelelo karakter</source>
        <translation>Caractère non valide</translation>
    </message>
    <message>
        <source>KELPO konfigurációs lap</source>
        <translation>Page de configuration KELPO</translation>
    </message>
    <message>
        <source>APN Név&gt;</source>
        <translation>Nom APN&gt;</translation>
    </message>
    <message>
        <source>G sensor tiltása</source>
        <translation>Désactiver le capteur G</translation>
    </message>
    <message>
        <source>Olvasás</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Elküldés</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Parancsok</source>
        <translation>Commandes</translation>
    </message>
    <message>
        <source>Irás</source>
        <translation>Écriture</translation>
    </message>
    <message>
        <source>IP cimek</source>
        <translation>Adresses IP</translation>
    </message>
    <message>
        <source>Egyéb</source>
        <translation>Autres</translation>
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
        <translation>la valeur enregistrée reste (%1)</translation>
    </message>
    <message>
        <source>%1 kerül az eszközbe</source>
        <translation>%1 est écrit dans l&apos;appareil</translation>
    </message>
</context>
<context>
    <name>VoiceHeader</name>
    <message>
        <source>ERROR, hibás file</source>
        <translation>ERROR, fichier erroné</translation>
    </message>
    <message>
        <source>%1 érték kell, a fájlban csak %2 sor van.</source>
        <translation>Il faut %1 valeurs, le fichier n’a que %2 lignes.</translation>
    </message>
    <message>
        <source>a %1. sor első mezője nem 0 és 65535 közötti szám.</source>
        <translation>le premier champ de la ligne %1 n’est pas un nombre de 0 à 65535.</translation>
    </message>
    <message>
        <source>Rossz formátum</source>
        <translation>Format incorrect</translation>
    </message>
    <message>
        <source>A hangmenü fájl rövidebb a fejlécnél: %1</source>
        <translation>Le fichier du menu vocal est plus court que l’en-tête : %1</translation>
    </message>
</context>
<context>
    <name>VoicePage</name>
    <message>
        <source>Azonosító üzenet lejátszása az esemény üzenet előtt</source>
        <translation>Message d&apos;identification avant le message d&apos;événement</translation>
    </message>
    <message>
        <source>Hangüzenetek</source>
        <translation>Messages vocaux</translation>
    </message>
    <message>
        <source>Azonosító:</source>
        <translation>Identifiant :</translation>
    </message>
    <message>
        <source>Kattintson ide a hangfájl kiválasztásához</source>
        <translation>Cliquez ici pour choisir le fichier audio</translation>
    </message>
    <message>
        <source>Feltöltés</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Lejátszás</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Leállítás</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Felvétel</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Bemenet 1:</source>
        <translation>Entrée 1 :</translation>
    </message>
    <message>
        <source>Bemenet 2:</source>
        <translation>Entrée 2 :</translation>
    </message>
    <message>
        <source>Bemenet 3:</source>
        <translation>Entrée 3 :</translation>
    </message>
    <message>
        <source>Bemenet 4:</source>
        <translation>Entrée 4 :</translation>
    </message>
    <message>
        <source>Tápfesz.:</source>
        <translation>Alimentation :</translation>
    </message>
    <message>
        <source>Tamper:</source>
        <translation>Autoprotection :</translation>
    </message>
    <message>
        <source>Hangfájl formátuma: 8Khz, 8bit, mono, PCM</source>
        <translation>Format du fichier audio : 8Khz, 8bit, mono, PCM</translation>
    </message>
    <message>
        <source>Megszakítás</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>VoicePageView</name>
    <message>
        <source>Voice Files (*.wav *.WAV);;All Files (*)</source>
        <translation>Fichiers audio (*.wav *.WAV);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>Interne</translation>
    </message>
    <message>
        <source>Nem készült felvétel.</source>
        <translation>Rien n&apos;a été enregistré.</translation>
    </message>
    <message>
        <source>Az addig felvett %1 mentve.</source>
        <translation>Les %1 enregistrées jusque-là ont été sauvegardées.</translation>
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
        <translation>Le son de sirène dépasse %1 blocs : sa fin est omise pour ne pas écraser les sons DTMF.</translation>
    </message>
    <message>
        <source>Hibás átvitel</source>
        <translation>Transfert erroné</translation>
    </message>
    <message>
        <source>Hangfeltöltés sikeres!</source>
        <translation>Téléchargement du son réussi !</translation>
    </message>
    <message>
        <source>Hangfeltöltés</source>
        <translation>Envoi des messages vocaux</translation>
    </message>
    <message>
        <source>A hang túl hosszú (%1 mp); ide legfeljebb %2 mp fér. Semmi sem lett elküldve.</source>
        <translation>Le son est trop long (%1 s) ; %2 s au plus tiennent ici. Rien n&apos;a été envoyé.</translation>
    </message>
</context>
<context>
    <name>VoiceUploadTools</name>
    <message>
        <source>Próba módban nincs csatlakoztatott eszköz: a feltöltés nem indul.</source>
        <translation>En mode essai aucun appareil n’est connecté : l’envoi ne démarre pas.</translation>
    </message>
    <message>
        <source>Egy másik művelet fut, várja meg a végét.</source>
        <translation>Une autre opération est en cours ; attendez qu’elle se termine.</translation>
    </message>
    <message>
        <source>VOICE fejlcéc szerkesztő</source>
        <translation>Éditeur d’en-tête VOICE</translation>
    </message>
    <message>
        <source>fejléc file (*.csv *.CSV)</source>
        <translation>fichier d’en-tête (*.csv *.CSV)</translation>
    </message>
    <message>
        <source>A hangmenü fejléce beírva: %1</source>
        <translation>En-tête du menu vocal écrit : %1</translation>
    </message>
    <message>
        <source>Hangmappa (sziréna, DTMF):</source>
        <translation>Dossier audio (sirène, DTMF) :</translation>
    </message>
</context>
<context>
    <name>WavFile</name>
    <message>
        <source>Rossz formátum</source>
        <translation>Mauvais format</translation>
    </message>
    <message>
        <source>%1 Hz, %2 bit, %3 csatorna, formátumkód %4; 8000 Hz, 8 bit, mono PCM kell.</source>
        <translation>%1 Hz, %2 bits, %3 canaux, code de format %4 ; il faut 8000 Hz, 8 bits, PCM mono.</translation>
    </message>
    <message>
        <source>A hangfájl nem nyitható meg: %1</source>
        <translation>Impossible d&apos;ouvrir le fichier son : %1</translation>
    </message>
</context>
<context>
    <name>WindowSet</name>
    <message>
        <source>Az előzmények nem menthetők; az átvitel ettől függetlenül rendben lezajlott.

%1</source>
        <translation>L&apos;historique ne peut pas être enregistré ; le transfert lui-même s&apos;est terminé normalement.

%1</translation>
    </message>
</context>
<context>
    <name>WiringDiagram</name>
    <message>
        <source>Ehhez az eszköztípushoz nincs bekötési rajz.</source>
        <translation>Il n&apos;existe pas de schéma de câblage pour ce type d&apos;appareil.</translation>
    </message>
    <message>
        <source>GSM antenna</source>
        <translation>Antenne GSM</translation>
    </message>
    <message>
        <source>GPS antenna</source>
        <translation>Antenne GPS</translation>
    </message>
    <message>
        <source>Sorkapocs, balról jobbra</source>
        <translation>Bornier, de gauche à droite</translation>
    </message>
    <message>
        <source>Tápegység 12 V DC</source>
        <translation>Alimentation 12 V CC</translation>
    </message>
    <message>
        <source>Szabotázskapcsoló a GND kapocsra</source>
        <translation>Contact d&apos;autoprotection vers la borne GND</translation>
    </message>
    <message>
        <source>A riasztóközpont tárcsázója</source>
        <translation>Transmetteur de la centrale d&apos;alarme</translation>
    </message>
    <message>
        <source>Vezetékes telefonvonal</source>
        <translation>Ligne téléphonique filaire</translation>
    </message>
    <message>
        <source>Kaputelefon mikrofon</source>
        <translation>Microphone du portier</translation>
    </message>
    <message>
        <source>Kaputelefon hangszóró</source>
        <translation>Haut-parleur du portier</translation>
    </message>
    <message>
        <source>Érzékelő vagy központ kimenete a GND kapocsra</source>
        <translation>Détecteur ou sortie de centrale vers la borne GND</translation>
    </message>
    <message>
        <source>Relé, sziréna vagy jelzőfény</source>
        <translation>Relais, sirène ou voyant</translation>
    </message>
</context>
<context>
    <name>WiringLayout</name>
    <message>
        <source>Tápfeszültség +12 V DC</source>
        <translation>Alimentation +12 V CC</translation>
    </message>
    <message>
        <source>Közös föld (GND)</source>
        <translation>Masse commune (GND)</translation>
    </message>
    <message>
        <source>Szabotázs hurok</source>
        <translation>Boucle d&apos;autoprotection</translation>
    </message>
    <message>
        <source>Riasztóközpont telefonvonala</source>
        <translation>Ligne téléphonique de la centrale</translation>
    </message>
    <message>
        <source>Külső telefonvonal</source>
        <translation>Ligne téléphonique externe</translation>
    </message>
    <message>
        <source>Mikrofon</source>
        <translation>Microphone</translation>
    </message>
    <message>
        <source>Hangszóró</source>
        <translation>Haut-parleur</translation>
    </message>
    <message>
        <source>Bemenet %1</source>
        <translation>Entrée %1</translation>
    </message>
    <message>
        <source>Kimenet %1</source>
        <translation>Sortie %1</translation>
    </message>
</context>
<context>
    <name>WiringWindow</name>
    <message>
        <source>Bekötési rajz</source>
        <translation>Schéma de câblage</translation>
    </message>
    <message>
        <source>Sorkapocs</source>
        <translation>Bornier</translation>
    </message>
    <message>
        <source>Nyomtatás</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>WriteChecks</name>
    <message>
        <source>%1: üres telefonszám van címzettként bejelölve (%2); erre a számra nem megy értesítés.</source>
        <translation>%1 : un numéro de téléphone vide est coché comme destinataire (%2) ; aucune notification n&apos;y sera envoyée.</translation>
    </message>
    <message>
        <source>%1: a telefonszám olyan karaktert tartalmaz, amelyet a hálózat nem tárcsáz (csak számjegyek és egy kezdő + jel lehetnek benne).</source>
        <translation>%1 : le numéro de téléphone contient un caractère que le réseau ne compose pas (seuls les chiffres et un + initial sont admis).</translation>
    </message>
    <message>
        <source>%1: az életjel küldés be van kapcsolva, de nincs kinek küldeni.</source>
        <translation>%1 : l&apos;envoi du signal de vie est activé, mais il n&apos;y a aucun destinataire.</translation>
    </message>
    <message>
        <source>%1: a távfelügyeleti jelentés be van kapcsolva, de nincs megadva távfelügyeleti telefonszám vagy szerver.</source>
        <translation>%1 : la transmission au centre de télésurveillance est activée, mais aucun numéro de télésurveillance ni serveur n&apos;est indiqué.</translation>
    </message>
    <message>
        <source>%1: a Contact ID jelentés be van kapcsolva, de nincs ügyfélkód.</source>
        <translation>%1 : la transmission Contact ID est activée, mais il n&apos;y a pas de code abonné.</translation>
    </message>
    <message>
        <source>%1: ez a telefonszám már szerepel a vezérlő telefonszámok között (%2).</source>
        <translation>%1 : ce numéro de téléphone figure déjà parmi les numéros de commande (%2).</translation>
    </message>
    <message>
        <source>%1: jogosultság van beállítva telefonszám nélküli sorhoz (összesen %2 ilyen sor).</source>
        <translation>%1 : des droits sont attribués à une ligne sans numéro de téléphone (%2 lignes de ce type au total).</translation>
    </message>
    <message>
        <source>%1: az eszköz olyan értéket tárol, amelyet a program nem ismer; a lista nem kínálja fel.</source>
        <translation>%1 : l&apos;appareil contient une valeur que le programme ne connaît pas ; la liste ne la propose pas.</translation>
    </message>
    <message>
        <source>%1: a(z) %2 érték kívül esik a megengedett tartományon (%3).</source>
        <translation>%1 : la valeur %2 est hors de la plage autorisée (%3).</translation>
    </message>
    <message>
        <source>%1: a szöveg olyan karaktert tartalmaz, amelyet az eszköz kódlapja nem tud tárolni; helyette &quot;?&quot; kerül az eszközbe.</source>
        <translation>%1 : le texte contient un caractère que la page de codes de l&apos;appareil ne peut pas stocker ; l&apos;appareil reçoit &quot;?&quot; à la place.</translation>
    </message>
    <message>
        <source>hiba</source>
        <translation>erreur</translation>
    </message>
    <message>
        <source>figyelmeztetés</source>
        <translation>avertissement</translation>
    </message>
</context>
<context>
    <name>ZoneModuleExchange</name>
    <message>
        <source>Előbb olvassa ki a készüléket!</source>
        <translation>Lisez d&apos;abord l&apos;appareil !</translation>
    </message>
    <message>
        <source>Egy művelet még folyamatban van.</source>
        <translation>Une opération est encore en cours.</translation>
    </message>
</context>
<context>
    <name>ZoneModuleWindow</name>
    <message>
        <source>szoftver verzio&gt; 1.</source>
        <translation>version du logiciel&gt; 1.</translation>
    </message>
    <message>
        <source>hiba GPS ertek</source>
        <translation>valeur GPS erronée</translation>
    </message>
    <message>
        <source>Értesitendő telefonszám:</source>
        <translation>Numéro à prévenir :</translation>
    </message>
    <message>
        <source>Pozició minumum érték</source>
        <translation>Valeur minimale de position</translation>
    </message>
    <message>
        <source>Pozició maximum érték</source>
        <translation>Valeur maximale de position</translation>
    </message>
    <message>
        <source>Olvasás</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Elküldés</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Bekötési rajz</source>
        <translation>Schéma de câblage</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>A beállítások fájlja nem használható, a program kilép.</source>
        <translation>Le fichier de paramètres ne peut pas être utilisé ; le programme va se fermer.</translation>
    </message>
</context>
</TS>

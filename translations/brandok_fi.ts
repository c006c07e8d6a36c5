<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi" sourcelanguage="hu">
<context>
    <name>AdminPage</name>
    <message>
        <source>Modul állapotok</source>
        <translation>Moduulin tila</translation>
    </message>
    <message>
        <source>Mentés fájlba</source>
        <translation>Tallenna tiedosto</translation>
    </message>
    <message>
        <source>Megnyitás fájlból</source>
        <translation>Avaa tiedosto</translation>
    </message>
    <message>
        <source>Memory load</source>
        <translation>Memory load</translation>
    </message>
    <message>
        <source>Hangfájlok feltöltése</source>
        <translation>Äänitiedostojen lähetys</translation>
    </message>
    <message>
        <source>Sziréna Hangfile Beírása</source>
        <translation>Kirjoita sireeniääni</translation>
    </message>
    <message>
        <source>Hangmenu</source>
        <translation>Äänivalikko</translation>
    </message>
    <message>
        <source>Megszakítás</source>
        <translation>Keskeytä</translation>
    </message>
    <message>
        <source>Hangmappa (sziréna, DTMF):</source>
        <translation>Äänikansio (sireeni, DTMF):</translation>
    </message>
    <message>
        <source>Tallózás...</source>
        <translation>Selaa...</translation>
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
        <translation>3_Sireeni</translation>
    </message>
    <message>
        <source>4_Hangmenü</source>
        <translation>4_Äänivalikko</translation>
    </message>
    <message>
        <source>ALL download</source>
        <translation>ALL download</translation>
    </message>
    <message>
        <source>Egy másik művelet fut, várja meg a végét.</source>
        <translation>Toinen toiminto on käynnissä; odota sen päättymistä.</translation>
    </message>
    <message>
        <source>ALL download kész.</source>
        <translation>ALL download valmis.</translation>
    </message>
    <message>
        <source>Megszakítva</source>
        <translation>Keskeytetty</translation>
    </message>
</context>
<context>
    <name>AntiJammerPage</name>
    <message>
        <source>Szirénahang</source>
        <translation>Sireeni</translation>
    </message>
    <message>
        <source>Távfelügyelet értesítés</source>
        <translation>Ilmoitus etävalvontaan</translation>
    </message>
    <message>
        <source>Kimenet1 vezérlése</source>
        <translation>Lähdön 1 ohjaus</translation>
    </message>
    <message>
        <source>Kimenet2 vezérlése</source>
        <translation>Lähdön 2 ohjaus</translation>
    </message>
    <message>
        <source>SMS szöveg:</source>
        <translation>SMS-teksti:</translation>
    </message>
    <message>
        <source>Értesítendő telefonszámok beállítása:</source>
        <translation>Ilmoitettavat puhelinnumerot:</translation>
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
        <translation>Äänipuhelu</translation>
    </message>
</context>
<context>
    <name>BasicDataPage</name>
    <message>
        <source>Ügyfél név</source>
        <translation>Asiakkaan nimi</translation>
    </message>
    <message>
        <source>Telepítési cím</source>
        <translation>Asennusosoite</translation>
    </message>
    <message>
        <source>GSM telefonszám</source>
        <translation>GSM-puhelinnumero</translation>
    </message>
    <message>
        <source>Riasztóközpont típusa</source>
        <translation>Keskusyksikön tyyppi</translation>
    </message>
    <message>
        <source>GSM átjelző típusa</source>
        <translation>GSM-lähettimen tyyppi</translation>
    </message>
    <message>
        <source>Telepítés dátuma</source>
        <translation>Asennuspäivä</translation>
    </message>
    <message>
        <source>Van új elérhető firmware!</source>
        <translation>Uusi laiteohjelmisto saatavilla!</translation>
    </message>
</context>
<context>
    <name>BusPanelQuery</name>
    <message>
        <source>BUS panel lekérdezése</source>
        <translation>BUS-paneelin kysely</translation>
    </message>
</context>
<context>
    <name>BusPanelWindow</name>
    <message>
        <source>BUS panel</source>
        <translation>BUS-paneeli</translation>
    </message>
    <message>
        <source>CH1 beállított érték:</source>
        <translation>CH1 asetusarvo:</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Lopeta</translation>
    </message>
    <message>
        <source>Nem válaszolt BUS panel: ellenőrizze, hogy a panel csatlakozik-e a modulhoz. A lekérdezés folytatódik.</source>
        <translation>Mikään BUS-paneeli ei vastannut: tarkista, että paneeli on kytketty moduuliin. Kysely jatkuu.</translation>
    </message>
</context>
<context>
    <name>BusyNotice</name>
    <message>
        <source>Most ez fut: %1. Ez az ablak akkor indítható, amikor véget ér.</source>
        <translation>Nyt käynnissä: %1. Tämä ikkuna voi aloittaa, kun se päättyy.</translation>
    </message>
    <message>
        <source>Néhány másodperc, és ez az ablak indítható.</source>
        <translation>Muutaman sekunnin kuluttua tämän ikkunan voi käynnistää.</translation>
    </message>
    <message>
        <source>Ez az ablak utána magától indul.</source>
        <translation>Sen jälkeen tämä ikkuna käynnistyy itsestään.</translation>
    </message>
    <message>
        <source>Most ez fut: %1. Ez az ablak magától indul, amikor véget ér.</source>
        <translation>Nyt käynnissä: %1. Tämä ikkuna käynnistyy itsestään, kun se päättyy.</translation>
    </message>
</context>
<context>
    <name>CallerListPage</name>
    <message>
        <source>Belső memória</source>
        <translation>Sisäinen muisti</translation>
    </message>
    <message>
        <source>Telefonszám</source>
        <translation>Puhelinnumero</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>Kimenet 1. vezérlése</source>
        <translation>Lähdön 1 ohjaus</translation>
    </message>
    <message>
        <source>Kimenet 2. vezérlése</source>
        <translation>Lähdön 2 ohjaus</translation>
    </message>
    <message>
        <source>Kimenet 3. vezérlése</source>
        <translation>Lähdön 3 ohjaus</translation>
    </message>
    <message>
        <source>Kimenet 4. vezérlése</source>
        <translation>Lähdön 4 ohjaus</translation>
    </message>
    <message>
        <source>Open/Close</source>
        <translation>Open/Close</translation>
    </message>
    <message>
        <source>Hangmenünél nem kér biztonsági kódot</source>
        <translation>Ei turvakoodia äänivalikossa</translation>
    </message>
    <message>
        <source>Direct DTMF Control</source>
        <translation>Direct DTMF Control</translation>
    </message>
    <message>
        <source>Keresés</source>
        <translation>Etsi</translation>
    </message>
    <message>
        <source>Kiolvasás</source>
        <translation>Lue</translation>
    </message>
    <message>
        <source>Feltöltés</source>
        <translation>Lähetä</translation>
    </message>
    <message>
        <source>Fájlból betöltés</source>
        <translation>Lataa tiedostosta</translation>
    </message>
    <message>
        <source>Fájlba mentés</source>
        <translation>Tallenna tiedosto</translation>
    </message>
    <message>
        <source>Test CALL</source>
        <translation>Test CALL</translation>
    </message>
    <message>
        <source>SIM kártya memória</source>
        <translation>SIM-kortin muisti</translation>
    </message>
    <message>
        <source>SIM</source>
        <translation>SIM</translation>
    </message>
    <message>
        <source>Név</source>
        <translation>Nimi</translation>
    </message>
    <message>
        <source>Új sor hozzáadása</source>
        <translation>Lisää rivi</translation>
    </message>
    <message>
        <source>SIM kártya összes telefonszám tiltva</source>
        <translation>Kaikki SIM-kortin numerot estetty</translation>
    </message>
    <message>
        <source>Megszakítás</source>
        <translation>Keskeytä</translation>
    </message>
    <message>
        <source>250db szám ir/olvas</source>
        <translation>Lue/kirjoita 250 numeroa</translation>
    </message>
</context>
<context>
    <name>ComPortWindow</name>
    <message>
        <source>Rendben (kilép)</source>
        <translation>OK (lopeta)</translation>
    </message>
    <message>
        <source>Mégse</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Más port: például COM12 vagy /dev/ttyUSB0</source>
        <translation>Muu portti: esim. COM12 tai /dev/ttyUSB0</translation>
    </message>
    <message>
        <source>„%1” nem port. Válasszon a listából, vagy írjon be egy portot (COM12) vagy az eszköz elérési útját (/dev/ttyUSB0).</source>
        <translation>”%1” ei ole portti. Valitse portti luettelosta tai kirjoita portti (COM12) tai laitteen polku (/dev/ttyUSB0).</translation>
    </message>
</context>
<context>
    <name>CommandEngine</name>
    <message>
        <source>Modul firmware verzió: </source>
        <translation>Moduulin firmware-versio: </translation>
    </message>
    <message>
        <source>Összes adat kiolvasása folyamatban...</source>
        <translation>Kaikkien tietojen luku käynnissä...</translation>
    </message>
    <message>
        <source>Összes adat elküldése folyamatban...</source>
        <translation>Kaikkien tietojen lähetys käynnissä...</translation>
    </message>
    <message>
        <source>Óra szinkronizálása a PC órájával folyamatban...</source>
        <translation>Kellon synkronointi PC:n kanssa käynnissä...</translation>
    </message>
    <message>
        <source>GSM ellenőrzése</source>
        <translation>GSM-tarkistus</translation>
    </message>
    <message>
        <source>Összes adat kiolvasása sikeres!</source>
        <translation>Tietojen luku onnistui!</translation>
    </message>
    <message>
        <source>Firmware: </source>
        <translation>Firmware: </translation>
    </message>
    <message>
        <source>Óra szinkronizálása a PC órájával sikeres!</source>
        <translation>Kello synkronoitu PC:n kanssa!</translation>
    </message>
    <message>
        <source>Adatküldés sikeres!</source>
        <translation>Tietojen lähetys onnistui!</translation>
    </message>
    <message>
        <source>Sikeres napló és térerő törlés</source>
        <translation>Tapahtumaloki ja kentänvoimakkuudet poistettu</translation>
    </message>
    <message>
        <source>Megszakítva</source>
        <translation>Keskeytetty</translation>
    </message>
    <message>
        <source>A modul biztonsági kóddal zárolt: a parancs nem futott le.</source>
        <translation>Moduuli on lukittu turvakoodilla: komentoa ei suoritettu.</translation>
    </message>
    <message>
        <source>A modul most az új beállításoknak csak egy részét tartalmazza: az adatokat újra el kell küldeni!</source>
        <translation>Moduulissa on nyt vain osa uusista asetuksista: tiedot on lähetettävä uudelleen!</translation>
    </message>
    <message>
        <source>Váratlan adat érkezett a vonalon: az olvasás nem teljes, ismételje meg!</source>
        <translation>Linjalle tuli odottamatonta dataa: luku ei ole täydellinen, toista se!</translation>
    </message>
    <message>
        <source>Egy másik művelet fut (%1), várja meg a végét vagy szakítsa meg.</source>
        <translation>Toinen toiminto on käynnissä (%1); odota sen loppumista tai keskeytä se.</translation>
    </message>
    <message>
        <source>a modul biztonsági kódra vár</source>
        <translation>moduuli odottaa turvakoodia</translation>
    </message>
    <message>
        <source>Összes adat kiolvasása</source>
        <translation>Kaikkien tietojen luku</translation>
    </message>
    <message>
        <source>Összes adat elküldése</source>
        <translation>Kaikkien tietojen lähetys</translation>
    </message>
    <message>
        <source>Hívólista átvitele</source>
        <translation>Soittajaluettelon siirto</translation>
    </message>
    <message>
        <source>Firmware verzió ellenőrzése</source>
        <translation>Laiteohjelmistoversion tarkistus</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>Monitori</translation>
    </message>
    <message>
        <source>Visszatérés a modul normál üzemmódjába</source>
        <translation>Moduulin paluu normaalitilaan</translation>
    </message>
    <message>
        <source>Óra szinkronizálása</source>
        <translation>Kellon synkronointi</translation>
    </message>
    <message>
        <source>parancs %1</source>
        <translation>komento %1</translation>
    </message>
    <message>
        <source>A modul nem nyugtázta a normál üzemmódba lépést!</source>
        <translation>Moduuli ei kuitannut paluuta normaalitilaan!</translation>
    </message>
    <message>
        <source>A GSM modem visszakapcsolása...</source>
        <translation>GSM-modeemia palautetaan...</translation>
    </message>
    <message>
        <source>A modul ismét normál üzemmódban.</source>
        <translation>Moduuli on taas normaalitilassa.</translation>
    </message>
    <message>
        <source>Vezérlő telefonszámok kiolvasása sikeres!</source>
        <translation>Ohjausnumerot luettu onnistuneesti!</translation>
    </message>
</context>
<context>
    <name>CommunicatorForm</name>
    <message>
        <source>1 bemenet riasztas</source>
        <translation>Tulo 1 halytys</translation>
    </message>
    <message>
        <source>2 bemenet riasztas</source>
        <translation>Tulo 2 halytys</translation>
    </message>
    <message>
        <source>3 bemenet riasztas</source>
        <translation>Tulo 3 halytys</translation>
    </message>
    <message>
        <source>4 bemenet riasztas</source>
        <translation>Tulo 4 halytys</translation>
    </message>
    <message>
        <source>Sebesseg tullepes</source>
        <translation>Nopeus ylitetty</translation>
    </message>
    <message>
        <source>Belső szabotázs riasztás</source>
        <translation>Sisainen sabotaasihalytys</translation>
    </message>
    <message>
        <source>Belso taphiba riasztas</source>
        <translation>Sisainen sahkokatkohalytys</translation>
    </message>
    <message>
        <source>Eletjel kuldes, minden rendben..</source>
        <translation>Elossaolosignaali, kaikki kunnossa..</translation>
    </message>
    <message>
        <source>nyitás</source>
        <translation>poiskytkenta</translation>
    </message>
    <message>
        <source>zárás</source>
        <translation>paallekytkenta</translation>
    </message>
    <message>
        <source>Riasztas, JAMMER detect</source>
        <translation>Halytys, JAMMER havaittu</translation>
    </message>
    <message>
        <source>Visszaallas:</source>
        <translation>Palautuminen:</translation>
    </message>
</context>
<context>
    <name>CommunicatorWindow</name>
    <message>
        <source>Alapadatok</source>
        <translation>Perustiedot</translation>
    </message>
    <message>
        <source>Telefonszámok</source>
        <translation>Puhelinnumerot</translation>
    </message>
    <message>
        <source>Vezérlő telefonszámok</source>
        <translation>Ohjausnumerot</translation>
    </message>
    <message>
        <source>Bemenetek</source>
        <translation>Tulot</translation>
    </message>
    <message>
        <source>Bemenet 1.</source>
        <translation>Tulo 1</translation>
    </message>
    <message>
        <source>Bemenet 2.</source>
        <translation>Tulo 2</translation>
    </message>
    <message>
        <source>Bemenet 3.</source>
        <translation>Tulo 3</translation>
    </message>
    <message>
        <source>Bemenet 4.</source>
        <translation>Tulo 4</translation>
    </message>
    <message>
        <source>Be5</source>
        <translation>Tulo5</translation>
    </message>
    <message>
        <source>Be6</source>
        <translation>Tulo6</translation>
    </message>
    <message>
        <source>Be7</source>
        <translation>Tulo7</translation>
    </message>
    <message>
        <source>Be8</source>
        <translation>Tulo8</translation>
    </message>
    <message>
        <source>Kimenetek</source>
        <translation>Lähdöt</translation>
    </message>
    <message>
        <source>Kimenet 1.</source>
        <translation>Lähtö 1</translation>
    </message>
    <message>
        <source>Kimenet 2.</source>
        <translation>Lähtö 2</translation>
    </message>
    <message>
        <source>Kimenet 3.</source>
        <translation>Lähtö 3</translation>
    </message>
    <message>
        <source>Kimenet 4.</source>
        <translation>Lähtö 4</translation>
    </message>
    <message>
        <source>Tamper</source>
        <translation>Tamper</translation>
    </message>
    <message>
        <source>Tápmonitor</source>
        <translation>Syöttöjännite</translation>
    </message>
    <message>
        <source>Életjel küldése</source>
        <translation>Elonmerkki</translation>
    </message>
    <message>
        <source>Hőmérséklet</source>
        <translation>Lämpötila</translation>
    </message>
    <message>
        <source>Sebesség</source>
        <translation>Nopeus</translation>
    </message>
    <message>
        <source>Emelés</source>
        <translation>Nosto</translation>
    </message>
    <message>
        <source>Anti-Jammer</source>
        <translation>Anti-Jammer</translation>
    </message>
    <message>
        <source>Nyitás/zárás</source>
        <translation>Viritys/purku</translation>
    </message>
    <message>
        <source>Egyéb</source>
        <translation>Muut</translation>
    </message>
    <message>
        <source>Távfelügyelet</source>
        <translation>Etävalvonta</translation>
    </message>
    <message>
        <source>Vonalszimulátor</source>
        <translation>Linjasimulaattori</translation>
    </message>
    <message>
        <source>CID/SMS</source>
        <translation>CID/SMS</translation>
    </message>
    <message>
        <source>Hangok</source>
        <translation>Äänet</translation>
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
        <translation>Lue</translation>
    </message>
    <message>
        <source>Elküldés</source>
        <translation>Lähetä</translation>
    </message>
    <message>
        <source>GSM</source>
        <translation>GSM</translation>
    </message>
    <message>
        <source>Karbantartás</source>
        <translation>Huolto</translation>
    </message>
    <message>
        <source>Beállítások</source>
        <translation>Asetukset</translation>
    </message>
    <message>
        <source>Fájlműveletek</source>
        <translation>Tiedosto</translation>
    </message>
    <message>
        <source>Saját Profil</source>
        <translation>Oma profiili</translation>
    </message>
    <message>
        <source>Nyelv (Language)</source>
        <translation>Kieli (Language)</translation>
    </message>
    <message>
        <source>Fejlesztői parancsok</source>
        <translation>Kehittäjän komennot</translation>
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
        <translation>Käynnistä uudelleen</translation>
    </message>
    <message>
        <source>Óra szinkronizálása</source>
        <translation>Kellon synkronointi</translation>
    </message>
    <message>
        <source>GSM információk</source>
        <translation>GSM-tiedot</translation>
    </message>
    <message>
        <source>SMS szerviz szám beállítása</source>
        <translation>SMS-palvelukeskuksen numero</translation>
    </message>
    <message>
        <source>Reset GSM</source>
        <translation>Reset GSM</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Lopeta</translation>
    </message>
    <message>
        <source>GSM szoftver verzió</source>
        <translation>GSM-ohjelmistoversio</translation>
    </message>
    <message>
        <source>Modul állapot megjelenítése</source>
        <translation>Näytä moduulin tila</translation>
    </message>
    <message>
        <source>GSM óra szinkronozása</source>
        <translation>GSM-kellon synkronointi</translation>
    </message>
    <message>
        <source>PC biztonsági kód</source>
        <translation>PC-turvakoodi</translation>
    </message>
    <message>
        <source>SIM PIN kód kikapcsolása</source>
        <translation>Poista SIM-kortin PIN-koodi</translation>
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
        <translation>Lue tapahtumaloki</translation>
    </message>
    <message>
        <source>Térerő</source>
        <translation>Kentänvoimakkuus</translation>
    </message>
    <message>
        <source>Kártya egyenleg lekérdezése</source>
        <translation>SIM-kortin saldokysely</translation>
    </message>
    <message>
        <source>IMEI number</source>
        <translation>IMEI number</translation>
    </message>
    <message>
        <source>Adathívás test</source>
        <translation>Datapuhelutesti</translation>
    </message>
    <message>
        <source>Voice hívás test</source>
        <translation>Äänipuhelutesti</translation>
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
        <translation>Näytön tarkkuus</translation>
    </message>
    <message>
        <source>Megerősítő kérdések tiltva!</source>
        <translation>Vahvistuskyselyt pois käytöstä!</translation>
    </message>
    <message>
        <source>Mentés külső fájlba</source>
        <translation>Tallenna ulkoiseen tiedostoon</translation>
    </message>
    <message>
        <source>Megnyitás külső fájlból</source>
        <translation>Avaa ulkoinen tiedosto</translation>
    </message>
    <message>
        <source>Mentés</source>
        <translation>Tallenna</translation>
    </message>
    <message>
        <source>Tiltás</source>
        <translation>Poista käytöstä</translation>
    </message>
    <message>
        <source>Külső RS232 hivas</source>
        <translation>Ulkoinen RS232-puhelu</translation>
    </message>
    <message>
        <source>PC security code</source>
        <translation>PC security code</translation>
    </message>
    <message>
        <source>Gorog karakter</source>
        <translation>Kreikkalaiset merkit</translation>
    </message>
    <message>
        <source>Event DELETE</source>
        <translation>Event DELETE</translation>
    </message>
    <message>
        <source>Bekötési rajz</source>
        <translation>Kytkentäkaavio</translation>
    </message>
    <message>
        <source>Verzió</source>
        <translation>Versio</translation>
    </message>
    <message>
        <source>Kapcsolat</source>
        <translation>Yhteystiedot</translation>
    </message>
    <message>
        <source>Kérem, ne használjon ékezetes karaktereket, mert rosszul jelenhetnek meg a telefonon!</source>
        <translation>Älä käytä ääkkösiä tai muita erikoismerkkejä, ne voivat näkyä puhelimessa väärin!</translation>
    </message>
    <message>
        <source>Biztonsági kód nem megfelelő</source>
        <translation>Väärä turvakoodi</translation>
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
        <translation>Haluatko varmasti lähettää tiedot?</translation>
    </message>
    <message>
        <source>Biztosan újra akarja indítani a modult?</source>
        <translation>Haluatko varmasti käynnistää moduulin uudelleen?</translation>
    </message>
    <message>
        <source>Kérem adja meg a biztonsági kódot</source>
        <translation>Anna turvakoodi</translation>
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
        <translation>Tallenna tiedosto (*.dat)</translation>
    </message>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Művelet van folyamatban, biztosan ki akar lépni?!</source>
        <translation>Toiminto on kesken, haluatko varmasti lopettaa?!</translation>
    </message>
    <message>
        <source>Biztosan ki akar lépni?</source>
        <translation>Haluatko varmasti lopettaa?</translation>
    </message>
    <message>
        <source>Ablak méret beállítása</source>
        <translation>Ikkunan koko</translation>
    </message>
    <message>
        <source>.csv (Excel)</source>
        <translation>.csv (Excel)</translation>
    </message>
    <message>
        <source>SIM nevek</source>
        <translation>SIM-nimet</translation>
    </message>
    <message>
        <source>Az összes eseményhez hozzárendeljük a fenti lista telefonszámait! Biztosan folytatja?</source>
        <translation>Yllä olevan luettelon puhelinnumerot liitetään kaikkiin tapahtumiin! Haluatko varmasti jatkaa?</translation>
    </message>
    <message>
        <source>Sablon Betöltése</source>
        <translation>Lataa malli</translation>
    </message>
    <message>
        <source>Alap ContactID kódok betöltése</source>
        <translation>Lataa oletus-ContactID-koodit</translation>
    </message>
    <message>
        <source>Szinkronizálás</source>
        <translation>Synkronoi</translation>
    </message>
    <message>
        <source>A telefonszámban csak számjegy és az első helyen &quot;+&quot; állhat, legfeljebb 16 karakter; a többit kihagytuk.</source>
        <translation>Puhelinnumerossa voi olla vain numeroita ja ensimmäisenä merkkinä &quot;+&quot;, enintään 16 merkkiä; loput jätettiin pois.</translation>
    </message>
    <message>
        <source>DEMO mód, nincs eszköz</source>
        <translation>DEMO-tila, ei laitetta</translation>
    </message>
    <message>
        <source>Vezérlő telefonszámok feltöltése sikeres!</source>
        <translation>Ohjausnumeroiden lataus onnistui!</translation>
    </message>
    <message>
        <source>Ügyfél:</source>
        <translation>Asiakas:</translation>
    </message>
    <message>
        <source>Nyelv kiválasztása</source>
        <translation>Valitse kieli</translation>
    </message>
    <message>
        <source>Fájl mentve: %1</source>
        <translation>Tiedosto tallennettu: %1</translation>
    </message>
    <message>
        <source>Fájl megnyitva: %1</source>
        <translation>Tiedosto avattu: %1</translation>
    </message>
    <message>
        <source>A kódban csak számjegy, A-F, &quot;?&quot; és &quot;x&quot; állhat, legfeljebb %1 karakter; a többit kihagytuk.</source>
        <translation>Koodissa voi olla vain numeroita, A-F, &quot;?&quot; ja &quot;x&quot;, enintään %1 merkkiä; loput jätettiin pois.</translation>
    </message>
    <message>
        <source>Megszakítás</source>
        <translation>Keskeytä</translation>
    </message>
    <message>
        <source>Leállítja a folyamatban lévő átvitelt; a félbemaradt átvitel sikertelennek számít.</source>
        <translation>Pysäyttää käynnissä olevan siirron; kesken pysäytetty siirto katsotaan epäonnistuneeksi.</translation>
    </message>
    <message>
        <source>Előzmények...</source>
        <translation>Historia...</translation>
    </message>
    <message>
        <source>Összehasonlítás...</source>
        <translation>Vertaile...</translation>
    </message>
    <message>
        <source>Az ellenőrzés ezeket találta:</source>
        <translation>Tarkistus löysi seuraavat:</translation>
    </message>
    <message>
        <source>BUS panel</source>
        <translation>BUS-paneeli</translation>
    </message>
    <message>
        <source>Átadási jegyzőkönyv…</source>
        <translation>Luovutuspöytäkirja…</translation>
    </message>
    <message>
        <source>VOICE fejlcéc szerkesztő</source>
        <translation>VOICE-otsake-editori</translation>
    </message>
    <message>
        <source>Ezeknél a listáknál az eszköz értéke nincs a választható elemek között:</source>
        <translation>Näissä luetteloissa laitteen arvo ei ole valittavissa:</translation>
    </message>
    <message>
        <source>Az olvasás felülírja őket az eszközben tárolt értékekkel.</source>
        <translation>Luku korvaa ne laitteen arvoilla.</translation>
    </message>
    <message>
        <source>%1 beállítás módosítása még nincs elküldve az eszközbe.</source>
        <translation>%1 asetuksen muutoksia ei ole vielä lähetetty laitteeseen.</translation>
    </message>
    <message>
        <source>Folytatja?</source>
        <translation>Jatketaanko?</translation>
    </message>
    <message>
        <source>A fájl megnyitása felülírja őket.</source>
        <translation>Tiedoston avaaminen korvaa ne.</translation>
    </message>
    <message>
        <source>Kilépéskor elvesznek.</source>
        <translation>Ne menetetään lopetettaessa.</translation>
    </message>
</context>
<context>
    <name>CompactMenus</name>
    <message>
        <source>Telepítői leírás</source>
        <translation>Asentajan ohje</translation>
    </message>
    <message>
        <source>Funciók</source>
        <translation>Toiminnot</translation>
    </message>
    <message>
        <source>Leírások</source>
        <translation>Kuvaukset</translation>
    </message>
    <message>
        <source>Szoftver frissítés</source>
        <translation>Ohjelmistopäivitys</translation>
    </message>
    <message>
        <source>SMS központ telefonszám</source>
        <translation>Tekstiviestikeskuksen numero</translation>
    </message>
    <message>
        <source>Egyenleg lekérdezés (T-Mobile)</source>
        <translation>Saldokysely (T-Mobile)</translation>
    </message>
    <message>
        <source>Voice hívás test (Nincs HANG!)</source>
        <translation>Äänipuhelun testi (ei ääntä!)</translation>
    </message>
</context>
<context>
    <name>CompareWindow</name>
    <message>
        <source>Az ablak tartalma</source>
        <translation>Ikkunan sisältö</translation>
    </message>
    <message>
        <source>Az eszköz utolsó kiolvasása</source>
        <translation>Laitteen viimeisin luku</translation>
    </message>
    <message>
        <source>Fájl</source>
        <translation>Tiedosto</translation>
    </message>
    <message>
        <source>Előzmény bejegyzés</source>
        <translation>Historiamerkintä</translation>
    </message>
    <message>
        <source>Üres eszköz alapértékei</source>
        <translation>Tyhjän laitteen oletusarvot</translation>
    </message>
    <message>
        <source>olvasás</source>
        <translation>luku</translation>
    </message>
    <message>
        <source>küldés</source>
        <translation>lähetys</translation>
    </message>
    <message>
        <source>sikertelen küldés</source>
        <translation>epäonnistunut lähetys</translation>
    </message>
    <message>
        <source>Konfigurációs fájl (*.dat)</source>
        <translation>Asetustiedosto (*.dat)</translation>
    </message>
    <message>
        <source>Minden fájl</source>
        <translation>Kaikki tiedostot</translation>
    </message>
    <message>
        <source>Az eszközt ebben a futásban még nem olvasta ki.</source>
        <translation>Laitetta ei ole vielä luettu tällä ajokerralla.</translation>
    </message>
    <message>
        <source>Válasszon fájlt.</source>
        <translation>Valitse tiedosto.</translation>
    </message>
    <message>
        <source>Még nincs előzmény.</source>
        <translation>Ei vielä historiaa.</translation>
    </message>
    <message>
        <source>Beállítás</source>
        <translation>Asetus</translation>
    </message>
    <message>
        <source>A két beállítás megegyezik.</source>
        <translation>Kokoonpanot ovat samat.</translation>
    </message>
    <message>
        <source>Eltérő beállítások: %1</source>
        <translation>Eroavat asetukset: %1</translation>
    </message>
    <message>
        <source>Összehasonlítás</source>
        <translation>Vertailu</translation>
    </message>
    <message>
        <source>Tallózás...</source>
        <translation>Selaa...</translation>
    </message>
    <message>
        <source>Csak az eltérések</source>
        <translation>Vain erot</translation>
    </message>
    <message>
        <source>Kódok és jelszavak megjelenítése</source>
        <translation>Näytä koodit ja salasanat</translation>
    </message>
    <message>
        <source>Bezárás</source>
        <translation>Sulje</translation>
    </message>
</context>
<context>
    <name>ConfigurationKeeper</name>
    <message>
        <source>A frissítés előtti beállítások nem olvashatók ki (%1); a firmware nem változott.</source>
        <translation>Asetuksia ei voitu lukea ennen päivitystä (%1); laiteohjelmistoa ei muutettu.</translation>
    </message>
    <message>
        <source>A beállítások nem olvashatók ki (%1).</source>
        <translation>Asetuksia ei voitu lukea (%1).</translation>
    </message>
    <message>
        <source>A beállítások visszaírása nem sikerült (%1).</source>
        <translation>Asetusten takaisinkirjoitus epäonnistui (%1).</translation>
    </message>
    <message>
        <source>A frissítés előtti beállítások ebben a fájlban vannak: %1</source>
        <translation>Päivitystä edeltävät asetukset ovat tässä tiedostossa: %1</translation>
    </message>
    <message>
        <source>A frissítés előtti beállítások az előzmények %1. bejegyzésében vannak.</source>
        <translation>Päivitystä edeltävät asetukset ovat historiassa merkintänä %1.</translation>
    </message>
    <message>
        <source>A frissítés előtti beállítások nem őrizhetők meg (%1); a firmware nem változott.</source>
        <translation>Päivitystä edeltäviä asetuksia ei voi säilyttää (%1); laiteohjelmistoa ei muutettu.</translation>
    </message>
</context>
<context>
    <name>ContactIdSmsPage</name>
    <message>
        <source>Contact ID fordítása SMS-re</source>
        <translation>Contact ID -viestit SMS:ksi</translation>
    </message>
    <message>
        <source>Contact ID tábla küldése/olvasása</source>
        <translation>Contact ID -taulun lähetys/luku</translation>
    </message>
    <message>
        <source>SMS után hanghívást is kezdeményez</source>
        <translation>Äänipuhelu myös SMS:n jälkeen</translation>
    </message>
    <message>
        <source>Partició elnevezések</source>
        <translation>Osioiden nimet</translation>
    </message>
    <message>
        <source>Alap zónák betöltése</source>
        <translation>Lataa oletusvyöhykkeet</translation>
    </message>
    <message>
        <source>ContactID kódok elnevezései</source>
        <translation>ContactID-koodien nimet</translation>
    </message>
    <message>
        <source>Alap kódtábla betöltése</source>
        <translation>Lataa oletuskooditaulukko</translation>
    </message>
    <message>
        <source>Jelölje ki mely számokra kíván SMS-t küldeni</source>
        <translation>Valitse numerot, joihin tekstiviesti lähetetään</translation>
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
        <translation>Liitä kaikkiin tapahtumiin</translation>
    </message>
    <message>
        <source>Partíció/zóna</source>
        <translation>Osio/vyöhyke</translation>
    </message>
    <message>
        <source>Elnevezés</source>
        <translation>Nimi</translation>
    </message>
    <message>
        <source>Kód</source>
        <translation>Koodi</translation>
    </message>
    <message>
        <source>A riasztóközpont Contact ID jelzéseiből SMS lesz: az üzenet a két táblázat jobb oldali oszlopának szövegeit viszi. Mindkét táblázatot ki kell tölteni (vagy az alap kódokat betölteni), üres táblázattal a funkció nem működik. A címzetteket eseményenként, a sor kijelölése után lehet megadni. A központnak az &quot;5555&quot; számot, vagy az &quot;5555&quot;-öt és utána egy telefonszámot kell hívnia. A zónakódban a &quot;?&quot; bármely számjegyet jelent.</source>
        <translation>Keskuksen Contact ID -ilmoituksista tulee tekstiviestejä: viesti sisältää kummankin taulukon oikean sarakkeen tekstit. Molemmat taulukot on täytettävä (tai ladattava oletuskoodit); tyhjillä taulukoilla toiminto ei toimi. Vastaanottajat valitaan tapahtumittain rivin valitsemisen jälkeen. Keskuksen on soitettava numeroon &quot;5555&quot; tai &quot;5555&quot; ja sen perään puhelinnumero. Vyöhykekoodin &quot;?&quot; tarkoittaa mitä tahansa numeroa.</translation>
    </message>
</context>
<context>
    <name>ContactIdText</name>
    <message>
        <source>%1 %2 — partíció %3, zóna %4</source>
        <translation>%1 %2 — alue %3, vyöhyke %4</translation>
    </message>
</context>
<context>
    <name>ContactWindow</name>
    <message>
        <source>Kapcsolat</source>
        <translation>Yhteystiedot</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Lopeta</translation>
    </message>
</context>
<context>
    <name>ConverterExchange</name>
    <message>
        <source>Rendszerüzenetek ügyfélazonositó kitoltése kötelező</source>
        <translation>Järjestelmäviestien asiakaskoodi on pakollinen</translation>
    </message>
    <message>
        <source>Előbb olvassa ki a készüléket!</source>
        <translation>Lue laite ensin!</translation>
    </message>
    <message>
        <source>Egy művelet még folyamatban van.</source>
        <translation>Toiminto on vielä kesken.</translation>
    </message>
</context>
<context>
    <name>ConverterWindow</name>
    <message>
        <source>Biztosan leállitja az átalakitót és belép TELNET módba?</source>
        <translation>Pysäytetäänkö muunnin ja siirrytäänkö TELNET-tilaan?</translation>
    </message>
    <message>
        <source>Biztosan leállitja az átalakitót és belép GSM ROUTE módba?</source>
        <translation>Pysäytetäänkö muunnin ja siirrytäänkö GSM ROUTE -tilaan?</translation>
    </message>
    <message>
        <source>Verzió: 1.0</source>
        <translation>Versio: 1.0</translation>
    </message>
    <message>
        <source>Biztosan újra akarja inditani az átalakitót?</source>
        <translation>Käynnistetäänkö muunnin varmasti uudelleen?</translation>
    </message>
    <message>
        <source>szoftver verzio&gt; 1.</source>
        <translation>ohjelmistoversio&gt; 1.</translation>
    </message>
    <message>
        <source>Egy művelet még folyamatban van.</source>
        <translation>Toiminto on vielä kesken.</translation>
    </message>
    <message>
        <source>Leirás</source>
        <translation>Kuvaus</translation>
    </message>
    <message>
        <source>Az átalakitó beállitásai: a három rendszerüzenet Contact ID kódja és kapcsolója, a rendszerüzenetek ügyfélazonositója, a külső kommunikáció, a tartalék ág, a vonalszimulátor, a handshake jelérzékenység és a GPRS APN. Az &quot;Olvasás&quot; kiolvassa, az &quot;Elküldés&quot; beirja őket.</source>
        <translation>Muuntimen asetukset: kolmen järjestelmäviestin Contact ID -koodi ja kytkin, järjestelmäviestien asiakaskoodi, ulkoinen tiedonsiirto, varayhteys, linjasimulaattori, handshake-herkkyys ja GPRS APN. &quot;Luku&quot; lukee ne, &quot;Lähetys&quot; kirjoittaa ne.</translation>
    </message>
    <message>
        <source>TELNET mód: válassza az Extra menü &quot;Telnet mode&quot; pontját, majd zárja be a programot. Inditson egy terminál programot a soros porton 9600 baud, paritás nélkül, 1 stop bit beállitással.</source>
        <translation>TELNET-tila: valitse Extra-valikosta &quot;Telnet mode&quot; ja sulje sitten ohjelma. Käynnistä pääteohjelma sarjaportissa nopeudella 9600 baud, ei pariteettia, 1 stop-bitti.</translation>
    </message>
    <message>
        <source>Rendben</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Konverter</source>
        <translation>Muunnin</translation>
    </message>
    <message>
        <source>Modul leszakadás</source>
        <translation>Moduuli katkennut</translation>
    </message>
    <message>
        <source>szerver leszakadás</source>
        <translation>palvelin katkennut</translation>
    </message>
    <message>
        <source>szerver visszaállás</source>
        <translation>palvelin palautunut</translation>
    </message>
    <message>
        <source>Renszerüzenetek ügyfélazonositó kód:</source>
        <translation>Järjestelmäviestien asiakaskoodi:</translation>
    </message>
    <message>
        <source>Külső kommunikáció</source>
        <translation>Ulkoinen tiedonsiirto</translation>
    </message>
    <message>
        <source>Nincs használva</source>
        <translation>Ei käytetä</translation>
    </message>
    <message>
        <source>ContactID konvertálatlan</source>
        <translation>ContactID muuntamaton</translation>
    </message>
    <message>
        <source>Tartalék ág</source>
        <translation>Varayhteys</translation>
    </message>
    <message>
        <source>Nem használt</source>
        <translation>Ei käytössä</translation>
    </message>
    <message>
        <source>GPRS külső porton</source>
        <translation>GPRS ulkoisessa portissa</translation>
    </message>
    <message>
        <source>GPRS külső porton, LAN tiltva</source>
        <translation>GPRS ulkoisessa portissa, LAN estetty</translation>
    </message>
    <message>
        <source>Vonalszimulátor</source>
        <translation>Linjasimulaattori</translation>
    </message>
    <message>
        <source>Nem használva</source>
        <translation>Ei käytetä</translation>
    </message>
    <message>
        <source>Bekapcsolva</source>
        <translation>Päällä</translation>
    </message>
    <message>
        <source>Handshake jelérzékenység</source>
        <translation>Handshake-herkkyys</translation>
    </message>
    <message>
        <source>GPRS APN kapcsolodási név</source>
        <translation>GPRS APN -yhteysnimi</translation>
    </message>
    <message>
        <source>Olvasás</source>
        <translation>Lue</translation>
    </message>
    <message>
        <source>Elküldés</source>
        <translation>Lähetä</translation>
    </message>
    <message>
        <source>újrainditás</source>
        <translation>uudelleenkäynnistys</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Lopeta</translation>
    </message>
    <message>
        <source>Verzió</source>
        <translation>Versio</translation>
    </message>
    <message>
        <source>Olvasás folyamatban…</source>
        <translation>Luetaan…</translation>
    </message>
    <message>
        <source>Olvasás sikeres.</source>
        <translation>Luku onnistui.</translation>
    </message>
    <message>
        <source>Olvasás sikertelen: a konverter nem válaszolt (%1 / %2 bájt kiolvasva).</source>
        <translation>Luku epäonnistui: muunnin ei vastannut (%1 / %2 tavua luettu).</translation>
    </message>
    <message>
        <source>Elküldés sikeres: a konverter minden bájtot nyugtázott.</source>
        <translation>Lähetetty: muunnin kuittasi jokaisen tavun.</translation>
    </message>
    <message>
        <source>Elküldés sikertelen: a konverter nem nyugtázta a(z) %1. címet (%2 / %3 bájt elküldve).</source>
        <translation>Lähetys epäonnistui: muunnin ei kuitannut osoitetta %1 (%2 / %3 tavua lähetetty).</translation>
    </message>
    <message>
        <source>Várakozás a konverter válaszára…</source>
        <translation>Odotetaan muuntimen vastausta…</translation>
    </message>
    <message>
        <source>Elküldés folyamatban…</source>
        <translation>Lähetetään…</translation>
    </message>
</context>
<context>
    <name>DeviceSearch</name>
    <message>
        <source>A port neve vezérlőkaraktert tartalmaz, ilyen nevű port nem nyitható meg. Válasszon portot a listából, vagy írja be az eszköz elérési útját.</source>
        <translation>Portin nimessä on ohjausmerkki, joten sen nimistä porttia ei voi avata. Valitse portti luettelosta tai kirjoita laitteen polku.</translation>
    </message>
</context>
<context>
    <name>DoorPhoneWindow</name>
    <message>
        <source>Lakás1:</source>
        <translation>Asunto 1:</translation>
    </message>
    <message>
        <source>Lakás 1 tartalék:</source>
        <translation>Asunto 1 varanumero:</translation>
    </message>
    <message>
        <source>Lakás 2:</source>
        <translation>Asunto 2:</translation>
    </message>
    <message>
        <source>Lakás 2 tartalék:</source>
        <translation>Asunto 2 varanumero:</translation>
    </message>
    <message>
        <source>Lakás 3:</source>
        <translation>Asunto 3:</translation>
    </message>
    <message>
        <source>Lakás 3 tartalék:</source>
        <translation>Asunto 3 varanumero:</translation>
    </message>
    <message>
        <source>Lakás 4: </source>
        <translation>Asunto 4: </translation>
    </message>
    <message>
        <source>Lakás 4 tartalék:</source>
        <translation>Asunto 4 varanumero:</translation>
    </message>
    <message>
        <source>Eszköz Programfrissítése</source>
        <translation>Laitteen ohjelmistopäivitys</translation>
    </message>
    <message>
        <source>Olvasás</source>
        <translation>Lue</translation>
    </message>
    <message>
        <source>Elküldés</source>
        <translation>Lähetä</translation>
    </message>
    <message>
        <source>Újrainditás</source>
        <translation>Käynnistä uudelleen</translation>
    </message>
    <message>
        <source>Biztosan újra akarja indítani a modult?</source>
        <translation>Haluatko varmasti käynnistää moduulin uudelleen?</translation>
    </message>
    <message>
        <source>Modul állapotok megjelenítése</source>
        <translation>Näytä moduulin tila</translation>
    </message>
    <message>
        <source>Napló kiolvasása</source>
        <translation>Lue tapahtumaloki</translation>
    </message>
    <message>
        <source>Térerő</source>
        <translation>Kentänvoimakkuus</translation>
    </message>
    <message>
        <source>Normál nézetre vált</source>
        <translation>Vaihda normaalinäkymään</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Lopeta</translation>
    </message>
    <message>
        <source>Biztonsági kód nem megfelelő</source>
        <translation>Väärä turvakoodi</translation>
    </message>
    <message>
        <source>Kompakt nézet</source>
        <translation>Tiivis näkymä</translation>
    </message>
    <message>
        <source>Csöngetési idő [mp.]:</source>
        <translation>Soittoaika [s]:</translation>
    </message>
    <message>
        <source>Beszélgetési idő:</source>
        <translation>Puheaika:</translation>
    </message>
    <message>
        <source>SMS biztonsági kód:</source>
        <translation>SMS-turvakoodi:</translation>
    </message>
    <message>
        <source>SMS átírányítás</source>
        <translation>SMS-edelleenlähetys</translation>
    </message>
    <message>
        <source>Kimenet %1.</source>
        <translation>Lähtö %1</translation>
    </message>
    <message>
        <source>mp.</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Bejövő híváskor vezérlés</source>
        <translation>Ohjaus saapuvasta puhelusta</translation>
    </message>
    <message>
        <source>Hivószámazonosítással vezérlés</source>
        <translation>Ohjaus soittajan tunnistuksella</translation>
    </message>
    <message>
        <source>Mikrofon </source>
        <translation>Mikrofoni </translation>
    </message>
    <message>
        <source>Hangszoró</source>
        <translation>Kaiutin</translation>
    </message>
    <message>
        <source>Éjszakai tiltás</source>
        <translation>Yöesto</translation>
    </message>
    <message>
        <source>órától</source>
        <translation>alkaen (klo)</translation>
    </message>
    <message>
        <source>óráig</source>
        <translation>asti (klo)</translation>
    </message>
</context>
<context>
    <name>EventLogCsv</name>
    <message>
        <source>Jelzés;Dátum;GSM térerő (0-31);Hálózat státusza;Megjegyzés/Paraméter;</source>
        <translation>Hälytys;Päivämäärä;GSM-kentänvoimakkuus (0-31);Verkon tila;Huomautus/Parametrit;</translation>
    </message>
</context>
<context>
    <name>EventLogRead</name>
    <message>
        <source>Eseménynapló olvasása</source>
        <translation>Tapahtumalokin luku</translation>
    </message>
    <message>
        <source>A(z) %1. bejegyzéstől kezdődő blokk %2 olvasás után sem megbízható (sérült vagy eltérő válaszok); az olvasás sikertelen.</source>
        <translation>Tietueesta %1 alkavaa lohkoa ei voitu vahvistaa %2 lukukerran jälkeenkään (vioittuneet tai eriävät vastaukset); luku epäonnistui.</translation>
    </message>
</context>
<context>
    <name>EventLogWindow</name>
    <message>
        <source>Eseménynapló</source>
        <translation>Tapahtumaloki</translation>
    </message>
    <message>
        <source>Esemény</source>
        <translation>Tapahtuma</translation>
    </message>
    <message>
        <source>Dátum</source>
        <translation>Päivämäärä</translation>
    </message>
    <message>
        <source>GSM 0-31</source>
        <translation>GSM 0-31</translation>
    </message>
    <message>
        <source>Hálózat</source>
        <translation>GSM-verkko</translation>
    </message>
    <message>
        <source>Megjegyzés / paraméter</source>
        <translation>Huomautus / parametrit</translation>
    </message>
    <message>
        <source>Olvasás</source>
        <translation>Lue</translation>
    </message>
    <message>
        <source>Olvasás megállítása</source>
        <translation>Pysäytä luku</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Vie CSV</translation>
    </message>
    <message>
        <source>Open CSV</source>
        <translation>Avaa CSV</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Lopeta</translation>
    </message>
    <message>
        <source>Térkép megnyitása</source>
        <translation>Avaa kartta</translation>
    </message>
</context>
<context>
    <name>EventRecord</name>
    <message>
        <source>Zárás</source>
        <translation>Viritys</translation>
    </message>
    <message>
        <source>Nyitás</source>
        <translation>Purku</translation>
    </message>
    <message>
        <source>Bejövő hívás azonosítva</source>
        <translation>Saapuva puhelu tunnistettu</translation>
    </message>
    <message>
        <source>Bejövő hívás elutasítva</source>
        <translation>Saapuva puhelu hylätty</translation>
    </message>
    <message>
        <source>GSM leszakadt</source>
        <translation>GSM-yhteys katkesi</translation>
    </message>
    <message>
        <source>GSM feljelentkezve</source>
        <translation>GSM kirjautunut</translation>
    </message>
</context>
<context>
    <name>EventSourcePage</name>
    <message>
        <source>Típus:</source>
        <translation>Tyyppi:</translation>
    </message>
    <message>
        <source>00/ Nem használt</source>
        <translation>00/ Ei käytössä</translation>
    </message>
    <message>
        <source>01/ 24h normál bemenet</source>
        <translation>01/ 24h normaali tulo</translation>
    </message>
    <message>
        <source>02/ Központi bemenet</source>
        <translation>02/ Keskuksen tulo</translation>
    </message>
    <message>
        <source>03/ Központi késl. bemenet</source>
        <translation>03/ Keskuksen viivetulo</translation>
    </message>
    <message>
        <source>04/ Késletetet bemenet</source>
        <translation>04/ Viivästetty tulo</translation>
    </message>
    <message>
        <source>05/ Ki/be kapcsolás</source>
        <translation>05/ Päälle/Poisk.</translation>
    </message>
    <message>
        <source>Alaphelyzetben nyitott (NO)</source>
        <translation>Normaalisti auki (NO)</translation>
    </message>
    <message>
        <source>Alaphelyzetben zárt (NC)</source>
        <translation>Normaalisti kiinni (NC)</translation>
    </message>
    <message>
        <source>Invertált működés</source>
        <translation>Käänteinen toiminta</translation>
    </message>
    <message>
        <source>Automatikus riasztás bekapcsoláskor</source>
        <translation>Automaattihälytys käynnistyksessä</translation>
    </message>
    <message>
        <source>Visszaállásról is SMS/hívás</source>
        <translation>SMS/puhelu myös palautumisesta</translation>
    </message>
    <message>
        <source>Szirénahang</source>
        <translation>Sireeni</translation>
    </message>
    <message>
        <source>Hangüzenet küldése</source>
        <translation>Lähetä ääniviesti</translation>
    </message>
    <message>
        <source>Távfelügyelet értesítés</source>
        <translation>Ilmoitus etävalvontaan</translation>
    </message>
    <message>
        <source>Híváskor nem kell felvenni!</source>
        <translation>Puheluun ei tarvitse vastata!</translation>
    </message>
    <message>
        <source>DTMF nyugtázás híváskor</source>
        <translation>DTMF-kuittaus puhelussa</translation>
    </message>
    <message>
        <source>Riasztási feszültség érték</source>
        <translation>Hälytysjännite</translation>
    </message>
    <message>
        <source>SMS szöveg:</source>
        <translation>SMS-teksti:</translation>
    </message>
    <message>
        <source>Értesítendő telefonszámok beállítása:</source>
        <translation>Ilmoitettavat puhelinnumerot:</translation>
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
        <translation>Äänipuhelu</translation>
    </message>
</context>
<context>
    <name>FirmwareDownloadWindow</name>
    <message>
        <source>Nincs elérhető új Firmware!</source>
        <translation>Uutta firmwarea ei ole saatavilla!</translation>
    </message>
    <message>
        <source>Hangmenü feltöltés tiltása</source>
        <translation>Puhevalikon lataus estetty</translation>
    </message>
    <message>
        <source>Firmware frissítés indítása</source>
        <translation>Aloita ohjelman päivitys</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Poistu</translation>
    </message>
    <message>
        <source>Download OLD firmware!</source>
        <translation>Lataa VANHA firmware!</translation>
    </message>
    <message>
        <source>A modulban levő firmware (%1) újabb, mint a betöltendő %2: a betöltés régebbi változatra cseréli. Biztosan betölti?</source>
        <translation>Moduulin laiteohjelmisto (%1) on uudempi kuin ladattava %2: lataus vaihtaa sen vanhempaan versioon. Ladataanko silti?</translation>
    </message>
    <message>
        <source>Hardver: </source>
        <translation>Laitteisto: </translation>
    </message>
    <message>
        <source>Sikertelen firmware frissítés</source>
        <translation>Laiteohjelmiston päivitys epäonnistui</translation>
    </message>
    <message>
        <source>Sikertelen firmware frissítés: %1</source>
        <translation>Laiteohjelmiston päivitys epäonnistui: %1</translation>
    </message>
    <message>
        <source>Beállítás</source>
        <translation>Asetus</translation>
    </message>
    <message>
        <source>Előtte</source>
        <translation>Ennen</translation>
    </message>
    <message>
        <source>Most</source>
        <translation>Nyt</translation>
    </message>
    <message>
        <source>Beállítások visszaírása</source>
        <translation>Kirjoita asetukset takaisin</translation>
    </message>
    <message>
        <source>Beállítások kiolvasása a frissítés előtt...</source>
        <translation>Luetaan asetuksia ennen päivitystä...</translation>
    </message>
    <message>
        <source>Beállítások kiolvasása a frissítés után...</source>
        <translation>Luetaan asetuksia päivityksen jälkeen...</translation>
    </message>
    <message>
        <source>A beállítások megmaradtak: %1 beállítás, mind változatlan.</source>
        <translation>Asetukset säilyivät: %1 asetusta, kaikki ennallaan.</translation>
    </message>
    <message>
        <source>Beállítások visszaírása...</source>
        <translation>Kirjoitetaan asetuksia takaisin...</translation>
    </message>
    <message>
        <source>A megőrzött beállítások nem felelnek meg az írás előtti ellenőrzésnek; semmi nem lett elküldve.</source>
        <translation>Säilytetyt asetukset eivät läpäise kirjoitusta edeltäviä tarkistuksia; mitään ei lähetetty.</translation>
    </message>
    <message>
        <source>Beállítások visszaírva, visszaolvasva és összevetve: %1 beállítás a frissítés előtti szerint.</source>
        <translation>Asetukset kirjoitettu takaisin, luettu takaisin ja verrattu: %1 asetusta kuten ennen päivitystä.</translation>
    </message>
    <message>
        <source>%1 beállítás másként olvasható vissza, mint ahogy visszaírtuk.</source>
        <translation>%1 asetusta luetaan takaisin eri tavalla kuin ne kirjoitettiin.</translation>
    </message>
    <message>
        <source>Az új firmware %1 beállítást megváltoztatott; a lista a frissítés előtti és a mostani értéket mutatja.</source>
        <translation>Uusi laiteohjelmisto muutti %1 asetusta; luettelo näyttää arvon ennen päivitystä ja nyt.</translation>
    </message>
</context>
<context>
    <name>FirmwareHex</name>
    <message>
        <source>Nem hexadecimális karakter a firmware fájlban (%1. sor, %2. oszlop)</source>
        <translation>Firmware-tiedostossa on muu kuin heksadesimaalimerkki (rivi %1, sarake %2)</translation>
    </message>
    <message>
        <source>A firmware fájlban páratlan számú hexadecimális számjegy van</source>
        <translation>Firmware-tiedostossa on pariton määrä heksadesimaalinumeroita</translation>
    </message>
</context>
<context>
    <name>FirmwareImageStore</name>
    <message>
        <source>Nincs firmware fájl: %1</source>
        <translation>Firmware-tiedostoa ei ole: %1</translation>
    </message>
    <message>
        <source>A firmware fájl nem olvasható: %1</source>
        <translation>Firmware-tiedostoa ei voi lukea: %1</translation>
    </message>
    <message>
        <source>A firmware kép %1 bájt, nem 65536</source>
        <translation>Firmware-kuva on %1 tavua, ei 65536</translation>
    </message>
</context>
<context>
    <name>FirmwareUpdate</name>
    <message>
        <source>A firmware frissítés nem fejeződött be: a modult újra frissíteni kell, mielőtt használatba kerül!</source>
        <translation>Firmware-päivitys ei valmistunut: moduuli on päivitettävä uudelleen ennen käyttöä!</translation>
    </message>
    <message>
        <source>Ehhez a processzorhoz nincs firmware kép.</source>
        <translation>Tälle prosessorille ei ole firmware-kuvaa.</translation>
    </message>
    <message>
        <source>A programozás csak egy teljes firmware letöltés után indítható.</source>
        <translation>Ohjelmoinnin voi aloittaa vasta täydellisen firmware-latauksen jälkeen.</translation>
    </message>
    <message>
        <source>Firmware frissítés sikeres! Új firmware verzió: %1.%2</source>
        <translation>Firmware-päivitys onnistui! Uusi firmware-versio: %1.%2</translation>
    </message>
    <message>
        <source>A modul a frissítés után a(z) %1 firmware számot jelenti, nem a várt %2-t.</source>
        <translation>Päivityksen jälkeen moduuli ilmoittaa firmware-numeron %1, ei odotettua %2.</translation>
    </message>
    <message>
        <source>Firmware frissítés</source>
        <translation>Laiteohjelmiston päivitys</translation>
    </message>
</context>
<context>
    <name>FormBinder</name>
    <message>
        <source>00/ Nem használt</source>
        <translation>00/ Ei käytössä</translation>
    </message>
    <message>
        <source>01/ 24h normál bemenet</source>
        <translation>01/ 24h normaali tulo</translation>
    </message>
    <message>
        <source>02/ Tartalék</source>
        <translation>02/ Varattu</translation>
    </message>
    <message>
        <source>03/ Riasztó normál</source>
        <translation>03/ Normaali hälytys</translation>
    </message>
    <message>
        <source>04/ Riasztó késleltetett</source>
        <translation>04/ Viivästetty hälytys</translation>
    </message>
    <message>
        <source>05/ Élesít/hatástalanít</source>
        <translation>05/ Päälle/Poisk.</translation>
    </message>
    <message>
        <source>Élesítés a kimeneten</source>
        <translation>Viritystila lähtöön</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>Phone%1</source>
        <translation>Puhelin%1</translation>
    </message>
</context>
<context>
    <name>GateControlWindow</name>
    <message>
        <source>Nem történt küldés vagy mentés; javítsa az értéket.</source>
        <translation>Mitään ei lähetetty eikä tallennettu; korjaa arvo.</translation>
    </message>
    <message>
        <source>Biztosan el akarja küldeni az adatokat?</source>
        <translation>Haluatko varmasti lähettää tiedot?</translation>
    </message>
    <message>
        <source>Művelet van folyamatban, biztosan ki akar lépni?!</source>
        <translation>Toiminto on kesken, haluatko varmasti lopettaa?!</translation>
    </message>
    <message>
        <source>Biztosan ki akar lépni?</source>
        <translation>Haluatko varmasti lopettaa?</translation>
    </message>
    <message>
        <source>Keresés</source>
        <translation>Hae</translation>
    </message>
    <message>
        <source>Read numbers from memory</source>
        <translation>Lue numerot muistista</translation>
    </message>
    <message>
        <source>Feltöltés</source>
        <translation>Lähetä</translation>
    </message>
    <message>
        <source>Fájlból betöltés</source>
        <translation>Lataa tiedostosta</translation>
    </message>
    <message>
        <source>Fájlba mentés</source>
        <translation>Tallenna tiedosto</translation>
    </message>
    <message>
        <source>Olvasás</source>
        <translation>Lue</translation>
    </message>
    <message>
        <source>Elküldés</source>
        <translation>Lähetä</translation>
    </message>
    <message>
        <source>Újrainditás</source>
        <translation>Käynnistä uudelleen</translation>
    </message>
    <message>
        <source>Biztosan újra akarja indítani a modult?</source>
        <translation>Haluatko varmasti käynnistää moduulin uudelleen?</translation>
    </message>
    <message>
        <source>Egyéb beállítások</source>
        <translation>Muut asetukset</translation>
    </message>
    <message>
        <source>Fájlból olvasás</source>
        <translation>Lue tiedostosta</translation>
    </message>
    <message>
        <source>Modul állapotok megjelenítése</source>
        <translation>Näytä moduulin tila</translation>
    </message>
    <message>
        <source>Eseménynapló lekérdezése</source>
        <translation>Lue tapahtumaloki</translation>
    </message>
    <message>
        <source>Térerő napló lekérdezése</source>
        <translation>Lue signaalin voimakkuuden loki</translation>
    </message>
    <message>
        <source>Firmware frissítése</source>
        <translation>Päivitä laiteohjelmisto</translation>
    </message>
    <message>
        <source>SIM PIN kód kikapcsolása</source>
        <translation>Poista SIM-kortin PIN-koodi</translation>
    </message>
    <message>
        <source>Kártyaegyenleg lekérdezése</source>
        <translation>Kysy kortin saldo</translation>
    </message>
    <message>
        <source>Bekötési rajz</source>
        <translation>Kytkentäkaavio</translation>
    </message>
    <message>
        <source>Normál nézetre vált</source>
        <translation>Vaihda normaalinäkymään</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Lopeta</translation>
    </message>
    <message>
        <source>Biztonsági kód nem megfelelő</source>
        <translation>Väärä turvakoodi</translation>
    </message>
    <message>
        <source>Konfiguráció (*.dat)</source>
        <translation>Kokoonpano (*.dat)</translation>
    </message>
    <message>
        <source>.csv (Excel)</source>
        <translation>.csv (Excel)</translation>
    </message>
    <message>
        <source>KOMPAKT NÉZET</source>
        <translation>TIIVIS NÄKYMÄ</translation>
    </message>
    <message>
        <source>%1. kapu</source>
        <translation>Portti %1</translation>
    </message>
    <message>
        <source>Kimenet üzemmód:</source>
        <translation>Lähdön tila:</translation>
    </message>
    <message>
        <source>Idő:</source>
        <translation>Aika:</translation>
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
        <translation>Ohjaus saapuvasta puhelusta</translation>
    </message>
    <message>
        <source>Hivószámazonosítással vezérlés</source>
        <translation>Ohjaus soittajan tunnistuksella</translation>
    </message>
    <message>
        <source>SMS sending, output change</source>
        <translation>Tekstiviesti lähdön muuttuessa</translation>
    </message>
    <message>
        <source>Bővítőmodullal használható!</source>
        <translation>Käytettävissä laajennusmoduulilla!</translation>
    </message>
    <message>
        <source>Teszt</source>
        <translation>Testi</translation>
    </message>
    <message>
        <source>SMS biztonsági kód</source>
        <translation>SMS-turvakoodi</translation>
    </message>
    <message>
        <source>PC-s biztonsági kód</source>
        <translation>PC:n turvakoodi</translation>
    </message>
    <message>
        <source>Vezérlő telefonszámok</source>
        <translation>Ohjausnumerot</translation>
    </message>
    <message>
        <source>Telefonszám</source>
        <translation>Puhelinnumero</translation>
    </message>
    <message>
        <source>%1. kapu vezérlése</source>
        <translation>Portin %1 ohjaus</translation>
    </message>
    <message>
        <source>DTMF vezérlés</source>
        <translation>DTMF-ohjaus</translation>
    </message>
    <message>
        <source>Egyállapotú időzített (MONO)</source>
        <translation>Monostabiili ajastettu (MONO)</translation>
    </message>
    <message>
        <source>Kétállapotú (BI)</source>
        <translation>Bistabiili (BI)</translation>
    </message>
    <message>
        <source>Élesítés a kimeneten</source>
        <translation>Viritystila lähdössä</translation>
    </message>
</context>
<context>
    <name>GateOptionsWindow</name>
    <message>
        <source>Egyéb beállítások</source>
        <translation>Muut asetukset</translation>
    </message>
    <message>
        <source>Értesítendő telefonszám (táphiba, táphiba visszaállás, életjel, SMS továbbítás)</source>
        <translation>Ilmoitettava puhelinnumero (sähkökatko, sähkön palautuminen, elonmerkki, tekstiviestin välitys)</translation>
    </message>
    <message>
        <source>Táphiba értesítés</source>
        <translation>Sähkökatkoilmoitus</translation>
    </message>
    <message>
        <source>Értesítési érték</source>
        <translation>Ilmoitusraja</translation>
    </message>
    <message>
        <source>SMS szöveg</source>
        <translation>Tekstiviestin teksti</translation>
    </message>
    <message>
        <source>Táphiba visszaállás értesítés</source>
        <translation>Sähkön palautumisen ilmoitus</translation>
    </message>
    <message>
        <source>SMS továbbítás</source>
        <translation>Tekstiviestin välitys</translation>
    </message>
    <message>
        <source>Életjel küldés</source>
        <translation>Lähetä elonmerkki</translation>
    </message>
    <message>
        <source>SMS szöveg:</source>
        <translation>Tekstiviestin teksti:</translation>
    </message>
    <message>
        <source>naponként</source>
        <translation>päivän välein</translation>
    </message>
    <message>
        <source>órakor küldés</source>
        <translation>lähetysaika (tunti)</translation>
    </message>
    <message>
        <source>nap múlva az első</source>
        <translation>päivää ensimmäiseen</translation>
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
        <translation>Lue laite ensin!</translation>
    </message>
    <message>
        <source>Egy művelet még folyamatban van.</source>
        <translation>Toiminto on vielä kesken.</translation>
    </message>
</context>
<context>
    <name>GprsCidPage</name>
    <message>
        <source>Ostrel nem található</source>
        <translation>Ostrelia ei löydy</translation>
    </message>
    <message>
        <source>Életjel:</source>
        <translation>Elonmerkki:</translation>
    </message>
    <message>
        <source>1 perces</source>
        <translation>1 minuutti</translation>
    </message>
    <message>
        <source>10 perces</source>
        <translation>10 minuuttia</translation>
    </message>
    <message>
        <source>1 órás</source>
        <translation>1 tunti</translation>
    </message>
    <message>
        <source>Vonalszimulátor:</source>
        <translation>Linjasimulaattori:</translation>
    </message>
    <message>
        <source>Kikapcsolva</source>
        <translation>Ei käytössä</translation>
    </message>
    <message>
        <source>4 jegyű Ügyfélkód:</source>
        <translation>4-numeroinen asiakaskoodi:</translation>
    </message>
    <message>
        <source>Automatikus</source>
        <translation>Automaattinen</translation>
    </message>
    <message>
        <source>Kézi</source>
        <translation>Käsin</translation>
    </message>
    <message>
        <source>Bemenet%1 riasztás</source>
        <translation>Tulo%1 hälytys</translation>
    </message>
    <message>
        <source>Bemenet%1 visszaállás</source>
        <translation>Tulo%1 palautus</translation>
    </message>
    <message>
        <source>Tamper riasztás</source>
        <translation>Sabotaasihälytys</translation>
    </message>
    <message>
        <source>Tamper visszaállás</source>
        <translation>Sabotaasin palautus</translation>
    </message>
    <message>
        <source>Telefon v. riasztás</source>
        <translation>Puhelinlinjan hälytys</translation>
    </message>
    <message>
        <source>Telefon v. visszaállás</source>
        <translation>Puhelinlinjan palautus</translation>
    </message>
    <message>
        <source>Elküldés</source>
        <translation>Lähetä</translation>
    </message>
    <message>
        <source>Olvasás</source>
        <translation>Lue</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Lopeta</translation>
    </message>
    <message>
        <source>Olvasás folyamatban…</source>
        <translation>Luetaan…</translation>
    </message>
    <message>
        <source>Olvasás sikeres.</source>
        <translation>Luku onnistui.</translation>
    </message>
    <message>
        <source>Olvasás sikertelen: a modul nem válaszolt (%1 / %2 bájt kiolvasva).</source>
        <translation>Luku epäonnistui: moduuli ei vastannut (%1 / %2 tavua luettu).</translation>
    </message>
    <message>
        <source>Elküldés sikeres: a modul minden bájtot nyugtázott.</source>
        <translation>Lähetetty: moduuli kuittasi jokaisen tavun.</translation>
    </message>
    <message>
        <source>Elküldés sikertelen: a modul nem nyugtázta a(z) %1. bájtot (%2 / %3 bájt elküldve).</source>
        <translation>Lähetys epäonnistui: moduuli ei kuitannut tavua %1 (%2 / %3 tavua lähetetty).</translation>
    </message>
    <message>
        <source>Elküldés folyamatban…</source>
        <translation>Lähetetään…</translation>
    </message>
</context>
<context>
    <name>GpsPage</name>
    <message>
        <source>GPS vevő használata</source>
        <translation>Käytä GPS-vastaanotinta</translation>
    </message>
    <message>
        <source>NMEA GPS kódok küldése</source>
        <translation>Lähetä NMEA GPS -koodit</translation>
    </message>
    <message>
        <source>Spec. 1. üzemmód</source>
        <translation>Erikoistila 1</translation>
    </message>
    <message>
        <source>GPS idő bélyeg mentése naplóba [sec]</source>
        <translation>GPS-aikaleima lokiin [sec]</translation>
    </message>
    <message>
        <source>GPRS küldési idő</source>
        <translation>GPRS-lähetysväli</translation>
    </message>
</context>
<context>
    <name>GpsWiringWindow</name>
    <message>
        <source>Bekötési rajz</source>
        <translation>Kytkentäkaavio</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Lopeta</translation>
    </message>
</context>
<context>
    <name>GsmInfoWindow</name>
    <message>
        <source>Network:</source>
        <translation>Verkko:</translation>
    </message>
    <message>
        <source>SIM900 software:</source>
        <translation>SIM900-ohjelmisto:</translation>
    </message>
    <message>
        <source>Jammer detect:</source>
        <translation>Häirintälähettimen tunnistus:</translation>
    </message>
    <message>
        <source>IMEI number:</source>
        <translation>IMEI-numero:</translation>
    </message>
    <message>
        <source>SIM card number:</source>
        <translation>SIM-kortin numero:</translation>
    </message>
    <message>
        <source>SMS service number:</source>
        <translation>Tekstiviestikeskuksen numero:</translation>
    </message>
    <message>
        <source>Network type:</source>
        <translation>Verkon tyyppi:</translation>
    </message>
    <message>
        <source>Network name:</source>
        <translation>Verkon nimi:</translation>
    </message>
    <message>
        <source>GSM információk kiolvasva.</source>
        <translation>GSM-tiedot luettu.</translation>
    </message>
    <message>
        <source>A kiolvasás megszakadt.</source>
        <translation>Lukeminen keskeytyi.</translation>
    </message>
    <message>
        <source>Újraolvasás</source>
        <translation>Lue uudelleen</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Lopeta</translation>
    </message>
</context>
<context>
    <name>GsmTestWindow</name>
    <message>
        <source>Megjegyzés</source>
        <translation>Huomautus</translation>
    </message>
    <message>
        <source>A teszt nem indult el: hiányzik a kezelő válasza.</source>
        <translation>Testi ei käynnistynyt: käyttäjän vastaus puuttuu.</translation>
    </message>
    <message>
        <source>A memóriateszt felülírta a modul beállításainak egy részét. Ha most kilép vagy továbblép, a konfigurációt újra el kell küldeni. Folytatja?</source>
        <translation>Muistitesti on korvannut osan moduulin asetuksista. Jos lopetat tai ohitat nyt, kokoonpano on lähetettävä uudelleen. Jatketaanko?</translation>
    </message>
    <message>
        <source>A konfigurációt újra el kell küldeni a modulra!</source>
        <translation>Kokoonpano on lähetettävä moduulille uudelleen!</translation>
    </message>
</context>
<context>
    <name>HandoverReport</name>
    <message>
        <source>BE</source>
        <translation>PÄÄLLÄ</translation>
    </message>
    <message>
        <source>KI</source>
        <translation>POIS</translation>
    </message>
    <message>
        <source>Átadási jegyzőkönyv</source>
        <translation>Luovutuspöytäkirja</translation>
    </message>
    <message>
        <source>Eszköz</source>
        <translation>Laite</translation>
    </message>
    <message>
        <source>Dátum</source>
        <translation>Päivämäärä</translation>
    </message>
    <message>
        <source>Modul állapot</source>
        <translation>Moduulin tila</translation>
    </message>
    <message>
        <source>GSM Státusz:</source>
        <translation>GSM-tila:</translation>
    </message>
    <message>
        <source>Hibakód/CID:</source>
        <translation>Virhekoodi/CID:</translation>
    </message>
    <message>
        <source>Térerő</source>
        <translation>Kentänvoimakkuus</translation>
    </message>
    <message>
        <source>Bemenet 1:</source>
        <translation>Tulo 1:</translation>
    </message>
    <message>
        <source>Bemenet 2:</source>
        <translation>Tulo 2:</translation>
    </message>
    <message>
        <source>Bemenet 3:</source>
        <translation>Tulo 3:</translation>
    </message>
    <message>
        <source>Bemenet 4:</source>
        <translation>Tulo 4:</translation>
    </message>
    <message>
        <source>Tamper:</source>
        <translation>Sabotaasi:</translation>
    </message>
    <message>
        <source>Tápfeszültség:</source>
        <translation>Käyttöjännite:</translation>
    </message>
    <message>
        <source>Ki 1:</source>
        <translation>Lähtö 1:</translation>
    </message>
    <message>
        <source>Ki 2:</source>
        <translation>Lähtö 2:</translation>
    </message>
    <message>
        <source>Ki 3:</source>
        <translation>Lähtö 3:</translation>
    </message>
    <message>
        <source>Ki 4:</source>
        <translation>Lähtö 4:</translation>
    </message>
    <message>
        <source>Élesítés</source>
        <translation>Viritetty</translation>
    </message>
    <message>
        <source>Hőmérséklet:</source>
        <translation>Lämpötila:</translation>
    </message>
    <message>
        <source>Utolsó CID kód:</source>
        <translation>Viimeisin CID-koodi:</translation>
    </message>
    <message>
        <source>Utolsó események</source>
        <translation>Viimeisimmät tapahtumat</translation>
    </message>
    <message>
        <source>Esemény</source>
        <translation>Tapahtuma</translation>
    </message>
    <message>
        <source>Megjegyzés</source>
        <translation>Huomautus</translation>
    </message>
    <message>
        <source>Beállítások</source>
        <translation>Asetukset</translation>
    </message>
</context>
<context>
    <name>HandoverReportExport</name>
    <message>
        <source>Átadási jegyzőkönyv mentése</source>
        <translation>Tallenna luovutuspöytäkirja</translation>
    </message>
    <message>
        <source>PDF fájl (*.pdf *.PDF);;HTML fájl (*.html *.htm)</source>
        <translation>PDF-tiedosto (*.pdf *.PDF);;HTML-tiedosto (*.html *.htm)</translation>
    </message>
    <message>
        <source>A jegyzőkönyv nem készült el: %1</source>
        <translation>Pöytäkirjaa ei kirjoitettu: %1</translation>
    </message>
    <message>
        <source>A jegyzőkönyv elkészült: %1</source>
        <translation>Pöytäkirja on kirjoitettu: %1</translation>
    </message>
</context>
<context>
    <name>HeartbeatPage</name>
    <message>
        <source>Életjel küldés</source>
        <translation>Lähetä elonmerkki</translation>
    </message>
    <message>
        <source>naponként</source>
        <translation>päivän välein</translation>
    </message>
    <message>
        <source>órakor küldés</source>
        <translation>lähetystunti</translation>
    </message>
    <message>
        <source>nap múlva az első</source>
        <translation>päivän päästä ensimmäinen</translation>
    </message>
    <message>
        <source>Hanghívás 1. telefonszámra</source>
        <translation>Äänipuhelu numeroon 1</translation>
    </message>
    <message>
        <source>Teszt</source>
        <translation>Testi</translation>
    </message>
    <message>
        <source>SMS szöveg:</source>
        <translation>SMS-teksti:</translation>
    </message>
    <message>
        <source>Értesítendő telefonszámok beállítása:</source>
        <translation>Ilmoitettavat puhelinnumerot:</translation>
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
        <translation>Historiatiedostoa ei voi avata: %1</translation>
    </message>
    <message>
        <source>Az előzményfájlt a program egy másik példánya használja: %1</source>
        <translation>Toinen ohjelman ilmentymä käyttää historiatiedostoa: %1</translation>
    </message>
    <message>
        <source>Az előzményfájl sérült, vagy nem előzményfájl; érintetlenül marad: %1</source>
        <translation>Historiatiedosto on vioittunut tai ei ole historiatiedosto; sitä ei muuteta: %1</translation>
    </message>
    <message>
        <source>A lemez megtelt, az előzmény nem írható: %1</source>
        <translation>Levy on täynnä; historiaa ei voi kirjoittaa: %1</translation>
    </message>
    <message>
        <source>Az előzményfájl nem írható a lemezre (megtelt a lemez?): %1</source>
        <translation>Historiatiedostoa ei voi kirjoittaa levylle (onko levy täynnä?): %1</translation>
    </message>
    <message>
        <source>Az előzményfájl csak olvasható: %1</source>
        <translation>Historiatiedosto on vain luku -tilassa: %1</translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>Előzmény megnyitva: %1.</source>
        <translation>Historiamerkintä %1 avattu.</translation>
    </message>
    <message>
        <source>Előzmények</source>
        <translation>Historia</translation>
    </message>
    <message>
        <source>Idő</source>
        <translation>Aika</translation>
    </message>
    <message>
        <source>Művelet</source>
        <translation>Toiminto</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Laiteohjelmisto</translation>
    </message>
    <message>
        <source>Változás az előzőhöz képest</source>
        <translation>Muutokset edelliseen verrattuna</translation>
    </message>
    <message>
        <source>Megjegyzés</source>
        <translation>Huomautus</translation>
    </message>
    <message>
        <source>Megnyitás</source>
        <translation>Avaa</translation>
    </message>
    <message>
        <source>Mentés fájlba...</source>
        <translation>Tallenna tiedostoon...</translation>
    </message>
    <message>
        <source>Összehasonlítás...</source>
        <translation>Vertaile...</translation>
    </message>
    <message>
        <source>Visszaállítás...</source>
        <translation>Palauta...</translation>
    </message>
    <message>
        <source>Bezárás</source>
        <translation>Sulje</translation>
    </message>
    <message>
        <source>Küldés</source>
        <translation>Lähetys</translation>
    </message>
    <message>
        <source>Sikertelen küldés</source>
        <translation>Epäonnistunut lähetys</translation>
    </message>
    <message>
        <source>Olvasás</source>
        <translation>Luku</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Még nincs előzmény: minden sikeres olvasás és küldés ide kerül.</source>
        <translation>Ei vielä historiaa: jokainen valmis luku ja lähetys tallennetaan tänne.</translation>
    </message>
    <message>
        <source>Konfigurációs fájl (*.dat)</source>
        <translation>Asetustiedosto (*.dat)</translation>
    </message>
    <message>
        <source>A(z) %1. bejegyzés elmentve: %2</source>
        <translation>Merkintä %1 tallennettu: %2</translation>
    </message>
</context>
<context>
    <name>InstallerGuideWindow</name>
    <message>
        <source>Telepítői leírás</source>
        <translation>Asentajan ohje</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Lopeta</translation>
    </message>
    <message>
        <source>1. A modult feszültségmentes állapotban szerelje fel, az antennát fém burkolaton kívül, függőlegesen helyezze el.</source>
        <translation>1. Asenna moduuli jännitteettömänä; sijoita antenni pystyyn metallikotelon ulkopuolelle.</translation>
    </message>
    <message>
        <source>2. Helyezze be a SIM kártyát. A PIN kód kérését kapcsolja ki, vagy a programban adja meg a PIN kódot.</source>
        <translation>2. Aseta SIM-kortti. Poista PIN-kysely käytöstä tai anna PIN-koodi ohjelmassa.</translation>
    </message>
    <message>
        <source>3. Kösse be a bemeneteket és a kimeneteket a &quot;Bekötési rajz&quot; szerint, majd kapcsolja be a tápellátást (12 V DC).</source>
        <translation>3. Kytke tulot ja lähdöt &quot;Kytkentäkaavion&quot; mukaan ja kytke sitten virta (12 V DC).</translation>
    </message>
    <message>
        <source>4. Csatlakoztassa a modult a számítógéphez. A program megkeresi, és megnyitja a modul ablakát.</source>
        <translation>4. Liitä moduuli tietokoneeseen. Ohjelma löytää sen ja avaa moduulin ikkunan.</translation>
    </message>
    <message>
        <source>5. Az &quot;Olvasás&quot; gombbal olvassa ki a beállításokat, állítsa be a telefonszámokat és a bemeneteket, majd az &quot;Elküldés&quot; gombbal írja vissza.</source>
        <translation>5. Lue asetukset &quot;Luku&quot;-painikkeella, aseta puhelinnumerot ja tulot ja kirjoita ne takaisin &quot;Lähetys&quot;-painikkeella.</translation>
    </message>
    <message>
        <source>6. Ellenőrizze a működést: a &quot;Modul állapot megjelenítése&quot; ablakban nézze meg a térerőt, majd küldjön próba riasztást.</source>
        <translation>6. Tarkista toiminta: katso kentänvoimakkuus &quot;Moduulin tila&quot; -ikkunasta ja lähetä sitten testihälytys.</translation>
    </message>
</context>
<context>
    <name>IoModuleExchange</name>
    <message>
        <source>A modul hibás nyugtát küldött (%1 helyett %2).</source>
        <translation>Moduuli lähetti väärän kuittauksen (%2 eikä %1).</translation>
    </message>
    <message>
        <source>A modul válasza hibás.</source>
        <translation>Moduulin vastaus on virheellinen.</translation>
    </message>
    <message>
        <source>A modul nem válaszolt.</source>
        <translation>Moduuli ei vastannut.</translation>
    </message>
</context>
<context>
    <name>IoModuleWindow</name>
    <message>
        <source>A modul nyugtázta a beállításokat.</source>
        <translation>Moduuli kuittasi asetukset.</translation>
    </message>
    <message>
        <source>A beállítások küldése sikertelen: %1</source>
        <translation>Asetusten lähetys epäonnistui: %1</translation>
    </message>
    <message>
        <source>Egyállapotú időzített (MONO)</source>
        <translation>Monostabiili ajastettu (MONO)</translation>
    </message>
    <message>
        <source>Kétállapotú (BI)</source>
        <translation>Bistabiili (BI)</translation>
    </message>
    <message>
        <source>Élesítés a kimeneten</source>
        <translation>Viritystila lähtöön</translation>
    </message>
    <message>
        <source>GSM hiba</source>
        <translation>GSM-vika</translation>
    </message>
    <message>
        <source>Sikertelen SMS</source>
        <translation>SMS epäonnistui</translation>
    </message>
    <message>
        <source>PSTN Hiba</source>
        <translation>PSTN-vika</translation>
    </message>
    <message>
        <source>A modul csak az egyállapotú időzített (MONO) és a kétállapotú (BI) módot ismeri. Ezek a kimenetek MONO módban működnek majd:
%1

Elküldi így a beállításokat?</source>
        <translation>Moduuli tuntee vain monostabiilin ajastetun (MONO) ja bistabiilin (BI) tilan. Nämä lähdöt toimivat MONO-tilassa:
%1

Lähetetäänkö asetukset näin?</translation>
    </message>
    <message>
        <source>Az előző küldés még folyamatban van.</source>
        <translation>Edellinen lähetys on vielä käynnissä.</translation>
    </message>
    <message>
        <source>A soros port nem nyitható meg.</source>
        <translation>Sarjaporttia ei voi avata.</translation>
    </message>
    <message>
        <source>Küldés folyamatban...</source>
        <translation>Lähetys käynnissä...</translation>
    </message>
    <message>
        <source>Üzemmód:</source>
        <translation>Toimintatila:</translation>
    </message>
    <message>
        <source>Idő:</source>
        <translation>Aika:</translation>
    </message>
    <message>
        <source>Elküldés</source>
        <translation>Lähetä</translation>
    </message>
</context>
<context>
    <name>LiftPage</name>
    <message>
        <source>Invertált működés</source>
        <translation>Käänteinen toiminta</translation>
    </message>
    <message>
        <source>Visszaállásról is SMS/hívás</source>
        <translation>SMS/puhelu myös palautumisesta</translation>
    </message>
    <message>
        <source>Érzékenység:</source>
        <translation>Herkkyys:</translation>
    </message>
    <message>
        <source>SMS szöveg:</source>
        <translation>SMS-teksti:</translation>
    </message>
    <message>
        <source>Értesítendő telefonszámok beállítása:</source>
        <translation>Ilmoitettavat puhelinnumerot:</translation>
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
        <translation>Äänipuhelu</translation>
    </message>
</context>
<context>
    <name>LineSimulatorPage</name>
    <message>
        <source>Vonalszimulátor működési mód</source>
        <translation>Linjasimulaattorin toimintatila</translation>
    </message>
    <message>
        <source>Csak GSM</source>
        <translation>Vain GSM</translation>
    </message>
    <message>
        <source>Telefonvonal (PSTN), tartalék GSM</source>
        <translation>Puhelinlinja (PSTN), varalla GSM</translation>
    </message>
    <message>
        <source>GSM, tartalék telefonvonal (PSTN)</source>
        <translation>GSM, varalla puhelinlinja (PSTN)</translation>
    </message>
    <message>
        <source>Vonali feszültség [V]</source>
        <translation>Linjajännite [V]</translation>
    </message>
    <message>
        <source>Minden bejövő hívást irányít a LINE-ra</source>
        <translation>Kaikki saapuvat puhelut LINE-liitäntään</translation>
    </message>
    <message>
        <source>Tárcsahang tiltása</source>
        <translation>Valintaääni pois</translation>
    </message>
    <message>
        <source>DTMF adó erősség (Tx)</source>
        <translation>DTMF-lähetystaso (Tx)</translation>
    </message>
    <message>
        <source>DTMF vevő erősség (Rx)</source>
        <translation>DTMF-vastaanottotaso (Rx)</translation>
    </message>
    <message>
        <source>PSTN adó erősség (Tx)</source>
        <translation>PSTN-lähetystaso (Tx)</translation>
    </message>
    <message>
        <source>PSTN vevő erősség (Rx)</source>
        <translation>PSTN-vastaanottotaso (Rx)</translation>
    </message>
    <message>
        <source>Jelszint TX</source>
        <translation>Signaalitaso TX</translation>
    </message>
    <message>
        <source>Jelszint RX</source>
        <translation>Signaalitaso RX</translation>
    </message>
    <message>
        <source>PSTN küldés</source>
        <translation>PSTN-lähetys</translation>
    </message>
</context>
<context>
    <name>MessageAudio</name>
    <message>
        <source>Ezen a gépen nincs hangbemenet (mikrofon): a felvétel nem indítható.</source>
        <translation>Tässä tietokoneessa ei ole äänituloa (mikrofonia): tallennusta ei voi aloittaa.</translation>
    </message>
    <message>
        <source>A hangbemenet (%1) nem tud 8 kHz, 8 bit, mono felvételt készíteni.</source>
        <translation>Äänitulo (%1) ei voi tallentaa 8 kHz, 8 bit, mono -muodossa.</translation>
    </message>
    <message>
        <source>Ezen a gépen nincs hangkimenet: a lejátszás nem indítható.</source>
        <translation>Tässä tietokoneessa ei ole äänilähtöä: toistoa ei voi aloittaa.</translation>
    </message>
    <message>
        <source>A hangkimenet (%1) nem tud 8 kHz, 8 bit, mono hangot lejátszani.</source>
        <translation>Äänilähtö (%1) ei voi toistaa 8 kHz, 8 bit, mono -ääntä.</translation>
    </message>
    <message>
        <source>A felvétel nem indult el a hangbemeneten.</source>
        <translation>Tallennus ei käynnistynyt äänitulossa.</translation>
    </message>
    <message>
        <source>A lejátszás nem indult el a hangkimeneten.</source>
        <translation>Toisto ei käynnistynyt äänilähdössä.</translation>
    </message>
    <message>
        <source>A hangbemenet felvétel közben megszűnt.</source>
        <translation>Äänitulo katosi tallennuksen aikana.</translation>
    </message>
</context>
<context>
    <name>MessageWindow</name>
    <message>
        <source>Lekérés folyamatban, kérem várjon</source>
        <translation>Kysely käynnissä, odota hetki</translation>
    </message>
    <message>
        <source>Üzenet</source>
        <translation>Viesti</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Lopeta</translation>
    </message>
    <message>
        <source>Sikeresen végrehajtva...</source>
        <translation>Suoritettu onnistuneesti...</translation>
    </message>
    <message>
        <source>A lekérdezés sikertelen</source>
        <translation>Kysely epäonnistui</translation>
    </message>
</context>
<context>
    <name>ModemCommands</name>
    <message>
        <source>Helytelen a PIN kód</source>
        <translation>Virheellinen PIN-koodi</translation>
    </message>
    <message>
        <source>SIM PIN kód kikapcsolása folyamatban...</source>
        <translation>SIM-kortin PIN-koodia poistetaan käytöstä...</translation>
    </message>
    <message>
        <source>Teszt SMS küldése</source>
        <translation>Testi-SMS:n lähetys</translation>
    </message>
    <message>
        <source>PIN kód rendben!</source>
        <translation>PIN-koodi kunnossa!</translation>
    </message>
    <message>
        <source>PIN kód kikapcsolva!</source>
        <translation>PIN-koodi poistettu käytöstä!</translation>
    </message>
    <message>
        <source>SIM PIN kód kikapcsolás sikertelen, próbálja újra...</source>
        <translation>SIM-kortin PIN-koodin poisto epäonnistui, yritä uudelleen...</translation>
    </message>
    <message>
        <source>PIN kód hiba</source>
        <translation>PIN-koodivirhe</translation>
    </message>
    <message>
        <source>SMS központ számának beállítása</source>
        <translation>Tekstiviestikeskuksen numeron asetus</translation>
    </message>
    <message>
        <source>Egyenleg lekérdezése</source>
        <translation>Saldokysely</translation>
    </message>
    <message>
        <source>GSM modem funkció</source>
        <translation>GSM-modeemin toiminto</translation>
    </message>
    <message>
        <source>Teszt SMS: a címzett átadása a modemnek (%1)...</source>
        <translation>Testiviesti: vastaanottaja annetaan modeemille (%1)...</translation>
    </message>
    <message>
        <source>A modem nem válaszolt a teszt SMS-re: nem tudni, elküldte-e.</source>
        <translation>Modeemi ei vastannut testiviestiin: ei tiedetä, lähtikö se.</translation>
    </message>
    <message>
        <source>A modem elutasította a teszt SMS-t: %1</source>
        <translation>Modeemi hylkäsi testiviestin: %1</translation>
    </message>
    <message>
        <source>A modem elfogadta a teszt SMS-t küldésre (%1).</source>
        <translation>Modeemi otti testiviestin lähetettäväksi (%1).</translation>
    </message>
    <message>
        <source>A teszt SMS küldése megszakadt, a modem nem fogadta el.</source>
        <translation>Testiviestin lähetys keskeytyi, modeemi ei ottanut sitä vastaan.</translation>
    </message>
</context>
<context>
    <name>ModemExchange</name>
    <message>
        <source>GSM program leállítása...</source>
        <translation>GSM-ohjelman pysäytys...</translation>
    </message>
    <message>
        <source>GSM útvonal beállítása...</source>
        <translation>GSM-reitin tarkistus...</translation>
    </message>
    <message>
        <source>GSM modem üzemmód</source>
        <translation>GSM-modeemitila</translation>
    </message>
    <message>
        <source>GSM modem rendben!</source>
        <translation>GSM-modeemi kunnossa!</translation>
    </message>
    <message>
        <source>Hiba, nincs megadva a telefonszám</source>
        <translation>Virhe, puhelinnumeroa ei ole annettu</translation>
    </message>
    <message>
        <source>A telefonszámban csak számjegy, &quot;+&quot;, &quot;*&quot; és &quot;#&quot; lehet: %1</source>
        <translation>Puhelinnumerossa saa olla vain numeroita sekä merkit &quot;+&quot;, &quot;*&quot; ja &quot;#&quot;: %1</translation>
    </message>
    <message>
        <source>Próba üzemmódban a GSM modem nem érhető el.</source>
        <translation>Kokeilutilassa GSM-modeemi ei ole käytettävissä.</translation>
    </message>
    <message>
        <source>A GSM modem nem válaszol!</source>
        <translation>GSM-modeemi ei vastaa!</translation>
    </message>
    <message>
        <source>A GSM modem hibát jelzett: az IMEI szám nem olvasható.</source>
        <translation>GSM-modeemi ilmoitti virheestä: IMEI-numeroa ei voi lukea.</translation>
    </message>
    <message>
        <source>Nincs SIM kártya a modulban, vagy a modem nem olvassa.</source>
        <translation>Moduulissa ei ole SIM-korttia, tai modeemi ei lue sitä.</translation>
    </message>
    <message>
        <source>IMEI szám olvasása</source>
        <translation>IMEI-numeron luku</translation>
    </message>
    <message>
        <source>GSM információk olvasása</source>
        <translation>GSM-tietojen luku</translation>
    </message>
</context>
<context>
    <name>ModemMenu</name>
    <message>
        <source>Adathívás</source>
        <translation>Datapuhelu</translation>
    </message>
    <message>
        <source>Kérjük adja meg a telefonszámot, amit felhívjunk</source>
        <translation>Anna soitettava puhelinnumero</translation>
    </message>
    <message>
        <source>Hanghívás</source>
        <translation>Äänipuhelu</translation>
    </message>
    <message>
        <source>Adja meg azt a telefonszámot, amire SMS-t szeretne küldeni:</source>
        <translation>Anna puhelinnumero, johon tekstiviesti lähetetään:</translation>
    </message>
    <message>
        <source>Teszt SMS</source>
        <translation>Testiviesti</translation>
    </message>
    <message>
        <source>IMEI szám: </source>
        <translation>IMEI-numero: </translation>
    </message>
    <message>
        <source>PIN kód kikapcsolás</source>
        <translation>PIN-koodin poisto</translation>
    </message>
    <message>
        <source>Adja meg a SIM kártya PIN kódját:</source>
        <translation>Anna SIM-kortin PIN-koodi:</translation>
    </message>
</context>
<context>
    <name>ModuleStatusWindow</name>
    <message>
        <source>Bemenet 1:</source>
        <translation>Tulo 1:</translation>
    </message>
    <message>
        <source>Bemenet 2:</source>
        <translation>Tulo 2:</translation>
    </message>
    <message>
        <source>Bemenet 3:</source>
        <translation>Tulo 3:</translation>
    </message>
    <message>
        <source>Bemenet 4:</source>
        <translation>Tulo 4:</translation>
    </message>
    <message>
        <source>Tamper:</source>
        <translation>Sabotaasi:</translation>
    </message>
    <message>
        <source>Tápfeszültség:</source>
        <translation>Käyttöjännite:</translation>
    </message>
    <message>
        <source>Ki 1:</source>
        <translation>Lähtö 1:</translation>
    </message>
    <message>
        <source>Ki 2:</source>
        <translation>Lähtö 2:</translation>
    </message>
    <message>
        <source>Ki 3:</source>
        <translation>Lähtö 3:</translation>
    </message>
    <message>
        <source>Ki 4:</source>
        <translation>Lähtö 4:</translation>
    </message>
    <message>
        <source>Élesítés</source>
        <translation>Viritetty</translation>
    </message>
    <message>
        <source>Külső vonal:</source>
        <translation>Linja:</translation>
    </message>
    <message>
        <source>Külső vonal 2:</source>
        <translation>Linja 2:</translation>
    </message>
    <message>
        <source>Modul állapot</source>
        <translation>Moduulin tila</translation>
    </message>
    <message>
        <source>Térerő</source>
        <translation>Kentänvoimakkuus</translation>
    </message>
    <message>
        <source>Hibakód/CID:</source>
        <translation>Virhekoodi/CID:</translation>
    </message>
    <message>
        <source>GSM Státusz:</source>
        <translation>GSM-tila:</translation>
    </message>
    <message>
        <source>Hőmérséklet:</source>
        <translation>Lämpötila:</translation>
    </message>
    <message>
        <source>Utolsó CID kód:</source>
        <translation>Viimeisin CID-koodi:</translation>
    </message>
    <message>
        <source>Ügyfélkód:</source>
        <translation>Asiakasnumero:</translation>
    </message>
    <message>
        <source>Part+Zóna:</source>
        <translation>Alue+Silmukka:</translation>
    </message>
    <message>
        <source>Eseménykód:</source>
        <translation>Tapahtumakoodi:</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Lopeta</translation>
    </message>
    <message>
        <source>Tesztelés END</source>
        <translation>Testi LOPPU</translation>
    </message>
    <message>
        <source>BE</source>
        <translation>PÄÄLLÄ</translation>
    </message>
    <message>
        <source>KI</source>
        <translation>POIS</translation>
    </message>
    <message>
        <source>Lekérdezés indítása</source>
        <translation>Aloita kysely</translation>
    </message>
</context>
<context>
    <name>MonitorWindow</name>
    <message>
        <source>Szöveges File</source>
        <translation>Tekstitiedosto</translation>
    </message>
    <message>
        <source>Monitorozás után, kérem indítsa újra a GSM modult!</source>
        <translation>Käynnistä GSM-moduuli uudelleen valvonnan jälkeen!</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Lopeta</translation>
    </message>
    <message>
        <source>Monitorablak törlése</source>
        <translation>Tyhjennä valvontaikkuna</translation>
    </message>
    <message>
        <source>Mentés fájlba</source>
        <translation>Tallenna tiedostoon</translation>
    </message>
    <message>
        <source>Nyomtatás</source>
        <translation>Tulosta</translation>
    </message>
    <message>
        <source>Nincs megadva a hibabejelentések szervere (&quot;supportServer&quot; beállítás), ezért a hibajelentés nem küldhető el.</source>
        <translation>Vikailmoitusten palvelinta ei ole asetettu (asetus &quot;supportServer&quot;), joten vikailmoitusta ei voi lähettää.</translation>
    </message>
    <message>
        <source>Filenév</source>
        <translation>Tiedostonimi</translation>
    </message>
    <message>
        <source>Kérem adja meg az IMEI számát az eszköznek</source>
        <translation>Anna laitteen IMEI-numero</translation>
    </message>
    <message>
        <source>Nem megfelelő IMEI szám!</source>
        <translation>Virheellinen IMEI-numero!</translation>
    </message>
    <message>
        <source>Hiba leírása</source>
        <translation>Vian kuvaus</translation>
    </message>
    <message>
        <source>Kérem írja le a hibajelenséget</source>
        <translation>Kuvaile vika</translation>
    </message>
    <message>
        <source>Elküld</source>
        <translation>Lähetä</translation>
    </message>
    <message>
        <source>Ez a szöveg megy el a(z) %1 szerverre. Elküldi?</source>
        <translation>Tämä teksti lähetetään palvelimelle %1. Lähetetäänkö?</translation>
    </message>
    <message>
        <source>Sikertelen küldés</source>
        <translation>Lähetys epäonnistui</translation>
    </message>
    <message>
        <source>Elküldve; a szerver nem igazolja vissza a beérkezést.</source>
        <translation>Lähetetty; palvelin ei vahvista vastaanottoa.</translation>
    </message>
</context>
<context>
    <name>MonitoringPage</name>
    <message>
        <source>Saját jelzés kódok (CID)</source>
        <translation>Omat tapahtumakoodit (CID)</translation>
    </message>
    <message>
        <source>Be1:</source>
        <translation>Tulo1:</translation>
    </message>
    <message>
        <source>Be2:</source>
        <translation>Tulo2:</translation>
    </message>
    <message>
        <source>Be3:</source>
        <translation>Tulo3:</translation>
    </message>
    <message>
        <source>Be4:</source>
        <translation>Tulo4:</translation>
    </message>
    <message>
        <source>Tamper:</source>
        <translation>Tamper:</translation>
    </message>
    <message>
        <source>Táp:</source>
        <translation>Syöttö:</translation>
    </message>
    <message>
        <source>Életjel</source>
        <translation>Elonmerkki</translation>
    </message>
    <message>
        <source>Életjel:</source>
        <translation>Elonmerkki:</translation>
    </message>
    <message>
        <source>Nyitás/Zárás</source>
        <translation>Viritys/purku</translation>
    </message>
    <message>
        <source>Nyitás/Zárás:</source>
        <translation>Viritys/purku:</translation>
    </message>
    <message>
        <source>Életjel ciklus: [perc]</source>
        <translation>Elonmerkin väli: [min]</translation>
    </message>
    <message>
        <source>Hanghívás</source>
        <translation>Äänipuhelu</translation>
    </message>
    <message>
        <source>Telefonszám 1.</source>
        <translation>Puhelinnumero 1</translation>
    </message>
    <message>
        <source>Telefonszám 2.</source>
        <translation>Puhelinnumero 2</translation>
    </message>
    <message>
        <source>Ügyfélkód</source>
        <translation>Asiakastunnus</translation>
    </message>
    <message>
        <source>GPRS</source>
        <translation>GPRS</translation>
    </message>
    <message>
        <source>Szerver 1.</source>
        <translation>Palvelin 1</translation>
    </message>
    <message>
        <source>APN:</source>
        <translation>APN:</translation>
    </message>
    <message>
        <source>Szerver cím:</source>
        <translation>Palvelimen osoite:</translation>
    </message>
    <message>
        <source>Felhasználónév:</source>
        <translation>Käyttäjätunnus:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Portti:</translation>
    </message>
    <message>
        <source>Jelszó:</source>
        <translation>Salasana:</translation>
    </message>
    <message>
        <source>Protokoll:</source>
        <translation>Protokolla:</translation>
    </message>
    <message>
        <source>DNS1:</source>
        <translation>DNS1:</translation>
    </message>
    <message>
        <source>Kapcsolat:</source>
        <translation>Yhteys:</translation>
    </message>
    <message>
        <source>DNS2:</source>
        <translation>DNS2:</translation>
    </message>
    <message>
        <source>Kulcs:</source>
        <translation>Avain:</translation>
    </message>
    <message>
        <source>Szerver 1. tart.</source>
        <translation>Palvelin 1 vara</translation>
    </message>
    <message>
        <source>Szerver 2.</source>
        <translation>Palvelin 2</translation>
    </message>
    <message>
        <source>Szerver 2. tart.</source>
        <translation>Palvelin 2 vara</translation>
    </message>
    <message>
        <source>Teszt jelentés gyakorisága [perc]</source>
        <translation>Testiraportin väli [min]</translation>
    </message>
    <message>
        <source>Contact ID kód:</source>
        <translation>Contact ID -koodi:</translation>
    </message>
    <message>
        <source>Kisoff jel sikeres átvitel esetén</source>
        <translation>Kissoff onnistuneesta siirrosta</translation>
    </message>
    <message>
        <source>Saját jelzések küldése GPRS-en</source>
        <translation>Omat tapahtumat GPRS:n kautta</translation>
    </message>
    <message>
        <source>GPRS ügyfélkód</source>
        <translation>GPRS-asiakastunnus</translation>
    </message>
    <message>
        <source>Beállított ügyfélkód</source>
        <translation>Asetettu asiakastunnus</translation>
    </message>
    <message>
        <source>Tip/Ring-ről leszedve</source>
        <translation>Otettu Tip/Ring-linjalta</translation>
    </message>
    <message>
        <source>Kikapcsolva</source>
        <translation>Ei käytössä</translation>
    </message>
    <message>
        <source>Datanet APN</source>
        <translation>Datanet APN</translation>
    </message>
    <message>
        <source>Egyéni APN</source>
        <translation>Oma APN</translation>
    </message>
    <message>
        <source>Eseménykód</source>
        <translation>Tapahtumakoodi</translation>
    </message>
    <message>
        <source>Zóna</source>
        <translation>Vyöhyke</translation>
    </message>
</context>
<context>
    <name>OpenClosePage</name>
    <message>
        <source>SMS szöveg hatástalanításkor</source>
        <translation>SMS-teksti purettaessa</translation>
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
        <translation>SMS-teksti viritettäessä</translation>
    </message>
    <message>
        <source>Automatikus hatástalanítás (órakor)</source>
        <translation>Automaattinen purku (klo)</translation>
    </message>
    <message>
        <source>Automatikus élesítés (órakor)</source>
        <translation>Automaattinen viritys (klo)</translation>
    </message>
    <message>
        <source>SMS küldése a vezérlő telefonszámra (élesítésről/hatástalanításról)</source>
        <translation>SMS ohjausnumeroon (virityksestä/purusta)</translation>
    </message>
</context>
<context>
    <name>OtherPage</name>
    <message>
        <source>Általános</source>
        <translation>Yleiset</translation>
    </message>
    <message>
        <source>Körhívás funció</source>
        <translation>Kiertävä soitto</translation>
    </message>
    <message>
        <source>LED-ek kikapcsolása csukott fedőnél</source>
        <translation>LEDit pois kannen ollessa kiinni</translation>
    </message>
    <message>
        <source>Kimenet állapotának mentése memóriába</source>
        <translation>Lähtöjen tila muistiin</translation>
    </message>
    <message>
        <source>Hívószám azonosításkor élesít/hatástalanít</source>
        <translation>Viritys/purku soittajan tunnistuksella</translation>
    </message>
    <message>
        <source>Mikrofon üzemmód bekapcsolva</source>
        <translation>Mikrofonitila päällä</translation>
    </message>
    <message>
        <source>Hangmenü letiltása</source>
        <translation>Äänivalikko pois käytöstä</translation>
    </message>
    <message>
        <source>Contact ID naplózása</source>
        <translation>Contact ID -lokitus</translation>
    </message>
    <message>
        <source>Csöngetési idő [mp.]</source>
        <translation>Soittoaika [s]</translation>
    </message>
    <message>
        <source>Max. hivásismétlések száma</source>
        <translation>Soittoyritysten max. määrä</translation>
    </message>
    <message>
        <source>Max beszélgetési idő</source>
        <translation>Puhelun max. kesto</translation>
    </message>
    <message>
        <source>Belépési késleltetés:</source>
        <translation>Sisääntuloviive:</translation>
    </message>
    <message>
        <source>Kilépési késleltetés:</source>
        <translation>Poistumisviive:</translation>
    </message>
    <message>
        <source>Digitális bemenet szűrő/érzékenység</source>
        <translation>Digitaalitulon suodatus/herkkyys</translation>
    </message>
    <message>
        <source>Kikapcsolva</source>
        <translation>Ei käytössä</translation>
    </message>
    <message>
        <source>Alacsony</source>
        <translation>Matala</translation>
    </message>
    <message>
        <source>Normál</source>
        <translation>Normaali</translation>
    </message>
    <message>
        <source>Közepes</source>
        <translation>Keskitaso</translation>
    </message>
    <message>
        <source>Erős</source>
        <translation>Korkea</translation>
    </message>
    <message>
        <source>Bővítőpanel kiválasztása</source>
        <translation>Laajennuskortin valinta</translation>
    </message>
    <message>
        <source>Kimenet bővítő</source>
        <translation>Lähtölaajennus</translation>
    </message>
    <message>
        <source>Riasztó bővítő</source>
        <translation>Hälytinlaajennus</translation>
    </message>
    <message>
        <source>BUS bővítő</source>
        <translation>BUS-laajennus</translation>
    </message>
    <message>
        <source>Élesítés impulzussal</source>
        <translation>Viritys pulssilla</translation>
    </message>
    <message>
        <source>SMS</source>
        <translation>SMS</translation>
    </message>
    <message>
        <source>SMS biztonsági kód</source>
        <translation>SMS-turvakoodi</translation>
    </message>
    <message>
        <source>PC biztonsági kód:</source>
        <translation>PC-turvakoodi:</translation>
    </message>
    <message>
        <source>SMS átírányítás</source>
        <translation>SMS-edelleenlähetys</translation>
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
        <translation>SMS-päiväraja</translation>
    </message>
    <message>
        <source>Hiba esetén max próba</source>
        <translation>Max. yritykset virheessä</translation>
    </message>
    <message>
        <source>SMS szöveg a bemenet visszaállásánál</source>
        <translation>SMS-teksti tulon palautuessa</translation>
    </message>
    <message>
        <source>SMS fejléc</source>
        <translation>SMS-otsikko</translation>
    </message>
</context>
<context>
    <name>OutputPage</name>
    <message>
        <source>Üzemmód:</source>
        <translation>Toimintatila:</translation>
    </message>
    <message>
        <source>Egyállapotú időzített (MONO)</source>
        <translation>Monostabiili, ajastettu (MONO)</translation>
    </message>
    <message>
        <source>Kétállapotú (BI)</source>
        <translation>Bistabiili (BI)</translation>
    </message>
    <message>
        <source>Élesítés állapotával megegyezik</source>
        <translation>Seuraa viritystilaa</translation>
    </message>
    <message>
        <source>GSM hiba</source>
        <translation>GSM-vika</translation>
    </message>
    <message>
        <source>Sikertelen SMS</source>
        <translation>SMS epäonnistui</translation>
    </message>
    <message>
        <source>PSTN hiba</source>
        <translation>PSTN-vika</translation>
    </message>
    <message>
        <source>Idő:</source>
        <translation>Aika:</translation>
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
        <translation>Ohjaus hälytyksestä</translation>
    </message>
    <message>
        <source>Bejövő híváskor vezérlés</source>
        <translation>Ohjaus saapuvasta puhelusta</translation>
    </message>
    <message>
        <source>Hivószámazonosítással vezérlés</source>
        <translation>Ohjaus soittajan tunnistuksella</translation>
    </message>
    <message>
        <source>SMS küldése a kimenet változásakor</source>
        <translation>SMS lähdön tilan muuttuessa</translation>
    </message>
    <message>
        <source>Bővítőmodullal használható!</source>
        <translation>Käytettävissä laajennusmoduulilla!</translation>
    </message>
    <message>
        <source>Teszt</source>
        <translation>Testi</translation>
    </message>
    <message>
        <source>Egyállapotú (MONO) üzemben a kimenet a megadott ideig marad bekapcsolva, kétállapotú (BI) üzemben a következő vezérlésig. Bekapcsolhatja riasztás, bejövő hívás vagy a hívószám azonosítása (a &quot;Vezérlő telefonszámok&quot; jogai szerint). A &quot;Teszt&quot; gomb a modul kimenetét a beállítások elküldése nélkül próbálja ki.</source>
        <translation>Monostabiilissa tilassa (MONO) lähtö pysyy päällä annetun ajan, bistabiilissa tilassa (BI) seuraavaan ohjaukseen asti. Sen voi kytkeä hälytys, saapuva puhelu tai soittajan tunnistus (sivun &quot;Ohjausnumerot&quot; oikeuksien mukaan). &quot;Testi&quot;-painike kokeilee moduulin lähtöä lähettämättä asetuksia.</translation>
    </message>
</context>
<context>
    <name>OutputTimeEdit</name>
    <message>
        <source>Az idő egész szám lehet %1 és %2 között (%3); a beírt érték: &quot;%4&quot;.</source>
        <translation>Ajan on oltava kokonaisluku väliltä %1–%2 (%3); syötetty: &quot;%4&quot;.</translation>
    </message>
    <message>
        <source>perc</source>
        <translation>minuuttia</translation>
    </message>
    <message>
        <source>másodperc</source>
        <translation>sekuntia</translation>
    </message>
</context>
<context>
    <name>PhoneNumbersPage</name>
    <message>
        <source>Telefonszám 1.</source>
        <translation>Puhelinnumero 1</translation>
    </message>
    <message>
        <source>Telefonszám 2.</source>
        <translation>Puhelinnumero 2</translation>
    </message>
    <message>
        <source>Telefonszám 3.</source>
        <translation>Puhelinnumero 3</translation>
    </message>
    <message>
        <source>Telefonszám 4.</source>
        <translation>Puhelinnumero 4</translation>
    </message>
    <message>
        <source>Telefonszám 5.</source>
        <translation>Puhelinnumero 5</translation>
    </message>
    <message>
        <source>Telefonszám 6.</source>
        <translation>Puhelinnumero 6</translation>
    </message>
    <message>
        <source>Telefonszám 7.</source>
        <translation>Puhelinnumero 7</translation>
    </message>
    <message>
        <source>Telefonszám 8.</source>
        <translation>Puhelinnumero 8</translation>
    </message>
    <message>
        <source>A modul ezekre a telefonszámokra küld SMS-t és ezeket hívja; az eseményoldalakon számonként jelölhető ki, ki kapjon értesítést. A számot nemzetközi alakban adja meg: az első helyen &quot;+&quot;, utána számjegyek, legfeljebb 16 karakter (például +36301234567). Üres számhoz nem megy értesítés.</source>
        <translation>Moduuli lähettää tekstiviestinsä näihin numeroihin ja soittaa niihin; tapahtumasivuilla valitset numeroittain, kuka saa ilmoituksen. Anna numero kansainvälisessä muodossa: ensimmäisenä &quot;+&quot;, sitten numeroita, enintään 16 merkkiä (esimerkiksi +36301234567). Tyhjä numero ei saa ilmoitusta.</translation>
    </message>
</context>
<context>
    <name>PortDoctor</name>
    <message>
        <source>A port nem létezik: csatlakoztassa az eszközt, vagy válasszon másik portot.</source>
        <translation>Porttia ei ole: kytke laite tai valitse toinen portti.</translation>
    </message>
    <message>
        <source>Ön tagja a(z) %1 csoportnak, de még a belépése előtti bejelentkezéssel fut: jelentkezzen ki, majd be.</source>
        <translation>Olet ryhmässä %1, mutta tämä kirjautuminen on vanhempi kuin jäsenyys: kirjaudu ulos ja takaisin sisään.</translation>
    </message>
    <message>
        <source>Ez a felhasználó nem nyithatja meg a portot: futtassa a „%1” parancsot, majd jelentkezzen ki és be.</source>
        <translation>Tämä käyttäjä ei voi avata porttia: suorita &quot;%1&quot; ja kirjaudu sitten ulos ja takaisin sisään.</translation>
    </message>
    <message>
        <source>Ez a felhasználó nem nyithatja meg a portot: futtassa a „%1” parancsot.</source>
        <translation>Tämä käyttäjä ei voi avata porttia: suorita &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Ez a felhasználó nem nyithatja meg a portot: kérjen hozzáférést a gép rendszergazdájától.</source>
        <translation>Tämä käyttäjä ei voi avata porttia: pyydä pääsyä tietokoneen ylläpitäjältä.</translation>
    </message>
    <message>
        <source>Egy másik program használja a portot: zárja be azt a programot, majd próbálja újra.</source>
        <translation>Toinen ohjelma käyttää porttia: sulje se ja yritä uudelleen.</translation>
    </message>
    <message>
        <source>A(z) %1 program használja a portot: zárja be, majd próbálja újra.</source>
        <translation>%1 käyttää porttia: sulje se ja yritä uudelleen.</translation>
    </message>
    <message>
        <source>Nem válaszolt eszköz az azonosításra: ellenőrizze, hogy az eszköz be van-e kapcsolva, és a kábele ebbe a portba csatlakozik-e.</source>
        <translation>Mikään laite ei vastannut tunnistukseen: tarkista, että laite on päällä ja sen kaapeli on tässä portissa.</translation>
    </message>
    <message>
        <source>zárolt eszköz</source>
        <translation>lukittu laite</translation>
    </message>
    <message>
        <source>ismeretlen eszköz (%1)</source>
        <translation>tuntematon laite (%1)</translation>
    </message>
    <message>
        <source>Nem található soros port: csatlakoztassa az USB-soros átalakítót, vagy adja meg a port elérési útját.</source>
        <translation>Sarjaporttia ei löytynyt: kytke USB-sarjasovitin tai kirjoita portin polku.</translation>
    </message>
    <message>
        <source>igen</source>
        <translation>kyllä</translation>
    </message>
    <message>
        <source>nem</source>
        <translation>ei</translation>
    </message>
    <message>
        <source>USB: %1</source>
        <translation>USB: %1</translation>
    </message>
    <message>
        <source>nincs adat</source>
        <translation>ei tietoja</translation>
    </message>
    <message>
        <source>Megnyithatja: %1</source>
        <translation>Voit avata sen: %1</translation>
    </message>
    <message>
        <source>Más program használja: %1</source>
        <translation>Toisen ohjelman käytössä: %1</translation>
    </message>
    <message>
        <source>Eszköz: %1</source>
        <translation>Laite: %1</translation>
    </message>
    <message>
        <source>nem válaszolt</source>
        <translation>ei vastannut</translation>
    </message>
    <message>
        <source>Rendben.</source>
        <translation>Kunnossa.</translation>
    </message>
    <message>
        <source>Ez egy mappa, nem soros port: adja meg a port eszközfájlját (például /dev/ttyUSB0).</source>
        <translation>Tämä on kansio, ei sarjaportti: anna portin laitetiedosto (esimerkiksi /dev/ttyUSB0).</translation>
    </message>
    <message>
        <source>Ez egy közönséges fájl, nem soros port: adja meg a port eszközfájlját (például /dev/ttyUSB0).</source>
        <translation>Tämä on tavallinen tiedosto, ei sarjaportti: anna portin laitetiedosto (esimerkiksi /dev/ttyUSB0).</translation>
    </message>
    <message>
        <source>Ez egy FIFO vagy socket, nem soros port: adja meg a port eszközfájlját (például /dev/ttyUSB0).</source>
        <translation>Tämä on FIFO tai socket, ei sarjaportti: anna portin laitetiedosto (esimerkiksi /dev/ttyUSB0).</translation>
    </message>
    <message>
        <source>Ez egy eszközfájl, de nem soros port: adja meg a port eszközfájlját (például /dev/ttyUSB0).</source>
        <translation>Tämä on laitetiedosto, mutta ei sarjaportti: anna portin laitetiedosto (esimerkiksi /dev/ttyUSB0).</translation>
    </message>
    <message>
        <source>Ez a program saját terminálja, nem soros port: adja meg a port eszközfájlját (például /dev/ttyUSB0).</source>
        <translation>Tämä on ohjelman oma pääte, ei sarjaportti: anna portin laitetiedosto (esimerkiksi /dev/ttyUSB0).</translation>
    </message>
    <message>
        <source>Nem található soros port.</source>
        <translation>Sarjaporttia ei löytynyt.</translation>
    </message>
    <message>
        <source>Kész: %1 port megvizsgálva, egyiken sem válaszolt eszköz.</source>
        <translation>Valmis: %1 porttia tutkittu, missään ei vastannut laite.</translation>
    </message>
    <message>
        <source>Kész: %1 port megvizsgálva. Eszköz válaszolt: %2.</source>
        <translation>Valmis: %1 porttia tutkittu. Laite vastasi portissa: %2.</translation>
    </message>
</context>
<context>
    <name>PortDoctorWindow</name>
    <message>
        <source>Soros portok ellenőrzése</source>
        <translation>Sarjaporttien tarkistus</translation>
    </message>
    <message>
        <source>Minden soros port, és hogy mi a teendő, ha valami nincs rendben:</source>
        <translation>Kaikki sarjaportit ja mitä tehdä, jos jokin on vialla:</translation>
    </message>
    <message>
        <source>Újra</source>
        <translation>Uudelleen</translation>
    </message>
    <message>
        <source>Bezárás</source>
        <translation>Sulje</translation>
    </message>
    <message>
        <source>A soros portok vizsgálata folyik: %1 (%2 / %3)…</source>
        <translation>Sarjaportteja tutkitaan: %1 (%2 / %3)…</translation>
    </message>
</context>
<context>
    <name>ProductionLog</name>
    <message>
        <source>Az IMEI (%1) nem 15 számjegyből áll, ezért nem készült rekord.</source>
        <translation>IMEI (%1) ei ole 15 numeroa, joten tietuetta ei kirjoitettu.</translation>
    </message>
    <message>
        <source>A(z) %1 fájl nem olvasható: %2</source>
        <translation>Tiedostoa %1 ei voi lukea: %2</translation>
    </message>
    <message>
        <source>A(z) %1 fájl nem írható: %2</source>
        <translation>Tiedostoon %1 ei voi kirjoittaa: %2</translation>
    </message>
</context>
<context>
    <name>ProductionTest</name>
    <message>
        <source>A teszt telefonszám csak számjegyet, &quot;+&quot;, &quot;*&quot; és &quot;#&quot; jelet tartalmazhat.</source>
        <translation>Testipuhelinnumerossa saa olla vain numeroita sekä merkit &quot;+&quot;, &quot;*&quot; ja &quot;#&quot;.</translation>
    </message>
    <message>
        <source>GSM program leállítása...</source>
        <translation>GSM-ohjelman pysäytys...</translation>
    </message>
    <message>
        <source>Hibás IMEI a modemtől: nem 15 számjegy.</source>
        <translation>Virheellinen IMEI modeemilta: ei 15 numeroa.</translation>
    </message>
    <message>
        <source>Regisztrált jelölés írása</source>
        <translation>Rekisteröintimerkinnän kirjoitus</translation>
    </message>
    <message>
        <source>Gyári teszt</source>
        <translation>Tehdastesti</translation>
    </message>
</context>
<context>
    <name>ReportEventNames</name>
    <message>
        <source>Vonalszimulátor újraindult</source>
        <translation>Linjasimulaattori käynnistyi uudelleen</translation>
    </message>
    <message>
        <source>Contact ID nyugtázva</source>
        <translation>Contact ID kuitattu</translation>
    </message>
    <message>
        <source>Contact ID ellenőrzési hiba</source>
        <translation>Contact ID -tarkistusvirhe</translation>
    </message>
    <message>
        <source>GPRS hiba</source>
        <translation>GPRS-virhe</translation>
    </message>
    <message>
        <source>Zavaró jel észlelve</source>
        <translation>Häirintä havaittu</translation>
    </message>
    <message>
        <source>Zavaró jel megszűnt</source>
        <translation>Häirintä päättyi</translation>
    </message>
    <message>
        <source>SMS elküldve</source>
        <translation>Tekstiviesti lähetetty</translation>
    </message>
    <message>
        <source>Bejövő SMS</source>
        <translation>Saapuva tekstiviesti</translation>
    </message>
    <message>
        <source>SMS küldése sikertelen</source>
        <translation>Tekstiviestin lähetys epäonnistui</translation>
    </message>
    <message>
        <source>Kimenő hívás (sikeres)</source>
        <translation>Lähtevä puhelu (onnistui)</translation>
    </message>
    <message>
        <source>Első riasztás (BE1)</source>
        <translation>Ensimmäinen hälytys (TULO1)</translation>
    </message>
    <message>
        <source>Vezérlő indulása/újraindulása</source>
        <translation>Ohjaimen käynnistys/uudelleenkäynnistys</translation>
    </message>
    <message>
        <source>Kimenet vezérlése (GPRS)</source>
        <translation>Lähdön ohjaus (GPRS)</translation>
    </message>
    <message>
        <source>Belépés a hangmenübe</source>
        <translation>Puhevalikkoon siirrytty</translation>
    </message>
    <message>
        <source>GPS időbélyeg</source>
        <translation>GPS-aikaleima</translation>
    </message>
    <message>
        <source>SMS küldés leállítva</source>
        <translation>Tekstiviestien lähetys pysäytetty</translation>
    </message>
    <message>
        <source>Napi SMS korlát elérve</source>
        <translation>Päivittäinen tekstiviestiraja täynnä</translation>
    </message>
    <message>
        <source>Telefoncsörgés</source>
        <translation>Puhelin soi</translation>
    </message>
    <message>
        <source>Hívás</source>
        <translation>Puhelu</translation>
    </message>
    <message>
        <source>Hőmérséklet max</source>
        <translation>Lämpötila max</translation>
    </message>
    <message>
        <source>Hőmérséklet min</source>
        <translation>Lämpötila min</translation>
    </message>
    <message>
        <source>Kimenet %1</source>
        <translation>Lähtö %1</translation>
    </message>
</context>
<context>
    <name>ScreenSizeWindow</name>
    <message>
        <source>Képernyőfelbontás</source>
        <translation>Näytön tarkkuus</translation>
    </message>
    <message>
        <source>  Képernyőfelbontás  </source>
        <translation>  Näytön tarkkuus  </translation>
    </message>
    <message>
        <source>A program ablakai a kiválasztott képernyőfelbontáshoz igazodnak.</source>
        <translation>Ohjelman ikkunat sovitetaan valittuun näytön tarkkuuteen.</translation>
    </message>
    <message>
        <source>A modósításokhoz újrainditás szükséges!</source>
        <translation>Muutos vaatii ohjelman uudelleenkäynnistyksen!</translation>
    </message>
    <message>
        <source>Beállít</source>
        <translation>Aseta</translation>
    </message>
</context>
<context>
    <name>SearchWindow</name>
    <message>
        <source>Csatlakoztassa a modult a számítógéphez. A program megkeresi, és a felismert modul ablakát magától megnyitja.</source>
        <translation>Liitä moduuli tietokoneeseen. Ohjelma etsii sen ja avaa tunnistetun moduulin ikkunan itse.</translation>
    </message>
    <message>
        <source>Bemutató modul nélkül: jobb egérgomb egy képen, majd &quot;Start DEMO&quot;.</source>
        <translation>Esittely ilman moduulia: napsauta kuvaa hiiren oikealla painikkeella ja valitse &quot;Start DEMO&quot;.</translation>
    </message>
</context>
<context>
    <name>SendChanges</name>
    <message>
        <source>küldési szabály</source>
        <translation>lähetyssääntö</translation>
    </message>
    <message>
        <source>A küldés egyetlen beállítást sem változtat meg az eszközben.</source>
        <translation>Lähetys ei muuta laitteen asetuksia.</translation>
    </message>
    <message>
        <source>Az eszközben változó beállítások száma: %1.</source>
        <translation>Laitteessa muuttuvat asetukset: %1.</translation>
    </message>
    <message>
        <source>Ebből a küldési szabályok miatt: %1 (jelölve).</source>
        <translation>Näistä lähetyssääntöjen vuoksi: %1 (merkitty).</translation>
    </message>
</context>
<context>
    <name>SettingCaptions</name>
    <message>
        <source>GPRS szerver cím</source>
        <translation>GPRS-palvelimen osoite</translation>
    </message>
    <message>
        <source>GPRS szerver IP cím</source>
        <translation>GPRS-palvelimen IP-osoite</translation>
    </message>
    <message>
        <source>GPRS APN</source>
        <translation>GPRS APN</translation>
    </message>
    <message>
        <source>Firmware verzió</source>
        <translation>Laiteohjelmiston versio</translation>
    </message>
    <message>
        <source>Firmware build</source>
        <translation>Laiteohjelmiston koontiversio</translation>
    </message>
    <message>
        <source>Teszt jelentés</source>
        <translation>Testiraportti</translation>
    </message>
    <message>
        <source>Jogok</source>
        <translation>Oikeudet</translation>
    </message>
    <message>
        <source>%1. sor</source>
        <translation>Rivi %1</translation>
    </message>
    <message>
        <source>(üres)</source>
        <translation>(tyhjä)</translation>
    </message>
    <message>
        <source>igen</source>
        <translation>kyllä</translation>
    </message>
    <message>
        <source>nem</source>
        <translation>ei</translation>
    </message>
    <message>
        <source>(nincs kiválasztva)</source>
        <translation>(ei valittu)</translation>
    </message>
</context>
<context>
    <name>SettingsCompare</name>
    <message>
        <source>Bemenet 1.</source>
        <translation>Tulo 1</translation>
    </message>
    <message>
        <source>Bemenet 2.</source>
        <translation>Tulo 2</translation>
    </message>
    <message>
        <source>Bemenet 3.</source>
        <translation>Tulo 3</translation>
    </message>
    <message>
        <source>Bemenet 4.</source>
        <translation>Tulo 4</translation>
    </message>
    <message>
        <source>Kimenet 1.</source>
        <translation>Lähtö 1</translation>
    </message>
    <message>
        <source>Kimenet 2.</source>
        <translation>Lähtö 2</translation>
    </message>
    <message>
        <source>Kimenet 3.</source>
        <translation>Lähtö 3</translation>
    </message>
    <message>
        <source>Kimenet 4.</source>
        <translation>Lähtö 4</translation>
    </message>
    <message>
        <source>Telefonszámok</source>
        <translation>Puhelinnumerot</translation>
    </message>
    <message>
        <source>Alapadatok</source>
        <translation>Perustiedot</translation>
    </message>
    <message>
        <source>Sebesség</source>
        <translation>Nopeus</translation>
    </message>
    <message>
        <source>Emelés</source>
        <translation>Nosto</translation>
    </message>
    <message>
        <source>Tamper</source>
        <translation>Tamper</translation>
    </message>
    <message>
        <source>Tápmonitor</source>
        <translation>Syöttöjännite</translation>
    </message>
    <message>
        <source>Hőmérséklet</source>
        <translation>Lämpötila</translation>
    </message>
    <message>
        <source>Életjel küldése</source>
        <translation>Elonmerkki</translation>
    </message>
    <message>
        <source>Anti-Jammer</source>
        <translation>Anti-Jammer</translation>
    </message>
    <message>
        <source>Nyitás/zárás</source>
        <translation>Viritys/purku</translation>
    </message>
    <message>
        <source>Hangok</source>
        <translation>Äänet</translation>
    </message>
    <message>
        <source>Távfelügyelet</source>
        <translation>Etävalvonta</translation>
    </message>
    <message>
        <source>Vonalszimulátor</source>
        <translation>Linjasimulaattori</translation>
    </message>
    <message>
        <source>Jelszint TX</source>
        <translation>Signaalitaso TX</translation>
    </message>
    <message>
        <source>Jelszint RX</source>
        <translation>Signaalitaso RX</translation>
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
        <translation>Ohjausnumerot</translation>
    </message>
    <message>
        <source>Egyéb</source>
        <translation>Muut</translation>
    </message>
    <message>
        <source>%1 és még %2</source>
        <translation>%1 ja %2 muuta</translation>
    </message>
</context>
<context>
    <name>SignalChartWindow</name>
    <message>
        <source>Olvasás</source>
        <translation>Lue</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Lopeta</translation>
    </message>
    <message>
        <source>A modul nem válaszolt: a(z) %1. blokk kérése ismétlődik (%2×).</source>
        <translation>Moduuli ei vastannut: lohkoa %1 pyydetään uudelleen (%2×).</translation>
    </message>
    <message>
        <source>Olvasás: %1 / %2 blokk, eddig %3 érték. (A napló vége előbb is jöhet.)</source>
        <translation>Luetaan: %1 / %2 lohkoa, tähän mennessä %3 arvoa. (Loki voi päättyä aiemmin.)</translation>
    </message>
    <message>
        <source>A kiolvasás megszakadt: %1 érték látható.</source>
        <translation>Luku keskeytyi: %1 arvoa näytetään.</translation>
    </message>
    <message>
        <source>Kiolvasás kész: a modul nem tárol térerő előzményt.</source>
        <translation>Luku valmis: moduulissa ei ole signaalin voimakkuuden historiaa.</translation>
    </message>
    <message>
        <source>Kiolvasás kész: %1 érték.</source>
        <translation>Luku valmis: %1 arvoa.</translation>
    </message>
</context>
<context>
    <name>SignalHistoryRead</name>
    <message>
        <source>Térerő előzmények olvasása</source>
        <translation>Signaalihistorian luku</translation>
    </message>
</context>
<context>
    <name>SimPhoneBook</name>
    <message>
        <source>%1. sor: %2</source>
        <translation>Rivi %1: %2</translation>
    </message>
    <message>
        <source>GSM telefonkönyv olvasás...</source>
        <translation>GSM-puhelinluettelon luku...</translation>
    </message>
    <message>
        <source>GSM Telefonkönyv beírás sikeres!</source>
        <translation>GSM-puhelinluettelon kirjoitus onnistui!</translation>
    </message>
    <message>
        <source>GSM telefonkönyv beírás kész, sikertelen bejegyzések: %1</source>
        <translation>GSM-puhelinluettelo kirjoitettu, hylätyt merkinnät: %1</translation>
    </message>
    <message>
        <source>GSM telefonkönyv beírás...</source>
        <translation>GSM-puhelinluettelon kirjoitus...</translation>
    </message>
    <message>
        <source>GSM telefonkönyv olvasás kész!</source>
        <translation>GSM-puhelinluettelo luettu!</translation>
    </message>
    <message>
        <source>A SIM telefonkönyv átvitele megszakadt.</source>
        <translation>SIM-puhelinluettelon siirto keskeytyi.</translation>
    </message>
    <message>
        <source>%1. sor: legfeljebb %2 bejegyzés írható a SIM kártyára</source>
        <translation>Rivi %1: SIM-kortille voi kirjoittaa enintään %2 merkintää</translation>
    </message>
    <message>
        <source>SIM kártya írása</source>
        <translation>SIM-kortin kirjoitus</translation>
    </message>
    <message>
        <source>SIM kártya olvasása</source>
        <translation>SIM-kortin luku</translation>
    </message>
</context>
<context>
    <name>SmsServiceNumberWindow</name>
    <message>
        <source>Sikeres bejegyzés</source>
        <translation>Merkintä onnistui</translation>
    </message>
    <message>
        <source>Sikertelen bejegyzés</source>
        <translation>Merkintä epäonnistui</translation>
    </message>
    <message>
        <source>Hiba, nincs megadva a telefonszám</source>
        <translation>Virhe, puhelinnumeroa ei ole annettu</translation>
    </message>
    <message>
        <source>Beállítás folyamatban!</source>
        <translation>Asetus käynnissä!</translation>
    </message>
    <message>
        <source>SMS szerviz szám beállítása</source>
        <translation>SMS-palvelukeskuksen numero</translation>
    </message>
    <message>
        <source>SMS központ telefonszáma:</source>
        <translation>Tekstiviestikeskuksen numero:</translation>
    </message>
    <message>
        <source>Beállítás / Újrainditás</source>
        <translation>Aseta / Käynnistä uudelleen</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Lopeta</translation>
    </message>
</context>
<context>
    <name>SpeedPage</name>
    <message>
        <source>Invertált működés</source>
        <translation>Käänteinen toiminta</translation>
    </message>
    <message>
        <source>Visszaállásról is SMS/hívás</source>
        <translation>SMS/puhelu myös palautumisesta</translation>
    </message>
    <message>
        <source>Sebesség határ [km/h]:</source>
        <translation>Nopeusraja [km/h]:</translation>
    </message>
    <message>
        <source>SMS szöveg:</source>
        <translation>SMS-teksti:</translation>
    </message>
    <message>
        <source>Értesítendő telefonszámok beállítása:</source>
        <translation>Ilmoitettavat puhelinnumerot:</translation>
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
        <translation>Äänipuhelu</translation>
    </message>
</context>
<context>
    <name>StartWindow</name>
    <message>
        <source>Válasszon nyelvet</source>
        <translation>Valitse kieli</translation>
    </message>
    <message>
        <source>COM port automatikus keresése</source>
        <translation>COM-portin automaattihaku</translation>
    </message>
    <message>
        <source>  Termékek - kipróbálás  </source>
        <translation>  Tuotteet - kokeilu  </translation>
    </message>
    <message>
        <source>Próba</source>
        <translation>Demo</translation>
    </message>
    <message>
        <source>  Termékcsatlakoztatás  </source>
        <translation>  Tuotteen yhdistäminen  </translation>
    </message>
    <message>
        <source>Indít</source>
        <translation>Käynnistä</translation>
    </message>
    <message>
        <source>Indít/Alapértelmezett konfig</source>
        <translation>Käynnistä/Oletusasetukset</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Lopeta</translation>
    </message>
    <message>
        <source>Válaszon COM portot</source>
        <translation>Valitse COM-portti</translation>
    </message>
    <message>
        <source>Válasszon COM portot</source>
        <translation>Valitse COM-portti</translation>
    </message>
    <message>
        <source>Keresés</source>
        <translation>Etsi</translation>
    </message>
    <message>
        <source>version: </source>
        <translation>version: </translation>
    </message>
    <message>
        <source>Egyik porton sem válaszolt eszköz. A keresés a kiválasztott portra tér vissza.</source>
        <translation>Mikään laite ei vastannut missään portissa. Haku palaa valittuun porttiin.</translation>
    </message>
    <message>
        <source>Keresés leállítása</source>
        <translation>Lopeta haku</translation>
    </message>
    <message>
        <source>A soros portok ellenőrzése: hozzáférés, foglaltság, válaszoló eszköz</source>
        <translation>Sarjaporttien tarkistus: käyttöoikeus, varaus, vastaava laite</translation>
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
        <translation>Moduulin tilan kysely</translation>
    </message>
</context>
<context>
    <name>StatusText</name>
    <message>
        <source>Hálózatra nincs feljelentkezve</source>
        <translation>Ei kirjautunut verkkoon</translation>
    </message>
    <message>
        <source>Saját hálózatra feljelentkezve</source>
        <translation>Kirjautunut kotiverkkoon</translation>
    </message>
    <message>
        <source>Hálózatra nincs feljelentkezve, előző roaming volt</source>
        <translation>Ei kirjautunut verkkoon, aiemmin verkkovierailu</translation>
    </message>
    <message>
        <source>Roaming hálózatra feljelentkezve</source>
        <translation>Kirjautunut vierailuverkkoon</translation>
    </message>
    <message>
        <source>Nincs hiba.</source>
        <translation>Ei virhettä.</translation>
    </message>
    <message>
        <source>Modem konfigurálás</source>
        <translation>Modeemin määritys</translation>
    </message>
    <message>
        <source>GSM modul nem látható!</source>
        <translation>GSM-moduulia ei löydy!</translation>
    </message>
    <message>
        <source>SIM kártya nincs behelyezve!</source>
        <translation>SIM-korttia ei ole asetettu!</translation>
    </message>
    <message>
        <source>SIM kártya PIN kóddal zárolva!</source>
        <translation>SIM-kortti lukittu PIN-koodilla!</translation>
    </message>
    <message>
        <source>GSM modem módban van</source>
        <translation>GSM on modeemitilassa</translation>
    </message>
    <message>
        <source>Nincs kapcsolat</source>
        <translation>Ei yhteyttä</translation>
    </message>
    <message>
        <source>Csatlakozva</source>
        <translation>Yhdistetty</translation>
    </message>
    <message>
        <source>Roaming</source>
        <translation>Verkkovierailu</translation>
    </message>
    <message>
        <source>Vonali feszültség: </source>
        <translation>Linjajännite: </translation>
    </message>
    <message>
        <source>GSM idő: </source>
        <translation>GSM-aika: </translation>
    </message>
</context>
<context>
    <name>TemperaturePage</name>
    <message>
        <source>Típus:</source>
        <translation>Tyyppi:</translation>
    </message>
    <message>
        <source>00/ Nem használt</source>
        <translation>00/ Ei käytössä</translation>
    </message>
    <message>
        <source>01/ 24h normál bemenet</source>
        <translation>01/ 24h normaali tulo</translation>
    </message>
    <message>
        <source>02/ Központi bemenet</source>
        <translation>02/ Keskuksen tulo</translation>
    </message>
    <message>
        <source>03/ Központi késl. bemenet</source>
        <translation>03/ Keskuksen viivetulo</translation>
    </message>
    <message>
        <source>04/ Késletetet bemenet</source>
        <translation>04/ Viivästetty tulo</translation>
    </message>
    <message>
        <source>05/ Ki/be kapcsolás</source>
        <translation>05/ Päälle/Poisk.</translation>
    </message>
    <message>
        <source>Invertált működés</source>
        <translation>Käänteinen toiminta</translation>
    </message>
    <message>
        <source>Visszaállásról is SMS/hívás</source>
        <translation>SMS/puhelu myös palautumisesta</translation>
    </message>
    <message>
        <source>Max. hőmérséklet</source>
        <translation>Max. lämpötila</translation>
    </message>
    <message>
        <source>Min. hőmérséklet</source>
        <translation>Min. lämpötila</translation>
    </message>
    <message>
        <source>Bővítőmodullal használható!</source>
        <translation>Käytettävissä laajennusmoduulilla!</translation>
    </message>
    <message>
        <source>Értesítendő telefonszámok beállítása:</source>
        <translation>Ilmoitettavat puhelinnumerot:</translation>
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
        <translation>Äänipuhelu</translation>
    </message>
</context>
<context>
    <name>TrackerExchange</name>
    <message>
        <source>Nem megfelelő hosszúságú a megadott IP cim</source>
        <translation>Annetun IP-osoitteen pituus on väärä</translation>
    </message>
    <message>
        <source>Tizedespont nem megfelelő helyen...</source>
        <translation>Piste väärässä kohdassa...</translation>
    </message>
    <message>
        <source>Nem megfelelő hosszúságú a megadott PORT cim</source>
        <translation>Annetun PORTIN pituus on väärä</translation>
    </message>
    <message>
        <source>Túl hosszú APN név Kérem vegye fel a kapcsolatot a fejlesztőkkel...</source>
        <translation>APN-nimi on liian pitkä. Ota yhteys kehittäjiin...</translation>
    </message>
    <message>
        <source>Összes adat kiolvasása sikeres!</source>
        <translation>Tietojen luku onnistui!</translation>
    </message>
    <message>
        <source>Olvasás /régi/</source>
        <translation>Luku /vanha/</translation>
    </message>
    <message>
        <source>Olvasás /új/</source>
        <translation>Luku /uusi/</translation>
    </message>
    <message>
        <source>Egy művelet még folyamatban van.</source>
        <translation>Toiminto on vielä kesken.</translation>
    </message>
    <message>
        <source>Irás OK.</source>
        <translation>Kirjoitus OK.</translation>
    </message>
    <message>
        <source>írás /régi/</source>
        <translation>kirjoitus /vanha/</translation>
    </message>
    <message>
        <source>Előbb olvassa ki a készüléket!</source>
        <translation>Lue laite ensin!</translation>
    </message>
    <message>
        <source>Írás /új/</source>
        <translation>Kirjoitus /uusi/</translation>
    </message>
</context>
<context>
    <name>TrackerWindow</name>
    <message>
        <source>PC szoftver verzió: 1.0</source>
        <translation>PC-ohjelmiston versio: 1.0</translation>
    </message>
    <message>
        <source>Nem megfelelo karakter</source>
        <translation>Virheellinen merkki</translation>
    </message>
    <message>
        <source>KELPO konfigurációs lap</source>
        <translation>KELPO-asetussivu</translation>
    </message>
    <message>
        <source>APN Név&gt;</source>
        <translation>APN-nimi&gt;</translation>
    </message>
    <message>
        <source>G sensor tiltása</source>
        <translation>G-anturi pois</translation>
    </message>
    <message>
        <source>Olvasás</source>
        <translation>Lue</translation>
    </message>
    <message>
        <source>Elküldés</source>
        <translation>Lähetä</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Lopeta</translation>
    </message>
    <message>
        <source>Parancsok</source>
        <translation>Komennot</translation>
    </message>
    <message>
        <source>Irás</source>
        <translation>Kirjoitus</translation>
    </message>
    <message>
        <source>IP cimek</source>
        <translation>IP-osoitteet</translation>
    </message>
    <message>
        <source>Egyéb</source>
        <translation>Muut</translation>
    </message>
    <message>
        <source>Verzió</source>
        <translation>Versio</translation>
    </message>
</context>
<context>
    <name>UnknownChoices</name>
    <message>
        <source>a tárolt érték marad (%1)</source>
        <translation>tallennettu arvo säilyy (%1)</translation>
    </message>
    <message>
        <source>%1 kerül az eszközbe</source>
        <translation>%1 kirjoitetaan laitteeseen</translation>
    </message>
</context>
<context>
    <name>VoiceHeader</name>
    <message>
        <source>ERROR, hibás file</source>
        <translation>ERROR, virheellinen tiedosto</translation>
    </message>
    <message>
        <source>%1 érték kell, a fájlban csak %2 sor van.</source>
        <translation>Tarvitaan %1 arvoa, tiedostossa on vain %2 riviä.</translation>
    </message>
    <message>
        <source>a %1. sor első mezője nem 0 és 65535 közötti szám.</source>
        <translation>rivin %1 ensimmäinen kenttä ei ole luku väliltä 0–65535.</translation>
    </message>
    <message>
        <source>Rossz formátum</source>
        <translation>Väärä muoto</translation>
    </message>
    <message>
        <source>A hangmenü fájl rövidebb a fejlécnél: %1</source>
        <translation>Äänivalikkotiedosto on otsaketta lyhyempi: %1</translation>
    </message>
</context>
<context>
    <name>VoicePage</name>
    <message>
        <source>Azonosító üzenet lejátszása az esemény üzenet előtt</source>
        <translation>Tunnisteviesti ennen tapahtumaviestiä</translation>
    </message>
    <message>
        <source>Hangüzenetek</source>
        <translation>Ääniviestit</translation>
    </message>
    <message>
        <source>Azonosító:</source>
        <translation>Tunniste:</translation>
    </message>
    <message>
        <source>Kattintson ide a hangfájl kiválasztásához</source>
        <translation>Valitse äänitiedosto napsauttamalla tästä</translation>
    </message>
    <message>
        <source>Feltöltés</source>
        <translation>Lähetä</translation>
    </message>
    <message>
        <source>Lejátszás</source>
        <translation>Toista</translation>
    </message>
    <message>
        <source>Leállítás</source>
        <translation>Pysäytä</translation>
    </message>
    <message>
        <source>Felvétel</source>
        <translation>Tallenna</translation>
    </message>
    <message>
        <source>Bemenet 1:</source>
        <translation>Tulo 1:</translation>
    </message>
    <message>
        <source>Bemenet 2:</source>
        <translation>Tulo 2:</translation>
    </message>
    <message>
        <source>Bemenet 3:</source>
        <translation>Tulo 3:</translation>
    </message>
    <message>
        <source>Bemenet 4:</source>
        <translation>Tulo 4:</translation>
    </message>
    <message>
        <source>Tápfesz.:</source>
        <translation>Syöttö:</translation>
    </message>
    <message>
        <source>Tamper:</source>
        <translation>Kansikytkin:</translation>
    </message>
    <message>
        <source>Hangfájl formátuma: 8Khz, 8bit, mono, PCM</source>
        <translation>Äänitiedoston muoto: 8Khz, 8bit, mono, PCM</translation>
    </message>
    <message>
        <source>Megszakítás</source>
        <translation>Keskeytä</translation>
    </message>
</context>
<context>
    <name>VoicePageView</name>
    <message>
        <source>Voice Files (*.wav *.WAV);;All Files (*)</source>
        <translation>Äänitiedostot (*.wav *.WAV);;Kaikki tiedostot (*)</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>Sisäinen</translation>
    </message>
    <message>
        <source>Nem készült felvétel.</source>
        <translation>Mitään ei tallentunut.</translation>
    </message>
    <message>
        <source>Az addig felvett %1 mentve.</source>
        <translation>Siihen asti tallennetut %1 tallennettiin.</translation>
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
        <translation>Sireeniääni on pidempi kuin %1 lohkoa: sen loppu jätetään pois, jotta se ei korvaa DTMF-ääniä.</translation>
    </message>
    <message>
        <source>Hibás átvitel</source>
        <translation>Virheellinen siirto</translation>
    </message>
    <message>
        <source>Hangfeltöltés sikeres!</source>
        <translation>Äänen lataus onnistui!</translation>
    </message>
    <message>
        <source>Hangfeltöltés</source>
        <translation>Ääniviestien lataus</translation>
    </message>
    <message>
        <source>A hang túl hosszú (%1 mp); ide legfeljebb %2 mp fér. Semmi sem lett elküldve.</source>
        <translation>Ääni on liian pitkä (%1 s); tähän mahtuu enintään %2 s. Mitään ei lähetetty.</translation>
    </message>
</context>
<context>
    <name>VoiceUploadTools</name>
    <message>
        <source>Próba módban nincs csatlakoztatott eszköz: a feltöltés nem indul.</source>
        <translation>Kokeilutilassa laitetta ei ole liitetty: lähetys ei käynnisty.</translation>
    </message>
    <message>
        <source>Egy másik művelet fut, várja meg a végét.</source>
        <translation>Toinen toiminto on käynnissä; odota sen päättymistä.</translation>
    </message>
    <message>
        <source>VOICE fejlcéc szerkesztő</source>
        <translation>VOICE-otsake-editori</translation>
    </message>
    <message>
        <source>fejléc file (*.csv *.CSV)</source>
        <translation>otsaketiedosto (*.csv *.CSV)</translation>
    </message>
    <message>
        <source>A hangmenü fejléce beírva: %1</source>
        <translation>Äänivalikon otsake kirjoitettu: %1</translation>
    </message>
    <message>
        <source>Hangmappa (sziréna, DTMF):</source>
        <translation>Äänikansio (sireeni, DTMF):</translation>
    </message>
</context>
<context>
    <name>WavFile</name>
    <message>
        <source>Rossz formátum</source>
        <translation>Väärä muoto</translation>
    </message>
    <message>
        <source>%1 Hz, %2 bit, %3 csatorna, formátumkód %4; 8000 Hz, 8 bit, mono PCM kell.</source>
        <translation>%1 Hz, %2 bit, %3 kanavaa, muotokoodi %4; tarvitaan 8000 Hz, 8 bit, mono PCM.</translation>
    </message>
    <message>
        <source>A hangfájl nem nyitható meg: %1</source>
        <translation>Äänitiedostoa ei voi avata: %1</translation>
    </message>
</context>
<context>
    <name>WindowSet</name>
    <message>
        <source>Az előzmények nem menthetők; az átvitel ettől függetlenül rendben lezajlott.

%1</source>
        <translation>Historiaa ei voi tallentaa; itse siirto päättyi normaalisti.

%1</translation>
    </message>
</context>
<context>
    <name>WiringDiagram</name>
    <message>
        <source>Ehhez az eszköztípushoz nincs bekötési rajz.</source>
        <translation>Tälle laitetyypille ei ole kytkentäkaaviota.</translation>
    </message>
    <message>
        <source>GSM antenna</source>
        <translation>GSM-antenni</translation>
    </message>
    <message>
        <source>GPS antenna</source>
        <translation>GPS-antenni</translation>
    </message>
    <message>
        <source>Sorkapocs, balról jobbra</source>
        <translation>Liitinrima, vasemmalta oikealle</translation>
    </message>
    <message>
        <source>Tápegység 12 V DC</source>
        <translation>Virtalähde 12 V DC</translation>
    </message>
    <message>
        <source>Szabotázskapcsoló a GND kapocsra</source>
        <translation>Sabotaasikytkin GND-liittimeen</translation>
    </message>
    <message>
        <source>A riasztóközpont tárcsázója</source>
        <translation>Hälytyskeskuksen soitin</translation>
    </message>
    <message>
        <source>Vezetékes telefonvonal</source>
        <translation>Lankapuhelinlinja</translation>
    </message>
    <message>
        <source>Kaputelefon mikrofon</source>
        <translation>Ovipuhelimen mikrofoni</translation>
    </message>
    <message>
        <source>Kaputelefon hangszóró</source>
        <translation>Ovipuhelimen kaiutin</translation>
    </message>
    <message>
        <source>Érzékelő vagy központ kimenete a GND kapocsra</source>
        <translation>Ilmaisin tai keskuksen lähtö GND-liittimeen</translation>
    </message>
    <message>
        <source>Relé, sziréna vagy jelzőfény</source>
        <translation>Rele, sireeni tai merkkivalo</translation>
    </message>
</context>
<context>
    <name>WiringLayout</name>
    <message>
        <source>Tápfeszültség +12 V DC</source>
        <translation>Syöttö +12 V DC</translation>
    </message>
    <message>
        <source>Közös föld (GND)</source>
        <translation>Yhteinen maa (GND)</translation>
    </message>
    <message>
        <source>Szabotázs hurok</source>
        <translation>Sabotaasisilmukka</translation>
    </message>
    <message>
        <source>Riasztóközpont telefonvonala</source>
        <translation>Hälytyskeskuksen puhelinlinja</translation>
    </message>
    <message>
        <source>Külső telefonvonal</source>
        <translation>Ulkoinen puhelinlinja</translation>
    </message>
    <message>
        <source>Mikrofon</source>
        <translation>Mikrofoni</translation>
    </message>
    <message>
        <source>Hangszóró</source>
        <translation>Kaiutin</translation>
    </message>
    <message>
        <source>Bemenet %1</source>
        <translation>Tulo %1</translation>
    </message>
    <message>
        <source>Kimenet %1</source>
        <translation>Lähtö %1</translation>
    </message>
</context>
<context>
    <name>WiringWindow</name>
    <message>
        <source>Bekötési rajz</source>
        <translation>Kytkentäkaavio</translation>
    </message>
    <message>
        <source>Sorkapocs</source>
        <translation>Liitinrima</translation>
    </message>
    <message>
        <source>Nyomtatás</source>
        <translation>Tulosta</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Lopeta</translation>
    </message>
</context>
<context>
    <name>WriteChecks</name>
    <message>
        <source>%1: üres telefonszám van címzettként bejelölve (%2); erre a számra nem megy értesítés.</source>
        <translation>%1: tyhjä puhelinnumero on valittu vastaanottajaksi (%2); sinne ei lähde ilmoitusta.</translation>
    </message>
    <message>
        <source>%1: a telefonszám olyan karaktert tartalmaz, amelyet a hálózat nem tárcsáz (csak számjegyek és egy kezdő + jel lehetnek benne).</source>
        <translation>%1: puhelinnumerossa on merkki, jota verkko ei valitse (vain numerot ja yksi alussa oleva + ovat sallittuja).</translation>
    </message>
    <message>
        <source>%1: az életjel küldés be van kapcsolva, de nincs kinek küldeni.</source>
        <translation>%1: elonmerkin lähetys on päällä, mutta sille ei ole vastaanottajaa.</translation>
    </message>
    <message>
        <source>%1: a távfelügyeleti jelentés be van kapcsolva, de nincs megadva távfelügyeleti telefonszám vagy szerver.</source>
        <translation>%1: raportointi valvomoon on päällä, mutta valvomon puhelinnumeroa tai palvelinta ei ole annettu.</translation>
    </message>
    <message>
        <source>%1: a Contact ID jelentés be van kapcsolva, de nincs ügyfélkód.</source>
        <translation>%1: Contact ID -raportointi on päällä, mutta asiakastunnus puuttuu.</translation>
    </message>
    <message>
        <source>%1: ez a telefonszám már szerepel a vezérlő telefonszámok között (%2).</source>
        <translation>%1: tämä puhelinnumero on jo ohjaavien puhelinnumeroiden luettelossa (%2).</translation>
    </message>
    <message>
        <source>%1: jogosultság van beállítva telefonszám nélküli sorhoz (összesen %2 ilyen sor).</source>
        <translation>%1: oikeuksia on annettu rivillä, jolla ei ole puhelinnumeroa (yhteensä %2 tällaista riviä).</translation>
    </message>
    <message>
        <source>%1: az eszköz olyan értéket tárol, amelyet a program nem ismer; a lista nem kínálja fel.</source>
        <translation>%1: laitteessa on arvo, jota ohjelma ei tunne; luettelo ei tarjoa sitä.</translation>
    </message>
    <message>
        <source>%1: a(z) %2 érték kívül esik a megengedett tartományon (%3).</source>
        <translation>%1: arvo %2 on sallitun alueen ulkopuolella (%3).</translation>
    </message>
    <message>
        <source>%1: a szöveg olyan karaktert tartalmaz, amelyet az eszköz kódlapja nem tud tárolni; helyette &quot;?&quot; kerül az eszközbe.</source>
        <translation>%1: tekstissä on merkki, jota laitteen merkistö ei pysty tallentamaan; laite saa sen sijaan merkin &quot;?&quot;.</translation>
    </message>
    <message>
        <source>hiba</source>
        <translation>virhe</translation>
    </message>
    <message>
        <source>figyelmeztetés</source>
        <translation>varoitus</translation>
    </message>
</context>
<context>
    <name>ZoneModuleExchange</name>
    <message>
        <source>Előbb olvassa ki a készüléket!</source>
        <translation>Lue laite ensin!</translation>
    </message>
    <message>
        <source>Egy művelet még folyamatban van.</source>
        <translation>Toiminto on vielä kesken.</translation>
    </message>
</context>
<context>
    <name>ZoneModuleWindow</name>
    <message>
        <source>szoftver verzio&gt; 1.</source>
        <translation>ohjelmistoversio&gt; 1.</translation>
    </message>
    <message>
        <source>hiba GPS ertek</source>
        <translation>virheellinen GPS-arvo</translation>
    </message>
    <message>
        <source>Értesitendő telefonszám:</source>
        <translation>Ilmoitettava puhelinnumero:</translation>
    </message>
    <message>
        <source>Pozició minumum érték</source>
        <translation>Sijainnin vähimmäisarvo</translation>
    </message>
    <message>
        <source>Pozició maximum érték</source>
        <translation>Sijainnin enimmäisarvo</translation>
    </message>
    <message>
        <source>Olvasás</source>
        <translation>Lue</translation>
    </message>
    <message>
        <source>Elküldés</source>
        <translation>Lähetä</translation>
    </message>
    <message>
        <source>Bekötési rajz</source>
        <translation>Kytkentäkaavio</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Lopeta</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>A beállítások fájlja nem használható, a program kilép.</source>
        <translation>Asetustiedostoa ei voi käyttää; ohjelma sulkeutuu.</translation>
    </message>
</context>
</TS>

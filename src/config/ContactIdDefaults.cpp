/*
 * Supplies the built-in rows of the Contact ID code grid and of the zone grid. nameListFor() first
 * turns a language code into a NameList. defaultCodes() then walks the fixed Events table and
 * pairs each code with that list's name. zoneTemplate() builds fifteen numbered zones and appends
 * six fixed codes named from one of three zone name sets. The Grid variants pad either result with
 * empty rows to the 256 rows of a grid; all data is constant, so each call builds fresh lists and
 * no state is shared between calls.
 */
#include "ContactIdDefaults.h"

#include <array>

namespace ContactIdDefaults {

namespace {

// One event of the default table with its name in each list. The Hungarian names are written
// mostly without accents, as the device's SMS texts have always shown them.
struct DefaultEvent {
    // The Contact ID code, plain ASCII and read with fromLatin1. Codes repeat in the table (E302
    // is both row 11 and row 23), so a row is identified by its number, not by its code.
    const char *code;
    // Hungarian name, decoded as UTF-8 like the other four. A few of them hold accented letters
    // (for example "Földhiba"), so these strings are not pure ASCII.
    const char *hungarian;
    // English name; nameOf() also returns it for any NameList value it does not list by name.
    const char *english;
    // Slovak, Italian and Czech names follow; names may repeat across rows too, as "Kommunikacios
    // hiba" does for E350 and E354.
    const char *slovak;
    const char *italian;
    const char *czech;
};

// clang-format off
constexpr std::array<DefaultEvent, DefaultRows> Events = {{
    {"E130", "Betores", "Burglary",
     "Vlamanie", "Allarme Furto", "Vloupání"},
    {"R130", "Betores visszaallas", "Restore Burglary",
     "Vlamanie - obnova", "Ripristino Furto", "Vloupání - obnova"},
    {"E140", "Riasztas", "General Alarm",
     "Všeobecný poplach", "Allarme generico", "Obecný poplach"},
    {"R140", "Riasztas visszaallas", "Restore General Alarm",
     "Všeobecný poplach - obnova", "Ripristino allarme generico", "Obecný poplach - obnova"},
    // Row 5 keeps the names the installers know from the earlier lists; row 6 pairs with it.
    {"E401", "Nyitas", "Open",
     "Otvorenie (Arm)", "INS", "Otevření (Arm)"},
    {"R401", "Zaras", "Close",
     "Zatvorenie (Disarm)", "DIS", "Zavření (Disarm)"},
    {"E300", "Altalanos hiba", "System Trouble",
     "Porucha systému", "Guasto sistema", "Porucha systému"},
    {"R300", "Altalanos hiba vissza", "Restore System Trouble",
     "Porucha systému - obnova", "Ripristino guasto sistema", "Porucha systému - obnova"},
    {"E301", "AC hiba", "AC Loss",
     "Výpadok sieťového napájania", "Mancanza rete", "Výpadek síťového napájení"},
    {"R301", "AC rendben", "Restore AC Loss",
     "Sieťové napájanie obnovené", "Ripristino rete", "Síťové napájení obnoveno"},
    {"E302", "Akkumulator hiba", "Low system battery",
     "Porucha akumulátora", "Guasto batteria", "Porucha akumulátoru"},
    {"R302", "Akkumulator rendben", "Restore Low system battery",
     "Akumulátor v poriadku", "Ripristino batteria", "Akumulátor v pořádku"},
    {"E120", "Panik riasztas", "Panic",
     "Tiesňový poplach", "Allarme panico", "Tísňový poplach"},
    {"R120", "Panik riasztas vége", "Restore Panic",
     "Tiesňový poplach - koniec", "Fine allarme panico", "Tísňový poplach - konec"},
    {"E101", "Kezi jelzesado", "Personal Emergency",
     "Osobná tieseň", "Emergenza personale", "Osobní tíseň"},
    {"E110", "Tuz riasztas", "Fire Alarm",
     "Požiarny poplach", "Allarme incendio", "Požární poplach"},
    {"E118", "Majdnem riasztas", "Near Alarm",
     "Predpoplach", "Preallarme", "Předpoplach"},
    {"E136", "Kulteri riasztas", "Outdoor",
     "Vonkajší poplach", "Allarme esterno", "Venkovní poplach"},
    {"E137", "Szabotazs", "Tamper",
     "Sabotáž", "Manomissione", "Sabotáž"},
    {"R137", "Szabotazs visszaallas", "Restore Tamper",
     "Sabotáž - obnova", "Ripristino manomissione", "Sabotáž - obnova"},
    {"E146", "Betores csendes", "Silent Burglary",
     "Tiché vlamanie", "Furto silenzioso", "Tiché vloupání"},
    {"E150", "24h nem betores", "24 Hour Non-Burglary",
     "24h zóna (nie vlamanie)", "Zona 24h non furto", "24h zóna (ne vloupání)"},
    {"E302", "Lemerult akkumulator", "Low system battery",
     "Vybitý akumulátor", "Batteria scarica", "Vybitý akumulátor"},
    {"E303", "RAM hiba", "RAM Checksum bad",
     "Chyba pamäte RAM", "Errore memoria RAM", "Chyba paměti RAM"},
    {"E304", "ROM hiba", "ROM Checksum bad",
     "Chyba pamäte ROM", "Errore memoria ROM", "Chyba paměti ROM"},
    {"E305", "Rendszer torles (RESET)", "System reset",
     "Reset systému", "Reset sistema", "Reset systému"},
    {"E307", "Onellenorzesi hiba", "Self- test failure",
     "Chyba autotestu", "Errore autotest", "Chyba autotestu"},
    {"E308", "Rendszer leallt", "System shutdown",
     "Systém vypnutý", "Sistema spento", "Systém vypnut"},
    {"E309", "Akkumulator teszt hiba", "Battery test failure",
     "Chyba testu akumulátora", "Test batteria fallito", "Chyba testu akumulátoru"},
    {"E310", "Földhiba", "Ground fault",
     "Porucha uzemnenia", "Guasto di terra", "Porucha uzemnění"},
    {"E320", "Hangjelzo hiba", "Sounder/Relay Trouble",
     "Porucha sirény/relé", "Guasto sirena/relay", "Porucha sirény/relé"},
    {"E321", "1. Hangjelzo hiba", "Bell 1 Trouble",
     "Porucha sirény 1", "Guasto sirena 1", "Porucha sirény 1"},
    {"E322", "2. Hangjelzo hiba", "Bell 2 Trouble",
     "Porucha sirény 2", "Guasto sirena 2", "Porucha sirény 2"},
    {"E323", "Riasztasi rele hiba", "Alarm relay Troubles",
     "Porucha poplachového relé", "Guasto relay allarme", "Porucha poplachového relé"},
    {"E324", "Hiba rele", "Trouble relay Trouble",
     "Porucha relé poruchy", "Guasto relay guasti", "Porucha relé poruch"},
    {"E350", "Kommunikacios hiba", "Communication trouble",
     "Porucha komunikácie", "Guasto comunicazione", "Porucha komunikace"},
    {"E354", "Kommunikacios hiba", "Failure to communicate event",
     "Neúspešný prenos udalosti", "Mancata trasmissione evento", "Neúspěšný přenos události"},
    {"E370", "Vedelmi hurok", "Protection loop",
     "Ochranná slučka", "Linea di protezione", "Ochranná smyčka"},
    {"E371", "Vedelmi hurok szakadt", "Protection loop open",
     "Ochranná slučka rozpojená", "Linea di protezione aperta", "Ochranná smyčka rozpojena"},
    {"E372", "Vedelmi hurok zarlat", "Protection loop short",
     "Ochranná slučka skratovaná", "Linea di protezione in corto", "Ochranná smyčka zkratována"},
    {"E373", "Tuz hiba", "Fire trouble",
     "Porucha požiarnej zóny", "Guasto linea incendio", "Porucha požární zóny"},
    {"E374", "Kilepesi hiba (zona)", "KExit error alarm (zone)",
     "Chyba odchodu (zóna)", "Errore di uscita (zona)", "Chyba odchodu (zóna)"},
    {"E380", "Erzekelo hiba", "Sensor trouble",
     "Porucha detektora", "Guasto sensore", "Porucha detektoru"},
    {"E383", "Erzekelo szabotazs", "Sensor tamper",
     "Sabotáž detektora", "Manomissione sensore", "Sabotáž detektoru"},
    {"E384", "RF ado elem kimerult", "RF low battery",
     "Slabá batéria RF vysielača", "Batteria bassa sensore radio", "Slabá baterie RF vysílače"},
    // Row 46 names the loss of a wireless device's supervision in every language.
    {"E381", "RF felugyelet elvesztese", "Loss of supervision - RF",
     "Strata dohľadu RF", "Perdita supervisione radio", "Ztráta dohledu RF"},
    {"E400", "Nyitas", "Open",
     "Otvorenie", "Apertura", "Otevření"},
    {"R400", "Zaras", "Close",
     "Zatvorenie", "Chiusura", "Zavření"},
    {"E402", "Csoport Nyitas", "Group open",
     "Otvorenie skupiny", "Apertura gruppo", "Otevření skupiny"},
    {"R402", "Csoport Zaras", "Group close",
     "Zatvorenie skupiny", "Chiusura gruppo", "Zavření skupiny"},
    {"E403", "Automatikus Nyitas", "Automatic open",
     "Automatické otvorenie", "Apertura automatica", "Automatické otevření"},
    {"R403", "Automatikus Zaras", "Automatic close",
     "Automatické zatvorenie", "Chiusura automatica", "Automatické zavření"},
    {"E404", "kesoi Nyitas", "Late to open",
     "Neskoré otvorenie", "Apertura in ritardo", "Pozdní otevření"},
    {"R404", "kesoi Zaras", "Late to close",
     "Neskoré zatvorenie", "Chiusura in ritardo", "Pozdní zavření"},
    {"E405", "Kesleltetet Nyitas", "Deferred open",
     "Odložené otvorenie", "Apertura differita", "Odložené otevření"},
    {"R405", "Kesleltetet Zaras", "Deffered close",
     "Odložené zatvorenie", "Chiusura differita", "Odložené zavření"},
    {"E407", "Tavelesites", "Remote arm",
     "Diaľkové zakódovanie", "Inserimento remoto", "Dálkové zastřežení"},
    {"R407", "Hatastalanitas (tavoli)", "Remote disarm",
     "Diaľkové odkódovanie", "Disinserimento remoto", "Dálkové odstřežení"},
    {"E408", "Gyors elesites", "Quick arm",
     "Rýchle zakódovanie", "Inserimento rapido", "Rychlé zastřežení"},
    {"E409", "Kulcsos kapcsolo nyitas", "Keyswitch open",
     "Otvorenie kľúčovým spínačom", "Apertura da chiave", "Otevření klíčovým spínačem"},
    {"R409", "Kulcsos kapcsolo zaras", "Keyswitch close",
     "Zatvorenie kľúčovým spínačom", "Chiusura da chiave", "Zavření klíčovým spínačem"},
    {"E411", "Visszahivas kerese", "Callback request made",
     "Požiadavka na spätné volanie", "Richiesta di richiamata", "Požadavek na zpětné volání"},
    {"E412", "Sikeres letoltes", "Successful download/access",
     "Úspešný diaľkový prístup", "Accesso remoto riuscito", "Úspěšný dálkový přístup"},
    {"E413", "Sikertelen taveleres", "Unsuccessful access",
     "Neúspešný diaľkový prístup", "Accesso remoto fallito", "Neúspěšný dálkový přístup"},
    {"E414", "Leallas (taveleres)", "System shutdown command received",
     "Diaľkové vypnutie systému", "Spegnimento sistema da remoto", "Dálkové vypnutí systému"},
    {"E415", "Tavhivo leallas", "Dialer shutdown command received",
     "Diaľkové vypnutie komunikátora", "Spegnimento combinatore da remoto",
     "Dálkové vypnutí komunikátoru"},
    {"E421", "Belepes megtagadva", "Access denied",
     "Prístup zamietnutý", "Accesso negato", "Přístup odepřen"},
    {"E422", "Felhasznalo belephet", "Access report by user",
     "Prístup používateľa", "Accesso utente", "Přístup uživatele"},
    {"E441", "Otthonleti elesites", "Armed STAY",
     "Zakódovanie v režime Doma", "Inserimento in casa (STAY)", "Zastřežení v režimu Doma"},
    {"E450", "Kiveteles nyitas", "Exception open",
     "Výnimočné otvorenie", "Apertura fuori orario", "Výjimečné otevření"},
    {"R450", "Kiveteles zaras", "Exception close",
     "Výnimočné zatvorenie", "Chiusura fuori orario", "Výjimečné zavření"},
    {"E451", "Korai nyitas", "Early open",
     "Predčasné otvorenie", "Apertura anticipata", "Předčasné otevření"},
    {"R451", "Korai zaras", "Early close",
     "Predčasné zatvorenie", "Chiusura anticipata", "Předčasné zavření"},
    {"E452", "Kesoi nyitas", "Late open",
     "Oneskorené otvorenie", "Apertura tardiva", "Opožděné otevření"},
    // Row 75 is the closing counterpart of row 74 in every language.
    {"R452", "Kesoi zaras", "Late close",
     "Oneskorené zatvorenie", "Chiusura tardiva", "Opožděné zavření"},
    {"E453", "Nyitas elmaradt", "Failed to Open",
     "Otvorenie neprebehlo", "Mancata apertura", "Otevření neproběhlo"},
    {"E454", "Zaras elmaradt", "Failed to Close",
     "Zatvorenie neprebehlo", "Mancata chiusura", "Zavření neproběhlo"},
    {"E455", "Auto elesites sikertelen", "Auto-arm Failed",
     "Automatické zakódovanie zlyhalo", "Inserimento automatico fallito",
     "Automatické zastřežení selhalo"},
    {"E456", "Reszleges elesites", "Partial Arm",
     "Čiastočné zakódovanie", "Inserimento parziale", "Částečné zastřežení"},
    {"E457", "Kilepesi hiba", "Exit Error (user)",
     "Chyba odchodu (používateľ)", "Errore di uscita (utente)", "Chyba odchodu (uživatel)"},
    {"E458", "Felhasznalo a helyisegben", "User on Premises",
     "Používateľ v objekte", "Utente nei locali", "Uživatel v objektu"},
    {"E520", "hangjelző letiltva", "Sounder/Relay Disable",
     "Siréna/relé vypnuté", "Sirena/relay disabilitati", "Siréna/relé vypnuto"},
    {"E521", "1. hangjelző letiltva", "Bell 1 disable",
     "Siréna 1 vypnutá", "Sirena 1 disabilitata", "Siréna 1 vypnuta"},
    {"E522", "2. hangjelző letiltva", "Bell 2 disable",
     "Siréna 2 vypnutá", "Sirena 2 disabilitata", "Siréna 2 vypnuta"},
    {"E523", "Riasztasi rele letiltva", "Alarm relay disable",
     "Poplachové relé vypnuté", "Relay allarme disabilitato", "Poplachové relé vypnuto"},
    {"E524", "Hiba rele letiltva", "Trouble relay disable",
     "Relé poruchy vypnuté", "Relay guasti disabilitato", "Relé poruch vypnuto"},
    {"E551", "Tavhivo letiltva", "Dialer disabled",
     "Komunikátor vypnutý", "Combinatore disabilitato", "Komunikátor vypnut"},
    {"E570", "Zona athidalva", "Zone/Sensor bypass",
     "Zóna premostená", "Zona esclusa", "Zóna přemostěna"},
    {"E571", "Tuz athidalva", "Fire bypass",
     "Požiarna zóna premostená", "Zona incendio esclusa", "Požární zóna přemostěna"},
    {"E572", "24h zona athidalva", "24 Hour zone bypass",
     "24h zóna premostená", "Zona 24h esclusa", "24h zóna přemostěna"},
    {"E573", "Betores athidalva", "Burg. Bypass",
     "Zóna vlamania premostená", "Zona furto esclusa", "Zóna vloupání přemostěna"},
    {"E574", "Csoport athidalva", "Group bypass",
     "Skupina premostená", "Gruppo escluso", "Skupina přemostěna"},
    {"E602", "Teszt jelentes", "Periodic test report",
     "Periodický test", "Test periodico", "Periodický test"},
    {"E608", "Teszt jelentes: HIBA", "Periodic test - System Trouble",
     "Periodický test - porucha", "Test periodico - guasto", "Periodický test - porucha"},
    {"E621", "Esemeny naplo torlese", "Event Log reset",
     "Vymazanie pamäte udalostí", "Cancellazione memoria eventi", "Vymazání paměti událostí"},
    {"E624", "Esemeny naplo tulsok", "Event Log overflow",
     "Pamäť udalostí plná", "Memoria eventi piena", "Paměť událostí plná"},
    {"E625", "Ido beallitasa", "Time/Date reset",
     "Nastavenie času/dátumu", "Impostazione data/ora", "Nastavení času/data"},
    {"E626", "Ido pontatlan", "Time/Date inaccurate",
     "Nepresný čas/dátum", "Data/ora non corretta", "Nepřesný čas/datum"},
    {"E627", "Belep PRG modba", "Program mode entry",
     "Vstup do programovania", "Ingresso in programmazione", "Vstup do programování"},
    {"E628", "Kilep PRG modbol", "Program mode exit",
     "Výstup z programovania", "Uscita dalla programmazione", "Výstup z programování"},
}};
// clang-format on

const char *nameOf(const DefaultEvent &event, NameList list)
{
    // Each named list returns its own field. English leaves the switch through break and shares
    // the final return with any value outside the enumeration.
    switch (list) {
    case NameList::Hungarian:
        return event.hungarian;
    case NameList::Slovak:
        return event.slovak;
    case NameList::Italian:
        return event.italian;
    case NameList::Czech:
        return event.czech;
    case NameList::English:
        break;
    }
    return event.english;
}

// Names of zone template rows 16..21; rows 1..15 are "Zona 1".."Zona 15" in every language.
struct ZoneNames {
    // Six names in the order of ZoneCodes: index i names template row 16 + i.
    std::array<const char *, 6> names;
};

// The codes of template rows 16..21, the same in every language; only the names in the ZoneNames
// sets differ.
constexpr std::array<const char *, 6> ZoneCodes = {"02001", "02002", "02003",
                                                   "02004", "??001", "?????"};

// Used for every NameList other than Slovak and Czech, so English and Italian get these Hungarian
// names as well.
constexpr ZoneNames HungarianZones = {{"2. partició Zona 01", "2. partició Zona 02",
                                       "2. partició Zona 03", "2. partició Zona 04",
                                       "Zona 1 barmely particiorol", "Egyeb Zona"}};
// Slovak set; it shares its first four names with the Czech set, and only the last two differ.
constexpr ZoneNames SlovakZones = {{"2. podsystém zóna 01", "2. podsystém zóna 02",
                                    "2. podsystém zóna 03", "2. podsystém zóna 04",
                                    "Zóna 1 ľubovoľného podsystému", "Iná zóna"}};
constexpr ZoneNames CzechZones = {{"2. podsystém zóna 01", "2. podsystém zóna 02",
                                   "2. podsystém zóna 03", "2. podsystém zóna 04",
                                   "Zóna 1 libovolného podsystému", "Jiná zóna"}};

// resize() appends default-constructed rows, whose code and name are empty, so isEmpty() is true
// for them. A list longer than GridRows would be cut to 256, but the two callers pass 100 or 21
// rows.
QList<GridRow> padded(QList<GridRow> rows)
{
    rows.resize(GridRows);
    return rows;
}

} // namespace

// Only 0, 3, 4 and 7 have a list of their own. 1, 2, 5, 6, 8, 9, negative codes and anything above
// 9 all fall to English.
NameList nameListFor(int languageCode)
{
    switch (languageCode) {
    case 0:
        return NameList::Hungarian;
    case 3:
        return NameList::Slovak;
    case 4:
        return NameList::Italian;
    case 7:
        return NameList::Czech;
    default:
        return NameList::English;
    }
}

QString defaultCode(int row)
{
    // Rows are 1-based: row 1 gives "E130", and 0 or 101 give an empty string.
    if (row < 1 || row > DefaultRows)
        return {};
    return QString::fromLatin1(Events[row - 1].code);
}

QList<GridRow> defaultCodes(NameList list)
{
    QList<GridRow> rows;
    // The loop covers the whole std::array, so the result always has DefaultRows (100) rows in
    // table order.
    rows.reserve(DefaultRows);
    for (const DefaultEvent &event : Events)
        rows.append({QString::fromLatin1(event.code), QString::fromUtf8(nameOf(event, list))});
    return rows;
}

QList<GridRow> defaultCodes(int languageCode)
{
    // The language code is mapped first, so 1 and 99 both give the English names.
    return defaultCodes(nameListFor(languageCode));
}

QList<GridRow> defaultCodeGrid(int languageCode)
{
    // Rows 1..100 come from the table, followed by 156 empty rows.
    return padded(defaultCodes(languageCode));
}

QList<GridRow> zoneTemplate(int languageCode)
{
    const NameList list = nameListFor(languageCode);
    // Slovak and Czech get their own sets; every other list, English and Italian included, uses
    // the Hungarian names.
    const ZoneNames &names = list == NameList::Slovak  ? SlovakZones
                             : list == NameList::Czech ? CzechZones
                                                       : HungarianZones;
    QList<GridRow> rows;
    rows.reserve(TemplateRows);
    // Rows 1..15 take code "01" plus the zone number padded to three digits, with an unpadded
    // name. Zone 7, for example, gives "01007" and "Zona 7" in every language.
    for (int zone = 1; zone <= 15; ++zone)
        rows.append({QStringLiteral("01%1").arg(zone, 3, 10, QLatin1Char('0')),
                     QStringLiteral("Zona %1").arg(zone)});
    // Rows 16..21 pair the fixed codes with the chosen set, giving TemplateRows (21) rows in all.
    for (std::size_t i = 0; i < ZoneCodes.size(); ++i)
        rows.append({QString::fromLatin1(ZoneCodes[i]), QString::fromUtf8(names.names[i])});
    return rows;
}

QList<GridRow> zoneTemplateGrid(int languageCode)
{
    // Rows 1..21 come from the template, followed by 235 empty rows.
    return padded(zoneTemplate(languageCode));
}

} // namespace ContactIdDefaults

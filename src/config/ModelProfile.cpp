/*
 * Builds what the communicator window shows for one model as an ordered list of changes keyed by
 * designed names, plus a firmware gating list that is applied after it. forDevice derives the
 * names and the window kind from the family, then emits one Show or Hide for every row of Rows
 * from the model's bit and the demo and service masks. forCompactDevice does the same for pages
 * only, against compactPages. lastChange and isShown read a list from its end, so the gating's
 * changes, appended later, override the profile's. designedNames merges Rows with GatingNames, so
 * that a window can know every name either source emits.
 */
#include "ModelProfile.h"

#include "app/DeviceFamily.h"
#include "i18n/BrandRecord.h"

#include <initializer_list>
#include <utility>

namespace {
using Target = ProfileChange::Target;
using Action = ProfileChange::Action;

// The five communicator profiles; a Q-ZEN module (71) has the profile of 72.
enum ModelBit : unsigned {
    // One bit per profile, so that a row can name several models in one mask; None in shownFor
    // means the row is hidden unless its demo or service mask adds the model.
    None = 0,
    M72 = 1,
    M73 = 2,
    M74 = 4,
    M75 = 8,
    M76 = 16,
    // The union of the five bits; masks such as All & ~M73 mean every model except the one with
    // M73.
    All = M72 | M73 | M74 | M75 | M76,
};

// QZen and Model1 share M72, so a Q-ZEN module's modelCode still picks the model-1 rows. Any other
// code, IoModule for one, gives None, and None matches no mask.
unsigned bitOf(int modelCode)
{
    switch (modelCode) {
    case DeviceFamily::QZen:
    case DeviceFamily::Model1:
        return M72;
    case DeviceFamily::Model2:
        return M73;
    case DeviceFamily::Model3:
        return M74;
    case DeviceFamily::Model4:
        return M75;
    case DeviceFamily::GpsUnit:
        return M76;
    default:
        return None;
    }
}

// A page, control or menu with the models that show it. Everything the profile touches gets an
// explicit state, so that the result does not depend on what the window showed before.
struct Row {
    Target target;
    const char *name;
    // Rows are shown for these models in every mode; e.g. "CID/SMS" with M74 alone is shown only
    // for model code Model3.
    unsigned shownFor;
    // E.g. "Kimenet állapotának mentése memóriába" {M74, M72|M75|M76} is always shown for Model3,
    // and for Model1, Model4 and GpsUnit only with demo set.
    unsigned demoShows = None;    // DemoMode shows it for these models as well
    // "Admin" {None, None, All} is shown for any model, but only with service set.
    unsigned serviceShows = None; // ServiceMode shows it for these models as well
};

// clang-format off
const Row Rows[] = {
    // Pages and sub-pages.
    {Target::Page, "Alapadatok", All},
    {Target::Page, "Telefonszámok", All},
    {Target::Page, "Vezérlő telefonszámok", All},
    {Target::Page, "Bemenet 1.", All},
    {Target::Page, "Bemenet 2.", All},
    {Target::Page, "Bemenet 3.", M72 | M75},
    {Target::Page, "Bemenet 4.", M72 | M75},
    {Target::Page, "Be5", None},
    {Target::Page, "Be6", None},
    {Target::Page, "Be7", None},
    {Target::Page, "Be8", None},
    {Target::Page, "Kimenet 1.", All},
    {Target::Page, "Kimenet 2.", M72 | M74 | M75},
    {Target::Page, "Kimenet 3.", M72 | M74},
    {Target::Page, "Kimenet 4.", M72 | M74},
    {Target::Page, "Hangok", All, All},
    {Target::Page, "Tamper", M72 | M74 | M75},
    {Target::Page, "Tápmonitor", All},
    {Target::Page, "Életjel küldése", All},
    {Target::Page, "Egyéb", All},
    {Target::Page, "Hőmérséklet", None},
    {Target::Page, "GPS", M76},
    {Target::Page, "Sebesség", None},
    {Target::Page, "Emelés", None},
    {Target::Page, "CID/SMS", M74},
    {Target::Page, "Távfelügyelet", All},
    {Target::Page, "Saját jelzés kódok (CID)", All},
    {Target::Page, "Hanghívás", All},
    {Target::Page, "GPRS", M76, All},
    {Target::Page, "Vonalszimulátor", M74},
    {Target::Page, "Anti-Jammer", All},
    {Target::Page, "Nyitás/zárás", All},
    {Target::Page, "Admin", None, None, All},

    // Controls.
    {Target::Control, "Telefonszámok/5-8", All}, // phone fields 5-8 with their labels
    {Target::Control, "Kimenet 2./Bővítőmodullal használható!", All},
    {Target::Control, "Hőmérséklet/Bővítőmodullal használható!", All},
    {Target::Control, "Saját jelzés kódok (CID)/Be3:", M72 | M75 | M76},
    {Target::Control, "Saját jelzés kódok (CID)/Be4:", M72 | M75 | M76},
    {Target::Control, "Saját jelzés kódok (CID)/Tamper:", All & ~M73},
    {Target::Control, "Hangok/Bemenet 3:", M72 | M75 | M76},
    {Target::Control, "Hangok/Bemenet 4:", M72 | M75 | M76},
    {Target::Control, "Hangok/Tamper:", M72 | M74 | M75},
    {Target::Control, "Bővítőpanel kiválasztása", M72 | M74 | M75},
    {Target::Control, "Élesítés impulzussal", M72 | M75},
    {Target::Control, "Bemenet érzékenység", All & ~M76},
    {Target::Control, "Kisoff jel sikeres átvitel esetén", M74},
    {Target::Control, "GPRS ügyfélkód", All & ~(M73 | M76)},
    {Target::Control, "ContactID naplózás", All & ~M76},
    {Target::Control, "Anti-Jammer/Kimenet2 vezérlése", All & ~M73},
    {Target::Control, "LED-ek kikapcsolása csukott fedőnél", None, M72 | M75 | M76},
    {Target::Control, "Mikrofon üzemmód bekapcsolva", None, M72 | M75 | M76},
    {Target::Control, "Hívószám azonosításkor élesít/hatástalanít", None, M72 | M73 | M75 | M76},
    {Target::Control, "Kimenet állapotának mentése memóriába", M74, M72 | M75 | M76},
    {Target::Control, "Belépési késleltetés:", All & ~M74},
    {Target::Control, "Kilépési késleltetés:", All & ~M74},

    // Menus.
    {Target::Menu, "Phone Line RESET", M74},
    {Target::Menu, "Firmware Download", None, All},
    {Target::Menu, "Naplo kiolvasása", None, All},
    {Target::Menu, "Térerő", None, All},
    {Target::Menu, "Fejlesztői parancsok", None, None, All},
    {Target::Menu, "Reset GSM", None, None, All},

    // The module-status window.
    {Target::StatusWindow, "Hőmérséklet", None},
    {Target::StatusWindow, "Külső vonal:", M74},
    {Target::StatusWindow, "Tesztelés END", None, None, All},
};
// clang-format on

// The firmware gating's names that the profile rows do not already carry.
// clang-format off
const std::initializer_list<std::pair<Target, const char *>> GatingNames = {
    {Target::Menu, "Monitor"},
    {Target::Control, "Bemenet 1./Távfelügyelet értesítés"},
    {Target::Control, "Bemenet 2./Távfelügyelet értesítés"},
    {Target::Control, "Bemenet 3./Távfelügyelet értesítés"},
    {Target::Control, "Bemenet 4./Távfelügyelet értesítés"},
    {Target::Control, "Tamper/Távfelügyelet értesítés"},
    {Target::Control, "Tápmonitor/Távfelügyelet értesítés"},
    {Target::Control, "Életjel ciklus: [perc]"},
    {Target::Control, "Saját jelzés kódok (CID)/Életjel"},
    {Target::Control, "Saját jelzés kódok (CID)/Nyitás/Zárás"},
    {Target::Control, "Bemenet 3./Típus"},
    {Target::Control, "Bemenet 4./Típus"},
    {Target::Control, "Hangmenü letiltása"},
    {Target::Control, "Hanghívás 1. telefonszámra"},
    {Target::Control, "Tárcsahang tiltása"},
    {Target::Control, "PC biztonsági kód:"},
    {Target::Control, "Riasztási feszültség érték"},
    {Target::Control, "Automatikus riasztás bekapcsoláskor"},
    {Target::Control, "Automatikus élesítés"},
    {Target::Control, "Automatikus hatástalanítás"},
    {Target::Control, "SIM kártya összes telefonszám tiltva"},
    {Target::Control, "DTMF nyugtázás híváskor"},
    {Target::Control, "Belső memória/Vezérlés"},
    {Target::Control, "Híváskor nem kell felvenni!"},
    {Target::Control, "Saját jelzések küldése GPRS-en"},
    {Target::Control, "Távfelügyeleti telefonszám 1"},
    {Target::Control, "Távfelügyeleti telefonszám 2"},
    {Target::Control, "Minden bejövő hívást irányít a LINE-ra"},
    {Target::Control, "SMS után hanghívást is kezdeményez"},
    {Target::Control, "DTMF adó erősség (Tx)"},
    {Target::Control, "DTMF vevő erősség (Rx)"},
    {Target::Control, "Test CALL"},
    {Target::Control, "RX szint"},
    {Target::Page, "Belső memória"},
    {Target::StatusWindow, "Kimenet 2-4"},
    {Target::Flag, "Van új elérhető firmware!"},
};
// clang-format on

ProfileChange change(Target target, const QString &name, Action action, int value = 0)
{
    return ProfileChange{target, name, action, value};
}
} // namespace

// Fills the identification fields first, then the names and the window kind, then the change list.
// Only the change list depends on the model bit.
ModelProfile ModelProfile::forDevice(int family, bool qzen, const BrandRecord &brand, bool demo,
                                     bool service, bool gateControl)
{
    ModelProfile profile;
    // A bare QZen family returns with family 0; a Q-ZEN module reaches a profile only as Model1
    // with qzen set.
    if (!DeviceFamily::opensWindow(family) || family == DeviceFamily::QZen)
        return profile;
    profile.family = family;
    profile.modelCode = family;
    profile.demo = demo;
    profile.service = service;
    // An I/O module gets the window kind and nothing else: no names and no changes.
    if (family == DeviceFamily::IoModule) {
        profile.window = Window::IoModule;
        return profile;
    }

    // Read before the switch because Model4 uses the model-1 name as its panel name, while Model1
    // replaces it when qzen is set.
    QString model1 = brand.modelName(1);
    switch (family) {
    case DeviceFamily::Model1:
        if (qzen) {
            // A Q-ZEN module is served as model 1 under its own name and code.
            profile.modelCode = DeviceFamily::QZen;
            // Both displayName and panelName take this fixed name, but doorPhoneModelName below
            // still comes from the brand's model 4.
            model1 = QStringLiteral("Q-ZEN");
        }
        profile.displayName = model1;
        profile.panelName = model1;
        break;
    case DeviceFamily::Model2:
        profile.displayName = profile.panelName = brand.modelName(2);
        break;
    case DeviceFamily::Model3:
        profile.displayName = profile.panelName = brand.modelName(3);
        break;
    case DeviceFamily::Model4:
        profile.displayName = brand.modelName(4);
        // The panel shows the model-1 name while displayName carries model 4's.
        profile.panelName = model1;
        profile.doorPhonePicture = true;
        break;
    case DeviceFamily::GpsUnit:
        profile.displayName = profile.panelName = QStringLiteral("Norbeak");
        break;
    }
    if (family == DeviceFamily::Model1 || family == DeviceFamily::Model4)
        profile.doorPhoneModelName = brand.modelName(4);

    // Model4 becomes DoorPhone whatever gateControl says. gateControl only turns Model1 (a qzen
    // one too) or Model2 into GateControl; every other family keeps the default Communicator.
    if (family == DeviceFamily::Model4)
        profile.window = Window::DoorPhone;
    else if (gateControl && (family == DeviceFamily::Model1 || family == DeviceFamily::Model2))
        profile.window = Window::GateControl;

    // Taken from modelCode, not from family; for a qzen module the code is QZen, which bitOf maps
    // to M72 just like Model1.
    const unsigned bit = bitOf(profile.modelCode);
    // The GPRS account choice goes back to its first entry before it is hidden.
    if (bit & (M73 | M76))
        profile.changes << change(Target::Control, QStringLiteral("GPRS ügyfélkód"), Action::Select,
                                  0);
    // Every row yields exactly one change. E.g. Model3 (M74) without demo: "Bemenet 3." {M72|M75}
    // gives Hide, "Vonalszimulátor" gives Show. Model1 with demo: "Kimenet állapotának mentése
    // memóriába" fails shownFor but matches demoShows, so it gives Show.
    for (const Row &row : Rows) {
        const bool shown = (row.shownFor & bit) || (demo && (row.demoShows & bit)) ||
                           (service && (row.serviceShows & bit));
        profile.changes << change(row.target, QString::fromUtf8(row.name),
                                  shown ? Action::Show : Action::Hide);
    }
    // Without a device the monitor is offered at once; with one the firmware decides.
    profile.changes << change(Target::Menu, QStringLiteral("Monitor"),
                              demo ? Action::Enable : Action::Disable);
    // The RX level of model 2 starts at its item 5 ("6") at every activation, before any read.
    if (bit == M73)
        profile.changes << change(Target::Control, QStringLiteral("RX szint"), Action::Select, 5);
    return profile;
}

// Scans from the end, so of several changes for the name the last one is returned. The pointer
// points into changes and is valid only until that list is modified.
const ProfileChange *ModelProfile::lastChange(ProfileChange::Target target,
                                              const QString &name) const
{
    for (auto it = changes.crbegin(); it != changes.crend(); ++it) {
        if (it->target == target && it->name == name)
            return &*it;
    }
    return nullptr;
}

// Changes other than Show and Hide, such as Select or Enable, are skipped rather than deciding.
// E.g. for Model2, "GPRS ügyfélkód" has Select 0 followed by Hide, so the answer is false.
bool ModelProfile::isShown(ProfileChange::Target target, const QString &name, bool otherwise) const
{
    for (auto it = changes.crbegin(); it != changes.crend(); ++it) {
        if (it->target != target || it->name != name)
            continue;
        if (it->action == Action::Show)
            return true;
        if (it->action == Action::Hide)
            return false;
    }
    return otherwise;
}

// Only the code Model4 gets the paired list: 250 rows times two labels gives 500, starting at "0".
// Every other code, a Q-ZEN's 71 included, gets 1000 labels starting at "1".
QStringList ModelProfile::callerRowLabels(int modelCode)
{
    QStringList labels;
    if (modelCode == DeviceFamily::Model4) {
        labels.reserve(500);
        for (int row = 0; row < 250; ++row)
            labels << QString::number(row) << QString::number(row) + QLatin1Char('b');
    } else {
        labels.reserve(1000);
        for (int row = 1; row <= 1000; ++row)
            labels << QString::number(row);
    }
    return labels;
}

// Rows' names come first, in table order, then GatingNames entries not already listed. E.g. for
// Menu this gives the six Rows menus followed by "Monitor".
QStringList ModelProfile::designedNames(ProfileChange::Target target)
{
    QStringList names;
    for (const Row &row : Rows) {
        if (row.target == target)
            names << QString::fromUtf8(row.name);
    }
    for (const auto &[rowTarget, name] : GatingNames) {
        if (rowTarget == target && !names.contains(QString::fromUtf8(name)))
            names << QString::fromUtf8(name);
    }
    return names;
}

// Emits changes in a fixed order that matters where a name repeats, since the last one wins. E.g.
// "Bővítőpanel kiválasztása" for Model2 at v = 80: Hide, then Show (v > 72), then Hide again in
// the Model2 block, so it ends hidden.
QList<ProfileChange> firmwareGating(const ModelProfile &profile, int v, int carriedFirmware)
{
    QList<ProfileChange> out;
    const auto add = [&out](Target target, const char *name, Action action, int value = 0) {
        out << change(target, QString::fromUtf8(name), action, value);
    };
    const auto hide = [&add](Target target, std::initializer_list<const char *> names) {
        for (const char *name : names)
            add(target, name, Action::Hide);
    };
    const auto show = [&add](Target target, std::initializer_list<const char *> names) {
        for (const char *name : names)
            add(target, name, Action::Show);
    };
    // modelCode is used, so a Q-ZEN module (QZen) is neither line nor simulator and gets only the
    // common rules.
    const int model = profile.modelCode;
    // Models whose gating follows the communicator line (the line simulator has its own rows).
    const bool line = model == DeviceFamily::Model1 || model == DeviceFamily::Model2 ||
                      model == DeviceFamily::Model4 || model == DeviceFamily::GpsUnit;
    const bool simulator = model == DeviceFamily::Model3;

    hide(Target::Control, {"Bővítőpanel kiválasztása"});
    // Overrides the profile's Disable of "Monitor" for a device that is not a demo.
    if (v > 15)
        add(Target::Menu, "Monitor", Action::Enable);
    if (v > 18)
        show(Target::Control, {"Kimenet állapotának mentése memóriába"});
    if (v > 19)
        show(Target::Control, {"Hívószám azonosításkor élesít/hatástalanít"});
    if (v > 22)
        show(Target::Control, {"Mikrofon üzemmód bekapcsolva"});
    if (v > 69)
        show(Target::Menu, {"Naplo kiolvasása"});
    if (v > 72) {
        show(Target::Menu, {"Térerő"});
        show(Target::Control, {"Bővítőpanel kiválasztása"});
    }
    if (v < 73)
        hide(Target::Control, {"Élesítés impulzussal"});
    if (v < 74) {
        hide(Target::Page, {"Távfelügyelet"});
        hide(Target::Control,
             {"Bemenet 1./Távfelügyelet értesítés", "Bemenet 2./Távfelügyelet értesítés",
              "Bemenet 3./Távfelügyelet értesítés", "Bemenet 4./Távfelügyelet értesítés",
              "Tamper/Távfelügyelet értesítés", "Tápmonitor/Távfelügyelet értesítés"});
    }
    if (v < 75)
        hide(Target::Control, {"Életjel ciklus: [perc]", "Saját jelzés kódok (CID)/Életjel",
                               "Saját jelzés kódok (CID)/Nyitás/Zárás"});
    // For the simulator at v = 77 this Hide is followed by the Show in the simulator block, so the
    // indicator ends shown.
    if (v < 78)
        hide(Target::StatusWindow, {"Hőmérséklet"});
    if (v > 67)
        show(Target::Menu, {"Firmware Download"});
    if (model == DeviceFamily::Model2) {
        hide(Target::Control, {"LED-ek kikapcsolása csukott fedőnél",
                               "Mikrofon üzemmód bekapcsolva", "Bővítőpanel kiválasztása"});
        add(Target::Control, "Bemenet 3./Típus", Action::Select, 0); // "00/ Nem használt"
        add(Target::Control, "Bemenet 4./Típus", Action::Select, 0);
        hide(Target::StatusWindow, {"Kimenet 2-4"});
    }
    // The range test relies on the numeric order of the DeviceFamily codes. With carriedFirmware 0
    // the flag is set only when v is negative.
    if (model >= DeviceFamily::Model1 && model <= DeviceFamily::Model4 && v < carriedFirmware)
        add(Target::Flag, "Van új elérhető firmware!", Action::Set);
    if (v < 88)
        hide(Target::Control, {"Hangmenü letiltása", "Hanghívás 1. telefonszámra",
                               "Tárcsahang tiltása", "PC biztonsági kód:"});
    // Thresholds overlap with the simulator block on the same names: "GPRS" appears after 80 here
    // and after 76 there. "Nyitás/zárás" is hidden below 82 here, but above 83 there.
    if (line) {
        if (v < 82) {
            hide(Target::Page, {"Nyitás/zárás"});
            hide(Target::Control, {"Riasztási feszültség érték"});
        }
        if (v < 83)
            hide(Target::Control, {"Automatikus riasztás bekapcsoláskor", "Automatikus élesítés",
                                   "Automatikus hatástalanítás"});
        if (v < 84)
            hide(Target::Page, {"Belső memória"});
        if (v < 87) {
            hide(Target::Control, {"SIM kártya összes telefonszám tiltva",
                                   "DTMF nyugtázás híváskor", "Belső memória/Vezérlés"});
            hide(Target::Page, {"Kimenet 3.", "Kimenet 4."});
        }
        if (v < 78) {
            hide(Target::Control, {"Híváskor nem kell felvenni!"});
            hide(Target::Page, {"Anti-Jammer"});
        }
        if (v > 80) {
            show(Target::Page, {"GPRS"});
            show(Target::Control, {"Saját jelzések küldése GPRS-en"});
            hide(Target::Control, {"Kisoff jel sikeres átvitel esetén", "GPRS ügyfélkód"});
        }
    }
    if (simulator) {
        if (v > 76) {
            show(Target::Page, {"GPRS"});
            show(Target::StatusWindow, {"Hőmérséklet"});
        }
        // The two fields are both disabled and emptied, so that no value stays in them while they
        // cannot be edited.
        if (v < 80) {
            for (const char *name :
                 {"Távfelügyeleti telefonszám 1", "Távfelügyeleti telefonszám 2"}) {
                add(Target::Control, name, Action::Disable);
                add(Target::Control, name, Action::Clear);
            }
        }
        if (v < 81) {
            hide(Target::Control, {"Híváskor nem kell felvenni!"});
            hide(Target::Page, {"Anti-Jammer"});
        }
        if (v < 84)
            hide(Target::Control,
                 {"Minden bejövő hívást irányít a LINE-ra", "SMS után hanghívást is kezdeményez"});
        if (v > 83)
            hide(Target::Page, {"Nyitás/zárás"});
        if (v < 85)
            hide(Target::Page, {"Belső memória"});
        // Preset, unlike Select, leaves alone any value the window already holds from the device
        // or the user.
        if (v > 84) {
            add(Target::Control, "DTMF adó erősség (Tx)", Action::Preset, 15);
            add(Target::Control, "DTMF vevő erősség (Rx)", Action::Preset, 20);
        }
    }
    // Added for Model4 at any firmware number.
    if (model == DeviceFamily::Model4)
        show(Target::Control, {"Test CALL"});
    // Comes last, so for v < 18 the temperature page and indicator stay hidden even where the
    // simulator block showed the indicator.
    if (v < 18) {
        hide(Target::Page, {"Hőmérséklet"});
        hide(Target::StatusWindow, {"Hőmérséklet"});
    }
    return out;
}

// Pages missing from this list, such as "Alapadatok" or "Kimenet 2.", are hidden by
// forCompactDevice. The reduced edition drops the last two pages.
QStringList ModelProfile::compactPages(bool reduced)
{
    QStringList pages = {QStringLiteral("Telefonszámok"),
                         QStringLiteral("Bemenet 1."),
                         QStringLiteral("Bemenet 2."),
                         QStringLiteral("Bemenet 3."),
                         QStringLiteral("Bemenet 4."),
                         QStringLiteral("Be5"),
                         QStringLiteral("Be6"),
                         QStringLiteral("Be7"),
                         QStringLiteral("Be8"),
                         QStringLiteral("Kimenet 1."),
                         QStringLiteral("Tamper"),
                         QStringLiteral("Tápmonitor"),
                         QStringLiteral("Életjel küldése"),
                         QStringLiteral("Egyéb"),
                         QStringLiteral("Hőmérséklet"),
                         QStringLiteral("GPS"),
                         QStringLiteral("Sebesség"),
                         QStringLiteral("Emelés"),
                         QStringLiteral("GPRS"),
                         QStringLiteral("CID/SMS"),
                         QStringLiteral("Hangok")};
    if (!reduced)
        pages << QStringLiteral("Távfelügyelet") << QStringLiteral("Nyitás/zárás");
    return pages;
}

// For an unknown code the loop matches nothing, family stays 0 and the profile returns with no
// changes. service stays false and window stays Communicator.
ModelProfile ModelProfile::forCompactDevice(int code, bool reduced, bool demo)
{
    struct Texts {
        int code;
        const char *name;  // the model name carrier
        const char *panel; // status-bar panel 1
    };
    static const Texts table[] = {
        {70, "O-4", "O-4"},     {71, "Q-ZEN", "Q-ZEN"},  {80, "O-1", "O-1_PC"},
        {90, "O-GPS", "O-GPS"}, {100, "O_CID", "O-CID"},
    };
    ModelProfile profile;
    for (const Texts &t : table) {
        if (t.code != code)
            continue;
        profile.family = code;
        profile.modelCode = code;
        profile.demo = demo;
        profile.displayName = QString::fromLatin1(t.name);
        profile.panelName = QString::fromLatin1(t.panel);
    }
    if (!profile.opensWindow())
        return profile;
    // Every page gets an explicit state: the compact window shows exactly its own pages.
    const QStringList shown = compactPages(reduced);
    // Only page rows get a change, so for controls and menus isShown falls back to its otherwise.
    // E.g. with reduced set, "Távfelügyelet" gets Hide.
    for (const Row &row : Rows) {
        if (row.target != Target::Page)
            continue;
        const QString name = QString::fromUtf8(row.name);
        profile.changes << change(Target::Page, name,
                                  shown.contains(name) ? Action::Show : Action::Hide);
    }
    return profile;
}

/*
 * Checks which pages, controls, menus, status windows and flags the ModelProfile for each device
 * code shows, hides, enables, presets or clears, and how firmwareGating adjusts that for a
 * firmware number. profileOf builds a profile for a code. gated replays the profile's changes and
 * then the gating's changes into a WindowState, so a later change to the same target and name
 * overrides an earlier one. Table-driven slots compare the outcome with per-code strings whose
 * columns follow Codes. Other slots check names, window kinds, presets, the new-firmware flag,
 * declared names and caller-row labels.
 */
#include "app/DeviceFamily.h"
#include "config/ModelProfile.h"
#include "i18n/BrandRecord.h"

#include <QTest>

#include <map>

using Target = ProfileChange::Target;
using Action = ProfileChange::Action;
using Window = ModelProfile::Window;
// Target and Window are registered so QTest data columns can carry them; Action is only compared
// and never stored in a column.
Q_DECLARE_METATYPE(Target)
Q_DECLARE_METATYPE(Window)

namespace {
// The codes of the columns of the expectation strings below, in this order.
const int Codes[] = {72, 71, 73, 74, 75, 76};

// Builds a profile with a default BrandRecord, passing demo, service and door straight to
// forDevice. A code equal to DeviceFamily::QZen is passed as DeviceFamily::Model1 with the qzen
// flag set. namesAndWindows expects that combination, with family 72, to report model code 71.
ModelProfile profileOf(int code, bool demo = false, bool service = false, bool door = false)
{
    const bool qzen = code == DeviceFamily::QZen;
    return ModelProfile::forDevice(qzen ? DeviceFamily::Model1 : code, qzen, BrandRecord(), demo,
                                   service, door);
}

// The state a window ends in after the profile and the gating: shown/hidden, enabled, the last
// value and whether it was cleared, per target and name.
struct WindowState {
    // Every map is keyed by (target, name). An absent key means no change touched that aspect,
    // which visibility reports as '-' and other checks detect with count.
    std::map<std::pair<Target, QString>, bool> shown, enabled, set;
    // Holds the last selected, preset or checked value, or -1 after a Clear. A later Select
    // overwrites an earlier Clear, and the reverse.
    std::map<std::pair<Target, QString>, int> value;
    // Replays changes in list order. Calling it for the profile first and the gating second
    // therefore lets the gating override the profile key by key.
    void apply(const QList<ProfileChange> &changes)
    {
        for (const ProfileChange &c : changes) {
            const auto key = std::make_pair(c.target, c.name);
            switch (c.action) {
            case Action::Show:
            case Action::Hide:
                shown[key] = c.action == Action::Show;
                break;
            case Action::Enable:
            case Action::Disable:
                enabled[key] = c.action == Action::Enable;
                break;
            // Clear records -1 rather than erasing the key, so a cleared field stays
            // distinguishable from one never touched.
            case Action::Clear:
                value[key] = -1;
                break;
            case Action::Select:
            case Action::Preset:
            case Action::Check:
                value[key] = c.value;
                break;
            // Set only records that the action happened; its value is not kept, and
            // newFirmwareFlag checks just whether the key is present.
            case Action::Set:
                set[key] = true;
                break;
            }
        }
    }
    // 'S' shown, 'H' hidden, '-' untouched
    char visibility(Target target, const QString &name) const
    {
        // Only the last Show or Hide counts. For example, a name hidden by the profile and then
        // shown by the gating reports 'S'.
        const auto it = shown.find({target, name});
        return it == shown.end() ? '-' : (it->second ? 'S' : 'H');
    }
};

// Only the plain profile, with no demo, service or door, is gated. carried defaults to 0, which
// the newFirmwareFlag rows expect never to raise the flag.
WindowState gated(int code, int firmware, int carried = 0)
{
    const ModelProfile profile = profileOf(code);
    WindowState state;
    state.apply(profile.changes);
    state.apply(firmwareGating(profile, firmware, carried));
    return state;
}
} // namespace

class ModelProfileTest : public QObject {
    Q_OBJECT
private slots:
    // Each row: the page or control and its state for 72, 71, 73, 74, 75 and 76, without and
    // with DemoMode.
    void profile_data()
    {
        QTest::addColumn<Target>("target");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("normal");
        QTest::addColumn<QString>("demo");
        // demo falls back to normal, so a row passes one string when DemoMode changes nothing.
        // Each character belongs to the code at the same position in Codes. For example, 'SSHHSH'
        // for Bemenet 3. means shown for 72 and 71, hidden for 73 and 74, shown for 75 and hidden
        // for 76.
        const auto row = [](Target target, const char *name, const char *normal,
                            const char *demo = nullptr) {
            QTest::newRow(name) << target << QString::fromUtf8(name) << QString(normal)
                                << QString(demo ? demo : normal);
        };
        row(Target::Page, "Alapadatok", "SSSSSS");
        row(Target::Page, "Bemenet 3.", "SSHHSH");
        row(Target::Page, "Be5", "HHHHHH");
        row(Target::Page, "Kimenet 2.", "SSHSSH");
        row(Target::Page, "Kimenet 4.", "SSHSHH");
        row(Target::Page, "Hangok", "SSSSSS");
        row(Target::Page, "Tamper", "SSHSSH");
        row(Target::Page, "Hőmérséklet", "HHHHHH");
        row(Target::Page, "GPS", "HHHHHS");
        row(Target::Page, "CID/SMS", "HHHSHH");
        row(Target::Page, "Vonalszimulátor", "HHHSHH");
        // Normally only code 76 shows this page; under DemoMode every code does.
        row(Target::Page, "GPRS", "HHHHHS", "SSSSSS");
        row(Target::Page, "Admin", "HHHHHH");
        row(Target::Control, "Saját jelzés kódok (CID)/Be3:", "SSHHSS");
        row(Target::Control, "Saját jelzés kódok (CID)/Tamper:", "SSHSSS");
        row(Target::Control, "Hangok/Bemenet 4:", "SSHHSS");
        row(Target::Control, "Hangok/Tamper:", "SSHSSH");
        row(Target::Control, "Bővítőpanel kiválasztása", "SSHSSH");
        row(Target::Control, "Élesítés impulzussal", "SSHHSH");
        row(Target::Control, "Bemenet érzékenység", "SSSSSH");
        row(Target::Control, "Kisoff jel sikeres átvitel esetén", "HHHSHH");
        row(Target::Control, "GPRS ügyfélkód", "SSHSSH");
        row(Target::Control, "ContactID naplózás", "SSSSSH");
        row(Target::Control, "Anti-Jammer/Kimenet2 vezérlése", "SSHSSS");
        // Rows with a second string differ under DemoMode. Here the control is hidden for every
        // code normally, while in demo it is shown except for 73 and 74.
        row(Target::Control, "LED-ek kikapcsolása csukott fedőnél", "HHHHHH", "SSHHSS");
        row(Target::Control, "Hívószám azonosításkor élesít/hatástalanít", "HHHHHH", "SSSHSS");
        row(Target::Control, "Kimenet állapotának mentése memóriába", "HHHSHH", "SSHSSS");
        row(Target::Control, "Belépési késleltetés:", "SSSHSS");
        row(Target::Control, "Telefonszámok/5-8", "SSSSSS");
        row(Target::Control, "Kimenet 2./Bővítőmodullal használható!", "SSSSSS");
        row(Target::Menu, "Phone Line RESET", "HHHSHH");
        row(Target::Menu, "Térerő", "HHHHHH", "SSSSSS");
        row(Target::StatusWindow, "Hőmérséklet", "HHHHHH");
        row(Target::StatusWindow, "Külső vonal:", "HHHSHH");
    }
    void profile()
    {
        QFETCH(Target, target);
        QFETCH(QString, name);
        QFETCH(QString, normal);
        QFETCH(QString, demo);
        // Builds twelve profiles per row, one per code and DemoMode setting. lastChange must be
        // non-null, so every row's name has to be touched by every profile and not merely come out
        // with the right visibility.
        for (int column = 0; column < 6; ++column) {
            for (bool inDemo : {false, true}) {
                const ModelProfile profile = profileOf(Codes[column], inDemo);
                const QString &expected = inDemo ? demo : normal;
                QVERIFY2(profile.lastChange(target, name),
                         qPrintable(QStringLiteral("%1 untouched").arg(Codes[column])));
                QVERIFY2(
                    profile.isShown(target, name) == (expected.at(column) == 'S'),
                    qPrintable(QStringLiteral("code %1, demo %2").arg(Codes[column]).arg(inDemo)));
            }
        }
    }

    // For each code, the service profile must report these four names shown even when isShown gets
    // false as its third argument. The normal profile must report them not shown even when it gets
    // true, so the outcome rests on the profile and not on that argument.
    void serviceModeAddsPagesAndMenus()
    {
        for (int code : Codes) {
            const ModelProfile service = profileOf(code, false, true);
            const ModelProfile normal = profileOf(code);
            for (auto [target, name] :
                 {std::pair(Target::Page, "Admin"), std::pair(Target::Menu, "Fejlesztői parancsok"),
                  std::pair(Target::Menu, "Reset GSM"),
                  std::pair(Target::StatusWindow, "Tesztelés END")}) {
                QVERIFY(service.isShown(target, QString::fromUtf8(name), false));
                QVERIFY(!normal.isShown(target, QString::fromUtf8(name), true));
            }
        }
    }

    // Each row passes family, qzen and door to forDevice and expects the reported model code, the
    // display and panel names and the window kind. The door flag turns 72 and 73 into GateControl
    // but leaves 74 on Communicator. Code 75 opens DoorPhone with or without it, and family 72
    // with qzen set reports model code 71.
    void namesAndWindows_data()
    {
        QTest::addColumn<int>("family");
        QTest::addColumn<bool>("qzen");
        QTest::addColumn<bool>("door");
        QTest::addColumn<int>("modelCode");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("panel");
        QTest::addColumn<Window>("window");
        QTest::newRow("model 1") << 72 << false << false << 72 << "Orvan GSM"
                                 << "Orvan GSM" << Window::Communicator;
        QTest::newRow("model 1, door box") << 72 << false << true << 72 << "Orvan GSM"
                                           << "Orvan GSM" << Window::GateControl;
        QTest::newRow("Q-ZEN") << 72 << true << false << 71 << "Q-ZEN"
                               << "Q-ZEN" << Window::Communicator;
        QTest::newRow("model 2, door box") << 73 << false << true << 73 << "Lisket GSM"
                                           << "Lisket GSM" << Window::GateControl;
        QTest::newRow("model 3, door box") << 74 << false << true << 74 << "Tarmel GSM"
                                           << "Tarmel GSM" << Window::Communicator;
        // The panel keeps the model-1 name; the door-phone view is what the user sees.
        QTest::newRow("model 4") << 75 << false << false << 75 << "Dovrin GSM"
                                 << "Orvan GSM" << Window::DoorPhone;
        QTest::newRow("model 4, door box") << 75 << false << true << 75 << "Dovrin GSM"
                                           << "Orvan GSM" << Window::DoorPhone;
        QTest::newRow("GPS unit") << 76 << false << false << 76 << "Norbeak"
                                  << "Norbeak" << Window::Communicator;
        // Code 62 opens the IoModule window with empty display and panel names.
        QTest::newRow("I/O module") << 62 << false << false << 62 << ""
                                    << "" << Window::IoModule;
    }
    void namesAndWindows()
    {
        QFETCH(int, family);
        QFETCH(bool, qzen);
        QFETCH(bool, door);
        // Demo and service are off and the brand record is the default, so the names depend only
        // on family, qzen and door.
        const ModelProfile profile =
            ModelProfile::forDevice(family, qzen, BrandRecord(), false, false, door);
        QVERIFY(profile.opensWindow());
        QTEST(profile.modelCode, "modelCode");
        QTEST(profile.displayName, "display");
        QTEST(profile.panelName, "panel");
        QTEST(profile.window, "window");
    }

    // These codes must open nothing even with demo and service on. Since 71 is among them, model
    // code 71 is reached only through the qzen flag on family 72.
    void codesThatOpenNothing()
    {
        for (int code : {0, 61, 71, 77, 255})
            QVERIFY(!ModelProfile::forDevice(code, false, BrandRecord(), true, true, false)
                         .opensWindow());
    }

    // The account choice of models 2 and GPS goes to its first entry before it is hidden; the
    // RX level of model 2 starts at item 5.
    void presetsBeforeAnyRead()
    {
        // first is the earliest change to the account control and account is the latest. Both must
        // exist, which the GPRS ügyfélkód row of profile_data also requires of every code.
        for (int code : Codes) {
            const ModelProfile profile = profileOf(code);
            const ProfileChange *account =
                profile.lastChange(Target::Control, QStringLiteral("GPRS ügyfélkód"));
            const auto first = std::find_if(
                profile.changes.cbegin(), profile.changes.cend(),
                [](const ProfileChange &c) { return c.name == QStringLiteral("GPRS ügyfélkód"); });
            // Codes 73 and 76 start with a Select of 0 and end hidden, matching the 'H' at their
            // columns in that row's 'SSHSSH'. The other codes start with some other change and end
            // shown.
            const bool reset = code == 73 || code == 76;
            QCOMPARE(first->action == Action::Select && first->value == 0, reset);
            QCOMPARE(account->action, reset ? Action::Hide : Action::Show);
            // Only code 73 touches RX szint, and its value must be 5.
            const ProfileChange *rx =
                profile.lastChange(Target::Control, QStringLiteral("RX szint"));
            QCOMPARE(rx != nullptr, code == 73);
            if (rx)
                QCOMPARE(rx->value, 5);
        }
    }

    // Each row: code, firmware, the page or control, its visibility afterwards.
    void gating_data()
    {
        // The expected char is what WindowState::visibility gives after the profile and the
        // gating. In the tags, 'below N' is tested at N-1 and 'from N' at N. For example, the
        // expansion list for code 72 is 'H' at firmware 72 and 'S' at 73.
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("firmware");
        QTest::addColumn<Target>("target");
        QTest::addColumn<QString>("name");
        QTest::addColumn<char>("expected");
        const auto row = [](const char *tag, int code, int firmware, Target target,
                            const char *name, char expected) {
            QTest::newRow(tag) << code << firmware << target << QString::fromUtf8(name) << expected;
        };
        row("expansion list hidden below 73", 72, 72, Target::Control, "Bővítőpanel kiválasztása",
            'H');
        row("expansion list shown from 73", 72, 73, Target::Control, "Bővítőpanel kiválasztása",
            'S');
        // Code 73 stays hidden at firmware 90, well past the threshold that shows the list for
        // code 72, so here the code decides and not the firmware.
        row("model 2 never shows the expansion list", 73, 90, Target::Control,
            "Bővítőpanel kiválasztása", 'H');
        row("model 2 keeps the microphone option hidden", 73, 90, Target::Control,
            "Mikrofon üzemmód bekapcsolva", 'H');
        row("microphone option from 23", 72, 23, Target::Control, "Mikrofon üzemmód bekapcsolva",
            'S');
        row("microphone option below 23", 72, 22, Target::Control, "Mikrofon üzemmód bekapcsolva",
            'H');
        row("remote monitoring below 74", 74, 73, Target::Page, "Távfelügyelet", 'H');
        row("remote monitoring from 74", 74, 74, Target::Page, "Távfelügyelet", 'S');
        row("open/close below 82", 72, 81, Target::Page, "Nyitás/zárás", 'H');
        row("open/close from 82", 72, 82, Target::Page, "Nyitás/zárás", 'S');
        // Code 74, the line simulator rows, reverses the rule: open/close stays shown up to 83 and
        // is hidden from 84, whereas code 72 shows it from 82.
        row("line simulator: open/close up to 83", 74, 83, Target::Page, "Nyitás/zárás", 'S');
        row("line simulator: open/close above 83", 74, 84, Target::Page, "Nyitás/zárás", 'H');
        row("GPRS above 80", 72, 81, Target::Page, "GPRS", 'S');
        row("GPRS up to 80", 72, 80, Target::Page, "GPRS", 'H');
        row("line simulator: GPRS above 76", 74, 77, Target::Page, "GPRS", 'S');
        row("Kisoff hidden above 80", 72, 81, Target::Control, "Kisoff jel sikeres átvitel esetén",
            'H');
        row("line simulator keeps Kisoff", 74, 90, Target::Control,
            "Kisoff jel sikeres átvitel esetén", 'S');
        row("outputs 3-4 below 87", 72, 86, Target::Page, "Kimenet 3.", 'H');
        row("outputs 3-4 from 87", 72, 87, Target::Page, "Kimenet 3.", 'S');
        row("line simulator keeps outputs 3-4", 74, 70, Target::Page, "Kimenet 4.", 'S');
        row("anti-jammer below 78", 72, 77, Target::Page, "Anti-Jammer", 'H');
        row("line simulator: anti-jammer below 81", 74, 80, Target::Page, "Anti-Jammer", 'H');
        row("line simulator: anti-jammer from 81", 74, 81, Target::Page, "Anti-Jammer", 'S');
        row("internal memory below 84", 75, 83, Target::Page, "Belső memória", 'H');
        row("line simulator: internal memory below 85", 74, 84, Target::Page, "Belső memória", 'H');
        row("temperature page below 18", 72, 17, Target::Page, "Hőmérséklet", 'H');
        row("temperature indicators below 78", 72, 77, Target::StatusWindow, "Hőmérséklet", 'H');
        row("line simulator: temperature indicators above 76", 74, 77, Target::StatusWindow,
            "Hőmérséklet", 'S');
        row("line simulator: temperature indicators below 18", 74, 17, Target::StatusWindow,
            "Hőmérséklet", 'H');
        row("voice menu options below 88", 72, 87, Target::Control, "Hangmenü letiltása", 'H');
        row("test call of model 4", 75, 90, Target::Control, "Test CALL", 'S');
        // '-' asserts that neither the profile nor the gating touches Test CALL for code 72, not
        // just that it ends hidden.
        row("no test call for model 1", 72, 90, Target::Control, "Test CALL", '-');
        // For code 73 the menu is 'S' at 68 and 'H' at 67, so 67 itself is excluded.
        row("firmware menu above 67", 73, 68, Target::Menu, "Firmware Download", 'S');
        row("no firmware menu up to 67", 73, 67, Target::Menu, "Firmware Download", 'H');
    }
    void gating()
    {
        QFETCH(int, code);
        QFETCH(int, firmware);
        QFETCH(Target, target);
        QFETCH(QString, name);
        QFETCH(char, expected);
        // The gating runs with carried left at 0, so the new-firmware flag plays no part here.
        QCOMPARE(gated(code, firmware).visibility(target, name), expected);
    }

    void gatingValues()
    {
        // Builds the map key with fromUtf8 so names holding non-ASCII letters match those in the
        // changes.
        const auto key = [](Target target, const char *name) {
            return std::make_pair(target, QString::fromUtf8(name));
        };
        // Model 2: inputs 3 and 4 become "00/ Nem használt".
        WindowState lisket = gated(73, 90);
        QCOMPARE(lisket.value[key(Target::Control, "Bemenet 3./Típus")], 0);
        QCOMPARE(lisket.value[key(Target::Control, "Bemenet 4./Típus")], 0);
        QCOMPARE(lisket.visibility(Target::StatusWindow, "Kimenet 2-4"), 'H');
        // Line simulator: monitoring-station phones disabled and cleared below 80, DTMF
        // levels preset above 84.
        WindowState old = gated(74, 79);
        // At firmware 79, code 74 gets the monitoring phone controls disabled and cleared to -1,
        // and no DTMF preset.
        QCOMPARE(old.enabled[key(Target::Control, "Távfelügyeleti telefonszám 1")], false);
        QCOMPARE(old.value[key(Target::Control, "Távfelügyeleti telefonszám 2")], -1);
        // count checks absence without inserting, whereas operator[] would add a default entry.
        QVERIFY(!old.value.count(key(Target::Control, "DTMF adó erősség (Tx)")));
        // At firmware 85 the phone controls are left untouched, and the DTMF levels are preset to
        // 15 for Tx and 20 for Rx.
        WindowState recent = gated(74, 85);
        QVERIFY(!recent.enabled.count(key(Target::Control, "Távfelügyeleti telefonszám 1")));
        QCOMPARE(recent.value[key(Target::Control, "DTMF adó erősség (Tx)")], 15);
        QCOMPARE(recent.value[key(Target::Control, "DTMF vevő erősség (Rx)")], 20);
        // The monitor menu above 15.
        QVERIFY(!gated(72, 15).enabled[key(Target::Menu, "Monitor")]);
        QVERIFY(gated(72, 16).enabled[key(Target::Menu, "Monitor")]);
    }

    // The flag is expected only when the firmware is below carried: 85 against 90 sets it, equal
    // values do not, and carried 0 never does. Codes 76 and 71 never set it, even with firmware 10
    // against 90.
    void newFirmwareFlag_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("firmware");
        QTest::addColumn<int>("carried");
        QTest::addColumn<bool>("flag");
        QTest::newRow("older than carried") << 72 << 85 << 90 << true;
        QTest::newRow("same as carried") << 75 << 90 << 90 << false;
        QTest::newRow("no image carried") << 73 << 85 << 0 << false;
        QTest::newRow("GPS unit") << 76 << 10 << 90 << false;
        QTest::newRow("Q-ZEN") << 71 << 10 << 90 << false;
    }
    void newFirmwareFlag()
    {
        QFETCH(int, code);
        QFETCH(int, firmware);
        QFETCH(int, carried);
        // Copies the set map out of a temporary WindowState; the flag counts only when its Flag
        // key is present.
        const auto set = gated(code, firmware, carried).set;
        QTEST(set.count({Target::Flag, QStringLiteral("Van új elérhető firmware!")}) == 1, "flag");
    }

    // Every name the profiles and the gating use is one the window is told about.
    void namesAreDeclared()
    {
        // Demo and service are both on so the profile also carries the names those modes add.
        // carried is 99, so every firmware in the list below it can raise the new-firmware flag.
        for (int code : Codes) {
            for (int firmware : {0, 17, 50, 75, 80, 85, 99}) {
                const ModelProfile profile = profileOf(code, true, true);
                // The profile's changes and the gating's changes are joined with QList's
                // operator+. Each change's name must appear in designedNames for its target, and a
                // failure prints the name.
                for (const ProfileChange &c :
                     profile.changes + firmwareGating(profile, firmware, 99))
                    QVERIFY2(ModelProfile::designedNames(c.target).contains(c.name),
                             qPrintable(c.name));
            }
        }
    }

    void callerRowLabels()
    {
        // Code 72 labels 1000 rows from '1' to '1000'. Code 75 labels 500 rows in pairs, each
        // number from 0 followed by the same number with 'b', so its 250 numbers end at '249b'.
        const QStringList plain = ModelProfile::callerRowLabels(72);
        QCOMPARE(plain.size(), 1000);
        QCOMPARE(plain.first(), QString("1"));
        QCOMPARE(plain.last(), QString("1000"));
        const QStringList door = ModelProfile::callerRowLabels(75);
        QCOMPARE(door.mid(0, 4), (QStringList{"0", "0b", "1", "1b"}));
        QCOMPARE(door.last(), QString("249b"));
        QCOMPARE(door.size(), 500);
    }
};

// QTEST_APPLESS_MAIN runs the slots without an application object. The moc include is needed
// because the Q_OBJECT class is defined in this .cpp.
QTEST_APPLESS_MAIN(ModelProfileTest)
#include "tst_modelprofile.moc"

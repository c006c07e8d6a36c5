/*
 * Drives the communicator configuration window through Qt Test, on a rig whose serial link reaches
 * nothing. A send only changes the command engine's code and packs the window into the session's
 * memory image. Each test builds its own WindowRig and reaches widgets by object name or through
 * the window's pages and binder. It changes them as a user would, then checks the form, the
 * engine, the settings store, the image or the questions the window opens. Questions and file
 * dialogs are still open when the triggering click returns, so helpers find the visible one among
 * the window's children and answer it. filledForm supplies non-default values for the round trip
 * and the screenshots.
 */
#include "VirtualLine.h"
#include "VirtualScheduler.h"
#include "VirtualSerialLink.h"

#include "app/Clock.h"
#include "app/SettingsStore.h"
#include "config/ContactIdDefaults.h"
#include "config/ModelProfile.h"
#include "config/PhoneListFiles.h"
#include "history/SettingCaptions.h"
#include "history/SettingsCompare.h"
#include "history/WriteChecks.h"
#include "session/CommunicatorSession.h"
#include "ui/config/CommunicatorWindow.h"
#include "ui/config/FormBinder.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// The window on a session whose engine talks to nothing: commands change the engine's code
// and nothing answers.
struct WindowRig {
    // Holds the settings file and the phone list files written by the tests; it is removed when
    // the rig goes out of scope. Members are built in declaration order, so this and the
    // scheduler, line, link and clock must stay above the session that uses them.
    QTemporaryDir dir;
    VirtualScheduler time;
    VirtualLine line{time};
    std::unique_ptr<VirtualSerialLink> link = line.createLink();
    FixedClock clock{QDateTime(QDate(2015, 3, 1), QTime(12, 0))};
    SettingsStore settings{SettingsStore::brandKey("Brandok", dir.filePath("settings.ini"))};
    // The view is declared after the session, so the session cannot be given the view itself while
    // it is constructed; the prepare-send hook reaches it through this pointer instead.
    CommunicatorWindow *window = nullptr; // set before the engine asks for a packed image
    // Built from the link, the scheduler and the clock above it; environment() runs here, before
    // the view exists, which is why its hook only reads the pointer later.
    CommunicatorSession session{*link, time, clock, environment()};
    CommunicatorWindow view{session, settings, BrandRecord::forCode(1)};

    // The body runs once every member is built, so the pointer is valid before any test can
    // trigger a send.
    WindowRig() { window = &view; }

    CommandEngine::Environment environment()
    {
        CommandEngine::Environment env;
        // The lambda keeps the rig's own address, so a rig has to stay where it was built; each
        // test keeps it as a local and never copies it.
        env.prepareSend = [this](MemoryImage &image) { window->packInto(image); };
        return env;
    }
    // Searches the whole widget tree under the window by object name and returns nullptr when
    // nothing of that type and name exists; callers QVERIFY the result.
    template <typename T> T *child(const QString &name) const { return view.findChild<T *>(name); }
};

// Returns the first visible message box under the window, or nullptr. Boxes already answered are
// hidden, so a second question in the same test is found even though the first is still a child.
QMessageBox *openQuestion(const QWidget &window)
{
    for (QMessageBox *box : window.findChildren<QMessageBox *>())
        if (box->isVisible())
            return box;
    return nullptr;
}

// A form with a value other than the default in every setting the pages show.
CommunicatorForm filledForm()
{
    // Starts from defaults and overwrites the settings the pages show; fields with no widget are
    // left for bindingRoundTrip to copy across.
    CommunicatorForm f;
    for (int i = 0; i < 8; ++i)
        f.phones[i] = i == 5 ? QString() : QStringLiteral("+363012345%1").arg(i);
    for (int i = 0; i < 6; ++i)
        f.customer[i] = QStringLiteral("Ügyfél %1").arg(i);
    int n = 0;
    // Each call bumps n, so consecutive sources get different values. For the first call, n = 1:
    // type 1, inverted, no restore, siren or voice message, monitoring report on, SMS mask 0x11
    // and voice mask 0x22.
    auto source = [&n](EventSource &s, bool texts = true) {
        ++n;
        s.type = n % 6;
        s.inverted = n % 2;
        s.reportRestore = s.siren = s.voiceMessage = (n % 3 == 0);
        s.monitoringReport = s.noAnswerNeeded = s.dtmfAcknowledge = (n % 3 != 0);
        if (texts)
            s.smsText = QStringLiteral("szöveg %1").arg(n);
        // The mask goes through std::uint8_t, so large products keep only their low eight bits.
        s.sms.setMask(std::uint8_t(0x11 * n));
        s.voice.setMask(std::uint8_t(0x21 + n));
        // Entry 5 is cleared after the masks are applied, matching the blank sixth phone number,
        // whose list item the window shows disabled and unticked.
        s.sms.enabled[5] = s.voice.enabled[5] = false;
        s.sms.ticked[5] = s.voice.ticked[5] = false;
    };
    for (EventSource &s : f.inputs)
        source(s);
    source(f.tamper);
    source(f.powerMonitor);
    // These three pages have no type list and show fewer flags, so the fields they cannot carry
    // are put back to values the round trip can reproduce.
    for (EventSource *s : {&f.speed, &f.lift, &f.antiJammer}) {
        // Saved before source() overwrites them, so the values the pages can't show are restored
        // afterwards.
        const int type = s->type;
        const bool siren = s->siren, noAnswer = s->noAnswerNeeded, dtmf = s->dtmfAcknowledge;
        source(*s);
        s->type = type; // no type list on these pages
        s->voiceMessage = s->noAnswerNeeded = s->dtmfAcknowledge = false;
        s->noAnswerNeeded = noAnswer;
        s->dtmfAcknowledge = dtmf;
        // The anti-jammer keeps the siren and monitoring report from source() but loses inverted
        // and restore; speed and lift are handled the other way round.
        if (s != &f.antiJammer) {
            s->siren = siren;
            s->monitoringReport = false;
        } else {
            s->inverted = s->reportRestore = false;
        }
    }
    f.speed.noAnswerNeeded = f.speed.dtmfAcknowledge = f.lift.noAnswerNeeded =
        f.lift.dtmfAcknowledge = f.antiJammer.noAnswerNeeded = f.antiJammer.dtmfAcknowledge = false;
    f.speed.siren = f.lift.siren = false;
    f.autoAlarmOnPowerUp = true;
    f.speedLimitKmh = 99;
    f.liftSensitivity = 9;
    f.powerAlarmVoltage = 3;
    f.temperature.type = 2;
    f.temperature.inverted = f.temperature.reportRestore = true;
    f.temperature.sms.setMask(0x81);
    f.temperature.voice.setMask(0x03);
    f.maxTemperature = {true, 40};
    f.minTemperature = {false, 5};
    f.heartbeatEnabled = false;
    f.heartbeatDays = 3;
    f.heartbeatHour = 7;
    f.heartbeatFirstAfterDays = 2;
    f.heartbeatText = QStringLiteral("életjel");
    f.heartbeatSms.setMask(0x0F);
    f.heartbeatVoiceCallToPhone1 = true;
    f.jammerOutput1 = f.jammerOutput2 = true;
    f.disarmText = QStringLiteral("nyit");
    f.armText = QStringLiteral("zár");
    f.disarmSms.setMask(0x05);
    f.armSms.setMask(0x50);
    f.autoDisarmEnabled = true;
    f.autoDisarmHour = 6;
    f.autoArmEnabled = true;
    f.autoArmHour = 22;
    f.smsToControllerOnArming = true;
    for (int i = 0; i < 4; ++i) {
        OutputSettings &o = f.outputs[i];
        o.mode = (i + 3) % OutputSettings::ModeCount;
        o.switchOnAlarm = o.switchByCall = o.callerIdControl = true;
        o.smsOnChange = i == 0;
        o.timeSeconds = 125 + i;
        o.unitMinutes = i == 2;
    }
    // Output 3 is shown in minutes, so its time has to be a whole number of minutes to survive the
    // round trip: 127 s would be shown as 2 and read back as 120.
    f.outputs[2].timeSeconds = 180; // shown in whole minutes
    f.smsSecurityCode = QStringLiteral("1234");
    f.pcSecurityCode = QStringLiteral("titok");
    f.restoreText = QStringLiteral("Vissza");
    f.smsRedirect = true;
    f.smsRedirectPhone = 4;
    f.ringSeconds = 40;
    f.callRepetitions = 7;
    f.inputFilter = 4;
    f.dailySmsLimit = 0;
    f.smsRetries = 9;
    f.entryDelaySeconds = 11;
    f.exitDelaySeconds = 12;
    f.expansionType = 1;
    f.armWithPulse = true;
    f.maxTalkSeconds = 100;
    f.circularCalling = f.ledsOffWhenClosed = f.saveOutputState = f.callerIdArming = true;
    f.microphoneMode = f.voiceMenuDisabled = true;
    f.simAllNumbersBlocked = false;
    f.smsHeader = QStringLiteral("Fejléc");
    f.idMessageBeforeEvent = true;
    f.monitoringPhone1 = QStringLiteral("0612345");
    f.monitoringPhone2 = QStringLiteral("0654321");
    f.accountCode = QStringLiteral("1A2B");
    f.heartbeatContactId = f.openCloseContactId = true;
    f.heartbeatCycleMinutes = 60;
    // Codes follow the pattern "1kk", e.g. k = 2 gives "122"; only the first six own codes get a
    // zone, e.g. k = 3 gives "033".
    for (int k = 0; k < CommunicatorForm::OwnCodeCount; ++k)
        f.ownCodes[k].code = QStringLiteral("1%1%2").arg(k).arg(k);
    for (int k = 0; k < 6; ++k)
        f.ownCodes[k].zone = QStringLiteral("0%1%1").arg(k);
    f.testReportMinutes = 30;
    f.accountFromTipRing = f.ownEventsOverGprs = f.kissoffOnSuccess = f.contactIdLogging = true;
    for (int s = 0; s < 4; ++s) {
        ServerBlock &b = f.servers[s];
        b.apn = QStringLiteral("apn%1").arg(s);
        b.userName = QStringLiteral("user%1").arg(s);
        b.password = QStringLiteral("pw%1").arg(s);
        b.dns1 = QStringLiteral("10.0.0.%1").arg(s);
        b.address = QStringLiteral("host%1.example.net").arg(s);
        b.port = QStringLiteral("500%1").arg(s);
        // Server 0 takes one protocol and the rest the other; tcp is set for the odd servers 1 and
        // 3.
        b.protocol = s == 0 ? ServerBlock::MpkGps : ServerBlock::Enigma;
        b.tcp = s % 2;
    }
    f.legacyApn = 2;
    f.legacyHost = QStringLiteral("legacy.example.net");
    f.legacyIp = QStringLiteral("192.0.2.1");
    f.lineSimulatorMode = 2;
    f.lineVoltage = 51;
    f.allCallsToLine = f.dialToneDisabled = true;
    f.dtmfTxGain = 1;
    f.dtmfRxGain = 2;
    f.pstnTxGain = 3;
    f.pstnRxGain = 4;
    f.txLevel = 8;
    f.rxLevel = 9;
    f.gpsReceiverUsed = false;
    f.nmeaCodes = f.gpsSpecialMode1 = true;
    f.gpsLogSeconds = 61;
    f.gprsSendSeconds = 62;
    f.voiceCallAfterSms = true;
    // The first and last of the 1000 caller rows are filled, so both ends of the caller grid are
    // bound.
    f.callers[0] = {QStringLiteral("+36301111111"), 0x41};
    f.callers[999] = {QStringLiteral("+36302222222"), 0x20};
    return f;
}

} // namespace

// Qt Test runs these private slots in declaration order. Each *_data slot fills the table that the
// slot of the same name without the suffix reads row by row through QFETCH, and each test row
// builds a new window.
class TestCommunicatorWindow : public QObject {
    Q_OBJECT
private slots:
    void namesOfProfilesAndGating_data();
    void namesOfProfilesAndGating();
    void pagesCanBeHidden();
    void longStatusMessageKeepsTheWidth();
    void bindingRoundTrip();
    void displayRules_data();
    void displayRules();
    void outputUnit();
    void relabelledLists();
    void menus_data();
    void menus();
    void sendQuestion_data();
    void sendQuestion();
    void sendQuestionListsFindings();
    void leaveQuestion();
    void phoneListFiles_data();
    void phoneListFiles();
    void phoneListFileError();
    void callerPageHidesReadAndSend();
    void contactIdCellRules_data();
    void contactIdCellRules();
    void contactIdRecipients();
    void contactIdLoaders_data();
    void contactIdLoaders();
    void notificationPagesShareColumns();
    void screenshots();
};

// Every page, control and menu that the model profiles and the firmware gating name exists.
void TestCommunicatorWindow::namesOfProfilesAndGating_data()
{
    // The target is stored as an int so the enum needs no metatype registration for the data
    // table.
    QTest::addColumn<int>("target");
    QTest::addColumn<QString>("name");
    for (ProfileChange::Target target :
         {ProfileChange::Target::Page, ProfileChange::Target::Control, ProfileChange::Target::Menu})
        for (const QString &name : ModelProfile::designedNames(target))
            QTest::addRow("%d %s", int(target), qPrintable(name)) << int(target) << name;
    // These page names are checked as well, next to the ones the profiles list; fromUtf8 keeps
    // their accented letters.
    for (const char *name : {"OUT1", "OUT4", "Hőméséklet", "Be8", "GPRS", "Általános"})
        QTest::addRow("page %s", name)
            << int(ProfileChange::Target::Page) << QString::fromUtf8(name);
}

void TestCommunicatorWindow::namesOfProfilesAndGating()
{
    QFETCH(int, target);
    QFETCH(QString, name);
    WindowRig rig;
    // Page names are looked up as pages, control names in the window's control list and menu names
    // as actions; any other target checks nothing.
    switch (ProfileChange::Target(target)) {
    case ProfileChange::Target::Page:
        QVERIFY(rig.view.page(name));
        break;
    case ProfileChange::Target::Control:
        QVERIFY(rig.view.controlNames().contains(name));
        break;
    case ProfileChange::Target::Menu:
        QVERIFY(rig.view.menuItem(name));
        break;
    default:
        break;
    }
}

// Each page must start visible, hide on request and show again, so one name cannot leave a later
// one hidden.
void TestCommunicatorWindow::pagesCanBeHidden()
{
    WindowRig rig;
    for (const QString &name : {QStringLiteral("Bemenet 3."), QStringLiteral("OUT2"),
                                QStringLiteral("GPRS"), QStringLiteral("Vonalszimulátor")}) {
        QVERIFY(rig.view.isPageVisible(name));
        rig.view.setPageVisible(name, false);
        QVERIFY2(!rig.view.isPageVisible(name), qPrintable(name));
        rig.view.setPageVisible(name, true);
        QVERIFY(rig.view.isPageVisible(name));
    }
}

// Writes the filled form into the widgets and reads the widgets into a default form; whatever
// differs afterwards was lost in the binding.
void TestCommunicatorWindow::bindingRoundTrip()
{
    WindowRig rig;
    const CommunicatorForm filled = filledForm();
    rig.view.binder().toWidgets(filled);
    CommunicatorForm back;
    rig.view.binder().fromWidgets(back);
    // Settings without a widget come from the form the widgets are read into.
    back.zoneNames = filled.zoneNames;
    back.contactIds = filled.contactIds;
    // These three own codes have no zone field on the page, so their zones are copied from the
    // source form.
    for (int k : {int(CommunicatorForm::OwnTestReport), int(CommunicatorForm::OwnHeartbeat),
                  int(CommunicatorForm::OwnOpenClose)})
        back.ownCodes[k].zone = filled.ownCodes[k].zone;
    back.temperature.smsText = filled.temperature.smsText;
    back.temperature.siren = filled.temperature.siren;
    back.temperature.voiceMessage = filled.temperature.voiceMessage;
    back.temperature.monitoringReport = filled.temperature.monitoringReport;
    back.temperature.noAnswerNeeded = filled.temperature.noAnswerNeeded;
    back.temperature.dtmfAcknowledge = filled.temperature.dtmfAcknowledge;
    // The ternary picks the filled source that matches the pointer, so the same loop restores
    // speed, lift and anti-jammer.
    for (EventSource *s : {&back.speed, &back.lift, &back.antiJammer}) {
        const EventSource &from = s == &back.speed  ? filled.speed
                                  : s == &back.lift ? filled.lift
                                                    : filled.antiJammer;
        s->type = from.type;
        s->voiceMessage = from.voiceMessage;
        s->noAnswerNeeded = from.noAnswerNeeded;
        s->dtmfAcknowledge = from.dtmfAcknowledge;
        if (s == &back.antiJammer) {
            s->inverted = from.inverted;
            s->reportRestore = from.reportRestore;
        } else {
            s->siren = from.siren;
            s->monitoringReport = from.monitoringReport;
        }
    }
    back.contactIdRecipientList = filled.contactIdRecipientList;
    // Group-by-group comparisons come first so a failure names the group that differs; the final
    // equality covers every remaining field.
    QCOMPARE(back.phones, filled.phones);
    QCOMPARE(back.customer, filled.customer);
    QCOMPARE(back.inputs, filled.inputs);
    QCOMPARE(back.outputs, filled.outputs);
    QCOMPARE(back.servers, filled.servers);
    QCOMPARE(back.callers, filled.callers);
    QVERIFY(back == filled);
}

// Enabling rules: set one control, look at another.
void TestCommunicatorWindow::displayRules_data()
{
    // Each row names a page, a combo box or check box on it, the value to give it, and a widget
    // whose enabled state must follow.
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("watched");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("input type 00 disables its lists") << "inputPage2"
                                                      << "typeCombo" << 0 << "smsList" << false;
    QTest::newRow("input type 01 enables its lists") << "inputPage2"
                                                     << "typeCombo" << 1 << "voiceList" << true;
    QTest::newRow("temperature type 00 disables the thresholds")
        << "temperaturePage"
        << "typeCombo" << 0 << "maxCheck" << false;
    QTest::newRow("temperature type 01 enables the thresholds")
        << "temperaturePage"
        << "typeCombo" << 1 << "minCheck" << true;
    QTest::newRow("output BI freezes the time") << "outputPage1"
                                                << "modeCombo" << 1 << "timeSpin" << false;
    QTest::newRow("output armed state freezes the unit")
        << "outputPage3"
        << "modeCombo" << 2 << "unitMinutes" << false;
    QTest::newRow("output MONO times") << "outputPage2"
                                       << "modeCombo" << 0 << "timeSpin" << true;
    QTest::newRow("call control allows caller id") << "outputPage1"
                                                   << "callCheck" << 1 << "callerIdCheck" << true;
    QTest::newRow("no call control, no caller id") << "outputPage4"
                                                   << "callCheck" << 0 << "callerIdCheck" << false;
    QTest::newRow("alarm expander allows the pulse")
        << "otherPage"
        << "expansionCombo" << 1 << "pulseArmCheck" << true;
    QTest::newRow("output expander, no pulse") << "otherPage"
                                               << "expansionCombo" << 0 << "pulseArmCheck" << false;
    QTest::newRow("BUS expander takes the jammer's output 2")
        << "otherPage"
        << "expansionCombo" << 2 << "output2Check" << false;
    QTest::newRow("redirect off, no phone") << "otherPage"
                                            << "redirectCheck" << 0 << "redirectCombo" << false;
    QTest::newRow("heartbeat off, no days") << "heartbeatPage"
                                            << "heartbeatCheck" << 0 << "daysSpin" << false;
    QTest::newRow("automatic arming hour") << "openClosePage"
                                           << "autoArmCheck" << 1 << "autoArmSpin" << true;
}

void TestCommunicatorWindow::displayRules()
{
    QFETCH(QString, page);
    QFETCH(QString, control);
    QFETCH(int, value);
    QFETCH(QString, watched);
    QFETCH(bool, enabled);
    WindowRig rig;
    // Start from the opposite state, so that the change is what flips the rule.
    QWidget *pageWidget = rig.child<QWidget>(page);
    QVERIFY(pageWidget);
    QWidget *input = pageWidget->findChild<QWidget *>(control);
    QVERIFY(input);
    if (auto *combo = qobject_cast<QComboBox *>(input)) {
        // A combo emits its change only when the index actually changes, so it is first moved
        // away, e.g. for value 2 it goes to 0 and then 2, and for value 0 it goes to 1 and then 0.
        combo->setCurrentIndex(value == 0 ? 1 : 0);
        combo->setCurrentIndex(value);
    } else if (auto *box = qobject_cast<QCheckBox *>(input)) {
        // The same trick for check boxes: any nonzero value counts as checked, so !value is the
        // other state.
        box->setChecked(!value);
        box->setChecked(value);
    }
    // Names like typeCombo repeat across pages, so the page's own child is preferred; only when
    // the page has none must the widget exist somewhere else in the window.
    QWidget *target = rig.view.findChild<QWidget *>(watched);
    if (!pageWidget->findChild<QWidget *>(watched))
        QVERIFY(target);
    else
        target = pageWidget->findChild<QWidget *>(watched);
    QCOMPARE(target->isEnabled(), enabled);
}

// "perc" shows whole minutes and the time follows what the field shows.
void TestCommunicatorWindow::outputUnit()
{
    // Traces the unit switch: 125 s is shown as 125; switching to minutes shows 125 / 60 = 2 and
    // the binder reports 120 s. Switching back shows 120, so the dropped 5 s do not return.
    // Finally 1092 minutes is read as 1092 × 60 = 65520 s.
    WindowRig rig;
    CommunicatorForm form;
    form.outputs[0].timeSeconds = 125;
    rig.view.binder().toWidgets(form);
    const Ui::OutputPage &ui = rig.view.pages().outputs[0]->ui;
    QCOMPARE(ui.timeSpin->value(), 125);
    ui.unitMinutes->setChecked(true);
    QCOMPARE(ui.timeSpin->value(), 2);
    QCOMPARE(rig.view.binder().outputSeconds(0), 120);
    ui.unitSeconds->setChecked(true);
    QCOMPARE(ui.timeSpin->value(), 120);
    ui.unitMinutes->setChecked(true);
    ui.timeSpin->setValue(1092);
    QCOMPARE(rig.view.binder().outputSeconds(0), 65520);
}

// Showing an event page relabels its lists from the phone numbers as they stand.
void TestCommunicatorWindow::relabelledLists()
{
    // Phone 2 gets a number, phone 3 is blank and phone 4 is typed with a blank inside it.
    WindowRig rig;
    const Ui::PhoneNumbersPage &phones = rig.view.pages().phoneNumbers->ui;
    phones.phone2->setText(QStringLiteral("+36301234567"));
    phones.phone3->clear();
    phones.phone4->setText(QStringLiteral("+3630 123"));
    QCOMPARE(phones.phone4->text(), QStringLiteral("+3630123")); // no digit is lost to a blank
    auto *tabs = rig.child<QTabWidget>(QStringLiteral("pages"));
    // Making the tamper page current is what relabels its lists; item 1 stands for phone 2 because
    // items count from zero.
    tabs->setCurrentWidget(rig.view.page(QStringLiteral("Tamper")));
    const QListWidget *sms = rig.view.pages().tamper->ui.smsList;
    QCOMPARE(sms->item(1)->text(), QStringLiteral("+36301234567"));
    QVERIFY(sms->item(1)->flags().testFlag(Qt::ItemIsEnabled));
    // A blank number is shown by its placeholder name and cannot be ticked.
    QCOMPARE(sms->item(2)->text(), QStringLiteral("Phone3"));
    QVERIFY(!sms->item(2)->flags().testFlag(Qt::ItemIsEnabled));

    // A number cleared after a tick: the send's refresh drops the recipient.
    rig.view.pages().inputs[0]->ui.smsList->item(1)->setCheckState(Qt::Checked);
    phones.phone2->clear();
    rig.view.packInto(rig.session.image());
    QVERIFY(!rig.view.form().inputs[0].sms.ticked[1]);
}

void TestCommunicatorWindow::menus_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<bool>("enabled");
    // Each name becomes its own row; fromUtf8 keeps the accented letters for the lookup by text.
    for (const char *name :
         {"Olvasás", "Elküldés", "Újraindítás", "Óra szinkronizálása", "GSM szoftver verzió",
          "GSM óra szinkronozása", "PC biztonsági kód", "Megerősítő kérdések tiltva!",
          "Mentés külső fájlba", "Megnyitás külső fájlból", "Send_256", "Read_256",
          "Külső RS232 hivas", "Event DELETE", "Phone Line RESET", "Kilépés",
          // The modem functions without a window of their own.
          "SIM PIN kód kikapcsolása", "IMEI number", "Adathívás test", "Voice hívás test",
          "SMS test", "Reset GSM"})
        QTest::newRow(name) << QString::fromUtf8(name) << true;
    // Items of windows that the window set binds, and functions still to come.
    for (const char *name : {"GSM információk", "Modul állapot megjelenítése", "Monitor",
                             "Monitor+AT", "Naplo kiolvasása", "Térerő", "Firmware Download",
                             "GSM test", "Képernyő felbontás beállítása", "Bekötési rajz",
                             "Kártya egyenleg lekérdezése", "SMS szerviz szám beállítása"})
        QTest::newRow(name) << QString::fromUtf8(name) << false;
}

void TestCommunicatorWindow::menus()
{
    QFETCH(QString, item);
    QFETCH(bool, enabled);
    WindowRig rig;
    // The item is looked up by its visible text; a missing item fails before the enabled state is
    // compared.
    QAction *action = rig.view.menuItem(item);
    QVERIFY(action);
    QCOMPARE(action->isEnabled(), enabled);
    // The language menu holds the ten languages, one ticked at a time.
    QAction *languages = rig.view.menuItem(QStringLiteral("Nyelv (Language)"));
    // Ticking entry 3 must leave entry 1 unticked, so the language entries behave as one exclusive
    // group.
    QCOMPARE(languages->menu()->actions().size(), 10);
    rig.view.setLanguageChecked(3);
    QVERIFY(languages->menu()->actions().at(3)->isChecked());
    QVERIFY(!languages->menu()->actions().at(1)->isChecked());
}

void TestCommunicatorWindow::sendQuestion_data()
{
    QTest::addColumn<bool>("confirmationsOff");
    QTest::addColumn<bool>("answerYes");
    QTest::addColumn<bool>("sending");
    QTest::newRow("declined") << false << false << false;
    QTest::newRow("accepted") << false << true << true;
    QTest::newRow("no questions") << true << false << true;
}

void TestCommunicatorWindow::sendQuestion()
{
    QFETCH(bool, confirmationsOff);
    QFETCH(bool, answerYes);
    QFETCH(bool, sending);
    WindowRig rig;
    // Ticking this menu item turns the questions off and records the choice in the settings store
    // under "Confirm" as "1".
    rig.view.menuItem(QStringLiteral("Megerősítő kérdések tiltva!"))->setChecked(confirmationsOff);
    if (confirmationsOff)
        QCOMPARE(rig.settings.read(QStringLiteral("Confirm")), QStringLiteral("1"));
    // A known SMS code is typed so that whether the window was packed can be read from the image
    // afterwards.
    rig.view.pages().other->ui.smsCodeEdit->setText(QStringLiteral("4321"));
    rig.child<QPushButton>(QStringLiteral("sendButton"))->click();
    // With questions on, nothing is sent until the question is answered, so the engine's code is
    // still 0 while it is open.
    if (!confirmationsOff) {
        QMessageBox *question = openQuestion(rig.view);
        QVERIFY(question);
        QCOMPARE(question->text(), QStringLiteral("Biztosan el akarja küldeni az adatokat?"));
        QCOMPARE(rig.session.engine().commandCode(), 0);
        question->button(answerYes ? QMessageBox::Yes : QMessageBox::No)->click();
    }
    // Any nonzero command code means the engine started a send; a declined question leaves it at
    // 0.
    QCOMPARE(rig.session.engine().commandCode() != 0, sending);
    // The send packed the window: the typed code is in bytes 0-3.
    const MemoryImage &image = rig.session.image();
    // The image holds "4321" in its first four bytes only when the send packed the window, so a
    // declined send leaves it unchanged.
    const QByteArray code = image.bytes().left(4);
    QCOMPARE(code == "4321", sending);
}

// The send question lists what the checks before a write find on what would be sent; with an
// error among them "No" is the default answer.
void TestCommunicatorWindow::sendQuestionListsFindings()
{
    WindowRig rig;
    // The customer name gets characters the write checks reject, giving at least one error
    // finding; showForm pushes the form into the widgets.
    rig.view.form().customer[0] = QStringLiteral("Kft. 中文"); // no byte in the code page
    rig.view.showForm();
    rig.child<QPushButton>(QStringLiteral("sendButton"))->click();
    QMessageBox *question = openQuestion(rig.view);
    QVERIFY(question);
    // The findings are computed again from the same form and model code, so the test expects what
    // the window itself found.
    const QList<WriteChecks::Finding> findings =
        WriteChecks::check(rig.view.form(), rig.view.modelCode());
    QVERIFY(WriteChecks::hasErrors(findings));
    // Each finding with its setting as the page names it.
    for (const WriteChecks::Finding &f : findings)
        QVERIFY2(
            question->informativeText().contains(
                WriteChecks::severityText(f.severity) + QStringLiteral(": ") +
                QString(f.message).replace(f.setting, SettingsCompare::pageCaption(f.setting) +
                                                          QStringLiteral(" – ") +
                                                          SettingCaptions::caption(f.setting))),
            qPrintable(f.message));
    // A concrete case of that replacement: the customer name is shown by its captions, and its raw
    // key must not appear.
    QVERIFY(question->informativeText().contains(QStringLiteral("Alapadatok – Ügyfél név:")));
    QVERIFY(!question->informativeText().contains(QStringLiteral("customer.customerName")));
    // With an error present, pressing Enter would decline; declining leaves the engine idle.
    QCOMPARE(question->defaultButton(), question->button(QMessageBox::No));
    question->button(QMessageBox::No)->click();
    QCOMPARE(rig.session.engine().commandCode(), 0);

    // Without an error, "Yes" stays the default.
    rig.view.form().customer[0] = QStringLiteral("Kft.");
    rig.view.showForm();
    rig.child<QPushButton>(QStringLiteral("sendButton"))->click();
    question = openQuestion(rig.view);
    QVERIFY(question);
    QVERIFY(!WriteChecks::hasErrors(WriteChecks::check(rig.view.form(), rig.view.modelCode())));
    QVERIFY(question->defaultButton() != question->button(QMessageBox::No));
    question->button(QMessageBox::No)->click();
}

void TestCommunicatorWindow::leaveQuestion()
{
    WindowRig rig;
    // The spy counts closed signals, so a declined exit can be told apart from an accepted one.
    QSignalSpy closed(&rig.view, &CommunicatorWindow::closed);
    rig.view.show();
    // close() on a shown window opens a question instead of closing at once; "No" keeps the window
    // and emits nothing.
    rig.view.close();
    QMessageBox *question = openQuestion(rig.view);
    QVERIFY(question);
    QCOMPARE(question->text(), QStringLiteral("Biztosan ki akar lépni?"));
    question->button(QMessageBox::No)->click();
    QVERIFY(rig.view.isVisible());
    QCOMPARE(closed.count(), 0);

    // Nothing answers on the line, so the clock sync keeps the engine busy and the exit question
    // switches to its busy text.
    rig.session.engine().synchroniseClock(); // busy
    rig.view.close();
    question = openQuestion(rig.view);
    QVERIFY(question);
    QCOMPARE(question->text(), QStringLiteral("Művelet van folyamatban, biztosan ki akar lépni?!"));
    question->button(QMessageBox::Yes)->click();
    QVERIFY(!rig.view.isVisible());
    QCOMPARE(closed.count(), 1);
}

namespace {
// Answers the open list-file dialog with a file and a filter (0 CSV, 1 SIM); false when no
// dialog is open.
bool answerFileDialog(const QWidget &window, const QString &path, int filter)
{
    // Takes the first visible file dialog under the window; filter indexes its name filters in the
    // order the window lists them.
    for (QFileDialog *dialog : window.findChildren<QFileDialog *>()) {
        if (!dialog->isVisible())
            continue;
        dialog->selectNameFilter(dialog->nameFilters().at(filter));
        dialog->selectFile(path);
        // QFileDialog makes accept protected, so the call goes through the public QDialog slot,
        // which still runs the file dialog's own override.
        static_cast<QDialog *>(dialog)->accept();
        return true;
    }
    return false;
}
} // namespace

void TestCommunicatorWindow::phoneListFiles_data()
{
    QTest::addColumn<bool>("sim");
    QTest::addColumn<int>("filter");
    QTest::newRow("callers csv") << false << 0;
    QTest::newRow("callers sim") << false << 1;
    QTest::newRow("sim card csv") << true << 0;
    QTest::newRow("sim card sim") << true << 1;
}

// A list file loads into its grid and the grid saves back the same rows in the chosen format.
void TestCommunicatorWindow::phoneListFiles()
{
    QFETCH(bool, sim);
    QFETCH(int, filter);
    using namespace PhoneListFiles;
    // The grid and file format come from the row: sim chooses the SIM card grid, and filter 1
    // chooses the SIM format.
    const Grid grid = sim ? Grid::SimCard : Grid::CallerList;
    const Format format = filter == 1 ? Format::Sim : Format::Csv;
    WindowRig rig;
    const auto &c = rig.view.pages().callerList->ui;
    QTableWidget *table = sim ? c.simGrid : c.callerGrid;
    // A number in row 5 that the load must clear, since the file holds only three rows.
    table->setItem(5, sim ? 1 : 0, new QTableWidgetItem(QStringLiteral("+36999"))); // overwritten
    const QList<Row> rows = {
        {QStringLiteral("+36301234567"), sim ? QStringLiteral("Kovács") : QString()},
        {QStringLiteral("06201112222"), QString()},
        {QStringLiteral("+3670"), sim ? QStringLiteral("Iroda") : QString()}};
    // The file is written by the library under test in the chosen format, with a suffix that
    // matches it; the upload button starts out disabled.
    const QString in = rig.dir.filePath(QStringLiteral("in.") + suffix(format));
    QVERIFY(write(in, rows, grid, format));
    QVERIFY(!c.simUploadButton->isEnabled());

    (sim ? c.simLoadButton : c.callerLoadButton)->click();
    QVERIFY(answerFileDialog(rig.view, in, filter));
    const int column = sim ? 1 : 0;
    // On the SIM grid the number is in column 1 and the name in column 2; on the caller grid the
    // number is in column 0 and there are no names.
    for (int row = 0; row < 3; ++row) {
        QCOMPARE(table->item(row, column)->text(), rows[row].number);
        if (sim)
            QCOMPARE(table->item(row, 2) ? table->item(row, 2)->text() : QString(), rows[row].name);
    }
    QVERIFY(!table->item(5, column) || table->item(5, column)->text().isEmpty());
    // Loading shrinks the SIM grid to the file's three rows, while the caller grid keeps its 1000
    // rows.
    QCOMPARE(table->rowCount(), sim ? 3 : 1000);
    // Upload becomes available only after a SIM card load; adding rows stays possible in both
    // grids.
    QCOMPARE(c.simUploadButton->isEnabled(), sim);
    QVERIFY(c.addRowButton->isEnabled());
    if (!sim) // the loaded numbers reach the form
        QCOMPARE((rig.view.commitEdits(), rig.view.form().callers[1].number), rows[1].number);

    (sim ? c.simSaveButton : c.callerSaveButton)->click();
    const QString out = rig.dir.filePath(QStringLiteral("out.") + suffix(format));
    QVERIFY(answerFileDialog(rig.view, out, filter));
    // Saving the caller grid writes all 1000 rows, so only the first three are compared with the
    // rows loaded.
    const ReadResult back = read(out, grid, format);
    QVERIFY(back);
    QCOMPARE(back.rows.size(), sim ? 3 : 1000);
    QCOMPARE(back.rows.mid(0, 3), rows);
}

void TestCommunicatorWindow::phoneListFileError()
{
    WindowRig rig;
    const auto &c = rig.view.pages().callerList->ui;
    const QString path = rig.dir.filePath(QStringLiteral("bad.sim"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The first line holds letters rather than a number, so reading the file fails.
    file.write("tizenkettő\r\n+3630\r\n\r\n");
    file.close();
    // A cell filled before the load must survive a failed read.
    c.simGrid->setItem(0, 1, new QTableWidgetItem(QStringLiteral("+361")));
    c.simLoadButton->click();
    QVERIFY(answerFileDialog(rig.view, path, 1));
    QMessageBox *message = openQuestion(rig.view);
    QVERIFY(message);
    // The error box names the file, the grid keeps its old cell, and upload stays disabled.
    QVERIFY2(message->text().contains(QStringLiteral("bad.sim")), qPrintable(message->text()));
    QCOMPARE(c.simGrid->item(0, 1)->text(), QStringLiteral("+361"));
    QVERIFY(!c.simUploadButton->isEnabled());
}

void TestCommunicatorWindow::callerPageHidesReadAndSend()
{
    WindowRig rig;
    // The window has to be shown, because isVisible is false for every child of a hidden window.
    rig.view.show();
    auto *pages = rig.child<QTabWidget>(QStringLiteral("pages"));
    auto *read = rig.child<QPushButton>(QStringLiteral("readButton"));
    auto *send = rig.child<QPushButton>(QStringLiteral("sendButton"));
    // Read and Send are hidden on the controlling phone numbers page and come back on the ordinary
    // phone numbers page.
    pages->setCurrentWidget(rig.view.page(QStringLiteral("Vezérlő telefonszámok")));
    QVERIFY(!read->isVisible() && !send->isVisible());
    pages->setCurrentWidget(rig.view.page(QStringLiteral("Telefonszámok")));
    QVERIFY(read->isVisible() && send->isVisible());
}

void TestCommunicatorWindow::contactIdCellRules_data()
{
    QTest::addColumn<bool>("codeGrid");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    // 60 characters, two more than a name cell keeps.
    const QString longName = QString(60, QLatin1Char('n'));
    // A code cell holds four characters: at full width they are upper-cased, e.g. "e130" becomes
    // "E130"; shorter text stays as typed; longer text is cut and upper-cased, e.g. "r6021"
    // becomes "R602".
    QTest::newRow("code at width") << true << 0 << "e130"
                                   << "E130";
    QTest::newRow("code short") << true << 0 << "e13"
                                << "e13";
    QTest::newRow("code too long") << true << 0 << "r6021"
                                   << "R602";
    // Zone cells work the same way at five characters, e.g. "01001x" becomes "01001".
    QTest::newRow("zone at width") << false << 0 << "0100a"
                                   << "0100A";
    QTest::newRow("zone short") << false << 0 << "??0"
                                << "??0";
    QTest::newRow("zone too long") << false << 0 << "01001x"
                                   << "01001";
    QTest::newRow("code name") << true << 1 << longName << longName.left(58);
    QTest::newRow("zone name") << false << 1 << longName << longName.left(58);
}

void TestCommunicatorWindow::contactIdCellRules()
{
    QFETCH(bool, codeGrid);
    QFETCH(int, column);
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    WindowRig rig;
    const auto &ui = rig.view.pages().contactIdSms->ui;
    QTableWidget *grid = codeGrid ? ui.codeGrid : ui.zoneGrid;
    // Both grids have 256 rows; row 7 is used as an ordinary row.
    QCOMPARE(grid->rowCount(), 256);
    // The cell rule applies as soon as the item is set, and commitEdits must carry the kept text,
    // not the typed text, into the form.
    grid->setItem(7, column, new QTableWidgetItem(typed));
    QCOMPARE(grid->item(7, column)->text(), kept);
    rig.view.commitEdits();
    const CommunicatorForm &form = rig.view.form();
    const QString stored = codeGrid ? (column ? form.contactIds[7].name : form.contactIds[7].code)
                                    : (column ? form.zoneNames[7].name : form.zoneNames[7].code);
    QCOMPARE(stored, kept);
}

// The list beside the code grid shows and sets the current row's recipients; "assign to all"
// asks first and then gives the list to every row with a code.
void TestCommunicatorWindow::contactIdRecipients()
{
    WindowRig rig;
    const auto &ph = rig.view.pages().phoneNumbers->ui;
    ph.phone1->setText(QStringLiteral("+36301111111"));
    ph.phone3->setText(QStringLiteral("+36303333333"));
    CommunicatorForm &form = rig.view.form();
    // Commits the typed numbers into the form first; otherwise showForm below would overwrite them
    // with the form's empty phones.
    rig.view.commitEdits();
    // Masks give one bit per phone from bit 0: 0x05 is phones 1 and 3, and 0x80 is phone 8; row 2
    // stays without a code.
    form.contactIds[0] = {QStringLiteral("E130"), QStringLiteral("Betörés"), 0x05};
    form.contactIds[1] = {QStringLiteral("R130"), QStringLiteral("Betörés vége"), 0x80};
    form.contactIds[3] = {QStringLiteral("E110"), QStringLiteral("Tűz"), 0x00};
    rig.view.showForm();
    rig.view.show();
    auto *pages = rig.child<QTabWidget>(QStringLiteral("pages"));
    pages->setCurrentWidget(rig.view.page(QStringLiteral("CID/SMS")));
    const auto &ui = rig.view.pages().contactIdSms->ui;
    QListWidget *list = ui.recipientList;
    // Page refresh: numbers or "PhoneN", blank numbers disabled.
    QCOMPARE(list->item(0)->text(), QStringLiteral("+36301111111"));
    QCOMPARE(list->item(1)->text(), QStringLiteral("Phone2"));
    QVERIFY(!(list->item(1)->flags() & Qt::ItemIsEnabled));

    // Reads the eight list items back into a mask, bit i for item i.
    const auto ticks = [list] {
        int mask = 0;
        for (int i = 0; i < 8; ++i)
            mask |= list->item(i)->checkState() == Qt::Checked ? 1 << i : 0;
        return mask;
    };
    // Selecting a row, in any column, loads its recipients into the list and its name into the
    // label.
    ui.codeGrid->setCurrentCell(0, 0);
    QCOMPARE(ticks(), 0x05);
    QCOMPARE(ui.rowNameLabel->text(), QStringLiteral("Betörés"));
    ui.codeGrid->setCurrentCell(1, 1);
    QCOMPARE(ticks(), 0x80);
    // Ticking item 0 on row 1 adds bit 0 to that row only: 0x80 becomes 0x81, and row 0 keeps
    // 0x05.
    list->item(0)->setCheckState(Qt::Checked); // a click on an item
    QCOMPARE(rig.view.binder().codeRecipients(1), 0x81);
    QCOMPARE(rig.view.binder().codeRecipients(0), 0x05);

    // The list is left with only phone 3 ticked, mask 0x04.
    list->item(0)->setCheckState(Qt::Unchecked);
    list->item(7)->setCheckState(Qt::Unchecked);
    list->item(2)->setCheckState(Qt::Checked);
    form.contactIds[2].recipients = 0; // the grid, not the form, is what counts
    ui.assignAllButton->click();
    QMessageBox *question = openQuestion(rig.view);
    QVERIFY(question);
    QCOMPARE(question->text(), QStringLiteral("Az összes eseményhez hozzárendeljük a fenti lista "
                                              "telefonszámait! Biztosan folytatja?"));
    // Declining leaves every row as it was; accepting gives 0x04 to the rows with a code, i.e. 0,
    // 1 and 3.
    question->button(QMessageBox::No)->click();
    QCOMPARE(rig.view.binder().codeRecipients(0), 0x05);
    ui.assignAllButton->click();
    openQuestion(rig.view)->button(QMessageBox::Yes)->click();
    rig.view.commitEdits();
    QCOMPARE(form.contactIds[0].recipients, 0x04);
    QCOMPARE(form.contactIds[1].recipients, 0x04);
    QCOMPARE(form.contactIds[2].recipients, 0x00); // no code: untouched
    QCOMPARE(form.contactIds[3].recipients, 0x04);
    QVERIFY(form.contactIdRecipientsFilled);

    // With no item ticked, every row with a code loses its recipients.
    list->item(2)->setCheckState(Qt::Unchecked);
    ui.assignAllButton->click();
    openQuestion(rig.view)->button(QMessageBox::Yes)->click();
    rig.view.commitEdits();
    QCOMPARE(form.contactIds[3].recipients, 0x00);
}

void TestCommunicatorWindow::contactIdLoaders_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<bool>("memoryLoad");
    QTest::newRow("Hungarian buttons") << 0 << false;
    QTest::newRow("Slovak buttons") << 3 << false;
    QTest::newRow("Czech memory load") << 7 << true;
    QTest::newRow("English memory load") << 1 << true;
}

void TestCommunicatorWindow::contactIdLoaders()
{
    QFETCH(int, language);
    QFETCH(bool, memoryLoad);
    WindowRig rig;
    // Sets the language whose templates the loaders use, e.g. 3 in the second data row.
    rig.view.languageApplied(language);
    const auto &ui = rig.view.pages().contactIdSms->ui;
    // Cells filled before loading that the templates must overwrite, one in each grid.
    ui.zoneGrid->setItem(30, 1, new QTableWidgetItem(QStringLiteral("régi zóna")));
    ui.codeGrid->setItem(200, 0, new QTableWidgetItem(QStringLiteral("E999")));
    QPushButton *memory = rig.view.pages().admin->ui.memoryLoadButton;
    // The memory load button is shown only in service mode; it fills both grids and also the
    // legacy host and IP, which the two grid buttons leave alone.
    if (memoryLoad) {
        rig.view.setServiceMode(true);
        QVERIFY(!memory->isHidden());
        memory->click();
    } else {
        QVERIFY(memory->isHidden());
        ui.zoneTemplateButton->click();
        ui.defaultCodesButton->click();
    }
    rig.view.commitEdits();
    const CommunicatorForm &form = rig.view.form();
    const auto zones = ContactIdDefaults::zoneTemplateGrid(language);
    const auto codes = ContactIdDefaults::defaultCodeGrid(language);
    // All 256 rows of both grids must match the language's defaults after commitEdits.
    for (int row = 0; row < 256; ++row) {
        QCOMPARE(form.zoneNames[row].code, zones[row].code);
        QCOMPARE(form.zoneNames[row].name, zones[row].name);
        QCOMPARE(form.contactIds[row].code, codes[row].code);
        QCOMPARE(form.contactIds[row].name, codes[row].name);
    }
    QCOMPARE(form.legacyHost.isEmpty(), !memoryLoad);
    if (memoryLoad)
        QCOMPARE(form.legacyIp, FormCodec::datanetIp());
}

// BRANDOK_SCREENSHOTS=<folder>: every page at the window's default size, for a look by eye.
// The pages that notify phone numbers show their right column at one place of the window,
// although the input pages sit one tab level deeper and the left columns differ in content.
void TestCommunicatorWindow::notificationPagesShareColumns()
{
    // Layout positions exist only once the window is shown and exposed.
    WindowRig rig;
    rig.view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&rig.view));
    auto *pages = rig.view.findChild<QTabWidget *>(QStringLiteral("pages"));
    auto *inputTabs = rig.view.findChild<QTabWidget *>(QStringLiteral("inputTabs"));
    QVERIFY(pages && inputTabs);
    QMap<QString, int> left;  // the first check box of the input, tamper and power pages
    QMap<QString, int> right; // the SMS text's caption of every such page
    // After a tab switch, processEvents lets the layout settle; positions are mapped into window
    // coordinates, so pages at different tab depths compare directly.
    const auto measure = [&](const QString &pageName) {
        QApplication::processEvents();
        auto *page = rig.view.findChild<QWidget *>(pageName);
        QVERIFY2(page, qPrintable(pageName));
        // Only pages with a restore check box get a left-column entry; every page must have the
        // SMS text caption.
        if (auto *check = page->findChild<QWidget *>(QStringLiteral("restoreCheck")))
            left.insert(pageName, check->mapTo(&rig.view, QPoint()).x());
        right.insert(pageName, page->findChild<QWidget *>(QStringLiteral("smsTextLabel"))
                                   ->mapTo(&rig.view, QPoint())
                                   .x());
    };
    // Object names are built from the stem, e.g. "tamper" gives "tamperTab" and "tamperPage".
    for (const char *tab : {"tamper", "powerMonitor", "heartbeat", "antiJammer"}) {
        pages->setCurrentWidget(rig.view.findChild<QWidget *>(QLatin1String(tab) + "Tab"));
        measure(QLatin1String(tab) + "Page");
    }
    pages->setCurrentWidget(rig.view.findChild<QWidget *>(QStringLiteral("inputsTab")));
    for (int i = 0; i < 4; ++i) {
        inputTabs->setCurrentIndex(i);
        measure(QStringLiteral("inputPage%1").arg(i + 1));
    }
    // Compares every entry with the first in key order; a failure names both pages and their x
    // positions.
    const auto same = [](const QMap<QString, int> &places) {
        const int first = places.first();
        for (auto it = places.cbegin(); it != places.cend(); ++it)
            QVERIFY2(it.value() == first, qPrintable(QStringLiteral("%1 at %2, %3 at %4")
                                                         .arg(it.key())
                                                         .arg(it.value())
                                                         .arg(places.firstKey())
                                                         .arg(first)));
    };
    // Six pages have the check box: tamper, power monitor and the four input pages measured here.
    QCOMPARE(left.size(), 6);
    same(left);
    same(right);
}

void TestCommunicatorWindow::screenshots()
{
    // The test is skipped unless the environment variable names a folder; mkpath creates it when
    // missing.
    const QString folder = qEnvironmentVariable("BRANDOK_SCREENSHOTS");
    if (folder.isEmpty())
        QSKIP("BRANDOK_SCREENSHOTS is not set");
    QDir().mkpath(folder);
    WindowRig rig;
    rig.view.binder().toWidgets(filledForm());
    rig.view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&rig.view));
    // Every tab widget in the window is visited, nested ones included, and each of its pages is
    // saved.
    for (QTabWidget *tabs : rig.view.findChildren<QTabWidget *>()) {
        for (int i = 0; i < tabs->count(); ++i) {
            // Bring the page and every tab page around it to front.
            for (QWidget *w = tabs->widget(i); w && w != &rig.view; w = w->parentWidget()) {
                QWidget *stack = w->parentWidget();
                if (auto *outer =
                        qobject_cast<QTabWidget *>(stack ? stack->parentWidget() : nullptr))
                    outer->setCurrentWidget(w);
            }
            QApplication::processEvents();
            // Files are named after the tab widget and page, e.g. "pages-tamperTab.png".
            const QString name = tabs->objectName() + QLatin1Char('-') +
                                 tabs->widget(i)->objectName() + QStringLiteral(".png");
            QVERIFY(rig.view.grab().save(QDir(folder).filePath(name)));
        }
    }
}

// A message far longer than the status bar: the window keeps its width, the port panel stays.
void TestCommunicatorWindow::longStatusMessageKeepsTheWidth()
{
    WindowRig rig;
    rig.view.show();
    QCoreApplication::processEvents();
    // The width is taken after the first layout pass, before the long message arrives.
    const int width = rig.view.width();
    // Thirty repeats make the text far wider than the status bar.
    const QString message = QStringLiteral("Hosszú üzenet ").repeated(30);
    rig.view.setStatusPanel(3, message);
    QCoreApplication::processEvents();
    QCOMPARE(rig.view.width(), width);
    // The minimum size hint must fit the width, panel 0 must stay visible, and panel 3's tooltip
    // must carry the whole message.
    QVERIFY2(rig.view.minimumSizeHint().width() <= width,
             qPrintable(QString::number(rig.view.minimumSizeHint().width())));
    QVERIFY(rig.view.findChild<QLabel *>("statusPanel0")->isVisible());
    QCOMPARE(rig.view.findChild<QLabel *>("statusPanel3")->toolTip(), message);
}

// QTEST_MAIN builds the widget application and runs the slots; the moc include is needed because
// the Q_OBJECT class is defined in this file.
QTEST_MAIN(TestCommunicatorWindow)
#include "tst_communicatorwindow.moc"

/*
 * Builds the communicator window's pages into their tab containers, registers the designed
 * captions of its pages, controls and menu items so that profiles can find the widgets, and wires
 * pages, menus and buttons to the session's CommandEngine. Values travel between the widgets and
 * the form through FormBinder: commitEdits pulls the pages into m_form, toWidgets shows the form
 * again, and the session's document packs or decodes the MemoryImage that goes to the device or to
 * a .dat file. The status bar's panels keep the functions that made their texts, so a language
 * change can redraw them. Read, send, opening a file and closing first ask when confirmations are
 * on, naming the edits not yet sent.
 */
#include "CommunicatorWindow.h"
#include "ui_CommunicatorWindow.h"

#include "CodeDialog.h"
#include "FormBinder.h"
#include "InputGuard.h"
#include "ModemMenu.h"
#include "SecretField.h"
#include "SimCardTransfer.h"
#include "UnknownChoices.h"

#include "app/DeviceFamily.h"
#include "app/SettingsStore.h"
#include "config/ConfigFile.h"
#include "config/FormCodec.h"
#include "config/ModelProfile.h"
#include "config/OwnProfile.h"
#include "history/CompareSource.h"
#include "history/SendChanges.h"
#include "history/SettingCaptions.h"
#include "history/SettingsCompare.h"
#include "history/WriteChecks.h"
#include "i18n/LanguageList.h"
#include "session/CommunicatorSession.h"
#include "ui/app/Artwork.h"
#include "ui/app/CommandGuard.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QProxyStyle>
#include <QSet>
#include <QStatusBar>
#include <QStyleOptionTab>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QTimer>
#include <QToolTip>

#include <utility>

namespace {
// Appended after the reader title and the About caption in the version panel, and in the About
// message, whenever no version text has been set.
const QString ProgramDate = QStringLiteral("2015.03");

// The engine's status texts, so that a panel that shows one follows a language change.
const char *const EngineStatusTexts[] = {
    QT_TRANSLATE_NOOP("CommandEngine", "Összes adat kiolvasása folyamatban..."),
    QT_TRANSLATE_NOOP("CommandEngine", "Összes adat elküldése folyamatban..."),
    QT_TRANSLATE_NOOP("CommandEngine", "Óra szinkronizálása a PC órájával folyamatban..."),
    QT_TRANSLATE_NOOP("CommandEngine", "GSM ellenőrzése"),
    QT_TRANSLATE_NOOP("CommandEngine", "Összes adat kiolvasása sikeres!"),
    QT_TRANSLATE_NOOP("CommandEngine", "Óra szinkronizálása a PC órájával sikeres!"),
    QT_TRANSLATE_NOOP("CommandEngine", "Adatküldés sikeres!"),
    QT_TRANSLATE_NOOP("CommandEngine", "Sikeres napló és térerő törlés"),
    QT_TRANSLATE_NOOP("CommandEngine", "A GSM modem visszakapcsolása..."),
    QT_TRANSLATE_NOOP("CommandEngine", "A modul ismét normál üzemmódban."),
};

// Precondition: the designed tab container already carries a layout from the designer form,
// because the page is added to it without a check.
void place(QWidget *container, QWidget *page)
{
    container->layout()->addWidget(page);
}

// The page tabs stand in a column on the window's left edge, so that every page of a model is
// in sight at once, but their captions read across like on any other tab.
class ColumnTabStyle : public QProxyStyle {
public:
    // Swapping width and height of each tab's size lets a tab in the side column hold its caption
    // laid out across instead of rotated; every other kind of content keeps the base style's size.
    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                           const QWidget *widget) const override
    {
        QSize s = QProxyStyle::sizeFromContents(type, option, size, widget);
        if (type == CT_TabBarTab)
            s.transpose();
        return s;
    }

    // Only the tab's label is drawn as if the tab stood on top; the tab's shape and frame are
    // still drawn by the base style with the column's own shape.
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override
    {
        // A label option that is not a tab option falls through to the base style unchanged.
        if (element == CE_TabBarTabLabel) {
            if (const auto *tab = qstyleoption_cast<const QStyleOptionTab *>(option)) {
                QStyleOptionTab across(*tab);
                across.shape = QTabBar::RoundedNorth;
                QProxyStyle::drawControl(element, &across, painter, widget);
                return;
            }
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};
} // namespace

// The order of the steps matters: setupUi creates the tab containers that buildPages fills,
// FormBinder needs the built pages, registerNames and bindPages reach into the pages' ui members,
// and the form is shown only once everything is bound.
CommunicatorWindow::CommunicatorWindow(CommunicatorSession &session, SettingsStore &settings,
                                       const BrandRecord &brand, QWidget *parent)
    : QMainWindow(parent), m_ui(std::make_unique<Ui::CommunicatorWindow>()), m_session(session),
      m_settings(settings), m_brand(brand), m_form(session.form())
{
    m_ui->setupUi(this);
    setObjectName(QStringLiteral("CommunicatorWindow"));
    // QWidget::setStyle does not take ownership of the style, so the window is made its parent and
    // deletes it with itself.
    auto *tabStyle = new ColumnTabStyle;
    tabStyle->setParent(this);
    m_ui->pages->tabBar()->setStyle(tabStyle);
    setWindowTitle(brand.readerTitle);
    buildPages();
    m_binder = new FormBinder(m_pages, this);
    // The count is asked for each time it is needed, so it follows the model set on the document
    // after construction.
    m_binder->setCallerRightsCount([this] { return m_session.document().callerRightsCount(); });
    registerNames();
    buildStatusBar();
    bindEngine();
    bindMenus();
    bindPages();
    guardCommands();
    // Both menus start hidden; their actions stay registered under their designed names in
    // registerNames.
    m_ui->menuDeveloper->menuAction()->setVisible(false);
    m_ui->menuSpecial->menuAction()->setVisible(false);
    // Shows the session's current form before the window first opens; updateVersionPanel then
    // fills panel 4.
    m_binder->toWidgets(m_form);
    updateVersionPanel();
}

CommunicatorWindow::~CommunicatorWindow() = default;

// One command at a time: whatever would start a command, or open a window that starts one,
// waits while the session is busy. Cancel, files and settings stay usable.
void CommunicatorWindow::guardCommands()
{
    // Every action and button handed to the guard below starts a device command or opens a window
    // that starts one.
    Ui::CommunicatorWindow &ui = *m_ui;
    // The guard is parented to the window and watches the session's engine for the window's whole
    // life.
    auto *guard = new CommandGuard(m_session.engine(), this);
    guard->add(ui.actionRead, ui.actionSend, ui.actionRestart, ui.actionClockGsm, ui.actionClock,
               ui.actionPhoneLineReset, ui.actionVersion, ui.actionPcCode, ui.actionSend256,
               ui.actionRead256, ui.actionRs232Call, ui.actionEventDelete, ui.actionSimPin,
               ui.actionImei, ui.actionDataCall, ui.actionVoiceCall, ui.actionSmsTest,
               ui.actionResetGsm, ui.actionSmsServiceNumber, ui.actionBalance,
               ui.actionFirmwareDownload, ui.actionGsmTest, ui.actionVoiceMenuDownload);
    // Their windows wait for the way back after a modem function and then start (or offer
    // their button): the next function can be chosen right away.
    guard->addOpeners(ui.actionModuleStatus, ui.actionEventLog, ui.actionMonitor,
                      ui.actionMonitorAt, ui.actionSignal, ui.actionGsmInfo, ui.actionBusPanel);
    // The four buttons beside the progress bars start the same commands as the read, send, restart
    // and clock menu items.
    guard->add(ui.readButton, ui.sendButton, ui.restartButton, ui.clockButton);
    // Each of the four output pages carries its own test button, guarded like the menu commands.
    for (OutputPage *output : m_pages.outputs)
        guard->add(output->ui.testButton);
    const auto &c = m_pages.callerList->ui;
    guard->add(m_pages.heartbeat->ui.testButton, m_pages.lineSimulator->ui.pstnSendButton,
               c.callerReadButton, c.callerUploadButton, c.testCallButton, c.simReadButton,
               c.simUploadButton, m_pages.admin->ui.statusButton);
    // A refused command says why where the window shows its state.
    connect(&m_session, &CommunicatorSession::commandRefused, this,
            [this](const QString &text) { setStatusPanel(3, text); });
}

// --- pages --------------------------------------------------------------------------------------

void CommunicatorWindow::buildPages()
{
    // Each page is created with its tab container as parent and placed into that container's
    // layout, so Qt deletes it with the window.
    Ui::CommunicatorWindow &ui = *m_ui;
    CommunicatorPages &p = m_pages;
    // The lambda creates an object of the slot's pointee type, so one helper serves every page
    // class; the designedPage property marks where fitListsToItems stops walking up the parents.
    auto make = [](auto *&slot, QWidget *container, const QString &name) {
        slot = new std::remove_reference_t<decltype(*slot)>(container);
        slot->setObjectName(name);
        slot->setProperty("designedPage", true);
        place(container, slot);
    };
    make(p.basicData, ui.basicDataTab, QStringLiteral("basicDataPage"));
    make(p.phoneNumbers, ui.phoneNumbersTab, QStringLiteral("phoneNumbersPage"));
    make(p.callerList, ui.callerListTab, QStringLiteral("callerListPage"));
    const std::array<QWidget *, 8> inputTabs = {ui.input1Tab, ui.input2Tab, ui.input3Tab,
                                                ui.input4Tab, ui.input5Tab, ui.input6Tab,
                                                ui.input7Tab, ui.input8Tab};
    // All eight inputs are built with object names inputPage1 to inputPage8, also the four the
    // page list keeps hidden.
    for (int i = 0; i < 8; ++i)
        make(p.inputs[i], inputTabs[i], QStringLiteral("inputPage%1").arg(i + 1));
    const std::array<QWidget *, 4> outputTabs = {ui.output1Tab, ui.output2Tab, ui.output3Tab,
                                                 ui.output4Tab};
    for (int i = 0; i < 4; ++i)
        make(p.outputs[i], outputTabs[i], QStringLiteral("outputPage%1").arg(i + 1));
    make(p.tamper, ui.tamperTab, QStringLiteral("tamperPage"));
    make(p.powerMonitor, ui.powerMonitorTab, QStringLiteral("powerMonitorPage"));
    make(p.heartbeat, ui.heartbeatTab, QStringLiteral("heartbeatPage"));
    make(p.temperature, ui.temperatureTab, QStringLiteral("temperaturePage"));
    make(p.speed, ui.speedTab, QStringLiteral("speedPage"));
    make(p.lift, ui.liftTab, QStringLiteral("liftPage"));
    make(p.antiJammer, ui.antiJammerTab, QStringLiteral("antiJammerPage"));
    make(p.openClose, ui.openCloseTab, QStringLiteral("openClosePage"));
    make(p.other, ui.otherTab, QStringLiteral("otherPage"));
    make(p.monitoring, ui.monitoringTab, QStringLiteral("monitoringPage"));
    make(p.lineSimulator, ui.lineSimulatorTab, QStringLiteral("lineSimulatorPage"));
    make(p.contactIdSms, ui.contactIdSmsTab, QStringLiteral("contactIdSmsPage"));
    make(p.voice, ui.voiceTab, QStringLiteral("voicePage"));
    make(p.gps, ui.gpsTab, QStringLiteral("gpsPage"));
    make(p.admin, ui.adminTab, QStringLiteral("adminPage"));

    // The model picture stands under the basic data.
    m_modelPicture = new QLabel(ui.basicDataTab);
    // Added after the basic data page into the same layout, so the layout places it below the
    // page.
    m_modelPicture->setObjectName(QStringLiteral("modelPicture"));
    m_modelPicture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ui.basicDataTab->layout()->addWidget(m_modelPicture);

    // Both security code fields of the "Egyéb" page get the secret-field behaviour.
    SecretField::attach(p.other->ui.smsCodeEdit);
    SecretField::attach(p.other->ui.pcCodeEdit);
}

void CommunicatorWindow::registerNames()
{
    // Fills the three name tables that page(), controls() and menuItem() read; the keys are the
    // designed captions as written, accents included.
    const Ui::CommunicatorWindow &ui = *m_ui;
    const CommunicatorPages &p = m_pages;
    // Captions are UTF-8 literals with accented letters, so they are converted with fromUtf8
    // before being used as keys.
    const auto pageName = [this](const char *name, QWidget *widget) {
        m_pageNames.insert(QString::fromUtf8(name), widget);
    };
    pageName("Alapadatok", ui.basicDataTab);
    pageName("Telefonszámok", ui.phoneNumbersTab);
    pageName("Vezérlő telefonszámok", ui.callerListTab);
    // Parts inside the caller list page are registered as pages too, so a profile can hide them by
    // the same kind of name.
    pageName("Belső memória", p.callerList->ui.internalMemory);
    pageName("SIM kártya memória", p.callerList->ui.simMemory);
    pageName("Bemenetek", ui.inputsTab);
    const std::array<QWidget *, 8> inputTabs = {ui.input1Tab, ui.input2Tab, ui.input3Tab,
                                                ui.input4Tab, ui.input5Tab, ui.input6Tab,
                                                ui.input7Tab, ui.input8Tab};
    // Inputs 1-4 are named like "Bemenet 1." and inputs 5-8 like "Be5"; with i = 4 the second loop
    // inserts "Be5" for input5Tab.
    for (int i = 0; i < 4; ++i)
        m_pageNames.insert(QStringLiteral("Bemenet %1.").arg(i + 1), inputTabs[i]);
    for (int i = 4; i < 8; ++i)
        m_pageNames.insert(QStringLiteral("Be%1").arg(i + 1), inputTabs[i]);
    pageName("Kimenetek", ui.outputsTab);
    const std::array<QWidget *, 4> outputTabs = {ui.output1Tab, ui.output2Tab, ui.output3Tab,
                                                 ui.output4Tab};
    // Each output tab answers to two names; with i = 0 both "Kimenet 1." and "OUT1" resolve to
    // output1Tab.
    for (int i = 0; i < 4; ++i) {
        m_pageNames.insert(QStringLiteral("Kimenet %1.").arg(i + 1), outputTabs[i]);
        m_pageNames.insert(QStringLiteral("OUT%1").arg(i + 1), outputTabs[i]);
    }
    pageName("Tamper", ui.tamperTab);
    pageName("Tápmonitor", ui.powerMonitorTab);
    // Two captions resolve to the same heartbeat tab, so either spelling in a profile reaches it.
    pageName("Életjel küldése", ui.heartbeatTab);
    pageName("Életjel", ui.heartbeatTab);
    // Again two keys for one tab: a profile may use either caption for the temperature page.
    pageName("Hőmérséklet", ui.temperatureTab);
    pageName("Hőméséklet", ui.temperatureTab);
    pageName("Sebesség", ui.speedTab);
    pageName("Emelés", ui.liftTab);
    pageName("Anti-Jammer", ui.antiJammerTab);
    pageName("Nyitás/zárás", ui.openCloseTab);
    pageName("Egyéb", ui.otherTab);
    // Groups inside the "Egyéb" and "Távfelügyelet" pages are registered as pages, so they can be
    // hidden whole.
    pageName("Általános", p.other->ui.general);
    pageName("SMS", p.other->ui.sms);
    pageName("Távfelügyelet", ui.monitoringTab);
    pageName("Saját jelzés kódok (CID)", p.monitoring->ui.ownCodes);
    pageName("Hanghívás", p.monitoring->ui.voiceCall);
    pageName("GPRS", p.monitoring->ui.gprs);
    pageName("Vonalszimulátor", ui.lineSimulatorTab);
    pageName("CID/SMS", ui.contactIdSmsTab);
    pageName("Hangok", ui.voiceTab);
    pageName("GPS", ui.gpsTab);
    pageName("Admin", ui.adminTab);

    // A control name stands for a list of widgets, most often a label together with its field, so
    // hiding the name hides both at once.
    const auto control = [this](const char *name, std::initializer_list<QWidget *> widgets) {
        m_controlNames.insert(QString::fromUtf8(name), QList<QWidget *>(widgets));
    };
    const auto &o = p.other->ui;
    const auto &m = p.monitoring->ui;
    const auto &l = p.lineSimulator->ui;
    const auto &c = p.callerList->ui;
    const auto &ph = p.phoneNumbers->ui;
    control("Anti-Jammer/Kimenet2 vezérlése", {p.antiJammer->ui.output2Check});
    control("Automatikus hatástalanítás",
            {p.openClose->ui.autoDisarmCheck, p.openClose->ui.autoDisarmSpin});
    control("Automatikus élesítés", {p.openClose->ui.autoArmCheck, p.openClose->ui.autoArmSpin});
    control("Automatikus riasztás bekapcsoláskor", {p.inputs[0]->ui.autoAlarmCheck});
    control("Belső memória/Vezérlés", {c.rightsGroup});
    control("Belépési késleltetés:", {o.entryLabel, o.entrySpin});
    control("Kilépési késleltetés:", {o.exitLabel, o.exitSpin});
    // For i = 0 the loop registers "Bemenet 1./Távfelügyelet értesítés" and "Bemenet 1./Típus",
    // each naming widgets of the first input page only.
    for (int i = 0; i < 4; ++i) {
        m_controlNames.insert(QStringLiteral("Bemenet %1./Távfelügyelet értesítés").arg(i + 1),
                              {p.inputs[i]->ui.remoteCheck});
        m_controlNames.insert(QStringLiteral("Bemenet %1./Típus").arg(i + 1),
                              {p.inputs[i]->ui.typeLabel, p.inputs[i]->ui.typeCombo});
    }
    control("Tamper/Távfelügyelet értesítés", {p.tamper->ui.remoteCheck});
    control("Tápmonitor/Távfelügyelet értesítés", {p.powerMonitor->ui.remoteCheck});
    // Two designed names share the same label and combo box; either one resolves to both widgets.
    control("Bemenet érzékenység", {o.filterLabel, o.filterCombo});
    control("Digitális bemenet szűrő/érzékenység", {o.filterLabel, o.filterCombo});
    control("Bővítőpanel kiválasztása", {o.expansionLabel, o.expansionCombo});
    control("ContactID naplózás", {o.cidLogCheck});
    control("Contact ID naplózása", {o.cidLogCheck});
    control("DTMF adó erősség (Tx)", {l.dtmfTxLabel, l.dtmfTxSpin});
    control("DTMF vevő erősség (Rx)", {l.dtmfRxLabel, l.dtmfRxSpin});
    control("GPRS ügyfélkód", {m.accountGroup});
    control("Hanghívás 1. telefonszámra", {p.heartbeat->ui.voiceFirstCheck});
    control("Hangmenü letiltása", {o.voiceMenuOffCheck});
    // These two names gather one check box from each event source: eight inputs plus tamper and
    // power monitor, ten widgets each.
    QList<QWidget *> noAnswer, dtmf;
    for (int i = 0; i < 8; ++i) {
        noAnswer << p.inputs[i]->ui.noAnswerCheck;
        dtmf << p.inputs[i]->ui.dtmfCheck;
    }
    // Tamper and power monitor are appended after the eight inputs, so the order of the list
    // follows the pages.
    noAnswer << p.tamper->ui.noAnswerCheck << p.powerMonitor->ui.noAnswerCheck;
    dtmf << p.tamper->ui.dtmfCheck << p.powerMonitor->ui.dtmfCheck;
    // One name switches the same option on every event source page at once.
    m_controlNames.insert(QStringLiteral("Híváskor nem kell felvenni!"), noAnswer);
    m_controlNames.insert(QStringLiteral("DTMF nyugtázás híváskor"), dtmf);
    control("Hívószám azonosításkor élesít/hatástalanít", {o.callerArmCheck});
    control("Hőmérséklet/Bővítőmodullal használható!", {p.temperature->ui.expansionNote});
    control("Kimenet 2./Bővítőmodullal használható!", {p.outputs[1]->ui.expansionNote});
    control("Kimenet állapotának mentése memóriába", {o.saveOutputCheck});
    control("Kisoff jel sikeres átvitel esetén", {m.kissoffCheck});
    control("LED-ek kikapcsolása csukott fedőnél", {o.ledOffCheck});
    control("Mikrofon üzemmód bekapcsolva", {o.microphoneCheck});
    control("Minden bejövő hívást irányít a LINE-ra", {l.allToLineCheck});
    control("PC biztonsági kód:", {o.pcCodeLabel, o.pcCodeEdit});
    control("RX szint", {l.rxLevelLabel, l.rxLevelCombo});
    control("Jelszint RX", {l.rxLevelLabel, l.rxLevelCombo});
    control("Riasztási feszültség érték",
            {p.powerMonitor->ui.voltageLabel, p.powerMonitor->ui.voltageCombo});
    control("SIM kártya összes telefonszám tiltva", {c.simAllBlockedCheck});
    control("SMS után hanghívást is kezdeményez", {p.contactIdSms->ui.smsThenCallCheck});
    control("Contact ID tábla küldése/olvasása", {p.contactIdSms->ui.contactIdSendCheck});
    control("Saját jelzés kódok (CID)/Be3:", {m.in3CidLabel, m.in3Code, m.in3Zone});
    control("Saját jelzés kódok (CID)/Be4:", {m.in4CidLabel, m.in4Code, m.in4Zone});
    control("Saját jelzés kódok (CID)/Tamper:", {m.tamperCidLabel, m.tamperCode, m.tamperZone});
    control("Saját jelzés kódok (CID)/Életjel",
            {m.heartbeatCidCheck, m.heartbeatCidLabel, m.heartbeatCode});
    control("Saját jelzés kódok (CID)/Nyitás/Zárás",
            {m.openCloseCidCheck, m.openCloseCidLabel, m.openCloseCode});
    control("Életjel ciklus: [perc]", {m.cycleLabel, m.cycleSpin});
    control("Saját jelzések küldése GPRS-en", {m.ownGprsCheck});
    control("Telefonszámok/5-8", {ph.phoneLabel5, ph.phone5, ph.phoneLabel6, ph.phone6,
                                  ph.phoneLabel7, ph.phone7, ph.phoneLabel8, ph.phone8});
    control("Test CALL", {c.testCallButton});
    control("Memory load", {p.admin->ui.memoryLoadButton});
    control("Tárcsahang tiltása", {l.dialToneOffCheck});
    control("Távfelügyeleti telefonszám 1", {m.stationPhone1Label, m.stationPhone1});
    control("Távfelügyeleti telefonszám 2", {m.stationPhone2Label, m.stationPhone2});
    control("Élesítés impulzussal", {o.pulseArmCheck});
    // The seven message rows of the "Hangok" page, by their captions: the profiles hide the
    // rows of inputs 3-4 and the tamper on the models without them.
    {
        // Captions of the seven message rows in row order; captions[n - 1] belongs to the widgets
        // whose object names end in n.
        const char *const captions[] = {"Azonosító:", "Bemenet 1:", "Bemenet 2:", "Bemenet 3:",
                                        "Bemenet 4:", "Tápfesz.:",  "Tamper:"};
        // For each row the six parts are looked up by object name, such as messageLabel4 to
        // messageRecord4 for n = 4; a part the page lacks is skipped, so a row may hold fewer than
        // six widgets.
        for (int n = 1; n <= 7; ++n) {
            QList<QWidget *> row;
            for (const char *part : {"messageLabel", "messageFile", "messageUpload", "messagePlay",
                                     "messageStop", "messageRecord"})
                if (auto *w =
                        p.voice->findChild<QWidget *>(QLatin1String(part) + QString::number(n)))
                    row << w;
            // The key joins "Hangok/" and the caption, so n = 4 gives "Hangok/Bemenet 3:".
            m_controlNames.insert(QStringLiteral("Hangok/") + QString::fromUtf8(captions[n - 1]),
                                  row);
        }
    }

    // Menus are registered by their menuAction, so a designed menu caption shows or hides the
    // whole submenu through one QAction.
    const std::pair<const char *, QAction *> menus[] = {
        {"GSM", ui.menuGsm->menuAction()},
        {"Olvasás", ui.actionRead},
        {"Elküldés", ui.actionSend},
        {"Újraindítás", ui.actionRestart},
        {"Óra szinkronizálása", ui.actionClockGsm},
        {"GSM információk", ui.actionGsmInfo},
        {"SMS szerviz szám beállítása", ui.actionSmsServiceNumber},
        {"Reset GSM", ui.actionResetGsm},
        {"Phone Line RESET", ui.actionPhoneLineReset},
        {"Kilépés", ui.actionExit},
        {"Karbantartás", ui.menuMaintenance->menuAction()},
        {"GSM szoftver verzió", ui.actionVersion},
        {"Modul állapot megjelenítése", ui.actionModuleStatus},
        {"GSM óra szinkronozása", ui.actionClock},
        {"PC biztonsági kód", ui.actionPcCode},
        {"SIM PIN kód kikapcsolása", ui.actionSimPin},
        {"Monitor", ui.actionMonitor},
        {"Monitor+AT", ui.actionMonitorAt},
        {"Naplo kiolvasása", ui.actionEventLog},
        {"Térerő", ui.actionSignal},
        {"BUS panel", ui.actionBusPanel},
        {"Kártya egyenleg lekérdezése", ui.actionBalance},
        {"IMEI number", ui.actionImei},
        {"Adathívás test", ui.actionDataCall},
        {"Voice hívás test", ui.actionVoiceCall},
        {"SMS test", ui.actionSmsTest},
        {"Firmware Download", ui.actionFirmwareDownload},
        {"Voice_MENU download", ui.actionVoiceMenuDownload},
        {"Beállítások", ui.menuSettings->menuAction()},
        {"GSM test", ui.actionGsmTest},
        {"Képernyő felbontás beállítása", ui.actionScreenSize},
        {"Megerősítő kérdések tiltva!", ui.actionNoConfirm},
        {"Fájlműveletek", ui.menuFile->menuAction()},
        {"Mentés külső fájlba", ui.actionSaveFile},
        {"Megnyitás külső fájlból", ui.actionOpenFile},
        {"Előzmények...", ui.actionHistory},
        {"Összehasonlítás...", ui.actionCompare},
        {"Átadási jegyzőkönyv", ui.actionHandoverReport},
        {"Saját Profil", ui.menuOwnProfile->menuAction()},
        {"Mentés", ui.actionProfileSave},
        {"Tiltás", ui.actionProfileDisable},
        {"Nyelv (Language)", ui.menuLanguage->menuAction()},
        {"Fejlesztői parancsok", ui.menuDeveloper->menuAction()},
        {"Send_256", ui.actionSend256},
        {"Read_256", ui.actionRead256},
        {"Külső RS232 hivas", ui.actionRs232Call},
        {"PC security code", ui.actionUnlock},
        {"FPGA download teszt", ui.actionFpgaTest},
        {"FPGA_VER2", ui.actionFpgaVer2},
        {"FPGA_QZEN", ui.actionFpgaQzen},
        {"VOICE fejlcéc szerkesztő", ui.actionVoiceHeader},
        {"Gorog karakter", ui.actionGreek},
        {"Special command", ui.menuSpecial->menuAction()},
        {"Event DELETE", ui.actionEventDelete},
        {"Help", ui.menuHelp->menuAction()},
        {"Bekötési rajz", ui.actionWiring},
        {"Verzió", ui.actionAbout},
    };
    // A caption listed twice would keep the later action, since each insert replaces an existing
    // key.
    for (const auto &[name, action] : menus)
        m_menuNames.insert(QString::fromUtf8(name), action);
    // The contact menu of the compact brand edition; its window comes later.
    QAction *contact = menuBar()->addAction(tr("Kapcsolat"));
    // The action is created hidden and disabled; its object name lets it be found like the
    // designed actions.
    contact->setObjectName(QStringLiteral("actionContact"));
    contact->setVisible(false);
    contact->setEnabled(false);
    // changeEvent looks the action up under this same key to give it its translated text again.
    m_menuNames.insert(QStringLiteral("Kapcsoalt"), contact);
}

// An unknown caption yields nullptr, which setPageVisible, isPageVisible and showPage all accept.
QWidget *CommunicatorWindow::page(const QString &designedCaption) const
{
    return m_pageNames.value(designedCaption);
}

namespace {
// Returns nullptr for a null widget and for any widget whose grandparent is not a QTabWidget, such
// as a group registered as a page.
QTabWidget *tabsOf(QWidget *page)
{
    // A tab page sits in the tab widget's stack.
    QWidget *stack = page ? page->parentWidget() : nullptr;
    return stack ? qobject_cast<QTabWidget *>(stack->parentWidget()) : nullptr;
}
} // namespace

// Nothing happens when the caption is unknown or does not name a tab page.
void CommunicatorWindow::setPageVisible(const QString &designedCaption, bool visible)
{
    QWidget *widget = page(designedCaption);
    if (QTabWidget *tabs = tabsOf(widget))
        tabs->setTabVisible(tabs->indexOf(widget), visible);
}

// False for an unknown caption and for a widget that is not a tab page, since tabs is null then.
bool CommunicatorWindow::isPageVisible(const QString &designedCaption) const
{
    QWidget *widget = page(designedCaption);
    QTabWidget *tabs = tabsOf(widget);
    return tabs && tabs->isTabVisible(tabs->indexOf(widget));
}

QStringList CommunicatorWindow::pageNames() const
{
    return m_pageNames.keys();
}

// An unknown name returns an empty list.
QList<QWidget *> CommunicatorWindow::controls(const QString &designedName) const
{
    return m_controlNames.value(designedName);
}

QStringList CommunicatorWindow::controlNames() const
{
    return m_controlNames.keys();
}

QAction *CommunicatorWindow::menuItem(const QString &designedCaption) const
{
    return m_menuNames.value(designedCaption);
}

QStringList CommunicatorWindow::menuNames() const
{
    return m_menuNames.keys();
}

void CommunicatorWindow::bindPages()
{
    // Wires page changes, retranslation callbacks, input filters, page buttons and the list files;
    // the binder must exist before this runs.
    Ui::CommunicatorWindow &ui = *m_ui;
    // Each of the three tab widgets reports the container of the tab that became current to
    // pageShown.
    const auto shown = [this](QTabWidget *tabs) {
        connect(tabs, &QTabWidget::currentChanged, this,
                [this, tabs](int index) { pageShown(tabs->widget(index)); });
    };
    shown(ui.pages);
    shown(ui.inputTabs);
    shown(ui.outputTabs);

    // All child widgets are scanned so that every event source and output page, whatever its tab,
    // gets the callback.
    for (QWidget *page : findChildren<QWidget *>()) {
        // Every page puts its code-set texts back after its own retranslation.
        if (auto *p = dynamic_cast<EventSourcePage *>(page))
            p->retranslated = [this] { m_binder->retranslate(); };
        else if (auto *o = dynamic_cast<OutputPage *>(page))
            o->retranslated = [this] { m_binder->retranslate(); };
    }
    // The remaining pages with code-set texts are assigned one by one, since they are not of the
    // two page types scanned above.
    m_pages.heartbeat->retranslated = [this] { m_binder->retranslate(); };
    m_pages.temperature->retranslated = [this] { m_binder->retranslate(); };
    m_pages.speed->retranslated = [this] { m_binder->retranslate(); };
    m_pages.lift->retranslated = [this] { m_binder->retranslate(); };
    m_pages.antiJammer->retranslated = [this] { m_binder->retranslate(); };
    m_pages.openClose->retranslated = [this] { m_binder->retranslate(); };
    m_pages.other->retranslated = [this] { m_binder->retranslate(); };

    // The binder warns about accented letters in texts sent to phones through an information box.
    connect(m_binder, &FormBinder::accentWarning, this, [this] {
        inform(tr("Kérem, ne használjon ékezetes karaktereket, mert rosszul jelenhetnek meg a "
                  "telefonon!"));
    });

    // Phone number fields: only what the device stores, and their pop-up menu.
    const auto &ph = m_pages.phoneNumbers->ui;
    // All eight phone fields filter their input the same way; a dropped character is reported by
    // phoneInputDropped, and a right click opens phoneMenu instead of the standard edit menu.
    for (QLineEdit *edit :
         {ph.phone1, ph.phone2, ph.phone3, ph.phone4, ph.phone5, ph.phone6, ph.phone7, ph.phone8}) {
        connect(InputGuard::attach(edit, &FieldInput::phoneNumber), &InputGuard::dropped, this,
                &CommunicatorWindow::phoneInputDropped);
        edit->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(edit, &QWidget::customContextMenuRequested, this,
                [this, edit](const QPoint &pos) { phoneMenu(edit, pos); });
    }
    // Contact ID code fields: only the characters a code byte can stand for.
    const auto &m = m_pages.monitoring->ui;
    // Each Contact ID field keeps only code characters, as the guard attached by
    // attachContactIdDigits allows.
    for (QLineEdit *edit :
         {m.accountEdit, m.in1Code, m.in1Zone, m.in2Code, m.in2Zone, m.in3Code, m.in3Zone,
          m.in4Code, m.in4Zone, m.tamperCode, m.tamperZone, m.powerCode, m.powerZone, m.testCode,
          m.heartbeatCode, m.openCloseCode}) {
        // The field's maxLength is read once, here, and carried into the drop message; a later
        // change of the length does not reach it.
        const int width = edit->maxLength();
        connect(InputGuard::attachContactIdDigits(edit), &InputGuard::dropped, this,
                [this, width](QLineEdit *field) { codeInputDropped(field, width); });
    }

    // Device functions on the pages.
    CommandEngine &engine = m_session.engine();
    // i is captured by value and turned into the engine's one-based output number: the third
    // page's button calls outputTest(3).
    for (int i = 0; i < 4; ++i)
        connect(m_pages.outputs[i]->ui.testButton, &QPushButton::clicked, this,
                [&engine, i] { engine.outputTest(i + 1); });
    connect(m_pages.heartbeat->ui.testButton, &QPushButton::clicked, &engine,
            &CommandEngine::heartbeatTest);
    connect(m_pages.lineSimulator->ui.pstnSendButton, &QPushButton::clicked, &engine,
            &CommandEngine::pstnSend);
    const auto &c = m_pages.callerList->ui;
    connect(c.callerReadButton, &QPushButton::clicked, &engine, &CommandEngine::readCallerList);
    connect(c.callerUploadButton, &QPushButton::clicked, &engine, &CommandEngine::writeCallerList);
    // The test call asks for a number first; the engine is called only when a value is accepted.
    connect(c.testCallButton, &QPushButton::clicked, this, [this] {
        askNumber(QStringLiteral("Test call number"), QStringLiteral("NUMBER:"),
                  [this](int n) { m_session.engine().testCall(n); });
    });
    connect(m_pages.admin->ui.saveFileButton, &QPushButton::clicked, this,
            &CommunicatorWindow::saveFile);
    connect(m_pages.admin->ui.openFileButton, &QPushButton::clicked, this,
            &CommunicatorWindow::openFile);
    // The status button opens the same window as the module status menu item by triggering that
    // action.
    connect(m_pages.admin->ui.statusButton, &QPushButton::clicked, ui.actionModuleStatus,
            &QAction::trigger);
    // The SIM phone book moves by its own buttons through the modem; its upload needs a list
    // first.
    c.simUploadButton->setEnabled(false);
    // The SIM transfer gets the grid and its buttons and runs its transfers through the session;
    // its messages come back as information boxes.
    m_simTransfer = new SimCardTransfer(m_session,
                                        {c.simGrid, c.simReadButton, c.simUploadButton,
                                         c.simLoadButton, c.addRowButton, c.simCancelButton,
                                         c.simProgress, c.simEntryLimitCheck},
                                        this);
    connect(m_simTransfer, &SimCardTransfer::message, this, &CommunicatorWindow::inform);
    using PhoneListFiles::Grid;
    connect(c.callerLoadButton, &QPushButton::clicked, this,
            [this] { loadPhoneList(Grid::CallerList); });
    connect(c.callerSaveButton, &QPushButton::clicked, this,
            [this] { savePhoneList(Grid::CallerList); });
    connect(c.simLoadButton, &QPushButton::clicked, this, [this] { loadPhoneList(Grid::SimCard); });
    connect(c.simSaveButton, &QPushButton::clicked, this, [this] { savePhoneList(Grid::SimCard); });
    // The grid is the connection's context, so the connection ends with the grid; each click adds
    // one empty row at the end.
    connect(c.addRowButton, &QPushButton::clicked, c.simGrid,
            [grid = c.simGrid] { grid->setRowCount(grid->rowCount() + 1); });
    // The row numbers keep room for four digits, also while a grid is empty.
    for (QTableWidget *grid : {c.callerGrid, c.simGrid})
        grid->verticalHeader()->setMinimumWidth(
            grid->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 12);

    // Run once the pages are built and bound: these functions size and align what the pages
    // contain.
    bindContactIdPage();
    fitListsToItems();
    alignNotificationColumns();

    // The checkbox mirrors an engine option, not a form value, so it is kept apart from the
    // binder.
    QCheckBox *contactIdSend = m_pages.contactIdSms->ui.contactIdSendCheck;
    // The engine's current value is shown before the user can click.
    contactIdSend->setChecked(engine.contactIdOption());
    // clicked, unlike toggled, fires only on a user action, so the engine setting the box below
    // never writes the setting again.
    connect(contactIdSend, &QCheckBox::clicked, this, [this](bool on) {
        m_settings.write(QStringLiteral("ContactIdSend"),
                         on ? QStringLiteral("1") : QStringLiteral("0"));
        m_session.engine().setContactIdOption(on);
    });
    // A change made by the engine, from any source, updates the box.
    connect(&engine, &CommandEngine::contactIdOptionChanged, contactIdSend, &QCheckBox::setChecked);
}

// The recipient lists are as tall as their eight items; the room left on a page goes below
// its content instead of into the lists.
void CommunicatorWindow::fitListsToItems()
{
    // Collects the designed pages that hold a fitted list, so each page gets its stretch row once.
    QSet<QWidget *> pages;
    for (QListWidget *list : m_ui->pages->findChildren<QListWidget *>()) {
        // Empty lists and lists of more than eight items keep their own size.
        if (list->count() == 0 || list->count() > 8)
            continue;
        // Height is one row times the count plus both frame edges and two pixels: eight rows of 18
        // px with a 1 px frame give 144 + 2 + 2 = 148.
        list->setFixedHeight(list->sizeHintForRow(0) * list->count() + 2 * list->frameWidth() + 2);
        list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Walks up from the list to its designed page; every group box passed on the way stops
        // growing vertically.
        QWidget *w = list->parentWidget();
        // The designedPage property set in buildPages ends the walk; a list outside any designed
        // page walks to the top and leaves w null.
        for (; w && !w->property("designedPage").toBool(); w = w->parentWidget())
            if (qobject_cast<QGroupBox *>(w))
                w->setSizePolicy(w->sizePolicy().horizontalPolicy(), QSizePolicy::Maximum);
        // Only a list found inside a designed page marks that page for the stretch row.
        if (w)
            pages.insert(w);
    }
    // The stretch goes on the row index just past the last used row, so an empty row below the
    // content takes the spare height.
    for (QWidget *page : pages)
        if (auto *grid = qobject_cast<QGridLayout *>(page->layout()))
            grid->setRowStretch(grid->rowCount(), 1);
    // Short numbers get short fields, the same on every page.
    const int numberWidth = fontMetrics().horizontalAdvance(QStringLiteral("0000000")) + 30;
    // Every spin box on every page is capped to the width of seven digits plus 30 pixels.
    for (QAbstractSpinBox *spin : m_ui->pages->findChildren<QAbstractSpinBox *>())
        spin->setMaximumWidth(numberWidth);
}

QList<QWidget *> CommunicatorWindow::notificationPages() const
{
    // Fifteen pages in all: the eight inputs followed by tamper, power monitor, heartbeat,
    // temperature, speed, lift and anti-jammer.
    QList<QWidget *> pages(m_pages.inputs.begin(), m_pages.inputs.end());
    // Inputs 5-8 are part of the list too, so their left column counts toward the widest.
    pages << m_pages.tamper << m_pages.powerMonitor << m_pages.heartbeat << m_pages.temperature
          << m_pages.speed << m_pages.lift << m_pages.antiJammer;
    return pages;
}

// The pages that notify phone numbers (inputs, tamper, power, heartbeat and the like) show
// their settings on the left and the SMS text with its recipients on the right. The right
// column starts at one place on all of them: every left column is as wide as the widest, and
// the right column keeps its rows together at the top instead of spreading them over a taller
// left column.
void CommunicatorWindow::alignNotificationColumns()
{
    // The item at row 0 of the given column of a page's grid layout, or nullptr when the page's
    // layout is not a grid.
    const auto column = [](QWidget *page, int index) -> QLayoutItem * {
        auto *grid = qobject_cast<QGridLayout *>(page->layout());
        return grid ? grid->itemAtPosition(0, index) : nullptr;
    };
    // First pass: the widest preferred width of any left column; stays 0 when no page has a grid.
    int width = 0;
    for (QWidget *page : notificationPages())
        if (QLayoutItem *left = column(page, 0))
            width = std::max(width, left->sizeHint().width());
    // Second pass: every grid gets that width as its left column's minimum, and the right column
    // takes all extra width.
    for (QWidget *page : notificationPages()) {
        auto *grid = qobject_cast<QGridLayout *>(page->layout());
        if (!grid)
            continue;
        // With the minimum set on each page, the right column starts at the same x everywhere.
        grid->setColumnMinimumWidth(0, width);
        grid->setColumnStretch(0, 0);
        grid->setColumnStretch(1, 1);
        // The right column is packed only when the item at row 0, column 1 is a box layout.
        auto *right =
            column(page, 1) ? qobject_cast<QBoxLayout *>(column(page, 1)->layout()) : nullptr;
        // The property keeps the stretch from being added again, since this function runs once
        // more after every language change.
        if (right && !page->property("rightColumnPacked").toBool()) {
            right->addStretch(1);
            page->setProperty("rightColumnPacked", true);
        }
    }
}

// An input page sits inside the inputs' own tabs, whose frame moves it a little to the right
// of the tamper and power pages; its margin gives that room back once the frame is laid out.
void CommunicatorWindow::alignNestedEventPage(QWidget *container)
{
    // The designed page is the first item of the container's layout; an empty container gives
    // nullptr and the function returns.
    QWidget *page = container->layout() && container->layout()->count() > 0
                        ? container->layout()->itemAt(0)->widget()
                        : nullptr;
    auto *eventPage = dynamic_cast<EventSourcePage *>(page);
    // Only event source pages inside the inputs' nested tabs are shifted; outputs and top-level
    // pages keep their margins.
    if (!eventPage || tabsOf(container) != m_ui->inputTabs)
        return;
    // The left margin of the tamper tab's layout is where a top-level page's content begins.
    const QMargins outer = m_ui->tamperTab->layout()->contentsMargins();
    // The shift is how far the nested page starts right of that point: a page at x = 30 under an
    // inputs tab at x = 12 with a 9 px margin gives 30 - (12 + 9) = 9.
    const int shift = page->mapTo(m_ui->pages, QPoint()).x() -
                      (m_ui->inputsTab->mapTo(m_ui->pages, QPoint()).x() + outer.left());
    // The tamper page's grid margins are the model; the left margin shrinks by the shift, down to
    // 0 at most, so an 11 px margin with a 9 px shift becomes 2.
    QMargins margins = m_pages.tamper->ui.gridLayout->contentsMargins();
    margins.setLeft(std::max(0, margins.left() - shift));
    eventPage->ui.gridLayout->setContentsMargins(margins);
}

// Runs on every current-tab change of the three tab widgets; m_shownPage holds the last top-level
// page shown.
void CommunicatorWindow::pageShown(QWidget *container)
{
    // The "Egyéb" page is left with an SMS security code it will not send.
    if (m_shownPage == m_ui->otherTab && container != m_ui->otherTab &&
        !m_binder->smsSecurityCodeValid())
        inform(tr("Biztonsági kód nem megfelelő"));
    // Choosing the inputs or outputs group stands for the page shown inside it, so that nested
    // page is aligned and refreshed.
    if (container == m_ui->inputsTab)
        container = m_ui->inputTabs->currentWidget();
    else if (container == m_ui->outputsTab)
        container = m_ui->outputTabs->currentWidget();
    if (container)
        alignNestedEventPage(container);
    // The binder refreshes the designed page inside the container, not the container itself.
    if (container && container->layout() && container->layout()->count() > 0)
        m_binder->refreshShownPage(container->layout()->itemAt(0)->widget());
    // Read and Send follow the top-level page that is current, also when the change came from a
    // nested tab widget.
    if (m_ui->pages->currentWidget() == container || tabsOf(container) != m_ui->pages) {
        // The caller list moves by its own buttons.
        const bool callers = m_ui->pages->currentWidget() == m_ui->callerListTab;
        m_ui->readButton->setVisible(!callers);
        m_ui->sendButton->setVisible(!callers);
    }
    // Only top-level pages are remembered; a change inside the inputs or outputs leaves
    // m_shownPage as it was.
    if (tabsOf(container) == m_ui->pages)
        m_shownPage = container;
}

// The zone and code loaders read m_languageCode when they run, so they always use the language
// applied last.
void CommunicatorWindow::bindContactIdPage()
{
    const auto &ui = m_pages.contactIdSms->ui;
    // Assigning the recipients to every event asks first; the binder changes the pages only on
    // Yes.
    connect(ui.assignAllButton, &QPushButton::clicked, this, [this] {
        ask(tr("Az összes eseményhez hozzárendeljük a fenti lista telefonszámait! Biztosan "
               "folytatja?"),
            [this] { m_binder->assignRecipientsToAll(); });
    });
    // Both loaders are shared by the buttons and the grids' pop-up menus below.
    const auto zones = [this] { m_binder->loadZoneTemplate(m_languageCode); };
    const auto codes = [this] { m_binder->loadDefaultCodes(m_languageCode); };
    connect(ui.zoneTemplateButton, &QPushButton::clicked, this, zones);
    connect(ui.defaultCodesButton, &QPushButton::clicked, this, codes);
    // The grids' pop-up menus offer the same loaders.
    const auto popUp = [this](QTableWidget *grid, std::function<QString()> caption,
                              std::function<void()> load) {
        // The grid's standard menu gives way to one item that runs the same loader as the button.
        grid->setContextMenuPolicy(Qt::CustomContextMenu);
        // The caption is a function called each time the menu opens, so the item shows the current
        // language.
        connect(grid, &QWidget::customContextMenuRequested, this,
                [this, grid, caption, load](const QPoint &position) {
                    // The menu lives on the stack; exec blocks until it closes, and the menu is
                    // destroyed when the lambda returns.
                    QMenu menu(this);
                    menu.addAction(caption(), this, load);
                    menu.exec(grid->viewport()->mapToGlobal(position));
                });
    };
    popUp(
        ui.zoneGrid, [this] { return tr("Sablon Betöltése"); }, zones);
    popUp(
        ui.codeGrid, [this] { return tr("Alap ContactID kódok betöltése"); }, codes);
    // Memory load is shown only in service mode, as setServiceMode sets it.
    connect(m_pages.admin->ui.memoryLoadButton, &QPushButton::clicked, this,
            &CommunicatorWindow::memoryLoad);
}

void CommunicatorWindow::memoryLoad()
{
    const auto &m = m_pages.monitoring->ui;
    // Sets both legacy host fields from FormCodec before loading the zone template and the default
    // codes for the current language.
    m.legacyHost->setText(FormCodec::datanetHost());
    m.legacyIp->setText(FormCodec::datanetIp());
    m_binder->loadZoneTemplate(m_languageCode);
    m_binder->loadDefaultCodes(m_languageCode);
}

// The memory load button is visible only while service mode is on.
void CommunicatorWindow::setServiceMode(bool on)
{
    m_pages.admin->ui.memoryLoadButton->setVisible(on);
}

// The note is kept as a function so panel 3 shows it again in the current language after a
// language change.
void CommunicatorWindow::phoneInputDropped(QLineEdit *edit)
{
    // tr is called inside the lambda, so each call returns the text in the language loaded at that
    // moment.
    const auto note = [] {
        return tr("A telefonszámban csak számjegy és az első helyen \"+\" állhat, legfeljebb "
                  "16 karakter; a többit kihagytuk.");
    };
    // The panel takes the function; the tooltip shows the same text once, just below the field.
    showStatus(3, note);
    // The tooltip is anchored at the field's lower left corner.
    QToolTip::showText(edit->mapToGlobal(QPoint(0, edit->height())), note(), edit);
}

// width is the field's maximum length read in bindPages; for a field of 4 the note reads
// "legfeljebb 4".
void CommunicatorWindow::codeInputDropped(QLineEdit *edit, int width)
{
    // width is captured by value, so the note keeps the same limit after a language change.
    const auto note = [width] {
        return tr("A kódban csak számjegy, A-F, \"?\" és \"x\" állhat, legfeljebb %1 "
                  "karakter; a többit kihagytuk.")
            .arg(width);
    };
    showStatus(3, note);
    QToolTip::showText(edit->mapToGlobal(QPoint(0, edit->height())), note(), edit);
}

// The Delete item empties all eight phone fields, not just the one clicked; the two prefix items
// replace the clicked field's whole text.
void CommunicatorWindow::phoneMenu(QLineEdit *edit, const QPoint &position)
{
    QMenu menu(this);
    const auto &ph = m_pages.phoneNumbers->ui;
    // The lambda captures the page's ui members, which are widget pointers, so it reaches all
    // eight fields when the item runs.
    menu.addAction(tr("Delete"), this, [ph] {
        for (QLineEdit *e : {ph.phone1, ph.phone2, ph.phone3, ph.phone4, ph.phone5, ph.phone6,
                             ph.phone7, ph.phone8})
            e->clear();
    });
    // The field is the action's context, so the item does nothing once the field is gone.
    menu.addAction(QStringLiteral("+3630"), edit,
                   [edit] { edit->setText(QStringLiteral("+3630")); });
    menu.addAction(QStringLiteral("+3620"), edit,
                   [edit] { edit->setText(QStringLiteral("+3620")); });
    menu.exec(edit->mapToGlobal(position));
}

// --- form and image
// -------------------------------------------------------------------------------

int CommunicatorWindow::modelCode() const
{
    // These setters and the getter read or change the session's document; the window keeps no
    // value of its own for them.
    return m_session.document().device().modelCode;
}

void CommunicatorWindow::setModelCode(int code)
{
    m_session.document().setModelCode(code);
}

void CommunicatorWindow::setCompanyText(const QString &text)
{
    m_session.document().setCompanyText(text);
}

void CommunicatorWindow::setFormLayout(FormLayout layout)
{
    m_session.document().setLayout(layout);
}

// The firmware panel is drawn again because the form just shown may carry a firmware version and
// build.
void CommunicatorWindow::showForm()
{
    // Every page is overwritten from the form; unsaved typing on the pages is lost unless
    // commitEdits ran first.
    m_binder->toWidgets(m_form);
    showFirmwarePanel();
}

// The order matters: show, take back what the pages show, then mark that as loaded, so a value the
// pages cannot show never counts as an unsent edit.
void CommunicatorWindow::showLoadedForm(bool withCallers)
{
    showForm();
    // What the pages show of what was loaded is the mark for the unsent edits: a value a page
    // cannot show as loaded (a recipient of a blank number) is no edit of the user's.
    commitEdits();
    // The loaded baseline covers the caller list only when withCallers is true.
    m_session.document().markLoaded(withCallers);
}

// Commits first, so the returned form holds what the pages show now.
CommunicatorForm CommunicatorWindow::shownForm()
{
    commitEdits();
    return m_form;
}

// Every step that reads m_form calls this first; without it, edits still on the pages would not
// reach the form.
void CommunicatorWindow::commitEdits()
{
    // An open grid editor hands its text over when it loses the focus.
    if (QWidget *focus = QApplication::focusWidget(); focus && isAncestorOf(focus))
        focus->clearFocus();
    // The binder overwrites the form from every bound widget.
    m_binder->fromWidgets(m_form);
}

// Order matters: edits of the other windows come in first, the binder's refresh runs before the
// commit, and only then is the form packed into the image.
void CommunicatorWindow::packInto(MemoryImage &image)
{
    // The session takes the other windows' edits; this window is named so it is not asked for its
    // own.
    m_session.collectEdits(this);
    // Must run before commitEdits so the refreshed widget values are the ones committed.
    m_binder->refreshBeforeSend();
    commitEdits();
    // The document packs the form into the given image by the send rules.
    m_session.document().packForSend(image);
    // The send rules may have changed the form (unticked items, the GPRS account choice).
    m_binder->toWidgets(m_form);
}

// The commit runs first, so values the image does not carry keep what the user typed.
void CommunicatorWindow::unpackFrom(MemoryImage &image, bool afterDeviceRead)
{
    commitEdits(); // what the image does not feed stays as the user left it
    // afterDeviceRead is true when the image came from the device, as the imageRead connection
    // passes.
    m_session.document().decode(image, afterDeviceRead);
    showLoadedForm();
    // The other windows are told the form changed, with this window named as the one that showed
    // it.
    m_session.formShown(this);
}

// Commits first so the caller grid's text and rights are in the form before the document packs
// them.
void CommunicatorWindow::packCallerList(MemoryImage &image)
{
    commitEdits();
    m_session.document().packCallerList(image);
}

// Panel 2 keeps the function, so the text is rebuilt on a language change and by every later call.
void CommunicatorWindow::showFirmwarePanel()
{
    // The order of choice: the form's version, then the engine's version once a check has answered
    // or in demo mode, else a dash.
    showStatus(2, [this] {
        const CommandEngine &engine = m_session.engine();
        // The version is stored as one number with one decimal: 89 becomes "8.9", and with build 3
        // "8.9.3".
        const auto majorMinor = [](int version) {
            return QString::number(version / 10) + QLatin1Char('.') + QString::number(version % 10);
        };
        // tr runs inside the function, so the prefix follows the current language.
        QString text = tr("Firmware: ");
        // A read brings version and build; the version check the version alone. Until one of
        // them has answered the version is not known.
        // The build only where the device names one: "8.9" stays "8.9" after a read.
        if (m_form.firmwareVersion > 0)
            text +=
                majorMinor(m_form.firmwareVersion) +
                (m_form.firmwareBuild > 0 ? QLatin1Char('.') + QString::number(m_form.firmwareBuild)
                                          : QString());
        else if ((m_versionKnown || engine.demoMode()) && engine.firmwareVersion() > 0)
            text += majorMinor(engine.firmwareVersion());
        else
            text += QStringLiteral("–");
        // Demo mode is marked after the version whatever source the version came from.
        if (engine.demoMode())
            text += QStringLiteral(" (") + tr("DEMO mód, nincs eszköz") + QLatin1Char(')');
        return text;
    });
}

// Buttons and their menu items are switched together, so neither path can start a transfer the
// other refuses.
void CommunicatorWindow::setTransferEnabled(bool enabled)
{
    for (QWidget *w :
         {static_cast<QWidget *>(m_ui->readButton), static_cast<QWidget *>(m_ui->sendButton)})
        w->setEnabled(enabled);
    m_ui->actionRead->setEnabled(enabled);
    m_ui->actionSend->setEnabled(enabled);
}

// --- status bar
// -------------------------------------------------------------------------------------

void CommunicatorWindow::buildStatusBar()
{
    // Panels 0 to 2 get fixed minimum widths; panel 3, for messages, and panel 4, for the version,
    // start at zero.
    static const int widths[StatusPanels] = {90, 110, 130, 0, 0};
    for (int i = 0; i < StatusPanels; ++i) {
        auto *label = new QLabel(this);
        label->setObjectName(QStringLiteral("statusPanel%1").arg(i));
        label->setMinimumWidth(widths[i]);
        label->setFrameShape(QFrame::StyledPanel);
        // A long message is cut at the panel's edge (its whole text in the tooltip) instead of
        // widening the window past the screen and pushing the other panels out.
        if (i == 3)
            label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        // Only panel 3 gets a stretch factor, so it takes the bar's spare width.
        statusBar()->addWidget(label, i == 3 ? 1 : 0);
        m_panels[i] = label;
    }
}

// at() assumes a valid panel index; setStatusPanel is the path that checks the range.
QString CommunicatorWindow::statusPanel(int panel) const
{
    return m_panels.at(panel)->text();
}

// Panel 3 gets special handling for the modem's way back: while the "way back" text shows, the
// text before it is kept, and the "back to normal" text brings it back.
void CommunicatorWindow::setStatusPanel(int panel, const QString &text)
{
    // A panel out of range is ignored, so engine signals with any number cannot reach a missing
    // label.
    if (panel < 0 || panel >= StatusPanels)
        return;
    // The two engine texts are compared in the current language, since the engine emits them
    // translated.
    if (panel == 3) {
        const QString wayBack =
            QCoreApplication::translate("CommandEngine", "A GSM modem visszakapcsolása...");
        const QString back =
            QCoreApplication::translate("CommandEngine", "A modul ismét normál üzemmódban.");
        // When the back text arrives but the panel shows anything else, such as a result that
        // arrived meanwhile, the panel stays as it is.
        if (text == back) {
            // A result shown meanwhile stays; otherwise what stood there before comes back.
            if (m_panels[3]->text() != wayBack)
                return;
            // The saved text is taken out and cleared, so a second back text cannot restore it
            // twice.
            const std::optional<PanelText> before = std::exchange(m_beforeWayBack, std::nullopt);
            // With nothing saved, or an empty text saved, the function goes on and shows the back
            // text itself.
            if (before && !before->text.isEmpty()) {
                m_panels[3]->setText(before->text);
                m_panels[3]->setToolTip(before->text);
                m_panelTexts[3] = before->make;
                return;
            }
        } else if (text == wayBack && m_panels[3]->text() != wayBack) {
            // The text is saved only when the way-back text is not already shown, so a repeated
            // way-back text keeps the earlier result.
            m_beforeWayBack = PanelText{m_panels[3]->text(), m_panelTexts[3]};
        }
    }
    // The old function is dropped first; a text that is no engine text stays in the language it
    // was set in.
    m_panelTexts[panel] = nullptr;
    // A text equal to a translated engine text gets a function that translates it again: the panel
    // then follows a language change.
    for (const char *source : EngineStatusTexts) {
        if (text == QCoreApplication::translate("CommandEngine", source)) {
            // source points to the static table, so the pointer held by the lambda stays valid.
            m_panelTexts[panel] = [source] {
                return QCoreApplication::translate("CommandEngine", source);
            };
            break;
        }
    }
    m_panels[panel]->setText(text);
    // Only panel 3 gets a tooltip, because only it cuts long texts.
    m_panels[panel]->setToolTip(panel == 3 ? text : QString());
}

// Shows the text right away and keeps the function for retranslateStatusPanels; only at() checks
// the panel index.
void CommunicatorWindow::showStatus(int panel, std::function<QString()> text)
{
    m_panels.at(panel)->setText(text());
    m_panels.at(panel)->setToolTip(panel == 3 ? m_panels.at(panel)->text() : QString());
    // The function is moved in last, after it has been called for the current text.
    m_panelTexts.at(panel) = std::move(text);
}

// Panels set with a plain text and no function keep their text on a language change.
void CommunicatorWindow::retranslateStatusPanels()
{
    // Each panel with a function shows its text again in the new language.
    for (int i = 0; i < StatusPanels; ++i)
        if (m_panelTexts[i]) {
            m_panels[i]->setText(m_panelTexts[i]());
            m_panels[i]->setToolTip(i == 3 ? m_panels[i]->text() : QString());
        }
}

// A non-empty version text wins over the built text in panel 4 and in the About message.
void CommunicatorWindow::setVersionText(const QString &text, bool shown)
{
    m_versionText = text;
    // Visibility of the About item also decides whether panel 4 shows the built text or nothing.
    m_ui->actionAbout->setVisible(shown);
    updateVersionPanel();
}

// Three cases in order: a set version text; nothing when About is hidden; else the reader title,
// About's caption and ProgramDate.
void CommunicatorWindow::updateVersionPanel()
{
    // isVisible on an action reads its own visible flag, set by setVersionText.
    if (!m_versionText.isEmpty()) {
        setStatusPanel(4, m_versionText);
        return;
    }
    // With About hidden and no version text, panel 4 is cleared.
    if (!m_ui->actionAbout->isVisible()) {
        setStatusPanel(4, QString());
        return;
    }
    // The ampersand of the menu shortcut is removed from the caption before it goes into the
    // panel.
    setStatusPanel(4, m_brand.readerTitle + QLatin1Char(' ') +
                          m_ui->actionAbout->text().remove(QLatin1Char('&')) + QLatin1Char(' ') +
                          ProgramDate);
}

// --- engine
// -------------------------------------------------------------------------------------------

void CommunicatorWindow::bindEngine()
{
    // The engine is the session's, so the window only connects to it and never owns it.
    CommandEngine &engine = m_session.engine();
    connect(&engine, &CommandEngine::statusText, this, &CommunicatorWindow::setStatusPanel);
    // m_progressForRead picks the bar: requestRead sets it and startSend clears it before their
    // command starts.
    connect(&engine, &CommandEngine::progressChanged, this, [this](int value, int maximum) {
        // The choice is read on each signal, so it follows the command started last from this
        // window.
        QProgressBar *bar = m_progressForRead ? m_ui->readProgress : m_ui->sendProgress;
        bar->setMaximum(maximum);
        bar->setValue(value);
        // The caller list's own transfers move its page's bar too.
        const int code = m_session.engine().commandCode();
        // The caller list page's own bar moves only while the engine runs one of the two caller
        // list commands.
        if (code == CommandEngine::ReadCallerList || code == CommandEngine::WriteCallerList) {
            QProgressBar *callers = m_pages.callerList->ui.callerProgress;
            callers->setMaximum(maximum);
            callers->setValue(value);
        }
    });
    // The chosen bar follows the engine and the other is hidden; the cancel button is visible
    // exactly while a bar is.
    connect(&engine, &CommandEngine::progressVisible, this, [this](bool visible) {
        (m_progressForRead ? m_ui->readProgress : m_ui->sendProgress)->setVisible(visible);
        (m_progressForRead ? m_ui->sendProgress : m_ui->readProgress)->hide();
        // A transfer runs until it ends or the user stops it; stopped, it counts as failed.
        m_ui->cancelTransferButton->setVisible(visible);
    });
    // The engine decides when read and send are possible, for example after a version check.
    connect(&engine, &CommandEngine::transferButtonsEnabled, this,
            &CommunicatorWindow::setTransferEnabled);
    // The first answered check marks the version as known for the firmware panel and for
    // prepareForOpening.
    connect(&engine, &CommandEngine::versionChecked, this, [this] {
        // The flag is never cleared here, so it stays set for later openings of the window.
        m_versionKnown = true;
        showFirmwarePanel();
    });
    // The caller list's read and upload buttons follow the engine's own signal, not the transfer
    // buttons' one.
    connect(&engine, &CommandEngine::callerListButtonsEnabled, this, [this](bool enabled) {
        m_pages.callerList->ui.callerReadButton->setEnabled(enabled);
        m_pages.callerList->ui.callerUploadButton->setEnabled(enabled);
    });
    connect(&engine, &CommandEngine::message, this, &CommunicatorWindow::inform);
    // A write that ends part way says what the device now holds.
    connect(&engine, &CommandEngine::writeFailed, this, &CommunicatorWindow::inform);
    connect(&engine, &CommandEngine::callerListFailed, this, &CommunicatorWindow::inform);
    // The prompt opens without blocking, as askSecurityCode requires.
    connect(&engine, &CommandEngine::securityCodeRequested, this,
            &CommunicatorWindow::askSecurityCode);
    // The engine may ask for a full send itself; it goes through the same confirmation as the Send
    // button.
    connect(&engine, &CommandEngine::sendAllRequested, this, &CommunicatorWindow::requestSend);
    // After an upload only the status changes; after a read the grid is filled from the session
    // image and that becomes the caller baseline.
    connect(&engine, &CommandEngine::callerListFinished, this, [this](bool written) {
        if (written) {
            showStatus(3, [] { return tr("Vezérlő telefonszámok feltöltése sikeres!"); });
            return;
        }
        // Commits first, so values on other pages are not lost when the pages are redrawn from the
        // form.
        commitEdits();
        // The read caller list is decoded from the session image into the document.
        m_session.document().decodeCallerList(m_session.image());
        m_binder->toWidgets(m_form);
        // Committing again makes the form match what the pages can show, as in showLoadedForm,
        // before the callers are marked as sent.
        commitEdits();
        // Marks the caller list as matching the device, so it no longer counts as unsent edits.
        m_session.document().markCallersSent();
        // The other windows learn that the form changed, with this window as the one that showed
        // it.
        m_session.formShown(this);
    });
    // A full read lands in the session image first; it is decoded with afterDeviceRead set to
    // true.
    connect(&m_session, &CommunicatorSession::imageRead, this,
            [this] { unpackFrom(m_session.image(), true); });
    // The compact views edit the same form: this window's edits go in before theirs, and
    // their changes show here, so that a send from either window carries both.
    connect(&m_session, &CommunicatorSession::formCommitRequested, this, [this](QObject *editor) {
        // The window that asked for the commit is named, so this window never commits on its own
        // request.
        if (editor != this)
            commitEdits();
    });
    // Changes this window made itself are already shown and are skipped.
    connect(&m_session, &CommunicatorSession::formChanged, this, [this](QObject *editor) {
        if (editor != this)
            showForm();
    });

    // Cancel goes straight to the engine; the guard does not hold it back.
    connect(m_ui->cancelTransferButton, &QPushButton::clicked, &engine, &CommandEngine::cancel);
    connect(m_ui->readButton, &QPushButton::clicked, this, &CommunicatorWindow::requestRead);
    connect(m_ui->sendButton, &QPushButton::clicked, this, &CommunicatorWindow::requestSend);
    connect(m_ui->restartButton, &QPushButton::clicked, this, &CommunicatorWindow::requestRestart);
    // The clock button runs the same engine command as both clock menu items.
    connect(m_ui->clockButton, &QPushButton::clicked, &engine, &CommandEngine::synchroniseClock);
    // The label shows the engine's count of resends as it changes.
    connect(&engine, &CommandEngine::resendCountChanged, this, [this](int count) {
        m_ui->resendLabel->setText(QStringLiteral("TX_re_semd: ") + QString::number(count));
    });
    // Every sixth tick of the engine's normal pace.
    m_firmwareBlink = new QTimer(this);
    // The timer runs only while a newer firmware is announced; setNewFirmwareAvailable starts and
    // stops it.
    m_firmwareBlink->setInterval(300);
    // Each tick flips the lit property and redraws the label either red or transparent.
    connect(m_firmwareBlink, &QTimer::timeout, this, [this] {
        // The text blinks in place: the label keeps its room, so the button beside it stays
        // where the user aims.
        QLabel *label = m_pages.basicData->ui.newFirmwareLabel;
        // The property starts as true in setNewFirmwareAvailable, so the first tick turns the text
        // transparent.
        const bool lit = !label->property("lit").toBool();
        label->setProperty("lit", lit);
        // A transparent color hides the text without hiding the label, so its room in the layout
        // stays.
        label->setStyleSheet(lit ? QStringLiteral("color: red; font-weight: bold;")
                                 : QStringLiteral("color: transparent; font-weight: bold;"));
    });
    // The PC's clock and the customer beside the buttons, once a second.
    auto *clock = new QTimer(this);
    // Once a second the clock label and the customer name are drawn again.
    clock->setInterval(1000);
    connect(clock, &QTimer::timeout, this, &CommunicatorWindow::showClockAndCustomer);
    clock->start();
    // The first call makes both labels show before the timer's first tick.
    showClockAndCustomer();
}

// The customer name is read from the basic data page each time, so typing shows beside the buttons
// within a second.
void CommunicatorWindow::showClockAndCustomer()
{
    // The PC's local time, as year.month.day hours:minutes:seconds.
    m_ui->clockLabel->setText(
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy.MM.dd HH:mm:ss")));
    // tr runs on each call, so the prefix follows a language change within a second.
    m_ui->customerLabel->setText(tr("Ügyfél:") + QLatin1Char(' ') +
                                 m_pages.basicData->ui.customerName->text());
}

// A busy session is refused with its explanation before any question about unsent edits.
void CommunicatorWindow::requestRead()
{
    // One command at a time: whatever runs keeps the line until it ends.
    if (m_session.busy()) {
        // The refusal text comes from the session, so it names the command that keeps the line.
        inform(m_session.refusalText());
        return;
    }
    // The read overwrites unsent edits, so they are listed first unless confirmations are off.
    whenEditsMayGo(tr("Az olvasás felülírja őket az eszközben tárolt értékekkel."), [this] {
        // Set before the read starts, so its first progress signal moves the read bar.
        m_progressForRead = true;
        // readRequested is emitted before the engine starts, on both paths through whenEditsMayGo.
        emit readRequested();
        m_session.engine().readAll();
    });
}

// Gathers every window's edits into the form before the document compares it with its loaded
// baseline.
QStringList CommunicatorWindow::unsentEdits()
{
    // The other windows hand over their edits first, as the commit request connection shows.
    m_session.collectEdits(this);
    commitEdits();
    return m_session.document().unsentEdits();
}

// The count goes into the sentence as a number, such as 3 for three unsent settings.
QString CommunicatorWindow::unsentEditsText(qsizetype count)
{
    return tr("%1 beállítás módosítása még nincs elküldve az eszközbe.").arg(count);
}

// Runs then at once when confirmations are off or nothing is unsent; otherwise then runs only if
// the user answers Yes.
void CommunicatorWindow::whenEditsMayGo(const QString &consequence, std::function<void()> then)
{
    // With confirmations off the edits are not even collected.
    const QStringList edits = confirmationsOff() ? QStringList() : unsentEdits();
    // Runs the action directly, without a dialog.
    if (edits.isEmpty())
        return then();
    // One line per edit, "page: setting", for at most the first eight.
    QStringList captions;
    for (const QString &name : edits.mid(0, 8))
        captions << QStringLiteral("• ") + SettingsCompare::pageCaption(name) +
                        QStringLiteral(": ") + SettingCaptions::caption(name);
    // With 11 edits, eight lines are shown, then an ellipsis, and the sentence still counts 11.
    if (edits.size() > 8)
        captions << QStringLiteral("…");
    // The question joins the count, the consequence and the final query into one text.
    QMessageBox *box = ask(unsentEditsText(edits.size()) + QLatin1Char(' ') + consequence +
                               QLatin1Char(' ') + tr("Folytatja?"),
                           std::move(then), captions.join(QLatin1Char('\n')));
    box->setObjectName(QStringLiteral("unsentEditsQuestion"));
    // The default button is No, so a hasty Enter keeps the edits.
    box->setDefaultButton(QMessageBox::No);
}

// With confirmations off the send starts without the preview and without the write checks.
void CommunicatorWindow::requestSend()
{
    if (m_session.busy()) {
        inform(m_session.refusalText());
        return;
    }
    // The busy check comes first, so even without confirmation a busy session refuses.
    if (confirmationsOff()) {
        startSend();
        return;
    }
    QList<SendChanges::Change> changes;
    // Fills changes with every setting the send would alter and returns the lists whose device
    // value is not among their choices.
    const QStringList unknown = previewSend(&changes);
    // The headline always opens the details, even when changes is empty.
    QStringList details{SendChanges::headline(changes)};
    // The unknown-value lists are added only when there are any.
    if (!unknown.isEmpty())
        details << tr("Ezeknél a listáknál az eszköz értéke nincs a választható elemek között:") +
                       QLatin1Char('\n') + unknown.join(QLatin1Char('\n'));
    // The checks the tool's write and check commands make, on what this send would write
    // (previewSend has just taken the pages into the form).
    const QList<WriteChecks::Finding> findings = WriteChecks::check(m_form, modelCode());
    // One line per finding, each with its severity text in front.
    QStringList lines;
    for (const WriteChecks::Finding &f : findings) {
        // The lists above say what becomes of an unknown value already.
        if (f.rule == WriteChecks::Rule::UnknownValue && !unknown.isEmpty())
            continue;
        // The setting as its page names it, not by the tool's name.
        QString message = f.message;
        // A message that starts with the setting's own name gets that name replaced: "X: ..."
        // becomes "page – caption: ...".
        if (!f.setting.isEmpty() && message.startsWith(f.setting + QLatin1Char(':')))
            message.replace(0, f.setting.size(),
                            SettingsCompare::pageCaption(f.setting) + QStringLiteral(" – ") +
                                SettingCaptions::caption(f.setting));
        // The severity's text comes from WriteChecks, so the line reads as the tool would say it.
        lines << WriteChecks::severityText(f.severity) + QStringLiteral(": ") + message;
    }
    // No finding adds no section at all.
    if (!lines.isEmpty()) {
        details << tr("Az ellenőrzés ezeket találta:") + QLatin1Char('\n') +
                       lines.join(QLatin1Char('\n'));
    }
    // The sections of the details are separated by blank lines.
    QMessageBox *box = ask(
        tr("Biztosan el akarja küldeni az adatokat?"), [this] { startSend(); },
        details.join(QStringLiteral("\n\n")));
    // Every setting the send changes, in a scrolled box of its own, open from the start.
    if (!changes.isEmpty()) {
        // The detailed text lists every change, one per line.
        box->setDetailedText(SendChanges::text(changes));
        // QMessageBox adds its show-details button with ActionRole, so clicking that button opens
        // the details at once.
        for (QAbstractButton *button : box->buttons())
            if (box->buttonRole(button) == QMessageBox::ActionRole)
                button->click();
        // A line a setting, wide enough to read without wrapping, scrolled when long.
        if (auto *list = box->findChild<QTextEdit *>()) {
            // No wrapping keeps one setting per line; the text edit scrolls instead.
            list->setLineWrapMode(QTextEdit::NoWrap);
            // The minimum width keeps most lines readable without scrolling sideways.
            list->setMinimumWidth(600);
        }
    }
    // With an error among them, a hasty Enter keeps the device as it is.
    if (WriteChecks::hasErrors(findings))
        box->setDefaultButton(QMessageBox::No);
}

// Packs what a send would write into copies of the image and document, so the session's image and
// document keep their state.
QStringList CommunicatorWindow::previewSend(QList<SendChanges::Change> *changes)
{
    // unsentEdits also commits the pages into the form.
    const QStringList edits = unsentEdits();
    // A copy of the form as the user left it, taken before the send's refresh, so changes can tell
    // the user's edits apart from the send rules' ones.
    const CommunicatorForm edited = m_form;
    // The bytes as the send will pack them, without touching the image or the form yet.
    m_binder->refreshBeforeSend();
    // The form now holds the refreshed widget values the send would pack.
    commitEdits();
    // The image the device held when it was last loaded, the base of the comparison.
    const MemoryImage &device = m_session.document().loadedImage();
    // A copy of the session image on the heap, so packing leaves the real image untouched.
    auto packed = std::make_unique<MemoryImage>(m_session.image());
    // A copy of the document packs, so the session's document does not change either.
    DeviceDocument sending = m_session.document();
    // After packing, the bytes past the send's reach are put back from the device image, so a
    // reach r keeps bytes r to Size - 1 as the device holds them.
    sending.packForSend(*packed);
    // What lies beyond the send's reach stays as the device holds it.
    if (const int reach = m_session.engine().sendAllReach(); reach < MemoryImage::Size)
        packed->store(reach, device.view(reach, MemoryImage::Size - reach));
    *changes = SendChanges::list(CompareSource::formOf(device), CompareSource::formOf(*packed),
                                 edited, edits);
    // Described from the packed image, the form and the document's context.
    return UnknownChoices::describe(m_pages, *packed, m_form, m_session.document().context());
}

// Only the bar choice is set here; the engine asks for the packed image through prepareSend as it
// starts.
void CommunicatorWindow::startSend()
{
    // Cleared so progress signals of this send move the send bar.
    m_progressForRead = false;
    // The engine asks for the packed image (prepareSend) as it starts.
    m_session.engine().sendAll();
}

// The restart asks even when confirmations are off, since it does not go through confirmationsOff.
void CommunicatorWindow::requestRestart()
{
    // The engine restarts the module only on Yes.
    ask(tr("Biztosan újra akarja indítani a modult?"), [this] { m_session.engine().restart(); });
}

// The checked No-confirm item is what turns the questions off; its toggle also stores the choice
// in the settings.
bool CommunicatorWindow::confirmationsOff() const
{
    return m_ui->actionNoConfirm->isChecked();
}

// Non-blocking: open() returns at once and onYes runs later, only on Yes, so the returned box may
// still be changed by the caller.
QMessageBox *CommunicatorWindow::ask(const QString &text, std::function<void()> onYes,
                                     const QString &details)
{
    // Question box with Yes and No, titled like the window.
    auto *box = new QMessageBox(QMessageBox::Question, windowTitle(), text,
                                QMessageBox::Yes | QMessageBox::No, this);
    box->setInformativeText(details);
    box->setObjectName(QStringLiteral("question"));
    // The box deletes itself when closed; the caller's pointer is valid only until the user
    // answers.
    box->setAttribute(Qt::WA_DeleteOnClose);
    // onYes is moved into the connection, so it lives as long as the box.
    connect(box, &QMessageBox::finished, this, [onYes = std::move(onYes)](int result) {
        if (result == QMessageBox::Yes)
            onYes();
    });
    // open() makes the box window-modal without blocking the event loop.
    box->open();
    // Returned so callers can set details, default button or object name.
    return box;
}

// Non-blocking information box that deletes itself when closed.
void CommunicatorWindow::inform(const QString &text)
{
    auto *box =
        new QMessageBox(QMessageBox::Information, windowTitle(), text, QMessageBox::Ok, this);
    box->setObjectName(QStringLiteral("message"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    // open() returns at once, so several messages can stand open together.
    box->open();
}

// The engine waits, suspended, for the code: the prompt must not block inside its step.
void CommunicatorWindow::askSecurityCode()
{
    // A second request while the dialog is open is dropped, so the engine gets one answer for one
    // prompt.
    if (m_unlockOpen)
        return;
    // The flag is cleared in the finished handler, whatever the answer.
    m_unlockOpen = true;
    auto *dialog =
        new CodeDialog(tr("PC biztonsági kód"), {tr("Kérem adja meg a biztonsági kódot")}, this);
    dialog->setObjectName(QStringLiteral("unlockDialog"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Every way of closing the dialog answers the engine: submit the first value on accept, cancel
    // otherwise, so its suspended step can go on.
    connect(dialog, &QDialog::finished, this, [this, dialog](int result) {
        m_unlockOpen = false;
        // The first field holds the code, the only one this dialog asks for.
        if (result == QDialog::Accepted)
            m_session.engine().submitSecurityCode(dialog->values().constFirst());
        else
            m_session.engine().cancelSecurityCode();
    });
    // open() keeps the event loop running while the engine waits.
    dialog->open();
}

// Asks for the old code, the new code and its repeat; the engine checks them and returns an error
// text or an empty string.
void CommunicatorWindow::changeSecurityCode()
{
    auto *dialog =
        new CodeDialog(tr("Security PC Code"),
                       {tr("Please give me Security PC OLD code"),
                        tr("Please give me Security PC NEW code"), tr("Repeat security CODE")},
                       this);
    dialog->setObjectName(QStringLiteral("codeChangeDialog"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Only acceptance calls the engine; cancelling changes nothing.
    connect(dialog, &QDialog::accepted, this, [this, dialog] {
        const QStringList codes = dialog->values();
        // The three values are passed in the order their prompts stand.
        const QString error = m_session.engine().changeSecurityCode(codes[0], codes[1], codes[2]);
        // An empty error means the change went through and nothing is shown.
        if (!error.isEmpty())
            inform(error);
    });
    dialog->open();
}

// The dialog deletes itself when closed; then runs only when the user accepts a value.
void CommunicatorWindow::askNumber(const QString &title, const QString &prompt,
                                   std::function<void(int)> then)
{
    auto *dialog = new QInputDialog(this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(title);
    dialog->setLabelText(prompt);
    dialog->setInputMode(QInputDialog::IntInput);
    // Values outside 0 to 65535 cannot be entered.
    dialog->setIntRange(0, 65535);
    // intValueSelected is emitted only on acceptance, so cancelling calls nothing.
    connect(dialog, &QInputDialog::intValueSelected, this,
            [then = std::move(then)](int value) { then(value); });
    // Non-blocking like the other dialogs of the window.
    dialog->open();
}

// --- menus
// ---------------------------------------------------------------------------------------------

void CommunicatorWindow::bindMenus()
{
    // Each menu item goes through the same request functions as the buttons, so confirmations and
    // busy checks are shared.
    Ui::CommunicatorWindow &ui = *m_ui;
    CommandEngine &engine = m_session.engine();
    connect(ui.actionRead, &QAction::triggered, this, &CommunicatorWindow::requestRead);
    connect(ui.actionSend, &QAction::triggered, this, &CommunicatorWindow::requestSend);
    connect(ui.actionRestart, &QAction::triggered, this, &CommunicatorWindow::requestRestart);
    // Both clock items run the same engine command.
    connect(ui.actionClockGsm, &QAction::triggered, &engine, &CommandEngine::synchroniseClock);
    connect(ui.actionClock, &QAction::triggered, &engine, &CommandEngine::synchroniseClock);
    connect(ui.actionPhoneLineReset, &QAction::triggered, &engine, &CommandEngine::phoneLineReset);
    connect(ui.actionExit, &QAction::triggered, this, &QWidget::close);
    // The version item asks for a check with true; the engine's versionChecked then updates the
    // firmware panel.
    connect(ui.actionVersion, &QAction::triggered, &engine,
            [&engine] { engine.checkVersion(true); });
    connect(ui.actionPcCode, &QAction::triggered, this, &CommunicatorWindow::changeSecurityCode);
    // Stores "1" when confirmations are turned off and "0" when turned on.
    connect(ui.actionNoConfirm, &QAction::toggled, this, [this](bool off) {
        m_settings.write(QStringLiteral("Confirm"),
                         off ? QStringLiteral("1") : QStringLiteral("0"));
    });
    // The own profile setting stores "True" when the profile is disabled and "False" when enabled.
    connect(ui.actionProfileDisable, &QAction::toggled, this, [this](bool off) {
        m_settings.write(QStringLiteral("custom"),
                         off ? QStringLiteral("True") : QStringLiteral("False"));
    });
    // The own profile keeps image bytes 0-1023 as they are; the pages are not packed first.
    connect(ui.actionProfileSave, &QAction::triggered, this, [this] {
        // Saves the session image as it is, into the own profile path under the start directory.
        const OwnProfile::Result result =
            OwnProfile::save(OwnProfile::path(m_startDirectory), m_session.image());
        // A failed save shows the error; success shows nothing.
        if (!result.ok)
            inform(result.error);
    });
    connect(ui.actionSaveFile, &QAction::triggered, this, &CommunicatorWindow::saveFile);
    connect(ui.actionOpenFile, &QAction::triggered, this, &CommunicatorWindow::openFile);
    connect(ui.actionSend256, &QAction::triggered, &engine, &CommandEngine::developerSend256);
    connect(ui.actionRead256, &QAction::triggered, &engine, &CommandEngine::developerRead256);
    // The developer RS232 call asks for a number first, like the test call.
    connect(ui.actionRs232Call, &QAction::triggered, this, [this] {
        askNumber(QStringLiteral("RS232 call"), QStringLiteral("RS232 number:"),
                  [this](int n) { m_session.engine().developerRs232Call(n); });
    });
    // The unlock item opens the same prompt the engine opens when it wants the code.
    connect(ui.actionUnlock, &QAction::triggered, this, &CommunicatorWindow::askSecurityCode);
    connect(ui.actionEventDelete, &QAction::triggered, &engine, &CommandEngine::eraseLogs);
    // A set version text replaces the built text, as in panel 4.
    connect(ui.actionAbout, &QAction::triggered, this, [this] {
        inform(m_versionText.isEmpty()
                   ? m_brand.readerTitle + QStringLiteral(" program version ") + ProgramDate
                   : m_versionText);
    });
    connect(ui.actionGreek, &QAction::triggered, this, &CommunicatorWindow::greekChosen);
    // The six modem items are handed to ModemMenu, which runs their functions through the session.
    auto *modemMenu = new ModemMenu(m_session, this,
                                    {ui.actionSimPin, ui.actionImei, ui.actionDataCall,
                                     ui.actionVoiceCall, ui.actionSmsTest, ui.actionResetGsm});
    // Messages from the modem functions show as information boxes.
    connect(modemMenu, &ModemMenu::message, this, &CommunicatorWindow::inform);
    // The modem functions report in the status bar like the engine's own commands.
    const auto panel3 = [this](const QString &text) { setStatusPanel(3, text); };
    // Status texts of the modem, SIM phone book and modem commands go through setStatusPanel to
    // panel 3, so the way-back handling applies to them too.
    connect(&m_session.modem(), &ModemExchange::statusText, this, panel3);
    connect(&m_session.simPhoneBook(), &SimPhoneBook::statusText, this, panel3);
    connect(&m_session.modemCommands(), &ModemCommands::statusText, this, panel3);

    // The group makes the language items exclusive: checking one unchecks the others.
    auto *languages = new QActionGroup(this);
    // Exclusive is set explicitly, so exactly one language stays checked.
    languages->setExclusive(true);
    const std::array<QAction *, 10> items = {
        ui.actionLanguage0, ui.actionLanguage1, ui.actionLanguage2, ui.actionLanguage3,
        ui.actionLanguage4, ui.actionLanguage5, ui.actionLanguage6, ui.actionLanguage7,
        ui.actionLanguage8, ui.actionLanguage9};
    // The code is the item's index: actionLanguage3 gives code 3.
    for (int code = 0; code < int(items.size()); ++code) {
        languages->addAction(items[code]);
        // A chosen language is stored in the settings and announced; languageApplied runs later,
        // once it is applied.
        connect(items[code], &QAction::triggered, this, [this, code] {
            m_settings.write(QStringLiteral("Language"), QString::number(code));
            // The window only emits the choice; loading the translation happens elsewhere.
            emit languageChosen(code);
        });
    }
}

// Checks the item at the code's position in the language menu and unchecks the others; a code out
// of range leaves all unchecked.
void CommunicatorWindow::setLanguageChecked(int code)
{
    const QList<QAction *> items = m_ui->menuLanguage->actions();
    // Items are compared by position in the menu's action list.
    for (int i = 0; i < items.size(); ++i)
        items[i]->setChecked(i == code);
}

// The code is stored even when out of range, so the loaders and the menu caption read it as it
// came.
void CommunicatorWindow::languageApplied(int code)
{
    // m_languageCode is what bindContactIdPage's loaders and applyLanguageMenuCaption read.
    m_languageCode = code;
    // An out-of-range code changes nothing else.
    if (code < 0 || code >= LanguageList::Count)
        return;
    // Only codes 0 and 1 show the GSM information and Monitor+AT items.
    const bool gsmItems = code <= 1;
    m_ui->actionGsmInfo->setVisible(gsmItems);
    m_ui->actionMonitorAt->setVisible(gsmItems);
    // Both wordings are set again in the new language.
    applySizeWording();
    applyLanguageMenuCaption();
}

// The language menu keeps its two-language caption, except in Hungarian.
void CommunicatorWindow::applyLanguageMenuCaption()
{
    // Code 0 gets the one-language caption; every other code keeps the title retranslateUi gave
    // it.
    if (m_languageCode == 0)
        m_ui->menuLanguage->setTitle(tr("Nyelv kiválasztása"));
}

// Shows the page and selects it in every tab widget up the chain, so nested pages become visible
// too.
void CommunicatorWindow::showPage(const QString &designedCaption)
{
    // An unknown caption gives nullptr and the loop does nothing.
    QWidget *shown = page(designedCaption);
    // Each tab widget up the chain shows the page that leads to it.
    for (QWidget *child = shown; child; child = child->parentWidget()) {
        // A tab page's parent is the tab widget's stack, whose parent is the tab widget.
        QWidget *stack = child->parentWidget();
        // For input 3, "Bemenet 3." is selected in the inputs' tabs, then the inputs tab in the
        // top-level tabs.
        if (auto *tabs = stack ? qobject_cast<QTabWidget *>(stack->parentWidget()) : nullptr)
            tabs->setCurrentWidget(child);
    }
}

// The flag is kept; the button and blinking label follow it.
void CommunicatorWindow::setNewFirmwareAvailable(bool available)
{
    // m_newFirmware remembers the last value given.
    m_newFirmware = available;
    auto &basic = m_pages.basicData->ui;
    basic.firmwareButton->setVisible(available);
    // With no new firmware the blinking stops and the label disappears.
    if (!available) {
        m_firmwareBlink->stop();
        basic.newFirmwareLabel->hide();
        return;
    }
    // The label starts lit, red and bold, before the timer's first tick turns it off.
    basic.newFirmwareLabel->show();
    basic.newFirmwareLabel->setProperty("lit", true);
    basic.newFirmwareLabel->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    // Starting only when stopped keeps a repeated call from restarting the blink.
    if (!m_firmwareBlink->isActive())
        m_firmwareBlink->start();
}

// Readies the window for a model before it opens: first pages, an empty search, the model picture,
// transfer gating and the caller row labels.
void CommunicatorWindow::prepareForOpening(int modelCode)
{
    // Every page group opens on its first page ("Alapadatok", "Belső memória", "Kimenet 1." ...).
    for (QTabWidget *tabs : findChildren<QTabWidget *>()) {
        // Each tab widget opens on its first visible tab; hidden tabs are skipped, and with all of
        // them hidden the current tab stays.
        for (int i = 0; i < tabs->count(); ++i) {
            // The first visible tab wins; the loop then moves to the next tab widget.
            if (tabs->isTabVisible(i)) {
                tabs->setCurrentIndex(i);
                break;
            }
        }
    }
    // A search from an earlier opening does not filter the new list.
    m_pages.callerList->ui.searchEdit->clear();
    // The picture is chosen by model code and recognised family name, scaled to 220 by 150 pixels.
    m_modelPicture->setPixmap(Artwork::modelPicture(
        modelCode, DeviceFamily::recognisedName(modelCode, m_brand), QSize(220, 150)));
    // Read and Send wait for the device's version, unless it has answered already; a window
    // without a device has nothing to wait for.
    if (!m_versionKnown && !m_session.engine().demoMode())
        setTransferEnabled(false);
    // The panel is redrawn because m_versionKnown and demo mode decide what it shows.
    showFirmwarePanel();
    // The caller rows: "1" ... "1000", or "0", "0b", "1", "1b" ... on the door phone model.
    m_pages.callerList->ui.callerGrid->setVerticalHeaderLabels(
        ModelProfile::callerRowLabels(modelCode));
}

// The start directory is where the own profile is saved.
void CommunicatorWindow::setStartDirectory(const QString &directory)
{
    m_startDirectory = directory;
}

// The variant is stored, then the screen-size item's wording is set again from it.
void CommunicatorWindow::setEditionVariant(int variant)
{
    m_editionVariant = variant;
    applySizeWording();
}

// The SIM transfer shows or hides its entry limit check box.
void CommunicatorWindow::setSimEntryLimitShown(bool shown)
{
    m_simTransfer->setEntryLimitShown(shown);
}

// The full edition sizes its window; the compact editions speak of the screen resolution.
void CommunicatorWindow::applySizeWording()
{
    // Variant 50 picks the window-size wording; every other variant picks the screen-resolution
    // wording.
    if (m_editionVariant == 50)
        m_ui->actionScreenSize->setText(tr("Ablak méret beállítása"));
    else
        m_ui->actionScreenSize->setText(tr("Képernyő felbontás beállítása"));
}

// --- files
// ----------------------------------------------------------------------------------------------

void CommunicatorWindow::saveFile()
{
    // The dialog's filter offers only .dat files.
    auto *dialog = new QFileDialog(this, QString(), QString(), tr("Fájl mentése (*.dat)"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without an extension gets ".dat".
    dialog->setDefaultSuffix(QStringLiteral("dat"));
    // The chosen path goes to saveConfigFile; cancelling does nothing.
    connect(dialog, &QFileDialog::fileSelected, this, &CommunicatorWindow::saveConfigFile);
    dialog->open();
}

// Packs the pages into the session image, then saves the image with the customer fields; false
// when saving fails.
bool CommunicatorWindow::saveConfigFile(const QString &path)
{
    // Packing runs the send rules, so the form may change and the pages show it again.
    packInto(m_session.image());
    // The file keeps the caller list as the grid shows it, each number with its rights.
    packCallerList(m_session.image());
    // The file is built from the session image after both packs.
    ConfigFile file;
    // The image is copied into the file as it stands after packing.
    file.image = m_session.image();
    // Empty customer fields are saved, and shown, as a single blank.
    for (int i = 0; i < ConfigFile::CustomerFieldCount; ++i) {
        // An empty customer field becomes a single space in the form itself, so the pages show
        // that space after toWidgets.
        if (m_form.customer[i].isEmpty())
            m_form.customer[i] = QStringLiteral(" ");
        // The file gets the customer fields as they stand after that replacement.
        file.customer[i] = m_form.customer[i];
    }
    // The pages show the form, blanks included, before the file is written, so they show it also
    // when the save fails.
    m_binder->toWidgets(m_form);
    // A failed save shows the error and returns false, with the pages already showing the packed
    // form.
    if (const ConfigFile::Result result = file.save(path); !result) {
        inform(result.error);
        return false;
    }
    // Only the file name, without its folder, goes into the status text.
    const QString name = QFileInfo(path).fileName();
    // The name is captured by value; the function keeps the status text in the current language.
    showStatus(3, [name] { return tr("Fájl mentve: %1").arg(name); });
    return true;
}

// Loads a .dat file into a copy of the session image and applies it; false when loading fails.
bool CommunicatorWindow::openConfigFile(const QString &path)
{
    ConfigFile file;
    // The file starts from a copy of the session image before load reads the file.
    file.image = m_session.image();
    // A failed load shows the error and leaves the session as it was.
    if (const ConfigFile::Result result = file.load(path); !result) {
        inform(result.error);
        return false;
    }
    // The status function captures the file name, so the message follows a language change.
    openConfiguration(
        file, [name = QFileInfo(path).fileName()] { return tr("Fájl megnyitva: %1").arg(name); });
    return true;
}

// Applies a loaded configuration: the image, the baseline, the decoded form and the pages, then
// the status message.
void CommunicatorWindow::openConfiguration(const ConfigFile &file, std::function<QString()> status)
{
    // The session image is replaced by the file's image.
    m_session.image() = file.image;
    // The file's image becomes the loaded baseline, so what came from the file is no unsent edit.
    m_session.document().setLoadedImage(file.image);
    commitEdits(); // what the file does not feed stays as the user left it
    // decodeFile takes the customer fields too.
    m_session.document().decodeFile(m_session.image(), file.customer);
    // true: the caller list, too, counts as loaded from the file.
    showLoadedForm(true);
    // The other windows learn that the form changed, with this window named.
    m_session.formShown(this);
    // The status function is moved in, so the panel follows later language changes.
    showStatus(3, std::move(status));
}

// Unsent edits are confirmed before the dialog opens, since opening a file overwrites them.
void CommunicatorWindow::openFile()
{
    // The dialog is only shown when the edits may go.
    whenEditsMayGo(tr("A fájl megnyitása felülírja őket."), [this] { chooseFileToOpen(); });
}

// Offers .dat files first and every file as a second choice.
void CommunicatorWindow::chooseFileToOpen()
{
    // The first filter uses the same .dat text as saving; the second matches all files.
    auto *dialog = new QFileDialog(this, QString(), QString(),
                                   tr("Fájl mentése (*.dat)") + QStringLiteral(";;") + tr("All") +
                                       QStringLiteral(" (*)"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Only an existing file can be chosen.
    dialog->setFileMode(QFileDialog::ExistingFile);
    connect(dialog, &QFileDialog::fileSelected, this, &CommunicatorWindow::openConfigFile);
    dialog->open();
}

// Builds the dialog's filter text; both load and save compare the chosen filter with this text to
// decide the format.
QString CommunicatorWindow::phoneListFilter(PhoneListFiles::Format format, bool saving) const
{
    // CSV keeps one text whether loading or saving.
    if (format == PhoneListFiles::Format::Csv)
        return tr(".csv (Excel)") + QStringLiteral(" (*.csv)");
    // The SIM filter's name differs between saving and loading; the pattern is *.sim in both.
    const QString name =
        saving ? tr("SIM nevek") : QCoreApplication::translate("CallerListPage", "SIM");
    return name + QStringLiteral(" (*.sim)");
}

// The format follows the filter chosen in the dialog, not the file's extension.
void CommunicatorWindow::loadPhoneList(PhoneListFiles::Grid grid)
{
    using PhoneListFiles::Format;
    const QString csv = phoneListFilter(Format::Csv, false);
    const QString sim = phoneListFilter(Format::Sim, false);
    // The CSV filter is listed first, so it is chosen unless the user picks SIM.
    auto *dialog = new QFileDialog(this, QString(), QString(), csv + QStringLiteral(";;") + sim);
    dialog->setObjectName(QStringLiteral("phoneListDialog"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setFileMode(QFileDialog::ExistingFile);
    connect(
        dialog, &QFileDialog::fileSelected, this, [this, dialog, grid, sim](const QString &path) {
            // The chosen filter is compared with the SIM text built above; any other filter means
            // CSV.
            const Format format = dialog->selectedNameFilter() == sim ? Format::Sim : Format::Csv;
            // The rows are read for the given grid and format.
            const PhoneListFiles::ReadResult result = PhoneListFiles::read(path, grid, format);
            // On failure the grid stays as it was and the error is shown.
            if (!result) {
                // A failed load leaves the grid as it was.
                inform(result.error);
                return;
            }
            // Only a successful read reaches the grid.
            showPhoneList(grid, result.rows);
        });
    dialog->open();
}

// The format and the suffix follow the filter chosen in the dialog.
void CommunicatorWindow::savePhoneList(PhoneListFiles::Grid grid)
{
    using PhoneListFiles::Format;
    const QString csv = phoneListFilter(Format::Csv, true);
    const QString sim = phoneListFilter(Format::Sim, true);
    auto *dialog = new QFileDialog(this, QString(), QString(), csv + QStringLiteral(";;") + sim);
    dialog->setObjectName(QStringLiteral("phoneListDialog"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    // CSV's suffix is the default until another filter is chosen.
    dialog->setDefaultSuffix(PhoneListFiles::suffix(Format::Csv));
    // Picking the SIM filter switches the default suffix to SIM's, and back again for CSV.
    connect(dialog, &QFileDialog::filterSelected, dialog, [dialog, sim](const QString &filter) {
        dialog->setDefaultSuffix(PhoneListFiles::suffix(filter == sim ? Format::Sim : Format::Csv));
    });
    connect(
        dialog, &QFileDialog::fileSelected, this, [this, dialog, grid, sim](const QString &path) {
            // The format is read from the filter chosen when the file is accepted.
            const Format format = dialog->selectedNameFilter() == sim ? Format::Sim : Format::Csv;
            // An open grid editor hands over its text before the rows are read.
            commitEdits();
            // A failed write shows the error; success shows nothing.
            if (const PhoneListFiles::Result result =
                    PhoneListFiles::write(path, phoneListRows(grid), grid, format);
                !result)
                inform(result.error);
        });
    dialog->open();
}

// Reads the grid's text into rows; a cell without an item counts as empty.
QList<PhoneListFiles::Row> CommunicatorWindow::phoneListRows(PhoneListFiles::Grid grid) const
{
    const auto &c = m_pages.callerList->ui;
    // The caller grid gives numbers only; the SIM grid gives number and name.
    const bool callers = grid == PhoneListFiles::Grid::CallerList;
    const QTableWidget *table = callers ? c.callerGrid : c.simGrid;
    // A missing item reads as an empty string, so empty cells never break the list.
    const auto text = [table](int row, int column) {
        const QTableWidgetItem *item = table->item(row, column);
        return item ? item->text() : QString();
    };
    QList<PhoneListFiles::Row> rows;
    rows.reserve(table->rowCount());
    // One row for each grid row, empty rows included.
    for (int row = 0; row < table->rowCount(); ++row)
        rows.append(callers ? PhoneListFiles::Row{text(row, 0), QString()}
                            : PhoneListFiles::Row{text(row, 1), text(row, 2)});
    return rows;
}

// Puts loaded rows into a grid; the caller grid keeps its row count, the SIM grid takes the list's
// length.
void CommunicatorWindow::showPhoneList(PhoneListFiles::Grid grid,
                                       const QList<PhoneListFiles::Row> &rows)
{
    const auto &c = m_pages.callerList->ui;
    // An existing item gets the text; a missing item is created only for non-empty text, so empty
    // rows stay without items.
    const auto put = [](QTableWidget *table, int row, int column, const QString &text) {
        if (QTableWidgetItem *item = table->item(row, column))
            item->setText(text);
        else if (!text.isEmpty())
            table->setItem(row, column, new QTableWidgetItem(text));
    };
    // For the caller grid only column 0 changes: rows past the list are emptied, and list rows
    // past the grid's last row are dropped.
    if (grid == PhoneListFiles::Grid::CallerList) {
        // The caller grid keeps its labelled rows: the list fills them from the top, the rest
        // are emptied. The rights stay with their rows.
        QTableWidget *table = c.callerGrid;
        // Every caller row is visited, so a shorter list empties the rows below it.
        for (int row = 0; row < table->rowCount(); ++row)
            put(table, row, 0, row < rows.size() ? rows[row].number : QString());
        return;
    }
    // The SIM grid is rebuilt to exactly the list's length.
    QTableWidget *table = c.simGrid;
    // Cleared first, so nothing of the earlier list survives in rows that are kept.
    table->clearContents();
    // A list of 12 rows leaves the grid with 12 rows.
    table->setRowCount(int(rows.size()));
    for (int row = 0; row < rows.size(); ++row) {
        put(table, row, 1, rows[row].number);
        put(table, row, 2, rows[row].name);
    }
    // With a list present, upload and adding rows become possible.
    c.simUploadButton->setEnabled(true);
    c.addRowButton->setEnabled(true);
}

// --- window
// -------------------------------------------------------------------------------------------

void CommunicatorWindow::closeEvent(QCloseEvent *event)
{
    // A close already confirmed passes straight through; otherwise a busy engine or active
    // confirmations stop it and ask.
    if (!m_closeConfirmed) {
        // Busy is read from the engine's command code, not from the session.
        const bool busy = m_session.engine().commandCode() != CommandEngine::Idle;
        // A busy engine asks even when confirmations are off.
        if (busy || !confirmationsOff()) {
            // The close is ignored first; Yes repeats it with m_closeConfirmed set.
            event->ignore();
            // One question, which also says what would be lost.
            const QStringList edits = unsentEdits();
            // The question names the unsent edits only when there are any.
            ask(
                busy ? tr("Művelet van folyamatban, biztosan ki akar lépni?!")
                     : tr("Biztosan ki akar lépni?"),
                [this] {
                    // The flag lets the repeated close pass without a second question.
                    m_closeConfirmed = true;
                    close();
                },
                edits.isEmpty() ? QString()
                                : unsentEditsText(edits.size()) + QLatin1Char(' ') +
                                      tr("Kilépéskor elvesznek."));
            return;
        }
    }
    // Reset so the next close of a later showing asks again.
    m_closeConfirmed = false;
    // The base class accepts the event.
    QMainWindow::closeEvent(event);
    // closed is emitted only after the window has accepted the close.
    emit closed();
}

// On a language change the designer texts, the names kept by code and the status panels are set
// again.
void CommunicatorWindow::changeEvent(QEvent *event)
{
    // Other event types only reach the base class.
    if (event->type() == QEvent::LanguageChange) {
        // retranslateUi would replace the brand title with the designer's title, so the title is
        // saved and set back.
        const QString title = windowTitle();
        m_ui->retranslateUi(this);
        setWindowTitle(title);
        // The contact action is created in code, so retranslateUi does not reach it.
        if (QAction *contact = m_menuNames.value(QStringLiteral("Kapcsoalt")))
            contact->setText(tr("Kapcsolat"));
        updateVersionPanel();
        // The binder puts back its code-set texts on all pages after retranslateUi.
        m_binder->retranslate();
        applySizeWording();
        retranslateStatusPanels();
        showClockAndCustomer();
        applyLanguageMenuCaption();
        // The pages retranslate in their own events; measure them once all have.
        QMetaObject::invokeMethod(this, &CommunicatorWindow::alignNotificationColumns,
                                  Qt::QueuedConnection);
    }
    // The base class handles every event, language change included.
    QMainWindow::changeEvent(event);
}

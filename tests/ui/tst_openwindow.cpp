/*
 * Tests how a device profile and firmware gating are applied to a communicator window, and how the
 * program's start window opens the right device window. Most tests run CommunicatorActivation
 * against MiniWindow, a small window built with the object names and nesting of the real one.
 * AppRig starts the whole WindowSet on a virtual line with settings in a temporary INI file, and
 * EngineRig runs a CommunicatorSession's engine against one simulated device. The order the tests
 * keep is applyProfile first, then applyGating or bindEngine, then activate; a new applyProfile
 * starts a new opening.
 */
#include "BuildCodes.h"
#include "VirtualDevice.h"
#include "VirtualLine.h"
#include "VirtualScheduler.h"
#include "VirtualSerialLink.h"
#include "app/Clock.h"
#include "app/DeviceSearch.h"
#include "app/PortNaming.h"
#include "app/SettingsStore.h"
#include "session/CommunicatorSession.h"
#include "ui/app/StartWindow.h"
#include "ui/app/WindowSet.h"
#include "ui/config/CommunicatorActivation.h"
#include "ui/config/CommunicatorWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include <list>
#include <map>

using Stored = std::map<QString, QString>;
using Window = ModelProfile::Window;
// Registers Window with Qt's meta-type system so it can travel in a QVariant.
Q_DECLARE_METATYPE(Window)

namespace {
// A communicator window in miniature: the pages and controls the profile names, under the
// object names of the real window, nested as there (inputs in a tab group, the monitoring
// sub-pages in theirs, the event-page boxes on every input page).
struct MiniWindow {
    // Owns every widget below through Qt parenting; pages is the top tab group, set by the
    // constructor.
    QMainWindow window;
    QTabWidget *pages = nullptr;

    // parent must already have a layout, since the widget is added to it; tab() gives each page a
    // QVBoxLayout for this.
    template <class T> T *add(QWidget *parent, const char *name)
    {
        auto *widget = new T(parent);
        widget->setObjectName(QLatin1String(name));
        parent->layout()->addWidget(widget);
        return widget;
    }
    QWidget *tab(QTabWidget *tabs, const char *name)
    {
        auto *page = new QWidget;
        page->setObjectName(QLatin1String(name));
        new QVBoxLayout(page);
        // The tab's title is its object name.
        tabs->addTab(page, QLatin1String(name));
        return page;
    }
    QTabWidget *tabGroup(QWidget *parent, const char *name)
    {
        return add<QTabWidget>(parent, name);
    }

    MiniWindow()
    {
        auto *central = new QWidget;
        new QVBoxLayout(central);
        window.setCentralWidget(central);
        pages = tabGroup(central, "pages");
        tab(pages, "basicDataTab");
        // The input pages sit in their own tab group inside inputsTab, as in the real window.
        QTabWidget *inputs = tabGroup(tab(pages, "inputsTab"), "inputTabs");
        for (const char *name : {"input1Tab", "input2Tab", "input3Tab", "input4Tab"}) {
            QWidget *page = tab(inputs, name);
            add<QCheckBox>(page, "remoteCheck");
            add<QCheckBox>(page, "noAnswerCheck");
            add<QComboBox>(page, "typeCombo")
                ->addItems({"00/ Nem használt", "01/ 24h normál bemenet"});
            // Each input starts at type index 1, so a test can see gating reset it to 0.
            page->findChild<QComboBox *>("typeCombo")->setCurrentIndex(1);
        }
        QWidget *other = tab(pages, "otherTab");
        for (const char *name : {"pulseArmCheck", "ledOffCheck", "saveOutputCheck", "entryLabel"})
            add<QCheckBox>(other, name);
        QWidget *simulator = tab(pages, "lineSimulatorTab");
        add<QSpinBox>(simulator, "dtmfTxSpin");
        add<QSpinBox>(simulator, "dtmfRxSpin");
        tab(pages, "contactIdSmsTab");
        QWidget *monitoring = tab(pages, "monitoringTab");
        QTabWidget *sub = tabGroup(monitoring, "monitoringTabs");
        tab(sub, "ownCodes");
        QWidget *voice = tab(sub, "voiceCall");
        add<QLineEdit>(voice, "stationPhone1")->setText("+36301234567");
        add<QLineEdit>(voice, "stationPhone2")->setText("+36201234567");
        tab(sub, "gprs");
        // The group box needs its own layout before add puts the radio buttons in it.
        auto *account = add<QGroupBox>(monitoring, "accountGroup");
        new QVBoxLayout(account);
        add<QRadioButton>(account, "accountSet");
        // accountTipRing starts checked, so a profile that checks accountSet shows up as a change.
        add<QRadioButton>(account, "accountTipRing")->setChecked(true);
        add<QCheckBox>(monitoring, "kissoffCheck");

        QMenu *maintenance = window.menuBar()->addMenu("Karbantartás");
        maintenance->addAction("Monitor")->setObjectName("actionMonitor");
        QAction *confirm = maintenance->addAction("Megerősítő kérdések tiltva!");
        confirm->setObjectName("actionNoConfirm");
        confirm->setCheckable(true);
        window.menuBar()->addMenu("Special command")->setObjectName("menuSpecial");
    }

    template <class T = QWidget> T *find(const char *name) const
    {
        // Finds the first match in the whole window; names repeated on each input page, such as
        // noAnswerCheck, need findChildren or a search under the page.
        return window.findChild<T *>(QLatin1String(name));
    }
    // Whether the tab of a page is shown in its tab group.
    bool tabShown(const char *name) const
    {
        QWidget *page = find(name);
        // A QTabWidget keeps its pages in an internal stacked widget, so the tab group is the
        // page's grandparent; a page outside a tab group leaves tabs null here.
        auto *tabs = qobject_cast<QTabWidget *>(page->parentWidget()->parentWidget());
        return tabs->isTabVisible(tabs->indexOf(page));
    }
};

ModelProfile profileOf(int family, bool demo = false, bool qzen = false)
{
    // Builds the profile for a family code with a default BrandRecord; the two trailing flags are
    // false in every test here.
    return ModelProfile::forDevice(family, qzen, BrandRecord(), demo, false, false);
}

// The program's windows on a virtual line and virtual time, with settings in a temporary INI.
struct AppRig {
    // Writes each stored name and value before any window exists, so start() reads them.
    explicit AppRig(const Stored &stored = {})
    {
        for (const auto &[name, value] : stored)
            settings.write(name, value);
    }
    // Declared before settings, which builds its file path from it; members are built in
    // declaration order.
    QTemporaryDir dir;
    // A std::list keeps each device at a fixed address as more are added, which the pointers given
    // to attach rely on.
    std::list<VirtualDevice> devices;
    VirtualScheduler time;
    VirtualLine line{time};
    std::unique_ptr<VirtualSerialLink> link = line.createLink();
    SettingsStore settings{SettingsStore::brandKey("Brandok", dir.filePath("settings.ini"))};
    WindowsPortNaming naming;
    std::unique_ptr<WindowSet> windows;

    void start()
    {
        const AppContext context{settings,  *link, time, naming, Edition{}, BrandRecord::forCode(1),
                                 dir.path()};
        windows = std::make_unique<WindowSet>(context);
        // Windows are made here rather than in the constructor, so a test can attach devices or
        // ports to the line first.
        windows->start();
    }
    // Valid only after start(); before it windows is null.
    StartWindow &startWindow() const { return *windows->startWindow(); }
    template <typename T> T *child(const char *name) const
    {
        return startWindow().findChild<T *>(QLatin1String(name));
    }
};

// A communicator's engine on a virtual line, for the hand-over after the version check.
struct EngineRig {
    QTemporaryDir dir;
    std::list<VirtualDevice> devices;
    VirtualScheduler time;
    VirtualLine line{time};
    std::unique_ptr<VirtualSerialLink> link = line.createLink();
    // A fixed clock keeps the session's time-based values the same on every run.
    FixedClock clock{QDateTime(QDate(2026, 12, 12), QTime(12, 0))};
    CommunicatorSession session{*link, time, clock, CommandEngine::Environment{}};
    SettingsStore settings{SettingsStore::brandKey("Brandok", dir.filePath("settings.ini"))};

    explicit EngineRig(VirtualDevice::Model model)
    {
        // The device is attached before the engine starts, so its first traffic finds it.
        line.attach("COM1", &devices.emplace_back(model));
        session.engine().start();
    }
    CommandEngine &engine() { return session.engine(); }
};
} // namespace

class OpenWindowTest : public QObject {
    Q_OBJECT
private slots:
    // The profile on the window's widgets: which tabs and controls each model shows.
    void profileOnWidgets_data()
    {
        QTest::addColumn<int>("family");
        QTest::addColumn<bool>("demo");
        QTest::addColumn<bool>("input3");
        QTest::addColumn<bool>("simulator");
        QTest::addColumn<bool>("gprs");
        QTest::addColumn<bool>("pulseArm");
        QTest::addColumn<bool>("accountReset");
        // Each row: family code, try-out flag, then whether input 3's tab, the simulator and
        // CID/SMS tabs, the gprs sub-page and the pulse-arm box show, and whether accountSet ends
        // checked.
        QTest::newRow("model 1") << 72 << false << true << false << false << true << false;
        QTest::newRow("model 2") << 73 << false << false << false << false << false << true;
        QTest::newRow("model 3") << 74 << false << false << true << false << false << false;
        QTest::newRow("model 3, try-out") << 74 << true << false << true << true << false << false;
        QTest::newRow("GPS unit") << 76 << false << false << false << true << false << true;
    }
    void profileOnWidgets()
    {
        QFETCH(int, family);
        QFETCH(bool, demo);
        MiniWindow mini;
        CommunicatorActivation activation(&mini.window);
        // applyProfile alone, without gating, decides every widget checked below.
        activation.applyProfile(profileOf(family, demo));
        QTEST(mini.tabShown("input3Tab"), "input3");
        QTEST(mini.tabShown("lineSimulatorTab"), "simulator");
        QTEST(mini.tabShown("contactIdSmsTab"), "simulator");
        QTEST(mini.tabShown("gprs"), "gprs");
        QVERIFY(mini.tabShown("ownCodes"));
        QTEST(!mini.find("pulseArmCheck")->isHidden(), "pulseArm");
        QTEST(mini.find<QRadioButton>("accountSet")->isChecked(), "accountReset");
        // Monitor is enabled only for a try-out profile.
        QCOMPARE(mini.find<QAction>("actionMonitor")->isEnabled(), demo);
    }

    // Values the gating proposes are set by the first gating only; a later version query
    // keeps what the user typed (or the device sent) since.
    void gatingPresetsOnlyOnce()
    {
        MiniWindow mini;
        CommunicatorActivation activation(&mini.window);
        activation.applyProfile(profileOf(74));
        // Firmware 85 on family 74 proposes 15 and 20 for the two DTMF spins.
        activation.applyGating(85, 0);
        auto *tx = mini.find<QSpinBox>("dtmfTxSpin");
        QCOMPARE(tx->value(), 15);
        QCOMPARE(mini.find<QSpinBox>("dtmfRxSpin")->value(), 20);
        tx->setValue(9);
        // The same gating again leaves the user's 9.
        activation.applyGating(85, 0);
        QCOMPARE(tx->value(), 9);
        // A new profile (a new opening) proposes them again.
        activation.applyProfile(profileOf(74));
        activation.applyGating(85, 0);
        QCOMPARE(tx->value(), 15);
    }

    void gatingOnWidgets()
    {
        MiniWindow mini;
        CommunicatorActivation activation(&mini.window);
        activation.applyProfile(profileOf(74));
        // Firmware 79 on family 74 is the old line-simulator case checked below.
        activation.applyGating(79, 0);
        // The monitoring-station numbers of an old line simulator are disabled and emptied.
        for (const char *name : {"stationPhone1", "stationPhone2"}) {
            auto *phone = mini.find<QLineEdit>(name);
            QVERIFY(!phone->isEnabled());
            QVERIFY(phone->text().isEmpty());
        }
        // The boxes every input page carries are hidden on each of them.
        const auto boxes = mini.window.findChildren<QCheckBox *>("noAnswerCheck");
        // findChildren collects the box from all four input pages.
        QCOMPARE(boxes.size(), 4);
        for (QCheckBox *box : boxes)
            QVERIFY(box->isHidden());
        // After this gating Monitor is enabled although the profile is not a try-out one, where
        // applyProfile alone leaves it disabled.
        QVERIFY(mini.find<QAction>("actionMonitor")->isEnabled());

        // Model 2: inputs 3 and 4 become unused, inputs 1 and 2 keep their type.
        MiniWindow lisket;
        CommunicatorActivation second(&lisket.window);
        second.applyProfile(profileOf(73));
        // Family 73 at firmware 90.
        second.applyGating(90, 0);
        const auto type = [&lisket](const char *page) {
            return lisket.find(page)->findChild<QComboBox *>("typeCombo")->currentIndex();
        };
        QCOMPARE(type("input1Tab"), 1);
        QCOMPARE(type("input2Tab"), 1);
        QCOMPARE(type("input3Tab"), 0);
        QCOMPARE(type("input4Tab"), 0);
    }

    // A window that resolves its designed names itself is asked, not searched.
    void namesOfTheWindow()
    {
        MiniWindow mini;
        // A second pulse-arm box that the resolver names, so the one MiniWindow made as
        // pulseArmCheck should be left alone.
        QWidget *own = mini.add<QCheckBox>(mini.find("otherTab"), "ownPulseBox");
        QAction *monitor = mini.window.menuBar()->addAction("Monitor");
        CommunicatorActivation activation(&mini.window);
        // Three resolvers: a page by caption, controls by name, a menu action by name; nullptr or
        // an empty list means the window does not give that name.
        activation.setNames(
            {[&mini](const QString &caption) {
                 return caption == "Bemenet 3." ? mini.find("input3Tab") : nullptr;
             },
             [own](const QString &name) {
                 return name == "Élesítés impulzussal" ? QList<QWidget *>{own} : QList<QWidget *>{};
             },
             [monitor](const QString &name) { return name == "Monitor" ? monitor : nullptr; }});
        // Family 73 as try-out, so Monitor is enabled.
        activation.applyProfile(profileOf(73, true));
        QVERIFY(own->isHidden());
        // The searched box stays shown because the resolver's answer was used instead.
        QVERIFY(!mini.find("pulseArmCheck")->isHidden());
        QVERIFY(!mini.tabShown("input3Tab"));
        QVERIFY(monitor->isEnabled());
        QVERIFY(mini.tabShown("lineSimulatorTab")); // not a name this window gives
    }

    void settingsOnWidgets()
    {
        MiniWindow mini;
        AppRig rig(Stored{{"Confirm", "1"}});
        QFile specfunc(rig.dir.filePath("specfunc.txt"));
        QVERIFY(specfunc.open(QIODevice::WriteOnly));
        // Writes the build's special-function code, ended by CRLF, into specfunc.txt in the
        // directory handed to activate.
        specfunc.write(QByteArray(BuildCodes::SpecfuncCode) + "\r\n");
        specfunc.close();
        CommunicatorActivation activation(&mini.window);
        activation.applyProfile(profileOf(72));
        const WindowActivation read =
            activation.activate(rig.settings, Edition{}, rig.dir.path(), nullptr);
        QVERIFY(read.confirmationsOff);
        QVERIFY(mini.find<QAction>("actionNoConfirm")->isChecked());
        QVERIFY(mini.find<QMenu>("menuSpecial")->menuAction()->isVisible());
    }

    // The open-window step of the program: which window opens, with which profile.
    void openWindow_data()
    {
        QTest::addColumn<QString>("model"); // empty: the "Próba" button below
        QTest::addColumn<QString>("filter");
        QTest::addColumn<bool>("door");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("role");
        QTest::addColumn<int>("modelCode");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("firmware");
        // Each row: model to attach (empty: none), stored Device filter, door box, button to
        // press, expected window role, and the model code, name and firmware the hand-over should
        // carry.
        QTest::newRow("try out model 3") << ""
                                         << "0" << false << "tryOutButton2"
                                         << "CommunicatorWindow" << 74 << "Tarmel GSM" << 90;
        QTest::newRow("Q-ZEN with ALL") << "qzen"
                                        << "ALL" << false << "startButton"
                                        << "CommunicatorWindow" << 71 << "Q-ZEN" << 0;
        QTest::newRow("model 1 with ALL") << "orvan"
                                          << "ALL" << false << "startButton"
                                          << "CommunicatorWindow" << 72 << "Orvan GSM" << 0;
        QTest::newRow("model 2, door box") << "lisket"
                                           << "0" << true << "startButton"
                                           << "GateControlWindow" << 73 << "Lisket GSM" << 0;
        QTest::newRow("model 4") << "dovrin"
                                 << "0" << false << "startButton"
                                 << "DoorPhoneWindow" << 75 << "Dovrin GSM" << 0;
        QTest::newRow("model 4, door box") << "dovrin"
                                           << "0" << true << "startButton"
                                           << "DoorPhoneWindow" << 75 << "Dovrin GSM" << 0;
        QTest::newRow("GPS unit") << "norbeak"
                                  << "0" << false << "startDefaultButton"
                                  << "CommunicatorWindow" << 76 << "Norbeak" << 0;
    }
    void openWindow()
    {
        QFETCH(QString, model);
        QFETCH(QString, filter);
        QFETCH(bool, door);
        QFETCH(QString, button);
        QFETCH(QString, role);
        // mode is stored as the build's service word in every row.
        AppRig rig(Stored{{"Device", filter}, {"mode", QString(BuildCodes::ServiceWord)}});
        if (model.isEmpty())
            rig.line.addPort("COM1");
        else
            rig.line.attach("COM1", &rig.devices.emplace_back(*VirtualDevice::parseModel(model)));
        rig.start();
        if (!model.isEmpty())
            QVERIFY(rig.time.runUntil(
                [&] { return rig.child<QPushButton>("startButton")->isEnabled(); }, 10'000));
        rig.child<QCheckBox>("doorCheck")->setChecked(door);
        rig.child<QPushButton>(qPrintable(button))->click();
        // Advancing by OpenWindowMs lets the start window's delayed opening run.
        rig.time.advance(DeviceSearch::OpenWindowMs);

        QVERIFY(rig.windows->window(role)->isVisible());
        const DeviceHandover &handover = rig.startWindow().handover();
        QTEST(handover.profile.modelCode, "modelCode");
        QTEST(handover.modelName, "name");
        // The profile's display name must match the model name in the hand-over.
        QTEST(handover.profile.displayName, "name");
        QTEST(handover.firmwareNumber, "firmware");
        QVERIFY(rig.windows->activation());
        // The activation the WindowSet holds uses the hand-over's model code.
        QCOMPARE(rig.windows->activation()->profile().modelCode, handover.profile.modelCode);
        if (model.isEmpty()) {
            // The line simulator without a device: its own pages, and nothing on the line.
            QVERIFY(handover.demoMode);
            QVERIFY(handover.profile.isShown(ProfileChange::Target::Page, "CID/SMS", false));
            QVERIFY(
                handover.profile.isShown(ProfileChange::Target::Page, "Vonalszimulátor", false));
            // Bytes written so far; 10'000 more of virtual time must add none.
            const qint64 written = rig.link->bytesWritten();
            rig.time.advance(10'000);
            QCOMPARE(rig.link->bytesWritten(), written);
        }
    }

    // The real communicator window knows every page, control and menu item the profiles and
    // the gating name, and takes the model code and panel 1 of the profile.
    void communicatorWindowKnowsEveryName()
    {
        AppRig rig(Stored{{"Device", "ALL"}});
        rig.line.attach("COM1", &rig.devices.emplace_back(VirtualDevice::Model::Qzen));
        rig.start();
        QVERIFY(rig.time.runUntil(
            [&] { return rig.child<QPushButton>("startButton")->isEnabled(); }, 10'000));
        rig.child<QPushButton>("startButton")->click();
        rig.time.advance(DeviceSearch::OpenWindowMs);
        CommunicatorActivation *activation = rig.windows->activation();
        QVERIFY(activation);
        // The voice slots of the "Hangok" page come with the voice upload.
        const QStringList voiceSlots = {"Hangok/Bemenet 3:", "Hangok/Bemenet 4:", "Hangok/Tamper:"};
        for (auto target : {ProfileChange::Target::Page, ProfileChange::Target::Control,
                            ProfileChange::Target::Menu}) {
            QStringList missing = activation->missingNames(target);
            missing.removeIf([&](const QString &name) { return voiceSlots.contains(name); });
            QVERIFY2(missing.isEmpty(), qPrintable(missing.join(", ")));
        }
        CommunicatorWindow *window = rig.windows->communicatorWindow();
        // 71 is the model code the Q-ZEN row expects in openWindow_data.
        QCOMPARE(window->modelCode(), 71);
        QCOMPARE(window->statusPanel(1), QString("Q-ZEN"));
        // Index 4 of the customer fields carries the model name too.
        QCOMPARE(window->form().customer[4], QString("Q-ZEN"));
        QVERIFY(!window->isPageVisible("Vonalszimulátor"));
        QVERIFY(window->isPageVisible("Bemenet 3."));
    }

    // The activation runs when the start window shows the device window, and not again when
    // the window is activated (a dialog closing, the user switching back).
    void activationRunsOncePerOpening()
    {
        AppRig rig;
        rig.line.addPort("COM1");
        rig.start();
        // Before any opening the monitor setting is empty.
        QCOMPARE(rig.settings.read("monitor"), QString());
        rig.child<QPushButton>("tryOutButton1")->click();
        rig.time.advance(DeviceSearch::OpenWindowMs);
        // The opening wrote monitor, mode and company; monitor is cleared next so a second run
        // would show up.
        QCOMPARE(rig.settings.read("monitor"), QString("2"));
        QCOMPARE(rig.settings.read("mode"), QString("0"));
        QVERIFY(!rig.settings.read("company").isEmpty());

        rig.settings.write("monitor", "");
        QWidget *device = rig.windows->window("CommunicatorWindow");
        QEvent activate(QEvent::WindowActivate);
        // Activation events, a hide and show, and event processing follow; none may run the
        // activation again.
        QCoreApplication::sendEvent(device, &activate);
        QEvent focus(QEvent::ActivationChange);
        QCoreApplication::sendEvent(device, &focus);
        device->hide();
        device->show();
        QCoreApplication::processEvents();
        QCOMPARE(rig.settings.read("monitor"), QString());
    }

    // After the version check the engine acts on StartMode once; the gating comes first.
    void startModeAfterVersionCheck_data()
    {
        QTest::addColumn<int>("startMode");
        QTest::addColumn<bool>("demo");
        QTest::addColumn<bool>("reads");
        QTest::addColumn<bool>("sends");
        // StartMode 0 reads, 1 sends, 2 does neither; a try-out opening makes no line traffic at
        // all.
        QTest::newRow("normal: read") << 0 << false << true << false;
        QTest::newRow("default configuration: send") << 1 << false << false << true;
        QTest::newRow("fast start: nothing") << 2 << false << false << false;
        QTest::newRow("try-out: no traffic") << 0 << true << false << false;
    }
    void startModeAfterVersionCheck()
    {
        QFETCH(int, startMode);
        QFETCH(bool, demo);
        EngineRig rig(VirtualDevice::Model::Tarmel);
        MiniWindow mini;
        CommunicatorActivation activation(&mini.window);
        activation.applyProfile(profileOf(74, demo));
        // Binding comes before activate; a try-out binding supplies 90 as the firmware without
        // asking the device.
        activation.bindEngine(rig.engine(), startMode, demo, demo ? 90 : 0);
        // The spies are attached before activate so no signal is missed.
        QSignalSpy checked(&rig.engine(), &CommandEngine::versionChecked);
        QSignalSpy send(&rig.engine(), &CommandEngine::sendAllRequested);
        const WindowActivation read =
            activation.activate(rig.settings, Edition{}, rig.dir.path(), &rig.engine());
        QVERIFY(read.startVersionCheck);
        // 5'000 of virtual time covers the version check and the first command after it.
        rig.time.advance(5'000);
        QCOMPARE(checked.count(), demo ? 0 : 1);
        if (demo) {
            // Try-out: nothing was written to the line, yet firmwareVersion reports the bound 90.
            QCOMPARE(rig.link->bytesWritten(), 0);
            QCOMPARE(rig.engine().firmwareVersion(), 90);
            return;
        }
        const int firmware = rig.engine().firmwareVersion();
        QCOMPARE(firmware, VirtualDevice::defaultFirmware(VirtualDevice::Model::Tarmel));
        // The gating ran for that number.
        QCOMPARE(mini.tabShown("gprs"), firmware > 76);
        const int code = rig.engine().commandCode();
        // A read counts as any of the four read command codes being current.
        QTEST(code == CommandEngine::ReadBlocks || code == CommandEngine::ReadBytes ||
                  code == CommandEngine::ReadContactIdTable ||
                  code == CommandEngine::ReadServerTable,
              "reads");
        QTEST(send.count() == 1, "sends");
        // Modes 0 and 1 are used once and reset to 255, while mode 2 stays; for example startMode
        // 1 sends once and then reads back as 255.
        QCOMPARE(rig.engine().startMode(), startMode <= 1 ? 255 : startMode);
    }
};

// QTEST_MAIN provides main and the application object the widgets need.
QTEST_MAIN(OpenWindowTest)
#include "tst_openwindow.moc"

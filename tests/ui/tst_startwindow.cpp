#include "VirtualDevice.h"
#include "VirtualLine.h"
#include "VirtualScheduler.h"
#include "VirtualSerialLink.h"
#include "app/DeviceSearch.h"
#include "app/PortNaming.h"
#include "app/SettingsStore.h"
#include "session/CommunicatorSession.h"
#include "ui/app/LanguageSwitcher.h"
#include "ui/app/PortDoctorWindow.h"
#include "ui/app/SearchWindow.h"
#include "ui/app/StartWindow.h"
#include "ui/app/WindowSet.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <list>
#include <map>

using StartMode = DeviceHandover::StartMode;
Q_DECLARE_METATYPE(StartMode)

namespace {
using Stored = std::map<QString, QString>;

// The program's windows on a virtual line and virtual time, with settings in a temporary INI.
struct AppRig {
    explicit AppRig(const Stored &stored = {},
                    std::unique_ptr<PortNaming> portNaming = std::make_unique<WindowsPortNaming>())
        : naming(std::move(portNaming))
    {
        for (const auto &[name, value] : stored)
            settings.write(name, value);
    }

    QTemporaryDir dir;
    std::list<VirtualDevice> devices; // outlive the line they are attached to
    VirtualScheduler time;
    VirtualLine line{time};
    std::unique_ptr<VirtualSerialLink> link = line.createLink();
    SettingsStore settings{SettingsStore::brandKey("Brandok", dir.filePath("settings.ini"))};
    std::unique_ptr<PortNaming> naming;
    std::unique_ptr<WindowSet> windows;
    Edition edition;

    void attach(const QString &port, VirtualDevice::Model model)
    {
        line.attach(port, &devices.emplace_back(model));
    }
    // Program start: every window created, the start window shown and activated.
    void start()
    {
        AppContext context{settings,  *link, time, *naming, edition, BrandRecord::forCode(1),
                           dir.path()};
        context.deviceLink = [this] { return std::unique_ptr<SerialLink>(line.createLink()); };
        windows = std::make_unique<WindowSet>(context);
        windows->start();
    }
    void advance(qint64 ms)
    {
        time.advance(ms);
        QCoreApplication::processEvents(); // language changes are posted events
    }
    StartWindow &startWindow() const { return *windows->startWindow(); }
    template <typename T> T *child(const char *name) const
    {
        return startWindow().findChild<T *>(QLatin1String(name));
    }
    void chooseLanguage(int code)
    {
        auto *list = child<QComboBox>("languageList");
        list->setCurrentIndex(code);
        emit list->activated(code);
    }
    bool runUntilRecognised()
    {
        const bool found = time.runUntil(
            [this] { return child<QPushButton>("startButton")->isEnabled(); }, 10'000);
        QCoreApplication::processEvents();
        return found;
    }
};
} // namespace

class StartWindowTest : public QObject {
    Q_OBJECT
private slots:
    void firstStartWritesDefaults()
    {
        AppRig rig;
        rig.line.addPort("COM1");
        rig.start();
        QCOMPARE(rig.settings.read("Device"), QString("0"));
        QCOMPARE(rig.settings.read("Language"), QString("1"));
        QCOMPARE(rig.settings.read("StartDir"), rig.dir.path());
        QCOMPARE(rig.child<QComboBox>("languageList")->currentText(), QString("English"));
        QCOMPARE(rig.startWindow().portListText(), QString("COM1"));
        QCOMPARE(rig.link->portName(), QString("COM1"));
        QVERIFY(rig.link->isOpen());
        QCOMPARE(rig.startWindow().search().state(), DeviceSearch::Identify);
        QCOMPARE(rig.child<QLabel>("versionLabel")->text(), QString("version: 2015.03"));
        QCOMPARE(rig.startWindow().windowTitle(), QString("Brandok"));
        QCOMPARE(rig.windows->searchWindow()->panelText(SearchWindow::PortPanel), QString("COM1"));
        // The language timer applies English 300 ms after the activation.
        rig.advance(LanguageSwitcher::TimerMs);
        QCOMPARE(rig.windows->languages().currentCode(), 1);
        QCOMPARE(rig.child<QPushButton>("startButton")->text(), QString("Start"));
    }

    void storedPortSelectsEntry_data()
    {
        QTest::addColumn<QString>("comport");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("opened");
        QTest::newRow("short form") << "COM3" << 2 << "COM3";
        QTest::newRow("long form of port 12") << "\\\\.\\COM12" << 11 << "\\\\.\\COM12";
        QTest::newRow("not a port name") << "LPT1" << -1 << "LPT1";
    }
    void storedPortSelectsEntry()
    {
        QFETCH(QString, comport);
        QFETCH(int, position);
        QFETCH(QString, opened);
        AppRig rig(Stored{{"comport", comport}});
        rig.start();
        QCOMPARE(rig.child<QComboBox>("portList")->currentIndex(), position);
        QCOMPARE(rig.startWindow().search().portName(), opened);
        if (position < 0)
            QCOMPARE(rig.startWindow().portListText(), QString("Válaszon COM portot"));
    }

    // Without a selection the port list shows the prompt of the language applied last; a
    // "Language" outside 0-9 applies nothing and the designed prompt stays.
    void portPromptFollowsLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("prompt");
        QTest::newRow("Hungarian") << "0"
                                   << "Válasszon COM portot";
        QTest::newRow("English") << "1"
                                 << "Select COM port";
        QTest::newRow("outside 0-9") << "12"
                                     << "Válaszon COM portot";
    }
    void portPromptFollowsLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, prompt);
        AppRig rig(Stored{{"comport", "LPT1"}, {"Language", language}});
        rig.start();
        rig.advance(LanguageSwitcher::TimerMs);
        QCOMPARE(rig.startWindow().portListText(), prompt);
    }

    void modeSetting_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("firstBaud");
        QTest::addColumn<bool>("service");
        QTest::addColumn<bool>("kelpoLabels");
        QTest::newRow("service word") << "2836041" << 9600 << true << false;
        QTest::newRow("KELPO") << "KELPO" << 4800 << false << true;
        QTest::newRow("0") << "0" << 9600 << false << false;
        QTest::newRow("special commands word") << "quinbarode" << 9600 << false << false;
        QTest::newRow("service word with a blank") << "2836041 " << 9600 << false << false;
        QTest::newRow("kelpo in small letters") << "kelpo" << 9600 << false << false;
    }
    void modeSetting()
    {
        QFETCH(QString, mode);
        QFETCH(int, firstBaud);
        QFETCH(bool, service);
        QFETCH(bool, kelpoLabels);
        AppRig rig(Stored{{"mode", mode}});
        rig.line.addPort("COM1");
        rig.start();
        for (const char *name : {"gpsCheck", "doorCheck"})
            QCOMPARE(rig.child<QCheckBox>(name)->isVisible(), service);
        QCOMPARE(rig.child<QPushButton>("fastStartButton")->isVisible(), service);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(rig.windows->searchWindow()->modelLabelText(i) == "KELPO/4800", kelpoLabels);
        // The first identification request already goes out at the mode's speed.
        rig.advance(DeviceSearch::FirstPollMs + 10);
        QVERIFY(!rig.line.trace().isEmpty());
        QCOMPARE(rig.line.trace().first().baud, firstBaud);
    }

    void windowsExistHiddenInOrder()
    {
        AppRig rig;
        rig.start();
        const QList<QWidget *> windows = rig.windows->windows();
        QCOMPARE(windows.size(), 31);
        QStringList names;
        for (QWidget *window : windows) {
            names << window->objectName();
            QVERIFY2(window->isHidden(), qPrintable(window->objectName()));
            QVERIFY(window->isWindow());
        }
        QCOMPARE(names, WindowSet::creationOrder());
        QCOMPARE(names.first(), QString("SearchWindow"));
        QCOMPARE(names.indexOf("CommunicatorWindow"), 9);
        QCOMPARE(names.last(), QString("IoModuleWindow"));
        QVERIFY(rig.startWindow().isVisible());
    }

    // The full edition never starts the start timer; the compact editions hide the start
    // window after 250 ms and search in the search window.
    void startTimerOfCompactEditions_data()
    {
        QTest::addColumn<int>("variant");
        QTest::addColumn<bool>("searchWindowShown");
        QTest::newRow("full edition") << 50 << false;
        QTest::newRow("compact edition") << 40 << true;
    }
    void startTimerOfCompactEditions()
    {
        QFETCH(int, variant);
        QFETCH(bool, searchWindowShown);
        AppRig rig;
        rig.edition.editionVariant = variant;
        // A language chosen before: a first start asks for one in the language window first.
        rig.settings.write("Language", "1");
        rig.start();
        rig.advance(WindowSet::StartTimerMs);
        QCOMPARE(rig.windows->searchWindow()->isVisible(), searchWindowShown);
        QCOMPARE(rig.startWindow().isVisible(), !searchWindowShown);
    }

    void closingStartWindowEndsProgram()
    {
        AppRig rig;
        rig.line.addPort("COM1");
        rig.start();
        QSignalSpy quit(rig.windows.get(), &WindowSet::quitRequested);
        QVERIFY(rig.link->isOpen());
        rig.child<QPushButton>("exitButton")->click();
        QCOMPARE(quit.count(), 1);
        QVERIFY(!rig.link->isOpen());
        QVERIFY(!rig.startWindow().isVisible());
    }

    // A choice in the language list is stored at once and applied by the language timer:
    // the start window's texts and the search word follow, and Hungarian needs no catalogue.
    void languageChoiceSwitchesTexts_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("startText");
        QTest::addColumn<QString>("exitText");
        QTest::addColumn<QString>("searchWord");
        QTest::newRow("English") << 1 << "Start"
                                 << "Exit"
                                 << "Search";
        QTest::newRow("German") << 2 << "Start"
                                << "Beenden"
                                << "Suchen";
        QTest::newRow("Slovenian searches in English") << 5 << "Zaženi"
                                                       << "Izhod"
                                                       << "Search";
        QTest::newRow("French") << 9 << "Commencer"
                                << "Quitter"
                                << "Recherché";
        QTest::newRow("back to Hungarian") << 0 << "Indít"
                                           << "Kilépés"
                                           << "Keresés";
    }
    void languageChoiceSwitchesTexts()
    {
        QFETCH(int, code);
        QFETCH(QString, startText);
        QFETCH(QString, exitText);
        QFETCH(QString, searchWord);
        // Starts in English, so that going back to Hungarian has something to undo.
        AppRig rig(Stored{{"Language", "1"}});
        rig.start();
        rig.advance(LanguageSwitcher::TimerMs);
        QCOMPARE(rig.child<QPushButton>("exitButton")->text(), QString("Exit"));

        rig.chooseLanguage(code);
        QCOMPARE(rig.settings.read("Language"), QString::number(code));
        QVERIFY(rig.windows->languages().timerActive());
        rig.advance(LanguageSwitcher::TimerMs);
        QCOMPARE(rig.windows->languages().currentCode(), code);
        QCOMPARE(rig.child<QPushButton>("startButton")->text(), startText);
        QCOMPARE(rig.child<QPushButton>("exitButton")->text(), exitText);
        // Brand texts are set from code and survive the retranslation.
        QCOMPARE(rig.child<QLabel>("titleLabel")->text(), QString("Brandok"));
        QCOMPARE(rig.child<QLabel>("modelLabel2")->text(), QString("Tarmel GSM"));
        // The animation picks up the new search word at its next ticks.
        rig.advance(DeviceSearch::ProgressMs * 2);
        QCOMPARE(rig.child<QLabel>("statusLabel")->text(), searchWord + ".");
    }

    void searchWindowShowsCounters()
    {
        AppRig rig;
        rig.attach("COM1", VirtualDevice::Model::Orvan);
        rig.start();
        QVERIFY(rig.runUntilRecognised());
        const SearchWindow &search = *rig.windows->searchWindow();
        QCOMPARE(search.panelText(SearchWindow::FamilyPanel), QString("Gsm: 72"));
        QCOMPARE(search.panelText(SearchWindow::BadPanel), QString("BAD: 0"));
        const DeviceSearch &device = rig.startWindow().search();
        QCOMPARE(search.panelText(SearchWindow::TxPanel),
                 "TX: " + QString::number(device.txCount()));
        QCOMPARE(search.panelText(SearchWindow::RxPanel), QString("RX: 1"));
        QCOMPARE(rig.child<QLabel>("statusLabel")->text(), QString("Orvan GSM"));
        QVERIFY(!rig.child<QPushButton>("tryOutButton1")->isEnabled());
    }

    // The start buttons and the try-out rows hand over to the window of the device kind; the
    // start window hides, the search goes idle and releases the port, and closing the device
    // window ends the program.
    void handsOverToDeviceWindow_data()
    {
        QTest::addColumn<QString>("model"); // empty: no device, a try-out row
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("door");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("window");
        QTest::addColumn<StartMode>("startMode");
        QTest::addColumn<bool>("demo");
        QTest::addColumn<int>("firmware");
        QTest::newRow("start, model 1") << "orvan"
                                        << "0" << false << "startButton"
                                        << "CommunicatorWindow" << StartMode::Normal << false << 0;
        QTest::newRow("start with defaults, model 2")
            << "lisket"
            << "0" << false << "startDefaultButton"
            << "CommunicatorWindow" << StartMode::DefaultConfig << false << 0;
        QTest::newRow("fast start") << "tarmel"
                                    << "2836041" << false << "fastStartButton"
                                    << "CommunicatorWindow" << StartMode::Fast << false << 0;
        QTest::newRow("door box, model 1")
            << "orvan"
            << "2836041" << true << "startButton"
            << "GateControlWindow" << StartMode::Normal << false << 0;
        QTest::newRow("door box, model 4") << "dovrin"
                                           << "2836041" << true << "startButton"
                                           << "DoorPhoneWindow" << StartMode::Normal << false << 0;
        QTest::newRow("I/O module") << "kav-t08"
                                    << "0" << false << "startButton"
                                    << "IoModuleWindow" << StartMode::Normal << false << 0;
        QTest::newRow("try out model 3") << ""
                                         << "0" << false << "tryOutButton2"
                                         << "CommunicatorWindow" << StartMode::Normal << true << 90;
        QTest::newRow("try out model 4") << ""
                                         << "0" << false << "tryOutButton4"
                                         << "DoorPhoneWindow" << StartMode::Normal << true << 0;
    }
    void handsOverToDeviceWindow()
    {
        QFETCH(QString, model);
        QFETCH(QString, mode);
        QFETCH(bool, door);
        QFETCH(QString, button);
        QFETCH(QString, window);
        QFETCH(StartMode, startMode);
        QFETCH(bool, demo);
        QFETCH(int, firmware);
        AppRig rig(Stored{{"mode", mode}, {"Confirm", "1"}});
        if (model.isEmpty())
            rig.line.addPort("COM1");
        else
            rig.attach("COM1", *VirtualDevice::parseModel(model));
        rig.start();
        QSignalSpy opened(rig.windows.get(), &WindowSet::deviceWindowOpened);
        if (!model.isEmpty())
            QVERIFY(rig.runUntilRecognised());
        rig.child<QCheckBox>("doorCheck")->setChecked(door);
        rig.child<QPushButton>(qPrintable(button))->click();
        // The start buttons close the port at once; a try-out leaves it to the next poll tick.
        QCOMPARE(rig.link->isOpen(), model.isEmpty());
        QVERIFY(opened.isEmpty());

        rig.advance(DeviceSearch::OpenWindowMs);
        QCOMPARE(opened.count(), 1);
        QWidget *target = rig.windows->window(window);
        QCOMPARE(opened.first().first().value<QWidget *>(), target);
        QVERIFY(target->isVisible());
        QVERIFY(rig.startWindow().isHidden());
        const DeviceHandover &handover = rig.startWindow().handover();
        QCOMPARE(handover.startMode, startMode);
        QCOMPARE(handover.demoMode, demo);
        QCOMPARE(handover.firmwareNumber, firmware);
        rig.advance(DeviceSearch::FirstPollMs);
        QVERIFY(rig.startWindow().search().portReleased());
        QVERIFY(!rig.link->isOpen());

        // Once the device window's opening commands are done, it closes without a question.
        QVERIFY(rig.time.runUntil(
            [&] { return rig.windows->session()->engine().commandCode() == 0; }, 120'000));
        QSignalSpy quit(rig.windows.get(), &WindowSet::quitRequested);
        target->close();
        QCOMPARE(quit.count(), 1);
    }

    // Device paths: a port that is not listed is shown as typed, and a typed path is stored.
    // The port help lets go of the start window's port while it looks at the ports, says what
    // it found on the chosen one, and the search takes the port again when the help closes.
    void portHelpReleasesThePort()
    {
        AppRig rig;
        rig.attach("COM1", VirtualDevice::Model::Orvan);
        rig.start();
        rig.advance(4'000);
        QVERIFY(rig.link->isOpen());
        QCOMPARE(rig.startWindow().search().portName(), QStringLiteral("COM1"));

        rig.child<QPushButton>("portHelpButton")->click();
        PortDoctorWindow *help = rig.startWindow().portDoctorWindow();
        QVERIFY(help->isVisible());
        QVERIFY(!rig.link->isOpen());
        // While it examines, the headline names the port; then it gives the verdict.
        auto *headline = help->findChild<QLabel *>("headline");
        // (The language an earlier test left may be any: the words are not compared here.)
        QVERIFY2(headline->text().contains(QStringLiteral(" (1 / ")), qPrintable(headline->text()));
        QTRY_VERIFY(!help->doctor().running());
        QVERIFY2(headline->text().startsWith(PortDoctor::summaryText(help->doctor().findings())),
                 qPrintable(headline->text()));
        rig.advance(1'000);
        QVERIFY(!rig.link->isOpen()); // the search waits while the help is open
        // "COM1" is no device file here: the finding says so, and the window shows it.
        const QString report = help->findChild<QPlainTextEdit *>("report")->toPlainText();
        const QList<PortDoctor::Finding> &findings = help->doctor().findings();
        const auto com1 = std::find_if(findings.begin(), findings.end(),
                                       [](const auto &f) { return f.port == "COM1"; });
        QVERIFY(com1 != findings.end());
        QVERIFY(!com1->exists);
        QCOMPARE(com1->problems.size(), 1);
        QVERIFY2(report.contains(QStringLiteral("COM1\n")) && report.contains(com1->problems[0]),
                 qPrintable(report));

        help->close();
        rig.advance(1'000);
        QVERIFY(rig.link->isOpen());
    }

    void typedPortPath()
    {
        AppRig rig(Stored{{"comport", "/dev/pts/7"}}, std::make_unique<PathPortNaming>([] {
                       return QStringList{"/dev/ttyUSB0", "/dev/ttyS0"};
                   }));
        rig.line.addPort("/dev/pts/7");
        rig.line.addPort("/dev/pts/3");
        rig.start();
        auto *list = rig.child<QComboBox>("portList");
        QVERIFY(list->isEditable());
        QCOMPARE(list->count(), 2);
        QCOMPARE(rig.startWindow().portListText(), QString("/dev/pts/7"));
        QCOMPARE(rig.link->portName(), QString("/dev/pts/7"));

        list->lineEdit()->clear();
        QTest::keyClicks(list->lineEdit(), "/dev/pts/3");
        QTest::keyClick(list->lineEdit(), Qt::Key_Return);
        QCOMPARE(rig.settings.read("comport"), QString("/dev/pts/3"));
        // The search reconnects to it within two poll ticks.
        rig.advance(DeviceSearch::FirstPollMs + 2 * DeviceSearch::PollMs);
        QCOMPARE(rig.link->portName(), QString("/dev/pts/3"));
        QVERIFY(rig.link->isOpen());
    }

    // Device paths: the scan tries every listed port once; when none answers it says so and
    // goes back to the chosen port. Pressed again while it runs, the button stops it.
    void scanOfDevicePathsEnds_data()
    {
        QTest::addColumn<bool>("cancel");
        QTest::newRow("every port tried") << false;
        QTest::newRow("cancelled") << true;
    }
    void scanOfDevicePathsEnds()
    {
        QFETCH(bool, cancel);
        AppRig rig(Stored{{"comport", "/dev/pts/7"}}, std::make_unique<PathPortNaming>([] {
                       return QStringList{"/dev/ttyUSB0", "/dev/ttyACM0", "/dev/ttyS0"};
                   }));
        for (const char *port : {"/dev/pts/7", "/dev/ttyUSB0", "/dev/ttyACM0", "/dev/ttyS0"})
            rig.line.addPort(port);
        rig.start();
        rig.advance(DeviceSearch::FirstPollMs);
        auto *scan = rig.child<QPushButton>("scanButton");
        const QString caption = scan->text();
        scan->click();
        QVERIFY(rig.startWindow().search().scanning());
        QVERIFY(scan->isEnabled());
        QVERIFY(scan->text() != caption);
        rig.advance(4 * DeviceSearch::PollMs);
        QCOMPARE(rig.link->portName(), QString("/dev/ttyACM0"));
        if (cancel) {
            scan->click();
        } else {
            QVERIFY(rig.time.runUntil([&] { return !rig.startWindow().search().scanning(); },
                                      3 * 3 * DeviceSearch::PollMs + 1));
        }
        QCoreApplication::processEvents();
        auto *result = rig.startWindow().findChild<QMessageBox *>("scanResult");
        QCOMPARE(result != nullptr, !cancel);
        QVERIFY(!rig.startWindow().search().scanning());
        QVERIFY(scan->isEnabled());
        QCOMPARE(scan->text(), caption);
        // Back on the chosen port, which is polled again; the stored port is unchanged.
        rig.advance(3 * DeviceSearch::PollMs);
        QCOMPARE(rig.link->portName(), QString("/dev/pts/7"));
        QVERIFY(rig.link->isOpen());
        QCOMPARE(rig.startWindow().search().state(), DeviceSearch::Identify);
        QCOMPARE(rig.settings.read("comport"), QString("/dev/pts/7"));
        QCOMPARE(rig.startWindow().portListText(), QString("/dev/pts/7"));
    }
};

QTEST_MAIN(StartWindowTest)
#include "tst_startwindow.moc"

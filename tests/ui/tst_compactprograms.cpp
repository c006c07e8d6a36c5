// The compact editions' window set: which windows exist, which window each device code opens,
// the codes they ignore, the menus and pages they show, and "Start DEMO".

#include "VirtualDevice.h"
#include "VirtualLine.h"
#include "VirtualScheduler.h"
#include "VirtualSerialLink.h"
#include "app/DeviceSearch.h"
#include "app/PortNaming.h"
#include "app/SettingsStore.h"
#include "config/CompactLayout.h"
#include "i18n/EditionProfile.h"
#include "i18n/LanguageList.h"
#include "session/CommunicatorSession.h"
#include "ui/app/LanguageSwitcher.h"
#include "ui/app/SearchWindow.h"
#include "ui/app/StartWindow.h"
#include "ui/app/WindowSet.h"
#include "ui/config/CommunicatorWindow.h"
#include "ui/older/GprsCidPage.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <list>
#include <memory>

namespace {
const Edition Compact{1, 40, false};
const Edition Reduced{1, 40, true};

// One compact program offscreen, in virtual time, with a virtual older module on COM1.
struct Program {
    QTemporaryDir dir;
    std::list<VirtualDevice> devices;
    VirtualScheduler time;
    VirtualLine line{time};
    std::unique_ptr<VirtualSerialLink> link = line.createLink();
    SettingsStore settings{SettingsStore::brandKey("QZEN", dir.filePath("settings.ini"))};
    WindowsPortNaming naming;
    std::unique_ptr<WindowSet> windows;

    explicit Program(const Edition &edition, const QString &language = QStringLiteral("0"),
                     VirtualDevice::Model model = VirtualDevice::Model::Qzen)
    {
        if (!language.isEmpty())
            settings.write("Language", language);
        settings.write("comport", "COM1");
        line.attach("COM1", &devices.emplace_back(model));
        AppContext context{settings,  *link, time, naming, edition, BrandRecord::forCode(1),
                           dir.path()};
        context.deviceLink = [this] { return std::unique_ptr<SerialLink>(line.createLink()); };
        windows = std::make_unique<WindowSet>(context);
        windows->start();
        run(WindowSet::StartTimerMs + 50);
    }
    void run(qint64 ms)
    {
        time.advance(ms);
        QCoreApplication::processEvents();
    }
    // The search reports a device code (as its open-window step does).
    void found(int code)
    {
        emit windows->startWindow()->search().openWindowRequested(code);
        run(50);
    }
    CommunicatorWindow *communicator() const { return windows->communicatorWindow(); }
    bool shown(const char *role) const
    {
        QWidget *w = windows->window(QString::fromLatin1(role));
        return w && w->isVisible();
    }
};
} // namespace

class CompactProgramsTest : public QObject {
    Q_OBJECT
private slots:
    void startShowsSearchOrLanguageWindow()
    {
        Program chosen(Compact);
        QVERIFY(!chosen.windows->startWindow()->isVisible());
        QVERIFY(chosen.windows->searchWindow()->isVisible());
        QVERIFY(chosen.windows->searchWindow()->isModal());
        QVERIFY(!chosen.shown("LanguageWindow"));
    }

    // A first start: the language window alone, then the search in the chosen language.
    void firstStartLeadsToTheSearch()
    {
        Program first(Reduced, QString());
        QVERIFY(!first.windows->startWindow()->isVisible());
        QWidget *language = first.windows->window("LanguageWindow");
        QVERIFY(language->isVisible());
        QVERIFY(!first.windows->searchWindow()->isVisible());
        // Closing it does nothing; a flag stores the language, and the search follows. The
        // language window is the only one shown: its closing must not end the program.
        QVERIFY(!language->close());
        QVERIFY(language->isVisible());
        QCOMPARE(language->findChildren<QToolButton *>().size(), 4);
        // The flag is clicked in the program's own event loop, where the last window closed
        // would end the program.
        QTimer::singleShot(0, language->findChild<QToolButton *>("flag3"), &QToolButton::click);
        QTimer::singleShot(300, qApp, [] { QCoreApplication::exit(7); });
        QCOMPARE(QApplication::exec(), 7);
        QCOMPARE(first.settings.read("Language"), QStringLiteral("3"));
        first.run(WindowSet::StartTimerMs + 50);
        QVERIFY(!language->isVisible());
        QVERIFY(first.windows->searchWindow()->isVisible());
    }

    // "COM port" pauses the search; leaving the COM port window without a port ("Mégse")
    // goes back to it on the stored port, where the module is found and its window opens.
    void comPortWindowCancelGoesBackToTheSearch()
    {
        Program p(Compact);
        emit p.windows->searchWindow()->comPortRequested();
        p.run(50);
        QWidget *comPort = p.windows->window("ComPortWindow");
        QVERIFY(comPort && comPort->isVisible());
        QCOMPARE(p.windows->startWindow()->search().state(), DeviceSearch::Idle);
        p.run(5000);
        QVERIFY(!p.communicator()->isVisible());
        comPort->findChild<QPushButton *>("cancelButton")->click();
        QVERIFY(p.time.runUntil([&] { return p.communicator()->isVisible(); }, 10'000));
        QVERIFY(!comPort->isVisible());
        QCOMPARE(p.settings.read("comport"), QString("COM1"));
    }

    void deviceCodeOpensItsWindow_data()
    {
        QTest::addColumn<bool>("reduced");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("role"); // empty: nothing opens
        QTest::addColumn<QString>("panel");
        for (const bool reduced : {false, true}) {
            const char *edition = reduced ? "reduced" : "compact";
            const auto row = [&](int code, const char *role, const char *panel = "") {
                QTest::addRow("%s %d", edition, code)
                    << reduced << code << QString::fromLatin1(role) << QString::fromLatin1(panel);
            };
            row(30, "StartWindow");
            row(50, "ConverterWindow");
            row(60, "TrackerWindow");
            row(61, "ZoneModuleWindow");
            row(70, "CommunicatorWindow", "O-4");
            row(71, "CommunicatorWindow", "Q-ZEN");
            row(80, "CommunicatorWindow", "O-1_PC");
            row(90, "CommunicatorWindow", "O-GPS");
            row(100, "CommunicatorWindow", "O-CID");
            // The full edition's codes open nothing; the search window stays.
            row(62, "");
            row(72, "");
            row(76, "");
        }
    }
    void deviceCodeOpensItsWindow()
    {
        QFETCH(bool, reduced);
        QFETCH(int, code);
        QFETCH(QString, role);
        QFETCH(QString, panel);
        Program p(reduced ? Reduced : Compact);
        QWidget *opened = nullptr;
        connect(p.windows.get(), &WindowSet::deviceWindowOpened, this,
                [&opened](QWidget *w) { opened = w; });
        p.found(code);
        if (role.isEmpty()) {
            QVERIFY2(!opened, opened ? qPrintable(opened->objectName()) : "");
            QVERIFY(p.windows->searchWindow()->isVisible());
            QVERIFY(!p.communicator()->isVisible());
            return;
        }
        QVERIFY(opened);
        QCOMPARE(opened->objectName(), role);
        QVERIFY(opened->isVisible());
        QVERIFY(!p.windows->searchWindow()->isVisible());
        const QStringList single = {"ConverterWindow", "TrackerWindow", "ZoneModuleWindow",
                                    "CommunicatorWindow"};
        for (const QString &other : single)
            if (other != role)
                QVERIFY2(!p.shown(other.toLatin1()), qPrintable(other));
        if (code == 30) {
            QVERIFY(p.windows->gprsCidPage());
            QVERIFY(p.windows->gprsCidPage()->isVisible());
            // Found, so not "Ostrel nem található".
            QCOMPARE(p.windows->gprsCidPage()->findChild<QLabel *>("statusLabel")->text(),
                     QStringLiteral("O-GPRS-CID found"));
        } else {
            QVERIFY(!p.windows->startWindow()->isVisible());
        }
        if (!panel.isEmpty()) {
            QCOMPARE(p.communicator()->statusPanel(1), panel);
            QCOMPARE(p.communicator()->modelCode(), code);
            // Every compact code shows the same pages; the reduced edition two fewer.
            QCOMPARE(p.communicator()->isPageVisible("Távfelügyelet"), !reduced);
            QCOMPARE(p.communicator()->isPageVisible("Nyitás/zárás"), !reduced);
            for (const char *page : {"Telefonszámok", "Bemenet 1.", "Be8", "Kimenet 1.",
                                     "Életjel küldése", "Hőmérséklet", "GPS", "CID/SMS", "Hangok"})
                QVERIFY2(p.communicator()->isPageVisible(QString::fromUtf8(page)), page);
            for (const char *page :
                 {"Vezérlő telefonszámok", "Kimenet 2.", "Vonalszimulátor", "Anti-Jammer", "Admin"})
                QVERIFY2(!p.communicator()->isPageVisible(QString::fromUtf8(page)), page);
        }
    }

    void windowsOfEachEdition_data()
    {
        QTest::addColumn<bool>("reduced");
        QTest::newRow("compact") << false;
        QTest::newRow("reduced") << true;
    }
    void windowsOfEachEdition()
    {
        QFETCH(bool, reduced);
        Program p(reduced ? Reduced : Compact);
        for (const char *role :
             {"GateControlWindow", "DoorPhoneWindow", "IoModuleWindow", "BusPanelWindow",
              "GsmTestWindow", "GsmInfoWindow", "BrandPictureWindow"})
            QVERIFY2(!p.windows->window(QString::fromLatin1(role)), role);
        for (const char *role :
             {"SearchWindow", "ComPortWindow", "LanguageWindow", "CommunicatorWindow",
              "ModuleStatusWindow", "MonitorWindow", "WiringWindow", "ScreenSizeWindow",
              "EventLogWindow", "SignalChartWindow", "ContactWindow", "FirmwareDownloadWindow",
              "TrackerWindow", "ZoneModuleWindow", "GpsWiringWindow", "ConverterWindow"})
            QVERIFY2(p.windows->window(QString::fromLatin1(role)), role);
        for (const char *role : {"SmsServiceNumberWindow", "MessageWindow", "DescriptionWindow"})
            QCOMPARE(p.windows->window(QString::fromLatin1(role)) != nullptr, !reduced);
        QVERIFY(!p.windows->windows().contains(nullptr));
    }

    void compactMenus_data() { windowsOfEachEdition_data(); }
    void compactMenus()
    {
        QFETCH(bool, reduced);
        Program p(reduced ? Reduced : Compact);
        p.found(71);
        CommunicatorWindow *w = p.communicator();
        const auto item = [w](const char *name) { return w->menuItem(QString::fromUtf8(name)); };
        // What the compact editions lack, and what they hide as designed.
        for (const char *name : {"GSM információk", "Reset GSM", "BUS panel", "GSM test",
                                 "Monitor+AT", "Firmware Download", "Naplo kiolvasása", "Térerő",
                                 "Kapcsoalt", "Fejlesztői parancsok"})
            QVERIFY2(!item(name)->isVisible(), name);
        QVERIFY(!item("Monitor")->isEnabled());
        for (const char *name :
             {"GSM szoftver verzió", "Modul állapot megjelenítése", "SIM PIN kód kikapcsolása",
              "IMEI number", "Adathívás test", "SMS test", "Help", "Saját Profil", "Bekötési rajz"})
            QVERIFY2(item(name)->isVisible(), name);
        QCOMPARE(item("Karbantartás")->text(), QStringLiteral("Funciók"));
        QCOMPARE(item("Help")->text(), QStringLiteral("Leírások"));
        QCOMPARE(item("Firmware Download")->text(), QStringLiteral("Szoftver frissítés"));
        // "SMS központ telefonszám" and the balance query only in the compact edition.
        QCOMPARE(item("SMS szerviz szám beállítása")->isVisible(), !reduced);
        QCOMPARE(item("Kártya egyenleg lekérdezése")->isVisible(), !reduced);
        if (!reduced) {
            QCOMPARE(item("SMS szerviz szám beállítása")->text(),
                     QStringLiteral("SMS központ telefonszám"));
            QCOMPARE(item("Kártya egyenleg lekérdezése")->text(),
                     QStringLiteral("Egyenleg lekérdezés (T-Mobile)"));
            QCOMPARE(item("Voice hívás test")->text(),
                     QStringLiteral("Voice hívás test (Nincs HANG!)"));
        } else {
            QCOMPARE(item("Voice hívás test")->text(), QStringLiteral("Voice hívás test"));
        }
        // "Leírások" → "Telepítői leírás" opens the installer's description (compact only).
        QAction *description = w->findChild<QAction *>("actionInstallerDescription");
        QCOMPARE(description != nullptr, !reduced);
        if (description) {
            QCOMPARE(description->text(), QStringLiteral("Telepítői leírás"));
            description->trigger();
            QVERIFY(p.shown("DescriptionWindow"));
        }
        // The four languages of the compact editions.
        const QList<QAction *> languages = item("Nyelv (Language)")->menu()->actions();
        QStringList offered;
        for (QAction *language : languages)
            if (language->isVisible())
                offered << language->text();
        QCOMPARE(offered, (QStringList{"Magyar", "English", "German", "Sloven"}));
        // The version text: the compact edition's own, none in the reduced one.
        QCOMPARE(item("Verzió")->isVisible(), !reduced);
        QCOMPARE(w->statusPanel(4),
                 reduced
                     ? QString()
                     : QStringLiteral("Q-ZEN Read program version 2013.01.23 / GSM Firmware: 4.1"));
    }

    // The compact menus survive a change of language, which puts the designed captions back.
    void menusAfterLanguage()
    {
        Program p(Compact);
        p.found(80);
        p.windows->languages().apply(1);
        p.run(10);
        CommunicatorWindow *w = p.communicator();
        QVERIFY(!w->menuItem("GSM test")->isVisible());
        QVERIFY(!w->menuItem("Monitor")->isEnabled());
        QVERIFY(!w->menuItem("Nyelv (Language)")->menu()->actions().at(4)->isVisible());
        QCOMPARE(w->menuItem("Nyelv (Language)")->menu()->actions().at(3)->text(),
                 QStringLiteral("Sloven"));
    }

    // "Start DEMO": the window of the code opens after the open-window time, in demo mode, and
    // no byte goes to the module.
    void demoOpensWithoutTalking_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("firmware");
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("role");
        QTest::newRow("Q-ZEN") << 71 << 50 << int(VirtualDevice::Model::Qzen)
                               << "CommunicatorWindow";
        QTest::newRow("converter")
            << 50 << -1 << int(VirtualDevice::Model::Converter) << "ConverterWindow";
        QTest::newRow("GPRS-CID") << 30 << -1 << int(VirtualDevice::Model::GprsCid)
                                  << "StartWindow";
    }
    void demoOpensWithoutTalking()
    {
        QFETCH(int, code);
        QFETCH(int, firmware);
        QFETCH(int, model);
        QFETCH(QString, role);
        Program p(Compact, "1", VirtualDevice::Model(model));
        QWidget *opened = nullptr;
        connect(p.windows.get(), &WindowSet::deviceWindowOpened, this,
                [&opened](QWidget *w) { opened = w; });
        const qsizetype before = 0;
        emit p.windows->searchWindow()->demoRequested(code, firmware);
        p.run(DeviceSearch::OpenWindowMs - 100);
        QVERIFY(!opened);
        p.run(200);
        QVERIFY(opened);
        QCOMPARE(opened->objectName(), role);
        QVERIFY(p.windows->startWindow()->handover().demoMode);
        if (firmware >= 0)
            QCOMPARE(p.windows->startWindow()->handover().firmwareNumber, firmware);
        // The GPRS-CID page's read, as a user would press it.
        if (GprsCidPage *page = p.windows->gprsCidPage())
            page->exchange().read();
        p.run(5000);
        // Only the start window's identification requests reach the module.
        const QByteArray identification = QByteArray::fromHex("0000ff0001fe");
        const QList<QByteArray> &log = p.devices.front().requestLog();
        for (qsizetype i = before; i < log.size(); ++i)
            QCOMPARE(log[i].toHex(' '), identification.toHex(' '));
    }

    // The whole road of a compact edition: the search finds a one-input module by itself, the
    // window reads it, and a send writes the edited phone number while every byte of the fields
    // the edition does not handle stays as the module held it.
    void foundReadEditSend_data()
    {
        QTest::addColumn<bool>("reduced");
        QTest::newRow("compact") << false;
        QTest::newRow("reduced") << true;
    }
    void foundReadEditSend()
    {
        QFETCH(bool, reduced);
        const FormLayout layout = reduced ? FormLayout::ReducedCompact : FormLayout::Compact;
        Program p(reduced ? Reduced : Compact, QStringLiteral("0"), VirtualDevice::Model::OneInput);
        p.settings.write("Confirm", "1");
        VirtualDevice &device = p.devices.front();
        // Every skipped byte of the basic block gets a value of its own.
        for (const CompactLayout::Range &range : CompactLayout::skippedRanges(layout))
            for (int at = range.first; at <= std::min(range.last, 0x6FF); ++at)
                device.setByte(at, std::uint8_t(0x5A ^ at));
        const QByteArray before = device.memory().first(0x700);
        QVERIFY(p.time.runUntil([&] { return p.communicator()->isVisible(); }, 10'000));
        QCoreApplication::processEvents();
        p.run(200);
        const auto idle = [&] { return p.windows->session()->engine().commandCode() == 0; };
        QVERIFY(p.time.runUntil(idle, 120'000));
        QCoreApplication::processEvents();
        auto *phone1 = p.communicator()->findChild<QLineEdit *>("phone1");
        QVERIFY(phone1);
        phone1->setText("+36309998877");
        device.clearLog();
        p.communicator()->findChild<QPushButton *>("sendButton")->click();
        p.run(200);
        QVERIFY(p.time.runUntil(idle, 120'000));
        QCoreApplication::processEvents();
        QVERIFY(!device.requestLog().isEmpty()); // the send went out
        const QByteArray after = device.memory().first(0x700);
        QCOMPARE(after.sliced(256, 13), QByteArray("+36309998877\xFF"));
        for (int at = 0; at < before.size(); ++at) {
            if (CompactLayout::handles(layout, at))
                continue;
            QVERIFY2(after.at(at) == before.at(at),
                     qPrintable(QStringLiteral("byte %1: %2, expected %3")
                                    .arg(at)
                                    .arg(std::uint8_t(after.at(at)))
                                    .arg(std::uint8_t(before.at(at)))));
        }
    }

    void exitEndsTheProgram()
    {
        Program p(Reduced);
        QSignalSpy quit(p.windows.get(), &WindowSet::quitRequested);
        emit p.windows->searchWindow()->exitRequested();
        QCoreApplication::processEvents();
        QCOMPARE(quit.count(), 1);
    }

    void editionProfiles()
    {
        const BrandRecord brand = BrandRecord::forCode(1);
        const EditionProfile full = EditionProfile::of(Edition{}, brand);
        QCOMPARE(full.settingsTitle, QStringLiteral("Brandok"));
        QVERIFY(full.versionText.isEmpty());
        const EditionProfile compact = EditionProfile::of(Compact, brand);
        QCOMPARE(compact.settingsTitle, QStringLiteral("QZEN"));
        QCOMPARE(compact.versionText,
                 QStringLiteral("Q-ZEN Read program version 2013.01.23 / GSM Firmware: 4.1"));
        const EditionProfile reduced = EditionProfile::of(Reduced, brand);
        QCOMPARE(reduced.settingsTitle, QStringLiteral("QZEN"));
        QVERIFY(!reduced.showsVersion);
        // Four languages; the compact code 3 is the Slovenian catalogue (5 in the full list).
        QCOMPARE(LanguageList::count(Compact), 4);
        QCOMPARE(LanguageList::localeName(3, Compact), QStringLiteral("sl"));
        QCOMPARE(LanguageList::fullCode(3, Compact), 5);
        QCOMPARE(LanguageList::fullCode(4, Compact), -1);
        QCOMPARE(LanguageList::fullCode(3, Edition{}), 3);
    }
};

QTEST_MAIN(CompactProgramsTest)
#include "tst_compactprograms.moc"

/*
 * Exercises the service and diagnostic windows: the installer guide, per-model wiring drawings,
 * the GSM information readout, the balance message window, screen size selection, contact text,
 * and the communicator menu that opens them all. Windows that talk to a device get a Rig. The Rig
 * connects a virtual device on COM1, through a virtual line and serial link, to a
 * CommunicatorSession driven by a VirtualScheduler, so time moves only when a test advances or
 * runs the scheduler. Helper functions render a WiringDiagram to an image and scan it for colours,
 * and find the restart message box among the top-level widgets. Windows backed by settings use a
 * SettingsStore on an INI file in a temporary directory.
 */
#include "VirtualDevice.h"
#include "VirtualLine.h"
#include "VirtualScheduler.h"
#include "VirtualSerialLink.h"
#include "app/Clock.h"
#include "app/DeviceSearch.h"
#include "app/PortNaming.h"
#include "app/SettingsStore.h"
#include "config/TextCodec.h"
#include "link/Frame.h"
#include "session/CommunicatorSession.h"
#include "ui/app/StartWindow.h"
#include "ui/app/WindowSet.h"
#include "ui/config/CommunicatorWindow.h"
#include "ui/diagnostics/ContactWindow.h"
#include "ui/diagnostics/GsmInfoWindow.h"
#include "ui/diagnostics/InstallerGuideWindow.h"
#include "ui/diagnostics/MessageWindow.h"
#include "ui/diagnostics/MonitorWindow.h"
#include "ui/diagnostics/ScreenSizeWindow.h"
#include "ui/diagnostics/WiringDiagram.h"
#include "ui/diagnostics/WiringWindow.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {
// A session on a virtual device, in virtual time.
struct Rig {
    // Members initialise in declaration order. The scheduler comes before the line that uses it,
    // the line before the link it creates, and the link and clock before the session that takes
    // references to them.
    VirtualDevice device{VirtualDevice::Model::Orvan, 89};
    VirtualScheduler time;
    VirtualLine line{time};
    std::unique_ptr<VirtualSerialLink> link = line.createLink();
    // A fixed clock, so every time the session reads is the same.
    FixedClock clock{QDateTime(QDate(2026, 12, 13), QTime(5, 0))};
    CommunicatorSession session{*link, time, clock, {}};

    Rig()
    {
        // The device is attached before the engine starts, so the first requests find it on COM1.
        // The engine is told device type 72 and firmware 89, the same firmware the virtual device
        // was built with.
        line.attach("COM1", &device);
        session.engine().setDeviceType(72);
        session.engine().setFirmwareVersion(89);
        session.engine().start();
    }
    // The destructor body runs before any member is destroyed, so COM1 is detached while both the
    // line and the device still exist.
    ~Rig() { line.detach("COM1"); }
    bool idleWithin(qint64 ms)
    {
        // Runs virtual time for at most ms virtual milliseconds, until the engine's command code
        // returns to 0, which the tests treat as idle.
        return time.runUntil([&] { return session.engine().commandCode() == 0; }, ms);
    }
};

bool hasColour(const QImage &image, QRgb colour)
{
    for (int y = 0; y < image.height(); ++y) {
        // Reads each scan line as 32-bit pixels, which matches the Format_RGB32 images that
        // render() makes.
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if ((line[x] & 0xFFFFFF) == (colour & 0xFFFFFF))
                return true;
    }
    return false;
}

QImage render(const WiringDiagram &diagram)
{
    // The image takes the diagram's own picture size and is filled white, so any coloured pixel
    // must come from paintPicture.
    QImage image(diagram.pictureSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    diagram.paintPicture(painter);
    return image;
}

// Returns the first visible top-level widget named restartMessage, or null when none is showing.
// The static_cast assumes the widget with that name is a QMessageBox.
QMessageBox *restartMessage()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("restartMessage") && w->isVisible())
            return static_cast<QMessageBox *>(w);
    return nullptr;
}

// The drawings' colours of the telephone lines and of the door phone's audio terminals.
constexpr QRgb LineColour = 0x6d4c41;
constexpr QRgb AudioColour = 0x00838f;
} // namespace

class ServiceWindowsTest : public QObject {
    Q_OBJECT
private slots:
    // The installer's notes: a fixed text that cannot be edited, and "Kilépés" closes.
    void installerGuideIsReadOnly()
    {
        InstallerGuideWindow window;
        window.show();
        QCOMPARE(window.windowTitle(), QString("Telepítői leírás"));
        auto *text = window.findChild<QPlainTextEdit *>("guideText");
        QVERIFY(text->isReadOnly());
        // The fixed guide text starts with the first numbered item.
        QVERIFY(window.text().startsWith("1. "));
        auto *exit = window.findChild<QPushButton *>("exitButton");
        QCOMPARE(exit->text(), QString("Kilépés"));
        exit->click();
        QVERIFY(!window.isVisible());
    }

    // Each model's terminal block as the window draws it; the pictures follow the layout.
    void wiringWindowPerModel_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QStringList>("marks");
        QTest::addColumn<bool>("gps");
        // Each row holds a model code, its terminal marks in order, and whether a GPS antenna is
        // drawn. Code 71 shares code 72's marks, and code 62 gets no marks at all.
        QTest::newRow("Orvan") << 72 << QStringList{"+12V", "GND", "IN1",  "IN2",  "IN3",  "IN4",
                                                    "TMP",  "GND", "OUT1", "OUT2", "OUT3", "OUT4"}
                               << false;
        QTest::newRow("Q-ZEN as Orvan")
            << 71 << QStringList{"+12V", "GND", "IN1",  "IN2",  "IN3",  "IN4",
                                 "TMP",  "GND", "OUT1", "OUT2", "OUT3", "OUT4"}
            << false;
        QTest::newRow("Lisket") << 73 << QStringList{"+12V", "GND", "IN1", "IN2", "GND", "OUT1"}
                                << false;
        QTest::newRow("Tarmel") << 74 << QStringList{"+12V", "GND",  "IN1",    "IN2",   "TMP",
                                                     "GND",  "OUT1", "OUT2",   "OUT3",  "OUT4",
                                                     "TIP",  "RING", "LINE A", "LINE B"}
                                << false;
        QTest::newRow("Dovrin") << 75 << QStringList{"+12V", "GND", "IN1",  "IN2",  "IN3", "IN4",
                                                     "TMP",  "GND", "OUT1", "OUT2", "MIC", "SPK"}
                                << false;
        QTest::newRow("Norbeak") << 76 << QStringList{"+12V", "GND", "IN1", "IN2", "GND", "OUT1"}
                                 << true;
        QTest::newRow("unknown") << 62 << QStringList{} << false;
    }
    void wiringWindowPerModel()
    {
        QFETCH(int, model);
        QFETCH(QStringList, marks);
        QFETCH(bool, gps);
        WiringWindow window;
        window.setModel(model, QStringLiteral("Model"));
        // Selects the second tab before showing, so the check below proves that show() returns to
        // the first tab.
        window.pages()->setCurrentIndex(1);
        window.resize(900, 700);
        window.show();
        QCOMPARE(window.pages()->currentIndex(), 0);
        // The 900 by 700 request is overridden on show, and the height comes out at 450.
        QCOMPARE(window.height(), 450);
        QCOMPARE(window.pages()->tabText(0), QString("Sorkapocs"));
        QCOMPARE(window.pages()->tabText(1), QString("Bekötési rajz"));
        QVERIFY(!window.findChild<QPushButton *>("printButton")->isEnabled());

        const WiringLayout &layout = window.terminalBlock()->wiringLayout();
        QCOMPARE(layout.marks(), marks);
        QCOMPARE(layout.gpsAntenna, gps);
        QCOMPARE(window.connections()->wiringLayout().marks(), marks);
        // Both drawings are checked. Only model 74 uses the telephone-line colour, and only model
        // 75 uses the audio colour.
        for (WiringDiagram *diagram : {window.terminalBlock(), window.connections()}) {
            const QImage picture = render(*diagram);
            QCOMPARE(hasColour(picture, LineColour), model == 74);
            QCOMPARE(hasColour(picture, AudioColour), model == 75);
            // Every model with terminals shows inputs (blue) and outputs (orange).
            QCOMPARE(hasColour(picture, 0x1565c0), !marks.isEmpty());
            QCOMPARE(hasColour(picture, 0xef6c00), !marks.isEmpty());
        }
        window.findChild<QPushButton *>("exitButton")->click();
        QVERIFY(!window.isVisible());
    }

    // "Újraolvasás" empties the eight fields, reads seven through modem mode and gives the
    // line back to the device; the "Network:" field stays empty.
    void gsmInformationReadout()
    {
        Rig rig;
        GsmInfoWindow window(rig.session);
        auto *network = window.findChild<QLineEdit *>("field0");
        // Fills two fields and sets a title beforehand, so the checks after show() prove that
        // showing clears every field and restores the title.
        network->setText("old");
        window.findChild<QLineEdit *>("field3")->setText("old");
        window.setWindowTitle("Other");
        window.show();
        QCOMPARE(window.windowTitle(), QString("service function"));
        for (int row = 0; row < GsmInfoWindow::RowCount; ++row)
            QCOMPARE(window.field(row), QString());

        window.findChild<QPushButton *>("rereadButton")->click();
        // Waits up to 30 s of virtual time for the NetworkName row to fill, then up to 10 s for
        // the engine to go idle.
        QVERIFY(rig.time.runUntil(
            [&] { return !window.field(GsmInfoWindow::NetworkName).isEmpty(); }, 30'000));
        QVERIFY(rig.idleWithin(10'000));
        // The strings the virtual modem answers with, kept as received. Row 0 stays empty, and the
        // sixth row keeps a quote and a trailing number.
        const QStringList expected = {"",
                                      "Revision:1137B02SIM900M64_ST_ENHANCE",
                                      "Enabled",
                                      "351234567890123",
                                      "216301234567890",
                                      "+36209300099\",145",
                                      "EGSM_DCS_MODE",
                                      "0,\"Virtual HU\""};
        for (int row = 0; row < GsmInfoWindow::RowCount; ++row)
            QCOMPARE(window.field(row), expected[row]);
        // After the readout, modem mode is off and a monitor(false) frame was sent, which hands
        // the line back to the device.
        QVERIFY(!rig.device.modemActive());
        QVERIFY(rig.device.requestLog().contains(Frame::monitor(false)));
        QCOMPARE(window.findChild<QLabel *>("statusLabel")->text(),
                 QString("GSM információk kiolvasva."));

        // A running transfer keeps the line: nothing goes to the modem.
        rig.session.engine().readAll();
        // Starts a full read and records the request count first, so only requests sent after
        // reread() are inspected below.
        const qsizetype requests = rig.device.requestLog().size();
        window.reread();
        // While another command runs, reread() must not switch the engine to ModemMode. It names
        // the running operation in the status label instead.
        QCOMPARE(rig.session.engine().commandCode() == CommandEngine::ModemMode, false);
        QCOMPARE(window.findChild<QLabel *>("statusLabel")->text(),
                 QString("Egy másik művelet fut (Összes adat kiolvasása), várja meg a végét vagy "
                         "szakítsa meg."));
        rig.session.engine().cancel();
        // Cancelling and then advancing 2 s lets any queued requests go out. None of those after
        // the recorded count may start with AT.
        rig.time.advance(2'000);
        for (qsizetype i = requests; i < rig.device.requestLog().size(); ++i)
            QVERIFY(!rig.device.requestLog().at(i).startsWith("AT"));
    }

    // The balance answer window: the query sets its panel and text; leaving it ends modem mode.
    void messageWindowLeavesModemMode()
    {
        Rig rig;
        MessageWindow window(rig.session);
        window.show();
        // On show the panel holds the waiting text in red.
        QCOMPARE(window.panelText(), QString("Lekérés folyamatban, kérem várjon"));
        QCOMPARE(window.panelColour(), QColor(Qt::red));
        window.setPanel("Egyenleg", Qt::darkGreen);
        window.setText("Egyenlege: 1200 Ft");
        QCOMPARE(window.text(), QString("Egyenlege: 1200 Ft"));
        window.findChild<QPushButton *>("exitButton")->click();
        QVERIFY(!window.isVisible());
        QVERIFY(rig.idleWithin(5'000));
        // Leaving the window must end modem mode. Once the engine is idle, the last request is
        // monitor(false).
        QCOMPARE(rig.device.requestLog().last(), Frame::monitor(false));
        // reset() restores the waiting panel text and empties the message text.
        window.reset();
        QCOMPARE(window.panelText(), QString("Lekérés folyamatban, kérem várjon"));
        QCOMPARE(window.text(), QString());
    }

    void screenSize_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("edition");
        QTest::addColumn<int>("shown");
        QTest::addColumn<QString>("storedWhenOpen");
        QTest::addColumn<int>("choice");
        QTest::addColumn<bool>("compactMessage");
        // Columns are: the stored value, the edition, the index shown, the value still stored
        // after opening, the index applied, and whether the restart message appears. An empty
        // value shows index 1 and stores "1". The values "9" and "x" show index 2 and stay stored
        // until apply.
        QTest::newRow("empty, full edition") << "" << 50 << 1 << "1" << 3 << false;
        QTest::newRow("largest, compact") << "4" << 40 << 4 << "4" << 0 << true;
        QTest::newRow("unknown value shows unscaled") << "9" << 50 << 2 << "9" << 2 << false;
        QTest::newRow("text shows unscaled") << "x" << 40 << 2 << "x" << 1 << true;
    }
    void screenSize()
    {
        QFETCH(QString, stored);
        QFETCH(int, edition);
        QFETCH(int, choice);
        QTemporaryDir dir;
        SettingsStore settings(SettingsStore::brandKey("Brandok", dir.filePath("s.ini")));
        settings.write("monitor", stored);
        ScreenSizeWindow window(settings, edition);
        window.show();
        QTEST(window.selectedIndex(), "shown");
        QTEST(settings.read("monitor"), "storedWhenOpen");
        // The note is shown only for edition 50.
        QCOMPARE(window.noteShown(), edition == 50);

        window.select(choice);
        // Apply closes the window and stores the chosen index as a decimal string, replacing even
        // a value the window did not recognise.
        window.findChild<QPushButton *>("applyButton")->click();
        QVERIFY(!window.isVisible());
        QCOMPARE(settings.read("monitor"), QString::number(choice));
        // For edition 40 a restart message stays open after apply. It is closed here so it does
        // not carry over into the next row.
        QMessageBox *message = restartMessage();
        QTEST(message != nullptr, "compactMessage");
        if (message) {
            QCOMPARE(message->text(), QString("Restart program..."));
            message->close();
        }
    }

    // The file in the start directory, else the brand's text; the program's own brand has
    // texts of its own in English and Italian.
    void contactText_data()
    {
        QTest::addColumn<QByteArray>("file"); // empty: no file
        QTest::addColumn<bool>("folder");     // "contact.txt" is a folder
        QTest::addColumn<int>("brand");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("firstLine");
        // The file is encoded with TextCodec and uses CRLF line ends. The comparison below expects
        // lines split on LF with no CR left, so text() must come back without CRs.
        const QByteArray file = TextCodec::encode(u"Szerviz: Kovács Ödön\r\nTel: 555-0100");
        // A file overrides the brand's text. For brand 1, language 4 selects the Italian text and
        // language 0 gives the fallback line. A folder named contact.txt counts as no file.
        QTest::newRow("file wins") << file << false << 2 << 1 << "Szerviz: Kovács Ödön";
        QTest::newRow("English") << QByteArray() << false << 1 << 1 << "Brandok technical support";
        QTest::newRow("Italian") << QByteArray() << false << 1 << 4 << "Brandok assistenza tecnica";
        QTest::newRow("Hungarian, no text") << QByteArray() << false << 1 << 0 << "Not contact";
        QTest::newRow("other brand") << QByteArray() << false << 2 << 1 << "Velgard Kft.";
        QTest::newRow("folder ignored")
            << QByteArray() << true << 1 << 1 << "Brandok technical support";
    }
    void contactText()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, folder);
        QFETCH(int, brand);
        QFETCH(int, language);
        QTemporaryDir dir;
        if (!file.isEmpty()) {
            QFile out(dir.filePath("contact.txt"));
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(file);
        }
        if (folder)
            QVERIFY(QDir(dir.path()).mkdir("contact.txt"));
        // ContactWindow receives the brand code, that brand's contact text, the directory to
        // search and the language as a callable returning the row's value.
        ContactWindow window({brand, BrandRecord::forCode(brand).contactText, dir.path(),
                              [language] { return language; }});
        window.show();
        const QStringList lines = window.text().split('\n');
        QTEST(lines.first(), "firstLine");
        if (!file.isEmpty())
            QCOMPARE(lines, (QStringList{"Szerviz: Kovács Ödön", "Tel: 555-0100"}));
        window.findChild<QPushButton *>("exitButton")->click();
        QVERIFY(!window.isVisible());
    }

    // The communicator window's menu items open the windows; the wiring window shows the
    // model the window was opened for.
    void menuItemsOpenTheWindows()
    {
        QTemporaryDir dir;
        VirtualScheduler time;
        VirtualLine line{time};
        line.addPort("COM1");
        std::unique_ptr<VirtualSerialLink> link = line.createLink();
        SettingsStore settings{SettingsStore::brandKey("Brandok", dir.filePath("settings.ini"))};
        WindowsPortNaming naming;
        // Every window is built from one AppContext with a default Edition and brand 1, using the
        // temporary directory as the start directory.
        WindowSet windows(AppContext{settings, *link, time, naming, Edition{},
                                     BrandRecord::forCode(1), dir.path()});
        windows.start();
        // "Próba" for model 3 opens the line-simulator model without a device.
        windows.startWindow()->findChild<QPushButton *>("tryOutButton2")->click();
        // Advances virtual time by DeviceSearch::OpenWindowMs, so the delayed opening of the
        // communicator window takes place.
        time.advance(DeviceSearch::OpenWindowMs);
        CommunicatorWindow *communicator = windows.communicatorWindow();
        QVERIFY(communicator->isVisible());

        const QList<std::pair<QString, QString>> items = {
            {"Bekötési rajz", "WiringWindow"},
            {"GSM információk", "GsmInfoWindow"},
            {"Képernyő felbontás beállítása", "ScreenSizeWindow"},
            {"Kapcsoalt", "ContactWindow"},
            {"SMS szerviz szám beállítása", "SmsServiceNumberWindow"},
            {"Kártya egyenleg lekérdezése", "MessageWindow"},
            {"Monitor+AT", "MonitorWindow"}};
        // Each item must exist and be enabled, must open the window registered under its role as a
        // modal window, and is closed before the next item.
        for (const auto &[item, role] : items) {
            QAction *action = communicator->menuItem(item);
            QVERIFY2(action && action->isEnabled(), qPrintable(item));
            action->trigger();
            QWidget *window = windows.window(role);
            QVERIFY2(window->isVisible(), qPrintable(role));
            QVERIFY(window->isModal());
            window->close();
        }
        // The full edition shows the contact menu.
        QVERIFY(communicator->menuItem("Kapcsoalt")->isVisible());
        auto *wiring = static_cast<WiringWindow *>(windows.window("WiringWindow"));
        // The wiring window shows code 74, the model of the start window's second try-out button.
        QCOMPARE(wiring->terminalBlock()->wiringLayout().modelCode, 74);
        // "Monitor+AT" opens the monitor with the console, "Monitor" without it.
        auto *monitor = static_cast<MonitorWindow *>(windows.window("MonitorWindow"));
        // The same MonitorWindow instance is reused. The item that triggers it sets its form, and
        // the form decides whether sendAtButton is visible.
        communicator->menuItem("Monitor+AT")->trigger();
        QCOMPARE(monitor->form(), MonitorWindow::Form::WithAt);
        QVERIFY(monitor->findChild<QPushButton *>("sendAtButton")->isVisible());
        monitor->close();
        communicator->menuItem("Monitor")->trigger();
        QCOMPARE(monitor->form(), MonitorWindow::Form::Plain);
        QVERIFY(!monitor->findChild<QPushButton *>("sendAtButton")->isVisible());
        monitor->close();
    }
};

// Creates the application object that the widgets and top-level widget lookup need, then runs each
// private slot and each data row.
QTEST_MAIN(ServiceWindowsTest)
#include "tst_servicewindows.moc"

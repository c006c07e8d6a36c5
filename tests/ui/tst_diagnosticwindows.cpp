/*
 * Checks the diagnostic windows (module status, event log, signal chart, monitor, GSM information)
 * against a virtual device on a virtual line, with time moved only by the test. Each test builds a
 * Rig, which starts a CommunicatorSession's engine on COM1, and then constructs a window over that
 * session. It advances or runs virtual time until a condition holds, then reads the window's
 * labels, grid or chart and the device's request log. The engine's command code is the shared
 * state: 0 means idle, and most tests check that closing a window brings it back to 0. The
 * data-driven tests pass window factories and start checks as std::function columns.
 */
#include "VirtualDevice.h"
#include "VirtualEventLog.h"
#include "VirtualLine.h"
#include "VirtualScheduler.h"
#include "VirtualSerialLink.h"
#include "app/Clock.h"
#include "diagnostics/EventRecord.h"
#include "link/Frame.h"
#include "link/SimPhoneBook.h"
#include "session/CommunicatorSession.h"
#include "ui/diagnostics/EventLogWindow.h"
#include "ui/diagnostics/GsmInfoWindow.h"
#include "ui/diagnostics/ModuleStatusWindow.h"
#include "ui/diagnostics/MonitorWindow.h"
#include "ui/diagnostics/SignalChartWindow.h"

#include <QCategoryAxis>
#include <QLineSeries>
#include <functional>

#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

namespace {
// One fixed moment serves as the session clock and as the timestamp of every virtual event-log
// record, so decoded rows show the known time 21:30:05.
const QDateTime TestTime(QDate(2026, 12, 12), QTime(21, 30, 5));

// A session on a virtual device, in virtual time, as the windows see it.
struct Rig {
    // Member order matters: line takes time, link comes from line, and session uses link, time and
    // clock, so each must be declared before the member that uses it.
    VirtualDevice device;
    VirtualScheduler time;
    VirtualLine line{time};
    std::unique_ptr<VirtualSerialLink> link = line.createLink();
    FixedClock clock{TestTime};
    CommunicatorSession session;

    // The device is attached before the engine starts, so the engine's first requests reach it;
    // the engine is given the model's family code and the firmware so it talks to the device as
    // that model.
    Rig(VirtualDevice::Model model, int firmware)
        : device(model, firmware), session(*link, time, clock, {})
    {
        line.attach("COM1", &device);
        session.engine().setDeviceType(VirtualDevice::familyCode(model));
        session.engine().setFirmwareVersion(firmware);
        session.engine().start();
    }
    // The body runs before any member is destroyed, so COM1 drops the device while the session and
    // link still exist.
    ~Rig() { line.detach("COM1"); }
};

QString text(const QWidget &window, const char *name)
{
    const auto *label = window.findChild<QLabel *>(QLatin1String(name));
    return label ? label->text() : QStringLiteral("<none>");
}

// Empty cells count as empty strings, so every row has columnCount entries and rows compare
// position by position.
QStringList rowTexts(const QTableWidget &grid, int row)
{
    QStringList cells;
    for (int c = 0; c < grid.columnCount(); ++c)
        cells << (grid.item(row, c) ? grid.item(row, c)->text() : QString());
    return cells;
}
} // namespace

class DiagnosticWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void statusWindowShowsTheDeviceAndTheLink();
    void statusWindowHidesWhatTheModelLacks();
    void statusWindowNamesTheLastContactId();
    void eventLogReadExportAndOpen();
    void eventLogStopAndClose();
    void trackerMapLinkIsEncoded();
    void signalChartReadAndDemo();
    void monitorCollectsTextUntilClosed();
    void windowsOpenedDuringAnotherCommandWait_data();
    void windowsOpenedDuringAnotherCommandWait();
    void windowsOpenedOnTheWayBackStartByThemselves_data();
    void windowsOpenedOnTheWayBackStartByThemselves();
};

void DiagnosticWindowsTest::statusWindowShowsTheDeviceAndTheLink()
{
    Rig rig(VirtualDevice::Model::Tarmel, 89);
    // Bits 0 and 2 are set, so lamps 0, 1 and 2 read BE, KI, BE below.
    rig.device.setInputs(0b0101);
    rig.device.setSignal(12);
    rig.device.setTemperature(-5);
    rig.device.setStatusByte(12, 40);
    rig.device.setStatusByte(11, 16);
    ModuleStatusWindow window(rig.session, rig.time);
    window.show();
    // No round has completed yet, so the link panel still reports an error.
    QCOMPARE(text(window, "panel1"), QStringLiteral("COM ERROR"));
    QVERIFY(
        rig.time.runUntil([&] { return rig.session.statusPoll().completedRounds() == 1; }, 10'000));
    QCOMPARE(text(window, "lampText0"), QStringLiteral("BE"));
    QCOMPARE(text(window, "lampText1"), QStringLiteral("KI"));
    QCOMPARE(text(window, "lampText2"), QStringLiteral("BE"));
    QCOMPARE(window.findChild<QProgressBar *>("signalGauge")->value(), 12);
    QCOMPARE(text(window, "moduleState"), QStringLiteral("SMS sending..."));
    QCOMPARE(text(window, "registration"), QStringLiteral("Saját hálózatra feljelentkezve"));
    QCOMPARE(text(window, "temperature"), QStringLiteral("-5 °C"));
    QCOMPARE(text(window, "lineVoltage"), QStringLiteral("Vonali feszültség: 60"));
    QCOMPARE(text(window, "panel0"), QStringLiteral("GSM idő: 12:00"));
    // After the first round, one more second lets the link panel switch to "COM OK".
    rig.time.advance(1'000);
    QCOMPARE(text(window, "panel1"), QStringLiteral("COM OK"));

    // Unplugged: "COM OK" for three more ticks at most, then "COM ERROR".
    rig.device.silenceForMs(60'000);
    // The 1.1 s lets a round that was already under way finish before the count is taken.
    rig.time.advance(1'100); // the round in progress may still end
    const int roundsBefore = rig.session.statusPoll().completedRounds();
    rig.time.advance(3'000);
    // No round completes over 3 s of silence; "COM ERROR" must already show by then.
    QCOMPARE(rig.session.statusPoll().completedRounds(), roundsBefore);
    QCOMPARE(text(window, "panel1"), QStringLiteral("COM ERROR"));

    window.close();
    // Closing the window stops the status poll, leaving the engine idle.
    QCOMPARE(rig.session.engine().commandCode(), 0);
}

void DiagnosticWindowsTest::statusWindowHidesWhatTheModelLacks()
{
    Rig rig(VirtualDevice::Model::Lisket, 89);
    ModuleStatusWindow window(rig.session, rig.time);
    window.show();
    QVERIFY(
        rig.time.runUntil([&] { return rig.session.statusPoll().completedRounds() == 1; }, 10'000));
    // This model has no inputs 3 and 4, no tamper lamp and no second output, so those lamps stay
    // hidden after a full round while lamp 0 stays shown.
    for (int hidden :
         {StatusReport::Input3, StatusReport::Input4, StatusReport::Tamper, StatusReport::Output2})
        QVERIFY(!window.findChild<QLabel *>(QStringLiteral("lamp%1").arg(hidden))->isVisible());
    QVERIFY(window.findChild<QLabel *>(QStringLiteral("lamp0"))->isVisible());
    // The line-voltage label is hidden for this model as well.
    QVERIFY(!window.findChild<QLabel *>("lineVoltage")->isVisible());
    window.close();
}

// The last Contact ID message in plain words, in the interface language; a code the default
// table does not know shows only its fields.
void DiagnosticWindowsTest::statusWindowNamesTheLastContactId()
{
    Rig rig(VirtualDevice::Model::Orvan, 89);
    rig.session.engine().setDeviceType(100); // the device type whose rounds carry the message
    const QByteArray e130 = QByteArray::fromHex("05060708 0a0a0101 030a0a0a 0102030a");
    const QByteArray e131 = QByteArray::fromHex("05060708 0a0a0101 03010a0a 0102030a");
    // Writes the 16 digit bytes into status bytes 16 to 31, which is where the round reads the
    // message from.
    const auto setMessage = [&](const QByteArray &digits) {
        for (int i = 0; i < 16; ++i)
            rig.device.setStatusByte(16 + i, std::uint8_t(digits[i]));
    };
    // The window calls the language source on each round, so changing this variable takes effect
    // at the next round, not at once.
    int languageCode = 0;
    ModuleStatusWindow window(rig.session, rig.time);
    window.setLanguageSource([&] { return languageCode; });
    // Waits for one more completed round than were done at the call, with a 10 s virtual limit; a
    // timeout returns false and fails the QVERIFY.
    const auto nextRound = [&] {
        const int done = rig.session.statusPoll().completedRounds();
        return rig.time.runUntil([&] { return rig.session.statusPoll().completedRounds() > done; },
                                 10'000);
    };
    const auto *words = window.findChild<QLabel *>("contactIdWords");
    QVERIFY(words);

    // The message is set before show, so the very first round already carries it.
    setMessage(e130);
    window.show();
    QVERIFY(nextRound());
    QCOMPARE(text(window, "eventCode"), QStringLiteral("E130"));
    QCOMPARE(words->text(), QStringLiteral("E130 Betores — partíció 00, zóna 123"));
    QVERIFY(words->isVisible());

    // The translator comes from the resource file; it is installed before the language code
    // changes, so the next round renders the words in English.
    QTranslator english;
    QVERIFY(english.load(QStringLiteral(":/i18n/brandok_en")));
    QCoreApplication::installTranslator(&english);
    languageCode = 1;
    QVERIFY(nextRound());
    QCOMPARE(words->text(), QStringLiteral("E130 Burglary — partition 00, zone 123"));

    // E131 is missing from the default table: the event code still shows, but the plain-words
    // label is hidden.
    setMessage(e131);
    QVERIFY(nextRound());
    QCOMPARE(text(window, "eventCode"), QStringLiteral("E131"));
    QVERIFY(!words->isVisible());
    // The translator is a local and must be removed before it is destroyed; removing it also keeps
    // later tests untranslated.
    QCoreApplication::removeTranslator(&english);
    window.close();
}

void DiagnosticWindowsTest::eventLogReadExportAndOpen()
{
    Rig rig(VirtualDevice::Model::Orvan, 89);
    QList<QByteArray> log = VirtualEventLog::day(10, TestTime, 5);
    // The first record is replaced with one whose text holds "=" and ";", which are characters the
    // CSV round trip must handle.
    log[0] = VirtualEventLog::record(2, TestTime, 23, 1, "=cmd;x");
    rig.device.setEventLog(log);
    EventLogWindow window(rig.session);
    EventRecord::PageCaptions captions;
    // Only the second input gets a custom caption; row 0 shows it as "Eingang 2".
    captions.inputs[1] = QStringLiteral("Eingang 2");
    window.setCaptionSource([captions] { return captions; });
    window.show();
    window.findChild<QPushButton *>("readButton")->click();
    QVERIFY(window.progressBar()->isVisible());
    QVERIFY(rig.time.runUntil([&] { return rig.session.engine().commandCode() == 0; }, 60'000));
    QVERIFY(!window.progressBar()->isVisible());
    QTableWidget &grid = *window.grid();
    QCOMPARE(grid.rowCount(), 10);
    // The first column is the row's 1-based number; the other five columns must equal what
    // EventRecord::decode produces with the same captions, as checked for every row below.
    QCOMPARE(rowTexts(grid, 0), (QStringList{"1", "Eingang 2", "2026.12.12.   21:30:05", "23",
                                             "Csatlakozva", "=cmd;x"}));
    for (int r = 0; r < 10; ++r)
        QCOMPARE(rowTexts(grid, r).mid(1), EventRecord::decode(log.at(r), captions).cells());

    QTemporaryDir dir;
    const QString file = dir.filePath("log.csv");
    QVERIFY(window.exportCsv(file));
    QList<QStringList> before;
    for (int r = 0; r < 10; ++r)
        before << rowTexts(grid, r);
    // The grid is emptied first, so the rows seen afterwards can only come from the file.
    grid.setRowCount(0);
    QVERIFY(window.openCsv(file));
    QCOMPARE(grid.rowCount(), 10);
    for (int r = 1; r < 10; ++r)
        QCOMPARE(rowTexts(grid, r), before.at(r));
    // Only row 0's text differs after the round trip: its ";" comes back as a space.
    QCOMPARE(rowTexts(grid, 0).at(5), QStringLiteral("=cmd x")); // the ";" could not stay

    QString error;
    // A missing file returns false, puts the file name into the error and leaves the grid
    // untouched.
    QVERIFY(!window.openCsv(dir.filePath("missing.csv"), &error));
    QVERIFY(error.contains("missing.csv"));
    QCOMPARE(grid.rowCount(), 10); // left as it was
}

void DiagnosticWindowsTest::eventLogStopAndClose()
{
    Rig rig(VirtualDevice::Model::Orvan, 89);
    // 400 records are far more than the test lets the window read, so the stop always lands
    // mid-read.
    rig.device.setEventLog(VirtualEventLog::day(400, TestTime, 6));
    EventLogWindow window(rig.session);
    window.show();
    window.startRead();
    QVERIFY(rig.time.runUntil([&] { return window.grid()->rowCount() >= 20; }, 60'000));
    window.findChild<QPushButton *>("stopButton")->click();
    QCOMPARE(rig.session.engine().commandCode(), 0);
    QVERIFY(!window.progressBar()->isVisible());
    const int rows = window.grid()->rowCount();
    // 10 s after the stop no row is added, so the read has really ended rather than only the
    // progress bar being hidden.
    rig.time.advance(10'000);
    QCOMPARE(window.grid()->rowCount(), rows);

    window.startRead();
    QVERIFY(rig.time.runUntil([&] { return window.grid()->rowCount() >= 8; }, 60'000));
    // Closing during a second read also leaves the engine idle.
    window.close();
    QCOMPARE(rig.session.engine().commandCode(), 0);
}

void DiagnosticWindowsTest::trackerMapLinkIsEncoded()
{
    Rig rig(VirtualDevice::Model::Norbeak, 89);
    const QByteArray fix = "4729.1234 01903.5678 1212262130050120812345";
    rig.device.setEventLog({VirtualEventLog::record(80, TestTime, 20, 1, fix),
                            VirtualEventLog::record(80, TestTime, 20, 1, "47&q=evil#x <b>")});
    EventLogWindow window(rig.session);
    // Model code 76 shows the map button; before any row is chosen it stays disabled.
    window.setModelCode(76);
    window.show();
    window.startRead();
    QVERIFY(rig.time.runUntil([&] { return rig.session.engine().commandCode() == 0; }, 60'000));
    QCOMPARE(window.grid()->rowCount(), 2);
    QVERIFY(window.findChild<QPushButton *>("mapButton")->isVisible());
    QVERIFY(!window.findChild<QPushButton *>("mapButton")->isEnabled());

    // Column 5 is the record text; clicking it builds the map link from that row and enables the
    // button.
    emit window.grid()->cellClicked(0, 5);
    const QUrl url = window.mapUrl();
    QCOMPARE(url.host(), QStringLiteral("maps.google.com"));
    QCOMPARE(url.path(), QStringLiteral("/maps"));
    QVERIFY(url.toString(QUrl::FullyEncoded)
                .startsWith("https://maps.google.com/maps?q=47%C2%B029.1234,019%C2%B003.5678+("
                            "Speed%3A%20012%20csomo%20%20GMT%3A%2012%2F12%2F2026%2021%3A30%3A05"));
    QVERIFY(url.toString(QUrl::FullyEncoded).endsWith(")&iwloc=A&hl=en"));
    QVERIFY(window.findChild<QPushButton *>("mapButton")->isEnabled());

    emit window.grid()->cellClicked(1, 5);
    const QString evil = window.mapUrl().toString(QUrl::FullyEncoded);
    // "&" and "=" are percent-encoded inside the q value, so they add no query item; "#" is
    // encoded too, so the URL has no fragment.
    QVERIFY(!evil.contains("&q=evil"));
    QVERIFY2(evil.contains("47%C2%B0%26q%3Devil,x%20%3C%C2%B0b%3E"), qPrintable(evil));
    QCOMPARE(window.mapUrl().fragment(), QString());

    // Other models: no map, and a selection changes nothing.
    window.setModelCode(72);
    QVERIFY(!window.findChild<QPushButton *>("mapButton")->isVisible());
    const QUrl kept = window.mapUrl();
    emit window.grid()->cellClicked(0, 5);
    QCOMPARE(window.mapUrl(), kept);
}

void DiagnosticWindowsTest::signalChartReadAndDemo()
{
    Rig rig(VirtualDevice::Model::Orvan, 89);
    const QByteArray history = VirtualEventLog::signalHistory(300, 2);
    rig.device.setSignalHistory(history);
    SignalChartWindow window(rig.session);
    // The "&" in the caption marks a mnemonic, so the window title drops it.
    window.setCaption(QStringLiteral("T&érerő"));
    QCOMPARE(window.windowTitle(), QStringLiteral("Térerő"));
    window.show();
    auto *bar = window.findChild<QProgressBar *>("progressBar");
    QVERIFY(bar);
    window.findChild<QPushButton *>("readButton")->click();
    // Right after the click the status shows 0 of 1024 blocks and no values.
    QCOMPARE(text(window, "statusLabel"),
             QStringLiteral("Olvasás: 0 / 1024 blokk, eddig 0 érték. (A napló vége előbb is "
                            "jöhet.)"));
    QVERIFY(rig.time.runUntil([&] { return rig.session.engine().commandCode() == 0; }, 60'000));
    // The end byte in the second block ends the read: the bar is full, the line says how much.
    QCOMPARE(bar->value(), bar->maximum());
    QCOMPARE(text(window, "statusLabel"), QStringLiteral("Kiolvasás kész: 300 érték."));
    QCOMPARE(window.series()->count(), 300);
    // Each point is (index, history byte), read as unsigned.
    for (int i = 0; i < 300; ++i)
        QCOMPARE(window.series()->at(i), QPointF(i, std::uint8_t(history.at(i))));
    // Labels 1, 2, 3 ... at the 24th, 56th, 88th ... point.
    const QStringList labels = window.labelAxis()->categoriesLabels();
    QCOMPARE(labels.mid(0, 3), (QStringList{"1", "2", "3"}));
    // Label k ends at point 23 + 32·(k−1): "1" at 23, "2" at 55.
    QCOMPARE(window.labelAxis()->endValue("1"), 23.0);
    QCOMPARE(window.labelAxis()->endValue("2"), 55.0);

    // A device that falls silent mid-read is said to, block by block; closing during a read
    // leaves the engine idle; a new read starts from an empty chart.
    rig.device.setSignalHistory(VirtualEventLog::signalHistory(2000, 3));
    // A new read clears the chart and restarts the bar at 0.
    window.startRead();
    QCOMPARE(bar->value(), 0);
    QVERIFY(rig.time.runUntil([&] { return window.series()->count() >= 256; }, 60'000));
    // The bar counts blocks: after the first 256 values it stands at 1.
    QCOMPARE(bar->value(), 1);
    QVERIFY(text(window, "statusLabel").startsWith(QStringLiteral("Olvasás: 1 / 1024 blokk")));
    rig.device.silenceForMs(30'000);
    // While the device is silent, the status reports block 2 being asked again and counts the
    // retries.
    QVERIFY(rig.time.runUntil(
        [&] { return text(window, "statusLabel").contains(QStringLiteral("(2×)")); }, 30'000));
    QCOMPARE(text(window, "statusLabel"),
             QStringLiteral("A modul nem válaszolt: a(z) 2. blokk kérése ismétlődik (2×)."));
    // Closing mid-read ends the retries and leaves the engine idle.
    window.close();
    QCOMPARE(rig.session.engine().commandCode(), 0);

    // In demo mode the chart is filled at once, without the device: 197 points, each 0 or from 12
    // to 17, with exactly one 0.
    rig.session.engine().setDemoMode(true);
    window.show();
    window.startRead();
    QCOMPARE(window.series()->count(), 197);
    int zeros = 0;
    for (int i = 0; i < window.series()->count(); ++i) {
        const double y = window.series()->at(i).y();
        zeros += y == 0 ? 1 : 0;
        QVERIFY(y == 0 || (y >= 12 && y <= 17));
    }
    QCOMPARE(zeros, 1);
}

void DiagnosticWindowsTest::monitorCollectsTextUntilClosed()
{
    Rig rig(VirtualDevice::Model::Orvan, 89);
    MonitorWindow window(rig.session, rig.time);
    // The window is constructed but hidden; after 2 s its text already begins with a stamp, and
    // the clear button then empties it.
    rig.time.advance(2'000); // the first stamp comes even while the window is hidden
    QVERIFY(window.text().startsWith("##########"));
    window.findChild<QPushButton *>("clearButton")->click();
    window.show();
    // Showing the window starts the monitor command (82), which switches the device's monitor on.
    QVERIFY(rig.time.runUntil([&] { return rig.session.engine().commandCode() == 82; }, 5'000));
    QVERIFY(rig.device.monitorOn());
    // The 0x01 control byte comes out as a space ("RING "), and the non-ASCII bytes come out as
    // the accented word checked below.
    rig.device.sendMonitorText("+CREG: 1\r\nRING\x01\r\n\xe1rv\xedz");
    rig.time.advance(1'000);
    const QStringList lines = window.text().split('\n');
    QVERIFY(lines.contains(QStringLiteral("+CREG: 1")));
    QVERIFY(lines.contains(QStringLiteral("RING ")));
    // One second after the opening, on a line of its own.
    QCOMPARE(
        lines
            .filter(QRegularExpression("^##########\\d{4}\\.\\d\\d\\.\\d\\d \\d\\d:\\d\\d:\\d\\d$"))
            .size(),
        1);
    QVERIFY(window.text().contains(QStringLiteral("árvíz")));

    QTemporaryDir dir;
    // The saved file uses CRLF line ends, keeps the same bytes for the accented text and ends with
    // CRLF.
    QVERIFY(window.saveText(dir.filePath("m.txt")));
    QFile saved(dir.filePath("m.txt"));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QByteArray bytes = saved.readAll();
    QVERIFY(bytes.contains("+CREG: 1\r\nRING \r\n"));
    QVERIFY(bytes.contains("\xe1rv\xedz"));
    QVERIFY(bytes.endsWith("\r\n"));

    window.close();
    // Closing switches the monitor off; the session then goes back to its status reads.
    QVERIFY(rig.time.runUntil([&] { return rig.session.engine().commandCode() == 0; }, 5'000));
    QVERIFY(!rig.device.monitorOn());
    rig.time.advance(200); // the status read that follows is still on the wire
    const QList<QByteArray> &log = rig.device.requestLog();
    // The last two requests are monitor off followed by a status read of block 0, in that order.
    QCOMPARE(log.at(log.size() - 2), Frame::monitor(false));
    QCOMPARE(log.last(), Frame::readStatus(0));
}

using WindowFactory = std::function<std::unique_ptr<QWidget>(Rig &)>;
// QFETCH needs the std::function column type registered as a metatype.
Q_DECLARE_METATYPE(WindowFactory)

void DiagnosticWindowsTest::windowsOpenedDuringAnotherCommandWait_data()
{
    QTest::addColumn<WindowFactory>("make");
    QTest::addColumn<QString>("startButton"); // clicked while busy; empty: starts on show
    QTest::newRow("module status") << WindowFactory([](Rig &r) -> std::unique_ptr<QWidget> {
        return std::make_unique<ModuleStatusWindow>(r.session, r.time);
    }) << QString();
    QTest::newRow("event log") << WindowFactory([](Rig &r) -> std::unique_ptr<QWidget> {
        return std::make_unique<EventLogWindow>(r.session);
    }) << QStringLiteral("readButton");
    QTest::newRow("signal chart") << WindowFactory([](Rig &r) -> std::unique_ptr<QWidget> {
        return std::make_unique<SignalChartWindow>(r.session);
    }) << QStringLiteral("readButton");
    QTest::newRow("monitor") << WindowFactory([](Rig &r) -> std::unique_ptr<QWidget> {
        return std::make_unique<MonitorWindow>(r.session, r.time);
    }) << QString();
    QTest::newRow("GSM information") << WindowFactory([](Rig &r) -> std::unique_ptr<QWidget> {
        return std::make_unique<GsmInfoWindow>(r.session);
    }) << QStringLiteral("rereadButton");
}

// A window opened while a SIM card write runs starts nothing: it says what runs, its start
// button waits, closing it leaves the write alone, and the write ends byte-exact with the
// device back in its normal mode.
void DiagnosticWindowsTest::windowsOpenedDuringAnotherCommandWait()
{
    QFETCH(WindowFactory, make);
    QFETCH(QString, startButton);
    Rig rig(VirtualDevice::Model::Orvan, 89);
    QList<SimPhoneBook::Entry> rows;
    // Thirty entries, so the write lasts long enough for a window to be opened in the middle of
    // it.
    for (int i = 1; i <= 30; ++i)
        rows << SimPhoneBook::Entry{0, "+3620" + QString::number(2000000 + i), "R"};
    QSignalSpy finished(&rig.session.simPhoneBook(), &SimPhoneBook::finished);
    // The test expects an empty result when the write is accepted and started.
    QVERIFY(rig.session.simPhoneBook().write(rig.session.engine(), rows).isEmpty());
    // Waits until the engine is actually writing a SIM entry before opening the window.
    QVERIFY(rig.time.runUntil(
        [&] { return rig.session.engine().commandCode() == CommandEngine::SimWriteEntry; },
        20'000));

    std::unique_ptr<QWidget> window = make(rig);
    window->show();
    if (!startButton.isEmpty()) {
        auto *button = window->findChild<QPushButton *>(startButton);
        QVERIFY(button);
        // The start button is disabled while the write runs; it is clicked anyway, and nothing may
        // start.
        QVERIFY(!button->isEnabled());
        button->click();
    }
    // Not every window has a busy notice; where there is one, it must name the running SIM write.
    const auto *notice = window->findChild<QLabel *>(QStringLiteral("busyNotice"));
    if (notice) {
        QVERIFY(notice->isVisible());
        QVERIFY2(notice->text().contains(QStringLiteral("SIM kártya írása")),
                 qPrintable(notice->text()));
    }
    QCOMPARE(rig.session.engine().commandCode(), int(CommandEngine::SimWriteEntry));
    rig.time.advance(1'000);
    window->close();
    QVERIFY(rig.time.runUntil([&] { return !rig.session.busy(); }, 120'000));
    // The extra 300 ms lets the status read that follows the write reach the device's log.
    rig.time.advance(300);
    QCOMPARE(finished.size(), 1);
    // The second argument of finished reports success.
    QCOMPARE(finished.at(0).at(1).toBool(), true);
    for (int i = 1; i <= 30; ++i)
        QCOMPARE(rig.device.modem().phoneBook[i].number, "+3620" + QByteArray::number(2000000 + i));
    QVERIFY(!rig.device.modemActive());
    QVERIFY(!rig.device.monitorOn());
    // Nothing of the window's own went out over the write: the one status read is the one
    // that follows monitor off.
    int statusReads = 0;
    for (const QByteArray &r : rig.device.requestLog()) {
        // No request carries the block-read command, no request switches the monitor on, and
        // exactly one request is a status read.
        QVERIFY(r.size() < 2 || (std::uint8_t(r[1]) != std::uint8_t(Frame::Command::ReadBlock) &&
                                 r != Frame::monitor(true)));
        statusReads +=
            r.size() >= 2 && std::uint8_t(r[1]) == std::uint8_t(Frame::Command::ReadStatus);
    }
    QCOMPARE(statusReads, 1);
}

using Started = std::function<bool(Rig &)>;
Q_DECLARE_METATYPE(Started)

void DiagnosticWindowsTest::windowsOpenedOnTheWayBackStartByThemselves_data()
{
    QTest::addColumn<WindowFactory>("make");
    QTest::addColumn<Started>("started");
    QTest::newRow("module status") << WindowFactory([](Rig &r) -> std::unique_ptr<QWidget> {
        return std::make_unique<ModuleStatusWindow>(r.session, r.time);
    }) << Started([](Rig &r) { return r.session.statusPoll().running(r.session.engine()); });
    QTest::newRow("monitor") << WindowFactory([](Rig &r) -> std::unique_ptr<QWidget> {
        return std::make_unique<MonitorWindow>(r.session, r.time);
    }) << Started([](Rig &r) {
        return r.session.engine().commandCode() == CommandEngine::MonitorCollect;
    });
}

// Right after a modem function the device goes back to its normal mode for a second or two:
// a window opened meanwhile says so and starts by itself once the device is back.
void DiagnosticWindowsTest::windowsOpenedOnTheWayBackStartByThemselves()
{
    QFETCH(WindowFactory, make);
    QFETCH(Started, started);
    Rig rig(VirtualDevice::Model::Orvan, 89);
    // An empty result means the IMEI read was accepted; once it ends, the session enters its way
    // back to normal mode.
    QVERIFY(rig.session.modem().readImei(rig.session.engine()).isEmpty());
    QVERIFY(rig.time.runUntil([&] { return rig.session.returningToNormalMode(); }, 30'000));

    std::unique_ptr<QWidget> window = make(rig);
    window->show();
    // Right after show, nothing has started, because the device is still on its way back.
    QVERIFY(!started(rig));
    if (const auto *notice = window->findChild<QLabel *>(QStringLiteral("busyNotice"))) {
        QVERIFY(notice->isVisible());
        QCOMPARE(
            notice->text(),
            QStringLiteral("A GSM modem visszakapcsolása... Ez az ablak utána magától indul."));
    }
    // The window starts on its own within 5 s, and by then the device's modem is off again.
    QVERIFY(rig.time.runUntil([&] { return started(rig); }, 5'000));
    QVERIFY(!rig.device.modemActive());
    if (auto *button = window->findChild<QPushButton *>(QStringLiteral("startButton")))
        QVERIFY(!button->isVisible()); // nothing left to press
    window->close();
    // After close, the session must become idle within 10 s.
    QVERIFY(rig.time.runUntil([&] { return !rig.session.busy(); }, 10'000));
}

QTEST_MAIN(DiagnosticWindowsTest)
#include "tst_diagnosticwindows.moc"

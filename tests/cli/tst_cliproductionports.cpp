// brandok-cli production-test on several ports at once: virtual units on a jig of virtual
// ports, tested side by side in virtual time through the tool's own run, each with its own
// answers file; the shared logs, every unit's lines, the exit code and the devices' mode after.
#include "../firmware/WavFixtures.h"
#include "CliHarness.h"
#include "CliOptions.h"
#include "CliProgram.h"
#include "CliRun.h"
#include "CliTime.h"
#include "Console.h"
#include "ProductionStations.h"
#include "VirtualDevice.h"
#include "VirtualLine.h"
#include "VirtualScheduler.h"
#include "VirtualSerialLink.h"
#include "app/StopRequests.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <cstdio>
#include <memory>
#include <vector>

namespace {
void write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// A log's lines, split at CR LF only: a line written in pieces shows as a line of its own.
QStringList lines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {QStringLiteral("<missing>")};
    QStringList out = QString::fromLatin1(file.readAll()).split(QStringLiteral("\r\n"));
    if (out.last().isEmpty())
        out.removeLast();
    return out;
}

QByteArray readBack(std::FILE *file)
{
    std::fflush(file);
    std::rewind(file);
    QByteArray bytes;
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
        bytes.append(buffer, qsizetype(n));
    std::fclose(file);
    return bytes;
}

constexpr char GoodImei[] = "351234567890111";
constexpr char BadImei[] = "351234567890222";
} // namespace

class TestCliProductionPorts : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void onePassingOneFailing();
    void stopEndsEveryUnit();
    void answersMustMatchThePorts_data();
    void answersMustMatchThePorts();

private:
    struct Result {
        int exitCode = -1;
        QString out;
        QString err;
    };
    // jig1 and jig2, each with a virtual unit of its own that behaves as one on the line.
    void plugUnits();
    // The test on jig1,jig2 with a1.txt,a2.txt, as `brandok-cli --port jig1,jig2
    // production-test --answers a1.txt,a2.txt` runs it.
    Result test();

    QTemporaryDir m_dir;
    QString m_folder;
    std::unique_ptr<VirtualCliTime> m_time;
    std::vector<std::unique_ptr<VirtualDevice>> m_units;
    QStringList m_ports;
};

void TestCliProductionPorts::initTestCase()
{
    QVERIFY(m_dir.isValid());
    CliProgram::installEnglish();
}

void TestCliProductionPorts::init()
{
    m_time = std::make_unique<VirtualCliTime>();
    m_folder = m_dir.filePath(QTest::currentTestFunction());
    QVERIFY(QDir().mkpath(m_folder));
    // The DTMF set and the siren of "ALL download".
    write(QDir(m_folder).filePath("dtmf.wav"), wav(QByteArray(600, char(0x80))));
    write(QDir(m_folder).filePath("foszirena.wav"), wav(QByteArray(900, char(0x90))));
}

void TestCliProductionPorts::cleanup()
{
    for (const QString &port : std::as_const(m_ports))
        m_time->line().detach(port);
    m_time.reset();
    m_units.clear();
    m_ports.clear();
}

void TestCliProductionPorts::plugUnits()
{
    for (const char *imei : {BadImei, GoodImei}) {
        m_units.push_back(std::make_unique<VirtualDevice>(VirtualDevice::Model::Orvan));
        m_units.back()->setAnswerBaud(9600);
        m_units.back()->modem().imei = imei;
        m_ports << QStringLiteral("jig%1").arg(m_units.size());
        m_time->line().attach(m_ports.last(), m_units.back().get());
    }
}

TestCliProductionPorts::Result TestCliProductionPorts::test()
{
    const QDir folder(m_folder);
    QString error;
    const std::optional<CliOptions> options = CliOptions::parse(
        {"brandok-cli", "--port", m_ports.join(QLatin1Char(',')), "production-test", "--answers",
         folder.filePath("a1.txt") + "," + folder.filePath("a2.txt")},
        &error);
    if (!options)
        return {-1, {}, error};
    CliRun::Setup setup;
    setup.startDirectory = m_folder;
    setup.dtmfPath = folder.filePath("dtmf.wav");
    setup.sirenPath = folder.filePath("foszirena.wav");
    Console::Streams streams;
    streams.out = std::tmpfile();
    streams.err = std::tmpfile();
    Console::setStreams(streams);
    VirtualLine &line = m_time->line();
    Result r;
    r.exitCode = ProductionStations::run(
        *options, setup, [&line](const QString &) { return line.createLink(); }, *m_time,
        [this](const QString &port) { return m_units.at(size_t(m_ports.indexOf(port))).get(); });
    Console::setStreams({});
    r.out = QString::fromUtf8(readBack(streams.out));
    r.err = QString::fromUtf8(readBack(streams.err));
    return r;
}

// jig1's modem has a revision the test does not take; jig2's unit passes. Each port reads its
// own answers (the record holds jig2's readings, not the first file's), every line a unit prints
// names its port, and the shared logs hold whole lines only, each of one unit.
void TestCliProductionPorts::onePassingOneFailing()
{
    plugUnits();
    m_units[0]->modem().software = "Revision:1418B05SIM800C24";
    write(QDir(m_folder).filePath("a1.txt"), "5\n42\ny\nY\n");
    write(QDir(m_folder).filePath("a2.txt"), "7\n38\ny\nY\n");
    const Result r = test();
    QCOMPARE(r.exitCode, 9);
    QCOMPARE(r.out, QStringLiteral("1 of 2 units passed; not passed: jig1\n"));

    QVERIFY2(r.err.contains("brandok-cli: jig2: Successful test!"), qPrintable(r.err));
    QVERIFY2(r.err.contains("brandok-cli: jig1: not passed: "), qPrintable(r.err));
    QVERIFY2(r.err.contains("brandok-cli: jig1: GSM SW:Revision:1418B05SIM800C24: FAILED"),
             qPrintable(r.err));
    for (const QString &lineText : r.err.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        QVERIFY2(lineText.startsWith("brandok-cli: jig1: ") ||
                     lineText.startsWith("brandok-cli: jig2: "),
                 qPrintable(lineText));

    // TESTlog.csv: its first line, a START for each unit, jig1's failure and jig2's pass.
    const QString stamp = QStringLiteral("\\d\\d:\\d\\d:\\d\\d \\d\\d:\\d\\d:\\d\\d");
    const QRegularExpression start("^Start Test;" + stamp + ";$");
    const QRegularExpression passed("^Successful test;" + stamp + ";" + GoodImei + ";\\d{15};$");
    const QRegularExpression failed("^ERROR test;" + stamp + ";" + BadImei + ";$");
    const QStringList testLog = lines(QDir(m_folder).filePath("TESTlog.csv"));
    QCOMPARE(testLog.value(0), QStringLiteral("Start...;;"));
    QCOMPARE(testLog.size(), 5);
    QCOMPARE(testLog.filter(start).size(), 2);
    QCOMPARE(testLog.filter(passed).size(), 1);
    QCOMPARE(testLog.filter(failed).size(), 1);

    // ALLTESZT.csv: jig2's record alone, with the readings of jig2's answers.
    const QStringList all = lines(QDir(m_folder).filePath("ALLTESZT.csv"));
    QCOMPARE(all.size(), 1);
    const QStringList cells = all.at(0).split(QLatin1Char(';'));
    QCOMPARE(cells.size(), 15);
    QCOMPARE(cells.at(0), QString::fromLatin1(GoodImei));
    QCOMPARE(cells.at(5), QStringLiteral("700"));
    QCOMPARE(cells.at(6), QStringLiteral("380"));
    QVERIFY(!QFile::exists(QDir(m_folder).filePath(QLatin1String(BadImei) + ".csv")));

    for (const auto &unit : m_units) {
        QVERIFY(!unit->modemActive());
        QVERIFY(!unit->monitorOn());
    }
}

// SIGTERM while both units are in their modem part: both end as failed (logged so), each
// modem is left through monitor off, and nothing more is sent after.
void TestCliProductionPorts::stopEndsEveryUnit()
{
    plugUnits();
    write(QDir(m_folder).filePath("a1.txt"), "5\n42\ny\nY\n");
    write(QDir(m_folder).filePath("a2.txt"), "7\n38\ny\nY\n");
    std::unique_ptr<SchedulerTimer> watch = m_time->scheduler().createTimer();
    watch->onTimeout = [&] {
        for (const auto &unit : m_units)
            if (!unit->modemActive())
                return;
        watch->stop();
        emit StopRequests::instance().requested(SIGTERM, QStringLiteral("SIGTERM"));
    };
    watch->start(10);
    const Result r = test();
    QCOMPARE(r.exitCode, 128 + SIGTERM);
    QCOMPARE(r.out, QStringLiteral("0 of 2 units passed; not passed: jig1, jig2\n"));
    QVERIFY2(r.err.contains("brandok-cli: jig1: not passed: interrupted by SIGTERM"),
             qPrintable(r.err));
    QVERIFY2(r.err.contains("brandok-cli: jig2: not passed: interrupted by SIGTERM"),
             qPrintable(r.err));
    const QStringList testLog = lines(QDir(m_folder).filePath("TESTlog.csv"));
    QCOMPARE(testLog.filter(QRegularExpression("^ERROR test;")).size(), 2);
    QVERIFY(!QFile::exists(QDir(m_folder).filePath("ALLTESZT.csv")));

    const qsizetype traced = m_time->line().trace().size();
    m_time->virtualScheduler().advance(60'000);
    QCOMPARE(m_time->line().trace().size(), traced);
    for (const auto &unit : m_units) {
        QVERIFY(!unit->modemActive());
        QVERIFY(!unit->monitorOn());
        QCOMPARE(unit->pendingInput(), 0);
    }
}

// Every port takes its answers from a file of its own: a count that does not match the ports is
// a usage error before any port is opened, and no log is begun.
void TestCliProductionPorts::answersMustMatchThePorts_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("one file for two ports")
        << QStringList{"--port", "jig1,jig2", "production-test", "--answers", "a1.txt"};
    QTest::newRow("three files for two ports") << QStringList{
        "--port", "jig1,jig2", "production-test", "--answers", "a1.txt,a2.txt,a3.txt"};
    QTest::newRow("two files for one port")
        << QStringList{"--port", "jig1", "production-test", "--answers", "a1.txt,a2.txt"};
    QTest::newRow("no file for two ports") << QStringList{"--port", "jig1,jig2", "production-test"};
    QTest::newRow("a port twice") << QStringList{"--port", "jig1,jig1", "production-test",
                                                 "--answers", "a1.txt,a2.txt"};
}

void TestCliProductionPorts::answersMustMatchThePorts()
{
    QFETCH(QStringList, arguments);
    for (const char *name : {"a1.txt", "a2.txt", "a3.txt"})
        write(QDir(m_folder).filePath(name), "5\n42\ny\nY\n");
    // Ports that do not exist: a run that got past the options would end on the port instead.
    CliHarness::Run run{arguments, {"BRANDOK_SETTINGS=" + QDir(m_folder).filePath("settings.ini")}};
    run.workingDirectory = m_folder;
    const CliHarness::Result r = CliHarness::run(run);
    QCOMPARE(r.exitCode, 2);
    QVERIFY2(r.err.contains("answers") || r.err.contains("named twice"), r.err.constData());
    QVERIFY(!QFile::exists(QDir(m_folder).filePath("TESTlog.csv")));
}

QTEST_GUILESS_MAIN(TestCliProductionPorts)
#include "tst_cliproductionports.moc"

#include "CliHarness.h"
#include "VirtualDevice.h"
#include "VirtualEventLog.h"
#include "diagnostics/EventLogCsv.h"
#include "link/Frame.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// brandok-cli's status and log commands against its built-in virtual device.
class TestCliDiagnostics : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }
    void statusAsText();
    void statusAsJsonAndWatched();
    void statusThroughALineThatDamagesAnswers();
    void logToCsvAndJson();
    void logOfAnUnconfirmedBlockFails();
    void modemImeiAndInformation();
    void simPhoneBookRead();
    void simReadWithoutTheReturnConfirmed();
    void simWrite_data();
    void simWrite();
    void usageAndFileErrors_data();
    void usageAndFileErrors();

private:
    using Result = CliHarness::Result;
    static Result run(const QStringList &arguments) { return CliHarness::run(arguments); }
    QString path(const QString &name) const { return m_dir.filePath(name); }
    QTemporaryDir m_dir;
};

void TestCliDiagnostics::statusAsText()
{
    const Result r = run({"--virtual", "tarmel", "status"});
    QCOMPARE(r.exitCode, 0);
    const QString out = QString::fromUtf8(r.out);
    QVERIFY2(out.startsWith("Registration: Registered on home network\nGSM state: No error.\n"
                            "Signal: 21 of 31, 4 of 5 bars\n"),
             r.out.constData());
    QVERIFY(out.contains("supply on"));
    QVERIFY(out.contains("GSM time: 12:00\n"));
    QVERIFY(out.contains("Temperature: 22 °C\n"));
    QVERIFY(out.contains("Line voltage: 48 V"));
}

// Every other answer of a round damaged: each costs a reply timeout (2.5 s), so the round takes
// far longer than --timeout, but each sound answer is progress, so the status comes. A device whose
// answers all come damaged is said to answer damaged, not to be silent.
void TestCliDiagnostics::statusThroughALineThatDamagesAnswers()
{
    VirtualDevice device(VirtualDevice::Model::Orvan, 89);
    for (int n = 1; n < 16; n += 2) {
        const QByteArray request = Frame::readStatus(std::uint8_t(n));
        device.corruptReplyTo([request](QByteArrayView r) { return r == request; }, 3);
    }
    const Result r =
        CliHarness::run({{"--virtual", "orvan", "--timeout", "3", "status"}, {}, {}, &device});
    QVERIFY2(r.exitCode == 0, r.err.constData());
    QVERIFY(r.out.startsWith("Registration:"));

    VirtualDevice damaged(VirtualDevice::Model::Orvan, 89);
    for (int n = 0; n < 16; ++n)
        for (int times = 0; times < 5; ++times) {
            const QByteArray request = Frame::readStatus(std::uint8_t(n));
            damaged.corruptReplyTo([request](QByteArrayView r) { return r == request; }, 3);
        }
    const Result none =
        CliHarness::run({{"--virtual", "orvan", "--timeout", "3", "status"}, {}, {}, &damaged});
    QCOMPARE(none.exitCode, 3);
    QVERIFY2(none.err.contains("came damaged or incomplete"), none.err.constData());
}

void TestCliDiagnostics::statusAsJsonAndWatched()
{
    const Result once = run({"--virtual", "lisket", "status", "--json"});
    QCOMPARE(once.exitCode, 0);
    const QJsonObject o = QJsonDocument::fromJson(once.out).object();
    QCOMPARE(o.value("signal").toInt(), 21);
    QCOMPARE(o.value("registration").toString(), QStringLiteral("Registered on home network"));
    QVERIFY(!o.value("indicators").toObject().contains("input3")); // hidden on this model
    QVERIFY(o.value("lineVoltage").isNull());

    QProcess watch;
    watch.start(QStringLiteral(BRANDOK_CLI), {"--virtual", "orvan", "status", "--json", "--watch"});
    QVERIFY(watch.waitForStarted());
    QByteArray out;
    QTRY_VERIFY_WITH_TIMEOUT((out += watch.readAllStandardOutput()).count('\n') >= 3, 20'000);
    QCOMPARE(watch.state(), QProcess::Running);
    watch.kill();
    watch.waitForFinished();
    for (const QByteArray &line : out.split('\n').first(3))
        QCOMPARE(QJsonDocument::fromJson(line).object().value("moduleState").toString(),
                 QStringLiteral("No error."));
}

void TestCliDiagnostics::logToCsvAndJson()
{
    const Result r = run({"--virtual", "orvan", "log", "--out", path("log.csv"), "--json"});
    QCOMPARE(r.exitCode, 0);
    QFile file(path("log.csv"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(
        bytes.startsWith("Alarm;Date;Network power (0-31);Network status;note/parameters;\r\n"));
    QVERIFY(bytes.endsWith("\r\n;;;;;\r\n"));
    const EventLogCsv::Table table = EventLogCsv::read(bytes);
    QCOMPARE(table.rows.size(), 96);
    const QJsonArray rows = QJsonDocument::fromJson(r.out).array();
    QCOMPARE(rows.size(), 96);
    for (int i = 0; i < 96; ++i) {
        QCOMPARE(rows.at(i)["event"].toString(), table.rows.at(i).at(0));
        QCOMPARE(rows.at(i)["date"].toString(), table.rows.at(i).at(1));
        QCOMPARE(rows.at(i)["note"].toString(), table.rows.at(i).at(4));
    }
    // The virtual device's Contact ID reports ("E130 01 003") read in plain English words.
    int reports = 0;
    for (const QStringList &row : table.rows)
        if (row.at(0) == QLatin1String("CID OK")) {
            QCOMPARE(row.at(4), QStringLiteral("E130 Burglary — partition 01, zone 003"));
            ++reports;
        }
    QVERIFY(reports > 0);
}

// A block whose answers come back damaged otherwise each time is never written as a log: the
// read fails naming its first record, with an exit code of its own, and no file is left.
void TestCliDiagnostics::logOfAnUnconfirmedBlockFails()
{
    VirtualDevice device(VirtualDevice::Model::Orvan, 89);
    device.setEventLog(VirtualEventLog::day(20, QDateTime(QDate(2026, 12, 1), QTime(8, 0)), 3));
    const QByteArray third = Frame::readEventBlock(std::uint16_t(4 + 8)); // records 9-12
    for (int i = 0; i < 10; ++i)
        device.corruptReplyTo([third](QByteArrayView r) { return r == third; }, 2 + i % 2);
    const Result r = CliHarness::run(
        {{"--virtual", "orvan", "log", "--out", path("unconfirmed-log.csv")}, {}, {}, &device});
    QCOMPARE(r.exitCode, 10);
    QVERIFY2(r.err.contains("record 9"), r.err.constData());
    QVERIFY(!QFile::exists(path("unconfirmed-log.csv")));
}

void TestCliDiagnostics::modemImeiAndInformation()
{
    const Result imei = run({"--virtual", "orvan", "modem", "imei"});
    QCOMPARE(imei.exitCode, 0);
    QCOMPARE(imei.out, QByteArray("IMEI: 351234567890123\n"));
    const Result info = run({"--virtual", "tarmel", "modem", "info", "--json"});
    QCOMPARE(info.exitCode, 0);
    const QJsonObject o = QJsonDocument::fromJson(info.out).object();
    QCOMPARE(o.value("imei").toString(), QStringLiteral("351234567890123"));
    QCOMPARE(o.value("simNumber").toString(), QStringLiteral("216301234567890"));
    QCOMPARE(o.value("jammerDetect").toString(), QStringLiteral("Enabled"));
}

// The virtual device's SIM card holds three entries.
void TestCliDiagnostics::simPhoneBookRead()
{
    const Result read = run({"--virtual", "orvan", "sim", "read", "--out", path("sim.csv")});
    QCOMPARE(read.exitCode, 0);
    QVERIFY2(read.out.startsWith("3 SIM entries read into"), read.out.constData());
    QFile csv(path("sim.csv"));
    QVERIFY(csv.open(QIODevice::ReadOnly));
    QCOMPARE(csv.readAll(), QByteArray("+36301234567;Iroda\r\n+36209876543;Szerviz\r\n"
                                       "06705551234;Kov\xe1\x63s\r\n;\r\n"));
    const Result sim = run({"--virtual", "orvan", "sim", "read", "--out", path("sim.sim")});
    QCOMPARE(sim.exitCode, 0);
    QVERIFY(QFile(path("sim.sim")).size() > 0);
}

// The phone book is read and saved, but the device never acknowledges the switch back from
// modem mode: the file stands, the tool says what is unconfirmed and ends with a code of its
// own, not with "no answer".
void TestCliDiagnostics::simReadWithoutTheReturnConfirmed()
{
    VirtualDevice device(VirtualDevice::Model::Orvan, 89);
    device.modem().fillSampleSimCard();
    device.silenceFrom([](QByteArrayView request) { return request == Frame::monitor(false); },
                       60'000);
    const Result r = CliHarness::run(
        {{"--virtual", "orvan", "sim", "read", "--out", path("unconfirmed.csv")}, {}, {}, &device});
    QVERIFY2(r.exitCode == 11, (r.out + r.err).constData());
    QVERIFY2(r.err.contains("3 SIM entries read into"), r.err.constData());
    QVERIFY2(r.err.contains("did not confirm"), r.err.constData());
    QFile csv(path("unconfirmed.csv"));
    QVERIFY(csv.open(QIODevice::ReadOnly));
    QCOMPARE(csv.readAll().count('\n'), 4);
}

// A list goes to the SIM card row by row and every written entry is read back: success only
// when each reads back as sent; a refused entry, one changed on the way, and a row beyond the
// card's entries are named (the latter before anything is sent); a blank line is left out.
void TestCliDiagnostics::simWrite_data()
{
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<int>("corruptWriteAt"); // the entry whose number changes on the way
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("says");    // stdout on success, else stderr
    QTest::addColumn<QList<int>>("entries"); // what the SIM card holds afterwards
    QTest::newRow("every entry reads back")
        << QByteArray("+36301111111;Anna\r\n;\r\n*101#;Egyenleg\r\n") << 0 << 0
        << QByteArray("SIM phone book written: 2 entries, each read back as sent")
        << QList<int>{1, 3};
    QTest::newRow("a blank line is left out")
        << QByteArray("+36301111111;Anna\r\n\r\n  \r\n+36302222222;Bea\r\n") << 0 << 0
        << QByteArray("2 entries") << QList<int>{1, 2};
    QTest::newRow("the SIM card refuses an entry")
        << "+36301111111;Anna\r\n" + QByteArray(41, '1') + ";too long\r\n+36302222222;Bea\r\n"
        << 0 << 8 << QByteArray("1 of 3 entries not written:\nrow 2: the SIM card refused it")
        << QList<int>{1, 3};
    QTest::newRow("a byte changes on the way")
        << QByteArray("+36301111111;Anna\r\n+36344444444;Bea\r\n") << 2 << 8
        << QByteArray("row 2: reads back as \"+363\xc2\xb0"
                      "4444444\" \"Bea\", not "
                      "\"+36344444444\" \"Bea\"")
        << QList<int>{1, 2};
    QByteArray rows300;
    for (int r = 1; r <= 300; ++r)
        rows300 +=
            "+3630" + QByteArray::number(1000000 + r) + ";N" + QByteArray::number(r) + "\r\n";
    QTest::newRow("300 rows") << rows300 << 0 << 5
                              << QByteArray("rows 250-300 are beyond the SIM card's 249 entries; "
                                            "nothing was sent")
                              << QList<int>{};
    QTest::newRow("a NUL in a number")
        << QByteArray("+3630\x00"
                      "123;x\r\n",
                      13)
        << 0 << 5 << QByteArray("row 1: \"+3630\\x00123\" holds more than digits, +, * and #")
        << QList<int>{};
}

void TestCliDiagnostics::simWrite()
{
    QFETCH(QByteArray, list);
    QFETCH(int, corruptWriteAt);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, says);
    QFETCH(QList<int>, entries);
    QFile file(path("write.csv"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(list);
    file.close();
    VirtualDevice device(VirtualDevice::Model::Orvan, 89);
    device.modem().corruptWriteAt = corruptWriteAt;
    const Result r = CliHarness::run(
        {{"--virtual", "orvan", "sim", "write", path("write.csv")}, {}, {}, &device});
    QCOMPARE(r.exitCode, exitCode);
    // Text in the terminal's encoding, as the tool writes it.
    QVERIFY2(
        QString::fromLocal8Bit(exitCode == 0 ? r.out : r.err).contains(QString::fromUtf8(says)),
        (r.out + r.err).constData());
    QCOMPARE(device.modem().phoneBook.keys(), entries);
    if (entries.isEmpty())
        QVERIFY(device.requestLog().isEmpty());
}

void TestCliDiagnostics::usageAndFileErrors_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::newRow("log without --out") << QStringList{"--virtual", "orvan", "log"} << 2;
    QTest::newRow("--out on status")
        << QStringList{"--virtual", "orvan", "status", "--out", "x"} << 2;
    QTest::newRow("--watch on log")
        << QStringList{"--virtual", "orvan", "log", "--out", "x.csv", "--watch"} << 2;
    QTest::newRow("log into a missing folder")
        << QStringList{"--virtual", "orvan", "log", "--out", "/nonexistent-folder/x.csv"} << 5;
    QTest::newRow("modem without a function") << QStringList{"--virtual", "orvan", "modem"} << 2;
    QTest::newRow("modem with an unknown function")
        << QStringList{"--virtual", "orvan", "modem", "dial"} << 2;
    QTest::newRow("sim read without --out")
        << QStringList{"--virtual", "orvan", "sim", "read"} << 2;
    QTest::newRow("sim write with --out")
        << QStringList{"--virtual", "orvan", "sim", "write", "a.csv", "--out", "b.csv"} << 2;
    QTest::newRow("sim write of a missing file")
        << QStringList{"--virtual", "orvan", "sim", "write", "/nonexistent/list.csv"} << 5;
    QTest::newRow("status of the I/O module") << QStringList{"--virtual", "kav-t08", "status"} << 4;
}

void TestCliDiagnostics::usageAndFileErrors()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    const Result r = run(arguments);
    QCOMPARE(r.exitCode, exitCode);
    QVERIFY(r.out.isEmpty());
    QVERIFY(r.err.startsWith("brandok-cli: "));
}

QTEST_GUILESS_MAIN(TestCliDiagnostics)
#include "tst_clidiagnostics.moc"

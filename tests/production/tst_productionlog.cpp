/*
 * Checks the CSV files that ProductionLogWriter keeps in one directory. TESTlog.csv gets start,
 * failure and pass events, and a per-device-type export file gets its header only once. Each
 * record also goes to a file named by its IMEI and to ALLTESZT.csv. Each test uses its own
 * QTemporaryDir and reads the files back byte for byte, so the expected strings spell out every
 * ';' and CRLF. The static helpers exportFileName and recordLine are checked without file access,
 * and failures are checked through the boolean result together with errorText.
 */
#include "production/ProductionLog.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Fixed timestamp that the files show as "26:12:13 09:05:07", a two-digit year, month and day
// joined by colons.
const QDateTime When(QDate(2026, 12, 13), QTime(9, 5, 7));

QByteArray contents(const QTemporaryDir &dir, const QString &name)
{
    QFile file(dir.filePath(name));
    // A marker instead of an empty array makes a file that was never created fail any comparison,
    // including one that expects empty content.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void put(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    QFile file(dir.filePath(name));
    // A failing QVERIFY here returns only from this helper, and the calling test goes on.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A record that passes every check; tests copy it and change one field.
ProductionRecord passedUnit()
{
    ProductionRecord r;
    r.imei = QStringLiteral("356938035643809");
    r.gsmType = 74;
    r.gsmBoot = 5;
    // Major 8 and minor 3 are written as the single cell "83".
    r.firmwareMajor = 8;
    r.firmwareMinor = 3;
    r.modemRevision = QStringLiteral("Revision:1137B02SIM900M64_ST_ENHANCE");
    r.v3 = QStringLiteral("500");
    r.v4 = QStringLiteral("412");
    r.ref = QStringLiteral("4021");
    r.networkPower = 21;
    r.testSeconds = 187;
    r.finished = When;
    r.testType = 2;
    r.remark = QStringLiteral("relay swapped");
    // False makes the written remark end in "*NO.VC".
    r.called = false;
    r.imsi = QStringLiteral("216301234567890");
    return r;
}

} // namespace

class TestProductionLog : public QObject {
    Q_OBJECT
private slots:
    void firstStartInEmptyDirectory();
    void passedUnitWritesEveryFile();
    void exportFileNames_data();
    void exportFileNames();
    void cellsCannotBreakTheLayout();
    void existingLogIsKept();
    void badImeiWritesNoRecord_data();
    void badImeiWritesNoRecord();
    void unwritableDirectoryIsReported();
};

void TestProductionLog::firstStartInEmptyDirectory()
{
    QTemporaryDir dir;
    ProductionLogWriter logs(dir.path());
    QVERIFY(logs.logStart(When));
    // A new log gets the "Start...;;" line before its first event.
    QCOMPARE(contents(dir, QStringLiteral("TESTlog.csv")),
             QByteArray("Start...;;\r\nStart Test;26:12:13 09:05:07;\r\n"));
    QVERIFY(logs.logFailed(When.addSecs(60), QStringLiteral("356938035643809")));
    QCOMPARE(contents(dir, QStringLiteral("TESTlog.csv")),
             QByteArray("Start...;;\r\nStart Test;26:12:13 09:05:07;\r\n"
                        "ERROR test;26:12:13 09:06:07;356938035643809;\r\n"));
}

void TestProductionLog::passedUnitWritesEveryFile()
{
    QTemporaryDir dir;
    ProductionLogWriter logs(dir.path());
    const ProductionRecord unit = passedUnit();
    // The second argument picks the export file: device 74 with test type 2 gives
    // REPAIR_EXP_TARMEL.csv, as in the exportFileNames rows.
    QVERIFY2(logs.writeRecord(unit, 74), qPrintable(logs.errorText()));
    QVERIFY(logs.logPassed(When, unit.imei, unit.imsi));

    const QByteArray record =
        "356938035643809;74;5;83;Revision:1137B02SIM900M64_ST_ENHANCE;500;412;4021;21;187;"
        "26:12:13 09:05:07;2;relay swapped*NO.VC;216301234567890;\r\n";
    QCOMPARE(contents(dir, QStringLiteral("REPAIR_EXP_TARMEL.csv")),
             "IMEI;type;GSM firmware;GSM boot;S900 SW;V3;V4;ref;Network power; TEST time;TEST "
             "date;Test type 0/1/2;Test remark;SIM_IMSI;\r\n" +
                 record);
    // The per-IMEI file and ALLTESZT.csv hold the bare record without the header.
    QCOMPARE(contents(dir, QStringLiteral("356938035643809.csv")), record);
    QCOMPARE(contents(dir, QStringLiteral("ALLTESZT.csv")), record);
    QCOMPARE(contents(dir, QStringLiteral("TESTlog.csv")),
             QByteArray("Start...;;\r\n"
                        "Successful test;26:12:13 09:05:07;356938035643809;216301234567890;\r\n"));

    // A second unit adds its line and no second header.
    ProductionRecord second = unit;
    second.imei = QStringLiteral("356938035643817");
    second.called = true;
    second.firmwareMajor = 120; // out of range: recorded as 0
    QVERIFY(logs.writeRecord(second, 74));
    const QList<QByteArray> lines =
        contents(dir, QStringLiteral("REPAIR_EXP_TARMEL.csv")).split('\n');
    // Splitting "header\r\nrec1\r\nrec2\r\n" on '\n' gives header, rec1, rec2 and an empty tail,
    // so there are four pieces.
    QCOMPARE(lines.size(), 4); // header, two records, the empty rest after the last line end
    QVERIFY(lines.at(2).startsWith("356938035643817;74;5;03;"));
    // With called true, the remark cell carries no "*NO.VC".
    QVERIFY(lines.at(2).contains(";relay swapped;216301234567890;"));
    QCOMPARE(contents(dir, QStringLiteral("ALLTESZT.csv")).count('\n'), 2);
}

void TestProductionLog::exportFileNames_data()
{
    QTest::addColumn<int>("deviceType");
    QTest::addColumn<int>("testType");
    QTest::addColumn<QString>("name");
    QTest::newRow("orvan new") << 72 << 0 << "EXP_ORVAN.csv";
    QTest::newRow("qzen new/repair") << 71 << 1 << "REPAIRnew_EXP_QZEN.csv";
    QTest::newRow("tarmel repair") << 74 << 2 << "REPAIR_EXP_TARMEL.csv";
    QTest::newRow("plenvar") << 77 << 0 << "EXP_Plenvar.csv";
    QTest::newRow("vorla") << 90 << 0 << "EXP_VORLA.csv";
    // A device type without a name of its own falls back to its number.
    QTest::newRow("no name of its own") << 100 << 2 << "REPAIR_EXP_100.csv";
}

void TestProductionLog::exportFileNames()
{
    QFETCH(int, deviceType);
    QFETCH(int, testType);
    QFETCH(QString, name);
    QCOMPARE(ProductionLog::exportFileName(deviceType, testType), name);
}

void TestProductionLog::cellsCannotBreakTheLayout()
{
    ProductionRecord unit = passedUnit();
    unit.remark = QStringLiteral("=HYPERLINK(\"x\");a\r\nb");
    unit.v3 = QStringLiteral("+12"); // a number stays a number
    unit.v4 = QStringLiteral("+36+cmd|' /C calc'!A0");
    const QString line = ProductionLog::recordLine(unit);
    // The 15 cells give 14 separators even though the remark held its own ';'. The remark turns
    // into "'=HYPERLINK("x") a  b" because a leading '=' gets an apostrophe and ';', '\r' and '\n'
    // each become a space.
    QCOMPARE(line.count(QLatin1Char(';')), 14);
    QVERIFY(!line.contains(QLatin1Char('\n')) && !line.contains(QLatin1Char('\r')));
    QVERIFY(line.contains(QStringLiteral(";'=HYPERLINK(\"x\") a  b*NO.VC;")));
    // "+12" is a plain signed number and passes unchanged, while "+36+cmd..." is not a number and
    // gets the apostrophe.
    QVERIFY(line.contains(QStringLiteral(";+12;'+36+cmd|' /C calc'!A0;")));
}

void TestProductionLog::existingLogIsKept()
{
    QTemporaryDir dir;
    // Lines of another program: bare LF ends and no final line end.
    const QByteArray old =
        "Start...;;\nStart Test;26:01:02 08:00:00;\nERROR test;26:01:02 08:01:00;;";
    put(dir, QStringLiteral("TESTlog.csv"), old);
    ProductionLogWriter logs(dir.path());
    QVERIFY(logs.logStart(When));
    // The writer appends after the old lines without writing a header again. The old file has no
    // final line end, so "\r\n" comes before the new line.
    QCOMPARE(contents(dir, QStringLiteral("TESTlog.csv")),
             old + "\r\nStart Test;26:12:13 09:05:07;\r\n");
}

void TestProductionLog::badImeiWritesNoRecord_data()
{
    QTest::addColumn<QString>("imei");
    QTest::newRow("letters") << "35693803564380A";
    QTest::newRow("30 digits") << "356938035643809356938035643809";
    QTest::newRow("14 digits") << "35693803564380";
    QTest::newRow("a path") << "../../etc/passwd";
    QTest::newRow("empty") << "";
}

void TestProductionLog::badImeiWritesNoRecord()
{
    QFETCH(QString, imei);
    QTemporaryDir dir;
    ProductionLogWriter logs(dir.path());
    ProductionRecord unit = passedUnit();
    unit.imei = imei;
    QVERIFY(!logs.writeRecord(unit, 72));
    // The error names the required 15 digits, and the last check shows that no file at all is
    // created.
    QVERIFY(logs.errorText().contains(QStringLiteral("15")));
    QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

void TestProductionLog::unwritableDirectoryIsReported()
{
    QTemporaryDir dir;
    // A start directory that is gone, and a log name taken by a folder: neither can be written,
    // whoever runs the test.
    ProductionLogWriter gone(dir.filePath(QStringLiteral("unplugged")));
    // A missing directory makes the first write fail, and the error names the log file.
    QVERIFY(!gone.logStart(When));
    QVERIFY(gone.errorText().contains(QStringLiteral("TESTlog.csv")));

    // A folder named ALLTESZT.csv takes that file's place, so writeRecord fails and names it.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("ALLTESZT.csv")));
    ProductionLogWriter logs(dir.path());
    QVERIFY(!logs.writeRecord(passedUnit(), 72));
    QVERIFY(logs.errorText().contains(QStringLiteral("ALLTESZT.csv")));
}

QTEST_GUILESS_MAIN(TestProductionLog)
#include "tst_productionlog.moc"

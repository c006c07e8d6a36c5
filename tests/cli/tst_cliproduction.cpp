// brandok-cli production-test on a virtual unit that behaves as a good unit on the line: the
// operator's answers from a file, the logs in the folder the tool runs in, and the exit code.
#include "../firmware/WavFixtures.h"
#include "CliHarness.h"
#include "production/ProductionLog.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {
struct Result {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

Result run(const QString &folder, const QStringList &arguments)
{
    CliHarness::Run run{arguments, {"BRANDOK_SETTINGS=" + QDir(folder).filePath("settings.ini")}};
    run.workingDirectory = folder;
    const CliHarness::Result r = CliHarness::run(run);
    return {r.exitCode, r.out, r.err};
}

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

void write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}
} // namespace

class TestCliProduction : public QObject {
    Q_OBJECT
private slots:
    void passingUnit();
    void missingAnswersStartNothing();
};

void TestCliProduction::passingUnit()
{
    QTemporaryDir dir;
    // The DTMF set and the siren of "ALL download", in the sound folder (the start folder here).
    write(dir.filePath("dtmf.wav"), wav(QByteArray(600, char(0x80))));
    write(dir.filePath("foszirena.wav"), wav(QByteArray(900, char(0x90))));
    write(dir.filePath("answers.txt"), "5\n42\ny\nY\n");
    const Result r = run(dir.path(), {"--virtual", "orvan", "production-test", "--type", "REPAIR",
                                      "--remark", "bench 3", "--answers", "answers.txt"});
    QVERIFY2(r.exitCode == 0, r.err.constData());
    const QStringList testLog = lines(dir.filePath("TESTlog.csv"));
    QCOMPARE(testLog.size(), 3);
    QVERIFY(testLog.at(2).startsWith(QStringLiteral("Successful test;")));
    const QStringList exported = lines(dir.filePath("REPAIR_EXP_ORVAN.csv"));
    QCOMPARE(exported.size(), 2);
    QCOMPARE(exported.at(0), ProductionLog::header());
    const QStringList cells = exported.at(1).split(QLatin1Char(';'));
    QCOMPARE(cells.at(5), QStringLiteral("500"));
    QCOMPARE(cells.at(6), QStringLiteral("420"));
    QCOMPARE(cells.at(11), QStringLiteral("2"));
    QCOMPARE(cells.at(12), QStringLiteral("bench 3*NO.VC"));
    QVERIFY(QFile::exists(dir.filePath(cells.at(0) + QStringLiteral(".csv"))));
}

// The operator gives no usable reading: the unit is not touched and nothing is logged.
void TestCliProduction::missingAnswersStartNothing()
{
    QTemporaryDir dir;
    write(dir.filePath("answers.txt"), "12345\n");
    const Result r =
        run(dir.path(), {"--virtual", "orvan", "production-test", "--answers", "answers.txt"});
    QCOMPARE(r.exitCode, 9);
    QVERIFY2(r.err.contains("answers are missing"), r.err.constData());
    QVERIFY(!QFile::exists(dir.filePath("TESTlog.csv")));
}

QTEST_GUILESS_MAIN(TestCliProduction)
#include "tst_cliproduction.moc"

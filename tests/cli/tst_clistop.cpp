#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "../PosixOnly.h"

#ifdef Q_OS_UNIX
#include <csignal>
#endif

// brandok-cli ended from outside (Ctrl-C, SIGTERM, SIGHUP) in the middle of a modem function
// gives the device back first: the device behind a brandok-devsim terminal answers the next
// identification, which it could not while its line still went to the modem.
class TestCliStop : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }
    void endedFromOutsideLeavesTheDeviceInNormalMode_data();
    void endedFromOutsideLeavesTheDeviceInNormalMode();
    void timeoutLeavesTheDeviceInNormalMode();

private:
    QString path(const QString &name) const { return m_dir.filePath(name); }
    QTemporaryDir m_dir;
};

void TestCliStop::endedFromOutsideLeavesTheDeviceInNormalMode_data()
{
    QTest::addColumn<QStringList>("command");
    QTest::addColumn<int>("signal");
    QTest::addColumn<QByteArray>("said");
#ifdef Q_OS_UNIX
    const QStringList simWrite{"sim", "write", "LIST"};
    QTest::newRow("sim write, SIGINT") << simWrite << int(SIGINT) << QByteArray("SIGINT");
    QTest::newRow("sim write, SIGTERM") << simWrite << int(SIGTERM) << QByteArray("SIGTERM");
    QTest::newRow("sim write, SIGHUP") << simWrite << int(SIGHUP) << QByteArray("SIGHUP");
    QTest::newRow("sim read, SIGINT")
        << QStringList{"sim", "read", "--out", "OUT"} << int(SIGINT) << QByteArray("SIGINT");
    // A write given up part way says so, is kept as a failed send, and the device answers.
    QTest::newRow("write, SIGINT") << QStringList{"write", "FILE"} << int(SIGINT)
                                   << QByteArray("SIGINT during the write; the device holds "
                                                 "only part of the new configuration");
#endif
}

void TestCliStop::endedFromOutsideLeavesTheDeviceInNormalMode()
{
#ifndef Q_OS_UNIX
    QSKIP(PosixOnly::NoPseudoTerminals);
#else
    QFETCH(QStringList, command);
    QFETCH(int, signal);
    QFETCH(QByteArray, said);
    QFile list(path("list.csv"));
    QVERIFY(list.open(QIODevice::WriteOnly));
    for (int i = 1; i <= 200; ++i)
        list.write("+3630" + QByteArray::number(1000000 + i) + ";Name " + QByteArray::number(i) +
                   "\r\n");
    list.close();
    command.replaceInStrings(QStringLiteral("LIST"), list.fileName());
    command.replaceInStrings(QStringLiteral("OUT"), path("out.csv"));
    if (command.contains(QStringLiteral("FILE"))) {
        QProcess read;
        read.start(QStringLiteral(BRANDOK_CLI), {"--settings", path("s.ini"), "--virtual", "orvan",
                                                 "read", "--out", path("unit.dat")});
        QVERIFY(read.waitForFinished(30'000));
        QCOMPARE(read.exitCode(), 0);
        command.replaceInStrings(QStringLiteral("FILE"), path("unit.dat"));
    }

    QProcess devsim;
    devsim.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // A write is paced like a real line: unpaced it could end before the signal comes.
    QStringList devsimArguments{"--model", "orvan"};
    if (command.first() == QLatin1String("write"))
        devsimArguments << QStringLiteral("--wire-speed");
    devsim.start(QStringLiteral(BRANDOK_DEVSIM), devsimArguments);
    QVERIFY(devsim.waitForStarted());
    QVERIFY(devsim.waitForReadyRead(10'000));
    const QString port = QString::fromLocal8Bit(devsim.readLine()).trimmed();

    QProcess cli;
    cli.setStandardInputFile(QProcess::nullDevice());
    cli.start(QStringLiteral(BRANDOK_CLI),
              QStringList{"--settings", path("s.ini"), "--port", port, "--trace"} + command);
    QVERIFY(cli.waitForStarted());
    // Well inside the function: a good number of modem lines have gone out.
    QByteArray trace;
    QVERIFY(QTest::qWaitFor(
        [&] {
            trace += cli.readAllStandardError();
            return trace.count("->") >= 12;
        },
        30'000));
    ::kill(pid_t(cli.processId()), signal);
    QVERIFY(cli.waitForFinished(20'000));
    trace += cli.readAllStandardError();
    QCOMPARE(cli.exitStatus(), QProcess::NormalExit);
    QCOMPARE(cli.exitCode(), 128 + signal);
    QVERIFY2(trace.contains("interrupted by " + said), trace.right(400).constData());
    if (command.first() == QLatin1String("write")) {
        QProcess history;
        history.start(QStringLiteral(BRANDOK_CLI),
                      {"--settings", path("s.ini"), "history", "list"});
        QVERIFY(history.waitForFinished(30'000));
        const QByteArray entries = history.readAllStandardOutput();
        QVERIFY2(entries.contains("failed-send"), entries.constData());
    }

    QProcess identify;
    identify.setStandardInputFile(QProcess::nullDevice());
    identify.start(QStringLiteral(BRANDOK_CLI), {"--port", port, "--timeout", "5", "identify"});
    QVERIFY(identify.waitForFinished(20'000));
    QCOMPARE(identify.exitCode(), 0);
    QVERIFY(identify.readAllStandardOutput().contains("family 72"));
    devsim.terminate();
    QVERIFY(devsim.waitForFinished(10'000));
#endif
}

// The tool's own timeout in a modem function (a modem that never answers): the same way back,
// monitor off, before the tool ends; the next command finds the device in its normal mode.
void TestCliStop::timeoutLeavesTheDeviceInNormalMode()
{
#ifndef Q_OS_UNIX
    QSKIP(PosixOnly::NoPseudoTerminals);
#else
    QProcess devsim;
    devsim.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    devsim.start(QStringLiteral(BRANDOK_DEVSIM), {"--model", "orvan", "--silent-modem"});
    QVERIFY(devsim.waitForStarted());
    QVERIFY(devsim.waitForReadyRead(10'000));
    const QString port = QString::fromLocal8Bit(devsim.readLine()).trimmed();

    QProcess cli;
    cli.setStandardInputFile(QProcess::nullDevice());
    cli.start(QStringLiteral(BRANDOK_CLI),
              {"--port", port, "--trace", "--timeout", "2", "modem", "imei"});
    QVERIFY(cli.waitForFinished(60'000));
    const QByteArray trace = cli.readAllStandardError();
    QVERIFY2(cli.exitCode() != 0, trace.right(400).constData());
    // Into modem mode, and out again with monitor off before the tool ended.
    QVERIFY(trace.contains("-> 00 fd 00 00"));
    QVERIFY2(trace.contains("-> 00 fb 00 00"), trace.right(400).constData());

    QProcess identify;
    identify.setStandardInputFile(QProcess::nullDevice());
    identify.start(QStringLiteral(BRANDOK_CLI), {"--port", port, "--timeout", "5", "identify"});
    QVERIFY(identify.waitForFinished(20'000));
    QCOMPARE(identify.exitCode(), 0);
    QVERIFY(identify.readAllStandardOutput().contains("family 72"));
    devsim.terminate();
    QVERIFY(devsim.waitForFinished(10'000));
#endif
}

QTEST_GUILESS_MAIN(TestCliStop)
#include "tst_clistop.moc"

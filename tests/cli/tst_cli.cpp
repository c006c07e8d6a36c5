#include "config/ConfigFile.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

// Runs the built brandok-cli against its in-process virtual device, a brandok-devsim terminal
// and a terminal where nothing answers.
class TestCli : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }
    void identify_data();
    void identify();
    void usageErrors_data();
    void usageErrors();
    void fileErrors_data();
    void fileErrors();
    void refusedSettingsAndPortNames_data();
    void refusedSettingsAndPortNames();
    void readThenWriteThroughAFile();
    void clock();
    void lockedDevice_data();
    void lockedDevice();
    void silentPortTimesOut();
    void againstDevsim();

private:
    struct Result {
        int exitCode = -1;
        QByteArray out;
        QByteArray err;
    };
    Result run(const QStringList &arguments, const QStringList &environment = {},
               int limitMs = 60'000);
    QString path(const QString &name) const { return m_dir.filePath(name); }

    QTemporaryDir m_dir;
};

TestCli::Result TestCli::run(const QStringList &arguments, const QStringList &environment,
                             int limitMs)
{
    QProcess cli;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("BRANDOK_SECURITY_CODE"));
    env.remove(QStringLiteral("BRANDOK_VIRTUAL_LOCK"));
    for (const QString &entry : environment)
        env.insert(entry.section(QLatin1Char('='), 0, 0), entry.section(QLatin1Char('='), 1));
    cli.setProcessEnvironment(env);
    cli.setStandardInputFile(QProcess::nullDevice()); // no terminal to ask on
    cli.start(QStringLiteral(BRANDOK_CLI), arguments);
    Result r;
    if (!cli.waitForFinished(limitMs)) {
        cli.kill();
        cli.waitForFinished();
        return r;
    }
    r.exitCode = cli.exitStatus() == QProcess::NormalExit ? cli.exitCode() : -1;
    r.out = cli.readAllStandardOutput();
    r.err = cli.readAllStandardError();
    return r;
}

void TestCli::identify_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("out");
    QTest::newRow("text") << QStringList{"--virtual", "orvan", "identify"}
                          << QByteArray("Orvan GSM (family 72), firmware 8.9\n");
    QTest::newRow("json") << QStringList{"--virtual", "orvan", "identify", "--json"}
                          << QByteArray(
                                 "{\"family\":72,\"model\":\"Orvan GSM\",\"firmware\":89}\n");
    QTest::newRow("line simulator, older firmware")
        << QStringList{"--virtual", "tarmel", "--firmware", "72", "identify"}
        << QByteArray("Tarmel GSM (family 74), firmware 7.2\n");
}

void TestCli::identify()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, out);
    const Result r = run(arguments);
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.out, out);
    QVERIFY(r.err.isEmpty());
}

void TestCli::usageErrors_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("no command") << QStringList{"--virtual", "orvan"};
    QTest::newRow("unknown command") << QStringList{"--virtual", "orvan", "format"};
    QTest::newRow("read without --out") << QStringList{"--virtual", "orvan", "read"};
    QTest::newRow("write without a file") << QStringList{"--virtual", "orvan", "write"};
    QTest::newRow("--firmware without --virtual") << QStringList{"--firmware", "72", "identify"};
    QTest::newRow("unknown model") << QStringList{"--virtual", "toaster", "identify"};
    QTest::newRow("bad timeout") << QStringList{"--timeout", "0", "--virtual", "orvan", "identify"};
    QTest::newRow("a code on the command line")
        << QStringList{"--security-code", "1234", "identify"};
}

void TestCli::usageErrors()
{
    QFETCH(QStringList, arguments);
    const Result r = run(arguments);
    QCOMPARE(r.exitCode, 2);
    QVERIFY(r.out.isEmpty());
    QVERIFY(r.err.contains("Usage:"));
}

void TestCli::fileErrors_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("reason");
    QTest::newRow("write a missing file")
        << QStringList{"write", "missing.dat"} << QByteArray("missing.dat");
    QTest::newRow("write a short file")
        << QStringList{"write", "short.dat"} << QByteArray("too short");
    QTest::newRow("read into a missing folder")
        << QStringList{"read", "--out", "no/such/x.dat"} << QByteArray("does not exist");
    // Refused at once: no wait for a writer, no FIFO replaced by a regular file.
    QTest::newRow("write a FIFO") << QStringList{"write", "fifo.dat"}
                                  << QByteArray("not a regular file");
    QTest::newRow("read into a FIFO")
        << QStringList{"read", "--out", "fifo.dat"} << QByteArray("not a regular file");
}

void TestCli::fileErrors()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, reason);
    QFile shortFile(path("short.dat"));
    QVERIFY(shortFile.open(QIODevice::WriteOnly));
    shortFile.write(QByteArray(1000, '\0'));
    shortFile.close();
    if (!QFileInfo::exists(path("fifo.dat")))
        QCOMPARE(::mkfifo(QFile::encodeName(path("fifo.dat")).constData(), 0600), 0);
    for (QString &a : arguments)
        if (a.endsWith(QLatin1String(".dat")))
            a = path(a);
    const Result r = run(QStringList{"--virtual", "orvan"} + arguments);
    QCOMPARE(r.exitCode, 5);
    QVERIFY2(r.err.contains(reason), r.err.constData());
    QVERIFY(!QFileInfo(path("fifo.dat")).isFile());
}

void TestCli::refusedSettingsAndPortNames_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("storedPort"); // the "comport" of the settings file
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("reason");
    QTest::newRow("settings file is a FIFO")
        << QStringList{"--settings", "fifo.ini", "--virtual", "orvan", "identify"} << QString() << 5
        << QByteArray("not a regular file");
    QTest::newRow("port option with a control character")
        << QStringList{"--settings", "s.ini", "--port", "/dev/tty\x01", "identify"} << QString()
        << 2 << QByteArray("control character");
    QTest::newRow("stored port with a NUL")
        << QStringList{"--settings", "s.ini", "identify"} << QStringLiteral("/dev/tty") + QChar(0)
        << 2 << QByteArray("control character");
}

void TestCli::refusedSettingsAndPortNames()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, storedPort);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, reason);
    if (!QFileInfo::exists(path("fifo.ini")))
        QCOMPARE(::mkfifo(QFile::encodeName(path("fifo.ini")).constData(), 0600), 0);
    {
        QSettings ini(path("s.ini"), QSettings::IniFormat);
        ini.setValue("GSM/Brandok/comport", storedPort);
    }
    for (QString &a : arguments)
        if (a.endsWith(QLatin1String(".ini")))
            a = path(a);
    const Result r = run(arguments, {}, 20'000);
    QCOMPARE(r.exitCode, exitCode);
    QVERIFY2(r.err.contains(reason), r.err.constData());
}

void TestCli::readThenWriteThroughAFile()
{
    const QString file = path("orvan.dat");
    // A locked device: the read is suspended by the lock notice and resumed after the code.
    const Result read = run({"--trace", "--virtual", "orvan", "read", "--out", file},
                            {"BRANDOK_VIRTUAL_LOCK=sesame", "BRANDOK_SECURITY_CODE=sesame"});
    QCOMPARE(read.exitCode, 0);
    QVERIFY(read.out.startsWith("Read Orvan GSM"));
    ConfigFile config;
    QVERIFY(config.load(file));
    // The code is stored in block 96; the trace of that block's reply masks it.
    QCOMPARE(config.image.view(0x6C0, 6).toByteArray(), QByteArray("sesame"));
    QVERIFY(read.err.contains("-> 00 f7 60 00"));
    QVERIFY(!read.err.contains("73 65 73 61 6d 65"));
    QCOMPARE(QFile(file).size(), ConfigFile::FileSize);
    // The device's identification and firmware bytes, and its customer name copy.
    QCOMPARE(int(config.image.at(255)), 72);
    QCOMPARE(int(config.image.at(254)), 89);
    QCOMPARE(config.customer[ConfigFile::CustomerName],
             ConfigFile::imageCustomerText(config.image, ConfigFile::CustomerName));
    QVERIFY(!config.customer[ConfigFile::CustomerName].trimmed().isEmpty());

    const Result write = run({"--trace", "--virtual", "orvan", "write", file});
    QCOMPARE(write.exitCode, 0);
    QVERIFY(write.out.contains("device clock set"));
    // Block 96 goes out with the stored code in it; the trace masks it there too.
    QVERIFY(write.err.contains("f6 00 60 ** **"));
    QVERIFY(!write.err.contains("73 65 73 61 6d 65"));
}

void TestCli::clock()
{
    const Result r = run({"--virtual", "dovrin", "clock"});
    QCOMPARE(r.exitCode, 0);
    QVERIFY(r.out.startsWith("Clock of Dovrin GSM"));
}

void TestCli::lockedDevice_data()
{
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<int>("exitCode");
    QTest::newRow("no code and no terminal") << QStringList{"BRANDOK_VIRTUAL_LOCK=sesame"} << 6;
    QTest::newRow("wrong code") << QStringList{"BRANDOK_VIRTUAL_LOCK=sesame",
                                               "BRANDOK_SECURITY_CODE=nope"}
                                << 6;
    QTest::newRow("right code") << QStringList{"BRANDOK_VIRTUAL_LOCK=sesame",
                                               "BRANDOK_SECURITY_CODE=sesame"}
                                << 0;
}

void TestCli::lockedDevice()
{
    QFETCH(QStringList, environment);
    QFETCH(int, exitCode);
    const Result r = run({"--trace", "--virtual", "orvan", "clock"}, environment);
    QCOMPARE(r.exitCode, exitCode);
    // The trace shows the unlock packet, never the code's bytes ("sesame" / "nope" in hex).
    QVERIFY(!r.err.contains("73 65 73 61 6d 65"));
    QVERIFY(!r.err.contains("6e 6f 70 65"));
    if (environment.size() > 1)
        QVERIFY(r.err.contains("** f2 00 00 ** **"));
}

void TestCli::silentPortTimesOut()
{
    // A terminal whose other end never answers.
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
    QVERIFY(master >= 0);
    QVERIFY(::grantpt(master) == 0 && ::unlockpt(master) == 0);
    const QString slave = QString::fromLocal8Bit(::ptsname(master));
    const Result r = run({"--port", slave, "--timeout", "1", "identify"}, {}, 20'000);
    ::close(master);
    QCOMPARE(r.exitCode, 3);
    QVERIFY2(r.err.contains("no answer"), r.err.constData());
    QVERIFY(r.err.contains("identification"));
}

void TestCli::againstDevsim()
{
    const QString dump = path("devsim.bin");
    QProcess devsim;
    devsim.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    devsim.start(QStringLiteral(BRANDOK_DEVSIM), {"--model", "lisket", "--dump", dump});
    QVERIFY(devsim.waitForStarted());
    QVERIFY(devsim.waitForReadyRead(10'000));
    const QString port = QString::fromLocal8Bit(devsim.readLine()).trimmed();
    QVERIFY(!port.isEmpty());

    const QString file = path("lisket.dat");
    const Result read = run({"--port", port, "read", "--out", file});
    QCOMPARE(read.exitCode, 0);
    ConfigFile config;
    QVERIFY(config.load(file));
    QCOMPARE(int(config.image.at(255)), 73);
    // Change an event text and a server record in the file; the write must carry both.
    config.image.store(512, QByteArray("Ajto nyitva\xFF"));
    config.image.store(0x350010, QByteArray("192.0.2.10"));
    QVERIFY(config.save(file));
    const Result write = run({"--port", port, "write", file});
    QCOMPARE(write.exitCode, 0);

    devsim.terminate();
    QVERIFY(devsim.waitForFinished(10'000));
    QFile dumped(dump);
    QVERIFY(dumped.open(QIODevice::ReadOnly));
    const QByteArray memory = dumped.readAll();
    QCOMPARE(memory.mid(512, 12), QByteArray("Ajto nyitva\xFF"));
    QCOMPARE(memory.mid(0x350010, 10), QByteArray("192.0.2.10"));
}

QTEST_GUILESS_MAIN(TestCli)
#include "tst_cli.moc"

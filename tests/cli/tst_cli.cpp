/*
 * Checks the command-line tool end to end. Most cases call it in this process through the harness,
 * against a virtual device in virtual time, and compare its exit code, standard output and
 * standard error; standard error often carries a hex trace of the link. Cases that need a
 * terminal, a signal or a process of their own start the built program through QProcess, using
 * pseudo-terminals as silent, refusing or prompting ports. A few run against the device simulator
 * only when the end-to-end variable is set. All files go to one temporary folder that lives as
 * long as the test object, and rows of a data-driven case share fixtures there, so a FIFO made by
 * one row is reused by the next.
 */
#include "CliHarness.h"
#include "EndToEnd.h"
#include "VirtualDevice.h"
#include "config/CompactLayout.h"
#include "config/ConfigFile.h"
#include "config/FormCodec.h"
#include "history/CompareSource.h"
#include "history/SettingCaptions.h"
#include "history/SettingsCompare.h"
#include "link/Frame.h"
#include "link/MemoryImage.h"
#include "link/MemoryMap.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QTest>

#include "../PosixOnly.h"

#ifdef Q_OS_UNIX
#include <csignal>
#include <fcntl.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>
#endif

// Runs brandok-cli in this process against its virtual device in virtual time, a
// brandok-devsim terminal and a terminal where nothing answers; the built program where a
// terminal or a process of its own is what is tested.
class TestCli : public QObject {
    Q_OBJECT
private slots:
    // Every file of the tests lives in this folder, so a failed creation fails the test case's
    // setup.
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
    void writeNamesEveryChange();
    void clock();
    void qzenServedAsModel1();
    void writeOfTheLayoutsFirstPart();
    void fileOfAnotherFamily_data();
    void fileOfAnotherFamily();
    void lockedDevice_data();
    void lockedDevice();
    void silentPortTimesOut();
    void deviceRefusingEverything_data();
    void deviceRefusingEverything();
    void promptOnTheTerminal_data();
    void promptOnTheTerminal();
    void fullDisk();
    void againstDevsim();
    void olderModulesAgainstDevsim_data();
    void olderModulesAgainstDevsim();
    void olderModuleSettingsThroughAFile();
    void olderModuleFilesRefused_data();
    void olderModuleFilesRefused();
    void compactRoundTripLeavesTheDeviceAsItWas_data();
    void compactRoundTripLeavesTheDeviceAsItWas();
    void compactDumpShowsTheLayoutsSettings();
    void compactEditionRefusesOtherDevices_data();
    void compactEditionRefusesOtherDevices();
    void moduleFallingSilentMidReadIsNoSuccess();

private:
    using Result = CliHarness::Result;
    // Runs in process with the harness's defaults: no device of the test's own, and the test's
    // working directory.
    static Result run(const QStringList &arguments, const QStringList &environment = {})
    {
        return CliHarness::run(arguments, environment);
    }
    // The built program in a process of its own.
    Result runProcess(const QStringList &arguments, const QString &program);
    // Resolves a name inside the temporary folder; relative names in arguments are rewritten
    // through it before a run.
    QString path(const QString &name) const { return m_dir.filePath(name); }

    QTemporaryDir m_dir;
};

// Starts the built program with both security variables removed and standard input on the null
// device, so a locked device cannot prompt. After 60 seconds without an end it kills the process
// and returns the default Result: exit code -1 and empty outputs. A crash also gives -1, so
// neither can pass for a real exit code.
TestCli::Result TestCli::runProcess(const QStringList &arguments, const QString &program)
{
    QProcess cli;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("BRANDOK_SECURITY_CODE"));
    env.remove(QStringLiteral("BRANDOK_VIRTUAL_LOCK"));
    cli.setProcessEnvironment(env);
    cli.setStandardInputFile(QProcess::nullDevice()); // no terminal to ask on
    cli.start(program, arguments);
    Result r;
    if (!cli.waitForFinished(60'000)) {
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
    // Each row names a virtual model and expects one exact line. The text form shows firmware 89
    // as 8.9 and 72 as 7.2, while JSON gives the raw number 89.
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
    // Success means exit 0, exactly the expected bytes on standard output and nothing at all on
    // standard error.
    const Result r = run(arguments);
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.out, out);
    QVERIFY(r.err.isEmpty());
}

void TestCli::usageErrors_data()
{
    QTest::addColumn<QStringList>("arguments");
    // Every row is a command line the tool must refuse as misuse. The last row shows that a
    // security code given as an option is refused like the others.
    QTest::newRow("no command") << QStringList{"--virtual", "orvan"};
    QTest::newRow("unknown command") << QStringList{"--virtual", "orvan", "format"};
    QTest::newRow("read without --out") << QStringList{"--virtual", "orvan", "read"};
    QTest::newRow("write without a file") << QStringList{"--virtual", "orvan", "write"};
    QTest::newRow("--firmware without --virtual") << QStringList{"--firmware", "72", "identify"};
    QTest::newRow("unknown model") << QStringList{"--virtual", "toaster", "identify"};
    QTest::newRow("bad timeout") << QStringList{"--timeout", "0", "--virtual", "orvan", "identify"};
    QTest::newRow("--force on read")
        << QStringList{"--virtual", "orvan", "read", "--out", "x.dat", "--force"};
    QTest::newRow("a code on the command line")
        << QStringList{"--security-code", "1234", "identify"};
}

void TestCli::usageErrors()
{
    QFETCH(QStringList, arguments);
    const Result r = run(arguments);
    // Usage errors exit with 2, write nothing to standard output and print the usage text on
    // standard error.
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
    // Names ending in .dat are made absolute by the test, so "no/such/x.dat" becomes a path under
    // a folder that does not exist in the temporary folder.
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
    // Recreated for each row: 1000 zero bytes, which the tool must find too short for a
    // configuration file.
    QFile shortFile(path("short.dat"));
    QVERIFY(shortFile.open(QIODevice::WriteOnly));
    shortFile.write(QByteArray(1000, '\0'));
    shortFile.close();
    // Without special files the FIFO rows are skipped, but only after the short file exists, since
    // the other rows need it.
    if (!PosixOnly::available && QByteArray(QTest::currentDataTag()).contains("FIFO"))
        QSKIP(PosixOnly::NoSpecialFiles);
    // The FIFO is made once and kept; later rows find it already there.
    if (PosixOnly::available && !QFileInfo::exists(path("fifo.dat")))
        QVERIFY(PosixOnly::makeFifo(path("fifo.dat")));
    // Only arguments ending in .dat are made absolute; options and commands stay as written.
    for (QString &a : arguments)
        if (a.endsWith(QLatin1String(".dat")))
            a = path(a);
    const Result r = run(QStringList{"--virtual", "orvan"} + arguments);
    // File problems exit with 5 and name the reason on standard error.
    QCOMPARE(r.exitCode, 5);
    QVERIFY2(r.err.contains(reason), r.err.constData());
    // The FIFO must still not be a regular file afterwards, so neither a read nor a write may have
    // replaced it.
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
    // The two port rows exit with 2 as usage errors, while the FIFO settings row exits with 5 like
    // the other file errors.
    QTest::newRow("port option with a control character")
        << QStringList{"--settings", "s.ini", "--port", "/dev/tty\x01", "identify"} << QString()
        << 2 << QByteArray("control character");
    // The NUL reaches the tool only through the settings file, which the test writes with this
    // value under the port key.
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
    if (!PosixOnly::available && QByteArray(QTest::currentDataTag()).contains("FIFO"))
        QSKIP(PosixOnly::NoSpecialFiles);
    if (PosixOnly::available && !QFileInfo::exists(path("fifo.ini")))
        QVERIFY(PosixOnly::makeFifo(path("fifo.ini")));
    {
        // Written in its own scope so QSettings has written the file before the run reads it; the
        // empty port of the first two rows is written too.
        QSettings ini(path("s.ini"), QSettings::IniFormat);
        ini.setValue("GSM/Brandok/comport", storedPort);
    }
    // .ini names become paths in the temporary folder, the FIFO's included.
    for (QString &a : arguments)
        if (a.endsWith(QLatin1String(".ini")))
            a = path(a);
    const Result r = run(arguments);
    QCOMPARE(r.exitCode, exitCode);
    QVERIFY2(r.err.contains(reason), r.err.constData());
}

void TestCli::readThenWriteThroughAFile()
{
    const QString file = path("orvan.dat");
    // A locked device: the read is suspended by the lock notice and resumed after the code.
    const Result read = run({"--trace", "--virtual", "orvan", "read", "--out", file},
                            {"BRANDOK_VIRTUAL_LOCK=sesame", "BRANDOK_SECURITY_CODE=sesame"});
    // The virtual lock and the code are set together, so the read meets the lock notice and goes
    // on after the unlock; exit 0 means it finished.
    QCOMPARE(read.exitCode, 0);
    QVERIFY(read.out.startsWith("Read Orvan GSM"));
    ConfigFile config;
    QVERIFY(config.load(file));
    // The code is stored in block 96; the trace of that block's reply masks it.
    QCOMPARE(config.image.view(0x6C0, 6).toByteArray(), QByteArray("sesame"));
    // The request for block 96 shows in the trace, but the hex of the code's bytes never does.
    QVERIFY(read.err.contains("-> 00 f7 60 00"));
    QVERIFY(!read.err.contains("73 65 73 61 6d 65"));
    // The saved file has the fixed configuration file size, whatever the image holds.
    QCOMPARE(QFile(file).size(), ConfigFile::FileSize);
    // The device's identification and firmware bytes, and its customer name copy.
    QCOMPARE(int(config.image.at(255)), 72);
    QCOMPARE(int(config.image.at(254)), 89);
    // The customer name kept beside the image equals the copy decoded from the image, and it is
    // not blank.
    QCOMPARE(config.customer[ConfigFile::CustomerName],
             ConfigFile::imageCustomerText(config.image, ConfigFile::CustomerName));
    QVERIFY(!config.customer[ConfigFile::CustomerName].trimmed().isEmpty());

    // The file goes to a fresh virtual device with no lock this time, and the harness unsets both
    // code variables.
    const Result write = run({"--trace", "--virtual", "orvan", "write", file});
    QCOMPARE(write.exitCode, 0);
    // A successful write reports that it set the device's clock.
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
    // A restart is not answered; its wait for a refusal is no timeout, however short that is.
    const Result restart = run({"--virtual", "dovrin", "--timeout", "1", "restart"});
    QCOMPARE(restart.exitCode, 0);
    QVERIFY(restart.out.startsWith("Restart sent to Dovrin GSM"));
}

void TestCli::qzenServedAsModel1()
{
    // A Q-ZEN module answers 71 and is read and written like model 1, server records included.
    const QString file = path("qzen.dat");
    // The family 71 must show both in the summary line and in byte 255 of the saved image.
    const Result read = run({"--virtual", "qzen", "read", "--out", file});
    QCOMPARE(read.exitCode, 0);
    QVERIFY2(read.out.startsWith("Read Q-ZEN (family 71)"), read.out.constData());
    ConfigFile config;
    QVERIFY(config.load(file));
    QCOMPARE(int(config.image.at(255)), 71);
    // The kilobyte at 0x350000 is not all zero, so the read fetched that part as well.
    QVERIFY(config.image.view(0x350000, 0x400) != QByteArray(0x400, '\0'));
    const Result write = run({"--trace", "--virtual", "qzen", "write", file});
    QCOMPARE(write.exitCode, 0);
    QVERIFY(write.err.contains("f6 35 03"));
}

// Before it sends, a write names every setting it changes on the device, both values, the send
// rules' changes marked; the list is what the device holds otherwise afterwards. (A file of the
// start of the layout is written after a read; a whole file without one, against the file.)
void TestCli::writeNamesEveryChange()
{
    // One virtual device serves both runs, so the write meets the memory the read saw plus the
    // test's own changes.
    VirtualDevice device(VirtualDevice::Model::Orvan);
    const QString file = path("changes.dat");
    QCOMPARE(
        CliHarness::run({{"--virtual", "orvan", "read", "--out", file}, {}, {}, &device}).exitCode,
        0);
    ConfigFile config;
    QVERIFY(config.load(file));
    // The second phone slot gets a new number ending in 0xFF; the expected line below shows it
    // replacing +36201234568.
    config.image.store(MemoryMap::Phones + MemoryMap::PhoneWidth, QByteArray("+36201111111\xFF"));
    QVERIFY(config.save(file));
    // The edit is saved before the cut, so the short file keeps the phone change.
    QVERIFY(QFile::resize(file, ConfigFile::TailOffset));
    // A case of the rules: the GPRS account flags this model never keeps.
    device.setByte(MemoryMap::Options81, device.byteAt(MemoryMap::Options81) | 0x14);
    // Decodes the device's current memory, cut to the image size, into a form, so that before and
    // after can be compared setting by setting.
    const auto formOfDevice = [&device] {
        MemoryImage image;
        image.store(0, QByteArrayView(device.memory()).first(MemoryImage::Size));
        return CompareSource::formOf(image);
    };
    const CommunicatorForm before = formOfDevice();

    // The write runs on the same device; its list of changes goes to standard error.
    const Result write = CliHarness::run({{"--virtual", "orvan", "write", file}, {}, {}, &device});
    QCOMPARE(write.exitCode, 0);
    const QStringList lines = QString::fromUtf8(write.err).split('\n');
    // Change lines are those indented by two spaces; every other line of standard error is
    // dropped.
    QStringList listed = lines.filter(QRegularExpression("^  "));
    QStringList expected;
    // The expected lines come from comparing the device's form before and after the write, worded
    // with the same captions and values as the tool's list.
    for (const SettingsCompare::Change &c : SettingsCompare::differences(before, formOfDevice()))
        expected << QStringLiteral("  %1: %2 → %3")
                        .arg(SettingCaptions::caption(c.name), SettingCaptions::value(c.name, c.a),
                             SettingCaptions::value(c.name, c.b));
    // The send-rule mark is removed because the expected lines are built without it, and both
    // lists are sorted so that order does not matter.
    for (QString &line : listed)
        line.remove(" (send rule)");
    std::sort(listed.begin(), listed.end());
    std::sort(expected.begin(), expected.end());
    QCOMPARE(listed, expected);
    // The count line must agree with the number of differences found.
    QVERIFY(write.err.contains(
        QStringLiteral("Settings that change on the device: %1.").arg(expected.size()).toUtf8()));
    QVERIFY(lines.contains("  Phone number 2: +36201234568 → +36201111111"));
    QVERIFY(lines.contains("  Kiss-off on successful transfer: yes → no (send rule)"));
}

void TestCli::writeOfTheLayoutsFirstPart()
{
    // A locked device with server records: what the short file does not hold stays as it was.
    VirtualDevice device(VirtualDevice::Model::Lisket);
    // The device is locked before the first run, so both the read and the write get the code
    // through the environment.
    device.lock("sesame");
    const QStringList code{"BRANDOK_SECURITY_CODE=sesame"};
    const QStringList lisket{"--virtual", "lisket"};

    const QString whole = path("whole.dat");
    QCOMPARE(
        CliHarness::run({lisket + QStringList{"read", "--out", whole}, code, {}, &device}).exitCode,
        0);
    ConfigFile before;
    QVERIFY(before.load(whole));
    // The code is stored at 0x6C0 followed by 0xFF, seven bytes in all.
    QCOMPARE(before.image.view(0x6C0, 7).toByteArray(), QByteArray("sesame\xFF"));
    QVERIFY(before.image.view(0x350000, 0x400) != QByteArray(0x400, '\0'));

    // The first 1792 bytes: the image's first kilobyte and the customer blocks, one text changed.
    QFile wholeFile(whole);
    QVERIFY(wholeFile.open(QIODevice::ReadOnly));
    // Takes the first TailOffset bytes of the whole file. The new text is 12 bytes, 11 letters and
    // 0xFF, so the part keeps its length.
    QByteArray firstPart = wholeFile.read(ConfigFile::TailOffset);
    firstPart.replace(512, 12, "Ajto nyitva\xFF");
    const QString shortFile = path("first-part.dat");
    QFile out(shortFile);
    QVERIFY(out.open(QIODevice::WriteOnly) && out.write(firstPart) == firstPart.size());
    out.close();

    // The short file makes the write read the device first; the trace check below asserts that the
    // read request comes before the first write request.
    const Result write = CliHarness::run(
        {QStringList{"--trace"} + lisket + QStringList{"write", shortFile}, code, {}, &device});
    QCOMPARE(write.exitCode, 0);
    QVERIFY2(write.out.contains("over the configuration read from Lisket GSM"),
             write.out.constData());
    // Read first, then written.
    QVERIFY(write.err.indexOf("-> 00 f7 60 00") < write.err.indexOf(" f6 00 60 "));

    // The changed text reached the device and the stored code is unchanged. The loop below covers
    // four 256-byte server records, at 0x350000, 0x350100, 0x350200 and 0x350300, each keeping its
    // first 246 bytes.
    const QByteArray memory = device.memory();
    QCOMPARE(memory.mid(512, 12), QByteArray("Ajto nyitva\xFF"));
    QCOMPARE(memory.mid(0x6C0, 7), QByteArray("sesame\xFF"));
    // Each server record's texts and protocol (byte 246, the transport, is the form's 0 or 1).
    for (int at = 0x350000; at < 0x350400; at += 256)
        QCOMPARE(memory.mid(at, 246), before.image.view(at, 246).toByteArray());
}

void TestCli::fileOfAnotherFamily_data()
{
    QTest::addColumn<int>("family");
    QTest::addColumn<bool>("force");
    QTest::addColumn<int>("exitCode");
    // Byte 255 decides: 73 is refused with exit 4 unless --force is given, and 0 is accepted as
    // unset.
    QTest::newRow("model 2's file") << 73 << false << 4;
    QTest::newRow("model 2's file, forced") << 73 << true << 0;
    QTest::newRow("family byte unset") << 0x00 << false << 0;
}

void TestCli::fileOfAnotherFamily()
{
    QFETCH(int, family);
    QFETCH(bool, force);
    QFETCH(int, exitCode);
    // The file is built from a fresh virtual device's memory, so only the family byte differs from
    // what that model holds.
    VirtualDevice device(VirtualDevice::Model::Orvan);
    ConfigFile config;
    config.image.store(0, QByteArrayView(device.memory()).first(MemoryImage::Size));
    config.image.set(255, std::uint8_t(family));
    // Each family gets its own file name, for example family-73.dat.
    const QString file = path(QStringLiteral("family-%1.dat").arg(family));
    QVERIFY(config.save(file));
    QStringList arguments{"--trace", "--virtual", "orvan", "write", file};
    if (force)
        arguments << "--force";
    const Result r = run(arguments);
    QCOMPARE(r.exitCode, exitCode);
    // A refused file sends nothing.
    QCOMPARE(r.err.contains(" f6 00 00 "), exitCode == 0);
    // The refusal names the family the file belongs to and mentions --force.
    if (exitCode == 4)
        QVERIFY2(r.err.contains("Lisket GSM (family 73)") && r.err.contains("--force"),
                 r.err.constData());
}

void TestCli::lockedDevice_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("out");
    const QString lock = QStringLiteral("BRANDOK_VIRTUAL_LOCK=sesame");
    // Both commands get the same three rows, with tags such as "clock, wrong code". Without a code
    // and without a terminal, or with a wrong code, the tool exits 6; with the right code it exits
    // 0 and prints the command's first line.
    for (const QString command : {QStringLiteral("clock"), QStringLiteral("restart")}) {
        const QByteArray done =
            command == QLatin1String("clock") ? "Clock of Orvan GSM" : "Restart sent to Orvan GSM";
        const QByteArray name = command.toLatin1() + ", ";
        QTest::newRow(name + "no code and no terminal")
            << command << QStringList{lock} << 6 << QByteArray();
        QTest::newRow(name + "wrong code")
            << command << QStringList{lock, "BRANDOK_SECURITY_CODE=nope"} << 6 << QByteArray();
        QTest::newRow(name + "right code")
            << command << QStringList{lock, "BRANDOK_SECURITY_CODE=sesame"} << 0 << done;
    }
}

void TestCli::lockedDevice()
{
    QFETCH(QString, command);
    QFETCH(QStringList, environment);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, out);
    // In the harness standard input is a string stream, so the tool has no terminal to prompt on.
    const Result r = run({"--trace", "--virtual", "orvan", command}, environment);
    QCOMPARE(r.exitCode, exitCode);
    QVERIFY2(r.out.startsWith(out), r.out.constData());
    // The trace shows the unlock packet, never the code's bytes ("sesame" / "nope" in hex).
    QVERIFY(!r.err.contains("73 65 73 61 6d 65"));
    QVERIFY(!r.err.contains("6e 6f 70 65"));
    // Only rows that carry a code besides the lock lead to an unlock packet.
    if (environment.size() > 1) {
        // The refused command goes out again after the unlock.
        const qsizetype unlock = r.err.indexOf("** f2 00 00 ** **");
        QVERIFY(unlock > 0);
        const QByteArray request =
            command == QLatin1String("clock") ? "-> 00 fc 00 00" : "-> 00 ff aa 00";
        // The command's request must appear before the unlock and again after it, since it is sent
        // a second time.
        QVERIFY(r.err.indexOf(request) < unlock && r.err.indexOf(request, unlock) > unlock);
    }
    // A refusal says that the device is locked.
    if (exitCode == 6)
        QVERIFY2(r.err.contains("locked"), r.err.constData());
}

void TestCli::silentPortTimesOut()
{
#ifdef Q_OS_UNIX
    // A terminal whose other end never answers.
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
    // A pseudo-terminal pair. The tool opens the slave by name while nobody reads or writes the
    // master, so every request goes unanswered.
    QVERIFY(master >= 0);
    QVERIFY(::grantpt(master) == 0 && ::unlockpt(master) == 0);
    const QString slave = QString::fromLocal8Bit(::ptsname(master));
    // With a one-second timeout the identification gets no answer and the run exits with 3, naming
    // that step. The master stays open until the run ends so that the slave keeps existing.
    const Result r = run({"--port", slave, "--timeout", "1", "identify"});
    ::close(master);
    QCOMPARE(r.exitCode, 3);
    QVERIFY2(r.err.contains("no answer"), r.err.constData());
    QVERIFY(r.err.contains("identification"));
#else
    QSKIP(PosixOnly::NoPseudoTerminals);
#endif
}

void TestCli::deviceRefusingEverything_data()
{
    QTest::addColumn<QStringList>("environment");
    QTest::newRow("no code") << QStringList{};
    QTest::newRow("wrong code") << QStringList{"BRANDOK_SECURITY_CODE=nope"};
}

void TestCli::deviceRefusingEverything()
{
#ifdef Q_OS_UNIX
    // A device on a terminal that answers every request, its identification included, with a
    // lock notice: never taken for a device of family 255.
    QFETCH(QStringList, environment);
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
    QVERIFY(master >= 0);
    QVERIFY(::grantpt(master) == 0 && ::unlockpt(master) == 0);
    const QString slave = QString::fromLocal8Bit(::ptsname(master));
    // The notifier fires whenever the tool writes to the slave. The handler reads up to 512 bytes,
    // answers with the same notice and counts each reply written in full.
    QSocketNotifier requests(master, QSocketNotifier::Read);
    // The notice is built once by the framing code from three 0xFF arguments.
    const QByteArray notice = Frame::reply(0xFF, 0xFF, 0xFF);
    int refusals = 0;
    connect(&requests, &QSocketNotifier::activated, this, [&] {
        char buffer[512];
        if (::read(master, buffer, sizeof buffer) > 0 &&
            ::write(master, notice.constData(), size_t(notice.size())) == notice.size())
            ++refusals;
    });

    // The built program runs as a process of its own, so this test's event loop stays free to
    // answer through the notifier.
    QProcess cli;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("BRANDOK_SECURITY_CODE"));
    for (const QString &entry : environment)
        env.insert(entry.section(QLatin1Char('='), 0, 0), entry.section(QLatin1Char('='), 1));
    cli.setProcessEnvironment(env);
    cli.setStandardInputFile(QProcess::nullDevice());
    cli.start(QStringLiteral(BRANDOK_CLI), {"--port", slave, "--timeout", "5", "identify"});
    // QTRY_VERIFY_WITH_TIMEOUT processes events between checks, which lets the notifier answer
    // while the tool runs, for up to 30 seconds.
    QTRY_VERIFY_WITH_TIMEOUT(cli.state() == QProcess::NotRunning, 30'000);
    ::close(master);
    const QByteArray err = cli.readAllStandardError();
    // Exit 6 and the lock message, with nothing on standard output, so no identification was
    // printed.
    QCOMPARE(cli.exitCode(), 6);
    QVERIFY(cli.readAllStandardOutput().isEmpty());
    QVERIFY2(err.contains("locked"), err.constData());
    // At least one request was answered, so the tool really talked to this terminal.
    QVERIFY(refusals > 0);
#else
    QSKIP(PosixOnly::NoPseudoTerminals);
#endif
}

void TestCli::promptOnTheTerminal_data()
{
    QTest::addColumn<QByteArray>("answer"); // empty: Ctrl-C at the prompt
    QTest::newRow("code typed") << QByteArray("sesame\n");
    QTest::newRow("interrupted") << QByteArray();
}

void TestCli::promptOnTheTerminal()
{
#ifdef Q_OS_UNIX
    QFETCH(QByteArray, answer);
    // The prompt's terminal: the tool reads the code from it with echo off.
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
    QVERIFY(master >= 0);
    QVERIFY(::grantpt(master) == 0 && ::unlockpt(master) == 0);
    const QByteArray slaveName = ::ptsname(master);
    // The test holds its own descriptor on the slave so that it can read the terminal's modes with
    // tcgetattr.
    const int slave = ::open(slaveName.constData(), O_RDWR | O_NOCTTY);
    QVERIFY(slave >= 0);
    // True while the terminal echoes input. It must be on before the run, off while the prompt
    // waits, and on again at the end.
    const auto echoOn = [slave] {
        termios t{};
        return ::tcgetattr(slave, &t) == 0 && (t.c_lflag & ECHO);
    };
    QVERIFY(echoOn());

    QProcess cli;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("BRANDOK_SECURITY_CODE"));
    // The virtual device is locked and no code is in the environment, so the tool must ask on its
    // terminal.
    env.insert(QStringLiteral("BRANDOK_VIRTUAL_LOCK"), QStringLiteral("sesame"));
    cli.setProcessEnvironment(env);
    // Standard input is the slave, so the tool finds a terminal there.
    cli.setStandardInputFile(QString::fromLocal8Bit(slaveName));
    cli.start(QStringLiteral(BRANDOK_CLI), {"--virtual", "orvan", "clock"});
    QByteArray err;
    // Standard error is collected across tries until the prompt text shows, for up to 20 seconds;
    // echo must then go off within 5 seconds.
    QTRY_VERIFY_WITH_TIMEOUT((err += cli.readAllStandardError()).contains("PC security code"),
                             20'000);
    QTRY_VERIFY_WITH_TIMEOUT(!echoOn(), 5'000);
    if (answer.isEmpty()) {
        ::kill(pid_t(cli.processId()), SIGINT);
        QVERIFY(cli.waitForFinished(10'000));
        QCOMPARE(cli.exitStatus(), QProcess::CrashExit); // ended by the signal, as elsewhere
    } else {
        // The answer, newline included, is typed on the master side as a user would type it.
        QCOMPARE(::write(master, answer.constData(), size_t(answer.size())),
                 ssize_t(answer.size()));
        QVERIFY(cli.waitForFinished(30'000));
        QCOMPARE(cli.exitCode(), 0);
        QVERIFY(cli.readAllStandardOutput().startsWith("Clock of Orvan GSM"));
        // Nothing of the code came back on the terminal.
        char echoed[64];
        // The master is made non-blocking so that the read below does not hang when nothing was
        // echoed; an n of 0 or less counts as nothing echoed.
        const int flags = ::fcntl(master, F_GETFL);
        ::fcntl(master, F_SETFL, flags | O_NONBLOCK);
        const ssize_t n = ::read(master, echoed, sizeof echoed);
        QVERIFY(n <= 0 || !QByteArray(echoed, n).contains("sesame"));
    }
    // Echo must be back on in both rows, after a typed code and after an interrupt.
    QVERIFY(echoOn());
    ::close(slave);
    ::close(master);
#else
    QSKIP(PosixOnly::NoPseudoTerminals);
#endif
}

void TestCli::fullDisk()
{
    // A one-megabyte file system of its own, in a mount namespace that ends with the process.
    const QString folder = path(QStringLiteral("small"));
    QVERIFY(QDir().mkpath(folder));
    // The shell mounts a one-megabyte tmpfs on the folder and then execs its $0 with the remaining
    // arguments inside the new mount namespace.
    const QString mount =
        QStringLiteral("mount -t tmpfs -o size=1m tmpfs '%1' && exec \"$0\" \"$@\"").arg(folder);
    QProcess probe;
    // The probe runs the same script with true as $0, only to learn whether unshare and mounting
    // work here.
    probe.start(QStringLiteral("unshare"), {"--mount", "sh", "-c", mount, "true"});
    if (!probe.waitForFinished(10'000) || probe.exitStatus() != QProcess::NormalExit ||
        probe.exitCode() != 0)
        QSKIP("no private mount namespace here (needs unshare and the right to mount)");

    // The real run passes the built program as $0 and the tool's arguments after it, writing the
    // read's file into the one-megabyte folder.
    const Result r =
        runProcess({"--mount", "sh", "-c", mount, QStringLiteral(BRANDOK_CLI), "--virtual", "orvan",
                    "read", "--out", folder + QStringLiteral("/orvan.dat")},
                   QStringLiteral("unshare"));
    // A full disk is a file error: exit 5, the system's message on standard error and nothing on
    // standard output.
    QCOMPARE(r.exitCode, 5);
    QVERIFY2(r.err.contains("No space left on device"), r.err.constData());
    QVERIFY(r.out.isEmpty());
}

void TestCli::againstDevsim()
{
#ifdef Q_OS_UNIX
    END_TO_END_ONLY;
    const QString dump = path("devsim.bin");
    QProcess devsim;
    // The simulator's standard error goes straight to the test's, and its first line of standard
    // output names the terminal to use.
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

    // The dump is read only after the simulator has ended, and the checks compare the memory it
    // wrote there.
    devsim.terminate();
    QVERIFY(devsim.waitForFinished(10'000));
    QFile dumped(dump);
    QVERIFY(dumped.open(QIODevice::ReadOnly));
    const QByteArray memory = dumped.readAll();
    // The changed bytes are checked at the same addresses where they were stored in the image.
    QCOMPARE(memory.mid(512, 12), QByteArray("Ajto nyitva\xFF"));
    QCOMPARE(memory.mid(0x350010, 10), QByteArray("192.0.2.10"));
#else
    QSKIP(PosixOnly::NoPseudoTerminals);
#endif
}

// The older modules the whole way on a terminal: read, write back, and what the device holds.
void TestCli::olderModulesAgainstDevsim_data()
{
    QTest::addColumn<QString>("model");
    QTest::newRow("older communicator") << "gps-module";
    QTest::newRow("converter") << "converter";
    QTest::newRow("tracker") << "kelpo";
}

void TestCli::olderModulesAgainstDevsim()
{
#ifdef Q_OS_UNIX
    END_TO_END_ONLY;
    QFETCH(QString, model);
    const QString dump = path(model + "-e2e.bin");
    QProcess devsim;
    devsim.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    devsim.start(QStringLiteral(BRANDOK_DEVSIM), {"--model", model, "--dump", dump});
    QVERIFY(devsim.waitForStarted());
    QVERIFY(devsim.waitForReadyRead(10'000));
    const QString port = QString::fromLocal8Bit(devsim.readLine()).trimmed();
    // The converter and the tracker keep settings files of their own, read and written by the
    // command named after them.
    const QString module = model == QLatin1String("kelpo") ? QStringLiteral("tracker") : model;
    const bool ownFile = module == QLatin1String("converter") || module == QLatin1String("tracker");
    // Own-file modules use JSON files and the others the binary configuration file, for example
    // converter-e2e.json and gps-module-e2e.dat.
    const QString file = path(model + (ownFile ? "-e2e.json" : "-e2e.dat"));
    const QStringList read =
        ownFile ? QStringList{module, "read", "--out", file} : QStringList{"read", "--out", file};
    const Result r = run(QStringList{"--port", port} + read);
    QVERIFY2(r.exitCode == 0, r.err.constData());
    const QStringList write =
        ownFile ? QStringList{module, "write", file} : QStringList{"write", file};
    const Result w = run(QStringList{"--port", port} + write);
    QVERIFY2(w.exitCode == 0, w.err.constData());
    QVERIFY(w.out.contains(ownFile ? "written" : "device clock set"));
    // Read again: what the device holds now.
    const QString again = path(model + (ownFile ? "-again.json" : "-again.dat"));
    // The second read repeats the first command with only its last argument, the output file,
    // replaced.
    QStringList readAgain = read;
    readAgain.last() = again;
    QCOMPARE(run(QStringList{"--port", port} + readAgain).exitCode, 0);
    devsim.terminate();
    QVERIFY(devsim.waitForFinished(10'000));
    // JSON files compare as parsed documents, so key order and whitespace do not matter.
    if (ownFile) {
        QFile a(file), b(again);
        QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
        QCOMPARE(QJsonDocument::fromJson(b.readAll()), QJsonDocument::fromJson(a.readAll()));
    } else {
        // The second read shows the memory the device was left with.
        ConfigFile b;
        QVERIFY(b.load(again));
        QFile dumped(dump);
        QVERIFY(dumped.open(QIODevice::ReadOnly));
        // For the binary file only the first HeadBytes are compared with the simulator's dump.
        QCOMPARE(dumped.read(ConfigFile::HeadBytes),
                 b.image.view(0, ConfigFile::HeadBytes).toByteArray());
    }
#else
    QSKIP(PosixOnly::NoPseudoTerminals);
#endif
}

// The converter's settings go to a file and back to the device.
void TestCli::olderModuleSettingsThroughAFile()
{
    const QString file = path(QStringLiteral("converter.json"));
    // Without a device of the test's own the virtual converter starts fresh, so the file holds its
    // starting values: account 9999 and first event 135AA1.
    Result r = run({"--virtual", "converter", "converter", "read", "--out", file});
    QCOMPARE(r.exitCode, 0);
    QFile in(file);
    QVERIFY(in.open(QIODevice::ReadOnly));
    QJsonObject o = QJsonDocument::fromJson(in.readAll()).object();
    in.close();
    QCOMPARE(o.value("account").toString(), QStringLiteral("9999"));
    QCOMPARE(o.value("events").toArray().at(0).toString(), QStringLiteral("135AA1"));
    // Written to one device and read back from it.
    VirtualDevice converter(VirtualDevice::Model::Converter);
    o.insert("account", "12AB");
    o.insert("sensitivity", 5000);
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(QJsonDocument(o).toJson());
    out.close();
    r = CliHarness::run(
        {{"--virtual", "converter", "converter", "write", file}, {}, {}, &converter});
    QCOMPARE(r.exitCode, 0);
    // The write reports the file's name on standard output, in exactly one line.
    QCOMPARE(r.out, QByteArray("written ") + file.toUtf8() + "\n");
    const QString back = path(QStringLiteral("converter-back.json"));
    QCOMPARE(
        CliHarness::run(
            {{"--virtual", "converter", "converter", "read", "--out", back}, {}, {}, &converter})
            .exitCode,
        0);
    QFile backFile(back);
    QVERIFY(backFile.open(QIODevice::ReadOnly));
    const QJsonObject readBack = QJsonDocument::fromJson(backFile.readAll()).object();
    QCOMPARE(readBack.value("account").toString(), QStringLiteral("12AB"));
    QCOMPARE(readBack.value("sensitivity").toInt(), 5000);
    // A converter file handed to the tracker command is refused as a file error, exit 5.
    r = run({"--virtual", "converter", "--timeout", "2", "tracker", "write", file});
    QCOMPARE(r.exitCode, 5); // the file is the converter's
    // A tracker that is not there: no answer, and no write reported.
    const QString trackerFile = path(QStringLiteral("tracker.json"));
    QFile t(trackerFile);
    QVERIFY(t.open(QIODevice::WriteOnly));
    t.write(R"({"module":"tracker","ip":"010.001.002.003"})");
    t.close();
    // A valid tracker file sent through a virtual converter gets no answer, so the run exits with
    // 3 within the two-second timeout.
    r = run({"--virtual", "converter", "--timeout", "2", "tracker", "write", trackerFile});
    QCOMPARE(r.exitCode, 3);
    QVERIFY(!r.out.contains("written"));
}

void TestCli::olderModuleFilesRefused_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("exitCode");
    // The first four rows, which are unparsable, of another module, out of range or of the wrong
    // type, exit 5; the last two rows exit 7.
    QTest::newRow("not json") << QByteArray("module=converter") << 5;
    QTest::newRow("another module") << QByteArray(R"({"module":"tracker"})") << 5;
    QTest::newRow("sensitivity out of range")
        << QByteArray(R"({"module":"converter","sensitivity":6000})") << 5;
    QTest::newRow("text for a number") << QByteArray(R"({"module":"converter","backup":"1"})") << 5;
    QTest::newRow("short account") << QByteArray(R"({"module":"converter","account":"12"})") << 7;
    QTest::newRow("zero digit in an event")
        << QByteArray(R"({"module":"converter","events":["1","10","2"]})") << 7;
}

void TestCli::olderModuleFilesRefused()
{
    QFETCH(QByteArray, content);
    QFETCH(int, exitCode);
    const QString file = path(QStringLiteral("bad.json"));
    QFile out(file);
    // Truncate matters because rows of different lengths reuse one file name.
    QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    out.write(content);
    out.close();
    // Whatever the row, nothing is reported as written and standard error explains the refusal.
    const Result r = run({"--virtual", "converter", "converter", "write", file});
    QCOMPARE(r.exitCode, exitCode);
    QVERIFY(!r.out.contains("written"));
    QVERIFY(!r.err.isEmpty());
}

// Runs the tests with a core application and no GUI.
QTEST_GUILESS_MAIN(TestCli)
#include "tst_cli.moc"

// An older communicator read into a file and the file written back leaves the device's memory
// exactly as it was. The device starts with a byte of its own in every field outside the
// layout, and with the handled fields as the window packs them (a first send normalises what a
// factory-fresh memory holds; the test takes that step itself, through the same codec).
void TestCli::compactRoundTripLeavesTheDeviceAsItWas_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("firmware");
    QTest::addColumn<QString>("edition");
    QTest::addColumn<int>("layout");
    // Each row pairs a model and firmware with the edition given on the command line, empty for
    // none, and the layout whose skipped ranges the test marks.
    QTest::newRow("one-input, byte by byte") << "one-input" << 40 << "" << int(FormLayout::Compact);
    QTest::newRow("cid-module, records, lite")
        << "cid-module" << 40 << "compact-lite" << int(FormLayout::ReducedCompact);
    QTest::newRow("gps-module, blocks") << "gps-module" << 89 << "" << int(FormLayout::Compact);
    QTest::newRow("qzen-compact, blocks, asked")
        << "qzen-compact" << 89 << "compact" << int(FormLayout::Compact);
}

void TestCli::compactRoundTripLeavesTheDeviceAsItWas()
{
    QFETCH(QString, model);
    QFETCH(int, firmware);
    QFETCH(QString, edition);
    QFETCH(int, layout);
    // parseModel's result is dereferenced at once, so each row's model name must be one it
    // accepts.
    VirtualDevice device(*VirtualDevice::parseModel(model), firmware);
    MemoryImage image;
    image.store(0, device.memory());
    // Every byte in the layout's skipped ranges gets a mark from 1 to 251, never 0 or 0xFF. For
    // address 254 the mark is (254 × 31 + 7) mod 251 + 1 = 7881 mod 251 + 1 = 101.
    for (const CompactLayout::Range &r : CompactLayout::skippedRanges(FormLayout(layout)))
        for (int a = r.first; a <= r.last; ++a)
            image.set(a, std::uint8_t((a * 31 + 7) % 251 + 1));
    // Kept so that the skipped ranges can later be checked for these marks.
    const MemoryImage marked = image;
    {
        // The image is decoded into a form and encoded for sending in place, so the handled fields
        // are packed as a first send leaves them.
        CommunicatorForm form;
        FormContext context;
        context.modelCode = device.familyCode(device.model());
        context.layout = FormLayout(layout);
        context.companyText = QString(); // the tool leaves an older module's company text
        FormCodec::decode(image, form, context);
        FormCodec::encodeForSend(form, image, context);
    }
    device.loadImage(image.bytes());
    // The device's memory after loading is the reference: after the read and the write it must be
    // the same, byte for byte.
    const QByteArray seeded = device.memory();
    const QStringList virtualDevice{"--virtual", model, "--firmware", QString::number(firmware)};
    const QStringList editionArgs =
        edition.isEmpty() ? QStringList{} : QStringList{"--edition", edition};
    const QString file = path(model + ".dat");
    const Result read = CliHarness::run(
        {virtualDevice + editionArgs + QStringList{"read", "--out", file}, {}, {}, &device});
    QVERIFY2(read.exitCode == 0, read.err.constData());
    {
        // Whatever the file holds in the fields outside the layout never reaches the device.
        ConfigFile config;
        QVERIFY(config.load(file));
        // Every skipped byte up to 0x1FFF is flipped in the file by XOR 0x55, so any of them that
        // reached the device would differ from the reference.
        for (const CompactLayout::Range &r : CompactLayout::skippedRanges(FormLayout(layout)))
            for (int a = r.first; a <= std::min(r.last, 0x1FFF); ++a)
                config.image.set(a, config.image.at(a) ^ 0x55);
        QVERIFY(config.save(file));
    }
    const Result write = CliHarness::run(
        {virtualDevice + editionArgs + QStringList{"write", file}, {}, {}, &device});
    QVERIFY2(write.exitCode == 0, write.err.constData());
    QVERIFY(write.out.contains("device clock set"));
    const QByteArray memory = device.memory();
    QCOMPARE(memory.size(), seeded.size());
    // first stops at the first differing index, or at the size when the memories match, and names
    // that index in the failure message.
    qsizetype first = 0;
    while (first < memory.size() && memory[first] == seeded[first])
        ++first;
    // After the whole comparison, each skipped range except the one starting at 254 is checked
    // against its marks.
    QVERIFY2(memory == seeded, qPrintable(QStringLiteral("first difference at %1").arg(first)));
    // The skipped fields hold their marks, the device's own bytes from the start.
    for (const CompactLayout::Range &r : CompactLayout::skippedRanges(FormLayout(layout)))
        if (r.first != 254)
            QVERIFY2(memory.mid(r.first, r.last - r.first + 1) ==
                         marked.view(r.first, r.last - r.first + 1).toByteArray(),
                     qPrintable(QString::number(r.first)));
}

void TestCli::compactDumpShowsTheLayoutsSettings()
{
    const QString file = path("compact-dump.dat");
    const Result read = run({"--virtual", "gps-module", "--firmware", "89", "read", "--out", file});
    QVERIFY2(read.exitCode == 0, read.err.constData());
    // With the compact edition the dump lists the layout's settings only: phones and txLevel, but
    // no entry delay, server records or third output.
    const Result full = run({"dump", file, "--edition", "compact"});
    QCOMPARE(full.exitCode, 0);
    QVERIFY(full.out.startsWith("phones.1 = +36301234567\n"));
    QVERIFY(full.out.contains("\ntxLevel = "));
    QVERIFY(!full.out.contains("entryDelaySeconds"));
    QVERIFY(!full.out.contains("servers."));
    QVERIFY(!full.out.contains("outputs.3."));
    // Chosen by the file's family (90) without --edition.
    QCOMPARE(run({"dump", file}).out, full.out);
    // The lite edition drops txLevel and the account code but keeps the own codes.
    const Result lite = run({"dump", file, "--edition", "compact-lite"});
    QVERIFY(!lite.out.contains("txLevel"));
    QVERIFY(!lite.out.contains("accountCode"));
    QVERIFY(lite.out.contains("ownCodes.openClose.code"));

    // A difference in a field the layout leaves alone is none.
    ConfigFile config;
    QVERIFY(config.load(file));
    // Byte 98 is outside what the layout compares, so diff finds no difference and exits 0, with
    // or without the edition.
    config.image.set(98, 77); // entry delay
    const QString other = path("compact-dump-2.dat");
    QVERIFY(config.save(other));
    QCOMPARE(run({"diff", file, other}).exitCode, 0);
    QCOMPARE(run({"diff", file, other, "--edition", "compact"}).exitCode, 0);
    // Byte 70 is compared, so diff exits 1 and prints the one changed setting with both values.
    config.image.set(70, 3); // heartbeat days
    QVERIFY(config.save(other));
    const Result differs = run({"diff", file, other});
    QCOMPARE(differs.exitCode, 1);
    QCOMPARE(differs.out, QByteArray("heartbeatDays: 7 -> 3\n"));
}

void TestCli::compactEditionRefusesOtherDevices_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("message");
    QTest::newRow("full edition's communicator")
        << QStringList{"--virtual", "orvan", "--edition", "compact", "read", "--out", "x.dat"}
        << QByteArray("Orvan GSM (family 72) is not served by the compact edition");
    QTest::newRow("zone module") << QStringList{"--virtual",    "zone-module", "--edition",
                                                "compact-lite", "write",       "x.dat"}
                                 << QByteArray("is not a communicator");
    QTest::newRow("converter identified, read asked")
        << QStringList{"--virtual", "converter", "read", "--out", "x.dat"}
        << QByteArray("GPRS to ContacdID konverter (family 50) is not a communicator");
    QTest::newRow("edition on another command")
        << QStringList{"--virtual", "one-input", "--edition", "compact", "clock"}
        << QByteArray("--edition belongs to");
    QTest::newRow("unknown edition") << QStringList{"dump", "x.dat", "--edition", "lite"}
                                     << QByteArray("--edition is compact or compact-lite");
}

void TestCli::compactEditionRefusesOtherDevices()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, message);
    // Relative names such as x.dat resolve into the temporary folder, both for the tool and for
    // this test.
    QDir::setCurrent(m_dir.path());
    {
        // A file for the write to fail on the device, not on the file.
        ConfigFile config;
        // Every row that names x.dat finds this file, its image filled with 0xFF.
        config.image.fill(0xFF);
        QVERIFY(config.save(path("x.dat")));
    }
    const Result r = run(arguments);
    // Some rows are usage errors (2) and some refusals of the device (4); either way nothing goes
    // to standard output.
    QVERIFY(r.exitCode == 2 || r.exitCode == 4);
    QVERIFY2(r.err.contains(message), r.err.constData());
    QVERIFY(r.out.isEmpty());
}

// A module that stops answering in the middle of a read: an error naming the read, and no file.
void TestCli::moduleFallingSilentMidReadIsNoSuccess()
{
    VirtualDevice device(VirtualDevice::Model::FourInput);
    // Identified, the byte read under way: then unplugged.
    device.silenceFrom([requests = 0](QByteArrayView) mutable { return ++requests == 40; },
                       3'600'000);
    const QString file = path("silent.dat");
    // A one-second timeout lets the silence end the read with exit 3 and an error naming the read.
    const Result r = CliHarness::run(
        {{"--virtual", "four-input", "--timeout", "1", "read", "--out", file}, {}, {}, &device});
    QCOMPARE(r.exitCode, 3);
    QVERIFY2(r.err.contains("no answer from the device") && r.err.contains("(read)"),
             r.err.constData());
    QVERIFY(r.out.isEmpty());
    // No output file is left behind after the failure.
    QVERIFY(!QFileInfo::exists(file));
}

// brandok-cli's iomodule command: the outputs read from and written to a virtual KAV-T08 on a
// brandok-devsim terminal (what the module keeps is checked in its memory dump), and the
// refusals of files, devices and arguments it cannot serve.
#include "../PosixOnly.h"
#include "CliHarness.h"
#include "EndToEnd.h"
#include "VirtualDevice.h"
#include "devices/IoModuleConfig.h"
#include "link/Frame.h"

#include <QFile>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class TestCliIoModule : public QObject {
    Q_OBJECT
private slots:
    // Every path() below lies in this temporary folder, so the whole test case stops at once if it
    // could not be made.
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    // Runs one devsim KAV-T08 for the whole round trip: the defaults are read, a JSON file is
    // written, the outputs are read back as JSON, and then the module's memory dump is checked
    // after devsim stops.
    void writeThenReadBack()
    {
        if (!PosixOnly::available)
            QSKIP(PosixOnly::NoPseudoTerminals);
        END_TO_END_ONLY;
        const QString dump = path("module.bin");
        QProcess devsim;
        devsim.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        devsim.start(QStringLiteral(BRANDOK_DEVSIM), {"--model", "kav-t08", "--dump", dump});
        QVERIFY(devsim.waitForStarted());
        // Devsim's first line on standard output is the port it serves, so the test waits up to 10
        // s for it.
        QVERIFY(devsim.waitForReadyRead(10'000));
        const QString port = QString::fromLocal8Bit(devsim.readLine()).trimmed();

        // A fresh module: every output MONO, 3 s.
        const Result fresh = run({"--port", port, "iomodule", "read"});
        QCOMPARE(fresh.exitCode, 0);
        QVERIFY2(fresh.out.startsWith("OUT1  mono      3\nOUT2  mono      3\n"),
                 fresh.out.constData());

        const QString file = path("outputs.json");
        // Output 1 gives only a time, so its mode stays mono. Output 2 asks for gsm-fault, and
        // output 8 asks for bistable with the largest 16-bit time.
        writeFile(file, R"({"outputs":[{"output":1,"time":300},
                                       {"output":2,"mode":"gsm-fault","time":10},
                                       {"output":8,"mode":"bistable","time":65535}]})");
        // The warning that gsm-fault runs as mono comes on standard error, and the write still
        // succeeds.
        const Result write = run({"--trace", "--port", port, "iomodule", "write", file});
        QCOMPARE(write.exitCode, 0);
        QVERIFY2(write.out.contains("acknowledged"), write.out.constData());
        QVERIFY2(write.err.contains("these outputs run as mono: OUT2 (gsm-fault)"),
                 write.err.constData());

        const Result read = run({"--port", port, "iomodule", "read", "--json"});
        QCOMPARE(read.exitCode, 0);
        QString error;
        // The read is parsed back through IoModuleConfig, so what is compared is values, not text
        // layout; error explains a failed parse.
        const auto back =
            IoModuleConfig::fromJson(QJsonDocument::fromJson(read.out).object(), &error);
        QVERIFY2(back, qPrintable(error));
        // The outputs left untouched must equal those of a default-built IoModuleConfig; indexes
        // count from zero, so output 8 is outputs[7].
        IoModuleConfig expected;
        expected.outputs[0].time = 300;
        expected.outputs[1].time = 10; // GSM fault: kept as MONO
        expected.outputs[7] = {IoModuleConfig::Mode::Bistable, 65535};
        QCOMPARE(*back, expected);

        // The dump is read only after devsim has finished, so the file is checked as the process
        // left it.
        devsim.terminate();
        QVERIFY(devsim.waitForFinished(10'000));
        QFile dumped(dump);
        QVERIFY(dumped.open(QIODevice::ReadOnly));
        // The module's firmware number stays in byte 254.
        QByteArray kept = expected.page();
        kept[254] = char(VirtualDevice::defaultFirmware(VirtualDevice::Model::KavT08));
        QCOMPARE(dumped.read(256), kept);
    }

    // Each row gives the arguments, what goes into bad.json, the exit code, and text that standard
    // error must contain. The rows use 2 for usage errors, 5 for a file that cannot be used, and 4
    // for a device that is no I/O module.
    void refusals_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("file"); // written to bad.json first when not empty
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QByteArray>("error");
        const QString bad = path("bad.json");
        QTest::newRow("no function")
            << QStringList{"--virtual", "kav-t08", "iomodule"} << QByteArray() << 2
            << QByteArray("iomodule needs read or write");
        QTest::newRow("write without a file")
            << QStringList{"--virtual", "kav-t08", "iomodule", "write"} << QByteArray() << 2
            << QByteArray("iomodule needs read or write");
        // bad.json is given "{}" so the file exists and is valid, and the refusal can only come
        // from --json.
        QTest::newRow("--json on write")
            << QStringList{"--virtual", "kav-t08", "iomodule", "write", bad, "--json"}
            << QByteArray("{}") << 2 << QByteArray("iomodule needs read or write");
        QTest::newRow("missing file")
            << QStringList{"--virtual", "kav-t08", "iomodule", "write", path("none.json")}
            << QByteArray() << 5 << QByteArray("none.json");
        QTest::newRow("not JSON") << QStringList{"--virtual", "kav-t08", "iomodule", "write", bad}
                                  << QByteArray("OUT1 mono") << 5
                                  << QByteArray("not a JSON object");
        // 65001 is one above the highest time allowed.
        QTest::newRow("time out of range")
            << QStringList{"--virtual", "kav-t08", "iomodule", "write", bad}
            << QByteArray(R"({"outputs":[{"output":1,"time":65001}]})") << 5
            << QByteArray("output 1: time must be a whole number from 1 to 65000");
        QTest::newRow("a communicator") << QStringList{"--virtual", "orvan", "iomodule", "read"}
                                        << QByteArray() << 4 << QByteArray("is not an I/O module");
    }
    void refusals()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, file);
        QFETCH(int, exitCode);
        QFETCH(QByteArray, error);
        // A row with no file content leaves bad.json as an earlier row wrote it; none of those
        // rows names it.
        if (!file.isEmpty())
            writeFile(path("bad.json"), file);
        const Result r = run(arguments);
        QCOMPARE(r.exitCode, exitCode);
        // A refusal prints nothing on standard output.
        QVERIFY(r.out.isEmpty());
        QVERIFY2(r.err.contains(error), r.err.constData());
    }

private:
    using Result = CliHarness::Result;
    static Result run(const QStringList &arguments) { return CliHarness::run(arguments); }
    static void writeFile(const QString &name, const QByteArray &bytes)
    {
        QFile f(name);
        // Truncate keeps a shorter content from being followed by bytes of a longer one written by
        // an earlier row.
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(f.write(bytes), bytes.size());
    }
    QString path(const QString &name) const { return m_dir.filePath(name); }
    QTemporaryDir m_dir;
};

QTEST_GUILESS_MAIN(TestCliIoModule)
#include "tst_cliiomodule.moc"

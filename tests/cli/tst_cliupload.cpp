/*
 * Runs brandok-cli's firmware and voice commands against its in-process virtual device and checks
 * the exit code, the wording on stdout or stderr, and sometimes the trace. Each case goes through
 * CliHarness::run, mostly through the run() wrapper. Files a case needs are written to a
 * QTemporaryDir first. The long-sound case builds its own VirtualDevice so that it can check
 * afterwards that no request reached it.
 */
#include "CliHarness.h"
#include "VirtualDevice.h"
#include "firmware/WavFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// brandok-cli's firmware and voice commands against its in-process virtual device.
class TestCliUpload : public QObject {
    Q_OBJECT
private slots:
    void firmwareUpdate_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("says"); // on stdout when it succeeds, else on stderr
        const QString image = QStringLiteral(BRANDOK_TEST_DATA "/synthetic-firmware/orvan.hex");
        QTest::newRow("image of the slot's version") << QStringList{"--image", image} << 0 << "8.9";
        QTest::newRow("image of another version")
            << QStringList{"--image", image, "--image-version", "90"} << 0 << "9.0";
        QTest::newRow("device newer than the image")
            << QStringList{"--image", image, "--image-version", "88"} << 4 << "--old";
        QTest::newRow("short image") << QStringList{"--image", "SHORT"} << 4 << "FAULT FIRMWARE";
        // Refused before the port is opened.
        QTest::newRow("missing image")
            << QStringList{"--image", "/nonexistent/x.hex"} << 5 << "/nonexistent/x.hex";
    }
    void firmwareUpdate()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, says);
        QTemporaryDir dir;
        QFile full(QStringLiteral(BRANDOK_TEST_DATA "/synthetic-firmware/orvan.hex"));
        QVERIFY(full.open(QIODevice::ReadOnly));
        QFile shortImage(dir.filePath("short.hex"));
        QVERIFY(shortImage.open(QIODevice::WriteOnly));
        // Keeps only the first 100,000 bytes of the hex image, giving a partial image; the "short
        // image" row expects exit 4 and "FAULT FIRMWARE".
        shortImage.write(full.read(100'000));
        shortImage.close();
        // SHORT is swapped in here because the temporary folder exists only inside this test
        // function, not when the data rows are built.
        arguments.replaceInStrings(QStringLiteral("SHORT"), shortImage.fileName());
        // Every row runs on an orvan with firmware 89, so the first row expects "8.9". The other
        // rows give --image-version 90, expecting "9.0", or 88, which is older than the device, so
        // exit 4 and a hint naming --old.
        const auto [code, out, err] =
            run(QStringList{"--virtual", "orvan", "--firmware", "89", "firmware"} + arguments);
        QCOMPARE(code, exitCode);
        QVERIFY2((exitCode == 0 ? out : err).contains(says.toUtf8()), err.constData());
        // Checked on stderr even for successful rows, so a message printed twice fails the test.
        QVERIFY2(err.count(says.toUtf8()) <= 1, err.constData()); // said once
        if (exitCode == 0)
            QVERIFY(err.contains("256/256"));
    }

    // Only a USB connection switches the upload to high speed; the stored choice or --link.
    void highSpeedOnlyOverUsb()
    {
        const QString image = QStringLiteral(BRANDOK_TEST_DATA "/synthetic-firmware/orvan.hex");
        for (const char *link : {"usb", "bluetooth"}) {
            const auto [code, out, err] = run({"--virtual", "orvan", "--firmware", "89", "--trace",
                                               "--link", link, "firmware", "--image", image});
            QCOMPARE(code, 0);
            // The traced frame must appear exactly when the link is usb; a bluetooth run that
            // sends it fails too.
            QCOMPARE(err.contains("-> 55 f5 00 00"), QByteArray(link) == "usb");
        }
        // --link serial ends with exit code 2.
        const auto [code, out, err] = run({"--link", "serial", "identify"});
        QCOMPARE(code, 2);
    }

    void voiceUpload()
    {
        QTemporaryDir dir;
        QFile wav(dir.filePath("message.wav"));
        QVERIFY(wav.open(QIODevice::WriteOnly));
        wav.write(WavFile::silentTemplate());
        wav.close();
        const auto [code, out, err] =
            run({"--virtual", "orvan", "--firmware", "89", "voice", "message2", wav.fileName()});
        QCOMPARE(code, 0);
        const auto [refused, out2, err2] =
            run({"--virtual", "orvan", "voice", "message9", wav.fileName()});
        QCOMPARE(refused, 2);
        const auto [notWav, out3, err3] =
            run({"--virtual", "orvan", "voice", "siren",
                 QStringLiteral(BRANDOK_TEST_DATA "/synthetic-firmware/orvan.hex")});
        QCOMPARE(notWav, 5);                    // refused before the device is asked anything
        QVERIFY(err3.contains("Wrong format")); // the tool speaks English
    }

    // A sound longer than its place is refused before the device is asked anything, naming
    // both lengths; the siren alone is cut where the DTMF sounds begin.
    void longVoiceIsRefusedBeforeTheDevice()
    {
        QTemporaryDir dir;
        QFile wav(dir.filePath("long.wav"));
        QVERIFY(wav.open(QIODevice::WriteOnly));
        // Thirty seconds: 256 blocks of 256 samples hold 8.2 s.
        wav.write(WavFile::deviceFile(QByteArray(30 * 8000, '\x80')));
        wav.close();
        // Built here rather than inside the harness, so its request log can be read afterwards.
        VirtualDevice device(VirtualDevice::Model::Orvan, 89);
        const auto [code, out, err] = CliHarness::run(
            {{"--virtual", "orvan", "voice", "message2", wav.fileName()}, {}, {}, &device});
        QCOMPARE(code, 5);
        // At 8000 samples per second, the 240,000 samples give "30.0 s". The place holds 256 × 256
        // = 65,536 samples, which is 8.192 s, shown as "8.2 s".
        QVERIFY2(err.contains("30.0 s") && err.contains("message2 holds at most 8.2 s"),
                 err.constData());
        // An empty log shows the refusal came before any request went out.
        QVERIFY(device.requestLog().isEmpty());
        const auto [siren, out2, err2] =
            run({"--virtual", "orvan", "--firmware", "89", "voice", "siren", wav.fileName()});
        // The same 30-second file is accepted as the siren.
        QCOMPARE(siren, 0);
    }

private:
    using Result = CliHarness::Result;
    static Result run(const QStringList &arguments) { return CliHarness::run(arguments); }
};

QTEST_GUILESS_MAIN(TestCliUpload)
#include "tst_cliupload.moc"

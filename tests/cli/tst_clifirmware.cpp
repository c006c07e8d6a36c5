/*
 * Drives the firmware command against a virtual device that already holds a configuration, and
 * checks that this configuration is read before the first firmware block, compared after the
 * update, listed when lost and written back on request. run rewrites the settings file with
 * history on or off and calls the harness with the firmware image plus extra arguments.
 * configuredDevice builds the device, and configuration, erased, keptFiles and keptEntries give
 * the values the assertions compare. The data-driven test varies three things: whether the new
 * firmware clears the configuration, whether --restore-config is given and whether history is
 * kept. The second test makes the device fall silent after the first block. Both tests delete the
 * history database first, because every row shares one temporary directory.
 */
#include "CliHarness.h"
#include "VirtualDevice.h"
#include "config/ConfigFile.h"
#include "history/HistoryStore.h"
#include "link/Frame.h"
#include "link/MemoryMap.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// brandok-cli firmware keeps the device's configuration: read and kept before the first block,
// read again and compared after the version read, written back on --restore-config.
class TestCliFirmware : public QObject {
    Q_OBJECT
private slots:
    void configurationAcrossTheUpdate_data();
    void configurationAcrossTheUpdate();
    void failureAfterTheFirstBlock_data();
    void failureAfterTheFirstBlock();

private:
    // Exit code and both output streams of one run, decoded from UTF-8; exitCode stays -1 when the
    // settings file could not be written.
    struct Result {
        int exitCode = -1;
        QString out;
        QString err;
    };
    Result run(VirtualDevice &device, const QStringList &arguments, bool history)
    {
        // The settings file is rewritten before every run, so one row's history choice never
        // carries into the next. The history rows run with an empty file, and the others with
        // historyEnabled=0.
        QFile settings(m_dir.filePath("settings.ini"));
        // A failed open returns the default Result, so the caller's exit-code comparison fails
        // instead of running with the wrong settings.
        if (!settings.open(QIODevice::WriteOnly))
            return {};
        settings.write(history ? "" : "[GSM%2FBrandok]\nhistoryEnabled=0\n");
        settings.close();
        // The fixed arguments come first and the row's arguments are appended. The device goes in
        // by pointer, so the test can afterwards inspect this same instance's memory and request
        // log.
        const CliHarness::Result r = CliHarness::run(
            {QStringList{"--settings", settings.fileName(), "--virtual", "orvan", "firmware",
                         "--image",
                         QStringLiteral(BRANDOK_TEST_DATA "/synthetic-firmware/orvan.hex")} +
                 arguments,
             {},
             {},
             &device});
        return {r.exitCode, QString::fromUtf8(r.out), QString::fromUtf8(r.err)};
    }
    // A device whose configuration someone worked on (phone numbers, inputs, customer texts),
    // with an SMS security code, a server's APN and its password.
    static std::unique_ptr<VirtualDevice> configuredDevice(bool clears)
    {
        auto device = std::make_unique<VirtualDevice>(VirtualDevice::Model::Orvan, 89);
        device->setBytes(MemoryMap::SmsSecurityCode, "4711");
        // Each text ends in 0xFF, the value erased() fills with. The password is stored at
        // ServerPassword past the start of the server blocks.
        device->setBytes(MemoryMap::ServerBlocks, QByteArray("apn.example\xff"));
        device->setBytes(MemoryMap::ServerBlocks + MemoryMap::ServerPassword,
                         QByteArray("pw-8812\xff"));
        device->setFirmwareAfterProgramming(89);
        // clears decides whether programming wipes the configuration, which the cleared rows
        // expect to see listed and possibly written back.
        device->setFirmwareClearsConfiguration(clears);
        return device;
    }
    // Where the configuration lives: the configuration blocks and the server records.
    static QByteArray configuration(const QByteArray &memory)
    {
        // The configuration blocks followed by ServerPages pages of 256 bytes from ServerBlocks.
        // If ServerPages were 2, the result would be 0x700 + 512 = 2304 bytes long.
        return memory.first(0x700) +
               memory.sliced(MemoryMap::ServerBlocks, MemoryMap::ServerPages * 256);
    }
    // Builds what a cleared device should hold: every byte 0xFF except indices 252, 254 and 255,
    // which are copied from the input. These indices lie in the first 0x700 bytes, the
    // configuration-blocks part.
    static QByteArray erased(const QByteArray &configuration)
    {
        QByteArray bytes(configuration.size(), char(0xFF));
        for (int identity : {252, 254, 255})
            bytes[identity] = configuration[identity];
        return bytes;
    }
    QStringList keptFiles() const
    {
        // Only fallback files matching before-firmware-update-*.dat are counted, looked for beside
        // the settings file in m_dir.
        return QDir(m_dir.path()).entryList({"before-firmware-update-*.dat"}, QDir::Files);
    }
    QList<HistoryStore::Entry> keptEntries()
    {
        // The database name is the settings file name plus .history.sqlite. Only entries carrying
        // the note the firmware command leaves are returned.
        HistoryStore store(m_dir.filePath("settings.ini.history.sqlite"));
        QList<HistoryStore::Entry> entries = store.list();
        entries.removeIf(
            [](const HistoryStore::Entry &e) { return e.note != "before firmware update"; });
        return entries;
    }
    QTemporaryDir m_dir;
};

void TestCliFirmware::configurationAcrossTheUpdate_data()
{
    QTest::addColumn<bool>("clears");  // the new firmware erases the configuration
    QTest::addColumn<bool>("restore"); // --restore-config
    QTest::addColumn<bool>("history"); // historyEnabled
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("says"); // on stdout
    // Unchanged configurations exit 0. A cleared one exits 12 and is listed, unless
    // --restore-config writes it back and the run exits 0. says is a piece of stdout each row must
    // contain.
    QTest::newRow("kept, in the history") << false << false << true << 0 << "all unchanged";
    QTest::newRow("kept, history off") << false << false << false << 0 << "all unchanged";
    QTest::newRow("cleared, listed") << true << false << false << 12 << "(kept -> now)";
    QTest::newRow("cleared, listed, in the history") << true << false << true << 12 << "phones.1";
    QTest::newRow("cleared, written back") << true << true << false << 0 << "written back";
    QTest::newRow("cleared, written back, in the history")
        << true << true << true << 0 << "as kept before the update";
}

void TestCliFirmware::configurationAcrossTheUpdate()
{
    QFETCH(bool, clears);
    QFETCH(bool, restore);
    QFETCH(bool, history);
    QFETCH(int, exitCode);
    QFETCH(QString, says);
    QVERIFY(m_dir.isValid());
    // Without this, keptEntries would also count entries left by earlier rows in the shared
    // directory.
    QFile::remove(m_dir.filePath("settings.ini.history.sqlite"));
    const auto device = configuredDevice(clears);
    // Taken before the run, so every later comparison is against what the device held before the
    // update.
    const QByteArray before = configuration(device->memory());

    const Result r =
        run(*device, restore ? QStringList{"--restore-config"} : QStringList{}, history);
    QCOMPARE(r.exitCode, exitCode);
    QVERIFY2(r.out.contains(says), qPrintable(r.out + r.err));
    // The configuration was read before the first firmware block went out.
    const QList<QByteArray> &log = device->requestLog();
    // A firmware block is recognised by its full block size and fixed bytes at offsets 1 and 2.
    // The check needs a block to be found and the block 0 read to come earlier in the log.
    const auto firstBlock = std::find_if(log.cbegin(), log.cend(), [](const QByteArray &q) {
        return q.size() == Frame::BlockPacketSize && std::uint8_t(q[1]) == 0xF6 &&
               q[2] == char(0x3E);
    });
    const auto firstRead = std::find_if(
        log.cbegin(), log.cend(), [](const QByteArray &q) { return q == Frame::readBlock(0); });
    QVERIFY(firstBlock != log.cend() && firstRead < firstBlock);

    if (!clears)
        QVERIFY(r.out.contains(QRegularExpression("configuration kept: \\d+ settings")));
    if (clears) {
        // Listed as `diff` lists them, the code masked.
        QVERIFY2(r.out.contains("\nservers.1.apn: apn.example -> \n"), qPrintable(r.out));
        QVERIFY(r.out.contains("\nservers.1.password: **** -> \n"));
        QVERIFY(r.out.contains("\nphones.1: +36301234567 -> \n"));
        // Neither the security code nor the password may appear on either stream, although the APN
        // is listed in full.
        for (const char *secret : {"4711", "pw-8812"})
            QVERIFY(!r.out.contains(secret) && !r.err.contains(secret));
    }
    if (restore || !clears) // the device holds what it held, byte for byte
        QCOMPARE(configuration(device->memory()), before);
    else // erased, the firmware's and the device's own numbers aside
        QCOMPARE(configuration(device->memory()), erased(before));

    // Kept: in the history as a read noted so, else in a file beside the settings, which
    // stays only while the device holds something else.
    const QList<HistoryStore::Entry> entries = keptEntries();
    // One kept entry with history on, none with it off.
    QCOMPARE(entries.size(), history ? 1 : 0);
    const QStringList files = keptFiles();
    // The fallback file is kept only when history is off and the run failed. A successful run
    // leaves none behind.
    QCOMPARE(files.size(), !history && exitCode != 0 ? 1 : 0);
    if (history) {
        QCOMPARE(entries.first().operation, HistoryStore::Operation::Read);
        MemoryImage kept;
        QString error;
        HistoryStore store(m_dir.filePath("settings.ini.history.sqlite"));
        // Loads the stored image by its id to prove it holds the pre-update configuration.
        QVERIFY(store.image(entries.first().id, &kept, &error));
        QCOMPARE(
            configuration(QByteArray(kept.view(0, MemoryImage::Size).data(), MemoryImage::Size)),
            before);
        // After a failure, stderr names the export command for this entry's id.
        if (exitCode != 0)
            QVERIFY2(
                r.err.contains(QStringLiteral("history export %1 --out").arg(entries.first().id)),
                qPrintable(r.err));
    }
    if (!files.isEmpty()) {
        const QString file = m_dir.filePath(files.first());
        // stderr names a write command for the kept file, with the platform's native separators.
        QVERIFY2(r.err.contains("brandok-cli write " + QDir::toNativeSeparators(file)),
                 qPrintable(r.err));
        ConfigFile kept;
        QVERIFY(kept.load(file));
        QCOMPARE(configuration(
                     QByteArray(kept.image.view(0, MemoryImage::Size).data(), MemoryImage::Size)),
                 before);
        // Removed so the next row's keptFiles count starts at zero.
        QFile::remove(file);
    }
}

void TestCliFirmware::failureAfterTheFirstBlock_data()
{
    QTest::addColumn<bool>("history");
    QTest::newRow("history") << true;
    QTest::newRow("history off") << false;
}

// The device falls silent after the first block: the update fails as it always has, and the
// kept configuration's place is named.
void TestCliFirmware::failureAfterTheFirstBlock()
{
    QFETCH(bool, history);
    QVERIFY(m_dir.isValid());
    QFile::remove(m_dir.filePath("settings.ini.history.sqlite"));
    // A clearing device run with --restore-config must still fail on communication, not on the
    // restore.
    const auto device = configuredDevice(true);
    // Same block pattern as in the other test, narrowed by the byte at offset 3. From that request
    // on the device stays silent.
    device->silenceFrom(
        [](QByteArrayView q) {
            return q.size() == Frame::BlockPacketSize && std::uint8_t(q[1]) == 0xF6 &&
                   q[2] == char(0x3E) && q[3] == char(0x01);
        },
        3'600'000);
    const Result r = run(*device, {"--restore-config"}, history);
    // Exit 4 with the communication error, and no programming command reached the device.
    QCOMPARE(r.exitCode, 4);
    QVERIFY2(r.err.contains("ERROR communication!"), qPrintable(r.err));
    QVERIFY(device->programmingCommands().isEmpty());
    // Either the entry id or the fallback file path is named; the other place stays empty.
    if (history) {
        const QList<HistoryStore::Entry> entries = keptEntries();
        QCOMPARE(entries.size(), 1);
        QVERIFY2(r.err.contains(
                     QStringLiteral("kept in the history as entry %1").arg(entries.first().id)),
                 qPrintable(r.err));
        QVERIFY(keptFiles().isEmpty());
    } else {
        const QStringList files = keptFiles();
        QCOMPARE(files.size(), 1);
        const QString file = QDir::toNativeSeparators(m_dir.filePath(files.first()));
        QVERIFY2(r.err.contains("kept in " + file), qPrintable(r.err));
        QFile::remove(file);
    }
}

QTEST_GUILESS_MAIN(TestCliFirmware)
#include "tst_clifirmware.moc"

/*
 * Checks the firmware logic that needs no device. FirmwareHex turns the hex text form into bytes
 * and back. FirmwareImageStore finds one .hex image per slot in a folder and keeps per-slot
 * version numbers that can be overridden. FirmwareChoice picks a slot and decides whether Start is
 * enabled from a ProcessorInfo. The Synthetic folder is expected to hold orvan.hex and lisket.hex
 * with the syntheticImage patterns for seeds 0 and 1, and no file for Tarmel, Dovrin or the
 * hardware-76 slot; tests that need a bad image write their own file into a temporary folder.
 */
#include "app/SettingsStore.h"
#include "firmware/FirmwareChoice.h"
#include "firmware/FirmwareHex.h"
#include "firmware/FirmwareImageStore.h"
#include "link/Frame.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {
// QStringLiteral needs a single string literal, so BRANDOK_TEST_DATA must expand to a literal that
// joins with "/synthetic-firmware".
const QString Synthetic = QStringLiteral(BRANDOK_TEST_DATA "/synthetic-firmware");

// Byte i is 7i + 13*(i/256) + seed, kept to 8 bits. With seed 0, byte 1 is 7 and byte 256 is 1792
// + 13 = 1805, stored as 13. The seed shifts every byte, so the seed-0 and seed-1 images differ at
// every position.
QByteArray syntheticImage(int seed)
{
    QByteArray out(FirmwareImageStore::ImageSize, Qt::Uninitialized);
    for (int i = 0; i < out.size(); ++i)
        out[i] = char((i * 7 + (i >> 8) * 13 + seed) & 0xFF);
    return out;
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Display names passed to FirmwareChoice::choose. The processor line appends the chosen one, as in
// "Processor: J10/ Orvan GSM".
const std::array<QString, 4> Names = {QStringLiteral("Orvan GSM"), QStringLiteral("Lisket GSM"),
                                      QStringLiteral("Tarmel GSM"), QStringLiteral("Dovrin GSM")};
} // namespace

class FirmwareImageStoreTest : public QObject {
    Q_OBJECT
private slots:
    void decodesTheTextForm_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("ok");
        // Every accepted non-empty row must decode to these four bytes.
        const QByteArray abc = QByteArray::fromHex("0A1BFF00");
        QTest::newRow("one line") << QByteArray("0A1BFF00") << abc << true;
        // Line breaks are skipped even between the two digits of a single byte.
        QTest::newRow("line break inside a byte")
            << QByteArray("0A1\r\nBF\nF00\r\n") << abc << true;
        QTest::newRow("lower case, blanks and tabs") << QByteArray(" 0a 1b\tff00 ") << abc << true;
        // Text holding only a line break is valid and decodes to no bytes at all.
        QTest::newRow("empty") << QByteArray("\r\n") << QByteArray() << true;
        // Every rejected row must also leave bytes empty, never a partial decode.
        QTest::newRow("letter beyond F") << QByteArray("0A1G") << QByteArray() << false;
        QTest::newRow("punctuation") << QByteArray("0A,1B") << QByteArray() << false;
        QTest::newRow("control character") << QByteArray("0A\x01"
                                                         "1B")
                                           << QByteArray() << false;
        QTest::newRow("byte above 127") << QByteArray("0A\xC3\xA9") << QByteArray() << false;
        QTest::newRow("odd number of digits") << QByteArray("0A1BF") << QByteArray() << false;
    }
    void decodesTheTextForm()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, ok);
        const FirmwareHex::Decoded d = FirmwareHex::decode(text);
        QCOMPARE(d.ok(), ok);
        QCOMPARE(d.bytes, bytes);
        // For accepted input, encoding the bytes and decoding them again must give them back. Only
        // the round trip is checked, not encode's own layout.
        if (ok)
            QCOMPARE(FirmwareHex::decode(FirmwareHex::encode(bytes)).bytes, bytes);
    }

    void syntheticImagesLoadByteForByte()
    {
        // The tests expect seed 0 in the Orvan file and seed 1 in the Lisket file.
        const FirmwareImageStore store(Synthetic);
        const FirmwareImageStore::Loaded orvan = store.load(FirmwareSlot::Orvan);
        QVERIFY2(orvan.ok(), qPrintable(orvan.error));
        QCOMPARE(orvan.bytes, syntheticImage(0));
        const FirmwareImageStore::Loaded lisket = store.load(FirmwareSlot::Lisket);
        QVERIFY2(lisket.ok(), qPrintable(lisket.error));
        QCOMPARE(lisket.bytes, syntheticImage(1));
        // No file: a slot without an image.
        QVERIFY(!store.hasImage(FirmwareSlot::Tarmel));
        QVERIFY(!store.load(FirmwareSlot::Tarmel).ok());
        QVERIFY(!store.hasImage(FirmwareSlot::OrvanHardware76));
    }

    void refusesAnythingButExactlyOneImage_data()
    {
        QTest::addColumn<QByteArray>("text");
        const QByteArray full = FirmwareHex::encode(syntheticImage(0));
        QTest::newRow("one byte short") << full.left(full.size() - 4);
        QTest::newRow("one byte long") << full + "00";
        QTest::newRow("empty file") << QByteArray();
        // One extra digit makes the digit count odd.
        QTest::newRow("odd digit count") << full + "0";
        QTest::newRow("odd character") << QByteArray(full).replace(1000, 1, "Z");
        // 70000 bytes of 0xFF contain no hex characters at all.
        QTest::newRow("not text at all") << QByteArray(70000, '\xFF');
    }
    void refusesAnythingButExactlyOneImage()
    {
        QFETCH(QByteArray, text);
        QTemporaryDir dir;
        writeFile(dir.filePath("orvan.hex"), text);
        const FirmwareImageStore store(dir.path());
        // hasImage only looks for the file, so a present but unusable file still counts. load is
        // what refuses it, with empty bytes and a non-empty error.
        QVERIFY(store.hasImage(FirmwareSlot::Orvan));
        const FirmwareImageStore::Loaded loaded = store.load(FirmwareSlot::Orvan);
        QVERIFY(!loaded.ok());
        QVERIFY(loaded.bytes.isEmpty());
        QVERIFY(!loaded.error.isEmpty());
    }

    void folderComesFromTheSettingOrBesideTheProgram()
    {
        QTemporaryDir dir;
        // Settings are kept in an ini file inside the temporary folder. While FolderSetting is
        // unset, folderFrom falls back to installedFolder, a folder named firmware.
        SettingsStore settings({QString(), QString(), dir.filePath("settings.ini")});
        QCOMPARE(FirmwareImageStore::folderFrom(settings), FirmwareImageStore::installedFolder());
        QVERIFY(FirmwareImageStore::installedFolder().endsWith(QStringLiteral("/firmware")));
        // A set value is returned exactly as written even though that folder does not exist. A
        // store built on it then fails to load every slot in slotTable.
        settings.write(FirmwareImageStore::FolderSetting, dir.filePath("missing"));
        QCOMPARE(FirmwareImageStore::folderFrom(settings), dir.filePath("missing"));
        const FirmwareImageStore store(FirmwareImageStore::folderFrom(settings));
        for (const FirmwareSlotInfo &slot : FirmwareImageStore::slotTable())
            QVERIFY(!store.load(slot.slot).ok());
    }

    void replacedImageAndVersion()
    {
        // A store on a folder that does not exist still reports the built-in versions: 89 and
        // "8.9_1" for Dovrin, and -1 for OrvanHardware76, which has none.
        FirmwareImageStore store(QStringLiteral("/nonexistent"));
        QCOMPARE(store.numericVersion(FirmwareSlot::Dovrin), 89);
        QCOMPARE(store.displayVersion(FirmwareSlot::Dovrin), QStringLiteral("8.9_1"));
        QCOMPARE(store.numericVersion(FirmwareSlot::OrvanHardware76), -1);
        // replaceImage points one slot at a given file, here the Lisket image. replaceVersion
        // overrides that slot's number only, so Orvan keeps 89.
        store.replaceImage(FirmwareSlot::Dovrin, Synthetic + "/lisket.hex");
        store.replaceVersion(FirmwareSlot::Dovrin, 91);
        QCOMPARE(store.load(FirmwareSlot::Dovrin).bytes, syntheticImage(1));
        QCOMPARE(store.numericVersion(FirmwareSlot::Dovrin), 91);
        QCOMPARE(store.numericVersion(FirmwareSlot::Orvan), 89);
    }

    // The start window's version labels and the communicator window's new-firmware hint come
    // from the images the store holds: a model without an image file shows and offers nothing.
    void modelImagesForLabelsAndHint_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("firmware");
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("newer");
        // Model codes 72 to 75 go with Orvan, Lisket, Tarmel and Dovrin. The hint is true only
        // when the device reports firmware below the image's 89, and never when it reports 0.
        QTest::newRow("Orvan older") << 72 << 88 << "8.9.3" << true;
        QTest::newRow("Orvan same") << 72 << 89 << "8.9.3" << false;
        QTest::newRow("Orvan newer") << 72 << 90 << "8.9.3" << false;
        QTest::newRow("Lisket older") << 73 << 80 << "8.9.3" << true;
        QTest::newRow("Tarmel without a file") << 74 << 80 << "" << false;
        QTest::newRow("Dovrin without a file") << 75 << 80 << "" << false;
        QTest::newRow("firmware not read yet") << 72 << 0 << "8.9.3" << false;
        // Model 76 gets neither a label nor a hint.
        QTest::newRow("not a communicator") << 76 << 10 << "" << false;
    }
    void modelImagesForLabelsAndHint()
    {
        QFETCH(int, model);
        QFETCH(int, firmware);
        QFETCH(QString, label);
        QFETCH(bool, newer);
        const FirmwareImageStore store(Synthetic);
        QCOMPARE(store.displayVersionForModel(model), label);
        QCOMPARE(store.newerThanDevice(model, firmware), newer);
    }

    void choiceByProcessorAndHardware_data()
    {
        QTest::addColumn<int>("processor");
        QTest::addColumn<int>("hardware");
        QTest::addColumn<int>("firmware");
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("slot"); // -1: none
        QTest::addColumn<bool>("start");
        QTest::addColumn<bool>("noNewer");
        const int none = -1;
        QTest::newRow("orvan, same version") << 10 << 72 << 89 << "Processor: J10/ Orvan GSM"
                                             << int(FirmwareSlot::Orvan) << true << false;
        QTest::newRow("orvan, newer in device") << 10 << 72 << 90 << "Processor: J10/ Orvan GSM"
                                                << int(FirmwareSlot::Orvan) << false << true;
        // Tarmel has no file in Synthetic, yet this row expects its slot chosen and Start enabled,
        // so the choice does not depend on the file being present.
        QTest::newRow("tarmel, older in device") << 10 << 74 << 84 << "Processor: J10/Tarmel"
                                                 << int(FirmwareSlot::Tarmel) << true << false;
        QTest::newRow("lisket") << 12 << 73 << 70 << "Processor: K22/ Lisket GSM"
                                << int(FirmwareSlot::Lisket) << true << false;
        QTest::newRow("dovrin") << 10 << 75 << 89 << "Processor: J10/ Dovrin GSM"
                                << int(FirmwareSlot::Dovrin) << true << false;
        QTest::newRow("hardware 76: no comparison")
            << 10 << 76 << 95 << "Processor: J10/ Orvan GSM" << int(FirmwareSlot::OrvanHardware76)
            << true << false;
        QTest::newRow("J11: no slot, Start offered")
            << 11 << 1 << 50 << "Processor: J11" << none << true << false;
        QTest::newRow("unknown pair")
            << 12 << 72 << 50 << "Processor: ???" << none << false << false;
    }
    void choiceByProcessorAndHardware()
    {
        QFETCH(int, processor);
        QFETCH(int, hardware);
        QFETCH(int, firmware);
        QFETCH(QString, line);
        QFETCH(int, slot);
        QFETCH(bool, start);
        QFETCH(bool, noNewer);
        const FirmwareImageStore store(Synthetic);
        const FirmwareChoice c =
            FirmwareChoice::choose({processor, hardware, firmware, 3}, store, Names);
        QCOMPARE(c.processorLine, line);
        // A missing slot is compared as -1, the "none" value used in the data rows.
        QCOMPARE(c.slot ? int(*c.slot) : -1, slot);
        QCOMPARE(c.startEnabled, start);
        QCOMPARE(c.noNewerFirmware, noNewer);
    }

    // The compact editions: one image for processor 10 (J10_V4.1, 41; reduced J10_V3.1, 31).
    void compactChoice_data()
    {
        QTest::addColumn<bool>("reduced");
        QTest::addColumn<int>("processor");
        QTest::addColumn<int>("firmware");
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("slot"); // -1: none
        QTest::addColumn<bool>("start");
        QTest::addColumn<bool>("noNewer");
        QTest::addColumn<bool>("atOnce");
        const int none = -1;
        const int compact = int(FirmwareSlot::CompactJ10);
        const int reduced = int(FirmwareSlot::ReducedJ10);
        // The plain compact image is version 41: Start stays enabled up to device firmware 41, and
        // 42 disables it and sets noNewerFirmware.
        QTest::newRow("J10, device older")
            << false << 10 << 40 << "Processor: J10" << compact << true << false << false;
        QTest::newRow("J10, same version")
            << false << 10 << 41 << "Processor: J10" << compact << true << false << false;
        QTest::newRow("J10, device newer")
            << false << 10 << 42 << "Processor: J10" << compact << false << true << false;
        // Never loaded unasked; a device newer than the image is a downgrade, said so.
        QTest::newRow("reduced J10, device newer: offered as a downgrade")
            << true << 10 << 90 << "Processor: J10" << reduced << true << false << false;
        QTest::newRow("reduced J10, device older: offered")
            << true << 10 << 20 << "Processor: J10" << reduced << true << false << false;
        // Processor 11 gets startAtOnce, while Start itself stays disabled and no slot is chosen.
        QTest::newRow("J11 starts at once without an image")
            << false << 11 << 41 << "Processor: J11" << none << false << false << true;
        QTest::newRow("other processor")
            << false << 12 << 41 << "Processor: ???" << none << false << false << false;
    }
    void compactChoice()
    {
        QFETCH(bool, reduced);
        QFETCH(int, processor);
        QFETCH(int, firmware);
        QFETCH(QString, line);
        QFETCH(int, slot);
        QFETCH(bool, start);
        QFETCH(bool, noNewer);
        QFETCH(bool, atOnce);
        const FirmwareImageStore store(Synthetic);
        const FirmwareChoice c =
            FirmwareChoice::chooseCompact({processor, 7, firmware, 3}, store, reduced);
        QCOMPARE(c.processorLine, line);
        QCOMPARE(c.slot ? int(*c.slot) : -1, slot);
        QCOMPARE(c.startEnabled, start);
        QCOMPARE(c.noNewerFirmware, noNewer);
        QCOMPARE(c.startAtOnce, atOnce);
        // processor == 10 is evaluated first, so *c.slot is dereferenced only on rows that chose a
        // slot. Against the reduced image's 31, device firmware 90 is a downgrade and 20 is not.
        QCOMPARE(c.downgrade,
                 processor == 10 && firmware > store.numericVersion(*c.slot) && reduced);
        // The number lines carry firmware, hardware and the fourth value behind SW:, HW: and BW:,
        // such as "SW:41", "HW:7", "BW:3".
        if (processor == 10)
            QCOMPARE(c.numberLines, (QStringList{QStringLiteral("SW:%1").arg(firmware),
                                                 QStringLiteral("HW:7"), QStringLiteral("BW:3")}));
        QCOMPARE(FirmwareImageStore::info(FirmwareSlot::CompactJ10).displayVersion,
                 QStringLiteral("J10_V4.1"));
        QCOMPARE(FirmwareImageStore::info(FirmwareSlot::ReducedJ10).displayVersion,
                 QStringLiteral("J10_V3.1"));
    }

    void processorReplyNeedsItsChecksum()
    {
        const QByteArray good = Frame::encode(10, 72, 89, 3);
        QCOMPARE(ProcessorInfo::fromReply(good), (ProcessorInfo{10, 72, 89, 3}));
        QByteArray bad = good;
        // Flips the low bit of byte 5. fromReply then rejects the reply, while fromUncheckedReply
        // still returns all four values, so that byte is covered by the check but is not one of
        // the fields.
        bad[5] = char(bad[5] ^ 1);
        QVERIFY(!ProcessorInfo::fromReply(bad));
        QCOMPARE(ProcessorInfo::fromUncheckedReply(bad), (ProcessorInfo{10, 72, 89, 3}));
        // A reply cut to five bytes is rejected as well.
        QVERIFY(!ProcessorInfo::fromReply(good.left(5)));
        // The unchecked path gets zeros for firmware and the fourth value. Processor 10 with
        // hardware 72 gives a bare "Processor: J10" with Start enabled, and 10 with 75 is not
        // known.
        const FirmwareChoice legacy = FirmwareChoice::chooseUnchecked({10, 72, 0, 0});
        QCOMPARE(legacy.processorLine, QStringLiteral("Processor: J10"));
        QVERIFY(legacy.startEnabled);
        QVERIFY(!FirmwareChoice::chooseUnchecked({10, 75, 0, 0}).known);
    }
};

QTEST_GUILESS_MAIN(FirmwareImageStoreTest)
#include "tst_firmwareimagestore.moc"

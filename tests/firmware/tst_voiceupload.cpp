/*
 * Tests the voice upload: finding a WAV file's sound and checking it is in the device format,
 * cutting it into 256-byte blocks padded with 0xFF, and writing those blocks page by page into a
 * simulated device. Below firmware 82 the blocks go raw; from 82 on they go as packets. Each case
 * builds a VoiceRig, which runs an EngineRig's virtual device under simulated time until
 * VoiceUpload emits finished once. The result is then read from the signal's arguments and from
 * the device memory. Faults injected on the line check that lost, damaged or silent answers never
 * end in a reported success while memory is wrong.
 */
#include "../link/EngineRig.h"
#include "../link/LineFaults.h"
#include "WavFixtures.h"
#include "firmware/VoiceUpload.h"
#include "firmware/WavFile.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

namespace {
// RIFF chunk lengths are little-endian 32-bit values, so chunks inserted into a fixture need their
// lengths in this form.
QByteArray le32(quint32 value)
{
    QByteArray out(4, Qt::Uninitialized);
    qToLittleEndian(value, out.data());
    return out;
}

// The upload turns every 0xFF sample into 0xFE, because 0xFF is the fill and terminator byte in
// device memory; this gives the bytes the device should hold.
QByteArray deviceFormOf(const QByteArray &samples)
{
    return QByteArray(samples).replace(char(0xFF), char(0xFE));
}

// One virtual device, engine and upload per case. The spy is attached at construction, so a
// finished signal sent straight from start is counted too.
struct VoiceRig {
    EngineRig rig;
    VoiceUpload upload;
    QTemporaryDir dir;
    QSignalSpy finished{&upload, &VoiceUpload::finished};

    explicit VoiceRig(int firmware)
        : rig(VirtualDevice::Model::Orvan, firmware), upload(rig.engine())
    {
        // The firmware number goes to both the virtual device and the engine; the engine's number
        // picks raw blocks or packets.
        rig.engine().setFirmwareVersion(firmware);
    }
    QString write(const QByteArray &bytes)
    {
        const QString path = dir.filePath("sound.wav");
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return path;
    }
    bool run(VoiceTarget target, const QByteArray &file)
    {
        if (!upload.start(target, write(file)))
            return false;
        // Simulated time runs until finished fires once, for at most 3,600,000 ms. A false result
        // means start refused the file or the upload never finished.
        return rig.time.runUntil([&] { return finished.size() == 1; }, 3'600'000);
    }
    // finished carries success as its first argument and the result text as its second.
    bool ok() const { return finished.size() == 1 && finished.first().at(0).toBool(); }
    QString text() const
    {
        return finished.isEmpty() ? QString() : finished.first().at(1).toString();
    }
    QByteArray pagesAt(int page, int count) const
    {
        // Page p begins at byte p * 256 of the device memory.
        return rig.device->memory().sliced(qsizetype(page) * 256, qsizetype(count) * 256);
    }
};

QList<int> pages(int from, int count)
{
    QList<int> out;
    for (int p = from; p < from + count; ++p)
        out << p;
    return out;
}
// None leaves the faults to the seeded plan; the other two hit the request at index 12.
enum class Targeted { None, SilenceMidway, CorruptedAcknowledgement };
} // namespace
Q_DECLARE_METATYPE(Targeted)

class VoiceUploadTest : public QObject {
    Q_OBJECT
private slots:
    void readsTheSoundAfterTheDataTag()
    {
        const QByteArray file = wav(pattern(100));
        // In a plain fixture the tag sits at 36, after the 12-byte RIFF header and the 24-byte fmt
        // chunk.
        QCOMPARE(WavFile::findDataTag(file), 36);
        const WavFile::Sound s = WavFile::soundFrom(file, 100000);
        QVERIFY(s.ok());
        // 45 = 36 for the tag, plus 4 tag bytes, plus 4 length bytes, plus 1 for the skipped first
        // sample.
        QCOMPARE(s.samples, file.sliced(45));
        const WavFile::Sound cut = WavFile::soundFrom(file, 10);
        QCOMPARE(cut.samples, file.sliced(45, 10));
        QVERIFY(cut.cut);
        // 844 is a 44-byte header plus 800 silent samples.
        QCOMPARE(WavFile::silentTemplate().size(), 844);
        QVERIFY(WavFile::soundFrom(WavFile::silentTemplate(), 1000).ok());
    }

    // A LIST chunk of odd length whose text holds "data" stands between the format and the
    // sound: the upload starts in the data chunk, found by the chunks' lengths and pad byte.
    void dataChunkFoundByTheChunks()
    {
        const QByteArray samples = pattern(600);
        QByteArray file = fileFor(samples);
        // 301 is odd, so RIFF puts a pad byte after the text, and the chunk walk has to step over
        // it.
        const QByteArray comment = "Recorded data " + QByteArray(287, 'y'); // 301 bytes
        QByteArray list = "LIST" + le32(12 + comment.size()) + "INFOICMT" + le32(comment.size()) +
                          comment + '\0'; // the pad byte
        file.insert(36, list);
        // The RIFF length field counts the whole file less its first 8 bytes.
        file.replace(4, 4, le32(file.size() - 8));
        QCOMPARE(WavFile::findDataTag(file), 36 + 8 + 12 + 9); // what a search would find
        QCOMPARE(WavFile::dataChunkTag(file), 36 + list.size());
        QCOMPARE(WavFile::soundFrom(file, 100000).samples, samples);
        // Playback keeps the leading sample that the upload skips.
        QCOMPARE(WavFile::samplesForPlaying(file).samples, '\x80' + samples);

        VoiceRig r(89);
        QVERIFY(r.run(VoiceTarget::Message2, file));
        QVERIFY2(r.ok(), qPrintable(r.text()));
        QByteArray expected = deviceFormOf(samples);
        // Message2's area is the three pages from 0x300; after the sound they hold 0xFF fill.
        expected.append(QByteArray(768 - expected.size(), char(0xFF)));
        QCOMPARE(r.pagesAt(0x300, 3), expected);
    }

    void refusesWhatIsNotTheDeviceFormat_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("named");
        QByteArray noTag = wav(pattern(400));
        noTag.replace(36, 4, "dat_");
        QTest::newRow("no data tag") << noTag << QString();
        QTest::newRow("not a WAV") << QByteArray(1000, 'x') << QString();
        QTest::newRow("truncated header") << wav(pattern(10)).left(30) << QString();
        QTest::newRow("tag at the very end") << wav(QByteArray()) << QString();
        QTest::newRow("16-bit") << wav(pattern(400), 8000, 16) << "16 bit";
        QTest::newRow("stereo") << wav(pattern(400), 8000, 8, 2) << "2 ";
        QTest::newRow("44.1 kHz") << wav(pattern(400), 44100) << "44100 Hz";
    }
    void refusesWhatIsNotTheDeviceFormat()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, named);
        const WavFile::Sound s = WavFile::soundFrom(file, 100000);
        QVERIFY(!s.ok());
        QVERIFY(s.error.startsWith(QStringLiteral("Rossz formátum")));
        QVERIFY2(s.error.contains(named), qPrintable(s.error));
        // Nothing goes to the device.
        VoiceRig r(89);
        // start refuses the file before sending anything, but finished is still emitted once. Five
        // more seconds show that no request reaches the device.
        QVERIFY(!r.upload.start(VoiceTarget::Message2, r.write(file)));
        QCOMPARE(r.finished.size(), 1);
        r.rig.time.advance(5'000);
        QVERIFY(r.rig.device->requestLog().isEmpty());
    }

    void blocksCarryTheTerminator()
    {
        const QByteArray s600 = pattern(600);
        // 600 bytes split as 256, 256 and 88, and the last block is padded with 168 bytes of 0xFF.
        const QList<QByteArray> b = VoiceUpload::blocksFor(s600, 255);
        QCOMPARE(b.size(), 3);
        QCOMPARE(b[0], deviceFormOf(s600.first(256)));
        QCOMPARE(b[2], deviceFormOf(s600.sliced(512)) + QByteArray(168, '\xFF'));
        // Whole blocks get a terminator block; a full target ends in its last block.
        QCOMPARE(VoiceUpload::blocksFor(pattern(512), 255).size(), 3);
        QCOMPARE(VoiceUpload::blocksFor(pattern(512), 255).last(), QByteArray(256, '\xFF'));
        const QList<QByteArray> full = VoiceUpload::blocksFor(pattern(512), 2);
        QCOMPARE(full.size(), 2);
        QCOMPARE(full.last().right(3), QByteArray(3, '\xFF'));
        QCOMPARE(full.last().left(253), deviceFormOf(pattern(512).sliced(256, 253)));
    }

    void uploadsEverySoundByte_data()
    {
        QTest::addColumn<int>("firmware");
        QTest::addColumn<int>("size");
        QTest::newRow("raw blocks") << 72 << 600;
        QTest::newRow("packets at 9600") << 84 << 600;
        QTest::newRow("packets at 256000") << 89 << 600;
        QTest::newRow("whole blocks, packets") << 89 << 512;
        QTest::newRow("whole blocks, raw") << 72 << 512;
    }
    void uploadsEverySoundByte()
    {
        QFETCH(int, firmware);
        QFETCH(int, size);
        VoiceRig r(firmware);
        QByteArray samples = pattern(size);
        // A 0xFF sample at index 7 must arrive as 0xFE.
        samples[7] = char(0xFF);
        QVERIFY(r.run(VoiceTarget::Message2, fileFor(samples)));
        QVERIFY2(r.ok(), qPrintable(r.text()));
        QCOMPARE(r.rig.device->pagesWritten(), pages(0x300, 3));
        QByteArray expected = deviceFormOf(samples);
        expected.append(QByteArray(768 - expected.size(), char(0xFF)));
        QCOMPARE(r.pagesAt(0x300, 3), expected);
        QCOMPARE(std::uint8_t(r.pagesAt(0x300, 1)[7]), 0xFE);
        // The engine's command code is back at 0 once the upload ends.
        QCOMPARE(r.rig.engine().commandCode(), 0);
    }

    // Only the siren is cut (where the DTMF sounds begin, with a notice); a message longer than
    // its place is refused whole, naming both lengths, and one that just fits goes whole.
    void sirenIsCutALongerMessageRefused()
    {
        VoiceRig r(89);
        const QByteArray dtmfBefore = r.pagesAt(0xFE0, 4);
        QSignalSpy notices(&r.upload, &VoiceUpload::notice);
        QVERIFY(r.run(VoiceTarget::Siren, fileFor(pattern(300 * 256))));
        QVERIFY(r.ok());
        // The siren starts at page 0xF00 and is cut after 224 pages, because 0xF00 + 224 = 0xFE0.
        // That leaves the DTMF pages from 0xFE0 untouched.
        QCOMPARE(r.rig.device->pagesWritten(), pages(0xF00, 224));
        QCOMPARE(r.pagesAt(0xFE0, 4), dtmfBefore);
        QCOMPARE(notices.size(), 1);
        QCOMPARE(r.pagesAt(0xF00 + 223, 1).right(3), QByteArray(3, '\xFF'));

        VoiceRig m(89);
        QVERIFY(!m.run(VoiceTarget::Message1, fileFor(pattern(600 * 256))));
        QVERIFY(!m.ok());
        // 600 × 256 samples at 8000 a second is 19.2 s. Message1's 511 pages hold 130816 samples,
        // which is 16.352 s, shown as 16.4.
        QVERIFY2(m.text().contains("19.2") && m.text().contains("16.4"), qPrintable(m.text()));
        m.rig.time.advance(5'000);
        QVERIFY(m.rig.device->pagesWritten().isEmpty());

        VoiceRig f(89);
        // 511 pages fill Message1 exactly from 0x100. Only the first 510 pages are compared,
        // because the last one ends in terminator bytes.
        QVERIFY(f.run(VoiceTarget::Message1, fileFor(pattern(511 * 256))));
        QVERIFY(f.ok());
        QCOMPARE(f.rig.device->pagesWritten(), pages(0x100, 511));
        QCOMPARE(f.pagesAt(0x100, 510), deviceFormOf(pattern(510 * 256)));
    }

    void packetsGiveUpAtTheTenthSend()
    {
        VoiceRig r(85);
        // Twenty drop rules are more than the upload ever sends for that block.
        for (int i = 0; i < 20; ++i)
            r.rig.device->dropReplyTo([](QByteArrayView q) {
                return q.size() == Frame::BlockPacketSize && std::uint8_t(q[3]) == 0x01;
            });
        QVERIFY(r.run(VoiceTarget::Message3, fileFor(pattern(1000))));
        QVERIFY(!r.ok());
        QCOMPARE(r.text(), QStringLiteral("ERROR_WAV_UPload"));
        // One send of the first block, then nine of the block whose replies are dropped, after
        // which the upload gives up.
        QCOMPARE(r.rig.requests(Frame::Command::WriteBlock).size(), 1 + 9);
        // The device still wrote page 0x401, though every reply to it was lost.
        QCOMPARE(r.rig.device->pagesWritten().last(), 0x401);
    }

    void rawWrongAnswerIsReportedAtTheEnd()
    {
        VoiceRig r(72);
        const QByteArray samples = pattern(1000);
        const QByteArray second = deviceFormOf(samples.sliced(256, 256));
        // With raw blocks the wrong answer does not stop the upload: all four pages from 0x500 are
        // written, and the failure is reported only at the end.
        r.rig.device->corruptReplyTo([second](QByteArrayView q) { return q == second; });
        QVERIFY(r.run(VoiceTarget::Message4, fileFor(samples)));
        QVERIFY(!r.ok());
        QCOMPARE(r.text(), QStringLiteral("Hibás átvitel"));
        QCOMPARE(r.rig.device->pagesWritten(), pages(0x500, 4));
    }

    void faultyLineNeverGivesAFalseSuccess_data()
    {
        QTest::addColumn<int>("firmware");
        QTest::addColumn<quint32>("seed"); // 0: only the targeted fault
        QTest::addColumn<Targeted>("targeted");
        QTest::addColumn<int>("outcome"); // 1 success, 0 failure, -1 either
        const QList<std::pair<int, const char *>> formats = {
            {72, "raw blocks"}, {84, "packets"}, {89, "packets at high speed"}};
        for (const auto &[firmware, name] : formats) {
            for (quint32 seed = 1; seed <= 6; ++seed)
                QTest::addRow("%s, seed %u", name, seed)
                    << firmware << seed << Targeted::None << -1;
            QTest::addRow("%s, silent for 6 s in the middle", name)
                << firmware << 0u << Targeted::SilenceMidway << (firmware == 84 ? 1 : 0);
            QTest::addRow("%s, a corrupted acknowledgement", name)
                << firmware << 0u << Targeted::CorruptedAcknowledgement << (firmware < 82 ? 0 : 1);
        }
    }
    // An upload through a line that delays, loses, damages, cuts and regroups answers, or goes
    // silent for a while: success is reported only when the device holds every block of the
    // sound as it was meant.
    void faultyLineNeverGivesAFalseSuccess()
    {
        QFETCH(int, firmware);
        QFETCH(quint32, seed);
        QFETCH(Targeted, targeted);
        QFETCH(int, outcome);
        // 7580 samples = 29 full blocks plus 156 bytes. The last block takes 100 bytes of 0xFF
        // fill, and no terminator block follows.
        const QByteArray samples = pattern(30 * 256 - 100);
        const QList<QByteArray> blocks = VoiceUpload::blocksFor(samples, 255);
        QList<QByteArray> requests;
        for (int b = 0; b < blocks.size(); ++b)
            requests << (firmware < 82 ? blocks.at(b)
                                       : Frame::writeBlock(std::uint16_t(0x300 + b), blocks.at(b)));
        VoiceRig r(firmware);
        QStringList faults;
        switch (targeted) {
        case Targeted::None:
            faults = LineFaults::plan(*r.rig.device, requests, seed, 4);
            break;
        case Targeted::SilenceMidway:
            r.rig.device->silenceFrom([&](QByteArrayView q) { return q == requests.at(12); },
                                      6'000);
            break;
        case Targeted::CorruptedAcknowledgement:
            r.rig.device->corruptReplyTo([&](QByteArrayView q) { return q == requests.at(12); });
            break;
        }
        QVERIFY2(r.run(VoiceTarget::Message2, fileFor(samples)), qPrintable(faults.join("; ")));
        r.rig.time.advance(10'000); // what was sent reaches the device
        const QString why = r.text() + " / " + faults.join("; ");
        // A reported success must mean every block is in memory as meant; a failure is allowed
        // with any memory.
        if (r.ok())
            QVERIFY2(r.pagesAt(0x300, int(blocks.size())) == blocks.join(), qPrintable(why));
        if (outcome >= 0)
            QVERIFY2(r.ok() == bool(outcome), qPrintable(why));
        QCOMPARE(r.rig.engine().commandCode(), 0);
    }

    void targetsByName()
    {
        QCOMPARE(VoiceUpload::targetNamed("DTMF"), VoiceTarget::Dtmf);
        QCOMPARE(VoiceUpload::targetNamed("message7"), VoiceTarget::Message7);
        // There is no Message8 target, so the name gives no value.
        QVERIFY(!VoiceUpload::targetNamed("message8"));
    }
};

QTEST_GUILESS_MAIN(VoiceUploadTest)
#include "tst_voiceupload.moc"

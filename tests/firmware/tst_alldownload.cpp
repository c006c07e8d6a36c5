/*
 * Runs the AllDownload sequence against a virtual Orvan device on a simulated clock and checks
 * what reaches the device's memory. SequenceRig owns the engine rig, the VoiceUpload that
 * AllDownload drives, a temporary folder that the three WAV paths point into, and spies on the
 * caption, uploaded and finished signals. Each test writes WAV files with the fixtures' fileFor,
 * starts the sequence and advances virtual time until finished fires. It then compares the
 * configuration bytes, the clock, each voice part's pages and the order in which pages were
 * written. The captions also name the failing part at the end of the finish text.
 */
#include "../link/EngineRig.h"
#include "WavFixtures.h"
#include "firmware/AllDownload.h"
#include "firmware/VoiceUpload.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {
// The configuration, the DTMF set, the siren and the voice menu sent to one virtual device.
struct SequenceRig {
    EngineRig rig;
    // Initialised before sequence, which receives it in the initialiser list, so it must stay
    // declared above sequence. The cancel test checks upload.isRunning() afterwards, so the
    // sequence works on this very object.
    VoiceUpload upload;
    QTemporaryDir dir;
    AllDownload sequence;
    // The spies connect to sequence in their initialisers, so they must stay declared after it.
    // finished carries a success flag first and a text second.
    QSignalSpy captions{&sequence, &AllDownload::captionChanged};
    QSignalSpy uploaded{&sequence, &AllDownload::uploaded};
    QSignalSpy finished{&sequence, &AllDownload::finished};

    // Fills configuration bytes 0 to 0x6FF of the session image with i*11+7 truncated to a byte.
    // For example, i = 30 gives 337, stored as 81, so a byte shifted by less than 256 places shows
    // up as a mismatch.
    explicit SequenceRig(int firmware)
        : rig(VirtualDevice::Model::Orvan, firmware), upload(rig.engine()),
          sequence(rig.engine(), upload, rig.time,
                   {[this] { return dir.filePath("dtmf.wav"); },
                    [this] { return dir.filePath("foszirena.wav"); },
                    [this] { return dir.filePath("menu_hu.wav"); }})
    {
        // Gives the engine the firmware number the virtual device was built with. The data rows
        // use 89 for packets and 80 for raw blocks.
        rig.engine().setFirmwareVersion(firmware);
        MemoryImage &image = rig.session->image();
        for (int i = 0; i < 0x700; ++i)
            image.set(i, std::uint8_t(i * 11 + 7));
    }
    void write(const QString &name, const QByteArray &bytes)
    {
        QFile f(dir.filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // Returns false at once when the sequence refuses to start. Otherwise it runs the virtual
    // clock for up to an hour until finished has fired once, and reports whether it did, not
    // whether the sequence succeeded.
    bool run()
    {
        if (!sequence.start())
            return false;
        return rig.time.runUntil([&] { return finished.size() == 1; }, 3'600'000);
    }
    bool ok() const { return finished.size() == 1 && finished.first().at(0).toBool(); }
    QString text() const
    {
        return finished.isEmpty() ? QString() : finished.first().at(1).toString();
    }
    // Whole 256-byte pages of device memory; pages(0xFE0, 4) is the 1024 bytes starting at address
    // 0xFE000.
    QByteArray pages(int first, int count) const
    {
        return rig.device->memory().sliced(qsizetype(first) * 256, qsizetype(count) * 256);
    }
    QStringList captionTexts() const
    {
        QStringList out;
        for (const QList<QVariant> &c : captions)
            out << c.at(0).toString();
        return out;
    }
    // The pages one upload wrote, in the order they were written.
    QList<int> pagesFrom(int first, int last) const
    {
        QList<int> out;
        // Keeps repeats, so a page written twice appears twice and any comparison with pageRange
        // fails.
        for (int p : rig.device->pagesWritten())
            if (p >= first && p <= last)
                out << p;
        return out;
    }
};

QByteArray joined(const QList<QByteArray> &blocks)
{
    QByteArray out;
    for (const QByteArray &b : blocks)
        out += b;
    return out;
}

// Consecutive page numbers; pageRange(0xF00, 3) gives 0xF00, 0xF01 and 0xF02.
QList<int> pageRange(int first, int count)
{
    QList<int> out;
    for (int p = first; p < first + count; ++p)
        out << p;
    return out;
}
} // namespace

class AllDownloadTest : public QObject {
    Q_OBJECT
private slots:
    // Every part reaches the device byte for byte, in the designed order, in both block
    // formats; without "Hangmenu" the voice menu's pages stay untouched.
    void sendsEveryPartInOrder_data()
    {
        QTest::addColumn<int>("firmware");
        QTest::addColumn<bool>("voiceMenu");
        QTest::newRow("packets, with the voice menu") << 89 << true;
        QTest::newRow("packets, without the voice menu") << 89 << false;
        QTest::newRow("raw blocks, with the voice menu") << 80 << true;
    }
    void sendsEveryPartInOrder()
    {
        QFETCH(int, firmware);
        QFETCH(bool, voiceMenu);
        SequenceRig s(firmware);
        // Sizes that end inside a block, on a block boundary, and with samples of 0xFF.
        const QByteArray dtmf = pattern(3 * 256 + 77);
        const QByteArray siren = QByteArray(2 * 256, char(0xFF));
        const QByteArray menu = pattern(5 * 256);
        // fileFor puts one extra sample in front of each pattern because the transfer skips the
        // first one, so the device should receive exactly dtmf, siren and menu.
        s.write("dtmf.wav", fileFor(dtmf));
        s.write("foszirena.wav", fileFor(siren));
        s.write("menu_hu.wav", fileFor(menu));
        // Taken before the run so that the row without the voice menu can show these six pages
        // unchanged.
        const QByteArray menuPagesBefore = s.pages(0x2000, 6);
        s.sequence.setVoiceMenuIncluded(voiceMenu);

        QVERIFY(s.run());
        QVERIFY2(s.ok(), qPrintable(s.text()));

        // Captions are expected in emission order, and the final "ALL download" must also remain
        // as the current caption.
        QStringList expected = {"1_main", "2_DTMF", "3_Sziréna"};
        if (voiceMenu)
            expected << "4_Hangmenü";
        expected << "ALL download";
        QCOMPARE(s.captionTexts(), expected);
        QCOMPARE(s.sequence.caption(), QString("ALL download"));

        // The configuration came first and ended with the clock.
        const QByteArray &memory = s.rig.device->memory();
        const MemoryImage &image = s.rig.session->image();
        // Bytes 254 and 255 are left out; every other configuration byte must equal the session
        // image.
        for (int i = 0; i < 0x700; ++i)
            if (i != 254 && i != 255)
                QVERIFY2(std::uint8_t(memory[i]) == image.at(i), qPrintable(QString::number(i)));
        QCOMPARE(s.rig.device->clockDigits(), QByteArray("261212213005"));

        // The expected page contents come from VoiceUpload::blocksFor itself, with each part's own
        // second argument, so this checks placement and order. The 845 DTMF bytes fill 4 pages and
        // the 512 siren bytes take 3.
        const QByteArray dtmfBlocks = joined(VoiceUpload::blocksFor(dtmf, 255));
        const QByteArray sirenBlocks = joined(VoiceUpload::blocksFor(siren, 224));
        QCOMPARE(s.pages(0xFE0, 4), dtmfBlocks);
        QCOMPARE(s.pages(0xF00, 3), sirenBlocks);
        // Within its own range, each part writes every page exactly once, in ascending order, and
        // touches no other page.
        QCOMPARE(s.pagesFrom(0xFE0, 0xFFF), pageRange(0xFE0, 4));
        QCOMPARE(s.pagesFrom(0xF00, 0xFDF), pageRange(0xF00, 3));
        if (voiceMenu) {
            QCOMPARE(s.pages(0x2000, 6), joined(VoiceUpload::blocksFor(menu, 4351)));
            QCOMPARE(s.pagesFrom(0x2000, 0x30FF), pageRange(0x2000, 6));
        } else {
            QCOMPARE(s.pages(0x2000, 6), menuPagesBefore);
            QVERIFY(s.pagesFrom(0x2000, 0x30FF).isEmpty());
        }

        // DTMF before the siren, the siren before the menu.
        const QList<int> written = s.rig.device->pagesWritten();
        // indexOf gives the first write of a page: the last DTMF page must precede the first siren
        // page.
        QVERIFY(written.indexOf(0xFE3) < written.indexOf(0xF00));
        if (voiceMenu)
            QVERIFY(written.indexOf(0xF02) < written.indexOf(0x2000));
        // The first argument of each uploaded signal names the part, one entry per part sent.
        QList<VoiceTarget> targets;
        for (const QList<QVariant> &u : s.uploaded)
            targets << u.at(0).value<VoiceTarget>();
        QList<VoiceTarget> expectedTargets = {VoiceTarget::Dtmf, VoiceTarget::Siren};
        if (voiceMenu)
            expectedTargets << VoiceTarget::VoiceMenu;
        QCOMPARE(targets, expectedTargets);
    }

    // The sequence stops at the first part that fails and names it; later parts send nothing.
    void stopsAtTheFirstFailure_data()
    {
        QTest::addColumn<QString>("missing");
        QTest::addColumn<QString>("named");
        QTest::addColumn<bool>("dtmfSent");
        QTest::newRow("no DTMF file") << "dtmf.wav"
                                      << " //2_DTMF" << false;
        QTest::newRow("no siren file") << "foszirena.wav"
                                       << " //3_Sziréna" << true;
    }
    void stopsAtTheFirstFailure()
    {
        QFETCH(QString, missing);
        QFETCH(QString, named);
        QFETCH(bool, dtmfSent);
        SequenceRig s(89);
        // Every file except the missing one gets 300 samples. The voice menu is never reached
        // because each row fails earlier.
        for (const QString &name : {"dtmf.wav", "foszirena.wav", "menu_hu.wav"})
            if (name != missing)
                s.write(name, fileFor(pattern(300)));
        // run() still returns true, because a failure also emits finished.
        QVERIFY(s.run());
        QVERIFY(!s.ok());
        // The finish text ends with " //" followed by the caption of the failing part.
        QVERIFY2(s.text().endsWith(named), qPrintable(s.text()));
        QVERIFY(s.pagesFrom(0x2000, 0x30FF).isEmpty());
        // DTMF pages exist exactly when the failing part is the siren.
        QCOMPARE(s.pagesFrom(0xFE0, 0xFFF).isEmpty(), !dtmfSent);
        if (dtmfSent)
            QVERIFY(s.pagesFrom(0xF00, 0xFDF).isEmpty());
        // After a failure the caption is back to "ALL download" and the sequence no longer runs.
        QCOMPARE(s.sequence.caption(), QString("ALL download"));
        QVERIFY(!s.sequence.isRunning());
    }

    // A device that stops answering during an upload ends the sequence with the upload's own
    // give-up text and the part's caption.
    void aSilentDeviceEndsItWithTheUploadsError()
    {
        SequenceRig s(89);
        // With 2000 samples the DTMF part spans several pages, so the silence can fall while that
        // part is still being sent.
        for (const QString &name : {"dtmf.wav", "foszirena.wav", "menu_hu.wav"})
            s.write(name, fileFor(pattern(2000)));
        QVERIFY(s.sequence.start());
        QVERIFY(
            s.rig.time.runUntil([&] { return s.captionTexts().contains("2_DTMF"); }, 3'600'000));
        // The device stays silent for an hour of virtual time, starting just after the DTMF
        // caption appeared.
        s.rig.device->silenceForMs(3'600'000);
        QVERIFY(s.rig.time.runUntil([&] { return s.finished.size() == 1; }, 3'600'000));
        // The exact text is the upload's give-up message followed by the DTMF caption.
        QCOMPARE(s.text(), QString("ERROR_WAV_UPload //2_DTMF"));
        QVERIFY(s.pagesFrom(0xF00, 0xFDF).isEmpty());
        // Command code 0 shows the engine is idle again after the failed upload.
        QCOMPARE(s.rig.engine().commandCode(), 0);
    }

    // Started while the engine runs another command, it refuses; Cancel stops the running
    // upload and leaves the engine idle.
    void refusesWhileBusyAndCancels()
    {
        SequenceRig s(89);
        for (const QString &name : {"dtmf.wav", "foszirena.wav", "menu_hu.wav"})
            s.write(name, fileFor(pattern(4000)));
        // readAll occupies the engine with another command, so the following start must be
        // refused.
        s.rig.engine().readAll();
        QVERIFY(!s.sequence.start());
        // The refusal is reported through finished at once, without advancing time.
        QCOMPARE(s.finished.size(), 1);
        // Lets the read finish and clears the spy, so the second run counts from zero.
        QVERIFY(s.rig.runUntilIdle(3'600'000));
        s.finished.clear();

        QVERIFY(s.sequence.start());
        QVERIFY(
            s.rig.time.runUntil([&] { return s.captionTexts().contains("3_Sziréna"); }, 3'600'000));
        // Fifty more milliseconds, so the siren upload is under way before the cancel.
        s.rig.time.advance(50);
        s.sequence.cancel();
        // cancel emits finished synchronously, naming the siren part it stopped.
        QCOMPARE(s.finished.size(), 1);
        QVERIFY(s.text().endsWith(" //3_Sziréna"));
        QVERIFY(!s.upload.isRunning());
        // Five more virtual seconds show that the engine stays idle and the menu pages stay
        // unwritten.
        s.rig.time.advance(5000);
        QCOMPARE(s.rig.engine().commandCode(), 0);
        QVERIFY(s.pagesFrom(0x2000, 0x30FF).isEmpty());
    }
};

QTEST_GUILESS_MAIN(AllDownloadTest)
#include "tst_alldownload.moc"

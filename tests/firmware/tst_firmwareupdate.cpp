/*
 * Drives FirmwareUpdate through the engine rig against a virtual device whose image area begins at
 * page 0x3E00. UpdateRig wires the engine, a FirmwareImageStore on a folder and the update
 * together, and spies on choiceMade and finished. Each test calls query() so the update has a
 * choice before start(). The tests check the block format and baud for each firmware and
 * connection, and resending or giving up when acknowledgements are lost or wrong. They also check
 * that the single 0xAA programming command follows the last acknowledged page and the version read
 * follows that. Success may only be reported when the image arrived intact and the device then
 * reports the expected version.
 */
#include "../link/EngineRig.h"
#include "../link/LineFaults.h"
#include "firmware/FirmwareHex.h"
#include "firmware/FirmwareImageStore.h"
#include "firmware/FirmwareUpdate.h"
#include "firmware/VoiceUpload.h"
#include "firmware/WavFile.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString Synthetic = QStringLiteral(BRANDOK_TEST_DATA "/synthetic-firmware");
const std::array<QString, 4> Names = {QStringLiteral("Orvan GSM"), QStringLiteral("Lisket GSM"),
                                      QStringLiteral("Tarmel GSM"), QStringLiteral("Dovrin GSM")};
// Page 0x3E00 times 256 bytes, the address of the first image page.
constexpr int ImageAddress = 0x3E0000;

// The same pattern as in the store tests; seed 0 is what the Synthetic Orvan file holds.
QByteArray syntheticImage(int seed)
{
    QByteArray out(FirmwareImageStore::ImageSize, Qt::Uninitialized);
    for (int i = 0; i < out.size(); ++i)
        out[i] = char((i * 7 + (i >> 8) * 13 + seed) & 0xFF);
    return out;
}

// A block packet has 0xF6 in byte 1 and the page number big-endian in bytes 2 and 3, so page
// 0x3E05 means bytes 0x3E and 0x05. Raw 256-byte blocks and any other size never match.
bool isPacketFor(QByteArrayView r, int page)
{
    return r.size() == Frame::BlockPacketSize && std::uint8_t(r[1]) == 0xF6 &&
           (std::uint8_t(r[2]) << 8 | std::uint8_t(r[3])) == page;
}

// An Orvan communicator's engine with the firmware update on it, against a virtual device
// whose memory at the image's pages is blank.
struct UpdateRig {
    EngineRig rig;
    FirmwareImageStore store;
    FirmwareUpdate update;
    QSignalSpy finished{&update, &FirmwareUpdate::finished};
    QSignalSpy choices{&update, &FirmwareUpdate::choiceMade};

    explicit UpdateRig(int firmware, const QString &folder = Synthetic,
                       VirtualDevice::Model model = VirtualDevice::Model::Orvan)
        : rig(model, firmware), store(folder), update(rig.engine(), store, Names)
    {
        rig.engine().setFirmwareVersion(firmware);
        // Blank image pages make any page left unwritten visible in the deviceImage comparisons.
        rig.device->setBytes(ImageAddress, QByteArray(FirmwareImageStore::ImageSize, '\0'));
        // 89 is the Orvan image's version, so a completed update succeeds unless a test changes
        // what the device reports.
        rig.device->setFirmwareAfterProgramming(89);
    }
    VirtualDevice &device() { return *rig.device; }
    // Counts the Identify requests the device received; the legacy test expects two.
    qsizetype requests() const { return rig.requests(Frame::Command::Identify).size(); }
    bool query()
    {
        update.queryProcessor();
        // Allows ten virtual seconds for a processor choice, and choiceMade must have fired
        // exactly once.
        return rig.time.runUntil([&] { return choices.size() == 1; }, 10'000);
    }
    bool runToEnd(qint64 limitMs = 600'000)
    {
        return rig.time.runUntil([&] { return finished.size() == 1; }, limitMs);
    }
    bool succeeded() const { return finished.size() == 1 && finished.first().at(0).toBool(); }
    QString outcome() const
    {
        return finished.isEmpty() ? QString() : finished.first().at(1).toString();
    }
    QByteArray deviceImage() const
    {
        return rig.device->memory().sliced(ImageAddress, FirmwareImageStore::ImageSize);
    }
    // Bauds at which the packets of one page went out, in order.
    QList<int> packetBauds(int page) const
    {
        QList<int> out;
        // Every send appears in the line trace, so a resent page yields one entry per attempt,
        // each with the baud it went out at.
        for (const VirtualLine::TraceEntry &e : rig.line.trace())
            if (e.direction == VirtualLine::Direction::ToDevice && isPacketFor(e.bytes, page))
                out << e.baud;
        return out;
    }
};

QList<int> pages(int from, int count)
{
    QList<int> out;
    for (int p = from; p < from + count; ++p)
        out << p;
    return out;
}
// Selects the single fault the faulty-line test injects in place of a seeded plan;
// Q_DECLARE_METATYPE lets it serve as a data column.
enum class Targeted { None, SilenceMidway, CorruptedAcknowledgement };
} // namespace
Q_DECLARE_METATYPE(Targeted)

class FirmwareUpdateTest : public QObject {
    Q_OBJECT
private slots:
    void uploadsTheWholeImage_data()
    {
        QTest::addColumn<int>("firmware");
        QTest::addColumn<bool>("usb");
        QTest::addColumn<int>("pagesSent");
        QTest::addColumn<int>("packetBaud"); // 0: raw blocks
        // Firmware below 82 uses raw blocks and sends 255 pages, while packets send all 256. Only
        // the USB row from firmware 86 switches to 256000 baud; Bluetooth at 89 stays at 9600.
        QTest::newRow("raw blocks below 8.2") << 81 << true << 255 << 0;
        QTest::newRow("packets at 9600 from 8.2") << 85 << true << 256 << 9600;
        QTest::newRow("packets at 256000 over USB from 8.6") << 86 << true << 256 << 256000;
        QTest::newRow("packets at 9600 over Bluetooth") << 89 << false << 256 << 9600;
    }
    void uploadsTheWholeImage()
    {
        QFETCH(int, firmware);
        QFETCH(bool, usb);
        QFETCH(int, pagesSent);
        QFETCH(int, packetBaud);
        UpdateRig r(firmware);
        r.update.setUsbConnection(usb);
        QVERIFY(r.query());
        QCOMPARE(r.update.choice().slot, FirmwareSlot::Orvan);
        QVERIFY(r.update.choice().startEnabled);
        r.update.start();
        QVERIFY(r.runToEnd());
        QVERIFY2(r.succeeded(), qPrintable(r.outcome()));

        const QByteArray image = syntheticImage(0);
        // Pages are written once each, ascending from 0x3E00.
        QCOMPARE(r.device().pagesWritten(), pages(0x3E00, pagesSent));
        QCOMPARE(r.deviceImage().first(256 * pagesSent), image.first(256 * pagesSent));
        if (pagesSent == 255) // the raw format leaves the last page as it was
            QCOMPARE(r.deviceImage().sliced(255 * 256), QByteArray(256, '\0'));
        QCOMPARE(r.device().programmingCommands(), QList<int>{0xAA});
        // The device receives a high-speed request only in the 256000 row.
        QCOMPARE(r.device().highSpeedRequests(), packetBaud == 256000 ? 1 : 0);
        if (packetBaud != 0) {
            QCOMPARE(r.packetBauds(0x3E00), QList<int>{packetBaud});
            QCOMPARE(r.packetBauds(0x3EFF), QList<int>{packetBaud});
        }
        // The programming command comes only after the last page was acknowledged, and the
        // version read after it.
        const QList<QByteArray> &log = r.device().requestLog();
        // The programming frame is found by its exact encoding. The request just before it must be
        // a whole page, either a packet or a 256-byte raw block, and the last request reads byte
        // 254, after which the engine holds firmware 89.
        const qsizetype programming = log.indexOf(Frame::encode(0, 0xF9, 0xAA, 0));
        QVERIFY(programming > 0);
        QCOMPARE(log.at(programming - 1).size(), packetBaud ? Frame::BlockPacketSize : 256);
        QCOMPARE(log.last(), Frame::readByte(254));
        QCOMPARE(r.rig.engine().firmwareVersion(), 89);
        QCOMPARE(r.rig.engine().commandCode(), 0);
        // The link is back at 9600 baud afterwards, also in the high-speed row.
        QCOMPARE(r.rig.link->baudRate(), 9600);
    }

    void highSpeedFallsBackAtTheTwentiethSend()
    {
        UpdateRig r(89);
        // This device never accepts high speed. The first page goes out 19 times at 256000 and its
        // twentieth send at 9600, and every later page goes once at 9600.
        r.device().setHighSpeedCapable(false);
        QVERIFY(r.query());
        r.update.start();
        QVERIFY(r.runToEnd());
        QVERIFY2(r.succeeded(), qPrintable(r.outcome()));
        QVERIFY(r.update.highSpeedDropped());
        QList<int> firstPage(19, 256000);
        firstPage << 9600;
        QCOMPARE(r.packetBauds(0x3E00), firstPage);
        QCOMPARE(r.packetBauds(0x3E01), QList<int>{9600});
        QCOMPARE(r.packetBauds(0x3EFF), QList<int>{9600});
        QCOMPARE(r.deviceImage(), syntheticImage(0));
        QCOMPARE(r.device().pagesWritten(), pages(0x3E00, 256));
    }

    void packetsGiveUpAtTheThirtiethSend()
    {
        UpdateRig r(85);
        QVERIFY(r.query());
        // Page 0x3E05 is never acknowledged (the device takes it, the answer is lost).
        r.device().dropReplies(0);
        // Forty drop rules, so replies to page 0x3E05 stay lost through every resend.
        for (int i = 0; i < 40; ++i)
            r.device().dropReplyTo([](QByteArrayView q) { return isPacketFor(q, 0x3E05); });
        // Connected before start so the error headline is caught.
        QSignalSpy headlines(&r.update, &FirmwareUpdate::headline);
        r.update.start();
        QVERIFY(r.runToEnd());
        QVERIFY(!r.succeeded());
        QVERIFY(r.outcome().startsWith(QStringLiteral("ERROR communication!\n")));
        QVERIFY(headlines.contains({QStringLiteral("ERROR communication!")}));
        // Page 0x3E05 goes out GiveUpSend - 1 times, and the update then gives up rather than
        // sending it again. The next page is never sent and nothing is programmed.
        QCOMPARE(r.packetBauds(0x3E05).size(), FirmwareUpdate::GiveUpSend - 1);
        QCOMPARE(r.packetBauds(0x3E06).size(), 0);
        QVERIFY(r.device().programmingCommands().isEmpty());
        QCOMPARE(r.rig.engine().commandCode(), 0);
        // Nothing more goes out afterwards.
        const qsizetype requests = r.device().requestLog().size();
        r.rig.time.advance(10'000);
        QCOMPARE(r.device().requestLog().size(), requests);
    }

    void wrongOrMissingRawAcknowledgementStopsBeforeProgramming_data()
    {
        QTest::addColumn<bool>("corrupt");
        QTest::newRow("wrong index") << true;
        QTest::newRow("no answer") << false;
    }
    void wrongOrMissingRawAcknowledgementStopsBeforeProgramming()
    {
        QFETCH(bool, corrupt);
        UpdateRig r(72);
        QVERIFY(r.query());
        // Block 10 is image bytes 2560 to 2815. In the raw format the device receives exactly
        // those 256 bytes, so matching on them targets that block's acknowledgement.
        const QByteArray block10 = syntheticImage(0).sliced(10 * 256, 256);
        const auto matches = [block10](QByteArrayView q) { return q == block10; };
        if (corrupt)
            r.device().corruptReplyTo(matches);
        else
            r.device().dropReplyTo(matches);
        r.update.start();
        QVERIFY(r.runToEnd());
        QVERIFY(!r.succeeded());
        QVERIFY(r.outcome().startsWith(QStringLiteral("ERROR please check communication\n")));
        // Eleven pages, 0x3E00 to 0x3E0A, reach the device. Block 10 itself is written, its
        // acknowledgement fails, and nothing is resent or programmed.
        QCOMPARE(r.device().pagesWritten(), pages(0x3E00, 11));
        QVERIFY(r.device().programmingCommands().isEmpty());
        QCOMPARE(r.rig.engine().commandCode(), 0);
    }

    void refusedImageSendsNothing_data()
    {
        QTest::addColumn<QByteArray>("text");
        const QByteArray full = FirmwareHex::encode(syntheticImage(0));
        QTest::newRow("short image") << full.left(full.size() - 100);
        QTest::newRow("odd character") << QByteArray(full).replace(5, 1, "?");
        // The empty row writes no file, so the slot has no image at all.
        QTest::newRow("no file") << QByteArray();
    }
    void refusedImageSendsNothing()
    {
        QFETCH(QByteArray, text);
        QTemporaryDir dir;
        if (!text.isEmpty()) {
            QFile f(dir.filePath("orvan.hex"));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(text);
        }
        UpdateRig r(89, dir.path());
        QVERIFY(r.query());
        // Cleared after the query, so only what start sends is counted.
        r.device().clearLog();
        r.update.start();
        // The refusal ends the update at once, with no time advanced.
        QCOMPARE(r.finished.size(), 1);
        QVERIFY(!r.succeeded());
        QVERIFY(r.outcome().startsWith(QStringLiteral("FAULT FIRMWARE")));
        r.rig.time.advance(5'000);
        QVERIFY(r.device().requestLog().isEmpty());
        QCOMPARE(r.rig.engine().commandCode(), 0);
    }

    void processorWithoutImageIsRefused()
    {
        UpdateRig r(89);
        // Processor 11 has no slot. The third ProcessorInfo value is still 89, the firmware the
        // device runs.
        r.device().setProcessorCodes({11, 80, 2});
        QVERIFY(r.query());
        QCOMPARE(r.update.processorInfo(), (ProcessorInfo{11, 80, 89, 2}));
        // Start is offered for processor 11, yet start() itself ends with FAULT FIRMWARE and sends
        // nothing.
        QVERIFY(r.update.choice().startEnabled);
        r.device().clearLog();
        r.update.start();
        QCOMPARE(r.outcome().section('\n', 0, 0), QStringLiteral("FAULT FIRMWARE"));
        r.rig.time.advance(5'000);
        QVERIFY(r.device().requestLog().isEmpty());
    }

    void successOnlyWhenTheDeviceReportsTheImageVersion()
    {
        UpdateRig r(86);
        r.device().setFirmwareAfterProgramming(86); // programming did not take
        QVERIFY(r.query());
        r.update.start();
        QVERIFY(r.runToEnd());
        QVERIFY(!r.succeeded());
        // The failure text names the version the device reported, even though the image arrived
        // complete.
        QVERIFY(r.outcome().contains(QStringLiteral("86")));
        QCOMPARE(r.deviceImage(), syntheticImage(0));
    }

    void exitStopsAtAnyPoint()
    {
        UpdateRig r(85);
        QVERIFY(r.query());
        QSignalSpy progress(&r.update, &FirmwareUpdate::progressChanged);
        r.update.start();
        // Exits once the fortieth page has been written.
        QVERIFY(
            r.rig.time.runUntil([&] { return r.device().pagesWritten().size() == 40; }, 60'000));
        r.update.exit();
        QCOMPARE(r.finished.size(), 1);
        QVERIFY(!r.succeeded());
        QCOMPARE(r.rig.engine().commandCode(), 0);
        r.rig.time.advance(5'000);
        // At most one more page, the one already on its way, may still land after exit.
        QVERIFY(r.device().pagesWritten().size() <= 41);
        QVERIFY(r.device().programmingCommands().isEmpty());
    }

    void voiceMenuFollowsAConfirmedUpdate_data()
    {
        QTest::addColumn<bool>("disabled");
        QTest::newRow("voice menu") << false;
        QTest::newRow("voice menu download disabled") << true;
    }
    void voiceMenuFollowsAConfirmedUpdate()
    {
        QFETCH(bool, disabled);
        UpdateRig r(89);
        VoiceUpload voice(r.rig.engine());
        QTemporaryDir dir;
        // A 44-byte header from the silent template plus 601 bytes of 0x41. The first sample is
        // skipped, so 600 bytes should land at 0x200000, page 0x2000, and fill three pages.
        QByteArray menu = WavFile::silentTemplate().first(44);
        menu.append(QByteArray(1 + 600, '\x41'));
        QFile f(dir.filePath(VoiceUpload::voiceMenuFileName(0)));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(menu);
        f.close();
        r.update.setVoiceMenu(&voice, [&] { return f.fileName(); });
        r.update.setVoiceMenuDisabled(disabled);
        QSignalSpy headlines(&r.update, &FirmwareUpdate::headline);
        QVERIFY(r.query());
        r.update.start();
        QVERIFY(r.runToEnd());
        QVERIFY2(r.succeeded(), qPrintable(r.outcome()));
        // The voice menu follows the image only when it is not disabled, announced by its own
        // headline. In both rows the update as a whole succeeds.
        QCOMPARE(headlines.contains({QStringLiteral("Download VOICE MENU")}), !disabled);
        const QList<int> written = r.device().pagesWritten();
        if (disabled) {
            QCOMPARE(written, pages(0x3E00, 256));
        } else {
            QCOMPARE(written, pages(0x3E00, 256) + pages(0x2000, 3));
            QCOMPARE(r.device().memory().sliced(0x200000, 600), QByteArray(600, '\x41'));
        }
        QCOMPARE(r.rig.engine().commandCode(), 0);
    }

    void developerProgrammingRepeatsAfterADownload()
    {
        UpdateRig r(85);
        QVERIFY(r.query());
        r.update.start();
        QVERIFY(r.runToEnd());
        QVERIFY(r.succeeded());
        r.finished.clear();
        // A second run after a complete download: Qzen with DeveloperRepeats adds 21 commands 0xBB
        // after the download's single 0xAA.
        r.update.startProgramming(FirmwareUpdate::ProgrammingKind::Qzen,
                                  FirmwareUpdate::DeveloperRepeats);
        QVERIFY(r.runToEnd());
        QVERIFY(r.succeeded());
        QList<int> expected{0xAA};
        expected += QList<int>(21, 0xBB);
        QCOMPARE(r.device().programmingCommands(), expected);
    }

    void developerProgrammingOnlyAfterACompleteDownload()
    {
        UpdateRig r(89);
        // Without a completed download in this update, programming is refused at once and nothing
        // reaches the device.
        r.update.startProgramming(FirmwareUpdate::ProgrammingKind::Qzen,
                                  FirmwareUpdate::DeveloperRepeats);
        QCOMPARE(r.finished.size(), 1);
        QVERIFY(!r.succeeded());
        r.rig.time.advance(5'000);
        QVERIFY(r.device().programmingCommands().isEmpty());
    }

    void faultyLineNeverGivesAFalseSuccess_data()
    {
        QTest::addColumn<int>("firmware");
        QTest::addColumn<quint32>("seed"); // 0: only the targeted fault
        QTest::addColumn<Targeted>("targeted");
        QTest::addColumn<int>("outcome"); // 1 success, 0 failure, -1 either
        // Firmware 81 gives raw blocks, 85 packets, and 89 the row in which high speed is tried.
        const QList<std::pair<int, const char *>> formats = {
            {81, "raw blocks"}, {85, "packets"}, {89, "packets at high speed"}};
        for (const auto &[firmware, name] : formats) {
            for (quint32 seed = 1; seed <= 4; ++seed)
                QTest::addRow("%s, seed %u", name, seed)
                    << firmware << seed << Targeted::None << -1;
            // Raw blocks stop at the first missing or wrong acknowledgement; a packet is sent
            // again (and at high speed the speed falls back to the normal one).
            QTest::addRow("%s, silent for 6 s in the middle", name)
                << firmware << 0u << Targeted::SilenceMidway << (firmware < 82 ? 0 : 1);
            QTest::addRow("%s, a corrupted acknowledgement", name)
                << firmware << 0u << Targeted::CorruptedAcknowledgement << (firmware < 82 ? 0 : 1);
        }
    }
    // A download through a line that delays, loses, damages, cuts and regroups answers, or goes
    // silent for a while: the device is programmed only when every page it got holds the
    // image, and success is reported only then.
    void faultyLineNeverGivesAFalseSuccess()
    {
        QFETCH(int, firmware);
        QFETCH(quint32, seed);
        QFETCH(Targeted, targeted);
        QFETCH(int, outcome);
        const bool raw = firmware < 82;
        // Raw blocks send RawBlocks pages and packets send PageCount. requests holds the exact
        // bytes each page's send carries, so the targeted faults can match request 100, the 101st
        // page.
        const int pagesSent = raw ? FirmwareUpdate::RawBlocks : FirmwareImageStore::PageCount;
        const QByteArray image = syntheticImage(0).first(256 * pagesSent);
        QList<QByteArray> requests; // what a download sends, page by page
        for (int p = 0; p < pagesSent; ++p)
            requests << (raw ? image.sliced(256 * p, 256)
                             : Frame::writeBlock(std::uint16_t(0x3E00 + p),
                                                 image.sliced(256 * p, 256)));
        UpdateRig r(firmware);
        QVERIFY(r.query());
        QStringList faults;
        switch (targeted) {
        case Targeted::None:
            // plan gets the device, the expected requests, the seed and 4, and returns text that
            // only ends up in failure messages.
            faults = LineFaults::plan(r.device(), requests, seed, 4);
            break;
        case Targeted::SilenceMidway:
            // Six seconds of silence begin at the send of request 100.
            r.device().silenceFrom([&](QByteArrayView q) { return q == requests.at(100); }, 6'000);
            break;
        case Targeted::CorruptedAcknowledgement:
            r.device().corruptReplyTo([&](QByteArrayView q) { return q == requests.at(100); });
            break;
        }
        r.update.start();
        QVERIFY2(r.runToEnd(3'600'000), qPrintable(faults.join("; ")));
        r.rig.time.advance(10'000); // what was sent reaches the device
        const QString why = r.outcome() + " / " + faults.join("; ");
        // Compared only over the pages the format sends, so the raw format's untouched last page
        // does not count.
        const bool exact = r.deviceImage().first(image.size()) == image;
        // Success needs an exact image and exactly one programming command. A programming command
        // without success still needs an exact image, because then only the version read went
        // wrong.
        if (r.succeeded()) {
            QVERIFY2(exact, qPrintable(why));
            QCOMPARE(r.device().programmingCommands(), QList<int>{0xAA});
        } else if (!r.device().programmingCommands().isEmpty()) {
            QVERIFY2(exact, qPrintable(why)); // programmed, but the version read went wrong
        }
        // The targeted rows require a fixed result: raw blocks fail, and packets recover by
        // sending again.
        if (outcome >= 0)
            QVERIFY2(r.succeeded() == bool(outcome), qPrintable(why));
        QCOMPARE(r.rig.engine().commandCode(), 0);
    }

    void legacyDeviceIsTrustedWhenTwoRepliesAgree()
    {
        UpdateRig r(68);
        r.device().setFirmware(68);
        QSignalSpy reported(&r.update, &FirmwareUpdate::processorReported);
        QVERIFY(r.query());
        // The legacy query sends two Identify requests.
        QCOMPARE(r.requests(), 2);
        // The choice gives a bare J10 line with Start enabled.
        QCOMPARE(r.update.choice().processorLine, QStringLiteral("Processor: J10"));
        QVERIFY(r.update.choice().startEnabled);
        QVERIFY(reported.isEmpty()); // the number lines stay "?"
    }
};

QTEST_GUILESS_MAIN(FirmwareUpdateTest)
#include "tst_firmwareupdate.moc"

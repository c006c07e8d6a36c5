/*
 * Drives the command engine against a virtual device through EngineRig and checks what it sends
 * and what ends up in the memory image and on the device. Each test builds its own rig, sets
 * firmware, device type or options, starts one engine command, and advances virtual time until a
 * signal such as imageRead, writeCompleted or readFailed fires. A time limit on every wait keeps a
 * stalled engine from hanging the test. The checks read the device's request log, the line trace
 * and signal arguments, so they depend on the exact order of frames the engine emits.
 */
#include "EngineRig.h"
#include "config/CompactLayout.h"
#include "config/FormCodec.h"
#include "link/CallerList.h"
#include "link/Frame.h"
#include "session/CommunicatorSession.h"

#include <QSignalSpy>
#include <QTest>

// Each private slot is one scenario; a slot ending in _data feeds rows to the slot of the same
// name, read back with QFETCH.
class CommandEngineTest : public QObject {
    Q_OBJECT
private slots:
    void versionCheckThenReadByteWise()
    {
        EngineRig rig(VirtualDevice::Model::Orvan, 72);
        rig.patternDevice();
        // Start mode 0 makes the version check go straight on into a full read, without a separate
        // readAll call.
        rig.engine().setStartMode(0);
        QSignalSpy read(rig.session.get(), &CommunicatorSession::imageRead);
        QSignalSpy status(&rig.engine(), &CommandEngine::statusText);
        rig.engine().checkVersion();
        QVERIFY(rig.time.runUntil([&] { return read.size() == 1; }, 600'000));
        QCOMPARE(rig.engine().firmwareVersion(), 72);
        // Start mode reads 255 once the check has acted on it.
        QCOMPARE(rig.engine().startMode(), 255);

        const auto reads = rig.requests(Frame::Command::ReadByte);
        // One read of byte 254 during the version check, then one read for each address 0..1023 in
        // order.
        QCOMPARE(reads.size(), 1 + 1024);
        QCOMPARE(reads.first(), Frame::readByte(254));
        for (int a = 0; a < 1024; ++a)
            QCOMPARE(reads.at(1 + a), Frame::readByte(std::uint16_t(a)));
        const MemoryImage &image = rig.session->image();
        QCOMPARE(image.view(0, 1024), QByteArrayView(rig.device->memory()).first(1024));
        // A byte-wise read fills only the first 1024 bytes; the next 4096 stay zero.
        QCOMPARE(image.view(1024, 4096), QByteArrayView(QByteArray(4096, '\0')));
        QVERIFY(status.contains({3, QString("Összes adat kiolvasása sikeres!")}));
    }

    // The older communicators of the compact editions: version check, read (byte by byte, the
    // Contact ID module by records), the form through the compact layout, and the write back.
    // The device ends with the edited settings, and with its own bytes wherever the layout,
    // the transfer or the engine's fixed bytes leave them.
    void olderCommunicatorsThroughTheCompactLayout_data()
    {
        // Each row gives the device model, the form layout to decode with, and the family code
        // expected in device byte 255.
        QTest::addColumn<int>("model");
        QTest::addColumn<FormLayout>("layout");
        QTest::addColumn<int>("family");
        QTest::newRow("one-input")
            << int(VirtualDevice::Model::OneInput) << FormLayout::Compact << 80;
        QTest::newRow("four-input, lite")
            << int(VirtualDevice::Model::FourInput) << FormLayout::ReducedCompact << 70;
        QTest::newRow("gps-module")
            << int(VirtualDevice::Model::GpsModule) << FormLayout::Compact << 90;
        QTest::newRow("cid-module")
            << int(VirtualDevice::Model::CidModule) << FormLayout::Compact << 100;
        QTest::newRow("qzen-compact, lite")
            << int(VirtualDevice::Model::QzenCompact) << FormLayout::ReducedCompact << 71;
    }
    void olderCommunicatorsThroughTheCompactLayout()
    {
        QFETCH(int, model);
        QFETCH(FormLayout, layout);
        QFETCH(int, family);
        EngineRig rig(VirtualDevice::Model(model), -1);
        if (family == 71)
            rig.engine().setDeviceType(72); // served as model 1
        // Every address that the layout skips, clamped to 0x1FFF, gets (a*31+7)%251+1, always in
        // 1..251 (a=0 gives 8), so a byte the write wrongly overwrote can be told apart from the
        // device's own.
        for (const CompactLayout::Range &r : CompactLayout::skippedRanges(layout))
            for (int a = r.first; a <= std::min(r.last, 0x1FFF); ++a)
                rig.device->setByte(a, std::uint8_t((a * 31 + 7) % 251 + 1));
        const QByteArray marked = rig.device->memory();
        QCOMPARE(int(std::uint8_t(marked[255])), family);

        QSignalSpy read(rig.session.get(), &CommunicatorSession::imageRead);
        rig.engine().checkVersion();
        QVERIFY(rig.runUntilIdle(10'000));
        // Every row's device reports version 40 to the check.
        QCOMPARE(rig.engine().firmwareVersion(), 40);
        rig.engine().readAll();
        QVERIFY(rig.time.runUntil([&] { return read.size() == 1; }, 600'000));
        // Family 100 reads 0x2000 bytes with 256 ReadRecord requests; the others read 1024 bytes
        // byte by byte, after the one extra read from the version check.
        const int readBytes = family == 100 ? 0x2000 : 1024;
        QCOMPARE(rig.requests(family == 100 ? Frame::Command::ReadRecord : Frame::Command::ReadByte)
                     .size(),
                 family == 100 ? 256 : 1 + 1024);
        QCOMPARE(rig.session->image().view(0, readBytes), QByteArrayView(marked).first(readBytes));

        CommunicatorForm form;
        FormContext context;
        context.modelCode = family;
        context.layout = layout;
        MemoryImage &image = rig.session->image();
        FormCodec::decode(image, form, context);
        // The virtual device holds 7 heartbeat days before the edit.
        QCOMPARE(form.heartbeatDays, 7);
        form.heartbeatDays = 3;
        form.phones[1] = QStringLiteral("+36209999999");
        form.entryDelaySeconds = 99; // not this layout's: stays as the device holds it
        form.outputs[3].timeSeconds = 1000;
        // encodeForSend writes the edited form back into the session image that sendAll transmits.
        FormCodec::encodeForSend(form, image, context);

        QSignalSpy written(&rig.engine(), &CommandEngine::writeCompleted);
        rig.engine().sendAll();
        // The write count, 1005, is 1024 minus bytes 75, 254 and 255 and the sixteen company bytes
        // 384..399, the same fixed set checked byte by byte below.
        QVERIFY(rig.time.runUntil([&] { return written.size() == 1; }, 3'600'000));
        // The engine leaves 75, the firmware and family bytes and the company text alone.
        QCOMPARE(rig.requests(Frame::Command::WriteByte).size(), 1024 - 3 - 16);
        const QByteArray after = rig.device->memory();
        // Byte 70 now holds the edited heartbeat days.
        QCOMPARE(int(std::uint8_t(after[70])), 3);
        // The second phone occupies bytes 272..284: twelve characters, then 0xFF.
        QCOMPARE(after.mid(272, 13), QByteArray("+36209999999\xFF"));
        for (const CompactLayout::Range &r : CompactLayout::skippedRanges(layout)) {
            const int n = std::min(r.last, 0x1FFF) - r.first + 1;
            if (n > 0)
                QVERIFY2(after.mid(r.first, n) == marked.mid(r.first, n),
                         qPrintable(QString::number(r.first)));
        }
        // The byte-wise write never touches anything above 1024.
        QCOMPARE(after.mid(1024), marked.mid(1024));
        for (int a = 0; a < 1024; ++a) {
            // Fixed bytes keep the device's own value; every other byte must equal the image.
            const bool fixed = a == 75 || a == 254 || a == 255 || (a >= 384 && a <= 399);
            QVERIFY2(std::uint8_t(after[a]) == (fixed ? std::uint8_t(marked[a]) : image.at(a)),
                     qPrintable(QString::number(a)));
        }
    }

    void byteWiseWriteSkipsFixedBytes_data()
    {
        // 1021 is 1024 minus bytes 75, 254 and 255; 1005 also leaves out the sixteen company bytes
        // 384..399.
        QTest::addColumn<bool>("companyField");
        QTest::addColumn<int>("writes");
        QTest::newRow("company field written") << true << 1021;
        QTest::newRow("company field kept") << false << 1005;
    }
    void byteWiseWriteSkipsFixedBytes()
    {
        QFETCH(bool, companyField);
        QFETCH(int, writes);
        EngineRig rig(VirtualDevice::Model::Orvan, 72);
        rig.engine().setFirmwareVersion(72);
        rig.engine().setCompanyFieldFlag(companyField);
        const QByteArray before = rig.device->memory().first(1024);
        MemoryImage &image = rig.session->image();
        // i^0x5A differs from i in every byte (0 becomes 0x5A), so each written byte is visible.
        for (int i = 0; i < 1024; ++i)
            image.set(i, std::uint8_t(i ^ 0x5A));
        QSignalSpy written(&rig.engine(), &CommandEngine::writeCompleted);
        rig.engine().sendAll();
        QVERIFY(rig.time.runUntil([&] { return written.size() == 1; }, 3'600'000));

        const auto frames = rig.requests(Frame::Command::WriteByte);
        QCOMPARE(frames.size(), writes);
        for (int i = 0; i < 1024; ++i) {
            const bool skipped =
                i == 75 || i == 254 || i == 255 || (!companyField && i >= 384 && i <= 399);
            const std::uint8_t expected = skipped ? std::uint8_t(before[i]) : image.at(i);
            QVERIFY2(rig.device->byteAt(i) == expected, qPrintable(QString::number(i)));
        }
        // The write ends with a request whose first six bytes are Frame::encode(0, 0xFC, 0, 0).
        QCOMPARE(rig.device->requestLog().last().left(6), Frame::encode(0, 0xFC, 0, 0));
        // The digits come from TestTime through the FixedClock as yy MM dd hh mm ss: 26 12 12 21
        // 30 05.
        QCOMPARE(rig.device->clockDigits(), QByteArray("261212213005"));
    }

    void blockReadOfEachType_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<bool>("contactId");
        QTest::addColumn<QList<int>>("blocks");
        // Seven configuration block numbers, 0x00..0x60 in steps of 16, plus five server blocks
        // 0x3500..0x3504.
        const QList<int> config = range(0, 0x70, 0x10);
        const QList<int> servers = range(0x3500, 0x3505);
        QTest::newRow("orvan") << int(VirtualDevice::Model::Orvan) << true << config + servers;
        QTest::newRow("tarmel with Contact ID") << int(VirtualDevice::Model::Tarmel) << true
                                                << config + range(0x3400, 0x3480) + servers;
        QTest::newRow("norbeak") << int(VirtualDevice::Model::Norbeak) << true << config + servers;
        // This type reads only the configuration blocks, even with Contact ID enabled.
        QTest::newRow("kav-t08: configuration only")
            << int(VirtualDevice::Model::KavT08) << true << config;
    }
    void blockReadOfEachType()
    {
        QFETCH(int, model);
        QFETCH(bool, contactId);
        QFETCH(QList<int>, blocks);
        EngineRig rig(VirtualDevice::Model(model), 89);
        rig.engine().setFirmwareVersion(89);
        rig.engine().setContactIdOption(contactId);
        rig.patternDevice();
        // Byte 5 of each 256-byte block from 0x340000 holds its block index, so a misplaced
        // Contact ID block shows.
        for (int n = 0; n < 0x80; ++n)
            rig.device->setByte(0x340000 + 256 * n + 5, std::uint8_t(n));
        // A marker in the last byte of server block 0x3503 checks that a block is read to its end.
        rig.device->setByte(0x350000 + 3 * 256 + 255, 0x42);
        QSignalSpy read(rig.session.get(), &CommunicatorSession::imageRead);
        rig.engine().readAll();
        QVERIFY(rig.time.runUntil([&] { return read.size() == 1; }, 120'000));
        QCOMPARE(rig.blockAddresses(Frame::Command::ReadBlock), blocks);
        const MemoryImage &image = rig.session->image();
        QCOMPARE(image.view(0, 0x700), QByteArrayView(rig.device->memory()).first(0x700));
        QCOMPARE(image.view(0x600, 16), QByteArrayView(rig.device->memory()).sliced(0x600, 16));
        // Block numbers below 0x100 count in sixteenths, so block 0x10 starts at byte 256; higher
        // ones are multiplied by 256, so 0x3500 starts at 0x350000.
        for (int g : blocks)
            QCOMPARE(
                image.view(256 * (g < 0x100 ? g / 16 : g), 256),
                QByteArrayView(rig.device->memory()).sliced(256 * (g < 0x100 ? g / 16 : g), 256));
        QCOMPARE(image.at(0x700), 0); // not sent by the device: zero
    }

    void blockWriteOfTheLineSimulator()
    {
        EngineRig rig(VirtualDevice::Model::Tarmel, 89);
        rig.engine().setFirmwareVersion(89);
        MemoryImage &image = rig.session->image();
        for (int i = 0; i < 0x700; ++i)
            image.set(i, std::uint8_t(i * 13));
        // 0x8000 bytes fill the 128 Contact ID blocks 0x3400..0x347F.
        for (int i = 0; i < 0x8000; ++i)
            image.set(0x340000 + i, std::uint8_t(i * 3));
        for (int i = 0; i < 0x500; ++i)
            image.set(0x350000 + i, std::uint8_t(i * 5));
        QSignalSpy written(&rig.engine(), &CommandEngine::writeCompleted);
        QSignalSpy status(&rig.engine(), &CommandEngine::statusText);
        rig.engine().sendAll();
        QVERIFY(rig.time.runUntil([&] { return written.size() == 1; }, 120'000));
        // Configuration, then Contact ID, then server blocks, each ascending.
        QCOMPARE(rig.blockAddresses(Frame::Command::WriteBlock),
                 range(0, 0x70, 0x10) + range(0x3400, 0x3480) + range(0x3500, 0x3505));
        QCOMPARE(rig.device->requestLog().last().left(6), Frame::encode(0, 0xFC, 0, 0));
        const QByteArray &memory = rig.device->memory();
        // Bytes 254 and 255 are excluded; the engine does not write them from the image.
        for (int i : range(0, 0x700))
            if (i != 254 && i != 255)
                QVERIFY2(std::uint8_t(memory[i]) == image.at(i), qPrintable(QString::number(i)));
        QCOMPARE(QByteArrayView(memory).sliced(0x340000, 0x8000), image.view(0x340000, 0x8000));
        QCOMPARE(QByteArrayView(memory).sliced(0x350000, 0x500), image.view(0x350000, 0x500));
        QVERIFY(status.contains({3, QString("Adatküldés sikeres!")}));
    }

    // A KavT08 write sends only the configuration blocks, then sets the clock, and reports the
    // clock message instead of the send message.
    void otherTypesEndAWriteWithTheClockCommand()
    {
        EngineRig rig(VirtualDevice::Model::KavT08, 89);
        rig.engine().setFirmwareVersion(89);
        QSignalSpy status(&rig.engine(), &CommandEngine::statusText);
        QSignalSpy written(&rig.engine(), &CommandEngine::writeCompleted);
        rig.engine().sendAll();
        QVERIFY(rig.time.runUntil([&] { return written.size() == 1; }, 60'000));
        QCOMPARE(rig.blockAddresses(Frame::Command::WriteBlock), range(0, 0x70, 0x10));
        QVERIFY(status.contains({3, QString("Óra szinkronizálása a PC órájával sikeres!")}));
        QVERIFY(!status.contains({3, QString("Adatküldés sikeres!")}));
    }

    void lostAndCorruptedRepliesAreResent()
    {
        EngineRig rig(VirtualDevice::Model::Orvan, 89);
        rig.engine().setFirmwareVersion(89);
        rig.patternDevice();
        // The first two replies are dropped; the later waits turn on two corrupted replies, then
        // split replies with no noise, while the read continues.
        rig.device->dropReplies(2);
        QSignalSpy read(rig.session.get(), &CommunicatorSession::imageRead);
        rig.engine().readAll();
        // Neither wait's result is checked: they only pace the fault switches by request count.
        rig.time.runUntil([&] { return rig.requests(Frame::Command::ReadBlock).size() >= 4; },
                          60'000);
        rig.device->corruptReplies(2);
        rig.time.runUntil([&] { return rig.requests(Frame::Command::ReadBlock).size() >= 8; },
                          60'000);
        rig.device->setSplit(7, 500);
        rig.device->setNoise(0);
        QVERIFY(rig.time.runUntil([&] { return read.size() == 1; }, 120'000));
        QCOMPARE(rig.session->image().view(0, 0x700),
                 QByteArrayView(rig.device->memory()).first(0x700));
        // Each lost or broken reply costs one resend of the same block.
        const auto blocks = rig.blockAddresses(Frame::Command::ReadBlock);
        // Twelve blocks (7 configuration and 5 server) plus one resend each for the two dropped
        // and two corrupted replies.
        QCOMPARE(blocks.size(), 12 + 4);
        // The two dropped replies make block 0 go out three times in a row.
        QCOMPARE(blocks.mid(0, 3), QList<int>({0, 0, 0}));
    }

    // Byte-wise transfers have no retry limit: a device that goes away and comes back is read
    // to the end.
    void silentDeviceComesBackDuringAByteWiseRead()
    {
        EngineRig rig(VirtualDevice::Model::Orvan, 72);
        rig.engine().setFirmwareVersion(72);
        QSignalSpy read(rig.session.get(), &CommunicatorSession::imageRead);
        rig.engine().readAll();
        // Silence starts after 100 byte reads and lasts 20 seconds of virtual time.
        rig.time.runUntil([&] { return rig.requests(Frame::Command::ReadByte).size() >= 100; },
                          60'000);
        rig.device->silenceForMs(20'000);
        QVERIFY(rig.time.runUntil([&] { return read.size() == 1; }, 600'000));
        QCOMPARE(rig.session->image().view(0, 1024),
                 QByteArrayView(rig.device->memory()).first(1024));
    }

    void recordReadOfType100()
    {
        EngineRig rig(VirtualDevice::Model::Orvan, 89);
        // Type 100 switches the Orvan model to record reads.
        rig.engine().setDeviceType(100);
        for (int i = 0; i < 0x2000; ++i)
            rig.device->setByte(i, std::uint8_t(i / 32 + i));
        QSignalSpy read(rig.session.get(), &CommunicatorSession::imageRead);
        rig.engine().readAll();
        QVERIFY(rig.time.runUntil([&] { return read.size() == 1; }, 120'000));
        const auto records = rig.requests(Frame::Command::ReadRecord);
        QCOMPARE(records.size(), 256);
        // Record numbers run 0..255, the last one being 255.
        QCOMPARE(records.at(255), Frame::readRecord(255));
        QCOMPARE(rig.session->image().view(0, 0x2000),
                 QByteArrayView(rig.device->memory()).first(0x2000));
    }

    // The 30th transmission gives the transfer up; the image keeps what it held before.
    void thirtiethTransmissionAbandonsAndKeepsTheImage()
    {
        EngineRig rig(VirtualDevice::Model::Orvan, 89);
        rig.engine().setFirmwareVersion(89);
        MemoryImage &image = rig.session->image();
        // The image is filled with 0x77 first, so any byte the failed read wrote would show.
        image.fill(0x77);
        QSignalSpy failed(&rig.engine(), &CommandEngine::readFailed);
        QSignalSpy messages(&rig.engine(), &CommandEngine::message);
        QSignalSpy read(rig.session.get(), &CommunicatorSession::imageRead);
        rig.engine().readAll();
        rig.time.runUntil([&] { return rig.requests(Frame::Command::ReadBlock).size() >= 3; },
                          60'000);
        // The device stays silent for an hour, far past thirty retries.
        rig.device->silenceForMs(3'600'000);
        QVERIFY(rig.time.runUntil([&] { return failed.size() == 1; }, 600'000));
        QCOMPARE(rig.engine().commandCode(), 0);
        // After giving up, the engine is idle and its send counter is back at 0.
        QCOMPARE(rig.engine().sendCounter(), 0);
        QCOMPARE(messages.last().at(0).toString(), QString("ERROR Communication"));
        QCOMPARE(read.size(), 0);
        // Thirty transmissions of the block that never came back, then nothing.
        QList<QByteArray> sent;
        for (const auto &entry : rig.line.trace())
            if (entry.direction == VirtualLine::Direction::ToDevice)
                sent << entry.bytes;
        QVERIFY(sent.size() > 30);
        // The last thirty transmissions are the same block request; the one before them differs.
        QCOMPARE(sent.mid(sent.size() - 30), QList<QByteArray>(30, sent.last()));
        QVERIFY(sent.at(sent.size() - 31) != sent.last());
        // Ten more seconds bring no new transmission to the trace.
        rig.time.advance(10'000);
        QCOMPARE(rig.line.trace().last().bytes, sent.last());
        QVERIFY(image.bytes() == QByteArray(MemoryImage::Size, '\x77'));
    }

    void lockNoticeSuspendsUntilTheCodeIsGiven()
    {
        EngineRig rig(VirtualDevice::Model::Orvan, 89);
        rig.engine().setFirmwareVersion(89);
        rig.patternDevice();
        QSignalSpy asked(&rig.engine(), &CommandEngine::securityCodeRequested);
        QSignalSpy read(rig.session.get(), &CommunicatorSession::imageRead);
        rig.engine().readAll();
        rig.time.runUntil([&] { return rig.requests(Frame::Command::ReadBlock).size() >= 3; },
                          60'000);
        // The lock takes effect after three block requests, so the read is interrupted in the
        // middle.
        rig.device->lock("4711");
        QVERIFY(rig.time.runUntil([&] { return asked.size() == 1; }, 10'000));
        // The engine records which command was interrupted, here ReadBlocks, so it can resume
        // after the unlock.
        QVERIFY(rig.engine().suspendedCode() == CommandEngine::ReadBlocks);
        const auto sentBefore = rig.device->requestLog().size();
        rig.time.advance(10'000); // suspended: nothing is repeated
        QCOMPARE(rig.device->requestLog().size(), sentBefore);

        rig.engine().submitSecurityCode("4711");
        // Submitting the code clears the suspended command at once, before any time passes.
        QCOMPARE(rig.engine().suspendedCode(), 0);
        QVERIFY(rig.time.runUntil([&] { return read.size() == 1; }, 60'000));
        QCOMPARE(rig.requests(Frame::Command::Unlock).size(), 1);
        QCOMPARE(rig.requests(Frame::Command::Unlock).first(), Frame::unlock("4711"));
        // The interrupted request went out again right after the unlock packet.
        const auto &log = rig.device->requestLog();
        const auto unlockAt = log.indexOf(Frame::unlock("4711"));
        // The request right after the unlock packet equals the one right before it.
        QCOMPARE(log.at(unlockAt + 1), log.at(unlockAt - 1));
        QCOMPARE(rig.session->image().view(0, 0x700),
                 QByteArrayView(rig.device->memory()).first(0x700));
    }

    void callerListKeepsThirteenDigitsAndTheRights()
    {
        CommandEngine::Environment env;
        // The engine runs this hook on the image when writeCallerList starts; slot 0 gets fourteen
        // digits and slot 17 a number with a leading plus.
        env.prepareCallerList = [](MemoryImage &image) {
            CallerList::encodeNumber(image, 0, "36301234567890"); // 14 digits
            CallerList::encodeNumber(image, 17, "+3612345");
        };
        EngineRig rig(VirtualDevice::Model::Orvan, 89, env);
        MemoryImage &image = rig.session->image();
        for (int slot = 0; slot < CallerList::Slots; ++slot)
            CallerList::encodeNumber(image, slot, QString());
        // Byte 14 of slot 0 holds the rights byte, which must survive the number encoding.
        image.set(CallerList::slotOffset(0) + 14, 0x13);
        QSignalSpy done(&rig.engine(), &CommandEngine::callerListFinished);
        rig.engine().writeCallerList();
        QVERIFY(rig.time.runUntil([&] { return done.size() == 1; }, 120'000));
        // 64 blocks, 0x3600..0x39F0 in steps of 16.
        QCOMPARE(rig.blockAddresses(Frame::Command::WriteBlock), range(0x3600, 0x3A00, 16));
        const QByteArrayView slot0 = QByteArrayView(rig.device->memory()).sliced(0x360000, 16);
        // Only thirteen of the fourteen digits are kept, followed by 0xFF.
        QCOMPARE(slot0.first(14), QByteArrayView("3630123456789\xFF"));
        QCOMPARE(std::uint8_t(slot0[14]), 0x13);
        // 0x2B is the ASCII plus sign, the first character of "+3612345".
        QCOMPARE(rig.device->byteAt(0x361000 + 16), 0x2B); // slot 17: second sector, slot 1

        // Read back: rows follow the blocks; no row picks up the rights byte.
        QSignalSpy rows(&rig.engine(), &CommandEngine::callerListRows);
        rig.engine().readCallerList();
        QVERIFY(rig.time.runUntil([&] { return done.size() == 2; }, 120'000));
        // One row per written block, 64 in all.
        QCOMPARE(rows.size(), 64);
        QCOMPARE(rows.at(0).at(0).toInt(), 1);
        QCOMPARE(rows.at(0).at(1).toStringList().first(), QString("3630123456789"));
        // Row 1 starts at the 1-based slot 17, and slot 17 is the second entry of its list.
        QCOMPARE(rows.at(1).at(0).toInt(), 17);
        QCOMPARE(rows.at(1).at(1).toStringList().at(1), QString("+3612345"));
    }

    void deviceCommands_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<QByteArray>("request");
        QTest::newRow("restart") << 0 << Frame::restart();
        QTest::newRow("heartbeat test") << 1 << Frame::heartbeatTest();
        QTest::newRow("output test 2") << 2 << Frame::outputTest(2);
        // 300 goes out as a low byte of 44 (300 % 256) and a high byte of 1.
        QTest::newRow("test call 300") << 3 << Frame::encode(0, 0xF1, 300 % 256, 1);
        QTest::newRow("monitor on") << 4 << Frame::monitor(true);
    }
    void deviceCommands()
    {
        QFETCH(int, command);
        QFETCH(QByteArray, request);
        EngineRig rig(VirtualDevice::Model::Orvan, 89);
        switch (command) {
        case 0:
            rig.engine().restart();
            break;
        case 1:
            rig.engine().heartbeatTest();
            break;
        case 2:
            rig.engine().outputTest(2);
            break;
        case 3:
            rig.engine().testCall(300);
            break;
        case 4:
            rig.engine().monitorOn();
            break;
        }
        // The first tick opens the port; the request waits for the timeout its step set.
        rig.time.advance(3000);
        QCOMPARE(rig.device->requestLog().size(), 1);
        QCOMPARE(rig.device->requestLog().first(), request);
        // The monitor stays in MonitorCollect; every other command returns to idle.
        QVERIFY(rig.engine().commandCode() == 0 ||
                rig.engine().commandCode() == CommandEngine::MonitorCollect);
    }

    // The start action asks for a send through the window; declined, the engine stays idle.
    void startActionForSendLeavesTheAnswerToTheWindow()
    {
        EngineRig rig(VirtualDevice::Model::Orvan, 89);
        rig.engine().setStartMode(1);
        QSignalSpy sendAsked(&rig.engine(), &CommandEngine::sendAllRequested);
        rig.engine().checkVersion();
        // The engine only emits sendAllRequested and goes idle; the write waits for the window to
        // call sendAll.
        QVERIFY(rig.time.runUntil([&] { return sendAsked.size() == 1; }, 10'000));
        QCOMPARE(rig.engine().commandCode(), 0);
        QCOMPARE(rig.engine().startMode(), 255);
        // Nothing answers the request, so ten seconds later still no block has been written.
        rig.time.advance(10'000);
        QCOMPARE(rig.requests(Frame::Command::WriteBlock).size(), 0);
    }

    void versionNumberRules_data()
    {
        QTest::addColumn<int>("deviceVersion");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<int>("known");
        // Each row gives the version the device reports, the device filter, and the version the
        // engine keeps; setFirmwareVersion(73) supplies the known value that a report of 10 leaves
        // in place.
        QTest::newRow("8.9") << 89 << "0" << 89;
        QTest::newRow("10 keeps the known one") << 10 << "0" << 73;
        QTest::newRow("6.5") << 65 << "0" << 65;
        QTest::newRow("6.5 with ALL is taken as 9.0") << 65 << "ALL" << 90;
    }
    void versionNumberRules()
    {
        QFETCH(int, deviceVersion);
        QFETCH(QString, filter);
        QFETCH(int, known);
        CommandEngine::Environment env;
        env.deviceFilter = [filter] { return filter; };
        EngineRig rig(VirtualDevice::Model::Orvan, deviceVersion, env);
        rig.engine().setFirmwareVersion(73);
        QSignalSpy checked(&rig.engine(), &CommandEngine::versionChecked);
        rig.engine().checkVersion();
        QVERIFY(rig.time.runUntil([&] { return checked.size() == 1; }, 10'000));
        QCOMPARE(rig.engine().firmwareVersion(), known);
        QCOMPARE(rig.engine().commandCode(), 0);
    }

    void pstnSendWritesTwoBytesThenTheClock()
    {
        EngineRig rig(VirtualDevice::Model::Tarmel, 89);
        // Bytes 94 and 95 are the only ones a PSTN send writes.
        rig.session->image().set(94, 0x31);
        rig.session->image().set(95, 0x32);
        QSignalSpy written(&rig.engine(), &CommandEngine::writeCompleted);
        rig.engine().pstnSend();
        QVERIFY(rig.time.runUntil([&] { return written.size() == 1; }, 20'000));
        QCOMPARE(rig.requests(Frame::Command::WriteByte),
                 QList<QByteArray>({Frame::writeByte(94, 0x31), Frame::writeByte(95, 0x32)}));
        QCOMPARE(rig.requests(Frame::Command::WriteBlock).size(), 0); // no Contact ID table
        QCOMPARE(rig.requests(Frame::Command::SetClock).size(), 1);
    }

    void logEraseEndsWithARestart()
    {
        EngineRig rig(VirtualDevice::Model::Orvan, 89);
        rig.device->setByte(0x100000, 0x12);
        rig.device->setByte(0x300000, 0x34);
        rig.engine().eraseLogs();
        rig.time.advance(5000);
        // Erasing writes blocks 0x1000 and 0x3000, starting at 0x100000 and 0x300000, which come
        // back as 0xFF before a single restart.
        QCOMPARE(rig.blockAddresses(Frame::Command::WriteBlock), QList<int>({0x1000, 0x3000}));
        QCOMPARE(rig.device->byteAt(0x100000), 0xFF);
        QCOMPARE(rig.device->byteAt(0x300000), 0xFF);
        QCOMPARE(rig.device->restarts(), 1);
        QCOMPARE(rig.engine().commandCode(), 0);
    }

    void monitorOffAsksForTheStatus()
    {
        EngineRig rig(VirtualDevice::Model::Orvan, 89);
        rig.engine().monitorOn();
        // After 3 s the monitor request has gone out and the engine is collecting.
        rig.time.advance(3000);
        QCOMPARE(rig.engine().commandCode(), int(CommandEngine::MonitorCollect));
        rig.engine().cancel(); // the monitor's way out
        rig.time.advance(100);
        // The log starts with monitor(true); cancel adds monitor(false) and a status read of 0,
        // then the engine goes idle.
        QCOMPARE(rig.device->requestLog().mid(1),
                 QList<QByteArray>({Frame::monitor(false), Frame::readStatus(0)}));
        QCOMPARE(rig.engine().commandCode(), 0);
        QVERIFY(!rig.device->monitorOn());
    }

    void demoModeSendsNothing()
    {
        EngineRig rig(VirtualDevice::Model::Orvan, 89);
        rig.engine().setDemoMode(true);
        rig.engine().readAll();
        rig.time.advance(5000);
        QCOMPARE(rig.engine().commandCode(), 0);
        // In demo mode the engine finishes at once without opening the port or sending anything.
        QCOMPARE(rig.device->requestLog().size(), 0);
    }

    // Idle ticks run the reply timeout down, then the port closes and its speed is reset.
    void idlePortClosesAfterTheTimeout()
    {
        CommandEngine::Environment env;
        // gpsChecked returns true so that synchroniseClock goes ahead.
        env.gpsChecked = [] { return true; };
        EngineRig rig(VirtualDevice::Model::Orvan, 89, env);
        rig.engine().synchroniseClock();
        rig.time.advance(100);
        QVERIFY(rig.link->isOpen());
        QVERIFY(rig.runUntilIdle(5000));
        // Going idle does not close the port; it stays open until the reply timeout runs out.
        QVERIFY(rig.link->isOpen());
        QVERIFY(rig.time.runUntil([&] { return !rig.link->isOpen(); }, 5000));
        // Closing resets the port speed to 4800.
        QCOMPARE(rig.link->baudRate(), 4800);
    }

    void securityCodeChangeKeepsTheBlock()
    {
        EngineRig rig(VirtualDevice::Model::Orvan, 89);
        rig.patternDevice();
        const QByteArray before = rig.device->memory().sliced(0x600, 256);
        // Mismatched new codes and a code of 31 characters are rejected with the engine's own
        // message, before anything is sent.
        QCOMPARE(rig.engine().changeSecurityCode("", "12", "13"), QString("BAD repeat Code"));
        QCOMPARE(rig.engine().changeSecurityCode("", QString(31, '1'), QString(31, '1')),
                 QString("Code is to Long"));
        // The device's current code, 987654, is stored at 0x6C0 and ended by 0xFF.
        rig.device->setBytes(0x6C0, QByteArray("987654\xFF"));
        QCOMPARE(rig.engine().changeSecurityCode("111", "55", "55"), QString());
        QVERIFY(rig.runUntilIdle(10'000));
        // The wrong old code leaves the stored code untouched.
        QCOMPARE(rig.device->memory().sliced(0x6C0, 6), QByteArray("987654")); // wrong old code

        QCOMPARE(rig.engine().changeSecurityCode("987654", "55", "55"), QString());
        QVERIFY(rig.runUntilIdle(10'000));
        const QByteArray after = rig.device->memory().sliced(0x600, 256);
        // 0x6C0 is offset 192 in the 0x600 block; the new code "55" is followed by 0xFF.
        QCOMPARE(after.sliced(192, 3), QByteArray("55\xFF"));
        // Bytes 0..191 and 222..255 of the block stay as they were, so the code field covers
        // offsets 192..221.
        QCOMPARE(after.first(192), before.first(192));
        QCOMPARE(after.sliced(222), before.sliced(222));
    }
};

// The slots run under a QCoreApplication; because the Q_OBJECT class is declared in this .cpp, its
// moc output is included at the end.
QTEST_GUILESS_MAIN(CommandEngineTest)
#include "tst_commandengine.moc"

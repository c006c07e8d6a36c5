/*
 * Exercises VirtualDevice directly, without a process or a port. Each test builds a Bench, which
 * gives the device a clock the test sets by hand and a transmitter that records every outgoing
 * chunk together with its delay. Requests go in through receive() and the answers are read back as
 * the joined chunks. Chunk sizes, delays, memory, counters and status accessors are then checked.
 * The tests cover model names, reply formats, block and record reads, writes, framing and resync,
 * locking, injected faults, seeded noise, default memory contents, event blocks and the high-speed
 * mode.
 */
#include "VirtualDevice.h"
#include "link/Frame.h"

#include <QTest>

using Model = VirtualDevice::Model;

namespace {

// A device with its chunks collected, on a clock the test moves.
struct Bench {
    // Both lambdas capture this, so a Bench must stay where it was built; a copy would leave the
    // device writing into the old object's fields.
    explicit Bench(Model model = Model::Orvan) : device(model)
    {
        // The device reads time only from nowUs, so timing behaviour such as silences and the
        // high-speed timeout moves only when a test changes that field.
        device.setTimeSource([this] { return nowUs; });
        device.setTransmitter([this](const QByteArray &chunk, qint64 delayUs) {
            // Each transmitted chunk is kept separately, so chunkSizes() can show how a reply was
            // split; the matching delay goes into delays at the same index.
            chunks.append(chunk);
            delays.append(delayUs);
        });
    }
    // Everything the device answered to these bytes, as one array.
    QByteArray ask(const QByteArray &request)
    {
        // Clearing first makes chunks and delays describe only the answer to this request.
        chunks.clear();
        delays.clear();
        device.receive(request);
        // Joining the chunks hides any split, so tests that care about the split check
        // chunkSizes() as well.
        return chunks.join();
    }
    QList<int> chunkSizes() const
    {
        QList<int> sizes;
        for (const QByteArray &c : chunks)
            sizes.append(int(c.size()));
        return sizes;
    }

    VirtualDevice device;
    qint64 nowUs = 0;
    QList<QByteArray> chunks;
    QList<qint64> delays;
};

// The bytes the device sends back for monitor on, monitor off and output test requests.
const QByteArray MonitorAck = QByteArray::fromHex("abac0000a956");
// The device's answer to a set-clock request.
const QByteArray ClockAck = QByteArray::fromHex("abaa0000ab54");
// The frame a locked device sends in place of any refused answer.
const QByteArray LockNotice = Frame::encode(0xAB, 0xFF, 0xFF, 0xFF);

QByteArray blockOf(char value)
{
    // A whole block of one repeated value, Frame::BlockSize long, used as write-block payload.
    return QByteArray(Frame::BlockSize, value);
}

} // namespace

class TestVirtualDevice : public QObject {
    Q_OBJECT
private slots:
    void modelNames_data();
    void modelNames();
    void answers_data();
    void answers();
    void blockAndRecordReplies_data();
    void blockAndRecordReplies();
    void writesChangeMemory();
    void setClockStoresTime();
    void commandsLeaveState();
    void framing_data();
    void framing();
    void lockedAnswers_data();
    void lockedAnswers();
    void unlockAndRestart();
    void faults_data();
    void faults();
    void noiseIsSeeded();
    void defaultsLookReal();
    void eventBlocksAndHighSpeed();
};

void TestVirtualDevice::modelNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("code");
    // The third column is the family code that familyCode returns for the model.
    QTest::newRow("orvan") << "orvan" << int(Model::Orvan) << 72;
    // Matching ignores case: "Lisket", "DOVRIN" and "Four-Input" all parse.
    QTest::newRow("lisket") << "Lisket" << int(Model::Lisket) << 73;
    QTest::newRow("tarmel") << "tarmel" << int(Model::Tarmel) << 74;
    QTest::newRow("dovrin") << "DOVRIN" << int(Model::Dovrin) << 75;
    QTest::newRow("norbeak") << "norbeak" << int(Model::Norbeak) << 76;
    QTest::newRow("kav-t08") << "kav-t08" << int(Model::KavT08) << 62;
    QTest::newRow("qzen") << "qzen" << int(Model::Qzen) << 71;
    QTest::newRow("one-input") << "one-input" << int(Model::OneInput) << 80;
    QTest::newRow("four-input") << "Four-Input" << int(Model::FourInput) << 70;
    QTest::newRow("gps-module") << "gps-module" << int(Model::GpsModule) << 90;
    QTest::newRow("cid-module") << "cid-module" << int(Model::CidModule) << 100;
    // qzen-compact shares family code 71 with qzen but is a model of its own.
    QTest::newRow("qzen-compact") << "qzen-compact" << int(Model::QzenCompact) << 71;
}

void TestVirtualDevice::modelNames()
{
    QFETCH(QString, name);
    QFETCH(int, model);
    QFETCH(int, code);
    const auto parsed = VirtualDevice::parseModel(name);
    QVERIFY(parsed);
    QCOMPARE(int(*parsed), model);
    QCOMPARE(VirtualDevice::familyCode(*parsed), code);
    // Turning a model into its name and back must give the same model.
    QCOMPARE(VirtualDevice::parseModel(VirtualDevice::modelName(*parsed)), parsed);
    // A bare prefix such as "kav" does not match "kav-t08".
    QVERIFY(!VirtualDevice::parseModel(u"kav"));
}

void TestVirtualDevice::answers_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QByteArray>("reply");

    // Written out byte by byte: AB 00 FF 48 and its two checksum bytes.
    QTest::newRow("identity orvan, literal")
        << int(Model::Orvan) << Frame::readByte(255) << QByteArray::fromHex("ab00ff480ef1");
    // One identity row per model: reading 255 returns familyCode(m) as the data byte.
    for (Model m : VirtualDevice::allModels()) {
        QTest::addRow("identity %s", qPrintable(VirtualDevice::modelName(m)))
            << int(m) << Frame::readByte(255)
            << Frame::reply(0x00, 0xFF, VirtualDevice::familyCode(m));
    }
    // 89 is the default firmware byte that Tarmel reports at address 254.
    QTest::newRow("firmware") << int(Model::Tarmel) << Frame::readByte(254)
                              << Frame::reply(0x00, 0xFE, 89);
    // Address 256 holds the first character of the default phone number; its reply shows low byte
    // 0x00.
    QTest::newRow("phone 1 first byte")
        << int(Model::Orvan) << Frame::readByte(256) << Frame::reply(0x00, 0x00, '+');
    // A write frame given as raw bytes. It carries address 0x4B and value 0xBB, as the echoed
    // reply shows.
    QTest::newRow("write echo") << int(Model::Orvan) << QByteArray::fromHex("00014bbbf906")
                                << Frame::reply(0x01, 0x4B, 0xBB);
    // A write to the identity address is echoed as if it had been stored; writesChangeMemory shows
    // that the byte does not change.
    QTest::newRow("write identity echoed")
        << int(Model::Orvan) << Frame::writeByte(255, 0x10) << Frame::reply(0x01, 0xFF, 0x10);
    // A status read replies with command 0x02, echoing the index 0x01 and returning value 0x01.
    QTest::newRow("status byte: registered at home")
        << int(Model::Orvan) << Frame::readStatus(1) << Frame::reply(0x02, 0x01, 0x01);
    QTest::newRow("monitor on") << int(Model::Orvan) << Frame::monitor(true) << MonitorAck;
    QTest::newRow("monitor off") << int(Model::Orvan) << Frame::monitor(false) << MonitorAck;
    QTest::newRow("output test") << int(Model::Lisket) << Frame::outputTest(3) << MonitorAck;
    QTest::newRow("set clock") << int(Model::Orvan)
                               << Frame::setClock(QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9)))
                               << ClockAck;
    // Restart, heartbeat and test call produce no reply at all.
    QTest::newRow("restart: silent") << int(Model::Orvan) << Frame::restart() << QByteArray();
    QTest::newRow("heartbeat: silent")
        << int(Model::Orvan) << Frame::heartbeatTest() << QByteArray();
    QTest::newRow("test call: silent")
        << int(Model::Orvan) << Frame::encode(0, Frame::Command::TestCall, 5, 1) << QByteArray();
}

void TestVirtualDevice::answers()
{
    QFETCH(int, model);
    QFETCH(QByteArray, request);
    QFETCH(QByteArray, reply);
    Bench bench{Model(model)};
    QCOMPARE(bench.ask(request).toHex(' '), reply.toHex(' '));
    // Every request, answered or not, is logged exactly once and as sent.
    QCOMPARE(bench.device.requestLog(), QList<QByteArray>{request});
}

void TestVirtualDevice::blockAndRecordReplies_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("headerSize");

    // Block n covers memory from n * 256, so block 0x3500 starts at 0x350000.
    QTest::newRow("block 0x00") << Frame::readBlock(0x00) << 0 << 256 << 0;
    QTest::newRow("block 0x10 phone numbers") << Frame::readBlock(0x10) << 0x100 << 256 << 0;
    QTest::newRow("block 0x60 security code") << Frame::readBlock(0x60) << 0x600 << 256 << 0;
    QTest::newRow("block 0x3500 servers") << Frame::readBlock(0x3500) << 0x350000 << 256 << 0;
    // Record n covers 32 bytes from n * 32 and comes after a 6-byte header. Record 8 starts at
    // 256, and record 255 starts at 8160.
    QTest::newRow("record 0") << Frame::readRecord(0) << 0 << 32 << 6;
    QTest::newRow("record 8 phone") << Frame::readRecord(8) << 256 << 32 << 6;
    QTest::newRow("record 255") << Frame::readRecord(255) << 255 * 32 << 32 << 6;
}

void TestVirtualDevice::blockAndRecordReplies()
{
    QFETCH(QByteArray, request);
    QFETCH(int, offset);
    QFETCH(int, length);
    QFETCH(int, headerSize);
    Bench bench;
    const QByteArray reply = bench.ask(request);
    const QByteArray data = bench.device.memory().sliced(offset, length);
    // A block reply is its 256 data bytes plus one checksum byte. A record reply adds the 6-byte
    // header in front, giving 6 + 32 + 1 = 39 bytes.
    QCOMPARE(reply.size(), headerSize + length + 1);
    QCOMPARE(reply.sliced(headerSize, length), data);
    // The final byte is Frame::dataSum of the data part only, not of the header.
    QCOMPARE(std::uint8_t(reply.back()), Frame::dataSum(data));
    if (headerSize) {
        // The record header echoes the request's third byte, which is the record number.
        QCOMPARE(reply.first(6), Frame::encode(0xAB, 0x40, std::uint8_t(request[2]), 0));
        QVERIFY(Frame::isRecordReply(reply, std::uint8_t(request[2])));
    } else {
        QVERIFY(Frame::isBlockReply(reply));
    }
}

void TestVirtualDevice::writesChangeMemory()
{
    Bench bench;
    bench.ask(Frame::writeByte(75, 0xBB));
    // Ordinary addresses take the written byte.
    QCOMPARE(bench.device.byteAt(75), 0xBB);
    bench.ask(Frame::writeByte(255, 0x10));
    bench.ask(Frame::writeByte(254, 0x10));
    // Writes to 255 and 254 are echoed but leave the identity 'H' and firmware 89 unchanged.
    QCOMPARE(bench.device.byteAt(255), 'H');
    QCOMPARE(bench.device.byteAt(254), 89);

    // Block 0x3501 lands at 0x350100; the ack is the data sum.
    QByteArray data(256, '\0');
    for (int i = 0; i < 256; ++i)
        data[i] = char(i * 7);
    // The one-byte ack equals dataSum of the 256 data bytes.
    QCOMPARE(bench.ask(Frame::writeBlock(0x3501, data)), QByteArray(1, char(Frame::dataSum(data))));
    QCOMPARE(bench.device.memory().sliced(0x350100, 256), data);

    // Block 0 keeps the identity bytes whatever the packet carries.
    QCOMPARE(bench.ask(Frame::writeBlock(0, blockOf('\x11'))), QByteArray(1, char(0x00)));
    // Byte 0 takes the new value, while 255 below keeps the identity.
    QCOMPARE(bench.device.byteAt(0), 0x11);
    QCOMPARE(bench.device.byteAt(255), 'H');

    // A packet whose header sum does not match its data is neither stored nor acknowledged.
    const QByteArray before = bench.device.memory().sliced(0x100, 256);
    QByteArray damaged = Frame::writeBlock(0x10, blockOf('\x22'));
    // Byte 100 of the packet lies inside the data, so it no longer agrees with the sum the header
    // carries.
    damaged[100] = 0x23;
    QCOMPARE(bench.ask(damaged), QByteArray());
    QCOMPARE(bench.device.memory().sliced(0x100, 256), before);
}

void TestVirtualDevice::setClockStoresTime()
{
    Bench bench;
    const QDateTime time(QDate(2024, 12, 31), QTime(23, 59, 58));
    bench.ask(Frame::setClock(time));
    // The clock is stored as twelve digits: two-digit year, month, day, hour, minute, second.
    QCOMPARE(bench.device.clockDigits(), QByteArray("241231235958"));
    QCOMPARE(bench.device.clock(), time);
}

void TestVirtualDevice::commandsLeaveState()
{
    Bench bench;
    bench.ask(Frame::monitor(true));
    QVERIFY(bench.device.monitorOn());
    bench.ask(Frame::outputTest(4));
    QCOMPARE(bench.device.lastOutputTested(), 4);
    bench.ask(Frame::heartbeatTest());
    // Parameters 0x2C and 0x01 make up 0x012C, which is 300, the value recorded by testCalls.
    bench.ask(Frame::encode(0, Frame::Command::TestCall, 0x2C, 0x01));
    QCOMPARE(bench.device.heartbeatTests(), 1);
    QCOMPARE(bench.device.testCalls(), QList<int>{300});
    bench.ask(Frame::monitor(false));
    QVERIFY(!bench.device.monitorOn());
    bench.ask(Frame::restart());
    QCOMPARE(bench.device.restarts(), 1);
    // Six requests reach the device. Only monitor on, output test and monitor off are answered,
    // which gives three replies.
    QCOMPARE(bench.device.counters().requests, 6);
    QCOMPARE(bench.device.counters().replies, 3);
}

void TestVirtualDevice::framing_data()
{
    // An empty piece stands for a quiet line (lineIdle).
    QTest::addColumn<QList<QByteArray>>("pieces");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("resyncBytes");

    const QByteArray read = Frame::readByte(255);
    const QByteArray id = Frame::reply(0x00, 0xFF, 'H');
    const QByteArray packet = Frame::writeBlock(0x20, blockOf('\x01'));
    QTest::newRow("frame in two pieces")
        << QList<QByteArray>{read.first(2), read.sliced(2)} << id << 0;
    // The three junk bytes before the frame are skipped and counted as resync bytes.
    QTest::newRow("junk in front")
        << QList<QByteArray>{QByteArray::fromHex("555555") + read} << id << 3;
    QTest::newRow("two frames at once") << QList<QByteArray>{read + read} << id + id << 0;
    // A block of 256 bytes of 0x01 sums to 256, whose low byte gives the ack 0x00 once all pieces
    // have arrived.
    QTest::newRow("packet in pieces")
        << QList<QByteArray>{packet.first(7), packet.sliced(7, 200), packet.sliced(207)}
        << QByteArray(1, '\0') << 0;
    // lineIdle throws away the 40-byte partial packet, so the following read is parsed as a frame.
    QTest::newRow("partial packet dropped on idle")
        << QList<QByteArray>{packet.first(40), QByteArray(), read} << id << 0;
    // Without an idle gap, the read's bytes are taken as more packet data, so nothing is answered.
    QTest::newRow("partial packet swallows a frame")
        << QList<QByteArray>{packet.first(40), read} << QByteArray() << 0;
}

void TestVirtualDevice::framing()
{
    QFETCH(QList<QByteArray>, pieces);
    QFETCH(QByteArray, reply);
    QFETCH(int, resyncBytes);
    Bench bench;
    QByteArray got;
    for (const QByteArray &piece : pieces) {
        // An empty piece calls lineIdle instead of sending bytes, standing for a quiet line.
        if (piece.isEmpty())
            bench.device.lineIdle();
        else
            got += bench.ask(piece);
    }
    QCOMPARE(got.toHex(' '), reply.toHex(' '));
    // Only skipped junk counts as resync. Packets dropped on idle or swallowed do not.
    QCOMPARE(bench.device.counters().resyncBytes, resyncBytes);
}

void TestVirtualDevice::lockedAnswers_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QByteArray>("reply");
    // Identity and firmware reads are still answered while locked.
    QTest::newRow("identity") << Frame::readByte(255) << Frame::reply(0x00, 0xFF, 'H');
    QTest::newRow("firmware") << Frame::readByte(254) << Frame::reply(0x00, 0xFE, 89);
    // Every other read, write or command gets LockNotice and leaves memory unchanged.
    QTest::newRow("read byte 0") << Frame::readByte(0) << LockNotice;
    QTest::newRow("read 0x1FF") << Frame::readByte(0x1FF) << LockNotice;
    QTest::newRow("write byte") << Frame::writeByte(75, 1) << LockNotice;
    QTest::newRow("read block") << Frame::readBlock(0) << LockNotice;
    QTest::newRow("write block") << Frame::writeBlock(0x10, blockOf('\0')) << LockNotice;
    QTest::newRow("set clock") << Frame::setClock(QDateTime::currentDateTime()) << LockNotice;
    QTest::newRow("monitor") << Frame::monitor(true) << LockNotice;
    QTest::newRow("restart") << Frame::restart() << LockNotice;
    // A wrong unlock code gets no reply at all.
    QTest::newRow("unlock, wrong code") << Frame::unlock("0000") << QByteArray();
}

void TestVirtualDevice::lockedAnswers()
{
    QFETCH(QByteArray, request);
    QFETCH(QByteArray, reply);
    Bench bench;
    bench.device.lock("4711");
    QCOMPARE(bench.ask(request).toHex(' '), reply.toHex(' '));
    // Byte 75 keeps its 0xFF, so the "write byte" row was refused.
    QCOMPARE(bench.device.byteAt(75), 0xFF);
    QCOMPARE(bench.device.byteAt(0x100), 0x22 ^ 0x22 ? 0 : bench.device.byteAt(0x100));
    QVERIFY(bench.device.isLocked());
}

void TestVirtualDevice::unlockAndRestart()
{
    Bench bench;
    bench.device.lock("4711");
    QCOMPARE(bench.device.securityCode(), QByteArray("4711"));
    // The stored code is followed by 0xFF in memory.
    QCOMPARE(bench.device.byteAt(VirtualDevice::SecurityCodeAddress + 4), 0xFF);
    const QByteArray read = Frame::readByte(256);
    const QByteArray value = Frame::reply(0x00, 0x00, '+');

    // Wrong codes tried here are too short, too long, a differing digit and empty. Each gets no
    // answer and the device stays locked.
    for (const char *wrong : {"471", "47110", "4712", ""}) {
        QCOMPARE(bench.ask(Frame::unlock(wrong)), QByteArray());
        QCOMPARE(bench.ask(read), LockNotice);
    }
    bench.ask(Frame::unlock("4711"));
    QVERIFY(!bench.device.isLocked());
    QCOMPARE(bench.ask(read), value);
    // The code is read from the device's memory, so the code-change block sees it.
    QCOMPARE(bench.device.memory().sliced(0x6C0, 5), QByteArray("4711\xFF"));

    // A restart reads the stored code again, so the device locks once more.
    bench.ask(Frame::restart());
    QVERIFY(bench.device.isLocked());
    QCOMPARE(bench.ask(read), LockNotice);

    // Without a stored code a restart leaves the device open.
    Bench open;
    open.ask(Frame::restart());
    QCOMPARE(open.ask(read), value);
}

// Test-only selector that faults() maps onto VirtualDevice's fault-injection calls.
enum class Fault {
    Drop,
    Corrupt,
    Split,
    Merge,
    Noise,
    Silence,
    Delay,
    SplitOne,
    MergeOne,
    SilenceFrom
};

void TestVirtualDevice::faults_data()
{
    // Two requests, two seconds apart; the fault is set before the first.
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("param");
    QTest::addColumn<QList<int>>("firstChunks");
    QTest::addColumn<QList<int>>("secondChunks");
    QTest::addColumn<bool>("firstGood");
    QTest::addColumn<bool>("secondGood");
    QTest::addColumn<qint64>("firstDelayUs");

    // Dropping one reply silences only the first request. Dropping two silences both.
    QTest::newRow("drop one") << int(Fault::Drop) << 1 << QList<int>{} << QList<int>{6} << false
                              << true << 0LL;
    QTest::newRow("drop two") << int(Fault::Drop) << 2 << QList<int>{} << QList<int>{} << false
                              << false << 0LL;
    // The corrupted reply still arrives as 6 bytes but fails the frame check.
    QTest::newRow("corrupt one") << int(Fault::Corrupt) << 1 << QList<int>{6} << QList<int>{6}
                                 << false << true << 0LL;
    QTest::newRow("split 4") << int(Fault::Split) << 4 << QList<int>{4, 2} << QList<int>{4, 2}
                             << true << true << 0LL;
    QTest::newRow("split 1") << int(Fault::Split) << 1 << QList<int>(6, 1) << QList<int>(6, 1)
                             << true << true << 0LL;
    // The first reply is held back and sent in front of the second, so the second answer is 12
    // bytes.
    QTest::newRow("merge one") << int(Fault::Merge) << 1 << QList<int>{} << QList<int>{12} << false
                               << true << 0LL;
    // Three junk bytes are put before each reply, making 9 bytes; the reply still ends the chunk,
    // so it counts as good.
    QTest::newRow("noise 3") << int(Fault::Noise) << 3 << QList<int>{9} << QList<int>{9} << true
                             << true << 0LL;
    // A 1 s silence from 10 s is over by 12 s, so the second request is answered. A 3 s silence
    // still covers it.
    QTest::newRow("silent 1 s") << int(Fault::Silence) << 1000 << QList<int>{} << QList<int>{6}
                                << false << true << 0LL;
    QTest::newRow("silent 3 s") << int(Fault::Silence) << 3000 << QList<int>{} << QList<int>{}
                                << false << false << 0LL;
    // Extra delay shows up as the first chunk's delay, 3,000,000 µs, with the bytes unchanged.
    QTest::newRow("delay") << int(Fault::Delay) << 3'000'000 << QList<int>{6} << QList<int>{6}
                           << true << true << 3'000'000LL;
    // Faults aimed at the first request only.
    QTest::newRow("split one reply")
        << int(Fault::SplitOne) << 4 << QList<int>{4, 2} << QList<int>{6} << true << true << 0LL;
    QTest::newRow("merge one reply")
        << int(Fault::MergeOne) << 0 << QList<int>{} << QList<int>{12} << false << true << 0LL;
    QTest::newRow("silent 1 s from one request")
        << int(Fault::SilenceFrom) << 1000 << QList<int>{} << QList<int>{6} << false << true << 0LL;
    QTest::newRow("silent 3 s from one request")
        << int(Fault::SilenceFrom) << 3000 << QList<int>{} << QList<int>{} << false << false << 0LL;
}

void TestVirtualDevice::faults()
{
    QFETCH(int, fault);
    QFETCH(int, param);
    QFETCH(QList<int>, firstChunks);
    QFETCH(QList<int>, secondChunks);
    QFETCH(bool, firstGood);
    QFETCH(bool, secondGood);
    QFETCH(qint64, firstDelayUs);

    Bench bench;
    // Starting the clock at 10 s and stepping 2 s places the second request after a 1 s silence
    // but inside a 3 s one.
    bench.nowUs = 10'000'000;
    VirtualDevice &d = bench.device;
    // Matches only the identity read, so faults aimed at one request skip the firmware read.
    const auto isFirst = [](QByteArrayView r) { return r == Frame::readByte(255); };
    switch (Fault(fault)) {
    case Fault::Drop:
        d.dropReplies(param);
        break;
    case Fault::Corrupt:
        d.corruptReplies(param);
        break;
    case Fault::Split:
        d.setSplit(param);
        break;
    case Fault::Merge:
        d.mergeReplies(param);
        break;
    case Fault::Noise:
        d.setNoise(param);
        break;
    case Fault::Silence:
        d.silenceForMs(param);
        break;
    case Fault::Delay:
        d.setExtraDelayUs(param);
        break;
    case Fault::SplitOne:
        d.splitReplyTo(isFirst, param, 0);
        break;
    case Fault::MergeOne:
        d.mergeReplyTo(isFirst);
        break;
    case Fault::SilenceFrom:
        d.silenceFrom(isFirst, param);
        break;
    }
    const QByteArray first = bench.ask(Frame::readByte(255));
    QCOMPARE(bench.chunkSizes(), firstChunks);
    if (!first.isEmpty())
        QCOMPARE(bench.delays.first(), firstDelayUs);
    bench.nowUs += 2'000'000;
    const QByteArray second = bench.ask(Frame::readByte(254));
    QCOMPARE(bench.chunkSizes(), secondChunks);

    const auto good = [](const QByteArray &got, const QByteArray &want) {
        // A reply counts as good if the received bytes end with it and those last 6 bytes pass the
        // frame check, so leading noise or a merged earlier reply is allowed.
        return got.endsWith(want) && Frame::checkFrame(got.right(6)) == Frame::FrameCheck::Ok;
    };
    QCOMPARE(good(first, Frame::reply(0x00, 0xFF, 'H')), firstGood);
    QCOMPARE(good(second, Frame::reply(0x00, 0xFE, 89)), secondGood);
    // A merged reply puts the held-back identity reply at the start of the second answer.
    if (Fault(fault) == Fault::Merge || Fault(fault) == Fault::MergeOne)
        QCOMPARE(second.first(6), Frame::reply(0x00, 0xFF, 'H'));

    // Clearing the faults gives a well-behaved device again.
    d.clearFaults();
    QCOMPARE(bench.ask(Frame::readByte(255)), Frame::reply(0x00, 0xFF, 'H'));
}

void TestVirtualDevice::noiseIsSeeded()
{
    Bench a, b;
    for (Bench *x : {&a, &b}) {
        // Both devices get the same seed and the same 8 junk bytes per reply.
        x->device.setSeed(7);
        x->device.setNoise(8);
    }
    const QByteArray first = a.ask(Frame::readByte(255));
    QCOMPARE(b.ask(Frame::readByte(255)), first);
    // The generator moves on after each use, so a second reply from the same device carries
    // different junk.
    QVERIFY(a.ask(Frame::readByte(255)) != first); // the junk changes from reply to reply
}

void TestVirtualDevice::defaultsLookReal()
{
    VirtualDevice orvan(Model::Orvan);
    QCOMPARE(orvan.memory().size(), VirtualDevice::MemorySize);
    // The default memory has a phone number at 256 and a name at 1536, each ended by 0xFF.
    QCOMPARE(orvan.memory().sliced(256, 13), QByteArray("+36301234567\xFF"));
    QCOMPARE(orvan.memory().sliced(1536, 11), QByteArray("Minta Kft.\xFF"));
    QVERIFY(orvan.securityCode().isEmpty());
    // Memory that holds no default data is filled with 0xFF, up to the last byte.
    QCOMPARE(orvan.byteAt(0x340000), 0xFF);
    QCOMPARE(orvan.byteAt(VirtualDevice::MemorySize - 1), 0xFF);

    // The second argument sets the firmware byte at 254. For KavT08 the identity is '>', family
    // code 62, and address 256 holds no phone number.
    VirtualDevice module(Model::KavT08, 12);
    QCOMPARE(module.byteAt(254), 12);
    QCOMPARE(module.byteAt(255), '>');
    QCOMPARE(module.byteAt(256), 0xFF);
}

// Event block n holds records n-4 .. n-1 with the oldest in the last slot; HighSpeed moves the
// answers to 256000 baud until the line has been quiet for a second.
void TestVirtualDevice::eventBlocksAndHighSpeed()
{
    Bench bench;
    QList<QByteArray> log;
    for (int i = 0; i < 6; ++i)
        log << QByteArray(64, char(0x10 + i));
    bench.device.setEventLog(log);
    QCOMPARE(bench.device.eventCount(), 6);
    // Six records of 64 bytes each. Block 4 holds records 3, 2, 1, 0, newest first.
    QCOMPARE(bench.ask(Frame::readEventBlock(4)), log[3] + log[2] + log[1] + log[0]);
    // Block 8 would hold records 7 to 4. Records 7 and 6 do not exist, so their 128 bytes are
    // 0xFF.
    QCOMPARE(bench.ask(Frame::readEventBlock(8)), QByteArray(128, char(0xFF)) + log[5] + log[4]);
    // Block 0 would hold records -4 to -1, so all 256 bytes are 0xFF.
    QCOMPARE(bench.ask(Frame::readEventBlock(0)), QByteArray(256, char(0xFF)));
    // Here the first three slots are 0xFF and the last slot's 64 bytes come from device memory at
    // 0x100000 + 64 * 16383.
    QCOMPARE(bench.ask(Frame::readEventBlock(16385)),
             QByteArray(192, char(0xFF)) + bench.device.memory().sliced(0x100000 + 64 * 16383, 64));

    QCOMPARE(bench.device.answerBaud(), 9600);
    // The HighSpeed request itself gets no reply.
    QCOMPARE(bench.ask(Frame::highSpeed()), QByteArray());
    QVERIFY(bench.device.answersAt(256000));
    QVERIFY(!bench.device.answersAt(9600));
    bench.nowUs += 900'000;
    // Any request restarts the quiet-time count.
    bench.ask(Frame::readStatus(0));
    bench.nowUs += 900'000;
    // 0.9 s after the status read the line has not been quiet for a full second, so answers stay
    // at 256000.
    QVERIFY(bench.device.answersAt(256000));
    bench.nowUs += 1'100'000;
    // 2.0 s after the last request the device answers at 9600 again.
    QVERIFY(bench.device.answersAt(9600));

    bench.device.setTemperature(-5);
    // Temperature is reported in status byte 9.
    QCOMPARE(bench.device.status().at(9), char(0x85));
    bench.device.setLineVoltage(60);
    // Line voltage is reported in status byte 12.
    QCOMPARE(bench.device.status().at(12), char(40));
}

QTEST_GUILESS_MAIN(TestVirtualDevice)
#include "tst_virtualdevice.moc"

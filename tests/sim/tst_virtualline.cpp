/*
 * Checks the virtual serial line's byte timing: at 9600 baud six bytes take 6250 us, so each byte
 * costs ten bit times at the link's baud rate, the device answers after the line's latency, and
 * the line's trace records each direction's start and end. Each test builds a Rig, opens the link
 * on ttyV0, writes frames and advances the virtual scheduler. It then compares the arrivals the
 * link's received signal noted, the device's request log and the trace.
 */
#include "VirtualDevice.h"
#include "VirtualLine.h"
#include "VirtualScheduler.h"
#include "VirtualSerialLink.h"
#include "link/Frame.h"

#include <QTest>

namespace {

// A line with one Orvan on "ttyV0" and a link that notes when each chunk arrived.
struct Rig {
    Rig()
    {
        line.attach(QStringLiteral("ttyV0"), &device);
        // Each chunk is stamped with the scheduler's virtual time in microseconds, which the
        // timing rows compare against.
        QObject::connect(link.get(), &SerialLink::received, [this](const QByteArray &bytes) {
            arrivals.append({scheduler.nowUs(), bytes});
        });
    }
    // All received chunks joined in arrival order, for checks on content however the replies were
    // split.
    QByteArray receivedBytes() const
    {
        QByteArray all;
        for (const auto &a : arrivals)
            all += a.second;
        return all;
    }

    VirtualScheduler scheduler;
    VirtualDevice device; // outlives the line, which unhooks it when it goes
    // Declared after scheduler and device, so it is built with both and destroyed before them.
    VirtualLine line{scheduler};
    // Declared after the line it comes from, so it is destroyed first.
    std::unique_ptr<VirtualSerialLink> link = line.createLink();
    QList<std::pair<qint64, QByteArray>> arrivals;
};

} // namespace

class TestVirtualLine : public QObject {
    Q_OBJECT
private slots:
    void replyTiming_data();
    void replyTiming();
    void speedMismatchIsDeaf();
    void exclusiveOpen();
    void writesQueueInOrder();
    void closeDropsInFlight();
    void pauseResetsPartialRequest();
    void splitRepliesArriveApart();
};

void TestVirtualLine::replyTiming_data()
{
    QTest::addColumn<int>("baud");
    QTest::addColumn<qint64>("latencyUs");
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<qint64>("requestEndUs");
    QTest::addColumn<qint64>("arrivalUs");

    // 6 bytes at 9600 baud: 6.25 ms each way.
    QTest::newRow("frame 9600") << 9600 << 2000LL << Frame::readByte(255) << 6250LL << 14500LL;
    // At 4800 each byte takes twice as long: 12500 us out, 2000 us latency and 12500 us back give
    // 27000.
    QTest::newRow("frame 4800") << 4800 << 2000LL << Frame::readByte(255) << 12500LL << 27000LL;
    // At 256000 six bytes take 234.375 us, kept as 234; with no latency the reply ends at 468.
    QTest::newRow("frame 256000, no latency")
        << 256000 << 0LL << Frame::readByte(255) << 234LL << 468LL;
    // 257 bytes back at 9600: 267.708 ms.
    QTest::newRow("block 9600") << 9600 << 2000LL << Frame::readBlock(0) << 6250LL << 275958LL;
    // 262 bytes out (272.916 ms), 1 byte back (1.041 ms).
    QTest::newRow("write block 9600")
        << 9600 << 5000LL << Frame::writeBlock(0x10, QByteArray(256, '\x01')) << 272916LL
        << 278957LL;
}

void TestVirtualLine::replyTiming()
{
    QFETCH(int, baud);
    QFETCH(qint64, latencyUs);
    QFETCH(QByteArray, request);
    QFETCH(qint64, requestEndUs);
    QFETCH(qint64, arrivalUs);

    Rig rig;
    // With answer baud 0 the device replies at every row's speed; speedMismatchIsDeaf expects a
    // nonzero value to limit it.
    rig.device.setAnswerBaud(0);
    rig.line.setLatencyUs(latencyUs);
    rig.link->setBaudRate(baud);
    QVERIFY(rig.link->open(QStringLiteral("ttyV0")));
    QCOMPARE(rig.link->write(request), request.size());
    // advance counts milliseconds and advanceUs microseconds: 2 s of virtual time covers the
    // slowest row, which ends at 278957 us.
    rig.scheduler.advance(2000);

    // Without setSplit the reply arrives as a single chunk.
    QCOMPARE(rig.arrivals.size(), 1);
    QCOMPARE(rig.arrivals[0].first, arrivalUs);
    const auto &trace = rig.line.trace();
    QCOMPARE(trace.size(), 2);
    QCOMPARE(trace[0].direction, VirtualLine::Direction::ToDevice);
    QCOMPARE(trace[0].startUs, 0);
    QCOMPARE(trace[0].endUs, requestEndUs);
    QCOMPARE(trace[0].bytes, request);
    QCOMPARE(trace[1].direction, VirtualLine::Direction::FromDevice);
    // For frame 9600: 6250 + 2000 = 8250, and the 6-byte reply ends 6250 us later at 14500.
    QCOMPARE(trace[1].startUs, requestEndUs + latencyUs);
    QCOMPARE(trace[1].endUs, arrivalUs);
    QCOMPARE(trace[1].bytes, rig.arrivals[0].second);
}

void TestVirtualLine::speedMismatchIsDeaf()
{
    Rig rig;
    rig.device.setAnswerBaud(4800);
    QVERIFY(rig.link->open(QStringLiteral("ttyV0")));
    rig.link->write(Frame::readByte(255)); // at 9600
    rig.scheduler.advance(1000);
    // A speed mismatch means the device never logs the request, not merely that it stays silent.
    QVERIFY(rig.arrivals.isEmpty());
    QVERIFY(rig.device.requestLog().isEmpty());

    rig.link->setBaudRate(4800);
    rig.link->write(Frame::readByte(255));
    rig.scheduler.advance(1000);
    QCOMPARE(rig.receivedBytes(), Frame::reply(0x00, 0xFF, 'H'));
}

void TestVirtualLine::exclusiveOpen()
{
    Rig rig;
    rig.line.addPort(QStringLiteral("ttyS9"));
    auto other = rig.line.createLink();

    QVERIFY(!other->open(QStringLiteral("ttyV7"))); // no such port
    QVERIFY(rig.link->open(QStringLiteral("ttyV0")));
    QVERIFY(!other->open(QStringLiteral("ttyV0"))); // held
    QVERIFY(!other->isOpen());
    QCOMPARE(other->write(Frame::readByte(255)), 0);

    // A port without a device opens, but nothing answers on it.
    QVERIFY(other->open(QStringLiteral("ttyS9")));
    // write reports all 6 bytes accepted even though no device is attached to the port.
    QCOMPARE(other->write(Frame::readByte(255)), 6);
    rig.scheduler.advance(500);

    rig.link->close();
    QVERIFY(other->open(QStringLiteral("ttyV0"))); // closes ttyS9 first
    // This succeeds only because reopening other released ttyS9.
    QVERIFY(rig.link->open(QStringLiteral("ttyS9")));
    // Reopening the port already held is fine.
    QVERIFY(other->open(QStringLiteral("ttyV0")));
    other.reset(); // destroying a link frees its port
    // rig.link moves from ttyS9 to ttyV0, which succeeds only once other is gone.
    QVERIFY(rig.link->open(QStringLiteral("ttyV0")));
    // Nothing reached an answering device: the write on the closed link returned 0, and ttyS9 has
    // no device.
    QVERIFY(rig.arrivals.isEmpty());
}

void TestVirtualLine::writesQueueInOrder()
{
    Rig rig;
    QVERIFY(rig.link->open(QStringLiteral("ttyV0")));
    const QByteArray reads = Frame::readByte(255) + Frame::readByte(254);
    // One request is split over two writes at the frame boundary, and the device still logs two
    // whole requests.
    rig.link->write(reads.first(6));
    rig.link->write(reads.sliced(6));
    rig.link->write(Frame::readByte(256));
    rig.scheduler.advance(1000);

    QCOMPARE(rig.device.requestLog(),
             (QList<QByteArray>{Frame::readByte(255), Frame::readByte(254), Frame::readByte(256)}));
    QCOMPARE(rig.receivedBytes(), Frame::reply(0x00, 0xFF, 'H') + Frame::reply(0x00, 0xFE, 89) +
                                      Frame::reply(0x00, 0x00, '+'));
    const auto &trace = rig.line.trace();
    // Queued writes go out back to back, so each request starts where the previous one ended.
    QCOMPARE(trace[1].startUs, trace[0].endUs);
    QCOMPARE(trace[2].startUs, trace[1].endUs);
    // Replies of back-to-back requests follow each other on the device's wire.
    QCOMPARE(rig.arrivals[1].first, rig.arrivals[0].first + 6250);
}

void TestVirtualLine::closeDropsInFlight()
{
    Rig rig;
    QVERIFY(rig.link->open(QStringLiteral("ttyV0")));
    rig.link->write(Frame::writeByte(75, 0x42));
    rig.scheduler.advanceUs(3000); // still on the wire
    rig.link->close();
    // Closing mid-write drops the request, so the device never logs it.
    rig.scheduler.advance(100);
    QVERIFY(rig.device.requestLog().isEmpty());

    QVERIFY(rig.link->open(QStringLiteral("ttyV0")));
    rig.link->write(Frame::readByte(255));
    rig.scheduler.advanceUs(10'000); // the device has answered, the reply is on its way
    // At 10000 us the request has ended at 6250 and the reply started at 8250, 1750 us into its
    // 6250 us.
    QCOMPARE(rig.device.requestLog().size(), 1);
    rig.link->close();
    QVERIFY(rig.link->open(QStringLiteral("ttyV0")));
    rig.scheduler.advance(100);
    // Closing and reopening drops the reply that was still in flight, so nothing arrives after the
    // reopen.
    QVERIFY(rig.arrivals.isEmpty());
}

void TestVirtualLine::pauseResetsPartialRequest()
{
    Rig rig;
    QVERIFY(rig.link->open(QStringLiteral("ttyV0")));
    // A 262-byte write request, of which only the first 60 bytes are sent.
    const QByteArray packet = Frame::writeBlock(0x10, QByteArray(256, '\x05'));
    rig.link->write(packet.first(30));
    rig.scheduler.advance(40);
    rig.link->write(packet.sliced(30, 30)); // within 50 ms: still the same request
    rig.scheduler.advance(100);
    // The device holds the 60 bytes of the unfinished request.
    QCOMPARE(rig.device.pendingInput(), 60);
    rig.link->write(Frame::readByte(255)); // after a pause: a fresh request
    rig.scheduler.advance(100);
    QCOMPARE(rig.receivedBytes(), Frame::reply(0x00, 0xFF, 'H'));
    // The fresh read is answered alone, and the 60 stale bytes count as one discarded partial.
    QCOMPARE(rig.device.counters().partialsDiscarded, 1);
}

void TestVirtualLine::splitRepliesArriveApart()
{
    Rig rig;
    // With split 2 the test expects the 6-byte reply in three 2-byte chunks, each taking 2083 us
    // at 9600.
    rig.device.setSplit(2);
    QVERIFY(rig.link->open(QStringLiteral("ttyV0")));
    rig.link->write(Frame::readByte(255));
    rig.scheduler.advance(100);
    QCOMPARE(rig.arrivals.size(), 3);
    QCOMPARE(rig.receivedBytes(), Frame::reply(0x00, 0xFF, 'H'));
    // The first chunk lands at request end 6250, plus the default latency of 2000, plus one 2-byte
    // chunk of 2083.
    QCOMPARE(rig.arrivals[0].first, 6250 + 2000 + 2083);
    QCOMPARE(rig.arrivals[1].first - rig.arrivals[0].first, 2083);
    QCOMPARE(rig.arrivals[2].first - rig.arrivals[1].first, 2083);
}

QTEST_GUILESS_MAIN(TestVirtualLine)
#include "tst_virtualline.moc"

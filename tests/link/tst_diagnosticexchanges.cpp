#include "EngineRig.h"
#include "LineFaults.h"
#include "VirtualEventLog.h"
#include "diagnostics/EventRecord.h"
#include "diagnostics/StatusReport.h"
#include "link/Frame.h"
#include "session/CommunicatorSession.h"

#include <QSignalSpy>
#include <QTest>

namespace {
CommandEngine::Environment usbEnvironment(bool usb)
{
    CommandEngine::Environment env;
    env.usbConnection = [usb] { return usb; };
    return env;
}

// The session's engine against a virtual device on COM1, in virtual time, its firmware known.
struct Rig : EngineRig {
    Rig(VirtualDevice::Model model, int firmware, bool usb = false)
        : EngineRig(model, firmware, usbEnvironment(usb))
    {
        engine().setFirmwareVersion(firmware);
    }
    bool idleWithin(qint64 ms) { return runUntilIdle(ms); }
    // The speed of each request of one command on the wire.
    QList<int> requestBauds(Frame::Command command) const
    {
        QList<int> out;
        for (const VirtualLine::TraceEntry &e : line.trace())
            if (e.direction == VirtualLine::Direction::ToDevice && e.bytes.size() >= 2 &&
                std::uint8_t(e.bytes[1]) == std::uint8_t(command))
                out << e.baud;
        return out;
    }
};

QList<QByteArray> events(int count)
{
    return VirtualEventLog::day(count, TestTime, 7);
}

QList<QByteArray> statusRequests(int from, int to)
{
    QList<QByteArray> out;
    for (int n = from; n < to; ++n)
        out << Frame::readStatus(std::uint8_t(n));
    return out;
}

enum class Fault { None, Drop, Corrupt, Noise, Split };
enum class Targeted { None, SilenceMidway, HalvesAcrossTheTimeout };
void applyFault(VirtualDevice &device, Fault fault)
{
    switch (fault) {
    case Fault::None:
        break;
    case Fault::Drop:
        device.dropReplies(2);
        break;
    case Fault::Corrupt:
        device.corruptReplies(2);
        break;
    case Fault::Noise:
        device.setNoise(3);
        break;
    case Fault::Split:
        device.setSplit(5, 300);
        break;
    }
}
} // namespace
Q_DECLARE_METATYPE(Fault)
Q_DECLARE_METATYPE(Targeted)

class DiagnosticExchangesTest : public QObject {
    Q_OBJECT
private slots:
    void statusRoundsFollowTheDevice();
    void statusRoundSurvivesLineFaults_data();
    void statusRoundSurvivesLineFaults();
    void statusBlockOf32Bytes();
    void eventLogRead_data();
    void eventLogRead();
    void eventLogAtHighSpeed();
    void eventLogOnAPacedLine_data();
    void eventLogOnAPacedLine();
    void eventLogOfAFullDevice();
    void eventLogStopAndBadBlocks();
    void eventLogThroughAFaultyLine_data();
    void eventLogThroughAFaultyLine();
    void eventLogWithDamagedBytes_data();
    void eventLogWithDamagedBytes();
    void signalHistory_data();
    void signalHistory();
    void signalHistoryRepeatsADamagedBlock();
};

// A round asks for bytes 0-15 in order, exactly; the next round reads what the device shows
// then; nothing enters the configuration image; closing ends the poll.
void DiagnosticExchangesTest::statusRoundsFollowTheDevice()
{
    Rig rig(VirtualDevice::Model::Tarmel, 89);
    rig.device->setModuleState(0);
    rig.device->setStatusByte(11, 16);
    rig.device->setTemperature(-5);
    rig.device->setStatusByte(12, 40);
    StatusPoll &poll = rig.session->statusPoll();
    QSignalSpy rounds(&poll, &StatusPoll::roundCompleted);
    poll.start(rig.engine());
    QVERIFY(rig.time.runUntil([&] { return rounds.size() == 1; }, 10'000));
    QCOMPARE(rig.requests(Frame::Command::ReadStatus), statusRequests(0, 16));
    QCOMPARE(rig.device->requestLog().first(), QByteArray::fromHex("020200 00fc03"));
    const QByteArray first = rounds.at(0).at(0).toByteArray();
    QCOMPARE(first, rig.device->status().first(16));
    const StatusReport report = StatusReport::decode(first, 74, 89);
    QCOMPARE(report.moduleState, QStringLiteral("SMS sending..."));
    QCOMPARE(report.temperature, std::optional<int>(-5));
    QCOMPARE(report.lineVoltage, std::optional<int>(60));

    rig.device->setInputs(0b0011);
    rig.device->setSignal(4);
    QVERIFY(rig.time.runUntil([&] { return rounds.size() == 2; }, 10'000));
    const QByteArray second = rounds.at(1).at(0).toByteArray();
    QCOMPARE(std::uint8_t(second[0]), 0b0011);
    QCOMPARE(std::uint8_t(second[3]), 4);
    QCOMPARE(rig.requests(Frame::Command::ReadStatus),
             statusRequests(0, 16) + statusRequests(0, 16));
    QCOMPARE(rig.session->image(), MemoryImage());

    poll.stop(rig.engine());
    QCOMPARE(rig.engine().commandCode(), 0);
    const qsizetype sent = rig.device->requestLog().size();
    rig.time.advance(10'000);
    QCOMPARE(rig.device->requestLog().size(), sent);
    QVERIFY(!rig.link->isOpen());
}

void DiagnosticExchangesTest::statusRoundSurvivesLineFaults_data()
{
    QTest::addColumn<Fault>("fault");
    QTest::newRow("dropped replies") << Fault::Drop;
    QTest::newRow("damaged checksums") << Fault::Corrupt;
    QTest::newRow("junk before every reply") << Fault::Noise;
    QTest::newRow("replies in pieces") << Fault::Split;
}

void DiagnosticExchangesTest::statusRoundSurvivesLineFaults()
{
    QFETCH(Fault, fault);
    Rig rig(VirtualDevice::Model::Orvan, 89);
    for (int n = 0; n < 16; ++n)
        rig.device->setStatusByte(n, std::uint8_t(0x30 + n));
    applyFault(*rig.device, fault);
    StatusPoll &poll = rig.session->statusPoll();
    QSignalSpy rounds(&poll, &StatusPoll::roundCompleted);
    poll.start(rig.engine());
    QVERIFY(rig.time.runUntil([&] { return rounds.size() == 2; }, 120'000));
    for (const QList<QVariant> &round : rounds)
        QCOMPARE(round.at(0).toByteArray(), rig.device->status().first(16));
}

void DiagnosticExchangesTest::statusBlockOf32Bytes()
{
    Rig rig(VirtualDevice::Model::Orvan, 25);
    rig.engine().setDeviceType(100);
    const QByteArray digits = QByteArray::fromHex("05060708 0a0a0101 03010a0a 0102030a");
    rig.device->status().replace(16, 16, digits);
    StatusPoll &poll = rig.session->statusPoll();
    QSignalSpy rounds(&poll, &StatusPoll::roundCompleted);
    poll.start(rig.engine());
    QVERIFY(rig.time.runUntil([&] { return rounds.size() == 1; }, 20'000));
    QCOMPARE(rig.requests(Frame::Command::ReadStatus), statusRequests(0, 32));
    const StatusReport r = StatusReport::decode(rounds.at(0).at(0).toByteArray(), 100, 25);
    QVERIFY(r.contactId);
    QCOMPARE(r.contactId->account, QStringLiteral("5678"));
    QCOMPARE(r.contactId->eventCode, QStringLiteral("E131"));
    QCOMPARE(r.contactId->partitionZone, QStringLiteral("00123"));
}

// Block requests carry 4 + the records read so far, each asked twice (a block counts when two
// readings agree); the first empty record ends the log, also when it is the first record of a
// block.
void DiagnosticExchangesTest::eventLogRead_data()
{
    QTest::addColumn<int>("records");
    QTest::addColumn<QList<int>>("requests");
    QTest::newRow("empty log") << 0 << QList<int>{4, 4};
    QTest::newRow("three") << 3 << QList<int>{4, 4};
    QTest::newRow("one block exactly: next block all 0xFF") << 4 << QList<int>{4, 4, 8, 8};
    QTest::newRow("ten") << 10 << QList<int>{4, 4, 8, 8, 12, 12};
}

void DiagnosticExchangesTest::eventLogRead()
{
    QFETCH(int, records);
    QFETCH(QList<int>, requests);
    Rig rig(VirtualDevice::Model::Orvan, 89);
    QList<QByteArray> log = events(records);
    if (records > 2)
        log[2][0] = char(99); // unknown code: shown, never the end
    rig.device->setEventLog(log);
    EventLogRead &read = rig.session->eventLog();
    QSignalSpy rows(&read, &EventLogRead::recordRead);
    QSignalSpy finished(&read, &EventLogRead::finished);
    read.start(rig.engine());
    QVERIFY(rig.idleWithin(60'000));

    QList<QByteArray> expected;
    for (int r : requests)
        expected << Frame::readEventBlock(std::uint16_t(r));
    QCOMPARE(rig.requests(Frame::Command::ReadEventBlock), expected);
    QCOMPARE(expected.first(), QByteArray::fromHex("00080400f40b"));
    QVERIFY(rig.requests(Frame::Command::HighSpeed).isEmpty());
    QCOMPARE(rig.requestBauds(Frame::Command::ReadEventBlock), QList<int>(requests.size(), 9600));
    QCOMPARE(rows.size(), records);
    for (int i = 0; i < records; ++i) {
        QCOMPARE(rows.at(i).at(0).toInt(), i + 1);
        QCOMPARE(rows.at(i).at(1).toByteArray(), log.at(i));
    }
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.at(0), (QList<QVariant>{records, true}));
    if (records > 2)
        QCOMPARE(EventRecord::decode(rows.at(2).at(1).toByteArray(), {}).event,
                 QStringLiteral("Ismeretlen/99"));
}

// Over USB from firmware 8.8 on: HighSpeed at the line's speed, then the blocks at 256000.
void DiagnosticExchangesTest::eventLogAtHighSpeed()
{
    Rig rig(VirtualDevice::Model::Orvan, 88, true);
    rig.device->setEventLog(events(9));
    EventLogRead &read = rig.session->eventLog();
    QSignalSpy rows(&read, &EventLogRead::recordRead);
    read.start(rig.engine());
    QVERIFY(rig.idleWithin(10'000));
    QCOMPARE(rig.device->requestLog().first(), QByteArray::fromHex("55f50000b649"));
    QCOMPARE(rig.requestBauds(Frame::Command::HighSpeed), QList<int>{9600});
    QCOMPARE(rig.requestBauds(Frame::Command::ReadEventBlock), QList<int>(6, 256000));
    QCOMPARE(rows.size(), 9);
    // The idle engine closes the port at the normal speed again.
    rig.time.advance(5'000);
    QVERIFY(!rig.link->isOpen());
    QCOMPARE(rig.link->baudRate(), 9600);

    // Firmware 8.7, or Bluetooth: no speed change.
    Rig older(VirtualDevice::Model::Orvan, 87, true);
    older.device->setEventLog(events(2));
    older.session->eventLog().start(older.engine());
    QVERIFY(older.idleWithin(10'000));
    QVERIFY(older.requests(Frame::Command::HighSpeed).isEmpty());
}

// Replies paced as a real line paces them, also on a line that stays at 9600 baud after the
// speed request (a pseudo-terminal, an adapter that does not switch): every record once, in
// order, read after read.
void DiagnosticExchangesTest::eventLogOnAPacedLine_data()
{
    QTest::addColumn<bool>("usb");
    QTest::addColumn<int>("wireBaud");
    QTest::newRow("normal speed") << false << 0;
    QTest::newRow("high speed, the line follows") << true << 0;
    QTest::newRow("normal speed, line fixed at 9600") << false << 9600;
    QTest::newRow("high speed asked, the line stays at 9600") << true << 9600;
    QTest::newRow("the same, and a device slower than the reply timeout")
        << true << -9600; // answers 0.3 s late: requests go again before their blocks come
}

void DiagnosticExchangesTest::eventLogOnAPacedLine()
{
    QFETCH(bool, usb);
    QFETCH(int, wireBaud);
    Rig rig(VirtualDevice::Model::Orvan, 89, usb);
    rig.line.setWireBaud(std::abs(wireBaud));
    if (wireBaud < 0)
        rig.device->setExtraDelayUs(300'000);
    const QList<QByteArray> log = events(96);
    rig.device->setEventLog(log);
    EventLogRead &read = rig.session->eventLog();
    for (int round = 0; round < 2; ++round) {
        QList<QByteArray> rows;
        connect(&read, &EventLogRead::recordRead, this,
                [&rows](int, const QByteArray &record) { rows << record; });
        QSignalSpy finished(&read, &EventLogRead::finished);
        QVERIFY(read.start(rig.engine()));
        QVERIFY(rig.idleWithin(120'000));
        disconnect(&read, &EventLogRead::recordRead, this, nullptr);
        QCOMPARE(rows.size(), log.size());
        QCOMPARE(rows, log);
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.at(0), (QList<QVariant>{int(log.size()), true}));
        rig.time.advance(5'000); // the port closes between the reads
    }
}

// A log that fills all 16384 records is read to its last record and no further.
void DiagnosticExchangesTest::eventLogOfAFullDevice()
{
    Rig rig(VirtualDevice::Model::Orvan, 89, true);
    QList<QByteArray> log;
    for (int i = 0; i < EventRecord::Capacity; ++i)
        log << VirtualEventLog::record(1 + i % 80, TestTime, i % 32, 1, QByteArray::number(i));
    rig.device->setEventLog(log);
    EventLogRead &read = rig.session->eventLog();
    int rows = 0;
    QByteArray last;
    connect(&read, &EventLogRead::recordRead, this, [&](int row, const QByteArray &r) {
        rows = row;
        last = r;
    });
    QSignalSpy finished(&read, &EventLogRead::finished);
    read.start(rig.engine());
    QVERIFY(rig.idleWithin(600'000));
    QCOMPARE(rows, EventRecord::Capacity);
    QCOMPARE(last, log.last());
    const QList<QByteArray> requests = rig.requests(Frame::Command::ReadEventBlock);
    QCOMPARE(requests.size(), 2 * EventRecord::Capacity / 4); // each block read twice
    QCOMPARE(requests.last(), Frame::readEventBlock(16384));
    QCOMPARE(finished.at(0), (QList<QVariant>{EventRecord::Capacity, true}));
}

void DiagnosticExchangesTest::eventLogStopAndBadBlocks()
{
    Rig rig(VirtualDevice::Model::Orvan, 89);
    const QList<QByteArray> log = events(40);
    rig.device->setEventLog(log);
    // A lost block, a block in pieces, and junk in front of a block: each asked for again
    // or assembled, never shifted.
    rig.device->dropReplies(1);
    EventLogRead &read = rig.session->eventLog();
    QList<QByteArray> rows;
    connect(&read, &EventLogRead::recordRead, this, [&](int, const QByteArray &r) { rows << r; });
    QSignalSpy finished(&read, &EventLogRead::finished);
    read.start(rig.engine());
    QVERIFY(rig.time.runUntil([&] { return rows.size() == 8; }, 60'000));
    rig.device->setSplit(50, 2'000);
    QVERIFY(rig.time.runUntil([&] { return rows.size() == 16; }, 60'000));
    rig.device->clearFaults();
    rig.device->setNoise(1);
    rig.time.advance(8'000);
    rig.device->clearFaults();
    QVERIFY(rig.time.runUntil([&] { return rows.size() >= 24; }, 60'000));
    QCOMPARE(rows, log.first(rows.size()));

    read.stop(rig.engine());
    QCOMPARE(rig.engine().commandCode(), 0);
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.at(0).at(1).toBool(), false);
    const int seen = int(rows.size());
    rig.time.advance(10'000);
    QCOMPARE(rows.size(), seen);
}

void DiagnosticExchangesTest::eventLogThroughAFaultyLine_data()
{
    QTest::addColumn<quint32>("seed"); // 0: only the targeted fault
    QTest::addColumn<bool>("usb");
    QTest::addColumn<Targeted>("targeted");
    for (quint32 seed = 1; seed <= 12; ++seed)
        QTest::addRow("seed %u%s", seed, seed % 3 == 0 ? " at high speed" : "")
            << seed << (seed % 3 == 0) << Targeted::None;
    QTest::newRow("silent for 6 s in the middle") << 0u << false << Targeted::SilenceMidway;
    QTest::newRow("silent in the middle at high speed") << 0u << true << Targeted::SilenceMidway;
    QTest::newRow("answers in halves across the timeout")
        << 0u << false << Targeted::HalvesAcrossTheTimeout;
    QTest::newRow("answers in halves across the timeout at high speed")
        << 0u << true << Targeted::HalvesAcrossTheTimeout;
}

// A log read through a line that delays, loses, cuts and regroups answers, or goes silent for
// a while, ends with every record as the device holds it, in order. The event log asks again
// without limit, so it never ends as failed; it must never end with a wrong record. (Event
// blocks carry no sum: a byte changed on the line cannot be told from the device's own, so
// this line never changes bytes.)
void DiagnosticExchangesTest::eventLogThroughAFaultyLine()
{
    QFETCH(quint32, seed);
    QFETCH(bool, usb);
    QFETCH(Targeted, targeted);
    Rig rig(VirtualDevice::Model::Orvan, 89, usb);
    const QList<QByteArray> log = events(40);
    rig.device->setEventLog(log);
    QList<QByteArray> requests; // ten full blocks and the one that ends the log
    for (int counter = EventLogRead::FirstRequest; counter <= 44; counter += 4)
        requests << Frame::readEventBlock(std::uint16_t(counter));
    QStringList faults;
    switch (targeted) {
    case Targeted::None:
        // The engine waits two reply timeouts of quiet for the rest of an answer: 30 ms at
        // the fast speed.
        faults = LineFaults::plan(*rig.device, requests, seed, 3,
                                  LineFaults::All & ~LineFaults::Corrupt, usb ? 25'000 : 1'500'000);
        break;
    case Targeted::SilenceMidway:
        rig.device->silenceFrom([&](QByteArrayView r) { return r == requests.at(5); }, 6'000);
        break;
    case Targeted::HalvesAcrossTheTimeout:
        // The first half comes shortly before the reply timeout, the second after it: the rest
        // of that answer must not begin the answer to a repeated request.
        if (usb) {
            rig.device->setExtraDelayUs(35'000);
            rig.device->setSplit(Frame::EventBlockSize / 2, 20'000);
        } else {
            rig.device->setSplit(Frame::EventBlockSize / 2, 3'000'000);
        }
        break;
    }
    EventLogRead &read = rig.session->eventLog();
    QList<QByteArray> rows;
    connect(&read, &EventLogRead::recordRead, this, [&](int, const QByteArray &r) { rows << r; });
    QSignalSpy finished(&read, &EventLogRead::finished);
    read.start(rig.engine());
    QVERIFY2(rig.idleWithin(600'000), qPrintable(faults.join("; ")));
    QVERIFY2(rows == log, qPrintable(faults.join("; ")));
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.at(0), (QList<QVariant>{int(log.size()), true}));
}

void DiagnosticExchangesTest::eventLogWithDamagedBytes_data()
{
    // Byte offsets in a 256-byte block of four 64-byte records: the code at 0, the date's
    // twelve digits at 2..13, the note from 20.
    QTest::addColumn<int>("block");      // the block (0 = records 1-4) whose answer is damaged
    QTest::addColumn<int>("at");         // the byte that changes
    QTest::addColumn<int>("times");      // how many answers to that block are damaged
    QTest::addColumn<bool>("lostFirst"); // an answer to block 0 is lost before
    QTest::addColumn<int>("failsAt");    // the first record named as unconfirmed; 0: none
    QTest::newRow("a digit of a date") << 2 << 64 + 7 << 1 << false << 0;
    QTest::newRow("an event code") << 3 << 128 << 1 << false << 0;
    QTest::newRow("the minutes of the oldest record") << 1 << 192 + 10 << 2 << false << 0;
    QTest::newRow("a note, no other sign of trouble") << 4 << 64 + 30 << 1 << false << 0;
    QTest::newRow("a note after a lost answer") << 5 << 25 << 1 << true << 0;
    QTest::newRow("a date damaged otherwise on every answer") << 3 << 2 << 10 << false << 13;
    QTest::newRow("a note damaged otherwise on every answer, after a lost one")
        << 2 << 200 << 10 << true << 9;
}

// Event blocks carry no sum: every block must read twice alike. The read gives out every
// record as the device holds it, or ends as failed naming the first record it could not
// confirm, with only confirmed records before it: never a wrong record as a success. (The same
// damage twice in a row would pass; the line here never does that.) The read
// gives out every record as the device holds it, or ends as failed naming the first record it could
// not confirm, with only confirmed records before it: never a wrong record as a success.
void DiagnosticExchangesTest::eventLogWithDamagedBytes()
{
    QFETCH(int, block);
    QFETCH(int, at);
    QFETCH(int, times);
    QFETCH(bool, lostFirst);
    QFETCH(int, failsAt);
    Rig rig(VirtualDevice::Model::Orvan, 89);
    const QList<QByteArray> log = events(40);
    rig.device->setEventLog(log);
    const auto request = [](int b) {
        return [b](QByteArrayView r) {
            return r == Frame::readEventBlock(std::uint16_t(EventLogRead::FirstRequest + 4 * b));
        };
    };
    if (lostFirst)
        rig.device->dropReplyTo(request(0));
    // Each answer damaged at another byte: a damage repeated alike is the device's own.
    for (int i = 0; i < times; ++i)
        rig.device->corruptReplyTo(request(block), at + i % 2);
    EventLogRead &read = rig.session->eventLog();
    QList<QByteArray> rows;
    connect(&read, &EventLogRead::recordRead, this, [&](int, const QByteArray &r) { rows << r; });
    QSignalSpy finished(&read, &EventLogRead::finished);
    QSignalSpy unconfirmed(&read, &EventLogRead::unconfirmed);
    read.start(rig.engine());
    QVERIFY(rig.idleWithin(600'000));
    QCOMPARE(finished.size(), 1);
    if (failsAt == 0) {
        QCOMPARE(rows, log);
        QCOMPARE(finished.at(0), (QList<QVariant>{int(log.size()), true}));
        QVERIFY(unconfirmed.isEmpty());
        return;
    }
    QCOMPARE(rows, log.first(failsAt - 1));
    QCOMPARE(finished.at(0).at(1).toBool(), false);
    QCOMPARE(unconfirmed.size(), 1);
    QCOMPARE(unconfirmed.at(0).at(0).toInt(), failsAt);
    QVERIFY(read.problem().contains(QString::number(failsAt)));
}

void DiagnosticExchangesTest::signalHistory_data()
{
    QTest::addColumn<int>("values");
    QTest::addColumn<int>("blocks");
    QTest::newRow("first byte 255: empty chart after one block") << 0 << 1;
    QTest::newRow("300 values in two blocks") << 300 << 2;
    QTest::newRow("exactly one block: the next one ends it") << 256 << 2;
    QTest::newRow("full history stops before the tables")
        << int(VirtualDevice::SignalHistoryCapacity) << 0x400;
}

void DiagnosticExchangesTest::signalHistory()
{
    QFETCH(int, values);
    QFETCH(int, blocks);
    Rig rig(VirtualDevice::Model::Orvan, 89);
    const QByteArray history = VirtualEventLog::signalHistory(values, 3);
    rig.device->setSignalHistory(history);
    if (values == VirtualDevice::SignalHistoryCapacity)
        rig.device->setBytes(0x340000, QByteArray(256, '\x07')); // a table, never a value
    SignalHistoryRead &read = rig.session->signalHistory();
    QList<SignalHistoryRead::Point> points;
    connect(&read, &SignalHistoryRead::pointsRead, this,
            [&](const QList<SignalHistoryRead::Point> &p) { points += p; });
    QSignalSpy progress(&read, &SignalHistoryRead::progressed);
    read.start(rig.engine());
    QVERIFY(rig.idleWithin(values > 1000 ? 3'600'000 : 60'000));
    // One step per block taken, out of the history's 1024.
    QCOMPARE(progress.size(), blocks);
    QCOMPARE(progress.last(), (QVariantList{blocks, 0x400}));

    QList<QByteArray> expected;
    for (int b = 0; b < blocks; ++b)
        expected << Frame::readBlock(std::uint16_t(0x3000 + b));
    QCOMPARE(rig.requests(Frame::Command::ReadBlock), expected);
    QCOMPARE(points.size(), values);
    for (int i = 0; i < values; ++i) {
        QCOMPARE(points.at(i).value, int(std::uint8_t(history.at(i))));
        QCOMPARE(points.at(i).label, SignalHistoryRead::labelFor(i + 1));
    }
    if (values >= 96) {
        QCOMPARE(points.at(22).label, QString());
        QCOMPARE(points.at(23).label, QStringLiteral("1"));
        QCOMPARE(points.at(30).label, QStringLiteral("1"));
        QCOMPARE(points.at(31).label, QString());
        QCOMPARE(points.at(55).label, QStringLiteral("2"));
        QCOMPARE(points.at(62).label, QStringLiteral("2"));
        QCOMPARE(points.at(87).label, QStringLiteral("3"));
        QCOMPARE(points.at(94).label, QStringLiteral("3"));
    }
}

void DiagnosticExchangesTest::signalHistoryRepeatsADamagedBlock()
{
    Rig rig(VirtualDevice::Model::Orvan, 89);
    const QByteArray history = VirtualEventLog::signalHistory(600, 4);
    rig.device->setSignalHistory(history);
    rig.device->corruptReplies(1);
    SignalHistoryRead &read = rig.session->signalHistory();
    QList<SignalHistoryRead::Point> points;
    connect(&read, &SignalHistoryRead::pointsRead, this,
            [&](const QList<SignalHistoryRead::Point> &p) { points += p; });
    QSignalSpy repeated(&read, &SignalHistoryRead::blockRepeated);
    read.start(rig.engine());
    QVERIFY(rig.idleWithin(60'000));
    QCOMPARE(rig.requests(Frame::Command::ReadBlock).size(), 4); // block 0x3000 twice
    QCOMPARE(repeated.size(), 1);
    QCOMPARE(repeated.first(), (QVariantList{0, 1}));
    QCOMPARE(points.size(), 600);
    for (int i = 0; i < 600; ++i)
        QCOMPARE(points.at(i).value, int(std::uint8_t(history.at(i))));
}

QTEST_GUILESS_MAIN(DiagnosticExchangesTest)
#include "tst_diagnosticexchanges.moc"

#include "EngineRig.h"
#include "link/CallerList.h"

#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>

// Transfers over a line that delays, drops, duplicates and corrupts answers and loses
// requests. The device answers in order and block answers carry no address: a transfer must
// end byte-exact or report a failure, never take an answer for the wrong request.
namespace {

enum class Operation { ReadAll, SendAll, ReadCallers, WriteCallers };

// The address a request names, in the request's own byte order.
int addressOf(QByteArrayView r)
{
    const auto b = [&](int i) { return int(std::uint8_t(r[i])); };
    switch (Frame::Command(b(1))) {
    case Frame::Command::ReadBlock:
        return b(2) | b(3) << 8;
    case Frame::Command::WriteBlock:
        return b(2) << 8 | b(3);
    default:
        return b(0) << 8 | b(2);
    }
}

VirtualDevice::RequestMatch request(Frame::Command command, int address)
{
    return [command, address](QByteArrayView r) {
        return r.size() >= 6 && Frame::Command(std::uint8_t(r[1])) == command &&
               addressOf(r) == address;
    };
}

std::uint8_t pattern(qsizetype offset, int salt)
{
    return std::uint8_t((offset * 7 + (offset >> 8) * 13 + salt) & 0xFF);
}

struct Region {
    qsizetype from;
    qsizetype size;
};

// The image regions an operation moves, by model and firmware.
QList<Region> regionsOf(Operation op, VirtualDevice::Model model, int firmware)
{
    if (op == Operation::ReadCallers || op == Operation::WriteCallers) {
        QList<Region> sectors; // 16 entries at the start of each 4096-byte sector
        for (int k = 0; k < 64; ++k)
            sectors << Region{0x360000 + 4096 * k, 256};
        return sectors;
    }
    if (firmware < 73)
        return {{0, 0x400}};
    QList<Region> regions{{0, 0x700}, {0x350000, 0x500}};
    if (model == VirtualDevice::Model::Tarmel)
        regions << Region{0x340000, 0x8000};
    return regions;
}

bool skippedByteWise(qsizetype i)
{
    return i == 75 || i == 254 || i == 255 || (i >= 384 && i <= 399);
}

// One transfer against a device, with its outcome.
struct FaultyTransfer {
    Operation op;
    EngineRig rig;
    QSignalSpy readDone{rig.session.get(), &CommunicatorSession::imageRead};
    QSignalSpy readFailed{&rig.engine(), &CommandEngine::readFailed};
    QSignalSpy written{&rig.engine(), &CommandEngine::writeCompleted};
    QSignalSpy writeFailed{&rig.engine(), &CommandEngine::writeFailed};
    QSignalSpy callersDone{&rig.engine(), &CommandEngine::callerListFinished};
    QSignalSpy callersFailed{&rig.engine(), &CommandEngine::callerListFailed};

    FaultyTransfer(Operation operation, VirtualDevice::Model model, int firmware)
        : op(operation), rig(model, firmware)
    {
        rig.engine().setFirmwareVersion(firmware);
        rig.line.setLatencyUs(5'000);
        // Device and image hold different patterns in every region the transfer moves.
        for (const Region &r : regionsOf(op, model, firmware)) {
            for (qsizetype i = r.from; i < r.from + r.size; ++i) {
                if (i != VirtualDevice::FirmwareAddress && i != VirtualDevice::IdentityAddress)
                    rig.device->setByte(i, pattern(i, 3));
                rig.session->image().set(int(i), pattern(i, 101));
            }
        }
    }
    bool reading() const { return op == Operation::ReadAll || op == Operation::ReadCallers; }
    void start()
    {
        switch (op) {
        case Operation::ReadAll:
            rig.engine().readAll();
            break;
        case Operation::SendAll:
            rig.engine().sendAll();
            break;
        case Operation::ReadCallers:
            rig.engine().readCallerList();
            break;
        case Operation::WriteCallers:
            rig.engine().writeCallerList();
            break;
        }
    }
    int successes() const
    {
        switch (op) {
        case Operation::ReadAll:
            return int(readDone.size());
        case Operation::SendAll:
            return int(written.size());
        default:
            return int(callersDone.size());
        }
    }
    int failures() const
    {
        switch (op) {
        case Operation::ReadAll:
            return int(readFailed.size());
        case Operation::SendAll:
            return int(writeFailed.size());
        default:
            return int(callersFailed.size());
        }
    }
    bool run()
    {
        start();
        return rig.time.runUntil([&] { return successes() + failures() > 0; }, 900'000);
    }
    // The first offset where the image and the device differ in what the transfer moved.
    qsizetype firstDifference()
    {
        const bool byteWise = rig.engine().firmwareVersion() < 73;
        const MemoryImage &image = rig.session->image();
        for (const Region &r : regionsOf(op, rig.device->model(), rig.engine().firmwareVersion())) {
            for (qsizetype i = r.from; i < r.from + r.size; ++i) {
                if (i == VirtualDevice::FirmwareAddress || i == VirtualDevice::IdentityAddress)
                    continue;
                if (!reading() && byteWise && skippedByteWise(i))
                    continue;
                if (image.at(int(i)) != rig.device->byteAt(i))
                    return i;
            }
        }
        return -1;
    }
};

} // namespace

Q_DECLARE_METATYPE(Operation)
Q_DECLARE_METATYPE(VirtualDevice::Model)
Q_DECLARE_METATYPE(Frame::Command)

class FaultyLineTest : public QObject {
    Q_OBJECT
private slots:
    // The answer to one request comes 3 s late, after the engine has sent it again, and the
    // request after it never reaches the device. Both answers to the resent request arrive;
    // neither may be taken for the next one.
    void lateAnswerThenLostRequest_data()
    {
        QTest::addColumn<Operation>("op");
        QTest::addColumn<VirtualDevice::Model>("model");
        QTest::addColumn<int>("firmware");
        QTest::addColumn<Frame::Command>("command");
        QTest::addColumn<int>("late");
        QTest::addColumn<int>("lost");
        using M = VirtualDevice::Model;
        using C = Frame::Command;
        QTest::newRow("block read")
            << Operation::ReadAll << M::Orvan << 89 << C::ReadBlock << 0x50 << 0x60;
        QTest::newRow("server table read")
            << Operation::ReadAll << M::Orvan << 89 << C::ReadBlock << 0x3502 << 0x3503;
        QTest::newRow("Contact ID table read")
            << Operation::ReadAll << M::Tarmel << 89 << C::ReadBlock << 0x3410 << 0x3411;
        QTest::newRow("byte-wise read")
            << Operation::ReadAll << M::Orvan << 72 << C::ReadByte << 0x150 << 0x151;
        QTest::newRow("caller list read")
            << Operation::ReadCallers << M::Orvan << 89 << C::ReadBlock << 0x3650 << 0x3660;
        QTest::newRow("block write")
            << Operation::SendAll << M::Orvan << 89 << C::WriteBlock << 0x50 << 0x60;
        QTest::newRow("server table write")
            << Operation::SendAll << M::Orvan << 89 << C::WriteBlock << 0x3502 << 0x3503;
        QTest::newRow("Contact ID table write")
            << Operation::SendAll << M::Tarmel << 89 << C::WriteBlock << 0x3410 << 0x3411;
        QTest::newRow("byte-wise write")
            << Operation::SendAll << M::Orvan << 72 << C::WriteByte << 0x150 << 0x151;
        QTest::newRow("caller list write")
            << Operation::WriteCallers << M::Orvan << 89 << C::WriteBlock << 0x3650 << 0x3660;
    }
    void lateAnswerThenLostRequest()
    {
        QFETCH(Operation, op);
        QFETCH(VirtualDevice::Model, model);
        QFETCH(int, firmware);
        QFETCH(Frame::Command, command);
        QFETCH(int, late);
        QFETCH(int, lost);
        FaultyTransfer t(op, model, firmware);
        if (command == Frame::Command::WriteBlock) {
            // The two blocks hold the same data, so the late acknowledgement of the first
            // equals the one the second would get.
            const auto offsetOf = [](int address) {
                return address < 0x100 ? qsizetype(16) * address : qsizetype(256) * address;
            };
            MemoryImage &image = t.rig.session->image();
            image.store(int(offsetOf(lost)), image.view(int(offsetOf(late)), 256).toByteArray());
        }
        t.rig.device->delayReplyTo(request(command, late), 3'000'000);
        t.rig.device->loseRequest(request(command, lost));
        QVERIFY(t.run());
        QCOMPARE(t.failures(), 0);
        QCOMPARE(t.successes(), 1);
        QCOMPARE(t.rig.device->counters().lost, 1);
        QCOMPARE(t.firstDifference(), qsizetype(-1));
        QCOMPARE(t.rig.engine().commandCode(), 0);
    }

    // A line that repeats an answer shifts every block answer after it by one: the read
    // must not report success.
    void duplicatedAnswerFailsARead_data()
    {
        QTest::addColumn<Operation>("op");
        QTest::addColumn<int>("block");
        QTest::newRow("configuration block") << Operation::ReadAll << 0x30;
        QTest::newRow("last server block") << Operation::ReadAll << 0x3504;
        QTest::newRow("caller list") << Operation::ReadCallers << 0x3700;
    }
    void duplicatedAnswerFailsARead()
    {
        QFETCH(Operation, op);
        QFETCH(int, block);
        FaultyTransfer t(op, VirtualDevice::Model::Orvan, 89);
        const QByteArray imageBefore = t.rig.session->image().view(0, 0x700).toByteArray();
        t.rig.device->duplicateReplyTo(request(Frame::Command::ReadBlock, block));
        QVERIFY(t.run());
        QCOMPARE(t.successes(), 0);
        QCOMPARE(t.failures(), 1);
        if (op == Operation::ReadAll)
            QCOMPARE(t.rig.session->image().view(0, 0x700), QByteArrayView(imageBefore));
    }

    // Many transfers, each with a few faults at random requests: every one ends byte-exact
    // or reports a failure, and the engine goes idle. A repeated answer comes alone: one
    // repeated and one missing answer in the same transfer balance each other out, and no
    // count of answers can tell that apart from a clean line.
    void randomFaultsNeverGiveAFalseSuccess_data()
    {
        QTest::addColumn<Operation>("op");
        QTest::addColumn<int>("firmware");
        QTest::newRow("block read") << Operation::ReadAll << 89;
        QTest::newRow("block write") << Operation::SendAll << 89;
        QTest::newRow("byte-wise read") << Operation::ReadAll << 72;
        QTest::newRow("caller list write") << Operation::WriteCallers << 89;
    }
    void randomFaultsNeverGiveAFalseSuccess()
    {
        QFETCH(Operation, op);
        QFETCH(int, firmware);
        QList<QByteArray> requests;
        {
            // The requests of a clean run name the places faults can hit.
            FaultyTransfer clean(op, VirtualDevice::Model::Orvan, firmware);
            QVERIFY(clean.run());
            requests = clean.rig.device->requestLog();
        }
        QRandomGenerator random(20261213);
        int successes = 0;
        for (int round = 0; round < 16; ++round) {
            FaultyTransfer t(op, VirtualDevice::Model::Orvan, firmware);
            const auto target = [&] {
                const QByteArray r = requests.at(int(random.bounded(int(requests.size()))));
                return [r](QByteArrayView request) { return request == r; };
            };
            if (round % 4 == 3) {
                t.rig.device->duplicateReplyTo(target());
            } else {
                for (int f = 1 + int(random.bounded(3)); f > 0; --f) {
                    switch (random.bounded(4)) {
                    case 0:
                        t.rig.device->delayReplyTo(target(), 500'000 + random.bounded(5'000'000));
                        break;
                    case 1:
                        t.rig.device->loseRequest(target());
                        break;
                    case 2:
                        t.rig.device->dropReplyTo(target());
                        break;
                    default:
                        t.rig.device->corruptReplyTo(target());
                        break;
                    }
                }
            }
            QVERIFY2(t.run(), qPrintable(QString("round %1 never ended").arg(round)));
            t.rig.time.advance(10'000); // what was sent reaches the device
            QCOMPARE(t.successes() + t.failures(), 1);
            if (t.successes() == 1) {
                ++successes;
                QCOMPARE(t.firstDifference(), qsizetype(-1));
            }
            QCOMPARE(t.rig.engine().commandCode(), 0);
        }
        QVERIFY(successes > 0); // the faults did not simply break every transfer
    }

    // What a read fetched, a send writes back unchanged: every server byte included.
    void readThenSendLeavesTheDeviceAsItWas_data()
    {
        QTest::addColumn<VirtualDevice::Model>("model");
        QTest::newRow("Orvan") << VirtualDevice::Model::Orvan;
        QTest::newRow("Tarmel") << VirtualDevice::Model::Tarmel;
    }
    void readThenSendLeavesTheDeviceAsItWas()
    {
        QFETCH(VirtualDevice::Model, model);
        FaultyTransfer t(Operation::ReadAll, model, 89);
        t.rig.device->setByte(0x3504FF, 0x5A);
        const QByteArray before = t.rig.device->memory();
        QVERIFY(t.run());
        QCOMPARE(t.successes(), 1);
        QList<int> serverBlocks;
        for (int g : t.rig.blockAddresses(Frame::Command::ReadBlock))
            if (g >= 0x3500)
                serverBlocks << g;
        QCOMPARE(serverBlocks, range(0x3500, 0x3505));
        QCOMPARE(t.rig.session->image().at(0x3504FF), 0x5A);
        t.rig.engine().sendAll();
        QVERIFY(t.rig.time.runUntil([&] { return t.written.size() == 1; }, 900'000));
        QCOMPARE(t.rig.device->memory(), before);
    }
};

QTEST_GUILESS_MAIN(FaultyLineTest)
#include "tst_faultyline.moc"

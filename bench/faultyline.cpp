// The event log read through a faulty line, in virtual time: runs with one to three faults
// each, drawn from every kind the virtual device can put on the line (a late answer, a lost
// request, a lost answer, a changed byte anywhere in an answer, a cut answer, an answer in
// pieces, two answers merged, a device silent for a while), and how each run ended:
//
//   exact           the read completed with every record as the device holds it
//   failed          the read ended as failed (a block that could not be confirmed, or stopped
//                   after an hour of virtual time); nothing wrong was given out as a result
//   false success   the read completed with a record that differs from the device's
//
// Usage: brandok-bench-faultyline [runs]   (default 200)

#include "VirtualDevice.h"
#include "VirtualEventLog.h"
#include "VirtualLine.h"
#include "VirtualScheduler.h"
#include "VirtualSerialLink.h"
#include "app/Clock.h"
#include "link/EventLogRead.h"
#include "link/Frame.h"
#include "session/CommunicatorSession.h"

#include <QCoreApplication>
#include <QRandomGenerator>

#include <cstdio>

namespace {

enum class Outcome { Exact, Failed, FalseSuccess };

Outcome run(quint32 seed, QString *plan)
{
    VirtualDevice device{VirtualDevice::Model::Orvan, 89};
    VirtualScheduler time;
    VirtualLine line{time};
    std::unique_ptr<VirtualSerialLink> link = line.createLink();
    FixedClock clock{QDateTime(QDate(2026, 12, 12), QTime(21, 30))};
    line.attach("COM1", &device);
    const QList<QByteArray> log =
        VirtualEventLog::day(40, QDateTime(QDate(2026, 12, 12), QTime(21, 0)), seed);
    device.setEventLog(log);
    CommunicatorSession session(*link, time, clock, {});
    session.engine().setDeviceType(72);
    session.engine().setFirmwareVersion(89);
    session.engine().start();

    QRandomGenerator random(seed);
    const int faults = 1 + int(random.bounded(3));
    for (int f = 0; f < faults; ++f) {
        const int block = int(random.bounded(11)); // ten full blocks and the one that ends it
        const QByteArray request =
            Frame::readEventBlock(std::uint16_t(EventLogRead::FirstRequest + 4 * block));
        const auto matches = [request](QByteArrayView r) { return r == request; };
        switch (random.bounded(8)) {
        case 0:
            device.delayReplyTo(matches, 500'000 + random.bounded(3'000'000));
            *plan += QStringLiteral(" late@%1").arg(block);
            break;
        case 1:
            device.loseRequest(matches);
            *plan += QStringLiteral(" lost-request@%1").arg(block);
            break;
        case 2:
            device.dropReplyTo(matches);
            *plan += QStringLiteral(" lost-answer@%1").arg(block);
            break;
        case 3: {
            const int at = int(random.bounded(Frame::EventBlockSize));
            device.corruptReplyTo(matches, at);
            *plan += QStringLiteral(" byte%1@%2").arg(at).arg(block);
            break;
        }
        case 4:
            device.truncateReplyTo(matches, int(random.bounded(200)));
            *plan += QStringLiteral(" cut@%1").arg(block);
            break;
        case 5:
            device.splitReplyTo(matches, 16 + int(random.bounded(113)), random.bounded(1'500'000));
            *plan += QStringLiteral(" pieces@%1").arg(block);
            break;
        case 6:
            device.mergeReplyTo(matches);
            *plan += QStringLiteral(" merged@%1").arg(block);
            break;
        default:
            device.silenceFrom(matches, 2'000 + random.bounded(6'000));
            *plan += QStringLiteral(" silent@%1").arg(block);
            break;
        }
    }

    EventLogRead &read = session.eventLog();
    QList<QByteArray> rows;
    bool complete = false;
    bool ended = false;
    QObject::connect(&read, &EventLogRead::recordRead,
                     [&](int, const QByteArray &r) { rows << r; });
    QObject::connect(&read, &EventLogRead::finished, [&](int, bool done) {
        complete = done;
        ended = true;
    });
    read.start(session.engine());
    if (!time.runUntil([&] { return ended; }, 3'600'000))
        read.stop(session.engine());
    line.detach("COM1");
    if (!complete)
        return Outcome::Failed;
    return rows == log ? Outcome::Exact : Outcome::FalseSuccess;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 200;
    int counts[3] = {};
    for (int seed = 1; seed <= runs; ++seed) {
        QString plan;
        const Outcome outcome = run(quint32(seed), &plan);
        ++counts[int(outcome)];
        if (outcome == Outcome::FalseSuccess)
            std::printf("false success, seed %d:%s\n", seed, qPrintable(plan));
    }
    std::printf("event log through a faulty line, %d runs: %d exact, %d failed, %d false "
                "successes\n",
                runs, counts[0], counts[1], counts[2]);
    return 0;
}

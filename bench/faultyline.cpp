// Reads and writes through a faulty line, in virtual time: runs with one to three faults each,
// drawn from every kind the virtual device can put on the line (a late answer, a lost request,
// a lost answer, a changed byte anywhere in an answer, a cut answer, an answer in pieces, two
// answers merged, a device silent for a while), and how each run ended:
//
//   exact           the work completed and its result is what the device holds (the event
//                   log's records; the SIM card's entries after a write)
//   failed          the work ended as failed; nothing wrong was given out as a result
//   false success   the work completed with a result that differs from the device's
//
// Two tables: the event log read through the session's exchange, and `brandok-cli sim write`
// of ten entries (every entry read back) run as the tool runs, through modem mode.
//
// Usage: brandok-bench-faultyline [log-runs [sim-runs]]   (default 200 and 60); with
// BRANDOK_BENCH_VERBOSE=1 every run is printed with its faults and how it ended.

#include "CliHarness.h"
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
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <cstdio>

namespace {

enum class Outcome { Exact, Failed, FalseSuccess };

// One fault of a kind drawn at random, aimed at the first request that `matches`; `where`
// names that request in the run's plan.
void planFault(VirtualDevice &device, QRandomGenerator &random, VirtualDevice::RequestMatch matches,
               int replyBytes, const QString &where, QString *plan)
{
    switch (random.bounded(8)) {
    case 0:
        device.delayReplyTo(matches, 500'000 + random.bounded(3'000'000));
        *plan += QStringLiteral(" late@%1").arg(where);
        break;
    case 1:
        device.loseRequest(matches);
        *plan += QStringLiteral(" lost-request@%1").arg(where);
        break;
    case 2:
        device.dropReplyTo(matches);
        *plan += QStringLiteral(" lost-answer@%1").arg(where);
        break;
    case 3: {
        const int at = int(random.bounded(replyBytes));
        device.corruptReplyTo(matches, at);
        *plan += QStringLiteral(" byte%1@%2").arg(at).arg(where);
        break;
    }
    case 4:
        device.truncateReplyTo(matches, int(random.bounded(replyBytes)));
        *plan += QStringLiteral(" cut@%1").arg(where);
        break;
    case 5:
        device.splitReplyTo(matches, 16 + int(random.bounded(113)), random.bounded(1'500'000));
        *plan += QStringLiteral(" pieces@%1").arg(where);
        break;
    case 6:
        device.mergeReplyTo(matches);
        *plan += QStringLiteral(" merged@%1").arg(where);
        break;
    default:
        device.silenceFrom(matches, 2'000 + random.bounded(6'000));
        *plan += QStringLiteral(" silent@%1").arg(where);
        break;
    }
}

Outcome readLog(quint32 seed, QString *plan)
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
        planFault(device, random, matches, Frame::EventBlockSize, QString::number(block), plan);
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

// `brandok-cli sim write` of ten entries as the tool runs it, faults aimed at the phone book's
// commands: the selection of the SIM card's phone book, a row's write and its read-back.
Outcome writeSim(quint32 seed, const QString &folder, QString *plan)
{
    VirtualDevice device{VirtualDevice::Model::Orvan, 89};
    QMap<int, VirtualModem::SimEntry> expected;
    QByteArray list;
    for (int row = 1; row <= 10; ++row) {
        const QByteArray number = "+3630" + QByteArray::number(7000000 + int(seed) * 10 + row);
        const QByteArray name = "Unit " + QByteArray::number(row);
        expected.insert(row, {number, name});
        list += number + ';' + name + "\r\n";
    }
    const QString listFile = folder + QStringLiteral("/list.csv");
    QFile file(listFile);
    if (!file.open(QIODevice::WriteOnly) || file.write(list) != list.size())
        return Outcome::Failed;
    file.close();

    QRandomGenerator random(seed);
    const int faults = 1 + int(random.bounded(3));
    for (int f = 0; f < faults; ++f) {
        const int pick = int(random.bounded(21));
        QByteArray prefix;
        QString where;
        if (pick == 20) {
            prefix = "AT+CPBS";
            where = QStringLiteral("select");
        } else {
            const int row = 1 + pick % 10;
            prefix = (pick < 10 ? "AT+CPBW=" : "AT+CPBR=") +
                     QByteArray::number(row).rightJustified(3, '0');
            where = QStringLiteral("%1%2").arg(pick < 10 ? "write" : "readback").arg(row);
        }
        const auto matches = [prefix](QByteArrayView r) { return r.startsWith(prefix); };
        planFault(device, random, matches, 60, where, plan);
    }
    const CliHarness::Result r =
        CliHarness::run({{"--virtual", "orvan", "sim", "write", listFile}, {}, {}, &device});
    const VirtualDevice::Counters &c = device.counters();
    *plan += QStringLiteral(" [lost %1, dropped %2, changed %3, exit %4%5]")
                 .arg(c.lost)
                 .arg(c.dropped)
                 .arg(c.corrupted)
                 .arg(r.exitCode)
                 .arg(device.modemActive() ? QStringLiteral(", left in modem mode") : QString());
    if (r.exitCode != 0)
        return Outcome::Failed;
    return device.modem().phoneBook == expected ? Outcome::Exact : Outcome::FalseSuccess;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int logRuns = argc > 1 ? std::max(1, atoi(argv[1])) : 200;
    const int simRuns = argc > 2 ? std::max(1, atoi(argv[2])) : 60;
    QTemporaryDir folder;
    const bool verbose = qEnvironmentVariableIntValue("BRANDOK_BENCH_VERBOSE") != 0;
    const auto table = [verbose](const char *what, int runs, auto &&run) {
        int counts[3] = {};
        for (int seed = 1; seed <= runs; ++seed) {
            QString plan;
            const Outcome outcome = run(quint32(seed), &plan);
            ++counts[int(outcome)];
            static const char *const said[] = {"exact", "failed", "false success"};
            if (verbose || outcome == Outcome::FalseSuccess)
                std::printf("%s, seed %d: %s:%s\n", what, seed, said[int(outcome)],
                            qPrintable(plan));
        }
        std::printf("%s through a faulty line, %d runs: %d exact, %d failed, %d false "
                    "successes\n",
                    what, runs, counts[0], counts[1], counts[2]);
        std::fflush(stdout);
    };
    table("event log", logRuns, readLog);
    table("sim write", simRuns,
          [&](quint32 seed, QString *plan) { return writeSim(seed, folder.path(), plan); });
    return 0;
}

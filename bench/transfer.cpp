// Transfer benchmark in virtual time: the command engine reads and writes a virtual device
// over a virtual line, and the figures say how close each transfer comes to the wire.
//
//   elapsed     virtual time from the command to its completion signal
//   wire        every byte sent and received, one after the other, at 10 bits a byte
//   ratio       elapsed / wire (1.00 would be a line that never rests)
//   waits       the pauses the protocol itself prescribes, measured on the line: the first
//               request after the command (next tick, reply timeout), the reply timeout that
//               each skipped byte of a byte-wise write waits out, the reply timeout before
//               the first Contact ID table block, and the quiet a read waits out after its
//               last reply before it trusts what it read
//   rest        elapsed minus the prescribed waits, divided by the wire time
//
// The figures do not depend on the machine: they come from the virtual clock.

#include "VirtualDevice.h"
#include "VirtualLine.h"
#include "VirtualScheduler.h"
#include "VirtualSerialLink.h"
#include "app/Clock.h"
#include "link/CommandEngine.h"
#include "link/Frame.h"
#include "link/MemoryImage.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>
#include <map>

namespace {

// A pause on the line longer than this is a wait, not the device's turnaround.
constexpr qint64 WaitThresholdUs = 20'000;

struct Case {
    const char *name;
    VirtualDevice::Model model;
    int firmware;
    int baud;
};

struct Figures {
    bool ok = false;
    qint64 elapsedUs = 0;
    qint64 wireUs = 0;
    qint64 requests = 0;
    std::map<QString, qint64> waitsUs;
    qint64 totalWaitsUs() const
    {
        qint64 sum = 0;
        for (const auto &w : waitsUs)
            sum += w.second;
        return sum;
    }
};

bool isFirstContactIdRequest(const QByteArray &bytes)
{
    if (bytes.size() < Frame::FrameSize)
        return false;
    const auto b = [&](int i) { return std::uint8_t(bytes[i]); };
    if (b(1) == std::uint8_t(Frame::Command::ReadBlock))
        return b(2) == 0x00 && b(3) == 0x34;
    if (b(1) == std::uint8_t(Frame::Command::WriteBlock))
        return b(2) == 0x34 && b(3) == 0x00;
    return false;
}

QString classify(const QByteArray &request, bool first, int code)
{
    if (first)
        return QStringLiteral("first request");
    if (isFirstContactIdRequest(request))
        return QStringLiteral("before Contact ID tables");
    if (code == CommandEngine::WriteBytes || code == CommandEngine::SetClock)
        return QStringLiteral("skipped bytes");
    return QStringLiteral("other (resend)");
}

Figures runCase(const Case &c, bool write)
{
    VirtualDevice device(c.model, c.firmware);
    device.setAnswerBaud(c.baud);
    VirtualScheduler time;
    VirtualLine line(time);
    line.attach(QStringLiteral("COM1"), &device);
    std::unique_ptr<VirtualSerialLink> link = line.createLink();
    FixedClock clock(QDateTime(QDate(2015, 3, 1), QTime(12, 0)));
    MemoryImage image;
    CommandEngine::Environment env;
    env.gpsChecked = [&c] { return c.baud == 4800; };
    CommandEngine engine(*link, time, clock, image, env);
    engine.setDeviceType(VirtualDevice::familyCode(c.model));
    engine.setFirmwareVersion(c.firmware);
    engine.setContactIdOption(true);
    link->setBaudRate(c.baud);
    if (write)
        image.store(0, device.memory());

    bool done = false;
    bool failed = false;
    QObject::connect(&engine, &CommandEngine::readCompleted, [&] { done = true; });
    QObject::connect(&engine, &CommandEngine::writeCompleted, [&] { done = true; });
    QObject::connect(&engine, &CommandEngine::readFailed, [&] { failed = true; });
    QObject::connect(&engine, &CommandEngine::writeFailed, [&] { failed = true; });

    // The code in force when each request goes out names its waits.
    std::map<qint64, int> codeAt;
    QObject::connect(link.get(), &SerialLink::received,
                     [&] { codeAt[time.nowUs()] = engine.commandCode(); });

    engine.start();
    const qint64 startUs = time.nowUs();
    if (write)
        engine.sendAll();
    else
        engine.readAll();
    time.runUntil([&] { return done || failed; }, 30 * 60 * 1000);

    Figures f;
    f.ok = done && !failed;
    f.elapsedUs = time.nowUs() - startUs;
    qint64 lineFreeUs = startUs;
    bool first = true;
    int code = write ? (c.firmware < 73 ? CommandEngine::WriteBytes : CommandEngine::WriteBlocks)
                     : CommandEngine::ReadBlocks;
    for (const VirtualLine::TraceEntry &e : line.trace()) {
        f.wireUs += VirtualLine::wireTimeUs(e.bytes.size(), e.baud);
        if (e.direction == VirtualLine::Direction::ToDevice) {
            ++f.requests;
            const auto before = codeAt.upper_bound(e.startUs);
            if (before != codeAt.begin())
                code = std::prev(before)->second;
            const qint64 gap = e.startUs - lineFreeUs;
            if (gap > WaitThresholdUs)
                f.waitsUs[classify(e.bytes, first, code)] += gap;
            first = false;
        }
        lineFreeUs = std::max(lineFreeUs, e.endUs);
    }
    const qint64 quietUs = startUs + f.elapsedUs - lineFreeUs;
    if (!write && quietUs > WaitThresholdUs)
        f.waitsUs[QStringLiteral("quiet after the last reply")] += quietUs;
    return f;
}

QString seconds(qint64 us)
{
    return QString::number(double(us) / 1e6, 'f', 2);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QList<Case> cases = {
        {"type 72, firmware 7.2, 9600", VirtualDevice::Model::Orvan, 72, 9600},
        {"type 72, firmware 7.2, 4800", VirtualDevice::Model::Orvan, 72, 4800},
        {"type 72, firmware 8.9, 9600", VirtualDevice::Model::Orvan, 89, 9600},
        {"type 72, firmware 8.9, 4800", VirtualDevice::Model::Orvan, 89, 4800},
        {"type 74 + Contact ID, 8.9, 9600", VirtualDevice::Model::Tarmel, 89, 9600},
        {"type 74 + Contact ID, 8.9, 4800", VirtualDevice::Model::Tarmel, 89, 4800},
    };
    QTextStream out(stdout);
    out << QStringLiteral("%1 %2 %3 %4 %5 %6 %7  %8\n")
               .arg(QStringLiteral("transfer"), -40)
               .arg(QStringLiteral("requests"), 8)
               .arg(QStringLiteral("elapsed s"), 10)
               .arg(QStringLiteral("wire s"), 8)
               .arg(QStringLiteral("ratio"), 6)
               .arg(QStringLiteral("waits s"), 8)
               .arg(QStringLiteral("rest"), 6)
               .arg(QStringLiteral("prescribed waits"));
    int failures = 0;
    for (const Case &c : cases) {
        for (const bool write : {false, true}) {
            const Figures f = runCase(c, write);
            const QString name =
                QStringLiteral("%1 %2").arg(write ? "write-all" : "read-all ", c.name);
            if (!f.ok) {
                out << name << "  FAILED\n";
                ++failures;
                continue;
            }
            QStringList waits;
            for (const auto &w : f.waitsUs)
                waits << QStringLiteral("%1 %2 s").arg(w.first, seconds(w.second));
            const qint64 waitsUs = f.totalWaitsUs();
            out << QStringLiteral("%1 %2 %3 %4 %5 %6 %7  %8\n")
                       .arg(name, -40)
                       .arg(f.requests, 8)
                       .arg(seconds(f.elapsedUs), 10)
                       .arg(seconds(f.wireUs), 8)
                       .arg(QString::number(double(f.elapsedUs) / double(f.wireUs), 'f', 2), 6)
                       .arg(seconds(waitsUs), 8)
                       .arg(QString::number(double(f.elapsedUs - waitsUs) / double(f.wireUs), 'f',
                                            2),
                            6)
                       .arg(waits.join(QStringLiteral("; ")));
        }
    }
    out.flush();
    return failures == 0 ? 0 : 1;
}

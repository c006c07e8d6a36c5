/*
 * Builds a command engine inside a communicator session and connects it to a virtual device
 * through a virtual line and link. A virtual scheduler and a fixed clock drive everything, so the
 * tests run in simulated time. The constructor attaches one device on COM1, builds the session
 * from the link, time, clock and environment, sets the device family code and starts the engine.
 * Tests then advance time and inspect the device's request log through requests and
 * blockAddresses.
 */
#pragma once

#include "VirtualDevice.h"
#include "VirtualLine.h"
#include "VirtualScheduler.h"
#include "VirtualSerialLink.h"
#include "app/Clock.h"
#include "link/Frame.h"
#include "session/CommunicatorSession.h"

#include <QDateTime>
#include <QList>

#include <list>
#include <memory>

// Test helpers shared by the engine tests.
namespace {
const QDateTime TestTime(QDate(2026, 12, 12), QTime(21, 30, 5));

// A communicator window's engine against a virtual device on COM1, in virtual time.
struct EngineRig {
    // A std::list keeps each element's address fixed when more devices are emplaced, so the raw
    // pointer held in device stays valid.
    std::list<VirtualDevice> devices; // outlive the line they are attached to
    VirtualScheduler time;
    // Members initialise in declaration order: time must exist before line, and line before link,
    // which it creates.
    VirtualLine line{time};
    std::unique_ptr<VirtualSerialLink> link = line.createLink();
    FixedClock clock{TestTime};
    CommandEngine::Environment environment;
    std::unique_ptr<CommunicatorSession> session;
    VirtualDevice *device = nullptr;

    explicit EngineRig(VirtualDevice::Model model, int firmware,
                       CommandEngine::Environment env = {})
        : environment(std::move(env))
    {
        // The device is attached before the session is made, so the engine's first port open
        // already finds it on COM1.
        device = &devices.emplace_back(model, firmware);
        line.attach("COM1", device);
        session = std::make_unique<CommunicatorSession>(*link, time, clock, environment);
        engine().setDeviceType(VirtualDevice::familyCode(model));
        engine().start();
    }
    CommandEngine &engine() { return session->engine(); }
    bool runUntilIdle(qint64 limitMs)
    {
        // Idle means command code 0; the result is whatever runUntil reports, false if the limit
        // in virtual milliseconds passes first.
        return time.runUntil([&] { return engine().commandCode() == 0; }, limitMs);
    }
    // The requests of one command byte, in order.
    QList<QByteArray> requests(Frame::Command command) const
    {
        QList<QByteArray> out;
        // Byte 1 of each logged request holds the command byte; requests shorter than two bytes
        // are skipped.
        for (const QByteArray &r : device->requestLog())
            if (r.size() >= 2 && std::uint8_t(r[1]) == std::uint8_t(command))
                out << r;
        return out;
    }
    QList<int> blockAddresses(Frame::Command command) const
    {
        QList<int> out;
        for (const QByteArray &r : requests(command)) {
            // ReadBlock frames carry the address low byte first in bytes 2 and 3, other commands
            // high byte first: for block 0x3500, ReadBlock sends 0x00,0x35 and the others send
            // 0x35,0x00.
            if (command == Frame::Command::ReadBlock)
                out << (std::uint8_t(r[2]) | std::uint8_t(r[3]) << 8);
            else
                out << (std::uint8_t(r[2]) << 8 | std::uint8_t(r[3]));
        }
        return out;
    }
    // Fills the device's configuration with a recognisable pattern.
    void patternDevice()
    {
        // Bytes 0..0x6FF get (i*7+3)&0xFF: i=1 gives 10, i=40 gives 283&0xFF = 27.
        QByteArray pattern(0x700, Qt::Uninitialized);
        for (int i = 0; i < pattern.size(); ++i)
            pattern[i] = char((i * 7 + 3) & 0xFF);
        device->setBytes(0, pattern);
    }
};

// Half-open: range(0, 0x70, 0x10) gives 0,16,...,96, seven values, and from >= to gives an empty
// list.
QList<int> range(int from, int to, int stepBy = 1)
{
    QList<int> out;
    for (int i = from; i < to; i += stepBy)
        out << i;
    return out;
}
} // namespace

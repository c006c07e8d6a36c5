/*
 * Test helper that wires an AuxEngine to a VirtualDevice through a VirtualLine driven by a
 * VirtualScheduler, so a test can run the engine until it is idle and then inspect the requests
 * the device received and the memory it holds.
 */
#pragma once

#include "VirtualDevice.h"
#include "VirtualLine.h"
#include "VirtualScheduler.h"
#include "VirtualSerialLink.h"
#include "devices/AuxEngine.h"
#include "link/Frame.h"

#include <memory>

namespace {
// An older module's engine against its virtual device on COM1, in virtual time.
struct AuxRig {
    VirtualDevice device;
    VirtualScheduler time;
    VirtualLine line{time};
    // Members are built in declaration order: the line needs the scheduler, the link comes from
    // the line, and the engine needs both the link and the scheduler.
    std::unique_ptr<VirtualSerialLink> link = line.createLink();
    AuxEngine engine;

    explicit AuxRig(VirtualDevice::Model model, int baud = 9600)
        : device(model), engine(*link, time,
                                AuxEngine::Environment{[] { return QStringLiteral("COM1"); },
                                                       [] { return true; }, baud})
    {
        line.attach("COM1", &device);
    }
    bool runUntilIdle(qint64 limitMs = 600'000)
    {
        return time.runUntil([&] { return !engine.busy(); }, limitMs);
    }
    // Keeps logged requests whose second byte is the given command and skips entries shorter than
    // two bytes.
    QList<QByteArray> requests(std::uint8_t command) const
    {
        QList<QByteArray> out;
        for (const QByteArray &r : device.requestLog())
            if (r.size() >= 2 && std::uint8_t(r[1]) == command)
                out << r;
        return out;
    }
    QByteArray memory(qsizetype from, qsizetype size) const
    {
        return device.memory().mid(from, size);
    }
};
} // namespace

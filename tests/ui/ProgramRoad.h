/*
 * Runs the whole program over a virtual line for UI tests. A Road owns the temporary settings
 * directory, the devices, the virtual scheduler, the line and the window set. start attaches a
 * device on COM1, builds the windows and clicks a start-window button once it is enabled. run,
 * runUntilIdle and click then move virtual time and let Qt deliver pending events.
 */
#pragma once

#include "VirtualDevice.h"
#include "VirtualLine.h"
#include "VirtualScheduler.h"
#include "VirtualSerialLink.h"
#include "app/DeviceSearch.h"
#include "app/PortNaming.h"
#include "app/SettingsStore.h"
#include "session/CommunicatorSession.h"
#include "ui/app/StartWindow.h"
#include "ui/app/WindowSet.h"
#include "ui/config/CommunicatorWindow.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QTemporaryDir>

#include <list>
#include <memory>

// The whole program offscreen and in virtual time: its windows over a virtual communicator on
// COM1, found by the start window and opened with one of its buttons.
namespace {
struct Road {
    QTemporaryDir dir;
    std::list<VirtualDevice> devices; // outlive the line they are attached to
    VirtualScheduler time;
    VirtualLine line{time};
    std::unique_ptr<VirtualSerialLink> link = line.createLink();
    SettingsStore settings{SettingsStore::brandKey("Brandok", dir.filePath("settings.ini"))};
    WindowsPortNaming naming;
    std::unique_ptr<WindowSet> windows;

    VirtualDevice &start(VirtualDevice::Model model, const QString &firstWindowButton,
                         int firmware = -1)
    {
        settings.write("Confirm", "1");
        settings.write("Language", "0");
        // A std::list keeps each device at one address as more are added, so the line's pointer
        // and the returned reference stay valid.
        VirtualDevice &device = devices.emplace_back(model, firmware);
        line.attach("COM1", &device);
        AppContext context{settings,  *link, time, naming, Edition{}, BrandRecord::forCode(1),
                           dir.path()};
        context.deviceLink = [this] { return std::unique_ptr<SerialLink>(line.createLink()); };
        windows = std::make_unique<WindowSet>(context);
        windows->start();
        auto *button = windows->startWindow()->findChild<QPushButton *>(firstWindowButton);
        // Waits up to 10,000 ms of virtual time; if the button stays disabled, no click is made.
        if (!time.runUntil([&] { return button->isEnabled(); }, 10'000))
            return device;
        button->click();
        run(DeviceSearch::OpenWindowMs + 10);
        return device;
    }
    void run(qint64 ms)
    {
        time.advance(ms);
        // Advancing virtual time does not run Qt's queued events, so they are processed afterwards
        // for widgets to see the results.
        QCoreApplication::processEvents();
    }
    bool runUntilIdle(qint64 limitMs)
    {
        // Idle means the engine's command code is back to 0; false if that does not happen within
        // limitMs.
        const bool idle =
            time.runUntil([&] { return windows->session()->engine().commandCode() == 0; }, limitMs);
        QCoreApplication::processEvents();
        return idle;
    }
    QWidget *communicator() const { return windows->window("CommunicatorWindow"); }
    // Starts a device and waits for the window's first read.
    CommunicatorWindow *startAndRead(VirtualDevice::Model model, int firmware = -1)
    {
        start(model, "startButton", firmware);
        run(200);
        // nullptr when the first read does not finish within 60 s of virtual time.
        if (!runUntilIdle(60'000))
            return nullptr;
        return qobject_cast<CommunicatorWindow *>(communicator());
    }
    void click(const char *button)
    {
        communicator()->findChild<QPushButton *>(button)->click();
        run(200);
    }
};
} // namespace

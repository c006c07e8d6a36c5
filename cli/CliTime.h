#pragma once

#include "app/Scheduler.h"

#include <functional>
#include <memory>

class VirtualLine;
class VirtualScheduler;

// What the tool runs on: the scheduler its timers come from, and the way its events run until a
// command has ended. A real port runs on the program's clock; the built-in virtual device runs
// in virtual time, where the clock jumps from one due event to the next, so a command that
// takes minutes on a line ends as soon as the computer has done the work.
class CliTime {
public:
    virtual ~CliTime();
    virtual Scheduler &scheduler() = 0;
    // Runs the program's events (and, in virtual time, the due timers) until done() holds.
    virtual void runUntil(const std::function<bool()> &done) = 0;

    // The program's clock and event loop.
    static std::unique_ptr<CliTime> real();
};

// Virtual time with a line for the built-in devices. Paced, the virtual clock never runs ahead
// of the wall clock: a command that watches the device (status --watch) shows it at its pace.
class VirtualCliTime : public CliTime {
public:
    explicit VirtualCliTime(bool paced = false);
    ~VirtualCliTime() override;

    Scheduler &scheduler() override;
    void runUntil(const std::function<bool()> &done) override;

    VirtualScheduler &virtualScheduler() { return *m_scheduler; }
    VirtualLine &line() { return *m_line; }

private:
    bool m_paced;
    std::unique_ptr<VirtualScheduler> m_scheduler;
    std::unique_ptr<VirtualLine> m_line;
};

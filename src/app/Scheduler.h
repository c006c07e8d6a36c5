#pragma once

#include <functional>
#include <memory>

#include <QtGlobal>

// A timer handed out by a Scheduler. Engines own these instead of QTimer, so the same
// engine runs on the program's clock or on virtual time in tests.
class SchedulerTimer {
public:
    virtual ~SchedulerTimer();

    // Starts (or restarts) the timer with the given interval in milliseconds.
    virtual void start(int intervalMs) = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;
    // Changes the interval; a running timer counts the new interval from now.
    virtual void setInterval(int intervalMs) = 0;
    virtual int interval() const = 0;
    virtual void setSingleShot(bool singleShot) = 0;

    std::function<void()> onTimeout;
};

class Scheduler {
public:
    virtual ~Scheduler();
    virtual std::unique_ptr<SchedulerTimer> createTimer() = 0;
    // Milliseconds since an arbitrary start; monotonic.
    virtual qint64 elapsedMs() const = 0;
};

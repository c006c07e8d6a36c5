#pragma once

#include "app/Scheduler.h"

#include <functional>
#include <limits>
#include <map>
#include <memory>

// Virtual time in microseconds. Timers and scheduled calls fire only while advance() or
// runUntil() moves the clock, in time order (ties in the order they were scheduled), so a test
// runs minutes of line traffic in milliseconds and always the same way.
class VirtualScheduler : public Scheduler {
public:
    VirtualScheduler();
    ~VirtualScheduler() override;

    std::unique_ptr<SchedulerTimer> createTimer() override;
    qint64 elapsedMs() const override { return m_nowUs / 1000; }

    qint64 nowUs() const { return m_nowUs; }
    // Calls fn once at now + delayUs. Returns an id for cancel().
    quint64 callAt(qint64 atUs, std::function<void()> fn);
    quint64 callAfter(qint64 delayUs, std::function<void()> fn)
    {
        return callAt(m_nowUs + delayUs, std::move(fn));
    }
    void cancel(quint64 id);

    // Runs everything due up to now + ms and leaves the clock there.
    void advance(qint64 ms) { runUntilUs(m_nowUs + ms * 1000); }
    void advanceUs(qint64 us) { runUntilUs(m_nowUs + us); }
    void runUntilUs(qint64 atUs);
    // Runs until the predicate holds (checked after every event) or the limit passes.
    // Returns whether the predicate held.
    bool runUntil(const std::function<bool()> &done, qint64 limitMs);
    // Runs the next scheduled call, whenever it is due, and moves the clock there. False when
    // nothing is scheduled.
    bool runNextEvent() { return runNext(std::numeric_limits<qint64>::max()); }
    // When the next scheduled call is due; -1 when nothing is scheduled.
    qint64 nextEventUs() const { return m_queue.empty() ? -1 : m_queue.begin()->first.at; }

private:
    struct Key {
        qint64 at;
        quint64 seq;
        bool operator<(const Key &o) const { return at != o.at ? at < o.at : seq < o.seq; }
    };
    bool runNext(qint64 limitUs);

    qint64 m_nowUs = 0;
    quint64 m_nextSeq = 1;
    std::map<Key, std::function<void()>> m_queue;
    std::map<quint64, Key> m_keys;
};

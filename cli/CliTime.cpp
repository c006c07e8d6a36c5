#include "CliTime.h"

#include "VirtualLine.h"
#include "VirtualScheduler.h"
#include "app/QtScheduler.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

CliTime::~CliTime() = default;

namespace {
class RealCliTime : public CliTime {
public:
    Scheduler &scheduler() override { return QtScheduler::instance(); }
    void runUntil(const std::function<bool()> &done) override
    {
        // Every change of state happens in an event handler: checked after each.
        QEventLoop loop;
        while (!done())
            loop.processEvents(QEventLoop::WaitForMoreEvents);
    }
};
} // namespace

std::unique_ptr<CliTime> CliTime::real()
{
    return std::make_unique<RealCliTime>();
}

VirtualCliTime::VirtualCliTime(bool paced)
    : m_paced(paced), m_scheduler(std::make_unique<VirtualScheduler>()),
      m_line(std::make_unique<VirtualLine>(*m_scheduler))
{
}

VirtualCliTime::~VirtualCliTime()
{
    m_line.reset(); // before the scheduler it schedules on
}

Scheduler &VirtualCliTime::scheduler()
{
    return *m_scheduler;
}

void VirtualCliTime::runUntil(const std::function<bool()> &done)
{
    QEventLoop loop;
    QElapsedTimer wall;
    wall.start();
    const qint64 startUs = m_scheduler->nowUs();
    while (!done()) {
        // What the last event handed on (queued calls, a stop request) runs at the same instant,
        // before the clock moves.
        loop.processEvents(QEventLoop::AllEvents);
        if (done())
            return;
        const qint64 nextUs = m_scheduler->nextEventUs();
        if (m_paced && nextUs >= 0) {
            const qint64 aheadMs = (nextUs - startUs) / 1000 - wall.elapsed();
            if (aheadMs > 0) {
                // Waits for the wall clock, or for an event from outside (a stop request).
                QTimer::singleShot(int(aheadMs), &loop, [] {});
                loop.processEvents(QEventLoop::WaitForMoreEvents);
                continue;
            }
        }
        // Nothing is due any more: only an event from outside can move the tool on.
        if (!m_scheduler->runNextEvent())
            loop.processEvents(QEventLoop::WaitForMoreEvents);
    }
}

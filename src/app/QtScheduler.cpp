/*
 * Implements the Scheduler interface with Qt. Each createTimer call returns a new timer that wraps
 * a precise QTimer, and elapsedMs reads a QElapsedTimer started when the scheduler is built.
 * instance() builds one shared scheduler on its first call, so the clock counts from that call.
 */
#include "QtScheduler.h"

#include <QTimer>

namespace {
class QtSchedulerTimer : public SchedulerTimer {
public:
    QtSchedulerTimer()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        // While onTimeout is empty a timeout does nothing, so a caller may assign the callback
        // after creating the timer.
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (onTimeout)
                onTimeout();
        });
    }
    void start(int intervalMs) override { m_timer.start(intervalMs); }
    void stop() override { m_timer.stop(); }
    bool isActive() const override { return m_timer.isActive(); }
    void setInterval(int intervalMs) override { m_timer.setInterval(intervalMs); }
    int interval() const override { return m_timer.interval(); }
    void setSingleShot(bool singleShot) override { m_timer.setSingleShot(singleShot); }

private:
    QTimer m_timer;
};
} // namespace

QtScheduler::QtScheduler()
{
    m_started.start();
}

std::unique_ptr<SchedulerTimer> QtScheduler::createTimer()
{
    return std::make_unique<QtSchedulerTimer>();
}

qint64 QtScheduler::elapsedMs() const
{
    return m_started.elapsed();
}

QtScheduler &QtScheduler::instance()
{
    static QtScheduler scheduler;
    return scheduler;
}

/*
 * Virtual clock and event queue: calls are kept in a map ordered by (time, sequence), and a second
 * map from id to key lets cancel() find them. runNext() removes the earliest due call, moves the
 * clock to its time and runs it. VirtualTimer builds repeating and single-shot timers on
 * callAfter().
 */
#include "VirtualScheduler.h"

namespace {
// At most one scheduled call at a time; an id of 0 means none, which works because scheduler ids
// start at 1.
class VirtualTimer : public SchedulerTimer {
public:
    explicit VirtualTimer(VirtualScheduler &scheduler) : m_scheduler(scheduler) {}
    // Cancels the pending call, so a callback that captured this destroyed timer can never run.
    ~VirtualTimer() override { stop(); }

    void start(int intervalMs) override
    {
        m_interval = intervalMs;
        arm();
    }
    void stop() override
    {
        if (m_pending) {
            m_scheduler.cancel(m_pending);
            m_pending = 0;
        }
    }
    bool isActive() const override { return m_pending != 0; }
    void setInterval(int intervalMs) override
    {
        m_interval = intervalMs;
        // An active timer restarts, and the new interval counts from now.
        if (isActive())
            arm();
    }
    int interval() const override { return m_interval; }
    void setSingleShot(bool singleShot) override { m_singleShot = singleShot; }

private:
    void arm()
    {
        stop();
        m_pending = m_scheduler.callAfter(qint64(m_interval) * 1000, [this] { fire(); });
    }
    void fire()
    {
        m_pending = 0;
        // Re-arming happens before onTimeout, so a stop() inside the handler cancels the next
        // firing. The next firing counts from this firing's time.
        if (!m_singleShot)
            arm();
        if (onTimeout)
            onTimeout();
    }

    VirtualScheduler &m_scheduler;
    int m_interval = 0;
    bool m_singleShot = false;
    quint64 m_pending = 0;
};
} // namespace

VirtualScheduler::VirtualScheduler() = default;
VirtualScheduler::~VirtualScheduler() = default;

std::unique_ptr<SchedulerTimer> VirtualScheduler::createTimer()
{
    return std::make_unique<VirtualTimer>(*this);
}

quint64 VirtualScheduler::callAt(qint64 atUs, std::function<void()> fn)
{
    const quint64 id = m_nextSeq++;
    // A time in the past is moved up to now, so the clock never goes back; the sequence number
    // breaks ties in scheduling order.
    const Key key{std::max(atUs, m_nowUs), id};
    m_queue.emplace(key, std::move(fn));
    m_keys.emplace(id, key);
    return id;
}

void VirtualScheduler::cancel(quint64 id)
{
    const auto it = m_keys.find(id);
    if (it == m_keys.end())
        return;
    m_queue.erase(it->second);
    m_keys.erase(it);
}

bool VirtualScheduler::runNext(qint64 limitUs)
{
    if (m_queue.empty() || m_queue.begin()->first.at > limitUs)
        return false;
    // The call is removed from both maps before it runs, so it can schedule new calls, and a
    // cancel() of its own id does nothing.
    auto node = m_queue.extract(m_queue.begin());
    m_keys.erase(node.key().seq);
    m_nowUs = node.key().at;
    node.mapped()();
    return true;
}

void VirtualScheduler::runUntilUs(qint64 atUs)
{
    while (runNext(atUs)) {
    }
    // The clock reaches atUs even if the queue empties earlier; max keeps it from going back when
    // atUs is in the past.
    m_nowUs = std::max(m_nowUs, atUs);
}

bool VirtualScheduler::runUntil(const std::function<bool()> &done, qint64 limitMs)
{
    // The limit is fixed from the clock at entry, and the predicate is checked once before any
    // event runs.
    const qint64 limitUs = m_nowUs + limitMs * 1000;
    if (done())
        return true;
    while (runNext(limitUs)) {
        if (done())
            return true;
    }
    m_nowUs = std::max(m_nowUs, limitUs);
    return done();
}

/*
 * Simulates both directions of a serial line to a VirtualDevice with a map of timed callbacks
 * ordered by time and then by scheduling number. A single-shot precise timer is set for the
 * earliest entry; runDue runs every due entry and sets it again. Bytes written reach the device
 * when their last byte would have crossed the wire, and device replies are emitted as received()
 * the same way. Each direction has its own time at which the wire is next free, so frames in one
 * direction never overlap, and a generation number drops callbacks scheduled before the latest
 * open or close.
 */
#include "RealtimeDeviceLink.h"

#include "VirtualDevice.h"

#include <QTimer>

RealtimeDeviceLink::RealtimeDeviceLink(VirtualDevice &device, QObject *parent)
    : SerialLink(parent), m_device(device), m_timer(new QTimer(this))
{
    m_clock.start();
    m_timer->setSingleShot(true);
    m_timer->setTimerType(Qt::PreciseTimer);
    connect(m_timer, &QTimer::timeout, this, &RealtimeDeviceLink::runDue);
    // The device reads time from this link's clock, so both sides share one timeline.
    m_device.setTimeSource([this] { return nowUs(); });
    m_device.setTransmitter(
        [this](const QByteArray &chunk, qint64 delayUs) { deviceTransmit(chunk, delayUs); });
}

RealtimeDeviceLink::~RealtimeDeviceLink()
{
    // Detached so the device no longer calls into this link after it is gone.
    m_device.setTransmitter({});
    m_device.setTimeSource([] { return qint64(0); });
}

bool RealtimeDeviceLink::open(const QString &name)
{
    // Opening an open link first closes it, dropping what was in flight.
    close();
    m_name = name;
    m_open = true;
    ++m_generation;
    return true;
}

void RealtimeDeviceLink::close()
{
    if (!m_open)
        return;
    m_open = false;
    ++m_generation;
    m_queue.clear();
    m_timer->stop();
}

qint64 RealtimeDeviceLink::wireUs(qsizetype bytes) const
{
    // Ten bit times per byte: at 9600 baud, 12 bytes take 12 * 10 * 1,000,000 / 9600 = 12,500 µs;
    // a rate of zero or less makes transfers take no time.
    return m_baud > 0 ? bytes * 10 * 1'000'000 / m_baud : 0;
}

qint64 RealtimeDeviceLink::write(const QByteArray &bytes)
{
    if (!m_open || bytes.isEmpty())
        return 0;
    const qint64 start = std::max(nowUs(), m_toDeviceFreeUs);
    const qint64 end = start + wireUs(bytes.size());
    // The first write after open or construction is never idle, since m_lastInputEndUs is still
    // -1.
    const bool idleBefore = m_lastInputEndUs >= 0 && start - m_lastInputEndUs >= IdleResetUs;
    m_toDeviceFreeUs = end;
    m_lastInputEndUs = end;
    // The rate at write time, not at arrival, is what answersAt is asked about.
    const int baud = m_baud;
    schedule(end, [this, bytes, baud, idleBefore] {
        if (idleBefore)
            m_device.lineIdle();
        if (m_device.answersAt(baud))
            m_device.receive(bytes);
    });
    return bytes.size();
}

void RealtimeDeviceLink::deviceTransmit(const QByteArray &chunk, qint64 delayUs)
{
    if (!m_open)
        return;
    // A reply starts after the latency plus the device's own delay, and not before the previous
    // reply has ended.
    const qint64 start = std::max(nowUs() + LatencyUs + delayUs, m_fromDeviceFreeUs);
    const qint64 end = start + wireUs(chunk.size());
    m_fromDeviceFreeUs = end;
    schedule(end, [this, chunk] { emit received(chunk); });
}

void RealtimeDeviceLink::schedule(qint64 atUs, std::function<void()> fn)
{
    const quint64 generation = m_generation;
    // The scheduling number keeps callbacks due at the same time in the order they were scheduled.
    m_queue.emplace(Key{atUs, ++m_seq}, [this, generation, fn = std::move(fn)] {
        if (generation == m_generation)
            fn();
    });
    arm();
}

void RealtimeDeviceLink::arm()
{
    if (m_queue.empty()) {
        m_timer->stop();
        return;
    }
    const qint64 waitUs = m_queue.begin()->first.at - nowUs();
    // Rounded up to whole milliseconds so the timer never fires before the entry is due: 1,500 µs
    // waits 2 ms; a past time waits 0.
    m_timer->start(int(std::max<qint64>(0, (waitUs + 999) / 1000)));
}

void RealtimeDeviceLink::runDue()
{
    // Everything due, in time order; what the calls schedule joins the queue in its place.
    while (!m_queue.empty() && m_queue.begin()->first.at <= nowUs()) {
        // The callback is moved out and its entry erased before it runs, so a callback that
        // schedules or closes changes the map without touching the entry being run.
        auto fn = std::move(m_queue.begin()->second);
        m_queue.erase(m_queue.begin());
        fn();
    }
    arm();
}

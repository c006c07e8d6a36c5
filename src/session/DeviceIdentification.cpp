/*
 * Runs the identification loop over a serial link. start opens the port, or arms the one-shot
 * reopen timer when the port may still appear. beginAsking then sends the request at once and
 * again on each repeat tick. received scans the collected bytes for a checked reply frame at any
 * offset and reports its family through a queued call. All times are milliseconds since start, so
 * the silence checks in ask compare the last answer and the last reopen on one clock.
 */
#include "DeviceIdentification.h"

#include "app/Scheduler.h"
#include "app/SerialLink.h"
#include "link/Frame.h"

DeviceIdentification::DeviceIdentification(SerialLink &link, Scheduler &scheduler, QObject *parent)
    : QObject(parent), m_link(link), m_scheduler(scheduler), m_repeat(scheduler.createTimer()),
      m_reopen(scheduler.createTimer())
{
    m_repeat->onTimeout = [this] { ask(); };
    m_reopen->setSingleShot(true);
    m_reopen->onTimeout = [this] { openWhenThere(); };
    connect(&m_link, &SerialLink::received, this, &DeviceIdentification::received);
}

DeviceIdentification::~DeviceIdentification() = default;

bool DeviceIdentification::start(const QString &portName, Waiting waiting)
{
    // Calling stop first drops any pending report and both timers, so a restart begins from fresh
    // state.
    stop();
    m_portName = portName;
    m_waiting = waiting;
    m_silenceSeen = false;
    m_startMs = m_scheduler.elapsedMs();
    m_lastAnswerMs = m_lastReopenMs = 0;
    if (!m_link.open(m_portName)) {
        if (!m_waiting.forPort)
            return false;
        m_running = true;
        m_reopen->start(ReopenMs);
        return true;
    }
    m_running = true;
    beginAsking();
    return true;
}

void DeviceIdentification::stop()
{
    ++m_generation; // an answer not yet reported is not reported
    m_running = false;
    m_asking = false;
    m_repeat->stop();
    m_reopen->stop();
}

qint64 DeviceIdentification::sinceStartMs() const
{
    return m_scheduler.elapsedMs() - m_startMs;
}

void DeviceIdentification::openWhenThere()
{
    if (!m_running)
        return;
    if (!m_link.open(m_portName)) {
        m_reopen->start(ReopenMs);
        return;
    }
    m_silenceSeen = true; // a port that was not there had no device on it
    m_lastReopenMs = sinceStartMs();
    beginAsking();
}

void DeviceIdentification::beginAsking()
{
    m_asking = true;
    m_repeat->start(RepeatMs);
    emit asking();
    ask();
}

void DeviceIdentification::ask()
{
    if (m_waiting.forPort) {
        const qint64 now = sinceStartMs();
        // Silence counts from the later of the last answer and the last reopen, and both are zero
        // after start. With no answer, 1600 ms into a run quiet is 1600: past GoneAfterMs but not
        // yet ReopenAfterMs.
        const qint64 quiet = now - std::max(m_lastAnswerMs, m_lastReopenMs);
        if (m_waiting.forNewDevice && !m_silenceSeen && quiet >= GoneAfterMs)
            m_silenceSeen = true;
        if (quiet >= ReopenAfterMs) {
            m_lastReopenMs = now;
            m_link.close();
            // When the port has vanished on reopen, asking stops and openWhenThere polls for it
            // every ReopenMs.
            if (!m_link.open(m_portName)) {
                m_asking = false;
                m_repeat->stop();
                m_reopen->start(ReopenMs);
                return;
            }
        }
    }
    m_rx.clear();
    m_link.write(Frame::readByte(255));
}

void DeviceIdentification::received(const QByteArray &bytes)
{
    if (!m_asking)
        return;
    m_rx.append(bytes);
    // The reply frame AB 00 FF <family> and its check bytes, wherever it starts.
    for (qsizetype i = 0; i + Frame::FrameSize <= m_rx.size(); ++i) {
        const QByteArrayView frame = QByteArrayView(m_rx).sliced(i, Frame::FrameSize);
        if (std::uint8_t(frame[0]) == Frame::ReplyMarker && std::uint8_t(frame[2]) == 255 &&
            Frame::checkFrame(frame) == Frame::FrameCheck::Ok && !Frame::isLockNotice(frame)) {
            const int family = std::uint8_t(frame[3]);
            m_rx.clear();
            // An answer before silence was seen only refreshes m_lastAnswerMs. This keeps quiet
            // below GoneAfterMs for as long as the old device stays plugged in.
            if (m_waiting.forNewDevice && !m_silenceSeen) {
                // Still the device of the unit before: wait until it is unplugged.
                m_lastAnswerMs = sinceStartMs();
                return;
            }
            stop();
            // Out of the link's receive handler before the caller gives the next command.
            QMetaObject::invokeMethod(
                this,
                [this, family, generation = m_generation] {
                    // A stop or restart between posting and delivery bumps m_generation, so the
                    // stale family is dropped.
                    if (generation == m_generation)
                        emit identified(family);
                },
                Qt::QueuedConnection);
            return;
        }
    }
    // This caps a buffer that holds no reply. The last FrameSize bytes cover every start offset
    // the loop could not yet test, so a frame split across reads can still complete.
    if (m_rx.size() > 4096)
        m_rx = m_rx.right(Frame::FrameSize);
}

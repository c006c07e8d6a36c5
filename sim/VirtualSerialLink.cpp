/*
 * The program side of a VirtualLine. open() claims a port name from the line. write() works out
 * when the bytes occupy the wire, logs them in the line's trace and schedules their delivery to
 * the device. Every scheduled callback is tracked by token, so close() and destruction cancel them
 * all.
 */
#include "VirtualSerialLink.h"

#include "VirtualLine.h"
#include "VirtualScheduler.h"

VirtualSerialLink::VirtualSerialLink(VirtualLine *line) : m_line(line) {}

VirtualSerialLink::~VirtualSerialLink()
{
    close();
    if (m_line)
        m_line->linkDestroyed(this);
}

bool VirtualSerialLink::open(const QString &name)
{
    // Opening again first releases the previous port; if the claim fails, the link stays closed.
    close();
    if (!m_line || !m_line->claim(name, this))
        return false;
    m_name = name;
    m_open = true;
    m_wireFreeAtUs = m_line->scheduler().nowUs();
    return true;
}

void VirtualSerialLink::close()
{
    if (!m_open)
        return;
    cancelPending();
    m_open = false;
    if (m_line)
        m_line->release(m_name, this);
}

qint64 VirtualSerialLink::write(const QByteArray &bytes)
{
    if (!m_open || !m_line || bytes.isEmpty())
        return 0;
    // Writes queue behind each other. At 9600 baud, ten bytes take about 10.4 ms, so a second
    // write made at the same moment starts when the first one ends.
    const qint64 start = std::max(m_line->scheduler().nowUs(), m_wireFreeAtUs);
    const qint64 end = start + VirtualLine::wireTimeUs(bytes.size(), m_line->wireBaud(m_baud));
    m_wireFreeAtUs = end;
    m_bytesWritten += bytes.size();
    m_line->m_trace.append({start, end, VirtualLine::Direction::ToDevice, m_name, bytes, m_baud});
    // The speed is captured at write time, so a later setBaudRate() does not change how the device
    // hears these bytes.
    const int baud = m_baud;
    schedule(end,
             [this, bytes, baud, start] { m_line->deliverToDevice(m_name, bytes, baud, start); });
    return bytes.size();
}

void VirtualSerialLink::schedule(qint64 atUs, std::function<void()> fn)
{
    // The token lets the callback remove its own entry from m_pending once it runs;
    // cancelPending() needs the scheduler ids that are stored against it.
    const quint64 token = m_nextToken++;
    const quint64 id = m_line->scheduler().callAt(atUs, [this, token, fn = std::move(fn)] {
        m_pending.remove(token);
        fn();
    });
    m_pending.insert(token, id);
}

void VirtualSerialLink::cancelPending()
{
    if (m_line) {
        for (const quint64 id : std::as_const(m_pending))
            m_line->scheduler().cancel(id);
    }
    m_pending.clear();
}

void VirtualSerialLink::deliver(const QByteArray &bytes)
{
    m_bytesReceived += bytes.size();
    emit received(bytes);
}

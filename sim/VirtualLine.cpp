/*
 * Joins `VirtualSerialLink` objects to `VirtualDevice` objects through named ports, timed on one
 * `VirtualScheduler` clock. Host writes enter through `deliverToDevice`; device chunks come back
 * through the transmitter set in `attach`. Each chunk is timed from latency, delay and baud,
 * recorded in the trace, and scheduled for delivery to the link holding the port. Only one link
 * holds a port at a time. The destructor unhooks links and devices so neither calls back into a
 * destroyed line.
 */
#include "VirtualLine.h"

#include "VirtualDevice.h"
#include "VirtualScheduler.h"
#include "VirtualSerialLink.h"

VirtualLine::VirtualLine(VirtualScheduler &scheduler) : m_scheduler(scheduler) {}

VirtualLine::~VirtualLine()
{
    // Links can outlive the line, so their pending deliveries are cancelled and their pointer back
    // to the line is cleared.
    for (VirtualSerialLink *link : std::as_const(m_links)) {
        link->cancelPending();
        link->m_open = false;
        link->m_line = nullptr;
    }
    // The transmitter lambda captures `this`; clearing it stops the device from calling into the
    // destroyed line.
    for (Port &port : m_ports) {
        if (port.device)
            port.device->setTransmitter({});
    }
}

void VirtualLine::attach(const QString &portName, VirtualDevice *device)
{
    // `operator[]` creates the port if it does not exist yet.
    Port &port = m_ports[portName];
    port.device = device;
    device->setTimeSource([this] { return m_scheduler.nowUs(); });
    device->setTransmitter([this, portName](const QByteArray &chunk, qint64 delayUs) {
        deviceTransmit(portName, chunk, delayUs);
    });
}

void VirtualLine::detach(const QString &portName)
{
    const auto it = m_ports.find(portName);
    if (it == m_ports.end() || !it->device)
        return;
    it->device->setTransmitter({});
    it->device = nullptr;
}

void VirtualLine::addPort(const QString &portName)
{
    // Inserts a port with no device: links can claim it, and writes to it are dropped.
    m_ports[portName];
}

QStringList VirtualLine::portNames() const
{
    QStringList names = m_ports.keys();
    names.sort();
    return names;
}

VirtualDevice *VirtualLine::device(const QString &portName) const
{
    const auto it = m_ports.constFind(portName);
    return it == m_ports.cend() ? nullptr : it->device;
}

std::unique_ptr<VirtualSerialLink> VirtualLine::createLink()
{
    // Registered so the destructor can unhook the link; `linkDestroyed` removes it again.
    std::unique_ptr<VirtualSerialLink> link(new VirtualSerialLink(this));
    m_links.append(link.get());
    return link;
}

qint64 VirtualLine::wireTimeUs(qsizetype bytes, int baud)
{
    // Counts 10 bits per byte (start, 8 data, stop). For example, 6 bytes at 9600 baud take
    // 60,000,000 / 9600 = 6250 us; baud 0 takes no time.
    return baud > 0 ? qint64(bytes) * 10 * 1'000'000 / baud : 0;
}

bool VirtualLine::claim(const QString &portName, VirtualSerialLink *link)
{
    const auto it = m_ports.find(portName);
    // Succeeds for a free port or one this link already holds, so claiming twice is harmless.
    if (it == m_ports.end() || (it->holder && it->holder != link))
        return false;
    it->holder = link;
    return true;
}

void VirtualLine::release(const QString &portName, VirtualSerialLink *link)
{
    const auto it = m_ports.find(portName);
    if (it != m_ports.end() && it->holder == link)
        it->holder = nullptr;
}

void VirtualLine::deliverToDevice(const QString &portName, const QByteArray &bytes, int baud,
                                  qint64 startUs)
{
    const auto it = m_ports.find(portName);
    // A set `m_wireBaud` skips the check that the device answers at the link's baud.
    if (it == m_ports.end() || !it->device || (!m_wireBaud && !it->device->answersAt(baud)))
        return;
    VirtualDevice *device = it->device;
    // A gap longer than `IdleResetUs` since the previous write makes the device drop a partial
    // request first; the first write never triggers this.
    if (it->lastInputEndUs >= 0 && startUs - it->lastInputEndUs > IdleResetUs)
        device->lineIdle();
    it->lastInputEndUs = m_scheduler.nowUs();
    device->receive(bytes);
}

void VirtualLine::deviceTransmit(const QString &portName, const QByteArray &chunk, qint64 delayUs)
{
    const auto it = m_ports.find(portName);
    if (it == m_ports.end() || !it->holder)
        return;
    VirtualSerialLink *link = it->holder;
    // Example: with now 0, latency 1000, delay 0 and the device busy until 5000, the chunk starts
    // at 5000. Chunks therefore never overlap and stay in order.
    const qint64 start = std::max(m_scheduler.nowUs() + m_latencyUs + delayUs, it->deviceFreeAtUs);
    const int baud = wireBaud(link->baudRate());
    const qint64 end = start + wireTimeUs(chunk.size(), baud);
    it->deviceFreeAtUs = end;
    m_trace.append({start, end, Direction::FromDevice, portName, chunk, baud});
    // The link receives the chunk when its last byte has crossed the wire.
    link->schedule(end, [link, chunk] { link->deliver(chunk); });
}

void VirtualLine::linkDestroyed(VirtualSerialLink *link)
{
    m_links.removeOne(link);
}

#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

#include <memory>

class VirtualDevice;
class VirtualScheduler;
class VirtualSerialLink;

// Serial lines in virtual time between the program's links and virtual devices. Each byte takes
// 10/baud seconds on the wire in each direction; a device hears a write only when the link's
// speed is one it answers at, and answers after the line's latency plus its own delays. Replies
// reach the link that holds the port as received() signals, one per chunk the device sent.
class VirtualLine {
public:
    enum class Direction { ToDevice, FromDevice };
    struct TraceEntry {
        qint64 startUs; // first bit on the wire
        qint64 endUs;   // last bit through: when the other side has the bytes
        Direction direction;
        QString port;
        QByteArray bytes;
        int baud;
    };

    // A pause this long before a write makes the device throw away a partial request.
    static constexpr qint64 IdleResetUs = 50'000;

    explicit VirtualLine(VirtualScheduler &scheduler);
    ~VirtualLine();
    VirtualLine(const VirtualLine &) = delete;
    VirtualLine &operator=(const VirtualLine &) = delete;

    VirtualScheduler &scheduler() const { return m_scheduler; }

    // Makes the device reachable under the name. The line does not own it; the device must
    // stay alive until it is detached or the line is gone. Sets the device's time source and
    // transmitter.
    void attach(const QString &portName, VirtualDevice *device);
    void detach(const QString &portName);
    // A port that exists and opens, but nothing answers on it.
    void addPort(const QString &portName);
    QStringList portNames() const;
    VirtualDevice *device(const QString &portName) const;

    // Time from the end of a request on the wire to the first reply bit. Default 2 ms.
    void setLatencyUs(qint64 latencyUs) { m_latencyUs = latencyUs; }
    qint64 latencyUs() const { return m_latencyUs; }

    // A new closed link on this line. Links must not outlive the line's use; a link left over
    // when the line goes away stays closed.
    std::unique_ptr<VirtualSerialLink> createLink();

    static qint64 wireTimeUs(qsizetype bytes, int baud);

    // A line with one speed of its own (a pseudo-terminal, an adapter that does not switch):
    // bytes take this long whatever speed either side set, and the device hears every write.
    // 0, the default, follows the speed the link sets.
    void setWireBaud(int baud) { m_wireBaud = baud; }
    // The speed bytes really cross at when the link is set to `linkBaud`.
    int wireBaud(int linkBaud) const { return m_wireBaud ? m_wireBaud : linkBaud; }

    const QList<TraceEntry> &trace() const { return m_trace; }
    void clearTrace() { m_trace.clear(); }

private:
    friend class VirtualSerialLink;
    struct Port {
        VirtualDevice *device = nullptr;
        VirtualSerialLink *holder = nullptr;
        qint64 deviceFreeAtUs = 0; // when the device's transmit wire is free
        qint64 lastInputEndUs = -1;
    };

    bool claim(const QString &portName, VirtualSerialLink *link);
    void release(const QString &portName, VirtualSerialLink *link);
    // Called by a link when its bytes have crossed the wire to the port.
    void deliverToDevice(const QString &portName, const QByteArray &bytes, int baud,
                         qint64 startUs);
    void deviceTransmit(const QString &portName, const QByteArray &chunk, qint64 delayUs);
    void linkDestroyed(VirtualSerialLink *link);

    VirtualScheduler &m_scheduler;
    qint64 m_latencyUs = 2000;
    int m_wireBaud = 0;
    QHash<QString, Port> m_ports;
    QList<VirtualSerialLink *> m_links;
    QList<TraceEntry> m_trace;
};

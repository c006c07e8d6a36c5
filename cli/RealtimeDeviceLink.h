#pragma once

#include "app/SerialLink.h"

#include <QElapsedTimer>

#include <functional>
#include <map>

class QTimer;
class VirtualDevice;

// A serial port wired to an in-process VirtualDevice in real time: every byte takes 10/baud
// seconds on the wire each way, the device answers after a small latency, and replies arrive as
// received() signals from the event loop. Any port name opens; closing drops what is in flight.
class RealtimeDeviceLink : public SerialLink {
    Q_OBJECT
public:
    static constexpr qint64 LatencyUs = 2000;
    // A pause this long before a write makes the device throw away a partial request.
    static constexpr qint64 IdleResetUs = 50'000;

    explicit RealtimeDeviceLink(VirtualDevice &device, QObject *parent = nullptr);
    ~RealtimeDeviceLink() override;

    bool open(const QString &name) override;
    void close() override;
    bool isOpen() const override { return m_open; }
    void setBaudRate(int baud) override { m_baud = baud; }
    int baudRate() const override { return m_baud; }
    qint64 write(const QByteArray &bytes) override;
    QString portName() const override { return m_name; }

private:
    qint64 nowUs() const { return m_clock.nsecsElapsed() / 1000; }
    qint64 wireUs(qsizetype bytes) const;
    void schedule(qint64 atUs, std::function<void()> fn);
    void runDue();
    void arm();
    void deviceTransmit(const QByteArray &chunk, qint64 delayUs);

    struct Key {
        qint64 at;
        quint64 seq;
        bool operator<(const Key &o) const { return at != o.at ? at < o.at : seq < o.seq; }
    };

    VirtualDevice &m_device;
    QElapsedTimer m_clock;
    QTimer *m_timer;
    std::map<Key, std::function<void()>> m_queue;
    quint64 m_seq = 0;
    quint64 m_generation = 0; // bumped by open and close: events of an older one are dropped
    QString m_name;
    bool m_open = false;
    int m_baud = 9600;
    qint64 m_toDeviceFreeUs = 0;
    qint64 m_fromDeviceFreeUs = 0;
    qint64 m_lastInputEndUs = -1;
};

#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>

#include <deque>

class QSocketNotifier;
class QTimer;
class VirtualDevice;

// Serves a VirtualDevice on a pseudo-terminal. The program opens the slave side like any serial
// port; the host reads the master side, feeds the device and writes its replies back after the
// answer latency, optionally paced at the line speed.
class PtyHost : public QObject {
    Q_OBJECT
public:
    explicit PtyHost(VirtualDevice &device, QObject *parent = nullptr);
    ~PtyHost() override;

    // Creates the terminal pair in raw mode. On failure returns false and sets *error.
    bool open(QString *error);
    QString slavePath() const { return m_slavePath; }

    // Pace replies at 10 bits a byte. The speed is the one the program set on the terminal;
    // fallbackBaud (0 = 9600) where the terminal cannot tell.
    void setWireSpeed(bool on, int fallbackBaud);
    void setLatencyUs(qint64 latencyUs) { m_latencyUs = latencyUs; }
    // Print every request and reply on stderr.
    void setVerbose(bool on) { m_verbose = on; }

    // The speed the program set on the line, or 0 when the terminal cannot tell.
    int lineBaud() const;

private:
    void readMaster();
    void transmit(const QByteArray &chunk, qint64 delayUs);
    void flushDue();
    void armTimer();
    qint64 nowUs() const { return m_clock.nsecsElapsed() / 1000; }

    struct Pending {
        qint64 dueUs;
        QByteArray bytes;
    };

    VirtualDevice &m_device;
    int m_master = -1;
    int m_slave = -1;
    QString m_slavePath;
    QSocketNotifier *m_notifier = nullptr;
    QTimer *m_timer;
    QElapsedTimer m_clock;
    qint64 m_lastInputUs = -1;
    qint64 m_wireFreeAtUs = 0;
    qint64 m_latencyUs = 2000;
    bool m_wireSpeed = false;
    int m_fallbackBaud = 9600;
    bool m_verbose = false;
    std::deque<Pending> m_queue;
};

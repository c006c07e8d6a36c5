#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <memory>

class Scheduler;
class SchedulerTimer;
class SerialLink;

// Which device answers on a port: the identification request (read byte 255) every 300 ms
// until a reply frame, wherever it starts in what arrives, names the family. A lock notice
// (AB FF FF FF) is a refusal, not family 255: the engine asks for the code later.
//
// A production line can also wait: for the port to come (a USB adapter comes with the device it
// is plugged into), and for the device of the unit before to go (it is still plugged in while
// the next one is connected). A port that stays silent is opened afresh now and then, so that the
// next device is reached also where it brings a port of its own behind the same name.
class DeviceIdentification : public QObject {
    Q_OBJECT
public:
    static constexpr int RepeatMs = 300;
    static constexpr int ReopenMs = 1000;      // a port that is not there yet is tried again
    static constexpr int GoneAfterMs = 1500;   // silent this long: the device was unplugged
    static constexpr int ReopenAfterMs = 3000; // silent this long: the port is opened afresh

    struct Waiting {
        bool forPort = false;      // the port may not be there yet
        bool forNewDevice = false; // the device answering first must fall silent before one counts
    };

    DeviceIdentification(SerialLink &link, Scheduler &scheduler, QObject *parent = nullptr);
    ~DeviceIdentification() override;

    // Opens the port (at the speed the link is set to) and asks until a device answers. False
    // when the port cannot be opened and waiting for it was not asked for.
    bool start(const QString &portName, Waiting waiting);
    void stop();
    // Asking, or waiting for the port.
    bool running() const { return m_running; }

signals:
    // The port is open and the first request is on its way (at once, or after a wait).
    void asking();
    // A device answered; emitted from the event loop, not from the link's receive handler.
    void identified(int family);

private:
    void openWhenThere();
    void beginAsking();
    void ask();
    void received(const QByteArray &bytes);
    qint64 sinceStartMs() const;

    SerialLink &m_link;
    Scheduler &m_scheduler;
    std::unique_ptr<SchedulerTimer> m_repeat;
    std::unique_ptr<SchedulerTimer> m_reopen;
    QString m_portName;
    Waiting m_waiting;
    bool m_running = false;
    bool m_asking = false;
    bool m_silenceSeen = false; // waiting for a new device: the one before has gone quiet
    qint64 m_startMs = 0;
    qint64 m_lastAnswerMs = 0;
    qint64 m_lastReopenMs = 0;
    quint64 m_generation = 0; // bumped by stop()
    QByteArray m_rx;
};

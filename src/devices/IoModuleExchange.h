#pragma once

#include "IoModuleConfig.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <memory>

class Scheduler;
class SchedulerTimer;
class SerialLink;

// The I/O module's own exchange on its own port: the configuration page goes out as one block
// packet for page 0 and the module's one-byte acknowledgement (the packet's data sum) is
// awaited and reported. The command-line tool also reads the page back with a block read.
// One request at a time; the answer is collected as it arrives.
class IoModuleExchange : public QObject {
    Q_OBJECT
public:
    // How long the module has for its answer: a 262-byte packet takes about 0.3 s at 9600 baud.
    static constexpr int AnswerTimeoutMs = 3000;
    // A receive event larger than this, or a collection already past it, starts over.
    static constexpr int CollectLimit = 2000;

    IoModuleExchange(SerialLink &link, Scheduler &scheduler, QObject *parent = nullptr);
    ~IoModuleExchange() override;

    // Opens the port with the line's default settings; whether it is open now.
    bool open(const QString &portName);
    void close();
    bool isOpen() const;
    bool busy() const { return m_state != State::Idle; }

    // Sends the page of `config`; false (nothing sent) while busy or with the port closed.
    bool send(const IoModuleConfig &config);
    // Reads page 0 back; false (nothing sent) while busy or with the port closed.
    bool read();

    // Bytes the module sent since the last request.
    const QByteArray &collected() const { return m_collected; }

signals:
    // The module acknowledged the page.
    void sent();
    void sendFailed(const QString &reason);
    void readCompleted(const IoModuleConfig &config, const QByteArray &page);
    void readFailed(const QString &reason);

private:
    enum class State { Idle, Sending, Reading };

    void start(State state, const QByteArray &request);
    void received(const QByteArray &bytes);
    void evaluate();
    void timedOut();
    void finish();

    SerialLink &m_link;
    std::unique_ptr<SchedulerTimer> m_timer;
    State m_state = State::Idle;
    QByteArray m_collected;
    std::uint8_t m_expectedAck = 0;
};

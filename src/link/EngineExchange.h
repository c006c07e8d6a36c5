#pragma once

#include <QByteArray>

class CommandEngine;
class ReceiveBuffer;
class SerialLink;

// An exchange that lives in a class of its own (the firmware update, the voice upload) but runs
// on the engine: the engine calls it for the command codes it owns, and it reaches the device
// only through the engine's request path (EngineChannel), so the answers it gives up on are
// owed and drained like any other.
class EngineExchange {
public:
    virtual ~EngineExchange() = default;
    virtual bool owns(int code) const = 0;
    // Sends the request of the code: the first time, and again whenever the reply timeout ran
    // out without a good reply.
    virtual void step(int code) = 0;
    // Bytes arrived; the receive buffer holds everything since the request.
    virtual void evaluate(int code) = 0;
};

// What an exchange may do with the engine.
class EngineChannel {
public:
    explicit EngineChannel(CommandEngine &engine) : m_engine(engine) {}

    CommandEngine &engine() const { return m_engine; }
    SerialLink &link() const;
    // 4800 with the GPS box ticked, else 9600.
    int normalBaud() const;
    static constexpr int HighBaud = 256000;

    // Gives up what runs and makes code the current command; its step goes out at once or
    // on the next tick.
    void start(int code, bool stepNow);
    void setCode(int code);
    // Runs the current code's step now (through the engine, so owed answers are drained first).
    void stepNow();
    // Stops the exchange: the engine goes idle and closes the port after its timeout.
    void stop();
    // Ticks until the step is repeated.
    void setReplyTimeout(int ticks);
    int defaultReplyTimeout() const;

    void sendRequest(const QByteArray &bytes, int replySize);
    // A request nobody evaluates the answer of (replySize 0: one without an answer).
    void sendUnevaluated(const QByteArray &bytes, int replySize);
    void replyTaken();

    const ReceiveBuffer &received() const;
    void clearReceived();

private:
    CommandEngine &m_engine;
};

#pragma once

#include <QByteArray>

class CommandEngine;
class ReceiveBuffer;
class SerialLink;

// What the upload exchanges (firmware, voice) do with the engine, in their words: requests
// through the engine's path, so that the answers they give up on are owed and drained.
class EngineChannel {
public:
    explicit EngineChannel(CommandEngine &engine) : m_engine(engine) {}

    CommandEngine &engine() const { return m_engine; }
    SerialLink &link() const;
    // 4800 with the GPS box ticked, else 9600.
    int normalBaud() const;
    static constexpr int HighBaud = 256000;

    // Makes code the current command, opening the port if needed; refused (false) while
    // another command runs.
    bool start(int code, bool stepNow);
    void setCode(int code);
    void stepNow();
    // The engine goes idle and closes the port after its timeout.
    void stop();
    void setReplyTimeout(int ticks);
    int defaultReplyTimeout() const;

    void sendRequest(const QByteArray &bytes, int replySize);
    // A request the device does not answer.
    void sendNotice(const QByteArray &bytes);
    void replyTaken();

    const ReceiveBuffer &received() const;
    void clearReceived();

private:
    CommandEngine &m_engine;
};

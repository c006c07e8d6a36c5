#pragma once

#include "EngineExchange.h"

#include <QByteArray>
#include <QObject>

// The module status poll (code 5): the 16 or 32 status bytes read one by one with ReadStatus,
// round after round while the status window is open. The bytes are kept here, apart from the
// configuration image, so that no later send can write them to the device.
class StatusPoll : public QObject, public EngineExchange {
    Q_OBJECT
public:
    explicit StatusPoll(QObject *parent = nullptr);

    // Starts polling on the engine (its device type and firmware decide the round's size);
    // false when another command runs.
    bool start(CommandEngine &engine);
    // Ends the poll when it is the engine's current command.
    void stop(CommandEngine &engine);

    bool running(const CommandEngine &engine) const;
    int roundSize() const { return m_size; }
    int completedRounds() const { return m_rounds; }
    // The last complete round.
    const QByteArray &lastRound() const { return m_lastRound; }

    bool handles(int code) const override;
    void step(CommandEngine &engine) override;
    void evaluate(CommandEngine &engine) override;
    QString activity(int code) const override;
    bool cancel(CommandEngine &engine) override;

signals:
    // A complete round of roundSize() bytes has arrived.
    void roundCompleted(const QByteArray &status);
    // One byte of the round came in a sound reply: the device answers, even where a damaged
    // line keeps a whole round from coming.
    void byteRead(int index);

private:
    QByteArray m_bytes;
    QByteArray m_lastRound;
    int m_index = 0;
    int m_size = 16;
    int m_rounds = 0;
};

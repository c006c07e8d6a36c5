#pragma once

#include "BusPanelReading.h"
#include "link/EngineExchange.h"

#include <QObject>

// The BUS panel query (code 140) on the communicator's engine: the request goes out every 150
// ticks (7.5 s at the normal tick) while the panel window is open; each reply whose sum matches
// gives a reading, anything else is dropped and the query simply repeats.
class BusPanelQuery : public QObject, public EngineExchange {
    Q_OBJECT
public:
    static constexpr int RepeatTicks = 150;

    explicit BusPanelQuery(QObject *parent = nullptr);

    // Starts the query when the engine is idle; false while another command runs.
    bool start(CommandEngine &engine);
    // Ends the query when it is the engine's current command.
    void stop(CommandEngine &engine);
    bool running(const CommandEngine &engine) const;

    int readings() const { return m_readings; }
    // Replies dropped because they were damaged or of the wrong length.
    int rejectedReplies() const { return m_rejected; }

    bool handles(int code) const override;
    void step(CommandEngine &engine) override;
    void evaluate(CommandEngine &engine) override;
    QString activity(int code) const override;
    bool cancel(CommandEngine &engine) override;

signals:
    void readingArrived(const BusPanelReading &reading);
    // A query's time ran out without a good reply: no panel answered (none connected, or
    // every reply damaged).
    void unanswered();

private:
    int m_readings = 0;
    int m_rejected = 0;
    bool m_asked = false;    // a query went out since the start
    bool m_answered = false; // the last query got a good reply
};

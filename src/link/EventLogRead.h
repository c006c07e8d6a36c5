#pragma once

#include "EngineExchange.h"

#include <QByteArray>
#include <QObject>

// The event log read (codes 499-501): on USB with firmware 8.8 or later the device is switched
// to 256000 baud first; then 256-byte event blocks are read, four records each, until the
// first empty record or the end of the log's 16384 records.
//
// Event blocks carry neither address nor checksum: a byte changed on the line looks like any
// other. So every block is read twice and taken only when two readings in a row agree; a block
// not confirmed after `MaxRereads` more readings ends the read as failed (unconfirmed), naming
// its first record: nothing unverified is given out.
class EventLogRead : public QObject, public EngineExchange {
    Q_OBJECT
public:
    explicit EventLogRead(QObject *parent = nullptr);

    // False when another command runs.
    bool start(CommandEngine &engine);
    // Stops a read in progress; finished() reports it as incomplete.
    void stop(CommandEngine &engine);

    bool running(const CommandEngine &engine) const;
    int recordsRead() const { return m_counter - FirstRequest; }
    bool fast() const { return m_fast; }

    bool handles(int code) const override;
    void step(CommandEngine &engine) override;
    void evaluate(CommandEngine &engine) override;
    QString activity(int code) const override;
    bool cancel(CommandEngine &engine) override;

    static constexpr int FirstRequest = 4;
    static constexpr int MaxRereads = 3;
    // Why the last read failed; empty after a complete read or a stop.
    QString problem() const { return m_problem; }

signals:
    // Record number row (1 for the oldest) with its 64 bytes.
    void recordRead(int row, const QByteArray &record);
    // complete: the log's end was reached (an empty record or the last record of the log).
    void finished(int records, bool complete);
    // The block from record `row` on could not be confirmed: the read ends as failed.
    void unconfirmed(int row, const QString &problem);

private:
    void finish(CommandEngine &engine);
    // The port to the normal speed and, for a fast read, the device asked to switch.
    void switchSpeed(CommandEngine &engine);
    int blockTimeoutTicks(const CommandEngine &engine) const;

    int m_counter = FirstRequest; // number of the next block request: 4 + records read
    bool m_fast = false;
    int m_repeats = 0;      // block requests since the last block taken
    QByteArray m_candidate; // an earlier reading of the current block, to be confirmed
    int m_rereads = 0;      // readings of the current block beyond the first
    QString m_problem;

    // Takes `block` when it can be trusted; otherwise asks for it again, or fails.
    bool confirmed(CommandEngine &engine, const QByteArray &block);
};

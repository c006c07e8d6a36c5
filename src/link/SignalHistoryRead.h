#pragma once

#include "EngineExchange.h"
#include "MemoryMap.h"

#include <QList>
#include <QObject>
#include <QString>

// The stored GSM signal-strength history (code 510): 256-byte blocks from 0x3000 on, one value
// per byte, until a byte 0xFF or the last history block 0x33FF (the tables follow it).
class SignalHistoryRead : public QObject, public EngineExchange {
    Q_OBJECT
public:
    struct Point {
        int value = 0;
        QString label; // the X axis label, empty for most points
        bool operator==(const Point &) const = default;
    };

    static constexpr int FirstBlock = MemoryMap::page(MemoryMap::SignalHistory);
    static constexpr int LastBlock = MemoryMap::page(MemoryMap::SignalHistoryEnd) - 1;
    static_assert(FirstBlock == 0x3000 && LastBlock == 0x33FF);
    static constexpr int Blocks = LastBlock - FirstBlock + 1;

    explicit SignalHistoryRead(QObject *parent = nullptr);

    // False when another command runs.
    bool start(CommandEngine &engine);
    void stop(CommandEngine &engine);
    bool running(const CommandEngine &engine) const;
    int pointCount() const { return m_points; }

    // The label of point number n (counted from 1): n div 24 for the 24th to 31st point of
    // every 32, none otherwise.
    static QString labelFor(int pointNumber);

    bool handles(int code) const override;
    void step(CommandEngine &engine) override;
    void evaluate(CommandEngine &engine) override;
    QString activity(int code) const override;
    bool cancel(CommandEngine &engine) override;

signals:
    void pointsRead(const QList<SignalHistoryRead::Point> &points);
    void finished(int points, bool complete);
    // After every block taken: how many of the history's `blocks` are read. The end byte
    // usually ends the read long before the last one.
    void progressed(int blocksRead, int blocks);
    // A block is asked for again (its answer did not come in time, or came damaged); `times`
    // counts the repeats of this block.
    void blockRepeated(int block, int times);

private:
    void finish(CommandEngine &engine, bool complete);

    int m_block = 0;
    int m_points = 0;
    int m_askedBlock = -1; // the block the last request was for
    int m_repeats = 0;     // of that block
};

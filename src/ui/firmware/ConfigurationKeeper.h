#pragma once

#include "firmware/KeptConfiguration.h"

#include <QObject>

#include <functional>
#include <memory>

class Clock;
class CommunicatorSession;
class HistoryRecorder;
class Scheduler;
class SchedulerTimer;

// The firmware window's guard of the device's configuration: read through the session before
// the first block and kept (a history entry noted "before firmware update", else a file beside
// the settings), read again after the update and compared by setting name, and on request
// written back as the bytes that were read, after the checks before a write, then read back.
class ConfigurationKeeper : public QObject {
    Q_OBJECT
public:
    struct Places {
        HistoryRecorder *history = nullptr; // null: the history is off
        QString folder;                     // for the file when the history does not keep it
        FormLayout layout = FormLayout::Full;
    };

    ConfigurationKeeper(CommunicatorSession &session, Scheduler &scheduler, const Clock &clock,
                        Places places, QObject *parent = nullptr);
    ~ConfigurationKeeper() override;

    // Reads and keeps the configuration: kept() or failed().
    void keep();
    // Reads the configuration again: compared() or failed().
    void compare();
    // The checks before a write first (restoreRefused() on an error, nothing sent), then the
    // kept bytes go out and are read back: restored() or failed().
    void restore();
    // Stops a read or write of its own that runs.
    void cancel();

    bool isRunning() const { return m_stage != Stage::Idle; }
    // The kept bytes are being sent: the communicator window's form must not be packed over them.
    bool sendsKeptBytes() const { return m_stage == Stage::Restoring; }
    const KeptConfiguration::Place &place() const { return m_place; }
    // Where the kept configuration is, in words; empty when nothing is kept.
    QString placeText() const;

signals:
    void kept();
    void compared(const QList<SettingsCompare::Change> &changes, int settings);
    void restoreRefused(const QList<WriteChecks::Finding> &findings);
    // Read back after the write; `differences` empty: the device holds the kept settings.
    void restored(const QList<SettingsCompare::Change> &differences, int settings);
    void failed(const QString &text);

private:
    enum class Stage { Idle, ReadingBefore, ReadingAfter, Restoring, ReadingBack };
    void read(Stage stage);
    // Runs `next` out of the engine's signal handler, once no command runs.
    void later(std::function<void()> next);
    void imageRead();
    void store(const MemoryImage &image);
    void dropFile();
    void fail(const QString &text);

    CommunicatorSession &m_session;
    const Clock &m_clock;
    Places m_places;
    std::unique_ptr<SchedulerTimer> m_later;
    std::function<void()> m_next;
    Stage m_stage = Stage::Idle;
    MemoryImage m_kept;
    KeptConfiguration::Place m_place;
};

#pragma once

#include "HistoryStore.h"
#include "config/CommunicatorForm.h"

#include <QObject>

#include <memory>
#include <optional>

class Clock;
class CommunicatorSession;

// Feeds the history: every completed read, every completed send and every failed send, of a
// session (the window) or handed over by the command-line tool. A history that cannot be
// written never stops a transfer: the first problem is reported once through `problem`,
// later ones are dropped silently.
class HistoryRecorder : public QObject {
    Q_OBJECT
public:
    // `store` may be null: nothing is recorded.
    HistoryRecorder(const Clock &clock, HistoryStore *store, QObject *parent = nullptr);
    // Records what the session reads and sends.
    HistoryRecorder(CommunicatorSession &session, const Clock &clock, HistoryStore *store,
                    QObject *parent = nullptr);

    void setEnabled(bool enabled) { m_enabled = enabled; }
    // The stored images' size limit; 0 means no limit.
    void setMaxBytes(qint64 maxBytes) { m_maxBytes = maxBytes; }

    // Stores one entry with the names of the settings changed since the device's entry
    // before. The settings of the last completed read or send are kept, so that the usual
    // case (the same device again) costs no second decompress and decode.
    qint64 store(HistoryStore::Operation operation, const MemoryImage &image, const QDateTime &time,
                 const QString &note, QString *error);

    // One transfer's entry, at the clock's time, then the size limit; a failure is reported
    // through `problem` (the first one only).
    void record(HistoryStore::Operation operation, const MemoryImage &image,
                const QString &note = {});

signals:
    void recorded(qint64 id);
    void problem(const QString &text);

private:
    const Clock &m_clock;
    HistoryStore *m_store;
    bool m_enabled = true;
    qint64 m_maxBytes = 0;
    bool m_reported = false;
    struct Last {
        QString identity;
        std::unique_ptr<CommunicatorForm> form;
    };
    Last m_last;
};

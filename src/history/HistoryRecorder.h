#pragma once

#include "HistoryStore.h"

#include <QObject>

class Clock;
class CommunicatorSession;

// Feeds the history from a session: every completed read, every completed send and every
// failed send. A history that cannot be written never stops a transfer: the first problem
// is reported once through `problem`, later ones are dropped silently.
class HistoryRecorder : public QObject {
    Q_OBJECT
public:
    // `store` may be null: nothing is recorded.
    HistoryRecorder(CommunicatorSession &session, const Clock &clock, HistoryStore *store,
                    QObject *parent = nullptr);

    void setEnabled(bool enabled) { m_enabled = enabled; }
    // The stored images' size limit; 0 means no limit.
    void setMaxBytes(qint64 maxBytes) { m_maxBytes = maxBytes; }

    // The names of the settings in which the image differs from the device's newest entry,
    // comma separated; empty when the device has none.
    static QString changesSincePrevious(HistoryStore &store, const MemoryImage &image);

signals:
    void recorded(qint64 id);
    void problem(const QString &text);

private:
    void record(HistoryStore::Operation operation, const QString &note);

    CommunicatorSession &m_session;
    const Clock &m_clock;
    HistoryStore *m_store;
    bool m_enabled = true;
    qint64 m_maxBytes = 0;
    bool m_reported = false;
};

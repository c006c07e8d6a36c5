#pragma once

#include "HistoryStore.h"
#include "config/CommunicatorForm.h"

#include <QObject>

#include <memory>
#include <optional>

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

    // Stores one entry with the names of the settings changed since the device's entry
    // before. The settings of the last completed read or send are kept, so that the usual
    // case (the same device again) costs no second decompress and decode.
    qint64 store(HistoryStore::Operation operation, const MemoryImage &image, const QDateTime &time,
                 const QString &note, QString *error);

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
    struct Last {
        QString identity;
        std::unique_ptr<CommunicatorForm> form;
    };
    Last m_last;
};

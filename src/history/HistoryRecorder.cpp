#include "HistoryRecorder.h"

#include "app/Clock.h"
#include "link/CommunicatorSession.h"

HistoryRecorder::HistoryRecorder(CommunicatorSession &session, const Clock &clock,
                                 HistoryStore *store, QObject *parent)
    : QObject(parent), m_session(session), m_clock(clock), m_store(store)
{
    connect(&session, &CommunicatorSession::imageRead, this,
            [this] { record(HistoryStore::Operation::Read, {}); });
    connect(&session, &CommunicatorSession::imageSent, this,
            [this] { record(HistoryStore::Operation::Send, {}); });
    connect(&session, &CommunicatorSession::sendFailed, this,
            [this](const QString &reason) { record(HistoryStore::Operation::FailedSend, reason); });
}

void HistoryRecorder::record(HistoryStore::Operation operation, const QString &note)
{
    if (!m_enabled || !m_store)
        return;
    QString error;
    const qint64 id = m_store->add(operation, m_session.image(), m_clock.now(), note, &error);
    if (id != 0 && m_maxBytes > 0)
        m_store->prune(m_maxBytes, &error);
    if (id != 0)
        emit recorded(id);
    if (!error.isEmpty() && !m_reported) {
        m_reported = true;
        emit problem(error);
    }
}

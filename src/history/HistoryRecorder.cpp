/*
 * Turns a session's completed reads, completed sends and failed sends into history entries, each
 * with the names of the settings changed since that device's previous entry. The decoded form of
 * the last stored non-failed entry is cached with the device's identity, so the store is asked for
 * an earlier image only when the device differs. record() wraps store() with the enable switch and
 * the null-store check, then prunes, then sends the one-time problem signal.
 */
#include "HistoryRecorder.h"

#include "CompareSource.h"
#include "SettingsCompare.h"
#include "app/Clock.h"
#include "session/CommunicatorSession.h"

HistoryRecorder::HistoryRecorder(const Clock &clock, HistoryStore *store, QObject *parent)
    : QObject(parent), m_clock(clock), m_store(store)
{
}

// Each lambda reads the session's image when its signal arrives, so the entry holds the image the
// session has at that moment.
HistoryRecorder::HistoryRecorder(CommunicatorSession &session, const Clock &clock,
                                 HistoryStore *store, QObject *parent)
    : HistoryRecorder(clock, store, parent)
{
    CommunicatorSession *s = &session;
    connect(s, &CommunicatorSession::imageRead, this,
            [this, s] { record(HistoryStore::Operation::Read, s->image()); });
    connect(s, &CommunicatorSession::imageSent, this,
            [this, s] { record(HistoryStore::Operation::Send, s->image()); });
    connect(s, &CommunicatorSession::sendFailed, this, [this, s](const QString &reason) {
        record(HistoryStore::Operation::FailedSend, s->image(), reason);
    });
}

// Needs a non-null store; record() checks for one before it calls here.
qint64 HistoryRecorder::store(HistoryStore::Operation operation, const MemoryImage &image,
                              const QDateTime &time, const QString &note, QString *error)
{
    // A file that cannot be opened is waited for once, not at every step below.
    if (!m_store->open(error))
        return 0;
    const QString identity = HistoryStore::identityOf(image);
    auto now = std::make_unique<CommunicatorForm>(CompareSource::formOf(image));
    std::unique_ptr<CommunicatorForm> loaded;
    const CommunicatorForm *before = nullptr;
    // The cached form is used only for the same identity (family, customer name, GSM number,
    // account code). Otherwise the newest non-failed entry of the device is loaded and decoded.
    // Errors of that lookup are ignored: with no earlier form, the entry is stored without change
    // names.
    if (m_last.form && m_last.identity == identity) {
        before = m_last.form.get();
    } else {
        MemoryImage previous;
        QString ignored;
        const qint64 id = m_store->latestOf(image, &ignored);
        if (id != 0 && m_store->image(id, &previous, &ignored)) {
            loaded = std::make_unique<CommunicatorForm>(CompareSource::formOf(previous));
            before = loaded.get();
        }
    }
    // The changed setting names are stored as one comma-separated text.
    QStringList names;
    if (before)
        for (const SettingsCompare::Change &c : SettingsCompare::differences(*before, *now))
            names << c.name;
    const qint64 id =
        m_store->add(operation, image, time, note, error, names.join(QLatin1Char(',')));
    // A failed send is not what the device holds: the next entry compares with the last one
    // that is.
    if (id != 0 && operation != HistoryStore::Operation::FailedSend)
        m_last = {identity, std::move(now)};
    return id;
}

void HistoryRecorder::record(HistoryStore::Operation operation, const MemoryImage &image,
                             const QString &note)
{
    if (!m_enabled || !m_store)
        return;
    QString error;
    const qint64 id = store(operation, image, m_clock.now(), note, &error);
    // Pruning follows only an entry that was stored, and a limit of 0 skips it; a pruning error
    // replaces any text already in the same error string.
    if (id != 0 && m_maxBytes > 0)
        m_store->prune(m_maxBytes, &error);
    if (id != 0)
        emit recorded(id);
    // m_reported is never cleared, so only the first problem in this recorder's life is signalled.
    if (!error.isEmpty() && !m_reported) {
        m_reported = true;
        emit problem(error);
    }
}

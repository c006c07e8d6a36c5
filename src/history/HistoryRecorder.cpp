#include "HistoryRecorder.h"

#include "SettingsCompare.h"
#include "app/Clock.h"
#include "config/ConfigFile.h"
#include "config/FormCodec.h"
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

namespace {

CommunicatorForm formOf(const MemoryImage &image)
{
    std::array<QString, 6> customer;
    for (int i = 0; i < ConfigFile::CustomerFieldCount; ++i)
        customer[i] = ConfigFile::imageCustomerText(image, i);
    FormContext context;
    context.modelCode = image.at(255);
    MemoryImage copy = image;
    CommunicatorForm form;
    FormCodec::decodeFile(copy, customer, form, context);
    return form;
}

} // namespace

qint64 HistoryRecorder::store(HistoryStore::Operation operation, const MemoryImage &image,
                              const QDateTime &time, const QString &note, QString *error)
{
    const QString identity = HistoryStore::identityOf(image);
    auto now = std::make_unique<CommunicatorForm>(formOf(image));
    std::unique_ptr<CommunicatorForm> loaded;
    const CommunicatorForm *before = nullptr;
    if (m_last.form && m_last.identity == identity) {
        before = m_last.form.get();
    } else {
        MemoryImage previous;
        QString ignored;
        const qint64 id = m_store->latestOf(image, &ignored);
        if (id != 0 && m_store->image(id, &previous, &ignored)) {
            loaded = std::make_unique<CommunicatorForm>(formOf(previous));
            before = loaded.get();
        }
    }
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

void HistoryRecorder::record(HistoryStore::Operation operation, const QString &note)
{
    if (!m_enabled || !m_store)
        return;
    QString error;
    const qint64 id = store(operation, m_session.image(), m_clock.now(), note, &error);
    if (id != 0 && m_maxBytes > 0)
        m_store->prune(m_maxBytes, &error);
    if (id != 0)
        emit recorded(id);
    if (!error.isEmpty() && !m_reported) {
        m_reported = true;
        emit problem(error);
    }
}

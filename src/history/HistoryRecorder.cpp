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

QString HistoryRecorder::changesSincePrevious(HistoryStore &store, const MemoryImage &image)
{
    MemoryImage previous;
    QString error;
    const qint64 id = store.latestOf(image, &error);
    if (id == 0 || !store.image(id, &previous, &error))
        return {};
    QStringList names;
    for (const SettingsCompare::Change &c :
         SettingsCompare::differences(formOf(previous), formOf(image)))
        names << c.name;
    return names.join(QLatin1Char(','));
}

void HistoryRecorder::record(HistoryStore::Operation operation, const QString &note)
{
    if (!m_enabled || !m_store)
        return;
    QString error;
    const MemoryImage &image = m_session.image();
    const QString changes = changesSincePrevious(*m_store, image);
    const qint64 id = m_store->add(operation, image, m_clock.now(), note, &error, changes);
    if (id != 0 && m_maxBytes > 0)
        m_store->prune(m_maxBytes, &error);
    if (id != 0)
        emit recorded(id);
    if (!error.isEmpty() && !m_reported) {
        m_reported = true;
        emit problem(error);
    }
}

/*
 * Keeps the device's configuration across a firmware update, in three steps. keep() reads it,
 * stores the copy in history (or in a file when history fails) and signals kept. compare() reads
 * again and reports the differences. restore() writes the kept bytes back, then reads them back to
 * check them. m_stage decides which session signals still count, and any signal outside the
 * expected stage is ignored. Every result is emitted through later(), which fires a zero-delay
 * timer and then runs the step through the session's whenIdle.
 */
#include "ConfigurationKeeper.h"

#include "app/Clock.h"
#include "app/Scheduler.h"
#include "history/HistoryRecorder.h"
#include "session/CommunicatorSession.h"

#include <QDir>
#include <QFile>

ConfigurationKeeper::ConfigurationKeeper(CommunicatorSession &session, Scheduler &scheduler,
                                         const Clock &clock, Places places, QObject *parent)
    : QObject(parent), m_session(session), m_clock(clock), m_places(std::move(places)),
      m_later(scheduler.createTimer())
{
    // std::exchange clears m_next before it is handed on, so a second timeout does nothing.
    // cancel() can also drop the step before the timer fires.
    m_later->setSingleShot(true);
    m_later->onTimeout = [this] {
        if (m_next)
            m_session.whenIdle(this, std::exchange(m_next, nullptr));
    };
    connect(&session, &CommunicatorSession::imageRead, this, &ConfigurationKeeper::imageRead);
    // Read failures count only while one of this object's reads is running. Before the update, the
    // message also says the firmware was not changed.
    connect(&session.engine(), &CommandEngine::readFailed, this, [this](const QString &reason) {
        if (m_stage == Stage::ReadingBefore)
            fail(tr("A frissítés előtti beállítások nem olvashatók ki (%1); a firmware nem "
                    "változott.")
                     .arg(reason));
        else if (m_stage == Stage::ReadingAfter || m_stage == Stage::ReadingBack)
            fail(tr("A beállítások nem olvashatók ki (%1).").arg(reason));
    });
    // After a successful restore, the read-back starts on the next timer turn, not inside the
    // signal.
    connect(&session, &CommunicatorSession::imageSent, this, [this] {
        if (m_stage == Stage::Restoring)
            later([this] { read(Stage::ReadingBack); });
    });
    connect(&session, &CommunicatorSession::sendFailed, this, [this](const QString &reason) {
        if (m_stage == Stage::Restoring)
            fail(tr("A beállítások visszaírása nem sikerült (%1).").arg(reason));
    });
}

ConfigurationKeeper::~ConfigurationKeeper() = default;

void ConfigurationKeeper::keep()
{
    // Any earlier place and copy are forgotten before the new read.
    m_place = {};
    m_kept = {};
    // The read is kept with its note below; the recorder would keep it a second time without.
    if (m_places.history)
        m_places.history->setEnabled(false);
    read(Stage::ReadingBefore);
}

void ConfigurationKeeper::compare()
{
    read(Stage::ReadingAfter);
}

void ConfigurationKeeper::restore()
{
    // A kept copy that fails the layout checks is never sent. The stage stays as it was, and only
    // restoreRefused is emitted.
    const QList<WriteChecks::Finding> findings = KeptConfiguration::checks(m_kept, m_places.layout);
    if (WriteChecks::hasErrors(findings)) {
        emit restoreRefused(findings);
        return;
    }
    // The bytes as they were read: packing them through a form would rewrite what the
    // firmware keeps its own way (filler bytes, unused bits).
    m_stage = Stage::Restoring;
    m_session.image() = m_kept;
    // When sendAll refuses to start, the session's refusal text is reported through fail().
    if (!m_session.engine().sendAll())
        fail(m_session.refusalText());
}

void ConfigurationKeeper::cancel()
{
    m_next = nullptr;
    // The stage becomes Idle before the session is cancelled, so the readFailed or sendFailed that
    // follows finds no matching stage.
    const bool running = isRunning();
    m_stage = Stage::Idle; // the failure the cancel causes is the user's own, not reported
    if (running && m_session.busy())
        m_session.cancel();
    if (m_places.history)
        m_places.history->setEnabled(true);
}

QString ConfigurationKeeper::placeText() const
{
    // A file place is reported before a history entry. Neither gives an empty string.
    if (!m_place.file.isEmpty())
        return tr("A frissítés előtti beállítások ebben a fájlban vannak: %1")
            .arg(QDir::toNativeSeparators(m_place.file));
    if (m_place.historyId != 0)
        return tr("A frissítés előtti beállítások az előzmények %1. bejegyzésében vannak.")
            .arg(m_place.historyId);
    return {};
}

void ConfigurationKeeper::read(Stage stage)
{
    m_stage = stage;
    // The whole configuration, the Contact ID tables too, as the command-line tool reads it.
    m_session.engine().setContactIdOption(true);
    if (!m_session.engine().readAll())
        fail(m_session.refusalText());
}

void ConfigurationKeeper::later(std::function<void()> next)
{
    m_next = std::move(next);
    m_later->start(0);
}

void ConfigurationKeeper::imageRead()
{
    // The image is copied, so later changes to the session's image do not affect the comparison.
    const MemoryImage image = m_session.image();
    switch (m_stage) {
    case Stage::ReadingBefore:
        // History recording is turned back on as soon as the first read arrives, whether or not
        // storing succeeds.
        if (m_places.history)
            m_places.history->setEnabled(true);
        store(image);
        // When nothing was kept, store() has already called fail(), so no kept signal follows.
        if (!m_place.isKept())
            return;
        m_stage = Stage::Idle;
        later([this] { emit kept(); });
        return;
    case Stage::ReadingAfter: {
        m_stage = Stage::Idle;
        const auto changes = KeptConfiguration::differences(m_kept, image, m_places.layout);
        // When the device still matches the kept copy, the safety file is no longer needed.
        if (changes.isEmpty())
            dropFile();
        const int settings = KeptConfiguration::settingCount(image, m_places.layout);
        later([this, changes, settings] { emit compared(changes, settings); });
        return;
    }
    case Stage::ReadingBack: {
        m_stage = Stage::Idle;
        const auto differences = KeptConfiguration::differences(
            KeptConfiguration::expectedReadBack(m_kept, image), image, m_places.layout);
        if (differences.isEmpty())
            dropFile();
        const int settings = KeptConfiguration::settingCount(image, m_places.layout);
        later([this, differences, settings] { emit restored(differences, settings); });
        return;
    }
    // A read that arrives when this object has none running is ignored.
    case Stage::Idle:
    case Stage::Restoring:
        return;
    }
}

void ConfigurationKeeper::store(const MemoryImage &image)
{
    m_kept = image;
    QString historyError;
    if (m_places.history) {
        // A returned id of 0 means the history store failed. Its reason is kept for the combined
        // message below.
        m_place.historyId =
            m_places.history->store(HistoryStore::Operation::Read, image, m_clock.now(),
                                    KeptConfiguration::historyNote(), &historyError);
        if (m_place.historyId != 0)
            return;
    }
    // Nowhere else to keep it: a file beside the settings, until the update ends well.
    const QString path = KeptConfiguration::filePathFor(m_places.folder, image, m_clock.now());
    const ConfigFile::Result saved = KeptConfiguration::saveFile(image, path);
    if (saved) {
        m_place.file = path;
        return;
    }
    const QString why =
        historyError.isEmpty() ? saved.error : historyError + QStringLiteral("; ") + saved.error;
    fail(tr("A frissítés előtti beállítások nem őrizhetők meg (%1); a firmware nem változott.")
             .arg(why));
}

void ConfigurationKeeper::dropFile()
{
    // Compared equal: the device holds what the file holds.
    if (!m_place.file.isEmpty() && QFile::remove(m_place.file))
        m_place.file.clear();
}

void ConfigurationKeeper::fail(const QString &text)
{
    // Every failure puts the object back in Idle and turns history recording on again. Only then
    // is failed emitted on a later turn.
    m_stage = Stage::Idle;
    if (m_places.history)
        m_places.history->setEnabled(true);
    later([this, text] { emit failed(text); });
}

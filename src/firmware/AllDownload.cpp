/*
 * Runs a fixed sequence on a periodic timer: the main configuration write through CommandEngine,
 * then DTMF, siren and, when included, voice-menu uploads through VoiceUpload. m_next holds the
 * part the next tick starts, and m_step the part shown in the caption. m_waiting stops ticks while
 * a part runs, and m_pause counts ticks between parts. The engine and upload signals clear
 * m_waiting through partEnded; failure, completion and cancel all go through end.
 */
#include "AllDownload.h"

#include "app/Scheduler.h"
#include "link/CommandEngine.h"

#include <QCoreApplication>

AllDownload::AllDownload(CommandEngine &engine, VoiceUpload &upload, Scheduler &scheduler,
                         Files files, QObject *parent)
    : QObject(parent), m_engine(engine), m_upload(upload), m_files(std::move(files)),
      m_timer(scheduler.createTimer())
{
    m_timer->onTimeout = [this] { tick(); };
    connect(&m_engine, &CommandEngine::writeCompleted, this, [this] {
        // Engine signals count only while the main write is waiting, so engine activity at any
        // other time does not advance the sequence.
        if (m_waiting && m_step == Main)
            partEnded(PauseTicks);
    });
    connect(&m_engine, &CommandEngine::writeFailed, this, [this](const QString &reason) {
        if (m_waiting && m_step == Main)
            fail(reason);
    });
    connect(&m_upload, &VoiceUpload::finished, this, [this](bool ok, const QString &text) {
        // Upload results count only while an upload part is waiting.
        if (!m_waiting || m_step == Main || m_step == Idle)
            return;
        if (!ok) {
            fail(text);
            return;
        }
        emit uploaded(m_target);
        partEnded(m_pauseAfter);
    });
}

AllDownload::~AllDownload() = default;

QString AllDownload::captionOf(Step step)
{
    switch (step) {
    case Main:
        return QCoreApplication::translate("AllDownload", "1_main");
    case Dtmf:
        return QCoreApplication::translate("AllDownload", "2_DTMF");
    case Siren:
        return QCoreApplication::translate("AllDownload", "3_Sziréna");
    case VoiceMenu:
        return QCoreApplication::translate("AllDownload", "4_Hangmenü");
    default:
        return QCoreApplication::translate("AllDownload", "ALL download");
    }
}

QString AllDownload::caption() const
{
    return captionOf(m_step);
}

bool AllDownload::start()
{
    // A running upload keeps the engine busy.
    if (isRunning() || m_engine.commandCode() != CommandEngine::Idle) {
        emit finished(false, QCoreApplication::translate(
                                 "AllDownload", "Egy másik művelet fut, várja meg a végét."));
        return false;
    }
    // Resets the bookkeeping left from any earlier run before the first tick.
    m_next = Main;
    m_waiting = false;
    m_pause = 0;
    setStep(Main);
    m_timer->start(TickMs);
    return true;
}

void AllDownload::setStep(Step step)
{
    if (step == m_step)
        return;
    m_step = step;
    emit captionChanged(caption());
}

void AllDownload::tick()
{
    // While a part runs, ticks do nothing. After it, m_pause ticks are skipped: a pause of 3 means
    // the fourth tick starts the next part.
    if (m_waiting)
        return;
    if (m_pause > 0) {
        --m_pause;
        return;
    }
    runStep();
}

void AllDownload::runStep()
{
    switch (m_next) {
    case Main:
        setStep(Main);
        m_waiting = true;
        // When m_send is set, it replaces the engine's sendAll for the main part.
        if (m_send)
            m_send();
        else
            m_engine.sendAll();
        return;
    case Dtmf:
        startUpload(VoiceTarget::Dtmf, m_files.dtmf, Siren, UploadSettleTicks);
        return;
    case Siren:
        startUpload(VoiceTarget::Siren, m_files.siren, VoiceMenu, UploadSettleTicks);
        return;
    case VoiceMenu:
        // Without the voice menu this falls through and finishes as a success.
        if (m_voiceMenuIncluded) {
            startUpload(VoiceTarget::VoiceMenu, m_files.voiceMenu, Done, 0);
            return;
        }
        [[fallthrough]];
    case Done:
        end(true, QCoreApplication::translate("AllDownload", "ALL download kész."));
        return;
    case Idle:
        return;
    }
}

void AllDownload::startUpload(VoiceTarget target, const std::function<QString()> &file, Step next,
                              int pause)
{
    // Uses m_next before it is overwritten, so the caption names the part being started.
    setStep(m_next);
    m_target = target;
    m_next = next;
    m_pauseAfter = pause;
    m_waiting = true;
    // A refused file ends the upload at once, through its finished signal.
    m_upload.start(target, file ? file() : QString());
}

void AllDownload::partEnded(int pauseAfter)
{
    m_waiting = false;
    m_pause = pauseAfter;
    // Only the main part chooses its successor here; upload parts set m_next in startUpload.
    if (m_step == Main)
        m_next = Dtmf;
    // The next part starts on a tick, so that the device has settled after the last one.
}

void AllDownload::fail(const QString &text)
{
    // The part's caption follows the first line: "ERROR_WAV_UPload //2_DTMF".
    QString out = text;
    const qsizetype lineEnd = out.indexOf(QLatin1Char('\n'));
    // With no newline the caption goes at the end of the text.
    out.insert(lineEnd < 0 ? out.size() : lineEnd, QStringLiteral(" //") + caption());
    end(false, out);
}

void AllDownload::end(bool ok, const QString &text)
{
    // All state is reset before finished is emitted, so a slot reacting to it sees the run already
    // over.
    m_timer->stop();
    m_waiting = false;
    m_next = Idle;
    setStep(Idle);
    emit finished(ok, text);
}

void AllDownload::cancel()
{
    if (!isRunning())
        return;
    // Both values are taken before end resets them, because the caption and the choice of what to
    // cancel depend on them.
    const Step running = m_step;
    const bool waiting = m_waiting;
    end(false, QCoreApplication::translate("AllDownload", "Megszakítva") + QStringLiteral(" //") +
                   captionOf(running));
    // During a pause no part is in progress, so there is nothing to cancel.
    if (!waiting)
        return;
    if (running == Main)
        m_engine.cancel();
    else
        m_upload.exit();
}

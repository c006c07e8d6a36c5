/*
 * Wires the engine to the document and the diagnostic exchanges, and gives windows ways to wait
 * for, release or leave the running command. The engine is built on the document's image, and the
 * engine's completion signals update the image, the loaded bytes and the unsent-edits mark before
 * the session re-emits them.
 */
#include "CommunicatorSession.h"

CommunicatorSession::CommunicatorSession(SerialLink &link, Scheduler &scheduler, const Clock &clock,
                                         CommandEngine::Environment environment, QObject *parent)
    : QObject(parent), m_engine(link, scheduler, clock, m_document.image(), std::move(environment))
{
    // Decoding and packing ask the engine for demo mode at each transfer instead of keeping a
    // stored flag.
    m_document.followDemoMode([this] { return m_engine.demoMode(); });
    m_engine.addExchange(&m_statusPoll);
    m_engine.addExchange(&m_eventLog);
    m_engine.addExchange(&m_signalHistory);
    m_engine.addExchange(&m_modem);
    m_engine.addExchange(&m_simPhoneBook);
    m_engine.addExchange(&m_modemCommands);
    m_engine.addExchange(&m_busPanel);
    // The image and the loaded bytes change only here, once a read has completed, so imageRead
    // listeners already see both updated.
    connect(&m_engine, &CommandEngine::readCompleted, this, [this](const MemoryImage &read) {
        m_document.image() = read;
        m_document.setLoadedImage(read);
        emit imageRead();
    });
    connect(&m_engine, &CommandEngine::writeCompleted, this, [this] {
        // Only the reach the send-all covered counts as loaded; the form becomes the unsent-edits
        // baseline while the callers keep their own mark.
        m_document.setLoadedImage(m_document.image(), m_engine.sendAllReach());
        m_document.markSent();
        emit imageSent();
    });
    // A caller list that was not written keeps its old mark, so its edits still show as unsent.
    connect(&m_engine, &CommandEngine::callerListFinished, this, [this](bool written) {
        if (written)
            m_document.markCallersSent();
    });
    connect(&m_engine, &CommandEngine::writeFailed, this, &CommunicatorSession::sendFailed);
    connect(&m_engine, &CommandEngine::busyChanged, this, &CommunicatorSession::busyChanged);
    connect(&m_engine, &CommandEngine::commandRefused, this, &CommunicatorSession::commandRefused);
}

bool CommunicatorSession::release()
{
    // The result is the state after cancelling: still busy means monitor off is still on its way.
    if (m_engine.isBusy())
        m_engine.cancel();
    return m_engine.isBusy();
}

void CommunicatorSession::whenIdle(QObject *context, std::function<void()> then)
{
    if (!busy()) {
        then();
        return;
    }
    // once is a child of context: if context is destroyed first, the connection goes with it and
    // then never runs.
    auto *once = new QObject(context);
    connect(this, &CommunicatorSession::busyChanged, once,
            [this, once, then = std::move(then)](bool nowBusy) {
                if (nowBusy)
                    return;
                // Disconnecting before then() runs keeps a later busyChanged(false), such as one
                // after a command that then() starts, from calling it again; deleteLater is used
                // because this runs inside a connection that once owns.
                disconnect(this, &CommunicatorSession::busyChanged, once, nullptr);
                once->deleteLater();
                then();
            });
}

void CommunicatorSession::editForm(QObject *editor,
                                   const std::function<void(CommunicatorForm &)> &change)
{
    // The other windows commit first, so change works on a form that already holds their edits.
    emit formCommitRequested(editor);
    change(m_document.form());
    emit formChanged(editor);
}

void CommunicatorSession::closeMonitorWindow()
{
    const int code = m_engine.commandCode();
    // Inside a monitor command with no modem console open, cancel leaves through monitor off;
    // while idle, monitor off goes out directly; with the console open or another command running,
    // nothing happens.
    const bool monitor = code == CommandEngine::MonitorOn || code == CommandEngine::MonitorCollect;
    if (monitor && !m_modem.consoleOpen(m_engine))
        m_engine.cancel(); // through monitor off
    else if (!m_engine.isBusy())
        m_engine.monitorOff();
}

void CommunicatorSession::closeModemWindow(int function)
{
    // Only the function this window belongs to is stopped; another modem function keeps running.
    if (m_modem.running(m_engine)) {
        if (m_modem.function() == function)
            m_modem.stop(m_engine);
    } else if (!m_engine.isBusy()) {
        m_engine.monitorOff();
    }
}

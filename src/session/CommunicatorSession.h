#pragma once

#include "config/CommunicatorForm.h"
#include "devices/BusPanelQuery.h"
#include "link/CommandEngine.h"
#include "link/EventLogRead.h"
#include "link/MemoryImage.h"
#include "link/ModemCommands.h"
#include "link/ModemExchange.h"
#include "link/SignalHistoryRead.h"
#include "link/SimPhoneBook.h"
#include "link/StatusPoll.h"
#include "session/DeviceDocument.h"

#include <QObject>

#include <functional>

// One connected communicator: its memory image, the settings form the windows show, and the
// engine that moves the image. Every window that talks to the device uses this object. A
// read-all replaces the image only when it has completed; an abandoned read leaves the image
// as it was. The communicator window decodes a completed read into the form and packs the
// form before a send (the engine environment's hooks), so every window shows one form.
//
// One command at a time: the engine refuses a command while another runs, whoever gives it,
// and names the running one (commandRefused). busyChanged() is the one signal every window
// follows to disable what would start a command. Only cancel() ends a running command early,
// and it ends as failed; a modem or monitor function leaves through monitor off, which the
// device acknowledges (or, unacknowledged twice, normalModeUnconfirmed says so).
class CommunicatorSession : public QObject {
    Q_OBJECT
public:
    CommunicatorSession(SerialLink &link, Scheduler &scheduler, const Clock &clock,
                        CommandEngine::Environment environment, QObject *parent = nullptr);

    // The device's configuration: image, form, and what decoding and packing need.
    DeviceDocument &document() { return m_document; }
    const DeviceDocument &document() const { return m_document; }
    MemoryImage &image() { return m_document.image(); }
    const MemoryImage &image() const { return m_document.image(); }
    CommandEngine &engine() { return m_engine; }

    // The diagnostic exchanges; their data never enters the image.
    StatusPoll &statusPoll() { return m_statusPoll; }
    EventLogRead &eventLog() { return m_eventLog; }
    SignalHistoryRead &signalHistory() { return m_signalHistory; }
    ModemExchange &modem() { return m_modem; }
    SimPhoneBook &simPhoneBook() { return m_simPhoneBook; }
    ModemCommands &modemCommands() { return m_modemCommands; }
    // A modem function runs (its preamble included); Cancel stops it through stopModem().
    bool modemRunning() const { return m_modem.running(m_engine); }
    void stopModem() { m_modem.stop(m_engine); }
    // The window of the modem function that starts with `function` closes: that function stops
    // with code 81; with nothing running, 81 goes out all the same (the device's own GSM
    // program runs again); another command keeps running.
    void closeModemWindow(int function);
    // The plain monitor's window closes: the monitor ends through monitor off; a command of
    // another window keeps running.
    void closeMonitorWindow();
    // The BUS panel behind the communicator, read while its window is open.
    BusPanelQuery &busPanel() { return m_busPanel; }

    // A command runs (or the engine waits for the security code).
    bool busy() const { return m_engine.isBusy(); }
    // What runs, in the user's words; empty while idle.
    QString runningText() const { return m_engine.runningText(); }
    // "Another command runs (...)": what a window says when it may not start.
    QString refusalText() const { return m_engine.refusalText(); }
    // The explicit cancel: the running command ends as failed, a modem function through 81.
    void cancel() { m_engine.cancel(); }
    // Before the port closes or the program ends: whatever runs is cancelled, so the device
    // goes back to its normal mode. Returns true while monitor off is still on its way; then
    // busyChanged(false) follows within two reply timeouts.
    bool release();
    // Runs `then` once no command runs (at once when none does), while `context` lives.
    void whenIdle(QObject *context, std::function<void()> then);
    // The device is on its way back to normal mode (monitor off after a modem or monitor
    // function, a second or two): no user's command, so a window opened meanwhile waits for it
    // (whenIdle) and then starts by itself.
    bool returningToNormalMode() const
    {
        return m_engine.commandCode() == CommandEngine::MonitorOff;
    }

    CommunicatorForm &form() { return m_document.form(); }
    const CommunicatorForm &form() const { return m_document.form(); }

    // One window changes the form for the others: they hand over what they show first
    // (formCommitRequested), `change` runs, then they show the result (formChanged). A window
    // that changed the form by itself (a read shown, a file opened) says so with formShown.
    void editForm(QObject *editor, const std::function<void(CommunicatorForm &)> &change);
    void formShown(QObject *editor) { emit formChanged(editor); }
    // Before `editor` packs the form: the other windows put in what only they show.
    void collectEdits(QObject *editor) { emit formCommitRequested(editor); }

signals:
    void busyChanged(bool busy);
    // A command was refused because another runs; `text` names that one.
    void commandRefused(const QString &text);
    // The image holds a complete read of the device.
    void imageRead();
    // A send-all completed: the image is what the device holds now.
    void imageSent();
    // A send-all failed: the image is what was being sent.
    void sendFailed(const QString &reason);
    // The windows other than `editor` put their edits into the form now.
    void formCommitRequested(QObject *editor);
    // The form changed through `editor`; the other windows show it again.
    void formChanged(QObject *editor);

private:
    DeviceDocument m_document;
    CommandEngine m_engine;
    StatusPoll m_statusPoll;
    EventLogRead m_eventLog;
    SignalHistoryRead m_signalHistory;
    ModemExchange m_modem;
    SimPhoneBook m_simPhoneBook{m_modem};
    ModemCommands m_modemCommands{m_modem};
    BusPanelQuery m_busPanel;
};

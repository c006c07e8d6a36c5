/*
 * Connects six menu actions to the session's modem functions. Actions that need input open
 * non-modal dialogs that delete themselves when closed. Each start call returns an empty string
 * when the session accepts the command, or the text of its refusal. started turns a refusal into
 * the message signal. The IMEI, which arrives later through imeiRead, and the modem commands' own
 * messages leave through message as well.
 */
#include "ModemMenu.h"

#include "CodeDialog.h"

#include "session/CommunicatorSession.h"

#include <QAction>
#include <QInputDialog>
#include <QLineEdit>

ModemMenu::ModemMenu(CommunicatorSession &session, QWidget *window, Items items)
    : QObject(window), m_session(session), m_window(window), m_items(items)
{
    // The lambdas below capture engine and commands by reference, so they rely on the session
    // outliving this object, as m_session already does.
    CommandEngine &engine = m_session.engine();
    ModemCommands &commands = m_session.modemCommands();
    connect(m_items.simPin, &QAction::triggered, this, &ModemMenu::askPin);
    connect(m_items.imei, &QAction::triggered, this,
            [this, &engine] { started(m_session.modem().readImei(engine)); });
    connect(m_items.resetGsm, &QAction::triggered, this,
            [this, &engine, &commands] { started(commands.resetModem(engine)); });
    connect(m_items.dataCall, &QAction::triggered, this, [this, &engine, &commands] {
        askNumber(tr("Adathívás"), tr("Kérjük adja meg a telefonszámot, amit felhívjunk"),
                  [&engine, &commands](const QString &number) {
                      return commands.testCall(engine, ModemCommands::Call::Data, number);
                  });
    });
    connect(m_items.voiceCall, &QAction::triggered, this, [this, &engine, &commands] {
        askNumber(tr("Hanghívás"), tr("Kérjük adja meg a telefonszámot, amit felhívjunk"),
                  [&engine, &commands](const QString &number) {
                      return commands.testCall(engine, ModemCommands::Call::Voice, number);
                  });
    });
    connect(m_items.smsTest, &QAction::triggered, this, [this, &engine, &commands] {
        // The title is the menu caption (its first letter cut off read "MS test").
        askNumber(m_items.smsTest->iconText(),
                  tr("Adja meg azt a telefonszámot, amire SMS-t szeretne küldeni:"),
                  [&engine, &commands](const QString &number) {
                      return commands.testSms(engine, number, tr("Teszt SMS"));
                  });
    });
    connect(&m_session.modem(), &ModemExchange::imeiRead, this,
            [this](const QString &imei) { emit message(tr("IMEI szám: ") + imei); });
    connect(&commands, &ModemCommands::message, this, &ModemMenu::message);
    // The actions are enabled only after all their connections are in place.
    for (QAction *item : {m_items.simPin, m_items.imei, m_items.dataCall, m_items.voiceCall,
                          m_items.smsTest, m_items.resetGsm})
        item->setEnabled(true);
}

void ModemMenu::started(const QString &refused)
{
    // An empty string means the command started; its progress shows in the status bar, so only a
    // refusal is reported here.
    if (!refused.isEmpty())
        emit message(refused);
}

// The PIN is typed blind and lives only as long as its function.
void ModemMenu::askPin()
{
    auto *dialog = new CodeDialog(tr("PIN kód kikapcsolás"),
                                  {tr("Adja meg a SIM kártya PIN kódját:")}, m_window);
    dialog->setObjectName(QStringLiteral("pinDialog"));
    // The dialog is deleted after it closes, so no pointer to it is kept beyond the accepted
    // handler.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, [this, dialog] {
        QString pin = dialog->values().constFirst();
        // The field is cleared before the command starts, so the PIN does not stay in the dialog's
        // widget.
        dialog->field(0)->clear();
        started(m_session.modemCommands().switchPinOff(m_session.engine(), pin));
        // The local copy's characters are overwritten with blanks once switchPinOff has been given
        // it.
        pin.fill(QLatin1Char(' '));
    });
    dialog->open();
}

void ModemMenu::askNumber(const QString &title, const QString &prompt,
                          std::function<QString(const QString &)> start)
{
    auto *dialog = new QInputDialog(m_window);
    dialog->setObjectName(QStringLiteral("numberDialog"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(title);
    dialog->setLabelText(prompt);
    dialog->setInputMode(QInputDialog::TextInput);
    // textValueSelected is emitted only on acceptance, so a cancelled dialog starts nothing.
    connect(dialog, &QInputDialog::textValueSelected, this,
            [this, start = std::move(start)](const QString &text) {
                // Surrounding whitespace is dropped, so "  1234 " is passed on as "1234".
                const QString number = text.trimmed();
                if (number.isEmpty())
                    return; // an empty answer stops it
                started(start(number));
            });
    dialog->open();
}

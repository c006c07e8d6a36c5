/*
 * Keeps a warning label in step with the command engine. It refreshes on every busy change, when
 * the way back starts and on a language change. It shows text only while the engine is busy with a
 * command that the ownCommandRuns callback does not claim.
 */
#include "BusyNotice.h"

#include "link/CommandEngine.h"

#include <QCoreApplication>
#include <QEvent>

BusyNotice::BusyNotice(CommandEngine &engine, std::function<bool()> ownCommandRuns, QWidget *parent,
                       Start start)
    : QLabel(parent), m_engine(engine), m_own(std::move(ownCommandRuns)), m_start(start)
{
    setObjectName(QStringLiteral("busyNotice"));
    setWordWrap(true);
    setStyleSheet(QStringLiteral("color: #b00000;"));
    connect(&engine, &CommandEngine::busyChanged, this, &BusyNotice::refresh);
    connect(&engine, &CommandEngine::wayBackStarted, this, &BusyNotice::refresh);
    refresh();
}

void BusyNotice::refresh()
{
    // An empty callback counts as no own command, so every busy command is then reported.
    const bool other = m_engine.isBusy() && !(m_own && m_own());
    // The way back after a modem function has its own wording. Here OnOpening gets the "starts by
    // itself" sentence.
    if (other && m_engine.commandCode() == CommandEngine::MonitorOff)
        setText(QCoreApplication::translate("CommandEngine", "A GSM modem visszakapcsolása...") +
                QLatin1Char(' ') +
                (m_start == Start::OnButton ? tr("Néhány másodperc, és ez az ablak indítható.")
                                            : tr("Ez az ablak utána magától indul.")));
    else if (other)
        setText((m_start == Start::ByItself
                     ? tr("Most ez fut: %1. Ez az ablak magától indul, amikor véget ér.")
                     : tr("Most ez fut: %1. Ez az ablak akkor indítható, amikor véget ér."))
                    .arg(m_engine.runningText()));
    setVisible(other);
}

void BusyNotice::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        refresh();
    QLabel::changeEvent(event);
}

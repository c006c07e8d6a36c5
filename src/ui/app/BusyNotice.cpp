#include "BusyNotice.h"

#include "link/CommandEngine.h"

#include <QEvent>

BusyNotice::BusyNotice(CommandEngine &engine, std::function<bool()> ownCommandRuns, QWidget *parent)
    : QLabel(parent), m_engine(engine), m_own(std::move(ownCommandRuns))
{
    setObjectName(QStringLiteral("busyNotice"));
    setWordWrap(true);
    setStyleSheet(QStringLiteral("color: #b00000;"));
    connect(&engine, &CommandEngine::busyChanged, this, &BusyNotice::refresh);
    refresh();
}

void BusyNotice::refresh()
{
    const bool other = m_engine.isBusy() && !(m_own && m_own());
    if (other)
        setText(tr("Most ez fut: %1. Ez az ablak akkor indítható, amikor véget ér.")
                    .arg(m_engine.runningText()));
    setVisible(other);
}

void BusyNotice::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        refresh();
    QLabel::changeEvent(event);
}

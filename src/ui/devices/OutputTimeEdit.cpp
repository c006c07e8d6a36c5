/*
 * A line edit for an output time, interpreted as seconds or minutes and parsed by OutputTimeInput.
 * Every text change runs mark, which colours the field and sets its tooltip from problemText.
 * setMinutes rewrites a valid value in the new unit.
 */
#include "OutputTimeEdit.h"

OutputTimeEdit::OutputTimeEdit(QWidget *parent) : QLineEdit(parent)
{
    setMaxLength(6);
    connect(this, &QLineEdit::textChanged, this, &OutputTimeEdit::mark);
}

void OutputTimeEdit::setSeconds(int seconds)
{
    setText(OutputTimeInput::show(seconds, m_minutes));
}

void OutputTimeEdit::setMinutes(bool minutes)
{
    if (minutes == m_minutes)
        return;
    // Parsed before m_minutes changes, because parsing depends on the unit. Text that cannot be
    // taken stays as typed and is marked again under the new unit's limits.
    const OutputTimeInput now = input();
    m_minutes = minutes;
    if (now.problem == OutputTimeInput::None)
        setSeconds(now.seconds);
    mark();
}

QString OutputTimeEdit::problemText() const
{
    if (input().problem == OutputTimeInput::None)
        return {};
    return tr("Az idő egész szám lehet %1 és %2 között (%3); a beírt érték: \"%4\".")
        .arg(m_minutes ? 1 : OutputTimeInput::MinSeconds)
        .arg(OutputTimeInput::maximum(m_minutes))
        .arg(m_minutes ? tr("perc") : tr("másodperc"))
        .arg(text());
}

void OutputTimeEdit::mark()
{
    const QString problem = problemText();
    setStyleSheet(problem.isEmpty() ? QString()
                                    : QStringLiteral("QLineEdit { background: #ffc8c8; }"));
    setToolTip(problem);
}

/*
 * Filters a line edit through a FieldInput rule. The guard is created as the edit's child, so it
 * is deleted together with the edit. Every textChanged reruns the rule, writes back the kept text
 * when it differs and emits dropped when a character was left out.
 */
#include "InputGuard.h"

#include <QLineEdit>

InputGuard *InputGuard::attach(QLineEdit *edit, Rule rule)
{
    return new InputGuard(edit, std::move(rule));
}

InputGuard *InputGuard::attachContactIdDigits(QLineEdit *edit)
{
    // The width is read before the limit is raised, so the rule keeps the edit's former maximum
    // length.
    const int width = edit->maxLength();
    // The rule cuts the length, so that a long paste is reported rather than cut unseen.
    edit->setMaxLength(32767);
    return attach(edit,
                  [width](QStringView typed) { return FieldInput::contactIdDigits(typed, width); });
}

InputGuard::InputGuard(QLineEdit *edit, Rule rule)
    : QObject(edit), m_edit(edit), m_rule(std::move(rule))
{
    edit->setInputMask(QString());
    connect(edit, &QLineEdit::textChanged, this, &InputGuard::edited);
}

void InputGuard::edited(const QString &text)
{
    const FieldInput::Kept kept = m_rule(text);
    if (kept.text != text) {
        // The cursor is worked out from the text before replacement, because setText moves the
        // cursor to the end.
        const int cursor = FieldInput::keptCursor(text, m_edit->cursorPosition(), m_rule);
        // setText raises textChanged again, so this method runs once more on the kept text.
        m_edit->setText(kept.text);
        m_edit->setCursorPosition(cursor);
    }
    if (kept.dropped)
        emit dropped(m_edit);
}

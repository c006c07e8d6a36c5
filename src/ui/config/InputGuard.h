#pragma once

#include "config/FieldInput.h"

#include <QObject>

class QLineEdit;

// Keeps a line edit to what its field may hold, whatever is typed, pasted or set: the rule runs
// on every change of the text, the cursor stays behind what was kept, and `dropped` says when a
// character was left out. No input mask: a click into an empty field puts the cursor after
// its text, never in the middle of a row of blanks.
class InputGuard : public QObject {
    Q_OBJECT
public:
    using Rule = FieldInput::Rule;

    static InputGuard *attach(QLineEdit *edit, Rule rule);
    // A Contact ID code field: as wide as the edit's maximum length was.
    static InputGuard *attachContactIdDigits(QLineEdit *edit);

signals:
    void dropped(QLineEdit *edit);

private:
    InputGuard(QLineEdit *edit, Rule rule);
    void edited(const QString &text);

    QLineEdit *m_edit;
    Rule m_rule;
};

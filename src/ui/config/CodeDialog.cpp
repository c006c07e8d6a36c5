/*
 * Builds a dialog with one label and one line edit per prompt, in prompt order, each edit handed
 * to SecretField::attach, plus OK and Cancel buttons wired to accept() and reject(). values()
 * reads the edits back in that same order, so entry i of its list answers prompts[i].
 */
#include "CodeDialog.h"

#include "SecretField.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

CodeDialog::CodeDialog(const QString &title, const QStringList &prompts, QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(title);
    auto *layout = new QVBoxLayout(this);
    // An empty prompt list gives a dialog with only the buttons, and values() then returns an
    // empty list.
    for (const QString &prompt : prompts) {
        layout->addWidget(new QLabel(prompt, this));
        auto *edit = new QLineEdit(this);
        edit->setMinimumWidth(260);
        SecretField::attach(edit);
        layout->addWidget(edit);
        m_fields << edit;
    }
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

QStringList CodeDialog::values() const
{
    QStringList list;
    for (const QLineEdit *edit : m_fields)
        list << edit->text();
    return list;
}

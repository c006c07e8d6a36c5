#pragma once

#include <QDialog>
#include <QStringList>

class QLabel;
class QLineEdit;

// Asks for one or more security codes at once: a prompt above each field, the fields blind
// with a show toggle. Opened with open(); the answer comes with accepted().
class CodeDialog : public QDialog {
    Q_OBJECT
public:
    CodeDialog(const QString &title, const QStringList &prompts, QWidget *parent = nullptr);

    QStringList values() const;
    QLineEdit *field(int index) const { return m_fields.at(index); }

private:
    QList<QLineEdit *> m_fields;
};

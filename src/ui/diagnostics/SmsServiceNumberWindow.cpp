/*
 * A window that writes the SIM card's SMS service centre number through the session's modem
 * commands. The number is typed in or filled in by one operator button. apply() starts the
 * command, and the modem commands' finished signal later puts the outcome in the status label.
 * Refusals and input errors go to a non-blocking warning box instead. Showing the window clears
 * the last outcome, and closing it tells the session that the ServiceCentre window has closed.
 */
#include "SmsServiceNumberWindow.h"

#include "session/CommunicatorSession.h"
#include "ui/app/CommandGuard.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// One operator button: its caption and object name, and the number it puts in the field.
struct Operator {
    const char *name;
    const char *number;
};
// One button per entry, laid out left to right in this order.
constexpr Operator Operators[] = {
    {"T-Mobile", "+36309888000"},
    {"Telenor", "+36209300099"},
    {"Vodafone", "+36709996500"},
};
} // namespace

SmsServiceNumberWindow::SmsServiceNumberWindow(CommunicatorSession &session, QWidget *parent)
    : QWidget(parent), m_session(session)
{
    setObjectName(QStringLiteral("SmsServiceNumberWindow"));
    // Application-modal, so the rest of the program takes no input while a number is being set.
    setWindowModality(Qt::ApplicationModal);
    resize(420, 200);
    auto *layout = new QVBoxLayout(this);
    m_fieldLabel = new QLabel(this);
    m_number = new QLineEdit(this);
    m_number->setObjectName(QStringLiteral("numberEdit"));
    // Typed or pasted text is cut to 20 characters.
    m_number->setMaxLength(20);
    m_fieldLabel->setBuddy(m_number);
    layout->addWidget(m_fieldLabel);
    layout->addWidget(m_number);
    auto *operators = new QHBoxLayout;
    // Each lambda captures its own copy of the entry's number. Using m_number as the context
    // object ends the connection if the edit goes away.
    for (const Operator &op : Operators) {
        auto *button = new QPushButton(QString::fromLatin1(op.name), this);
        button->setObjectName(QString::fromLatin1(op.name));
        operators->addWidget(button);
        connect(button, &QPushButton::clicked, m_number,
                [this, number = QString::fromLatin1(op.number)] { m_number->setText(number); });
    }
    layout->addLayout(operators);
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("statusLabel"));
    m_status->setTextFormat(Qt::PlainText);
    m_status->setWordWrap(true);
    QFont bold = m_status->font();
    bold.setBold(true);
    m_status->setFont(bold);
    layout->addWidget(m_status);
    layout->addStretch(1);
    auto *buttons = new QHBoxLayout;
    m_apply = new QPushButton(this);
    m_apply->setObjectName(QStringLiteral("applyButton"));
    m_apply->setDefault(true);
    m_exit = new QPushButton(this);
    m_exit->setObjectName(QStringLiteral("exitButton"));
    buttons->addWidget(m_apply);
    buttons->addStretch(1);
    buttons->addWidget(m_exit);
    layout->addLayout(buttons);

    connect(m_apply, &QPushButton::clicked, this, &SmsServiceNumberWindow::apply);
    (new CommandGuard(m_session.engine(), this))->add(m_apply);
    connect(m_exit, &QPushButton::clicked, this, &QWidget::close);
    // finished is emitted for every modem function, so only ServiceCentre results reach this
    // label. complete picks the success or the failure text.
    connect(&m_session.modemCommands(), &ModemCommands::finished, this,
            [this](int function, bool complete) {
                if (function == CommandEngine::ServiceCentre)
                    m_status->setText(complete ? tr("Sikeres bejegyzés")
                                               : tr("Sikertelen bejegyzés"));
            });
    retranslate();
}

QString SmsServiceNumberWindow::number() const
{
    return m_number->text();
}

QString SmsServiceNumberWindow::status() const
{
    return m_status->text();
}

void SmsServiceNumberWindow::apply()
{
    // The number is trimmed before it is checked and sent, so a field holding only spaces counts
    // as empty. number() still returns the untrimmed text.
    const QString number = m_number->text().trimmed();
    if (number.isEmpty()) {
        showMessage(tr("Hiba, nincs megadva a telefonszám"));
        return;
    }
    // A non-empty return is the reason the command was not started. Empty means it started, and
    // the label says "in progress" until finished arrives.
    const QString refused = m_session.modemCommands().setServiceCentre(m_session.engine(), number);
    if (!refused.isEmpty()) {
        showMessage(refused);
        return;
    }
    m_status->setText(tr("Beállítás folyamatban!"));
}

void SmsServiceNumberWindow::showMessage(const QString &text)
{
    // open() does not block and WA_DeleteOnClose frees the box, so apply() returns at once and
    // each box cleans itself up.
    auto *box = new QMessageBox(QMessageBox::Warning, windowTitle(), text, QMessageBox::Ok, this);
    box->setObjectName(QStringLiteral("message"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

void SmsServiceNumberWindow::showEvent(QShowEvent *event)
{
    // Each opening starts with an empty status, so an earlier outcome is never shown as the
    // current one.
    m_status->clear();
    QWidget::showEvent(event);
}

void SmsServiceNumberWindow::closeEvent(QCloseEvent *event)
{
    // The session is told before the base handler runs the close.
    m_session.closeModemWindow(CommandEngine::ServiceCentre);
    QWidget::closeEvent(event);
}

void SmsServiceNumberWindow::changeEvent(QEvent *event)
{
    // Every visible text is set again in the new language, and the event is still passed on.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void SmsServiceNumberWindow::retranslate()
{
    setWindowTitle(tr("SMS szerviz szám beállítása"));
    m_fieldLabel->setText(tr("SMS központ telefonszáma:"));
    m_apply->setText(tr("Beállítás / Újrainditás"));
    m_exit->setText(tr("Kilépés"));
}

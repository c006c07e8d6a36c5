/*
 * Shows the state and answer of the prepaid balance query. startBalanceQuery() resets the panel to
 * the red waiting caption and asks the session's modem commands for the balance. The
 * balanceAnswered connection then colours the panel and fills the text. m_waiting records whether
 * the panel still shows the waiting caption, so retranslate() rewrites only that caption. Closing
 * hands the Balance function back through the session.
 */
#include "MessageWindow.h"

#include "session/CommunicatorSession.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

MessageWindow::MessageWindow(CommunicatorSession &session, QWidget *parent)
    : QWidget(parent), m_session(session)
{
    setObjectName(QStringLiteral("MessageWindow"));
    setWindowModality(Qt::ApplicationModal);
    resize(420, 260);
    auto *layout = new QVBoxLayout(this);
    m_panel = new QLabel(this);
    m_panel->setObjectName(QStringLiteral("panel"));
    m_panel->setTextFormat(Qt::PlainText);
    m_panel->setAlignment(Qt::AlignCenter);
    m_panel->setMinimumHeight(40);
    m_panel->setWordWrap(true);
    layout->addWidget(m_panel);
    m_text = new QPlainTextEdit(this);
    m_text->setObjectName(QStringLiteral("messageText"));
    m_text->setReadOnly(true);
    layout->addWidget(m_text, 1);
    auto *buttons = new QHBoxLayout;
    m_exit = new QPushButton(this);
    m_exit->setObjectName(QStringLiteral("exitButton"));
    m_exit->setDefault(true);
    buttons->addStretch(1);
    buttons->addWidget(m_exit);
    layout->addLayout(buttons);
    connect(m_exit, &QPushButton::clicked, this, &QWidget::close);
    connect(&m_session.modemCommands(), &ModemCommands::balanceAnswered, this,
            [this](bool ok, const QString &text) {
                // The panel turns green on success and red on failure; the network's text is shown
                // either way.
                if (ok)
                    setPanel(tr("Sikeresen végrehajtva..."), QColor(0, 160, 0));
                else
                    setPanel(tr("A lekérdezés sikertelen"), Qt::red);
                setText(text);
            });
    reset();
}

void MessageWindow::startBalanceQuery()
{
    reset();
    const QString refused = m_session.modemCommands().queryBalance(m_session.engine());
    // A refusal replaces the waiting caption on red and clears m_waiting through setPanel().
    if (!refused.isEmpty())
        setPanel(refused, Qt::red);
}

void MessageWindow::reset()
{
    setPanel(tr("Lekérés folyamatban, kérem várjon"), Qt::red);
    // Set after setPanel(), which clears the flag; in the other order the waiting caption would
    // not be retranslated.
    m_waiting = true;
    m_text->clear();
    retranslate();
}

void MessageWindow::setPanel(const QString &caption, const QColor &colour)
{
    m_waiting = false;
    m_colour = colour;
    m_panel->setText(caption);
    // The caption in white on dark colours, black on light ones.
    const QColor ink = colour.lightnessF() < 0.6 ? QColor(Qt::white) : QColor(Qt::black);
    m_panel->setStyleSheet(QStringLiteral("background-color: %1; color: %2; font-weight: bold;")
                               .arg(colour.name(), ink.name()));
}

void MessageWindow::setText(const QString &text)
{
    m_text->setPlainText(text);
}

QString MessageWindow::panelText() const
{
    return m_panel->text();
}

QString MessageWindow::text() const
{
    return m_text->toPlainText();
}

void MessageWindow::closeEvent(QCloseEvent *event)
{
    m_session.closeModemWindow(CommandEngine::Balance);
    QWidget::closeEvent(event);
}

void MessageWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void MessageWindow::retranslate()
{
    setWindowTitle(tr("Üzenet"));
    // An answer or refusal on the panel stays as it was given; only the waiting caption follows
    // the language.
    if (m_waiting)
        m_panel->setText(tr("Lekérés folyamatban, kérem várjon"));
    m_exit->setText(tr("Kilépés"));
}

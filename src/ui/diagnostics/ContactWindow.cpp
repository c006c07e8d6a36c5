/*
 * An application-modal window that shows contact text beside a logo. showEvent recomputes the text
 * from Source on every show, so the constructor's placeholder stays visible only until the first
 * show.
 */
#include "ContactWindow.h"

#include "i18n/ContactText.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

ContactWindow::ContactWindow(Source source, QWidget *parent)
    : QWidget(parent), m_source(std::move(source))
{
    setObjectName(QStringLiteral("ContactWindow"));
    setWindowModality(Qt::ApplicationModal);
    resize(420, 300);
    auto *layout = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    m_headline = new QLabel(this);
    QFont big = m_headline->font();
    // The headline is drawn 1.4 times the default point size and bold.
    big.setPointSizeF(big.pointSizeF() * 1.4);
    big.setBold(true);
    m_headline->setFont(big);
    m_logo = new QLabel(this);
    top->addWidget(m_headline);
    top->addStretch(1);
    top->addWidget(m_logo);
    layout->addLayout(top);
    m_text = new QPlainTextEdit(this);
    m_text->setObjectName(QStringLiteral("contactText"));
    m_text->setReadOnly(true);
    // A placeholder only; showEvent replaces it before the window appears.
    m_text->setPlainText(QStringLiteral("Not contact"));
    layout->addWidget(m_text, 1);
    auto *buttons = new QHBoxLayout;
    m_exit = new QPushButton(this);
    m_exit->setObjectName(QStringLiteral("exitButton"));
    m_exit->setDefault(true);
    buttons->addStretch(1);
    buttons->addWidget(m_exit);
    layout->addLayout(buttons);
    // Closing the window is the only button action.
    connect(m_exit, &QPushButton::clicked, this, &QWidget::close);
    retranslate();
}

void ContactWindow::setLogo(const QPixmap &logo)
{
    // A null pixmap is passed through unchanged. Any other pixmap is scaled to 48 pixels high,
    // keeping its aspect ratio.
    m_logo->setPixmap(logo.isNull() ? logo : logo.scaledToHeight(48, Qt::SmoothTransformation));
}

QString ContactWindow::text() const
{
    return m_text->toPlainText();
}

void ContactWindow::showEvent(QShowEvent *event)
{
    // Uses language 1 when no languageCode function was given. The function is called at each
    // show, so the current language applies.
    const int language = m_source.languageCode ? m_source.languageCode() : 1;
    m_text->setPlainText(ContactText::choose(m_source.brandCode, m_source.brandText,
                                             m_source.startDirectory, language));
    QWidget::showEvent(event);
}

void ContactWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void ContactWindow::retranslate()
{
    setWindowTitle(tr("Kapcsolat"));
    m_headline->setText(tr("Kapcsolat"));
    m_exit->setText(tr("Kilépés"));
}

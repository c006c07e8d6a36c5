/*
 * Shows six fixed, translated installation steps in a read-only text box with a single exit
 * button. retranslate() rebuilds the whole text at construction and on every language change, and
 * text() returns what the box currently holds.
 */
#include "InstallerGuideWindow.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

InstallerGuideWindow::InstallerGuideWindow(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("InstallerGuideWindow"));
    setWindowModality(Qt::ApplicationModal);
    auto *layout = new QVBoxLayout(this);
    m_text = new QPlainTextEdit(this);
    m_text->setObjectName(QStringLiteral("guideText"));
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
    retranslate();
    // Sized after the text is set; the layout's stretch factor of 1 gives the text box all extra
    // height.
    resize(560, 460);
}

QString InstallerGuideWindow::text() const
{
    return m_text->toPlainText();
}

void InstallerGuideWindow::retranslate()
{
    setWindowTitle(tr("Telepítői leírás"));
    m_exit->setText(tr("Kilépés"));
    // Each step is its own translatable string with its number inside it. The steps are joined
    // with a blank line between them.
    const QStringList steps = {
        tr("1. A modult feszültségmentes állapotban szerelje fel, az antennát fém "
           "burkolaton kívül, függőlegesen helyezze el."),
        tr("2. Helyezze be a SIM kártyát. A PIN kód kérését kapcsolja ki, vagy a "
           "programban adja meg a PIN kódot."),
        tr("3. Kösse be a bemeneteket és a kimeneteket a \"Bekötési rajz\" szerint, majd "
           "kapcsolja be a tápellátást (12 V DC)."),
        tr("4. Csatlakoztassa a modult a számítógéphez. A program megkeresi, és megnyitja "
           "a modul ablakát."),
        tr("5. Az \"Olvasás\" gombbal olvassa ki a beállításokat, állítsa be a "
           "telefonszámokat és a bemeneteket, majd az \"Elküldés\" gombbal írja vissza."),
        tr("6. Ellenőrizze a működést: a \"Modul állapot megjelenítése\" ablakban nézze meg "
           "a térerőt, majd küldjön próba riasztást."),
    };
    // setPlainText replaces the whole content, so a language change leaves no text of the previous
    // language behind.
    m_text->setPlainText(steps.join(QStringLiteral("\n\n")));
}

void InstallerGuideWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

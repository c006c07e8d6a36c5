#include "WiringWindow.h"

#include "WiringDiagram.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

// A modal window with two tabs, one for each WiringDiagram style of the same model. setModel looks
// up the layout once and hands it to both diagrams. Every showing puts the window back to 450
// units high on the terminal-block tab. The print button stays disabled and has no handler, and
// Exit closes the window.
WiringWindow::WiringWindow(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("WiringWindow"));
    setWindowModality(Qt::ApplicationModal);
    resize(820, 450);
    auto *layout = new QVBoxLayout(this);
    m_pages = new QTabWidget(this);
    // Tab index 0 is the terminal block and index 1 the connections. retranslate and showEvent
    // rely on this order.
    m_terminals = new WiringDiagram(WiringDiagram::Kind::TerminalBlock, m_pages);
    m_terminals->setObjectName(QStringLiteral("terminalBlock"));
    m_connections = new WiringDiagram(WiringDiagram::Kind::Connections, m_pages);
    m_connections->setObjectName(QStringLiteral("connections"));
    m_pages->addTab(m_terminals, QString());
    m_pages->addTab(m_connections, QString());
    layout->addWidget(m_pages, 1);
    auto *buttons = new QHBoxLayout;
    m_print = new QPushButton(this);
    m_print->setObjectName(QStringLiteral("printButton"));
    m_print->setEnabled(false);
    m_exit = new QPushButton(this);
    m_exit->setObjectName(QStringLiteral("exitButton"));
    m_exit->setDefault(true);
    buttons->addWidget(m_print);
    buttons->addStretch(1);
    buttons->addWidget(m_exit);
    layout->addLayout(buttons);
    connect(m_exit, &QPushButton::clicked, this, &QWidget::close);
    retranslate();
}

void WiringWindow::setModel(int modelCode, const QString &modelName)
{
    // One lookup feeds both pages, so the two drawings always show the same layout.
    const WiringLayout layout = WiringLayout::forModel(modelCode);
    m_terminals->setModel(layout, modelName);
    m_connections->setModel(layout, modelName);
}

void WiringWindow::showEvent(QShowEvent *event)
{
    // Every opening starts on the terminal block at the designed height.
    resize(width(), 450);
    m_pages->setCurrentIndex(0);
    QWidget::showEvent(event);
}

void WiringWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void WiringWindow::retranslate()
{
    // Tab texts are set by index, following the order the tabs were added in.
    setWindowTitle(tr("Bekötési rajz"));
    m_pages->setTabText(0, tr("Sorkapocs"));
    m_pages->setTabText(1, tr("Bekötési rajz"));
    m_print->setText(tr("Nyomtatás"));
    m_exit->setText(tr("Kilépés"));
}

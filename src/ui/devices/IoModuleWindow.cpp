/*
 * A window that edits a mode and a time for each I/O module output and sends the result through an
 * IoModuleExchange. The constructor builds one tab per output; each mode combo item carries its
 * Mode as item data, and retranslate fills in the captions later. config() and setConfig() convert
 * between that data and IoModuleConfig. send() finds the outputs that would run as MONO and asks
 * first. sendNow() opens the port if needed and hands the config to the exchange, whose sent or
 * sendFailed signal re-enables the button and reports. The port opens in showEvent and closes in
 * closeEvent, which also emits closed.
 */
#include "IoModuleWindow.h"

#include "app/PortNaming.h"
#include "devices/IoModuleExchange.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

using Mode = IoModuleConfig::Mode;

// portName is called at each show and at each send that finds the port closed, so the port name is
// read at those moments rather than once.
IoModuleWindow::IoModuleWindow(IoModuleExchange &exchange, std::function<QString()> portName,
                               QWidget *parent)
    : QWidget(parent), m_exchange(exchange), m_portName(std::move(portName))
{
    setObjectName(QStringLiteral("IoModuleWindow"));
    auto *layout = new QVBoxLayout(this);
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("outputTabs"));
    for (int n = 0; n < IoModuleConfig::Outputs; ++n) {
        auto *page = new QWidget(m_tabs);
        page->setObjectName(QStringLiteral("OUT%1").arg(n + 1));
        auto *form = new QFormLayout(page);
        OutputPage p;
        p.modeLabel = new QLabel(page);
        p.mode = new QComboBox(page);
        p.mode->setObjectName(QStringLiteral("modeCombo"));
        // Each page offers only the modes that modesFor(n) returns. Items start with empty text,
        // and retranslate supplies captions in the current language.
        for (Mode mode : IoModuleConfig::modesFor(n))
            p.mode->addItem(QString(), int(mode));
        form->addRow(p.modeLabel, p.mode);
        p.timeLabel = new QLabel(page);
        auto *timeRow = new QHBoxLayout;
        p.time = new QSpinBox(page);
        p.time->setObjectName(QStringLiteral("timeSpin"));
        // The upper limit depends on the output: maxTime(n).
        p.time->setRange(IoModuleConfig::MinTime, IoModuleConfig::maxTime(n));
        timeRow->addWidget(p.time);
        timeRow->addStretch();
        form->addRow(p.timeLabel, timeRow);
        m_tabs->addTab(page, QStringLiteral("OUT%1").arg(n + 1));
        m_pages << p;
    }
    layout->addWidget(m_tabs);

    auto *bottom = new QHBoxLayout;
    m_port = new QLabel(this);
    m_port->setObjectName(QStringLiteral("portLabel"));
    bottom->addWidget(m_port);
    bottom->addStretch();
    m_send = new QPushButton(this);
    m_send->setObjectName(QStringLiteral("sendButton"));
    bottom->addWidget(m_send);
    layout->addLayout(bottom);
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("statusLabel"));
    m_status->setWordWrap(true);
    layout->addWidget(m_status);

    connect(m_send, &QPushButton::clicked, this, &IoModuleWindow::send);
    // Both outcomes re-enable the button that sendNow disabled. showResult's flag chooses normal
    // text or red text.
    connect(&m_exchange, &IoModuleExchange::sent, this, [this] {
        m_send->setEnabled(true);
        showResult(tr("A modul nyugtázta a beállításokat."), true);
    });
    connect(&m_exchange, &IoModuleExchange::sendFailed, this, [this](const QString &reason) {
        m_send->setEnabled(true);
        showResult(tr("A beállítások küldése sikertelen: %1").arg(reason), false);
    });

    // Requires m_pages to be filled already. Defaults are loaded before the captions are set.
    setConfig(IoModuleConfig());
    retranslate();
}

// Used both for the combo captions and for the MONO warning list. A Mode value outside the switch
// gives an empty string.
QString IoModuleWindow::modeCaption(Mode mode)
{
    switch (mode) {
    case Mode::Mono:
        return tr("Egyállapotú időzített (MONO)");
    case Mode::Bistable:
        return tr("Kétállapotú (BI)");
    case Mode::ArmedOutput:
        return tr("Élesítés a kimeneten");
    case Mode::GsmFault:
        return tr("GSM hiba");
    case Mode::SmsFailed:
        return tr("Sikertelen SMS");
    case Mode::PstnFault:
        return tr("PSTN Hiba");
    }
    return {};
}

IoModuleConfig IoModuleWindow::config() const
{
    IoModuleConfig c;
    for (int n = 0; n < IoModuleConfig::Outputs; ++n) {
        c.outputs[n].mode = Mode(m_pages[n].mode->currentData().toInt());
        c.outputs[n].time = m_pages[n].time->value();
    }
    return c;
}

void IoModuleWindow::setConfig(const IoModuleConfig &config)
{
    for (int n = 0; n < IoModuleConfig::Outputs; ++n) {
        // findData gives -1 when this page does not offer the mode. std::max then selects the
        // page's first item, so config() would return that mode instead.
        const int index = m_pages[n].mode->findData(int(config.outputs[n].mode));
        m_pages[n].mode->setCurrentIndex(std::max(index, 0));
        // QSpinBox clamps the time to MinTime..maxTime(n).
        m_pages[n].time->setValue(config.outputs[n].time);
    }
}

void IoModuleWindow::send()
{
    const IoModuleConfig c = config();
    // Holds the indexes of the outputs that would run as MONO. An empty list sends at once,
    // without asking.
    const QList<int> asMono = c.outputsSentAsMono();
    if (asMono.isEmpty()) {
        sendNow();
        return;
    }
    QStringList names;
    // For example, index 2 in GsmFault becomes "OUT3 (GSM hiba)".
    for (int n : asMono)
        names << QStringLiteral("OUT%1 (%2)").arg(n + 1).arg(modeCaption(c.outputs[n].mode));
    // The box is opened window-modal and deleted when it closes. The answer arrives in finished,
    // and only Yes sends. sendNow reads config() again at that moment.
    auto *box = new QMessageBox(
        QMessageBox::Warning, windowTitle(),
        tr("A modul csak az egyállapotú időzített (MONO) és a kétállapotú (BI) módot ismeri. "
           "Ezek a kimenetek MONO módban működnek majd:\n%1\n\nElküldi így a beállításokat?")
            .arg(names.join(QLatin1Char('\n'))),
        QMessageBox::Yes | QMessageBox::No, this);
    box->setObjectName(QStringLiteral("monoWarning"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    connect(box, &QMessageBox::finished, this, [this, box] {
        if (box->result() == QMessageBox::Yes)
            sendNow();
    });
    box->open();
}

void IoModuleWindow::sendNow()
{
    // If the port is still closed, for example because the open in showEvent failed, opening is
    // tried again with a freshly asked name.
    if (!m_exchange.isOpen())
        m_exchange.open(m_portName());
    // When send refuses, busy() decides the message: a previous send is still running, or the port
    // could not be opened. The button stays enabled in that case.
    if (!m_exchange.send(config())) {
        showResult(m_exchange.busy() ? tr("Az előző küldés még folyamatban van.")
                                     : tr("A soros port nem nyitható meg."),
                   false);
        return;
    }
    // Stays disabled until the exchange emits sent or sendFailed.
    m_send->setEnabled(false);
    showResult(tr("Küldés folyamatban..."), true);
}

void IoModuleWindow::showResult(const QString &text, bool good)
{
    m_status->setText(text);
    // An empty stylesheet restores the default look; only failures are shown in red.
    m_status->setStyleSheet(good ? QString() : QStringLiteral("color: #c00000;"));
}

void IoModuleWindow::showEvent(QShowEvent *event)
{
    // The window's activation: its own port, named by "comport".
    const QString name = m_portName();
    // Opened on every show unless already open. The label shows the name even when opening fails.
    if (!m_exchange.isOpen())
        m_exchange.open(name);
    m_port->setText(PortNaming::displayName(name));
    QWidget::showEvent(event);
}

void IoModuleWindow::closeEvent(QCloseEvent *event)
{
    // The exchange is closed before the base class handles the event, and closed is emitted last.
    m_exchange.close();
    QWidget::closeEvent(event);
    emit closed();
}

void IoModuleWindow::retranslate()
{
    for (int n = 0; n < IoModuleConfig::Outputs; ++n) {
        OutputPage &p = m_pages[n];
        p.modeLabel->setText(tr("Üzemmód:"));
        for (int i = 0; i < p.mode->count(); ++i)
            p.mode->setItemText(i, modeCaption(Mode(p.mode->itemData(i).toInt())));
        p.timeLabel->setText(tr("Idő:"));
    }
    m_send->setText(tr("Elküldés"));
    // All eight output tabs in view, without scroll arrows.
    m_tabs->setMinimumWidth(m_tabs->tabBar()->sizeHint().width() + 8);
}

void IoModuleWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

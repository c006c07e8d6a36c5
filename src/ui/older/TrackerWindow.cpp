/*
 * Edits the tracker's server address, port, APN and motion sensor flag, reading and writing them
 * through a TrackerExchange on an AuxEngine owned by the window. The buttons and the command menu
 * call the same startRead and startWrite. setIdle keeps both sets of controls in step and gates
 * sending on the chosen generation and a completed read. The engine's signals fill the bar and the
 * TX and port panels, the exchange's signals fill the error and operation panels, and readFinished
 * and written bring the window back to idle. A checkable menu action switches the exchange to the
 * older generation, which changes what a read shows and when a send is allowed.
 */
#include "TrackerWindow.h"

#include "app/SerialLink.h"
#include "devices/AuxEngine.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>

TrackerWindow::TrackerWindow(AuxPort port, QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("TrackerWindow"));
    m_engine = std::make_unique<AuxEngine>(port.link, port.scheduler,
                                           AuxEngine::Environment{.portName = port.portName,
                                                                  .ready = port.ready,
                                                                  .baud = TrackerExchange::Baud,
                                                                  .demo = port.demo});
    m_exchange = std::make_unique<TrackerExchange>(*m_engine);

    auto *central = new QWidget(this);
    auto *grid = new QGridLayout(central);
    m_ipLabel = new QLabel(central);
    m_portLabel = new QLabel(central);
    m_apnLabel = new QLabel(central);
    m_ip = new QLineEdit(central);
    m_ip->setObjectName(QStringLiteral("ipEdit"));
    // Each field's length is capped at the exchange's width for it.
    m_ip->setMaxLength(TrackerExchange::IpWidth);
    m_port = new QLineEdit(central);
    m_port->setObjectName(QStringLiteral("portEdit"));
    m_port->setMaxLength(TrackerExchange::PortWidth);
    m_apn = new QLineEdit(central);
    m_apn->setObjectName(QStringLiteral("apnEdit"));
    m_apn->setMaxLength(TrackerExchange::ApnWidth);
    m_motionSensorOff = new QCheckBox(central);
    m_motionSensorOff->setObjectName(QStringLiteral("motionSensorOff"));
    grid->addWidget(m_ipLabel, 0, 0);
    grid->addWidget(m_ip, 0, 1);
    grid->addWidget(m_portLabel, 1, 0);
    grid->addWidget(m_port, 1, 1);
    grid->addWidget(m_apnLabel, 2, 0);
    grid->addWidget(m_apn, 2, 1);
    grid->addWidget(m_motionSensorOff, 3, 0, 1, 2);
    m_progress = new QProgressBar(central);
    // This is only a starting range; each progressed signal sets the range again.
    m_progress->setRange(0, TrackerExchange::MemoryBytes);
    m_progress->hide();
    grid->addWidget(m_progress, 4, 0, 1, 2);
    auto *buttons = new QHBoxLayout;
    m_read = new QPushButton(central);
    m_read->setObjectName(QStringLiteral("readButton"));
    m_send = new QPushButton(central);
    m_send->setObjectName(QStringLiteral("sendButton"));
    m_send->setEnabled(false);
    m_quit = new QPushButton(central);
    buttons->addWidget(m_read);
    buttons->addWidget(m_send);
    buttons->addStretch();
    buttons->addWidget(m_quit);
    grid->addLayout(buttons, 5, 0, 1, 2);
    setCentralWidget(central);

    m_commands = menuBar()->addMenu(QString());
    // The menu actions call the same slots as the buttons, and setIdle enables and disables both
    // together.
    m_readAction = m_commands->addAction(QString(), this, &TrackerWindow::startRead);
    m_writeAction = m_commands->addAction(QString(), this, &TrackerWindow::startWrite);
    m_writeAction->setEnabled(false);
    m_commands->addSeparator();
    // A fixed label that retranslate does not touch.
    m_wavecom = m_commands->addAction(QStringLiteral("wavecom"));
    m_wavecom->setObjectName(QStringLiteral("wavecomAction"));
    m_wavecom->setCheckable(true);
    m_presets = menuBar()->addMenu(QString());
    for (const QString &address : presetAddresses())
        m_presets->addAction(address, this, [this, address] { m_ip->setText(address); });
    m_other = menuBar()->addMenu(QString());
    m_version = m_other->addAction(QString(), this, [this] {
        QMessageBox::information(this, windowTitle(), tr("PC szoftver verzió: 1.0"));
    });
    m_quitAction = m_other->addAction(QString(), this, &QWidget::close);

    m_txPanel = new QLabel(this);
    m_portPanel = new QLabel(this);
    m_errorPanel = new QLabel(this);
    m_operationPanel = new QLabel(this);
    m_operationPanel->setObjectName(QStringLiteral("operationPanel"));
    for (QLabel *panel : {m_txPanel, m_portPanel, m_errorPanel})
        statusBar()->addWidget(panel);
    // The first three panels take only the room they need; the operation panel has stretch factor
    // 1 and takes the rest of the bar.
    statusBar()->addWidget(m_operationPanel, 1);

    connect(m_read, &QPushButton::clicked, this, &TrackerWindow::startRead);
    connect(m_send, &QPushButton::clicked, this, &TrackerWindow::startWrite);
    connect(m_quit, &QPushButton::clicked, this, &QWidget::close);
    for (QLineEdit *edit : {m_ip, m_port, m_apn})
        connect(edit, &QLineEdit::textEdited, this, &TrackerWindow::checkTypedAddress);
    connect(m_wavecom, &QAction::toggled, this, [this](bool older) {
        m_exchange->setOlderGeneration(older);
        // Re-evaluated because whether send may be enabled depends on the generation; the engine's
        // busy flag keeps the window non-idle while an exchange runs.
        setIdle(!m_engine->busy());
    });
    connect(m_engine.get(), &AuxEngine::framesSent, this, [this](int n) {
        // Shows the engine's frame count and the name of the port it uses.
        m_txPanel->setText(QStringLiteral("TX>") + QString::number(n));
        m_portPanel->setText(m_engine->link().portName());
    });
    connect(m_engine.get(), &AuxEngine::progressed, this, [this](int done, int total) {
        m_progress->setRange(0, total);
        m_progress->setValue(done);
    });
    connect(m_exchange.get(), &TrackerExchange::statusText, this, &TrackerWindow::setOperation);
    connect(m_exchange.get(), &TrackerExchange::badBlocksChanged, this, [this](int n) {
        m_errorPanel->setText(QStringLiteral("Error>") + QString::number(n));
    });
    connect(m_exchange.get(), &TrackerExchange::readFinished, this,
            [this](const TrackerExchange::Settings &s) {
                // The beep is given only for the older generation.
                if (m_exchange->olderGeneration())
                    QApplication::beep();
                showSettings(s);
                setIdle(true);
            });
    connect(m_exchange.get(), &TrackerExchange::written, this, [this] { setIdle(true); });
    m_errorPanel->setText(QStringLiteral("Error>0"));
    // Room for the status bar's four panels with the longest operation text.
    setMinimumWidth(480);
    retranslate();
}

TrackerWindow::~TrackerWindow() = default;

QStringList TrackerWindow::presetAddresses()
{
    // Documentation addresses, padded as the device takes them.
    return {QStringLiteral("192.000.002.001"), QStringLiteral("198.051.100.001")};
}

TrackerExchange::Settings TrackerWindow::fields() const
{
    // The brace order follows the declaration order of Settings: ip, port, apn, motionSensorOff.
    return {m_ip->text(), m_port->text(), m_apn->text(), m_motionSensorOff->isChecked()};
}

void TrackerWindow::startRead()
{
    // A false return leaves the window idle.
    if (m_exchange->read())
        setIdle(false);
}

void TrackerWindow::startWrite()
{
    // A non-empty return is the exchange's reason for refusing; the window then stays idle and
    // nothing is sent.
    const QString refusal = m_exchange->write(fields());
    if (!refusal.isEmpty()) {
        QMessageBox::warning(this, windowTitle(), refusal);
        return;
    }
    setIdle(false);
}

void TrackerWindow::showSettings(const TrackerExchange::Settings &s)
{
    m_ip->setText(s.ip);
    // For the older generation only the address is shown; port, APN and the motion sensor box keep
    // what they held before.
    if (!m_exchange->olderGeneration()) {
        m_port->setText(s.port);
        m_apn->setText(s.apn);
        m_motionSensorOff->setChecked(s.motionSensorOff);
    }
}

// Only digits and dots belong in the address: anything else empties the field.
void TrackerWindow::checkTypedAddress()
{
    const QString ip = m_ip->text();
    if (ip.isEmpty())
        return;
    const QChar last = ip.back();
    // Only the last character is tested. For example, typing "192.1x" clears the whole field and
    // puts a message in the operation panel.
    if (!last.isDigit() && last != u'.') {
        m_ip->clear();
        setOperation(tr("Nem megfelelo karakter"));
    }
}

void TrackerWindow::setIdle(bool idle)
{
    m_read->setEnabled(idle);
    m_readAction->setEnabled(idle);
    // The current generation is written only over a complete read; the older one reads its
    // block first as part of the write.
    const bool canSend = idle && (m_exchange->olderGeneration() || m_exchange->readComplete());
    m_send->setEnabled(canSend);
    m_writeAction->setEnabled(canSend);
    m_progress->setVisible(!idle);
}

void TrackerWindow::setOperation(const QString &text)
{
    m_operation = text;
    m_operationPanel->setText(text);
}

void TrackerWindow::retranslate()
{
    setWindowTitle(tr("KELPO konfigurációs lap"));
    // These two labels stay untranslated.
    m_ipLabel->setText(QStringLiteral("IP>"));
    m_portLabel->setText(QStringLiteral("PORT>"));
    m_apnLabel->setText(tr("APN Név>"));
    m_motionSensorOff->setText(tr("G sensor tiltása"));
    m_read->setText(tr("Olvasás"));
    m_send->setText(tr("Elküldés"));
    m_quit->setText(tr("Kilépés"));
    m_commands->setTitle(tr("Parancsok"));
    m_readAction->setText(tr("Olvasás"));
    m_writeAction->setText(tr("Irás"));
    m_presets->setTitle(tr("IP cimek"));
    m_other->setTitle(tr("Egyéb"));
    m_version->setText(tr("Verzió"));
    m_quitAction->setText(tr("Kilépés"));
}

void TrackerWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QMainWindow::changeEvent(event);
}

void TrackerWindow::closeEvent(QCloseEvent *event)
{
    // Any running exchange is cancelled before the base handler runs, and closed is emitted last.
    m_engine->cancel();
    QMainWindow::closeEvent(event);
    emit closed();
}

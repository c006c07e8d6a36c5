/*
 * Window for a converter module reached through its own AuxEngine on the given port. A
 * ConverterExchange built on that engine does the reads, writes, version query and notices, and
 * reports back through signals that this window turns into field contents, button states and the
 * result line. Showing the window starts a version query; Read is enabled only once a version is
 * known, and Send only when the exchange also reports a complete read. setIdle switches the
 * buttons and the progress bar, and setResult keeps the result text as a callable so retranslate
 * can produce it again in a new language. Closing cancels the engine and emits closed.
 */
#include "ConverterWindow.h"

#include "devices/AuxEngine.h"
#include "devices/DigitCodes.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {
// The text each event field holds until a read replaces it.
const QString Unread = QStringLiteral("FFFFFFFFFFF");
}

ConverterWindow::ConverterWindow(AuxPort port, QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("ConverterWindow"));
    // The window owns the engine; the exchange is made after it because it is given the engine at
    // construction.
    m_engine = std::make_unique<AuxEngine>(
        port.link, port.scheduler,
        AuxEngine::Environment{.portName = port.portName, .ready = port.ready, .demo = port.demo});
    m_exchange = std::make_unique<ConverterExchange>(*m_engine);

    auto *central = new QWidget(this);
    auto *grid = new QGridLayout(central);
    int row = 0;
    // Three events, indexed 0 to 2 in the same order as in fields() and showSettings.
    for (int e = 0; e < 3; ++e) {
        m_eventOn[e] = new QCheckBox(central);
        m_eventOn[e]->setObjectName(QStringLiteral("eventOn%1").arg(e));
        m_eventOn[e]->setChecked(true);
        m_events[e] = new QLineEdit(Unread, central);
        m_events[e]->setObjectName(QStringLiteral("event%1").arg(e));
        m_events[e]->setMaxLength(DigitCodes::EventWidth);
        QLineEdit *edit = m_events[e];
        // textEdited fires only on user edits, not on setText, so replacing the text with its
        // cleaned form does not call this again.
        connect(edit, &QLineEdit::textEdited, edit,
                [edit](const QString &t) { edit->setText(DigitCodes::cleanEvent(t)); });
        // An unchecked event only disables its field; fields() still reads its text along with the
        // unchecked state.
        connect(m_eventOn[e], &QCheckBox::toggled, edit, &QLineEdit::setEnabled);
        grid->addWidget(m_eventOn[e], row, 0);
        grid->addWidget(m_events[e], row++, 1);
    }
    m_accountLabel = new QLabel(central);
    m_account = new QLineEdit(central);
    m_account->setObjectName(QStringLiteral("accountEdit"));
    // Editing also clears the red background startWrite sets on a refused account of the wrong
    // length.
    connect(m_account, &QLineEdit::textEdited, this, [this](const QString &t) {
        m_account->setText(DigitCodes::cleanAccount(t));
        m_account->setStyleSheet(QString());
    });
    grid->addWidget(m_accountLabel, row, 0);
    grid->addWidget(m_account, row++, 1);
    m_externalLabel = new QLabel(central);
    m_external = new QComboBox(central);
    // The combo's index is the value written; the empty texts are filled by retranslate, while the
    // third item keeps its fixed text.
    m_external->addItems({QString(), QString(), QStringLiteral("ContactID_Enigma")});
    grid->addWidget(m_externalLabel, row, 0);
    grid->addWidget(m_external, row++, 1);
    m_backupLabel = new QLabel(central);
    m_backup = new QComboBox(central);
    m_backup->addItems({QString(), QString(), QString()});
    grid->addWidget(m_backupLabel, row, 0);
    grid->addWidget(m_backup, row++, 1);
    m_lineSimulatorLabel = new QLabel(central);
    m_lineSimulator = new QComboBox(central);
    m_lineSimulator->addItems({QString(), QString()});
    grid->addWidget(m_lineSimulatorLabel, row, 0);
    grid->addWidget(m_lineSimulator, row++, 1);
    m_sensitivityLabel = new QLabel(central);
    m_sensitivity = new QSpinBox(central);
    m_sensitivity->setObjectName(QStringLiteral("sensitivity"));
    // Range and start value come from the exchange; the Reset button puts the value back to
    // SensitivityReset.
    m_sensitivity->setRange(ConverterExchange::SensitivityMin, ConverterExchange::SensitivityMax);
    m_sensitivity->setValue(ConverterExchange::SensitivityReset);
    m_reset = new QPushButton(QStringLiteral("Reset"), central);
    connect(m_reset, &QPushButton::clicked, this,
            [this] { m_sensitivity->setValue(ConverterExchange::SensitivityReset); });
    auto *sensitivityRow = new QHBoxLayout;
    sensitivityRow->addWidget(m_sensitivity);
    sensitivityRow->addWidget(m_reset);
    grid->addWidget(m_sensitivityLabel, row, 0);
    grid->addLayout(sensitivityRow, row++, 1);
    m_apnLabel = new QLabel(central);
    m_apn = new QLineEdit(central);
    m_apn->setObjectName(QStringLiteral("apnEdit"));
    m_apn->setMaxLength(ConverterExchange::ApnWidth);
    grid->addWidget(m_apnLabel, row, 0);
    grid->addWidget(m_apn, row++, 1);
    m_version = new QLabel(central);
    m_version->setObjectName(QStringLiteral("versionLabel"));
    // One line of height is kept before any version is known, so its text appearing does not move
    // the rows below.
    m_version->setMinimumHeight(m_version->fontMetrics().lineSpacing());
    grid->addWidget(m_version, row++, 0, 1, 2);
    m_progress = new QProgressBar(central);
    m_progress->setObjectName(QStringLiteral("progressBar"));
    // Room kept while hidden: showing it must not grow the window and move the buttons.
    QSizePolicy kept = m_progress->sizePolicy();
    kept.setRetainSizeWhenHidden(true);
    m_progress->setSizePolicy(kept);
    m_progress->hide();
    grid->addWidget(m_progress, row++, 0, 1, 2);
    m_result = new QLabel(central);
    m_result->setObjectName(QStringLiteral("resultLabel"));
    m_result->setWordWrap(true);
    // Two lines, whatever it says: a result never resizes the window.
    m_result->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    m_result->setFixedHeight(2 * m_result->fontMetrics().lineSpacing());
    grid->addWidget(m_result, row++, 0, 1, 2);
    auto *buttons = new QHBoxLayout;
    m_read = new QPushButton(central);
    m_read->setObjectName(QStringLiteral("readButton"));
    m_send = new QPushButton(central);
    m_send->setObjectName(QStringLiteral("sendButton"));
    m_restart = new QPushButton(central);
    m_quit = new QPushButton(central);
    // Both stay disabled until the version reply; setIdle then decides them.
    m_read->setEnabled(false);
    m_send->setEnabled(false);
    for (QPushButton *b : {m_read, m_send, m_restart})
        buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(m_quit);
    grid->addLayout(buttons, row++, 0, 1, 2);
    setCentralWidget(central);

    m_extra = menuBar()->addMenu(QString());
    // Each notice asks first, then goes out through askAndSend.
    m_telnet = m_extra->addAction(QString(), this, [this] {
        askAndSend(tr("Biztosan leállitja az átalakitót és belép TELNET módba?"),
                   ConverterExchange::Notice::Telnet);
    });
    m_gsmRoute = m_extra->addAction(QString(), this, [this] {
        askAndSend(tr("Biztosan leállitja az átalakitót és belép GSM ROUTE módba?"),
                   ConverterExchange::Notice::GsmRoute);
    });
    m_versionAction = m_extra->addAction(QString(), this, [this] {
        QMessageBox::information(this, windowTitle(), tr("Verzió: 1.0"));
    });
    m_help = menuBar()->addMenu(QString());
    m_description = m_help->addAction(QString(), this, &ConverterWindow::showHelp);

    connect(m_read, &QPushButton::clicked, this, [this] {
        // read() returns false when it does not start; the window then stays as it is.
        if (!m_exchange->read())
            return;
        setIdle(false);
        setResult([] { return tr("Olvasás folyamatban…"); });
    });
    connect(m_send, &QPushButton::clicked, this, &ConverterWindow::startWrite);
    connect(m_restart, &QPushButton::clicked, this, [this] {
        askAndSend(tr("Biztosan újra akarja inditani az átalakitót?"),
                   ConverterExchange::Notice::Restart);
    });
    connect(m_quit, &QPushButton::clicked, this, &QWidget::close);
    // The range is set again at each step from the engine's total, so one bar serves reads and
    // writes of any length.
    connect(m_engine.get(), &AuxEngine::progressed, this, [this](int done, int total) {
        m_progress->setRange(0, total);
        m_progress->setValue(done);
    });
    // The version reply is what first enables Read through setIdle, and it clears the waiting
    // text.
    connect(m_exchange.get(), &ConverterExchange::versionKnown, this, [this](int minor) {
        m_version->setText(tr("szoftver verzio> 1.") + QString::number(minor));
        setIdle(true);
        setResult(nullptr);
    });
    connect(m_exchange.get(), &ConverterExchange::readFinished, this,
            [this](const ConverterExchange::Settings &s) {
                showSettings(s);
                setIdle(true);
                setResult([] { return tr("Olvasás sikeres."); });
            });
    // The counts are bytes read so far and bytes expected, kept in the callable so a language
    // change can redo the text.
    connect(m_exchange.get(), &ConverterExchange::readFailed, this, [this](int done, int total) {
        setIdle(true);
        setResult([done, total] {
            return tr("Olvasás sikertelen: a konverter nem válaszolt (%1 / %2 bájt kiolvasva).")
                .arg(done)
                .arg(total);
        });
    });
    connect(m_exchange.get(), &ConverterExchange::written, this, [this] {
        setIdle(true);
        setResult([] { return tr("Elküldés sikeres: a konverter minden bájtot nyugtázott."); });
    });
    connect(m_exchange.get(), &ConverterExchange::writeFailed, this, [this](int done, int total) {
        setIdle(true);
        setResult([done, total] {
            return tr("Elküldés sikertelen: a konverter nem nyugtázta a(z) %1. címet (%2 / %3 "
                      "bájt elküldve).")
                .arg(done)
                .arg(done)
                .arg(total);
        });
    });
    retranslate();
}

ConverterWindow::~ConverterWindow() = default;

void ConverterWindow::start()
{
    // Asks only while no version is known; showing the window again after a reply does nothing,
    // and a query that does not start leaves the result line as it was.
    if (m_exchange->minorVersion() < 0 && m_exchange->queryVersion())
        setResult([] { return tr("Várakozás a konverter válaszára…"); });
}

// nullptr clears the line. The tooltip carries the full text, since the label is fixed at two
// lines.
void ConverterWindow::setResult(std::function<QString()> text)
{
    m_resultText = std::move(text);
    m_result->setText(m_resultText ? m_resultText() : QString());
    m_result->setToolTip(m_result->text());
}

ConverterExchange::Settings ConverterWindow::fields() const
{
    ConverterExchange::Settings s;
    for (int e = 0; e < 3; ++e) {
        s.events[e] = m_events[e]->text();
        s.eventOn[e] = m_eventOn[e]->isChecked();
    }
    s.account = m_account->text();
    // -1 when showSettings left no choice; startWrite then puts back the value read from the
    // device.
    s.external = m_external->currentIndex();
    s.backup = m_backup->currentIndex();
    s.lineSimulator = m_lineSimulator->currentIndex();
    s.sensitivity = m_sensitivity->value();
    s.apn = m_apn->text();
    return s;
}

void ConverterWindow::showSettings(const ConverterExchange::Settings &s)
{
    for (int e = 0; e < 3; ++e) {
        m_events[e]->setText(s.events[e]);
        m_eventOn[e]->setChecked(s.eventOn[e]);
        // Set directly as well, since the checkbox's toggled signal fires only when its state
        // changes.
        m_events[e]->setEnabled(s.eventOn[e]);
    }
    m_account->setText(s.account);
    // A value the lists do not have shows as no choice rather than as another one.
    m_external->setCurrentIndex(s.external < m_external->count() ? s.external : -1);
    m_backup->setCurrentIndex(s.backup < m_backup->count() ? s.backup : -1);
    m_lineSimulator->setCurrentIndex(s.lineSimulator < m_lineSimulator->count() ? s.lineSimulator
                                                                                : -1);
    m_sensitivity->setValue(s.sensitivity);
    m_apn->setText(s.apn);
}

void ConverterWindow::startWrite()
{
    ConverterExchange::Settings s = fields();
    // An unknown list value read from the device goes back as it came.
    const ConverterExchange::Settings read = m_exchange->settings();
    if (s.external < 0)
        s.external = read.external;
    if (s.backup < 0)
        s.backup = read.backup;
    if (s.lineSimulator < 0)
        s.lineSimulator = read.lineSimulator;
    // An empty text means the write was accepted and started; anything else is the reason it was
    // refused.
    const QString refusal = m_exchange->write(s);
    if (!refusal.isEmpty()) {
        // Only a wrong account length is marked on a field; other refusals show just the message.
        if (s.account.size() != DigitCodes::AccountWidth)
            m_account->setStyleSheet(QStringLiteral("background: #ff8080"));
        QMessageBox::warning(this, windowTitle(), refusal);
        return;
    }
    setIdle(false);
    setResult([] { return tr("Elküldés folyamatban…"); });
}

void ConverterWindow::askAndSend(const QString &question, ConverterExchange::Notice notice)
{
    if (QMessageBox::question(this, windowTitle(), question) != QMessageBox::Yes)
        return;
    // sendNotice returns false while another operation is still running.
    if (!m_exchange->sendNotice(notice))
        QMessageBox::warning(this, windowTitle(), tr("Egy művelet még folyamatban van."));
}

void ConverterWindow::showHelp()
{
    // Modal and on the stack: exec() blocks, and the pages and buttons are deleted with the
    // dialog.
    QDialog dialog(this);
    dialog.setWindowTitle(tr("Leirás"));
    auto *layout = new QVBoxLayout(&dialog);
    auto *pages = new QStackedWidget(&dialog);
    auto *settingsPage = new QLabel(
        tr("Az átalakitó beállitásai: a három rendszerüzenet Contact ID kódja és kapcsolója, a "
           "rendszerüzenetek ügyfélazonositója, a külső kommunikáció, a tartalék ág, a "
           "vonalszimulátor, a handshake jelérzékenység és a GPRS APN. Az \"Olvasás\" kiolvassa, "
           "az \"Elküldés\" beirja őket."),
        pages);
    auto *telnetPage = new QLabel(
        tr("TELNET mód: válassza az Extra menü \"Telnet mode\" pontját, majd zárja be a "
           "programot. Inditson egy terminál programot a soros porton 9600 baud, paritás nélkül, "
           "1 stop bit beállitással."),
        pages);
    for (QLabel *page : {settingsPage, telnetPage}) {
        page->setWordWrap(true);
        pages->addWidget(page);
    }
    layout->addWidget(pages);
    auto *buttons = new QHBoxLayout;
    auto *telnet = new QPushButton(QStringLiteral("TELNET mode"), &dialog);
    auto *ok = new QPushButton(tr("Rendben"), &dialog);
    buttons->addWidget(telnet);
    buttons->addStretch();
    buttons->addWidget(ok);
    layout->addLayout(buttons);
    // Flips between the two pages: 1 - 0 gives 1, and 1 - 1 gives 0.
    connect(telnet, &QPushButton::clicked, pages,
            [pages] { pages->setCurrentIndex(1 - pages->currentIndex()); });
    connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    dialog.exec();
}

void ConverterWindow::setIdle(bool idle)
{
    // Without a version reply neither Read nor Send is enabled, whatever idle says.
    const bool known = m_exchange->minorVersion() >= 0;
    m_read->setEnabled(idle && known);
    m_send->setEnabled(idle && known && m_exchange->readComplete());
    m_progress->setVisible(!idle);
}

void ConverterWindow::retranslate()
{
    setWindowTitle(tr("Konverter"));
    m_eventOn[0]->setText(tr("Modul leszakadás"));
    m_eventOn[1]->setText(tr("szerver leszakadás"));
    m_eventOn[2]->setText(tr("szerver visszaállás"));
    m_accountLabel->setText(tr("Renszerüzenetek ügyfélazonositó kód:"));
    m_externalLabel->setText(tr("Külső kommunikáció"));
    m_external->setItemText(0, tr("Nincs használva"));
    m_external->setItemText(1, tr("ContactID konvertálatlan"));
    m_backupLabel->setText(tr("Tartalék ág"));
    m_backup->setItemText(0, tr("Nem használt"));
    m_backup->setItemText(1, tr("GPRS külső porton"));
    m_backup->setItemText(2, tr("GPRS külső porton, LAN tiltva"));
    m_lineSimulatorLabel->setText(tr("Vonalszimulátor"));
    m_lineSimulator->setItemText(0, tr("Nem használva"));
    m_lineSimulator->setItemText(1, tr("Bekapcsolva"));
    m_sensitivityLabel->setText(tr("Handshake jelérzékenység"));
    m_apnLabel->setText(tr("GPRS APN kapcsolodási név"));
    // Until a version is known the label keeps its empty text.
    if (m_exchange->minorVersion() >= 0)
        m_version->setText(tr("szoftver verzio> 1.") + QString::number(m_exchange->minorVersion()));
    m_read->setText(tr("Olvasás"));
    m_send->setText(tr("Elküldés"));
    m_restart->setText(tr("újrainditás"));
    m_quit->setText(tr("Kilépés"));
    // The menu titles and these two items keep fixed texts in every language.
    m_extra->setTitle(QStringLiteral("Extra"));
    m_telnet->setText(QStringLiteral("Telnet mode"));
    m_gsmRoute->setText(QStringLiteral("GSM Route"));
    m_versionAction->setText(tr("Verzió"));
    m_help->setTitle(QStringLiteral("Help"));
    m_description->setText(tr("Leirás"));
    // Runs the stored callable again, so the current result is produced in the new language.
    setResult(m_resultText);
}

void ConverterWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QMainWindow::changeEvent(event);
}

void ConverterWindow::closeEvent(QCloseEvent *event)
{
    // The engine is cancelled before the window closes and before closed is emitted, so no running
    // operation goes on after the close.
    m_engine->cancel();
    QMainWindow::closeEvent(event);
    emit closed();
}

void ConverterWindow::showEvent(QShowEvent *event)
{
    // The base handler runs first; start() then asks for the version if none is known.
    QMainWindow::showEvent(event);
    start();
}

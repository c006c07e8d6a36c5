/*
 * Builds the GPRS-CID module's settings form and runs its reads and writes through a
 * GprsCidExchange that sits on an AuxEngine owned by the page. The buttons start an exchange, the
 * engine's progressed signal moves the bar, and the exchange's finished and failed signals return
 * the page to idle and set the status line. showSettings fills the widgets from a read and fields
 * collects them back for a write, so the two must stay in step field by field. The status line is
 * kept as a function, and retranslate runs it again so its text follows a language change.
 */
#include "GprsCidPage.h"

#include "devices/AuxEngine.h"
#include "devices/DigitCodes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

GprsCidPage::GprsCidPage(AuxPort port, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("GprsCidPage"));
    // The engine gets the exchange's own tick plus the port's link, scheduler, readiness and demo
    // flag. The exchange is built on it afterwards. Because m_exchange is declared after m_engine,
    // the exchange is destroyed first.
    m_engine = std::make_unique<AuxEngine>(port.link, port.scheduler,
                                           AuxEngine::Environment{.portName = port.portName,
                                                                  .ready = port.ready,
                                                                  .tickMs = GprsCidExchange::TickMs,
                                                                  .demo = port.demo});
    m_exchange = std::make_unique<GprsCidExchange>(*m_engine);

    auto *grid = new QGridLayout(this);
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("statusLabel"));
    grid->addWidget(m_status, 0, 0, 1, 4);
    m_periodLabel = new QLabel(this);
    m_period = new QComboBox(this);
    m_period->setObjectName(QStringLiteral("periodCombo"));
    // Three blank entries whose texts retranslate fills in; the chosen index is what fields stores
    // as the period.
    m_period->addItems({QString(), QString(), QString()});
    grid->addWidget(m_periodLabel, 1, 0);
    grid->addWidget(m_period, 1, 1);
    m_formatLabel = new QLabel(this);
    m_format = new QComboBox(this);
    m_format->setObjectName(QStringLiteral("formatCombo"));
    // Only entry 0 is translated in retranslate; the other three keep these fixed names. The index
    // is stored as lineFormat.
    m_format->addItems({QString(), QStringLiteral("DTMF Contact ID"),
                        QStringLiteral("4/2 pulse 1400Hz"), QStringLiteral("4/2 pulse 2300Hz")});
    grid->addWidget(m_formatLabel, 1, 2);
    grid->addWidget(m_format, 1, 3);
    m_accountLabel = new QLabel(this);
    m_automatic = new QRadioButton(this);
    m_automatic->setObjectName(QStringLiteral("automaticAccount"));
    m_manual = new QRadioButton(this);
    m_manual->setObjectName(QStringLiteral("manualAccount"));
    // Automatic is the starting choice, so the account field starts disabled; accountModeChanged
    // keeps the two in step from then on.
    m_automatic->setChecked(true);
    m_account = new QLineEdit(this);
    m_account->setObjectName(QStringLiteral("accountEdit"));
    m_account->setEnabled(false);
    auto *accountRow = new QHBoxLayout;
    accountRow->addWidget(m_automatic);
    accountRow->addWidget(m_manual);
    accountRow->addWidget(m_account);
    grid->addWidget(m_accountLabel, 2, 0);
    grid->addLayout(accountRow, 2, 1, 1, 3);
    // Only the automatic button is connected. The two radios share a parent and are exclusive, so
    // choosing manual also toggles automatic off and reaches the same slot.
    connect(m_automatic, &QRadioButton::toggled, this, &GprsCidPage::accountModeChanged);
    connect(m_account, &QLineEdit::textEdited, this,
            [this](const QString &t) { m_account->setText(DigitCodes::cleanAccount(t)); });
    for (int e = 0; e < GprsCidExchange::EventCount; ++e) {
        m_eventOn[e] = new QCheckBox(this);
        m_eventOn[e]->setObjectName(QStringLiteral("eventOn%1").arg(e));
        // Every event starts with this placeholder and disabled; its checkbox enables it.
        m_events[e] = new QLineEdit(QStringLiteral("FFFFFFFFFFF"), this);
        m_events[e]->setObjectName(QStringLiteral("event%1").arg(e));
        m_events[e]->setEnabled(false);
        QLineEdit *edit = m_events[e];
        // Typed text is replaced by its cleaned form, and the cursor is put back at the end.
        connect(edit, &QLineEdit::textEdited, edit, [edit](const QString &t) {
            edit->setText(DigitCodes::cleanEvent(t));
            edit->end(false);
        });
        // The field follows its checkbox, but fields still reports the text of an unchecked event
        // beside its eventOn flag.
        connect(m_eventOn[e], &QCheckBox::toggled, edit, &QLineEdit::setEnabled);
        // Alarms and restores side by side: input k's alarm left, its restore right.
        const int row = 3 + (e < 16 ? e % 8 : 8 + (e - 16) / 2);
        // Worked example: e = 0 and e = 8 sit on row 3 in columns 0 and 2, and e = 7 sits on row
        // 10. From e = 16 the events go in pairs: 16 and 17 on row 11, 18 and 19 on row 12. That
        // leaves rows 13 and 14 for the bar and the buttons. Each checkbox takes the even column
        // and its field the odd column after it.
        const int column = (e < 16 ? e / 8 : (e - 16) % 2) * 2;
        grid->addWidget(m_eventOn[e], row, column);
        grid->addWidget(edit, row, column + 1);
    }
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("progressBar"));
    // Room kept while hidden: the gauge coming and going must not move the buttons.
    QSizePolicy kept = m_progress->sizePolicy();
    kept.setRetainSizeWhenHidden(true);
    m_progress->setSizePolicy(kept);
    // setIdle shows the bar only while a read or send runs; each progressed signal sets its range
    // again.
    m_progress->hide();
    grid->addWidget(m_progress, 13, 0, 1, 4);
    auto *buttons = new QHBoxLayout;
    m_send = new QPushButton(this);
    m_send->setObjectName(QStringLiteral("sendButton"));
    // Send stays off until a read has completed; setIdle checks readComplete each time the page
    // turns idle.
    m_send->setEnabled(false);
    m_read = new QPushButton(this);
    m_read->setObjectName(QStringLiteral("readButton"));
    m_quit = new QPushButton(this);
    buttons->addWidget(m_send);
    buttons->addWidget(m_read);
    buttons->addStretch();
    buttons->addWidget(m_quit);
    grid->addLayout(buttons, 14, 0, 1, 4);

    connect(m_read, &QPushButton::clicked, this, [this] {
        // A false return means no read was started, so the buttons and the status line stay as
        // they are.
        if (!m_exchange->read())
            return;
        setIdle(false);
        showStatus([] { return tr("Olvasás folyamatban…"); });
    });
    connect(m_send, &QPushButton::clicked, this, &GprsCidPage::startWrite);
    connect(m_quit, &QPushButton::clicked, this, &GprsCidPage::quitRequested);
    // The range is reset on every report, so the bar fits whatever total the engine gives; for
    // example, 12 of 48 fills a quarter.
    connect(m_engine.get(), &AuxEngine::progressed, this, [this](int done, int total) {
        m_progress->setRange(0, total);
        m_progress->setValue(done);
    });
    connect(m_exchange.get(), &GprsCidExchange::readFinished, this,
            [this](const GprsCidExchange::Settings &s) {
                // The widgets are filled first; setIdle(true) then enables send only if the
                // exchange now reports the read as complete.
                showSettings(s);
                setIdle(true);
                showStatus([] { return tr("Olvasás sikeres."); });
            });
    connect(m_exchange.get(), &GprsCidExchange::readFailed, this, [this](int done, int total) {
        setIdle(true);
        showStatus([done, total] {
            return tr("Olvasás sikertelen: a modul nem válaszolt (%1 / %2 bájt kiolvasva).")
                .arg(done)
                .arg(total);
        });
    });
    connect(m_exchange.get(), &GprsCidExchange::written, this, [this] {
        setIdle(true);
        showStatus([] { return tr("Elküldés sikeres: a modul minden bájtot nyugtázott."); });
    });
    connect(m_exchange.get(), &GprsCidExchange::writeFailed, this, [this](int done, int total) {
        setIdle(true);
        showStatus([done, total] {
            // done counts the acknowledged bytes, so the failing byte is done + 1. With done = 5
            // and total = 40 the text names byte 6 and shows 5 / 40.
            return tr("Elküldés sikertelen: a modul nem nyugtázta a(z) %1. bájtot (%2 / %3 bájt "
                      "elküldve).")
                .arg(done + 1)
                .arg(done)
                .arg(total);
        });
    });
    retranslate();
}

GprsCidPage::~GprsCidPage() = default;

void GprsCidPage::setStatus(const QString &text)
{
    // A fixed text: the captured string comes back unchanged on a language change.
    showStatus([text] { return text; });
}

void GprsCidPage::showStatus(std::function<QString()> text)
{
    // Stored before use so that retranslate can call it again in the new language.
    m_statusText = std::move(text);
    m_status->setText(m_statusText());
}

void GprsCidPage::accountModeChanged()
{
    const bool automatic = m_automatic->isChecked();
    m_account->setEnabled(!automatic);
    // Going back to automatic drops any typed code, so fields then returns an empty account with
    // automaticAccount set.
    if (automatic)
        m_account->clear();
}

GprsCidExchange::Settings GprsCidPage::fields() const
{
    GprsCidExchange::Settings s;
    s.period = m_period->currentIndex();
    s.lineFormat = m_format->currentIndex();
    s.automaticAccount = m_automatic->isChecked();
    s.account = m_account->text();
    for (int e = 0; e < GprsCidExchange::EventCount; ++e) {
        s.events[e] = m_events[e]->text();
        s.eventOn[e] = m_eventOn[e]->isChecked();
    }
    return s;
}

void GprsCidPage::showSettings(const GprsCidExchange::Settings &s)
{
    m_period->setCurrentIndex(s.period);
    m_format->setCurrentIndex(s.lineFormat);
    (s.automaticAccount ? m_automatic : m_manual)->setChecked(true);
    m_account->setText(s.account);
    for (int e = 0; e < GprsCidExchange::EventCount; ++e) {
        m_events[e]->setText(s.events[e]);
        m_eventOn[e]->setChecked(s.eventOn[e]);
        // Also set directly, because the toggled connection fires only when the checkbox state
        // actually changes.
        m_events[e]->setEnabled(s.eventOn[e]);
    }
}

void GprsCidPage::startWrite()
{
    // A non-empty return is the exchange's reason for refusing the values. Nothing is sent and the
    // page stays idle.
    const QString refusal = m_exchange->write(fields());
    if (!refusal.isEmpty()) {
        QMessageBox::warning(this, windowTitle(), refusal);
        return;
    }
    setIdle(false);
    showStatus([] { return tr("Elküldés folyamatban…"); });
}

void GprsCidPage::setIdle(bool idle)
{
    m_read->setEnabled(idle);
    // Send needs both an idle page and a completed read.
    m_send->setEnabled(idle && m_exchange->readComplete());
    m_progress->setVisible(!idle);
}

void GprsCidPage::retranslate()
{
    // Until the search names the module (the page is shown only for a module found), the
    // designed default.
    if (!m_statusText)
        m_statusText = [] { return tr("Ostrel nem található"); };
    // Runs the stored function again, so a status set in one language is shown in the new one; a
    // text from setStatus stays as given.
    m_status->setText(m_statusText());
    m_periodLabel->setText(tr("Életjel:"));
    m_period->setItemText(0, tr("1 perces"));
    m_period->setItemText(1, tr("10 perces"));
    m_period->setItemText(2, tr("1 órás"));
    m_formatLabel->setText(tr("Vonalszimulátor:"));
    m_format->setItemText(0, tr("Kikapcsolva"));
    m_accountLabel->setText(tr("4 jegyű Ügyfélkód:"));
    m_automatic->setText(tr("Automatikus"));
    m_manual->setText(tr("Kézi"));
    // Events 0 to 7 and 8 to 15 are named per input, matching the two grid columns the constructor
    // puts them in; events 16 to 19 are named one by one.
    for (int k = 0; k < 8; ++k) {
        m_eventOn[k]->setText(tr("Bemenet%1 riasztás").arg(k + 1));
        m_eventOn[8 + k]->setText(tr("Bemenet%1 visszaállás").arg(k + 1));
    }
    m_eventOn[16]->setText(tr("Tamper riasztás"));
    m_eventOn[17]->setText(tr("Tamper visszaállás"));
    m_eventOn[18]->setText(tr("Telefon v. riasztás"));
    m_eventOn[19]->setText(tr("Telefon v. visszaállás"));
    m_send->setText(tr("Elküldés"));
    m_read->setText(tr("Olvasás"));
    m_quit->setText(tr("Kilépés"));
}

void GprsCidPage::changeEvent(QEvent *event)
{
    // Texts are set again on a language change before the base class handles the event.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

/*
 * Shows the device's monitor stream in a read-only text box, in one of two forms chosen by
 * setForm: Plain switches the engine's monitor on, while WithAt opens the modem's AT console and
 * lets typed lines be sent. Bytes from the engine's monitorText signal go through append, and
 * appendLine and stamp add whole lines of their own; a scheduler timer stamps the text one second
 * after each showing and every ten minutes after that. Showing the window starts the monitor, and
 * closing it tells the session to close the matching side. The fault report builds a preview from
 * the current text with secret codes hidden and sends exactly that preview through the owned
 * FaultReport, whose finished signal brings back the button and shows the outcome.
 */
#include "MonitorWindow.h"

#include "app/Scheduler.h"
#include "app/SettingsStore.h"
#include "config/FormSettings.h"
#include "config/TextCodec.h"
#include "diagnostics/FaultReport.h"
#include "session/CommunicatorSession.h"

#include <QDateTime>
#include <QDialog>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QScrollBar>
#include <QVBoxLayout>

// The stamp timer and the fault report are both owned here and made from the same scheduler; the
// timer is started at the end of construction, before the window is ever shown.
MonitorWindow::MonitorWindow(CommunicatorSession &session, Scheduler &scheduler, QWidget *parent)
    : QWidget(parent), m_session(session), m_stampTimer(scheduler.createTimer()),
      m_report(std::make_unique<FaultReport>(scheduler))
{
    setObjectName(QStringLiteral("MonitorWindow"));
    setWindowModality(Qt::ApplicationModal);
    resize(640, 520);
    auto *layout = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    m_headline = new QLabel(this);
    QFont big = m_headline->font();
    // The headline is 1.4 times the default point size, so 9 pt becomes 12.6 pt.
    big.setPointSizeF(big.pointSizeF() * 1.4);
    big.setBold(true);
    m_headline->setFont(big);
    m_logo = new QLabel(this);
    top->addWidget(m_headline);
    top->addStretch(1);
    top->addWidget(m_logo);
    layout->addLayout(top);
    m_note = new QLabel(this);
    m_note->setStyleSheet(QStringLiteral("color: red;"));
    layout->addWidget(m_note);
    m_text = new QPlainTextEdit(this);
    m_text->setObjectName(QStringLiteral("monitorText"));
    m_text->setReadOnly(true);
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    layout->addWidget(m_text, 1);
    auto *console = new QHBoxLayout;
    m_input = new QLineEdit(this);
    m_input->setObjectName(QStringLiteral("atInput"));
    m_sendAt = new QPushButton(this);
    m_sendAt->setObjectName(QStringLiteral("sendAtButton"));
    m_smsEnd = new QPushButton(this);
    m_smsEnd->setObjectName(QStringLiteral("smsEndButton"));
    console->addWidget(m_input, 1);
    console->addWidget(m_sendAt);
    console->addWidget(m_smsEnd);
    layout->addLayout(console);
    auto *buttons = new QHBoxLayout;
    m_clear = new QPushButton(this);
    m_clear->setObjectName(QStringLiteral("clearButton"));
    m_save = new QPushButton(this);
    m_save->setObjectName(QStringLiteral("saveButton"));
    m_print = new QPushButton(this);
    m_print->setEnabled(false);
    m_send = new QPushButton(this);
    m_send->setObjectName(QStringLiteral("faultReportButton"));
    // Hidden until setEditionVariant shows it for any variant other than 50.
    m_send->setVisible(false);
    m_exit = new QPushButton(this);
    m_exit->setObjectName(QStringLiteral("exitButton"));
    // Exit is the default button until setForm makes Send AT the default in the AT form.
    m_exit->setDefault(true);
    for (QPushButton *b : {m_clear, m_save, m_send, m_print})
        buttons->addWidget(b);
    buttons->addStretch(1);
    buttons->addWidget(m_exit);
    layout->addLayout(buttons);

    connect(m_exit, &QPushButton::clicked, this, &QWidget::close);
    connect(m_clear, &QPushButton::clicked, m_text, &QPlainTextEdit::clear);
    connect(m_save, &QPushButton::clicked, this, [this] {
        QString name = QFileDialog::getSaveFileName(
            this, QString(), QString(), tr("Szöveges File") + QStringLiteral(" (*.txt *.TXT)"));
        // An empty name means the dialog was cancelled.
        if (name.isEmpty())
            return;
        // A name without a .txt ending in any case gets .TXT added: "log" becomes "log.TXT", while
        // "a.Txt" stays as typed.
        if (!name.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive))
            name += QStringLiteral(".TXT");
        QString error;
        // The error text from saveText already carries the file name, so it is shown as it is.
        if (!saveText(name, &error))
            QMessageBox::warning(this, windowTitle(), error);
    });
    connect(m_send, &QPushButton::clicked, this, &MonitorWindow::askFaultReport);
    // The text argument of finished is ignored; only the outcome chooses the message.
    connect(m_report.get(), &FaultReport::finished, this,
            [this](bool sent, const QString &) { showReportResult(sent); });
    // Connected for the window's whole life, so monitor bytes are appended whenever the engine
    // emits them, whatever the form or visibility.
    connect(&m_session.engine(), &CommandEngine::monitorText, this, &MonitorWindow::append);
    connect(m_sendAt, &QPushButton::clicked, this, [this] { sendLine(false); });
    connect(m_smsEnd, &QPushButton::clicked, this, [this] { sendLine(true); });
    // Enter in the line sends with CR, the same as Send AT.
    connect(m_input, &QLineEdit::returnPressed, this, [this] { sendLine(false); });
    ModemExchange &modem = m_session.modem();
    connect(&modem, &ModemExchange::consoleOpened, this, [this] { setConsoleReady(true); });
    // Only the end of the MonitorCollect function disables the console buttons; other modem
    // functions ending leave them as they are.
    connect(&modem, &ModemExchange::ended, this, [this](int function) {
        if (function == CommandEngine::MonitorCollect)
            setConsoleReady(false);
    });
    connect(&modem, &ModemExchange::statusText, this, [this](const QString &text) {
        // Modem status text is shown only in the AT form, while the window is visible and the
        // modem runs MonitorCollect, so status from other modem functions stays out.
        if (m_form == Form::WithAt && isVisible() &&
            m_session.modem().function() == CommandEngine::MonitorCollect)
            appendLine(text);
    });
    // setForm also disables the console buttons, so they start disabled until consoleOpened
    // arrives.
    setForm(Form::Plain);
    // The stamps run for the whole program run, also while the window is hidden.
    m_stampTimer->onTimeout = [this] { stamp(); };
    // The first stamp comes after FirstStampMs; stamp() then sets the interval to StampMs, so
    // later stamps are ten minutes apart.
    m_stampTimer->start(FirstStampMs);
    retranslate();
}

MonitorWindow::~MonitorWindow() = default;

void MonitorWindow::setEditionVariant(int variant)
{
    m_send->setVisible(variant != 50);
}

void MonitorWindow::setSettings(SettingsStore *settings)
{
    m_settings = settings;
}

QString MonitorWindow::supportServer() const
{
    // Without a settings store the result is empty; otherwise it is the stored value with
    // surrounding blanks trimmed, and empty counts as no server in askFaultReport and sendShown.
    return m_settings ? m_settings->read(QStringLiteral("supportServer")).trimmed() : QString();
}

// The codes of the form that the preview hides: security codes and passwords.
QStringList MonitorWindow::secretCodes() const
{
    QStringList codes;
    for (const FormSettings::Setting &setting : FormSettings::list(m_session.form()))
        if (setting.secret && !setting.value.isEmpty())
            codes << setting.value;
    return codes;
}

void MonitorWindow::askFaultReport()
{
    // While a report is on its way, the button does nothing.
    if (m_report->sending())
        return;
    const QString server = supportServer();
    if (server.isEmpty()) {
        QMessageBox::information(
            this, windowTitle(),
            tr("Nincs megadva a hibabejelentések szervere (\"supportServer\" beállítás), "
               "ezért a hibajelentés nem küldhető el."));
        return;
    }
    bool ok = false;
    const QString imei =
        QInputDialog::getText(this, tr("Filenév"), tr("Kérem adja meg az IMEI számát az eszköznek"),
                              QLineEdit::Normal, QString(), &ok);
    // Cancelling the IMEI dialog, and likewise the description dialog below, ends the report with
    // nothing sent.
    if (!ok)
        return;
    // An IMEI refused by FaultReport::imeiAccepted stops here with a warning, before the
    // description is asked for.
    if (!FaultReport::imeiAccepted(imei)) {
        QMessageBox::warning(this, windowTitle(), tr("Nem megfelelő IMEI szám!"));
        return;
    }
    const QString description = QInputDialog::getMultiLineText(
        this, tr("Hiba leírása"), tr("Kérem írja le a hibajelenséget"), QString(), &ok);
    if (!ok)
        return;

    // What goes out is shown first, codes hidden, and sent only when the user agrees: exactly
    // the text shown, whatever the monitor receives meanwhile.
    const FaultReport::Content content{imei, m_session.engine().firmwareVersion(), description,
                                       text()};
    // The monitor text is taken once, into content; the preview string is both what the dialog
    // shows and what sendShown gets.
    const QString shown = FaultReport::preview(content, secretCodes());
    // The dialog lives on the stack and runs modally through exec; its widgets are its children
    // and go with it when the function returns.
    QDialog confirm(this);
    confirm.setObjectName(QStringLiteral("faultReportPreview"));
    confirm.setWindowTitle(tr("Elküld"));
    auto *layout = new QVBoxLayout(&confirm);
    layout->addWidget(
        new QLabel(tr("Ez a szöveg megy el a(z) %1 szerverre. Elküldi?").arg(server), &confirm));
    auto *preview = new QPlainTextEdit(shown, &confirm);
    preview->setReadOnly(true);
    layout->addWidget(preview);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Yes | QDialogButtonBox::No, &confirm);
    connect(buttons, &QDialogButtonBox::accepted, &confirm, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &confirm, &QDialog::reject);
    layout->addWidget(buttons);
    confirm.resize(560, 420);
    // Anything but Yes closes the dialog without sending.
    if (confirm.exec() != QDialog::Accepted)
        return;
    sendShown(shown);
}

bool MonitorWindow::sendFaultReport(const QString &imei, const QString &description)
{
    // The same checks as askFaultReport but without dialogs: a refused IMEI returns false, and the
    // preview of the current text is sent unseen.
    if (!FaultReport::imeiAccepted(imei))
        return false;
    const FaultReport::Content content{imei, m_session.engine().firmwareVersion(), description,
                                       text()};
    return sendShown(FaultReport::preview(content, secretCodes()));
}

bool MonitorWindow::sendShown(const QString &shown)
{
    const QString server = supportServer();
    // Returns false with nothing changed when no server is set or a report is already sending.
    if (server.isEmpty() || m_report->sending())
        return false;
    // The button stays disabled until showReportResult enables it on the report's finished signal.
    m_send->setEnabled(false);
    return m_report->send(server, FaultReport::bytes(shown));
}

// The monitor text stays as it was whatever the outcome.
void MonitorWindow::showReportResult(bool sent)
{
    m_send->setEnabled(true);
    // The box is opened non-modally through open() and deletes itself when closed, so this method
    // returns at once.
    auto *box = new QMessageBox(
        sent ? QMessageBox::Information : QMessageBox::Warning, windowTitle(),
        // Nothing comes back from the server: its orderly close is all there is to go by.
        sent ? tr("Elküldve; a szerver nem igazolja vissza a beérkezést.")
             : tr("Sikertelen küldés"),
        QMessageBox::Ok, this);
    box->setObjectName(QStringLiteral("faultReportResult"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

void MonitorWindow::setForm(Form form)
{
    m_form = form;
    const bool at = form == Form::WithAt;
    // The line field and both console buttons appear only in the AT form.
    for (QWidget *w : std::initializer_list<QWidget *>{m_input, m_sendAt, m_smsEnd})
        w->setVisible(at);
    m_sendAt->setDefault(at);
    m_exit->setDefault(!at);
    // Any form switch disables the console buttons until the modem signals consoleOpened again.
    setConsoleReady(false);
}

// "Send AT" and "SMS end" only while the modem listens.
void MonitorWindow::setConsoleReady(bool ready)
{
    m_sendAt->setEnabled(ready);
    m_smsEnd->setEnabled(ready);
}

void MonitorWindow::sendLine(bool smsEnd)
{
    // Only the AT form sends; in Plain form the call does nothing.
    if (m_form != Form::WithAt)
        return;
    // Send AT ends the line with CR and SMS end with Ctrl-Z; the field is cleared only when
    // sendConsoleLine accepts the line, so a refused line stays for another try.
    if (m_session.modem().sendConsoleLine(m_session.engine(), m_input->text(),
                                          smsEnd ? ModemExchange::LineEnd::CtrlZ
                                                 : ModemExchange::LineEnd::Cr))
        m_input->clear();
}

void MonitorWindow::retranslate()
{
    // The title, headline and console button labels are fixed text; the other labels go through
    // tr.
    setWindowTitle(QStringLiteral("Monitor"));
    m_headline->setText(QStringLiteral("Monitor"));
    m_note->setText(tr("Monitorozás után, kérem indítsa újra a GSM modult!"));
    m_exit->setText(tr("Kilépés"));
    m_clear->setText(tr("Monitorablak törlése"));
    m_save->setText(tr("Mentés fájlba"));
    m_print->setText(tr("Nyomtatás"));
    m_send->setText(tr("Elküld"));
    m_sendAt->setText(QStringLiteral("Send AT"));
    m_smsEnd->setText(QStringLiteral("SMS end"));
}

void MonitorWindow::changeEvent(QEvent *event)
{
    // A language change rebuilds every label before the base handler runs.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void MonitorWindow::setLogo(const QPixmap &logo)
{
    // The logo is scaled to 40 pixels high, keeping its aspect ratio.
    m_logo->setPixmap(logo.scaledToHeight(40, Qt::SmoothTransformation));
}

QString MonitorWindow::text() const
{
    return m_text->toPlainText();
}

void MonitorWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Restarting the timer on each showing puts a stamp one second after every opening, whatever
    // was left of the previous interval.
    m_stampTimer->start(FirstStampMs);
    if (m_form == Form::WithAt) {
        // In the AT form the console stays disabled until consoleOpened, and focus goes to the
        // line field for typing.
        setConsoleReady(false);
        m_input->setFocus();
    }
    startMonitor();
}

// One command at a time: another command keeps the line, and the window says so. The way back
// to normal mode after a modem function is only waited for: the monitor starts once it is over.
void MonitorWindow::startMonitor()
{
    // While the session returns to normal mode the start is handed to whenIdle; the callback
    // retries only if the window is still visible, and it may be deferred again.
    if (m_session.returningToNormalMode()) {
        m_session.whenIdle(this, [this] {
            if (isVisible())
                startMonitor();
        });
        return;
    }
    if (m_form == Form::Plain) {
        // In Plain form a busy session gets its refusal text written into the monitor instead of
        // the monitor being switched on.
        if (m_session.busy())
            appendLine(m_session.refusalText());
        else
            m_session.engine().monitorOn();
        return;
    }
    // openConsole returns an empty string when it accepts, otherwise the refusal to show.
    const QString refused = m_session.modem().openConsole(m_session.engine());
    if (!refused.isEmpty())
        appendLine(refused);
}

void MonitorWindow::closeEvent(QCloseEvent *event)
{
    // Each form closes its own side of the session: the monitor window, or the modem window for
    // MonitorCollect.
    if (m_form == Form::Plain)
        m_session.closeMonitorWindow();
    else
        m_session.closeModemWindow(CommandEngine::MonitorCollect);
    setConsoleReady(false);
    QWidget::closeEvent(event);
}

void MonitorWindow::appendLine(const QString &line)
{
    const QString text = m_text->toPlainText();
    // A newline goes first only when the text is non-empty and does not end in one: after "OK" the
    // insert is "\nline\n", after "OK\n" it is "line\n".
    const QString lead =
        text.isEmpty() || text.endsWith(QLatin1Char('\n')) ? QString() : QStringLiteral("\n");
    // Moving the cursor to the end first keeps the insert from landing at a place the user clicked
    // or selected.
    m_text->moveCursor(QTextCursor::End);
    m_text->insertPlainText(lead + line + QLatin1Char('\n'));
}

void MonitorWindow::stamp()
{
    // Every stamp sets the later interval, turning the one-second first shot into the ten-minute
    // rhythm.
    m_stampTimer->setInterval(StampMs);
    // A line of its own, whatever the device's text left unfinished.
    const QString text = m_text->toPlainText();
    const QString lead =
        text.isEmpty() || text.endsWith(QLatin1Char('\n')) ? QString() : QStringLiteral("\n");
    m_text->moveCursor(QTextCursor::End);
    // The stamp line is ten hashes followed by the local date and time as year.month.day
    // hours:minutes:seconds.
    m_text->insertPlainText(
        lead + QStringLiteral("##########") +
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy.MM.dd HH:mm:ss")) +
        QLatin1Char('\n'));
}

void MonitorWindow::append(const QByteArray &bytes)
{
    // CR LF is replaced before lone CR; in the other order "a\r\nb" would get two line breaks.
    QString text = TextCodec::decode(bytes);
    // Line ends as the device sends them (CR LF, or CR alone); other control bytes are shown
    // as blanks so that nothing the line carries can disturb the text box.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
        .replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // No CR remains by now; every other character below 0x20 except newline and tab becomes a
    // space.
    for (QChar &c : text)
        if (c.unicode() < 0x20 && c != QLatin1Char('\n') && c != QLatin1Char('\t'))
            c = QLatin1Char(' ');
    QScrollBar *bar = m_text->verticalScrollBar();
    // The view follows new text only if it was at the bottom before the insert, so a user reading
    // further up keeps the place.
    const bool atEnd = bar->value() == bar->maximum();
    m_text->moveCursor(QTextCursor::End);
    m_text->insertPlainText(text);
    if (atEnd)
        bar->setValue(bar->maximum());
}

bool MonitorWindow::saveText(const QString &fileName, QString *error) const
{
    QSaveFile file(fileName);
    QString text = this->text();
    // Lines are saved with CR LF ends plus one CR LF at the end, so "a\nb" is written as
    // "a\r\nb\r\n".
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // open, write or commit leaves any existing file as it was.
    if (file.open(QIODevice::WriteOnly) &&
        file.write(TextCodec::encode(text + QStringLiteral("\r\n"))) >= 0 && file.commit())
        return true;
    // The error text is filled only when the caller passed a place for it.
    if (error)
        *error = fileName + QStringLiteral(": ") + file.errorString();
    return false;
}

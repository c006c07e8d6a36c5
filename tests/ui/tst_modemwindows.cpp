/*
 * Drives the modem windows through their widgets and checks what they show, with no real serial
 * port. Rig puts a virtual device on a virtual line under the port name COM1, opens a link on that
 * line and starts a command session on a virtual scheduler, so nothing moves until a test advances
 * or runs that scheduler. WindowRig adds a settings file in a temporary directory and the main
 * window, built over the same session. Each test clicks or triggers widgets, steps virtual time,
 * and then compares widget state, the device's request log and the data stored in the virtual
 * modem.
 */
#include "VirtualDevice.h"
#include "VirtualLine.h"
#include "VirtualScheduler.h"
#include "VirtualSerialLink.h"
#include "app/Clock.h"
#include "app/SettingsStore.h"
#include "link/Frame.h"
#include "session/CommunicatorSession.h"
#include "ui/config/CodeDialog.h"
#include "ui/config/CommunicatorWindow.h"
#include "ui/diagnostics/MessageWindow.h"
#include "ui/diagnostics/MonitorWindow.h"
#include "ui/diagnostics/SmsServiceNumberWindow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

// The windows of the GSM modem functions on a virtual device, in virtual time: what the user
// sees while a function runs and after it, and the bytes that reach the modem.
namespace {
// Members are built in declaration order, and that order is needed: the line takes the scheduler,
// the link comes from the line, and the session takes the link, the scheduler and the clock.
struct Rig {
    QTemporaryDir dir;
    VirtualDevice device{VirtualDevice::Model::Orvan, 89};
    VirtualScheduler time;
    VirtualLine line{time};
    std::unique_ptr<VirtualSerialLink> link = line.createLink();
    // A clock fixed at one moment, so the session never reads the host's time.
    FixedClock clock{QDateTime(QDate(2026, 12, 13), QTime(7, 0))};
    CommunicatorSession session{*link, time, clock, {}};

    Rig()
    {
        // The device is put on the line before the engine starts sending. The engine is given a
        // device type and a firmware version equal to the device's second constructor argument.
        line.attach("COM1", &device);
        session.engine().setDeviceType(72);
        session.engine().setFirmwareVersion(89);
        session.engine().start();
    }
    // The destructor body runs before any member is destroyed, so the device leaves the line while
    // the session and link still exist.
    ~Rig() { line.detach("COM1"); }
    VirtualModem &modem() { return device.modem(); }
    // Idle, and the status read behind the monitor-off reply has reached the device.
    bool done(qint64 ms)
    {
        // The result only says whether command code 0 was reached within ms of virtual time. The
        // extra 200 ms runs even after a timeout, so callers must assert the return value.
        const bool idle = time.runUntil([&] { return session.engine().commandCode() == 0; }, ms);
        time.advance(200);
        return idle;
    }
    // Keeps only the entries that start with AT+ or ATD. A bare AT line and the device's own
    // requests are left out, so comparisons see only modem commands.
    QList<QByteArray> modemLines() const
    {
        QList<QByteArray> out;
        for (const QByteArray &r : device.requestLog())
            if (r.startsWith("AT+") || r.startsWith("ATD"))
                out << r;
        return out;
    }
};

// Base members are built first, so dir already exists when the settings path is made from it.
struct WindowRig : Rig {
    SettingsStore settings{SettingsStore::brandKey("Brandok", dir.filePath("settings.ini"))};
    CommunicatorWindow view{session, settings, BrandRecord::forCode(1)};
};

// findChildren searches the whole widget subtree and returns the first child that is shown. A
// nullptr result lets a test assert that no dialog appeared.
template <typename T> T *visibleChild(const QWidget &window)
{
    for (T *w : window.findChildren<T *>())
        if (w->isVisible())
            return w;
    return nullptr;
}

QString cell(const QTableWidget *grid, int row, int column)
{
    const QTableWidgetItem *item = grid->item(row, column);
    // A cell that was never filled has no item; returning an empty string keeps comparisons from
    // dereferencing null.
    return item ? item->text() : QString();
}
} // namespace

// Each private slot is one test, and each builds its own rig, so no device, time or window state
// carries from one test to the next.
class ModemWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void simPageReadsAndUploadsThroughTheModem();
    void simPageRefusesBadNumbersAndCanCancel();
    void simPageEntryLimitBox();
    void menuFunctionsAskAndReport();
    void monitorAtSendsLinesOnlyWhileTheModemListens();
    void monitorAtClosesWhenTheModemNeverAnswers();
    void smsServiceNumberWindow();
    void messageWindowShowsTheBalance();
};

void ModemWindowsTest::simPageReadsAndUploadsThroughTheModem()
{
    WindowRig rig;
    // Entries at 1, 2 and 4 leave index 3 empty, so the grid must list card indexes, not row
    // numbers: its third row carries index 4.
    rig.modem().phoneBook[1] = {"+36301111111", "Anna"};
    rig.modem().phoneBook[2] = {"06209999999", "Bea"};
    rig.modem().phoneBook[4] = {"+36705555555", "Csaba"};
    const auto &c = rig.view.pages().callerList->ui;
    rig.view.show();
    QVERIFY(c.simReadButton->isEnabled());
    // Upload stays disabled until a read has filled the grid.
    QVERIFY(!c.simUploadButton->isEnabled());
    c.simReadButton->click();
    // While it runs the page's buttons wait and its progress bar and Cancel show.
    rig.time.advance(1'500);
    QVERIFY(!c.simReadButton->isEnabled());
    QVERIFY(!c.simLoadButton->isEnabled());
    QVERIFY(!c.simProgress->isHidden());
    QVERIFY(!c.simCancelButton->isHidden());
    // A 60 s virtual limit; only an idle engine passes, and the button and bar checks below depend
    // on that.
    QVERIFY(rig.done(60'000));
    QCOMPARE(c.simGrid->rowCount(), 3);
    QCOMPARE(cell(c.simGrid, 2, 0), QStringLiteral("4"));
    QCOMPARE(cell(c.simGrid, 2, 1), QStringLiteral("+36705555555"));
    QCOMPARE(cell(c.simGrid, 2, 2), QStringLiteral("Csaba"));
    QVERIFY(c.simProgress->isHidden());
    QVERIFY(c.simCancelButton->isHidden());
    QVERIFY(c.simReadButton->isEnabled());
    QVERIFY(c.simUploadButton->isEnabled());
    QCOMPARE(rig.view.statusPanel(3), QStringLiteral("GSM telefonkönyv olvasás kész!"));

    // An edited name and a new row without an index go back to the SIM card. The new row takes
    // its row number, 4, which Csaba's row names too: the later write wins, and the read-back
    // that follows the writes names the entry whose row did not stay on the card.
    c.simGrid->item(0, 2)->setText(QStringLiteral("Anna \"A\""));
    c.addRowButton->click();
    // The new row gets only a number. The expected write shows its empty name filled as SIM
    // followed by its index.
    c.simGrid->setItem(3, 1, new QTableWidgetItem(QStringLiteral("+3612345")));
    // With the card emptied first, the phone book afterwards holds only what the upload wrote.
    rig.modem().phoneBook.clear();
    c.simUploadButton->click();
    QVERIFY(rig.done(60'000));
    // Starting the search at position 1 skips a selection command at the very head of the list,
    // left by the earlier read, so writes begins at the upload's own selection.
    const QList<QByteArray> writes =
        rig.modemLines().mid(rig.modemLines().indexOf("AT+CPBS=\"SM\"\r\n", 1));
    // The double quotes in the edited name are sent as single quotes, because a double quote would
    // end the quoted AT argument.
    QCOMPARE(writes, (QList<QByteArray>{"AT+CPBS=\"SM\"\r\n",
                                        "AT+CPBW=001,\"+36301111111\",129,\"Anna 'A'\"\r",
                                        "AT+CPBW=002,\"06209999999\",129,\"Bea\"\r",
                                        "AT+CPBW=004,\"+36705555555\",129,\"Csaba\"\r",
                                        "AT+CPBW=004,\"+3612345\",129,\"SIM4\"\r", "AT+CPBR=001\r",
                                        "AT+CPBR=002\r", "AT+CPBR=004\r", "AT+CPBR=004\r"}));
    // Index 4 keeps the last of its two writes, the new row.
    QCOMPARE(rig.modem().phoneBook[4], (VirtualModem::SimEntry{"+3612345", "SIM4"}));
    QCOMPARE(rig.view.statusPanel(3),
             QStringLiteral("GSM telefonkönyv beírás kész, sikertelen bejegyzések: 4"));
    // When the upload ends, the device is out of modem mode.
    QVERIFY(!rig.device.modemActive());
}

// The compact edition's box: 100 entries while clear, 250 while ticked; the full edition has
// no box and keeps its own range.
void ModemWindowsTest::simPageEntryLimitBox()
{
    WindowRig rig;
    // Each number is "+3630" followed by 1000000 + i; for i = 1 that is "+36301000001", so all 130
    // numbers differ.
    for (int i = 1; i <= 130; ++i)
        rig.modem().phoneBook[i] = {"+3630" + QByteArray::number(1000000 + i), "N"};
    const auto &c = rig.view.pages().callerList->ui;
    QVERIFY(c.simEntryLimitCheck->isHidden());
    rig.view.setSimEntryLimitShown(true);
    QVERIFY(!c.simEntryLimitCheck->isHidden());
    QVERIFY(!c.simEntryLimitCheck->isChecked());
    QCOMPARE(c.simEntryLimitCheck->text(), QStringLiteral("250db szám ir/olvas"));
    rig.view.show();
    c.simReadButton->click();
    rig.time.advance(1'500);
    // The box is locked while a read runs, so the limit cannot change partway through.
    QVERIFY(!c.simEntryLimitCheck->isEnabled());
    // The longer reads get 240 s of virtual time.
    QVERIFY(rig.done(240'000));
    // 130 entries are on the card and the clear box caps the read at 100, so the last row is index
    // 100.
    QCOMPARE(c.simGrid->rowCount(), 100);
    QCOMPARE(cell(c.simGrid, 99, 0), QStringLiteral("100"));
    QVERIFY(c.simEntryLimitCheck->isEnabled());

    c.simEntryLimitCheck->setChecked(true);
    c.simReadButton->click();
    QVERIFY(rig.done(240'000));
    // With the box ticked, all 130 entries come back and the last entry reaches 250.
    QCOMPARE(c.simGrid->rowCount(), 130);
    QCOMPARE(rig.session.simPhoneBook().lastEntry(), 250);

    rig.view.setSimEntryLimitShown(false);
    QVERIFY(c.simEntryLimitCheck->isHidden());
    c.simReadButton->click();
    QVERIFY(rig.done(240'000));
    // The box is still ticked here, yet hiding it restores the full edition's own bound.
    QCOMPARE(rig.session.simPhoneBook().lastEntry(), SimPhoneBook::LastEntry);
}

void ModemWindowsTest::simPageRefusesBadNumbersAndCanCancel()
{
    WindowRig rig;
    const auto &c = rig.view.pages().callerList->ui;
    rig.view.show();
    // The number holds a double quote and a dial command, and the upload must refuse it before
    // anything is sent.
    c.simGrid->setItem(0, 1, new QTableWidgetItem(QStringLiteral("+3630\"ATD112")));
    // The button is forced on because no read has enabled it.
    c.simUploadButton->setEnabled(true);
    c.simUploadButton->click();
    QMessageBox *box = visibleChild<QMessageBox>(rig.view);
    QVERIFY(box);
    // Grid row 0 is reported one-based, as "1. sor".
    QVERIFY2(box->text().contains(QStringLiteral("1. sor")), qPrintable(box->text()));
    box->close();
    rig.time.advance(3'000);
    // The log is empty after 3 s, so the refusal stopped the upload before even a device frame
    // went out.
    QVERIFY(rig.device.requestLog().isEmpty());

    // A modem that never answers: Cancel gives the line back and the page is usable again.
    rig.modem().setAnswers(VirtualModem::Answers::Missing);
    c.simReadButton->click();
    // After 8 s with no answer the read is still running, so Cancel is the only way out.
    rig.time.advance(8'000);
    QVERIFY(rig.session.modemRunning());
    QVERIFY(!c.simCancelButton->isHidden());
    c.simCancelButton->click();
    // After Cancel the engine must go idle within 5 s and leave modem mode.
    QVERIFY(rig.done(5'000));
    QVERIFY(!rig.device.modemActive());
    QVERIFY(c.simReadButton->isEnabled());
    QVERIFY(c.simCancelButton->isHidden());
    QVERIFY(c.simProgress->isHidden());
}

// "SIM PIN kód kikapcsolása" asks blind; "IMEI number" shows its answer; a second function is
// cannot be started while one runs; every item of the modem functions can be used.
void ModemWindowsTest::menuFunctionsAskAndReport()
{
    WindowRig rig;
    rig.view.show();
    for (const char *name : {"SIM PIN kód kikapcsolása", "IMEI number", "Adathívás test",
                             "Voice hívás test", "SMS test", "Reset GSM"})
        QVERIFY2(rig.view.menuItem(QString::fromUtf8(name))->isEnabled(), name);

    rig.view.menuItem(QStringLiteral("SIM PIN kód kikapcsolása"))->trigger();
    auto *pin = rig.view.findChild<CodeDialog *>(QStringLiteral("pinDialog"));
    QVERIFY(pin);
    // The PIN is typed hidden; this is what "asks blind" means.
    QCOMPARE(pin->field(0)->echoMode(), QLineEdit::Password);
    pin->field(0)->setText(QStringLiteral("1234"));
    pin->accept();
    // One command at a time: while the PIN function runs, every item that would start another
    // is disabled, and a trigger anyway starts nothing.
    for (const char *name : {"IMEI number", "Adathívás test", "Reset GSM"})
        QVERIFY2(!rig.view.menuItem(QString::fromUtf8(name))->isEnabled(), name);
    rig.view.menuItem(QStringLiteral("IMEI number"))->trigger();
    // Triggering a disabled item must not open any dialog.
    QVERIFY(!visibleChild<QMessageBox>(rig.view));
    QVERIFY(rig.done(60'000));
    QVERIFY(rig.view.menuItem(QStringLiteral("IMEI number"))->isEnabled());
    // The card's PIN lock is off once the function ends.
    QVERIFY(!rig.modem().pinLock);
    QCOMPARE(rig.view.statusPanel(3), QStringLiteral("PIN kód kikapcsolva!"));

    rig.view.menuItem(QStringLiteral("IMEI number"))->trigger();
    QVERIFY(rig.done(30'000));
    QMessageBox *imei = visibleChild<QMessageBox>(rig.view);
    QVERIFY(imei);
    // The modem's reply is shown after the label.
    QCOMPARE(imei->text(), QStringLiteral("IMEI szám: 351234567890123"));
    imei->close();

    rig.view.menuItem(QStringLiteral("SMS test"))->trigger();
    auto *ask = visibleChild<QInputDialog>(rig.view);
    QVERIFY(ask);
    QCOMPARE(ask->windowTitle(), QStringLiteral("SMS test"));
    ask->setTextValue(QStringLiteral("+36301234567"));
    ask->accept();
    QVERIFY(rig.done(60'000));
    // The modem records the recipient and the fixed test text.
    QCOMPARE(rig.modem().messages, (QList<QByteArray>{"+36301234567: Teszt SMS"}));
    // The outcome is said, in the status bar too once the device is back.
    QMessageBox *sms = visibleChild<QMessageBox>(rig.view);
    QVERIFY(sms);
    // The text quotes the modem's +CMGS reply, and the same text reaches status panel 3.
    const QString accepted = QStringLiteral("A modem elfogadta a teszt SMS-t küldésre (+CMGS: 1).");
    QCOMPARE(sms->text(), accepted);
    QCOMPARE(rig.view.statusPanel(3), accepted);
    sms->close();

    rig.view.menuItem(QStringLiteral("Voice hívás test"))->trigger();
    ask = visibleChild<QInputDialog>(rig.view);
    QVERIFY(ask);
    // A number with spaces is refused before dialling, and the message repeats what was typed.
    ask->setTextValue(QStringLiteral("06 30 123"));
    ask->accept();
    QMessageBox *refused = visibleChild<QMessageBox>(rig.view);
    QVERIFY(refused);
    QVERIFY(refused->text().contains(QStringLiteral("06 30 123")));
    rig.time.advance(3'000);
    // Nothing was dialled even after 3 s.
    QVERIFY(rig.modem().dialled.isEmpty());
}

void ModemWindowsTest::monitorAtSendsLinesOnlyWhileTheModemListens()
{
    Rig rig;
    // The monitor window needs only the session and the scheduler, not the main window.
    MonitorWindow window(rig.session, rig.time);
    window.setForm(MonitorWindow::Form::WithAt);
    auto *sendAt = window.findChild<QPushButton *>(QStringLiteral("sendAtButton"));
    auto *smsEnd = window.findChild<QPushButton *>(QStringLiteral("smsEndButton"));
    auto *input = window.findChild<QLineEdit *>(QStringLiteral("atInput"));
    window.show();
    QVERIFY(sendAt->isVisible() && smsEnd->isVisible() && input->isVisible());
    // Send stays disabled until the modem listens.
    QVERIFY(!sendAt->isEnabled());
    QVERIFY(rig.time.runUntil([&] { return sendAt->isEnabled(); }, 10'000));
    // While the console is open, the engine stays in the MonitorCollect command.
    QCOMPARE(rig.session.engine().commandCode(), int(CommandEngine::MonitorCollect));
    // Only requests made after this point are compared.
    const qsizetype before = rig.device.requestLog().size();
    input->setText(QStringLiteral("AT"));
    sendAt->click();
    rig.time.advance(300);
    sendAt->click(); // the empty field sends the last line again
    rig.time.advance(300);
    input->setText(QStringLiteral("AT+CMGS=\"+3630\""));
    sendAt->click();
    rig.time.advance(300);
    input->setText(QStringLiteral("Szia"));
    // smsEnd sends the field followed by the Ctrl-Z byte, which ends the message text after
    // AT+CMGS.
    smsEnd->click();
    rig.time.advance(2'000);
    QCOMPARE(rig.device.requestLog().mid(before),
             (QList<QByteArray>{"AT\r", "AT\r", "AT+CMGS=\"+3630\"\r", "Szia\x1a"}));
    // Checking the first line's raw bytes as well shows that no framing bytes are added around
    // console lines.
    QCOMPARE(rig.device.requestLog().at(before), QByteArray::fromHex("41540d"));
    // The modem's replies appear in the window text.
    QVERIFY(window.text().contains(QStringLiteral("AT\n\nOK")));
    QVERIFY(window.text().contains(QStringLiteral("+CMGS: 1")));

    window.close();
    QVERIFY(rig.done(5'000));
    QVERIFY(!rig.device.modemActive());
    // Closing the window leaves modem mode and disables send again.
    QVERIFY(!sendAt->isEnabled());

    // The plain form hides the console and never enters modem mode.
    window.setForm(MonitorWindow::Form::Plain);
    window.show();
    QVERIFY(!sendAt->isVisible() && !input->isVisible());
    // The plain form still switches the monitor on.
    QVERIFY(rig.time.runUntil([&] { return rig.device.monitorOn(); }, 5'000));
    QVERIFY(!rig.device.modemActive());
    window.close();
    QVERIFY(rig.done(5'000));
}

void ModemWindowsTest::monitorAtClosesWhenTheModemNeverAnswers()
{
    Rig rig;
    rig.modem().setAnswers(VirtualModem::Answers::Missing);
    MonitorWindow window(rig.session, rig.time);
    window.setForm(MonitorWindow::Form::WithAt);
    window.show();
    // After 10 s with no answer, send was never enabled.
    rig.time.advance(10'000);
    QVERIFY(!window.findChild<QPushButton *>(QStringLiteral("sendAtButton"))->isEnabled());
    window.findChild<QPushButton *>(QStringLiteral("exitButton"))->click();
    QVERIFY(!window.isVisible());
    QVERIFY(rig.done(5'000));
    QVERIFY(!rig.device.modemActive());
    // The last request is the status read with argument 0, the one done() waits for.
    QCOMPARE(rig.device.requestLog().last(), Frame::readStatus(0));
}

void ModemWindowsTest::smsServiceNumberWindow()
{
    Rig rig;
    SmsServiceNumberWindow window(rig.session);
    window.show();
    // Apply with an empty number shows an error and sends nothing, as the empty log below shows.
    window.findChild<QPushButton *>(QStringLiteral("applyButton"))->click();
    QMessageBox *box = visibleChild<QMessageBox>(window);
    QVERIFY(box);
    QCOMPARE(box->text(), QStringLiteral("Hiba, nincs megadva a telefonszám"));
    box->close();
    rig.time.advance(2'000);
    QVERIFY(rig.device.requestLog().isEmpty());

    // A preset button fills in the number field.
    window.findChild<QPushButton *>(QStringLiteral("Vodafone"))->click();
    QCOMPARE(window.number(), QStringLiteral("+36709996500"));
    window.findChild<QPushButton *>(QStringLiteral("applyButton"))->click();
    // The status is set at once on apply, before any virtual time passes.
    QCOMPARE(window.status(), QStringLiteral("Beállítás folyamatban!"));
    QVERIFY(rig.done(30'000));
    QCOMPARE(window.status(), QStringLiteral("Sikeres bejegyzés"));
    // Exactly one modem command is sent.
    QCOMPARE(rig.modemLines(), (QList<QByteArray>{"AT+CSCA=\"+36709996500\",145\r\n"}));
    QCOMPARE(rig.modem().serviceCentre, QByteArray("+36709996500"));

    // Closing the window with nothing running switches the monitor off as designed.
    window.close();
    QVERIFY(rig.done(5'000));
    // Second to last is monitor-off; the last is the status read that follows it.
    QCOMPARE(rig.device.requestLog().at(rig.device.requestLog().size() - 2), Frame::monitor(false));
    window.show();
    // Reopening the window shows an empty status.
    QCOMPARE(window.status(), QString());
}

void ModemWindowsTest::messageWindowShowsTheBalance()
{
    // Both outcomes are checked, each with a fresh rig.
    for (const bool service : {true, false}) {
        Rig rig;
        // The reply holds non-ASCII single bytes, and the success case checks that they appear as
        // the expected accented text.
        rig.modem().balance = "Egyenleg: 990 Ft, \xe8rv\xe9nyes 2027.01.31";
        rig.modem().balanceService = service;
        MessageWindow window(rig.session);
        // The query starts before show, so the panel already reads in-progress and red when the
        // window first appears.
        window.startBalanceQuery();
        window.show();
        QCOMPARE(window.panelText(), QStringLiteral("Lekérés folyamatban, kérem várjon"));
        QCOMPARE(window.panelColour(), QColor(Qt::red));
        QVERIFY(rig.done(60'000));
        QVERIFY(!rig.device.modemActive());
        if (service) {
            QCOMPARE(window.panelText(), QStringLiteral("Sikeresen végrehajtva..."));
            // The success colour is only required to have more green than red.
            QCOMPARE(window.panelColour().green() > window.panelColour().red(), true);
            QVERIFY(
                window.text().startsWith(QStringLiteral("Egyenleg: 990 Ft, érvényes 2027.01.31")));
        } else {
            QCOMPARE(window.panelText(), QStringLiteral("A lekérdezés sikertelen"));
            QCOMPARE(window.panelColour(), QColor(Qt::red));
            // On failure the modem's ERROR reply appears in the text.
            QVERIFY(window.text().contains(QStringLiteral("ERROR")));
        }
    }
}

// QTEST_MAIN creates the application object and runs each private slot.
QTEST_MAIN(ModemWindowsTest)
#include "tst_modemwindows.moc"

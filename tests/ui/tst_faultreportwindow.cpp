/*
 * Tests the fault-report flow of MonitorWindow on a session over a virtual device: when the send
 * button shows, the check for a support server, the IMEI and description prompts with their
 * preview, and the TCP send with its result box. Rig builds the device, virtual scheduler, line,
 * session, settings and window. Answers polls for the active modal dialog and hands each new one
 * to the next queued callback, recording its label so a test can compare the sequence of
 * questions. The sending tests call FaultReport::send directly against a local QTcpServer, on a
 * listening port or a closed one.
 */
#include "VirtualDevice.h"
#include "VirtualLine.h"
#include "VirtualScheduler.h"
#include "VirtualSerialLink.h"
#include "app/Clock.h"
#include "app/SettingsStore.h"
#include "diagnostics/FaultReport.h"
#include "session/CommunicatorSession.h"
#include "ui/diagnostics/MonitorWindow.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <deque>
#include <functional>

namespace {

// The monitor window of a session on a virtual device, with settings in a temporary INI.
struct Rig {
    // Members are built in declaration order and later ones take references to earlier ones: the
    // line to the scheduler, the session to the link, scheduler and clock, the settings to the
    // temporary directory, the window to the session. Reordering them breaks those references.
    VirtualDevice device{VirtualDevice::Model::Qzen, 41};
    VirtualScheduler time;
    VirtualLine line{time};
    std::unique_ptr<VirtualSerialLink> link = line.createLink();
    FixedClock clock{QDateTime(QDate(2026, 12, 12), QTime(21, 30, 5))};
    CommunicatorSession session{*link, time, clock, {}};
    QTemporaryDir dir;
    SettingsStore settings{SettingsStore::brandKey("QZEN", dir.filePath("settings.ini"))};
    MonitorWindow window{session, time};

    Rig()
    {
        // The destructor detaches the device again before any member is destroyed.
        line.attach("COM1", &device);
        session.engine().setFirmwareVersion(41);
        window.setSettings(&settings);
        // Variant 40 shows the fault-report button, as the first test checks; variant 50 hides it.
        window.setEditionVariant(40);
    }
    ~Rig() { line.detach("COM1"); }
    // Found by object name, so it is null if the window has no child with that name.
    QPushButton *sendButton() const { return window.findChild<QPushButton *>("faultReportButton"); }
};

// Answers the modal dialogs that open next, in order; each answer gets the dialog.
class Answers : public QObject {
public:
    std::deque<std::function<void(QWidget *)>> queue;
    QStringList seen; // the label texts of the dialogs answered
    Answers()
    {
        // Owned by this object and fired every 10 ms, including while a modal dialog's own event
        // loop runs. This lets the answers reach dialogs that block the click which opened them.
        auto *timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this, [this] {
            QWidget *modal = QApplication::activeModalWidget();
            // The "answered" property keeps one dialog from being handled again on a later tick
            // while it is still closing.
            if (!modal || queue.empty() || modal->property("answered").toBool())
                return;
            modal->setProperty("answered", true);
            // Input dialogs are recorded as "title|label", message boxes by their text, and any
            // other dialog by its object name, such as "faultReportPreview".
            if (auto *input = qobject_cast<QInputDialog *>(modal))
                seen << input->windowTitle() + "|" + input->labelText();
            else if (auto *box = qobject_cast<QMessageBox *>(modal))
                seen << box->text();
            else
                seen << modal->objectName();
            // The answer is taken off the queue before it runs, so each queued callback is used at
            // most once.
            auto answer = queue.front();
            queue.pop_front();
            answer(modal);
        });
        timer->start(10);
    }
};

// Precondition: dialog must be a QInputDialog, since the cast result is used without a check.
void type(QWidget *dialog, const QString &text)
{
    auto *input = qobject_cast<QInputDialog *>(dialog);
    input->setTextValue(text);
    input->accept();
}

} // namespace

class FaultReportWindowTest : public QObject {
    Q_OBJECT
private slots:
    void buttonOnlyInCompactEditions()
    {
        Rig rig;
        rig.window.show();
        // isVisible only holds once the window itself is shown, hence show() first.
        QVERIFY(rig.sendButton()->isVisible());
        QCOMPARE(rig.sendButton()->text(), QString("Elküld"));
        rig.window.setEditionVariant(50);
        QVERIFY(!rig.sendButton()->isVisible());
    }

    // Without a server address, the user is told so before any question; nothing is sent.
    void noServerNoQuestions()
    {
        Rig rig;
        rig.window.show();
        // Created after show so the timer is running when click() enters the modal dialog. Because
        // click() returns only after the whole flow has finished, the checks below see its end
        // state.
        Answers answers;
        answers.queue.push_back([](QWidget *w) { static_cast<QDialog *>(w)->accept(); });
        rig.sendButton()->click();
        QCOMPARE(answers.seen.size(), 1);
        QVERIFY(answers.seen.first().contains("supportServer"));
        QVERIFY(!rig.window.faultReport().sending());
    }

    void wrongImeiEnds()
    {
        Rig rig;
        rig.settings.write("supportServer", "127.0.0.1");
        rig.window.show();
        Answers answers;
        // A five-digit IMEI is refused: the next dialog is the error box, and no description
        // prompt follows.
        answers.queue.push_back([](QWidget *w) { type(w, "12345"); });
        answers.queue.push_back([](QWidget *w) { static_cast<QDialog *>(w)->accept(); });
        rig.sendButton()->click();
        QCOMPARE(answers.seen, QStringList({"Filenév|Kérem adja meg az IMEI számát az eszköznek",
                                            "Nem megfelelő IMEI szám!"}));
        QVERIFY(!rig.window.faultReport().sending());
    }

    // IMEI, description, the preview, then the previewed text reaches the server and the
    // window says it went, and that the server confirms nothing; the monitor text stays.
    void reportReachesServer()
    {
        QTcpServer server;
        QByteArray received;
        bool closed = false;
        // Collects every byte the client sends and notes when it disconnects, so the test can
        // compare the whole payload after the connection closes.
        connect(&server, &QTcpServer::newConnection, &server, [&] {
            QTcpSocket *client = server.nextPendingConnection();
            connect(client, &QTcpSocket::readyRead, &server,
                    [&, client] { received += client->readAll(); });
            connect(client, &QTcpSocket::disconnected, &server, [&] { closed = true; });
        });
        // Listens on a free port on localhost. The port is passed to send() below.
        QVERIFY(server.listen(QHostAddress::LocalHost));

        Rig rig;
        rig.settings.write("supportServer", "127.0.0.1");
        rig.window.show();
        // Taken before the flow so both the payload and the window text afterwards can be compared
        // against it.
        const QString monitor = rig.window.text();
        Answers answers;
        answers.queue.push_back([](QWidget *w) { type(w, "356938035643809"); });
        answers.queue.push_back([](QWidget *w) {
            auto *input = qobject_cast<QInputDialog *>(w);
            input->setTextValue("Nem hív");
            input->accept();
        });
        QString preview;
        // Reads the preview text and then rejects the dialog, so the window itself sends nothing.
        // The text is sent by hand below.
        answers.queue.push_back([&preview](QWidget *w) {
            preview = w->findChild<QPlainTextEdit *>()->toPlainText();
            static_cast<QDialog *>(w)->reject();
        });
        rig.sendButton()->click();
        QCOMPARE(answers.seen.value(1), QString("Hiba leírása|Kérem írja le a hibajelenséget"));
        QCOMPARE(answers.seen.value(2), QString("faultReportPreview"));
        // The header is DUN_START, the IMEI, the version 41 set in Rig, and then the description
        // line.
        QVERIFY(preview.startsWith("DUN_START356938035643809 Szoftver verzió:41\nNem hív\n"));
        // Declined at the preview: nothing goes out.
        QVERIFY(!rig.window.faultReport().sending());

        // The report itself, the previewed text, to the test server's port.
        QSignalSpy finished(&rig.window.faultReport(), &FaultReport::finished);
        // The received bytes must equal the preview in Latin-1. That is the header with ó as 0xF3
        // and í as 0xED, then the monitor text and the DUN_STOP trailer.
        rig.window.faultReport().send("127.0.0.1", FaultReport::bytes(preview),
                                      server.serverPort());
        QVERIFY(finished.wait(5000));
        // Polled, because the disconnect can reach the server after finished has fired.
        QTRY_VERIFY(closed);
        QCOMPARE(received,
                 QByteArray("DUN_START356938035643809 Szoftver verzi\xf3:41\nNem h\xedv\n") +
                     monitor.toLatin1() + "DUN_STOP");
        auto *result = rig.window.findChild<QMessageBox *>("faultReportResult");
        QVERIFY(result);
        QCOMPARE(result->text(), QString("Elküldve; a szerver nem igazolja vissza a beérkezést."));
        QCOMPARE(rig.window.text(), monitor);
    }

    void refusedShowsFailure()
    {
        // The port was listening and is then closed, so the connection attempt finds no server
        // there.
        QTcpServer gone;
        QVERIFY(gone.listen(QHostAddress::LocalHost));
        const quint16 port = gone.serverPort();
        gone.close();
        Rig rig;
        rig.window.show();
        QSignalSpy finished(&rig.window.faultReport(), &FaultReport::finished);
        // No support server is configured. The direct send still shows the failure box and leaves
        // the button enabled for a retry.
        rig.window.faultReport().send("127.0.0.1", "DUN_STARTx", port);
        QVERIFY(finished.wait(5000));
        auto *result = rig.window.findChild<QMessageBox *>("faultReportResult");
        QVERIFY(result);
        QCOMPARE(result->text(), QString("Sikertelen küldés"));
        QVERIFY(rig.sendButton()->isEnabled());
    }
};

QTEST_MAIN(FaultReportWindowTest)
#include "tst_faultreportwindow.moc"

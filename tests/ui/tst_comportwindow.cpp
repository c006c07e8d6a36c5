#include "VirtualDevice.h"
#include "VirtualLine.h"
#include "VirtualScheduler.h"
#include "VirtualSerialLink.h"
#include "app/SettingsStore.h"
#include "link/Frame.h"
#include "ui/app/ComPortWindow.h"

#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The COM port window over eight virtual ports in virtual time; a device may sit on one.
struct PortRig {
    PortRig()
    {
        for (int n = 1; n <= 8; ++n)
            ports << QStringLiteral("COM%1").arg(n);
    }
    void place(const QString &port, VirtualDevice::Model model)
    {
        device = std::make_unique<VirtualDevice>(model);
        line.attach(port, device.get());
    }
    void open()
    {
        for (const QString &port : ports)
            if (!line.device(port))
                line.addPort(port);
        window = std::make_unique<ComPortWindow>(settings, *link, time);
        window->setPortSource([this] { return ports; });
        window->show();
    }
    QMessageBox *result() const { return window->findChild<QMessageBox *>("searchResult"); }
    QPushButton *button(const char *name) const
    {
        return window->findChild<QPushButton *>(QLatin1String(name));
    }

    QTemporaryDir dir;
    SettingsStore settings{SettingsStore::brandKey("QZEN", dir.filePath("settings.ini"))};
    QStringList ports;
    std::unique_ptr<VirtualDevice> device;
    VirtualScheduler time;
    VirtualLine line{time};
    std::unique_ptr<VirtualSerialLink> link = line.createLink();
    std::unique_ptr<ComPortWindow> window;
};

} // namespace

class ComPortWindowTest : public QObject {
    Q_OBJECT
private slots:
    // The list shows the existing ports and the one in use where the system does not list it
    // (a pseudo-terminal, a port gone for now), selects the one in use and writes nothing.
    void activationSelectsStoredPort_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("added"); // the entry put behind the system's ports
        QTest::addColumn<QString>("selected");
        QTest::newRow("empty: the first listed") << ""
                                                 << ""
                                                 << "COM1";
        QTest::newRow("listed") << "COM3"
                                << ""
                                << "COM3";
        QTest::newRow("not listed") << "\\\\.\\COM12"
                                    << "COM12"
                                    << "\\\\.\\COM12";
        QTest::newRow("a path") << "/dev/pts/3"
                                << "/dev/pts/3"
                                << "/dev/pts/3";
        QTest::newRow("no port at all") << "xyz"
                                        << ""
                                        << "";
    }
    void activationSelectsStoredPort()
    {
        QFETCH(QString, stored);
        QFETCH(QString, added);
        PortRig rig;
        if (!stored.isEmpty())
            rig.settings.write("comport", stored);
        rig.open();
        QCOMPARE(rig.window->ports(), added.isEmpty() ? rig.ports : rig.ports + QStringList{added});
        QTEST(rig.window->selectedPort(), "selected");
        QCOMPARE(rig.settings.read("comport"), stored);
        QCOMPARE(rig.button("okButton")->text(), QString("Rendben (kilép)"));
    }

    // A port the list does not offer is typed: a COM name or a device path is stored as the
    // list would store it; anything else is refused with the window left open.
    void typedPort_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored"); // empty: refused
        QTest::newRow("path") << " /dev/ttyUSB3 "
                              << "/dev/ttyUSB3";
        QTest::newRow("COM name") << "com14"
                                  << "\\\\.\\COM14";
        QTest::newRow("no port") << "ttyUSB3"
                                 << "";
        QTest::newRow("control character") << "/dev/tty\x01"
                                           << "";
    }
    void typedPort()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        PortRig rig;
        rig.settings.write("comport", "COM2");
        rig.open();
        auto *edit = rig.window->findChild<QLineEdit *>("portPathEdit");
        QVERIFY(edit);
        QSignalSpy finished(rig.window.get(), &ComPortWindow::finished);
        edit->setText(typed); // as pasted: a control character stays
        QTest::keyClick(edit, Qt::Key_Return);
        if (stored.isEmpty()) {
            QVERIFY(rig.window->findChild<QMessageBox *>("portRefused"));
            QVERIFY(rig.window->isVisible());
            QCOMPARE(finished.size(), 0);
            QCOMPARE(rig.settings.read("comport"), QString("COM2"));
            return;
        }
        QCOMPARE(rig.settings.read("comport"), stored);
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.at(0).at(0).toBool(), true);
    }

    // A device on the fifth port: each port gets three 80 ms steps, the request goes out on
    // each in turn, and the search stops on the one that answered with "COM5" selected.
    void autoDetectFindsFifthPort()
    {
        PortRig rig;
        rig.place("COM5", VirtualDevice::Model::Qzen);
        rig.open();
        rig.button("autoDetectButton")->click();
        QVERIFY(rig.window->searching());
        QVERIFY(rig.time.runUntil([&] { return !rig.window->searching(); }, 10'000));
        QCOMPARE(rig.time.elapsedMs(), 5 * 3 * ComPortWindow::StepMs);
        QStringList asked;
        for (const auto &entry : rig.line.trace())
            if (entry.direction == VirtualLine::Direction::ToDevice) {
                QCOMPARE(entry.bytes, QByteArray::fromHex("0000ff0001fe"));
                QCOMPARE(entry.baud, 9600);
                asked << entry.port;
            }
        QCOMPARE(asked, rig.ports.first(5));
        QVERIFY(!rig.link->isOpen());
        QVERIFY(rig.result());
        QCOMPARE(rig.result()->text(), QString("Ready COM5"));
        QCOMPARE(rig.window->selectedPort(), QString("COM5"));
        QVERIFY(rig.settings.read("comport").isEmpty());

        QSignalSpy finished(rig.window.get(), &ComPortWindow::finished);
        rig.button("okButton")->click();
        QCOMPARE(rig.settings.read("comport"), QString("COM5"));
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.at(0).at(0).toBool(), true);
        QVERIFY(!rig.window->isVisible());
    }

    // Without an answer the search goes round the ports again; a reply whose data byte is out
    // of 11-253, or whose check fails, is no answer.
    void searchCyclesWithoutAnswer()
    {
        PortRig rig;
        rig.ports = rig.ports.first(3);
        rig.open();
        rig.window->startSearch();
        // Seven visits of three steps, and the first step of the eighth: the list again.
        rig.time.advance((7 * 3 + 1) * ComPortWindow::StepMs + 10);
        QVERIFY(rig.window->searching());
        QCOMPARE(rig.window->selectedPort(), QString("COM2"));
        QVERIFY(!rig.result());
        for (const QByteArray &reply :
             {Frame::reply(Frame::ReplyMarker, 0xFF, 10),
              Frame::reply(Frame::ReplyMarker, 0xFF, 254), QByteArray::fromHex("ab00ff480000")}) {
            rig.window->startSearch();
            rig.time.advance(2 * ComPortWindow::StepMs);
            emit rig.link->received(reply);
            rig.time.advance(ComPortWindow::StepMs);
            QVERIFY(rig.window->searching());
        }
        rig.window->startSearch();
        rig.time.advance(2 * ComPortWindow::StepMs);
        emit rig.link->received(Frame::reply(Frame::ReplyMarker, 0xFF, 253));
        rig.time.advance(ComPortWindow::StepMs);
        QVERIFY(!rig.window->searching());
        QCOMPARE(rig.result()->text(), QString("Ready COM1"));
    }

    // OK with nothing selected, and Cancel or Escape with a selection, store nothing.
    void leavingWithoutStoring_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("OK, nothing selected") << "ok";
        QTest::newRow("Mégse") << "cancel";
        QTest::newRow("Escape") << "escape";
    }
    void leavingWithoutStoring()
    {
        QFETCH(QString, how);
        PortRig rig;
        rig.settings.write("comport", "xyz"); // no port: nothing selected
        rig.open();
        auto *list = rig.window->findChild<QListWidget *>("portList");
        QVERIFY(rig.window->selectedPort().isEmpty());
        if (how != "ok")
            list->setCurrentRow(4);
        QSignalSpy finished(rig.window.get(), &ComPortWindow::finished);
        if (how == "escape")
            QTest::keyClick(rig.window.get(), Qt::Key_Escape);
        else
            rig.button(how == "ok" ? "okButton" : "cancelButton")->click();
        QCOMPARE(rig.settings.read("comport"), QString("xyz"));
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.at(0).at(0).toBool(), false);
    }

    void okCaptionFollowsSearchWindow()
    {
        PortRig rig;
        rig.open();
        rig.window->setOkCaption("Ok (Beenden)");
        QCOMPARE(rig.button("okButton")->text(), QString("Ok (Beenden)"));
    }
};

QTEST_MAIN(ComPortWindowTest)
#include "tst_comportwindow.moc"

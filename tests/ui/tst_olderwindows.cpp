/*
 * Drives four older-module windows (tracker, zone module, converter, GPRS CID page) from start to
 * finish against a simulated device on COM1, with all waiting done in virtual time. Each test
 * builds a WindowRig and gives the window the rig's AuxPort. It clicks read, steps the scheduler
 * until the window re-enables a button, and checks the decoded fields. It then edits controls,
 * sends, and compares the device's memory bytes with what the edits should produce. Message boxes
 * are answered by a zero-delay timer queued before the click that opens them, and failure paths
 * are forced by silencing the device for a span of virtual time.
 */
#include "VirtualDevice.h"
#include "VirtualLine.h"
#include "VirtualScheduler.h"
#include "VirtualSerialLink.h"
#include "ui/older/ConverterWindow.h"
#include "ui/older/GprsCidPage.h"
#include "ui/older/TrackerWindow.h"
#include "ui/older/ZoneModuleWindow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

namespace {
// An older module's window against its virtual device on COM1, in virtual time.
struct WindowRig {
    // The simulated module; the constructor gives it the model and attaches it to the line under
    // "COM1".
    VirtualDevice device;
    VirtualScheduler time;
    // line needs time already built, and link needs line, so these members must keep this
    // declaration order.
    VirtualLine line{time};
    std::unique_ptr<VirtualSerialLink> link = line.createLink();
    explicit WindowRig(VirtualDevice::Model model) : device(model) { line.attach("COM1", &device); }
    AuxPort port()
    {
        // The third part is a callable giving the port name; it answers "COM1", the name the
        // device was attached under.
        return {*link, time, [] { return QStringLiteral("COM1"); }};
    }
    // Steps virtual time until done returns true, with 600'000 as the limit; a window that never
    // finishes makes this false, so the surrounding QVERIFY fails instead of hanging.
    bool runUntil(const std::function<bool()> &done) { return time.runUntil(done, 600'000); }
};

template <typename T> T *child(QWidget &w, const char *name)
{
    // Looks the widget up by object name anywhere under w; a wrong name gives nullptr and the test
    // crashes on first use, so names must match the windows' object names.
    return w.findChild<T *>(QLatin1String(name));
}

// Closes the message box the next action opens; its text goes to *text.
void answerNextMessage(QString *text)
{
    // A zero-delay timer cannot fire until an event loop runs; the modal box opened by the next
    // click runs its own loop, so the lambda finds that box as the active modal widget.
    QTimer::singleShot(0, [text] {
        if (QWidget *box = QApplication::activeModalWidget()) {
            // qt_msgbox_label is the object name QMessageBox gives its text label; without it the
            // text stays unchanged and the box is still closed.
            if (auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label")))
                *text = label->text();
            box->close();
        }
    });
}
} // namespace

class TestOlderWindows : public QObject {
    Q_OBJECT
private slots:
    void trackerReadEditSend();
    void zoneModuleReadEditSend();
    void converterReadEditSend();
    void gprsCidPageReadEditSend();
};

void TestOlderWindows::trackerReadEditSend()
{
    WindowRig rig(VirtualDevice::Model::Kelpo);
    TrackerWindow window(rig.port());
    auto *send = child<QPushButton>(window, "sendButton");
    QVERIFY(!send->isEnabled()); // nothing is written before a complete read
    child<QPushButton>(window, "readButton")->click();
    // A read counts as complete once the window re-enables the send button.
    QVERIFY(rig.runUntil([&] { return send->isEnabled(); }));
    auto *ip = child<QLineEdit>(window, "ipEdit");
    // Each octet is shown zero-padded to three digits; the presets and the written bytes use the
    // same padded form.
    QCOMPARE(ip->text(), QStringLiteral("192.000.002.010"));
    QCOMPARE(child<QLineEdit>(window, "apnEdit")->text(), QStringLiteral("internet"));
    QCOMPARE(child<QLabel>(window, "operationPanel")->text(),
             QStringLiteral("Összes adat kiolvasása sikeres!"));

    // The "IP cimek" presets are documentation addresses; one fills the address in.
    QList<QAction *> presets;
    // Searches every menu below the menu bar by title; if several match, the last one's actions
    // are kept.
    for (QMenu *menu : window.menuBar()->findChildren<QMenu *>())
        if (menu->title() == QStringLiteral("IP cimek"))
            presets = menu->actions();
    QCOMPARE(presets.size(), 2);
    QCOMPARE(presets.at(0)->text(), QStringLiteral("192.000.002.001"));
    QCOMPARE(presets.at(1)->text(), QStringLiteral("198.051.100.001"));
    presets.at(1)->trigger();
    QCOMPARE(ip->text(), QStringLiteral("198.051.100.001"));

    // A letter typed in the address empties it.
    ip->clear();
    // keyClicks sends real key events, so the edit's own input handling runs: the letter clears
    // the whole text, not just itself.
    QTest::keyClicks(ip, "19x");
    QCOMPARE(ip->text(), QString());
    QTest::keyClicks(ip, "010.020.030.040");
    child<QCheckBox>(window, "motionSensorOff")->setChecked(true);
    send->click();
    // The send button stays disabled for the whole write and comes back when it ends.
    QVERIFY(!send->isEnabled());
    QVERIFY(rig.runUntil([&] { return send->isEnabled(); }));
    // 21 bytes from offset 160: the 15-character padded address, a slash and the five-digit field
    // "05000".
    QCOMPARE(rig.device.memory().mid(160, 21), QByteArray("010.020.030.040/05000"));
    // Byte 15 reads 1 because motionSensorOff was checked before sending.
    QCOMPARE(rig.device.byteAt(15), 1);
    QCOMPARE(child<QLabel>(window, "operationPanel")->text(), QStringLiteral("Irás OK."));
}

void TestOlderWindows::zoneModuleReadEditSend()
{
    WindowRig rig(VirtualDevice::Model::ZoneModule);
    ZoneModuleWindow window(rig.port(), {});
    window.show();
    auto *read = child<QPushButton>(window, "readButton");
    auto *send = child<QPushButton>(window, "sendButton");
    // The read button is waited for before use; by then the device's version is on the label.
    QVERIFY(rig.runUntil([&] { return read->isEnabled(); }));
    QCOMPARE(child<QLabel>(window, "versionLabel")->text(), QStringLiteral("szoftver verzio> 1.4"));
    QVERIFY(!send->isEnabled());
    read->click();
    QVERIFY(rig.runUntil([&] { return send->isEnabled(); }));
    auto *table = child<QTableWidget>(window, "zoneTable");
    // Values show with four decimals and a sign when negative; an empty cell means no value for
    // that zone.
    QCOMPARE(table->item(0, 0)->text(), QStringLiteral("46.2530"));
    QCOMPARE(table->item(1, 0)->text(), QStringLiteral("-19.0500"));
    QCOMPARE(table->item(2, 0)->text(), QString());

    // A coordinate without four decimals stops the write before anything is sent.
    table->item(5, 3)->setText(QStringLiteral("46.25"));
    // Request count before the rejected send; the comparison after the wait proves nothing at all
    // was sent.
    const qsizetype requests = rig.device.requestLog().size();
    QString message;
    // Must be queued before the click, because the click blocks in the modal box until the timer
    // closes it.
    answerNextMessage(&message);
    send->click();
    QCOMPARE(message, QStringLiteral("hiba GPS ertek"));
    // On rejection the window moves the current cell to the faulty value at row 5, column 3.
    QCOMPARE(table->currentRow(), 5);
    QCOMPARE(table->currentColumn(), 3);
    // 3000 of virtual time passes so any delayed request would have reached the log.
    rig.time.advance(3000);
    QCOMPARE(rig.device.requestLog().size(), requests);

    // A valid four-decimal value, negative and smaller than one, so this send goes through.
    table->item(5, 3)->setText(QStringLiteral("-0.0001"));
    send->click();
    QVERIFY(rig.runUntil([&] { return send->isEnabled(); }));
    // Zone 6 is the second of block 2 (page 114, offset 128); its fourth value the last eight
    // bytes.
    QCOMPARE(rig.device.memory().mid(114 * 256 + 128 + 56, 8),
             QByteArray::fromHex("ff0cff0cff0cff0c"));
}

void TestOlderWindows::converterReadEditSend()
{
    WindowRig rig(VirtualDevice::Model::Converter);
    ConverterWindow window(rig.port());
    window.show();
    auto *read = child<QPushButton>(window, "readButton");
    auto *send = child<QPushButton>(window, "sendButton");
    auto *result = child<QLabel>(window, "resultLabel");
    // The window starts waiting for the converter when built, so the label shows the waiting text
    // before any click.
    QCOMPARE(result->text(), QStringLiteral("Várakozás a konverter válaszára…"));
    QVERIFY(rig.runUntil([&] { return read->isEnabled(); }));
    QCOMPARE(result->text(), QString());
    // The window keeps its size through a read (its bar comes and goes): a second click lands
    // where the first did.
    QApplication::processEvents();
    const QSize size = window.size();
    const QPoint readAt = read->mapTo(&window, QPoint());
    read->click();
    // The in-progress text appears at once on the click, before any virtual time passes.
    QCOMPARE(result->text(), QStringLiteral("Olvasás folyamatban…"));
    QVERIFY(rig.runUntil([&] { return send->isEnabled(); }));
    QApplication::processEvents();
    QCOMPARE(result->text(), QStringLiteral("Olvasás sikeres."));
    QCOMPARE(window.size(), size);
    QCOMPARE(read->mapTo(&window, QPoint()), readAt);
    QCOMPARE(child<QLineEdit>(window, "event0")->text(), QStringLiteral("135AA1"));
    QVERIFY(!child<QCheckBox>(window, "eventOn2")->isChecked());
    // With eventOn2 off, its code edit is disabled.
    QVERIFY(!child<QLineEdit>(window, "event2")->isEnabled());

    auto *event1 = child<QLineEdit>(window, "event1");
    event1->clear();
    QTest::keyClicks(event1, "10x");
    // The edit's input handling turns the typed "10x" into "1A".
    QCOMPARE(event1->text(), QStringLiteral("1A"));
    child<QCheckBox>(window, "eventOn1")->setChecked(false);
    child<QSpinBox>(window, "sensitivity")->setValue(5000);
    send->click();
    QCOMPARE(result->text(), QStringLiteral("Elküldés folyamatban…"));
    QVERIFY(rig.runUntil([&] { return send->isEnabled(); }));
    QCOMPARE(result->text(),
             QStringLiteral("Elküldés sikeres: a konverter minden bájtot nyugtázott."));
    QCOMPARE(rig.device.memory().mid(22, 3), QByteArray::fromHex("810a58"));
    // The sensitivity 5000 is 0x1388, stored low byte first as 88 13 at offsets 113 and 114.
    QCOMPARE(rig.device.memory().mid(113, 2), QByteArray::fromHex("8813"));

    // A converter gone silent: the read ends as failed, and the buttons work again.
    rig.device.silenceForMs(120'000);
    // With the device silent for 120'000, the read runs out and ends with 0 of its 253 bytes read.
    read->click();
    QVERIFY(rig.runUntil([&] { return read->isEnabled(); }));
    QCOMPARE(result->text(), QStringLiteral("Olvasás sikertelen: a konverter nem válaszolt (0 / "
                                            "253 bájt kiolvasva)."));
    QCOMPARE(window.size(), size);
}

void TestOlderWindows::gprsCidPageReadEditSend()
{
    WindowRig rig(VirtualDevice::Model::GprsCid);
    // Sets one device byte before the page is built, so the read below returns it.
    rig.device.setByte(458, 0x81);
    GprsCidPage page(rig.port());
    page.setStatus(QStringLiteral("O-GPRS-CID found"));
    auto *send = child<QPushButton>(page, "sendButton");
    auto *status = child<QLabel>(page, "statusLabel");
    // Send stays off until a read has completed.
    QVERIFY(!send->isEnabled());
    child<QPushButton>(page, "readButton")->click();
    QCOMPARE(status->text(), QStringLiteral("Olvasás folyamatban…"));
    QVERIFY(rig.runUntil([&] { return send->isEnabled(); }));
    QCOMPARE(status->text(), QStringLiteral("Olvasás sikeres."));
    QCOMPARE(child<QComboBox>(page, "periodCombo")->currentIndex(), 1);
    QVERIFY(child<QRadioButton>(page, "manualAccount")->isChecked());
    QCOMPARE(child<QLineEdit>(page, "accountEdit")->text(), QStringLiteral("1234"));
    QVERIFY(!child<QCheckBox>(page, "eventOn16")->isChecked());
    // Only the first character of event16 is compared.
    QCOMPARE(child<QLineEdit>(page, "event16")->text().left(1), QStringLiteral("1"));

    auto *event3 = child<QLineEdit>(page, "event3");
    event3->clear();
    QTest::keyClicks(event3, "0123");
    // The edit turns the typed digit 0 into "A".
    QCOMPARE(event3->text(), QStringLiteral("A123"));
    child<QComboBox>(page, "periodCombo")->setCurrentIndex(2);
    send->click();
    QCOMPARE(status->text(), QStringLiteral("Elküldés folyamatban…"));
    QVERIFY(rig.runUntil([&] { return send->isEnabled(); }));
    QCOMPARE(status->text(), QStringLiteral("Elküldés sikeres: a modul minden bájtot nyugtázott."));
    // The period chosen at combo index 2 lands in the two bytes at offset 0.
    QCOMPARE(rig.device.memory().mid(0, 2), QByteArray::fromHex("0e10"));
    // Five bytes from offset 293 (260 + 33) are compared after the event3 edit.
    QCOMPARE(rig.device.memory().mid(260 + 33, 5), QByteArray::fromHex("0a01020358"));
    // Choosing the automatic account empties and locks the field.
    child<QRadioButton>(page, "automaticAccount")->setChecked(true);
    QVERIFY(!child<QLineEdit>(page, "accountEdit")->isEnabled());
    QCOMPARE(child<QLineEdit>(page, "accountEdit")->text(), QString());

    // A module gone silent mid-send: the send ends as failed naming the byte, the page works.
    const qsizetype sent = rig.device.requestLog().size();
    send->click();
    QVERIFY(rig.runUntil([&] { return rig.device.requestLog().size() > sent + 50; }));
    rig.device.silenceForMs(60'000);
    // The silence outlasts the page's wait for an acknowledgement, so the send ends as failed,
    // naming the byte and the total of 250.
    QVERIFY(rig.runUntil([&] { return send->isEnabled(); }));
    QVERIFY2(status->text().startsWith(QStringLiteral("Elküldés sikertelen: a modul nem "
                                                      "nyugtázta a(z) ")) &&
                 status->text().endsWith(QStringLiteral(" / 250 bájt elküldve).")),
             qPrintable(status->text()));
}

// QTEST_MAIN provides main with a QApplication, which the widgets and modal boxes need.
QTEST_MAIN(TestOlderWindows)
#include "tst_olderwindows.moc"

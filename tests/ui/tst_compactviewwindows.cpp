// The gate-control and door-phone views over one session, offscreen and in virtual time: the
// program finds a virtual device, "Indít" opens the view, the read shows in it, edits made in
// the view reach the device's memory as the bytes of the communicator's memory map, and a time
// the view cannot take is refused with a message before anything is sent.
#include "VirtualDevice.h"
#include "VirtualLine.h"
#include "VirtualScheduler.h"
#include "VirtualSerialLink.h"
#include "app/DeviceSearch.h"
#include "app/PortNaming.h"
#include "app/SettingsStore.h"
#include "config/FormCodec.h"
#include "link/CallerList.h"
#include "link/MemoryMap.h"
#include "session/CommunicatorSession.h"
#include "ui/app/StartWindow.h"
#include "ui/app/WindowSet.h"
#include "ui/config/CommunicatorWindow.h"
#include "ui/devices/DoorPhoneWindow.h"
#include "ui/devices/GateControlWindow.h"
#include "ui/devices/GateOptionsWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <list>

namespace {
struct Rig {
    QTemporaryDir dir;
    std::list<VirtualDevice> devices;
    VirtualScheduler time;
    VirtualLine line{time};
    std::unique_ptr<VirtualSerialLink> link = line.createLink();
    SettingsStore settings{SettingsStore::brandKey("Brandok", dir.filePath("settings.ini"))};
    WindowsPortNaming naming;
    std::unique_ptr<WindowSet> windows;

    // Finds the device, ticks the door box when asked, presses "Indít" and waits for the read.
    VirtualDevice &open(VirtualDevice::Model model, bool door, bool confirmations = false)
    {
        settings.write("Confirm", confirmations ? "0" : "1");
        settings.write("Language", "0");
        settings.write("mode", "2836041");
        VirtualDevice &device = devices.emplace_back(model);
        line.attach("COM1", &device);
        AppContext context{settings,  *link, time, naming, Edition{}, BrandRecord::forCode(1),
                           dir.path()};
        context.deviceLink = [this] { return std::unique_ptr<SerialLink>(line.createLink()); };
        windows = std::make_unique<WindowSet>(context);
        windows->start();
        StartWindow *start = windows->startWindow();
        auto *button = start->findChild<QPushButton *>("startButton");
        if (!time.runUntil([&] { return button->isEnabled(); }, 10'000))
            return device;
        start->findChild<QCheckBox *>("doorCheck")->setChecked(door);
        button->click();
        run(DeviceSearch::OpenWindowMs + 200);
        runUntilIdle();
        return device;
    }
    void run(qint64 ms)
    {
        time.advance(ms);
        QCoreApplication::processEvents();
    }
    bool runUntilIdle()
    {
        const bool idle =
            time.runUntil([&] { return windows->session()->engine().commandCode() == 0; }, 60'000);
        QCoreApplication::processEvents();
        return idle;
    }
    template <class T = QWidget> T *in(const char *window, const QString &name)
    {
        return windows->window(window)->findChild<T *>(name);
    }
    CommunicatorForm &form() { return windows->session()->form(); }
};

// The message box a view opened, if any, closed after reading it.
QString takeMessage(QWidget *view)
{
    auto *box = view->findChild<QMessageBox *>("message");
    if (!box)
        return {};
    const QString text = box->text();
    box->done(QMessageBox::Ok);
    QCoreApplication::processEvents();
    return text;
}

int be16(const QByteArray &memory, int address)
{
    return (quint8(memory[address]) << 8) | quint8(memory[address + 1]);
}
} // namespace

class CompactViewsTest : public QObject {
    Q_OBJECT
private slots:
    // The gate view stands in for the communicator window: it shows the read, its gate and
    // controller edits reach the device through the one session and form.
    void gateEditReachesTheDevice()
    {
        Rig rig;
        VirtualDevice &device = rig.open(VirtualDevice::Model::Orvan, true);
        QWidget *gate = rig.windows->window("GateControlWindow");
        QVERIFY(gate->isVisible());
        QVERIFY(!rig.windows->communicatorWindow()->isVisible());
        QVERIFY(rig.in<QPushButton>("GateControlWindow", "sendButton")->isEnabled());
        // Gate 2 shows what the device holds, in seconds.
        auto *tabs = rig.in<QTabWidget>("GateControlWindow", "gateTabs");
        QWidget *gate2 = tabs->widget(1);
        auto *time2 = gate2->findChild<QLineEdit *>("timeEdit");
        QCOMPARE(time2->text(), QString::number(be16(device.memory(), 68)));
        QCOMPARE(gate2->findChild<QComboBox *>("unitCombo")->currentIndex(), 0);

        gate2->findChild<QComboBox *>("modeCombo")->setCurrentIndex(1); // "Kétállapotú (BI)"
        gate2->findChild<QComboBox *>("unitCombo")->setCurrentIndex(1); // "Min"
        time2->setText("3");
        gate2->findChild<QCheckBox *>("callCheck")->setChecked(true);
        // A controller number with gate 2 and DTMF; open/close (bit 4) stays as it was.
        auto *grid = rig.in<QTableWidget>("GateControlWindow", "numberGrid");
        rig.windows->session()->editForm(
            nullptr, [](CommunicatorForm &form) { form.callers[2].rights = 0x10; });
        grid->setCurrentCell(2, 0);
        grid->setItem(2, 0, new QTableWidgetItem("+36301234999"));
        auto *dtmf = rig.in<QCheckBox>("GateControlWindow", "dtmfRight");
        QVERIFY(!dtmf->isEnabled());
        rig.in<QCheckBox>("GateControlWindow", "gateRight2")->click();
        QVERIFY(dtmf->isEnabled());
        dtmf->click();

        device.clearLog();
        rig.in<QPushButton>("GateControlWindow", "sendButton")->click();
        rig.run(200);
        QVERIFY(rig.runUntilIdle());
        QCOMPARE(takeMessage(gate), QString());
        QCOMPARE(be16(device.memory(), MemoryMap::OutputTime[1]), 180);
        CommunicatorForm sent;
        MemoryImage image;
        image.store(0, QByteArrayView(device.memory()).first(0x700));
        FormCodec::decode(image, sent, FormContext{});
        QCOMPARE(sent.outputs[1].mode, int(OutputSettings::Bistable));
        QVERIFY(sent.outputs[1].switchByCall);

        rig.in<QPushButton>("GateControlWindow", "numbersUploadButton")->click();
        rig.run(200);
        QVERIFY(rig.runUntilIdle());
        const QByteArray slot = device.memory().mid(CallerList::slotOffset(2), 16);
        QCOMPARE(CallerList::decodeNumber(slot), QString("+36301234999"));
        QCOMPARE(int(quint8(slot[14])), 0x52);
        // The communicator window shows the same form.
        auto *callerGrid =
            rig.windows->communicatorWindow()->findChild<QTableWidget *>("callerGrid");
        QCOMPARE(callerGrid->item(2, 0)->text(), QString("+36301234999"));

        // Clearing the last gate right clears and disables DTMF.
        rig.in<QCheckBox>("GateControlWindow", "gateRight2")->click();
        QVERIFY(!dtmf->isChecked());
        QVERIFY(!dtmf->isEnabled());
        QCOMPARE(int(rig.form().callers[2].rights), 0x10);
    }

    // "Egyéb beállítások" with the heartbeat unticked clears all its recipients in the device.
    void gateOptionsGoWithTheSend()
    {
        Rig rig;
        VirtualDevice &device = rig.open(VirtualDevice::Model::Lisket, true);
        QVERIFY(rig.windows->window("GateControlWindow")->isVisible());
        rig.in<QPushButton>("GateControlWindow", "optionsButton")->click();
        auto *options = qobject_cast<GateOptionsWindow *>(rig.windows->window("GateOptionsWindow"));
        QVERIFY(options->isVisible());
        options->findChild<QCheckBox *>("heartbeatCheck")->setChecked(false);
        QVERIFY(!options->findChild<QSpinBox *>("heartbeatDays")->isEnabled());
        options->findChild<QLineEdit *>("notificationPhone")->setText("+36205550000");
        options->findChild<QCheckBox *>("forwardingCheck")->setChecked(true);
        options->findChild<QPushButton *>("closeButton")->click();
        rig.in<QPushButton>("GateControlWindow", "sendButton")->click();
        rig.run(200);
        QVERIFY(rig.runUntilIdle());
        QCOMPARE(int(quint8(device.memory()[MemoryMap::HeartbeatSms])), 0);
        QCOMPARE(int(quint8(device.memory()[MemoryMap::HeartbeatDays])), 0);
        QCOMPARE(device.memory().mid(MemoryMap::Phones, 13), QByteArray("+36205550000\xFF"));
        // The full window shows the same settings.
        rig.in<QPushButton>("GateControlWindow", "normalViewButton")->click();
        CommunicatorWindow *full = rig.windows->communicatorWindow();
        QVERIFY(full->isVisible());
        QCOMPARE(full->findChild<QLineEdit *>("phone1")->text(), QString("+36205550000"));
    }

    // A value the view cannot take is named, and nothing goes to the device: times outside
    // 1-65535 seconds or not a number, a changed SMS code that is not four characters.
    void refusedValues_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("named");
        for (const char *text : {"0", "65536", "abc"}) {
            QTest::addRow("gate %s", text) << "GateControlWindow"
                                           << "timeEdit" << text << "65535";
            QTest::addRow("door %s", text) << "DoorPhoneWindow"
                                           << "output1Time" << text << "65535";
        }
        QTest::newRow("gate short code") << "GateControlWindow"
                                         << "smsCodeEdit"
                                         << "12"
                                         << "Biztonsági kód";
        QTest::newRow("door short code") << "DoorPhoneWindow"
                                         << "smsCodeEdit"
                                         << "123"
                                         << "Biztonsági kód";
    }
    void refusedValues()
    {
        QFETCH(QString, window);
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, named);
        Rig rig;
        const bool gate = window == "GateControlWindow";
        VirtualDevice &device =
            rig.open(gate ? VirtualDevice::Model::Orvan : VirtualDevice::Model::Dovrin, gate);
        QWidget *view = rig.windows->window(qPrintable(window));
        QVERIFY(view->isVisible());
        // The gate view's first time field is gate 1's.
        auto *edit = view->findChild<QLineEdit *>(field);
        edit->setText(text);
        const CommunicatorForm before = rig.form();
        device.clearLog();
        view->findChild<QPushButton *>("sendButton")->click();
        rig.run(2000);
        const QString message = takeMessage(view);
        QVERIFY2(message.contains(named), qPrintable(message));
        if (field != "smsCodeEdit")
            QVERIFY2(message.contains(text), qPrintable(message));
        QVERIFY(device.requestLog().isEmpty());
        QVERIFY(rig.form() == before);
    }

    // An edit in a view is not dropped unasked: a read asks first, naming how many settings
    // are unsent, and "No" keeps them; "Normál nézetre vált" takes them along into the
    // communicator window; the exit question says they would be lost.
    void unsentEditsInTheViews_data()
    {
        QTest::addColumn<bool>("gate");
        QTest::newRow("gate") << true;
        QTest::newRow("door") << false;
    }
    void unsentEditsInTheViews()
    {
        QFETCH(bool, gate);
        Rig rig;
        VirtualDevice &device =
            rig.open(gate ? VirtualDevice::Model::Orvan : VirtualDevice::Model::Dovrin, gate, true);
        QWidget *view = rig.windows->window(gate ? "GateControlWindow" : "DoorPhoneWindow");
        QVERIFY(view->isVisible());
        auto *edit = view->findChild<QLineEdit *>(gate ? "timeEdit" : "output1Time");
        QVERIFY(edit->text() != "77");
        edit->setText("77");

        device.clearLog();
        view->findChild<QPushButton *>("readButton")->click();
        auto *question = view->findChild<QMessageBox *>("question");
        QVERIFY(question);
        QVERIFY2(question->text().startsWith("1 beállítás módosítása még nincs elküldve"),
                 qPrintable(question->text()));
        question->done(QMessageBox::No);
        rig.run(2000);
        QVERIFY(device.requestLog().isEmpty());
        QCOMPARE(edit->text(), QString("77"));

        view->findChild<QPushButton *>("normalViewButton")->click();
        QCoreApplication::processEvents();
        QVERIFY(rig.windows->communicatorWindow()->isVisible());
        // The form now holds the edit (with whatever the view itself writes differently).
        QVERIFY(rig.windows->session()->document().unsentEdits().size() >= 1);

        view->close();
        question = view->findChild<QMessageBox *>("question");
        QVERIFY(question);
        QVERIFY2(question->text().contains("Kilépéskor elvesznek"), qPrintable(question->text()));
        question->done(QMessageBox::No);
    }

    // The door phone: always its view, the bells call their flats, the view-only settings land
    // at their own bytes, and a read brings them back.
    void doorPhoneBellsAndSettings()
    {
        Rig rig;
        VirtualDevice &device = rig.open(VirtualDevice::Model::Dovrin, false, true);
        auto *door = qobject_cast<DoorPhoneWindow *>(rig.windows->window("DoorPhoneWindow"));
        QVERIFY(door->isVisible());
        QCOMPARE(door->windowTitle(), QString("Brandok - Dovrin GSM"));
        for (int i = 1; i <= 8; ++i)
            door->findChild<QLineEdit *>(QStringLiteral("phone%1").arg(i))->clear();
        door->findChild<QLineEdit *>("phone1")->setText("+36301111111");
        door->findChild<QLineEdit *>("phone6")->setText("+36306666666");
        door->findChild<QSpinBox *>("ringSpin")->setValue(45);
        door->findChild<QSpinBox *>("microphoneSpin")->setValue(7);
        door->findChild<QCheckBox *>("nightCheck")->setChecked(true);
        auto *from = door->findChild<QSpinBox *>("nightFromSpin");
        from->setValue(0);
        from->stepDown();
        QCOMPARE(from->value(), 23);
        door->findChild<QLineEdit *>("output2Time")->setText("65535");

        door->findChild<QPushButton *>("sendButton")->click();
        auto *question = door->findChild<QMessageBox *>("question");
        QVERIFY(question);
        question->done(QMessageBox::Yes);
        rig.run(200);
        QVERIFY(rig.runUntilIdle());
        const QByteArray &m = device.memory();
        using namespace MemoryMap;
        const int voice[4] = {quint8(m[eventRecord(0) + 2]), quint8(m[eventRecord(1) + 2]),
                              quint8(m[eventRecord(2) + 2]), quint8(m[eventRecord(3) + 2])};
        QCOMPARE(voice[0], 0x01);
        QCOMPARE(voice[1], 0x00);
        QCOMPARE(voice[2], 0x20);
        QCOMPARE(voice[3], 0x00);
        for (int k = 0; k < 4; ++k)
            QVERIFY(quint8(m[eventRecord(k)]) & 0x80); // normally open
        QCOMPARE(int(quint8(m[RingTime])), 45);
        QCOMPARE(int(quint8(m[CallRepetitions])), 4);
        QCOMPARE(int(quint8(m[DoorMicrophone])), 7);
        QCOMPARE(int(quint8(m[DoorNightBlock])), 255);
        QCOMPARE(int(quint8(m[DoorNightFrom])), 23);
        QCOMPARE(be16(m, OutputTime[1]), 65535);

        // Changed in the device, shown by the next read.
        device.setByte(DoorSpeaker, 2);
        device.setByte(DoorNightBlock, 0);
        door->findChild<QPushButton *>("readButton")->click();
        rig.run(200);
        QVERIFY(rig.runUntilIdle());
        QCOMPARE(door->findChild<QSpinBox *>("speakerSpin")->value(), 2);
        QVERIFY(!door->findChild<QCheckBox *>("nightCheck")->isChecked());
        QCOMPARE(door->findChild<QLineEdit *>("phone6")->text(), QString("+36306666666"));
    }
};

QTEST_MAIN(CompactViewsTest)
#include "tst_compactviewwindows.moc"

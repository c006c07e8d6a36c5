// The I/O module's window and the BUS panel window, offscreen and in virtual time: the program
// finds a virtual KAV-T08 and "Indít" opens the module's window on a port of its own, whose
// edits reach the module's memory as its configuration page; the BUS panel opened from the
// communicator window's menu shows the panel's channels and takes the set value to byte 140.
#include "VirtualDevice.h"
#include "VirtualLine.h"
#include "VirtualScheduler.h"
#include "VirtualSerialLink.h"
#include "app/DeviceSearch.h"
#include "app/PortNaming.h"
#include "app/SettingsStore.h"
#include "devices/IoModuleConfig.h"
#include "devices/IoModuleExchange.h"
#include "link/Frame.h"
#include "link/MemoryMap.h"
#include "session/CommunicatorSession.h"
#include "ui/app/StartWindow.h"
#include "ui/app/WindowSet.h"
#include "ui/config/CommunicatorWindow.h"
#include "ui/devices/BusPanelWindow.h"
#include "ui/devices/IoModuleWindow.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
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

    // Finds the device on COM1 and presses "Indít".
    VirtualDevice &open(VirtualDevice::Model model,
                        const std::function<void(VirtualDevice &)> &prepare = {})
    {
        settings.write("Confirm", "1");
        settings.write("Language", "0");
        VirtualDevice &device = devices.emplace_back(model);
        if (prepare)
            prepare(device);
        line.attach("COM1", &device);
        AppContext context{settings,  *link, time, naming, Edition{}, BrandRecord::forCode(1),
                           dir.path()};
        context.deviceLink = [this] { return std::unique_ptr<SerialLink>(line.createLink()); };
        windows = std::make_unique<WindowSet>(context);
        windows->start();
        auto *button = windows->startWindow()->findChild<QPushButton *>("startButton");
        if (!time.runUntil([&] { return button->isEnabled(); }, 10'000))
            return device;
        button->click();
        run(DeviceSearch::OpenWindowMs + 200);
        return device;
    }
    void run(qint64 ms)
    {
        time.advance(ms);
        QCoreApplication::processEvents();
    }
    template <class T = QWidget> T *in(const char *window, const QString &name)
    {
        return windows->window(window)->findChild<T *>(name);
    }
};

QWidget *outputPage(QWidget *window, int n)
{
    return window->findChild<QTabWidget *>("outputTabs")->widget(n);
}
} // namespace

class DeviceWindowsTest : public QObject {
    Q_OBJECT
private slots:
    // "Indít" on a KAV-T08 opens its window; OUT1 300 s and OUT2 "GSM hiba" go to the module
    // after the warning names OUT2, and the acknowledgement is reported.
    void ioModuleEditReachesTheModule()
    {
        Rig rig;
        VirtualDevice &module = rig.open(VirtualDevice::Model::KavT08);
        auto *window = qobject_cast<IoModuleWindow *>(rig.windows->window("IoModuleWindow"));
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QVERIFY(!rig.windows->startWindow()->isVisible());
        QCOMPARE(window->findChild<QTabWidget *>("outputTabs")->count(), 8);
        QCOMPARE(window->findChild<QTabWidget *>("outputTabs")->tabText(7), QString("OUT8"));
        // OUT1 offers two modes and times up to 65000; the others six and 65535.
        QWidget *out1 = outputPage(window, 0);
        QWidget *out2 = outputPage(window, 1);
        QCOMPARE(out1->findChild<QComboBox *>("modeCombo")->count(), 2);
        QCOMPARE(out2->findChild<QComboBox *>("modeCombo")->count(), 6);
        QCOMPARE(out1->findChild<QSpinBox *>("timeSpin")->maximum(), 65000);
        QCOMPARE(out2->findChild<QSpinBox *>("timeSpin")->maximum(), 65535);
        QCOMPARE(out1->findChild<QSpinBox *>("timeSpin")->value(), 3);

        out1->findChild<QSpinBox *>("timeSpin")->setValue(300);
        auto *mode2 = out2->findChild<QComboBox *>("modeCombo");
        mode2->setCurrentIndex(mode2->findText("GSM hiba"));
        QWidget *out8 = outputPage(window, 7);
        out8->findChild<QComboBox *>("modeCombo")->setCurrentIndex(1); // "Kétállapotú (BI)"
        out8->findChild<QSpinBox *>("timeSpin")->setValue(65535);

        module.clearLog();
        window->findChild<QPushButton *>("sendButton")->click();
        auto *warning = window->findChild<QMessageBox *>("monoWarning");
        QVERIFY(warning);
        QVERIFY(warning->text().contains("OUT2 (GSM hiba)"));
        QVERIFY(!warning->text().contains("OUT1"));
        QVERIFY(module.requestLog().isEmpty()); // nothing before the answer
        warning->button(QMessageBox::Yes)->click();
        rig.run(1000);

        IoModuleConfig expected;
        expected.outputs[0].time = 300;
        expected.outputs[7] = {IoModuleConfig::Mode::Bistable, 65535};
        const QByteArray page = expected.page();
        QCOMPARE(module.requestLog(), QList<QByteArray>{Frame::writeBlock(0, page)});
        QByteArray kept = page; // the module's firmware number stays in byte 254
        kept[254] = char(module.firmware());
        QCOMPARE(module.memory().first(256), kept);
        QCOMPARE(module.memory().mid(64, 6), QByteArray("\x00\x01\x2C\x00\x00\x03", 6));
        QCOMPARE(module.memory().mid(85, 3), QByteArray("\x01\xFF\xFF", 3));
        QCOMPARE(window->findChild<QLabel *>("statusLabel")->text(),
                 QString("A modul nyugtázta a beállításokat."));
        QVERIFY(window->findChild<QPushButton *>("sendButton")->isEnabled());

        // "No" sends nothing.
        module.clearLog();
        window->findChild<QPushButton *>("sendButton")->click();
        window->findChild<QMessageBox *>("monoWarning")->button(QMessageBox::No)->click();
        rig.run(1000);
        QVERIFY(module.requestLog().isEmpty());

        // Closing the window ends the program, its port closed.
        QSignalSpy quit(rig.windows.get(), &WindowSet::quitRequested);
        window->close();
        QCOMPARE(quit.size(), 1);
        auto other = rig.line.createLink();
        QVERIFY(other->open("COM1")); // free again
    }

    void ioModuleThatDoesNotAnswerIsReported()
    {
        Rig rig;
        VirtualDevice &module = rig.open(VirtualDevice::Model::KavT08);
        QWidget *window = rig.windows->window("IoModuleWindow");
        QVERIFY(window->isVisible());
        const QByteArray before = module.memory().first(256);
        module.silenceForMs(60'000);
        auto *send = window->findChild<QPushButton *>("sendButton");
        send->click(); // every mode MONO or BI: no question
        QVERIFY(!send->isEnabled());
        rig.run(IoModuleExchange::AnswerTimeoutMs + 100);
        auto *status = window->findChild<QLabel *>("statusLabel");
        QCOMPARE(status->text(),
                 QString("A beállítások küldése sikertelen: A modul nem válaszolt."));
        QVERIFY(send->isEnabled());
        QCOMPARE(module.memory().first(256), before);
    }

    // The BUS panel through the communicator window's session: the channels as the panel
    // reports them, the set value from byte 140 and back into it with the next send.
    void busPanelShowsChannelsAndKeepsTheSetValue()
    {
        Rig rig;
        VirtualDevice &device = rig.open(VirtualDevice::Model::Orvan, [](VirtualDevice &d) {
            d.setByte(MemoryMap::BusPanelTemperature, 18);
        });
        device.setBusTemperature(1, -86); // -21.5
        device.setBusTemperature(2, 87);  // 21.75
        device.setBusChannel(3, 7);       // no value
        CommunicatorSession &session = *rig.windows->session();
        QVERIFY(rig.time.runUntil([&] { return session.engine().commandCode() == 0; }, 60'000));
        QCoreApplication::processEvents();
        CommunicatorWindow *communicator = rig.windows->communicatorWindow();
        QAction *item = communicator->menuItem("BUS panel");
        QVERIFY(item);
        QVERIFY(item->isEnabled());
        item->trigger();
        auto *bus = qobject_cast<BusPanelWindow *>(rig.windows->window("BusPanelWindow"));
        QVERIFY(bus->isVisible());
        QVERIFY(bus->isModal());
        QCOMPARE(session.engine().commandCode(), 140);
        rig.run(1000);
        const auto value = [bus](int k) {
            return bus->findChild<QFrame *>(QString("channel%1").arg(k))
                ->findChild<QLabel *>("valueLabel")
                ->text();
        };
        const auto red = [bus](int k) {
            auto *panel = bus->findChild<QFrame *>(QString("channel%1").arg(k));
            return panel->palette().color(QPalette::Window) == QColor(Qt::red);
        };
        const QLocale locale = bus->locale();
        QCOMPARE(value(1), locale.toString(-21.5));
        QCOMPARE(value(2), locale.toString(21.75));
        QCOMPARE(value(3), QString("0"));
        QCOMPARE(value(16), QString("0"));
        QVERIFY(!red(1) && !red(3));
        QVERIFY(red(4) && red(16));
        // A damaged reply changes nothing; the next good one shows.
        device.setBusTemperature(1, 10);
        device.corruptReplyTo([](QByteArrayView r) { return quint8(r[1]) == 0xF4; });
        rig.run(7600);
        QCOMPARE(value(1), locale.toString(-21.5));
        rig.run(7600);
        QCOMPARE(value(1), locale.toString(2.5));

        // The set value starts from byte 140 and goes into the form as whole degrees.
        auto *setValue = bus->findChild<QDoubleSpinBox *>("setValueSpin");
        QCOMPARE(setValue->value(), 18.0);
        QCOMPARE(setValue->singleStep(), 0.5);
        QVERIFY(!session.form().busPanelSetTemperature);
        setValue->setValue(21.5);
        QCOMPARE(session.form().busPanelSetTemperature, std::optional<int>(21));

        bus->findChild<QPushButton *>("exitButton")->click();
        QVERIFY(!bus->isVisible());
        QCOMPARE(session.engine().commandCode(), 0);
        const int queries = device.busPanelQueries();
        rig.run(20'000);
        QCOMPARE(device.busPanelQueries(), queries);

        session.engine().sendAll();
        QVERIFY(rig.time.runUntil([&] { return session.engine().commandCode() == 0; }, 120'000));
        QCOMPARE(int(device.byteAt(MemoryMap::BusPanelTemperature)), 21);

        // A new read replaces the edit: the panel shows, and the next send keeps, what the
        // device holds now.
        device.setByte(MemoryMap::BusPanelTemperature, 30);
        session.engine().readAll();
        QVERIFY(rig.time.runUntil([&] { return session.engine().commandCode() == 0; }, 120'000));
        QCoreApplication::processEvents();
        QVERIFY(!session.form().busPanelSetTemperature);
        item->trigger();
        QCOMPARE(setValue->value(), 30.0);
        bus->findChild<QPushButton *>("exitButton")->click();
        session.engine().sendAll();
        QVERIFY(rig.time.runUntil([&] { return session.engine().commandCode() == 0; }, 120'000));
        QCOMPARE(int(device.byteAt(MemoryMap::BusPanelTemperature)), 30);
    }

    // A communicator without a panel: the window says that no panel answered instead of
    // showing sixteen zeros as a reading, and clears that once a panel answers.
    void busPanelWithoutAPanelSaysSo()
    {
        Rig rig;
        VirtualDevice &device = rig.open(VirtualDevice::Model::Orvan, [](VirtualDevice &) {});
        CommunicatorSession &session = *rig.windows->session();
        QVERIFY(rig.time.runUntil([&] { return session.engine().commandCode() == 0; }, 60'000));
        QCoreApplication::processEvents();
        rig.windows->communicatorWindow()->menuItem("BUS panel")->trigger();
        auto *bus = qobject_cast<BusPanelWindow *>(rig.windows->window("BusPanelWindow"));
        auto *status = bus->findChild<QLabel *>("statusLabel");
        const auto values = [bus] {
            QStringList shown;
            for (int k = 1; k <= 16; ++k)
                shown << bus->findChild<QFrame *>(QString("channel%1").arg(k))
                             ->findChild<QLabel *>("valueLabel")
                             ->text();
            return shown;
        };
        const QStringList empty(16, QString());
        QCOMPARE(values(), empty); // nothing read yet: no zeros
        rig.run(7600);
        QVERIFY2(status->text().startsWith(QString("Nem válaszolt BUS panel")),
                 qPrintable(status->text()));
        QCOMPARE(values(), empty);
        device.setBusTemperature(1, 87);
        rig.run(8000); // the next query, and its 257 bytes at 9600 baud
        QCOMPARE(status->text(), QString());
        QCOMPARE(values().first(), bus->locale().toString(21.75));
        QCOMPARE(values().last(), QString("0")); // a reading's channel without a value
        bus->findChild<QPushButton *>("exitButton")->click();
    }

    // Chosen while the device goes back from a modem function, the BUS panel says so, and
    // starts querying by itself once the device is back.
    void busPanelOpenedOnTheWayBackStartsByItself()
    {
        Rig rig;
        VirtualDevice &device = rig.open(VirtualDevice::Model::Orvan, [](VirtualDevice &) {});
        device.setBusTemperature(1, 87);
        CommunicatorSession &session = *rig.windows->session();
        QVERIFY(rig.time.runUntil([&] { return session.engine().commandCode() == 0; }, 60'000));
        QCoreApplication::processEvents();
        QVERIFY(session.modem().readImei(session.engine()).isEmpty());
        QVERIFY(rig.time.runUntil([&] { return session.returningToNormalMode(); }, 30'000));
        // The way back is no user's command: the windows that wait for it can be opened, the
        // functions that would be refused cannot.
        QAction *item = rig.windows->communicatorWindow()->menuItem("BUS panel");
        QVERIFY(item->isEnabled());
        QVERIFY(!rig.windows->communicatorWindow()->menuItem("IMEI number")->isEnabled());
        item->trigger();
        auto *bus = qobject_cast<BusPanelWindow *>(rig.windows->window("BusPanelWindow"));
        QVERIFY(bus->isVisible());
        auto *notice = bus->findChild<QLabel *>("busyNotice");
        QVERIFY(notice && notice->isVisible());
        QCOMPARE(notice->text(),
                 QString("A GSM modem visszakapcsolása... Ez az ablak utána magától indul."));
        QVERIFY(
            rig.time.runUntil([&] { return session.busPanel().running(session.engine()); }, 5'000));
        QVERIFY(!notice->isVisible());
        QVERIFY(!device.modemActive());
        rig.run(1000);
        QCOMPARE(bus->findChild<QFrame *>("channel1")->findChild<QLabel *>("valueLabel")->text(),
                 bus->locale().toString(21.75));
        bus->findChild<QPushButton *>("exitButton")->click();
        QCOMPARE(session.engine().commandCode(), 0);
    }

    // An unedited set value goes back as the device held it.
    void busPanelSetValueUneditedStays()
    {
        Rig rig;
        VirtualDevice &device = rig.open(VirtualDevice::Model::Lisket, [](VirtualDevice &d) {
            d.setByte(MemoryMap::BusPanelTemperature, 200);
        });
        CommunicatorSession &session = *rig.windows->session();
        QVERIFY(rig.time.runUntil([&] { return session.engine().commandCode() == 0; }, 60'000));
        QCoreApplication::processEvents();
        rig.windows->communicatorWindow()->menuItem("BUS panel")->trigger();
        auto *bus = rig.windows->window("BusPanelWindow");
        rig.run(3000); // no panel: no answer, nothing shown, nothing breaks
        QCOMPARE(bus->findChild<QFrame *>("channel1")->findChild<QLabel *>("valueLabel")->text(),
                 QString());
        bus->close();
        QCOMPARE(session.engine().commandCode(), 0);
        session.engine().sendAll();
        QVERIFY(rig.time.runUntil([&] { return session.engine().commandCode() == 0; }, 120'000));
        QCOMPARE(int(device.byteAt(MemoryMap::BusPanelTemperature)), 200);
    }
};

QTEST_MAIN(DeviceWindowsTest)
#include "tst_devicewindows.moc"

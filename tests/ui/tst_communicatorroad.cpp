// The everyday road of a technician, offscreen and in virtual time: the program finds a
// virtual communicator, "Indít" opens its window, the configuration is read and shown, an
// edit is sent back and lands in the device's memory.
#include "VirtualDevice.h"
#include "VirtualLine.h"
#include "VirtualScheduler.h"
#include "VirtualSerialLink.h"
#include "app/DeviceSearch.h"
#include "app/PortNaming.h"
#include "app/SettingsStore.h"
#include "config/ConfigFile.h"
#include "link/CallerList.h"
#include "link/CommunicatorSession.h"
#include "link/Frame.h"
#include "ui/app/StartWindow.h"
#include "ui/app/WindowSet.h"
#include "ui/config/CommunicatorWindow.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <list>

namespace {
struct Road {
    QTemporaryDir dir;
    std::list<VirtualDevice> devices; // outlive the line they are attached to
    VirtualScheduler time;
    VirtualLine line{time};
    std::unique_ptr<VirtualSerialLink> link = line.createLink();
    SettingsStore settings{SettingsStore::brandKey("Brandok", dir.filePath("settings.ini"))};
    WindowsPortNaming naming;
    std::unique_ptr<WindowSet> windows;

    VirtualDevice &start(VirtualDevice::Model model, const QString &firstWindowButton)
    {
        settings.write("Confirm", "1");
        settings.write("Language", "0");
        VirtualDevice &device = devices.emplace_back(model);
        line.attach("COM1", &device);
        AppContext context{settings,  *link, time, naming, Edition{}, BrandRecord::forCode(1),
                           dir.path()};
        context.deviceLink = [this] { return std::unique_ptr<SerialLink>(line.createLink()); };
        windows = std::make_unique<WindowSet>(context);
        windows->start();
        auto *button = windows->startWindow()->findChild<QPushButton *>(firstWindowButton);
        if (!time.runUntil([&] { return button->isEnabled(); }, 10'000))
            return device;
        button->click();
        run(DeviceSearch::OpenWindowMs + 10);
        return device;
    }
    void run(qint64 ms)
    {
        time.advance(ms);
        QCoreApplication::processEvents();
    }
    bool runUntilIdle(qint64 limitMs)
    {
        const bool idle =
            time.runUntil([&] { return windows->session()->engine().commandCode() == 0; }, limitMs);
        QCoreApplication::processEvents();
        return idle;
    }
    QWidget *communicator() const { return windows->window("CommunicatorWindow"); }
};
} // namespace

class CommunicatorRoadTest : public QObject {
    Q_OBJECT
private slots:
    void findReadEditSend()
    {
        Road road;
        VirtualDevice &device = road.start(VirtualDevice::Model::Orvan, "startButton");
        QVERIFY(road.communicator()->isVisible());
        // Version check, then the read the start mode asks for.
        road.run(200);
        QVERIFY(road.runUntilIdle(60'000));
        QCOMPARE(road.windows->session()->engine().firmwareVersion(), 89);
        auto *phone1 = road.communicator()->findChild<QLineEdit *>("phone1");
        QVERIFY(phone1);
        QCOMPARE(phone1->text().remove(' '), QString("+36301234567"));
        QCOMPARE(QByteArrayView(road.windows->session()->image().bytes()).first(0x700),
                 QByteArrayView(device.memory()).first(0x700));

        phone1->setText("+36309998877");
        device.clearLog();
        road.communicator()->findChild<QPushButton *>("sendButton")->click();
        road.run(200);
        QVERIFY(road.runUntilIdle(60'000));
        QCOMPARE(device.memory().sliced(256, 13), QByteArray("+36309998877\xFF"));
        QCOMPARE(device.requestLog().last().left(6), Frame::encode(0, 0xFC, 0, 0)); // the clock
    }

    // "Próba" for model 3: the line-simulator pages with firmware 90, nothing on the line.
    void tryOutModel3SendsNothing()
    {
        Road road;
        VirtualDevice &device = road.start(VirtualDevice::Model::Orvan, "tryOutButton2");
        road.run(5000);
        QVERIFY(road.communicator()->isVisible());
        QCOMPARE(road.windows->session()->engine().firmwareVersion(), 90);
        QVERIFY(road.windows->session()->engine().demoMode());
        const auto before = device.requestLog().size();
        road.communicator()->findChild<QPushButton *>("readButton")->click();
        road.run(5000);
        QCOMPARE(device.requestLog().size(), before);
    }

    // A read-all leaves each caller's number and rights as they were; an opened file brings its
    // own callers, each number with its rights.
    void callerNumbersKeepTheirRights()
    {
        Road road;
        road.start(VirtualDevice::Model::Orvan, "startButton");
        road.run(200);
        QVERIFY(road.runUntilIdle(60'000));
        auto *window = qobject_cast<CommunicatorWindow *>(road.communicator());
        QVERIFY(window);
        CommunicatorForm &form = road.windows->session()->form();
        form.callers[3] = {QStringLiteral("+36201112222"), 0x05};
        window->showForm();
        road.communicator()->findChild<QPushButton *>("readButton")->click();
        road.run(200);
        QVERIFY(road.runUntilIdle(60'000));
        QCOMPARE(form.callers[3].number, QString("+36201112222"));
        QCOMPARE(form.callers[3].rights, std::uint8_t(0x05));

        ConfigFile file;
        file.image = road.windows->session()->image();
        for (int slot = 0; slot < CallerList::Slots; ++slot)
            CallerList::encodeNumber(file.image, slot, QString());
        CallerList::encodeNumber(file.image, 0, QStringLiteral("06305556666"));
        file.image.set(CallerList::slotOffset(0) + 14, 0x12);
        const QString path = road.dir.filePath("callers.dat");
        QVERIFY(file.save(path));
        QVERIFY(window->openConfigFile(path));
        QCOMPARE(form.callers[0].number, QString("06305556666"));
        QCOMPARE(form.callers[0].rights, std::uint8_t(0x12));
        QCOMPARE(form.callers[3].number, QString());
        auto *grid = road.communicator()->findChild<QTableWidget *>("callerGrid");
        QCOMPARE(grid->item(0, 0)->text(), QString("06305556666"));

        // Saved again, the file holds the callers as the grid shows them.
        form.callers[1] = {QStringLiteral("+3611"), 0x03};
        window->showForm();
        const QString saved = road.dir.filePath("saved.dat");
        QVERIFY(window->saveConfigFile(saved));
        ConfigFile reread;
        QVERIFY(reread.load(saved));
        QCOMPARE(CallerList::decodeNumber(reread.image.view(CallerList::slotOffset(1), 16)),
                 QString("+3611"));
        QCOMPARE(reread.image.at(CallerList::slotOffset(1) + 14), 0x03);
        QCOMPARE(CallerList::decodeNumber(reread.image.view(CallerList::slotOffset(0), 16)),
                 QString("06305556666"));
    }

    // The rights boxes of the caller list: their click rule, and the byte the row keeps.
    void callerRightsClickRule_data()
    {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<int>("rights");
        QTest::newRow("output 1") << QStringList{"rightOutput1"} << 0x01;
        QTest::newRow("output 1 and direct DTMF")
            << QStringList{"rightOutput1", "rightDirectDtmf"} << 0x41;
        QTest::newRow("direct DTMF alone is disabled") << QStringList{"rightDirectDtmf"} << 0x00;
        QTest::newRow("no code alone clears the first five")
            << QStringList{"rightOutput2", "rightNoCode"} << 0x20;
        QTest::newRow("no code with direct DTMF keeps them")
            << QStringList{"rightOutput2", "rightDirectDtmf", "rightNoCode"} << 0x62;
        QTest::newRow("the last of the five unticked drops direct DTMF")
            << QStringList{"rightOutput3", "rightDirectDtmf", "rightOutput3"} << 0x00;
        QTest::newRow("open/close") << QStringList{"rightOpenClose"} << 0x10;
    }
    void callerRightsClickRule()
    {
        QFETCH(QStringList, clicks);
        QFETCH(int, rights);
        Road road;
        road.start(VirtualDevice::Model::Orvan, "tryOutButton1"); // demo: rights always count
        auto *window = qobject_cast<CommunicatorWindow *>(road.communicator());
        QVERIFY(window);
        auto *grid = road.communicator()->findChild<QTableWidget *>("callerGrid");
        grid->setCurrentCell(0, 0);
        for (const QString &name : clicks)
            road.communicator()->findChild<QCheckBox *>(name)->click();
        MemoryImage &image = road.windows->session()->image();
        window->packCallerList(image);
        QCOMPARE(int(image.at(CallerList::slotOffset(0) + 14)), rights);
    }

    // "Saját Profil" / "Mentés" keeps the first kilobyte of the image in "custom.dat" in the
    // start directory.
    void ownProfileSave()
    {
        Road road;
        road.start(VirtualDevice::Model::Orvan, "tryOutButton1");
        auto *window = qobject_cast<CommunicatorWindow *>(road.communicator());
        QVERIFY(window);
        road.windows->session()->image().set(300, 0x5A);
        QAction *save = window->menuItem(QStringLiteral("Mentés"));
        QVERIFY(save);
        // The full edition hides the "Saját Profil" menu; the compact editions show it.
        save->setVisible(true);
        save->trigger();
        QFile file(road.dir.filePath("custom.dat"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QCOMPARE(bytes.size(), 1024);
        QCOMPARE(std::uint8_t(bytes[300]), 0x5A);
    }

    // The caller rows are labelled for the model the window opens with.
    void callerRowsFollowTheModel_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("firstLabels");
        QTest::newRow("model 1") << "tryOutButton1" << QStringList{"1", "2", "3"};
        QTest::newRow("door phone model") << "tryOutButton4" << QStringList{"0", "0b", "1"};
    }
    void callerRowsFollowTheModel()
    {
        QFETCH(QString, button);
        QFETCH(QStringList, firstLabels);
        Road road;
        road.start(VirtualDevice::Model::Orvan, button);
        auto *grid = road.communicator()->findChild<QTableWidget *>("callerGrid");
        QVERIFY(grid);
        QStringList labels;
        for (int row = 0; row < 3; ++row)
            labels << grid->verticalHeaderItem(row)->text();
        QCOMPARE(labels, firstLabels);
    }
};

QTEST_MAIN(CommunicatorRoadTest)
#include "tst_communicatorroad.moc"

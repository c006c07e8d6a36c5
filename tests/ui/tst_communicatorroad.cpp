// The everyday road of a technician, offscreen and in virtual time: the program finds a
// virtual communicator, "Indít" opens its window, the configuration is read and shown, an
// edit is sent back and lands in the device's memory.
#include "../PosixOnly.h"
#include "ProgramRoad.h"
#include "VirtualDevice.h"
#include "VirtualLine.h"
#include "VirtualScheduler.h"
#include "VirtualSerialLink.h"
#include "app/DeviceSearch.h"
#include "app/PortNaming.h"
#include "app/SettingsStore.h"
#include "config/ConfigFile.h"
#include "history/CompareSource.h"
#include "history/SettingCaptions.h"
#include "history/SettingsCompare.h"
#include "link/CallerList.h"
#include "link/Frame.h"
#include "link/MemoryMap.h"
#include "session/CommunicatorSession.h"
#include "ui/app/StartWindow.h"
#include "ui/app/WindowSet.h"
#include "ui/config/CommunicatorWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <list>

namespace {
// Runs a built program to its end; its exit code, or -1 when it failed or did not end in time.
int runProgram(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(program, arguments);
    if (!process.waitForFinished(120'000)) {
        process.kill();
        process.waitForFinished();
        return -1;
    }
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

// A configuration file as brandok-cli writes it after reading a virtual Orvan.
QString readByTheTool(const QTemporaryDir &dir, const QString &name)
{
    const QString path = dir.filePath(name);
    if (runProgram(QStringLiteral(BRANDOK_CLI), {"--settings", dir.filePath("settings.ini"),
                                                 "--virtual", "orvan", "read", "--out", path}) != 0)
        return {};
    return path;
}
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

    // A file that brandok-cli wrote after a read holds no caller list (its caller area is
    // zero bytes): opened in the window it shows empty rows, and an upload or a save puts each
    // row back as an empty slot.
    void toolFileBringsNoCallers()
    {
        Road road;
        CommunicatorWindow *window = road.startAndRead(VirtualDevice::Model::Orvan);
        QVERIFY(window);
        VirtualDevice &device = road.devices.front();
        const QString path = readByTheTool(road.dir, "read.dat");
        QVERIFY(!path.isEmpty());
        ConfigFile read;
        QVERIFY(read.load(path));
        QCOMPARE(read.image.view(CallerList::slotOffset(0), 16).toByteArray(),
                 QByteArray(16, '\0'));

        QVERIFY(window->openConfigFile(path));
        auto *grid = road.communicator()->findChild<QTableWidget *>("callerGrid");
        const CommunicatorForm &form = road.windows->session()->form();
        for (int row = 0; row < CallerList::VisibleRows; ++row) {
            QVERIFY2(form.callers[row].number.isEmpty(), qPrintable(QString::number(row)));
            const QTableWidgetItem *item = grid->item(row, 0);
            QVERIFY2(!item || item->text().isEmpty(), qPrintable(QString::number(row)));
        }

        road.click("callerUploadButton");
        QVERIFY(road.runUntilIdle(120'000));
        const QString saved = road.dir.filePath("saved.dat");
        QVERIFY(window->saveConfigFile(saved));
        ConfigFile reread;
        QVERIFY(reread.load(saved));
        for (int slot = 0; slot < CallerList::VisibleRows; ++slot) {
            const int at = CallerList::slotOffset(slot);
            QVERIFY2(std::uint8_t(device.memory().at(at)) == 0xFF,
                     qPrintable(QString::number(slot)));
            QVERIFY2(reread.image.at(at) == 0xFF, qPrintable(QString::number(slot)));
        }
    }

    // A device that goes silent in the middle of a Contact ID table read would keep the read
    // going for ever; "Megszakítás" ends it as failed, keeps what the window showed and gives
    // Read and Send back.
    void cancelStopsATransferThatCannotEnd()
    {
        Road road;
        CommunicatorWindow *window = road.startAndRead(VirtualDevice::Model::Tarmel);
        QVERIFY(window);
        VirtualDevice &device = road.devices.front();
        const QByteArray shown = road.windows->session()->image().view(0, 0x700).toByteArray();
        auto *cancel = window->findChild<QPushButton *>("cancelTransferButton");
        QVERIFY(cancel);
        QVERIFY(cancel->isHidden());
        QSignalSpy failed(&road.windows->session()->engine(), &CommandEngine::readFailed);

        device.setByte(0x100, 0x42); // a change the abandoned read must not bring in
        road.click("readButton");
        QVERIFY(road.time.runUntil(
            [&] { return road.windows->session()->engine().commandCode() == 112; }, 60'000));
        device.silenceForMs(3'600'000);
        road.run(30'000);
        QCOMPARE(road.windows->session()->engine().commandCode(), 112); // still asking
        QVERIFY(!cancel->isHidden());
        QVERIFY(!window->findChild<QPushButton *>("readButton")->isEnabled());

        cancel->click();
        road.run(200);
        QCOMPARE(failed.size(), 1);
        QCOMPARE(road.windows->session()->engine().commandCode(), 0);
        QVERIFY(cancel->isHidden());
        QVERIFY(window->findChild<QPushButton *>("readButton")->isEnabled());
        QCOMPARE(road.windows->session()->image().view(0, 0x700), QByteArrayView(shown));
        const auto before = device.requestLog().size();
        road.run(30'000);
        QCOMPARE(device.requestLog().size(), before); // nothing more is asked
    }

    // One file sent by the window and by brandok-cli leaves two devices with the same memory.
    // The file differs from the devices in a phone number, a server record, the company text and
    // a customer text whose block and image copy disagree.
    void windowAndToolSendTheSameBytes()
    {
        Road road;
        CommunicatorWindow *window = road.startAndRead(VirtualDevice::Model::Orvan);
        QVERIFY(window);
        VirtualDevice &device = road.devices.front();
        const QString path = readByTheTool(road.dir, "orvan.dat");
        QVERIFY(!path.isEmpty());
        ConfigFile file;
        QVERIFY(file.load(path));
        file.image.store(256, QByteArray("+36701112233\xFF"));
        file.image.store(0x350010, QByteArray("192.0.2.44"));
        file.image.store(384, QByteArray("Masik ceg\xFF"));
        file.customer[ConfigFile::CustomerName] = QStringLiteral("Csak a blokkban");
        file.customer[ConfigFile::InstallationAddress] = QStringLiteral("Fo utca 1.");
        QVERIFY(file.save(path));

        QVERIFY(window->openConfigFile(path));
        road.click("sendButton");
        QVERIFY(road.runUntilIdle(120'000));

        if (!PosixOnly::available)
            QSKIP(PosixOnly::NoPseudoTerminals);
        const QString dump = road.dir.filePath("devsim.bin");
        QProcess devsim;
        devsim.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // A fresh device, without the log and signal history brandok-devsim makes up.
        devsim.start(QStringLiteral(BRANDOK_DEVSIM),
                     {"--model", "orvan", "--events", "0", "--dump", dump});
        QVERIFY(devsim.waitForStarted());
        QVERIFY(devsim.waitForReadyRead(10'000));
        const QString port = QString::fromLocal8Bit(devsim.readLine()).trimmed();
        QCOMPARE(runProgram(QStringLiteral(BRANDOK_CLI),
                            {"--settings", road.dir.filePath("settings.ini"), "--port", port,
                             "write", path}),
                 0);
        devsim.terminate();
        QVERIFY(devsim.waitForFinished(10'000));
        QFile dumped(dump);
        QVERIFY(dumped.open(QIODevice::ReadOnly));
        const QByteArray byTool = dumped.readAll();

        const QByteArray &byWindow = device.memory();
        QCOMPARE(byWindow.mid(256, 13), QByteArray("+36701112233\xFF"));
        QCOMPARE(byWindow.mid(0x350010, 10), QByteArray("192.0.2.44"));
        QCOMPARE(byTool.size(), byWindow.size());
        qsizetype first = 0;
        while (first < byTool.size() && byTool[first] == byWindow[first])
            ++first;
        // The message only for a difference: past the end there is no byte to show.
        if (first != byTool.size())
            QFAIL(qPrintable(QStringLiteral("first difference at 0x%1: window %2, tool %3")
                                 .arg(first, 0, 16)
                                 .arg(std::uint8_t(byWindow[first]), 2, 16, QLatin1Char('0'))
                                 .arg(std::uint8_t(byTool[first]), 2, 16, QLatin1Char('0'))));
    }

    // A send without edits to a device whose memory is scrambled: the send rules (recipients of
    // blank numbers, own-code zones, the GPRS account flags, the levels, the refreshed texts)
    // change settings nobody touched. The question lists every setting the device then holds
    // otherwise, with both values, each marked as the rules' change, and nothing more; a
    // second send changes nothing.
    void sendQuestionNamesEveryChange_data()
    {
        QTest::addColumn<bool>("scrambled");
        QTest::newRow("the virtual device's configuration") << false;
        QTest::newRow("scrambled memory") << true;
    }
    void sendQuestionNamesEveryChange()
    {
        QFETCH(bool, scrambled);
        Road road;
        VirtualDevice &device = road.start(VirtualDevice::Model::Orvan, "startButton");
        QRandomGenerator random(24);
        for (int a = 0; scrambled && a < 0x700; ++a)
            if (a != 254 && a != 255)
                device.setByte(a, std::uint8_t(random.bounded(256)));
        if (!scrambled) {
            // A case of every send rule: recipients of a blank number, the GPRS account flags
            // this model never keeps, an own code's zone "xxx", an RX level off the list.
            device.setBytes(MemoryMap::Phones + 7 * MemoryMap::PhoneWidth, QByteArray(16, '\xFF'));
            device.setByte(MemoryMap::HeartbeatSms, 0xFF);
            device.setByte(MemoryMap::Options81, device.byteAt(MemoryMap::Options81) | 0x14);
            device.setBytes(MemoryMap::OwnCodes + 3, "xxx");
            device.setByte(MemoryMap::RxLevel, 0xEE);
        }
        road.run(200);
        QVERIFY(road.runUntilIdle(60'000));
        road.click("readButton"); // what the device holds now
        QVERIFY(road.runUntilIdle(60'000));
        QCOMPARE(road.windows->session()->image().at(MemoryMap::RxLevel),
                 device.byteAt(MemoryMap::RxLevel));
        auto *window = qobject_cast<CommunicatorWindow *>(road.communicator());
        QVERIFY(window);
        window->findChild<QAction *>("actionNoConfirm")->setChecked(false);
        const auto deviceForm = [&device] {
            MemoryImage image;
            image.store(0,
                        QByteArrayView(device.memory())
                            .first(std::min<qsizetype>(device.memory().size(), MemoryImage::Size)));
            return CompareSource::formOf(image);
        };
        const CommunicatorForm before = deviceForm();

        const auto ask = [&] {
            road.click("sendButton");
            QMessageBox *question = nullptr;
            for (QMessageBox *box : window->findChildren<QMessageBox *>())
                if (box->isVisible())
                    question = box;
            return question;
        };
        QMessageBox *question = ask();
        QVERIFY(question);
        const QStringList shown = question->detailedText().split('\n');
        const QString headline = question->informativeText();
        question->button(QMessageBox::Yes)->click();
        road.run(200);
        QVERIFY(road.runUntilIdle(120'000));

        QStringList expected;
        for (const SettingsCompare::Change &c : SettingsCompare::differences(before, deviceForm()))
            expected << QStringLiteral("  %1: %2 → %3 (küldési szabály)")
                            .arg(SettingCaptions::caption(c.name),
                                 SettingCaptions::value(c.name, c.a),
                                 SettingCaptions::value(c.name, c.b))
                            // The box's text view gives no-break spaces back as spaces.
                            .replace(QChar(0xA0), QLatin1Char(' '));
        QVERIFY2(!expected.isEmpty(), qPrintable(headline));
        QStringList settingLines = shown.filter(QRegularExpression("^  "));
        std::sort(expected.begin(), expected.end());
        std::sort(settingLines.begin(), settingLines.end());
        QCOMPARE(settingLines, expected);
        // Headings are the pages' captions, each once.
        const QStringList headings = shown.filter(QRegularExpression("^[^ ]"));
        QCOMPARE(QSet<QString>(headings.begin(), headings.end()).size(), headings.size());

        question = ask();
        QVERIFY(question);
        QVERIFY(question->detailedText().isEmpty());
        QVERIFY(question->informativeText().startsWith(
            "A küldés egyetlen beállítást sem változtat meg az eszközben."));
        question->button(QMessageBox::No)->click();
    }

    // Typed values that are not in the device yet are never replaced without a word: a read
    // asks first, naming them, and "No" keeps them; the exit question says they would be
    // lost; once sent, a read asks nothing.
    void unsentEditsAreAskedAbout()
    {
        Road road;
        CommunicatorWindow *window = road.startAndRead(VirtualDevice::Model::Orvan);
        QVERIFY(window);
        window->findChild<QAction *>("actionNoConfirm")->setChecked(false);
        const auto question = [window]() -> QMessageBox * {
            for (QMessageBox *box : window->findChildren<QMessageBox *>())
                if (box->isVisible())
                    return box;
            return nullptr;
        };
        auto *phone1 = window->findChild<QLineEdit *>("phone1");
        phone1->setText("+36309998877");

        road.click("readButton");
        QMessageBox *box = question();
        QVERIFY(box);
        QCOMPARE(box->objectName(), QString("unsentEditsQuestion"));
        QVERIFY2(box->text().startsWith("1 beállítás módosítása még nincs elküldve"),
                 qPrintable(box->text()));
        QCOMPARE(box->informativeText(), QString("• Telefonszámok: Telefonszám 1."));
        box->button(QMessageBox::No)->click();
        road.run(200);
        QCOMPARE(road.windows->session()->engine().commandCode(), 0);
        QCOMPARE(phone1->text().remove(' '), QString("+36309998877"));

        window->close();
        box = question();
        QVERIFY(box);
        QVERIFY(box->informativeText().contains("1 beállítás módosítása"));
        box->button(QMessageBox::No)->click();

        road.click("sendButton");
        question()->button(QMessageBox::Yes)->click();
        road.run(200);
        QVERIFY(road.runUntilIdle(120'000));
        road.click("readButton");
        QVERIFY(!question());
        QVERIFY(road.runUntilIdle(120'000));
        QCOMPARE(phone1->text().remove(' '), QString("+36309998877"));
    }

    // Selecting a row shows its rights and changes none of them; only a click on a box sets
    // the row's byte. Where the device keeps no rights (firmware 8.6) a clicked box shows clear
    // when its row is selected again.
    void callerRightsChangeOnlyByClicks_data()
    {
        QTest::addColumn<int>("firmware");
        QTest::addColumn<bool>("clickKept");
        QTest::newRow("firmware 8.9") << 89 << true;
        QTest::newRow("firmware 8.6") << 86 << false;
    }
    void callerRightsChangeOnlyByClicks()
    {
        QFETCH(int, firmware);
        QFETCH(bool, clickKept);
        Road road;
        CommunicatorWindow *window = road.startAndRead(VirtualDevice::Model::Orvan, firmware);
        QVERIFY(window);
        CommunicatorForm &form = road.windows->session()->form();
        QCOMPARE(form.firmwareVersion, firmware);
        // Direct DTMF alone, which the click rule would clear, and "no code" with output 1.
        form.callers[0] = {QStringLiteral("+3611"), 0x40};
        form.callers[1] = {QStringLiteral("+3612"), 0x21};
        window->showForm();
        auto *grid = road.communicator()->findChild<QTableWidget *>("callerGrid");
        for (int row : {0, 1, 2, 0, 1, 3})
            grid->setCurrentCell(row, 0);
        window->commitEdits();
        QCOMPARE(form.callers[0].rights, std::uint8_t(0x40));
        QCOMPARE(form.callers[1].rights, std::uint8_t(0x21));

        auto *output1 = road.communicator()->findChild<QCheckBox *>("rightOutput1");
        output1->click();
        grid->setCurrentCell(4, 0);
        QVERIFY(!output1->isChecked());
        grid->setCurrentCell(3, 0);
        QCOMPARE(output1->isChecked(), clickKept);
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

/*
 * Tests FirmwareDownloadWindow over FirmwareUpdate on an engine rig with a virtual Orvan device,
 * advancing virtual time with runUntil and advance instead of waiting. WindowRig builds an image
 * store from a folder, the update with four model names and the window, and spies on updateEnded,
 * whose first argument is the success flag. shown() opens the window and waits until the processor
 * label leaves "?". KeepingRig adds a ConfigurationKeeper and seeds the device with a security
 * code, an APN and a password. It chooses whether the new firmware clears the configuration, and
 * whether the kept copy goes to a history database or to a file in the folder. The cases cover
 * offering Start by version, the old-firmware download, a missing image, the downgrade question,
 * failed verification, restoring a cleared configuration and leaving mid-transfer.
 */
#include "../link/EngineRig.h"
#include "firmware/FirmwareImageStore.h"
#include "firmware/FirmwareUpdate.h"
#include "history/HistoryRecorder.h"
#include "history/HistoryStore.h"
#include "link/MemoryMap.h"
#include "ui/firmware/ConfigurationKeeper.h"
#include "ui/firmware/FirmwareDownloadWindow.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

namespace {
// BRANDOK_TEST_DATA is a string macro joined with the subfolder at compile time.
const QString Synthetic = QStringLiteral(BRANDOK_TEST_DATA "/synthetic-firmware");
// Passed to FirmwareUpdate. The processor label of the Orvan device shows the first name.
const std::array<QString, 4> Names = {QStringLiteral("Orvan GSM"), QStringLiteral("Lisket GSM"),
                                      QStringLiteral("Tarmel GSM"), QStringLiteral("Dovrin GSM")};

struct WindowRig {
    EngineRig rig;
    FirmwareImageStore store;
    FirmwareUpdate update;
    FirmwareDownloadWindow window;
    // Declared after the window it watches, so it is built once the window exists.
    QSignalSpy ended{&window, &FirmwareDownloadWindow::updateEnded};

    WindowRig(int firmware, const QString &folder = Synthetic)
        : rig(VirtualDevice::Model::Orvan, firmware), store(folder),
          update(rig.engine(), store, Names), window(update)
    {
        rig.engine().setFirmwareVersion(firmware);
        // After programming, the device reports 89 by default. Tests that expect a failed update
        // override this with 85.
        rig.device->setFirmwareAfterProgramming(89);
    }
    QLabel *label(const char *name) { return window.findChild<QLabel *>(name); }
    QPushButton *button(const char *name) { return window.findChild<QPushButton *>(name); }
    QProgressBar *bar() { return window.findChild<QProgressBar *>("progressBar"); }
    QAction *downloadOld() { return window.findChild<QAction *>("actionDownloadOld"); }
    bool shown()
    {
        window.show();
        // Allows up to 10,000 ms of virtual time. This returns false if the device's details never
        // reach the label.
        return rig.time.runUntil([&] { return label("processorLabel")->text() != "?"; }, 10'000);
    }
};
// The window as the program binds it: the configuration kept across the update, in the history
// when one is given, else in a file in `folder`.
struct KeepingRig : WindowRig {
    // Held by pointer so they can stay empty when no history path is given. They are destroyed in
    // reverse order, so the keeper goes before the recorder it uses, and the recorder before the
    // store.
    std::unique_ptr<HistoryStore> history;
    std::unique_ptr<HistoryRecorder> recorder;
    std::unique_ptr<ConfigurationKeeper> keeper;

    // Always starts from firmware 89, the value the device also reports after programming, so the
    // update itself succeeds unless a test overrides that value.
    KeepingRig(bool clears, const QString &folder, const QString &historyPath) : WindowRig(89)
    {
        // Someone worked on it: an SMS security code, a server's APN and its password.
        rig.device->setBytes(MemoryMap::SmsSecurityCode, "4711");
        // The strings end with a 0xFF byte.
        rig.device->setBytes(MemoryMap::ServerBlocks, QByteArray("apn.example\xff"));
        rig.device->setBytes(MemoryMap::ServerBlocks + MemoryMap::ServerPassword,
                             QByteArray("pw-8812\xff"));
        rig.device->setFirmwareClearsConfiguration(clears);
        ConfigurationKeeper::Places places;
        // An empty path means no history, so the keeper has only the folder and writes its copy as
        // a file there.
        if (!historyPath.isEmpty()) {
            history = std::make_unique<HistoryStore>(historyPath);
            recorder = std::make_unique<HistoryRecorder>(*rig.session, rig.clock, history.get());
            places.history = recorder.get();
        }
        places.folder = folder;
        keeper = std::make_unique<ConfigurationKeeper>(*rig.session, rig.time, rig.clock, places);
        window.setConfigurationKeeper(keeper.get(), store);
    }
    // Where the configuration lives: the configuration blocks and the server records.
    QByteArray configuration() const
    {
        const QByteArray &memory = rig.device->memory();
        // The first 0x700 bytes, plus ServerPages pages of 256 bytes each starting at
        // ServerBlocks.
        return memory.first(0x700) +
               memory.sliced(MemoryMap::ServerBlocks, MemoryMap::ServerPages * 256);
    }
    QString outcome() { return label("outcomeLabel")->text(); }
    bool updated()
    {
        if (!shown())
            return false;
        QTest::mouseClick(button("startButton"), Qt::LeftButton);
        // Allows 1,800,000 ms, that is 30 minutes of virtual time, for a single updateEnded.
        return rig.time.runUntil([&] { return ended.size() == 1; }, 1'800'000);
    }
};
} // namespace

class FirmwareDownloadWindowTest : public QObject {
    Q_OBJECT
private slots:
    void showsTheDeviceAndOffersStart_data()
    {
        QTest::addColumn<int>("firmware");
        QTest::addColumn<bool>("start");
        // A device already at 89 is offered Start. One at 90 is not, and it gets the "no newer"
        // label instead.
        QTest::newRow("same version") << 89 << true;
        QTest::newRow("newer in the device") << 90 << false;
    }
    void showsTheDeviceAndOffersStart()
    {
        QFETCH(int, firmware);
        QFETCH(bool, start);
        WindowRig w(firmware);
        // Start stays disabled until the device has been read.
        QVERIFY(w.button("startButton")->isEnabled() == false);
        QVERIFY(w.shown());
        QCOMPARE(w.label("processorLabel")->text(), QStringLiteral("Processor: J10/ Orvan GSM"));
        QCOMPARE(w.label("firmwareLabel")->text(), QStringLiteral("Firmware: %1").arg(firmware));
        // The hardware and boot numbers are those the virtual device reports.
        QCOMPARE(w.label("hardwareLabel")->text(), QStringLiteral("Hardver: 72"));
        QCOMPARE(w.label("bootLabel")->text(), QStringLiteral("Boot: 3"));
        QCOMPARE(w.button("startButton")->isEnabled(), start);
        QCOMPARE(w.label("noNewerLabel")->isVisible(), !start);
    }

    void oldFirmwareDownloadRunsToTheEndAndCloses()
    {
        WindowRig w(90);
        QVERIFY(w.shown());
        // The old-firmware download is reached through an action attached to the "no newer" label.
        QVERIFY(w.label("noNewerLabel")->actions().contains(w.downloadOld()));
        w.downloadOld()->trigger();
        QCOMPARE(w.label("headlineLabel")->text(), QStringLiteral("Memory Download"));
        QVERIFY(w.rig.time.runUntil([&] { return w.bar()->value() == 100; }, 60'000));
        // The bar reaches 100 long before the end, because its maximum is 256.
        QCOMPARE(w.bar()->maximum(), 256);
        QVERIFY(w.rig.time.runUntil([&] { return w.ended.size() == 1; }, 600'000));
        QVERIFY(w.ended.first().at(0).toBool());
        QVERIFY(!w.window.isVisible());
        // The download sends exactly one programming command, 0xAA.
        QCOMPARE(w.rig.device->programmingCommands(), QList<int>{0xAA});
    }

    void refusedImageIsShownAndNothingSent()
    {
        QTemporaryDir empty;
        WindowRig w(85, empty.path());
        QVERIFY(w.shown());
        // After the log is cleared, an empty request log five virtual seconds later shows the
        // refused image sent nothing to the device.
        w.rig.device->clearLog();
        QTest::mouseClick(w.button("startButton"), Qt::LeftButton);
        // With no image in the folder, updateEnded fires within the click itself, and the window
        // stays open to show the fault.
        QCOMPARE(w.ended.size(), 1);
        QVERIFY(w.label("outcomeLabel")->text().startsWith(QStringLiteral("FAULT FIRMWARE")));
        QVERIFY(w.window.isVisible());
        w.rig.time.advance(5'000);
        QVERIFY(w.rig.device->requestLog().isEmpty());
    }

    // The reduced compact edition's one image loads only on Start, and a device holding a newer
    // version is asked about the downgrade by name first.
    void reducedEditionLoadsOnlyWhenAskedAndNamesADowngrade()
    {
        QTemporaryDir folder;
        // The synthetic image is copied under a versioned file name, and the question below must
        // name it as J10_V3.1.
        QVERIFY(QFile::copy(Synthetic + "/orvan.hex", folder.filePath("j10-v3.1.hex")));
        WindowRig w(90, folder.path());
        w.update.setCompactEdition(true, true);
        QVERIFY(w.shown());
        // In this edition the firmware label reads "SW:90" rather than "Firmware: 90".
        QCOMPARE(w.label("firmwareLabel")->text(), QStringLiteral("SW:90"));
        w.rig.time.advance(3'000);
        // No pages are written before Start, so nothing is programmed on load.
        QVERIFY(w.rig.device->pagesWritten().isEmpty());
        const auto ask = [&]() -> QMessageBox * {
            // Deletes any earlier question box scheduled for deletion, so findChild returns the
            // box this click opens.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QTest::mouseClick(w.button("startButton"), Qt::LeftButton);
            return w.window.findChild<QMessageBox *>("downgradeQuestion");
        };
        QMessageBox *question = ask();
        QVERIFY(question);
        QVERIFY2(question->text().contains("SW:90") && question->text().contains("J10_V3.1"),
                 qPrintable(question->text()));
        // Answering No writes nothing, and a second Start asks again. Answering Yes starts writing
        // pages.
        question->button(QMessageBox::No)->click();
        w.rig.time.advance(3'000);
        QVERIFY(w.rig.device->pagesWritten().isEmpty());
        question = ask();
        QVERIFY(question);
        question->button(QMessageBox::Yes)->click();
        QVERIFY(
            w.rig.time.runUntil([&] { return w.rig.device->pagesWritten().size() >= 10; }, 60'000));
    }

    // A unit that reports another version after programming: the window says that the update
    // failed, at which step, and that the unit must be updated again.
    void failedUpdateSaysSoInItsHeadline()
    {
        WindowRig w(85);
        // The device reports the old version 85 after programming, so verification fails. The
        // headline names the step "FPGA Download" and the bar drops back to 0.
        w.rig.device->setFirmwareAfterProgramming(85);
        QVERIFY(w.shown());
        QTest::mouseClick(w.button("startButton"), Qt::LeftButton);
        QVERIFY(w.rig.time.runUntil([&] { return w.ended.size() == 1; }, 900'000));
        QVERIFY(!w.ended.first().at(0).toBool());
        QVERIFY(w.window.isVisible());
        QCOMPARE(w.label("headlineLabel")->text(),
                 QStringLiteral("Sikertelen firmware frissítés: FPGA Download"));
        QCOMPARE(w.bar()->value(), 0);
        QVERIFY2(w.label("outcomeLabel")->text().contains(QStringLiteral("újra frissíteni")),
                 qPrintable(w.label("outcomeLabel")->text()));
    }

    // A firmware that clears the configuration: the kept one (in the history, noted) is listed
    // against what the device holds now, secrets masked, and the restore button puts the kept
    // bytes back where the configuration lives.
    void clearedConfigurationIsListedAndWrittenBack()
    {
        QTemporaryDir folder;
        KeepingRig w(true, folder.path(), folder.filePath("history.sqlite"));
        // Captured before the update so the restore can be checked byte for byte against it.
        const QByteArray before = w.configuration();
        QVERIFY(w.updated());
        QVERIFY2(w.ended.first().at(0).toBool(), qPrintable(w.outcome()));
        QVERIFY(w.window.isVisible());
        QVERIFY(w.configuration() != before);
        const QList<HistoryStore::Entry> kept = w.history->list();
        QVERIFY(std::any_of(kept.cbegin(), kept.cend(), [](const HistoryStore::Entry &e) {
            return e.note == QStringLiteral("before firmware update");
        }));
        QVERIFY2(w.outcome().contains(QStringLiteral("előzmények")), qPrintable(w.outcome()));
        // The copy went into the history only, so no .dat file is left in the folder.
        QVERIFY(QDir(folder.path()).entryList({"*.dat"}).isEmpty());

        auto *tree = w.window.findChild<QTreeWidget *>("differencesTree");
        QVERIFY(tree->isVisible());
        QStringList rows;
        // Each row is the text of three columns joined by '|', over every item in the tree, child
        // rows included.
        for (QTreeWidgetItemIterator it(tree); *it; ++it)
            rows << (*it)->text(0) + '|' + (*it)->text(1) + '|' + (*it)->text(2);
        QVERIFY2(rows.size() > 3, qPrintable(rows.join('\n')));
        // The security code and the password must not appear in any row, while the APN must.
        QVERIFY2(!rows.join('\n').contains("4711") && !rows.join('\n').contains("pw-8812"),
                 qPrintable(rows.join('\n')));
        QVERIFY2(rows.join('\n').contains("apn.example"), qPrintable(rows.join('\n')));

        QPushButton *restore = w.button("restoreButton");
        QVERIFY(restore->isVisible() && restore->isEnabled());
        QTest::mouseClick(restore, Qt::LeftButton);
        // The restore is a second run and ends with a second updateEnded.
        QVERIFY(w.rig.time.runUntil([&] { return w.ended.size() == 2; }, 600'000));
        QVERIFY2(w.ended.last().at(0).toBool(), qPrintable(w.outcome()));
        QVERIFY(w.rig.device->pagesWritten().size() > 0);
        QCOMPARE(w.configuration(), before);
        // Once the bytes are written back and match, the restore button is hidden.
        QVERIFY(!restore->isVisible());
        QVERIFY2(w.outcome().contains(QStringLiteral("visszaolvasva")), qPrintable(w.outcome()));
    }

    // A firmware that keeps it: the window says all settings are unchanged, and the file that
    // kept them (no history) is gone.
    void keptConfigurationIsSaidUnchanged()
    {
        QTemporaryDir folder;
        // Without a history, the kept copy is a .dat file in the folder. It is removed once the
        // configuration is found unchanged.
        KeepingRig w(false, folder.path(), {});
        const QByteArray before = w.configuration();
        QVERIFY(w.updated());
        QVERIFY2(w.ended.first().at(0).toBool(), qPrintable(w.outcome()));
        QVERIFY2(w.outcome().contains(QStringLiteral("mind változatlan")), qPrintable(w.outcome()));
        QVERIFY(!w.window.findChild<QTreeWidget *>("differencesTree")->isVisible());
        QVERIFY(!w.button("restoreButton")->isVisible());
        QCOMPARE(w.configuration(), before);
        QVERIFY(QDir(folder.path()).entryList({"*.dat"}).isEmpty());
    }

    // The update fails after the configuration was kept: the outcome names the file.
    void failedUpdateNamesTheKeptFile()
    {
        QTemporaryDir folder;
        KeepingRig w(false, folder.path(), {});
        // Verification fails, so the kept file stays behind and the outcome text names it.
        w.rig.device->setFirmwareAfterProgramming(85);
        QVERIFY(w.updated());
        QVERIFY(!w.ended.first().at(0).toBool());
        const QStringList files = QDir(folder.path()).entryList({"*.dat"});
        QCOMPARE(files.size(), 1);
        QVERIFY2(w.outcome().contains(files.first()), qPrintable(w.outcome()));
    }

    void exitStopsTheTransfer()
    {
        WindowRig w(85);
        QVERIFY(w.shown());
        QTest::mouseClick(w.button("startButton"), Qt::LeftButton);
        // Waits until ten pages are written, then leaves mid-transfer.
        QVERIFY(
            w.rig.time.runUntil([&] { return w.rig.device->pagesWritten().size() == 10; }, 60'000));
        QTest::mouseClick(w.button("exitButton"), Qt::LeftButton);
        QVERIFY(!w.window.isVisible());
        QCOMPARE(w.ended.size(), 1);
        // Leaving ends the update as failed and clears the engine's command code.
        QVERIFY(!w.ended.first().at(0).toBool());
        QCOMPARE(w.rig.engine().commandCode(), 0);
        w.rig.time.advance(5'000);
        // One page may still complete after Exit, so up to 11 pages are allowed.
        QVERIFY(w.rig.device->pagesWritten().size() <= 11);
    }
};

QTEST_MAIN(FirmwareDownloadWindowTest)
#include "tst_firmwaredownloadwindow.moc"

#include "../link/EngineRig.h"
#include "firmware/FirmwareImageStore.h"
#include "firmware/FirmwareUpdate.h"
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

namespace {
const QString Synthetic = QStringLiteral(BRANDOK_TEST_DATA "/synthetic-firmware");
const std::array<QString, 4> Names = {QStringLiteral("Orvan GSM"), QStringLiteral("Lisket GSM"),
                                      QStringLiteral("Tarmel GSM"), QStringLiteral("Dovrin GSM")};

struct WindowRig {
    EngineRig rig;
    FirmwareImageStore store;
    FirmwareUpdate update;
    FirmwareDownloadWindow window;
    QSignalSpy ended{&window, &FirmwareDownloadWindow::updateEnded};

    WindowRig(int firmware, const QString &folder = Synthetic)
        : rig(VirtualDevice::Model::Orvan, firmware), store(folder),
          update(rig.engine(), store, Names), window(update)
    {
        rig.engine().setFirmwareVersion(firmware);
        rig.device->setFirmwareAfterProgramming(89);
    }
    QLabel *label(const char *name) { return window.findChild<QLabel *>(name); }
    QPushButton *button(const char *name) { return window.findChild<QPushButton *>(name); }
    QProgressBar *bar() { return window.findChild<QProgressBar *>("progressBar"); }
    QAction *downloadOld() { return window.findChild<QAction *>("actionDownloadOld"); }
    bool shown()
    {
        window.show();
        return rig.time.runUntil([&] { return label("processorLabel")->text() != "?"; }, 10'000);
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
        QTest::newRow("same version") << 89 << true;
        QTest::newRow("newer in the device") << 90 << false;
    }
    void showsTheDeviceAndOffersStart()
    {
        QFETCH(int, firmware);
        QFETCH(bool, start);
        WindowRig w(firmware);
        QVERIFY(w.button("startButton")->isEnabled() == false);
        QVERIFY(w.shown());
        QCOMPARE(w.label("processorLabel")->text(), QStringLiteral("Processor: J10/ Orvan GSM"));
        QCOMPARE(w.label("firmwareLabel")->text(), QStringLiteral("Firmware: %1").arg(firmware));
        QCOMPARE(w.label("hardwareLabel")->text(), QStringLiteral("Hardver: 72"));
        QCOMPARE(w.label("bootLabel")->text(), QStringLiteral("Boot: 3"));
        QCOMPARE(w.button("startButton")->isEnabled(), start);
        QCOMPARE(w.label("noNewerLabel")->isVisible(), !start);
    }

    void oldFirmwareDownloadRunsToTheEndAndCloses()
    {
        WindowRig w(90);
        QVERIFY(w.shown());
        QVERIFY(w.label("noNewerLabel")->actions().contains(w.downloadOld()));
        w.downloadOld()->trigger();
        QCOMPARE(w.label("headlineLabel")->text(), QStringLiteral("Memory Download"));
        QVERIFY(w.rig.time.runUntil([&] { return w.bar()->value() == 100; }, 60'000));
        QCOMPARE(w.bar()->maximum(), 256);
        QVERIFY(w.rig.time.runUntil([&] { return w.ended.size() == 1; }, 600'000));
        QVERIFY(w.ended.first().at(0).toBool());
        QVERIFY(!w.window.isVisible());
        QCOMPARE(w.rig.device->programmingCommands(), QList<int>{0xAA});
    }

    void refusedImageIsShownAndNothingSent()
    {
        QTemporaryDir empty;
        WindowRig w(85, empty.path());
        QVERIFY(w.shown());
        w.rig.device->clearLog();
        QTest::mouseClick(w.button("startButton"), Qt::LeftButton);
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
        QVERIFY(QFile::copy(Synthetic + "/orvan.hex", folder.filePath("j10-v3.1.hex")));
        WindowRig w(90, folder.path());
        w.update.setCompactEdition(true, true);
        QVERIFY(w.shown());
        QCOMPARE(w.label("firmwareLabel")->text(), QStringLiteral("SW:90"));
        w.rig.time.advance(3'000);
        QVERIFY(w.rig.device->pagesWritten().isEmpty());
        const auto ask = [&]() -> QMessageBox * {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QTest::mouseClick(w.button("startButton"), Qt::LeftButton);
            return w.window.findChild<QMessageBox *>("downgradeQuestion");
        };
        QMessageBox *question = ask();
        QVERIFY(question);
        QVERIFY2(question->text().contains("SW:90") && question->text().contains("J10_V3.1"),
                 qPrintable(question->text()));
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

    void exitStopsTheTransfer()
    {
        WindowRig w(85);
        QVERIFY(w.shown());
        QTest::mouseClick(w.button("startButton"), Qt::LeftButton);
        QVERIFY(
            w.rig.time.runUntil([&] { return w.rig.device->pagesWritten().size() == 10; }, 60'000));
        QTest::mouseClick(w.button("exitButton"), Qt::LeftButton);
        QVERIFY(!w.window.isVisible());
        QCOMPARE(w.ended.size(), 1);
        QVERIFY(!w.ended.first().at(0).toBool());
        QCOMPARE(w.rig.engine().commandCode(), 0);
        w.rig.time.advance(5'000);
        QVERIFY(w.rig.device->pagesWritten().size() <= 11);
    }
};

QTEST_MAIN(FirmwareDownloadWindowTest)
#include "tst_firmwaredownloadwindow.moc"

#include "../firmware/WavFixtures.h"
#include "../link/EngineRig.h"
#include "ProgramRoad.h"
#include "VirtualLine.h"
#include "VirtualScheduler.h"
#include "VirtualSerialLink.h"
#include "app/DeviceSearch.h"
#include "app/PortNaming.h"
#include "app/SettingsStore.h"
#include "firmware/AllDownload.h"
#include "firmware/FirmwareImageStore.h"
#include "firmware/SoundFiles.h"
#include "firmware/VoiceHeader.h"
#include "firmware/VoiceUpload.h"
#include "firmware/WavFile.h"
#include "ui/app/StartWindow.h"
#include "ui/app/WindowSet.h"
#include "ui/config/CommunicatorWindow.h"
#include "ui/firmware/MessageAudio.h"
#include "ui/firmware/VoicePageView.h"
#include "ui/firmware/VoiceUploadTools.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QString shownMessage()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("message") && w->isVisible())
            return static_cast<QMessageBox *>(w)->text();
    return {};
}

QByteArray joined(const QList<QByteArray> &blocks)
{
    QByteArray out;
    for (const QByteArray &b : blocks)
        out += b;
    return out;
}

// The "Hangok" page over a communicator's engine and a virtual device, in virtual time.
struct PageRig {
    EngineRig rig{VirtualDevice::Model::Orvan, 89};
    VoiceUpload upload{rig.engine()};
    QTemporaryDir start;
    VoicePage page;
    VoicePageView view{page, upload, [this](VoiceTarget target, const QString &path) {
                           upload.start(target, path);
                       }};
    QSignalSpy messages{&view, &VoicePageView::message};
    QSignalSpy finished{&upload, &VoiceUpload::finished};

    PageRig()
    {
        rig.engine().setFirmwareVersion(89);
        view.setStartDirectory(start.path());
    }
    QPushButton *button(const char *name, int n) const
    {
        return page.findChild<QPushButton *>(QLatin1String(name) + QString::number(n));
    }
    QByteArray pages(int first, int count) const
    {
        return rig.device->memory().sliced(qsizetype(first) * 256, qsizetype(count) * 256);
    }
};
} // namespace

class VoicePageTest : public QObject {
    Q_OBJECT
private slots:
    // Opening: "base.wav" and silent files appear, a message recorded before reads "Internal".
    // A chosen file and a recorded one each go to their message's pages byte for byte, with the
    // page's bar shown while they run; an empty field uploads nothing; a file in another format
    // is refused and its field emptied.
    void messagesUploadFromTheirFields()
    {
        PageRig s;
        const QByteArray recorded = pattern(700);
        writeFile(SoundFiles::messagePath(s.start.path(), 3), fileFor(recorded));
        s.view.prepareFiles();
        QCOMPARE(readAll(s.start.filePath("base.wav")), WavFile::silentTemplate());
        for (int n = 1; n <= 7; ++n) {
            QVERIFY(QFile::exists(s.start.filePath(QString("sound%1.wav").arg(n))));
            QCOMPARE(s.view.field(n)->text(), n == 3 ? QString("Internal") : QString());
        }

        const QByteArray chosen = pattern(3 * 256 + 10);
        const QString chosenPath = s.start.filePath("uzenet.wav");
        writeFile(chosenPath, fileFor(chosen));
        QVERIFY(s.view.setFile(2, chosenPath));
        QCOMPARE(s.view.field(2)->text(), chosenPath);

        QTest::mouseClick(s.button("messageUpload", 2), Qt::LeftButton);
        QVERIFY(s.upload.isRunning());
        QVERIFY(s.page.ui.soundProgress->isVisibleTo(&s.page));
        QCOMPARE(s.page.ui.soundProgress->maximum(), 4);
        QVERIFY(s.rig.time.runUntil([&] { return s.finished.size() == 1; }, 3'600'000));
        QVERIFY(s.finished.first().at(0).toBool());
        QVERIFY(!s.page.ui.soundProgress->isVisibleTo(&s.page));
        QCOMPARE(s.pages(0x300, 4), joined(VoiceUpload::blocksFor(chosen, 255)));

        QTest::mouseClick(s.button("messageUpload", 3), Qt::LeftButton);
        QVERIFY(s.rig.time.runUntil([&] { return s.finished.size() == 2; }, 3'600'000));
        QVERIFY(s.finished.last().at(0).toBool());
        QCOMPARE(s.pages(0x400, 3), joined(VoiceUpload::blocksFor(recorded, 255)));

        const int pagesBefore = int(s.rig.device->pagesWritten().size());
        QTest::mouseClick(s.button("messageUpload", 4), Qt::LeftButton);
        QVERIFY(!s.upload.isRunning());
        s.rig.time.advance(5000);
        QCOMPARE(int(s.rig.device->pagesWritten().size()), pagesBefore);

        const QString stereo = s.start.filePath("stereo.wav");
        writeFile(stereo, wav(pattern(400), 8000, 8, 2));
        QVERIFY(!s.view.setFile(2, stereo));
        QCOMPARE(s.view.field(2)->text(), QString());
        QVERIFY(s.messages.last().at(0).toString().startsWith("Rossz formátum"));
    }

    // An upload runs until it ends or the page's cancel button stops it; stopped, it says so,
    // the engine is idle and the next upload starts.
    void anUploadStopsOnlyWhenCancelled()
    {
        PageRig s;
        s.view.prepareFiles();
        const QString longFile = s.start.filePath("hosszu.wav");
        writeFile(longFile, fileFor(pattern(400 * 256)));
        QVERIFY(s.view.setFile(1, longFile));
        QPushButton *cancel = s.page.ui.soundCancelButton;
        QVERIFY(!cancel->isVisibleTo(&s.page));
        QTest::mouseClick(s.button("messageUpload", 1), Qt::LeftButton);
        QVERIFY(
            s.rig.time.runUntil([&] { return s.rig.device->pagesWritten().size() >= 5; }, 60'000));
        QVERIFY(cancel->isVisibleTo(&s.page));
        QTest::mouseClick(cancel, Qt::LeftButton);
        QCOMPARE(s.finished.size(), 1);
        QVERIFY(!s.finished.first().at(0).toBool());
        QCOMPARE(s.finished.first().at(1).toString(), QString("Megszakítva"));
        QVERIFY(!cancel->isVisibleTo(&s.page));
        QVERIFY(!s.page.ui.soundProgress->isVisibleTo(&s.page));
        QCOMPARE(s.rig.engine().commandCode(), 0);
        const qsizetype written = s.rig.device->pagesWritten().size();
        s.rig.time.advance(10'000);
        QVERIFY(s.rig.device->pagesWritten().size() <= written + 1);

        QTest::mouseClick(s.button("messageUpload", 1), Qt::LeftButton);
        QVERIFY(s.rig.time.runUntil([&] { return s.finished.size() == 2; }, 3'600'000));
        QVERIFY(s.finished.last().at(0).toBool());
        QCOMPARE(s.pages(0x100, 401), joined(VoiceUpload::blocksFor(pattern(400 * 256), 511)));
    }

    // A PC without a sound device: the page says so, record and play are disabled, uploads are
    // not; asked to record anyway, it says why and changes nothing.
    void withoutASoundDeviceRecordingSaysWhy()
    {
        if (MessageAudio::recordProblem().isEmpty())
            QSKIP("this PC has a sound input");
        PageRig s;
        s.view.prepareFiles();
        QVERIFY(s.page.ui.audioNote->isVisibleTo(&s.page));
        QVERIFY(s.page.ui.audioNote->text().contains(MessageAudio::recordProblem()));
        for (int n = 1; n <= 7; ++n) {
            QVERIFY(!s.button("messageRecord", n)->isEnabled());
            QCOMPARE(s.button("messagePlay", n)->isEnabled(),
                     MessageAudio::playProblem().isEmpty());
            QVERIFY(s.button("messageUpload", n)->isEnabled());
        }
        const QByteArray before = readAll(SoundFiles::messagePath(s.start.path(), 1));
        s.view.record(1);
        QCOMPARE(s.messages.size(), 1);
        QCOMPARE(s.messages.first().at(0).toString(), MessageAudio::recordProblem());
        QVERIFY(!s.page.findChild<QLabel *>("messageCountdown1")->isVisibleTo(&s.page));
        s.rig.time.advance(20'000);
        QCoreApplication::processEvents();
        QCOMPARE(readAll(SoundFiles::messagePath(s.start.path(), 1)), before);
        QCOMPARE(s.view.field(1)->text(), QString());
        QVERIFY(s.button("messageUpload", 2)->isEnabled());
    }

    // The program's windows: the start window's try-out rows name the firmware images the
    // program carries; the communicator window's hint follows the device's version; the
    // "Admin" page, the menu items and the header editor reach the voice tools, which refuse
    // to upload without a device.
    void windowsOfTheVoiceTools()
    {
        QTemporaryDir dir;
        VirtualScheduler time;
        VirtualLine line{time};
        line.addPort("COM1");
        std::unique_ptr<VirtualSerialLink> link = line.createLink();
        SettingsStore settings{SettingsStore::brandKey("Brandok", dir.filePath("settings.ini"))};
        settings.write(FirmwareImageStore::FolderSetting, BRANDOK_TEST_DATA "/synthetic-firmware");
        settings.write("mode", "2836041");
        settings.write("Language", "0"); // the texts below are the Hungarian ones
        WindowsPortNaming naming;
        WindowSet windows(AppContext{settings, *link, time, naming, Edition{},
                                     BrandRecord::forCode(1), dir.path()});
        windows.start();
        StartWindow *start = windows.startWindow();
        // Rows: model 1 (Orvan), 3 (Tarmel), 2 (Lisket), 4 (Dovrin); only two images exist.
        const QStringList labels = {"8.9.3", "", "8.9.3", ""};
        for (int row = 1; row <= 4; ++row)
            QCOMPARE(start->findChild<QLabel *>(QString("firmwareLabel%1").arg(row))->text(),
                     labels[row - 1]);

        start->findChild<QPushButton *>("tryOutButton1")->click();
        time.advance(DeviceSearch::OpenWindowMs);
        CommunicatorWindow *communicator = windows.communicatorWindow();
        QVERIFY(communicator->isVisible());
        // Every message file is there, silent, and no field names one yet.
        for (int n = 1; n <= 7; ++n)
            QVERIFY(QFile::exists(dir.filePath(QString("sound%1.wav").arg(n))));
        QCOMPARE(windows.voiceTools()->page().field(1)->text(), QString());

        auto &basic = communicator->pages().basicData->ui;
        emit windows.session()->engine().versionChecked(85);
        QVERIFY(communicator->newFirmwareAvailable());
        QVERIFY(basic.firmwareButton->isVisible());
        // It blinks in place: the text comes and goes, the button beside it stays put.
        const QString style = basic.newFirmwareLabel->styleSheet();
        const QPoint button = basic.firmwareButton->pos();
        QTRY_VERIFY_WITH_TIMEOUT(basic.newFirmwareLabel->styleSheet() != style, 2000);
        QVERIFY(basic.newFirmwareLabel->isVisible());
        QCOMPARE(basic.firmwareButton->pos(), button);
        // Bound by the window set, the menu item opens the firmware window too.
        QVERIFY(communicator->menuItem("Firmware Download")->isEnabled());
        emit windows.session()->engine().versionChecked(89);
        QVERIFY(!communicator->newFirmwareAvailable());
        QVERIFY(!basic.firmwareButton->isVisible());
        QVERIFY(!basic.newFirmwareLabel->isVisible());

        auto &admin = communicator->pages().admin->ui;
        QCOMPARE(admin.allDownloadButton->text(), QString("ALL download"));
        QVERIFY(admin.voiceMenuCheck->isChecked());
        QCOMPARE(admin.soundFolderEdit->text(),
                 QDir::toNativeSeparators(SoundFiles::defaultSoundFolder(dir.path())));

        QAction *menu = communicator->menuItem("Voice_MENU download");
        QVERIFY(menu && menu->isEnabled());
        menu->trigger();
        auto *tabs = communicator->page("Hangok")->parentWidget()->parentWidget();
        QCOMPARE(static_cast<QTabWidget *>(tabs)->currentWidget(), communicator->page("Hangok"));
        QVERIFY(shownMessage().contains("Próba"));
        QVERIFY(!windows.allDownload()->isRunning());

        // The header goes into the menu file of the language in force.
        const QString menuFile = windows.voiceTools()->voiceMenuPath();
        writeFile(menuFile, fileFor(pattern(1000)));
        QByteArray csv = "HEX\n$1A2B;x\n300\n";
        for (int i = 0; i < 126; ++i)
            csv += "0\n";
        writeFile(dir.filePath("fejlec.csv"), csv);
        QVERIFY(communicator->menuItem("VOICE fejlcéc szerkesztő")->isEnabled());
        windows.voiceTools()->applyVoiceHeader(dir.filePath("fejlec.csv"));
        QCOMPARE(readAll(menuFile).sliced(45, 4), QByteArray("\x1A\x2B\x01\x2C", 4));
    }

    // "ALL download" from the "Admin" page after a read: the configuration, the DTMF sounds,
    // the siren and the voice menu reach the device byte for byte, the button shows each part,
    // and the end is reported.
    void allDownloadFromTheAdminPage()
    {
        Road road;
        road.settings.write("mode", "2836041");
        const QByteArray dtmf = pattern(2 * 256 + 5);
        const QByteArray siren = pattern(256);
        const QByteArray menu = pattern(3 * 256 + 100);
        writeFile(road.dir.filePath("dtmf.wav"), fileFor(dtmf));
        writeFile(road.dir.filePath("foszirena.wav"), fileFor(siren));
        writeFile(road.dir.filePath("menu_hu.wav"), fileFor(menu));
        CommunicatorWindow *window = road.startAndRead(VirtualDevice::Model::Orvan);
        QVERIFY(window);
        const VirtualDevice &device = road.devices.back();
        auto &admin = window->pages().admin->ui;
        QStringList captions;
        connect(road.windows->allDownload(), &AllDownload::captionChanged, this,
                [&](const QString &c) { captions << c; });
        window->pages().basicData->ui.customerName->setText("Teszt Elek");

        admin.allDownloadButton->click();
        QVERIFY(!admin.allDownloadButton->isEnabled());
        QVERIFY(admin.allDownloadCancelButton->isEnabled());
        QVERIFY(road.time.runUntil([&] { return !road.windows->allDownload()->isRunning(); },
                                   3'600'000));
        QCoreApplication::processEvents();
        QCOMPARE(captions,
                 QStringList({"1_main", "2_DTMF", "3_Sziréna", "4_Hangmenü", "ALL download"}));
        QCOMPARE(admin.allDownloadButton->text(), QString("ALL download"));
        QVERIFY(admin.allDownloadButton->isEnabled());
        QCOMPARE(shownMessage(), QString("ALL download kész."));
        const auto pages = [&](int first, int count) {
            return device.memory().sliced(qsizetype(first) * 256, qsizetype(count) * 256);
        };
        QCOMPARE(pages(0xFE0, 3), joined(VoiceUpload::blocksFor(dtmf, 255)));
        QCOMPARE(pages(0xF00, 2), joined(VoiceUpload::blocksFor(siren, 224)));
        QCOMPARE(pages(0x2000, 4), joined(VoiceUpload::blocksFor(menu, 4351)));
        // The send carried the window's edit.
        QVERIFY(device.memory().first(0x700).contains("Teszt Elek"));
    }
};

int main(int argc, char *argv[])
{
    // As the program does: the sound backend that copes with a PC without a sound device.
    if (!qEnvironmentVariableIsSet("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "gstreamer");
    QApplication app(argc, argv);
    VoicePageTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_voicepage.moc"

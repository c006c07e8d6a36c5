// The real start window, the real serial port class and the real timers against a virtual
// communicator that brandok-devsim serves on a pseudo-terminal: the whole search as a user
// sees it, in real time.
#include "app/PortNaming.h"
#include "app/QtScheduler.h"
#include "app/QtSerialLink.h"
#include "app/SettingsStore.h"
#include "ui/app/StartWindow.h"
#include "ui/app/WindowSet.h"

#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

// Each data row starts its own devsim process and its own window set, so no port or settings carry
// over between rows.
class StartWindowDevsimTest : public QObject {
    Q_OBJECT
private slots:
    void recognisesTheVirtualCommunicator_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("label");
        QTest::newRow("orvan") << "orvan"
                               << "Orvan GSM";
        QTest::newRow("norbeak") << "norbeak"
                                 << "Norbeak";
    }
    void recognisesTheVirtualCommunicator()
    {
        QFETCH(QString, model);
        QFETCH(QString, label);
        QTemporaryDir dir;
        QProcess devsim;
        devsim.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // ForwardedErrorChannel passes devsim's stderr to the test log, while stdout stays
        // readable for the readiness check below.
        devsim.start(BRANDOK_DEVSIM, {"--model", model, "--link", dir.filePath("tty")});
        QVERIFY(devsim.waitForStarted());
        QVERIFY(devsim.waitForReadyRead(10'000));
        // The test opens the port only after devsim prints a first non-empty line, so the link
        // path exists before the search opens it.
        QVERIFY(!QString::fromLocal8Bit(devsim.readLine()).trimmed().isEmpty());

        SettingsStore settings(SettingsStore::brandKey("Brandok", dir.filePath("settings.ini")));
        settings.write("comport", dir.filePath("tty"));
        // Language 0 gives the Hungarian start caption "Indít" that is compared at the end.
        settings.write("Language", "0");
        QtSerialLink link;
        // The naming lists no ports, so the stored "comport" path is the one the search opens.
        PathPortNaming naming([] { return QStringList(); });
        const AppContext context{settings,  link,      QtScheduler::instance(),
                                 naming,    Edition{}, BrandRecord::forCode(1),
                                 dir.path()};
        WindowSet windows(context);
        windows.start();
        auto *status = windows.startWindow()->findChild<QLabel *>("statusLabel");
        auto *start = windows.startWindow()->findChild<QPushButton *>("startButton");
        QVERIFY(status && start);
        // The start button stays disabled until a device is recognised, so its enabling marks the
        // end of the search.
        QVERIFY(!start->isEnabled());
        // First poll after 3 s, the answer a few milliseconds later.
        QTRY_VERIFY_WITH_TIMEOUT(start->isEnabled(), 10'000);
        QCOMPARE(status->text(), label);
        QCOMPARE(start->text(), QString("Indít"));

        devsim.terminate();
        // Waiting for the exit keeps devsim from outliving the temporary directory that holds its
        // link.
        QVERIFY(devsim.waitForFinished(10'000));
    }
};

QTEST_MAIN(StartWindowDevsimTest)
#include "tst_startwindow_devsim.moc"

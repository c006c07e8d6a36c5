#include "VirtualDevice.h"
#include "VirtualLine.h"
#include "VirtualScheduler.h"
#include "VirtualSerialLink.h"
#include "session/DeviceIdentification.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

// Which device answers, in virtual time: through a damaged line, and on a production line where
// the port comes later and the unit before must go first.
namespace {
struct Rig {
    VirtualScheduler time;
    VirtualDevice first{VirtualDevice::Model::Orvan};
    VirtualDevice second{VirtualDevice::Model::Lisket};
    VirtualLine line{time};
    std::unique_ptr<VirtualSerialLink> link = line.createLink();
    DeviceIdentification identification{*link, time};
    QSignalSpy identified{&identification, &DeviceIdentification::identified};

    // Runs until a device was reported, at most limitMs of virtual time.
    bool runUntilIdentified(qint64 limitMs)
    {
        return time.runUntil(
            [this] {
                QCoreApplication::processEvents(); // the report leaves the receive handler
                return !identified.isEmpty();
            },
            limitMs);
    }
    int family() const { return identified.isEmpty() ? -1 : identified.first().first().toInt(); }
};
} // namespace

class TestDeviceIdentification : public QObject {
    Q_OBJECT
private slots:
    void throughADamagedLine_data()
    {
        QTest::addColumn<int>("fault");
        QTest::newRow("clean") << 0;
        QTest::newRow("noise before every reply") << 1;
        QTest::newRow("first request lost") << 2;
        QTest::newRow("first reply corrupted") << 3;
    }
    void throughADamagedLine()
    {
        QFETCH(int, fault);
        Rig rig;
        rig.line.attach(QStringLiteral("COM1"), &rig.first);
        const auto any = [](QByteArrayView) { return true; };
        if (fault == 1)
            rig.first.setNoise(3);
        else if (fault == 2)
            rig.first.loseRequest(any);
        else if (fault == 3)
            rig.first.corruptReplyTo(any);
        QVERIFY(rig.identification.start(QStringLiteral("COM1"), {}));
        QVERIFY(rig.runUntilIdentified(5'000));
        QCOMPARE(rig.family(), 72);
        QVERIFY(!rig.identification.running());
        // Asked no more once answered.
        const int requests = rig.first.counters().requests;
        rig.time.advance(2'000);
        QCOMPARE(rig.first.counters().requests, requests);
    }

    void portThatIsNotThere()
    {
        Rig rig;
        // Without waiting: refused at once.
        QVERIFY(!rig.identification.start(QStringLiteral("COM7"), {}));
        // Waiting: the port is tried until it comes with its device.
        QVERIFY(rig.identification.start(QStringLiteral("COM7"), {true, false}));
        QVERIFY(!rig.runUntilIdentified(4'000));
        QVERIFY(rig.identification.running());
        rig.line.attach(QStringLiteral("COM7"), &rig.first);
        QVERIFY(rig.runUntilIdentified(3'000));
        QCOMPARE(rig.family(), 72);
    }

    void nextDeviceAfterTheOneBefore()
    {
        Rig rig;
        rig.line.attach(QStringLiteral("JIG"), &rig.first);
        QVERIFY(rig.identification.start(QStringLiteral("JIG"), {true, true}));
        // The unit before still answers: it does not count, however long it stays.
        QVERIFY(!rig.runUntilIdentified(10'000));
        QVERIFY(rig.first.counters().replies > 10);
        // Unplugged; a while later the next unit is there.
        rig.line.detach(QStringLiteral("JIG"));
        rig.time.advance(DeviceIdentification::GoneAfterMs + 500);
        QVERIFY(rig.identified.isEmpty());
        rig.line.attach(QStringLiteral("JIG"), &rig.second);
        QVERIFY(rig.runUntilIdentified(5'000));
        QCOMPARE(rig.family(), 73);
        QCOMPARE(rig.identified.count(), 1);
        rig.line.detach(QStringLiteral("JIG"));
    }

    void stoppedBeforeTheReportIsDelivered()
    {
        Rig rig;
        rig.line.attach(QStringLiteral("COM1"), &rig.first);
        QVERIFY(rig.identification.start(QStringLiteral("COM1"), {}));
        // The reply is in, its report still queued: a stop takes it back.
        QVERIFY(rig.time.runUntil([&] { return !rig.identification.running(); }, 2'000));
        rig.identification.stop();
        QCoreApplication::processEvents();
        QVERIFY(rig.identified.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestDeviceIdentification)
#include "tst_deviceidentification.moc"

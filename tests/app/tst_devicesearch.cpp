#include "VirtualDevice.h"
#include "VirtualLine.h"
#include "VirtualScheduler.h"
#include "VirtualSerialLink.h"
#include "app/DeviceSearch.h"
#include "app/PortNaming.h"
#include "app/SettingsStore.h"
#include "link/Frame.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <list>

namespace {
// The start window's search on a virtual line, with Windows port names.
struct SearchRig {
    QTemporaryDir dir;
    std::list<VirtualDevice> devices; // outlive the line they are attached to
    VirtualScheduler time;
    VirtualLine line{time};
    std::unique_ptr<VirtualSerialLink> link = line.createLink();
    SettingsStore settings{SettingsStore::brandKey("Brandok", dir.filePath("s.ini"))};
    WindowsPortNaming naming;
    DeviceSearch search{*link, time, settings, naming, BrandRecord::forCode(1)};

    VirtualDevice &attach(const QString &port, VirtualDevice::Model model)
    {
        VirtualDevice &device = devices.emplace_back(model);
        line.attach(port, &device);
        return device;
    }
    // Activation: open the stored port, identify, timers running from program start.
    void activate(const QString &port = "COM1", int baud = 9600)
    {
        search.startTimers();
        search.setBaudRate(baud);
        search.openPort(port);
        search.setState(DeviceSearch::Identify);
    }
    bool runUntilRecognised(qint64 limitMs)
    {
        return time.runUntil(
            [&] { return search.deviceFamily() != 0 && !search.progressRunning(); }, limitMs);
    }
};
} // namespace

class DeviceSearchTest : public QObject {
    Q_OBJECT
private slots:
    void recognisesEachModel_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("family");
        QTest::addColumn<QString>("label");
        QTest::newRow("orvan") << "orvan" << 72 << "Orvan GSM";
        QTest::newRow("lisket") << "lisket" << 73 << "Lisket GSM";
        QTest::newRow("tarmel") << "tarmel" << 74 << "Tarmel GSM";
        QTest::newRow("dovrin") << "dovrin" << 75 << "Dovrin GSM";
        QTest::newRow("norbeak") << "norbeak" << 76 << "Norbeak";
        QTest::newRow("kav-t08") << "kav-t08" << 62 << "KAV-T08";
    }
    void recognisesEachModel()
    {
        QFETCH(QString, model);
        QFETCH(int, family);
        QFETCH(QString, label);
        SearchRig rig;
        VirtualDevice &device = rig.attach("COM1", *VirtualDevice::parseModel(model));
        device.setAnswerBaud(9600);
        QSignalSpy start(&rig.search, &DeviceSearch::startButtonsEnabled);
        QSignalSpy tryOut(&rig.search, &DeviceSearch::tryOutButtonsEnabled);
        rig.activate();

        // Nothing goes out before the first poll tick, three seconds after start.
        rig.time.advance(2999);
        QCOMPARE(device.requestLog().size(), 0);
        QVERIFY(rig.runUntilRecognised(3200));
        QVERIFY(rig.time.elapsedMs() < 3200);
        QCOMPARE(rig.search.deviceFamily(), family);
        QCOMPARE(rig.search.statusText(), label);
        QCOMPARE(start.last().at(0).toBool(), true);
        QCOMPARE(tryOut.last().at(0).toBool(), false);
        QCOMPARE(device.requestLog().first(), Frame::readByte(255));
    }

    void gpsUnitAt4800IsFoundAfterTheFirstSpeedSwitch()
    {
        SearchRig rig;
        VirtualDevice &device = rig.attach("COM1", VirtualDevice::Model::Norbeak);
        device.setAnswerBaud(4800);
        QSignalSpy gps(&rig.search, &DeviceSearch::gpsChanged);
        rig.activate();
        QVERIFY(rig.runUntilRecognised(10000));
        QCOMPARE(rig.search.deviceFamily(), 76);
        QVERIFY(rig.search.gps());
        QCOMPARE(gps.size(), 1);
        QCOMPARE(rig.link->baudRate(), 4800);
        // Four requests at 9600, a tick to switch state, a tick to switch speed, then the first
        // request at 4800 answers: 3000 + 6 x 150 ms + the reply.
        QVERIFY2(rig.time.elapsedMs() >= 3900 && rig.time.elapsedMs() < 4000,
                 qPrintable(QString::number(rig.time.elapsedMs())));
    }

    void kelpoStartsAt4800()
    {
        SearchRig rig;
        VirtualDevice &device = rig.attach("COM1", VirtualDevice::Model::Norbeak);
        device.setAnswerBaud(4800);
        rig.activate("COM1", 4800);
        QVERIFY(rig.runUntilRecognised(3200));
        QVERIFY(!rig.search.gps());
    }

    void pollingGoesOnAfterRecognitionWithPauses()
    {
        SearchRig rig;
        VirtualDevice &device = rig.attach("COM1", VirtualDevice::Model::Orvan);
        rig.activate();
        QVERIFY(rig.runUntilRecognised(3200));
        device.clearLog();
        rig.time.advance(6000);
        // Each answer pauses three ticks: one request per 600 ms, and no speed switch.
        const auto requests = device.requestLog().size();
        QVERIFY2(requests >= 8 && requests <= 10, qPrintable(QString::number(requests)));
        QCOMPARE(rig.link->baudRate(), 9600);
        QVERIFY(!rig.search.gps());
    }

    void qzenNeedsTheFilterAll_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<int>("family");
        QTest::addColumn<bool>("startEnabled");
        QTest::newRow("ALL") << "ALL" << 72 << true;
        QTest::newRow("0") << "0" << 71 << false;
    }
    void qzenNeedsTheFilterAll()
    {
        QFETCH(QString, filter);
        QFETCH(int, family);
        QFETCH(bool, startEnabled);
        SearchRig rig;
        VirtualDevice &device = rig.attach("COM1", VirtualDevice::Model::Qzen);
        QSignalSpy shown(&rig.search, &DeviceSearch::familyShown);
        QSignalSpy start(&rig.search, &DeviceSearch::startButtonsEnabled);
        QSignalSpy qzen(&rig.search, &DeviceSearch::qzenRecognised);
        rig.search.setDeviceFilter(filter);
        rig.search.setSearchWord("Search");
        rig.activate();
        rig.time.advance(5000);
        QCOMPARE(shown.last().at(0).toInt(), 71); // "Gsm: 71" either way
        QCOMPARE(rig.search.deviceFamily(), family);
        QCOMPARE(!start.isEmpty(), startEnabled);
        QCOMPARE(qzen.size() > 0, startEnabled);
        if (startEnabled) {
            QCOMPARE(rig.search.statusText(), QString("Q-ZEN"));
        } else {
            QVERIFY(rig.search.progressRunning());
            QVERIFY(rig.search.statusText().isEmpty() ||
                    rig.search.statusText().startsWith("Search"));
            // An unknown code stops the speed alternation.
            QCOMPARE(rig.link->baudRate(), 9600);
        }
    }

    // A port that does not exist: polling goes on quietly, TX counts, RX stays 0.
    void missingPortIsSilent()
    {
        SearchRig rig;
        QSignalSpy errors(&rig.search, &DeviceSearch::errorMessage);
        rig.activate("COM7");
        rig.time.advance(3000 + 20 * 150);
        QVERIFY(!rig.link->isOpen());
        QCOMPARE(rig.search.txCount(), 21);
        QCOMPARE(rig.search.rxCount(), 0);
        QCOMPARE(errors.size(), 0);
    }

    void scanFindsPort12AndStoresTheLongForm()
    {
        SearchRig rig;
        VirtualDevice &device = rig.attach("\\\\.\\COM12", VirtualDevice::Model::Lisket);
        for (int n = 1; n <= 11; ++n)
            rig.line.addPort(WindowsPortNaming::nameForNumber(n));
        QSignalSpy selected(&rig.search, &DeviceSearch::portEntrySelected);
        QSignalSpy scanButton(&rig.search, &DeviceSearch::scanButtonEnabled);
        rig.search.setSearchWord("Keresés");
        rig.activate("COM1");
        rig.time.advance(3000);
        rig.search.startScan();
        QCOMPARE(scanButton.last().at(0).toBool(), false);
        QStringList labels;
        connect(&rig.search, &DeviceSearch::statusTextChanged,
                [&](const QString &t) { labels << t; });
        QVERIFY(rig.runUntilRecognised(20000));
        QCOMPARE(rig.settings.read("comport"), QString("\\\\.\\COM12"));
        QCOMPARE(selected.size(), 1);
        QCOMPARE(selected.first().at(0).toInt(), 11);
        QCOMPARE(scanButton.last().at(0).toBool(), true);
        QCOMPARE(rig.link->portName(), QString("\\\\.\\COM12"));
        QCOMPARE(rig.search.deviceFamily(), 73);
        const auto shows = [&](const QString &prefix) {
            return std::any_of(labels.begin(), labels.end(),
                               [&](const QString &l) { return l.startsWith(prefix); });
        };
        QVERIFY(shows("Keresés 5."));
        QVERIFY(shows("Keresés 12."));
    }

    // Answers whose data byte is 10 or 255 are no device: the scan goes on.
    void scanIgnoresDataBytes10And255()
    {
        SearchRig rig;
        for (int n = 1; n <= 4; ++n)
            rig.line.addPort(WindowsPortNaming::nameForNumber(n));
        rig.activate("COM1");
        rig.time.advance(3000);
        rig.search.startScan();
        for (const int data : {10, 255, 10, 255}) {
            // The virtual ports are silent; the test answers the request on whichever is open.
            QVERIFY(rig.time.runUntil([&] { return rig.search.state() == DeviceSearch::ScanCheck; },
                                      1000));
            emit rig.link->received(Frame::reply(0, 0xFF, std::uint8_t(data)));
            QVERIFY(rig.time.runUntil([&] { return rig.search.state() != DeviceSearch::ScanCheck; },
                                      1000));
            QCOMPARE(rig.search.state(), DeviceSearch::ScanOpen);
        }
        QCOMPARE(rig.search.scanPort(), 5);
        QCOMPARE(rig.settings.read("comport"), QString());
    }

    void badChecksumsAreCountedOnlyWhenTheRuleSaysSo()
    {
        SearchRig rig;
        rig.line.addPort("COM1");
        rig.activate("COM1");
        rig.time.advance(3000);
        QByteArray badComplement = Frame::reply(0, 0xFF, 'H');
        badComplement[4] = char(badComplement[4] + 1);
        QByteArray badSum = Frame::reply(0, 0xFF, 'H');
        badSum[5] = char(badSum[5] + 1);
        emit rig.link->received(badComplement);
        emit rig.link->received(badSum);
        emit rig.link->received(Frame::reply(0, 0xFF, 'H').repeated(2)); // two in one event
        emit rig.link->received(QByteArray(7, '\xAB'));                  // over-long chunk
        emit rig.link->received(QByteArray(3000, '\x55'));               // noise
        QCOMPARE(rig.search.rxCount(), 2);
        QCOMPARE(rig.search.badCount(), 1);
        QCOMPARE(rig.search.deviceFamily(), 0);
        const QByteArray good = Frame::reply(0, 0xFF, 'H');
        emit rig.link->received(good.left(2));
        emit rig.link->received(good.mid(2));
        QCOMPARE(rig.search.rxCount(), 3);
        QCOMPARE(rig.search.deviceFamily(), 72);
    }

    void progressAnimationCountsDots()
    {
        SearchRig rig;
        rig.line.addPort("COM1");
        QStringList labels;
        connect(&rig.search, &DeviceSearch::statusTextChanged,
                [&](const QString &t) { labels << t; });
        rig.search.setSearchWord("Search");
        rig.activate();
        rig.time.advance(500 * 7);
        QCOMPARE(labels, QStringList({"Search", "", "Search.", "Search..", "Search...",
                                      "Search....", "Search.....", "Search."}));
        // A language picked in the list clears the label; the next word is picked up.
        rig.search.restartProgress();
        rig.search.setSearchWord("Suchen");
        labels.clear();
        rig.time.advance(1000);
        QCOMPARE(labels, QStringList({"", "Suchen."}));
    }

    // A stored or typed port name with a control character never reaches the port; the search
    // says why, once, and keeps the stored port.
    void portNameWithAControlCharacterIsRefused()
    {
        SearchRig rig;
        QSignalSpy errors(&rig.search, &DeviceSearch::errorMessage);
        rig.attach("COM1", VirtualDevice::Model::Orvan);
        rig.activate(QStringLiteral("COM1") + QChar(0));
        rig.time.advance(3000 + 20 * 150);
        QVERIFY(!rig.link->isOpen());
        QCOMPARE(rig.search.rxCount(), 0);
        QCOMPARE(errors.size(), 1);
        const QString message = errors.first().at(0).toString();
        QVERIFY2(message.contains(QStringLiteral("vezérlőkarakter")), qPrintable(message));

        rig.settings.write("comport", "/dev/ttyUSB0");
        PathPortNaming paths([] { return QStringList{"/dev/ttyUSB0"}; });
        DeviceSearch typed{*rig.link, rig.time, rig.settings, paths, BrandRecord::forCode(1)};
        QSignalSpy typedErrors(&typed, &DeviceSearch::errorMessage);
        typed.pickPortEntry(-1, QStringLiteral("/dev/pts/3\x01"));
        QCOMPARE(typedErrors.size(), 1);
        QCOMPARE(typedErrors.first().at(0).toString(), message);
        QCOMPARE(rig.settings.read("comport"), QString("/dev/ttyUSB0"));
    }

    void pickingAPortStoresItAtOnce()
    {
        SearchRig rig;
        QSignalSpy errors(&rig.search, &DeviceSearch::errorMessage);
        rig.activate();
        rig.search.pickPortEntry(2, "COM3");
        QCOMPARE(rig.settings.read("comport"), QString("COM3"));
        QCOMPARE(rig.search.state(), DeviceSearch::ReconnectClose);
        rig.search.pickPortEntry(4, "Válaszon COM portot");
        QCOMPARE(errors.size(), 1);
        QCOMPARE(errors.first().at(0).toString(), QString("ERROR"));
        QCOMPARE(rig.settings.read("comport"), QString("COM3"));
        rig.time.advance(3000 + 150 * 3);
        QCOMPARE(rig.search.portName(), QString("COM3"));
        QCOMPARE(rig.search.state(), DeviceSearch::Identify);
    }

    void startHandsThePortOver()
    {
        SearchRig rig;
        VirtualDevice &device = rig.attach("COM1", VirtualDevice::Model::Orvan);
        QSignalSpy open(&rig.search, &DeviceSearch::openWindowRequested);
        rig.activate();
        QVERIFY(!rig.search.startDevice()); // nothing found yet
        QVERIFY(rig.runUntilRecognised(3200));
        QVERIFY(rig.search.startDevice());
        QVERIFY(!rig.link->isOpen());
        rig.time.advance(1299);
        QCOMPARE(open.size(), 0);
        rig.time.advance(1);
        QCOMPARE(open.size(), 1);
        QCOMPARE(open.first().at(0).toInt(), 72);
        QCOMPARE(rig.search.state(), DeviceSearch::Idle);
        rig.time.advance(200);
        QVERIFY(rig.search.portReleased());
        QVERIFY(!rig.link->isOpen());
        // The port is free for the device window.
        auto other = rig.line.createLink();
        QVERIFY(other->open("COM1"));
    }
};

QTEST_GUILESS_MAIN(DeviceSearchTest)
#include "tst_devicesearch.moc"

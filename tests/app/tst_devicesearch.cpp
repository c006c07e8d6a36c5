/*
 * Drives DeviceSearch over a virtual serial line with a virtual clock, so every timing assertion
 * is in exact simulated milliseconds. SearchRig builds the search from a temporary settings file,
 * virtual devices attached to named ports, one link and Windows port naming. Its activation
 * helpers repeat the start window's call order. Tests advance the virtual clock and then check the
 * requests on the wire, the signals captured by QSignalSpy, the search state and its counters. The
 * cases cover recognition of each model, the switch to 4800 baud, pauses between polls, the Q-ZEN
 * filter, missing and scanned ports, frame checks, the progress animation, port-name checks and
 * the compact edition.
 */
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
    // Members are built in declaration order: the directory before the settings file inside it,
    // the clock before the line, and the link before the search that uses it. They are destroyed
    // in reverse order. A std::list keeps earlier devices at fixed addresses when more are
    // attached; the line holds pointers to them.
    QTemporaryDir dir;
    std::list<VirtualDevice> devices; // outlive the line they are attached to
    VirtualScheduler time;
    VirtualLine line{time};
    std::unique_ptr<VirtualSerialLink> link = line.createLink();
    SettingsStore settings{SettingsStore::brandKey("Brandok", dir.filePath("s.ini"))};
    WindowsPortNaming naming;
    // The search is declared last, so every member it refers to already exists when it is built.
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
        // Timers start first, then the speed is set, the stored port opened and identification
        // begun. activateCompact instead sets compact mode before the timers and sets no speed.
        search.startTimers();
        search.setBaudRate(baud);
        search.openPort(port);
        search.setState(DeviceSearch::Identify);
    }
    // A compact edition's activation: the search takes its speed from "mode" itself.
    void activateCompact(const QString &port = "COM1")
    {
        search.setCompact(true);
        search.startTimers();
        search.openPort(port);
        search.setState(DeviceSearch::Identify);
    }
    // The requests that went out on the wire, in order.
    QList<QByteArray> requestsOnTheWire() const
    {
        // The line's trace records both directions; only the bytes sent towards devices are kept,
        // in the order they were sent.
        QList<QByteArray> sent;
        for (const VirtualLine::TraceEntry &e : line.trace())
            if (e.direction == VirtualLine::Direction::ToDevice)
                sent << e.bytes;
        return sent;
    }
    bool runUntilRecognised(qint64 limitMs)
    {
        // Recognised means a nonzero family with the progress animation stopped, reached within
        // limitMs of virtual time.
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
        // Each row gives a model name for VirtualDevice::parseModel, the family code the search
        // must report and its status label.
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
        // The parsed model is dereferenced without a check, so every row's name must parse.
        VirtualDevice &device = rig.attach("COM1", *VirtualDevice::parseModel(model));
        device.setAnswerBaud(9600);
        QSignalSpy start(&rig.search, &DeviceSearch::startButtonsEnabled);
        QSignalSpy tryOut(&rig.search, &DeviceSearch::tryOutButtonsEnabled);
        rig.activate();

        // Nothing goes out before the first poll tick, three seconds after start.
        rig.time.advance(2999);
        QCOMPARE(device.requestLog().size(), 0);
        // Recognition must come from the first poll tick at 3000 ms plus a single reply, within
        // 200 ms.
        QVERIFY(rig.runUntilRecognised(3200));
        QVERIFY(rig.time.elapsedMs() < 3200);
        QCOMPARE(rig.search.deviceFamily(), family);
        QCOMPARE(rig.search.statusText(), label);
        // After recognition the last signal enables the start buttons and disables the try-out
        // buttons.
        QCOMPARE(start.last().at(0).toBool(), true);
        QCOMPARE(tryOut.last().at(0).toBool(), false);
        // The first request the device received is the identification read of byte 255.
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
        // The link itself was left at 4800 baud, and gpsChanged fired exactly once.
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
        // Starting at 4800 finds the unit on the first request. Because no speed switch happened,
        // gps stays false, unlike the previous case.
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
        // Six seconds at one request per 600 ms makes about ten requests. The range 8 to 10 allows
        // for where the window falls against the tick boundaries.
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
        // With "ALL" the Q-ZEN is recognised as family 72 and can be started. With "0" it stays 71
        // and neither the start buttons nor qzenRecognised fire.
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
            // The progress animation keeps running, so the status shows the search word or is
            // blank.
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
        // The first tick at 3000 ms plus twenty more at 150 ms each gives 21 requests. They are
        // counted as sent although the port never opened.
        rig.time.advance(3000 + 20 * 150);
        QVERIFY(!rig.link->isOpen());
        QCOMPARE(rig.search.txCount(), 21);
        QCOMPARE(rig.search.rxCount(), 0);
        QCOMPARE(errors.size(), 0);
    }

    void scanFindsPort12AndStoresTheLongForm()
    {
        SearchRig rig;
        // In C++ this literal is the long Windows form of COM12. Ports 1 to 11 are added without
        // devices, so the scan has to pass all of them.
        VirtualDevice &device = rig.attach("\\\\.\\COM12", VirtualDevice::Model::Lisket);
        for (int n = 1; n <= 11; ++n)
            rig.line.addPort(WindowsPortNaming::nameForNumber(n));
        QSignalSpy selected(&rig.search, &DeviceSearch::portEntrySelected);
        QSignalSpy scanButton(&rig.search, &DeviceSearch::scanButtonEnabled);
        // The search word is the progress prefix. The labels checked below show the scan's port
        // number after it.
        rig.search.setSearchWord("Keresés");
        rig.activate("COM1");
        rig.time.advance(3000);
        rig.search.startScan();
        QCOMPARE(scanButton.last().at(0).toBool(), false);
        QStringList labels;
        // Connected after startScan, so only labels shown during the scan are collected.
        connect(&rig.search, &DeviceSearch::statusTextChanged,
                [&](const QString &t) { labels << t; });
        QVERIFY(rig.runUntilRecognised(20000));
        QCOMPARE(rig.settings.read("comport"), QString("\\\\.\\COM12"));
        QCOMPARE(selected.size(), 1);
        // The twelfth entry, at index 11, is selected; pickPortEntry also uses zero-based indexes,
        // with index 2 for COM3.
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
        // Each reply takes the search from ScanCheck back to ScanOpen on the next port. After four
        // such replies the scan is at port 5 and no port has been stored.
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
        // Two copies of a valid reply, each with one byte altered: byte 4 in one, byte 5 in the
        // other.
        QByteArray badComplement = Frame::reply(0, 0xFF, 'H');
        badComplement[4] = char(badComplement[4] + 1);
        QByteArray badSum = Frame::reply(0, 0xFF, 'H');
        badSum[5] = char(badSum[5] + 1);
        emit rig.link->received(badComplement);
        emit rig.link->received(badSum);
        emit rig.link->received(Frame::reply(0, 0xFF, 'H').repeated(2)); // two in one event
        emit rig.link->received(QByteArray(7, '\xAB'));                  // over-long chunk
        emit rig.link->received(QByteArray(3000, '\x55'));               // noise
        // Of the five chunks above, two count as received and one as bad, and none of them sets a
        // family.
        QCOMPARE(rig.search.rxCount(), 2);
        QCOMPARE(rig.search.badCount(), 1);
        QCOMPARE(rig.search.deviceFamily(), 0);
        const QByteArray good = Frame::reply(0, 0xFF, 'H');
        // A valid reply split over two events is joined: the received count rises to 3 and the
        // reply's data gives family 72.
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
        // Seven steps of 500 ms. After the word and then a blank, the dots grow by one per step up
        // to five, then start again at one.
        rig.time.advance(500 * 7);
        QCOMPARE(labels, QStringList({"Search", "", "Search.", "Search..", "Search...",
                                      "Search....", "Search.....", "Search."}));
        // A language picked in the list clears the label; the next word is picked up.
        rig.search.restartProgress();
        rig.search.setSearchWord("Suchen");
        labels.clear();
        // Two steps: the label cleared by the restart, then the new word with one dot.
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
        // A NUL character appended to the port name keeps the port closed for the whole run and
        // produces exactly one error.
        rig.activate(QStringLiteral("COM1") + QChar(0));
        rig.time.advance(3000 + 20 * 150);
        QVERIFY(!rig.link->isOpen());
        QCOMPARE(rig.search.rxCount(), 0);
        QCOMPARE(errors.size(), 1);
        const QString message = errors.first().at(0).toString();
        QVERIFY2(message.contains(QStringLiteral("vezérlőkarakter")), qPrintable(message));

        // A second search on the same link and settings, using path naming: a typed name ending in
        // a control character produces the same message and leaves the stored path unchanged.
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
        // Picking an entry writes it to the settings at once and moves the search to
        // ReconnectClose.
        rig.search.pickPortEntry(2, "COM3");
        QCOMPARE(rig.settings.read("comport"), QString("COM3"));
        QCOMPARE(rig.search.state(), DeviceSearch::ReconnectClose);
        // Picking the list's prompt entry is reported as "ERROR", and the stored port stays COM3.
        rig.search.pickPortEntry(4, "Válaszon COM portot");
        QCOMPARE(errors.size(), 1);
        QCOMPARE(errors.first().at(0).toString(), QString("ERROR"));
        QCOMPARE(rig.settings.read("comport"), QString("COM3"));
        // Three 150 ms ticks after the first poll, the search has reopened on COM3 and returned to
        // Identify.
        rig.time.advance(3000 + 150 * 3);
        QCOMPARE(rig.search.portName(), QString("COM3"));
        QCOMPARE(rig.search.state(), DeviceSearch::Identify);
    }

    // The compact search: four identification requests, then four of the second request, in
    // turn, at 9600 baud for ever; nothing else goes out and the speed never changes.
    void compactSearchAlternatesTheTwoRequests()
    {
        SearchRig rig;
        rig.line.addPort("COM1");
        QSignalSpy gps(&rig.search, &DeviceSearch::gpsChanged);
        rig.activateCompact();
        rig.time.advance(3000 + 15 * 150);
        // The expected request bytes; the second one must equal what compactSecondRequest returns.
        const QByteArray identify = QByteArray::fromHex("0000ff0001fe");
        const QByteArray second = QByteArray::fromHex("a0fe0000629d");
        QCOMPARE(DeviceSearch::compactSecondRequest(), second);
        QList<QByteArray> expected;
        // 3000 ms plus fifteen more ticks makes sixteen requests: two rounds of four
        // identification requests followed by four second requests.
        for (int round = 0; round < 2; ++round)
            expected << identify << identify << identify << identify << second << second << second
                     << second;
        QCOMPARE(rig.requestsOnTheWire(), expected);
        for (const VirtualLine::TraceEntry &e : rig.line.trace())
            QCOMPARE(e.baud, 9600);
        QCOMPARE(gps.size(), 0);
        QCOMPARE(rig.search.state(), DeviceSearch::Identify);
    }

    // Each module of the older line opens its window on its first answer, without a start
    // button. The GPRS-CID module keeps the port open for its page and is asked nothing more;
    // the others release the port at once.
    void compactCodesOpenTheirWindowAtOnce_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("family");
        QTest::addColumn<QString>("label");
        // Each row gives the compact edition's model, the family that opens its window and the
        // status label shown.
        QTest::newRow("gprs-cid") << "gprs-cid" << 30 << "O-GPRS-CID found";
        QTest::newRow("converter") << "converter" << 50 << "GPRS to ContacdID konverter";
        QTest::newRow("kelpo") << "kelpo" << 60 << "O_GPS_KELPO";
        QTest::newRow("zone module") << "zone-module" << 61 << "O_GPS_SKELDA";
        QTest::newRow("four-input") << "four-input" << 70 << "O-4";
        QTest::newRow("qzen-compact") << "qzen-compact" << 71 << "Q-ZEN";
        QTest::newRow("qzen") << "qzen" << 71 << "Q-ZEN";
        QTest::newRow("one-input") << "one-input" << 80 << "O-1";
        QTest::newRow("gps-module") << "gps-module" << 90 << "O-GPS";
        QTest::newRow("cid-module") << "cid-module" << 100 << "O_CID";
    }
    void compactCodesOpenTheirWindowAtOnce()
    {
        QFETCH(QString, model);
        QFETCH(int, family);
        QFETCH(QString, label);
        SearchRig rig;
        VirtualDevice &device = rig.attach("COM1", *VirtualDevice::parseModel(model));
        device.setAnswerBaud(9600); // the Kelpo tracker too: "mode" is not "KELPO" here
        QSignalSpy open(&rig.search, &DeviceSearch::openWindowRequested);
        QSignalSpy shown(&rig.search, &DeviceSearch::familyShown);
        rig.activateCompact();
        // The window request must come within the first poll's reply.
        QVERIFY(rig.time.runUntil([&] { return !open.isEmpty(); }, 3200));
        QCOMPARE(open.size(), 1);
        QCOMPARE(open.first().at(0).toInt(), family);
        QCOMPARE(shown.last().at(0).toInt(), family);
        QCOMPARE(rig.search.deviceFamily(), family);
        QCOMPARE(rig.search.statusText(), label);
        QVERIFY(!rig.search.progressRunning());
        // The first request was answered: no start button, no open-window delay.
        QVERIFY(rig.time.elapsedMs() < 3050);

        // Three more seconds bring no further requests and no second window request.
        rig.time.advance(3000);
        QCOMPARE(device.requestLog(), QList<QByteArray>{Frame::readByte(255)});
        QCOMPARE(open.size(), 1);
        // Only the GPRS-CID family keeps the link open in its own state. Every other family goes
        // Idle and releases the port, which a fresh link can then open.
        if (family == 30) {
            QCOMPARE(rig.search.state(), DeviceSearch::GprsCid);
            QVERIFY(rig.link->isOpen());
            QVERIFY(!rig.search.portReleased());
        } else {
            QCOMPARE(rig.search.state(), DeviceSearch::Idle);
            QVERIFY(rig.search.portReleased());
            QVERIFY(!rig.link->isOpen());
            QVERIFY(rig.line.createLink()->open("COM1"));
        }
    }

    // The full edition's codes and a code nobody knows: shown as a
    // number, nothing opens, and the search goes on with its pause after every answer.
    void compactSearchIgnoresOtherCodes_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("family");
        QTest::newRow("kav-t08 62") << "kav-t08" << 62;
        QTest::newRow("orvan 72") << "orvan" << 72;
        QTest::newRow("lisket 73") << "lisket" << 73;
        QTest::newRow("tarmel 74") << "tarmel" << 74;
        QTest::newRow("dovrin 75") << "dovrin" << 75;
        QTest::newRow("norbeak 76") << "norbeak" << 76;
    }
    void compactSearchIgnoresOtherCodes()
    {
        QFETCH(QString, model);
        QFETCH(int, family);
        SearchRig rig;
        VirtualDevice &device = rig.attach("COM1", *VirtualDevice::parseModel(model));
        QSignalSpy open(&rig.search, &DeviceSearch::openWindowRequested);
        QSignalSpy shown(&rig.search, &DeviceSearch::familyShown);
        rig.activateCompact();
        // 3000 ms plus thirty ticks; throughout, no window opens and identification continues.
        rig.time.advance(3000 + 30 * 150);
        QCOMPARE(open.size(), 0);
        QCOMPARE(rig.search.state(), DeviceSearch::Identify);
        QVERIFY(rig.link->isOpen());
        QVERIFY(!shown.isEmpty());
        QCOMPARE(shown.last().at(0).toInt(), family);
        QVERIFY(rig.search.progressRunning());
        // Each answered identification request is followed by three quiet ticks; the second
        // request is not answered and goes out on every tick.
        const QByteArray identify = Frame::readByte(255);
        const QByteArray second = DeviceSearch::compactSecondRequest();
        QList<qint64> times;
        QList<QByteArray> sent;
        for (const VirtualLine::TraceEntry &e : rig.line.trace())
            if (e.direction == VirtualLine::Direction::ToDevice) {
                times << e.startUs / 1000;
                sent << e.bytes;
            }
        // Answered identification requests are 600 ms apart. The unanswered second requests follow
        // every 150 ms from 5400 to 5850, and identification resumes at 6000.
        const QList<QByteArray> expected{identify, identify, identify, identify, second,
                                         second,   second,   second,   identify, identify};
        QCOMPARE(sent.first(10), expected);
        QCOMPARE(times.first(10),
                 (QList<qint64>{3000, 3600, 4200, 4800, 5400, 5550, 5700, 5850, 6000, 6600}));
        QCOMPARE(device.requestLog().first(4), (QList<QByteArray>(4, identify)));
    }

    void compactSearchIgnoresAnUnknownCode()
    {
        SearchRig rig;
        rig.line.addPort("COM1");
        QSignalSpy open(&rig.search, &DeviceSearch::openWindowRequested);
        QSignalSpy shown(&rig.search, &DeviceSearch::familyShown);
        rig.activateCompact();
        rig.time.advance(3000);
        emit rig.link->received(Frame::reply(0, 0xFF, 'X'));
        // One reply to the request at 3000 ms, then ten ticks, three of them paused: 1 + 10 − 3 =
        // 8 requests.
        rig.time.advance(10 * 150);
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.first().at(0).toInt(), int('X'));
        QCOMPARE(open.size(), 0);
        QCOMPARE(rig.search.state(), DeviceSearch::Identify);
        QVERIFY(rig.search.statusText() != QLatin1String("Q-ZEN"));
        // The search goes on after the pause.
        QCOMPARE(rig.requestsOnTheWire().size(), 1 + 10 - 3);
    }

    // "mode" = "KELPO": the whole search runs at 4800 baud and finds the tracker.
    void compactSearchRunsAt4800InKelpoMode()
    {
        SearchRig rig;
        // The "mode" setting is written before activation, since the compact search reads it when
        // it starts.
        rig.settings.write("mode", "KELPO");
        VirtualDevice &device = rig.attach("COM1", VirtualDevice::Model::Kelpo);
        QCOMPARE(device.answerBaud(), 4800);
        QSignalSpy open(&rig.search, &DeviceSearch::openWindowRequested);
        rig.activateCompact();
        QVERIFY(rig.time.runUntil([&] { return !open.isEmpty(); }, 3200));
        QCOMPARE(open.first().at(0).toInt(), 60);
        QVERIFY(!rig.line.trace().isEmpty());
        for (const VirtualLine::TraceEntry &e : rig.line.trace())
            QCOMPARE(e.baud, 4800);

        // Without it, 9600 for ever: a tracker that answers only at 4800 is never found.
        SearchRig plain;
        plain.attach("COM1", VirtualDevice::Model::Kelpo);
        QSignalSpy none(&plain.search, &DeviceSearch::openWindowRequested);
        plain.activateCompact();
        plain.time.advance(3000 + 40 * 150);
        QCOMPARE(none.size(), 0);
        QCOMPARE(plain.link->baudRate(), 9600);
        // The first tick plus forty more makes 41 requests, all at 9600 baud, and none of them is
        // answered.
        QCOMPARE(plain.requestsOnTheWire().size(), 41);
    }

    void startHandsThePortOver()
    {
        SearchRig rig;
        VirtualDevice &device = rig.attach("COM1", VirtualDevice::Model::Orvan);
        QSignalSpy open(&rig.search, &DeviceSearch::openWindowRequested);
        rig.activate();
        // startDevice refuses before anything is recognised. Once it succeeds, the link closes and
        // the window request follows exactly 1300 ms later.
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
        // A further 200 ms later the search reports the port released.
        rig.time.advance(200);
        QVERIFY(rig.search.portReleased());
        QVERIFY(!rig.link->isOpen());
        // The port is free for the device window.
        auto other = rig.line.createLink();
        QVERIFY(other->open("COM1"));
    }
};

// Runs without a widget application. The moc include is needed because the Q_OBJECT test class is
// defined in this .cpp file.
QTEST_GUILESS_MAIN(DeviceSearchTest)
#include "tst_devicesearch.moc"

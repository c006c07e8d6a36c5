/*
 * Five older device exchanges are exercised against AuxRig's virtual device and virtual clock: the
 * tracker, the zone module, the alarm converter, the GPRS CID module, and the shared digit-code
 * cleaning. Most tests follow one path: set bytes or faults on rig.device, start a read or write
 * on an exchange built over rig.engine, then run virtual time until the engine is idle. They then
 * check the spies, the requests the device logged under a command code, and the device's memory.
 * Each write test first completes a read, because the shown write calls refuse with a message
 * until a read has succeeded. Fault injection (silence, corrupted, truncated, delayed or
 * duplicated replies) checks that every exchange retries or fails cleanly and leaves the engine
 * free.
 */
#include "AuxRig.h"
#include "devices/AuxFrames.h"
#include "devices/ConverterExchange.h"
#include "devices/DigitCodes.h"
#include "devices/GprsCidExchange.h"
#include "devices/TrackerExchange.h"
#include "devices/ZoneModuleExchange.h"

#include <QSignalSpy>
#include <QTest>

using Model = VirtualDevice::Model;

class TestOlderExchanges : public QObject {
    Q_OBJECT
private slots:
    // QtTest runs each private slot as a test, and a slot ending in _data supplies the rows for
    // the slot of the same name.
    void trackerChecks_data();
    void trackerChecks();
    void trackerReadsEveryByte();
    void trackerWritesOnlyAfterRead();
    void trackerApnLayout_data();
    void trackerApnLayout();
    void trackerSilentMidWrite();
    void trackerOlderGeneration();
    void zoneCoordinates_data();
    void zoneCoordinates();
    void zoneBlockBytes();
    void zoneReadAndWrite();
    void digitCodes_data();
    void digitCodes();
    void converterReadWrite();
    void converterLateAnswersOwed();
    void converterNotices();
    void converterGivesUpOnSilence();
    void gprsCidPeriods_data();
    void gprsCidPeriods();
    void gprsCidReadWrite();
    void gprsCidIgnoresWrongEcho();
};

void TestOlderExchanges::trackerChecks_data()
{
    QTest::addColumn<QString>("ip");
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("apn");
    QTest::addColumn<bool>("older");
    QTest::addColumn<QString>("refusal");
    // Addresses must be in the fixed 15-character form with three digits per group. An empty
    // refusal means the settings are accepted.
    const QString ok = QStringLiteral("192.000.002.015");
    QTest::newRow("padded address") << ok << "05000"
                                    << "internet" << false << "";
    QTest::newRow("unpadded address")
        << "192.0.2.15"
        << "05000"
        << "internet" << false << "Nem megfelelő hosszúságú a megadott IP cim";
    // The two string parts join to 15 characters with the dots moved. The letters row shows that
    // non-digits draw the same dot message.
    QTest::newRow("dot misplaced") << "1920.00.002.01"
                                      "5"
                                   << "05000"
                                   << "x" << false << "Tizedespont nem megfelelő helyen...";
    QTest::newRow("letters") << "192.0a0.002.015"
                             << "05000"
                             << "x" << false << "Tizedespont nem megfelelő helyen...";
    QTest::newRow("short port") << ok << "500"
                                << "x" << false << "Nem megfelelő hosszúságú a megadott PORT cim";
    // Thirty-three characters is one over the 32 the APN field holds. The older generation ignores
    // both the port and the APN, so an empty port and a 40-character APN pass.
    QTest::newRow("long apn")
        << ok << "05000" << QString(33, u'a') << false
        << "Túl hosszú APN név Kérem vegye fel a kapcsolatot a fejlesztőkkel...";
    QTest::newRow("older skips port and apn") << ok << "" << QString(40, u'a') << true << "";
}

void TestOlderExchanges::trackerChecks()
{
    QFETCH(QString, ip);
    QFETCH(QString, port);
    QFETCH(QString, apn);
    QFETCH(bool, older);
    QFETCH(QString, refusal);
    // The fourth field (the motion sensor flag) plays no part in the check. The result is the
    // refusal text, empty when the settings pass.
    QCOMPARE(TrackerExchange::check({ip, port, apn, false}, older), refusal);
}

void TestOlderExchanges::trackerReadsEveryByte()
{
    AuxRig rig(Model::Kelpo, TrackerExchange::Baud);
    // Setting byte 15 to 2 before the read is what makes the decoded settings report the motion
    // sensor as off.
    rig.device.setByte(15, 2);
    TrackerExchange tracker(rig.engine);
    QSignalSpy finished(&tracker, &TrackerExchange::readFinished);
    QVERIFY(tracker.read());
    QVERIFY(rig.runUntilIdle());
    QCOMPARE(finished.size(), 1);
    const auto reads = rig.requests(0x00);
    // The tracker reads one byte per request, MemoryBytes requests in all, ending at address 254.
    // The memory comparison therefore covers addresses 0 to 254.
    QCOMPARE(reads.size(), TrackerExchange::MemoryBytes);
    QCOMPARE(reads.first(), QByteArray::fromHex("000000000 0ff"));
    QCOMPARE(reads.last(), Frame::readByte(254));
    QCOMPARE(tracker.memory().first(255), rig.memory(0, 255));
    const TrackerExchange::Settings s = tracker.settings();
    QCOMPARE(s.ip, QStringLiteral("192.000.002.010"));
    QCOMPARE(s.port, QStringLiteral("05000"));
    QCOMPARE(s.apn, QStringLiteral("internet"));
    QVERIFY(s.motionSensorOff);
}

void TestOlderExchanges::trackerWritesOnlyAfterRead()
{
    AuxRig rig(Model::Kelpo, TrackerExchange::Baud);
    TrackerExchange tracker(rig.engine);
    const TrackerExchange::Settings s{"010.001.002.003", "08080", "apn", true};
    // A write before any read is refused with a message. Even after 5000 of virtual time, no
    // request reaches the device.
    QVERIFY(!tracker.write(s).isEmpty());
    rig.time.advance(5000);
    QVERIFY(rig.device.requestLog().isEmpty());
}

void TestOlderExchanges::trackerApnLayout_data()
{
    QTest::addColumn<QString>("apn");
    QTest::addColumn<QByteArray>("expected"); // addresses 128-160
    // Addresses 128 to 159 hold the APN. A full 32 characters leave no room for an end mark. A
    // 10-character name is followed by 0xFF and 21 zeros, so 10 + 1 + 21 = 32, and address 160
    // then shows the IP's first character.
    QTest::newRow("32 characters") << QString(32, u'q') << QByteArray(32, 'q') + "0";
    QTest::newRow("10 characters")
        << "abcdefghij" << QByteArray("abcdefghij\xFF") + QByteArray(21, '\0') + "0";
}

void TestOlderExchanges::trackerApnLayout()
{
    QFETCH(QString, apn);
    QFETCH(QByteArray, expected);
    AuxRig rig(Model::Kelpo, TrackerExchange::Baud);
    TrackerExchange tracker(rig.engine);
    tracker.read();
    QVERIFY(rig.runUntilIdle());
    QSignalSpy written(&tracker, &TrackerExchange::written);
    QCOMPARE(tracker.write({"010.001.002.003", "08080", apn, false}), QString());
    QVERIFY(rig.runUntilIdle());
    QCOMPARE(written.size(), 1);
    // The IP address is written after the APN, so address 160 holds its first character.
    QCOMPARE(rig.memory(128, 33), expected);
    // The address and port go to 160 as one 21-character text, 15 + 1 + 5, joined by a slash.
    QCOMPARE(rig.memory(160, 21), QByteArray("010.001.002.003/08080"));
    // The tracker's own copy is updated to match what it wrote, for the 254 bytes compared.
    QCOMPARE(rig.memory(0, 254), tracker.memory().first(254));
}

void TestOlderExchanges::trackerSilentMidWrite()
{
    AuxRig rig(Model::Kelpo, TrackerExchange::Baud);
    TrackerExchange tracker(rig.engine);
    tracker.read();
    QVERIFY(rig.runUntilIdle());
    QSignalSpy written(&tracker, &TrackerExchange::written);
    QCOMPARE(tracker.write({"010.001.002.003", "08080", "net", true}), QString());
    // The silence begins once at least 100 byte writes have gone out, so the write is caught
    // part-way.
    rig.time.runUntil([&] { return rig.requests(0x01).size() >= 100; }, 60'000);
    rig.device.silenceForMs(20'000);
    // With one second of silence still left, the write is still running and has not reported. It
    // must wait out a 20-second gap rather than fail.
    rig.time.advance(19'000);
    QVERIFY(rig.engine.busy());
    QCOMPARE(written.size(), 0);
    QVERIFY(rig.runUntilIdle());
    QCOMPARE(written.size(), 1);
    // Writing the motion sensor as off leaves 1 in byte 15, and the address written before and
    // after the gap is whole.
    QCOMPARE(rig.device.byteAt(15), 1);
    QCOMPARE(rig.memory(160, 15), QByteArray("010.001.002.003"));
}

void TestOlderExchanges::trackerOlderGeneration()
{
    AuxRig rig(Model::Kelpo, TrackerExchange::Baud);
    TrackerExchange tracker(rig.engine);
    tracker.setOlderGeneration(true);
    QSignalSpy bad(&tracker, &TrackerExchange::badBlocksChanged);
    QSignalSpy finished(&tracker, &TrackerExchange::readFinished);
    // One corrupted reply is counted as a bad block, yet the read still finishes and decodes the
    // IP from the older block.
    rig.device.corruptReplies(1);
    QVERIFY(tracker.read());
    QVERIFY(rig.runUntilIdle());
    QCOMPARE(tracker.badBlocks(), 1);
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.first().first().value<TrackerExchange::Settings>().ip,
             QStringLiteral("010.000.000.001"));

    const QByteArray before = rig.memory(VirtualDevice::KelpoOlderBlockOffset, 64);
    rig.device.clearLog();
    QSignalSpy written(&tracker, &TrackerExchange::written);
    // The older generation's write does not look at the port or the APN.
    QCOMPARE(tracker.write({"192.168.001.020", "", QString(40, u'x'), false}), QString());
    QVERIFY(rig.runUntilIdle());
    QCOMPARE(written.size(), 1);
    // The older write is read-modify-write: the 64-byte block read earlier is kept, and the IP's
    // 15 characters go to every other byte from 18. So '1' lands at 18 and the last '0' at 18 + 2
    // × 14 = 46.
    QByteArray expected = before;
    const QByteArray ip = "192.168.001.020";
    for (int i = 0; i < 15; ++i)
        expected[18 + 2 * i] = ip[i];
    QCOMPARE(rig.memory(VirtualDevice::KelpoOlderBlockOffset, 64), expected);
    const auto log = rig.device.requestLog();
    // Exactly two requests go out: a block read at 0x62, then a block write at 0x62 carrying the
    // 64 bytes and their data sum as the last byte.
    QCOMPARE(log.size(), 2);
    QCOMPARE(log[0], Frame::encode(0, 0x40, 0x62, 0));
    QCOMPARE(log[1], Frame::encode(0, 0x80, 0x62, 0) + expected + char(Frame::dataSum(expected)));
}

void TestOlderExchanges::zoneCoordinates_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("shown");
    // A coordinate is an optional minus sign, digits, a dot and exactly four decimals, held as
    // ten-thousandths. For example, 46.2530 becomes 462530 and -0.0500 becomes -500. Surrounding
    // spaces are trimmed. Empty input and "0." both parse as 0, which is shown as an empty field.
    QTest::newRow("positive") << "46.2530" << true << 462530 << "46.2530";
    QTest::newRow("negative") << "-19.0500" << true << -190500 << "-19.0500";
    QTest::newRow("below one") << "-0.0500" << true << -500 << "-0.0500";
    QTest::newRow("spaces") << " 46.2530 " << true << 462530 << "46.2530";
    QTest::newRow("empty") << "" << true << 0 << "";
    QTest::newRow("zero dot") << "0." << true << 0 << "";
    QTest::newRow("two decimals") << "46.25" << false << 0 << "";
    QTest::newRow("comma") << "46,2530" << false << 0 << "";
    QTest::newRow("no dot") << "462530" << false << 0 << "";
    QTest::newRow("letters") << "4a.2530" << false << 0 << "";
    // The rows refuse a comma, a missing dot, two decimals, letters, a leading plus, and nine
    // digits before the dot.
    QTest::newRow("too many digits") << "123456789.2530" << false << 0 << "";
    QTest::newRow("plus") << "+46.2530" << false << 0 << "";
}

void TestOlderExchanges::zoneCoordinates()
{
    QFETCH(QString, typed);
    QFETCH(bool, valid);
    QFETCH(int, value);
    QFETCH(QString, shown);
    const auto parsed = ZoneModuleExchange::parseCoordinate(typed);
    QCOMPARE(parsed.has_value(), valid);
    if (valid) {
        QCOMPARE(*parsed, value);
        // Formatting is checked only on valid input, where it must give back the shown text.
        QCOMPARE(ZoneModuleExchange::formatCoordinate(*parsed), shown);
    }
}

void TestOlderExchanges::zoneBlockBytes()
{
    // Two zones of four coordinates fill one 64-byte block. The test pins only its first 16 and
    // last 8 bytes.
    const QByteArray block =
        ZoneModuleExchange::encodeBlock({462530, -190500, 0, 1}, {0, 0, 0, -1});
    QCOMPARE(block.size(), 64);
    QCOMPARE(block.first(16), QByteArray::fromHex("c20c0e0c070c000c dc0c170cfd0cff0c"));
    QCOMPARE(block.last(8), QByteArray::fromHex("ff0cff0cff0cff0c"));
    // decodeBlock is given 65 bytes, the block plus one more, and must return both zones exactly,
    // negative values and the -1 included.
    const auto [first, second] = ZoneModuleExchange::decodeBlock(block + '\0');
    QCOMPARE(first, (ZoneModuleExchange::Zone{462530, -190500, 0, 1}));
    QCOMPARE(second, (ZoneModuleExchange::Zone{0, 0, 0, -1}));
}

void TestOlderExchanges::zoneReadAndWrite()
{
    AuxRig rig(Model::ZoneModule);
    ZoneModuleExchange zones(rig.engine);
    QSignalSpy version(&zones, &ZoneModuleExchange::versionKnown);
    QVERIFY(zones.queryVersion());
    QVERIFY(rig.runUntilIdle());
    // The version query works before any read. A write before a read is refused with a message.
    QCOMPARE(version.first().first().toInt(), 4);
    QVERIFY(!zones.write("1", zones.zones()).isEmpty()); // not read yet

    QVERIFY(zones.read());
    QVERIFY(rig.runUntilIdle());
    QCOMPARE(zones.phone(), QStringLiteral("+36301234567"));
    QCOMPARE(zones.zones()[0], (ZoneModuleExchange::Zone{462530, 190500, 462600, 190700}));
    QCOMPARE(zones.zones()[1], (ZoneModuleExchange::Zone{-190500, 170000, -190000, 171000}));
    QCOMPARE(zones.zones()[63], (ZoneModuleExchange::Zone{0, 0, 0, 0}));
    QList<int> pages;
    // Each block read names its page in byte 2 and its offset in byte 3, folded here into page ×
    // 1000 + offset. The 32 reads run over pages 114 to 121 at offsets 0, 64, 128 and 192, so
    // 114000, 114192 and finally 121192. Thirty-two blocks of two zones give the 64 zones.
    for (const QByteArray &r : rig.requests(0x40))
        pages << std::uint8_t(r[2]) * 1000 + std::uint8_t(r[3]);
    QCOMPARE(pages.size(), 32);
    QCOMPARE(pages.first(), 114000);
    QCOMPARE(pages[3], 114192);
    QCOMPARE(pages.last(), 121192);

    QList<ZoneModuleExchange::Zone> table(64, {0, 0, 0, 0});
    table[0] = {1, 2, 3, 4};
    table[63] = {-190500, 462530, 0, 0};
    rig.device.clearLog();
    QCOMPARE(zones.write("+3620555", table), QString());
    QVERIFY(rig.runUntilIdle());
    // The rest of the old number stays behind the "*".
    QCOMPARE(rig.memory(30, 16), QByteArray("+3620555*567*") + QByteArray(3, '\0'));
    // Block b goes to page 114 + b / 4 at offset 64 × (b % 4). For example, b = 5 lands at 115 ×
    // 256 + 64 = 29504 and holds zones 10 and 11.
    for (int b = 0; b < 32; ++b) {
        const QByteArray expected = ZoneModuleExchange::encodeBlock(table[2 * b], table[2 * b + 1]);
        QCOMPARE(rig.memory((114 + b / 4) * 256 + 64 * (b % 4), 64), expected);
    }
    // The phone number goes out as 16 single-byte writes, matching the 16 bytes checked from
    // address 30.
    QCOMPARE(rig.requests(0x01).size(), 16);
}

void TestOlderExchanges::digitCodes_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("event");
    QTest::addColumn<QString>("account");
    // Each row is cleaned two ways. An event turns 0 into A, upper-cases letters and keeps at most
    // 11 characters. An account drops the zeros, keeps at most 4 characters and upper-cases the
    // same letters. Characters outside the accepted set, such as x, G, '-', '#' and space, are
    // dropped from both.
    QTest::newRow("zero becomes A") << "10"
                                    << "1A"
                                    << "1";
    QTest::newRow("digits in order") << "0123"
                                     << "A123"
                                     << "123";
    QTest::newRow("lower case") << "1bcx"
                                << "1BC"
                                << "1BC";
    QTest::newRow("too long") << "123456789ABCDEF"
                              << "123456789AB"
                              << "1234";
    QTest::newRow("other characters") << "G-7 #"
                                      << "7"
                                      << "7";
}

void TestOlderExchanges::digitCodes()
{
    QFETCH(QString, typed);
    QFETCH(QString, event);
    QFETCH(QString, account);
    QCOMPARE(DigitCodes::cleanEvent(typed), event);
    QCOMPARE(DigitCodes::cleanAccount(typed), account);
    // What the field shows goes to the device and comes back unchanged.
    QCOMPARE(DigitCodes::decode(DigitCodes::encode(event, 11)), event);
}

void TestOlderExchanges::converterReadWrite()
{
    AuxRig rig(Model::Converter);
    ConverterExchange converter(rig.engine);
    QVERIFY(converter.read());
    QVERIFY(rig.runUntilIdle());
    // The converter is read one byte per request, 253 in all.
    QCOMPARE(rig.requests(0x00).size(), 253);
    ConverterExchange::Settings s = converter.settings();
    QCOMPARE(s.events[0], QStringLiteral("135AA1"));
    QVERIFY(!s.eventOn[2]);
    QCOMPARE(s.events[2], QStringLiteral("335AA2"));
    QCOMPARE(s.account, QStringLiteral("9999"));
    QCOMPARE(s.apn, QStringLiteral("online"));
    QCOMPARE(s.sensitivity, 510);

    // A two-character account is refused with the message below and nothing is sent.
    s.account = QStringLiteral("12");
    QCOMPARE(converter.write(s),
             QStringLiteral("Rendszerüzenetek ügyfélazonositó kitoltése kötelező"));
    s.account = QStringLiteral("1A2B");
    s.events[0] = QStringLiteral("18113A1A");
    s.eventOn[1] = false;
    s.eventOn[2] = true;
    s.sensitivity = 5000;
    s.apn = QString();
    s.external = 2;
    rig.device.setByte(250, 0x77); // beyond the written range: left alone
    const QByteArray before = rig.memory(0, 256);
    QCOMPARE(converter.write(s), QString());
    QVERIFY(rig.runUntilIdle());
    // The write covers 200 byte writes. Byte 250 lies past them, so its 0x77 survives.
    QCOMPARE(rig.requests(0x01).size(), 200);
    QCOMPARE(rig.memory(0, 11), QByteArray::fromHex("0108010103 0a010a585858"));
    // Byte 22 keeps its previous bits with 0x80 added.
    QCOMPARE(std::uint8_t(rig.device.byteAt(22)), std::uint8_t(before[22] | 0x80));
    QCOMPARE(std::uint8_t(rig.device.byteAt(33)), 3);
    // The sensitivity 5000 = 0x1388 is stored low byte first, as 88 13 at addresses 113 and 114.
    QCOMPARE(rig.memory(106, 9), QByteArray::fromHex("010a020b 02 00 01 8813"));
    QCOMPARE(rig.device.byteAt(128), 13);
    QCOMPARE(rig.device.byteAt(250), 0x77);
    // Parsing the device's memory back must give exactly the settings written.
    QCOMPARE(ConverterExchange::takeSettings(rig.memory(0, 256)), s);
}

// A reply held back past the resend: both copies arrive, and the second must not be taken
// for the next address's byte (the converter's answers carry nothing else to tell them apart).
void TestOlderExchanges::converterLateAnswersOwed()
{
    AuxRig rig(Model::Converter);
    // Each address gets a distinct value, a ^ 0x5A, so a reply taken for the wrong address would
    // show up in the comparison.
    for (int a = 0; a < 253; ++a)
        rig.device.setByte(a, std::uint8_t(a ^ 0x5A));
    // Only the read of address 40 is held back, long enough for the resend to go out first. That
    // is why more than 253 read requests appear.
    rig.device.delayReplyTo([](QByteArrayView r) { return r == Frame::readByte(40); }, 1'200'000);
    ConverterExchange converter(rig.engine);
    QVERIFY(converter.read());
    QVERIFY(rig.runUntilIdle());
    QVERIFY(rig.requests(0x00).size() > 253);
    QCOMPARE(converter.memory().first(253), rig.memory(0, 253));
}

// A converter that falls silent: the byte it leaves unanswered is sent Tries times, then the
// read (or the write) ends as failed naming how far it got, and the engine is free again.
void TestOlderExchanges::converterGivesUpOnSilence()
{
    AuxRig rig(Model::Converter);
    ConverterExchange converter(rig.engine);
    QSignalSpy readFailed(&converter, &ConverterExchange::readFailed);
    QSignalSpy writeFailed(&converter, &ConverterExchange::writeFailed);
    QSignalSpy readFinished(&converter, &ConverterExchange::readFinished);
    rig.device.silenceForMs(60'000);
    QVERIFY(converter.read());
    QVERIFY(rig.runUntilIdle(30'000));
    QCOMPARE(readFinished.size(), 0);
    QCOMPARE(readFailed.size(), 1);
    // The failure reports how many bytes were read and how many were wanted: 0 of ReadBytes. The
    // one unanswered byte was sent Tries times.
    QCOMPARE(readFailed.first(), (QVariantList{0, ConverterExchange::ReadBytes}));
    QCOMPARE(rig.engine.sentFrames(), ConverterExchange::Tries);
    QVERIFY(!converter.readComplete());

    rig.time.advance(60'000); // the converter is back
    QVERIFY(converter.read());
    QVERIFY(rig.runUntilIdle());
    QCOMPARE(readFinished.size(), 1);
    QCOMPARE(converter.write(converter.settings()), QString());
    // The write is let through for 50 byte writes before the device falls silent, so the reported
    // progress must be at least 49 of WriteBytes. The earlier read failure is not reported again.
    QVERIFY(rig.time.runUntil([&] { return rig.requests(0x01).size() >= 50; }, 60'000));
    rig.device.silenceForMs(60'000);
    QVERIFY(rig.runUntilIdle(30'000));
    QCOMPARE(writeFailed.size(), 1);
    QVERIFY(writeFailed.first().at(0).toInt() >= 49);
    QCOMPARE(writeFailed.first().at(1).toInt(), ConverterExchange::WriteBytes);
    QCOMPARE(readFailed.size(), 1);
}

void TestOlderExchanges::converterNotices()
{
    AuxRig rig(Model::Converter);
    ConverterExchange converter(rig.engine);
    // Each notice runs to idle before the next. The device records them as 0xFF, 0xFE and 0xFD in
    // that order, and the second request's frame is pinned below.
    QVERIFY(converter.sendNotice(ConverterExchange::Notice::Restart));
    QVERIFY(rig.runUntilIdle());
    QVERIFY(converter.sendNotice(ConverterExchange::Notice::Telnet));
    QVERIFY(rig.runUntilIdle());
    QVERIFY(converter.sendNotice(ConverterExchange::Notice::GsmRoute));
    QVERIFY(rig.runUntilIdle());
    // After 2000 of idle virtual time, the link is found closed.
    rig.time.advance(2000);
    QCOMPARE(rig.device.converterNotices(), (QList<int>{0xFF, 0xFE, 0xFD}));
    QCOMPARE(rig.device.requestLog()[1], QByteArray::fromHex("00febb0047b8"));
    QVERIFY(!rig.link->isOpen()); // idle: the port is let go
}

void TestOlderExchanges::gprsCidPeriods_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<int>("period");
    // The exact values 600 and 3600 map directly. The other rows pin the mapping only at the
    // values shown: 100 becomes one minute, 181 ten minutes and 3001 one hour.
    QTest::newRow("600") << 600 << int(GprsCidExchange::TenMinutes);
    QTest::newRow("3600") << 3600 << int(GprsCidExchange::OneHour);
    QTest::newRow("100") << 100 << int(GprsCidExchange::OneMinute);
    QTest::newRow("181") << 181 << int(GprsCidExchange::TenMinutes);
    QTest::newRow("3001") << 3001 << int(GprsCidExchange::OneHour);
}

void TestOlderExchanges::gprsCidPeriods()
{
    QFETCH(int, seconds);
    QFETCH(int, period);
    QCOMPARE(GprsCidExchange::periodFromSeconds(seconds), period);
}

void TestOlderExchanges::gprsCidReadWrite()
{
    AuxRig rig(Model::GprsCid);
    // Byte 458 set to 0x81 comes out as event 16 reading "1" and switched off. A write before any
    // read is refused.
    rig.device.setByte(458, 0x81);
    GprsCidExchange module(rig.engine);
    QVERIFY(!module.write({}).isEmpty());
    QVERIFY(module.read());
    QVERIFY(rig.runUntilIdle());
    GprsCidExchange::Settings s = module.settings();
    QCOMPARE(s.period, int(GprsCidExchange::TenMinutes));
    QCOMPARE(s.lineFormat, 1);
    QVERIFY(!s.automaticAccount);
    QCOMPARE(s.account, QStringLiteral("1234"));
    QCOMPARE(s.events[0], QStringLiteral("131"));
    QVERIFY(s.eventOn[0]);
    QCOMPARE(s.events[8], QStringLiteral("331"));
    QVERIFY(!s.eventOn[8]);
    QCOMPARE(s.events[16].left(1), QStringLiteral("1")); // 0x81: "1", switched off
    QVERIFY(!s.eventOn[16]);

    s.period = GprsCidExchange::OneHour;
    s.events[19] = QStringLiteral("E3A1");
    s.eventOn[19] = false;
    s.events[0] = QStringLiteral("1");
    const QByteArray between = rig.memory(256 + 246, 10);
    QCOMPARE(module.write(s), QString());
    QVERIFY(rig.runUntilIdle());
    // The first two bytes hold 0x0E10 = 3600, the one-hour period set above.
    QCOMPARE(rig.memory(0, 4), QByteArray::fromHex("0e100100"));
    // An event occupies 11 bytes, and 0x58 fills every position after its digits. Event 0, cut to
    // "1", is 01 followed by ten 0x58.
    QCOMPARE(rig.memory(260, 11), QByteArray::fromHex("01585858585858585858 58"));
    QCOMPARE(rig.memory(491, 11), QByteArray::fromHex("8e030a01585858585858 58"));
    // Bytes 502 to 511 lie past the codes and stay as they were.
    QCOMPARE(rig.memory(256 + 246, 10), between);
    // Four header bytes and 246 code bytes go out one request each. The last code byte is at 256 +
    // 246 - 1 = 501.
    QCOMPARE(rig.requests(0x01).size(), 4 + 246);
    QCOMPARE(rig.requests(0x01).last(), Frame::writeByte(501, 88));
}

// A write answer that does not carry the address and value just sent is not taken.
void TestOlderExchanges::gprsCidIgnoresWrongEcho()
{
    AuxRig rig(Model::GprsCid);
    GprsCidExchange module(rig.engine);
    module.read();
    QVERIFY(rig.runUntilIdle());
    // The echo for address 2 is corrupted and the echo for address 3 arrives twice. Address 2 must
    // be resent, and the extra echo must not be taken for a later byte.
    rig.device.corruptReplyTo([](QByteArrayView r) { return r == Frame::writeByte(2, 1); });
    rig.device.duplicateReplyTo([](QByteArrayView r) { return r == Frame::writeByte(3, 0); });
    QSignalSpy written(&module, &GprsCidExchange::written);
    QCOMPARE(module.write(module.settings()), QString());
    QVERIFY(rig.runUntilIdle());
    QCOMPARE(written.size(), 1);
    QCOMPARE(rig.requests(0x01).count(Frame::writeByte(2, 1)), 2);
    // The write still finishes once, with every code byte the module holds matching the exchange's
    // copy.
    QCOMPARE(rig.device.memory().mid(256, 246), module.codes().first(246));
}

QTEST_GUILESS_MAIN(TestOlderExchanges)
#include "tst_olderexchanges.moc"

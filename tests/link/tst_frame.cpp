/*
 * Checks the byte layout of the six-byte frames and the longer packets that Frame builds, and how
 * checkFrame and the reply predicates judge received bytes. Every built frame in the worked table
 * must also pass checkFrame, so the encoder and the checker are tested against each other. The
 * hand-written rows pin down the exact bytes.
 */
#include "app/Clock.h"
#include "link/Frame.h"

#include <QTest>

namespace {
// Drops the blanks so expected bytes can be written as readable pairs before fromHex turns them
// into raw bytes.
QByteArray hex(const char *text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}
} // namespace

class FrameTest : public QObject {
    Q_OBJECT
private slots:
    void encodesWorkedFrames_data()
    {
        QTest::addColumn<QByteArray>("frame");
        QTest::addColumn<QByteArray>("expected");
        // In every row the fifth byte brings the sum of the first four up to a multiple of 0x100,
        // and the sixth is its bitwise complement: here 00+00+FE+00 = FE, FE+02 = 0x100, and FF−02
        // = FD.
        QTest::newRow("read address 254") << Frame::readByte(254) << hex("00 00 FE 00 02 FD");
        // Worked: 00+01+4B+BB = 0x107, whose low byte 07 needs F9 to reach 0x100; the complement
        // of F9 is 06.
        QTest::newRow("write BB to 75") << Frame::writeByte(75, 0xBB) << hex("00 01 4B BB F9 06");
        QTest::newRow("restart") << Frame::restart() << hex("00 FF AA 00 57 A8");
        QTest::newRow("monitor on") << Frame::monitor(true) << hex("00 FB 01 00 04 FB");
        QTest::newRow("monitor off") << Frame::monitor(false) << hex("00 FB 00 00 05 FA");
        QTest::newRow("read status 1") << Frame::readStatus(1) << hex("02 02 01 00 FB 04");
        QTest::newRow("read status 0") << Frame::readStatus(0) << hex("02 02 00 00 FC 03");
        QTest::newRow("read block 16") << Frame::readBlock(16) << hex("00 F7 10 00 F9 06");
        QTest::newRow("read block 96") << Frame::readBlock(96) << hex("00 F7 60 00 A9 56");
        QTest::newRow("read block 224") << Frame::readBlock(224) << hex("00 F7 E0 00 29 D6");
        QTest::newRow("monitor ack")
            << Frame::reply(Frame::AckKind, 0, 0) << hex("AB AC 00 00 A9 56");
        QTest::newRow("clock ack")
            << Frame::reply(Frame::ClockAckKind, 0, 0) << hex("AB AA 00 00 AB 54");
        QTest::newRow("heartbeat test") << Frame::heartbeatTest() << hex("02 04 10 01 E9 16");
        QTest::newRow("identification") << Frame::readByte(255) << hex("00 00 FF 00 01 FE");
        // Edge case of a zero sum: the fifth byte stays 00 and its complement is FF.
        QTest::newRow("zero sum") << Frame::encode(0, 0, 0, 0) << hex("00 00 00 00 00 FF");
        QTest::newRow("output test 3") << Frame::outputTest(3) << hex("03 F3 00 00 0A F5");
    }
    void encodesWorkedFrames()
    {
        QFETCH(QByteArray, frame);
        QFETCH(QByteArray, expected);
        // Comparing hex text with blanks makes a failing row print readable bytes instead of raw
        // binary.
        QCOMPARE(frame.toHex(' '), expected.toHex(' '));
        QCOMPARE(Frame::checkFrame(frame), Frame::FrameCheck::Ok);
    }

    void checksFrames_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<Frame::FrameCheck>("result");
        QTest::newRow("good reply") << hex("AB 00 FF 48 0E F1") << Frame::FrameCheck::Ok;
        // Here the fifth byte (0F) is off while the sixth still matches the correct one, and
        // checkFrame must report BadComplement.
        QTest::newRow("right sum, wrong complement")
            << hex("AB 00 FF 48 0F F1") << Frame::FrameCheck::BadComplement;
        // Only the sixth byte is off here, and the test expects BadSum for it.
        QTest::newRow("wrong sum") << hex("AB 00 FF 48 0E F2") << Frame::FrameCheck::BadSum;
        // With both bytes wrong the expected result is BadSum, so that outcome ranks before
        // BadComplement.
        QTest::newRow("both wrong") << hex("AB 00 FF 48 00 00") << Frame::FrameCheck::BadSum;
        // Only exactly six bytes are accepted: one too many, one too few, or none at all gives
        // WrongLength, whatever the check bytes say.
        QTest::newRow("seven bytes")
            << hex("AB 00 FF 48 0E F1 00") << Frame::FrameCheck::WrongLength;
        QTest::newRow("five bytes") << hex("AB 00 FF 48 0E") << Frame::FrameCheck::WrongLength;
        QTest::newRow("empty") << QByteArray() << Frame::FrameCheck::WrongLength;
    }
    void checksFrames()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(Frame::FrameCheck, result);
        QCOMPARE(Frame::checkFrame(bytes), result);
    }

    void buildsBlockPackets()
    {
        // A block packet is the six-byte header followed by the 256 data bytes, 262 in all; the
        // address 0x3500 goes high byte first into the third and fourth header bytes.
        const QByteArray allFF = Frame::writeBlock(0x3500, QByteArray(256, char(0xFF)));
        QCOMPARE(allFF.size(), 262);
        QCOMPARE(allFF.left(6).toHex(' '), Frame::encode(0x00, 0xF6, 0x35, 0x00).toHex(' '));
        // The first byte carries the low byte of the data sum: 256 × 0xFF = 0xFF00, whose low byte
        // is 00.
        QCOMPARE(quint8(allFF[0]), quint8(0x00)); // 256 x 0xFF sums to 0

        QByteArray data(256, '\0');
        data[0] = 1;
        data[255] = 2;
        const QByteArray packet = Frame::writeBlock(0x60, data);
        // With data bytes 1 and 2 and zeros elsewhere the sum is 3, so the header starts 03;
        // address 0x60 gives 00 60.
        QCOMPARE(packet.left(4), hex("03 F6 00 60"));
        QCOMPARE(packet.mid(6), data);
        // The header's check bytes also cover the data-sum byte, so the six bytes on their own
        // still pass checkFrame.
        QCOMPARE(Frame::checkFrame(packet.left(6)), Frame::FrameCheck::Ok);
    }

    void buildsUnlockPacket()
    {
        const QByteArray packet = Frame::unlock("1234");
        QCOMPARE(packet.size(), 262);
        // The code's character sum, 49+50+51+52 = 202 (0xCA), goes in the first byte, as the data
        // sum does in a block packet.
        QCOMPARE(quint8(packet[0]), quint8('1' + '2' + '3' + '4'));
        QCOMPARE(packet.mid(1, 3), hex("F2 00 00"));
        QCOMPARE(packet.mid(6, 4), QByteArray("1234"));
        // The code text follows the header, and the rest of the 256-byte body is zero padding.
        QCOMPARE(packet.mid(10), QByteArray(252, '\0'));
    }

    void setClockTakesTheGivenTime()
    {
        const FixedClock clock(QDateTime(QDate(2026, 3, 9), QTime(7, 5, 59)));
        const QByteArray bytes = Frame::setClock(clock.now());
        QCOMPARE(bytes.size(), 18);
        QCOMPARE(bytes.left(6), hex("00 FC 00 00 04 FB"));
        // Twelve ASCII digits follow the six-byte header, two each for year, month, day, hour,
        // minute and second.
        QCOMPARE(bytes.mid(6), QByteArray("260309070559"));
    }

    void recognisesReplyShapes()
    {
        // Only the exact six bytes of encode(0xAB, 0xFF, 0xFF, 0xFF) count; a different last value
        // or a trailing byte is rejected.
        QVERIFY(Frame::isLockNotice(Frame::encode(0xAB, 0xFF, 0xFF, 0xFF)));
        QVERIFY(!Frame::isLockNotice(Frame::encode(0xAB, 0xFF, 0xFF, 0xFE)));
        QVERIFY(!Frame::isLockNotice(Frame::encode(0xAB, 0xFF, 0xFF, 0xFF) + 'x'));

        QByteArray block(256, '\x11');
        // A block reply is 256 data bytes plus their one-byte sum, 257 bytes in all.
        block.append(char(Frame::dataSum(block)));
        QVERIFY(Frame::isBlockReply(block));
        QVERIFY(!Frame::isBlockReply(block.left(256))); // an event block never passes
        block[256] = char(block[256] + 1);
        QVERIFY(!Frame::isBlockReply(block));

        // A record reply is a six-byte header whose third byte names the record, then 32 data
        // bytes, then their sum: 32 × 2 = 64, at index 38.
        QByteArray record = Frame::encode(0xAB, 0x40, 7, 0) + QByteArray(32, '\x02');
        record.append(char(64));
        QVERIFY(Frame::isRecordReply(record, 7));
        QVERIFY(!Frame::isRecordReply(record, 8));
        record[38] = 65;
        QVERIFY(!Frame::isRecordReply(record, 7));

        // A block acknowledgement is a single byte equal to the expected one; two bytes fail even
        // if both match.
        QVERIFY(Frame::isBlockAck(QByteArray(1, '\x5A'), 0x5A));
        QVERIFY(!Frame::isBlockAck(QByteArray(2, '\x5A'), 0x5A));
        QVERIFY(!Frame::isBlockAck(QByteArray(1, '\x5B'), 0x5A));
    }
};

QTEST_GUILESS_MAIN(FrameTest)
#include "tst_frame.moc"

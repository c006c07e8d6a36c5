/*
 * Checks FieldCodec's conversions between form values and bytes in a MemoryImage: phone numbers,
 * one-digit-per-byte strings, 16-bit values in both byte orders, two-character hours, and lookups
 * between stored codes and list indices. Most tests write a value and read it back with the
 * matching reader, so each pair is checked as a round trip. The rows also show how values out of
 * range are clipped or fall back to a default.
 */
#include "config/FieldCodec.h"
#include "link/MemoryImage.h"

#include <QTest>

using namespace FieldCodec;

class TestFieldCodec : public QObject {
    Q_OBJECT
private slots:
    void phoneWrite_data();
    void phoneWrite();
    void phoneReadStopsAfterSixteen();
    void digits_data();
    void digits();
    void sixteenBit();
    void hourPair();
    void voltageCodes_data();
    void voltageCodes();
    void lineVoltage_data();
    void lineVoltage();
    void inputFilter_data();
    void inputFilter();
    void rxLevel_data();
    void rxLevel();
};

void TestFieldCodec::phoneWrite_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("stored"); // the field's bytes, 0xAA = untouched
    QTest::addColumn<QString>("readBack");
    // A 16-character number fills the whole field, and no terminator follows.
    QTest::newRow("sixteen digits, no terminator")
        << "3630123456789012" << QByteArray("3630123456789012") << "3630123456789012";
    // Writing stops at the blank: "+3630" is followed by a single 0xFF, and the remaining ten
    // bytes keep their 0xAA.
    QTest::newRow("blank ends the number")
        << "+3630 1234" << QByteArray("+3630\xFF\xAA\xAA\xAA\xAA\xAA\xAA\xAA\xAA\xAA\xAA", 16)
        << "+3630";
    // Empty text writes only the 0xFF terminator.
    QTest::newRow("empty") << "" << QByteArray("\xFF", 1) + QByteArray(15, '\xAA') << "";
    // A leading '-' ends the number at once, so the result matches the empty row.
    QTest::newRow("leading minus ends at once")
        << "-36" << QByteArray("\xFF", 1) + QByteArray(15, '\xAA') << "";
    // An 18-digit number is cut to the field's 16 bytes, with no terminator.
    QTest::newRow("longer than the field is cut")
        << "123456789012345678" << QByteArray("1234567890123456") << "1234567890123456";
}

void TestFieldCodec::phoneWrite()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, stored);
    QFETCH(QString, readBack);
    MemoryImage image;
    // Prefills 32 bytes with 0xAA so that untouched bytes show. The phone field is 256..271, and
    // 272 starts the next field.
    image.store(256, QByteArray(32, '\xAA'));
    writePhone(image, 256, text);
    QCOMPARE(image.view(256, 16).toByteArray(), stored);
    QCOMPARE(image.at(272), 0xAA); // the next field is never touched
    QCOMPARE(readPhone(image, 256), readBack);
}

void TestFieldCodec::phoneReadStopsAfterSixteen()
{
    MemoryImage image;
    // Reading stops after 16 characters even when no terminator comes first.
    image.store(256, QByteArray("1234567890123456789\xFF"));
    QCOMPARE(readPhone(image, 256), QString("1234567890123456"));
}

void TestFieldCodec::digits_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("readBack");
    // Each digit is stored as its value, with '0' stored as 10, so "1290" becomes 01 02 09 0A and
    // reads back unchanged.
    QTest::newRow("digits") << "1290" << QByteArray("\x01\x02\x09\x0A") << "1290";
    // 'A' is also stored as 10 and so reads back as '0'. Positions with no character get 0xFF,
    // which reads back as 'x'.
    QTest::newRow("A is 10, shown as 0") << "A" << QByteArray("\x0A\xFF\xFF\xFF", 4) << "0xxx";
    QTest::newRow("B to F") << "BCEF" << QByteArray("\x0B\x0C\x0E\x0F") << "BCEF";
    // '?' is stored as 0x3F and reads back as '?'. 'R' is stored as 3 and reads back as '3'.
    QTest::newRow("? and R") << "?R" << QByteArray("\x3F\x03\xFF\xFF") << "?3xx";
    // Lower case is rejected: 'e' is stored as 0xFF and reads back as 'x'.
    QTest::newRow("lower case is not a digit") << "e13" << QByteArray("\xFF\x01\x03\xFF") << "x13x";
}

void TestFieldCodec::digits()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, readBack);
    MemoryImage image;
    writeDigits(image, 1024, text, 4);
    QCOMPARE(image.view(1024, 4).toByteArray(), bytes);
    QCOMPARE(readDigits(image, 1024, 4), readBack);
    // Values with no character, such as 0 and 16, show as 'x'.
    QCOMPARE(digitToChar(0), 'x');
    QCOMPARE(digitToChar(16), 'x');
}

void TestFieldCodec::sixteenBit()
{
    MemoryImage image;
    // Big-endian: 1440 = 5 * 256 + 160, so the high byte 5 comes first.
    writeBE16(image, 92, 1440);
    QCOMPARE(image.at(92), 5);
    QCOMPARE(image.at(93), 160);
    QCOMPARE(readBE16(image, 92), 1440);
    // Little-endian: 599 = 0x0257, so 0x57 comes first.
    writeLE16(image, 131, 599);
    QCOMPARE(image.at(131), 0x57);
    QCOMPARE(image.at(132), 0x02);
    QCOMPARE(readLE16(image, 131), 599);
    // Out-of-range values are clipped: 70000 is stored as 65535 and -5 as 0.
    writeBE16(image, 92, 70000); // clipped, not wrapped
    QCOMPARE(readBE16(image, 92), 65535);
    writeLE16(image, 131, -5);
    QCOMPARE(readLE16(image, 131), 0);
}

void TestFieldCodec::hourPair()
{
    MemoryImage image;
    // The hour is stored as two ASCII digits: 7 becomes '0' (48) and '7' (55).
    writeHourPair(image, 71, 7);
    QCOMPARE(image.at(71), 48);
    QCOMPARE(image.at(72), 55);
    QCOMPARE(readHourPair(image, 71), 7);
    image.set(71, 0xFF);
    image.set(72, 0xFF);
    // Each byte has 48 taken off, and the first result times ten is added to the second: 207 * 10
    // + 207 = 2277 = 207 * 11. The reader itself does no clipping.
    QCOMPARE(readHourPair(image, 71), (255 - 48) * 11); // callers clip
}

void TestFieldCodec::voltageCodes_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("index");
    // Voltage codes 48, 65, 76 and 90 are list indices 0, 3, 6 and 10.
    QTest::newRow("7V") << 48 << 0;
    QTest::newRow("9,5V") << 65 << 3;
    QTest::newRow("11V") << 76 << 6;
    QTest::newRow("13V") << 90 << 10;
    // Any code not in VoltageCodes, such as 77 or 255, gives index 6, the index of code 76.
    QTest::newRow("unknown shows 11V") << 77 << 6;
    QTest::newRow("0xFF shows 11V") << 255 << 6;
}

void TestFieldCodec::voltageCodes()
{
    QFETCH(int, code);
    QFETCH(int, index);
    QCOMPARE(voltageIndex(std::uint8_t(code)), index);
    // Both "no selection" (-1) and the out-of-range index 11 are written as code 76.
    QCOMPARE(voltageCode(-1), 76); // no selection
    QCOMPARE(voltageCode(11), 76);
    // Reading a code and writing its index gives back the table's code for that index.
    QCOMPARE(voltageCode(voltageIndex(std::uint8_t(code))), VoltageCodes[index]);
}

void TestFieldCodec::lineVoltage_data()
{
    QTest::addColumn<int>("volts");
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("shown");
    // The rows fit byte = volts * 2 / 3 rounded down and volts = byte * 3 / 2. So 48 gives 32 and
    // 30 gives 20, and 50 gives 33, which reads back as 49.
    QTest::newRow("48 V") << 48 << 32 << 48;
    QTest::newRow("50 V off the steps") << 50 << 33 << 49;
    QTest::newRow("30 V") << 30 << 20 << 30;
    QTest::newRow("72 V") << 72 << 48 << 72;
    // Volts outside 30..72 are clipped first; bytes 255 and 0 also read back clipped to 72 and 30.
    QTest::newRow("above the range is clipped") << 200 << 48 << 72;
    QTest::newRow("below the range is clipped") << 0 << 20 << 30;
}

void TestFieldCodec::lineVoltage()
{
    QFETCH(int, volts);
    QFETCH(int, stored);
    QFETCH(int, shown);
    QCOMPARE(lineVoltageByte(volts), stored);
    QCOMPARE(lineVoltageFromByte(std::uint8_t(stored)), shown);
    QCOMPARE(lineVoltageFromByte(255), 72);
    QCOMPARE(lineVoltageFromByte(0), 30);
}

void TestFieldCodec::inputFilter_data()
{
    QTest::addColumn<int>("byte");
    QTest::addColumn<int>("previous");
    QTest::addColumn<int>("index");
    // Bytes map to list indices: 0 is off (0), 1 is low (1), 3..9 normal (2), 10..59 medium (3)
    // and 60 and above strong (4).
    QTest::newRow("0 off") << 0 << 2 << 0;
    QTest::newRow("1 low") << 1 << 2 << 1;
    // Byte 2 has no index of its own, so the previous selection (4 here) is returned.
    QTest::newRow("2 keeps the list") << 2 << 4 << 4;
    QTest::newRow("3 normal") << 3 << 0 << 2;
    QTest::newRow("9 normal") << 9 << 0 << 2;
    QTest::newRow("10 medium") << 10 << 0 << 3;
    QTest::newRow("59 medium") << 59 << 0 << 3;
    QTest::newRow("60 strong") << 60 << 0 << 4;
    QTest::newRow("255 strong") << 255 << 0 << 4;
}

void TestFieldCodec::inputFilter()
{
    QFETCH(int, byte);
    QFETCH(int, previous);
    QFETCH(int, index);
    QCOMPARE(inputFilterIndex(std::uint8_t(byte), previous), index);
    // inputFilterByte writes the smallest byte of each band, and each reads back as its own index
    // even with no previous selection.
    const std::uint8_t written[] = {0, 1, 3, 10, 60};
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(inputFilterByte(i), written[i]);
        QCOMPARE(inputFilterIndex(written[i], -1), i);
    }
}

void TestFieldCodec::rxLevel_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("firmware");
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("stored");
    // The stored byte depends on the model code and firmware: model 73 with firmware 87 uses other
    // values than model 73 with firmware 88 or model 72.
    QTest::newRow("Orvan item 0") << 72 << 89 << 0 << 230;
    QTest::newRow("Orvan item 9") << 72 << 89 << 9 << 135;
    QTest::newRow("Lisket 8.8 item 9") << 73 << 88 << 9 << 129;
    QTest::newRow("Lisket 8.7 item 0") << 73 << 87 << 0 << 200;
    QTest::newRow("Lisket 8.7 item 5") << 73 << 87 << 5 << 155;
    // Item -1 (no selection) is written as 150.
    QTest::newRow("no selection") << 72 << 89 << -1 << 150;
}

void TestFieldCodec::rxLevel()
{
    QFETCH(int, model);
    QFETCH(int, firmware);
    QFETCH(int, item);
    QFETCH(int, stored);
    QCOMPARE(rxLevelByte(item, model, firmware), stored);
    // What was written reads back as the same item (the Lisket with older firmware too:
    // reading it with another model's thresholds would turn item 0 into item 3 and drift on
    // every read and send).
    if (item >= 0)
        QCOMPARE(rxLevelIndex(std::uint8_t(stored), model, firmware), item);
    // On model 72 a byte above item 0's 230 reads as no selection, and 0 reads as item 9, the
    // last.
    QCOMPARE(rxLevelIndex(231, 72, 89), -1); // above item 0's threshold: no selection
    QCOMPARE(rxLevelIndex(0, 72, 89), 9);
}

QTEST_GUILESS_MAIN(TestFieldCodec)
#include "tst_fieldcodec.moc"

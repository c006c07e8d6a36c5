/*
 * Checks TextCodec's Windows-1250 field conversion against data tables and a byte image. The field
 * encoders take a width and report through a bool whether every character had a byte. A field ends
 * at a 0xFF byte unless the text fills the whole width. Device text swaps the lowercase á é ó í
 * for the bytes 224 232 242 236 in both directions, while raw text uses the plain code page. The
 * image tests show that peeking leaves bytes alone, reading rewrites device bytes up to the
 * terminator, and writing touches only the text and its terminator.
 */
#include "config/TextCodec.h"
#include "link/MemoryImage.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <QTest>

class TestTextCodec : public QObject {
    Q_OBJECT
private slots:
    void fieldBytes_data();
    void fieldBytes();
    void decodeField_data();
    void decodeField();
    void readingRewritesAccentsInPlace();
    void writingLeavesBytesBehindTheTerminator();
    void codePageAsTheSystemConverts();
};

void TestTextCodec::fieldBytes_data()
{
    QTest::addColumn<bool>("device"); // DeviceText, else raw characters
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("lossless");

    QTest::newRow("short text gets a terminator")
        << true << "Abc" << 8 << QByteArray("Abc\xFF") << true;
    QTest::newRow("full width has no terminator")
        << true << "Abcd" << 4 << QByteArray("Abcd") << true;
    QTest::newRow("longer text is cut") << true << "Abcdef" << 4 << QByteArray("Abcd") << true;
    QTest::newRow("empty is a single 0xFF") << true << "" << 32 << QByteArray("\xFF") << true;
    // Device text only: raw text stores á and é as 0xE1 and 0xE9, as the raw row below shows.
    QTest::newRow("á é ó í stored as 224 232 242 236")
        << true << QString::fromUtf8("áéóí") << 8 << QByteArray("\xE0\xE8\xF2\xEC\xFF") << true;
    QTest::newRow("ö ü ő ű pass unchanged")
        << true << QString::fromUtf8("öüőű") << 8 << QByteArray("\xF6\xFC\xF5\xFB\xFF") << true;
    QTest::newRow("capitals are not substituted")
        << true << QString::fromUtf8("ÁÉ") << 8 << QByteArray("\xC1\xC9\xFF") << true;
    QTest::newRow("raw keeps á é")
        << false << QString::fromUtf8("áé") << 8 << QByteArray("\xE1\xE9\xFF") << true;
    // € has the byte 0x80 in the code page, while 中 and the emoji, a surrogate pair, each become
    // one ?, so five characters give five bytes plus the terminator.
    QTest::newRow("missing in the code page becomes ?")
        << true << QString::fromUtf8("a€中😀b") << 8 << QByteArray("a\x80??b\xFF") << false;
    // The middle character would encode to 0xFF, which would read back as the end of the field, so
    // even raw text replaces it.
    QTest::newRow("the character whose byte ends a field becomes ?")
        << false << QString::fromUtf8("a˙b") << 8 << QByteArray("a?b\xFF") << false;
}

void TestTextCodec::fieldBytes()
{
    QFETCH(bool, device);
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, lossless);
    // Starting from the opposite of the expected flag proves that the encoder sets it to true and
    // to false rather than leaving it untouched.
    bool ok = !lossless;
    const QByteArray got = device ? TextCodec::deviceTextBytes(text, width, &ok)
                                  : TextCodec::rawTextBytes(text, width, &ok);
    QCOMPARE(got.toHex(' '), bytes.toHex(' '));
    QCOMPARE(ok, lossless);
}

void TestTextCodec::decodeField_data()
{
    QTest::addColumn<bool>("device");
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QString>("text");

    QTest::newRow("stops at 0xFF") << true
                                   << QByteArray("ab\xFF"
                                                 "cd")
                                   << "ab";
    QTest::newRow("no terminator: whole width") << true << QByteArray("abcd") << "abcd";
    QTest::newRow("empty") << true << QByteArray("\xFF\x41") << "";
    QTest::newRow("device accents read as á é ó í")
        << true << QByteArray("\xE0\xE8\xF2\xEC\xFF") << QString::fromUtf8("áéóí");
    // Without the device mapping, 0xE0 decodes to the code page's own character, not á.
    QTest::newRow("raw: 224 stays the code page's ŕ")
        << false << QByteArray("\xE0\xFF") << QString::fromUtf8("ŕ");
    QTest::newRow("ő ű") << true << QByteArray("\xF5\xFB") << QString::fromUtf8("őű");
}

void TestTextCodec::decodeField()
{
    QFETCH(bool, device);
    QFETCH(QByteArray, field);
    QFETCH(QString, text);
    QCOMPARE(device ? TextCodec::decodeDeviceText(field) : TextCodec::decodeRawText(field), text);
}

void TestTextCodec::readingRewritesAccentsInPlace()
{
    MemoryImage image;
    // The text is E0, 'r', E8 and the terminator, followed by an E0 that lies outside the field.
    image.store(512, QByteArray("\xE0r\xE8\xFF\xE0", 5));
    QCOMPARE(TextCodec::peekDeviceText(image, 512, 32), QString::fromUtf8("áré"));
    QCOMPARE(int(image.at(512)), 0xE0); // peeking changes nothing
    QCOMPARE(TextCodec::readDeviceText(image, 512, 32), QString::fromUtf8("áré"));
    // Reading turned E0 and E8 into the plain code page's á (E1) and é (E9), and left the E0 after
    // 0xFF untouched.
    QCOMPARE(image.view(512, 5).toByteArray(), QByteArray("\xE1r\xE9\xFF\xE0", 5)); // only the text
}

void TestTextCodec::writingLeavesBytesBehindTheTerminator()
{
    MemoryImage image;
    image.store(1280, QByteArray(10, 'x'));
    // Width 127 leaves room, so 'h', é as the device byte E8, and 0xFF are written, and the x
    // bytes at 1283 and 1284 remain.
    QVERIFY(TextCodec::writeDeviceText(image, 1280, u"hé", 127));
    QCOMPARE(image.view(1280, 5).toByteArray(), QByteArray("h\xE8\xFFxx"));
    // The two bytes fill width 2, so no terminator is written; the 0xFF at 1282 is left over from
    // the previous write. The arrow has no byte, so the call returns false.
    QVERIFY(!TextCodec::writeRawText(image, 1280, u"€→", 2));
    QCOMPARE(image.view(1280, 3).toByteArray(), QByteArray("\x80?\xFF"));
}

// Every byte reads, and every character of the Basic Multilingual Plane writes, as the
// system's Windows-1250 converter has it (a character without a byte, or a pair of
// surrogates, as one "?").
void TestTextCodec::codePageAsTheSystemConverts()
{
    for (int b = 0; b < 256; ++b) {
        // A fresh decoder for each byte keeps any state from one byte out of the next comparison.
        QStringDecoder decoder("windows-1250");
        QCOMPARE(TextCodec::decode(QByteArray(1, char(b))), decoder.decode(QByteArray(1, char(b))));
    }
    for (int c = 0; c < 0x10000; ++c) {
        if (c >= 0xD800 && c < 0xE000)
            continue;
        const QChar ch{char16_t(c)};
        QStringEncoder encoder("windows-1250");
        const QByteArray system = encoder.encode(QStringView(&ch, 1));
        // The system converter counts as having the character only when it reports no error and
        // gives exactly one byte.
        const bool has = !encoder.hasError() && system.size() == 1;
        bool lossless = false;
        const QByteArray ours = TextCodec::encode(QStringView(&ch, 1), &lossless);
        if (lossless != has || ours != (has ? system : QByteArray("?")))
            QFAIL(qPrintable(QStringLiteral("U+%1").arg(c, 4, 16, QLatin1Char('0'))));
    }
    // The flag starts true so the check sees the encoder clear it.
    bool lossless = true;
    QCOMPARE(TextCodec::encode(QStringLiteral("a\U0001F600b"), &lossless), QByteArray("a?b"));
    QVERIFY(!lossless);
}

QTEST_GUILESS_MAIN(TestTextCodec)
#include "tst_textcodec.moc"

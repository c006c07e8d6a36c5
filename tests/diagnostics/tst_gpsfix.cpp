/*
 * Checks that GpsFix::parse followed by mapUrl turns any log text into a map address whose scheme,
 * host, path and query keys stay fixed, and whose q value decodes back to the fix's own
 * coordinates and description. The data rows feed query delimiters, escapes, a foreign host,
 * non-ASCII letters and control characters through the one test slot.
 */
#include "diagnostics/GpsFix.h"

#include <QTest>
#include <QUrlQuery>

class TestGpsFix : public QObject {
    Q_OBJECT
private slots:
    void mapAddressCarriesTheTextExactly_data();
    void mapAddressCarriesTheTextExactly();
};

void TestGpsFix::mapAddressCarriesTheTextExactly_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("a fix") << "4729.1234 01903.5678 1212262130050120812345";
    QTest::newRow("short") << "47";
    QTest::newRow("empty") << "";
    // Characters that would end or split the query if passed raw must arrive percent-encoded
    // inside q.
    QTest::newRow("query and fragment marks") << "4&q=x#y?z/a 01903.5678 12&hl=de#top?x=1";
    QTest::newRow("plus and percent") << "4+%2B9.123+ 01%0A3.567% 1212262130050+20%41";
    QTest::newRow("other host") << "4@evil.example/ 0https://evil.example/x";
    QTest::newRow("accents and degree") << "47°őű.1234 019ő03.5678 12122621300501208éá345";
    // The NUL is appended as a QChar because a C string literal would end at it.
    QTest::newRow("control bytes") << QString("47\r\n\t\u0001.1234 01903.5678 ") + QChar(0);
}

// Whatever the log text holds, the address keeps the map service's host and path and the
// three designed keys, and its q value decodes to the designed text, character for character.
void TestGpsFix::mapAddressCarriesTheTextExactly()
{
    QFETCH(QString, text);
    const GpsFix fix = GpsFix::parse(text);
    const QUrl url = fix.mapUrl();
    QVERIFY(url.isValid());
    QCOMPARE(url.scheme(), QString("https"));
    QCOMPARE(url.host(), QString("maps.google.com"));
    QCOMPARE(url.path(), QString("/maps"));
    QVERIFY(!url.hasFragment());
    const QString address = url.toString(QUrl::FullyEncoded);
    QVERIFY(address.startsWith("https://maps.google.com/maps?q="));
    QVERIFY(address.endsWith(")&iwloc=A&hl=en"));
    // Only unreserved characters, percent escapes and the designed delimiters remain.
    for (QChar c : address)
        QVERIFY2(c.isLetterOrNumber() ? c.unicode() < 0x80 : QString("-._~%:/?=&,+()").contains(c),
                 qPrintable(address));

    const QUrlQuery query(url);
    // FullyEncoded keeps each value escaped, so an & or = in the text cannot add a fourth item or
    // shift iwloc and hl.
    const auto items = query.queryItems(QUrl::FullyEncoded);
    QCOMPARE(items.size(), 3);
    QCOMPARE(items.at(0).first, QString("q"));
    QCOMPARE(items.at(1), (std::pair<QString, QString>{"iwloc", "A"}));
    QCOMPARE(items.at(2), (std::pair<QString, QString>{"hl", "en"}));
    const QString expected = fix.latitudeDegrees + QString::fromUtf8("°") + fix.latitudeMinutes +
                             ',' + fix.longitudeDegrees + QString::fromUtf8("°") +
                             fix.longitudeMinutes + "+(" + fix.description() + ')';
    // After full encoding the value is pure ASCII, so toLatin1 loses nothing; fromPercentEncoding
    // does not turn + into a space, so the + before the bracket compares as a plain character.
    QCOMPARE(QUrl::fromPercentEncoding(items.at(0).second.toLatin1()), expected);
}

QTEST_APPLESS_MAIN(TestGpsFix)
#include "tst_gpsfix.moc"

#include "config/CsvCell.h"

#include <QTest>

// The one rule every CSV writer asks: which cells a spreadsheet could run, so that they are
// written with a leading "'", and how a reader takes that mark off again.
class TestCsvCell : public QObject {
    Q_OBJECT
private slots:
    void guard_data();
    void guard();
    void lineCellKeepsToItsLine();
};

void TestCsvCell::guard_data()
{
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("written");
    const auto row = [](const char *name, const QString &cell, const QString &written) {
        QTest::newRow(name) << cell << written;
    };
    const auto stays = [&](const char *name, const QString &cell) { row(name, cell, cell); };
    const auto quoted = [&](const char *name, const QString &cell) {
        row(name, cell, QLatin1Char('\'') + cell);
    };
    stays("phone number", "+36301234567");
    stays("negative decimal", "-12.5");
    stays("decimal comma", "-1,5");
    stays("plain digits", "0036301234567");
    stays("text without a leading special character", "1.2.3");
    stays("word", "Zárás");
    stays("empty", "");
    stays("equals sign later", "a=1+1");
    quoted("formula after a number", "+36+cmd|' /C calc'!A0");
    quoted("formula", "=1+1");
    quoted("function", "@SUM(A1)");
    quoted("tab", "\tx");
    quoted("carriage return", "\rx");
    quoted("minus word", "-x");
    quoted("two separators", "-1.2.3");
    quoted("a decimal point and a comma", "+1.2,3");
    quoted("two signs", "+-1");
    quoted("sign alone", "-");
    quoted("sign and separator only", "+.");
    quoted("phone number with a star", "+36*31#");
    quoted("blank after the sign", "+ 1");
    // A cell with a "'" of its own in front of what needs the guard gets one more, so that
    // reading takes off only the one the writer added.
    quoted("quote before a formula", "'=1+1");
    stays("quote before text", "'abc");
    stays("quote before a number", "'+36301234567");
}

void TestCsvCell::guard()
{
    QFETCH(QString, cell);
    QFETCH(QString, written);
    QCOMPARE(CsvCell::guarded(cell), written);
    QCOMPARE(CsvCell::needsGuard(cell), written != cell);
    QCOMPARE(CsvCell::unguarded(written), cell);
}

void TestCsvCell::lineCellKeepsToItsLine()
{
    QCOMPARE(CsvCell::lineCell("a;b\r\nc"), QStringLiteral("a b  c"));
    // The line break goes first: what is left is looked at as the file holds it.
    QCOMPARE(CsvCell::lineCell("\r=1"), QStringLiteral(" =1"));
    QCOMPARE(CsvCell::lineCell("=1;2"), QStringLiteral("'=1 2"));
    QCOMPARE(CsvCell::lineCell("+1;2"), QStringLiteral("'+1 2"));
}

QTEST_GUILESS_MAIN(TestCsvCell)
#include "tst_csvcell.moc"

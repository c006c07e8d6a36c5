/*
 * Checks the default Contact ID code table and zone name template that ContactIdDefaults builds
 * from a language number. nameListFor picks one name list for a language, with English as the
 * fallback. defaultCodes and defaultCode give a code column that is the same for every language,
 * with names from that list. defaultCodeGrid and zoneTemplateGrid pad those tables to GridRows
 * with empty rows. TextCodec::encode checks that every name can be stored in a record.
 */
#include "config/ContactIdDefaults.h"
#include "config/TextCodec.h"

#include <QRegularExpression>
#include <QTest>

using namespace ContactIdDefaults;

// Registers NameList with Qt's meta-type system so it can be a QTest data column and a QFETCH
// target; addColumn<NameList> needs this.
Q_DECLARE_METATYPE(ContactIdDefaults::NameList)

namespace {
// The code column of the default table, row 1 first.
const char *const ExpectedCodes =
    "E130 R130 E140 R140 E401 R401 E300 R300 E301 R301 E302 R302 E120 R120 E101 E110 E118 E136 "
    "E137 R137 E146 E150 E302 E303 E304 E305 E307 E308 E309 E310 E320 E321 E322 E323 E324 E350 "
    "E354 E370 E371 E372 E373 E374 E380 E383 E384 E381 E400 R400 E402 R402 E403 R403 E404 R404 "
    "E405 R405 E407 R407 E408 E409 R409 E411 E412 E413 E414 E415 E421 E422 E441 E450 R450 E451 "
    "R451 E452 R452 E453 E454 E455 E456 E457 E458 E520 E521 E522 E523 E524 E551 E570 E571 E572 "
    "E573 E574 E602 E608 E621 E624 E625 E626 E627 E628";

// One language number for each name list in nameListForLanguage_data: 0 Hungarian, 3 Slovak, 4
// Italian, 7 Czech and 1 English. everyNameFitsARecord runs once for each entry.
constexpr int LanguageCodes[] = {0, 3, 4, 7, 1};
} // namespace

class TestContactIdDefaults : public QObject {
    Q_OBJECT
private slots:
    void nameListForLanguage_data();
    void nameListForLanguage();
    void codesAreTheSameInEveryLanguage();
    void names_data();
    void names();
    void everyNameFitsARecord_data();
    void everyNameFitsARecord();
    void gridLoadClearsRowsBeyondTheTable();
    void zoneTemplate_data();
    void zoneTemplate();
};

void TestContactIdDefaults::nameListForLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<NameList>("list");
    // Only 0, 3, 4 and 7 have lists of their own; every other number, including 2 and the
    // out-of-range -1 and 10, falls back to English.
    QTest::newRow("0 Hungarian") << 0 << NameList::Hungarian;
    QTest::newRow("1") << 1 << NameList::English;
    QTest::newRow("2 German gets English") << 2 << NameList::English;
    QTest::newRow("3 Slovak") << 3 << NameList::Slovak;
    QTest::newRow("4 Italian") << 4 << NameList::Italian;
    QTest::newRow("5") << 5 << NameList::English;
    QTest::newRow("6") << 6 << NameList::English;
    QTest::newRow("7 Czech") << 7 << NameList::Czech;
    QTest::newRow("8") << 8 << NameList::English;
    QTest::newRow("9") << 9 << NameList::English;
    QTest::newRow("-1 outside") << -1 << NameList::English;
    QTest::newRow("10 outside") << 10 << NameList::English;
}

void TestContactIdDefaults::nameListForLanguage()
{
    QFETCH(int, language);
    QFETCH(NameList, list);
    // nameListFor has to accept any int, so the out-of-range rows test its fallback and not a
    // failure.
    QCOMPARE(nameListFor(language), list);
}

void TestContactIdDefaults::codesAreTheSameInEveryLanguage()
{
    // Splitting on single spaces gives one code per default row, in row order.
    const QStringList expected = QString::fromLatin1(ExpectedCodes).split(u' ');
    // Checked first, so a table that gains or loses a row fails here before the row-by-row
    // comparison.
    QCOMPARE(expected.size(), DefaultRows);
    // Runs -1 to 10, the same span as nameListForLanguage_data, so the codes are shown not to
    // depend on the language, even outside the known range.
    for (int language = -1; language <= 10; ++language) {
        const QList<GridRow> rows = defaultCodes(language);
        QCOMPARE(rows.size(), DefaultRows);
        for (int r = 0; r < DefaultRows; ++r)
            QCOMPARE(rows[r].code, expected[r]);
    }
    // defaultCode counts rows from 1: row 1 is the first code and row 100 the last (DefaultRows is
    // the 100 codes above). Rows 0 and 101 give an empty string.
    QCOMPARE(defaultCode(1), QStringLiteral("E130"));
    QCOMPARE(defaultCode(100), QStringLiteral("E628"));
    QCOMPARE(defaultCode(0), QString());
    QCOMPARE(defaultCode(101), QString());
}

void TestContactIdDefaults::names_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("name");
    struct Case {
        int language;
        int row;
        const char *name;
    };
    // Hungarian and English exactly as they have always read, spelling and all.
    const Case cases[] = {
        {0, 1, "Betores"},
        {0, 11, "Akkumulator hiba"},
        {0, 14, "Panik riasztas vége"},
        {0, 23, "Lemerult akkumulator"},
        {0, 30, "Földhiba"},
        {0, 45, "RF ado elem kimerult"},
        {0, 46, "RF felugyelet elvesztese"},
        {0, 53, "kesoi Nyitas"},
        {0, 75, "Kesoi zaras"},
        {0, 82, "hangjelző letiltva"},
        {0, 84, "2. hangjelző letiltva"},
        {0, 100, "Kilep PRG modbol"},
        {1, 1, "Burglary"},
        {1, 27, "Self- test failure"},
        {1, 42, "KExit error alarm (zone)"},
        {1, 46, "Loss of supervision - RF"},
        {1, 56, "Deffered close"},
        {1, 75, "Late close"},
        {2, 94, "Periodic test - System Trouble"},
        {9, 100, "Program mode exit"},
        {3, 1, "Vlamanie"},
        {3, 5, "Otvorenie (Arm)"},
        {3, 6, "Zatvorenie (Disarm)"},
        {3, 46, "Strata dohľadu RF"},
        {3, 75, "Oneskorené zatvorenie"},
        {4, 1, "Allarme Furto"},
        {4, 5, "INS"},
        {4, 6, "DIS"},
        {4, 46, "Perdita supervisione radio"},
        {4, 74, "Apertura tardiva"},
        {4, 75, "Chiusura tardiva"},
        {7, 1, "Vloupání"},
        {7, 5, "Otevření (Arm)"},
        {7, 46, "Ztráta dohledu RF"},
        {7, 75, "Opožděné zavření"},
    };
    // The data tag is built from the language and the 1-based row, so a failure names both.
    for (const Case &c : cases)
        QTest::addRow("language %d row %d", c.language, c.row)
            << c.language << c.row << QString::fromUtf8(c.name);
}

void TestContactIdDefaults::names()
{
    QFETCH(int, language);
    QFETCH(int, row);
    QFETCH(QString, name);
    // Rows in the cases are counted from 1, so the list index is row - 1.
    QCOMPARE(defaultCodes(language).at(row - 1).name, name);
}

void TestContactIdDefaults::everyNameFitsARecord_data()
{
    QTest::addColumn<int>("language");
    // One data row per distinct name list, so each list is checked once.
    for (const int language : LanguageCodes)
        QTest::addRow("language %d", language) << language;
}

void TestContactIdDefaults::everyNameFitsARecord()
{
    QFETCH(int, language);
    const QList<GridRow> rows = defaultCodes(language);
    for (int r = 0; r < rows.size(); ++r) {
        const QString &name = rows[r].name;
        // A name must be non-empty and at most NameWidth characters; the failure message prints
        // the name.
        QVERIFY2(!name.isEmpty() && name.size() <= NameWidth, qPrintable(name));
        // No leading or trailing whitespace.
        QVERIFY2(name == name.trimmed(), qPrintable(name));
        bool lossless = false;
        // encode sets lossless only if every character maps to a stored byte. The encoded bytes
        // must also hold no zero byte.
        const QByteArray bytes = TextCodec::encode(name, &lossless, TextCodec::Terminator);
        QVERIFY2(lossless && !bytes.contains('\0'), qPrintable(name));
    }
    // Both E302 rows are kept (the English list names them alike); rows 46 and 75 name their
    // own events.
    QCOMPARE(rows[10].code, rows[22].code);
    // The English list gives those two rows the same name, so only translated lists must tell them
    // apart.
    if (nameListFor(language) != NameList::English)
        QVERIFY(rows[10].name != rows[22].name);
    // Rows 46 and 45, and 75 and 74 (1-based), must carry different names in every language.
    QVERIFY(rows[45].name != rows[44].name);
    QVERIFY(rows[74].name != rows[73].name);
    // A translated list is a translation: nearly every name differs from the English one.
    if (nameListFor(language) != NameList::English) {
        // Compares row by row with the English table; at most five names may match it.
        const QList<GridRow> english = defaultCodes(NameList::English);
        int same = 0;
        for (int r = 0; r < rows.size(); ++r)
            same += rows[r].name == english[r].name;
        QVERIFY2(same <= 5, qPrintable(QString::number(same)));
    }
}

void TestContactIdDefaults::gridLoadClearsRowsBeyondTheTable()
{
    // Language 2 falls back to English, so the first DefaultRows rows of the grid must equal the
    // English table and every row after them must be empty.
    const QList<GridRow> grid = defaultCodeGrid(2);
    QCOMPARE(grid.size(), GridRows);
    QCOMPARE(grid.first(DefaultRows), defaultCodes(NameList::English));
    for (int r = DefaultRows; r < GridRows; ++r)
        QVERIFY(grid[r].isEmpty());
}

void TestContactIdDefaults::zoneTemplate_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("row16");
    QTest::addColumn<QString>("row20");
    QTest::addColumn<QString>("row21");
    // The expected names of template rows 16, 20 and 21. Languages 1 and 4 reuse them, as the data
    // rows below show.
    const QString hu16 = QStringLiteral("2. partició Zona 01");
    const QString hu20 = QStringLiteral("Zona 1 barmely particiorol");
    const QString hu21 = QStringLiteral("Egyeb Zona");
    QTest::newRow("Hungarian") << 0 << hu16 << hu20 << hu21;
    QTest::newRow("English uses the Hungarian names") << 1 << hu16 << hu20 << hu21;
    QTest::newRow("Italian uses the Hungarian names") << 4 << hu16 << hu20 << hu21;
    QTest::newRow("Slovak") << 3 << QStringLiteral("2. podsystém zóna 01")
                            << QStringLiteral("Zóna 1 ľubovoľného podsystému")
                            << QStringLiteral("Iná zóna");
    QTest::newRow("Czech") << 7 << QStringLiteral("2. podsystém zóna 01")
                           << QStringLiteral("Zóna 1 libovolného podsystému")
                           << QStringLiteral("Jiná zóna");
}

void TestContactIdDefaults::zoneTemplate()
{
    QFETCH(int, language);
    QFETCH(QString, row16);
    QFETCH(QString, row20);
    QFETCH(QString, row21);
    // Qualified with the namespace because this test slot is also named zoneTemplate and would
    // hide the free function.
    const QList<GridRow> rows = ContactIdDefaults::zoneTemplate(language);
    QCOMPARE(rows.size(), TemplateRows);
    // Rows 1 to 15 are zones 1 to 15. The code is "01" plus the zone padded to three digits, and
    // the name is "Zona n" in every language. For example, zone 7 gives "01007" and "Zona 7".
    for (int zone = 1; zone <= 15; ++zone) {
        QCOMPARE(rows[zone - 1].code, QStringLiteral("01%1").arg(zone, 3, 10, QLatin1Char('0')));
        QCOMPARE(rows[zone - 1].name, QStringLiteral("Zona %1").arg(zone));
    }
    // Rows 16 to 21 carry these fixed codes in every language.
    const QStringList codes = {"02001", "02002", "02003", "02004", "??001", "?????"};
    for (int i = 0; i < codes.size(); ++i)
        QCOMPARE(rows[15 + i].code, codes[i]);
    QCOMPARE(rows[15].name, row16);
    // Row 19's name is row 16's with "01" replaced by "04"; for Hungarian that is "2. partició
    // Zona 04".
    QCOMPARE(rows[18].name, QString(row16).replace(QStringLiteral("01"), QStringLiteral("04")));
    QCOMPARE(rows[19].name, row20);
    QCOMPARE(rows[20].name, row21);
    // Every template name must encode without loss and fit within NameWidth.
    for (const GridRow &row : rows) {
        bool lossless = false;
        TextCodec::encode(row.name, &lossless, TextCodec::Terminator);
        QVERIFY(lossless && row.name.size() <= NameWidth);
    }
    // zoneTemplateGrid pads the template to GridRows with empty rows, as defaultCodeGrid does.
    const QList<GridRow> grid = zoneTemplateGrid(language);
    QCOMPARE(grid.size(), GridRows);
    QCOMPARE(grid.first(TemplateRows), rows);
    for (int r = TemplateRows; r < GridRows; ++r)
        QVERIFY(grid[r].isEmpty());
}

QTEST_APPLESS_MAIN(TestContactIdDefaults)
#include "tst_contactiddefaults.moc"

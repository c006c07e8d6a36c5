/*
 * Checks the production line's rules without any device: parsing the operator's voltage and LED
 * answers, the input test driven by successive readings of status byte 0, the board's final
 * verdict, and the test SIM list read from a setting. Each data-driven slot has a matching _data
 * function whose rows QTest passes in through QFETCH.
 */
#include "production/InputTest.h"
#include "production/OperatorAnswers.h"
#include "production/ProductionChecks.h"
#include "production/TestSimCards.h"

#include <QTest>

using ProductionChecks::Check;

class TestProductionRules : public QObject {
    Q_OBJECT
private slots:
    void voltageAnswers_data();
    void voltageAnswers();
    void ledAnswers();
    void inputTest_data();
    void inputTest();
    void finalVerdict();
    void testSimCards();
};

void TestProductionRules::voltageAnswers_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("taken"); // empty: asked again
    // Up to three digits are accepted and padded with zeros on the right to three digits: "5"
    // gives "500" and "42" gives "420". Surrounding blanks are trimmed first, so " 41 " gives
    // "410".
    QTest::newRow("one digit") << "5"
                               << "500";
    QTest::newRow("two digits") << "42"
                                << "420";
    QTest::newRow("three digits") << "412"
                                  << "412";
    QTest::newRow("blanks around") << " 41 "
                                   << "410";
    QTest::newRow("four digits") << "4120"
                                 << "";
    QTest::newRow("letters") << "4V"
                             << "";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("separator") << "4;1"
                               << "";
}

void TestProductionRules::voltageAnswers()
{
    QFETCH(QString, answer);
    QFETCH(QString, taken);
    // value_or maps a refused answer to the empty string, which the rows use to mean "asked
    // again".
    QCOMPARE(OperatorAnswers::voltage(answer).value_or(QString()), taken);
}

void TestProductionRules::ledAnswers()
{
    // Y or 1 means yes and N or 0 means no, in either case and after trimming. Anything else, even
    // "yes", gives no value.
    for (const char *yes : {"Y", "y", "1", " y "})
        QCOMPARE(OperatorAnswers::led(QLatin1String(yes)), std::optional<bool>(true));
    for (const char *no : {"N", "n", "0"})
        QCOMPARE(OperatorAnswers::led(QLatin1String(no)), std::optional<bool>(false));
    for (const char *other : {"", "yes", "2", "x"})
        QVERIFY(!OperatorAnswers::led(QLatin1String(other)).has_value());
}

void TestProductionRules::inputTest_data()
{
    // Readings of status byte 0 one after the other, and the result of inputs 1-4:
    // P passed, F failed, - untested.
    QTest::addColumn<int>("deviceType");
    QTest::addColumn<QList<int>>("readings");
    QTest::addColumn<QString>("results");
    QTest::addColumn<bool>("finished");
    // Bits 0-3 are inputs 1-4, and a set bit reads open. In this row 0x0F is all open, then 0x0E,
    // 0x0D, 0x0B and 0x07 each clear one bit in turn, so every input passes.
    QTest::newRow("four inputs pass")
        << 72 << QList<int>{0x0F, 0x0F, 0x0E, 0x0D, 0x0B, 0x07} << "PPPP" << true;
    QTest::newRow("high bits ignored")
        << 71 << QList<int>{0xFF, 0xFE, 0xFD, 0xFB, 0xF7} << "PPPP" << true;
    QTest::newRow("two inputs, 3 and 4 taken as open")
        << 73 << QList<int>{0x03, 0x02, 0x01} << "PP--" << true;
    // Type 75 reads inverted, so 0x00 is all open and 0x01 is input 1 shorted.
    QTest::newRow("door phone reads inverted")
        << 75 << QList<int>{0x00, 0x01, 0x02} << "PP--" << true;
    // 0x0A clears bits 0 and 2, so inputs 1 and 3 are already closed at the first reading. Both
    // fail and the test ends.
    QTest::newRow("closed before the test") << 72 << QList<int>{0x0A} << "F-F-" << true;
    // 0x09 clears bits 1 and 2 while input 2 is asked, so a second input closed too. Input 2 fails
    // and the test ends.
    QTest::newRow("another input closed") << 72 << QList<int>{0x0F, 0x0E, 0x09} << "PF--" << true;
    QTest::newRow("operator not yet there")
        << 72 << QList<int>{0x0F, 0x0F, 0x0F} << "----" << false;
    // Input 3 never closes after 0x0D, so the test stays unfinished and keeps asking.
    QTest::newRow("input 3 never shorted")
        << 72 << QList<int>{0x0F, 0x0E, 0x0D, 0x0F} << "PP--" << false;
}

void TestProductionRules::inputTest()
{
    QFETCH(int, deviceType);
    QFETCH(QList<int>, readings);
    QFETCH(QString, results);
    QFETCH(bool, finished);
    InputTest test(deviceType);
    for (int reading : readings)
        test.reading(std::uint8_t(reading));
    QString seen;
    for (int input = 1; input <= 4; ++input) {
        switch (test.result(input)) {
        case InputTest::Result::Passed:
            seen += QLatin1Char('P');
            break;
        case InputTest::Result::Failed:
            seen += QLatin1Char('F');
            break;
        case InputTest::Result::Untested:
            seen += QLatin1Char('-');
            break;
        }
    }
    QCOMPARE(seen, results);
    QCOMPARE(test.finished(), finished);
    // An unfinished test still names an input for the operator to short.
    if (!finished)
        QVERIFY(test.askedInput() >= 1);
}

void TestProductionRules::finalVerdict()
{
    ProductionChecks::Board board;
    for (int i = 0; i < ProductionChecks::CheckCount; ++i)
        board.pass(Check(i));
    // The argument tells whether the LEDs were seen working, and false fails the unit even when
    // every check passed.
    QVERIFY(board.passes(true));
    QVERIFY(!board.passes(false)); // the LEDs were not seen working

    // An old modem firmware shows red but does not fail the unit; nor do the call tests.
    board.fail(Check::GsmFirmware);
    board.fail(Check::VoiceCallTest);
    board.fail(Check::DtmfTest);
    board.fail(Check::SimCard);
    QVERIFY(board.passes(true));

    // An untested check counts as missing just as a failed one does. missing() joins the captions
    // with ", ".
    board.set(Check::MemoryFill, ProductionChecks::State::Untested);
    board.fail(Check::Output1);
    QVERIFY(!board.passes(true));
    QCOMPARE(board.missing(), QStringLiteral("Memory FILL, OUT1"));
}

void TestProductionRules::testSimCards()
{
    const TestSimCards cards = TestSimCards::fromSetting(QStringLiteral(
        "216301111111111=telenor; 216702222222222 = voda;broken;=x;216303333333333="));
    QCOMPARE(cards.size(), 2);
    QCOMPARE(cards.caption(QStringLiteral("216301111111111")), QStringLiteral("SIM_card/telenor"));
    QCOMPARE(cards.caption(QStringLiteral("216702222222222")), QStringLiteral("SIM_card/voda"));
    QCOMPARE(cards.caption(QStringLiteral("216303333333333")), QStringLiteral("SIM_card"));
    QCOMPARE(TestSimCards::fromSetting({}).caption(QStringLiteral("216301111111111")),
             QStringLiteral("SIM_card"));
}

QTEST_GUILESS_MAIN(TestProductionRules)
#include "tst_productionrules.moc"

/*
 * Runs the SIM phone book, the modem commands and the modem console through ModemRig, an EngineRig
 * whose virtual device carries a virtual modem. Most tests first arrange the modem's state, such
 * as its phone book, PIN lock or answers. They then call a function, expect an empty refusal text
 * back, run virtual time until the engine is idle and compare the device's request log with
 * around() of the requests expected. Others pass bad input or call while busy, expect a non-empty
 * refusal and find the log unchanged. The last test drives the static answer parsers with prefixes
 * and random bytes.
 */
#include "EngineRig.h"

#include "link/ModemCommands.h"
#include "link/SimPhoneBook.h"

#include <QSignalSpy>
#include <QTest>

#include <random>

// The modem functions against the virtual device's modem, in virtual time: the exact bytes of
// every request, what the SIM card holds afterwards, and the line given back (81, then the
// status read) at every ending.
namespace {
const QByteArray ModemModeFrame = QByteArray::fromHex("00fd000003fc");
// Selecting the SIM phone book ends with CR LF, while the read and write requests end with CR
// alone.
const QByteArray SelectSim = "AT+CPBS=\"SM\"\r\n";

using Entry = SimPhoneBook::Entry;

struct ModemRig : EngineRig {
    ModemRig() : EngineRig(VirtualDevice::Model::Orvan, 89) {}
    VirtualModem &modem() { return device->modem(); }
    // Idle, and the status read that follows the monitor-off reply has reached the device.
    bool done(qint64 limitMs)
    {
        // Then 200 ms more, so the status read that follows monitor off reaches the device; the
        // idle result from before that extra time is what is returned.
        const bool idle = runUntilIdle(limitMs);
        time.advance(200);
        return idle;
    }
    SimPhoneBook &sim() { return session->simPhoneBook(); }
    ModemCommands &commands() { return session->modemCommands(); }
    // The preamble, the function's own requests, and the line given back.
    QList<QByteArray> around(const QList<QByteArray> &function) const
    {
        // Every modem function is expected to begin with modem mode and the AT probe, and to end
        // with monitor off and a status read.
        return QList<QByteArray>{ModemModeFrame, "AT\r"} + function +
               QList<QByteArray>{Frame::monitor(false), Frame::readStatus(0)};
    }
    void fillSim(int from, int to)
    {
        // Entry i gets the number "+3630" followed by 1000000 + i, so entry 1 is +36301000001, and
        // the name "Name i".
        for (int i = from; i <= to; ++i)
            modem().phoneBook[i] = {"+3630" + QByteArray::number(1000000 + i),
                                    "Name " + QByteArray::number(i)};
    }
};

QList<QByteArray> readRequests(int from, int to)
{
    QList<QByteArray> out;
    for (int i = from; i <= to; ++i)
        out << SimPhoneBook::readRequest(i);
    return out;
}
} // namespace

class ModemFunctionsTest : public QObject {
    Q_OBJECT
private slots:
    void simReadStopsAtFirstEmptyEntryFrom21();
    void simReadEndsAfterEntry249();
    void simWriteSendsEachFilledRowToItsIndex();
    void simWriteReadsBackWhatItSent();
    void simEntryLimit_data();
    void simEntryLimit();
    void simEntryLimitRefusesRowsBeyondIt();
    void simWriteRefusesNumbersThatCouldEndTheCommand_data();
    void simWriteRefusesNumbersThatCouldEndTheCommand();
    void namesCannotEndTheCommand_data();
    void namesCannotEndTheCommand();
    void pinOff_data();
    void pinOff();
    void serviceCentreTypeFollowsThePlus_data();
    void serviceCentreTypeFollowsThePlus();
    void balance_data();
    void balance();
    void testCallsAndSms();
    void smsAnswer_data();
    void smsAnswer();
    void smsTestWithASilentModemSaysSo();
    void modemReset();
    void oneCommandAtATime();
    void modemThatNeverAnswersOkIsGivenUpOrStopped();
    void console();
    void simEntryParserNeverReadsPastTheReply();
};

// Entries 1-5 filled, 6-30 empty: five rows, and the read ends after trying index 20.
void ModemFunctionsTest::simReadStopsAtFirstEmptyEntryFrom21()
{
    ModemRig rig;
    rig.fillSim(1, 5);
    // The "c" is written as \x63 because a hex escape takes every hex digit after it, and "\xe1c"
    // would be read as one escape.
    rig.modem().phoneBook[3].name = "\xc1gnes \"Kov\xe1\x63s\""; // quotes end the name early
    QSignalSpy done(&rig.sim(), &SimPhoneBook::finished);
    // An empty return means the function was accepted and started.
    QVERIFY(rig.sim().read(rig.engine()).isEmpty());
    QVERIFY(rig.done(60'000));
    QCOMPARE(done.size(), 1);
    // The second argument of finished tells whether the read completed; the third is the status
    // text.
    QCOMPARE(done.at(0).at(1).toBool(), true);
    QCOMPARE(done.at(0).at(2).toString(), QStringLiteral("GSM telefonkönyv olvasás kész!"));
    const QList<Entry> &rows = rig.sim().entries();
    QCOMPARE(rows.size(), 5);
    QCOMPARE(rows[0], (Entry{1, "+36301000001", "Name 1"}));
    // Only the text up to the first quote is kept, with the device's accent byte shown as Á.
    QCOMPARE(rows[2], (Entry{3, "+36301000003", QStringLiteral("Ágnes ")}));
    QCOMPARE(rows[4], (Entry{5, "+36301000005", "Name 5"}));
    QCOMPARE(rig.device->requestLog(),
             rig.around(QList<QByteArray>{SelectSim} + readRequests(1, 20)));
    QCOMPARE(readRequests(1, 1).first(), QByteArray("AT+CPBR=001\r"));
    QVERIFY(!rig.device->modemActive());
}

// A full SIM card: the read ends with entry 249; entry 250 is never asked for.
void ModemFunctionsTest::simReadEndsAfterEntry249()
{
    ModemRig rig;
    rig.fillSim(1, 250);
    QVERIFY(rig.sim().read(rig.engine()).isEmpty());
    QVERIFY(rig.done(120'000));
    // With no limit set the read stops at entry 249, even though the card also holds entry 250.
    QCOMPARE(rig.sim().entries().size(), 249);
    QCOMPARE(rig.sim().entries().last().index, 249);
    const QList<QByteArray> log = rig.device->requestLog();
    QVERIFY(log.contains("AT+CPBR=123\r"));
    QVERIFY(log.contains("AT+CPBR=249\r"));
    QVERIFY(!log.contains("AT+CPBR=250\r"));
    QCOMPARE(log, rig.around(QList<QByteArray>{SelectSim} + readRequests(1, 249)));
}

// Rows go to their SIM column's index (else their row number), empty numbers are skipped, an
// empty name becomes "SIM" and the index, a refused entry is named and the rest still goes;
// then every entry the card took is read back.
void ModemFunctionsTest::simWriteSendsEachFilledRowToItsIndex()
{
    ModemRig rig;
    QList<Entry> rows(12);
    rows[0] = {0, "+36301111111", "Anna"};
    rows[1] = {123, "06201234567", "Bea"};
    rows[2] = {0, QString(), "no number"};
    // 41 digits, which the virtual SIM refuses, so the refusal path is taken while later rows
    // still go.
    rows[3] = {7, QString(40 + 1, QLatin1Char('1')), "too long"}; // the SIM refuses it
    // Index 999 is not used: the entry goes to 005, its row number, and its name is cut to sixteen
    // characters.
    rows[4] = {999, "*101#", QStringLiteral("Kovács Ágnes és társa")};
    rows[11] = {0, "+36709996500", QString()};
    QSignalSpy done(&rig.sim(), &SimPhoneBook::finished);
    QVERIFY(rig.sim().write(rig.engine(), rows).isEmpty());
    QVERIFY(rig.done(60'000));
    QCOMPARE(done.size(), 1);
    QCOMPARE(done.at(0).at(0).toBool(), true);
    QCOMPARE(rig.sim().failedEntries(), 1);
    // Row numbers in unwritten count from 1, so rows[3] is row 4.
    QCOMPARE(rig.sim().unwritten().first().row, 4);
    QCOMPARE(rig.sim().unwritten().first().sent.index, 7);
    QVERIFY(rig.sim().unwritten().first().refused);
    QVERIFY(done.at(0).at(2).toString().endsWith(QLatin1String(": 7")));

    // Writes follow row order and skip the row without a number; index 0 takes the row number, so
    // rows[0] goes to 001 and rows[11] to 012.
    const QList<QByteArray> writes = {
        "AT+CPBW=001,\"+36301111111\",129,\"Anna\"\r",
        "AT+CPBW=123,\"06201234567\",129,\"Bea\"\r",
        "AT+CPBW=007,\"" + QByteArray(41, '1') + "\",129,\"too long\"\r",
        // Sixteen characters of the name, in the device's code page.
        "AT+CPBW=005,\"*101#\",129,\"Kov\xe1\x63s \xc1gnes \xe9s \"\r",
        "AT+CPBW=012,\"+36709996500\",129,\"SIM12\"\r",
    };
    // Only the four entries the card accepted are read back, in the order they were written; the
    // refused entry 7 is not.
    const QList<QByteArray> readBacks = {
        SimPhoneBook::readRequest(1), SimPhoneBook::readRequest(123), SimPhoneBook::readRequest(5),
        SimPhoneBook::readRequest(12)};
    QCOMPARE(rig.device->requestLog(),
             rig.around(QList<QByteArray>{SelectSim} + writes + readBacks));

    const QMap<int, VirtualModem::SimEntry> book = rig.modem().phoneBook;
    // The card holds exactly the accepted entries; the map lists its keys in ascending order.
    QCOMPARE(book.keys(), (QList<int>{1, 5, 12, 123}));
    QCOMPARE(book[12], (VirtualModem::SimEntry{"+36709996500", "SIM12"}));

    // A list of 300 filled rows: rows 250-300 have no entry; the write is refused, naming
    // them, before anything goes. 249 rows fill the card.
    ModemRig full;
    QList<Entry> all;
    for (int r = 1; r <= 300; ++r)
        all << Entry{0, "+3630" + QString::number(2000000 + r), QString()};
    // The refusal text starts with the range of rows that have no place, and this check comes
    // before any request.
    QVERIFY(full.sim().write(full.engine(), all).startsWith(QLatin1String("250-300.")));
    full.time.advance(5'000);
    QVERIFY(full.device->requestLog().isEmpty());
    // The first 249 rows are exactly what fits, so the same list cut to 249 is accepted.
    QVERIFY(full.sim().write(full.engine(), all.first(249)).isEmpty());
    QVERIFY(full.done(240'000));
    QCOMPARE(full.modem().phoneBook.size(), 249);
    QCOMPARE(full.sim().failedEntries(), 0);
}

// What reached the card is what counts: an entry whose number changed on the way (a byte of
// it flipped) reads back otherwise, and the write ends naming it instead of a success.
void ModemFunctionsTest::simWriteReadsBackWhatItSent()
{
    ModemRig rig;
    // The virtual modem alters a byte of its third write, so the stored number differs from the
    // one sent.
    rig.modem().corruptWriteAt = 3;
    const QList<Entry> rows = {
        {0, "+36301111111", "Anna"}, {0, "+36302222222", "Bea"}, {0, "+36344444444", "Cecil"}};
    QSignalSpy done(&rig.sim(), &SimPhoneBook::finished);
    QVERIFY(rig.sim().write(rig.engine(), rows).isEmpty());
    QVERIFY(rig.done(60'000));
    QCOMPARE(done.size(), 1);
    QVERIFY(done.at(0).at(1).toBool()); // complete: the line went back to the device
    // The literal is split because "\xb0" followed directly by "4" would read the 4 as another hex
    // digit of the escape.
    QCOMPARE(rig.modem().phoneBook[3].number, QByteArray("+363\xb0"
                                                         "4444444"));
    QCOMPARE(rig.sim().unwritten().size(), 1);
    const SimPhoneBook::Unwritten &u = rig.sim().unwritten().first();
    QCOMPARE(u.row, 3);
    // The entry was accepted, not refused; it is named only because its read-back differs from
    // what was sent.
    QVERIFY(!u.refused);
    QVERIFY(u.readBack);
    // The read-back byte 0xB0 comes back as U+00B0.
    QCOMPARE(u.readBack->number, QStringLiteral("+363\u00b0"
                                                "4444444"));
    // sent keeps the number as given, with index 3 taken from the row number.
    QCOMPARE(u.sent, (Entry{3, "+36344444444", "Cecil"}));
    QVERIFY(done.at(0).at(2).toString().endsWith(QLatin1String(": 3")));
}

// The compact edition's limit: a full SIM card is read up to the entry of that index, and a
// full list is written to the same indices.
void ModemFunctionsTest::simEntryLimit_data()
{
    QTest::addColumn<int>("limit");
    QTest::newRow("box clear") << 100;
    QTest::newRow("box ticked") << 250;
}

void ModemFunctionsTest::simEntryLimit()
{
    QFETCH(int, limit);
    ModemRig rig;
    rig.fillSim(1, 250);
    rig.sim().setEntryLimit(limit);
    QVERIFY(rig.sim().read(rig.engine()).isEmpty());
    QVERIFY(rig.done(240'000));
    // With a limit set, the read asks for exactly the indices 1 to limit, including 250, which the
    // read without a limit never asks for.
    QCOMPARE(rig.sim().entries().size(), limit);
    QCOMPARE(rig.sim().entries().last().index, limit);
    QCOMPARE(rig.device->requestLog(),
             rig.around(QList<QByteArray>{SelectSim} + readRequests(1, limit)));

    ModemRig write;
    write.sim().setEntryLimit(limit);
    QList<Entry> rows;
    for (int r = 1; r <= limit; ++r)
        rows << Entry{r, "+3630" + QString::number(2000000 + r), "N" + QString::number(r)};
    QVERIFY(write.sim().write(write.engine(), rows).isEmpty());
    QVERIFY(write.done(240'000));
    QCOMPARE(write.modem().phoneBook.size(), limit);
    QCOMPARE(write.modem().phoneBook.lastKey(), limit);
    QCOMPARE(write.modem().phoneBook[limit],
             (VirtualModem::SimEntry{"+3630" + QByteArray::number(2000000 + limit),
                                     "N" + QByteArray::number(limit)}));
    QCOMPARE(write.sim().failedEntries(), 0);
}

// A filled row past the limit, or one that names an index past it, is refused before anything
// goes out instead of being left out unseen.
void ModemFunctionsTest::simEntryLimitRefusesRowsBeyondIt()
{
    ModemRig rig;
    rig.sim().setEntryLimit(100);
    QList<Entry> rows(101);
    rows[0] = {0, "+36301111111", "Anna"};
    rows[100] = {0, "+36302222222", "Bea"};
    // Row 101 is filled while the limit is 100, and the refusal names it.
    QVERIFY(rig.sim().write(rig.engine(), rows).contains(QLatin1String("101")));
    rows[100] = {};
    // Once row 101 is cleared, only the explicit index 150 is past the limit; it sits on rows[4],
    // which is row 5.
    rows[4] = {150, "+36303333333", "Cecil"};
    QVERIFY(rig.sim().write(rig.engine(), rows).contains(QLatin1String("5.")));
    QVERIFY(rig.device->requestLog().isEmpty());
    // Cleared again: the full edition's range.
    rig.sim().clearEntryLimit();
    // clearEntryLimit brings back LastEntry; simReadEndsAfterEntry249 shows that without a limit
    // the read stops at 249.
    QCOMPARE(rig.sim().lastEntry(), SimPhoneBook::LastEntry);
}

void ModemFunctionsTest::simWriteRefusesNumbersThatCouldEndTheCommand_data()
{
    QTest::addColumn<QString>("number");
    QTest::newRow("quote") << QStringLiteral("+3630\",129,\"x");
    QTest::newRow("carriage return") << QStringLiteral("06301\rATD112;");
    QTest::newRow("line feed") << QStringLiteral("0630\n1");
    QTest::newRow("ctrl-z") << QStringLiteral("0630\x1a");
    QTest::newRow("letters") << QStringLiteral("0630abc");
    QTest::newRow("blank") << QStringLiteral("0630 123");
    // Non-ASCII digits are refused as well, not only letters, blanks and control characters.
    QTest::newRow("other digits") << QString::fromUtf8("٠٦٣٠");
}

// A number with anything but digits, "+", "*" and "#": a clear text, and nothing is sent.
void ModemFunctionsTest::simWriteRefusesNumbersThatCouldEndTheCommand()
{
    QFETCH(QString, number);
    ModemRig rig;
    const QList<Entry> rows = {{0, "+36301111111", "ok"}, {0, number, "bad"}};
    const QString refused = rig.sim().write(rig.engine(), rows);
    // The whole write is refused because of the bad second row, although the first row is valid;
    // the text starts with the row number.
    QVERIFY(refused.startsWith(QLatin1String("2. sor")));
    // The same number check guards the service-centre, test-call and test-SMS functions.
    QCOMPARE(rig.commands().setServiceCentre(rig.engine(), number).isEmpty(), false);
    QCOMPARE(rig.commands().testCall(rig.engine(), ModemCommands::Call::Voice, number).isEmpty(),
             false);
    QCOMPARE(rig.commands().testSms(rig.engine(), number, "Teszt SMS").isEmpty(), false);
    rig.time.advance(5'000);
    QVERIFY(rig.device->requestLog().isEmpty());
    // A refusal before sending leaves the engine idle.
    QCOMPARE(rig.engine().commandCode(), 0);
}

void ModemFunctionsTest::namesCannotEndTheCommand_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("sent");
    // Characters are replaced one for one: a quote by an apostrophe and each control character by
    // a blank, so CR LF gives two blanks.
    QTest::newRow("quote") << QStringLiteral("A\"B") << QByteArray("A'B");
    QTest::newRow("cr lf") << QStringLiteral("A\r\nATZ") << QByteArray("A  ATZ");
    QTest::newRow("ctrl-z esc") << QStringLiteral("A\x1a\x1b") << QByteArray("A  ");
    QTest::newRow("del") << QStringLiteral("A\x7f") << QByteArray("A ");
    QTest::newRow("c1 control") << QString(QChar(0x85)) + QLatin1String("B") << QByteArray(" B");
}

void ModemFunctionsTest::namesCannotEndTheCommand()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, sent);
    const QByteArray request = SimPhoneBook::writeRequest(3, "+3630", name);
    QCOMPARE(request, "AT+CPBW=003,\"+3630\",129,\"" + sent + "\"\r");
    // Four quotes, for the two quoted fields, and a single CR show that the name can neither close
    // its field nor end the command.
    QCOMPARE(request.count('"'), 4);
    QCOMPARE(request.count('\r'), 1);
}

void ModemFunctionsTest::pinOff_data()
{
    QTest::addColumn<QString>("pin");
    QTest::addColumn<bool>("accepted"); // the SIM takes it
    QTest::newRow("right") << QStringLiteral("1234") << true;
    QTest::newRow("wrong") << QStringLiteral("4321") << false;
}

void ModemFunctionsTest::pinOff()
{
    QFETCH(QString, pin);
    QFETCH(bool, accepted);
    ModemRig rig;
    QSignalSpy messages(&rig.commands(), &ModemCommands::message);
    QSignalSpy status(&rig.commands(), &ModemCommands::statusText);
    QVERIFY(rig.commands().switchPinOff(rig.engine(), pin).isEmpty());
    QVERIFY(rig.done(60'000));
    // The PIN lock stays on only when the PIN was wrong.
    QCOMPARE(rig.modem().pinLock, !accepted);
    QList<QByteArray> sent = {"AT+CPIN=\"" + pin.toLatin1() + "\"\r"};
    // The CLCK request that switches the lock off goes only after CPIN has accepted the PIN.
    if (accepted)
        sent << "AT+CLCK=\"SC\",0,\"" + pin.toLatin1() + "\"\r";
    QCOMPARE(rig.device->requestLog(), rig.around(sent));
    // With a four-digit PIN, "AT+CPIN=" plus a quote, four digits, a quote and CR make 8 + 1 + 4 +
    // 1 + 1 = 15 bytes; the CLCK request comes to 22.
    QCOMPARE(sent.first().size(), 15);
    if (accepted) {
        QCOMPARE(sent.last().size(), 22);
        QVERIFY(messages.isEmpty());
        QCOMPARE(status.last().at(0).toString(), QStringLiteral("PIN kód kikapcsolva!"));
    } else {
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages.at(0).at(0).toString(), QStringLiteral("PIN kód hiba"));
    }

    // Three or five characters, or anything but digits: refused before anything is sent.
    ModemRig other;
    // Length and characters are checked before anything is sent, and only four digits pass.
    for (const QString &bad : {QStringLiteral("123"), QStringLiteral("12345"),
                               QStringLiteral("12\"4"), QStringLiteral("12\r4")})
        QCOMPARE(other.commands().switchPinOff(other.engine(), bad),
                 QStringLiteral("Helytelen a PIN kód"));
    other.time.advance(3'000);
    QVERIFY(other.device->requestLog().isEmpty());
}

void ModemFunctionsTest::serviceCentreTypeFollowsThePlus_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<QByteArray>("type");
    QTest::newRow("international") << QStringLiteral("+36709996500") << QByteArray("145");
    QTest::newRow("national") << QStringLiteral("06709996500") << QByteArray("129");
}

void ModemFunctionsTest::serviceCentreTypeFollowsThePlus()
{
    QFETCH(QString, number);
    QFETCH(QByteArray, type);
    ModemRig rig;
    QSignalSpy set(&rig.commands(), &ModemCommands::serviceCentreSet);
    QVERIFY(rig.commands().setServiceCentre(rig.engine(), number).isEmpty());
    QVERIFY(rig.done(30'000));
    QCOMPARE(set.size(), 1);
    QCOMPARE(set.at(0).at(0).toBool(), true);
    QCOMPARE(rig.device->requestLog(),
             rig.around({"AT+CSCA=\"" + number.toLatin1() + "\"," + type + "\r\n"}));
    QCOMPARE(rig.modem().serviceCentre, number.toLatin1());
    QCOMPARE(rig.modem().serviceCentreType, type);
}

void ModemFunctionsTest::balance_data()
{
    QTest::addColumn<bool>("service");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("text");
    // From the 30th byte on, with the device's accent bytes read as á, é, í, ó.
    QTest::newRow("answer") << true << true
                            << QStringLiteral("Egyenleg: 1250 Ft, érvényes ó í\",15\n");
    QTest::newRow("refused") << false << false << QStringLiteral("\nERROR\n");
}

void ModemFunctionsTest::balance()
{
    QFETCH(bool, service);
    QFETCH(bool, ok);
    QFETCH(QString, text);
    ModemRig rig;
    rig.modem().balance = "Egyenleg: 1250 Ft, \xe8rv\xe9nyes \xf2 \xec";
    rig.modem().balanceService = service;
    QSignalSpy answered(&rig.commands(), &ModemCommands::balanceAnswered);
    QVERIFY(rig.commands().queryBalance(rig.engine()).isEmpty());
    QVERIFY(rig.done(60'000));
    QCOMPARE(answered.size(), 1);
    QCOMPARE(answered.at(0).at(0).toBool(), ok);
    QCOMPARE(answered.at(0).at(1).toString(), text);
    // The same dial request goes out whether the service answers or not.
    QCOMPARE(rig.device->requestLog(), rig.around({"ATD*102#;\r\n"}));
    QVERIFY(!rig.device->modemActive());
}

void ModemFunctionsTest::testCallsAndSms()
{
    ModemRig rig;
    QVERIFY(rig.commands().testCall(rig.engine(), ModemCommands::Call::Data, "+3612345").isEmpty());
    QVERIFY(rig.done(60'000));
    QVERIFY(rig.commands().testCall(rig.engine(), ModemCommands::Call::Voice, "06301#").isEmpty());
    QVERIFY(rig.done(60'000));
    QSignalSpy smsEnded(&rig.commands(), &ModemCommands::smsTestEnded);
    QVERIFY(rig.commands().testSms(rig.engine(), "+36301234567", "Teszt SMS").isEmpty());
    QVERIFY(rig.done(60'000));
    QCOMPARE(smsEnded.size(), 1);
    QCOMPARE(smsEnded.first(),
             (QVariantList{true, QStringLiteral("A modem elfogadta a teszt SMS-t küldésre "
                                                "(+CMGS: 1).")}));
    QCOMPARE(rig.device->requestLog(),
             rig.around({"ATD+3612345\r"}) + rig.around({"ATD06301#;\r"}) +
                 rig.around({"AT+CMGS=\"+36301234567\"\r", "Teszt SMS\x1a"}));
    // The modem records what was dialled after ATD, so the voice call's ";" shows there.
    QCOMPARE(rig.modem().dialled, (QList<QByteArray>{"+3612345", "06301#;"}));
    QCOMPARE(rig.modem().messages, (QList<QByteArray>{"+36301234567: Teszt SMS"}));
    QVERIFY(!rig.device->modemActive());
}

void ModemFunctionsTest::smsAnswer_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("line");
    QTest::newRow("reference and OK")
        << QByteArray("\r\n+CMGS: 12\r\n\r\nOK\r\n") << true << "+CMGS: 12";
    QTest::newRow("OK alone") << QByteArray("\r\nOK\r\n") << true << "OK";
    QTest::newRow("network error")
        << QByteArray("\r\n+CMS ERROR: 500\r\n") << false << "+CMS ERROR: 500";
    QTest::newRow("plain error") << QByteArray("\r\nERROR\r\n") << false << "ERROR";
}

void ModemFunctionsTest::smsAnswer()
{
    QFETCH(QByteArray, answer);
    QFETCH(bool, accepted);
    QFETCH(QString, line);
    // Accepted for +CMGS or a bare OK, refused for either error line; the meaningful line is
    // returned as text.
    QCOMPARE(ModemCommands::smsAnswer(answer), (ModemCommands::SmsAnswer{accepted, line}));
}

// A modem that takes the SMS text and then says nothing: after its time the test ends saying
// that whether the SMS left is unknown, and the device is back in its normal mode.
void ModemFunctionsTest::smsTestWithASilentModemSaysSo()
{
    ModemRig rig;
    QSignalSpy smsEnded(&rig.commands(), &ModemCommands::smsTestEnded);
    QSignalSpy messages(&rig.commands(), &ModemCommands::message);
    QVERIFY(rig.commands().testSms(rig.engine(), "+36301234567", "Teszt SMS").isEmpty());
    // Waits for the SMS text stage, then silences the modem so the text gets no answer.
    QVERIFY(rig.time.runUntil(
        [&] { return rig.engine().commandCode() == CommandEngine::SmsTestText; }, 30'000));
    rig.modem().setAnswers(VirtualModem::Answers::Missing);
    QVERIFY(rig.done(60'000));
    const QString text =
        QStringLiteral("A modem nem válaszolt a teszt SMS-re: nem tudni, elküldte-e.");
    QCOMPARE(smsEnded.size(), 1);
    // The same text ends the test and appears once as a message.
    QCOMPARE(smsEnded.first(), (QVariantList{false, text}));
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages.first().first().toString(), text);
    QVERIFY(!rig.device->modemActive());
}

void ModemFunctionsTest::modemReset()
{
    ModemRig rig;
    QSignalSpy done(&rig.commands(), &ModemCommands::finished);
    QVERIFY(rig.commands().resetModem(rig.engine()).isEmpty());
    QVERIFY(rig.done(30'000));
    QCOMPARE(rig.device->requestLog(), rig.around({"ATZ\r", "AT+COLP=0\r"}));
    QCOMPARE(done.size(), 1);
    // finished names the command that ran, here ModemReset, and whether it succeeded.
    QCOMPARE(done.at(0).at(0).toInt(), int(CommandEngine::ModemReset));
    QCOMPARE(done.at(0).at(1).toBool(), true);
}

// While one command runs no other starts: the refusal says so and nothing else goes out.
void ModemFunctionsTest::oneCommandAtATime()
{
    ModemRig rig;
    rig.fillSim(1, 3);
    QVERIFY(rig.sim().read(rig.engine()).isEmpty());
    rig.time.advance(300);
    // The refusal names what runs.
    const QString busy = rig.engine().refusalText();
    QVERIFY(busy.contains(QStringLiteral("SIM kártya olvasása")));
    // Each modem function returns the engine's refusal text while the read runs, and starts
    // nothing.
    QCOMPARE(rig.commands().queryBalance(rig.engine()), busy);
    QCOMPARE(rig.commands().switchPinOff(rig.engine(), "1234"), busy);
    QCOMPARE(rig.session->modem().readImei(rig.engine()), busy);
    QCOMPARE(rig.session->modem().openConsole(rig.engine()), busy);
    QCOMPARE(rig.sim().read(rig.engine()), busy);
    QCOMPARE(rig.sim().write(rig.engine(), {{0, "+3630", "x"}}), busy);
    QVERIFY(rig.done(60'000));
    QCOMPARE(rig.sim().entries().size(), 3);
    // The log holds only the SIM read; none of the refused functions sent anything.
    QCOMPARE(rig.device->requestLog(),
             rig.around(QList<QByteArray>{SelectSim} + readRequests(1, 20)));

    // Any other command of the engine counts as well.
    rig.engine().checkVersion();
    // A command that is not a modem function blocks a modem function the same way, until the
    // engine is idle again.
    QCOMPARE(rig.commands().resetModem(rig.engine()), rig.engine().refusalText());
    QVERIFY(rig.done(10'000));
    QVERIFY(rig.commands().resetModem(rig.engine()).isEmpty());
    QVERIFY(rig.done(30'000));
}

// "AT" never answered: a window that closes stops the function at once; without one the
// function is given up after its tries. Either way the line goes back and the engine idles.
void ModemFunctionsTest::modemThatNeverAnswersOkIsGivenUpOrStopped()
{
    for (const bool stopByWindow : {true, false}) {
        ModemRig rig;
        rig.modem().setAnswers(VirtualModem::Answers::Missing);
        QSignalSpy done(&rig.sim(), &SimPhoneBook::finished);
        QVERIFY(rig.sim().read(rig.engine()).isEmpty());
        rig.time.advance(10'000);
        // After 10 s of unanswered probes the function is still running.
        QVERIFY(rig.session->modemRunning());
        if (stopByWindow)
            rig.session->stopModem();
        // A stop through the session ends it within 5 s; without a stop the function gives up by
        // itself within 60 s.
        QVERIFY(rig.done(stopByWindow ? 5'000 : 60'000));
        QCOMPARE(done.size(), 1);
        QCOMPARE(done.at(0).at(1).toBool(), false);
        QVERIFY(!rig.device->modemActive());
        QVERIFY(!rig.session->modemRunning());
        // The line goes back either way: the status read comes last, and nothing past the probe,
        // not even the SIM selection, was sent.
        QCOMPARE(rig.device->requestLog().last(), Frame::readStatus(0));
        QVERIFY(!rig.device->requestLog().contains(SelectSim));
    }
}

// The free console: lines go out only once the modem answered, with CR or Ctrl-Z; an empty
// field sends the last line again. Closing the window gives the line back.
void ModemFunctionsTest::console()
{
    ModemRig rig;
    ModemExchange &modem = rig.session->modem();
    QSignalSpy opened(&modem, &ModemExchange::consoleOpened);
    QSignalSpy shown(&rig.engine(), &CommandEngine::monitorText);
    QVERIFY(modem.openConsole(rig.engine()).isEmpty());
    // Before the modem has answered, a console line is refused.
    QVERIFY(!modem.sendConsoleLine(rig.engine(), "AT", ModemExchange::LineEnd::Cr));
    QVERIFY(rig.time.runUntil([&] { return !opened.isEmpty(); }, 10'000));
    rig.time.advance(500);
    QVERIFY(modem.sendConsoleLine(rig.engine(), "AT", ModemExchange::LineEnd::Cr));
    rig.time.advance(500);
    // An empty line sends the previous line, "AT", again.
    QVERIFY(modem.sendConsoleLine(rig.engine(), QString(), ModemExchange::LineEnd::Cr));
    rig.time.advance(500);
    QVERIFY(
        modem.sendConsoleLine(rig.engine(), "AT+CMGS=\"+3630\"\r\n", ModemExchange::LineEnd::Cr));
    rig.time.advance(500);
    QVERIFY(modem.sendConsoleLine(rig.engine(), "Hello", ModemExchange::LineEnd::CtrlZ));
    rig.time.advance(2'000);
    QByteArray text;
    for (const QList<QVariant> &chunk : shown)
        text += chunk.at(0).toByteArray();
    // The monitor text shows each probe's echo and OK, twice in a row.
    QVERIFY(text.contains("AT\r\r\nOK\r\nAT\r\r\nOK\r\n"));
    QVERIFY(text.contains("+CMGS: 1"));
    QCOMPARE(rig.modem().messages, (QList<QByteArray>{"+3630: Hello"}));
    // mid(2) skips the modem-mode frame and the AT probe of the preamble.
    QCOMPARE(rig.device->requestLog().mid(2),
             (QList<QByteArray>{"AT\r", "AT\r", "AT+CMGS=\"+3630\"\r", "Hello\x1a"}));

    modem.stop(rig.engine());
    QVERIFY(rig.done(5'000));
    QVERIFY(!rig.device->modemActive());
    // After the stop, console lines are refused.
    QVERIFY(!modem.sendConsoleLine(rig.engine(), "AT", ModemExchange::LineEnd::Cr));

    // Never in demo mode.
    ModemRig demo;
    // In demo mode the console and the SIM read return refusal texts, and nothing is sent.
    demo.engine().setDemoMode(true);
    QVERIFY(!demo.session->modem().openConsole(demo.engine()).isEmpty());
    QVERIFY(!demo.sim().read(demo.engine()).isEmpty());
    demo.time.advance(3'000);
    QVERIFY(
        !demo.session->modem().sendConsoleLine(demo.engine(), "AT", ModemExchange::LineEnd::Cr));
    QVERIFY(demo.device->requestLog().isEmpty());
}

void ModemFunctionsTest::simEntryParserNeverReadsPastTheReply()
{
    VirtualModem modem;
    modem.phoneBook[7] = {"+36301234567", "Name"};
    // The query is passed without its CR, as in the exchange tests.
    const QByteArray full = modem.answer("AT+CPBR=007");
    QCOMPARE(SimPhoneBook::entryFrom(full), (Entry{7, "+36301234567", "Name"}));
    for (qsizetype length = 0; length < full.size(); ++length) {
        const QByteArray part = full.left(length); // a copy: reading past it leaves the allocation
        if (const auto entry = SimPhoneBook::entryFrom(part))
            QVERIFY(entry->number.size() + entry->name.size() < part.size());
        // The balance parsers' results are ignored; they run on every prefix only to exercise
        // their bounds.
        ModemCommands::balanceText(part);
        ModemCommands::balanceSucceeded(part);
    }
    std::mt19937 rng(5);
    for (int round = 0; round < 2000; ++round) {
        QByteArray junk(int(rng() % 90), Qt::Uninitialized);
        // Draws from the 14 characters of the literal, leaving out its closing zero byte, so the
        // junk is built from a reply's own separators and digits.
        for (char &c : junk)
            c = "\r\n\",BR:+0123 a"[rng() % 14];
        if (const auto entry = SimPhoneBook::entryFrom(junk)) {
            // Fields parsed from junk never exceed FieldLength.
            QVERIFY(entry->number.size() <= SimPhoneBook::FieldLength);
            QVERIFY(entry->name.size() <= SimPhoneBook::FieldLength);
        }
    }
}

QTEST_GUILESS_MAIN(ModemFunctionsTest)
#include "tst_modemfunctions.moc"

/*
 * Drives the status-block and event-log decoders with hand-built byte arrays and compares the
 * texts, lamps, gauge and Contact ID values they produce. statusBytes builds a status block and
 * record builds one event-log record; both start from a fixed fill and overwrite only the given
 * positions, so each row states just the bytes it is about. Most status decodes use software
 * version 89, while the Contact ID and temperature checks vary device type and version to show
 * where the block grows or a field drops out. Contact ID words are checked both from the status
 * block and from an event note.
 */
#include "diagnostics/ContactIdText.h"
#include "diagnostics/EventRecord.h"
#include "diagnostics/StatusReport.h"

#include <QTest>

namespace {
using Lamp = StatusReport::Lamp;

// Zero-filled block with byte 4 preset; the pairs are written after the preset, so a pair at index
// 4 replaces it, as the output bits in indicatorsPerFamily do. Each index must be below size.
QByteArray statusBytes(std::initializer_list<std::pair<int, int>> values, int size = 16)
{
    QByteArray bytes(size, '\0');
    bytes[4] = char(0x80); // memory check passed
    for (const auto &[index, value] : values)
        bytes[index] = char(value);
    return bytes;
}

// Lays one record over a 0xFF fill: code at 0, zero at 1, twelve date characters at 2 to 13,
// signal at 17, network at 18 and the note from 20, ended by a zero only when shorter than 44
// bytes. date needs at least twelve characters; bytes 14 to 16 and 19 stay 0xFF.
QByteArray record(int code, QByteArrayView date, int signal, int network, QByteArrayView note)
{
    QByteArray r(EventRecord::Size, char(0xFF));
    r[0] = char(code);
    r[1] = 0;
    for (int i = 0; i < 12; ++i)
        r[2 + i] = date[i];
    r[17] = char(signal);
    r[18] = char(network);
    for (int i = 0; i < note.size(); ++i)
        r[20 + i] = note[i];
    if (note.size() < 44)
        r[20 + note.size()] = 0;
    return r;
}
} // namespace

class TestStatusDecoding : public QObject {
    Q_OBJECT
private slots:
    void moduleStateText_data();
    void moduleStateText();
    void registrationAndConnectionTexts();
    void indicatorsPerFamily_data();
    void indicatorsPerFamily();
    void signalGauge_data();
    void signalGauge();
    void temperatureLineVoltageAndClock();
    void contactIdMessage_data();
    void contactIdMessage();
    void shortAndGarbledBlocksStayInRange();
    void eventTexts_data();
    void eventTexts();
    void eventRow();
    void recordValidity_data();
    void recordValidity();
    void contactIdInPlainWords_data();
    void contactIdInPlainWords();
    void contactIdNotesOnly();
};

// Byte 2 gives the state; activity, SLIC and the memory check replace it where they apply.
void TestStatusDecoding::moduleStateText_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("deviceType");
    QTest::addColumn<QString>("text");
    QTest::newRow("no error") << statusBytes({}) << 72 << "Nincs hiba.";
    QTest::newRow("activity 16 replaces no error")
        << statusBytes({{11, 16}}) << 72 << "SMS sending...";
    QTest::newRow("activity 6 is no activity") << statusBytes({{11, 6}}) << 72 << "Nincs hiba.";
    // With byte 2 nonzero the state text wins and the activity byte is ignored.
    QTest::newRow("activity only while state 0")
        << statusBytes({{2, 3}, {11, 16}}) << 72 << "SIM kártya nincs behelyezve!";
    QTest::newRow("state 2, activity 11 set")
        << statusBytes({{2, 2}, {11, 11}}) << 72 << "GSM modul nem látható!";
    QTest::newRow("modem mode") << statusBytes({{2, 10}}) << 72 << "GSM modem módban van";
    QTest::newRow("monitor mode") << statusBytes({{2, 12}}) << 72 << "GSM monitor mode";
    QTest::newRow("unknown") << statusBytes({{2, 99}}) << 72 << "Ismeretlen hiba: 99";
    // Clearing the 0x80 that statusBytes presets flags a memory fault on type 72, while type 73
    // reports no error for the same bytes.
    QTest::newRow("memory fault on 72") << statusBytes({{4, 0x00}}) << 72 << "MEMORY FAULT";
    QTest::newRow("bit 7 means nothing on 73") << statusBytes({{4, 0x00}}) << 73 << "Nincs hiba.";
    // Byte 14 is a SLIC status read on type 74: a known value gets its text with the number in
    // brackets, an unknown one a generic text with the number, and 255 lets the byte 2 state
    // through; type 75 ignores the byte.
    QTest::newRow("SLIC known on 74")
        << statusBytes({{14, 16}}) << 74 << "SLIC:  calib1 ok, start calib2 (16)";
    QTest::newRow("SLIC unknown on 74") << statusBytes({{14, 3}}) << 74 << "SLIC statusz:3";
    QTest::newRow("SLIC 255 keeps the state")
        << statusBytes({{14, 255}, {2, 1}}) << 74 << "Modem konfigurálás";
    QTest::newRow("SLIC ignored elsewhere") << statusBytes({{14, 0}}) << 75 << "Nincs hiba.";
}

void TestStatusDecoding::moduleStateText()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, deviceType);
    QFETCH(QString, text);
    QCOMPARE(StatusReport::decode(bytes, deviceType, 89).moduleState, text);
}

void TestStatusDecoding::registrationAndConnectionTexts()
{
    using L = StatusText::Language;
    // Calls without a language use the Hungarian catalogue; the unknown registration code 7 keeps
    // the Hungarian unknown text even when English is asked for.
    QCOMPARE(StatusText::registration(1), QStringLiteral("Saját hálózatra feljelentkezve"));
    QCOMPARE(StatusText::registration(2, L::English),
             QStringLiteral("Not registered on network, previously was roaming"));
    QCOMPARE(StatusText::registration(7, L::English), QStringLiteral("Ismeretlen állapot: 7"));
    QCOMPARE(StatusText::moduleState(4, L::English),
             QStringLiteral("SIM card locked with PIN Code"));
    QCOMPARE(StatusText::connectionState(3), QStringLiteral("Roaming"));
    // Connection code 2 has no name and falls back to Fault: and the number, the same form the
    // event log uses for network 7.
    QCOMPARE(StatusText::connectionState(2), QStringLiteral("Fault:2"));
    QCOMPARE(StatusText::connectionState(0, L::English), QStringLiteral("No connection"));
    // Byte 1 of the block is the registration code, so 3 gives the roaming text.
    QCOMPARE(StatusReport::decode(statusBytes({{1, 3}}), 72, 89).registration,
             QStringLiteral("Roaming hálózatra feljelentkezve"));
}

void TestStatusDecoding::indicatorsPerFamily_data()
{
    QTest::addColumn<int>("deviceType");
    QTest::addColumn<int>("inputs");
    QTest::addColumn<int>("outputs");
    QTest::addColumn<QList<Lamp>>("lamps"); // Input1..4, Tamper, Supply, Out1..4, Armed
    // Byte 0 carries the input bits and byte 4 the output bits; on type 72 every lamp is On or
    // Off.
    QTest::newRow("72 all shown") << 72 << 0b0101 << 0b1010'0101
                                  << QList<Lamp>{Lamp::On, Lamp::Off, Lamp::On, Lamp::Off,
                                                 Lamp::On, Lamp::Off, Lamp::On, Lamp::Off,
                                                 Lamp::On, Lamp::Off, Lamp::Off};
    // Type 80 shows inputs 3 and 4 as Neutral although all four input bits are set.
    QTest::newRow("80 inputs 3-4 neutral")
        << 80 << 0b1111 << 0b0101'1010
        << QList<Lamp>{Lamp::On,  Lamp::On, Lamp::Neutral, Lamp::Neutral, Lamp::Off, Lamp::On,
                       Lamp::Off, Lamp::On, Lamp::Off,     Lamp::On,      Lamp::On};
    // Type 73 with every bit set still hides inputs 3 and 4, tamper and output 2.
    QTest::newRow("73 hides inputs 3-4, tamper, out 2")
        << 73 << 0b1111 << 0xFF
        << QList<Lamp>{Lamp::On, Lamp::On,     Lamp::Hidden, Lamp::Hidden, Lamp::Hidden, Lamp::On,
                       Lamp::On, Lamp::Hidden, Lamp::On,     Lamp::On,     Lamp::On};
}

void TestStatusDecoding::indicatorsPerFamily()
{
    QFETCH(int, deviceType);
    QFETCH(int, inputs);
    QFETCH(int, outputs);
    QFETCH(QList<Lamp>, lamps);
    const StatusReport r =
        StatusReport::decode(statusBytes({{0, inputs}, {4, outputs}}), deviceType, 89);
    // Only lamps before LineSense1 are compared; for types 72, 73 and 80 the line-sense lamp stays
    // hidden and no line voltage is given.
    const QList<Lamp> got(r.lamps.begin(), r.lamps.begin() + StatusReport::LineSense1);
    QCOMPARE(got, lamps);
    QCOMPARE(r.lamps[StatusReport::LineSense1], Lamp::Hidden);
    QVERIFY(!r.lineVoltage);
}

void TestStatusDecoding::signalGauge_data()
{
    using C = StatusReport::GaugeColour;
    QTest::addColumn<int>("signal");
    QTest::addColumn<StatusReport::GaugeColour>("colour");
    QTest::addColumn<int>("bars");
    // Values sit on each side of every step: bars step at 2, 6 and 11, then by 19 and by 27; the
    // colour turns yellow at 6, blue at 11, green by 16 and bright green by 21, and 99 past the
    // top gets the highest gauge.
    QTest::newRow("0") << 0 << C::Red << 0;
    QTest::newRow("1") << 1 << C::Red << 0;
    QTest::newRow("2") << 2 << C::Red << 1;
    QTest::newRow("5") << 5 << C::Red << 1;
    QTest::newRow("6") << 6 << C::Yellow << 2;
    QTest::newRow("10") << 10 << C::Yellow << 2;
    QTest::newRow("11") << 11 << C::Blue << 3;
    QTest::newRow("16") << 16 << C::Green << 3;
    QTest::newRow("19") << 19 << C::Green << 4;
    QTest::newRow("21") << 21 << C::BrightGreen << 4;
    QTest::newRow("27") << 27 << C::BrightGreen << 5;
    QTest::newRow("99 out of range") << 99 << C::BrightGreen << 5;
}

void TestStatusDecoding::signalGauge()
{
    QFETCH(int, signal);
    QFETCH(StatusReport::GaugeColour, colour);
    QFETCH(int, bars);
    const StatusReport r = StatusReport::decode(statusBytes({{3, signal}}), 72, 89);
    // The raw signal is kept as read, even out of the gauge's range.
    QCOMPARE(r.signal, signal);
    QCOMPARE(r.gaugeColour, colour);
    QCOMPARE(r.signalBars, bars);
}

void TestStatusDecoding::temperatureLineVoltageAndClock()
{
    // Byte 9 is temperature, 12 line voltage, 13 line-sense bits and 5 to 8 the clock as ASCII
    // digits; 0x85 reads as -5 while 0x05 reads as 5, so bit 7 carries the sign, and
    // '2','1','0','7' give 21:07.
    const QByteArray bytes =
        statusBytes({{9, 0x85}, {12, 40}, {13, 0b100}, {5, '2'}, {6, '1'}, {7, '0'}, {8, '7'}});
    const StatusReport line = StatusReport::decode(bytes, 74, 89);
    QCOMPARE(line.temperature, std::optional<int>(-5));
    QCOMPARE(line.lineVoltage, std::optional<int>(60));
    // Bit 2 of byte 13 lights LineSense2 while LineSense1 stays Off.
    QCOMPARE(line.lamps[StatusReport::LineSense1], Lamp::Off);
    QCOMPARE(line.lamps[StatusReport::LineSense2], Lamp::On);
    QCOMPARE(line.gsmClock, QStringLiteral("GSM idő: 21:07"));

    QCOMPARE(StatusReport::temperatureFrom(0x05), 5);
    QCOMPARE(StatusReport::decode(bytes, 72, 17).temperature, std::nullopt); // before 1.8
    // Type 100 gives no clock line from the same bytes.
    QCOMPARE(StatusReport::decode(bytes, 100, 89).gsmClock, QString());
}

void TestStatusDecoding::contactIdMessage_data()
{
    QTest::addColumn<QByteArray>("digits");
    QTest::addColumn<QString>("account");
    QTest::addColumn<QString>("partitionZone");
    QTest::addColumn<QString>("eventCode");
    // The 16 digit bytes follow a 16-byte status block; the first four give the account, with
    // digits above 9 shown as letters, and 0x0A reads as 0 in partition and zone. A qualifier of 1
    // makes an E code, 3 an R code, and 6 leaves the code empty.
    QTest::newRow("event") << QByteArray::fromHex("05060708 0a0a0101 03010a0a 0102030a") << "5678"
                           << "00123"
                           << "E131";
    QTest::newRow("restore") << QByteArray::fromHex("0b0c0d0e 0a0a0301 03010a0a 0102030a") << "BCDE"
                             << "00123"
                             << "R131";
    QTest::newRow("other qualifier")
        << QByteArray::fromHex("01010101 0a0a0601 03010a0a 0102030a") << "1111"
        << "00123"
        << "";
    // All-zero or all-0xFF digits still yield a Contact ID, with account Not and empty fields.
    QTest::newRow("empty message") << QByteArray(16, '\0') << "Not"
                                   << ""
                                   << "";
    QTest::newRow("0xFF") << QByteArray(16, char(0xFF)) << "Not"
                          << ""
                          << "";
}

void TestStatusDecoding::contactIdMessage()
{
    QFETCH(QByteArray, digits);
    QFETCH(QString, account);
    QFETCH(QString, partitionZone);
    QFETCH(QString, eventCode);
    // Type 100 at version 25 reads a 32-byte block, so the digits sit at bytes 16 to 31; a 16-byte
    // block for it gives no Contact ID.
    const StatusReport r = StatusReport::decode(QByteArray(16, '\0') + digits, 100, 25);
    QVERIFY(r.contactId);
    QCOMPARE(r.contactId->account, account);
    QCOMPARE(r.contactId->partitionZone, partitionZone);
    QCOMPARE(r.contactId->eventCode, eventCode);
    QVERIFY(!StatusReport::decode(QByteArray(16, '\0'), 100, 25).contactId);
    // The 32-byte block starts at version 25 for type 100; type 72 stays at 16 even at 89.
    QCOMPARE(StatusReport::blockSize(100, 25), 32);
    QCOMPARE(StatusReport::blockSize(100, 24), 16);
    QCOMPARE(StatusReport::blockSize(72, 89), 16);
}

// Whatever arrives, decoding reads only what is there and shows unprintable bytes as "?".
void TestStatusDecoding::shortAndGarbledBlocksStayInRange()
{
    // Lengths short of, between and past the 16 and 32 byte layouts, all 0xFF, still decode and
    // fill the registration text.
    for (int size : {0, 1, 5, 15, 17, 31}) {
        const StatusReport r = StatusReport::decode(QByteArray(size, char(0xFF)), 74, 89);
        QVERIFY(!r.registration.isEmpty());
    }
    const StatusReport garbled =
        StatusReport::decode(statusBytes({{5, 0}, {6, 0x0A}, {7, 0xFF}, {8, '9'}}), 72, 89);
    // Bytes 0, 0x0A and 0xFF each become ?, only the ASCII 9 shows.
    QCOMPARE(garbled.gsmClock, QStringLiteral("GSM idő: ??:?9"));
    // A five-character date shows ? for each missing position, so 26121 gives year 2026, month 12
    // and one known day digit.
    QCOMPARE(EventRecord::dateText("26121"), QStringLiteral("2026.12.1?.   ??:??:??"));
}

void TestStatusDecoding::eventTexts_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    // Codes 3, 9, 10 and 15 take their text from the page captions, input 3 from inputs[2]; other
    // codes come from the fixed table, and unknown ones, 0 among them, show Ismeretlen/ and the
    // code.
    QTest::newRow("input 3 page") << 3 << "Eingang 3";
    QTest::newRow("tamper page") << 9 << "Sabotage";
    QTest::newRow("power page") << 10 << "Stromversorgung";
    QTest::newRow("jammer page") << 15 << "Störsender";
    QTest::newRow("13") << 13 << "Hőméséklet max";
    QTest::newRow("33") << 33 << "Bejövő hívás azonosítva";
    QTest::newRow("48") << 48 << "GSM leszakadt";
    QTest::newRow("50") << 50 << "Zárás (GSM)";
    QTest::newRow("53") << 53 << "Nyitás";
    QTest::newRow("71") << 71 << "Nyitás (Auto)";
    QTest::newRow("76") << 76 << "OUT1";
    QTest::newRow("79") << 79 << "OUT4";
    QTest::newRow("84") << 84 << "CALL";
    QTest::newRow("unknown 99") << 99 << "Ismeretlen/99";
    QTest::newRow("unknown 0") << 0 << "Ismeretlen/0";
}

void TestStatusDecoding::eventTexts()
{
    QFETCH(int, code);
    QFETCH(QString, text);
    EventRecord::PageCaptions captions;
    captions.inputs[2] = QStringLiteral("Eingang 3");
    captions.tamper = QStringLiteral("Sabotage");
    captions.powerMonitor = QStringLiteral("Stromversorgung");
    captions.antiJammer = QStringLiteral("Störsender");
    QCOMPARE(EventRecord::eventText(code, captions), text);
}

void TestStatusDecoding::eventRow()
{
    // Code 52 reads as Open (GSM), 261212213005 as 2026.12.12. 21:30:05 and network 1 as
    // Connected; in the note CR and LF become spaces and the byte 0xE1 becomes á.
    const QByteArray r = record(52, "261212213005", 23, 1, "+36301234567; \r\nhello\xe1");
    const EventRecord::Row row =
        EventRecord::decode(r, EventRecord::PageCaptions::english(), StatusText::Language::English);
    QCOMPARE(row.cells(), (QStringList{"Open (GSM)", "2026.12.12.   21:30:05", "23", "Connected",
                                       QStringLiteral("+36301234567;   hello\u00e1")}));

    // A note fills the record to its end when no terminator comes.
    QByteArray full = record(1, "261212213005", 0, 7, "");
    // Overwrites the terminator record placed at byte 20, so the note runs to the last byte.
    full.replace(20, 44, QByteArray(44, 'N'));
    const EventRecord::Row fullRow = EventRecord::decode(full, EventRecord::PageCaptions());
    QCOMPARE(fullRow.note, QString(44, QLatin1Char('N')));
    // Default captions are Hungarian; the unnamed network code 7 shows as Fault:7.
    QCOMPARE(fullRow.event, QStringLiteral("Bemenet 1."));
    QCOMPARE(fullRow.network, QStringLiteral("Fault:7"));
}

void TestStatusDecoding::recordValidity_data()
{
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<bool>("valid");
    // Only the first three bytes vary; a record is valid when any of them is neither 0x00 nor
    // 0xFF, as the rows show.
    QTest::newRow("all 0xFF") << QByteArray("\xff\xff\xff") << false;
    QTest::newRow("all zero") << QByteArray(3, '\0') << false;
    QTest::newRow("mixed empty") << QByteArray("\x00\xff\x00", 3) << false;
    QTest::newRow("code only") << QByteArray("\x05\xff\xff") << true;
    QTest::newRow("byte 1 only") << QByteArray("\xff\x01\xff") << true;
    QTest::newRow("date digit only") << QByteArray("\x00\x00\x32", 3) << true;
}

void TestStatusDecoding::recordValidity()
{
    QFETCH(QByteArray, head);
    QFETCH(bool, valid);
    QByteArray r(EventRecord::Size, char(0x33));
    r.replace(0, 3, head);
    QCOMPARE(EventRecord::isValid(r), valid);
    // One byte short of EventRecord::Size is never valid, whatever the head.
    QVERIFY(!EventRecord::isValid(r.first(63)));
}

void TestStatusDecoding::contactIdInPlainWords_data()
{
    QTest::addColumn<QByteArray>("digits"); // the status block's last Contact ID message
    QTest::addColumn<int>("languageCode");
    QTest::addColumn<QString>("words");
    // The expected words show what each message holds: e130 is E130 in partition 00, zone 123,
    // r401 is R401 in 02, 007, and e131 a code the name table lacks.
    const QByteArray e130 = QByteArray::fromHex("05060708 0a0a0101 030a0a0a 0102030a");
    const QByteArray r401 = QByteArray::fromHex("05060708 0a0a0304 0a010a02 0a0a070a");
    const QByteArray e302 = QByteArray::fromHex("05060708 0a0a0103 0a020a02 0a0a010a");
    const QByteArray e131 = QByteArray::fromHex("05060708 0a0a0101 03010a0a 0102030a");
    QTest::newRow("Hungarian") << e130 << 0
                               << QStringLiteral("E130 Betores — partíció 00, zóna 123");
    QTest::newRow("English") << e130 << 1
                             << QStringLiteral("E130 Burglary — partition 00, zone 123");
    // Language code 2 has no names of its own, so the English ones are used.
    QTest::newRow("German takes the English names")
        << r401 << 2 << QStringLiteral("R401 Close — partition 02, zone 007");
    QTest::newRow("Slovak") << r401 << 3
                            << QStringLiteral("R401 Zatvorenie (Disarm) — partition 02, zone 007");
    // E302 stands twice in the table; its first row names it.
    QTest::newRow("twice in the table")
        << e302 << 0 << QStringLiteral("E302 Akkumulator hiba — partíció 02, zóna 001");
    QTest::newRow("unknown code") << e131 << 1 << QString();
}

void TestStatusDecoding::contactIdInPlainWords()
{
    QFETCH(QByteArray, digits);
    QFETCH(int, languageCode);
    QFETCH(QString, words);
    // Hungarian is the catalogue without a translator; the other codes ask for English words.
    const auto language =
        languageCode == 0 ? StatusText::Language::Catalogue : StatusText::Language::English;
    // The language reaches decode too, so partition and zone labels follow it: the Slovak row uses
    // English labels around its own event name.
    const StatusReport r = StatusReport::decode(QByteArray(16, '\0') + digits, 100, 25, language);
    QVERIFY(r.contactId);
    const auto event =
        ContactIdText::fromStatus(r.contactId->eventCode, r.contactId->partitionZone);
    QVERIFY(event);
    // An unknown code gives an empty string, not the bare code.
    QCOMPARE(ContactIdText::describe(*event, languageCode, language), words);

    // The same event in an event record's note reads the same in the log.
    const QString note =
        event->code + QLatin1Char(' ') + event->partition + QLatin1Char(' ') + event->zone;
    // Hungarian takes the default captions, the others the English ones, with the language code
    // set so notes are named in that language.
    EventRecord::PageCaptions captions =
        languageCode == 0 ? EventRecord::PageCaptions() : EventRecord::PageCaptions::english();
    captions.languageCode = languageCode;
    const EventRecord::Row row =
        EventRecord::decode(record(55, "261212213005", 20, 1, note.toLatin1()), captions, language);
    // A note the table cannot name is left as written.
    QCOMPARE(row.note, words.isEmpty() ? note : words);
}

// Only a note that is a Contact ID report and nothing else is put in words.
void TestStatusDecoding::contactIdNotesOnly()
{
    // A note must be one E or R code, a two-digit partition and a three-digit zone; spaces between
    // parts are optional and around the whole ignored, while extra text, another letter or a short
    // partition give nothing.
    const struct {
        const char *note;
        std::optional<ContactIdText::Event> event;
    } cases[] = {
        {"E130 01 003", ContactIdText::Event{"E130", "01", "003"}},
        {"R40101003", ContactIdText::Event{"R401", "01", "003"}},
        {"  E602 00 000 ", ContactIdText::Event{"E602", "00", "000"}},
        {"E130 01 003 and more", std::nullopt},
        {"X130 01 003", std::nullopt},
        {"E130 1 003", std::nullopt},
        {"+36301234567", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto &c : cases)
        QCOMPARE(ContactIdText::fromNote(QString::fromLatin1(c.note)), c.event);
    // fromStatus needs an event code and a five-digit partition and zone; four digits give
    // nothing.
    QVERIFY(!ContactIdText::fromStatus(QString(), QStringLiteral("00123")));
    QVERIFY(!ContactIdText::fromStatus(QStringLiteral("E130"), QStringLiteral("0012")));
    // Language code 4 has its own names; an unlisted code gives an empty name.
    QCOMPARE(ContactIdText::name(QStringLiteral("E130"), 4), QStringLiteral("Allarme Furto"));
    QCOMPARE(ContactIdText::name(QStringLiteral("E999"), 0), QString());
}

QTEST_GUILESS_MAIN(TestStatusDecoding)
#include "tst_statusdecoding.moc"

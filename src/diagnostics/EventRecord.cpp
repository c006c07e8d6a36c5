/*
 * Turns 64-byte event log records into grid row texts. Byte 0 picks the event name and bytes 2-13
 * give the date digits. Byte 17 is the signal value, and byte 18 the connection state through
 * StatusText. Bytes from 20 hold the free text, shown as a Contact ID description when it is a
 * known report. Words come in English or from the translation catalogue, depending on the language
 * argument, while the many fixed strings stay as written in either.
 */
#include "EventRecord.h"

#include "ContactIdText.h"
#include "config/TextCodec.h"

#include <QCoreApplication>

namespace {
constexpr const char *Context = "EventRecord";

QString catalogue(const char *source, const char *english, StatusText::Language language)
{
    // English returns the fixed text, and any other language translates the Hungarian source in
    // the "EventRecord" context.
    return language == StatusText::Language::English ? QString::fromUtf8(english)
                                                     : QCoreApplication::translate(Context, source);
}

QString closeWord(StatusText::Language language)
{
    return catalogue(QT_TRANSLATE_NOOP("EventRecord", "Zárás"), "Close", language);
}
QString openWord(StatusText::Language language)
{
    return catalogue(QT_TRANSLATE_NOOP("EventRecord", "Nyitás"), "Open", language);
}

// A character of a digit field, shown as it is when printable.
QChar printable(char c)
{
    // A byte outside 0x20-0x7E, such as 0xFF, shows as "?".
    return QLatin1Char(std::uint8_t(c) >= 0x20 && std::uint8_t(c) < 0x7F ? c : '?');
}
} // namespace

namespace EventRecord {

PageCaptions PageCaptions::english()
{
    PageCaptions c;
    c.inputs = {QStringLiteral("Input 1"), QStringLiteral("Input 2"), QStringLiteral("Input 3"),
                QStringLiteral("Input 4")};
    c.tamper = QStringLiteral("Tamper");
    c.powerMonitor = QStringLiteral("Power monitor");
    c.antiJammer = QStringLiteral("Anti-Jammer");
    // These captions name Contact ID notes from name list 1.
    c.languageCode = 1;
    return c;
}

bool isValid(QByteArrayView record)
{
    if (record.size() < Size)
        return false;
    // A record starting 00 FF 00 fails this test, while one starting 05 00 00 passes.
    for (int i = 0; i < 3; ++i) {
        const auto b = std::uint8_t(record[i]);
        if (b != 0x00 && b != 0xFF)
            return true;
    }
    return false;
}

QString eventText(int code, const PageCaptions &captions, StatusText::Language language)
{
    switch (code) {
    case 1:
    case 2:
    case 3:
    case 4:
        // Codes 1-4 index the inputs array, so code 3 shows inputs[2].
        return captions.inputs[code - 1];
    case 9:
        return captions.tamper;
    case 10:
        return captions.powerMonitor;
    case 13:
        return QStringLiteral("Hőméséklet max");
    case 14:
        return QStringLiteral("Hőméséklet min");
    case 15:
        return captions.antiJammer;
    case 33:
        return catalogue(QT_TRANSLATE_NOOP("EventRecord", "Bejövő hívás azonosítva"),
                         "Incoming calls identified", language);
    case 34:
        return catalogue(QT_TRANSLATE_NOOP("EventRecord", "Bejövő hívás elutasítva"),
                         "Incoming calls rejected", language);
    case 48:
        return catalogue(QT_TRANSLATE_NOOP("EventRecord", "GSM leszakadt"), "GSM sinal lost",
                         language);
    case 49:
        return catalogue(QT_TRANSLATE_NOOP("EventRecord", "GSM feljelentkezve"), "GSM logged",
                         language);
    case 50:
        return closeWord(language) + QStringLiteral(" (GSM)");
    case 51:
        return closeWord(language);
    case 52:
        return openWord(language) + QStringLiteral(" (GSM)");
    case 53:
        return openWord(language);
    case 54:
        return QStringLiteral("SLIC RESTART");
    case 55:
        return QStringLiteral("CID OK");
    case 56:
        return QStringLiteral("CID CHK ERROR");
    case 57:
        return QStringLiteral("GPRS ERROR");
    case 64:
        return QStringLiteral("JAMMER DETECT");
    case 65:
        return QStringLiteral("JAMMER END");
    case 66:
        return QStringLiteral("SMS Send OK.");
    case 67:
        return QStringLiteral("Incoming SMS");
    case 68:
        return QStringLiteral("SMS send FAIL");
    case 69:
        return QStringLiteral("OUT call (successful)");
    case 70:
        return closeWord(language) + QStringLiteral(" (Auto)");
    case 71:
        return openWord(language) + QStringLiteral(" (Auto)");
    case 72:
        return QStringLiteral("First Alarm (IN1)");
    case 73:
        return QStringLiteral("Microcontroller START/RESTAR");
    case 74:
        return QStringLiteral("OUT control (GPRS)");
    case 75:
        return QStringLiteral("Voice MENU enter");
    case 76:
    case 77:
    case 78:
    case 79:
        // Codes 76-79 map to OUT1-OUT4, since code - 75 runs from 1 to 4.
        return QStringLiteral("OUT") + QString::number(code - 75);
    case 80:
        return QStringLiteral("GPS Time Stamp");
    case 81:
        return QStringLiteral("SMS Stop");
    case 82:
        return QStringLiteral("SMS Stop DAY limit");
    case 83:
        return QStringLiteral("Phone RING");
    case 84:
        return QStringLiteral("CALL");
    default:
        // Any code not listed shows its number, so code 99 gives "Ismeretlen/99".
        return QStringLiteral("Ismeretlen/") + QString::number(code);
    }
}

QString dateText(QByteArrayView digits12)
{
    QString d;
    // Missing digits are padded with "?", so the output always has twelve digit positions.
    for (int i = 0; i < 12; ++i)
        d += printable(i < digits12.size() ? digits12[i] : '?');
    // "240315123045" gives "2024.03.15.   12:30:45".
    return QStringLiteral("20") + d.mid(0, 2) + QLatin1Char('.') + d.mid(2, 2) + QLatin1Char('.') +
           d.mid(4, 2) + QStringLiteral(".   ") + d.mid(6, 2) + QLatin1Char(':') + d.mid(8, 2) +
           QLatin1Char(':') + d.mid(10, 2);
}

QString noteText(QByteArrayView record)
{
    // A record of 20 bytes or fewer has no note. Otherwise at most the 44 bytes 20-63 are used.
    if (record.size() <= 20)
        return {};
    QByteArrayView text = record.sliced(20, std::min<qsizetype>(44, record.size() - 20));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const auto b = std::uint8_t(text[i]);
        // The first 0x00 or 0xFF ends the text, so unused record space never shows.
        if (b == 0x00 || b == 0xFF) {
            text = text.first(i);
            break;
        }
    }
    QString note = TextCodec::decode(text);
    // Control characters would break the grid's single line and the CSV layout.
    for (QChar &c : note)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            c = QLatin1Char(' ');
    return note;
}

QString shownNote(const QString &note, int languageCode, StatusText::Language language)
{
    // The raw note is kept unless it parses as a report and the code table has a name for its
    // code.
    if (const auto event = ContactIdText::fromNote(note)) {
        const QString words = ContactIdText::describe(*event, languageCode, language);
        if (!words.isEmpty())
            return words;
    }
    return note;
}

Row decode(QByteArrayView record, const PageCaptions &captions, StatusText::Language language)
{
    // Bytes past the record's end read as 0, so an empty record shows event "Ismeretlen/0" and
    // signal "0".
    const auto b = [&](int i) { return i < record.size() ? std::uint8_t(record[i]) : 0; };
    Row row;
    row.event = eventText(b(0), captions, language);
    row.date = dateText(record.size() >= 14 ? record.sliced(2, 12) : QByteArrayView());
    row.signal = QString::number(b(17));
    row.network = StatusText::connectionState(b(18), language);
    // The captions' language code, not the language argument, selects the Contact ID name list.
    row.note = shownNote(noteText(record), captions.languageCode, language);
    return row;
}

} // namespace EventRecord

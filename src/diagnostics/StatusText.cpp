/*
 * Maps numeric status and event values to display texts. The tables hold a value, a Hungarian
 * source text and an English text. pick either returns the English text directly or looks up the
 * source in the translation catalogue under the "StatusText" context. Values missing from a table
 * fall back to a fixed text with the number appended. The activity and SLIC texts are fixed
 * strings that never pass through the catalogue.
 */
#include "StatusText.h"

#include <QCoreApplication>

#include <array>

namespace {
// Must equal the context literal inside every QT_TRANSLATE_NOOP below; if the two differ, lookups
// miss and show the Hungarian source.
constexpr const char *Context = "StatusText";

struct Entry {
    int value;
    const char *source; // catalogue source text (Hungarian)
    const char *english;
};

QString pick(const Entry &entry, StatusText::Language language)
{
    if (language == StatusText::Language::English)
        return QString::fromUtf8(entry.english);
    // translate returns the source text when no catalogue holds it, which is why Catalogue gives
    // Hungarian when no translation is installed.
    return QCoreApplication::translate(Context, entry.source);
}

template <std::size_t N> const Entry *find(const std::array<Entry, N> &table, int value)
{
    // A linear search in which the first match wins, so of two entries with the same value only
    // the first is ever used. nullptr tells the caller to fall back.
    for (const Entry &e : table)
        if (e.value == value)
            return &e;
    return nullptr;
}

// QT_TRANSLATE_NOOP only marks the text for extraction and leaves the literal unchanged;
// translation happens later in pick.
const std::array<Entry, 4> Registration{{
    {0, QT_TRANSLATE_NOOP("StatusText", "Hálózatra nincs feljelentkezve"),
     "Not registered on network"},
    {1, QT_TRANSLATE_NOOP("StatusText", "Saját hálózatra feljelentkezve"),
     "Registered on home network"},
    {2, QT_TRANSLATE_NOOP("StatusText", "Hálózatra nincs feljelentkezve, előző roaming volt"),
     "Not registered on network, previously was roaming"},
    {3, QT_TRANSLATE_NOOP("StatusText", "Roaming hálózatra feljelentkezve"),
     "Registered on roaming network"},
}};

// Values 5-9 and 11 are absent and fall back to the numbered text. Value 12 is answered in
// moduleState before this table is searched.
const std::array<Entry, 6> ModuleState{{
    {0, QT_TRANSLATE_NOOP("StatusText", "Nincs hiba."), "No error."},
    {1, QT_TRANSLATE_NOOP("StatusText", "Modem konfigurálás"), "Configuring modem"},
    {2, QT_TRANSLATE_NOOP("StatusText", "GSM modul nem látható!"), "GSM module not found"},
    {3, QT_TRANSLATE_NOOP("StatusText", "SIM kártya nincs behelyezve!"),
     "SIM card is not inserted"},
    {4, QT_TRANSLATE_NOOP("StatusText", "SIM kártya PIN kóddal zárolva!"),
     "SIM card locked with PIN Code"},
    {10, QT_TRANSLATE_NOOP("StatusText", "GSM modem módban van"), "GSM is in Modem mode"},
}};

const std::array<Entry, 3> Connection{{
    {0, QT_TRANSLATE_NOOP("StatusText", "Nincs kapcsolat"), "No connection"},
    {1, QT_TRANSLATE_NOOP("StatusText", "Csatlakozva"), "Connected"},
    {3, QT_TRANSLATE_NOOP("StatusText", "Roaming"), "Roaming"},
}};

// The value of these two entries is never compared; they are only handed to pick.
const Entry LineVoltage{0, QT_TRANSLATE_NOOP("StatusText", "Vonali feszültség: "),
                        "Line voltage: "};
const Entry GsmClock{0, QT_TRANSLATE_NOOP("StatusText", "GSM idő: "), "GSM time: "};
} // namespace

namespace StatusText {

QString registration(int value, Language language)
{
    if (const Entry *e = find(Registration, value))
        return pick(*e, language);
    // The fallback is the same in both languages: for example, 7 gives "Ismeretlen állapot: 7".
    return QStringLiteral("Ismeretlen állapot: ") + QString::number(value);
}

QString moduleState(int value, Language language)
{
    // The same text in every language.
    if (value == 12)
        return QStringLiteral("GSM monitor mode");
    if (const Entry *e = find(ModuleState, value))
        return pick(*e, language);
    return QStringLiteral("Ismeretlen hiba: ") + QString::number(value);
}

QString activity(int value)
{
    switch (value) {
    case 1:
        return QStringLiteral("CID: Tárcsázás");
    case 2:
        return QStringLiteral("CID: Felvéve a vonal");
    case 3:
        return QStringLiteral("CID: handshake várása");
    case 4:
        return QStringLiteral("CID: Send DTMF");
    case 5:
        return QStringLiteral("CID: CID send ok");
    case 16:
        return QStringLiteral("SMS sending...");
    case 17:
        return QStringLiteral("Outgoing call...");
    case 18:
        return QStringLiteral("Incoming SMS...");
    case 19:
        return QStringLiteral("FAIL SMS Send...");
    case 20:
        return QStringLiteral("Incoming call...");
    case 21:
        return QStringLiteral("SMS Limit!!!, NO send SMS");
    // An empty result lets StatusReport::decode keep the module state.
    default:
        return {};
    }
}

QString slic(int value)
{
    switch (value) {
    // 255 gives empty, so decode keeps the earlier state text. An unlisted value such as 5 gives
    // "SLIC statusz:5", with no space before the number.
    case 255:
        return {};
    case 0:
        return QStringLiteral("SLIC: Nincs kommunikáció (0)");
    case 7:
        return QStringLiteral("SLIC: SPI kommunikáció van (7)");
    case 8:
        return QStringLiteral("SLIC: SPI vétel van, de totál rossz (8)");
    case 9:
        return QStringLiteral("SLIC: Check type, check voltage (9)");
    case 12:
        return QStringLiteral("SLIC: voltage ok, start calib1 (12)");
    case 16:
        return QStringLiteral("SLIC:  calib1 ok, start calib2 (16)");
    case 17:
        return QStringLiteral("SLIC:  calib2 ok, write parameter (17)");
    default:
        return QStringLiteral("SLIC statusz:") + QString::number(value);
    }
}

QString connectionState(int value, Language language)
{
    if (const Entry *e = find(Connection, value))
        return pick(*e, language);
    // Value 2 is not in the table, so it gives "Fault:2".
    return QStringLiteral("Fault:") + QString::number(value);
}

QString lineVoltagePrefix(Language language)
{
    return pick(LineVoltage, language);
}

QString gsmClockPrefix(Language language)
{
    return pick(GsmClock, language);
}

} // namespace StatusText

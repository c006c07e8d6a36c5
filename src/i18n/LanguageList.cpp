/*
 * Maps language codes to list captions and translation locales, using the ten-language table for
 * the full edition and a four-entry table for the compact ones. Each lookup checks the code's
 * range against the table it uses and gives an empty string or -1 outside it. fullCode translates
 * a compact position into the full table's position, so per-language tables only need to be kept
 * in full-list order.
 */
#include "LanguageList.h"

#include "Edition.h"

#include <array>

namespace LanguageList {

namespace {
struct Language {
    const char16_t *caption;
    const char *locale;
};
constexpr std::array<Language, Count> languages = {{
    {u"Magyar", "hu"},
    {u"English", "en"},
    {u"Deutsch", "de"},
    {u"Slovenčina SK", "sk"},
    {u"Italiano", "it"},
    {u"Slovenský SI", "sl"},
    {u"Dutch", "nl"},
    {u"Český", "cs"},
    {u"Suomi", "fi"},
    {u"France", "fr"},
}};
// The compact editions' own list: their captions, and the catalogue each code uses.
constexpr int CompactCount = 4;
constexpr std::array<Language, CompactCount> compactLanguages = {{
    {u"Magyar", "hu"},
    {u"English", "en"},
    {u"German", "de"},
    {u"Sloven", "sl"},
}};
// Compact positions 0, 1, 2 and 3 map to full codes 0, 1, 2 and 5, so compact "Sloven" (3) reads
// the full list's Slovenian entry at 5 rather than full code 3.
constexpr std::array<int, CompactCount> compactFullCodes = {0, 1, 2, 5};
} // namespace

QString caption(int code)
{
    return code >= 0 && code < Count ? QString::fromUtf16(languages[code].caption) : QString();
}

QString localeName(int code)
{
    return code >= 0 && code < Count ? QString::fromLatin1(languages[code].locale) : QString();
}

int codeFromSetting(const QString &value)
{
    // Only a single character from '0' to '9' is accepted: "3" gives 3, while "", "10", " 3" or
    // "a" give -1.
    if (value.size() != 1 || value.at(0) < QLatin1Char('0') || value.at(0) > QLatin1Char('9'))
        return -1;
    return value.at(0).unicode() - '0';
}

int count(const Edition &edition)
{
    return edition.isFull() ? Count : CompactCount;
}

QString caption(int code, const Edition &edition)
{
    if (edition.isFull())
        return caption(code);
    return code >= 0 && code < CompactCount ? QString::fromUtf16(compactLanguages[code].caption)
                                            : QString();
}

QString localeName(int code, const Edition &edition)
{
    if (edition.isFull())
        return localeName(code);
    return code >= 0 && code < CompactCount ? QString::fromLatin1(compactLanguages[code].locale)
                                            : QString();
}

int fullCode(int code, const Edition &edition)
{
    // The range is checked against the edition's own count: compact code 4 gives -1 even though
    // full code 4 exists.
    if (code < 0 || code >= count(edition))
        return -1;
    return edition.isFull() ? code : compactFullCodes[code];
}

} // namespace LanguageList

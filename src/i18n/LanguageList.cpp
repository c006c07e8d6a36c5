#include "LanguageList.h"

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
    if (value.size() != 1 || value.at(0) < QLatin1Char('0') || value.at(0) > QLatin1Char('9'))
        return -1;
    return value.at(0).unicode() - '0';
}

} // namespace LanguageList

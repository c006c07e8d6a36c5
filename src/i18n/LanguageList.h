#pragma once

#include <QString>

struct Edition;

// The ten interface languages; the position is the LanguageCode stored in "Language".
// The compact editions have a shorter list of four, whose code 3 is the Slovenian catalogue.
namespace LanguageList {

inline constexpr int Count = 10;

// Caption in the language lists, the same in every language.
QString caption(int code);
// Locale suffix of the translation file ("en" for brandok_en.qm); "hu" for the source language.
QString localeName(int code);
// A "Language" value "0".."9" as its code, anything else as -1.
int codeFromSetting(const QString &value);

// The same for the list of an edition: ten languages in the full edition, four in the compact
// ones ("Magyar", "English", "German", "Sloven").
int count(const Edition &edition);
QString caption(int code, const Edition &edition);
QString localeName(int code, const Edition &edition);
// The code of the same language in the full list (compact 3 -> 5), for the tables kept by
// language (Contact ID names, voice menu files); -1 outside the edition's list.
int fullCode(int code, const Edition &edition);

} // namespace LanguageList

#pragma once

#include <QString>

// The ten interface languages; the position is the LanguageCode stored in "Language".
namespace LanguageList {

inline constexpr int Count = 10;

// Caption in the language lists, the same in every language.
QString caption(int code);
// Locale suffix of the translation file ("en" for brandok_en.qm); "hu" for the source language.
QString localeName(int code);
// A "Language" value "0".."9" as its code, anything else as -1.
int codeFromSetting(const QString &value);

} // namespace LanguageList

#pragma once

#include "config/UserFile.h"

#include <QString>

// The text of the contact window: the file "contact.txt" in the start directory when it can be
// read, otherwise the brand's own text, for which the program's own brand has a built-in text
// in English and Italian. A box that would stay empty shows "Not contact".
namespace ContactText {

// "contact.txt": a few lines of text.
inline constexpr UserFile::Kind FileKind{"a contact text", 1 << 16};

QString choose(int brandCode, const QString &brandText, const QString &startDirectory,
               int languageCode);

} // namespace ContactText

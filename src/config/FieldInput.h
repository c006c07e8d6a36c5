#pragma once

#include <QString>
#include <QStringView>

#include <functional>

// What a typed, pasted or set text may keep in a field whose bytes follow a fixed rule. The
// edits apply these while the user types, so that the field never shows a character that a
// send would drop or stop at.
namespace FieldInput {

struct Kept {
    QString text;
    bool dropped = false; // something typed or pasted was left out
};

// A phone number field (16 bytes): "+" only as the first character, then digits, at most 16
// characters in all. Everything else (letters, blanks, line breaks, a second "+") is dropped.
inline constexpr int PhoneLength = 16;
Kept phoneNumber(QStringView typed);

// A Contact ID code field of `width` digits (account code, event code, zone): digits, "A"-"F"
// (typed in either case, kept in capitals), "?" for any digit and "x" for an empty place, as
// a read shows it.
Kept contactIdDigits(QStringView typed, int width);

using Rule = std::function<Kept(QStringView)>;

// Where the cursor goes when `typed` became `kept`: behind the characters kept from the part
// before `cursor`.
int keptCursor(QStringView typed, int cursor, const Rule &rule);

} // namespace FieldInput

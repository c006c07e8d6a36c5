#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// Contact ID digits as the converter and the GPRS-CID module keep them: one byte per digit,
// "1"-"9" as 1-9, "A" (the digit 0) as 10, "B"-"F" as 11-15, anything else as 88. Bit 7 of an
// event's first byte switches the event off.
namespace DigitCodes {

inline constexpr std::uint8_t Filler = 88;
inline constexpr std::uint8_t OffBit = 0x80;
inline constexpr int EventWidth = 11;
inline constexpr int AccountWidth = 4;

// Always exactly width bytes: the text's digits, then fillers.
QByteArray encode(QStringView text, int width);
// Bit 7 ignored; a value outside 1-15 gives no character.
QString decode(QByteArrayView bytes);

// What typing leaves in an event field: "0" becomes "A", letters capitals, other characters
// removed, cut to width.
QString cleanEvent(QStringView typed, int width = EventWidth);
// What typing leaves in an account field: only 1-9 and A-F (either case), capitals, cut to width.
QString cleanAccount(QStringView typed, int width = AccountWidth);

} // namespace DigitCodes

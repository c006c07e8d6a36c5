#pragma once

#include <QString>
#include <QStringView>

#include <algorithm>
#include <array>
#include <cstdint>

class MemoryImage;

// The field encodings of the configuration memory that the text codec does not cover:
// phone fields, Contact ID digits, 16-bit numbers, hour pairs and the coded lists.
namespace FieldCodec {

// Values outside a field's range are clipped, never wrapped.
inline int clip(int value, int low, int high)
{
    return std::clamp(value, low, high);
}

// A list index for a stored value: the value itself when it is an item, else -1.
inline int listIndex(int value, int count)
{
    return value >= 0 && value < count ? value : -1;
}

// PhoneField: 16 bytes. Digits and "+" are stored as ASCII; the first other character (or
// the end of the text) is stored as 0xFF and ends the field. Reading takes bytes up to the
// first 0xFF, at most 16.
inline constexpr int PhoneWidth = 16;
QString readPhone(const MemoryImage &image, int address);
void writePhone(MemoryImage &image, int address, QStringView text);

// DigitCode: one byte per Contact ID digit.
char digitToChar(std::uint8_t value);
std::uint8_t charToDigit(QChar c);
// n digits from address; writing fills positions the text does not reach with 255.
QString readDigits(const MemoryImage &image, int address, int count);
void writeDigits(MemoryImage &image, int address, QStringView text, int count);

int readBE16(const MemoryImage &image, int address);
void writeBE16(MemoryImage &image, int address, int value); // clipped to 0..65535
int readLE16(const MemoryImage &image, int address);
void writeLE16(MemoryImage &image, int address, int value); // clipped to 0..65535

// Hour pair: two ASCII digits, tens first. Reading gives (first-48)*10 + (second-48), which
// for bytes that are not digits may lie anywhere; callers clip it.
int readHourPair(const MemoryImage &image, int address);
void writeHourPair(MemoryImage &image, int address, int hour); // clipped to 0..99

// Bit helpers for flag bytes.
inline bool bit(std::uint8_t byte, int n)
{
    return (byte >> n) & 1u;
}
inline std::uint8_t withBit(std::uint8_t byte, int n, bool on)
{
    return on ? std::uint8_t(byte | (1u << n)) : std::uint8_t(byte & ~(1u << n));
}

// "Riasztási feszültség érték": items "7V" ... "13V" and their codes. No selection writes 76
// ("11V"); a code outside the table reads as "11V".
inline constexpr std::array<std::uint8_t, 11> VoltageCodes = {48, 55, 62, 65, 69, 72,
                                                              76, 79, 83, 87, 90};
inline constexpr int VoltageDefaultIndex = 6;
std::uint8_t voltageCode(int index);
int voltageIndex(std::uint8_t code);

// "Vonali feszültség [V]": stored as V*10/15, shown as byte*15/10, 30..72 V.
std::uint8_t lineVoltageByte(int volts);
int lineVoltageFromByte(std::uint8_t byte);

// "Bemenet érzékenység": items off, low, normal, medium, strong.
std::uint8_t inputFilterByte(int index);
// The item for a stored byte; a byte of 2 keeps `previous`.
int inputFilterIndex(std::uint8_t byte, int previous);

// "Jelszint RX": items "1".."10". The row of thresholds depends on the model and on the
// firmware version (byte 254). The same row is used for writing and reading, so an item read
// back is the item that was written.
std::array<std::uint8_t, 10> rxLevelRow(int modelCode, int firmwareVersion);
std::uint8_t rxLevelByte(int index, int modelCode, int firmwareVersion); // -1 -> 150
// The largest item whose threshold the byte does not exceed; -1 above item 0's threshold.
int rxLevelIndex(std::uint8_t byte, int modelCode, int firmwareVersion);

} // namespace FieldCodec

/*
 * Converts device memory fields to and from text or list indexes: phone numbers, digit strings,
 * 16-bit values in both byte orders, two-character hours, and the coded bytes behind the voltage,
 * input-filter and receive-level choices. Each function reads or writes a MemoryImage at a given
 * address and keeps no state of its own. A read and the matching write can therefore be called in
 * any order.
 */
#include "FieldCodec.h"

#include "link/MemoryImage.h"

namespace FieldCodec {

QString readPhone(const MemoryImage &image, int address)
{
    QString text;
    for (int i = 0; i < PhoneWidth; ++i) {
        const std::uint8_t b = image.at(address + i);
        // 0xFF ends the number, and a number of PhoneWidth characters has no 0xFF behind it. Each
        // byte becomes the character with the same code.
        if (b == 0xFF)
            break;
        text.append(QChar(b));
    }
    return text;
}

void writePhone(MemoryImage &image, int address, QStringView text)
{
    for (int i = 0; i < PhoneWidth; ++i) {
        const QChar c = i < text.size() ? text.at(i) : QChar();
        // Only digits and "+" are stored. The first other character, or the end of the text,
        // writes 0xFF and stops, leaving the bytes after it untouched.
        if ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('+')) {
            image.set(address + i, std::uint8_t(c.unicode()));
        } else {
            image.set(address + i, 0xFF);
            return;
        }
    }
}

// Values 1..9 give '1'..'9', 10 gives '0', 11..15 give 'B'..'F', 63 gives '?', and anything else
// gives 'x'.
char digitToChar(std::uint8_t value)
{
    if (value >= 1 && value <= 9)
        return char('0' + value);
    if (value == 10)
        return '0';
    if (value >= 11 && value <= 15)
        return char('B' + (value - 11));
    if (value == 63)
        return '?';
    return 'x';
}

std::uint8_t charToDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'1' && u <= u'9')
        return std::uint8_t(u - u'0');
    // 'A' and '0' both map to 10, so an 'A' reads back as '0'. Likewise 'R' maps to 3 below and
    // reads back as '3'.
    if (u == u'0' || u == u'A')
        return 10;
    if (u >= u'B' && u <= u'E')
        return std::uint8_t(11 + (u - u'B'));
    if (u == u'F')
        return 15;
    if (u == u'?')
        return 63;
    if (u == u'R')
        return 3;
    // 255 marks a character with no digit value; writeDigits() also fills positions past the end
    // of the text with it.
    return 255;
}

QString readDigits(const MemoryImage &image, int address, int count)
{
    QString text(count, QLatin1Char('x'));
    for (int i = 0; i < count; ++i)
        text[i] = QLatin1Char(digitToChar(image.at(address + i)));
    return text;
}

void writeDigits(MemoryImage &image, int address, QStringView text, int count)
{
    for (int i = 0; i < count; ++i)
        image.set(address + i, i < text.size() ? charToDigit(text.at(i)) : 255);
}

int readBE16(const MemoryImage &image, int address)
{
    return image.at(address) * 256 + image.at(address + 1);
}

void writeBE16(MemoryImage &image, int address, int value)
{
    value = clip(value, 0, 65535);
    image.set(address, std::uint8_t(value >> 8));
    image.set(address + 1, std::uint8_t(value & 0xFF));
}

int readLE16(const MemoryImage &image, int address)
{
    return image.at(address) + image.at(address + 1) * 256;
}

void writeLE16(MemoryImage &image, int address, int value)
{
    value = clip(value, 0, 65535);
    image.set(address, std::uint8_t(value & 0xFF));
    image.set(address + 1, std::uint8_t(value >> 8));
}

int readHourPair(const MemoryImage &image, int address)
{
    // Both bytes are ASCII digits: '0','7' gives (48 − 48) × 10 + (55 − 48) = 7.
    return (image.at(address) - 48) * 10 + (image.at(address + 1) - 48);
}

void writeHourPair(MemoryImage &image, int address, int hour)
{
    hour = clip(hour, 0, 99);
    image.set(address, std::uint8_t('0' + hour / 10));
    image.set(address + 1, std::uint8_t('0' + hour % 10));
}

std::uint8_t voltageCode(int index)
{
    return index >= 0 && index < int(VoltageCodes.size()) ? VoltageCodes[index]
                                                          : VoltageCodes[VoltageDefaultIndex];
}

int voltageIndex(std::uint8_t code)
{
    for (int i = 0; i < int(VoltageCodes.size()); ++i)
        if (VoltageCodes[i] == code)
            return i;
    return VoltageDefaultIndex;
}

std::uint8_t lineVoltageByte(int volts)
{
    // Integer steps of 1.5 V: 48 V gives 48 × 10 / 15 = 32, and lineVoltageFromByte() turns 32
    // back into 32 × 15 / 10 = 48.
    return std::uint8_t(clip(volts, 30, 72) * 10 / 15);
}

int lineVoltageFromByte(std::uint8_t byte)
{
    return clip(byte * 15 / 10, 30, 72);
}

std::uint8_t inputFilterByte(int index)
{
    static constexpr std::uint8_t bytes[] = {0, 1, 3, 10, 60};
    return bytes[clip(index, 0, 4)];
}

int inputFilterIndex(std::uint8_t byte, int previous)
{
    if (byte == 0)
        return 0;
    if (byte == 1)
        return 1;
    // Byte 2 has no index of its own, so the caller's previous choice is kept.
    if (byte == 2)
        return previous;
    // Bytes 3..9 give index 2, 10..59 give index 3, and 60 or more give index 4.
    if (byte > 59)
        return 4;
    if (byte > 9)
        return 3;
    return 2;
}

std::array<std::uint8_t, 10> rxLevelRow(int modelCode, int firmwareVersion)
{
    if (modelCode == 73 && firmwareVersion > 87)
        return {200, 190, 180, 170, 160, 150, 140, 135, 130, 129};
    if (modelCode == 73)
        return {200, 175, 170, 165, 160, 155, 150, 145, 140, 135};
    return {230, 220, 210, 200, 190, 175, 165, 150, 140, 135};
}

std::uint8_t rxLevelByte(int index, int modelCode, int firmwareVersion)
{
    // An index outside 0..9 gives 150.
    if (index < 0 || index > 9)
        return 150;
    return rxLevelRow(modelCode, firmwareVersion)[index];
}

int rxLevelIndex(std::uint8_t byte, int modelCode, int firmwareVersion)
{
    const auto row = rxLevelRow(modelCode, firmwareVersion);
    // Each row falls from left to right, so the result is the last threshold the byte does not
    // exceed, or -1 if the byte is above the first one. For example, 172 in the default row passes
    // 230 down to 175 and gives index 5.
    int item = -1;
    for (int i = 0; i < 10; ++i)
        if (byte <= row[i])
            item = i;
    return item;
}

} // namespace FieldCodec

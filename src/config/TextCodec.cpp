#include "TextCodec.h"

#include "link/MemoryImage.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace TextCodec {

namespace {
constexpr char CodePage[] = "windows-1250";

qsizetype textLength(QByteArrayView field)
{
    const qsizetype end = field.indexOf(char(Terminator));
    return end < 0 ? field.size() : end;
}

QByteArray fieldBytes(QStringView text, int width, bool *lossless, bool substitute)
{
    QByteArray bytes = encode(text, lossless, Terminator);
    if (bytes.size() > width)
        bytes.truncate(width);
    if (substitute)
        for (char &c : bytes)
            c = char(toDeviceAccent(std::uint8_t(c)));
    if (bytes.size() < width)
        bytes.append(char(Terminator));
    return bytes;
}
} // namespace

QByteArray encode(QStringView text, bool *lossless, int reserved)
{
    QStringEncoder whole(CodePage);
    QByteArray out = whole.encode(text);
    bool all = !whole.hasError() && out.size() == text.size() &&
               (reserved < 0 || !out.contains(char(reserved)));
    if (!all) {
        // Slow path: one code point at a time, each with an encoder of its own (an encoder's
        // error flag stays set once raised), so that the character without a byte is found.
        out.clear();
        all = true;
        qsizetype i = 0;
        while (i < text.size()) {
            const qsizetype n = text.at(i).isHighSurrogate() && i + 1 < text.size() &&
                                        text.at(i + 1).isLowSurrogate()
                                    ? 2
                                    : 1;
            QStringEncoder encoder(CodePage);
            const QByteArray one = encoder.encode(text.sliced(i, n));
            if (encoder.hasError() || one.size() != 1 || std::uint8_t(one[0]) == reserved) {
                out.append('?');
                all = false;
            } else {
                out.append(one);
            }
            i += n;
        }
    }
    if (lossless)
        *lossless = all;
    return out;
}

QString decode(QByteArrayView bytes)
{
    QStringDecoder decoder(CodePage);
    return decoder.decode(bytes);
}

std::uint8_t toDeviceAccent(std::uint8_t byte)
{
    switch (byte) {
    case 225:
        return 224; // á
    case 233:
        return 232; // é
    case 243:
        return 242; // ó
    case 237:
        return 236; // í
    default:
        return byte;
    }
}

std::uint8_t fromDeviceAccent(std::uint8_t byte)
{
    switch (byte) {
    case 224:
        return 225;
    case 232:
        return 233;
    case 242:
        return 243;
    case 236:
        return 237;
    default:
        return byte;
    }
}

QByteArray deviceTextBytes(QStringView text, int width, bool *lossless)
{
    return fieldBytes(text, width, lossless, true);
}

QByteArray rawTextBytes(QStringView text, int width, bool *lossless)
{
    return fieldBytes(text, width, lossless, false);
}

QString decodeDeviceText(QByteArrayView field)
{
    QByteArray bytes = field.first(textLength(field)).toByteArray();
    for (char &c : bytes)
        c = char(fromDeviceAccent(std::uint8_t(c)));
    return decode(bytes);
}

QString decodeRawText(QByteArrayView field)
{
    return decode(field.first(textLength(field)));
}

bool writeDeviceText(MemoryImage &image, int address, QStringView text, int width)
{
    bool lossless = true;
    image.store(address, deviceTextBytes(text, width, &lossless));
    return lossless;
}

bool writeRawText(MemoryImage &image, int address, QStringView text, int width)
{
    bool lossless = true;
    image.store(address, rawTextBytes(text, width, &lossless));
    return lossless;
}

QString readDeviceText(MemoryImage &image, int address, int width)
{
    const qsizetype length = textLength(image.view(address, width));
    for (qsizetype i = 0; i < length; ++i)
        image.set(int(address + i), fromDeviceAccent(image.at(int(address + i))));
    return decode(image.view(address, int(length)));
}

QString peekDeviceText(const MemoryImage &image, int address, int width)
{
    return decodeDeviceText(image.view(address, width));
}

QString readRawText(const MemoryImage &image, int address, int width)
{
    return decodeRawText(image.view(address, width));
}

} // namespace TextCodec

/*
 * Converts between QString and Windows-1250 single bytes through two lookup tables built once from
 * Qt's converter, falling back to a converter per call when the tables cannot be built.
 * Fixed-width fields are built by encoding with 0xFF reserved, cutting to the width, optionally
 * applying the accent substitution, and adding a 0xFF terminator when shorter. Decoding stops at
 * the first 0xFF. The MemoryImage functions apply the same field rules at an address.
 */
#include "TextCodec.h"

#include "link/MemoryImage.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <array>
#include <vector>

namespace TextCodec {

namespace {
constexpr char CodePage[] = "windows-1250";

// The text ends at the first 0xFF, or fills the whole field when there is none; for example, bytes
// 'A','B',0xFF,0xFF give 2.
qsizetype textLength(QByteArrayView field)
{
    const qsizetype end = field.indexOf(char(Terminator));
    return end < 0 ? field.size() : end;
}

// Encoding reserves the terminator, so a character whose byte is 0xFF becomes '?'. Substitution
// runs after the cut and only yields 224, 232, 242 or 236, so 0xFF stays unique. For example, "Bé"
// at width 4 gives 'B', 232, 0xFF, while a text of 4 or more characters gets no terminator.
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

// The code page as two tables, made once from the system's converter. The code page gives
// every byte one character and each of those characters one byte, so the tables give exactly
// what the converter gives, without a converter made for every text (which costs more than
// the text). Should the converter not give one character a byte, the converter is used.
struct Tables {
    std::array<char16_t, 256> text{};
    // Indexed by UTF-16 code unit, so every code unit has an entry without bounds checks.
    std::vector<std::int16_t> byte = std::vector<std::int16_t>(0x10000, -1); // -1: none
    bool usable = false;
};

const Tables &tables()
{
    static const Tables made = [] {
        Tables t;
        QByteArray all(256, Qt::Uninitialized);
        for (int b = 0; b < 256; ++b)
            all[b] = char(b);
        QStringDecoder decoder(CodePage);
        const QString text = decoder.decode(all);
        // On any decoding doubt, usable stays false and both directions use the converter.
        if (decoder.hasError() || text.size() != 256)
            return t;
        for (int b = 0; b < 256; ++b) {
            const char16_t c = text.at(b).unicode();
            t.text[b] = c;
            // When two bytes decode to the same character, the first byte wins. U+FFFD is never
            // mapped, so a byte the code page leaves undefined is never chosen as a target.
            if (c != 0xFFFD && t.byte[c] < 0)
                t.byte[c] = std::int16_t(b);
        }
        t.usable = true;
        return t;
    }();
    return made;
}

QByteArray encodeByConverter(QStringView text, bool *lossless, int reserved);

} // namespace

QByteArray encode(QStringView text, bool *lossless, int reserved)
{
    const Tables &t = tables();
    if (!t.usable)
        return encodeByConverter(text, lossless, reserved);
    QByteArray out(text.size(), Qt::Uninitialized);
    qsizetype n = 0;
    bool all = true;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        // A surrogate pair is one character the code page lacks: one "?".
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        // After a pair, c is still the high surrogate. Decoding single bytes never gives a
        // surrogate, so its entry is -1 and the pair becomes a single '?'.
        const int b = t.byte[c];
        if (b < 0 || b == reserved) {
            out[n++] = '?';
            all = false;
        } else {
            out[n++] = char(b);
        }
    }
    out.truncate(n);
    if (lossless)
        *lossless = all;
    return out;
}

QString decode(QByteArrayView bytes)
{
    const Tables &t = tables();
    if (!t.usable) {
        QStringDecoder decoder(CodePage);
        return decoder.decode(bytes);
    }
    QString out(bytes.size(), Qt::Uninitialized);
    QChar *to = out.data();
    // Every byte has exactly one table character, so the result has as many characters as there
    // are bytes.
    for (qsizetype i = 0; i < bytes.size(); ++i)
        to[i] = QChar(t.text[std::uint8_t(bytes[i])]);
    return out;
}

namespace {

QByteArray encodeByConverter(QStringView text, bool *lossless, int reserved)
{
    QStringEncoder whole(CodePage);
    QByteArray out = whole.encode(text);
    // The fast check accepts the one-pass result only when it has one byte per code unit and no
    // reserved byte. Any surrogate pair or unmapped character falls to the slow path.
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
            // A character is kept only when it alone encodes to a single byte other than the
            // reserved one.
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

} // namespace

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
    // The view is copied because the substitution rewrites bytes and must not touch the caller's
    // data.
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
    // encode overwrites *lossless with its own finding, so the initial true only matters if that
    // never runs.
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
    // Only the bytes before the first 0xFF are rewritten. The terminator and anything behind it
    // stay as they were.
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

/*
 * Converts Contact ID digit text to and from the module's one-byte-per-digit codes, and filters
 * typed input down to the characters that survive encoding. All four functions rely on codeOf's
 * mapping, so encode, decode and the two cleaners agree on which characters count as digits.
 */
#include "DigitCodes.h"

namespace DigitCodes {
namespace {
// Both '0' and lowercase letters map to Filler here. cleanEvent turns '0' into 'A' before calling,
// while cleanAccount drops it.
int codeOf(QChar c)
{
    if (c >= u'1' && c <= u'9')
        return c.unicode() - u'0';
    if (c >= u'A' && c <= u'F')
        return c.unicode() - u'A' + 10;
    return Filler;
}
} // namespace

QByteArray encode(QStringView text, int width)
{
    QByteArray out(width, char(Filler));
    for (int i = 0; i < width && i < text.size(); ++i)
        out[i] = char(codeOf(text[i]));
    return out;
}

QString decode(QByteArrayView bytes)
{
    QString out;
    for (char b : bytes) {
        const int v = std::uint8_t(b) & 0x7F;
        if (v >= 1 && v <= 9)
            out += QChar(u'0' + v);
        else if (v >= 10 && v <= 15)
            out += QChar(u'A' + v - 10);
    }
    return out;
}

QString cleanEvent(QStringView typed, int width)
{
    QString out;
    for (QChar c : typed) {
        if (c == u'0')
            c = u'A';
        c = c.toUpper();
        if (codeOf(c) != Filler && out.size() < width)
            out += c;
    }
    return out;
}

QString cleanAccount(QStringView typed, int width)
{
    QString out;
    for (QChar c : typed) {
        c = c.toUpper();
        if (codeOf(c) != Filler && out.size() < width)
            out += c;
    }
    return out;
}

} // namespace DigitCodes

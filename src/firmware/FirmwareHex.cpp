/*
 * Converts firmware images between bytes and their hexadecimal text. decode pairs digits into
 * bytes while skipping whitespace, and it tracks the line and column of each character for the
 * error text. encode writes upper-case digits with CR LF line breaks.
 */
#include "FirmwareHex.h"

#include <QCoreApplication>

namespace FirmwareHex {

namespace {
// Returns the digit's value from 0 to 15, or -1 for any other character, which decode treats as an
// error.
int nibble(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

bool isWhitespace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

QString tr(const char *text)
{
    return QCoreApplication::translate("FirmwareHex", text);
}
} // namespace

Decoded decode(QByteArrayView text)
{
    Decoded out;
    out.bytes.reserve(text.size() / 2);
    int line = 1;
    int column = 0;
    int high = -1;
    for (const char c : text) {
        // Columns are 1-based and counted in characters, so a '\r' before '\n' takes up a column.
        ++column;
        if (c == '\n') {
            ++line;
            column = 0;
            continue;
        }
        if (isWhitespace(c))
            continue;
        const int value = nibble(c);
        if (value < 0) {
            // On any error the bytes decoded so far are dropped, so a failed decode never yields a
            // partial image.
            out.bytes.clear();
            out.error = tr("Nem hexadecimális karakter a firmware fájlban (%1. sor, %2. oszlop)")
                            .arg(line)
                            .arg(column);
            return out;
        }
        // The second digit completes the byte, even with whitespace in between: "A 5" gives 0xA5.
        if (high < 0) {
            high = value;
        } else {
            out.bytes.append(char(high << 4 | value));
            high = -1;
        }
    }
    if (high >= 0) {
        out.bytes.clear();
        out.error = tr("A firmware fájlban páratlan számú hexadecimális számjegy van");
    }
    return out;
}

QByteArray encode(QByteArrayView bytes)
{
    static const char digits[] = "0123456789ABCDEF";
    QByteArray out;
    // Reserves two digits per byte, plus two line-break characters for every 32 bytes and room for
    // one more.
    out.reserve(bytes.size() * 2 + bytes.size() / 16 + 2);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = std::uint8_t(bytes[i]);
        out.append(digits[b >> 4]);
        out.append(digits[b & 0x0F]);
        // A CR LF follows every 32nd byte, which makes 64 digits a line; the last line gets one
        // only when the size is a multiple of 32.
        if (i % 32 == 31)
            out.append("\r\n");
    }
    return out;
}

} // namespace FirmwareHex

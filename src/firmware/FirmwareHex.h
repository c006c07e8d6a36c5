#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// The hexadecimal text form of firmware images: two digits per byte, high nibble first, in
// either case; line breaks and other whitespace may fall anywhere, also between the two digits
// of one byte. Anything else in the text means the file is not an image, and an odd number of
// digits means it was cut: both are refused rather than guessed at.
namespace FirmwareHex {

struct Decoded {
    QByteArray bytes;
    QString error; // empty when the text decoded
    bool ok() const { return error.isEmpty(); }
};

Decoded decode(QByteArrayView text);
// 64 digits a line, upper case, CR LF: the form the images are kept in.
QByteArray encode(QByteArrayView bytes);

} // namespace FirmwareHex

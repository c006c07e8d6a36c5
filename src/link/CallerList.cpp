#include "CallerList.h"

#include "MemoryImage.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace CallerList {

int slotOffset(int slot)
{
    return MemoryMap::CallerListArea + (slot / 16) * 0x1000 + (slot % 16) * 16;
}

QString decodeNumber(QByteArrayView slot)
{
    QByteArrayView digits = slot.first(std::min<qsizetype>(slot.size(), MaxDigits));
    // Erased flash reads 0xFF and a zero-filled image 0x00: either ends the number, so a slot
    // that starts with one of them is an empty row, never a row of NUL characters.
    for (qsizetype i = 0; i < digits.size(); ++i) {
        if (digits[i] == char(0xFF) || digits[i] == '\0') {
            digits = digits.first(i);
            break;
        }
    }
    QStringDecoder decoder("windows-1250");
    return decoder.decode(digits);
}

void encodeNumber(MemoryImage &image, int slot, const QString &number)
{
    QStringEncoder encoder("windows-1250");
    QByteArray bytes = encoder.encode(number.left(MaxDigits));
    bytes.truncate(MaxDigits);
    bytes.append(char(0xFF));
    image.store(slotOffset(slot), bytes);
}

} // namespace CallerList

/*
 * Decodes a BUS panel reply into sixteen channel states and values, and formats a value for
 * display and a set value for its configuration byte.
 */
#include "BusPanelReading.h"

#include "link/Frame.h"

#include <algorithm>
#include <cmath>

std::optional<BusPanelReading> BusPanelReading::fromReply(QByteArrayView bytes)
{
    // A full reply has its sum checked and its last byte dropped; a bare 256-byte data block is
    // taken without any check.
    if (bytes.size() == Frame::BlockReplySize) {
        if (!Frame::isBlockReply(bytes))
            return std::nullopt;
        bytes = bytes.first(DataSize);
    }
    if (bytes.size() != DataSize)
        return std::nullopt;
    BusPanelReading reading;
    for (int k = 0; k < Channels; ++k) {
        const QByteArrayView record = bytes.sliced(k * RecordSize, RecordSize);
        const auto state = std::uint8_t(record[0]);
        Channel &channel = reading.channels[k];
        // Any state other than 255 or 254 leaves the channel at NoValue with value 0.
        if (state == MissingState) {
            channel.state = Channel::State::Missing;
        } else if (state == TemperatureState) {
            const auto whole = std::uint8_t(record[1]);
            // For example, bytes 0x95 and 0x02 give 21 whole degrees plus 2 quarters, which is
            // 21.5; bit 7 set makes it -21.5.
            const double value = (whole & 0x7F) + 0.25 * (std::uint8_t(record[2]) & 3);
            channel.state = Channel::State::Temperature;
            channel.value = (whole & 0x80) ? -value : value;
        }
    }
    return reading;
}

QString BusPanelReading::valueText(double value, const QLocale &locale)
{
    // -0 (a negative sign on zero degrees) shows as 0.
    if (value == 0)
        value = 0;
    QLocale shown = locale;
    shown.setNumberOptions(QLocale::OmitGroupSeparator);
    // FloatingPointShortest prints 21.75 as "21.75" and 3.0 as "3", with no trailing zeros.
    return shown.toString(value, 'f', QLocale::FloatingPointShortest);
}

int BusPanelReading::setValueByte(double setValue)
{
    // For example 21.9 gives 21, -3.5 truncates to -3 and is clamped to 0, and 200 is clamped to
    // 127.
    return std::clamp(int(std::trunc(setValue)), 0, MaxSetValue);
}

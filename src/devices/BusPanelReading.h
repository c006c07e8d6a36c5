#pragma once

#include <QByteArrayView>
#include <QLocale>
#include <QMetaType>
#include <QString>

#include <array>
#include <optional>

// The sixteen channels of a BUS panel as its reply carries them: 16-byte records, channel k at
// offset 16 (k - 1). Byte 0 is the state (255 missing, 254 a temperature, anything else no
// value); byte 1 holds the whole degrees in bits 0-6 and the sign in bit 7, byte 2 the quarter
// degrees in bits 0-1.
struct BusPanelReading {
    struct Channel {
        enum class State { NoValue, Temperature, Missing };
        State state = State::NoValue;
        double value = 0; // degrees; 0 unless State::Temperature
        bool operator==(const Channel &) const = default;
    };

    static constexpr int Channels = 16;
    static constexpr int RecordSize = 16;
    static constexpr int DataSize = Channels * RecordSize; // 256
    static constexpr int MissingState = 255;
    static constexpr int TemperatureState = 254;
    // The set value of channel 1 lives in one configuration byte: whole degrees 0-127.
    static constexpr int MaxSetValue = 127;

    std::array<Channel, Channels> channels{};

    // The channels of a reply's 256 data bytes (a whole 257-byte reply is checked first: its
    // last byte must be the sum of the others). Nothing for anything else, so a short or
    // damaged reply leaves the last reading standing.
    static std::optional<BusPanelReading> fromReply(QByteArrayView bytes);

    // A value as the panel shows it: the shortest decimal form with the locale's separator
    // (21.75, -3.5, 0).
    static QString valueText(double value, const QLocale &locale = QLocale::system());
    // The set value as the configuration byte keeps it: truncated toward zero, within 0-127.
    static int setValueByte(double setValue);
};

Q_DECLARE_METATYPE(BusPanelReading)

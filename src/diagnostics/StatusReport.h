#pragma once

#include "StatusText.h"

#include <QByteArrayView>
#include <QString>

#include <array>
#include <optional>

// What one round of a communicator's status bytes says, decided for the status window, the
// command-line tool and the tests alike. The bytes are the device's live status, never part of
// the configuration image.
struct StatusReport {
    enum class Lamp { Off, On, Neutral, Hidden };
    enum class GaugeColour { Red, Yellow, Blue, Green, BrightGreen };

    // The indicators, in the window's order.
    enum Indicator {
        Input1,
        Input2,
        Input3,
        Input4,
        Tamper,
        Supply,
        Output1,
        Output2,
        Output3,
        Output4,
        Armed,      // bit 4 of byte 4
        LineSense1, // line simulator: bit 0 of byte 13
        LineSense2, // line simulator: bit 2 of byte 13
        IndicatorCount
    };

    // The last Contact ID message of a 32-byte block.
    struct ContactId {
        QString digits;        // the 16 characters
        QString account;       // "Not" when the message is empty
        QString partitionZone; // characters 11-15
        QString eventCode;     // "E131" / "R131", or empty
    };

    std::array<Lamp, IndicatorCount> lamps{};
    int signal = 0; // 0-31
    GaugeColour gaugeColour = GaugeColour::Red;
    int signalBars = 0; // 0-5
    QString registration;
    QString moduleState;            // the state, or what replaces it (activity, SLIC, memory fault)
    QString gsmClock;               // "GSM idő: hh:mm"; empty when the device type shows none
    std::optional<int> temperature; // °C, when the firmware reports it
    std::optional<int> lineVoltage; // volts, line simulator only
    std::optional<ContactId> contactId; // 32-byte blocks only

    // Decodes a round of 16 or 32 bytes (shorter input counts as zeros).
    static StatusReport decode(QByteArrayView bytes, int deviceType, int firmware,
                               StatusText::Language language = StatusText::Language::Catalogue);

    // How many bytes a round holds for this device.
    static int blockSize(int deviceType, int firmware);
    static GaugeColour colourFor(int signal);
    static int barsFor(int signal);
    // Sign and magnitude: bit 7 set is negative.
    static int temperatureFrom(std::uint8_t byte);
    static ContactId contactIdFrom(QByteArrayView digits16);
};

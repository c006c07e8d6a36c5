#pragma once

#include <QString>

struct BrandRecord;

// The identification byte a device keeps at address 255 and returns to the identification
// request. 0: nothing identified yet.
namespace DeviceFamily {

enum Code : int {
    None = 0,
    IoModule = 62, // '>' KAV-T08
    QZen = 71,     // 'G', recognised only with the device filter "ALL"
    Model1 = 72,   // 'H'
    Model2 = 73,   // 'I'
    Model3 = 74,   // 'J' line simulator
    Model4 = 75,   // 'K' door phone
    GpsUnit = 76,  // 'L' Norbeak
    // The older module line that the compact editions serve.
    GprsCid = 30,
    Converter = 50,        // '2'
    Kelpo = 60,            // '<' tracker, 4800 baud
    ZoneModule = 61,       // '=' older GPS zone module
    FourInput = 70,        // 'F'
    OneInput = 80,         // 'P'
    GpsModule = 90,        // 'Z'
    ContactIdModule = 100, // 'd'
};

// Whether "Indít" opens a window for this code (72-76 and 62).
bool opensWindow(int code);
// The status-label text of a recognised code, or an empty string.
QString recognisedName(int code, const BrandRecord &brand);

// The compact editions' search: whether this code opens its window at once (30, 50, 60, 61,
// 70, 71, 80, 90, 100); 62 and 72-76 are not theirs. The zone module counts too: a module the
// search recognised and named must not leave the user waiting for nothing.
bool opensCompactWindow(int code);
// The compact editions' status text of a code ("O-4", "O_GPS_KELPO" ...), or an empty string.
QString compactStatusText(int code);
// The communicator window's status panel text of a compact code ("O-1_PC" ...), or empty
// for the codes that open a window of their own.
QString compactPanelText(int code);

} // namespace DeviceFamily

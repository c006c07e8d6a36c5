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
};

// Whether "Indít" opens a window for this code (72-76 and 62).
bool opensWindow(int code);
// The status-label text of a recognised code, or an empty string.
QString recognisedName(int code, const BrandRecord &brand);

} // namespace DeviceFamily

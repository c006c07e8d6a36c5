/*
 * Maps a device's identification code to what the start window does with it: whether the full or
 * the compact edition opens a window, and which texts are shown. Each function is a range test or
 * switch returning false or an empty string for codes it does not list.
 */
#include "DeviceFamily.h"

#include "i18n/BrandRecord.h"

namespace DeviceFamily {

bool opensWindow(int code)
{
    // Q-ZEN (71) lies just below the range, so it opens no window here; DeviceSearch maps it to
    // Model1 first when the filter is ALL.
    return (code >= Model1 && code <= GpsUnit) || code == IoModule;
}

QString recognisedName(int code, const BrandRecord &brand)
{
    // The four models take their names from the brand record by number 1-4; the GPS unit and the
    // I/O module have fixed names.
    switch (code) {
    case Model1:
        return brand.modelName(1);
    case Model2:
        return brand.modelName(2);
    case Model3:
        return brand.modelName(3);
    case Model4:
        return brand.modelName(4);
    case GpsUnit:
        return QStringLiteral("Norbeak");
    case IoModule:
        return QStringLiteral("KAV-T08");
    default:
        return {};
    }
}

bool opensCompactWindow(int code)
{
    switch (code) {
    case GprsCid:
    case Converter:
    case Kelpo:
    case ZoneModule:
    case FourInput:
    case QZen:
    case OneInput:
    case GpsModule:
    case ContactIdModule:
        return true;
    default:
        return false;
    }
}

QString compactStatusText(int code)
{
    switch (code) {
    case GprsCid:
        return QStringLiteral("O-GPRS-CID found");
    case Converter:
        return QStringLiteral("GPRS to ContacdID konverter");
    case Kelpo:
        return QStringLiteral("O_GPS_KELPO");
    case ZoneModule:
        return QStringLiteral("O_GPS_SKELDA");
    case FourInput:
        return QStringLiteral("O-4");
    case QZen:
        return QStringLiteral("Q-ZEN");
    case OneInput:
        return QStringLiteral("O-1");
    case GpsModule:
        return QStringLiteral("O-GPS");
    case ContactIdModule:
        return QStringLiteral("O_CID");
    default:
        return {};
    }
}

// For 80 the panel shows "O-1_PC" where the status shows "O-1", and for 100 "O-CID" against
// "O_CID".
QString compactPanelText(int code)
{
    switch (code) {
    case FourInput:
        return QStringLiteral("O-4");
    case QZen:
        return QStringLiteral("Q-ZEN");
    case OneInput:
        return QStringLiteral("O-1_PC");
    case GpsModule:
        return QStringLiteral("O-GPS");
    case ContactIdModule:
        return QStringLiteral("O-CID");
    default:
        return {};
    }
}

} // namespace DeviceFamily

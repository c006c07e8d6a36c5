#include "DeviceFamily.h"

#include "i18n/BrandRecord.h"

namespace DeviceFamily {

bool opensWindow(int code)
{
    return (code >= Model1 && code <= GpsUnit) || code == IoModule;
}

QString recognisedName(int code, const BrandRecord &brand)
{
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

} // namespace DeviceFamily

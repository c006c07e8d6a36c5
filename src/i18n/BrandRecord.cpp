#include "BrandRecord.h"

BrandRecord BrandRecord::forCode(int brandCode)
{
    BrandRecord record;
    switch (brandCode) {
    case 1: // the program's own brand: every default
        break;
    case 2: // Velgard: its own title (and so its own settings key), Hungarian first, and no
            // door phone in its range
        record.readerTitle = QStringLiteral("Velgard Reader");
        record.modelNames = {QStringLiteral("Velgard V1"), QStringLiteral("Velgard V2"),
                             QStringLiteral("Velgard LS"), QStringLiteral("Velgard Kapu")};
        record.defaultLanguage = 0;
        record.contactText = QStringLiteral("Velgard Kft.\r\nsupport@velgard.example");
        record.logo = LogoSource::BuiltIn;
        record.hiddenTryOutRows = {4};
        record.extraSteps = {ExtraStep::HideBalanceQuery, ExtraStep::HideAutoAlarmOption};
        break;
    default:
        break;
    }
    return record;
}

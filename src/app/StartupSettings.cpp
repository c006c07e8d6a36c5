/*
 * Builds the start window's settings from one SettingsStore. It writes back defaults for an empty
 * "Device" or "Language" and records the start directory on every call.
 */
#include "StartupSettings.h"

#include "BuildCodes.h"
#include "PortNaming.h"
#include "SettingsStore.h"
#include "i18n/BrandRecord.h"
#include "i18n/LanguageList.h"

StartupSettings StartupSettings::read(SettingsStore &settings, const BrandRecord &brand,
                                      const PortNaming &naming, const QString &startDirectory)
{
    StartupSettings result;
    const QString mode = settings.read(QStringLiteral("mode"));
    result.serviceMode = mode == QLatin1String(BuildCodes::ServiceWord);
    result.specialCommands = mode == QLatin1String(BuildCodes::SpecialCommandsWord);
    result.kelpo = mode == QLatin1String("KELPO");

    result.deviceFilter = settings.read(QStringLiteral("Device"));
    // An empty filter is stored as "0" for later reads, but this result still holds the empty
    // string.
    if (result.deviceFilter.isEmpty())
        settings.write(QStringLiteral("Device"), QStringLiteral("0"));

    QString language = settings.read(QStringLiteral("Language"));
    if (language.isEmpty()) {
        language = QString::number(brand.defaultLanguage);
        settings.write(QStringLiteral("Language"), language);
    }
    result.languageCode = LanguageList::codeFromSetting(language);

    result.portName = settings.read(QStringLiteral("comport"));
    // The list position follows the name finally chosen, whether stored or default.
    if (result.portName.isEmpty())
        result.portName = naming.defaultName();
    result.portPosition = naming.positionForName(result.portName);

    result.bluetooth = !usbConnection(settings);
    // Written every time, so each start replaces the previous directory.
    settings.write(QStringLiteral("StartDir"), startDirectory);
    return result;
}

bool StartupSettings::usbConnection(const SettingsStore &settings)
{
    // Any value but "1", including a missing one, counts as USB.
    return settings.read(QStringLiteral("USB_BLUE")) != QLatin1String("1");
}

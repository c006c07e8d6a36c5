// A settings file of any content: every value the programs read from it at start-up.
#include "FuzzInput.h"
#include "app/PortNaming.h"
#include "app/SettingsStore.h"
#include "app/StartupSettings.h"
#include "firmware/FirmwareImageStore.h"
#include "history/HistoryStore.h"
#include "i18n/BrandRecord.h"
#include "production/TestSimCards.h"

#include <QFile>
#include <QTemporaryDir>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput::application();
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("settings.ini"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(FuzzInput::bytes(data, size));
    }
    SettingsStore settings(SettingsStore::brandKey(QStringLiteral("Brandok"), path));
    const BrandRecord brand = BrandRecord::forCode(1);
    // The machine's ports are not the input: a fixed list stands for them, so that no run asks
    // the system for its ports.
    static const PathPortNaming naming([] {
        return QStringList{QStringLiteral("/dev/ttyUSB0"), QStringLiteral("/dev/ttyS0")};
    });
    StartupSettings::read(settings, brand, naming, dir.path());
    FirmwareImageStore::folderFrom(settings);
    HistoryStore::pathFor(settings, brand.readerTitle);
    HistoryStore::enabledIn(settings);
    HistoryStore::maxBytesIn(settings);
    TestSimCards::fromSetting(settings.read(QLatin1String(TestSimCards::SettingName)))
        .caption(QStringLiteral("216301234567890"));
    return 0;
}

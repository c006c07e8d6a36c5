/*
 * Helpers for keeping the configuration a device had before a firmware update and for judging it
 * afterwards. Every image passes through CompareSource::fileOf and then formOf with the chosen
 * layout, so saving, comparing, counting and checking all decode the bytes the same way.
 * differences and settingCount drop the same names (firmware numbers and settings the layout does
 * not show), so a count and its list of changes cover one set of settings. expectedReadBack gives
 * the image a read back is compared against.
 */
#include "KeptConfiguration.h"

#include "config/FormSettings.h"
#include "history/CompareSource.h"
#include "link/CallerList.h"
#include "link/Frame.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace KeptConfiguration {

namespace {
// Exact, case-sensitive names; any other spelling is treated as an ordinary setting.
bool isFirmwareNumber(const QString &name)
{
    return name == QLatin1String("firmwareVersion") || name == QLatin1String("firmwareBuild");
}
} // namespace

QString historyNote()
{
    return QStringLiteral("before firmware update");
}

QString folderFor(const SettingsStore::Location &settings)
{
    // A non-empty INI path wins on every platform; its folder is taken through absolutePath, so a
    // relative INI path resolves against the current directory.
    if (!settings.iniFile.isEmpty())
        return QFileInfo(settings.iniFile).absolutePath();
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    // Linux and other non-Darwin Unix: the organisation's folder under the generic config
    // location, with no application level.
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(settings.organisation);
#else
    // Elsewhere two levels are used, organisation then application, under the generic data
    // location.
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(settings.organisation + QLatin1Char('/') + settings.application);
#endif
}

QString filePathFor(const QString &folder, const MemoryImage &image, const QDateTime &time)
{
    // The time has a resolution of one second, so two saves of the same image within one second
    // get the same path.
    return QDir(folder).filePath(QStringLiteral("before-firmware-update-%1-%2.dat")
                                     .arg(image.at(255))
                                     .arg(time.toString(QStringLiteral("yyyyMMdd-HHmmss"))));
}

ConfigFile::Result saveFile(const MemoryImage &image, const QString &path)
{
    // mkpath also succeeds when the folder already exists; only a failure to create it stops the
    // save, and then nothing is written.
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return {false, QStringLiteral("%1: the folder cannot be made")
                           .arg(QDir::toNativeSeparators(QFileInfo(path).absolutePath()))};
    ConfigFile file = CompareSource::fileOf(image);
    return file.save(path);
}

QList<SettingsCompare::Change> differences(const MemoryImage &kept, const MemoryImage &now,
                                           FormLayout layout)
{
    QList<SettingsCompare::Change> changes =
        SettingsCompare::differences(CompareSource::formOf(CompareSource::fileOf(kept), layout),
                                     CompareSource::formOf(CompareSource::fileOf(now), layout));
    // Both images are decoded before filtering, so a setting the layout hides is still decoded but
    // its change is dropped.
    changes.removeIf([layout](const SettingsCompare::Change &c) {
        return isFirmwareNumber(c.name) || !CompactLayout::showsSetting(layout, c.name);
    });
    return changes;
}

int settingCount(const MemoryImage &image, FormLayout layout)
{
    const QList<FormSettings::Setting> settings =
        FormSettings::list(CompareSource::formOf(CompareSource::fileOf(image), layout));
    // Uses the same two filters as differences, so the count matches the settings a comparison can
    // report.
    return int(std::count_if(settings.cbegin(), settings.cend(), [layout](const auto &s) {
        return !isFirmwareNumber(s.name) && CompactLayout::showsSetting(layout, s.name);
    }));
}

QList<WriteChecks::Finding> checks(const MemoryImage &kept, FormLayout layout)
{
    const ConfigFile file = CompareSource::fileOf(kept);
    QList<WriteChecks::Finding> findings =
        WriteChecks::check(CompareSource::formOf(file, layout), kept.at(255));
    findings.removeIf([layout](const WriteChecks::Finding &f) {
        // Findings with an empty setting name concern no single setting and are always kept.
        // Firmware numbers are not filtered here, unlike in differences.
        return !f.setting.isEmpty() && !CompactLayout::showsSetting(layout, f.setting);
    });
    return findings;
}

MemoryImage expectedReadBack(const MemoryImage &sent, const MemoryImage &readBack)
{
    MemoryImage expected = sent;
    // The caller list spans the blocks from FirstBlockAddress up to, but not including,
    // EndBlockAddress. Those bytes come from the read back and every other byte comes from sent,
    // so a comparison with the read back ignores the caller list only.
    const int start = CallerList::FirstBlockAddress * Frame::BlockSize;
    const int bytes =
        (CallerList::EndBlockAddress - CallerList::FirstBlockAddress) * Frame::BlockSize;
    expected.store(start, readBack.view(start, bytes));
    return expected;
}

} // namespace KeptConfiguration

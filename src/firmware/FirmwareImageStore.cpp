/*
 * Knows where each firmware slot's image file lives and which version it carries, and loads an
 * image with checks. The static slot table gives each slot its processor, hardware, file name and
 * versions. The per-store maps filled by replaceImage and replaceVersion override the path and the
 * numeric version. Lookups go through filePath and numericVersion, so an override wins over the
 * table. Loading reads the file, decodes its hex text and accepts the image only at exactly
 * ImageSize bytes.
 */
#include "FirmwareImageStore.h"

#include "FirmwareHex.h"
#include "app/SettingsStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {
QString tr(const char *text)
{
    return QCoreApplication::translate("FirmwareImageStore", text);
}
} // namespace

const QList<FirmwareSlotInfo> &FirmwareImageStore::slotTable()
{
    // The numeric versions are compared with the device's firmware number. The hardware-76 slot's
    // -1 means it has no version to compare.
    static const QList<FirmwareSlotInfo> table = {
        {FirmwareSlot::Orvan, 10, 72, QStringLiteral("orvan.hex"), QStringLiteral("8.9.3"), 89},
        {FirmwareSlot::OrvanHardware76, 10, 76, QStringLiteral("orvan-hw76.hex"), QString(), -1},
        {FirmwareSlot::Lisket, 12, 73, QStringLiteral("lisket.hex"), QStringLiteral("8.9.3"), 89},
        {FirmwareSlot::Tarmel, 10, 74, QStringLiteral("tarmel.hex"), QStringLiteral("8.9.3"), 89},
        {FirmwareSlot::Dovrin, 10, 75, QStringLiteral("dovrin.hex"), QStringLiteral("8.9_1"), 89},
        {FirmwareSlot::CompactJ10, 10, -1, QStringLiteral("j10-v4.1.hex"),
         QStringLiteral("J10_V4.1"), 41},
        {FirmwareSlot::ReducedJ10, 10, -1, QStringLiteral("j10-v3.1.hex"),
         QStringLiteral("J10_V3.1"), 31},
    };
    return table;
}

const FirmwareSlotInfo &FirmwareImageStore::info(FirmwareSlot slot)
{
    for (const FirmwareSlotInfo &i : slotTable())
        if (i.slot == slot)
            return i;
    // A slot absent from the table falls back to the first entry rather than failing.
    return slotTable().first();
}

QString FirmwareImageStore::installedFolder()
{
    // Without a QCoreApplication the current directory is used in place of the program's folder.
    const QDir dir(QCoreApplication::instance() ? QCoreApplication::applicationDirPath()
                                                : QDir::currentPath());
    const QString beside = dir.filePath(QStringLiteral("firmware"));
    // An installed package keeps the images with the program's shared data, not in bin/.
    const QString shared =
        QDir::cleanPath(dir.filePath(QStringLiteral("../share/brandok/firmware")));
    // The folder beside the program wins whenever it exists. The shared folder is used only when
    // it exists and the beside one does not. When neither exists, the beside path is still
    // returned, so the images then show up as missing files.
    return !QFileInfo(beside).isDir() && QFileInfo(shared).isDir() ? shared : beside;
}

QString FirmwareImageStore::folderFrom(const SettingsStore &settings)
{
    // A setting made only of whitespace counts as empty.
    const QString folder = settings.read(FolderSetting).trimmed();
    return folder.isEmpty() ? installedFolder() : folder;
}

FirmwareImageStore::FirmwareImageStore(QString folder) : m_folder(std::move(folder)) {}

QString FirmwareImageStore::filePath(FirmwareSlot slot) const
{
    const auto it = m_files.constFind(int(slot));
    // An override from replaceImage wins; otherwise the path is the slot's table file name inside
    // the store's folder.
    return it != m_files.cend() ? *it : QDir(m_folder).filePath(info(slot).fileName);
}

bool FirmwareImageStore::hasImage(FirmwareSlot slot) const
{
    // A missing path and a directory at that path both count as no image.
    return QFileInfo(filePath(slot)).isFile();
}

int FirmwareImageStore::numericVersion(FirmwareSlot slot) const
{
    // Returns the override from replaceVersion if there is one, otherwise the table's value.
    return m_versions.value(int(slot), info(slot).numericVersion);
}

std::optional<FirmwareSlot> FirmwareImageStore::slotForModel(int modelCode)
{
    switch (modelCode) {
    case 72:
        return FirmwareSlot::Orvan;
    case 73:
        return FirmwareSlot::Lisket;
    case 74:
        return FirmwareSlot::Tarmel;
    case 75:
        return FirmwareSlot::Dovrin;
    // Any other code, 76 included, has no model image.
    default:
        return std::nullopt;
    }
}

QString FirmwareImageStore::displayVersionForModel(int modelCode) const
{
    const std::optional<FirmwareSlot> slot = slotForModel(modelCode);
    return slot && hasImage(*slot) ? displayVersion(*slot) : QString();
}

bool FirmwareImageStore::newerThanDevice(int modelCode, int deviceFirmware) const
{
    const std::optional<FirmwareSlot> slot = slotForModel(modelCode);
    // deviceFirmware must be positive, so a zero or negative number never reports an update. With
    // a device at 85 and image version 89 this is true; with a device at 89 it is false.
    return slot && deviceFirmware > 0 && hasImage(*slot) && deviceFirmware < numericVersion(*slot);
}

void FirmwareImageStore::replaceImage(FirmwareSlot slot, const QString &path)
{
    // A later call for the same slot replaces the earlier path.
    m_files.insert(int(slot), path);
}

void FirmwareImageStore::replaceVersion(FirmwareSlot slot, int numericVersion)
{
    m_versions.insert(int(slot), numericVersion);
}

FirmwareImageStore::Loaded FirmwareImageStore::load(FirmwareSlot slot) const
{
    return loadFile(filePath(slot));
}

FirmwareImageStore::Loaded FirmwareImageStore::loadFile(const QString &path)
{
    // The checks run in order: existence, reading within FileKind's size limit, hex decoding, then
    // exact size. The first failure's text is returned with empty bytes.
    Loaded out;
    if (!QFileInfo::exists(path)) {
        out.error = tr("Nincs firmware fájl: %1").arg(QDir::toNativeSeparators(path));
        return out;
    }
    const UserFile::Contents file = UserFile::readAll(path, FileKind);
    if (!file.ok()) {
        out.error = tr("A firmware fájl nem olvasható: %1").arg(file.error);
        return out;
    }
    FirmwareHex::Decoded decoded = FirmwareHex::decode(file.bytes);
    if (!decoded.ok()) {
        out.error = decoded.error;
        return out;
    }
    // A decoded image of 65,535 or 65,537 bytes is refused, and its size is named in the text.
    if (decoded.bytes.size() != ImageSize) {
        out.error = tr("A firmware kép %1 bájt, nem 65536").arg(decoded.bytes.size());
        return out;
    }
    out.bytes = std::move(decoded.bytes);
    return out;
}

#pragma once

#include "config/UserFile.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

#include <optional>

class SettingsStore;

// The image slots a communicator update can choose from, keyed by the processor and hardware
// codes the device reports.
// The compact editions carry one image each for the older modules' processor 10.
enum class FirmwareSlot { Orvan, OrvanHardware76, Lisket, Tarmel, Dovrin, CompactJ10, ReducedJ10 };

struct FirmwareSlotInfo {
    FirmwareSlot slot;
    int processor;
    int hardware;           // -1: any
    QString fileName;       // in the firmware folder
    QString displayVersion; // empty: none
    int numericVersion;     // compared with the device's firmware number (89 = 8.9); -1: none
};

// The firmware images: data files in the hexadecimal text form, one per slot, in a folder that
// is installed with the program and can be moved by the setting "firmwarefolder". A slot whose
// file is missing behaves as a slot without an image. An image is used only when it decodes to
// exactly 65,536 bytes: a short or long image would leave a device without working firmware.
class FirmwareImageStore {
public:
    static constexpr int ImageSize = 65536;
    static constexpr int PageCount = ImageSize / 256;
    static inline const QString FolderSetting = QStringLiteral("firmwarefolder");
    // An image's text: two digits a byte with line breaks, far below this.
    static constexpr UserFile::Kind FileKind{"a firmware image", 4 * 1024 * 1024};

    struct Loaded {
        QByteArray bytes; // exactly ImageSize bytes when error is empty
        QString error;
        bool ok() const { return error.isEmpty(); }
    };

    static const QList<FirmwareSlotInfo> &slotTable();
    static const FirmwareSlotInfo &info(FirmwareSlot slot);
    // The tracker carries no image here, only its version label.
    static QString trackerDisplayVersion() { return QStringLiteral("89_6"); }
    // The folder beside the program ("firmware" next to the executable), or the installed
    // package's "share/brandok/firmware" when there is none beside it.
    static QString installedFolder();
    // The setting's folder, or the installed one when the setting is empty.
    static QString folderFrom(const SettingsStore &settings);

    explicit FirmwareImageStore(QString folder = installedFolder());

    QString folder() const { return m_folder; }
    QString filePath(FirmwareSlot slot) const;
    bool hasImage(FirmwareSlot slot) const;
    QString displayVersion(FirmwareSlot slot) const { return info(slot).displayVersion; }
    int numericVersion(FirmwareSlot slot) const;
    Loaded load(FirmwareSlot slot) const;

    // The image of a communicator model (ModelCode 72 Orvan, 73 Lisket, 74 Tarmel, 75 Dovrin).
    static std::optional<FirmwareSlot> slotForModel(int modelCode);
    // The display version of a model's image, or empty when the store holds none for it.
    QString displayVersionForModel(int modelCode) const;
    // "Van új elérhető firmware!": the store holds an image for the model whose version is
    // above the device's firmware number.
    bool newerThanDevice(int modelCode, int deviceFirmware) const;
    // Loads an image file of any name with the same checks.
    static Loaded loadFile(const QString &path);

    // Another file or version for one slot (the command-line tool's --image, --image-version).
    void replaceImage(FirmwareSlot slot, const QString &path);
    void replaceVersion(FirmwareSlot slot, int numericVersion);

private:
    QString m_folder;
    QHash<int, QString> m_files;
    QHash<int, int> m_versions;
};

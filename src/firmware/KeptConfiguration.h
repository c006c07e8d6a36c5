#pragma once

#include "app/SettingsStore.h"
#include "config/CompactLayout.h"
#include "config/ConfigFile.h"
#include "history/SettingsCompare.h"
#include "history/WriteChecks.h"
#include "link/MemoryImage.h"

#include <QDateTime>
#include <QList>
#include <QString>

// The configuration a device held before its firmware is replaced, and what the new firmware
// made of it. Before the first block goes out the whole configuration is read and kept: as a
// history entry noted "before firmware update", or, when the history is off or cannot be
// written, as a configuration file beside the settings that stays until the update has ended
// well. After the update the configuration is read again and compared with the kept one
// setting by setting, through the same decoding as the compare view and `brandok-cli diff`.
namespace KeptConfiguration {

// The note of the history entry that keeps it (a read entry). Not translated: it marks the
// entry's kind, as the operation names do.
QString historyNote();

// Where the kept file goes: beside the settings (the INI file's folder, the native store's
// folder on Linux), else the program's data folder.
QString folderFor(const SettingsStore::Location &settings);
// "before-firmware-update-<family>-<yyyyMMdd-HHmmss>.dat" in `folder`.
QString filePathFor(const QString &folder, const MemoryImage &image, const QDateTime &time);
// Saves the image as a configuration file (customer texts from the image's own copies), made
// by the one writer of configuration files.
ConfigFile::Result saveFile(const MemoryImage &image, const QString &path);

// Where a kept configuration is: a history entry, a file, or both.
struct Place {
    qint64 historyId = 0;
    QString file;
    bool isKept() const { return historyId != 0 || !file.isEmpty(); }
};

// The settings the new firmware changed, by name, secrets masked; the firmware's own numbers
// (version and build) are left out: replacing them is what an update does. Fields outside the
// layout are no difference.
QList<SettingsCompare::Change> differences(const MemoryImage &kept, const MemoryImage &now,
                                           FormLayout layout = FormLayout::Full);
// How many settings the comparison covers.
int settingCount(const MemoryImage &image, FormLayout layout = FormLayout::Full);

// The checks before a write on the kept configuration, as a configuration file of it is
// checked; a layout leaves out the findings on settings it does not handle.
QList<WriteChecks::Finding> checks(const MemoryImage &kept, FormLayout layout = FormLayout::Full);
// What a read back after writing `sent` should give: the caller list has a transfer of its own
// that a write leaves alone, so it is taken from `readBack`.
MemoryImage expectedReadBack(const MemoryImage &sent, const MemoryImage &readBack);

} // namespace KeptConfiguration

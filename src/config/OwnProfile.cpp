/*
 * Locates, reads and writes the own profile: the first Size bytes of a memory image, kept as
 * custom.dat in the start directory.
 */
#include "OwnProfile.h"

#include "link/MemoryImage.h"

#include "ConfigFile.h"
#include "UserFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace OwnProfile {

QString path(const QString &startDirectory)
{
    return QDir(startDirectory).filePath(QStringLiteral("custom.dat"));
}

bool load(const QString &path, MemoryImage &image)
{
    // A whole configuration file in its place loads too: its first kilobyte is the same.
    QFile file;
    // A file up to a configuration file's maximum size is accepted.
    if (!UserFile::openForReading(file, path, {"an own profile", ConfigFile::MaximumSize})
             .isEmpty())
        return false;
    const QByteArray bytes = file.read(Size);
    // A shorter file fails, and image is left untouched.
    if (bytes.size() != Size)
        return false;
    image.store(0, bytes);
    return true;
}

Result save(const QString &path, const MemoryImage &image)
{
    // Only bytes 0 up to Size of the image are written.
    if (const QString error = UserFile::writeAtomically(path, image.view(0, Size));
        !error.isEmpty())
        return {false, error};
    return {};
}

bool disabledBySetting(const QString &value)
{
    // Only "True" in any letter case counts; any other text gives false.
    return value.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0;
}

} // namespace OwnProfile

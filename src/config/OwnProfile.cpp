#include "OwnProfile.h"

#include "link/MemoryImage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace OwnProfile {

namespace {
QString fileError(const QString &path, const QString &reason)
{
    return QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), reason);
}
} // namespace

QString path(const QString &startDirectory)
{
    return QDir(startDirectory).filePath(QStringLiteral("custom.dat"));
}

bool load(const QString &path, MemoryImage &image)
{
    if (QFileInfo(path).isDir())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.read(Size);
    if (bytes.size() != Size)
        return false;
    image.store(0, bytes);
    return true;
}

Result save(const QString &path, const MemoryImage &image)
{
    if (QFileInfo(path).isDir())
        return {false, fileError(path, QStringLiteral("is a directory"))};
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {false, fileError(path, file.errorString())};
    const QByteArrayView bytes = image.view(0, Size);
    if (file.write(bytes.data(), bytes.size()) != bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return {false, fileError(path, reason)};
    }
    if (!file.commit())
        return {false, fileError(path, file.errorString())};
    return {};
}

bool disabledBySetting(const QString &value)
{
    return value.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0;
}

} // namespace OwnProfile

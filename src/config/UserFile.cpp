#include "UserFile.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace UserFile {

QString error(const QString &path, const QString &reason)
{
    return QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), reason);
}

QString writeAtomically(const QString &path, QByteArrayView bytes)
{
    if (QFileInfo(path).isDir())
        return error(path, QStringLiteral("is a directory"));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return error(path, file.errorString());
    if (file.write(bytes.data(), bytes.size()) != bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return error(path, reason);
    }
    if (!file.commit())
        return error(path, file.errorString());
    return {};
}

} // namespace UserFile

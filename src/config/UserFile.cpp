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
    // A short write sets no error of its own; writing the rest brings out the system's reason
    // (a full disk). The flush does the same for the buffered end, whose reason commit() loses.
    for (qsizetype done = 0; done < bytes.size();) {
        const qint64 n = file.write(bytes.data() + done, bytes.size() - done);
        if (n <= 0) {
            const QString reason = file.errorString();
            file.cancelWriting();
            return error(path, reason);
        }
        done += n;
    }
    if (!file.flush()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return error(path, reason);
    }
    if (!file.commit())
        return error(path, file.errorString());
    return {};
}

} // namespace UserFile

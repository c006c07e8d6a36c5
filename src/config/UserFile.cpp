#include "UserFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace UserFile {

namespace {

QString notRegular(const QString &path)
{
    return error(path, QStringLiteral("is not a regular file (a FIFO, socket or device); "
                                      "only regular files are read and written"));
}

#ifdef Q_OS_UNIX
QString systemError(const QString &path)
{
    return error(path, QString::fromLocal8Bit(std::strerror(errno)));
}

// The kind of file at a path, symbolic links followed; 0 when nothing is there.
mode_t kindOf(const QString &path, int *failure)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0) {
        *failure = errno;
        return 0;
    }
    *failure = 0;
    return info.st_mode & S_IFMT;
}
#endif

} // namespace

bool isWindowsDeviceName(const QString &path)
{
    // Both separators count on Windows, whatever system the rule runs on.
    const QString native = QString(path).replace(QLatin1Char('/'), QLatin1Char('\\'));
    if (native.startsWith(QLatin1String("\\\\.\\")))
        return true;
    // Windows ignores what follows the first dot and trailing blanks: "nul.txt" is NUL too.
    const QString base =
        native.section(QLatin1Char('\\'), -1).section(QLatin1Char('.'), 0, 0).trimmed().toUpper();
    static const QRegularExpression device(
        QStringLiteral("^(CON|PRN|AUX|NUL|CONIN\\$|CONOUT\\$|COM[0-9]|LPT[0-9])$"));
    return device.match(base).hasMatch();
}

QString error(const QString &path, const QString &reason)
{
    return QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), reason);
}

namespace {

QString notOfKind(const QString &path, const UserFile::Kind &kind)
{
    return error(path, QStringLiteral("is a directory, not %1").arg(QLatin1String(kind.name)));
}

QString tooLarge(const QString &path, const UserFile::Kind &kind, qint64 size)
{
    return error(path, QStringLiteral("too large for %1 (%2 bytes, at most %3)")
                           .arg(QLatin1String(kind.name))
                           .arg(size)
                           .arg(kind.maxBytes));
}

} // namespace

QString openForReading(QFile &file, const QString &path, const Kind &kind)
{
#ifdef Q_OS_UNIX
    int failure = 0;
    const mode_t type = kindOf(path, &failure);
    if (failure != 0) {
        errno = failure;
        return systemError(path);
    }
    if (type == S_IFDIR)
        return notOfKind(path, kind);
    if (type != S_IFREG)
        return notRegular(path);
    // Non-blocking, so that a FIFO put in the file's place since the look above cannot hold the
    // open; the descriptor's own kind decides.
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return systemError(path);
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return notRegular(path);
    }
    if (info.st_size > kind.maxBytes) {
        ::close(fd);
        return tooLarge(path, kind, info.st_size);
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    file.setFileName(path);
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return error(path, file.errorString());
    }
    return {};
#else
    const QFileInfo info(path);
    if (info.isDir())
        return notOfKind(path, kind);
    if ((info.exists() && !info.isFile()) || isWindowsDeviceName(path))
        return notRegular(path);
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly))
        return error(path, file.errorString());
    if (file.size() > kind.maxBytes) {
        const qint64 size = file.size();
        file.close();
        return tooLarge(path, kind, size);
    }
    return {};
#endif
}

Contents readAll(const QString &path, const Kind &kind)
{
    Contents out;
    QFile file;
    if (out.error = openForReading(file, path, kind); !out.ok())
        return out;
    // Read in chunks up to one byte more than a file of its kind holds, which shows that it
    // grew past it meanwhile; memory follows what is there, not the limit.
    out.bytes.reserve(std::min(file.size(), kind.maxBytes));
    while (out.bytes.size() <= kind.maxBytes) {
        const QByteArray chunk =
            file.read(std::min<qint64>(1 << 20, kind.maxBytes + 1 - out.bytes.size()));
        if (chunk.isEmpty())
            break;
        out.bytes += chunk;
    }
    if (file.error() != QFileDevice::NoError) {
        out.error = error(path, file.errorString());
        out.bytes.clear();
    } else if (out.bytes.size() > kind.maxBytes) {
        out.error = tooLarge(path, kind, out.bytes.size());
        out.bytes.clear();
    }
    return out;
}

QString checkWritable(const QString &path)
{
#ifdef Q_OS_UNIX
    int failure = 0;
    const mode_t kind = kindOf(path, &failure);
    if (failure == ENOENT)
        return {};
    if (failure != 0) {
        errno = failure;
        return systemError(path);
    }
    if (kind == S_IFDIR)
        return error(path, QStringLiteral("is a directory"));
    if (kind != S_IFREG)
        return notRegular(path);
    return {};
#else
    const QFileInfo info(path);
    if (info.isDir())
        return error(path, QStringLiteral("is a directory"));
    if ((info.exists() && !info.isFile()) || isWindowsDeviceName(path))
        return notRegular(path);
    return {};
#endif
}

QString writeAtomically(const QString &path, QByteArrayView bytes)
{
    if (const QString refused = checkWritable(path); !refused.isEmpty())
        return refused;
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

#include "Console.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace Console {

bool printResult(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    errno = 0;
    // fwrite, not fputs: a value may hold a NUL character, and everything after it counts too.
    const bool written =
        std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout) == size_t(bytes.size());
    const bool flushed = std::fflush(stdout) == 0;
    if (written && flushed && !std::ferror(stdout))
        return true;
    const int error = errno;
    std::clearerr(stdout);
    printError(QStringLiteral("standard output: %1")
                   .arg(error ? systemError(error) : QStringLiteral("write error")));
    return false;
}

void printError(const QString &text)
{
    std::fprintf(stderr, "brandok-cli: %s\n", text.toUtf8().constData());
    std::fflush(stderr);
}

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace Console

#pragma once

#include <QFile>
#include <QString>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

// What only POSIX systems have, for the tests that need it: FIFOs and links to devices (the
// readers and writers must refuse them) and pseudo-terminals (brandok-devsim serves on one).
// Elsewhere the flags are false and a test skips those cases with the reason given here.
namespace PosixOnly {

#ifdef Q_OS_UNIX
inline constexpr bool available = true;
#else
inline constexpr bool available = false;
#endif
inline constexpr char NoSpecialFiles[] = "FIFOs and device files exist on POSIX systems only";
inline constexpr char NoPseudoTerminals[] =
    "needs a pseudo-terminal (brandok-devsim serves on one), which only POSIX systems have";

inline bool makeFifo(const QString &path)
{
#ifdef Q_OS_UNIX
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
#else
    Q_UNUSED(path);
    return false;
#endif
}

} // namespace PosixOnly

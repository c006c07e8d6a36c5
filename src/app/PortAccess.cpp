/*
 * Inspects serial device paths without opening them. Identity::current reads the running user's
 * uid, groups and name once. evaluate compares that identity with a file's owner, group and mode
 * bits, and proposes a command when read and write access is lacking. On Linux, holder searches
 * /proc for another process that has the path open. kindOf classifies the path from stat and
 * sysfs, and resolved turns a relative typed name into an absolute one; no function keeps state
 * between calls.
 */
#include "PortAccess.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstring>

#ifdef Q_OS_UNIX
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#endif
#ifdef Q_OS_LINUX
#include <sys/sysmacros.h>
#endif

namespace PortAccess {

Identity Identity::current()
{
    Identity who;
#ifdef Q_OS_UNIX
    who.uid = ::getuid();
    who.groups.append(::getgid());
    // The first call only asks for the count. The second may return fewer entries, so the loop
    // runs to n; a failing call (-1) adds nothing. The primary group stays first and duplicates
    // are skipped.
    const int count = ::getgroups(0, nullptr);
    if (count > 0) {
        QList<gid_t> list(count);
        const int n = ::getgroups(count, list.data());
        for (int i = 0; i < n; ++i)
            if (!who.groups.contains(list[i]))
                who.groups.append(list[i]);
    }
    if (const passwd *pw = ::getpwuid(who.uid))
        who.userName = QString::fromLocal8Bit(pw->pw_name);
#endif
    // Without a passwd entry, or off Unix, the name comes from USER, then USERNAME, and stays
    // empty if neither is set.
    if (who.userName.isEmpty())
        who.userName = qEnvironmentVariable("USER", qEnvironmentVariable("USERNAME"));
    return who;
}

Verdict evaluate(const QString &path, const Identity &who)
{
    Verdict v;
#ifdef Q_OS_UNIX
    struct stat st {};
    // An absent or unreadable path is reported as missing and not openable; group and the command
    // stay empty.
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) {
        v.exists = false;
        v.mayOpen = false;
        return v;
    }
    if (const group *gr = ::getgrgid(st.st_gid))
        v.group = QString::fromLocal8Bit(gr->gr_name);
    else
        v.group = QString::number(st.st_gid);
    const mode_t mode = st.st_mode;
    if (who.uid == 0)
        return v;
    // The owner is judged by the owner bits alone: mode 0066 owned by this user gives mayOpen
    // false and "chmod u+rw <path>", though others could open it.
    if (st.st_uid == who.uid) {
        v.mayOpen = (mode & (S_IRUSR | S_IWUSR)) == (S_IRUSR | S_IWUSR);
        if (!v.mayOpen)
            v.fix = QStringLiteral("chmod u+rw %1").arg(path);
        return v;
    }
    const bool groupMay = (mode & (S_IRGRP | S_IWGRP)) == (S_IRGRP | S_IWGRP);
    const bool othersMay = (mode & (S_IROTH | S_IWOTH)) == (S_IROTH | S_IWOTH);
    // Group bits count only when the file's gid is among who.groups.
    if (othersMay || (groupMay && who.groups.contains(uint(st.st_gid))))
        return v;
    v.mayOpen = false;
    // Here the group would allow access but the identity lacks it. A user listed in the group
    // database gets memberNotActive and no command; anyone else gets the usermod command.
    // afterLogin is set either way.
    if (groupMay) {
        // Membership is read at login: a user added to the group already needs a new login.
        bool member = false;
        if (const group *gr = ::getgrgid(st.st_gid))
            for (char **m = gr->gr_mem; m && *m; ++m)
                if (QString::fromLocal8Bit(*m) == who.userName)
                    member = true;
        v.memberNotActive = member;
        v.afterLogin = true;
        if (!member)
            v.fix = QStringLiteral("sudo usermod -aG %1 %2").arg(v.group, who.userName);
        return v;
    }
    // The group bits themselves lack read or write; changing them needs no new login, so
    // afterLogin stays false.
    v.fix = QStringLiteral("sudo chmod g+rw %1").arg(path);
#else
    Q_UNUSED(who);
    v.exists = true;
#endif
    return v;
}

QString holder(const QString &path)
{
#ifdef Q_OS_LINUX
    // Following links lets a symlink to a device match the fd links that point at the device
    // itself; a missing path gives empty text and so no holder.
    const QString target = QFileInfo(path).canonicalFilePath();
    if (target.isEmpty())
        return {};
    // A pseudo-terminal's other end (its master, the "ptmx" with this index) belongs to the
    // device's side, as a device simulator or a network bridge: a program that holds it holds
    // the terminal end only to keep it up, and is no holder.
    const QString ptyIndex = target.startsWith(QLatin1String("/dev/pts/"))
                                 ? target.mid(int(std::strlen("/dev/pts/")))
                                 : QString();
    const QString self = QString::number(QCoreApplication::applicationPid());
    const QDir proc(QStringLiteral("/proc"));
    for (const QString &pid : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool number = false;
        pid.toLongLong(&number);
        if (!number || pid == self) // not a process, or this program's own probe
            continue;
        const QDir fds(proc.filePath(pid + QStringLiteral("/fd")));
        bool holds = false;
        bool otherEnd = false;
        for (const QString &fd : fds.entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot)) {
            const QString link = QFileInfo(fds.filePath(fd)).symLinkTarget();
            // Example: for /dev/pts/3 ptyIndex is "3", so a process with an fd on ptmx whose
            // fdinfo holds "tty-index:\t3\n" is skipped, even if it also has /dev/pts/3 open. The
            // first remaining match in directory order is returned.
            if (link == target) {
                holds = true;
            } else if (!ptyIndex.isEmpty() && link.endsWith(QLatin1String("ptmx"))) {
                QFile info(proc.filePath(pid + QStringLiteral("/fdinfo/") + fd));
                if (info.open(QIODevice::ReadOnly) &&
                    info.readAll().contains("tty-index:\t" + ptyIndex.toLatin1() + '\n'))
                    otherEnd = true;
            }
        }
        if (!holds || otherEnd)
            continue;
        QFile comm(proc.filePath(pid + QStringLiteral("/comm")));
        QString name = comm.open(QIODevice::ReadOnly)
                           ? QString::fromLocal8Bit(comm.readAll()).trimmed()
                           : QString();
        if (name.isEmpty())
            name = QStringLiteral("?");
        return QStringLiteral("%1 (%2)").arg(name, pid);
    }
#else
    Q_UNUSED(path);
#endif
    return {};
}

Kind kindOf(const QString &path)
{
#ifdef Q_OS_UNIX
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return Kind::Missing;
    if (S_ISDIR(st.st_mode))
        return Kind::Folder;
    if (S_ISREG(st.st_mode))
        return Kind::File;
    if (S_ISFIFO(st.st_mode) || S_ISSOCK(st.st_mode))
        return Kind::Fifo;
    if (!S_ISCHR(st.st_mode))
        return Kind::OtherDevice;
#ifdef Q_OS_LINUX
    const unsigned major = ::major(st.st_rdev);
    const unsigned minor = ::minor(st.st_rdev);
    // 5:0 /dev/tty, 5:1 /dev/console, 5:2 /dev/ptmx; 136-143 the pseudo-terminals' slaves.
    if (major == 5 && minor <= 2)
        return Kind::OwnTerminal;
    if (major >= 136 && major <= 143)
        return Kind::SerialPort;
    // Every other terminal device is in the tty class; /dev/zero is in "mem".
    const QString subsystem =
        QFileInfo(QStringLiteral("/sys/dev/char/%1:%2/subsystem").arg(major).arg(minor))
            .symLinkTarget();
    // When sysfs has no entry for the device number, any other character device falls through to
    // SerialPort.
    if (!subsystem.isEmpty())
        return subsystem.endsWith(QLatin1String("/tty")) ? Kind::SerialPort : Kind::OtherDevice;
#endif
    return Kind::SerialPort;
#else
    const QFileInfo info(path);
    if (info.isDir())
        return Kind::Folder;
    if (info.isFile())
        return Kind::File;
    return Kind::SerialPort; // COM3, \\.\COM12: the system's names
#endif
}

QString resolved(const QString &name)
{
#ifdef Q_OS_UNIX
    const QFileInfo info(name);
    // Empty and absolute names pass unchanged. A relative name becomes absolute only if it exists
    // here or starts with ./ or ../; from /tmp/x, "../p" gives "/tmp/p".
    if (name.isEmpty() || info.isAbsolute())
        return name;
    if (info.exists() || name.startsWith(QLatin1String("./")) ||
        name.startsWith(QLatin1String("../")))
        return QDir::cleanPath(info.absoluteFilePath());
    return name;
#else
    return name;
#endif
}

} // namespace PortAccess

#include "PortAccess.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace PortAccess {

Identity Identity::current()
{
    Identity who;
#ifdef Q_OS_UNIX
    who.uid = ::getuid();
    who.groups.append(::getgid());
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
    if (who.userName.isEmpty())
        who.userName = qEnvironmentVariable("USER", qEnvironmentVariable("USERNAME"));
    return who;
}

Verdict evaluate(const QString &path, const Identity &who)
{
    Verdict v;
#ifdef Q_OS_UNIX
    struct stat st {};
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
    if (st.st_uid == who.uid) {
        v.mayOpen = (mode & (S_IRUSR | S_IWUSR)) == (S_IRUSR | S_IWUSR);
        if (!v.mayOpen)
            v.fix = QStringLiteral("chmod u+rw %1").arg(path);
        return v;
    }
    const bool groupMay = (mode & (S_IRGRP | S_IWGRP)) == (S_IRGRP | S_IWGRP);
    const bool othersMay = (mode & (S_IROTH | S_IWOTH)) == (S_IROTH | S_IWOTH);
    if (othersMay || (groupMay && who.groups.contains(uint(st.st_gid))))
        return v;
    v.mayOpen = false;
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
    const QString target = QFileInfo(path).canonicalFilePath();
    if (target.isEmpty())
        return {};
    const QString self = QString::number(QCoreApplication::applicationPid());
    const QDir proc(QStringLiteral("/proc"));
    for (const QString &pid : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool number = false;
        pid.toLongLong(&number);
        if (!number)
            continue;
        const QDir fds(proc.filePath(pid + QStringLiteral("/fd")));
        for (const QString &fd : fds.entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot)) {
            if (QFileInfo(fds.filePath(fd)).symLinkTarget() != target)
                continue;
            QFile comm(proc.filePath(pid + QStringLiteral("/comm")));
            QString name = comm.open(QIODevice::ReadOnly)
                               ? QString::fromLocal8Bit(comm.readAll()).trimmed()
                               : QString();
            if (name.isEmpty())
                name = QStringLiteral("?");
            if (pid == self)
                continue; // this program's own probe
            return QStringLiteral("%1 (%2)").arg(name, pid);
        }
    }
#else
    Q_UNUSED(path);
#endif
    return {};
}

} // namespace PortAccess

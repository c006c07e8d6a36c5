#pragma once

#include <QList>
#include <QString>

// Whether a user may open a serial port's device file, and when not, what would let them.
// On Linux a port belongs to a group (usually "dialout") whose members may use it; on Windows
// every user may open a port that no program holds, and these checks find nothing.
namespace PortAccess {

// The user the checks are made for.
struct Identity {
    uint uid = 0;
    QList<uint> groups; // the groups the running program has (the primary one included)
    QString userName;
    // The running program's user.
    static Identity current();
};

struct Verdict {
    bool exists = true;
    bool mayOpen = true;
    QString group;   // the device file's group, where it has one
    QString fix;     // the exact command that lets the user open it; empty when none is known
    bool afterLogin = false; // the fix takes effect only after logging in again
    bool memberNotActive = false; // the user is in the group, but this login was before
};

// Reads the device file's owner, group and mode; the superuser may open any file.
Verdict evaluate(const QString &path, const Identity &who);

// The program that holds the port open, as "minicom (process 1234)", when this user may see it
// (Linux: the open files under /proc); empty when none is found.
QString holder(const QString &path);

} // namespace PortAccess

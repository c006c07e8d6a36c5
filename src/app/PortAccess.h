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
    QString group; // the device file's group, where it has one
    QString fix;   // the exact command that lets the user open it; empty when none is known
    bool afterLogin = false;      // the fix takes effect only after logging in again
    bool memberNotActive = false; // the user is in the group, but this login was before
};

// Reads the device file's owner, group and mode; the superuser may open any file.
Verdict evaluate(const QString &path, const Identity &who);

// The program that holds the port open, as "minicom (process 1234)", when this user may see it
// (Linux: the open files under /proc); empty when none is found.
QString holder(const QString &path);

// What a path names, looked at without opening it.
enum class Kind {
    Missing,
    SerialPort, // a terminal device: a serial port, a USB adapter, a pseudo-terminal
    Folder,
    File,        // a regular file
    Fifo,        // a FIFO or a socket
    OtherDevice, // a device that is no terminal (/dev/zero, a disk)
    OwnTerminal, // /dev/tty, /dev/console, /dev/ptmx: the program's terminal, not a port
};
Kind kindOf(const QString &path);

// The path a typed port name stands for: a relative path that names something from the
// current folder becomes absolute ("./port", "tty/link"), since the serial port layer would
// take a relative name for one under /dev. A bare name the current folder does not hold stays,
// and Windows names (COM3) stay.
QString resolved(const QString &name);

} // namespace PortAccess

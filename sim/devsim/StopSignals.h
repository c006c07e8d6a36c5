#pragma once

#include <QString>

class QCoreApplication;

// The requests to end the simulator from outside (SIGTERM and SIGINT on POSIX systems; Ctrl-C,
// Ctrl-Break and closing the console on Windows) quit the application's event loop, so that
// it ends in order (the memory dump, the link removed). One file per platform.
namespace StopSignals {

// False (and *error set) when the requests cannot be caught.
bool quitOn(QCoreApplication &app, QString *error);

} // namespace StopSignals

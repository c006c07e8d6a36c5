#pragma once

#include <QStringList>

class VirtualDevice;

// brandok-cli from its arguments to its exit code, without the process around it: main() and
// the tool's tests run it alike. The caller makes the application object (a QGuiApplication for
// `report`, see needsGui()) and sets Console's streams when they are not the standard ones.
namespace CliProgram {

struct Host {
    // Ctrl-C, SIGTERM and SIGHUP are caught once the tool talks to a device, so that it gives
    // the device back first. A test running the tool in its own process leaves them alone.
    bool catchStopRequests = true;
    // --virtual: this device, as the caller set it up, instead of a fresh built-in one. It
    // stays the caller's, so that its memory can be looked at afterwards.
    VirtualDevice *device = nullptr;
};

// The arguments as QCoreApplication::arguments() gives them, the program's name first.
int run(const QStringList &arguments, const Host &host = {});

// The report's PDF lays text out with fonts: that needs the GUI part of Qt.
bool needsGui(const QStringList &arguments);

// The English catalogue, for the texts the tool shares with the window, and the history's
// English problem texts; installed once.
void installEnglish();

} // namespace CliProgram

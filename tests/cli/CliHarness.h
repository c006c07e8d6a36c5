#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class VirtualDevice;

// brandok-cli run in the test's own process, as main() runs it: the same arguments, exit code
// and output, with a built-in device (--virtual) in virtual time.
namespace CliHarness {

struct Result {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

struct Run {
    QStringList arguments;           // without the program's name
    QStringList environment = {};    // "NAME=value", set for this run only
    QByteArray input = {};           // standard input; never a terminal
    VirtualDevice *device = nullptr; // --virtual: this device instead of a fresh one
    QString workingDirectory = {};   // empty: the test's own
};

// The security code variables are unset for the run unless `environment` sets them.
Result run(const Run &run);
inline Result run(const QStringList &arguments, const QStringList &environment = {})
{
    return run(Run{arguments, environment});
}

} // namespace CliHarness

#pragma once

#include <QObject>
#include <QString>

// The requests to end the tool from outside: SIGINT (Ctrl-C), SIGTERM and SIGHUP on POSIX
// systems; Ctrl-C, Ctrl-Break and closing the console on Windows. They reach the running
// command as requested(), so that it gives the device back (a modem function through monitor
// off, a write recorded as failed) before the tool ends. A second request ends the tool at
// once. One file per platform.
class StopRequests : public QObject {
    Q_OBJECT
public:
    static StopRequests &instance();
    // Catches the requests from now on; false (and *error set) when they cannot be caught.
    bool install(QString *error);
    // The exit code of a tool ended by the request: 128 + the signal's number.
    static int exitCode(int signal) { return 128 + signal; }

signals:
    void requested(int signal, const QString &name);

private:
    StopRequests() = default;
};

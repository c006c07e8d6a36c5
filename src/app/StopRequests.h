#pragma once

#include <QObject>
#include <QString>

// The requests to end a program from outside: SIGINT (Ctrl-C), SIGTERM and SIGHUP on POSIX
// systems; Ctrl-C, Ctrl-Break and closing the console on Windows. They reach the event loop as
// requested(), so that the program ends in order (brandok-cli gives the device back first, a
// modem function through monitor off; brandok-devsim writes its dump). A second request ends
// the program at once. One file per platform.
class StopRequests : public QObject {
    Q_OBJECT
public:
    static StopRequests &instance();
    // Catches the requests from now on; false (and *error set) when they cannot be caught.
    bool install(QString *error);
    // The exit code of a program ended by the request: 128 + the signal's number.
    static int exitCode(int signal) { return 128 + signal; }

signals:
    void requested(int signal, const QString &name);

private:
    StopRequests() = default;
};

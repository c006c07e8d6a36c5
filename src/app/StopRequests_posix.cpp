/*
 * Turns SIGINT, SIGTERM and SIGHUP into requested() on the event loop through a pipe. The handler
 * writes the signal's number as one byte, and a socket notifier on the read end picks it up,
 * restores default handling and emits the signal. Later calls to install return true at once.
 */
#include "StopRequests.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <iterator>
#include <unistd.h>

namespace {

// Read end, then write end; both stay -1 until install creates the pipe, which also marks it as
// installed.
int g_pipe[2] = {-1, -1};
constexpr int Caught[] = {SIGINT, SIGTERM, SIGHUP};

// Only a write is safe in a signal handler; the event loop hears the signal's number.
extern "C" void onSignal(int signal)
{
    const char byte = char(signal);
    [[maybe_unused]] const ssize_t n = ::write(g_pipe[1], &byte, 1);
}

QString nameOf(int signal)
{
    switch (signal) {
    case SIGINT:
        return QStringLiteral("SIGINT");
    case SIGTERM:
        return QStringLiteral("SIGTERM");
    case SIGHUP:
        return QStringLiteral("SIGHUP");
    default:
        return QStringLiteral("signal %1").arg(signal);
    }
}

} // namespace

StopRequests &StopRequests::instance()
{
    static StopRequests requests;
    return requests;
}

bool StopRequests::install(QString *error)
{
    if (g_pipe[0] >= 0)
        return true;
    // Non-blocking, so the handler never stalls on a full pipe; a byte that does not fit is lost.
    if (::pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        *error = QStringLiteral("pipe: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    auto *notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, [this] {
        char byte = 0;
        if (::read(g_pipe[0], &byte, 1) != 1)
            return;
        // The next request is not waited for: it ends the tool as the signal would.
        for (int signal : Caught)
            std::signal(signal, SIG_DFL);
        emit requested(int(byte), nameOf(int(byte)));
    });
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    for (int signal : Caught)
        ::sigaction(signal, &action, nullptr);
    return true;
}

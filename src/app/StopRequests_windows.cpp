#include "StopRequests.h"

#include <QMetaObject>

#include <csignal>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

namespace {

volatile LONG g_requests = 0;

// Windows runs console control handlers on a thread of their own: the request is queued to
// the tool's thread. The first is handled in order; a second ends the tool at once.
BOOL WINAPI onControl(DWORD type)
{
    switch (type) {
    case CTRL_C_EVENT:
    case CTRL_BREAK_EVENT:
    case CTRL_CLOSE_EVENT:
        if (::InterlockedIncrement(&g_requests) > 1)
            return FALSE;
        QMetaObject::invokeMethod(
            &StopRequests::instance(),
            [type] {
                emit StopRequests::instance().requested(
                    SIGINT, type == CTRL_C_EVENT ? QStringLiteral("Ctrl-C")
                                                 : QStringLiteral("console closed"));
            },
            Qt::QueuedConnection);
        return TRUE;
    default:
        return FALSE;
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
    if (!::SetConsoleCtrlHandler(onControl, TRUE)) {
        *error = QStringLiteral("SetConsoleCtrlHandler failed (error %1)").arg(::GetLastError());
        return false;
    }
    return true;
}

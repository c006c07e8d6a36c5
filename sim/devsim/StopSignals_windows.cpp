#include "StopSignals.h"

#include <QCoreApplication>
#include <QMetaObject>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

namespace StopSignals {

namespace {

QCoreApplication *g_app = nullptr;

// Windows runs console control handlers on a thread of their own: the quit is queued to the
// application's thread. Returning TRUE keeps the process alive until the event loop has ended.
BOOL WINAPI onControl(DWORD type)
{
    switch (type) {
    case CTRL_C_EVENT:
    case CTRL_BREAK_EVENT:
    case CTRL_CLOSE_EVENT:
        if (g_app)
            QMetaObject::invokeMethod(g_app, &QCoreApplication::quit, Qt::QueuedConnection);
        return TRUE;
    default:
        return FALSE;
    }
}

} // namespace

bool quitOn(QCoreApplication &app, QString *error)
{
    g_app = &app;
    if (!::SetConsoleCtrlHandler(onControl, TRUE)) {
        *error = QStringLiteral("SetConsoleCtrlHandler failed (error %1)").arg(::GetLastError());
        return false;
    }
    return true;
}

} // namespace StopSignals

#include "TerminalEcho.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

namespace TerminalEcho {

namespace {

// The console's input mode while the prompt has echo off; read by the control handler, which
// Windows runs on a thread of its own.
DWORD g_savedMode = 0;
volatile LONG g_echoOff = 0;

HANDLE input()
{
    return ::GetStdHandle(STD_INPUT_HANDLE);
}

// Ctrl-C, Ctrl-Break or closing the console: the echo comes back, then the next handler (the
// system's own) ends the program as it would have.
BOOL WINAPI restoreEchoAndEnd(DWORD)
{
    if (::InterlockedCompareExchange(&g_echoOff, 0, 0) != 0)
        ::SetConsoleMode(input(), g_savedMode);
    return FALSE;
}

} // namespace

bool inputIsTerminal()
{
    DWORD mode = 0;
    return ::GetConsoleMode(input(), &mode) != 0; // false for a pipe or a file
}

EchoOff::EchoOff()
{
    if (!::GetConsoleMode(input(), &g_savedMode))
        return;
    ::SetConsoleCtrlHandler(restoreEchoAndEnd, TRUE);
    ::InterlockedExchange(&g_echoOff, 1);
    // Line input stays on: the code is still read as one line, only not shown.
    ::SetConsoleMode(input(), g_savedMode & ~DWORD(ENABLE_ECHO_INPUT));
    m_active = true;
}

EchoOff::~EchoOff()
{
    if (!m_active)
        return;
    ::SetConsoleMode(input(), g_savedMode);
    ::InterlockedExchange(&g_echoOff, 0);
    ::SetConsoleCtrlHandler(restoreEchoAndEnd, FALSE);
}

} // namespace TerminalEcho

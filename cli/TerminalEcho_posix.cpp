#include "TerminalEcho.h"

#include <csignal>
#include <iterator>
#include <termios.h>
#include <unistd.h>

namespace TerminalEcho {

namespace {

// The terminal's settings while the prompt has echo off; read by the signal handler.
termios g_saved{};
volatile std::sig_atomic_t g_echoOff = 0;

constexpr int EndingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
struct sigaction g_previous[std::size(EndingSignals)]{};

// The terminal gets its settings back, then the signal ends the program as it would have.
extern "C" void restoreEchoAndEnd(int signal)
{
    if (g_echoOff)
        ::tcsetattr(STDIN_FILENO, TCSANOW, &g_saved);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

} // namespace

bool inputIsTerminal()
{
    return ::isatty(STDIN_FILENO) != 0;
}

EchoOff::EchoOff()
{
    if (::tcgetattr(STDIN_FILENO, &g_saved) != 0)
        return;
    struct sigaction action {};
    action.sa_handler = restoreEchoAndEnd;
    sigemptyset(&action.sa_mask);
    for (int i = 0; i < int(std::size(EndingSignals)); ++i)
        ::sigaction(EndingSignals[i], &action, &g_previous[i]);
    termios quiet = g_saved;
    quiet.c_lflag &= ~tcflag_t(ECHO);
    g_echoOff = 1;
    ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet);
    m_active = true;
}

EchoOff::~EchoOff()
{
    if (!m_active)
        return;
    ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &g_saved);
    g_echoOff = 0;
    for (int i = 0; i < int(std::size(EndingSignals)); ++i)
        ::sigaction(EndingSignals[i], &g_previous[i], nullptr);
}

} // namespace TerminalEcho

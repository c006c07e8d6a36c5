#include "SecurityCodeSource.h"

#include <csignal>
#include <cstdio>
#include <iostream>
#include <string>
#include <termios.h>
#include <unistd.h>

namespace SecurityCodeSource {

namespace {

// The terminal's settings while the prompt has echo off; read by the signal handler.
termios g_saved{};
volatile std::sig_atomic_t g_echoOff = 0;

constexpr int EndingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

// Ctrl-C (or any other end) at the prompt must not leave the user's shell without echo: the
// terminal gets its settings back, then the signal ends the program as it would have.
extern "C" void restoreEchoAndEnd(int signal)
{
    if (g_echoOff)
        ::tcsetattr(STDIN_FILENO, TCSANOW, &g_saved);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

class EchoOff {
public:
    EchoOff()
    {
        if (::tcgetattr(STDIN_FILENO, &g_saved) != 0)
            return;
        struct sigaction action {};
        action.sa_handler = restoreEchoAndEnd;
        sigemptyset(&action.sa_mask);
        for (int i = 0; i < int(std::size(EndingSignals)); ++i)
            ::sigaction(EndingSignals[i], &action, &m_previous[i]);
        termios quiet = g_saved;
        quiet.c_lflag &= ~tcflag_t(ECHO);
        g_echoOff = 1;
        ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet);
        m_active = true;
    }
    ~EchoOff()
    {
        if (!m_active)
            return;
        ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &g_saved);
        g_echoOff = 0;
        for (int i = 0; i < int(std::size(EndingSignals)); ++i)
            ::sigaction(EndingSignals[i], &m_previous[i], nullptr);
    }
    EchoOff(const EchoOff &) = delete;
    EchoOff &operator=(const EchoOff &) = delete;

private:
    struct sigaction m_previous[std::size(EndingSignals)]{};
    bool m_active = false;
};

// One line from the terminal with echo off.
std::optional<QString> prompted(const char *prompt)
{
    std::fputs(prompt, stderr);
    std::fflush(stderr);
    std::string line;
    bool got = false;
    {
        const EchoOff echoOff;
        got = bool(std::getline(std::cin, line));
    }
    std::fputs("\n", stderr);
    if (!got)
        return std::nullopt;
    return QString::fromLocal8Bit(line.c_str());
}

} // namespace

std::optional<QString> obtain()
{
    if (qEnvironmentVariableIsSet(EnvironmentVariable))
        return qEnvironmentVariable(EnvironmentVariable);
    if (!::isatty(STDIN_FILENO))
        return std::nullopt;
    return prompted("The device is locked. PC security code: ");
}

std::optional<QString> readSecret(const QString &prompt)
{
    if (::isatty(STDIN_FILENO))
        return prompted(prompt.toLocal8Bit().constData());
    std::string line;
    if (!std::getline(std::cin, line))
        return std::nullopt;
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return QString::fromLocal8Bit(line.c_str());
}

} // namespace SecurityCodeSource

#pragma once

// The terminal under the security code prompt. What differs between systems lives in one file
// per platform (TerminalEcho_posix.cpp, TerminalEcho_windows.cpp).
namespace TerminalEcho {

// Standard input is an interactive terminal (a console on Windows), not a pipe or a file.
bool inputIsTerminal();

// Echo of standard input's terminal is off while an object lives. An end of the program by
// Ctrl-C (or another ending signal) meanwhile gives the terminal its echo back first, so that
// the user's shell is never left without it.
class EchoOff {
public:
    EchoOff();
    ~EchoOff();
    EchoOff(const EchoOff &) = delete;
    EchoOff &operator=(const EchoOff &) = delete;

private:
    bool m_active = false;
};

} // namespace TerminalEcho

#include "SecurityCodeSource.h"

#include "TerminalEcho.h"

#include <cstdio>
#include <iostream>
#include <string>

namespace SecurityCodeSource {

namespace {

// One line from the terminal with echo off.
std::optional<QString> prompted(const char *prompt)
{
    std::fputs(prompt, stderr);
    std::fflush(stderr);
    std::string line;
    bool got = false;
    {
        const TerminalEcho::EchoOff echoOff;
        got = bool(std::getline(std::cin, line));
    }
    std::fputs("\n", stderr);
    if (!got)
        return std::nullopt;
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return QString::fromLocal8Bit(line.c_str());
}

} // namespace

std::optional<QString> obtain()
{
    if (qEnvironmentVariableIsSet(EnvironmentVariable))
        return qEnvironmentVariable(EnvironmentVariable);
    if (!TerminalEcho::inputIsTerminal())
        return std::nullopt;
    return prompted("The device is locked. PC security code: ");
}

std::optional<QString> readSecret(const QString &prompt)
{
    if (TerminalEcho::inputIsTerminal())
        return prompted(prompt.toLocal8Bit().constData());
    std::string line;
    if (!std::getline(std::cin, line))
        return std::nullopt;
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return QString::fromLocal8Bit(line.c_str());
}

} // namespace SecurityCodeSource

/*
 * Gets the PC security code or another secret, with the environment variable first, then a prompt
 * with terminal echo off. readSecret also takes a plain line from piped input, while obtain gives
 * nullopt without a terminal.
 */
#include "SecurityCodeSource.h"

#include "Console.h"
#include "TerminalEcho.h"

namespace SecurityCodeSource {

namespace {

// One line from the terminal with echo off.
std::optional<QString> prompted(const QString &prompt)
{
    Console::printMessage(prompt);
    std::optional<QString> line;
    {
        // Echo comes back when this scope closes, before the newline below, which stands in for
        // the unechoed Enter.
        const TerminalEcho::EchoOff echoOff;
        line = Console::readLine();
    }
    Console::printMessage(QStringLiteral("\n"));
    return line;
}

} // namespace

std::optional<QString> obtain()
{
    if (qEnvironmentVariableIsSet(EnvironmentVariable))
        return qEnvironmentVariable(EnvironmentVariable);
    if (!Console::streams().inputIsTerminal())
        return std::nullopt;
    return prompted(QStringLiteral("The device is locked. PC security code: "));
}

std::optional<QString> readSecret(const QString &prompt)
{
    if (Console::streams().inputIsTerminal())
        return prompted(prompt);
    return Console::readLine();
}

} // namespace SecurityCodeSource

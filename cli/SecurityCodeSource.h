#pragma once

#include <QString>

#include <optional>

// Where the CLI gets a device's PC security code: the environment variable
// BRANDOK_SECURITY_CODE, else a prompt on the terminal without echo. Never the command line.
namespace SecurityCodeSource {

inline constexpr char EnvironmentVariable[] = "BRANDOK_SECURITY_CODE";

// nullopt when there is no variable and no terminal to ask on.
std::optional<QString> obtain();

// A secret value that must not stand on the command line, where the process list shows it:
// typed without echo after `prompt` on a terminal, else one line of standard input (a pipe or
// a file), its line end dropped. nullopt at the end of the input.
std::optional<QString> readSecret(const QString &prompt);

} // namespace SecurityCodeSource

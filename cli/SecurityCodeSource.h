#pragma once

#include <QString>

#include <optional>

// Where the CLI gets a device's PC security code: the environment variable
// BRANDOK_SECURITY_CODE, else a prompt on the terminal without echo. Never the command line.
namespace SecurityCodeSource {

inline constexpr char EnvironmentVariable[] = "BRANDOK_SECURITY_CODE";

// nullopt when there is no variable and no terminal to ask on.
std::optional<QString> obtain();

} // namespace SecurityCodeSource

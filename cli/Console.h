#pragma once

#include <QString>

// brandok-cli's two streams: results on stdout, messages on stderr. A result that cannot be
// written (a full disk behind a redirection, a closed pipe) is an error, not a success.
namespace Console {

// Writes the text as UTF-8 to stdout and flushes it. On failure the reason goes to stderr and
// the result is false.
bool printResult(const QString &text);
// "brandok-cli: <text>" on stderr.
void printError(const QString &text);
// The system's message for an errno value ("No space left on device").
QString systemError(int error);

} // namespace Console

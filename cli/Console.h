#pragma once

#include <QString>

#include <cstdio>
#include <iosfwd>
#include <optional>

// brandok-cli's streams: results on stdout, messages on stderr, answers from stdin. A result
// that cannot be written (a full disk behind a redirection, a closed pipe) is an error, not a
// success. A caller that runs the tool in process (its tests) hands it streams of its own.
namespace Console {

struct Streams {
    std::FILE *out = stdout;
    std::FILE *err = stderr;
    std::istream *in = nullptr; // nullptr: standard input
    // Only standard input can be the terminal the security code is typed on with echo off.
    bool inputIsTerminal() const;
};
// The streams in use; standard ones until setStreams() gives others.
const Streams &streams();
void setStreams(const Streams &streams);

// Writes the text as UTF-8 to the result stream and flushes it. On failure the reason goes to
// the message stream and the result is false.
bool printResult(const QString &text);
// "brandok-cli: <text>" on the message stream.
void printError(const QString &text);
// The text as it stands (progress, findings, questions) on the message stream.
void printMessage(const QString &text);
// One line from the answer stream, without its line end; nothing at its end.
std::optional<QString> readLine();
// The system's message for an errno value ("No space left on device").
QString systemError(int error);

} // namespace Console

/*
 * Results, messages and typed-in lines all pass through one shared set of streams, which
 * setStreams replaces and streams reads. printResult reports its own failed write through
 * printError. printError puts the tool's name in front of the text before printMessage writes it
 * to the error stream. readLine reads from the set input stream, or from standard input when none
 * is set.
 */
#include "Console.h"

#include "TerminalEcho.h"

#include <cerrno>
#include <cstring>
#include <iostream>
#include <string>

namespace Console {

namespace {
// A function-local static, built on first use and shared by every function here.
Streams &current()
{
    static Streams streams;
    return streams;
}
} // namespace

bool Streams::inputIsTerminal() const
{
    // A replacement input stream never counts as a terminal, even when the terminal itself stands
    // behind it.
    return in == nullptr && TerminalEcho::inputIsTerminal();
}

const Streams &streams()
{
    return current();
}

void setStreams(const Streams &streams)
{
    current() = streams;
}

bool printResult(const QString &text)
{
    std::FILE *out = current().out;
    const QByteArray bytes = text.toUtf8();
    // Cleared so that a nonzero errno afterwards comes from these calls; otherwise the message
    // falls back to "write error".
    errno = 0;
    // fwrite, not fputs: a value may hold a NUL character, and everything after it counts too.
    const bool written =
        std::fwrite(bytes.constData(), 1, size_t(bytes.size()), out) == size_t(bytes.size());
    const bool flushed = std::fflush(out) == 0;
    if (written && flushed && !std::ferror(out))
        return true;
    const int error = errno;
    // Clears the stream's error flag so that the next print is judged on its own outcome.
    std::clearerr(out);
    printError(QStringLiteral("standard output: %1")
                   .arg(error ? systemError(error) : QStringLiteral("write error")));
    return false;
}

void printError(const QString &text)
{
    printMessage(QStringLiteral("brandok-cli: ") + text + QLatin1Char('\n'));
}

void printMessage(const QString &text)
{
    std::FILE *err = current().err;
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), err);
    std::fflush(err);
}

std::optional<QString> readLine()
{
    std::istream &in = current().in ? *current().in : std::cin;
    std::string line;
    // At end of input or on a read failure the result is nullopt, which a caller can tell apart
    // from an empty line.
    if (!std::getline(in, line))
        return std::nullopt;
    // A line typed with a CRLF ending, such as "1234\r\n", comes back as "1234".
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return QString::fromLocal8Bit(line.c_str());
}

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace Console

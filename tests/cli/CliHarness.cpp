/*
 * Runs the command-line program inside the test process. It sets the run's environment and working
 * directory, points the console at two temporary files and a string stream for input, and calls
 * the program with its name prepended. It then puts the console and the directory back and returns
 * the exit code and both outputs. The environment guard restores the variables when the function
 * returns.
 */
#include "CliHarness.h"

#include "CliProgram.h"
#include "Console.h"

#include <QDir>
#include <QHash>

#include <cstdio>
#include <optional>
#include <sstream>

namespace CliHarness {

namespace {
// Reads a temporary output file from its start and then closes it. The flush is needed because the
// program wrote through the same FILE, and the rewind because the file position sits at its end.
QByteArray readAll(std::FILE *file)
{
    std::fflush(file);
    std::rewind(file);
    QByteArray bytes;
    char buffer[4096];
    size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        bytes.append(buffer, qsizetype(n));
    std::fclose(file);
    return bytes;
}

// Environment variables set for one run, and put back as they were afterwards.
class EnvironmentForRun {
public:
    explicit EnvironmentForRun(const QStringList &entries)
    {
        set("BRANDOK_SECURITY_CODE", {});
        set("BRANDOK_VIRTUAL_LOCK", {});
        // Each entry splits at its first '=', so "A=b=c" sets A to "b=c". Entries come after the
        // two unsets, so they can set those names again.
        for (const QString &entry : entries)
            set(entry.section(QLatin1Char('='), 0, 0).toLocal8Bit(),
                entry.section(QLatin1Char('='), 1).toLocal8Bit());
    }
    ~EnvironmentForRun()
    {
        for (auto it = m_before.cbegin(); it != m_before.cend(); ++it) {
            if (it.value().has_value())
                qputenv(it.key().constData(), *it.value());
            else
                qunsetenv(it.key().constData());
        }
    }

private:
    void set(const QByteArray &name, const std::optional<QByteArray> &value)
    {
        // Only the first value seen is kept, so a name set twice is still restored to what it held
        // before the run.
        if (!m_before.contains(name))
            m_before.insert(name, qEnvironmentVariableIsSet(name.constData())
                                      ? std::optional(qgetenv(name.constData()))
                                      : std::nullopt);
        if (value)
            qputenv(name.constData(), *value);
        else
            qunsetenv(name.constData());
    }
    QHash<QByteArray, std::optional<QByteArray>> m_before;
};
} // namespace

Result run(const Run &run)
{
    CliProgram::installEnglish();
    const EnvironmentForRun environment(run.environment);
    const QString directoryBefore = QDir::currentPath();
    if (!run.workingDirectory.isEmpty())
        QDir::setCurrent(run.workingDirectory);
    std::istringstream input(run.input.toStdString());
    Console::Streams streams;
    streams.out = std::tmpfile();
    streams.err = std::tmpfile();
    streams.in = &input;
    Console::setStreams(streams);
    Result r;
    CliProgram::Host host;
    host.catchStopRequests = false;
    host.device = run.device;
    r.exitCode = CliProgram::run(QStringList{QStringLiteral("brandok-cli")} + run.arguments, host);
    // The console is detached from the files before readAll closes them.
    Console::setStreams({});
    QDir::setCurrent(directoryBefore);
    r.out = readAll(streams.out);
    r.err = readAll(streams.err);
    return r;
}

} // namespace CliHarness

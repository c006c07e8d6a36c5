/*
 * Tests one unit on each port at once. Each port gets its own copy of the options and setup, with
 * its port, its answers file, the one shared log writer, no code prompt and its virtual line unit
 * if there is one. ProvisionDispatch starts the units and reports each end. The tally then gives
 * the summary and exit code.
 */
#include "ProductionStations.h"

#include "Console.h"
#include "ProductionCommand.h"
#include "ProvisionDispatch.h"
#include "ProvisionUnitRun.h"
#include "app/SerialLink.h"
#include "app/StopRequests.h"
#include "production/ProductionLog.h"

#include <QDir>

namespace ProductionStations {

namespace {
// Every line of a text, with the unit's port in front.
void sayFor(const QString &port, const QString &text)
{
    for (const QString &line : text.split(QLatin1Char('\n')))
        Console::printError(port + QStringLiteral(": ") + line);
}
} // namespace

int run(const CliOptions &options, const CliRun::Setup &base, const LinkFactory &makeLink,
        CliTime &time, const LineUnit &lineUnit)
{
    const QStringList ports = options.ports();
    // These lists pair by index: port i uses answers file i.
    const QStringList answers = options.answersFiles();
    // One writer for TESTlog.csv, ALLTESZT.csv and the rest: a unit's line is added whole
    // before the next unit's.
    const auto logs = std::make_shared<ProductionLogWriter>(base.startDirectory);

    QStringList passed;
    QStringList failed;
    const auto startUnit = [&](qsizetype i) {
        const QString &port = ports.at(i);
        CliOptions unitOptions = options;
        unitOptions.port = port;
        unitOptions.answersFile = answers.at(i);
        CliRun::Setup setup = base;
        setup.portName = port;
        setup.unitLabel = port;
        setup.productionLogs = logs;
        // A prompt would hold every other port's exchanges up.
        setup.mayPromptForCode = false;
        setup.productionLine = lineUnit ? lineUnit(port) : nullptr;
        sayFor(port, QStringLiteral("testing the unit, answers from %1")
                         .arg(QDir::toNativeSeparators(answers.at(i))));
        return std::make_unique<ProvisionUnitRun>(unitOptions, setup, port, makeLink(port), time);
    };
    const auto unitEnded = [&](const ProvisionUnitRun &unitRun) {
        const ProvisionReport::Line &line = unitRun.line();
        if (line.ok) {
            passed << line.unit;
            sayFor(line.unit, line.message);
        } else {
            failed << line.unit;
            sayFor(line.unit, QStringLiteral("not passed: ") + line.message);
        }
        // Always true, so a unit's end never stops the dispatch.
        return true;
    };

    ProvisionDispatch dispatch(ports, startUnit, unitEnded);
    const ProvisionDispatch::Outcome outcome = dispatch.run(time);

    // For example, "2 of 3 units passed; not passed: COM4".
    QString summary = QStringLiteral("%1 of %2 units passed").arg(passed.size()).arg(ports.size());
    if (!failed.isEmpty())
        summary += QStringLiteral("; not passed: ") + failed.join(QStringLiteral(", "));
    const bool printed = Console::printResult(summary + QLatin1Char('\n'));
    // A stop request decides the exit code before the results do.
    if (outcome.stopSignal)
        return StopRequests::exitCode(outcome.stopSignal);
    // A port without a passing line counts as failed, even if it never reported.
    if (!failed.isEmpty() || passed.size() != ports.size())
        return ProductionCommand::Failed;
    // If the summary could not be printed, the exit is FileError.
    return printed ? CliRun::Success : CliRun::FileError;
}

} // namespace ProductionStations

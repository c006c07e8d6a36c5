#include "ProvisionBatch.h"

#include "CliTime.h"
#include "Console.h"
#include "FormCommands.h"
#include "ProvisionDispatch.h"
#include "ProvisionReport.h"
#include "ProvisionUnitRun.h"
#include "ProvisionUnits.h"
#include "app/SerialLink.h"
#include "app/StopRequests.h"
#include "config/FormSettings.h"
#include "config/UserFile.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <cstdio>

namespace ProvisionBatch {

namespace {
int fail(int code, const QString &text)
{
    Console::printError(text);
    return code;
}
} // namespace

int run(const CliOptions &options, const CliRun::Setup &base, const QStringList &ports,
        const LinkFactory &makeLink, CliTime &time)
{
    ConfigFile templateFile;
    if (const ConfigFile::Result loaded = templateFile.load(options.file); !loaded)
        return fail(CliRun::FileError, loaded.error);

    const UserFile::Contents unitsFile = UserFile::readAll(options.units, ProvisionUnits::Kind);
    if (!unitsFile.ok())
        return fail(CliRun::FileError, unitsFile.error);
    QSet<QString> knownNames;
    for (const FormSettings::Setting &s : FormSettings::list(FormCommands::formOf(templateFile)))
        knownNames.insert(s.name);
    const ProvisionUnits::Parsed parsed = ProvisionUnits::parse(unitsFile.bytes, knownNames);
    if (!parsed.error.isEmpty())
        return fail(CliRun::UsageError,
                    QStringLiteral("%1: %2; nothing was written")
                        .arg(QDir::toNativeSeparators(options.units), parsed.error));

    // Every unit's configuration is made once before a device is touched: a row that cannot
    // become a sound configuration stops the batch before it starts.
    const FormCommands::Applier applier(templateFile);
    for (const ProvisionUnits::Unit &unit : parsed.units) {
        const FormCommands::Applied applied = applier.apply(unit.settings, false);
        if (applied.code != 0) {
            Console::printMessage(FormCommands::findingsText(applied.findings));
            return fail(applied.code,
                        QStringLiteral("%1: row %2 (unit %3): %4; nothing was written")
                            .arg(QDir::toNativeSeparators(options.units), QString::number(unit.row),
                                 unit.name, applied.error));
        }
    }

    const QString folder =
        options.reportDir.isEmpty() ? QFileInfo(options.units).absolutePath() : options.reportDir;
    if (!QFileInfo(folder).isDir())
        return fail(CliRun::FileError, QStringLiteral("report folder %1 does not exist")
                                           .arg(QDir::toNativeSeparators(folder)));
    QString error;
    ProvisionReport report = ProvisionReport::load(folder, &error);
    if (!error.isEmpty())
        return fail(CliRun::FileError, error);
    // Written before the first unit: a folder that takes no report is known now.
    if (!report.save(folder, &error))
        return fail(CliRun::FileError, error);

    // A unit keeps its place in the list of ports whichever units a resumed run skips.
    QList<ProvisionUnits::Unit> pending;
    QList<QString> pendingPorts;
    for (qsizetype k = 0; k < parsed.units.size(); ++k) {
        const ProvisionUnits::Unit &unit = parsed.units.at(k);
        const ProvisionReport::Line *done = report.find(unit.name);
        if (!done || (!done->ok && options.retryFailed)) {
            pending.append(unit);
            pendingPorts.append(ports.at(k % ports.size()));
        }
    }
    // Every port at once, unless one after another is asked for (or there is one port).
    const bool parallel =
        !options.sequential && QSet<QString>(pendingPorts.cbegin(), pendingPorts.cend()).size() > 1;
    QHash<QString, qsizetype> fileOrder;
    for (qsizetype k = 0; k < parsed.units.size(); ++k)
        fileOrder.insert(parsed.units.at(k).name, k);
    if (pending.size() < parsed.units.size())
        Console::printError(QStringLiteral("%1 of %2 units already reported in %3; skipped")
                                .arg(parsed.units.size() - pending.size())
                                .arg(parsed.units.size())
                                .arg(QDir::toNativeSeparators(ProvisionReport::jsonPath(folder))));

    int failed = 0;
    const auto startUnit = [&](qsizetype i) {
        const ProvisionUnits::Unit &unit = pending.at(i);
        CliRun::Setup setup = base;
        setup.portName = pendingPorts.at(i);
        setup.waitForDevice = true;
        // The port served a unit before: that device goes away before the next one counts.
        // (A virtual device is a new one for every unit.)
        setup.awaitNewDevice =
            options.virtualModel.isEmpty() && pendingPorts.first(i).contains(setup.portName);
        setup.mayPromptForCode = !parallel;
        setup.provisionFile = *applier.apply(unit.settings).file;
        Console::printError(QStringLiteral("unit %1 of %2 (%3): waiting for a device on %4")
                                .arg(i + 1)
                                .arg(pending.size())
                                .arg(unit.name, setup.portName));
        return std::make_unique<ProvisionUnitRun>(options, setup, unit.name,
                                                  makeLink(setup.portName), time);
    };
    // Into the report as soon as the unit ends; false when the report cannot be written.
    const auto unitEnded = [&](const ProvisionUnitRun &unitRun) {
        const ProvisionReport::Line &line = unitRun.line();
        if (!line.ok)
            ++failed;
        Console::printError(QStringLiteral("unit %1: %2")
                                .arg(line.unit, line.ok
                                                    ? QStringLiteral("ok")
                                                    : QStringLiteral("failed: ") + line.message));
        if (parallel)
            report.put(line, fileOrder);
        else
            report.put(line);
        if (report.save(folder, &error))
            return true;
        Console::printError(error + (parallel ? QStringLiteral("; no further unit starts")
                                              : QStringLiteral("; the batch stops here")));
        return false;
    };

    if (parallel) {
        ProvisionDispatch dispatch(pendingPorts, startUnit, unitEnded);
        const ProvisionDispatch::Outcome outcome = dispatch.run(time);
        if (outcome.halted)
            return CliRun::FileError;
        // Ended from outside (Ctrl-C, SIGTERM): every unit that ran is reported failed.
        if (outcome.stopSignal)
            return StopRequests::exitCode(outcome.stopSignal);
    } else {
        for (qsizetype i = 0; i < pending.size(); ++i) {
            const std::unique_ptr<ProvisionUnitRun> unitRun = startUnit(i);
            unitRun->start();
            time.runUntil([&] { return unitRun->hasEnded(); });
            if (!unitEnded(*unitRun))
                return CliRun::FileError;
            // Ended from outside (Ctrl-C, SIGTERM): the unit is reported failed, no other starts.
            if (unitRun->exitCode() > 128)
                return unitRun->exitCode();
        }
    }

    int failing = 0;
    for (const ProvisionReport::Line &line : report.lines())
        failing += line.ok ? 0 : 1;
    Console::printResult(
        QStringLiteral("%1 units provisioned, %2 failed in this run; report in %3\n")
            .arg(pending.size() - failed)
            .arg(failed)
            .arg(QDir::toNativeSeparators(folder)));
    return failing > 0 ? SomeUnitsFailed : CliRun::Success;
}

} // namespace ProvisionBatch

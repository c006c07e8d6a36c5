/*
 * Runs the tracker and converter commands synchronously. run reads the module's settings through
 * an AuxEngine and the matching exchange, then either saves them to a JSON file or overlays a JSON
 * file on them and writes the result back. waitForEngine turns the engine's asynchronous work into
 * a blocking wait with a stall timeout. The take* and apply* helpers check each key's type and
 * range before any value is sent. The exit codes are CliRun's: file problems, no answer, and
 * settings the checks refuse.
 */
#include "OlderModuleCommands.h"

#include "CliOptions.h"
#include "CliRun.h"
#include "CliTime.h"
#include "Console.h"
#include "config/UserFile.h"
#include "devices/AuxEngine.h"
#include "devices/ConverterExchange.h"
#include "devices/TrackerExchange.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <cstdio>

namespace {

void complain(const QString &text)
{
    Console::printError(text);
}

// Runs the tool's events until the engine is idle; false when nothing moved for the timeout.
bool waitForEngine(AuxEngine &engine, CliTime &time, double timeoutSeconds)
{
    // An idle engine has nothing to wait for.
    if (!engine.busy())
        return true;
    const std::unique_ptr<SchedulerTimer> stall = time.scheduler().createTimer();
    stall->setSingleShot(true);
    bool stalled = false;
    bool ended = false;
    stall->onTimeout = [&] { stalled = true; };
    const int stallMs = int(timeoutSeconds * 1000);
    // The connections hang on a local context object, so they end when this function returns and
    // the lambdas never reach its dead locals.
    QObject context;
    // Each progress restarts the timer, so the timeout counts from the last sign of life. With 2.5
    // s, a slow but steady transfer keeps going, and only 2500 ms of silence stops it.
    QObject::connect(&engine, &AuxEngine::progressed, &context, [&] { stall->start(stallMs); });
    QObject::connect(&engine, &AuxEngine::finished, &context, [&] { ended = true; });
    stall->start(stallMs);
    time.runUntil([&] { return stalled || ended; });
    // A stall cancels the engine's work; the result is true only when it finished.
    if (stalled && !ended)
        engine.cancel();
    return !stalled || ended;
}

QJsonObject trackerJson(const TrackerExchange::Settings &s)
{
    return {{QStringLiteral("module"), QStringLiteral("tracker")},
            {QStringLiteral("ip"), s.ip},
            {QStringLiteral("port"), s.port},
            {QStringLiteral("apn"), s.apn},
            {QStringLiteral("motionSensorOff"), s.motionSensorOff}};
}

QJsonObject converterJson(const ConverterExchange::Settings &s)
{
    QJsonArray events;
    QJsonArray eventsOn;
    // The converter keeps three events, each with its own on flag, written as parallel arrays.
    for (int e = 0; e < 3; ++e) {
        events.append(s.events[e]);
        eventsOn.append(s.eventOn[e]);
    }
    return {{QStringLiteral("module"), QStringLiteral("converter")},
            {QStringLiteral("events"), events},
            {QStringLiteral("eventsOn"), eventsOn},
            {QStringLiteral("account"), s.account},
            {QStringLiteral("external"), s.external},
            {QStringLiteral("backup"), s.backup},
            {QStringLiteral("lineSimulator"), s.lineSimulator},
            {QStringLiteral("sensitivity"), s.sensitivity},
            {QStringLiteral("apn"), s.apn}};
}

// Each key the file has must have the type the setting takes.
bool takeString(const QJsonObject &o, const char *key, QString *into, QString *error)
{
    // A missing key leaves *into as it was. A file therefore lists only the settings it changes,
    // and the rest keep the values read from the device.
    const QJsonValue v = o.value(QLatin1String(key));
    if (v.isUndefined())
        return true;
    if (!v.isString()) {
        *error = QStringLiteral("\"%1\" must be a text").arg(QLatin1String(key));
        return false;
    }
    *into = v.toString();
    return true;
}

bool takeInt(const QJsonObject &o, const char *key, int low, int high, int *into, QString *error)
{
    const QJsonValue v = o.value(QLatin1String(key));
    if (v.isUndefined())
        return true;
    // The -1e9 default and the isDouble test refuse non-numbers, and d != int(d) refuses fractions
    // such as 1.5, while 2.0 passes as 2. low and high are inclusive.
    const double d = v.toDouble(-1e9);
    if (!v.isDouble() || d != int(d) || d < low || d > high) {
        *error = QStringLiteral("\"%1\" must be a whole number from %2 to %3")
                     .arg(QLatin1String(key))
                     .arg(low)
                     .arg(high);
        return false;
    }
    *into = int(d);
    return true;
}

// Takes a value rather than an object and key, so it also serves the elements of eventsOn.
bool takeBool(const QJsonValue &v, const QString &key, bool *into, QString *error)
{
    if (v.isUndefined())
        return true;
    if (!v.isBool()) {
        *error = QStringLiteral("\"%1\" must be true or false").arg(key);
        return false;
    }
    *into = v.toBool();
    return true;
}

bool applyTracker(const QJsonObject &o, TrackerExchange::Settings *s, QString *error)
{
    // The && chain stops at the first bad key, leaving its message in *error.
    return takeString(o, "ip", &s->ip, error) && takeString(o, "port", &s->port, error) &&
           takeString(o, "apn", &s->apn, error) &&
           takeBool(o.value(QLatin1String("motionSensorOff")), QStringLiteral("motionSensorOff"),
                    &s->motionSensorOff, error);
}

bool applyConverter(const QJsonObject &o, ConverterExchange::Settings *s, QString *error)
{
    // Both arrays are checked for shape before any element is read. The element loops below
    // therefore see either three elements or none, since an absent array gives an empty one.
    for (const char *key : {"events", "eventsOn"}) {
        const QJsonValue v = o.value(QLatin1String(key));
        if (!v.isUndefined() && (!v.isArray() || v.toArray().size() != 3)) {
            *error = QStringLiteral("\"%1\" must be a list of three").arg(QLatin1String(key));
            return false;
        }
    }
    const QJsonArray events = o.value(QLatin1String("events")).toArray();
    const QJsonArray eventsOn = o.value(QLatin1String("eventsOn")).toArray();
    for (int e = 0; e < events.size(); ++e) {
        if (!events[e].isString()) {
            *error = QStringLiteral("\"events\" must hold texts");
            return false;
        }
        s->events[e] = events[e].toString();
    }
    for (int e = 0; e < eventsOn.size(); ++e)
        if (!takeBool(eventsOn[e], QStringLiteral("eventsOn"), &s->eventOn[e], error))
            return false;
    return takeString(o, "account", &s->account, error) &&
           takeInt(o, "external", 0, 2, &s->external, error) &&
           takeInt(o, "backup", 0, 2, &s->backup, error) &&
           takeInt(o, "lineSimulator", 0, 1, &s->lineSimulator, error) &&
           takeInt(o, "sensitivity", ConverterExchange::SensitivityMin,
                   ConverterExchange::SensitivityMax, &s->sensitivity, error) &&
           takeString(o, "apn", &s->apn, error);
}

// The event and account texts must be what the window's fields would accept.
QString converterProblem(const ConverterExchange::Settings &s)
{
    // The * lets an empty event or account pass, and 0 is not among the allowed digits.
    static const QRegularExpression digits(QStringLiteral("^[1-9A-F]*$"));
    for (const QString &e : s.events)
        if (e.size() > 11 || !digits.match(e).hasMatch())
            return QStringLiteral("an event holds up to 11 of 1-9 and A-F, not \"%1\"").arg(e);
    if (!digits.match(s.account).hasMatch())
        return QStringLiteral("the account code holds 1-9 and A-F, not \"%1\"").arg(s.account);
    if (s.apn.size() > ConverterExchange::ApnWidth)
        return QStringLiteral("the APN is longer than 32 characters");
    // The length and character checks here come before the exchange's own check, whose text is
    // returned as is.
    return ConverterExchange::check(s);
}

} // namespace

int OlderModuleCommands::run(const CliOptions &options, SerialLink &link, CliTime &time,
                             const QString &portName)
{
    Scheduler &scheduler = time.scheduler();
    const bool tracker = options.command == CliOptions::Command::Tracker;
    const bool writing = options.moduleAction == QLatin1String("write");
    QJsonObject file;
    // Writing needs a readable settings file whose module key names this command's module. Reading
    // instead checks that the output file can be written before the port is used.
    if (writing) {
        // A settings file of a few dozen values.
        const UserFile::Contents in = UserFile::readAll(options.file, {"a settings file", 1 << 20});
        if (!in.ok()) {
            complain(in.error);
            return CliRun::FileError;
        }
        QJsonParseError parseError;
        const QJsonDocument doc = QJsonDocument::fromJson(in.bytes, &parseError);
        file = doc.object();
        const QString module = tracker ? QStringLiteral("tracker") : QStringLiteral("converter");
        if (!doc.isObject() || file.value(QLatin1String("module")).toString() != module) {
            complain(UserFile::error(options.file,
                                     QStringLiteral("not a %1 settings file").arg(module)));
            return CliRun::FileError;
        }
    } else if (const QString refused = UserFile::checkWritable(options.file); !refused.isEmpty()) {
        complain(refused);
        return CliRun::FileError;
    }

    // The tracker speaks at TrackerExchange::Baud, the converter at 9600.
    AuxEngine engine(link, scheduler,
                     AuxEngine::Environment{[portName] { return portName; }, [] { return true; },
                                            tracker ? TrackerExchange::Baud : 9600});
    TrackerExchange trackerExchange(engine);
    ConverterExchange converterExchange(engine);
    const auto noAnswer = [&] {
        complain(
            QStringLiteral("no answer from the %1 on %2")
                .arg(tracker ? QStringLiteral("tracker") : QStringLiteral("converter"), portName));
        return CliRun::NoAnswer;
    };

    // Both read and write start with a read. A write therefore changes only what the file names
    // and sends the rest as the device already holds it.
    tracker ? trackerExchange.read() : converterExchange.read();
    if (!waitForEngine(engine, time, options.timeoutSeconds))
        return noAnswer();

    if (!writing) {
        const QJsonObject out = tracker ? trackerJson(trackerExchange.settings())
                                        : converterJson(converterExchange.settings());
        const QByteArray bytes = QJsonDocument(out).toJson(QJsonDocument::Indented);
        if (const QString problem = UserFile::writeAtomically(options.file, bytes);
            !problem.isEmpty()) {
            complain(problem);
            return CliRun::FileError;
        }
        return Console::printResult(QStringLiteral("read %1\n").arg(options.file))
                   ? CliRun::Success
                   : CliRun::FileError;
    }

    QString error;
    QString refusal;
    if (tracker) {
        TrackerExchange::Settings s = trackerExchange.settings();
        if (!applyTracker(file, &s, &error)) {
            complain(UserFile::error(options.file, error));
            return CliRun::FileError;
        }
        refusal = trackerExchange.write(s);
    } else {
        ConverterExchange::Settings s = converterExchange.settings();
        if (!applyConverter(file, &s, &error)) {
            complain(UserFile::error(options.file, error));
            return CliRun::FileError;
        }
        // Converter settings must pass converterProblem before write is tried. A refusal from
        // either exits with FailsChecks without waiting on the engine.
        refusal = converterProblem(s);
        if (refusal.isEmpty())
            refusal = converterExchange.write(s);
    }
    if (!refusal.isEmpty()) {
        complain(refusal);
        return CliRun::FailsChecks;
    }
    // A stall here means the write had already started, so the message warns that the device holds
    // part of the new settings.
    if (!waitForEngine(engine, time, options.timeoutSeconds)) {
        complain(QStringLiteral("the write stopped part way: the device holds part of the new "
                                "settings"));
        return CliRun::NoAnswer;
    }
    // A failure to print the result counts as a file error even though the device was written.
    return Console::printResult(QStringLiteral("written %1\n").arg(options.file))
               ? CliRun::Success
               : CliRun::FileError;
}

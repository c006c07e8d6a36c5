/*
 * Turns the brandok-cli command line into a CliOptions value and supplies its help text. parse
 * reads the arguments in one pass, filling option fields and collecting bare words; the first bare
 * word is matched against commandName, and each command's block then takes its own arguments off
 * the front. Commands that use --out in their own way (sim read, report, set, history export)
 * clear the local outGiven marker after using it, so the general --out rule near the end only sees
 * the remaining cases. ports and answersFiles split the comma-separated --port and --answers
 * values for the multi-port commands. The first broken rule returns no options, with a message in
 * *error.
 */
#include "CliOptions.h"

#include "VirtualDevice.h"
#include "config/CompactLayout.h"
#include "firmware/VoiceUpload.h"

#include <QSet>

#include <algorithm>

// Returns the whole help text as one string; nothing ties it to parse, so an option or command
// added there appears here only if it is also written in.
QString CliOptions::usage()
{
    return QStringLiteral(
        "Usage: brandok-cli [--port NAME] [--settings FILE] [--timeout SECONDS] [--gps] [--trace]\n"
        "                   [--link usb|bluetooth]\n"
        "                   [--virtual MODEL [--firmware N]] COMMAND\n"
        "\n"
        "Commands:\n"
        "  identify [--json]    identification byte and firmware version\n"
        "  read --out FILE.dat  read the whole configuration and save it as a configuration file\n"
        "  write FILE.dat [--force]\n"
        "                       send a configuration file to the device (ends by setting the "
        "clock);\n"
        "                       a file shorter than the whole layout is laid over what the "
        "device\n"
        "                       holds, which is read first; a file made for another device "
        "family,\n"
        "                       or one that fails the checks before a write, is refused "
        "unless --force\n"
        "  tracker read --out FILE.json | tracker write FILE.json\n"
        "                       the vehicle tracker's server address, port, APN and motion\n"
        "                       sensor switch (4800 baud); a write reads the tracker first\n"
        "  converter read --out FILE.json | converter write FILE.json\n"
        "                       the converter's events, account code, options and APN; a write\n"
        "                       reads the converter first\n"
        "  clock                set the device's clock to this computer's time\n"
        "  restart              restart the device\n"
        "  dump FILE.dat [--json] [--show-secrets]\n"
        "                       every setting of a configuration file by its name\n"
        "  diff A.dat B.dat [--json] [--show-secrets]\n"
        "                       the settings that differ, with both values (exit code 1)\n"
        "  check FILE.dat [--json]\n"
        "                       the checks before a write: errors and warnings (exit code 1 "
        "on errors)\n"
        "  set FILE.dat NAME=VALUE ... --out NEW.dat\n"
        "                       change settings by the names dump prints and save a new file;\n"
        "                       refused when the result fails the checks, unless --force;\n"
        "                       NAME=- reads the value without showing it (a terminal prompt\n"
        "                       without echo, else one line of standard input): for codes and\n"
        "                       passwords, which the process list would show\n"
        "  history list [--device TEXT] [--json]\n"
        "                       the stored reads and sends, newest first\n"
        "  history show ID [--json]\n"
        "                       one entry and what changed against the device's entry before "
        "it\n"
        "  history export ID --out FILE.dat\n"
        "                       save an entry as a configuration file\n"
        "  status [--json] [--watch]\n"
        "                       the decoded module status; --watch repeats it every round\n"
        "  log --out FILE.csv [--json]\n"
        "                       the whole event log as CSV (progress on stderr)\n"
        "  modem imei|info [--json]\n"
        "                       the GSM modem's IMEI, or its information (IMEI, software, SIM,\n"
        "                       service centre, network)\n"
        "  sim read --out FILE.csv\n"
        "                       the SIM card's phone book through the GSM modem, as the SIM card\n"
        "                       page's list file (\".csv\" number;name, or \".sim\")\n"
        "  sim write FILE.csv\n"
        "                       write such a list to the SIM card, each row to its row number\n"
        "  firmware [--image FILE [--image-version N]] [--old] [--restore-config]\n"
        "                       update the firmware: processor query, image choice, the\n"
        "                       configuration read and kept (a history entry noted \"before\n"
        "                       firmware update\", or a .dat file beside the settings when\n"
        "                       the history is off or cannot be written), download (progress\n"
        "                       on stderr), programming, version read, then the configuration\n"
        "                       read again and compared setting by setting; --image replaces\n"
        "                       the chosen image, --image-version its version (89 is 8.9),\n"
        "                       --old loads it over newer firmware too; --restore-config\n"
        "                       writes the kept configuration back when the new firmware\n"
        "                       changed it (after the checks before a write), then reads it\n"
        "                       back and compares again\n"
        "  production-test [--type NEW|NEW/REPAIR|REPAIR] [--phone N] [--remark TEXT]\n"
        "                  [--answers FILE] [--config FILE.dat]\n"
        "                       the factory test of the connected unit, as the GSM test window\n"
        "                       runs it; the operator's answers (Get 3V, Get 4V, LED ok?,\n"
        "                       OUT1 is OK?) one per line from FILE or the terminal; logs in\n"
        "                       the current folder; a step that does not pass within the\n"
        "                       timeout (default 120 s here) fails the test; exit code 0 only\n"
        "                       for a passed unit, 9 for a failed one; --port A,B with\n"
        "                       --answers A.txt,B.txt tests a unit on every port at the same\n"
        "                       time, each with its own answers file (one for each port, in\n"
        "                       the same order), each line it prints beginning with its port;\n"
        "                       exit code 0 only when every unit passed, 9 when any did not\n"
        "  voice TARGET FILE.wav\n"
        "                       upload an 8 kHz 8-bit mono WAV file to message1 ... message7,\n"
        "                       siren, dtmf or menu\n"
        "  iomodule read [--json]\n"
        "                       the I/O module's outputs: mode (mono or bistable) and time\n"
        "  iomodule write FILE.json\n"
        "                       send the outputs of FILE.json (as \"iomodule read --json\"\n"
        "                       prints them) to the I/O module; outputs left out get mono and\n"
        "                       3, other modes than mono and bistable run as mono (named in a\n"
        "                       warning)\n"
        "  provision --template T.dat --units UNITS.csv [--report DIR] [--retry-failed]\n"
        "            [--sequential]\n"
        "                       set up devices: the template with each row's settings (a\n"
        "                       \"unit\" column and columns named as dump names them), checked,\n"
        "                       written, read back and compared; --port A,B,C gives the\n"
        "                       units A, B, C, A, ... in turn and works on every port at the\n"
        "                       same time, a port taking its next unit (a new device) when one\n"
        "                       ends;\n"
        "                       --sequential takes one unit after another; one port waits for\n"
        "                       the next device; a report line per unit, as soon as it ends, in\n"
        "                       DIR/report.csv and DIR/report.json (default: the units file's\n"
        "                       folder); a run started again skips the units already reported\n"
        "                       (--retry-failed tries the failed ones again); exit code 1 when\n"
        "                       a unit failed\n"
        "  report FILE.dat [--status] [--log] --out REPORT.pdf|REPORT.html\n"
        "                       the handover report: the device, the date, every setting by\n"
        "                       page (codes and passwords masked); --status and --log add the\n"
        "                       device's module status and its last events\n"
        "  doctor [--json]      every serial port (and --port): USB vendor and product, whether\n"
        "                       this user may open it, whether another program holds it,\n"
        "                       whether a device answers; what to do about each problem (exit\n"
        "                       code 3 when no device answered anywhere)\n"
        "\n"
        "Options:\n"
        "  --port NAME          serial port (default: the stored \"comport\")\n"
        "  --settings FILE      settings INI file instead of the user's settings\n"
        "  --timeout SECONDS    give up after this long without progress (default 20)\n"
        "  --gps                talk at 4800 baud instead of 9600\n"
        "  --link usb|bluetooth how the PC reaches the device (default: the stored setting,\n"
        "                       USB unless Bluetooth was chosen); only USB switches event\n"
        "                       log reads and uploads to high speed\n"
        "  --trace              every frame sent and received on stderr (security codes masked)\n"
        "  --virtual MODEL      run against a built-in virtual device: orvan, lisket, tarmel,\n"
        "                       dovrin, norbeak, kav-t08, qzen, kelpo, zone-module, converter,\n"
        "                       gprs-cid, one-input, four-input, gps-module, cid-module,\n"
        "                       qzen-compact\n"
        "  --firmware N         the virtual device's firmware number (89 means 8.9)\n"
        "  --edition compact|compact-lite\n"
        "                       identify, read, write, dump, diff: the older communicator\n"
        "                       modules' field layout (compact-lite leaves out a few more\n"
        "                       fields); fields outside it keep the bytes the device holds.\n"
        "                       Without it the one-input, four-input, GPS and Contact ID\n"
        "                       modules (families 70, 80, 90, 100) get the compact layout\n"
        "  --version            the program's version\n"
        "  --help               this text\n"
        "\n"
        "A locked device asks for its PC security code: it is taken from the environment\n"
        "variable BRANDOK_SECURITY_CODE, or asked for on the terminal (not while provision\n"
        "works on several ports at once: a locked unit without the variable fails).\n"
        "\n"
        "Security codes and passwords in dump and diff show as **** unless --show-secrets.\n"
        "\n"
        "Exit codes: 0 success, 1 diff found differences or check found errors, 2 usage error, 3 "
        "no answer within the "
        "timeout, 4 transfer\n"
        "abandoned, device kind not served or file made for another device family, 5 file error,"
        "\n"
        "6 device locked (no or wrong code), 7 the file fails the checks before a write (write, "
        "set),\n"
        "8 a provisioned unit, or an entry sim write wrote, reads back otherwise (or the SIM\n"
        "card refused an entry), 9 the unit did not pass the production test,\n"
        "10 the event log could not be read reliably (damaged or differing answers),\n"
        "11 the result is complete (sim read's file written) but the device did not confirm\n"
        "that it left modem mode,\n"
        "12 the firmware update changed the device's configuration and it was not written\n"
        "back (the differences are listed, with where the kept configuration is and how to\n"
        "write it back),\n"
        "128 + the signal's number when SIGINT, SIGTERM or SIGHUP ended it (130 for Ctrl-C); the\n"
        "device is given back first: a modem function ends with monitor off, a write is recorded\n"
        "as failed.\n");
}

// Maps each command to the word typed on the command line; parse finds the command by comparing
// the typed word with this result for every command in its list, and also uses it in messages.
QString CliOptions::commandName(Command command)
{
    switch (command) {
    case Command::Identify:
        return QStringLiteral("identify");
    case Command::ProductionTest:
        return QStringLiteral("production-test");
    case Command::Read:
        return QStringLiteral("read");
    case Command::Write:
        return QStringLiteral("write");
    case Command::Clock:
        return QStringLiteral("clock");
    case Command::Restart:
        return QStringLiteral("restart");
    case Command::Dump:
        return QStringLiteral("dump");
    case Command::Diff:
        return QStringLiteral("diff");
    case Command::Check:
        return QStringLiteral("check");
    case Command::Set:
        return QStringLiteral("set");
    case Command::History:
        return QStringLiteral("history");
    case Command::Status:
        return QStringLiteral("status");
    case Command::Log:
        return QStringLiteral("log");
    case Command::Modem:
        return QStringLiteral("modem");
    case Command::Sim:
        return QStringLiteral("sim");
    case Command::Firmware:
        return QStringLiteral("firmware");
    case Command::Voice:
        return QStringLiteral("voice");
    case Command::IoModule:
        return QStringLiteral("iomodule");
    case Command::Provision:
        return QStringLiteral("provision");
    case Command::Doctor:
        return QStringLiteral("doctor");
    case Command::Report:
        return QStringLiteral("report");
    case Command::Tracker:
        return QStringLiteral("tracker");
    case Command::Converter:
        return QStringLiteral("converter");
    // None has no word and falls through to the empty return; parse never looks it up because it
    // is not in parse's list.
    case Command::None:
        break;
    }
    return {};
}

// Splits --port on commas, trims each name and drops empty pieces, so "COM1, ,COM2 " gives COM1
// and COM2, and an empty --port gives an empty list; duplicates are kept here and refused by parse
// for production-test.
QStringList CliOptions::ports() const
{
    QStringList list;
    for (const QString &name : port.split(QLatin1Char(',')))
        if (!name.trimmed().isEmpty())
            list << name.trimmed();
    return list;
}

// Splits --answers the same way; parse compares the count with the number of ports, one answers
// file per port in the same order.
QStringList CliOptions::answersFiles() const
{
    QStringList list;
    for (const QString &name : answersFile.split(QLatin1Char(',')))
        if (!name.trimmed().isEmpty())
            list << name.trimmed();
    return list;
}

// Returns the options or, on the first broken rule, std::nullopt with the message written to
// *error, so error must point to a string; options may come before or after the command, and the
// command-specific rules run only after the whole list is read.
std::optional<CliOptions> CliOptions::parse(const QStringList &arguments, QString *error)
{
    CliOptions o;
    // These record which options were typed where the field alone cannot tell: --out and
    // --template both write into o.file, and firmware has no "not given" value.
    bool firmwareGiven = false;
    bool outGiven = false;
    bool templateGiven = false;
    // Every argument that is not an option, in order: the command word first, then its arguments.
    QStringList positional;
    // Writes the message and yields nullopt, so each return fail(...) ends parsing with that
    // message.
    const auto fail = [error](const QString &text) {
        *error = text;
        return std::nullopt;
    };
    // Index 0 is the program name and is skipped; takeValue below may advance i to consume the
    // next argument as a value.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        QString arg = arguments.at(i);
        QString value;
        bool inlineValue = false;
        // Only -- options accept NAME=VALUE, and everything after the first '=' is the value, so
        // --port=A=B gives A=B; a bare word with '=', such as a set assignment, stays positional.
        if (arg.startsWith(QLatin1String("--")) && arg.contains(QLatin1Char('='))) {
            value = arg.section(QLatin1Char('='), 1);
            arg = arg.section(QLatin1Char('='), 0, 0);
            inlineValue = true;
        }
        // Gives the option its value, inline or from the next argument, which is taken even if it
        // starts with --, so --port --gps sets the port to "--gps"; returns false at the end of
        // the list or for an empty value, so --port "" counts as missing.
        const auto takeValue = [&](QString *out) -> bool {
            if (inlineValue) {
                *out = value;
            } else {
                if (i + 1 >= arguments.size())
                    return false;
                *out = arguments.at(++i);
            }
            return !out->isEmpty();
        };
        // Sets the flag; a flag written with =VALUE still sets it but returns false, and the loop
        // then reports that option as needing a value.
        const auto flag = [&](bool *out) -> bool {
            *out = true;
            return !inlineValue;
        };
        // Each branch leaves ok false when the value is missing; options whose value has its own
        // rules fail at once with a more precise message instead.
        bool ok = true;
        if (arg == QLatin1String("--help") || arg == QLatin1String("-h")) {
            ok = flag(&o.help);
        } else if (arg == QLatin1String("--version")) {
            ok = flag(&o.version);
        } else if (arg == QLatin1String("--port")) {
            ok = takeValue(&o.port);
        } else if (arg == QLatin1String("--settings")) {
            ok = takeValue(&o.settingsFile);
        } else if (arg == QLatin1String("--timeout")) {
            QString text;
            ok = takeValue(&text);
            o.timeoutSeconds = text.toDouble(&ok);
            // Recorded so production-test keeps a typed timeout instead of setting its 120-second
            // default.
            o.timeoutGiven = true;
            if (!ok || o.timeoutSeconds <= 0 || o.timeoutSeconds > 86400)
                return fail(QStringLiteral("--timeout needs a number of seconds above 0"));
        } else if (arg == QLatin1String("--gps")) {
            ok = flag(&o.gps);
        } else if (arg == QLatin1String("--link")) {
            // The comparison is exact: USB or Bluetooth in capitals is refused.
            ok = takeValue(&o.link);
            if (ok && o.link != QLatin1String("usb") && o.link != QLatin1String("bluetooth"))
                return fail(QStringLiteral("--link is usb or bluetooth"));
        } else if (arg == QLatin1String("--trace")) {
            ok = flag(&o.trace);
        } else if (arg == QLatin1String("--json")) {
            ok = flag(&o.json);
        } else if (arg == QLatin1String("--type")) {
            QString text;
            ok = takeValue(&text);
            // Matching is case-insensitive through toUpper, so new/repair gives index 1; testType
            // ends as 0, 1 or 2, or -1 when the value was missing, in which case ok is false and
            // the generic needs-a-value error follows.
            const int type = QStringList{QStringLiteral("NEW"), QStringLiteral("NEW/REPAIR"),
                                         QStringLiteral("REPAIR")}
                                 .indexOf(text.toUpper());
            if (ok && type < 0)
                return fail(QStringLiteral("--type is NEW, NEW/REPAIR or REPAIR"));
            o.testType = type;
        } else if (arg == QLatin1String("--phone")) {
            ok = takeValue(&o.testPhone);
        } else if (arg == QLatin1String("--remark")) {
            ok = takeValue(&o.testRemark);
        } else if (arg == QLatin1String("--answers")) {
            ok = takeValue(&o.answersFile);
        } else if (arg == QLatin1String("--config")) {
            ok = takeValue(&o.configFile);
        } else if (arg == QLatin1String("--device")) {
            ok = takeValue(&o.device);
        } else if (arg == QLatin1String("--watch")) {
            ok = flag(&o.watch);
        } else if (arg == QLatin1String("--show-secrets")) {
            ok = flag(&o.showSecrets);
        } else if (arg == QLatin1String("--edition")) {
            ok = takeValue(&o.edition);
            if (ok && o.edition != QLatin1String("compact") &&
                o.edition != QLatin1String("compact-lite"))
                return fail(QStringLiteral("--edition is compact or compact-lite"));
        } else if (arg == QLatin1String("--force")) {
            ok = flag(&o.force);
        } else if (arg == QLatin1String("--virtual")) {
            // The model name is checked at once with VirtualDevice::parseModel, so an unknown
            // model fails even before the command is known.
            ok = takeValue(&o.virtualModel);
            if (ok && !VirtualDevice::parseModel(o.virtualModel))
                return fail(QStringLiteral("unknown virtual model \"%1\"").arg(o.virtualModel));
        } else if (arg == QLatin1String("--firmware")) {
            QString text;
            ok = takeValue(&text);
            // As with --timeout, a missing value fails here with this message; the range is 0 to
            // 255. firmwareGiven is checked after the loop, where --firmware needs --virtual.
            o.firmware = text.toInt(&ok);
            if (!ok || o.firmware < 0 || o.firmware > 255)
                return fail(QStringLiteral("--firmware needs a number from 0 to 255"));
            firmwareGiven = true;
        } else if (arg == QLatin1String("--image")) {
            ok = takeValue(&o.image);
        } else if (arg == QLatin1String("--image-version")) {
            QString text;
            ok = takeValue(&text);
            // Same range for the image version; whether it was given is read later from
            // imageVersion being 0 or more.
            o.imageVersion = text.toInt(&ok);
            if (!ok || o.imageVersion < 0 || o.imageVersion > 255)
                return fail(QStringLiteral("--image-version needs a number from 0 to 255"));
        } else if (arg == QLatin1String("--template")) {
            // --template shares o.file with --out and the positional file names; templateGiven
            // marks it for the provision rules.
            ok = takeValue(&o.file);
            templateGiven = true;
        } else if (arg == QLatin1String("--units")) {
            ok = takeValue(&o.units);
        } else if (arg == QLatin1String("--report")) {
            ok = takeValue(&o.reportDir);
        } else if (arg == QLatin1String("--status")) {
            ok = flag(&o.reportStatus);
        } else if (arg == QLatin1String("--log")) {
            ok = flag(&o.reportLog);
        } else if (arg == QLatin1String("--retry-failed")) {
            ok = flag(&o.retryFailed);
        } else if (arg == QLatin1String("--sequential")) {
            ok = flag(&o.sequential);
        } else if (arg == QLatin1String("--old")) {
            ok = flag(&o.old);
        } else if (arg == QLatin1String("--restore-config")) {
            ok = flag(&o.restoreConfig);
        } else if (arg == QLatin1String("--out")) {
            // --out also lands in o.file; report and set move it to o.file2 before taking their
            // input file from the positional list.
            ok = takeValue(&o.file);
            outGiven = true;
        } else if (arg.startsWith(QLatin1Char('-')) && arg != QLatin1String("-")) {
            if (arg.contains(QLatin1String("code"), Qt::CaseInsensitive))
                return fail(
                    QStringLiteral("the security code is never taken from the command line; "
                                   "use BRANDOK_SECURITY_CODE or the terminal prompt"));
            return fail(QStringLiteral("unknown option %1").arg(arguments.at(i)));
        } else {
            positional.append(arg);
        }
        // Reached after every recognized option; arg was cut before any '=', so the message names
        // the option without its inline value.
        if (!ok)
            return fail(QStringLiteral("option %1 needs a value").arg(arg));
    }
    // Help and version need no command, so every rule after the loop is skipped for them: --help
    // with any command or file arguments still succeeds, though unknown options already failed in
    // the loop.
    if (o.help || o.version)
        return o;
    if (positional.isEmpty())
        return fail(QStringLiteral("no command given"));
    // The first positional word names the command; each block below takes that command's own
    // arguments off positional, and a later check refuses anything left over.
    const QString name = positional.takeFirst();
    // None is not in this list, so o.command stays None exactly when no command word matches.
    static const QList<Command> commands = {
        Command::Identify, Command::Read,     Command::Write,
        Command::Clock,    Command::Restart,  Command::Dump,
        Command::Diff,     Command::Check,    Command::Set,
        Command::History,  Command::Status,   Command::Log,
        Command::Modem,    Command::Sim,      Command::Firmware,
        Command::Voice,    Command::IoModule, Command::Provision,
        Command::Doctor,   Command::Report,   Command::ProductionTest,
        Command::Tracker,  Command::Converter};
    for (Command c : commands)
        if (commandName(c) == name)
            o.command = c;
    if (o.command == Command::None)
        return fail(QStringLiteral("unknown command \"%1\"").arg(name));
    // write and dump take exactly one file and no --out.
    if (o.command == Command::Write) {
        if (positional.size() != 1 || outGiven)
            return fail(QStringLiteral("write needs exactly one file: write FILE.dat"));
        o.file = positional.takeFirst();
    }
    if (o.command == Command::Dump) {
        if (positional.size() != 1 || outGiven)
            return fail(QStringLiteral("dump needs exactly one file: dump FILE.dat"));
        o.file = positional.takeFirst();
    }
    // diff keeps the two files in the order given, A in file and B in file2.
    if (o.command == Command::Diff) {
        if (positional.size() != 2 || outGiven)
            return fail(QStringLiteral("diff needs two files: diff A.dat B.dat"));
        o.file = positional.takeFirst();
        o.file2 = positional.takeFirst();
    }
    // modem takes exactly one word, imei or info, kept in modemFunction.
    if (o.command == Command::Modem) {
        if (positional.size() != 1 || (positional.first() != QLatin1String("imei") &&
                                       positional.first() != QLatin1String("info")))
            return fail(QStringLiteral("modem needs imei or info: modem imei|info"));
        o.modemFunction = positional.takeFirst();
    }
    // sim read takes its output from --out, already in o.file, and clears outGiven so the general
    // --out rule below does not refuse it; sim write takes the file as an argument and refuses
    // --out. Example: sim read --out book.csv leaves o.file book.csv and simFunction read.
    if (o.command == Command::Sim) {
        const QString function = positional.isEmpty() ? QString() : positional.takeFirst();
        if (function == QLatin1String("read") && outGiven && positional.isEmpty()) {
            outGiven = false;
        } else if (function == QLatin1String("write") && !outGiven && positional.size() == 1) {
            o.file = positional.takeFirst();
        } else {
            return fail(QStringLiteral("sim needs read --out FILE.csv or write FILE.csv"));
        }
        o.simFunction = function;
    }
    // iomodule read takes nothing more; write takes one JSON file and refuses --json, which only
    // read uses.
    if (o.command == Command::IoModule) {
        const QString function = positional.isEmpty() ? QString() : positional.takeFirst();
        if (function == QLatin1String("read") && positional.isEmpty() && !outGiven) {
            o.ioModuleFunction = function;
        } else if (function == QLatin1String("write") && positional.size() == 1 && !outGiven &&
                   !o.json) {
            o.ioModuleFunction = function;
            o.file = positional.takeFirst();
        } else {
            return fail(QStringLiteral(
                "iomodule needs read or write: iomodule read [--json], iomodule write FILE.json"));
        }
    }
    // production-test takes no positional arguments; everything comes from options.
    if (o.command == Command::ProductionTest) {
        if (!positional.isEmpty() || outGiven)
            return fail(QStringLiteral("production-test takes options only: --type, --phone, "
                                       "--remark, --answers, --config"));
        // The operator shorts the inputs one by one: a step may wait longer than a transfer.
        if (!o.timeoutGiven)
            o.timeoutSeconds = 120;
        // Several units at once: each port's answers come from a file of its own (a prompt on
        // the one terminal could not say whose answer it takes).
        const QStringList ports = o.ports();
        // No --port counts as one unit, which may still answer on the terminal. Example: --port
        // COM1,COM2 gives two units and needs --answers a.txt,b.txt; --answers a.txt alone fails
        // with "1 file(s) for 2 port(s)".
        const qsizetype units = std::max<qsizetype>(ports.size(), 1);
        // A set built from the port names has fewer members than the list exactly when some port
        // appears twice.
        if (QSet<QString>(ports.cbegin(), ports.cend()).size() != ports.size())
            return fail(QStringLiteral("a port is named twice in --port"));
        if (units > 1 && o.answersFile.isEmpty())
            return fail(QStringLiteral("production-test on several ports takes the answers of "
                                       "each unit from a file of its own: --answers A.txt,B.txt, "
                                       "one for each port in the same order"));
        if (!o.answersFile.isEmpty() && o.answersFiles().size() != units)
            return fail(QStringLiteral("--answers names %1 file(s) for %2 port(s); give one "
                                       "answers file for each port, in the same order")
                            .arg(o.answersFiles().size())
                            .arg(units));
    }
    // tracker and converter share one rule: read needs --out and keeps outGiven set, which the
    // general --out rule allows for these two; write takes one JSON file and refuses --out.
    if (o.command == Command::Tracker || o.command == Command::Converter) {
        const QString name = commandName(o.command);
        const QString action = positional.isEmpty() ? QString() : positional.takeFirst();
        if (action == QLatin1String("read") && positional.isEmpty() && outGiven) {
            o.moduleAction = action;
        } else if (action == QLatin1String("write") && positional.size() == 1 && !outGiven) {
            o.moduleAction = action;
            o.file = positional.takeFirst();
        } else {
            return fail(
                QStringLiteral("%1 needs read --out FILE.json or write FILE.json").arg(name));
        }
    }
    // voice takes the target, then the file; the target name is checked with
    // VoiceUpload::targetNamed.
    if (o.command == Command::Voice) {
        if (positional.size() != 2 || outGiven)
            return fail(QStringLiteral("voice needs a target and a file: voice TARGET FILE.wav"));
        o.voiceTarget = positional.takeFirst();
        o.file = positional.takeFirst();
        if (!VoiceUpload::targetNamed(o.voiceTarget))
            return fail(QStringLiteral("unknown voice target \"%1\"").arg(o.voiceTarget));
    }
    // Any provision-only option outside provision is refused; provision itself needs --template,
    // which is in o.file, and --units.
    const bool provisionOptions = templateGiven || !o.units.isEmpty() || !o.reportDir.isEmpty() ||
                                  o.retryFailed || o.sequential;
    if (o.command == Command::Provision) {
        // o.file may also hold an --out value here, so --out alone passes this test; the general
        // --out rule below then refuses it.
        if (o.file.isEmpty() || o.units.isEmpty())
            return fail(QStringLiteral("provision needs --template T.dat and --units UNITS.csv"));
    } else if (provisionOptions) {
        return fail(QStringLiteral("--template, --units, --report, --retry-failed and "
                                   "--sequential belong to the provision command"));
    }
    // The test is on the raw --port text: any comma, even a trailing one that ports() would drop,
    // counts as a list.
    if (o.command != Command::Provision && o.command != Command::ProductionTest &&
        o.port.contains(QLatin1Char(',')))
        return fail(QStringLiteral("a list of ports belongs to the provision and production-test "
                                   "commands"));
    // report takes its input file as an argument and its output from --out, moved to file2;
    // outGiven is cleared for the general --out rule, and the extension is compared in lower case,
    // so REPORT.PDF passes.
    if (o.command == Command::Report) {
        if (positional.size() != 1 || !outGiven)
            return fail(QStringLiteral("report needs a file and --out: report FILE.dat --out "
                                       "REPORT.pdf"));
        o.file2 = o.file; // --out
        o.file = positional.takeFirst();
        outGiven = false;
        const QString out = o.file2.toLower();
        if (!out.endsWith(QLatin1String(".pdf")) && !out.endsWith(QLatin1String(".html")) &&
            !out.endsWith(QLatin1String(".htm")))
            return fail(QStringLiteral("report writes a .pdf or an .html file"));
        // Without --status or --log the report is made from the file alone, so naming a port or a
        // virtual device is refused.
        if (!o.reportStatus && !o.reportLog && (!o.virtualModel.isEmpty() || !o.port.isEmpty()))
            return fail(QStringLiteral("report talks to a device only for --status or --log"));
    } else if (o.reportStatus || o.reportLog) {
        return fail(QStringLiteral("--status and --log belong to the report command"));
    }
    // imageVersion counts as given when it is 0 or more; all four options are firmware-only, and
    // an image version is accepted only together with --image.
    const bool firmwareOptions =
        !o.image.isEmpty() || o.imageVersion >= 0 || o.old || o.restoreConfig;
    if (firmwareOptions && o.command != Command::Firmware)
        return fail(QStringLiteral("--image, --image-version, --old and --restore-config belong "
                                   "to the firmware command"));
    if (o.imageVersion >= 0 && o.image.isEmpty())
        return fail(QStringLiteral("--image-version needs --image"));
    // check takes exactly one file and no --out.
    if (o.command == Command::Check) {
        if (positional.size() != 1 || outGiven)
            return fail(QStringLiteral("check needs exactly one file: check FILE.dat"));
        o.file = positional.takeFirst();
    }
    // set needs the input file, at least one assignment and --out, which moves to file2. Example:
    // set a.dat X=1 Y=- --out b.dat gives file a.dat, file2 b.dat and assignments X=1 and Y=-;
    // "=1" or a bare "X" is refused, while "X=" with an empty value passes here.
    if (o.command == Command::Set) {
        if (positional.size() < 2 || !outGiven)
            return fail(QStringLiteral(
                "set needs a file, at least one NAME=VALUE and --out: set FILE.dat NAME=VALUE "
                "... --out NEW.dat"));
        o.file2 = o.file; // --out
        o.file = positional.takeFirst();
        for (const QString &a : std::as_const(positional)) {
            if (!a.contains(QLatin1Char('=')) || a.startsWith(QLatin1Char('=')))
                return fail(QStringLiteral("set takes NAME=VALUE, not \"%1\"").arg(a));
            o.assignments << a;
        }
        // Every remaining positional was taken as an assignment, and outGiven is cleared so the
        // later rules see no stray --out.
        positional.clear();
        outGiven = false;
    }
    // history list takes no ID; show and export need a positive entry number, and only export
    // takes --out, which exporting != outGiven enforces both ways; --device is only for list and
    // --json only for list and show.
    if (o.command == Command::History) {
        o.historyCommand = positional.isEmpty() ? QString() : positional.takeFirst();
        const bool list = o.historyCommand == QLatin1String("list");
        const bool show = o.historyCommand == QLatin1String("show");
        const bool exporting = o.historyCommand == QLatin1String("export");
        if (!list && !show && !exporting)
            return fail(QStringLiteral("history needs list, show ID or export ID --out FILE.dat"));
        if (!list) {
            bool number = false;
            // With no ID left, number stays false and the command fails; an ID such as 0 or -3 is
            // refused by the positive check.
            o.historyId = positional.isEmpty() ? 0 : positional.takeFirst().toLongLong(&number);
            if (!number || o.historyId <= 0)
                return fail(
                    QStringLiteral("history %1 needs an entry number").arg(o.historyCommand));
        }
        if (exporting != outGiven)
            return fail(QStringLiteral("--out belongs to history export, which needs it"));
        if (!o.device.isEmpty() && !list)
            return fail(QStringLiteral("--device belongs to history list"));
        if (o.json && exporting)
            return fail(QStringLiteral("--json belongs to history list and show"));
        outGiven = false;
    } else if (!o.device.isEmpty()) {
        return fail(QStringLiteral("--device belongs to history list"));
    }
    // Commands that work on files or the stored history never talk to a device, so --port and
    // --virtual are refused for them, and --show-secrets only for dump and diff.
    const bool onFiles = o.command == Command::Dump || o.command == Command::Diff ||
                         o.command == Command::Check || o.command == Command::Set ||
                         o.command == Command::History;
    if (o.showSecrets && o.command != Command::Dump && o.command != Command::Diff)
        return fail(QStringLiteral("--show-secrets belongs to the dump and diff commands"));
    if (onFiles && (!o.virtualModel.isEmpty() || !o.port.isEmpty()))
        return fail(QStringLiteral("%1 works on files only").arg(name));
    // Anything a command's block did not take is an error; commands with no block, such as clock,
    // restart or status, accept no positional arguments at all.
    if (!positional.isEmpty())
        return fail(QStringLiteral("unexpected argument \"%1\"").arg(positional.first()));
    // read and log write their result to the --out file.
    if (o.command == Command::Read && !outGiven)
        return fail(QStringLiteral("read needs --out FILE.dat"));
    if (o.command == Command::Log && !outGiven)
        return fail(QStringLiteral("log needs --out FILE.csv"));
    // Only read, log, tracker and converter still reach here with outGiven set, because the other
    // users of --out cleared it above; moving this check before those blocks would refuse them.
    if (outGiven && o.command != Command::Read && o.command != Command::Log &&
        o.command != Command::Tracker && o.command != Command::Converter)
        return fail(QStringLiteral("--out belongs to the read, log, set, history export, tracker "
                                   "read and converter read commands"));
    // --json is allowed only for the listed commands; iomodule write refuses it in its own block.
    if (o.json && o.command != Command::Identify && o.command != Command::Status &&
        o.command != Command::Log && o.command != Command::Modem && o.command != Command::Dump &&
        o.command != Command::Diff && o.command != Command::Check &&
        o.command != Command::History && o.command != Command::IoModule &&
        o.command != Command::Doctor)
        return fail(QStringLiteral("--json belongs to the identify, dump, diff, check, history, "
                                   "status, log, modem, doctor and iomodule read commands"));
    // doctor examines the serial ports, so --virtual is refused while --port is allowed.
    if (o.command == Command::Doctor && !o.virtualModel.isEmpty())
        return fail(QStringLiteral("doctor looks at the serial ports only"));
    if (o.watch && o.command != Command::Status)
        return fail(QStringLiteral("--watch belongs to the status command"));
    // --force only loosens the checks of write and set.
    if (o.force && o.command != Command::Write && o.command != Command::Set)
        return fail(QStringLiteral("--force belongs to the write and set commands"));
    // --edition is accepted only by the commands that read or lay out a configuration: identify,
    // read, write, dump and diff.
    if (!o.edition.isEmpty() && o.command != Command::Identify && o.command != Command::Read &&
        o.command != Command::Write && o.command != Command::Dump && o.command != Command::Diff)
        return fail(QStringLiteral("--edition belongs to the identify, read, write, dump and diff "
                                   "commands"));
    // --firmware sets only the virtual device's firmware, and a real port cannot be combined with
    // a virtual device.
    if (firmwareGiven && o.virtualModel.isEmpty())
        return fail(QStringLiteral("--firmware needs --virtual"));
    if (!o.virtualModel.isEmpty() && !o.port.isEmpty())
        return fail(QStringLiteral("--port and --virtual exclude each other"));
    return o;
}

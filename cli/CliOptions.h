#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// brandok-cli's command line. Parsing never touches a device or a file.
struct CliOptions {
    enum class Command {
        None,
        Identify,
        Read,
        Write,
        Clock,
        Restart,
        Dump,
        Diff,
        Check,
        Set,
        History,
        Status,
        Log,
        Modem,
        Sim,
        Firmware,
        Voice,
        IoModule,
        Provision,
        Doctor,
        Report,
        ProductionTest,
        Tracker,
        Converter
    };

    Command command = Command::None;
    QString port;         // empty: the stored "comport"
    QString settingsFile; // --settings
    double timeoutSeconds = 20;
    bool timeoutGiven = false;
    // production-test: the test type (0 NEW, 1 NEW/REPAIR, 2 REPAIR), the number the voice call
    // dials, the remark, the operator's answers one per line (else the terminal), and the
    // configuration its "ALL download" writes (else the defaults of an empty device).
    int testType = 0;
    QString testPhone;
    QString testRemark;
    QString answersFile;
    QString configFile;
    bool gps = false; // 4800 baud instead of 9600
    bool trace = false;
    QString link;             // --link usb|bluetooth; empty: the stored "USB_BLUE"
    bool json = false;        // identify, dump, diff, status, log
    bool watch = false;       // status: every round until interrupted
    QString modemFunction;    // modem: "imei" or "info"
    QString simFunction;      // sim: "read" (file: --out) or "write" (file: the list to write)
    QString ioModuleFunction; // iomodule: "read" or "write" (write: file)
    bool showSecrets = false; // dump, diff: codes and passwords unmasked
    bool force = false;       // write: a file made for another device family, or one that fails the
                              // checks before a write; set: a result that fails them
    bool help = false;
    bool version = false;
    QString virtualModel;  // --virtual: an in-process device instead of a port
    int firmware = -1;     // --firmware, with --virtual only
    QString file;          // read and log: --out, write: the file to send, dump and diff: the first
    QString file2;         // diff: the second file; set: --out
    QString image;         // firmware: --image, in place of the chosen slot's image
    int imageVersion = -1; // firmware: --image-version, in place of the slot's version
    bool old = false;      // firmware: --old, also over newer firmware
    // firmware: --restore-config, the configuration kept before the update is written back
    // when the new firmware changed it
    bool restoreConfig = false;
    QString moduleAction;      // tracker, converter: read or write
    QString voiceTarget;       // voice: message1 ... message7, siren, dtmf, menu
    QStringList assignments;   // set: NAME=VALUE
    QString historyCommand;    // history: list, show or export
    qint64 historyId = 0;      // history show and export
    QString device;            // history list --device: a text the device's identity contains
    QString units;             // provision: --units, one unit a row
    QString reportDir;         // provision: --report, where the batch report is kept
    bool retryFailed = false;  // provision: units reported as failed are tried again
    bool sequential = false;   // provision: one unit after another, also on several ports
    bool reportStatus = false; // report --status: the module status from the device
    bool reportLog = false;    // report --log: the last events from the device
    // --edition: "compact" or "compact-lite" serves the device or the files through the compact
    // editions' field layout; empty: chosen by the device's (or the file's) family.
    QString edition;

    // The ports of --port: a list separated by commas names one port for each unit in turn.
    QStringList ports() const;
    // production-test: the files of --answers, separated by commas as the ports are, one for
    // each port in the same order.
    QStringList answersFiles() const;

    // nullopt and *error filled on a usage error.
    static std::optional<CliOptions> parse(const QStringList &arguments, QString *error);
    static QString usage();
    static QString commandName(Command command);
};

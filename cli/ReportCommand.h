#pragma once

#include "CliOptions.h"

#include <QByteArray>
#include <QList>
#include <QString>

class ConfigFile;

// `brandok-cli report`: the handover report of a configuration file as PDF or HTML, with the
// device's module status and last events when they were read.
namespace ReportCommand {

struct DeviceData {
    QString device;    // what identified itself; empty: the file's own family
    QByteArray status; // one status round; empty: none
    int family = 0;
    int firmware = 0;
    QList<QByteArray> records; // the event log as read
};

// Writes the report; on failure *message says why (the exit code is then 5).
int write(const CliOptions &options, const ConfigFile &file, const DeviceData &data,
          QString *message);
// The report of the file alone.
int run(const CliOptions &options);

} // namespace ReportCommand

/*
 * Builds the handover report's input from a configuration file plus any device data, and has
 * ReportDocument write it to options.file2. run loads options.file and reports it with empty
 * device data; write returns CliRun::Success or CliRun::FileError and leaves the text for the user
 * in *message.
 */
#include "ReportCommand.h"

#include "CliRun.h"
#include "Console.h"
#include "FormCommands.h"
#include "app/Clock.h"
#include "app/DeviceFamily.h"
#include "config/ConfigFile.h"
#include "i18n/BrandRecord.h"
#include "i18n/Edition.h"
#include "link/MemoryMap.h"
#include "print/ReportDocument.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace ReportCommand {

namespace {
QByteArray logoPng()
{
    QFile logo(QStringLiteral(":/images/logo.png"));
    // A missing logo resource gives empty bytes, which are still passed to the writer.
    return logo.open(QIODevice::ReadOnly) ? logo.readAll() : QByteArray();
}
} // namespace

int write(const CliOptions &options, const ConfigFile &file, const DeviceData &data,
          QString *message)
{
    const BrandRecord brand = BrandRecord::forCode(Edition{}.brandCode);
    HandoverReport::Input input;
    input.title = brand.readerTitle;
    input.languageCode = 1; // the tool speaks English
    input.date = Clock::system().now();
    input.form = FormCommands::formOf(file);
    input.layout = FormCommands::layoutFor(options, file.image.at(MemoryMap::DeviceFamily));
    input.device = data.device;
    // With no identified device the name comes from the file's family and file name: an
    // unrecognised family 7 in "a.cfg" gives "family 7 (a.cfg)".
    if (input.device.isEmpty()) {
        const int family = file.image.at(MemoryMap::DeviceFamily);
        const QString name = DeviceFamily::recognisedName(family, brand);
        input.device = QStringLiteral("%1 (%2)").arg(
            name.isEmpty() ? QStringLiteral("family %1").arg(family) : name,
            QFileInfo(options.file).fileName());
    }
    // The status is decoded only when a status round was read.
    if (!data.status.isEmpty())
        input.status = StatusReport::decode(data.status, data.family, data.firmware);
    QList<EventRecord::Row> rows;
    for (const QByteArray &record : data.records)
        rows << EventRecord::decode(record, EventRecord::PageCaptions::english());
    // Newest first, whatever order the device keeps them in.
    std::stable_sort(
        rows.begin(), rows.end(),
        [](const EventRecord::Row &a, const EventRecord::Row &b) { return a.date > b.date; });
    input.events = rows;
    QString error;
    if (!ReportDocument::write(input, logoPng(), options.file2, &error)) {
        *message = error;
        return CliRun::FileError;
    }
    *message = QStringLiteral("Report of %1 written to %2")
                   .arg(input.device, QDir::toNativeSeparators(options.file2));
    return CliRun::Success;
}

int run(const CliOptions &options)
{
    ConfigFile file;
    if (const ConfigFile::Result loaded = file.load(options.file); !loaded) {
        Console::printError(loaded.error);
        return CliRun::FileError;
    }
    QString message;
    const int code = write(options, file, {}, &message);
    if (code != CliRun::Success) {
        Console::printError(message);
        return code;
    }
    // A failure to print the result turns a written report into CliRun::FileError.
    return Console::printResult(message + QLatin1Char('\n')) ? code : int(CliRun::FileError);
}

} // namespace ReportCommand

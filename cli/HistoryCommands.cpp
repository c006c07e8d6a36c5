/*
 * Serves the history subcommands on a stored history. run checks that the file exists, opens the
 * HistoryStore and dispatches to list, show or exportEntry, each of which reads entries or saved
 * device images from the store. Output goes through Console, as one compact JSON document per
 * command with --json or as text lines otherwise. show rebuilds the settings of two saved images
 * through FormCommands (image to file to form) and compares them with SettingsCompare. Every
 * failure prints its problem text and exits with code 5.
 */
#include "HistoryCommands.h"

#include "Console.h"
#include "FormCommands.h"
#include "app/DeviceFamily.h"
#include "config/ConfigFile.h"
#include "history/HistoryStore.h"
#include "history/SettingsCompare.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>

namespace HistoryCommands {

namespace {

constexpr int FileError = 5;

// Prints the problem and hands back the exit code, so each failure path can return error(...) in
// one step.
int error(const QString &text)
{
    Console::printError(text);
    return FileError;
}

void print(const QString &text)
{
    Console::printResult(text);
}

QString timeText(const QDateTime &time)
{
    return time.toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss 'UTC'"));
}

QJsonObject toJson(const HistoryStore::Entry &e)
{
    return {{"id", e.id},
            {"time", e.time.toUTC().toString(Qt::ISODate)},
            {"operation", HistoryStore::operationName(e.operation)},
            {"family", e.family},
            {"firmware", e.firmware},
            {"customerName", e.customerName},
            {"gsmNumber", e.gsmNumber},
            {"accountCode", e.accountCode},
            {"programVersion", e.programVersion},
            {"note", e.note}};
}

// Placeholders fill in order, and a multi-argument arg() fills the next ones at once. For example,
// firmware 123 prints as 12.3, and %9 stays empty unless there is a note, which then shows as "
// (note)".
QString line(const HistoryStore::Entry &e)
{
    return QStringLiteral("%1  %2  %3  family %4, firmware %5  %6 / %7 / %8%9\n")
        .arg(e.id)
        .arg(timeText(e.time), HistoryStore::operationName(e.operation))
        .arg(e.family)
        .arg(QString::number(e.firmware / 10.0, 'f', 1), e.customerName, e.gsmNumber, e.accountCode,
             e.note.isEmpty() ? QString() : QStringLiteral("  (%1)").arg(e.note));
}

int list(const CliOptions &o, HistoryStore &store)
{
    QString problem;
    // A non-empty problem means the store could not be read. An empty list with no problem prints
    // nothing and still succeeds.
    const QList<HistoryStore::Entry> entries = store.list(o.device, &problem);
    if (!problem.isEmpty())
        return error(problem);
    if (o.json) {
        QJsonArray array;
        for (const auto &e : entries)
            array.append(toJson(e));
        print(QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact)) +
              QLatin1Char('\n'));
    } else {
        QString out;
        for (const auto &e : entries)
            out += line(e);
        print(out);
    }
    return 0;
}

int show(const CliOptions &o, HistoryStore &store)
{
    QString problem;
    const std::optional<HistoryStore::Entry> entry = store.entry(o.historyId, &problem);
    if (!entry)
        return error(problem);
    MemoryImage image;
    if (!store.image(entry->id, &image, &problem))
        return error(problem);
    // What changed against the entry before it of the same device.
    std::optional<HistoryStore::Entry> previous;
    // Takes the first entry the list yields with a smaller id and the same device key, skipping
    // failed sends. Which earlier entry this is follows the order store.list returns.
    for (const auto &e : store.list({}, &problem))
        if (e.id < entry->id && e.deviceKey() == entry->deviceKey() &&
            e.operation != HistoryStore::Operation::FailedSend) {
            previous = e;
            break;
        }
    QList<SettingsCompare::Change> changes;
    if (previous) {
        MemoryImage before;
        if (!store.image(previous->id, &before, &problem))
            return error(problem);
        // Both images go through the same image-to-form path, so the differences are in setting
        // names and shown values rather than raw bytes.
        changes =
            SettingsCompare::differences(FormCommands::formOf(FormCommands::fileOfImage(before)),
                                         FormCommands::formOf(FormCommands::fileOfImage(image)));
    }
    if (o.json) {
        QJsonObject object = toJson(*entry);
        // JSON null when there is no earlier entry; changes is then an empty array.
        object.insert("previous", previous ? QJsonValue(previous->id) : QJsonValue());
        QJsonArray array;
        for (const auto &c : changes)
            array.append(QJsonObject{{"name", c.name}, {"a", c.a}, {"b", c.b}});
        object.insert("changes", array);
        print(QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact)) +
              QLatin1Char('\n'));
        return 0;
    }
    QString out = line(*entry);
    out += QStringLiteral("program %1\n").arg(entry->programVersion);
    if (!previous) {
        out += QStringLiteral("first entry of this device\n");
    } else {
        out += QStringLiteral("changes against entry %1: %2\n")
                   .arg(previous->id)
                   .arg(changes.isEmpty() ? QStringLiteral("none")
                                          : SettingsCompare::summary(changes));
        for (const auto &c : changes)
            out += QStringLiteral("  %1: %2 -> %3\n").arg(c.name, c.a, c.b);
    }
    print(out);
    return 0;
}

int exportEntry(const CliOptions &o, HistoryStore &store)
{
    MemoryImage image;
    QString problem;
    if (!store.image(o.historyId, &image, &problem))
        return error(problem);
    ConfigFile file = FormCommands::fileOfImage(image);
    const ConfigFile::Result saved = file.save(o.file);
    if (!saved)
        return error(saved.error);
    print(QStringLiteral("Entry %1 saved as %2\n")
              .arg(o.historyId)
              .arg(QDir::toNativeSeparators(o.file)));
    return 0;
}

} // namespace

int run(const CliOptions &options, const QString &historyPath)
{
    // Looking never creates a history where none was kept.
    if (!QFileInfo::exists(historyPath)) {
        // With no history file, list reports an empty history by printing nothing and exiting 0.
        // show and export need an entry, so they fail with code 5.
        if (options.historyCommand == QLatin1String("list"))
            return 0;
        return error(
            QStringLiteral("no history is kept at %1").arg(QDir::toNativeSeparators(historyPath)));
    }
    HistoryStore store(historyPath);
    QString problem;
    if (!store.open(&problem))
        return error(problem);
    // Any command other than show or export falls through to list.
    if (options.historyCommand == QLatin1String("show"))
        return show(options, store);
    if (options.historyCommand == QLatin1String("export"))
        return exportEntry(options, store);
    return list(options, store);
}

} // namespace HistoryCommands

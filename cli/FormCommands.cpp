#include "FormCommands.h"

#include "session/DeviceDocument.h"

#include "Console.h"
#include "SecurityCodeSource.h"
#include "config/ConfigFile.h"
#include "config/FormCodec.h"
#include "config/FormSettings.h"
#include "config/TextCodec.h"
#include "history/CompareSource.h"
#include "history/SendChanges.h"
#include "history/SettingCaptions.h"
#include "history/SettingsCompare.h"
#include "link/MemoryMap.h"
#include "session/DeviceDocument.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>

#include <cstring>

namespace FormCommands {

namespace {

constexpr int Differ = 1;
constexpr int HasErrors = 1;
constexpr int UsageError = 2;
constexpr int FileError = 5;
constexpr int FailsChecks = 7;

QString json(const QString &text)
{
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}

// A value on one line of the text form: device texts can hold any byte, so control characters
// show as \xNN and the backslash itself as \\, which keeps every line readable and unambiguous.
QString escaped(const QString &value)
{
    QString out;
    out.reserve(value.size());
    for (const QChar c : value) {
        if (c.unicode() < 0x20)
            out += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else if (c == QLatin1Char('\\'))
            out += QStringLiteral("\\\\");
        else
            out += c;
    }
    return out;
}

QString shown(const FormSettings::Setting &s, bool showSecrets)
{
    return s.secret && !showSecrets && !s.value.isEmpty() ? QStringLiteral("****") : s.value;
}

bool load(const QString &path, ConfigFile &file)
{
    const ConfigFile::Result result = file.load(path);
    if (!result)
        Console::printError(result.error);
    return result.ok;
}

int dump(const CliOptions &o)
{
    ConfigFile file;
    if (!load(o.file, file))
        return FileError;
    const FormLayout layout = layoutFor(o, file.image.at(255));
    QList<FormSettings::Setting> settings = FormSettings::list(formOf(file, layout));
    settings.removeIf([layout](const FormSettings::Setting &s) {
        return !CompactLayout::showsSetting(layout, s.name);
    });
    QString out;
    if (o.json) {
        QStringList members;
        for (const auto &s : settings)
            members << json(s.name) + QLatin1Char(':') + json(shown(s, o.showSecrets));
        out = QLatin1Char('{') + members.join(QLatin1Char(',')) + QStringLiteral("}\n");
    } else {
        for (const auto &s : settings)
            out += s.name + QStringLiteral(" = ") + escaped(shown(s, o.showSecrets)) +
                   QLatin1Char('\n');
    }
    return Console::printResult(out) ? 0 : FileError;
}

int diff(const CliOptions &o)
{
    ConfigFile a;
    ConfigFile b;
    if (!load(o.file, a) || !load(o.file2, b))
        return FileError;
    // Compared through the first file's layout: a field it leaves alone is no difference.
    const FormLayout layout = layoutFor(o, a.image.at(255));
    QList<SettingsCompare::Change> differences =
        SettingsCompare::differences(formOf(a, layout), formOf(b, layout), o.showSecrets);
    differences.removeIf([layout](const SettingsCompare::Change &c) {
        return !CompactLayout::showsSetting(layout, c.name);
    });
    QString out;
    if (o.json) {
        QStringList items;
        for (const auto &d : differences)
            items << QStringLiteral("{\"name\":%1,\"a\":%2,\"b\":%3}")
                         .arg(json(d.name), json(d.a), json(d.b));
        out = QLatin1Char('[') + items.join(QLatin1Char(',')) + QStringLiteral("]\n");
    } else {
        out = differencesText(differences);
    }
    if (!Console::printResult(out))
        return FileError;
    return differences.isEmpty() ? 0 : Differ;
}

QString severityName(WriteChecks::Severity severity)
{
    return severity == WriteChecks::Severity::Error ? QStringLiteral("error")
                                                    : QStringLiteral("warning");
}

// What a write of the file changes by the send rules alone: the file against the bytes a
// write sends (as to a device of the file's own family).
QList<SendChanges::Change> sendRuleChanges(const ConfigFile &file)
{
    MemoryImage sent = file.image;
    packForSend(file, sent, file.image.at(MemoryMap::DeviceFamily), QString());
    const CommunicatorForm asFiled = formOf(file);
    return SendChanges::list(asFiled, formOf(fileOfImage(sent)), asFiled, {});
}

QString sendRuleText(const SendChanges::Change &c)
{
    return QStringLiteral("%1: %2: %3 -> %4 (a write changes it by the send rules)")
        .arg(SettingsCompare::pageCaption(c.name), SettingCaptions::caption(c.name),
             SettingCaptions::value(c.name, c.before), SettingCaptions::value(c.name, c.after));
}

int check(const CliOptions &o)
{
    ConfigFile file;
    if (!load(o.file, file))
        return FileError;
    const QList<WriteChecks::Finding> findings = checkFile(file);
    const QList<SendChanges::Change> rules = sendRuleChanges(file);
    if (o.json) {
        QStringList items;
        for (const auto &f : findings)
            items << QStringLiteral("{\"rule\":%1,\"severity\":%2,\"setting\":%3,\"message\":%4}")
                         .arg(json(f.id()), json(severityName(f.severity)), json(f.setting),
                              json(f.message));
        for (const SendChanges::Change &c : rules)
            items << QStringLiteral("{\"rule\":\"send-rule\",\"severity\":\"note\",\"setting\":%1,"
                                    "\"message\":%2}")
                         .arg(json(c.name), json(sendRuleText(c)));
        if (!Console::printResult(QLatin1Char('[') + items.join(QLatin1Char(',')) +
                                  QStringLiteral("]\n")))
            return FileError;
    } else {
        QString text = findingsText(findings);
        for (const SendChanges::Change &c : rules)
            text += QStringLiteral("note: ") + sendRuleText(c) + QStringLiteral(" [send-rule]\n");
        if (!Console::printResult(text))
            return FileError;
    }
    return WriteChecks::hasErrors(findings) ? HasErrors : 0;
}

// The form packed into a copy of the file's image, as a save packs it.
MemoryImage packed(const DeviceDocument::Device &device, const CommunicatorForm &form,
                   const MemoryImage &original)
{
    DeviceDocument document(device);
    document.form() = form;
    MemoryImage image = original;
    document.pack(image);
    document.packCallerList(image);
    return image;
}

int set(const CliOptions &o)
{
    ConfigFile file;
    if (!load(o.file, file))
        return FileError;
    QSet<QString> secrets;
    {
        DeviceDocument shown = DeviceDocument::ofImage(file.image);
        shown.decodeFile(shown.image(), file.customer);
        for (const FormSettings::Setting &s : FormSettings::list(shown.form()))
            if (s.secret)
                secrets.insert(s.name);
    }
    QList<Assignment> assignments;
    for (const QString &assignment : o.assignments) {
        const QString name = assignment.section(QLatin1Char('='), 0, 0);
        QString value = assignment.section(QLatin1Char('='), 1);
        // "-" asks for the value where no process list shows it.
        if (value == QLatin1String("-")) {
            const std::optional<QString> typed =
                SecurityCodeSource::readSecret(QStringLiteral("%1: ").arg(name));
            if (!typed) {
                Console::printError(
                    QStringLiteral("no value for %1 on the input; %2 is not written")
                        .arg(name, o.file2));
                return UsageError;
            }
            value = *typed;
        } else if (secrets.contains(name) && !value.isEmpty()) {
            Console::printError(
                QStringLiteral("warning: %1 stands on the command line, where the process list "
                               "shows it; %1=- asks for it instead")
                    .arg(name));
        }
        assignments.append({name, value});
    }
    Applied applied = apply(file, assignments, o.force, o.showSecrets);
    Console::printMessage(findingsText(applied.findings));
    if (applied.code != 0) {
        Console::printError(QStringLiteral("%1; %2 is not written%3")
                                .arg(applied.error, o.file2,
                                     applied.code == FailsChecks && !applied.findings.isEmpty() &&
                                             WriteChecks::hasErrors(applied.findings) && !o.force
                                         ? QStringLiteral(" (--force writes it anyway)")
                                         : QString()));
        return applied.code;
    }
    const ConfigFile::Result saved = applied.file->save(o.file2);
    if (!saved) {
        Console::printError(saved.error);
        return FileError;
    }
    return 0;
}

} // namespace

int run(const CliOptions &options)
{
    switch (options.command) {
    case CliOptions::Command::Diff:
        return diff(options);
    case CliOptions::Command::Check:
        return check(options);
    case CliOptions::Command::Set:
        return set(options);
    default:
        return dump(options);
    }
}

namespace {

// Every byte where two images differ, a block of them compared at a time; `each` gets the
// index of every differing byte.
template <class Each> void forEachDifference(QByteArrayView a, QByteArrayView b, Each each)
{
    constexpr qsizetype Block = 4096;
    const char *x = a.data();
    const char *y = b.data();
    for (qsizetype at = 0; at < a.size(); at += Block) {
        const qsizetype n = std::min(Block, a.size() - at);
        if (std::memcmp(x + at, y + at, size_t(n)) == 0)
            continue;
        for (qsizetype i = at; i < at + n; ++i)
            if (x[i] != y[i])
                each(int(i));
    }
}

// The indices where two images differ.
QList<int> differences(const MemoryImage &a, const MemoryImage &b)
{
    QList<int> out;
    forEachDifference(a.bytes(), b.bytes(), [&](int i) { out.append(i); });
    return out;
}

} // namespace

struct Applier::State {
    ConfigFile file;
    FormContext context;
    CommunicatorForm before;
    MemoryImage packedBefore;  // `before` packed over the file's image, as a save packs it
    MemoryImage encodedBefore; // the same without the caller list
    QSet<QString> secrets;
    bool force = false;
    bool showSecrets = false;
    // Scratch copies of the file's image, each given back as it was after every apply(): one
    // receives the packed result, the other the file made of it for the read-back. Where they
    // can come to differ from the file is known beforehand: where the file's own form packs
    // otherwise than the file holds, where a result differs from that, and (a read-back
    // rewrites the device's accent bytes of texts in place) where the file holds such a byte.
    mutable MemoryImage packing;
    mutable MemoryImage rereading;
    QList<int> encodedMoves;
    QList<int> packedMoves;
    QList<int> accentBytes;
};

Applier::Applier(const ConfigFile &file, bool force, bool showSecrets)
{
    auto state = std::make_unique<State>();
    state->file = file;
    DeviceDocument document = DeviceDocument::ofImage(file.image);
    document.decodeFile(document.image(), file.customer);
    state->context = document.context();
    state->before = document.form();
    state->packedBefore = packed(document.device(), state->before, file.image);
    state->encodedBefore = file.image;
    FormCodec::encode(state->before, state->encodedBefore, state->context);
    for (const FormSettings::Setting &s : FormSettings::list(state->before))
        if (s.secret)
            state->secrets.insert(s.name);
    state->force = force;
    state->showSecrets = showSecrets;
    state->packing = file.image;
    state->packing.set(0, file.image.at(0)); // a copy of its own, not shared with the file
    state->rereading = state->packing;
    state->rereading.set(0, file.image.at(0));
    state->encodedMoves = differences(state->encodedBefore, file.image);
    state->packedMoves = differences(state->packedBefore, file.image);
    const QByteArray &bytes = file.image.bytes();
    for (int i = 0; i < bytes.size(); ++i)
        if (TextCodec::fromDeviceAccent(std::uint8_t(bytes[i])) != std::uint8_t(bytes[i]))
            state->accentBytes.append(i);
    m_state = std::move(state);
}

Applier::~Applier() = default;

Applied Applier::apply(const QList<Assignment> &assignments, bool withFile) const
{
    const State &s = *m_state;
    Applied applied;
    CommunicatorForm after = s.before;
    QList<FormSettings::Assignment> named;
    for (const Assignment &a : assignments)
        named.append({a.name, a.value});
    if (const QString error = FormSettings::assign(after, named); !error.isEmpty()) {
        applied.code = UsageError;
        applied.error = error;
        return applied;
    }
    applied.findings = WriteChecks::check(after, s.context.modelCode);
    if (WriteChecks::hasErrors(applied.findings) && !s.force) {
        applied.code = FailsChecks;
        applied.error = QStringLiteral("the result fails the checks before a write");
        return applied;
    }
    // Only the bytes the named settings move change: packing the form applies the send rules
    // (unticking recipients of blank numbers and the like), which must not creep into a file
    // that only one setting was asked to change. The caller list is packed only when it
    // changed: otherwise it packs to the same bytes before and after, and the rest of the
    // images are compared.
    const bool callersChanged = after.callers != s.before.callers;
    MemoryImage &to = s.packing;
    FormCodec::encode(after, to, s.context);
    if (callersChanged)
        FormCodec::encodeCallerList(after, to, s.context);
    std::optional<ConfigFile> out;
    if (withFile)
        out = s.file;
    MemoryImage &result = s.rereading;
    const MemoryImage &from = callersChanged ? s.packedBefore : s.encodedBefore;
    const QList<int> moved = differences(from, to);
    for (const int i : moved) {
        if (out)
            out->image.set(i, to.at(i));
        if (!assignments.isEmpty())
            result.set(i, to.at(i));
    }
    const auto giveBack = [&s](MemoryImage &image, const QList<int> &indices) {
        for (const int i : indices)
            image.set(i, s.file.image.at(i));
    };
    giveBack(to, moved);
    giveBack(to, callersChanged ? s.packedMoves : s.encodedMoves);
    std::array<QString, ConfigFile::CustomerFieldCount> customer = s.file.customer;
    for (int i = 0; i < ConfigFile::CustomerFieldCount; ++i)
        if (s.before.customer[i] != after.customer[i])
            customer[i] = after.customer[i];
    if (out)
        out->customer = customer;

    // A value the device cannot hold (a send rule clears it, a field cuts it) is refused
    // rather than saved as something else. The file is read back as an opened file is
    // (FormCodec::decodeFile), its caller list only when that was named.
    if (!assignments.isEmpty()) {
        CommunicatorForm reread;
        reread.customer = customer;
        FormCodec::decode(result, reread, s.context);
        if (callersChanged)
            FormCodec::decodeCallerList(result, reread, s.context);
        giveBack(result, moved);
        giveBack(result, s.accentBytes);
        QSet<QString> names;
        for (const Assignment &a : assignments)
            names.insert(a.name);
        const QHash<QString, QString> wanted = FormSettings::values(after, names);
        const QHash<QString, QString> held = FormSettings::values(reread, names);
        for (const Assignment &a : assignments) {
            if (held.value(a.name) == wanted.value(a.name))
                continue;
            // A code or password stays off the screen and out of logs here too.
            const auto shown = [&](const QString &v) {
                return s.secrets.contains(a.name) && !v.isEmpty() && !s.showSecrets
                           ? QStringLiteral("****")
                           : v;
            };
            applied.code = FailsChecks;
            applied.error =
                QStringLiteral("the file cannot hold %1 = %2 (it would read back as "
                               "\"%3\")")
                    .arg(a.name, shown(wanted.value(a.name)), shown(held.value(a.name)));
            return applied;
        }
    }
    applied.file = std::move(out);
    return applied;
}

Applied apply(const ConfigFile &file, const QList<Assignment> &assignments, bool force,
              bool showSecrets)
{
    return Applier(file, force, showSecrets).apply(assignments);
}

CommunicatorForm formOf(const ConfigFile &file, FormLayout layout)
{
    return CompareSource::formOf(file, layout);
}

FormLayout layoutFor(const CliOptions &options, int family)
{
    return options.edition.isEmpty() ? CompactLayout::defaultFor(family)
                                     : CompactLayout::fromName(options.edition);
}

QString differencesText(const QList<SettingsCompare::Change> &differences)
{
    QString out;
    for (const auto &d : differences)
        out += d.name + QStringLiteral(": ") + escaped(d.a) + QStringLiteral(" -> ") +
               escaped(d.b) + QLatin1Char('\n');
    return out;
}

ConfigFile fileOfImage(const MemoryImage &image)
{
    return CompareSource::fileOf(image);
}

QList<WriteChecks::Finding> checkFile(const ConfigFile &file, FormLayout layout)
{
    QList<WriteChecks::Finding> findings =
        WriteChecks::check(formOf(file, layout), file.image.at(255)); // the DeviceFamily byte
    findings.removeIf([layout](const WriteChecks::Finding &f) {
        return !f.setting.isEmpty() && !CompactLayout::showsSetting(layout, f.setting);
    });
    return findings;
}

QString findingsText(const QList<WriteChecks::Finding> &findings)
{
    QString out;
    for (const auto &f : findings)
        out += severityName(f.severity) + QStringLiteral(": ") + f.message + QStringLiteral(" [") +
               f.id() + QStringLiteral("]\n");
    return out;
}

void packForSend(const ConfigFile &file, MemoryImage &image, int modelCode,
                 const QString &companyText, FormLayout layout)
{
    DeviceDocument document({.modelCode = modelCode, .companyText = companyText, .layout = layout});
    document.decodeFile(image, file.customer);
    document.packForSend(image);
}

} // namespace FormCommands

#include "FormCommands.h"

#include "Console.h"
#include "config/ConfigFile.h"
#include "config/FormCodec.h"
#include "config/FormSettings.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>

namespace FormCommands {

namespace {

constexpr int FileError = 5;
constexpr int Differ = 1;

FormContext contextFor(const MemoryImage &image)
{
    FormContext context;
    context.modelCode = image.at(255); // the file's DeviceFamily byte
    return context;
}

// The form a file shows when the window opens it.
CommunicatorForm formOf(const ConfigFile &file)
{
    CommunicatorForm form;
    MemoryImage image = file.image;
    FormCodec::decodeFile(image, file.customer, form, contextFor(image));
    return form;
}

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
    const QList<FormSettings::Setting> settings = FormSettings::list(formOf(file));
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
    const CommunicatorForm formA = formOf(a);
    const CommunicatorForm formB = formOf(b);
    QSet<QString> secrets;
    for (const auto &s : FormSettings::list(formA))
        if (s.secret)
            secrets.insert(s.name);
    const QList<FormSettings::Difference> differences = FormSettings::differences(formA, formB);
    auto mask = [&](const QString &name, const QString &value) {
        return secrets.contains(name) && !o.showSecrets && !value.isEmpty() ? QStringLiteral("****")
                                                                            : value;
    };
    QString out;
    if (o.json) {
        QStringList items;
        for (const auto &d : differences)
            items << QStringLiteral("{\"name\":%1,\"a\":%2,\"b\":%3}")
                         .arg(json(d.name), json(mask(d.name, d.a)), json(mask(d.name, d.b)));
        out = QLatin1Char('[') + items.join(QLatin1Char(',')) + QStringLiteral("]\n");
    } else {
        for (const auto &d : differences)
            out += d.name + QStringLiteral(": ") + escaped(mask(d.name, d.a)) +
                   QStringLiteral(" -> ") + escaped(mask(d.name, d.b)) + QLatin1Char('\n');
    }
    if (!Console::printResult(out))
        return FileError;
    return differences.isEmpty() ? 0 : Differ;
}

} // namespace

int run(const CliOptions &options)
{
    return options.command == CliOptions::Command::Diff ? diff(options) : dump(options);
}

void packForSend(const ConfigFile &file, MemoryImage &image, int modelCode,
                 const QString &companyText)
{
    CommunicatorForm form;
    FormContext context;
    context.modelCode = modelCode;
    context.companyText = companyText;
    FormCodec::decodeFile(image, file.customer, form, context);
    FormCodec::encodeForSend(form, image, context);
}

} // namespace FormCommands

/*
 * Drives one iomodule read or write over an IoModuleExchange. The constructor connects the
 * exchange's four outcome signals to the finish callback, start picks read or write, and the
 * exchange's answer ends the command with an exit code and text. loadFile and text convert between
 * a JSON outputs file, an IoModuleConfig and printed lines.
 */
#include "IoModuleCommand.h"

#include "CliRun.h"
#include "Console.h"
#include "config/UserFile.h"

#include <QDir>
#include <QJsonDocument>

IoModuleCommand::IoModuleCommand(SerialLink &link, Scheduler &scheduler, const CliOptions &options,
                                 Finish finish, QObject *parent)
    : QObject(parent), m_options(options), m_finish(std::move(finish)), m_exchange(link, scheduler)
{
    // Each outcome signal calls m_finish once. A failed send or read maps to CliRun::NoAnswer with
    // the exchange's reason.
    connect(&m_exchange, &IoModuleExchange::sent, this, [this] {
        m_finish(CliRun::Success, QStringLiteral("Wrote the outputs of %1 to the I/O module; it "
                                                 "acknowledged them")
                                      .arg(QDir::toNativeSeparators(m_options.file)));
    });
    connect(&m_exchange, &IoModuleExchange::sendFailed, this, [this](const QString &reason) {
        m_finish(CliRun::NoAnswer, QStringLiteral("iomodule write failed: %1").arg(reason));
    });
    connect(&m_exchange, &IoModuleExchange::readCompleted, this,
            [this](const IoModuleConfig &config) {
                // With --json the config prints as one compact JSON line; otherwise chopped(1)
                // drops the text's last newline.
                m_finish(CliRun::Success,
                         m_options.json
                             ? QString::fromUtf8(
                                   QJsonDocument(config.toJson()).toJson(QJsonDocument::Compact))
                             : text(config).chopped(1));
            });
    connect(&m_exchange, &IoModuleExchange::readFailed, this, [this](const QString &reason) {
        m_finish(CliRun::NoAnswer, QStringLiteral("iomodule read failed: %1").arg(reason));
    });
}

std::optional<IoModuleConfig> IoModuleCommand::loadFile(const QString &path, QString *error)
{
    const QString shown = QDir::toNativeSeparators(path);
    // An outputs file is small: eight outputs of a few words each.
    const UserFile::Contents file = UserFile::readAll(path, {"an outputs file", 1 << 16});
    if (!file.ok()) {
        *error = file.error;
        return std::nullopt;
    }
    QJsonParseError parse;
    const QJsonDocument document = QJsonDocument::fromJson(file.bytes, &parse);
    // Valid JSON that is an array or a bare value gets its own reason, since parse.error then
    // reports nothing.
    if (parse.error != QJsonParseError::NoError || !document.isObject()) {
        *error =
            QStringLiteral("%1: not a JSON object (%2)")
                .arg(shown, parse.error != QJsonParseError::NoError ? parse.errorString()
                                                                    : QStringLiteral("a list "
                                                                                     "or value"));
        return std::nullopt;
    }
    QString reason;
    const auto config = IoModuleConfig::fromJson(document.object(), &reason);
    if (!config)
        *error = QStringLiteral("%1: %2").arg(shown, reason);
    return config;
}

QString IoModuleCommand::text(const IoModuleConfig &config)
{
    QString out;
    for (int n = 0; n < IoModuleConfig::Outputs; ++n)
        out += QStringLiteral("OUT%1  %2  %3\n")
                   .arg(n + 1)
                   .arg(IoModuleConfig::modeKey(config.outputs[n].mode), -8)
                   .arg(config.outputs[n].time);
    return out;
}

void IoModuleCommand::start(const IoModuleConfig &config)
{
    m_config = config;
    // Read ignores config and asks the module; any other function sends it.
    if (m_options.ioModuleFunction == QLatin1String("read")) {
        m_exchange.read();
        return;
    }
    // Outputs whose mode the module runs as mono only draw a warning on stderr; the send goes
    // ahead regardless.
    const QList<int> asMono = config.outputsSentAsMono();
    if (!asMono.isEmpty()) {
        QStringList names;
        for (int n : asMono)
            names << QStringLiteral("OUT%1 (%2)")
                         .arg(n + 1)
                         .arg(IoModuleConfig::modeKey(config.outputs[n].mode));
        Console::printError(QStringLiteral("warning: the module knows mono and bistable only; "
                                           "these outputs run as mono: %1")
                                .arg(names.join(QStringLiteral(", "))));
    }
    m_exchange.send(config);
}

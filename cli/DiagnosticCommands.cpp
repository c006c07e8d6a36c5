/*
 * Drives the session's status poll, event log read, GSM modem exchange and SIM phone book from the
 * start methods, and turns their signals into a call of the finish callback with an exit code and
 * a text. Signals that show the device is answering call the progress callback. Modem and SIM
 * results wait in m_modemResult and are only handed over when the session's busyChanged reports it
 * is idle, so the line is back with the device first. While a Collected callback is set, the
 * status bytes and raw log records go to it instead of the output. A sim write sends m_simRows, so
 * loadSimList has to fill them before startSim.
 */
#include "DiagnosticCommands.h"

#include "session/CommunicatorSession.h"

#include "CliRun.h"
#include "Console.h"
#include "config/PhoneListFiles.h"
#include "diagnostics/ContactIdText.h"
#include "diagnostics/EventLogCsv.h"
#include "diagnostics/EventRecord.h"
#include "diagnostics/StatusReport.h"
#include "link/CommandEngine.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <algorithm>
#include <cstdio>

namespace {
constexpr auto English = StatusText::Language::English;
// The LanguageCode of the English Contact ID names.
constexpr int EnglishList = 1;

// The last Contact ID message in plain words; empty when the table does not know its code.
QString contactIdWords(const StatusReport::ContactId &cid)
{
    // fromStatus gives no event for a code the table lacks, and then the result is an empty
    // string, which the callers treat as "no words".
    const auto event = ContactIdText::fromStatus(cid.eventCode, cid.partitionZone);
    return event ? ContactIdText::describe(*event, EnglishList, English) : QString();
}
// A message goes out at rows 256, 512, 768 and so on, so a long log read shows it is moving
// without one line per record.
constexpr int ProgressEvery = 256;

// Indexed like StatusReport's lamps: entry i names lamps[i], and the array length is tied to
// IndicatorCount.
const char *const LampNames[StatusReport::IndicatorCount] = {
    "input1",  "input2",  "input3",  "input4", "tamper",     "supply",    "output1",
    "output2", "output3", "output4", "armed",  "lineSense1", "lineSense2"};

// Hidden gives an empty string; both status printers skip Hidden lamps before calling this.
QString lampText(StatusReport::Lamp lamp)
{
    switch (lamp) {
    case StatusReport::Lamp::On:
        return QStringLiteral("on");
    case StatusReport::Lamp::Off:
        return QStringLiteral("off");
    case StatusReport::Lamp::Neutral:
        return QStringLiteral("-");
    case StatusReport::Lamp::Hidden:
        break;
    }
    return {};
}
// A text as it can be shown on a terminal: a control character (a NUL would end the line
// there) as \xNN.
QString visible(const QString &text)
{
    // A tab (0x09) becomes "\x09" and DEL becomes "\x7f"; every other character is copied
    // unchanged.
    QString out;
    for (const QChar c : text)
        out += c.unicode() < 0x20 || c.unicode() == 0x7F
                   ? QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'))
                   : QString(c);
    return out;
}

// One line for every row that did not reach the SIM card as it was sent.
QString unwrittenText(const QList<SimPhoneBook::Unwritten> &rows)
{
    QStringList lines;
    for (const SimPhoneBook::Unwritten &u : rows) {
        // A row sent as entry 3 reads "row 3"; row 3 sent as entry 5 reads "row 3 (entry 5)".
        const QString entry =
            u.sent.index == u.row
                ? QStringLiteral("row %1").arg(u.row)
                : QStringLiteral("row %1 (entry %2)").arg(u.row).arg(u.sent.index);
        // Three outcomes: the card refused the write, nothing came back on read-back, or the entry
        // came back with another number or name.
        if (u.refused)
            lines << QStringLiteral("%1: the SIM card refused it").arg(entry);
        else if (!u.readBack)
            lines << QStringLiteral("%1: the entry is empty when read back").arg(entry);
        else
            lines << QStringLiteral("%1: reads back as \"%2\" \"%3\", not \"%4\" \"%5\"")
                         .arg(entry, visible(u.readBack->number), visible(u.readBack->name),
                              visible(u.sent.number), visible(u.sent.name));
    }
    return lines.join(QLatin1Char('\n'));
}

// A ".sim" file holds the SIM list format, anything else the CSV one.
PhoneListFiles::Format simFormat(const QString &path)
{
    // "Book.SIM" is read as the SIM format, since the case is ignored; "book.csv" or any other
    // name is read as CSV.
    return path.endsWith(QLatin1String(".sim"), Qt::CaseInsensitive) ? PhoneListFiles::Format::Sim
                                                                     : PhoneListFiles::Format::Csv;
}
} // namespace

DiagnosticCommands::DiagnosticCommands(CommunicatorSession &session, const CliOptions &options,
                                       std::function<void()> progress, Finish finish,
                                       QObject *parent)
    : QObject(parent), m_engine(session.engine()), m_options(options),
      m_progress(std::move(progress)), m_finish(std::move(finish)), m_poll(session.statusPoll()),
      m_log(session.eventLog()), m_modem(session.modem()), m_sim(session.simPhoneBook())
{
    // round() handles each completed poll round, both for printing and for collecting.
    connect(&m_poll, &StatusPoll::roundCompleted, this, &DiagnosticCommands::round);
    // Any sound reply is progress: a line that damages some answers still answers.
    connect(&m_poll, &StatusPoll::byteRead, this, [this] { m_progress(); });
    // Records are decoded into m_rows even while collecting; only the collect path also keeps the
    // raw record bytes.
    connect(&m_log, &EventLogRead::recordRead, this, [this](int row, const QByteArray &record) {
        m_progress();
        if (m_collected)
            m_records << record;
        m_rows
            << EventRecord::decode(record, EventRecord::PageCaptions::english(), English).cells();
        if (row % ProgressEvery == 0)
            Console::printMessage(QStringLiteral("event log: %1 records read\n").arg(row));
    });
    // The unconfirmed handler below finishes the run on its own, and logFinished returns early
    // when the read is not complete.
    connect(&m_log, &EventLogRead::finished, this, &DiagnosticCommands::logFinished);
    // Nothing unverified goes out: no file, and an exit code of its own.
    connect(&m_log, &EventLogRead::unconfirmed, this,
            [this](int, const QString &problem) { m_finish(CliRun::Unconfirmed, problem); });
    connect(&m_modem, &ModemExchange::statusText, this, [this] { m_progress(); });
    connect(&m_modem, &ModemExchange::fieldRead, this, [this] { m_progress(); });
    // The IMEI result waits in m_modemResult until the session reports it is no longer busy.
    connect(&m_modem, &ModemExchange::imeiRead, this, [this](const QString &imei) {
        m_modemResult =
            m_options.json
                ? QString::fromUtf8(
                      QJsonDocument(QJsonObject{{"imei", imei}}).toJson(QJsonDocument::Compact))
                : QStringLiteral("IMEI: ") + imei;
    });
    // An incomplete exchange leaves m_modemResult empty, so busyChanged finishes nothing for it.
    connect(&m_modem, &ModemExchange::finished, this, [this](bool complete) {
        m_progress(); // as for the SIM card: the way back gets the whole timeout
        if (!complete)
            return;
        if (m_options.modemFunction == QLatin1String("info")) {
            const QStringList &fields = m_modem.information();
            QJsonObject o;
            QStringList lines;
            // keys[i] pairs with field i, so this list needs at least FieldCount entries;
            // fields.value(i) gives an empty string for a field that was not read.
            const QStringList keys{"imei",          "software",    "jammerDetect", "simNumber",
                                   "serviceCentre", "networkType", "networkName"};
            for (int i = 0; i < ModemExchange::FieldCount; ++i) {
                o[keys.at(i)] = fields.value(i);
                lines << ModemExchange::fieldName(i) + QLatin1Char(' ') + fields.value(i);
            }
            m_modemResult = m_options.json
                                ? QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact))
                                : lines.join(QLatin1Char('\n'));
        }
    });
    connect(&m_sim, &SimPhoneBook::progressChanged, this, [this] { m_progress(); });
    connect(&m_sim, &SimPhoneBook::entryRead, this, [this](const SimPhoneBook::Entry &entry) {
        Console::printMessage(QStringLiteral("SIM entry %1 read\n").arg(entry.index));
    });
    connect(&m_sim, &SimPhoneBook::finished, this,
            [this](bool written, bool complete, const QString &) {
                // The way back from modem mode starts now, bounded by the engine: it gets the
                // whole timeout.
                m_progress();
                if (!complete) {
                    m_finish(CliRun::NotServed,
                             QStringLiteral("the SIM card transfer was abandoned: the GSM modem "
                                            "did not answer"));
                    return;
                }
                // A write: every sent row must read back unchanged, or the run ends with
                // ReadBackDiffers and a line for each failed row.
                if (written) {
                    const QList<SimPhoneBook::Unwritten> &failed = m_sim.unwritten();
                    if (failed.isEmpty()) {
                        m_modemResult = QStringLiteral("SIM phone book written: %1 entries, each "
                                                       "read back as sent")
                                            .arg(m_simWritten);
                        return;
                    }
                    m_modemExit = CliRun::ReadBackDiffers;
                    m_modemResult =
                        QStringLiteral("SIM phone book: %1 of %2 entries not written:\n%3")
                            .arg(failed.size())
                            .arg(m_simWritten)
                            .arg(unwrittenText(failed));
                    return;
                }
                // A read: the entries are saved to m_options.file, in the format its extension
                // picks.
                QList<PhoneListFiles::Row> rows;
                for (const SimPhoneBook::Entry &e : m_sim.entries())
                    rows.append({e.number, e.name});
                const PhoneListFiles::Result saved = PhoneListFiles::write(
                    m_options.file, rows, PhoneListFiles::Grid::SimCard, simFormat(m_options.file));
                if (!saved) {
                    m_finish(CliRun::FileError, saved.error);
                    return;
                }
                m_modemResult = QStringLiteral("%1 SIM entries read into %2")
                                    .arg(rows.size())
                                    .arg(QDir::toNativeSeparators(m_options.file));
            });
    // The device did not acknowledge the switch back from modem mode: a result already complete
    // stands, said together with what is unconfirmed, under an exit code of its own.
    connect(&m_engine, &CommandEngine::normalModeUnconfirmed, this, [this] {
        // A modem run that produced no result has nothing to qualify.
        if (m_modemResult.isEmpty())
            return;
        // Only a result still marked Success takes ReturnUnconfirmed; ReadBackDiffers is kept, and
        // the warning text is appended in both cases.
        if (m_modemExit == CliRun::Success)
            m_modemExit = ReturnUnconfirmed;
        m_modemResult += QStringLiteral("\nthe device did not confirm that it left modem mode "
                                        "(monitor off unanswered); restart it if it reports no "
                                        "alarms");
    });
    // A modem function's result counts once the line is back with the device (monitor off
    // acknowledged, or given up).
    connect(&session, &CommunicatorSession::busyChanged, this, [this](bool busy) {
        // The finish callback runs once m_modemResult is set and the session is idle, with
        // whatever exit code the handlers above left.
        if (!busy && !m_modemResult.isEmpty())
            m_finish(m_modemExit, m_modemResult);
    });
}

void DiagnosticCommands::startStatus(int family, int firmware)
{
    // Kept for round(), which decodes every status round with this family and firmware.
    m_family = family;
    m_firmware = firmware;
    m_poll.start(m_engine);
}

void DiagnosticCommands::startModem()
{
    // "info" reads every modem field; any other function reads only the IMEI.
    if (m_options.modemFunction == QLatin1String("info"))
        m_modem.readInformation(m_engine);
    else
        m_modem.readImei(m_engine);
}

QString DiagnosticCommands::loadSimList(const QString &path)
{
    // Paths in error messages are shown with the platform's separators.
    const QString shown = QDir::toNativeSeparators(path);
    // A blank line is left out, not taken for the end of the list; rows past the grid's
    // 250 are counted, so that none is dropped unseen.
    const PhoneListFiles::ReadResult list = PhoneListFiles::read(
        path, PhoneListFiles::Grid::SimCard, simFormat(path), PhoneListFiles::BlankLines::Skipped);
    if (!list)
        return list.error;
    // Each entry starts with index 0; the number is trimmed and the name is kept as it is.
    m_simRows.clear();
    for (const PhoneListFiles::Row &row : list.rows)
        m_simRows.append({0, row.number.trimmed(), row.name});
    // Checked before the device is asked for anything.
    QList<int> beyond = list.rowsBeyondLimit;
    // r counts rows from 1, as the file shows them. Blank numbers are skipped: they count toward
    // neither the limit nor the number check.
    for (int r = 1; r <= m_simRows.size(); ++r) {
        const QString &number = m_simRows[r - 1].number;
        if (number.isEmpty())
            continue;
        if (r > SimPhoneBook::LastEntry) {
            beyond.prepend(r);
            continue;
        }
        // The first bad number stops the load and reports its row, with control characters made
        // visible.
        if (const QString problem = ModemExchange::numberProblem(number); !problem.isEmpty())
            return QStringLiteral("%1, row %2: \"%3\" holds more than digits, +, * and #")
                .arg(shown)
                .arg(r)
                .arg(visible(number));
    }
    // Every row past the limit is reported in one message and nothing is sent. For example, rows
    // 251 and 252 give "rows … are beyond the SIM card's 250 entries".
    if (!beyond.isEmpty())
        return QStringLiteral("%1: %2 %3 beyond the SIM card's %4 entries; nothing was sent")
            .arg(shown, beyond.size() == 1 ? QStringLiteral("row") : QStringLiteral("rows"),
                 SimPhoneBook::rowRanges(beyond) +
                     (beyond.size() == 1 ? QStringLiteral(" is") : QStringLiteral(" are")))
            .arg(SimPhoneBook::LastEntry);
    // Only filled rows count: numbers "123", "" and "456" give 2. This is the total used in the
    // write's result message.
    m_simWritten = 0;
    for (const SimPhoneBook::Entry &row : std::as_const(m_simRows))
        m_simWritten += row.number.isEmpty() ? 0 : 1;
    return {};
}

void DiagnosticCommands::startSim()
{
    // A write sends the rows loadSimList prepared; a non-empty reply means the phone book would
    // not start, and that ends the run as a usage error.
    const QString refused = m_options.simFunction == QLatin1String("write")
                                ? m_sim.write(m_engine, m_simRows)
                                : m_sim.read(m_engine);
    if (!refused.isEmpty())
        m_finish(CliRun::UsageError, refused);
}

void DiagnosticCommands::startLog(const QString &deviceText)
{
    // Kept for the final "Read N events from …" message.
    m_deviceText = deviceText;
    // Cleared so that records from an earlier read do not reach the CSV.
    m_rows.clear();
    m_log.start(m_engine);
}

QString DiagnosticCommands::statusText(const QByteArray &status, int family, int firmware)
{
    const StatusReport r = StatusReport::decode(status, family, firmware, English);
    // One line each for registration, GSM state, signal and lamps, then optional lines for the
    // clock, temperature, line voltage and Contact ID.
    QStringList lines;
    lines << QStringLiteral("Registration: ") + r.registration;
    lines << QStringLiteral("GSM state: ") + r.moduleState;
    lines << QStringLiteral("Signal: %1 of 31, %2 of 5 bars").arg(r.signal).arg(r.signalBars);
    QStringList lamps;
    // Hidden lamps are left out. The rest are joined, e.g. "input1 on, tamper -, armed off".
    for (int i = 0; i < StatusReport::IndicatorCount; ++i)
        if (r.lamps[i] != StatusReport::Lamp::Hidden)
            lamps << QStringLiteral("%1 %2").arg(QLatin1String(LampNames[i]), lampText(r.lamps[i]));
    lines << lamps.join(QStringLiteral(", "));
    if (!r.gsmClock.isEmpty())
        lines << r.gsmClock;
    if (r.temperature)
        lines << QStringLiteral("Temperature: %1 °C").arg(*r.temperature);
    if (r.lineVoltage)
        lines << StatusText::lineVoltagePrefix(English) + QString::number(*r.lineVoltage) +
                     QStringLiteral(" V");
    if (r.contactId) {
        const QString words = contactIdWords(*r.contactId);
        // When the table has no words for the code, the raw account, event and partition-zone
        // values are printed instead.
        lines << (words.isEmpty()
                      ? QStringLiteral(
                            "Last Contact ID: account %1, event %2, partition and zone %3")
                            .arg(r.contactId->account, r.contactId->eventCode,
                                 r.contactId->partitionZone)
                      : QStringLiteral("Last Contact ID: account %1, %2")
                            .arg(r.contactId->account, words));
    }
    return lines.join(QLatin1Char('\n'));
}

QString DiagnosticCommands::statusJson(const QByteArray &status, int family, int firmware)
{
    const StatusReport r = StatusReport::decode(status, family, firmware, English);
    QJsonObject o;
    o[QStringLiteral("registration")] = r.registration;
    o[QStringLiteral("moduleState")] = r.moduleState;
    o[QStringLiteral("signal")] = r.signal;
    o[QStringLiteral("signalBars")] = r.signalBars;
    QJsonObject lamps;
    for (int i = 0; i < StatusReport::IndicatorCount; ++i) {
        if (r.lamps[i] == StatusReport::Lamp::Hidden)
            continue;
        // Neutral becomes null, On becomes true and Off becomes false.
        lamps[QLatin1String(LampNames[i])] = r.lamps[i] == StatusReport::Lamp::Neutral
                                                 ? QJsonValue()
                                                 : QJsonValue(r.lamps[i] == StatusReport::Lamp::On);
    }
    o[QStringLiteral("indicators")] = lamps;
    o[QStringLiteral("gsmTime")] =
        r.gsmClock.isEmpty() ? QJsonValue() : QJsonValue(r.gsmClock.right(5));
    o[QStringLiteral("temperature")] = r.temperature ? QJsonValue(*r.temperature) : QJsonValue();
    o[QStringLiteral("lineVoltage")] = r.lineVoltage ? QJsonValue(*r.lineVoltage) : QJsonValue();
    if (r.contactId)
        o[QStringLiteral("contactId")] =
            QJsonObject{{"account", r.contactId->account},
                        {"event", r.contactId->eventCode},
                        {"partitionZone", r.contactId->partitionZone},
                        {"name", ContactIdText::name(r.contactId->eventCode, EnglishList)},
                        {"text", contactIdWords(*r.contactId)}};
    // The raw status bytes in lowercase hex, separated by spaces: bytes 0x01 0xAB give "01 ab".
    o[QStringLiteral("bytes")] = QString::fromLatin1(status.toHex(' '));
    return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
}

// The callback is stored first, because round() and the log handler check it to pick the collect
// path.
void DiagnosticCommands::startCollecting(bool status, bool log, Collected done)
{
    m_collected = std::move(done);
    m_collectLog = log;
    m_status.clear();
    m_records.clear();
    m_rows.clear();
    // With status, the log read starts from round() after the first round; without it, the log is
    // read at once.
    if (status) {
        m_poll.start(m_engine);
        return;
    }
    m_log.start(m_engine);
}

void DiagnosticCommands::round(const QByteArray &status)
{
    // A round came in, so the line is alive and the timeout counts again.
    m_progress();
    if (m_collected) {
        // Collecting needs just one round, so the poll stops straight away.
        m_poll.stop(m_engine);
        m_status = status;
        if (!m_collectLog)
            return m_collected(m_status, {});
        // Out of the poll's receive handler before the log read is given.
        QMetaObject::invokeMethod(
            this, [this] { m_log.start(m_engine); }, Qt::QueuedConnection);
        return;
    }
    const QString text = m_options.json ? statusJson(status, m_family, m_firmware)
                                        : statusText(status, m_family, m_firmware);
    // Without --watch the first round is the result. With it, each round is printed as it comes:
    // JSON one object per line, text with a blank line between rounds.
    if (!m_options.watch) {
        m_poll.stop(m_engine);
        m_finish(CliRun::Success, text);
        return;
    }
    Console::printResult(text + (m_options.json ? QStringLiteral("\n") : QStringLiteral("\n\n")));
}

void DiagnosticCommands::logFinished(int records, bool complete)
{
    // An incomplete read finishes nothing here; an unconfirmed read has already finished through
    // its own handler.
    if (!complete)
        return;
    if (m_collected)
        return m_collected(m_status, m_records);
    EventLogCsv::Table table{EventLogCsv::defaultHeader(English), m_rows};
    // QSaveFile replaces the target only on commit, so a failed write leaves any earlier file
    // untouched.
    QSaveFile file(m_options.file);
    if (!file.open(QIODevice::WriteOnly) || file.write(EventLogCsv::write(table)) < 0 ||
        !file.commit())
        return m_finish(CliRun::FileError,
                        QStringLiteral("%1: %2").arg(m_options.file, file.errorString()));
    // The CSV file is still written; JSON only replaces the summary on stdout.
    if (m_options.json) {
        QJsonArray rows;
        const QStringList keys{"event", "date", "signal", "network", "note"};
        for (const QStringList &row : std::as_const(m_rows)) {
            QJsonObject o;
            // Each row needs at least five cells, taken in the order event, date, signal, network,
            // note.
            for (int c = 0; c < keys.size(); ++c)
                o[keys.at(c)] = row.at(c);
            rows.append(o);
        }
        return m_finish(CliRun::Success,
                        QString::fromUtf8(QJsonDocument(rows).toJson(QJsonDocument::Compact)));
    }
    m_finish(CliRun::Success, QStringLiteral("Read %1 events from %2 into %3")
                                  .arg(records)
                                  .arg(m_deviceText, QDir::toNativeSeparators(m_options.file)));
}

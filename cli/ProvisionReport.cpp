/*
 * Holds one line per unit in memory and moves it to and from the folder's two report files: load
 * rebuilds the lines from report.json, put adds or replaces a unit's line, and save writes the CSV
 * and the JSON forms from the same lines. Only report.json is read back; report.csv is only
 * written. Lines are matched by unit name, so put keeps at most one line per unit, and load goes
 * through put, so a name repeated in the JSON ends as one line holding the later entry.
 */
#include "ProvisionReport.h"

#include "config/CsvCell.h"
#include "config/TextCodec.h"
#include "config/UserFile.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStringEncoder>

#include <algorithm>

namespace {
// Each change becomes "name: written -> read", joined by ", "; e.g. one change {volume, 3, 5}
// gives "volume: 3 -> 5", and no changes give an empty cell.
QString differencesText(const QList<SettingsCompare::Change> &changes)
{
    QStringList parts;
    for (const auto &c : changes)
        parts << QStringLiteral("%1: %2 -> %3").arg(c.name, c.a, c.b);
    return parts.join(QStringLiteral(", "));
}

bool writeFile(const QString &path, const QByteArray &bytes, QString *error)
{
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves the earlier file as it was; a short write also counts as a failure.
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return true;
    *error = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), file.errorString());
    return false;
}
} // namespace

QString ProvisionReport::csvPath(const QString &folder)
{
    return QDir(folder).filePath(QStringLiteral("report.csv"));
}

QString ProvisionReport::jsonPath(const QString &folder)
{
    return QDir(folder).filePath(QStringLiteral("report.json"));
}

ProvisionReport ProvisionReport::load(const QString &folder, QString *error)
{
    ProvisionReport report;
    const QString path = jsonPath(folder);
    // A folder with no report.json is an empty report, and *error is left untouched.
    if (!QFileInfo::exists(path))
        return report;
    const QString shown = QDir::toNativeSeparators(path);
    // A line of a few hundred bytes for each of tens of thousands of units.
    const UserFile::Contents file = UserFile::readAll(path, {"a batch report", 256 << 20});
    if (!file.ok()) {
        *error = file.error;
        return report;
    }
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(file.bytes, &parseError);
    // Both a parse error and a top level that is not an array reject the file; the returned report
    // is then empty.
    if (parseError.error != QJsonParseError::NoError || !doc.isArray()) {
        *error = QStringLiteral("%1 is not a batch report; move it away or choose another "
                                "--report folder")
                     .arg(shown);
        return report;
    }
    for (const QJsonValue &v : doc.array()) {
        const QJsonObject o = v.toObject();
        Line line;
        line.unit = o.value(QStringLiteral("unit")).toString();
        // Entries that are not objects read as empty objects and have no unit, so they are skipped
        // along with objects lacking a unit.
        if (line.unit.isEmpty())
            continue;
        line.device = o.value(QStringLiteral("device")).toString();
        line.time = o.value(QStringLiteral("time")).toString();
        // Any result other than "ok", including a missing one, reads as failed.
        line.ok = o.value(QStringLiteral("result")).toString() == QLatin1String("ok");
        line.message = o.value(QStringLiteral("message")).toString();
        for (const QJsonValue &d : o.value(QStringLiteral("differences")).toArray()) {
            const QJsonObject c = d.toObject();
            // The keys are the ones json() writes: "written" goes into a, "read" into b.
            line.differences.append({c.value(QStringLiteral("name")).toString(),
                                     c.value(QStringLiteral("written")).toString(),
                                     c.value(QStringLiteral("read")).toString(), false});
        }
        report.put(line);
    }
    return report;
}

bool ProvisionReport::save(const QString &folder, QString *error) const
{
    // The CSV is written first; if it fails the JSON is not attempted and *error names the CSV,
    // and if only the JSON fails the folder holds a new CSV beside the older JSON.
    return writeFile(csvPath(folder), csv(), error) && writeFile(jsonPath(folder), json(), error);
}

const ProvisionReport::Line *ProvisionReport::find(const QString &unit) const
{
    for (const Line &line : m_lines)
        if (line.unit == unit)
            return &line;
    return nullptr;
}

void ProvisionReport::put(const Line &line)
{
    for (Line &existing : m_lines)
        if (existing.unit == line.unit) {
            existing = line;
            return;
        }
    m_lines.append(line);
}

void ProvisionReport::put(const Line &line, const QHash<QString, qsizetype> &order)
{
    // A unit that already has a line keeps its place.
    if (find(line.unit))
        return put(line);
    // Example: order {A: 0, B: 1, C: 2} and lines [A, C]; putting B gives place 1, C is the first
    // line ordered after 1, so the lines become [A, B, C]. A unit missing from `order` gets -1,
    // the predicate is then false everywhere, and the line is appended at the end; lines of such
    // units never count as later.
    const qsizetype place = order.value(line.unit, -1);
    const auto later = std::find_if(m_lines.begin(), m_lines.end(), [&](const Line &l) {
        return place >= 0 && order.value(l.unit, -1) > place;
    });
    m_lines.insert(later, line);
}

QByteArray ProvisionReport::csv() const
{
    QString text = QStringLiteral("unit;device;time;result;message;differences\r\n");
    for (const Line &l : m_lines) {
        const QStringList cells{l.unit,    l.device,
                                l.time,    l.ok ? QStringLiteral("ok") : QStringLiteral("failed"),
                                l.message, differencesText(l.differences)};
        for (const QString &cell : cells)
            text += CsvCell::lineCell(cell) + QLatin1Char(';');
        // Drops the separator added after the last cell, so each row has five separators for its
        // six cells.
        text.chop(1);
        text += QStringLiteral("\r\n");
    }
    return TextCodec::encode(text);
}

QByteArray ProvisionReport::json() const
{
    QJsonArray lines;
    for (const Line &l : m_lines) {
        QJsonArray differences;
        for (const auto &c : l.differences)
            differences.append(QJsonObject{{"name", c.name}, {"written", c.a}, {"read", c.b}});
        lines.append(QJsonObject{{"unit", l.unit},
                                 {"device", l.device},
                                 {"time", l.time},
                                 {"result", l.ok ? "ok" : "failed"},
                                 {"message", l.message},
                                 {"differences", differences}});
    }
    return QJsonDocument(lines).toJson(QJsonDocument::Indented);
}

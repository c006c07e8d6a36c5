#pragma once

#include "history/SettingsCompare.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

// The report of a provisioning batch: one line per unit, kept in a folder as report.csv
// (Windows-1250, ";" between cells, like the program's other CSV files) and report.json
// (UTF-8). Both are rewritten whole after every unit, so an interruption leaves the report of
// the units finished before it; a run started again reads report.json to know them.
class ProvisionReport {
public:
    struct Line {
        QString unit;
        QString device; // what identified itself; empty when nothing did
        QString time;   // "yyyy-MM-dd HH:mm:ss", when the unit ended
        bool ok = false;
        QString message;                            // why it failed, or what was done
        QList<SettingsCompare::Change> differences; // written (a) against read back (b)
    };

    static QString csvPath(const QString &folder);
    static QString jsonPath(const QString &folder);

    // Reads the folder's report.json; a folder without one is an empty report. On a file that
    // is not a report, *error names it and the report is empty.
    static ProvisionReport load(const QString &folder, QString *error);
    // Writes both files; *error names the file that could not be written.
    bool save(const QString &folder, QString *error) const;

    const QList<Line> &lines() const { return m_lines; }
    const Line *find(const QString &unit) const;
    // A unit's line replaces the one it had, else it is added.
    void put(const Line &line);
    // The same, a new line going before the first line of a unit that comes after it in
    // `order` (units in the order of the units file): units that end in any order still read
    // in the file's order.
    void put(const Line &line, const QHash<QString, qsizetype> &order);

    QByteArray csv() const;
    QByteArray json() const;

private:
    QList<Line> m_lines;
};

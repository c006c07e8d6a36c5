#pragma once

#include "StatusText.h"
#include "config/UserFile.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

// The event log as a CSV file: a header line, then one line per grid row with its five cells
// each followed by ";", and a last line of five semicolons; CR LF line ends, Windows-1250.
namespace EventLogCsv {

// A saved event log: a line of under a hundred bytes for each of a device's events.
inline constexpr UserFile::Kind FileKind{"an event log file", 16 << 20};

inline constexpr int Columns = 5;
inline constexpr int MaxRows = 100000;
inline constexpr int MaxCellLength = 100;

struct Table {
    QString header;
    QList<QStringList> rows; // Columns cells each
};

QString defaultHeader(StatusText::Language language = StatusText::Language::Catalogue);

// Each cell as CsvCell::lineCell() writes it: ";" and line breaks become blanks, and a cell that
// a spreadsheet would take for a formula gets a leading "'".
QByteArray write(const Table &table);

// Reads any file without failing: a missing cell is empty, a longer one is cut, a last line
// that is empty or only semicolons is dropped, at most MaxRows rows are taken. The formula
// guard is taken off again (CsvCell::unguarded()).
Table read(QByteArrayView bytes);

} // namespace EventLogCsv

#pragma once

#include "UserFile.h"

#include <QByteArray>
#include <QList>
#include <QString>

class QIODevice;

// The list files of the two phone-number grids of the "Vezérlő telefonszámok" page: the caller
// list ("Belső memória", numbers only) and the SIM card phone book (number and name). Both
// grids use both formats; lines end with CR LF and texts are Windows-1250.
//
// CSV ("csv"): one line per grid row, "number;name" for the SIM card grid and "number;" for the
// caller list, closed by a line that holds only ";". Reading takes lines until an empty line or
// the end of the file, at most rowLimit() of them; with BlankLines::Skipped (brandok-cli's sim
// write) blank lines are left out and every line up to the end is read. The first ";" within the
// first 100 characters of a line splits the number from the name; a line without one is a number
// (its first 100 characters). A closing ";" line at the end of the list is not a row, so a saved
// grid reads back with the rows it had. A cell a spreadsheet would take for a formula is
// written with a leading "'" (CsvCell), which reading takes off again.
//
// SIM ("sim"): the first line is the grid's row count with its header row (data rows + 1),
// then two lines per row: the number, then the name (empty for the caller list). Reading takes
// at most rowLimit() rows; lines missing at the end give empty cells. A first line that is not
// a row count is an error and nothing is loaded.
//
// Reading accepts any bytes: lines end at CR LF, LF or a lone CR, and a field keeps at most
// FieldLimit characters.
namespace PhoneListFiles {

enum class Grid { CallerList, SimCard };
enum class Format { Csv, Sim };

inline constexpr int CallerListLimit = 1000;
inline constexpr int SimCardLimit = 250;
inline constexpr int FieldLimit = 100;
// A list file: 1000 rows of two lines, each far below a kilobyte.
inline constexpr UserFile::Kind Kind{"a phone list file", 1 << 20};

// The most rows a read gives for the grid: 1000 for the caller list, 250 for the SIM card.
int rowLimit(Grid grid);
// "csv" or "sim".
QString suffix(Format format);

struct Row {
    QString number;
    QString name; // always empty for the caller list
    friend bool operator==(const Row &, const Row &) = default;
};

struct Result {
    bool ok = true;
    QString error; // names the file and the reason
    explicit operator bool() const { return ok; }
};

struct ReadResult : Result {
    QList<Row> rows; // empty on failure
    // The rows past rowLimit() that hold a number, by row number: the file holds more than
    // the grid takes.
    QList<int> rowsBeyondLimit;
};

// What a blank line in a CSV list does.
enum class BlankLines { EndTheList, Skipped };
ReadResult read(const QString &path, Grid grid, Format format,
                BlankLines blankLines = BlankLines::EndTheList);
ReadResult read(QIODevice &device, Grid grid, Format format,
                BlankLines blankLines = BlankLines::EndTheList);
ReadResult fromBytes(const QByteArray &bytes, Grid grid, Format format,
                     BlankLines blankLines = BlankLines::EndTheList);

// The file's bytes for every given row. Characters the file cannot hold (no byte in the code
// page, a line break inside a field, ";" inside a CSV number) become "?" and clear *lossless.
QByteArray toBytes(const QList<Row> &rows, Grid grid, Format format, bool *lossless = nullptr);
// Writes toBytes() through a temporary file that replaces the target only when complete.
Result write(const QString &path, const QList<Row> &rows, Grid grid, Format format,
             bool *lossless = nullptr);

} // namespace PhoneListFiles

/*
 * Turns the bytes of a units file into units, or into one error naming a row. parse first rejects
 * UTF-16, NUL bytes and lines that are not UTF-8, drops a UTF-8 byte order mark, and picks the
 * separator from the first line; records() then splits the text into records of cells, each
 * remembering whether it was quoted and on which line its record started. The header is checked
 * against the known setting names, and each non-blank row is matched to it cell by cell. Every
 * error goes through fail, which clears the units, so a caller gets either units or an error.
 */
#include "ProvisionUnits.h"

#include <QHash>
#include <QStringDecoder>

namespace ProvisionUnits {

namespace {

const QString UnitColumn = QStringLiteral("unit");

struct Cell {
    QString text;
    // Tells a cell written as "" (an empty value) from an empty cell (a missing value).
    bool quoted = false;
};
struct Record {
    int row = 0;
    QList<Cell> cells;
};

// Splits the text into records; a quoted cell may hold the separator, line breaks and "".
// Sets *error on a quote left open.
QList<Record> records(const QString &text, QChar separator, QString *error)
{
    QList<Record> out;
    Record record{1, {}};
    Cell cell;
    bool inQuotes = false;
    // Set once a non-space character or an opening quote is seen; a quote after that is plain
    // text.
    bool cellStarted = false;
    int line = 1;
    // The line the open quote started on, so an unclosed quote is reported where it opened rather
    // than at the end of the file.
    int quoteLine = 0;
    const auto endCell = [&] {
        record.cells.append(cell);
        cell = Cell();
        cellStarted = false;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (inQuotes) {
            if (c == QLatin1Char('"')) {
                // A doubled quote inside quotes is one literal quote: "a""b" gives a"b.
                if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('"')) {
                    cell.text += c;
                    ++i;
                } else {
                    inQuotes = false;
                }
            } else {
                // Line breaks inside quotes stay in the cell and are counted, so later records
                // keep their file line numbers.
                if (c == QLatin1Char('\n'))
                    ++line;
                cell.text += c;
            }
            continue;
        }
        // A quote opens a quoted cell only when nothing but spaces precedes it in the cell; those
        // spaces are dropped, so ` "x"` gives the quoted cell x.
        if (c == QLatin1Char('"') && !cellStarted && cell.text.trimmed().isEmpty()) {
            inQuotes = true;
            cell.quoted = true;
            cell.text.clear();
            cellStarted = true;
            quoteLine = line;
        } else if (c == separator) {
            endCell();
        } else if (c == QLatin1Char('\r')) {
            // CR LF and a lone CR end a line alike.
            if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
                continue;
            // A lone CR ends a line; the CR of a CR LF was skipped above, and its LF ends the line
            // below.
            endCell();
            out.append(record);
            // The next record starts on the line after this one.
            record = Record{++line, {}};
        } else if (c == QLatin1Char('\n')) {
            endCell();
            out.append(record);
            record = Record{++line, {}};
        } else {
            // After a closing quote only whitespace may come before the separator or line end: "a"
            // b fails, "a"  ; is fine.
            if (cell.quoted) {
                if (c.isSpace())
                    continue;
                *error = QStringLiteral("row %1: text after a closing quote").arg(line);
                return {};
            }
            cell.text += c;
            if (!c.isSpace())
                cellStarted = true;
        }
    }
    if (inQuotes) {
        *error = QStringLiteral("row %1: a quote is not closed").arg(quoteLine);
        return {};
    }
    // Keeps a last record that has no line break after it; text ending in a line break adds no
    // empty record, e.g. "a;b\n" gives one record.
    if (!cell.text.isEmpty() || cell.quoted || !record.cells.isEmpty()) {
        endCell();
        out.append(record);
    }
    return out;
}

// A quoted "" makes a row non-blank; a row of spaces and separators only is blank.
bool blank(const Record &r)
{
    for (const Cell &c : r.cells)
        if (c.quoted || !c.text.trimmed().isEmpty())
            return false;
    return true;
}

// The row of the first line that is not UTF-8, or 0.
int firstBadLine(QByteArrayView bytes)
{
    // Each line is decoded on its own to tie an error to its row; a '\n' byte is never part of a
    // multi-byte UTF-8 sequence, so splitting there cuts no character, and rows counted this way
    // match those of records().
    int line = 1;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= bytes.size(); ++i) {
        if (i == bytes.size() || bytes[i] == '\n') {
            QStringDecoder decoder(QStringDecoder::Utf8);
            const QString text = decoder.decode(bytes.sliced(start, i - start));
            if (decoder.hasError())
                return line;
            ++line;
            start = i + 1;
        }
    }
    return 0;
}

} // namespace

Parsed parse(QByteArrayView bytes, const QSet<QString> &knownNames)
{
    Parsed parsed;
    const auto fail = [&parsed](const QString &text) {
        parsed.error = text;
        parsed.units.clear();
        return parsed;
    };
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF"))
        return fail(QStringLiteral("row 1: the file is UTF-16 text; save it as CSV in UTF-8"));
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.sliced(3);
    // The row is the number of line breaks before the first NUL, plus one.
    if (const qsizetype nul = bytes.indexOf('\0'); nul >= 0)
        return fail(QStringLiteral("row %1: the file holds NUL bytes; save it as CSV in UTF-8")
                        .arg(bytes.first(nul).count('\n') + 1));
    if (const int bad = firstBadLine(bytes))
        return fail(
            QStringLiteral("row %1 is not UTF-8 text; save the file as CSV in UTF-8").arg(bad));
    const QString text = QString::fromUtf8(bytes);
    const QString firstLine = text.section(QLatin1Char('\n'), 0, 0);
    // Only the first line decides: ';' anywhere in it, even inside quotes, selects ';', otherwise
    // ','. A header "unit,volume" gives ','.
    const QChar separator =
        firstLine.contains(QLatin1Char(';')) ? QLatin1Char(';') : QLatin1Char(',');
    QString error;
    QList<Record> all = records(text, separator, &error);
    if (!error.isEmpty())
        return fail(error);
    if (all.isEmpty() || blank(all.first()))
        return fail(QStringLiteral("row 1: no header; the first row names a \"unit\" column and "
                                   "the settings"));

    // The header: the unit column and known setting names, each once. Empty cells at its end
    // (a spreadsheet's trailing separator) do not count.
    QList<Cell> header = all.takeFirst().cells;
    // E.g. "unit;volume;;" leaves two header cells; a trailing quoted "" is kept and then fails as
    // a column with no name.
    while (!header.isEmpty() && header.last().text.trimmed().isEmpty() && !header.last().quoted)
        header.removeLast();
    QStringList names;
    int unitColumn = -1;
    for (int c = 0; c < header.size(); ++c) {
        const QString name = header.at(c).text.trimmed();
        if (name.isEmpty())
            return fail(QStringLiteral("row 1: column %1 has no name").arg(c + 1));
        if (names.contains(name))
            return fail(QStringLiteral("row 1: column %1 names \"%2\" a second time")
                            .arg(QString::number(c + 1), name));
        // The unit column is matched ignoring case; setting names must match a known name exactly.
        if (name.compare(UnitColumn, Qt::CaseInsensitive) == 0) {
            if (unitColumn >= 0)
                return fail(QStringLiteral("row 1: column %1 is a second unit column").arg(c + 1));
            unitColumn = c;
        } else if (!knownNames.contains(name)) {
            return fail(QStringLiteral("row 1: column %1 names an unknown setting \"%2\" (the "
                                       "names are those brandok-cli dump prints)")
                            .arg(QString::number(c + 1), name));
        }
        names << name;
    }
    if (unitColumn < 0)
        return fail(QStringLiteral("row 1: no \"unit\" column"));
    // `names` includes the unit column, so fewer than two means no setting column.
    if (names.size() < 2)
        return fail(QStringLiteral("row 1: no setting is named"));

    QHash<QString, int> seen; // unit -> row
    for (const Record &r : std::as_const(all)) {
        if (blank(r))
            continue;
        QList<Cell> cells = r.cells;
        // Empty cells past the header's width are dropped, ones inside it are kept: with three
        // names, "u;1;2;;" keeps three cells.
        while (cells.size() > names.size() && cells.last().text.trimmed().isEmpty() &&
               !cells.last().quoted)
            cells.removeLast();
        if (cells.size() > names.size())
            return fail(QStringLiteral("row %1: %2 cells, the header names %3")
                            .arg(r.row)
                            .arg(cells.size())
                            .arg(names.size()));
        Unit unit;
        unit.row = r.row;
        for (int c = 0; c < names.size(); ++c) {
            // A row shorter than the header reads its missing cells as empty unquoted cells, which
            // fail below, so every setting needs a value.
            const Cell cell = c < cells.size() ? cells.at(c) : Cell();
            // A quoted value is kept as written, spaces included; an unquoted one is trimmed.
            const QString value = cell.quoted ? cell.text : cell.text.trimmed();
            if (value.isEmpty() && !cell.quoted)
                return fail(QStringLiteral("row %1: no value for \"%2\" (column %3); write \"\" "
                                           "for an empty value")
                                .arg(QString::number(r.row), names.at(c), QString::number(c + 1)));
            if (c == unitColumn)
                unit.name = value;
            else
                unit.settings.append({names.at(c), value});
        }
        // A quoted unit name of spaces only passes the value check above and is rejected here.
        if (unit.name.trimmed().isEmpty())
            return fail(QStringLiteral("row %1: the unit has no name").arg(r.row));
        // Unit names are compared exactly, case included; the error names the row that first held
        // the name.
        if (const auto it = seen.constFind(unit.name); it != seen.constEnd())
            return fail(QStringLiteral("row %1: unit \"%2\" is already on row %3")
                            .arg(QString::number(r.row), unit.name, QString::number(*it)));
        seen.insert(unit.name, r.row);
        parsed.units.append(unit);
    }
    if (parsed.units.isEmpty())
        return fail(QStringLiteral("no unit: the file has a header and no rows"));
    return parsed;
}

} // namespace ProvisionUnits

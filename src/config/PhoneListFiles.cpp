#include "PhoneListFiles.h"

#include "CsvCell.h"
#include "TextCodec.h"
#include "UserFile.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstring>

namespace PhoneListFiles {

namespace {

constexpr char LineEnd[] = "\r\n";
// Bytes kept of one line: a number, the ";" and a name of FieldLimit characters each, with
// room to spare. The rest of a longer line is skipped.
constexpr qsizetype KeptLineBytes = 4 * FieldLimit;

// Lines of a device, each ended by CR LF, LF or a lone CR, read in chunks so that a line of
// any length costs no more memory than KeptLineBytes.
class LineReader {
public:
    explicit LineReader(QIODevice &device) : m_device(device) {}

    // The next line without its end, cut to KeptLineBytes; false at the end of the data.
    bool next(QByteArray &line)
    {
        line.clear();
        bool any = false;
        while (true) {
            if (m_pos == m_chunk.size() && !refill())
                return any;
            const char c = m_chunk.at(m_pos++);
            any = true;
            if (c == '\n')
                return true;
            if (c == '\r') {
                if ((m_pos < m_chunk.size() || refill()) && m_chunk.at(m_pos) == '\n')
                    ++m_pos;
                return true;
            }
            if (line.size() < KeptLineBytes)
                line.append(c);
        }
    }

private:
    // Once the device has nothing more, it is not asked again: a row count beyond the file's
    // lines would otherwise ask (and allocate a chunk) for every missing line.
    bool refill()
    {
        if (m_atEnd)
            return false;
        m_chunk = m_device.read(1 << 16);
        m_pos = 0;
        m_atEnd = m_chunk.isEmpty();
        return !m_atEnd;
    }

    QIODevice &m_device;
    QByteArray m_chunk;
    qsizetype m_pos = 0;
    bool m_atEnd = false;
};

QString field(QByteArrayView bytes)
{
    return TextCodec::decode(bytes.first(std::min<qsizetype>(bytes.size(), FieldLimit)));
}

// A CSV cell: the guard against formulas (CsvCell) is taken off, and not counted in FieldLimit.
QString csvField(QByteArrayView bytes)
{
    const qsizetype kept = std::min<qsizetype>(bytes.size(), FieldLimit + 1);
    return CsvCell::unguarded(TextCodec::decode(bytes.first(kept))).left(FieldLimit);
}

Row csvRow(QByteArrayView line, Grid grid)
{
    const qsizetype window = FieldLimit + (line.startsWith('\'') ? 1 : 0);
    const qsizetype split = line.first(std::min<qsizetype>(line.size(), window)).indexOf(';');
    if (split < 0)
        return {csvField(line), {}};
    return {csvField(line.first(split)),
            grid == Grid::SimCard ? csvField(line.sliced(split + 1)) : QString()};
}

bool isBlank(QByteArrayView line)
{
    return std::all_of(line.begin(), line.end(), [](char c) { return c == ' ' || c == '\t'; });
}

ReadResult readCsv(LineReader &in, Grid grid, BlankLines blankLines)
{
    const int limit = rowLimit(grid);
    ReadResult result;
    QByteArray line;
    bool lastIsClosing = false;
    int row = 0;
    while (in.next(line)) {
        if (blankLines == BlankLines::Skipped ? isBlank(line) : line.isEmpty()) {
            if (blankLines == BlankLines::EndTheList)
                break;
            continue;
        }
        ++row;
        const Row read = csvRow(line, grid);
        if (row <= limit) {
            lastIsClosing = line == ";";
            result.rows.append(read);
        } else if (!read.number.trimmed().isEmpty()) {
            result.rowsBeyondLimit.append(row);
        }
    }
    // The closing line of a saved grid: a lone ";" with no further row behind it.
    if (lastIsClosing && row <= limit)
        result.rows.removeLast();
    return result;
}

// The row count of a SIM list's first line: a non-negative decimal number, blanks around it
// allowed; -1 for anything else. A count of ten digits or more reads as 10^9 (the caller
// keeps at most the grid's limit).
qint64 rowCountOf(const QByteArray &line)
{
    const QByteArray text = line.trimmed();
    if (text.isEmpty() ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return -1;
    return text.size() > 9 ? qint64(1e9) : text.toLongLong();
}

ReadResult readSim(LineReader &in, Grid grid, const QString &source)
{
    QByteArray line;
    const bool hasFirst = in.next(line);
    const qint64 count = hasFirst ? rowCountOf(line) : -1;
    if (count < 0) {
        ReadResult failed;
        failed.ok = false;
        failed.error =
            hasFirst
                ? UserFile::error(
                      source,
                      QStringLiteral("the first line \"%1\" is not a row count").arg(field(line)))
                : UserFile::error(source, QStringLiteral("the file is empty, it holds no row "
                                                         "count"));
        return failed;
    }
    const qint64 rows = std::clamp<qint64>(count - 1, 0, rowLimit(grid));
    ReadResult result;
    result.rows.reserve(rows);
    for (qint64 r = 0; r < rows; ++r) {
        Row row;
        if (in.next(line))
            row.number = field(line);
        if (in.next(line) && grid == Grid::SimCard)
            row.name = field(line);
        result.rows.append(row);
    }
    // Rows the count names past the limit are looked through only for their numbers.
    for (qint64 r = rows + 1; r < count && in.next(line); ++r) {
        if (!field(line).trimmed().isEmpty())
            result.rowsBeyondLimit.append(int(r));
        in.next(line);
    }
    return result;
}

ReadResult readFrom(QIODevice &device, Grid grid, Format format, const QString &source,
                    BlankLines blankLines)
{
    LineReader in(device);
    return format == Format::Sim ? readSim(in, grid, source) : readCsv(in, grid, blankLines);
}

// The bytes of one field. Line breaks, and the characters listed in `forbidden`, become "?".
QByteArray fieldBytes(const QString &text, const char *forbidden, bool &lossless)
{
    bool ok = true;
    QByteArray bytes = TextCodec::encode(text, &ok);
    for (char &c : bytes) {
        if (c == '\r' || c == '\n' || (c != '\0' && std::strchr(forbidden, c))) {
            c = '?';
            ok = false;
        }
    }
    lossless = lossless && ok;
    return bytes;
}

// A CSV cell's bytes, with the guard against formulas when what the file holds needs one.
QByteArray csvFieldBytes(const QString &text, const char *forbidden, bool &lossless)
{
    const QByteArray bytes = fieldBytes(text, forbidden, lossless);
    return CsvCell::needsGuard(TextCodec::decode(bytes)) ? '\'' + bytes : bytes;
}

} // namespace

int rowLimit(Grid grid)
{
    return grid == Grid::CallerList ? CallerListLimit : SimCardLimit;
}

QString suffix(Format format)
{
    return format == Format::Sim ? QStringLiteral("sim") : QStringLiteral("csv");
}

ReadResult read(QIODevice &device, Grid grid, Format format, BlankLines blankLines)
{
    return readFrom(device, grid, format, QStringLiteral("list"), blankLines);
}

ReadResult fromBytes(const QByteArray &bytes, Grid grid, Format format, BlankLines blankLines)
{
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    return read(buffer, grid, format, blankLines);
}

ReadResult read(const QString &path, Grid grid, Format format, BlankLines blankLines)
{
    ReadResult failed;
    failed.ok = false;
    QFile file;
    if (const QString error = UserFile::openForReading(file, path, Kind); !error.isEmpty()) {
        failed.error = error;
        return failed;
    }
    ReadResult result = readFrom(file, grid, format, path, blankLines);
    if (file.error() != QFileDevice::NoError) {
        failed.error = UserFile::error(path, file.errorString());
        return failed;
    }
    return result;
}

QByteArray toBytes(const QList<Row> &rows, Grid grid, Format format, bool *lossless)
{
    bool all = true;
    QByteArray out;
    if (format == Format::Csv) {
        for (const Row &row : rows) {
            out += csvFieldBytes(row.number, ";", all);
            out += ';';
            if (grid == Grid::SimCard)
                out += csvFieldBytes(row.name, "", all);
            out += LineEnd;
        }
        out += ';';
        out += LineEnd;
    } else {
        out += QByteArray::number(rows.size() + 1);
        out += LineEnd;
        for (const Row &row : rows) {
            out += fieldBytes(row.number, "", all);
            out += LineEnd;
            if (grid == Grid::SimCard)
                out += fieldBytes(row.name, "", all);
            out += LineEnd;
        }
    }
    if (lossless)
        *lossless = all;
    return out;
}

Result write(const QString &path, const QList<Row> &rows, Grid grid, Format format, bool *lossless)
{
    const QByteArray bytes = toBytes(rows, grid, format, lossless);
    if (const QString error = UserFile::writeAtomically(path, bytes); !error.isEmpty())
        return {false, error};
    return {};
}

} // namespace PhoneListFiles

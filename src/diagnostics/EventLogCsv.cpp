/*
 * Turns the event log table into Windows-1250 CSV bytes and back, through TextCodec. CsvCell
 * guards each written cell and removes that guard from each read one.
 */
#include "EventLogCsv.h"

#include "config/CsvCell.h"
#include "config/TextCodec.h"

#include <QCoreApplication>

namespace EventLogCsv {

QString defaultHeader(StatusText::Language language)
{
    static const char *source = QT_TRANSLATE_NOOP(
        "EventLogCsv", "Jelzés;Dátum;GSM térerő (0-31);Hálózat státusza;Megjegyzés/Paraméter;");
    if (language == StatusText::Language::English)
        return QStringLiteral("Alarm;Date;Network power (0-31);Network status;note/parameters;");
    return QCoreApplication::translate("EventLogCsv", source);
}

QByteArray write(const Table &table)
{
    QString text;
    QString header = table.header;
    // Line breaks in the header become blanks, so the header stays one line and the first row is
    // not shifted.
    header.replace(QLatin1Char('\r'), QLatin1Char(' '))
        .replace(QLatin1Char('\n'), QLatin1Char(' '));
    text += header + QStringLiteral("\r\n");
    // Writes exactly Columns cells per line: extra cells are dropped, and missing ones are written
    // empty.
    const auto line = [&](const QStringList &cells) {
        for (int c = 0; c < Columns; ++c)
            text +=
                (c < cells.size() ? CsvCell::lineCell(cells.at(c)) : QString()) + QLatin1Char(';');
        text += QStringLiteral("\r\n");
    };
    for (const QStringList &row : table.rows)
        line(row);
    line({}); // the line one past the last row
    return TextCodec::encode(text);
}

Table read(QByteArrayView bytes)
{
    const QString text = TextCodec::decode(bytes);
    // Splitting on LF and then chopping a trailing CR reads both CR LF and bare LF files.
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString &l : lines)
        if (l.endsWith(QLatin1Char('\r')))
            l.chop(1);
    if (!lines.isEmpty() && lines.last().isEmpty() && text.endsWith(QLatin1Char('\n')))
        lines.removeLast(); // the last line's own line end
    Table table;
    if (lines.isEmpty())
        return table;
    table.header = lines.takeFirst();
    if (!lines.isEmpty()) {
        const QString &last = lines.last();
        // A line with only semicolons, including an empty one where 0 equals 0, is the closing
        // line that write() adds, so it is not taken as a row.
        if (last.count(QLatin1Char(';')) == last.size())
            lines.removeLast();
    }
    for (const QString &l : lines) {
        if (table.rows.size() >= MaxRows)
            break;
        QStringList fields = l.split(QLatin1Char(';'));
        QStringList row;
        for (int c = 0; c < Columns; ++c) {
            // Fields past the fifth are ignored, and each cell is cut to 100 characters after its
            // guard comes off.
            row << (c < fields.size() ? CsvCell::unguarded(fields.at(c)).left(MaxCellLength)
                                      : QString());
        }
        table.rows << row;
    }
    return table;
}

} // namespace EventLogCsv

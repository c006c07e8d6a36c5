#include "EventLogCsv.h"

#include "config/TextCodec.h"

#include <QCoreApplication>

namespace {
bool looksLikeFormula(const QString &text)
{
    if (text.isEmpty())
        return false;
    const QChar c = text.at(0);
    if (c == QLatin1Char('=') || c == QLatin1Char('@'))
        return true;
    if (c == QLatin1Char('+') || c == QLatin1Char('-'))
        return text.size() < 2 || !text.at(1).isDigit();
    return false;
}

QString oneLine(QString text)
{
    for (QChar &c : text)
        if (c == QLatin1Char(';') || c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            c = QLatin1Char(' ');
    return text;
}
} // namespace

namespace EventLogCsv {

QString defaultHeader(StatusText::Language language)
{
    static const char *source = QT_TRANSLATE_NOOP(
        "EventLogCsv", "Jelzés;Dátum;GSM térerő (0-31);Hálózat státusza;Megjegyzés/Paraméter;");
    if (language == StatusText::Language::English)
        return QStringLiteral("Alarm;Date;Network power (0-31);Network status;note/parameters;");
    return QCoreApplication::translate("EventLogCsv", source);
}

QString fileCell(const QString &text)
{
    const QString line = oneLine(text);
    return looksLikeFormula(line) ? QLatin1Char('\'') + line : line;
}

QByteArray write(const Table &table)
{
    QString text;
    QString header = table.header;
    header.replace(QLatin1Char('\r'), QLatin1Char(' '))
        .replace(QLatin1Char('\n'), QLatin1Char(' '));
    text += header + QStringLiteral("\r\n");
    const auto line = [&](const QStringList &cells) {
        for (int c = 0; c < Columns; ++c)
            text += (c < cells.size() ? fileCell(cells.at(c)) : QString()) + QLatin1Char(';');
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
        if (last.count(QLatin1Char(';')) == last.size())
            lines.removeLast();
    }
    for (const QString &l : lines) {
        if (table.rows.size() >= MaxRows)
            break;
        QStringList fields = l.split(QLatin1Char(';'));
        QStringList row;
        for (int c = 0; c < Columns; ++c) {
            QString cell = c < fields.size() ? fields.at(c).left(MaxCellLength) : QString();
            if (cell.startsWith(QLatin1Char('\'')) && looksLikeFormula(cell.mid(1)))
                cell.remove(0, 1);
            row << cell;
        }
        table.rows << row;
    }
    return table;
}

} // namespace EventLogCsv

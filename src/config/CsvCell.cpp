/*
 * Decides whether a cell of a ";"-separated file gets a leading apostrophe. needsGuard() looks at
 * the first character after any apostrophes, and isPlainNumber() exempts numbers from the guard.
 * guarded(), unguarded() and lineCell() all apply that one test, so writing and reading agree.
 */
#include "CsvCell.h"

namespace CsvCell {

namespace {
bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}
} // namespace

bool isPlainNumber(QStringView text)
{
    qsizetype i = 0;
    // A sign is allowed only at the front. "+36" and "-1,5" pass, "1.2.3" and "1,5.2" fail on
    // their second separator, and "-" alone fails for lack of a digit.
    if (!text.isEmpty() && (text.front() == QLatin1Char('+') || text.front() == QLatin1Char('-')))
        ++i;
    bool digit = false;
    bool separator = false;
    for (; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (isDigit(c)) {
            digit = true;
        } else if ((c == QLatin1Char('.') || c == QLatin1Char(',')) && !separator) {
            separator = true;
        } else {
            return false;
        }
    }
    return digit;
}

bool needsGuard(QStringView text)
{
    // Because the apostrophes are stripped first, "'=A1" also needs the guard. It is written as
    // "''=A1", and unguarded() takes exactly one apostrophe off again.
    while (!text.isEmpty() && text.front() == QLatin1Char('\''))
        text = text.sliced(1);
    if (text.isEmpty())
        return false;
    switch (text.front().unicode()) {
    case '=':
    case '+':
    case '-':
    case '@':
    case '\t':
    case '\r':
        return !isPlainNumber(text);
    default:
        return false;
    }
}

QString guarded(const QString &text)
{
    return needsGuard(text) ? QLatin1Char('\'') + text : text;
}

QString unguarded(const QString &text)
{
    if (text.startsWith(QLatin1Char('\'')) && needsGuard(text))
        return text.mid(1);
    return text;
}

QString lineCell(const QString &text)
{
    QString line = text;
    for (QChar &c : line)
        if (c == QLatin1Char(';') || c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            c = QLatin1Char(' ');
    return guarded(line);
}

} // namespace CsvCell

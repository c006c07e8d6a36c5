/*
 * Filters typed or pasted text, one character at a time, down to what a phone field or a Contact
 * ID field can store, and flags whether anything was left out. keptCursor runs a rule again on the
 * text before the cursor, so the cursor lands behind the characters kept from that part.
 */
#include "FieldInput.h"

namespace FieldInput {

Kept phoneNumber(QStringView typed)
{
    Kept kept;
    for (const QChar c : typed) {
        const bool digit = c >= QLatin1Char('0') && c <= QLatin1Char('9');
        // "+" is allowed only while nothing has been kept yet, so "12+3" keeps "123" and sets
        // dropped.
        const bool plus = c == QLatin1Char('+') && kept.text.isEmpty();
        if ((digit || plus) && kept.text.size() < PhoneLength)
            kept.text.append(c);
        else
            kept.dropped = true;
    }
    return kept;
}

Kept contactIdDigits(QStringView typed, int width)
{
    Kept kept;
    for (const QChar c : typed) {
        QChar shown = c;
        // Lower-case "a"-"f" become capitals and a capital "X" becomes "x", so "x0a" is kept as
        // "x0A".
        if (c >= QLatin1Char('a') && c <= QLatin1Char('f'))
            shown = c.toUpper();
        else if (c == QLatin1Char('X'))
            shown = QLatin1Char('x');
        const bool allowed = (shown >= QLatin1Char('0') && shown <= QLatin1Char('9')) ||
                             (shown >= QLatin1Char('A') && shown <= QLatin1Char('F')) ||
                             shown == QLatin1Char('?') || shown == QLatin1Char('x');
        if (allowed && kept.text.size() < width)
            kept.text.append(shown);
        else
            kept.dropped = true;
    }
    return kept;
}

int keptCursor(QStringView typed, int cursor, const Rule &rule)
{
    return int(rule(typed.left(cursor)).text.size());
}

} // namespace FieldInput

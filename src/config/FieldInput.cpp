#include "FieldInput.h"

namespace FieldInput {

Kept phoneNumber(QStringView typed)
{
    Kept kept;
    for (const QChar c : typed) {
        const bool digit = c >= QLatin1Char('0') && c <= QLatin1Char('9');
        const bool plus = c == QLatin1Char('+') && kept.text.isEmpty();
        if ((digit || plus) && kept.text.size() < PhoneLength)
            kept.text.append(c);
        else
            kept.dropped = true;
    }
    return kept;
}

int keptCursor(QStringView typed, int cursor, Kept (*rule)(QStringView))
{
    return int(rule(typed.left(cursor)).text.size());
}

} // namespace FieldInput

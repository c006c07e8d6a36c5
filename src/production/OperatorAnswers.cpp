/*
 * Parses operator replies. std::nullopt means the answer is not accepted and has to be asked
 * again.
 */
#include "OperatorAnswers.h"

namespace OperatorAnswers {

std::optional<QString> voltage(const QString &answer)
{
    const QString text = answer.trimmed();
    if (text.isEmpty() || text.size() > 3)
        return std::nullopt;
    for (QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    // The digits are padded on the right, so "7" gives "700" and "123" stays unchanged.
    return text.leftJustified(3, QLatin1Char('0'));
}

std::optional<bool> led(const QString &answer)
{
    const QString text = answer.trimmed().toUpper();
    if (text == QLatin1String("Y") || text == QLatin1String("1"))
        return true;
    if (text == QLatin1String("N") || text == QLatin1String("0"))
        return false;
    return std::nullopt;
}

} // namespace OperatorAnswers

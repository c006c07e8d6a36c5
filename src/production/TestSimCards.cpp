/*
 * Parses the IMSI=label setting into a hash and turns a unit's IMSI into the caption the test
 * shows.
 */
#include "TestSimCards.h"

#include <QStringList>

TestSimCards TestSimCards::fromSetting(const QString &value)
{
    TestSimCards cards;
    for (const QString &pair : value.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        // A pair with no '=' or with '=' first (no IMSI) is skipped; for "a=b=c" the label is
        // "b=c", as only the first '=' splits.
        const qsizetype equals = pair.indexOf(QLatin1Char('='));
        if (equals <= 0)
            continue;
        const QString imsi = pair.left(equals).trimmed();
        const QString label = pair.mid(equals + 1).trimmed();
        // A repeated IMSI keeps the last label, since insert replaces.
        if (!imsi.isEmpty() && !label.isEmpty())
            cards.m_labels.insert(imsi, label);
    }
    return cards;
}

QString TestSimCards::caption(const QString &imsi) const
{
    // The IMSI is trimmed as the keys were, so padding around it still matches.
    const QString label = m_labels.value(imsi.trimmed());
    return label.isEmpty() ? QStringLiteral("SIM_card") : QStringLiteral("SIM_card/") + label;
}

/*
 * Builds Contact ID events from a status block's fields or from an event note. It names their
 * codes by linear search in the ContactIdDefaults default table for a language code, and formats
 * "code name — partition, zone" either in English or through the translation catalogue.
 */
#include "ContactIdText.h"

#include "config/ContactIdDefaults.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace ContactIdText {

QString name(const QString &code, int languageCode)
{
    // An empty code returns at once, so it never matches a table row.
    if (code.isEmpty())
        return {};
    for (const ContactIdDefaults::GridRow &row : ContactIdDefaults::defaultCodes(languageCode))
        if (row.code == code)
            return row.name;
    return {};
}

std::optional<Event> fromStatus(const QString &eventCode, const QString &partitionZone)
{
    if (eventCode.isEmpty() || partitionZone.size() != 5)
        return std::nullopt;
    // "01003" splits into partition "01" and zone "003". The characters themselves are not checked
    // for digits.
    return Event{eventCode, partitionZone.left(2), partitionZone.mid(2)};
}

std::optional<Event> fromNote(const QString &note)
{
    // Only a note that is wholly a report matches, with blanks optional, so both "E130 01 003" and
    // "R40201003" are accepted.
    static const QRegularExpression report(
        QStringLiteral("^\\s*([ER][0-9]{3})\\s*([0-9]{2})\\s*([0-9]{3})\\s*$"));
    const QRegularExpressionMatch m = report.match(note);
    if (!m.hasMatch())
        return std::nullopt;
    return Event{m.captured(1), m.captured(2), m.captured(3)};
}

QString describe(const Event &event, int languageCode, StatusText::Language language)
{
    const QString words = name(event.code, languageCode);
    if (words.isEmpty())
        return {};
    // English uses a fixed pattern, and every other language goes through the translation
    // catalogue under the context "ContactIdText".
    const QString pattern =
        language == StatusText::Language::English
            ? QStringLiteral("%1 %2 — partition %3, zone %4")
            : QCoreApplication::translate("ContactIdText", "%1 %2 — partíció %3, zóna %4");
    return pattern.arg(event.code, words, event.partition, event.zone);
}

} // namespace ContactIdText

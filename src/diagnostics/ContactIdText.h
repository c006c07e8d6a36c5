#pragma once

#include "StatusText.h"

#include <QString>

#include <optional>

// A Contact ID event in plain words: its code with the name the default code table gives it
// in the interface language, and the partition and zone it came from, as in
// "E130 Burglary — partition 01, zone 003". A code the table does not know has no words.
namespace ContactIdText {

struct Event {
    QString code;      // "E" or "R" and three digits
    QString partition; // two digits
    QString zone;      // three digits
    friend bool operator==(const Event &, const Event &) = default;
};

// The table's name of a code in the name list of a LanguageCode; empty for an unknown code.
// A code the table holds twice takes its first row's name.
QString name(const QString &code, int languageCode);

// The event of a status block's fields: the event code and the five partition and zone
// characters. Nothing when the code is empty or the five characters are not five.
std::optional<Event> fromStatus(const QString &eventCode, const QString &partitionZone);
// The event of an event record's free text when that text is a Contact ID report and nothing
// else: the code, the partition and the zone, blanks between them optional ("E130 01 003").
std::optional<Event> fromNote(const QString &note);

// "<code> <name> — partition <pp>, zone <zzz>" in the interface language; empty when the
// table has no name for the code.
QString describe(const Event &event, int languageCode,
                 StatusText::Language language = StatusText::Language::Catalogue);

} // namespace ContactIdText

#pragma once

#include "StatusText.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <array>

// One 64-byte record of a communicator's event log and the texts of its grid row.
namespace EventRecord {

inline constexpr int Size = 64;
inline constexpr int PerBlock = 4;
// The log holds at most this many records.
inline constexpr int Capacity = 16384;

// Captions of the communicator window's pages that name the events of codes 1-4, 9, 10 and
// 15, so that the log speaks the interface's language. The defaults are the Hungarian ones.
struct PageCaptions {
    std::array<QString, 4> inputs{QStringLiteral("Bemenet 1."), QStringLiteral("Bemenet 2."),
                                  QStringLiteral("Bemenet 3."), QStringLiteral("Bemenet 4.")};
    QString tamper = QStringLiteral("Tamper");
    QString powerMonitor = QStringLiteral("Tápmonitor");
    QString antiJammer = QStringLiteral("Anti-Jammer");
    // The LanguageCode whose Contact ID name list names the events of a Contact ID note.
    int languageCode = 0;

    static PageCaptions english();
};

// The grid row of a record: event, date and time, signal value, GSM connection, free text.
struct Row {
    QString event;
    QString date;
    QString signal;
    QString network;
    QString note;

    QStringList cells() const { return {event, date, signal, network, note}; }
};

// A record counts when one of bytes 0-2 is neither 0x00 nor 0xFF; the first one that does
// not ends the log. Fewer than 64 bytes never count.
bool isValid(QByteArrayView record);
QString eventText(int code, const PageCaptions &captions,
                  StatusText::Language language = StatusText::Language::Catalogue);
// "20yy.mm.dd.   hh:mm:ss" from the twelve ASCII digits.
QString dateText(QByteArrayView digits12);
// The free text from byte 20, ended by the first 0x00 or 0xFF, as plain text.
QString noteText(QByteArrayView record);
// The note as the grid shows it: a Contact ID report the default code table knows is shown in
// plain words with its partition and zone; any other text as it is.
QString shownNote(const QString &note, int languageCode,
                  StatusText::Language language = StatusText::Language::Catalogue);
Row decode(QByteArrayView record, const PageCaptions &captions,
           StatusText::Language language = StatusText::Language::Catalogue);

} // namespace EventRecord

#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// The index table at the head of a voice menu: 128 16-bit values, high byte first, written over
// the first 256 sound bytes of the menu file (where the upload starts, so they become the first
// page sent). The values come from a CSV file whose first line begins with "HEX"; of each of
// the next 128 lines the first field counts (at most its first 10 characters), decimal or, after
// a leading "$", hexadecimal.
namespace VoiceHeader {

inline constexpr int Entries = 128;
inline constexpr int Bytes = Entries * 2;

struct Table {
    QByteArray bytes; // Bytes long when error is empty
    QString error;
    bool ok() const { return error.isEmpty(); }
};

// The first field of a line as a value of 0-65535, or -1 when it is none.
int fieldValue(QByteArrayView line);
Table parse(QByteArrayView csv);

// Writes the table into the menu file through QSaveFile, so a failed write leaves the file as
// it was. Returns an empty string, or why nothing was written.
QString writeInto(const QString &menuPath, const QByteArray &table);
// Both steps: the CSV file's table into the menu file.
QString apply(const QString &csvPath, const QString &menuPath);

} // namespace VoiceHeader

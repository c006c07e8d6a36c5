#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

class QFile;

// Files the user keeps or hands the programs (configuration files, phone lists, sound files,
// firmware images, units files, the own profile, ...). Every file the programs read goes
// through openForReading() or readAll().
namespace UserFile {

// A message naming the file and the reason: "<path>: <reason>".
QString error(const QString &path, const QString &reason);

// What a file of one kind is called in a message ("a units file"), and the most bytes such a
// file can hold: a larger one is not one of its kind and is refused before a byte is read.
struct Kind {
    const char *name;
    qint64 maxBytes;
};

// Opens a file for reading only when it is a regular file of at most kind.maxBytes bytes. A
// FIFO or a device node is refused at once: reading one could wait for ever, or take a
// device's endless stream (/dev/zero) for a file. Returns an empty string on success (`file`
// is then open), else the message.
QString openForReading(QFile &file, const QString &path, const Kind &kind);

struct Contents {
    QByteArray bytes;
    QString error; // names the file and the reason
    bool ok() const { return error.isEmpty(); }
};
// The whole file, opened as openForReading() opens it; a file that grows past kind.maxBytes
// while it is read is refused too.
Contents readAll(const QString &path, const Kind &kind);

// Whether a file may be written at `path`: a missing file or a regular one. A directory, a
// FIFO or a device node is refused, so that a save never replaces one by a regular file nor
// writes a configuration into a device. Returns an empty string when it may, else the message.
QString checkWritable(const QString &path);

// Whether Windows takes the path for a device rather than a file: a name such as CON, NUL,
// COM3 or LPT1 (in any folder, with any extension) or a path in the device namespace
// (\\.\COM12). On Windows such paths are refused like device nodes elsewhere; the rule is
// plain text, so it is the same everywhere.
bool isWindowsDeviceName(const QString &path);

// Writes the bytes through QSaveFile: a save that fails or is interrupted leaves the file it
// would replace as it was. Returns an empty string on success, else the message.
QString writeAtomically(const QString &path, QByteArrayView bytes);

} // namespace UserFile

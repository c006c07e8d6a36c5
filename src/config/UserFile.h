#pragma once

#include <QByteArrayView>
#include <QString>

// Files the user keeps (configuration files, phone lists, the own profile).
namespace UserFile {

// A message naming the file and the reason: "<path>: <reason>".
QString error(const QString &path, const QString &reason);

// Writes the bytes through QSaveFile: a save that fails or is interrupted leaves the file it
// would replace as it was. Returns an empty string on success, else the message.
QString writeAtomically(const QString &path, QByteArrayView bytes);

} // namespace UserFile

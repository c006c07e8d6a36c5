#pragma once

#include "FormCommands.h"
#include "config/UserFile.h"

#include <QByteArrayView>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

// The units file of `brandok-cli provision`: CSV in UTF-8 (a byte order mark is allowed), ";"
// or "," between cells (whichever the header uses), cells in double quotes where they hold the
// separator. The header names a "unit" column and settings by the names `dump` prints; each
// further row is one unit. An empty cell is a missing value; a cell written as "" sets an
// empty value. Rows are counted as lines of the file, the header being row 1.
namespace ProvisionUnits {

// Tens of thousands of units with a few dozen settings each fit; a larger file is no units file.
inline constexpr UserFile::Kind Kind{"a units file", 64 << 20};

struct Unit {
    int row = 0;  // line of the file the row starts on
    QString name; // the "unit" cell
    QList<FormCommands::Assignment> settings;
};

struct Parsed {
    QList<Unit> units;
    QString error; // names the row; empty when the file is sound
};

// `knownNames` are the setting names a configuration can take.
Parsed parse(QByteArrayView bytes, const QSet<QString> &knownNames);

} // namespace ProvisionUnits

#pragma once

#include <QList>
#include <QString>

// Built-in contents of the two grids of the "CID/SMS" page: the default Contact ID code table
// (100 events, the same codes in every language, one name list per language) and the zone
// template of the partition/zone grid.
//
// Every name fits the 58 characters of a table record and has a byte in Windows-1250, the code
// page the tables are stored in.
namespace ContactIdDefaults {

inline constexpr int DefaultRows = 100; // rows of the default code table
inline constexpr int TemplateRows = 21; // rows of the zone template
inline constexpr int GridRows = 256;    // data rows of each grid (one table record each)
inline constexpr int NameWidth = 58;    // characters of a name in a table record

enum class NameList { Hungarian, English, Slovak, Italian, Czech };

// The name list of an interface LanguageCode: 0 Hungarian, 3 Slovak, 4 Italian, 7 Czech,
// every other code (including ones outside 0..9) English.
NameList nameListFor(int languageCode);

// One grid row: the code cell and the name cell.
struct GridRow {
    QString code;
    QString name;
    bool isEmpty() const { return code.isEmpty() && name.isEmpty(); }
    friend bool operator==(const GridRow &, const GridRow &) = default;
};

// The Contact ID code of a default row (1-based, 1..100): "E" or "R" and three digits.
QString defaultCode(int row);

// The 100 rows of the default code table.
QList<GridRow> defaultCodes(NameList list);
QList<GridRow> defaultCodes(int languageCode);
// The code grid after "load the default table": rows 1..100 from the table, rows 101..256 empty.
QList<GridRow> defaultCodeGrid(int languageCode);

// The 21 rows of the zone template: "01001".."01015" named "Zona 1".."Zona 15", four zones of
// partition 2, zone 1 of any partition and every other zone. Slovak and Czech name rows 16..21
// in their language; every other language uses the Hungarian names.
QList<GridRow> zoneTemplate(int languageCode);
// The zone grid after "load the template": rows 1..21 from the template, rows 22..256 empty.
QList<GridRow> zoneTemplateGrid(int languageCode);

} // namespace ContactIdDefaults

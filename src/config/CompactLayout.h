#pragma once

#include <QList>
#include <QString>

// Which fields of the memory map a communicator window handles. The compact editions serve the
// older module line, whose windows lack a number of the full edition's settings; the reduced
// compact edition lacks a few more. A field a layout does not handle is neither shown from a
// read nor written by a send: its bytes go back to the device exactly as they were read.
enum class FormLayout { Full, Compact, ReducedCompact };

namespace CompactLayout {

// Image indices first..last, both included.
struct Range {
    int first;
    int last;
    bool contains(int address) const { return address >= first && address <= last; }
    bool operator==(const Range &) const = default;
};

// The areas a layout leaves alone, in address order (none for Full).
QList<Range> skippedRanges(FormLayout layout);
// Whether the layout handles the field at this image index.
bool handles(FormLayout layout, int address);
// Whether the layout handles the setting of this name (the names `brandok-cli dump` prints).
bool showsSetting(FormLayout layout, const QString &name);
// The layout a device of this family is served with when none is asked for: the older
// communicators (70, 80, 90, 100) the compact one, everything else the full one. The Q-ZEN
// module (71) answers both editions alike and keeps the full layout unless asked.
FormLayout defaultFor(int family);

// The names the command-line tool takes: "full", "compact", "compact-lite". Anything else
// gives Full with ok cleared.
FormLayout fromName(const QString &name, bool *ok = nullptr);
QString name(FormLayout layout);

} // namespace CompactLayout

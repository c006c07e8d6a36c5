#pragma once

#include "config/CommunicatorForm.h"
#include "config/CompactLayout.h"
#include "config/ConfigFile.h"
#include "link/MemoryImage.h"

#include <QString>

// The configurations a comparison takes, as settings: the window's current content, the
// device's last read, a ".dat" file, a history entry, or the defaults of an empty device. Each
// becomes the form the window would show for it, so that the compare view, the history and
// `brandok-cli diff` compare the same things the same way.
namespace CompareSource {

enum class Kind { Window, LastRead, File, HistoryEntry, EmptyDevice };

// A file as the window shows it when it opens the file (through the layout's fields; the
// others keep the form's defaults).
CommunicatorForm formOf(const ConfigFile &file, FormLayout layout = FormLayout::Full);
// A device image (a read, a history entry): the customer fields from the image's own copies.
CommunicatorForm formOf(const MemoryImage &image);
ConfigFile fileOf(const MemoryImage &image);
// A device whose configuration memory is erased (every byte 0xFF), of the given family.
MemoryImage emptyDevice(int modelCode);

} // namespace CompareSource

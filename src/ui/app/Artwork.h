#pragma once

#include <QPixmap>
#include <QSize>

// The program's own small pictures, drawn rather than shipped: the flag of an interface
// language and the picture of a communicator model.
namespace Artwork {

// The flag of a LanguageCode 0-9 (Hungarian, English, German, Slovak, Italian, Slovenian,
// Dutch, Czech, Finnish, French); an empty pixmap for any other code.
QPixmap languageFlag(int languageCode, QSize size);

// A communicator of the model code (72 ... 76) with its name; the door phone model (75) is
// drawn as a door phone panel.
QPixmap modelPicture(int modelCode, const QString &name, QSize size);

} // namespace Artwork

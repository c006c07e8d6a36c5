#pragma once

#include <QStringList>

class CommunicatorWindow;
class QAction;
struct Edition;

// The communicator window's menus in the compact editions: the items those editions lack are
// hidden, the hidden-as-designed ones ("Szoftver frissítés", "Naplo kiolvasása", "Térerő") too,
// "Monitor" is disabled, some items carry the compact captions, and the language menu offers the
// edition's four languages. Runs after the window's activation and again after every language,
// which puts the designed captions back.
namespace CompactMenus {

void apply(CommunicatorWindow &window, const Edition &edition);
// The items a compact edition never shows (designed names of the full window).
QStringList absentItems(const Edition &edition);
// "Leírások" → "Telepítői leírás", added once to the help menu (compact edition only); nullptr
// elsewhere.
QAction *descriptionItem(CommunicatorWindow &window, const Edition &edition);

} // namespace CompactMenus

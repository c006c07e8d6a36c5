#pragma once

#include <QString>

// The texts that a communicator's status bytes and event records stand for. Most come from the
// language catalogue (the Hungarian text is the source); the device-side diagnostic texts are
// the same in every language. The command-line tool, which carries no catalogue, asks for the
// English texts directly.
namespace StatusText {

enum class Language {
    Catalogue, // the installed catalogue's text; Hungarian when none is installed
    English,
};

// GSM network registration (status byte 1).
QString registration(int value, Language language = Language::Catalogue);
// GSM module state (status byte 2).
QString moduleState(int value, Language language = Language::Catalogue);
// What the module is doing while its state is 0 (status byte 11); empty for other values.
QString activity(int value);
// The line simulator's SLIC state (status byte 14); empty for 255 (no SLIC).
QString slic(int value);
// GSM connection state of an event record.
QString connectionState(int value, Language language = Language::Catalogue);
// "Vonali feszültség: " and "GSM idő: ", the prefixes of the status window's texts.
QString lineVoltagePrefix(Language language = Language::Catalogue);
QString gsmClockPrefix(Language language = Language::Catalogue);

} // namespace StatusText

#pragma once

#include <QString>

class PortNaming;
class SettingsStore;
struct BrandRecord;

// What the start window's activation takes from the settings, with the defaults it writes
// back on an empty store ("Device" = "0", "Language" = the brand's default) and "StartDir".
struct StartupSettings {
    bool serviceMode = false;     // "mode" holds the service word
    bool specialCommands = false; // "mode" holds the special-commands word
    bool kelpo = false;           // "mode" = "KELPO": 4800 baud from the first frame on
    QString deviceFilter;         // "Device"
    int languageCode = -1;        // the language list's selection; -1 leaves none
    QString portName;             // "comport", or the platform's default
    int portPosition = -1;        // the port list entry it selects, or -1
    bool bluetooth = false;       // "USB_BLUE" = "1"

    // "USB" unless "USB_BLUE" is "1": the window and the tool take the same default.
    static bool usbConnection(const SettingsStore &settings);
    static StartupSettings read(SettingsStore &settings, const BrandRecord &brand,
                                const PortNaming &naming, const QString &startDirectory);
};

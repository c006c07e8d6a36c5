#pragma once

#include <QList>
#include <QString>
#include <QStringList>

struct BrandRecord;

// One change of the communicator window (or of a window that shows its data), by designed name:
// pages by their designed Hungarian caption ("Bemenet 3."), sub-pages and controls by the caption
// they carry, prefixed with their page where the caption alone is ambiguous ("Hangok/Tamper:").
// A window applies a list of them in order; a later change of the same name wins.
struct ProfileChange {
    enum class Target {
        Page,         // a tab page or sub-page
        Control,      // a control together with its label
        Menu,         // a menu item or menu
        StatusWindow, // an indicator of the module-status window
        Flag,         // a state flag of the window ("Van új elérhető firmware!")
    };
    enum class Action {
        Show,
        Hide,
        Enable,
        Disable,
        Clear,  // empties a text field
        Select, // selects list item `value`
        Preset, // sets a number field to `value`; a default, not to be forced on values the
                // window already holds from the device or the user
        Set,    // sets a flag
        Check,  // ticks a check box or check item (`value` 1) or clears it (0)
    };

    Target target = Target::Control;
    QString name;
    Action action = Action::Show;
    int value = 0;

    bool operator==(const ProfileChange &) const = default;
};

// What the communicator window shows for one model: the result of the open-window step and of
// the model-specific part of the window's activation, before the firmware gating. A value,
// computed once when the start window opens the device window and handed to every window
// that shows the device.
struct ModelProfile {
    enum class Window { Communicator, GateControl, DoorPhone, IoModule };

    int family = 0;    // the identification code the search found (72 for a Q-ZEN module)
    int modelCode = 0; // the window's ModelCode: 71 for a Q-ZEN module, the family otherwise
    Window window = Window::Communicator;
    bool demo = false;
    bool service = false;
    // The model name carrier: "GSM átjelző típusa" takes it when empty.
    QString displayName;
    // Status-bar panel 1 (the model-1 name for 75; the door-phone view is the one on screen).
    QString panelName;
    // The model label of the door-phone view (models 1 and 4).
    QString doorPhoneModelName;
    // The window shows the door phone's model picture (75).
    bool doorPhonePicture = false;
    // Pages, controls, menus and module-status indicators, in the order they are applied.
    QList<ProfileChange> changes;

    // The profile of a family found by the search (or picked by a "Próba" button). `qzen`: the
    // search recognised a Q-ZEN module (filter "ALL"); it turns family 72 into ModelCode 71.
    // `gateControl`: the service "door" box. Families that open no communicator profile (62)
    // give a profile with only the window set; codes that open nothing give family 0.
    static ModelProfile forDevice(int family, bool qzen, const BrandRecord &brand, bool demo,
                                  bool service, bool gateControl);

    // The compact editions' communicator profile of an older module: 70 (four inputs), 71
    // (Q-ZEN), 80 (one input), 90 (GPS) and 100 (Contact ID). Every code shows the same pages;
    // the reduced compact edition leaves out "Távfelügyelet" and "Nyitás/zárás". Other codes
    // give family 0.
    static ModelProfile forCompactDevice(int code, bool reduced, bool demo);
    // The pages the compact communicator window shows (designed names of the window).
    static QStringList compactPages(bool reduced);

    // Whether a family opens a window at all (72-76 and 62).
    bool opensWindow() const { return family != 0; }
    // The last change for a name and target in `changes`, or nullptr.
    const ProfileChange *lastChange(ProfileChange::Target target, const QString &name) const;
    // Whether a page or control ends up shown: the last Show/Hide change decides; `otherwise`
    // when the profile does not touch it.
    bool isShown(ProfileChange::Target target, const QString &name, bool otherwise = true) const;

    // Row labels of the caller list: "1" ... "1000"; for 75 "0", "0b", "1", "1b" ... "249b".
    static QStringList callerRowLabels(int modelCode);

    // Every designed name of one target that the profiles and the firmware gating use; a window
    // that applies them must know each of them.
    static QStringList designedNames(ProfileChange::Target target);
};

// The firmware gating: what the window removes (and adds) once the device has reported its
// firmware number `firmware` (version x 10, as the engine keeps it). Applied in the returned
// order after the profile. `carriedFirmware`: the firmware number the program carries for the
// model (0 when none); a device below it gets the new-firmware flag.
QList<ProfileChange> firmwareGating(const ModelProfile &profile, int firmware, int carriedFirmware);

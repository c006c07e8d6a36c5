#pragma once

#include "ModelProfile.h"

#include <QList>
#include <QString>

class SettingsStore;
struct Edition;

// What the communicator window's activation takes from the settings and the start directory,
// with the defaults it writes back ("mode" = "0", "company", "monitor" = "2"). Read once each
// time the start window shows the device window; the window applies the result.
struct WindowActivation {
    // "Confirm" = "1": the questions before a send and on leaving are not asked.
    bool confirmationsOff = false;
    // "ContactIdSend" ("" counts as "1"); outside ServiceMode the box is ticked anyway.
    bool contactIdSend = true;
    // "Language": "0"-"9", anything else counts as 1.
    int languageCode = 1;
    // "mode" holds the service word.
    bool serviceMode = false;
    // "mode" holds the special-commands word, or "specfunc.txt" starts with the built-in code.
    bool specialCommands = false;
    // "custom" = "True": the own profile is switched off ("Tiltás" ticked).
    bool ownProfileDisabled = false;
    // "custom.dat" in the start directory while the own profile is on, empty while it is off.
    // The window loads it into the image and fills its pages; a missing file is ignored.
    QString ownProfilePath;
    // "company", or the edition's default text stored on an empty value.
    QString company;
    // "company" begins with "*": the company text is the user's and is written to the device.
    bool companyFieldFlag = false;
    // "monitor": the window size 0-4 (2 unchanged).
    int monitor = 2;
    // The engine was idle: the activation starts the version check.
    bool startVersionCheck = false;

    // Reads the values (writing the defaults of empty ones) and looks for "specfunc.txt" in the
    // start directory.
    // The one scale factor of the whole program that the "monitor" value chooses: "0" 1/2,
    // "1" 2/3, "3" 4/3, "4" 5/3; anything else (the default "2" included) leaves the size.
    static double windowScale(const QString &monitor);

    static WindowActivation read(SettingsStore &settings, const Edition &edition,
                                 const QString &startDirectory, bool engineIdle);

    // The default "company" text of an edition; it never begins with "*".
    static QString defaultCompany(const Edition &edition);
    // The company text a send writes (image bytes 384..399): the stored "company" without its
    // "*" when it begins with one, otherwise the display name of the first communicator model.
    static QString companyText(const QString &storedCompany, const QString &modelOneName);

    // The menus and boxes the settings and the edition decide, by designed name: the check
    // marks of the confirmation, Contact ID and "Tiltás" items, "Special command", and the full
    // edition's hidden menus, page and contact menu. (What ServiceMode adds is in the profile.)
    QList<ProfileChange> changes(const Edition &edition) const;
};

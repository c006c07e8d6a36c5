#pragma once

#include "Edition.h"

#include <QString>

struct BrandRecord;

// What a deliverable calls itself and keeps apart from the others: the program's name, the
// application part of its settings key, and the version text its "Verzió" item shows.
struct EditionProfile {
    QString programName;   // "Brandok", "Hollex", "Hollex Lite"
    QString settingsTitle; // "\software\GSM\<title>": the brand's reader title, or "QZEN"
    // The version text of the compact edition; empty: the full edition's rule (title, " program
    // version " and its date), or none at all in the reduced compact edition.
    QString versionText;
    bool showsVersion = true;

    static EditionProfile of(const Edition &edition, const BrandRecord &brand);
};

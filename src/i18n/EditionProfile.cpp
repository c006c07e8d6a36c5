/*
 * Derives an edition's name, settings title and version display from the edition constants and the
 * brand record. The full edition takes everything from the brand's reader title; both compact
 * editions share one fixed settings title.
 */
#include "EditionProfile.h"

#include "BrandRecord.h"

EditionProfile EditionProfile::of(const Edition &edition, const BrandRecord &brand)
{
    EditionProfile profile;
    if (edition.isFull()) {
        profile.programName = brand.readerTitle;
        profile.settingsTitle = brand.readerTitle;
        return profile;
    }
    // Both compact editions share the older module line's settings.
    profile.settingsTitle = QStringLiteral("QZEN");
    // The reduced compact edition hides the version item; the other compact edition shows a fixed
    // version text.
    if (edition.reduced) {
        profile.programName = QStringLiteral("Hollex Lite");
        profile.showsVersion = false;
    } else {
        profile.programName = QStringLiteral("Hollex");
        profile.versionText =
            QStringLiteral("Q-ZEN Read program version 2013.01.23 / GSM Firmware: 4.1");
    }
    return profile;
}

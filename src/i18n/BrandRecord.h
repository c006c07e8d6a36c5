#pragma once

#include <QList>
#include <QString>

#include <array>

// What a distributor's build calls the program and its models. Selected by the build constant
// BrandCode; nothing at run time changes it, except that a Q-ZEN module renames model 1.
struct BrandRecord {
    enum class LogoSource {
        StartDirectoryFile, // "logo.jpg" from the start directory, the built-in logo otherwise
        BuiltIn,
        BuiltInNeutral, // built-in logo, maker logos of other windows hidden
    };

    QString readerTitle = QStringLiteral("Brandok");
    // Models 1-4: "H", "I", "J" and "K" devices.
    std::array<QString, 4> modelNames = {QStringLiteral("Orvan GSM"), QStringLiteral("Lisket GSM"),
                                         QStringLiteral("Tarmel GSM"),
                                         QStringLiteral("Dovrin GSM")};
    int defaultLanguage = 1;
    QString contactText;
    LogoSource logo = LogoSource::StartDirectoryFile;
    QList<int> hiddenTryOutRows; // 1-based rows of the try-out group

    // Changes a distributor's build makes to other windows.
    enum class ExtraStep {
        HideAutoAlarmOption,     // "Automatikus riasztás bekapcsoláskor"
        HideGprsSubPage,         // the remote-monitoring page's "GPRS" sub-page
        HideBalanceQuery,        // "Kártya egyenleg lekérdezése"
        HideStatusOutputs3And4,  // outputs 3 and 4 of the module-status window
        HideDoorPhoneNormalView, // the door phone window's "Normál nézetre vált"
    };
    QList<ExtraStep> extraSteps;

    QString modelName(int model) const { return modelNames.at(model - 1); }
    bool has(ExtraStep step) const { return extraSteps.contains(step); }

    // The record of a brand code; a code without a row of its own keeps every default.
    static BrandRecord forCode(int brandCode);
};

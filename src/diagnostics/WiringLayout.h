#pragma once

#include <QList>
#include <QString>

// The terminal block of a communicator model and what an installer connects to it, as the
// wiring window draws it. The marks are printed on the device and stay untranslated; the
// descriptions are Hungarian source texts of the "WiringLayout" context, translated where
// they are shown.
struct WiringTerminal {
    enum class Kind {
        SupplyPlus,   // +12 V DC in
        Ground,       // common ground of supply, inputs and outputs
        Input,        // alarm input, switched to ground
        Output,       // switched output, the load hangs between +12 V and the terminal
        Tamper,       // the enclosure's tamper loop
        PanelLine,    // the simulated telephone line towards the alarm panel's dialler
        ExternalLine, // the wired telephone line, switched through when GSM fails
        Microphone,   // door phone microphone
        Speaker,      // door phone speaker
    };

    QString mark;
    Kind kind = Kind::Ground;
    int number = 0; // the input or output number; 0 for the others

    bool operator==(const WiringTerminal &) const = default;
};

struct WiringLayout {
    int modelCode = 0;
    QList<WiringTerminal> terminals;
    bool gpsAntenna = false; // the tracker's second antenna

    // The layout of a ModelCode (71-76); an empty layout for any other code.
    static WiringLayout forModel(int modelCode);

    bool isEmpty() const { return terminals.isEmpty(); }
    int count(WiringTerminal::Kind kind) const;
    // The marks in order, as they stand on the terminal block.
    QStringList marks() const;
    // "Bemenet %1" etc.: the untranslated description of a terminal, its number filled in
    // by the caller after translation.
    static const char *description(WiringTerminal::Kind kind);
};

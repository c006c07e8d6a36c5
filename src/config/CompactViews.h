#pragma once

#include "CommunicatorForm.h"

#include <QString>

#include <array>
#include <cstdint>

// What the gate-control and door-phone views show of the communicator form, and how their
// values go back into it. The views edit these records; a send or a save writes them into the
// session's form with `applyTo`, so the bytes follow from the one form codec.

// An output time as typed, in the unit shown: whole seconds within the memory map's range, or
// why the text cannot be taken.
struct OutputTimeInput {
    enum Problem { None, NotANumber, OutOfRange };
    static constexpr int MinSeconds = 1;
    static constexpr int MaxSeconds = 65535; // BE16

    Problem problem = None;
    int seconds = 0;

    // `minutes`: the text counts minutes (x 60).
    static OutputTimeInput parse(const QString &text, bool minutes);
    // The value as shown in the unit (minutes round down).
    static QString show(int seconds, bool minutes);
    // The largest number the unit allows.
    static int maximum(bool minutes) { return minutes ? MaxSeconds / 60 : MaxSeconds; }
};

// The gate view: outputs 1-4 as gates, the codes and the "Egyéb beállítások".
struct GateView {
    // The three modes a gate offers ("Egyállapotú időzített (MONO)", "Kétállapotú (BI)",
    // "Élesítés a kimeneten") are the output's first three modes. -1: the output holds another
    // mode, which the gate view leaves as it is.
    struct Gate {
        int mode = OutputSettings::Mono;
        bool minutes = false;
        int seconds = 3;
        bool switchByCall = false;
        bool callerIdControl = false;
        bool smsOnChange = false; // gate 1 only
        bool operator==(const Gate &) const = default;
    };
    struct Options {
        QString notificationPhone; // phone number 1
        bool powerFailureSms = false;
        int powerAlarmVoltage = 6; // "7V" ... "13V"; -1 = no selection
        QString powerFailureText;
        bool powerRestoreSms = false;
        bool smsForwarding = false;
        bool heartbeat = false;
        QString heartbeatText;
        int heartbeatDays = 7;
        int heartbeatHour = 12;
        int heartbeatFirstAfterDays = 0;
        bool operator==(const Options &) const = default;
    };

    std::array<Gate, 4> gates;
    QString smsSecurityCode;
    QString pcSecurityCode;
    Options options;

    // The refresh: every time unit shows seconds, whatever it showed before.
    static GateView fromForm(const CommunicatorForm &form);
    // The send copy, in the designed order. The heartbeat's first SMS recipient follows the
    // heartbeat box (all eight are cleared without it); forwarding goes to the first phone.
    void applyTo(CommunicatorForm &form) const;
    bool operator==(const GateView &) const = default;
};

// The controller numbers' rights as the gate view shows them: four gates and "DTMF vezérlés".
namespace GateRights {
inline constexpr std::uint8_t DtmfBit = 0x40;
inline constexpr std::uint8_t Mask = 0x0F | DtmfBit; // the bits the gate view may change

struct Boxes {
    std::array<bool, 4> gates{};
    bool dtmf = false;
    bool dtmfEnabled = false; // only with a gate right
};
Boxes show(std::uint8_t rights);
// The byte after a click: "DTMF vezérlés" only with a gate right; the bits the view does not
// show stay as stored.
std::uint8_t apply(std::uint8_t stored, const std::array<bool, 4> &gates, bool dtmf);
// The first row, from the first on, whose number contains `text`; -1 when none does (or the
// text is empty).
int search(const CommunicatorForm &form, const QString &text);
} // namespace GateRights

// The door-phone view: the flats' numbers, call times, codes, two door-lock outputs and the
// settings that exist only in this view.
struct DoorPhoneView {
    static constexpr int MinCallSeconds = 3;
    static constexpr int MaxCallSeconds = 180;
    static constexpr int MaxLevel = 9;

    struct Output {
        int seconds = 3;
        bool switchByCall = false;
        bool callerIdControl = false;
        bool operator==(const Output &) const = default;
    };

    std::array<QString, 8> phones; // flat 1, flat 1 backup, flat 2, ...
    int ringSeconds = 30;
    int talkSeconds = 30;
    QString smsSecurityCode;
    bool smsRedirect = false;
    int smsRedirectPhone = 0; // 0..7
    std::array<Output, 2> outputs;
    int microphoneLevel = 5;
    int speakerLevel = 5;
    bool nightBlock = false;
    int nightFrom = 23;
    int nightUntil = 6;

    static DoorPhoneView fromForm(const CommunicatorForm &form);
    // The door-phone setup of a send: the view's values, four call repetitions, the microphone
    // mode, inputs 1-4 normally open without siren, the low input filter, and each flat's
    // input calling exactly that flat's numbers that are filled in.
    void applyTo(CommunicatorForm &form) const;
    bool operator==(const DoorPhoneView &) const = default;
};

/*
 * Gives each check its label caption and decides from a Board's states whether a unit passes.
 * Counted holds the fifteen checks that count. missing() walks them in the order they are listed
 * and collects the captions of those not Passed. passes() needs the operator's LED confirmation
 * and an empty list from missing().
 */
#include "ProductionChecks.h"

#include <QStringList>

namespace ProductionChecks {

namespace {

// The list order fixes the order of the captions in missing(). A check left out of this list can
// be any colour without changing passes().
constexpr std::array<Check, 15> Counted = {
    Check::PcConnect,  Check::GsmType,         Check::GsmBoot,    Check::GsmSoftware,
    Check::DtmfModule, Check::MemoryTest,      Check::MemoryFill, Check::DtmfVoice,
    Check::SirenVoice, Check::GsmRegistration, Check::Input1,     Check::Input2,
    Check::Input3,     Check::Input4,          Check::Output1,
};

} // namespace

QString caption(Check check)
{
    // Every enumerator has a case, so the empty string after the switch is returned only for a
    // value outside the enum.
    switch (check) {
    case Check::PcConnect:
        return QStringLiteral("PC conect test");
    case Check::GsmType:
        return QStringLiteral("GSM type");
    case Check::GsmFirmware:
        return QStringLiteral("GSM firmware");
    case Check::GsmBoot:
        return QStringLiteral("GSM BOOT");
    case Check::GsmSoftware:
        return QStringLiteral("GSM SW:");
    case Check::DtmfTest:
        return QStringLiteral("DTMF test");
    case Check::VoiceCallTest:
        return QStringLiteral("VOICE call test");
    case Check::DtmfModule:
        return QStringLiteral("DTMF module");
    case Check::MemoryTest:
        return QStringLiteral("Memory test");
    case Check::MemoryFill:
        return QStringLiteral("Memory FILL");
    case Check::DtmfVoice:
        return QStringLiteral("DTMF VOICE");
    case Check::SirenVoice:
        return QStringLiteral("Sirena VOICE");
    case Check::GsmRegistration:
        return QStringLiteral("GSM_reg");
    case Check::Input1:
        return QStringLiteral("Input1");
    case Check::Input2:
        return QStringLiteral("Input2");
    case Check::Input3:
        return QStringLiteral("Input3");
    case Check::Input4:
        return QStringLiteral("Input4");
    case Check::Output1:
        return QStringLiteral("OUT1");
    case Check::SimCard:
        return QStringLiteral("SIM_card");
    }
    return {};
}

bool Board::passes(bool ledOk) const
{
    // An Untested check makes the list non-empty just as a Failed one does, so a check the test
    // never reached also blocks the pass.
    return ledOk && missing().isEmpty();
}

QString Board::missing() const
{
    QStringList names;
    // For example, with Memory test failed, Input2 untested and all other counted checks green,
    // the result is "Memory test, Input2".
    for (Check check : Counted)
        if (state(check) != State::Passed)
            names << caption(check);
    return names.join(QStringLiteral(", "));
}

} // namespace ProductionChecks

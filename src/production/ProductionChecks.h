#pragma once

#include <QString>

#include <array>

// The checks of the production test, one coloured label each: yellow before the test, green
// when it passed, red when it failed. The captions are the test window's own.
namespace ProductionChecks {

enum class Check {
    PcConnect,
    GsmType,
    GsmFirmware,
    GsmBoot,
    GsmSoftware,
    DtmfTest,
    VoiceCallTest,
    DtmfModule,
    MemoryTest,
    MemoryFill,
    DtmfVoice,
    SirenVoice,
    GsmRegistration,
    Input1,
    Input2,
    Input3,
    Input4,
    Output1,
    SimCard,
};
inline constexpr int CheckCount = int(Check::SimCard) + 1;

enum class State { Untested, Passed, Failed };

QString caption(Check check);

class Board {
public:
    State state(Check check) const { return m_states.at(std::size_t(check)); }
    void set(Check check, State state) { m_states.at(std::size_t(check)) = state; }
    void pass(Check check) { set(check, State::Passed); }
    void fail(Check check) { set(check, State::Failed); }
    void reset() { m_states.fill(State::Untested); }

    // The unit passes when every check that counts is green and the operator saw the LEDs
    // work. "GSM firmware", "DTMF test", "VOICE call test" and the SIM card do not count.
    bool passes(bool ledOk) const;
    // The captions of the checks that count and are not green, for the operator.
    QString missing() const;

private:
    std::array<State, CheckCount> m_states{};
};

} // namespace ProductionChecks

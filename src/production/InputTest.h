#pragma once

#include <array>
#include <cstdint>

// The input part of the production test. The operator shorts one input after the other while
// status byte 0 is read (one bit per input, set = open). Units with two inputs test only inputs
// 1 and 2; the door phone reports its inputs inverted.
class InputTest {
public:
    enum class Result { Untested, Passed, Failed };

    explicit InputTest(int deviceType);

    // Takes one reading of status byte 0. Returns true when the input test has ended.
    bool reading(std::uint8_t statusByte0);

    bool finished() const { return m_finished; }
    // The input the operator is asked to short (1-4), 0 when none is asked for.
    int askedInput() const { return m_asked; }
    int testedInputs() const { return m_tested; }
    Result result(int input) const { return m_results.at(input - 1); }

private:
    int openBits(std::uint8_t statusByte0) const;

    int m_deviceType;
    int m_tested;
    int m_asked = 0;
    bool m_finished = false;
    std::array<Result, 4> m_results{Result::Untested, Result::Untested, Result::Untested,
                                    Result::Untested};
};

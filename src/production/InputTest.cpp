#include "InputTest.h"

namespace {
constexpr int AllOpen = 0x0F;
}

InputTest::InputTest(int deviceType)
    : m_deviceType(deviceType), m_tested(deviceType == 71 || deviceType == 72 ? 4 : 2)
{
}

int InputTest::openBits(std::uint8_t statusByte0) const
{
    int v = (m_deviceType == 75 ? ~statusByte0 : statusByte0) & AllOpen;
    if (m_tested == 2)
        v |= 0x0C; // inputs 3 and 4 are not there: taken as open
    return v;
}

bool InputTest::reading(std::uint8_t statusByte0)
{
    if (m_finished)
        return true;
    const int v = openBits(statusByte0);
    if (m_asked == 0) {
        if (v == AllOpen) {
            m_asked = 1;
            return false;
        }
        // Something is closed before the operator touched anything: those inputs fail.
        for (int i = 0; i < m_tested; ++i)
            if (!(v & (1 << i)))
                m_results[i] = Result::Failed;
        m_finished = true;
        return true;
    }
    const int bit = 1 << (m_asked - 1);
    if (v == (AllOpen & ~bit)) {
        m_results[m_asked - 1] = Result::Passed;
        if (m_asked == m_tested) {
            m_asked = 0;
            m_finished = true;
            return true;
        }
        ++m_asked;
        return false;
    }
    if ((v | bit) != AllOpen) {
        // Another input reads closed: the asked one cannot be told apart.
        m_results[m_asked - 1] = Result::Failed;
        m_asked = 0;
        m_finished = true;
        return true;
    }
    return false; // still open: the operator has not shorted it yet
}

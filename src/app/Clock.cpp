/*
 * Serves Clock::system(): one static SystemClock, made on first use, returning the PC's local date
 * and time.
 */
#include "Clock.h"

Clock::~Clock() = default;

namespace {
class SystemClock : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};
} // namespace

Clock &Clock::system()
{
    static SystemClock clock;
    return clock;
}

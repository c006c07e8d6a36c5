#pragma once

#include <QDateTime>

// The one place wall-clock time is read (clock setting, logs, time stamps), so tests can fix it.
class Clock {
public:
    virtual ~Clock();
    virtual QDateTime now() const = 0;

    // The program's clock: local date and time of the PC.
    static Clock &system();
};

class FixedClock : public Clock {
public:
    explicit FixedClock(QDateTime at) : m_at(std::move(at)) {}
    QDateTime now() const override { return m_at; }
    void set(QDateTime at) { m_at = std::move(at); }

private:
    QDateTime m_at;
};

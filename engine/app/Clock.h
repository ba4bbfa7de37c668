#pragma once

#include <atomic>
#include <cstdint>

#include "base/DateTime.h"

namespace Engine {

// Where time comes from. Any thread may read it.
class Clock {
public:
    virtual ~Clock() = default;

    // Since the clock was made; it never goes back.
    virtual double GetSeconds() const = 0;
    virtual Base::DateTime GetLocalTime() const = 0;
    virtual Base::DateTime GetUtcTime() const = 0;
};

// The machine's time, including the time it sleeps.
class SystemClock final : public Clock {
public:
    SystemClock();

    double GetSeconds() const override;
    Base::DateTime GetLocalTime() const override;
    Base::DateTime GetUtcTime() const override;

private:
    double m_Start;
};

// Time that passes only when it is told to, in a place whose local time is UTC.
class SimulatedClock final : public Clock {
public:
    explicit SimulatedClock(Base::DateTime start) : m_StartTicks(start.Ticks()) {}

    void Advance(double seconds);
    // Changes the calendar alone, as a player who sets the phone's clock does.
    void SetLocalTime(Base::DateTime time) { m_StartTicks = time.Ticks() - m_ElapsedTicks; }

    double GetSeconds() const override;
    Base::DateTime GetLocalTime() const override { return Base::DateTime::FromTicks(m_StartTicks + m_ElapsedTicks); }
    Base::DateTime GetUtcTime() const override { return GetLocalTime(); }

private:
    std::atomic<std::int64_t> m_StartTicks;
    std::atomic<std::int64_t> m_ElapsedTicks = 0;
};

}  // namespace Engine

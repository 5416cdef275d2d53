#pragma once
// The engine's only source of time, so that tests and the playtest driver can run on a simulated one.
#include <cstdint>

#include "engine/platform/local_time.h"

namespace engine {

class Clock {
public:
    virtual ~Clock() = default;

    /// Wall-clock time in Unix milliseconds; may jump when the user changes the system time.
    virtual int64_t UnixMs() const = 0;
    /// Monotonic seconds since the clock was made; never goes back.
    virtual double Seconds() const = 0;
    /// Waits until Seconds() reaches the target; returns at once when it already has.
    virtual void SleepUntil(double seconds) = 0;
};

class SystemClock final : public Clock {
public:
    SystemClock();

    int64_t UnixMs() const override;
    double Seconds() const override;
    void SleepUntil(double seconds) override;

private:
    int64_t startNanos_;
};

/// Time that moves only when told to: both readings advance together.
class SimulatedClock final : public Clock {
public:
    explicit SimulatedClock(int64_t startUnixMs);

    int64_t UnixMs() const override;
    double Seconds() const override { return seconds_; }
    /// Moves time forward; negative or non-finite steps are ignored, time never runs backwards.
    void Advance(double seconds);
    /// Jumps to the target at once instead of sleeping.
    void SleepUntil(double seconds) override;

private:
    int64_t startUnixMs_;
    double seconds_ = 0;
};

}  // namespace engine

/*
 * Provides real time from the standard library's clocks, and a simulated clock whose single
 * seconds counter drives both of its readings and moves only through Advance and SleepUntil.
 */
#include "engine/platform/clock.h"

#include <chrono>
#include <cmath>
#include <thread>

namespace engine {
namespace {

int64_t SteadyNanos() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace

SystemClock::SystemClock() : startNanos_(SteadyNanos()) {}

int64_t SystemClock::UnixMs() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Subtracting as integers first keeps the nanoseconds that a double could lose on a large
// steady-clock value.
double SystemClock::Seconds() const { return static_cast<double>(SteadyNanos() - startNanos_) * 1e-9; }

void SystemClock::SleepUntil(double seconds) {
    // NaN would slip past the wait <= 0 test below, and infinity would never end.
    if (!std::isfinite(seconds)) return;
    const double wait = seconds - Seconds();
    if (wait <= 0) return;
    std::this_thread::sleep_for(std::chrono::duration<double>(wait));
}

SimulatedClock::SimulatedClock(int64_t startUnixMs) : startUnixMs_(startUnixMs) {}

// Rounded rather than truncated: sixty steps of 1/60 s must read as exactly 1000 ms later.
int64_t SimulatedClock::UnixMs() const { return startUnixMs_ + std::llround(seconds_ * 1000.0); }

void SimulatedClock::Advance(double seconds) {
    if (std::isfinite(seconds) && seconds > 0) seconds_ += seconds;
}

void SimulatedClock::SleepUntil(double seconds) {
    // A target already passed leaves time where it is.
    if (std::isfinite(seconds) && seconds > seconds_) seconds_ = seconds;
}

}  // namespace engine

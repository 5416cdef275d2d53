#include <gtest/gtest.h>

#include "engine/platform/clock.h"
#include "engine/scene/engine.h"

namespace engine {
namespace {

/// A clock that notes every sleep and lets the time jump to its end, as a real sleep would.
class SleepRecorder : public Clock {
public:
    int64_t UnixMs() const override { return 1'700'000'000'000 + static_cast<int64_t>(now * 1000); }
    double Seconds() const override { return now; }
    void SleepUntil(double seconds) override {
        sleeps.push_back(seconds - now);
        if (seconds > now) now = seconds;
    }
    double now = 0;
    std::vector<double> sleeps;
};

TEST(FrameLoopTest, SleepsUntilTheNextFrameIsDueAndSkipsSleepWhenLate) {
    SleepRecorder clock;
    EngineServices services;
    services.clock = &clock;
    Engine engine(services);
    engine.FrameFromClock(60);
    clock.now += 0.004;  // the frame took 4 ms of work
    engine.FrameFromClock(60);
    ASSERT_EQ(clock.sleeps.size(), 1u);
    EXPECT_NEAR(clock.sleeps[0], 1.0 / 60 - 0.004, 1e-9);
    clock.now += 0.05;  // a slow frame: the next one starts at once
    engine.FrameFromClock(60);
    EXPECT_EQ(clock.sleeps.size(), 1u);
    EXPECT_NEAR(engine.GetTime().unscaledDeltaTime, 0.05, 1e-9);
}

}  // namespace
}  // namespace engine

/*
 * Checks a timer that is fed time tick by tick, and time stamps that count local wall clock
 * milliseconds. The plain timer tests pass each tick's length themselves and need no engine; one
 * runs engine frames and lets the timer take the frame length. Checks of the current time run
 * inside a helper that swaps the process time zone and starts an engine on a simulated clock,
 * since the result depends on both.
 */
#include "utils/timer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "engine/platform/clock.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_fixture.h"
#include "utils/time_stamp.h"

namespace KluvUtils {
namespace {

using State = Timer::State;

// Three ticks of 0.4 s add up to 1.2 s against a duration of 1 s. The overshoot is cut off, so
// progress ends at 1 and the time left at 0. The finished state stays, but the finished signal is
// gone after one more tick.
TEST(TimerTest, FinishesOnTheTickThatReachesItsDurationAndSaysSoOnce) {
    Timer timer;
    timer.StartTimer(1, false);
    timer.Tick(0.4f);
    timer.Tick(0.4f);
    EXPECT_TRUE(timer.IsRunning());
    EXPECT_FALSE(timer.OnFinished());
    EXPECT_NEAR(timer.progress(), 0.8f, 1e-6f);
    timer.Tick(0.4f);
    EXPECT_TRUE(timer.IsFinshed());
    EXPECT_TRUE(timer.OnFinished());
    EXPECT_EQ(timer.progress(), 1.f);
    EXPECT_EQ(timer.LeftTime(), 0.f);
    timer.Tick(0.4f);
    EXPECT_TRUE(timer.IsFinshed());
    EXPECT_FALSE(timer.OnFinished());
}

TEST(TimerTest, LoopingTimerRunsAgainFromZeroOnTheTickAfterItFinished) {
    Timer timer;
    timer.StartTimer(1, true);
    timer.Tick(1);
    EXPECT_TRUE(timer.OnFinished());
    timer.Tick(0.3f);  // this tick's time is dropped
    EXPECT_EQ(timer.GetState(), State::Running);
    EXPECT_EQ(timer.ElapseTime(), 0.f);
    EXPECT_FALSE(timer.OnFinished());
    timer.Tick(1);
    EXPECT_TRUE(timer.OnFinished());
}

// Such durations are replaced by 0.01 s, so ticks of 0.009 and 0.011 s fall on either side of it.
TEST(TimerTest, DurationOfZeroOrLessRunsForAHundredthOfASecond) {
    struct Case {
        float duration, tick;
        bool finished;
    };
    for (auto [duration, tick, finished] :
         {Case{0, 0.009f, false}, Case{0, 0.011f, true}, Case{-3, 0.011f, true}}) {
        Timer timer;
        timer.StartTimer(duration, false);
        timer.Tick(tick);
        EXPECT_EQ(timer.IsFinshed(), finished) << duration << " ticked " << tick;
    }
}

TEST(TimerTest, PausedIdleAndRestartedTimers) {
    Timer timer(0, false);
    EXPECT_EQ(timer.progress(), 0.f);  // no duration: no division by it
    timer.Tick(5);
    EXPECT_EQ(timer.GetState(), State::Idle);  // an idle timer only counts
    EXPECT_EQ(timer.ElapseTime(), 5.f);

    timer.StartTimer(1, false);
    timer.paused = true;
    // Starting cleared the 5 s counted while idle, and a paused timer ignores this tick, which
    // would otherwise finish it.
    timer.Tick(2);
    EXPECT_TRUE(timer.IsRunning());
    EXPECT_EQ(timer.ElapseTime(), 0.f);
    timer.paused = false;
    timer.Tick(2);
    EXPECT_TRUE(timer.OnFinished());
    // Restarted after finishing and finished again at once: still reported.
    timer.StartTimer(1, false);
    EXPECT_FALSE(timer.OnFinished());
    timer.Tick(2);
    EXPECT_TRUE(timer.OnFinished());
}

class TimerFrameTest : public engine::SceneTest {};

TEST_F(TimerFrameTest, TickWithoutATimeTakesTheFramesTime) {
    Timer timer;
    timer.StartTimer(10, false);
    Frames(3);  // three frames of 1/60 s
    // Only this call moves the timer, so it holds one frame's length, not three.
    timer.Tick();
    EXPECT_NEAR(timer.ElapseTime(), 1.f / 60, 1e-6f);
}

/// Runs `check` in the time zone `tz` with an engine whose clock reads `unixMs`.
template <class F>
void InZoneAt(const char* tz, int64_t unixMs, F&& check) {
    const char* old = std::getenv("TZ");
    // Copied before setenv, which may invalidate the text getenv returned; an unset TZ is
    // remembered as nullopt.
    std::optional<std::string> saved = old ? std::optional<std::string>(old) : std::nullopt;
    setenv("TZ", tz, 1);
    tzset();
    {
        // The engine ends with this block, before the zone is restored, and before the services
        // and clock declared ahead of it.
        engine::SimulatedClock clock(unixMs);
        engine::EngineServices services;
        services.clock = &clock;
        engine::Engine engine(services);
        check();
    }
    if (saved)
        setenv("TZ", saved->c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

TEST(TimeStampTest, NowCountsTheLocalWallClockFrom1970InEveryZone) {
    constexpr int64_t kNewYear2021 = 1'609'459'200'000;  // 2021-01-01 00:00 as a local stamp
    constexpr int64_t kJuly2021 = 1'625'097'600'000;     // 2021-07-01 00:00
    constexpr int64_t kMinute = TimeStamp::MillisecondPerMinute;
    struct Case {
        const char* tz;
        int64_t local;
        int64_t offsetMinutes;  // of the zone at that moment, east positive
    };
    // POSIX zone strings count westward, so JST-9 is nine hours ahead of UTC. EST5EDT has daylight
    // saving time in July, hence -4 hours there and -5 in January.
    for (auto [tz, local, offset] :
         {Case{"UTC0", kNewYear2021, 0}, Case{"JST-9", kNewYear2021, 9 * 60},
          Case{"IST-5:30", kNewYear2021, 330}, Case{"NPT-5:45", kNewYear2021, 345},
          Case{"<-12>12", kNewYear2021, -12 * 60}, Case{"EST5EDT,M3.2.0,M11.1.0", kNewYear2021, -5 * 60},
          Case{"EST5EDT,M3.2.0,M11.1.0", kJuly2021, -4 * 60}}) {
        // The clock needs UTC: for JST-9 that is 1609459200000 - 540 * 60000 = 1609426800000.
        InZoneAt(tz, local - offset * kMinute, [&, tz = tz, local = local] {
            EXPECT_EQ(TimeStamp::Now(), local) << tz;
            EXPECT_EQ(TimeStamp::Days(), local / TimeStamp::MillisecondPerDay) << tz;
            EXPECT_EQ(TimeStamp::GetTimeStampOffsetNow(local - 1234), 1234) << tz;
        });
    }
}

TEST(TimeStampTest, DateTimeAndSpanReadTheStampAsLocalTime) {
    using namespace std::chrono;
    constexpr int64_t kStamp =
        1'609'459'200'000 + 3 * TimeStamp::MillisecondPerHour + 25 * TimeStamp::MillisecondPerMinute + 250;
    const auto when = TimeStamp::GetDateTime(kStamp);
    const auto day = floor<days>(when);
    EXPECT_EQ(year_month_day(day), year(2021) / January / 1);
    const hh_mm_ss time(when - day);
    EXPECT_EQ(time.hours(), hours(3));
    EXPECT_EQ(time.minutes(), minutes(25));
    EXPECT_EQ(time.subseconds(), milliseconds(250));
    EXPECT_EQ(TimeStamp::GetTimeSpan(TimeStamp::MillisecondPerDay), days(1));
    // Before 1970 a stamp still falls on its own day.
    EXPECT_EQ(year_month_day(floor<days>(TimeStamp::GetDateTime(-1))), year(1969) / December / 31);
    // Days round down, so one millisecond before 1970 is day -1; integer division would give 0.
    InZoneAt("UTC0", -1, [] { EXPECT_EQ(TimeStamp::Days(), -1); });
}

}  // namespace
}  // namespace KluvUtils

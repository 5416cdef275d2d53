#include "engine/platform/clock.h"

#include <gtest/gtest.h>

#include <ctime>

#include "engine/platform/test_support.h"

namespace engine {
namespace {

TEST(SimulatedClockTest, BothReadingsMoveTogetherOnlyForward) {
    SimulatedClock clock(1'000'000);
    for (int i = 0; i < 60; ++i) clock.Advance(1.0 / 60);
    EXPECT_EQ(clock.UnixMs(), 1'001'000);
    EXPECT_NEAR(clock.Seconds(), 1.0, 1e-9);

    clock.SleepUntil(2.5);
    EXPECT_EQ(clock.Seconds(), 2.5);
    EXPECT_EQ(clock.UnixMs(), 1'002'500);

    clock.SleepUntil(1.0);  // already past
    clock.Advance(-5);
    clock.Advance(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(clock.Seconds(), 2.5);
}

TEST(SystemClockTest, SleepUntilReachesTheTargetAndWallTimeIsNow) {
    SystemClock clock;
    const double target = clock.Seconds() + 0.02;
    clock.SleepUntil(target);
    EXPECT_GE(clock.Seconds(), target);
    EXPECT_NEAR(static_cast<double>(clock.UnixMs()), static_cast<double>(std::time(nullptr)) * 1000.0,
                2000.0);
}

class LocalTimeTest : public ::testing::Test {
protected:
    void UseZone(const char* zone) {
        ::setenv("TZ", zone, 1);
        tzset();
    }
    void TearDown() override { tzset(); }

    // Unix milliseconds of a UTC calendar time.
    static int64_t Utc(int year, int month, int day, int hour, int minute = 0) {
        std::tm tm{};
        tm.tm_year = year - 1900;
        tm.tm_mon = month - 1;
        tm.tm_mday = day;
        tm.tm_hour = hour;
        tm.tm_min = minute;
        return static_cast<int64_t>(timegm(&tm)) * 1000;
    }

    testing::ScopedEnv tz_{"TZ", std::nullopt};
};

// POSIX zone strings, so the tests need no time-zone database.
constexpr const char* kNewYork = "EST5EDT,M3.2.0,M11.1.0";

TEST_F(LocalTimeTest, OffsetFollowsTheZoneAndSummerTime) {
    struct Case {
        const char* zone;
        int64_t at;
        int64_t offset;
    };
    for (const auto& [zone, at, offset] : {
             Case{"UTC0", Utc(2024, 6, 1, 12), 0},
             Case{"JST-9", Utc(2024, 6, 1, 12), 9 * 3600},
             Case{"IST-5:30", Utc(2024, 1, 1, 0), 5 * 3600 + 1800},
             Case{kNewYork, Utc(2024, 1, 15, 12), -5 * 3600},
             Case{kNewYork, Utc(2024, 7, 15, 12), -4 * 3600},
         }) {
        UseZone(zone);
        EXPECT_EQ(UtcOffsetSeconds(at), offset) << zone << " at " << at;
    }
}

TEST_F(LocalTimeTest, TheDayTurnsAtLocalMidnight) {
    UseZone("JST-9");  // local midnight of 2 Jan is 15:00 UTC on 1 Jan
    const int64_t before = Utc(2024, 1, 1, 14, 59);
    const int64_t after = Utc(2024, 1, 1, 15, 0);
    EXPECT_EQ(LocalDayNumber(after), LocalDayNumber(before) + 1);
    EXPECT_EQ(LocalDayNumber(after), Utc(2024, 1, 2, 0) / 86'400'000);
    EXPECT_EQ(LocalDayNumber(Utc(2024, 1, 1, 0)), LocalDayNumber(before));

    const LocalDateTime local = ToLocalDateTime(after);
    EXPECT_EQ((std::array{local.year, local.month, local.day, local.hour, local.weekday}),
              (std::array{2024, 1, 2, 0, 2}));  // a Tuesday

    UseZone("UTC0");  // the last millisecond before 1970 belongs to the day before it
    EXPECT_EQ(LocalDayNumber(-1), -1);
    EXPECT_EQ(LocalDayNumber(0), 0);
}

TEST_F(LocalTimeTest, NextMidnightIsRightAcrossSummerTimeChanges) {
    UseZone(kNewYork);  // summer time began at 2:00 on 10 March 2024 and ended at 2:00 on 3 November
    struct Case {
        int64_t from, midnight;
    };
    for (const auto& [from, midnight] : {
             Case{Utc(2024, 1, 15, 17), Utc(2024, 1, 16, 5)},
             Case{Utc(2024, 3, 9, 17), Utc(2024, 3, 10, 5)},   // into the 23-hour day, still EST
             Case{Utc(2024, 3, 10, 16), Utc(2024, 3, 11, 4)},  // out of it, now EDT
             Case{Utc(2024, 11, 3, 16), Utc(2024, 11, 4, 5)},  // the 25-hour day
             Case{Utc(2024, 1, 16, 5), Utc(2024, 1, 17, 5)},   // exactly at midnight: the next one
         })
        EXPECT_EQ(NextLocalMidnightUnixMs(from), midnight) << from;
}

}  // namespace
}  // namespace engine

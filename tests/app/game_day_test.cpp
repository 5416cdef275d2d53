/*
 * Checks when a new game day begins by replaying separate runs of the game on a simulated clock. A
 * run starts the engine at a chosen instant, lets TimeRecord compare that instant with the stored
 * day, then lets it save, and the tests look at the flag and the stored text. The preference store
 * is what links one run to the next, so the order of runs within a test matters. GameDayTest
 * repeats its tests in several time zones, because the day is counted in UTC and the zone must not
 * change the answer.
 */
#include <gtest/gtest.h>

#include "app/save_fixture.h"
#include "app/save_manager.h"
#include "app/time_record.h"

namespace {

class GameDayTest : public SaveEngineTest, public ::testing::WithParamInterface<const char*> {
protected:
    // The base constructor has already started an engine by now; the tests start it again at their
    // own instant, and the base destructor puts the old zone back.
    GameDayTest() { SetZone(GetParam()); }

    // One run of the game: the clock's start-up step, what the chain leaves, the save tick.
    bool Run(int64_t unixMs) {
        StartEngine(unixMs);
        TimeRecord& clockRecord = TimeRecord::Instance();
        clockRecord.InitBegin();
        const bool newDay = clockRecord.IsNewDay;
        // The flag is lowered by hand between the decision and the save, so the returned value is
        // the decision of this run alone.
        clockRecord.IsNewDay = false;
        clockRecord.CheckSave();
        return newDay;
    }
    std::string Stored() const { return prefs->GetString("TimeTimeData"); }
    static std::string Begin(int64_t day) {
        return R"({"lastGameDayBeginTime":)" + std::to_string(day) + "}";
    }
};

TEST_P(GameDayTest, FirstStartRaisesTheFlagAndRecordsTodaysUtcMidnight) {
    // At 23:00 UTC the record must hold the day's midnight, not the instant of the start.
    StartEngine(kMidnight + 23 * kHour);
    TimeRecord& record = TimeRecord::Instance();
    record.InitBegin();
    EXPECT_TRUE(record.IsNewDay);
    EXPECT_TRUE(record.mIsDirty);
    record.CheckSave();
    EXPECT_EQ(Stored(), Begin(kMidnight));
}

TEST_P(GameDayTest, DayTurnsOverAtUtcMidnightWhateverTheLocalDate) {
    // Instants chosen so that in most zones the local date changes where the game day does not,
    // and stays where it does.
    EXPECT_TRUE(Run(kMidnight + 30 * 60'000));
    // In Tokyo this pair of runs goes from 09:30 on the 10th to 08:59 on the 11th, a new local
    // date within one game day.
    EXPECT_FALSE(Run(kMidnight + 23 * kHour + 59 * 60'000));
    EXPECT_EQ(Stored(), Begin(kMidnight));
    // Without its record the next run counts as a first start, now late in the day.
    prefs->DeleteKey("TimeTimeData");
    EXPECT_TRUE(Run(kMidnight + 23 * kHour + 59 * 60'000));
    const std::string written = Stored();
    // The last millisecond of the day. The run at kDay is one millisecond later and already counts
    // as new, though Tokyo only moves from 08:59 to 09:00.
    EXPECT_FALSE(Run(kMidnight + kDay - 1));
    EXPECT_EQ(Stored(), written);  // nothing new written on the same day
    EXPECT_TRUE(Run(kMidnight + kDay));
    EXPECT_EQ(Stored(), Begin(kMidnight + kDay));
    EXPECT_TRUE(Run(kMidnight + 9 * kDay + 5 * kHour));  // days skipped count as one new day
    EXPECT_EQ(Stored(), Begin(kMidnight + 9 * kDay));
}

TEST_P(GameDayTest, ClockSetBackIsNoNewDay) {
    ASSERT_TRUE(Run(kMidnight + 3 * kDay));
    // Two days back: the later midnight stays stored, so the record never moves backwards here.
    EXPECT_FALSE(Run(kMidnight + kDay));
    EXPECT_EQ(Stored(), Begin(kMidnight + 3 * kDay));
}

TEST_P(GameDayTest, ServerTimeIsTheSameInstantInEveryZone) {
    StartEngine(kMidnight + 1234);
    EXPECT_EQ(TimeRecord::GetServerTime(), kMidnight + 1234);
    const engine::LocalDateTime local = TimeRecord::GetNetTime();
    // The local time carries no milliseconds, so 1234 comes back as 1000.
    EXPECT_EQ(TimeRecord::ConvertDateTimeToUtc_13(local), kMidnight + 1000);  // whole seconds
    EXPECT_EQ(TimeCtrl::Instance().ConvertDateTimeToUtc_13(local), kMidnight + 1000);
}

// The zones cover no offset, offsets ahead and behind, a half-hour offset and fourteen hours
// ahead.
INSTANTIATE_TEST_SUITE_P(Zones, GameDayTest,
                         ::testing::Values("UTC0", "Asia/Tokyo", "America/Los_Angeles", "Pacific/Kiritimati",
                                           "Asia/Kolkata"));

class GameDayRecordTest : public SaveEngineTest {};

TEST_F(GameDayRecordTest, LocalDateTimeConvertsByTheZone) {
    SetZone("Asia/Tokyo");
    EXPECT_EQ(TimeRecord::ConvertDateTimeToUtc_13({2024, 3, 10, 9, 0, 0}), kMidnight);
    SetZone("America/Los_Angeles");  // 2024-03-10 is the day summer time begins there
    EXPECT_EQ(TimeRecord::ConvertDateTimeToUtc_13({2024, 3, 9, 16, 0, 0}), kMidnight);
    // Summer time makes the offset seven hours, so noon is 19:00 UTC; the day before it was eight,
    // and 16:00 gave midnight.
    EXPECT_EQ(TimeRecord::ConvertDateTimeToUtc_13({2024, 3, 10, 12, 0, 0}), kMidnight + 19 * kHour);
}

TEST_F(GameDayRecordTest, DamagedOrOddRecordsStillGiveOneDecision) {
    struct Case {
        const char* text;
        bool newDay;
    };
    // Now is 10:00 on kMidnight's day.
    for (auto [text, newDay] : {Case{"garbage", true}, Case{R"({"lastGameDayBeginTime":-1})", true},
                                Case{R"({"lastGameDayBeginTime":-86400001})", true},
                                Case{R"({"lastGameDayBeginTime":1710032400000})", false},  // 01:00 of today
                                Case{R"({"lastGameDayBeginTime":9223372036854775807})", false}}) {
        // The text goes into the store before the engine starts, so that InitBegin decides from
        // it. A value later than today's midnight, even the largest 64-bit one, gives no new day.
        prefs->SetString("TimeTimeData", text);
        StartEngine(kMidnight + 10 * kHour);
        TimeRecord::Instance().InitBegin();
        EXPECT_EQ(TimeRecord::Instance().IsNewDay, newDay) << text;
    }
    StartEngine(kMidnight);
    TimeRecord::Instance().Clear();
    // The same -1 that a default TimeData holds.
    EXPECT_EQ(TimeRecord::Instance().Data().lastGameDayBeginTime, -1);
    EXPECT_TRUE(TimeRecord::Instance().IsDirty());
}

}  // namespace

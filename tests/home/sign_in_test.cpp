/*
 * Runs the daily sign-in against a set clock and time zone, from the start of the game to the
 * stored record. Startup starts the game at a given instant, SignDirty claims the open day and
 * SaveTick writes the record, which the next Startup reads back. The record keeps the instant from
 * which the next claim is allowed and the index of the last claimed day, -1 for none up to 6 for a
 * finished cycle. Saved text is compared exactly, so its form matters too.
 */
#include <gtest/gtest.h>

#include <string>

#include "home/home_fixture.h"

namespace {

class SignInBase : public HomeEngineTest {
protected:
    SignInManager& Sign() { return SignInManager::I(); }
    // In the result, 0 is a day not yet open, 1 a claimed day and 2 the day that can be claimed
    // now.
    std::vector<int> States() {
        std::vector<int> states;
        for (int day = 0; day < 7; ++day) states.push_back(Sign().GetSignState(day));
        return states;
    }
    /// Starts at `unixMs`, claims the open day and lets the save tick write it.
    void ClaimAt(int64_t unixMs) {
        Startup(unixMs);
        // signDays is the last claimed index, so the open day is one above it: -1 before any claim
        // gives day 0.
        ASSERT_EQ(Sign().GetSignState(Sign().signDays() + 1), SignInManager::kStateOpen);
        Sign().SignDirty();
        SaveTick();
    }
    static std::string Record(int64_t next, int days) {
        return R"({"nextSignTime":)" + std::to_string(next) + R"(,"signDays":)" + std::to_string(days) + "}";
    }
};

class SignInTest : public SignInBase, public ::testing::WithParamInterface<const char*> {
protected:
    SignInTest() {
        SetZone(GetParam());
        // Local midnights of 2024-04-15 and 16: clear of summer-time changes everywhere.
        dayOne = LocalMidnightAfter(kMidnight + 36 * kDay);
        // Given a midnight, the helper returns the following one, so no day length is assumed.
        dayTwo = LocalMidnightAfter(dayOne);
    }

    int64_t dayOne = 0;
    int64_t dayTwo = 0;
};

TEST_P(SignInTest, FirstStartOpensDayOneOnly) {
    Startup(dayOne + 5 * kHour);
    EXPECT_FALSE(Sign().IsSignedToday());
    EXPECT_EQ(States(), (std::vector<int>{2, 0, 0, 0, 0, 0, 0}));
    for (int outside : {-1, 7, 12}) EXPECT_EQ(Sign().GetSignState(outside), 3) << outside;
    EXPECT_TRUE(Sign().AlreadyShowSignIn);
}

TEST_P(SignInTest, ClaimReopensAtTheNextLocalMidnight) {
    // Claimed a minute before midnight, the next day opens a minute later, not after 24 hours.
    ClaimAt(dayTwo - 60'000);  // 23:59 local
    EXPECT_EQ(Stored("SignInManagerSignData"), Record(dayTwo, 0));

    Startup(dayTwo - 1'000);  // 23:59:59
    EXPECT_TRUE(Sign().IsSignedToday());
    EXPECT_EQ(States(), (std::vector<int>{1, 0, 0, 0, 0, 0, 0}));

    Startup(dayTwo);
    EXPECT_FALSE(Sign().IsSignedToday());
    EXPECT_EQ(States(), (std::vector<int>{1, 2, 0, 0, 0, 0, 0}));

    // A clock set back before the recorded instant closes it again.
    Startup(dayOne + kHour);
    EXPECT_TRUE(Sign().IsSignedToday());
}

TEST_P(SignInTest, SkippedDaysAreNotLost) {
    ClaimAt(dayOne + kHour);
    ClaimAt(dayTwo + kHour);
    // Ten missed days open the next index, 2, and nothing more, as progress counts claims and not
    // dates.
    Startup(dayTwo + 10 * kDay);
    EXPECT_EQ(States(), (std::vector<int>{1, 1, 2, 0, 0, 0, 0}));
}

TEST_P(SignInTest, FinishedCycleRestartsAtTheFirstStartUpAfterMidnight) {
    int64_t day = dayOne;
    for (int claim = 0; claim < 7; ++claim) {
        ClaimAt(day + 2 * kHour);
        // Stepping from an hour into the day lands on the next midnight; after the loop, day is
        // the midnight that follows the seventh claim.
        day = LocalMidnightAfter(day + kHour);
    }
    EXPECT_EQ(States(), std::vector<int>(7, 1));
    const std::string finished = Stored("SignInManagerSignData");

    Startup(day - kHour);  // still the day of the seventh claim
    EXPECT_EQ(States(), std::vector<int>(7, 1));
    SaveTick();
    EXPECT_EQ(Stored("SignInManagerSignData"), finished);

    Startup(day + kHour);
    EXPECT_EQ(States(), (std::vector<int>{2, 0, 0, 0, 0, 0, 0}));
    SaveTick();
    // The restart resets the days to -1 and keeps the old instant, which has already passed, so
    // day one is open at once.
    EXPECT_EQ(Stored("SignInManagerSignData"), Record(day, -1));
    EXPECT_NE(finished, Stored("SignInManagerSignData"));
}

INSTANTIATE_TEST_SUITE_P(Zones, SignInTest, ::testing::ValuesIn(kZones));

class SignInRecordTest : public SignInBase {};

TEST_F(SignInRecordTest, HandWrittenRecordLoadsAndANewGameDayOnlyRewritesIt) {
    SetZone("Asia/Tokyo");
    // Written by hand, with spaces the store would not write itself.
    const int64_t next = kMidnight + 40 * kDay;
    // The spaces serve as a marker: they survive as long as nothing rewrites the record and vanish
    // when it is saved again.
    prefs->SetString("SignInManagerSignData",
                     R"({ "nextSignTime": )" + std::to_string(next) + R"(, "signDays": 3 })");
    prefs->SetString("TimeTimeData", R"({"lastGameDayBeginTime":)" + std::to_string(next - kDay) + "}");

    Startup(next - kHour);  // same game day as recorded: nothing is due
    EXPECT_FALSE(newDay);
    EXPECT_EQ(Sign().signDays(), 3);
    EXPECT_TRUE(Sign().IsSignedToday());
    SaveTick();
    EXPECT_NE(Stored("SignInManagerSignData").find(' '), std::string::npos);  // untouched

    Startup(next - kHour + kDay);  // a new game day
    ASSERT_TRUE(newDay);
    EXPECT_EQ(Sign().signDays(), 3);  // the state is the same...
    SaveTick();
    EXPECT_EQ(Stored("SignInManagerSignData"),
              R"({"nextSignTime":)" + std::to_string(next) + R"(,"signDays":3})");
}

TEST_F(SignInRecordTest, ClaimMadeInOneZoneReopensAtThatZonesMidnight) {
    SetZone("Asia/Tokyo");
    // The record holds an absolute instant, so changing the zone does not move it.
    const int64_t tokyoMidnight = LocalMidnightAfter(kMidnight + 40 * kDay);
    Startup(tokyoMidnight - kHour);
    Sign().SignDirty();
    SaveTick();

    SetZone("America/Los_Angeles");  // the traveller's local midnight is hours away
    Startup(tokyoMidnight - 1);
    EXPECT_TRUE(Sign().IsSignedToday());
    Startup(tokyoMidnight);
    EXPECT_FALSE(Sign().IsSignedToday());
}

TEST_F(SignInRecordTest, DeveloperNextDayAndCorruptDays) {
    struct Case {
        int before;
        int after;
    };
    // The step from day index 5 goes to -1 and not to 6, so it starts a new cycle instead of
    // showing a finished one.
    for (auto [before, after] : {Case{4, 5}, {5, -1}, {6, -1}, {-1, 0}}) {
        Startup(kMidnight + 40 * kDay);
        Sign().mData.signDays = before;
        Sign().mData.nextSignTime = kMidnight + 41 * kDay;
        Sign().mIsSignedToday = true;
        Sign().TestNextDay();
        EXPECT_EQ(Sign().signDays(), after) << before;
        EXPECT_EQ(Sign().Data().nextSignTime, -1);
        EXPECT_FALSE(Sign().IsSignedToday());
        EXPECT_TRUE(Sign().IsDirty());
    }

    // A day past the cycle in the stored record neither claims day 8 nor blocks the cycle.
    for (int corrupt : {9, -4}) {
        prefs->SetString("SignInManagerSignData", Record(-1, corrupt));
        Startup(kMidnight + 40 * kDay);
        EXPECT_EQ(States(), (std::vector<int>{2, 0, 0, 0, 0, 0, 0})) << corrupt;
    }
    // 6 is the last index, so a claim must not raise it to 7 or mark today as signed.
    Sign().mData.signDays = 6;
    Sign().SignDirty();  // nothing left to claim
    EXPECT_EQ(Sign().signDays(), 6);
    EXPECT_FALSE(Sign().IsSignedToday());
}

TEST_F(SignInRecordTest, UnreadableRecordStartsAtDayOne) {
    prefs->SetString("SignInManagerSignData", R"({"nextSignTime":"soon")");
    Startup(kMidnight + 40 * kDay);
    EXPECT_EQ(Sign().signDays(), -1);
    EXPECT_EQ(Sign().GetSignState(0), 2);
}

}  // namespace

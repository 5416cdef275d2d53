/*
 * Tests the player's stored record and the state of the level in play, held by DataManager and
 * GameData, together with the events they post. StartUp replays the start of the game: the day is
 * decided, the data is loaded and adjusted, and then both records are saved. The preference store
 * carries the result to the next StartUp within a test. Many tests write record fields directly to
 * set a scene and then check values, the dirty flag and the number of posts.
 */
#include <gtest/gtest.h>

#include "app/data_manager.h"
#include "app/game_data.h"
#include "app/save_fixture.h"
#include "app/time_record.h"
#include "utils/events/global_events.h"

namespace {

using KluvEvents::GlobalEvents;

class PlayerRecordTest : public SaveEngineTest {
protected:
    DataManager& Data() { return DataManager::Instance(); }
    GameData& Game() { return GameData::Instance(); }

    // One start-up of the game's data as the start-up chain runs it, then one save tick.
    void StartUp(int64_t unixMs) {
        StartEngine(unixMs);
        // Registered before InitBegin, so that posts made during start-up are counted. Each
        // StartUp gets a new counter that begins at 0.
        propPosts = CountPosts(GlobalEvents::PropData_Dirty);
        // The day has to be decided before the data starts, and the flag lowered only after it, or
        // the daily counters would miss the new day.
        TimeRecord::Instance().InitBegin();
        Data().InitBegin();
        TimeRecord::Instance().IsNewDay = false;
        TimeRecord::Instance().CheckSave();
        // Read before the save, because CheckSave lowers the flag.
        dirtyAfterStartUp = Data().mIsDirty;
        Data().CheckSave();
    }

    // Points into the fixture's own counters; null until the first StartUp.
    int* propPosts = nullptr;
    bool dirtyAfterStartUp = false;
};

TEST_F(PlayerRecordTest, FirstStartUpGivesTheStarterPropsOnce) {
    StartUp(kMidnight);
    for (E_PropType type :
         {E_PropType::Rainbow, E_PropType::Position, E_PropType::Knife, E_PropType::Bomb_Circle})
        EXPECT_EQ(Data().GetPropNumByType(type), 1) << PropTypeName(type);
    // One post for each of the four props given.
    EXPECT_EQ(*propPosts, 4);
    EXPECT_FALSE(Data().isFirstGame());
    EXPECT_TRUE(dirtyAfterStartUp);
    // This stored value is what keeps the next start-up from giving the props again.
    EXPECT_NE(prefs->GetString("GAMEDataSave").find(R"("isFirstGame":false)"), std::string::npos);

    StartUp(kMidnight + kHour);  // the same game day, the stored record
    EXPECT_EQ(*propPosts, 0);
    EXPECT_EQ(Data().GetPropNumByType(E_PropType::Rainbow), 1);
    EXPECT_FALSE(dirtyAfterStartUp);
}

TEST_F(PlayerRecordTest, DailyCountersRestartOnANewGameDayOnly) {
    StartUp(kMidnight + 22 * kHour);
    Data().mData.dailyPlayCount = 3;
    Data().mData.dailyGiftTaskStep = 2;
    Data().mData.coinsNum = 40;
    // Writing the fields directly does not raise the dirty flag; without this call CheckSave would
    // have nothing to write and the next start-up would load old values.
    Data().SetDirty();
    Data().CheckSave();

    StartUp(kMidnight + 23 * kHour);
    EXPECT_EQ(Data().mData.dailyPlayCount, 3);
    EXPECT_EQ(Data().mData.dailyGiftTaskStep, 2);

    // 01:00 UTC of the next day: the daily counters go to 0 while the coins stay.
    StartUp(kMidnight + kDay + kHour);
    EXPECT_EQ(Data().mData.dailyPlayCount, 0);
    EXPECT_EQ(Data().mData.dailyGiftTaskStep, 0);
    EXPECT_EQ(Data().coinsNum(), 40);
    EXPECT_TRUE(dirtyAfterStartUp);
}

TEST_F(PlayerRecordTest, StartUpResumesTheLevelWithinTheCycle) {
    // The cycle has 200 levels, so 605 resumes at 605 - 600 = 5. A stored -1 wraps to the last
    // index, 199, where a plain C++ remainder would stay negative.
    for (auto [lv, index] : {std::pair{0, 0}, {199, 199}, {200, 0}, {605, 5}, {-1, 199}}) {
        prefs->SetString("GAMEDataSave", R"({"isFirstGame":false,"lv":)" + std::to_string(lv) + "}");
        StartUp(kMidnight);
        EXPECT_EQ(Game().lv(), index) << lv;
    }
}

TEST_F(PlayerRecordTest, ScoreGrowsByGroupGainAndPostsStageChanges) {
    struct Case {
        int counts;
        int gain;
    };
    // Groups of zero or fewer gain nothing.
    for (auto [counts, gain] :
         {Case{2, 70}, {3, 120}, {4, 190}, {7, 530}, {9, 810}, {0, 0}, {-3, 0}, {1, 30}})
        EXPECT_EQ(Game().ScoreGain(counts), gain) << counts;

    // Each ScoreDirty posts once: -1 when no new star was reached, otherwise the zero-based index
    // of the highest star.
    std::vector<int>* posts = RecordPosts(GlobalEvents::Data_Score_Dirty);
    Game().Init();
    Game().ScoreDirty(3);
    EXPECT_EQ(Game().score(), 120);
    // The progress is the score over the last threshold, 120 / 12000, and it is capped at 1
    // further down.
    EXPECT_FLOAT_EQ(Game().scorePg, 0.01f);
    EXPECT_EQ(posts->back(), -1);
    Game().mScore = 3900;
    Game().ScoreDirty(2);  // 3970: still no star
    Game().ScoreDirty(1);  // 4000
    Game().ScoreDirty(9);  // 4810
    // Set directly, so nothing is posted for passing 8000. The next call gains 810, reaches 12800
    // and posts only the highest stage, 2.
    Game().mScore = 11990;
    Game().ScoreDirty(9);  // past 12000: two thresholds at once
    EXPECT_EQ(*posts, (std::vector<int>{-1, -1, 0, -1, 2}));
    EXPECT_FLOAT_EQ(Game().scorePg, 1.f);

    // The thresholds themselves belong to the higher star. Below the first one the answer is still
    // 1, even for a negative score.
    EXPECT_EQ(Game().GetStarNum(7999), 1);
    EXPECT_EQ(Game().GetStarNum(8000), 2);
    EXPECT_EQ(Game().GetStarNum(12000), 3);
    EXPECT_EQ(Game().GetStarNum(-5), 1);

    Game().mScore = 2'000'000'000;
    Game().ScoreDirty(1'000'000'000);  // no wrap into a negative score
    EXPECT_EQ(Game().score(), INT_MAX);
}

TEST_F(PlayerRecordTest, WinningAdvancesTheLevelAndKeepsTheBestStars) {
    StartUp(kMidnight);
    // Two levels are in play here: the one reached, kept in the record, and the one being played,
    // kept by GameData. Both are set so that this win is at the frontier.
    Data().mData.lv = 5;
    Game().SetLv(5);
    Game().mScore = 8500;
    Game().NextLv();
    EXPECT_EQ(Game().lv(), 6);
    EXPECT_EQ(Data().Lv(), 6);
    EXPECT_EQ(Data().GetStarByLv(5), 2);
    EXPECT_EQ(Data().mData.dailyPlayCount, 1);

    Game().SetLv(5);  // replay, worse and then better
    // A score of 100 is worth one star, so the two already recorded must stay; 12000 later raises
    // them to three. Neither replay moves the level reached, yet each counts as a play of the day.
    Game().mScore = 100;
    Game().NextLv();
    EXPECT_EQ(Data().Lv(), 6);
    EXPECT_EQ(Data().GetStarByLv(5), 2);
    Game().SetLv(5);
    Game().mScore = 12000;
    Game().NextLv();
    EXPECT_EQ(Data().Lv(), 6);
    EXPECT_EQ(Data().GetStarByLv(5), 3);
    EXPECT_EQ(Data().mData.dailyPlayCount, 3);
}

TEST_F(PlayerRecordTest, LevelReachedGrowsPastTheEndOfTheCycle) {
    StartUp(kMidnight);
    // Index 199 is the last of the cycle: the level played returns to 0 while the level reached
    // goes on to 200.
    Data().mData.lv = 199;
    Game().SetLv(199);
    Game().mScore = 4000;
    Game().NextLv();
    EXPECT_EQ(Game().lv(), 0);
    EXPECT_EQ(Data().Lv(), 200);
    EXPECT_EQ(Data().GetStarByLv(199), 1);
    // A level without a record reads as no stars.
    EXPECT_EQ(Data().GetStarByLv(-1), 0);
    Game().NextLv();
    EXPECT_EQ(Data().Lv(), 201);
    EXPECT_EQ(Game().lv(), 1);
    Game().SetLv(0);  // a replay within the new cycle
    Game().NextLv();
    EXPECT_EQ(Data().Lv(), 201);
    // The level reached is 201, so the current cycle begins at 200; index 150 then stands for
    // level 350, and winning it gives 351.
    Game().SetLv(150);  // a jump ahead raises the level reached
    Game().NextLv();
    EXPECT_EQ(Data().Lv(), 351);
}

TEST_F(PlayerRecordTest, PaymentsNeedEnoughAndChangeNothingWhenShort) {
    StartUp(kMidnight);
    struct Case {
        int coins;
        ItemSlot price;
        bool paid;
        int left;
    };
    // The exact amount is enough. A negative price is refused, since paying it would add coins,
    // and so are types that cannot be paid with.
    for (auto [coins, price, paid, left] : {Case{99, {"coin", 0, 100}, false, 99},
                                            {100, {"coin", 0, 100}, true, 0},
                                            {100, {"coin", 0, -5}, false, 100},
                                            {100, {"gem", 0, 1}, false, 100},
                                            {100, {"", 0, 1}, false, 100}}) {
        Data().mData.coinsNum = coins;
        // Lowered for each case, so that the flag afterwards shows whether this payment alone
        // changed the record.
        Data().mIsDirty = false;
        EXPECT_EQ(Data().CostItem(price), paid) << coins << " for " << price.itemType << " " << price.count;
        EXPECT_EQ(Data().coinsNum(), left);
        EXPECT_EQ(Data().mIsDirty, paid);
    }
    Data().mData.coinsNum = 0;
    // Liveness is accepted in the list but does not show up as a held count.
    Data().CollectItem(std::vector<ItemSlot>{{"item", 7, 2}, {"coin", 0, 30}, {"liveness", 0, 5}});
    EXPECT_EQ(Data().GetItemCount("item", 7), 2);
    EXPECT_EQ(Data().GetItemCount("coin", 0), 30);
    EXPECT_EQ(Data().GetItemCount("liveness", 0), 0);
    EXPECT_FALSE(Data().CostItem(ItemSlot("item", 7, 3)));
    // Two are still there, so the refused payment of three took nothing.
    EXPECT_TRUE(Data().CostItem(ItemSlot("item", 7, 2)));
    EXPECT_EQ(Data().GetItemCount("item", 7), 0);
    EXPECT_FALSE(Data().CostItem(ItemSlot("item", 8, 1)));  // never held
    // 30 coins are held already, so the sum passes the range and stops at its end.
    Data().CollectItem(ItemSlot("coin", 0, INT_MAX));
    EXPECT_EQ(Data().coinsNum(), INT_MAX);
}

TEST_F(PlayerRecordTest, PropCountsUnlocksAndTheInfiniteSwitch) {
    StartUp(kMidnight);
    // Counting starts after StartUp, which leaves the starter props out.
    int* refreshes = CountPosts(GlobalEvents::PropData_Dirty);
    Data().mIsDirty = false;
    // Asking for a prop that has no entry adds one with 0 and marks the record dirty, so this read
    // changes state.
    EXPECT_EQ(Data().GetPropNumByType(E_PropType::CookPot), 0);
    EXPECT_TRUE(Data().mData.propData.ContainsKey("prop_CookPot"));
    EXPECT_TRUE(Data().mIsDirty);
    EXPECT_FALSE(Data().IsCanUseProp(E_PropType::CookPot));
    EXPECT_FALSE(Data().GetPropUnlockState(E_PropType::CookPot));
    Data().UnlockPropState(E_PropType::CookPot);
    EXPECT_TRUE(Data().GetPropUnlockState(E_PropType::CookPot));

    bool infinite = true;
    // The source is static and refers to a local variable, so it has to be replaced before the
    // test ends; the empty source below does that.
    DataManager::SetInfinitePropSource([&infinite] { return infinite; });
    // While the switch is on, spending changes no count and posts nothing, even with a refresh
    // asked for. Gains still count, as the next call shows.
    Data().PropDirty(E_PropType::Rainbow, -1, true);
    EXPECT_EQ(Data().GetPropNumByType(E_PropType::Rainbow), 1);
    EXPECT_EQ(*refreshes, 0);
    // The switch also makes a prop usable and unlocked that was never given.
    EXPECT_TRUE(Data().IsCanUseProp(E_PropType::BigHammer));
    EXPECT_TRUE(Data().GetPropUnlockState(E_PropType::BigHammer));
    Data().PropDirty(E_PropType::Rainbow, 1, true);
    EXPECT_EQ(Data().GetPropNumByType(E_PropType::Rainbow), 2);
    EXPECT_EQ(*refreshes, 1);
    infinite = false;
    Data().PropDirty(E_PropType::Rainbow, -1, false);
    EXPECT_EQ(Data().GetPropNumByType(E_PropType::Rainbow), 1);
    DataManager::SetInfinitePropSource({});

    Data().PropDirty(static_cast<E_PropType>(42), 1, false);  // outside the list: still its own key
    EXPECT_EQ(Data().mData.propData.GetValue("prop_42"), 1);
}

TEST_F(PlayerRecordTest, PropertyWritesMarkDirtyAndBalancePostsRedPoint) {
    StartUp(kMidnight);
    int* redPoints = CountPosts(GlobalEvents::RefreshRedPoint);
    Data().mIsDirty = false;
    Data().SetCoinsNum(10);
    EXPECT_EQ(*redPoints, 1);
    EXPECT_TRUE(Data().mIsDirty);
    Data().mIsDirty = false;
    Data().SetPreLv(4);
    EXPECT_TRUE(Data().mIsDirty);
    Data().CheckSave();
    EXPECT_FALSE(Data().mIsDirty);
    EXPECT_NE(prefs->GetString("GAMEDataSave").find(R"("preLv":4)"), std::string::npos);
    Data().mIsDirty = false;
    // The reset marks the record dirty by itself, so the next tick can store it.
    Data().DayResetData();
    EXPECT_TRUE(Data().mIsDirty);
}

}  // namespace

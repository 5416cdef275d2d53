// The pacing rules between levels, counted as the player passes, fails and resets levels.
#include <gtest/gtest.h>

#include "app/save_fixture.h"
#include "backend/ad_config.h"
#include "backend/game_config_manager.h"
#include "utils/time_stamp.h"

namespace {

class FakeCounterStore : public AdCounterStore {
public:
    int Get(Counter counter) const override { return values[static_cast<int>(counter)]; }
    void Set(Counter counter, int value) override {
        values[static_cast<int>(counter)] = value;
        ++writes;
    }
    int values[3] = {0, 0, 0};
    int writes = 0;
};

class AdPacingTest : public SaveEngineTest {
protected:
    AdPacingTest() { Ads().SetCounterStore(&store); }
    static AdConfig& Ads() { return AdConfig::I(); }
    FakeCounterStore store;
};

TEST_F(AdPacingTest, RewardedAdAfterEverySecondPassedLevel) {
    // What the win screen's pass does: count, ask, and start again when an ad is offered.
    std::vector<bool> offered;
    for (int level = 1; level <= 5; ++level) {
        Ads().SetPassLvNotShowADNum(Ads().PassLvNotShowADNum() + 1);
        const bool show = Ads().PassLvNeedShowRBAD();
        if (show) Ads().SetPassLvNotShowADNum(0);
        offered.push_back(show);
    }
    EXPECT_EQ(offered, (std::vector<bool>{false, true, false, true, false}));
    EXPECT_EQ(store.values[0], 1) << "the count lives in the saved store";

    Ads().PassLvShowRBAD = false;
    Ads().SetPassLvNotShowADNum(7);
    EXPECT_FALSE(Ads().PassLvNeedShowRBAD());
}

TEST_F(AdPacingTest, FailAndResetCountsAreRecordedOnlyPastTheLockLevel) {
    struct Case {
        int nextLevel;  // -1: never written
        bool recorded;
    };
    for (auto [nextLevel, recorded] : {Case{-1, false}, {5, false}, {6, true}}) {
        prefs->DeleteAll();
        if (nextLevel >= 0) prefs->SetInt("next_level", nextLevel);
        store = {};
        Ads().SetFailNum(4);
        Ads().SetResetNum(3);
        EXPECT_EQ(Ads().FailNum(), recorded ? 4 : 0) << nextLevel;
        EXPECT_EQ(Ads().ResetNum(), recorded ? 3 : 0) << nextLevel;
        EXPECT_EQ(Ads().FailNumNeedShowAD(), recorded) << nextLevel;
        EXPECT_EQ(Ads().ResetNumNeedShowAD(), recorded) << nextLevel;
    }
    store.values[1] = 2;
    EXPECT_FALSE(Ads().FailNumNeedShowAD()) << "three fails are needed";
}

TEST_F(AdPacingTest, PassPopUpNeedsAFailAndNotTheFirstLevel) {
    struct Case {
        int fails;
        int nextLevel;
        bool canShow;
    };
    for (auto [fails, nextLevel, canShow] : {Case{0, 0, false}, {1, 0, true}, {3, 1, false}, {1, 2, true}}) {
        prefs->SetInt("next_level", nextLevel);
        Ads().SetNowPassLvNeedFailNum(fails);
        EXPECT_EQ(Ads().IsCanShowPassLv(), canShow) << fails << " fails, next level " << nextLevel;
    }
}

TEST_F(AdPacingTest, SwitchesAnswerTheirFallbackWithoutTheAsset) {
    Ads().Init();  // no asset is shipped
    EXPECT_FALSE(Ads().HasAsset());
    EXPECT_EQ(Ads().Switch(&GameAdConfig::passLv_interstitial_interval), 9999);
    for (int i = 0; i < 1000; ++i) Ads().AddPassLvInterstitialNum();
    EXPECT_FALSE(Ads().ShowPassLvInterstitial());
    Ads().SetSwitch(&GameAdConfig::passLv_interstitial_interval, 1000);
    EXPECT_TRUE(Ads().ShowPassLvInterstitial());
    Ads().ClearPassLvInterstitialNum();
    EXPECT_FALSE(Ads().ShowPassLvInterstitial());
}

TEST_F(AdPacingTest, VideoLimitCountsWholeDaysAndTheRecordOnlyWhenPresent) {
    GameConfigManager manager;
    EXPECT_FALSE(GameConfigManager::GameConfigParamIsNull());
    EXPECT_EQ(GameConfigManager::GetGameHbNum(), 1);
    EXPECT_FALSE(GameConfigManager::IsShowFullScree_gameRedPacket());

    GameConfigParam param;
    param.game_video_synthesisTimes_limit = 4;
    GameConfigManager::SetParamSource([&param] { return &param; });
    EXPECT_TRUE(GameConfigManager::GameConfigParamIsNull());
    EXPECT_EQ(GameConfigManager::GetGameHbNum(), 4);
    EXPECT_TRUE(GameConfigManager::IsShowFullScree_gameRedPacket());

    struct Case {
        int64_t agoMs;
        bool show;
    };
    const int64_t limitMs = param.game_video_time_limit * 1000LL;
    for (auto [agoMs, show] : {Case{limitMs - 1, false},
                               {limitMs, true},
                               {kDay + 1000, true},  // a day and a second: past a 30 s limit
                               {-500, false}}) {
        manager.SetLastVideoTime(KluvUtils::TimeStamp::Now() - agoMs);
        EXPECT_EQ(manager.ShowPassLvPopUp(), show) << agoMs << " ms ago";
    }
    manager.ResetTime();
    EXPECT_FALSE(manager.ShowPassLvPopUp());
    clock->Advance(30);
    EXPECT_TRUE(manager.ShowPassLvPopUp());
}

}  // namespace

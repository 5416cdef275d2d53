#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <utility>
#include <vector>

#include "app/app_registration.h"
#include "app/data_manager.h"
#include "app/game_data.h"
#include "app/ui_manager.h"
#include "backend/ad_config.h"
#include "backend/backend_registration.h"
#include "backend/os_data_manager.h"
#include "backend/os_game_manager.h"
#include "backend/over_sea_rp_manager.h"
#include "backend/sdk_game_ad.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_components.h"
#include "engine/ui/ui_controls.h"
#include "home/level_play_links.h"
#include "home/screen_registration.h"
#include "home/ui_game_win.h"
#include "rewards/os_rp_ctr.h"
#include "rewards/rewards_fx_registration.h"
#include "rewards/ui_rb_gain_red_bag.h"
#include "support/reward_scene_fixture.h"
#include "ui_kit/motion/motion_components.h"
#include "ui_kit/numbers/roll_number.h"
#include "ui_kit/pop/pop_components.h"
#include "ui_kit/switch/switch_components.h"
#include "ui_kit/tweens/tween_components.h"
#include "utils/events/global_event.h"
#include "utils/events/global_events.h"
#include "utils/i18n/i18n_components.h"
#include "utils/kit_engine_fixture.h"
#include "utils/pool_components.h"

namespace {

using engine::Node;
using KluvEvents::GlobalEvent;
using KluvEvents::GlobalEvents;
using KluvEvents::OSEvents;

/// The shipped win window and congratulations window in a game canvas with the cash balance and
/// the reward controller. Ad requests are recorded; the test ends each through the ad-end
/// callback, as the native layer and the reward settlement would.
class UIGameWinAdTest : public test_support::RewardSceneTest {
protected:
    void SetUp() override {
        StartRewardScene(R"("windows/ui_game_win", "rewards/ui_rb_gain_red_bag")", [] {
            RegisterHomeScreenComponents();
            LevelPlayLinks::I() = {};
        });
        LevelPlayLinks::I().flyCoins = [this](const glm::vec3&) { ++coinFlights; };
        starts = Count(GlobalEvents::OnStartGame);
        Settle();
        GameData::I().SetLv(5);
    }
    void TearDown() override {
        LevelPlayLinks::I() = {};
        RewardSceneTest::TearDown();
    }

    UIGameWin* Win() {
        UIGameWin* win = UIManager::Instance()->GetWindow<UIGameWin>(true);
        win->Init();
        return win;
    }
    void Press(UIGameWin* win, const char* path) {
        Node* node = win->GetNode()->Find(path);
        ASSERT_NE(node, nullptr) << path;
        win->OnBtnClick(node->GetComponent<engine::Button>());
    }

    static constexpr const char* kRewardBtn = "window/reward/ad/offer/rewardBtn";

    int coinFlights = 0;
    int* starts = nullptr;
};

TEST_F(UIGameWinAdTest, EarningChoosesBetweenCoinsAtOnceAndTheRewardedAd) {
    // An earning showing after a coin showing must not fly the earlier coins again.
    for (bool on : {false, true}) {
        SetEarning(on);
        DataManager::I().SetCoinsNum(100);
        UIGameWin* win = Win();
        const int gained = DataManager::I().coinsNum() - 100;
        EXPECT_EQ(win->uISwitchChildRoot->Index(), on ? 0 : 1) << on;
        EXPECT_EQ(win->GetNode()->Find(kRewardBtn)->ActiveInHierarchy(), on);
        EXPECT_EQ(gained, on ? 0 : win->adCoinsNum);
        if (!on) EXPECT_TRUE(gained == 500 || gained == 400 || gained == 300 || gained == 200) << gained;
        EXPECT_FALSE(win->coin_TXT->GetNode()->ActiveSelf());
        Seconds(1.6);
        Press(win, "window/btnHome");
        EXPECT_EQ(coinFlights, 1) << on;
        EXPECT_EQ(Flights(), 0u) << "no ad paid, so no red bag";
        Seconds(0.5);
    }
    EXPECT_TRUE(requests.empty());
}

TEST_F(UIGameWinAdTest, APaidAdStartsTheNextLevelOnceAndFliesTheRedBag) {
    int* refreshes = Count(OSEvents::OnFreshRealMoneyNum);
    AdConfig::I().SetPassLvNotShowADNum(1);
    UIGameWin* win = Win();
    Press(win, kRewardBtn);
    Press(win, kRewardBtn);
    ASSERT_EQ(requests.size(), 1u) << "a press while the ad plays asks for nothing more";
    EXPECT_EQ(requests[0], std::make_pair(true, false));
    Answer("120");
    EndAd(true);
    EXPECT_EQ(*starts, 1);
    EXPECT_EQ(AdConfig::I().PassLvNotShowADNum(), 0) << "a watched ad counts as the level's ad";
    EXPECT_TRUE(win->coin_TXT->GetNode()->ActiveSelf());
    EXPECT_EQ(win->coin_TXT->Text(), "120");
    EXPECT_EQ(Flights(), 1u);
    Seconds(0.1);
    Press(win, "window/btnNext");
    Seconds(3);
    EXPECT_EQ(*starts, 1) << "the window was already left";
    EXPECT_FALSE(win->GetNode()->ActiveSelf());
    EXPECT_GE(*refreshes, 5);
    EXPECT_LE(*refreshes, 7);
    EXPECT_EQ(coinFlights, 0);
}

TEST_F(UIGameWinAdTest, AFailedOrUnreadableAdLeavesTheWindowOpenForTheNextButton) {
    UIGameWin* win = Win();
    Press(win, "window/reward/ad/offer/rewardBtn");
    earning->isDoubleBtnAd = true;
    EndAd(false);
    EXPECT_FALSE(earning->isDoubleBtnAd);
    EXPECT_EQ(*starts, 0);

    Press(win, kRewardBtn);
    Answer("lots");
    EndAd(true);
    EXPECT_EQ(*starts, 0);
    EXPECT_FALSE(win->coin_TXT->GetNode()->ActiveSelf());
    EXPECT_TRUE(win->GetNode()->ActiveSelf());
    EXPECT_EQ(requests.size(), 2u);

    Seconds(1.6);
    Press(win, "window/btnNext");
    EXPECT_EQ(*starts, 1) << "the pacing counter was reset by the watched ad, so no ad is due";
    EXPECT_EQ(Flights(), 0u);
}

TEST_F(UIGameWinAdTest, EverySecondLevelTheNextLevelWaitsForTheAdAndItsRewardWindow) {
    AdConfig::I().SetPassLvNotShowADNum(0);
    UIGameWin* win = Win();
    Seconds(1.6);
    Press(win, "window/btnNext");
    EXPECT_EQ(*starts, 1) << "the first level passed starts the next one at once";
    EXPECT_TRUE(requests.empty());
    Seconds(0.5);

    win = Win();
    Seconds(1.6);
    Press(win, "window/btnNext");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(*starts, 1);
    Answer("30");
    EndAd(true);
    auto* reward = UIManager::Instance()->GetWindow<UIRBGainRedBag>(true);
    ASSERT_TRUE(reward->GetNode()->ActiveSelf());
    EXPECT_EQ(*starts, 1) << "the level waits for the reward window";
    Seconds(1.1);
    reward->Close();
    Seconds(0.5);
    EXPECT_EQ(*starts, 2);
}

}  // namespace

#pragma once
// A game canvas with the shipped reward windows, a cash balance to fly to, the reward controller and
// an earning manager, for tests of the screens that pay rewards. Ad requests are recorded; a test
// ends each through the ad-end callback, as the native layer and the reward settlement would.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/app_registration.h"
#include "app/ui_manager.h"
#include "backend/backend_registration.h"
#include "backend/os_data_manager.h"
#include "backend/os_game_manager.h"
#include "backend/over_sea_rp_manager.h"
#include "backend/sdk_game_ad.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_components.h"
#include "engine/ui/ui_controls.h"
#include "rewards/os_rp_ctr.h"
#include "rewards/rewards_fx_registration.h"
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

namespace test_support {

class RewardSceneTest : public KluvUtils::KitEngineTest {
protected:
    /// Loads the scene with the window templates given, after `registerMore` has registered what the
    /// windows need beyond the reward layer's own components.
    void StartRewardScene(const std::string& templates, void (*registerMore)() = nullptr) {
        extraRoots.push_back(std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() /
                             "assets");
        Write("scenes/Game.json",
              R"({"nodes": [{"name": "Canvas", "Canvas": {}, "children": [
                    {"name": "pop", "rect": {"anchor": "stretch", "size": [0, 0]},
                     "UILayerCollect": {"mTemplateList": [)" +
                  templates + R"(]}},
                    {"name": "ui", "UIManager": {"layerList": ["../pop"]}},
                    {"name": "balance", "rect": {"anchor": "top-right", "pos": [-100, -100], "size": [100, 100]}},
                    {"name": "effects", "rect": {"anchor": "stretch", "size": [0, 0]}},
                    {"name": "ctr", "OSRpCtr": {"trsRedBagRoot": "../balance", "trsEffectRoot": "../effects", "canvasGame": ".."}}]}]})");
        StartEngine();
        engine::RegisterUiDrawingComponents();
        engine::RegisterUiControls();
        KluvUtils::I18n::RegisterUtilsI18nComponents();
        KluvBehaviour::RegisterPoolComponents();
        RegisterUiKitPopComponents();
        RegisterUiKitSwitchComponents();
        RegisterUiKitTweenComponents();
        RegisterUiKitMotionComponents();
        KluvUI::RegisterUiKitNumberComponents();
        RegisterAppWindowComponents();
        if (registerMore) registerMore();
        RegisterBackendComponents();
        RegisterRewardsFxComponents();
        ASSERT_TRUE(engine->Scenes().LoadScene("Game"));

        OSDataManager::I().Init();
        earning = engine::Node::Create("OSGameManager")->AddComponent<OSGameManager>();
        SetEarning(true);
        SDKGameAd::SetVideoRequester(
            [this](bool isReward, bool isDouble) { requests.emplace_back(isReward, isDouble); });
    }
    void TearDown() override {
        for (auto& counter : counters) KluvEvents::GlobalEvent::RemoveTarget(counter.get());
    }

    /// Earning as the saved strategy decides it.
    void SetEarning(bool on) {
        ADStrategyResponseData strategy;
        strategy.data.earningSwitch = on ? 1 : 0;
        OSDataManager::I().SetADStrategyResponseData(strategy);
        earning->earningSwitch = on;
    }
    void Answer(const char* coins, const char* amount = "0.12", const char* doubleSwitch = "") {
        RewardResponseData answer;
        answer.code = "2000";
        answer.data.rewardCoin = coins;
        answer.data.rewardAmount = amount;
        answer.data.currencyCode = "USD";
        answer.data.doubleSwitch = doubleSwitch;
        earning->SetRewardResponseData(answer);
    }
    static void EndAd(bool rewarded) { OverSeaSDK::OverSeaRPManager::I()->gameCallback(rewarded); }

    size_t Flights() const { return effects->ChildCount(); }
    /// Counts the posts of a global event from now on.
    int* Count(const char* name) {
        counters.push_back(std::make_unique<int>(0));
        int* counter = counters.back().get();
        KluvEvents::GlobalEvent::AddListener<>(
            name, KluvEvents::GlobalDelegate<>(counter, [counter] { ++*counter; }));
        return counter;
    }
    /// Settles the scene's first frames and finds the effect root.
    void Settle() {
        Seconds(2.0 / 60);
        effects = OSRpCtr::I()->trsEffectRoot.Get();
    }

    OSGameManager* earning = nullptr;
    engine::Node* effects = nullptr;
    std::vector<std::pair<bool, bool>> requests;
    std::vector<std::unique_ptr<int>> counters;
};

}  // namespace test_support

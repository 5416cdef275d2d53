/*
 * Turns home-panel clicks into actions: each press arrives as a string, plays the click sound and
 * then opens a window or starts the level or building mode. The panel keeps no game state of its
 * own. The level number comes from DataManager, windows come from UIManager, and both starts go
 * through HouseManager.
 */
#include "home/ui_home.h"

#include <vector>

#include "app/audio_manager.h"
#include "app/data_manager.h"
#include "app/e_audio_type.h"
#include "app/ui_manager.h"
#include "engine/platform/log.h"
#include "home/house_manager.h"
#include "home/ui_daily_rewards.h"
#include "home/ui_weekly_quest.h"
#include "rewards/ui_award.h"
#include "rewards/uisdk_pop_product_referral.h"

void UIHome::Describe(engine::TypeInfo<UIHome>& type) {
    type.Field("levelText", &UIHome::levelText)
        .Field("leftButtons", &UIHome::leftButtons)
        .Field("rightButtons", &UIHome::rightButtons)
        .Method("OnButtonDown", &UIHome::OnButtonDown)
        .Method("StartGame", &UIHome::StartGame)
        .Method("StartBuilding", &UIHome::StartBuilding);
}

void UIHome::Start() {
    RefreshLevel();
    if (leftButtons) leftButtons->SetDisplay(std::vector<std::string>{"weekly", "UISDKMoreBtn"});
    if (rightButtons) rightButtons->SetDisplay(std::vector<std::string>{"crashBtn", "link"});
}

// The label shows one more than Lv(), so a stored 0 reads "level1". The text changes only when
// this is called; Start does so once.
void UIHome::RefreshLevel() {
    if (levelText) levelText->SetText("level" + std::to_string(DataManager::I().Lv() + 1));
}

// Types are matched exactly, case included. Where a window is wanted but there is no UIManager, or
// it returns no window, the press ends after the sound.
void UIHome::OnButtonDown(std::string type) {
    AudioManager::I().Play(E_AudioType::Click, 1);
    if (type == "play") {
        StartGame();
    } else if (type == "build") {
        StartBuilding();
    } else if (type == "weekly") {
        UIManager* manager = UIManager::Instance();
        if (auto* window = manager ? manager->GetWindow<UIWeeklyQuest>(true) : nullptr) window->Init();
    } else if (type == "reward") {
        UIManager* manager = UIManager::Instance();
        if (auto* window = manager ? manager->GetWindow<UIDailyRewards>(true) : nullptr) window->Init();
    } else if (type == "crashBtn") {
        UIManager* manager = UIManager::Instance();
        if (auto* window = manager ? manager->OpenWindow<UIAward>(true) : nullptr) window->Init();
    } else if (type == "UISDKMoreBtn") {
        UIManager* manager = UIManager::Instance();
        // This Init returns a task, and a click handler cannot wait for one, so it is let go under
        // a name.
        if (auto* window = manager ? manager->OpenWindow<UISDKPopProductReferral>(true) : nullptr)
            window->Init().Forget("referral list");
    }
    // "turntable", "saving _pot", "link" and anything else: the click sound only.
}

void UIHome::StartGame() {
    // The routine is hosted by the house manager, not by this panel, so it does not depend on the
    // panel to run it.
    if (HouseManager* house = HouseManager::Instance())
        house->StartRoutine(house->_StartGame());
    else
        engine::Log::Warn("play pressed with no home scene manager to start the level");
}

void UIHome::StartBuilding() {
    if (HouseManager* house = HouseManager::Instance()) {
        if (!house->IsBuildingMode()) house->EnterBuilding();
    } else {
        engine::Log::Warn("build pressed with no home scene manager");
    }
}

/*
 * Enters the home menu's panels, rows and buttons in the type registry, so that scene data can
 * refer to them by string.
 */
#include "home/home_menu_registration.h"

#include "app/ui_manager.h"
#include "engine/scene/type_info.h"
#include "home/ui_daily_rewards.h"
#include "home/ui_daily_rewards_button.h"
#include "home/ui_daily_rewards_row.h"
#include "home/ui_home.h"
#include "home/ui_setting_feedback.h"
#include "home/ui_setting_game.h"
#include "home/ui_setting_user.h"

void RegisterHomeMenuComponents() {
    engine::TypeRegistry::Register<UIHome>("UIHome");
    engine::TypeRegistry::Register<UIDailyRewards>("UIDailyRewards");
    // CellLineReward and ButtonDailyReward are declared in headers named after the daily rewards
    // window, not after the classes themselves.
    engine::TypeRegistry::Register<CellLineReward>("CellLineReward");
    engine::TypeRegistry::Register<ButtonDailyReward>("ButtonDailyReward");
    engine::TypeRegistry::Register<UIGameSetting>("UIGameSetting");
    engine::TypeRegistry::Register<UIUserSetting>("UIUserSetting");
    engine::TypeRegistry::Register<UIPopFeedBack>("UIPopFeedBack");
}

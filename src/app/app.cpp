/*
 * Starts the app's services and hands each of them out through a static accessor. Init raises the
 * started flag, reads the configuration tables and only then sets up the data owners, so the
 * owners can rely on the tables. The accessors keep no state and forward to each service's own
 * singleton. UIManager and EasyPoolMgr give pointers that a caller must test; the rest give
 * references.
 */
#include "app/app.h"

#include "app/tip_manager.h"

#include "app/audio_manager.h"
#include "app/config_manager.h"
#include "app/data_manager.h"
#include "app/easy_pool_mgr.h"
#include "app/effect_ctrl.h"
#include "app/game_data.h"
#include "app/game_data_manager.h"
#include "app/node_record_ctrl.h"
#include "app/routine_ctrl.h"
#include "app/time_record.h"
#include "app/ui_manager.h"
#include "home/sign_in_manager.h"
#include "home/task_manager.h"
#include "home/weekly_quest_manager.h"
#include "ui_kit/tweens/amn_common.h"
#include "utils/singleton.h"

// Does not test isInit itself: the caller does, and a second call would run the whole start-up
// again.
void App::Init() {
    // Raised before the services start, so code that tests it during their start-up does not call
    // Init again.
    isInit = true;
    // A new engine (a test, a restart) starts the app afresh.
    KluvUtils::ResetWithEngine([] { isInit = false; });
    ::ConfigManager::I().Init();
    ::GameTsData::I();
    ::GameDataManager::I().Init();
    GameDataQuitSave::Ensure();
}

::DataManager& App::DataManager() { return ::DataManager::I(); }
::GameData& App::GameData() { return ::GameData::I(); }
::ConfigManager& App::ConfigManager() { return ::ConfigManager::I(); }
::TimeRecord& App::TimeRecord() { return ::TimeRecord::I(); }
::GameDataManager& App::GameDataManager() { return ::GameDataManager::I(); }
::GameTsData& App::GameTsData() { return ::GameTsData::I(); }
::NodeRecordCtrl& App::NodeRecordCtrl() { return ::NodeRecordCtrl::I(); }
::UIManager* App::UIManager() { return ::UIManager::Instance(); }
::AudioManager& App::AudioManager() { return ::AudioManager::I(); }
::AmnCommon& App::AmnCommon() { return ::AmnCommon::I(); }
::EasyPoolMgr* App::EasyPoolMgr() { return ::EasyPoolMgr::I; }
::EffectCtrl& App::EffectCtrl() { return ::EffectCtrl::I(); }
::RoutineCtrl& App::RoutineCtrl() { return ::RoutineCtrl::I(); }
::SignInManager& App::SignInManager() { return ::SignInManager::I(); }
::TaskManager& App::TaskManager() { return ::TaskManager::I(); }
::WeeklyQuestManager& App::QuestManager() { return ::WeeklyQuestManager::I(); }
::TipManager& App::TipManager() { return ::TipManager::I(); }

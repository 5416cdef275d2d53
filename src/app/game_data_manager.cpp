/*
 * Loads the data owners one after another and raises a flag in `loaded_` as each finishes; the
 * save tick and the quit save both go through SaveLoaded, which checks those flags. A component on
 * a node kept across scene loads catches the quit and hands it to the manager. The singletons are
 * made on first use and dropped through a reset hook, so a later I() builds a fresh manager with
 * its flags down.
 */
#include "app/game_data_manager.h"

#include <memory>

#include "app/data_manager.h"
#include "app/time_record.h"
#include "backend/os_data_manager.h"
#include "engine/platform/preference_store.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene.h"
#include "home/sign_in_manager.h"
#include "home/task_manager.h"
#include "home/weekly_quest_manager.h"
#include "utils/singleton.h"

namespace {

// The hook holds the slot by reference, so a slot must outlive it; the ones used here live at
// namespace scope. One hook is registered per instance made, since a filled slot skips the block.
template <class T>
T& LazyInstance(std::unique_ptr<T>& slot) {
    if (!slot) {
        slot = std::make_unique<T>();
        KluvUtils::ResetWithEngine([&slot] { slot.reset(); });
    }
    return *slot;
}

std::unique_ptr<GameDataManager> gameDataManager;
std::unique_ptr<GameTsData> gameTsData;
engine::Ref<GameDataQuitSave> quitSave;

}  // namespace

GameDataManager& GameDataManager::I() { return LazyInstance(gameDataManager); }
GameTsData& GameTsData::I() { return LazyInstance(gameTsData); }

void GameDataManager::Init() {
    TimeRecord::I().InitBegin();
    loaded_.time = true;
    DataManager::I().InitBegin();
    loaded_.player = true;
    SignInManager::I().InitBegin();
    loaded_.signIn = true;
    TaskManager::I().InitBegin();
    loaded_.tasks = true;
    TaskManager::I().InitEnd();
    WeeklyQuestManager::I().Init();
    loaded_.quests = true;
    // Lowered last, so that the owners started above can still read the flag during their own
    // start-up.
    TimeRecord::I().IsNewDay = false;
}

// Only owners that have loaded write: one that never did would replace the stored record with its
// defaults.
void GameDataManager::CheckSave() { SaveLoaded(loaded_); }

void GameDataManager::SaveLoaded(const Loaded& owners) {
    // The earning state loads with the earning layer, not with this chain: it writes once it has.
    if (OSDataManager::I().mData) OSDataManager::I().CheckSave();
    if (owners.time) TimeRecord::I().CheckSave();
    if (owners.player) DataManager::I().CheckSave();
    if (owners.signIn) SignInManager::I().CheckSave();
    if (owners.tasks) TaskManager::I().CheckSave();
    if (owners.quests) WeeklyQuestManager::I().CheckSave();
}

void GameDataManager::SaveAtQuit() {
    SaveLoaded(loaded_);
    // The records are written by now; only the commit needs an engine, as the preference store
    // belongs to it.
    if (!engine::Engine::Exists()) return;
    if (engine::PreferenceStore* prefs = engine::Engine::Current().Prefs()) prefs->Commit();
}

void GameDataQuitSave::Ensure() {
    if (quitSave) return;
    engine::Node* node = engine::Node::Create("[GameDataQuitSave]");
    engine::Engine::Current().Scenes().KeepAcrossLoads(node);
    quitSave = node->AddComponent<GameDataQuitSave>();
}

void GameDataQuitSave::OnQuit() {
    // Tests the pointer instead of calling I(), which would make a manager at quit that has loaded
    // nothing.
    if (gameDataManager) gameDataManager->SaveAtQuit();
}

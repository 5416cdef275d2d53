#include "game/gallery/level_map_page.h"

#include <algorithm>

#include "app/app.h"
#include "app/config_manager.h"
#include "app/node_record_ctrl.h"
#include "app/ui_manager.h"
#include "engine/scene/engine.h"
#include "home/task_manager.h"
#include "utils/events/global_event.h"
#include "utils/events/global_events.h"

using KluvEvents::GlobalEvent;
using KluvEvents::GlobalEvents;

namespace game {

void LevelMapPage::Describe(engine::TypeInfo<LevelMapPage>& type) {
    type.Field("map", &LevelMapPage::map)
        .Field("windowLayer", &LevelMapPage::windowLayer)
        .Field("tipRoot", &LevelMapPage::tipRoot)
        .Method("StartLevel", &LevelMapPage::StartLevel);
}

void LevelMapPage::Start() {
    // The gallery starts without the game's data start-up; the map reads the player record, the
    // level table and the sign-in and task state that it loads.
    if (!App::isInit) App::Init();
    // The task table is read into the day's tasks where a level scene wakes; the task panel
    // needs it here too.
    TaskManager::I().InitAllTaskInfo();
    if (UIManager* windows = UIManager::Instance(); windows && windowLayer) {
        auto& layers = windows->layerList;
        if (std::find(layers.begin(), layers.end(), windowLayer) == layers.end())
            layers.push_back(windowLayer);
    }
    if (tipRoot) {
        NodeRecordCtrl& nodes = NodeRecordCtrl::I();
        previousTipRoot_ = nodes.TipRoot;
        nodes.TipRoot = tipRoot;
    }
    UIMap* shown = map.Get();
    if (!shown) return;
    const int rows = static_cast<int>(ConfigManager::I().mCsvLevel.size());
    if (rows > 0) shown->levelCount = rows;
    shown->GetNode()->SetActive(true);
    shown->Init();
}

void LevelMapPage::OnEnable() {
    GlobalEvent::AddListener(GlobalEvents::OnStartGame, this, &LevelMapPage::StartLevel);
}

void LevelMapPage::OnDisable() {
    GlobalEvent::RemoveListener(GlobalEvents::OnStartGame, this, &LevelMapPage::StartLevel);
}

void LevelMapPage::OnDestroy() {
    if (UIManager* windows = UIManager::Instance(); windows && windowLayer)
        std::erase(windows->layerList, windowLayer);
    NodeRecordCtrl& nodes = NodeRecordCtrl::I();
    if (tipRoot && nodes.TipRoot == tipRoot) nodes.TipRoot = previousTipRoot_;
}

void LevelMapPage::StartLevel() {
    // The map has set the running level; the game scene starts it when it loads.
    if (gameLoad_) return;
    gameLoad_ = engine::Engine::Current().Scenes().LoadSceneAsync("Game");
}

}  // namespace game

/*
 * Sets a level up and tears the last one down, and holds the helpers that obstacles, props and
 * screens share. InitGame clears everything through Reset, then fills orders, spawn table,
 * obstacle drops and theme from the level's row, or loads an editor layout when there is none.
 * Work that spans frames copies the level serial before it waits and gives up if Reset has raised
 * it since. Other level code reaches the controller through function links plugged in here.
 */
#include "level/game_ctrl.h"

#include <glm/geometric.hpp>

#include <memory>

#include "app/config_manager.h"
#include "app/easy_pool_mgr.h"
#include "app/game_data.h"
#include "app/node_record_ctrl.h"
#include "app/ui_manager.h"
#include "engine/async/waits.h"
#include "engine/physics/physics_system.h"
#include "engine/platform/log.h"
#include "engine/render/scene_camera.h"
#include "engine/tween/tweens.h"
#include "home/ui_pass_lv_amn.h"
#include "level/fruit_colors.h"
#include "level/level_links.h"
#include "level/obstacles/barrier_item_ctrl.h"
#include "level/prop_ctrl.h"
#include "level/prop_play.h"
#include "level/theme.h"
#include "level/theme_ctrl.h"
#include "ui_kit/tips/bhv_particle.h"
#include "ui_kit/tweens/red_point_pulse.h"
#include "utils/singleton.h"

// The instance is dropped with the engine and made again on the next call, so a reference to it
// must not be kept across an engine restart.
GameCtrl& GameCtrl::I() {
    static std::unique_ptr<GameCtrl> instance;
    if (!instance) {
        instance = std::make_unique<GameCtrl>();
        KluvUtils::ResetWithEngine([] { instance.reset(); });
        instance->PlugLinks();
    }
    return *instance;
}

// The lambdas call I() each time instead of capturing `this`, so they still reach the right object
// after the instance has been replaced.
void GameCtrl::PlugLinks() {
    LevelLinks& links = LevelLinks::I();
    links.isTaskComplete = [] { return GameCtrl::I().isTaskComplete; };
    links.taskCount = [] { return GameCtrl::I().GetTaskCount(); };
    links.setMaxItemNum = [](int value) { GameCtrl::I().maxItemNum = value; };
    links.generateTaskInfo = [](const std::string& text) { GameCtrl::I().GenerateTaskInfo(text); };
    PropPlayLinks& props = PropPlay::links;
    props.isBlockClickProp = [] { return GameCtrl::I().IsBlockClickProp; };
    props.isBlockUseHandle = [] { return GameCtrl::I().IsBlockUseHandle; };
    props.isBlockClickUIItem = [] { return GameCtrl::I().IsBlockClickUIItem; };
    // With a host the collection runs as a routine spread over frames; without one there is
    // nothing to run it on, so the whole group is collected at once.
    props.putGroupInOrder = [](engine::Component* host, FruitList group, int rate) {
        if (host)
            host->StartRoutine(GameCtrl::I().PutGroupInOrderEnumerator(std::move(group), rate));
        else
            GameCtrl::I().PutGroupInOrder(group, rate);
    };
    props.customerPositions = [] { return GameCtrl::I().CustomerPositions(); };
    props.openPassBanner = [] {
        UIManager* windows = UIManager::Instance();
        if (UIPassLvAmn* banner = windows ? windows->OpenWindow<UIPassLvAmn>() : nullptr) banner->Open();
    };
}

glm::vec4 GameCtrl::GetColorByType(int type) { return GetFruitColorByType(type); }

glm::vec4 GameCtrl::GetColorSurfaceByType(int type) { return GetFruitColorSurfaceByType(type); }

void GameCtrl::InitGame(int level) {
    // The seams are made afresh with each engine; a level start is where they must hold.
    PlugLinks();
    IsBlockClickProp = false;
    IsBlockClickFruit = false;
    // A big prop still running when the last level ended must not keep the new one blocked.
    IsBlockClickUIItem = false;
    const KluvUtils::EasyCSV::CSVLevel* row = ConfigManager::I().GetTargetLevelConfig(level);
    // Must come before the row is applied: it clears the new-fruit list and resets the fruit and
    // obstacle controllers that the lines below fill.
    Reset();
    if (row) {
        ThemeCtrl::I().newFruitId = row->newFruit;
        std::string why;
        // Malformed orders are reported but do not stop the set-up; the level goes on without
        // orders.
        if (!GenerateTaskInfo(row->juiceInfo, &why))
            engine::Problems::Report("level " + std::to_string(level) + ", column juiceInfo: " + why);
        themeIndex = row->themeId;
        FruitItemCtrl::I().GenerateFruitData(row->fruits);
        BarrierItemCtrl::I().GenerateBarrierDropData(E_BarrierType::Magic, row->magicBottle);
        BarrierItemCtrl::I().GenerateBarrierDropData(E_BarrierType::Juicer, row->barrierJuicer);
        ThemeCtrl::I().LoadTheme(themeIndex);
    } else {
        ThemeCtrl::I().LoadThemeByDataEditor(level);
        themeIndex = level;
    }
    InitPropData();
    InitBarrierData();
    GameData& score = GameData::I();
    score.mScore = 0;
    score.stageIndex = -1;
    score.scorePg = 0;
}

void GameCtrl::Reset() {
    // Raised on each reset, so a routine of the last level that wakes up later sees a different
    // number and stops before touching the new board.
    ++levelSerial_;
    isTaskComplete = false;
    isBombState = false;
    PropPlay::ResetPassState();
    mComboIndex = -1;
    EndFlights();
    NodeRecordCtrl& nodes = NodeRecordCtrl::I();
    if (engine::Node* container = nodes.fruitContainer.Get())
        for (engine::Node* child : container->Children()) engine::DestroyImmediate(child);
    FruitItemCtrl::I().Reset();
    PropCtrl::I().Reset();
    BarrierItemCtrl::I().Reset();
    if (engine::PhysicsSystem* physics = engine::FindPhysics2D())
        physics->SetSimulationMode(engine::SimulationMode::Step);
    ThemeCtrl::I().newFruitId.clear();
    engine::SceneCamera* camera = nodes.mainCam.Get();
    if (!camera) camera = engine::SceneCamera::Main();
    // The camera, background and cups move together during a level, so all three go back to the
    // start; resetting only some would leave the board out of line.
    if (camera) camera->GetNode()->SetPosition({0, 0, -10});
    if (engine::Node* bg = nodes.themeBgRoot.Get()) bg->SetPosition({0, 0, 0});
    if (engine::Node* cups = nodes.cupRoot.Get()) cups->SetPosition({0, 0, 0});
    barrierGroupCur = {};
}

void GameCtrl::InitPropData() { PropCtrl::I().Init(); }

void GameCtrl::InitBarrierData() { BarrierItemCtrl::I().Init(); }

engine::Routine GameCtrl::InitAllFruits() {
    const uint64_t level = levelSerial_;
    for (int i = 0; i < kFirstSpawns; ++i) {
        FruitItemCtrl::I().GenerateFruitItem();
        BarrierItemCtrl::I().CheckGenerateBarrierDropItem();
        co_await engine::NextPhysicsStep();
        // Checked after each wait, since a new level may have been set up meanwhile. A routine
        // started at serial 5 finds 6 after the next reset and ends without spawning into the new
        // board.
        if (level != levelSerial_) co_return;
    }
}

engine::Routine GameCtrl::GeneratePropByTypeDelay(E_PropType propType, glm::vec3 pos, float delayTime) {
    const uint64_t level = levelSerial_;
    co_await engine::Seconds(delayTime);
    if (level != levelSerial_) co_return;
    PropCtrl::I().GeneratePropByType(propType, pos);
}

// A pooled node may still carry the parent, place and scale of its last use, so all are set before
// it is shown and played. Without a pool or a free node the effect is skipped.
void GameCtrl::PlayParticleByBhv(std::string_view poolType, engine::Node* trsParent, glm::vec3 posInit,
                                 float scaleCur) {
    EasyPoolMgr* pools = EasyPoolMgr::I;
    engine::Node* node = pools ? pools->GetTarget(poolType) : nullptr;
    if (!node) return;
    node->SetParent(trsParent);
    node->SetPosition(posInit);
    node->SetLocalScale(glm::vec3(scaleCur));
    node->SetActive(true);
    if (auto* particle = node->GetComponent<KluvBehaviour::BhvParticle>())
        particle->Play(std::string(poolType));
}

// The points (0,0,0), (3,4,0) and (3,10,0) give 5 + 6 = 11. Fewer than two points give 0.
float GameCtrl::CalculateTotalLength(const std::vector<glm::vec3>& path) {
    float length = 0;
    for (size_t i = 1; i < path.size(); ++i) length += glm::distance(path[i - 1], path[i]);
    return length;
}

void GameCtrl::RedPointTween(engine::UiImage* Tipimg) { KluvUI::PulseRedPoint(Tipimg); }

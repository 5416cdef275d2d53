/*
 * Runs the game scene from waking to leaving: it publishes the scene's nodes through
 * NodeRecordCtrl, starts levels, records wins and clears the nodes again on the way home. Level
 * changes arrive as global events, except the first start, which comes from Start. A static serial
 * ties coin flights to their level: it rises at each level start and on leaving, and callbacks and
 * routines that hold an older value stop posting or end. Flights use pooled emitters, which a
 * routine returns once they are done.
 */
#include "level/game_manager.h"

#include <utility>
#include <vector>

#include "app/app.h"
#include "app/audio_manager.h"
#include "app/e_audio_type.h"
#include "app/e_easy_poll_type.h"
#include "app/easy_pool_mgr.h"
#include "app/game_data.h"
#include "app/game_data_manager.h"
#include "app/node_record_ctrl.h"
#include "app/ui_manager.h"
#include "engine/async/waits.h"
#include "engine/physics/physics_components.h"
#include "engine/physics/physics_system.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/physics_raycaster.h"
#include "home/task_manager.h"
#include "home/top_state.h"
#include "home/ui_game.h"
#include "home/ui_game_win.h"
#include "home/weekly_quest_manager.h"
#include "ui_kit/fly/fly_item.h"
#include "ui_kit/screen/screen_fit.h"
#include "utils/events/global_event.h"
#include "utils/events/global_events.h"
#include "utils/pool_support.h"
#include "utils/routine_queue.h"

using KluvEvents::GlobalEvent;
using KluvEvents::GlobalEvents;

// The strings are the keys under which scene data names these fields, so renaming one also means
// changing the scene data.
void GameManager::Describe(engine::TypeInfo<GameManager>& type) {
    type.Field("TipRoot", &GameManager::TipRoot)
        .Field("UIFxRoot", &GameManager::UIFxRoot)
        .Field("uiCupRoot", &GameManager::uiCupRoot)
        .Field("effectTopRoot", &GameManager::effectTopRoot)
        .Field("mainCanvasRect", &GameManager::mainCanvasRect)
        .Field("mainCamera", &GameManager::mainCamera)
        .Field("mainCanvas", &GameManager::mainCanvas)
        .Field("m_FitDropWater", &GameManager::m_FitDropWater)
        .Field("spCoins", &GameManager::spCoins);
}

// Registers this manager and the scene's nodes before the task rows are set up. The app is
// initialised only if that has not happened yet. BackHome empties the same records, and the next
// scene's manager fills them again.
void GameManager::Wake() {
    s_instance = engine::Ref<GameManager>(this);
    if (!App::isInit) App::Init();
    NodeRecordCtrl& nodes = NodeRecordCtrl::I();
    nodes.TipRoot = TipRoot;
    nodes.UIFxRoot = UIFxRoot;
    nodes.uiCupRoot = uiCupRoot;
    nodes.effectTopRoot = effectTopRoot;
    nodes.mainCam = mainCamera;
    // A screen narrower than the design widens the view to keep the whole bowl.
    if (engine::SceneCamera* camera = mainCamera.Get())
        if (auto* fit = camera->GetNode()->GetComponent<CameraAutoFit>()) fit->Resize();
    nodes.mainCanvas = mainCanvas;
    nodes.mainCanvasRect = mainCanvasRect;
    AwakeEvent();
}

void GameManager::AwakeEvent() { TaskManager::I().InitAllTaskInfo(); }

void GameManager::Start() {
    // Taps that miss the UI reach the collider under them: fruit and props answer through their
    // tap receivers.
    if (engine::SceneCamera* camera = mainCamera.Get()) {
        // The picker turns a screen point into a world point and returns the node of the collider
        // found there, or null when there is none.
        if (auto* picker = camera->GetNode()->GetComponent<engine::PhysicsRaycaster>()) {
            // A reference rather than the raw pointer, because the picker may be called after the
            // camera is gone and must then find nothing.
            engine::Ref<engine::SceneCamera> eye(camera);
            picker->SetPicker([eye](glm::vec2 screen) -> engine::Node* {
                engine::SceneCamera* cam = eye.Get();
                if (!cam) return nullptr;
                glm::vec3 world = cam->ScreenToWorld(screen);
                engine::Collider2D* hit = engine::Physics2D().OverlapPoint({world.x, world.y});
                return hit ? hit->GetNode() : nullptr;
            });
        }
    }
    if (auto* fit = m_FitDropWater.Get()) fit->Open();
    App::AudioManager().PlayBGM(E_AudioType::BGM_GAME, 1, false, 0.5f);
    // The first level starts directly; later ones come through the OnStartGame listener.
    StartGame();
}

// Each listener added here has its counterpart in OnDisable. Keep the two lists equal: one left
// over would be called on a disabled manager, or twice after it is enabled again.
void GameManager::OnEnable() {
    GlobalEvent::AddListener(GlobalEvents::OnStartGame, this, &GameManager::StartGame);
    GlobalEvent::AddListener(GlobalEvents::OnGameWin, this, &GameManager::GameWin);
    GlobalEvent::AddListener(GlobalEvents::OnGameHome, this, &GameManager::BackHome);
}

void GameManager::OnDisable() {
    GlobalEvent::RemoveListener(GlobalEvents::OnStartGame, this, &GameManager::StartGame);
    GlobalEvent::RemoveListener(GlobalEvents::OnGameWin, this, &GameManager::GameWin);
    GlobalEvent::RemoveListener(GlobalEvents::OnGameHome, this, &GameManager::BackHome);
}

// Clears the shared reference only if it still points here, so an old manager destroyed late does
// not wipe out a newer one that has already woken.
void GameManager::OnDestroy() {
    if (s_instance.Get() == this) s_instance = {};
}

void GameManager::Update() { GameDataManager::I().CheckSave(); }

// Runs for every level, the first included. The serial rises and the queue stops before anything
// of the new level is built, and the game window is initialised last, after the top bar has
// switched to its game state. Without a UI manager only the steps that need no window take place.
void GameManager::StartGame() {
    // Flights of the last level end with it, however the level was left.
    ++s_levelSerial;
    // Pop-ups a level left early had queued would otherwise show over this one.
    KluvUtils::RoutineQueue::Global().Stop();
    UIManager* windows = UIManager::Instance();
    if (windows) windows->LockUserTouch(false);
    GlobalEvent::Dispatcher(GlobalEvents::Refresh_TopRoot, TopState::game);
    if (!windows) return;
    if (UIGame* game = windows->GetWindow<UIGame>()) game->InitGame();
}

// Moves the saved progress on, then opens the win window, then reports to quests and tasks. The
// reports do not depend on the window, so a win counts even when it cannot be shown.
void GameManager::GameWin() {
    // The stars are those of the finished level, so they are read before the level moves on.
    const int stars = App::GameData().GetStarNum(App::GameData().score());
    // Comes before the window's Init, which therefore finds the game data as NextLv leaves it.
    App::GameData().NextLv();
    if (UIManager* windows = UIManager::Instance()) {
        if (UIGameWin* win = windows->GetWindow<UIGameWin>()) win->Init();
    }
    WeeklyQuestManager::I().AddQuestProgress("pass_level", 1);
    TaskManager::I().ReportLevelWon(stars);
}

// Empties the records before the scene changes, so code that asks for these nodes afterwards gets
// null and not nodes of a scene that is being left.
void GameManager::BackHome() {
    App::AudioManager().StopBGM(true, 0.5f);
    NodeRecordCtrl& nodes = NodeRecordCtrl::I();
    nodes.TipRoot = {};
    nodes.UIFxRoot = {};
    nodes.uiCupRoot = {};
    nodes.effectTopRoot = {};
    nodes.mainCam = {};
    nodes.mainCanvas = {};
    nodes.mainCanvasRect = {};
    // Leaving ends the level as well: coins still in flight no longer refresh the counter one by
    // one.
    ++s_levelSerial;
    engine::Engine::Current().Scenes().LoadScene("Home");
}

bool GameManager::IsClickUI() const {
    engine::EventSystem* events = engine::EventSystem::Current();
    return events && events->IsPointerOverUI();
}

// Fills in what the caller left out and passes on to FlyItem. A missing tip root or coin counter
// leaves that end of the flight at the origin.
void GameManager::FlyCoins(std::optional<glm::vec3> startPos, std::optional<glm::vec3> endPos,
                           engine::Node* parent) {
    NodeRecordCtrl& nodes = NodeRecordCtrl::I();
    glm::vec3 start{0.f}, end{0.f};
    if (startPos) {
        start = *startPos;
    } else if (engine::Node* tip = TipRoot.Get()) {
        start = tip->Position();
    }
    if (endPos) {
        end = *endPos;
    } else if (engine::Node* counter = nodes.trsCoinsRoot.Get()) {
        end = counter->Position();
    }
    if (!parent) parent = UIFxRoot.Get();
    // Only the start is lowered, by kCoinDrop: a start at y 200 becomes 125, while the end stays
    // as given.
    FlyItem({start.x, start.y - kCoinDrop, start.z}, end, parent, spCoins, KluvUI::FlySpawn::Explode,
            E_FlyItemTag::Coins);
}

namespace {
// Gives the emitter back once its copies have landed, when its level ends, or after the longest
// an emission can take; a ticket keeps a later take of the same node out of reach.
engine::Routine ReturnEmitter(KluvUtils::PoolTicket ticket, std::shared_ptr<bool> landed, uint64_t level,
                              float longest, bool coins) {
    // The deadline uses the scheduler's clock, the same one the loop below compares with.
    engine::Scheduler& clock = engine::Scheduler::Current();
    const double deadline = clock.Time() + longest;
    // Leaves on the first of three events: all copies landed, the level serial changed, or the
    // time ran out. The last covers an emission that never reports its end.
    while (!*landed && GameManager::LevelSerial() == level && clock.Time() < deadline) {
        co_await engine::NextFrame();
        // An empty ticket means the node no longer belongs to this flight, so it must not be put
        // back a second time.
        if (!ticket.Get()) co_return;
    }
    // Coins cut short by the end of their level never reached the counter: show the balance.
    if (coins && !*landed) GlobalEvent::Dispatcher(GlobalEvents::RefreshCoinsNum);
    // Asked for again, because the loop may not have run at all and listeners of the refresh may
    // have run in between.
    engine::Node* node = ticket.Get();
    if (node && EasyPoolMgr::I) EasyPoolMgr::I->PutTarget(E_EasyPollType::UIFlyItem, node);
}
}  // namespace

// Takes an emitter from the pool, sets it up, emits the copies and leaves its return to
// ReturnEmitter. Nothing flies when there is no pool or the pool gives no node.
void GameManager::FlyItem(glm::vec3 posBegin, glm::vec3 posEnd, engine::Node* parent, std::string_view sprite,
                          KluvUI::FlySpawn spawnType, E_FlyItemTag flyTag) {
    engine::Node* node = EasyPoolMgr::I ? EasyPoolMgr::I->GetTarget(E_EasyPollType::UIFlyItem) : nullptr;
    if (!node) return;
    if (parent) node->SetParent(parent, false);
    node->SetLocalPosition(glm::vec3(0.f));
    auto* emitter = node->GetComponent<KluvUI::UIFlyItem>();
    if (!emitter) {
        // A node without the emitter component is of no use here, but it still goes back, or the
        // pool would lose it.
        EasyPoolMgr::I->PutTarget(E_EasyPollType::UIFlyItem, node);
        return;
    }
    // The emitter is shared through the pool, so its settings and callbacks are written anew at
    // each take and do not carry over from the last user.
    emitter->spawnType = spawnType;
    emitter->radiusMin = 20;
    emitter->radiusMax = 150;
    const uint64_t level = s_levelSerial;
    // Shared by the emitter's callback and the returning routine, so the flag stays valid
    // whichever of them ends first.
    auto landed = std::make_shared<bool>(false);
    // Runs once for each copy that arrives. The serial is compared here too, so a coin of an ended
    // level posts no refresh.
    emitter->onActEnd = [flyTag, level](engine::Node*) {
        if (flyTag == E_FlyItemTag::Coins && level == s_levelSerial)
            GlobalEvent::Dispatcher(GlobalEvents::RefreshCoinsNum);
    };
    emitter->onAllActEnd = [landed](engine::Node*) { *landed = true; };
    if (!sprite.empty()) {
        // The picture is set on the template before Emit, so that the copies made from it show it.
        // If no template is assigned, the first child stands in.
        engine::Node* templ = emitter->cloneObject.Get();
        if (!templ && node->ChildCount() > 0) templ = node->GetChild(0);
        if (auto* image = templ ? templ->GetComponentInChildren<engine::UiImage>(true) : nullptr) {
            image->SetSprite(sprite);
            image->SetNativeSize();
        }
    }
    App::AudioManager().Play(E_AudioType::Flyitem, 1, true);
    // The upper bound is not included, so 13 is the largest number of copies.
    const int count = engine::Engine::Current().Random().Range(8, 14);
    emitter->Emit(posBegin, posEnd, count, kFlySeconds, nullptr);
    // Time to release all copies, the delay before they move, the flight itself and one second to
    // spare. With emitTime 0.05, 10 copies and a delay of 0.2 that is 0.5 + 0.2 + 1 + 1 = 2.7
    // seconds.
    const float longest = emitter->emitTime * float(count) + emitter->moveDelayTime + kFlySeconds + 1.f;
    StartRoutine(
        ReturnEmitter(KluvUtils::PoolTicket(node), landed, level, longest, flyTag == E_FlyItemTag::Coins));
}

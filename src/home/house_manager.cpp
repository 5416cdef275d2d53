/*
 * Runs the house scene from waking to the jump into the level. Waking publishes the shared
 * instance, makes sure the app is initialised, starts the music and dresses the model; skin and
 * effect calls all reach the model through GetMeshGroupCtrl. Entering and leaving building mode
 * are routines that cross-fade two windows and share isChangingUI, so one must finish before
 * another can begin. Starting the game is a separate routine that runs once per manager and holds
 * the loaded level back until its effects have played.
 */
#include "home/house_manager.h"

#include "app/app.h"
#include "app/audio_manager.h"
#include "app/config_manager.h"
#include "app/data_manager.h"
#include "app/drag_rotate_node.h"
#include "app/e_audio_type.h"
#include "app/game_data_manager.h"
#include "app/node_record_ctrl.h"
#include "app/ui_manager.h"
#include "engine/fx/animator.h"
#include "engine/render/scene_camera.h"
#include "engine/scene/engine.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "home/ui_building_house.h"
#include "home/ui_home.h"
#include "utils/events/global_event.h"
#include "utils/events/global_events.h"

namespace {

/// Lets the player turn the house by dragging, or stops that.
void SetDraggable(engine::Node* node, bool on) {
    if (auto* drag = node->GetComponent<DragRotateNode>()) drag->SetDraggable(on);
}

// Serves as both the length of the fades and the wait after which the faded window is switched
// off. If the two differed, a window would vanish mid-fade or linger while invisible.
constexpr float kUiFade = 0.5f;

// Adds a CanvasGroup when the window has none, so windows need not be set up for fading. A null
// window gives null, which FadeGroup accepts.
engine::CanvasGroup* GroupOf(engine::Component* window) {
    if (!window) return nullptr;
    engine::Node* node = window->GetNode();
    auto* group = node->GetComponent<engine::CanvasGroup>();
    return group ? group : node->AddComponent<engine::CanvasGroup>();
}

/// The home screen and the building window, fetched hidden and then shown, as both transitions
/// want them.
struct BuildingWindows {
    engine::Ref<UIHome> home;
    engine::Ref<UIBuildingHouse> building;

    // Without a UIManager both members stay empty, and the transitions still run to their end,
    // because each use of a window checks for null.
    static BuildingWindows Fetch() {
        BuildingWindows windows;
        UIManager* manager = UIManager::Instance();
        if (!manager) return windows;
        windows.home = manager->GetWindow<UIHome>(false);
        windows.building = manager->GetWindow<UIBuildingHouse>(false);
        return windows;
    }
    void Show() const {
        if (home) home->GetNode()->SetActive(true);
        if (building) building->GetNode()->SetActive(true);
    }
};

void FadeGroup(engine::CanvasGroup* group, float alpha) {
    if (group) engine::tween::Fade(group, alpha, kUiFade);
}

}  // namespace

// The transition flags are not exposed here: they are run-time state that the routines below set
// and clear.
void HouseManager::Describe(engine::TypeInfo<HouseManager>& type) {
    type.Field("modelRoot", &HouseManager::modelRoot)
        .Field("mainCanvas", &HouseManager::mainCanvas)
        .Field("completeParticles", &HouseManager::completeParticles)
        .Method("RefreshHouseSkin", &HouseManager::RefreshHouseSkin)
        .Method("PlayHouseSlotSfx", &HouseManager::PlayHouseSlotSfx)
        .Method("CompleteOneHouse", &HouseManager::CompleteOneHouse)
        .Method("EnterBuilding", &HouseManager::EnterBuilding)
        .Method("ExitBuilding", &HouseManager::ExitBuilding)
        .Method("StartGame", &HouseManager::StartGame);
}

void HouseManager::Wake() {
    s_instance = this;
    NodeRecordCtrl::I().mainCanvas = mainCanvas;
    // Comes before the audio and saved-data calls below, so those managers are first used here
    // with the app initialised. A return to the home scene finds isInit set and skips it.
    if (!App::isInit) App::Init();
    AudioManager::I().PlayBGM(E_AudioType::BGM_HOME, 1, true, 1);
    RefreshHouseSkin();
}

void HouseManager::Update() { GameDataManager::I().CheckSave(); }

void HouseManager::OnDestroy() {
    // Clears the instance only if it is still this one. When a new home scene's manager wakes
    // before the old one is destroyed, the old one must not wipe out its successor.
    if (s_instance.Get() == this) s_instance.Reset();
}

ModelMeshGroupCtrl* HouseManager::GetMeshGroupCtrl() const {
    engine::Node* root = modelRoot.Get();
    return root ? root->GetComponent<ModelMeshGroupCtrl>() : nullptr;
}

void HouseManager::RefreshHouseSkin() {
    ModelMeshGroupCtrl* group = GetMeshGroupCtrl();
    if (!group) return;
    const SaveList& selects = DataManager::I().Data().houseSlotSelects;
    // Walks the configured slot keys rather than the saved ones, so a slot without a saved choice
    // is reset too, and a saved key that is no longer configured is ignored.
    for (const std::string& key : ConfigManager::GetAllBuildingHouseSlotKeys())
        group->SetSkin(key, selects.GetValue(key));
}

void HouseManager::SetHouseSlotSkin(std::string_view slotKey, int styleId) {
    if (ModelMeshGroupCtrl* group = GetMeshGroupCtrl()) group->SetSkin(slotKey, styleId);
}

void HouseManager::PlayHouseSlotSfx(std::string slotKey) {
    StartRoutine(_PlayHouseSlotSfx(std::move(slotKey)));
}

// Takes the key by value so that the routine owns its copy; a view or reference could dangle once
// the caller has returned.
engine::Routine HouseManager::_PlayHouseSlotSfx(std::string slotKey) {
    if (ModelMeshGroupCtrl* group = GetMeshGroupCtrl())
        if (ModelMeshCtrl* slot = group->GetModelMeshCtrl(slotKey)) slot->PlayEffect();
    co_await engine::Seconds(1);
}

void HouseManager::CompleteOneHouse() {
    engine::tween::Rotate(GetNode(), glm::vec3(0), 0.5f).SetEase(engine::Ease::InOutSine);
    AudioManager::I().Play("fireworks");
    if (engine::ParticleSystem* particles = completeParticles.Get()) particles->Play();
}

void HouseManager::EnterBuilding() {
    // The flag is tested here and again inside the routine, since the routines are public and can
    // be started without passing through this method.
    if (!isChangingUI) StartRoutine(_EnterBuilding());
}

void HouseManager::ExitBuilding() {
    if (!isChangingUI) StartRoutine(_ExitBuilding());
}

void HouseManager::StartGame() { StartRoutine(_StartGame()); }

engine::Routine HouseManager::_EnterBuilding() {
    if (isChangingUI) co_return;
    SetDraggable(GetNode(), true);
    // Set before the first wait, so a second request made during the fade is turned away.
    isChangingUI = true;
    const BuildingWindows windows = BuildingWindows::Fetch();
    windows.Show();
    if (engine::CanvasGroup* group = GroupOf(windows.building.Get())) {
        // The window is already active at this point, so it is made transparent first and the fade
        // runs from 0 to 1.
        group->SetAlpha(0);
        FadeGroup(group, 1);
    }
    if (UIBuildingHouse* building = windows.building.Get()) building->Init();
    FadeGroup(GroupOf(windows.home.Get()), 0);
    co_await engine::Seconds(kUiFade);
    // Home is switched off only after the wait, or its fade-out would not be seen. The Ref is read
    // again because the window may have gone in the meantime.
    if (UIHome* home = windows.home.Get()) home->GetNode()->SetActive(false);
    isChangingUI = false;
    // Changes only at the end, so IsBuildingMode() still reports the old mode while the windows
    // fade.
    isBuildingMode_ = true;
}

engine::Routine HouseManager::_ExitBuilding() {
    if (isChangingUI) co_return;
    // The player may have left the house at any angle, so it turns back to zero rotation while
    // dragging is switched off.
    engine::tween::Rotate(GetNode(), glm::vec3(0), 0.5f).SetEase(engine::Ease::OutBack);
    SetDraggable(GetNode(), false);
    isChangingUI = true;
    const BuildingWindows windows = BuildingWindows::Fetch();
    FadeGroup(GroupOf(windows.building.Get()), 0);
    windows.Show();
    // Home's alpha is not reset first: the fade picks up from the 0 that _EnterBuilding left
    // behind.
    FadeGroup(GroupOf(windows.home.Get()), 1);
    co_await engine::Seconds(kUiFade);
    if (UIBuildingHouse* building = windows.building.Get()) building->GetNode()->SetActive(false);
    isChangingUI = false;
    isBuildingMode_ = false;
}

engine::Routine HouseManager::_StartGame() {
    // The flag is not cleared again, so a repeated start on this manager ends here.
    if (startingGame_) co_return;
    startingGame_ = true;
    AudioManager::I().StopBGM(true, 1);
    AudioManager::I().Play("flower_swap");
    // The animator sits on the camera's parent node; without a camera, a parent or an animator the
    // flight is skipped and the rest goes on.
    if (engine::SceneCamera* camera = engine::SceneCamera::Main())
        if (engine::Node* rig = camera->GetNode()->Parent())
            if (auto* animator = rig->GetComponent<engine::Animator>()) animator->Play("enter", 0, 0);
    gameLoad_ = engine::Engine::Current().Scenes().LoadSceneAsync("Game");
    // Keeps a quickly loaded level from opening early. Activation is allowed after the waits of 1
    // and 0.5 seconds, so the level opens 1.5 seconds from here at the earliest.
    gameLoad_->SetAllowActivation(false);
    co_await engine::Seconds(1);
    AudioManager::I().Play("open_door");
    KluvEvents::GlobalEvent::Dispatcher(KluvEvents::GlobalEvents::OnSceneTransition);
    co_await engine::Seconds(0.5);
    gameLoad_->SetAllowActivation(true);
}

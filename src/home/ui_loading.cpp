/*
 * Holds the next scene back until a timed bar is full and the earning manager allows the start.
 * Start requests the load with activation withheld, and Update fills the bar and then releases the
 * scene through the shared load handle. The target name is a static setting, so it must be chosen
 * before the load begins to have any effect.
 */
#include "home/ui_loading.h"

#include <exception>
#include <string>

#include "backend/analytics_manager.h"
#include "backend/os_ad_config.h"
#include "backend/os_game_manager.h"
#include "backend/sdk_core.h"
#include "engine/platform/log.h"
#include "engine/platform/system.h"
#include "engine/scene/engine.h"
#include "utils/singleton.h"

namespace {

// A function-local static is built on first use, so callers need not care about initialisation
// order.
std::string& NextSceneSetting() {
    static std::string scene = UILoading::kHomeScene;
    return scene;
}

}  // namespace

const std::string& UILoading::NextScene() { return NextSceneSetting(); }

void UILoading::SetNextScene(std::string scene) {
    NextSceneSetting() = scene.empty() ? kHomeScene : std::move(scene);
    KluvUtils::ResetWithEngine([] { NextSceneSetting() = kHomeScene; });
}

void UILoading::Describe(engine::TypeInfo<UILoading>& type) {
    type.Field("uiBar", &UILoading::uiBar)
        .Field("curProgressValue", &UILoading::curProgressValue)
        .Field("loadCompleted", &UILoading::loadCompleted)
        .Field("logConsoleNode", &UILoading::logConsoleNode);
}

void UILoading::Start() {
    const bool debug = OSAdConfigManager::I().IsDebug();
    // Logging is switched first, so everything Start does afterwards already follows the debug
    // setting.
    engine::Log::SetEnabled(debug);
    if (engine::Node* console = logConsoleNode.Get()) console->SetActive(debug);
    StartRoutine(LoadHome());
    // Makes the resident earning manager first, so it answers from the first frame's update on,
    // whatever the native layer does after.
    try {
        // An exception is reported and goes no further, so the rest of Start still runs.
        SDKCore::I().Init();
    } catch (const std::exception& error) {
        engine::Problems::Report(std::string("The earning layer did not start: ") + error.what());
    }
    // The device must not dim or lock while the game runs.
    engine::KeepScreenAwake(true);
}

engine::Routine UILoading::LoadHome() {
    engine::SceneManager& scenes = engine::Engine::Current().Scenes();
    // Opening the loading screen again would never end.
    const std::string next = NextScene() == scenes.ActiveName() ? std::string(kHomeScene) : NextScene();
    operation_ = scenes.LoadSceneAsync(next);
    operation_->SetAllowActivation(false);
    // The wait captures its own shared pointer, so the handle stays valid however long the load
    // takes.
    std::shared_ptr<engine::SceneLoad> load = operation_;
    co_await engine::Until([load] { return load->IsDone() || load->Failed(); });
    if (load->Failed()) engine::Log::Error("UILoading: the scene {} could not be loaded", load->Name());
}

// With no earning manager the bar still fills, but the later check keeps the scene closed; a
// paused one stops the bar too.
void UILoading::Update() {
    OSGameManager* earning = OSGameManager::I();
    if (loadCompleted || (earning && earning->isPauseGame)) return;
    // A frame of 0.02 s adds about 1 per cent. Once full, nothing more is added while the start
    // flag is awaited, so at most one step overshoots.
    if (curProgressValue < 100.f)
        curProgressValue +=
            static_cast<float>(engine::Engine::Current().GetTime().deltaTime) * kFillPerSecond;
    if (engine::UiImage* bar = uiBar.Get()) bar->SetFillAmount(curProgressValue / 100.f);
    if (curProgressValue < 100.f || !earning || !earning->isStartGame) return;
    // Set before the release, so activation and the analytics event happen once.
    loadCompleted = true;
    if (operation_) operation_->SetAllowActivation(true);
    AnalyticsManager::Instance().TrackEnterGameSceneEvent();
}

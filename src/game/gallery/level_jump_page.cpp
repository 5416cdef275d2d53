#include "game/gallery/level_jump_page.h"

#include <fmt/format.h>

#include "app/app.h"
#include "app/game_data.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene.h"
#include "engine/scene/type_info.h"
#include "utils/events/global_event.h"
#include "utils/events/global_events.h"

namespace game {

void LevelJumpPage::Describe(engine::TypeInfo<LevelJumpPage>& type) {
    type.Field("levelText", &LevelJumpPage::levelText);
}

void LevelJumpPage::OnEnable() {
    KluvEvents::GlobalEvent::AddListener(KluvEvents::GlobalEvents::OnStartGame, this,
                                         &LevelJumpPage::StartGame);
}

void LevelJumpPage::OnDisable() {
    KluvEvents::GlobalEvent::RemoveListener(KluvEvents::GlobalEvents::OnStartGame, this,
                                            &LevelJumpPage::StartGame);
}

void LevelJumpPage::Update() {
    // Levels are counted from 1 on screen, as the map shows them.
    if (engine::TextLabel* label = levelText.Get())
        label->SetText(fmt::format("Running level: {}", GameData::I().lv() + 1));
}

void LevelJumpPage::StartGame() {
    // A second press while the scene loads must not queue a second load.
    if (loading_) return;
    loading_ = true;
    // The game scene loads the saved progress when nothing has loaded it yet, which would put back
    // the saved level: it is loaded here instead, and the level chosen on this page kept.
    const int level = GameData::I().lv();
    if (!App::isInit) App::Init();
    GameData::I().SetLv(level);
    engine::Engine::Current().Scenes().LoadSceneAsync(kGameScene);
}

}  // namespace game

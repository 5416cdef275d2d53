#pragma once
// Drives the level-jump page: nothing in the gallery plays levels, so this page answers the jump
// panel's "OnStartGame" by loading the game scene, which starts the running level.
#include <string_view>

#include "engine/scene/component.h"
#include "engine/ui/text_label.h"

namespace game {

class LevelJumpPage : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "LevelJumpPage";
    static constexpr std::string_view kGameScene = "Game";

    /// Shows the running level, so a typed number can be seen to take.
    engine::Ref<engine::TextLabel> levelText;

    static void Describe(engine::TypeInfo<LevelJumpPage>& type);

    void StartGame();

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    bool loading_ = false;
};

}  // namespace game

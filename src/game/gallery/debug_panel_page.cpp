/*
 * Polls the engine's target frame rate on each update and writes it to a label as text.
 */
#include "game/gallery/debug_panel_page.h"

#include <fmt/format.h>

#include "engine/scene/engine.h"
#include "engine/scene/type_info.h"

namespace game {

void DebugPanelPage::Describe(engine::TypeInfo<DebugPanelPage>& type) {
    type.Field("targetText", &DebugPanelPage::targetText);
}

std::string DebugPanelPage::TargetText() {
    const std::optional<int> target = engine::Engine::Current().TargetFrameRate();
    if (!target) return "Target: the loop's own";
    // The unset case is handled first, so the value can be read here. Zero, negative values and
    // anything from kUncapped upwards count as uncapped.
    if (*target <= 0 || *target >= engine::Engine::kUncapped) return "Target: uncapped";
    return fmt::format("Target: {} fps", *target);
}

void DebugPanelPage::Update() {
    if (engine::TextLabel* label = targetText.Get()) label->SetText(TargetText());
}

}  // namespace game

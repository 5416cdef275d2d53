#pragma once
// Drives the debug-panel page: shows the frame rate the governor has chosen right now, so its
// cycle (the chosen rate, then a second uncapped) can be watched.
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/ui/text_label.h"

namespace game {

class DebugPanelPage : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "DebugPanelPage";

    engine::Ref<engine::TextLabel> targetText;

    static void Describe(engine::TypeInfo<DebugPanelPage>& type);

    /// "Target: 60 fps", "Target: uncapped", or the loop's own rate while none is set.
    static std::string TargetText();

private:
    void Update() override;
};

}  // namespace game

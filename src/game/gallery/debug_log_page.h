#pragma once
// Drives the gallery's debug log page: the movable developer button shows and hides the log
// overlay, and "Write log lines" writes a few sample lines to the log and to the overlay, where
// each line can be held to copy it.
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/type_info.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_rect.h"
#include "home/ui_debug_log_test.h"

namespace game {

class DebugLogPage : public engine::Component {
public:
    static constexpr size_t kMaxLines = 30;

    engine::Ref<engine::Button> bug;
    engine::Ref<engine::Button> write;
    engine::Ref<UIDebugLogTest> overlay;
    /// The hidden line the overlay's lines are made from.
    engine::Ref<engine::Node> line;
    engine::Ref<engine::ScrollRect> list;

    static void Describe(engine::TypeInfo<DebugLogPage>& type);

    void WriteLines();
    void ToggleOverlay();
    size_t LineCount() const { return lines_.size(); }

private:
    void Start() override;
    void AddLine(const std::string& text);

    std::vector<engine::Ref<engine::Node>> lines_;
    int written_ = 0;
};

}  // namespace game

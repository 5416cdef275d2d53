#pragma once
// The developer log overlay: hidden by turning its transparency to zero and shrinking the children
// it had when it woke to nothing, so that hidden they neither draw nor catch touches.
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/canvas_group.h"

class UIDebugLogTest : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "UIDebugLogTest";

    /// The overlay that woke last, or null.
    static inline engine::Ref<UIDebugLogTest> Instance;

    engine::Ref<engine::CanvasGroup> debugLogCanvasCanvasGroup;
    /// The root's direct children as they were when it woke.
    std::vector<engine::Ref<engine::Node>> transforms;

    static void Describe(engine::TypeInfo<UIDebugLogTest>& type);

    bool IsShow() const;
    void Show(bool show);

private:
    void Wake() override;
};

/*
 * Shows or hides the log overlay by setting its alpha and its children's scale together.
 */
#include "home/ui_debug_log_test.h"

#include "engine/scene/type_info.h"

void UIDebugLogTest::Describe(engine::TypeInfo<UIDebugLogTest>& type) {
    type.Field("debugLogCanvasCanvasGroup", &UIDebugLogTest::debugLogCanvasCanvasGroup);
}

void UIDebugLogTest::Wake() {
    Instance = this;
    // Emptied first, so that waking again does not list a child twice.
    transforms.clear();
    for (engine::Node* child : GetNode()->Children()) transforms.emplace_back(child);
}

bool UIDebugLogTest::IsShow() const {
    // Only the alpha is asked, so without a canvas group the overlay counts as hidden.
    return debugLogCanvasCanvasGroup && debugLogCanvasCanvasGroup->Alpha() > 0;
}

void UIDebugLogTest::Show(bool show) {
    if (debugLogCanvasCanvasGroup) debugLogCanvasCanvasGroup->SetAlpha(show ? 1.f : 0.f);
    const glm::vec3 scale(show ? 1.f : 0.f);
    for (const auto& child : transforms)
        if (child) child->SetLocalScale(scale);
}

/*
 * Registers as a layout controller while enabled and, when asked to lay out an axis, resizes its
 * own rect to the ratio. Changed settings mark the layout dirty, and Signature exposes the
 * parent's size as one comparable number. Values are written only when they differ from the
 * present ones.
 */
#include "engine/ui/aspect_ratio_fitter.h"

#include <bit>
#include <cmath>

namespace engine {

void AspectRatioFitter::Describe(TypeInfo<AspectRatioFitter>& type) {
    type.Field("aspectMode", &AspectRatioFitter::mode_)
        .Field("aspectRatio", &AspectRatioFitter::aspectRatio_);
}

void AspectRatioFitter::OnEnable() {
    GetNode()->EnsureRect();
    UiLayoutSystem::Get().AddController(this, GetNode());
}

void AspectRatioFitter::OnDisable() {
    if (auto* system = UiLayoutSystem::Current()) system->RemoveController(this);
}

void AspectRatioFitter::Changed() {
    if (IsActiveAndEnabled()) MarkLayoutDirty(GetNode());
}

// Packs the exact bits of the width into the upper half and the height into the lower, so a change
// in either gives another value.
uint64_t AspectRatioFitter::Signature() const {
    const RectTransform* rect = GetNode()->Rect();
    Rect2 parent = rect ? rect->ParentRect() : Rect2{};
    return (uint64_t(std::bit_cast<uint32_t>(parent.width)) << 32) | std::bit_cast<uint32_t>(parent.height);
}

void AspectRatioFitter::SetLayout(int axis) {
    RectTransform* rect = GetNode()->Rect();
    // The negated comparison also turns away a NaN ratio.
    if (!rect || mode_ == AspectMode::None || !(aspectRatio_ > 0) || !std::isfinite(aspectRatio_)) return;
    glm::vec2 size = rect->Size();
    switch (mode_) {
        case AspectMode::WidthControlsHeight:
            if (axis == 1 && size.y != size.x / aspectRatio_) rect->SetSize(1, size.x / aspectRatio_);
            return;
        case AspectMode::HeightControlsWidth:
            if (axis == 0 && size.x != size.y * aspectRatio_) rect->SetSize(0, size.y * aspectRatio_);
            return;
        case AspectMode::FitInParent:
        case AspectMode::EnvelopeParent: {
            // Both sides are settled in the pass for axis 0, so the other pass has nothing to do.
            if (axis != 0) return;
            Rect2 parent = rect->ParentRect();
            glm::vec2 parentSize{parent.width, parent.height};
            if (parentSize.x <= 0 || parentSize.y <= 0) return;
            // Fitting keeps the whole rect inside; enveloping covers the parent, cropping one side.
            bool parentWider = parentSize.x / parentSize.y > aspectRatio_;
            // For a 200 by 100 parent and ratio 1, fitting matches the height and gives 100 by
            // 100; enveloping matches the width and gives 200 by 200.
            bool matchHeight = (mode_ == AspectMode::FitInParent) == parentWider;
            glm::vec2 wanted = matchHeight ? glm::vec2(parentSize.y * aspectRatio_, parentSize.y)
                                           : glm::vec2(parentSize.x, parentSize.x / aspectRatio_);
            // With the anchors at the parent's corners, sizeDelta is the difference from the
            // parent's size: (-100, 0) in the fitting example.
            glm::vec2 delta = wanted - parentSize;
            if (rect->AnchorMin() != glm::vec2(0.f)) rect->SetAnchorMin(glm::vec2(0.f));
            if (rect->AnchorMax() != glm::vec2(1.f)) rect->SetAnchorMax(glm::vec2(1.f));
            if (rect->AnchoredPosition() != glm::vec2(0.f)) rect->SetAnchoredPosition(glm::vec2(0.f));
            if (rect->SizeDelta() != delta) rect->SetSizeDelta(delta);
            return;
        }
        case AspectMode::None:
            return;
    }
}

}  // namespace engine

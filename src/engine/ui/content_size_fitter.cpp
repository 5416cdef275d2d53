/*
 * Registers with the layout system while enabled and, when asked for an axis, sets its rect to the
 * minimum or preferred size its node reports.
 */
#include "engine/ui/content_size_fitter.h"

namespace engine {

void ContentSizeFitter::Describe(TypeInfo<ContentSizeFitter>& type) {
    type.Field("horizontalFit", &ContentSizeFitter::horizontalFit_)
        .Field("verticalFit", &ContentSizeFitter::verticalFit_);
}

void ContentSizeFitter::OnEnable() {
    GetNode()->EnsureRect();
    UiLayoutSystem::Get().AddController(this, GetNode());
}

void ContentSizeFitter::OnDisable() {
    if (auto* system = UiLayoutSystem::Current()) system->RemoveController(this);
}

// While disabled nothing is marked; the new mode is read at the next SetLayout.
void ContentSizeFitter::Changed() {
    if (IsActiveAndEnabled()) MarkLayoutDirty(GetNode());
}

void ContentSizeFitter::SetLayout(int axis) {
    FitMode mode = axis == 0 ? horizontalFit_ : verticalFit_;
    RectTransform* rect = GetNode()->Rect();
    if (mode == FitMode::Unconstrained || !rect) return;
    LayoutSizes sizes = NodeLayoutSizes(GetNode(), axis);
    float wanted = mode == FitMode::MinSize ? sizes.min : sizes.preferred;
    // Axis 0 is width and 1 height. An equal size is not written again, which avoids a needless
    // change to the rect.
    if (rect->Size()[axis] != wanted) rect->SetSize(axis, wanted);
}

}  // namespace engine

/*
 * Turns a value and a handle size, both 0 to 1, into anchors for the handle, and pointer positions
 * back into a value. Value changes from code and pointer alike go through Set, which snaps, stores
 * and redraws before it tells listeners. A press fixes the grab offset that later drags subtract,
 * so the handle keeps its place under the pointer.
 */
#include "engine/ui/scrollbar.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Scrollbar::Describe(TypeInfo<Scrollbar>& type) {
    type.Base<Selectable>()
        .Field("handleRect", &Scrollbar::handleRect)
        .Field("direction", &Scrollbar::direction)
        .Field("value", &Scrollbar::value_)
        .Field("size", &Scrollbar::size_)
        .Field("numberOfSteps", &Scrollbar::steps_)
        .Field("onValueChanged", &Scrollbar::onValueChanged)
        .Method("SetValue", &Scrollbar::SetValue);
}

float Scrollbar::Snap(float v) const {
    v = std::clamp(v, 0.f, 1.f);
    // With 5 steps, 0.3 becomes round(1.2) / 4 = 0.25. Needing at least 2 steps also keeps the
    // divisor above zero.
    if (steps_ > 1) v = std::round(v * float(steps_ - 1)) / float(steps_ - 1);
    return v;
}

void Scrollbar::Set(float v, bool notify) {
    float snapped = Snap(v);
    bool changed = snapped != value_;
    value_ = snapped;
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke(value_);
}

void Scrollbar::SetSize(float size) {
    size_ = std::clamp(size, 0.f, 1.f);
    UpdateVisuals();
}

void Scrollbar::UpdateVisuals() {
    int axis = slide::Axis(direction);
    // At value 0.5 and size 0.2 the handle spans 0.4 to 0.6; reversed, value 0 spans 0.8 to 1.
    float from = value_ * (1 - size_);
    if (slide::Reversed(direction)) from = 1 - size_ - from;
    slide::SetSpan(handleRect.Get(), axis, from, from + size_);
}

void Scrollbar::SetFromScreen(glm::vec2 screenPoint) {
    Node* handle = handleRect.Get();
    Node* area = handle ? handle->Parent() : nullptr;
    if (!area || !area->Rect()) return;
    int axis = slide::Axis(direction);
    Rect2 r = area->Rect()->LocalRect();
    float length = axis == 0 ? r.width : r.height;
    float travel = length * (1 - size_);
    // A handle that fills the area has nowhere to go, and the division below needs a positive
    // travel.
    if (travel <= 0) return;
    // The handle's centre follows the pointer, less where the handle was grabbed.
    float centre = (ScreenToLocal(area, screenPoint) - grabOffset_)[axis] - r.Min()[axis];
    // On an area 200 long with size 0.2, travel is 160, so a centre at 100 gives (100 - 20) / 160
    // = 0.5.
    float t = (centre - length * size_ * 0.5f) / travel;
    SetValue(slide::Reversed(direction) ? 1 - t : t);
}

void Scrollbar::OnPressed(PointerEvent& event) {
    grabOffset_ = glm::vec2(0.f);
    Node* handle = handleRect.Get();
    if (handle && handle->Rect() && handle->Parent()) {
        Rect2 hr = handle->Rect()->LocalRect();
        if (hr.Contains(ScreenToLocal(handle, event.position))) {
            glm::vec2 centre = ScreenToLocal(handle->Parent(), LocalToScreen(handle, hr.Center()));
            // Measured in the parent's space, because SetFromScreen subtracts it there.
            grabOffset_ = ScreenToLocal(handle->Parent(), event.position) - centre;
            return;
        }
    }
    SetFromScreen(event.position);
}

void Scrollbar::OnInitializePotentialDrag(PointerEvent& event) { event.useDragThreshold = false; }

void Scrollbar::OnDrag(PointerEvent& event) {
    if (!IsInteractable()) return;
    SetFromScreen(event.position);
}

}  // namespace engine

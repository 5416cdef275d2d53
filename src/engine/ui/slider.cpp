/*
 * Keeps a number within a range and shows it by anchoring a fill and a handle along one axis.
 * Pointer input runs the other way: a screen point becomes a fraction of the track, then a value,
 * and ends in Set, which stores and redraws before it calls listeners. Presses record a grab
 * offset that the drags after them subtract. SetSpan is the shared step that writes the anchors,
 * leaving the other axis as it was.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

namespace engine {

void slide::SetSpan(Node* node, int axis, float from, float to) {
    RectTransform* rect = node ? node->Rect() : nullptr;
    if (!rect) return;
    glm::vec2 min = rect->AnchorMin(), max = rect->AnchorMax();
    // Skips the anchor setters when the span is already in place.
    if (min[axis] == from && max[axis] == to) return;
    min[axis] = from;
    max[axis] = to;
    rect->SetAnchorMin(min);
    rect->SetAnchorMax(max);
}

void Slider::Describe(TypeInfo<Slider>& type) {
    type.Base<Selectable>()
        .Field("fillRect", &Slider::fillRect)
        .Field("handleRect", &Slider::handleRect)
        .Field("direction", &Slider::direction)
        .Field("minValue", &Slider::minValue_)
        .Field("maxValue", &Slider::maxValue_)
        .Field("wholeNumbers", &Slider::wholeNumbers_)
        .Field("value", &Slider::value_)
        .Field("onValueChanged", &Slider::onValueChanged)
        .Method("SetValue", &Slider::SetValue)
        .Method("SetValueWithoutNotify", &Slider::SetValueWithoutNotify);
}

void Slider::SetMaxValue(float v) {
    maxValue_ = v;
    // Set redraws only if clamping changes the value, yet a new maximum moves the handle anyway: 5
    // in 0 to 10 sits at 0.5, in 0 to 20 at 0.25. Hence the separate redraw.
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool whole) {
    wholeNumbers_ = whole;
    Set(value_, true);
    UpdateVisuals();
}

float Slider::Clamp(float v) const {
    // The ends may be given in either order; std::clamp requires the lower one first.
    float lo = std::min(minValue_, maxValue_), hi = std::max(minValue_, maxValue_);
    v = std::clamp(v, lo, hi);
    return wholeNumbers_ ? std::round(v) : v;
}

// The stored value is only clamped when it is set, so a range changed in data still reads right.
float Slider::Value() const { return Clamp(value_); }

float Slider::NormalizedValue() const {
    // An empty range would divide by zero below.
    if (minValue_ == maxValue_) return 0;
    // Also holds for a range that runs downward: from 10 to 0, the value 2.5 gives -7.5 / -10 =
    // 0.75.
    return std::clamp((Value() - minValue_) / (maxValue_ - minValue_), 0.f, 1.f);
}

void Slider::SetNormalizedValue(float t) {
    SetValue(minValue_ + (maxValue_ - minValue_) * std::clamp(t, 0.f, 1.f));
}

void Slider::Set(float v, bool notify) {
    float clamped = Clamp(v);
    bool changed = clamped != value_;
    value_ = clamped;
    if (!changed) return;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value_);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Brings a value loaded from data into range without telling listeners.
    value_ = Clamp(value_);
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    int axis = slide::Axis(direction);
    bool reversed = slide::Reversed(direction);
    float t = NormalizedValue();
    // At a fraction of 0.25 the fill covers 0 to 0.25 and the handle sits at 0.25; reversed, the
    // fill covers 0.75 to 1 and the handle sits at 0.75.
    if (reversed)
        slide::SetSpan(fillRect.Get(), axis, 1 - t, 1);
    else
        slide::SetSpan(fillRect.Get(), axis, 0, t);
    float at = reversed ? 1 - t : t;
    slide::SetSpan(handleRect.Get(), axis, at, at);
}

Node* Slider::TrackArea() const {
    // The handle's parent comes first because the handle's anchors are fractions of it; the fill's
    // parent and then this node stand in when it is missing.
    if (Node* handle = handleRect.Get(); handle && handle->Parent() && handle->Parent()->Rect())
        return handle->Parent();
    if (Node* fill = fillRect.Get(); fill && fill->Parent() && fill->Parent()->Rect()) return fill->Parent();
    return GetNode()->Rect() ? GetNode() : nullptr;
}

void Slider::SetValueFromScreen(glm::vec2 screenPoint) {
    Node* area = TrackArea();
    if (!area) return;
    int axis = slide::Axis(direction);
    Rect2 r = area->Rect()->LocalRect();
    float length = axis == 0 ? r.width : r.height;
    if (length <= 0) return;
    glm::vec2 local = ScreenToLocal(area, screenPoint) - grabOffset_;
    // On a track 200 long starting at -100, a point at -50 gives 50 / 200 = 0.25, or 0.75 when
    // reversed.
    float t = std::clamp((local[axis] - r.Min()[axis]) / length, 0.f, 1.f);
    SetNormalizedValue(slide::Reversed(direction) ? 1 - t : t);
}

void Slider::OnPressed(PointerEvent& event) {
    // Cleared first, so an offset from an earlier grab does not shift a tap on the track.
    grabOffset_ = glm::vec2(0.f);
    Node* area = TrackArea();
    Node* handle = handleRect.Get();
    // Grabbing the handle keeps it under the finger; a tap on the track jumps there.
    if (area && handle && handle->Rect()) {
        glm::vec2 inHandle = ScreenToLocal(handle, event.position);
        Rect2 hr = handle->Rect()->LocalRect();
        if (hr.Contains(inHandle)) {
            glm::vec2 centre = ScreenToLocal(area, LocalToScreen(handle, hr.Center()));
            // Kept in the track's space, where SetValueFromScreen subtracts it. Returning without
            // setting a value means that pressing the handle alone changes nothing.
            grabOffset_ = ScreenToLocal(area, event.position) - centre;
            return;
        }
    }
    SetValueFromScreen(event.position);
}

void Slider::OnInitializePotentialDrag(PointerEvent& event) { event.useDragThreshold = false; }

void Slider::OnDrag(PointerEvent& event) {
    if (!IsInteractable()) return;
    SetValueFromScreen(event.position);
}

}  // namespace engine

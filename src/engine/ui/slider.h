#pragma once
// A value between a minimum and a maximum, set by dragging the handle or tapping the track.
#include "engine/scene/event.h"
#include "engine/ui/selectable.h"

namespace engine {

/// Which way the value grows along a slider or scroll bar.
enum class SlideDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
TJ_NAMED_ENUM_CODEC(SlideDirection, "left-to-right", "right-to-left", "bottom-to-top", "top-to-bottom");

/// Pointer arithmetic shared by sliders and scroll bars.
namespace slide {
inline int Axis(SlideDirection d) {
    return d == SlideDirection::LeftToRight || d == SlideDirection::RightToLeft ? 0 : 1;
}
inline bool Reversed(SlideDirection d) {
    return d == SlideDirection::RightToLeft || d == SlideDirection::TopToBottom;
}
/// Places a rect's anchors along the axis from `from` to `to` (fractions of the parent).
void SetSpan(Node* node, int axis, float from, float to);
}  // namespace slide

class Slider : public Selectable, public InitializePotentialDragHandler, public DragHandler {
public:
    static constexpr std::string_view kTypeName = "Slider";

    /// Stretched from the start of its parent to the value.
    Ref<Node> fillRect;
    /// Placed at the value within its parent, which is the area the pointer is measured on.
    Ref<Node> handleRect;
    SlideDirection direction = SlideDirection::LeftToRight;
    Event<float> onValueChanged;

    static void Describe(TypeInfo<Slider>& type);

    void SetMaxValue(float v);
    void SetWholeNumbers(bool whole);
    float Value() const;
    /// Clamped to the range (and rounded for whole numbers); listeners hear of a change.
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    /// The value as a fraction of the range, 0 to 1.
    float NormalizedValue() const;
    void SetNormalizedValue(float t);
    /// Sets the value from a screen point, as a tap there would.
    void SetValueFromScreen(glm::vec2 screenPoint);

    void OnInitializePotentialDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;

protected:
    void Wake() override { UpdateVisuals(); }
    void OnEnable() override;
    void OnPressed(PointerEvent& event) override;

private:
    float Clamp(float v) const;
    void Set(float v, bool notify);
    void UpdateVisuals();
    Node* TrackArea() const;

    float minValue_ = 0, maxValue_ = 1;
    bool wholeNumbers_ = false;
    float value_ = 0;
    glm::vec2 grabOffset_{0.f};  // the pointer's distance from the handle's centre when grabbed
};

}  // namespace engine

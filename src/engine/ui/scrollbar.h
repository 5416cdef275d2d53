#pragma once
// A bar whose handle shows which part of a longer content is in view, and scrolls it.
#include "engine/scene/event.h"
#include "engine/ui/slider.h"

namespace engine {

class Scrollbar : public Selectable, public InitializePotentialDragHandler, public DragHandler {
public:
    static constexpr std::string_view kTypeName = "Scrollbar";

    /// The handle; its parent is the sliding area.
    Ref<Node> handleRect;
    SlideDirection direction = SlideDirection::BottomToTop;
    Event<float> onValueChanged;

    static void Describe(TypeInfo<Scrollbar>& type);

    /// Where the handle is, 0 to 1.
    float Value() const { return value_; }
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    /// The handle's share of the area, 0 to 1.
    float Size() const { return size_; }
    void SetSize(float size);

    void OnInitializePotentialDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;

protected:
    void Wake() override { UpdateVisuals(); }
    void OnPressed(PointerEvent& event) override;

private:
    float Snap(float v) const;
    void Set(float v, bool notify);
    void UpdateVisuals();
    void SetFromScreen(glm::vec2 screenPoint);

    float value_ = 0;
    float size_ = 0.2f;
    int steps_ = 0;  // positions the value snaps to (0 or 1: no snapping)
    glm::vec2 grabOffset_{0.f};
};

}  // namespace engine

#pragma once
// Lets a developer button be dragged around the screen by its own pointer relay. The button is
// switched off for the length of the drag, so the release that ends it never counts as a click.
#include <string_view>

#include "engine/scene/component.h"
#include "engine/ui/pointer_event.h"

class ButtonDragMove : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "ButtonDragMove";

    static void Describe(engine::TypeInfo<ButtonDragMove>& type);

    void ontransformBeginDrag(engine::PointerEvent& event);
    void ontransformDrag(engine::PointerEvent& event);
    void ontransformEndDrag(engine::PointerEvent& event);

    /// Pulls the node back so its whole rectangle stays on the screen, and flattens its depth.
    static void DragRangeLimit(engine::Node* node);

private:
    void Start() override;
    void SetButtonEnabled(bool on);
};

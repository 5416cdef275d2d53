#pragma once
// Makes the developer panel's test button draggable. The button is off while it is dragged, so the
// release that ends a drag is never taken for a click, and it always stays wholly on the screen.
#include <string_view>

#include "engine/scene/component.h"
#include "engine/ui/pointer_event.h"

class UIDemoButtonDragMove : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "UIDemoButtonDragMove";

    static void Describe(engine::TypeInfo<UIDemoButtonDragMove>& type);

    void OnBeginDrag(engine::PointerEvent& event);
    void OnDrag(engine::PointerEvent& event);
    void OnEndDrag(engine::PointerEvent& event);

    /// Moves the node back until its rectangle lies inside the screen, and puts it at depth 0.
    static void KeepOnScreen(engine::Node* node);

private:
    void Start() override;
    void SetButtonEnabled(bool on);
};

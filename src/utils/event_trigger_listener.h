#pragma once
// Pointer events handed to plain callbacks, for code that wants a tap or a drag on a node without
// writing a component of its own: EventTriggerListener::Get(node)->onClick = ...
#include <functional>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/ui/event_handlers.h"

namespace KluvUtils {

class EventTriggerListener : public engine::Component,
                             public engine::PointerEnterHandler,
                             public engine::PointerExitHandler,
                             public engine::PointerDownHandler,
                             public engine::PointerUpHandler,
                             public engine::PointerClickHandler,
                             public engine::BeginDragHandler,
                             public engine::DragHandler,
                             public engine::EndDragHandler,
                             public engine::DropHandler,
                             public engine::UpdateSelectedHandler,
                             public engine::SelectHandler {
public:
    static constexpr std::string_view kTypeName = "EventTriggerListener";
    using Callback = std::function<void(engine::PointerEvent&)>;

    // Each may be empty; an empty one lets its event pass unnoticed.
    Callback onClick, onDown, onEnter, onExit, onUp;
    Callback onSelect, onUpdateSelect;
    Callback onBeginDrag, onDrag, onDrop, onEndDrag;

    /// The listener on the node, added when it has none; null for a null node.
    static EventTriggerListener* Get(engine::Node* node);

    void OnPointerEnter(engine::PointerEvent& event) override { Call(onEnter, event); }
    void OnPointerExit(engine::PointerEvent& event) override { Call(onExit, event); }
    void OnPointerDown(engine::PointerEvent& event) override { Call(onDown, event); }
    void OnPointerUp(engine::PointerEvent& event) override { Call(onUp, event); }
    void OnPointerClick(engine::PointerEvent& event) override { Call(onClick, event); }
    void OnBeginDrag(engine::PointerEvent& event) override { Call(onBeginDrag, event); }
    void OnDrag(engine::PointerEvent& event) override { Call(onDrag, event); }
    void OnEndDrag(engine::PointerEvent& event) override { Call(onEndDrag, event); }
    void OnDrop(engine::PointerEvent& event) override { Call(onDrop, event); }
    void OnUpdateSelected(engine::PointerEvent& event) override { Call(onUpdateSelect, event); }
    void OnSelect(engine::PointerEvent& event) override { Call(onSelect, event); }

private:
    static void Call(const Callback& callback, engine::PointerEvent& event) {
        if (callback) callback(event);
    }
};

}  // namespace KluvUtils

/*
 * Lets a node follow the pointer while keeping it on the screen. Start hooks three handlers into
 * the node's event listener: the first switches the button off, the second moves and clamps the
 * node, the third switches the button on again. Each of them ignores an event that hit nothing.
 */
#include "home/button_drag_move.h"

#include <algorithm>

#include "engine/scene/type_info.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "utils/event_trigger_listener.h"

namespace {

// The handlers only act while the pointer is over something the event system hit.
bool OverObject(const engine::PointerEvent& event) { return event.hit.Get() != nullptr; }

// Clamps into [lo, hi]; a rectangle wider than the screen is centred on it.
float Hold(float value, float lo, float hi) { return lo > hi ? (lo + hi) / 2 : std::clamp(value, lo, hi); }

}  // namespace

void ButtonDragMove::Describe(engine::TypeInfo<ButtonDragMove>&) {}

void ButtonDragMove::Start() {
    auto* listener = KluvUtils::EventTriggerListener::Get(GetNode());
    // The listener's callbacks hold this reference and test it, so an event arriving after the
    // component is gone does nothing.
    engine::Ref<ButtonDragMove> self(this);
    listener->onBeginDrag = [self](engine::PointerEvent& e) {
        if (self) self->ontransformBeginDrag(e);
    };
    listener->onDrag = [self](engine::PointerEvent& e) {
        if (self) self->ontransformDrag(e);
    };
    listener->onEndDrag = [self](engine::PointerEvent& e) {
        if (self) self->ontransformEndDrag(e);
    };
}

void ButtonDragMove::SetButtonEnabled(bool on) {
    if (auto* button = GetNode()->GetComponent<engine::Button>()) button->SetEnabled(on);
}

void ButtonDragMove::ontransformBeginDrag(engine::PointerEvent& event) {
    if (OverObject(event)) SetButtonEnabled(false);
}

void ButtonDragMove::ontransformDrag(engine::PointerEvent& event) {
    if (!OverObject(event)) return;
    engine::Node* node = GetNode();
    node->SetPosition({event.position.x, event.position.y, node->LocalPosition().z});
    DragRangeLimit(node);
}

void ButtonDragMove::ontransformEndDrag(engine::PointerEvent& event) {
    if (OverObject(event)) SetButtonEnabled(true);
}

void ButtonDragMove::DragRangeLimit(engine::Node* node) {
    if (!node) return;
    // A node without a rectangle counts as a point, so only its position is kept on screen.
    const glm::vec2 size = node->Rect() ? node->Rect()->Size() : glm::vec2(0.f);
    const glm::vec2 screen = engine::Canvas::ScreenSize();
    glm::vec3 position = node->Position();
    // Half the size is kept free on either side, which takes the position as the rectangle's
    // centre. On a screen 1000 wide, a width of 200 allows 100 to 900; a width of 1200 gives the
    // crossed bounds 600 and 400, so x becomes 500.
    position.x = Hold(position.x, size.x / 2, screen.x - size.x / 2);
    position.y = Hold(position.y, size.y / 2, screen.y - size.y / 2);
    position.z = 0;
    node->SetPosition(position);
}

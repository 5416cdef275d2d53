#include "app/dev/ui_demo_button_drag_move.h"

#include <algorithm>

#include "engine/scene/type_info.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "utils/event_trigger_listener.h"

namespace {

// A drag step counts only while the pointer is over something the event system hit.
bool OverElement(const engine::PointerEvent& event) { return event.hit.Get() != nullptr; }

// Clamps into [lo, hi]; a rectangle larger than the screen is centred on it.
float Clamp(float value, float lo, float hi) { return lo > hi ? (lo + hi) / 2 : std::clamp(value, lo, hi); }

}  // namespace

void UIDemoButtonDragMove::Describe(engine::TypeInfo<UIDemoButtonDragMove>&) {}

void UIDemoButtonDragMove::Start() {
    auto* relay = KluvUtils::EventTriggerListener::Get(GetNode());
    engine::Ref<UIDemoButtonDragMove> self(this);
    relay->onBeginDrag = [self](engine::PointerEvent& event) {
        if (self) self->OnBeginDrag(event);
    };
    relay->onDrag = [self](engine::PointerEvent& event) {
        if (self) self->OnDrag(event);
    };
    relay->onEndDrag = [self](engine::PointerEvent& event) {
        if (self) self->OnEndDrag(event);
    };
}

void UIDemoButtonDragMove::SetButtonEnabled(bool on) {
    if (auto* button = GetNode()->GetComponent<engine::Button>()) button->SetEnabled(on);
}

void UIDemoButtonDragMove::OnBeginDrag(engine::PointerEvent& event) {
    if (OverElement(event)) SetButtonEnabled(false);
}

void UIDemoButtonDragMove::OnDrag(engine::PointerEvent& event) {
    if (!OverElement(event)) return;
    engine::Node* node = GetNode();
    node->SetPosition({event.position.x, event.position.y, node->LocalPosition().z});
    KeepOnScreen(node);
}

void UIDemoButtonDragMove::OnEndDrag(engine::PointerEvent&) {
    // Whatever lies under the pointer at the release, the button must not stay off.
    SetButtonEnabled(true);
}

void UIDemoButtonDragMove::KeepOnScreen(engine::Node* node) {
    if (!node) return;
    const glm::vec2 size = node->Rect() ? node->Rect()->Size() : glm::vec2(0.f);
    const glm::vec2 screen = engine::Canvas::ScreenSize();
    glm::vec3 position = node->Position();
    position.x = Clamp(position.x, size.x / 2, screen.x - size.x / 2);
    position.y = Clamp(position.y, size.y / 2, screen.y - size.y / 2);
    position.z = 0;
    node->SetPosition(position);
}

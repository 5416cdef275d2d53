/*
 * Drag events move the icon, and while a drag lasts Update casts a ray through it every frame,
 * even when the pointer rests. Each accepted hit refreshes the receiver's countdown; a miss tells
 * it nothing, so the receiver ends the hover itself in its own Update when the countdown runs out.
 */
#include "ui_kit/input/drag_raycast.h"

#include <algorithm>
#include <limits>

#include "engine/physics3d/physics3d_system.h"
#include "engine/render/scene_camera.h"
#include "engine/scene/engine.h"
#include "engine/scene/node.h"
#include "engine/ui/pointer_event.h"

namespace Kluv::DragRaycast {

void DragRaycastReceiver::Describe(engine::TypeInfo<DragRaycastReceiver>& type) {
    type.Field("receiveTag", &DragRaycastReceiver::receiveTag)
        .Field("onRaycastHit", &DragRaycastReceiver::onRaycastHit)
        .Field("onRaycastExit", &DragRaycastReceiver::onRaycastExit)
        .Field("isRaycastHit", &DragRaycastReceiver::isRaycastHit)
        .Field("hitKeepDuration", &DragRaycastReceiver::hitKeepDuration);
}

void DragRaycastReceiver::OnHitRayCast(const engine::RaycastHit3D&) {
    // Raised on each hit, so repeatedly during a hover. The flag is set afterwards, which lets a
    // handler recognise the first hit by isRaycastHit still being false.
    onRaycastHit.Invoke();
    isRaycastHit = true;
    _hitKeepDuration = hitKeepDuration;
}

void DragRaycastReceiver::Update() {
    if (!isRaycastHit) return;
    _hitKeepDuration -= float(engine::Engine::Current().GetTime().deltaTime);
    if (_hitKeepDuration <= 0.f) {
        // Cleared before the event, so the exit is raised once and handlers already see the hover
        // as over.
        isRaycastHit = false;
        onRaycastExit.Invoke();
    }
}

void UIDragRaycast::Describe(engine::TypeInfo<UIDragRaycast>& type) {
    type.Field("mIcon", &UIDragRaycast::mIcon)
        .Field("offset", &UIDragRaycast::offset)
        .Field("isDragging", &UIDragRaycast::isDragging)
        .Field("emitTags", &UIDragRaycast::emitTags);
}

void UIDragRaycast::Wake() {
    if (!mIcon) mIcon = engine::Node::Create("icon", GetNode());
}

void UIDragRaycast::PlaceIcon(glm::vec2 pointer) {
    // The icon lies on a canvas drawn over the screen, where world and screen points agree.
    if (engine::Node* icon = mIcon.Get()) icon->SetPosition(glm::vec3(pointer + offset, 0.f));
}

void UIDragRaycast::OnBeginDrag(engine::PointerEvent&) { isDragging = true; }

void UIDragRaycast::OnDrag(engine::PointerEvent& event) {
    isDragging = true;
    PlaceIcon(event.position);
}

void UIDragRaycast::OnEndDrag(engine::PointerEvent& event) {
    isDragging = false;
    PlaceIcon(event.position);
    // The ray goes through the icon's position, so this last cast must follow PlaceIcon and come
    // before the icon is sent home. The offset shifts the ray along with the icon.
    CastThroughIcon();
    // Back to its parent's origin, whatever was hit.
    if (engine::Node* icon = mIcon.Get()) icon->SetLocalPosition(glm::vec3(0.f));
}

void UIDragRaycast::Update() {
    if (isDragging) CastThroughIcon();
}

void UIDragRaycast::CastThroughIcon() {
    engine::SceneCamera* camera = engine::SceneCamera::Main();
    engine::Node* icon = mIcon.Get();
    if (!camera || !icon) return;
    engine::RaycastHit3D hit = _lastRaycastHit;
    engine::Ray3 ray = camera->ScreenPointToRay(glm::vec2(icon->Position()));
    if (auto found =
            engine::Physics3D().Raycast(ray.origin, ray.direction, std::numeric_limits<float>::infinity())) {
        hit = *found;
        OnRaycastHit(hit);
    }
}

void UIDragRaycast::OnRaycastHit(const engine::RaycastHit3D& hit) {
    if (!hit.node) return;
    IDragRaycastReceiver* receiver = nullptr;
    // The first matching component on the hit node wins; parents are not searched. The pointer is
    // null again if none matches.
    for (engine::Component* component : hit.node->Components())
        if ((receiver = dynamic_cast<IDragRaycastReceiver*>(component))) break;
    if (!receiver) return;
    std::string tag = receiver->GetReceiveTag();
    // A receiver tagged "slot" ignores a dragger that emits only "card". With no emitted tags,
    // only untagged receivers are reached.
    if (!tag.empty() && std::find(emitTags.begin(), emitTags.end(), tag) == emitTags.end()) return;
    receiver->OnHitRayCast(hit);
}

}  // namespace Kluv::DragRaycast

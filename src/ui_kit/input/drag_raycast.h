#pragma once
// Dragging an icon out of a UI element onto the 3D scene: while the icon moves, a ray from the
// main camera through it finds a collider, and a receiver on that collider's node hears that it
// is hovered, when its tag is one the dragged element emits.
#include <glm/vec2.hpp>

#include <string>
#include <vector>

#include "engine/physics3d/physics3d_types.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/scene/ref_codec.h"
#include "engine/ui/event_handlers.h"

namespace Kluv::DragRaycast {

class IDragRaycastReceiver {
public:
    virtual ~IDragRaycastReceiver() = default;
    virtual std::string GetReceiveTag() = 0;
    virtual void OnHitRayCast(const engine::RaycastHit3D& hit) = 0;
};

/// Hovered from its first hit until `hitKeepDuration` passes without another.
class DragRaycastReceiver : public engine::Component, public IDragRaycastReceiver {
public:
    /// Empty accepts every emitter.
    std::string receiveTag;
    engine::Event<> onRaycastHit;
    engine::Event<> onRaycastExit;
    bool isRaycastHit = false;
    float hitKeepDuration = 0.1f;
    float _hitKeepDuration = 0.1f;

    std::string GetReceiveTag() override { return receiveTag; }
    void OnHitRayCast(const engine::RaycastHit3D& hit) override;

    static void Describe(engine::TypeInfo<DragRaycastReceiver>& type);

private:
    void Wake() override { _hitKeepDuration = 0.f; }
    void Update() override;
};

class UIDragRaycast : public engine::Component,
                      public engine::BeginDragHandler,
                      public engine::DragHandler,
                      public engine::EndDragHandler {
public:
    /// Follows the pointer; made empty under this node when the data leaves it out.
    engine::Ref<engine::Node> mIcon;
    glm::vec2 offset{0.f};
    bool isDragging = false;
    std::vector<std::string> emitTags;
    /// Only the starting value of each frame's cast; never written back.
    engine::RaycastHit3D _lastRaycastHit;

    void OnBeginDrag(engine::PointerEvent& event) override;
    void OnDrag(engine::PointerEvent& event) override;
    void OnEndDrag(engine::PointerEvent& event) override;
    /// Hands the hit to the hit node's receiver when the tags allow it.
    void OnRaycastHit(const engine::RaycastHit3D& hit);
    void OnRaycastHitCancel() {}

    static void Describe(engine::TypeInfo<UIDragRaycast>& type);

private:
    void Wake() override;
    void Update() override;
    void PlaceIcon(glm::vec2 pointer);
    /// The ray from the main camera through the icon, into the 3D scene.
    void CastThroughIcon();
};

/// Nothing sets its instance; it stays for scenes that carry it.
class DragRaycastManager : public engine::Component {
public:
    static inline DragRaycastManager* Instance = nullptr;
    void OnRaycastHit(const engine::RaycastHit3D&) {}
    static void Describe(engine::TypeInfo<DragRaycastManager>&) {}
};

}  // namespace Kluv::DragRaycast

#pragma once
// Routes the pointer to UI and world objects: every frame it finds what lies under the pointer,
// sends enter and exit, press, release, click, drag and scroll events to the handlers above the
// hit node, and keeps the selected object.
#include <glm/vec2.hpp>

#include <functional>
#include <vector>

#include "engine/scene/engine.h"
#include "engine/scene/node.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/pointer_event.h"

namespace engine {

class RaycastTarget;
struct PointerSample;

/// Picks the world object under a screen point (2D colliders, sprites), or null. Asked only
/// when no UI target was hit.
using WorldRaycaster = std::function<Node*(glm::vec2 screenPoint)>;

class EventSystem : public EngineSystem {
public:
    ~EventSystem() override;

    /// The event system of the running engine, made and registered on first use (with the input
    /// system before it, so input is read first each frame).
    static EventSystem& Get();
    /// The event system of the running engine if one exists, else null.
    static EventSystem* Current();

    /// Graphics whose raycast-target flag is set add themselves while enabled and remove
    /// themselves when disabled or destroyed. Adding twice keeps one entry; removing an unknown
    /// target does nothing; removing after the engine has gone does nothing.
    static void AddTarget(RaycastTarget* target);
    static void RemoveTarget(RaycastTarget* target);
    /// The registered targets, in the order they were added.
    const std::vector<RaycastTarget*>& Targets() const { return targets_; }

    /// World picking, asked in the order added after the UI missed. Returns an id for removal.
    int AddWorldRaycaster(WorldRaycaster raycaster);
    void RemoveWorldRaycaster(int id);

    struct Hit {
        Node* node = nullptr;
        bool ui = false;
    };
    /// The front-most UI target under the point, else the first world object, else nothing.
    Hit Raycast(glm::vec2 screenPoint) const;
    /// Every UI target under the point, front first.
    std::vector<RaycastTarget*> RaycastAllUI(glm::vec2 screenPoint) const;
    /// Whether the pointer (or the given point) is over a UI raycast target now.
    bool IsPointerOverUI() const;
    bool IsPointOverUI(glm::vec2 screenPoint) const;
    /// Whether a tap at the node's centre would reach the node (or something below it) now: what
    /// is hit there is the node or a descendant, no other click handler between them takes it, and
    /// the node's control (when it has one) is interactable. Also at a given point.
    bool WouldReceiveTap(const Node* node) const;
    bool WouldReceiveTap(const Node* node, glm::vec2 screenPoint) const;

    /// The selected object (a focused input field, the last pressed control), or null.
    Node* CurrentSelected() const { return selected_.Get(); }
    /// Deselects the present object and selects this one (null: none), sending both events.
    void SetSelected(Node* node);

    void Input() override;
    void Shutdown() override;

private:
    EventSystem() = default;
    void Process(const PointerSample& sample);
    void UpdateHover(Node* node);
    void Press();
    void Drag();
    void Release();
    std::vector<RaycastTarget*> SortedTargets() const;
    double Now() const;

    std::vector<RaycastTarget*> targets_;
    std::vector<std::pair<int, WorldRaycaster>> world_;
    int nextWorldId_ = 0;
    PointerEvent pointer_;
    Ref<Node> selected_;
    Ref<Node> lastPress_;
    std::vector<Ref<Node>> hovered_;  // the entered chain, from the hit node up
    bool selecting_ = false;
    bool held_ = false;
    // How far a press must move, in screen pixels, before it becomes a drag.
    static constexpr float kDragThreshold = 10.f;
    // Presses on the same object within this many seconds count up `clickCount`.
    static constexpr float kMultiClickTime = 0.3f;
};

}  // namespace engine

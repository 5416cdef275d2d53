#pragma once
// The pointer and selection events a component can take, and how they are delivered: a
// component implements the handler interface, and an event goes to the hit node's nearest
// ancestor (itself included) that has an active, enabled component with that interface.
#include "engine/scene/node.h"
#include "engine/ui/pointer_event.h"

namespace engine {

class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(PointerEvent& event) = 0;
};
class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(PointerEvent& event) = 0;
};
/// A press released over the same click handler it began on, with no drag begun between.
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(PointerEvent& event) = 0;
};
class PointerEnterHandler {
public:
    virtual ~PointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEvent& event) = 0;
};
class PointerExitHandler {
public:
    virtual ~PointerExitHandler() = default;
    virtual void OnPointerExit(PointerEvent& event) = 0;
};
/// Told at the press when this node would take a drag, before the pointer has moved far enough.
class InitializePotentialDragHandler {
public:
    virtual ~InitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEvent& event) = 0;
};
class BeginDragHandler {
public:
    virtual ~BeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEvent& event) = 0;
};
/// Having one makes a node a drag target: drags that begin on it or below it come here.
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnDrag(PointerEvent& event) = 0;
};
class EndDragHandler {
public:
    virtual ~EndDragHandler() = default;
    virtual void OnEndDrag(PointerEvent& event) = 0;
};
/// A drag released over this node.
class DropHandler {
public:
    virtual ~DropHandler() = default;
    virtual void OnDrop(PointerEvent& event) = 0;
};
class ScrollHandler {
public:
    virtual ~ScrollHandler() = default;
    virtual void OnScroll(PointerEvent& event) = 0;
};
class SelectHandler {
public:
    virtual ~SelectHandler() = default;
    virtual void OnSelect(PointerEvent& event) = 0;
};
class DeselectHandler {
public:
    virtual ~DeselectHandler() = default;
    virtual void OnDeselect(PointerEvent& event) = 0;
};
/// Told once a frame while this node is the selected one.
class UpdateSelectedHandler {
public:
    virtual ~UpdateSelectedHandler() = default;
    virtual void OnUpdateSelected(PointerEvent& event) = 0;
};

/// The first active and enabled component of the node implementing H, or null.
template <class H>
H* HandlerOn(const Node* node) {
    if (!node || !node->IsAlive() || !node->ActiveInHierarchy()) return nullptr;
    for (Component* component : node->Components())
        if (component->IsAlive() && component->IsActiveAndEnabled())
            if (H* handler = dynamic_cast<H*>(component)) return handler;
    return nullptr;
}

/// The nearest node from `start` up to the root that has a handler of kind H, or null.
template <class H>
Node* HandlerTarget(Node* start) {
    for (Node* node = start; node; node = node->Parent())
        if (HandlerOn<H>(node)) return node;
    return nullptr;
}

/// Calls `call(handler)` on every active, enabled H component of the node. The node is looked at
/// again before each call, since a handler may disable or destroy it. Returns whether any ran.
template <class H, class F>
bool Execute(Node* node, F&& call) {
    if (!node) return false;
    Ref<Node> keep(node);
    bool any = false;
    for (Component* component : node->Components()) {
        if (!keep || !node->ActiveInHierarchy()) break;
        Ref<Component> alive(component);
        if (!alive || !component->IsActiveAndEnabled()) continue;
        if (H* handler = dynamic_cast<H*>(component)) {
            call(*handler);
            any = true;
        }
    }
    return any;
}

/// Delivers to the nearest handler of kind H at or above `start`; returns the node that took it.
template <class H, class F>
Node* ExecuteHierarchy(Node* start, F&& call) {
    Node* target = HandlerTarget<H>(start);
    if (target) Execute<H>(target, call);
    return target;
}

/// Sends a click to the click handlers on `target` itself, as a tap on it would. Returns false,
/// having called nothing, when none of its components takes clicks.
bool SendClick(Node* target, PointerEvent& event);

}  // namespace engine

#pragma once
// What the event system tells handlers about the pointer, and where a screen point lies on a node.
#include <glm/vec2.hpp>

#include "engine/scene/node.h"

namespace engine {

/// The one pointer's state as the event system keeps it between frames. Handlers get the same
/// object each time.
struct PointerEvent {
    /// Where the pointer is now and how far it moved since the last event, in screen pixels.
    glm::vec2 position{0.f};
    glm::vec2 delta{0.f};
    /// Where the present press began.
    glm::vec2 pressPosition{0.f};
    /// Wheel steps, for scroll events.
    glm::vec2 scrollDelta{0.f};
    /// Game time (unscaled) of the present press, and of the last click.
    double pressTime = 0;
    double clickTime = -1;
    /// Clicks in a row on the same object (2 for a double tap).
    int clickCount = 0;
    /// A drag has begun for the present press.
    bool dragging = false;
    /// The press can still end as a click (no drag began, it was not cancelled).
    bool eligibleForClick = false;
    /// Cleared by a drag target that wants the drag from the first pixel (a slider).
    bool useDragThreshold = true;

    /// The node under the pointer now (UI or world), and whether it is UI.
    Ref<Node> hit;
    bool hitIsUI = false;
    /// The node the pointer is over as enter and exit events last reported it.
    Ref<Node> pointerEnter;
    /// The node that took the press (its down handler, else its click handler).
    Ref<Node> pointerPress;
    /// The node the press actually hit, whether or not it handles anything.
    Ref<Node> rawPointerPress;
    /// The click handler the press found; a release that finds the same one clicks.
    Ref<Node> pointerClick;
    /// The drag handler the press found; it gets the drag once the pointer moves far enough.
    Ref<Node> pointerDrag;

    bool IsPointerMoving() const { return delta.x != 0 || delta.y != 0; }
};

/// A screen point in the node's own space. UI nodes on a screen canvas live in screen pixels,
/// so the node's world transform alone maps between the two.
glm::vec2 ScreenToLocal(const Node* node, glm::vec2 screenPoint);
/// The screen point of a point in the node's own space.
glm::vec2 LocalToScreen(const Node* node, glm::vec2 localPoint);
/// The centre of a node on the screen: of its rect when it has one, else of its position.
glm::vec2 ScreenCenter(const Node* node);

}  // namespace engine

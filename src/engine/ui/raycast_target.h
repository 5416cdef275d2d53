#pragma once
// What the event system asks of anything on a canvas that can be hit by the pointer.
#include <glm/vec2.hpp>

namespace engine {

class Node;

/// Implemented by graphics (images, labels) whose raycast-target flag is set. The event system
/// hits the front-most target under the pointer and sends the events to its node's handlers.
class RaycastTarget {
public:
    virtual ~RaycastTarget() = default;
    virtual Node* TargetNode() const = 0;
    /// True when the screen point (game-screen pixels, origin bottom-left) hits this target now:
    /// inside its rect, inside every clipping mask above it, and not blocked by a canvas group.
    virtual bool HitTest(glm::vec2 screenPoint) const = 0;
    /// Front-to-back order across all canvases: larger is in front (drawn later).
    virtual long long DrawOrder() const = 0;
};

}  // namespace engine

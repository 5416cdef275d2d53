#pragma once
// The base of the tweens that drive one node through a core of their own (rotations, paths,
// punches, shakes, jumps).
#include <algorithm>

#include "engine/scene/node.h"
#include "engine/tween/tween_core.h"

namespace engine::detail {

/// Holds its node weakly and dies with it; a step that finds the node gone does nothing.
class NodeCore : public TweenCore {
protected:
    NodeCore(Node* node, float seconds) : node_(node) {
        duration = std::max(0.f, seconds);
        target.Reset(node);
    }

    /// The node's world position, or its local one.
    static void PlaceAt(Node& node, bool world, const glm::vec3& position) {
        world ? node.SetPosition(position) : node.SetLocalPosition(position);
    }

    Ref<Node> node_;
};

}  // namespace engine::detail

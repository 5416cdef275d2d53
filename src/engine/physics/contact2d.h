#pragma once
// What a component hears when its node's collider begins or ends touching another one.
#include <glm/vec2.hpp>

#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/scene/node.h"

namespace engine {

/// One side's view of a touch. Both nodes hear the same touch, each with itself as `collider`
/// and the partner as `other...`. References read null once their target is destroyed, which a
/// handler of the same touch may already have done.
struct Contact2D {
    Ref<Collider2D> collider;
    /// This side's body; null for a static collider.
    Ref<Rigidbody2D> rigidbody;
    Ref<Collider2D> otherCollider;
    Ref<Rigidbody2D> otherRigidbody;
    Ref<Node> otherNode;
    /// Collision begins only (zero otherwise): where the colliders touch, and the unit normal
    /// pointing from this side's collider towards the other one.
    glm::vec2 point{0.f, 0.f};
    glm::vec2 normal{0.f, 0.f};
};

}  // namespace engine

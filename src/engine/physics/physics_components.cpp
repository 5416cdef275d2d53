/*
 * Registers the physics types with the type registry, each under its own kTypeName, so the call
 * must come before anything looks one up by that name.
 */
#include "engine/physics/physics_components.h"

namespace engine {

void RegisterPhysicsComponents() {
    TypeRegistry::Register<PhysicsMaterial2D>(PhysicsMaterial2D::kTypeName);
    TypeRegistry::Register<Collider2D>(Collider2D::kTypeName);
    TypeRegistry::Register<Rigidbody2D>(Rigidbody2D::kTypeName);
    TypeRegistry::Register<CircleCollider2D>(CircleCollider2D::kTypeName);
    TypeRegistry::Register<BoxCollider2D>(BoxCollider2D::kTypeName);
    TypeRegistry::Register<EdgeCollider2D>(EdgeCollider2D::kTypeName);
}

}  // namespace engine

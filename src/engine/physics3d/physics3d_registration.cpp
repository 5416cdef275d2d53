/*
 * Enters the box and sphere colliders in the type registry, each under its own kTypeName.
 */
#include "engine/physics3d/physics3d_registration.h"

#include "engine/physics3d/colliders3d.h"
#include "engine/scene/type_info.h"

namespace engine {

void RegisterPhysics3DComponents() {
    TypeRegistry::Register<BoxCollider3D>(BoxCollider3D::kTypeName);
    TypeRegistry::Register<SphereCollider3D>(SphereCollider3D::kTypeName);
}

}  // namespace engine

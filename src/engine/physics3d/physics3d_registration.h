#pragma once

namespace engine {

/// BoxCollider3D and SphereCollider3D, so that scene data can name them.
void RegisterPhysics3DComponents();

}  // namespace engine

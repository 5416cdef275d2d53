#pragma once
// What a 3D ray cast gives back.
#include <glm/vec3.hpp>

#include "engine/scene/ray3.h"

namespace engine {

class Collider3D;
class Node;

struct RaycastHit3D {
    Node* node = nullptr;
    Collider3D* collider = nullptr;
    glm::vec3 point{0.f};
    /// The outward surface normal at the point, unit length.
    glm::vec3 normal{0.f, 1.f, 0.f};
    /// From the ray's origin to the point, in world units.
    float distance = 0.f;
};

}  // namespace engine

#pragma once
// A half-line in the world, shared by cameras (the ray under a screen point) and 3D ray casts.
#include <glm/vec3.hpp>

namespace engine {

/// From `origin` along the unit vector `direction`.
struct Ray3 {
    glm::vec3 origin{0.f};
    glm::vec3 direction{0.f, 0.f, 1.f};

    glm::vec3 At(float distance) const { return origin + direction * distance; }
};

}  // namespace engine

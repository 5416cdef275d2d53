// Queries by colliders: the world answers by shape, each shape names its collider. Every query
// first brings the world up to date with the scene, as a tap between steps expects.
#include <glm/geometric.hpp>

#include <cmath>

#include "engine/physics/collider2d.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/node.h"

namespace engine {

namespace {
// Layers past the world's 16 categories can never be hit, so their bits are dropped. Queries see
// trigger colliders too.
QueryFilter Filter(uint32_t layerMask) { return {static_cast<uint16_t>(layerMask & kAllCategories), true}; }
}  // namespace

std::vector<Collider2D*> PhysicsSystem::OverlapCircleAll(glm::vec2 centre, float radius, uint32_t layerMask) {
    SyncTransforms();
    std::vector<Collider2D*> found;
    for (ShapeId shape : world_->OverlapCircleShapes(centre, radius, Filter(layerMask)))
        if (Collider2D* collider = ColliderOf(shape)) found.push_back(collider);
    return found;
}

std::vector<Collider2D*> PhysicsSystem::OverlapPointAll(glm::vec2 point, uint32_t layerMask) {
    SyncTransforms();
    std::vector<Collider2D*> found;
    for (ShapeId shape : world_->OverlapPointShapes(point, Filter(layerMask)))
        if (Collider2D* collider = ColliderOf(shape)) found.push_back(collider);
    return found;
}

Collider2D* PhysicsSystem::OverlapPoint(glm::vec2 point, uint32_t layerMask) {
    const std::vector<Collider2D*> found = OverlapPointAll(point, layerMask);
    return found.empty() ? nullptr : found.front();
}

std::optional<RaycastHit2D> PhysicsSystem::Raycast(glm::vec2 origin, glm::vec2 direction, float distance,
                                                   uint32_t layerMask) {
    const float length = glm::length(direction);
    if (!std::isfinite(length) || length <= 1e-6f || !(distance > 0.f)) return std::nullopt;
    distance = std::min(distance, kMaxRayDistance);
    SyncTransforms();
    const glm::vec2 to = origin + direction / length * distance;
    const std::optional<RayHit> hit = world_->RayCast(origin, to, Filter(layerMask));
    if (!hit) return std::nullopt;
    Collider2D* collider = ColliderOf(hit->shape);
    if (!collider) return std::nullopt;
    RaycastHit2D result;
    result.collider = collider;
    result.rigidbody = RigidbodyOf(*collider);
    result.node = collider->GetNode();
    result.point = hit->point;
    result.normal = hit->normal;
    result.distance = hit->fraction * distance;
    return result;
}

}  // namespace engine

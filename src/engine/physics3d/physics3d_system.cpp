/*
 * Answers 3D ray casts by asking each listed collider in turn. Colliders add and remove
 * themselves, and the list holds pointers it does not own. A query normalises the direction,
 * passes over colliders that are inactive or off the mask, and sorts the hits by distance.
 */
#include "engine/physics3d/physics3d_system.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <memory>

#include "engine/physics3d/colliders3d.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

// Owns the system; the engine is handed only a raw pointer to it.
std::unique_ptr<Physics3DSystem> g_physics3d;

}  // namespace

Physics3DSystem& Physics3D() {
    Engine& engine = Engine::Current();
    // The engine is asked, not g_physics3d, since that pointer may still hold a system made for an
    // earlier engine.
    if (auto* system = engine.GetSystem<Physics3DSystem>()) return *system;
    // One left over from an engine that is gone is replaced here.
    g_physics3d = std::make_unique<Physics3DSystem>();
    engine.AddSystem(g_physics3d.get());
    return *g_physics3d;
}

Physics3DSystem* FindPhysics3D() {
    return Engine::Exists() ? Engine::Current().GetSystem<Physics3DSystem>() : nullptr;
}

void Physics3DSystem::Shutdown() { colliders_.clear(); }

void Physics3DSystem::Add(Collider3D* collider) {
    if (std::find(colliders_.begin(), colliders_.end(), collider) == colliders_.end())
        colliders_.push_back(collider);
}

void Physics3DSystem::Remove(Collider3D* collider) { std::erase(colliders_, collider); }

bool Physics3DSystem::Queried(const Collider3D& collider, uint32_t layerMask) {
    const Node* node = collider.GetNode();
    if (!node || !collider.IsActiveAndEnabled()) return false;
    int layer = node->Layer();
    // The range test must precede the shift, which is undefined for 32 or more. Layer 3 needs mask
    // bit 8.
    return layer >= 0 && layer < 32 && ((layerMask >> unsigned(layer)) & 1u);
}

std::vector<RaycastHit3D> Physics3DSystem::RaycastAll(glm::vec3 origin, glm::vec3 direction,
                                                      float maxDistance, uint32_t layerMask) const {
    std::vector<RaycastHit3D> hits;
    float length = glm::length(direction);
    // Written as negated comparisons so that NaN is turned away too; an infinite maxDistance
    // passes.
    if (!(length > 1e-12f) || !(maxDistance >= 0.f)) return hits;
    const Ray3 ray{origin, direction / length};
    for (const Collider3D* collider : colliders_) {
        if (!Queried(*collider, layerMask)) continue;
        if (auto hit = collider->Intersect(ray, maxDistance)) hits.push_back(*hit);
    }
    // Hits at equal distance come out in no particular order.
    std::sort(hits.begin(), hits.end(),
              [](const RaycastHit3D& a, const RaycastHit3D& b) { return a.distance < b.distance; });
    return hits;
}

std::optional<RaycastHit3D> Physics3DSystem::Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                                     uint32_t layerMask) const {
    // Costs as much as RaycastAll: every eligible collider is tested before the nearest is taken.
    std::vector<RaycastHit3D> hits = RaycastAll(origin, direction, maxDistance, layerMask);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

}  // namespace engine

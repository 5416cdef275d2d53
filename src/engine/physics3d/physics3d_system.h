#pragma once
// The engine's 3D ray casts: every enabled 3D collider of the running engine, asked in turn.
// Scenes with 3D colliders hold a few dozen of them, so no spatial index is kept.
#include <glm/vec3.hpp>

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "engine/physics/physics_system.h"
#include "engine/physics3d/physics3d_types.h"
#include "engine/scene/engine.h"

namespace engine {

class Physics3DSystem final : public EngineSystem {
public:
    Physics3DSystem() = default;
    ~Physics3DSystem() override = default;
    Physics3DSystem(const Physics3DSystem&) = delete;
    Physics3DSystem& operator=(const Physics3DSystem&) = delete;

    /// The nearest collider the ray meets within `maxDistance`, among those whose node is active
    /// and on a layer of `layerMask` (bit n for node layer n). The direction need not be of unit
    /// length; a zero one hits nothing.
    std::optional<RaycastHit3D> Raycast(glm::vec3 origin, glm::vec3 direction,
                                        float maxDistance = std::numeric_limits<float>::infinity(),
                                        uint32_t layerMask = kAllLayers) const;
    /// Every collider the ray meets, nearest first.
    std::vector<RaycastHit3D> RaycastAll(glm::vec3 origin, glm::vec3 direction,
                                         float maxDistance = std::numeric_limits<float>::infinity(),
                                         uint32_t layerMask = kAllLayers) const;

    void Shutdown() override;

private:
    friend class Collider3D;
    void Add(Collider3D* collider);
    void Remove(Collider3D* collider);
    /// Whether the collider takes part in a query of that mask.
    static bool Queried(const Collider3D& collider, uint32_t layerMask);

    std::vector<Collider3D*> colliders_;
};

/// The 3D ray casts of the running engine, made and added to its systems on first use; it goes
/// when the engine shuts down, and a later engine gets a fresh one.
Physics3DSystem& Physics3D();
/// The same, or null when none runs; for code that only tidies up.
Physics3DSystem* FindPhysics3D();

}  // namespace engine

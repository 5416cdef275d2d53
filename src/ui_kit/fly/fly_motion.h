#pragma once
// The motion every fly-to emitter gives one copy: a burst away from the start point, a pause, a
// flight to the target and, for the shrinking kinds, a scale to nothing just after landing.
#include <glm/vec3.hpp>

#include "engine/scene/node.h"
#include "engine/tween/sequence.h"

namespace KluvUI {

/// The burst patterns; the numbers are what data stores.
enum class FlySpawn { Liner = 0, Explode = 1, Drop = 2 };
/// The flight kinds; `JumpToByPath` only world-space emitters offer.
enum class FlyMove { Liner = 0, JumpTo = 1, JumpToByPath = 2 };

struct FlyShot {
    glm::vec3 start{0.f}, target{0.f};
    int index = 0, count = 1;
    float duration = 1, moveDelay = 0.3f, radiusMin = 80, radiusMax = 100;
    FlySpawn spawn = FlySpawn::Liner;
    FlyMove move = FlyMove::JumpTo;
    /// The copy's scale as the emission recorded it.
    glm::vec3 scale{1.f};
    /// Jump height: a whole number from -300 to 299 for UI flights, 1 to 2.5 in the world.
    bool worldJump = false;
    bool shrink = true;
};

/// Starts the copy's burst and flight; the sequence has the copy as id and plays from the next
/// update. The burst scale-in is a tween of its own with the same id.
engine::Sequence LaunchFlyShot(engine::Node* copy, const FlyShot& shot);

/// The scale factor of the root canvas above the node, 1 when it is on none.
float CanvasScaleOf(const engine::Node* node);

}  // namespace KluvUI

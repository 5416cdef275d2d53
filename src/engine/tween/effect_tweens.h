#pragma once
// Tweens that wobble a node and bring it back: punches, shakes and jumps. Punches and shakes work
// on the local position, scale or rotation (Euler degrees) and end exactly where they began.
#include <glm/vec3.hpp>

#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace engine {

enum class ShakeRandomness {
    Full,      // each swing turns about half a turn, give or take `randomness` degrees
    Harmonic,  // a quarter of that: an even back and forth
};

struct ShakeOptions {
    int vibrato = 10;       // swings a second
    float randomness = 90;  // degrees, 0..180
    bool snapping = false;  // positions to whole numbers
    bool fadeOut = true;    // the swings shrink to nothing by the end
    ShakeRandomness mode = ShakeRandomness::Full;
};

namespace tween {

/// Swings toward `punch` (an offset) and back, `vibrato` swings a second, decaying to rest.
/// `elasticity` (0..1) is how far the swings go past the rest the other way.
Tween PunchPosition(Node* node, const glm::vec3& punch, float duration, int vibrato = 10,
                    float elasticity = 1);
Tween PunchScale(Node* node, const glm::vec3& punch, float duration, int vibrato = 10, float elasticity = 1);
Tween PunchRotation(Node* node, const glm::vec3& degrees, float duration, int vibrato = 10,
                    float elasticity = 1);

/// Random swings within `strength` on each axis. A single number shakes the plane of the screen:
/// x and y for positions, z for rotations, all three axes for scale.
Tween ShakePosition(Node* node, float duration, const glm::vec3& strength, ShakeOptions options = {});
Tween ShakePosition(Node* node, float duration, float strength = 1, ShakeOptions options = {});
Tween ShakeRotation(Node* node, float duration, const glm::vec3& degrees, ShakeOptions options = {});
Tween ShakeRotation(Node* node, float duration, float degrees = 90, ShakeOptions options = {});
Tween ShakeScale(Node* node, float duration, const glm::vec3& strength, ShakeOptions options = {});
Tween ShakeScale(Node* node, float duration, float strength = 1, ShakeOptions options = {});

/// Moves to `end` in `jumps` hops that rise `power` above the straight line (below it when
/// negative), in world space.
Tween Jump(Node* node, const glm::vec3& end, float power, int jumps, float duration);

}  // namespace tween
}  // namespace engine

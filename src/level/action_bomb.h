#pragma once
// A throw of a flying bomb onto the canvas: it comes in from beyond a top corner at three times its
// size and shrinks as it lands on the aim, then goes back to its pool. The circle-bomb prop throws
// at a speed of its own; the standalone throw flies at 1000 pixels a second.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/node.h"

struct BombThrow {
    static constexpr float kSpeed = 1000;
    /// Where the throw starts on a screen of this size: left of the screen unless the draw is 0.
    static glm::vec3 StartFor(float draw, glm::vec2 screen);
    /// Throws `trsBomb` (a node of the "PropItemBombCircle" pool) to `aim`; the seconds after which
    /// the blast should follow (the flight plus 0.15 s). The node goes back only if it is still the
    /// same take when it lands.
    static float ActionBomb(engine::Node* trsBomb, glm::vec3 aim, float speed = kSpeed);
};

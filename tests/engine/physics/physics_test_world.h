#pragma once
// Small builders shared by the physics tests: a floor, a ball, stepping for a while.
#include "engine/physics/physics_world.h"

#include <array>
#include <cmath>

namespace engine::test {

inline constexpr float kStep = 1.f / 50.f;
inline constexpr float kFloorY = -6.f;

/// A static edge from x -10 to 10 at height y, drawn left to right or the other way.
inline BodyId AddFloor(PhysicsWorld& world, float y = kFloorY, bool rightToLeft = false) {
    const BodyId floor = world.CreateBody({.type = BodyType::Static});
    std::array<glm::vec2, 2> points{glm::vec2{-10.f, y}, glm::vec2{10.f, y}};
    if (rightToLeft) std::swap(points[0], points[1]);
    world.AddEdgeChain(floor, points, false, {.friction = 0.5f});
    return floor;
}

/// A fruit-like ball: mass 100 whatever its size.
inline BodyId AddBall(PhysicsWorld& world, glm::vec2 at, float radius = 0.55f, uint64_t owner = 0,
                      float restitution = 0.1f) {
    const BodyId ball = world.CreateBody({.type = BodyType::Dynamic, .position = at, .owner = owner});
    world.AddCircle(ball, radius, {0.f, 0.f}, {.mass = 100.f, .friction = 0.5f, .restitution = restitution});
    return ball;
}

inline void StepFor(PhysicsWorld& world, float seconds) {
    for (int i = 0, n = static_cast<int>(std::lround(seconds / kStep)); i < n; ++i) world.Step(kStep);
}

inline float Distance(glm::vec2 a, glm::vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace engine::test

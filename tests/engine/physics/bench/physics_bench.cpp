// physics_bench: drops a pile of fruit into a bowl and reports step cost, how long the pile
// takes to calm at several gravities, and the blast impulse that lifts a fruit 4 units.
// Not a test: it asserts nothing. Run a build without sanitizers for the timings.
#include "engine/physics/physics_world.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <random>
#include <vector>

namespace {

using engine::BodyId;
using engine::BodyType;
using engine::PhysicsWorld;

// The game's fruit and board.
constexpr float kStep = 1.f / 50.f;
constexpr float kRadius = 0.55f;
constexpr float kFloorY = -6.f;
constexpr float kWallX = 5.f;
constexpr float kWallTop = 12.f;  // above the highest spawn point
constexpr glm::vec2 kSpawn{0.f, 7.f};
constexpr int kFruitCount = 55;
constexpr float kCalmSpeed = 0.05f;
constexpr float kSeconds = 10.f;

PhysicsWorld MakeWorld(float gravity) {
    return PhysicsWorld({.gravity = {0.f, -gravity}, .velocityIterations = 20, .positionIterations = 8});
}

void AddBowl(PhysicsWorld& world) {
    // Sloped corners, as a bowl has, so the pile rolls in rather than stacking on a flat edge.
    const std::array<glm::vec2, 6> bowl{glm::vec2{-kWallX, kWallTop}, {-kWallX, kFloorY + 1.5f},
                                        {-kWallX + 1.5f, kFloorY},    {kWallX - 1.5f, kFloorY},
                                        {kWallX, kFloorY + 1.5f},     {kWallX, kWallTop}};
    world.AddEdgeChain(world.CreateBody({.type = BodyType::Static}), bowl, false, {.friction = 0.5f}, 0.1f);
}

BodyId AddFruit(PhysicsWorld& world, glm::vec2 at) {
    const BodyId fruit = world.CreateBody(
        {.type = BodyType::Dynamic, .position = at, .linearDamping = 0.3f, .angularDamping = 2.f});
    world.AddCircle(fruit, kRadius, {0.f, 0.f}, {.mass = 100.f, .friction = 0.5f, .restitution = 0.1f});
    return fruit;
}

float MaxSpeed(const PhysicsWorld& world, const std::vector<BodyId>& fruit) {
    float best = 0.f;
    for (BodyId f : fruit) {
        const glm::vec2 v = world.LinearVelocity(f);
        best = std::max(best, std::hypot(v.x, v.y));
    }
    return best;
}

struct PileReport {
    double meanMs = 0, p99Ms = 0, worstMs = 0;
    float firstCalm = -1;    // seconds after the last spawn when the pile first fell below the calm speed
    float calmForGood = -1;  // seconds after the last spawn from which it stayed below
    float refillCalm = -1;   // after ten fruit are taken from the settled pile and ten dropped in
    float pileTop = 0;
};

// Watches the pile from `start` for `seconds`, timing each step.
struct Watch {
    std::vector<double> stepMs;
    float firstCalm = -1, lastRestless = 0;

    void Run(PhysicsWorld& world, const std::vector<BodyId>& fruit, float seconds) {
        for (int i = 0, n = static_cast<int>(seconds / kStep); i < n; ++i) {
            const auto t0 = std::chrono::steady_clock::now();
            world.Step(kStep);
            stepMs.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
            const float t = static_cast<float>(i + 1) * kStep;
            if (MaxSpeed(world, fruit) < kCalmSpeed) {
                if (firstCalm < 0) firstCalm = t;
            } else {
                lastRestless = t;
            }
        }
    }
};

PileReport DropPile(float gravity) {
    PhysicsWorld world = MakeWorld(gravity);
    AddBowl(world);
    std::mt19937 random(1);
    std::uniform_real_distribution<float> spread(-1.f, 1.f);
    std::vector<BodyId> fruit;
    std::vector<double> stepMs;
    // One fruit a step, as the level's first fill does.
    for (int i = 0; i < kFruitCount; ++i) {
        fruit.push_back(AddFruit(world, kSpawn + glm::vec2{spread(random), spread(random)}));
        const auto t0 = std::chrono::steady_clock::now();
        world.Step(kStep);
        stepMs.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    Watch settle;
    settle.Run(world, fruit, kSeconds - kFruitCount * kStep);
    stepMs.insert(stepMs.end(), settle.stepMs.begin(), settle.stepMs.end());

    PileReport r;
    r.firstCalm = settle.firstCalm;
    r.calmForGood = settle.lastRestless + kStep;
    for (BodyId f : fruit) r.pileTop = std::max(r.pileTop, world.Position(f).y + kRadius);

    // A tap takes a group; the refill drops as many again in one batch.
    for (int i = 0; i < 10; ++i) {
        world.DestroyBody(fruit[static_cast<size_t>(i) * 5]);
        fruit[static_cast<size_t>(i) * 5] =
            AddFruit(world, kSpawn + glm::vec2{spread(random), spread(random)});
    }
    Watch refill;
    refill.Run(world, fruit, 6.f);
    r.refillCalm = refill.lastRestless + kStep;

    std::sort(stepMs.begin(), stepMs.end());
    double sum = 0;
    for (double ms : stepMs) sum += ms;
    r.meanMs = sum / static_cast<double>(stepMs.size());
    r.p99Ms =
        stepMs[std::min(stepMs.size() - 1, static_cast<size_t>(0.99 * static_cast<double>(stepMs.size())))];
    r.worstMs = stepMs.back();
    return r;
}

// How high an upward impulse at its centre lifts a lone fruit resting on the floor.
float Lift(float gravity, float impulse) {
    PhysicsWorld world = MakeWorld(gravity);
    AddBowl(world);
    const BodyId fruit = AddFruit(world, {0.f, kFloorY + 0.1f + kRadius});
    for (int i = 0; i < 50; ++i) world.Step(kStep);
    const float rest = world.Position(fruit).y;
    world.ApplyImpulse(fruit, {0.f, impulse});
    float top = rest;
    for (int i = 0; i < 200; ++i) {
        world.Step(kStep);
        top = std::max(top, world.Position(fruit).y);
    }
    return top - rest;
}

// Seconds a fruit dropped at the spawn point takes to reach the empty bowl's floor.
float FallTime(float gravity) {
    PhysicsWorld world = MakeWorld(gravity);
    AddBowl(world);
    AddFruit(world, kSpawn);
    for (int i = 1; i <= 500; ++i) {
        world.Step(kStep);
        if (!world.Events().empty()) return static_cast<float>(i) * kStep;
    }
    return -1.f;
}

float ImpulseForLift(float gravity, float height) {
    float lo = 0.f, hi = 20000.f;
    for (int i = 0; i < 40; ++i) {
        const float mid = 0.5f * (lo + hi);
        (Lift(gravity, mid) < height ? lo : hi) = mid;
    }
    return 0.5f * (lo + hi);
}

}  // namespace

int main() {
    fmt::print(
        "{} fruit (diameter {}, mass 100, friction 0.5, restitution 0.1, damping 0.3 / 2), "
        "iterations 20 / 8, {} Hz, {} s; calm = every fruit below {} units/s\n\n",
        kFruitCount, 2 * kRadius, 1.f / kStep, kSeconds, kCalmSpeed);
    fmt::print("{:>7} {:>6} {:>9} {:>8} {:>8} {:>11} {:>13} {:>12} {:>9} {:>9} {:>10}\n", "gravity", "fall",
               "mean ms", "p99 ms", "max ms", "first calm", "calm for good", "refill calm", "pile top",
               "J lift 4", "lift J1000");
    for (float g : {10.f, 20.f, 30.f}) {
        const PileReport r = DropPile(g);
        fmt::print(
            "{:>7} {:>5.2f}s {:>9.4f} {:>8.4f} {:>8.4f} {:>10.2f}s {:>12.2f}s {:>11.2f}s {:>9.2f} {:>9.0f} "
            "{:>10.2f}\n",
            g, FallTime(g), r.meanMs, r.p99Ms, r.worstMs, r.firstCalm, r.calmForGood, r.refillCalm, r.pileTop,
            ImpulseForLift(g, 4.f), Lift(g, 1000.f));
    }
    fmt::print(
        "\nfall: from the spawn point (y {}) to the empty floor (y {}). Calm times count from the last\n"
        "of the {} spawns ({:.2f} s after the first); -1 means never within the run. J lift 4: the upward\n"
        "impulse that lifts a lone resting fruit 4 units; lift J1000: how far an impulse of 1000 lifts it.\n",
        kSpawn.y, kFloorY, kFruitCount, kFruitCount * kStep);
    return 0;
}

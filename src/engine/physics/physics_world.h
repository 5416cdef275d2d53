#pragma once
// A 2D rigid-body world: bodies with circle, box and edge colliders, stepped at a fixed rate,
// with contacts handed over after each step and shape queries that are right between steps.
#include "engine/physics/physics_types.h"

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace engine {

/// Main thread only. Nothing here calls back into user code while the solver runs: contacts
/// are collected during Step and read afterwards through Events or ForEachEvent.
///
/// Handles go stale when their body or shape is destroyed; every call on a stale handle does
/// nothing and every getter returns a zero value, so code holding an old handle cannot touch
/// whatever body later takes the slot.
class PhysicsWorld {
public:
    explicit PhysicsWorld(const WorldSettings& settings = {});
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // ---- the world

    glm::vec2 Gravity() const;
    /// Wakes every body, so that resting bodies feel the change.
    void SetGravity(glm::vec2 gravity);
    SimulationMode Mode() const;
    /// Manual holds everything where it is (bodies may still be moved by hand); stepping
    /// again picks up from there, bodies moved in between included.
    void SetMode(SimulationMode mode);

    /// Clears the events of the previous step, then advances by dt (in Step mode only).
    void Step(float dt);
    /// Contacts that began or ended during the last Step, in the order they happened.
    const std::vector<ContactEvent>& Events() const;
    /// Walks a copy of Events, skipping events whose bodies or shapes died since the step, so
    /// a handler may destroy bodies, including ones that later events name.
    void ForEachEvent(const std::function<void(const ContactEvent&)>& handler) const;

    // ---- bodies

    /// A dynamic body created or moved onto another body's centre is nudged by 0.05 on both
    /// axes at the next step: two circles at one point would otherwise never push apart.
    BodyId CreateBody(const BodyDef& def);
    /// Takes effect at once (contacts with it vanish without events), or after the step if
    /// the solver is running. Stale handles are ignored.
    void DestroyBody(BodyId body);
    bool IsAlive(BodyId body) const;
    size_t BodyCount() const;
    uint64_t Owner(BodyId body) const;

    BodyType Type(BodyId body) const;
    void SetType(BodyId body, BodyType type);
    glm::vec2 Position(BodyId body) const;
    float Angle(BodyId body) const;
    /// Teleports the body and wakes it.
    void SetPosition(BodyId body, glm::vec2 position);
    void SetTransform(BodyId body, glm::vec2 position, float angle);
    glm::vec2 LinearVelocity(BodyId body) const;
    void SetLinearVelocity(BodyId body, glm::vec2 velocity);

    void ApplyImpulse(BodyId body, glm::vec2 impulse);
    /// A force lasts for the next step only.
    void ApplyForce(BodyId body, glm::vec2 force);

    float GravityScale(BodyId body) const;
    void SetGravityScale(BodyId body, float scale);
    bool Enabled(BodyId body) const;
    /// A disabled body keeps its place but takes no part in steps, contacts or queries.
    void SetEnabled(BodyId body, bool enabled);
    bool Awake(BodyId body) const;
    /// Puts the body to rest or wakes it; a sleeping body wakes by itself when touched.
    void SetAwake(BodyId body, bool awake);

    float Mass(BodyId body) const;
    /// Fixes the body's mass whatever its shapes' densities, now and after shapes are added;
    /// 0 goes back to the mass the shapes give.
    void SetMass(BodyId body, float mass);

    // ---- shapes (offsets and points are in the body's frame)

    ShapeId AddCircle(BodyId body, float radius, glm::vec2 offset, const ShapeDef& def = {});
    ShapeId AddBox(BodyId body, glm::vec2 halfSize, glm::vec2 offset, float angle, const ShapeDef& def = {});
    /// Two-sided segments through the points, closed when `loop`. `radius` is the skin
    /// around each segment. Needs two points (three for a loop), no two neighbours together.
    ShapeId AddEdgeChain(BodyId body, std::span<const glm::vec2> points, bool loop, const ShapeDef& def = {},
                         float radius = kDefaultEdgeRadius);
    void DestroyShape(ShapeId shape);
    bool IsAlive(ShapeId shape) const;
    BodyId BodyOf(ShapeId shape) const;
    bool IsTrigger(ShapeId shape) const;
    /// Contacts already touching keep the kind they began with until they end.
    void SetTrigger(ShapeId shape, bool trigger);
    /// New category and mask; pairs that may no longer meet end at the next step.
    void SetFilter(ShapeId shape, uint16_t category, uint16_t mask);

    // ---- queries (they see every move and every new body at once, stepped or not)

    /// Bodies with a shape that overlaps or touches the circle, each once, in broad-phase order.
    std::vector<BodyId> OverlapCircle(glm::vec2 centre, float radius, QueryFilter filter = {}) const;
    /// Bodies with a solid area (circle or box) containing the point. Edges have no area.
    std::vector<BodyId> OverlapPoint(glm::vec2 point, QueryFilter filter = {}) const;
    /// The same two queries shape by shape, for bodies that carry several colliders.
    std::vector<ShapeId> OverlapCircleShapes(glm::vec2 centre, float radius, QueryFilter filter = {}) const;
    std::vector<ShapeId> OverlapPointShapes(glm::vec2 point, QueryFilter filter = {}) const;
    /// The first shape the segment from `from` to `to` meets.
    std::optional<RayHit> RayCast(glm::vec2 from, glm::vec2 to, QueryFilter filter = {}) const;

    static constexpr float kDefaultEdgeRadius = 0.01f;
    static constexpr float kNudge = 0.05f;

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine

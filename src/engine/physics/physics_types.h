#pragma once
// The plain values the physics world takes and hands back: handles, definitions, events, hits.
#include <glm/vec2.hpp>

#include <cstddef>
#include <cstdint>

namespace engine {

/// A handle to a body. It reads as dead once the body is destroyed, even if its slot is reused.
struct BodyId {
    uint32_t index = 0;
    uint32_t generation = 0;  // 0 never names a live body

    bool IsNull() const { return generation == 0; }
    friend bool operator==(BodyId, BodyId) = default;
};

/// A handle to one collider of a body (an edge chain is one collider, whatever its segment count).
struct ShapeId {
    uint32_t index = 0;
    uint32_t generation = 0;

    bool IsNull() const { return generation == 0; }
    friend bool operator==(ShapeId, ShapeId) = default;
};

enum class BodyType : uint8_t { Static, Kinematic, Dynamic };

/// Step: each call to PhysicsWorld::Step advances time. Manual: nothing moves, queries still answer.
enum class SimulationMode : uint8_t { Step, Manual };

/// Every category bit set: a mask that lets everything through.
inline constexpr uint16_t kAllCategories = 0xFFFF;

struct WorldSettings {
    glm::vec2 gravity{0.f, -10.f};
    int velocityIterations = 8;
    int positionIterations = 3;
    /// Resting bodies stop being solved. Game code must judge rest by speed, never by this.
    bool allowSleep = true;
};

struct BodyDef {
    BodyType type = BodyType::Dynamic;
    glm::vec2 position{0.f, 0.f};
    float angle = 0.f;  // radians
    glm::vec2 linearVelocity{0.f, 0.f};
    float angularVelocity = 0.f;
    float linearDamping = 0.f;
    float angularDamping = 0.f;
    float gravityScale = 1.f;
    bool fixedRotation = false;
    /// Continuous collision against other moving bodies, for fast small things.
    bool bullet = false;
    bool enabled = true;
    /// Whatever the caller uses to find its own object again; handed back in events.
    uint64_t owner = 0;
};

struct ShapeDef {
    /// Mass per unit of area. Ignored when `mass` is above zero.
    float density = 1.f;
    /// When above zero, the density is chosen so that this shape alone weighs this much.
    float mass = 0.f;
    float friction = 0.2f;
    float restitution = 0.f;
    /// A trigger reports overlaps but never pushes.
    bool isTrigger = false;
    /// Two shapes meet when each one's category is in the other's mask.
    uint16_t category = 0x0001;
    uint16_t mask = kAllCategories;
};

enum class ContactKind : uint8_t { CollisionBegin, CollisionEnd, TriggerBegin, TriggerEnd };

/// One change of touch between two shapes during a step. A shape pair that touches through
/// several segments of an edge chain begins once and ends once.
struct ContactEvent {
    ContactKind kind = ContactKind::CollisionBegin;
    BodyId bodyA, bodyB;
    ShapeId shapeA, shapeB;
    uint64_t ownerA = 0, ownerB = 0;
    /// Collision begins only: where the shapes touch, and the direction from A to B.
    glm::vec2 point{0.f, 0.f};
    glm::vec2 normal{0.f, 0.f};
};

struct RayHit {
    BodyId body;
    ShapeId shape;
    glm::vec2 point{0.f, 0.f};
    glm::vec2 normal{0.f, 0.f};
    /// Distance along the ray as a share of its length, 0 at the start.
    float fraction = 0.f;
};

/// Which shapes a query may see.
struct QueryFilter {
    uint16_t mask = kAllCategories;
    bool hitTriggers = true;
};

}  // namespace engine

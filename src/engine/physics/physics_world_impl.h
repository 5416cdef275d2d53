#pragma once
// Inside of PhysicsWorld, shared by its .cpp files only. The solver's headers stop here.
#include "engine/physics/physics_world.h"

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine {

/// Turns the solver's contact calls into events. During a step it only records; outside a
/// step (a body destroyed or disabled) it keeps its pair counts right and records nothing.
class ContactRecorder : public b2ContactListener {
public:
    explicit ContactRecorder(PhysicsWorld::Impl& world) : world_(world) {}

    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;

    std::vector<ContactEvent> events;

private:
    struct Pair {
        int touching = 0;  // solver contacts between the two shapes (one per edge segment)
        bool trigger = false;
    };
    static uint64_t Key(uint32_t shapeA, uint32_t shapeB);
    ContactEvent Describe(b2Contact* contact, ContactKind kind) const;

    PhysicsWorld::Impl& world_;
    std::unordered_map<uint64_t, Pair> pairs_;
};

struct PhysicsWorld::Impl {
    struct BodySlot {
        b2Body* body = nullptr;  // null while the slot is free
        uint32_t generation = 1;
        uint64_t owner = 0;
        float massOverride = 0.f;
        bool placed = false;  // created or teleported since the last step: check for a nudge
        bool dying = false;   // destroyed while the solver ran; freed after the step
        std::vector<uint32_t> shapes;
    };
    struct ShapeSlot {
        std::vector<b2Fixture*> fixtures;  // empty while the slot is free
        uint32_t generation = 1;
        uint32_t body = 0;
    };

    explicit Impl(const WorldSettings& settings);
    ~Impl();

    b2Body* Body(BodyId id) const;
    const BodySlot* Slot(BodyId id) const;
    BodySlot* Slot(BodyId id);
    ShapeSlot* Slot(ShapeId id);
    const ShapeSlot* Slot(ShapeId id) const;
    BodyId IdOf(uint32_t bodyIndex) const { return {bodyIndex, bodies[bodyIndex].generation}; }
    ShapeId ShapeIdOf(uint32_t shapeIndex) const { return {shapeIndex, shapes[shapeIndex].generation}; }
    // The solver's user-data getters are not const, though they change nothing.
    static uint32_t ShapeIndexOf(const b2Fixture* fixture) {
        return static_cast<uint32_t>(const_cast<b2Fixture*>(fixture)->GetUserData().pointer);
    }
    static uint32_t BodyIndexOf(const b2Body* body) {
        return static_cast<uint32_t>(const_cast<b2Body*>(body)->GetUserData().pointer);
    }

    ShapeId NewShape(uint32_t bodyIndex, std::vector<b2Fixture*> fixtures);
    void FreeShape(uint32_t shapeIndex);
    void FreeBody(uint32_t bodyIndex);
    void ApplyMassOverride(BodySlot& slot) const;
    void MarkPlaced(uint32_t bodyIndex);
    /// Moves apart dynamic bodies placed onto another body's centre since the last step.
    void NudgeCoincident();
    void WakeAll();

    b2World world;
    ContactRecorder recorder{*this};
    int velocityIterations;
    int positionIterations;
    SimulationMode mode = SimulationMode::Step;
    bool stepping = false;
    size_t liveBodies = 0;
    std::vector<BodySlot> bodies;
    std::vector<ShapeSlot> shapes;
    std::vector<uint32_t> freeBodies;
    std::vector<uint32_t> freeShapes;
    std::vector<uint32_t> placedBodies;
    std::vector<uint32_t> dyingBodies;
};

inline b2Vec2 ToB2(glm::vec2 v) { return {v.x, v.y}; }
inline glm::vec2 ToGlm(const b2Vec2& v) { return {v.x, v.y}; }

}  // namespace engine

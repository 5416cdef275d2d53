// The world as a whole: settings, stepping, the simulation mode and the nudge of stacked bodies.
#include "engine/physics/physics_world.h"

#include "engine/physics/physics_world_impl.h"
#include "engine/platform/log.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

namespace {
// Closer than this, two centres count as one point: the solver finds no direction to push.
constexpr float kCoincident = 1e-3f;
// A handful of bodies dropped on one point end up on a short diagonal.
constexpr int kMaxNudges = 16;

// Sensors do not push, so bodies made only of them may share a point.
bool HasSolidShape(const b2Body* body) {
    for (const b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext())
        if (!f->IsSensor()) return true;
    return false;
}
}  // namespace

PhysicsWorld::Impl::Impl(const WorldSettings& settings)
    : world(ToB2(settings.gravity)),
      velocityIterations(std::max(1, settings.velocityIterations)),
      positionIterations(std::max(1, settings.positionIterations)) {
    // The world keeps only a pointer to the recorder.
    world.SetContactListener(&recorder);
    world.SetAllowSleeping(settings.allowSleep);
}

PhysicsWorld::Impl::~Impl() {
    // The world tears its bodies down after this; nobody must hear about it.
    world.SetContactListener(nullptr);
}

const PhysicsWorld::Impl::BodySlot* PhysicsWorld::Impl::Slot(BodyId id) const {
    if (id.IsNull() || id.index >= bodies.size()) return nullptr;
    const BodySlot& slot = bodies[id.index];
    // A dying body still exists in Box2D until the step is over, but it already reads as gone to
    // callers.
    if (slot.generation != id.generation || slot.body == nullptr || slot.dying) return nullptr;
    return &slot;
}

PhysicsWorld::Impl::BodySlot* PhysicsWorld::Impl::Slot(BodyId id) {
    return const_cast<BodySlot*>(std::as_const(*this).Slot(id));
}

b2Body* PhysicsWorld::Impl::Body(BodyId id) const {
    const BodySlot* slot = Slot(id);
    return slot ? slot->body : nullptr;
}

const PhysicsWorld::Impl::ShapeSlot* PhysicsWorld::Impl::Slot(ShapeId id) const {
    if (id.IsNull() || id.index >= shapes.size()) return nullptr;
    const ShapeSlot& slot = shapes[id.index];
    if (slot.generation != id.generation || slot.fixtures.empty()) return nullptr;
    // The fixtures of a dying body are still listed, so the shape has to ask its body as well.
    if (bodies[slot.body].dying) return nullptr;
    return &slot;
}

PhysicsWorld::Impl::ShapeSlot* PhysicsWorld::Impl::Slot(ShapeId id) {
    return const_cast<ShapeSlot*>(std::as_const(*this).Slot(id));
}

// The flag keeps a body from being listed twice before the next NudgeCoincident. The slot must
// hold a body, as it is used unchecked.
void PhysicsWorld::Impl::MarkPlaced(uint32_t bodyIndex) {
    BodySlot& slot = bodies[bodyIndex];
    if (slot.placed || slot.body->GetType() != b2_dynamicBody) return;
    slot.placed = true;
    placedBodies.push_back(bodyIndex);
}

void PhysicsWorld::Impl::NudgeCoincident() {
    // The latest placed body moves, so a body already resting on a spot keeps it.
    for (auto it = placedBodies.rbegin(); it != placedBodies.rend(); ++it) {
        BodySlot& slot = bodies[*it];
        // Cleared before the tests below, so a body skipped now can be listed again later.
        slot.placed = false;
        b2Body* body = slot.body;
        if (!body || slot.dying || !body->IsEnabled() || body->GetType() != b2_dynamicBody) continue;
        if (!HasSolidShape(body)) continue;
        // Each try shifts the body diagonally and looks again, as the new spot may be taken too.
        // If A, B and C land on one point in that order, C moves one nudge, then B moves one,
        // meets C and moves a second, given a nudge longer than kCoincident. After the last try
        // the body stays where it is, clash or not.
        for (int attempt = 0; attempt < kMaxNudges; ++attempt) {
            const b2Vec2 p = body->GetPosition();
            bool clash = false;
            for (const b2Body* other = world.GetBodyList(); other && !clash; other = other->GetNext()) {
                if (other == body || !other->IsEnabled() || !HasSolidShape(other)) continue;
                clash = b2DistanceSquared(p, other->GetPosition()) < kCoincident * kCoincident;
            }
            if (!clash) break;
            body->SetTransform(p + b2Vec2(kNudge, kNudge), body->GetAngle());
        }
    }
    placedBodies.clear();
}

// Sleeping bodies are not integrated, so without this a resting one would ignore new gravity until
// something touched it.
void PhysicsWorld::Impl::WakeAll() {
    for (b2Body* body = world.GetBodyList(); body; body = body->GetNext())
        if (body->GetType() != b2_staticBody) body->SetAwake(true);
}

PhysicsWorld::PhysicsWorld(const WorldSettings& settings) : impl_(std::make_unique<Impl>(settings)) {}

PhysicsWorld::~PhysicsWorld() = default;

glm::vec2 PhysicsWorld::Gravity() const { return ToGlm(impl_->world.GetGravity()); }

void PhysicsWorld::SetGravity(glm::vec2 gravity) {
    if (!std::isfinite(gravity.x) || !std::isfinite(gravity.y)) {
        Log::Warn("physics: gravity ({}, {}) ignored", gravity.x, gravity.y);
        return;
    }
    impl_->world.SetGravity(ToB2(gravity));
    impl_->WakeAll();
}

SimulationMode PhysicsWorld::Mode() const { return impl_->mode; }

void PhysicsWorld::SetMode(SimulationMode mode) { impl_->mode = mode; }

void PhysicsWorld::Step(float dt) {
    Impl& w = *impl_;
    // Events are read once, after the step that made them; a manual tick must not repeat them.
    w.recorder.events.clear();
    // The negated test turns away zero, negative and NaN steps, and isfinite an infinite one.
    // Bodies waiting to be nudged stay listed for the next real step.
    if (w.mode == SimulationMode::Manual || !(dt > 0.f) || !std::isfinite(dt)) return;
    w.NudgeCoincident();
    w.stepping = true;
    w.world.Step(dt, w.velocityIterations, w.positionIterations);
    w.stepping = false;
    // Box2D is locked during its step and cannot destroy bodies then, so those marked as dying are
    // freed only now.
    for (uint32_t index : w.dyingBodies) w.FreeBody(index);
    w.dyingBodies.clear();
}

// The reference stays good, but the next Step empties the list, even in manual mode.
const std::vector<ContactEvent>& PhysicsWorld::Events() const { return impl_->recorder.events; }

void PhysicsWorld::ForEachEvent(const std::function<void(const ContactEvent&)>& handler) const {
    // A copy, so a handler that steps the world does not pull the list from under the loop.
    const std::vector<ContactEvent> events = impl_->recorder.events;
    for (const ContactEvent& e : events) {
        // Asked right before each call, so once a handler destroys a body, the remaining events
        // that name it are dropped.
        if (!IsAlive(e.bodyA) || !IsAlive(e.bodyB) || !IsAlive(e.shapeA) || !IsAlive(e.shapeB)) continue;
        handler(e);
    }
}

}  // namespace engine

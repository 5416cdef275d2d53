// Bodies: creation, destruction, placement, motion and mass.
#include "engine/physics/physics_world.h"

#include "engine/physics/physics_world_impl.h"
#include "engine/platform/log.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// An infinity counts as bad just like NaN; both components must be ordinary numbers.
bool Finite(glm::vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// A non-finite number inside the solver spreads through every contact to the whole pile.
bool Refuse(const char* what, glm::vec2 v) {
    if (Finite(v)) return false;
    Log::Warn("physics: {} ({}, {}) ignored", what, v.x, v.y);
    return true;
}

// Like the other overload it returns true when the caller must stop. The || chains end at the
// first bad value, so only that one is logged.
bool Refuse(const char* what, float v) {
    if (std::isfinite(v)) return false;
    Log::Warn("physics: {} {} ignored", what, v);
    return true;
}

b2BodyType ToB2(BodyType type) {
    switch (type) {
        case BodyType::Static:
            return b2_staticBody;
        case BodyType::Kinematic:
            return b2_kinematicBody;
        case BodyType::Dynamic:
            return b2_dynamicBody;
    }
    return b2_staticBody;
}
}  // namespace

// Recomputes the mass from the fixtures first, so the override scales the shapes' own mass and not
// an earlier override. With shape mass 2, inertia 1 and an override of 6, the inertia becomes 1 *
// 6 / 2 = 3 and the mass 6.
void PhysicsWorld::Impl::ApplyMassOverride(BodySlot& slot) const {
    b2Body* body = slot.body;
    body->ResetMassData();
    // Zero means no override. A static or kinematic body keeps the stored value, so it applies
    // again once the body turns dynamic.
    if (slot.massOverride <= 0.f || body->GetType() != b2_dynamicBody) return;
    b2MassData data;
    body->GetMassData(&data);
    // Scaling keeps the shapes' mass distribution, so the body still turns as it should.
    data.I = data.mass > 0.f ? data.I * (slot.massOverride / data.mass) : 0.f;
    data.mass = slot.massOverride;
    body->SetMassData(&data);
}

// Must run while the world is unlocked. Destroying the b2Body destroys its fixtures with it, so
// the shape slots are released afterwards and their fixture pointers are merely dropped.
void PhysicsWorld::Impl::FreeBody(uint32_t bodyIndex) {
    BodySlot& slot = bodies[bodyIndex];
    // The solver reports the end of each touch on the way; the recorder keeps those quiet.
    world.DestroyBody(slot.body);
    for (uint32_t shape : slot.shapes) FreeShape(shape);
    slot.shapes.clear();
    slot.body = nullptr;
    slot.dying = false;
    slot.placed = false;
    slot.owner = 0;
    slot.massOverride = 0.f;
    // The new generation makes handles to the old body stale before the slot is reused; on
    // wrap-around 0 is skipped.
    if (++slot.generation == 0) slot.generation = 1;
    freeBodies.push_back(bodyIndex);
    --liveBodies;
}

BodyId PhysicsWorld::CreateBody(const BodyDef& def) {
    if (Refuse("body position", def.position) || Refuse("body angle", def.angle) ||
        Refuse("body velocity", def.linearVelocity) || Refuse("body spin", def.angularVelocity))
        return {};
    Impl& w = *impl_;
    // Box2D creates no bodies in the middle of a step. This is tested before a slot is taken, so a
    // refusal uses none up.
    if (w.world.IsLocked()) {
        Log::Error("physics: a body cannot be created while the world steps");
        return {};
    }
    uint32_t index;
    if (!w.freeBodies.empty()) {
        index = w.freeBodies.back();
        w.freeBodies.pop_back();
    } else {
        index = static_cast<uint32_t>(w.bodies.size());
        w.bodies.emplace_back();
    }
    b2BodyDef bd;
    bd.type = ToB2(def.type);
    bd.position = engine::ToB2(def.position);
    bd.angle = def.angle;
    bd.linearVelocity = engine::ToB2(def.linearVelocity);
    bd.angularVelocity = def.angularVelocity;
    bd.linearDamping = std::max(0.f, def.linearDamping);
    bd.angularDamping = std::max(0.f, def.angularDamping);
    bd.gravityScale = def.gravityScale;
    bd.fixedRotation = def.fixedRotation;
    bd.bullet = def.bullet;
    bd.enabled = def.enabled;
    // The slot index in the user data lets contacts and queries get from a b2Body back to its
    // slot.
    bd.userData.pointer = index;
    // Taken only now, since growing bodies above may move its slots.
    Impl::BodySlot& slot = w.bodies[index];
    slot.body = w.world.CreateBody(&bd);
    slot.owner = def.owner;
    ++w.liveBodies;
    w.MarkPlaced(index);
    return w.IdOf(index);
}

void PhysicsWorld::DestroyBody(BodyId id) {
    Impl& w = *impl_;
    Impl::BodySlot* slot = w.Slot(id);
    if (!slot) return;
    // Box2D cannot destroy a body in the middle of a step, so the slot is marked and its index
    // queued; FreeBody clears the mark.
    if (w.world.IsLocked()) {
        slot->dying = true;
        w.dyingBodies.push_back(id.index);
        return;
    }
    w.FreeBody(id.index);
}

bool PhysicsWorld::IsAlive(BodyId id) const { return impl_->Slot(id) != nullptr; }
size_t PhysicsWorld::BodyCount() const { return impl_->liveBodies; }

uint64_t PhysicsWorld::Owner(BodyId id) const {
    const Impl::BodySlot* slot = impl_->Slot(id);
    return slot ? slot->owner : 0;
}

BodyType PhysicsWorld::Type(BodyId id) const {
    const b2Body* body = impl_->Body(id);
    if (!body) return BodyType::Static;
    switch (body->GetType()) {
        case b2_kinematicBody:
            return BodyType::Kinematic;
        case b2_dynamicBody:
            return BodyType::Dynamic;
        default:
            return BodyType::Static;
    }
}

void PhysicsWorld::SetType(BodyId id, BodyType type) {
    Impl::BodySlot* slot = impl_->Slot(id);
    if (!slot || impl_->world.IsLocked()) return;
    slot->body->SetType(ToB2(type));
    // b2Body::SetType recomputes the mass from the fixtures, which would lose the override.
    impl_->ApplyMassOverride(*slot);
    impl_->MarkPlaced(id.index);
}

glm::vec2 PhysicsWorld::Position(BodyId id) const {
    const b2Body* body = impl_->Body(id);
    return body ? ToGlm(body->GetPosition()) : glm::vec2{0.f, 0.f};
}

float PhysicsWorld::Angle(BodyId id) const {
    const b2Body* body = impl_->Body(id);
    return body ? body->GetAngle() : 0.f;
}

void PhysicsWorld::SetTransform(BodyId id, glm::vec2 position, float angle) {
    b2Body* body = impl_->Body(id);
    if (!body || Refuse("position", position) || Refuse("angle", angle) || impl_->world.IsLocked()) return;
    // The broad-phase moves with the body here, which is what lets queries see it unstepped.
    body->SetTransform(engine::ToB2(position), angle);
    body->SetAwake(true);
    impl_->MarkPlaced(id.index);
}

void PhysicsWorld::SetPosition(BodyId id, glm::vec2 position) { SetTransform(id, position, Angle(id)); }

glm::vec2 PhysicsWorld::LinearVelocity(BodyId id) const {
    const b2Body* body = impl_->Body(id);
    return body ? ToGlm(body->GetLinearVelocity()) : glm::vec2{0.f, 0.f};
}

void PhysicsWorld::SetLinearVelocity(BodyId id, glm::vec2 velocity) {
    b2Body* body = impl_->Body(id);
    if (!body || Refuse("velocity", velocity)) return;
    body->SetLinearVelocity(engine::ToB2(velocity));
}

// Changes the velocity at once by impulse / mass: an impulse of 6 on a mass of 2 adds 3. It acts
// at the centre of mass, so it adds no spin, and only dynamic bodies respond. The true wakes a
// sleeping body.
void PhysicsWorld::ApplyImpulse(BodyId id, glm::vec2 impulse) {
    b2Body* body = impl_->Body(id);
    if (!body || Refuse("impulse", impulse)) return;
    body->ApplyLinearImpulseToCenter(engine::ToB2(impulse), true);
}

// Unlike an impulse, a force is only summed here and changes the velocity during the next step.
void PhysicsWorld::ApplyForce(BodyId id, glm::vec2 force) {
    b2Body* body = impl_->Body(id);
    if (!body || Refuse("force", force)) return;
    body->ApplyForceToCenter(engine::ToB2(force), true);
}

float PhysicsWorld::GravityScale(BodyId id) const {
    const b2Body* body = impl_->Body(id);
    return body ? body->GetGravityScale() : 0.f;
}

void PhysicsWorld::SetGravityScale(BodyId id, float scale) {
    b2Body* body = impl_->Body(id);
    if (!body || Refuse("gravity scale", scale)) return;
    body->SetGravityScale(scale);
    // A sleeping body is not integrated, so without this it would stay put under the new gravity.
    body->SetAwake(true);
}

bool PhysicsWorld::Enabled(BodyId id) const {
    const b2Body* body = impl_->Body(id);
    return body && body->IsEnabled();
}

void PhysicsWorld::SetEnabled(BodyId id, bool enabled) {
    b2Body* body = impl_->Body(id);
    if (!body || body->IsEnabled() == enabled || impl_->world.IsLocked()) return;
    // Disabling takes the fixtures out of the broad-phase, so queries miss the body, and ends its
    // contacts.
    body->SetEnabled(enabled);
    if (!enabled) return;
    body->SetAwake(true);
    impl_->MarkPlaced(id.index);
}

bool PhysicsWorld::Awake(BodyId id) const {
    const b2Body* body = impl_->Body(id);
    return body && body->IsAwake();
}

void PhysicsWorld::SetAwake(BodyId id, bool awake) {
    b2Body* body = impl_->Body(id);
    // Sending a body to sleep also zeroes its velocities.
    if (body) body->SetAwake(awake);
}

float PhysicsWorld::Mass(BodyId id) const {
    const b2Body* body = impl_->Body(id);
    return body ? body->GetMass() : 0.f;
}

void PhysicsWorld::SetMass(BodyId id, float mass) {
    Impl::BodySlot* slot = impl_->Slot(id);
    if (!slot || Refuse("mass", mass) || impl_->world.IsLocked()) return;
    // A negative mass becomes 0, which drops the override and returns the body to the mass of its
    // shapes.
    slot->massOverride = std::max(0.f, mass);
    impl_->ApplyMassOverride(*slot);
}

}  // namespace engine

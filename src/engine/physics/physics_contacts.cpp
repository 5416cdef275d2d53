// Contact recording: the solver's begin and end calls become one event per shape pair.
#include "engine/physics/physics_world_impl.h"

#include <utility>

namespace engine {

uint64_t ContactRecorder::Key(uint32_t shapeA, uint32_t shapeB) {
    if (shapeA > shapeB) std::swap(shapeA, shapeB);
    return (static_cast<uint64_t>(shapeA) << 32) | shapeB;
}

ContactEvent ContactRecorder::Describe(b2Contact* contact, ContactKind kind) const {
    const b2Fixture* fa = contact->GetFixtureA();
    const b2Fixture* fb = contact->GetFixtureB();
    const auto bodyA = PhysicsWorld::Impl::BodyIndexOf(fa->GetBody());
    const auto bodyB = PhysicsWorld::Impl::BodyIndexOf(fb->GetBody());
    ContactEvent e;
    e.kind = kind;
    e.bodyA = world_.IdOf(bodyA);
    e.bodyB = world_.IdOf(bodyB);
    e.shapeA = world_.ShapeIdOf(PhysicsWorld::Impl::ShapeIndexOf(fa));
    e.shapeB = world_.ShapeIdOf(PhysicsWorld::Impl::ShapeIndexOf(fb));
    e.ownerA = world_.bodies[bodyA].owner;
    e.ownerB = world_.bodies[bodyB].owner;
    const int count = contact->GetManifold()->pointCount;
    if (kind == ContactKind::CollisionBegin && count > 0) {
        b2WorldManifold manifold;
        contact->GetWorldManifold(&manifold);
        b2Vec2 sum(0.f, 0.f);
        for (int i = 0; i < count; ++i) sum += manifold.points[i];
        e.point = ToGlm(sum) / static_cast<float>(count);
        e.normal = ToGlm(manifold.normal);
    }
    return e;
}

void ContactRecorder::BeginContact(b2Contact* contact) {
    const b2Fixture* fa = contact->GetFixtureA();
    const b2Fixture* fb = contact->GetFixtureB();
    Pair& pair = pairs_[Key(PhysicsWorld::Impl::ShapeIndexOf(fa), PhysicsWorld::Impl::ShapeIndexOf(fb))];
    if (pair.touching++ > 0) return;  // another segment of a chain already touches
    pair.trigger = fa->IsSensor() || fb->IsSensor();
    if (world_.stepping)
        events.push_back(
            Describe(contact, pair.trigger ? ContactKind::TriggerBegin : ContactKind::CollisionBegin));
}

void ContactRecorder::EndContact(b2Contact* contact) {
    const b2Fixture* fa = contact->GetFixtureA();
    const b2Fixture* fb = contact->GetFixtureB();
    const auto it =
        pairs_.find(Key(PhysicsWorld::Impl::ShapeIndexOf(fa), PhysicsWorld::Impl::ShapeIndexOf(fb)));
    if (it == pairs_.end() || --it->second.touching > 0) return;
    // A touch ends as the kind it began, even if a shape became a trigger in between, so that
    // whoever counts begins and ends sees them balance.
    const bool trigger = it->second.trigger;
    pairs_.erase(it);
    // Outside a step the end comes from a destroyed or disabled body: dropped, not reported.
    if (world_.stepping)
        events.push_back(Describe(contact, trigger ? ContactKind::TriggerEnd : ContactKind::CollisionEnd));
}

}  // namespace engine

// Colliders: circles, boxes and edge chains, and the switch between solid and trigger.
#include "engine/physics/physics_world.h"

#include "engine/physics/physics_world_impl.h"
#include "engine/platform/log.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {
bool Finite(glm::vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// A given mass wins over density when the shape has an area: mass 4 on a box of area 2 gives
// density 2. Edge chains pass area 0, so their mass is ignored and density is used. Negative
// density, friction and restitution are clamped to 0.
b2FixtureDef FixtureDef(const ShapeDef& def, float area, uint32_t shapeIndex) {
    b2FixtureDef fd;
    fd.density = def.mass > 0.f && area > 0.f ? def.mass / area : std::max(0.f, def.density);
    fd.friction = std::max(0.f, def.friction);
    fd.restitution = std::max(0.f, def.restitution);
    fd.isSensor = def.isTrigger;
    fd.filter.categoryBits = def.category;
    fd.filter.maskBits = def.mask;
    fd.userData.pointer = shapeIndex;
    return fd;
}

// Only NaN and infinity are refused; negative values pass, since FixtureDef clamps them or ignores
// a mass that is not positive.
bool Usable(const ShapeDef& def) {
    return std::isfinite(def.density) && std::isfinite(def.mass) && std::isfinite(def.friction) &&
           std::isfinite(def.restitution);
}
}  // namespace

// Last step of the Add methods: takes the fixtures of one shape, already built on the body, and
// ties them to the reserved slot. The list must not be empty, as its first fixture names the slot.
ShapeId PhysicsWorld::Impl::NewShape(uint32_t bodyIndex, std::vector<b2Fixture*> fixtures) {
    // Fixtures carry their slot index from birth, so the index was reserved by the caller.
    const uint32_t index = ShapeIndexOf(fixtures.front());
    ShapeSlot& slot = shapes[index];
    slot.fixtures = std::move(fixtures);
    slot.body = bodyIndex;
    bodies[bodyIndex].shapes.push_back(index);
    // Creating a fixture with density makes Box2D recompute the body's mass, so an override must
    // be put back.
    ApplyMassOverride(bodies[bodyIndex]);
    MarkPlaced(bodyIndex);
    return ShapeIdOf(index);
}

// Releases only the slot. The caller must have destroyed the fixtures, by themselves or with their
// body, and takes the index out of the body's list itself, which lets FreeBody walk that list
// while calling this.
void PhysicsWorld::Impl::FreeShape(uint32_t shapeIndex) {
    ShapeSlot& slot = shapes[shapeIndex];
    slot.fixtures.clear();
    if (++slot.generation == 0) slot.generation = 1;
    freeShapes.push_back(shapeIndex);
}

namespace {
// Reserves a shape slot up front: fixtures need their index before they exist.
uint32_t ReserveShape(PhysicsWorld::Impl& w) {
    if (!w.freeShapes.empty()) {
        const uint32_t index = w.freeShapes.back();
        w.freeShapes.pop_back();
        return index;
    }
    // Growing may move the slots, so a ShapeSlot reference must not be held across this call.
    w.shapes.emplace_back();
    return static_cast<uint32_t>(w.shapes.size() - 1);
}
}  // namespace

ShapeId PhysicsWorld::AddCircle(BodyId id, float radius, glm::vec2 offset, const ShapeDef& def) {
    Impl& w = *impl_;
    Impl::BodySlot* slot = w.Slot(id);
    if (!slot || w.world.IsLocked()) return {};
    // Written as !(radius > 0) so that NaN, for which the comparison is false, is refused too. The
    // checks come before ReserveShape, so a refusal leaves no slot reserved.
    if (!(radius > 0.f) || !std::isfinite(radius) || !Finite(offset) || !Usable(def)) {
        Log::Warn("physics: circle of radius {} at ({}, {}) refused", radius, offset.x, offset.y);
        return {};
    }
    b2CircleShape circle;
    circle.m_radius = radius;
    circle.m_p = engine::ToB2(offset);
    const uint32_t index = ReserveShape(w);
    b2FixtureDef fd = FixtureDef(def, std::numbers::pi_v<float> * radius * radius, index);
    fd.shape = &circle;
    // CreateFixture copies the shape, so the local circle may go out of scope.
    return w.NewShape(id.index, {slot->body->CreateFixture(&fd)});
}

ShapeId PhysicsWorld::AddBox(BodyId id, glm::vec2 halfSize, glm::vec2 offset, float angle,
                             const ShapeDef& def) {
    Impl& w = *impl_;
    Impl::BodySlot* slot = w.Slot(id);
    if (!slot || w.world.IsLocked()) return {};
    // Thinner than the solver's slop, a box has no inside to push out of.
    if (!(halfSize.x > b2_linearSlop) || !(halfSize.y > b2_linearSlop) || !Finite(halfSize) ||
        !Finite(offset) || !std::isfinite(angle) || !Usable(def)) {
        Log::Warn("physics: box of half size ({}, {}) refused", halfSize.x, halfSize.y);
        return {};
    }
    b2PolygonShape box;
    box.SetAsBox(halfSize.x, halfSize.y, engine::ToB2(offset), angle);
    const uint32_t index = ReserveShape(w);
    b2FixtureDef fd = FixtureDef(def, 4.f * halfSize.x * halfSize.y, index);
    fd.shape = &box;
    return w.NewShape(id.index, {slot->body->CreateFixture(&fd)});
}

ShapeId PhysicsWorld::AddEdgeChain(BodyId id, std::span<const glm::vec2> points, bool loop,
                                   const ShapeDef& def, float radius) {
    Impl& w = *impl_;
    Impl::BodySlot* slot = w.Slot(id);
    if (!slot || w.world.IsLocked()) return {};
    const size_t count = points.size();
    // A loop adds a closing segment: 4 points give 4 segments, or 3 when open. With no points
    // count - 1 wraps round, but ok is then false and the loops below do not run.
    const size_t segments = loop ? count : count - 1;
    bool ok = count >= (loop ? 3u : 2u) && std::isfinite(radius) && radius >= 0.f && Usable(def);
    for (size_t i = 0; ok && i < count; ++i) ok = Finite(points[i]);
    for (size_t i = 0; ok && i < segments; ++i) {
        const b2Vec2 a = engine::ToB2(points[i]), b = engine::ToB2(points[(i + 1) % count]);
        // Only neighbours are compared, by squared distance. In a loop the last point pairs with
        // the first, so repeating the start to close it is refused.
        ok = b2DistanceSquared(a, b) > b2_linearSlop * b2_linearSlop;
    }
    if (!ok) {
        Log::Warn("physics: edge chain of {} points refused (too few, repeated or not finite)", count);
        return {};
    }
    // Separate two-sided segments rather than a one-sided chain: a wall drawn in the other
    // winding would otherwise let everything fall through it.
    const uint32_t index = ReserveShape(w);
    std::vector<b2Fixture*> fixtures;
    for (size_t i = 0; i < segments; ++i) {
        b2EdgeShape edge;
        edge.SetTwoSided(engine::ToB2(points[i]), engine::ToB2(points[(i + 1) % count]));
        edge.m_radius = radius;
        // The segments share one slot index, so the chain counts as one shape in contacts and
        // queries.
        b2FixtureDef fd = FixtureDef(def, 0.f, index);
        fd.shape = &edge;
        fixtures.push_back(slot->body->CreateFixture(&fd));
    }
    return w.NewShape(id.index, std::move(fixtures));
}

void PhysicsWorld::DestroyShape(ShapeId id) {
    Impl& w = *impl_;
    Impl::ShapeSlot* slot = w.Slot(id);
    if (!slot || w.world.IsLocked()) return;
    Impl::BodySlot& body = w.bodies[slot->body];
    for (b2Fixture* f : slot->fixtures) body.body->DestroyFixture(f);
    std::erase(body.shapes, id.index);
    w.FreeShape(id.index);
    w.ApplyMassOverride(body);
}

bool PhysicsWorld::IsAlive(ShapeId id) const { return impl_->Slot(id) != nullptr; }

BodyId PhysicsWorld::BodyOf(ShapeId id) const {
    const Impl::ShapeSlot* slot = impl_->Slot(id);
    return slot ? impl_->IdOf(slot->body) : BodyId{};
}

bool PhysicsWorld::IsTrigger(ShapeId id) const {
    const Impl::ShapeSlot* slot = impl_->Slot(id);
    // The first fixture speaks for them all, since creation and SetTrigger give every segment the
    // same flag.
    return slot && slot->fixtures.front()->IsSensor();
}

void PhysicsWorld::SetTrigger(ShapeId id, bool trigger) {
    Impl::ShapeSlot* slot = impl_->Slot(id);
    if (!slot) return;
    for (b2Fixture* f : slot->fixtures) f->SetSensor(trigger);
    // Whatever rests on the shape must notice that it is gone, asleep or not.
    b2Body* body = impl_->bodies[slot->body].body;
    body->SetAwake(true);
    for (b2ContactEdge* edge = body->GetContactList(); edge; edge = edge->next) edge->other->SetAwake(true);
}

// Box2D's default filter lets two shapes meet only if each mask holds the other's category:
// category 2 with mask 1 meets a partner of category 1 whose mask includes 2.
void PhysicsWorld::SetFilter(ShapeId id, uint16_t category, uint16_t mask) {
    Impl::ShapeSlot* slot = impl_->Slot(id);
    if (!slot) return;
    b2Filter filter;
    filter.categoryBits = category;
    filter.maskBits = mask;
    for (b2Fixture* f : slot->fixtures) f->SetFilterData(filter);
    // Pairs are only looked at while a body of theirs is awake.
    b2Body* body = impl_->bodies[slot->body].body;
    body->SetAwake(true);
    for (b2ContactEdge* edge = body->GetContactList(); edge; edge = edge->next) edge->other->SetAwake(true);
}

}  // namespace engine

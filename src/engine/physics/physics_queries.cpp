// Queries: the broad-phase finds candidates by their (padded) boxes, then each shape is tested
// exactly. The broad-phase follows every teleport and new shape at once, so the answers hold
// between steps and in Manual mode alike.
#include "engine/physics/physics_world.h"

#include "engine/physics/physics_world_impl.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
bool Finite(glm::vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

bool Passes(const b2Fixture* f, const QueryFilter& filter) {
    return (f->GetFilterData().categoryBits & filter.mask) != 0 && (filter.hitTriggers || !f->IsSensor());
}

class Collect : public b2QueryCallback {
public:
    explicit Collect(const QueryFilter& filter) : filter_(filter) {}
    bool ReportFixture(b2Fixture* fixture) override {
        if (Passes(fixture, filter_)) found.push_back(fixture);
        return true;
    }
    std::vector<b2Fixture*> found;

private:
    QueryFilter filter_;
};

// Touching counts as overlapping: a fruit whose edge just reaches the circle is in it.
bool CircleOverlaps(const b2Fixture* fixture, const b2Vec2& centre, float radius) {
    const b2Transform& xf = fixture->GetBody()->GetTransform();
    const b2Shape* shape = fixture->GetShape();
    if (shape->GetType() == b2Shape::e_circle) {
        const auto* circle = static_cast<const b2CircleShape*>(shape);
        const float reach = circle->m_radius + radius;
        return b2DistanceSquared(b2Mul(xf, circle->m_p), centre) <= reach * reach;
    }
    b2CircleShape probe;
    probe.m_radius = radius;
    b2DistanceInput input;
    input.proxyA.Set(shape, 0);
    // A box's skin is the solver's business: the caller asked for a box of the size it gave.
    // An edge's skin was chosen by the caller, so it counts.
    if (shape->GetType() == b2Shape::e_polygon) input.proxyA.m_radius = 0.f;
    input.proxyB.Set(&probe, 0);
    input.transformA = xf;
    input.transformB.Set(centre, 0.f);
    input.useRadii = true;
    b2SimplexCache cache;
    cache.count = 0;
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    return output.distance <= 10.f * b2_epsilon;
}

// Each shape once (an edge chain has a fixture per segment), in the order it was first met.
std::vector<ShapeId> Shapes(const PhysicsWorld::Impl& w, const std::vector<b2Fixture*>& fixtures) {
    std::vector<ShapeId> result;
    for (const b2Fixture* f : fixtures) {
        const ShapeId id = w.ShapeIdOf(PhysicsWorld::Impl::ShapeIndexOf(f));
        if (std::find(result.begin(), result.end(), id) == result.end()) result.push_back(id);
    }
    return result;
}

// Each body once, in the order its first shape was met.
std::vector<BodyId> Bodies(const PhysicsWorld::Impl& w, const std::vector<b2Fixture*>& fixtures) {
    std::vector<BodyId> result;
    for (const b2Fixture* f : fixtures) {
        const BodyId id = w.IdOf(PhysicsWorld::Impl::BodyIndexOf(f->GetBody()));
        if (std::find(result.begin(), result.end(), id) == result.end()) result.push_back(id);
    }
    return result;
}

class FirstHit : public b2RayCastCallback {
public:
    explicit FirstHit(const QueryFilter& filter) : filter_(filter) {}
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                        float fraction) override {
        if (!Passes(fixture, filter_)) return -1.f;  // ignore and go on
        hit = fixture;
        this->point = point;
        this->normal = normal;
        this->fraction = fraction;
        return fraction;  // only nearer hits from now on
    }
    b2Fixture* hit = nullptr;
    b2Vec2 point, normal;
    float fraction = 0.f;

private:
    QueryFilter filter_;
};
}  // namespace

namespace {
std::vector<b2Fixture*> CircleFixtures(const b2World& world, glm::vec2 centre, float radius,
                                       QueryFilter filter) {
    if (!Finite(centre) || !std::isfinite(radius) || radius < 0.f) return {};
    const b2Vec2 c = ToB2(centre);
    b2AABB box;
    box.lowerBound = c - b2Vec2(radius, radius);
    box.upperBound = c + b2Vec2(radius, radius);
    Collect candidates(filter);
    world.QueryAABB(&candidates, box);
    std::erase_if(candidates.found, [&](const b2Fixture* f) { return !CircleOverlaps(f, c, radius); });
    return std::move(candidates.found);
}

std::vector<b2Fixture*> PointFixtures(const b2World& world, glm::vec2 point, QueryFilter filter) {
    if (!Finite(point)) return {};
    const b2Vec2 p = ToB2(point);
    b2AABB box;
    box.lowerBound = p;
    box.upperBound = p;
    Collect candidates(filter);
    world.QueryAABB(&candidates, box);
    std::erase_if(candidates.found, [&](const b2Fixture* f) { return !f->TestPoint(p); });
    return std::move(candidates.found);
}
}  // namespace

std::vector<BodyId> PhysicsWorld::OverlapCircle(glm::vec2 centre, float radius, QueryFilter filter) const {
    return Bodies(*impl_, CircleFixtures(impl_->world, centre, radius, filter));
}

std::vector<BodyId> PhysicsWorld::OverlapPoint(glm::vec2 point, QueryFilter filter) const {
    return Bodies(*impl_, PointFixtures(impl_->world, point, filter));
}

std::vector<ShapeId> PhysicsWorld::OverlapCircleShapes(glm::vec2 centre, float radius,
                                                       QueryFilter filter) const {
    return Shapes(*impl_, CircleFixtures(impl_->world, centre, radius, filter));
}

std::vector<ShapeId> PhysicsWorld::OverlapPointShapes(glm::vec2 point, QueryFilter filter) const {
    return Shapes(*impl_, PointFixtures(impl_->world, point, filter));
}

std::optional<RayHit> PhysicsWorld::RayCast(glm::vec2 from, glm::vec2 to, QueryFilter filter) const {
    // A ray of no length has no direction to test along.
    if (!Finite(from) || !Finite(to) || b2DistanceSquared(ToB2(from), ToB2(to)) <= b2_epsilon * b2_epsilon)
        return std::nullopt;
    FirstHit first(filter);
    impl_->world.RayCast(&first, ToB2(from), ToB2(to));
    if (!first.hit) return std::nullopt;
    RayHit hit;
    hit.body = impl_->IdOf(PhysicsWorld::Impl::BodyIndexOf(first.hit->GetBody()));
    hit.shape = impl_->ShapeIdOf(PhysicsWorld::Impl::ShapeIndexOf(first.hit));
    hit.point = ToGlm(first.point);
    hit.normal = ToGlm(first.normal);
    hit.fraction = first.fraction;
    return hit;
}

}  // namespace engine

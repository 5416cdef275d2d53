// Collider2D and its three shapes: fields, the switch to trigger, and how each adds its shape.
#include "engine/physics/colliders2d.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/physics_system.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/scene/node.h"

namespace engine {

void Collider2D::Describe(TypeInfo<Collider2D>& type) {
    type.Field("offset", &Collider2D::offset_)
        .Field("isTrigger", &Collider2D::isTrigger_)
        .Field("material", &Collider2D::material_);
}

void Collider2D::OnEnable() { Physics2D().Enlist(GetNode()); }

void Collider2D::OnDisable() {
    // While the physics system exists, it does the release. Without it, only the collider's own
    // record of shape and body is reset.
    if (PhysicsSystem* system = FindPhysics2D()) return system->Release(*this);
    shape_ = {};
    body_ = {};
    ownsBody_ = built_ = false;
}

void Collider2D::Reshape() {
    // Not built yet (or switched off): the build reads the fields anyway.
    PhysicsSystem* system = FindPhysics2D();
    if (system && built_) system->Reshape(*this);
}

void Collider2D::SetIsTrigger(bool trigger) {
    isTrigger_ = trigger;
    PhysicsSystem* system = FindPhysics2D();
    // A live shape is switched in place, without a rebuild. Before the shape is built, storing the
    // field is enough, because the build reads it.
    if (system && system->World().IsAlive(shape_)) system->World().SetTrigger(shape_, trigger);
}

void Collider2D::SetMaterial(const PhysicsMaterial2D& material) {
    material_ = material;
    // Unlike the trigger switch, a new material goes through a rebuild of the shape.
    Reshape();
}

void CircleCollider2D::SetRadius(float radius) {
    radius_ = radius;
    Reshape();
}

ShapeId CircleCollider2D::AddShape(PhysicsWorld& world, BodyId body, glm::vec2 scale,
                                   const ShapeDef& def) const {
    // A circle cannot stretch into an ellipse, so the larger scale counts: radius 0.5 at scale (2,
    // 3) becomes 1.5. The offset still scales per axis.
    const float grow = std::max(std::abs(scale.x), std::abs(scale.y));
    return world.AddCircle(body, radius_ * grow, Offset() * scale, def);
}

void BoxCollider2D::SetSize(glm::vec2 size) {
    size_ = size;
    Reshape();
}

ShapeId BoxCollider2D::AddShape(PhysicsWorld& world, BodyId body, glm::vec2 scale,
                                const ShapeDef& def) const {
    // Half sizes are passed: size (2, 1) at scale (3, 1) gives (3, 0.5).
    return world.AddBox(body, 0.5f * size_ * glm::abs(scale), Offset() * scale, 0.f, def);
}

void EdgeCollider2D::SetPoints(std::vector<glm::vec2> points) {
    points_ = std::move(points);
    Reshape();
}

void EdgeCollider2D::SetEdgeRadius(float radius) {
    edgeRadius_ = radius;
    Reshape();
}

ShapeId EdgeCollider2D::AddShape(PhysicsWorld& world, BodyId body, glm::vec2 scale,
                                 const ShapeDef& def) const {
    std::vector<glm::vec2> points;
    points.reserve(points_.size());
    // The offset is added before scaling, so it scales with the node as for the other shapes:
    // point (1, 0) with offset (0, 1) at scale (2, 2) lands at (2, 2).
    for (glm::vec2 point : points_) points.push_back((point + Offset()) * scale);
    // The skin has one thickness all round, so it follows the larger scale, like a circle's
    // radius.
    const float grow = std::max(std::abs(scale.x), std::abs(scale.y));
    return world.AddEdgeChain(body, points, false, def, edgeRadius_ * grow);
}

}  // namespace engine

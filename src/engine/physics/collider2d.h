#pragma once
// The common part of every 2D collider: place on the node, trigger switch, surface material.
#include <glm/vec2.hpp>

#include "engine/physics/physics_types.h"
#include "engine/scene/component.h"

namespace engine {

class PhysicsWorld;
class Rigidbody2D;

/// How a surface grips and bounces; when two meet, friction is their geometric mean and
/// restitution the larger of the two.
struct PhysicsMaterial2D {
    static constexpr const char* kTypeName = "PhysicsMaterial2D";
    float friction = 0.4f;
    float restitution = 0.f;

    static void Describe(TypeInfo<PhysicsMaterial2D>& type) {
        type.Field("friction", &PhysicsMaterial2D::friction)
            .Field("restitution", &PhysicsMaterial2D::restitution);
    }
    friend bool operator==(const PhysicsMaterial2D&, const PhysicsMaterial2D&) = default;
};

/// A shape on a node. With an enabled Rigidbody2D on the same node it moves with that body;
/// without one it is static and stays where its node puts it (a static collider whose node
/// moves turns kinematic, so that what it sweeps over hears it even while asleep).
/// Colliders on child nodes make bodies of their own; they are not joined to a parent's body.
///
/// The shape is built at the next physics step or query after the collider is enabled, so that
/// fields set right after AddComponent count. Sizes scale with the node's lossy scale.
class Collider2D : public Component {
public:
    static constexpr const char* kTypeName = "Collider2D";

    glm::vec2 Offset() const { return offset_; }
    bool IsTrigger() const { return isTrigger_; }
    /// Takes effect at once; a touch already under way ends as the kind it began.
    void SetIsTrigger(bool trigger);
    const PhysicsMaterial2D& Material() const { return material_; }
    void SetMaterial(const PhysicsMaterial2D& material);

    static void Describe(TypeInfo<Collider2D>& type);

protected:
    /// Adds this collider's shape to `body`. `scale` is the node's lossy scale (absolute values).
    virtual ShapeId AddShape(PhysicsWorld& world, BodyId body, glm::vec2 scale,
                             const ShapeDef& def) const = 0;
    /// The shape is rebuilt at the next step or query (after a change of size or place).
    void Reshape();

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsSystem;

    glm::vec2 offset_{0.f, 0.f};
    bool isTrigger_ = false;
    PhysicsMaterial2D material_;

    // Kept by the physics system.
    ShapeId shape_;
    BodyId body_;            // the body the shape is on
    bool ownsBody_ = false;  // a static body made for this collider alone
    bool built_ = false;     // a shape was attempted for body_
    bool dirty_ = false;
};

}  // namespace engine

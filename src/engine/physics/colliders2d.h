#pragma once
// The three collider shapes: circle, box and edge chain.
#include <vector>

#include "engine/physics/collider2d.h"

namespace engine {

/// A circle; its radius scales with the larger of the node's x and y scale.
class CircleCollider2D final : public Collider2D {
public:
    static constexpr const char* kTypeName = "CircleCollider2D";

    float Radius() const { return radius_; }
    void SetRadius(float radius);

    static void Describe(TypeInfo<CircleCollider2D>& type) {
        type.Base<Collider2D>().Field("radius", &CircleCollider2D::radius_);
    }

private:
    ShapeId AddShape(PhysicsWorld& world, BodyId body, glm::vec2 scale, const ShapeDef& def) const override;

    float radius_ = 0.5f;
};

/// An upright box of `size` around the offset, turning with its node.
class BoxCollider2D final : public Collider2D {
public:
    static constexpr const char* kTypeName = "BoxCollider2D";

    void SetSize(glm::vec2 size);

    static void Describe(TypeInfo<BoxCollider2D>& type) {
        type.Base<Collider2D>().Field("size", &BoxCollider2D::size_);
    }

private:
    ShapeId AddShape(PhysicsWorld& world, BodyId body, glm::vec2 scale, const ShapeDef& def) const override;

    glm::vec2 size_{1.f, 1.f};
};

/// An open chain of two-sided segments through `points` (in the node's frame, shifted by the
/// offset), with a skin of `edgeRadius` around each. Edges have no inside: a point query never
/// finds them, a circle query does.
class EdgeCollider2D final : public Collider2D {
public:
    static constexpr const char* kTypeName = "EdgeCollider2D";

    const std::vector<glm::vec2>& Points() const { return points_; }
    void SetPoints(std::vector<glm::vec2> points);
    float EdgeRadius() const { return edgeRadius_; }
    void SetEdgeRadius(float radius);

    static void Describe(TypeInfo<EdgeCollider2D>& type) {
        type.Base<Collider2D>()
            .Field("points", &EdgeCollider2D::points_)
            .Field("edgeRadius", &EdgeCollider2D::edgeRadius_);
    }

private:
    ShapeId AddShape(PhysicsWorld& world, BodyId body, glm::vec2 scale, const ShapeDef& def) const override;

    std::vector<glm::vec2> points_{{-0.5f, 0.f}, {0.5f, 0.f}};
    float edgeRadius_ = 0.01f;
};

}  // namespace engine

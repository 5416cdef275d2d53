#pragma once
// Shapes for 3D ray casts: a box and a sphere placed by their node's world transform. They take no
// part in any simulation; they only answer Physics3D() queries.
//
//   {"name": "backWall", "layer": "Wall", "pos": [0, 1.5, 4],
//    "BoxCollider3D": {"center": [0, 0, 0], "size": [8, 3, 0.2]}}
//   {"name": "lamp", "SphereCollider3D": {"center": [0, 0.4, 0], "radius": 0.3}}
#include <glm/vec3.hpp>

#include <optional>

#include "engine/physics3d/physics3d_types.h"
#include "engine/scene/component.h"

namespace engine {

class Collider3D : public Component {
public:
    ~Collider3D() override;

    /// The nearest point where the ray (unit direction) enters the shape within `maxDistance`.
    /// A ray that starts inside the shape does not hit it.
    virtual std::optional<RaycastHit3D> Intersect(const Ray3& ray, float maxDistance) const = 0;

    static void Describe(TypeInfo<Collider3D>& type);

protected:
    glm::vec3 center_{0.f};

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// A box of `size` around `center`, turned, moved and scaled with its node.
class BoxCollider3D : public Collider3D {
public:
    static constexpr const char* kTypeName = "BoxCollider3D";

    std::optional<RaycastHit3D> Intersect(const Ray3& ray, float maxDistance) const override;

    static void Describe(TypeInfo<BoxCollider3D>& type);

private:
    glm::vec3 size_{1.f};
};

/// A ball of `radius` around `center`; its node's largest scale stretches the radius.
class SphereCollider3D : public Collider3D {
public:
    static constexpr const char* kTypeName = "SphereCollider3D";

    /// The centre and radius in the world, as the node places them.
    glm::vec3 WorldCenter() const;
    float WorldRadius() const;

    std::optional<RaycastHit3D> Intersect(const Ray3& ray, float maxDistance) const override;

    static void Describe(TypeInfo<SphereCollider3D>& type);

private:
    float radius_ = 0.5f;
};

}  // namespace engine

/*
 * Answers ray queries for boxes and spheres placed by their nodes. Enabling a collider puts it on
 * the 3D physics system's list, and disabling or destroying it takes it off, so the list's raw
 * pointers do not outlive their colliders. The system hands each listed shape a unit-length ray,
 * and Intersect works from the node's transform at that moment, with nothing cached between
 * queries.
 */
#include "engine/physics3d/colliders3d.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

#include "engine/physics3d/physics3d_system.h"
#include "engine/scene/node.h"

namespace engine {

void Collider3D::Describe(TypeInfo<Collider3D>& type) { type.Field("center", &Collider3D::center_); }

Collider3D::~Collider3D() {
    // Removing a collider that is already off the list does nothing, so this may follow OnDisable.
    // FindPhysics3D is used because Physics3D would create a system during teardown.
    if (Physics3DSystem* system = FindPhysics3D()) system->Remove(this);
}

void Collider3D::OnEnable() {
    if (Engine::Exists()) Physics3D().Add(this);
}

void Collider3D::OnDisable() {
    if (Physics3DSystem* system = FindPhysics3D()) system->Remove(this);
}

void BoxCollider3D::Describe(TypeInfo<BoxCollider3D>& type) {
    type.Base<Collider3D>().Field("size", &BoxCollider3D::size_);
}

// Clips the ray against the three pairs of faces and keeps the latest entry and earliest exit. For
// size (8, 3, 0.2) at the origin and a ray from (0, 0, -4) along +z, x and y are parallel and
// inside, z gives 3.9 to 4.1, so it enters at 3.9 with normal -z.
std::optional<RaycastHit3D> BoxCollider3D::Intersect(const Ray3& ray, float maxDistance) const {
    const Node* node = GetNode();
    if (!node) return std::nullopt;
    // In the node's own space the box lies along the axes; a scaled node stretches the ray's
    // direction there, so distances along it are turned back into world ones at the end.
    const glm::mat4 toLocal = node->WorldToLocal();
    const glm::vec3 origin = glm::vec3(toLocal * glm::vec4(ray.origin, 1.f));
    // The w of 0 keeps the node's position out of the direction.
    const glm::vec3 direction = glm::vec3(toLocal * glm::vec4(ray.direction, 0.f));
    // A negative size would otherwise swap lo and hi and break the tests below.
    const glm::vec3 half = glm::abs(size_) * 0.5f;
    const glm::vec3 lo = center_ - half, hi = center_ + half;

    float enter = -INFINITY, exit = INFINITY;
    int enterAxis = -1;
    for (int axis = 0; axis < 3; ++axis) {
        // Parallel to this pair of faces: dividing could give infinity or NaN, so the origin must
        // simply lie between them, faces included.
        if (std::abs(direction[axis]) < 1e-12f) {
            if (origin[axis] < lo[axis] || origin[axis] > hi[axis]) return std::nullopt;
            continue;
        }
        float a = (lo[axis] - origin[axis]) / direction[axis];
        float b = (hi[axis] - origin[axis]) / direction[axis];
        if (a > b) std::swap(a, b);
        // The comparison is strict, so a ray entering exactly on an edge keeps the earlier axis
        // and reports one face.
        if (a > enter) {
            enter = a;
            enterAxis = axis;
        }
        exit = std::min(exit, b);
        if (enter > exit) return std::nullopt;
    }
    if (enterAxis < 0 || enter < 0.f) return std::nullopt;  // behind the ray, or the ray starts inside

    glm::vec3 localPoint = origin + direction * enter;
    glm::vec3 localNormal(0.f);
    localNormal[enterAxis] = direction[enterAxis] > 0.f ? -1.f : 1.f;
    RaycastHit3D hit;
    hit.point = node->TransformPoint(localPoint);
    // Measured between world points, so the limit holds in world units whatever the node's scale.
    hit.distance = glm::length(hit.point - ray.origin);
    if (hit.distance > maxDistance) return std::nullopt;
    // Normals go through the inverse transpose, so a squashed box still reports faces truly.
    hit.normal = glm::normalize(glm::transpose(glm::mat3(toLocal)) * localNormal);
    hit.node = GetNode();
    hit.collider = const_cast<BoxCollider3D*>(this);
    return hit;
}

void SphereCollider3D::Describe(TypeInfo<SphereCollider3D>& type) {
    type.Base<Collider3D>().Field("radius", &SphereCollider3D::radius_);
}

glm::vec3 SphereCollider3D::WorldCenter() const {
    return GetNode() ? GetNode()->TransformPoint(center_) : center_;
}

float SphereCollider3D::WorldRadius() const {
    if (!GetNode()) return std::abs(radius_);
    glm::vec3 scale = glm::abs(GetNode()->LossyScale());
    // A sphere stays a sphere under uneven scale: radius 0.5 with scale (1, -3, 2) gives 1.5.
    return std::abs(radius_) * std::max({scale.x, scale.y, scale.z});
}

// Solves t*t + 2bt + c = 0, which holds only for a unit direction. From (0, 0, -5) along +z at a
// unit sphere on the origin, b is -5 and c is 24, so the discriminant is 1 and the nearer root is
// 4.
std::optional<RaycastHit3D> SphereCollider3D::Intersect(const Ray3& ray, float maxDistance) const {
    const glm::vec3 centre = WorldCenter();
    const float radius = WorldRadius();
    const glm::vec3 offset = ray.origin - centre;
    const float c = glm::dot(offset, offset) - radius * radius;
    if (c <= 0.f) return std::nullopt;  // the ray starts inside
    const float b = glm::dot(offset, ray.direction);
    if (b > 0.f) return std::nullopt;  // heading away
    const float discriminant = b * b - c;
    if (discriminant < 0.f) return std::nullopt;
    const float distance = -b - std::sqrt(discriminant);
    if (distance > maxDistance) return std::nullopt;
    RaycastHit3D hit;
    hit.distance = distance;
    hit.point = ray.At(distance);
    // With zero radius the point can coincide with the centre, where normalising would give NaN.
    hit.normal = radius > 0.f ? glm::normalize(hit.point - centre) : -ray.direction;
    hit.node = GetNode();
    hit.collider = const_cast<SphereCollider3D*>(this);
    return hit;
}

}  // namespace engine

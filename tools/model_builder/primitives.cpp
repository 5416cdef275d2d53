#include "primitives.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace models {
namespace {

constexpr float kTau = 2.f * std::numbers::pi_v<float>;

// Projects onto the plane facing the polygon's dominant normal axis, so a tiling texture lies flat
// on every side of a shape without stretching.
glm::vec2 BoxProject(glm::vec3 p, glm::vec3 normal, float uvScale) {
    const glm::vec3 a = glm::abs(normal);
    glm::vec2 uv;
    if (a.y >= a.x && a.y >= a.z)
        uv = {p.x, p.z};
    else if (a.x >= a.z)
        uv = {p.z, p.y};
    else
        uv = {p.x, p.y};
    return uv * uvScale;
}

// Every face goes through here: it is turned to face away from the shape's inside point and
// gets its colour and texture coordinates.
void AddFace(Mesh& mesh, std::vector<glm::vec3> points, glm::vec3 inside, const ShapeDesc& desc) {
    if (points.size() < 3) return;
    glm::vec3 centre(0.f), normal(0.f);
    for (size_t i = 0; i < points.size(); ++i) {
        centre += points[i];
        normal += glm::cross(points[i], points[(i + 1) % points.size()]);
    }
    centre /= float(points.size());
    if (glm::length(normal) < 1e-9f) return;  // a face squeezed to nothing
    if (glm::dot(normal, centre - inside) < 0.f) {
        std::reverse(points.begin(), points.end());
        normal = -normal;
    }
    std::vector<Corner> corners;
    for (glm::vec3 p : points) corners.push_back({p, desc.colour, BoxProject(p, normal, desc.uvScale)});
    mesh.AddPolygon(corners);
}

Mesh Box(const ShapeDesc& desc) {
    Mesh mesh;
    const glm::vec3 h = desc.size * 0.5f;
    const float b = std::clamp(desc.bevel, 0.f, std::min({h.x, h.y, h.z}) * 0.95f);
    // A corner's point on the face across `axis`: full extent on that axis, pulled in by the bevel
    // on the other two.
    auto at = [&](glm::vec3 sign, int axis) {
        glm::vec3 p = sign * (h - glm::vec3(b));
        p[axis] = sign[axis] * h[axis];
        return p;
    };
    for (int axis = 0; axis < 3; ++axis)
        for (float s : {-1.f, 1.f}) {
            const int u = (axis + 1) % 3, v = (axis + 2) % 3;
            std::vector<glm::vec3> face;
            for (auto [su, sv] :
                 std::array<std::pair<float, float>, 4>{{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}}) {
                glm::vec3 sign;
                sign[axis] = s, sign[u] = su, sign[v] = sv;
                face.push_back(at(sign, axis));
            }
            AddFace(mesh, face, glm::vec3(0.f), desc);
        }
    if (b <= 0.f) return mesh;
    // The strips along the twelve edges, then the eight corner triangles.
    for (int along = 0; along < 3; ++along) {
        const int u = (along + 1) % 3, v = (along + 2) % 3;
        for (float su : {-1.f, 1.f})
            for (float sv : {-1.f, 1.f}) {
                glm::vec3 lo, hi;
                lo[along] = -1, hi[along] = 1;
                lo[u] = hi[u] = su, lo[v] = hi[v] = sv;
                AddFace(mesh, {at(lo, u), at(hi, u), at(hi, v), at(lo, v)}, glm::vec3(0.f), desc);
            }
    }
    for (float sx : {-1.f, 1.f})
        for (float sy : {-1.f, 1.f})
            for (float sz : {-1.f, 1.f}) {
                const glm::vec3 sign(sx, sy, sz);
                AddFace(mesh, {at(sign, 0), at(sign, 1), at(sign, 2)}, glm::vec3(0.f), desc);
            }
    return mesh;
}

Mesh Cylinder(const ShapeDesc& desc, float topRatio) {
    Mesh mesh;
    const int n = std::max(3, desc.segments);
    const glm::vec3 h = desc.size * 0.5f;
    std::vector<glm::vec3> bottom, top;
    for (int i = 0; i < n; ++i) {
        const float a = kTau * float(i) / float(n);
        const float x = std::cos(a), z = std::sin(a);
        bottom.push_back({x * h.x, -h.y, z * h.z});
        top.push_back({x * h.x * topRatio, h.y, z * h.z * topRatio});
    }
    const glm::vec3 inside(0.f, -h.y * 0.5f, 0.f);  // inside even when the top is a point
    AddFace(mesh, bottom, inside, desc);
    if (topRatio > 0.f) AddFace(mesh, top, inside, desc);
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        if (topRatio > 0.f)
            AddFace(mesh, {bottom[i], bottom[j], top[j], top[i]}, inside, desc);
        else
            AddFace(mesh, {bottom[i], bottom[j], glm::vec3(0.f, h.y, 0.f)}, inside, desc);
    }
    return mesh;
}

// Bands of latitude from the top pole down; a dome stops at the equator and closes with a flat base.
Mesh Sphere(const ShapeDesc& desc, bool dome) {
    Mesh mesh;
    const int n = std::max(3, desc.segments);
    const int rings = std::max(2, desc.rings);
    const glm::vec3 h = desc.size * 0.5f;
    // A dome's full height is its size: it spans -h.y to h.y with its base at the bottom.
    const int lastRing = dome ? rings / 2 : rings;
    auto point = [&](int ring, int i) {
        const float polar = std::numbers::pi_v<float> * float(ring) / float(rings);
        const float a = kTau * float(i) / float(n);
        const float r = std::sin(polar);
        if (dome)
            return glm::vec3(r * std::cos(a) * h.x, std::cos(polar) * 2.f * h.y - h.y, r * std::sin(a) * h.z);
        return glm::vec3(r * std::cos(a) * h.x, std::cos(polar) * h.y, r * std::sin(a) * h.z);
    };
    const glm::vec3 inside = dome ? glm::vec3(0.f, -h.y * 0.5f, 0.f) : glm::vec3(0.f);
    for (int ring = 0; ring < lastRing; ++ring)
        for (int i = 0; i < n; ++i) {
            const int j = (i + 1) % n;
            if (ring == 0)
                AddFace(mesh, {point(0, 0), point(1, i), point(1, j)}, inside, desc);
            else if (ring == rings - 1)
                AddFace(mesh, {point(ring, i), point(ring, j), point(rings, 0)}, inside, desc);
            else
                AddFace(mesh, {point(ring, i), point(ring, j), point(ring + 1, j), point(ring + 1, i)},
                        inside, desc);
        }
    if (dome) {
        std::vector<glm::vec3> base;
        for (int i = 0; i < n; ++i) base.push_back(point(lastRing, i));
        AddFace(mesh, base, inside, desc);
    }
    return mesh;
}

// A prism along z: `ridge` 0 puts the high edge above the -x side (a ramp), 0.5 in the middle (a roof).
Mesh Wedge(const ShapeDesc& desc, float ridge) {
    Mesh mesh;
    const glm::vec3 h = desc.size * 0.5f;
    const float rx = -h.x + ridge * desc.size.x;
    const std::array<glm::vec2, 3> section{glm::vec2(-h.x, -h.y), glm::vec2(h.x, -h.y), glm::vec2(rx, h.y)};
    const glm::vec3 inside((section[0].x + section[1].x + section[2].x) / 3.f, -h.y / 3.f, 0.f);
    std::vector<glm::vec3> front, back;
    for (glm::vec2 p : section) {
        front.push_back({p.x, p.y, -h.z});
        back.push_back({p.x, p.y, h.z});
    }
    AddFace(mesh, front, inside, desc);
    AddFace(mesh, back, inside, desc);
    for (int i = 0; i < 3; ++i) {
        const int j = (i + 1) % 3;
        AddFace(mesh, {front[i], front[j], back[j], back[i]}, inside, desc);
    }
    return mesh;
}

}  // namespace

bool ShapeFromName(const std::string& name, Shape& shape) {
    static const std::pair<const char*, Shape> kNames[] = {
        {"box", Shape::Box},       {"cylinder", Shape::Cylinder}, {"cone", Shape::Cone},
        {"sphere", Shape::Sphere}, {"dome", Shape::Dome},         {"wedge", Shape::Wedge},
        {"prism", Shape::Prism}};
    for (auto [n, s] : kNames)
        if (name == n) {
            shape = s;
            return true;
        }
    return false;
}

Mesh BuildShape(const ShapeDesc& desc) {
    switch (desc.shape) {
        case Shape::Box:
            return Box(desc);
        case Shape::Cylinder:
            return Cylinder(desc, std::max(0.f, desc.topRatio));
        case Shape::Cone:
            return Cylinder(desc, 0.f);
        case Shape::Sphere:
            return Sphere(desc, false);
        case Shape::Dome:
            return Sphere(desc, true);
        case Shape::Wedge:
            return Wedge(desc, 0.f);
        case Shape::Prism:
            return Wedge(desc, 0.5f);
    }
    return {};
}

}  // namespace models

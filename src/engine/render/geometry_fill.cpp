// Filled images: a bar that grows from one edge, or a clock sweep around the centre.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/render/geometry.h"
#include "engine/render/geometry_detail.h"

namespace engine {

using namespace geometry_detail;

namespace {

constexpr float kTau = 2.f * std::numbers::pi_v<float>;

/// The angle of the edge's middle, seen from the centre, in a y-up frame.
float OriginAngle(FillOrigin origin) {
    switch (origin) {
        case FillOrigin::Right:
            return 0.f;
        case FillOrigin::Top:
            return 0.25f * kTau;
        case FillOrigin::Left:
            return 0.5f * kTau;
        case FillOrigin::Bottom:
            break;
    }
    return 0.75f * kTau;
}

/// Where a ray from the centre at `angle` leaves the square [-1, 1]^2, as fractions 0..1 across.
/// The sweep is measured on the picture's own square, so 1/8 always reaches a corner.
glm::vec2 EdgePoint(float angle) {
    glm::vec2 d{std::cos(angle), std::sin(angle)};
    d /= std::max(std::abs(d.x), std::abs(d.y));
    return (d + 1.f) * 0.5f;
}

bool AppendBar(Mesh2D& mesh, const Sprite& sprite, const ImageShape& shape, const Fill& fill, float amount) {
    if (!Fits(mesh, 4)) return false;
    glm::vec2 t0{0.f}, t1{1.f};
    if (fill.method == FillMethod::Horizontal) {
        if (fill.origin == FillOrigin::Right)
            t0.x = 1.f - amount;
        else
            t1.x = amount;
    } else {
        if (fill.origin == FillOrigin::Top)
            t0.y = 1.f - amount;
        else
            t1.y = amount;
    }
    auto base = uint16_t(mesh.vertices.size());
    for (glm::vec2 t : {t0, glm::vec2(t1.x, t0.y), t1, glm::vec2(t0.x, t1.y)})
        mesh.vertices.push_back(MakeVertex(shape, t, sprite.UvAt(t)));
    for (uint16_t i : {0, 1, 2, 0, 2, 3}) mesh.indices.push_back(uint16_t(base + i));
    return true;
}

bool AppendSweep(Mesh2D& mesh, const Sprite& sprite, const ImageShape& shape, const Fill& fill,
                 float amount) {
    float start = OriginAngle(fill.origin);
    float sweep = amount * kTau;
    float sign = fill.clockwise ? -1.f : 1.f;

    // The outline of the covered part: the start ray, every corner passed, the end ray.
    std::vector<std::pair<float, glm::vec2>> rim{{0.f, EdgePoint(start)}};
    for (float corner : {0.125f, 0.375f, 0.625f, 0.875f}) {
        float along = std::fmod(sign * (corner * kTau - start) + 2.f * kTau, kTau);
        if (along > 0.f && along < sweep) rim.push_back({along, EdgePoint(corner * kTau)});
    }
    std::sort(rim.begin() + 1, rim.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    rim.push_back({sweep, EdgePoint(start + sign * sweep)});

    if (!Fits(mesh, rim.size() + 1)) return false;
    auto centre = uint16_t(mesh.vertices.size());
    mesh.vertices.push_back(MakeVertex(shape, {0.5f, 0.5f}, sprite.UvAt({0.5f, 0.5f})));
    for (const auto& [along, t] : rim) mesh.vertices.push_back(MakeVertex(shape, t, sprite.UvAt(t)));
    for (size_t i = 1; i < rim.size(); ++i) {
        mesh.indices.push_back(centre);
        mesh.indices.push_back(uint16_t(centre + i));
        mesh.indices.push_back(uint16_t(centre + i + 1));
    }
    return true;
}

}  // namespace

bool AppendFilled(Mesh2D& mesh, const Sprite& sprite, const ImageShape& shape, const Fill& fill) {
    float amount = std::clamp(std::isfinite(fill.amount) ? fill.amount : 0.f, 0.f, 1.f);
    if (amount <= 0.f) return true;  // nothing to show is not a failure
    if (fill.method == FillMethod::Radial360) return AppendSweep(mesh, sprite, shape, fill, amount);
    return AppendBar(mesh, sprite, shape, fill, amount);
}

}  // namespace engine

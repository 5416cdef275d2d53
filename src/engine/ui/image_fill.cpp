// Radial fills that turn about a corner or an edge's middle: a fan from that point over the
// swept part of the picture. Angles are measured across the picture's own unit square, so half a
// quarter-turn always reaches the opposite corner whatever the rect's shape.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/ui/image.h"

namespace engine {
namespace {

constexpr float kTau = 2.f * std::numbers::pi_v<float>;

/// Where a ray from `from` (inside or on the unit square) leaves the square.
glm::vec2 Exit(glm::vec2 from, float angle) {
    glm::vec2 d{std::cos(angle), std::sin(angle)};
    // A ray along an edge must run along it: sin(2 pi) is not quite 0, and a hair's slope out of
    // the square would end the ray where it starts.
    for (int axis = 0; axis < 2; ++axis)
        if (std::abs(d[axis]) < 1e-5f) d[axis] = 0.f;
    float t = 1e9f;
    for (int axis = 0; axis < 2; ++axis) {
        if (d[axis] > 0.f) t = std::min(t, (1.f - from[axis]) / d[axis]);
        if (d[axis] < 0.f) t = std::min(t, -from[axis] / d[axis]);
    }
    return glm::clamp(from + d * t, glm::vec2(0.f), glm::vec2(1.f));
}

Vertex At(const Sprite& sprite, const ImageShape& shape, glm::vec2 t) {
    glm::vec4 world = shape.transform * glm::vec4(shape.rect.At(t), 0.f, 1.f);
    return {glm::vec3(world), sprite.UvAt(t), shape.colour, t};
}

}  // namespace

bool AppendRadialFill(Mesh2D& mesh, const Sprite& sprite, const ImageShape& shape, ImageFillMethod method,
                      int origin, float amount, bool clockwise) {
    amount = std::isfinite(amount) ? std::clamp(amount, 0.f, 1.f) : 0.f;
    if (amount <= 0.f) return true;
    origin = std::clamp(origin, 0, 3);
    glm::vec2 pivot;
    float low, span;  // the covered directions run from `low` to `low + span`, counter-clockwise
    if (method == ImageFillMethod::Radial90) {
        static constexpr std::array<glm::vec2, 4> kCorners{glm::vec2(0, 0), {0, 1}, {1, 1}, {1, 0}};
        static constexpr std::array<float, 4> kLow{0.f, 0.75f, 0.5f, 0.25f};
        pivot = kCorners[size_t(origin)];
        low = kLow[size_t(origin)] * kTau;
        span = 0.25f * kTau;
    } else {
        static constexpr std::array<glm::vec2, 4> kMiddles{
            glm::vec2(0.5f, 0), {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
        static constexpr std::array<float, 4> kLow{0.f, 0.75f, 0.5f, 0.25f};
        pivot = kMiddles[size_t(origin)];
        low = kLow[size_t(origin)] * kTau;
        span = 0.5f * kTau;
    }
    // Clockwise starts at the counter-clockwise end of the span and turns the other way.
    const float sign = clockwise ? -1.f : 1.f;
    const float start = clockwise ? low + span : low;
    const float sweep = amount * span;

    std::vector<std::pair<float, glm::vec2>> rim{{0.f, Exit(pivot, start)}};
    for (glm::vec2 corner : {glm::vec2(0, 0), glm::vec2(1, 0), glm::vec2(1, 1), glm::vec2(0, 1)}) {
        glm::vec2 to = corner - pivot;
        if (glm::dot(to, to) < 1e-12f) continue;
        float along = std::fmod(sign * (std::atan2(to.y, to.x) - start) + 2.f * kTau, kTau);
        if (along > 1e-5f && along < sweep - 1e-5f) rim.push_back({along, corner});
    }
    std::sort(rim.begin() + 1, rim.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    rim.push_back({sweep, Exit(pivot, start + sign * sweep)});

    if (mesh.vertices.size() + rim.size() + 1 > 65536) return false;
    auto centre = uint16_t(mesh.vertices.size());
    mesh.vertices.push_back(At(sprite, shape, pivot));
    for (const auto& [along, t] : rim) mesh.vertices.push_back(At(sprite, shape, t));
    for (size_t i = 1; i < rim.size(); ++i) {
        mesh.indices.push_back(centre);
        mesh.indices.push_back(uint16_t(centre + i));
        mesh.indices.push_back(uint16_t(centre + i + 1));
    }
    return true;
}

}  // namespace engine

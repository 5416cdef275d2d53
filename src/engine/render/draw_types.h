#pragma once
// The small value types that geometry and draw submission share.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <vector>

namespace engine {

/// An axis-aligned rectangle: corner (x, y) and extent. Its y axis points wherever its space's
/// does; the render folder's own spaces point up.
struct FloatRect {
    float x = 0.f;
    float y = 0.f;
    float width = 0.f;
    float height = 0.f;

    glm::vec2 Min() const { return {x, y}; }
    glm::vec2 Max() const { return {x + width, y + height}; }
    /// The point at fractions `t` of the way across (0, 0 is the corner, 1, 1 the opposite one).
    glm::vec2 At(glm::vec2 t) const { return {x + t.x * width, y + t.y * height}; }
    bool operator==(const FloatRect&) const = default;
};

/// Whole pixels: x, y of the top-left corner in window pixels.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const PixelRect&) const = default;
};

struct Vertex {
    glm::vec3 position{0.f};
    glm::vec2 uv{0.f};
    /// Straight-alpha RGBA multiplied into the texture; the shader premultiplies it.
    glm::vec4 colour{1.f};
    /// Where the vertex lies across the drawn rectangle, 0..1 from its bottom-left corner. Effects
    /// that sweep over a sprite (a shine band) use it, since atlas uvs say nothing about the shape.
    glm::vec2 local{0.f};
};

/// Vertices and triangles of one drawable, indices counting from its own first vertex.
struct Mesh2D {
    std::vector<Vertex> vertices{};
    std::vector<uint16_t> indices{};

    void Clear() {
        vertices.clear();
        indices.clear();
    }
    bool Empty() const { return indices.empty(); }
};

}  // namespace engine

#pragma once
// Pieces the geometry builders share; not for use outside them.
#include "engine/render/geometry.h"

namespace engine::geometry_detail {

constexpr size_t kMaxVertices = 65536;

inline bool Fits(const Mesh2D& mesh, size_t more) { return mesh.vertices.size() + more <= kMaxVertices; }

/// The vertex at fraction `t` across the shape's rectangle, showing texture coordinate `uv`.
inline Vertex MakeVertex(const ImageShape& shape, glm::vec2 t, glm::vec2 uv) {
    glm::vec4 world = shape.transform * glm::vec4(shape.rect.At(t), 0.f, 1.f);
    return {glm::vec3(world), uv, shape.colour, t};
}

}  // namespace engine::geometry_detail

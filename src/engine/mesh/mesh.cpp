/*
 * Checks and stores triangle data on the CPU, then copies it to GL buffers when it is first bound.
 * The constructor is private, so every mesh passes through Create, and drawing can rely on each
 * index naming a vertex. The GL names are mutable caches tied to a context generation: Bind and
 * ReleaseGpu compare it with the current one to tell live buffers from those of a lost context.
 */
#include "engine/mesh/mesh.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstddef>
#include <glm/geometric.hpp>

#include "engine/render/gl.h"

namespace engine {

std::shared_ptr<Mesh> Mesh::Create(std::vector<MeshVertex> vertices, std::vector<uint32_t> indices,
                                   std::string* error) {
    // No indices at all pass this check: an empty mesh is valid here, and Bind refuses it later.
    if (indices.size() % 3 != 0) {
        if (error) *error = fmt::format("{} indices are not whole triangles", indices.size());
        return nullptr;
    }
    for (uint32_t index : indices) {
        if (index >= vertices.size()) {
            if (error) *error = fmt::format("index {} passes the {} vertices", index, vertices.size());
            return nullptr;
        }
    }
    std::shared_ptr<Mesh> mesh(new Mesh());
    if (!vertices.empty()) {
        // Starting from the first vertex instead of zero keeps the origin out of the box: x values
        // 2 and 5 give 2 to 5, not 0 to 5.
        mesh->boundsMin_ = mesh->boundsMax_ = vertices.front().position;
        for (const MeshVertex& v : vertices) {
            mesh->boundsMin_ = glm::min(mesh->boundsMin_, v.position);
            mesh->boundsMax_ = glm::max(mesh->boundsMax_, v.position);
        }
    }
    mesh->vertices_ = std::move(vertices);
    mesh->indices_ = std::move(indices);
    return mesh;
}

// Indices are used unchecked, so the caller must have ranged them. Corners come out in index
// order: 4 vertices with 6 indices give 6 vertices, to be drawn with indices 0 to 5.
std::vector<MeshVertex> Mesh::FlatShaded(std::span<const MeshVertex> vertices,
                                         std::span<const uint32_t> indices) {
    std::vector<MeshVertex> out;
    out.reserve(indices.size());
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        MeshVertex a = vertices[indices[i]], b = vertices[indices[i + 1]], c = vertices[indices[i + 2]];
        glm::vec3 cross = glm::cross(b.position - a.position, c.position - a.position);
        float length = glm::length(cross);
        // A sliver with no area keeps whatever normal it had rather than a NaN.
        if (length > 1e-12f) a.normal = b.normal = c.normal = cross / length;
        out.push_back(a);
        out.push_back(b);
        out.push_back(c);
    }
    return out;
}

Mesh::~Mesh() { ReleaseGpu(); }

void Mesh::ReleaseGpu() const {
    // Buffers of a context that is gone went with it.
    if (generation_ == gl::ContextGeneration()) {
        if (vao_) glDeleteVertexArrays(1, &vao_);
        if (vertexBuffer_) glDeleteBuffers(1, &vertexBuffer_);
        if (indexBuffer_) glDeleteBuffers(1, &indexBuffer_);
    }
    vao_ = vertexBuffer_ = indexBuffer_ = 0;
}

bool Mesh::Bind() const {
    if (indices_.empty()) return false;
    if (vao_ && generation_ == gl::ContextGeneration()) {
        glBindVertexArray(vao_);
        return true;
    }
    // ReleaseGpu must run before the new generation is stored. In the other order, stale names
    // would pass for current ones and delete unrelated objects of the new context.
    ReleaseGpu();
    generation_ = gl::ContextGeneration();
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices_.size() * sizeof(MeshVertex)), vertices_.data(),
                 GL_STATIC_DRAW);
    // The vertex array remembers this binding, so it has to be made while vao_ is bound; later
    // draws then need only the vertex array.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices_.size() * sizeof(uint32_t)), indices_.data(),
                 GL_STATIC_DRAW);
    auto attribute = [](unsigned slot, int size, size_t offset) {
        glEnableVertexAttribArray(slot);
        glVertexAttribPointer(slot, size, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                              reinterpret_cast<const void*>(offset));
    };
    attribute(kSlotPosition, 3, offsetof(MeshVertex, position));
    attribute(kSlotUv, 2, offsetof(MeshVertex, uv));
    attribute(kSlotColour, 4, offsetof(MeshVertex, colour));
    attribute(kSlotNormal, 3, offsetof(MeshVertex, normal));
    return true;
}

}  // namespace engine

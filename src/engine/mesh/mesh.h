#pragma once
// A triangle mesh for the 3D layer: positions, normals, texture coordinates and vertex colours,
// with indices into them. The data lives on the CPU; the GPU buffers are made the first time the
// mesh is drawn, on the thread that draws, so meshes load before any window exists.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

struct MeshVertex {
    glm::vec3 position{0.f};
    glm::vec3 normal{0.f, 1.f, 0.f};
    /// v grows upwards in the picture, as modelling tools write it.
    glm::vec2 uv{0.f};
    /// Straight-alpha RGBA multiplied into the surface.
    glm::vec4 colour{1.f};
};

class Mesh {
public:
    /// A mesh of whole triangles whose indices all name a vertex; null with the reason otherwise.
    static std::shared_ptr<Mesh> Create(std::vector<MeshVertex> vertices, std::vector<uint32_t> indices,
                                        std::string* error = nullptr);
    /// The same triangles with a vertex of their own each, their normals facing out of the face
    /// (counter-clockwise seen from the front): the faceted look of a low-polygon model.
    static std::vector<MeshVertex> FlatShaded(std::span<const MeshVertex> vertices,
                                              std::span<const uint32_t> indices);
    ~Mesh();
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    const std::vector<MeshVertex>& Vertices() const { return vertices_; }
    const std::vector<uint32_t>& Indices() const { return indices_; }
    size_t TriangleCount() const { return indices_.size() / 3; }
    /// The corners of the box around every vertex (both zero for an empty mesh).
    glm::vec3 BoundsMin() const { return boundsMin_; }
    glm::vec3 BoundsMax() const { return boundsMax_; }

    /// Binds the mesh's vertex array for drawing, making its buffers first when the current GL
    /// context has none of them yet. Needs a current context; false for an empty mesh.
    bool Bind() const;

    /// The vertex attribute slots the mesh binds (the lit mesh shader reads these).
    enum Slot : unsigned { kSlotPosition = 0, kSlotUv = 1, kSlotColour = 2, kSlotNormal = 3 };

private:
    Mesh() = default;
    void ReleaseGpu() const;

    std::vector<MeshVertex> vertices_;
    std::vector<uint32_t> indices_;
    glm::vec3 boundsMin_{0.f};
    glm::vec3 boundsMax_{0.f};
    mutable unsigned vao_ = 0;
    mutable unsigned vertexBuffer_ = 0;
    mutable unsigned indexBuffer_ = 0;
    mutable uint64_t generation_ = 0;
};

}  // namespace engine

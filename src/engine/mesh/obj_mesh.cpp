/*
 * Turns OBJ text into a Mesh. The file loader reads everything into memory and passes it to the
 * parser, which lets tinyobj split the faces, merges equal corners into shared vertices, and falls
 * back to flat shading when normals are lacking. Mesh::Create makes the final check, and each
 * failure comes back as null with a reason.
 */
#include "engine/mesh/obj_mesh.h"

#include <fmt/format.h>
#include <tiny_obj_loader.h>

#include <fstream>
#include <glm/geometric.hpp>
#include <map>
#include <sstream>
#include <tuple>

namespace engine {
namespace {

// The index must be checked by the caller; index 2 reads values 6, 7 and 8.
glm::vec3 Triple(const std::vector<tinyobj::real_t>& values, int index) {
    size_t at = size_t(index) * 3;
    return {values[at], values[at + 1], values[at + 2]};
}

}  // namespace

std::shared_ptr<Mesh> ParseObjMesh(std::string_view text, std::string* error) {
    tinyobj::attrib_t attrib;
    std::vector<tinyobj::shape_t> shapes;
    std::vector<tinyobj::material_t> materials;
    std::string warn, err;
    std::istringstream stream{std::string(text)};
    // The null is the material reader. The two flags ask for faces split into triangles and for
    // white vertex colours where the file gives none.
    if (!tinyobj::LoadObj(&attrib, &shapes, &materials, &warn, &err, &stream, nullptr, true, true)) {
        if (error) *error = err.empty() ? "not a readable OBJ mesh" : err;
        return nullptr;
    }
    const bool coloured = attrib.colors.size() == attrib.vertices.size();
    const int vertexCount = int(attrib.vertices.size() / 3);
    const int uvCount = int(attrib.texcoords.size() / 2);
    const int normalCount = int(attrib.normals.size() / 3);

    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;
    std::map<std::tuple<int, int, int>, uint32_t> shared;
    bool allNormals = true;
    for (const tinyobj::shape_t& shape : shapes) {
        for (const tinyobj::index_t& corner : shape.mesh.indices) {
            if (corner.vertex_index < 0 || corner.vertex_index >= vertexCount) {
                if (error)
                    *error =
                        fmt::format("a face names vertex {} of {}", corner.vertex_index + 1, vertexCount);
                return nullptr;
            }
            // A bad position index fails the whole mesh, but a missing or too large uv or normal
            // index only becomes -1, and the vertex keeps its default.
            const int uv = corner.texcoord_index < uvCount ? corner.texcoord_index : -1;
            const int normal = corner.normal_index < normalCount ? corner.normal_index : -1;
            allNormals = allNormals && normal >= 0;
            // Corners share a vertex only when position, uv and normal all agree. A flat square
            // split into two triangles has 6 corners but 4 vertices, while a cube corner with
            // three face normals needs three.
            auto key = std::make_tuple(corner.vertex_index, uv, normal);
            if (auto it = shared.find(key); it != shared.end()) {
                indices.push_back(it->second);
                continue;
            }
            MeshVertex v;
            v.position = Triple(attrib.vertices, corner.vertex_index);
            if (coloured) v.colour = glm::vec4(Triple(attrib.colors, corner.vertex_index), 1.f);
            if (uv >= 0) v.uv = {attrib.texcoords[size_t(uv) * 2], attrib.texcoords[size_t(uv) * 2 + 1]};
            if (normal >= 0) v.normal = glm::normalize(Triple(attrib.normals, normal));
            // The size before the push is the index the new vertex will have.
            shared.emplace(key, uint32_t(vertices.size()));
            indices.push_back(uint32_t(vertices.size()));
            vertices.push_back(v);
        }
    }
    if (indices.empty()) {
        if (error) *error = "the mesh has no faces";
        return nullptr;
    }
    // One corner without a normal is enough to flatten the whole model. FlatShaded gives each
    // corner its own vertex in index order, so the new indices simply count up from 0.
    if (!allNormals) {
        vertices = Mesh::FlatShaded(vertices, indices);
        indices.resize(vertices.size());
        for (size_t i = 0; i < indices.size(); ++i) indices[i] = uint32_t(i);
    }
    return Mesh::Create(std::move(vertices), std::move(indices), error);
}

std::shared_ptr<Mesh> LoadObjMesh(const std::string& path, std::string* error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        if (error) *error = fmt::format("cannot open {}", path);
        return nullptr;
    }
    std::ostringstream text;
    text << file.rdbuf();
    // A string of its own, so that the path can be put in front of the parser's reason.
    std::string why;
    auto mesh = ParseObjMesh(text.str(), &why);
    if (!mesh) {
        if (error) *error = fmt::format("{}: {}", path, why);
        return nullptr;
    }
    return mesh;
}

}  // namespace engine

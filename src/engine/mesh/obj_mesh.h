#pragma once
// Meshes from Wavefront OBJ text: triangles (larger faces are split), "vt" coordinates, "vn"
// normals and vertex colours written as "v x y z r g b". A model without normals is shaded flat.
// Material libraries are ignored: colour comes from the vertices and the renderer's textures.
#include <memory>
#include <string>
#include <string_view>

#include "engine/mesh/mesh.h"

namespace engine {

/// Null with the reason when the text is not a mesh (or has no triangles).
std::shared_ptr<Mesh> ParseObjMesh(std::string_view text, std::string* error = nullptr);
/// The same from a file; the error names it.
std::shared_ptr<Mesh> LoadObjMesh(const std::string& path, std::string* error = nullptr);

}  // namespace engine

#pragma once
// Wavefront OBJ out: "v x y z r g b" (colours 0..1, as authored), "vt u v", one "vn" per flat face.
#include <string>

#include "mesh.h"

namespace models {

std::string ToObj(const Mesh& mesh, const std::string& objectName);

}  // namespace models

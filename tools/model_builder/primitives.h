#pragma once
// The solid shapes a recipe is made of. Each is closed and convex, built at its final size (so a bevel
// or a texture keeps its size in metres however the shape is stretched), centred on the origin, and
// textured by projecting its local coordinates onto the plane its face turns to most.
#include <string>

#include "mesh.h"

namespace models {

enum class Shape { Box, Cylinder, Cone, Sphere, Dome, Wedge, Prism };

struct ShapeDesc {
    Shape shape = Shape::Box;
    glm::vec3 size{1.f};  // full extent on each axis
    glm::vec3 colour{1.f};
    float uvScale = 1.f;   // texture repeats a metre
    float bevel = 0.f;     // box only: chamfer width in metres
    int segments = 12;     // round shapes: sides around
    int rings = 6;         // spheres: bands from pole to pole
    float topRatio = 1.f;  // cylinder: top radius over bottom radius (0 makes a cone)
};

/// Shape names as recipes write them; false for an unknown name.
bool ShapeFromName(const std::string& name, Shape& shape);

Mesh BuildShape(const ShapeDesc& desc);

}  // namespace models

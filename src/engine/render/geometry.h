#pragma once
// Builders that turn a sprite and a rectangle into triangles: plain, nine-sliced, filled (a bar or
// a clock sweep) and tiled. Each appends to a mesh so that a component can keep one mesh and
// rebuild it only when something changed.
#include <glm/mat4x4.hpp>

#include "engine/render/draw_types.h"
#include "engine/render/sprite.h"

namespace engine {

/// Where and how an image is drawn: the rectangle in the node's local space (units for sprites,
/// pixels for UI), a colour multiplied into the picture, and the node's transform.
struct ImageShape {
    FloatRect rect;
    glm::vec4 colour{1.f};
    glm::mat4 transform{1.f};
};

enum class FillMethod { Horizontal, Vertical, Radial360 };
/// Where the fill starts. Horizontal uses Left/Right, vertical Bottom/Top, radial any of the four
/// (the sweep begins at that edge's middle).
enum class FillOrigin { Bottom, Right, Top, Left };

struct Fill {
    FillMethod method = FillMethod::Horizontal;
    FillOrigin origin = FillOrigin::Left;
    bool clockwise = true;
    /// 0 shows nothing, 1 the whole image.
    float amount = 1.f;
};

/// Geometry builders return false when they appended nothing or less than asked, because the mesh
/// would pass the 65,536 vertices its 16-bit indices can reach.
bool AppendQuad(Mesh2D& mesh, const ImageShape& shape, const FloatRect& uv);
bool AppendSimple(Mesh2D& mesh, const Sprite& sprite, const ImageShape& shape);
/// The corners keep their size (border pixels x `borderScale` in the rectangle's units) and the
/// edges and centre stretch; borders shrink together when the rectangle is smaller than they are.
bool AppendSliced(Mesh2D& mesh, const Sprite& sprite, const ImageShape& shape, float borderScale = 1.f,
                  bool fillCentre = true);
bool AppendFilled(Mesh2D& mesh, const Sprite& sprite, const ImageShape& shape, const Fill& fill);
/// Repeats the picture at its own size times `tileScale` (in the rectangle's units per pixel) from
/// the bottom-left corner, cutting the last row and column.
bool AppendTiled(Mesh2D& mesh, const Sprite& sprite, const ImageShape& shape, float tileScale = 1.f);

}  // namespace engine

/*
 * Turns a sprite and a rectangle into quads appended to a mesh, each made of four vertices and six
 * indices. Corners are worked out as fractions 0..1 of the rectangle, which MakeVertex turns into
 * transformed points. Sliced and tiled images fall back to one plain quad when there is no border
 * to keep or no size to divide by. Room is checked before the first vertex is pushed, because
 * PushCell checks nothing itself.
 */
#include "engine/render/geometry.h"

#include "engine/render/geometry_detail.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/platform/log.h"

namespace engine {

using namespace geometry_detail;

namespace {

/// A quad over the fractions [t0, t1] of the rectangle, showing the same fractions of the frame.
void PushCell(Mesh2D& mesh, const Sprite& sprite, const ImageShape& shape, glm::vec2 t0, glm::vec2 t1,
              glm::vec2 uv0, glm::vec2 uv1) {
    // Taken before the pushes, so the indices reach this quad's own vertices; without the caller's
    // room check, base + i could wrap past 65,535.
    auto base = uint16_t(mesh.vertices.size());
    const glm::vec2 corners[4] = {{t0.x, t0.y}, {t1.x, t0.y}, {t1.x, t1.y}, {t0.x, t1.y}};
    const glm::vec2 uvs[4] = {{uv0.x, uv0.y}, {uv1.x, uv0.y}, {uv1.x, uv1.y}, {uv0.x, uv1.y}};
    for (int i = 0; i < 4; ++i) mesh.vertices.push_back(MakeVertex(shape, corners[i], sprite.UvAt(uvs[i])));
    for (uint16_t i : {0, 1, 2, 0, 2, 3}) mesh.indices.push_back(uint16_t(base + i));
}

}  // namespace

bool AppendQuad(Mesh2D& mesh, const ImageShape& shape, const FloatRect& uv) {
    if (!Fits(mesh, 4)) return false;
    auto base = uint16_t(mesh.vertices.size());
    for (glm::vec2 t : {glm::vec2(0, 0), glm::vec2(1, 0), glm::vec2(1, 1), glm::vec2(0, 1)})
        mesh.vertices.push_back(MakeVertex(shape, t, uv.At(t)));
    for (uint16_t i : {0, 1, 2, 0, 2, 3}) mesh.indices.push_back(uint16_t(base + i));
    return true;
}

bool AppendSimple(Mesh2D& mesh, const Sprite& sprite, const ImageShape& shape) {
    return AppendQuad(mesh, shape, sprite.uv);
}

bool AppendSliced(Mesh2D& mesh, const Sprite& sprite, const ImageShape& shape, float borderScale,
                  bool fillCentre) {
    if (!sprite.HasBorder() || sprite.size.x <= 0.f || sprite.size.y <= 0.f)
        return AppendSimple(mesh, sprite, shape);
    float w = std::abs(shape.rect.width), h = std::abs(shape.rect.height);
    glm::vec4 b = sprite.border * borderScale;  // left, bottom, right, top in rectangle units
    // Each axis shrinks on its own. Borders of 40 and 40 in a width of 40 give k = 0.5, so both
    // become 20 and the centre column has no width left.
    if (b.x + b.z > w && b.x + b.z > 0.f) {
        float k = w / (b.x + b.z);
        b.x *= k;
        b.z *= k;
    }
    if (b.y + b.w > h && b.y + b.w > 0.f) {
        float k = h / (b.y + b.w);
        b.y *= k;
        b.w *= k;
    }
    // Cut lines as fractions of the rectangle and of the frame.
    std::array<float, 4> tx{0.f, w > 0 ? b.x / w : 0.f, w > 0 ? 1.f - b.z / w : 1.f, 1.f};
    std::array<float, 4> ty{0.f, h > 0 ? b.y / h : 0.f, h > 0 ? 1.f - b.w / h : 1.f, 1.f};
    // The frame is cut by the unscaled border. With a border of 20, a sprite 100 wide and a
    // rectangle 400 wide at scale 1, the first cut is 0.05 of the rectangle but 0.2 of the frame,
    // which keeps the corner its size.
    std::array<float, 4> ux{0.f, sprite.border.x / sprite.size.x, 1.f - sprite.border.z / sprite.size.x, 1.f};
    std::array<float, 4> uy{0.f, sprite.border.y / sprite.size.y, 1.f - sprite.border.w / sprite.size.y, 1.f};
    // Asks for all nine cells at four vertices each, even if some are skipped below.
    if (!Fits(mesh, 36)) return false;
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            if (row == 1 && col == 1 && !fillCentre) continue;
            if (tx[col + 1] <= tx[col] || ty[row + 1] <= ty[row]) continue;
            PushCell(mesh, sprite, shape, {tx[col], ty[row]}, {tx[col + 1], ty[row + 1]}, {ux[col], uy[row]},
                     {ux[col + 1], uy[row + 1]});
        }
    }
    return true;
}

bool AppendTiled(Mesh2D& mesh, const Sprite& sprite, const ImageShape& shape, float tileScale) {
    glm::vec2 tile = sprite.size * tileScale;
    float w = std::abs(shape.rect.width), h = std::abs(shape.rect.height);
    if (tile.x <= 0.f || tile.y <= 0.f || w <= 0.f || h <= 0.f) return AppendSimple(mesh, sprite, shape);
    double columns = std::ceil(w / tile.x), rows = std::ceil(h / tile.y);
    // Room is counted in whole quads; the inner min keeps the unsigned subtraction from wrapping.
    size_t room = (kMaxVertices - std::min(kMaxVertices, mesh.vertices.size())) / 4;
    bool complete = true;
    if (columns * rows > double(room)) {
        // Bigger tiles rather than a hole: the picture still covers the rectangle.
        Problems::Report(fmt::format("tiling '{}' needs {} tiles; drawn with fewer, larger tiles",
                                     sprite.name, columns * rows));
        // Growing both sides by g divides the count by about g squared, so four times too many
        // tiles gives a growth of 2. Rounding up to whole tiles can still exceed the room, hence
        // the second check.
        double grow = std::sqrt(columns * rows / double(std::max<size_t>(room, 1)));
        tile *= float(grow) * 1.001f;
        columns = std::ceil(w / tile.x);
        rows = std::ceil(h / tile.y);
        complete = false;
        if (columns * rows > double(room)) return false;
    }
    glm::vec2 step{tile.x / w, tile.y / h};
    for (int row = 0; row < int(rows); ++row) {
        for (int col = 0; col < int(columns); ++col) {
            // Both edges from the tile's index, so neighbours share them exactly and leave no seam.
            glm::vec2 t0{float(col) * step.x, float(row) * step.y};
            glm::vec2 t1 =
                glm::min(glm::vec2(float(col + 1) * step.x, float(row + 1) * step.y), glm::vec2(1.f));
            // A cut tile shows only part of the frame: width 250 with tiles of 100 gives a step of
            // 0.4, so the third column runs from 0.8 to 1 and its uv ends at 0.5.
            PushCell(mesh, sprite, shape, t0, t1, {0.f, 0.f}, (t1 - t0) / step);
        }
    }
    return complete;
}

}  // namespace engine

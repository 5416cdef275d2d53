/*
 * Checks the functions that append sprite shapes to a mesh: plain quads, partly filled,
 * nine-sliced and tiled ones. The Geometry tests look at the numbers, comparing covered area, cut
 * lines, texture coordinates and the index limit without drawing. The GeometryPixels tests submit
 * such meshes to the renderer and read pixels back, which also catches a shape of the right area
 * in the wrong place.
 */
#include <cmath>
#include <numbers>

#include "render_fixture.h"

namespace engine::test {
namespace {

/// Area covered by a mesh's triangles, in the rectangle's units.
double Area(const Mesh2D& mesh) {
    double area = 0.0;
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        glm::vec3 a = mesh.vertices[mesh.indices[i]].position,
                  b = mesh.vertices[mesh.indices[i + 1]].position,
                  c = mesh.vertices[mesh.indices[i + 2]].position;
        // Half the cross product of two sides, made positive so that the winding order does not
        // matter. Overlapping triangles are counted twice, so an overlap shows up as too much
        // area.
        area += std::abs(double(b.x - a.x) * double(c.y - a.y) - double(c.x - a.x) * double(b.y - a.y)) * 0.5;
    }
    return area;
}

// Makes a sprite without a texture, leaving its other fields at their defaults. The fixture tests
// below call another Frame, which takes a drawing lambda and returns an image.
Sprite Frame(glm::vec2 size, glm::vec4 border = glm::vec4(0.f)) {
    Sprite sprite;
    sprite.size = size;
    sprite.border = border;
    return sprite;
}

TEST(Geometry, RadialFillCoversTheSweptShareOfTheSquare) {
    // On the picture's own square the swept area from an edge's middle is tan(angle)/8 until the
    // first corner, then grows by an eighth per further 45 degrees.
    auto expected = [](float amount) {
        // For 0.3 this gives 2.4 eighths: two whole ones and 0.4 * 45 = 18 degrees towards a
        // corner, so 0.25 + tan(18)/8 = 0.2906. For 0.7 it gives 5.6: five whole ones and 27
        // degrees away from a corner, so 0.625 + (1 - tan(18))/8 = 0.7094.
        float eighths = amount * 8.f, whole = std::floor(eighths);
        float rest = (eighths - whole) * std::numbers::pi_v<float> / 4.f;  // angle past the last eighth
        bool towardCorner = int(whole) % 2 == 0;
        float part = towardCorner ? std::tan(rest) / 8.f
                                  : (1.f - std::tan(std::numbers::pi_v<float> / 4.f - rest)) / 8.f;
        return whole / 8.f + part;
    };
    for (FillOrigin origin : {FillOrigin::Bottom, FillOrigin::Right, FillOrigin::Top, FillOrigin::Left}) {
        for (bool clockwise : {true, false}) {
            // 0.125 ends exactly on a corner, 0.25 and 0.5 on the middle of an edge, and 1 closes
            // the full turn. The others stop partway along an edge.
            for (float amount : {0.1f, 0.125f, 0.25f, 0.3f, 0.5f, 0.7f, 0.99f, 1.f}) {
                Mesh2D mesh;
                ASSERT_TRUE(AppendFilled(mesh, Frame({10, 10}), {{0, 0, 10, 10}},
                                         {FillMethod::Radial360, origin, clockwise, amount}));
                EXPECT_NEAR(Area(mesh) / 100.f, expected(amount), 1e-4f)
                    << "origin " << int(origin) << " clockwise " << clockwise << " amount " << amount;
            }
        }
    }
    Mesh2D none;
    // Filling nothing counts as success: the call returns true and the mesh stays empty.
    EXPECT_TRUE(AppendFilled(none, Frame({10, 10}), {{0, 0, 10, 10}},
                             {FillMethod::Radial360, FillOrigin::Top, true, 0.f}));
    EXPECT_TRUE(none.Empty());
}

TEST(Geometry, BarFillGrowsFromItsOriginWithMatchingUvs) {
    struct Case {
        FillMethod method;
        FillOrigin origin;
        FloatRect covered;  // as fractions of the rectangle
    };
    for (auto [method, origin, covered] : {Case{FillMethod::Horizontal, FillOrigin::Left, {0, 0, 0.3f, 1}},
                                           {FillMethod::Horizontal, FillOrigin::Right, {0.7f, 0, 0.3f, 1}},
                                           {FillMethod::Vertical, FillOrigin::Bottom, {0, 0, 1, 0.3f}},
                                           {FillMethod::Vertical, FillOrigin::Top, {0, 0.7f, 1, 0.3f}}}) {
        Mesh2D mesh;
        Sprite sprite = Frame({20, 40});
        // The negative height makes v fall as y rises. A bar filled to 0.3 from the right starts
        // at x = 14, where u must be 0.5 + 0.7 * 0.25 = 0.675; squeezing the whole frame into the
        // bar would give 0.5 there.
        sprite.uv = {0.5f, 0.5f, 0.25f, -0.5f};
        AppendFilled(mesh, sprite, {{0, 0, 20, 40}}, {method, origin, true, 0.3f});
        ASSERT_EQ(mesh.vertices.size(), 4u);
        // The bounds start inside out, so the first vertex replaces both.
        glm::vec2 lo(1e9f), hi(-1e9f);
        for (const Vertex& v : mesh.vertices) {
            lo = glm::min(lo, glm::vec2(v.position));
            hi = glm::max(hi, glm::vec2(v.position));
            // Each vertex shows the part of the frame it stands over.
            glm::vec2 t = glm::vec2(v.position) / glm::vec2(20, 40);
            EXPECT_NEAR(v.uv.x, 0.5f + t.x * 0.25f, 1e-5f);
            EXPECT_NEAR(v.uv.y, 0.5f - t.y * 0.5f, 1e-5f);
        }
        EXPECT_NEAR(lo.x, covered.x * 20, 1e-4f);
        EXPECT_NEAR(lo.y, covered.y * 40, 1e-4f);
        EXPECT_NEAR(hi.x - lo.x, covered.width * 20, 1e-4f);
        EXPECT_NEAR(hi.y - lo.y, covered.height * 40, 1e-4f);
    }
}

TEST(Geometry, SlicedBordersKeepTheirSizeOrShrinkTogether) {
    struct Case {
        FloatRect rect;
        float scale;
        std::vector<float> xs, ys;  // expected cut lines
    };
    // The border order is left, bottom, right, top. In a 100 x 50 rectangle the cuts fall at x =
    // 10 and 100 - 6 = 94, and at y = 4 and 50 - 8 = 42. In the 8 x 6 one the borders want 16 x
    // 12, so they are halved: left 5 and right 3 meet at x = 5, bottom 2 and top 4 at y = 2. The
    // middle vanishes and three cut lines remain.
    Sprite sprite = Frame({30, 30}, {10, 4, 6, 8});
    for (const auto& [rect, scale, xs, ys] :
         {Case{{0, 0, 100, 50}, 1.f, {0, 10, 94, 100}, {0, 4, 42, 50}},
          {{0, 0, 100, 50}, 0.5f, {0, 5, 97, 100}, {0, 2, 46, 50}},
          {{0, 0, 8, 6}, 1.f, {0, 5, 8}, {0, 2, 6}}}) {  // too small: borders share what room there is
        Mesh2D mesh;
        ASSERT_TRUE(AppendSliced(mesh, sprite, {rect}, scale));
        std::vector<float> gotX, gotY;
        for (const Vertex& v : mesh.vertices) {
            gotX.push_back(v.position.x);
            gotY.push_back(v.position.y);
        }
        for (auto* got : {&gotX, &gotY}) {
            std::sort(got->begin(), got->end());
            // Unique removes only neighbours that match, hence the sort before it. The tolerance
            // merges cut lines that differ by rounding.
            got->erase(std::unique(got->begin(), got->end(),
                                   [](float a, float b) { return std::abs(a - b) < 1e-4f; }),
                       got->end());
        }
        EXPECT_EQ(gotX.size(), xs.size());
        EXPECT_EQ(gotY.size(), ys.size());
        // A wrong count above does not stop the test, so the loop ends at the shorter list to stay
        // within both.
        for (size_t i = 0; i < std::min(gotX.size(), xs.size()); ++i) EXPECT_NEAR(gotX[i], xs[i], 1e-4f);
        for (size_t i = 0; i < std::min(gotY.size(), ys.size()); ++i) EXPECT_NEAR(gotY[i], ys[i], 1e-4f);
        EXPECT_NEAR(Area(mesh), rect.width * rect.height, 1e-2f);
    }
    Mesh2D hollow;
    // The last argument leaves out the centre, which is 100 - 16 = 84 wide and 50 - 12 = 38 high.
    AppendSliced(hollow, sprite, {{0, 0, 100, 50}}, 1.f, false);
    EXPECT_NEAR(Area(hollow), 100 * 50 - 84 * 38, 1e-2f);
}

TEST(Geometry, TiledRepeatsAndCutsTheLastTile) {
    Mesh2D mesh;
    Sprite sprite = Frame({100, 100});
    ASSERT_TRUE(AppendTiled(mesh, sprite, {{0, 0, 250, 100}}, 1.f));
    // 250/100 makes two whole tiles and a half one, each with four vertices of its own.
    ASSERT_EQ(mesh.vertices.size(), 12u);
    float maxU = 0.f, maxX = 0.f;
    for (size_t i = 8; i < 12; ++i) {  // the third, cut tile
        maxU = std::max(maxU, mesh.vertices[i].uv.x);
        maxX = std::max(maxX, mesh.vertices[i].position.x);
    }
    // The cut tile is 50 of 100 pixels wide, so it shows only the left half of the frame instead
    // of squeezing all of it in.
    EXPECT_NEAR(maxU, 0.5f, 1e-5f);
    EXPECT_NEAR(maxX, 250.f, 1e-4f);
    EXPECT_NEAR(Area(mesh), 250.f * 100.f, 1e-2f);

    Mesh2D many;  // a million tiles would pass the index range: fewer, larger ones still cover it
    // False here means that the tiling was changed to fit, not that nothing was added: the mesh
    // still covers the whole rectangle. AppendQuad differs, as its false leaves the mesh as it
    // was.
    EXPECT_FALSE(AppendTiled(many, Frame({1, 1}), {{0, 0, 1000, 1000}}, 1.f));
    EXPECT_LE(many.vertices.size(), 65536u);
    EXPECT_NEAR(Area(many), 1000.f * 1000.f, 1.f);
}

TEST(Geometry, TransformAndColourReachEveryVertexAndTheIndexRangeIsGuarded) {
    Mesh2D mesh;
    glm::mat4 move(1.f);
    // glm stores matrices by column, so column 3 holds the translation.
    move[3] = glm::vec4(5, 7, 2, 1);
    ASSERT_TRUE(AppendSimple(mesh, Frame({4, 4}), {{0, 0, 2, 2}, {1, 0.5f, 0, 1}, move}));
    // Vertex 0 is the bottom-left corner and vertex 2 the one opposite. The matrix moves the
    // position, while local stays the corner's place within the rectangle, from 0 to 1.
    EXPECT_EQ(mesh.vertices[0].position, glm::vec3(5, 7, 2));
    EXPECT_EQ(mesh.vertices[2].position, glm::vec3(7, 9, 2));
    EXPECT_EQ(mesh.vertices[2].local, glm::vec2(1, 1));
    for (const Vertex& v : mesh.vertices) EXPECT_EQ(v.colour, glm::vec4(1, 0.5f, 0, 1));

    Mesh2D full;
    // Four more vertices would make 65537, one past what indices up to 65535 can reach. Starting
    // from 65532, the new quad ends exactly on the last index.
    full.vertices.resize(65533);
    EXPECT_FALSE(AppendQuad(full, {{0, 0, 1, 1}}, {}));
    EXPECT_EQ(full.vertices.size(), 65533u);
    full.vertices.resize(65532);
    EXPECT_TRUE(AppendQuad(full, {{0, 0, 1, 1}}, {}));
    EXPECT_EQ(full.indices.back(), 65535);
}

using GeometryPixels = RenderTest;

TEST_F(GeometryPixels, NineSliceCornersKeepTheirPixels) {
    // A 6x6 picture: 2-pixel red corners, green edges, blue centre; drawn nearest into 48x24.
    std::vector<uint8_t> pixels;
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 6; ++x) {
            bool edgeX = x < 2 || x >= 4, edgeY = y < 2 || y >= 4;
            Rgba c = edgeX && edgeY ? Rgba{255, 0, 0, 255}
                                    : (edgeX || edgeY ? Rgba{0, 255, 0, 255} : Rgba{0, 0, 255, 255});
            for (int v : c) pixels.push_back(uint8_t(v));
        }
    }
    Sprite sprite =
        Sprite::FromTexture(Texture::Create(6, 6, pixels.data(), AlphaMode::Straight, {.linear = false}));
    // At scale 1 each border stays 2 pixels wide, while the 2 x 2 centre is stretched to 44 x 20.
    sprite.border = {2, 2, 2, 2};
    Image image = Frame([&] {
        Mesh2D mesh;
        AppendSliced(mesh, sprite, {{4, 4, 48, 24}}, 1.f);
        R().Submit(DrawItem::Of(mesh, nullptr, sprite.texture));
    });
    struct Case {
        int x, y;
        Rgba want;
    };
    const Rgba red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255};
    // The rectangle covers x 4 to 51 and y 4 to 27, so the corners own columns 4, 5, 50 and 51 and
    // rows 4, 5, 26 and 27. The cases sit on both sides of those limits, where a border off by one
    // pixel changes the colour.
    for (auto [x, y, want] : {Case{4, 4, red},
                              {5, 5, red},
                              {6, 6, blue},
                              {6, 4, green},
                              {50, 26, red},
                              {51, 27, red},
                              {49, 26, green},
                              {50, 25, green},
                              {28, 16, blue},
                              {4, 16, green}})
        EXPECT_TRUE(Near(At(image, x, y), want)) << x << "," << y;
}

TEST_F(GeometryPixels, RadialFillAtAQuarterCoversOneQuadrant) {
    struct Case {
        FillOrigin origin;
        bool clockwise;
        glm::ivec2 lit;  // the quadrant that must show, as (column, row) from the bottom-left
    };
    // Clockwise from the top sweeps the upper right quadrant, from the bottom the lower left, and
    // from the right the lower right. Turning the other way from the top gives the upper left.
    for (auto [origin, clockwise, lit] : {Case{FillOrigin::Top, true, {1, 1}},
                                          {FillOrigin::Top, false, {0, 1}},
                                          {FillOrigin::Bottom, true, {0, 0}},
                                          {FillOrigin::Right, true, {1, 0}}}) {
        Image image = Frame([&] {
            Mesh2D mesh;
            AppendFilled(mesh, Sprite{}, {{0, 0, 64, 64}}, {FillMethod::Radial360, origin, clockwise, 0.25f});
            R().Submit(DrawItem::Of(mesh, nullptr, nullptr));
        });
        for (int col = 0; col < 2; ++col) {
            for (int row = 0; row < 2; ++row) {
                bool on = glm::ivec2(col, row) == lit;
                // Well inside each quadrant, and near its far corner where a wrong sweep would show.
                for (glm::ivec2 p :
                     {glm::ivec2(8, 24), glm::ivec2(24, 8), glm::ivec2(28, 28), glm::ivec2(4, 4)}) {
                    // p counts pixels outwards from the centre, and the left and lower halves are
                    // mirrored. For p.x = 28 this reads x = 60 on the right and 31 - 28 = 3 on the
                    // left.
                    int x = col * 32 + (col ? p.x : 31 - p.x), y = row * 32 + (row ? p.y : 31 - p.y);
                    EXPECT_EQ(At(image, x, y)[0], on ? 255 : 0)
                        << int(origin) << " " << clockwise << " at " << x << "," << y;
                }
            }
        }
    }
}

}  // namespace
}  // namespace engine::test

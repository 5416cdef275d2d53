// The model builder's shapes, recipes and OBJ output, read back the way the game reads them.
#include <gtest/gtest.h>
#include <tiny_obj_loader.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "obj_writer.h"
#include "preview.h"
#include "primitives.h"
#include "recipe_reader.h"

namespace models {
namespace {

namespace fs = std::filesystem;

// Corners are matched by position, so the same point written by two faces is one vertex.
using Key = std::tuple<long, long, long>;
// Rounding to 1/10000 of a unit lets corners that differ only by float error share a key: 0.05 and
// 0.0500001 both become 500. The tuple also supplies the ordering that std::map needs.
Key KeyOf(glm::vec3 p) { return {std::lround(p.x * 1e4), std::lround(p.y * 1e4), std::lround(p.z * 1e4)}; }

// A solid is closed and consistently wound when every directed edge appears once and its reverse
// once; it faces out when the volume its faces enclose is positive.
void ExpectClosedAndOutward(const Mesh& mesh, const std::string& what) {
    // Counts how often each directed edge is walked, across all the triangles, before anything is
    // judged; an edge's partner may belong to a triangle that comes much later.
    std::map<std::pair<Key, Key>, int> edges;
    double volume = 0;
    for (const Triangle& t : mesh.triangles) {
        EXPECT_GT(t.Area(), 0.f) << what << ": a triangle has no area";
        // The modulo closes the loop, giving the edges 0-1, 1-2 and 2-0. Swapping two corners of
        // one triangle would reverse all three edges, so they would clash with its neighbours'
        // edges.
        for (int i = 0; i < 3; ++i) ++edges[{KeyOf(t.c[i].pos), KeyOf(t.c[(i + 1) % 3].pos)}];
        // Signed volume of the tetrahedron from the origin to this triangle. Over a closed surface
        // the parts outside the solid cancel, so the sum is right even for a solid that doesn't
        // contain the origin, and it turns negative when the winding is reversed.
        volume += glm::dot(t.c[0].pos, glm::cross(t.c[1].pos, t.c[2].pos)) / 6.0;
    }
    for (const auto& [edge, count] : edges) {
        EXPECT_EQ(count, 1) << what << ": an edge is walked twice the same way";
        auto reverse = edges.find({edge.second, edge.first});
        EXPECT_TRUE(reverse != edges.end() && reverse->second == 1) << what << ": an open edge";
    }
    EXPECT_GT(volume, 0.0) << what << ": faces point inwards";
}

// The file name is only a label here, but the error texts start with it and the self-include case
// below depends on it, so changing it breaks those expectations.
ReadResult Read(const std::string& text) { return ReadRecipeText(text, "fixture.json"); }

TEST(ModelBuilderShapes, EveryShapeIsClosedAndFacesOutAtAnySizeAndPlacement) {
    struct Case {
        std::string part;
        // Zero means the volume isn't compared; the case still has to be closed and face outwards.
        double volume;  // what the shape should enclose
    };
    const double pi = 3.14159265358979;
    // Scale is the full extent, so the cylinder of scale [2, 1, 2] has radius 1 and height 1,
    // enclosing pi. Its 64 flat sides enclose about 3.137, which is why the comparison below
    // allows 2 percent. The wedge fills half its 2 x 1 x 1 box and the prism half its 2 x 2 x 3
    // box.
    const Case cases[] = {
        {R"({"shape": "box", "scale": [2, 1, 3]})", 6.0},
        {R"({"shape": "box", "scale": [2, 1, 3], "bevel": 0.2})", 0},
        {R"({"shape": "cylinder", "scale": [2, 1, 2], "segments": 64})", pi},
        {R"({"shape": "cylinder", "scale": [1, 2, 1], "topRatio": 0.5, "segments": 5})", 0},
        {R"({"shape": "cone", "scale": [2, 3, 2], "segments": 64})", pi * 3 / 3},
        {R"({"shape": "sphere", "scale": [1, 2, 1], "segments": 7, "rings": 5})", 0},
        {R"({"shape": "dome", "scale": [2, 1, 2], "segments": 9, "rings": 4})", 0},
        {R"({"shape": "wedge", "scale": [2, 1, 1]})", 1.0},
        {R"({"shape": "prism", "scale": [2, 2, 3], "rot": [10, 20, 30], "pos": [5, -1, 2]})", 6.0},
        // A mirroring include must flip the winding back.
        {R"({"include": "mirror.json", "scale": [-1, 1, 1]})", 6.0},
    };
    const fs::path dir = fs::temp_directory_path() / "model_builder_shapes";
    fs::create_directories(dir);
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the include is read back.
    std::ofstream(dir / "mirror.json")
        << R"({"parts": [{"shape": "box", "scale": [1, 2, 3], "bevel": 0.01}]})";
    for (const Case& c : cases) {
        // The path passed in sets the folder in which "mirror.json" is looked up.
        ReadResult read = ReadRecipeText(R"({"parts": [)" + c.part + "]}", dir / "fixture.json");
        ASSERT_TRUE(read.mesh) << c.part << ": " << read.error;
        ExpectClosedAndOutward(*read.mesh, c.part);
        if (c.volume > 0) {
            double volume = 0;
            for (const Triangle& t : read.mesh->triangles)
                volume += glm::dot(t.c[0].pos, glm::cross(t.c[1].pos, t.c[2].pos)) / 6.0;
            // The tolerance is relative: for pi it is about 0.06. The mirrored box loses at most
            // 24 units of edge times 0.01 x 0.01, about 0.0024 of its 6, to its bevels.
            EXPECT_NEAR(volume, c.volume, c.volume * 0.02) << c.part;
        }
    }
}

TEST(ModelBuilderShapes, TexturesTileByMetreAndBevelsKeepTheirSize) {
    // A 4 m wall with 0.5 repeats a metre spans 2 texture widths along its length, less its bevels.
    ReadResult wall =
        Read(R"({"parts": [{"shape": "box", "scale": [4, 2, 0.4], "uvScale": 0.5, "bevel": 0.1}]})");
    ASSERT_TRUE(wall.mesh) << wall.error;
    float low = 1e9f, high = -1e9f;
    // Keeps the faces looking straight along -z. Bevel faces are tilted away from that axis and
    // would widen the measured span.
    for (const Triangle& t : wall.mesh->triangles)
        if (t.Normal().z < -0.99f)
            for (const Corner& c : t.c) low = std::min(low, c.uv.x), high = std::max(high, c.uv.x);
    // (4 - 0.2) x 0.5 = 1.9 repeats. If no face passed the filter, low and high would keep their
    // starting values and the difference would be hugely negative, so the check can't pass on
    // nothing.
    EXPECT_NEAR(high - low, (4.f - 2 * 0.1f) * 0.5f, 1e-4f);
}

TEST(ModelBuilderRecipes, IncludesPlaceCopiesAndPassColours) {
    const fs::path dir = fs::temp_directory_path() / "model_builder_include";
    fs::create_directories(dir / "parts");
    // The leg defines "wood" as black, so the orange expected below can only come from the palette
    // given with the include.
    std::ofstream(dir / "parts" / "leg.json")
        << R"({"palette": {"wood": "#000000"}, "parts": [{"shape": "box", "scale": [0.1, 1, 0.1], "colour": "wood"}]})";
    const std::string recipe = R"({"parts": [
        {"include": "parts/leg.json", "pos": [1, 0.5, 0], "palette": {"wood": "#FF8000"},
         "copies": {"count": 4, "turn": [0, 90, 0]}}]})";
    ReadResult read = ReadRecipeText(recipe, dir / "table.json");
    ASSERT_TRUE(read.mesh) << read.error;
    // An unbevelled box has six faces of two triangles, 12 in all, and there are four copies.
    EXPECT_EQ(read.mesh->triangles.size(), 4u * 12u);
    // Four legs turned a quarter each about the origin stand at +x, -z, -x and +z.
    EXPECT_NEAR(read.mesh->Max().x, 1.05f, 1e-4f);
    // The leg's centre is 1 from the axis and its half width is 0.05, so each outer side lies at
    // 1.05.
    EXPECT_NEAR(read.mesh->Min().x, -1.05f, 1e-4f);
    EXPECT_NEAR(read.mesh->Min().z, -1.05f, 1e-4f);
    EXPECT_NEAR(read.mesh->Max().y, 1.f, 1e-4f);
    // Hex 80 is 128, hence 128/255 for green. The comparison is exact, with no tolerance.
    for (const Triangle& t : read.mesh->triangles) EXPECT_EQ(t.c[0].colour, glm::vec3(1.f, 128 / 255.f, 0.f));
}

TEST(ModelBuilderRecipes, BadRecipesNameTheFileAndKey) {
    struct Case {
        std::string text, expected;
    };
    // Each expected text is only the start of the message, matched as a substring, so the wording
    // after it may change freely. Indices count from zero: the teapot is parts[1].
    const Case cases[] = {
        {R"({"parts": [{"shape": "box"}, {"shape": "teapot"}]})",
         "fixture.json: parts[1].shape: unknown shape 'teapot'"},
        {R"({"parts": [{"shape": "box", "scale": [1, 2]}]})", "fixture.json: parts[0].scale: expected"},
        {R"({"parts": [{"shape": "box", "scale": [1, 0, 1]}]})",
         "fixture.json: parts[0].scale: a shape's size"},
        {R"({"parts": [{"shape": "box", "colour": "#12345"}]})", "fixture.json: parts[0].colour: '#12345'"},
        {R"({"parts": [{"shape": "box", "colour": "teak"}]})", "fixture.json: parts[0].colour: 'teak'"},
        {R"({"parts": [{"shape": "box", "colr": "#FFFFFF"}]})", "fixture.json: parts[0].colr: unknown key"},
        {R"({"parts": [{"shape": "cylinder", "segments": 2}]})",
         "fixture.json: parts[0].segments: 2 is outside"},
        {R"({"parts": [{"include": "nowhere.json"}]})", "fixture.json: parts[0].include: cannot read"},
        {R"({"parts": [{"include": "fixture.json"}]})",
         "fixture.json: parts[0].include: 'fixture.json' includes itself"},
        {R"({"parts": [{"shape": "box", "copies": {"count": 0}}]})",
         "fixture.json: parts[0].copies.count: 0 is outside"},
        {R"({"shapes": []})", "fixture.json: shapes: unknown key"},
        {R"({"parts": [)", "fixture.json: not valid JSON"},
    };
    for (const Case& c : cases) {
        ReadResult read = Read(c.text);
        EXPECT_FALSE(read.mesh) << c.text;
        EXPECT_NE(read.error.find(c.expected), std::string::npos) << c.text << "\n gave: " << read.error;
    }
    // A fault inside an included recipe is reported against that file.
    const fs::path dir = fs::temp_directory_path() / "model_builder_bad_include";
    fs::create_directories(dir);
    std::ofstream(dir / "lamp.json") << R"({"parts": [{"shape": "cone", "bevel": "round"}]})";
    ReadResult read = ReadRecipeText(R"({"parts": [{"include": "lamp.json"}]})", dir / "room.json");
    // Compared in full, so neither the including file's name nor its key path may be added to the
    // message.
    EXPECT_EQ(read.error, "lamp.json: parts[0].bevel: expected a number");
}

TEST(ModelBuilderObj, RoundTripsThroughTheGamesLoaderWithColoursAndUvs) {
    ReadResult read = Read(R"({"parts": [
        {"shape": "box", "pos": [0, 0.5, 0], "colour": "#FF0000", "bevel": 0.1},
        {"shape": "cone", "pos": [2, 0.5, 0], "colour": "#0000FF", "segments": 6, "uvScale": 2}]})");
    ASSERT_TRUE(read.mesh) << read.error;
    const fs::path file = fs::temp_directory_path() / "model_builder_roundtrip.obj";
    std::ofstream(file) << ToObj(*read.mesh, "roundtrip");

    tinyobj::ObjReader reader;
    ASSERT_TRUE(reader.ParseFromFile(file.string())) << reader.Error();
    const auto& attrib = reader.GetAttrib();
    // Both parts are written as a single shape, which lets the loop below walk one index list.
    ASSERT_EQ(reader.GetShapes().size(), 1u);
    const auto& indices = reader.GetShapes()[0].mesh.indices;
    ASSERT_EQ(indices.size(), read.mesh->triangles.size() * 3);
    // Relies on the writer keeping triangle and corner order: index 7 is corner 1 of triangle 2.
    for (size_t i = 0; i < indices.size(); ++i) {
        const Triangle& t = read.mesh->triangles[i / 3];
        const Corner& c = t.c[i % 3];
        const auto& index = indices[i];
        // Position, normal and texture coordinate each have their own index into flat float
        // arrays, with a stride of 3, 3 and 2. The normal is compared with the triangle's own flat
        // normal.
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR(attrib.vertices[3 * index.vertex_index + k], c.pos[k], 1e-5f);
            EXPECT_NEAR(attrib.colors[3 * index.vertex_index + k], c.colour[k], 1e-5f);
            EXPECT_NEAR(attrib.normals[3 * index.normal_index + k], t.Normal()[k], 1e-5f);
        }
        for (int k = 0; k < 2; ++k)
            EXPECT_NEAR(attrib.texcoords[2 * index.texcoord_index + k], c.uv[k], 1e-5f);
    }
    // Shared corners are written once.
    EXPECT_LT(attrib.vertices.size() / 3, indices.size() / 2);
}

TEST(ModelBuilderPreview, LitFromTheTopLeftWithNearerFacesInFront) {
    // A white box seen from the front-left and above: its top is brighter than its left side, which is
    // brighter than its front; a red box in front hides a green one behind it.
    ReadResult read = Read(R"({"parts": [
        {"shape": "box", "pos": [0, 0, 0], "scale": [2, 2, 2]},
        {"shape": "box", "pos": [0, 0, -3], "scale": [0.5, 0.5, 0.5], "colour": "#FF0000"},
        {"shape": "box", "pos": [0, 0, -2], "scale": [0.1, 0.1, 0.1], "colour": "#00FF00"}]})");
    ASSERT_TRUE(read.mesh) << read.error;
    PreviewOptions view;
    view.size = 128, view.yaw = 0.f, view.pitch = 0.f;
    const Picture picture = RenderPreview(*read.mesh, view);
    ASSERT_EQ(picture.rgba.size(), 128u * 128u * 4u);
    // Four bytes a pixel, row by row: row 64, column 64.
    const uint8_t* middle = &picture.rgba[(64 * 128 + 64) * 4];
    // High red with low green rules out the white box, which has both, and the small green one.
    EXPECT_GT(middle[0], 150);
    EXPECT_LT(middle[1], 60);

    view.yaw = -30.f, view.pitch = 30.f;
    ReadResult cube = Read(R"({"parts": [{"shape": "box"}]})");
    const Picture shaded = RenderPreview(*cube.mesh, view);
    // Reads the red channel alone, which is enough for a box without a colour of its own.
    auto brightness = [&](int x, int y) { return shaded.rgba[(size_t(y) * 128 + x) * 4]; };
    // The points are picked to fall inside the three visible faces at this size, yaw and pitch,
    // with rows counted from the top of the picture. Change the view and they must be picked
    // again.
    const int top = brightness(64, 30), left = brightness(38, 75), front = brightness(85, 75);
    EXPECT_GT(top, left);
    EXPECT_GT(left, front);
}

}  // namespace
}  // namespace models

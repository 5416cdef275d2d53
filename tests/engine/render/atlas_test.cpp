/*
 * Checks how a JSON description turns into named sprites with texture coordinates, pivots, borders
 * and scale. The first two tests parse strings with a null third argument, so they cover only the
 * description and its error messages. The last one writes a real picture and description to a
 * temporary folder, loads them, then spoils the files step by step. A failed parse or load must
 * give null and explain itself through the error string.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/render/sprite_atlas.h"
#include "render_fixture.h"

namespace engine::test {
namespace {

// Both frames fit the 64 x 32 picture. "close" sets each optional key, while "dot" has none and so
// shows the defaults.
constexpr const char* kAtlas = R"({"image": "ui.png", "width": 64, "height": 32, "frames": {
    "close": {"x": 16, "y": 8, "w": 16, "h": 8, "pivot": [0.25, 1], "border": [2, 3, 4, 1], "ppu": 50},
    "dot": {"x": 0, "y": 0, "w": 4, "h": 4}}})";

TEST(SpriteAtlas, FramesGetUvsPivotsBordersAndFullNames) {
    std::string error;
    auto atlas = SpriteAtlas::Parse(kAtlas, "art/ui.json", nullptr, &error);
    ASSERT_TRUE(atlas) << error;
    EXPECT_EQ(atlas->Name(), "ui");
    const Sprite* close = atlas->Find("close");
    ASSERT_NE(close, nullptr);
    // Lookup takes the short frame name, while the sprite itself carries the atlas name in front.
    EXPECT_EQ(close->name, "ui/close");
    EXPECT_EQ(close->size, glm::vec2(16, 8));
    EXPECT_EQ(close->pivot, glm::vec2(0.25f, 1.f));
    EXPECT_EQ(close->border, glm::vec4(2, 3, 4, 1));
    EXPECT_EQ(close->pixelsPerUnit, 50.f);
    // The frame's bottom-left corner is picture pixel (16, 16) from the top: v = 16/32.
    EXPECT_EQ(close->UvAt({0, 0}), glm::vec2(0.25f, 0.5f));
    // The top-right corner is picture pixel (32, 8): u = 32/64 and v = 8/32. Picture rows count
    // downwards, so v falls as the frame goes up.
    EXPECT_EQ(close->UvAt({1, 1}), glm::vec2(0.5f, 0.25f));
    // At 50 pixels a unit the frame is 16/50 = 0.32 wide and 8/50 = 0.16 high. The pivot sits at
    // the origin, so the left edge is at -0.25 * 0.32 = -0.08 and the bottom at -1 * 0.16 = -0.16.
    EXPECT_EQ(close->LocalRect(), (FloatRect{-0.08f, -0.16f, 0.32f, 0.16f}));

    const Sprite* dot = atlas->Find("dot");
    ASSERT_NE(dot, nullptr);
    EXPECT_EQ(dot->pivot, glm::vec2(0.5f));
    EXPECT_EQ(dot->border, glm::vec4(0));
    EXPECT_EQ(dot->pixelsPerUnit, 100.f);
}

TEST(SpriteAtlas, BadDescriptionNamesTheFileAndTheKey) {
    struct Case {
        const char* json;
        const char* key;
    };
    // A valid frame body, so that a case which appends one key to it can fail only because of that
    // key.
    const std::string frame = R"("x": 0, "y": 0, "w": 4, "h": 4)";
    auto with = [&](const std::string& frameBody) {
        return R"({"image": "a.png", "width": 8, "height": 8, "frames": {"f": {)" + frameBody + "}}}";
    };
    // Each pair holds a faulty description and the text its error must contain. Some faults lie
    // between values: x 6 plus width 4 ends at 10 in a picture 8 wide, and side borders of 1 and 4
    // need 5 pixels of a frame 4 wide.
    std::vector<std::pair<std::string, std::string>> cases{
        {"{not json", "not valid JSON"},
        {"[]", "(top)"},
        {R"({"width": 8, "height": 8, "frames": {}})", "'image' is missing"},
        {R"({"image": "../secret.png", "width": 8, "height": 8, "frames": {}})", "'image'"},
        {R"({"image": "/etc/x.png", "width": 8, "height": 8, "frames": {}})", "'image'"},
        {R"({"image": "a.png", "width": "8", "height": 8, "frames": {}})", "'width'"},
        {R"({"image": "a.png", "width": 8, "height": 8})", "'frames' is missing"},
        {with(R"("x": 0, "y": 0, "w": 4)"), "'frames.f.h' is missing"},
        {with(R"("x": 0, "y": 0, "w": 0, "h": 4)"), "'frames.f.w'"},
        {with(R"("x": 6, "y": 0, "w": 4, "h": 4)"), "'frames.f' reaches outside"},
        {with(R"("x": 0.5, "y": 0, "w": 4, "h": 4)"), "'frames.f.x'"},
        {with(frame + R"(, "pivot": [0.5])"), "'frames.f.pivot'"},
        {with(frame + R"(, "border": [1, 1, 4, 1])"), "'frames.f.border'"},
        {with(frame + R"(, "border": [-1, 0, 0, 0])"), "'frames.f.border'"},
        {with(frame + R"(, "ppu": 0)"), "'frames.f.ppu'"},
    };
    for (const auto& [json, key] : cases) {
        std::string error;
        EXPECT_EQ(SpriteAtlas::Parse(json, "art/broken.json", nullptr, &error), nullptr) << json;
        EXPECT_NE(error.find("art/broken.json"), std::string::npos) << error;
        EXPECT_NE(error.find(key), std::string::npos) << "want " << key << " in: " << error;
    }
}

using SpriteAtlasFiles = RenderTest;

TEST_F(SpriteAtlasFiles, LoadsThePictureBesideTheDescription) {
    auto dir = std::filesystem::temp_directory_path() / "render_atlas_test";
    std::filesystem::create_directories(dir);
    // Four bytes a pixel, all 255, in the very size kAtlas declares; the first load depends on
    // that match.
    Image picture{64, 32, std::vector<uint8_t>(64 * 32 * 4, 255)};
    std::string error;
    ASSERT_TRUE(SavePng((dir / "ui.png").string(), picture, &error)) << error;
    std::ofstream((dir / "ui.json").string()) << kAtlas;
    auto atlas = SpriteAtlas::Load((dir / "ui.json").string(), &error);
    ASSERT_TRUE(atlas) << error;
    ASSERT_TRUE(atlas->AtlasTexture());
    EXPECT_EQ(atlas->Find("close")->texture, atlas->AtlasTexture());
    EXPECT_EQ(atlas->AtlasTexture()->Width(), 64);

    // A picture of another size than the description says, or none at all.
    Image small{32, 32, std::vector<uint8_t>(32 * 32 * 4, 255)};
    // Only the picture is overwritten. The description still says 64 x 32, and the error must
    // quote that size.
    ASSERT_TRUE(SavePng((dir / "ui.png").string(), small, &error));
    EXPECT_FALSE(SpriteAtlas::Load((dir / "ui.json").string(), &error));
    EXPECT_NE(error.find("ui.json"), std::string::npos) << error;
    EXPECT_NE(error.find("64x32"), std::string::npos) << error;
    // With the picture gone the description itself still parses, so the error has to point at its
    // 'image' key.
    std::filesystem::remove(dir / "ui.png");
    EXPECT_FALSE(SpriteAtlas::Load((dir / "ui.json").string(), &error));
    EXPECT_NE(error.find("'image'"), std::string::npos) << error;
    EXPECT_FALSE(SpriteAtlas::Load((dir / "none.json").string(), &error));
    EXPECT_NE(error.find("none.json"), std::string::npos) << error;
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace engine::test

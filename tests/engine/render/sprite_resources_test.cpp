// Sprites by name from the atlases the asset build writes, and screenshots of what is drawn.
#include <fmt/format.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/render/scene_camera.h"
#include "engine/render/screenshot.h"
#include "engine/render/sprite_atlas.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "scene_render_fixture.h"

namespace engine::test {
namespace {

using SpriteResourcesTest = SceneRenderTest;

// Matches any part of any reported problem, so callers can pass just the fragment they care about.
// It says nothing about how often a problem was reported; the tests count that separately.
bool HasProblem(const std::string& text) {
    for (const std::string& problem : Problems::All())
        if (problem.find(text) != std::string::npos) return true;
    return false;
}

TEST_F(SpriteResourcesTest, AtlasesOnOnePictureShareItsTextureAndDrawTogether) {
    // Written after SetUp made the library but before the first load from "u". It names the same
    // t.png as the test atlas, so the two atlases differ in name but not in picture.
    std::ofstream(folder_ / "atlases" / "u.json") << R"({"image": "t.png", "width": 32, "height": 8,
        "frames": {"blue": {"x": 8, "y": 0, "w": 8, "h": 8, "ppu": 4}}})";
    auto red = resources->Load<Sprite>("t/red");
    auto blue = resources->Load<Sprite>("u/blue");
    ASSERT_TRUE(red && blue);
    EXPECT_EQ(red->texture, blue->texture);
    EXPECT_EQ(resources->Load<SpriteAtlas>("atlases/u")->AtlasTexture(),
              resources->Load<SpriteAtlas>("atlases/t")->AtlasTexture());

    // Sprites of the two atlases at alternating orders, side by side: one call.
    std::string nodes =
        R"({"nodes": [{"name": "cam", "tag": "MainCamera", "pos": [0, 0, -10], "SceneCamera": {}})";
    // Each sprite is 2 units wide and the step is 2, so they sit edge to edge from x = -5 to 5.
    // Orders 0 to 5 alternate red and blue, so sorting cannot bring one atlas's sprites together:
    // a single call is possible only if both atlases give the same texture.
    for (int i = 0; i < 6; ++i)
        nodes += fmt::format(R"(, {{"name": "s{}", "pos": [{}, 0, 0], "SpriteRenderer": {{"sprite": "{}",
            "sortingOrder": {}}}}})",
                             i, i * 2 - 5, i % 2 ? "u/blue" : "t/red", i);
    LoadScene(nodes + "]}");
    Image image = DrawFrame();
    EXPECT_EQ(render->DrawCalls(), 1);
    // The message is built only when the check fails, so front() is never called on an empty list.
    EXPECT_TRUE(Problems::All().empty()) << Problems::All().front();
}

TEST_F(SpriteResourcesTest, FramesComeFromTheirAtlasWhichIsReadOnce) {
    auto red = resources->Load<Sprite>("t/red");
    auto blue = resources->Load<Sprite>("t/blue");
    ASSERT_TRUE(red && blue);
    EXPECT_EQ(red->name, "t/red");
    EXPECT_EQ(red->size, glm::vec2(8.f));
    EXPECT_EQ(red->pixelsPerUnit, 4.f);
    // 8 pixels at 4 a unit make 2 units, centred on the node: from -1 to 1 both ways.
    EXPECT_EQ(red->LocalRect(), (FloatRect{-1.f, -1.f, 2.f, 2.f}));
    ASSERT_TRUE(red->texture);
    EXPECT_EQ(red->texture, blue->texture);
    EXPECT_EQ(red->texture, resources->Load<SpriteAtlas>("atlases/t")->AtlasTexture());
    EXPECT_EQ(resources->Load<Sprite>("t/red"), red);

    // With the files gone, frames not asked for before still come from the atlas already read.
    std::filesystem::remove(folder_ / "atlases" / "t.json");
    std::filesystem::remove(folder_ / "atlases" / "t.png");
    auto updown = resources->Load<Sprite>("t/updown");
    ASSERT_TRUE(updown);
    EXPECT_EQ(updown->texture, red->texture);
    EXPECT_TRUE(Problems::All().empty()) << Problems::All().front();
}

TEST_F(SpriteResourcesTest, UnknownSpritesAreReportedOnceWithTheReason) {
    // Both 'height' and the picture file are absent. The case below expects only the height to be
    // reported, so the description has to be rejected before the picture is looked for.
    std::ofstream(folder_ / "atlases" / "broken.json") << R"({"image": "missing.png", "width": 4})";
    struct Case {
        const char* name;
        const char* reason;
        const char* atlasProblem = nullptr;  // said once, in the atlas's own problem
    };
    // A name needs exactly one slash with text on both sides. Names of another shape fail before
    // any atlas is asked for, so they have no atlasProblem. "../red" has the right shape and fails
    // one step later, at the atlas "..".
    const Case cases[] = {
        {"t/nope", "the atlas atlases/t has no frame 'nope'"},
        {"zz/red", "the atlas atlases/zz cannot be loaded",
         "Missing asset atlases/zz: no atlas file atlases/zz.json"},
        {"red", "a sprite is named atlas/frame"},
        {"t/red/x", "a sprite is named atlas/frame"},
        {"/red", "a sprite is named atlas/frame"},
        {"../red", "the atlas atlases/.. cannot be loaded", "Missing asset atlases/..: no atlas file"},
        {"broken/x", "the atlas atlases/broken cannot be loaded", "broken.json: 'height' is missing"},
    };
    for (const Case& c : cases) {
        // Empties the list so that the counts below belong to this case alone.
        Problems::Clear();
        // The second load must fail as well without adding a problem.
        for (int i = 0; i < 2; ++i) EXPECT_EQ(resources->Load<Sprite>(c.name), nullptr) << c.name;
        // The colon ends the name, so an atlas's own "Missing asset atlases/zz: " is not counted
        // as the sprite's.
        const std::string own = std::string("Missing asset ") + c.name + ": ";
        EXPECT_TRUE(HasProblem(own + c.reason))
            << (Problems::All().empty() ? "none" : Problems::All().back());
        size_t aboutThisSprite = 0;
        for (const auto& problem : Problems::All()) aboutThisSprite += problem.starts_with(own);
        EXPECT_EQ(aboutThisSprite, 1u) << c.name;
        if (c.atlasProblem) EXPECT_TRUE(HasProblem(c.atlasProblem)) << c.name;
        // The total also rules out stray reports: one for the sprite, plus one where its atlas is
        // bad.
        EXPECT_EQ(Problems::All().size(), c.atlasProblem ? 2u : 1u) << c.name;
    }
    // Other frames of a bad atlas are each reported, the atlas itself not again.
    Problems::Clear();
    // Both atlases failed in the loop above. If clearing the list made them report again, the
    // count would exceed 2.
    EXPECT_EQ(resources->Load<Sprite>("zz/blue"), nullptr);
    EXPECT_EQ(resources->Load<Sprite>("broken/y"), nullptr);
    EXPECT_EQ(Problems::All().size(), 2u);
}

TEST_F(SpriteResourcesTest, ASpriteWithAnUnknownNameDrawsNothingAndTheSceneGoesOn) {
    LoadScene(R"({"nodes": [{"name": "cam", "pos": [0, 0, -10], "SceneCamera": {}},
        {"name": "lost", "SpriteRenderer": {"sprite": "t/gone"}},
        {"name": "found", "pos": [3, 0, 0], "SpriteRenderer": {"sprite": "t/blue"}}]})");
    Image image = DrawFrame();
    // A second drawn frame, so that the count of 1 below shows the lost sprite is not reported on
    // each frame.
    DrawFrame();
    EXPECT_TRUE(Near(AtWorld(image, 0.f, 0.f), kBlack));
    EXPECT_TRUE(Near(AtWorld(image, 3.f, 0.f), kBlue));
    EXPECT_EQ(Problems::All().size(), 1u);
    // Renamed at run time, it is looked up again.
    engine->Scenes().FindNode("lost")->GetComponent<SpriteRenderer>()->SetSprite("t/red");
    image = DrawFrame();
    EXPECT_TRUE(Near(AtWorld(image, 0.f, 0.f), kRed));
}

TEST_F(SpriteResourcesTest, ARealFrameOfTheBuiltInterfaceAtlasDrawsAsItsPicture) {
    const char* buildDir = std::getenv("TJ_BUILD_DIR");
    // Must stop the test here, because a path cannot be built from a null pointer.
    ASSERT_NE(buildDir, nullptr) << "run through ctest, or set TJ_BUILD_DIR to the build folder";
    std::filesystem::path atlases = std::filesystem::path(buildDir) / "assets" / "atlases";
    ASSERT_TRUE(std::filesystem::exists(atlases / "ui.json")) << "build the target 'assets' first";
    resources.reset();  // the library made first is the current one
    // Assigning without the reset would construct the new library while the old one still existed.
    resources = std::make_unique<Resources>(
        std::vector<std::filesystem::path>{std::filesystem::path(buildDir) / "assets"});
    // The registration in SetUp was made on the library just destroyed, so the new one needs its
    // own.
    RegisterRenderResources(*resources, *renderer_);

    // The builder's own description and picture say what frame "coin" holds, rows from the top.
    nlohmann::json description = nlohmann::json::parse(std::ifstream(atlases / "ui.json"));
    const auto& frame = description["frames"]["coin"];
    const int fx = frame["x"], fy = frame["y"], fw = frame["w"], fh = frame["h"];
    std::string error;
    auto picture = LoadImageFile((atlases / description["image"].get<std::string>()).string(), &error);
    ASSERT_TRUE(picture) << error;

    // A screen as large as the window, at 100 pixels a unit: one texel to one pixel.
    render.reset();
    render = std::make_unique<RenderSystem>(*window_, *renderer_, glm::vec2(kWidth, kHeight));
    // A half-height of 0.96 shows 1.92 units over 192 pixels, which gives the 100 pixels a unit.
    LoadScene(R"({"nodes": [{"name": "cam", "pos": [0, 0, -10], "SceneCamera": {"orthographicSize": 0.96}},
        {"name": "coin", "SpriteRenderer": {"sprite": "ui/coin"}}]})");
    Image image = DrawFrame();
    ASSERT_TRUE(Problems::All().empty()) << Problems::All().front();

    int compared = 0, upsideDownWouldFail = 0;
    for (int py = 2; py < fh; py += 6) {
        for (int px = 2; px < fw; px += 6) {
            const uint8_t* source = picture->At(fx + px, fy + py);
            if (source[3] != 255) continue;  // edges blend with the black behind
            Rgba want{source[0], source[1], source[2], 255};
            // The coin's node is at the origin, the window's centre (54, 96), so the frame's
            // top-left corner is half its size up and left of there. For a frame 60 wide, px = 2
            // reads column 54 - 30 + 2 = 26. The frame has to fit inside the 108 x 192 window.
            Rgba got = Pixel(image, kWidth / 2 - fw / 2 + px, kHeight / 2 - fh / 2 + py);
            EXPECT_TRUE(Near(got, want, 3)) << "frame pixel " << px << ", " << py;
            const uint8_t* mirrored = picture->At(fx + px, fy + fh - 1 - py);
            // A green difference above 40 is far beyond the tolerance of 3, so an upside-down
            // frame would fail at this pixel.
            if (std::abs(int(mirrored[1]) - int(source[1])) > 40) ++upsideDownWouldFail;
            ++compared;
        }
    }
    // Without this, a frame with few opaque pixels would pass with almost nothing compared.
    EXPECT_GT(compared, 100);
    EXPECT_GT(upsideDownWouldFail, 5);  // the comparison can tell a flipped frame
}

TEST_F(SpriteResourcesTest, AScreenshotWritesTheDrawnFrameAsPng) {
    LoadScene(R"({"nodes": [{"name": "cam", "pos": [0, 0, -10], "SceneCamera": {"clearColour": "#2040FF"}},
        {"name": "s", "pos": [2, 2, 0], "SpriteRenderer": {"sprite": "t/updown"}}]})");
    std::string error;
    std::string file = (folder_ / "shot.png").string();
    // LoadScene draws nothing and no DrawFrame comes first, so the picture has to come from this
    // call.
    ASSERT_TRUE(SaveScreenshot(*render, file, &error)) << error;
    auto shot = LoadImageFile(file, &error);
    ASSERT_TRUE(shot) << error;
    EXPECT_EQ(shot->width, kWidth);
    EXPECT_EQ(shot->height, kHeight);
    // The sprite covers y from 1 to 3 around its centre at 2, so 2.5 lies in the yellow top half
    // and 1.5 in the magenta bottom half.
    EXPECT_TRUE(Near(AtWorld(*shot, 2.f, 2.5f), kYellow));
    EXPECT_TRUE(Near(AtWorld(*shot, 2.f, 1.5f), kMagenta));
    // The clear colour in decimal: 0x20 is 32 and 0x40 is 64. Its three channels differ, so
    // swapped channels would show.
    EXPECT_TRUE(Near(AtWorld(*shot, -2.f, -2.f), {32, 64, 255, 255}));

    for (const std::string& bad : {std::string(), (folder_ / "no" / "such" / "folder.png").string()}) {
        // Otherwise the first path's message could satisfy the check for the second.
        error.clear();
        EXPECT_FALSE(SaveScreenshot(*render, bad, &error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
}

}  // namespace
}  // namespace engine::test

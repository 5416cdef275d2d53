/*
 * Draws small scenes into a 64 x 64 headless window and checks the pixels read back, along with
 * draw call counts and reported errors. Most tests submit quads inside Frame, which opens a canvas
 * pass, ends the frame and returns the image; At then picks pixels counted from the bottom-left.
 * Tests that need another camera, frame area, transition or gathering drive the renderer from
 * BeginFrame to ReadPixels themselves. One renderer serves the whole suite, so a draw call count
 * has to be read before the next frame is drawn.
 */
#include <filesystem>
#include <fstream>

#include "engine/platform/log.h"
#include "render_fixture.h"

namespace engine::test {
namespace {

constexpr Rgba kBlack{0, 0, 0, 255};
constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kBlue{0, 0, 255, 255};

using RendererTest = RenderTest;

// The rectangle starts at (8, 16) and is 20 x 10, so it owns columns 8 to 27 and rows 16 to 25.
TEST_F(RendererTest, QuadCoversExactlyItsPixelsInItsColour) {
    Image image = Frame([&] { Quad({8, 16, 20, 10}, {1, 0, 0, 1}); });
    struct Case {
        int x, y;
        Rgba want;
    };
    // The first three points are two opposite corner pixels and an inner one. The other four lie
    // one pixel beyond the left, right, bottom and top edges, so a shift or growth by a single
    // pixel fails.
    for (auto [x, y, want] : {Case{8, 16, kRed},
                              {27, 25, kRed},
                              {18, 20, kRed},
                              {7, 16, kBlack},
                              {28, 20, kBlack},
                              {10, 15, kBlack},
                              {10, 26, kBlack}})
        EXPECT_TRUE(Near(At(image, x, y), want)) << x << "," << y;
}

TEST_F(RendererTest, VertexColourMultipliesTheTexture) {
    auto texture = Solid(4, 4, {255, 128, 64, 255});
    Image image = Frame([&] { Quad({0, 0, 32, 32}, {0.5f, 1.f, 1.f, 1.f}, nullptr, texture); });
    // Red is 255 * 0.5 = 127.5, which may round either way within the tolerance; green and blue
    // are multiplied by 1 and keep the texture's values. All texels are equal, so filtering cannot
    // alter the result.
    EXPECT_TRUE(Near(At(image, 16, 16), {128, 128, 64, 255}));
}

TEST_F(RendererTest, BlendsPremultipliedOverWhatIsBehind) {
    // Straight-alpha red at half opacity over blue: half of each.
    auto halfRed = Solid(2, 2, {255, 0, 0, 128});
    Image image = Frame([&] {
        Quad({0, 0, 64, 64}, {0, 0, 1, 1});
        Quad({0, 0, 32, 32}, {1, 1, 1, 1}, nullptr, halfRed);
        Quad({32, 0, 32, 32}, {1, 1, 1, 0.5f});  // vertex alpha alone does the same
    });
    // Alpha 128 / 255 is about 0.502: red gives 255 * 0.502 = 128 and the blue behind keeps 255 *
    // 0.498 = 127.
    EXPECT_TRUE(Near(At(image, 16, 16), {128, 0, 127, 255}));
    // White at half opacity adds 127.5 to each channel, and the halved blue brings the blue
    // channel back to 255.
    EXPECT_TRUE(Near(At(image, 48, 16), {128, 128, 255, 255}));
    EXPECT_TRUE(Near(At(image, 16, 48), kBlue));
}

TEST_F(RendererTest, FilteringNeverBleedsTheColourOfTransparentTexels) {
    // Opaque red beside transparent green: stretched with linear filtering, the blend between them
    // must hold no green at all, which only premultiplied texels guarantee.
    const uint8_t pixels[] = {255, 0, 0, 255, 0, 255, 0, 0};
    // Two texels across 64 pixels: pixel 32 lies almost midway between their centres, with about
    // 0.48 of the red one. Premultiplied, that gives red near 123 and green 0, as the clear texel
    // is stored without its green.
    auto texture = Texture::Create(2, 1, pixels, AlphaMode::Straight);
    Image image = Frame([&] { Quad({0, 0, 64, 8}, {1, 1, 1, 1}, nullptr, texture); });
    Rgba middle = At(image, 32, 4);
    EXPECT_EQ(middle[1], 0);
    // The wide bounds only establish that the pixel is a real mix, neither pure red nor black, so
    // that the green check above says something.
    EXPECT_GT(middle[0], 60);
    EXPECT_LT(middle[0], 200);
}

// Checks the sort keys by what ends up on top: a higher layer wins, then a higher order, then a
// smaller depth, and with all three equal the later submission.
TEST_F(RendererTest, SortsByLayerThenOrderThenDepthThenSubmission) {
    // Each case: two overlapping quads, submitted red first; `redOnTop` says which must show.
    struct Keys {
        int layer, order;
        float depth;
    };
    struct Case {
        Keys red, blue;
        bool redOnTop;
    };
    // The first case puts layer 1 over layer 0 although blue has order 9, so order counts only
    // within a layer. The fourth and fifth swap depths 1 and 2 to show that the smaller one is in
    // front. In the last all keys tie, and blue wins because it is submitted second.
    for (auto [red, blue, redOnTop] : {Case{{1, 0, 0}, {0, 9, 0}, true},
                                       {{0, 0, 0}, {1, 0, 0}, false},
                                       {{0, 2, 0}, {0, 1, 5}, true},
                                       {{0, 0, 1}, {0, 0, 2}, true},
                                       {{0, 0, 2}, {0, 0, 1}, false},
                                       {{0, 0, 0}, {0, 0, 0}, false}}) {
        Image image = Frame([&] {
            Quad({0, 0, 16, 16}, {1, 0, 0, 1}, nullptr, nullptr, red.layer, red.order, red.depth);
            Quad({0, 0, 16, 16}, {0, 0, 1, 1}, nullptr, nullptr, blue.layer, blue.order, blue.depth);
        });
        EXPECT_TRUE(Near(At(image, 8, 8), redOnTop ? kRed : kBlue))
            << "red " << red.layer << "/" << red.order << "/" << red.depth << " blue " << blue.layer << "/"
            << blue.order << "/" << blue.depth;
    }
}

// Frame has already opened a pass, so the BeginPass here starts a second one. Sorting stays within
// a pass: layer -100 of the second still covers layer 100 of the first.
TEST_F(RendererTest, LaterPassDrawsOverEarlierWhateverTheLayers) {
    Image image = Frame([&] {
        Quad({0, 0, 16, 16}, {1, 0, 0, 1}, nullptr, nullptr, 100);
        R().BeginPass(CanvasProjection({float(kSize), float(kSize)}));
        Quad({0, 0, 16, 16}, {0, 0, 1, 1}, nullptr, nullptr, -100);
    });
    EXPECT_TRUE(Near(At(image, 8, 8), kBlue));
}

TEST_F(RendererTest, ClipShowsOnlyWhatLiesInsideIt) {
    // The clip starts at (10, 20) and is 30 x 5, so columns 10 to 39 and rows 20 to 24 may show.
    // The quad fills the window, so any black pixel is due to the clip.
    Image image = Frame(
        [&] { Quad({0, 0, 64, 64}, {1, 0, 0, 1}, nullptr, nullptr, 0, 0, 0, FloatRect{10, 20, 30, 5}); });
    struct Case {
        int x, y;
        Rgba want;
    };
    // Two opposite corner pixels of the clip, then one point just outside each of its four sides.
    for (auto [x, y, want] : {Case{10, 20, kRed},
                              {39, 24, kRed},
                              {9, 22, kBlack},
                              {40, 22, kBlack},
                              {20, 19, kBlack},
                              {20, 25, kBlack}})
        EXPECT_TRUE(Near(At(image, x, y), want)) << x << "," << y;
}

// The clip is given in world units here, not pixels, so it has to go through the same projection
// as the vertices. Frame only opens a canvas pass, hence the frame driven by hand.
TEST_F(RendererTest, ClipIsGivenInThePassSpaceOfAWorldCamera) {
    Camera camera;
    camera.SetPosition({0, 0, -10});
    camera.SetHalfHeight(3.2f);  // 64 pixels show 6.4 units: 10 pixels a unit
    camera.SetAspect(1.f);
    R().BeginFrame();
    R().BeginPass(camera.ViewProjection());
    Mesh2D mesh;
    AppendSimple(mesh, Sprite{}, {{-3.2f, -3.2f, 6.4f, 6.4f}, {1, 0, 0, 1}});
    DrawItem item = DrawItem::Of(mesh, nullptr, nullptr);
    item.clip = FloatRect{0.f, 0.f, 1.f, 1.f};  // the unit square above and right of the centre
    R().Submit(item);
    R().EndFrame();
    Image image = R().ReadPixels();
    // World 0 falls on pixel 32 and world 1 on pixel 42, so the clip shows pixels 32 to 41 both
    // ways; 42 and 31 are the first ones outside.
    EXPECT_TRUE(Near(At(image, 32, 32), kRed));
    EXPECT_TRUE(Near(At(image, 41, 41), kRed));
    EXPECT_TRUE(Near(At(image, 42, 41), kBlack));
    EXPECT_TRUE(Near(At(image, 31, 33), kBlack));
}

// Counts draw calls for twelve small quads whose keys and state vary. Items are joined when they
// are neighbours after sorting and share texture, clip and the look of their material, not
// necessarily the same material object.
TEST_F(RendererTest, MergesNeighboursThatShareStateIntoOneDrawCall) {
    auto a = Solid(2, 2, {255, 0, 0, 255});
    auto b = Solid(2, 2, {0, 255, 0, 255});
    // Another material that looks the same as the plain sprite one, and one that does not.
    auto alike = Material::Create("sprite");
    auto other = Material::Create("sprite");
    other->SetFloat("_Grey", 1.f);
    // An instance starts out looking like its source, grey value included, so the two are
    // different objects that should still merge.
    auto otherAlike = other->Instance();
    struct Case {
        const char* what;
        std::function<void()> submit;
        int calls;
    };
    const int n = 12;
    std::vector<Case> cases{
        {"one texture",
         [&] {
             for (int i = 0; i < n; ++i) Quad({float(i), 0, 4, 4}, {1, 1, 1, 1}, nullptr, a);
         },
         1},
        {"alternating textures at one order and depth are gathered",
         [&] {
             // The quads overlap, yet with equal order and depth they may be regrouped by texture:
             // one call for a and one for b.
             for (int i = 0; i < n; ++i) Quad({float(i), 0, 4, 4}, {1, 1, 1, 1}, nullptr, i % 2 ? a : b);
         },
         2},
        {"alternating textures at rising orders keep their order",
         [&] {
             // Each quad has its own order, so regrouping would break the sorting; the texture
             // changes at every step and each of the twelve needs its own call.
             for (int i = 0; i < n; ++i)
                 Quad({float(i), 0, 4, 4}, {1, 1, 1, 1}, nullptr, i % 2 ? a : b, 0, i);
         },
         n},
        {"alternating textures sorted apart by layer",
         [&] {
             // Even quads take b on layer 0 and odd ones a on layer 1, so sorting by layer alone
             // brings equal textures together.
             for (int i = 0; i < n; ++i)
                 Quad({float(i), 0, 4, 4}, {1, 1, 1, 1}, nullptr, i % 2 ? a : b, i % 2);
         },
         2},
        {"two materials",
         [&] {
             for (int i = 0; i < n; ++i)
                 Quad({float(i), 0, 4, 4}, {1, 1, 1, 1}, i < n / 2 ? nullptr : other, a);
         },
         2},
        {"separate materials that look the same",
         [&] {
             // A null material stands for the plain sprite look, so it merges with a separately
             // created one that was left unchanged.
             for (int i = 0; i < n; ++i) Quad({float(i), 0, 4, 4}, {1, 1, 1, 1}, i % 2 ? nullptr : alike, a);
         },
         1},
        {"alternating instances that look the same at rising orders",
         [&] {
             for (int i = 0; i < n; ++i)
                 Quad({float(i), 0, 4, 4}, {1, 1, 1, 1}, i % 2 ? other : otherAlike, a, 0, i);
         },
         1},
        {"a clip in the middle",
         [&] {
             // Only quad 6 is clipped. It splits the run into the six before it, itself and the
             // five after it.
             for (int i = 0; i < n; ++i)
                 Quad({float(i), 0, 4, 4}, {1, 1, 1, 1}, nullptr, a, 0, 0, 0,
                      i == n / 2 ? std::optional<FloatRect>(FloatRect{0, 0, 8, 8}) : std::nullopt);
         },
         3},
    };
    // The image is not needed, only the count left by the frame just drawn.
    for (const auto& c : cases) {
        Frame(c.submit);
        EXPECT_EQ(R().DrawCalls(), c.calls) << c.what;
    }
}

TEST_F(RendererTest, ScreenTransitionCoversFromTheEdgesInward) {
    struct Case {
        float progress;
        Rgba centre, corner;
    };
    const Rgba white{255, 255, 255, 255};
    // At 0 nothing is covered, at 0.5 the corners are white while the centre still shows the
    // scene, and at 1 everything is white.
    for (auto [progress, centre, corner] :
         {Case{0.f, kRed, kRed}, {0.5f, kRed, white}, {1.f, white, white}}) {
        R().BeginFrame();
        R().BeginPass(CanvasProjection({float(kSize), float(kSize)}));
        Quad({0, 0, 64, 64}, {1, 0, 0, 1});
        // Set after the scene's quad and before EndFrame, and again on each round, since it does
        // not carry over to the next frame.
        R().SetScreenTransition({.progress = progress, .colour = {1, 1, 1, 1}});
        R().EndFrame();
        Image image = R().ReadPixels();
        EXPECT_TRUE(Near(At(image, 32, 32), centre)) << progress;
        EXPECT_TRUE(Near(At(image, 1, 1), corner)) << progress;
        EXPECT_TRUE(Near(At(image, 62, 62), corner)) << progress;
    }
    // The wipe lasts one frame.
    Image after = Frame([&] { Quad({0, 0, 64, 64}, {1, 0, 0, 1}); });
    EXPECT_TRUE(Near(At(after, 1, 1), kRed));
}

TEST_F(RendererTest, LetterboxKeepsTheScreenInsideItsArea) {
    // The area spans columns 16 to 47, leaving a bar 16 pixels wide on each side. The clear colour
    // fills the area and the bar colour the rest.
    FrameOptions options{
        .area = PixelRect{16, 0, 32, 64}, .clearColour = {0, 0, 1, 1}, .barColour = {0, 1, 0, 1}};
    R().BeginFrame(options);
    // The canvas is the screen, not the window: its full width lands on the area.
    R().BeginPass(CanvasProjection({10.f, 20.f}));
    // Ten canvas units cover 32 pixels, so 5 units are 16 pixels: red fills columns 16 to 31 and
    // the cleared blue shows from 32 to 47.
    Quad({0, 0, 5, 20}, {1, 0, 0, 1});
    R().EndFrame();
    Image image = R().ReadPixels();
    EXPECT_TRUE(Near(At(image, 8, 32), {0, 255, 0, 255}));   // left bar
    EXPECT_TRUE(Near(At(image, 20, 32), kRed));              // left half of the screen
    EXPECT_TRUE(Near(At(image, 40, 32), kBlue));             // right half, cleared
    EXPECT_TRUE(Near(At(image, 56, 32), {0, 255, 0, 255}));  // right bar
}

// Each texel covers 16 x 16 pixels, with row 0 at the top. The update therefore reddens columns 32
// to 63 of rows 48 to 63, counted from the bottom. Filtering is off to keep the texel edges sharp.
TEST_F(RendererTest, TextureUpdateReplacesOnlyItsRectangle) {
    auto texture = Solid(4, 4, {0, 0, 255, 255}, {.linear = false});
    const uint8_t red[] = {255, 0, 0, 255, 255, 0, 0, 255};
    ASSERT_TRUE(texture->Update(2, 0, 2, 1, red, AlphaMode::Straight));  // the top row's right half
    // Columns 3 and 4 would pass the right edge of a texture 4 wide, and -1 lies before the left
    // one. Such rectangles are refused with false.
    EXPECT_FALSE(texture->Update(3, 0, 2, 1, red, AlphaMode::Straight));
    EXPECT_FALSE(texture->Update(-1, 0, 1, 1, red, AlphaMode::Straight));
    Image image = Frame([&] { Quad({0, 0, 64, 64}, {1, 1, 1, 1}, nullptr, texture); });
    EXPECT_TRUE(Near(At(image, 56, 60), kRed));
    EXPECT_TRUE(Near(At(image, 8, 60), kBlue));
    EXPECT_TRUE(Near(At(image, 56, 40), kBlue));
}

TEST_F(RendererTest, ScreenshotWrittenAsPngReadsBackTheSame) {
    Image image = Frame([&] {
        Quad({4, 4, 20, 30}, {1, 0.5f, 0, 1});
        Quad({30, 10, 10, 10}, {0, 1, 1, 1});
    });
    auto path = (std::filesystem::temp_directory_path() / "render_test_shot.png").string();
    std::string error;
    ASSERT_TRUE(SavePng(path, image, &error)) << error;
    auto back = LoadImageFile(path, &error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->width, kSize);
    EXPECT_EQ(back->pixels, image.pixels);
    // Overwrites the good file with one that starts like a PNG but cannot be decoded. Both ways of
    // loading must fail and name the path in the error.
    std::ofstream(path, std::ios::binary) << "\x89PNG but not really";
    EXPECT_FALSE(LoadImageFile(path, &error));
    EXPECT_NE(error.find(path), std::string::npos) << error;
    EXPECT_FALSE(Texture::Load(path, {}, &error));
    EXPECT_NE(error.find(path), std::string::npos) << error;
    std::filesystem::remove(path);
    // The folder does not exist, so the write fails, and the error has to name the target file.
    EXPECT_FALSE(SavePng("/nonexistent-folder/x.png", image, &error));
    EXPECT_NE(error.find("/nonexistent-folder/x.png"), std::string::npos);
}

TEST_F(RendererTest, MalformedItemIsReportedAndNotDrawn) {
    // The problem list outlives a single test, so it is emptied first; otherwise the exact count
    // at the end could include earlier reports.
    Problems::Clear();
    Vertex vertices[3];
    for (auto& v : vertices) v.colour = {1, 0, 0, 1};
    vertices[1].position = {64, 0, 0};
    vertices[2].position = {0, 64, 0};
    // With three vertices the valid indices are 0 to 2, so 3 points past the end; the second list
    // has two indices, which is not a whole number of triangles.
    const uint16_t badIndex[] = {0, 1, 3};
    const uint16_t notTriangles[] = {0, 1};
    Image image = Frame([&] {
        for (std::span<const uint16_t> indices :
             {std::span<const uint16_t>(badIndex), std::span<const uint16_t>(notTriangles)}) {
            DrawItem item;
            item.vertices = vertices;
            item.indices = indices;
            R().Submit(item);
        }
    });
    // Both items are dropped whole, with one problem reported for each. The pixel at (4, 4) would
    // turn red if the triangle were drawn.
    EXPECT_EQ(R().DrawCalls(), 0);
    EXPECT_TRUE(Near(At(image, 4, 4), kBlack));
    EXPECT_EQ(Problems::All().size(), 2u);
}

TEST_F(RendererTest, AGatheringPassJoinsLikeItemsThatNothingDifferentCovers) {
    constexpr Rgba kGreen{0, 255, 0, 255};
    auto red = Solid(2, 2, {255, 0, 0, 255});
    auto green = Solid(2, 2, {0, 255, 0, 255});
    // A row of buttons, each a red face with a green label on it, in drawing order as a canvas gives
    // them: the faces can all be drawn first, then all the labels.
    auto frame = [&](bool gather, float labelShift) {
        R().BeginFrame();
        // Gathering is chosen per pass. The rising orders 2i and 2i + 1 would otherwise keep faces
        // and labels alternating, at eight calls for four buttons.
        R().BeginPass(CanvasProjection({float(kSize), float(kSize)}), gather);
        for (int i = 0; i < 4; ++i) {
            Quad({float(i * 16), 0, 12, 12}, {1, 1, 1, 1}, nullptr, red, 0, 2 * i);
            Quad({float(i * 16 + 2) + labelShift, 2, 8, 8}, {1, 1, 1, 1}, nullptr, green, 0, 2 * i + 1);
        }
        R().EndFrame();
        return R().ReadPixels();
    };
    Image plain = frame(false, 0);
    EXPECT_EQ(R().DrawCalls(), 8);
    Image gathered = frame(true, 0);
    EXPECT_EQ(R().DrawCalls(), 2);
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(Near(At(gathered, i * 16 + 6, 6), kGreen)) << i;  // each label over its face
        EXPECT_TRUE(Near(At(gathered, i * 16 + 1, 1), kRed)) << i;
        // Compared exactly, without tolerance: gathering may change the number of calls but not
        // the picture.
        EXPECT_EQ(At(gathered, i * 16 + 6, 6), At(plain, i * 16 + 6, 6)) << i;
    }
    // A label that reaches over the next face must stay under it: that face was drawn later.
    Image overlapping = frame(true, 8);
    // Shifted by 8, the first label covers columns 10 to 17 and the second face starts at 16, so
    // that label must be drawn before that face and two calls no longer suffice.
    EXPECT_GT(R().DrawCalls(), 2);
    // Column 17 belongs to both the first label and the second face, and the face has the higher
    // order. Column 13 lies beyond the first face, which ends at 11, so only the label is there.
    EXPECT_TRUE(Near(At(overlapping, 17, 6), kRed)) << "the second face covers the first label";
    EXPECT_TRUE(Near(At(overlapping, 13, 6), kGreen));
}

}  // namespace
}  // namespace engine::test

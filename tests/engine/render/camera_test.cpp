/*
 * Pins down the arithmetic between world units, screen pixels, clip space and window pixels. The
 * camera turns world points into screen pixels measured from the bottom-left and back again.
 * ScreenFit picks a screen size from the first window shape, then keeps it and centres it in the
 * window on later resizes. Only values are compared; nothing is drawn.
 */
#include <gtest/gtest.h>

#include "engine/render/camera.h"

namespace engine {
namespace {

void ExpectNear(glm::vec2 got, glm::vec2 want, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, 1e-2f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-2f) << what;
}

TEST(Camera, BoardCameraShowsAHundredPixelsAUnit) {
    Camera camera;  // at (0, 0, -10), half-height 9.6, on the 1080 x 1920 screen
    glm::vec2 screen{1080, 1920};
    struct Case {
        glm::vec3 world;
        glm::vec2 pixels;
    };
    // The height of 1920 pixels spans 2 * 9.6 units, which is 100 pixels a unit. World (1, -6) is
    // thus 540 + 100 = 640 and 960 - 600 = 360. The last case moves the point in depth and must
    // land on the same pixel.
    for (auto [world, pixels] : {Case{{0, 0, 0}, {540, 960}},
                                 {{0, 9.6f, 0}, {540, 1920}},
                                 {{-5.4f, -9.6f, 0}, {0, 0}},
                                 {{1, -6, 0}, {640, 360}},
                                 {{1, -6, 4}, {640, 360}}}) {
        ExpectNear(camera.WorldToScreen(world, screen), pixels, "world to screen");
        // A pixel carries no depth, so the caller names the z plane to land on.
        glm::vec3 back = camera.ScreenToWorld(pixels, screen, world.z);
        EXPECT_NEAR(back.x, world.x, 1e-3f);
        EXPECT_NEAR(back.y, world.y, 1e-3f);
        EXPECT_EQ(back.z, world.z);
    }
    camera.SetPosition({2, 1, -10});
    camera.SetHalfHeight(4.8f);  // zoomed in twice
    ExpectNear(camera.WorldToScreen({2, 1, 0}, screen), {540, 960}, "moved camera centre");
    // Half the half-height doubles the scale to 200 pixels a unit: 540 + 200 = 740.
    ExpectNear(camera.WorldToScreen({3, 1, 0}, screen), {740, 960}, "zoomed unit");
}

TEST(Camera, CanvasProjectionMapsScreenPixelsToClipSpace) {
    glm::mat4 canvas = CanvasProjection({1080, 1920});
    glm::vec4 corner = canvas * glm::vec4(1080, 1920, 0, 1);
    glm::vec4 origin = canvas * glm::vec4(0, 0, 0, 1);
    EXPECT_NEAR(corner.x, 1.f, 1e-6f);
    EXPECT_NEAR(corner.y, 1.f, 1e-6f);
    EXPECT_NEAR(origin.x, -1.f, 1e-6f);
    EXPECT_NEAR(origin.y, -1.f, 1e-6f);
}

TEST(ScreenFit, StartsMatchingTheWindowShapeThenLetterboxesResizes) {
    struct Case {
        int w, h;
        glm::vec2 screen;
    };
    glm::vec2 design{1080, 1920};
    // The design size always fits inside the screen, and the spare direction grows. A 1000 x 1000
    // window is limited by height, 1000/1920, so its width becomes 1920 too.
    for (auto [w, h, screen] : {Case{540, 960, {1080, 1920}},
                                {1080, 2340, {1080, 2340}},
                                {1200, 1920, {1200, 1920}},
                                {1000, 1000, {1920, 1920}}}) {
        ScreenFit fit(design, w, h);
        ExpectNear(fit.Screen(), screen, std::to_string(w) + "x" + std::to_string(h));
        EXPECT_EQ(fit.Area(), (PixelRect{0, 0, w, h}));
        EXPECT_NEAR(fit.HalfHeightAt(100.f), screen.y / 200.f, 1e-5f);
    }

    ScreenFit fit(design, 540, 960);
    fit.Resize(1000, 960);  // wider: bars left and right, the screen still 1080 x 1920
    ExpectNear(fit.Screen(), design, "screen kept");
    // The scale is the smaller of 1000/1080 and 960/1920, so 0.5. The area is 540 wide and each
    // bar (1000 - 540) / 2 = 230.
    EXPECT_EQ(fit.Area(), (PixelRect{230, 0, 540, 960}));
    fit.Resize(540, 1200);  // taller: bars above and below
    EXPECT_EQ(fit.Area(), (PixelRect{0, 120, 540, 960}));
    EXPECT_FLOAT_EQ(fit.Scale(), 0.5f);
    // Window pixels (top-left, y down) to screen pixels (bottom-left, y up) and back.
    ExpectNear(fit.WindowToScreen({0, 120}), {0, 1920}, "area top-left");
    ExpectNear(fit.WindowToScreen({540, 1080}), {1080, 0}, "area bottom-right");
    ExpectNear(fit.WindowToScreen({270, 600}), {540, 960}, "centre");
    ExpectNear(fit.ScreenToWindow(fit.WindowToScreen({100, 333})), {100, 333}, "round trip");
    // Points outside the area are not clamped: 120 window pixels above it are 240 screen pixels,
    // and 1920 + 240 = 2160.
    ExpectNear(fit.WindowToScreen({0, 0}), {0, 2160}, "in the bar: off the screen");
}

}  // namespace
}  // namespace engine

/*
 * Implements the drawing fixture: one window and renderer serve a whole test suite, while each
 * test gets its own render system. DrawFrame steps the simulated clock and the engine together,
 * then reads the pixels back for At and Near to judge.
 */
#include "draw_fixture.h"

namespace engine::test {

// The GL driver and fontconfig keep a few allocations until the process ends; they are theirs.
extern "C" const char* __lsan_default_suppressions() { return "leak:_dri.so\nleak:libfontconfig.so\n"; }

void DrawTest::SetUpTestSuite() {
    std::string error;
    // A failed ASSERT returns from this function, so the renderer is never created on a missing
    // window.
    window_ = Window::Create({.width = kSize, .height = kSize, .headless = true}, &error);
    ASSERT_TRUE(window_) << error;
    renderer_ = Renderer::Create(*window_, &error);
    ASSERT_TRUE(renderer_) << error;
}

void DrawTest::TearDownTestSuite() {
    renderer_.reset();
    window_.reset();
}

DrawTest::DrawTest() {
    // After a failed suite set-up `render` stays null.
    if (window_ && renderer_)
        render = std::make_unique<RenderSystem>(*window_, *renderer_, glm::vec2(float(kSize), float(kSize)));
}

// Both are ended here by hand because a derived class's members are destroyed before those of its
// base, which would end `render` ahead of the inherited engine.
DrawTest::~DrawTest() {
    // The engine ends first, so that its canvases and labels let go while the context exists.
    engine.reset();
    render.reset();
}

Image DrawTest::DrawFrame() {
    clock.Advance(1.0 / 60);
    engine->Frame(1.0 / 60, true);
    return renderer_->ReadPixels();
}

Rgba DrawTest::At(const Image& image, int x, int y) {
    // Rows are stored from the top, so y = 0 reads row 255 of a 256-pixel image.
    const uint8_t* p = image.At(x, image.height - 1 - y);
    return {p[0], p[1], p[2], p[3]};
}

std::shared_ptr<Texture> DrawTest::Solid(int w, int h, Rgba rgba) {
    std::vector<uint8_t> pixels;
    for (int i = 0; i < w * h; ++i)
        for (int c : rgba) pixels.push_back(uint8_t(c));
    return Texture::Create(w, h, pixels.data(), AlphaMode::Straight, {.linear = false});
}

::testing::AssertionResult Near(const Rgba& got, const Rgba& want, int tolerance) {
    for (size_t i = 0; i < 4; ++i)
        if (std::abs(got[i] - want[i]) > tolerance)
            return ::testing::AssertionFailure()
                   << "got (" << got[0] << "," << got[1] << "," << got[2] << "," << got[3] << ") want ("
                   << want[0] << "," << want[1] << "," << want[2] << "," << want[3] << ")";
    return ::testing::AssertionSuccess();
}

}  // namespace engine::test

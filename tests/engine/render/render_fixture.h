#pragma once
// A headless window and renderer shared by a test suite, and helpers that draw one frame in screen
// pixels and read it back.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "engine/render/camera.h"
#include "engine/render/geometry.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"

namespace engine::test {

using Rgba = std::array<int, 4>;

/// Gives a fixture built on `Base` a headless window of `width` x `height` and its renderer, opened
/// once for the whole suite because a GL context is slow to make. Each fixture gets its own pair.
template <class Base, int width, int height>
class WithHeadlessRenderer : public Base {
protected:
    static void SetUpTestSuite() {
        std::string error;
        window_ = Window::Create({.width = width, .height = height, .headless = true}, &error);
        ASSERT_TRUE(window_) << error;
        renderer_ = Renderer::Create(*window_, &error);
        ASSERT_TRUE(renderer_) << error;
    }
    static void TearDownTestSuite() {
        renderer_.reset();
        window_.reset();
    }

    static inline std::unique_ptr<Window> window_;
    static inline std::unique_ptr<Renderer> renderer_;
};

inline constexpr int kRenderTestSize = 64;

class RenderTest : public WithHeadlessRenderer<::testing::Test, kRenderTestSize, kRenderTestSize> {
protected:
    static constexpr int kSize = kRenderTestSize;

    void SetUp() override { ASSERT_TRUE(renderer_) << "no renderer"; }

    Renderer& R() { return *renderer_; }

    /// Draws one frame on black with a canvas pass over the whole window (one screen pixel per
    /// window pixel, origin bottom-left) and returns what it shows.
    Image Frame(const std::function<void()>& submit, FrameOptions options = {}) {
        R().BeginFrame(options);
        R().BeginPass(CanvasProjection({float(kSize), float(kSize)}));
        submit();
        R().EndFrame();
        return R().ReadPixels();
    }

    /// A rectangle of one colour through the submit path.
    void Quad(FloatRect rect, glm::vec4 colour, std::shared_ptr<Material> material = nullptr,
              std::shared_ptr<Texture> texture = nullptr, int layer = 0, int order = 0, float depth = 0.f,
              std::optional<FloatRect> clip = std::nullopt) {
        Mesh2D mesh;
        Sprite sprite = texture ? Sprite::FromTexture(texture) : Sprite{};
        AppendSimple(mesh, sprite, {rect, colour});
        DrawItem item = DrawItem::Of(mesh, std::move(material), std::move(texture));
        item.layer = layer;
        item.order = order;
        item.depth = depth;
        item.clip = clip;
        R().Submit(item);
    }

    /// The pixel at screen position (x, y), counted from the bottom-left like the canvas.
    static Rgba At(const Image& image, int x, int y) {
        const uint8_t* p = image.At(x, image.height - 1 - y);
        return {p[0], p[1], p[2], p[3]};
    }

    static std::shared_ptr<Texture> Solid(int w, int h, Rgba rgba, TextureOptions options = {}) {
        std::vector<uint8_t> pixels;
        for (int i = 0; i < w * h; ++i)
            for (int c : rgba) pixels.push_back(uint8_t(c));
        return Texture::Create(w, h, pixels.data(), AlphaMode::Straight, options);
    }
};

/// Channels equal within `tolerance`, for blends whose rounding the GPU may choose.
inline ::testing::AssertionResult Near(const Rgba& got, const Rgba& want, int tolerance = 2) {
    for (size_t i = 0; i < 4; ++i)
        if (std::abs(got[i] - want[i]) > tolerance)
            return ::testing::AssertionFailure()
                   << "got (" << got[0] << "," << got[1] << "," << got[2] << "," << got[3] << ") want ("
                   << want[0] << "," << want[1] << "," << want[2] << "," << want[3] << ")";
    return ::testing::AssertionSuccess();
}

}  // namespace engine::test

#pragma once
// An engine on a simulated clock that draws: a headless window shared by the suite, a render
// system per test, and a small atlas written to a temporary folder and served by a resource
// library, so scenes can name sprites the way the game's data does.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/resources.h"
#include "engine/render/image.h"
#include "engine/render/render_registration.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"
#include "engine/scene/scene_fixture.h"
#include "render_fixture.h"

namespace engine::test {

// 1080 x 1920 screen pixels at a tenth: one world unit is ten window pixels.
inline constexpr int kSceneRenderWidth = 108;
inline constexpr int kSceneRenderHeight = 192;

class SceneRenderTest : public WithHeadlessRenderer<SceneTest, kSceneRenderWidth, kSceneRenderHeight> {
protected:
    static constexpr int kWidth = kSceneRenderWidth;
    static constexpr int kHeight = kSceneRenderHeight;

    void SetUp() override {
        ASSERT_TRUE(renderer_) << "no renderer";
        RegisterRenderComponents();
        window_->SetSize(kWidth, kHeight);
        std::vector<InputEvent> drained;
        window_->PollEvents(drained);
        folder_ = std::filesystem::temp_directory_path() /
                  ("tj-render-" + std::to_string(getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder_ / "atlases");
        WriteTestAtlas();
        resources = std::make_unique<Resources>(std::vector<std::filesystem::path>{folder_});
        RegisterRenderResources(*resources, *renderer_);
        render = std::make_unique<RenderSystem>(*window_, *renderer_);
    }

    void TearDown() override {
        // As the game ends: the engine first, then the render system, then the textures.
        engine->Shutdown();
        render.reset();
        resources.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }

    /// The test atlas "t": 8 x 8 frames at 4 pixels a unit (2 x 2 units), each one colour, and
    /// "updown" whose top half is yellow and bottom half magenta.
    void WriteTestAtlas() {
        constexpr int w = 32, h = 8;
        Image image{w, h, std::vector<uint8_t>(size_t(w * h * 4), 255)};
        auto paint = [&](int x0, Rgba top, Rgba bottom) {
            for (int y = 0; y < 8; ++y)
                for (int x = x0; x < x0 + 8; ++x)
                    for (int c = 0; c < 4; ++c)
                        image.pixels[size_t((y * w + x) * 4 + c)] = uint8_t(y < 4 ? top[c] : bottom[c]);
        };
        paint(0, kRed, kRed);
        paint(8, kBlue, kBlue);
        paint(16, kWhite, kWhite);
        paint(24, kYellow, kMagenta);
        std::string error;
        ASSERT_TRUE(SavePng((folder_ / "atlases" / "t.png").string(), image, &error)) << error;
        std::ofstream(folder_ / "atlases" / "t.json") << R"({"image": "t.png", "width": 32, "height": 8,
            "frames": {"red": {"x": 0, "y": 0, "w": 8, "h": 8, "ppu": 4},
                       "blue": {"x": 8, "y": 0, "w": 8, "h": 8, "ppu": 4},
                       "white": {"x": 16, "y": 0, "w": 8, "h": 8, "ppu": 4, "border": [2, 2, 2, 2]},
                       "updown": {"x": 24, "y": 0, "w": 8, "h": 8, "ppu": 4}}})";
    }

    /// Loads a scene from JSON text held in memory and runs one frame without drawing, so that
    /// every component is awake and registered.
    void LoadScene(const std::string& json) {
        assets["scenes/Test"] = json;
        ASSERT_TRUE(engine->Scenes().LoadScene("Test"));
        Frames();
    }

    /// One whole frame with drawing, and what it shows.
    Image DrawFrame() {
        clock.Advance(1.0 / 60);
        engine->Frame(1.0 / 60, true);
        return renderer_->ReadPixels();
    }

    /// The pixel at window column x, row y from the top.
    static Rgba Pixel(const Image& image, int x, int y) {
        const uint8_t* p = image.At(x, y);
        return {p[0], p[1], p[2], p[3]};
    }
    /// The pixel over a world point, seen by a camera at (0, 0) with half-height 9.6.
    static Rgba AtWorld(const Image& image, float x, float y) {
        return Pixel(image, int(kWidth / 2 + x * 10), int(kHeight / 2 - y * 10));
    }

    static constexpr Rgba kBlack{0, 0, 0, 255};
    static constexpr Rgba kRed{255, 0, 0, 255};
    static constexpr Rgba kBlue{0, 0, 255, 255};
    static constexpr Rgba kGreen{0, 255, 0, 255};
    static constexpr Rgba kWhite{255, 255, 255, 255};
    static constexpr Rgba kYellow{255, 255, 0, 255};
    static constexpr Rgba kMagenta{255, 0, 255, 255};

    std::filesystem::path folder_;
    std::unique_ptr<Resources> resources;
    std::unique_ptr<RenderSystem> render;
};

}  // namespace engine::test

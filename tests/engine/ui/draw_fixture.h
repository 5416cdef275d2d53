#pragma once
// UI tests: an engine on a simulated clock with the drawing components registered, helpers that
// make UI nodes, and (DrawTest) a headless window whose frames are drawn by the real render
// system and read back. Positions are game-screen pixels from the bottom-left.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"
#include "engine/scene/scene_fixture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_components.h"

namespace engine::test {

using Rgba = std::array<int, 4>;

inline constexpr Rgba kBlack{0, 0, 0, 255};
inline constexpr Rgba kRed{255, 0, 0, 255};
inline constexpr Rgba kGreen{0, 255, 0, 255};
inline constexpr Rgba kBlue{0, 0, 255, 255};
inline constexpr Rgba kWhite{255, 255, 255, 255};

class UiTest : public SceneTest {
protected:
    UiTest() { RegisterUiDrawingComponents(); }

    /// A root canvas over the screen.
    Node* MakeCanvas(const std::string& name = "canvas") {
        Node* node = Node::Create(name);
        node->AddComponent<Canvas>();
        return node;
    }
    /// A UI node of the given size whose bottom-left corner sits at `corner` in its parent's rect
    /// (measured from the parent's bottom-left).
    static Node* Box(const std::string& name, Node* parent, glm::vec2 corner, glm::vec2 size) {
        Node* node = Node::Create(name, parent);
        RectTransform& rect = node->EnsureRect();
        rect.SetAnchorPreset("bottom-left");
        rect.SetPivot({0.f, 0.f});
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(corner);
        return node;
    }
    /// The node's rect in screen pixels: x, y of the bottom-left corner, width, height.
    static glm::vec4 ScreenRect(const Node* node) {
        auto corners = node->Rect()->WorldCorners();
        return {corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
    }
};

class DrawTest : public UiTest {
protected:
    static constexpr int kSize = 256;

    static void SetUpTestSuite();
    static void TearDownTestSuite();

    DrawTest();
    ~DrawTest() override;

    /// Runs one frame with drawing and returns the window's pixels.
    Image DrawFrame();
    /// The pixel at screen position (x, y) from the bottom-left.
    static Rgba At(const Image& image, int x, int y);
    /// A texture of one colour; nearest filtering, so edges fall on whole pixels.
    static std::shared_ptr<Texture> Solid(int w, int h, Rgba rgba);

    static inline std::unique_ptr<Window> window_;
    static inline std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<RenderSystem> render;
};

/// Channels equal within `tolerance`.
::testing::AssertionResult Near(const Rgba& got, const Rgba& want, int tolerance = 3);

}  // namespace engine::test

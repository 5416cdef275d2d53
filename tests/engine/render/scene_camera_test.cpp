// A scene camera maps the world to the game's screen and, through the letterboxing, to the window.
#include <glm/gtc/epsilon.hpp>
#include <glm/trigonometric.hpp>

#include <cmath>

#include "engine/render/scene_camera.h"
#include "engine/scene/scene.h"
#include "scene_render_fixture.h"

namespace engine::test {
namespace {

::testing::AssertionResult Close(glm::vec3 got, glm::vec3 want, float tolerance = 1e-3f) {
    if (glm::all(glm::epsilonEqual(got, want, tolerance))) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << got.x << ", " << got.y << ", " << got.z << ") want ("
                                         << want.x << ", " << want.y << ", " << want.z << ")";
}

class SceneCameraTest : public SceneRenderTest {
protected:
    /// The render system of a window of this size at start, as the game makes it.
    void StartWindow(int width, int height) {
        render.reset();
        window_->SetSize(width, height);
        std::vector<InputEvent> drained;
        window_->PollEvents(drained);
        render = std::make_unique<RenderSystem>(*window_, *renderer_);
    }
    void Resize(int width, int height) {
        window_->SetSize(width, height);
        std::vector<InputEvent> drained;
        window_->PollEvents(drained);
        render->OnWindowResized(width, height);
    }
    SceneCamera* Camera() { return engine->Scenes().FindNode("cam")->GetComponent<SceneCamera>(); }
    /// The world point under a window pixel (origin top-left), as input finds it.
    glm::vec3 WindowToWorld(glm::vec2 window) {
        return Camera()->ScreenToWorld(render->Fit().WindowToScreen(window));
    }
};

TEST_F(SceneCameraTest, WorldScreenAndWindowRoundTripAlsoAfterALetterboxingResize) {
    StartWindow(540, 960);
    ASSERT_EQ(render->ScreenSize(), glm::vec2(1080.f, 1920.f));
    // Off the origin, so that a mapping that forgot the camera's position shows.
    LoadScene(R"({"nodes": [
        {"name": "cam", "tag": "MainCamera", "pos": [1, 2, -10], "SceneCamera": {"clearColour": "#404040"}},
        {"name": "corner", "pos": [5.4, 10.6, 0], "SpriteRenderer": {"sprite": "t/red"}}]})");
    SceneCamera* camera = Camera();
    ASSERT_EQ(SceneCamera::Main(), camera);

    // 100 screen pixels a unit, the camera's position at the centre of 1080 x 1920.
    struct Case {
        glm::vec3 world;
        glm::vec2 screen;
    };
    const Case cases[] = {{{1.f, 2.f, 0.f}, {540.f, 960.f}},
                          {{6.4f, 11.6f, 0.f}, {1080.f, 1920.f}},
                          {{-4.4f, -7.6f, 0.f}, {0.f, 0.f}},
                          {{2.f, 3.5f, 0.f}, {640.f, 1110.f}}};
    auto checkScreen = [&](const char* when) {
        for (const Case& c : cases) {
            EXPECT_TRUE(
                Close(glm::vec3(camera->WorldToScreen(c.world), 0.f), glm::vec3(c.screen, 0.f), 0.05f))
                << when;
            EXPECT_TRUE(Close(camera->ScreenToWorld(c.screen), c.world)) << when;
        }
    };
    checkScreen("at start");
    for (const Case& c : cases)  // the window shows the screen at half size, rows from the top
        EXPECT_TRUE(Close(WindowToWorld({c.screen.x / 2, 960.f - c.screen.y / 2}), c.world));

    // Wider, taller and both: the screen keeps its size and sits centred at the largest scale.
    const glm::ivec2 sizes[] = {{800, 960}, {540, 1200}, {1080, 2400}, {300, 300}};
    for (glm::ivec2 size : sizes) {
        Resize(size.x, size.y);
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        float scale = std::min(size.x / 1080.f, size.y / 1920.f);
        glm::vec2 offset = (glm::vec2(size) - glm::vec2(1080.f, 1920.f) * scale) / 2.f;
        ASSERT_EQ(render->ScreenSize(), glm::vec2(1080.f, 1920.f));
        checkScreen("after a resize");
        // The screen's place is rounded to whole window pixels: allow one.
        const float onePixel = 1.f / (100.f * scale);
        for (const Case& c : cases) {
            glm::vec2 window{offset.x + c.screen.x * scale, offset.y + (1920.f - c.screen.y) * scale};
            EXPECT_TRUE(Close(WindowToWorld(window), c.world, onePixel));
        }
    }

    // What is drawn lands where the mapping says: the sprite in the screen's top-right corner, the
    // camera's colour inside the screen and the bars beside it.
    Resize(800, 960);
    Image image = DrawFrame();
    ASSERT_EQ(image.width, 800);
    glm::vec2 sprite = render->Fit().ScreenToWindow(camera->WorldToScreen({5.4f, 10.6f, 0.f}));
    EXPECT_TRUE(Near(Pixel(image, int(sprite.x), int(sprite.y)), kRed));
    EXPECT_TRUE(Near(Pixel(image, 400, 480), {64, 64, 64, 255}));
    EXPECT_TRUE(Near(Pixel(image, 60, 480), kBlack));
    EXPECT_TRUE(Near(Pixel(image, 740, 100), kBlack));
}

TEST_F(SceneCameraTest, TheViewFollowsTheNodeAndTheSize) {
    LoadScene(
        R"({"nodes": [{"name": "cam", "pos": [0, 0, -10], "SceneCamera": {"orthographicSize": 4.8}}]})");
    SceneCamera* camera = Camera();
    // Half the half-height: 200 screen pixels a unit.
    EXPECT_TRUE(Close(glm::vec3(camera->WorldToScreen({1.f, 1.f, 0.f}), 0.f), {740.f, 1160.f, 0.f}, 0.05f));
    camera->GetNode()->SetPosition({-3.f, 4.f, -10.f});
    EXPECT_TRUE(Close(camera->ScreenToWorld({540.f, 960.f}, 2.f), {-3.f, 4.f, 2.f}));
}

TEST_F(SceneCameraTest, APerspectiveViewFramedForOneShapeKeepsItsWidthOnANarrowerScreen) {
    struct Case {
        int width, height;
        bool wider;  // the vertical view opens up
    };
    for (auto [width, height, wider] :
         {Case{540, 960, false}, Case{540, 1260, true}, Case{720, 960, false}}) {
        StartWindow(width, height);
        LoadScene(R"({"nodes": [{"name": "cam", "pos": [0, 0, -10], "SceneCamera": {"perspective": true,
            "fieldOfView": 40, "keepWidthAspect": 0.5625}}]})");
        SceneCamera* camera = Camera();
        const glm::vec2 screen = camera->ScreenSize();
        const float aspect = screen.x / screen.y;
        EXPECT_EQ(camera->DrawnFieldOfView() > 40.001f, wider) << width << "x" << height;
        // A point at the edge of the framed width lands at the screen's edge, or inside on a wider one.
        const float halfWidth = 10.f * std::tan(glm::radians(20.f)) * 0.5625f;
        const float x = camera->WorldToScreen({halfWidth, 0.f, 0.f}).x;
        if (aspect <= 0.5625f)
            EXPECT_NEAR(x, screen.x, 0.5f) << width << "x" << height;
        else
            EXPECT_LT(x, screen.x) << width << "x" << height;
    }
}

}  // namespace
}  // namespace engine::test

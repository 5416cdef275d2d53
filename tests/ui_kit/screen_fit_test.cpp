/*
 * Checks how cameras, canvases, sprites and UI panels adapt to the screen's size, safe area and
 * device model. Each test installs a made-up screen through the override, then adds a fitting
 * component and reads back what it changed. The order matters: most fitters here read the screen
 * as they wake, so the screen and the starting values must be in place before the component is
 * added. The expected numbers are relative to a 1080 x 1920 design, a width to height ratio of
 * 0.5625.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "engine/render/scene_camera.h"
#include "engine/scene/scene_fixture.h"
#include "engine/ui/canvas_scaler.h"
#include "ui_kit/screen/screen_fit.h"
#include "ui_kit/screen/screen_info.h"
#include "ui_kit/screen/ui_safe_area.h"
#include "utils/events/global_event.h"

namespace {

using engine::Node;

class ScreenFitTest : public engine::SceneTest {
protected:
    // The override lives outside the fixture, so without this a test's screen would carry over
    // into the tests that run after it.
    ~ScreenFitTest() override { KluvUI::SetScreenInfoOverride(std::nullopt); }

    void UseScreen(int width, int height, std::string model = "Desktop") {
        engine::ScreenInfo screen = KluvUI::DesktopScreenInfo(width, height);
        screen.deviceModel = std::move(model);
        KluvUI::SetScreenInfoOverride(screen);
    }

    // A fitter runs when it wakes, which adding it to an active node does at once.
    template <class Fit>
    glm::vec3 ScaleAfter(const std::string& name = "bg") {
        // The node's name is a parameter because SpriteAutoFIt decides by name whether to leave a
        // node alone.
        Node* node = Node::Create(name);
        node->AddComponent<Fit>();
        return node->LocalScale();
    }

    float CameraSizeAfterFit(float sceneSize) {
        Node* node = Node::Create("Main Camera");
        auto* camera = node->AddComponent<engine::SceneCamera>();
        // The size is set before the fitter is added, since the fitter scales the size it finds on
        // waking.
        camera->SetOrthographicSize(sceneSize);
        node->AddComponent<CameraAutoFit>();
        return camera->OrthographicSize();
    }
};

void ExpectNear(glm::vec3 actual, glm::vec3 expected, const std::string& what) {
    EXPECT_TRUE(glm::all(glm::epsilonEqual(actual, expected, 1e-4f)))
        << what << ": got (" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

// On narrower screens the size grows by 0.5625 / (w / h): 720 x 1600 has a ratio of 0.45, so 9.6 *
// 1.25 = 12. At 1536 x 2048 the ratio is 0.75, wider than the design, and the size stays.
TEST_F(ScreenFitTest, CameraKeepsHalfWidthOnNarrowScreensOnly) {
    struct Case {
        int w, h;
        float size;
    };
    for (auto [w, h, size] :
         {Case{1080, 1920, 9.6f}, {1080, 2340, 11.7f}, {1536, 2048, 9.6f}, {720, 1600, 12.f}}) {
        UseScreen(w, h);
        EXPECT_NEAR(CameraSizeAfterFit(9.6f), size, 1e-4f) << w << "x" << h;
    }
}

TEST_F(ScreenFitTest, CanvasMatchesHeightOnlyWhenWiderThanDesign) {
    struct Case {
        int w, h;
        float match;
    };
    for (auto [w, h, match] : {Case{1080, 1920, 0.f}, {1080, 2340, 0.f}, {1536, 2048, 1.f}}) {
        UseScreen(w, h);
        Node* node = Node::Create("Canvas");
        auto* scaler = node->AddComponent<engine::CanvasScaler>();
        // The starting value 0.5 is neither of the possible results, 0 or 1, so the test can tell
        // a canvas not yet fitted from a fitted one.
        scaler->SetMatchWidthOrHeight(0.5f);
        node->AddComponent<CanvasAutoFit>();
        EXPECT_EQ(scaler->MatchWidthOrHeight(), 0.5f) << "the canvas fits when it starts, not when it wakes";
        Frames(1);
        EXPECT_EQ(scaler->MatchWidthOrHeight(), match) << w << "x" << h;
    }
}

// On the wider 1536 x 2048 screen the sprite stretches in x by 0.75 / 0.5625 = 1.33333, and on the
// taller one in y. The land fit widens x in both cases, by 72 times the excess over 1: a third
// gives 1 + 24 = 25.
TEST_F(ScreenFitTest, SpritesStretchToCoverTheScreen) {
    struct Case {
        int w, h;
        glm::vec3 sprite, land;
    };
    const Case cases[] = {
        {1080, 1920, {1, 1, 1}, {1, 1, 1}},
        // 0.5625 / (1080 / 2340) = 1.21875, so the land fit widens by 0.21875 * 72.
        {1080, 2340, {1, 1.21875f, 1}, {1 + 0.21875f * 72, 1, 1}},
        {1536, 2048, {1.33333f, 1, 1}, {1 + 72.f / 3, 1, 1}},
    };
    for (const Case& c : cases) {
        UseScreen(c.w, c.h);
        const std::string screen = std::to_string(c.w) + "x" + std::to_string(c.h);
        ExpectNear(ScaleAfter<SpriteAutoFIt>(), c.sprite, "SpriteAutoFIt " + screen);
        ExpectNear(ScaleAfter<SpriteLandAutoFit>(), c.land, "SpriteLandAutoFit " + screen);
        // The full fit scales x and y alike by the height to width ratio over the design's. It can
        // shrink as well: 1536 x 2048 gives 1.33333 / 1.77778 = 0.75.
        const float full = (float(c.h) / float(c.w)) / 1.77778f;
        ExpectNear(ScaleAfter<FullAutoFit>(), {full, full, 1}, "FullAutoFit " + screen);
    }
}

// On this tall screen a fitted node gets 1.21875 in y. gameContainerBg is fitted although its name
// begins like the two exempt ones, so the exemption must not be a prefix match.
TEST_F(ScreenFitTest, BoardContainersKeepTheirScaleButTheirBackgroundIsFitted) {
    UseScreen(1080, 2340);
    struct Case {
        const char* name;
        float y;
    };
    for (auto [name, y] : {Case{"gameContainer", 1.f},
                           {"gameContainerTop", 1.f},
                           {"gameContainerBg", 1.21875f},
                           {"background", 1.21875f}})
        EXPECT_NEAR(ScaleAfter<SpriteAutoFIt>(name).y, y, 1e-4f) << name;
}

// With width and height both 0 there is no ratio to work with, so each fitter must leave its node
// unchanged rather than write an infinite or NaN scale.
TEST_F(ScreenFitTest, AScreenWithoutSizeLeavesEveryNodeAsItWas) {
    UseScreen(0, 0);
    EXPECT_EQ(CameraSizeAfterFit(9.6f), 9.6f);
    ExpectNear(ScaleAfter<SpriteAutoFIt>(), {1, 1, 1}, "SpriteAutoFIt");
    ExpectNear(ScaleAfter<SpriteLandAutoFit>(), {1, 1, 1}, "SpriteLandAutoFit");
    ExpectNear(ScaleAfter<FullAutoFit>(), {1, 1, 1}, "FullAutoFit");
    EXPECT_FALSE(KluvUI::UISafeArea::IsIPhoneX());
}

TEST_F(ScreenFitTest, NotchInsetsForTallScreensAndKnownModels) {
    struct Case {
        int w, h;
        const char* model;
        bool notched;
    };
    // A ratio of 2160 / 1080 = 2 already counts as notched. 2200 / 1125 is about 1.96 and does
    // not, so for those rows the model string alone decides.
    const Case cases[] = {{1080, 1920, "Desktop", false},   {1080, 2160, "Desktop", true},
                          {1080, 2340, "Desktop", true},    {1125, 2200, "Desktop", false},
                          {1125, 2200, "iPhone10,3", true}, {1125, 2200, "iPhone11,6", true},
                          {1125, 2200, "iPhone10,4", false}};
    for (const Case& c : cases) {
        UseScreen(c.w, c.h, c.model);
        Node* panel = Node::Create("panel");
        engine::RectTransform& rect = panel->EnsureRect();
        rect.SetAnchorPreset("stretch");
        rect.SetPivot({0.3f, 0.8f});  // offsets must not depend on the pivot
        // A size delta other than zero gives the panel offsets of its own, which the safe area has
        // to replace, not add to.
        rect.SetSizeDelta({10, 10});
        auto* area = panel->AddComponent<KluvUI::UISafeArea>();
        EXPECT_EQ(KluvUI::UISafeArea::IsIPhoneX(), c.notched) << c.w << "x" << c.h << " " << c.model;
        const float bottom = c.notched ? 34.f : 0.f, top = c.notched ? -52.f : 0.f;
        EXPECT_EQ(area->edgeRect.bottom, bottom);
        EXPECT_EQ(area->edgeRect.top, top);
        // Turns position, size and pivot back into the distances from the lower and upper anchors.
        // With insets 34 and -52 the height delta is -86; at pivot 0.8 the position is 34 - 68.8 =
        // -34.8, which gives 34 below and -34.8 - 17.2 = -52 above.
        const glm::vec2 lower = rect.AnchoredPosition() - rect.SizeDelta() * rect.Pivot();
        const glm::vec2 upper = rect.AnchoredPosition() + rect.SizeDelta() * (glm::vec2(1) - rect.Pivot());
        EXPECT_NEAR(lower.x, 0.f, 1e-4f);
        EXPECT_NEAR(lower.y, bottom, 1e-4f) << c.model;
        EXPECT_NEAR(upper.x, 0.f, 1e-4f);
        EXPECT_NEAR(upper.y, top, 1e-4f) << c.model;
    }
}

TEST_F(ScreenFitTest, DropWaterAnchorsToTheSafeAreaAndAsksForRelayout) {
    int relayouts = 0;
    KluvEvents::GlobalEvent::AddListener("RefreshUIRect",
                                         KluvEvents::GlobalDelegate<>(this, [&relayouts] { ++relayouts; }));

    struct Case {
        engine::ScreenInfo::Rect safe;  // from the top left, as the platform reports it
        glm::vec2 min, max;
    };
    // 1000 x 2000: the second leaves 100 px at the top and 50 px at the bottom and 20 px at the left.
    const Case cases[] = {{{0, 0, 1000, 2000}, {0, 0}, {1, 1}},
                          {{20, 100, 980, 1850}, {0.02f, 0.025f}, {1.f, 0.95f}}};
    for (const Case& c : cases) {
        engine::ScreenInfo screen = KluvUI::DesktopScreenInfo(1000, 2000);
        screen.safeArea = c.safe;
        KluvUI::SetScreenInfoOverride(screen);
        Node* hud = Node::Create("hud");
        engine::RectTransform& rect = hud->EnsureRect();
        rect.SetAnchoredPosition({3, 4});
        rect.SetSizeDelta({0, 0});
        auto* fit = hud->AddComponent<FitDropWater>();
        // Taken after the component is added, so that the check covers just the relayout request
        // raised by Open.
        const int before = relayouts;
        fit->Open();
        EXPECT_EQ(relayouts, before + 1);
        EXPECT_NEAR(rect.AnchorMin().x, c.min.x, 1e-5f);
        EXPECT_NEAR(rect.AnchorMin().y, c.min.y, 1e-5f);
        EXPECT_NEAR(rect.AnchorMax().x, c.max.x, 1e-5f);
        EXPECT_NEAR(rect.AnchorMax().y, c.max.y, 1e-5f);
        EXPECT_EQ(rect.AnchoredPosition(), glm::vec2(3, 4)) << "the offsets stay";
        EXPECT_EQ(FitDropWater::safeAreaHight(), c.safe.h);
        // This value is measured up from the bottom edge, unlike `safe.y`: 50 in the second case.
        EXPECT_EQ(FitDropWater::safeAreaY(), 2000.f - c.safe.y - c.safe.h);
    }
}

TEST_F(ScreenFitTest, TestFitPutsTheUpperAnchorNinetyPixelsUp) {
    UseScreen(1080, 1800);
    Node* node = Node::Create("probe");
    engine::RectTransform& rect = node->EnsureRect();
    // Neither value is a default, which shows that x is kept at 0.7 while y is replaced, not
    // shifted: 90 / 1800 = 0.05.
    rect.SetAnchorMax({0.7f, 0.9f});
    node->AddComponent<TestFit>();
    Frames(1);
    EXPECT_FLOAT_EQ(rect.AnchorMax().x, 0.7f);
    EXPECT_FLOAT_EQ(rect.AnchorMax().y, 90.f / 1800.f);
}

TEST_F(ScreenFitTest, WithoutOverrideTheDesignScreenIsReportedAsAWholeSafeDesktop) {
    // Passing nullopt removes an override, so the call below falls back to the default screen.
    KluvUI::SetScreenInfoOverride(std::nullopt);
    const engine::ScreenInfo screen = KluvUI::CurrentScreenInfo();
    EXPECT_EQ(screen.width, 1080);
    EXPECT_EQ(screen.height, 1920);
    EXPECT_EQ(screen.safeArea.w, 1080.f);
    EXPECT_EQ(screen.safeArea.h, 1920.f);
    EXPECT_TRUE(screen.cutouts.empty());
    EXPECT_EQ(screen.deviceModel, "Desktop");
}

}  // namespace

/*
 * Pop-up windows are opened and closed through UIPopAnimate, and the panel's transform, the group
 * alpha, the backdrop colour and the fate of the window are checked along the way. MakeWindow
 * builds an inactive window with its settings in place. Activating it wakes the component, which
 * then plays the enter by itself or waits for PopStart, depending on its flags. PopEnd plays the
 * exit, after which the window is disabled, destroyed or left alone and a stored callback may run.
 * The tests step through this at 60 frames a second and choose moments just before or after each
 * change.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/scene/scene_fixture.h"
#include "engine/scene/scene_loader.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "ui_kit/pop/pop_components.h"
#include "ui_kit/pop/ui_pop_animate.h"

namespace KluvUI {
namespace {

using engine::Node;

class PopAnimateTest : public engine::SceneTest {
protected:
    PopAnimateTest() { RegisterUiKitPopComponents(); }

    /// A window root, not yet woken, with a backdrop at alpha 0.8 and a UI panel.
    UIPopAnimate* MakeWindow(PopAnimateSettings settings = {}) {
        // The window stays inactive while it is put together, so that the component wakes only
        // after its backdrop, content and settings are assigned. Woken earlier, it would start
        // without them.
        window = Node::Create("window");
        window->SetActive(false);
        Node* dark = Node::Create("dark", window);
        dark->EnsureRect();
        darkImage = dark->AddComponent<engine::UiImage>();
        darkImage->SetColor({0, 0, 0, 0.8f});
        panel = Node::Create("panel", window);
        panel->EnsureRect();
        auto* pop = window->AddComponent<UIPopAnimate>();
        pop->darkImage = darkImage;
        pop->content = panel;
        // The settings are copied into an object of their own for each window, so changing the
        // caller's copy later has no effect.
        pop->popSettings.settings = std::make_shared<PopAnimateSettings>(settings);
        return pop;
    }
    void Seconds(double seconds) { Frames(static_cast<int>(std::lround(seconds * 60))); }
    // MakeWindow adds no CanvasGroup, so this may be called only once the window has woken and has
    // one.
    float GroupAlpha() const { return window->GetComponent<engine::CanvasGroup>()->Alpha(); }
    float PanelY() const { return panel->Rect()->AnchoredPosition().y; }

    // Borrowed pointers to the window built last. The next MakeWindow overwrites them, and they
    // dangle once that window is destroyed.
    Node* window = nullptr;
    Node* panel = nullptr;
    engine::UiImage* darkImage = nullptr;
};

TEST_F(PopAnimateTest, DefaultNoticeGrowsHoldsShrinksAndIsDestroyed) {
    UIPopAnimate* pop = MakeWindow();
    // The reference turns false when its node is destroyed, which the raw window pointer could not
    // tell.
    engine::Ref<Node> alive(window);
    window->SetActive(true);  // wakes: default settings play the enter at once
    // The start state is applied during activation, before any frame has run: 1 - 0.3 gives 0.7.
    EXPECT_FLOAT_EQ(panel->LocalScale().x, 0.7f);
    EXPECT_FLOAT_EQ(GroupAlpha(), 0.f);
    EXPECT_FLOAT_EQ(darkImage->Color().a, 0.f);
    float highest = 0;
    // The overshoot is over before the enter ends, so the scale is sampled in each of the 30
    // frames of the 0.5 s enter and the peak is kept.
    for (int i = 0; i < 30; ++i) {
        Frames(1);
        highest = std::max(highest, panel->LocalScale().x);
    }
    EXPECT_GT(highest, 1.f) << "InOutBack overshoots before settling";
    Frames(1);
    EXPECT_NEAR(panel->LocalScale().x, 1.f, 1e-4f);
    EXPECT_NEAR(GroupAlpha(), 1.f, 1e-4f);
    EXPECT_NEAR(darkImage->Color().a, 0.8f, 1e-4f);
    Seconds(0.4);  // still holding
    EXPECT_NEAR(panel->LocalScale().x, 1.f, 1e-4f);
    // 31 + 24 + 39 frames make 94, or 1.57 s. The exit is finished by then but the destruction
    // after it is still to come, so the panel can be read here. Waiting longer would read a
    // destroyed node.
    Seconds(0.65);  // the exit has run
    EXPECT_NEAR(panel->LocalScale().x, 0.7f, 1e-3f);
    EXPECT_NEAR(GroupAlpha(), 0.f, 1e-4f);
    EXPECT_FALSE(pop->canvasGroup->Interactable()) << "a closing window takes no taps";
    Seconds(0.2);
    EXPECT_FALSE(alive) << "destroyed 0.1 s after the exit";
}

TEST_F(PopAnimateTest, EachKindEntersFromItsStartAndLeavesToItsTarget) {
    const glm::vec2 screen = engine::Canvas::ScreenSize();
    struct Case {
        AnimateState kind;
        float amount;
        glm::vec3 startScale, startAngles;
        glm::vec2 startPos;
        glm::vec3 exitScale, exitAngles;
        glm::vec2 exitPos;
    };
    const glm::vec3 one(1), none(0);
    // Scale starts at 1 - amount, so 0.4 gives 0.6. Both rotations fit -360 * amount: 0.25 gives
    // -90, and 0.75 gives -270, the same turn as 90. The moves shift by amount times the screen
    // size and keep their direction throughout, so MOVE_UP enters from below and leaves at the
    // top. An unknown kind behaves like NONE.
    const Case cases[] = {
        {AnimateState::NONE, 0.3f, one, none, {0, 0}, one, none, {0, 0}},
        {AnimateState::FADE, 0.3f, one, none, {0, 0}, one, none, {0, 0}},
        {AnimateState::SCALE, 0.4f, glm::vec3(0.6f), none, {0, 0}, glm::vec3(0.6f), none, {0, 0}},
        {AnimateState::SPREAD, 0.2f, glm::vec3(2.f), none, {0, 0}, glm::vec3(2.f), none, {0, 0}},
        {AnimateState::ROTATE_X, 0.75f, one, {90, 0, 0}, {0, 0}, one, {90, 0, 0}, {0, 0}},
        {AnimateState::ROTATE_Z, 0.25f, one, {0, 0, -90}, {0, 0}, one, {0, 0, -90}, {0, 0}},
        {AnimateState::MOVE_UP, 1.f, one, none, {0, -screen.y}, one, none, {0, screen.y}},
        {AnimateState::MOVE_DOWN, 0.5f, one, none, {0, screen.y / 2}, one, none, {0, -screen.y / 2}},
        {AnimateState::MOVE_RIGHT, 0.5f, one, none, {-screen.x / 2, 0}, one, none, {screen.x / 2, 0}},
        {AnimateState::MOVE_LEFT, 1.f, one, none, {screen.x, 0}, one, none, {-screen.x, 0}},
        {static_cast<AnimateState>(42), 0.3f, one, none, {0, 0}, one, none, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        PopAnimateSettings settings;
        settings.animatePopIn = settings.animatePopOut = c.kind;
        settings.easeValuePopIn = settings.easeValuePopOut = c.amount;
        settings.easePopIn = settings.easePopOut = engine::Ease::Linear;
        UIPopAnimate* pop = MakeWindow(settings);
        // Both automatic steps are off, so the test itself decides when the enter and the exit
        // begin.
        pop->isAutoStartAnimate = pop->isAutoEndAnimate = false;
        pop->isFadeOutDestroy = false;
        // Disabling instead of destroying keeps the panel in existence after the exit, so its
        // final pose can still be read.
        pop->isFadeOutDisable = true;
        window->SetActive(true);
        pop->PopStart();
        auto near3 = [](glm::vec3 a, glm::vec3 b) { return glm::length(a - b) < 1e-2f; };
        auto near2 = [](glm::vec2 a, glm::vec2 b) { return glm::length(a - b) < 1e-2f; };
        // A rotation and its negative are the same turn.
        auto sameTurn = [&](glm::vec3 degrees) {
            // Rotations are compared as quaternions, because different Euler angles can describe
            // the same turn. A dot product above 1 - 1e-4 allows a difference of about 1.6
            // degrees.
            return std::abs(glm::dot(panel->LocalRotation(), engine::detail::QuatFromEuler(degrees))) >
                   1.f - 1e-4f;
        };
        EXPECT_TRUE(near3(panel->LocalScale(), c.startScale));
        EXPECT_TRUE(sameTurn(c.startAngles));
        EXPECT_TRUE(near2(panel->Rect()->AnchoredPosition(), c.startPos))
            << panel->Rect()->AnchoredPosition().y;
        // 33 frames, just past the 0.5 s that the enter takes.
        Seconds(0.55);
        EXPECT_TRUE(near3(panel->LocalScale(), one));
        EXPECT_TRUE(near2(panel->Rect()->AnchoredPosition(), {0, 0}));
        EXPECT_TRUE(sameTurn(none));
        pop->PopEnd();
        Seconds(0.55);
        EXPECT_TRUE(near3(panel->LocalScale(), c.exitScale));
        EXPECT_TRUE(near2(panel->Rect()->AnchoredPosition(), c.exitPos));
        EXPECT_TRUE(sameTurn(c.exitAngles));
        EXPECT_FALSE(window->ActiveSelf());
        // Removed at once so that the next case starts without this window in the scene.
        engine::DestroyImmediate(window);
    }
}

TEST_F(PopAnimateTest, MoveEnterAfterAMoveExitComesBackToRest) {
    PopAnimateSettings settings;
    settings.animatePopIn = settings.animatePopOut = AnimateState::MOVE_UP;
    settings.easeValuePopIn = settings.easeValuePopOut = 1;
    UIPopAnimate* pop = MakeWindow(settings);
    pop->isAutoStartAnimate = pop->isAutoEndAnimate = false;
    // isFadeOutDestroy is left as it was. When both flags are set the window is only disabled,
    // which is what allows it to be opened again below.
    pop->isFadeOutDisable = true;
    window->SetActive(true);
    pop->PopStart();
    Seconds(0.6);
    pop->PopEnd();
    Seconds(0.6);
    ASSERT_FALSE(window->ActiveSelf());
    // The exit left the panel one screen above rest. The start of an enter is measured from the
    // present position, so one screen below that is 0, while its end is rest itself. This second
    // enter therefore begins and ends at 0.
    window->SetActive(true);
    pop->PopStart();
    EXPECT_NEAR(PanelY(), 0.f, 1e-2f) << "starts from one screen below the place it left, which is rest";
    Seconds(0.6);
    EXPECT_NEAR(PanelY(), 0.f, 1e-2f);
}

TEST_F(PopAnimateTest, ExitFlagsDecideWhatHappensToTheWindowAndTheCallback) {
    struct Case {
        bool disable, destroy;
        bool active, alive;
        int calls, callsAfterSecondClose;
    };
    // Disabling takes precedence over destroying, so the first two cases end alike. With only the
    // destroy flag the window is gone, and the callback has run once. With neither flag the window
    // stays active but invisible, and the callback is not called at all.
    for (auto c : {Case{true, false, false, true, 1, 2}, Case{true, true, false, true, 1, 2},
                   Case{false, true, false, false, 1, 1}, Case{false, false, true, true, 0, 0}}) {
        SCOPED_TRACE(std::to_string(c.disable) + std::to_string(c.destroy));
        UIPopAnimate* pop = MakeWindow();
        pop->isAutoStartAnimate = pop->isAutoEndAnimate = false;
        pop->isFadeOutDisable = c.disable;
        pop->isFadeOutDestroy = c.destroy;
        window->SetActive(true);
        engine::Ref<Node> ref(window);
        int calls = 0;
        bool activeAtCall = true;
        // The exit is started without an enter before it. The callback captures locals of this
        // loop pass by reference, so the window that holds it must be gone before the pass ends.
        pop->PopEnd([&] {
            ++calls;
            activeAtCall = ref && ref->ActiveSelf();
        });
        // 0.7 s covers the 0.5 s exit and the 0.1 s that follows it before a destruction.
        Seconds(0.7);
        EXPECT_EQ(calls, c.calls);
        if (calls && c.disable)
            EXPECT_FALSE(activeAtCall) << "the callback runs after the window was switched off";
        EXPECT_EQ(bool(ref), c.alive);
        // From here on the raw window pointer is used, and it no longer points to a node when the
        // window was destroyed.
        if (!ref) continue;
        EXPECT_EQ(window->ActiveSelf(), c.active);
        if (c.active) EXPECT_NEAR(GroupAlpha(), 0.f, 1e-4f);
        // A disabled window has to be active again for its second exit to be seen to run.
        window->SetActive(true);
        pop->PopEnd();  // no new callback: the stored one stays
        Seconds(0.7);
        EXPECT_EQ(calls, c.callsAfterSecondClose);
        engine::DestroyImmediate(window);
    }
}

TEST_F(PopAnimateTest, DelayedAutomaticStartStaysInvisibleUntilItEnters) {
    UIPopAnimate* pop = MakeWindow();
    pop->delayStartTime = 0.3f;
    pop->isAutoEndAnimate = false;
    // A scale of 1 differs from the 0.7 the enter starts from, so an enter that began too early
    // would show.
    panel->SetLocalScale(glm::vec3(1));
    window->SetActive(true);
    Seconds(0.25);
    // The window is active but still waiting, so it must already be transparent. Otherwise it
    // would be visible in full for 0.3 s and then vanish to fade in.
    EXPECT_FLOAT_EQ(GroupAlpha(), 0.f);
    EXPECT_FLOAT_EQ(panel->LocalScale().x, 1.f) << "nothing moves before the enter";
    // Now at 0.35 s, only 0.05 s into the enter, when the scale is still close to 0.7.
    Seconds(0.1);
    EXPECT_LT(panel->LocalScale().x, 0.75f) << "the enter has begun from its start state";
    Seconds(0.6);
    EXPECT_NEAR(GroupAlpha(), 1.f, 1e-4f);
}

TEST_F(PopAnimateTest, DestroyedMidEnterNeverExitsNorCallsBack) {
    UIPopAnimate* pop = MakeWindow();
    // The panel lives outside the window, so it shows whether any motion goes on after.
    Node* outside = Node::Create("outside");
    // The component keeps driving the panel through its content pointer, although the panel is no
    // longer below the window and so survives its destruction.
    panel->SetParent(outside);
    window->SetActive(true);
    int calls = 0;
    pop->callbackAction = [&] { ++calls; };
    Seconds(0.25);
    engine::Destroy(window);
    Frames(1);  // the window goes at the end of this frame
    const float frozen = panel->LocalScale().x;
    // Confirms that the enter was cut off part way. On a panel that had already arrived, the check
    // below would prove nothing.
    ASSERT_LT(frozen, 1.f);
    // Long enough for the rest of the enter, the hold and the exit, if any of them were still
    // running.
    Seconds(2);
    EXPECT_FLOAT_EQ(panel->LocalScale().x, frozen);
    EXPECT_EQ(calls, 0);
}

TEST_F(PopAnimateTest, SecondEnterDuringTheBackdropFadeStillReachesTheFullAlpha) {
    UIPopAnimate* pop = MakeWindow();
    pop->isAutoEndAnimate = false;
    window->SetActive(true);
    Seconds(0.2);
    // The backdrop must be caught between its two ends, since only then does its current alpha
    // differ from the one it should reach.
    ASSERT_GT(darkImage->Color().a, 0.05f);
    ASSERT_LT(darkImage->Color().a, 0.75f);
    // The second enter interrupts the fade and must still aim for the original 0.8. Taking the
    // half-faded value as the target would leave the backdrop lighter after each interruption.
    pop->PopStart();
    EXPECT_FLOAT_EQ(darkImage->Color().a, 0.f);
    Seconds(0.6);
    EXPECT_NEAR(darkImage->Color().a, 0.8f, 1e-4f);
    pop->PopStart();  // and an enter after the fade finished takes the alpha it finds
    Seconds(0.6);
    EXPECT_NEAR(darkImage->Color().a, 0.8f, 1e-4f);
}

TEST_F(PopAnimateTest, SettingsComeFromAnAssetOrInlineAndABrokenOneIsReported) {
    assets["config/pop/slide"] =
        R"({"animatePopIn": 7, "easePopIn": "OutBack", "speedPopIn": 0.25, "easeValuePopOut": 0.1})";
    assets["config/pop/broken"] = R"({"animatePopIn": )";
    // The three windows give their settings in three ways: the path of an asset, an inline object,
    // and the path of an asset whose JSON breaks off. Automatic start is off in all of them, so
    // loading is tested without any motion.
    assets["templates/ui/notice"] = R"({"name": "notice", "UIPopAnimate": {"popSettings": "config/pop/slide",
        "isAutoStartAnimate": false}, "children": [{"name": "second", "UIPopAnimate": {"popSettings":
        {"speedPopOut": 2}, "isAutoStartAnimate": false}}, {"name": "third", "UIPopAnimate": {"popSettings":
        "config/pop/broken", "isAutoStartAnimate": false}}]})";
    Node* notice = engine::Instantiate("ui/notice");
    ASSERT_NE(notice, nullptr);
    // A reference into settings held by the component, valid only as long as the notice exists.
    const PopAnimateSettings& slide = *notice->GetComponent<UIPopAnimate>()->popSettings.settings;
    EXPECT_EQ(slide.animatePopIn, AnimateState::MOVE_UP);
    EXPECT_EQ(slide.easePopIn, engine::Ease::OutBack);
    EXPECT_FLOAT_EQ(slide.speedPopIn, 0.25f);
    EXPECT_FLOAT_EQ(slide.easeValuePopOut, 0.1f);
    EXPECT_EQ(slide.animatePopOut, AnimateState::SCALE) << "keys left out keep their defaults";
    const PopAnimateSettings& inline_ =
        *notice->Find("second")->GetComponent<UIPopAnimate>()->popSettings.settings;
    EXPECT_FLOAT_EQ(inline_.speedPopOut, 2.f);
    EXPECT_FLOAT_EQ(inline_.speedPopIn, 0.5f);
    auto* third = notice->Find("third")->GetComponent<UIPopAnimate>();
    ASSERT_TRUE(third->popSettings) << "a window whose asset is broken falls back to the defaults";
    EXPECT_FLOAT_EQ(third->popSettings->speedPopIn, 0.5f);
    // The whole list is searched, since other problems may have been recorded besides this one.
    bool reported = false;
    for (const auto& problem : engine::Problems::All())
        reported |= problem.find("config/pop/broken") != std::string::npos;
    EXPECT_TRUE(reported);
}

TEST_F(PopAnimateTest, NonFiniteSettingsPlayAsAnInstantRest) {
    PopAnimateSettings settings;
    // A duration that is not a number fails every ordered comparison, so it would slip past a
    // plain test for a negative value. The amount below is infinite and would carry the start
    // scale out of range.
    settings.speedPopIn = std::nanf("");
    settings.easeValuePopIn = INFINITY;
    UIPopAnimate* pop = MakeWindow(settings);
    pop->isAutoEndAnimate = false;
    window->SetActive(true);
    // Two frames are enough only because the enter has no usable length and jumps straight to its
    // end.
    Frames(2);
    EXPECT_TRUE(std::isfinite(panel->LocalScale().x));
    EXPECT_NEAR(panel->LocalScale().x, 1.f, 1e-4f);
    EXPECT_NEAR(GroupAlpha(), 1.f, 1e-4f);
    (void)pop;
}

}  // namespace
}  // namespace KluvUI

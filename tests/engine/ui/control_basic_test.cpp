// Buttons, toggles and sliders driven through the pointer.
#include <gmock/gmock.h>

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "input_test_fixture.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

// Adds a button factory to the input fixture for the tests and fixtures below.
class ControlTest : public InputTest {
protected:
    // The box is centred on the given point and is 300 by 120, so one at (540, 960) covers x 390
    // to 690 and y 900 to 1020.
    Button* MakeButton(const std::string& name, glm::vec2 at, long long order = 1) {
        Node* node = Box(name, nullptr, at, {300, 120}, order);
        return node->AddComponent<Button>();
    }
};

// Waits for click after click and never returns by itself; it stops when the button it waits on is
// destroyed. The counter is written through a pointer and must outlive the task.
Task<> CountClicks(Button* button, int* count) {
    for (;;) {
        co_await button->Clicked();
        ++*count;
    }
}

TEST_F(ControlTest, ClickedEndsAtTheNextClickAndIsDroppedWithTheButton) {
    Button* ok = MakeButton("ok", {540, 960});
    Task<> first = ok->Clicked();
    Frames(3);
    EXPECT_FALSE(first.IsDone());
    Tap({540, 960});
    EXPECT_TRUE(first.IsDone());

    int clicks = 0;
    Task<> counting = CountClicks(ok, &clicks);
    Tap({540, 960});
    Tap({540, 960});
    Tap({100, 100});  // a miss
    EXPECT_EQ(clicks, 2);
    // One click ended the first task and two were counted by the loop; the miss adds nothing.
    EXPECT_EQ(ok->ClickCount(), 3u);
    // The awaited click belongs to the button: destroying it drops the waiting chain unresumed.
    Destroy(ok->GetNode());
    Frames(2);
    EXPECT_TRUE(counting.IsDropped());
    EXPECT_EQ(clicks, 2);
}

TEST_F(ControlTest, AListenerThatAwaitsAgainWaitsForTheNextClick) {
    Button* ok = MakeButton("ok", {540, 960});
    // Holds the task made inside the listener. It starts empty, which also lets the listener tell
    // the first click from the second and await just once.
    std::optional<Task<>> next;
    ok->onClick.AddListener([&] {
        if (!next) next.emplace(ok->Clicked());
    });
    Tap({540, 960});
    ASSERT_TRUE(next.has_value());
    // The new wait began while the first click was still being delivered. That click must not end
    // it, neither at once nor in the frames after.
    Frames(2);
    EXPECT_FALSE(next->IsDone());
    Tap({540, 960});
    EXPECT_TRUE(next->IsDone());
}

TEST_F(ControlTest, ButtonsThatCannotBeUsedDoNotClick) {
    Button* ok = MakeButton("ok", {540, 960});
    int heard = 0;
    ok->onClick.AddListener([&] { ++heard; });
    struct Case {
        const char* why;
        std::function<void()> block, unblock;
    };
    // The group sits on the canvas, above the button, so its setting has to reach down to the
    // controls below it.
    CanvasGroup* group = canvas->AddComponent<CanvasGroup>();
    // The table is a temporary that the range loop keeps alive until it ends, so the references
    // into it stay valid.
    for (auto& [why, block, unblock] : std::vector<Case>{
             {"not interactable", [&] { ok->SetInteractable(false); }, [&] { ok->SetInteractable(true); }},
             {"disabled", [&] { ok->SetEnabled(false); }, [&] { ok->SetEnabled(true); }},
             {"group not interactable", [&] { group->SetInteractable(false); },
              [&] { group->SetInteractable(true); }}}) {
        block();
        Tap({540, 960});
        EXPECT_EQ(heard, 0) << why;
        unblock();
        // A tap after unblocking gives exactly one call: the control works again, and the blocked
        // tap was not saved up and delivered late.
        Tap({540, 960});
        EXPECT_EQ(heard, 1) << why;
        heard = 0;
    }
}

TEST_F(ControlTest, ColourTintShowsPressAndDisabledOverTheGraphicsOwnColour) {
    Button* ok = MakeButton("ok", {540, 960});
    Node* face = Box("face", ok->GetNode(), {540, 960}, {300, 120});
    TestLabel* paint = Label(face);
    paint->color = {1, 0.5f, 0.5f, 1};
    ok->targetGraphic.Reset(face);
    // With no fade the colours change at once and can be compared exactly.
    ok->fadeDuration = 0;
    ok->pressedColor = {0.5f, 0.5f, 0.5f, 1};
    ok->disabledColor = {1, 1, 1, 0.25f};
    // Applies the colours and the target, which were set after the button was already running.
    ok->RefreshStateNow();
    Down({540, 960});
    // The state colour multiplies the graphic's own: (1, 0.5, 0.5) times 0.5 gives (0.5, 0.25,
    // 0.25).
    EXPECT_EQ(paint->color, glm::vec4(0.5f, 0.25f, 0.25f, 1));
    Up({540, 960});
    EXPECT_EQ(paint->color, glm::vec4(1, 0.5f, 0.5f, 1));
    // A colour set from outside becomes the new base.
    paint->color = {0, 1, 0, 1};
    ok->SetInteractable(false);
    Frames();
    // The new green is multiplied by the disabled colour, which leaves the rgb alone and takes
    // alpha to 0.25. Had the old base been kept, the pink would come back here.
    EXPECT_EQ(paint->color, glm::vec4(0, 1, 0, 0.25f));
    ok->SetInteractable(true);
    Frames();
    EXPECT_EQ(paint->color, glm::vec4(0, 1, 0, 1));
}

TEST_F(ControlTest, ColourTintFadesOverItsDuration) {
    Button* ok = MakeButton("ok", {540, 960});
    // No target graphic is set here, so the tint has to find the label on the button's own node.
    TestLabel* paint = Label(ok->GetNode());
    ok->fadeDuration = 0.1f;
    ok->pressedColor = {0, 0, 0, 1};
    Down({540, 960});
    // Read right after the press, when the fade has begun but is not over; ten frames later the
    // colour must be exactly black.
    float early = paint->color.r;
    Frames(10);
    EXPECT_GT(early, 0.f);
    EXPECT_LT(early, 1.f);
    EXPECT_EQ(paint->color.r, 0.f);
}

TEST_F(ControlTest, SpriteSwapAndScaleShowTheStateOnTheTargetGraphic) {
    Button* ok = MakeButton("ok", {540, 960});
    Node* face = Box("face", ok->GetNode(), {540, 960}, {300, 120});
    auto* image = face->AddComponent<UiImage>();
    image->SetSprite(std::string_view("ui/button_green"));
    ok->targetGraphic.Reset(face);
    ok->transition = Selectable::Transition::SpriteSwap;
    ok->pressedSprite = "ui/button_green_down";
    ok->disabledSprite = "ui/button_grey";
    // Takes in the sprites and the target that were assigned after the button was added.
    ok->RefreshStateNow();
    Down({540, 960});
    EXPECT_EQ(image->SpriteName(), "ui/button_green_down");
    Up({540, 960});
    EXPECT_EQ(image->SpriteName(), "ui/button_green");  // no highlighted sprite: its own
    ok->SetInteractable(false);
    Frames();
    EXPECT_EQ(image->SpriteName(), "ui/button_grey");
    ok->SetInteractable(true);
    Frames();

    ok->transition = Selectable::Transition::Scale;
    ok->fadeDuration = 0;
    // A scale other than 1 shows that the pressed scale multiplies the graphic's own instead of
    // replacing it.
    face->SetLocalScale(glm::vec3(2.f));
    Down({540, 960});
    EXPECT_FLOAT_EQ(face->LocalScale().x, 2.f * ok->pressedScale);
    Up({540, 960});
    EXPECT_FLOAT_EQ(face->LocalScale().x, 2.f);
    // Switching the control off gives the graphic back as it was.
    ok->SetEnabled(false);
    EXPECT_EQ(image->SpriteName(), "ui/button_green");
    EXPECT_FLOAT_EQ(face->LocalScale().x, 2.f);
}

// Adds toggles that log each change as the name followed by + or -, so one list shows both what
// changed and in which order.
class ToggleTest : public ControlTest {
protected:
    // The order matters: the starting state is set before the toggle joins its group, and the
    // listener comes last, so making a toggle does not log its own set-up.
    Toggle* MakeToggle(const std::string& name, glm::vec2 at, ToggleGroup* group, bool on) {
        Node* node = Box(name, nullptr, at, {120, 120}, 1);
        auto* toggle = node->AddComponent<Toggle>();
        Node* mark = Box(name + "Mark", node, at, {60, 60});
        toggle->graphic.Reset(mark);
        // Without a transition the mark's node is switched on and off directly, which lets the
        // tests read the state from ActiveSelf.
        toggle->toggleTransition = Toggle::MarkTransition::None;
        toggle->SetIsOnWithoutNotify(on);
        toggle->SetGroup(group);
        // The name is captured by copy because the parameter is a reference that may be gone by
        // the time the listener runs.
        toggle->onValueChanged.AddListener([this, name](bool v) { heard.push_back(name + (v ? "+" : "-")); });
        return toggle;
    }
    std::vector<std::string> heard;
};

TEST_F(ToggleTest, AGroupKeepsExactlyOneOn) {
    auto* group = canvas->AddComponent<ToggleGroup>();
    Toggle* a = MakeToggle("a", {200, 960}, group, true);
    Toggle* b = MakeToggle("b", {540, 960}, group, false);
    Toggle* c = MakeToggle("c", {880, 960}, group, false);
    Frames();
    Tap({540, 960});
    // The toggle that loses its place reports first, then the one that was tapped.
    EXPECT_THAT(heard, ElementsAre("a-", "b+"));
    EXPECT_FALSE(a->IsOn());
    EXPECT_TRUE(b->IsOn());
    EXPECT_FALSE(a->graphic->ActiveSelf());
    EXPECT_TRUE(b->graphic->ActiveSelf());
    // Tapping the one that is on leaves it on: the group allows no empty choice.
    heard.clear();
    Tap({540, 960});
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(b->IsOn());
    EXPECT_THAT(group->ActiveToggles(), ElementsAre(b));
    // With switching off allowed it goes off.
    group->allowSwitchOff = true;
    Tap({540, 960});
    EXPECT_THAT(heard, ElementsAre("b-"));
    EXPECT_FALSE(group->AnyTogglesOn());
    EXPECT_FALSE(c->IsOn());
}

TEST_F(ToggleTest, AGroupWithNoneOnTurnsTheFirstOnAtStartAndALoneToggleFlips) {
    auto* group = canvas->AddComponent<ToggleGroup>();
    Toggle* a = MakeToggle("a", {200, 960}, group, false);
    Toggle* b = MakeToggle("b", {540, 960}, group, false);
    Frames();
    EXPECT_TRUE(a->IsOn());
    EXPECT_FALSE(b->IsOn());
    Toggle* alone = MakeToggle("alone", {880, 960}, nullptr, false);
    // Forgets anything logged while the group made its choice, so that just the lone toggle's taps
    // count.
    heard.clear();
    Tap({880, 960});
    Tap({880, 960});
    EXPECT_THAT(heard, ElementsAre("alone+", "alone-"));
    alone->SetIsOnWithoutNotify(true);
    // The silent setter adds no entry to the log, yet the mark below still follows the state.
    EXPECT_EQ(heard.size(), 2u);
    EXPECT_TRUE(alone->graphic->ActiveSelf());
}

// Builds sliders on a track of known length and records each value they report.
class SliderTest : public ControlTest {
protected:
    // A track 1000 pixels long from x 40 to 1040 with a fill and a 60-pixel handle.
    Slider* MakeSlider(SlideDirection direction, bool whole, float max) {
        Node* node = Box("slider", nullptr, {540, 960}, {1000, 60}, 1);
        auto* slider = node->AddComponent<Slider>();
        Node* fill = Box("fill", node, {540, 960}, {0, 0});
        // Both x anchors start at the left edge, so the fill has no width until the slider moves
        // its right anchor.
        fill->Rect()->SetAnchorMin({0, 0});
        fill->Rect()->SetAnchorMax({0, 1});
        Node* handle = Box("handle", node, {540, 960}, {60, 60});
        slider->fillRect.Reset(fill);
        slider->handleRect.Reset(handle);
        slider->direction = direction;
        slider->SetWholeNumbers(whole);
        slider->SetMaxValue(max);
        // Attached after the range is set, so set-up changes are not recorded.
        slider->onValueChanged.AddListener([this](float v) { values.push_back(v); });
        return slider;
    }
    // Turns a fraction of the track into a screen x: 0.25 gives 290. A fraction above 1 gives a
    // point beyond the right end.
    static float X(float fraction) { return 40 + 1000 * fraction; }
    std::vector<float> values;
};

TEST_F(SliderTest, ATapSetsTheValueFromItsPosition) {
    struct Case {
        SlideDirection direction;
        bool whole;
        float at, value;
    };
    // On a range of 10, 0.34 is 3.4 and rounds to 3, while 0.36 is 3.6 and rounds to 4. From right
    // to left 0.34 counts as 0.66, so 6.6 rounds to 7. Without whole numbers 2.5 stays as it is.
    for (auto [direction, whole, at, value] : {Case{SlideDirection::LeftToRight, true, 0.34f, 3},
                                               {SlideDirection::LeftToRight, true, 0.36f, 4},
                                               {SlideDirection::RightToLeft, true, 0.34f, 7},
                                               {SlideDirection::LeftToRight, false, 0.25f, 2.5f},
                                               {SlideDirection::LeftToRight, true, 0.f, 0}}) {
        Slider* slider = MakeSlider(direction, whole, 10);
        // No case expects 5, so each tap is a real change and must be reported exactly once.
        slider->SetValueWithoutNotify(5.f);
        values.clear();
        Tap({X(at), 960});
        EXPECT_NEAR(slider->Value(), value, 1e-4) << at;
        if (value != 5.f) EXPECT_EQ(values.size(), 1u) << at;
        // The handle sits at the value and the fill reaches it.
        float t = slider->NormalizedValue();
        // From right to left the handle is mirrored: a value of 7 has t = 0.7 and is shown at 0.3
        // of the track.
        float shown = direction == SlideDirection::RightToLeft ? 1 - t : t;
        EXPECT_NEAR(slider->handleRect->Rect()->AnchorMin().x, shown, 1e-5);
        EXPECT_NEAR(ScreenCenter(slider->handleRect.Get()).x, X(shown), 1e-3);
        if (direction == SlideDirection::LeftToRight)
            EXPECT_NEAR(slider->fillRect->Rect()->AnchorMax().x, t, 1e-5);
        // Removed at once, because the next round puts its slider in the same place and the old
        // one must not take the tap.
        DestroyImmediate(slider->GetNode());
        Frames();
    }
}

TEST_F(SliderTest, DraggingFollowsThePointerAndStopsAtTheEnds) {
    Slider* slider = MakeSlider(SlideDirection::LeftToRight, true, 10);
    slider->SetValue(5);
    values.clear();
    DragPointer({X(0.5f), 960}, {X(1.4f), 960}, 9);
    EXPECT_EQ(slider->Value(), 10);
    for (float v : values) EXPECT_EQ(v, std::round(v));  // whole numbers only
    // The drag covers 900 pixels, worth nine units, but just five are left above 5. The rest is
    // clamped at 10 and reports nothing more.
    EXPECT_THAT(values, ElementsAre(6, 7, 8, 9, 10));
}

TEST_F(SliderTest, GrabbingTheHandleOffCentreDoesNotJump) {
    Slider* slider = MakeSlider(SlideDirection::LeftToRight, false, 1);
    slider->SetValue(0.5f);
    // The handle is 60 wide, so 20 pixels right of its centre is still on it.
    Down({X(0.5f) + 20, 960});
    EXPECT_FLOAT_EQ(slider->Value(), 0.5f);
    Move({X(0.5f) + 120, 960});
    // The pointer has moved 100 pixels since the press, a tenth of the track. Ignoring the grab
    // offset would give 0.62.
    EXPECT_NEAR(slider->Value(), 0.6f, 1e-4);
    Up({X(0.5f) + 120, 960});
}

}  // namespace
}  // namespace engine

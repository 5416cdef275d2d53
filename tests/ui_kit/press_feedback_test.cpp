// Press tweens: one at a time, their end values, the blocked button and the blinking image.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/scene/scene_fixture.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "ui_kit/tweens/bhv_color_all_in_one.h"
#include "ui_kit/tweens/press_tween.h"

namespace {

using engine::Node;
using KluvUI::PresetTween;

// Each MakeTween call builds a new node and repoints `image` at it, so a test reading `image` sees
// the latest tween's node. Time advances through Frames, 60 to the second.
class PressTest : public engine::SceneTest {
protected:
    // The scale is set before the component's first frame, because the tween records its rest
    // scale when it starts. A scale set after this call counts as a disturbance and does not
    // change the rest.
    PresetTween* MakeTween(PresetTween::TweenType type, float power = 1, glm::vec3 scale = glm::vec3(1.f)) {
        Node* node = Node::Create("press");
        node->SetLocalScale(scale);
        image = node->AddComponent<engine::UiImage>();
        auto* press = node->AddComponent<PresetTween>();
        press->type = type;
        press->power = power;
        Frames();  // start: takes the rest scale
        return press;
    }
    // Adding 0.5 before the cast rounds to the nearest whole frame instead of cutting down: 0.12 s
    // gives 7.2 + 0.5, so 7 frames.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60 + 0.5f)); }

    // Null until MakeTween has run.
    engine::UiImage* image = nullptr;
};

// The steps are 12 and 7 frames, 19 in all or about 0.317 s, just past the punch's 0.3 s. Had the
// second press restarted it at 0.2 s, it would still be running here.
TEST_F(PressTest, APressDuringATweenIsIgnoredAndALaterOneStartsFromRest) {
    PresetTween* press = MakeTween(PresetTween::TweenType::PunchScale, 1, glm::vec3(2.f));
    press->RunTween();
    Seconds(0.2f);
    press->RunTween();  // would restart the punch and run it past 0.3 s
    Seconds(0.12f);
    EXPECT_FALSE(press->isTween);
    EXPECT_FALSE(engine::tween::IsTweening(press->GetNode()));

    // A scale of 5 differs from both the rest scale 2 and the default 1, so reading 2 right after
    // RunTween shows that the tween put the rest scale back first.
    press->GetNode()->SetLocalScale(glm::vec3(5.f));
    press->RunTween();
    EXPECT_EQ(press->GetNode()->LocalScale(), glm::vec3(2.f));
}

// The lowest alpha has to be sampled on each frame, since the dip lies inside the tween and the
// alpha is back at 1 by the end. The 24 frames cover 0.4 s.
TEST_F(PressTest, FadeInOutDipsNoLowerThanZero) {
    PresetTween* press = MakeTween(PresetTween::TweenType::FadeInOut, 2.5f);
    press->RunTween();
    float lowest = 1;
    for (int i = 0; i < 24; ++i) {
        Frames();
        lowest = std::min(lowest, image->Color().a);
    }
    EXPECT_GE(lowest, 0.f);
    EXPECT_LT(lowest, 0.05f);
    EXPECT_FLOAT_EQ(image->Color().a, 1.f);
}

// Both tweens start from a rest scale of 3 yet finish at 1 and 1.5, so their end values do not
// scale with the rest.
TEST_F(PressTest, JellyAndWaveEndAtAbsoluteScales) {
    struct Case {
        PresetTween::TweenType type;
        float power;
        glm::vec3 end;
    };
    for (auto [type, power, end] : {Case{PresetTween::TweenType::JellyBounce, 1, glm::vec3(1.f)},
                                    {PresetTween::TweenType::FadeWave, 0.5f, glm::vec3(1.5f)}}) {
        PresetTween* press = MakeTween(type, power, glm::vec3(3.f));
        press->RunTween();
        Seconds(0.4f);
        const glm::vec3 scale = press->GetNode()->LocalScale();
        for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(scale[axis], end[axis], 1e-4f) << int(type);
        EXPECT_FALSE(press->isTween);
    }
}

// Six frames in, the rotation is still under way. Disabling must clear isTween as well as stop the
// engine tween, because a flag left set would make RunTween ignore the next press.
TEST_F(PressTest, DisablingEndsTheTweenAndFreesTheNextPress) {
    PresetTween* press = MakeTween(PresetTween::TweenType::PunchRotate);
    press->RunTween();
    Seconds(0.1f);
    press->SetEnabled(false);
    EXPECT_FALSE(press->isTween);
    EXPECT_FALSE(engine::tween::IsTweening(press->GetNode()));
    press->SetEnabled(true);
    press->RunTween();
    EXPECT_TRUE(engine::tween::IsTweening(press->GetNode()));
}

TEST_F(PressTest, ButtonIgnoresClicksWhileBlockedAndGetsItsTransitionBack) {
    Node* node = Node::Create("button");
    node->SetLocalScale(glm::vec3(2.f));
    node->AddComponent<engine::UiImage>();
    auto* button = node->AddComponent<engine::Button>();
    button->transition = engine::Selectable::Transition::Scale;
    auto* press = node->AddComponent<KluvUI::UIButtonTween>();
    // Half a second is 30 frames. The second press comes at frame 24, inside the block, and the
    // third at frame 36, after it.
    press->blockTime = 0.5f;
    Frames();

    button->Press();
    EXPECT_EQ(node->LocalScale(), glm::vec3(1.f));  // the button keeps the rest scale (1, 1, 1)
    // The transition is None while the block lasts, which keeps the button's own scale effect off;
    // the original Scale value must be back once the block ends.
    EXPECT_EQ(button->transition, engine::Selectable::Transition::None);
    Seconds(0.4f);
    button->Press();
    EXPECT_EQ(button->ClickCount(), 1u);
    Seconds(0.2f);
    EXPECT_TRUE(button->Interactable());
    EXPECT_EQ(button->transition, engine::Selectable::Transition::Scale);
    button->Press();
    EXPECT_EQ(button->ClickCount(), 2u);
}

// The item tweens another node, so its peak is read from `target`, while the preset's is read from
// its own node. Both start together and are sampled for 18 frames, 0.3 s.
TEST_F(PressTest, ItemPunchesItsTargetHarderAndStopsWithIt) {
    float peaks[2] = {};
    Node* target = Node::Create("target");
    auto* item = Node::Create("item")->AddComponent<UIButtonItem>();
    item->trsTarget = target;
    PresetTween* preset = MakeTween(PresetTween::TweenType::PunchScale);
    Frames();
    item->RunTween();
    preset->RunTween();
    for (int i = 0; i < 18; ++i) {
        Frames();
        peaks[0] = std::max(peaks[0], target->LocalScale().x);
        peaks[1] = std::max(peaks[1], preset->GetNode()->LocalScale().x);
    }
    EXPECT_GT(peaks[0], 1.15f);
    EXPECT_LT(peaks[1], 1.11f);

    // The tween lives on the target, so disabling the item has to stop a tween on a node other
    // than its own.
    item->RunTween();
    item->SetEnabled(false);
    EXPECT_FALSE(item->isTween);
    EXPECT_FALSE(engine::tween::IsTweening(target));
}

TEST_F(PressTest, BlinkShowsTheGlowEverySecondIntervalAndFreezesWhenOff) {
    Node* node = Node::Create("blink");
    auto* img = node->AddComponent<engine::UiImage>();
    const glm::vec4 own(0.2f, 0.4f, 0.6f, 1), glow(1, 1, 0, 1);
    img->SetColor(own);
    auto* blink = node->AddComponent<KluvBehaviour::BhvColorAllInOne>();
    blink->colorGlow = glow;
    struct Sample {
        float at;
        bool glowing;
    };
    float now = 0;
    // Samples sit in the middle of each second, half a second away from a switch. The first glow
    // appears after two intervals, then the colours alternate.
    for (auto [at, glowing] :
         {Sample{0.5f, false}, {1.5f, false}, {2.5f, true}, {3.5f, false}, {4.5f, true}}) {
        // Seconds takes a duration, so each step advances by the difference from the previous
        // sample time.
        Seconds(at - now);
        now = at;
        EXPECT_EQ(img->Color(), glowing ? glow : own) << "at " << at;
    }
    // The last sample at 4.5 s was glowing, so the colour frozen here is the glow, and it takes
    // Reset to bring the own colour back.
    blink->isEnable = false;
    Seconds(2);
    EXPECT_EQ(img->Color(), glow);
    blink->Reset();
    EXPECT_EQ(img->Color(), own);
}

}  // namespace

/*
 * Drives the countdown timer, the marquee and the loading dots on a simulated clock and checks the
 * texts, positions and events they produce. A test builds nodes through the fixtures, steps frames
 * of 1/60 s and then reads the label, the finish counter or the positions of the lines. The
 * components do their work during frames, so a label is read only after at least one frame has
 * run. Fields that matter on waking are set while the node is still inactive. The plain text
 * formatting is checked without a scene.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/scene/scene_fixture.h"
#include "engine/ui/text_label.h"
#include "ui_kit/numbers/roll_number.h"
#include "ui_kit/numbers/text_timer.h"

namespace KluvUI {
namespace {

using engine::Node;
using TimerType = UITextTimer::TIMER_TYPE;

class CountdownTest : public engine::SceneTest {
protected:
    CountdownTest() { RegisterUiKitNumberComponents(); }

    // Points label at the new timer's text and hooks the finish event to finishes. With several
    // timers in one test, label follows the latest one while finishes adds up the events of them
    // all.
    UITextTimer* MakeTimer(TimerType type, Node* parent = nullptr, const char* name = "timer") {
        Node* node = Node::Create(name, parent);
        label = node->AddComponent<engine::TextLabel>();
        auto* timer = node->AddComponent<UITextTimer>();
        timer->timeType = type;
        timer->finishEvents.AddListener([this] { ++finishes; });
        return timer;
    }

    engine::TextLabel* label = nullptr;
    int finishes = 0;
};

TEST(CountdownTextTest, TimeTextsByUnit) {
    struct Case {
        float seconds;
        const char* unit;
        const char* text;
    };
    // 3725 s is 1 h, 2 min and 5 s. With min-sec the hours fold into the minutes, 60 + 2 = 62, and
    // the minutes are not padded, so 65 s reads 1:05. An unknown unit falls back to the layout of
    // sec, and NaN must come out as zeros.
    for (auto [seconds, unit, text] : {
             Case{3725, "min", "01:02"},
             {3725, "sec", "01:02:05"},
             {3725, "other", "01:02:05"},
             {90000, "sec", "01:00:00"},  // hours wrap after a day
             {3725, "min-sec", "62:05"},
             {65, "min-sec", "1:05"},
             {1.5f, "ms", "00:00:01:500"},
             {0.05f, "ms", "00:00:00:050"},
             {0.005f, "ms", "00:00:00:005"},
             {std::numeric_limits<float>::quiet_NaN(), "sec", "00:00:00"},
         })
        EXPECT_EQ(UITextTimer::TimeText(seconds, unit), text) << seconds << " " << unit;
}

TEST_F(CountdownTest, LabelShowsTheTimeLeftInItsFormat) {
    struct Case {
        TimerType type;
        float start;
        const char* text;
    };
    // One frame of 1/60 s passes before the label is written.
    for (auto [type, start, text] : {
             // The half second keeps that one frame from crossing a whole second: 3725.5 - 1/60 is
             // about 3725.48, which still shows 05.
             Case{TimerType::TIMER_SECOND, 3725.5f, "01:02:05"},
             {TimerType::TIMER_MINUTE, 3725.5f, "01:02"},
             {TimerType::TIMER_MINUTE_SECOND, 65.5f, "1:05"},
             {TimerType::INTER, 7.3f, "7"},
         }) {
        UITextTimer* timer = MakeTimer(type);
        timer->StartTimer(start, "Finished!", "gift");
        // Starting writes no text; the new label stays empty until the timer's first frame.
        EXPECT_EQ(label->Text(), "");
        Frames(1);
        EXPECT_EQ(label->Text(), text) << static_cast<int>(type);
    }
    UITextTimer* timer = MakeTimer(TimerType::INTER);
    // A half goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4, where rounding halves up
    // would give 3 for the first.
    EXPECT_EQ(timer->TimerText(2.5f, TimerType::INTER), "2");
    EXPECT_EQ(timer->TimerText(3.5f, TimerType::INTER), "4");
}

TEST_F(CountdownTest, EndsOnTheFirstLongFrameOnceAndKeepsTheEarlierText) {
    UITextTimer* timer = MakeTimer(TimerType::TIMER_SECOND);
    label->SetText("before");
    timer->StartTimer(0.05f);
    // One step of 0.06 s outlasts the whole 0.05 s countdown, which a single frame of 1/60 s could
    // not do. The frame that ends the countdown writes no time, so the label keeps its text.
    clock.Advance(0.06);
    engine->Frame(0.06, false);
    EXPECT_EQ(finishes, 1);
    EXPECT_TRUE(timer->isPause);
    EXPECT_EQ(label->Text(), "before");
    Frames(10);
    EXPECT_EQ(finishes, 1);
}

TEST_F(CountdownTest, PercentageCountsUpAndNeverShowsTheFull) {
    UITextTimer* timer = MakeTimer(TimerType::PERCENTAGE);
    timer->StartTimer(1);
    std::vector<int> shown;
    // 70 frames run past the 60 that one second takes. The first frame stands at 1/60, about 1.7
    // %, and the last one before the end at 59/60, about 98.3 %, which gives the bounds 2 and 98
    // below.
    for (int frame = 0; frame < 70; ++frame) {
        Frames(1);
        const std::string& text = label->Text();
        // Only changed texts are stored. stoi reads up to the percent sign and throws on a text
        // without a leading number, so the label must show one from the first frame on.
        if (shown.empty() || std::to_string(shown.back()) + "%" != text) shown.push_back(std::stoi(text));
    }
    ASSERT_FALSE(shown.empty());
    EXPECT_LE(shown.front(), 2);
    EXPECT_GE(shown.back(), 98);
    EXPECT_LT(shown.back(), 100);
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
    EXPECT_EQ(finishes, 1);
}

TEST_F(CountdownTest, ElapsedShareIsClampedAndZeroLengthCountsAsDone) {
    UITextTimer* timer = MakeTimer(TimerType::TIMER_SECOND);
    struct Case {
        float left, whole, share;
    };
    // The result is a share from 0 to 1, not a percentage: 3 left of 4 gives 1 - 3/4 = 0.25. With
    // 5 left of 4 it would be -0.25 and is held at 0. A zero or negative length gives 1 instead of
    // a division.
    for (auto [left, whole, share] : {Case{3, 4, 0.25f}, {5, 4, 0}, {-1, 4, 1}, {0, 0, 1}, {2, -3, 1}}) {
        timer->timer = left;
        timer->targetTimer = whole;
        EXPECT_FLOAT_EQ(timer->getPercentage(), share) << left << " of " << whole;
    }
}

TEST_F(CountdownTest, StopHaltsAndFinishesOnlyWhenAsked) {
    UITextTimer* timer = MakeTimer(TimerType::TIMER_SECOND);
    timer->StartTimer(10);
    Frames(2);
    timer->StopTimer(false);
    const float left = timer->timer;
    Frames(5);
    EXPECT_EQ(timer->timer, left);
    EXPECT_EQ(finishes, 0);
    // The finish event is raised on request even though the timer already stands still.
    timer->StopTimer(true);
    EXPECT_EQ(finishes, 1);
}

TEST_F(CountdownTest, FindLooksUpActiveTimersByTag) {
    Node* root = Node::Create("root");
    UITextTimer* a = MakeTimer(TimerType::TIMER_SECOND, root, "a");
    UITextTimer* b = MakeTimer(TimerType::TIMER_SECOND, root, "b");
    UITextTimer* hidden = MakeTimer(TimerType::TIMER_SECOND, root, "hidden");
    a->StartTimer(5, "", "gift");
    a->StartTimer(6, "", "");  // an empty tag keeps the earlier one
    b->StartTimer(5, "", "shop");
    hidden->StartTimer(5, "", "box");
    // Find passes over a timer on an inactive node, so the tag box is not found although hidden
    // was started with it.
    hidden->GetNode()->SetActive(false);
    EXPECT_EQ(a->timerTag, "gift");
    EXPECT_EQ(UITextTimer::Find(root, "gift"), a);
    EXPECT_EQ(UITextTimer::Find(root, "shop"), b);
    EXPECT_EQ(UITextTimer::Find(root, "box"), nullptr);
    EXPECT_EQ(UITextTimer::Find(root, "none"), nullptr);
    EXPECT_EQ(UITextTimer::Find(nullptr, "gift"), nullptr);
}

TEST_F(CountdownTest, WakingWithActiveAtStartCountsTheWholeTime) {
    Node* node = Node::Create("auto");
    // The node sleeps while the fields are set, because activeAtStart and targetTimer must be in
    // place when it wakes.
    node->SetActive(false);
    auto* timer = node->AddComponent<UITextTimer>();
    timer->activeAtStart = true;
    timer->targetTimer = 2;
    node->SetActive(true);
    EXPECT_FALSE(timer->isPause);
    EXPECT_EQ(timer->timer, 2);
}

class MarqueeTest : public CountdownTest {
protected:
    // The lines and the fields are in place before the node wakes. The lines are appended to
    // children, and Y counts from its front, so a test should make one lamp only.
    UIHorseRaceLamp* MakeLamp(int lines) {
        Node* node = Node::Create("lamp");
        node->SetActive(false);
        for (int k = 0; k < lines; ++k) children.push_back(Node::Create("line" + std::to_string(k), node));
        auto* lamp = node->AddComponent<UIHorseRaceLamp>();
        lamp->height = 60;
        lamp->transitionTime = 0.5f;
        lamp->displayTime = 1;
        node->SetActive(true);
        return lamp;
    }
    float Y(int k) const { return children[static_cast<size_t>(k)]->LocalPosition().y; }

    std::vector<Node*> children;
};

TEST_F(MarqueeTest, NextLineSlidesInWhileThePreviousLeavesAtTheTop) {
    UIHorseRaceLamp* lamp = MakeLamp(3);
    // 45 frames are 0.75 s, past the 0.5 s slide and before the next step at 1 s. The 60 frames
    // that follow land at the same point of the next step.
    Frames(45);  // the first slide is done
    EXPECT_NEAR(Y(0), 0, 1e-3);
    Frames(60);  // the second step began at 1 s and its slides are done
    EXPECT_EQ(lamp->index, 1);
    EXPECT_NEAR(Y(1), 0, 1e-3);
    EXPECT_NEAR(Y(0), 60, 1e-3);
    // The line that comes next waits one height below the middle, at -60, while the one that left
    // rests at +60.
    EXPECT_NEAR(Y(2), -60, 1e-3);
    Frames(60);
    EXPECT_NEAR(Y(2), 0, 1e-3);
    EXPECT_NEAR(Y(1), 60, 1e-3);
    EXPECT_NEAR(Y(0), -60, 1e-3);
}

TEST_F(MarqueeTest, OneLineStaysInTheMiddle) {
    UIHorseRaceLamp* lamp = MakeLamp(1);
    for (int step = 0; step < 3; ++step) {
        Frames(45);
        EXPECT_NEAR(Y(0), 0, 1e-3) << step;
        Frames(15);
    }
    // With a single line index still goes on past 0, so it counts steps and is not directly the
    // number of a child.
    EXPECT_GE(lamp->index, 2);
}

TEST_F(MarqueeTest, ReEnabledMarqueeGoesOnFromItsLine) {
    UIHorseRaceLamp* lamp = MakeLamp(3);
    // At 1.25 s the second slide, from 1 s to 1.5 s, is half way, so the node is switched off in
    // mid-movement. The 120 frames spent hidden would be two more steps if the marquee kept
    // counting.
    Frames(75);
    ASSERT_EQ(lamp->index, 1);
    lamp->GetNode()->SetActive(false);
    Frames(120);
    EXPECT_EQ(lamp->index, 1);
    lamp->GetNode()->SetActive(true);
    Frames(45);
    EXPECT_NEAR(Y(1), 0, 1e-3);
    EXPECT_NEAR(Y(2), -60, 1e-3);
}

TEST_F(MarqueeTest, EmptyMarqueeDoesNothing) {
    UIHorseRaceLamp* lamp = MakeLamp(0);
    // 200 frames are more than three steps of 1 s, so an attempt to advance without lines would
    // show in index.
    Frames(200);
    EXPECT_EQ(lamp->index, 0);
}

TEST_F(CountdownTest, LoadingDotsCycleOneTwoThreeAndNone) {
    Node* node = Node::Create("loading");
    auto* text = node->AddComponent<engine::TextLabel>();
    text->SetText("Wait");
    node->AddComponent<UILoadingDot>();
    std::vector<std::string> seen;
    for (int frame = 0; frame < 140; ++frame) {
        Frames(1);
        if (seen.empty() || seen.back() != text->Text()) seen.push_back(text->Text());
    }
    const std::vector<std::string> cycle{"Wait.", "Wait..", "Wait...", "Wait"};
    std::vector<std::string> whole;  // the texts once typed out, dropping any half-typed frame
    for (const auto& t : seen)
        if (std::find(cycle.begin(), cycle.end(), t) != cycle.end()) whole.push_back(t);
    ASSERT_GE(whole.size(), 8u);
    // Eight texts are two full rounds; the fourth of each is the bare original, so the dots are
    // not piled up on the earlier text.
    for (size_t k = 0; k < 8; ++k) EXPECT_EQ(whole[k], cycle[k % 4]) << k;
}

}  // namespace
}  // namespace KluvUI

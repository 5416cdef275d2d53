/*
 * Checks how a number label rolls to its target: the text each value type prints, the easing per
 * frame, the start delay, stopping and the end event. MakeRoll builds a label and a roll on an
 * inactive node, lets the test configure them, then activates the node so that the roll wakes with
 * those settings. Tests then set targets, advance frames and compare value, label text and the
 * shared count of end events. Waking can itself start a roll toward 0, so a test either lets it
 * finish and clears the count, turns it off, or sets its target before the first frame.
 */
#include "ui_kit/numbers/roll_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/scene/scene_fixture.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_label.h"

namespace KluvUI {
namespace {

using engine::Node;
using Type = UIRollNumber::VALUE_TYPE;

// `label` points at the latest roll's label, but `ends` adds up the events of every roll made in
// the test, so tests that check a later event reset it.
class RollNumberTest : public engine::SceneTest {
protected:
    RollNumberTest() { RegisterUiKitNumberComponents(); }

    /// A label with a roll, set up by `configure` before the roll wakes.
    UIRollNumber* MakeRoll(const std::function<void(UIRollNumber&)>& configure = {}) {
        Node* node = Node::Create("amount");
        // Components added to an active node wake at once, before `configure` could change them,
        // hence the inactive node.
        node->SetActive(false);
        label = node->AddComponent<engine::TextLabel>();
        auto* roll = node->AddComponent<UIRollNumber>();
        // The listener is attached before activation, so an end event raised from waking onward is
        // counted too.
        roll->scrollEndEvent.AddListener([this] { ++ends; });
        if (configure) configure(*roll);
        node->SetActive(true);
        return roll;
    }

    engine::TextLabel* label = nullptr;
    int ends = 0;
};

TEST(RollNumberFormatTest, EachTypePrintsByItsRule) {
    struct Case {
        float value;
        Type type;
        const char* text;
    };
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (auto [value, type, text] : {
             Case{2.5f, Type::INTEGER, "2"},
             {3.5f, Type::INTEGER, "4"},
             {-0.4f, Type::INTEGER, "0"},
             {nan, Type::INTEGER, "0"},
             {0.125f, Type::PERCENTAGE, "12%"},
             {3.14159f, Type::FIXED_2, "3.14"},
             {2.26f, Type::FIXED_1, "2.3"},
             {1234567.4f, Type::THOUSAND_SEPARATOR, "1,234,567"},
             {3725, Type::TIMER, "62:05"},
             {65, Type::TIMER, "01:05"},
             {3725, Type::TIMER_FULL, "1:02:05"},
             {59, Type::TIMER_FULL, "0:00:59"},
             {9998, Type::KMBT_FIXED2, "9998"},
             {9999, Type::KMBT_FIXED2, "10.0K"},
             {1'500'000, Type::KMBT_FIXED2, "1.5M"},
             {2.5e9f, Type::KMBT_FIXED2, "2.5B"},
             {3e12f, Type::KMBT_FIXED2, "3.0T"},
             {1.5e15f, Type::KMBT_FIXED2, "1.5E15"},
             {2e20f, Type::KMBT_FIXED2, "2.0E20"},
             {inf, Type::KMBT_FIXED2, "MAX"},
             {-5e6f, Type::KMBT_FIXED2, "-5000000"},
             {42, Type::CUSTOMER, ""},
         })
        EXPECT_EQ(UIRollNumber::Format(value, type), text) << value << " as " << static_cast<int>(type);
}

// Every marker is replaced, and a template without one falls back to the bare number. The plus
// goes before the whole text, not before the digits; zero gets it and negatives do not.
TEST_F(RollNumberTest, TemplateAndPlusSymbolWrapTheNumber) {
    struct Case {
        const char* formatTemplate;
        bool plus;
        float value;
        const char* text;
    };
    UIRollNumber* roll = MakeRoll();
    for (auto [formatTemplate, plus, value, text] : {
             Case{"{{0}}", false, 7, "7"},
             {"x{{0}} of {{0}}", false, 7, "x7 of 7"},
             {"no marker", false, 7, "7"},
             {"Coins {{0}}", true, 5, "+Coins 5"},
             {"{{0}}", true, 0, "+0"},
             {"{{0}}", true, -3, "-3"},
         }) {
        roll->formatTemplate = formatTemplate;
        roll->showPlusSymbol = plus;
        roll->ForceSetValue(value);
        EXPECT_EQ(label->Text(), text) << formatTemplate << " " << value;
    }
}

TEST_F(RollNumberTest, ClosesATenthOfTheGapPerFrameAndEndsShowingTheTarget) {
    UIRollNumber* roll = MakeRoll();
    Frames(2);  // the roll the wake started (toward 0) ends at once
    // Clears the end of the waking roll so that the later check counts just the roll to 100.
    ends = 0;
    roll->SetTargetValue(100);
    Frames(1);
    EXPECT_NEAR(roll->value, 10, 1e-3);
    EXPECT_EQ(label->Text(), "10");
    Frames(300);
    EXPECT_EQ(roll->value, 100);
    EXPECT_FALSE(roll->isScrolling);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(label->Text(), "100");
    // Just short of 3.5 a roll still reads 3; the label must end on the target's own text.
    roll->ForceSetValue(0);
    // With halves going to even, 3.499 prints 3 but 3.5 prints 4, so a label left on the last step
    // before the target would show the wrong number.
    roll->SetTargetValue(3.5f);
    Frames(300);
    EXPECT_EQ(label->Text(), "4");
}

// Near 1e8 neighbouring floats are 8 apart, so a tenth of a small remaining gap can be too little
// to change the value. The roll must still land on the target and end.
TEST_F(RollNumberTest, LargeTargetsAreReachedExactly) {
    for (float target : {1e8f, 123456789.f, 3e7f}) {
        UIRollNumber* roll = MakeRoll([](UIRollNumber& r) { r.valueType = Type::THOUSAND_SEPARATOR; });
        // No frame passes between waking and this call, so the waking roll is redirected rather
        // than finished, and a single end event is expected.
        roll->SetTargetValue(target);
        Frames(600);
        EXPECT_EQ(roll->value, target);
        EXPECT_FALSE(roll->isScrolling) << target;
        EXPECT_EQ(ends, 1) << target;
        EXPECT_EQ(label->Text(), UIRollNumber::Format(target, Type::THOUSAND_SEPARATOR));
        ends = 0;
    }
}

TEST_F(RollNumberTest, SecondTargetDuringARollBendsItWithOneEndEvent) {
    UIRollNumber* roll = MakeRoll();
    roll->SetTargetValue(100);
    // Five frames at a tenth of the gap each leave 100 * (1 - 0.9^5), about 41. That is above 20,
    // so the new target must turn the roll downward; one more frame gives about 39.
    Frames(5);
    const float midway = roll->value;
    roll->SetTargetValue(20);
    Frames(1);
    EXPECT_LT(roll->value, midway + 1e-3f);  // heading down from where it was, not restarted at 0
    EXPECT_GT(roll->value, 20);
    Frames(300);
    EXPECT_EQ(roll->value, 20);
    EXPECT_EQ(ends, 1);
}

TEST_F(RollNumberTest, StartDelayStartsOneRollAfterTheFirstRequest) {
    UIRollNumber* roll = MakeRoll([](UIRollNumber& r) {
        r.runWaitTimer = 1;
        // Without this, waking would make a request of its own and the delay would not be measured
        // from the first SetTargetValue.
        r.playAtStart = false;
    });
    roll->SetTargetValue(50);
    Frames(30);
    roll->SetTargetValue(80);  // only moves the target of the pending roll
    EXPECT_TRUE(roll->isDelayWait);
    // The delay of 1 s is 60 frames. At frame 55 nothing has moved, and at frame 65 the roll runs.
    // Had the second request restarted the wait, just 35 of its frames would have passed by then.
    Frames(25);
    EXPECT_EQ(roll->value, 0);
    EXPECT_FALSE(roll->isScrolling);
    Frames(10);
    EXPECT_TRUE(roll->isScrolling);
    EXPECT_FALSE(roll->isDelayWait);
    Frames(300);
    EXPECT_EQ(roll->value, 80);
    EXPECT_EQ(ends, 1);
}

TEST_F(RollNumberTest, StopJumpsToTheTargetAndCancelsAPendingStart) {
    UIRollNumber* roll = MakeRoll([](UIRollNumber& r) {
        r.runWaitTimer = 0.5f;
        r.playAtStart = false;
    });
    roll->SetTargetValue(40);
    // Stop shows the target while the start is still pending. The 120 frames that follow go well
    // past the 0.5 s delay, so a start that had not been cancelled would show up as an end event.
    roll->Stop();
    EXPECT_EQ(label->Text(), "40");
    Frames(120);
    EXPECT_FALSE(roll->isScrolling);
    EXPECT_EQ(ends, 0);
}

// The text changes inside the call, but the end event waits for the next frame, so a caller can
// still attach a listener after forcing a value.
TEST_F(RollNumberTest, ForceSetValueShowsAtOnceAndEndsOnTheNextFrame) {
    UIRollNumber* roll = MakeRoll();
    Frames(2);
    ends = 0;
    roll->ForceSetValue(12);
    EXPECT_EQ(label->Text(), "12");
    EXPECT_EQ(ends, 0);
    Frames(1);
    EXPECT_EQ(ends, 1);
}

TEST_F(RollNumberTest, CustomerTypeNeverWritesTheLabelButStillEnds) {
    UIRollNumber* roll = MakeRoll([this](UIRollNumber& r) {
        r.valueType = Type::CUSTOMER;
        // MakeRoll assigns `label` before it calls `configure`, so the label can be used here.
        label->SetText("mine");
    });
    roll->SetTargetValue(9);
    Frames(300);
    EXPECT_EQ(label->Text(), "mine");
    EXPECT_EQ(roll->value, 9);
    EXPECT_EQ(ends, 1);
}

// NaN and infinity leave the earlier target of 5 in force instead of cancelling the roll.
TEST_F(RollNumberTest, TargetsThatAreNotNumbersAreIgnored) {
    UIRollNumber* roll = MakeRoll();
    roll->SetTargetValue(5);
    roll->SetTargetValue(std::numeric_limits<float>::quiet_NaN());
    roll->SetTargetValue(std::numeric_limits<float>::infinity());
    Frames(300);
    EXPECT_EQ(roll->value, 5);
    EXPECT_EQ(label->Text(), "5");
}

TEST_F(RollNumberTest, CustomRollDrivesTheSliderAfterItsDelay) {
    Node* node = Node::Create("bar");
    node->SetActive(false);
    auto* slider = node->AddComponent<engine::Slider>();
    // The maximum of 10 keeps both targets, 4 and 8, inside the slider's range.
    slider->SetMaxValue(10);
    auto* roll = node->AddComponent<UIRollCustom>();
    int customEnds = 0;
    roll->scrollEndEvent.AddListener([&] { ++customEnds; });
    roll->compType = UIRollCustom::ComponentType::Slider;
    roll->runWaitTimer = 1;
    roll->playAtStart = false;
    node->SetActive(true);
    roll->SetTargetValue(4);
    Frames(30);
    roll->SetTargetValue(8);
    // Frame 55 of the 60-frame delay: the slider must not have moved, and the target that counts
    // later is the second one, 8.
    Frames(25);
    EXPECT_EQ(slider->Value(), 0);
    Frames(300);
    EXPECT_FLOAT_EQ(slider->Value(), 8);
    EXPECT_EQ(customEnds, 1);
}

}  // namespace
}  // namespace KluvUI

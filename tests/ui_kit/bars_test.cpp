/*
 * Runs the bar, heart, counter, amount and slider-pin components in a live scene and reads back
 * the sizes, fill shares, colours and events they produce. Where a node is switched off first, its
 * component's fields are filled before SetActive(true), so start-up code finds its references in
 * place. A test then changes a value and calls Frames, because much of the visible result is only
 * produced by the per-frame update. Trailing effects are checked twice: just after the change,
 * while the two layers differ, and again once they have had time to meet.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/platform/log.h"
#include "engine/scene/scene_fixture.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/slider.h"
#include "ui_kit/bars/amount_bar.h"
#include "ui_kit/bars/bar_widgets.h"
#include "ui_kit/bars/progress_bars.h"

namespace KluvUI {
namespace {

using engine::Node;
using engine::UiImage;

const glm::vec4 kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kWhite{1, 1, 1, 1}, kDark{0.1f, 0.1f, 0.1f, 1};

class BarsTest : public engine::SceneTest {
protected:
    // GoogleTest builds a new fixture for each test, so this registration is repeated within one
    // process, each time before the test body adds a component.
    BarsTest() { RegisterUiKitBarComponents(); }

    UiImage* MakeImage(const char* name, Node* parent = nullptr) {
        return Node::Create(name, parent)->AddComponent<UiImage>();
    }
};

TEST_F(BarsTest, SlicedBarWidthFollowsProgressWithAMinimumSliver) {
    auto* bar = Node::Create("bar")->AddComponent<UISlicedProgressBar>();
    // A pivot on the left edge keeps that edge in place, so a change of width moves only the right
    // end.
    EXPECT_EQ(bar->GetNode()->Rect()->Pivot(), glm::vec2(0.f, 0.5f));
    struct Case {
        float progress, width;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The full width is 256. A share of 0.01 would be 2.56 wide and is raised to 8, while zero or
    // less gives no width at all. The order matters: NaN comes right after 0.25 and must leave
    // that case's 64 in place.
    for (auto [progress, width] :
         {Case{0.01f, 8}, {0, 0}, {0.5f, 128}, {1.5f, 256}, {-1, 0}, {0.25f, 64}, {nan, 64}}) {
        bar->SetProgress(progress);
        EXPECT_FLOAT_EQ(bar->GetNode()->Rect()->Size().x, width) << progress;
    }
}

TEST_F(BarsTest, TrailBarDropsTheBaseAtOnceAndTheIndicatorFollows) {
    Node* node = Node::Create("hp");
    node->SetActive(false);
    auto* bar = node->AddComponent<UIAmountLerpBar>();
    bar->mColorBar1 = MakeImage("indicator", node);
    bar->mColorBar2 = MakeImage("base", node);
    bar->damageColor = kRed;
    bar->healColor = kGreen;
    bar->baseColor = kWhite;
    node->SetActive(true);
    EXPECT_EQ(bar->mColorBar1->FillAmount(), 1);
    bar->progress = 0.4f;
    Frames(1);
    // One frame closes 2/60 of the gap of 0.6, which is 0.02, leaving the indicator at 0.98.
    const float shown = 1 - 0.6f * (2.f / 60);
    EXPECT_FLOAT_EQ(bar->mColorBar2->FillAmount(), 0.4f);
    EXPECT_NEAR(bar->mColorBar1->FillAmount(), shown, 1e-4);
    EXPECT_EQ(bar->mColorBar1->Color(), kRed);
    // Each frame leaves 29/30 of the gap, so after five seconds' worth of frames well under 0.001
    // remains.
    Frames(300);
    EXPECT_NEAR(bar->mColorBar1->FillAmount(), 0.4f, 1e-3);
    // Rising: the indicator jumps to the target in the increase colour, the base grows behind it.
    bar->progress = 0.9f;
    Frames(1);
    EXPECT_FLOAT_EQ(bar->mColorBar1->FillAmount(), 0.9f);
    EXPECT_EQ(bar->mColorBar1->Color(), kGreen);
    // The base starts from 0.4 and has had one frame to climb, so it must still be far from 0.9.
    EXPECT_LT(bar->mColorBar2->FillAmount(), 0.5f);
}

TEST_F(BarsTest, SlicedTrailBarClampsForcedSharesAndTrailsOnWidths) {
    Node* node = Node::Create("trail");
    node->SetActive(false);
    auto* indicator = Node::Create("one", node);
    indicator->AddComponent<UiImage>();
    auto* base = Node::Create("two", node);
    base->AddComponent<UiImage>();
    auto* bar = node->AddComponent<UISliceLerpBar>();
    // The sliced bars go on nodes that already carry an image; the trail bar works on their widths
    // and colours the indicator's image.
    bar->mBar1 = indicator->AddComponent<UISlicedProgressBar>();
    bar->mBar2 = base->AddComponent<UISlicedProgressBar>();
    bar->decreaseColor = kRed;
    node->SetActive(true);
    // The test doesn't set this field, so the component must have found the image itself on
    // activation. The assert guards the colour check at the end.
    ASSERT_TRUE(bar->mImageBar1);
    // Forcing skips the trail: 1.7 is clamped to 1 and the base is at its full 256 before any
    // frame has run.
    bar->ForceSetProgress(1.7f);
    EXPECT_EQ(bar->progress, 1);
    EXPECT_FLOAT_EQ(base->Rect()->Size().x, 256);
    bar->progress = 0.4f;
    Frames(1);
    EXPECT_FLOAT_EQ(bar->mBar2->progress(), 0.4f);
    // The base is already at 0.4 while the indicator has barely left 1; the stretch between them
    // is the visible loss.
    EXPECT_GT(bar->mBar1->progress(), 0.9f);
    EXPECT_EQ(bar->mImageBar1->Color(), kRed);
}

TEST_F(BarsTest, HealthBarFlashesAtTheDangerShareAndSettlesAboveIt) {
    Node* node = Node::Create("health");
    node->SetActive(false);
    auto* bar = node->AddComponent<UIProgressAmount>();
    bar->imageBg = MakeImage("bg", node);
    bar->imageBottom = MakeImage("bottom", node);
    bar->imageTop = MakeImage("top", node);
    bar->colorBg = kDark;
    bar->colorDanger = kRed;
    bar->colorHeal = kGreen;
    bar->colorReduce = kRed;
    bar->colorIncrease = kWhite;
    bar->progress = 0.2f;
    node->SetActive(true);
    Frames(1);
    EXPECT_EQ(bar->imageTop->Color(), kGreen);
    Frames(14);  // a quarter of a second: the flash is near its peak
    // The background's red rises from 0.1 in the dark colour towards 1 in the danger colour, so
    // above 0.8 means the flash is nearly complete.
    EXPECT_GT(bar->imageBg->Color().r, 0.8f);
    bar->progress = 0.6f;
    // Two seconds' worth of frames are enough for both effects: the background returns to its
    // resting colour and the bottom layer catches up with 0.6.
    Frames(120);
    EXPECT_NEAR(bar->imageBg->Color().r, kDark.r, 1e-3);
    EXPECT_NEAR(bar->imageBottom->FillAmount(), 0.6f, 0.02f);
    bar->progress = 0.3f;
    Frames(1);
    EXPECT_EQ(bar->imageBottom->Color(), kRed);  // the lost part shows in the reduce colour
    // The top layer takes the new share at once; the bottom one is still near 0.6 and shows the
    // difference.
    EXPECT_FLOAT_EQ(bar->imageTop->FillAmount(), 0.3f);
}

TEST_F(BarsTest, HeartsFillInTurnAndSurplusHeartsHide) {
    Node* node = Node::Create("hearts");
    std::vector<UiImage*> fills;
    for (int k = 0; k < 4; ++k) {
        Node* heart = Node::Create("heart" + std::to_string(k), node);
        // Each heart is an outer node with the fill image as its child; the outer node is what
        // gets hidden.
        fills.push_back(MakeImage("fill", heart));
    }
    auto* bar = node->AddComponent<UIHeartBar>();
    Frames(1);
    EXPECT_TRUE(node->GetChild(3)->ActiveSelf());  // nothing is drawn before a change
    bar->SetProgress(0.5f);
    bar->SetHeartColor(kRed);
    // SetProgress only notes the change. The image is untouched until the next frame.
    EXPECT_EQ(fills[1]->FillAmount(), 1);
    Frames(1);
    EXPECT_EQ(fills[0]->FillAmount(), 1);
    // Half of three hearts is 1.5: one full, one half, one empty. The fourth node lies beyond the
    // count and is hidden.
    EXPECT_FLOAT_EQ(fills[1]->FillAmount(), 0.5f);
    EXPECT_EQ(fills[2]->FillAmount(), 0);
    EXPECT_EQ(fills[0]->Color(), kRed);
    EXPECT_FALSE(node->GetChild(3)->ActiveSelf());
    bar->maxCount = 0;  // no hearts at all would divide by zero: one heart instead
    bar->SetProgress(0.75f);
    Frames(1);
    EXPECT_EQ(bar->maxCount, 1);
    EXPECT_FLOAT_EQ(fills[0]->FillAmount(), 0.75f);
    EXPECT_FALSE(node->GetChild(1)->ActiveSelf());
}

TEST_F(BarsTest, HeartWithoutAnInnerImageIsReportedAndSkipped) {
    Node* node = Node::Create("hearts");
    Node::Create("plain", node);
    UiImage* second = MakeImage("fill", Node::Create("heart", node));
    std::vector<std::string> lines;
    // The sink holds a reference to the local vector, so it has to be replaced before the test
    // ends; a later log line would otherwise write into a destroyed object.
    engine::Log::SetSink([&](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    auto* bar = node->AddComponent<UIHeartBar>();
    bar->maxCount = 2;
    bar->SetProgress(0.75f);
    Frames(1);
    engine::Log::SetSink({});
    // 0.75 of two hearts is 1.5. The plain node still takes up the first place, so the second
    // heart shows the remaining half.
    EXPECT_FLOAT_EQ(second->FillAmount(), 0.5f);
    ASSERT_EQ(lines.size(), 1u);
    // The message says that a child node must be an Image nested in an Image.
    EXPECT_NE(lines[0].find("子节点必须是Image 套 Image"), std::string::npos);
}

TEST_F(BarsTest, CounterStaysInItsRangeWhateverIsTyped) {
    Node* node = Node::Create("counter");
    node->SetActive(false);
    auto* counter = node->AddComponent<UIInputCounter>();
    auto* field = Node::Create("field", node)->AddComponent<engine::InputField>();
    auto* minus = Node::Create("minus", node)->AddComponent<engine::Button>();
    auto* plus = Node::Create("plus", node)->AddComponent<engine::Button>();
    counter->numberField = field;
    counter->buttonLeft = minus;
    counter->buttonRight = plus;
    counter->min = 2;
    counter->max = 20;
    std::vector<int> changes;
    counter->onCounterChange.AddListener([&](int v) { changes.push_back(v); });
    node->SetActive(true);
    // Activation shows the starting value as it is, although min is 2; the cases below show the
    // range applied to typed text.
    EXPECT_EQ(field->Text(), "0");
    struct Case {
        const char* typed;
        int counter;
    };
    // Text that isn't wholly a number, such as "3x", falls back to min. So does the 14-digit
    // entry, which doesn't fit an int, whereas 99999 does fit and is clamped to max. Surrounding
    // spaces and a plus sign are accepted.
    for (auto [typed, value] : {Case{"12", 12},
                                {"abc", 2},
                                {" 7 ", 7},
                                {"99999", 20},
                                {"-5", 2},
                                {"3x", 2},
                                {"99999999999999", 2},
                                {"", 2},
                                {"+4", 4}}) {
        counter->OnEditCounter(typed);
        EXPECT_EQ(counter->counter(), value) << typed;
        EXPECT_EQ(field->Text(), std::to_string(value)) << typed;
    }
    counter->SetCounter(20);
    // Drops the events raised by the earlier edits, so what follows counts only the button
    // presses.
    changes.clear();
    plus->onClick.Invoke();
    EXPECT_EQ(counter->counter(), 20);
    EXPECT_TRUE(changes.empty());  // no change, no event
    minus->onClick.Invoke();
    EXPECT_EQ(counter->counter(), 19);
    EXPECT_EQ(changes, std::vector<int>{19});
}

TEST_F(BarsTest, ButtonsOutlivingTheCounterNoLongerReachIt) {
    Node* node = Node::Create("counter");
    node->SetActive(false);
    auto* counter = node->AddComponent<UIInputCounter>();
    // The button is created outside the counter's node so that it survives when that node is
    // destroyed.
    auto* plus = Node::Create("plus")->AddComponent<engine::Button>();
    counter->buttonRight = plus;
    node->SetActive(true);
    plus->onClick.Invoke();
    EXPECT_EQ(counter->counter(), 1);
    // From here on the counter pointer is dangling; only the button may be used.
    engine::DestroyImmediate(node);
    Frames(1);
    plus->onClick.Invoke();  // would touch the freed counter
    EXPECT_EQ(plus->onClick.ListenerCount(), 0u);
}

TEST_F(BarsTest, AmountBarWidensWithItsClampedSlotCount) {
    Node* node = Node::Create("slots");
    Node* slotsNode = Node::Create("slotParent", node);
    Node* fillsNode = Node::Create("fillParent", node);
    for (int k = 0; k < 10; ++k) {
        Node::Create("slot", slotsNode)->SetLocalPosition({static_cast<float>(k) * 40, 0, 0});
        Node::Create("fill", fillsNode);
    }
    auto* slots = slotsNode->AddComponent<UISwitchChild>();
    slots->mode = UISwitchChild::MODE::DISPLAY_COUNT;
    auto* fills = fillsNode->AddComponent<UISwitchChild>();
    fills->mode = UISwitchChild::MODE::DISPLAY_COUNT;
    auto* bar = node->AddComponent<UIAmountBar>();
    bar->amountSwitchChild = slots;
    bar->indexSwitchChild = fills;
    struct Case {
        int set, count;
        float width;
    };
    // Widths follow 100 + 40 x count, 40 being the spacing of the slots above: three slots give
    // 220. The count is held between zero and the ten slot children, so 15 becomes 10 and -3
    // becomes 0.
    for (auto [set, count, width] : {Case{3, 3, 220}, {15, 10, 500}, {-3, 0, 100}, {6, 6, 340}}) {
        bar->SetMaxCount(set);
        EXPECT_EQ(bar->maxCount(), count) << set;
        EXPECT_EQ(slots->Index(), count) << set;
        EXPECT_FLOAT_EQ(node->Rect()->Size().x, width) << set;
    }
    bar->SetCurCount(9);
    // The last case left the maximum at 6, which limits the requested 9.
    EXPECT_EQ(bar->curCount(), 6);
    EXPECT_EQ(fills->Index(), 6);
    EXPECT_FLOAT_EQ(bar->GetChildPosition(2).x, 80);
    bar->amountSwitchChild = nullptr;
    // Without a slot parent there is no child to ask, and the answer is the zero vector.
    EXPECT_EQ(bar->GetChildPosition(2), glm::vec3(0.f));
}

TEST_F(BarsTest, AnimatedBarCutsItsTextureAndScrollsIt) {
    Node* node = Node::Create("stripes");
    node->SetActive(false);
    auto* image = Node::Create("image", node)->AddComponent<engine::RawImage>();
    image->SetUvRect({0, 0, 2, 1});
    auto* bar = node->AddComponent<UIAnimateBar>();
    bar->m_barUI = image;
    bar->m_speed = 0.01f;
    node->SetActive(true);
    bar->SetFillAmount(0.25f);
    EXPECT_FLOAT_EQ(image->GetNode()->LocalScale().x, 0.25f);
    // The texture window shrinks with the bar, 0.25 of its original width of 2, so the stripes are
    // cut off instead of squeezed. Later calls still measure from that original 2, as the clamped
    // 3 shows.
    EXPECT_FLOAT_EQ(image->UvRect().z, 0.5f);
    bar->SetFillAmount(3);
    EXPECT_FLOAT_EQ(image->UvRect().z, 2);
    const float x = image->UvRect().x;
    Frames(3);
    // The speed is applied once a frame: three frames at 0.01 move the window 0.03 to the left.
    EXPECT_NEAR(image->UvRect().x, x - 0.03f, 1e-5);
}

TEST_F(BarsTest, PinRidesTheMovingEndOfTheFill) {
    Node* fill = Node::Create("fill");
    fill->EnsureRect().SetSizeDelta({200, 20});
    // The fill is centred on its position, so it spans x from -50 to 150 and y from 0 to 20.
    fill->SetPosition({50, 10, 0});
    auto* slider = Node::Create("slider")->AddComponent<engine::Slider>();
    slider->fillRect = fill;
    Node* pinNode = Node::Create("pin");
    // A depth unlike the fill's shows that the pin follows in x and y but keeps its own z.
    pinNode->SetPosition({0, 0, 5});
    auto* pin = pinNode->AddComponent<UISliderPin>();
    pin->slider = slider;
    struct Case {
        engine::SlideDirection direction;
        glm::vec3 at;
    };
    using D = engine::SlideDirection;
    // The pin goes to a corner of the fill: bottom right when filling rightwards, top left when
    // filling upwards, and bottom left for the other two.
    for (auto [direction, at] : {Case{D::LeftToRight, {150, 0, 5}},
                                 {D::RightToLeft, {-50, 0, 5}},
                                 {D::BottomToTop, {-50, 20, 5}},
                                 {D::TopToBottom, {-50, 0, 5}}}) {
        slider->direction = direction;
        Frames(1);
        const glm::vec3 p = pinNode->Position();
        EXPECT_NEAR(p.x, at.x, 1e-3) << static_cast<int>(direction);
        EXPECT_NEAR(p.y, at.y, 1e-3) << static_cast<int>(direction);
        EXPECT_NEAR(p.z, at.z, 1e-3) << static_cast<int>(direction);
    }
}

}  // namespace
}  // namespace KluvUI

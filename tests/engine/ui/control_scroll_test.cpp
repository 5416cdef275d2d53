// Scroll views: bounds, elasticity, inertia, positions, and controls inside them.
#include <gmock/gmock.h>

#include "engine/ui/button.h"
#include "engine/ui/scroll_rect.h"
#include "input_test_fixture.h"

namespace engine {
namespace {

class ScrollTest : public InputTest {
protected:
    // A 600 x 600 view centred on the screen over a content 600 wide and `height` tall whose top
    // starts at the view's top; only vertical scrolling.
    ScrollRect* MakeScroll(float height, ScrollRect::MovementType type, bool inertia) {
        Node* view = Box("view", nullptr, {540, 960}, {600, 600}, 1);
        Node* content = Node::Create("content", view);
        RectTransform& rect = content->EnsureRect();
        rect.SetAnchorMin({0, 1});
        rect.SetAnchorMax({1, 1});
        rect.SetPivot({0.5f, 1});
        rect.SetSizeDelta({0, height});
        rect.SetAnchoredPosition({0, 0});
        auto* scroll = view->AddComponent<ScrollRect>();
        scroll->content.Reset(content);
        scroll->horizontal = false;
        scroll->movementType = type;
        scroll->inertia = inertia;
        return scroll;
    }
    static float Y(ScrollRect* scroll) { return scroll->content->Rect()->AnchoredPosition().y; }
};

TEST_F(ScrollTest, ClampedContentStopsExactlyAtEitherEnd) {
    ScrollRect* scroll = MakeScroll(2000, ScrollRect::MovementType::Clamped, false);
    struct Case {
        float pull;  // pointer movement upward
        float y;     // content offset after it
    };
    // 1400 of the 2000 pixels are hidden below the view.
    for (auto [pull, y] : {Case{300, 300}, {3000, 1400}, {-200, 1200}, {-5000, 0}}) {
        DragPointer({540, 800}, {540, 800 + pull}, 6);
        Frames(3);
        EXPECT_FLOAT_EQ(Y(scroll), y) << pull;
    }
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1.f);  // the top
    DragPointer({540, 700}, {540, 5000}, 6);
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0.f);  // the bottom
}

TEST_F(ScrollTest, ElasticContentStretchesPastAnEndAndSpringsBack) {
    ScrollRect* scroll = MakeScroll(2000, ScrollRect::MovementType::Elastic, true);
    // Pull the top edge down by 300 and hold.
    Down({540, 1000});
    for (int i = 1; i <= 6; ++i) Move({540, 1000 - 50.f * i});
    float held = Y(scroll);
    EXPECT_LT(held, -10.f);   // it moved past the end...
    EXPECT_GT(held, -300.f);  // ...but less than the finger did
    Up({540, 700});
    for (int i = 0; i < 60; ++i) {
        Frames();
        // The pull's own speed may carry it a little further before it turns back.
        EXPECT_GT(Y(scroll), held - 60.f) << "frame " << i;
        EXPECT_LE(Y(scroll), 0.5f) << "frame " << i;
    }
    EXPECT_NEAR(Y(scroll), 0.f, 0.5f);
    // The same at the far end.
    DragPointer({540, 700}, {540, 2900}, 10);
    EXPECT_GT(Y(scroll), 1400.f);
    Frames(60);
    EXPECT_NEAR(Y(scroll), 1400.f, 0.5f);
}

TEST_F(ScrollTest, AFlingCarriesOnAndSlowsToAStop) {
    ScrollRect* scroll = MakeScroll(100000, ScrollRect::MovementType::Elastic, true);
    DragPointer({540, 700}, {540, 1100}, 4);  // 100 pixels a frame, upward
    float released = Y(scroll);
    EXPECT_GT(scroll->Velocity().y, 1000.f);
    float speed = scroll->Velocity().y;
    int frames = 0;
    while (scroll->Velocity().y > 0 && frames < 600) {
        Frames();
        ++frames;
        EXPECT_LT(scroll->Velocity().y, speed) << "frame " << frames;
        speed = scroll->Velocity().y;
    }
    EXPECT_EQ(scroll->Velocity().y, 0.f);
    EXPECT_GT(Y(scroll), released + 100.f);
    float rest = Y(scroll);
    Frames(10);
    EXPECT_FLOAT_EQ(Y(scroll), rest);
    // Without inertia the content stops where the finger let go.
    scroll->inertia = false;
    DragPointer({540, 700}, {540, 1100}, 4);
    float letGo = Y(scroll);
    Frames(10);
    EXPECT_FLOAT_EQ(Y(scroll), letGo);
}

TEST_F(ScrollTest, TouchingAMovingListStopsIt) {
    ScrollRect* scroll = MakeScroll(100000, ScrollRect::MovementType::Elastic, true);
    DragPointer({540, 700}, {540, 1100}, 4);
    ASSERT_GT(scroll->Velocity().y, 0.f);
    Down({540, 900});
    EXPECT_EQ(scroll->Velocity().y, 0.f);
    float held = Y(scroll);
    Frames(5);
    EXPECT_FLOAT_EQ(Y(scroll), held);
    Up({540, 900});
}

TEST_F(ScrollTest, NormalizedPositionReadsAndSetsTheScrolledShare) {
    ScrollRect* scroll = MakeScroll(2000, ScrollRect::MovementType::Clamped, false);
    std::vector<float> heard;
    scroll->onValueChanged.AddListener([&](glm::vec2 v) { heard.push_back(v.y); });
    for (float v : {0.25f, 0.f, 1.f, 0.6f}) {
        scroll->SetVerticalNormalizedPosition(v);
        EXPECT_NEAR(Y(scroll), (1 - v) * 1400, 1e-3) << v;
        EXPECT_NEAR(scroll->VerticalNormalizedPosition(), v, 1e-5) << v;
    }
    EXPECT_EQ(heard.size(), 4u);
    // Content shorter than the view rests at its top and reads as the top.
    ScrollRect* shortList = MakeScroll(300, ScrollRect::MovementType::Clamped, false);
    DragPointer({540, 800}, {540, 1000});
    EXPECT_FLOAT_EQ(Y(shortList), 0.f);
}

TEST_F(ScrollTest, TheWheelScrollsBySensitivity) {
    ScrollRect* scroll = MakeScroll(2000, ScrollRect::MovementType::Clamped, false);
    Send(InputType::PointerMove, {540, 960});
    for (float steps : {-2.f, 1.f, 5.f}) {
        InputEvent wheel;
        wheel.type = InputType::Wheel;
        wheel.wheel = {0, steps};
        Input().Inject(wheel);
        Frames();
    }
    // Toward the user 2 steps (80 down the list), then back 1 and 5 (clamped at the top).
    EXPECT_FLOAT_EQ(Y(scroll), 0.f);
    InputEvent wheel;
    wheel.type = InputType::Wheel;
    wheel.wheel = {0, -3};
    Input().Inject(wheel);
    Frames();
    EXPECT_FLOAT_EQ(Y(scroll), 120.f);
}

TEST_F(ScrollTest, AScrollbarShowsTheViewAndScrollsIt) {
    ScrollRect* scroll = MakeScroll(2000, ScrollRect::MovementType::Clamped, false);
    // A bar beside the view, as tall as it (y 660 to 1260).
    Node* barNode = Box("bar", nullptr, {900, 960}, {40, 600}, 5);
    auto* bar = barNode->AddComponent<Scrollbar>();
    bar->handleRect.Reset(Box("handle", barNode, {900, 960}, {0, 0}));
    scroll->verticalScrollbar.Reset(bar);
    Frames();
    EXPECT_NEAR(bar->Size(), 0.3f, 1e-5);  // 600 of 2000 in view
    EXPECT_FLOAT_EQ(bar->Value(), 1.f);
    scroll->SetVerticalNormalizedPosition(0.25f);
    Frames();
    EXPECT_NEAR(bar->Value(), 0.25f, 1e-5);
    // The handle spans a quarter of the way up the bar's free travel of 420 pixels.
    auto corners = bar->handleRect->Rect()->WorldCorners();
    EXPECT_NEAR(corners[0].y, 660 + 0.25f * 420, 1e-3);
    EXPECT_NEAR(corners[1].y, 660 + 0.25f * 420 + 180, 1e-3);
    // Dragging the handle up by half its travel scrolls the content with it.
    float grab = (corners[0].y + corners[1].y) / 2;
    DragPointer({900, grab}, {900, grab + 210}, 3);
    EXPECT_NEAR(bar->Value(), 0.75f, 1e-4);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.75f, 1e-4);
    EXPECT_NEAR(Y(scroll), 350.f, 0.05f);
}

TEST_F(ScrollTest, AButtonInsideClicksOnATapAndGivesWayToADrag) {
    ScrollRect* scroll = MakeScroll(2000, ScrollRect::MovementType::Clamped, false);
    Node* row = Box("row", scroll->content.Get(), {540, 1200}, {600, 100}, 2);
    auto* button = row->AddComponent<Button>();
    Tap({540, 1200});
    EXPECT_EQ(button->ClickCount(), 1u);
    DragPointer({540, 1200}, {540, 1400}, 4);
    EXPECT_EQ(button->ClickCount(), 1u);
    EXPECT_FLOAT_EQ(Y(scroll), 200.f);
    EXPECT_FALSE(button->IsPointerDown());  // it sprang back when the drag began
    // A short wobble under the threshold is still a tap.
    glm::vec2 at = ScreenCenter(row);
    DragPointer(at, at + glm::vec2(5, 4), 2);
    EXPECT_EQ(button->ClickCount(), 2u);
}

}  // namespace
}  // namespace engine

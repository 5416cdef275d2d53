// The developer widgets: the button that can be dragged without clicking, and the log overlay.
#include <gtest/gtest.h>

#include "engine/scene/scene_fixture.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_test_fixture.h"
#include "home/button_drag_move.h"
#include "home/debug_widget_registration.h"
#include "home/ui_debug_log_test.h"
#include "utils/event_trigger_listener.h"

namespace {

class DebugWidgetsTest : public engine::SceneTest {
protected:
    DebugWidgetsTest() { RegisterHomeDebugWidgetComponents(); }
};

TEST_F(DebugWidgetsTest, DraggedButtonFollowsThePointerStaysOnScreenAndIsOffMeanwhile) {
    engine::Node* node = engine::Node::Create("debugBtn");
    node->EnsureRect().SetSizeDelta({100, 60});
    node->SetLocalPosition({200, 300, 5});
    auto* button = node->AddComponent<engine::Button>();
    node->AddComponent<ButtonDragMove>();
    Frames();
    auto* relay = KluvUtils::EventTriggerListener::Get(node);
    ASSERT_TRUE(relay->onBeginDrag && relay->onDrag && relay->onEndDrag);

    engine::PointerEvent over;
    over.hit = node;
    relay->onBeginDrag(over);
    EXPECT_FALSE(button->Enabled());  // the release ending the drag cannot click it

    const glm::vec2 screen = engine::Canvas::ScreenSize();
    struct Case {
        glm::vec2 pointer, expected;
    };
    const Case cases[] = {
        {{400, 500}, {400, 500}},                                          // inside: follows the pointer
        {{-80, 500}, {50, 500}},                                           // past the left edge
        {{screen.x + 10, screen.y + 10}, {screen.x - 50, screen.y - 30}},  // past the top right
        {{300, 0}, {300, 30}},                                             // on the bottom edge
    };
    for (const Case& c : cases) {
        over.position = c.pointer;
        relay->onDrag(over);
        EXPECT_EQ(node->Position(), glm::vec3(c.expected, 0.f)) << c.pointer.x << "," << c.pointer.y;
    }

    // Movements and the end while the pointer is over nothing are ignored.
    engine::PointerEvent away;
    away.position = {600, 600};
    relay->onDrag(away);
    relay->onEndDrag(away);
    EXPECT_EQ(node->Position(), glm::vec3(300, 30, 0));
    EXPECT_FALSE(button->Enabled());

    relay->onEndDrag(over);
    EXPECT_TRUE(button->Enabled());
}

// Through the real pointer: the button rides along under the finger, the release clicks nothing,
// and a plain tap afterwards still works.
class DebugButtonInputTest : public engine::InputTest {
protected:
    DebugButtonInputTest() { RegisterHomeDebugWidgetComponents(); }
};

TEST_F(DebugButtonInputTest, ADragOverTheButtonMovesItAndLeavesItWorking) {
    engine::Node* node = Box("debugBtn", nullptr, {200, 300}, {100, 60}, 0);
    auto* button = node->AddComponent<engine::Button>();
    node->AddComponent<ButtonDragMove>();
    Frames();
    Tap({200, 300});
    EXPECT_EQ(button->ClickCount(), 1u);
    Frames(60);

    // Small steps, so the pointer never leaves the button it carries along.
    DragPointer({200, 300}, {400, 500}, 20);
    EXPECT_EQ(node->Position(), glm::vec3(400, 500, 0));
    EXPECT_TRUE(button->Enabled());
    EXPECT_EQ(button->ClickCount(), 1u);

    Tap({400, 500});
    EXPECT_EQ(button->ClickCount(), 2u);
}

TEST_F(DebugWidgetsTest, DragRangeLimitToleratesANullNodeAndCentresAnOversizedOne) {
    ButtonDragMove::DragRangeLimit(nullptr);
    const glm::vec2 screen = engine::Canvas::ScreenSize();
    engine::Node* wide = engine::Node::Create("wide");
    wide->EnsureRect().SetSizeDelta({screen.x * 2, 10});
    wide->SetLocalPosition({0, 100, 3});
    ButtonDragMove::DragRangeLimit(wide);
    EXPECT_EQ(wide->Position(), glm::vec3(screen.x / 2, 100, 0));
}

TEST_F(DebugWidgetsTest, OverlayShowsAndHidesOnlyTheChildrenItWokeWith) {
    engine::Node* root = engine::Node::Create("debugLog");
    engine::Node* a = engine::Node::Create("a", root);
    engine::Node* b = engine::Node::Create("b", root);
    engine::Node* grandchild = engine::Node::Create("deep", a);
    auto* group = root->AddComponent<engine::CanvasGroup>();
    auto* overlay = root->AddComponent<UIDebugLogTest>();
    overlay->debugLogCanvasCanvasGroup = group;
    EXPECT_EQ(UIDebugLogTest::Instance.Get(), overlay);
    ASSERT_EQ(overlay->transforms.size(), 2u);
    EXPECT_EQ(overlay->transforms[0].Get(), a);
    EXPECT_EQ(overlay->transforms[1].Get(), b);
    engine::Node* late = engine::Node::Create("late", root);

    EXPECT_TRUE(overlay->IsShow());
    overlay->Show(false);
    EXPECT_FALSE(overlay->IsShow());
    EXPECT_EQ(group->Alpha(), 0.f);
    EXPECT_EQ(a->LocalScale(), glm::vec3(0.f));
    EXPECT_EQ(b->LocalScale(), glm::vec3(0.f));
    EXPECT_EQ(grandchild->LocalScale(), glm::vec3(1.f));
    EXPECT_EQ(late->LocalScale(), glm::vec3(1.f));

    late->SetLocalScale(glm::vec3(2.f));
    overlay->Show(true);
    EXPECT_TRUE(overlay->IsShow());
    EXPECT_EQ(group->Alpha(), 1.f);
    EXPECT_EQ(a->LocalScale(), glm::vec3(1.f));
    EXPECT_EQ(late->LocalScale(), glm::vec3(2.f));

    // A child destroyed since waking is skipped, and an overlay without a group shows nothing.
    engine::Destroy(b);
    Frames();
    overlay->debugLogCanvasCanvasGroup = nullptr;
    overlay->Show(false);
    EXPECT_FALSE(overlay->IsShow());
    EXPECT_EQ(a->LocalScale(), glm::vec3(0.f));
}

}  // namespace

// How the event system routes the pointer: clicks against drags, bubbling, front-most targets,
// enter and exit, selection, and what a tap would reach.
#include <gmock/gmock.h>

#include "engine/ui/selectable.h"
#include "input_test_fixture.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

// Boxes in these tests are given by centre and size: centre 300 and width 200 cover x from 200 to
// 400.
class RoutingTest : public InputTest {};

// The cases of 9 and 11 pixels enclose the drag threshold. At 11 the pointer is still well inside
// the card, which reaches 100 pixels from its centre, so it is the drag that cancels the click and
// not leaving the card.
TEST_F(RoutingTest, ShortMovesClickButADragPastTheThresholdDoesNot) {
    // A card inside a draggable panel: the panel takes drags, the card clicks.
    struct Case {
        float move;
        bool clicks, drags;
    };
    for (auto [move, clicks, drags] :
         {Case{0, true, false}, {9, true, false}, {11, false, true}, {200, false, true}}) {
        // The recorder keeps a pointer to this log, so the panel is destroyed at the end of each
        // round, before the log goes out of scope.
        std::vector<std::string> log;
        Node* panel = Box("panel", nullptr, {540, 960}, {800, 800});
        panel->AddComponent<Recorder>()->log = &log;
        Node* card = Box("card", panel, {540, 960}, {200, 200}, 1);
        card->AddComponent<ClickCounter>();
        DragPointer({540, 960}, {540 + move, 960}, 3);
        EXPECT_EQ(card->GetComponent<ClickCounter>()->clicks, clicks ? 1 : 0) << "move " << move;
        bool began = std::find(log.begin(), log.end(), "panel:BeginDrag") != log.end();
        EXPECT_EQ(began, drags) << "move " << move;
        if (drags) EXPECT_EQ(log.back(), "panel:EndDrag");
        DestroyImmediate(panel);
        Frames();
    }
}

// The pointer travels 800 pixels, far beyond the threshold, but the box spans x 40 to 1040, so the
// release is still over the object that was pressed and no drag takes the click away.
TEST_F(RoutingTest, WithoutADragTargetAFarMoveReleasedOnTheSameObjectStillClicks) {
    Node* wide = Box("wide", nullptr, {540, 960}, {1000, 200}, 1);
    auto* counter = wide->AddComponent<ClickCounter>();
    DragPointer({100, 960}, {900, 960});
    EXPECT_EQ(counter->clicks, 1);
}

TEST_F(RoutingTest, PressOnOneObjectReleasedOnAnotherClicksNeither) {
    Node* a = Box("a", nullptr, {300, 960}, {200, 200}, 1);
    Node* b = Box("b", nullptr, {800, 960}, {200, 200}, 1);
    auto* ca = a->AddComponent<ClickCounter>();
    auto* cb = b->AddComponent<ClickCounter>();
    DragPointer({300, 960}, {800, 960});
    EXPECT_EQ(ca->clicks, 0);
    EXPECT_EQ(cb->clicks, 0);
    // Sliding off and back onto the same object before release still clicks it.
    Down({300, 960});
    // Only the objects under the press and under the release count, so the detour over b doesn't
    // matter. The one click expected below comes from this second gesture alone.
    Move({800, 960});
    Move({300, 960});
    Up({300, 960});
    EXPECT_EQ(ca->clicks, 1);
}

// The icon is in front and is hit first, but it handles nothing, so each event looks for its own
// handler up the tree. One tap can thus end at two different nodes.
TEST_F(RoutingTest, EventsBubbleToTheNearestAncestorWithAHandler) {
    std::vector<std::string> log;
    Node* outer = Box("outer", nullptr, {540, 960}, {600, 600});
    outer->AddComponent<Recorder>()->log = &log;
    Node* middle = Box("middle", outer, {540, 960}, {400, 400});
    middle->AddComponent<ClickCounter>();
    Node* icon = Box("icon", middle, {540, 960}, {100, 100}, 1);
    Tap({540, 960});
    // The click stops at the nearest click handler; down and up reach the outer recorder.
    EXPECT_EQ(middle->GetComponent<ClickCounter>()->clicks, 1);
    EXPECT_THAT(log, ElementsAre("outer:Enter", "outer:Down", "outer:Up"));
    // A disabled handler is skipped.
    middle->GetComponent<ClickCounter>()->SetEnabled(false);
    // The pointer hasn't moved between the taps, so the second log has no Enter. It has the Click
    // instead, which now passes the disabled counter and reaches outer.
    log.clear();
    Tap({540, 960});
    EXPECT_THAT(log, ElementsAre("outer:Down", "outer:Up", "outer:Click"));
    (void)icon;
}

// The back box covers x 340 to 740 and the front one 400 to 800: a tap at 600 hits both, and one
// at 360 only the back.
TEST_F(RoutingTest, TheFrontMostTargetWinsAndWorldObjectsOnlyGetWhatTheUiMisses) {
    Node* back = Box("back", nullptr, {540, 960}, {400, 400}, 5);
    Node* front = Box("front", nullptr, {600, 960}, {400, 400}, 9);
    Node* world = Node::Create("fruit");
    auto* cb = back->AddComponent<ClickCounter>();
    auto* cf = front->AddComponent<ClickCounter>();
    auto* cw = world->AddComponent<ClickCounter>();
    // Stands in for the game world: everything below y 500 hits the one world node.
    events->AddWorldRaycaster([&](glm::vec2 p) { return p.y < 500 ? world : nullptr; });

    Tap({600, 960});  // both cover it: the front one
    Tap({360, 960});  // only the back one
    Tap({540, 300});  // no UI: the world
    EXPECT_EQ(cf->clicks, 1);
    EXPECT_EQ(cb->clicks, 1);
    EXPECT_EQ(cw->clicks, 1);

    struct Case {
        glm::vec2 at;
        bool overUi;
    };
    // The last two points cover the world node and nothing at all; neither counts as being over
    // the UI.
    for (auto [at, overUi] :
         {Case{{600, 960}, true}, {{360, 960}, true}, {{540, 300}, false}, {{1000, 1800}, false}}) {
        Send(InputType::PointerMove, at);
        Frames();
        EXPECT_EQ(events->IsPointerOverUI(), overUi) << at.x << "," << at.y;
    }
    // Raising the back one brings it in front.
    back->GetComponent<TestTarget>()->order = 10;
    // The order is read again for this tap: 10 now beats 9, so the same point gives its click to
    // the other box.
    Tap({600, 960});
    EXPECT_EQ(cb->clicks, 2);
    EXPECT_EQ(cf->clicks, 1);
}

// By the time the frame runs the pointer is already up, so the click can only come from replaying
// the press and the release, not from looking at the held state.
TEST_F(RoutingTest, APressAndAReleaseInOneFrameStillClick) {
    Node* b = Box("b", nullptr, {540, 960}, {200, 200}, 1);
    auto* counter = b->AddComponent<ClickCounter>();
    Send(InputType::PointerDown, {540, 960}, true);
    Send(InputType::PointerUp, {540, 960});
    Frames();
    EXPECT_EQ(counter->clicks, 1);
}

// The panel spans x 240 to 840 and the knob 490 to 590. Moving onto the knob doesn't exit the
// panel, as the pointer is still within its child; only the last point leaves both.
TEST_F(RoutingTest, EnterAndExitFollowThePointerAcrossNestedNodes) {
    std::vector<std::string> log;
    Node* panel = Box("panel", nullptr, {540, 960}, {600, 600}, 1);
    panel->AddComponent<Recorder>()->log = &log;
    Node* knob = Box("knob", panel, {540, 960}, {100, 100}, 2);
    knob->AddComponent<Recorder>()->log = &log;
    for (glm::vec2 p : {glm::vec2{300, 960}, {540, 960}, {300, 960}, {100, 100}}) {
        Send(InputType::PointerMove, p);
        Frames();
    }
    EXPECT_THAT(log, ElementsAre("panel:Enter", "knob:Enter", "knob:Exit", "panel:Exit"));
    // Leaving by destruction: the parent still hears the exit when the pointer goes.
    log.clear();
    Send(InputType::PointerMove, {540, 960});
    Frames();
    // The knob dies while the pointer is on it. Its recorder goes with it, so the log expected
    // below has no knob:Exit, but the panel's exit must still come.
    DestroyImmediate(knob);
    Send(InputType::PointerMove, {100, 100});
    Frames();
    EXPECT_THAT(log, ElementsAre("panel:Enter", "knob:Enter", "panel:Exit"));
}

TEST_F(RoutingTest, AHandlerThatDestroysItsNodeMidClickIsSafe) {
    Node* b = Box("b", nullptr, {540, 960}, {200, 200}, 1);
    // The count is kept outside the component because the component is gone after the click. The
    // release arrives before the click, so it is counted while the node still lives.
    struct SelfDestruct : Component, PointerClickHandler, PointerUpHandler {
        int* ups = nullptr;
        void OnPointerUp(PointerEvent&) override { ++*ups; }
        // Destroys this component as well, so nothing may touch its members after the call.
        void OnPointerClick(PointerEvent&) override { DestroyImmediate(GetNode()); }
    };
    int ups = 0;
    b->AddComponent<SelfDestruct>()->ups = &ups;
    b->AddComponent<ClickCounter>();  // after the destroying one: must not run on a dead node
    Tap({540, 960});
    EXPECT_EQ(ups, 1);
    Tap({540, 960});
    // The destroyed box must also have left the list of targets, or the next tap could find it
    // again.
    EXPECT_EQ(events->Targets().size(), 0u);
}

// Steps through what decides the answer: a child in front passes the tap up to the button, whereas
// an unrelated node in front takes it. A button that is inactive or not interactable gets none,
// even with nothing covering it.
TEST_F(RoutingTest, WouldReceiveTapSeesWhatIsInFront) {
    Node* button = Box("button", nullptr, {540, 960}, {300, 120});
    auto* control = button->AddComponent<Selectable>();
    Box("face", button, {540, 960}, {300, 120}, 1);
    EXPECT_TRUE(events->WouldReceiveTap(button));  // the face is its child
    control->SetInteractable(false);
    EXPECT_FALSE(events->WouldReceiveTap(button));
    control->SetInteractable(true);
    Node* cover = Box("cover", nullptr, {540, 960}, {1080, 1920}, 5);
    EXPECT_FALSE(events->WouldReceiveTap(button));
    cover->SetActive(false);
    EXPECT_TRUE(events->WouldReceiveTap(button));
    button->SetActive(false);
    EXPECT_FALSE(events->WouldReceiveTap(button));
}

// The second box has no Selectable, yet pressing it still clears the selection.
TEST_F(RoutingTest, PressingASelectableSelectsItAndPressingElsewhereDeselects) {
    Node* a = Box("a", nullptr, {300, 960}, {200, 200}, 1);
    a->AddComponent<Selectable>();
    Node* plain = Box("plain", nullptr, {800, 960}, {200, 200}, 1);
    Tap({300, 960});
    EXPECT_EQ(events->CurrentSelected(), a);
    EXPECT_TRUE(a->GetComponent<Selectable>()->IsSelected());
    Tap({800, 960});
    EXPECT_EQ(events->CurrentSelected(), nullptr);
    EXPECT_FALSE(a->GetComponent<Selectable>()->IsSelected());
    (void)plain;
}

// The wheel event carries no position here, so the pointer is moved over the list first. The row
// in front has no handler, and the scroll goes up to the list.
TEST_F(RoutingTest, WheelScrollsWhatIsUnderThePointer) {
    std::vector<std::string> log;
    Node* list = Box("list", nullptr, {540, 960}, {600, 600});
    list->AddComponent<Recorder>()->log = &log;
    Box("row", list, {540, 960}, {600, 100}, 1);
    Send(InputType::PointerMove, {540, 960});
    InputEvent wheel;
    wheel.type = InputType::Wheel;
    wheel.wheel = {0, 1};
    Input().Inject(wheel);
    Frames();
    EXPECT_THAT(log, ElementsAre("list:Enter", "list:Scroll"));
}

// The engine is replaced while a press is held and a target is registered, the state most likely
// to leak into the next one.
TEST_F(RoutingTest, AnEngineStartsWithCleanInputAndEvents) {
    Node* b = Box("b", nullptr, {540, 960}, {200, 200}, 1);
    (void)b;
    Down({540, 960});
    EXPECT_TRUE(Input().PointerHeld());
    EXPECT_EQ(events->Targets().size(), 1u);
    engine.reset();
    EngineServices services;
    services.clock = &clock;
    engine = std::make_unique<Engine>(services);
    // Current() is checked before anything asks for the systems, while the new engine has none.
    // The later calls to Input() and Get() must then give fresh ones, without the held press or
    // the old target.
    EXPECT_EQ(InputSystem::Current(), nullptr);
    EXPECT_EQ(EventSystem::Current(), nullptr);
    EXPECT_FALSE(Input().PointerHeld());
    EXPECT_EQ(EventSystem::Get().Targets().size(), 0u);
}

}  // namespace
}  // namespace engine

// The button-click relay of the screens, the child utilities and the pointer helpers.
#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "kit_engine_fixture.h"
#include "utils/event_forward.h"
#include "utils/event_trigger_listener.h"
#include "utils/pointer_components.h"
#include "utils/tranform_extend.h"

namespace KluvUtils {
namespace {

/// A screen root that writes down the buttons it hears of.
class ClickLog : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "ClickLog";
    std::vector<std::string> clicks;
    // A null button is written down as "null" rather than followed, so a relay that passed none
    // would show in the log.
    void OnBtnClick(engine::Button* button) { clicks.push_back(button ? button->GetNode()->Name() : "null"); }
    // The tests hand the relay a node and never this type, so the method is described by name here
    // and the class is registered under its own name in the fixture.
    static void Describe(engine::TypeInfo<ClickLog>& type) {
        type.Method("OnBtnClick", &ClickLog::OnBtnClick);
    }
};

/// Takes clicks, as a button does, for the forwarding tests.
class ClickCounter : public engine::Component, public engine::PointerClickHandler {
public:
    int clicks = 0;
    void OnPointerClick(engine::PointerEvent&) override { ++clicks; }
};

// Starts the engine with the pointer components and ClickLog registered, then builds one screen
// root that carries a ClickLog. The node and component pointers are borrowed: once a test destroys
// root, log is gone with it.
class ClickRelayTest : public KitEngineTest {
protected:
    ClickRelayTest() {
        RegisterUtilsPointerComponents();
        engine::TypeRegistry::Register<ClickLog>("ClickLog");
        StartEngine();
        root = engine::Node::Create("screen");
        log = root->AddComponent<ClickLog>();
    }

    // With no parent given the button hangs directly under root.
    engine::Button* AddButton(const std::string& name, engine::Node* parent = nullptr) {
        engine::Node* node = engine::Node::Create(name, parent ? parent : root);
        return node->AddComponent<engine::Button>();
    }
    /// Frames at 60 a second covering the given game time.
    void Wait(double seconds) { Seconds(seconds); }

    engine::Node* root = nullptr;
    ClickLog* log = nullptr;
};

TEST_F(ClickRelayTest, ButtonsPresentAfterTheDelayAreRelayedToTheRoot) {
    engine::Button* early = AddButton("early");
    engine::Node* panel = engine::Node::Create("panel", root);
    engine::Button* deep = AddButton("deep", panel);
    engine::Button* skipped = AddButton("skipped");
    skipped->GetNode()->AddComponent<AsyncDeselectTrigger>();
    TranformExtend::AddBtnListener(root);
    early->Press();  // before the buttons are gathered: nobody listens yet
    // The gathering falls between 0.05 and 0.15 seconds after the call: "inTime", added at 0.05,
    // is still found, and "late", added at 0.15, is not.
    Wait(0.05);
    engine::Button* inTime = AddButton("inTime");
    Wait(0.1);
    engine::Button* late = AddButton("late");
    Wait(0.05);

    // The relay finds the button nested in the panel but passes over the one carrying
    // AsyncDeselectTrigger. "early" is expected once, because its first press came before anyone
    // listened.
    for (engine::Button* button : {early, deep, skipped, inTime, late}) button->Press();
    Wait(0.02);  // a click is seen by the frame after it
    EXPECT_EQ(log->clicks, (std::vector<std::string>{"early", "deep", "inTime"}));
}

TEST_F(ClickRelayTest, ARootSwitchedOffWhenTheDelayEndsGetsNoRelay) {
    engine::Button* button = AddButton("ok");
    TranformExtend::AddBtnListener(root);
    root->SetActive(false);
    // Longer than the delay, so the gathering comes due while root is off; switching root on
    // afterwards does not start it again.
    Wait(0.2);
    root->SetActive(true);
    button->Press();
    Wait(0.2);
    EXPECT_TRUE(log->clicks.empty());
}

TEST_F(ClickRelayTest, AnInactiveButtonIsRelayedOnceItIsShownAndClicked) {
    engine::Button* hidden = AddButton("hidden");
    hidden->GetNode()->SetActive(false);
    TranformExtend::AddBtnListener(root);
    Wait(0.2);
    hidden->Press();  // a hidden button takes no clicks
    hidden->GetNode()->SetActive(true);
    hidden->Press();
    Wait(0.02);
    // Being inactive does not keep a button from being gathered; the one entry expected comes from
    // the second press.
    EXPECT_EQ(log->clicks, std::vector<std::string>{"hidden"});
}

TEST_F(ClickRelayTest, AButtonRestsAfterAClickWhileOthersStillArrive) {
    struct Case {
        double gap;
        size_t messages;
    };
    for (auto [gap, messages] : {Case{0.05, 1}, Case{0.2, 2}}) {
        log->clicks.clear();
        engine::Button* button = AddButton("b");
        TranformExtend::AddBtnListener(button->GetNode());  // a root of its own, so each case is alone
        // The log is added after the listener call and still hears the clicks, so the receiver
        // need not be there when the call is made.
        auto* own = button->GetNode()->AddComponent<ClickLog>();
        Wait(0.2);
        button->Press();
        Wait(gap);
        button->Press();
        // This leaves time for a held-back click to arrive. With a gap of 0.05 there is still one
        // message, so a click during the rest is dropped and not queued; with 0.2 the rest is over
        // and both count.
        Wait(0.2);
        EXPECT_EQ(own->clicks.size(), messages) << "gap " << gap;
    }
    // Two buttons within the rest of one: both reach the screen.
    log->clicks.clear();
    engine::Button* a = AddButton("a");
    engine::Button* b = AddButton("c");
    TranformExtend::AddBtnListener(root);
    Wait(0.2);
    a->Press();
    b->Press();
    // Both presses happen with no frame between them, and 0.02 seconds is just over one frame of
    // 1/60, so neither click can have waited for the other button's rest to end.
    Wait(0.02);
    EXPECT_EQ(log->clicks, (std::vector<std::string>{"a", "c"}));
}

TEST_F(ClickRelayTest, TheRelayEndsQuietlyWhenItsButtonOrRootGoes) {
    engine::Button* kept = AddButton("kept");
    engine::Button* doomed = AddButton("doomed");
    TranformExtend::AddBtnListener(root);
    Wait(0.2);
    engine::DestroyImmediate(doomed->GetNode());
    Wait(0.1);
    kept->Press();
    Wait(0.02);
    EXPECT_EQ(log->clicks, std::vector<std::string>{"kept"});

    // A button outliving its root clicks into nothing.
    engine::Node* other = engine::Node::Create("other");
    engine::Button* orphan = other->AddComponent<engine::Button>();
    TranformExtend::AddBtnListener(root);  // null and gone roots are safe to pass
    TranformExtend::AddBtnListener(nullptr);
    auto watch = TranformExtend::AddBtnListener(root, orphan);
    // No frame has run since the calls above, so the relay started on root is still in its delay
    // when root goes, and the 0.2 seconds below let that delay run out. From here root and log
    // point at destroyed objects and must not be used.
    engine::DestroyImmediate(root);
    orphan->Press();
    Wait(0.2);
    EXPECT_FALSE(watch.Failed());
    EXPECT_TRUE(engine::Problems::All().empty());
}

TEST_F(ClickRelayTest, ChildUtilitiesSortFindAndDestroyChildren) {
    engine::Node* parent = engine::Node::Create("list");
    EXPECT_EQ(TranformExtend::GetFirstChild(parent), nullptr);
    EXPECT_EQ(TranformExtend::GetLastChild(parent), nullptr);
    EXPECT_EQ(TranformExtend::GetLastChild(nullptr), nullptr);
    for (const char* name : {"b", "a", "c", "a"}) engine::Node::Create(name, parent);
    // Remembered before sorting, to tell the two nodes named "a" apart afterwards.
    engine::Node* firstA = parent->GetChild(1);
    auto names = [&] {
        std::string text;
        for (engine::Node* child : parent->Children()) text += child->Name();
        return text;
    };
    TranformExtend::SortChildrenByName(parent);
    EXPECT_EQ(names(), "aabc");
    EXPECT_EQ(parent->GetChild(0), firstA);  // equal names keep their order
    TranformExtend::SortChildrenByName(parent, true);
    EXPECT_EQ(names(), "cbaa");
    EXPECT_EQ(TranformExtend::GetFirstChild(parent)->Name(), "c");
    EXPECT_EQ(TranformExtend::GetLastChild(parent)->Name(), "a");

    TranformExtend::DestroyChildrenImmediate(parent);
    EXPECT_EQ(parent->ChildCount(), 0u);
    for (const char* name : {"x", "y"}) engine::Node::Create(name, parent);
    TranformExtend::DestroyChildren(parent);
    EXPECT_EQ(parent->ChildCount(), 2u);  // they go at the end of the frame
    Wait(1.0 / 60);
    EXPECT_EQ(parent->ChildCount(), 0u);
    TranformExtend::SortChildrenByName(nullptr);
    TranformExtend::DestroyChildren(nullptr);
}

TEST_F(ClickRelayTest, TriggerListenerHandsEachEventToItsOwnCallback) {
    engine::Node* node = engine::Node::Create("area");
    EventTriggerListener* listener = EventTriggerListener::Get(node);
    ASSERT_NE(listener, nullptr);
    EXPECT_EQ(EventTriggerListener::Get(node), listener);  // one per node
    EXPECT_EQ(EventTriggerListener::Get(nullptr), nullptr);

    std::string heard;
    // Captures heard by reference and the text by value; the text is a string literal, so the
    // pointer stays valid as long as the callbacks do.
    auto note = [&](const char* what) { return [&heard, what](engine::PointerEvent&) { heard += what; }; };
    listener->onClick = note("click ");
    listener->onDown = note("down ");
    listener->onDrag = note("drag ");
    listener->onSelect = note("select ");
    engine::PointerEvent event;
    listener->OnPointerDown(event);
    listener->OnPointerUp(event);  // no callback: nothing
    listener->OnPointerClick(event);
    listener->OnDrag(event);
    listener->OnSelect(event);
    listener->OnUpdateSelected(event);
    // The order is that of the calls, not of the assignments, and the two events without a
    // callback add nothing.
    EXPECT_EQ(heard, "down click drag select ");
}

TEST_F(ClickRelayTest, ForwardSucceedsOnlyWhenTheTargetTakesTheClick) {
    engine::Node* area = engine::Node::Create("area");
    auto* forward = area->AddComponent<EventForward>();
    engine::Node* target = engine::Node::Create("target");
    int successes = 0, raised = 0;
    forward->SuccessAction = [&] { ++successes; };
    forward->OnAreaClick.AddListener([&] { ++raised; });
    engine::PointerEvent event;

    forward->OnPointerClick(event);  // no target
    forward->target = target;
    forward->OnPointerClick(event);  // a target that takes no clicks
    forward->target = area;
    forward->OnPointerClick(event);  // itself: never passed round
    // Both counters can only go up, so a sum of 0 proves that neither the action nor the event
    // fired in the three refused cases.
    EXPECT_EQ(successes + raised, 0);

    auto* counter = target->AddComponent<ClickCounter>();
    forward->target = target;
    forward->OnPointerClick(event);
    EXPECT_EQ(counter->clicks, 1);
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(raised, 1);
    forward->SuccessAction = nullptr;
    forward->_DoSuccess();  // no action set: nothing
}

}  // namespace
}  // namespace KluvUtils

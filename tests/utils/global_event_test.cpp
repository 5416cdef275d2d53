/*
 * Exercises the process-wide event dispatcher, which calls listeners registered under a name, and
 * the component that forwards such an event to its own bound callbacks. Small listener objects
 * append to one shared list, so a test reads both who was called and in which order. Errors are
 * gathered from the log, as a refused listener is reported there.
 */
#include "utils/events/global_event.h"

#include <gtest/gtest.h>

#include "engine/scene/scene_fixture.h"
#include "utils/events/global_event_listener.h"
#include "utils/events/global_events.h"

namespace KluvEvents {
namespace {

// Records its name on every call. Several of these share one vector, so it holds the order across
// listeners; HearInt adds the argument, as in "B4".
struct Ear {
    std::string name;
    std::vector<std::string>* heard;
    void Hear() { heard->push_back(name); }
    void HearInt(int v) { heard->push_back(name + std::to_string(v)); }
};

class GlobalEventTest : public engine::SceneTest {
protected:
    std::vector<std::string> heard;
    Ear a{"A", &heard}, b{"B", &heard}, c{"C", &heard};
    std::vector<std::string> errors;
    GlobalEventTest() {
        // The sink captures this fixture, so the destructor has to remove it before the error list
        // is gone.
        engine::Log::SetSink([this](engine::LogLevel level, std::string_view text) {
            if (level == engine::LogLevel::Error) errors.emplace_back(text);
        });
    }
    ~GlobalEventTest() override { engine::Log::SetSink({}); }
};

TEST_F(GlobalEventTest, ListenersRunInOrderOnceUnlessAddedBesideOthers) {
    GlobalEvent::Dispatcher("Nobody");  // no listeners: nothing, no log
    EXPECT_TRUE(errors.empty());
    GlobalEvent::AddListener("E", &a, &Ear::Hear);
    GlobalEvent::AddListener("E", &a, &Ear::Hear);  // the only listener: not added twice
    GlobalEvent::Dispatcher("E");
    EXPECT_EQ(heard, (std::vector<std::string>{"A"}));
    GlobalEvent::AddListener("E", &b, &Ear::Hear);
    GlobalEvent::AddListener("E", &c, &Ear::Hear);
    GlobalEvent::AddListener("E", &a, &Ear::Hear);  // beside others: appended again
    heard.clear();
    GlobalEvent::Dispatcher("E");
    EXPECT_EQ(heard, (std::vector<std::string>{"A", "B", "C", "A"}));
    // With A, B, C, A registered, one removal takes a single entry, searched from the end, so the
    // first A keeps its place.
    GlobalEvent::RemoveListener("E", &a, &Ear::Hear);  // the last one goes
    heard.clear();
    GlobalEvent::Dispatcher("E");
    EXPECT_EQ(heard, (std::vector<std::string>{"A", "B", "C"}));
}

TEST_F(GlobalEventTest, OtherSignatureIsRefusedUntilTheNameIsEmpty) {
    GlobalEvent::AddListener("CupDirty", &a, &Ear::Hear);
    // The first listener fixes the signature for the name. One taking an int is refused with an
    // error and not added.
    GlobalEvent::AddListener("CupDirty", &b, &Ear::HearInt);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "Linsten: CupDirty Error,You Must linsten Same Signed Function");
    // Removing the last listener frees the name, after which another signature is accepted.
    GlobalEvent::RemoveListener("CupDirty", &a, &Ear::Hear);
    GlobalEvent::AddListener("CupDirty", &b, &Ear::HearInt);
    GlobalEvent::Dispatcher("CupDirty", 4);
    EXPECT_EQ(heard, (std::vector<std::string>{"B4"}));
}

TEST_F(GlobalEventTest, APostUsesTheChainAsItWasWhenItBegan) {
    // Removes another listener from inside its own call. That one is still called in the running
    // post, and is missing from the next.
    struct Remover {
        Ear* later;
        void Act() { GlobalEvent::RemoveListener("P", later, &Ear::Hear); }
    } remover{&b};
    GlobalEvent::AddListener("P", &remover, &Remover::Act);
    GlobalEvent::AddListener("P", &b, &Ear::Hear);
    GlobalEvent::Dispatcher("P");
    EXPECT_EQ(heard, (std::vector<std::string>{"B"}));
    heard.clear();
    GlobalEvent::Dispatcher("P");
    EXPECT_TRUE(heard.empty());
}

TEST_F(GlobalEventTest, ListenerComponentRaisesItsBoundEventWhileEnabled) {
    engine::TypeRegistry::Register<GlobalEventListener>("GlobalEventListener");
    engine::Node* node = engine::Node::Create("listener");
    auto* listener = node->AddComponent<GlobalEventListener>();
    EXPECT_EQ(listener->EVENT_NAME, "DefaultEvent");
    int raised = 0;
    listener->events.AddListener([&] { ++raised; });
    GlobalEvent::Dispatcher("DefaultEvent");
    listener->SetEnabled(false);
    GlobalEvent::Dispatcher("DefaultEvent");
    // One call out of two posts: the second came after the component was disabled, which also
    // takes its listener off the dispatcher.
    EXPECT_EQ(raised, 1);
    EXPECT_FALSE(GlobalEvent::Target().HasListeners("DefaultEvent"));
    EXPECT_STREQ(GlobalEvents::OnGameWin, "OnGameWin");
    EXPECT_STREQ(OSEvents::OnRefreshProp_Box, "OnRefreshProp_Box");
}

}  // namespace
}  // namespace KluvEvents

/*
 * Drives the message hub and the per-frame flags of AutoTrigger through small recording listeners.
 * An Ear appends what it hears to one shared list, while the log sink collects the warnings, so a
 * test compares both lists with the exact order it expects. Plain listeners and listeners taking
 * data live apart under the same key, which most of the hub tests build on. The flag tests run
 * real frames, because a raised flag lasts until the end of its frame and is cleared by a routine
 * on the host node.
 */
#include <gtest/gtest.h>

#include "engine/scene/component.h"
#include "engine/scene/scene_fixture.h"
#include "utils/message/auto_trigger.h"
#include "utils/message/message_center.h"

namespace KluvEvents {
namespace {

using Data = MessageCenter::EventData;

// Listener that writes its name into a list it does not own, so the list must outlive it. HearData
// adds slot 0 as text: name "A" with "!" in the slot gives "A!".
struct Ear {
    std::string name;
    std::vector<std::string>* heard;
    void Hear() { heard->push_back(name); }
    void HearData(const Data& data) { heard->push_back(name + data.CorventToString(0)); }
};

class MessageHubTest : public engine::SceneTest {
protected:
    MessageHubTest() {
        // The sink captures this fixture, so the destructor has to take it out before the fixture
        // goes.
        engine::Log::SetSink([this](engine::LogLevel level, std::string_view text) {
            if (level == engine::LogLevel::Warning) warnings.emplace_back(text);
        });
    }
    ~MessageHubTest() override { engine::Log::SetSink({}); }

    MessageCenter& hub = MessageCenter::I();
    std::vector<std::string> heard, warnings;
    Ear a{"A", &heard}, b{"B", &heard};
};

TEST_F(MessageHubTest, EmitCallsListenersInOrderAndOffLeavesAnEmptyEvent) {
    hub.Emit("Never");
    EXPECT_EQ(warnings, (std::vector<std::string>{"[emit]没有这个定义的事件:Never"}));

    hub.On("Go", &a, &Ear::Hear);
    hub.On("Go", &b, &Ear::Hear);
    // Registering the same object and method again is not merged: it gives a second call, and
    // takes a second Off to undo.
    hub.On("Go", &a, &Ear::Hear);
    hub.Emit("Go");
    EXPECT_EQ(heard, (std::vector<std::string>{"A", "B", "A"}));

    heard.clear();
    hub.Off("Go", &a, &Ear::Hear);  // the later of the two goes
    hub.Off("Go", &a, &Ear::Hear);
    hub.Off("Go", &b, &Ear::Hear);
    hub.Emit("Go");  // the key stays, so no warning
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(warnings.size(), 1u);

    // Remove drops the key itself, whereas taking off the last listener leaves it. That is why the
    // next Off warns and the Emit above did not.
    hub.Remove("Go");
    hub.Off("Go", &a, &Ear::Hear);
    EXPECT_EQ(warnings.back(), "[off]没有这个定义的事件:Go");
}

TEST_F(MessageHubTest, PlainAndDataEventsOfOneKeyAreSeparate) {
    hub.On("Only data", &a, &Ear::HearData);
    hub.Emit("Only data");
    hub.On("Only plain", &b, &Ear::Hear);
    hub.Emit("Only plain", Data{});
    // The method's signature picks the kind, so this Off looks among the data events, where the
    // key is still unknown.
    hub.Off("Only plain", &b, &Ear::HearData);
    EXPECT_EQ(warnings, (std::vector<std::string>{"[emit]没有这个定义的事件:Only data",
                                                  "[emit]没有这个定义的事件:Only plain",
                                                  "[off]没有这个定义的事件:Only plain"}));
    EXPECT_TRUE(heard.empty());

    Data data;
    data.SetData(std::string("!"));
    hub.On("Only plain", &a, &Ear::HearData);
    hub.Emit("Only plain", data);
    // Without data the call reaches b, registered above as a plain listener, and not a.
    hub.Emit("Only plain");
    EXPECT_EQ(heard, (std::vector<std::string>{"A!", "B"}));

    hub.Remove("Only plain");  // both kinds go
    EXPECT_FALSE(hub.HasEvent0("Only plain") || hub.HasEvent1("Only plain"));
    hub.ClearAll();
    EXPECT_FALSE(hub.HasEvent1("Only data"));
}

TEST_F(MessageHubTest, ListenerMayDropItsKeyWhileTheEmitRuns) {
    struct Quitter {
        MessageCenter* hub;
        int calls = 0;
        // Removes the very key whose listeners are being called. The emit must still reach the
        // second listener, so the two counts add up to 2.
        void Quit() { ++calls, hub->Remove("K"); }
    } quitter{&hub}, second{&hub};
    hub.On("K", &quitter, &Quitter::Quit);
    hub.On("K", &second, &Quitter::Quit);
    hub.Emit("K");
    EXPECT_EQ(quitter.calls + second.calls, 2);
    EXPECT_FALSE(hub.HasEvent0("K"));
}

TEST_F(MessageHubTest, SlotIdsOutsideOneToFourReadSlotZero) {
    Data data;
    data.SetData(0, 1, 2, 3, 4);
    // Every slot holds its own index, so the value read names the slot: id 4 gives 4, while 5, 7
    // and -1 fall back to 0.
    for (auto [id, slot] : {std::pair{0, 0}, {1, 1}, {4, 4}, {5, 0}, {7, 0}, {-1, 0}})
        EXPECT_EQ(std::any_cast<int>(data.GetObject(id)), slot) << id;
}

TEST_F(MessageHubTest, SlotsConvertLikeTheUsualNumberConversion) {
    Data data;
    data.SetData(std::string(" 42 "), 2.5, true, std::string("1.25"), std::string("TRUE"));
    EXPECT_EQ(data.CorventToInt(0), 42);
    EXPECT_EQ(data.CorventToInt(1), 2);  // halves go to the even neighbour
    EXPECT_EQ(data.CorventToInt(2), 1);
    EXPECT_FLOAT_EQ(data.CorventToFloat(3), 1.25f);
    EXPECT_TRUE(data.CorventToBool(4));
    EXPECT_TRUE(data.CorventToBool(1));
    EXPECT_EQ(data.CorventToString(1), "2.5");
    EXPECT_EQ(data.CorventToString(2), "True");

    // Slots that were never set convert to neutral values instead of throwing.
    Data empty;
    EXPECT_EQ(empty.CorventToString(3), "");
    EXPECT_EQ(empty.CorventToInt(3), 0);
    EXPECT_EQ(empty.CorventToFloat(3), 0.f);
    EXPECT_FALSE(empty.CorventToBool(3));

    Data bad;
    // Text with a fraction is no int, 3e10 lies beyond the int range, "yes" is no bool word and a
    // vector has no text form.
    bad.SetData(std::string("1.5"), 3e10, std::string("yes"), std::vector<int>{}, std::string(""));
    EXPECT_THROW((void)bad.CorventToInt(0), MessageCenter::ConversionError);
    EXPECT_THROW((void)bad.CorventToInt(1), MessageCenter::ConversionError);
    EXPECT_THROW((void)bad.CorventToBool(2), MessageCenter::ConversionError);
    EXPECT_THROW((void)bad.CorventToString(3), MessageCenter::ConversionError);
    EXPECT_THROW((void)bad.CorventToFloat(4), MessageCenter::ConversionError);
}

/// Raises and reads flags from its own update, so the frame they belong to is a real one.
class FlagUser : public engine::Component {
public:
    std::unique_ptr<AutoTrigger> trigger;
    std::vector<bool> seenAtUpdate, seenAtLateUpdate;
    bool raise = true;

    void Update() override {
        // Made on the first update, which must come before LateUpdate, as that uses the trigger
        // without a check.
        if (!trigger) trigger = std::make_unique<AutoTrigger>(GetNode());
        // Read before raising, so a flag left over from the previous frame would show here.
        seenAtUpdate.push_back(trigger->GetTrigger("hit"));
        if (raise) trigger->SetTrigger("hit"), trigger->SetTrigger("hit");
    }
    void LateUpdate() override { seenAtLateUpdate.push_back(trigger->GetTrigger("hit")); }
};

TEST_F(MessageHubTest, FlagsHoldUntilTheEndOfEveryFrameTheyWereRaisedIn) {
    auto* user = engine::Node::Create("flags")->AddComponent<FlagUser>();
    Frames(3);
    user->raise = false;
    Frames(1);
    // Raised in each of the first three frames, never seen at the start of the next one.
    EXPECT_EQ(user->seenAtUpdate, (std::vector<bool>{false, false, false, false}));
    EXPECT_EQ(user->seenAtLateUpdate, (std::vector<bool>{true, true, true, false}));
}

TEST_F(MessageHubTest, TriggerCanGoBeforeItsHost) {
    engine::Node* node = engine::Node::Create("host");
    // This component makes a trigger of its own on the same node, so the frames below run with one
    // trigger alive and one gone.
    node->AddComponent<FlagUser>();
    {
        AutoTrigger trigger(node);
        trigger.SetTrigger("x");
        EXPECT_TRUE(trigger.GetTrigger("x"));
    }
    Frames(2);  // the stopped clearing routine must not touch the freed flags
}

}  // namespace
}  // namespace KluvEvents

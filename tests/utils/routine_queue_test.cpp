/*
 * Drives a RoutineQueue frame by frame and checks when its commands start, finish and are dropped.
 * Pushed actions receive a shared CheckCommand, and the queue waits until that command reports
 * completion or a break. The fixture's actions write their name to a log and keep the command, so
 * a test can complete it later from outside and then step frames to see what follows. Pushing only
 * stores work; DoCommand starts it and runs the first action within the call.
 */
#include "utils/routine_queue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/scene_fixture.h"
#include "utils/pool_components.h"

namespace KluvUtils {
namespace {

using Command = std::shared_ptr<CheckCommand>;

// Has no behaviour of its own; it only gives RoutineQueue::Get a component whose node can carry
// the queue.
class Host : public engine::Component {
public:
    static void Describe(engine::TypeInfo<Host>&) {}
};

/// Runs a piece of work once, in its first update.
class Starter : public engine::Component {
public:
    static void Describe(engine::TypeInfo<Starter>&) {}
    std::function<void()> work;
    void Update() override {
        // The work is moved out before it is called, so the member is already empty while it runs
        // and later updates find nothing to do.
        if (work) std::exchange(work, {})();
    }
};

class RoutineQueueTest : public engine::SceneTest {
protected:
    RoutineQueueTest() {
        KluvBehaviour::RegisterPoolComponents();
        engine::TypeRegistry::Register<Host>("QueueHost");
        engine::TypeRegistry::Register<Starter>("QueueStarter");
        host = engine::Node::Create("host")->AddComponent<Host>();
        queue = RoutineQueue::Get(host);
    }

    /// An action that notes its name and keeps its command, completing it at once when asked.
    CheckCommand::Action Note(std::string name, bool completeAtOnce) {
        // The name is captured by value because the action runs long after Note has returned. The
        // entry is logged before the command completes, so the log shows the order of the starts.
        return [this, name, completeAtOnce](const Command& command) {
            log.push_back(name);
            held.push_back(command);
            if (completeAtOnce) command->Complete();
        };
    }
    // Counts 60 frames to the second and rounds, since a product just under a whole number would
    // otherwise lose a frame: 0.45 gives 27.
    void Run(double seconds) { Frames(static_cast<int>(std::lround(seconds * 60))); }

    Host* host = nullptr;
    RoutineQueue* queue = nullptr;
    std::vector<std::string> log;
    // Holding the shared pointers keeps the commands alive, so a test can complete one even after
    // the queue has let go of it.
    std::vector<Command> held;
};

using Names = std::vector<std::string>;

TEST_F(RoutineQueueTest, CommandsRunInTurnEachAFrameAfterTheLastOneCompleted) {
    queue->Push(Note("A", false)).Push({Note("B", true), Note("C", true)}).DoCommand();
    EXPECT_EQ(log, Names{"A"});  // the first step runs at once
    Frames(3);
    EXPECT_EQ(log, Names{"A"});  // A has not reported completion
    // Completing only marks the command. The queue notices it in its next frame, which is why B is
    // missing from the log right after this call.
    held[0]->Complete();
    EXPECT_EQ(log, Names{"A"});
    Frames();
    EXPECT_EQ(log, (Names{"A", "B"}));
    Frames();
    EXPECT_EQ(log, (Names{"A", "B", "C"}));
    Frames(2);
    EXPECT_FALSE(queue->curRoutine.IsRunning());
    EXPECT_TRUE(queue->actionList.empty());
}

TEST_F(RoutineQueueTest, CommandWithoutActionCompletesAndTheNextStartsTheFrameAfter) {
    // Started from outside or from within an update, B has to appear one frame after the start, so
    // the wait must not be checked again in the frame that began it.
    for (bool fromAnUpdate : {false, true}) {
        log.clear();
        // A new host for each round keeps the queue of the first round from affecting the second.
        RoutineQueue* fresh = RoutineQueue::Get(engine::Node::Create("fresh")->AddComponent<Host>());
        auto start = [this, fresh] { fresh->Push(nullptr).Push(Note("B", true)).DoCommand(); };
        if (fromAnUpdate) {
            // Started inside a frame, before that frame's waits are checked.
            engine::Node::Create("starter")->AddComponent<Starter>()->work = start;
            Frames();
        } else {
            start();
        }
        EXPECT_TRUE(log.empty()) << fromAnUpdate;
        Frames();
        EXPECT_EQ(log, Names{"B"}) << fromAnUpdate;
    }
}

TEST_F(RoutineQueueTest, BreakLeavesTheCommandsBehindItUnrun) {
    queue
        ->Push([this](const Command& command) {
            log.push_back("A");
            command->Break();
        })
        .Push(Note("B", true))
        .Push(Note("C", true))
        .DoCommand();
    // Five frames would be enough for both B and C to show up if the break had only ended A.
    Frames(5);
    EXPECT_EQ(log, Names{"A"});
    EXPECT_TRUE(queue->actionList.empty());
    EXPECT_FALSE(queue->curRoutine.IsRunning());
}

TEST_F(RoutineQueueTest, StopEndsTheWaitOfACommandThatNeverCompletes) {
    queue->Push(Note("A", false)).Push(Note("B", true)).DoCommand();
    Frames(3);
    EXPECT_TRUE(queue->curRoutine.IsRunning());
    queue->Stop();
    EXPECT_FALSE(queue->curRoutine.IsRunning());
    EXPECT_TRUE(queue->actionList.empty());
    held[0]->Complete();  // too late to matter
    Frames(3);
    EXPECT_EQ(log, Names{"A"});
    // Commands pushed after the routine ended wait for the next start.
    queue->Push(Note("C", true));
    Frames(2);
    EXPECT_EQ(log, Names{"A"});
    queue->DoCommand();
    EXPECT_EQ(log, (Names{"A", "C"}));
}

TEST_F(RoutineQueueTest, DelayCompleteFinishesItsCommandHalfASecondLater) {
    queue->Push([](const Command& command) { command->DelayComplete(0.5f); })
        .Push(Note("B", true))
        .DoCommand();
    // 27 frames are short of the 30 that half a second takes, and the 6 more below pass it.
    Run(0.45);
    EXPECT_TRUE(log.empty());
    Run(0.1);
    EXPECT_EQ(log, Names{"B"});
}

TEST_F(RoutineQueueTest, PauseHoldsTheQueueWhereItStandsUntilResumed) {
    queue->Push(Note("A", true)).Push(Note("B", true)).DoCommand();
    // A has already completed by now, so the pause alone is what holds B back.
    queue->Pause();
    Frames(5);
    EXPECT_EQ(log, Names{"A"});
    queue->Resume();
    Frames(2);
    EXPECT_EQ(log, (Names{"A", "B"}));
}

TEST_F(RoutineQueueTest, QueueOnANodeIsAddedOnceAndItsRoutineEndsWithTheNode) {
    EXPECT_EQ(RoutineQueue::Get(host), queue);
    EXPECT_EQ(host->GetNode()->GetComponents<RoutineQueue>().size(), 1u);
    EXPECT_EQ(RoutineQueue::Get(nullptr), nullptr);
    queue->Push(Note("A", false)).Push(Note("B", true)).DoCommand();
    // Deactivating the node ends the routine for good: A completes while the node is inactive, and
    // reactivating it does not bring B back.
    host->GetNode()->SetActive(false);
    held[0]->Complete();
    host->GetNode()->SetActive(true);
    Frames(3);
    EXPECT_EQ(log, Names{"A"});

    RoutineQueue& global = RoutineQueue::Global();
    EXPECT_EQ(global.GetNode()->Name(), "[RoutineQueue]");
    EXPECT_EQ(&RoutineQueue::Global(), &global);
    EXPECT_NE(&global, queue);
}

}  // namespace
}  // namespace KluvUtils

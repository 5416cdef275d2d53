/*
 * Checks coroutine routines and tasks against a scheduler whose clock the tests move by hand, so
 * waits are exact and nothing sleeps. A coroutine runs to its first wait as soon as it is started
 * or called; after that it moves on when Loop ticks the scheduler or a completion source gets its
 * result. The waits name no scheduler, so each test makes its Loop before starting any work.
 * Routines run on a RoutineHost and are controlled through it or their handle, while a task hands
 * its result or error to whoever awaits it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/async/routine.h"
#include "engine/async/task.h"
#include "engine/platform/log.h"

namespace engine {
namespace {

/// Drives a scheduler like the frame loop does: one update wake per frame at 1/60 s.
struct Loop {
    Scheduler scheduler;
    double time = 0;
    int64_t frame = 0;
    void Frame(int count = 1) {
        for (int i = 0; i < count; ++i) {
            ++frame;
            time += 1.0 / 60;
            scheduler.Tick(WakePhase::Update, time, frame);
            scheduler.Tick(WakePhase::EndOfFrame, time, frame);
        }
    }
};

TEST(RoutineTest, FirstStepRunsAtOnceAndWaitsResumeInOrder) {
    Loop loop;
    RoutineHost host;
    std::vector<std::string> log;
    // The captures live in the lambda object, not in the coroutine's frame, so the lambda is a
    // named local that outlives the routine; calling a temporary one would leave them dangling.
    auto body = [&]() -> Routine {
        log.push_back("start");
        co_await NextFrame();
        log.push_back("frame");
        co_await Seconds(0.5);
        log.push_back("half second");
        co_await EndOfFrame();
        log.push_back("end of frame");
    };
    auto handle = host.Start(body());
    EXPECT_EQ(log, std::vector<std::string>{"start"});
    loop.Frame();
    EXPECT_EQ(log.size(), 2u);
    loop.Frame(28);  // 29/60 s: not yet half a second after the first frame
    EXPECT_EQ(log.size(), 2u);
    // The wait began at 1/60 s, so it is due at 31/60 s; these frames reach 32/60 s, leaving one
    // spare for rounding in the summed time.
    loop.Frame(3);
    EXPECT_EQ(log.back(), "end of frame");
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(host.Count(), 0u);
}

TEST(RoutineTest, NestedRoutineResumesItsParentAndStopEndsBoth) {
    Loop loop;
    RoutineHost host;
    int innerSteps = 0, outerAfter = 0;
    auto inner = [&]() -> Routine {
        for (int i = 0; i < 3; ++i) {
            ++innerSteps;
            co_await NextFrame();
        }
    };
    auto outer = [&]() -> Routine {
        co_await inner();
        ++outerAfter;
        co_await inner();
        ++outerAfter;
    };
    auto handle = host.Start(outer());
    // The start runs inner's first step, frames 1 and 2 its other two, and frame 3 ends it,
    // resumes outer and begins the second inner: four steps in all when Stop comes.
    loop.Frame(3);
    EXPECT_EQ(outerAfter, 1);
    handle.Stop();
    loop.Frame(10);
    EXPECT_EQ(outerAfter, 1);
    EXPECT_EQ(innerSteps, 4);
    EXPECT_EQ(RoutineHost::LiveCount(), 0u);
}

TEST(RoutineTest, PauseKeepsTheWaitAndStopFromInsideIsSafe) {
    Loop loop;
    RoutineHost host;
    int ticks = 0;
    auto counter = [&]() -> Routine {
        for (;;) {
            ++ticks;
            co_await NextFrame();
        }
    };
    auto handle = host.Start(counter());
    handle.Pause();
    loop.Frame(5);
    EXPECT_EQ(ticks, 1);
    handle.Resume();
    loop.Frame(2);
    // The paused frames are not made up for: one tick from the start plus one for each of the two
    // frames gives 3.
    EXPECT_EQ(ticks, 3);

    RoutineHandle self;
    auto stopper = [&]() -> Routine {
        co_await NextFrame();
        host.StopAll();  // ends this very routine while it runs
        co_await NextFrame();
        ADD_FAILURE() << "resumed after stop";
    };
    self = host.Start(stopper());
    loop.Frame(3);
    EXPECT_FALSE(self.IsRunning());
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(RoutineHost::LiveCount(), 0u);
}

TEST(RoutineTest, AnErrorEndsTheRoutineAndIsReported) {
    Loop loop;
    RoutineHost host;
    Problems::Clear();
    auto failing = [&]() -> Routine {
        co_await NextFrame();
        throw std::runtime_error("boom");
    };
    host.Start(failing(), "Lamp");
    loop.Frame();
    ASSERT_EQ(Problems::All().size(), 1u);
    EXPECT_NE(Problems::All()[0].find("Lamp"), std::string::npos);
    EXPECT_NE(Problems::All()[0].find("boom"), std::string::npos);
    EXPECT_EQ(host.Count(), 0u);
}

TEST(TaskTest, AwaitsDelaysCompletionSourcesAndPassesErrors) {
    Loop loop;
    CompletionSource<int> clicked;
    auto add = [](Task<int>& source, int extra) -> Task<int> { co_return (co_await source) + extra; };
    auto chain = [&]() -> Task<int> {
        co_await Delay(0.1);
        int v = co_await add(clicked.GetTask(), 1);
        co_return v * 2;
    };
    Task<int> result = chain();
    // Ten frames are about 0.167 s, past the 0.1 s delay, so the chain now waits for the click.
    loop.Frame(10);
    EXPECT_FALSE(result.IsDone());
    EXPECT_TRUE(clicked.SetResult(20));
    EXPECT_FALSE(clicked.SetResult(30));
    // No frame runs in between: SetResult itself resumes the waiting chain, giving (20 + 1) * 2 =
    // 42. The second SetResult is refused and changes nothing.
    ASSERT_TRUE(result.IsDone());
    EXPECT_EQ(result.Result(), 42);

    auto failing = []() -> Task<int> {
        co_await NextFrame();
        throw std::runtime_error("no answer");
    };
    auto catcher = [&]() -> Task<std::string> {
        try {
            co_await failing();
        } catch (const std::exception& e) {
            co_return e.what();
        }
        co_return "";
    };
    auto caught = catcher();
    loop.Frame();
    EXPECT_EQ(caught.Result(), "no answer");
}

// Ties its work to the lifetime of token through TaskOwner. The step count stays readable after
// token is reset, since the Owner object itself lives on.
struct Owner {
    std::shared_ptr<int> token = std::make_shared<int>(0);
    OwnerToken TaskOwner() const { return token; }
    int steps = 0;
    Task<> Work() {
        ++steps;
        co_await NextFrame();
        ++steps;
        co_await NextFrame();
        ++steps;
    }
};

TEST(TaskTest, OwnedTaskIsDroppedWhenItsOwnerGoesAndForgottenErrorsAreReported) {
    Loop loop;
    Owner owner;
    owner.Work().Forget("work");
    loop.Frame();
    EXPECT_EQ(owner.steps, 2);
    owner.token.reset();  // the owner is destroyed
    loop.Frame(3);
    EXPECT_EQ(owner.steps, 2);
    EXPECT_EQ(loop.scheduler.WaitingCount(), 0u);
    EXPECT_EQ(loop.scheduler.KeptCount(), 0u);

    Problems::Clear();
    auto failing = []() -> Task<> {
        co_await NextFrame();
        throw std::runtime_error("lost");
    };
    failing().Forget("report");
    loop.Frame();
    ASSERT_EQ(Problems::All().size(), 1u);
    EXPECT_NE(Problems::All()[0].find("lost"), std::string::npos);
}

TEST(TaskTest, ShutdownDropsWaitingWorkWithoutResumingIt) {
    bool resumed = false;
    {
        // The inner scope destroys the scheduler while the task still waits; resumed lives outside
        // so it can be read afterwards.
        Loop loop;
        auto waiting = [&]() -> Task<> {
            co_await WaitUntil([] { return false; });
            resumed = true;
        };
        waiting().Forget();
        loop.Frame(2);
    }
    EXPECT_FALSE(resumed);
}

}  // namespace
}  // namespace engine

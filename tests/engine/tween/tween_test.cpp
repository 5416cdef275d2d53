/*
 * Runs tweens in an engine for set stretches of time and checks the values they write, the
 * callbacks they fire and the state their handles report. The tests share one pattern: build a
 * tween, chain its options before any time passes, advance with Run, then compare. Values reached
 * midway are mostly compared with a tolerance, while end values are compared exactly, since a
 * finished tween must land on its target. The last test covers coroutines that wait for a tween to
 * end.
 */
#include <string>
#include <vector>

#include "tween_fixture.h"

namespace engine {
namespace {

// An empty component whose one use is to start routines on a node; it has no fields, so Describe
// has nothing to register.
class Host : public Component {
public:
    static void Describe(TypeInfo<Host>&) {}
};

TEST_F(TweenTest, DefaultEaseIsOutQuadAndTheEndIsExact) {
    Node* node = Node::Create("n");
    Tween move = tween::MoveLocal(node, {10, 0, 0}, 1);
    EXPECT_EQ(tween::ActiveCount(), 1u);
    Run(0.5);
    // Halfway through, out-quad gives 1 - 0.5 * 0.5 = 0.75, so x is 7.5; a linear ease would give
    // 5.
    EXPECT_NEAR(node->LocalPosition().x, 10 * (1 - (1 - 0.5) * (1 - 0.5)), 1e-3);
    EXPECT_NEAR(move.Elapsed(), 0.5f, 1e-4f);
    EXPECT_TRUE(move.IsPlaying());
    Run(0.55);
    EXPECT_EQ(node->LocalPosition(), glm::vec3(10, 0, 0));
    EXPECT_FALSE(move.IsActive());
    EXPECT_EQ(tween::ActiveCount(), 0u);
}

TEST_F(TweenTest, StartValueIsTakenWhenTheDelayEnds) {
    Node* node = Node::Create("n");
    int starts = 0;
    tween::MoveLocal(node, {5, 0, 0}, 1).SetDelay(0.5f).SetEase(Ease::Linear).OnStart([&] { ++starts; });
    Run(0.25);
    node->SetLocalPosition({1, 0, 0});  // moved while the tween waits
    Run(0.25);
    // The delay has just run out, so the start is read as 1 and nothing has moved yet. A start
    // taken at creation would be 0 and would give 2.5 instead of 3 in the check half a second
    // later.
    EXPECT_EQ(node->LocalPosition().x, 1.f);
    Run(0.5);
    EXPECT_NEAR(node->LocalPosition().x, 1 + (5 - 1) * 0.5f, 1e-3);
    EXPECT_EQ(starts, 1);
}

TEST_F(TweenTest, LoopTypesRepeatMirrorOrAccumulate) {
    struct Case {
        LoopType type;
        int loops;
        float atOneAndAQuarter, atEnd;
    };
    // At 1.25 the second loop is a quarter done: Restart shows 0.25, Yoyo runs backwards and shows
    // 0.75, Incremental adds the finished loop and shows 1.25. Yoyo ends at 1 after an odd number
    // of loops and at 0 after an even one.
    for (auto [type, loops, mid, end] : {Case{LoopType::Restart, 3, 0.25f, 1},
                                         {LoopType::Yoyo, 3, 0.75f, 1},
                                         {LoopType::Yoyo, 2, 0.75f, 0},
                                         {LoopType::Incremental, 3, 1.25f, 3}}) {
        SCOPED_TRACE(static_cast<int>(type) * 10 + loops);
        float value = 0;
        int steps = 0, completes = 0;
        tween::Virtual(0, 1, 1, [&](float v) { value = v; })
            .SetEase(Ease::Linear)
            .SetLoops(loops, type)
            .OnStepComplete([&] { ++steps; })
            .OnComplete([&] { ++completes; });
        Run(1.25);
        EXPECT_NEAR(value, mid, 1e-3f);
        // Brings the total to 0.1 past the last loop, so three loops stop at 3.1 and two at 2.1.
        Run(loops - 1.25 + 0.1);
        EXPECT_EQ(value, end);
        EXPECT_EQ(steps, loops);
        EXPECT_EQ(completes, 1);
    }
}

TEST_F(TweenTest, FromAndRelativeEndValues) {
    Node* node = Node::Create("n");
    // From makes the given 0 the start and the node's current scale of 1 the end.
    tween::Scale(node, 0.f, 0.5f).From();
    EXPECT_EQ(node->LocalScale(), glm::vec3(0));  // at once, before any frame
    node->SetLocalPosition({1, 0, 0});
    tween::MoveLocal(node, {2, 0, 0}, 0.5f).SetRelative();
    Run(0.6);
    EXPECT_EQ(node->LocalScale(), glm::vec3(1));
    EXPECT_EQ(node->LocalPosition(), glm::vec3(3, 0, 0));
    // With both options the 4 is an offset for the start: y jumps from 0 to 4 at once and then
    // returns to 0, while x keeps its 3.
    tween::LocalMoveY(node, 4, 0.5f).SetRelative().From();
    EXPECT_EQ(node->LocalPosition(), glm::vec3(3, 4, 0));
    Run(0.6);
    EXPECT_EQ(node->LocalPosition(), glm::vec3(3, 0, 0));
}

TEST_F(TweenTest, UnscaledTweensIgnoreTheTimeScale) {
    float scaled = 0, unscaled = 0;
    tween::Virtual(0, 1, 1, [&](float v) { scaled = v; }).SetEase(Ease::Linear);
    tween::Virtual(0, 1, 1, [&](float v) { unscaled = v; }).SetEase(Ease::Linear).SetUpdate(true);
    engine->SetTimeScale(0.5);
    Run(0.5);
    // Half a second at half speed moves the scaled tween by 0.25 and the unscaled one by the full
    // 0.5.
    EXPECT_NEAR(scaled, 0.25f, 1e-3f);
    EXPECT_NEAR(unscaled, 0.5f, 1e-3f);
    engine->SetTimeScale(0);
    Run(0.6);
    EXPECT_NEAR(scaled, 0.25f, 1e-3f);
    EXPECT_EQ(unscaled, 1.f);
}

TEST_F(TweenTest, PauseRewindRestartGotoAndComplete) {
    std::vector<std::string> log;
    float value = -1;
    // Auto-kill is off so that the same handle can be completed and then restarted further down.
    Tween t = tween::Virtual(0, 10, 1, [&](float v) { value = v; })
                  .SetEase(Ease::Linear)
                  .SetAutoKill(false)
                  .OnComplete([&] { log.push_back("complete"); })
                  .OnKill([&] { log.push_back("kill"); });
    Run(0.25);
    t.Pause();
    Run(0.5);
    EXPECT_NEAR(value, 2.5f, 1e-3f);
    EXPECT_FALSE(t.IsPlaying());
    t.Play();
    Run(0.25);
    EXPECT_NEAR(value, 5, 1e-3f);
    // Goto writes the value at once, with no frame in between.
    t.Goto(0.9f);
    EXPECT_NEAR(value, 9, 1e-4f);
    t.Rewind();
    EXPECT_EQ(value, 0);
    // Rewind also stops the tween, so time passing here must leave the value at 0 until Restart.
    Run(0.25);
    EXPECT_EQ(value, 0);
    t.Restart();
    Run(0.5);
    EXPECT_NEAR(value, 5, 1e-3f);
    EXPECT_TRUE(log.empty());
    t.Complete();
    EXPECT_EQ(value, 10);
    EXPECT_EQ(log, std::vector<std::string>{"complete"});
    EXPECT_TRUE(t.IsActive());  // kept for replays: auto-kill is off
    t.Restart();
    Run(0.5);
    EXPECT_NEAR(value, 5, 1e-3f);
    // Passing true completes the tween before killing it: the value jumps from 5 to 10 and
    // "complete" is logged ahead of "kill".
    t.Kill(true);
    EXPECT_EQ(value, 10);
    EXPECT_EQ(log, (std::vector<std::string>{"complete", "complete", "kill"}));
    EXPECT_FALSE(t.IsActive());
    t.Restart();  // a dead handle does nothing
    Run(0.1);
    EXPECT_EQ(value, 10);
}

TEST_F(TweenTest, CompletingAnEndlessTweenEndsItsCurrentLoop) {
    float value = -1;
    int completes = 0;
    Tween t = tween::Virtual(0, 10, 1, [&](float v) { value = v; })
                  .SetEase(Ease::Linear)
                  .SetLoops(-1, LoopType::Incremental)
                  .OnComplete([&] { ++completes; });
    Run(2.5);
    EXPECT_NEAR(value, 25, 1e-2f);
    // Two and a half loops have added 25; finishing the third brings the value to 30, and the
    // tween ends although its loop count is endless.
    t.Complete();
    EXPECT_EQ(value, 30);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, CallbacksComeInOrderAndEmptyHandlesAreHarmless) {
    std::vector<std::string> log;
    // A null setter is allowed, as this tween exists for its callbacks alone. The delay and two
    // loops take 0.1 + 2 * 0.5 = 1.1 seconds, inside the 1.2 that follow.
    tween::Virtual(0, 1, 0.5f, nullptr)
        .SetDelay(0.1f)
        .SetLoops(2)
        .OnStart([&] { log.push_back("start"); })
        .OnStepComplete([&] { log.push_back("step"); })
        .OnComplete([&] { log.push_back("complete"); })
        .OnKill([&] { log.push_back("kill"); });
    Run(1.2);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "step", "step", "complete", "kill"}));

    // OnUpdate runs after the tween has set its value, so what it sets is what stays.
    Node* node = Node::Create("n");
    Tween move = tween::MoveLocal(node, {5, 0, 0}, 1);
    // Keeps the x just written by the tween and replaces y with 7.
    move.OnUpdate(
        [&] { node->SetLocalPosition(node->LocalPosition() * glm::vec3(1, 0, 0) + glm::vec3(0, 7, 0)); });
    Run(0.3);
    EXPECT_EQ(node->LocalPosition().y, 7.f);
    EXPECT_GT(node->LocalPosition().x, 1.f);

    Tween empty;
    // A default handle still returns itself from every option, so a chain on it runs through
    // without effect.
    empty.SetEase(Ease::InBack).SetLoops(3).OnComplete([] {}).Kill();
    EXPECT_FALSE(empty.IsActive());
    EXPECT_EQ(empty.Elapsed(), 0.f);
    EXPECT_FALSE(tween::Move(nullptr, {1, 1, 1}, 1).IsActive());
    Tween zero = tween::Virtual(0, 1, 0, nullptr);
    Frames();
    EXPECT_FALSE(zero.IsActive());
}

TEST_F(TweenTest, RoutinesAndTasksAwaitCompletion) {
    Node* node = Node::Create("n");
    auto* host = node->AddComponent<Host>();
    Tween slow = tween::MoveLocal(node, {1, 0, 0}, 0.49f);
    Tween doomed = tween::ScaleX(node, 3, 5);
    std::vector<std::string> log;
    // The handle and the name are taken by value so that they live in the coroutine's frame while
    // it is suspended. The captures stay in the lambda object, which must therefore outlive its
    // routines.
    auto waiter = [&](Tween t, std::string name) -> Routine {
        co_await t.Completion();
        log.push_back(name);
    };
    host->StartRoutine(waiter(slow, "move"));
    host->StartRoutine(waiter(doomed, "scale"));
    bool taskDone = false;
    auto task = [&](Tween t) -> Task<> {
        co_await t.Completion();
        taskDone = true;
    };
    Task<> pending = task(slow);
    Run(0.5);
    EXPECT_TRUE(log.empty());  // the tween ended after this frame's routines had run
    Frames();
    EXPECT_EQ(log, std::vector<std::string>{"move"});
    EXPECT_TRUE(taskDone);
    // Killing a tween that is far from its five-second end also releases those who wait for its
    // completion.
    doomed.Kill();
    Frames();
    EXPECT_EQ(log.back(), "scale");
    // An ended tween does not suspend at all.
    bool instant = false;
    auto now = [&](Tween t) -> Task<> {
        co_await t.Completion();
        instant = true;
    };
    // A task runs at the call until it first suspends, so the flag is already set when the call
    // returns.
    Task<> at = now(slow);
    EXPECT_TRUE(instant);
}

}  // namespace
}  // namespace engine

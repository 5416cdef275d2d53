/*
 * Checks the ways a tween ends early or on time: killed by id, by the loss of its target or owner,
 * by a callback that throws, or with the whole engine. Callbacks write into local counters and
 * logs, whole frames are then played with Run or Frames, and the expectations compare what fired,
 * in which order, and how many tweens remain active. Frame counts matter here, since kills are
 * tested both between updates and in the middle of one.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include "tween_fixture.h"

namespace engine {
namespace {

TEST_F(TweenTest, KillingByIdFromItsOwnCompletionIsSafe) {
    Node* node = Node::Create("n");
    // Starting at -1 tells a completion callback that never ran from a Kill that found nothing and
    // returned 0.
    int killed = -1, kills = 0;
    tween::MoveLocal(node, {1, 0, 0}, 0.2f)
        .SetId(node)
        .OnComplete([&] { killed = tween::Kill(node); })
        .OnKill([&] { ++kills; });
    Run(0.3);
    EXPECT_EQ(killed, 1);
    EXPECT_EQ(kills, 1);  // not again for the auto-kill after the callback
    EXPECT_EQ(node->LocalPosition(), glm::vec3(1, 0, 0));
    EXPECT_EQ(tween::ActiveCount(), 0u);
}

TEST_F(TweenTest, KillsDuringTheWalkNeitherSkipNorRepeatOthers) {
    // Four tweens updated in the order made; the second kills the first (already updated this
    // frame) and the third (not yet), makes a fifth, and later kills itself.
    int a = 0, b = 0, c = 0, d = 0, e = 0;
    // With no setter these tweens only count their updates, and at 10 seconds long none can
    // complete in the 10 frames played.
    tween::Virtual(0, 1, 10, nullptr).SetId("a").OnUpdate([&] { ++a; });
    tween::Virtual(0, 1, 10, nullptr).SetId("b").OnUpdate([&] {
        if (++b == 1) {
            // One tween is found for each id, so the sum is 2 although one was already updated in
            // this walk and the other still waits its turn.
            EXPECT_EQ(tween::Kill("a") + tween::Kill("c"), 2);
            tween::Virtual(0, 1, 10, nullptr).OnUpdate([&] { ++e; });
        }
        // The fifth update is the last one, which leaves b at 5 after 10 frames.
        if (b == 5) tween::Kill("b");
    });
    tween::Virtual(0, 1, 10, nullptr).SetId("c").OnUpdate([&] { ++c; });
    tween::Virtual(0, 1, 10, nullptr).SetId("d").OnUpdate([&] { ++d; });
    Frames(10);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 5);
    EXPECT_EQ(c, 0);
    EXPECT_EQ(d, 10);
    EXPECT_EQ(e, 9);  // made during the walk: moves from the next frame
    // The tween with id "d" and the one made inside the callback are left.
    EXPECT_EQ(tween::ActiveCount(), 2u);
    EXPECT_FALSE(tween::IsTweening("a"));
    EXPECT_TRUE(tween::IsTweening("d"));
}

TEST_F(TweenTest, DestroyedTargetOrOwnerKillsWithoutCompletingInactiveTargetRunsOn) {
    Node* hidden = Node::Create("hidden");
    Node* doomed = Node::Create("doomed");
    Node* child = Node::Create("child", doomed);
    Node* owned = Node::Create("owned");
    auto* owner = owned->AddComponent<Swatch>();
    Node* painted = Node::Create("painted");
    auto* swatch = painted->AddComponent<Swatch>();

    std::vector<std::string> log;
    // The handle is taken by value, yet callbacks set through it reach the tween it refers to. The
    // name is captured by copy because the parameter is gone when the callbacks run.
    auto track = [&](Tween t, std::string name) {
        t.OnComplete([&log, name] { log.push_back(name + " complete"); });
        t.OnKill([&log, name] { log.push_back(name + " kill"); });
    };
    track(tween::MoveLocal(hidden, {4, 0, 0}, 0.5f), "hidden");
    track(tween::MoveLocal(child, {4, 0, 0}, 0.5f), "child");
    track(tween::MoveLocal(owned, {4, 0, 0}, 0.5f).SetOwner(owner), "owned");
    track(tween::Fade(static_cast<ColorTarget*>(swatch), 0, 0.5f), "fade");
    Sequence seq = tween::NewSequence();
    // The first step lasts 12 frames, so the step on child has not begun when child is destroyed.
    // The whole sequence is still expected to end then.
    seq.Append(tween::ScaleX(painted, 2, 0.2f)).Append(tween::ScaleY(child, 2, 0.2f));
    track(seq, "sequence");

    Frames(3);
    hidden->SetActive(false);
    Destroy(doomed);  // at the end of this frame, with its child
    // The node itself stays alive here, so the kill of its move can only come from the owner given
    // to SetOwner.
    DestroyImmediate(owner);
    DestroyImmediate(swatch);
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"owned kill", "fade kill"}));
    Frames(1);  // the deferred destruction happened at the end of the last frame
    EXPECT_EQ(log, (std::vector<std::string>{"owned kill", "fade kill", "child kill", "sequence kill"}));
    // With the 5 frames before, these 30 pass the 30 frames that a tween of 0.5 s needs, so the
    // move of the inactive node completes and is then killed.
    Run(0.5);
    EXPECT_EQ(log.back(), "hidden kill");
    EXPECT_EQ(log[log.size() - 2], "hidden complete");
    EXPECT_EQ(hidden->LocalPosition(), glm::vec3(4, 0, 0));
    EXPECT_EQ(tween::ActiveCount(), 0u);
}

TEST_F(TweenTest, AThrowingCallbackKillsItsTweenAndIsReported) {
    Node* node = Node::Create("n");
    bool seqKilled = false;
    Sequence seq = tween::NewSequence();
    seq.Append(tween::LocalMoveX(node, 1, 1).OnUpdate([] { throw std::runtime_error("bad step"); }));
    seq.OnKill([&] { seqKilled = true; });
    // An unrelated tween on the same node, which must go on and reach its end after the other one
    // failed.
    Tween calm = tween::ScaleX(node, 2, 0.2f);
    Frames(2);
    EXPECT_TRUE(seqKilled);  // the sequence around the failing tween ends with it
    EXPECT_FALSE(seq.IsActive());
    // This stops the test on a wrong count, because the next line reads element 0.
    ASSERT_EQ(Problems::All().size(), 1u);
    EXPECT_NE(Problems::All()[0].find("bad step"), std::string::npos);
    Run(0.3);
    EXPECT_EQ(node->LocalScale().x, 2.f);
}

TEST_F(TweenTest, GroupCallsActOnTheirIdOnly) {
    Node* a = Node::Create("a");
    Node* b = Node::Create("b");
    int completes = 0;
    auto count = [&] { ++completes; };
    Tween first = tween::MoveLocal(a, {1, 0, 0}, 1).SetId(a).OnComplete(count);
    tween::ScaleX(a, 2, 1).SetId(a).OnComplete(count);
    tween::MoveLocal(b, {1, 0, 0}, 1).SetId(a->InstanceId());  // the same id, made from the number
    Tween other = tween::ScaleX(b, 3, 1).SetId("other");
    Run(0.2);
    EXPECT_EQ(tween::PauseAll(a), 3);
    Run(0.2);
    // The paused tween stands at the first 12 frames, while the one with another id has run for
    // 24.
    EXPECT_NEAR(first.Elapsed(), 0.2f, 1e-3f);
    EXPECT_NEAR(other.Elapsed(), 0.4f, 1e-3f);
    EXPECT_EQ(tween::PlayAll(a), 3);
    EXPECT_EQ(tween::CompleteAll(a), 3);
    // Three tweens were completed, but the one moving b has no completion callback.
    EXPECT_EQ(completes, 2);
    EXPECT_EQ(a->LocalScale().x, 2.f);
    EXPECT_FALSE(tween::IsTweening(a));
    EXPECT_TRUE(tween::IsTweening("other"));
    EXPECT_EQ(tween::Kill(TweenId()), 0);
    // This goes by target and not by id: the tween with id "other" scales b, and the other tween
    // on b has already completed.
    EXPECT_EQ(tween::KillTweensOf(b), 1);
    EXPECT_EQ(tween::KillAll(), 0);
}

TEST_F(TweenTest, EachEngineStartsWithNoTweens) {
    Node* node = Node::Create("n");
    int kills = 0;
    tween::MoveLocal(node, {1, 0, 0}, 5).OnKill([&] { ++kills; });
    // It raises the same counter as the kill callback, so the zero expected below covers both a
    // kill and a delayed call fired at shutdown.
    tween::DelayedCall(5, [&] { ++kills; });
    EXPECT_EQ(tween::ActiveCount(), 2u);
    engine.reset();  // shutting down drops the tweens without calling into the scene
    EXPECT_EQ(kills, 0);
    EngineServices services;
    services.clock = &clock;
    engine = std::make_unique<Engine>(services);
    // This has to be asked before the new engine's first tween is made, since that tween brings
    // the system into being.
    EXPECT_EQ(tween::FindSystem(), nullptr);
    EXPECT_EQ(tween::ActiveCount(), 0u);
    Node* again = Node::Create("again");
    tween::MoveLocal(again, {1, 0, 0}, 0.1f);
    EXPECT_EQ(engine->GetSystem<TweenSystem>(), &tween::System());
    EXPECT_EQ(tween::ActiveCount(), 1u);
    Run(0.2);
    EXPECT_EQ(again->LocalPosition(), glm::vec3(1, 0, 0));
}

}  // namespace
}  // namespace engine

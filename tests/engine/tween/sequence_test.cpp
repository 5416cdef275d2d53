/*
 * Checks how a sequence lays tweens, gaps and callbacks along one time line and plays them as a
 * unit. The fixture's log records named events with the engine time at which they fired, so order
 * and timing can both be compared. Tests either run frames, which fire the callbacks, or use Goto
 * to jump to a moment and read the node's values.
 */
#include <string>
#include <utility>
#include <vector>

#include "tween_fixture.h"

namespace engine {
namespace {

class SequenceTest : public TweenTest {
protected:
    Node* node = Node::Create("n");
    std::vector<std::pair<std::string, double>> log;

    // The time stored is the engine's at the moment of the call, so it is that of the frame in
    // which the event fires.
    void Note(const std::string& what) { log.emplace_back(what, engine->GetTime().time); }
    // Linear easing makes positions easy to work out. The callbacks copy the name and reach the
    // log through the fixture, and the handle is returned so it can be passed straight to Append,
    // Join or Insert.
    Tween Logged(Tween t, const std::string& name) {
        t.SetEase(Ease::Linear);
        t.OnStart([this, name] { Note(name + " start"); });
        t.OnComplete([this, name] { Note(name + " complete"); });
        return t;
    }
};

TEST_F(SequenceTest, AppendJoinInsertIntervalsAndCallbacksKeepTheirTimes) {
    Sequence seq = tween::NewSequence();
    // A takes 0 to 1 and the gap lasts until 1.5, where the callback sits. B runs from 1.5 to 2.5,
    // C is joined to B's start and ends at 2, and D is placed at 0.25 and ends at 0.75. The latest
    // end, B's, gives the length of 2.5.
    seq.Append(Logged(tween::LocalMoveX(node, 1, 1), "A"))
        .AppendInterval(0.5f)
        .AppendCallback([this] { Note("callback"); })
        .Append(Logged(tween::LocalMoveY(node, 1, 1), "B"))
        .Join(Logged(tween::LocalMoveZ(node, 1, 0.5f), "C"))
        .Insert(0.25f, Logged(tween::ScaleX(node, 2, 0.5f), "D"))
        .InsertCallback(0.5f, [this] { Note("half"); });
    seq.OnComplete([this] { Note("sequence complete"); });
    EXPECT_FLOAT_EQ(seq.Duration(), 2.5f);
    EXPECT_EQ(tween::ActiveCount(), 1u);  // the tweens inside run with the sequence
    Run(2.6);
    // Events at the same time have a fixed order too: at 1.5 the callback comes first, then B and
    // C as they were added, and at 2.5 B completes before the sequence does.
    const std::vector<std::pair<std::string, double>> expected = {
        {"A start", 0},       {"D start", 0.25},         {"half", 0.5},
        {"D complete", 0.75}, {"A complete", 1},         {"callback", 1.5},
        {"B start", 1.5},     {"C start", 1.5},          {"C complete", 2},
        {"B complete", 2.5},  {"sequence complete", 2.5}};
    ASSERT_EQ(log.size(), expected.size());
    // The time check accepts from 0.1 frame before the nominal time to 1.1 frames after it: the
    // centre is half a frame late and the tolerance 0.6 of one.
    for (size_t i = 0; i < log.size(); ++i) {
        EXPECT_EQ(log[i].first, expected[i].first);
        // Each event lands in the frame that reaches its time.
        EXPECT_NEAR(log[i].second, expected[i].second + 0.5 / 60, 0.6 / 60) << log[i].first;
    }
    EXPECT_EQ(node->LocalPosition(), glm::vec3(1, 1, 1));
    EXPECT_EQ(node->LocalScale().x, 2.f);
}

TEST_F(SequenceTest, FollowingTweensStartWhereTheLastEndedAndGotoJumpsBothWays) {
    Sequence seq = tween::NewSequence();
    // The y move runs from 0.25 to 0.75, the first x move to 1.75 and the second to 2.75. At 0.5
    // the y move is halfway, so y is 1.
    seq.AppendInterval(0.25f)
        .Append(tween::LocalMoveY(node, 2, 0.5f).SetEase(Ease::Linear))
        .Append(tween::LocalMoveX(node, 1, 1).SetEase(Ease::Linear))
        .Append(tween::LocalMoveX(node, 3, 1).SetEase(Ease::Linear));
    EXPECT_FLOAT_EQ(seq.Duration(), 2.75f);
    seq.Goto(0.5f);
    EXPECT_TRUE(Near(node->LocalPosition(), {0, 1, 0}));
    // One jump across the end of the first move: it finishes before the second takes its start.
    seq.Goto(2.25f);
    EXPECT_TRUE(Near(node->LocalPosition(), {2, 2, 0}));
    // Going back undoes the second x move to its start, 1, and then the first to 0. In the other
    // order x would be left at 1.
    seq.Goto(0.1f);  // back: the earliest tween has the last word
    EXPECT_TRUE(Near(node->LocalPosition(), {0, 0, 0}));

    Sequence joined = tween::NewSequence();
    joined.Join(tween::ScaleX(node, 3, 1).SetEase(Ease::Linear));
    joined.Goto(0.5f);
    EXPECT_NEAR(node->LocalScale().x, 2, 1e-4f);  // a first Join starts at time 0
}

TEST_F(SequenceTest, LoopsAndAnEaseApplyToTheWholeSequence) {
    // Two moves of one property: each loop must start the second from where the first ended.
    struct Case {
        LoopType type;
        float atTwoAndAQuarter, atTwoAndAHalf, atEnd;
    };
    // At 2.25 a restarted loop is 0.25 into the first move, so x is 0.25. A yoyo is on its way
    // back at 1.75, which is 1 + 2 * 0.75 = 2.5. A quarter second later they stand at 0.5 and 2,
    // and they end at 3 and 0.
    for (auto [type, jumped, mid, end] :
         {Case{LoopType::Restart, 0.25f, 0.5f, 3}, {LoopType::Yoyo, 2.5f, 2, 0}}) {
        SCOPED_TRACE(static_cast<int>(type));
        node->SetLocalPosition({0, 0, 0});
        int steps = 0;
        Sequence seq = tween::NewSequence();
        seq.Append(tween::LocalMoveX(node, 1, 1).SetEase(Ease::Linear))
            .Append(tween::LocalMoveX(node, 3, 1).SetEase(Ease::Linear));
        seq.SetLoops(2, type).OnStepComplete([&] { ++steps; });
        seq.Goto(2.25f);  // over the turn of the loop in one step
        EXPECT_NEAR(node->LocalPosition().x, jumped, 1e-4f);
        Run(0.25);
        EXPECT_NEAR(node->LocalPosition().x, mid, 2e-2f);
        Run(1.6);
        EXPECT_EQ(node->LocalPosition().x, end);
        EXPECT_EQ(steps, 1);  // the jump fired nothing; the frames fired the last loop's end
        EXPECT_FALSE(seq.IsActive());
    }
    node->SetLocalPosition({0, 0, 0});
    Sequence eased = tween::NewSequence();
    eased.Append(tween::LocalMoveX(node, 1, 2).SetEase(Ease::Linear)).SetEase(Ease::InQuad);
    // Half of the sequence's time eased by InQuad is a quarter of it, 0.5 s, and the linear move
    // over 2 s is then at 0.25.
    eased.Goto(1);
    EXPECT_NEAR(node->LocalPosition().x, 0.25f, 1e-4f);
}

TEST_F(SequenceTest, NestedSequencesPlayInsideTheirParentAndKeepTheirTweens) {
    Sequence inner = tween::NewSequence();
    Tween a = Logged(tween::LocalMoveX(node, 1, 1), "A");
    inner.Append(a).Append(Logged(tween::LocalMoveY(node, 1, 1), "B"));
    inner.OnComplete([this] { Note("inner complete"); });
    Sequence outer = tween::NewSequence();
    outer.AppendInterval(0.5f).Append(inner).Append(Logged(tween::LocalMoveZ(node, 1, 1), "C"));
    // The gap of 0.5, the inner sequence of 2 and the last move of 1 add up to this.
    EXPECT_FLOAT_EQ(outer.Duration(), 3.5f);
    Sequence thief = tween::NewSequence();
    thief.Append(a);  // already owned: refused
    EXPECT_FLOAT_EQ(thief.Duration(), 0.f);
    inner.Kill();  // owned by the outer one: ignored
    // Pausing a tween held by a sequence has no effect either, as A still completes below.
    a.Pause();
    Run(3.6);
    std::vector<std::string> names;
    for (auto& [name, time] : log) names.push_back(name);
    EXPECT_EQ(names, (std::vector<std::string>{"A start", "A complete", "B start", "B complete",
                                               "inner complete", "C start", "C complete"}));
    EXPECT_NEAR(log[0].second, 0.5 + 0.5 / 60, 0.6 / 60);
    // Entry 5 is the start of C, at 0.5 + 2, right after the inner sequence has completed.
    EXPECT_NEAR(log[5].second, 2.5 + 0.5 / 60, 0.6 / 60);
    EXPECT_EQ(node->LocalPosition(), glm::vec3(1, 1, 1));
}

TEST_F(SequenceTest, KillingTheSequenceFromItsCallbackStopsTheRest) {
    Sequence seq = tween::NewSequence();
    // The callback is added before B at the same time of 0.5, so it runs first and B never starts.
    // The id is that of the whole sequence, so the kill ends A halfway as well.
    seq.Append(Logged(tween::LocalMoveX(node, 1, 1), "A"))
        .InsertCallback(0.5f, [] { tween::Kill("seq"); })
        .Insert(0.5f, Logged(tween::LocalMoveY(node, 1, 1), "B"))
        .SetId("seq");
    seq.OnKill([this] { Note("killed"); });
    Run(2);
    std::vector<std::string> names;
    for (auto& [name, time] : log) names.push_back(name);
    // A has no completion entry: a kill stops the tween where it is.
    EXPECT_EQ(names, (std::vector<std::string>{"A start", "killed"}));
    EXPECT_EQ(node->LocalPosition().y, 0.f);
    EXPECT_NEAR(node->LocalPosition().x, 0.5f, 0.02f);
}

}  // namespace
}  // namespace engine

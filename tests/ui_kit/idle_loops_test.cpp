// Authored step sequences, the idle pulse and the sideways drifts.
#include <gtest/gtest.h>

#include "engine/scene/scene_fixture.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/image.h"
#include "ui_kit/tweens/ui_amn_move.h"
#include "ui_kit/tweens/ui_amn_scale.h"
#include "ui_kit/tweens/ui_bhv_amn.h"

namespace {

using engine::Node;

class IdleTest : public engine::SceneTest {
protected:
    // Converts seconds to frames at 60 a second, rounding to the nearest: 0.11 s gives 6.6 + 0.5,
    // cut to 7 frames.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60 + 0.5f)); }
    // Builds one step of a sequence. The priority decides the playing order, so tests with one
    // step can leave it at 1.
    static UIBhvAmnItem Step(E_ActionType action, E_UIBhvAmn join, float runTime, glm::vec3 from,
                             glm::vec3 to, int priority = 1) {
        UIBhvAmnItem step;
        step.actionType = action;
        step.joinType = join;
        step.runTime = runTime;
        step.from = from;
        step.to = to;
        step.priority = priority;
        return step;
    }
};

TEST_F(IdleTest, AnEmptySequenceCallsBackAtOnce) {
    auto* amn = Node::Create("amn")->AddComponent<UIBhvAmn>();
    int calls = 0;
    // No frame runs between the call and the check, so the callback has to come from inside Act,
    // together with a length of 0.
    EXPECT_EQ(amn->Act([&] { ++calls; }), 0.f);
    EXPECT_EQ(calls, 1);
}

TEST_F(IdleTest, ActReturnsTheLongestStepButCallsBackAtTheSequenceEnd) {
    Node* node = Node::Create("amn");
    auto* amn = node->AddComponent<UIBhvAmn>();
    // The move is listed first but has priority 2, so the scale with priority 1 plays before it:
    // scale from 0 to 1 s, move from 1 to 3 s. Act returns max(2, 1) = 2, while the callback waits
    // for the sum of 3 s. The checks below fall at 1.5 s, 2.8 s and 3.2 s.
    amn->bhvItemArr = {Step(E_ActionType::Move, E_UIBhvAmn::Append, 2, {0, 0, 0}, {4, 0, 0}, 2),
                       Step(E_ActionType::Scale, E_UIBhvAmn::Append, 1, {0, 0, 0}, {1, 1, 1}, 1)};
    int calls = 0;
    EXPECT_EQ(amn->Act([&] { ++calls; }), 2.f);
    EXPECT_EQ(amn->bhvItemArr.front().actionType, E_ActionType::Scale);  // sorted in place
    Seconds(1.5f);
    EXPECT_NEAR(node->LocalScale().x, 1.f, 1e-4f);
    EXPECT_GT(node->LocalPosition().x, 0.f);
    Seconds(1.3f);
    EXPECT_EQ(calls, 0);
    Seconds(0.4f);
    EXPECT_EQ(calls, 1);
    EXPECT_NEAR(node->LocalPosition().x, 4.f, 1e-4f);
}

TEST_F(IdleTest, AFirstJoinedStepStartsAtOnceAndAlphaReadsTheThirdComponent) {
    Node* node = Node::Create("amn");
    auto* image = node->AddComponent<engine::UiImage>();
    auto* amn = node->AddComponent<UIBhvAmn>();
    // For an alpha step only z counts. The 9 in x and y would push the alpha far out of range if
    // either were read instead.
    amn->bhvItemArr = {Step(E_ActionType::Alpha, E_UIBhvAmn::Join, 1, {9, 9, 0.2f}, {9, 9, 1})};
    amn->Act();
    // Checked before any frame has run, so Act itself must write the start value.
    EXPECT_FLOAT_EQ(image->Color().a, 0.2f);
    Seconds(0.5f);
    EXPECT_GT(image->Color().a, 0.2f);
    EXPECT_LT(image->Color().a, 1.f);
}

class PulseTest : public IdleTest {
protected:
    UIAmnScale* MakePulse() {
        Node* node = Node::Create("pulse");
        // A rest scale of 2 rather than 1 shows that the pulse works from the scale the node had
        // and returns to it.
        node->SetLocalScale(glm::vec3(2.f));
        return node->AddComponent<UIAmnScale>();
    }
};

TEST_F(PulseTest, PlayTwiceBuildsOneLoopAndStopThenPlayStartsFromRest) {
    UIAmnScale* pulse = MakePulse();
    pulse->Play();
    pulse->Play();
    // The loop is not built inside Play but a little later, so the frames must pass before the
    // tweens can be counted.
    Frames(2);
    EXPECT_EQ(engine::tween::ActiveCount(), 1u);
    Seconds(0.05f);
    // Stop removes the tween without resetting the scale, so the node stays enlarged. The next
    // Play must still treat 2 as rest, or each stop in mid-bump would make the node grow.
    pulse->Stop();
    EXPECT_EQ(engine::tween::ActiveCount(), 0u);
    EXPECT_GT(pulse->GetNode()->LocalScale().x, 2.f);  // left where the bump was

    pulse->Play();
    Seconds(0.45f);  // the four bumps, into the pause
    EXPECT_NEAR(pulse->GetNode()->LocalScale().x, 2.f, 1e-4f);
    Seconds(2.f);  // the loop goes round again
    EXPECT_EQ(engine::tween::ActiveCount(), 1u);
    EXPECT_TRUE(pulse->mIsPlay);
}

TEST_F(PulseTest, StopBeforeTheLoopIsBuiltCancelsIt) {
    UIAmnScale* pulse = MakePulse();
    // With a 0.2 s wait, Stop at 0.1 s arrives while no tween exists yet. The run then goes on to
    // 0.4 s, well past the moment the loop would have been built.
    pulse->deltaPlayTime = 0.2f;
    pulse->Play();
    Seconds(0.1f);
    pulse->Stop();
    Seconds(0.3f);
    EXPECT_EQ(engine::tween::ActiveCount(), 0u);
    EXPECT_EQ(pulse->GetNode()->LocalScale(), glm::vec3(2.f));
}

TEST_F(PulseTest, RunsWhileEnabledWhenAskedTo) {
    Node* node = Node::Create("pulse");
    // Kept inactive so that the fields below are set before the enabling that reads them.
    node->SetActive(false);
    auto* pulse = node->AddComponent<UIAmnScale>();
    pulse->isRunOnEnable = true;
    pulse->scaleType = E_ScaleType::WithRotateMove;
    pulse->posOffset = {3, 0, 0};
    node->SetActive(true);
    Seconds(0.11f);
    EXPECT_LT(node->LocalPosition().x, 0.f);  // the first sway goes to -x
    // Switching the node off must also end the loop, otherwise a tween would go on moving a hidden
    // node.
    node->SetActive(false);
    EXPECT_FALSE(pulse->mIsPlay);
    EXPECT_EQ(engine::tween::ActiveCount(), 0u);
}

TEST_F(IdleTest, DriftsWrapRoundAtTheScreenEdge) {
    // The screen is 1080 wide when nothing draws: the edge lies at 5.4 units.
    struct Case {
        MoveRepeat::E_MoveRepeatType type;
        float start, speed;
    };
    // A speed of 6 is 0.1 units a frame. From 5.3 the second frame passes 5.4 and the node
    // reappears at the opposite edge. The tolerance of 0.11 allows for one further step after the
    // wrap. The second case is the mirror image.
    for (auto [type, start, speed] :
         {Case{MoveRepeat::E_MoveRepeatType::L2R, 5.3f, 6}, {MoveRepeat::E_MoveRepeatType::R2L, -5.3f, -6}}) {
        Node* node = Node::Create("cloud");
        node->SetPosition({start, 1, 0});
        auto* move = node->AddComponent<MoveRepeat>();
        move->type = type;
        move->speed = {speed, 0, 0};
        Frames(2);
        EXPECT_NEAR(node->Position().x, start > 0 ? -5.4f : 5.4f, 0.11f) << int(type);
        EXPECT_FLOAT_EQ(node->Position().y, 1.f);
    }
    Node* node = Node::Create("drift");
    // One step of 0.1 takes the node from 1.95 to 2.05, past the border of 2, so within two frames
    // it must be on the negative side.
    node->SetPosition({1.95f, 0, 0});
    auto* drift = node->AddComponent<UIAmnMove>();
    drift->widthSelf = 2;
    drift->moveSpeed = 6;
    Frames(2);
    EXPECT_TRUE(drift->isAct);
    EXPECT_FLOAT_EQ(drift->borderV, 2.f);  // no camera in this scene
    EXPECT_LT(node->Position().x, 0.f);
}

}  // namespace

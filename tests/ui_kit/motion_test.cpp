/*
 * Small motion behaviours are driven frame by frame at 60 frames a second, and their results are
 * compared with values worked out by hand. A test creates its nodes, adds the behaviour, sets
 * fields or calls its start method, then runs frames and reads the node's transform, the
 * behaviour's own state or the counts its callbacks made. Loops that wait for a motion to end
 * carry a frame limit, so a motion that does not end fails a check instead of hanging the run.
 * Several cases feed zero, swapped or not-a-number input, for which the behaviours must hold still
 * or fall back to a known value.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <cmath>

#include "engine/scene/scene_fixture.h"
#include "ui_kit/motion/bhv_camera_follow.h"
#include "ui_kit/motion/bhv_move_to.h"
#include "ui_kit/motion/bhv_rotate.h"
#include "ui_kit/motion/bhv_shake.h"
#include "ui_kit/motion/bhv_track_to.h"
#include "ui_kit/motion/motion_components.h"

namespace KluvBehaviour {
namespace {

using engine::Node;

class MotionTest : public engine::SceneTest {
protected:
    // The rest position is set before the behaviour is added. A rest away from the origin tells a
    // return to rest from a return to zero.
    BhvShake* Shaker(glm::vec3 rest) {
        Node* node = Node::Create("camera");
        node->SetLocalPosition(rest);
        return node->AddComponent<BhvShake>();
    }
};

TEST_F(MotionTest, ShakeStaysWithinScaledAmplitudeAndReturnsExactlyToRest) {
    const glm::vec3 rest{1, 2, -10};
    BhvShake* shake = Shaker(rest);
    // The base intensity is 0.05, so a scale of 4 gives an amplitude of 0.2.
    shake->Shake(0.3f, 4.f);
    float largest = 0;
    int frames = 0;
    while (shake->isShaking && frames < 100) {
        Frames(1);
        ++frames;
        const glm::vec3 offset = shake->GetNode()->LocalPosition() - rest;
        for (int axis = 0; axis < 3; ++axis) {
            // The limit holds for each axis by itself. The length of the offset can be greater, up
            // to about 0.35 when all three axes are at 0.2.
            EXPECT_LE(std::abs(offset[axis]), 0.2f + 1e-6f);
            largest = std::max(largest, std::abs(offset[axis]));
        }
    }
    EXPECT_NEAR(frames, 18, 1) << "0.3 s at 60 frames a second";
    EXPECT_GT(largest, 0.1f) << "a shake of 0.2 that never moves far";
    // Compared exactly: the stored rest has to be written back, as undoing the offsets step by
    // step would leave rounding errors.
    EXPECT_EQ(shake->GetNode()->LocalPosition(), rest);
}

TEST_F(MotionTest, ShakeWithoutTimeLastsShakeTimeAndARestartKeepsTheFirstRest) {
    const glm::vec3 rest{0, 0, -10};
    BhvShake* shake = Shaker(rest);
    shake->shakeTime = 0.2f;
    // A time of 0 selects shakeTime, here 0.2 s or 12 frames, so after 6 frames the shake is half
    // done.
    shake->Shake(0.f);
    Frames(6);
    ASSERT_TRUE(shake->isShaking);
    ASSERT_NE(shake->GetNode()->LocalPosition(), rest);
    shake->Shake(0.1f, 2.f);  // from a displaced position
    EXPECT_EQ(shake->_intensity, glm::vec3(0.1f));
    // A restart must not take the current, displaced position as the new rest, or the camera would
    // creep away a little with each overlapping shake.
    EXPECT_EQ(shake->_originPos, rest);
    Frames(7);
    EXPECT_FALSE(shake->isShaking) << "the second call restarted the timer at 0.1 s";
    EXPECT_EQ(shake->GetNode()->LocalPosition(), rest);

    shake->Shake(std::nanf(""), 1.f);  // a time that is not a number falls back to shakeTime
    EXPECT_FLOAT_EQ(shake->_timer, 0.2f);
    // Cleared by hand because the previous call did start a shake. Only then does a false flag
    // below say something about the next call.
    shake->isShaking = false;
    shake->Shake(0.5f, std::nanf(""));
    EXPECT_FALSE(shake->isShaking) << "a scale that is not a number must not start a shake";
}

TEST_F(MotionTest, DecayingShakeDiesAfterTheFramesItsDampingGives) {
    BhvShake* shake = Shaker({0, 0, 0});
    shake->decayMode = true;
    // A time of 100 s keeps the timer out of the way, so only the decay can end the shake. After
    // 160 frames the intensity is still 0.01001, after 161 it is 0.00991.
    shake->Shake(100.f);
    // 0.05 * 0.99^n falls below 0.01 first at n = 161.
    int frames = 0;
    while (shake->isShaking && frames < 500) Frames(1), ++frames;
    EXPECT_EQ(frames, 161);
    EXPECT_EQ(shake->_intensity, glm::vec3(0.f));
    EXPECT_EQ(shake->GetNode()->LocalPosition(), glm::vec3(0.f));

    shake->shakeTime = 0.5f;
    // Now the timer is the shorter one: 0.5 s is 30 frames, far fewer than the 161 the decay
    // needs.
    shake->Shake(0.f);
    frames = 0;
    while (shake->isShaking && frames < 500) Frames(1), ++frames;
    EXPECT_NEAR(frames, 30, 1) << "the timer ends the shake before the decay does";
}

TEST_F(MotionTest, AngleClampWrapsThenClampsEachListedAxis) {
    struct Case {
        float start, end, angle, expected;
    };
    // The angle is wrapped first and clamped after: 350 becomes -10 and stays, 200 becomes -160
    // and is raised to -30, while 180 stays 180 and is cut to 30. Without the wrap, 350 would end
    // at 30. With swapped limits, as in the last case, the start value wins.
    const Case cases[] = {
        {-30, 30, 350, -10}, {-30, 30, 200, -30}, {-30, 30, 20, 20}, {-30, 30, 180, 30}, {10, -10, 0, 10}};
    for (const Case& c : cases) {
        Node* node = Node::Create("arm");
        auto* clamp = node->AddComponent<BhvAngleClamp>();
        // The second entry names an axis that does not exist. It must be passed over without
        // disturbing the Y result.
        clamp->clampData = {{true, BhvAngleClamp::ClampAxis::Y, c.start, c.end},
                            {true, static_cast<BhvAngleClamp::ClampAxis>(7), -1, 1}};
        node->SetLocalEulerAngles({0, c.angle, 0});
        Frames(1);
        // The node may report -10 as 350, so the reading is wrapped before it is compared.
        EXPECT_NEAR(BhvAngleClamp::WrapAngle(node->LocalEulerAngles().y), c.expected, 1e-3f)
            << c.angle << " in [" << c.start << ", " << c.end << "]";
    }
    EXPECT_EQ(BhvAngleClamp::WrapAngle(180.f), 180.f);
    // Together with the line above this fixes the range as open at -180 and closed at 180.
    EXPECT_EQ(BhvAngleClamp::WrapAngle(180.5f), -179.5f);
}

TEST_F(MotionTest, CircleSpacesChildrenByWholeDegreesAndCanFaceOutwards) {
    Node* ring = Node::Create("ring");
    auto* circle = ring->AddComponent<BhvCircle2D>();
    for (int i = 0; i < 3; ++i) Node::Create("c", ring);
    Frames(1);
    // Three children are 120 degrees apart on a radius of 5, so the second sits at x = 5 cos 120 =
    // -2.5 and z = 5 sin 120 = 4.3301.
    const glm::vec3 expected[] = {{5, 0, 0}, {-2.5f, 0, 4.3301f}, {-2.5f, 0, -4.3301f}};
    for (int i = 0; i < 3; ++i)
        EXPECT_LT(glm::distance(ring->GetChild(i)->LocalPosition(), expected[i]), 1e-3f) << i;

    // Four more make seven children. 360 / 7 is 51.43, cut to 51, so the spacing covers 357
    // degrees and the last gap is 3 degrees wider.
    for (int i = 0; i < 4; ++i) Node::Create("c", ring);
    circle->lookAtToPivot = true;
    Frames(1);
    const glm::vec3 second = ring->GetChild(1)->LocalPosition();
    EXPECT_NEAR(glm::degrees(std::atan2(second.z, second.x)), 51.f, 1e-3f) << "360 / 7 in whole degrees";
    for (Node* child : ring->Children()) {
        const glm::vec3 outwards = glm::normalize(child->LocalPosition());
        // With lookAtToPivot set the children face away from the pivot, so forward must agree with
        // the direction from the centre to the child.
        EXPECT_GT(glm::dot(child->Forward(), outwards), 0.9999f);
    }
}

TEST_F(MotionTest, MoveToArrivesRaisesItsEventAndStops) {
    Node* node = Node::Create("mover");
    auto* move = node->AddComponent<BhvMoveTo>();
    int finished = 0;
    move->onFinishEvents.AddListener([&finished] { ++finished; });
    move->setSpeed(0, 0, 0);
    move->MoveTo({10, 0, 0});
    Frames(30);
    EXPECT_EQ(node->Position(), glm::vec3(0.f)) << "no speed and no acceleration never moves";
    EXPECT_EQ(finished, 0);

    // The move begun above is still pending, so a new speed is enough to set it going without
    // another MoveTo.
    move->setSpeed(60, 60, 0);  // one unit a frame
    Frames(5);
    EXPECT_NEAR(node->Position().x, 5.f, 1e-3f);
    Frames(10);
    // The position is compared exactly: the last step has to land on the target rather than beside
    // it. Fifteen frames for ten units leave room to see that it also stays there and reports
    // once.
    EXPECT_EQ(node->Position(), glm::vec3(10, 0, 0));
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(move->_isRunning);

    move->followForever = true;
    // The mover already stands on the target, so each of the three frames adds one report to the
    // first: 1 + 3 = 4.
    move->MoveTo({10, 0, 0});
    Frames(3);
    EXPECT_EQ(finished, 4) << "following for ever reports every frame it is close";
    EXPECT_TRUE(move->_isRunning);
}

TEST_F(MotionTest, TrackerHitsANodeWithinHalfAUnitAndCancelsWhenItIsLost) {
    Node* goal = Node::Create("goal");
    goal->SetPosition({0, 0, 20});
    Node* missile = Node::Create("missile");
    auto* track = missile->AddComponent<BhvTrackTo>();
    int hits = 0, cancels = 0;
    track->onHitTarget = [&hits] { ++hits; };
    track->onCancelTarget = [&cancels] { ++cancels; };
    track->Track(goal, 60.f, 1.f);
    int frames = 0;
    while (track->IsTracking() && frames < 200) Frames(1), ++frames;
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(cancels, 0);
    EXPECT_LE(glm::distance(missile->Position(), goal->Position()), BhvTrackTo::kHitDistance);
    EXPECT_GT(glm::distance(missile->Position(), goal->Position()), 0.f) << "it reports before it arrives";

    // The goal is moved far off so that the tracker is still on its way when the goal is switched
    // off.
    goal->SetPosition({0, 0, 100});
    track->Track(goal);
    Frames(2);
    // An inactive goal counts as lost. The tracker notices it in its next frame, which is why one
    // frame runs before the check.
    goal->SetActive(false);
    Frames(1);
    EXPECT_FALSE(track->IsTracking());
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(hits, 1);
}

TEST_F(MotionTest, TrackerOfABarePointRunsUntilItArrives) {
    Node* missile = Node::Create("missile");
    auto* track = missile->AddComponent<BhvTrackTo>();
    int hits = 0, cancels = 0;
    track->onHitTarget = [&hits] { ++hits; };
    track->onCancelTarget = [&cancels] { ++cancels; };
    track->mode2d = true;
    // A bare point cannot be switched off or destroyed, so this kind of tracking has no reason to
    // cancel.
    track->Track(glm::vec3(15, 5, 0));
    int frames = 0;
    while (track->IsTracking() && frames < 300) Frames(1), ++frames;
    // Guards against a hit reported at the start, which would satisfy the count without any
    // flight.
    EXPECT_GT(frames, 10);
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(cancels, 0);
    EXPECT_LE(glm::distance(missile->Position(), glm::vec3(15, 5, 0)), 0.5f);
}

TEST_F(MotionTest, OrbitTurnsAboutThePivotAndStaysWithoutAnAxis) {
    Node* pivot = Node::Create("pivot");
    pivot->SetPosition({2, 0, 0});
    Node* moon = Node::Create("moon");
    moon->SetPosition({3, 0, 0});
    auto* orbit = moon->AddComponent<BhvRotateAround>();
    orbit->pivot = pivot;
    // The axis is 2 long on purpose of the check: 60 frames at 90 degrees a second must give a
    // quarter turn whatever its length. The offset (1, 0, 0) from the pivot turns to (0, 0, -1),
    // which puts the moon at (2, 0, -1).
    orbit->rotateAxis = {0, 2, 0};
    orbit->speed = 90.f;
    Frames(60);
    EXPECT_LT(glm::distance(moon->Position(), glm::vec3(2, 0, -1)), 1e-3f) << "a quarter turn about +y";
    // A zero axis has no direction and cannot be normalised, so the node must stay exactly where
    // it is instead of picking up a position that is not a number.
    orbit->rotateAxis = glm::vec3(0.f);
    const glm::vec3 before = moon->Position();
    Frames(5);
    EXPECT_EQ(moon->Position(), before);
}

TEST_F(MotionTest, FollowerEasesTheShortestWayAndItsLookAtLapses) {
    struct Case {
        float a, b, t, expected;
    };
    // The change is taken the short way round and the result is not wrapped: 350 to 10 is +20 and
    // gives 370, 10 to 350 is -20 and half of it gives 0. A t of 2 counts as 1, and a t that is
    // not a number counts as 0.
    for (auto [a, b, t, expected] : {Case{350, 10, 1, 370},
                                     {10, 350, 0.5f, 0},
                                     {0, 180, 1, 180},
                                     {0, 90, 2, 90},
                                     {0, 90, std::nanf(""), 0}})
        EXPECT_FLOAT_EQ(BhvCameraFollow::LerpAngle(a, b, t), expected) << a << " to " << b << " by " << t;

    Node* car = Node::Create("car");
    car->SetPosition({0, 0, 10});
    car->SetEulerAngles({0, 90, 0});
    Node* camera = Node::Create("camera");
    auto* follow = camera->AddComponent<BhvCameraFollow>();
    follow->Follow(car, {0, 2, -5});
    // Places the camera at once, without easing, so the position can be checked before any frame
    // runs.
    follow->ForceSetPostion();
    // The offset turns with the car: behind it, a car facing +x has its back toward -x.
    EXPECT_LT(glm::distance(camera->Position(), glm::vec3(-5, 2, 10)), 1e-4f);
    follow->SetLookAtDelay(0.5f);
    // Ten frames are 0.17 s, inside the 0.5 s delay. The 30 after them bring the total to 0.67 s,
    // past it.
    Frames(10);
    EXPECT_TRUE(follow->isLookAt);
    Frames(30);
    EXPECT_FALSE(follow->isLookAt);
}

TEST_F(MotionTest, EveryMotionBehaviourLoadsByName) {
    // Adding a component by its name depends on this registration, so it has to come first.
    RegisterUiKitMotionComponents();
    Node* node = Node::Create("n");
    for (const char* name :
         {"BhvShake", "BhvAngleClamp", "BhvBullet", "BhvCameraFollow", "BhvCircle2D", "BhvMoveTo", "BhvPin",
          "BhvRotate", "BhvRotateAlone", "BhvRotateAround", "BhvTrackTo"})
        EXPECT_NE(node->AddComponent(name), nullptr) << name;
}

}  // namespace
}  // namespace KluvBehaviour

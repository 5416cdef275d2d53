// Contact events: handed over after the step, collisions told from triggers, safe to act on.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/physics/physics_test_world.h"

namespace engine {
namespace {

using test::AddBall;
using test::AddFloor;
using test::kFloorY;
using test::kStep;
using test::StepFor;

// Runs small physics worlds and checks the list of contact events that a step leaves behind.
// StepAndCount advances the world, reads the list after each step and sorts the events naming one
// body into a Tally of begins and ends, for collisions and triggers apart. A new Tally starts at
// zero on each call, so a test can run one phase, change the world, and count the next phase
// alone. Other tests read the list directly or walk it with ForEachEvent, which matters once a
// handler destroys bodies.
struct Tally {
    int collisionBegin = 0, collisionEnd = 0, triggerBegin = 0, triggerEnd = 0;
};

/// Steps and counts the events that name `body`, one step at a time.
Tally StepAndCount(PhysicsWorld& world, BodyId body, float seconds) {
    Tally t;
    for (int i = 0, n = static_cast<int>(seconds / kStep); i < n; ++i) {
        // The list has to be read before the next Step, which replaces it.
        world.Step(kStep);
        for (const ContactEvent& e : world.Events()) {
            // Either side of the event may be the body asked about, so both are compared.
            if (e.bodyA != body && e.bodyB != body) continue;
            switch (e.kind) {
                case ContactKind::CollisionBegin:
                    ++t.collisionBegin;
                    break;
                case ContactKind::CollisionEnd:
                    ++t.collisionEnd;
                    break;
                case ContactKind::TriggerBegin:
                    ++t.triggerBegin;
                    break;
                case ContactKind::TriggerEnd:
                    ++t.triggerEnd;
                    break;
            }
        }
    }
    return t;
}

TEST(ContactEventsTest, LandingIsOneCollisionBeginWithPointAndNormalFromAToB) {
    PhysicsWorld world;
    const BodyId floor = AddFloor(world);
    const BodyId ball = AddBall(world, {1.f, -3.f}, 0.55f, 42, 0.f);  // no bounce
    // Stops at the first step that reports something. After 200 silent steps the list is still
    // empty and the size check below fails, so the loop cannot hang.
    int steps = 0;
    while (world.Events().empty() && steps++ < 200) world.Step(kStep);
    ASSERT_EQ(world.Events().size(), 1u);
    // A copy, because the Step calls further down replace the list it came from.
    const ContactEvent e = world.Events().front();
    EXPECT_EQ(e.kind, ContactKind::CollisionBegin);
    // The test does not assume which body comes first, so the side is worked out once and the
    // checks below pick their fields by it.
    const bool ballIsA = e.bodyA == ball;
    EXPECT_EQ(ballIsA ? e.bodyB : e.bodyA, floor);
    EXPECT_EQ(ballIsA ? e.ownerA : e.ownerB, 42u);
    EXPECT_EQ(world.BodyOf(ballIsA ? e.shapeA : e.shapeB), ball);
    EXPECT_NEAR(e.point.x, 1.f, 0.05f);
    EXPECT_NEAR(e.point.y, kFloorY, 0.1f);
    // From A to B: down when the ball is A, up when the floor is.
    EXPECT_NEAR(e.normal.y, ballIsA ? -1.f : 1.f, 1e-4f);

    world.SetMode(SimulationMode::Manual);
    // A Manual step simulates nothing, yet it must still clear the events of the step before.
    world.Step(kStep);
    EXPECT_TRUE(world.Events().empty()) << "events last one step, stepped or not";
    world.SetMode(SimulationMode::Step);
    const Tally after = StepAndCount(world, ball, 2.f);
    EXPECT_EQ(after.collisionBegin + after.collisionEnd, 0) << "a resting ball keeps its contact quietly";
}

TEST(ContactEventsTest, TriggersReportOverlapWithoutPushing) {
    PhysicsWorld world;
    AddFloor(world);
    const BodyId zone = world.CreateBody({.type = BodyType::Static, .position = {0.f, -1.f}});
    // The sizes are half extents, so the zone spans y -2 to 0. The ball starts clear above it and
    // has left it once its centre is below -2.55.
    world.AddBox(zone, {3.f, 1.f}, {0.f, 0.f}, 0.f, {.isTrigger = true});
    const BodyId ball = AddBall(world, {0.f, 2.f}, 0.55f, 0, 0.f);

    const Tally t = StepAndCount(world, ball, 3.f);
    EXPECT_EQ(t.triggerBegin, 1);
    EXPECT_EQ(t.triggerEnd, 1) << "the ball fell through the zone and left it";
    EXPECT_EQ(t.collisionBegin, 1) << "only the floor stops it";
    EXPECT_LT(world.Position(ball).y, -5.f);
}

TEST(ContactEventsTest, ATouchThroughTwoSegmentsOfOneChainIsOneEvent) {
    PhysicsWorld world;
    const std::array<glm::vec2, 3> vee{glm::vec2{-3.f, 0.f}, {0.f, -3.f}, {3.f, 0.f}};
    world.AddEdgeChain(world.CreateBody({.type = BodyType::Static}), vee, false);
    // Starts 1.41 from either side, well beyond its radius, and falls along the line of symmetry
    // into the corner, where it meets both segments.
    const BodyId ball = AddBall(world, {0.f, -1.f}, 0.55f, 0, 0.f);
    const Tally t = StepAndCount(world, ball, 3.f);
    EXPECT_EQ(t.collisionBegin, 1);
    EXPECT_EQ(t.collisionEnd, 0) << "resting in the vee, touching both sides";
}

TEST(ContactEventsTest, HandlersMayDestroyBodiesThatLaterEventsName) {
    PhysicsWorld world;
    const BodyId floor = AddFloor(world);
    // Both a hair into the floor: both touch in the first step.
    const BodyId left = AddBall(world, {-2.f, -5.45f}, 0.55f, 1);
    const BodyId right = AddBall(world, {2.f, -5.45f}, 0.55f, 2);
    world.Step(kStep);
    ASSERT_EQ(world.Events().size(), 2u);

    std::vector<uint64_t> seen;
    // Events are skipped when a body they name has died. The first call destroys all three bodies,
    // so the second event is never handed over.
    world.ForEachEvent([&](const ContactEvent& e) {
        // The order of the two events is not fixed, so the ball is found as the side that is not
        // the floor.
        seen.push_back(e.bodyA == floor ? e.ownerB : e.ownerA);
        world.DestroyBody(left);  // whichever lands first takes the other one along
        world.DestroyBody(right);
        world.DestroyBody(floor);
    });
    EXPECT_EQ(seen.size(), 1u) << "the second event names destroyed bodies";
    EXPECT_EQ(world.Events().size(), 2u) << "destroying reports nothing, and the list stays as it was";
    EXPECT_EQ(world.BodyCount(), 0u);
    world.Step(kStep);
    EXPECT_TRUE(world.Events().empty()) << "no end events for contacts of destroyed bodies";
}

TEST(ContactEventsTest, DisabledBodiesLeaveQuietlyAndBeginAgainWhenBack) {
    PhysicsWorld world;
    AddFloor(world);
    const BodyId ball = AddBall(world, {0.f, -5.3f});
    ASSERT_EQ(StepAndCount(world, ball, 1.f).collisionBegin, 1);
    // Disabled while touching the floor: the touch is dropped with no end event, and after
    // enabling the same contact counts as new.
    world.SetEnabled(ball, false);
    Tally t = StepAndCount(world, ball, 0.5f);
    EXPECT_EQ(t.collisionBegin + t.collisionEnd, 0);
    world.SetEnabled(ball, true);
    t = StepAndCount(world, ball, 0.5f);
    EXPECT_EQ(t.collisionBegin, 1);
}

TEST(ContactEventsTest, AReusedShapeSlotStartsWithoutAnOldTouch) {
    PhysicsWorld world;
    AddFloor(world);
    const BodyId first = AddBall(world, {0.f, -5.3f});
    StepFor(world, 1.f);
    world.DestroyBody(first);  // while touching the floor
    const BodyId second = AddBall(world, {0.f, -5.3f});
    // Without the same slot the test would show nothing: a touch left over from the first ball
    // could hide the begin of the second only if they share it.
    ASSERT_EQ(second.index, first.index);
    EXPECT_EQ(StepAndCount(world, second, 1.f).collisionBegin, 1);
}

TEST(ContactEventsTest, ATouchEndsAsTheKindItBegan) {
    PhysicsWorld world;
    AddFloor(world);
    const BodyId shelf = world.CreateBody({.type = BodyType::Static, .position = {0.f, -2.f}});
    // The shelf's top is at -1.75 and the ball's underside starts at -1.55, so it lands well
    // within the first second.
    const ShapeId shelfShape = world.AddBox(shelf, {2.f, 0.25f}, {0.f, 0.f}, 0.f);
    const BodyId ball = AddBall(world, {0.f, -1.f}, 0.55f, 0, 0.f);
    ASSERT_EQ(StepAndCount(world, ball, 1.f).collisionBegin, 1);

    // Changed while the ball rests on it. The end must still be a collision end, matching the
    // begin already reported.
    world.SetTrigger(shelfShape, true);
    EXPECT_TRUE(world.IsTrigger(shelfShape));
    const Tally t = StepAndCount(world, ball, 2.f);
    EXPECT_EQ(t.collisionEnd, 1) << "the shelf touch began as a collision";
    EXPECT_EQ(t.triggerEnd, 0);
    EXPECT_EQ(t.collisionBegin, 1) << "then the floor";
    EXPECT_LT(world.Position(ball).y, -5.f);
}

TEST(ContactEventsTest, MaskedShapesNeitherTouchNorReport) {
    PhysicsWorld world;
    const BodyId floor = world.CreateBody({.type = BodyType::Static});
    const std::array<glm::vec2, 2> line{glm::vec2{-5.f, kFloorY}, {5.f, kFloorY}};
    world.AddEdgeChain(floor, line, false, {.category = 0x0002});
    const BodyId ghost = world.CreateBody({.position = {0.f, -5.f}});
    // The floor's category 0x0002 and this mask 0x0001 have no bit in common, so the pair is
    // filtered out and the ball falls past the floor.
    world.AddCircle(ghost, 0.5f, {0.f, 0.f}, {.mask = 0x0001});
    const Tally t = StepAndCount(world, ghost, 1.f);
    EXPECT_EQ(t.collisionBegin + t.triggerBegin, 0);
    EXPECT_LT(world.Position(ghost).y, -7.f);
}

}  // namespace
}  // namespace engine

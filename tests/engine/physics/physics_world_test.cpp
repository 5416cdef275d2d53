// Motion: falling and landing, gravity scale, the manual mode, waking, the nudge, mass, handles.
#include "engine/physics/physics_world.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "engine/physics/physics_test_world.h"

namespace engine {
namespace {

using test::AddBall;
using test::AddFloor;
using test::Distance;
using test::kFloorY;
using test::kStep;
using test::StepFor;

// An edge that blocked from one side only would let the ball through in one of the two drawing
// directions, so both are tried. Three seconds covers the fall of about one second and the
// settling after it.
TEST(PhysicsWorldTest, FallingBallComesToRestOnAnEdgeFloorDrawnEitherWay) {
    for (bool rightToLeft : {false, true}) {
        PhysicsWorld world;
        AddFloor(world, kFloorY, rightToLeft);
        const BodyId ball = AddBall(world, {0.f, 0.f});
        StepFor(world, 3.f);
        // Resting height: the floor, the edge's skin, the ball's radius.
        EXPECT_NEAR(world.Position(ball).y, kFloorY + PhysicsWorld::kDefaultEdgeRadius + 0.55f, 0.01f)
            << "right to left: " << rightToLeft;
        EXPECT_NEAR(world.LinearVelocity(ball).y, 0.f, 0.05f);
    }
}

// Under gravity 10 the exact fall is 5 in one second. Stepping adds 10 * 0.02 * 0.02 * 50 * 51 / 2
// = 5.1, so the error of 0.1 just fits the tolerance. A negative scale makes the body rise.
TEST(PhysicsWorldTest, GravityScaleSetsHowABodyFalls) {
    struct Case {
        float scale;
        float expectedY;  // after 1 s from rest at 0 under gravity 10, no damping: -5 * scale
    };
    for (auto [scale, expectedY] : {Case{0.f, 0.f}, {1.f, -5.f}, {-0.5f, 2.5f}}) {
        PhysicsWorld world;
        // No type is given, so this also relies on a body being dynamic by default.
        const BodyId ball = world.CreateBody({.gravityScale = scale});
        world.AddCircle(ball, 0.5f, {0.f, 0.f});
        StepFor(world, 1.f);
        // Semi-implicit steps fall a little further than the exact curve: one step's worth.
        EXPECT_NEAR(world.Position(ball).y, expectedY, 0.11f) << "scale " << scale;
    }
}

// Switching gravity off must stop the acceleration without touching the speed already gained: the
// ball coasts on for 25 more steps at the same velocity.
TEST(PhysicsWorldTest, ZeroGravityScaleMidFlightKeepsTheVelocity) {
    PhysicsWorld world;
    const BodyId ball = AddBall(world, {0.f, 0.f});
    StepFor(world, 0.5f);
    world.SetGravityScale(ball, 0.f);
    const glm::vec2 before = world.LinearVelocity(ball);
    StepFor(world, 0.5f);
    EXPECT_FLOAT_EQ(world.LinearVelocity(ball).y, before.y);
    EXPECT_EQ(world.GravityScale(ball), 0.f);
}

// Manual mode suspends motion and loses nothing: the speed from before it and impulses given
// during it both take effect on the first real step.
TEST(PhysicsWorldTest, ManualModeFreezesMotionUntilSteppingResumes) {
    PhysicsWorld world;
    AddFloor(world);
    const BodyId ball = AddBall(world, {0.f, 0.f});
    StepFor(world, 0.2f);
    const glm::vec2 frozenAt = world.Position(ball);
    const glm::vec2 frozenSpeed = world.LinearVelocity(ball);

    world.SetMode(SimulationMode::Manual);
    world.ApplyImpulse(ball, {500.f, 0.f});  // mass 100: +5 across
    StepFor(world, 1.f);
    // Exact equality is meant here: 50 calls to Step in manual mode must not shift the ball at
    // all.
    EXPECT_EQ(world.Position(ball), frozenAt);

    world.SetMode(SimulationMode::Step);
    // One step is enough to show both effects: the stored impulse of 500 / 100 = 5 across, and a
    // fall that continues from the kept speed instead of starting at rest.
    world.Step(kStep);
    EXPECT_NEAR(world.LinearVelocity(ball).x, 5.f, 1e-3f);
    EXPECT_LT(world.Position(ball).y, frozenAt.y);
    EXPECT_LT(world.LinearVelocity(ball).y, frozenSpeed.y);
}

// A sleeping body is left out of the simulation, so every change that removes its support, moves
// it or alters gravity has to wake it. Most of these cases never touch the ball directly, which is
// what makes them easy to miss.
TEST(PhysicsWorldTest, RestingBodiesReactAtOnceToWhatChangesUnderThem) {
    using Change = void (*)(PhysicsWorld&, BodyId shelf, ShapeId shelfShape, BodyId ball);
    struct Case {
        const char* change;
        Change apply;
        bool rises;
    };
    const Case cases[] = {
        {"shelf destroyed", [](PhysicsWorld& w, BodyId s, ShapeId, BodyId) { w.DestroyBody(s); }, false},
        {"shelf disabled", [](PhysicsWorld& w, BodyId s, ShapeId, BodyId) { w.SetEnabled(s, false); }, false},
        {"shelf made a trigger", [](PhysicsWorld& w, BodyId, ShapeId s, BodyId) { w.SetTrigger(s, true); },
         false},
        {"shelf moved away while manual",
         [](PhysicsWorld& w, BodyId s, ShapeId, BodyId) {
             // The step in manual mode simulates nothing, so the need to wake the ball must
             // survive it and still hold when normal stepping returns.
             w.SetMode(SimulationMode::Manual);
             w.SetPosition(s, {20.f, -5.5f});
             w.Step(kStep);
             w.SetMode(SimulationMode::Step);
         },
         false},
        {"gravity reversed", [](PhysicsWorld& w, BodyId, ShapeId, BodyId) { w.SetGravity({0.f, 10.f}); },
         true},
        {"ball teleported up",
         [](PhysicsWorld& w, BodyId, ShapeId, BodyId b) { w.SetPosition(b, {0.f, 3.f}); }, false},
    };
    // Each change gets a world of its own, since most of them wreck the pile.
    for (const Case& c : cases) {
        PhysicsWorld world;
        AddFloor(world);
        // A heavy dynamic shelf on the floor, a ball on the shelf: all asleep after a while.
        const BodyId shelf = world.CreateBody({.type = BodyType::Dynamic, .position = {0.f, -5.5f}});
        // Box sizes are half extents: this shelf is 4 wide and 1 high, spans y -6 to -5, and so
        // has the ball's bottom at -4.95 just above it.
        const ShapeId shelfShape = world.AddBox(shelf, {2.f, 0.5f}, {0.f, 0.f}, 0.f, {.mass = 1000.f});
        const BodyId ball = AddBall(world, {0.f, -4.4f});
        StepFor(world, 3.f);
        // If the ball were still awake it would react anyway, and the wake-up would not be tested.
        ASSERT_FALSE(world.Awake(ball)) << c.change << ": the pile should be asleep before the change";

        c.apply(world, shelf, shelfShape, ball);
        // The height is read after the change, so the teleported ball is measured from 3 and not
        // from its old place on the shelf.
        const float restY = world.Position(ball).y;
        // Fifteen steps of free fall cover 0.48, comfortably past the 0.2 asked for, while a ball
        // left asleep would not move.
        StepFor(world, 0.3f);
        if (c.rises)
            EXPECT_GT(world.Position(ball).y, restY + 0.2f) << c.change;
        else
            EXPECT_LT(world.Position(ball).y, restY - 0.2f) << c.change;
    }
}

// Circles with the same centre give no direction to separate along, so the world has to choose
// one. Creation and teleporting are both tried because either can bring bodies together, and three
// balls check that the choice also works for more than a pair.
TEST(PhysicsWorldTest, BodiesPlacedOnOneCentrePushApart) {
    struct Case {
        int count;
        bool byTeleport;  // created apart, then all moved onto one point
    };
    for (auto [count, byTeleport] : {Case{2, false}, {3, false}, {2, true}}) {
        PhysicsWorld world;
        AddFloor(world);
        std::vector<BodyId> balls;
        for (int i = 0; i < count; ++i)
            balls.push_back(AddBall(
                world, byTeleport ? glm::vec2{3.f * static_cast<float>(i), 0.f} : glm::vec2{0.f, -5.f}));
        if (byTeleport)
            for (BodyId b : balls) world.SetPosition(b, {0.f, -5.f});
        StepFor(world, 2.f);
        // Each pair is checked once. Touching balls are 1.1 apart, and 1.05 allows for a little
        // remaining overlap.
        for (int i = 0; i < count; ++i)
            for (int j = i + 1; j < count; ++j)
                EXPECT_GT(Distance(world.Position(balls[i]), world.Position(balls[j])), 1.05f)
                    << count << " balls, teleported " << byTeleport << ", pair " << i << "-" << j;
    }
}

// With gravity off, whatever moves these bodies comes from the nudge and the push that follows it.
TEST(PhysicsWorldTest, TheLaterBodyOnASpotIsNudgedUpAndRight) {
    PhysicsWorld world;
    const BodyId first = world.CreateBody({.position = {1.f, 2.f}, .gravityScale = 0.f});
    world.AddCircle(first, 0.55f, {0.f, 0.f});
    const BodyId second = world.CreateBody({.position = {1.f, 2.f}, .gravityScale = 0.f});
    world.AddCircle(second, 0.55f, {0.f, 0.f});
    // A trigger on the same spot pushes nothing, so it stays where it was put.
    const BodyId ghost = world.CreateBody({.position = {1.f, 2.f}, .gravityScale = 0.f});
    world.AddCircle(ghost, 0.55f, {0.f, 0.f}, {.isTrigger = true});
    // A step in manual mode comes first to show that the nudge belongs to simulation and is not
    // applied when a body is created.
    world.SetMode(SimulationMode::Manual);
    world.Step(kStep);
    EXPECT_EQ(world.Position(second), glm::vec2(1.f, 2.f)) << "no nudge while nothing is simulated";

    world.SetMode(SimulationMode::Step);
    StepFor(world, 0.5f);
    // The vector runs from the first body to the second, so positive parts mean that the later one
    // went right and up. Full separation of 1.1 along the diagonal is about 0.78 on each axis,
    // hence the bound of 0.7.
    const glm::vec2 apart = world.Position(second) - world.Position(first);
    EXPECT_GT(apart.x, 0.7f);
    EXPECT_NEAR(apart.x, apart.y, 1e-3f) << "pushed apart along the nudge's diagonal";
    // The ghost must not have moved at all, so the comparison is exact.
    EXPECT_EQ(world.Position(ghost), glm::vec2(1.f, 2.f));
}

// Mass can come from a shape's mass, from densities, or from SetMass, which overrides the shapes
// until it is given 0.
TEST(PhysicsWorldTest, MassCanBeGivenWhateverTheShapes) {
    PhysicsWorld world({.gravity = {0.f, 0.f}});
    const BodyId byShape = world.CreateBody({});
    world.AddCircle(byShape, 0.55f, {0.f, 0.f}, {.mass = 100.f});
    EXPECT_NEAR(world.Mass(byShape), 100.f, 1e-3f);

    const BodyId fixed = world.CreateBody({.position = {5.f, 0.f}});
    world.AddCircle(fixed, 0.55f, {0.f, 0.f}, {.density = 1.f});
    world.SetMass(fixed, 100.f);
    // This box alone would weigh 200, so an override undone by the new shape would be plain to
    // see.
    world.AddBox(fixed, {1.f, 1.f}, {0.f, 0.f}, 0.f, {.density = 50.f});
    EXPECT_NEAR(world.Mass(fixed), 100.f, 1e-3f) << "an added shape must not undo the override";

    // Impulses must use the same mass that is reported: 250 / 100 = 2.5 for both bodies, however
    // the mass was set.
    for (BodyId b : {byShape, fixed}) {
        world.ApplyImpulse(b, {0.f, 250.f});
        EXPECT_NEAR(world.LinearVelocity(b).y, 2.5f, 1e-4f);
    }
    // Zero hands the mass back to the shapes: the circle weighs pi * 0.55 * 0.55 * 1, about 0.95,
    // and the box, with half extents of 1, weighs 2 * 2 * 50 = 200.
    world.SetMass(fixed, 0.f);
    EXPECT_NEAR(world.Mass(fixed), 3.14159f * 0.3025f + 200.f, 1e-2f);
}

// Slots are reused, so an index alone cannot identify a body. A handle kept after its body is
// destroyed must not reach the newcomer in the same slot.
TEST(PhysicsWorldTest, StaleHandlesTouchNothing) {
    PhysicsWorld world({.gravity = {0.f, 0.f}});
    const BodyId old = AddBall(world, {0.f, 0.f}, 0.5f, 7);
    world.DestroyBody(old);
    const BodyId fresh = AddBall(world, {4.f, 0.f}, 0.5f, 8);
    ASSERT_EQ(fresh.index, old.index) << "the test needs the slot reused";

    EXPECT_FALSE(world.IsAlive(old));
    // Each call would visibly change or remove the new body if only the index were looked up; the
    // checks below compare its place, speed, owner and existence.
    world.SetPosition(old, {-3.f, -3.f});
    world.ApplyImpulse(old, {1000.f, 0.f});
    world.DestroyBody(old);
    EXPECT_TRUE(world.IsAlive(fresh));
    EXPECT_EQ(world.Position(fresh), glm::vec2(4.f, 0.f));
    EXPECT_EQ(world.LinearVelocity(fresh), glm::vec2(0.f, 0.f));
    EXPECT_EQ(world.Owner(fresh), 8u);
    // A dead handle reports owner 0, which is why the two balls were given 7 and 8.
    EXPECT_EQ(world.Owner(old), 0u);
    EXPECT_EQ(world.BodyCount(), 1u);
}

// Creation reports bad input through a null handle, while calls on an existing body ignore it and
// leave the body usable.
TEST(PhysicsWorldTest, BadNumbersAndShapesAreRefused) {
    PhysicsWorld world;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_TRUE(world.CreateBody({.position = {nan, 0.f}}).IsNull());

    const BodyId body = AddBall(world, {0.f, 0.f});
    world.SetPosition(body, {nan, 1.f});
    world.ApplyImpulse(body, {0.f, std::numeric_limits<float>::infinity()});
    // A step follows the bad values because a NaN or infinity that got in would spread through
    // position and velocity here.
    world.Step(kStep);
    EXPECT_TRUE(std::isfinite(world.Position(body).x) && std::isfinite(world.LinearVelocity(body).y));

    // The first two points coincide, which would make a segment of no length.
    const std::array<glm::vec2, 3> repeated{glm::vec2{0.f, 0.f}, {0.f, 0.f}, {1.f, 0.f}};
    const std::array<glm::vec2, 2> two{glm::vec2{0.f, 0.f}, {1.f, 0.f}};
    EXPECT_TRUE(world.AddEdgeChain(body, std::span(two).first(1), false).IsNull());
    EXPECT_TRUE(world.AddEdgeChain(body, two, true).IsNull()) << "a loop needs three points";
    EXPECT_TRUE(world.AddEdgeChain(body, repeated, false).IsNull());
    EXPECT_TRUE(world.AddCircle(body, 0.f, {0.f, 0.f}).IsNull());
    EXPECT_TRUE(world.AddBox(body, {1.f, 0.f}, {0.f, 0.f}, 0.f).IsNull());
    EXPECT_TRUE(world.AddCircle(BodyId{}, 1.f, {0.f, 0.f}).IsNull());
}

// Same bodies, same steps, same pushes: the same numbers to the last bit.
std::vector<glm::vec2> RunPile(int seed) {
    // This world has settings of its own, but both runs being compared go through the same ones,
    // so results can differ only through the seed.
    PhysicsWorld world({.velocityIterations = 20, .positionIterations = 8});
    AddFloor(world);
    const std::array<glm::vec2, 4> bowl{glm::vec2{-4.f, 12.f}, {-4.f, -6.f}, {4.f, -6.f}, {4.f, 12.f}};
    world.AddEdgeChain(world.CreateBody({.type = BodyType::Static}), bowl, false);
    // The seed fixes the sequence of draws. How the distribution maps them to floats is up to the
    // standard library, so the numbers suit comparing runs of one build and should not be written
    // down as expected values.
    std::mt19937 random(static_cast<unsigned>(seed));
    std::uniform_real_distribution<float> spread(-1.f, 1.f);
    std::vector<BodyId> balls;
    for (int step = 0; step < 400; ++step) {
        // One ball is dropped on each of the first 40 steps. The braces matter: a braced list is
        // evaluated left to right, so x takes the first random number and y the second, which
        // plain function arguments would not guarantee.
        if (step < 40) balls.push_back(AddBall(world, {spread(random), 6.f + spread(random)}));
        if (step == 150) world.ApplyImpulse(balls[5], {300.f, 900.f});
        // The handle stays in the list after its body is gone, so later indices keep their
        // meaning.
        if (step == 200) world.DestroyBody(balls[10]);
        // The new ball lands exactly on the centre of another, which brings the nudge into the
        // comparison too. It may also take the slot freed ten steps earlier.
        if (step == 210) balls.push_back(AddBall(world, world.Position(balls[11])));
        world.Step(kStep);
    }
    std::vector<glm::vec2> out;
    // Dead handles are skipped, so the result holds 40 positions in order of creation: 41 balls
    // less the destroyed one.
    for (BodyId b : balls)
        if (world.IsAlive(b)) out.push_back(world.Position(b));
    return out;
}

// Comparing bytes is stricter than comparing floats, since it even tells 0 from -0. The sizes are
// asserted first because each comparison reads as many bytes from the second list as from the
// first.
TEST(PhysicsWorldTest, SameInputsGiveBitIdenticalPositions) {
    const std::vector<glm::vec2> first = RunPile(1);
    const std::vector<glm::vec2> again = RunPile(1);
    const std::vector<glm::vec2> other = RunPile(2);
    ASSERT_EQ(first.size(), again.size());
    EXPECT_EQ(std::memcmp(first.data(), again.data(), first.size() * sizeof(glm::vec2)), 0);
    ASSERT_EQ(first.size(), other.size());
    EXPECT_NE(std::memcmp(first.data(), other.data(), first.size() * sizeof(glm::vec2)), 0)
        << "different drops should give a different pile, or the comparison proves nothing";
}

}  // namespace
}  // namespace engine

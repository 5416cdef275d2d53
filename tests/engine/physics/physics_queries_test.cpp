// Queries: exact at the boundary, filtered, and right between steps and in Manual mode.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/physics_test_world.h"

namespace engine {
namespace {

using test::AddBall;
using test::kStep;

// Places bodies in a world without gravity and asks what circles, points and rays find there. Most
// tests never step the world, so the queries must answer from the bodies as they were just
// created, moved or switched. Overlap queries return a list of bodies, which Contains searches for
// the one of interest, while a ray returns an optional nearest hit. Several tests run a table of
// cases set just inside and just outside a boundary, so an answer taken from bounding boxes alone
// would fail them.
bool Contains(const std::vector<BodyId>& bodies, BodyId body) {
    return std::find(bodies.begin(), bodies.end(), body) != bodies.end();
}

class QueryTest : public ::testing::Test {
protected:
    // Without gravity the bodies stay where a test puts them, so distances can be worked out by
    // hand. The fixture is built anew for each test.
    PhysicsWorld world{{.gravity = {0.f, 0.f}}};
};

TEST_F(QueryTest, OverlapCircleIsExactAtTheBoundary) {
    // A fruit of diameter 1.1 at the origin; the query circle has radius 0.55 too, so they
    // touch at centre distance 1.1. Directions off the axes put the query inside the fruit's
    // padded box while the circles stay apart, which a box test alone would get wrong.
    const BodyId fruit = AddBall(world, {0.f, 0.f});
    struct Case {
        float distance;
        float degrees;
        bool hit;
    };
    // At 1.3 and 45 degrees the query centre is (0.92, 0.92), and its box reaches down to 0.37 on
    // both axes, inside the fruit's 0.55. The circles are still 0.2 apart, so the answer must be
    // no. Only the first entry needs to name Case; the list takes its type from that one.
    for (auto [distance, degrees, hit] : {Case{1.1f - 1e-4f, 0.f, true},
                                          {1.1f + 1e-4f, 0.f, false},
                                          {1.1f + 0.05f, 0.f, false},
                                          {1.1f - 1e-4f, 45.f, true},
                                          {1.1f + 1e-4f, 45.f, false},
                                          {1.3f, 45.f, false},
                                          {1.1f + 1e-4f, 200.f, false},
                                          {0.f, 0.f, true}}) {
        const float a = degrees * 3.14159265f / 180.f;
        const glm::vec2 centre{distance * std::cos(a), distance * std::sin(a)};
        EXPECT_EQ(Contains(world.OverlapCircle(centre, 0.55f), fruit), hit) << distance << " at " << degrees;
    }
    EXPECT_TRUE(Contains(world.OverlapCircle({0.55f - 1e-4f, 0.f}, 0.f), fruit)) << "radius 0 is a point";
}

TEST_F(QueryTest, OverlapCircleIsExactAgainstBoxesAndEdges) {
    const BodyId box = world.CreateBody({.type = BodyType::Static});
    world.AddBox(box, {0.5f, 0.5f}, {0.f, 0.f}, 0.f);
    const BodyId wall = world.CreateBody({.type = BodyType::Static, .position = {10.f, 0.f}});
    const std::array<glm::vec2, 2> line{glm::vec2{0.f, -5.f}, {0.f, 5.f}};
    // The last argument gives the edge no thickness. With any, the limits at x 9.5 and at the ends
    // of the wall would shift. Past its end at y 5 the distance is to the end point: 5.45 is 0.45
    // away and hits, 5.55 is 0.55 away and misses.
    world.AddEdgeChain(wall, line, false, {}, 0.f);
    struct Case {
        BodyId body;
        glm::vec2 centre;
        bool hit;
    };
    // Query radius 0.5; the box's corner is at (0.5, 0.5), the wall is the line x = 10.
    for (auto [body, centre, hit] : {Case{box, {1.f - 1e-3f, 0.f}, true},
                                     {box, {1.f + 1e-3f, 0.f}, false},
                                     {box, {0.8f, 0.8f}, true},   // 0.42 from the corner
                                     {box, {0.9f, 0.9f}, false},  // 0.57 from the corner
                                     {wall, {9.5f + 1e-3f, 4.f}, true},
                                     {wall, {9.5f - 1e-3f, 4.f}, false},
                                     {wall, {10.f, 5.45f}, true},
                                     {wall, {10.f, 5.55f}, false}}) {
        EXPECT_EQ(Contains(world.OverlapCircle(centre, 0.5f), body), hit) << centre.x << ", " << centre.y;
    }
}

TEST_F(QueryTest, FiltersChooseCategoriesAndTriggers) {
    const BodyId solid = world.CreateBody({});
    world.AddCircle(solid, 0.5f, {0.f, 0.f}, {.category = 0x0002});
    const BodyId trigger = world.CreateBody({.position = {0.2f, 0.f}});
    world.AddCircle(trigger, 0.5f, {0.f, 0.f}, {.isTrigger = true, .category = 0x0004});
    struct Case {
        QueryFilter filter;
        bool solid, trigger;
    };
    // A shape is found when its category shares a bit with the mask: 0x0004 picks the trigger
    // alone and 0x0001 matches neither. Turning hitTriggers off removes the trigger whatever the
    // mask.
    for (auto [filter, wantSolid, wantTrigger] : {Case{{}, true, true},
                                                  {{.hitTriggers = false}, true, false},
                                                  {{.mask = 0x0004}, false, true},
                                                  {{.mask = 0x0001}, false, false}}) {
        // Both kinds of query must obey the same filter. The point (0.1, 0) is 0.1 from either
        // centre, so an unfiltered query finds both bodies.
        for (const std::vector<BodyId>& found :
             {world.OverlapCircle({0.f, 0.f}, 0.1f, filter), world.OverlapPoint({0.1f, 0.f}, filter)}) {
            EXPECT_EQ(Contains(found, solid), wantSolid) << filter.mask << " " << filter.hitTriggers;
            EXPECT_EQ(Contains(found, trigger), wantTrigger) << filter.mask << " " << filter.hitTriggers;
        }
    }
}

TEST_F(QueryTest, ABodyIsListedOnceWhateverItsShapeCount) {
    const BodyId body = world.CreateBody({});
    world.AddCircle(body, 0.5f, {-0.3f, 0.f});
    world.AddCircle(body, 0.5f, {0.3f, 0.f});
    world.AddBox(body, {0.5f, 0.5f}, {0.f, 0.f}, 0.f);
    // The origin is inside all three shapes, so a list made per shape would hold the body three
    // times.
    EXPECT_EQ(world.OverlapCircle({0.f, 0.f}, 1.f).size(), 1u);
    EXPECT_EQ(world.OverlapPoint({0.f, 0.f}).size(), 1u);
}

TEST_F(QueryTest, OverlapPointFindsAreasButNotEdges) {
    const BodyId ball = AddBall(world, {0.f, 0.f});
    const BodyId box = world.CreateBody({.position = {3.f, 0.f}, .angle = 0.7853982f});
    // Turned by 45 degrees, the box reaches 0.707 up from its centre, so (3, 0.7) is inside. The
    // point (3.5, 0.5) would be a corner of the unturned box but lies outside the turned one.
    world.AddBox(box, {0.5f, 0.5f}, {0.f, 0.f}, 0.f);
    const BodyId wall = world.CreateBody({.type = BodyType::Static});
    const std::array<glm::vec2, 2> line{glm::vec2{-5.f, -2.f}, {5.f, -2.f}};
    world.AddEdgeChain(wall, line, false);
    struct Case {
        glm::vec2 point;
        BodyId expected;  // null: nothing there
    };
    for (auto [point, expected] : {Case{{0.54f, 0.f}, ball},
                                   {{0.56f, 0.f}, {}},
                                   {{0.38f, 0.38f}, ball},
                                   {{3.f, 0.7f}, box},  // turned 45 degrees: its corner points up
                                   {{3.5f, 0.5f}, {}},
                                   {{0.f, -2.f}, {}}}) {
        const std::vector<BodyId> found = world.OverlapPoint(point);
        // An empty id stands for no hit. Otherwise the whole list is compared, so an extra body
        // fails the case as well.
        if (expected.IsNull())
            EXPECT_TRUE(found.empty()) << point.x << ", " << point.y;
        else
            EXPECT_EQ(found, std::vector<BodyId>{expected}) << point.x << ", " << point.y;
    }
}

TEST_F(QueryTest, RayCastReturnsTheNearestHit) {
    const BodyId near = AddBall(world, {3.f, 0.f}, 0.5f);
    const BodyId far = AddBall(world, {6.f, 0.f}, 0.5f);
    // Covers x 1 to 2, in front of the near ball, so whether the ray reports it depends on the
    // filter alone.
    const BodyId ghost = world.CreateBody({.position = {1.5f, 0.f}});
    world.AddCircle(ghost, 0.5f, {0.f, 0.f}, {.isTrigger = true});

    std::optional<RayHit> hit = world.RayCast({0.f, 0.f}, {10.f, 0.f}, {.hitTriggers = false});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->body, near);
    EXPECT_NEAR(hit->point.x, 2.5f, 1e-4f);
    EXPECT_NEAR(hit->normal.x, -1.f, 1e-4f);
    // The fraction is measured along the ray: 2.5 of its 10 units gives 0.25.
    EXPECT_NEAR(hit->fraction, 0.25f, 1e-5f);
    EXPECT_EQ(world.BodyOf(hit->shape), near);

    hit = world.RayCast({0.f, 0.f}, {10.f, 0.f});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->body, ghost) << "triggers are hit unless filtered out";

    // The same line cast backwards must give the other ball, so nearest means nearest to the ray's
    // start.
    hit = world.RayCast({10.f, 0.f}, {0.f, 0.f});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->body, far);
    EXPECT_FALSE(world.RayCast({0.f, 1.f}, {10.f, 1.f}));
    EXPECT_FALSE(world.RayCast({3.f, 3.f}, {3.f, 3.f})) << "a ray of no length";
}

TEST_F(QueryTest, QueriesSeeBodiesAddedAndMovedWhileManual) {
    world.SetMode(SimulationMode::Manual);
    const BodyId added = AddBall(world, {3.f, 3.f});
    // No step has run since the ball was added, so the query cannot rely on Step to make new
    // bodies visible.
    EXPECT_TRUE(Contains(world.OverlapCircle({3.f, 3.f}, 0.1f), added));
    EXPECT_TRUE(Contains(world.OverlapPoint({3.2f, 3.f}), added));

    // Far enough that the padded box it had cannot cover the new place.
    world.SetPosition(added, {-4.f, -2.f});
    world.Step(kStep);
    EXPECT_TRUE(world.OverlapCircle({3.f, 3.f}, 0.5f).empty());
    EXPECT_TRUE(world.OverlapPoint({3.f, 3.f}).empty());
    // The centres are 1 apart and the radii add up to 1.05, so this just touches the ball at its
    // new place.
    EXPECT_TRUE(Contains(world.OverlapCircle({-4.f, -1.f}, 0.5f), added));
    EXPECT_TRUE(Contains(world.OverlapPoint({-4.f, -2.5f}), added));
    const std::optional<RayHit> hit = world.RayCast({-10.f, -2.f}, {0.f, -2.f});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->body, added);

    // A small move stays inside the padded box: only the exact test tells.
    world.SetPosition(added, {-4.f, -2.08f});
    // The query centre is at y -0.96, 1.12 from the ball's new centre and beyond the 1.05 reach.
    // From the old centre it would be 1.04, a hit, so a stale position would be caught.
    EXPECT_FALSE(Contains(world.OverlapCircle({-4.f, -1.f + 0.04f}, 0.5f), added));
    EXPECT_EQ(world.Position(added), glm::vec2(-4.f, -2.08f)) << "Manual: the step moved nothing";
}

TEST_F(QueryTest, DisabledAndDestroyedBodiesAreNotFound) {
    const BodyId off = AddBall(world, {0.f, 0.f});
    const BodyId gone = AddBall(world, {3.f, 0.f});
    world.SetEnabled(off, false);
    world.DestroyBody(gone);
    // The circle covers both places, so an empty list means that neither the disabled nor the
    // destroyed ball was found.
    EXPECT_TRUE(world.OverlapCircle({1.5f, 0.f}, 3.f).empty());
    EXPECT_FALSE(world.RayCast({-5.f, 0.f}, {5.f, 0.f}));
    world.SetEnabled(off, true);
    // Enabling is enough to be found again, with no step in between.
    EXPECT_TRUE(Contains(world.OverlapCircle({1.5f, 0.f}, 3.f), off));
}

}  // namespace
}  // namespace engine

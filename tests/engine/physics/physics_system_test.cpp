// The physics system against the scene graph: loading, stepping, manual mode, keeping nodes and
// bodies in step, interpolation and the physics-step waiter.
#include <fmt/format.h>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

#include "engine/physics/physics_scene_fixture.h"

namespace engine {
namespace {

using test::kStepSeconds;
using test::PhysicsSceneTest;

// The doubled braces are fmt's escape for literal JSON braces, so just the two single pairs take x
// and y. The object has no trailing comma; whoever joins several must add the commas.
std::string FruitJson(float x, float y) {
    return fmt::format(R"({{"name": "fruit", "pos": [{}, {}],
        "Rigidbody2D": {{"mass": 100, "linearDamping": 0.3, "angularDamping": 2, "interpolate": true}},
        "CircleCollider2D": {{"radius": 0.55, "material": {{"friction": 0.5, "restitution": 0.1}}}}}})",
                       x, y);
}

TEST_F(PhysicsSceneTest, BowlFromSceneFileCatchesFallingFruit) {
    std::string fruit;
    // The x places cycle through five columns from -2.5 to 2.3. Because i / 5.f is a float
    // division, y climbs by 0.26 with each fruit instead of by rows: fruit 0 starts at y 1 and
    // fruit 5, in the same column, at 2.3. Columns are 1.2 apart and fruit within one are 1.3
    // apart, both more than the 1.1 diameter, so none start overlapping.
    for (int i = 0; i < 12; ++i)
        fruit += (i ? "," : "") + FruitJson(-2.5f + 1.2f * static_cast<float>(i % 5), 1.f + 1.3f * (i / 5.f));
    Load(R"({"nodes": [
        {"name": "bowl", "pos": [0, -6], "EdgeCollider2D": {"points": [[-4, 5], [-3, 0], [3, 0], [4, 5]],
                                                           "material": {"friction": 0.5}}},
        {"name": "pile", "children": [)" +
         fruit + "]}]}");
    // The message is evaluated only when the assertion fails, so front() is called only on a list
    // that has an entry.
    ASSERT_TRUE(Problems::All().empty()) << Problems::All().front();
    StepSeconds(5.f);
    Node* pile = engine->Scenes().FindNode("pile");
    ASSERT_EQ(pile->ChildCount(), 12u);
    float lowest = 100.f;
    for (Node* node : pile->Children()) {
        auto* body = node->GetComponent<Rigidbody2D>();
        const glm::vec2 at = Xy(node);
        // A pile that keeps jittering would show up here: five seconds has to be enough for every
        // fruit to lose nearly all its speed.
        EXPECT_LT(glm::length(body->Velocity()), 0.05f) << "still moving at " << at.x << ", " << at.y;
        EXPECT_LT(std::abs(at.x), 4.f);
        EXPECT_GT(at.y, -6.f);
        // Between frames the node shows the body's true pose.
        EXPECT_EQ(at, body->Position());
        lowest = std::min(lowest, at.y);
    }
    EXPECT_NEAR(lowest, -6.f + 0.55f, 0.03f);  // resting on the bowl's bottom
}

// Manual mode has to stop gravity without cutting nodes off from the world: a moved node and a
// newly added one must both show up in queries before any further step runs.
TEST_F(PhysicsSceneTest, ManualModeFreezesNodesWhileQueriesSeeMovesAndNewBodies) {
    Node* ball = Ball({0.f, 0.f});
    Steps(10);
    const glm::vec2 before = Xy(ball);
    // Ten steps of falling give the freeze something to stop; if the ball had not moved yet, the
    // equality after the next 25 steps would prove nothing.
    ASSERT_LT(before.y, -0.1f);
    Physics().SetSimulationMode(SimulationMode::Manual);
    Steps(25);
    EXPECT_EQ(Xy(ball), before);

    ball->SetPosition({3.f, 2.f, 0.f});
    Node* added = Ball({-3.f, 2.f});
    auto* ballCollider = ball->GetComponent<Collider2D>();
    // Comparing the whole vector also rules out a second hit, such as the same collider reported
    // twice.
    EXPECT_EQ(Physics().OverlapCircleAll({3.f, 2.f}, 0.1f), std::vector<Collider2D*>{ballCollider});
    // The place the ball was frozen at must be empty now, so the move took its shape along and did
    // not leave a copy behind.
    EXPECT_TRUE(Physics().OverlapCircleAll(before, 0.1f).empty());
    // The probe lies 0.2 above the new ball's centre, well inside its radius. This ball was
    // created in manual mode and no step has run since, so the query itself has to see it.
    EXPECT_EQ(Physics().OverlapPoint({-3.f, 2.2f}), added->GetComponent<Collider2D>());
    Steps(5);
    EXPECT_EQ(Xy(ball), glm::vec2(3.f, 2.f));
    EXPECT_EQ(Xy(added), glm::vec2(-3.f, 2.f));

    // Both balls must start falling from where they were put in manual mode. The unchanged x shows
    // that the teleport from 0 to 3 was not turned into sideways speed.
    Physics().SetSimulationMode(SimulationMode::Step);
    Steps(5);
    EXPECT_LT(Xy(ball).y, 2.f);
    EXPECT_NEAR(Xy(ball).x, 3.f, 1e-4f);
    EXPECT_LT(Xy(added).y, 2.f);
}

// Each case switches off a different thing, and what remains must behave on its own: without its
// collider the body still falls but cannot be found, and without its body the collider can be
// found but hangs still.
TEST_F(PhysicsSceneTest, SwitchingComponentsOffRemovesWhatTheyBuilt) {
    struct Case {
        const char* what;
        std::function<void(Node*)> off, on;
        bool found;  // by a point query while off
        bool falls;  // while off
    };
    const Case cases[] = {
        {"collider disabled", [](Node* n) { n->GetComponent<CircleCollider2D>()->SetEnabled(false); },
         [](Node* n) { n->GetComponent<CircleCollider2D>()->SetEnabled(true); }, false, true},
        {"body disabled", [](Node* n) { n->GetComponent<Rigidbody2D>()->SetEnabled(false); },
         [](Node* n) { n->GetComponent<Rigidbody2D>()->SetEnabled(true); }, true, false},
        {"node inactive", [](Node* n) { n->SetActive(false); }, [](Node* n) { n->SetActive(true); }, false,
         false},
    };
    // The cases share one scene, so each ball is destroyed at the end of its turn. That keeps the
    // body count of 1 at the start meaningful, and the next ball, created on the same spot, has
    // nothing to collide with.
    for (const Case& c : cases) {
        Node* ball = Ball({0.f, 0.f});
        Steps(1);
        ASSERT_EQ(Physics().BodyCount(), 1u) << c.what;
        c.off(ball);
        // The height is taken after switching off, so any fall measured below happened while the
        // component or node was off.
        const float y = Xy(ball).y;
        Steps(10);
        EXPECT_EQ(Physics().OverlapPoint(Xy(ball)) != nullptr, c.found) << c.what;
        // Both sides are booleans: the node has to fall in the case that says so and must not drop
        // at all in the other two.
        EXPECT_EQ(Xy(ball).y < y, c.falls) << c.what;
        c.on(ball);
        const float back = Xy(ball).y;
        Steps(10);
        EXPECT_NE(Physics().OverlapPoint(Xy(ball)), nullptr) << c.what;
        EXPECT_LT(Xy(ball).y, back) << c.what << ": falls again once switched back on";
        DestroyImmediate(ball);
        // No step runs between destroying the node and counting, so the body must be gone at once.
        EXPECT_EQ(Physics().BodyCount(), 0u) << c.what;
    }
}

// The ball can change its world place through its own position, a new parent or a move of its
// parent, and the body has to follow in each case.
TEST_F(PhysicsSceneTest, TeleportsAndReparentingMoveTheBody) {
    Node* parent = Node::Create("parent");
    parent->SetPosition({5.f, 1.f, 0.f});
    Node* ball = Ball({0.f, 0.f});
    // Without gravity the single step in each case leaves the ball where it was put, so the
    // expected place holds both before and after it.
    ball->GetComponent<Rigidbody2D>()->SetGravityScale(0.f);
    Steps(1);
    struct Case {
        const char* what;
        std::function<void()> move;
        glm::vec2 expected;
    };
    // The cases build on one another, so their order matters. Under the parent at (5, 1), the
    // world place (-2, 3) becomes the local place (-7, 2). Moving the parent to (6, 1) therefore
    // gives (-1, 3), and dropping the parent while keeping the local place leaves the ball at (-7,
    // 2).
    const Case cases[] = {
        {"teleport", [&] { ball->SetPosition({-2.f, 3.f, 0.f}); }, {-2.f, 3.f}},
        {"reparent keeping world place", [&] { ball->SetParent(parent, true); }, {-2.f, 3.f}},
        {"parent moved", [&] { parent->SetPosition({6.f, 1.f, 0.f}); }, {-1.f, 3.f}},
        {"reparent keeping local place", [&] { ball->SetParent(nullptr, false); }, {-7.f, 2.f}},
    };
    for (const Case& c : cases) {
        c.move();
        // The body follows before the next step, so a query right away sees it there.
        EXPECT_EQ(Physics().OverlapPoint(c.expected), ball->GetComponent<Collider2D>()) << c.what;
        Steps(1);
        // The body and the node are checked apart, since a step that wrote an old pose back could
        // leave one of them right and the other wrong.
        EXPECT_NEAR(glm::distance(ball->GetComponent<Rigidbody2D>()->Position(), c.expected), 0.f, 1e-4f)
            << c.what;
        EXPECT_NEAR(glm::distance(Xy(ball), c.expected), 0.f, 1e-4f) << c.what;
    }
}

// A circle cannot become an ellipse, so uneven scales are reduced to the larger size, sign
// ignored. With radius 0.5, a scale of (2, 0.5) gives 1, a parent scale of 3 gives 1.5, and (-1,
// 0.2) gives 0.5.
TEST_F(PhysicsSceneTest, CircleRadiusFollowsTheLargerLossyScale) {
    Node* parent = Node::Create("parent");
    Node* node = Node::Create("disc", parent);
    node->AddComponent<CircleCollider2D>()->SetRadius(0.5f);
    struct Case {
        glm::vec3 parentScale, scale;
        float radius;
    };
    for (auto [parentScale, scale, radius] : {Case{{1, 1, 1}, {2, 0.5f, 1}, 1.f},
                                              {{3, 3, 1}, {1, 1, 1}, 1.5f},
                                              {{1, 1, 1}, {-1, 0.2f, 1}, 0.5f}}) {
        parent->SetLocalScale(parentScale);
        node->SetLocalScale(scale);
        // Both axes are probed because one has the smaller scale. In the first case a shape
        // squashed along y would reach only 0.25 down, yet the point 0.98 below the centre must
        // still hit.
        for (glm::vec2 direction : {glm::vec2(1, 0), glm::vec2(0, -1)}) {
            // One point lies 2% inside the edge and the other 2% outside, which pins the radius
            // from both sides. No step runs after the scale change, so the query has to pick it
            // up.
            EXPECT_NE(Physics().OverlapPoint(direction * (radius * 0.98f)), nullptr) << radius;
            EXPECT_EQ(Physics().OverlapPoint(direction * (radius * 1.02f)), nullptr) << radius;
        }
    }
}

TEST_F(PhysicsSceneTest, LayerMatrixAndLayerMasks) {
    Floor();
    Node* low = Ball({0.f, -5.4f});
    low->SetLayer(1);
    StepSeconds(0.5f);
    Physics().SetLayerCollision(1, 2, false);
    // The pair was set as (1, 2) and is read as (2, 1): the matrix is symmetric.
    EXPECT_FALSE(Physics().LayerCollision(2, 1));
    // The 0.3 sideways offset matters: if the two layers did meet, this ball would land on the
    // lower one and end at a different height.
    Node* high = Ball({0.3f, -2.f});
    high->SetLayer(2);
    StepSeconds(2.f);
    // Layers that do not meet pass through each other onto the floor, which meets both.
    EXPECT_NEAR(Xy(high).y, Xy(low).y, 0.02f);
    // The centres are 0.3 apart, less than the radius of 0.55, so this one point lies inside both
    // balls and the mask alone decides which is returned. Layer n is bit n of the mask.
    const glm::vec2 at = Xy(low);
    EXPECT_EQ(Physics().OverlapPointAll(at, 1u << 1),
              std::vector<Collider2D*>{low->GetComponent<Collider2D>()});
    EXPECT_EQ(Physics().OverlapPointAll(at, 1u << 2),
              std::vector<Collider2D*>{high->GetComponent<Collider2D>()});
    EXPECT_EQ(Physics().OverlapPointAll(at, 1u << 3).size(), 0u);

    // A node moved to a layer that meets the other one is pushed out of it.
    high->SetLayer(3);
    StepSeconds(1.f);
    // Balls that just touch are 1.1 apart; 1.05 leaves room for the slight overlap a solver may
    // keep.
    EXPECT_GT(glm::distance(Xy(high), Xy(low)), 1.05f);
}

// Neither side would normally prompt a contact check here: the ball is asleep and the trigger has
// no rigidbody. Moving the trigger's node has to be enough.
TEST_F(PhysicsSceneTest, MovingAStaticTriggerOntoASleepingBodyIsHeard) {
    Floor();
    Node* ball = Ball({0.f, -5.45f});
    StepSeconds(0.5f);
    ball->GetComponent<Rigidbody2D>()->Sleep();
    ASSERT_FALSE(ball->GetComponent<Rigidbody2D>()->IsAwake());
    Node* blade = Node::Create("blade");
    blade->SetPosition({8.f, 3.f, 0.f});
    auto* edge = blade->AddComponent<CircleCollider2D>();
    edge->SetIsTrigger(true);
    edge->SetRadius(0.2f);
    auto* log = blade->AddComponent<test::ContactLog>();
    Steps(2);
    // Nothing may be logged while the trigger is far away, so the entry found later can only come
    // from the move.
    ASSERT_EQ(log->entries.size(), 0u);
    // The centres end up 0.45 apart while the radii add up to 0.75, so the circles clearly
    // overlap.
    blade->SetPosition({0.f, -5.f, 0.f});
    Steps(1);
    // The count is asserted first because the next line reads entries[0].
    ASSERT_EQ(log->Count("trigger+"), 1);
    EXPECT_EQ(log->entries[0].other.Get(), ball);
}

TEST_F(PhysicsSceneTest, RaycastFindsTheNearestColliderThroughTheMask) {
    Floor();
    Node* ball = Ball({1.f, -5.45f});
    ball->SetLayer(4);
    Steps(1);
    // The direction has length 3 on purpose. The distance must still come out in world units,
    // about 9.9 from y 5 to the ball's top at -4.9, and not as a multiple of the vector given.
    const auto hit = Physics().Raycast({1.f, 5.f}, {0.f, -3.f});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->node, ball);
    EXPECT_EQ(hit->rigidbody, ball->GetComponent<Rigidbody2D>());
    EXPECT_NEAR(hit->point.y, Xy(ball).y + 0.55f, 1e-3f);
    EXPECT_NEAR(hit->normal.y, 1.f, 1e-4f);
    EXPECT_NEAR(hit->distance, 5.f - hit->point.y, 1e-3f);

    // The mask has every bit set except layer 4, so the ray passes through the ball and reaches
    // the floor, which has a collider but no rigidbody.
    const auto past = Physics().Raycast({1.f, 5.f}, {0.f, -1.f}, PhysicsSystem::kMaxRayDistance, ~(1u << 4));
    ASSERT_TRUE(past);
    EXPECT_EQ(past->node->Name(), "floor");
    EXPECT_EQ(past->rigidbody, nullptr);
    // Two units down from y 5 ends at y 3, short of everything in the scene.
    EXPECT_FALSE(Physics().Raycast({1.f, 5.f}, {0.f, -1.f}, 2.f));
    // A zero direction has no line to follow and counts as a miss.
    EXPECT_FALSE(Physics().Raycast({1.f, 5.f}, {0.f, 0.f}));
}

/// Writes down where two nodes are drawn, and queries the world while they are: it runs in the
/// drawing phase, after physics' layout.
class DrawProbe : public EngineSystem {
public:
    DrawProbe(Node* smooth, Node* plain) : smooth_(smooth), plain_(plain) {}
    void Draw() override {
        smooth.push_back(smooth_->Position().y);
        plain.push_back(plain_->Position().y);
        // Queries pick up moved nodes first, so one made now could mistake the drawn pose for a
        // teleport. The result is dropped, since only its effect on the bodies matters; the test's
        // comparison with the twin would reveal it.
        Physics2D().OverlapPoint({0.f, 0.f});
    }
    std::vector<float> smooth, plain;

private:
    // These are borrowed pointers, so both nodes must outlive the probe.
    Node *smooth_, *plain_;
};

/// Writes down where game logic sees the node during updates.
class UpdateProbe : public Component {
public:
    std::vector<float> seen;
    void Update() override { seen.push_back(GetNode()->Position().y); }
};

TEST_F(PhysicsSceneTest, InterpolatedBodiesAreDrawnBetweenStepsAndReadTrueElsewhere) {
    Node* ball = Ball({0.f, 0.f});
    Node* twin = Ball({3.f, 0.f});
    twin->GetComponent<Rigidbody2D>()->SetInterpolate(false);
    auto* body = ball->GetComponent<Rigidbody2D>();
    body->SetInterpolate(true);
    auto* updates = ball->AddComponent<UpdateProbe>();
    // This makes sure the physics system exists before the probe is added behind it.
    Physics();
    DrawProbe probe(ball, twin);
    engine->AddSystem(&probe);
    // Four frames a step, so that each step is drawn at a quarter, half and three quarters.
    std::vector<float> stepped{body->Position().y};
    for (int frame = 1; frame <= 12; ++frame) {
        clock.Advance(kStepSeconds / 4);
        engine->Frame(kStepSeconds / 4, true);
        // Frames 4, 8 and 12 complete a step, so stepped[n] holds the true height after n steps,
        // with the starting height at index 0.
        if (frame % 4 == 0) stepped.push_back(body->Position().y);
        EXPECT_EQ(ball->Position().y, body->Position().y) << "true pose between frames";
        // This includes the frames that step, so the step must come before Update within a frame.
        EXPECT_EQ(updates->seen.back(), body->Position().y) << "true pose in updates";
        // Drawing (and querying while drawn) leaves the simulation alone: the twin falls alike.
        EXPECT_EQ(body->Position().y, twin->GetComponent<Rigidbody2D>()->Position().y);
    }
    // The probe lives on the stack, so it is taken out before the fatal assertion below, which
    // could return while the engine still held its address.
    engine->RemoveSystem(&probe);
    ASSERT_EQ(probe.smooth.size(), 12u);
    for (int frame = 1; frame <= 12; ++frame) {
        // Drawn one step behind: from the pose before the last step towards the last one.
        const int step = frame / 4;
        // Frame 6, for example, has step 1 and alpha 0.5, so the ball is drawn halfway from
        // stepped[0] to stepped[1]. Frame 8 has step 2 and alpha 0, which gives stepped[1]. Before
        // the first step there is no earlier pose, hence the separate case for step 0.
        const float alpha = static_cast<float>(frame % 4) / 4.f;
        const float expected =
            step == 0 ? stepped[0] : stepped[step - 1] + (stepped[step] - stepped[step - 1]) * alpha;
        EXPECT_NEAR(probe.smooth[frame - 1], expected, 1e-5f) << "frame " << frame;
        EXPECT_EQ(probe.plain[frame - 1], stepped[step]) << "frame " << frame;
    }
    EXPECT_LT(stepped[2], stepped[1]);  // it really fell, so the in-between values differ
}

TEST_F(PhysicsSceneTest, BodiesUnderATransformedParentComeToRest) {
    // Each pull writes the node through its parent's matrix, which the next push reads back:
    // the two must agree for the ball to land where its scaled radius says and fall asleep.
    Floor();
    Node* parent = Node::Create("parent");
    parent->SetPosition({0.3f, 0.7f, 0.f});
    parent->SetEulerAngles({0.f, 0.f, 30.f});
    // The scale is the same on both axes, so the circle keeps its shape under the 30 degree turn
    // and its radius is simply multiplied.
    parent->SetLocalScale({1.3f, 1.3f, 1.f});
    Node* ball = Ball({0.f, -5.f}, 0.55f, 0.f, parent);
    ball->GetComponent<Rigidbody2D>()->SetInterpolate(true);
    StepSeconds(4.0);
    EXPECT_FALSE(ball->GetComponent<Rigidbody2D>()->IsAwake());
    // The scaled radius is 0.715, so the centre should rest near -5.285.
    EXPECT_NEAR(Xy(ball).y, -6.f + 0.55f * 1.3f, 0.02f);
}

/// Counts its physics-step wake-ups while running.
class StepCounter : public Component {
public:
    int resumes = 0;
    void Start() override { StartRoutine(Count()); }
    // The loop has no exit of its own. It suspends at the wait and counts after each wake-up, so
    // being resumed twice in one step or skipped for one would show in the total.
    Routine Count() {
        for (;;) {
            co_await NextPhysicsStep();
            ++resumes;
        }
    }
};

// This counts the engine's own step calls, as the reference the coroutine's count is compared
// with.
class StepTally : public EngineSystem {
public:
    void PhysicsStep(double) override { ++steps; }
    int steps = 0;
};

TEST_F(PhysicsSceneTest, PhysicsStepWaiterResumesOncePerStepManualOrNot) {
    Ball({0.f, 0.f});
    Physics();
    auto* counter = Node::Create("counter")->AddComponent<StepCounter>();
    // One frame lets Start run, so the routine is already waiting when the tally begins; the
    // baseline below drops whatever it counted before.
    Frames(1);
    StepTally tally;
    engine->AddSystem(&tally);
    const int before = counter->resumes;
    // The uneven times add up to 0.253 s, at least 12 steps of 0.02. Some frames are shorter than
    // a step and others hold several, so a waiter resumed once per frame would not match. After
    // the third frame the mode is manual, and steps must go on being announced.
    for (double dt : {0.01, 0.05, 0.02, 0.003, 0.1, 0.07}) {
        clock.Advance(dt);
        engine->Frame(dt, false);
        if (dt == 0.02) Physics().SetSimulationMode(SimulationMode::Manual);
    }
    engine->RemoveSystem(&tally);
    EXPECT_GE(tally.steps, 12);
    EXPECT_EQ(counter->resumes - before, tally.steps);
}

TEST_F(PhysicsSceneTest, ClonesGetBodiesOfTheirOwn) {
    Node* ball = Ball({0.f, 0.f});
    ball->GetComponent<Rigidbody2D>()->SetGravityScale(0.f);
    Steps(1);
    Node* copy = Clone(ball, nullptr, false);
    // The clone is moved off the source ball before any step, so the two do not push each other
    // apart.
    copy->SetPosition({4.f, 0.f, 0.f});
    // The speed is given to the source ball alone. Ten steps at 1 unit per second carry it 0.2 up,
    // while the clone has to stay still; a shared body would move both.
    ball->GetComponent<Rigidbody2D>()->SetVelocity({0.f, 1.f});
    Steps(10);
    EXPECT_EQ(Physics().BodyCount(), 2u);
    EXPECT_FLOAT_EQ(copy->GetComponent<Rigidbody2D>()->Mass(), 100.f);
    EXPECT_NEAR(Xy(copy).x, 4.f, 1e-5f);
    EXPECT_NEAR(Xy(copy).y, 0.f, 1e-5f);
    EXPECT_NEAR(Xy(ball).y, 0.2f, 1e-4f);
}

TEST_F(PhysicsSceneTest, ThePhysicsGoesWithItsEngine) {
    Ball({0.f, 0.f});
    Physics().SetGravity({0.f, -3.f});
    Steps(2);
    // The old engine is destroyed before the new one is built; assigning straight to the pointer
    // would let the two exist side by side for a moment.
    engine.reset();
    EngineServices services;
    services.clock = &clock;
    engine = std::make_unique<Engine>(services);
    // This lookup creates nothing, so it must come before the Physics() calls below, which bring
    // the system into being.
    EXPECT_EQ(FindPhysics2D(), nullptr);
    EXPECT_EQ(Physics().BodyCount(), 0u);
    // The gravity of -3 set earlier must have gone with the old engine, leaving the default.
    EXPECT_EQ(Physics().Gravity(), glm::vec2(0.f, -20.f));
    Node* ball = Ball({0.f, 0.f});
    Steps(1);
    EXPECT_LT(Xy(ball).y, 0.f);
}

}  // namespace
}  // namespace engine

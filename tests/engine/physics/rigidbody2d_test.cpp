// Rigidbody2D: its fields from data, and what each motion call does to the body.
#include <glm/geometric.hpp>

#include "engine/physics/physics_scene_fixture.h"

namespace engine {
namespace {

using test::kStepSeconds;
using test::PhysicsSceneTest;

constexpr float kStep = static_cast<float>(kStepSeconds);

// Node "a" holds valid values throughout and node "b" one unknown type name, so a single load
// covers both reading the fields and reporting a bad one.
TEST_F(PhysicsSceneTest, FieldsLoadFromDataWithBodyTypesByName) {
    Load(R"({"nodes": [
        {"name": "a", "Rigidbody2D": {"bodyType": "kinematic", "mass": 100, "gravityScale": 0.5,
                                      "fixedRotation": true, "simulated": false, "interpolate": true},
         "CircleCollider2D": {"radius": 0.55, "offset": [0.1, 0], "isTrigger": true,
                              "material": {"friction": 0.5, "restitution": 0.1}}},
        {"name": "b", "Rigidbody2D": {"bodyType": "floppy"}}]})");
    Node* a = engine->Scenes().FindNode("a");
    auto* body = a->GetComponent<Rigidbody2D>();
    EXPECT_EQ(body->BodyType(), BodyType::Kinematic);
    EXPECT_FLOAT_EQ(body->Mass(), 100.f);
    EXPECT_FLOAT_EQ(body->GravityScale(), 0.5f);
    EXPECT_TRUE(body->FixedRotation());
    EXPECT_FALSE(body->Simulated());
    EXPECT_TRUE(body->Interpolate());
    auto* circle = a->GetComponent<CircleCollider2D>();
    EXPECT_FLOAT_EQ(circle->Radius(), 0.55f);
    EXPECT_EQ(circle->Offset(), glm::vec2(0.1f, 0.f));
    EXPECT_TRUE(circle->IsTrigger());
    EXPECT_EQ(circle->Material(), (PhysicsMaterial2D{.friction = 0.5f, .restitution = 0.1f}));
    // Saving has to write the type back as a name too, so that the data can be loaded again.
    EXPECT_EQ(SaveNode(*a)["Rigidbody2D"]["bodyType"], "kinematic");
    // Exactly one problem means that nothing in node "a" was complained about. It is asserted
    // before the list is indexed.
    ASSERT_EQ(Problems::All().size(), 1u);
    // The path has to lead to the faulty field itself; nodes/1 is the second node, counted from
    // zero.
    EXPECT_NE(Problems::All()[0].find("scenes/Test/nodes/1/Rigidbody2D/bodyType"), std::string::npos)
        << Problems::All()[0];
    // A type name that is not known leaves the body dynamic, and the node is still loaded.
    EXPECT_EQ(engine->Scenes().FindNode("b")->GetComponent<Rigidbody2D>()->BodyType(), BodyType::Dynamic);
}

// Impulses change the speed at once by impulse / mass, while forces act during the next step and
// add force / mass * step time.
TEST_F(PhysicsSceneTest, ImpulsesAndForcesMoveByTheBodysMass) {
    Node* node = Ball({0.f, 0.f});
    auto* body = node->GetComponent<Rigidbody2D>();
    body->SetGravityScale(0.f);
    // Called right after the components were added: the body is built for it.
    body->AddImpulse({0.f, 1370.f});
    // No step has run yet: 1370 / 100 gives 13.7 straight away.
    EXPECT_NEAR(body->Velocity().y, 13.7f, 1e-4f);
    body->SetVelocity({0.f, 0.f});
    body->AddForce({500.f, 0.f});
    Steps(1);
    // The force gives 500 / 100 * 0.02 = 0.1. The same value after a second step shows that the
    // force was not applied again.
    EXPECT_NEAR(body->Velocity().x, 500.f / 100.f * kStep, 1e-5f);
    Steps(1);  // a force lasts one step
    EXPECT_NEAR(body->Velocity().x, 500.f / 100.f * kStep, 1e-5f);
    body->SetMass(50.f);
    body->SetVelocity({0.f, 0.f});
    body->AddForce({0.f, 100.f}, ForceMode2D::Impulse);
    // The new mass counts immediately: 100 / 50 = 2, again without a step.
    EXPECT_NEAR(body->Velocity().y, 2.f, 1e-4f);
}

TEST_F(PhysicsSceneTest, GravityScaleSimulatedAndBodyTypeChangeHowItFalls) {
    struct Case {
        const char* what;
        std::function<void(Rigidbody2D*)> set;
        // A ratio keeps the table independent of the gravity in use; the expected distance is
        // worked out from the world's own value below.
        float fallRatio;  // of a plain dynamic body's fall over the same time
        bool found;
    };
    const Case cases[] = {
        {"plain", [](Rigidbody2D*) {}, 1.f, true},
        {"gravity scale 2", [](Rigidbody2D* b) { b->SetGravityScale(2.f); }, 2.f, true},
        {"gravity scale 0", [](Rigidbody2D* b) { b->SetGravityScale(0.f); }, 0.f, true},
        {"not simulated", [](Rigidbody2D* b) { b->SetSimulated(false); }, 0.f, false},
        {"static", [](Rigidbody2D* b) { b->SetBodyType(BodyType::Static); }, 0.f, true},
        {"kinematic", [](Rigidbody2D* b) { b->SetBodyType(BodyType::Kinematic); }, 0.f, true},
    };
    const float gravity = -Physics().Gravity().y;
    for (const Case& c : cases) {
        // Each setting is tried twice because it can reach the body in two ways: read when the
        // body is built, or passed on to one that already exists.
        for (bool built : {false, true}) {
            SCOPED_TRACE(built ? "set on the body" : "set before the body was built");
            Node* node = Ball({0.f, 0.f});
            auto* body = node->GetComponent<Rigidbody2D>();
            if (built) {
                // The step makes sure that the body is built, but it also starts the fall. Speed
                // and place are put back so that both variants begin at rest from 0.
                Steps(1);
                body->SetVelocity({0.f, 0.f});
                node->SetPosition({0.f, 0.f, 0.f});
            }
            c.set(body);
            Steps(10);
            // Velocity goes first in each step, so n steps fall g h^2 n (n + 1) / 2.
            const float plainFall = gravity * kStep * kStep * 10 * 11 / 2;
            // With gravity 20 and steps of 0.02, ten steps give a plain fall of 0.44, so a scale
            // of 2 should give 0.88.
            EXPECT_NEAR(-Xy(node).y, c.fallRatio * plainFall, 1e-4f) << c.what;
            EXPECT_EQ(Physics().OverlapPoint(Xy(node)) != nullptr, c.found) << c.what;
            // The next ball starts on the same spot, and one left behind would push it aside.
            DestroyImmediate(node);
        }
    }
}

// MovePosition should sweep a kinematic body to its target during the step, so that it pushes what
// is in the way, and leave no speed behind afterwards.
TEST_F(PhysicsSceneTest, MovePositionReachesTheTargetInOneStepAndKeepsVelocity) {
    Floor();
    Node* pusher = Node::Create("pusher");
    pusher->SetPosition({-3.f, -5.f, 0.f});
    auto* body = pusher->AddComponent<Rigidbody2D>();
    body->SetBodyType(BodyType::Kinematic);
    pusher->AddComponent<BoxCollider2D>()->SetSize({1.f, 1.f});
    Node* ball = Ball({0.f, -5.45f});
    StepSeconds(0.3);
    // Each round asks for 0.1 more and runs one step, which amounts to 5 units per second while
    // moving. The near-zero speed checked after every step shows that this motion does not remain
    // as velocity.
    for (float x = -2.9f; x < 0.f; x += 0.1f) {
        body->MovePosition({x, -5.f});
        Steps(1);
        EXPECT_NEAR(Xy(pusher).x, x, 1e-4f);
        EXPECT_NEAR(glm::length(body->Velocity()), 0.f, 1e-5f);
    }
    EXPECT_GT(Xy(ball).x, 0.5f);  // pushed along, not passed through

    // In manual mode nothing is swept, but the requested place must still be reached by the next
    // step, here a jump of almost four units.
    Physics().SetSimulationMode(SimulationMode::Manual);
    body->MovePosition({-4.f, -5.f});
    Steps(1);
    EXPECT_NEAR(Xy(pusher).x, -4.f, 1e-5f);
}

// Sleep has to hold even for a body in mid-air with gravity acting on it, and WakeUp has to set it
// falling again.
TEST_F(PhysicsSceneTest, SleepAndWakeUp) {
    Node* node = Ball({0.f, 0.f});
    auto* body = node->GetComponent<Rigidbody2D>();
    EXPECT_TRUE(body->IsAwake());
    body->Sleep();
    EXPECT_FALSE(body->IsAwake());
    Steps(5);
    // The comparison is exact because a sleeping body must not move at all; awake, it would have
    // dropped about 0.12 in these five steps.
    EXPECT_EQ(Xy(node).y, 0.f);  // asleep in mid-air until something wakes it
    body->WakeUp();
    Steps(5);
    EXPECT_LT(Xy(node).y, 0.f);
}

}  // namespace
}  // namespace engine

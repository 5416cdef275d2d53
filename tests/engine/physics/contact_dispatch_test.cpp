// Contact hooks on components: who hears what, once, and what a handler may do inside them.
#include <glm/geometric.hpp>

#include "engine/physics/physics_scene_fixture.h"

namespace engine {
namespace {

using test::ContactLog;
using test::PhysicsSceneTest;

// Puts a static floor or shelf and falling balls in a live scene and checks which contact and
// trigger hooks reach the listeners on both sides of a touch. A ContactLog added before the
// stepping records an entry per hook and runs its onBegin inside the begin hooks, so a test can
// act in the middle of dispatch. Steps then advances the engine one physics step a frame, and the
// test reads the logs back. Entries pile up over the whole test, so later counts include earlier
// touches.
TEST_F(PhysicsSceneTest, ContactHooksFireOncePerBeginOnBothNodes) {
    Node* floor = Floor();
    Node* ball = Ball({1.f, -3.f});
    auto* ballLog = ball->AddComponent<ContactLog>();
    auto* floorLog = floor->AddComponent<ContactLog>();
    StepSeconds(2.f);
    ASSERT_EQ(ballLog->entries.size(), 1u);
    ASSERT_EQ(floorLog->entries.size(), 1u);
    const ContactLog::Entry& heardByBall = ballLog->entries[0];
    const ContactLog::Entry& heardByFloor = floorLog->entries[0];
    EXPECT_EQ(heardByBall.kind, "contact+");
    EXPECT_EQ(heardByFloor.kind, "contact+");
    EXPECT_EQ(heardByBall.other.Get(), floor);
    EXPECT_EQ(heardByBall.otherCollider.Get(), floor->GetComponent<Collider2D>());
    // The floor node has a collider but no Rigidbody2D, so the ball is told of no body on the
    // other side.
    EXPECT_EQ(heardByBall.otherRigidbody.Get(), nullptr);
    EXPECT_EQ(heardByFloor.other.Get(), ball);
    EXPECT_EQ(heardByFloor.otherRigidbody.Get(), ball->GetComponent<Rigidbody2D>());
    // The normal points from the hearer towards the other side.
    EXPECT_NEAR(glm::distance(heardByBall.normal, glm::vec2(0.f, -1.f)), 0.f, 1e-3f);
    EXPECT_NEAR(glm::distance(heardByFloor.normal, glm::vec2(0.f, 1.f)), 0.f, 1e-3f);
    EXPECT_NEAR(heardByBall.point.x, 1.f, 0.02f);
    EXPECT_NEAR(heardByBall.point.y, -6.f, 0.02f);

    // Eight units above the floor the touch is surely over, so a single step must bring the end
    // hooks.
    ball->SetPosition({1.f, 2.f, 0.f});
    Steps(1);
    EXPECT_EQ(ballLog->Count("contact-"), 1);
    EXPECT_EQ(floorLog->Count("contact-"), 1);
    // Two logs with one begin and one end each: 4. A begin repeated while the ball lay still would
    // show up here.
    EXPECT_EQ(ballLog->entries.size() + floorLog->entries.size(), 4u);
}

TEST_F(PhysicsSceneTest, HandlersMayDestroyAnyNodeTheirTouchNames) {
    // Five balls land in the same step; each case destroys from inside a begin hook.
    enum class Who { Self, Other, Everything };
    struct Case {
        const char* what;
        bool onFloor;  // the floor's hook acts, else each ball's
        Who destroys;
        bool deferred;
        size_t ballsLeft;
        int heard;  // touches heard: once each, none after the hearer or its partner has gone
    };
    // When the floor destroys itself in its first hook, the other four touches name a dead node,
    // so 1 is heard and 5 balls remain. Deferred destruction still lets five balls hear theirs.
    const Case cases[] = {
        {"ball destroys itself", false, Who::Self, false, 0, 5},
        {"ball destroys itself later", false, Who::Self, true, 0, 5},
        {"floor destroys what lands", true, Who::Other, false, 0, 5},
        {"floor destroys itself", true, Who::Self, false, 5, 1},
        {"first ball destroys every node", false, Who::Everything, false, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Node* floor = Floor();
        std::vector<Ref<Node>> balls;
        std::vector<Ref<Node>> everyone{floor};
        for (int i = 0; i < 5; ++i) {
            // Centres 2 apart with radius 0.55 leave a gap of 0.9, so the balls never touch one
            // another, and the equal height makes them land together.
            balls.emplace_back(Ball({-4.f + 2.f * static_cast<float>(i), -5.f}));
            everyone.push_back(balls.back());
        }
        int heard = 0;
        // Captures this iteration's locals by reference, so the nodes holding copies of it must be
        // gone before the iteration ends.
        auto act = [&](ContactLog& log, const Contact2D& contact) {
            ++heard;
            auto destroy = [&](Node* node) { c.deferred ? Destroy(node) : DestroyImmediate(node); };
            if (c.destroys == Who::Self) destroy(log.GetNode());
            if (c.destroys == Who::Other) destroy(contact.otherNode.Get());
            if (c.destroys == Who::Everything)
                for (Ref<Node>& node : everyone) destroy(node.Get());
        };
        std::vector<ContactLog*> listeners;
        if (c.onFloor) {
            listeners.push_back(floor->AddComponent<ContactLog>());
        } else {
            for (Ref<Node>& ball : balls) listeners.push_back(ball->AddComponent<ContactLog>());
        }
        // The raw pointers are used before stepping and not after, as a hook may destroy the
        // components they point to.
        for (ContactLog* log : listeners) log->onBegin = act;
        StepSeconds(1.f);
        size_t left = 0;
        for (Ref<Node>& ball : balls) left += ball ? 1 : 0;
        EXPECT_EQ(left, c.ballsLeft);
        EXPECT_EQ(heard, c.heard);
        for (Ref<Node>& node : everyone) DestroyImmediate(node.Get());
        Steps(1);
        EXPECT_EQ(Physics().BodyCount(), 0u);
    }
}

TEST_F(PhysicsSceneTest, TriggersPassThroughUntilSwitchedSolid) {
    Node* shelf = Node::Create("shelf");
    shelf->SetPosition({0.f, -2.f, 0.f});
    auto* box = shelf->AddComponent<BoxCollider2D>();
    box->SetSize({6.f, 0.5f});
    box->SetIsTrigger(true);
    auto* shelfLog = shelf->AddComponent<ContactLog>();
    Node* ball = Ball({0.f, 0.f});
    auto* ballLog = ball->AddComponent<ContactLog>();
    StepSeconds(1.5f);
    // The shelf's underside is at -2.25 and the ball's top is now below -2.45, so it has left the
    // trigger.
    EXPECT_LT(Xy(ball).y, -3.f);
    EXPECT_EQ(ballLog->Count("trigger+"), 1);
    EXPECT_EQ(ballLog->Count("trigger-"), 1);
    EXPECT_EQ(shelfLog->Count("trigger+"), 1);
    EXPECT_EQ(ballLog->Count("contact+"), 0);

    box->SetIsTrigger(false);
    ball->SetPosition({0.f, 0.f, 0.f});
    // Moving the node back is not enough: the speed gained in the first fall has to be cleared
    // too.
    ball->GetComponent<Rigidbody2D>()->SetVelocity({0.f, 0.f});
    StepSeconds(1.5f);
    EXPECT_NEAR(Xy(ball).y, -2.f + 0.25f + 0.55f, 0.02f);
    EXPECT_EQ(ballLog->Count("contact+"), 1);
    EXPECT_EQ(shelfLog->Count("contact+"), 1);

    // Switched to a trigger under a ball at rest (asleep, even), the shelf lets it drop.
    ball->GetComponent<Rigidbody2D>()->Sleep();
    box->SetIsTrigger(true);
    StepSeconds(1.f);
    EXPECT_LT(Xy(ball).y, -3.f);
}

TEST_F(PhysicsSceneTest, SwitchedOffOrInactiveComponentsHearNothing) {
    Node* floor = Floor();
    auto* off = floor->AddComponent<ContactLog>();
    off->SetEnabled(false);
    // Shares the node with the disabled log, so its one entry proves that the touch was dispatched
    // and that the switch works per component.
    auto* on = floor->AddComponent<ContactLog>();
    Ball({0.f, -5.f});
    StepSeconds(1.f);
    EXPECT_EQ(off->entries.size(), 0u);
    EXPECT_EQ(on->Count("contact+"), 1);
}

}  // namespace
}  // namespace engine

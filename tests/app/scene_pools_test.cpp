// The scene's named pools and the pooled particle effects that return themselves.
#include <gtest/gtest.h>

#include "app/easy_pool_mgr.h"
#include "app/effect_ctrl.h"
#include "app/routine_ctrl.h"
#include "engine/async/waits.h"
#include "engine/fx/particle_system.h"
#include "engine/scene/scene_fixture.h"
#include "utils/pool_easy.h"
#include "utils/pool_support.h"

namespace {

using engine::Node;
using engine::ParticleSystem;

/// A component whose routine runs until it is stopped.
class Worker : public engine::Component {
public:
    static void Describe(engine::TypeInfo<Worker>&) {}
    void Begin() { StartRoutine(Run()); }
    engine::Routine Run() {
        for (;;) co_await engine::Seconds(1);
    }
};

class ScenePoolsTest : public engine::SceneTest {
protected:
    ScenePoolsTest() {
        managerNode = Node::Create("Pools");
        // The life is drawn from a range, so the tests below rely on its upper end, 0.5 s.
        AddEffectPool("Spark", engine::MinMaxFloat::Between(0.3f, 0.5f));
        AddEffectPool("Quiet", 0.4f, /*emitting=*/false);
        // Added once the pools hang under its node, so they are there whenever the manager looks
        // for them.
        manager = managerNode->AddComponent<EasyPoolMgr>();
        world = Node::Create("world");
    }

    void AddEffectPool(const std::string& name, engine::MinMaxFloat life, bool emitting = true) {
        Node* holder = Node::Create(name, managerNode);
        Node* templ = Node::Create("fx", holder);
        auto* system = templ->AddComponent<ParticleSystem>();
        // A looping effect would have no end to wait for.
        system->looping = false;
        system->startLifetime = life;
        system->emission.enabled = emitting;
        // The template stays inactive, so it neither plays nor shows by itself.
        templ->SetActive(false);
        // The pool component comes last, when the template it copies from is complete.
        holder->AddComponent<KluvBehaviour::BhvEasyPool>()->initCacheSize = 2;
    }

    // Being in a pool means being inactive and directly under the holder with the pool's name.
    // Both are checked, because a node in use may be switched off as well.
    bool Stored(Node* node, const std::string& pool) const {
        return node && !node->ActiveSelf() && node->Parent() && node->Parent()->Name() == pool;
    }

    Node* managerNode = nullptr;
    Node* world = nullptr;
    EasyPoolMgr* manager = nullptr;
};

TEST_F(ScenePoolsTest, UnknownPoolGivesNothingAndDestroysWhatIsGivenToIt) {
    EXPECT_EQ(EasyPoolMgr::I, manager);
    EXPECT_EQ(manager->GetTarget("Nope"), nullptr);
    Node* stray = Node::Create("stray");
    // The reference becomes empty when the node is destroyed, where the plain pointer would
    // dangle. The frame run below lets the destruction take effect first.
    engine::Ref<Node> ref = stray;
    manager->PutTarget("Nope", stray);
    Frames();
    EXPECT_FALSE(ref);
    Node* spark = manager->GetTarget("Spark");
    ASSERT_NE(spark, nullptr);
    manager->PutTarget("Spark", spark);
    EXPECT_TRUE(Stored(spark, "Spark"));
}

TEST_F(ScenePoolsTest, TwoEffectsReturnSeparatelyAfterTheirOwnDuration) {
    Node* first = EffectCtrl::I().PlayAndAutoRecycle(world, "Spark", {1, 2, 0});
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Parent(), world);
    EXPECT_NEAR(first->Position().x, 1, 1e-5);
    EXPECT_TRUE(first->GetComponent<ParticleSystem>()->IsPlaying());
    Frames(12);  // 0.2 s
    Node* second = EffectCtrl::I().PlayAndAutoRecycle(world, "Spark", {0, 0, 0});
    ASSERT_NE(second, first);
    // At 60 frames a second, 32 frames have passed for the first effect and 20 for the second, so
    // only the first is past 0.5 s.
    Frames(20);  // 0.53 s after the first, 0.33 s after the second
    EXPECT_TRUE(Stored(first, "Spark"));
    EXPECT_FALSE(Stored(second, "Spark"));
    Frames(12);
    EXPECT_TRUE(Stored(second, "Spark"));
}

TEST_F(ScenePoolsTest, EffectWithoutEmissionReturnsAtOnce) {
    // The pool's life of 0.4 s does not count without emission. The duration is 0, and two frames
    // are enough.
    Node* quiet = EffectCtrl::I().PlayAndAutoRecycle(world, "Quiet", {});
    ASSERT_NE(quiet, nullptr);
    Frames(2);
    EXPECT_TRUE(Stored(quiet, "Quiet"));
}

TEST_F(ScenePoolsTest, TimedReturnLeavesANodeThatHasChangedHands) {
    Node* effect = EffectCtrl::I().PlayAndAutoRecycle(world, "Spark", {});
    manager->PutTarget("Spark", effect);
    // Given back early and handed to a new user, which must keep it.
    Node* again = nullptr;
    // The pool may hand out its other stored nodes first, so a few are taken until the same one
    // comes back.
    for (int i = 0; i < 3 && again != effect; ++i) again = manager->GetTarget("Spark");
    ASSERT_EQ(again, effect);
    // The node is now active under the same parent as when the effect began, so the pending return
    // cannot tell the two uses apart by looking at that state.
    again->SetParent(world);
    // 40 frames are about 0.67 s, past the time at which the first use would have been returned.
    Frames(40);
    EXPECT_TRUE(again->ActiveSelf());
    EXPECT_EQ(again->Parent(), world);
}

TEST_F(ScenePoolsTest, TimedReturnAfterTheManagerIsGoneDoesNoHarm) {
    Node* effect = EffectCtrl::I().PlayAndAutoRecycle(world, "Spark", {});
    engine::Ref<Node> ref = effect;
    // Destroyed at once, without waiting for a frame, while the timed return is still pending. The
    // fixture's manager pointers must not be used after this.
    engine::DestroyImmediate(managerNode);
    EXPECT_EQ(EasyPoolMgr::I, nullptr);
    Frames(40);
    EXPECT_FALSE(ref) << "with no pool to go back to, the effect is destroyed";
}

TEST_F(ScenePoolsTest, DurationIsTheLongestEmittingActiveLife) {
    Node* root = Node::Create("root");
    auto* top = root->AddComponent<ParticleSystem>();
    top->startLifetime = 0.5f;
    auto add = [&](const char* name, engine::MinMaxFloat life) {
        auto* system = Node::Create(name, root)->AddComponent<ParticleSystem>();
        system->startLifetime = life;
        return system;
    };
    EXPECT_FLOAT_EQ(EffectCtrl::CalculatePSTime(nullptr), 0);
    EXPECT_FLOAT_EQ(EffectCtrl::CalculatePSTime(top), 0.5f);
    // The larger end counts whichever comes first, here 1.5.
    add("pair", engine::MinMaxFloat::Between(1.5f, 0.2f));
    EXPECT_FLOAT_EQ(EffectCtrl::CalculatePSTime(top), 1.5f);
    add("curve", engine::MinMaxFloat::OfCurve(engine::Curve::Linear(0, 9, 1, 9)));
    EXPECT_FLOAT_EQ(EffectCtrl::CalculatePSTime(top), 1.5f) << "a curve counts 0";
    // Both lives are longer than 1.5, but one system does not emit and the other is inactive, so
    // neither may raise the result.
    add("silent", 4.f)->emission.enabled = false;
    add("hidden", 5.f)->GetNode()->SetActive(false);
    EXPECT_FLOAT_EQ(EffectCtrl::CalculatePSTime(top), 1.5f);
}

TEST_F(ScenePoolsTest, RecolouringChangesEverySecondKeyAndRingsWhole) {
    Node* root = Node::Create("root");
    auto* body = root->AddComponent<ParticleSystem>();
    const glm::vec3 a(1, 0, 0), b(0, 1, 0), c(0, 0, 1), d(1, 1, 0);
    body->colourOverLifetime =
        engine::ColourGradient({{0, a}, {0.3f, b}, {0.6f, c}, {1, d}}, {{0, 0}, {0.5f, 1}, {1, 0}});
    auto* ring = Node::Create("Ring", root)->AddComponent<ParticleSystem>();
    ring->colourOverLifetime = engine::ColourGradient({{0, a}, {1, b}}, {{0, 1}, {1, 0.5f}});
    const glm::vec4 tint(0.2f, 0.4f, 0.6f, 1);
    // In the first system the keys at index 1 and 3 take the tint, while 0 and 2 keep their colour
    // and all keep their time. The one on the node named Ring ends with a single tinted colour
    // key. Alpha keys are left alone in both, so the fading stays.
    EffectCtrl::Recolour(*body, tint);
    EffectCtrl::Recolour(*ring, tint);
    const auto& keys = body->colourOverLifetime->colourKeys;
    ASSERT_EQ(keys.size(), 4u);
    EXPECT_EQ(keys[0].colour, a);
    EXPECT_EQ(keys[1].colour, glm::vec3(tint));
    EXPECT_EQ(keys[2].colour, c);
    EXPECT_EQ(keys[3].colour, glm::vec3(tint));
    EXPECT_FLOAT_EQ(keys[2].time, 0.6f);
    EXPECT_EQ(body->colourOverLifetime->alphaKeys.size(), 3u);
    ASSERT_EQ(ring->colourOverLifetime->colourKeys.size(), 1u);
    EXPECT_EQ(ring->colourOverLifetime->colourKeys[0].colour, glm::vec3(tint));
    EXPECT_FLOAT_EQ(ring->colourOverLifetime->alphaKeys[1].alpha, 0.5f);
}

TEST_F(ScenePoolsTest, ColouredEffectsReturnAfterTheGivenTime) {
    Node* tinted = EffectCtrl::I().PlayWithColorAndAutoRecycle(world, "Spark", {}, 0.2f, 1, 0, 0, 1);
    // This variant sets the start colour, where the one above changes the colour over lifetime.
    Node* started = EffectCtrl::I().PlayWithColorAndAutoRecycleBase1(world, "Spark", {}, 1.f, 0, 1, 0, 1);
    ASSERT_TRUE(tinted && started);
    ASSERT_TRUE(tinted->GetComponent<ParticleSystem>()->colourOverLifetime.has_value());
    EXPECT_EQ(started->GetComponent<ParticleSystem>()->startColour.min, glm::vec4(0, 1, 0, 1));
    // 0.25 s: past the 0.2 s given to the first and well before the 1 s of the second. The first
    // returns before the 0.5 s of its pool, so the given time decides.
    Frames(15);
    EXPECT_TRUE(Stored(tinted, "Spark"));
    EXPECT_FALSE(Stored(started, "Spark"));
}

TEST_F(ScenePoolsTest, OwnerRecordsGiveBackTheirNodesAndStopTheOwnersWork) {
    auto* owner = world->AddComponent<Worker>();
    owner->Begin();
    Node* a = manager->GetTarget("Spark");
    Node* b = manager->GetTarget("Spark");
    Node* c = manager->GetTarget("Quiet");
    // The node is recorded under its owner and its pool, which is what Remove and Clear go by.
    for (auto [pool, node] : {std::pair{"Spark", a}, {"Spark", b}, {"Quiet", c}}) {
        node->SetParent(world);
        RoutineCtrl::I().Add(owner, pool, node);
    }
    RoutineCtrl::I().Remove(owner, "Spark", a);
    EXPECT_TRUE(Stored(a, "Spark"));
    RoutineCtrl::I().Remove(owner, "Quiet", a);  // not recorded there: nothing
    // b goes back by another road and out to a new user before the owner is cleared.
    manager->PutTarget("Spark", b);
    Node* other = manager->GetTarget("Spark");
    // The check below means something only if the very same node went out again.
    ASSERT_EQ(other, b);
    other->SetParent(world);
    RoutineCtrl::I().Clear(owner);
    // The worker's routine never ends by itself, so a count of 0 shows that Clear stopped it.
    EXPECT_EQ(owner->RoutineCount(), 0u);
    EXPECT_TRUE(Stored(c, "Quiet"));
    EXPECT_FALSE(Stored(b, "Spark")) << "the new user keeps it";
    // The owner's entry and its pool entry remain with nothing in them; at would throw if either
    // were gone.
    EXPECT_TRUE(RoutineCtrl::I().recordInfo.at(owner).at("Spark").empty());
}

}  // namespace

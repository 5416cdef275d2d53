// Toasts rising and returning to their pools, and the pooled particle player.
#include <gtest/gtest.h>

#include <vector>

#include "engine/fx/particle_system.h"
#include "engine/scene/scene_fixture.h"
#include "engine/ui/canvas_group.h"
#include "ui_kit/tips/bhv_particle.h"
#include "ui_kit/tips/named_pools.h"
#include "ui_kit/tips/toast_tips.h"
#include "utils/pool_easy.h"
#include "utils/pool_support.h"

namespace {

using engine::Node;

// A pool here is a node whose child is the inactive template, with the pool component on the node
// itself.
class ToastTest : public engine::SceneTest {
protected:
    /// A pool node named `name` whose template carries `build`'s components.
    template <class Build>
    KluvBehaviour::BhvEasyPool* MakePool(const char* name, Build build) {
        // The pool component is added last, when the template is already complete and inactive.
        Node* poolNode = Node::Create(name);
        Node* templ = Node::Create("item", poolNode);
        build(templ);
        templ->SetActive(false);
        return poolNode->AddComponent<KluvBehaviour::BhvEasyPool>();
    }
    // The pool has to carry MsgTip's own pool name, since a finished tip gives that name when it
    // returns itself.
    KluvBehaviour::BhvEasyPool* TipPool() {
        return MakePool(MsgTip::kPoolName, [](Node* templ) {
            templ->AddComponent<engine::CanvasGroup>();
            templ->AddComponent<MsgTip>();
        });
    }
    // Converts to frames at 60 a second. Adding 0.5 rounds to the nearest frame, so a product just
    // under a whole number does not lose one.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60 + 0.5f)); }
};

TEST_F(ToastTest, TwoTipsRiseOnTheirOwnNodesAndAreGoneAfterTheirTime) {
    auto* pool = TipPool();
    Node* first = pool->Get();
    Node* second = pool->Get();
    ASSERT_NE(first, second);
    first->GetComponent<MsgTip>()->Msg("one");
    second->GetComponent<MsgTip>()->Msg("two");
    // At 1.8 s the rise is complete but the tips are still out; by 1.95 s both must be back on the
    // pool's stack.
    Seconds(1.8f);
    for (Node* tip : {first, second}) {
        EXPECT_TRUE(tip->ActiveSelf());
        EXPECT_NEAR(tip->LocalPosition().y, 200.f, 1e-3f);
    }
    Seconds(0.15f);
    for (Node* tip : {first, second}) {
        EXPECT_FALSE(tip->ActiveSelf());
        EXPECT_TRUE(KluvUtils::StackHolds(pool->stack, tip));
    }
}

TEST_F(ToastTest, ATipTakenAgainAtOnceIsNotDimmedByItsLastFade) {
    // A return that keeps the node's tweens running, as a pool of another kind may.
    std::vector<Node*> returned;
    // No pool component exists in this test: the callback takes the return, and the lines after
    // the first showing play the part of taking the tip out again.
    KluvUI::SetPoolReturn([&](std::string_view pool, Node* node) {
        EXPECT_EQ(pool, MsgTip::kPoolName);
        KluvUtils::CountPoolMove(node);
        node->SetActive(false);
        returned.push_back(node);
    });
    Node* tip = Node::Create("tip");
    auto* group = tip->AddComponent<engine::CanvasGroup>();
    tip->AddComponent<MsgTip>()->Msg("first");
    Seconds(1.95f);
    ASSERT_EQ(returned.size(), 1u);

    KluvUtils::CountPoolMove(tip);
    tip->SetActive(true);
    tip->GetComponent<MsgTip>()->Msg("again");
    // Alpha must still be 1 this early in the second showing; a fade left over from the first
    // would have lowered it.
    Seconds(0.2f);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.f);
    // 0.2 s and 1.75 s make 1.95 s again, the time the first showing needed to return.
    Seconds(1.75f);
    EXPECT_EQ(returned.size(), 2u);
}

TEST_F(ToastTest, AFlyingToastMovesByItsOffsetAndReturnsToItsPool) {
    auto* pool = MakePool("Coins", [](Node* templ) {
        templ->AddComponent<engine::CanvasGroup>();
        templ->AddComponent<UITipsFly>()->posOffset = {0, 50, 0};
    });
    Node* toast = pool->Get();
    // Set before Fly, because the offset is added to where the toast stands: y 20 plus 50 ends at
    // 70.
    toast->SetLocalPosition({10, 20, 0});
    toast->GetComponent<UITipsFly>()->Fly("Coins");
    Seconds(1.8f);
    EXPECT_NEAR(toast->LocalPosition().y, 70.f, 1e-3f);
    Seconds(0.15f);
    EXPECT_FALSE(toast->ActiveSelf());
    EXPECT_TRUE(KluvUtils::StackHolds(pool->stack, toast));
}

// Derives from ToastTest only for its pool and timing helpers.
class ParticleTest : public ToastTest {
protected:
    static void AddSystem(Node* node, engine::MinMaxFloat lifetime, bool emits = true) {
        auto* system = node->AddComponent<engine::ParticleSystem>();
        // With this off, the playing seen in a test comes from the player's Play and not from the
        // system starting itself.
        system->playOnAwake = false;
        system->startLifetime = lifetime;
        system->emission.enabled = emits;
    }
};

TEST_F(ParticleTest, LengthIsTheLongestLifetimeOfTheSystemsThatEmit) {
    Node* effect = Node::Create("effect");
    AddSystem(effect, 0.8f);
    // A range counts with its upper bound, so this child gives 1.2 s and beats the root's 0.8 s.
    // The 5 s system does not count because its emission is off.
    AddSystem(Node::Create("sparks", effect), engine::MinMaxFloat::Between(0.3f, 1.2f));
    AddSystem(Node::Create("off", effect), 5.f, false);
    auto* player = effect->AddComponent<KluvBehaviour::BhvParticle>();
    EXPECT_FLOAT_EQ(player->particleMaxTime(), 1.2f);
    EXPECT_EQ(effect->GetComponent<engine::ParticleSystem>()->scalingMode, engine::ScalingMode::Hierarchy);

    Node* curves = Node::Create("curves");
    // A lifetime given as a curve adds nothing to the maximum, whatever values the curve reaches.
    AddSystem(curves, engine::MinMaxFloat::OfCurve(engine::Curve::Linear(0, 0, 1, 3)));
    EXPECT_FLOAT_EQ(curves->AddComponent<KluvBehaviour::BhvParticle>()->particleMaxTime(), 0.f);
}

TEST_F(ParticleTest, TheEffectEndsItsNodeAsItsTypeSays) {
    auto* pool = MakePool("Burst", [](Node* templ) {
        // A 0.5 s delay and a 1 s lifetime put the start at 0.5 s and the end at 1.5 s. The checks
        // fall 0.05 s either side of each: 0.45, 0.55, 1.45 and 1.55 s.
        AddSystem(templ, 1.f);
        templ->AddComponent<KluvBehaviour::BhvParticle>()->delayPlayTime = 0.5f;
    });
    Node* pooled = pool->Get();
    pooled->GetComponent<KluvBehaviour::BhvParticle>()->Play("Burst");
    Seconds(0.45f);
    EXPECT_FALSE(pooled->GetComponent<engine::ParticleSystem>()->IsPlaying());
    Seconds(0.1f);
    EXPECT_TRUE(pooled->GetComponent<engine::ParticleSystem>()->IsPlaying());
    Seconds(0.9f);
    EXPECT_TRUE(pooled->ActiveSelf());
    Seconds(0.1f);
    EXPECT_FALSE(pooled->ActiveSelf());  // cut off after its longest lifetime though it still emits
    EXPECT_TRUE(KluvUtils::StackHolds(pool->stack, pooled));

    using Type = KluvBehaviour::E_ParticleType;
    struct Case {
        Type type;
        const char* pool;
        bool alive;
    };
    // Visible only deactivates the node and Destroy removes it. Pool with a name that matches no
    // pool also destroys the node, so it is not left behind in the scene.
    for (auto [type, poolName, alive] : {Case{Type::Visible, "Burst", true},
                                         {Type::Destroy, "Burst", false},
                                         {Type::Pool, "NoSuchPool", false}}) {
        Node* node = Node::Create("fx");
        AddSystem(node, 0.2f);
        auto* player = node->AddComponent<KluvBehaviour::BhvParticle>();
        player->particleType = type;
        // The reference turns false once the node is destroyed, which the raw pointer cannot show.
        engine::Ref<Node> watch(node);
        player->Play(poolName);
        Seconds(0.3f);
        // Has to be an ASSERT: if a node expected to survive were gone, the next line would use a
        // dangling pointer.
        ASSERT_EQ(static_cast<bool>(watch), alive) << int(type);
        if (alive) EXPECT_FALSE(node->ActiveSelf());
    }
}

}  // namespace

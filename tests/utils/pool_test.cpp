/*
 * Checks the node pools, the components that end a node's life, and the particle controller that
 * returns effects to a pool. Nodes are taken with Get and handed back with Put, by PutAll or by a
 * timer; a stored node is hidden, sits under the pool's node and is on its stack. Probe components
 * count the pool's hook calls, and the log sink keeps the lines above Info for tests of refused
 * calls. Time passes only through simulated frames, so a test checks a node shortly before and
 * after its deadline. Destroyed nodes go at the end of a frame, hence the extra frames before some
 * checks.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/fx/particle_system.h"
#include "engine/scene/scene_fixture.h"
#include "engine/tween/tweens.h"
#include "utils/events/global_event.h"
#include "utils/pool_components.h"
#include "utils/pool_easy.h"
#include "utils/pool_lifetimes.h"
#include "utils/pool_node.h"
#include "utils/pool_particles_ctrl.h"

namespace glm {
// For test messages; found by argument-dependent lookup.
inline std::ostream& operator<<(std::ostream& out, const vec3& v) {
    return out << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}
}  // namespace glm

namespace KluvBehaviour {
namespace {

using engine::Node;

/// Counts what a pool of its kind tells it.
template <class Hook>
class HookProbe : public engine::Component, public Hook {
public:
    static void Describe(engine::TypeInfo<HookProbe>&) {}
    int gets = 0, puts = 0;
    bool activeAtPut = false;
    void OnRecycleGet() override { ++gets; }
    void OnRecyclePut() override {
        ++puts;
        // Noted during the hook, to show that the node is still active when it is told and is
        // hidden afterwards.
        activeAtPut = GetNode()->ActiveSelf();
    }
};
using EasyProbe = HookProbe<BhvEasyPool::IPoolRecycle>;
using PlainProbe = HookProbe<KluvUtils::IPoolRecycle>;

bool Near(const glm::vec3& a, const glm::vec3& b) { return glm::all(glm::epsilonEqual(a, b, 1e-4f)); }

class PoolTest : public engine::SceneTest {
protected:
    PoolTest() {
        // The names must be registered before a scene or template text that uses them is loaded,
        // as the first pool test does.
        RegisterPoolComponents();
        engine::TypeRegistry::Register<EasyProbe>("EasyProbe");
        engine::TypeRegistry::Register<PlainProbe>("PlainProbe");
        engine::Log::SetSink([this](engine::LogLevel level, std::string_view text) {
            if (level != engine::LogLevel::Info) lines.emplace_back(text);
        });
    }
    ~PoolTest() override { engine::Log::SetSink({}); }

    /// A pool at (10, 0, 0) whose template "Coin" stands at local (1, 2, 0), scaled 2.
    BhvEasyPool* MakePool(int initCacheSize, const std::string& name = "pool") {
        Node* holder = Node::Create(name);
        // Kept inactive while it is built, so the pool wakes at the last step, when its template
        // child and its cache size are in place.
        holder->SetActive(false);
        holder->SetPosition({10, 0, 0});
        Node* coin = Node::Create("Coin", holder);
        coin->SetLocalPosition({1, 2, 0});
        coin->SetLocalScale({2, 2, 2});
        coin->AddComponent<EasyProbe>();
        auto* pool = holder->AddComponent<BhvEasyPool>();
        pool->initCacheSize = initCacheSize;
        holder->SetActive(true);
        return pool;
    }
    // Turns seconds into frames at 60 a second: 0.25 gives 15. Rounding keeps a product just below
    // a whole number from losing a frame.
    void Run(double seconds) { Frames(static_cast<int>(std::lround(seconds * 60))); }
    // A node counts as stored when three things hold together: it is hidden, it is a direct child
    // of the pool's node, and it is on the stack.
    bool Stored(BhvEasyPool* pool, Node* node) {
        return !node->ActiveSelf() && node->Parent() == pool->GetNode() &&
               KluvUtils::StackHolds(pool->stack, node);
    }
    bool Logged(const std::string& part) const {
        for (auto& line : lines)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    std::vector<std::string> lines;
};

TEST_F(PoolTest, WakeFillsFromTheFirstChildAndATakeStandsWhereTheTemplateStands) {
    // The pool is given no settings, so it runs on its defaults. Both nodes are turned, so a taken
    // copy must match the combined rotation and not just its own 30 degrees.
    assets["scenes/Pools"] = R"({"nodes": [{"name": "pool", "pos": [10, 0, 0], "rot": 90, "BhvEasyPool": {},
        "children": [{"name": "Coin", "pos": [1, 2, 0], "rot": 30, "scale": [2, 2, 2], "EasyProbe": {}}]}]})";
    ASSERT_TRUE(engine->Scenes().LoadScene("Pools"));
    Frames();
    Node* holder = engine->Scenes().FindNode("pool");
    auto* pool = holder->GetComponent<BhvEasyPool>();
    Node* templ = holder->GetChild(0);
    ASSERT_EQ(pool->cloneObject.Get(), templ);
    EXPECT_FALSE(templ->ActiveSelf());
    EXPECT_EQ(holder->ChildCount(), 5u);  // the template and four stored copies
    EXPECT_EQ(pool->stack.size(), 4u);
    // The template counts towards the cache size: 5 means the template and 4 copies.
    EXPECT_EQ(pool->cacheCount, 5);
    // Stored copies carry the suffix, and Get takes it off, as the name check further down shows.
    for (auto& stored : pool->stack) EXPECT_EQ(stored->Name(), "Coin(Clone)");

    Node* taken = pool->Get();
    ASSERT_NE(taken, nullptr);
    EXPECT_NE(taken, templ);
    EXPECT_TRUE(taken->ActiveInHierarchy());
    EXPECT_EQ(taken->Name(), "Coin");
    EXPECT_TRUE(Near(taken->Position(), templ->Position())) << taken->Position();
    // A quaternion and its negative are the same rotation, so the dot product may be 1 or -1.
    EXPECT_NEAR(std::abs(glm::dot(taken->Rotation(), templ->Rotation())), 1.f, 1e-5f);
    EXPECT_TRUE(Near(taken->LocalScale(), {2, 2, 2}));
    EXPECT_EQ(taken->GetComponent<EasyProbe>()->gets, 1);
    EXPECT_EQ(pool->stack.size(), 3u);
}

TEST_F(PoolTest, LastStoredComesFirstAndStoringTwiceDoesNothing) {
    // With a size of 1 the template fills the whole cache. The stack starts empty, and both takes
    // below have to clone.
    BhvEasyPool* pool = MakePool(1);
    Node* templ = pool->cloneObject.Get();
    Node* a = pool->Get();
    Node* b = pool->Get();
    ASSERT_TRUE(a && b && a != b);
    EXPECT_EQ(a->Name(), "Coin");  // cloned on demand, named without "(Clone)"
    Node* elsewhere = Node::Create("elsewhere");
    // Moved away first, so the check for being stored also shows that Put brings a node back under
    // the pool.
    a->SetParent(elsewhere);
    pool->Put(a);
    pool->Put(b);
    // The node is already on the stack, so this neither adds an entry nor calls the hook: the
    // stack stays at 2 and puts at 1.
    pool->Put(a);
    EXPECT_EQ(pool->stack.size(), 2u);
    EXPECT_EQ(a->GetComponent<EasyProbe>()->puts, 1);
    EXPECT_TRUE(a->GetComponent<EasyProbe>()->activeAtPut);
    EXPECT_TRUE(Stored(pool, a));
    // b was stored after a, as the repeated Put of a did not move it to the top.
    EXPECT_EQ(pool->Get(), b);
    EXPECT_EQ(pool->Get(), a);

    // Neither nothing nor the template is stored; a stored node destroyed from outside is skipped.
    pool->Put(nullptr);
    pool->Put(templ);
    pool->Put(pool->GetNode());
    EXPECT_TRUE(pool->stack.empty());
    pool->Put(a);
    engine::Destroy(a);  // goes at the end of the frame
    // The node is still in memory here, as the frame has not ended. Get must notice that it is
    // doomed, drop it and clone a new one.
    Node* fresh = pool->Get();
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, a);
    EXPECT_NE(fresh, templ);
}

TEST_F(PoolTest, StoringEndsTheTweensOfTheNodeAndItsChildrenOnly) {
    BhvEasyPool* pool = MakePool(2);
    Node* taken = pool->Get();
    Node* glow = Node::Create("glow", taken);
    Node* bystander = Node::Create("bystander");
    engine::tween::Move(taken, {0, 10, 0}, 1).SetEase(engine::Ease::Linear);
    engine::tween::Scale(glow, 3.f, 1);
    engine::tween::MoveX(bystander, 10, 1).SetId(engine::TweenId("other"));
    // This tween moves no node and is tied to the taken one by its id alone, so storing has to end
    // tweens by id as well.
    engine::tween::Virtual(0.f, 1.f, 1, [](float) {}).SetId(engine::TweenId(taken));
    Run(0.25);
    pool->Put(taken);
    // Read after the Put, which may itself move the node. A tween still running would shift it
    // during the next half second.
    const glm::vec3 where = taken->Position();
    const glm::vec3 glowScale = glow->LocalScale();
    Run(0.5);
    EXPECT_TRUE(Near(taken->Position(), where));
    EXPECT_TRUE(Near(glow->LocalScale(), glowScale));
    EXPECT_FALSE(engine::tween::IsTweening(engine::TweenId(taken)));
    // Only 0.75 s of its 1 s have passed, so the foreign tween must still be running.
    EXPECT_TRUE(engine::tween::IsTweening(engine::TweenId("other")));
}

TEST_F(PoolTest, DelayedPutSparesANodeStoredAndTakenAgainMeanwhile) {
    struct Case {
        bool retakenMeanwhile;
        bool storedAtEnd;
    };
    for (auto [retaken, storedAtEnd] : {Case{false, true}, Case{true, false}}) {
        BhvEasyPool* pool = MakePool(2, "pool" + std::to_string(retaken));
        Node* taken = pool->Get();
        pool->Put(taken, 0.5f);
        if (retaken) {
            // Stores the node while the delayed Put is still pending. The pending one belongs to
            // the earlier use and must not take the node from its new user.
            pool->Put(taken);
            ASSERT_EQ(pool->Get(), taken);  // the same node, now with a new user
        }
        Run(0.4);
        EXPECT_TRUE(taken->ActiveSelf()) << retaken;
        // Brings the total to 0.6 s, past the delay of 0.5 s.
        Run(0.2);
        EXPECT_EQ(Stored(pool, taken), storedAtEnd) << retaken;
    }
}

TEST_F(PoolTest, PutAllStoresTheActiveChildrenOnly) {
    BhvEasyPool* pool = MakePool(3);
    std::vector<Node*> taken{pool->Get(), pool->Get(), pool->Get()};
    // Taken like the others but moved to another parent, so PutAll, which goes through the pool's
    // children, does not reach it. The template is a child too, but an inactive one.
    Node* away = pool->Get();
    away->SetParent(Node::Create("board"));
    pool->PutAll();
    EXPECT_EQ(pool->stack.size(), 3u);
    for (Node* node : taken) EXPECT_TRUE(Stored(pool, node));
    EXPECT_TRUE(away->ActiveSelf());
    EXPECT_FALSE(KluvUtils::StackHolds(pool->stack, pool->cloneObject.Get()));
}

TEST_F(PoolTest, InitCopiesAGivenTemplateAndClearAllLeavesOnlyTheTemplate) {
    assets["templates/fx/spark"] = R"json({"name": "spark(Clone)", "active": false, "scale": [3, 3, 3]})json";
    Node* spark = engine::Instantiate("fx/spark");
    ASSERT_NE(spark, nullptr);
    // The node is active and has no child, so the pool wakes at once without a template, and Get
    // can give nothing until Init supplies one.
    auto* empty = Node::Create("empty")->AddComponent<BhvEasyPool>();  // wakes with nothing to copy
    EXPECT_EQ(empty->Get(), nullptr);
    EXPECT_TRUE(Logged("template"));
    empty->Init(spark, 3);
    // The template stays outside this pool, so a count of 3 makes three stored copies, where a
    // pool that wakes with its own template would make two.
    EXPECT_EQ(empty->GetNode()->ChildCount(), 3u);
    EXPECT_EQ(empty->stack.size(), 3u);
    // Copies made by Init have no suffix even while stored, unlike those a pool makes when it
    // wakes.
    for (Node* copy : empty->GetNode()->Children()) EXPECT_EQ(copy->Name(), "spark");
    EXPECT_TRUE(Near(empty->Get()->LocalScale(), {3, 3, 3}));

    BhvEasyPool* pool = MakePool(4);
    // A node in use under the pool is destroyed by ClearAll as well, which the child count of 1
    // below proves.
    pool->Get();
    pool->ClearAll();
    EXPECT_TRUE(pool->stack.empty());
    // The destroyed children leave at the end of the frame, so they can't be counted before it.
    Frames();
    ASSERT_EQ(pool->GetNode()->ChildCount(), 1u);
    EXPECT_EQ(pool->GetNode()->GetChild(0), pool->cloneObject.Get());
    EXPECT_NE(pool->Get(), nullptr);
}

TEST_F(PoolTest, FillChildStoresTheExtraChildrenAndAddsTheMissingOnesInPlace) {
    struct Case {
        int start, maxCount;
    };
    // From 5 to 3 the last two are stored, from 1 to 3 two are added, at 3 nothing changes, and a
    // target of 0 stores them all.
    for (auto [start, maxCount] : {Case{5, 3}, Case{1, 3}, Case{3, 3}, Case{2, 0}}) {
        BhvEasyPool* pool = MakePool(1, "pool" + std::to_string(start) + std::to_string(maxCount));
        Node* layout = Node::Create("layout");
        layout->SetPosition({-4, 7, 0});
        std::vector<Node*> before;
        for (int i = 0; i < start; ++i) {
            before.push_back(pool->Get());
            before.back()->SetParent(layout, false);
        }
        pool->FillChild(layout, maxCount);
        // Checked without running a frame: surplus children must leave the layout at once, as they
        // are stored and not destroyed.
        ASSERT_EQ(layout->ChildCount(), static_cast<size_t>(maxCount)) << start << " to " << maxCount;
        for (int i = maxCount; i < start; ++i) EXPECT_TRUE(Stored(pool, before[i])) << i;
        for (int i = 0; i < std::min(start, maxCount); ++i) EXPECT_EQ(layout->GetChild(i), before[i]);
        for (int i = start; i < maxCount; ++i) {
            Node* added = layout->GetChild(i);
            EXPECT_TRUE(added->ActiveSelf());
            EXPECT_EQ(added->Name(), "Coin");
            // The template's local place is kept under the new parent. With the layout at (-4, 7,
            // 0) the added node stands at (-3, 9, 0) in the world.
            EXPECT_TRUE(Near(added->LocalPosition(), {1, 2, 0})) << added->LocalPosition();
        }
    }
    BhvEasyPool* pool = MakePool(2, "lonely");
    pool->FillChild(nullptr, 3);
    EXPECT_TRUE(Logged("layout"));
    // A missing layout is logged and takes nothing from the pool, so the one copy made at wake is
    // still there.
    EXPECT_EQ(pool->stack.size(), 1u);
}

TEST_F(PoolTest, RecycleReturnsToThePoolAboveOrDestroysOrNeverActs) {
    enum class End { Never, Stored, Destroyed };
    struct Case {
        float lifeTimeMax;
        bool underPool;
        End end;
    };
    // A maximum of 0 means no limit. With 0.5 s the node goes to the pool above it, or is
    // destroyed when there is none.
    for (auto [lifeTimeMax, underPool, end] :
         {Case{0, true, End::Never}, Case{0.5f, true, End::Stored}, Case{0.5f, false, End::Destroyed}}) {
        BhvEasyPool* pool = MakePool(1, "pool" + std::to_string(static_cast<int>(end)));
        Node* node = underPool ? pool->Get() : Node::Create("loose");
        node->AddComponent<BhvEasyRecycle>()->ResetLifeTime(lifeTimeMax);
        // Turns false once the node is gone, so the raw pointer is used below only while it still
        // points to something.
        engine::Ref<Node> ref(node);
        Run(0.4);
        ASSERT_TRUE(ref);
        EXPECT_TRUE(node->ActiveSelf());
        Run(2);
        EXPECT_EQ(!ref, end == End::Destroyed) << static_cast<int>(end);
        if (ref) EXPECT_EQ(Stored(pool, node), end == End::Stored) << static_cast<int>(end);
    }
}

TEST_F(PoolTest, RecycleCountsAFullLifeOnEveryTake) {
    BhvEasyPool* pool = MakePool(1);
    // Added to the template after the pool woke. This works because a pool of size 1 has no stored
    // copies that would lack the component.
    pool->cloneObject->AddComponent<BhvEasyRecycle>()->lifeTimeMax = 0.5f;
    Node* taken = pool->Get();
    Run(0.3);
    pool->Put(taken);  // stored early by hand
    ASSERT_EQ(pool->Get(), taken);
    // In all 0.7 s of use, more than the limit of 0.5 s, but only 0.4 s of it since the last take.
    Run(0.4);
    EXPECT_TRUE(taken->ActiveSelf());  // the spent 0.3 s did not come along
    Run(0.2);
    EXPECT_TRUE(Stored(pool, taken));
}

TEST_F(PoolTest, LifeTimeHidesOnEveryRunAndCountsAgainWhenShownOrDestroysOnce) {
    Node* hidden = Node::Create("hidden");
    auto* hide = hidden->AddComponent<BhvLifeTime>();
    hide->destoryMode = DestoryMode::Hide;
    hide->lifeTimeMax = 0.5f;
    // The component was added before its limit was set, so the running count has to be loaded
    // again. The second half of the test sets both fields instead.
    hide->ResetLifeTime();
    int ends = 0;
    hide->onLifeTimeEnd.AddListener([&] { ++ends; });
    Run(0.7);
    EXPECT_FALSE(hidden->ActiveSelf());
    EXPECT_EQ(ends, 1);
    // Showing the node starts a full count again: visible after 0.4 s, hidden by 0.7 s, and the
    // end event fires a second time.
    hidden->SetActive(true);
    Run(0.4);
    EXPECT_TRUE(hidden->ActiveSelf());
    Run(0.3);
    EXPECT_FALSE(hidden->ActiveSelf());
    EXPECT_EQ(ends, 2);

    Node* doomed = Node::Create("doomed");
    auto* life = doomed->AddComponent<BhvLifeTime>();
    // The mode is left at its default, which destroys the node and so ends it once.
    life->lifeTimeMax = life->lifeTime = 0.5f;
    int doomedEnds = 0;
    life->onLifeTimeEnd.AddListener([&] { ++doomedEnds; });
    engine::Ref<Node> ref(doomed);
    Run(1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(doomedEnds, 1);
}

TEST_F(PoolTest, PlainPoolTakesItsParentsFirstChildAndKeepsNames) {
    Node* parent = Node::Create("gems");
    Node* gem = Node::Create("Gem", parent);
    gem->AddComponent<PlainProbe>();
    // No template is given, so the parent's first child becomes one. Here the count asks for
    // copies beside the template: 2 stored, and a cache count of 3.
    KluvUtils::NodePool pool(nullptr, parent, 2);
    EXPECT_EQ(pool.cloneObject.Get(), gem);
    EXPECT_FALSE(gem->ActiveSelf());
    EXPECT_EQ(pool.stack.size(), 2u);
    EXPECT_EQ(pool.cacheCount, 3);
    Node* taken = pool.Get();
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(taken->Name(), "Gem(Clone)");
    EXPECT_TRUE(taken->ActiveSelf());
    EXPECT_EQ(taken->GetComponent<PlainProbe>()->gets, 1);
    pool.Put(taken);
    pool.Put(taken);
    EXPECT_EQ(pool.stack.size(), 2u);
    // The first count comes from storing the fresh copy, the second from the first Put above. The
    // repeated Put adds none.
    EXPECT_EQ(taken->GetComponent<PlainProbe>()->puts, 2);  // stored when made, and once again
    engine::Ref<Node> stored(taken);
    pool.Clear(true);
    Frames();
    EXPECT_FALSE(stored);
    EXPECT_TRUE(pool.stack.empty());

    KluvUtils::NodePool bare(nullptr, nullptr);
    EXPECT_EQ(bare.Get(), nullptr);
    EXPECT_TRUE(Logged("CloneObject Is Null!"));
    // There is neither a template nor a parent here, and PutAll must cope with having no children
    // to go through.
    bare.PutAll();
}

class ParticlesCtrlTest : public PoolTest {
protected:
    /// A one-shot burst whose particles live 0.2 s, not playing until told to.
    BhvParticlesCtrl* MakeEffect(Node* parent, const std::string& name = "Spark") {
        Node* node = Node::Create(name, parent);
        // Inactive until the system and its controller are fully set up, so neither wakes with
        // default values.
        node->SetActive(false);
        auto* system = node->AddComponent<engine::ParticleSystem>();
        system->playOnAwake = false;
        system->duration = 0.2f;
        system->startLifetime = 0.2f;
        system->startSpeed = 0.f;
        system->emission.rateOverTime = 0.f;
        system->emission.bursts.push_back({});
        system->emission.bursts.back().count = 3;
        auto* ctrl = node->AddComponent<BhvParticlesCtrl>();
        node->SetActive(true);
        // Notes the engine time of the stop, against which the tests measure what the controller
        // does next. It stays empty if the system never stops by itself.
        system->onStopped.AddListener([this] { stoppedAt = engine->GetTime().time; });
        return ctrl;
    }

    std::optional<double> stoppedAt;
};

TEST_F(ParticlesCtrlTest, EffectOfTheManagerPostsItsNameWhenItStopsOrOnceItHasShrunk) {
    struct Case {
        bool fade;
        float fadeTime;
        double delay;
    };
    // Without fading the post comes with the stop, with fading it comes fadeTime later, and a fade
    // of 0 s posts at once.
    for (auto [fade, fadeTime, delay] : {Case{false, 0.5f, 0}, Case{true, 0.5f, 0.5}, Case{true, 0, 0}}) {
        stoppedAt.reset();
        std::vector<std::pair<double, std::string>> posts;
        BhvParticlesCtrl* heard = nullptr;
        KluvEvents::GlobalDelegate<BhvParticlesCtrl*, std::string> ear(
            &posts, [&](BhvParticlesCtrl* ctrl, std::string name) {
                heard = ctrl;
                posts.emplace_back(engine->GetTime().time, name);
            });
        KluvEvents::GlobalEvent::AddListener(BhvParticlesCtrl::PutParticlesEvent, ear);
        BhvParticlesCtrl* ctrl =
            MakeEffect(nullptr, "Burst" + std::to_string(fade) + std::to_string(fadeTime));
        ctrl->fromEffectManager = true;
        ctrl->FadeAnimation = fade;
        ctrl->fadeTime = fadeTime;
        // Reset comes last because it starts the effect, which must already see the settings
        // above.
        ctrl->SetLoop(false).Reset();
        Run(1.5);
        // The listener refers to variables of this loop pass, so it has to be gone from the global
        // event before they are.
        KluvEvents::GlobalEvent::RemoveListener(BhvParticlesCtrl::PutParticlesEvent, ear);
        ASSERT_TRUE(stoppedAt) << fade;
        ASSERT_EQ(posts.size(), 1u) << fade << fadeTime;
        EXPECT_EQ(heard, ctrl);
        EXPECT_EQ(posts[0].second, ctrl->GetNode()->Name());
        // Allows two and a half frames, as the stop, the shrinking and the post may fall in
        // neighbouring frames.
        EXPECT_NEAR(posts[0].first - *stoppedAt, delay, 2.5 / 60) << fade << fadeTime;
        if (delay > 0) EXPECT_TRUE(Near(ctrl->GetNode()->LocalScale(), {0, 0, 0}));
    }
}

TEST_F(ParticlesCtrlTest, StoppedEffectGoesToThePoolAboveUnlessToldNotTo) {
    struct Case {
        bool recycle, autoRecycle, stored;
    };
    // Both switches must be on for the effect to be stored; either one turned off leaves it where
    // it is.
    for (auto [recycle, autoRecycle, stored] :
         {Case{true, true, true}, Case{false, true, false}, Case{true, false, false}}) {
        BhvEasyPool* pool = MakePool(1, "fx" + std::to_string(recycle) + std::to_string(autoRecycle));
        // Made directly under the pool's node and never taken from the pool. Lying below a pool is
        // enough for it to be stored there.
        BhvParticlesCtrl* ctrl = MakeEffect(pool->GetNode());
        ctrl->recycle = recycle;
        ctrl->SetLoop(false).SetAutoRecycle(autoRecycle).Reset();
        Run(1);
        EXPECT_EQ(Stored(pool, ctrl->GetNode()), stored) << recycle << autoRecycle;
    }
}

TEST_F(ParticlesCtrlTest, LifeTimeEndsALoopingEffectButNotItsNextTake) {
    BhvEasyPool* pool = MakePool(1);
    BhvParticlesCtrl* ctrl = MakeEffect(pool->GetNode());
    Node* node = ctrl->GetNode();
    // A looping system does not stop by itself, so the lifetime of 0.3 s is what ends it, between
    // the checks at 0.2 and 0.4 s.
    ctrl->SetLoop(true).SetLifeTime(0.3f).Reset();
    Run(0.2);
    EXPECT_TRUE(node->ActiveSelf());
    Run(0.2);
    EXPECT_TRUE(Stored(pool, node));
    EXPECT_FALSE(stoppedAt);  // a looping system never stopped by itself

    ASSERT_EQ(pool->Get(), node);
    ctrl->SetLifeTime(0.3f).Reset();
    Run(0.1);
    pool->Put(node);  // back early; its next user sets no time
    ASSERT_EQ(pool->Get(), node);
    // Runs well past the 0.3 s set by the previous user, whose leftover time must not end this
    // use.
    Run(0.5);
    EXPECT_TRUE(node->ActiveSelf());
}

}  // namespace
}  // namespace KluvBehaviour

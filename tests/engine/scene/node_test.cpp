/*
 * Exercises nodes and components in a running engine: lifecycle order, per-frame hooks,
 * destruction, parenting, cloning, searches, messages and coroutines. Two helper components write
 * what happens to them into shared logs, and the tests compare those logs as whole lists, so an
 * extra or misplaced call fails too. Static pointers connect the helpers to a log owned by the
 * fixture or the test and must be cleared before that log dies. Time moves only by Frames(n), at
 * 60 frames a second, which is why delays are checked by counting frames.
 */
#include <glm/gtc/epsilon.hpp>

#include <functional>

#include "scene_fixture.h"

namespace engine {
namespace {

/// Records every lifecycle hook it receives, in order, into a shared log.
class Recorder : public Component {
public:
    static inline std::vector<std::string>* log = nullptr;
    std::string label = "r";
    Ref<Node> target;
    Ref<Recorder> peer;
    std::vector<int> numbers;

    // Clone and scene files work on the fields named here, and SendMessage and Invoke find Ping
    // and Say by these names. updates is left out, so it stays plain per-object state.
    static void Describe(TypeInfo<Recorder>& type) {
        type.Field("label", &Recorder::label)
            .Field("target", &Recorder::target)
            .Field("peer", &Recorder::peer)
            .Field("numbers", &Recorder::numbers)
            .Method("Ping", &Recorder::Ping)
            .Method("Say", &Recorder::Say);
    }
    void Ping() { Add("ping"); }
    void Say(std::string word) { Add("say " + word); }

    void Wake() override { Add("wake"); }
    void OnEnable() override { Add("enable"); }
    void Start() override { Add("start"); }
    // Counted and not logged, otherwise each frame would add entries and the exact log comparisons
    // would depend on the number of frames.
    void Update() override { ++updates; }
    void OnDisable() override { Add("disable"); }
    void OnDestroy() override { Add("destroy"); }
    void OnChildrenChanged() override { Add("children"); }
    int updates = 0;

private:
    void Add(const std::string& what) {
        // The null check lets hooks fire when no test is listening, such as while the scene is
        // torn down.
        if (log) log->push_back(label + ":" + what);
    }
};

class NodeTest : public SceneTest {
protected:
    NodeTest() {
        TypeRegistry::Register<Recorder>("Recorder");
        Recorder::log = &log;
    }
    // Runs before the log member and the base fixture are destroyed, so a destroy hook fired after
    // this point finds null and not a dead vector.
    ~NodeTest() override { Recorder::log = nullptr; }
    std::vector<std::string> log;
};

TEST_F(NodeTest, LifecycleRunsInOrderAndWakeWaitsForFirstActivation) {
    Node* active = Node::Create("a");
    // AddComponent runs Wake and OnEnable before it returns, so both are logged under "r"; the new
    // label shows first in Start, which waits for the next frame.
    active->AddComponent<Recorder>()->label = "a";  // woke with the default label
    Node* hidden = Node::Create("h");
    // Must come before AddComponent: on an active node the component would wake right there.
    hidden->SetActive(false);
    auto* late = hidden->AddComponent<Recorder>();
    late->label = "h";
    EXPECT_EQ(log, (std::vector<std::string>{"r:wake", "r:enable"}));
    Frames();
    EXPECT_EQ(log.back(), "a:start");
    hidden->SetActive(true);
    Frames();
    EXPECT_EQ(log,
              (std::vector<std::string>{"r:wake", "r:enable", "a:start", "h:wake", "h:enable", "h:start"}));
    // One frame since activation gives one update, so Start and the first Update fall in the same
    // frame.
    EXPECT_EQ(late->updates, 1);
    hidden->SetActive(false);
    Frames(3);
    EXPECT_EQ(late->updates, 1);
    EXPECT_EQ(log.back(), "h:disable");
}

/// Logs the per-frame hooks it has, chosen by the flags it is made with; for the others it runs the
/// empty default, as a class without that hook would.
template <bool kUpdate, bool kLate, bool kStep>
class Hooks : public Component {
public:
    // Each combination of flags is a class of its own with its own static, so a test has to set
    // the pointer for every combination it uses.
    static inline std::vector<std::string>* log = nullptr;
    std::string label;
    // Called from inside Update, after logging, so a test can change the scene while the engine is
    // walking its components.
    std::function<void()> onUpdate;
    int steps = 0;
    void Update() override {
        if constexpr (kUpdate) {
            log->push_back(label + ":u");
            if (onUpdate) onUpdate();
        } else {
            Component::Update();
        }
    }
    void LateUpdate() override {
        if constexpr (kLate)
            log->push_back(label + ":l");
        else
            Component::LateUpdate();
    }
    void PhysicsStep() override {
        if constexpr (kStep)
            ++steps;
        else
            Component::PhysicsStep();
    }
};

TEST_F(NodeTest, PerFrameHooksKeepCreationOrderAndSkipOnlyTheEmptyOnes) {
    using UpdateOnly = Hooks<true, false, false>;
    using LateOnly = Hooks<false, true, false>;
    using Both = Hooks<true, true, false>;
    using Silent = Hooks<false, false, false>;
    using Stepper = Hooks<false, false, true>;
    std::vector<std::string> hooks;
    // Walks the addresses of the five separate statics, since setting one does not affect the
    // others.
    for (std::vector<std::string>** each :
         {&UpdateOnly::log, &LateOnly::log, &Both::log, &Silent::log, &Stepper::log})
        *each = &hooks;
    auto make = [](auto* component, const char* label) {
        component->label = label;
        return component;
    };
    auto* a = make(Node::Create("a")->AddComponent<UpdateOnly>(), "a");
    Node* hidden = Node::Create("h");
    hidden->SetActive(false);
    make(hidden->AddComponent<Both>(), "h");
    make(Node::Create("s")->AddComponent<Silent>(), "s");
    auto* b = make(Node::Create("b")->AddComponent<Both>(), "b");
    make(Node::Create("c")->AddComponent<LateOnly>(), "c");
    auto* gone = make(Node::Create("g")->AddComponent<UpdateOnly>(), "g");
    auto* stepper = make(Node::Create("p")->AddComponent<Stepper>(), "p");

    for (int frame = 0; frame < 3; ++frame) {
        hooks.clear();
        Frames();
        // Every Update comes before the first LateUpdate, and each pass follows creation order. h
        // is missing because its node is inactive, s because it has no hook, and p because it only
        // counts steps.
        EXPECT_EQ(hooks, (std::vector<std::string>{"a:u", "b:u", "g:u", "b:l", "c:l"})) << frame;
    }
    // Woken later, it keeps its place from creation; one destroyed during the walk is not called.
    hidden->SetActive(true);
    // Holds a Ref and not a raw pointer because the callback runs again in later frames: the first
    // run destroys g, and from then on Get() gives null and nothing happens.
    a->onUpdate = [goneNode = Ref<Node>(gone->GetNode())] {
        if (Node* node = goneNode.Get()) DestroyImmediate(node);
    };
    // This frame carries out the destruction; the list checked below comes from the frame after
    // it. h was created between a and b and appears there, although it woke last.
    Frames();
    hooks.clear();
    Frames();
    EXPECT_EQ(hooks, (std::vector<std::string>{"a:u", "h:u", "b:u", "h:l", "b:l", "c:l"}));
    // Switches off the component, not its node. Once enabled again, b returns to its old place
    // between h and c and is not appended at the end.
    b->SetEnabled(false);
    hooks.clear();
    Frames();
    EXPECT_EQ(hooks, (std::vector<std::string>{"a:u", "h:u", "h:l", "c:l"}));
    b->SetEnabled(true);
    hooks.clear();
    Frames();
    EXPECT_EQ(hooks, (std::vector<std::string>{"a:u", "h:u", "b:u", "h:l", "b:l", "c:l"}));

    // 50 fixed steps a second, however the frames fall.
    const int before = stepper->steps;
    // 60 frames are one second, so 50 steps of 0.02 s; with fewer steps than frames, some frames
    // run none. Only the difference counts, as earlier frames have stepped too.
    Frames(60);
    EXPECT_EQ(stepper->steps - before, 50);
    // The vector is a local of this test and these hooks write without a null check, so no frame
    // may run after this.
    for (std::vector<std::string>** each :
         {&UpdateOnly::log, &LateOnly::log, &Both::log, &Silent::log, &Stepper::log})
        *each = nullptr;
}

TEST_F(NodeTest, DestroyIsDeferredImmediateClearsRefsAndInstanceIdsAreNotReused) {
    Node* node = Node::Create("n");
    auto* rec = node->AddComponent<Recorder>();
    Ref<Node> ref(node);
    Ref<Recorder> recRef(rec);
    // Read now, because the node is gone by the time the ids are compared.
    int64_t id = node->InstanceId();
    Destroy(node);
    EXPECT_TRUE(ref);  // still there until the end of the frame
    Frames();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(recRef);
    EXPECT_EQ(log.back(), "r:destroy");
    Node* again = Node::Create("n2");
    EXPECT_GT(again->InstanceId(), id);
    Ref<Node> againRef(again);
    DestroyImmediate(again);
    EXPECT_FALSE(againRef);

    Node* timed = Node::Create("t");
    Ref<Node> timedRef(timed);
    Destroy(timed, 0.5f);
    // 20 frames are about 0.33 s, short of the 0.5 s delay; the next 20 bring it to about 0.67 s,
    // past it.
    Frames(20);
    EXPECT_TRUE(timedRef);
    Frames(20);
    EXPECT_FALSE(timedRef);
}

TEST_F(NodeTest, ReparentingKeepsWorldOrLocalPlacement) {
    Node* a = Node::Create("a");
    a->SetPosition({10, 0, 0});
    a->SetLocalScale({2, 2, 2});
    a->SetLocalEulerAngles({0, 0, 90});
    Node* child = Node::Create("c");
    child->SetPosition({10, 5, 0});
    // Keeping the world placement means new local values: the offset (0, 5) turned back by 90
    // degrees and halved is (2.5, 0), and the local scale becomes 0.5 to cancel the parent's 2.
    child->SetParent(a, true);
    EXPECT_TRUE(glm::all(glm::epsilonEqual(child->Position(), glm::vec3(10, 5, 0), 1e-4f)));
    EXPECT_TRUE(glm::all(glm::epsilonEqual(child->LossyScale(), glm::vec3(1), 1e-4f)));
    Node* other = Node::Create("o");
    other->SetLocalPosition({1, 2, 3});
    // Here the local values stay and the world position moves instead.
    other->SetParent(a, false);
    EXPECT_TRUE(glm::all(glm::epsilonEqual(other->LocalPosition(), glm::vec3(1, 2, 3), 1e-4f)));
    // (1, 2) scaled by 2 and turned a quarter anticlockwise is (-4, 2), then moved by (10, 0).
    EXPECT_TRUE(glm::all(glm::epsilonEqual(other->Position(), glm::vec3(6, 2, 6), 1e-4f)));
    EXPECT_EQ(log, (std::vector<std::string>{}));
}

TEST_F(NodeTest, EulerAnglesReadBackAndLookAtFacesTheTarget) {
    Node* node = Node::Create("n");
    struct Case {
        glm::vec3 in;
    };
    // Angles must come back in the form they went in: 270 and not -90, 350 and not -10.
    for (auto [in] : {Case{{10, 20, 30}}, {{0, 270, 0}}, {{45, 0, 180}}, {{350, 10, 5}}}) {
        node->SetLocalEulerAngles(in);
        glm::vec3 out = node->LocalEulerAngles();
        EXPECT_TRUE(glm::all(glm::epsilonEqual(out, in, 1e-3f))) << in.x << "," << in.y << "," << in.z;
    }
    node->SetPosition({0, 0, -10});
    // The target is straight above, so the view direction is parallel to the y axis. A look-at
    // that takes y as its up vector gets no sideways axis from that and needs a special case.
    node->LookAt({0, 5, -10});
    EXPECT_TRUE(glm::all(glm::epsilonEqual(node->Forward(), glm::vec3(0, 1, 0), 1e-4f)));
}

TEST_F(NodeTest, CloneCopiesFieldsRemapsInnerReferencesAndNames) {
    Node* outside = Node::Create("outside");
    Node* root = Node::Create("root");
    Node* a = Node::Create("a", root);
    Node* b = Node::Create("b", a);
    auto* ra = a->AddComponent<Recorder>();
    auto* rb = b->AddComponent<Recorder>();
    ra->label = "A";
    ra->target = b;
    ra->peer = rb;
    ra->numbers = {1, 2};
    rb->target = outside;
    // Removes the wake and enable entries of the originals, leaving only those of the copy.
    log.clear();
    Node* copy = Clone(root);
    EXPECT_EQ(copy->Name(), "root(Clone)");
    auto* ca = copy->Find("a")->GetComponent<Recorder>();
    auto* cb = copy->Find("a/b")->GetComponent<Recorder>();
    EXPECT_EQ(ca->label, "A");
    EXPECT_EQ(ca->numbers, (std::vector<int>{1, 2}));
    // References to nodes or components inside the cloned tree are pointed at their copies; a
    // plain field copy would leave them on the originals.
    EXPECT_EQ(ca->target.Get(), copy->Find("a/b"));
    EXPECT_EQ(ca->peer.Get(), cb);
    EXPECT_EQ(cb->target.Get(), outside);  // outside the copy: unchanged
    // The copy already wakes as "A", so fields are filled in before Wake runs, unlike with
    // AddComponent. Parents wake before their children.
    EXPECT_EQ(log, (std::vector<std::string>{"A:wake", "A:enable", "r:wake", "r:enable"}));
}

TEST_F(NodeTest, SearchesUpDownAndByName) {
    Node* root = Node::Create("root");
    Node* mid = Node::Create("mid", root);
    Node* leaf = Node::Create("leaf", mid);
    auto* deep = leaf->AddComponent<Recorder>();
    mid->SetActive(false);
    // leaf is active itself but has an inactive parent, which is enough to hide it from searches
    // unless inactive nodes are asked for.
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(true), deep);
    EXPECT_EQ(engine->Scenes().FindNode("leaf"), nullptr);
    mid->SetActive(true);
    EXPECT_EQ(engine->Scenes().FindNode("leaf"), leaf);
    EXPECT_EQ(engine->Scenes().FindNode("root/mid/leaf"), leaf);
    auto* top = root->AddComponent<Recorder>();
    // The upward search starts at the node itself, so leaf finds its own component before the one
    // on root.
    EXPECT_EQ(leaf->GetComponentInParent<Recorder>(), deep);
    EXPECT_EQ(mid->GetComponentInParent<Recorder>(), top);
    EXPECT_EQ(root->GetComponentsInChildren<Recorder>().size(), 2u);
    // deep was added first, yet the component on root is found: position in the tree decides, not
    // age.
    EXPECT_EQ(engine->Scenes().FindObjectOfType<Recorder>(), top);
}

TEST_F(NodeTest, MessagesByNameAndDelayedCalls) {
    Node* root = Node::Create("root");
    Node* child = Node::Create("child", root);
    root->AddComponent<Recorder>()->label = "top";
    log.clear();
    // child has no component, so the message climbs to root. The argument is a real std::string,
    // the type Say takes.
    child->SendMessageUpwards("Say", std::string("hi"));
    EXPECT_EQ(log, (std::vector<std::string>{"top:say hi"}));
    // Without the climb there is no receiver: the call returns false and reports one problem.
    EXPECT_FALSE(child->SendMessage("Ping"));
    ASSERT_EQ(Problems::All().size(), 1u);  // nobody on the child takes it

    auto* rec = root->GetComponent<Recorder>();
    auto pings = [&] { return std::count(log.begin(), log.end(), "top:ping"); };
    // Two pending calls of the same name exist side by side; the second does not replace the
    // first.
    rec->Invoke("Ping", 0.1f);
    rec->Invoke("Ping", 0.2f);
    EXPECT_TRUE(rec->IsInvoking("Ping"));
    // 8 frames are about 0.13 s: the call at 0.1 s has run and the one at 0.2 s is still waiting
    // when it is cancelled.
    Frames(8);
    EXPECT_EQ(pings(), 1);
    rec->CancelInvoke("Ping");
    Frames(20);
    EXPECT_EQ(pings(), 1);
    // The third argument makes it repeat. 13 frames are about 0.22 s, so three more pings join the
    // one before: 4.
    rec->Invoke("Ping", 0.f, 0.1f);
    Frames(13);  // 0, 0.1 and 0.2
    EXPECT_EQ(pings(), 4);
    // A repeating call ends with its component, so 20 more frames add nothing.
    DestroyImmediate(root);
    Frames(20);
    EXPECT_EQ(pings(), 4);
    EXPECT_EQ(log.back(), "top:destroy");
}

TEST_F(NodeTest, DestroyingFromInsideOwnRoutineAndSceneChangeWithWorkPendingIsClean) {
    Node* node = Node::Create("n");
    auto* rec = node->AddComponent<Recorder>();
    bool resumedAfter = false;
    // Captures live in the lambda object and not in the coroutine frame, so the lambda has to be a
    // named local that outlasts each resume. self is a parameter and is copied into the frame.
    auto selfDestroy = [&](Node* self) -> Routine {
        co_await NextFrame();
        DestroyImmediate(self);
        co_await NextFrame();
        resumedAfter = true;
    };
    rec->StartRoutine(selfDestroy(node));
    Frames(3);
    EXPECT_FALSE(resumedAfter);
    // The routine destroyed its own owner while running; it must neither resume nor leave its
    // frame behind.
    EXPECT_EQ(RoutineHost::LiveCount(), 0u);

    assets["scenes/Next"] = R"({"nodes": [{"name": "fresh", "Recorder": {"label": "f"}}]})";
    Node* old = Node::Create("old");
    auto* waiter = old->AddComponent<Recorder>();
    auto forever = []() -> Routine {
        for (;;) co_await Seconds(1);
    };
    waiter->StartRoutine(forever());
    // The task body does not use this argument; its TaskOwner() ties the task to the component, so
    // that it ends when the component does.
    struct Owned {
        Recorder* rec;
        OwnerToken TaskOwner() const { return rec->TaskOwner(); }
    };
    bool taskRan = false;
    auto task = [&](Owned) -> Task<> {
        co_await Delay(0.5);
        taskRan = true;
    };
    task(Owned{waiter}).Forget();
    EXPECT_TRUE(engine->Scenes().LoadScene("Next"));
    // One second is longer than the task's 0.5 s delay, so taskRan would be true here had the task
    // outlived the old scene.
    Frames(60);
    EXPECT_FALSE(taskRan);
    EXPECT_EQ(RoutineHost::LiveCount(), 0u);
    EXPECT_NE(engine->Scenes().FindNode("fresh"), nullptr);
    EXPECT_EQ(engine->Scenes().FindNode("old"), nullptr);
}

TEST_F(NodeTest, SiblingOrderAndChildrenChanged) {
    Node* root = Node::Create("root");
    root->AddComponent<Recorder>();
    // Drops root's own wake and enable entries so that the final count holds child changes only.
    log.clear();
    Node* a = Node::Create("a", root);
    Node* b = Node::Create("b", root);
    Node::Create("c", root);
    // The order goes from a, b, c to b, a, c; moving a to index 2 then gives b, c, a.
    b->SetAsFirstSibling();
    EXPECT_EQ(root->GetChild(0), b);
    a->SetSiblingIndex(2);
    EXPECT_EQ(root->GetChild(2), a);
    EXPECT_EQ(a->SiblingIndex(), 2);
    EXPECT_EQ(log.size(), 5u);  // three adds and two moves
}

}  // namespace
}  // namespace engine

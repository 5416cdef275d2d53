// Animators: tracks reaching their values at the right times, loops and events, transitions on
// parameters and exit times, cross-fades, state behaviours, and what goes wrong reported once.
#include <glm/gtc/quaternion.hpp>

#include "engine/fx/animator.h"
#include "engine/fx/sprite_target.h"
#include "engine/tween/targets.h"
#include "fx_fixture.h"

namespace engine::test {
namespace {

// Receives both the "colour" and the "alpha" track through ColorTarget. They share this one value,
// so neither may overwrite the other's channels.
class Tint : public Component, public ColorTarget {
public:
    glm::vec4 colour{1.f};
    glm::vec4 TweenColor() const override { return colour; }
    void SetTweenColor(const glm::vec4& c) override { colour = c; }
};

// Takes sprite names through the SpriteTarget interface, whereas Picture below is reached by its
// described field. The same kind of track must work with both.
class Icon : public Component, public SpriteTarget {
public:
    std::string shown;
    void SetSpriteByName(std::string_view name) override { shown = std::string(name); }
};

/// A drawing component that only describes its sprite as a field.
class Picture : public Component {
public:
    std::string sprite;
    static void Describe(TypeInfo<Picture>& type) { type.Field("sprite", &Picture::sprite); }
};

/// Hears the animator's events as messages.
class Listener : public Component {
public:
    std::vector<std::string> heard;
    static void Describe(TypeInfo<Listener>& type) {
        type.Method("OnTick", &Listener::OnTick)
            .Method("OnHalf", &Listener::OnHalf)
            .Method("OnHitEnd", &Listener::OnHitEnd);
    }
    void OnTick() { heard.push_back("tick"); }
    // The number comes from the event's "arg" in the controller, so idle's event at 0.5 s is heard
    // as "half 5".
    void OnHalf(int n) { heard.push_back("half " + std::to_string(n)); }
    void OnHitEnd() { heard.push_back("hit end"); }
};

// Controllers name this type, so the tests never hold an instance. They read the static log
// instead, which all instances share and which therefore shows the order of calls across states;
// the tag tells whose behaviour wrote a line.
class RecordingBehaviour : public StateBehaviour {
public:
    std::string tag;
    static inline std::vector<std::string> log;
    static void Describe(TypeInfo<RecordingBehaviour>& type) { type.Field("tag", &RecordingBehaviour::tag); }
    void OnStateEnter(Animator&, const AnimatorStateInfo& s) override { Note("enter", s); }
    void OnStateUpdate(Animator&, const AnimatorStateInfo& s) override { Note("update", s); }
    void OnStateExit(Animator&, const AnimatorStateInfo& s) override { Note("exit", s); }
    void Note(const std::string& what, const AnimatorStateInfo& s) {
        std::string line = tag + " " + what + " " + s.name;
        // Updates are many: one line for a run of them.
        if (what == "update" && !log.empty() && log.back() == line) return;
        log.push_back(line);
    }
};

// The localPosition keys of "move" are listed last first, yet must play in order of time. That
// state gives no length and takes 1 s from its last key. Exit times are shares of the length, so
// "hit" leaves at 0.4 s. "charge" needs both of its conditions, and with level starting at 2 power
// alone isn't enough. "lost" animates a node that doesn't exist.
constexpr const char* kHero = R"({
  "parameters": {"hit": "trigger", "dead": "bool", "power": "float", "level": {"type": "int", "default": 2}},
  "default": "idle",
  "states": {
    "idle": {"loop": true, "length": 1,
      "tracks": [{"path": "body", "property": "scale", "keys": [[0, [1, 1, 1]], [0.5, [2, 2, 1]], [1, [1, 1, 1]]]}],
      "events": [{"time": 0, "method": "OnTick"}, {"time": 0.5, "method": "OnHalf", "arg": 5}],
      "behaviours": [{"type": "RecordingBehaviour", "tag": "I"}],
      "transitions": [{"to": "hit", "conditions": [{"param": "hit"}]},
                      {"to": "charge", "conditions": [{"param": "power", "greater": 0.5}, {"param": "level", "equals": 3}]}]},
    "move": {"tracks": [
      {"property": "localPosition", "keys": [[1, [10, 0, 0]], [0, [0, 0, 0]]]},
      {"path": "body", "property": "rotation", "keys": [[0, 0], [1, 90]]},
      {"path": "body", "property": "colour", "keys": [[0, "#FF0000"], [1, "#0000FF"]]},
      {"path": "body", "property": "alpha", "keys": [[0, 1], [1, 0]], "ease": "InQuad"},
      {"path": "icon", "property": "sprite", "keys": [[0, "fx/a"], [0.5, "fx/b"]]},
      {"path": "frame", "property": "sprite", "keys": [[0, "fx/c"], [0.75, "fx/d"]]},
      {"path": "glow", "property": "active", "keys": [[0, false], [0.6, true]]}]},
    "hit": {"length": 0.4, "events": [{"time": 0.4, "method": "OnHitEnd"}],
            "behaviours": [{"type": "RecordingBehaviour", "tag": "H"}],
            "transitions": [{"to": "idle", "exitTime": 1}]},
    "charge": {"loop": true, "length": 1,
               "tracks": [{"path": "body", "property": "scale", "keys": [[0, [3, 3, 1]]]}]},
    "dead": {"length": 1},
    "lost": {"tracks": [{"path": "ghost", "property": "scale", "keys": [[0, [1, 1, 1]]]}]}
  },
  "anyState": [{"to": "dead", "conditions": [{"param": "dead", "is": true}]}]
})";

class AnimatorTest : public FxTest {
protected:
    AnimatorTest() {
        // The controller and its events refer to types, fields and methods by name, so these are
        // registered before the hero is switched on.
        TypeRegistry::Register<Listener>("Listener");
        TypeRegistry::Register<Picture>("Picture");
        TypeRegistry::Register<RecordingBehaviour>("RecordingBehaviour");
        // The log is static and outlives each test. It is cleared before the hero is activated, so
        // its first line is the default state being entered.
        RecordingBehaviour::log.clear();
        WriteFile("animators/hero.json", kHero);
        hero = Node::Create("hero");
        // The hero stays off while it is built, so the animator is first enabled with its
        // controller set and the child nodes its tracks name in place.
        hero->SetActive(false);
        body = Node::Create("body", hero);
        tint = body->AddComponent<Tint>();
        icon = Node::Create("icon", hero)->AddComponent<Icon>();
        picture = Node::Create("frame", hero)->AddComponent<Picture>();
        glow = Node::Create("glow", hero);
        listener = hero->AddComponent<Listener>();
        animator = hero->AddComponent<Animator>();
        animator->controller = "animators/hero";
        hero->SetActive(true);
    }

    Node* hero;
    Node* body;
    Node* glow;
    Tint* tint;
    Icon* icon;
    Picture* picture;
    Listener* listener;
    Animator* animator;
};

TEST_F(AnimatorTest, TracksReachTheirValuesAtTheirTimes) {
    animator->Play("move");
    // The state's start shows at once.
    EXPECT_FLOAT_EQ(hero->LocalPosition().x, 0.f);
    EXPECT_EQ(icon->shown, "fx/a");
    EXPECT_FALSE(glow->ActiveSelf());
    struct Check {
        int frames;  // of 0.05 s, counted from the start
        float t;
    };
    int done = 0;
    // The times fall between the keys: 0.3 comes before every step, 0.55 after the icon's at 0.5
    // but before the glow's at 0.6, 0.8 after the frame's at 0.75, and 1.2 past the end.
    for (auto [frames, t] : {Check{6, 0.3f}, {11, 0.55f}, {16, 0.8f}, {24, 1.2f}}) {
        // Run adds to the time already played, so only the frames since the last check are run.
        Run(0.05, frames - done);
        done = frames;
        // Past the end the tracks hold their last values, so 1.2 s is expected to look like 1 s.
        const float k = std::min(t, 1.f);
        EXPECT_NEAR(hero->LocalPosition().x, 10 * k, 1e-3f) << t;
        EXPECT_NEAR(glm::degrees(glm::eulerAngles(body->LocalRotation()).z), 90 * k, 1e-2f) << t;
        EXPECT_NEAR(tint->colour.r, 1 - k, 1e-4f) << t;
        EXPECT_NEAR(tint->colour.b, k, 1e-4f) << t;
        // Alpha follows its own eased track: at 0.3 s InQuad gives 0.09, so alpha is 0.91 while
        // red is 0.7.
        EXPECT_NEAR(tint->colour.a, 1 - EaseValue(Ease::InQuad, k), 1e-4f) << t;
        EXPECT_EQ(icon->shown, t < 0.5f ? "fx/a" : "fx/b") << t;
        EXPECT_EQ(picture->sprite, t < 0.75f ? "fx/c" : "fx/d") << t;
        EXPECT_EQ(glow->ActiveSelf(), t >= 0.6f) << t;
    }
    AnimatorStateInfo info = animator->GetCurrentStateInfo();
    EXPECT_EQ(info.name, "move");
    EXPECT_FALSE(info.loop);
    EXPECT_FLOAT_EQ(info.length, 1.f);
    EXPECT_NEAR(info.normalizedTime, 1.2f, 1e-4f) << "an ended state's time goes on past 1";
}

TEST_F(AnimatorTest, LoopsRepeatAndFireEachEventOncePerPass) {
    ASSERT_EQ(animator->GetCurrentStateInfo().name, "idle") << "the default state plays when enabled";
    Run(0.1, 22);
    // In 2.2 s the event at time 0 fires on entering and at each wrap, at 0, 1 and 2 s, and the
    // other at 0.5 and 1.5 s.
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"tick", "half 5", "tick", "half 5", "tick"}));
    AnimatorStateInfo info = animator->GetCurrentStateInfo();
    EXPECT_TRUE(info.loop);
    EXPECT_NEAR(info.normalizedTime, 2.2f, 1e-4f);
    // 0.2 into the third pass: a fifth of the way from 1 to 2.
    EXPECT_NEAR(body->LocalScale().x, 1.4f, 1e-4f);
}

TEST_F(AnimatorTest, TriggersAndConditionsMoveBetweenStates) {
    Run(0.1, 3);
    animator->SetTrigger("hit");
    Run(0.1);
    EXPECT_EQ(animator->GetCurrentStateInfo().name, "hit");
    EXPECT_FALSE(animator->GetBool("hit")) << "a transition uses its trigger up";
    // 0.4 s later its exit time sends it back, its last event heard first.
    Run(0.1, 4);
    EXPECT_EQ(animator->GetCurrentStateInfo().name, "idle");
    EXPECT_EQ(std::count(listener->heard.begin(), listener->heard.end(), "hit end"), 1);

    // This meets one of the two conditions for "charge"; all of a transition's conditions must
    // hold.
    animator->SetFloat("power", 0.7f);
    Run(0.1);
    EXPECT_EQ(animator->GetCurrentStateInfo().name, "idle") << "the level is still 2";
    animator->SetInteger("level", 3);
    Run(0.1);
    EXPECT_EQ(animator->GetCurrentStateInfo().name, "charge");

    // "charge" has no transitions of its own, so only the "anyState" list can lead out of it.
    animator->SetBool("dead", true);
    Run(0.1);
    EXPECT_EQ(animator->GetCurrentStateInfo().name, "dead");
    Run(0.1, 3);
    EXPECT_EQ(animator->GetCurrentStateInfo().name, "dead");
    // The parameter is still true, so the condition holds in every frame. A restart would keep the
    // time near 0. The 0.3 also shows that the frame which took the transition added no time to
    // the new state.
    EXPECT_NEAR(animator->GetCurrentStateInfo().normalizedTime, 0.3f, 1e-4f)
        << "any state does not restart itself";
}

TEST_F(AnimatorTest, ExitTimeCarriesTheRestOfTheFrameIntoTheNextState) {
    animator->Play("hit");
    Run(0.25, 2);  // 0.5 s: left at 0.4, so 0.1 into idle
    EXPECT_EQ(animator->GetCurrentStateInfo().name, "idle");
    EXPECT_NEAR(animator->GetCurrentStateInfo().normalizedTime, 0.1f, 1e-4f);
    // Idle's scale goes from 1 to 2 in its first 0.5 s, so 0.1 s in it is 1 + 0.1 / 0.5 = 1.2.
    EXPECT_NEAR(body->LocalScale().x, 1.2f, 1e-4f);
}

TEST_F(AnimatorTest, StateBehavioursHearEnterUpdateAndExitInOrder) {
    Run(0.1, 2);
    animator->SetTrigger("hit");
    // The first of these frames takes the transition, the next four play the 0.4 s of "hit", and
    // the last updates idle again.
    Run(0.1, 6);
    EXPECT_EQ(RecordingBehaviour::log,
              (std::vector<std::string>{"I enter idle", "I update idle", "I exit idle", "H enter hit",
                                        "H update hit", "H exit hit", "I enter idle", "I update idle"}));
}

TEST_F(AnimatorTest, CrossFadeBlendsTheStatesItJoins) {
    Run(0.1, 10);  // idle back at its start: scale 1
    animator->CrossFade("charge", 0.4f);
    EXPECT_TRUE(animator->IsInTransition());
    // During the blend the target is only the next state; it becomes the current one when the
    // blend ends.
    EXPECT_EQ(animator->GetNextStateInfo().name, "charge");
    Run(0.1, 2);
    // Halfway through the blend, idle at 0.2 (scale 1.4) meets charge (scale 3).
    EXPECT_NEAR(body->LocalScale().x, 1.4f + (3.f - 1.4f) * 0.5f, 1e-4f);
    Run(0.1, 2);
    EXPECT_FALSE(animator->IsInTransition());
    EXPECT_EQ(animator->GetCurrentStateInfo().name, "charge");
    EXPECT_NEAR(body->LocalScale().x, 3.f, 1e-4f);
}

TEST_F(AnimatorTest, SpeedHoldsOrScalesAndUnscaledRunsWhilePaused) {
    animator->Play("move");
    animator->speed = 0;
    Run(0.1, 5);
    EXPECT_FLOAT_EQ(animator->GetCurrentStateInfo().normalizedTime, 0.f);
    animator->speed = 0.5f;
    Run(0.1, 4);
    // Four frames of 0.1 s at half speed make 0.2 s, and "move" lasts 1 s, so normalized time
    // equals seconds here.
    EXPECT_NEAR(animator->GetCurrentStateInfo().normalizedTime, 0.2f, 1e-4f);
    animator->speed = 1;
    engine->SetTimeScale(0);
    Run(0.1, 2);
    EXPECT_NEAR(animator->GetCurrentStateInfo().normalizedTime, 0.2f, 1e-4f);
    // Unscaled time ignores the engine's time scale of 0, so the next two frames add 0.2.
    animator->updateMode = AnimatorUpdateMode::Unscaled;
    Run(0.1, 2);
    EXPECT_NEAR(animator->GetCurrentStateInfo().normalizedTime, 0.4f, 1e-4f);
}

TEST_F(AnimatorTest, ASwitchedOffAnimatorStartsAgainFromItsDefault) {
    animator->Play("move");
    animator->SetFloat("power", 0.9f);
    Run(0.1, 3);
    hero->SetActive(false);
    hero->SetActive(true);
    EXPECT_EQ(animator->GetCurrentStateInfo().name, "idle");
    EXPECT_FLOAT_EQ(animator->GetFloat("power"), 0.f);
    // Parameters go back to the controller's defaults, not to zero: power has none given and reads
    // 0, while level reads 2.
    EXPECT_EQ(animator->GetInteger("level"), 2);
}

TEST_F(AnimatorTest, WhatIsMissingIsReportedOnce) {
    animator->Play("nope");
    animator->Play("nope");
    EXPECT_EQ(CountProblems("Animator on hero (animators/hero): no state \"nope\""), 1u);
    EXPECT_EQ(animator->GetCurrentStateInfo().name, "idle") << "a missing state changes nothing";
    animator->Play("lost");
    // The missing node would matter in each of these frames, but it must be reported only once.
    Run(0.1, 5);
    EXPECT_EQ(CountProblems("state \"lost\" animates \"ghost\", which is not there"), 1u);
    animator->SetTrigger("jump");
    EXPECT_TRUE(HasProblem("no parameter \"jump\""));

    Node* other = Node::Create("other");
    auto* orphan = other->AddComponent<Animator>();
    orphan->controller = "animators/none";
    // The controller can't be loaded, so neither these calls nor the updates give the animator a
    // state, and together they report the asset once.
    orphan->Play("idle");
    orphan->Play("idle");
    Run(0.1, 3);
    EXPECT_EQ(CountProblems("Missing asset animators/none"), 1u);
    EXPECT_FALSE(orphan->GetCurrentStateInfo().Valid());
}

TEST_F(AnimatorTest, BadControllersAreReportedWithFileAndPlace) {
    // Holds four separate mistakes: an unknown property, a key value of the wrong kind, a
    // transition to a state that doesn't exist and one with neither conditions nor exit time. Each
    // must be reported by its place in the file, with list positions counted from 0, and none may
    // stop state "a" from playing.
    WriteFile("animators/broken.json", R"({"default": "a", "states": {
        "a": {"tracks": [{"property": "wobble", "keys": [[0, 1]]}, {"property": "scale", "keys": [[0, "big"]]}],
              "transitions": [{"to": "zzz", "exitTime": 1}, {"to": "a"}]}}})");
    Node* node = Node::Create("broken");
    auto* broken = node->AddComponent<Animator>();
    broken->controller = "animators/broken";
    Run(0.1);
    EXPECT_EQ(broken->GetCurrentStateInfo().name, "a") << "what is good still plays";
    EXPECT_TRUE(HasProblem("animators/broken/states/a/tracks/0/property: expected one of: position"));
    EXPECT_TRUE(HasProblem("animators/broken/states/a/tracks/1/keys/0: expected [x, y] or [x, y, z]"));
    EXPECT_TRUE(
        HasProblem("animators/broken/states/a/transitions/1: a transition needs conditions or an exit time"));
    // An unknown target is reported against the state that holds the transition, without the
    // transition's position.
    EXPECT_TRUE(HasProblem("animators/broken/states/a: a transition goes to no state \"zzz\""));
}

}  // namespace
}  // namespace engine::test

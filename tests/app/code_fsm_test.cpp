// The code state machine, and the animator state behaviours that pass messages, clear triggers and
// roll parameters, each driven through a real animator.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "app/fsm/fsm.h"
#include "app/fsm/fsm_behaviour_registration.h"
#include "engine/fx/animator.h"
#include "engine/platform/log.h"
#include "engine/scene/scene_fixture.h"

namespace {

using engine::Node;

// Collects log lines by level and the actions of the states in order, so that the tests can
// compare whole sequences and not just end results.
class CodeFsmTest : public engine::SceneTest {
protected:
    CodeFsmTest() {
        engine::Log::SetSink([this](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Warning) warnings.emplace_back(line);
            if (level == engine::LogLevel::Info) infos.emplace_back(line);
        });
        Frames(1);  // a frame time to count
    }
    // The sink captures this fixture and belongs to the log, not to the test. It has to be cleared
    // here, or a later log line would write into a destroyed object.
    ~CodeFsmTest() override { engine::Log::SetSink({}); }

    /// A state that notes its actions in `heard`.
    FSM::StatePtr Noted(const std::string& name) {
        // The three actions capture the fixture, so the state must not outlive it. The name is
        // copied into them and needs no such care.
        return std::make_shared<FSM::State>(
            name, [this, name] { heard.push_back(name + " enter"); },
            [this, name] { heard.push_back(name + " update"); },
            [this, name] { heard.push_back(name + " exit"); });
    }

    std::vector<std::string> heard;
    std::vector<std::string> warnings;
    std::vector<std::string> infos;
};

TEST_F(CodeFsmTest, ChangeRunsExitThenEnterAndRemembersTheStateLeft) {
    FSM fsm(true);
    auto idle = Noted("idle");
    auto run = Noted("run");
    fsm.AddStates({idle, run});
    EXPECT_EQ(fsm.currentState(), idle);
    EXPECT_TRUE(heard.empty()) << "the first state begins without its enter action";
    fsm.ChangeState("run");
    EXPECT_EQ(heard, (std::vector<std::string>{"idle exit", "run enter"}));
    EXPECT_EQ(fsm.preState(), idle);
    EXPECT_TRUE(fsm.CompareState(run));
    EXPECT_TRUE(fsm.CompareState("run"));
    EXPECT_FALSE(fsm.CompareState("idle"));
    // The machine was made with true, and the change is reported in one info line: the state left,
    // then the state entered.
    EXPECT_EQ(infos, std::vector<std::string>{"idle > run"});

    // Two ticks build up a duration, so that the zero after the reset means something. The update
    // notes they leave are cleared before the reset is checked.
    fsm.Tick();
    fsm.Tick();
    heard.clear();
    // A reset leaves and enters the same state: both actions run, the duration starts again from
    // 0, and preState moves from idle to run.
    fsm.ResetState();
    EXPECT_EQ(heard, (std::vector<std::string>{"run exit", "run enter"}));
    EXPECT_EQ(fsm.duration, 0.f);
    EXPECT_EQ(fsm.preState(), run);
}

TEST_F(CodeFsmTest, TickCountsTheFrameTimeWhateverItIsGiven) {
    // The first two fields are the input, the argument of Tick and the pause flag. The others are
    // the duration and the number of update actions expected after one tick.
    struct Case {
        float timer;
        bool paused;
        float grows;
        size_t updates;
    };
    const float frame = 1.f / 60;
    // A timer of 5 or 0.5 still adds just one frame, about 0.0167 seconds, as the negative one
    // does. A timer of 0 or a pause adds nothing and runs no update.
    for (auto [timer, paused, grows, updates] : {Case{-1, false, frame, 1},
                                                 {5, false, frame, 1},
                                                 {0.5f, false, frame, 1},
                                                 {0, false, 0, 0},
                                                 {-1, true, 0, 0}}) {
        FSM fsm;
        fsm.AddState(Noted("idle"));
        fsm.paused = paused;
        heard.clear();
        fsm.Tick(timer);
        EXPECT_NEAR(fsm.duration, grows, 1e-6f) << "timer " << timer << " paused " << paused;
        EXPECT_EQ(heard.size(), updates) << "timer " << timer << " paused " << paused;
    }
    FSM empty;
    empty.Tick();
    EXPECT_EQ(empty.duration, 0.f) << "no state, nothing to count";
}

TEST_F(CodeFsmTest, BadTargetsAreWarnedAboutAndChangeNothing) {
    FSM fsm;
    auto idle = Noted("idle");
    fsm.AddState(idle);
    // States are told apart by object and not by name. Adding the same pointer again is refused
    // with a warning, while a new object of the same name is accepted below.
    fsm.AddState(idle);
    EXPECT_EQ(fsm.fsmList.size(), 1u);
    fsm.AddState(Noted("idle"));
    EXPECT_EQ(fsm.fsmList.size(), 2u) << "another object of the same name is another state";

    // A state that was never added is named in its warning. An unknown name and a null pointer are
    // both reported as a null state, because the lookup of an unknown name gives null.
    fsm.ChangeState(Noted("stray"));
    fsm.ChangeState("nowhere");
    fsm.ChangeState(FSM::StatePtr());
    EXPECT_EQ(warnings, (std::vector<std::string>{"FSM:Had added idle", "FSM:STATE stray NOT IN LIST",
                                                  "FSM:STATE IS NULL", "FSM:STATE IS NULL"}));
    EXPECT_EQ(fsm.currentState(), idle);
    EXPECT_EQ(fsm.preState(), nullptr);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(fsm.GetState("nowhere"), nullptr);
    EXPECT_EQ(fsm.GetState("idle"), idle) << "the first of that name";
}

TEST_F(CodeFsmTest, CallbacksByNameAndRemovingEverything) {
    FSM fsm;
    int calls = 0;
    fsm.callbackDic["jump"] = [&] { ++calls; };
    fsm.SendMessage("jump");
    // No callback is stored under this name, and the message is dropped without any effect on the
    // count.
    fsm.SendMessage("duck");
    EXPECT_EQ(calls, 1);

    fsm.AddState(Noted("idle"));
    // The current state still gets its exit action, although no state follows it, and only then is
    // the machine empty.
    fsm.RemoveAllState();
    EXPECT_EQ(heard, std::vector<std::string>{"idle exit"});
    EXPECT_EQ(fsm.currentState(), nullptr);
    EXPECT_TRUE(fsm.fsmList.empty());
    fsm.AddState(Noted("next"));
    EXPECT_EQ(fsm.currentState()->Name(), "next") << "an emptied machine starts over";
    // Raises the first letter only, which turns the state name run into the form found in message
    // names such as OnRunEnter.
    EXPECT_EQ(FSM::GetStringUpper("run"), "Run");
    EXPECT_EQ(FSM::GetStringUpper(""), "");
}

/// Hears the messages of the animated child.
class Stage : public engine::Component {
public:
    std::vector<std::string> heard;
    static void Describe(engine::TypeInfo<Stage>& type) {
        // The messages arrive by name, so a handler has to be listed here under exactly the name
        // that is sent.
        type.Method("OnRunEnter", &Stage::OnRunEnter)
            .Method("OnRunUpdate", &Stage::OnRunUpdate)
            .Method("OnRunExit", &Stage::OnRunExit)
            .Method("OnJumpEnter", &Stage::OnJumpEnter)
            .Method("OnJumpUpdate", &Stage::OnJumpUpdate)
            .Method("OnJumpExit", &Stage::OnJumpExit);
    }
    void OnRunEnter() { Note("OnRunEnter"); }
    void OnRunUpdate() { Note("OnRunUpdate"); }
    void OnRunExit() { Note("OnRunExit"); }
    void OnJumpEnter() { Note("OnJumpEnter"); }
    void OnJumpUpdate() { Note("OnJumpUpdate"); }
    void OnJumpExit() { Note("OnJumpExit"); }
    void Note(const std::string& line) {
        if (heard.empty() || heard.back() != line) heard.push_back(line);  // one line for a run of updates
    }
};

// One controller serves the tests below. The states run, jump and quiet differ in their message
// settings; guard and open share the transition on hit, but only guard clears that trigger; once
// and spin roll the same range and differ in looping. Reaching hurt is the sign that a transition
// has fired.
constexpr const char* kController = R"({
  "parameters": {"hit": "trigger", "roll": "float"},
  "default": "run",
  "states": {
    "run": {"loop": true, "length": 1, "behaviours": [{"type": "FSMMessagePass", "StateName": "run"}]},
    "jump": {"length": 1, "behaviours": [{"type": "FSMMessagePass", "StateName": "jump", "update": true, "exit": true}]},
    "quiet": {"length": 1, "behaviours": [{"type": "FSMMessagePass", "enter": true}]},
    "guard": {"loop": true, "length": 1, "behaviours": [{"type": "FSMClearSignals", "ClearEnter": ["hit"], "ClearExit": ["hit"]}],
              "transitions": [{"to": "hurt", "conditions": [{"param": "hit"}]}]},
    "open": {"loop": true, "length": 1, "transitions": [{"to": "hurt", "conditions": [{"param": "hit"}]}]},
    "hurt": {"length": 1},
    "once": {"length": 1, "behaviours": [{"type": "FSMRandomValue", "floatKey": "roll", "minValue": 2, "maxValue": 3}]},
    "spin": {"loop": true, "length": 1, "behaviours": [{"type": "FSMRandomValue", "floatKey": "roll", "minValue": 2, "maxValue": 3}]}
  }
})";

// Puts a Stage on the parent and an animator on the child, because the messages travel from the
// animated node to its parent.
class StateBehaviourTest : public CodeFsmTest {
protected:
    StateBehaviourTest() {
        // The controller text names its behaviours by type string, so they are registered before
        // it is parsed. Stage is registered before it is added to the parent.
        RegisterAppFsmBehaviours();
        engine::TypeRegistry::Register<Stage>("Stage");
        Node* parent = Node::Create("stage");
        stage = parent->AddComponent<Stage>();
        Node* actor = Node::Create("actor", parent);
        // The actor is inactive while the animator is added and gets its controller, so it first
        // becomes active with run ready as its default state. The single OnRunEnter that the first
        // test expects comes from that.
        actor->SetActive(false);
        animator = actor->AddComponent<engine::Animator>();
        std::string error;
        auto controller = engine::AnimatorController::Parse(nlohmann::ordered_json::parse(kController),
                                                            "animators/actor", &error);
        EXPECT_TRUE(controller) << error;
        animator->SetController(controller);
        actor->SetActive(true);
    }
    Stage* stage;
    engine::Animator* animator;
};

TEST_F(StateBehaviourTest, MessagesReachTheParentAsTheFlagsAllow) {
    Frames(3);
    EXPECT_EQ(stage->heard, std::vector<std::string>{"OnRunEnter"}) << "by default only the entry";
    // This state asks for update and exit messages besides the entry. The exit message is sent
    // when quiet is played, and the updates of several frames make one line because Stage drops
    // repeats.
    animator->Play("jump");
    Frames(3);
    animator->Play("quiet");
    Frames(3);
    EXPECT_EQ(stage->heard,
              (std::vector<std::string>{"OnRunEnter", "OnJumpEnter", "OnJumpUpdate", "OnJumpExit"}))
        << "a pass without a state name stays silent";
}

TEST_F(StateBehaviourTest, ClearedTriggersFireNoTransition) {
    // Control: a trigger set before entering a state fires its transition.
    animator->SetTrigger("hit");
    animator->Play("open");
    Frames(2);
    ASSERT_EQ(animator->GetCurrentStateInfo().name, "hurt");

    // The steps are those of the control, with guard in place of open. The trigger is cleared on
    // entry, before the transition to hurt can use it.
    animator->SetTrigger("hit");
    animator->Play("guard");
    Frames(2);
    EXPECT_EQ(animator->GetCurrentStateInfo().name, "guard") << "cleared on entry";

    // Entering guard first puts the trigger after the clearing on entry, so only the clearing on
    // exit can remove it. If it survived, open would move on to hurt as in the control.
    animator->Play("guard");
    animator->SetTrigger("hit");
    animator->Play("open");  // leaving guard clears it again
    Frames(2);
    EXPECT_EQ(animator->GetCurrentStateInfo().name, "open") << "cleared on exit";
}

TEST_F(StateBehaviourTest, RandomValueOnEntryOrAtTheStartOfLaterLoops) {
    // The value -1 lies outside the range of 2 to 3, so a roll is bound to show as a change.
    animator->SetFloat("roll", -1);
    animator->Play("once");
    // Read with no frame in between: Play enters the state at once, and a state that does not loop
    // rolls on that entry.
    const float rolled = animator->GetFloat("roll");
    EXPECT_GE(rolled, 2.f);
    EXPECT_LE(rolled, 3.f);

    animator->SetFloat("roll", -1);
    animator->Play("spin");
    EXPECT_EQ(animator->GetFloat("roll"), -1.f) << "a looping state does not roll on entry";
    std::vector<std::pair<float, float>> changes;  // normalised time, value
    float last = -1;
    // 210 frames are 3.5 seconds, or three and a half passes of a state one second long, so the
    // loop sees the second, third and fourth pass begin.
    for (int i = 0; i < 60 * 3 + 30; ++i) {
        Frames(1);
        const float value = animator->GetFloat("roll");
        // Only changes are kept, with the time at which they were seen. The whole part of the
        // normalised time counts the finished passes, so 2.05 lies early in the third pass.
        if (value != last) changes.push_back({animator->GetCurrentStateInfo().normalizedTime, value});
        last = value;
    }
    ASSERT_GE(changes.size(), 2u);
    for (auto [time, value] : changes) {
        EXPECT_GE(time, 1.f) << "not in the first pass";
        // Removing the whole part leaves the place within the pass: 2.05 gives 0.05, inside the
        // first tenth. The small addition allows for rounding.
        EXPECT_LE(time - std::floor(time), 0.1f + 1e-4f) << "only in the first tenth of a pass";
        EXPECT_GE(value, 2.f);
        EXPECT_LE(value, 3.f);
    }
    // The first roll belongs to the very start of the second pass, and the last one checked below
    // to the fourth, so rolling goes on beyond a single repeat.
    EXPECT_LT(changes.front().first, 1.1f);
    EXPECT_GE(changes.back().first, 3.f) << "every later pass rolls";
}

}  // namespace

// Interval timers, the countdown trigger, the delayed animator and the message state machine,
// driven frame by frame on the simulated clock.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "engine/fx/animator.h"
#include "engine/platform/log.h"
#include "engine/scene/scene_fixture.h"
#include "ui_kit/fsm/bhv_fsm.h"
#include "ui_kit/fsm/bhv_timer.h"
#include "ui_kit/fsm/delay_act_animator.h"
#include "ui_kit/fsm/fsm_registration.h"
#include "ui_kit/fsm/time_trigger.h"

namespace KluvBehaviour {
namespace {

using engine::Node;

/// Hears the state machine's messages for the states idle and run.
class Runner : public engine::Component {
public:
    // Holds the messages in order of arrival, so a test can check the order as well as the number.
    std::vector<std::string> heard;
    // The state machine's messages reach methods by name, so each handler must be registered under
    // the exact name that is sent, such as OnRunEnter for the state run.
    static void Describe(engine::TypeInfo<Runner>& type) {
        type.Method("OnIdleEnter", &Runner::OnIdleEnter)
            .Method("OnIdleExit", &Runner::OnIdleExit)
            .Method("OnIdleUpdate", &Runner::OnIdleUpdate)
            .Method("OnRunEnter", &Runner::OnRunEnter)
            .Method("OnRunExit", &Runner::OnRunExit)
            .Method("OnRunUpdate", &Runner::OnRunUpdate);
    }
    void OnIdleEnter() { heard.push_back("OnIdleEnter"); }
    void OnIdleExit() { heard.push_back("OnIdleExit"); }
    void OnIdleUpdate() { heard.push_back("OnIdleUpdate"); }
    void OnRunEnter() { heard.push_back("OnRunEnter"); }
    void OnRunExit() { heard.push_back("OnRunExit"); }
    void OnRunUpdate() { heard.push_back("OnRunUpdate"); }
};

class FsmTimersTest : public engine::SceneTest {
protected:
    // Runner is registered here so that its described methods are known before a test adds one.
    // The sink keeps warnings only, so tests can compare that list exactly.
    FsmTimersTest() {
        RegisterUiKitFsmComponents();
        engine::TypeRegistry::Register<Runner>("Runner");
        engine::Log::SetSink([this](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Warning) warnings.emplace_back(line);
        });
    }
    // The sink captures this fixture and must be gone before the fixture is.
    ~FsmTimersTest() override { engine::Log::SetSink({}); }

    double Now() const { return engine->GetTime().time; }

    /// A timer that notes the game time of every event, not yet running.
    BhvTimer* Timer() {
        Node* node = Node::Create("timer");
        auto* timer = node->AddComponent<BhvTimer>();
        EXPECT_TRUE(timer->isRunning()) << "a timer starts when it wakes";
        // Stopped before the listener is added, so a test's fired list holds only events of the
        // run it starts itself.
        timer->StopTimer();
        timer->OnTimeEvents.AddListener([this] { fired.push_back(Now()); });
        return timer;
    }

    std::vector<double> fired;
    std::vector<std::string> warnings;
};

TEST_F(FsmTimersTest, TimerRaisesEveryPeriodThenStopsAfterItsLoops) {
    BhvTimer* timer = Timer();
    timer->StartTimer(2, 3);
    // Three periods of 2 s end at 6 s; the other 2 s would reveal a fourth event.
    Frames(60 * 8);
    ASSERT_EQ(fired.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(fired[i], 2.0 * (i + 1), 0.05) << "period " << i;
    EXPECT_FALSE(timer->isRunning());
    EXPECT_FLOAT_EQ(timer->LeftTime(), 2.f);
    // loopTime still holds the number asked for, so it does not count down the remaining loops,
    // and LeftTime is back at a whole period.
    EXPECT_EQ(timer->loopTime, 3);
}

TEST_F(FsmTimersTest, TimerSpreadsLaterPeriodsOnlyAndKeepsItsPlaceAcrossAStop) {
    BhvTimer* timer = Timer();
    // A loop count of 0 runs without end. A spread of 0.5 lets later periods last from 1.5 to 2.5
    // s.
    timer->StartTimer(2, 0, 0.5f);
    EXPECT_FLOAT_EQ(timer->endTime, 2.f) << "the first period is never spread";
    std::vector<float> periods;
    timer->OnTimeEvents.AddListener([&] { periods.push_back(timer->endTime); });
    Frames(60 * 30);
    // Even if each later period took 2.5 s, 30 s would hold the first and eleven more, 2 + 11 *
    // 2.5 = 29.5, so ten is a low bar.
    ASSERT_GE(periods.size(), 10u) << "an endless timer";
    bool differ = false;
    for (size_t i = 1; i < periods.size(); ++i) {
        // The listener sees the period that just ended; the first one is exact.
        EXPECT_GE(periods[i], 1.5f);
        EXPECT_LE(periods[i], 2.5f);
        // Compared with entry 1, because entry 0 is the exact first period and would differ from a
        // spread one anyway.
        differ |= periods[i] != periods[1];
    }
    EXPECT_FLOAT_EQ(periods[0], 2.f);
    EXPECT_TRUE(differ) << "the spread never changed a period";

    timer->StopTimer();
    const float stoppedAt = timer->CurTime();
    Frames(30);
    EXPECT_FLOAT_EQ(timer->CurTime(), stoppedAt);
    timer->StartTimer();
    EXPECT_FLOAT_EQ(timer->CurTime(), stoppedAt) << "a start carries on from where the timer stood";
}

TEST_F(FsmTimersTest, DelayedStartWaitsThenRunsOnePeriod) {
    BhvTimer* timer = Timer();
    timer->StartTimer(0.5f, 0);  // running endlessly beforehand
    // A wait of 1 s comes first, then one period of 3 s, so the only event is due at 4 s. The
    // endless run of 0.5 s periods must end at this call, or it would add events of its own.
    timer->DelayStartTimer(1, 3);
    EXPECT_FALSE(timer->isRunning());
    // 55 frames are about 0.92 s, just before the start, and 10 more make about 1.08 s, just after
    // it.
    Frames(55);
    EXPECT_FALSE(timer->isRunning());
    Frames(10);
    EXPECT_TRUE(timer->isRunning());
    Frames(60 * 6);
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_NEAR(fired[0], 4.0, 0.05);
    EXPECT_FALSE(timer->isRunning());
}

TEST_F(FsmTimersTest, ProgressOfAZeroPeriodIsZero) {
    BhvTimer* timer = Timer();
    // The progress is curTime divided by targetTime, 1 / 4 = 0.25 below, so a zero period needs an
    // answer of its own.
    timer->targetTime = 0;
    timer->curTime = 1;
    EXPECT_EQ(timer->GetProgress(), 0.f);
    timer->targetTime = 4;
    EXPECT_FLOAT_EQ(timer->GetProgress(), 0.25f);
}

TEST_F(FsmTimersTest, TriggerFiresOnTheFrameAfterItsCountRanOut) {
    struct Case {
        bool active;
        bool loop;
        int frames;
        size_t fires;
    };
    // With a 0.5 s interval the count runs out on frame 30 and fires on frame 31.
    for (auto [active, loop, frames, fires] : {Case{true, true, 1, 1},
                                               {false, true, 30, 0},
                                               {false, true, 31, 1},
                                               {false, true, 62, 2},
                                               {true, false, 120, 1},
                                               {false, false, 120, 1}}) {
        Node* node = Node::Create("trigger");
        // The fields are set while the node sleeps, so the count starts from the case's own
        // values.
        node->SetActive(false);
        auto* trigger = node->AddComponent<TimeTrigger>();
        trigger->isTriggerActive = active;
        trigger->isLoop = loop;
        trigger->triggerInterval = 0.5f;
        size_t count = 0;
        trigger->eventT.AddListener([&] { ++count; });
        node->SetActive(true);
        Frames(frames);
        EXPECT_EQ(count, fires) << "active " << active << " loop " << loop << " after " << frames;
        if (!loop) EXPECT_FALSE(trigger->Enabled()) << "a one-shot switches itself off";
        // The listener holds a reference to this round's count, so a looping trigger must be gone
        // before the next round runs frames.
        engine::DestroyImmediate(node);
    }
}

TEST_F(FsmTimersTest, TriggerSwitchesItsNodeOnAndDoesNothingWithoutListeners) {
    Node* node = Node::Create("trigger");
    auto* trigger = node->AddComponent<TimeTrigger>();
    trigger->isLoop = false;
    // Without listeners Trigger returns before its side effects, so even a one-shot stays enabled.
    trigger->Trigger();
    EXPECT_TRUE(trigger->Enabled()) << "no listener: nothing happens";
    int count = 0;
    trigger->eventT.AddListener([&] { ++count; });
    node->SetActive(false);
    // Called directly, it works without waiting for the interval and even on an inactive node,
    // which it switches on.
    trigger->Trigger();
    EXPECT_EQ(count, 1);
    EXPECT_TRUE(node->ActiveSelf());
    EXPECT_FALSE(trigger->Enabled());
}

TEST_F(FsmTimersTest, DelayedAnimatorPlaysItsStateOnceAfterTheWait) {
    // Both states loop, so wave stays the current state until something else is played and cannot
    // be missed between frames.
    const auto json = nlohmann::ordered_json::parse(R"({"default": "idle",
        "states": {"idle": {"loop": true, "length": 1}, "wave": {"loop": true, "length": 1}}})");
    std::string error;
    auto controller = engine::AnimatorController::Parse(json, "animators/test", &error);
    ASSERT_TRUE(controller) << error;

    struct Case {
        bool random;
        float delay;
        float upper;
    };
    // Without random the upper bound of 9 is ignored and the wait is exactly 0.5 s. With it the
    // wait lies between 0.2 and 0.8 s.
    for (auto [random, delay, upper] : {Case{false, 0.5f, 9.f}, {true, 0.2f, 0.8f}}) {
        Node* node = Node::Create("flag");
        node->SetActive(false);
        auto* animator = node->AddComponent<engine::Animator>();
        animator->SetController(controller);
        auto* act = node->AddComponent<DelayActAnimator>();
        act->isRandom = random;
        act->delayTime = delay;
        act->randomTime = upper;
        act->amnName = "wave";
        node->SetActive(true);
        const double start = Now();
        // Stays at -1 if the state never plays, which then fails the lower bound below.
        double playedAt = -1;
        for (int i = 0; i < 120 && playedAt < 0; ++i) {
            Frames(1);
            if (animator->GetCurrentStateInfo().name == "wave") playedAt = Now() - start;
        }
        const float latest = random ? upper : delay;
        // The state is read once per frame of about 0.017 s, so the moment found can be off by a
        // frame or so; the margins allow for that.
        EXPECT_GE(playedAt, delay - 0.02) << "random " << random;
        EXPECT_LE(playedAt, latest + 0.05) << "random " << random;
        animator->Play("idle");
        node->SetActive(false);
        node->SetActive(true);
        // One second is longer than the longest wait of 0.8 s, so a second play would have shown
        // by now.
        Frames(60);
        EXPECT_EQ(animator->GetCurrentStateInfo().name, "idle") << "only the first enabling plays";
        engine::DestroyImmediate(node);
    }
}

class BhvFsmTest : public FsmTimersTest {
protected:
    // Runner and state machine share one node, which is how the runner comes to hear the messages.
    BhvFsmTest() {
        Node* node = Node::Create("actor");
        runner = node->AddComponent<Runner>();
        fsm = node->AddComponent<BhvFSM>();
    }
    Runner* runner;
    BhvFSM* fsm;
};

TEST_F(BhvFsmTest, ChangesSendExitEnterAndAnUpdateEachFrame) {
    fsm->AddStates({"idle", "run"});
    EXPECT_EQ(fsm->currentState(), "idle");
    EXPECT_TRUE(runner->heard.empty()) << "the first state begins silently";
    fsm->ChangeState("run");
    EXPECT_EQ(runner->heard, (std::vector<std::string>{"OnIdleExit", "OnRunEnter"}));
    EXPECT_EQ(fsm->preState(), "idle");
    runner->heard.clear();
    Frames(3);
    EXPECT_EQ(runner->heard, std::vector<std::string>(3, "OnRunUpdate"));
    // Three frames add 3 / 60 = 0.05 s, and pausing freezes this time along with the updates.
    EXPECT_NEAR(fsm->duration, 3.f / 60, 1e-5f);

    fsm->paused = true;
    Frames(2);
    EXPECT_EQ(runner->heard.size(), 3u) << "paused: no messages";
    EXPECT_NEAR(fsm->duration, 3.f / 60, 1e-5f);

    runner->heard.clear();
    // The machine is still paused here: pausing holds back the updates, but a reset still sends
    // exit and enter and sets the time back to 0.
    fsm->ResetState();
    EXPECT_EQ(runner->heard, (std::vector<std::string>{"OnRunExit", "OnRunEnter"}));
    EXPECT_EQ(fsm->duration, 0.f);
    EXPECT_TRUE(fsm->CompareState("run"));

    fsm->AddState("hide");  // nobody on the node has methods for it
    fsm->ChangeState("hide");
    Frames(2);
    EXPECT_TRUE(engine::Problems::All().empty()) << "a message nobody takes is no problem";
}

TEST_F(BhvFsmTest, DuplicatesAndUnknownNamesAreWarnedAbout) {
    fsm->AddState("idle");
    fsm->AddState("idle");
    EXPECT_EQ(fsm->stateList.size(), 1u);
    EXPECT_EQ(warnings, std::vector<std::string>{"FSM:Had added idle"});

    fsm->AddState("run");
    // The old state is left before the unknown name is given up, so idle gets its exit message and
    // becomes preState while no state is current. The next valid change then sends an enter only.
    fsm->ChangeState("fly");
    EXPECT_EQ(warnings.back(), "FSM:STATE fly NOT IN LIST");
    EXPECT_EQ(fsm->currentState(), "") << "an unknown target leaves no state";
    EXPECT_EQ(fsm->preState(), "idle");
    EXPECT_EQ(runner->heard, std::vector<std::string>{"OnIdleExit"});
    Frames(3);
    EXPECT_EQ(runner->heard.size(), 1u) << "no state: no updates";
    fsm->ChangeState("run");
    EXPECT_EQ(runner->heard, (std::vector<std::string>{"OnIdleExit", "OnRunEnter"})) << "nothing to exit";

    // Clearing the list exits the running state first, so its exit message is the last one heard.
    fsm->RemoveAllState();
    EXPECT_EQ(runner->heard.back(), "OnRunExit");
    EXPECT_TRUE(fsm->stateList.empty());
    EXPECT_EQ(fsm->currentState(), "");
}

TEST_F(BhvFsmTest, MessageNamesUpperCaseOnlyTheFirstLetter) {
    EXPECT_EQ(BhvFSM::GetStringUpper("idle"), "Idle");
    EXPECT_EQ(BhvFSM::GetStringUpper("runFast"), "RunFast");
    EXPECT_EQ(BhvFSM::GetStringUpper(""), "");
    // A first letter outside ASCII takes several bytes in UTF-8, so the text stays unchanged and
    // no single byte of it is altered.
    EXPECT_EQ(BhvFSM::GetStringUpper("éclair"), "éclair");
}

}  // namespace
}  // namespace KluvBehaviour

/*
 * Measures the frame rate and steers the engine's target rate from it, and runs a small developer
 * panel. Update counts frames through Measure, which leaves its result in mLastFps; a looping
 * sequence calls CheckFps, which turns that value into the next target. The two halves meet only
 * in mLastFps, so measuring has to go on for the governor to have something to judge. Wake sets up
 * visibility, the toggle listener and the cycle, Start hooks up the clicks and places the test
 * button, and OnBtnClick tells the buttons apart by node name.
 */
#include "app/dev/ui_demo_test_root.h"

#include <fmt/format.h>

#include <cmath>

#include "app/audio_manager.h"
#include "app/dev/debug_flag.h"
#include "app/dev/ui_demo_button_drag_move.h"
#include "app/ui_manager.h"
#include "engine/platform/clock.h"
#include "engine/scene/engine.h"
#include "engine/scene/node.h"
#include "engine/scene/type_info.h"
#include "engine/ui/canvas.h"
#include "utils/events/global_event.h"
#include "utils/events/global_events.h"
#include "utils/tranform_extend.h"

namespace {

int64_t LocalMilliseconds() {
    return static_cast<int64_t>(engine::Engine::Current().GetClock().Seconds() * 1000.0);
}

// An empty reference is skipped, so a scene may leave out parts of the panel.
void SetActive(const engine::Ref<engine::Node>& node, bool on) {
    if (engine::Node* target = node.Get()) target->SetActive(on);
}

}  // namespace

void UIDemoTestRoot::Describe(engine::TypeInfo<UIDemoTestRoot>& type) {
    type.Field("btnTest", &UIDemoTestRoot::btnTest)
        .Field("TestPanel", &UIDemoTestRoot::TestPanel)
        .Field("fpsText", &UIDemoTestRoot::fpsText)
        .Field("fpsTog", &UIDemoTestRoot::fpsTog)
        .Field("isUpdateFPS", &UIDemoTestRoot::isUpdateFPS)
        .Field("mDelayFpsTime", &UIDemoTestRoot::mDelayFpsTime)
        .Field("InfinitePropText", &UIDemoTestRoot::InfinitePropText)
        .Field("isDebug", &UIDemoTestRoot::isDebug)
        .Field("logConsole", &UIDemoTestRoot::logConsole)
        .Field("debugFromSettings", &UIDemoTestRoot::debugFromSettings)
        .Method("OnBtnClick", &UIDemoTestRoot::OnBtnClick)
        .Method("QuitApk", &UIDemoTestRoot::QuitApk);
}

std::string UIDemoTestRoot::RateText(float fps) { return fmt::format("fps: {:.1f}", fps); }

// The limits are exclusive: exactly 50 is yellow and exactly 40 is red.
glm::vec4 UIDemoTestRoot::RateColour(float fps) {
    if (fps > 50.f) return {0.f, 1.f, 0.f, 1.f};
    if (fps > 40.f) return {1.f, 1.f, 0.f, 1.f};
    return {1.f, 0.f, 0.f, 1.f};
}

void UIDemoTestRoot::Wake() {
    // Has to come before the next two lines, which show or hide nodes by this flag.
    if (debugFromSettings) isDebug = DevDebugFlag::IsOn();
    SetActive(btnTest, isDebug);
    SetActive(logConsole, isDebug);
    SetActive(TestPanel, false);
    // Added only when the scene has not already given the button its drag component.
    if (engine::Node* button = btnTest.Get())
        if (!button->GetComponent<UIDemoButtonDragMove>()) button->AddComponent<UIDemoButtonDragMove>();
    if (engine::Toggle* toggle = fpsTog.Get()) {
        // The listener checks this reference on each call, because the toggle can outlive the
        // component.
        engine::Ref<UIDemoTestRoot> self(this);
        toggle->onValueChanged.AddListener([self](bool on) {
            if (self) self->OnFpsToggle(on);
        });
    }
    if (engine::TextLabel* label = fpsText.Get()) label->GetNode()->SetActive(fpsTog && fpsTog->IsOn());
    // Measuring starts even when the label is hidden, since the governor needs the rate whatever
    // the toggle shows.
    isUpdateFPS = true;
    StartGovernor();
}

void UIDemoTestRoot::Start() {
    if (UIManager* ui = UIManager::Instance())
        ui->AddBtnListener(GetNode());
    else
        KluvUtils::TranformExtend::AddBtnListener(GetNode());
    if (engine::Node* button = btnTest.Get()) {
        const glm::vec2 screen = engine::Canvas::ScreenSize();
        // Set on the limit of the screen, then pulled in by half its size: on a screen 1920 high,
        // a button 100 high ends at 1870.
        button->SetPosition({std::floor(screen.x / 2), screen.y, 0.f});
        UIDemoButtonDragMove::KeepOnScreen(button);
    }
}

void UIDemoTestRoot::StartGovernor() {
    // Ends an earlier cycle first, so that two sequences never set the target against each other.
    governor_.Kill();
    engine::Ref<UIDemoTestRoot> self(this);
    governor_ = engine::tween::NewSequence();
    // The governed stretch begins right after the uncapped second, so CheckFps(false) judges a
    // rate measured without the cap. With the default window of 250 ms about four measures fit
    // into that second. Swapping the two steps would make it judge the rate that the cap itself
    // had set.
    governor_
        .AppendCallback([self] {
            if (self) self->CheckFps(false);
        })
        .AppendInterval(kGovernedSeconds)
        .AppendCallback([self] {
            if (self) self->CheckFps(true);
        })
        .AppendInterval(kUncappedSeconds);
    // Real time: a slowed or paused game must not stretch the cycle.
    governor_.SetLoops(-1).SetUpdate(true).SetOwner(this);
}

void UIDemoTestRoot::CheckFps(bool isClear) {
    int rate = engine::Engine::kUncapped;
    // 45 picks 60 and 44.9 picks 30. Before the first measure mLastFps is 0, which picks 30 as
    // well.
    if (!isClear) rate = mLastFps >= kFastDeviceFps ? kFastRate : kSlowRate;
    engine::Engine::Current().SetTargetFrameRate(rate);
}

void UIDemoTestRoot::Update() {
    if (isUpdateFPS) Measure();
}

void UIDemoTestRoot::Measure() {
    ++mFrameCount;
    const int64_t now = LocalMilliseconds();
    // 0 means that no window is open: this frame opens one, and elapsed comes out as 0.
    if (mLastFrameTime == 0) mLastFrameTime = now;
    const int64_t elapsed = now - mLastFrameTime;
    // The window is never shorter than a millisecond, so the division below is safe.
    if (elapsed >= std::max<int64_t>(mDelayFpsTime, 1)) {
        // Divides by the time really passed, not by the nominal window: 15 frames in 250 ms give
        // 60, and 15 in 300 ms give 50.
        mLastFps =
            static_cast<float>(static_cast<double>(mFrameCount) / (static_cast<double>(elapsed) / 1000.0));
        mFrameCount = 0;
        mLastFrameTime = now;
    }
    ShowRate();
}

void UIDemoTestRoot::ShowRate() {
    engine::TextLabel* label = fpsText.Get();
    if (!label) return;
    label->SetText(RateText(mLastFps));
    label->SetColor(RateColour(mLastFps));
}

void UIDemoTestRoot::OnFpsToggle(bool on) {
    isUpdateFPS = on;
    if (on) {
        // A fresh window: frames not counted while switched off must not read as a slow device.
        mFrameCount = 0;
        mLastFrameTime = 0;
    } else {
        // Measure no longer runs once switched off, so the label has to be refreshed from here.
        mLastFps = 0.f;
        ShowRate();
    }
    if (engine::TextLabel* label = fpsText.Get()) label->GetNode()->SetActive(on);
}

// Panel and test button replace each other, so one call switches both.
void UIDemoTestRoot::OpenPanel(bool open) {
    SetActive(TestPanel, open);
    SetActive(btnTest, !open);
}

void UIDemoTestRoot::OnBtnClick(engine::Button* button) {
    if (button) {
        const std::string& name = button->GetNode()->Name();
        // These strings must match the node names in the scene; a renamed button would only play
        // the sound.
        if (name == "btnTest") {
            OpenPanel(true);
        } else if (name == "btnClose") {
            OpenPanel(false);
        } else if (name == "btnInfiniteProp") {
            KluvEvents::GlobalEvent::Dispatcher(KluvEvents::GlobalEvents::PropData_Dirty);
            OpenPanel(false);
        }
    }
    // Outside the branches, so the sound also plays for a button with another name and for a null
    // one.
    AudioManager::I().Play("button", 1);
}

void UIDemoTestRoot::QuitApk() { engine::Engine::Current().RequestQuit(); }

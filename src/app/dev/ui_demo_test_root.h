#pragma once
// The app's frame-rate governor, with a small developer panel on top.
//
// Whatever the build, it measures the rate the device reaches and keeps choosing the target: 60
// frames a second when the device managed at least 45, else 30, with a short uncapped window in
// every cycle so that the next measure sees what the device can really do. With the debug flag a
// draggable test button opens the panel: a rate label and its switch, and a prop refill.
#include <cstdint>
#include <string>
#include <string_view>

#include <glm/vec4.hpp>

#include "engine/scene/component.h"
#include "engine/tween/sequence.h"
#include "engine/ui/button.h"
#include "engine/ui/text_label.h"
#include "engine/ui/toggle.h"

class UIDemoTestRoot : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "UIDemoTestRoot";
    /// The governor's cycle: the chosen rate holds for this long, then the loop runs uncapped.
    static constexpr float kGovernedSeconds = 10.f;
    static constexpr float kUncappedSeconds = 1.f;
    static constexpr float kFastDeviceFps = 45.f;
    static constexpr int kFastRate = 60;
    static constexpr int kSlowRate = 30;

    engine::Ref<engine::Node> btnTest;
    engine::Ref<engine::Node> TestPanel;
    engine::Ref<engine::TextLabel> fpsText;
    engine::Ref<engine::Toggle> fpsTog;
    bool isUpdateFPS = false;
    /// Frames since the last measure, and the local clock's milliseconds at it (0: none yet).
    int64_t mFrameCount = 0;
    int64_t mLastFrameTime = 0;
    /// The measuring window, in milliseconds.
    int64_t mDelayFpsTime = 250;
    float mLastFps = 0.f;
    engine::Ref<engine::TextLabel> InfinitePropText;
    /// Shows the test button.
    bool isDebug = false;
    /// The log console, shown exactly when the test button may be.
    engine::Ref<engine::Node> logConsole;
    /// When set, `isDebug` is taken from the game's debug setting on waking; a scene that wants
    /// its own value clears it.
    bool debugFromSettings = true;

    static void Describe(engine::TypeInfo<UIDemoTestRoot>& type);

    void OnBtnClick(engine::Button* button);
    /// Measuring and the rate label follow the switch; switched off, the rate reads 0.
    void OnFpsToggle(bool on);
    /// Uncapped when clearing, else the rate the last measure earns.
    void CheckFps(bool isClear);
    void QuitApk();
    static int64_t TickToMilliSec(int64_t ticks) { return ticks / 10000; }
    void RefresIBUText() {}

    /// The label's text and colour for a rate.
    static std::string RateText(float fps);
    static glm::vec4 RateColour(float fps);

private:
    void Wake() override;
    void Start() override;
    void Update() override;
    void OpenPanel(bool open);
    void Measure();
    void ShowRate();
    void StartGovernor();

    engine::Sequence governor_;
};

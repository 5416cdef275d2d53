#pragma once
// The notice that the app must restart: its one button closes it and restarts the process a
// second later.
#include <string_view>

#include "engine/async/task.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "ui_kit/pop/ui_pop_animate.h"

class UIRestartAPP : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "UIRestartAPP";
    static constexpr const char* kRestartButton = "btnGain";
    static constexpr double kRestartDelaySeconds = 1.0;

    /// The window's enter and exit; found on the root when left empty.
    engine::Ref<KluvUI::UIPopAnimate> pop;

    /// Brings the window to the front and plays its entrance.
    void Init();
    void Close();
    /// The relay's clicks: only the restart button does anything.
    void OnBtnClick(engine::Button* button);
    /// Waits a second, then restarts the process natively. It belongs to no window, so the exit
    /// that destroys the window does not cancel it; a failing restart ends it with its error.
    static engine::Task<> RestartAndroidProcess();

    static void Describe(engine::TypeInfo<UIRestartAPP>& type);

private:
    void Wake() override;
    void Start() override;
};

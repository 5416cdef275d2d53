#pragma once
// The settings window of a level: the switches and volumes, continue, and the way home.
#include <string_view>

#include "home/ui_setting.h"

class UIGameSetting : public UISettingWindow {
public:
    static constexpr std::string_view kTypeName = "UIGameSetting";

    static void Describe(engine::TypeInfo<UIGameSetting>& type);

    void Init();
    /// Clicks of the window's buttons, by node name.
    void OnBtnClick(engine::Button* button);
};

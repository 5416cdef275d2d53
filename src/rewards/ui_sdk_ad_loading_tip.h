#pragma once
// The overlay shown while an ad or a backend call is on its way. It gives up by itself after
// 30 seconds with a toast, so a call that never answers cannot hold the screen.
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/object.h"

class UISDKAdLoadingTip : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "UISDKAdLoadingTip";
    static constexpr float kTimeoutSeconds = 30.f;
    /// The text key of the toast shown at the time-out.
    static constexpr const char* kTimeoutKey = "adErr";

    /// Seconds since the last Open, counted only while shown.
    float time = 0;

    /// Shows the overlay on top of its siblings and starts the count again.
    void Open();
    /// Hides it; hiding a hidden overlay changes nothing.
    void Close();

    static void Describe(engine::TypeInfo<UISDKAdLoadingTip>& type);

private:
    void Update() override;
};

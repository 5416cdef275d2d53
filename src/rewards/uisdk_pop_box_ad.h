#pragma once
// The coin-ball offer: watch a rewarded ad for the congratulations window, or decline and let the
// level-pass ad pacing take its turn. The close button appears after a short wait.
#include <string_view>

#include "engine/async/task.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "rewards/uisdk_particle_item.h"

class UISDKPopBoxAd : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "UISDKPopBoxAd";
    /// Seconds before the decline button shows.
    static constexpr float kCloseDelay = 2;

    engine::Ref<engine::Node> goClose;
    engine::Ref<UISDKParticleItem> psCircle;

    static void Describe(engine::TypeInfo<UISDKPopBoxAd>& type);

    void Open();
    void Close();
    void OnBtnClick(engine::Button* button);
    engine::Task<> WatchAd();

private:
    void Wake() override;
};

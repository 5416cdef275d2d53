#pragma once
// The home screen's gift button: a red dot and the gift while the free gift is ready, a countdown
// while it is not.
#include <string_view>

#include "engine/scene/component.h"
#include "ui_kit/numbers/text_timer.h"

class ButtonDailyReward : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "ButtonDailyReward";

    engine::Ref<KluvUI::UITextTimer> textTimer;
    engine::Ref<engine::Node> redPoint;
    engine::Ref<engine::Node> giftRoot;
    engine::Ref<engine::Node> timerRoot;

    static void Describe(engine::TypeInfo<ButtonDailyReward>& type);

    /// Also bound to the end of the countdown, so the button turns ready by itself.
    void RefreshTimeGift();

private:
    void Start() override { RefreshTimeGift(); }
    void OnEnable() override;
    void OnDisable() override;
};

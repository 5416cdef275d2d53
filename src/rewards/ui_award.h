#pragma once
// The treasure box window: each press of its get button plays a rewarded ad and adds the coins the
// backend granted for it; closing flies what was won to the cash balance. Before the first ad the
// closed box shows a teaser number only.
#include <optional>
#include <string>
#include <string_view>

#include "backend/records/reward_records.h"
#include "engine/async/routine.h"
#include "engine/async/task.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/text_label.h"
#include "ui_kit/pop/ui_pop_animate.h"
#include "ui_kit/switch/ui_switch_child.h"

class UIAward : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "UIAward";
    /// Seconds the close button stays out of reach after opening and after each paid ad, and its
    /// fade back in.
    static constexpr float kCloseDelay = 2;
    static constexpr float kCloseFade = 0.3f;
    static constexpr float kFlyRise = 150;

    engine::Ref<KluvUI::UIPopAnimate> pop;
    engine::Ref<engine::TextLabel> moneyNumText;
    /// The get button's captions: before the first ad, and for every further one.
    engine::Ref<engine::Node> claimText;
    engine::Ref<engine::Node> moreText;
    /// The close button's captions: nothing won yet, and collect.
    engine::Ref<engine::Node> noCloseText;
    engine::Ref<engine::Node> claimCloseText;
    engine::Ref<engine::Button> getBtn;
    /// Carries a canvas group, which the delay fades.
    engine::Ref<engine::Button> closeBtn;
    engine::Ref<engine::Node> Box;
    /// The badge shown before the first ad.
    engine::Ref<engine::Node> max;
    /// Child 0 the closed box, child 1 the opened one.
    engine::Ref<KluvUI::UISwitchChild> boxRoot;
    engine::Ref<engine::Node> goCoinRoot;
    /// The icon that flies to the cash balance.
    std::string spRB;

    /// Coins the ads of this opening paid.
    int adCoinsNum = 0;
    /// No get press yet in this opening.
    bool isFirst = true;
    /// The reward answer of the last ad that paid in this opening.
    std::optional<RewardResponseData> adAwardInfo;

    static void Describe(engine::TypeInfo<UIAward>& type);

    /// Starts a fresh opening on the window the manager just showed.
    void Init();
    void ClickGetBtn();
    /// Flies what was won and plays the exit; a second call while the window leaves does nothing.
    void Close();
    /// True when the ad paid.
    engine::Task<bool> WatchAd(bool isDoubleBtnAd);
    void RefreshCoinAfterAd();

private:
    void Start() override;
    void StartCloseDelay();
    engine::Routine CloseDelay();

    engine::RoutineHandle closeDelay_;
    bool closing_ = false;
};

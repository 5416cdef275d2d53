#pragma once
// The congratulations window after a rewarded ad: it shows the cash reward the backend granted,
// offers to double it with another ad when the server allows, and on closing flies red bags to the
// cash balance. What it shows was already stored by the reward settlement; nothing here pays.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/routine.h"
#include "engine/async/task.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/text_label.h"
#include "ui_kit/switch/ui_switch_child.h"

class UIRBGainRedBag : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "UIRBGainRedBag";
    /// Seconds the bottom row stays hidden after opening, and the double layout's close button
    /// after each reward shown.
    static constexpr float kBottomDelay = 1.f;
    static constexpr float kCloseDelay = 2.5f;

    engine::Ref<engine::Node> trsGain;
    /// Carries the rolling number of the coins won.
    engine::Ref<engine::TextLabel> txtGain;
    engine::Ref<engine::TextLabel> txtMoney;
    engine::Ref<engine::Node> trsFGain;
    engine::Ref<engine::TextLabel> txtFGain;
    engine::Ref<engine::TextLabel> txtFMoney;
    engine::Ref<engine::TextLabel> txtVideoTip;
    engine::Ref<engine::Node> btnAd;
    engine::Ref<engine::Node> trsGoBottom;
    std::string spRB;
    std::string spFRB;
    engine::Ref<engine::Node> closeBtn;
    /// Layout 0 collects only; layout 1 offers the double ad and a delayed close button.
    engine::Ref<KluvUI::UISwitchChild> uISwitchChild;

    int coinGain = 0;
    int coinFGain = 0;
    int udCoin = 0;
    double udAmount = 0;
    std::function<void()> action;

    static void Describe(engine::TypeInfo<UIRBGainRedBag>& type);

    /// On the window the manager just opened. `action` runs once the window has finished closing;
    /// `isTrue` changes nothing here.
    void Open(bool isTrue, int mCoinFGain, std::function<void()> action);
    /// Adds the last reward answer to what the window shows.
    void RefreshTrueData();
    void RefreshData() { RefreshTrueData(); }
    /// Shows the simulated-balance gain.
    void RefreshFalseData();
    /// Plays the exit and flies what was won; a second call while the window closes does nothing.
    void Close();
    void BtnGain() { Close(); }
    int CoinFGain() const { return coinFGain; }

    void OnBtnClick(engine::Button* button);
    /// Another rewarded ad; its answer is added when it pays.
    engine::Task<> WatchAd();

private:
    void Start() override;
    void SwitchNode();
    engine::Routine BottomDelay();
    engine::Routine CloseDelay();
    void RunClosedActions();

    // Close actions whose pop-out has not finished yet. A reopening during the pop-out keeps them,
    // so each runs once when the window next finishes closing.
    std::vector<std::function<void()>> closedActions_;
    bool closing_ = false;
    // A second press while the double ad plays would only be refused with a failure toast.
    bool watching_ = false;
};

/// An amount as plain decimal text, rounded to 15 significant digits so sums of tenths read as
/// tenths, without an exponent or trailing zeros: 0.1 + 0.2 gives "0.3".
std::string PlainAmountText(double amount);

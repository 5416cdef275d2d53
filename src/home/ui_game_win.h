#pragma once
// The level-complete window: the won level, the fruit of its orders revealed one by one, and the
// reward: with earning off coins added at once, with earning on a rewarded ad whose cash reward
// flies to the cash balance as the window closes. Then the buttons to the next level or home.
#include <array>
#include <string_view>

#include "engine/async/routine.h"
#include "engine/async/task.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text_label.h"
#include "ui_kit/pop/ui_pop_animate.h"
#include "ui_kit/switch/ui_switch_child.h"

class UIGameWin : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "UIGameWin";

    engine::Ref<KluvUI::UIPopAnimate> pop;
    engine::Ref<engine::Node> trsStarShowRoot;
    engine::Ref<engine::Node> goBtnNext;
    engine::Ref<engine::Node> crashRoot;
    engine::Ref<engine::TextLabel> LvText;
    engine::Ref<engine::TextLabel> addCoins_num;
    engine::Ref<engine::Node> moneyNumText;
    engine::Ref<KluvUI::UISwitchChild> uISwitchChild;
    engine::Ref<KluvUI::UISwitchChild> uISwitchChildRoot;
    std::string spRB;
    engine::Ref<engine::ScrollRect> scrollRect;
    float scrollSpeed = 100;
    engine::Ref<engine::TextLabel> coin_TXT;
    engine::Ref<engine::TextLabel> btn_TXT;
    int adCoinsNum = 0;
    int awardMoneyNum = 0;
    static constexpr std::array<int, 4> addCoinsNumList = {500, 400, 300, 200};
    static constexpr std::array<int, 4> addCoinsWeightList = {50, 60, 50, 15};
    int allWeight = 175;
    static constexpr std::array<int, 5> rangNum = {100, 300, 500, 800, 1000};

    static void Describe(engine::TypeInfo<UIGameWin>& type);

    void Init();
    void OnBtnClick(engine::Button* button);
    void RefreshLanguage();
    /// Plays the exit and flies the reward once a showing.
    void Close();
    /// The rewarded ad of the earning layout; when it pays, the next level starts and the cash
    /// reward flies.
    engine::Task<> WatchAd();

    /// The coin amount for a draw r in 0..allWeight of the weights in order.
    static int CoinsForDraw(int r);
    int GetAddCoins() const;

private:
    void Wake() override;
    void OnEnable() override;
    void OnDisable() override;
    engine::Routine StarShow();
    engine::Routine BtnNextShow();
    engine::Routine Scroll();

    // Set by the first button that leaves the window, so a second press while it closes neither
    // starts a second level nor pays twice.
    bool leaving_ = false;
    bool closed_ = false;
    // While the rewarded ad is open; a second request would only be refused with a failure toast.
    bool watching_ = false;
};

#pragma once
// The cash balance on the screens' top bar: the coin balance of the earning record, a burst and a
// rising "+n" whenever it has grown, the way into the cash-out screen, the withdraw tutorial once
// the balance reaches the first option, and a blinking hint once that tutorial is done.
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/text_label.h"

class UISDKRpInfoRoot : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "UISDKRpInfoRoot";
    /// Seconds the hint stays shown, and hidden, in turn.
    static constexpr float kBlinkPeriod = 10;

    /// This widget offers the withdraw tutorial.
    bool isRefWithdraw = false;
    /// The widget's icon; with `isPos` red-bag flights land on it.
    engine::Ref<engine::Node> trsFRedBagRoot;
    engine::Ref<engine::TextLabel> txtFRB;
    engine::Ref<engine::TextLabel> txtWithdrawTip;
    /// Carries the RBBhvParticle gain burst.
    engine::Ref<engine::Node> goMoneyBomb;
    /// Carries the UISDKFlyTipRoot gain text.
    engine::Ref<engine::Node> goFlyTipRoot;
    /// The currency label.
    engine::Ref<engine::TextLabel> moneyStyleTex;
    /// Carries the UISDKWithdrawTips hint.
    engine::Ref<engine::Node> goWithdrawTip;
    bool isPos = false;
    /// The coin balance last shown; a new widget starts from 0.
    double redbagNum = 0;
    /// Seconds to the hint's next blink step, and the steps so far.
    float time = 0;
    int index = 0;

    static void Describe(engine::TypeInfo<UISDKRpInfoRoot>& type);

    void RefreshRedBagNum();
    /// Offers the withdraw tutorial when the balance has reached the first option and it was never
    /// shown; also brings the currency label up to date.
    void RequestWithDrawState();
    void EffectGainRedBag(int dirtyValue);
    /// True when there is no usable withdrawal information: no answer, no provider, or a first
    /// provider without options.
    static bool CheckWithdrawalInfoResponseData();
    /// The currency of the withdrawal information, else the earning manager's.
    static std::string CurrencyCode();
    void RefreshCurrency();
    void RefreshIbu();
    void OnBtnClick(engine::Button* button);

private:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
};

#pragma once
// The simulated "$" balance on the screens' top area: the balance with a bar towards the first
// withdrawal, a burst and a rising gain text whenever it changed, and a button to the withdraw
// window. Shown only while earning is on; a widget hidden at start stays hidden for its scene.
#include <string_view>

#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"

class FRBInfoRoot : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "FRBInfoRoot";
    /// The balance that fills the bar.
    static constexpr int kBarFull = 10000;

    /// The icon that simulated-balance flights land on.
    engine::Ref<engine::Node> trsFRedBagRoot;
    engine::Ref<engine::TextLabel> txtFRB;
    engine::Ref<engine::TextLabel> txtWithdrawTip;
    engine::Ref<engine::Node> goWithdrawTip;
    /// Carries the RBBhvParticle burst.
    engine::Ref<engine::Node> goMoneyBomb;
    /// Carries the UISDKFlyTipRoot gain text.
    engine::Ref<engine::Node> goFlyTipRoot;
    /// A filled image.
    engine::Ref<engine::UiImage> bar;
    int mMinWithdrawNum = 50000000;
    /// The balance last shown; every new widget starts from 0.
    int redbagNum = 0;
    float time = 0;
    int index = 0;
    bool isFirst = true;

    static void Describe(engine::TypeInfo<FRBInfoRoot>& type);

    void RefreshRedBagNum();
    /// The burst and the gain text; a fall shows its negative amount.
    void EffectGainRedBag(int dirtyValue);
    void Init();
    void InitUI();
    void OnBtnClick(engine::Button* button);

    /// The part of the bar a balance fills: 0 to 1.
    static float BarFill(int balance);

private:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    bool started_ = false;
};

#include "rewards/frb/frb_info_root.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/ui_manager.h"
#include "backend/os_game_manager.h"
#include "engine/platform/log.h"
#include "rewards/frb/frb_account_manager.h"
#include "rewards/frb/ui_frb_withdraw.h"
#include "rewards/os_rp_ctr.h"
#include "rewards/rb_bhv_particle.h"
#include "rewards/uisdk_fly_tip_root.h"
#include "utils/events/global_event.h"
#include "utils/events/global_events.h"
#include "utils/tranform_extend.h"

using KluvEvents::GlobalEvent;
using KluvEvents::OSEvents;

void FRBInfoRoot::Describe(engine::TypeInfo<FRBInfoRoot>& type) {
    type.Field("trsFRedBagRoot", &FRBInfoRoot::trsFRedBagRoot)
        .Field("txtFRB", &FRBInfoRoot::txtFRB)
        .Field("txtWithdrawTip", &FRBInfoRoot::txtWithdrawTip)
        .Field("goWithdrawTip", &FRBInfoRoot::goWithdrawTip)
        .Field("goMoneyBomb", &FRBInfoRoot::goMoneyBomb)
        .Field("goFlyTipRoot", &FRBInfoRoot::goFlyTipRoot)
        .Field("bar", &FRBInfoRoot::bar)
        .Field("mMinWithdrawNum", &FRBInfoRoot::mMinWithdrawNum)
        .Method("OnBtnClick", &FRBInfoRoot::OnBtnClick)
        .Method("RefreshRedBagNum", &FRBInfoRoot::RefreshRedBagNum);
}

float FRBInfoRoot::BarFill(int balance) {
    return std::clamp(static_cast<float>(balance) / static_cast<float>(kBarFull), 0.f, 1.f);
}

void FRBInfoRoot::Start() {
    if (OSRpCtr* ctr = OSRpCtr::I()) ctr->trsFRedBagRoot = trsFRedBagRoot;
    if (UIManager* manager = UIManager::Instance())
        manager->AddBtnListener(GetNode());
    else
        KluvUtils::TranformExtend::AddBtnListener(GetNode());
    OSGameManager* earning = OSGameManager::I();
    const bool shown = earning && earning->EarningSwitch();
    started_ = true;
    GetNode()->SetActive(shown);
    if (shown) {
        // Hidden at start the widget never listens; shown, it listens from now on.
        OnEnable();
        RefreshRedBagNum();
    }
}

void FRBInfoRoot::OnEnable() {
    // The start decides whether the widget is shown at all; until then it does not listen.
    if (!started_) return;
    GlobalEvent::RemoveListener(OSEvents::FRB_Refresh, this, &FRBInfoRoot::RefreshRedBagNum);
    GlobalEvent::AddListener(OSEvents::FRB_Refresh, this, &FRBInfoRoot::RefreshRedBagNum);
}

void FRBInfoRoot::OnDisable() {
    GlobalEvent::RemoveListener(OSEvents::FRB_Refresh, this, &FRBInfoRoot::RefreshRedBagNum);
}

void FRBInfoRoot::RefreshRedBagNum() {
    if (!GetNode()->ActiveSelf()) GetNode()->SetActive(true);
    const int held = FRBAccountManager::I().balance();
    isFirst = false;
    if (held != redbagNum) EffectGainRedBag(held - redbagNum);
    redbagNum = held;
    if (engine::TextLabel* label = txtFRB.Get()) label->SetText(fmt::format("${}", held));
    Init();
}

void FRBInfoRoot::EffectGainRedBag(int dirtyValue) {
    engine::Log::Info("展示假钱获得多少Tips+{}", dirtyValue);
    if (engine::Node* burst = goMoneyBomb.Get())
        if (auto* particle = burst->GetComponent<RBBhvParticle>()) particle->Play("");
    if (engine::Node* tip = goFlyTipRoot.Get())
        if (auto* text = tip->GetComponent<UISDKFlyTipRoot>()) text->Fly(dirtyValue);
}

void FRBInfoRoot::Init() { InitUI(); }

void FRBInfoRoot::InitUI() {
    if (engine::UiImage* image = bar.Get()) image->SetFillAmount(BarFill(redbagNum));
}

void FRBInfoRoot::OnBtnClick(engine::Button* button) {
    if (!button || button->GetNode()->Name() != "btnWithdraw") return;
    UIManager* manager = UIManager::Instance();
    if (auto* window = manager ? manager->GetWindow<UIFRBWithdraw>(true) : nullptr) window->Init();
}

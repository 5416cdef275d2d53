#include "rewards/uisdk_rp_info_root.h"

#include <fmt/format.h>

#include "app/ui_manager.h"
#include "backend/os_data_manager.h"
#include "backend/os_game_manager.h"
#include "engine/platform/log.h"
#include "engine/scene/engine.h"
#include "rewards/os_rp_ctr.h"
#include "rewards/rb_bhv_particle.h"
#include "rewards/ui_guide_tutorial.h"
#include "rewards/ui_rb_withdraw_cash.h"
#include "rewards/uisdk_fly_tip_root.h"
#include "rewards/uisdk_withdraw_tips.h"
#include "utils/events/global_event.h"
#include "utils/events/global_events.h"
#include "utils/tranform_extend.h"

using KluvEvents::GlobalEvent;
using KluvEvents::OSEvents;

namespace {

bool EarningOn() {
    OSGameManager* manager = OSGameManager::I();
    return manager && manager->EarningSwitch();
}

void SetShown(engine::Node* node, bool shown) {
    if (node && node->ActiveSelf() != shown) node->SetActive(shown);
}

}  // namespace

void UISDKRpInfoRoot::Describe(engine::TypeInfo<UISDKRpInfoRoot>& type) {
    type.Field("isRefWithdraw", &UISDKRpInfoRoot::isRefWithdraw)
        .Field("trsFRedBagRoot", &UISDKRpInfoRoot::trsFRedBagRoot)
        .Field("txtFRB", &UISDKRpInfoRoot::txtFRB)
        .Field("txtWithdrawTip", &UISDKRpInfoRoot::txtWithdrawTip)
        .Field("goMoneyBomb", &UISDKRpInfoRoot::goMoneyBomb)
        .Field("goFlyTipRoot", &UISDKRpInfoRoot::goFlyTipRoot)
        .Field("moneyStyleTex", &UISDKRpInfoRoot::moneyStyleTex)
        .Field("goWithdrawTip", &UISDKRpInfoRoot::goWithdrawTip)
        .Field("isPos", &UISDKRpInfoRoot::isPos)
        .Method("OnBtnClick", &UISDKRpInfoRoot::OnBtnClick)
        .Method("RefreshRedBagNum", &UISDKRpInfoRoot::RefreshRedBagNum)
        .Method("RefreshIbu", &UISDKRpInfoRoot::RefreshIbu);
}

void UISDKRpInfoRoot::Start() {
    if (isPos)
        if (OSRpCtr* ctr = OSRpCtr::I()) ctr->trsRedBagRoot = trsFRedBagRoot;
    if (UIManager* manager = UIManager::Instance())
        manager->AddBtnListener(GetNode());
    else
        KluvUtils::TranformExtend::AddBtnListener(GetNode());
    engine::Log::Info("tixian{}", EarningOn() ? "True" : "False");
    if (GetNode()->ActiveInHierarchy()) {
        RefreshRedBagNum();
        RequestWithDrawState();
    }
    RefreshCurrency();
}

void UISDKRpInfoRoot::OnEnable() {
    GlobalEvent::AddListener(OSEvents::OnFreshRealMoneyNum, this, &UISDKRpInfoRoot::RefreshRedBagNum);
    GlobalEvent::AddListener(OSEvents::RequestWithDrawState, this, &UISDKRpInfoRoot::RequestWithDrawState);
    GlobalEvent::AddListener(OSEvents::OnFreshWithdrawTips, this, &UISDKRpInfoRoot::RefreshCurrency);
}

void UISDKRpInfoRoot::OnDisable() {
    GlobalEvent::RemoveListener(OSEvents::OnFreshRealMoneyNum, this, &UISDKRpInfoRoot::RefreshRedBagNum);
    GlobalEvent::RemoveListener(OSEvents::RequestWithDrawState, this, &UISDKRpInfoRoot::RequestWithDrawState);
    GlobalEvent::RemoveListener(OSEvents::OnFreshWithdrawTips, this, &UISDKRpInfoRoot::RefreshCurrency);
}

void UISDKRpInfoRoot::RefreshRedBagNum() {
    SetShown(GetNode(), true);
    OSDataManager& store = OSDataManager::I();
    const int coins = store.udCoin();
    const float amount = store.udAmount();
    // Only growth is celebrated: a cash-out shrinks the balance quietly.
    if (redbagNum < coins) EffectGainRedBag(static_cast<int>(coins - redbagNum));
    redbagNum = coins;
    if (engine::TextLabel* label = txtFRB.Get()) {
        OSGameManager* manager = OSGameManager::I();
        if (manager && manager->isMap)
            label->SetText(fmt::format("{}≈{} {}", coins, amount, manager->currencyCode));
        else
            label->SetText(fmt::format("{}", coins));
    }
}

void UISDKRpInfoRoot::EffectGainRedBag(int dirtyValue) {
    if (engine::Node* burst = goMoneyBomb.Get())
        if (auto* particle = burst->GetComponent<RBBhvParticle>()) particle->Play("");
    if (engine::Node* tip = goFlyTipRoot.Get())
        if (auto* text = tip->GetComponent<UISDKFlyTipRoot>()) text->Fly(dirtyValue);
}

bool UISDKRpInfoRoot::CheckWithdrawalInfoResponseData() {
    OSGameManager* manager = OSGameManager::I();
    if (!manager || !manager->m_WithdrawalInfoResponseData) return true;
    const auto& providers = manager->m_WithdrawalInfoResponseData->data.paymentProviders;
    return providers.empty() || providers.front().items.empty();
}

std::string UISDKRpInfoRoot::CurrencyCode() {
    OSGameManager* manager = OSGameManager::I();
    if (!manager) return {};
    if (manager->m_WithdrawalInfoResponseData &&
        !manager->m_WithdrawalInfoResponseData->data.currencyCode.empty())
        return manager->m_WithdrawalInfoResponseData->data.currencyCode;
    return manager->currencyCode;
}

void UISDKRpInfoRoot::RefreshCurrency() {
    // The withdrawal information names the player's currency; the manager's code is only what the
    // login or the initial value left.
    if (engine::TextLabel* label = moneyStyleTex.Get()) label->SetText(CurrencyCode());
}

void UISDKRpInfoRoot::RequestWithDrawState() {
    RefreshCurrency();
    if (!isRefWithdraw || CheckWithdrawalInfoResponseData()) return;
    const auto& items = OSGameManager::I()->m_WithdrawalInfoResponseData->data.paymentProviders.front().items;
    if (items.empty()) return;
    OSDataManager& store = OSDataManager::I();
    if (store.udCoin() >= items.front().coin && !store.IsTutorial_WithDraw()) {
        UIManager* manager = UIManager::Instance();
        if (auto* tutorial = manager ? manager->OpenWindow<UIGuideTutorial>(true) : nullptr)
            tutorial->Open(1);
    }
}

void UISDKRpInfoRoot::Update() {
    if (!OSDataManager::I().IsTutorial_WithDraw()) return;
    engine::Node* hint = goWithdrawTip.Get();
    if (EarningOn() && !CheckWithdrawalInfoResponseData()) {
        if (time <= 0) {
            time = kBlinkPeriod;
            SetShown(hint, index % 2 == 1);
            ++index;
            if (hint)
                if (auto* tips = hint->GetComponent<UISDKWithdrawTips>()) tips->Init();
        } else {
            time -= static_cast<float>(engine::Engine::Current().GetTime().deltaTime);
        }
    } else {
        SetShown(hint, false);
    }
}

void UISDKRpInfoRoot::RefreshIbu() { GetNode()->SetActive(false); }

void UISDKRpInfoRoot::OnBtnClick(engine::Button* button) {
    if (!button || button->GetNode()->Name() != "btnWithdraw") return;
    UIManager* manager = UIManager::Instance();
    // The screen shows itself once its data has come.
    if (auto* cash = manager ? manager->OpenWindow<UIRBWithdrawCash>(false) : nullptr) cash->Open({}, {});
}

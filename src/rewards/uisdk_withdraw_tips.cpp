#include "rewards/uisdk_withdraw_tips.h"

#include <fmt/format.h>

#include <algorithm>

#include "backend/os_data_manager.h"
#include "backend/os_game_manager.h"
#include "utils/events/global_event.h"
#include "utils/events/global_events.h"
#include "utils/i18n/i18n.h"

using KluvEvents::GlobalEvent;
using KluvEvents::OSEvents;

void UISDKWithdrawTips::Describe(engine::TypeInfo<UISDKWithdrawTips>& type) {
    type.Field("curDifferenceMoney", &UISDKWithdrawTips::curDifferenceMoney)
        .Field("curWithdraw", &UISDKWithdrawTips::curWithdraw)
        .Method("Init", &UISDKWithdrawTips::Init)
        .Method("Close", &UISDKWithdrawTips::Close);
}

void UISDKWithdrawTips::OnEnable() {
    GlobalEvent::AddListener(OSEvents::OnFreshWithdrawTips, this, &UISDKWithdrawTips::Init);
}
void UISDKWithdrawTips::OnDisable() {
    GlobalEvent::RemoveListener(OSEvents::OnFreshWithdrawTips, this, &UISDKWithdrawTips::Init);
}

float UISDKWithdrawTips::GetWithdrawalInfoMoney() {
    OSGameManager* manager = OSGameManager::I();
    if (!manager || !manager->m_WithdrawalInfoResponseData) return 0;
    const auto& providers = manager->m_WithdrawalInfoResponseData->data.paymentProviders;
    if (providers.empty()) return 0;
    for (const PaymentProviderItem& item : providers.front().items)
        if (item.remainTimes > 0) return item.amount;
    return 0;
}

std::string UISDKWithdrawTips::Line(const std::string& label, const std::string& currency, float amount) {
    return fmt::format("<color=#9C1717>{} {} </color>{}", label, currency, amount);
}

void UISDKWithdrawTips::Init() {
    const float balance = OSDataManager::I().udAmount();
    const float target = GetWithdrawalInfoMoney();
    if (target == 0) Close();
    OSGameManager* manager = OSGameManager::I();
    std::string currency;
    if (manager && manager->m_WithdrawalInfoResponseData)
        currency = manager->m_WithdrawalInfoResponseData->data.currencyCode;
    if (currency.empty() && manager) currency = manager->currencyCode;
    auto& words = KluvUtils::I18n::I18N::I();
    // Past the option's amount nothing more is needed; a negative figure would read as a debt.
    if (engine::TextLabel* label = curDifferenceMoney.Get())
        label->SetText(Line(words.GetValue(kDifferenceKey), currency, std::max(target - balance, 0.f)));
    if (engine::TextLabel* label = curWithdraw.Get())
        label->SetText(Line(words.GetValue(kWithdrawKey), currency, target));
}

void UISDKWithdrawTips::Close() {
    if (GetNode()->ActiveSelf()) GetNode()->SetActive(false);
}

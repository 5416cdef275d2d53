/*
 * Shows a single product, taken from a preloaded answer when there is one and downloaded
 * otherwise. Init starts the entrance before any waiting, fills the bar by one of the two routes
 * and then announces the icon refresh. Both routes leave their answer in datas and what they
 * picked in products.
 */
#include "rewards/ui_pop_withdraw_referral.h"

#include "backend/os_game_manager.h"
#include "engine/platform/log.h"
#include "rewards/uisdk_pop_product_referral.h"
#include "ui_kit/pop/ui_pop_animate.h"
#include "utils/events/global_event.h"
#include "utils/events/global_events.h"

void UIPopWithdrawReferral::Describe(engine::TypeInfo<UIPopWithdrawReferral>& type) {
    type.Field("bigBar", &UIPopWithdrawReferral::bigBar).Method("Close", &UIPopWithdrawReferral::Close);
}

engine::Task<void> UIPopWithdrawReferral::Init() {
    GetNode()->SetAsLastSibling();
    if (auto* pop = GetNode()->GetComponent<KluvUI::UIPopAnimate>()) pop->PopStart();
    OSGameManager* manager = OSGameManager::I();
    // On success datas is filled and read without a further check, and nothing is awaited on this
    // route.
    if (UISDKPopProductReferral::TakePreloaded(datas)) {
        products.clear();
        products = datas->withdrawalPopUpProducts;
        // An empty list passes null, the same call the download route makes when it fails.
        UISDKCellReferralBar::Feature(bigBar.Get(), products.empty() ? nullptr : &products.front());
        engine::Log::Info("referral products {}, after cash-out {}, cached icons {}", datas->products.size(),
                          datas->withdrawalPopUpProducts.size(), manager->proList.size());
        // Only the one product shown needs its icon.
        if (!products.empty() && manager->proList.size() < datas->withdrawalPopUpProducts.size())
            StartLoadProductIcon(products.front().iconUrl, products.front().title);
    } else {
        co_await GetProductReferral();
    }
    // Sent last, once the bar has its product, and also after a failed download.
    KluvEvents::GlobalEvent::Dispatcher(KluvEvents::OSEvents::OnRefreshProductIcon);
}

engine::Task<void> UIPopWithdrawReferral::GetProductReferral() {
    // The member pointer tells the shared fetch which list of the answer this window needs.
    if (!co_await UISDKPopProductReferral::FetchLists(datas,
                                                      &ProductReferralListData::withdrawalPopUpProducts)) {
        UISDKCellReferralBar::Feature(bigBar.Get(), nullptr);
        co_return;
    }
    // Emptied first, so repeated openings still leave one entry instead of adding up.
    products.clear();
    products.push_back(datas->withdrawalPopUpProducts.front());
    StartLoadProductIcon(products.front().iconUrl, products.front().title);
    UISDKCellReferralBar::Feature(bigBar.Get(), &products.front());
    engine::Log::Info("after cash-out products {}", products.size());
}

void UIPopWithdrawReferral::StartLoadProductIcon(const std::string& url, const std::string& key) {
    UISDKPopProductReferral::StartLoadProductIcon(url, key);
}

void UIPopWithdrawReferral::Close() {
    // Without an animation component the window is switched off directly.
    if (auto* pop = GetNode()->GetComponent<KluvUI::UIPopAnimate>())
        pop->PopEnd();
    else
        GetNode()->SetActive(false);
}

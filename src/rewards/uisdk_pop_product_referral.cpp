/*
 * Shows the referral products from the preloaded list or, without one, from a backend request. The
 * first product goes to the featured bar, and RefreshData makes one cell for each of the others.
 * Pictures load on their own and reach the cells through OnRefreshProductIcon. TakePreloaded and
 * FetchLists work on a `datas` the caller passes in, so they do not depend on this window's
 * fields.
 */
#include "rewards/uisdk_pop_product_referral.h"

#include "backend/guarded_call.h"
#include "backend/http/i_http_wrapper.h"
#include "backend/os_game_manager.h"
#include "engine/platform/log.h"
#include "ui_kit/pop/ui_pop_animate.h"
#include "utils/events/global_event.h"
#include "utils/events/global_events.h"
#include "utils/tranform_extend.h"

void UISDKPopProductReferral::Describe(engine::TypeInfo<UISDKPopProductReferral>& type) {
    type.Field("bigBar", &UISDKPopProductReferral::bigBar)
        .Field("content", &UISDKPopProductReferral::content)
        .Field("preGo", &UISDKPopProductReferral::preGo)
        .Method("Close", &UISDKPopProductReferral::Close);
}

engine::Task<void> UISDKPopProductReferral::Init() {
    GetNode()->SetAsLastSibling();
    if (auto* pop = GetNode()->GetComponent<KluvUI::UIPopAnimate>()) pop->PopStart();
    OSGameManager* manager = OSGameManager::I();
    if (TakePreloaded(datas)) {
        products.clear();
        products = datas->products;
        if (!products.empty()) {
            // Of products A, B and C, A goes to the bar and B and C stay for the cells; `datas`
            // keeps all three.
            UISDKCellReferralBar::Feature(bigBar.Get(), &products.front());
            products.erase(products.begin());
        } else {
            UISDKCellReferralBar::Feature(bigBar.Get(), nullptr);
        }
        engine::Log::Info("referral products {}, cached icons {}", datas->products.size(),
                          manager->proList.size());
        // The counts alone decide: with 5 products and 3 cached icons all 5 are requested, with 5
        // icons none.
        if (manager->proList.size() < datas->products.size())
            for (const ProductReferralData& product : datas->products)
                StartLoadProductIcon(product.iconUrl, product.title);
    } else {
        // Awaited, so that `products` is settled before the cells are built.
        co_await GetProductReferral();
    }
    RefreshData();
    // Sent after the cells exist and listen; it fills in pictures that were cached earlier, for
    // which no load may report again.
    KluvEvents::GlobalEvent::Dispatcher(KluvEvents::OSEvents::OnRefreshProductIcon);
}

engine::Task<std::optional<ProductReferralListData>> UISDKPopProductReferral::RequestLists() {
    OSGameManager* manager = OSGameManager::I();
    if (!manager) co_return std::nullopt;
    std::optional<ProductReferralResponseData> answer =
        co_await GuardedCall(manager->Http().ProductReferral(), "referral list");
    // Fetched again because the manager may have gone during the wait.
    manager = OSGameManager::I();
    if (!manager || !manager->HandlePublicResponse(answer, true)) co_return std::nullopt;
    co_return std::move(answer->data);
}

bool UISDKPopProductReferral::TakePreloaded(std::optional<ProductReferralListData>& datas) {
    OSGameManager* manager = OSGameManager::I();
    if (!manager || !manager->productDataList) return false;
    // Copied, so the window can keep its list without changing the preloaded one.
    if (!datas) datas = *manager->productDataList;
    return true;
}

// `shown` selects the list that decides the result. False has two meanings: without an answer
// `datas` is untouched, while an answer whose selected list is empty has still replaced it.
engine::Task<bool> UISDKPopProductReferral::FetchLists(
    std::optional<ProductReferralListData>& datas,
    std::vector<ProductReferralData> ProductReferralListData::* shown) {
    std::optional<ProductReferralListData> lists = co_await RequestLists();
    if (!lists) co_return false;
    datas = std::move(lists);
    co_return !((*datas).*shown).empty();
}

engine::Task<void> UISDKPopProductReferral::GetProductReferral() {
    if (!co_await FetchLists(datas, &ProductReferralListData::products)) {
        // `products` is not cleared on this path, so RefreshData builds the cells from what it
        // held before.
        UISDKCellReferralBar::Feature(bigBar.Get(), nullptr);
        co_return;
    }
    products.clear();
    for (const ProductReferralData& product : datas->products) {
        products.push_back(product);
        StartLoadProductIcon(product.iconUrl, product.title);
    }
    // FetchLists returned true only for a list with a product, so front() has an element.
    UISDKCellReferralBar::Feature(bigBar.Get(), &products.front());
    products.erase(products.begin());
    engine::Log::Info("referral products {}", datas->products.size());
}

void UISDKPopProductReferral::RefreshData() {
    engine::Node* parent = content.Get();
    engine::Node* cellTemplate = preGo.Get();
    if (!parent) return;
    // Old cells go even when there is no template, which then leaves the list empty.
    KluvUtils::TranformExtend::DestroyChildren(parent);
    if (!cellTemplate) return;
    for (const ProductReferralData& product : products) {
        engine::Node* cell = engine::Clone(cellTemplate, parent, false);
        if (!cell) continue;
        cell->SetName("cell");
        // The clone must be enabled to listen for the icon event that follows, even if its
        // template is hidden.
        cell->SetActive(true);
        if (auto* bar = cell->GetComponent<UISDKCellReferralBar>()) bar->Init(product);
    }
}

// The callback captures nothing of the window, so it does not matter whether that is still there
// when a load ends. It ignores the result and has every listening cell look its picture up again.
void UISDKPopProductReferral::StartLoadProductIcon(const std::string& url, const std::string& key) {
    OSGameManager* manager = OSGameManager::I();
    if (!manager) return;
    manager
        ->StartLoadProductIcon(
            url, key,
            [](bool, const engine::Sprite*) {
                KluvEvents::GlobalEvent::Dispatcher(KluvEvents::OSEvents::OnRefreshProductIcon);
            })
        .Forget("product icon");
}

void UISDKPopProductReferral::Close() {
    if (auto* pop = GetNode()->GetComponent<KluvUI::UIPopAnimate>())
        pop->PopEnd();
    else
        GetNode()->SetActive(false);
}

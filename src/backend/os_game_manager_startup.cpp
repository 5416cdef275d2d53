// The two start-up roads, the re-login, and the preloads of the cash-out info and referral lists.
// Whatever a call answers, or fails to, both roads let the game start.
#include "backend/analytics_manager.h"
#include "backend/guarded_call.h"
#include "backend/http/i_http_wrapper.h"
#include "backend/logged_address.h"
#include "backend/os_data_manager.h"
#include "backend/os_game_manager.h"
#include "backend/records/wire_json.h"
#include "engine/platform/log.h"
#include "utils/events/global_event.h"
#include "utils/events/global_events.h"

namespace {

ADStrategyRequestData StrategyRequest(const char* scene) {
    ADStrategyRequestData request;
    request.scene = scene;
    return request;
}

// Works on its own by-value copy, meant for the log line; the addresses used to load the logos
// stay complete.
WithdrawalInfoData WithoutQueries(WithdrawalInfoData data) {
    data.nationalFlagUrl = LoggedAddress(data.nationalFlagUrl);
    for (PaymentProviders& provider : data.paymentProviders)
        provider.logoUrl = LoggedAddress(provider.logoUrl);
    return data;
}

}  // namespace

// The first-login road: log in, wait for the START strategy, let the game start, then preload. A
// failed login takes the fallback strategy instead and skips the preloads.
engine::Task<void> OSGameManager::Login() {
    AnalyticsManager& analytics = AnalyticsManager::Instance();
    OSDataManager& store = OSDataManager::Instance();
    analytics.TrackRequestLoginEvent();
    engine::Log::Info("login");
    std::optional<LoginResponseData> answer = co_await GuardedCall(Http().Login(), "login");
    analytics.TrackLoginResponseDataEvent();
    if (answer) SetLoginResponseData(*answer);
    analytics.TrackLoginDataEvent();
    engine::Log::Info("login结束");

    // A "2000" without a token is no login either: nothing could be asked with it.
    const bool handled = HandlePublicResponse(answer, true);
    // The order of the test matters: the answer is dereferenced only once HandlePublicResponse has
    // accepted it, so an empty one goes straight to the fallback.
    if (!handled || !OSDataManager::IsAcceptedLogin(*answer)) {
        engine::Log::Info("login失败，正常进游戏");
        const ADStrategyResponseData fallback = FallbackStrategy();
        // Not marked dirty: it reaches storage with the record's next save for another reason.
        store.Data().aDStrategyResponseData = fallback;
        // Refreshed after the fallback is in the store, the same order ADStrategy keeps for a
        // strategy from the backend.
        earningSwitch = EarningSwitch();
        isStartGame = true;
        analytics.TrackLoginFailEvent();
        engine::Log::Info("======进入游戏获取网赚开关状态======={}", earningSwitch ? "True" : "False");
        HandAdConfToNative(fallback.data.adConf);
        // isLogin stays false, so the next start logs in again.
        co_return;
    }

    analytics.TrackRequestLoginSuccessEvent();
    // Awaited, so the strategy has been dealt with, or has failed, before isStartGame is set.
    co_await GuardedCall(ADStrategy(StrategyRequest("START")), "start strategy");
    isShowRp = true;
    KluvEvents::GlobalEvent::Dispatcher(KluvEvents::OSEvents::OnFreshRealMoneyNum);
    analytics.TrackAdInitEvent("广告初始化");
    isStartGame = true;
    // Comes after isStartGame, so a slow answer here does not hold up the game.
    co_await GuardedCall(GetWithdrawalInfo(), "cash-out info preload");
    // Set after the START strategy on purpose: ResetADInit compares app keys only when IsLogin is
    // true, so a first login stores its keys without asking for a restart. A run that ends before
    // this point logs in again next time.
    store.SetIsLogin(true);
    GetProductReferral().Forget("referral preload");
}

// The road for a player already logged in. It waits for nothing: the switches come from the stored
// strategy, the game may start at once, and the fresh strategy and the preloads run side by side
// with no order between them.
void OSGameManager::InitAd() {
    OSDataManager& store = OSDataManager::Instance();
    engine::Log::Info("登录记录");
    earningSwitch = EarningSwitch();
    const auto& strategy = store.ADStrategyResponseData();
    // Without a stored strategy this is false until the fresh one arrives.
    isDsaSw = strategy && strategy->data.dsaSw == 1;
    AnalyticsManager::Instance().TrackAdInitEvent("广告初始化");
    isStartGame = true;
    // Must precede the strategy request: while it is true, ResetADInit stores fresh app keys
    // without comparing them.
    store.SetLoginRecordStrategy(true);
    GetADStrategy(StrategyRequest("START")).Forget("start strategy");
    InitAdRest().Forget("later-run start-up");
}

// A coroutine of its own so that InitAd need not wait; the again event and the referral preload
// still follow the cash-out info, whether that call succeeded or not.
engine::Task<void> OSGameManager::InitAdRest() {
    co_await GuardedCall(GetWithdrawalInfo(), "cash-out info preload");
    AnalyticsManager::Instance().TrackAgainEvent();
    GetProductReferral().Forget("referral preload");
}

// Repeats the login until one is accepted or the attempts run out. reLoginGaveUp_ is cleared at
// the start and becomes true only when every attempt failed, which tells a give-up from a run
// still under way.
engine::Task<void> OSGameManager::ResetLogin() {
    // A second caller during a running re-login returns at once; its return does not mean that a
    // new token is there.
    if (isResetLoging) co_return;
    OSDataManager& store = OSDataManager::Instance();
    int attemptsLeft = kReLoginAttempts;
    reLoginGaveUp_ = false;
    // Requests that need a token hold until the new one is stored.
    store.SetAccess_token(std::nullopt);
    engine::Log::Info("access_token-- 重新login获取ak");
    while (attemptsLeft > 0) {
        // Raised before the wait below, because other callers can get in while this task is
        // suspended.
        isResetLoging = true;
        std::optional<LoginResponseData> answer = co_await GuardedCall(Http().Login(), "re-login");
        // Only an accepted login brings a token; a refusal is one more failed attempt.
        if (answer && OSDataManager::IsAcceptedLogin(*answer)) {
            isResetLoging = false;
            co_return;
        }
        // Counts what is left, so with three attempts the log would show 2, 1, 0.
        --attemptsLeft;
        engine::Log::Info("======重新login次数======={}", attemptsLeft);
    }
    isResetLoging = false;
    reLoginGaveUp_ = true;
    engine::Log::Warn("re-login gave up after {} attempts; the next request that needs a token starts anew",
                      kReLoginAttempts);
}

// On a refusal or a failed call the info kept from earlier stays, and no event goes out.
engine::Task<void> OSGameManager::GetWithdrawalInfo() {
    std::optional<::WithdrawalInfoResponseData> answer =
        co_await GuardedCall(Http().WithdrawalInfo(), "cash-out info");
    if (!HandlePublicResponse(answer, false)) co_return;
    // Stored before RequestWithDrawState is dispatched, so that its listeners can read the new
    // info.
    m_WithdrawalInfoResponseData = answer;
    const WithdrawalInfoData data = answer->data;
    // front() on an empty list is undefined behaviour, hence the check. Only the first provider's
    // logo is loaded ahead.
    if (!data.paymentProviders.empty())
        StartLoadCountryIconPay(data.paymentProviders.front().logoUrl, data.countryCode)
            .Forget("logo preload");
    engine::Log::Info("提前获取提现页信息{}", wire::Write(WithoutQueries(data)));
    KluvEvents::GlobalEvent::Dispatcher(KluvEvents::OSEvents::RequestWithDrawState);
}

engine::Task<void> OSGameManager::GetProductReferral() {
    std::optional<ProductReferralResponseData> answer =
        co_await GuardedCall(Http().ProductReferral(), "referral lists");
    if (!HandlePublicResponse(answer, true)) {
        // Unlike the cash-out info, an earlier list is dropped when the request fails.
        productDataList.reset();
        co_return;
    }
    const ProductReferralListData data = answer->data;
    // An accepted answer without products leaves the earlier list in place; the pop-up products
    // below have their icons loaded either way.
    if (!data.products.empty()) {
        productDataList = data;
        for (const ProductReferralData& product : data.products)
            StartLoadProductIcon(product.iconUrl, product.title).Forget("product icon preload");
    }
    engine::Log::Info("ProductReferral  {}", data.products.size());
    for (const ProductReferralData& product : data.withdrawalPopUpProducts)
        StartLoadProductIcon(product.iconUrl, product.title).Forget("product icon preload");
    engine::Log::Info("withdrawalPopUpProductsReferral  {}", data.withdrawalPopUpProducts.size());
}

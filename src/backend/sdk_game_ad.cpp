/*
 * Turns the callback-driven rewarded video into an answer a screen can await. ShowAd installs an
 * end callback on the OverSeaRPManager facade, puts a fresh completion source in the shared state,
 * sends the request and sleeps until the callback fills that source. Callback and source must be
 * in place before the request goes out, because the answer can come while it is still being sent.
 * The ad after a passed level builds on ShowAd, while interstitials and banners make no source and
 * go straight to SDKCore or the facade.
 */
#include "backend/sdk_game_ad.h"

#include <exception>
#include <memory>

#include "app/ui_manager.h"
#include "backend/ad_config.h"
#include "backend/analytics_manager.h"
#include "backend/os_game_manager.h"
#include "backend/over_sea_rp_manager.h"
#include "backend/sdk_core.h"
#include "engine/async/waits.h"
#include "engine/platform/log.h"
#include "rewards/ui_rb_gain_red_bag.h"
#include "rewards/uisdk_rb_tips_ctr.h"
#include "utils/i18n/i18n.h"
#include "utils/singleton.h"

namespace {

// One state serves all requests, which is why ShowAd turns away a second request while the first
// is open.
struct AdState {
    /// The completion of the one request that is open, or of the last one.
    std::shared_ptr<engine::CompletionSource<bool>> adSource;
    bool isListener = false;
    SDKGameAd::VideoRequester requester;
};

// Made on first use and dropped by the reset hook; the next call then builds a blank state and
// registers the hook again. Do not hold the reference across a co_await, since the reset may come
// in between.
AdState& State() {
    static std::unique_ptr<AdState> state;
    if (!state) {
        state = std::make_unique<AdState>();
        KluvUtils::ResetWithEngine([] { state.reset(); });
    }
    return *state;
}

// A standard exception from either road passes through to ShowAd, which answers false for it.
void RequestVideo(bool isReward, bool isDoubleBtnAd) {
    AdState& state = State();
    if (state.requester)
        state.requester(isReward, isDoubleBtnAd);
    else
        SDKCore::I().VideoCoin(isReward, isDoubleBtnAd);
}

void ShowFailureToast() {
    UISDKRBTipsCtr* tips = UISDKRBTipsCtr::I();
    if (!tips) return;
    tips->ShowMsg(KluvUtils::I18n::I18N::I().GetValue("ad_load_failed"));
}

engine::Task<void> WatchAdInterRoad(std::function<void()> action) {
    AdConfig& pacing = AdConfig::Instance();
    // Counted before the question is asked, so the level just passed is included.
    pacing.SetPassLvNotShowADNum(pacing.PassLvNotShowADNum() + 1);
    if (!pacing.PassLvNeedShowRBAD()) {
        if (action) action();
        co_return;
    }
    // Zeroed before the ad is awaited: an ad that fails or is refused still starts the count
    // afresh.
    pacing.SetPassLvNotShowADNum(0);
    bool rewarded = false;
    try {
        rewarded = co_await SDKGameAd::ShowAd(true, false);
    } catch (const std::exception& error) {
        // The level after this one must still start.
        engine::Log::Error("the ad after a passed level failed: {}", error.what());
    }
    if (rewarded) {
        UIManager* ui = UIManager::Instance();
        if (UIRBGainRedBag* window = ui ? ui->OpenWindow<UIRBGainRedBag>() : nullptr) {
            // The window runs the action once it has closed.
            window->Open(false, 0, std::move(action));
            // The window holds the action now; going on would test a function that has been moved
            // from.
            co_return;
        }
        engine::Log::Warn("the reward window cannot open; the game goes on without it");
    }
    // Also reached without a reward or without a window, so the game goes on in those cases too.
    if (action) action();
}

engine::Task<void> DelayShowRoad(float delayTime) {
    co_await engine::Seconds(delayTime);
    // Looked up after the wait, as the facade may have gone or been replaced meanwhile.
    if (OverSeaSDK::OverSeaRPManager* facade = OverSeaSDK::OverSeaRPManager::I()) facade->ShowBanner();
}

}  // namespace

bool SDKGameAd::IsAdOpen() {
    const AdState& state = State();
    // An answered source stays in place until the next request, so its presence alone does not
    // mean open.
    return state.adSource && !state.adSource->IsDone();
}

void SDKGameAd::SetVideoRequester(VideoRequester requester) { State().requester = std::move(requester); }

void SDKGameAd::AddGameAdEndListener() {
    AdState& state = State();
    OverSeaSDK::OverSeaRPManager* facade = OverSeaSDK::OverSeaRPManager::I();
    if (!facade) return;
    // A facade made anew has lost the handler, whatever the flag says.
    if (state.isListener && facade->gameCallback) return;
    state.isListener = true;
    facade->gameCallback = [](bool rewarded) {
        AdState& current = State();
        // Lowered before the answer goes out, so a request made in response installs its callback
        // again.
        current.isListener = false;
        // A request that has ended already keeps its answer.
        if (current.adSource) current.adSource->SetResult(rewarded);
    };
}

engine::Task<bool> SDKGameAd::ShowAd(bool isReward, bool isDoubleBtnAd) {
    if (IsAdOpen()) {
        // Only one ad plays at a time; the open request still gets its own answer.
        engine::Log::Warn("an ad request is open already; this one answers false");
        co_return false;
    }
    AddGameAdEndListener();
    // The coroutine keeps its own share, so the await below still has its source if the shared
    // state is reset meanwhile.
    auto source = std::make_shared<engine::CompletionSource<bool>>();
    State().adSource = source;
    // With earning off the video plays without a reward to settle.
    if (isReward) isReward = EarningSwitch();
    try {
        // May answer before it returns: with no video ready, SDKCore::VideoCoin ends the request
        // with false straight away, and the await below meets a finished source.
        RequestVideo(isReward, isDoubleBtnAd);
    } catch (const std::exception& error) {
        engine::Log::Error("the ad request failed: {}", error.what());
        // A request that never went out gets no callback; without this the await would not end and
        // IsAdOpen would stay true.
        source->SetResult(false);
    }
    AnalyticsManager& analytics = AnalyticsManager::Instance();
    analytics.TrackButton_clickEvent();
    // The manager's flag keeps this event to one request for as long as the flag stays set.
    if (OSGameManager* manager = OSGameManager::I(); manager && !manager->isEffectiveClick) {
        manager->isEffectiveClick = true;
        analytics.TrackEffectiveClickEvent();
    }
    const bool rewarded = co_await *source;
    if (rewarded) co_return true;
    ShowFailureToast();
    co_return false;
}

engine::Task<bool> SDKGameAd::ShowAdWatching(bool& watching, bool isReward, bool isDoubleBtnAd) {
    watching = true;
    bool rewarded = false;
    try {
        rewarded = co_await ShowAd(isReward, isDoubleBtnAd);
    } catch (...) {
        // Without this an error would leave the window's buttons waiting.
        watching = false;
        throw;
    }
    watching = false;
    co_return rewarded;
}

// The action moves into the coroutine, which keeps it alive while the ad plays, long after this
// call has returned.
void SDKGameAd::WatchAdInter(std::function<void()> action) {
    WatchAdInterRoad(std::move(action)).Forget("ad after a passed level");
}

void SDKGameAd::ShowInterAd(bool isReward, bool isDoubleBtnAd) {
    const std::string placement = OSGameManager::I() ? OSGameManager::I()->placement_idInterAd() : "";
    AnalyticsManager::Instance().TrackButton_click_InterstitialEvent(
        AdPlacement{"INTERSTITIAL", "线下包_出插屏", "插屏", placement});
    engine::Log::Info("普通插屏接口调用");
    // The count is shared with WatchAdInter, so asking for an interstitial also puts off the next
    // ad after a passed level.
    AdConfig::Instance().SetPassLvNotShowADNum(0);
    SDKCore::I().InterstitialCoin(isReward, isDoubleBtnAd);
}

void SDKGameAd::ShowBannerAd() { DelayShow(10.f); }

void SDKGameAd::DelayShow(float delayTime) { DelayShowRoad(delayTime).Forget("banner delay"); }

void SDKGameAd::DestroyBanner() {
    if (OverSeaSDK::OverSeaRPManager* facade = OverSeaSDK::OverSeaRPManager::I()) facade->DestroyBanner();
}

// Without a manager this is false, and ShowAd(true, false) then sends its request with isReward
// false.
bool SDKGameAd::EarningSwitch() {
    OSGameManager* manager = OSGameManager::I();
    return manager && manager->EarningSwitch();
}

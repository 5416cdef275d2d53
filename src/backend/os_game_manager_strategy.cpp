// The ad strategy: asking for it, storing it, the check of its ad app keys, and handing its ad
// configuration to the native ad layer.
#include <exception>

#include "app/ui_manager.h"
#include "backend/bridges/as_ad_bridge.h"
#include "backend/guarded_call.h"
#include "backend/http/i_http_wrapper.h"
#include "backend/os_ad_config.h"
#include "backend/os_data_manager.h"
#include "backend/os_game_manager.h"
#include "backend/records/wire_json.h"
#include "engine/platform/log.h"
#include "rewards/ui_restart_app.h"
#include "utils/events/global_event.h"
#include "utils/events/global_events.h"

namespace {

// The ad units a failed login falls back to, fixed at build time.
constexpr const char* kFallbackMaxRewarded[] = {"4f1c9a27d03be865", "b82e06d5a9f4c31e"};
constexpr const char* kFallbackMaxInterstitial[] = {"e5a3d7190c6bf248", "19d4bf2e87ac5d03"};
constexpr const char* kFallbackTopOnRewarded = "b6581e2d4c7a93";
constexpr const char* kFallbackTopOnInterstitial = "b6581e2d4c7f15";

// Both pointers are checked, so a missing window manager or window costs the notice but does not
// stop the strategy from being stored.
void OpenRestartNotice() {
    UIManager* ui = UIManager::Instance();
    if (!ui) {
        engine::Log::Warn("the restart notice has no window manager to open in");
        return;
    }
    if (UIRestartAPP* notice = ui->OpenWindow<UIRestartAPP>()) notice->Init();
}

}  // namespace

// Gives a failed login something to run on: earning off, and ad units that need no backend. The
// app keys are not set here, and Login stores the result directly, so ResetADInit does not see it.
ADStrategyResponseData OSGameManager::FallbackStrategy() {
    ADStrategyResponseData strategy;
    ADStrategyData& data = strategy.data;
    data.earningSwitch = 0;
    data.dsaSw = 0;
    data.adConf.IRONSOURCE = {"REWARDED_VIDEO", "INTERSTITIAL"};
    data.adConf.MAX_ID.REWARDED_VIDEO.assign(std::begin(kFallbackMaxRewarded),
                                             std::end(kFallbackMaxRewarded));
    data.adConf.MAX_ID.INTERSTITIAL.assign(std::begin(kFallbackMaxInterstitial),
                                           std::end(kFallbackMaxInterstitial));
    data.adConf.TOPON_ID.REWARDED_VIDEO = {kFallbackTopOnRewarded};
    data.adConf.TOPON_ID.INTERSTITIAL = {kFallbackTopOnInterstitial};
    data.stopSubAdSrc.clear();
    return strategy;
}

// Stands in for the backend's strategy when the ad configuration is in test mode. ADStrategy uses
// it only after an accepted answer, and its earning switch of 1 is still put back to 0 on an
// emulator.
ADStrategyResponseData OSGameManager::TestStrategy() {
    OSAdConfigManager& config = OSAdConfigManager::Instance();
    ADStrategyResponseData strategy;
    ADStrategyData& data = strategy.data;
    data.earningSwitch = 1;
    data.dsaSw = 1;
    data.adConf.maxAppKey = config.MaxKey();
    data.adConf.topOnAppKey = config.TopOnKey();
    data.adConf.topOnAppId = config.TopOnId();
    data.adConf.MAX_ID.BANNER = config.MaxBannerAd();
    data.adConf.MAX_ID.REWARDED_VIDEO = config.MaxRewardAd();
    data.adConf.MAX_ID.INTERSTITIAL = config.MaxInterAd();
    data.adConf.MAX_ID.SPLASH = config.MaxOpenAd();
    data.adConf.TOPON_ID.REWARDED_VIDEO = config.TopOnReward();
    data.adConf.TOPON_ID.INTERSTITIAL = config.TopOnInter();
    return strategy;
}

// Asks for a strategy and brings the store, the app keys, the switches and the native layer in
// line with it, in that order. No answer at all changes nothing; a refusal keeps the stored
// strategy and hands it to the native layer again.
engine::Task<void> OSGameManager::ADStrategy(ADStrategyRequestData request) {
    isOpenLoading = false;
    std::optional<ADStrategyResponseData> answer =
        co_await GuardedCall(Http().Strategy(std::move(request)), "strategy");
    // Restored ahead of the check for an empty answer, so that the early return does not leave the
    // flag off.
    isOpenLoading = true;
    if (!answer) co_return;

    OSDataManager& store = OSDataManager::Instance();
    if (HandlePublicResponse(answer, true)) {
        if (OSAdConfigManager::Instance().Test()) {
            store.SetADStrategyResponseData(TestStrategy());
            engine::Log::Info("请求策略客户端固定  {}", store.ADStrategyResponseData()->data.earningSwitch);
        } else {
            store.SetADStrategyResponseData(*answer);
        }
        // Reads the keys from the store, so the new strategy has to be stored before this call.
        ResetADInit();
        // An emulator never earns; set before the next save, so the 0 is what is stored.
        if (store.deviceInfo && store.deviceInfo->emulator)
            store.Data().aDStrategyResponseData->data.earningSwitch = 0;
        // Taken after the emulator's override, so that the cached switch is not older than the
        // stored value.
        earningSwitch = EarningSwitch();
        const int32_t dsaSw = store.ADStrategyResponseData()->data.dsaSw;
        engine::Log::Info("OSDataManager.Instance.ADStrategyResponseData.data.dsaSw  {}", dsaSw);
        // Only 1 turns it on; 0 or any other number counts as off.
        isDsaSw = dsaSw == 1;
    }
    // Also after a refusal: the native layer gets the configuration stored before.
    HandAdConfToNative();
}

// ADStrategy plus the refresh event. The event goes out even when the request failed, then
// carrying the isDsaSw from before. Login awaits ADStrategy directly and so does not send it.
engine::Task<void> OSGameManager::GetADStrategy(ADStrategyRequestData request) {
    co_await GuardedCall(ADStrategy(std::move(request)), "strategy");
    KluvEvents::GlobalEvent::Dispatcher<bool>(KluvEvents::OSEvents::OnRefreshProp_Box, isDsaSw);
}

// Moves the app keys of the stored strategy into their own saved fields, warning first when they
// changed. With "A" saved and "B" arriving, the notice opens and "B" is saved, so the next answer
// with "B" is silent.
void OSGameManager::ResetADInit() {
    OSDataManager& store = OSDataManager::Instance();
    if (!store.ADStrategyResponseData()) return;
    const AdConf conf = store.ADStrategyResponseData()->data.adConf;
    // Only between a first login and the end of its run: a later run keeps whatever it started with.
    const bool compare = !store.LoginRecordStrategy() && store.IsLogin();

    // The saved key must be read before it is overwritten below; the other way round the new key
    // would be compared with itself.
    maxkey = store.MaxAppKey();
    if (compare) CheckAppKey("请求策略客户端maxAppKey不一致", *maxkey, conf.maxAppKey);
    store.SetMaxAppKey(conf.maxAppKey);

    topOnAppKey = store.TopOnAppKey();
    if (compare) CheckAppKey("请求策略客户端topOnAppKey不一致", *topOnAppKey, conf.topOnAppKey);
    store.SetTopOnAppKey(conf.topOnAppKey);
}

// A change counts only between two known keys: an empty saved key means there was nothing to
// differ from, and an empty fresh one names no replacement.
void OSGameManager::CheckAppKey(const char* label, const std::string& saved, const std::string& fresh) {
    if (saved.empty() || fresh.empty() || saved == fresh) return;
    engine::Log::Info("{}  {}   {}", label, saved, fresh);
    // The native ad layer reads its app keys only when the process starts.
    OpenRestartNotice();
}

// Hands over the stored configuration; without a stored strategy the native layer is not called.
void OSGameManager::HandAdConfToNative() {
    const auto& strategy = OSDataManager::Instance().ADStrategyResponseData();
    if (strategy) HandAdConfToNative(strategy->data.adConf);
}

// Exceptions are logged and stop here, because Login calls this outside any GuardedCall and one
// that escaped would break off its task.
void OSGameManager::HandAdConfToNative(const AdConf& conf) {
    try {
        ASAD::ASAdBridge::InitAd(wire::Write(conf));
    } catch (const std::exception& error) {
        engine::Log::Error("the native ad layer refused the ad configuration: {}", error.what());
    }
}

// What follows an ad: settling the backend's reward, the server-side reward road, the ad click and
// show reports, and the small helpers the reward screens use.
#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <random>

#include "app/ui_manager.h"
#include "backend/ad_config.h"
#include "backend/analytics_manager.h"
#include "backend/date_time_extend.h"
#include "backend/guarded_call.h"
#include "backend/http/i_http_wrapper.h"
#include "backend/os_data_manager.h"
#include "backend/os_game_manager.h"
#include "backend/over_sea_rp_manager.h"
#include "backend/records/decimal_text.h"
#include "backend/records/wire_json.h"
#include "engine/platform/log.h"
#include "engine/scene/engine.h"
#include "rewards/ui_pop_score.h"
#include "rewards/ui_sdk_ad_loading_tip.h"

namespace {

/// Ends the open ad request, when one is waiting.
void EndAdRequest(bool rewarded) {
    OverSeaSDK::OverSeaRPManager* facade = OverSeaSDK::OverSeaRPManager::I();
    // I() is null while no engine runs, and the callback is empty when nobody waits for an ad.
    // Calling an empty std::function throws, so both cases end here quietly.
    if (!facade || !facade->gameCallback) return;
    // A copy: the callback may install the next one while it runs.
    std::function<void(bool)> callback = facade->gameCallback;
    callback(rewarded);
}

void CloseLoading() {
    if (UIManager* ui = UIManager::Instance())
        if (UISDKAdLoadingTip* loading = ui->OpenWindow<UISDKAdLoadingTip>()) loading->Close();
}

// Parses into 64 bits and checks the range before narrowing, so "2147483648" comes back empty
// instead of wrapping to a negative coin count.
std::optional<int32_t> CoinText(const std::string& text) {
    std::optional<int64_t> value = ParseWholeText(text);
    if (!value || *value < std::numeric_limits<int32_t>::min() ||
        *value > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return static_cast<int32_t>(*value);
}

// The finite check is made on the float, not the double: 1e39 fits a double but becomes infinity
// as a float, so it is refused, as NaN is.
std::optional<float> AmountText(const std::string& text) {
    std::optional<double> value = ParseDecimalText(text);
    if (!value || !std::isfinite(static_cast<float>(*value))) return std::nullopt;
    return static_cast<float>(*value);
}

ADStrategyRequestData RewardStrategyRequest() {
    ADStrategyRequestData request;
    request.scene = "REWARD";
    return request;
}

}  // namespace

// The reward itself must be readable, while an empty balance is allowed and means there is none to
// store. It uses the same parsers as SetRewardResponseData, so an answer that passes here cannot
// reach the warnings there. The first failing field sets why, which may be null and is left alone
// on success.
bool OSGameManager::IsReadableReward(const ::RewardResponseData& answer, std::string* why) {
    const RewardData& data = answer.data;
    auto fail = [why](const char* reason) {
        if (why) *why = reason;
        return false;
    };
    if (!CoinText(data.rewardCoin)) return fail("its reward is not a whole number");
    if (!data.udCoin.empty() && !CoinText(data.udCoin)) return fail("its coin balance is not a whole number");
    if (!data.udAmount.empty() && !AmountText(data.udAmount)) return fail("its cash balance is not a number");
    return true;
}

// Keeps the whole answer, then treats the two balances apart: an unreadable one is logged and
// skipped without holding back the other. That matters for AdReward, which calls this without
// asking IsReadableReward first.
void OSGameManager::SetRewardResponseData(const ::RewardResponseData& answer) {
    m_RewardResponseData = answer;
    OSDataManager& store = OSDataManager::Instance();
    // The balances after the reward as the backend counts them; the client never adds it itself.
    if (!answer.data.udCoin.empty()) {
        if (std::optional<int32_t> coin = CoinText(answer.data.udCoin))
            store.SetUdCoin(*coin);
        else
            engine::Log::Warn("reward answer: the coin balance is not a whole number; kept as it was");
    }
    if (!answer.data.udAmount.empty()) {
        if (std::optional<float> amount = AmountText(answer.data.udAmount))
            store.SetUdAmount(*amount);
        else
            engine::Log::Warn("reward answer: the cash balance is not a number; kept as it was");
    }
}

// Settles an answer that is already at hand; nothing is awaited. Each way out ends the waiting ad
// request exactly once, with true only after the balances are stored.
void OSGameManager::SetAdReward(const ::RewardResponseData& reward) {
    const ::RewardResponseData answer = reward;  // ending the ad request runs other code
    if (!HandlePublicResponse(&answer, true)) {
        EndAdRequest(false);
        return;
    }
    // Settled whole or not at all: a reward that cannot be read pays nothing and changes no balance.
    std::string why;
    if (!IsReadableReward(answer, &why)) {
        engine::Log::Error("reward not settled: {}", why);
        EndAdRequest(false);
        return;
    }
    // Stored before the ad request ends, so that code run by the callback already finds the new
    // balances.
    SetRewardResponseData(answer);
    engine::Log::Info("获得奖励RewardResponseData");
    EndAdRequest(true);
    // The dereference holds because IsReadableReward has parsed this same text in the same local
    // copy.
    const int32_t coin = *CoinText(answer.data.rewardCoin);
    engine::Log::Info("当前广告给的金币 + {}", coin);
    AnalyticsManager::Instance().TrackGetCoinEvent(coin);
    GetADStrategy(RewardStrategyRequest()).Forget("reward strategy");
}

engine::Task<void> OSGameManager::GetAdReward() { co_await AdReward(); }

// Asks the backend for the reward itself, unlike SetAdReward, which is given the answer. Whoever
// waits for the ad hears from every path once, and the loading window is closed before that.
engine::Task<void> OSGameManager::AdReward() {
    OpenLoading();
    // With earning off and IsGainReward unset, the backend is not asked: the ad counts as
    // rewarded, but no balance changes and CoinsChanged stays silent.
    if (!EarningSwitch() && !IsGainReward) {
        CloseLoading();
        EndAdRequest(true);
        co_return;
    }
    // The flag picks the scene for one request and is cleared before the wait, so an ad that ends
    // meanwhile is not taken for a double one.
    m_RewardRequestData.scene = isDoubleBtnAd ? "DOUBLE" : "COMMON";
    isDoubleBtnAd = false;
    std::optional<::RewardResponseData> answer =
        co_await GuardedCall(Http().Reward(m_RewardRequestData), "reward");
    CloseLoading();
    // Unlike the ad's own reward, only an accepted answer may touch the balances here.
    if (HandlePublicResponse(answer, true)) {
        engine::Log::Info("获得奖励");
        // Dereferencing relies on HandlePublicResponse turning down an empty answer, which is what
        // a failed call leaves.
        SetRewardResponseData(*answer);
        engine::Log::Info("获得奖励RewardResponseData");
        CoinsChanged().Invoke(true, *answer);
        // Cleared before the strategy is requested, because ResetADInit compares the app keys only
        // while this flag is false.
        OSDataManager::Instance().SetLoginRecordStrategy(false);
        GetADStrategy(RewardStrategyRequest()).Forget("reward strategy");
        EndAdRequest(true);
    } else {
        EndAdRequest(false);
        // Listeners get a blank answer here and must look at the bool before they read any of its
        // fields.
        CoinsChanged().Invoke(false, ::RewardResponseData{});
    }
}

// The parameters are taken by value so that the coroutine owns them; references could dangle when
// a caller does not wait for the task.
engine::Task<void> OSGameManager::PushServer(std::string type, AD_CLICK record) {
    AD_CLICKRequestData report;
    report.ts = PushTimeStamp(DateTimeExtend::ConvertToUtc_13(DateTimeExtend::Now()));
    report.type = std::move(type);
    report.data = std::move(record);
    // Logged before the call, since the report is moved into Push and must not be read afterwards.
    engine::Log::Info("向服务器上报广告点击开始 {}", wire::Write(report));
    co_await GuardedCall(Http().Push(std::move(report)), "ad click report");
    // The result of the call is dropped, so this line tells that the attempt is over, not that the
    // report was accepted.
    engine::Log::Info("向服务器上报广告点击结束");
}

engine::Task<void> OSGameManager::PushServer_AD_SHOW(std::string type, AD_SHOW record) {
    AD_SHOWRequestData report;
    report.ts = PushTimeStamp(DateTimeExtend::ConvertToUtc_13(DateTimeExtend::Now()));
    report.type = std::move(type);
    report.data = std::move(record);
    engine::Log::Info("向服务器上报广告展示开始 {}", wire::Write(report));
    co_await GuardedCall(Http().Push(std::move(report)), "ad show report");
    engine::Log::Info("向服务器上报广告展示结束");
}

// Sums the straight distances between neighbours. Starting at 1 makes an empty path or a single
// point give 0; (0,0,0), (3,4,0), (3,4,2) gives 5 + 2 = 7.
float OSGameManager::CalculateTotalLength(const std::vector<glm::vec3>& path) const {
    float total = 0.f;
    for (size_t i = 1; i < path.size(); ++i) {
        const glm::vec3 step = path[i] - path[i - 1];
        total += std::sqrt(step.x * step.x + step.y * step.y + step.z * step.z);
    }
    return total;
}

void OSGameManager::GetPopScore() {
    if (OSDataManager::Instance().IsRate()) return;
    // After a reset, four calls only count up to 4 and the fifth opens the window. Calls made once
    // the player has rated are not counted.
    if (++addNum < 5) return;
    addNum = 0;
    if (UIManager* ui = UIManager::Instance())
        if (UIPopScore* window = ui->OpenWindow<UIPopScore>()) window->Init();
}

void OSGameManager::ShowInterAd() {
    if (!AdConfig::Instance().PassLvNeedShowRBAD() || !EarningSwitch()) return;
    AnalyticsManager::Instance().TrackButton_click_InterstitialEvent(
        AdPlacement{"INTERSTITIAL", "通关_不要关卡奖励", "通关", placement_idInterAd()});
    engine::Log::Info("普通插屏接口调用");
    // Set back before the ad is requested, so the count starts over even when there is no facade
    // to ask.
    AdConfig::Instance().SetPassLvNotShowADNum(0);
    if (OverSeaSDK::OverSeaRPManager* facade = OverSeaSDK::OverSeaRPManager::I()) facade->ShowInterAd();
}

bool OSGameManager::IsClickUI() {
    UIManager* ui = UIManager::Instance();
    return ui && ui->IsTouchedUI();
}

// Builds 32 random hex digits in groups of 8-4-4-4-12, which with four dashes makes 36 characters.
// The loop index counts digits, not characters, so the dash positions are not shifted by the
// dashes already added.
std::string OSGameManager::getGUID() {
    // Not the engine's seeded generator: two runs with one seed must still get different ids.
    static std::random_device device;
    std::uniform_int_distribution<int> nibble(0, 15);
    auto next = [&] { return nibble(device); };
    std::string text;
    for (int i = 0; i < 32; ++i) {
        if (i == 8 || i == 12 || i == 16 || i == 20) text += '-';
        int digit = next();
        if (i == 12) digit = 4;                // a random id of version 4
        // Keeps the two low bits and sets the top one: a drawn 13 gives 8 | 1 = 9, so this place
        // holds 8, 9, a or b.
        if (i == 16) digit = 8 | (digit & 3);  // of the standard variant
        text += "0123456789abcdef"[digit];
    }
    return text;
}

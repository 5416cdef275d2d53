// The desktop host's ads: readiness, the stand-in ad on screen, the "show" event, the reward from
// the backend for a watched rewarded ad, and the one result every play gets.
#include <nlohmann/json.hpp>

#include "backend/http/backend_endpoints.h"
#include "backend/http/http_handle_manager.h"
#include "backend/message_envelope.h"
#include "backend/os_ad_config.h"
#include "backend/records/reward_records.h"
#include "engine/net/web_system.h"
#include "engine/platform/clock.h"
#include "engine/platform/log.h"
#include "engine/scene/engine.h"
#include "standins/desktop_host/demo_ad_overlay.h"
#include "standins/desktop_host/desktop_host.h"

namespace standins {

using engine::Log;

namespace {

// What the stand-in impressions say of themselves.
constexpr double kDemoRevenue = 0.5;
constexpr const char* kAdSource = "DemoAds";
constexpr const char* kNetwork = "Demo";
constexpr double kRewardTimeoutSeconds = 15;
constexpr const char* kJsonContent = "application/json;charset=utf-8";

}  // namespace

int64_t DesktopHost::NowMs() const {
    return engine::Engine::Exists() ? engine::Engine::Current().GetClock().UnixMs() : 0;
}

DemoAdOverlay* DesktopHost::Overlay() const { return open_ ? open_->overlay.Get() : nullptr; }

DesktopHost::AdRequest DesktopHost::ParseRequest(const std::string& data) {
    // A request the host cannot read is still played: it then pays into no account.
    AdRequest request;
    nlohmann::json json = nlohmann::json::parse(data, nullptr, false);
    if (!json.is_object()) return request;
    auto text = [&](const char* key) {
        auto found = json.find(key);
        return found != json.end() && found->is_string() ? found->get<std::string>() : std::string();
    };
    request.clickPos = text("clickPos");
    request.scene = text("scene");
    if (auto token = json.find("accessToken"); token != json.end() && token->is_string())
        request.accessToken = token->get<std::string>();
    if (auto coin = json.find("isCoin"); coin != json.end() && coin->is_boolean())
        request.isCoin = coin->get<bool>();
    if (auto st = json.find("st"); st != json.end() && st->is_number_integer())
        request.st = st->get<int64_t>();
    return request;
}

bool DesktopHost::IsAdReady(const std::string& type) const {
    if (type != "Video" && type != "Interstitial") return false;
    return scripted_ != AdOutcome::NotReady && !open_;
}

void DesktopHost::PlayAd(const std::string& type, const std::string& data) {
    OpenAd ad{type, ParseRequest(data), NowMs(), {}};
    if (!IsAdReady(type)) {
        // Played without a ready ad: it fails at once, and still gets its one result.
        MyBiddingAdInfo failed = InfoOf(ad);
        failed.errMessage = "no ad is ready";
        SendResult(failed);
        return;
    }
    open_ = std::move(ad);
    if (engine::Engine::Exists()) {
        // An engine that ends with the ad open takes its pending steps with it.
        engine::Engine::Current().AtShutdown([alive = std::weak_ptr<int>(life_), this] {
            if (alive.lock()) open_.reset();
        });
    }
    if (scripted_) {
        EndAd(*scripted_);
        return;
    }
    DemoAdOverlay::Hooks hooks;
    hooks.done = [alive = std::weak_ptr<int>(life_), this](AdOutcome outcome) {
        if (alive.lock()) EndAd(outcome);
    };
    hooks.script = [alive = std::weak_ptr<int>(life_), this]() -> std::optional<AdOutcome> {
        return alive.lock() ? scripted_ : std::nullopt;
    };
    DemoAdOverlay* overlay = DemoAdOverlay::Show(open_->request.isCoin, std::move(hooks));
    if (!overlay) {
        Log::Warn("the stand-in ad cannot be shown here; it ends as failed");
        EndAd(AdOutcome::Fail);
        return;
    }
    open_->overlay = overlay;
}

MyBiddingAdInfo DesktopHost::InfoOf(const OpenAd& ad) const {
    MyBiddingAdInfo info;
    info.adType = ad.type;
    info.platform = "desktop";
    info.clickPos = ad.request.clickPos;
    info.isCoin = ad.request.isCoin;
    info.st = ad.request.st;
    info.scene = ad.request.scene;
    info.atid = RandomHexId(24);
    info.adBeginTS = ad.beginMs;
    info.revenue = kDemoRevenue;
    info.adFormat = ad.type == "Video" ? "REWARDED_VIDEO" : "INTERSTITIAL";
    info.adSource = kAdSource;
    info.adUnitId = ad.type == "Video" ? "demo-rewarded" : "demo-interstitial";
    info.networkType = kNetwork;
    info.placementId = "demo";
    return info;
}

void DesktopHost::EndAd(AdOutcome outcome) {
    if (!open_) return;
    MyBiddingAdInfo info = InfoOf(*open_);
    info.adCloseTS = NowMs();
    if (outcome == AdOutcome::Fail || outcome == AdOutcome::NotReady) {
        info.errMessage = "the ad failed to play";
        open_.reset();
        SendResult(info);
        return;
    }
    info.adResult = true;
    Deliver(adListener_, "HandleAdStageEvent",
            engine::java::MakeArgs(std::string("show"), wire::Write(info)));
    info.rewardResult = outcome == AdOutcome::Reward;
    if (info.rewardResult && info.isCoin) {
        SettleReward(info, open_->request).Forget("stand-in ad reward");
        return;
    }
    open_.reset();
    SendResult(info);
}

void DesktopHost::SendResult(const MyBiddingAdInfo& info) {
    Deliver(adListener_, "HandleAdResult", engine::java::MakeArgs(wire::Write(info)));
}

engine::Task<void> DesktopHost::SettleReward(MyBiddingAdInfo info, AdRequest request) {
    info.rewardInfo = co_await FetchReward(info, std::move(request));
    open_.reset();
    SendResult(info);
}

engine::Task<std::string> DesktopHost::FetchReward(MyBiddingAdInfo info, AdRequest request) {
    RewardRequestData reward;
    reward.scene = request.scene;
    reward.ecpm = float(info.revenue);
    reward.atid = info.atid;
    reward.auid = info.adUnitId;
    reward.pbTs = info.adBeginTS;
    reward.peTs = info.adCloseTS;
    reward.pDur = info.adCloseTS - info.adBeginTS;
    reward.adPlatform = info.adSource;
    reward.adFormat = info.adFormat;
    reward.adNetwork = info.networkType;
    reward.lastC = request.clickPos;

    const BackendEndpoints& endpoints = BackendEndpoints::Current();
    if (endpoints.offline) {
        // No server to ask: the game's local stand-in answers, as it does for every other call.
        std::optional<RewardResponseData> answer = co_await HttpHandleManager::I().Reward(reward);
        co_return answer ? wire::Write(*answer) : std::string();
    }
    engine::WebSystem* web = engine::WebSystem::Current();
    if (!web || endpoints.baseUrl.empty()) {
        Log::Warn("the stand-in ad has no backend to ask for its reward");
        co_return std::string();
    }
    const std::string& package = OSAdConfigManager::I().PackageName();
    RequestStamps stamps{package,      OSAdConfigManager::I().AnalyticsAppCode(),
                         lastQueryId_, request.st,
                         NowMs(),      Ids().advertisingId};
    DeviceInfo record = MakeDeviceRecord(Ids(), package);
    std::string error;
    std::optional<std::string> query = MessageEnvelope::Query(&record, stamps, endpoints.keys, &error);
    std::optional<std::string> body =
        query ? DeviceInfo::AesEncrypt(wire::Write(reward), endpoints.keys.aesKey, false, &error)
              : std::nullopt;
    if (!body) {
        Log::Warn("the stand-in ad's reward request cannot be sealed: {}", error);
        co_return std::string();
    }
    engine::WebRequest fetch;
    fetch.method = "POST";
    fetch.url = endpoints.baseUrl + "/reward/imp" + *query;
    fetch.body = std::move(*body);
    fetch.headers = {{"Content-Type", kJsonContent}, {"Accept", kJsonContent}};
    // As the game's own requests: an empty token is not sent.
    if (request.accessToken && !request.accessToken->empty())
        fetch.headers.emplace_back("access_token", *request.accessToken);
    fetch.timeoutSeconds = kRewardTimeoutSeconds;
    fetch.caFile = endpoints.caFile;
    engine::WebResponse response = co_await web->Fetch(std::move(fetch));
    if (!response.ok()) {
        // The address carries the device record: only the path is logged.
        Log::Warn("the stand-in ad's reward request to /reward/imp failed: {} {}", response.status,
                  response.error);
        co_return std::string();
    }
    std::optional<std::string> plain = DeviceInfo::AesDecrypt(response.body, endpoints.keys.aesKey, &error);
    if (!plain) {
        Log::Warn("the reward answer cannot be decrypted: {}", error);
        co_return std::string();
    }
    co_return *plain;
}

}  // namespace standins

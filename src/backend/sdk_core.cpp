#include "backend/sdk_core.h"

#include <fmt/format.h>

#include <exception>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "backend/analytics_manager.h"
#include "backend/bridges/as_ad_bridge.h"
#include "backend/os_data_manager.h"
#include "backend/os_game_manager.h"
#include "backend/over_sea_rp_manager.h"
#include "engine/platform/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "rewards/os_rp_ctr.h"
#include "rewards/uisdk_rb_tips_ctr.h"
#include "utils/i18n/i18n.h"
#include "utils/singleton.h"

using engine::Log;

namespace {

// The one record of the process, refilled by every request.
AdExtraData g_adExtraData;
std::unique_ptr<SDKCore> g_core;

// Ends the ad request that is waiting, if the facade installed its callback. A copy is called: the
// callback may replace itself while it runs.
void EndAdRequest(bool rewarded) {
    auto* facade = OverSeaSDK::OverSeaRPManager::I();
    if (!facade || !facade->gameCallback) return;
    auto callback = facade->gameCallback;
    callback(rewarded);
}

std::string CountryCode() {
    OSGameManager* manager = OSGameManager::I();
    return manager ? manager->countrycode : std::string();
}

AdRevenueInfo RevenueOf(const MyBiddingAdInfo& ad) {
    return AdRevenueInfo{CountryCode(), ad.adFormat,    ad.adSource,   ad.revenue,
                         ad.adUnitId,   ad.networkType, ad.placementId};
}

std::optional<MyBiddingAdInfo> ParseAdInfo(const std::string& text) {
    MyBiddingAdInfo info;
    if (!wire::Read(text, info)) return std::nullopt;
    return info;
}

OSGameManager& Manager() {
    OSGameManager* manager = OSGameManager::I();
    if (!manager) throw std::runtime_error("the earning manager is not awake");
    return *manager;
}

}  // namespace

SDKCore& SDKCore::I() {
    if (!g_core) {
        g_core = std::make_unique<SDKCore>();
        KluvUtils::ResetWithEngine([] {
            g_core.reset();
            g_adExtraData = AdExtraData{};
        });
    }
    return *g_core;
}

void SDKCore::Init() {
    AddResidentNode();
    OSDataManager::I().Init();
    InitAdCallback();
    // Binds the native listener last: no callback can come before its slot is filled.
    ASAD::ASAdBridge::Init("");
}

void SDKCore::AddResidentNode() {
    auto& scenes = engine::Engine::Current().Scenes();
    engine::Node* node = scenes.FindNode(OSGameManager::kNodeName);
    if (node && node->Name() == OSGameManager::kNodeName) return;
    node = engine::Node::Create(OSGameManager::kNodeName);
    scenes.KeepAcrossLoads(node);
    node->AddComponent<OSGameManager>();
    // The analytics wrapper is a plain singleton here; it only has to exist before the first event.
    AnalyticsManager::I();
}

void SDKCore::InitAdCallback() {
    using ASAD::ASAdBridge;
    ASAdBridge::HandleAdResult = [](const std::string& data) {
        try {
            std::optional<MyBiddingAdInfo> info = ParseAdInfo(data);
            if (info && info->adResult) {
                SDKCore::I().ChandleAdData(*info);
            } else {
                EndAdRequest(false);
            }
        } catch (const std::exception& e) {
            Log::Error("Topon-- AdInfoData Exception caught: {}", e.what());
            // The request must not stay open: the player would wait for a level that never starts.
            EndAdRequest(false);
        }
    };
    ASAdBridge::HandleTenJinAttributionInfo = [](const std::string& info) {
        SDKCore::I().ChandleTenjinAttributionInfo(info);
    };
    ASAdBridge::HandleAdStageEvent = [](const std::string& type, const std::string& info) {
        SDKCore::I().HandleAdStageEvent(type, info);
    };
    ASAdBridge::HandleNotifyDeviceInfo = [](const std::string& record) {
        SDKCore::I().HandleNotifyDeviceInfo(record);
    };
    ASAdBridge::HandleGetQueryID = [](const std::string& queryId) { SDKCore::I().HandleGetQueryID(queryId); };
}

void SDKCore::VideoCoin(bool isReward, bool isDoubleBtnAd) {
    try {
        if (!ASAD::ASAdBridge::IsReady(Type_Video)) {
            EndAdRequest(false);
            return;
        }
        g_adExtraData.isCoin = isReward;
        g_adExtraData.scene = isDoubleBtnAd ? "DOUBLE" : "COMMON";
        g_adExtraData.clickPos = OSRpCtr::I() ? OSRpCtr::I()->GetPosition() : std::string();
        g_adExtraData.st = Manager().st;
        ASAD::ASAdBridge::PlayVideo(GetAdExtraData());
    } catch (const std::exception& e) {
        // A native layer that fails the call will not answer it either.
        Log::Error("*** ASAdBridge *** the video request failed: {}", e.what());
        EndAdRequest(false);
    }
}

void SDKCore::InterstitialCoin(bool isReward, bool isDoubleBtnAd) {
    auto showFailure = [] {
        if (UISDKRBTipsCtr* tips = UISDKRBTipsCtr::I())
            tips->ShowMsg(KluvUtils::I18n::I18N::I().GetValue("ad_load_failed"));
    };
    try {
        if (!ASAD::ASAdBridge::IsReady(Type_Inter)) {
            showFailure();
            return;
        }
        g_adExtraData.isCoin = isReward;
        g_adExtraData.scene = isDoubleBtnAd ? "DOUBLE" : "COMMON";
        g_adExtraData.clickPos = OSRpCtr::I() ? OSRpCtr::I()->GetPosition() : std::string();
        g_adExtraData.st = Manager().st;
        ASAD::ASAdBridge::PlayInterstitial(GetAdExtraData());
    } catch (const std::exception& e) {
        Log::Error("*** ASAdBridge *** the interstitial request failed: {}", e.what());
        showFailure();
    }
}

std::string SDKCore::GetAdExtraData() {
    g_adExtraData.accessToken = OSDataManager::I().access_token();
    std::string json = g_adExtraData.ToJsonText();
    // The record holds the access token.
    Log::Info("********UITest********* adExtraData: ");
    return json;
}

void SDKCore::ChandleAdData(const MyBiddingAdInfo& adInfo) {
    Manager().StartReported();
    if (adInfo.isCoin) {
        if (!adInfo.rewardResult) {
            EndAdRequest(false);
            return;
        }
        AnalyticsManager::I().SetCoinData(
            AnalyticsCoinData{CountryCode(), adInfo.adFormat, adInfo.adSource, adInfo.networkType});
        RewardResponseData reward;
        if (!wire::Read(adInfo.rewardInfo, reward)) {
            // Nothing to settle: the balances stay as they were and the request ends unrewarded.
            Log::Warn("*** ASAdBridge *** the ad result carries no readable reward");
            EndAdRequest(false);
            return;
        }
        // The settlement ends the request itself, with whether the backend accepted.
        Manager().SetAdReward(reward);
        return;
    }
    if (adInfo.adType == Type_Video || adInfo.adType == Type_Inter) EndAdRequest(true);
}

void SDKCore::HandleAdStageEvent(const std::string& type, const std::string& info) {
    std::optional<MyBiddingAdInfo> ad = ParseAdInfo(info);
    if (!ad) return;
    AnalyticsManager& analytics = AnalyticsManager::I();
    if (type == "click") {
        analytics.TrackAD_ClickEvent(RevenueOf(*ad));
        AD_CLICK(*ad);
    } else if (type == "show") {
        if (ad->isCoin || ad->adType == Type_Video) {
            analytics.TrackAd_ShowEvent(ad->networkType);
            analytics.TrackAd_RevenueEvent(RevenueOf(*ad));
        } else if (ad->adType == Type_Inter) {
            analytics.TrackInterstitial_Ad_ShowEvent();
            analytics.TrackInterstitial_Ad_RevenueEvent(RevenueOf(*ad));
        } else if (ad->adType == "Open") {
            analytics.TrackSPLASH_RevenueEvent(RevenueOf(*ad));
        }
        if (ad->adType == Type_Video || ad->adType == Type_Inter) AD_SHOW(*ad);
    }
}

void SDKCore::AD_CLICK(const MyBiddingAdInfo& adInfo) {
    ::AD_CLICK report;
    report.auid = adInfo.adUnitId;
    report.atid = adInfo.atid;
    report.adplatform = adInfo.adSource;
    report.adNetwork = adInfo.networkType;
    report.adFormat = adInfo.adFormat;
    Manager().PushServer("AD_CLICK", std::move(report)).Forget("AD_CLICK report");
}

void SDKCore::AD_SHOW(const MyBiddingAdInfo& adInfo) {
    ::AD_SHOW report;
    report.auid = adInfo.adUnitId;
    report.atid = adInfo.atid;
    report.adplatform = adInfo.adSource;
    report.adNetwork = adInfo.networkType;
    report.adFormat = adInfo.adFormat;
    // The shortest text that reads back as the same number, with a point whatever the locale.
    report.ecpm = fmt::format("{}", adInfo.revenue);
    Manager().PushServer_AD_SHOW("AD_SHOW", std::move(report)).Forget("AD_SHOW report");
}

void SDKCore::HandleNotifyDeviceInfo(const std::string& strDeviceInfo) {
    // Neither line carries the record: it identifies the device.
    Log::Info("deviceInfo = = ");
    std::string error;
    std::optional<DeviceInfo> record = DeviceInfo::Parse(strDeviceInfo, &error);
    if (!record) {
        // A broken record must not hold up the start: the backend gets a blank one.
        Log::Warn("the native layer's device record cannot be read ({}); a blank one stands in", error);
        record = DeviceInfo{};
    }
    OSDataManager& data = OSDataManager::I();
    data.deviceInfo = std::move(record);
    Log::Info("OSDataManager.deviceInfo = = ");
    AnalyticsManager::I().Init(*data.deviceInfo);
    AnalyticsManager::I().TrackGetDeviceInfoEvent();
    if (data.IsLogin()) {
        Manager().InitAd();
    } else {
        Manager().Login().Forget("login");
    }
}

void SDKCore::HandleGetQueryID(const std::string& queryId) {
    OSDataManager::I().SetSmDid(queryId);
    // The query id identifies the device to the backend's risk checks: the line ends here.
    Log::Info("HandleGetQueryID: ");
}

void SDKCore::ChandleTenjinAttributionInfo(const std::string& info) {
    nlohmann::json parsed = nlohmann::json::parse(info, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        Log::Warn("the attribution data is not a JSON object; dropped");
        return;
    }
    std::map<std::string, std::string> properties;
    for (auto& [key, value] : parsed.items())
        properties[key] = value.is_string() ? value.get<std::string>() : value.dump();
    Log::Info("tenjin信息上报数数的数据+  {}", properties.size());
    Manager().SubscribeImpressions(properties);
}

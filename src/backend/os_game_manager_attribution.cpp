// The device-risk report of the first ad, and the install attribution turned into user properties.
#include <nlohmann/json.hpp>

#include <algorithm>
#include <iterator>
#include <string_view>

#include <fmt/format.h>

#include "backend/analytics_manager.h"
#include "backend/game_dot.h"
#include "backend/logged_address.h"
#include "backend/os_data_manager.h"
#include "backend/os_game_manager.h"
#include "engine/async/waits.h"
#include "engine/platform/log.h"

namespace {

void SetUserProperty(const std::string& key, const std::string& value) {
    AnalyticsManager::Instance().Sdk().SetUserProperties(AnalyticsProperties{{key, value}});
}

void TrackFlag(const char* name) {
    AnalyticsManager::Instance().TrackEvent(name, AnalyticsProperties{{name, "true"}});
}

// The keys reported as user properties: campaign data, nothing of the device.
constexpr std::string_view kWatchedKeys[] = {"ad_network", "campaign_id", "campaign_name", "creative_name",
                                             "site_id"};

bool IsWatchedKey(std::string_view key) {
    return std::find(std::begin(kWatchedKeys), std::end(kWatchedKeys), key) != std::end(kWatchedKeys);
}

}  // namespace

void OSGameManager::StartReported() {
    OSDataManager& store = OSDataManager::Instance();
    engine::Log::Info("延迟激活tenjin上报第一次看广告后开启 {}", store.IsFistLookAd() ? "True" : "False");
    if (store.IsFistLookAd()) return;
    // Saved before the report goes: it is sent once per installation, even with no device record.
    store.SetIsFistLookAd(true);
    engine::Log::Info("激活tenjin上报");
    EventTa();
}

void OSGameManager::EventTa() {
    const std::optional<DeviceInfo>& device = OSDataManager::Instance().deviceInfo;
    if (!device) return;
    if (device->vpn) {
        SetUserProperty("VPN", "vpn");
        TrackFlag("VPN");
    }
    if (device->root) TrackFlag("root");
    if (device->adb) TrackFlag("adb");
    if (device->emulator) TrackFlag("emulator");
    if (device->mcc.empty() || device->mcc == "0")
        AnalyticsManager::Instance().TrackEvent("mcc_empty", AnalyticsProperties{{"mcc_empty", ""}});
}

void OSGameManager::SubscribeImpressions(const std::map<std::string, std::string>& properties) {
    engine::Log::Info("tenjin信息上报数数的数据开始");
    for (const auto& [key, value] : properties) {
        tenjinProperties[key] = value;
        // Other keys of the delivery may name the advertising id: only their name is logged.
        engine::Log::Info(" tenjin信息 +  {}  + {}", IsWatchedKey(key) ? std::string_view(value) : "", key);
    }
    GetAttributionInfo();
}

void OSGameManager::GetAttributionInfo() {
    engine::Log::Info("tenjin信息上报数数的数据+  {}", tenjinProperties.size());
    Ad_network().Forget("attribution poller");
    Campaign_Id().Forget("attribution poller");
    Campaign_NameAsync().Forget("attribution poller");
    Creative_NameAsync().Forget("attribution poller");
    Site_IdAsync().Forget("attribution poller");
    engine::Log::Info("tenjin信息上报数数");
}

engine::Task<void> OSGameManager::Ad_network() { return PollAttribution("ad_network"); }
engine::Task<void> OSGameManager::Campaign_Id() { return PollAttribution("campaign_id"); }
engine::Task<void> OSGameManager::Campaign_NameAsync() { return PollAttribution("campaign_name"); }
engine::Task<void> OSGameManager::Creative_NameAsync() { return PollAttribution("creative_name"); }
engine::Task<void> OSGameManager::Site_IdAsync() { return PollAttribution("site_id"); }

engine::Task<void> OSGameManager::PollAttribution(std::string key) {
    IsVPNAndEmulator();
    // A key present at the first look is reported at once; one that never comes is reported as
    // unknown at the last look. A key that arrives meanwhile ends this poller unreported: its
    // delivery started pollers of its own.
    for (int pass = 1;; ++pass) {
        auto found = tenjinProperties.find(key);
        if (found != tenjinProperties.end()) SetUserProperty(key, found->second);
        if (pass == kAttributionPolls && found == tenjinProperties.end())
            SetUserProperty(key, kUnknownAttribution);
        co_await engine::Seconds(kAttributionPollSeconds);
        if (tenjinProperties.contains(key) || pass >= kAttributionPolls) break;
    }
}

bool OSGameManager::IsVPNAndEmulator() const {
    engine::Log::Info("使用vpn/emulator回传tenjin");
    return false;
}

void OSGameManager::AdRewardTenjin() {
    if (!OSDataManager::Instance().IsFistLookAd()) return;
    ++adRewardTenjin;
    if (std::find(adRewardTenjinList.begin(), adRewardTenjinList.end(), adRewardTenjin) ==
        adRewardTenjinList.end())
        return;
    const std::string event = fmt::format("{}{}次", GameDot::AdReward_Tenjin, adRewardTenjin);
    engine::Log::Info("上报Tenjin奖励广告次数  {}", event);
    // The event goes nowhere beyond the log: no service takes custom events.
    GameDotManager::I().CustomerEvent(event);
}

void OSGameManager::LogData(const std::string& strType, const std::string& url, const std::string& data) {
    engine::Log::Info("\"{}\": {{\"url\": \"{}\", \"data\": {}}}", strType, LoggedAddress(url), data);
}

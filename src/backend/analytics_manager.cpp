/*
 * Logs each event and hands it to the one AnalyticsSdk held here, a LocalAnalyticsSdk until SetSdk
 * replaces it. Init starts that SDK, sets the identity and then the super and user properties. It
 * acts only on the SDK held at that moment, so a replacement has to be set before Init to receive
 * them.
 */
#include "backend/analytics_manager.h"

#include <fmt/chrono.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <ctime>

#include "backend/os_ad_config.h"
#include "engine/platform/log.h"

namespace {

using Json = nlohmann::ordered_json;

std::string LocalDateTime() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    return fmt::format("{:%Y-%m-%d %H:%M:%S}", local);
}

}  // namespace

// Example: {"level": 3, "name": "a", "x": null} becomes "level:3;name:a;x:". Anything but an
// object gives an empty text.
std::string AnalyticsLogText(const AnalyticsProperties& properties) {
    std::string text;
    if (!properties.is_object()) return text;
    for (const auto& [key, value] : properties.items()) {
        if (!text.empty()) text += ';';
        text += key;
        text += ':';
        // Texts are added raw; other values are dumped as compact JSON, with invalid UTF-8 inside
        // them replaced because the default handler would throw.
        if (value.is_string())
            text += value.get_ref<const std::string&>();
        else if (!value.is_null())
            text += value.dump(-1, ' ', false, Json::error_handler_t::replace);
    }
    return text;
}

AnalyticsManager::AnalyticsManager()
    : sdk_(std::make_unique<LocalAnalyticsSdk>()),
      propertiesAd_(std::make_unique<Json>(Json::object())),
      propertiesAdInterstitial_(std::make_unique<Json>(Json::object())) {}

// Defaulted here because destroying the property maps needs the full JSON type, which the header
// only forward-declares.
AnalyticsManager::~AnalyticsManager() = default;

void AnalyticsManager::SetSdk(std::unique_ptr<AnalyticsSdk> sdk) {
    // A null argument brings back the local SDK, so sdk_ is never null and is used unchecked.
    sdk_ = sdk ? std::move(sdk) : std::make_unique<LocalAnalyticsSdk>();
}

void AnalyticsManager::Init(const DeviceInfo& device) {
    OSAdConfigManager& config = OSAdConfigManager::I();
    sdk_->Start(config.AnalyticsAppId(), config.AnalyticsServerUrl());
    sdk_->SetDistinctId(device.androidId);
    const std::string& appCode = config.AnalyticsAppCode();
    // App code "app" and device id "42" give the account "app@42".
    sdk_->Login(appCode + "@" + device.androidId);
    // The account id holds the device's id: the line ends after its label.
    engine::Log::Info("登录后数数账号ID");
    Json super = Json::object();
    // Channel and network name are read once, here; SetChannel must come before Init to count.
    super["channel"] = channel_;
    super["age"] = 1;
    super["isSuccess"] = true;
    super["birthday"] = LocalDateTime();
    super["object"] = Json{{"key", "value"}};
    super["object_arr"] = Json::array({Json{{"key", "value"}}});
    super["arr"] = Json::array({"value"});
    super["appcode"] = appCode;
    super["networkName"] = networkname_;
    sdk_->SetSuperProperties(super);
    sdk_->EnableAutoTrack(kAutoTrackMask);
    sdk_->SetUserProperties(Json{{"appcode", appCode}});
    engine::Log::Info("analytics: start done");
}

void AnalyticsManager::TrackEvent(const std::string& eventName, const AnalyticsProperties& properties) {
    engine::Log::Info("analytics event {}: {}", eventName, AnalyticsLogText(properties));
    sdk_->Track(eventName, properties);
}

void AnalyticsManager::TrackFixedText(const std::string& eventName, const std::string& text) {
    TrackEvent(eventName, Json{{eventName, text}});
}

#pragma once
// Every analytics event of the game passes through here: fixed event names and property keys, the
// identity and super properties set at start, and the placement maps that a rewarded or
// interstitial ad carries from its button to its show.
#include <memory>
#include <optional>
#include <string>

#include "backend/bridges/analytics_sdk.h"
#include "backend/records/device_info.h"
#include "utils/singleton.h"

/// The coin data of the next reward-coin event.
struct AnalyticsCoinData {
    std::string countryCode;
    std::string adFormat;
    std::string adSource;
    std::string networkName;
};

/// The seven values every revenue and click event carries.
struct AdRevenueInfo {
    std::string countryCode;
    std::string adFormat;
    std::string adSource;
    double revenue = 0;
    std::string adUnitId;
    std::string networkName;
    std::string placement;
};

/// Where a rewarded or interstitial ad button sits.
struct AdPlacement {
    std::string adType;
    std::string adPosition;
    std::string adPositionType;
    std::string placementId;
};

class AnalyticsManager : public KluvUtils::Singleton<AnalyticsManager> {
public:
    enum class CountryCode { BR = 0, ID = 1, RU = 2 };
    enum class Adformat { BANNER = 0, REWARDED_VIDEO = 1, INTERSTITIAL = 2 };
    enum class Adsource { MAX = 0, IRONSOURCE = 1 };
    enum class Block { root = 0, developer = 1, moniqi = 2, carriecode = 3 };

    static constexpr int kAutoTrackMask = 51;

    AnalyticsManager();
    ~AnalyticsManager();

    /// Until one is given, events go to a local analytics that keeps nothing.
    void SetSdk(std::unique_ptr<AnalyticsSdk> sdk);
    AnalyticsSdk& Sdk() { return *sdk_; }

    /// Starts the service for the device record once it is known: identity, super and user
    /// properties. The first event of a run comes after it.
    void Init(const DeviceInfo& device);
    /// The two-letter tag of the analytics channel, sent as a super property.
    const std::string& Channel() const { return channel_; }
    void SetChannel(std::string channel) { channel_ = std::move(channel); }
    /// Logs the event's properties and hands it on; never blocks and never fails.
    void TrackEvent(const std::string& eventName, const AnalyticsProperties& properties);

    const std::string& networkname() const { return networkname_; }
    const std::optional<AnalyticsCoinData>& coinData() const { return coinData_; }
    void SetCoinData(AnalyticsCoinData data) { coinData_ = std::move(data); }
    const AnalyticsProperties& properties_ad() const { return *propertiesAd_; }
    const AnalyticsProperties& properties_ad_Interstitial() const { return *propertiesAdInterstitial_; }

    // Start-up and login road.
    void TrackInitEvent(const std::string& initNme);
    void TrackAdInitEvent(const std::string& initNme);
    void TrackLevelUpEvent(int curLevel);
    void TrackLoginEvent(int curLevel);
    void TrackLoginFailEvent();
    void TrackAgainEvent();
    void TrackEnterGameEvent();
    void TrackEnterGameSceneEvent();
    void TrackRequestLoginEvent();
    void TrackRequestLoginSuccessEvent();
    void TrackRequestIpInfoEvent();
    void TrackRequestIpInfoStartEvent();
    void TrackGetIpInfoDataEvent();
    void TrackRequestIpInfoErrorEvent();
    void TrackGetDeviceInfoEvent();
    void TrackServerLoginEvent();
    void TrackServerLoginFailEvent();
    void TrackServerStEvent();
    void TrackLoginResponseDataEvent();
    void TrackLoginDataEvent();
    void TrackLoginDataNoNullEvent();
    void TrackLoginDataEndEvent();
    void TrackCashEvent(int curLevel, float cashRevenue, bool isSuccess);

    // Ad revenue and clicks.
    void TrackAd_RevenueEvent(const AdRevenueInfo& ad);
    void TrackInterstitial_Ad_RevenueEvent(const AdRevenueInfo& ad);
    void TrackBanner_Ad_RevenueEvent(const AdRevenueInfo& ad);
    void TrackSPLASH_RevenueEvent(const AdRevenueInfo& ad);
    void TrackAD_ClickEvent(const AdRevenueInfo& ad);

    // The placement chains.
    void TrackButton_showEvent(const AdPlacement& placement);
    void TrackButton_clickEvent();
    void TrackAd_ShowEvent(const std::string& networkName);
    void TrackButton_click_InterstitialEvent(const AdPlacement& placement);
    void TrackInterstitial_Ad_ShowEvent();

    void TrackEffectiveClickEvent();
    void TrackFlyBoxClickEvent();
    void TrackGetCoinEvent(const AnalyticsCoinData& coin, int coinNum);
    /// Sends the reward-coin event from the stored coin data; nothing before any is stored.
    void TrackGetCoinEvent(int coinNum);

private:
    void TrackFixedText(const std::string& eventName, const std::string& text);
    void TrackRevenue(const std::string& eventName, const AdRevenueInfo& ad);

    std::unique_ptr<AnalyticsSdk> sdk_;
    std::string channel_ = "GP";
    std::string networkname_;
    std::optional<AnalyticsCoinData> coinData_;
    // Held by pointer to keep the full JSON header out of this one.
    std::unique_ptr<AnalyticsProperties> propertiesAd_;
    std::unique_ptr<AnalyticsProperties> propertiesAdInterstitial_;
};

/// "key:value" pairs joined with ";", texts without quotes and a missing value as nothing.
std::string AnalyticsLogText(const AnalyticsProperties& properties);

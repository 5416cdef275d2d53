// The fixed event table: names, keys and texts are what the reports downstream count on.
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <string>

#include "backend/analytics_manager.h"

namespace {

using Json = nlohmann::ordered_json;

// A float kept as the number it prints as (0.35, not 0.3499999940395355).
double ShortestFloat(float value) { return std::stod(fmt::format("{}", value)); }

}  // namespace

// Goes through TrackFixedText, which uses the event name as the single property key too: initNme
// "start" sends {"game_Init": "start"}. Renaming such an event therefore also renames its key.
void AnalyticsManager::TrackInitEvent(const std::string& initNme) { TrackFixedText("game_Init", initNme); }
void AnalyticsManager::TrackAdInitEvent(const std::string& initNme) { TrackFixedText("Ad_Init", initNme); }
// The key here differs from the event name and the value is a number, so this skips TrackFixedText
// and builds its own map: level 7 sends {"level": 7}.
void AnalyticsManager::TrackLevelUpEvent(int curLevel) { TrackEvent("levelup", Json{{"level", curLevel}}); }
void AnalyticsManager::TrackLoginEvent(int curLevel) { TrackEvent("login", Json{{"level", curLevel}}); }
void AnalyticsManager::TrackLoginFailEvent() { TrackFixedText("LoginFail", "登录失败"); }
void AnalyticsManager::TrackAgainEvent() { TrackFixedText("AgainGame", "有登录记录"); }
void AnalyticsManager::TrackEnterGameEvent() { TrackFixedText("EnterGame", "开始玩游戏"); }
void AnalyticsManager::TrackEnterGameSceneEvent() { TrackFixedText("EnterGameScene", "进入游戏场景"); }
void AnalyticsManager::TrackRequestLoginEvent() { TrackFixedText("RequestLogin", "向服务器请求login"); }
void AnalyticsManager::TrackRequestLoginSuccessEvent() {
    TrackFixedText("RequestLoginSuccess", "向服务器请求login成功");
}
void AnalyticsManager::TrackRequestIpInfoEvent() { TrackFixedText("RequestIpInfo", "请求IpInfo"); }
void AnalyticsManager::TrackRequestIpInfoStartEvent() {
    TrackFixedText("RequestIpInfoStart", "请求IpInfoStart");
}
void AnalyticsManager::TrackGetIpInfoDataEvent() { TrackFixedText("GetIpInfoData", "获取网页IPInfo数据"); }
void AnalyticsManager::TrackRequestIpInfoErrorEvent() {
    TrackFixedText("RequestIpInfoError", "请求RequestIpInfoError");
}
void AnalyticsManager::TrackGetDeviceInfoEvent() { TrackFixedText("GetDeviceInfo", "获取DeviceInfo"); }
void AnalyticsManager::TrackServerLoginEvent() {
    TrackFixedText("ServerLogin", "从服务器获取登录ServerLogin");
}
void AnalyticsManager::TrackServerLoginFailEvent() {
    TrackFixedText("ServerLoginFail", "从服务器获取登录失败ServerLoginFail");
}
void AnalyticsManager::TrackServerStEvent() { TrackFixedText("ServerSt", "从服务器获取竞价策略"); }
void AnalyticsManager::TrackLoginResponseDataEvent() {
    TrackFixedText("LoginResponseData", "从服务器获取登录数据");
}
void AnalyticsManager::TrackLoginDataEvent() { TrackFixedText("LoginData", "获取登录数据开始赋值"); }
void AnalyticsManager::TrackLoginDataNoNullEvent() {
    TrackFixedText("LoginDataNoNull", "获取登录数据不是空的");
}
void AnalyticsManager::TrackLoginDataEndEvent() { TrackFixedText("LoginDataEnd", "获取登录数据赋值结束"); }

// The level travels as "cashPosition" and the outcome as one of two texts, not as a bool. The call
// (3, 0.35f, true) sends cashPosition 3, cashRevenue 0.35 and cashState "cashRevenue_True"; a
// plain widening of the float would put its rounding tail into the JSON.
void AnalyticsManager::TrackCashEvent(int curLevel, float cashRevenue, bool isSuccess) {
    TrackEvent("Cash", Json{{"cashPosition", curLevel},
                            {"cashRevenue", ShortestFloat(cashRevenue)},
                            {"cashState", isSuccess ? "cashRevenue_True" : "cashRevenue_False"}});
}

// Shared by the four revenue events and the ad click, which differ only in the event name. The
// division by 1000 touches only the value sent, not the caller's record: 2.5 per thousand goes out
// as 0.0025, while the same 2.5 from another source stays 2.5.
void AnalyticsManager::TrackRevenue(const std::string& eventName, const AdRevenueInfo& ad) {
    // One network reports revenue per thousand impressions; the others per impression.
    double revenue = ad.adSource == "TopOn" ? ad.revenue / 1000 : ad.revenue;
    // Keeps the network of the latest revenue, click or ad-show call for networkname(); each new
    // call overwrites it.
    networkname_ = ad.networkName;
    TrackEvent(eventName, Json{{"country_Code", ad.countryCode},
                               {"revenue", revenue},
                               {"ad_UnitId", ad.adUnitId},
                               {"ad_Format", ad.adFormat},
                               {"ad_Source", ad.adSource},
                               {"networkName", ad.networkName},
                               {"placement", ad.placement}});
}

void AnalyticsManager::TrackAd_RevenueEvent(const AdRevenueInfo& ad) { TrackRevenue("Ad_Revenue", ad); }
void AnalyticsManager::TrackInterstitial_Ad_RevenueEvent(const AdRevenueInfo& ad) {
    TrackRevenue("Interstitial_Ad_Revenue", ad);
}
void AnalyticsManager::TrackBanner_Ad_RevenueEvent(const AdRevenueInfo& ad) {
    TrackRevenue("Banner_Ad_Revenue", ad);
}
void AnalyticsManager::TrackSPLASH_RevenueEvent(const AdRevenueInfo& ad) {
    TrackRevenue("SPLASH_Revenue", ad);
}
// A click takes the revenue road as well, so it carries a revenue value and replaces the
// remembered network name.
void AnalyticsManager::TrackAD_ClickEvent(const AdRevenueInfo& ad) { TrackRevenue("AD_Click", ad); }

namespace {
// Builds a fresh object with just these four keys. Assigning it over a stored map drops whatever
// was added before, such as the network of an earlier ad.
Json PlacementProperties(const AdPlacement& placement) {
    return Json{{"ad_type", placement.adType},
                {"ad_position", placement.adPosition},
                {"ad_position_type", placement.adPositionType},
                {"placement_id", placement.placementId}};
}
}  // namespace

// Starts the rewarded chain: the stored map is replaced here, and the click and show events reuse
// it. Showing placement A sends four keys, its Ad_Show adds networkName and sends five, a click
// after that sends five, and showing placement B is back to four.
void AnalyticsManager::TrackButton_showEvent(const AdPlacement& placement) {
    *propertiesAd_ = PlacementProperties(placement);
    TrackEvent("button_show", *propertiesAd_);
}

// Sends the stored map unchanged, so it describes the placement of the last button_show. Before
// the first one it is the empty object made in the constructor.
void AnalyticsManager::TrackButton_clickEvent() { TrackEvent("button_click", *propertiesAd_); }

// Changes only the rewarded map; the interstitial chain has its own and is not affected.
void AnalyticsManager::TrackAd_ShowEvent(const std::string& networkName) {
    // The stored map itself takes the network, so later clicks of the same placement carry it.
    (*propertiesAd_)["networkName"] = networkName;
    networkname_ = networkName;
    TrackEvent("Ad_Show", *propertiesAd_);
}

// The interstitial chain starts at the click, not at a button show. Its separate map keeps it from
// overwriting the rewarded placement that may still be waiting for its own click or show.
void AnalyticsManager::TrackButton_click_InterstitialEvent(const AdPlacement& placement) {
    *propertiesAdInterstitial_ = PlacementProperties(placement);
    TrackEvent("button_click_Interstitial", *propertiesAdInterstitial_);
}

// Repeats the four keys of the last interstitial click and adds no network. Without an earlier
// click the properties are an empty object.
void AnalyticsManager::TrackInterstitial_Ad_ShowEvent() {
    TrackEvent("Ad_Show_Interstitial", *propertiesAdInterstitial_);
}

// The value is the number 1, so the map is built here: TrackFixedText accepts only text.
void AnalyticsManager::TrackEffectiveClickEvent() {
    TrackEvent("EffectiveClick", Json{{"EffectiveClick", 1}});
}
void AnalyticsManager::TrackFlyBoxClickEvent() { TrackEvent("FlyBoxClick", Json{{"FlyBoxClick", 1}}); }

// Uses only the coin data passed in; the stored coinData_ is neither read nor changed.
void AnalyticsManager::TrackGetCoinEvent(const AnalyticsCoinData& coin, int coinNum) {
    TrackEvent("RewardCoin", Json{{"country_Code", coin.countryCode},
                                  {"ad_Format", coin.adFormat},
                                  {"ad_Source", coin.adSource},
                                  {"networkName", coin.networkName},
                                  {"coinNum", coinNum}});
}

// Sending does not clear the stored data, so later calls repeat the same country, format, source
// and network with their own coinNum until SetCoinData replaces them.
void AnalyticsManager::TrackGetCoinEvent(int coinNum) {
    if (coinData_) TrackGetCoinEvent(*coinData_, coinNum);
}

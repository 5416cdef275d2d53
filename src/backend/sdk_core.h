#pragma once
// The hub of the earning layer: starts it, turns the game's ad requests into native ones and
// handles every callback of the native ad bridge.
#include <string>

#include "backend/bridges/ad_bridge_records.h"

class SDKCore {
public:
    static constexpr const char* Type_Video = "Video";
    static constexpr const char* Type_Inter = "Interstitial";

    static SDKCore& I();

    /// Once per process, from the loading screen.
    void Init();
    void AddResidentNode();
    void InitAdCallback();
    /// Asks for a rewarded video; the ad-end callback of OverSeaRPManager learns the outcome.
    void VideoCoin(bool isReward, bool isDoubleBtnAd);
    void InterstitialCoin(bool isReward, bool isDoubleBtnAd);
    std::string GetAdExtraData();
    void ChandleAdData(const MyBiddingAdInfo& adInfo);
    void HandleAdStageEvent(const std::string& type, const std::string& info);
    void AD_CLICK(const MyBiddingAdInfo& adInfo);
    void AD_SHOW(const MyBiddingAdInfo& adInfo);
    void HandleNotifyDeviceInfo(const std::string& strDeviceInfo);
    void HandleGetQueryID(const std::string& queryId);
    void ChandleTenjinAttributionInfo(const std::string& info);
};

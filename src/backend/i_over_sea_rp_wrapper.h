#pragma once
// What an ad facade offers the game, whichever one stands behind it.
#include "backend/over_sea_rp_callbacks.h"

namespace OverSeaSDK {

class IOverSeaRPWrapper {
public:
    virtual ~IOverSeaRPWrapper() = default;

    virtual void Init() = 0;
    virtual void ShowReward(bool isReward, RewardCallback callBack) = 0;
    virtual void ShowRewardInterAd() = 0;
    virtual void ShowInterAd() = 0;
    virtual void ShowBanner() = 0;
    virtual void CloseBanner() = 0;
    virtual void DestroyBanner() = 0;
    virtual void ShowMRecAds() = 0;
    virtual void HideMRec() = 0;
    virtual void DestroyMRec() = 0;
    virtual bool EarningSwitch() = 0;
};

}  // namespace OverSeaSDK

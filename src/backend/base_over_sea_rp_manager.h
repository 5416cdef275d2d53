#pragma once
// A stand-alone ad facade whose ads always succeed at once: for builds and tools without an ad
// layer. Nothing in the game makes it.
#include "backend/i_over_sea_rp_wrapper.h"
#include "utils/singleton.h"

namespace OverSeaSDK {

class BaseOverSeaRPManager : public KluvUtils::SingletonBehaviour<BaseOverSeaRPManager>,
                             public IOverSeaRPWrapper {
public:
    TwoStrParamCallback updateBalance;
    /// Told of every rewarded ad with its outcome and the text "1".
    TwoParamStrCallback onReward;
    OneStrParamCallback showTxTip;
    OneStrParamCallback loginCallback;
    OneStrParamCallback haveCompletedTX;
    VoidCallback hideProgress;
    VoidCallback showSplashAdsCallback;
    OneStrParamCallback notifyInform;
    /// What every ad reports.
    bool isSuccess = true;

    void Init() override {}
    void MaxSdkInit() {}
    void IronSourceSDKInit() {}
    void ShowReward(bool isReward, RewardCallback callBack) override;
    void ShowRewardInterAd() override {}
    void ShowInterAd() override;
    void ShowBanner() override;
    void CloseBanner() override;
    void DestroyBanner() override {}
    void ShowMRecAds() override {}
    void HideMRec() override {}
    void DestroyMRec() override {}
    bool EarningSwitch() override { return true; }

    static void Describe(engine::TypeInfo<BaseOverSeaRPManager>&) {}
};

}  // namespace OverSeaSDK

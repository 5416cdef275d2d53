#pragma once
// The ad facade's singleton: it holds the one ad-end callback through which an ad's outcome
// reaches the request that is waiting for it. Its own ad operations only write log lines: the
// game's ads go through SDKGameAd and SDKCore.
#include <functional>

#include "backend/game_config_param.h"
#include "backend/i_over_sea_rp_wrapper.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace OverSeaSDK {

class OverSeaRPManager : public engine::Component, public IOverSeaRPWrapper {
public:
    /// Made on first use on a node of its own, "[OverSeaRPManager]", that outlives scene loads.
    /// Null only while no engine runs.
    static OverSeaRPManager* I();

    /// Called with the outcome of the ad that is open; set by SDKGameAd.
    std::function<void(bool)> gameCallback;
    /// Read by the game configuration manager; nothing assigns it.
    GameConfigParam gameConfigParam;
    VoidCallback showSplashAdsCallback;
    bool isMaxAD = false;
    OneStrParamCallback loginCallBack;
    OneStrParamCallback IbuCallBack;
    OneStrParamCallback showTxTip;
    OneStrParamCallback haveCompletedTX;
    OneStrParamCallback notifyInform;
    TwoStrParamCallback updateBalance;
    TwoParamStrCallback onReward;
    VoidCallback hideProgress;

    void Init() override;
    /// Plays nothing; its callback is never called.
    void ShowReward(bool isReward, RewardCallback callBack) override;
    void ShowRewardInterAd() override;
    void ShowInterAd() override;
    void ShowBanner() override;
    void CloseBanner() override;
    void DestroyBanner() override;
    void ShowMRecAds() override {}
    void HideMRec() override {}
    void DestroyMRec() override {}
    bool EarningSwitch() override { return false; }

    void AddAdEndForGameListener(std::function<void(bool)> callback) { gameCallback = std::move(callback); }
    void DebugInfo(const std::string& text);
    /// Not offered by this facade: always throws.
    void AddOnReward(TwoParamStrAndDoubleCallback callback);
    /// Keeps the callback to be called once, at the first call of showSplashAdsCallback.
    void ShowSplashAds(VoidCallback callback);

    static void Describe(engine::TypeInfo<OverSeaRPManager>&) {}

private:
    void OnDestroy() override;
    void OnQuit() override;
};

}  // namespace OverSeaSDK

/*
 * Binds the ad settings to the names the engine's type description knows them by. C++ does not
 * derive this list from the class, so a new member stays unknown to the description until it is
 * added here. Each name is spelled exactly like its member.
 */
#include "backend/ad_config_param.h"

void ADConfigParam::Describe(engine::TypeInfo<ADConfigParam>& type) {
    type.Field("MaxSdkKey", &ADConfigParam::MaxSdkKey)
        .Field("appKey", &ADConfigParam::appKey)
        .Field("AppOpenUnitId", &ADConfigParam::AppOpenUnitId)
        .Field("CurrentInterstitialAdUnitId", &ADConfigParam::CurrentInterstitialAdUnitId)
        .Field("CurrentRewardedAdUnitId", &ADConfigParam::CurrentRewardedAdUnitId)
        .Field("CurrentBannerAdUnitId", &ADConfigParam::CurrentBannerAdUnitId)
        .Field("RewardedInterstitialAdUnitId", &ADConfigParam::RewardedInterstitialAdUnitId)
        .Field("MRecAdUnitId", &ADConfigParam::MRecAdUnitId)
        .Field("interstitialRetryAttempt", &ADConfigParam::interstitialRetryAttempt)
        .Field("rewardedRetryAttempt", &ADConfigParam::rewardedRetryAttempt)
        .Field("rewardedInterstitialRetryAttempt", &ADConfigParam::rewardedInterstitialRetryAttempt);
}

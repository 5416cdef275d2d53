#pragma once
// A second holder of ad unit settings, one for the program, kept across scene loads. The game's
// own ad paths read the configuration asset instead; this exists for ad code that expects it.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/scene/type_info.h"
#include "utils/singleton.h"

class ADConfigParam : public KluvUtils::SingletonBehaviour<ADConfigParam> {
public:
    /// The app-open unit id that a build carries unless its scene data sets another; a placeholder
    /// of the right form until a deployment supplies its own.
    static constexpr const char* kBuiltInAppOpenUnitId = "0000000000000000";

    std::optional<std::string> MaxSdkKey;
    std::optional<std::string> appKey;
    std::optional<std::string> AppOpenUnitId = std::string(kBuiltInAppOpenUnitId);
    std::optional<std::string> CurrentInterstitialAdUnitId;
    std::optional<std::string> CurrentRewardedAdUnitId;
    std::optional<std::string> CurrentBannerAdUnitId;
    std::optional<std::string> RewardedInterstitialAdUnitId;
    std::optional<std::string> MRecAdUnitId;
    int32_t interstitialRetryAttempt = 0;
    int32_t rewardedRetryAttempt = 0;
    int32_t rewardedInterstitialRetryAttempt = 0;

    static void Describe(engine::TypeInfo<ADConfigParam>& type);
};

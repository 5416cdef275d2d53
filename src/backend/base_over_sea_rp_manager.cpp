/*
 * Answers ad calls with log lines and immediate callbacks, and also defines the accessor for the
 * game's ad facade.
 */
#include "backend/base_over_sea_rp_manager.h"

#include "backend/over_sea_rp_manager.h"
#include "backend/over_sea_sdk_manager.h"
#include "engine/platform/log.h"

namespace OverSeaSDK {

void BaseOverSeaRPManager::ShowReward(bool, RewardCallback callBack) {
    // The general listener hears the outcome before the caller's own callback; either may be
    // unset.
    if (onReward) onReward(isSuccess, "1");
    engine::Log::Info("激励视屏播放成功");
    if (callBack) callBack(isSuccess, RewardResponseData{});
}

void BaseOverSeaRPManager::ShowInterAd() { engine::Log::Info("插屏播放"); }
void BaseOverSeaRPManager::ShowBanner() { engine::Log::Info("Banner播放"); }
void BaseOverSeaRPManager::CloseBanner() { engine::Log::Info("Banner关闭"); }

// Returns OverSeaRPManager, not the stand-alone class above.
IOverSeaRPWrapper& OverSeaSDKManager::Instance() { return *OverSeaRPManager::I(); }

}  // namespace OverSeaSDK

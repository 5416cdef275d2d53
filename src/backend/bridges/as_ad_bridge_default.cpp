/*
 * Each call ends in one log line. The configuration, ad type and scene are written out in full,
 * while the two play requests leave their parameter unnamed and log only a label.
 */
#include "backend/bridges/as_ad_bridge_default.h"

#include "engine/platform/log.h"

namespace ASAD {

using engine::Log;

void ASAdBridgeDefault::Init(const std::string& adCfg) {
    Log::Info("*** ASAdBridge *** ASAdBridgeDefault init : {}", adCfg);
}

void ASAdBridgeDefault::InitAd(const std::string& adCfg) {
    Log::Info("*** ASAdBridge *** ASAdBridgeDefault initAd : {}", adCfg);
}

// The type is logged but not examined, so a caller that checks before playing goes on to a play
// call that returns with nothing shown.
bool ASAdBridgeDefault::IsReady(const std::string& type) {
    Log::Info("*** ASAdBridge *** ASAdBridgeDefault IsReady: {}", type);
    return true;
}

// The request text carries the access token: the line ends after its label.
void ASAdBridgeDefault::PlayVideo(const std::string&) {
    Log::Info("*** ASAdBridge *** ASAdBridgeDefault PlayVideo : ");
}

void ASAdBridgeDefault::PlayInterstitial(const std::string&) {
    Log::Info("*** ASAdBridge *** ASAdBridgeDefault PlayInterstitial: ");
}

void ASAdBridgeDefault::GetQueryID(const std::string& scene) {
    Log::Info("*** ASAdBridge *** ASAdBridgeDefault GetQueryID: {}", scene);
}

}  // namespace ASAD

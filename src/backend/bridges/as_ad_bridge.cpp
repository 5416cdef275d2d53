#include "backend/bridges/as_ad_bridge.h"

#include <memory>

#include "backend/bridges/as_ad_bridge_android.h"
#include "backend/bridges/as_ad_bridge_wrapper.h"
#include "utils/singleton.h"

namespace ASAD {
namespace {

std::unique_ptr<IASAdBridge> g_bridge;

}  // namespace

IASAdBridge& ASAdBridgeWrapper::I() {
    if (!g_bridge) {
        g_bridge = std::make_unique<ASAdBridgeAndroid>();
        // The held bridge object and the slots belong to one run of the engine: a later run binds
        // its own listener and fills the slots anew.
        KluvUtils::ResetWithEngine([] {
            g_bridge.reset();
            ASAdBridge::HandleAdResult = nullptr;
            ASAdBridge::HandleTenJinAttributionInfo = nullptr;
            ASAdBridge::HandleNotifyDeviceInfo = nullptr;
            ASAdBridge::HandleGetQueryID = nullptr;
            ASAdBridge::HandleAdStageEvent = nullptr;
        });
    }
    return *g_bridge;
}

void ASAdBridge::Init(const std::string& adCfg) { ASAdBridgeWrapper::I().Init(adCfg); }
void ASAdBridge::InitAd(const std::string& adCfg) { ASAdBridgeWrapper::I().InitAd(adCfg); }
bool ASAdBridge::IsReady(const std::string& type) { return ASAdBridgeWrapper::I().IsReady(type); }
void ASAdBridge::PlayVideo(const std::string& data) { ASAdBridgeWrapper::I().PlayVideo(data); }
void ASAdBridge::PlayInterstitial(const std::string& data) { ASAdBridgeWrapper::I().PlayInterstitial(data); }
void ASAdBridge::GetQueryID(const std::string& scene) { ASAdBridgeWrapper::I().GetQueryID(scene); }

}  // namespace ASAD

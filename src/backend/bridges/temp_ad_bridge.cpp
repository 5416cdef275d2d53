/*
 * Passes an ad's outcome from the static facade to the single host bridge. The bridge is built on
 * the first request, and building it binds no listener, so reporting works without Init.
 */
#include "backend/bridges/temp_ad_bridge.h"

#include <memory>

#include "backend/bridges/temp_ad_bridge_android.h"
#include "engine/platform/log.h"
#include "utils/singleton.h"

namespace TempAd {
namespace {

std::unique_ptr<ITempAdBridge> g_bridge;

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

}  // namespace

ITempAdBridge& TempAdBridgeWrapper::I() {
    if (!g_bridge) {
        g_bridge = std::make_unique<TempAdBridgeAndroid>();
        // Clears the pointer, so a later call builds a fresh bridge.
        KluvUtils::ResetWithEngine([] { g_bridge.reset(); });
    }
    return *g_bridge;
}

void TempAdBridge::ShowAdResult(bool isSuccess) { TempAdBridgeWrapper::I().ShowAdResult(isSuccess); }

void TempAdBridgeDefault::ShowAdResult(bool isSuccess) {
    engine::Log::Info("*** TempAdBridge *** TempAdBridgeAndroid ShowAdResult: {}", TrueFalse(isSuccess));
}

}  // namespace TempAd

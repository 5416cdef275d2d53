#pragma once
// The ad bridge that talks to the native ad layer through the engine's Java interop. Every call is
// synchronous and made on the main thread; a failing Java call reaches the caller.
#include <memory>

#include "backend/bridges/as_ad_bridge_listener_proxy.h"
#include "backend/bridges/i_as_ad_bridge.h"
#include "engine/java/java_interop.h"

namespace ASAD {

class ASAdBridgeAndroid final : public IASAdBridge {
public:
    static constexpr const char* kBridgeClass = "com.bridge.and.GameBridge";

    void Init(const std::string& adCfg) override;
    void InitAd(const std::string& adCfg) override;
    bool IsReady(const std::string& type) override;
    void PlayVideo(const std::string& data) override;
    void PlayInterstitial(const std::string& data) override;
    void GetQueryID(const std::string& scene) override;

private:
    /// The native bridge object; empty until Init got it, then kept.
    engine::java::JavaObject _objDeviceBridge;
    /// Lives as long as the native side may call it.
    std::unique_ptr<ASAdBridgeListenerProxy> proxy_;
};

}  // namespace ASAD

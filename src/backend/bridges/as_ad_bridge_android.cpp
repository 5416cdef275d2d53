/*
 * Forwards ad requests to a Java bridge object that Init fetches and keeps. Until then IsReady
 * answers false and the other requests do nothing. Results do not come back through these calls
 * but through the bound listener proxy.
 */
#include "backend/bridges/as_ad_bridge_android.h"

#include "engine/platform/log.h"

namespace ASAD {

using engine::Log;
using engine::java::JavaClass;
using engine::java::JavaObject;

// The configuration text is ignored here; InitAd is the call that passes one on, so it has to
// follow Init.
void ASAdBridgeAndroid::Init(const std::string&) {
    Log::Info("*** ASAdBridge *** ASAdBridgeAndroid init");
    _objDeviceBridge = JavaClass(kBridgeClass).CallStatic<JavaObject>("getInstance");
    // The listener is bound before init, so the native layer's first answers find it.
    if (!proxy_) proxy_ = std::make_unique<ASAdBridgeListenerProxy>();
    // A repeated Init binds the same proxy again, since it is created only once.
    _objDeviceBridge.Call("bindProxy", proxy_->JavaSide());
    JavaObject activity = engine::java::CurrentActivity();
    _objDeviceBridge.Call("init", activity.Ref());
}

void ASAdBridgeAndroid::InitAd(const std::string& adCfg) {
    // Before Init the configuration is dropped without a log line and is not kept for later.
    if (_objDeviceBridge) _objDeviceBridge.Call("initAdConfig", adCfg);
}

bool ASAdBridgeAndroid::IsReady(const std::string& type) {
    Log::Info("*** ASAdBridge *** ASAdBridgeAndroid IsReady: {}", type);
    // Without a bridge object the ad counts as not ready, so callers need no separate check for a
    // missing Init.
    if (!_objDeviceBridge) {
        Log::Info("*** ASAdBridge *** PlayVideo objDeviceBridge is null");
        return false;
    }
    return _objDeviceBridge.Call<bool>("isAdReady", type);
}

// The request text carries the access token: these lines end after their label.
void ASAdBridgeAndroid::PlayVideo(const std::string& data) {
    Log::Info("*** ASAdBridge *** PlayVideo : ");
    if (!_objDeviceBridge) {
        Log::Info("*** ASAdBridge *** PlayVideo objDeviceBridge is null");
        return;
    }
    _objDeviceBridge.Call("playVideo", data);
}

void ASAdBridgeAndroid::PlayInterstitial(const std::string& data) {
    Log::Info("*** ASAdBridge *** PlayInterstitial : ");
    if (!_objDeviceBridge) {
        Log::Info("*** ASAdBridge *** PlayInterstitial objDeviceBridge is null");
        return;
    }
    _objDeviceBridge.Call("playInterstitial", data);
}

void ASAdBridgeAndroid::GetQueryID(const std::string& scene) {
    // Also dropped silently before Init, so no query id answer follows.
    if (_objDeviceBridge) _objDeviceBridge.Call("getQueryID", scene, std::string());
}

}  // namespace ASAD

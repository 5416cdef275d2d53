/*
 * Connects the game with its native host in both directions. Host calls enter through the
 * listener's Invoke, which queues the work and returns at once; the work then runs on the main
 * thread. An ad request becomes a coroutine that shows the ad, waits and reports through the
 * TempAdBridge facade. Calls to the host fetch its Java singleton each time, so they do not depend
 * on Init, which only binds the listener.
 */
#include "backend/bridges/temp_ad_bridge_android.h"

#include <fmt/format.h>

#include "app/ui_manager.h"
#include "backend/sdk_game_ad.h"
#include "engine/async/waits.h"
#include "engine/java/main_thread_dispatcher.h"
#include "engine/platform/clock.h"
#include "engine/platform/log.h"
#include "engine/scene/engine.h"
#include "rewards/ui_rb_withdraw_cash.h"
#include "rewards/ui_sdk_ad_loading_tip.h"

namespace TempAd {
namespace {

using engine::Log;
using engine::java::JavaClass;
using engine::java::JavaObject;

// How long the host waits after the ad before it learns the outcome, so its own screen does not
// come back under the game's closing overlay.
constexpr double kResultDelaySeconds = 3.0;

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

JavaObject HostBridge() {
    return JavaClass(TempAdBridgeAndroid::kBridgeClass).CallStatic<JavaObject>("getInstance");
}

// Null when there is no window manager, so callers must check. The flow asks again after its waits
// instead of keeping a pointer across them, as the window may be gone by then.
UISDKAdLoadingTip* LoadingTip() {
    UIManager* windows = UIManager::Instance();
    return windows ? windows->OpenWindow<UISDKAdLoadingTip>() : nullptr;
}

// The proxy is touched only before the first co_await; the rest of the flow does not need it.
engine::Task<void> RunHostAd(TempAdBridgeListenerProxy* proxy) {
    proxy->_beginTS = engine::Engine::Current().GetClock().UnixMs();
    // The host plays its ad over the game: the cash-out screen goes first.
    if (UIManager* windows = UIManager::Instance())
        if (auto* cashOut = windows->OpenWindow<UIRBWithdrawCash>()) cashOut->Close();
    if (UISDKAdLoadingTip* tip = LoadingTip()) tip->Open();
    Log::Info("*** TempAdBridge *** -  ShowAd");
    bool success = co_await SDKGameAd::ShowAd(true, false);
    Log::Info("*** TempAdBridge *** -  ShowAd succ  : {}", TrueFalse(success));
    // The delay applies to a failed ad as well. An ad that ends 10 s into the flow is reported at
    // about 13 s, and the loading tip closes only after that report.
    co_await engine::Seconds(kResultDelaySeconds);
    TempAdBridge::ShowAdResult(success);
    if (UISDKAdLoadingTip* tip = LoadingTip()) tip->Close();
}

void Queue(std::function<void()> work) {
    if (!engine::MainThreadDispatcher::Post(std::move(work)))
        Log::Warn("*** TempAdBridge *** a host call came while no dispatcher runs; dropped");
}

}  // namespace

void TempAdBridgeListenerProxy::ShowAdFlow() { RunHostAd(this).Forget("host ad flow"); }

// An empty return value means only that the call was accepted: the host learns the ad's outcome
// later, through showAdResult.
engine::java::Value TempAdBridgeListenerProxy::Invoke(std::string_view method, const engine::java::Args&) {
    if (method == "ShowWithdrawLayer") {
        Queue([] {
            UIManager* windows = UIManager::Instance();
            if (auto* cashOut = windows ? windows->OpenWindow<UIRBWithdrawCash>() : nullptr)
                cashOut->Open({}, {});
        });
    } else if (method == "ShowAd") {
        // The work holds a bare pointer to this proxy, so the bridge that owns it has to outlive
        // the queued call.
        Queue([this] { ShowAdFlow(); });
    } else {
        // Thrown on the calling thread before anything is queued, so an unknown name has no effect
        // in the game.
        throw engine::java::JavaError(fmt::format("{} has no method {}", kInterface, method));
    }
    return {};
}

void TempAdBridgeAndroid::Init() {
    Log::Info("*** TempAdBridge *** TempAdBridgeAndroid init");
    JavaObject bridge = HostBridge();
    // Made once and kept: calling Init again binds the same listener.
    if (!proxy_) proxy_ = std::make_unique<TempAdBridgeListenerProxy>();
    bridge.Call("bindProxy", proxy_->JavaSide());
}

void TempAdBridgeAndroid::ShowAdResult(bool isSuccess) {
    Log::Info("*** TempAdBridge *** TempAdBridgeAndroid ShowAdResult: {}", TrueFalse(isSuccess));
    HostBridge().Call("showAdResult", isSuccess);
}

void TempAdBridgeAndroid::RefreshBalance(int64_t num) {
    Log::Info("*** TempAdBridge *** TempAdBridgeAndroid RefreshBalance: {}", num);
    HostBridge().Call("refreshBalance", num);
}

void TempAdBridgeAndroid::CloseGameView() {
    Log::Info("*** TempAdBridge *** TempAdBridgeAndroid CloseGameView");
    HostBridge().Call("closeGameView");
}

}  // namespace TempAd

#pragma once
// The host bridge over the engine's Java interop. The host's bridge object is fetched anew for
// every call; nothing is held between calls but the listener.
#include <cstdint>
#include <memory>

#include "backend/bridges/temp_ad_bridge.h"
#include "engine/java/java_interop.h"

namespace TempAd {

/// The host's calls into the game: both hand their work to the main thread.
class TempAdBridgeListenerProxy final : public engine::java::JavaProxy {
public:
    static constexpr const char* kInterface = "com.bridge.and.listener.GameBridgeListener";

    TempAdBridgeListenerProxy() : JavaProxy(kInterface) {}
    ~TempAdBridgeListenerProxy() override { Detach(); }

    /// The host's ad request on the main thread: the ad, a pause, then the outcome to the host.
    void ShowAdFlow();

    /// Unix milliseconds at which the last host ad flow began.
    int64_t _beginTS = 0;

protected:
    engine::java::Value Invoke(std::string_view method, const engine::java::Args& args) override;
};

class TempAdBridgeAndroid final : public ITempAdBridge {
public:
    static constexpr const char* kBridgeClass = "com.bridge.and.GameBridge";

    void Init();
    void ShowAdResult(bool isSuccess) override;
    void RefreshBalance(int64_t num);
    void CloseGameView();

private:
    std::unique_ptr<TempAdBridgeListenerProxy> proxy_;
};

}  // namespace TempAd

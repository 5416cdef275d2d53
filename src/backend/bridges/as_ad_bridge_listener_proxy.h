#pragma once
// What the native ad layer sees as its listener. Its methods are called on native threads; each
// only hands its arguments to the main thread, where the log line is written and the matching
// callback slot of ASAdBridge runs.
#include "engine/java/java_interop.h"

namespace ASAD {

class ASAdBridgeListenerProxy final : public engine::java::JavaProxy {
public:
    static constexpr const char* kInterface = "com.tool.myAd.listener.GameAdBridgeListener";

    ASAdBridgeListenerProxy() : JavaProxy(kInterface) {}
    ~ASAdBridgeListenerProxy() override { Detach(); }

protected:
    engine::java::Value Invoke(std::string_view method, const engine::java::Args& args) override;
};

}  // namespace ASAD

#pragma once
// The bridge to a separate native device module that delivers the device record on its own, the
// same record the ad bridge delivers. Nothing in the game starts it.
#include <memory>

#include "engine/java/java_interop.h"

namespace DeviceNative {

class IDeviceInfoBridge {
public:
    virtual ~IDeviceInfoBridge() = default;
    virtual void Init() = 0;
};

class DeviceInfoBridge {
public:
    static void Init();
};

/// The one implementation, made on first use as the Android one and kept until the engine ends.
class DeviceInfoBridgeWrapper {
public:
    static IDeviceInfoBridge& I();
};

/// The module's delivery, handed to the main thread, where it takes the same road as the ad
/// bridge's device record.
class DeviceInfoBridgeListenerProxy final : public engine::java::JavaProxy {
public:
    static constexpr const char* kInterface = "com.tool.deviceinfo.listener.DeviceInfoListener";

    DeviceInfoBridgeListenerProxy() : JavaProxy(kInterface) {}
    ~DeviceInfoBridgeListenerProxy() override { Detach(); }

protected:
    engine::java::Value Invoke(std::string_view method, const engine::java::Args& args) override;
};

class DeviceInfoBridgeAndroid final : public IDeviceInfoBridge {
public:
    static constexpr const char* kDeviceClass = "com.tool.deviceinfo.DeviceHandle";

    void Init() override;

private:
    std::unique_ptr<DeviceInfoBridgeListenerProxy> proxy_;
};

class DeviceInfoBridgeDefault final : public IDeviceInfoBridge {
public:
    void Init() override;
};

}  // namespace DeviceNative

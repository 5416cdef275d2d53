/*
 * Starts the native device module and carries its record into the game. Init passes through the
 * facade to the single bridge, which hands the module the current activity and then binds a
 * listener. The record comes back later through the listener's Invoke, which copies the text and
 * posts it to the main thread for SDKCore.
 */
#include "backend/bridges/device_info_bridge.h"

#include <fmt/format.h>

#include "backend/sdk_core.h"
#include "engine/java/main_thread_dispatcher.h"
#include "engine/platform/log.h"
#include "utils/singleton.h"

namespace DeviceNative {
namespace {

using engine::Log;
using engine::java::JavaClass;
using engine::java::JavaObject;

std::unique_ptr<IDeviceInfoBridge> g_bridge;

}  // namespace

IDeviceInfoBridge& DeviceInfoBridgeWrapper::I() {
    if (!g_bridge) {
        g_bridge = std::make_unique<DeviceInfoBridgeAndroid>();
        // Registered in the branch that creates the bridge, so each new bridge gets its own reset;
        // afterwards the pointer is null and the next call builds another.
        KluvUtils::ResetWithEngine([] { g_bridge.reset(); });
    }
    return *g_bridge;
}

void DeviceInfoBridge::Init() { DeviceInfoBridgeWrapper::I().Init(); }

void DeviceInfoBridgeAndroid::Init() {
    Log::Info("DeviceInfoBridgeAndroid init");
    JavaObject device = JavaClass(kDeviceClass).CallStatic<JavaObject>("getInstance");
    // This module starts before its listener is bound; it keeps the record until then.
    device.Call("init", engine::java::CurrentActivity().Ref());
    // A repeated Init binds the same listener again instead of replacing the one the module
    // already holds.
    if (!proxy_) proxy_ = std::make_unique<DeviceInfoBridgeListenerProxy>();
    device.Call("bindProxy", proxy_->JavaSide());
}

void DeviceInfoBridgeDefault::Init() { Log::Info("DeviceInfoBridgeDefault init"); }

engine::java::Value DeviceInfoBridgeListenerProxy::Invoke(std::string_view method,
                                                          const engine::java::Args& args) {
    if (method != "OnNotifyDeviceInfo")
        throw engine::java::JavaError(fmt::format("{} has no method {}", kInterface, method));
    if (args.empty()) throw engine::java::JavaError("OnNotifyDeviceInfo expects the device record");
    // The text is copied out during the call, so the queued work owns its string and needs nothing
    // from the argument list.
    std::string record = engine::java::As<std::string>(args[0]);
    if (!engine::MainThreadDispatcher::Post(
            [record = std::move(record)] { SDKCore::I().HandleNotifyDeviceInfo(record); }))
        Log::Warn("the device module called while no dispatcher runs; dropped");
    return {};
}

}  // namespace DeviceNative

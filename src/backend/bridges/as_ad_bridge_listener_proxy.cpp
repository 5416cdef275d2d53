#include "backend/bridges/as_ad_bridge_listener_proxy.h"

#include <fmt/format.h>

#include <string>
#include <utility>

#include "backend/bridges/as_ad_bridge.h"
#include "engine/java/main_thread_dispatcher.h"
#include "engine/platform/log.h"

namespace ASAD {
namespace {

using engine::Log;
using engine::java::Args;
using engine::java::JavaError;

std::string TextArg(std::string_view method, const Args& args, size_t index) {
    if (index >= args.size()) throw JavaError(fmt::format("{} expects {} arguments", method, index + 1));
    return engine::java::As<std::string>(args[index]);
}

void Queue(std::function<void()> work) {
    if (!engine::MainThreadDispatcher::Post(std::move(work)))
        Log::Warn("*** ASAdBridge *** a native callback came while no dispatcher runs; dropped");
}

}  // namespace

engine::java::Value ASAdBridgeListenerProxy::Invoke(std::string_view method, const Args& args) {
    // Nothing but copying the texts happens on the caller's thread. The slot is read when the work
    // runs on the main thread, never here.
    if (method == "HandleAdResult") {
        Queue([data = TextArg(method, args, 0)] {
            // The record can hold the access token and device identifiers: the line ends here.
            Log::Info("*** ASAdBridge *** --- data: ");
            if (ASAdBridge::HandleAdResult) ASAdBridge::HandleAdResult(data);
        });
    } else if (method == "HandleTenJinAttributionInfo") {
        Queue([info = TextArg(method, args, 0)] {
            // Attribution data can name the advertising id; the receiver logs how many entries came.
            Log::Info("*** ASAdBridge *** --- HandleTenJinAttributionInfo: ");
            if (ASAdBridge::HandleTenJinAttributionInfo) ASAdBridge::HandleTenJinAttributionInfo(info);
        });
    } else if (method == "HandleAdStageEvent") {
        Queue([type = TextArg(method, args, 0), data = TextArg(method, args, 1)] {
            Log::Info("*** ASAdBridge *** --- HandleAdStageEvent: ");
            if (ASAdBridge::HandleAdStageEvent) ASAdBridge::HandleAdStageEvent(type, data);
        });
    } else if (method == "HandleNotifyDeviceInfo") {
        Queue([record = TextArg(method, args, 0)] {
            Log::Info("*** ASAdBridge *** --- HandleNotifyDeviceInfo: ");
            if (ASAdBridge::HandleNotifyDeviceInfo) ASAdBridge::HandleNotifyDeviceInfo(record);
        });
    } else if (method == "HandleGetQueryID") {
        Queue([queryId = TextArg(method, args, 0)] {
            // The query id identifies the device to the backend's risk checks.
            Log::Info("*** ASAdBridge *** --- HandleGetQueryID: ");
            if (ASAdBridge::HandleGetQueryID) ASAdBridge::HandleGetQueryID(queryId);
        });
    } else {
        throw JavaError(fmt::format("{} has no method {}", kInterface, method));
    }
    return {};
}

}  // namespace ASAD

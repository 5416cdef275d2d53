/*
 * Answers, on the desktop, the Java calls the game makes on Android. MakeObjects builds host
 * objects whose handlers play the Java methods, and CallStatic and GetStatic hand those objects
 * out by class and member name. The game binds its listeners on them, and notices travel back
 * through Deliver, which queues them on `thread_` so they are not made inside the game's own call.
 * GameBridge needs bindProxy before init, while DeviceHandle takes the two in either order.
 */
#include "standins/desktop_host/desktop_host.h"

#include <nlohmann/json.hpp>

#include "backend/os_ad_config.h"
#include "engine/platform/log.h"
#include "engine/platform/system.h"
#include "engine/scene/engine.h"
#include "standins/desktop_host/demo_ad_overlay.h"
#include "standins/desktop_host/host_object.h"

namespace standins {

using engine::Log;
using engine::java::Args;
using engine::java::JavaError;
using engine::java::ObjectRef;
using engine::java::Value;

namespace {

// What the attribution service would say of an install nobody paid for.
constexpr const char* kAttribution =
    R"({"ad_network":"organic","campaign_id":"desktop","campaign_name":"Desktop play",)"
    R"("creative_name":"none","site_id":"desktop"})";

}  // namespace

// The objects are made up front, so a lookup can hand them out at once and they keep their state
// between calls.
DesktopHost::DesktopHost() { MakeObjects(); }

DesktopHost::~DesktopHost() {
    // Callbacks already queued still reach their listeners; the proxies cope with a game that is
    // gone.
    thread_.WaitIdle();
}

// The first call settles the ids; later ones return the same, even if the engine has come up
// since.
const HostIds& DesktopHost::Ids() {
    if (!ids_)
        ids_ = HostIds::LoadOrMake(engine::Engine::Exists() ? engine::Engine::Current().Prefs() : nullptr);
    return *ids_;
}

std::string DesktopHost::DeviceRecordJson() {
    return MakeDeviceRecord(Ids(), OSAdConfigManager::I().PackageName()).ToJsonText();
}

void DesktopHost::Note(std::string line) {
    // One line goes in per call, so dropping a single old one is enough to keep the journal at
    // kJournalLines.
    if (journal_.size() == kJournalLines) journal_.erase(journal_.begin());
    journal_.push_back(std::move(line));
}

// With no listener bound the notice is dropped, not saved for later. Otherwise the queued call
// holds its own reference, so binding another listener meanwhile does not redirect it.
void DesktopHost::Deliver(const ObjectRef& listener, std::string method, Args args) {
    if (!listener) return;
    thread_.Queue([listener, method = std::move(method), args = std::move(args)] {
        try {
            listener->Call(method, args);
        } catch (const std::exception&) {
            // A listener the game has let go of; a native layer would drop the call as well.
        }
    });
}

void DesktopHost::MakeObjects() {
    auto intent = std::make_shared<HostObject>("android.content.Intent");
    // Android's setFlags answers the intent itself; a weak hold keeps the object free of a cycle.
    intent->On("setFlags", [this, self = std::weak_ptr<HostObject>(intent)](const Args& args) -> Value {
        // Kept in the host as well as answered, since startActivity does not look at the intent it
        // is given.
        launchFlags_ = Arg<int32_t>("setFlags", args, 0);
        Note("Intent.setFlags " + std::to_string(launchFlags_));
        return ObjectRef(self.lock());
    });
    packageManager_ = std::make_shared<HostObject>("android.content.pm.PackageManager");
    // This handler owns the intent; the intent's own handler holds only a weak reference to it.
    packageManager_->On("getLaunchIntentForPackage", [this, intent](const Args& args) -> Value {
        std::string package = Arg<std::string>("getLaunchIntentForPackage", args, 0);
        Note("PackageManager.getLaunchIntentForPackage " + package);
        // The same intent is handed out every time, so the flags of an earlier launch are cleared
        // here.
        launchFlags_ = 0;
        return ObjectRef(intent);
    });

    activity_ = std::make_shared<HostObject>("com.jumble.engine.GamePlayer");
    activity_->On("getPackageManager", [this](const Args&) -> Value { return ObjectRef(packageManager_); })
        .On("getPackageName", [](const Args&) -> Value { return OSAdConfigManager::I().PackageName(); })
        .On("startActivity",
            [this](const Args& args) -> Value {
                // The value is not used: the launch is only noted, and its flags were recorded by
                // setFlags.
                Arg<ObjectRef>("startActivity", args, 0);
                Note("Activity.startActivity");
                return {};
            })
        .On("finish", [this](const Args&) -> Value {
            Note("Activity.finish");
            return {};
        });

    gameBridge_ = std::make_shared<HostObject>(kBridgeClass);
    gameBridge_
        ->On("bindProxy",
             [this](const Args& args) -> Value {
                 ObjectRef listener = Arg<ObjectRef>("bindProxy", args, 0);
                 if (!listener) throw JavaError("bindProxy was given null");
                 // The class name picks the slot. Each kind has one, so binding again replaces the
                 // earlier listener, and an unknown kind throws before anything is changed.
                 std::string kind = listener->ClassName();
                 if (kind == kAdListener)
                     adListener_ = listener;
                 else if (kind == kHostListener)
                     hostListener_ = listener;
                 else
                     throw JavaError("GameBridge cannot take a " + kind);
                 Note("GameBridge.bindProxy " + kind);
                 return {};
             })
        .On("init",
            [this](const Args& args) -> Value {
                Arg<ObjectRef>("init", args, 0);
                Note("GameBridge.init");
                // As on a phone: the device record first, attribution once it is known.
                Deliver(adListener_, "HandleNotifyDeviceInfo", engine::java::MakeArgs(DeviceRecordJson()));
                Deliver(adListener_, "HandleTenJinAttributionInfo",
                        engine::java::MakeArgs(std::string(kAttribution)));
                return {};
            })
        .On("initAdConfig",
            [this](const Args& args) -> Value {
                // Kept as the text it came as; nothing is parsed at this point.
                adConfig_ = Arg<std::string>("initAdConfig", args, 0);
                Note("GameBridge.initAdConfig");
                return {};
            })
        .On("isAdReady",
            [this](const Args& args) -> Value {
                std::string type = Arg<std::string>("isAdReady", args, 0);
                Note("GameBridge.isAdReady " + type);
                return IsAdReady(type);
            })
        .On("playVideo",
            [this](const Args& args) -> Value {
                // Noted before the argument is read, so the attempt shows in the journal even if
                // reading it throws.
                Note("GameBridge.playVideo");
                PlayAd("Video", Arg<std::string>("playVideo", args, 0));
                return {};
            })
        .On("playInterstitial",
            [this](const Args& args) -> Value {
                Note("GameBridge.playInterstitial");
                PlayAd("Interstitial", Arg<std::string>("playInterstitial", args, 0));
                return {};
            })
        .On("getQueryID",
            [this](const Args& args) -> Value {
                std::string scene = Arg<std::string>("getQueryID", args, 0);
                std::string extra = Arg<std::string>("getQueryID", args, 1);
                Note("GameBridge.getQueryID " + scene + "," + extra);
                // The call returns nothing: the id reaches the game through HandleGetQueryID. Each
                // call makes a new one, and `lastQueryId_` holds only the latest.
                lastQueryId_ = RandomHexId(32);
                Deliver(adListener_, "HandleGetQueryID", engine::java::MakeArgs(lastQueryId_));
                return {};
            })
        .On("showAdResult",
            [this](const Args& args) -> Value {
                // The result is written to the journal and changes nothing else.
                bool success = Arg<bool>("showAdResult", args, 0);
                Note(std::string("GameBridge.showAdResult ") + (success ? "true" : "false"));
                return {};
            })
        .On("refreshBalance",
            [this](const Args& args) -> Value {
                // The balance is only noted, not stored, so the host keeps no coin count from this
                // call.
                Note("GameBridge.refreshBalance " + std::to_string(Arg<int64_t>("refreshBalance", args, 0)));
                return {};
            })
        .On("closeGameView", [this](const Args&) -> Value {
            Note("GameBridge.closeGameView");
            return {};
        });

    // The page goes to the system's browser, which checks it is a web address and starts no shell.
    // The address carries the advertising id, so the journal leaves it out.
    browserBridge_ = std::make_shared<HostObject>(kBrowserClass);
    browserBridge_->On("openBrowser", [this](const Args& args) -> Value {
        std::string url = Arg<std::string>("openBrowser", args, 0);
        // Checked before the note and the browser, so a call without an activity leaves no trace
        // of a page being opened.
        if (!Arg<ObjectRef>("openBrowser", args, 1)) throw JavaError("openBrowser was given no activity");
        Note("JsBridge.openBrowser");
        engine::OpenAddress(url);
        return {};
    });

    deviceHandle_ = std::make_shared<HostObject>(kDeviceClass);
    deviceHandle_
        ->On("init",
             [this](const Args& args) -> Value {
                 Arg<ObjectRef>("init", args, 0);
                 Note("DeviceHandle.init");
                 // Remembered for bindProxy below. With a listener already bound the record goes
                 // out now; without one, Deliver drops it and bindProxy sends it later.
                 deviceModuleStarted_ = true;
                 Deliver(deviceListener_, "OnNotifyDeviceInfo", engine::java::MakeArgs(DeviceRecordJson()));
                 return {};
             })
        .On("bindProxy", [this](const Args& args) -> Value {
            ObjectRef listener = Arg<ObjectRef>("bindProxy", args, 0);
            // Thrown before the slot is written, so a refused listener leaves the earlier one
            // bound.
            if (!listener || listener->ClassName() != kDeviceListener)
                throw JavaError("DeviceHandle takes only a " + std::string(kDeviceListener));
            deviceListener_ = listener;
            Note("DeviceHandle.bindProxy");
            // The module started before its listener came: it hands over the record it holds.
            if (deviceModuleStarted_)
                Deliver(deviceListener_, "OnNotifyDeviceInfo", engine::java::MakeArgs(DeviceRecordJson()));
            return {};
        });
}

// Class and method must both match one of the pairs below. Anything else throws a JavaError naming
// the pair, so a call the host does not cover shows up at once and is not answered with an empty
// value.
Value DesktopHost::CallStatic(std::string_view className, std::string_view method, const Args& args) {
    if (className == kBridgeClass && method == "getInstance") return ObjectRef(gameBridge_);
    if (className == kBrowserClass && method == "getInstance") return ObjectRef(browserBridge_);
    if (className == kDeviceClass && method == "getInstance") return ObjectRef(deviceHandle_);
    if (className == kAdvertisingClass && method == "getAdvertisingIdInfo") {
        Arg<ObjectRef>(method, args, 0);
        auto info = std::make_shared<HostObject>(std::string(kAdvertisingClass) + "$Info");
        // The id is copied into the handler, so the info object does not depend on the host after
        // this.
        info->On("getId", [id = Ids().advertisingId](const Args&) -> Value { return id; })
            .On("isLimitAdTrackingEnabled", [](const Args&) -> Value { return false; });
        return ObjectRef(info);
    }
    // killProcess compares with this same kPid, so it is the number the game must pass back to be
    // restarted. It stands for the game and need not be the system's process id.
    if (className == kProcessClass && method == "myPid") return kPid;
    if (className == kProcessClass && method == "killProcess") {
        int32_t pid = Arg<int32_t>(method, args, 0);
        Note("Process.killProcess " + std::to_string(pid));
        if (pid != kPid) return {};  // not ours: nothing happens, as on a phone without the right
        // The process is not ended here. What happens next is up to the handler; without one the
        // game gets a warning in the log and runs on.
        if (restartHandler_) {
            restartHandler_();
        } else {
            Log::Warn("the game asked for a restart, but no restart handler is installed");
        }
        return {};
    }
    throw JavaError("the desktop host has no static method " + std::string(className) + "." +
                    std::string(method));
}

// The activity is the only static field on offer, and each read gives the same object.
Value DesktopHost::GetStatic(std::string_view className, std::string_view field) {
    if (className == kPlayerClass && field == "currentActivity") return ObjectRef(activity_);
    throw JavaError("the desktop host has no static field " + std::string(className) + "." +
                    std::string(field));
}

// Nothing can be constructed by name: the game gets its objects from getInstance, from
// currentActivity or from the answers of other calls.
ObjectRef DesktopHost::New(std::string_view className, const Args&) {
    throw JavaError("the desktop host makes no " + std::string(className));
}

// Wraps the game's handler in an object that bindProxy can take and Deliver can call. The
// interface name goes with it because bindProxy sorts and refuses listeners by class name.
ObjectRef DesktopHost::Proxy(std::string_view interfaceName, engine::java::ProxyHandler handler) {
    return std::make_shared<HostProxyObject>(std::string(interfaceName), std::move(handler));
}

}  // namespace standins

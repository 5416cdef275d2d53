#pragma once
// The native side of the app on a desktop: it answers the Java calls the game's bridges make, as
// the phone's native layer would. It delivers a made-up device record, attribution data and query
// ids from a thread of its own, plays a stand-in ad over the running scene, asks the configured
// backend for the reward of a watched rewarded ad, hands pages the game wants shown in a browser to
// the system's browser, and turns a process kill into a restart the game arranges.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/bridges/ad_bridge_records.h"
#include "engine/async/task.h"
#include "engine/java/java_interop.h"
#include "standins/desktop_host/ad_outcome.h"
#include "standins/desktop_host/host_device_record.h"
#include "standins/desktop_host/native_thread.h"

namespace standins {

class DemoAdOverlay;
class HostObject;

class DesktopHost final : public engine::java::Runtime {
public:
    static constexpr int32_t kPid = 4242;
    static constexpr size_t kJournalLines = 256;
    static constexpr const char* kPlayerClass = "com.jumble.engine.GamePlayer";
    static constexpr const char* kBridgeClass = "com.bridge.and.GameBridge";
    static constexpr const char* kDeviceClass = "com.tool.deviceinfo.DeviceHandle";
    static constexpr const char* kAdvertisingClass =
        "com.google.android.gms.ads.identifier.AdvertisingIdClient";
    static constexpr const char* kProcessClass = "android.os.Process";
    static constexpr const char* kAdListener = "com.tool.myAd.listener.GameAdBridgeListener";
    static constexpr const char* kHostListener = "com.bridge.and.listener.GameBridgeListener";
    static constexpr const char* kDeviceListener = "com.tool.deviceinfo.listener.DeviceInfoListener";
    static constexpr const char* kBrowserClass = "com.host.player.JsBridge";

    DesktopHost();
    ~DesktopHost() override;
    DesktopHost(const DesktopHost&) = delete;
    DesktopHost& operator=(const DesktopHost&) = delete;

    engine::java::Value CallStatic(std::string_view className, std::string_view method,
                                   const engine::java::Args& args) override;
    engine::java::Value GetStatic(std::string_view className, std::string_view field) override;
    engine::java::ObjectRef New(std::string_view className, const engine::java::Args& args) override;
    engine::java::ObjectRef Proxy(std::string_view interfaceName,
                                  engine::java::ProxyHandler handler) override;

    /// How ads end from now on without a tap; nothing lets a person watch or skip them.
    void SetScriptedOutcome(std::optional<AdOutcome> outcome) { scripted_ = outcome; }
    std::optional<AdOutcome> ScriptedOutcome() const { return scripted_; }
    /// What a kill of the game's own process does instead.
    void SetRestartHandler(std::function<void()> handler) { restartHandler_ = std::move(handler); }

    /// Blocks until every callback queued so far has been handed to the game's listeners, so a
    /// caller that runs frames on a simulated clock sees them in a fixed frame.
    void WaitIdle() { thread_.WaitIdle(); }
    /// The latest native calls, one line each ("GameBridge.isAdReady Video"), at most
    /// kJournalLines of them; ad requests and device records are not written out.
    const std::vector<std::string>& Journal() const { return journal_; }
    /// The flags the last launch intent carried when it was started.
    int32_t LaunchFlags() const { return launchFlags_; }
    /// The ad on screen, if one is.
    DemoAdOverlay* Overlay() const;
    bool AdOpen() const { return open_.has_value(); }
    /// The ids the device record is built from (made on first use).
    const HostIds& Ids();
    /// The device record as delivered, in its JSON form.
    std::string DeviceRecordJson();

    engine::OwnerToken TaskOwner() const { return life_; }

private:
    /// What one ad request carried in its extra data.
    struct AdRequest {
        std::string clickPos;
        std::string scene;
        std::optional<std::string> accessToken;
        bool isCoin = false;
        int64_t st = 0;
    };
    struct OpenAd {
        std::string type;
        AdRequest request;
        int64_t beginMs = 0;
        engine::Ref<DemoAdOverlay> overlay;
    };

    void MakeObjects();
    void Note(std::string line);
    /// Calls a bound listener from the host's thread; an unbound one hears nothing.
    void Deliver(const engine::java::ObjectRef& listener, std::string method, engine::java::Args args);

    bool IsAdReady(const std::string& type) const;
    void PlayAd(const std::string& type, const std::string& data);
    void EndAd(AdOutcome outcome);
    MyBiddingAdInfo InfoOf(const OpenAd& ad) const;
    void SendResult(const MyBiddingAdInfo& info);
    engine::Task<void> SettleReward(MyBiddingAdInfo info, AdRequest request);
    engine::Task<std::string> FetchReward(MyBiddingAdInfo info, AdRequest request);
    int64_t NowMs() const;
    static AdRequest ParseRequest(const std::string& data);

    NativeThread thread_;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
    std::optional<HostIds> ids_;
    std::optional<AdOutcome> scripted_;
    std::function<void()> restartHandler_;
    std::vector<std::string> journal_;
    int32_t launchFlags_ = 0;
    std::string adConfig_;
    std::string lastQueryId_;
    bool deviceModuleStarted_ = false;
    std::optional<OpenAd> open_;

    std::shared_ptr<HostObject> activity_;
    std::shared_ptr<HostObject> packageManager_;
    std::shared_ptr<HostObject> gameBridge_;
    std::shared_ptr<HostObject> deviceHandle_;
    std::shared_ptr<HostObject> browserBridge_;
    engine::java::ObjectRef adListener_;
    engine::java::ObjectRef hostListener_;
    engine::java::ObjectRef deviceListener_;
};

}  // namespace standins

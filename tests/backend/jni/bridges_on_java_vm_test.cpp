// The game's three native bridges against a real Java VM and stand-in native classes of our own:
// the calls arrive in Java with the right arguments and overloads, and the native side's answers,
// made from a Java thread of its own, reach the main thread through the dispatcher and do there
// what the bridges are for.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "backend/bridges/ad_bridge_records.h"
#include "backend/bridges/as_ad_bridge.h"
#include "backend/bridges/device_info_bridge.h"
#include "backend/bridges/temp_ad_bridge_android.h"
#include "backend/os_game_manager_fixture.h"
#include "engine/java/jni/jni_runtime.h"
#include "engine/java/jni/test_vm.h"
#include "engine/java/main_thread_dispatcher.h"

namespace earning_test {
namespace {

using ASAD::ASAdBridge;
using engine::java::JavaClass;
using Lines = std::vector<std::string>;

constexpr const char* kCalls = "com.jumble.nativetest.Calls";
constexpr const char* kBridge = "com.bridge.and.GameBridge";
constexpr const char* kDevice = "com.tool.deviceinfo.DeviceHandle";

class BridgesOnJavaVmTest : public EarningTest {
protected:
    BridgesOnJavaVmTest() {
        // The base fixture's run bound the ad bridge to its recording stand-in. This test's run of
        // the game starts anew with the VM as the Java side, set up as the base sets up its own.
        StartEngine(kMidnight + 10 * kHour);
        engine::java::SetRuntime(&Runtime());
        AnalyticsManager::Instance().SetSdk(std::make_unique<RecordingAnalytics>(sent));
        OSDataManager::Instance().Init();
        manager = engine::Node::Create(OSGameManager::kNodeName)->AddComponent<OSGameManager>();
        manager->httpWrapper = &backend;
        dispatcher = std::make_unique<engine::MainThreadDispatcher>();
        JavaClass(kCalls).CallStatic("reset");
        JavaClass(kBridge).CallStatic("reset");
        JavaClass(kDevice).CallStatic("reset");
    }
    ~BridgesOnJavaVmTest() override {
        // No answer of this test may reach the next one's listeners.
        AwaitNative();
    }

    // One for the binary, so nothing the engine holds past a test points at a runtime that went.
    static engine::java::JniRuntime& Runtime() {
        static auto* runtime = new engine::java::JniRuntime(jni_test::TestVm());
        return *runtime;
    }

    /// What the native side was asked since the test began.
    static Lines Journal() {
        std::stringstream text(JavaClass(kCalls).CallStatic<std::string>("journal"));
        Lines lines;
        for (std::string line; std::getline(text, line);) lines.push_back(line);
        return lines;
    }
    static void ClearJournal() { JavaClass(kCalls).CallStatic("reset"); }
    /// Waits until the native thread has made every callback queued so far.
    static void AwaitNative() { JavaClass(kCalls).CallStatic("awaitCallbacks"); }

    std::unique_ptr<engine::MainThreadDispatcher> dispatcher;
};

TEST_F(BridgesOnJavaVmTest, TheAdBridgeReachesTheNativeLayerAndItsAnswersComeBackOnTheMainThread) {
    const std::thread::id mainThread = std::this_thread::get_id();
    Lines heard;
    bool allOnMain = true;
    auto note = [&](std::string what) {
        allOnMain = allOnMain && std::this_thread::get_id() == mainThread;
        heard.push_back(std::move(what));
    };
    ASAdBridge::HandleNotifyDeviceInfo = [&](const std::string& record) { note("device " + record); };
    ASAdBridge::HandleAdStageEvent = [&](const std::string& type, const std::string& data) {
        note("stage " + type + " " + data);
    };
    ASAdBridge::HandleAdResult = [&](const std::string& data) { note("result " + data); };
    ASAdBridge::HandleGetQueryID = [&](const std::string& id) { note("query " + id); };
    ASAdBridge::HandleTenJinAttributionInfo = [&](const std::string& info) { note("attribution " + info); };

    ASAdBridge::Init("");
    ASAdBridge::InitAd(R"({"maxAppKey":"m-1"})");
    EXPECT_TRUE(ASAdBridge::IsReady("Video"));
    EXPECT_FALSE(ASAdBridge::IsReady("Interstitial"));
    AdExtraData extra;
    extra.SetData("10,20", "COMMON", std::nullopt, true, 1'700'000'123);
    ASAdBridge::PlayVideo(extra.ToJsonText());
    ASAdBridge::PlayInterstitial(extra.ToJsonText());
    ASAdBridge::GetQueryID("WITHDRAWAL");
    JavaClass(kBridge).CallStatic("attributionArrives", std::string(R"({"campaign":"c-1"})"));

    // The listener is bound before init, so the record that init sends finds it.
    const std::string request = extra.ToJsonText();
    EXPECT_EQ(
        Journal(),
        (Lines{"GameBridge.getInstance", "GameBridge.bindProxy ad listener", "GameBridge.init GamePlayer",
               R"(GameBridge.initAdConfig {"maxAppKey":"m-1"})", "GameBridge.isAdReady Video",
               "GameBridge.isAdReady Interstitial", "GameBridge.playVideo " + request,
               "GameBridge.playInterstitial " + request, "GameBridge.getQueryID WITHDRAWAL []"}));

    AwaitNative();
    EXPECT_TRUE(heard.empty()) << "nothing runs on the native thread";
    Frames(1);
    const auto record = JavaClass(kBridge).GetStatic<std::string>("DEVICE_RECORD");
    const auto info = JavaClass(kBridge).GetStatic<std::string>("AD_INFO");
    EXPECT_EQ(heard, (Lines{"device " + record, "stage show " + info, "result " + info,
                            "query query-for-WITHDRAWAL", R"(attribution {"campaign":"c-1"})"}));
    EXPECT_TRUE(allOnMain);
}

TEST_F(BridgesOnJavaVmTest, TheHostsAdRequestReportsItsOutcomeOnlyAfterThePause) {
    ASAdBridge::Init("");
    JavaClass(kBridge).CallStatic("setVideoReady", false);
    TempAd::TempAdBridgeAndroid host;
    host.Init();
    host.RefreshBalance(12'345'678'901);
    host.CloseGameView();
    EXPECT_EQ(Journal(), (Lines{"GameBridge.getInstance", "GameBridge.bindProxy ad listener",
                                "GameBridge.init GamePlayer", "GameBridge.getInstance",
                                "GameBridge.bindProxy host listener", "GameBridge.getInstance",
                                "GameBridge.refreshBalance 12345678901", "GameBridge.getInstance",
                                "GameBridge.closeGameView"}));
    AwaitNative();  // the device record of the ad bridge's init
    Frames(1);
    ClearJournal();

    auto reported = [] {
        for (const std::string& line : Journal())
            if (line.rfind("GameBridge.showAdResult", 0) == 0) return line;
        return std::string();
    };
    JavaClass(kBridge).CallStatic("hostAsksForAd");
    AwaitNative();
    Frames(1);
    EXPECT_EQ(Journal(), Lines{"GameBridge.isAdReady Video"}) << "the ad is asked for, and is not ready";
    Seconds(2.9);
    EXPECT_EQ(reported(), "") << "the host hears nothing before the pause is over";
    Seconds(0.2);
    EXPECT_EQ(reported(), "GameBridge.showAdResult false");
}

TEST_F(BridgesOnJavaVmTest, TheDeviceModulesRecordIsStoredAndStartsTheLogin) {
    DeviceNative::DeviceInfoBridge::Init();
    // Here init comes before the listener; the module keeps its record until it is bound.
    EXPECT_EQ(Journal(),
              (Lines{"DeviceHandle.getInstance", "DeviceHandle.init GamePlayer", "DeviceHandle.bindProxy"}));
    AwaitNative();
    EXPECT_FALSE(Store().deviceInfo.has_value());
    Frames(1);
    ASSERT_TRUE(Store().deviceInfo.has_value());
    EXPECT_EQ(Store().deviceInfo->bundle, "com.jumble.device");
    EXPECT_EQ(Store().deviceInfo->brand, "Jumble");
    EXPECT_EQ(Store().deviceInfo->w, 720);
    Frames(2);
    EXPECT_EQ(backend.login.calls, 1) << "a device that never logged in logs in now";
}

}  // namespace
}  // namespace earning_test

// The game's side of the native bridges: listener calls from a native thread reach the callback
// slots on the main thread in the order they were made, a bridge that never started asks the
// native layer nothing, and the records and log lines carry no more than they should.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "backend/analytics_manager.h"
#include "backend/bridges/ad_bridge_records.h"
#include "backend/bridges/as_ad_bridge.h"
#include "backend/bridges/as_ad_bridge_default.h"
#include "backend/bridges/as_ad_bridge_listener_proxy.h"
#include "backend/bridges/temp_ad_bridge.h"
#include "backend/bridges/temp_ad_bridge_android.h"
#include "backend/os_data_manager.h"
#include "backend/sdk_core.h"
#include "host_fixture.h"

namespace {

using ASAD::ASAdBridge;
using engine::java::MakeArgs;

// Adds a log search to the host fixture. The tests look at two records: logLines for what the game
// wrote, and the host's journal for what the native layer was asked to do.
class AdBridgeTest : public HostTest {
protected:
    // Returns whole lines in the order they were logged, so a comparison also catches text that
    // follows the part searched for.
    std::vector<std::string> LinesWith(std::string_view part) const {
        std::vector<std::string> found;
        for (const auto& line : logLines)
            if (line.find(part) != std::string::npos) found.push_back(line);
        return found;
    }
};

TEST_F(AdBridgeTest, NativeCallbacksReachTheirSlotsOnTheMainThreadInOrder) {
    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<std::string> heard;
    bool allOnMain = true;
    // Needs no lock: the slots are expected to run on the main thread, after the native thread has
    // been joined. Once a call comes from another thread, allOnMain stays false.
    auto note = [&](std::string what) {
        allOnMain = allOnMain && std::this_thread::get_id() == mainThread;
        heard.push_back(std::move(what));
    };
    ASAdBridge::HandleAdResult = [&](const std::string& data) { note("result " + data); };
    ASAdBridge::HandleAdStageEvent = [&](const std::string& type, const std::string& data) {
        note("stage " + type + " " + data);
    };
    ASAdBridge::HandleGetQueryID = [&](const std::string& id) { note("query " + id); };
    ASAdBridge::HandleNotifyDeviceInfo = [&](const std::string& record) { note("device " + record); };
    ASAdBridge::HandleTenJinAttributionInfo = nullptr;  // an empty slot drops its call

    ASAD::ASAdBridgeListenerProxy proxy;
    engine::java::ObjectRef listener = proxy.JavaSide();
    std::thread native([&] {
        listener->Call("HandleAdStageEvent", MakeArgs(std::string("show"), std::string("{\"atid\":\"a\"}")));
        listener->Call("HandleTenJinAttributionInfo", MakeArgs(std::string("{}")));
        listener->Call("HandleAdResult", MakeArgs(std::string("{\"adResult\":true}")));
        listener->Call("HandleNotifyDeviceInfo", MakeArgs(std::string("{\"androidId\":\"secret-id\"}")));
        listener->Call("HandleGetQueryID", MakeArgs(std::string("q-1")));
        // An unknown method name fails at once, in the calling thread, instead of being queued for
        // the next frame.
        EXPECT_THROW(listener->Call("HandleSomethingElse", {}), engine::java::JavaError);
    });
    // Joining first means that all the calls have been made and that heard can be read without a
    // race. Entries found now would have come from the native thread.
    native.join();
    EXPECT_TRUE(heard.empty()) << "nothing runs on the native thread";
    // A single frame delivers everything that was queued, in call order. The call to the empty
    // slot leaves no gap and does not stop those after it.
    Frames(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"stage show {\"atid\":\"a\"}", "result {\"adResult\":true}",
                                               "device {\"androidId\":\"secret-id\"}", "query q-1"}));
    EXPECT_TRUE(allOnMain);
    // The records can name the device and the account: their lines end after the label.
    EXPECT_EQ(LinesWith("--- data: "), std::vector<std::string>{"*** ASAdBridge *** --- data: "});
    EXPECT_EQ(LinesWith("--- HandleNotifyDeviceInfo"),
              std::vector<std::string>{"*** ASAdBridge *** --- HandleNotifyDeviceInfo: "});
    // Searches the whole log, not just the two labelled lines, so the values must not turn up
    // under another label either.
    EXPECT_TRUE(LinesWith("secret-id").empty());
    EXPECT_TRUE(LinesWith("q-1").empty());
}

// Init is what connects the bridge. Before it, the calls must return without reaching the host,
// and IsReady must answer false.
TEST_F(AdBridgeTest, ABridgeThatNeverStartedAsksTheNativeLayerNothing) {
    EXPECT_FALSE(ASAdBridge::IsReady("Video"));
    EXPECT_EQ(LinesWith("*** ASAdBridge ***"),
              (std::vector<std::string>{"*** ASAdBridge *** ASAdBridgeAndroid IsReady: Video",
                                        "*** ASAdBridge *** PlayVideo objDeviceBridge is null"}));
    ASAdBridge::PlayVideo(AdExtraData{}.ToJsonText());
    ASAdBridge::PlayInterstitial(AdExtraData{}.ToJsonText());
    ASAdBridge::InitAd("{}");
    ASAdBridge::GetQueryID("WITHDRAWAL");
    EXPECT_TRUE(host->Journal().empty());
    // The count includes the line that IsReady logged above, so the four calls in between add two
    // such lines.
    EXPECT_EQ(LinesWith("objDeviceBridge is null").size(), 3u);

    // Once started, the same calls go through.
    ASAdBridge::Init("");
    ASAdBridge::InitAd("{\"k\":1}");
    EXPECT_TRUE(ASAdBridge::IsReady("Video"));
    // The query is the latest journal entry, which proves that the true above came from the host
    // and not from a default.
    EXPECT_EQ(host->Journal().back(), "GameBridge.isAdReady Video");
}

// This bridge reports ready without asking the host. Its play calls log their label and leave out
// the request, which can carry an access token; the query's scene name is logged in full.
TEST_F(AdBridgeTest, TheDefaultBridgeOnlyLogsAndNeverLogsARequest) {
    ASAD::ASAdBridgeDefault bridge;
    EXPECT_TRUE(bridge.IsReady("Video"));
    bridge.PlayVideo("{\"accessToken\":\"secret\"}");
    bridge.PlayInterstitial("{\"accessToken\":\"secret\"}");
    bridge.GetQueryID("WITHDRAWAL");
    EXPECT_EQ(LinesWith("ASAdBridgeDefault"),
              (std::vector<std::string>{"*** ASAdBridge *** ASAdBridgeDefault IsReady: Video",
                                        "*** ASAdBridge *** ASAdBridgeDefault PlayVideo : ",
                                        "*** ASAdBridge *** ASAdBridgeDefault PlayInterstitial: ",
                                        "*** ASAdBridge *** ASAdBridgeDefault GetQueryID: WITHDRAWAL"}));
    EXPECT_TRUE(host->Journal().empty());
}

// Compares the exact text, so the order of the keys is fixed as well. A token that was never set
// is written as null, while one set to an empty string is written as "".
TEST(AdExtraDataTest, WritesExactlyItsFiveKeysWithNullForAMissingToken) {
    EXPECT_EQ(AdExtraData{}.ToJsonText(),
              R"({"clickPos":"","scene":"","accessToken":null,"isCoin":false,"st":0})");
    AdExtraData data;
    // The time 1710000000000 does not fit into 32 bits, so this also shows that st is kept and
    // written in full.
    data.SetData("10,20", "DOUBLE", "", true, 1'710'000'000'000);
    EXPECT_EQ(data.ToJsonText(),
              R"({"clickPos":"10,20","scene":"DOUBLE","accessToken":"","isCoin":true,"st":1710000000000})");
}

TEST_F(AdBridgeTest, HostAdFlowReportsTheOutcomeOnlyAfterItsPause) {
    AnalyticsManager::I();
    OSDataManager::I().Init();
    SDKCore::I().Init();
    Frames(2);
    // The outcome is set before ShowAd, so the request meets an ad that is not ready and the
    // result must be false.
    host->SetScriptedOutcome(standins::AdOutcome::NotReady);

    TempAd::TempAdBridgeListenerProxy hostListener;
    hostListener.JavaSide()->Call("ShowAd", {});
    // rfind with position 0 tests for a prefix. It gives the first matching journal line, or an
    // empty string while nothing has been reported.
    auto reported = [&] {
        for (const auto& line : host->Journal())
            if (line.rfind("GameBridge.showAdResult", 0) == 0) return line;
        return std::string();
    };
    Frames(1);
    // A start time shows that ShowAd has already run, so the missing report below means that the
    // flow is waiting and not that the call is still queued.
    EXPECT_GT(hostListener._beginTS, 0);
    EXPECT_TRUE(reported().empty()) << "the host hears nothing while the ad request is open";
    // The two waits close in on the pause: nothing after about 2.9 seconds, the report by about
    // 3.1. A change to the pause has to be matched here.
    Seconds(2.9);
    EXPECT_TRUE(reported().empty());
    Seconds(0.2);
    EXPECT_EQ(reported(), "GameBridge.showAdResult false");
}

}  // namespace

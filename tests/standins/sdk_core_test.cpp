// The SDK hub over the desktop host: what an ad request asks of the native layer, how each ad
// result and stage event ends the waiting request or is reported, and which start-up road the
// device record opens.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "backend/analytics_manager.h"
#include "backend/bridges/as_ad_bridge.h"
#include "backend/bridges/device_info_bridge.h"
#include "backend/message_envelope.h"
#include "backend/os_data_manager.h"
#include "backend/os_game_manager.h"
#include "backend/over_sea_rp_manager.h"
#include "backend/sdk_core.h"
#include "host_fixture.h"

namespace {

using ASAD::ASAdBridge;
using standins::AdOutcome;

// Keeps the names of tracked events in order and drops their properties and all other calls. The
// list belongs to the test, so it has to outlive this object.
class RecordingSdk final : public AnalyticsSdk {
public:
    explicit RecordingSdk(std::vector<std::string>* events) : events_(events) {}
    void Start(const std::string&, const std::string&) override {}
    void SetDistinctId(const std::string&) override {}
    void Login(const std::string&) override {}
    void SetSuperProperties(const AnalyticsProperties&) override {}
    void EnableAutoTrack(int) override {}
    void SetUserProperties(const AnalyticsProperties&) override {}
    void Track(const std::string& eventName, const AnalyticsProperties&) override {
        events_->push_back(eventName);
    }

private:
    std::vector<std::string>* events_;
};

class SdkCoreTest : public HostTest {
protected:
    /// Start-up as the loading screen makes it, with the device record handed over.
    void Start(bool savedLogin = false) {
        // Installed before the SDK hub starts, so the first start-up events are recorded as well.
        AnalyticsManager::I().SetSdk(std::make_unique<RecordingSdk>(&events));
        OSDataManager::I().Init();
        // Set after the data manager's Init and before the hub's, because the saved login decides
        // which road start-up takes. It is written on both roads, so a value left by an earlier
        // run does not count.
        OSDataManager::I().SetIsLogin(savedLogin);
        SDKCore::I().Init();
        // The device record comes from the host's thread, and these frames let it arrive and be
        // handled.
        Frames(2);
        // Replaces the callback that is told when an ad request ends, so each end after start-up
        // adds one entry to the list.
        OverSeaSDK::OverSeaRPManager::I()->gameCallback = [this](bool rewarded) { ends.push_back(rewarded); };
    }
    static std::string Result(const nlohmann::json& fields) { return fields.dump(); }
    bool Tracked(const std::string& name) const {
        return std::find(events.begin(), events.end(), name) != events.end();
    }
    /// The reports that reached the report server, decrypted.
    std::vector<nlohmann::json> Reports() const {
        // A body that cannot be decrypted becomes a JSON null entry instead of being left out, so
        // it still counts and fails the checks on its fields.
        std::vector<nlohmann::json> reports;
        for (const auto& request : transport.sent)
            if (request.url.find("/push?") != std::string::npos)
                reports.push_back(
                    nlohmann::json::parse(DeviceInfo::AesDecrypt(request.body, kAesKey).value_or("null")));
        return reports;
    }

    std::vector<std::string> events;
    // One entry per ended request, true when it ended as a success. An empty list means that no
    // request has ended.
    std::vector<bool> ends;
};

TEST_F(SdkCoreTest, VideoRequestWithNothingReadyEndsAtOnceAndAsksNothing) {
    Start();
    host->SetScriptedOutcome(AdOutcome::NotReady);
    SDKCore::I().VideoCoin(true, false);
    // No frame runs between the call and this check, so the callback must have been made
    // synchronously.
    EXPECT_EQ(ends, std::vector<bool>{false}) << "ended before VideoCoin returned";
    // The readiness question is the journal's last entry, which shows that the host was asked
    // nothing after it.
    EXPECT_NE(host->Journal().back().find("isAdReady Video"), std::string::npos);
    for (const auto& line : host->Journal()) EXPECT_NE(line, "GameBridge.playVideo");
}

TEST_F(SdkCoreTest, VideoRequestFillsItsExtraDataAndEndsWhenTheAdDoes) {
    Start();
    // Set before the request, because the extra data is filled from it; the same 1234 is expected
    // in the record below.
    OSGameManager::I()->st = 1234;
    host->SetScriptedOutcome(AdOutcome::Skip);
    SDKCore::I().VideoCoin(true, true);
    // The play call is already in the journal when VideoCoin returns, whereas its result needs
    // frames to cross from the host.
    EXPECT_EQ(host->Journal().back(), "GameBridge.playVideo");
    EXPECT_TRUE(ends.empty()) << "the request is open until the native result comes";
    Frames(3);
    EXPECT_EQ(ends, std::vector<bool>{false}) << "a skipped rewarded ad pays nothing";

    // The record sent keeps its values until the next request; all five keys, in order.
    nlohmann::ordered_json sent = nlohmann::ordered_json::parse(SDKCore::I().GetAdExtraData());
    // The record is parsed as ordered_json because the plain json type sorts its keys, which would
    // hide a change of order.
    std::vector<std::string> keys;
    for (auto& [key, value] : sent.items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"clickPos", "scene", "accessToken", "isCoin", "st"}));
    // The second argument of VideoCoin was true, and it shows up here as the scene name.
    EXPECT_EQ(sent["scene"], "DOUBLE");
    EXPECT_EQ(sent["isCoin"], true);
    EXPECT_EQ(sent["st"], 1234);
    EXPECT_TRUE(sent["accessToken"].is_null()) << "no login has brought a token yet";
    OSDataManager::I().SetAccess_token("secret-token");
    // The new token appears without another VideoCoin call, so it is read when the record is asked
    // for and not stored with the request.
    EXPECT_EQ(nlohmann::json::parse(SDKCore::I().GetAdExtraData())["accessToken"], "secret-token");
    EXPECT_FALSE(Logged("secret-token")) << "the extra data is never logged";
}

TEST_F(SdkCoreTest, EachAdResultEndsTheRequestAsItShould) {
    Start();
    const std::string accepted =
        R"({"code":"2000","msg":"","st":9,"data":{"udAmount":"2.5","rewardAmount":"0.5","udCoin":"40",)"
        R"("rewardCoin":"10","currencyCode":"USD","doubleSwitch":"0"}})";
    // An empty list of ends means that the callback must not be called at all, which differs from
    // a single false. The paid flag says whether the coin balance must change.
    struct Case {
        const char* what;
        std::string result;
        std::vector<bool> ends;
        bool paid;
    };
    // With isCoin set, a played ad is not enough: the reward must also be earned, its answer must
    // be readable and its code accepted. Without isCoin, a played video or interstitial ends the
    // request as a success, while app-open and banner results leave it alone.
    const std::vector<Case> cases = {
        {"not played", Result({{"adResult", false}, {"isCoin", true}}), {false}, false},
        {"unreadable", "not a record", {false}, false},
        {"plain video", Result({{"adResult", true}, {"adType", "Video"}}), {true}, false},
        {"plain interstitial", Result({{"adResult", true}, {"adType", "Interstitial"}}), {true}, false},
        {"app-open", Result({{"adResult", true}, {"adType", "Open"}}), {}, false},
        {"banner", Result({{"adResult", true}, {"adType", "Banner"}}), {}, false},
        {"rewarded, not earned",
         Result({{"adResult", true}, {"isCoin", true}, {"adType", "Video"}}),
         {false},
         false},
        {"reward unreadable",
         Result({{"adResult", true}, {"isCoin", true}, {"rewardResult", true}, {"rewardInfo", "{broken"}}),
         {false},
         false},
        {"reward refused",
         Result({{"adResult", true},
                 {"isCoin", true},
                 {"rewardResult", true},
                 {"rewardInfo", R"({"code":"4000"})"}}),
         {false},
         false},
        {"reward accepted",
         Result({{"adResult", true}, {"isCoin", true}, {"rewardResult", true}, {"rewardInfo", accepted}}),
         {true},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ends.clear();
        // A known balance before each case makes any payment visible. The accepted answer carries
        // a udCoin of 40 and a rewardCoin of 10, and the expected balance is 40, not 7 + 10 = 17:
        // the server's total replaces the local one.
        OSDataManager::I().SetUdCoin(7);
        // The result goes straight into the bridge's slot and is handled during the call, so no
        // frames are needed before the checks.
        ASAdBridge::HandleAdResult(c.result);
        EXPECT_EQ(ends, c.ends);
        EXPECT_EQ(OSDataManager::I().udCoin(), c.paid ? 40 : 7);
    }
}

TEST_F(SdkCoreTest, StageEventsSendTheirAnalyticsAndReports) {
    Start();
    OSDataManager::I().SetAccess_token("token-1");  // reports wait for a login
    // Reports get a plain 200 here in place of the fixture's default refusal.
    transport.respond = [](const engine::WebRequest&) {
        engine::WebResponse taken;
        taken.status = 200;
        return taken;
    };
    // The events are expected in exactly this order, and a null report means that nothing may
    // reach the report server.
    struct Case {
        const char* type;
        bool isCoin;
        const char* adType;
        std::vector<std::string> events;
        const char* report;
    };
    // A shown app-open ad is tracked but not reported, a shown banner is neither, and a clicked
    // banner is both. The close event is silent even for a video.
    const Case cases[] = {
        // The rewarded branch wins over the ad's own type.
        {"show", true, "Interstitial", {"Ad_Show", "Ad_Revenue"}, "AD_SHOW"},
        {"show", false, "Video", {"Ad_Show", "Ad_Revenue"}, "AD_SHOW"},
        {"show", false, "Interstitial", {"Ad_Show_Interstitial", "Interstitial_Ad_Revenue"}, "AD_SHOW"},
        {"show", false, "Open", {"SPLASH_Revenue"}, nullptr},
        {"show", false, "Banner", {}, nullptr},
        {"click", false, "Banner", {"AD_Click"}, "AD_CLICK"},
        {"close", false, "Video", {}, nullptr},
    };
    // Limits the comparison to ad events, so unrelated analytics cannot disturb it.
    // Banner_Ad_Revenue is listed although no case expects it, so its appearance would fail the
    // test.
    const std::vector<std::string> adEvents = {
        "Ad_Show",        "Ad_Revenue", "Ad_Show_Interstitial", "Interstitial_Ad_Revenue",
        "SPLASH_Revenue", "AD_Click",   "Banner_Ad_Revenue"};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.adType + (c.isCoin ? " rewarded" : ""));
        events.clear();
        // Drops the requests of start-up and of earlier cases, so the count of reports below
        // belongs to this case alone.
        transport.sent.clear();
        ASAdBridge::HandleAdStageEvent(c.type, nlohmann::json({{"adResult", true},
                                                               {"isCoin", c.isCoin},
                                                               {"adType", c.adType},
                                                               {"revenue", 0.5},
                                                               {"adUnitId", "unit-1"},
                                                               {"atid", "imp-1"},
                                                               {"adSource", "Demo"},
                                                               {"networkType", "DemoNet"},
                                                               {"adFormat", "REWARDED_VIDEO"}})
                                                   .dump());
        // Reports go out over the following frames, so the transport is inspected after them.
        Frames(3);
        std::vector<std::string> sentEvents;
        for (const auto& name : events)
            if (std::find(adEvents.begin(), adEvents.end(), name) != adEvents.end())
                sentEvents.push_back(name);
        EXPECT_EQ(sentEvents, c.events);
        std::vector<nlohmann::json> reports = Reports();
        if (!c.report) {
            EXPECT_TRUE(reports.empty());
            continue;
        }
        // An assertion and not an expectation, because the lines below index the first report.
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0]["type"], c.report);
        // The report uses its own field names: adUnitId arrives as auid, adSource as adplatform
        // and networkType as adNetwork.
        const nlohmann::json& data = reports[0]["data"];
        EXPECT_EQ(data["auid"], "unit-1");
        EXPECT_EQ(data["atid"], "imp-1");
        EXPECT_EQ(data["adplatform"], "Demo");
        EXPECT_EQ(data["adNetwork"], "DemoNet");
        // The numeric revenue 0.5 is sent as text under ecpm. A click report is not checked for
        // it.
        if (std::string(c.report) == "AD_SHOW") EXPECT_EQ(data["ecpm"], "0.5");
    }
    // A stage event without a readable record is dropped.
    events.clear();
    // The text is valid JSON but an array, so this covers a record of the wrong shape and not a
    // parse error.
    ASAdBridge::HandleAdStageEvent("show", "[1,2]");
    EXPECT_TRUE(events.empty());
}

TEST_F(SdkCoreTest, DeviceRecordOpensTheRoadTheSavedStateAsksFor) {
    for (bool savedLogin : {false, true}) {
        SCOPED_TRACE(savedLogin ? "logged in before" : "first run");
        // Also replaces the engine that the constructor started, so both passes begin from a fresh
        // run over the same preferences.
        StartEngine();
        events.clear();
        Start(savedLogin);
        ASSERT_TRUE(OSDataManager::I().deviceInfo);
        // The host keeps its id in the preferences, and the record it delivers has to carry that
        // same id on both passes.
        EXPECT_EQ(OSDataManager::I().deviceInfo->androidId,
                  prefs->GetString(standins::HostIds::kAndroidIdKey));
        ASSERT_FALSE(events.empty());
        EXPECT_EQ(events.front(), "GetDeviceInfo");
        // The two roads exclude each other: a first run asks for a login, while a saved login goes
        // on to ad start-up.
        EXPECT_EQ(Tracked("RequestLogin"), !savedLogin);
        EXPECT_EQ(Tracked("Ad_Init"), savedLogin);
        EXPECT_FALSE(Logged(OSDataManager::I().deviceInfo->androidId)) << "the device record is never logged";
    }
    // A record that cannot be read stands in blank; the road still opens.
    events.clear();
    // Runs after the loop's last pass, so the saved login is still true and the road expected
    // below is the one with Ad_Init.
    SDKCore::I().HandleNotifyDeviceInfo("{not a record");
    ASSERT_TRUE(OSDataManager::I().deviceInfo);
    EXPECT_EQ(OSDataManager::I().deviceInfo->androidId, "");
    EXPECT_TRUE(Tracked("GetDeviceInfo"));
    EXPECT_TRUE(Tracked("Ad_Init"));
}

TEST_F(SdkCoreTest, TheSeparateDeviceModuleTakesTheSameRoad) {
    Start();
    // Start has already filled the record, so it is emptied to prove that the separate module
    // delivers one itself.
    OSDataManager::I().deviceInfo.reset();
    events.clear();
    DeviceNative::DeviceInfoBridge::Init();
    const std::vector<std::string>& journal = host->Journal();
    // Guards the iterator arithmetic below, which would step before the beginning of a shorter
    // journal.
    ASSERT_GE(journal.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(journal.end() - 2, journal.end()),
              (std::vector<std::string>{"DeviceHandle.init", "DeviceHandle.bindProxy"}))
        << "this module starts before its listener is bound";
    // The record arrives only with the frames, by which time the listener is bound.
    Frames(2);
    ASSERT_TRUE(OSDataManager::I().deviceInfo);
    EXPECT_EQ(OSDataManager::I().deviceInfo->androidId, prefs->GetString(standins::HostIds::kAndroidIdKey));
    EXPECT_TRUE(Tracked("GetDeviceInfo"));
}

TEST_F(SdkCoreTest, ResidentNodeIsMadeOnceAndQueryIdIsKept) {
    Start();
    OSGameManager* manager = OSGameManager::I();
    ASSERT_NE(manager, nullptr);
    // Start-up has already made the node, so this is a repeated call, and the manager's address
    // must stay the same. The frame after it gives any deferred work time to show.
    SDKCore::I().AddResidentNode();
    Frames(1);
    EXPECT_EQ(OSGameManager::I(), manager);

    ASAdBridge::GetQueryID("WITHDRAWAL");
    // The id is returned through the host and is stored once these frames have run.
    Frames(2);
    const std::string queryId = OSDataManager::I().SmDid();
    EXPECT_EQ(queryId.size(), 32u);
    // The stored id also has to mark the data as changed.
    EXPECT_TRUE(OSDataManager::I().mIsDirty);
    EXPECT_FALSE(Logged(queryId));
}

}  // namespace

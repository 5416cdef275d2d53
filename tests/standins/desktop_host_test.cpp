// The desktop host plays the phone's native layer: a made-up device whose ids last in the store,
// stand-in ads that end with one "show" and exactly one result, rewards fetched from the
// configured backend, and a restart in place of a process kill.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <optional>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "backend/bridges/ad_bridge_records.h"
#include "backend/bridges/as_ad_bridge.h"
#include "backend/message_envelope.h"
#include "backend/records/device_info.h"
#include "backend/records/reward_records.h"
#include "engine/platform/log.h"
#include "engine/platform/preference_store.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "host_fixture.h"
#include "standins/desktop_host/demo_ad_overlay.h"
#include "standins/desktop_host/host_device_record.h"

namespace {

using ASAD::ASAdBridge;
using standins::AdOutcome;
using standins::DesktopHost;

// Records what the bridge hands to the game and plays the backend through the test transport.
// Listen runs in the constructor, so the slots are filled before a test calls Init, and tests then
// compare the order in heard with the order they expect.
class DesktopHostTest : public HostTest {
protected:
    DesktopHostTest() { Listen(); }

    // Every callback the game's bridge slots receive, in order, with the thread it ran on.
    struct Heard {
        // For a stage event, first is the event's type and second its record. The other slots
        // bring one text, and second stays empty.
        std::string slot;
        std::string first;
        std::string second;
        bool onMainThread = false;
    };

    // Call it again after starting a new engine in the same test, to empty heard and fill the
    // slots afresh.
    void Listen() {
        heard.clear();
        auto note = [this](std::string slot) {
            // The slot's name is copied into the listener, because the parameter of note is gone
            // by the time a callback arrives.
            return [this, slot](const std::string& text) {
                heard.push_back({slot, text, {}, std::this_thread::get_id() == mainThread});
            };
        };
        ASAdBridge::HandleAdResult = note("result");
        ASAdBridge::HandleNotifyDeviceInfo = note("device");
        ASAdBridge::HandleTenJinAttributionInfo = note("attribution");
        ASAdBridge::HandleGetQueryID = note("query");
        ASAdBridge::HandleAdStageEvent = [this](const std::string& type, const std::string& info) {
            heard.push_back({"stage", type, info, std::this_thread::get_id() == mainThread});
        };
    }

    /// Starts the bridge and lets the start-up deliveries arrive, then forgets them.
    void StartBridge() {
        // The device record and the attribution arrive within two frames. Clearing them lets a
        // test's expected slots begin with its own first action.
        ASAdBridge::Init("");
        Frames(2);
        heard.clear();
    }

    // The values can be recognised later: "540,960" and "COMMON" turn up in the reward request,
    // token-1 in its header, and 77 as st in the result.
    static std::string Request(bool isCoin, std::optional<std::string> token = "token-1") {
        AdExtraData data;
        data.SetData("540,960", "COMMON", std::move(token), isCoin, 77);
        return data.ToJsonText();
    }

    // Turns the callbacks into short texts so that a whole sequence compares at once. A stage
    // event of type show becomes "stage:show", the others just their slot's name.
    std::vector<std::string> Slots() const {
        std::vector<std::string> slots;
        for (const auto& h : heard) slots.push_back(h.slot == "stage" ? "stage:" + h.first : h.slot);
        return slots;
    }

    // Without a result the record keeps its defaults, and a later result is read over an earlier
    // one. Tests therefore check Slots for exactly one result as well.
    MyBiddingAdInfo Result() const {
        MyBiddingAdInfo info;
        for (const auto& h : heard)
            if (h.slot == "result") EXPECT_TRUE(wire::Read(h.first, info));
        return info;
    }

    /// The backend's answer to a reward request: checks what the native side sent and answers it.
    void ServeReward(const std::string& answerJson) {
        // The handler runs when a request is sent, so its checks say nothing if none comes; tests
        // look at transport.sent or the result for that. The answer is captured by copy, as the
        // handler outlives this call.
        transport.respond = [this, answerJson](const engine::WebRequest& request) {
            engine::WebResponse response;
            EXPECT_EQ(request.method, "POST");
            EXPECT_EQ(request.url.rfind(std::string(kBaseUrl) + "/reward/imp?svn=1.0.0&bundle=", 0), 0u)
                << request.url;
            EXPECT_NE(request.url.find("&info="), std::string::npos);
            EXPECT_EQ(request.url.find("&info=&"), std::string::npos) << "the query carries a device record";
            bool tokenSent = false;
            for (auto& [name, value] : request.headers)
                tokenSent = tokenSent || (name == "access_token" && value == "token-1");
            EXPECT_TRUE(tokenSent);
            // A body that does not decrypt fails the expectation and is then read as an empty
            // object, so later lookups in sentReward give their fallback.
            std::optional<std::string> body = DeviceInfo::AesDecrypt(request.body, kAesKey);
            EXPECT_TRUE(body);
            sentReward = nlohmann::json::parse(body.value_or("{}"), nullptr, false);
            response.status = 200;
            // The answer is sealed with the key that opened the request, as the native side
            // decrypts what it receives.
            response.body = DeviceInfo::AesEncrypt(answerJson, kAesKey, false).value_or("");
            return response;
        };
    }

    // Taken while the fixture is built, on the thread that runs the test, and compared with the
    // thread of each callback.
    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<Heard> heard;
    nlohmann::json sentReward;
};

TEST_F(DesktopHostTest, DeliversItsDeviceRecordFromIdsKeptInTheStoreThenAttribution) {
    ASAdBridge::Init("");
    const std::vector<std::string>& journal = host->Journal();
    // Asserted because the next two lines read entries 0 and 1.
    ASSERT_GE(journal.size(), 2u);
    EXPECT_EQ(journal[0], "GameBridge.bindProxy " + std::string(DesktopHost::kAdListener));
    EXPECT_EQ(journal[1], "GameBridge.init") << "the listener is bound before the layer starts";
    EXPECT_TRUE(heard.empty()) << "callbacks come later, on the main thread";
    Frames(2);
    ASSERT_EQ(Slots(), (std::vector<std::string>{"device", "attribution"}));
    EXPECT_TRUE(heard[0].onMainThread && heard[1].onMainThread);

    std::optional<DeviceInfo> record = DeviceInfo::Parse(heard[0].first);
    ASSERT_TRUE(record);
    EXPECT_TRUE(std::regex_match(record->androidId, std::regex("[0-9a-f]{16}")));
    // The id handed to the game must be the one in the store, otherwise the next run would show
    // another device.
    EXPECT_EQ(record->androidId, prefs->GetString(standins::HostIds::kAndroidIdKey));
    EXPECT_EQ(record->model, "Desktop host");
    nlohmann::json attribution = nlohmann::json::parse(heard[1].first);
    for (const char* key : {"ad_network", "campaign_id", "campaign_name", "creative_name", "site_id"})
        EXPECT_TRUE(attribution.contains(key)) << key;

    // Goes through the Java classes as the game would: getAdvertisingIdInfo takes the activity and
    // returns an object, whose getId gives the text.
    auto advertisingId = [] {
        auto info = engine::java::JavaClass(DesktopHost::kAdvertisingClass)
                        .CallStatic<engine::java::JavaObject>("getAdvertisingIdInfo",
                                                              engine::java::CurrentActivity().Ref());
        return info.Call<std::string>("getId");
    };
    const std::string firstId = advertisingId();
    EXPECT_EQ(firstId, prefs->GetString(standins::HostIds::kAdvertisingIdKey));

    // The next run of the game on the same store is the same device.
    StartEngine();
    EXPECT_EQ(advertisingId(), firstId);
    // The record is read from the new host directly, since Init is not called again and no device
    // callback comes.
    EXPECT_EQ(DeviceInfo::Parse(host->DeviceRecordJson())->androidId, record->androidId);
    // Another store is another device.
    prefs = engine::PreferenceStore::OpenInMemory();
    // The store is swapped first, so the new engine starts from an empty one and has to make new
    // ids.
    StartEngine();
    EXPECT_NE(advertisingId(), firstId);
}

// Each case puts one android id beside a good advertising id and loads both. The id must come out
// in the right form, be kept or replaced as the case says, be written back to the store, and be
// reported exactly when it was replaced.
TEST(HostIdsTest, AKeptIdOfAnotherFormIsDamagedAndMadeAgainLikeAMissingOne) {
    using standins::HostIds;
    const std::string android = "0123456789abcdef", advertising = "01234567-89ab-cdef-0123-456789abcdef";
    struct Case {
        std::optional<std::string> kept;  // none: the value is stored as an int
        bool stays;
    };
    // The right form is sixteen lower-case hex digits, so a capital F, fifteen digits, seventeen
    // digits and a "g" are each refused. The case with raw bytes has 12 digits, 2 bytes that are
    // not ASCII and "ef", which makes 16 bytes, so a check of length alone would let it pass. Its
    // "ef" is added separately because, inside the literal, those letters would be read as part of
    // the \xfe escape.
    const Case cases[] = {
        {android, true},
        {"", false},
        {std::nullopt, false},
        {std::string("0123456789ab\xff\xfe", 14) + "ef", false},
        {"0123456789abcdeF", false},
        {"0123456789abcde", false},
        {"0123456789abcdef0", false},
        {"0123456789abcdeg", false},
    };
    const std::regex hex("[0-9a-f]{16}");
    for (const Case& c : cases) {
        auto store = engine::PreferenceStore::OpenInMemory();
        // The list of problems is shared by the whole process, so it is emptied for each case
        // before the count of one can mean anything.
        engine::Problems::Clear();
        if (c.kept)
            store->SetString(HostIds::kAndroidIdKey, *c.kept);
        else
            store->SetInt(HostIds::kAndroidIdKey, -1);
        store->SetString(HostIds::kAdvertisingIdKey, advertising);
        const HostIds ids = HostIds::LoadOrMake(store.get());
        const std::string shown = ::testing::PrintToString(c.kept);
        EXPECT_TRUE(std::regex_match(ids.androidId, hex)) << shown;
        // Checks both directions: a good id must stay, and a damaged one must not come back. For
        // the empty text a new id is made, so both sides are false.
        EXPECT_EQ(ids.androidId == android, c.stays) << shown;
        EXPECT_EQ(store->GetString(HostIds::kAndroidIdKey), ids.androidId) << shown;
        EXPECT_EQ(ids.advertisingId, advertising) << "the other id stays";
        // The size is tested first, so front is not called on an empty list.
        const bool reported =
            engine::Problems::All().size() == 1 &&
            engine::Problems::All().front().find(HostIds::kAndroidIdKey) != std::string::npos;
        EXPECT_EQ(reported, !c.stays) << shown;
    }
    // The advertising id is held to its own form; an id never kept is made without a report.
    auto store = engine::PreferenceStore::OpenInMemory();
    // This store has no android id at all. One is made without a report, so the single problem
    // expected below belongs to the advertising id, where an underscore replaces the last hyphen.
    engine::Problems::Clear();
    store->SetString(HostIds::kAdvertisingIdKey, "01234567-89ab-cdef-0123_456789abcdef");
    const std::string made = HostIds::LoadOrMake(store.get()).advertisingId;
    EXPECT_TRUE(
        std::regex_match(made, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}")))
        << made;
    ASSERT_EQ(engine::Problems::All().size(), 1u);
    EXPECT_NE(engine::Problems::All().front().find(HostIds::kAdvertisingIdKey), std::string::npos);
}

TEST_F(DesktopHostTest, WatchedRewardedAdShowsThenFetchesTheRewardThenSendsOneResult) {
    // With an outcome scripted, the ad ends by itself and no button has to be pressed.
    host->SetScriptedOutcome(AdOutcome::Reward);
    StartBridge();
    const std::string answer =
        R"({"code":"2000","msg":"","uid":"","st":5,"notice":{"msg":"","type":""},"data":{"udAmount":"1.5",)"
        R"("rewardAmount":"0.5","udCoin":"30","rewardCoin":"10","currencyCode":"USD","doubleSwitch":"0"}})";
    ServeReward(answer);

    ASSERT_TRUE(ASAdBridge::IsReady("Video"));
    ASAdBridge::PlayVideo(Request(true));
    EXPECT_FALSE(ASAdBridge::IsReady("Video")) << "one ad at a time";
    // These frames cover the ad, the reward request and the delivery of the result, none of which
    // happens inside PlayVideo itself.
    Frames(4);
    ASSERT_EQ(Slots(), (std::vector<std::string>{"stage:show", "result"}));
    EXPECT_EQ(transport.sent.size(), 1u);
    EXPECT_EQ(sentReward.value("scene", ""), "COMMON");
    EXPECT_EQ(sentReward.value("lastC", ""), "540,960");

    // The show event carries the same kind of record as the result, in its second text.
    MyBiddingAdInfo show;
    ASSERT_TRUE(wire::Read(heard[0].second, show));
    EXPECT_TRUE(show.adResult);
    EXPECT_EQ(show.adType, "Video");
    MyBiddingAdInfo result = Result();
    EXPECT_TRUE(result.adResult);
    EXPECT_TRUE(result.rewardResult);
    EXPECT_TRUE(result.isCoin);
    // This is the 77 that Request put in. The 5 in the backend's answer stays inside rewardInfo.
    EXPECT_EQ(result.st, 77);
    // Compared text for text: the decrypted answer is passed on as it came, not read and written
    // anew.
    EXPECT_EQ(result.rewardInfo, answer);
    EXPECT_TRUE(result.accessToken.empty()) << "the token is not echoed back";

    // The extra frames would bring out a late second result, and the ad must be ready again after
    // them.
    Frames(30);
    EXPECT_EQ(heard.size(), 2u) << "exactly one result";
    EXPECT_TRUE(ASAdBridge::IsReady("Video"));
}

TEST_F(DesktopHostTest, ScriptedEndsOtherThanARewardAskNoBackend) {
    struct Case {
        AdOutcome outcome;
        bool ready;
        std::vector<std::string> slots;
        bool played;
    };
    // A skipped ad was on screen, so it has a show event and adResult is true. A failed one says
    // it is ready but is not shown, and one that is not ready says so beforehand; both bring just
    // a result with adResult false.
    const Case cases[] = {
        {AdOutcome::Skip, true, {"stage:show", "result"}, true},
        {AdOutcome::Fail, true, {"result"}, false},
        {AdOutcome::NotReady, false, {"result"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(standins::AdOutcomeName(c.outcome)));
        host->SetScriptedOutcome(c.outcome);
        StartBridge();
        EXPECT_EQ(ASAdBridge::IsReady("Video"), c.ready);
        // Played anyway (a caller that did not ask): still exactly one result.
        ASAdBridge::PlayVideo(Request(true));
        Frames(10);
        EXPECT_EQ(Slots(), c.slots);
        MyBiddingAdInfo result = Result();
        EXPECT_EQ(result.adResult, c.played);
        EXPECT_FALSE(result.rewardResult);
        EXPECT_TRUE(result.rewardInfo.empty());
        EXPECT_TRUE(transport.sent.empty());
        // The next case gets a new engine and host, so no script or journal carries over. Listen
        // then empties heard and fills the slots again.
        StartEngine();
        Listen();
    }
}

TEST_F(DesktopHostTest, APersonSkipsOrWatchesTheOverlay) {
    ServeReward(R"({"code":"2000","data":{"rewardCoin":"10"}})");
    StartBridge();
    ASAdBridge::PlayVideo(Request(true));
    Frames(1);
    // No outcome is scripted, so the overlay stays until a button is pressed.
    standins::DemoAdOverlay* overlay = host->Overlay();
    ASSERT_NE(overlay, nullptr);
    engine::Node* root = overlay->GetNode();
    EXPECT_EQ(root->Name(), "DemoAd");
    ASSERT_NE(root->Find("panel/skipBtn"), nullptr);
    EXPECT_TRUE(root->Find("panel/skipBtn")->ActiveSelf());
    EXPECT_FALSE(root->Find("panel/closeBtn")->ActiveSelf());

    root->Find("panel/skipBtn")->GetComponent<engine::Button>()->Press();
    Frames(3);
    EXPECT_EQ(Slots(), (std::vector<std::string>{"stage:show", "result"}));
    EXPECT_FALSE(Result().rewardResult);
    EXPECT_TRUE(transport.sent.empty()) << "a skipped ad earns nothing";
    // The overlay is gone after the press, so the pointers taken above must not be used again; the
    // second ad fetches its own.
    EXPECT_EQ(host->Overlay(), nullptr);
    EXPECT_EQ(engineInstance->Scenes().FindNode("DemoAd"), nullptr);

    heard.clear();
    ASAdBridge::PlayVideo(Request(true));
    Frames(1);
    root = host->Overlay()->GetNode();
    // Lets the full watching time pass, after which the skip button gives way to the close button.
    Seconds(standins::DemoAdOverlay::kWatchSeconds);
    EXPECT_TRUE(host->Overlay()->Watched());
    EXPECT_FALSE(root->Find("panel/skipBtn")->ActiveSelf());
    ASSERT_TRUE(root->Find("panel/closeBtn")->ActiveSelf());
    EXPECT_TRUE(heard.empty()) << "a watched ad waits for its close button";
    root->Find("panel/closeBtn")->GetComponent<engine::Button>()->Press();
    Frames(4);
    EXPECT_EQ(Slots(), (std::vector<std::string>{"stage:show", "result"}));
    EXPECT_TRUE(Result().rewardResult);
    EXPECT_EQ(Result().rewardInfo, R"({"code":"2000","data":{"rewardCoin":"10"}})");

    // A script set while an ad is on screen ends that one too, without a tap.
    heard.clear();
    ASAdBridge::PlayVideo(Request(true));
    Frames(1);
    // The overlay is already up when the script arrives, and it must still close within the next
    // frames.
    host->SetScriptedOutcome(AdOutcome::Skip);
    Frames(3);
    EXPECT_EQ(Slots(), (std::vector<std::string>{"stage:show", "result"}));
    EXPECT_EQ(host->Overlay(), nullptr);
}

TEST_F(DesktopHostTest, AFailedRewardFetchStillEndsTheAdWithItsOneResult) {
    host->SetScriptedOutcome(AdOutcome::Reward);
    StartBridge();
    ASAdBridge::PlayVideo(Request(true));  // the transport refuses every request
    Frames(4);
    EXPECT_EQ(Slots(), (std::vector<std::string>{"stage:show", "result"}));
    // The game learns of the failure from the empty rewardInfo. The result itself must still come,
    // or the game would wait for the ad to end.
    EXPECT_TRUE(Result().rewardInfo.empty());
    // The request's query carries the device record in info=, so a logged address would give it
    // away.
    for (const auto& line : logLines) EXPECT_EQ(line.find("info="), std::string::npos) << line;
}

TEST_F(DesktopHostTest, OfflineTheGamesLocalStandInPaysTheReward) {
    // Changes the current endpoints in place, before the bridge starts and the ad is played.
    BackendEndpoints::Current().offline = true;
    host->SetScriptedOutcome(AdOutcome::Reward);
    StartBridge();
    ASAdBridge::PlayVideo(Request(true));
    Frames(4);
    EXPECT_EQ(Slots(), (std::vector<std::string>{"stage:show", "result"}));
    EXPECT_TRUE(transport.sent.empty()) << "no server is asked";
    RewardResponseData reward;
    // The local answer is read with the same record as a server's answer, so the game needs no
    // second way of reading it.
    ASSERT_TRUE(wire::Read(Result().rewardInfo, reward));
    EXPECT_EQ(reward.code, "2000");
}

TEST_F(DesktopHostTest, QueryIdAnswersTheRequestWithTwoTexts) {
    StartBridge();
    ASAdBridge::GetQueryID("WITHDRAWAL");
    // The entry joins both texts with a comma. The second is empty here, so the line ends at the
    // comma.
    EXPECT_EQ(host->Journal().back(), "GameBridge.getQueryID WITHDRAWAL,");
    Frames(2);
    ASSERT_EQ(Slots(), std::vector<std::string>{"query"});
    EXPECT_TRUE(std::regex_match(heard[0].first, std::regex("[0-9a-f]{32}")));
}

TEST_F(DesktopHostTest, RestartStartsTheLaunchIntentFinishesThenKills) {
    int restarts = 0;
    // The handler takes the place of the process kill, which would otherwise end the test. It has
    // run by the time the restart call returns, with no frame in between.
    host->SetRestartHandler([&] { ++restarts; });
    ASAD::RestartAPPManager::RestartAndroidProcess();
    EXPECT_EQ(restarts, 1);
    EXPECT_EQ(host->LaunchFlags(), 0x10008000);
    // The bridge is not started in this test, so the journal holds the restart's five steps and
    // nothing before them.
    std::vector<std::string> journal = host->Journal();
    ASSERT_EQ(journal.size(), 5u);
    EXPECT_EQ(journal[0].rfind("PackageManager.getLaunchIntentForPackage", 0), 0u);
    // The order matters: the new start is requested before the activity finishes, and the kill
    // comes last, as nothing could run after it. The flags appear here in decimal, 268468224 being
    // 0x10008000.
    EXPECT_EQ(std::vector<std::string>(journal.begin() + 1, journal.end()),
              (std::vector<std::string>{"Intent.setFlags 268468224", "Activity.startActivity",
                                        "Activity.finish", "Process.killProcess 4242"}));
}

}  // namespace

// The analytics wrapper against a recording service: event names, keys and their order, the
// placement chains, the revenue rule, the start-up identity, and what reaches the log and journal.
#include <gtest/gtest.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

#include <fmt/format.h>

#include "backend/analytics_manager.h"
#include "backend/os_ad_config.h"
#include "engine/platform/log.h"

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

namespace {

struct Call {
    std::string op;
    std::string text;
    Json properties;
};

class RecordingSdk : public AnalyticsSdk {
public:
    explicit RecordingSdk(std::vector<Call>* calls) : calls_(calls) {}
    void Start(const std::string& appId, const std::string& url) override { Add("start", appId + " " + url); }
    void SetDistinctId(const std::string& id) override { Add("distinct", id); }
    void Login(const std::string& account) override { Add("login", account); }
    void SetSuperProperties(const AnalyticsProperties& p) override { Add("super", "", p); }
    void EnableAutoTrack(int mask) override { Add("auto", std::to_string(mask)); }
    void SetUserProperties(const AnalyticsProperties& p) override { Add("user", "", p); }
    void Track(const std::string& name, const AnalyticsProperties& p) override { Add("track", name, p); }

private:
    void Add(std::string op, std::string text, const Json& p = nullptr) { calls_->push_back({op, text, p}); }
    std::vector<Call>* calls_;
};

class AnalyticsTest : public ::testing::Test {
protected:
    void SetUp() override {
        OSAdConfigManager::Destroy();
        AnalyticsManager::Destroy();
        engine::Log::SetSink([this](engine::LogLevel, std::string_view line) { log_.emplace_back(line); });
        AnalyticsManager::I().SetSdk(std::make_unique<RecordingSdk>(&calls_));
    }
    void TearDown() override {
        AnalyticsManager::Destroy();
        OSAdConfigManager::Destroy();
        engine::Log::SetSink({});
    }
    const Call& Last() const { return calls_.back(); }
    static std::vector<std::string> Keys(const Json& map) {
        std::vector<std::string> keys;
        for (const auto& [key, value] : map.items()) keys.push_back(key);
        return keys;
    }

    std::vector<Call> calls_;
    std::vector<std::string> log_;
};

TEST_F(AnalyticsTest, InitIdentifiesTheDeviceWithoutLoggingItsId) {
    ASSERT_TRUE(OSAdConfigManager::I().ApplyOverride(
        Json{{"appID", "app-1"}, {"serverURL", "https://rx.example"}, {"appcode", "tj"}}));
    DeviceInfo device;
    device.androidId = "a1b2c3d4e5";
    AnalyticsManager::I().SetSdk(std::make_unique<RecordingSdk>(&calls_));
    AnalyticsManager::I().Init(device);

    std::vector<std::string> ops;
    for (const Call& call : calls_) ops.push_back(call.op);
    EXPECT_EQ(ops, (std::vector<std::string>{"start", "distinct", "login", "super", "auto", "user"}));
    EXPECT_EQ(calls_[0].text, "app-1 https://rx.example");
    EXPECT_EQ(calls_[1].text, "a1b2c3d4e5");
    EXPECT_EQ(calls_[2].text, "tj@a1b2c3d4e5");
    const Json& super = calls_[3].properties;
    EXPECT_EQ(Keys(super), (std::vector<std::string>{"channel", "age", "isSuccess", "birthday", "object",
                                                     "object_arr", "arr", "appcode", "networkName"}));
    EXPECT_EQ(super["channel"].get<std::string>().size(), 2u);
    EXPECT_EQ(super["appcode"], "tj");
    EXPECT_EQ(super["object_arr"], Json::array({Json{{"key", "value"}}}));
    EXPECT_EQ(calls_[4].text, "51");
    EXPECT_EQ(calls_[5].properties, (Json{{"appcode", "tj"}}));
    for (const std::string& line : log_) EXPECT_EQ(line.find("a1b2c3d4e5"), std::string::npos) << line;
}

TEST_F(AnalyticsTest, RevenueEventsScaleOnlyTheThousandImpressionSource) {
    struct Case {
        const char* source;
        double revenue, sent;
    };
    for (auto [source, revenue, sent] :
         {Case{"TopOn", 12.5, 0.0125}, {"MAX", 12.5, 12.5}, {"topon", 12.5, 12.5}}) {
        AnalyticsManager::I().TrackAd_RevenueEvent(
            {"BR", "REWARDED_VIDEO", source, revenue, "unit", "net-" + std::string(source), "p"});
        EXPECT_EQ(Last().text, "Ad_Revenue");
        EXPECT_DOUBLE_EQ(Last().properties["revenue"].get<double>(), sent) << source;
        EXPECT_EQ(AnalyticsManager::I().networkname(), "net-" + std::string(source));
    }
    EXPECT_EQ(Keys(Last().properties),
              (std::vector<std::string>{"country_Code", "revenue", "ad_UnitId", "ad_Format", "ad_Source",
                                        "networkName", "placement"}));
    AnalyticsManager::I().TrackAD_ClickEvent({"BR", "BANNER", "TopOn", 3, "u", "n", "p"});
    EXPECT_EQ(Last().text, "AD_Click");
    EXPECT_DOUBLE_EQ(Last().properties["revenue"].get<double>(), 0.003);
}

TEST_F(AnalyticsTest, PlacementChainsCarryTheirMapFromButtonToShow) {
    AnalyticsManager::I().TrackButton_clickEvent();
    EXPECT_EQ(Last().text, "button_click");
    EXPECT_TRUE(Last().properties.empty()) << "a click before any show has an empty map";

    AdPlacement win{"REWARDED_VIDEO", "pos", "type", "pid"};
    AnalyticsManager::I().TrackButton_showEvent(win);
    Json shown = Last().properties;
    EXPECT_EQ(Keys(shown),
              (std::vector<std::string>{"ad_type", "ad_position", "ad_position_type", "placement_id"}));
    AnalyticsManager::I().TrackButton_clickEvent();
    EXPECT_EQ(Last().properties, shown);
    AnalyticsManager::I().TrackAd_ShowEvent("X");
    EXPECT_EQ(Last().text, "Ad_Show");
    EXPECT_EQ(Last().properties["networkName"], "X");
    AnalyticsManager::I().TrackButton_clickEvent();
    EXPECT_EQ(Last().properties["networkName"], "X") << "the show changed the kept map itself";
    AnalyticsManager::I().TrackButton_showEvent(win);
    EXPECT_FALSE(Last().properties.contains("networkName")) << "a new show starts a new map";

    AnalyticsManager::I().TrackButton_click_InterstitialEvent({"INTERSTITIAL", "a", "b", ""});
    AnalyticsManager::I().TrackInterstitial_Ad_ShowEvent();
    EXPECT_EQ(Last().text, "Ad_Show_Interstitial");
    EXPECT_EQ(Last().properties["ad_type"], "INTERSTITIAL");
    EXPECT_EQ(AnalyticsManager::I().properties_ad()["ad_type"], "REWARDED_VIDEO")
        << "the two chains are apart";
}

TEST_F(AnalyticsTest, RewardCoinNeedsStoredCoinData) {
    AnalyticsManager::I().TrackGetCoinEvent(40);
    EXPECT_TRUE(calls_.empty());
    AnalyticsManager::I().SetCoinData({"ID", "REWARDED_VIDEO", "MAX", "applovin"});
    AnalyticsManager::I().TrackGetCoinEvent(40);
    ASSERT_EQ(calls_.size(), 1u);
    EXPECT_EQ(Last().text, "RewardCoin");
    EXPECT_EQ(Last().properties, (Json{{"country_Code", "ID"},
                                       {"ad_Format", "REWARDED_VIDEO"},
                                       {"ad_Source", "MAX"},
                                       {"networkName", "applovin"},
                                       {"coinNum", 40}}));
}

TEST_F(AnalyticsTest, LogLinesListPropertiesAndFloatsKeepTheirShortForm) {
    AnalyticsManager::I().TrackLevelUpEvent(3);
    EXPECT_TRUE(log_.back().ends_with("level:3")) << log_.back();
    AnalyticsManager::I().TrackEvent("mixed", Json{{"gone", nullptr}, {"word", "kiwi"}, {"on", true}});
    EXPECT_TRUE(log_.back().ends_with("gone:;word:kiwi;on:true")) << log_.back();
    AnalyticsManager::I().TrackCashEvent(12, 0.35f, false);
    EXPECT_EQ(Last().properties.dump(),
              R"({"cashPosition":12,"cashRevenue":0.35,"cashState":"cashRevenue_False"})");
    AnalyticsManager::I().TrackEnterGameSceneEvent();
    EXPECT_EQ(Last().properties, (Json{{"EnterGameScene", "进入游戏场景"}}));
}

class LocalSdkTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / fmt::format("analytics_journal_{}", ::getpid());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        OSAdConfigManager::Destroy();
        engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    }
    void TearDown() override {
        OSAdConfigManager::Destroy();
        engine::Log::SetSink({});
        fs::remove_all(dir_);
    }
    fs::path dir_;
};

TEST_F(LocalSdkTest, JournalOnlyWithTheDebugFlagAndNeverWithIdentities) {
    for (bool debug : {false, true}) {
        ASSERT_TRUE(OSAdConfigManager::I().ApplyOverride(Json{{"Debug", debug}}));
        std::unique_ptr<AnalyticsSdk> sdk = MakeShippedAnalyticsSdk(dir_);
        sdk->SetDistinctId("android-777");
        sdk->Login("tj@android-777");
        sdk->Track("levelup", Json{{"level", 3}});
        sdk->Track("Cash", Json{{"cashState", "cashRevenue_True"}});
        fs::path journal = dir_ / LocalAnalyticsSdk::kJournalName;
        ASSERT_EQ(fs::exists(journal), debug);
        if (!debug) continue;
        std::ifstream in(journal);
        std::vector<Json> lines;
        for (std::string line; std::getline(in, line);) {
            EXPECT_EQ(line.find("android-777"), std::string::npos) << line;
            lines.push_back(Json::parse(line));
        }
        ASSERT_EQ(lines.size(), 4u);
        EXPECT_EQ(lines[2]["event"], "levelup");
        EXPECT_EQ(lines[2]["properties"], (Json{{"level", 3}}));
        EXPECT_EQ(lines[3]["event"], "Cash");
    }
}

}  // namespace

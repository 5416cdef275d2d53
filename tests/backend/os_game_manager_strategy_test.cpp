// What an accepted strategy changes: the stored strategy and switches, the saved app keys with the
// restart notice after a first login, and what the native layer is handed.
#include "backend/os_ad_config.h"
#include "backend/os_game_manager_fixture.h"

namespace earning_test {
namespace {

class StrategyTest : public EarningTest {
protected:
    // The answer is queued before the request is made, and the task is run to its end. When this
    // returns, the switches, the saved keys and the native hand-over can be read without running
    // more frames.
    void Ask(std::optional<ADStrategyResponseData> answer, const char* scene = "REWARD") {
        backend.strategy.answers.push_back(std::move(answer));
        ADStrategyRequestData request;
        request.scene = scene;
        engine::Task<void> task = manager->GetADStrategy(request);
        Finish(task);
    }
    // The notice is visible to the test as a log line, so matching lines are counted, each match
    // adding one. The whole log is searched, which means a test with several cases has to clear
    // logLines between them.
    int RestartNotices() const {
        int count = 0;
        for (const std::string& line : logLines) count += line.find("不一致") != std::string::npos;
        return count;
    }
};

TEST_F(StrategyTest, AChangedAppKeyAsksForARestartOnlyAfterAFirstLoginOfThisRun) {
    struct Case {
        const char* what;
        bool isLogin;
        bool loginRecordStrategy;
        std::string savedMax, newMax, savedTopOn, newTopOn;
        int notices;
    };
    // A notice needs everything at once: the login flag set, the record flag clear, and a saved
    // and a new key that are both non-empty and differ. Each row with zero notices breaks one of
    // these conditions. The keys are judged separately, so two changed keys give two notices.
    for (const Case& c : {
             Case{"max key changed", true, false, "max-1", "max-2", "top-1", "top-1", 1},
             Case{"both changed", true, false, "max-1", "max-2", "top-1", "top-2", 2},
             Case{"same keys", true, false, "max-1", "max-1", "top-1", "top-1", 0},
             Case{"nothing saved yet", true, false, "", "max-2", "", "top-2", 0},
             Case{"empty new key", true, false, "max-1", "", "top-1", "", 0},
             Case{"before the first login", false, false, "max-1", "max-2", "top-1", "top-2", 0},
             Case{"a later run", true, true, "max-1", "max-2", "top-1", "top-2", 0},
         }) {
        SCOPED_TRACE(c.what);
        logLines.clear();
        // Both flags are written in every case, because Ask() may change the store and the rows
        // must not depend on their order.
        Store().SetIsLogin(c.isLogin);
        Store().SetLoginRecordStrategy(c.loginRecordStrategy);
        Store().SetMaxAppKey(c.savedMax);
        Store().SetTopOnAppKey(c.savedTopOn);
        Ask(Strategy("2000", 1, c.newMax, c.newTopOn));
        EXPECT_EQ(RestartNotices(), c.notices);
        // The new keys are saved whatever the check found, empty ones too.
        EXPECT_EQ(Store().MaxAppKey(), c.newMax);
        EXPECT_EQ(Store().TopOnAppKey(), c.newTopOn);
    }
}

TEST_F(StrategyTest, EveryAcceptedStrategyReplacesTheStoredOneAndARefusalResendsIt) {
    int boxPosts = 0;
    KluvEvents::GlobalEvent::AddListener(
        "OnRefreshProp_Box", KluvEvents::GlobalDelegate<bool>(&boxPosts, [&boxPosts](bool) { ++boxPosts; }));
    Ask(Strategy("2000", 1, "max-1"));
    EXPECT_TRUE(manager->earningSwitch);
    EXPECT_TRUE(manager->isDsaSw);
    ASSERT_EQ(native.adConfigs.size(), 1u);

    // A refusal keeps the stored strategy and hands its configuration over again.
    Ask(Strategy("5000", 0, "max-9"));
    // The refused answer carries earning 0 and "max-9". Neither may take effect: earning stays on,
    // and the second hand-over repeats "max-1" from the stored strategy.
    EXPECT_TRUE(manager->EarningSwitch());
    ASSERT_EQ(native.adConfigs.size(), 2u);
    EXPECT_EQ(native.adConfigs[1]["maxAppKey"], "max-1");

    // No answer hands nothing over; an unreadable one counts as none.
    Ask(std::nullopt);
    backend.strategy.unreadable = true;
    Ask(std::nullopt);
    EXPECT_EQ(native.adConfigs.size(), 2u);
    EXPECT_TRUE(manager->EarningSwitch());
    // The refresh is posted for every outcome so far: one accepted, one refused, one missing and
    // one unreadable answer make four. Listeners therefore cannot take a post as proof that the
    // strategy changed.
    EXPECT_EQ(boxPosts, 4);

    Ask(Strategy("2000", 0, "max-3"));
    EXPECT_FALSE(manager->earningSwitch);
    EXPECT_EQ(Store().ADStrategyResponseData()->data.adConf.maxAppKey, "max-3");
}

TEST_F(StrategyTest, EmulatorNeverEarnsAndATestBuildUsesItsOwnStrategy) {
    Store().deviceInfo = DeviceInfo{};
    Store().deviceInfo->emulator = true;
    // The server says earning 1, so the 0 found afterwards comes from the emulator rule.
    Ask(Strategy("2000", 1));
    EXPECT_FALSE(manager->earningSwitch);
    // Looking at the saved text shows that the switch was changed in the stored strategy too. If
    // it were changed in the manager alone, the saved copy would turn earning on again in a later
    // run.
    Store().CheckSave();
    EXPECT_NE(prefs->GetString("OSOSDataSave").find(R"("earningSwitch":0)"), std::string::npos);

    // The emulator mark has to go first, since it would keep earning off whatever the override
    // says.
    Store().deviceInfo.reset();
    ASSERT_TRUE(OSAdConfigManager::Instance().ApplyOverride(
        nlohmann::ordered_json{{"Test", true}, {"maxKey", "cfg-max"}, {"maxRewardAd", {"cfg-unit"}}}));
    // The server's values are the opposite of the expected ones: earning 0 and "server-max" must
    // give way to earning on and "cfg-max".
    Ask(Strategy("2000", 0, "server-max"));
    EXPECT_TRUE(manager->earningSwitch);
    EXPECT_EQ(Store().ADStrategyResponseData()->data.adConf.maxAppKey, "cfg-max");
    EXPECT_EQ(native.adConfigs.back()["MAX_ID"]["REWARDED_VIDEO"][0], "cfg-unit");
    // Only an accepted answer is replaced.
    Ask(Strategy("5000", 0));
    EXPECT_TRUE(manager->EarningSwitch());
}

}  // namespace
}  // namespace earning_test

// Reward settlement ends the waiting ad request exactly once, takes the balances the backend
// reports only from a reward it accepted and can read, and refreshes the strategy after each one.
#include <clocale>
#include <regex>

#include "backend/os_game_manager_fixture.h"
#include "backend/over_sea_rp_manager.h"

namespace earning_test {
namespace {

class RewardTest : public EarningTest {
protected:
    RewardTest() {
        OverSeaSDK::OverSeaRPManager::I()->gameCallback = [this](bool rewarded) {
            endings.push_back(rewarded);
        };
        Store().SetUdCoin(40);
        Store().SetUdAmount(0.5f);
    }
    static RewardResponseData Reward(const char* code, std::string rewardCoin, std::string udCoin,
                                     std::string udAmount) {
        RewardResponseData answer;
        answer.code = code;
        answer.data.rewardCoin = std::move(rewardCoin);
        answer.data.udCoin = std::move(udCoin);
        answer.data.udAmount = std::move(udAmount);
        return answer;
    }

    std::vector<bool> endings;
};

TEST_F(RewardTest, SettlementTakesTheBackendsBalancesOnlyFromAReadableAcceptedReward) {
    // Whatever the device's locale, "." is the decimal separator of the backend's amounts.
    const bool commaLocale = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
    struct Case {
        const char* what;
        RewardResponseData answer;
        bool rewarded;
        int32_t coins;
        float cash;
    };
    for (const Case& c : {
             Case{"accepted", Reward("2000", "30", "120", "0.35"), true, 120, 0.35f},
             Case{"no cash balance", Reward("2000", "30", "121", ""), true, 121, 0.5f},
             Case{"refused", Reward("5000", "30", "999", "9.99"), false, 40, 0.5f},
             Case{"unreadable reward", Reward("2000", "lots", "999", "9.99"), false, 40, 0.5f},
             Case{"unreadable coins", Reward("2000", "30", "12x", "9.99"), false, 40, 0.5f},
             Case{"unreadable cash", Reward("2000", "30", "999", "0,35"), false, 40, 0.5f},
         }) {
        SCOPED_TRACE(c.what);
        Store().SetUdCoin(40);
        Store().SetUdAmount(0.5f);
        endings.clear();
        backend.strategyScenes.clear();
        manager->SetAdReward(c.answer);
        EXPECT_EQ(endings, std::vector<bool>{c.rewarded});
        EXPECT_EQ(Store().udCoin(), c.coins);
        EXPECT_EQ(Store().udAmount(), c.cash);
        // Only a settled reward refreshes the strategy.
        EXPECT_EQ(backend.strategyScenes,
                  c.rewarded ? std::vector<std::string>{"REWARD"} : std::vector<std::string>{});
        if (c.rewarded) EXPECT_EQ(manager->m_RewardResponseData.data.udCoin, c.answer.data.udCoin);
        Frames(3);
    }
    if (commaLocale) std::setlocale(LC_NUMERIC, "C");
}

TEST_F(RewardTest, EachSettledRewardRefreshesTheStrategyAndKeepsTheLastAnswer) {
    manager->SetAdReward(Reward("2000", "10", "50", "0.1"));
    manager->SetAdReward(Reward("2000", "20", "70", "0.2"));
    manager->SetAdReward(Reward("4001", "99", "0", "0"));
    EXPECT_EQ(endings, (std::vector<bool>{true, true, false}));
    EXPECT_EQ(backend.strategyScenes, (std::vector<std::string>{"REWARD", "REWARD"}));
    EXPECT_EQ(manager->m_RewardResponseData.data.rewardCoin, "20");
    EXPECT_FALSE(Store().LoginRecordStrategy());
}

TEST_F(RewardTest, AdReportsCarryTheTimeAndTypeAndAreNotRetried) {
    AD_SHOW show;
    show.adNetwork = "net";
    show.ecpm = "0.002";
    engine::Task<void> task = manager->PushServer_AD_SHOW("AD_SHOW", show);
    Finish(task);
    AD_CLICK click;
    click.adFormat = "REWARDED_VIDEO";
    engine::Task<void> clickTask = manager->PushServer("AD_CLICK", click);
    Finish(clickTask);
    ASSERT_EQ(backend.pushes.size(), 2u);
    const auto& shown = std::get<AD_SHOWRequestData>(backend.pushes[0]);
    EXPECT_EQ(shown.ts, std::to_string(clock->UnixMs()));
    EXPECT_EQ(shown.type, "AD_SHOW");
    EXPECT_EQ(shown.data.ecpm, "0.002");
    const auto& clicked = std::get<AD_CLICKRequestData>(backend.pushes[1]);
    EXPECT_EQ(clicked.type, "AD_CLICK");
    EXPECT_EQ(clicked.data.adFormat, "REWARDED_VIDEO");
}

TEST_F(RewardTest, SmallHelpersOfTheRewardScreens) {
    EXPECT_FLOAT_EQ(manager->CalculateTotalLength({{0, 0, 0}, {3, 4, 0}, {3, 4, 12}}), 17.f);
    EXPECT_FLOAT_EQ(manager->CalculateTotalLength({{1, 2, 3}}), 0.f);
    const std::string guid = OSGameManager::getGUID();
    EXPECT_TRUE(
        std::regex_match(guid, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}")))
        << guid;
    EXPECT_NE(OSGameManager::getGUID(), guid);
    EXPECT_EQ(
        manager->placement_idRewardAd() + manager->placement_idInterAd() + manager->placement_idBannerAd(),
        "");
}

}  // namespace
}  // namespace earning_test

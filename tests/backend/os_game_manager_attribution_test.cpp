// The device-risk report goes once per installation; attribution keys become user properties, at
// once when delivered and as unknown when they never come.
#include "backend/os_game_manager_fixture.h"

namespace earning_test {
namespace {

class AttributionTest : public EarningTest {
protected:
    std::vector<std::string> Sent() const {
        std::vector<std::string> names;
        for (const auto& item : sent) {
            if (item.what == "user")
                names.push_back("user " + item.properties.begin().key() + "=" +
                                item.properties.begin().value().get<std::string>());
            else
                names.push_back(item.what);
        }
        return names;
    }
};

TEST_F(AttributionTest, FirstAdSendsTheDeviceRiskReportOncePerInstallation) {
    struct Case {
        bool vpn, root, adb, emulator;
        const char* mcc;
        std::vector<std::string> expected;
    };
    for (const Case& c :
         {Case{true, false, false, true, "0", {"user VPN=vpn", "VPN", "emulator", "mcc_empty"}},
          Case{false, true, true, false, "", {"root", "adb", "mcc_empty"}},
          Case{false, false, false, false, "310", {}}}) {
        SCOPED_TRACE(c.mcc);
        Store().SetIsFistLookAd(false);
        DeviceInfo device;
        device.vpn = c.vpn;
        device.root = c.root;
        device.adb = c.adb;
        device.emulator = c.emulator;
        device.mcc = c.mcc;
        Store().deviceInfo = device;
        sent.clear();
        manager->StartReported();
        EXPECT_EQ(Sent(), c.expected);
        if (!sent.empty())
            EXPECT_EQ(sent.back().properties.begin().value(), c.expected.back() == "mcc_empty" ? "" : "true");
        manager->StartReported();
        EXPECT_EQ(Sent(), c.expected);
        EXPECT_TRUE(Store().IsFistLookAd());
    }
}

TEST_F(AttributionTest, DeliveredKeysAreSetAtOnceAndMissingOnesBecomeUnknownAfterTwentySeconds) {
    manager->SubscribeImpressions({{"ad_network", "organic"}, {"advertising_id", "5f1e-device-id"}});
    EXPECT_EQ(Sent(), std::vector<std::string>{"user ad_network=organic"});
    EXPECT_EQ(manager->tenjinProperties.at("advertising_id"), "5f1e-device-id");
    // Kept, but a key that is not reported names the device: its value stays out of the log.
    bool campaignLogged = false;
    for (const std::string& line : logLines) {
        EXPECT_EQ(line.find("5f1e-device-id"), std::string::npos) << line;
        campaignLogged = campaignLogged || line.find("organic") != std::string::npos;
    }
    EXPECT_TRUE(campaignLogged);

    Seconds(19.5);
    EXPECT_EQ(sent.size(), 1u);
    Seconds(1);
    EXPECT_EQ(Sent(), (std::vector<std::string>{"user ad_network=organic", "user campaign_id=unKnow",
                                                "user campaign_name=unKnow", "user creative_name=unKnow",
                                                "user site_id=unKnow"}));
    // A repeated key takes its new value and is reported again.
    sent.clear();
    manager->SubscribeImpressions({{"campaign_id", "c-7"}});
    EXPECT_EQ(Sent(), (std::vector<std::string>{"user ad_network=organic", "user campaign_id=c-7"}));
    Seconds(30);
}

TEST_F(AttributionTest, RewardedAdCounterNamesOnlyItsMilestonesAndOnlyAfterTheFirstAd) {
    manager->AdRewardTenjin();
    EXPECT_EQ(manager->adRewardTenjin, 0) << "nothing is counted before the first ad";
    Store().SetIsFistLookAd(true);
    for (int i = 0; i < 10; ++i) manager->AdRewardTenjin();
    std::vector<std::string> milestones;
    for (const std::string& line : logLines)
        if (line.rfind("上报Tenjin奖励广告次数", 0) == 0) milestones.push_back(line);
    EXPECT_EQ(milestones, (std::vector<std::string>{"上报Tenjin奖励广告次数  AdReward_Tenjin1次",
                                                    "上报Tenjin奖励广告次数  AdReward_Tenjin5次",
                                                    "上报Tenjin奖励广告次数  AdReward_Tenjin10次"}));
    EXPECT_TRUE(sent.empty()) << "the milestones reach no analytics service";
}

}  // namespace
}  // namespace earning_test

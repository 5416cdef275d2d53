// The ad facade: one open request at a time, earning decides whether a reward is asked for, the
// effective-click event goes once, and every second passed level offers a rewarded ad first.
#include "backend/sdk_game_ad.h"
#include <fmt/format.h>
#include "engine/scene/rect_transform.h"
#include "ui_kit/screen/screen_info.h"

#include "backend/ad_config.h"
#include "backend/banner_fit.h"
#include "backend/base_over_sea_rp_manager.h"
#include "backend/os_game_manager_fixture.h"
#include "backend/over_sea_rp_manager.h"

namespace earning_test {
namespace {

class SdkGameAdTest : public EarningTest {
protected:
    // The requester takes the place of the real video layer. It records what was asked and, when
    // videoReady is false, ends the request with false while ShowAd() is still running. Otherwise
    // the request stays open until a test calls End().
    SdkGameAdTest() {
        SDKGameAd::SetVideoRequester([this](bool isReward, bool isDouble) {
            requests.push_back({isReward, isDouble});
            if (!videoReady) End(false);
        });
    }
    void EarningOn(bool on) {
        ADStrategyResponseData strategy;
        strategy.data.earningSwitch = on ? 1 : 0;
        Store().SetADStrategyResponseData(strategy);
    }
    // Plays the part of the ad layer reporting an ending, and does nothing when no handler is
    // installed. The callback is copied before it is called, so the slot may be cleared or filled
    // again while it runs.
    static void End(bool rewarded) {
        if (auto callback = OverSeaSDK::OverSeaRPManager::I()->gameCallback) callback(rewarded);
    }

    struct Request {
        bool isReward, isDouble;
        // The default comparison lets the tests compare whole request lists, which checks values,
        // number and order together.
        bool operator==(const Request&) const = default;
    };
    std::vector<Request> requests;
    bool videoReady = true;
};

TEST_F(SdkGameAdTest, ASecondRequestWhileOneIsOpenAnswersFalseAndLeavesTheFirstAlone) {
    EarningOn(true);
    engine::Task<bool> first = SDKGameAd::ShowAd(true, true);
    EXPECT_TRUE(SDKGameAd::IsAdOpen());
    // The answer is there as soon as ShowAd() returns, without a frame or an ending. The request
    // list below still has one entry, so the second request never reached the video layer.
    engine::Task<bool> second = SDKGameAd::ShowAd(true, false);
    ASSERT_TRUE(second.IsDone());
    EXPECT_EQ(second.Result(), false);
    EXPECT_EQ(requests, (std::vector<Request>{{true, true}}));
    EXPECT_FALSE(first.IsDone());

    End(true);
    ASSERT_TRUE(first.IsDone());
    EXPECT_EQ(first.Result(), true);
    // A late second ending changes nothing; the next request installs the handler again.
    End(false);
    EXPECT_EQ(first.Result(), true);
    engine::Task<bool> third = SDKGameAd::ShowAd(true, false);
    End(false);
    EXPECT_EQ(third.Result(), false);
}

TEST_F(SdkGameAdTest, EarningDecidesTheRewardAndTheFirstRequestCountsAsEffective) {
    struct Case {
        bool earning, ready;
        Request sent;
        std::optional<bool> answer;  // none: the played video ends it
    };
    // ShowAd() is called with a reward wanted every time. With earning off the request goes out as
    // {false, false}, so the switch overrides the argument. In the last row the requester itself
    // ends the request, which is why that row has an answer of its own.
    for (const Case& c :
         {Case{false, true, {false, false}, std::nullopt}, Case{true, true, {true, false}, std::nullopt},
          Case{true, false, {true, false}, false}}) {
        EarningOn(c.earning);
        videoReady = c.ready;
        requests.clear();
        engine::Task<bool> ad = SDKGameAd::ShowAd(true, false);
        EXPECT_EQ(requests, std::vector<Request>{c.sent});
        if (!c.answer) End(true);
        ASSERT_TRUE(ad.IsDone());
        // Rows without an answer were ended with End(true), hence value_or(true). The result
        // follows the video even in the row where earning is off.
        EXPECT_EQ(ad.Result(), c.answer.value_or(true));
    }
    // Every request is a click, ready or not; only the first of the process is effective.
    EXPECT_EQ(Count("button_click"), 3);
    EXPECT_EQ(Count("EffectiveClick"), 1);
    EXPECT_TRUE(manager->isEffectiveClick);
}

TEST_F(SdkGameAdTest, ABridgeErrorEndsTheRequestWithFalse) {
    // The error is thrown from inside the request. It must become a plain false: the task has not
    // failed, so a caller awaiting it sees no exception.
    SDKGameAd::SetVideoRequester([](bool, bool) { throw std::runtime_error("no ad layer"); });
    engine::Task<bool> ad = SDKGameAd::ShowAd(true, false);
    ASSERT_TRUE(ad.IsDone());
    EXPECT_FALSE(ad.Failed());
    EXPECT_EQ(ad.Result(), false);
    // Had the request stayed open, later calls would be answered false as second requests.
    EXPECT_FALSE(SDKGameAd::IsAdOpen());
}

TEST_F(SdkGameAdTest, EverySecondPassedLevelOffersARewardedAdBeforeGoingOn) {
    AdConfig& pacing = AdConfig::Instance();
    // The pacing object is shared, so the counter gets a known start: the first level takes it
    // from 0 to 1, and the second takes it back to 0 and asks for the ad.
    pacing.SetPassLvNotShowADNum(0);
    int actions = 0;
    auto action = [&actions] { ++actions; };

    SDKGameAd::WatchAdInter(action);
    EXPECT_EQ(pacing.PassLvNotShowADNum(), 1);
    EXPECT_EQ(actions, 1);
    EXPECT_TRUE(requests.empty());

    // The second level: the counter starts again and the action waits for the ad.
    SDKGameAd::WatchAdInter(action);
    EXPECT_EQ(pacing.PassLvNotShowADNum(), 0);
    EXPECT_EQ(requests.size(), 1u);
    EXPECT_EQ(actions, 1);
    // The ad ends without a reward and the action still runs: going on depends on the ending, not
    // on its result.
    End(false);
    EXPECT_EQ(actions, 2);

    // With the rule switched off the action always runs at once.
    pacing.PassLvShowRBAD = false;
    // With the rule on, two levels would bring another request. Here both calls run the action,
    // taking the count from 2 to 4, and the number of requests stays at 1.
    SDKGameAd::WatchAdInter(action);
    SDKGameAd::WatchAdInter(action);
    EXPECT_EQ(actions, 4);
    EXPECT_EQ(requests.size(), 1u);
}

TEST_F(SdkGameAdTest, TheBannerShowsTenSecondsAfterItIsAsked) {
    SDKGameAd::ShowBannerAd();
    // The two waits put the checks at 9.9 and 10.1 seconds, on either side of the limit, so the
    // test does not hang on the exact frame in which it is reached.
    Seconds(9.9);
    EXPECT_FALSE(Logged("**OverSeaRPManager** ShowBanner"));
    Seconds(0.2);
    EXPECT_TRUE(Logged("**OverSeaRPManager** ShowBanner"));
}

TEST_F(SdkGameAdTest, FacadeSingletonsKeepTheirSmallPromises) {
    OverSeaSDK::OverSeaRPManager* facade = OverSeaSDK::OverSeaRPManager::I();
    EXPECT_EQ(facade->GetNode()->Name(), "[OverSeaRPManager]");
    EXPECT_EQ(OverSeaSDK::OverSeaRPManager::I(), facade);
    EXPECT_FALSE(facade->EarningSwitch());
    EXPECT_THROW(facade->AddOnReward({}), std::logic_error);
    // The splash callback runs once, however often the slot is called.
    int splashes = 0;
    // The slot is called twice by hand below. Counting the calls shows that the callback is given
    // up after its first use.
    facade->ShowSplashAds([&splashes] { ++splashes; });
    facade->showSplashAdsCallback();
    facade->showSplashAdsCallback();
    EXPECT_EQ(splashes, 1);

    OverSeaSDK::BaseOverSeaRPManager& always = OverSeaSDK::BaseOverSeaRPManager::Instance();
    std::vector<std::string> told;
    always.onReward = [&told](bool ok, const std::string& text) {
        told.push_back(fmt::format("{}{}", ok, text));
    };
    always.isSuccess = false;
    always.ShowReward(true,
                      [&told](bool ok, const RewardResponseData&) { told.push_back(fmt::format("{}", ok)); });
    // The list checks the order as well: the onReward listener is told first and the callback
    // passed in second. The "1" in the first entry is the listener's text argument, joined to the
    // false before it.
    EXPECT_EQ(told, (std::vector<std::string>{"false1", "false"}));
}

TEST_F(SdkGameAdTest, BannerFitLeavesSixtyDensityPixelsAtTheBottom) {
    engine::ScreenInfo screen = KluvUI::DesktopScreenInfo(1080, 1920);
    // At 480 dpi one density pixel is 480 / 160 = 3 pixels, so sixty of them are 180. On a screen
    // 1920 high that is 180 / 1920 = 0.09375, the lower anchor expected below.
    screen.dpi = 480;
    KluvUI::SetScreenInfoOverride(screen);
    engine::Node* node = engine::Node::Create("area");
    engine::RectTransform& rect = node->EnsureRect();
    // Values other than zero are set beforehand to show what Open() touches: the x anchor must
    // survive, while the size delta must be cleared so that the anchors alone decide the area.
    rect.SetAnchorMin({0.2f, 0.f});
    rect.SetSizeDelta({30.f, 40.f});
    node->AddComponent<BannerFit>()->Open();
    EXPECT_FLOAT_EQ(rect.AnchorMin().y, 0.09375f);
    EXPECT_FLOAT_EQ(rect.AnchorMin().x, 0.2f);
    EXPECT_EQ(rect.SizeDelta(), glm::vec2(0.f));
    // The override is not tied to the node, so it is removed here; later tests would otherwise see
    // this screen.
    KluvUI::SetScreenInfoOverride(std::nullopt);
}

}  // namespace
}  // namespace earning_test

/*
 * Plays the flying box, the treasure box window and the coin-ball offer in simulated time, and
 * checks what a player would see and which ads are asked for. The tests share one pattern: Seconds
 * moves the clock, a button call puts an entry into requests, Answer supplies the reward, EndAd
 * finishes the video, and a further step of the clock lets the window react. The answer is put in
 * place before the ad ends. Waits are probed just before and just after they fall due, so the odd
 * step lengths matter.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/ui_manager.h"
#include "backend/ad_config.h"
#include "backend/os_game_manager.h"
#include "engine/fx/fx_components.h"
#include "engine/fx/particle_system.h"
#include "engine/scene/random_source.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_loader.h"
#include "engine/ui/canvas_group.h"
#include "home/top_root.h"
#include "home/ui_home.h"
#include "rewards/cash_offer_registration.h"
#include "rewards/ui_award.h"
#include "rewards/ui_rb_gain_red_bag.h"
#include "rewards/ui_sdk_fly_rb_root.h"
#include "rewards/uisdk_pop_box_ad.h"
#include "support/reward_scene_fixture.h"
#include "utils/my_random.h"

namespace {

using engine::Node;

void RegisterOffers() {
    engine::RegisterFxComponents();
    RegisterRewardsCashOfferComponents();
}

/// The shipped offer windows and the congratulations window in the reward test canvas.
class CashOffersTest : public test_support::RewardSceneTest {
protected:
    void SetUp() override {
        StartRewardScene(R"("rewards/ui_award", "rewards/uisdk_pop_box_ad", "rewards/ui_rb_gain_red_bag")",
                         &RegisterOffers);
        Settle();
    }

    /// Emitters flying now.
    int ActiveFlights() const {
        // Hidden children are passed over, so an emitter that has finished but still hangs under
        // effects does not count as a flight.
        int flying = 0;
        for (Node* child : effects->Children())
            if (child->ActiveSelf()) ++flying;
        return flying;
    }
    static engine::Button* ButtonAt(Node* root, const char* path) {
        // A missing node is reported with its path and gives nullptr. EXPECT is used because the
        // ASSERT macros work only in functions that return void.
        Node* node = root->Find(path);
        EXPECT_NE(node, nullptr) << path;
        return node ? node->GetComponent<engine::Button>() : nullptr;
    }
    bool GainWindowOpen() { return UIManager::Instance()->IsWindowOpen<UIRBGainRedBag>(); }
};

// ---- the flying box

class FlyingBoxTest : public CashOffersTest {
protected:
    void StartBox() {
        Node* canvas = nullptr;
        for (Node* each : engine->Scenes().Active().Roots())
            if (each->Name() == "Canvas") canvas = each;
        ASSERT_NE(canvas, nullptr);
        Node* node = engine::Instantiate("rewards/uisdk_fly_rb_root", canvas);
        ASSERT_NE(node, nullptr);
        root = node->GetComponent<UISDKFlyRBRoot>();
        box = root->FlyRBNode.Get();
        Seconds(2.0 / 60);
    }
    // Counts the log line that goes with the start of a wait, not with the box appearing: it
    // already stands at one while the first box is still hidden. A second chain of waits would
    // show up here as extra lines.
    int Launches() const {
        int count = 0;
        for (const auto& line : logLines)
            if (line == "飞行宝箱") ++count;
        return count;
    }
    void Tap() { root->OnBtnClick(box->GetComponent<engine::Button>()); }

    UISDKFlyRBRoot* root = nullptr;
    Node* box = nullptr;
};

TEST_F(FlyingBoxTest, TheBoxFliesItsFivePointPathAtItsSpeedAndComesBackHalfAMinuteLater) {
    StartBox();
    EXPECT_FALSE(box->ActiveSelf());
    Seconds(29.9);
    EXPECT_FALSE(box->ActiveSelf());
    // The same draws as the launch makes, to know its path.
    engine->Random().Seed(99);
    engine::RandomSource same(99);
    const std::vector<glm::vec3> path =
        UISDKFlyRBRoot::Path(root->flyRBNodePos_1->LocalPosition(), root->flyRBNodePos_2->LocalPosition(),
                             [&same] { return same.Range(-200.f, 200.f); });
    const float seconds = earning->CalculateTotalLength(path) / UISDKFlyRBRoot::kSpeed;
    // 29.93 s plus 0.15 s passes the 30 s mark, so the box has just appeared.
    Seconds(0.15);
    ASSERT_TRUE(box->ActiveSelf());
    EXPECT_NEAR(box->LocalPosition().x, path[0].x, 0.01f);
    EXPECT_NEAR(box->LocalPosition().y, path[0].y, 0.01f);
    Seconds(1.4);
    EXPECT_NEAR(box->LocalPosition().x, path[0].x, 0.01f) << "it waits at the start first";

    glm::vec3 last = box->LocalPosition();
    double flown = 0;
    // Goes frame by frame so that last keeps the place from the final visible frame. The limit of
    // 60 s ends the loop if the box should not go away by itself.
    while (box->ActiveSelf() && flown < 60) {
        last = box->LocalPosition();
        Seconds(1.0 / 60);
        flown += 1.0 / 60;
    }
    // The flight began about 1.45 s before the loop, 0.05 s of the earlier step and the 1.4 s
    // after it. The whole is the 1.5 s pause at the start plus path length over speed, and the
    // tolerance takes up the rounding to frames.
    EXPECT_NEAR(flown + 1.45, 1.5 + seconds, 0.1);
    EXPECT_NEAR(last.x, path[4].x, 20.f);
    EXPECT_NEAR(last.y, path[4].y, 20.f);
    Seconds(29.8);
    EXPECT_FALSE(box->ActiveSelf());
    Seconds(0.3);
    EXPECT_TRUE(box->ActiveSelf()) << "the next box comes 30 s after the last one went";
}

TEST_F(FlyingBoxTest, ATapDuringThePauseHidesTheBoxPlaysTheAdAndStartsOneNewWait) {
    StartBox();
    Seconds(30.1);
    ASSERT_TRUE(box->ActiveSelf());
    const glm::vec3 start = box->LocalPosition();
    Tap();
    EXPECT_FALSE(box->ActiveSelf());
    EXPECT_EQ(Launches(), 2) << "the wait at start, and the one the tap began";
    ASSERT_EQ(requests.size(), 1u);
    // The first flag says whether the ad is rewarded, the second whether it is the double one.
    EXPECT_EQ(requests[0], std::make_pair(true, false));
    EXPECT_TRUE(OSRpCtr::I()->isBuyPop);
    Answer("40");
    EndAd(true);
    Seconds(2.0 / 60);
    EXPECT_TRUE(GainWindowOpen());

    // The new wait began at the tap, so 29.83 s later the box must still be away and 0.3 s more
    // must bring it back. A flight that had outlived the tap would have moved the box off its
    // start by now.
    Seconds(29.8);
    EXPECT_FALSE(box->ActiveSelf()) << "the flight ended with the tap; nothing moves the hidden box";
    EXPECT_EQ(box->LocalPosition(), start);
    Seconds(0.3);
    EXPECT_TRUE(box->ActiveSelf());
    EXPECT_EQ(Launches(), 2) << "a single chain of waits";
}

TEST_F(FlyingBoxTest, WithEarningOffNoBoxIsScheduled) {
    SetEarning(false);
    StartBox();
    // Long enough for two waits of 30 s, had one been scheduled.
    Seconds(65);
    EXPECT_FALSE(box->ActiveSelf());
    EXPECT_EQ(Launches(), 0);
}

TEST(FlyingBoxPathTest, EachPointStraysOnlyUpOrDownFromItsAnchor) {
    // One draw for each of the five points; a sixth call would read past the end of the list.
    std::vector<float> draws{10, -20, 30, 40, -50};
    size_t next = 0;
    const auto path = UISDKFlyRBRoot::Path({-600, 0, 0}, {600, 100, 0}, [&] { return draws[next++]; });
    // The middle is measured from the ends after they have strayed: (10 + 80) / 2 + 30 = 75. The
    // quarter points come from their moved neighbours in turn, (10 + 75) / 2 + 40 = 82.5 and (75 +
    // 80) / 2 - 50 = 27.5. The x values stay evenly spaced.
    const std::vector<glm::vec3> expected{
        {-600, 10, 0}, {-300, 82.5f, 0}, {0, 75, 0}, {300, 27.5f, 0}, {600, 80, 0}};
    // P0 and P4 take the first two draws, then the middle, then the quarter points.
    EXPECT_EQ(path, expected);
}

// ---- the treasure box window

class TreasureBoxTest : public CashOffersTest {
protected:
    void SetUp() override {
        CashOffersTest::SetUp();
        window = UIManager::Instance()->OpenWindow<UIAward>();
        ASSERT_NE(window, nullptr);
        Seconds(2.0 / 60);
    }
    // Init begins a new round on the window: the sum starts again from nothing and the next ad is
    // a common one.
    void Open() {
        window = UIManager::Instance()->OpenWindow<UIAward>();
        window->Init();
    }
    void Get() { window->getBtn->onClick.Invoke(); }
    // The extra frame after the ad lets the window take in the reward before a test reads it.
    void Paid(const char* coins) {
        Answer(coins);
        EndAd(true);
        Seconds(1.0 / 60);
    }
    std::string Amount() const { return window->moneyNumText->Text(); }
    bool CloseUsable() const { return window->closeBtn->Interactable(); }
    float CloseAlpha() const {
        return window->closeBtn->GetNode()->GetComponent<engine::CanvasGroup>()->Alpha();
    }

    UIAward* window = nullptr;
};

TEST_F(TreasureBoxTest, TheFirstAdIsCommonTheNextDoubleAndTheWindowShowsTheSumOfTheirAnswers) {
    Open();
    EXPECT_EQ(window->boxRoot->Index(), 0);
    EXPECT_TRUE(window->max->ActiveSelf());
    EXPECT_TRUE(window->claimText->ActiveSelf());
    EXPECT_FALSE(window->goCoinRoot->ActiveSelf());
    Get();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0], std::make_pair(true, false));
    EXPECT_EQ(window->boxRoot->Index(), 0) << "nothing changes before the ad has paid";
    Paid("1200");
    EXPECT_EQ(Amount(), "+ 1,200");
    EXPECT_EQ(window->boxRoot->Index(), 1);
    EXPECT_FALSE(window->max->ActiveSelf());
    EXPECT_FALSE(window->claimText->ActiveSelf());
    EXPECT_TRUE(window->moreText->ActiveSelf());
    EXPECT_TRUE(window->claimCloseText->ActiveSelf());
    EXPECT_FALSE(window->noCloseText->ActiveSelf());
    EXPECT_TRUE(window->goCoinRoot->ActiveSelf());

    Get();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[1], std::make_pair(true, true));
    // 1,200 from the first ad and 35 from the second make 1,235; the later answer is added and
    // does not replace the earlier one.
    Paid("35");
    EXPECT_EQ(Amount(), "+ 1,235");
    Get();
    EndAd(false);
    Seconds(1.0 / 60);
    EXPECT_EQ(Amount(), "+ 1,235") << "a failed ad leaves the window as it was";

    // Longer than the two seconds for which a paid ad puts the close button to rest.
    Seconds(2.1);
    window->Close();
    EXPECT_EQ(ActiveFlights(), 1) << "closing flies what was won";

    Seconds(3);
    Open();
    Get();
    EXPECT_EQ(requests.back(), std::make_pair(true, false)) << "each opening starts with a common ad";
}

TEST_F(TreasureBoxTest, OnlyAWinFliesAtClose) {
    struct Case {
        const char* coins;  // nullptr: no ad before closing
        const char* shown;
        int flights;
    };
    // The first entry names Case so that the type of the list can be deduced. A paid zero is kept
    // apart from no ad at all: it shows "+ 0" but must not fly. Without an ad the text is a random
    // teaser, so nothing is expected of it.
    for (auto [coins, shown, flights] : {Case{nullptr, nullptr, 0}, {"0", "+ 0", 0}, {"7", "+ 7", 1}}) {
        Open();
        if (coins) {
            Get();
            Paid(coins);
            EXPECT_EQ(Amount(), shown);
        }
        Seconds(2.1);
        window->Close();
        EXPECT_EQ(ActiveFlights(), flights) << (coins ? coins : "no ad");
        // Lets the flight end before the next round, otherwise its emitter would be counted again.
        Seconds(3);
    }
}

TEST_F(TreasureBoxTest, TheCloseButtonRestsTwoSecondsAfterOpeningAndAfterEachPaidAd) {
    Open();
    EXPECT_FALSE(CloseUsable());
    EXPECT_EQ(CloseAlpha(), 0.f);
    Seconds(1.95);
    EXPECT_FALSE(CloseUsable());
    Seconds(0.1);
    EXPECT_TRUE(CloseUsable());
    // The button can be used from two seconds on, while its fade needs a little longer; at 2.4 s
    // it must be fully opaque.
    Seconds(0.35);
    EXPECT_FLOAT_EQ(CloseAlpha(), 1.f);

    Get();
    Paid("5");
    EXPECT_FALSE(CloseUsable());
    EXPECT_EQ(CloseAlpha(), 0.f);
    Seconds(1.95);
    EXPECT_FALSE(CloseUsable());
    Seconds(0.1);
    EXPECT_TRUE(CloseUsable());
}

TEST_F(TreasureBoxTest, TheTeaserIsWrittenWithAThousandsSeparator) {
    // A seed whose first draw in the window's range is 1234.
    int seed = 0;
    for (;; ++seed) {
        KluvUtils::MyRandom::SetSeed(seed);
        if (KluvUtils::MyRandom::Range(1000, 10000) == 1234) break;
        // Ends the test instead of searching forever if no seed gives the number.
        ASSERT_LT(seed, 1'000'000);
    }
    // The search has used up the draw, so the seed is set again and the window gets 1234 as its
    // first number.
    KluvUtils::MyRandom::SetSeed(seed);
    Open();
    EXPECT_EQ(Amount(), "+ 1,234");
}

TEST_F(TreasureBoxTest, AnAdThatPaysWithoutAnAnswerDoesNotCountAnEarlierReward) {
    Answer("500");  // what an earlier ad left behind
    SetEarning(false);
    Open();
    Get();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0], std::make_pair(false, false)) << "with earning off the video plays unrewarded";
    // The ad ends well but no answer belongs to it. Were the 500 left from before read here, the
    // window would show "+ 500".
    EndAd(true);
    Seconds(1.0 / 60);
    EXPECT_EQ(window->adCoinsNum, 0);
    EXPECT_FALSE(window->adAwardInfo.has_value());
    EXPECT_EQ(Amount(), "+ 0");
    Seconds(2.1);
    window->Close();
    EXPECT_EQ(ActiveFlights(), 0);
}

TEST_F(TreasureBoxTest, TheHomeButtonAndTheTopBarButtonOpenAFreshBox) {
    // Hidden first, so that finding it active afterwards proves that the button opened it.
    window->GetNode()->SetActive(false);
    auto* home = Node::Create("home")->AddComponent<UIHome>();
    home->OnButtonDown("crashBtn");
    ASSERT_TRUE(window->GetNode()->ActiveSelf());
    EXPECT_TRUE(window->isFirst);
    // The teaser is random, so only the beginning of the text is compared; rfind with position 0
    // matches nowhere but at the start.
    EXPECT_EQ(Amount().rfind("+ ", 0), 0u) << Amount();
    Get();
    Paid("9");
    EXPECT_EQ(Amount(), "+ 9");

    Seconds(2.1);
    window->Close();
    Seconds(1);
    Node* bar = Node::Create("bar");
    auto* top = bar->AddComponent<TopRoot>();
    // Nothing but the node's name tells this button apart, so the name has to stay as it is.
    Node* crash = Node::Create("crashBtn", bar);
    top->OnBtnClick(crash->AddComponent<engine::Button>());
    ASSERT_TRUE(window->GetNode()->ActiveSelf());
    EXPECT_EQ(window->adCoinsNum, 0) << "a new opening starts from nothing";
    EXPECT_TRUE(window->max->ActiveSelf());
}

// ---- the coin-ball offer

TEST_F(CashOffersTest, TheCoinBallShowsItsCloseLaterAndAPaidAdOpensTheRewardAndResetsThePacing) {
    auto* offer = UIManager::Instance()->OpenWindow<UISDKPopBoxAd>();
    ASSERT_NE(offer, nullptr);
    offer->Open();
    Node* circle = offer->psCircle->GetNode();
    EXPECT_TRUE(circle->ActiveSelf());
    EXPECT_TRUE(circle->GetComponent<engine::ParticleSystem>()->IsAlive())
        << "the ring bursts as the ball appears";
    Node* close = offer->goClose.Get();
    EXPECT_FALSE(close->ActiveSelf());
    // The close button is due at about two seconds: still absent at 1.9 s, there and faded in by
    // 2.4 s.
    Seconds(1.9);
    EXPECT_FALSE(close->ActiveSelf());
    Seconds(0.5);
    EXPECT_TRUE(close->ActiveSelf());
    EXPECT_FLOAT_EQ(close->GetComponent<engine::CanvasGroup>()->Alpha(), 1.f);
    EXPECT_FALSE(circle->ActiveSelf()) << "the ring hides once its life is over";

    // A count other than zero, so that the reset by the paid ad can be seen.
    AdConfig::Instance().SetPassLvNotShowADNum(1);
    offer->OnBtnClick(ButtonAt(offer->GetNode(), "window/btnAd"));
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0], std::make_pair(true, false));
    Answer("12");
    EndAd(true);
    Seconds(0.5);
    EXPECT_EQ(AdConfig::Instance().PassLvNotShowADNum(), 0);
    EXPECT_TRUE(GainWindowOpen());
    EXPECT_FALSE(offer->GetNode()->ActiveSelf());
}

}  // namespace

/*
 * Opens the congratulations window with a prepared reward answer, presses its buttons, ends ads by
 * hand and lets time pass, then reads the coins, money text, layout, flights and balance. The
 * answer must be set before the step that reads it, which is opening the window or ending a paid
 * ad. Checks made straight after a close see the window still leaving, and those after a wait see
 * it gone. The last test needs no scene and checks only how an amount is turned into text.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/app_registration.h"
#include "app/ui_manager.h"
#include "backend/backend_registration.h"
#include "backend/os_data_manager.h"
#include "backend/os_game_manager.h"
#include "backend/over_sea_rp_manager.h"
#include "backend/sdk_game_ad.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_components.h"
#include "engine/ui/ui_controls.h"
#include "rewards/frb/frb_account_manager.h"
#include "rewards/frb/frb_data_config.h"
#include "rewards/frb/frb_data_design.h"
#include "rewards/os_rp_ctr.h"
#include "rewards/rewards_fx_registration.h"
#include "rewards/ui_rb_fly_item.h"
#include "rewards/ui_rb_gain_red_bag.h"
#include "support/reward_scene_fixture.h"
#include "ui_kit/motion/motion_components.h"
#include "ui_kit/numbers/roll_number.h"
#include "ui_kit/pop/pop_components.h"
#include "ui_kit/switch/switch_components.h"
#include "ui_kit/tweens/tween_components.h"
#include "utils/events/global_event.h"
#include "utils/events/global_events.h"
#include "utils/i18n/i18n_components.h"
#include "utils/kit_engine_fixture.h"
#include "utils/pool_components.h"

namespace {

using engine::Node;
using KluvEvents::GlobalEvent;
using KluvEvents::OSEvents;

/// The shipped congratulations window in a game canvas with the cash balance, the reward
/// controller and an earning manager holding a reward answer; ad requests are recorded, and the
/// test ends each through the ad-end callback as the native layer would.
class GainRedBagTest : public test_support::RewardSceneTest {
protected:
    void SetUp() override {
        StartRewardScene(R"("rewards/ui_rb_gain_red_bag")");
        // The three values are the coins, the money and whether doubling is allowed. With these,
        // opening shows 1 coin, USD 0.1 and layout 1.
        Answer("0", "0.1", "t");
        Settle();
        window = UIManager::Instance()->OpenWindow<UIRBGainRedBag>();
        ASSERT_NE(window, nullptr);
    }

    // Finds the button by its path from the window's root and calls the handler directly, so a
    // press works even while the button is still held back. The ASSERT leaves only this helper,
    // not the calling test.
    void Press(const char* path) {
        Node* node = window->GetNode()->Find(path);
        ASSERT_NE(node, nullptr) << path;
        window->OnBtnClick(node->GetComponent<engine::Button>());
    }
    // Reads the number the roll is heading for, so the sum can be checked at once while the label
    // is still counting.
    float Coins() const {
        return window->txtGain->GetNode()->GetComponent<KluvUI::UIRollNumber>()->targetValue();
    }
    std::string Money() const { return window->txtMoney->Text(); }
    // 1 is the layout that offers doubling, 0 the one with a single button.
    int Layout() const { return window->uISwitchChild->Index(); }

    UIRBGainRedBag* window = nullptr;
};

TEST_F(GainRedBagTest, OpenShowsAtLeastOneCoinAndHoldsTheButtonsBack) {
    window->Open(false, 0, {});
    EXPECT_TRUE(window->trsGain->ActiveSelf());
    EXPECT_FALSE(window->trsFGain->ActiveSelf());
    EXPECT_EQ(Coins(), 1.f) << "a reward of 0 coins still shows one";
    EXPECT_EQ(Money(), "≈USD 0.1");
    EXPECT_EQ(Layout(), 1) << "the server allows doubling";
    EXPECT_FALSE(window->trsGoBottom->ActiveSelf());
    EXPECT_FALSE(window->closeBtn->ActiveSelf());
    // The buttons arrive in two steps: the bottom row within 1.05 s, the close button later, by
    // 2.55 s in all.
    Seconds(1.05);
    EXPECT_TRUE(window->trsGoBottom->ActiveSelf());
    EXPECT_FALSE(window->closeBtn->ActiveSelf());
    Seconds(1.5);
    EXPECT_TRUE(window->closeBtn->ActiveSelf());
    EXPECT_EQ(window->txtGain->Text(), "1");
}

TEST_F(GainRedBagTest, ClosingTwiceRunsTheActionOnceAfterThePopOutAndFliesTheBagOnce) {
    int* refreshes = Count(OSEvents::OnFreshRealMoneyNum);
    int runs = 0;
    window->Open(false, 0, [&] { ++runs; });
    Seconds(1.1);
    Press("window/bottom/double/closeBtn");
    // A second close while the first is still playing out must add neither another action nor
    // another flight.
    window->Close();
    EXPECT_EQ(runs, 0) << "the action waits for the pop-out";
    EXPECT_EQ(Flights(), 1u) << "the bag flies while the window leaves";
    Seconds(0.5);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(window->GetNode()->ActiveSelf());
    window->Close();
    Seconds(3);
    EXPECT_EQ(runs, 1);
    // One flight raises the refresh several times, so a range is checked. At five or more for each
    // flight, a second one would reach ten and break the upper limit.
    EXPECT_GE(*refreshes, 5);
    EXPECT_LE(*refreshes, 7);
}

TEST_F(GainRedBagTest, AReopeningDuringThePopOutKeepsTheFirstActionForTheNextClose) {
    std::vector<std::string> runs;
    window->Open(false, 0, [&] { runs.push_back("first"); });
    window->Close();
    // Short enough that the pop-out is still running and the first action has not been run yet.
    Seconds(0.1);
    window = UIManager::Instance()->OpenWindow<UIRBGainRedBag>();
    window->Open(false, 0, [&] { runs.push_back("second"); });
    Seconds(0.5);
    EXPECT_TRUE(window->GetNode()->ActiveSelf()) << "the first exit does not hide the reopened window";
    EXPECT_TRUE(runs.empty());
    window->Close();
    Seconds(0.5);
    // The second Open adds its action behind the waiting one instead of replacing it, and one
    // close then runs both in order.
    EXPECT_EQ(runs, (std::vector<std::string>{"first", "second"}));
    // The actions were used up by the close before, so this one finds nothing to run.
    window->Close();
    Seconds(0.5);
    EXPECT_EQ(runs.size(), 2u);
}

TEST_F(GainRedBagTest, EachPaidDoubleAdAddsItsAnswerAndAFailedOneChangesNothing) {
    window->Open(false, 0, {});
    Press("window/bottom/double/btnAd");
    Press("window/bottom/double/btnAd");
    ASSERT_EQ(requests.size(), 1u) << "a press while the ad plays asks for nothing more";
    EXPECT_EQ(requests[0], std::make_pair(true, true));
    EXPECT_EQ(Coins(), 1.f) << "nothing is added before the ad has paid";
    // Set before the ad ends, because a paid end adds whatever answer is ready then. Coins go 1 +
    // 5 = 6 and then 6 + 7 = 13, where the first 1 is the minimum shown for 0. Money goes 0.1 +
    // 0.2 = 0.3 and then 0.7.
    Answer("5", "0.2", "t");
    EndAd(true);
    EXPECT_EQ(Coins(), 6.f);
    EXPECT_EQ(Money(), "≈USD 0.3");

    Press("window/bottom/double/btnAd");
    Answer("7", "0.4", "");
    EndAd(true);
    EXPECT_EQ(Coins(), 13.f) << "the sum of three answers";
    EXPECT_EQ(Money(), "≈USD 0.7");
    EXPECT_EQ(Layout(), 0) << "this answer allows no more doubling";
    EXPECT_FALSE(window->closeBtn->ActiveSelf());

    Press("window/bottom/double/btnAd");
    ASSERT_EQ(requests.size(), 3u);
    // A large answer makes a wrong payment easy to see: adding it would give 63 coins and USD 5.7.
    Answer("50", "5", "t");
    EndAd(false);
    EXPECT_EQ(Coins(), 13.f);
    EXPECT_EQ(Money(), "≈USD 0.7");
    EXPECT_EQ(Layout(), 0);
}

TEST_F(GainRedBagTest, WithEarningOffNothingShowsNothingFliesAndTheActionStillRuns) {
    // Switched off after the window exists but before Open, which is where the layout and the
    // visible parts are chosen.
    earning->earningSwitch = false;
    int* refreshes = Count(OSEvents::OnFreshRealMoneyNum);
    int runs = 0;
    window->Open(false, 0, [&] { ++runs; });
    EXPECT_FALSE(window->trsGain->ActiveSelf());
    EXPECT_EQ(Layout(), 0);
    EXPECT_FALSE(window->closeBtn->ActiveSelf());
    Seconds(1.1);
    Press("window/bottom/single/btnGain");
    EXPECT_EQ(Flights(), 0u);
    // Long enough for a flight to land, so a count of 0 means that none was started.
    Seconds(3);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(*refreshes, 0);
}

TEST_F(GainRedBagTest, ASimulatedGainIsPaidOnceAsTheWindowLeavesAndFliesToItsBalance) {
    FRBDataConfig::I().InitBegin();
    FRBAccountManager& account = FRBAccountManager::I();
    account.InitBegin(R"({"balance": 100})");
    FRBDataDesign::I().InitBegin("");
    account.InitEnd();
    // The pending amount is set after loading has finished. Closing moves it into the balance: 100
    // + 12 = 112.
    account.curNumber = 12;
    Node* simulated = Node::Create("simulated", effects->Parent());
    // The simulated gain needs a place to land, and no top-area widget is created here to provide
    // one.
    OSRpCtr::I()->trsFRedBagRoot = simulated;
    int* refreshes = Count(OSEvents::FRB_Refresh);

    window->Open(false, 12, {});
    window->Close();
    window->Close();
    // Checked before any time passes, so the payment belongs to the close itself and not to the
    // landing of the flight.
    EXPECT_EQ(account.balance(), 112) << "the pending amount is paid once";
    EXPECT_TRUE(account.isDirty);
    EXPECT_EQ(Flights(), 2u) << "the red bag and the simulated gain both fly";
    Seconds(3);
    EXPECT_GE(*refreshes, 5);

    // Without a gain nothing is paid, whatever amount is pending.
    window = UIManager::Instance()->OpenWindow<UIRBGainRedBag>();
    window->Open(false, 0, {});
    window->Close();
    EXPECT_EQ(account.balance(), 112);
}

TEST(PlainAmountTextTest, SumsReadAsPlainDecimals) {
    struct Case {
        double amount;
        const char* text;
    };
    // Sums of doubles carry small errors: 0.1 + 0.2 is stored as 0.30000000000000004 and must read
    // 0.3. The text keeps 15 significant digits, so 123456789012345678 becomes 123456789012346
    // followed by three zeros. Very small and very large amounts are written out without an
    // exponent.
    for (auto [amount, text] : {Case{0.1 + 0.2, "0.3"},
                                {0.7 + 0.1, "0.8"},
                                {12.5, "12.5"},
                                {100, "100"},
                                {0, "0"},
                                {0.0000001, "0.0000001"},
                                {1234567.25, "1234567.25"},
                                {123456789012345678.0, "123456789012346000"},
                                {-0.35, "-0.35"}})
        EXPECT_EQ(PlainAmountText(amount), text) << amount;
}

}  // namespace

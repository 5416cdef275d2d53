// The gift window: the free gift's 30 s clock, the ladder of play-count rows, the highlighted rung,
// the home button's countdown, and that each reward is paid once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/config_manager.h"
#include "app/data_manager.h"
#include "app/save_manager.h"
#include "engine/ui/button.h"
#include "home/ui_daily_rewards.h"
#include "home/ui_daily_rewards_button.h"
#include "home/ui_daily_rewards_row.h"
#include "home/ui_pop_get_rewards.h"
#include "home_menu_fixture.h"
#include "utils/events/global_events.h"
#include "utils/time_stamp.h"

namespace {

using KluvEvents::GlobalEvents;
using KluvUtils::TimeStamp;

// Each test puts its state into the DataManager singleton first and then opens the window, which
// draws its rows and button from that state.
class DailyRewardsTest : public HomeMenuTest {
protected:
    // Runs Init on every call, so a window that is already up takes over changed data. The row
    // test depends on this when it opens the window again for each case.
    UIDailyRewards* Open() {
        auto* window = manager->GetWindow<UIDailyRewards>(true);
        EXPECT_NE(window, nullptr);
        window->Init();
        return window;
    }
    // Asks whether the pop-up is open before fetching it, so that a closed pop-up gives null,
    // which tests use as proof that no reward was offered.
    UIPopGetRewards* OpenPopUp() {
        return manager->IsWindowOpen<UIPopGetRewards>() ? manager->GetWindow<UIPopGetRewards>(true) : nullptr;
    }
    /// Row i's cell as the window shows it (the highlighted node stands in for the next row).
    static CellLineReward* Row(UIDailyRewards* window, int i) {
        // The step counts claimed rungs from 0 to 4, but there are four rows, so it is held at 3.
        // With step 2, row 2 comes from rewardSelect and the others from rewardNormal; with step 4
        // the highlight stands for row 3.
        const int step = DataManager::I().mData.dailyGiftTaskStep;
        engine::Node* node = i == std::min(step, 3) ? window->rewardSelect.Get()
                                                    : window->rewardNormal[static_cast<size_t>(i)].Get();
        return node->GetComponent<CellLineReward>();
    }
    // Joins the names of all displayed groups without a separator. If "claim" and "condition" were
    // shown together, the result would equal neither name.
    static std::string Shown(CellLineReward* row) {
        std::string shown;
        for (engine::Node* group : row->displayList->GetDisplayObjects()) shown += group->Name();
        return shown;
    }
    static int Coins() { return DataManager::I().coinsNum(); }
    /// A click on a button as its template binds it.
    static void Press(engine::Node* node) { node->GetComponent<engine::Button>()->onClick.Invoke(); }
};

TEST_F(DailyRewardsTest, FirstFreeGiftIsReadyAndItsWaitCountsFromTheTap) {
    Start();
    DataManager::I().SetCoinsNum(100);
    UIDailyRewards* window = Open();
    EXPECT_EQ(window->moneyText->Text(), "1000");
    // Index 1 is the ready state and index 0 the waiting one.
    EXPECT_EQ(window->buttonState->Index(), 1);

    // Read before the press and compared for equality later, so the test clock must not move in
    // between.
    const int64_t tap = TimeStamp::Now();
    Press(window->GetNode()->Find("fit/window/gift/state/ready"));
    UIPopGetRewards* popUp = OpenPopUp();
    ASSERT_NE(popUp, nullptr);
    EXPECT_EQ(DataManager::I().mData.freeGiftTimeStamp, tap);
    EXPECT_EQ(Coins(), 100) << "paid only when the pop-up closes";

    Seconds(2.5);
    // Copied before the close, as the pop-up's own callback may be gone afterwards. The copy is
    // run once more below to show that repeating the payment adds nothing.
    const auto pay = popUp->callback;
    popUp->OnButtonDown("close");
    popUp->OnButtonDown("close");
    if (pay) pay();  // a stray second run of the same close
    // 100 from the start plus one gift of 1000, in spite of two closes and the extra run.
    EXPECT_EQ(Coins(), 1100);
    EXPECT_EQ(window->buttonState->Index(), 0);
    // 2.5 s have passed since the tap, which leaves 27.5 s, cut down to 27.
    EXPECT_FLOAT_EQ(window->textTimer->timer, 27.f) << "30 s from the tap, in whole seconds";
    DataSave stored;
    // Loads a second copy from storage, since the value in memory would not show whether the
    // payment was saved.
    ASSERT_TRUE(SaveManager::Instance().Load(DataManager::SAVE_KEY, stored));
    EXPECT_EQ(stored.coinsNum, 1100) << "written at once";
}

TEST_F(DailyRewardsTest, ClaimWithinTheWaitOnlyRestartsTheCountdown) {
    Start();
    DataManager::I().SetCoinsNum(0);
    DataManager::I().mData.freeGiftTimeStamp = TimeStamp::Now() - 10'000;
    UIDailyRewards* window = Open();
    // Puts a wrong time on the clock. Reading 20 afterwards shows that the claim worked it out
    // again from the stored stamp: 30 s less the 10,000 ms already gone.
    window->textTimer->StartTimer(3);
    window->OnButtonDown("claim");
    EXPECT_EQ(OpenPopUp(), nullptr);
    EXPECT_FLOAT_EQ(window->textTimer->timer, 20.f);
    EXPECT_EQ(window->buttonState->Index(), 0);
    EXPECT_EQ(Coins(), 0);
}

TEST_F(DailyRewardsTest, RowsShowWhatEachRungStillNeeds) {
    struct Case {
        int played, step;
        std::vector<std::string> groups, texts;
    };
    // The rungs need 1, 3, 5 and 10 wins. With 2 wins and step 0, row 0 is claimable and row 1
    // reads 2/3. With 12 wins and step 2, row 3 has enough wins but still shows its condition,
    // because row 2 must be claimed first; its count is capped at 10/10.
    const Case cases[] = {
        {2, 0, {"claim", "condition", "condition", "condition"}, {"Claim", "Win 2/3", "Win 2/5", "Win 2/10"}},
        {0,
         0,
         {"condition", "condition", "condition", "condition"},
         {"Win 0/1", "Win 0/3", "Win 0/5", "Win 0/10"}},
        {12,
         2,
         {"condition", "condition", "claim", "condition"},
         {"Claimed", "Claimed", "Claim", "Win 10/10"}},
        {12,
         4,
         {"condition", "condition", "condition", "condition"},
         {"Claimed", "Claimed", "Claimed", "Claimed"}},
    };
    Start();
    for (const Case& c : cases) {
        DataManager::I().mData.dailyPlayCount = c.played;
        DataManager::I().mData.dailyGiftTaskStep = c.step;
        UIDailyRewards* window = Open();
        const int k = std::min(c.step, 3);
        // The plain row at the highlighted place is hidden, because rewardSelect is shown there
        // instead.
        EXPECT_FALSE(window->rewardNormal[static_cast<size_t>(k)]->ActiveSelf()) << c.step;
        // Siblings run against the row order: row 0 sits at index 3 and row 3 at index 0, so the
        // highlight must move to 3 - k to stand in the right place.
        EXPECT_EQ(window->rewardSelect->SiblingIndex(), 3 - k) << c.step;
        for (int i = 0; i < 4; ++i) {
            CellLineReward* row = Row(window, i);
            EXPECT_TRUE(row->GetNode()->ActiveSelf());
            EXPECT_EQ(Shown(row), c.groups[static_cast<size_t>(i)])
                << c.played << "/" << c.step << " row " << i;
            EXPECT_EQ(row->conditionText->Text(), c.texts[static_cast<size_t>(i)])
                << c.played << " row " << i;
            EXPECT_EQ(row->moneyText->Text(),
                      std::to_string(ConfigManager::DailyCodsAndReward[static_cast<size_t>(i)].second.count));
            // Arrows join a rung to the next, so the last row has none. An arrow changes to index
            // 1 once its own rung is claimed: at step 2 those of rows 0 and 1.
            EXPECT_EQ(row->arrowRoot->GetNode()->ActiveSelf(), i < 3) << i;
            if (i < 3) EXPECT_EQ(row->arrowRoot->Index(), i < c.step ? 1 : 0) << i;
        }
    }
}

TEST_F(DailyRewardsTest, RungsArePaidOnceEachInOrderAndTheHighlightClimbs) {
    Start();
    DataManager::I().SetCoinsNum(0);
    // Enough wins for all four rungs, so that nothing but the claiming order can hold a rung back.
    DataManager::I().mData.dailyPlayCount = 12;
    int* dailyPosts = Count(GlobalEvents::OnGetDailyRewards);
    UIDailyRewards* window = Open();
    int expected = 0;
    for (int step = 0; step < 4; ++step) {
        CellLineReward* row = Row(window, step);
        ASSERT_EQ(Shown(row), "claim") << step;
        // The rung above is not yet claimable: its button is refused even when pressed.
        if (step < 3) Row(window, step + 1)->OnButtonDown("claim");
        // The row is told to claim twice before the pop-up closes, yet the total below grows by
        // one reward and the step by one.
        Press(row->displayList->GetDisplayFirst());
        row->OnButtonDown("claim_video");
        UIPopGetRewards* popUp = OpenPopUp();
        ASSERT_NE(popUp, nullptr);
        const auto pay = popUp->callback;
        popUp->OnButtonDown("close");
        popUp->OnButtonDown("close");
        if (pay) pay();  // a stray second run of the same close
        expected += ConfigManager::DailyCodsAndReward[static_cast<size_t>(step)].second.count;
        EXPECT_EQ(Coins(), expected) << step;
        EXPECT_EQ(DataManager::I().mData.dailyGiftTaskStep, step + 1);
        EXPECT_EQ(*dailyPosts, step + 1);
        Seconds(0.5);
    }
    // The literal sum, 9500, checks the amounts themselves; the running total is read from the
    // same table the game pays from.
    EXPECT_EQ(Coins(), 500 + 1000 + 3000 + 5000);
    EXPECT_EQ(window->rewardSelect->SiblingIndex(), 0) << "the highlight stays on the last rung";
    EXPECT_EQ(Row(window, 3)->conditionText->Text(), "Claimed");
}

TEST_F(DailyRewardsTest, MissingWordsLeaveTheStateTextEmpty) {
    // A word table without the words the rows need. Step 1 covers both kinds of text: row 0 is
    // claimed and row 1 is still open.
    Start("other,Other\n");
    DataManager::I().mData.dailyGiftTaskStep = 1;
    UIDailyRewards* window = Open();
    EXPECT_EQ(Row(window, 0)->conditionText->Text(), "");
    EXPECT_EQ(Row(window, 1)->conditionText->Text(), "");
}

TEST_F(DailyRewardsTest, HomeButtonCountsDownAndTurnsReadyByItself) {
    Start();
    engine::Node* made = UILayerCollect::PlaceTemplate("windows/ui_home", canvas, true);
    ASSERT_NE(made, nullptr);
    auto* button = made->Find("rightColumn/reward")->GetComponent<ButtonDailyReward>();
    ASSERT_NE(button, nullptr);
    // Lets the button run for two 60ths of a second before its state is read.
    Seconds(2.0 / 60);
    EXPECT_TRUE(button->redPoint->ActiveSelf());
    EXPECT_TRUE(button->giftRoot->ActiveSelf());
    EXPECT_FALSE(button->timerRoot->ActiveSelf());

    // A free gift taken in the window: its payment turns the button to the countdown.
    UIDailyRewards* window = Open();
    window->OnButtonDown("claim");
    // No time passes between this close and the checks below, so the change must come from the
    // payment and not from a timer.
    OpenPopUp()->OnButtonDown("close");
    EXPECT_FALSE(button->redPoint->ActiveSelf());
    EXPECT_TRUE(button->timerRoot->ActiveSelf());

    // 28.5 s of the 30 are gone, and the remaining 1.5 s show as 1. The stamp is written behind
    // the button's back, so the event is posted to make it look again.
    DataManager::I().mData.freeGiftTimeStamp = TimeStamp::Now() - 28'500;
    KluvEvents::GlobalEvent::Dispatcher(GlobalEvents::OnGetDailyRewards);
    EXPECT_FALSE(button->redPoint->ActiveSelf());
    EXPECT_FALSE(button->giftRoot->ActiveSelf());
    EXPECT_TRUE(button->timerRoot->ActiveSelf());
    EXPECT_FLOAT_EQ(button->textTimer->timer, 1.f);
    // Runs past the end of the wait with no further event, so the button has to turn ready on its
    // own.
    Seconds(2.5);
    EXPECT_TRUE(button->redPoint->ActiveSelf());
    EXPECT_FALSE(button->timerRoot->ActiveSelf());
}

}  // namespace

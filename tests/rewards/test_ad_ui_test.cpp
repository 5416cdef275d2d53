// The ad test panel: its operations reach the ad layer, and the cash-out button alternates the two
// screens that follow an order.
#include <gtest/gtest.h>

#include "app/ui_manager.h"
#include "backend/over_sea_rp_manager.h"
#include "home/daily_window_registration.h"
#include "rewards/dev/rewards_dev_registration.h"
#include "rewards/dev/test_ad_ui.h"
#include "rewards/rewards_registration.h"
#include "rewards/ui_pop_withdraw_referral.h"
#include "rewards/ui_withdraw_success.h"
#include "rewards/withdraw_form_registration.h"
#include "support/reward_scene_fixture.h"
#include "ui_kit/lists/display_list.h"
#include "ui_kit/tabs/tab_components.h"

namespace {

// Handed to StartRewardScene as a function pointer. It covers the two windows in the scene's list
// as well as the panel, which SetUp adds by hand.
void RegisterPanelWindows() {
    RegisterRewardsComponents();
    RegisterHomeDailyWindowComponents();
    KluvUI::RegisterUiKitListComponents();
    RegisterUiKitTabComponents();
    RegisterRewardsWithdrawFormComponents();
    RegisterRewardsDevComponents();
}

class TestADUITest : public test_support::RewardSceneTest {
protected:
    void SetUp() override {
        StartRewardScene(R"("rewards/ui_withdraw_success", "rewards/ui_pop_withdraw_referral")",
                         &RegisterPanelWindows);
        Settle();
        // The panel is a bare node without a template, so the tests call its methods directly
        // instead of pressing buttons. One frame runs before the first test step.
        panel = engine::Node::Create("adPanel")->AddComponent<TestADUI>();
        Seconds(1.0 / 60);
    }
    TestADUI* panel = nullptr;
};

TEST_F(TestADUITest, CashOutButtonAlternatesSuccessWindowAndReferral) {
    UIManager* ui = UIManager::Instance();
    // One entry per press: even presses show the success window, odd ones the referral. Four
    // presses go through the cycle twice.
    const bool successTurn[] = {true, false, true, false};
    for (int press = 0; press < 4; ++press) {
        SCOPED_TRACE(press);
        // Despite its name, this call opens one of the two windows that follow an order.
        panel->CloseBanner();
        Seconds(0.1);
        EXPECT_EQ(ui->IsWindowOpen<UIWithdrawSuccess>(), successTurn[press]);
        EXPECT_EQ(ui->IsWindowOpen<UIPopWithdrawReferral>(), !successTurn[press]);
        // The count swings between two values instead of growing: 0 to 1 with the success window,
        // back to 0 with the referral.
        EXPECT_EQ(panel->WithdrawalCount, successTurn[press] ? 1 : 0);
        // Both closed again, so the next press shows only what it opens.
        ui->GetWindow<UIWithdrawSuccess>(false);
        ui->GetWindow<UIPopWithdrawReferral>(false);
    }
}

TEST_F(TestADUITest, AdOperationsReachTheAdLayerAndTheNetworkButtonsDoNothing) {
    auto* ads = OverSeaSDK::OverSeaRPManager::I();
    ASSERT_NE(ads, nullptr);
    // Set to true and then to false, so both directions are proven whatever the flag held at the
    // start.
    panel->ChangeAD(true);
    EXPECT_TRUE(ads->isMaxAD);
    panel->ChangeAD(false);
    EXPECT_FALSE(ads->isMaxAD);
    // The facade's own ad calls only log; none may end the test or open a window.
    panel->ShowInterAd();
    panel->ShowReward();
    panel->ShowBanner();
    panel->DestroyBanner();
    // These are sent by name, as messages to the panel's node, and must pass without opening a
    // window.
    for (const char* noOp : {"ShowMaxInterAd", "ShowTopOnReward", "launchTestSuite", "showTopDebuggerUI"})
        panel->GetNode()->SendMessage(noOp, {}, true);
    // The same wait after which the cash-out test expects its window to be open, so finding none
    // here means that none was opened.
    Seconds(0.1);
    EXPECT_FALSE(UIManager::Instance()->IsWindowOpen<UIWithdrawSuccess>());
    EXPECT_FALSE(UIManager::Instance()->IsWindowOpen<UIPopWithdrawReferral>());

    panel->Close();
    EXPECT_FALSE(panel->GetNode()->ActiveSelf());
    // Close only hides the node. The panel pointer stays valid, and the call works on the hidden
    // panel and shows it again.
    panel->TestADButton();
    EXPECT_TRUE(panel->GetNode()->ActiveSelf());
}

}  // namespace

// The first-withdrawal walk-through: it points at the cash balance, then at the first option of
// the cash-out screen, and only its own withdraw button marks it done. When it cannot go on it
// gets out of the way and will be offered again.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <string>
#include <vector>

#include "engine/fx/fx_components.h"
#include "engine/platform/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_loader.h"
#include "engine/ui/toggle.h"
#include "home/daily_window_registration.h"
#include "rewards/cash_offer_registration.h"
#include "rewards/cash_out_registration.h"
#include "rewards/rewards_registration.h"
#include "rewards/ui_guide_tutorial.h"
#include "rewards/ui_rb_withdraw.h"
#include "rewards/ui_rb_withdraw_cash.h"
#include "rewards/ui_withdraw_cash_item.h"
#include "rewards/uisdk_rb_tips_ctr.h"
#include "rewards/withdraw_form_registration.h"
#include "support/reward_scene_fixture.h"
#include "support/scripted_backend.h"
#include "ui_kit/screen/screen_fit.h"
#include "utils/i18n/i18n.h"

namespace {

void RegisterTutorial() {
    engine::RegisterFxComponents();
    RegisterUiKitScreenFitComponents();
    RegisterHomeDailyWindowComponents();
    RegisterRewardsComponents();
    RegisterRewardsCashOutComponents();
    RegisterRewardsCashOfferComponents();
    RegisterRewardsWithdrawFormComponents();
}

/// One provider whose first option costs 100 coins and pays 10, with a commission of 2.
WithdrawalInfoResponseData Info(float money, int remainTimes = 1) {
    WithdrawalInfoResponseData answer;
    answer.code = "2000";
    // 150 coins always cover the option's 100, so in these tests the money and the remaining times
    // decide whether a withdrawal passes.
    answer.data.udCoin = 150;
    answer.data.udAmount = money;
    answer.data.countryCode = "XC";
    answer.data.currencyCode = "CTP";
    PaymentProviders provider;
    provider.id = 7;
    provider.name = "Citrus Pay";
    PaymentProviderItem item;
    item.id = 70;
    item.amount = 10;
    item.coin = 100;
    item.remainTimes = remainTimes;
    item.allTimes = 1;
    // With the commission on, a balance of 10 against an amount of 10 shows whether the 2 is added
    // to what the player must have.
    item.commissionSwitch = 1;
    item.commissionAmount = 2;
    item.type = 1;
    // The second option is a copy that differs in its id alone, so finding 70 later proves that
    // the first one was picked. The id is changed after copying, which leaves the first at 70.
    provider.items = {item, item};
    provider.items[1].id = 71;
    answer.data.paymentProviders = {provider};
    return answer;
}

// Keeps one pointer to the walk-through for the whole test. Tests open it again through the
// manager and go on using that pointer, so they rely on the manager reusing the same window after
// it was hidden.
class WithdrawTutorialTest : public test_support::RewardSceneTest {
protected:
    void SetUp() override {
        StartRewardScene(
            R"("rewards/ui_sdk_ad_loading_tip", "rewards/ui_rb_withdraw_cash", "rewards/ui_guide_tutorial",
                            "rewards/ui_rb_withdraw", "rewards/ui_withdraw_record", "rewards/ui_switch_regin")",
            &RegisterTutorial);
        // A fatal failure inside StartRewardScene leaves just that function. Without this check
        // SetUp would carry on with a scene that is not there.
        ASSERT_FALSE(HasFatalFailure());
        earning->httpWrapper = &backend;
        Settle();
        engine::Node* canvas = engine->Scenes().Active().Roots().front();
        // The toast controller is not among the windows listed above, so it is placed by hand;
        // LastToast reads its toasts.
        engine::Instantiate("rewards/sdk_rb_tips_ctr", canvas);
        windows = UIManager::Instance();
        tutorial = windows->OpenWindow<UIGuideTutorial>(true);
        ASSERT_NE(tutorial, nullptr);
    }
    void TearDown() override {
        // The backend is a member of this fixture, so the pointer to it is dropped before the rest
        // is torn down.
        earning->httpWrapper = nullptr;
        // A bad template path or binding shows as a problem, not as a failure of its own. The
        // atlases are not built for tests.
        for (const std::string& problem : engine::Problems::All())
            if (problem.rfind("Missing asset", 0) != 0) ADD_FAILURE() << problem;
        RewardSceneTest::TearDown();
    }

    bool Shown() const { return tutorial->GetNode()->ActiveSelf(); }
    // The flag lives in the data manager and not in the window, so hiding or reopening the
    // walk-through does not change it.
    bool Done() const { return OSDataManager::I().IsTutorial_WithDraw(); }
    // Each match overwrites the text, so the last active toast among the children wins. goMsgTip
    // hangs under the same parent and is left out. With no toast on show the result is empty.
    std::string LastToast() const {
        UISDKRBTipsCtr* tips = UISDKRBTipsCtr::I();
        std::string text;
        for (engine::Node* toast : tips->trsRoot->Children())
            if (toast->ActiveSelf() && toast != tips->goMsgTip.Get())
                text = toast->GetComponentInChildren<engine::TextLabel>()->Text();
        return text;
    }
    // Asks whether the form is open before fetching it, so null means that no form was opened. The
    // refusal test depends on that.
    UIRBWithdraw* Form() {
        return windows->IsWindowOpen<UIRBWithdraw>() ? windows->GetWindow<UIRBWithdraw>() : nullptr;
    }

    test_support::ScriptedBackend backend;
    UIManager* windows = nullptr;
    UIGuideTutorial* tutorial = nullptr;
};

TEST_F(WithdrawTutorialTest, OptionStepEndsWithItsOwnWithdrawButton) {
    // The answer must be in place before Open(2), which picks its option from it.
    earning->m_WithdrawalInfoResponseData = Info(10);
    tutorial->Open(2);
    ASSERT_TRUE(Shown());
    EXPECT_EQ(tutorial->gridIndex, 2);
    EXPECT_EQ(tutorial->goCur->data.id, 70);
    // The step has two stages: the finger points at the option first, and the withdraw button
    // takes its place once the option is chosen.
    EXPECT_TRUE(tutorial->finger_RBWithdraw->ActiveSelf());
    EXPECT_FALSE(tutorial->withdrawBtn->ActiveSelf());

    tutorial->goCur->Toggle()->SetIsOn(true);  // the player taps the copied option
    EXPECT_FALSE(tutorial->finger_RBWithdraw->ActiveSelf());
    EXPECT_TRUE(tutorial->withdrawBtn->ActiveSelf());

    // A balance equal to the amount passes here, commission or not.
    tutorial->BtnWithdrawCash();
    UIRBWithdraw* form = Form();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->paymentProviderItem.id, 70);
    EXPECT_EQ(form->customAmount, 0);
    // Money is shown after its currency code and comes from udAmount; the coins come from udCoin,
    // without a unit.
    EXPECT_EQ(form->rnBalanceMoney->Text(), "CTP 10");
    EXPECT_EQ(form->rnBalanceCoin->Text(), "150");
    EXPECT_TRUE(Done());
    EXPECT_FALSE(Shown());
}

TEST_F(WithdrawTutorialTest, RefusalsStillEndTheWalkThrough) {
    struct Case {
        float money;
        int remainTimes;
        const char* key;
    };
    // In the first case 50 is plenty but no withdrawals remain; in the second one remains but 9.5
    // is below the amount of 10. Naming Case in the first entry gives the whole list its type.
    for (auto [money, remainTimes, key] : {Case{50, 0, "withdraw_count"}, {9.5f, 1, "no_coins"}}) {
        // The case before has marked the walk-through done, and without this reset Done() would be
        // true whatever this case does.
        OSDataManager::I().SetIsTutorial_WithDraw(false);
        earning->m_WithdrawalInfoResponseData = Info(money, remainTimes);
        windows->OpenWindow<UIGuideTutorial>(true)->Open(2);
        // A grey option cannot be tapped, so its button is offered at once.
        EXPECT_EQ(tutorial->withdrawBtn->ActiveSelf(), remainTimes == 0) << key;
        tutorial->BtnWithdrawCash();
        // The expected text is looked up by its key, so the check does not depend on the language
        // in use.
        EXPECT_EQ(LastToast(), KluvUtils::I18n::I18N::I().GetValue(key)) << key;
        EXPECT_EQ(Form(), nullptr) << key;
        EXPECT_TRUE(Done()) << key;
        EXPECT_FALSE(Shown()) << key;
    }
}

TEST_F(WithdrawTutorialTest, NothingToShowHidesItAndKeepsItOffered) {
    // Three ways of having no option: no answer at all, an answer without providers, and a
    // provider without options.
    std::vector<std::optional<WithdrawalInfoResponseData>> answers{std::nullopt, Info(10), Info(10)};
    answers[1]->data.paymentProviders.clear();
    answers[2]->data.paymentProviders[0].items.clear();
    for (size_t i = 0; i < answers.size(); ++i) {
        earning->m_WithdrawalInfoResponseData = answers[i];
        windows->OpenWindow<UIGuideTutorial>(true)->Open(2);
        EXPECT_FALSE(Shown()) << i;
        // Opened again without choosing a step, so the withdraw button is pressed while no option
        // is there to withdraw. That must also hide the window and leave it not done.
        windows->OpenWindow<UIGuideTutorial>(true);
        tutorial->BtnWithdrawCash();
        EXPECT_FALSE(Shown()) << i;
        EXPECT_FALSE(Done()) << i;
    }
}

TEST_F(WithdrawTutorialTest, BalanceStepLeadsIntoTheScreenOrStepsAsideWhenItFails) {
    engine::Node* canvas = engine->Scenes().Active().Roots().front();
    engine::Node* widget = engine::Instantiate("rewards/uisdk_rp_info_root", canvas);
    ASSERT_NE(widget, nullptr);
    Seconds(0.1);
    tutorial->Open(1);
    Seconds(0.1);
    const engine::Node* button = widget->FindDeep("btnWithdraw");
    // Compares positions with a tolerance of one unit rather than for equality, as both are
    // computed floats.
    EXPECT_LT(glm::distance(tutorial->finger_Widget->Position(), button->Position()), 1.f)
        << "the pointer sits on the balance's withdraw button";

    // The screen's fetch fails: the walk-through is gone and still offered.
    backend.withdrawalInfo.AddNone();
    // The click leads to the cash-out screen's fetch, so the scripted answer has to be queued
    // before it.
    tutorial->ClickRBWithDraw();
    Seconds(0.5);
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(Done());

    // It answers: the screen's list brings the walk-through back at the option, on top.
    windows->GetWindow<UIRBWithdrawCash>()->Close();
    Seconds(0.5);
    // The failed attempt hid the walk-through, so it starts over at the balance step.
    windows->OpenWindow<UIGuideTutorial>(true)->Open(1);
    backend.withdrawalInfo.Add(Info(10));
    tutorial->ClickRBWithDraw();
    Seconds(0.5);
    ASSERT_TRUE(Shown());
    // Nothing here calls Open(2): step 2 shows that the filled screen moved the walk-through on by
    // itself.
    EXPECT_EQ(tutorial->gridIndex, 2);
    engine::Node* cash = engine->Scenes().FindObjectOfType<UIRBWithdrawCash>(true)->GetNode();
    // Later siblings are drawn over earlier ones, so the higher index means that the walk-through
    // lies above the screen.
    EXPECT_GT(tutorial->GetNode()->SiblingIndex(), cash->SiblingIndex());
    EXPECT_FALSE(Done());
}

}  // namespace

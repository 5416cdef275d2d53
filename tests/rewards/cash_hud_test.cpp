/*
 * Runs the cash balance widget in a test canvas and checks what the player sees of it: balance,
 * gain text and burst, tutorial offer, withdrawal hint and currency label. The tests put their
 * values into OSDataManager and the earning object, which the widget reads when it starts or when
 * a global event is dispatched; setting a value alone is not expected to redraw anything.
 * StartWidget has to run before widget, tip or hint is used, since it fills all three. Time moves
 * only through Seconds, so the waits in the tests line up with the widget's own delays.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backend/os_data_manager.h"
#include "backend/os_game_manager.h"
#include "engine/fx/fx_components.h"
#include "engine/fx/particle_system.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_loader.h"
#include "rewards/cash_offer_registration.h"
#include "rewards/ui_guide_tutorial.h"
#include "rewards/uisdk_fly_tip_root.h"
#include "rewards/uisdk_rp_info_root.h"
#include "rewards/uisdk_withdraw_tips.h"
#include "support/reward_scene_fixture.h"
#include "utils/events/global_event.h"
#include "utils/events/global_events.h"
#include "utils/i18n/i18n.h"

namespace {

using engine::Node;
using KluvEvents::GlobalEvent;
using KluvEvents::OSEvents;

// The effect components are registered as well because the widget's burst is a particle system.
void RegisterHud() {
    engine::RegisterFxComponents();
    RegisterRewardsCashOfferComponents();
}

/// The shipped cash balance widget, as the top bar sets it, in the reward test canvas; the
/// tutorial is a bare window of the pop layer, enough to see whether it was asked to open.
class CashHudTest : public test_support::RewardSceneTest {
protected:
    void SetUp() override {
        StartRewardScene("", &RegisterHud);
        Settle();
        for (Node* each : engine->Scenes().Active().Roots())
            if (each->Name() == "Canvas") canvas = each;
        ASSERT_NE(canvas, nullptr);
        // The window starts inactive, so finding it active later means that the widget opened it.
        Node* tutorialNode = Node::Create("UIGuideTutorial", canvas->Find("pop"));
        tutorial = tutorialNode->AddComponent<UIGuideTutorial>();
        tutorialNode->SetActive(false);
    }

    void StartWidget(bool refWithdraw = true) {
        Node* node = engine::Instantiate("rewards/uisdk_rp_info_root", canvas);
        ASSERT_NE(node, nullptr);
        widget = node->GetComponent<UISDKRpInfoRoot>();
        // Both flags are set between creation and the first frames, so the widget already has them
        // when it first updates. The tip and hint nodes are picked up after those frames.
        widget->isPos = true;
        widget->isRefWithdraw = refWithdraw;
        Seconds(2.0 / 60);
        tip = widget->goFlyTipRoot.Get();
        hint = widget->goWithdrawTip.Get();
    }
    /// The withdrawal information with one provider holding these options.
    void Options(std::vector<PaymentProviderItem> items, const char* currency = "BRP") {
        // The stored answer is replaced as a whole, so nothing of an earlier call remains. An
        // empty list still leaves one provider, only without options.
        WithdrawalInfoResponseData info;
        info.code = "2000";
        info.data.currencyCode = currency;
        info.data.paymentProviders.emplace_back();
        info.data.paymentProviders.back().items = std::move(items);
        earning->m_WithdrawalInfoResponseData = info;
    }
    // One time left is the default, which makes the option open; 0 makes a used-up one.
    static PaymentProviderItem Option(int coin, float amount, int remainTimes = 1) {
        PaymentProviderItem item;
        item.coin = coin;
        item.amount = amount;
        item.remainTimes = remainTimes;
        return item;
    }
    std::string Balance() const { return widget->txtFRB->Text(); }
    std::string TipText() const {
        return widget->goFlyTipRoot->GetComponent<UISDKFlyTipRoot>()->txtInfo->Text();
    }
    // A missing particle system counts as not bursting, so a test that expects a burst fails
    // instead of crashing.
    bool Bursting() const {
        auto* system = widget->goMoneyBomb->GetComponent<engine::ParticleSystem>();
        return system && system->IsAlive();
    }

    Node* canvas = nullptr;
    UISDKRpInfoRoot* widget = nullptr;
    UIGuideTutorial* tutorial = nullptr;
    Node* tip = nullptr;
    Node* hint = nullptr;
};

TEST_F(CashHudTest, AGrownBalanceBurstsAndShowsItsGainOnceAndAShrunkOneUpdatesQuietly) {
    // The coins are saved before the widget exists, and it counts its gain from nothing, hence
    // +500.
    OSDataManager::I().SetUdCoin(500);
    StartWidget();
    EXPECT_EQ(OSRpCtr::I()->trsRedBagRoot.Get(), widget->trsFRedBagRoot.Get()) << "red bags land on its icon";
    EXPECT_EQ(Balance(), "500");
    ASSERT_TRUE(tip->ActiveSelf()) << "a new widget celebrates the saved balance";
    EXPECT_EQ(TipText(), "+500");
    EXPECT_TRUE(Bursting());
    const float restY = tip->LocalPosition().y;
    Seconds(0.1);
    EXPECT_FLOAT_EQ(tip->LocalPosition().y, restY) << "the text waits before it rises";
    // The checks follow the tip's life: at about 0.1 s it still rests, at 0.9 s it has risen by
    // kRise to within 1, and at 1.1 s it is past its 1.05 s and hidden.
    Seconds(0.8);
    EXPECT_NEAR(tip->LocalPosition().y, restY + UISDKFlyTipRoot::kRise, 1.f);
    Seconds(0.2);
    EXPECT_FALSE(tip->ActiveSelf()) << "gone 1.05 s after it appeared";

    OSDataManager::I().SetUdCoin(120);
    GlobalEvent::Dispatcher(OSEvents::OnFreshRealMoneyNum);
    EXPECT_EQ(Balance(), "120");
    EXPECT_FALSE(tip->ActiveSelf()) << "a cash-out shrinks the balance without an effect";

    Seconds(1);
    // The gain is measured from the balance last shown, not from the highest one: 240 after 120
    // gives +120, although 500 was shown before.
    OSDataManager::I().SetUdCoin(240);
    GlobalEvent::Dispatcher(OSEvents::OnFreshRealMoneyNum);
    EXPECT_EQ(Balance(), "240");
    ASSERT_TRUE(tip->ActiveSelf());
    EXPECT_EQ(TipText(), "+120");
    Seconds(1.1);
    // The further landing icons of the same flight find nothing new.
    GlobalEvent::Dispatcher(OSEvents::OnFreshRealMoneyNum);
    GlobalEvent::Dispatcher(OSEvents::OnFreshRealMoneyNum);
    EXPECT_FALSE(tip->ActiveSelf());
    EXPECT_EQ(Balance(), "240");
}

TEST_F(CashHudTest, TheTutorialIsOfferedOnceTheBalanceReachesTheFirstOption) {
    struct Case {
        int coins;
        bool tutorialDone;
        bool refWithdraw;
        bool offered;
    };
    StartWidget();
    // The cheapest option costs 300, so 300 coins are just enough and 299 are not. With 900 coins
    // only the finished tutorial or the cleared isRefWithdraw flag can hold the offer back.
    for (auto [coins, done, ref, offered] : {Case{300, false, true, true},
                                             {299, false, true, false},
                                             {900, true, true, false},
                                             {900, false, false, false}}) {
        // The window and its step are put back for each case, otherwise the first offer would
        // still be visible in the later ones.
        tutorial->GetNode()->SetActive(false);
        tutorial->gridIndex = 0;
        OSDataManager::I().SetUdCoin(coins);
        OSDataManager::I().SetIsTutorial_WithDraw(done);
        widget->isRefWithdraw = ref;
        Options({Option(300, 1), Option(600, 2)});
        GlobalEvent::Dispatcher(OSEvents::RequestWithDrawState);
        EXPECT_EQ(tutorial->GetNode()->ActiveSelf(), offered) << coins << " done " << done << " ref " << ref;
        if (offered) EXPECT_EQ(tutorial->gridIndex, 1);
    }
    // Without options there is nothing to reach.
    tutorial->GetNode()->SetActive(false);
    OSDataManager::I().SetIsTutorial_WithDraw(false);
    widget->isRefWithdraw = true;
    Options({});
    GlobalEvent::Dispatcher(OSEvents::RequestWithDrawState);
    EXPECT_FALSE(tutorial->GetNode()->ActiveSelf());
}

TEST_F(CashHudTest, TheHintBlinksEveryTenSecondsOnceTheTutorialIsDoneAndNeverAsksForLessThanNothing) {
    OSDataManager::I().SetIsTutorial_WithDraw(true);
    // The player already owns 20 while the open option pays 12.5. The difference would be -7.5,
    // and the hint must show 0 instead.
    OSDataManager::I().SetUdAmount(20);
    // The first option is used up; the first still open pays 12.5.
    Options({Option(100, 5, 0), Option(400, 12.5f, 2)}, "BRP");
    StartWidget();
    Seconds(5);
    EXPECT_FALSE(hint->ActiveSelf()) << "hidden for the first 10 s";
    // The hint changes state every 10 s from the start of the widget. The checks fall at about 5,
    // 11, 21 and 31 s: hidden, shown, hidden, shown.
    Seconds(6);
    ASSERT_TRUE(hint->ActiveSelf());
    auto& words = KluvUtils::I18n::I18N::I();
    auto* tips = hint->GetComponent<UISDKWithdrawTips>();
    EXPECT_EQ(tips->curDifferenceMoney->Text(),
              "<color=#9C1717>" + words.GetValue("Get another") + " BRP </color>0");
    EXPECT_EQ(tips->curWithdraw->Text(),
              "<color=#9C1717>" + words.GetValue("to withdraw") + " BRP </color>12.5");
    Seconds(10);
    EXPECT_FALSE(hint->ActiveSelf());
    Seconds(10);
    EXPECT_TRUE(hint->ActiveSelf());

    // Switching earning off hides a visible hint within one frame, without waiting for its next
    // turn.
    SetEarning(false);
    Seconds(1.0 / 60);
    EXPECT_FALSE(hint->ActiveSelf());
    Seconds(25);
    EXPECT_FALSE(hint->ActiveSelf()) << "with earning off it stays hidden";

    // No open option leaves the hint hidden even when its turn comes.
    SetEarning(true);
    Options({Option(100, 5, 0)});
    Seconds(25);
    EXPECT_FALSE(hint->ActiveSelf());
    // With the only option used up there is no amount to aim for, and the lookup returns 0.
    EXPECT_EQ(UISDKWithdrawTips::GetWithdrawalInfoMoney(), 0.f);
}

TEST_F(CashHudTest, TheCurrencyLabelFollowsTheWithdrawalInformation) {
    // No withdrawal information has been set yet, so the label takes the currency of the earning
    // object.
    earning->currencyCode = "CNY";
    StartWidget();
    EXPECT_EQ(widget->moneyStyleTex->Text(), "CNY") << "nothing better is known yet";
    Options({Option(300, 1)}, "MNP");
    GlobalEvent::Dispatcher(OSEvents::RequestWithDrawState);
    EXPECT_EQ(widget->moneyStyleTex->Text(), "MNP");
    // A different currency is used for the second event, so the label can only be right if
    // OnFreshWithdrawTips refreshes it too.
    Options({Option(300, 1)}, "XBR");
    GlobalEvent::Dispatcher(OSEvents::OnFreshWithdrawTips);
    EXPECT_EQ(widget->moneyStyleTex->Text(), "XBR");
    // An answer without a currency falls back on the login's.
    earning->currencyCode = "CTP";
    Options({Option(300, 1)}, "");
    GlobalEvent::Dispatcher(OSEvents::RequestWithDrawState);
    EXPECT_EQ(widget->moneyStyleTex->Text(), "CTP");
}

}  // namespace

// The cash-out screen: it shows itself only once an answer of the present opening has arrived,
// draws one tab per provider and one option cell per amount of the chosen provider, checks an
// order before the form opens, and fetches what the icon cache lacks.
#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/async/waits.h"
#include "engine/net/web_system.h"
#include "engine/net/web_transport.h"
#include "engine/platform/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_loader.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/toggle.h"
#include "home/daily_window_registration.h"
#include "rewards/cash_out_registration.h"
#include "rewards/country_code.h"
#include "rewards/rewards_registration.h"
#include "rewards/ui_guide_tutorial.h"
#include "rewards/ui_rb_withdraw.h"
#include "rewards/ui_rb_withdraw_cash.h"
#include "rewards/ui_sdk_ad_loading_tip.h"
#include "rewards/ui_switch_regin.h"
#include "rewards/ui_withdraw_cash_item.h"
#include "rewards/ui_withdraw_cash_root_with_items.h"
#include "rewards/uisdk_rb_tips_ctr.h"
#include "rewards/withdraw_form_registration.h"
#include "support/reward_scene_fixture.h"
#include "support/scripted_backend.h"
#include "ui_kit/screen/screen_fit.h"
#include "utils/i18n/i18n.h"

namespace {

/// Answers every address a frame later with a 404 and notes what was asked.
class NoPictures final : public engine::WebTransport {
public:
    // Addresses in the order in which they were requested, kept for the tests to search.
    std::vector<std::string> asked;

    // Only stores the callback, so a caller does not see it run before Send has returned. Ids
    // count up from 1, which leaves 0 unused.
    engine::RequestId Send(engine::WebRequest request, engine::WebCallback onDone) override {
        asked.push_back(request.url);
        pending_.push_back(std::move(onDone));
        return ++lastId_;
    }
    void Poll() override {
        // The queue is moved out before any callback runs. A callback that sends a new request
        // then adds to the emptied queue and is served at the next Poll, instead of changing the
        // container this loop walks over.
        auto due = std::move(pending_);
        pending_.clear();
        for (auto& onDone : due) {
            engine::WebResponse response;
            response.status = 404;
            if (onDone) onDone(std::move(response));
        }
    }
    // Answers travel through the callbacks alone, so there is nothing to take here, and a
    // cancelled request still gets its 404.
    std::optional<engine::WebResponse> Take(engine::RequestId) override { return std::nullopt; }
    void Cancel(engine::RequestId) override {}
    size_t InFlight() const override { return pending_.size(); }

private:
    std::deque<engine::WebCallback> pending_;
    engine::RequestId lastId_ = 0;
};

void RegisterCashOut() {
    RegisterUiKitScreenFitComponents();
    RegisterHomeDailyWindowComponents();
    RegisterRewardsComponents();
    RegisterRewardsCashOutComponents();
    RegisterRewardsWithdrawFormComponents();
}

// The defaults make an option that can be ordered: a fixed amount with one time left. Type 2 is
// the option whose amount the player types, and a remainTimes of 0 makes the withdraw check
// refuse.
PaymentProviderItem Item(int id, float amount, int coin = 100, int remainTimes = 1, int type = 1) {
    PaymentProviderItem item;
    item.id = id;
    item.amount = amount;
    item.coin = coin;
    item.currencyCode = "CTP";
    item.remainTimes = remainTimes;
    item.allTimes = 3;
    item.type = type;
    return item;
}

PaymentProviders Provider(int id, int items) {
    PaymentProviders provider;
    provider.id = id;
    provider.name = "Pay " + std::to_string(id);
    provider.logoUrl = "https://cdn.invalid/pay/" + std::to_string(id) + ".png";
    // Item ids carry their provider: provider 2 with two items gets 200 and 201, with amounts 1
    // and 2. A test can therefore tell from an id which tab a cell belongs to.
    for (int i = 0; i < items; ++i) provider.items.push_back(Item(id * 100 + i, 1.f + float(i)));
    return provider;
}

WithdrawalInfoResponseData Info(std::vector<PaymentProviders> providers, int coins = 50, float money = 20) {
    WithdrawalInfoResponseData answer;
    // The code of a good answer; a test that wants a refusal overwrites it afterwards.
    answer.code = "2000";
    answer.data.udCoin = coins;
    answer.data.udAmount = money;
    answer.data.udAvailableAmount = money;
    answer.data.udPendingAmount = 1.5f;
    answer.data.countryCode = "XC";
    answer.data.currencyCode = "CTP";
    answer.data.paymentProviders = std::move(providers);
    return answer;
}

/// A good country-list answer holding one country.
ChangeCountryResponseListData OneCountry(const std::string& code, const std::string& name = "",
                                         const std::string& flagUrl = "") {
    ChangeCountryResponseListData list;
    list.code = "2000";
    list.data.detail.resize(1);
    list.data.detail[0].countryCode = code;
    list.data.detail[0].countryName = name;
    list.data.detail[0].nationalFlagUrl = flagUrl;
    return list;
}

/// The scripted backend, except that the calls marked answer a frame later with text that cannot
/// be read, as a garbled or foreign answer would.
class Unreadable final : public IHttpWrapper {
public:
    // Keeps a reference only, so the inner backend has to outlive this one.
    explicit Unreadable(IHttpWrapper& inner) : inner_(inner) {}
    // Read at the moment a call is made, so a test can switch them between two presses. A marked
    // call does not reach the inner backend, which therefore neither records it nor uses up a
    // scripted answer.
    bool info = false, countries = false, change = false;

    engine::Task<std::optional<LoginResponseData>> Login() override { return inner_.Login(); }
    engine::Task<std::optional<InfoResponseData>> GetUserInfo() override { return inner_.GetUserInfo(); }
    engine::Task<std::optional<ChangeCountryResponseListData>> GetChangeCountryList() override {
        return countries ? Garbled<ChangeCountryResponseListData>() : inner_.GetChangeCountryList();
    }
    engine::Task<std::optional<ChangeCountryResponseData>> ChangeCountry(
        ChangeCountryRequestData d) override {
        return change ? Garbled<ChangeCountryResponseData>() : inner_.ChangeCountry(std::move(d));
    }
    engine::Task<std::optional<RewardResponseData>> Reward(RewardRequestData d) override {
        return inner_.Reward(std::move(d));
    }
    engine::Task<std::optional<WithdrawalResponseData>> Withdrawal(WithdrawalRequestData d) override {
        return inner_.Withdrawal(std::move(d));
    }
    engine::Task<std::optional<WithdrawalRecordResponseData>> WithdrawalRecord(
        WithdrawalRecordRequestData d) override {
        return inner_.WithdrawalRecord(std::move(d));
    }
    engine::Task<std::optional<WithdrawalInfoResponseData>> WithdrawalInfo() override {
        return info ? Garbled<WithdrawalInfoResponseData>() : inner_.WithdrawalInfo();
    }
    engine::Task<std::optional<WithdrawalOrderQueryResponseData>> WithdrawalOrderQuery() override {
        return inner_.WithdrawalOrderQuery();
    }
    engine::Task<std::optional<ADStrategyResponseData>> Strategy(ADStrategyRequestData d) override {
        return inner_.Strategy(std::move(d));
    }
    engine::Task<std::optional<IpInfoResponseData>> IpInfo() override { return inner_.IpInfo(); }
    engine::Task<std::optional<ProductReferralResponseData>> ProductReferral() override {
        return inner_.ProductReferral();
    }
    engine::Task<void> Push(PushRecord d) override { return inner_.Push(std::move(d)); }

private:
    template <class R>
    static engine::Task<std::optional<R>> Garbled() {
        // Waiting a frame first lets the failure arrive while the caller is already waiting for
        // its answer, and not during the press that sent the request.
        co_await engine::NextFrame();
        throw std::runtime_error("the answer is not a record");
    }
    IHttpWrapper& inner_;
};

class CashOutTest : public test_support::RewardSceneTest {
protected:
    void SetUp() override {
        StartRewardScene(
            R"("rewards/ui_sdk_ad_loading_tip", "rewards/ui_rb_withdraw_cash", "rewards/ui_guide_tutorial",
                            "rewards/ui_rb_withdraw", "rewards/ui_withdraw_record", "rewards/ui_switch_regin")",
            &RegisterCashOut);
        web = std::make_unique<engine::WebSystem>(server);
        // A plain pointer to a member of this fixture, which TearDown takes back.
        earning->httpWrapper = &backend;
        earning->iconFolder = root / "icons";
        // Marks the walk-through as done, so that it does not open over the screen in tests that
        // are not about it.
        OSDataManager::I().SetIsTutorial_WithDraw(true);
        Settle();
        // Toasts reads its texts from this controller, so it has to be in the scene before the
        // first refusal.
        engine::Instantiate("rewards/sdk_rb_tips_ctr", engine->Scenes().Active().Roots().front());
        windows = UIManager::Instance();
        // The argument false opens the window hidden; showing it is left to the arrival of an
        // answer.
        window = windows->OpenWindow<UIRBWithdrawCash>(false);
        ASSERT_NE(window, nullptr);
        body = window->uIWithdrawCashRootWithItems.Get();
        ASSERT_NE(body, nullptr);
    }
    void TearDown() override {
        // Cleared while the backend still exists, since the pointer belongs to an object that this
        // fixture does not own.
        earning->httpWrapper = nullptr;
        // A bad template path or binding shows as a problem, not as a failure of its own. The
        // atlases are not built for tests.
        for (const std::string& problem : engine::Problems::All())
            if (problem.rfind("Missing asset", 0) != 0) ADD_FAILURE() << problem;
        // Undone in the reverse order of SetUp: the web system was made after the scene and goes
        // before it.
        web.reset();
        RewardSceneTest::TearDown();
    }

    /// Opens as the cash balance does (hidden until the answer) and lets the answer come.
    void OpenWith(std::optional<WithdrawalInfoResponseData> answer) {
        // An empty optional stands for a fetch that brings nothing, which is different from an
        // answer with a refusing code.
        if (answer)
            backend.withdrawalInfo.Add(std::move(*answer));
        else
            backend.withdrawalInfo.AddNone();
        // The first action runs when the window closes, the second once it has been shown; neither
        // is wanted here.
        window->Open({}, {});
        Seconds(0.5);
    }
    bool Shown() const { return window->GetNode()->ActiveSelf(); }
    bool Loading() { return windows->IsWindowOpen<UISDKAdLoadingTip>(); }

    // The visible option cells in the order of their siblings. Tests index into this list, so
    // position 0 is the provider's first item.
    std::vector<UIWithdrawCashItem*> Cells() const {
        std::vector<UIWithdrawCashItem*> shown;
        for (engine::Node* cell : body->goContent_trans->Children())
            if (cell->ActiveSelf()) shown.push_back(cell->GetComponent<UIWithdrawCashItem>());
        return shown;
    }
    // The visible provider tabs, in the same manner as Cells.
    std::vector<CountryCode*> Tabs() const {
        std::vector<CountryCode*> shown;
        for (engine::Node* tab : body->countryGroup->Children())
            if (tab->ActiveSelf()) shown.push_back(tab->GetComponent<CountryCode>());
        return shown;
    }
    // Texts of the toasts now on screen. goMsgTip hangs under the same root and is left out. Tests
    // take the last entry as the newest, which relies on new toasts being added at the end.
    std::vector<std::string> Toasts() const {
        std::vector<std::string> texts;
        UISDKRBTipsCtr* tips = UISDKRBTipsCtr::I();
        for (engine::Node* toast : tips->trsRoot->Children())
            if (toast->ActiveSelf() && toast != tips->goMsgTip.Get())
                texts.push_back(toast->GetComponentInChildren<engine::TextLabel>()->Text());
        return texts;
    }
    // Looks the key up in the same table as the screen, so the expectations hold in whatever
    // language is loaded.
    static std::string Word(const char* key) { return KluvUtils::I18n::I18N::I().GetValue(key); }
    // Null means that the form is not open, which is what the refusals expect.
    UIRBWithdraw* Form() {
        return windows->IsWindowOpen<UIRBWithdraw>() ? windows->GetWindow<UIRBWithdraw>() : nullptr;
    }

    // Declared before the things that point to them, the backend and the server are destroyed
    // after the web system.
    test_support::ScriptedBackend backend;
    NoPictures server;
    std::unique_ptr<engine::WebSystem> web;
    UIManager* windows = nullptr;
    UIRBWithdrawCash* window = nullptr;
    UIWithdrawCashRootWithItems* body = nullptr;
};

TEST_F(CashOutTest, WindowShowsOnlyWhenItsAnswerCame) {
    // A failed fetch: the overlay stands while the call waits, then nothing is left on screen.
    backend.withdrawalInfo.AddNone();
    window->Open({}, {});
    // No frame has passed since Open, so the overlay has to be raised within the call itself.
    EXPECT_TRUE(Loading());
    Seconds(0.5);
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(Loading());

    // A refusal with a notice: the notice is toasted, the window stays hidden.
    WithdrawalInfoResponseData refused = Info({Provider(1, 2)});
    // The data is complete and only the code refuses, so a window that looked at the data alone
    // would wrongly show.
    refused.code = "5000";
    refused.notice.msg = "Try later";
    OpenWith(refused);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(Toasts(), std::vector<std::string>{"Try later"});

    int after = 0;
    backend.withdrawalInfo.Add(Info({Provider(1, 2)}));
    window->Open({}, [&after] { ++after; });
    Seconds(0.5);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(after, 1);
    EXPECT_EQ(body->rnBalanceCoin->Text(), "50");
    // A whole amount is written without decimals, while 1.5 below keeps its fraction.
    EXPECT_EQ(body->rnBalanceMoney->Text(), "CTP 20");
    EXPECT_EQ(body->udPendingAmount->Text(), "CTP 1.5");
    EXPECT_EQ(body->switchCity->Text(), "XC/CTP");
    // The answer also goes into the shared balance and currency, not only into the labels of this
    // window.
    EXPECT_EQ(OSDataManager::I().udCoin(), 50);
    EXPECT_EQ(earning->currencyCode, "CTP");
    ASSERT_TRUE(earning->m_WithdrawalInfoResponseData);
}

TEST_F(CashOutTest, OnlyTheLatestRequestOfTheOpeningDraws) {
    // Closed before its first answer: the answer neither shows the window nor fills it.
    backend.withdrawalInfo.held = true;
    // A coin count used nowhere else, so finding it in the label could only mean that the late
    // answer was drawn.
    backend.withdrawalInfo.Add(Info({Provider(1, 2)}, 777));
    window->Open({}, {});
    Seconds(0.1);
    window->Close();
    backend.withdrawalInfo.held = false;
    Seconds(0.5);
    EXPECT_FALSE(Shown());
    EXPECT_NE(body->rnBalanceCoin->Text(), "777");
    EXPECT_FALSE(Loading());

    // Two refreshes in flight: only the second answer is drawn, whichever way they overlap.
    OpenWith(Info({Provider(1, 1)}, 1));
    ASSERT_TRUE(Shown());
    backend.withdrawalInfo.held = true;
    // The two answers differ in coins and in the number of options, so drawing the first, or a
    // mixture of both, would be noticed: 2 coins with five cells against 3 coins with three.
    backend.withdrawalInfo.Add(Info({Provider(1, 5)}, 2));
    backend.withdrawalInfo.Add(Info({Provider(1, 3)}, 3));
    window->ChangeCountryRefresh();
    window->ChangeCountryRefresh();
    backend.withdrawalInfo.held = false;
    Seconds(0.5);
    EXPECT_EQ(body->rnBalanceCoin->Text(), "3");
    EXPECT_EQ(Cells().size(), 3u);
}

TEST_F(CashOutTest, TabsAndCellsFollowTheProvidersAndItems) {
    // Five, two and no items: switching tabs has to shrink the row of cells and then empty it.
    std::vector<PaymentProviders> three{Provider(1, 5), Provider(2, 2), Provider(3, 0)};
    three[1].name = "<b>Berry</b>" + std::string(60, 'y');
    OpenWith(Info(three));
    ASSERT_EQ(Tabs().size(), 3u);
    ASSERT_EQ(Cells().size(), 5u);

    // Option toggles exclude one another.
    Cells()[0]->Toggle()->SetIsOn(true);
    Cells()[3]->Toggle()->SetIsOn(true);
    EXPECT_FALSE(Cells()[0]->Toggle()->IsOn());
    // Cell 0 went off by itself when cell 3 came on, and the selection follows the toggle that is
    // on.
    EXPECT_EQ(body->GetSelectItem(), Cells()[3]);

    // The second tab's own message: its two options, fresh and off; no markup read, name cut.
    Tabs()[1]->OnButtonClick();
    EXPECT_EQ(body->curTabIndex, 1);
    ASSERT_EQ(Cells().size(), 2u);
    // Cell ids 200 and 201 belong to provider 2. The choice made under the first tab must not
    // carry over to the cells of this one.
    for (size_t j = 0; j < 2; ++j) {
        EXPECT_EQ(Cells()[j]->data.id, 200 + int(j));
        EXPECT_FALSE(Cells()[j]->Toggle()->IsOn());
    }
    EXPECT_EQ(body->GetSelectItem(), nullptr);
    const engine::TextLabel* name = Tabs()[1]->countryTxt.Get();
    // With rich text off the tags in the name appear as plain characters and cannot change the
    // look of the tab.
    EXPECT_FALSE(name->RichText());
    EXPECT_LE(name->Text().size(), kNameLimit + 2);

    // A provider without items, then a list that shrinks to one provider, then none at all.
    Tabs()[2]->OnButtonClick();
    EXPECT_TRUE(Cells().empty());
    // The third tab is open when the list shrinks to one provider, so the old index 2 lies beyond
    // its end. The screen has to move to a tab that exists and still draw its one option.
    backend.withdrawalInfo.Add(Info({Provider(4, 1)}));
    window->ChangeCountryRefresh();
    Seconds(0.5);
    EXPECT_EQ(Tabs().size(), 1u);
    EXPECT_EQ(Cells().size(), 1u);
    backend.withdrawalInfo.Add(Info({}));
    window->ChangeCountryRefresh();
    Seconds(0.5);
    EXPECT_TRUE(Tabs().empty());
    EXPECT_TRUE(Cells().empty());
    EXPECT_TRUE(body->goContent->ActiveSelf());
    // With no option left to choose, the withdraw button asks for a choice and must not reach for
    // an item.
    body->BtnWithdrawCash();
    EXPECT_EQ(Toasts().back(), Word("Withdrawal_items"));
}

TEST_F(CashOutTest, WithdrawCheckRefusesWithTheRightWordAndOpensTheFormOtherwise) {
    PaymentProviders provider = Provider(1, 0);
    // Against a balance of 10: the first option has no times left, the second costs 10 plus 0.5
    // commission and so 10.5, the third takes a typed amount, and the fourth is a plain 3 that can
    // be paid.
    provider.items = {Item(1, 5, 100, 0), Item(2, 10, 100), Item(3, 1, 100, 1, 2), Item(4, 3)};
    provider.items[1].commissionSwitch = 1;
    provider.items[1].commissionAmount = 0.5f;
    // The 50 coins are fewer than the 100 each option names, yet the fourth option still opens the
    // form below; the check goes by money.
    OpenWith(Info({provider}, 50, 10));
    ASSERT_EQ(Cells().size(), 4u);

    struct Case {
        int cell;  // -1: none chosen
        const char* typed;
        const char* key;
    };
    const Case cases[] = {
        {-1, "", "Withdrawal_items"},
        {0, "", "withdraw_count"},  // no times left, though the balance
                                    // suffices
        {1, "", "no_coins"},        // 10 covers the amount but not its commission
        // The input takes digits and a sign only; what it can still hold is checked here.
        {2, "0", kAmountRangeKey},
        {2, "-3", kAmountRangeKey},
        {2, "11", kAmountRangeKey},
        {2, "", kAmountWholeKey},
        {2, "-", kAmountWholeKey},
    };
    for (const Case& c : cases) {
        // Each case starts with all toggles off, so that -1 really means nothing chosen and no
        // choice is left from the case before.
        for (UIWithdrawCashItem* cell : Cells()) cell->Toggle()->SetIsOn(false);
        if (c.cell >= 0) Cells()[size_t(c.cell)]->Toggle()->SetIsOn(true);
        body->customWithdrawalAmountInput->SetText(c.typed);
        body->BtnWithdrawCash();
        // Guards the call to back below, which must not be made on an empty list.
        ASSERT_FALSE(Toasts().empty());
        // No time passes between the cases, so older toasts may still be on screen and only the
        // newest one is compared.
        EXPECT_EQ(Toasts().back(), Word(c.key)) << c.cell << " '" << c.typed << "'";
        EXPECT_EQ(Form(), nullptr) << c.cell << " '" << c.typed << "'";
    }
    // If both keys gave the same text, the cases above could not tell a wrong range from a wrong
    // form of number.
    EXPECT_NE(Word(kAmountRangeKey), Word(kAmountWholeKey));

    // The custom option's input opens for typing; a fixed one shows its amount instead.
    Cells()[2]->Toggle()->SetIsOn(true);
    EXPECT_TRUE(body->customWithdrawalAmountInput->Interactable());
    // Index 0 shows the input for a typed amount, index 1 the label with the fixed one.
    EXPECT_EQ(body->uISwitchChild->Index(), 0);
    // Exactly the balance, which is still allowed; 11 was refused above.
    body->customWithdrawalAmountInput->SetText("10");
    body->BtnWithdrawCash();
    UIRBWithdraw* form = Form();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->customAmount, 10);
    EXPECT_EQ(form->paymentProviderItem.id, 3);
    EXPECT_EQ(form->paymentProviders.id, 1);
    EXPECT_EQ(form->rnBalanceMoney->Text(), "CTP 10");
    EXPECT_EQ(form->rnBalanceCoin->Text(), "50");
    // Put away so that the next form found open must come from the next press.
    form->GetNode()->SetActive(false);

    Cells()[3]->Toggle()->SetIsOn(true);
    EXPECT_EQ(body->uISwitchChild->Index(), 1);
    EXPECT_EQ(body->curAmount->Text(), "3");
    body->BtnWithdrawCash();
    ASSERT_NE(Form(), nullptr);
    // The 10 typed for the custom option must not travel along with a fixed one; there the amount
    // comes from the item.
    EXPECT_EQ(Form()->customAmount, 0);
    EXPECT_EQ(Form()->paymentProviderItem.id, 4);
}

TEST_F(CashOutTest, TutorialTriggerComparesCoinsWithTheFirstOption) {
    // Takes back what SetUp marked as done, so that the walk-through can be offered.
    OSDataManager::I().SetIsTutorial_WithDraw(false);
    auto tutorialOpen = [this] { return windows->IsWindowOpen<UIGuideTutorial>(); };
    PaymentProviders provider = Provider(1, 1);
    provider.items[0].coin = 100;
    provider.items[0].amount = 1;
    // One coin short of the 100 the first option names, with far more money than it costs.
    OpenWith(Info({provider}, 99, 1000));
    EXPECT_FALSE(tutorialOpen()) << "money does not count, only coins";
    window->Close();
    Seconds(0.5);
    // Exactly 100 coins are enough, even with no money at all.
    OpenWith(Info({provider}, 100, 0));
    ASSERT_TRUE(tutorialOpen());
    EXPECT_EQ(windows->GetWindow<UIGuideTutorial>()->gridIndex, 2);

    // Done once: not offered again; and no items at all offers nothing.
    windows->GetWindow<UIGuideTutorial>()->GetNode()->SetActive(false);
    // The answer that follows is the same one that opened the walk-through before, so only this
    // mark can keep it from opening again.
    OSDataManager::I().SetIsTutorial_WithDraw(true);
    window->ChangeCountryRefresh();
    backend.withdrawalInfo.Add(Info({provider}, 100, 0));
    Seconds(0.5);
    EXPECT_FALSE(tutorialOpen());
}

TEST_F(CashOutTest, ClosingRunsTheCloseActionOnceAndTellsTheBalance) {
    // A counter that goes up with each firing of the event.
    int* refreshed = Count(KluvEvents::OSEvents::OnFreshRealMoneyNum);
    int closed = 0;
    backend.withdrawalInfo.Add(Info({Provider(1, 1)}));
    window->Open([&closed] { ++closed; }, {});
    Seconds(0.5);
    engine::Node* close = window->GetNode()->FindDeep("BtnClose");
    ASSERT_NE(close, nullptr);
    window->OnBtnClick(close->GetComponent<engine::Button>());
    // The second press comes before the closing has finished and must neither run the close action
    // nor announce the balance again.
    window->OnBtnClick(close->GetComponent<engine::Button>());
    EXPECT_EQ(*refreshed, 1);
    EXPECT_EQ(closed, 1);
    Seconds(1);
    EXPECT_FALSE(Shown());

    // Opened shown (as the walk-through does) with a fetch that fails: the faded-out window comes
    // back usable, so it can be closed again.
    backend.withdrawalInfo.AddNone();
    // The window was last seen fading out. Opening it has to restore opacity and input by itself,
    // because no answer comes that could do it.
    windows->GetWindow<UIRBWithdrawCash>(true)->Open({}, {});
    Seconds(1);
    ASSERT_TRUE(Shown());
    const auto* group = window->GetNode()->GetComponent<engine::CanvasGroup>();
    EXPECT_TRUE(group->Interactable());
    EXPECT_EQ(group->Alpha(), 1.f);
}

TEST_F(CashOutTest, FlagIsFetchedWhenTheCacheHoldsOnlyLogos) {
    engine::Sprite logo;
    logo.name = "https://cdn.invalid/pay/1.png";
    // Gives both countries a cache entry that holds a logo but no flag. A test for the mere
    // presence of an entry would take the flag as fetched and leave it out.
    earning->SpriteDataOf("XC").AddLogo(logo);
    earning->SpriteDataOf("XB").AddLogo(logo);
    WithdrawalInfoResponseData answer = Info({Provider(1, 1)});
    answer.data.nationalFlagUrl = "https://cdn.invalid/flags/XC.png";
    // XB appears only in the country list, so its flag can be asked for only by the prefetch that
    // walks the list.
    backend.countryList.Add(OneCountry("XB", "", "https://cdn.invalid/flags/XB.png"));
    OpenWith(answer);
    auto asked = [this](const std::string& url) {
        // Compares a part of the address, so additions before or after it make no difference.
        for (const std::string& one : server.asked)
            if (one.find(url) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(asked("flags/XC.png")) << "the screen's own flag";
    EXPECT_TRUE(asked("flags/XB.png")) << "the prefetch's flags";
    // The fetched list is kept with the shared reward data, where the region button can find it
    // later.
    EXPECT_EQ(earning->changeCountryListData.detail.size(), 1u);
    EXPECT_EQ(body->iconCountry->GetSprite(), nullptr) << "no picture came";
}

TEST_F(CashOutTest, FirstOpeningWritesTheTipPreferenceOnceWithTheRestOfItsFrame) {
    ASSERT_FALSE(prefs->HasKey(UIRBWithdrawCash::kTipPreference));
    backend.withdrawalInfo.Add(Info({Provider(1, 1)}));
    // An unwritten change from earlier in the frame. If Open committed the preferences itself,
    // this one would be written along with it and nothing would be pending afterwards.
    prefs->SetInt("changed earlier in the frame", 1);
    window->Open({}, {});
    // Read without a frame in between: the value is set inside Open and does not wait for the
    // answer.
    EXPECT_EQ(prefs->GetInt(UIRBWithdrawCash::kTipPreference), 1);
    EXPECT_TRUE(prefs->HasPendingChanges()) << "committed in the middle of a frame, with part of it";
    Seconds(0.5);
    EXPECT_FALSE(prefs->HasPendingChanges()) << "the frame's end writes it";
    // A value the screen does not write, so a second write would be seen as the 7 disappearing.
    prefs->SetInt(UIRBWithdrawCash::kTipPreference, 7);
    OpenWith(Info({Provider(1, 1)}));
    EXPECT_EQ(prefs->GetInt(UIRBWithdrawCash::kTipPreference), 7);
}

TEST(CashOutAmount, TypedAmountMustBeAWholeNumberWithinTheBalance) {
    struct Case {
        const char* typed;
        float balance;
        CustomAmountFault fault;
    };
    // The balance itself is allowed and one more is not. "1e3" would fit into 5000, so it can only
    // fail for its form. 3000000000 lies within its balance but above the largest 32-bit int, and
    // must be reported as out of range, not wrap round.
    for (auto [typed, balance, fault] : {Case{"7", 20, CustomAmountFault::None},
                                         {"20", 20, CustomAmountFault::None},
                                         {"21", 20, CustomAmountFault::OutOfRange},
                                         {"2.5", 20, CustomAmountFault::NotWhole},
                                         {"7a", 20, CustomAmountFault::NotWhole},
                                         {"1e3", 5000, CustomAmountFault::NotWhole},
                                         {"3000000000", 4e9f, CustomAmountFault::OutOfRange}})
        EXPECT_EQ(CheckCustomAmount(typed, balance).fault, fault) << typed;
    // Blanks around the number are ignored.
    EXPECT_EQ(CheckCustomAmount(" 12 ", 20).amount, 12);
}

TEST(CashOutColour, HexTextBecomesAnOpaqueColourAndAnythingElseGrey) {
    const glm::vec4 grey(0.705f, 0.705f, 0.705f, 1.f);
    // FF is 255 of 255 and gives 1, 80 is 128 of 255, and 00 gives 0; alpha is set to 1.
    EXPECT_EQ(UIRBWithdrawCash::htmlToColor("#FF8000"), glm::vec4(1.f, 128 / 255.f, 0.f, 1.f));
    EXPECT_EQ(UIRBWithdrawCash::htmlToColor("#ff8000"), UIRBWithdrawCash::htmlToColor("#FF8000"));
    // In turn: no hash sign, five digits, seven digits, nothing at all, and letters that are not
    // hexadecimal.
    for (const char* odd : {"FF8000", "#FF800", "#FF80000", "", "#GG0000"})
        EXPECT_EQ(UIRBWithdrawCash::htmlToColor(odd), grey) << odd;
}

}  // namespace

TEST_F(CashOutTest, UnreadableAnswersCountAsNoneAndLeaveTheScreenUsable) {
    Unreadable garbled(backend);
    earning->httpWrapper = &garbled;

    // The withdrawal info: nothing shows and the overlay goes, and the next opening works.
    garbled.info = true;
    window->Open({}, {});
    Seconds(0.5);
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(Loading());
    garbled.info = false;
    OpenWith(Info({Provider(1, 2)}));
    ASSERT_TRUE(Shown());
    EXPECT_EQ(Cells().size(), 2u);

    // The country list behind the region button: the button asks again on the next press.
    earning->changeCountryListData.detail.clear();
    garbled.countries = true;
    body->OnButtonClickSwitch();
    Seconds(0.5);
    EXPECT_FALSE(Loading());
    EXPECT_FALSE(windows->IsWindowOpen<UISwitchRegin>());
    garbled.countries = false;
    // Queued only now, since the garbled call did not take an answer from the backend.
    backend.countryList.Add(OneCountry("XC", "Xland"));
    body->OnButtonClickSwitch();
    Seconds(0.5);
    ASSERT_TRUE(windows->IsWindowOpen<UISwitchRegin>());
    UISwitchRegin* regions = windows->GetWindow<UISwitchRegin>();

    // The change itself: refused, the window stays and its confirm sends again.
    garbled.change = true;
    regions->OnButtonClickConfirm();
    Seconds(0.5);
    EXPECT_FALSE(Loading());
    // The window has to survive the failed change, because the same confirm button is used for the
    // second try.
    EXPECT_TRUE(regions->GetNode()->ActiveSelf());
    garbled.change = false;
    ChangeCountryResponseData changed;
    changed.code = "2000";
    backend.changeCountry.Add(changed);
    // An accepted change makes the cash-out screen ask again. Three options instead of the earlier
    // two show that this second answer was drawn.
    backend.withdrawalInfo.Add(Info({Provider(1, 3)}));
    regions->OnButtonClickConfirm();
    Seconds(0.5);
    // The backend saw only the second confirm; the first was answered by the wrapper.
    EXPECT_EQ(backend.countryChanges.size(), 1u);
    EXPECT_EQ(Cells().size(), 3u) << "the accepted change refreshed the screen";
    // The wrapper is a local object that ends with this test, so the pointer goes back to the
    // fixture's backend first.
    earning->httpWrapper = &backend;
}

TEST_F(CashOutTest, TheAdAndHelpButtonsStayHiddenAndTheirTapsDoNothing) {
    OpenWith(Info({Provider(1, 2)}, 50, 20));
    ASSERT_EQ(Cells().size(), 2u);
    // With an option chosen that the balance covers, a tap that led to a withdrawal would open the
    // form, and one that was merely refused would raise a toast.
    Cells()[0]->Toggle()->SetIsOn(true);
    for (const char* name : {"btnAd", "btnWithdrawHelp"}) {
        engine::Node* node = body->GetNode()->FindDeep(name);
        ASSERT_NE(node, nullptr) << name;
        EXPECT_FALSE(node->ActiveSelf()) << name;
        // Calls the handler directly, so it is checked apart from the button being hidden.
        body->OnBtnClick(node->GetComponent<engine::Button>());
        EXPECT_TRUE(Toasts().empty()) << name;
        EXPECT_EQ(Form(), nullptr) << name;
    }
    // The withdraw button beside them still opens the form for the chosen option.
    body->OnBtnClick(body->GetNode()->FindDeep("btnWithdrawCash")->GetComponent<engine::Button>());
    EXPECT_NE(Form(), nullptr);
}

// The cash-out form in a game canvas over a scripted backend: which inputs show for a provider,
// what an order carries, one order per press, the windows that follow an order, and the earning-off
// and lost-answer roads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ui_layer_collect.h"
#include "app/ui_manager.h"
#include "backend/os_data_manager.h"
#include "backend/os_game_manager.h"
#include "engine/ui/input_field.h"
#include "home/daily_window_registration.h"
#include "rewards/rewards_registration.h"
#include "rewards/ui_pop_withdraw_referral.h"
#include "rewards/ui_rb_withdraw.h"
#include "rewards/ui_withdraw_success.h"
#include "rewards/uisdk_rb_msg_tip.h"
#include "rewards/uisdk_rb_tips_ctr.h"
#include "rewards/withdraw_form_registration.h"
#include "support/reward_scene_fixture.h"
#include "support/scripted_backend.h"
#include "ui_kit/lists/display_list.h"
#include "ui_kit/tabs/tab_components.h"
#include "utils/i18n/i18n.h"

namespace {

using engine::Node;

void RegisterFormWindows() {
    RegisterRewardsComponents();
    RegisterHomeDailyWindowComponents();
    KluvUI::RegisterUiKitListComponents();
    RegisterUiKitTabComponents();
    RegisterRewardsWithdrawFormComponents();
}

// An input type of "EMAIL" gives the caption "Account of EMAIL", so a test can tell which
// description a row took. An empty fullName or document leaves those rows out; the tests pass "t"
// to require them. Document types matter only along with a required document.
PaymentProviders Provider(std::string inputType, std::string fullName = "", std::string document = "",
                          std::vector<DocumentType> types = {}) {
    PaymentProviders provider;
    provider.id = 7;
    provider.name = "Acorn Pay";
    provider.logoUrl = "https://logos.example/acorn.png";
    provider.inputParams.accountNo = {inputType, "Account of " + inputType};
    provider.inputParams.fullName = {fullName, "Your name"};
    provider.inputParams.document.require = document;
    provider.inputParams.document.documentId = {"NUMBER", "Id number"};
    provider.inputParams.document.documentType = std::move(types);
    return provider;
}

// The default currency has no phone prefix of its own; the prefix test passes "BRL" to get one.
// The id 31 and type 1 come back in the order checks.
PaymentProviderItem Item(std::string currency = "BRP") {
    PaymentProviderItem item;
    item.id = 31;
    item.coin = 1500;
    item.amount = 7.5f;
    item.currencyCode = std::move(currency);
    item.type = 1;
    return item;
}

// The form takes this code as success: it closes and one of the two follow-up windows opens.
WithdrawalResponseData Accepted() {
    WithdrawalResponseData answer;
    answer.code = "2000";
    return answer;
}

// An answer that did arrive but says no. It leaves the form open and the balances alone, unlike
// AddNone, where no answer comes at all.
WithdrawalResponseData Refused() {
    WithdrawalResponseData answer;
    answer.code = "5000";
    return answer;
}

class WithdrawFormTest : public test_support::RewardSceneTest {
protected:
    void SetUp() override {
        StartRewardScene(
            R"("rewards/ui_rb_withdraw", "rewards/ui_withdraw_success", "rewards/ui_pop_withdraw_referral")",
            &RegisterFormWindows);
        // The scripted backend and an icon folder under the test's own root are set before Settle,
        // so calls made from then on go to the script.
        earning->httpWrapper = &backend;
        earning->iconFolder = root / "icons";
        Settle();
        // The scene's list names only the three windows. The toast controller is placed
        // separately, because the form reports its results through toasts.
        UILayerCollect::PlaceTemplate("rewards/sdk_rb_tips_ctr", engine->Scenes().FindNode("Canvas"), true);
        Seconds(1.0 / 60);
        ASSERT_NE(UISDKRBTipsCtr::I(), nullptr);
        // The form is open but not yet filled; each test calls Open for that.
        form = UIManager::Instance()->OpenWindow<UIRBWithdraw>();
        ASSERT_NE(form, nullptr);
    }

    // Fills the same form anew each time, so a test may call it again to change the provider
    // without closing the window.
    void Open(const PaymentProviders& provider, PaymentProviderItem item = Item()) {
        form->Init("BRP 12.5", "1500", provider, std::move(item), "XB", 0);
    }
    // Rows by index: 0 text, 1 phone, 2 e-mail, 3 number, 4 full name, 5 document type, 6 document
    // id. The first four are alternatives for the account, the last three are added on demand.
    Node* Row(int index) const { return form->accountTypeRoot->GetChild(static_cast<size_t>(index)); }
    engine::InputField* Input(int row) const {
        return Row(row)->GetComponentInChildren<engine::InputField>(true);
    }
    // The caption is the row's first child, so this depends on the order of children in the
    // template.
    std::string Label(Node* row) const { return row->GetChild(0)->GetComponent<engine::TextLabel>()->Text(); }
    std::vector<int> ShownRows() const {
        std::vector<int> shown;
        for (int i = 0; i < 7; ++i)
            if (Row(i)->ActiveSelf()) shown.push_back(i);
        return shown;
    }
    // The id field sits inside whichever child the switch has current, so it is looked up on each
    // call and not kept across an Open.
    engine::InputField* DocumentIdInput() const {
        return form->uISwitchChild->GetCurrentChild()->GetComponentInChildren<engine::InputField>(true);
    }
    /// Presses send and lets the scripted answer arrive.
    void Send() {
        form->OnButtonClickWithdrawal();
        // Three frames, 0.05 s, for a queued answer to come back. The answer has to be added to
        // the script before Send.
        Seconds(3.0 / 60);
    }
    std::vector<std::string> Toasts() const {
        std::vector<std::string> texts;
        for (Node* toast : UISDKRBTipsCtr::I()->trsRoot->Children())
            if (auto* tip = toast->GetComponent<UISDKRBMsgTip>()) texts.push_back(tip->txtInfo->Text());
        return texts;
    }
    // Compares whole texts; a toast that merely contains the text does not count.
    bool Toasted(const std::string& text) const {
        for (const std::string& shown : Toasts())
            if (shown == text) return true;
        return false;
    }
    // Expected texts come from the loaded word table, so rewording an entry does not break these
    // tests.
    static std::string Word(const char* key) { return KluvUtils::I18n::I18N::I().GetValue(key); }

    // Earning keeps a plain pointer to this member, set in SetUp.
    test_support::ScriptedBackend backend;
    UIRBWithdraw* form = nullptr;
};

TEST_F(WithdrawFormTest, ShowsOneAccountInputByTypeAndSendsItAsTheAccount) {
    struct Case {
        const char* inputType;
        int row;
    };
    // "IBAN" and the empty type have no row of their own and fall back to the text input.
    const Case cases[] = {{"TEXT", 0},   {"PHONE_NUMBER", 1}, {"EMAIL", 2},
                          {"NUMBER", 3}, {"IBAN", 0},         {"", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.inputType);
        Open(Provider(c.inputType));
        EXPECT_EQ(ShownRows(), std::vector<int>{c.row});
        EXPECT_EQ(Label(Row(c.row)), std::string("Account of ") + c.inputType);
        Input(c.row)->SetText("12345");
        // A refusal keeps the form open, so the next case can go on with the same window; an
        // accepted order would close it.
        backend.withdrawal.Add(Refused());
        Send();
        ASSERT_FALSE(backend.orders.empty());
        EXPECT_EQ(backend.orders.back().accountNo, "12345");
        EXPECT_EQ(backend.orders.back().email, "") << "an e-mail account still travels as the account";
    }
    // A provider that describes no inputs at all still gets the text input, under our own caption.
    Open(PaymentProviders{});
    EXPECT_EQ(ShownRows(), std::vector<int>{0});
    EXPECT_EQ(Label(Row(0)), Word("form_account"));
}

TEST_F(WithdrawFormTest, RequiredNameAndDocumentMustBeFilled) {
    // All optional parts at once: account, name, document type and document id, hence rows 0, 4, 5
    // and 6.
    Open(Provider("TEXT", "t", "t", {{"Passport", "PASS"}, {"Identity card", "ID"}}));
    EXPECT_EQ(ShownRows(), (std::vector<int>{0, 4, 5, 6}));
    Input(0)->SetText("acc-1");
    form->OnButtonClickWithdrawal();
    EXPECT_TRUE(Toasted(Word("verify_your_account"))) << "empty name and id";
    form->fullName->SetText("Ana Lima");
    // The name is filled by now, so the spaces in the id are the only thing left to stop the
    // order.
    DocumentIdInput()->SetText("   ");
    form->OnButtonClickWithdrawal();
    // Frames run before the check, so an order sent with a delay would be noticed as well.
    Seconds(3.0 / 60);
    EXPECT_TRUE(backend.orders.empty()) << "spaces are no document id";

    DocumentIdInput()->SetText("99812");
    backend.withdrawal.Add(Refused());
    Send();
    ASSERT_EQ(backend.orders.size(), 1u);
    const WithdrawalRequestData& order = backend.orders[0];
    EXPECT_EQ(order.accountNo, "acc-1");
    EXPECT_EQ(order.fullName, "Ana Lima");
    EXPECT_EQ(order.documentId, "99812");
    // The dropdown was not touched, so the first type counts, and the order carries its code
    // "PASS" and not the caption "Passport".
    EXPECT_EQ(order.documentType, "PASS");
    EXPECT_EQ(order.paymentProviderId, 7);
    EXPECT_EQ(order.paymentProviderItemId, 31);
    EXPECT_EQ(order.withdrawalType, 1);

    // A required document without types: the id row only, and no type is sent.
    Open(Provider("TEXT", "", "t"));
    EXPECT_EQ(ShownRows(), (std::vector<int>{0, 6}));
    Input(0)->SetText("acc-2");
    DocumentIdInput()->SetText("5");
    backend.withdrawal.Add(Refused());
    Send();
    ASSERT_EQ(backend.orders.size(), 2u);
    EXPECT_EQ(backend.orders[1].documentType, "");
    EXPECT_EQ(backend.orders[1].fullName, "");
}

TEST_F(WithdrawFormTest, PhonePrefixFollowsTheCurrencyAndFallsBackToTheTemplate) {
    engine::TextLabel* prefix = form->phoneNum.Get();
    // Read before the first Open, because filling the form for a phone provider may overwrite this
    // label.
    const std::string templateText = prefix->Text();
    Open(Provider("PHONE_NUMBER"), Item("BRL"));
    EXPECT_EQ(prefix->Text(), "+55");
    // This currency has no prefix. Coming right after "BRL", it would show a "+55" left over from
    // the provider before.
    Open(Provider("PHONE_NUMBER"), Item("BRP"));
    EXPECT_EQ(prefix->Text(), templateText) << "not the last provider's prefix";
    EXPECT_EQ(UIRBWithdraw::PhonePrefix("RUB"), "+7");
    EXPECT_EQ(UIRBWithdraw::PhonePrefix("IDR"), "+62");
}

TEST_F(WithdrawFormTest, RepeatedPressesWhileAnOrderIsOnItsWayMakeOneOrder) {
    Open(Provider("TEXT"));
    Input(0)->SetText("acc");
    // The answer is queued but kept back, so the first order stays under way through all three
    // presses and the six frames they take.
    backend.withdrawal.held = true;
    backend.withdrawal.Add(Refused());
    for (int i = 0; i < 3; ++i) {
        form->OnButtonClickWithdrawal();
        Seconds(2.0 / 60);
    }
    EXPECT_EQ(backend.withdrawal.calls, 1);
    // The answer goes out only now; the frames that follow deliver it and free the form for
    // another press.
    backend.withdrawal.held = false;
    Seconds(3.0 / 60);
    EXPECT_TRUE(Toasted("Withdrawal fail"));
    EXPECT_TRUE(form->GetNode()->ActiveSelf()) << "a refused order leaves the form open for another try";

    // Once the answer is in, another press is another order.
    backend.withdrawal.Add(Refused());
    Send();
    EXPECT_EQ(backend.withdrawal.calls, 2);
}

TEST_F(WithdrawFormTest, AnOrderCarriesOnlyWhatTheShownInputsHold) {
    // Fills name, document type and id for the first provider without sending, so the form holds
    // values that the second provider does not ask for.
    Open(Provider("TEXT", "t", "t", {{"Passport", "PASS"}}));
    Input(0)->SetText("first-account");
    form->fullName->SetText("First Payee");
    DocumentIdInput()->SetText("111");

    // Another provider without name or document: nothing typed for the first goes along.
    Open(Provider("TEXT"));
    EXPECT_EQ(Input(0)->Text(), "") << "every input starts empty for the new provider";
    Input(0)->SetText("second-account");
    backend.withdrawal.Add(Refused());
    Send();
    ASSERT_EQ(backend.orders.size(), 1u);
    // The new account goes out, while name, id and type are empty although all three were filled
    // or chosen before.
    EXPECT_EQ(backend.orders[0].accountNo, "second-account");
    EXPECT_EQ(backend.orders[0].fullName, "");
    EXPECT_EQ(backend.orders[0].documentId, "");
    EXPECT_EQ(backend.orders[0].documentType, "");
}

TEST_F(WithdrawFormTest, ASecondTryTakesTheDocumentTypeTheChoiceShows) {
    Open(Provider("TEXT", "", "t", {{"Passport", "PASS"}, {"Tax number", "TAX"}}));
    Input(0)->SetText("acc");
    DocumentIdInput()->SetText("42");
    // Picks the second type. The untouched default would send "PASS", so "TAX" proves that the
    // choice itself was read.
    form->dropdown->SetValue(1);
    backend.withdrawal.Add(Refused());
    Send();
    // The second press changes nothing in the form, so the type must be read from the dropdown
    // again for each order.
    backend.withdrawal.Add(Refused());
    Send();
    ASSERT_EQ(backend.orders.size(), 2u);
    EXPECT_EQ(backend.orders[0].documentType, "TAX");
    EXPECT_EQ(backend.orders[1].documentType, "TAX") << "the failed answer cleared the collected type";
}

TEST_F(WithdrawFormTest, SuccessfulOrdersAlternateSuccessWindowAndReferral) {
    ProductReferralListData lists;
    // Gives the referral window one product to offer.
    lists.withdrawalPopUpProducts.push_back(
        {"com.example.berry", "Berry Dash", "", "https://store.example/berry", "Run"});
    earning->productDataList = lists;
    // The stored count decides the turn. From 0 the first order shows the success window and makes
    // it 1, the second shows the referral and sets it back to 0, the third starts over.
    OSDataManager::I().SetWithdrawalCount(0);
    // Both windows are fetched before the first order, so the loop can ask either one whether it
    // is showing.
    auto* success = UIManager::Instance()->GetWindow<UIWithdrawSuccess>(false);
    auto* referral = UIManager::Instance()->GetWindow<UIPopWithdrawReferral>(false);
    int* refreshes = Count(KluvEvents::OSEvents::ChangeCountryRefresh);

    const bool successShown[] = {true, false, true};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // An accepted order closes the form, so each round opens the window again before filling
        // it.
        UIManager::Instance()->OpenWindow<UIRBWithdraw>();
        Open(Provider("TEXT"));
        Input(0)->SetText("acc");
        backend.withdrawal.Add(Accepted());
        Send();
        EXPECT_TRUE(Toasted(Word("Withdrawal_successful")));
        // Leaves time for the form to close and the window after it to open.
        Seconds(1);
        EXPECT_FALSE(form->GetNode()->ActiveSelf()) << "the form closed";
        EXPECT_EQ(success->GetNode()->ActiveSelf(), successShown[i]);
        EXPECT_EQ(referral->GetNode()->ActiveSelf(), !successShown[i]);
        EXPECT_EQ(OSDataManager::I().WithdrawalCount(), successShown[i] ? 1 : 0);
        // Both are hidden by hand, so the next round sees only what its own order opens.
        success->GetNode()->SetActive(false);
        referral->GetNode()->SetActive(false);
    }
    // One refresh for each accepted order, whichever window followed it.
    EXPECT_EQ(*refreshes, 3);
}

TEST_F(WithdrawFormTest, WithEarningOffNothingIsSentAndTheNoticeComesAfterTwoToFiveSeconds) {
    SetEarning(false);
    Open(Provider("TEXT"));
    Input(0)->SetText("acc");
    // No answer is queued, since no order may reach the backend. The second press comes in the
    // same frame, while the first is still waiting for its notice.
    form->OnButtonClickWithdrawal();
    form->OnButtonClickWithdrawal();
    // Just short of the two seconds that are the earliest time for the notice.
    Seconds(1.95);
    EXPECT_FALSE(Toasted(Word("adErr")));
    Seconds(3.1);
    EXPECT_EQ(Toasts(), std::vector<std::string>{Word("adErr")}) << "one notice for two presses";
    EXPECT_EQ(backend.withdrawal.calls, 0);
    EXPECT_TRUE(form->GetNode()->ActiveSelf());
}

TEST_F(WithdrawFormTest, AnOrderWithoutAnAnswerHasTheBalancesFetchedAgain) {
    int* refreshes = Count(KluvEvents::OSEvents::ChangeCountryRefresh);
    Open(Provider("TEXT"));
    Input(0)->SetText("acc");
    backend.withdrawal.Add(Refused());
    Send();
    EXPECT_EQ(*refreshes, 0) << "a refusal changed nothing on the server";
    // Without an answer the form cannot know whether the server took the order, so the balances
    // are asked for again. For the player it still counts as a failure.
    backend.withdrawal.AddNone();
    Send();
    EXPECT_EQ(*refreshes, 1);
    EXPECT_TRUE(Toasted("Withdrawal fail"));
    EXPECT_TRUE(form->GetNode()->ActiveSelf());
}

// Goes through a refused, a lost and an accepted order, since each outcome takes its own road
// through the form. The accepted one comes last because it closes the form.
TEST_F(WithdrawFormTest, PayeeDataNeverReachesTheLog) {
    Open(Provider("TEXT", "t", "t", {{"Passport", "PASS"}}));
    Input(0)->SetText("ACCT-7731");
    form->fullName->SetText("Zelda Quartermain");
    DocumentIdInput()->SetText("DOC-55190");
    backend.withdrawal.Add(Refused());
    Send();
    backend.withdrawal.AddNone();
    Send();
    backend.withdrawal.Add(Accepted());
    Send();
    Seconds(1);
    // Three orders prove that the payee data really was sent each time, so its absence from the
    // log means something.
    ASSERT_EQ(backend.orders.size(), 3u);
    // This must be found, which shows that the log is being captured; otherwise the searches below
    // would pass on an empty log.
    EXPECT_TRUE(Logged("inputParams")) << "the provider's input description is logged";
    // The first name alone is searched for, so a name logged only in part is caught too.
    for (const char* secret : {"ACCT-7731", "Zelda", "DOC-55190"}) EXPECT_FALSE(Logged(secret)) << secret;
}

}  // namespace

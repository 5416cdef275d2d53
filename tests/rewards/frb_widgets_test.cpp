// The simulated balance's widgets, from their shipped templates: the balance label, the bar and the
// gain effect of the top-area widget, the withdraw window it opens, and the simulated cash-out
// panel with its option cells.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "engine/fx/fx_components.h"
#include "engine/fx/particle_system.h"
#include "engine/scene/scene_loader.h"
#include "engine/ui/toggle.h"
#include "home/daily_window_registration.h"
#include "rewards/cash_offer_registration.h"
#include "rewards/frb/frb_account_manager.h"
#include "rewards/frb/frb_data_config.h"
#include "rewards/frb/frb_data_design.h"
#include "rewards/frb/frb_info_root.h"
#include "rewards/frb/frb_registration.h"
#include "rewards/frb/ui_f_withdraw_cash_root.h"
#include "rewards/frb/ui_frb_withdraw.h"
#include "rewards/frb/ui_frb_withdraw_cash_item.h"
#include "rewards/uisdk_fly_tip_root.h"
#include "support/reward_scene_fixture.h"
#include "support/template_sprites.h"

namespace {

using engine::Node;
using KluvEvents::GlobalEvent;
using KluvEvents::OSEvents;

// SetUp passes this to StartRewardScene as a callback. A component type used by the four templates
// has to be registered here, or its lookup with GetComponent has nothing to find.
void RegisterFrbWidgets() {
    engine::RegisterFxComponents();
    RegisterHomeDailyWindowComponents();
    RegisterRewardsCashOfferComponents();
    RegisterRewardsFrbComponents();
}

// Both halves of the template test read this list, the build check and the sprite check, so a path
// added here is covered by both.
const char* const kTemplates[] = {"rewards/frb/frb_info_root", "rewards/frb/ui_frb_withdraw",
                                  "rewards/frb/ui_f_withdraw_cash_root",
                                  "rewards/frb/parts/frb_withdraw_cash_item"};

class FrbWidgetsTest : public test_support::RewardSceneTest {
protected:
    // Settle comes before the search for the canvas, so the roots are read from a scene that has
    // finished starting.
    void SetUp() override {
        StartRewardScene(R"("rewards/frb/ui_frb_withdraw")", &RegisterFrbWidgets);
        Settle();
        for (Node* each : engine->Scenes().Active().Roots())
            if (each->Name() == "Canvas") canvas = each;
        // A fatal failure in SetUp makes gtest skip the test body, which is why the tests use
        // canvas without checking it.
        ASSERT_NE(canvas, nullptr);
    }

    /// The account started from a record holding `balance`, as start-up would from a save.
    static void Load(int balance) {
        // The order mirrors a start-up: configuration, the saved record, the design data, then
        // InitEnd to finish. Load(2500) passes the record {"balance": 2500}. A later call replaces
        // the balance, which the table of cases below relies on.
        FRBDataConfig::I().InitBegin();
        FRBAccountManager::I().InitBegin("{\"balance\": " + std::to_string(balance) + "}");
        FRBDataDesign::I().InitBegin("");
        FRBAccountManager::I().InitEnd();
    }
    // Puts a new widget under the canvas and runs two frames so that it can start and draw its
    // balance. It uses EXPECT because ASSERT can't be used in a function that returns a value.
    // Each call overwrites the widget field, and the helpers below read through that field, so
    // they need this call first.
    FRBInfoRoot* StartWidget() {
        Node* node = engine::Instantiate("rewards/frb/frb_info_root", canvas);
        EXPECT_NE(node, nullptr);
        widget = node ? node->GetComponent<FRBInfoRoot>() : nullptr;
        Seconds(2.0 / 60);
        return widget;
    }
    std::string Label() const { return widget->txtFRB->Text(); }
    float Bar() const { return widget->bar->FillAmount(); }
    Node* Tip() const { return widget->goFlyTipRoot.Get(); }
    std::string TipText() const { return Tip()->GetComponent<UISDKFlyTipRoot>()->txtInfo->Text(); }
    // A node without a particle system counts as not bursting.
    bool Bursting() const {
        auto* system = widget->goMoneyBomb->GetComponent<engine::ParticleSystem>();
        return system && system->IsAlive();
    }
    // Gives null when the name is not found or its node has no button. Callers use the result
    // directly, so a renamed button in a template breaks them.
    static engine::Button* ButtonOf(Node* root, const char* name) {
        Node* node = root->FindDeep(name, true);
        return node ? node->GetComponent<engine::Button>() : nullptr;
    }

    Node* canvas = nullptr;
    FRBInfoRoot* widget = nullptr;
};

TEST_F(FrbWidgetsTest, TheTemplatesBuildWithoutProblemsAndTheirPicturesAreAtlasFrames) {
    for (const char* path : kTemplates) {
        // Cleared on each pass, so a reported problem belongs to the template named in the
        // message.
        engine::Problems::Clear();
        EXPECT_NE(engine::Instantiate(path, canvas), nullptr) << path;
        Seconds(2.0 / 60);
        std::vector<std::string> problems;
        // No GL context here: pictures are checked against the built atlases below.
        for (const std::string& problem : engine::Problems::All())
            if (problem.find("atlas") == std::string::npos) problems.push_back(problem);
        // Comparing whole lists, not just emptiness, makes a failure print the problems
        // themselves.
        EXPECT_EQ(problems, std::vector<std::string>{}) << path;
    }
    // Without the variable only the picture check is skipped; the build checks above have already
    // run.
    const char* build = std::getenv("TJ_BUILD_DIR");
    if (!build) GTEST_SKIP() << "TJ_BUILD_DIR names the build with the atlases";
    std::set<std::string> sprites;
    // Three parent steps lead from this source file through tests/rewards and tests to the project
    // root, where the templates folder is looked up.
    test_support::CollectTemplateSprites(
        std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "assets/templates",
        kTemplates, sprites);
    EXPECT_EQ(test_support::MissingAtlasFrames(sprites, build), std::vector<std::string>{});
}

TEST_F(FrbWidgetsTest, TheWidgetShowsTheBalanceFillsTheBarAndCelebratesEachChangeOnce) {
    struct Case {
        int balance;
        const char* label;
        float bar;
        const char* window;
    };
    // Only the first entry names Case, and the other braces take their type from it. The goal is
    // 10000, so 2500 fills 0.25 of the bar. 12000 would be 1.2 and is held at 1, while the
    // window's text keeps the real 12000/10000.
    for (auto [balance, label, bar, window] : {Case{2500, "$2500", 0.25f, "2500/10000"},
                                               {12000, "$12000", 1.f, "12000/10000"},
                                               {0, "$0", 0.f, "0/10000"}}) {
        // The balance is loaded before the widget exists, because the widget takes it over while
        // starting.
        Load(balance);
        StartWidget();
        EXPECT_EQ(OSRpCtr::I()->trsFRedBagRoot.Get(), widget->trsFRedBagRoot.Get())
            << "flights land on its icon";
        EXPECT_FALSE(widget->isFirst);
        EXPECT_EQ(Label(), label);
        EXPECT_FLOAT_EQ(Bar(), bar) << balance;
        // A new widget starts from 0: a loaded balance is celebrated in full, an empty one not at all.
        EXPECT_EQ(Tip()->ActiveSelf(), balance != 0) << balance;
        EXPECT_EQ(Bursting(), balance != 0) << balance;
        if (balance != 0) EXPECT_EQ(TipText(), "+" + std::to_string(balance));

        // Calls the handler directly instead of pressing the button, so the click relay and its
        // delay play no part here.
        widget->OnBtnClick(ButtonOf(widget->GetNode(), "btnWithdraw"));
        auto* withdraw = UIManager::Instance()->GetWindow<UIFRBWithdraw>(true);
        ASSERT_NE(withdraw, nullptr);
        EXPECT_EQ(withdraw->barTxt->Text(), window);
        EXPECT_FLOAT_EQ(withdraw->bar->FillAmount(), bar);
        // The next pass needs a fresh widget that again counts its gain from 0. From here until
        // StartWidget runs, the widget field points at a destroyed node.
        engine::Destroy(widget->GetNode(), true);
    }

    Load(2500);
    StartWidget();
    // Lets the tip of the first 2500 run out. Otherwise the check after the refresh couldn't tell
    // an old tip from a new one.
    Seconds(1.2);
    ASSERT_FALSE(Tip()->ActiveSelf());
    GlobalEvent::Dispatcher(OSEvents::FRB_Refresh);
    EXPECT_FALSE(Tip()->ActiveSelf()) << "the same balance again plays nothing";
    EXPECT_EQ(Label(), "$2500");

    // The tip shows the change and the label the total: 2500 + 2500 reads $5000 with a tip of
    // +2500, and the bar stands at 5000/10000.
    FRBAccountManager::I().AddValue(2500, E_FRBTrendValue::Normal);
    GlobalEvent::Dispatcher(OSEvents::FRB_Refresh);
    EXPECT_EQ(Label(), "$5000");
    EXPECT_FLOAT_EQ(Bar(), 0.5f);
    ASSERT_TRUE(Tip()->ActiveSelf());
    EXPECT_EQ(TipText(), "+2500");

    Seconds(1.2);
    // Clearing drops the balance from 5000 to 0, so the difference is -5000 and the minus sign
    // comes from the number itself.
    FRBAccountManager::I().Clear();
    GlobalEvent::Dispatcher(OSEvents::FRB_Refresh);
    EXPECT_EQ(Label(), "$0");
    ASSERT_TRUE(Tip()->ActiveSelf()) << "a fall shows too";
    EXPECT_EQ(TipText(), "-5000");
}

TEST_F(FrbWidgetsTest, WithEarningOffTheWidgetHidesAndStaysHidden) {
    Load(2500);
    // Earning must be off before the widget starts, since that is when it decides to hide.
    SetEarning(false);
    StartWidget();
    EXPECT_FALSE(widget->GetNode()->ActiveSelf());
    SetEarning(true);
    GlobalEvent::Dispatcher(OSEvents::FRB_Refresh);
    EXPECT_FALSE(widget->GetNode()->ActiveSelf()) << "hidden, it does not listen";
    // With 2500 loaded, a count still at 0 shows that neither the start nor the later refresh took
    // the balance over.
    EXPECT_EQ(widget->redbagNum, 0);
}

TEST_F(FrbWidgetsTest, TheWithdrawWindowOpensFromTheWidgetAndBothButtonsCloseIt) {
    StartWidget();
    EXPECT_EQ(Label(), "$0") << "nothing loaded: the dormant balance";
    EXPECT_EQ(Bar(), 0.f);
    Seconds(0.2);  // past the click relay's first tenth of a second
    ButtonOf(widget->GetNode(), "btnWithdraw")->Press();
    Seconds(0.1);
    ASSERT_TRUE(UIManager::Instance()->IsWindowOpen<UIFRBWithdraw>());
    auto* window = UIManager::Instance()->GetWindow<UIFRBWithdraw>(true);
    EXPECT_EQ(window->barTxt->Text(), "0/10000");

    for (const char* close : {"btnInComplete", "btnGain"}) {
        // The same window object serves both passes, so Init prepares it anew and the wait lets it
        // settle before the press.
        window->Init();
        Seconds(0.5);
        ButtonOf(window->GetNode(), close)->Press();
        Seconds(0.6);
        EXPECT_FALSE(window->GetNode()->ActiveSelf()) << close;
        // Undoes the hiding directly, so that the next button, and the check after the loop, start
        // from an active window.
        window->GetNode()->SetActive(true);
    }
    // Any other button leaves it open.
    window->Init();
    Seconds(0.5);
    Node* other = Node::Create("btnOther", window->GetNode());
    window->OnBtnClick(other->AddComponent<engine::Button>());
    // This is as long as the wait that saw the window hidden above, so a window still active now
    // has not started to leave.
    Seconds(0.6);
    EXPECT_TRUE(window->GetNode()->ActiveSelf());
}

TEST_F(FrbWidgetsTest, OptionColoursComeFromSevenCharacterHexAndGreyCellsCannotBeChosen) {
    struct Case {
        const char* html;
        glm::vec4 colour;
    };
    const glm::vec4 grey = UIFRBWithdrawCashItem::kBadColour;
    // A colour needs a leading # and exactly six hex digits in either case. #FF8000 splits into
    // FF, 80 and 00, which gives 255/255, 128/255 and 0, with alpha 1. A missing #, a wrong length
    // or a letter such as G gives the grey.
    for (auto [html, colour] : {Case{"#FF8000", {1.f, 128 / 255.f, 0.f, 1.f}},
                                {"#ff8000", {1.f, 128 / 255.f, 0.f, 1.f}},
                                {"#000000", {0.f, 0.f, 0.f, 1.f}},
                                {"FF8000", grey},
                                {"#FFF", grey},
                                {"#FF80001", grey},
                                {"", grey},
                                {"#GG8000", grey}}) {
        const glm::vec4 got = UIFRBWithdrawCashItem::htmlToColor(html);
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(got[i], colour[i], 1e-4f) << html << " part " << i;
    }
    // The table compares with the constant itself and would pass whatever its value, so its red
    // part is pinned here.
    EXPECT_NEAR(grey.r, 0.705f, 1e-6f);

    Node* cell = engine::Instantiate("rewards/frb/parts/frb_withdraw_cash_item", canvas);
    auto* item = cell->GetComponent<UIFRBWithdrawCashItem>();
    item->GrayState(true);
    EXPECT_FALSE(item->toggle->Interactable());
    EXPECT_EQ(item->txtValue->Color(), UIFRBWithdrawCashItem::kGrayText);
    // Switching back checks that both the toggle and the text colour are restored, not only set
    // once.
    item->GrayState(false);
    EXPECT_TRUE(item->toggle->Interactable());
    EXPECT_EQ(item->txtValue->Color(), UIFRBWithdrawCashItem::kNormalText);
}

TEST_F(FrbWidgetsTest, ThePanelOpensOnItsBalanceAndAChosenOptionReplacesTheRules) {
    Node* node = engine::Instantiate("rewards/frb/ui_f_withdraw_cash_root", canvas);
    auto* panel = node->GetComponent<UIFWithdrawCashRoot>();
    Seconds(2.0 / 60);
    panel->Open(false);
    EXPECT_FALSE(node->ActiveSelf());
    panel->RefreshBalance();
    // Turned off by hand so that the next refresh would have something to switch on. The panel is
    // closed, so it must leave the balance alone.
    panel->goBalanceRoot->SetActive(false);
    panel->RefreshBalance();
    EXPECT_FALSE(panel->goBalanceRoot->ActiveSelf()) << "a hidden panel shows nothing";

    panel->Open(true);
    EXPECT_TRUE(node->ActiveSelf());
    EXPECT_TRUE(panel->goBalanceRoot->ActiveSelf());
    EXPECT_FALSE(panel->goContent->ActiveSelf());
    EXPECT_FALSE(panel->trsExtraWithdrawRoot->ActiveSelf());
    EXPECT_EQ(panel->txtDesc->Text(), "");
    EXPECT_EQ(panel->GetSelectItem(), nullptr) << "only the hidden template, switched off";
    EXPECT_TRUE(panel->goRuleRoot->ActiveSelf());

    // Cells as a full cash-out would add them, beside a child that has no toggle at all.
    panel->goContent->SetActive(true);
    // Makes the search for the chosen cell pass over a child where GetComponent finds no toggle.
    Node::Create("divider", panel->goContent.Get());
    std::vector<Node*> cells;
    for (int i = 0; i < 3; ++i) {
        cells.push_back(engine::Clone(panel->goItem.Get(), panel->goContent.Get()));
        // The cloned template is switched off, so each copy has to be activated to count as a
        // cell.
        cells.back()->SetActive(true);
    }
    Seconds(2.0 / 60);
    panel->RefreshCondition();
    EXPECT_TRUE(panel->goRuleOne->ActiveSelf()) << "nothing chosen: the rules stay";
    // No refresh is called from here on. The toggle's own change has to reach the panel and hide
    // the rules.
    cells[1]->GetComponent<engine::Toggle>()->SetIsOn(true);
    EXPECT_EQ(panel->GetSelectItem(), cells[1]);
    for (Node* rule : {panel->goRuleSpecial.Get(), panel->goRuleOne.Get(), panel->goRuleRoot.Get(),
                       panel->goRuleTwo.Get(), panel->goRuleThree.Get()})
        EXPECT_FALSE(rule->ActiveSelf()) << rule->Name() << ": choosing an option calls the refresh";
    cells[2]->GetComponent<engine::Toggle>()->SetIsOn(true);
    EXPECT_EQ(panel->GetSelectItem(), cells[2]) << "the cells share one group";
    EXPECT_FALSE(cells[1]->GetComponent<engine::Toggle>()->IsOn());
    // Nothing is checked afterwards; the call only has to return with the divider and three cells
    // in place.
    panel->SetLayoutVertical();
}

}  // namespace

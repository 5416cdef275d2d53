// The prop buttons and the prop services: what a button shows, what a press does and costs.
#include "engine/platform/log.h"
#include "home/task_manager.h"
#include "level/prop_play.h"
#include "level/props/prop_services.h"
#include "level/props_fixture.h"

namespace {

// Presses real prop buttons on a started level and checks their labels, the stored counts and the
// use counters. Tests set the count through DataManager, create the button from its template and
// press it, either through its UI control or by calling PropClick. Much of the state lives in
// singletons and static hooks, so counters are compared with a value read beforehand and switches
// are put back. The table of prices, pictures and tips needs no board.
class PropButtonTest : public PropsTest {};

std::string Text(PropBtn* button) { return button->propNum.Get()->Text(); }

TEST_F(PropButtonTest, ButtonShowsCountPlusLockOrInfinity) {
    StartProps();
    struct Case {
        const char* button;
        E_PropType type;
        int count;
        bool infinite;
        std::string text;
        int badge;
    };
    // A badge of -1 means the badge is not checked. The case with -2 shows that a negative count
    // reads "+" just like zero, and the last one that infinity wins over a count of 0.
    for (const auto& [name, type, count, infinite, text, badge] :
         {Case{"prop_btn_knife", E_PropType::Knife, 3, false, "3", 1},
          {"prop_btn_rainbow", E_PropType::Rainbow, 0, false, "+", 0},
          {"prop_btn_bomb_circle", E_PropType::Bomb_Circle, -2, false, "+", 0},
          {"prop_btn_knife", E_PropType::Knife, 0, true, "∞", -1}}) {
        SetCount(type, count);
        // Shared by all buttons, and left true by the last case; the fixture's destructor turns it
        // off again.
        PropCtrl::I().IsInfiniteProp = infinite;
        PropBtn* button = Button(name);
        ASSERT_NE(button, nullptr);
        button->RefreshPropData();
        EXPECT_EQ(Text(button), text) << name << " at " << count;
        if (badge >= 0) EXPECT_EQ(button->numState.Get()->Index(), badge) << name;
        // The basic props are the player's from the first level on.
        EXPECT_FALSE(button->lockRoot.Get()->ActiveSelf()) << name;
        EXPECT_EQ(button->bgState.Get()->Index(), 1) << name;
        // Each case gets a fresh button, as the knife's appears twice in the table.
        engine::Destroy(button->GetNode());
    }
}

TEST_F(PropButtonTest, CountChangesRefreshTheButton) {
    StartProps();
    SetCount(E_PropType::Rainbow, 0);
    PropBtn* button = Button("prop_btn_rainbow");
    ASSERT_EQ(Text(button), "+");
    // RefreshPropData is not called here: the label has to follow from the count change alone,
    // which is why the button is created first.
    DataManager::I().PropDirty(E_PropType::Rainbow, 1, true);  // a purchase
    EXPECT_EQ(Text(button), "1");
}

TEST_F(PropButtonTest, PressUsesSpendsOneAndCountsOneUse) {
    StartProps();
    SetCount(E_PropType::Knife, 3);
    PropBtn* button = Button("prop_btn_knife");
    // Only the difference counts, since the quest total need not start at zero.
    const int uses = Quest("use_prop");
    const int32_t daily = TaskManager::I().Data().usePropNum;
    // Goes through the UI control, so the link from the control to the button's click handler is
    // tested as well.
    button->propBtn.Get()->Press();
    EXPECT_EQ(Count(E_PropType::Knife), 2);
    EXPECT_EQ(Text(button), "2");
    EXPECT_EQ(Quest("use_prop"), uses + 1);
    EXPECT_EQ(TaskManager::I().Data().usePropNum, daily + 1) << "the daily prop task counts it too";
    EXPECT_TRUE(button->GetNode()->GetComponent<PropItem>()->isDie()) << "the knife is cutting";
    EXPECT_TRUE(button->GetNode()->GetChild(0)->ActiveSelf()) << "its trigger glow is on";
}

TEST_F(PropButtonTest, RefusedOrEmptyPressesSpendAndCountNothing) {
    StartProps();
    PropBtn* button = Button("prop_btn_knife");
    std::vector<E_PropType> askedToBuy;
    // The hook is static while the lambda refers to a local vector, so the fixture's destructor
    // has to clear it before another test can press a button.
    PropBtn::openBuyWindow = [&](E_PropType type) { askedToBuy.push_back(type); };
    const int uses = Quest("use_prop");

    // Blocked by the level: nothing goes off, so nothing is spent or counted.
    SetCount(E_PropType::Knife, 2);
    bool blocked = true;
    // Captured by reference, so changing `blocked` later lifts the block without setting the link
    // again.
    PropPlay::links.isBlockClickProp = [&] { return blocked; };
    button->PropClick();
    EXPECT_EQ(Count(E_PropType::Knife), 2);
    EXPECT_FALSE(button->GetNode()->GetComponent<PropItem>()->isDie());
    blocked = false;

    // None left: the buy window is asked for instead.
    SetCount(E_PropType::Knife, 0);
    button->PropClick();
    // Exactly one request: the blocked press before it had two knives in stock and must not have
    // asked to buy.
    EXPECT_EQ(askedToBuy, std::vector<E_PropType>{E_PropType::Knife});
    EXPECT_EQ(Count(E_PropType::Knife), 0);

    // Once every order is full, a press does nothing at all.
    SetCount(E_PropType::Knife, 2);
    GameCtrl::I().isTaskComplete = true;
    button->PropClick();
    EXPECT_EQ(Count(E_PropType::Knife), 2);
    // GameCtrl is shared, so the flag must not stay set after this step.
    GameCtrl::I().isTaskComplete = false;

    // Compared once at the end, so it covers the blocked, the empty and the finished press
    // together.
    EXPECT_EQ(Quest("use_prop"), uses);
}

TEST_F(PropButtonTest, InfinitePropsAreUsedWithoutSpending) {
    StartProps();
    SetCount(E_PropType::Rainbow, 0);
    PropBtn* button = Button("prop_btn_rainbow");
    PropServices::SetInfiniteProp();
    // Checked before pressing, because with a count of 0 and no infinity the presses would lead to
    // the buy window instead of a use.
    ASSERT_TRUE(PropServices::InfiniteProp());
    const int uses = Quest("use_prop");
    button->PropClick();
    button->PropClick();
    EXPECT_EQ(Quest("use_prop"), uses + 2);
    PropServices::SetInfiniteProp();
    // Two uses from a count of 0 would have left -2 if they had been charged.
    EXPECT_EQ(Count(E_PropType::Rainbow), 0);
}

TEST_F(PropButtonTest, MissingActPoolIsReportedAndNothingIsSpentOrBlocked) {
    // Names the one pool to leave out, so the knife has no act item to take when pressed.
    StartProps("PropKnifeActItem");
    SetCount(E_PropType::Knife, 2);
    PropBtn* button = Button("prop_btn_knife");
    button->PropClick();
    EXPECT_EQ(Count(E_PropType::Knife), 2);
    // The failed press must not leave the button's item marked as busy.
    EXPECT_FALSE(button->GetNode()->GetComponent<PropItem>()->isDie());
    const auto& problems = engine::Problems::All();
    // Looks for the pool's name in the reports, so their exact wording may change freely.
    EXPECT_NE(
        std::find_if(problems.begin(), problems.end(),
                     [](const std::string& p) { return p.find("PropKnifeActItem") != std::string::npos; }),
        problems.end());
}

TEST(PropServicesTest, PricesPicturesAndTipsByKind) {
    struct Case {
        E_PropType type;
        int price;
        std::string sprite;
        std::string_view tip;
    };
    // Basic props cost 0 and have no tip. Bomb_line stands for a kind without an entry, which
    // gives 0 and empty strings.
    for (const auto& [type, price, sprite, tip] :
         {Case{E_PropType::Knife, 0, "props/knife", ""},
          {E_PropType::Position, 0, "props/position", ""},
          {E_PropType::GoldenShovel, 800, "props/item_1", "prop_tip_golden_shovel"},
          {E_PropType::CookPot, 1400, "props/item_4", "prop_tip_cook_pot"},
          {E_PropType::CandyJar, 1600, "props/item_5", "prop_tip_candy_jar"},
          {E_PropType::Bomb_line, 0, "", ""}}) {
        EXPECT_EQ(PropServices::GetPropPriceByType(type), price) << int(type);
        // The first argument becomes the part before the slash, so "props" with GoldenShovel gives
        // "props/item_1".
        EXPECT_EQ(PropServices::GetSpriteByType("props", type), sprite) << int(type);
        EXPECT_EQ(PropServices::TipKeyOf(type), tip) << int(type);
    }
}

}  // namespace

namespace {

TEST_F(PropButtonTest, PropBarAndActTemplatesLoadCleanly) {
    StartProps();
    // Cleared after the level is set up, so that the final check sees only problems from loading
    // and running the bar.
    engine::Problems::Clear();
    engine::Node* bar = engine::Instantiate("hud/prop_bar");
    ASSERT_NE(bar, nullptr);
    // Gives the buttons time to start, which is when they enter themselves in NodeRecordCtrl.
    Frames(2);
    // Stops here on a wrong number, because the loop and the checks after it index children 0 to
    // 3.
    ASSERT_EQ(bar->ChildCount(), 4u);
    // In the order of the bar's children; the checks by child index further down rely on the same
    // order.
    const E_PropType kinds[] = {E_PropType::Position, E_PropType::Bomb_Circle, E_PropType::Rainbow,
                                E_PropType::Knife};
    for (size_t i = 0; i < 4; ++i) {
        PropBtn* button = bar->GetChild(i)->GetComponent<PropBtn>();
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->e_PropType, kinds[i]);
        // The kind is stored twice on each node, in the button and in its PropItem, and the two
        // have to agree.
        EXPECT_EQ(button->GetNode()->GetComponent<PropItem>()->propType, kinds[i]);
        EXPECT_NE(button->propNum.Get(), nullptr);
    }
    // The buttons make themselves known to the props that start from them.
    EXPECT_EQ(NodeRecordCtrl::I().goPropPosition.Get(), bar->GetChild(0));
    EXPECT_EQ(NodeRecordCtrl::I().goPropBomb.Get(), bar->GetChild(1));
    EXPECT_EQ(NodeRecordCtrl::I().goPropRainbow.Get(), bar->GetChild(2));
    EXPECT_EQ(NodeRecordCtrl::I().goPropKnife.Get(), bar->GetChild(3));
    // The message after << is evaluated only when the check fails, so front() is never called on
    // an empty list.
    EXPECT_TRUE(engine::Problems::All().empty()) << engine::Problems::All().front();
}

}  // namespace

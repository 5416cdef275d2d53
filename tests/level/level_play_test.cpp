// Level play on a real board: taps, group collection, juice flights into the orders, refill, and
// what happens to work still under way when the next level starts.
#include <algorithm>
#include <set>

#include "app/app_registration.h"
#include "app/game_data.h"
#include "app/node_record_ctrl.h"
#include "app/ui_manager.h"
#include "engine/assets/resources.h"
#include "engine/fx/animator_controller.h"
#include "home/ui_pass_lv_amn.h"
#include "level/combo_tip.h"
#include "level/customer.h"
#include "level/level_play_fixture.h"
#include "level/s_task_info.h"
#include "utils/i18n/i18n.h"

namespace {

/// The overlay layer on which a cup in the world makes its count label.
void AddCountLayer() {
    // Tests that read a cup's txtNum call this before StartLevel, because the cups are set up
    // there and need the layer by then. Tests that skip it look at other parts of the cup only.
    engine::Node* layer = engine::Node::Create("fly");
    layer->EnsureRect();
    NodeRecordCtrl::I().fruitFlyRoot = layer;
}

// A group of one still scores, but starts no collection. The neighbour lies in reach and is of
// type 203, so the test also shows that a group is formed by kind and not by contact alone.
TEST_F(LevelPlayTest, SingleFruitShakesScoresOneAndStaysOnTheBoard) {
    StartLevel("101_5");
    Freeze();
    engine::Node* lone = Fruit(101, {0, -3, 0});
    Fruit(203, {1.1f, -3, 0});  // touching, but of another kind
    // The wobble moves the picture inside the fruit, so it is read from the picture's local
    // position. The fruit's own position would not tell.
    engine::Node* pic = Item(lone)->fruitPic.Get()->GetNode();
    Tap(lone);
    Frames(3);
    EXPECT_FALSE(Item(lone)->isDie());
    EXPECT_EQ(OnBoard(101), 1u);
    EXPECT_EQ(GameData::I().score(), GameData::I().ScoreGain(1));
    EXPECT_NE(pic->LocalPosition(), glm::vec3(0)) << "the picture wobbles";
    EXPECT_EQ(GameCtrl::I().FlightCount(), 0u);
    // -1 stands for no combo. After a collected group the same value is the group's size, as the 6
    // in the next test shows.
    EXPECT_EQ(GameCtrl::I().comboIndex(), -1);
}

TEST_F(LevelPlayTest, GroupIsCollectedOneFruitPerFrameAndFliesToItsOrder) {
    // The group of six earns a line bomb, which is counted through propNum at the end, so the bomb
    // pool is set up before play starts.
    AddBombPool();
    AddCountLayer();
    // The order for 101 is put second on purpose: units have to find their order by type, and
    // delivery into the first slot would show up as a wrong ownNum at index 0.
    StartLevel("203_3,101_12");
    Freeze();
    const std::vector<engine::Node*> row = Row(101, 6, {-3, -3, 0});
    Tap(row[0]);
    // The first fruit goes in the tap's frame, one more in each frame after.
    for (size_t left = 5; left > 0; --left) {
        // On the first pass five fruit are left and one flight is up, on the last one is left and
        // five are up. The sum stays six, so no flight may land during these frames.
        EXPECT_EQ(OnBoard(101), left);
        EXPECT_EQ(GameCtrl::I().FlightCount(), 6 - left);
        Frames(1);
    }
    EXPECT_EQ(OnBoard(101), 0u);
    EXPECT_EQ(GameCtrl::I().comboIndex(), 6);
    EXPECT_TRUE(cupDirty.empty()) << "a unit counts only once its juice has arrived";
    // Leaves time for the last juice to land and for the delayed bomb to be placed; both are
    // checked below.
    Seconds(2.5);
    EXPECT_EQ(GameCtrl::I().FlightCount(), 0u);
    EXPECT_EQ(GameCtrl::I().GetTaskInfoByIndex(1).ownNum, 6);
    EXPECT_EQ(GameCtrl::I().GetTaskInfoByIndex(0).ownNum, 0);
    ASSERT_EQ(cupDirty.size(), 6u);
    EXPECT_EQ(cupDirty.back().typeId, 101);
    // Cups lie under cupRoot in the sequence of the orders, so child 1 belongs to the order
    // "101_12".
    UICupItem* cup = NodeRecordCtrl::I().cupRoot.Get()->GetChild(1)->GetComponent<CupOrder>()->cupItem.Get();
    EXPECT_EQ(cup->txtNum.Get()->Text(), "6/12");
    // Six of twelve units give a progress of 0.5, so the bar is half its full width.
    EXPECT_FLOAT_EQ(cup->worldBar.Get()->Size().x, 0.5f * cup->worldBarWidth);
    EXPECT_EQ(PropCtrl::I().propNum, 1) << "a group of four or more leaves a line bomb";
}

// Three fruit go into an order of two. The third unit still raises a cup update but leaves ownNum
// at 2, and the order must not be reported as filled a second time.
TEST_F(LevelPlayTest, SurplusJuiceIsLostAndAFullOrderIsReportedOnce) {
    StartLevel("101_2,203_1");
    Freeze();
    // The counters are compared as differences, so the result does not depend on what they held
    // before the tap.
    const int questBefore = Quest(WeeklyQuestManager::kFinishOneOrder);
    const int tasksBefore = TaskManager::I().Data().fillWithJuiceNum;
    const int collectedBefore = TaskManager::I().Data().eliminateFruitNum;
    const std::vector<engine::Node*> row = Row(101, 3, {-2, -3, 0});
    // Tapping the middle fruit makes the group grow to both sides.
    Tap(row[1]);
    Seconds(2.5);
    const S_TaskInfo order = GameCtrl::I().GetTaskInfoByIndex(0);
    EXPECT_EQ(order.ownNum, 2);
    EXPECT_TRUE(order.isComplete);
    EXPECT_EQ(cupDirty.size(), 3u) << "every arrival is shown, also the one past full";
    EXPECT_EQ(Quest(WeeklyQuestManager::kFinishOneOrder), questBefore + 1);
    EXPECT_EQ(TaskManager::I().Data().fillWithJuiceNum, tasksBefore + 1);
    // Collected fruit are counted by the piece, surplus included: 3 here, while the filled order
    // above counts as 1.
    EXPECT_EQ(TaskManager::I().Data().eliminateFruitNum, collectedBefore + 3);
    EXPECT_FALSE(GameCtrl::I().isTaskComplete) << "the second order is still open";
    EXPECT_EQ(CupOrder::OrderCompleteIndex, 1);
    UICupItem* cup = NodeRecordCtrl::I().cupRoot.Get()->GetChild(0)->GetComponent<CupOrder>()->cupItem.Get();
    EXPECT_TRUE(cup->completeRoot.Get()->ActiveSelf());
    EXPECT_FALSE(cup->progressRoot.Get()->ActiveSelf());
}

TEST_F(LevelPlayTest, TheLastUnitCompletesTheLevelAndStopsTheRefill) {
    StartLevel("101_2");
    Freeze();
    GameCtrl& ctrl = GameCtrl::I();
    // Called by hand with nothing delivered, to show that the check looks at the orders themselves
    // and does not just set the flag.
    ctrl.CheckTaskComplete();
    EXPECT_FALSE(ctrl.isTaskComplete) << "an open order keeps the level going";
    const std::vector<engine::Node*> row = Row(101, 2, {-1, -3, 0});
    Tap(row[0]);
    // At one fruit per frame both are off the board by now, so an empty board alone must not
    // complete the level; only arrived units do.
    Frames(2);
    EXPECT_FALSE(ctrl.isTaskComplete) << "the juice is still flying";
    Seconds(2.5);
    EXPECT_TRUE(ctrl.isTaskComplete);
    // Taken after completion and used as an upper limit. The later check is "at most", since fruit
    // may still leave the board in that half second.
    const size_t refilled = FruitItemCtrl::I().GetAllFruit().size();
    // With nothing counted and 55 asked for, a running level would refill. Only the completed
    // state can hold the refill back here.
    FruitItemCtrl::I().fruitNum = 0;  // room for a whole pile
    FruitItemCtrl::I().fruitNumNeed = 55;
    EXPECT_FALSE(FruitItemCtrl::I().isEnable);
    EXPECT_FALSE(PropCtrl::I().isEnableSynthesisBigBomb);
    ctrl.CheckGenerateFruitItem();
    Seconds(0.5);
    EXPECT_LE(FruitItemCtrl::I().GetAllFruit().size(), refilled) << "no refill once every order is full";
    // "Every order is full" would hold for an empty list too, so that case needs its own answer.
    // The flag is true at this point, and the call has to set it back.
    ctrl.taskInfo.clear();
    ctrl.CheckTaskComplete();
    EXPECT_FALSE(ctrl.isTaskComplete) << "a level without orders is never complete";
}

TEST_F(LevelPlayTest, TheLastUnitOpensTheLevelCompleteBanner) {
    // Components are named by text in the templates below, so their types have to be registered
    // before anything is instantiated.
    RegisterAppWindowComponents();
    engine::TypeRegistry::Register<UIPassLvAmn>("UIPassLvAmn");
    // The banner is reached in two steps: UIManager finds the layer by the relative path "../pop",
    // and the layer's template list names the banner.
    assets["templates/test/banner"] = R"({"name": "UIPassLvAmn", "rect": {}, "UIPassLvAmn": {}})";
    assets["templates/test/windows"] = R"({"name": "ui", "children": [
        {"name": "pop", "rect": {}, "UILayerCollect": {"mTemplateList": ["test/banner"]}},
        {"name": "windows", "UIManager": {"layerList": ["../pop"]}}]})";
    // The window manager must exist before the last unit lands, because the end phase opens the
    // banner through it.
    ASSERT_NE(engine::Instantiate("test/windows"), nullptr);
    UIManager* windows = UIManager::Instance();
    ASSERT_NE(windows, nullptr);
    StartLevel("101_2");
    Freeze();
    Tap(Row(101, 2, {-1, -3, 0})[0]);
    Frames(2);
    EXPECT_FALSE(windows->IsWindowOpen<UIPassLvAmn>()) << "the juice is still flying";
    Seconds(2.5);
    ASSERT_TRUE(GameCtrl::I().isTaskComplete);
    EXPECT_TRUE(windows->IsWindowOpen<UIPassLvAmn>()) << "the end phase opens the banner at once";
}

TEST_F(LevelPlayTest, ThePraiseShowsForBigGroupsAndPutsItselfAwayWhenItsAnimationEnds) {
    // The node starts inactive, so a visible node later can only come from Show. With maxNum 4 the
    // text indices run from 0 to 3.
    assets["templates/test/praise"] = R"({"name": "combo", "active": false, "rect": {},
        "Animator": {"controller": "animators/combo_tip"}, "ComboTip": {"comboText": "text", "maxNum": 4},
        "children": [{"name": "text", "rect": {}, "TextLabel": {}}]})";
    // The overlay's animator controller, read from the game's own folder.
    auto resources = std::make_unique<engine::Resources>(std::vector<std::filesystem::path>{AssetRoot()});
    // Has to come before the template is instantiated, since its Animator names a controller that
    // is loaded through these resources.
    engine::RegisterFxResources(*resources);
    KluvUtils::I18n::I18N::I();  // a board without language tables; that is not what is judged here
    // Drops whatever was reported during the setup, so the loop at the end judges only the
    // template and its animation.
    engine::Problems::Clear();
    engine::Node* node = engine::Instantiate("test/praise");
    ASSERT_NE(node, nullptr);
    auto* tip = node->GetComponent<ComboTip>();
    ASSERT_NE(tip, nullptr);
    tip->Show(6);
    EXPECT_FALSE(node->ActiveSelf()) << "a group of six gets no praise";
    tip->Show(9);
    EXPECT_TRUE(node->ActiveSelf());
    // Praise starts at seven fruit and moves on one text for two more: 7 and 8 give index 0, 9
    // gives 1, and 13 gives 3, the last one.
    EXPECT_EQ(tip->mIndex, 1);
    // The two waits bracket the end of the animation: it has to come later than 1 s and no later
    // than 1.6 s after Show.
    Seconds(1);
    EXPECT_TRUE(node->ActiveSelf()) << "the praise is still on the screen";
    Seconds(0.6);
    EXPECT_FALSE(node->ActiveSelf()) << "the end of the animation puts the praise away";
    tip->Show(13);
    EXPECT_TRUE(node->ActiveSelf()) << "a later group shows it again";
    EXPECT_EQ(tip->mIndex, 3);
    // The praise texts themselves belong to the text table; the animation must have run cleanly.
    for (const std::string& problem : engine::Problems::All())
        EXPECT_TRUE(problem.starts_with("combo_")) << problem;
    // The resources are local to this test and are gone when its body ends, before the fixture is
    // torn down. The engine is therefore shut down while they still exist.
    engine->Shutdown();
}

TEST_F(LevelPlayTest, TappingAsFastAsPossibleNeverCountsAFruitTwice) {
    StartLevel("101_30");
    Freeze();
    const std::vector<engine::Node*> row = Row(101, 5, {-2.5f, -3, 0});
    const int questBefore = Quest(WeeklyQuestManager::kDestroyFood);
    // Held as references and not as plain pointers, because fruit leave the board between the
    // taps; Get and the active check decide whether one can still be tapped.
    std::vector<engine::Ref<engine::Node>> refs(row.begin(), row.end());
    // Every fruit of the group, tapped in the tap's frame and in each frame after, while any is left.
    for (int frame = 0; frame < 8; ++frame) {
        // Taps come in while the group is being collected one fruit per frame, so they hit marked
        // fruit, shrinking fruit and fruit still waiting their turn.
        for (auto& ref : refs)
            if (engine::Node* node = ref.Get(); node && node->ActiveInHierarchy()) Tap(node);
        Frames(1);
    }
    Seconds(2.5);
    EXPECT_EQ(GameCtrl::I().GetTaskInfoByIndex(0).ownNum, 5);
    EXPECT_EQ(cupDirty.size(), 5u);
    EXPECT_EQ(Quest(WeeklyQuestManager::kDestroyFood), questBefore + 5);
    // The whole group is scored once, by the first tap. Any tap that started a second group would
    // push the score above ScoreGain(5).
    EXPECT_EQ(GameData::I().score(), GameData::I().ScoreGain(5)) << "later taps found only dying fruit";
}

TEST_F(LevelPlayTest, CollectionSkipsAFruitGivenBackOrTakenAgainMeanwhile) {
    StartLevel("101_30");
    Freeze();
    const std::vector<engine::Node*> row = Row(101, 10, {-4.5f, -3, 0});
    Tap(row[0]);
    // A clean-up gives two marked fruit back behind the collection's back: one is still
    // shrinking when the collection reaches it, the other is by then a fruit of another kind.
    FruitItemCtrl::I().PutTarget(row[2]);
    // Up to eight of the ten fruit can have their turn in the tap's frame and the seven that
    // follow, so the collection is still running when this node is handed out again.
    FruitItemCtrl::I().PutTarget(row[9]);
    Frames(7);
    engine::Node* reused = nullptr;
    // The pool may hand out another free node first, so up to three fruit are asked for until the
    // wanted one comes back.
    for (int i = 0; i < 3 && reused != row[9]; ++i) reused = Fruit(203, {0, 2, 0});
    ASSERT_EQ(reused, row[9]) << "the pool hands the node out again";
    Seconds(3);
    EXPECT_FALSE(Item(reused)->isDie());
    // The node must be listed under its new type. A collection that went by the node alone would
    // have taken it out as if it were still a 101.
    const FruitList& living = *FruitItemCtrl::I().fruitLifeArr.Find(203);
    EXPECT_TRUE(std::any_of(living.begin(), living.end(), [&](const auto& r) { return r.Get() == reused; }))
        << "the new fruit is left alone";
    // Ten marked fruit less the two given back leave eight units, and the same number of cup
    // updates.
    EXPECT_EQ(GameCtrl::I().GetTaskInfoByIndex(0).ownNum, 8);
    EXPECT_EQ(cupDirty.size(), 8u);
}

TEST_F(LevelPlayTest, NextLevelEndsFlightsAndCollectionsOfTheLastOne) {
    StartLevel("101_30");
    Freeze();
    Row(101, 6, {-3, -3, 0});
    // Set by hand so that the next level has something to clear; a block left over would make the
    // new level ignore taps.
    GameCtrl::I().SetBlockClickUIItem(true);
    Tap(FruitItemCtrl::I().fruitArr.Find(101)->front().Get());
    // Three of the six fruit are taken by now, so the level change meets both juice in the air and
    // a collection that is only half done.
    Frames(2);
    ASSERT_GT(GameCtrl::I().FlightCount(), 0u);
    GameCtrl::I().InitGame(kLevel);
    GameCtrl::I().InitAllCups();
    EXPECT_FALSE(GameCtrl::I().IsBlockClickUIItem);
    EXPECT_EQ(GameCtrl::I().FlightCount(), 0u);
    // Longer than the 2.5 s other tests grant for landing, so work that survived the change would
    // show up in the checks below.
    Seconds(3);
    EXPECT_TRUE(cupDirty.empty()) << "no unit of the old level lands in the new one";
    EXPECT_EQ(GameCtrl::I().GetTaskInfoByIndex(0).ownNum, 0);
    EXPECT_EQ(PropCtrl::I().propNum, 0) << "the old level's delayed bomb is not placed";
}

TEST_F(LevelPlayTest, RefillAsksForTheGapAndSpawnsOneBatchPerFamily) {
    StartLevel("101_30", "101_10,102_10,203_10");
    Freeze();
    FruitItemCtrl& pile = FruitItemCtrl::I();
    GameCtrl& ctrl = GameCtrl::I();
    pile.fruitNum = 40;
    pile.fruitNumMax = 55;
    pile.fruitNumNeed = 15;
    PropCtrl::I().propNum = 3;
    // Props take up room too: 55 less 40 fruit and 3 props leaves 12, which is below the 15 asked
    // for. With only 4 asked for, the request is the smaller number and wins.
    EXPECT_EQ(ctrl.RefillCount(), 12);
    pile.fruitNumNeed = 4;
    EXPECT_EQ(ctrl.RefillCount(), 4);
    PropCtrl::I().propNum = 0;

    const auto batches = ctrl.DrawRefillBatches(30);
    // 40 plus 30 goes past fruitNumMax, which is 55: drawing takes the number as given, and the
    // limit is kept by RefillCount. Counting at the draw keeps a second request from asking for
    // fruit already on the way.
    EXPECT_EQ(pile.fruitNum, 70) << "picks are counted when drawn";
    std::set<int> families;
    size_t total = 0;
    for (const auto& batch : batches) {
        for (const S_FruitInfo& pick : batch) EXPECT_EQ(pick.type, batch.front().type);
        EXPECT_TRUE(families.insert(batch.front().type).second) << "one batch per family";
        total += batch.size();
    }
    EXPECT_EQ(total, 30u);

    // Starts afresh, because the draws above raised the count to 70 without putting a fruit on the
    // board.
    pile.Reset();
    ASSERT_TRUE(pile.GenerateFruitData("101_10,203_10"));
    pile.fruitNumMax = 20;
    pile.fruitNumNeed = 20;
    ctrl.maxItemNum = 20;
    ctrl.CheckGenerateFruitItem();
    // At least one fruit appears within the call itself; the others may follow during the next 0.3
    // s.
    const size_t first = pile.GetAllFruit().size();
    EXPECT_GT(first, 0u);
    Seconds(0.3);
    EXPECT_EQ(pile.GetAllFruit().size(), 20u);
    EXPECT_EQ(pile.fruitNum, 20);
    ctrl.CheckGenerateFruitItem();
    Seconds(0.3);
    EXPECT_EQ(pile.GetAllFruit().size(), 20u) << "a full board asks for nothing";
}

TEST_F(LevelPlayTest, NoFruitLeavesTheBowlWhilePlaying) {
    // The orders are far too big to be filled by forty taps. A completed level would stop the
    // refill and empty the test of its meaning.
    StartLevel("101_400,203_400");
    game->StartRoutine(GameCtrl::I().InitAllFruits());
    Seconds(4);
    FruitItemCtrl& pile = FruitItemCtrl::I();
    EXPECT_EQ(pile.GetAllFruit().size(), 40u);
    engine::RandomSource& random = engine::Engine::Current().Random();
    for (int tap = 0; tap < 40; ++tap) {
        // Works on a list of its own, since a tap changes the pile's lists.
        const FruitList all = pile.GetAllFruit();
        std::vector<engine::Node*> living;
        for (const auto& ref : all)
            if (ref.Get() && !Item(ref.Get())->isDie()) living.push_back(ref.Get());
        // The size is passed as an exclusive upper bound, so the index stays inside the list.
        if (!living.empty())
            Tap(living[static_cast<size_t>(random.Range(0, static_cast<int>(living.size())))]);
        Seconds(0.2);
    }
    // Lets falling and refilled fruit come to rest before their places are judged.
    Seconds(4);
    for (const auto& ref : pile.GetAllFruit()) {
        const glm::vec3 at = ref.Get()->Position();
        EXPECT_LE(std::abs(at.x), 4.8f) << "fruit at " << at.x << ", " << at.y;
        EXPECT_GE(at.y, -6.2f) << "fruit at " << at.x << ", " << at.y;
    }
    EXPECT_GT(pile.GetAllFruit().size(), 30u) << "the pile is refilled";
}

TEST_F(LevelPlayTest, CupsFollowTheOrderCountAndCustomersTheSavedLevel) {
    AddCountLayer();
    StartLevel("101_3,203_4");
    engine::Node* cups = NodeRecordCtrl::I().cupRoot.Get();
    EXPECT_TRUE(cups->GetChild(0)->ActiveSelf());
    EXPECT_TRUE(cups->GetChild(1)->ActiveSelf());
    EXPECT_FALSE(cups->GetChild(2)->ActiveSelf());
    for (size_t i = 0; i < 2; ++i) {
        CupOrder* order = cups->GetChild(i)->GetComponent<CupOrder>();
        const int fruit = i == 0 ? 101 : 203;
        // Icons are chosen by an index equal to the type id, so the cup and its customer's bubble
        // can be compared with the order directly.
        EXPECT_EQ(order->cupItem.Get()->worldIcon.Get()->Index(), fruit) << i;
        EXPECT_EQ(order->customer.Get()->orderIcon.Get()->Index(), fruit)
            << "the bubble shows the order, " << i;
    }
    UICupItem* second = cups->GetChild(1)->GetComponent<CupOrder>()->cupItem.Get();
    EXPECT_EQ(second->txtNum.Get()->Text(), "0/4");
    EXPECT_FALSE(second->worldBar.Get()->Enabled()) << "an empty bar is not drawn";

    for (int saved : {0, 7, 150}) {
        const std::vector<int> ids = GameCtrl::CustomerIdsFor(saved, 3);
        // The same saved level must give the same customers on a second call, so the choice has to
        // follow from the level number and not from a random draw.
        EXPECT_EQ(ids, GameCtrl::CustomerIdsFor(saved, 3)) << saved;
        EXPECT_EQ(std::set<int>(ids.begin(), ids.end()).size(), 3u);
        for (int id : ids) EXPECT_TRUE(id >= 1 && id <= 8) << id;
    }
}

TEST(OrderText, ReadsOrdersAndRefusesBadOnes) {
    auto orders = ParseJuiceNeedList("101_12,305_8", 3);
    ASSERT_TRUE(orders);
    ASSERT_EQ(orders->size(), 2u);
    EXPECT_EQ((*orders)[1], S_TaskInfo(305, 8, 0));
    // A fresh order has its full count left, here 12.
    EXPECT_EQ((*orders)[0].leftNum, 12);
    // In turn: no text, no count, an empty count, no type, a count of zero, type 99, a trailing
    // comma, and four orders where three are allowed. A refusal also has to give a reason.
    for (const char* bad : {"", "101", "101_", "_3", "101_0", "99_3", "101_2,", "101_1,102_1,103_1,104_1"}) {
        std::string why;
        EXPECT_FALSE(ParseJuiceNeedList(bad, 3, &why)) << bad;
        EXPECT_FALSE(why.empty()) << bad;
    }
}

TEST(OrderRecord, FillsOnceAndCapsAtTheCount) {
    S_TaskInfo order(101, 2, 0);
    EXPECT_FALSE(order.OwnNumDirty(1));
    // True is returned only by the call that fills the order: 1 of 2 gives false, 5 more are
    // capped at 2 and give true, and a further unit gives false again.
    EXPECT_TRUE(order.OwnNumDirty(5));
    EXPECT_EQ(order.ownNum, 2);
    EXPECT_EQ(order.leftNum, 0);
    EXPECT_FALSE(order.OwnNumDirty(1));
    EXPECT_FLOAT_EQ(order.GetProgress(), 1.f);
}

TEST(ComboPraise, BiggerGroupsGetLaterTexts) {
    // PraiseIndexFor needs no node and no text, only maxNum, so a bare component is enough.
    ComboTip tip;
    tip.maxNum = 4;
    struct Case {
        int group, index;
    };
    // Six is below the first step. From seven on the index rises by one for two fruit, so 11 gives
    // 2; 40 would go far past the end and stays at the last index, 3.
    for (auto [group, index] :
         {Case{6, -1}, {7, 0}, {8, 0}, {9, 1}, {10, 1}, {11, 2}, {12, 2}, {13, 3}, {40, 3}})
        EXPECT_EQ(tip.PraiseIndexFor(group), index) << group;
}

}  // namespace

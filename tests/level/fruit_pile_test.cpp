// The fruit pile: spawn tables, the registries, the touching-group search and the tap receiver.
#include <gtest/gtest.h>

#include "home/weekly_quest_manager.h"
#include "level/fruit_colors.h"
#include "level/level_fixture.h"
#include "level/level_links.h"
#include "level/sprite_click.h"
#include "utils/events/global_event.h"
#include "utils/events/global_events.h"

namespace {

// Checks how fruit is picked, counted, grouped and given back by FruitItemCtrl, along with the
// spawn table parser, tap posts and fruit colours. The board tests share one controller, whose
// fruitArr holds fruit still on the board and fruitLifeArr only the living ones, and several tests
// follow a fruit as it leaves one or both. Physics is stepped manually so that fruit keep the
// distances that decide grouping. Nodes unwraps a list of references so that a group can be
// compared with its exact order.
std::vector<engine::Node*> Nodes(const FruitList& list) {
    std::vector<engine::Node*> out;
    for (const auto& ref : list) out.push_back(ref.Get());
    return out;
}

class FruitPileTest : public LevelTest {
protected:
    FruitPileTest() {
        MakeBoard({0, 5, 0});
        engine::Physics2D().SetSimulationMode(engine::SimulationMode::Manual);
    }
    FruitItemCtrl& ctrl = FruitItemCtrl::I();
};

// An entry is a type id and a rate joined by an underscore. The id splits into its hundreds and
// the rest, so 203_30 reads as S_FruitInfo(2, 3, 30).
TEST(FruitRateListTest, ReadsEntriesInTextOrderAndRefusesMalformedText) {
    auto table = ParseFruitRateList("101_30,203_30,305_40");
    ASSERT_TRUE(table);
    ASSERT_EQ(table->size(), 3u);
    EXPECT_EQ(table->at(0), S_FruitInfo(1, 1, 30));
    EXPECT_EQ(table->at(1), S_FruitInfo(2, 3, 30));
    EXPECT_EQ(table->at(2), S_FruitInfo(3, 5, 40));
    // One bad entry refuses the whole text: 101_3, fails for its trailing comma although 101_3 is
    // well formed. A refusal also has to fill in the reason.
    for (const char* bad :
         {"", "101", "101_", "_5", "abc_3", "101_3,", "101_-1", "101_3;102_4", "1_5", " 101_3"}) {
        std::string why;
        EXPECT_FALSE(ParseFruitRateList(bad, &why)) << bad;
        EXPECT_FALSE(why.empty()) << bad;
    }
}

// An entry wins while the draw is not above the running sum of rates. With 101_5,102_5 draws 0 to
// 5 give 101 and 6 to 9 give 102, so equal rates split six to four. With 101_0 the draw 0 still
// picks 101.
TEST_F(FruitPileTest, WeightedPickFavoursTheFirstEntryByOneDraw) {
    struct Case {
        const char* table;
        int r;
        int typeId;
    };
    for (auto [table, r, typeId] : {Case{"101_0,102_10", 0, 101},
                                    {"101_0,102_10", 1, 102},
                                    {"101_0,102_10", 9, 102},
                                    {"101_5,102_5", 5, 101},
                                    {"101_5,102_5", 6, 102},
                                    {"101_5,102_5", 0, 101}}) {
        ASSERT_TRUE(ctrl.GenerateFruitData(table));
        EXPECT_EQ(ctrl.PickByDraw(r).typeId(), typeId) << table << " r=" << r;
    }
    int first = 0;
    for (int r = 0; r < ctrl.fruitTotalRate(); ++r) first += ctrl.PickByDraw(r).typeId() == 101;
    EXPECT_EQ(first, 6) << "six of the ten draws";

    // Refused text leaves an empty table instead of keeping the last good one. Picks then give an
    // all-zero info, and spawning gives null.
    ctrl.GenerateFruitData("bad");
    EXPECT_EQ(ctrl.PickByDraw(0), S_FruitInfo(0, 0, 0));
    EXPECT_EQ(ctrl.GetFruitInfoRandom(), S_FruitInfo(0, 0, 0));
    EXPECT_EQ(ctrl.fruitNum, 0) << "an empty table counts nothing";
    EXPECT_EQ(ctrl.GenerateFruitItem(), nullptr);
}

TEST_F(FruitPileTest, SpawnsAreCountedAgainstTheLimit) {
    ctrl.fruitNumMax = 3;
    ASSERT_TRUE(ctrl.GenerateFruitData("203_10"));
    engine::Node* spawned = ctrl.GenerateFruitItem();
    ASSERT_NE(spawned, nullptr);
    EXPECT_EQ(spawned->Parent(), container);
    // The spawn point is at (0, 5), and a spawn without a given place may land up to 1 away from
    // it on x and on y.
    EXPECT_LE(std::abs(spawned->Position().x), 1.f);
    EXPECT_LE(std::abs(spawned->Position().y - 5.f), 1.f);
    EXPECT_EQ(Item(spawned)->typeId, 203);
    EXPECT_EQ(Item(spawned)->curC, GetFruitColorByType(2));
    EXPECT_EQ(ctrl.GetFruitInfoRandom().typeId(), 203);
    ASSERT_NE(ctrl.GenerateFruitItem("305", {1, 2, 0}), nullptr);
    EXPECT_EQ(ctrl.GenerateFruitItem("3x5", {1, 2, 0}), nullptr);
    Fruit(101, {0, 0, 0});  // placed by a refill, counted when it was picked
    // The three are the spawn from the table, the bare GetFruitInfoRandom pick and the 305 spawn.
    // The refused 3x5 and the directly placed 101 add nothing, and a limit of 3 then leaves a need
    // of 0.
    EXPECT_EQ(ctrl.fruitNum, 3);
    EXPECT_EQ(ctrl.fruitNumNeed, 0);
    // Ids stand in the order they were first seen, and the refused text leaves no entry.
    EXPECT_EQ(ctrl.typeIdArr, (std::vector<int>{203, 305, 101}));
}

TEST_F(FruitPileTest, FruitGroupOnlyWhenTouchingAndOfOneKind) {
    struct Case {
        int kind;
        float distance;
        size_t size;
    };
    // The size includes the tapped fruit, so 1 means it stands alone. Two fruit of one kind group
    // at 1.25 and no longer at 1.26, and another kind stays out even at 1.
    for (auto [kind, distance, size] : {Case{101, 1.25f, 2}, {101, 1.26f, 1}, {102, 1.f, 1}}) {
        // Clears the fruit of the previous case, which would otherwise still be candidates at the
        // same spot.
        ctrl.Reset();
        engine::Node* tapped = Fruit(101, {0, 0, 0});
        Fruit(kind, {distance, 0, 0});
        EXPECT_EQ(ctrl.GetTargetGroup(tapped)->size(), size) << kind << " at " << distance;
    }
    EXPECT_FALSE(ctrl.GetTargetGroup(container)) << "a node without a fruit";
}

TEST_F(FruitPileTest, GroupGrowsPassByPassInCandidateOrder) {
    // Registered C, E, A, D, B: A is tapped, B and D touch A, C touches B only, E touches D only.
    engine::Node* c = Fruit(101, {2.4f, 0, 0});
    engine::Node* e = Fruit(101, {-2.4f, 0, 0});
    engine::Node* a = Fruit(101, {0, 0, 0});
    engine::Node* d = Fruit(101, {-1.2f, 0, 0});
    engine::Node* b = Fruit(101, {1.2f, 0, 0});
    // The first pass compares candidates with a and adds d and b, in registration order and not by
    // distance. C and E touch only those two, so they join in the second pass.
    EXPECT_EQ(Nodes(*ctrl.GetTargetGroup(a)), (std::vector<engine::Node*>{a, d, b, c, e}));
    // From the end of the row each pass adds one fruit: b, then a, then d, then e.
    EXPECT_EQ(Nodes(*ctrl.GetTargetGroup(c)), (std::vector<engine::Node*>{c, b, a, d, e}));
}

TEST_F(FruitPileTest, LockedAndDyingFruitJoinAGroupButSpreadItNoFurther) {
    engine::Node* tapped = Fruit(101, {0, 0, 0});
    engine::Node* locked = Fruit(101, {1.2f, 0, 0});
    engine::Node* beyondLocked = Fruit(101, {2.4f, 0, 0});
    Item(locked)->isLocked = true;
    EXPECT_EQ(Nodes(*ctrl.GetTargetGroup(tapped)), (std::vector<engine::Node*>{tapped, locked}));
    // A locked fruit spreads to nothing even when it is the one tapped, though both neighbours
    // touch it.
    EXPECT_EQ(Nodes(*ctrl.GetTargetGroup(locked)), (std::vector<engine::Node*>{locked}));
    EXPECT_EQ(Nodes(*ctrl.GetTargetGroup(beyondLocked)), (std::vector<engine::Node*>{beyondLocked, locked}));

    Item(locked)->isLocked = false;
    Item(locked)->SetIsDie(true);
    EXPECT_EQ(Nodes(*ctrl.GetTargetGroup(tapped)), (std::vector<engine::Node*>{tapped, locked}));
}

TEST_F(FruitPileTest, DyingLeavesTheLivingRegistryAndReportsEachTime) {
    engine::Node* fruit = Fruit(101, {0, 0, 0});
    WeeklyQuestManager& quests = WeeklyQuestManager::I();
    // Later checks compare with this reading, so whatever the record held before the test does not
    // matter.
    const int before = quests.GetRecordValue(WeeklyQuestManager::kDestroyFood);
    Item(fruit)->SetIsDie(true);
    EXPECT_TRUE(ctrl.fruitLifeArr.Find(101)->empty());
    EXPECT_EQ(ctrl.fruitArr.CountOf(101), 1u) << "still on the board until it is given back";
    EXPECT_TRUE(Item(fruit)->fruitPic->GetMaterial()->IsKeywordEnabled(FruitItem::kOutlineKeyword));
    // A second call is not ignored: it raises the quest record again, which is why the check
    // expects before + 2.
    Item(fruit)->SetIsDie(true);
    EXPECT_EQ(quests.GetRecordValue(WeeklyQuestManager::kDestroyFood), before + 2);
    EXPECT_FALSE(Item(fruit)->canPickFruitItem());
}

TEST_F(FruitPileTest, GivingBackShrinksThenPoolsOnceAndCountsOnce) {
    ctrl.fruitNumMax = 5;
    ASSERT_TRUE(ctrl.GenerateFruitData("101_10"));
    engine::Node* fruit = ctrl.GenerateFruitItem();
    ctrl.PutTarget(fruit);
    // Giving the same fruit back twice must count once. The count goes from 1 to 0 and stays
    // there, so the need is 5 and not 6.
    ctrl.PutTarget(fruit);
    EXPECT_EQ(ctrl.fruitNum, 0);
    EXPECT_EQ(ctrl.fruitNumNeed, 5);
    EXPECT_EQ(ctrl.fruitArr.CountOf(101), 0u);
    EXPECT_TRUE(fruit->ActiveSelf());
    // Twelve frames are 0.2 simulated seconds, enough for the shrink that keeps the node active
    // after PutTarget.
    Frames(12);
    EXPECT_FALSE(fruit->ActiveSelf()) << "back in the pool after the shrink";
    // The shrink must be undone, or the next fruit taken from the pool would appear at the
    // shrunken size.
    EXPECT_EQ(fruit->LocalScale(), glm::vec3(1));
    // A node without a fruit is passed over and leaves the count alone.
    ctrl.PutTarget(container);
    EXPECT_EQ(ctrl.fruitNum, 0);
}

TEST_F(FruitPileTest, RecordMovesKeepDyingFruitOutOfTheLiving) {
    engine::Node* fruit = Fruit(101, {0, 0, 0});
    ctrl.RemoveFromRecord(101, fruit);
    EXPECT_EQ(ctrl.fruitArr.CountOf(101) + ctrl.fruitLifeArr.CountOf(101), 0u);
    ctrl.AddToRecord(202, fruit);
    EXPECT_EQ(ctrl.fruitLifeArr.CountOf(202), 1u);
    engine::Node* dying = Fruit(101, {3, 0, 0});
    Item(dying)->SetIsDie(true);
    ctrl.RemoveFromRecord(101, dying);
    // A dying fruit filed under a new id goes into fruitArr only. The living fruit above went into
    // the living registry as well.
    ctrl.AddToRecord(303, dying);
    EXPECT_EQ(ctrl.fruitArr.CountOf(303), 1u);
    EXPECT_EQ(ctrl.fruitLifeArr.CountOf(303), 0u);
    EXPECT_EQ(ctrl.typeIdArr, (std::vector<int>{101})) << "record moves leave the first-seen list alone";
}

TEST_F(FruitPileTest, TapPostsByNodeNameUnlessEveryOrderIsFull) {
    std::vector<std::pair<std::string, engine::Node*>> posts;
    int owner = 0;
    for (const char* name :
         {KluvEvents::GlobalEvents::SpriteClick_FruitItem, KluvEvents::GlobalEvents::SpriteClick_PropItem})
        KluvEvents::GlobalEvent::AddListener(
            name, KluvEvents::GlobalDelegate<engine::Node*>(
                      &owner, [&posts, name](engine::Node* node) { posts.emplace_back(name, node); }));
    engine::Node* fruit = Fruit(101, {0, 0, 0});
    // The node name decides which event is posted. This node has no prop component and still
    // counts as a prop, while table matches neither kind and posts nothing.
    engine::Node* prop = engine::Node::Create("propItemBombLine(Clone)");
    engine::Node* other = engine::Node::Create("table");
    for (engine::Node* node : {fruit, prop, other}) {
        auto* click = node->GetComponent<SpriteClick>();
        (click ? click : node->AddComponent<SpriteClick>())->HandleClick();
    }
    ASSERT_EQ(posts.size(), 2u);
    EXPECT_EQ(posts[0], std::make_pair(std::string("SpriteClick_FruitItem"), fruit));
    EXPECT_EQ(posts[1], std::make_pair(std::string("SpriteClick_PropItem"), prop));

    // With the orders reported complete a tap posts nothing, so the count stays at 2.
    LevelLinks::I().isTaskComplete = [] { return true; };
    fruit->GetComponent<SpriteClick>()->HandleClick();
    EXPECT_EQ(posts.size(), 2u);
}

TEST(FruitColorTest, FamiliesHaveTheirColoursAndOthersAreRed) {
    EXPECT_EQ(GetFruitColorByType(2), glm::vec4(0.6862745f, 0, 0.6862745f, 1));
    // Type 0 is red here but has an entry of its own in the surface table below, so the two
    // lookups fall back for different ids.
    for (int other : {0, 5, -1}) EXPECT_EQ(GetFruitColorByType(other), glm::vec4(1, 0, 0, 1)) << other;
    EXPECT_EQ(GetFruitColorSurfaceByType(0), glm::vec4(1.45f, 0.45f, 0.45f, 2));
    for (int other : {5, -1}) EXPECT_EQ(GetFruitColorSurfaceByType(other), glm::vec4(1, 0, 0, 1)) << other;
}

}  // namespace

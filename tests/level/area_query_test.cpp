// Area queries and random picks over the fruit registries.
#include <gtest/gtest.h>

#include <set>

#include "level/area_query.h"
#include "level/level_fixture.h"

namespace {

class AreaQueryTest : public LevelTest {
protected:
    AreaQueryTest() {
        MakeBoard();
        engine::Physics2D().SetSimulationMode(engine::SimulationMode::Manual);
    }
    FruitItemCtrl& ctrl = FruitItemCtrl::I();
};

TEST_F(AreaQueryTest, ShapeEdgesAreInsideAndDeadOrLockedFruitNever) {
    engine::Node* edge = Fruit(101, {2.55f, 0, 0});  // |dx| = 2 + 0.55
    Fruit(101, {2.56f, 0, 0});                       // just beyond
    engine::Node* dead = Fruit(202, {0, 0, 0});
    engine::Node* locked = Fruit(202, {0.1f, 0, 0});
    Item(dead)->SetIsDie(true);
    Item(locked)->isLocked = true;
    EXPECT_EQ(ctrl.GetAllFruitWithinRectangle(glm::vec2(0, 0), glm::vec2(2, 1)), FruitList{edge});
    EXPECT_EQ(ctrl.GetAllFruitWithinCircle({2, 0, 0}, 0), FruitList{edge}) << "radius 0 still touches";
    EXPECT_TRUE(ctrl.GetAllFruitWithinCircle({2.55f, 0, 1}, 0.4f).empty()) << "depth counts";
    EXPECT_TRUE(ctrl.GetAllFruitWithinRectangle(engine::Rect2{-1, -1, 2, 2}).empty());
    EXPECT_EQ(ctrl.GetAllFruitWithinRectangle(engine::Rect2{2.5f, -0.5f, 0.1f, 1}).size(), 2u);
    EXPECT_EQ(ctrl.GetAllFruit().size(), 4u);
}

TEST_F(AreaQueryTest, ResultsFollowTypeOrderThenListOrder) {
    engine::Node* a = Fruit(303, {0, 0, 0});
    engine::Node* b = Fruit(101, {1, 0, 0});
    engine::Node* c = Fruit(303, {2, 0, 0});
    EXPECT_EQ(ctrl.GetAllFruitWithinCircle({1, 0, 0}, 5), (FruitList{a, c, b}));
    EXPECT_EQ(&ctrl.GetTargetGroupByType(303), ctrl.fruitArr.Find(303)) << "the registry's own list";
    EXPECT_TRUE(ctrl.GetTargetGroupByType(999).empty());
}

TEST(BombTypeTest, OnlyTheFiveBombKindsCount) {
    const std::set<int> bombs{1, 2, 4, 7, 15};
    for (int type = 0; type <= 16; ++type)
        EXPECT_EQ(IsBombPropType(static_cast<E_PropType>(type)), bombs.count(type) == 1) << type;
}

TEST_F(AreaQueryTest, MostNumerousTypeGoesToTheLaterEntryOnATie) {
    EXPECT_EQ(ctrl.GetMaxCountRandomType(), 0) << "no spawn table";
    ASSERT_TRUE(ctrl.GenerateFruitData("101_1,202_1,303_1"));
    EXPECT_EQ(ctrl.GetMaxCountRandomType(), 303) << "all counts zero";
    Fruit(101, {0, 0, 0});
    Fruit(101, {0, 0, 0});
    Fruit(202, {0, 0, 0});
    Fruit(202, {0, 0, 0});
    Fruit(303, {0, 0, 0});
    EXPECT_EQ(ctrl.GetMaxCountRandomType(), 202);
}

TEST_F(AreaQueryTest, RandomTypeDrawsOnlyTypesOnTheBoard) {
    ASSERT_TRUE(ctrl.GenerateFruitData("101_1,202_1,303_1"));
    EXPECT_TRUE(ctrl.GetTargetGroupByRandomType().empty());
    EXPECT_EQ(ctrl.GetRandomType(), 0);
    Fruit(202, {0, 0, 0});
    Fruit(404, {0, 0, 0});  // not in the spawn table
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(ctrl.GetRandomType(), 202);
        EXPECT_EQ(&ctrl.GetTargetGroupByRandomType(), ctrl.fruitArr.Find(202));
    }
}

TEST_F(AreaQueryTest, OneLivingFruitCanComeBackEmptyFromAnEmptiedType) {
    EXPECT_EQ(ctrl.GetRandomFruitItemLife(), nullptr);
    Item(Fruit(101, {0, 0, 0}))->SetIsDie(true);
    Item(Fruit(202, {0, 0, 0}))->SetIsDie(true);
    engine::Node* living = Fruit(303, {0, 0, 0});
    int none = 0;
    for (int i = 0; i < 200; ++i) {
        engine::Node* picked = ctrl.GetRandomFruitItemLife();
        EXPECT_TRUE(picked == nullptr || picked == living);
        none += picked == nullptr;
    }
    EXPECT_GT(none, 0);
    EXPECT_LT(none, 200);
}

TEST_F(AreaQueryTest, SeveralLivingFruitAreShuffledWithoutTheExcludedType) {
    engine::Node* a = Fruit(101, {0, 0, 0});
    engine::Node* b = Fruit(202, {0, 0, 0});
    engine::Node* c = Fruit(101, {0, 0, 0});
    Fruit(303, {0, 0, 0});
    Fruit(303, {0, 0, 0});
    EXPECT_TRUE(ctrl.GetRandomFruitItemsLifeSpecified(0, -1).empty());
    EXPECT_EQ(ctrl.GetRandomFruitItemsLifeSpecified(2, -1).size(), 2u);
    for (int i = 0; i < 30; ++i) {
        FruitList picked = ctrl.GetRandomFruitItemsLifeSpecified(5, 303);
        ASSERT_EQ(picked.size(), 3u);
        EXPECT_EQ(std::set<engine::Node*>({picked[0].Get(), picked[1].Get(), picked[2].Get()}),
                  std::set<engine::Node*>({a, b, c}));
    }
    ctrl.Reset();
    engine::Node* first = Fruit(101, {0, 0, 0});
    engine::Node* last = Fruit(101, {0, 0, 0});
    for (int i = 0; i < 30; ++i) {
        FruitList picked = ctrl.GetRandomFruitItemsLifeSpecified(2, -1);
        EXPECT_EQ(picked, (FruitList{last, first})) << "the last fruit never keeps its place";
    }
}

TEST_F(AreaQueryTest, LowestFruitTakesTheFirstOfEqualsAndIgnoresTheSky) {
    EXPECT_EQ(ctrl.GetYMinFruitItem(), nullptr);
    Fruit(101, {0, 100, 0});
    EXPECT_EQ(ctrl.GetYMinFruitItem(), nullptr);
    engine::Node* low = Fruit(202, {0, -3, 0});
    Fruit(202, {1, -3, 0});
    Item(low)->SetIsDie(true);
    EXPECT_EQ(ctrl.GetYMinFruitItem(), low) << "dying fruit take part; the first met wins a tie";
}

}  // namespace

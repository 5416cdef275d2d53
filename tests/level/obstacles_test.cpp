// Obstacles on a real board: hits and cracks, the hits beside a big group, obstacle groups and the
// camera's step down a tall layout, lunch boxes, juicers, ice shells and the drops during play.
#include <glm/geometric.hpp>

#include <algorithm>
#include <string>

#include "app/node_record_ctrl.h"
#include "engine/render/scene_camera.h"
#include "level/level_links.h"
#include "level/level_play_fixture.h"
#include "level/obstacles/barrier_item_ctrl.h"
#include "level/obstacles/breakable_container.h"
#include "level/obstacles/breakable_magic_item.h"
#include "level/obstacles/breakable_obstacle_item.h"
#include "level/obstacles/obstacle_group.h"
#include "level/obstacles/obstacle_juicer.h"
#include "level/obstacles/obstacle_registration.h"
#include "level/prop_play.h"
#include "level/theme.h"
#include "ui_kit/motion/bhv_shake.h"
#include "ui_kit/switch/atlas_frame.h"

namespace {

using Method = BreakableObstacleBase::E_EliminationMethod;

// Obstacles are put on the board by hand, so barrierNum and the pictures that depend on a field
// are only right after Barriers().Init(). The usual order is StartLevel, Place, change fields,
// Init, then hits.
class ObstaclesTest : public LevelPlayTest {
protected:
    // Done in the constructor, so that the obstacle components are registered before a test body
    // instantiates the first template that uses them.
    ObstaclesTest() { RegisterLevelObstacleComponents(); }

    static BarrierItemCtrl& Barriers() { return BarrierItemCtrl::I(); }
    static engine::Node* Container() { return NodeRecordCtrl::I().barrierContainer.Get(); }

    /// An obstacle from its shipped template, placed under `parent` (the obstacle container when
    /// none is given); the level's set-up has not counted it yet.
    template <class T>
    T* Place(const std::string& name, glm::vec3 at, engine::Node* parent = nullptr) {
        // Emptied first, so that the check below reports only what this template caused and not
        // problems left by an earlier step.
        engine::Problems::Clear();
        engine::Node* node = engine::Instantiate("level/obstacles/" + name);
        EXPECT_NE(node, nullptr) << name;
        // The streamed text is built only when the check fails, so front() is not reached on an
        // empty list.
        EXPECT_TRUE(engine::Problems::All().empty()) << name << ": " << engine::Problems::All().front();
        // EXPECT_ records a failure and carries on, and ASSERT_ cannot be used in a function that
        // returns a value, so the null case has to leave by hand.
        if (!node) return nullptr;
        node->SetParent(parent ? parent : Container());
        // `at` is a place on the board, not an offset from the parent: the tests give a group at y
        // 4 obstacles that are also placed at y 4.
        node->SetPosition(at);
        T* obstacle = node->GetComponent<T>();
        EXPECT_NE(obstacle, nullptr) << name;
        return obstacle;
    }

    /// A group node under the container, with a next camera stop when `nextY` is given.
    ObstacleGroup* Group(float y, std::optional<float> nextY, bool isLastPoint = false) {
        engine::Node* node = engine::Node::Create("group", Container());
        node->SetPosition({0, y, 0});
        auto* group = node->AddComponent<ObstacleGroup>();
        group->isLastPoint = isLastPoint;
        // Without `nextY` the group's trsNextPoint stays as the component left it. The stop is a
        // sibling of the group, not its child, so what happens to the group's node when it breaks
        // does not touch it.
        if (nextY) {
            engine::Node* point = engine::Node::Create("next", Container());
            point->SetPosition({0, *nextY, 0});
            group->trsNextPoint = point;
        }
        return group;
    }

    /// A main camera with a shaker, where the level set-up leaves it.
    engine::Node* Camera() {
        engine::Node* node = engine::Node::Create("camera");
        // Placed before the shaker is added and woken, so a resting place read at that time is
        // this one and not the origin.
        node->SetPosition({0, 0, -10});
        NodeRecordCtrl::I().mainCam = node->AddComponent<engine::SceneCamera>();
        node->AddComponent<KluvBehaviour::BhvShake>()->Wake();
        return node;
    }

    /// Living fruit that stay put well below everything else.
    void FruitBelow(float y, int count) {
        // x starts at -5 and grows by 1.2, so six fruit end at x = 1. Nothing here holds them up:
        // the caller has to Freeze() the board for them to stay at `y`.
        for (int i = 0; i < count; ++i) Fruit(101, {-5.f + 1.2f * static_cast<float>(i), y, 0});
    }

    // Null both when no group is watched and when the watched object is of another type, because
    // dynamic_cast passes a null pointer through.
    ObstacleGroup* Watched() const {
        return dynamic_cast<ObstacleGroup*>(GameCtrl::I().barrierGroupCur.Get());
    }

    // Call it after StartLevel, since the pools go to the pool manager of the running level. A
    // failed ASSERT_ leaves only this helper, and the test that called it goes on.
    void AddObstaclePools() {
        assets["templates/test/obstaclePools"] = R"({"name": "holder", "children": [
            {"name": "BarrierMagicItem", "BhvEasyPool": {"initCacheSize": 2}, "children": [{"use": "level/obstacles/lunch_box"}]},
            {"name": "BarrierJuicerItem", "BhvEasyPool": {"initCacheSize": 2}, "children": [{"use": "level/obstacles/juicer"}]}]})";
        engine::Node* holder = engine::Instantiate("test/obstaclePools");
        ASSERT_NE(holder, nullptr);
        for (engine::Node* pool : holder->Children()) pool->SetParent(EasyPoolMgr::I->GetNode());
        // Woken once the pools hang under it; any earlier they would not be there to be found.
        EasyPoolMgr::I->Wake();
    }
};

// Follows one obstacle from four hits to none. The picture depends on whether the number of hits
// left is even, the scale changes only on reaching an even number, and the last hit takes the
// obstacle off the board and off the count.
TEST_F(ObstaclesTest, HitsAlternatePicturesShrinkOnEvenCountsAndBreakAtZero) {
    StartLevel("101_5");
    auto* ice = Place<BreakableObstacleItem>("ice", {0, 0, 0});
    // Set before Init(), which works with these two numbers: it lowers mBrokenTimes to maxTimes if
    // it is larger.
    ice->maxTimes = 4;
    ice->mBrokenTimes = 4;
    ice->minScale = 0.6f;
    Barriers().Init();
    ASSERT_EQ(Barriers().barrierNum, 1);
    // A baseline, so the test checks the growth by one whatever the quest had already counted.
    const int iceBefore = Quest(WeeklyQuestManager::kBreakIce);
    auto* renderer = ice->GetNode()->GetComponent<engine::SpriteRenderer>();
    struct Step {
        const std::string& sprite;
        float scale;
    };
    // Entry n is the look after n hits. With 4 hits left the scale is 1; 3 left changes only the
    // picture; 2 left gives 0.8, halfway between 1 and minScale 0.6; 1 left changes the picture
    // again.
    const Step steps[] = {
        {ice->spNormal, 1.f}, {ice->spBroken, 1.f}, {ice->spNormal, 0.8f}, {ice->spBroken, 0.8f}};
    // Each pass checks first and hits afterwards, so the fourth pass looks at the obstacle with
    // one hit left and then breaks it.
    for (size_t hit = 0; hit < std::size(steps); ++hit) {
        EXPECT_EQ(renderer->SpriteName(), steps[hit].sprite) << "after " << hit << " hits";
        EXPECT_NEAR(ice->GetNode()->LocalScale().x, steps[hit].scale, 1e-5f) << "after " << hit << " hits";
        // The radius shrinks with the picture, so whatever asks for obstacles by size sees the
        // smaller one.
        EXPECT_NEAR(ice->radius(), ice->maxRadius * steps[hit].scale, 1e-5f);
        ice->Hited(Method::Normal);
    }
    EXPECT_FALSE(ice->GetNode()->ActiveSelf());
    EXPECT_EQ(Barriers().barrierNum, 0);
    EXPECT_EQ(Quest(WeeklyQuestManager::kBreakIce), iceBefore + 1);
    // Both ways to die are tried on an obstacle that is already broken. If either counted again,
    // barrierNum would fall to -1 and the quest would gain a second point.
    ice->Hited(Method::Bomb);
    ice->HandleDie();
    EXPECT_EQ(Barriers().barrierNum, 0) << "a broken obstacle is counted off once";
    EXPECT_EQ(Quest(WeeklyQuestManager::kBreakIce), iceBefore + 1);
}

// Init() is the only step under test: 3 stored hits with a maximum of 2 become 2, and of two
// placed obstacles the one switched off beforehand is not counted.
TEST_F(ObstaclesTest, SetUpCapsStoredHitsAndCountsOnlyStandingObstacles) {
    StartLevel("101_5");
    auto* capped = Place<BreakableObstacleItem>("ice", {-3, 0, 0});
    capped->maxTimes = 2;
    capped->mBrokenTimes = 3;
    Place<BreakableObstacleItem>("ice", {3, 0, 0})->GetNode()->SetActive(false);
    Barriers().Init();
    EXPECT_EQ(capped->brokenTimes(), 2);
    EXPECT_EQ(Barriers().barrierNum, 1);
    // Init() also gives each kind of drop its allowance of two, which raises the chance of the
    // first drops during play.
    EXPECT_EQ(Barriers().mMagicLeftNum, 2);
    EXPECT_EQ(Barriers().mJuiceLeftNum, 2);
}

// A tapped group of three leaves its neighbours alone; from four on it takes one hit off each
// touching obstacle, however many of its fruit touch it. An obstacle that waits for bombs ignores
// groups of any size tried here.
TEST_F(ObstaclesTest, BigGroupHitsEachTouchingObstacleOnceAndBombOnlyOnesWaitForBlasts) {
    struct Case {
        int groupSize;
        int hitsOffNear;
        int hitsOffBombOnly;
    };
    // Only the first entry names Case. The list's element type is deduced from it, and the other
    // braces are converted to it.
    for (auto [size, nearOff, bombOnlyOff] : {Case{3, 0, 0}, {4, 1, 0}, {6, 1, 0}}) {
        // A new level for each size, so every round counts down from fresh obstacles with two
        // hits.
        StartLevel("203_5");
        Freeze();
        // Fruit lie along y = -3 from x = -3, 1.1 apart; each obstacle sits above a pair of them.
        auto* plain = Place<BreakableObstacleItem>("ice", {-2.45f, -2.f, 0});
        // Midway between the third fruit at -0.8 and the fourth at 0.3. From a group of four on,
        // both are part of the group, so it is the elimination method that keeps this one whole,
        // not the distance.
        auto* bombOnly = Place<BreakableObstacleItem>("ice", {-0.25f, -2.f, 0});
        bombOnly->eliminationMethod = Method::Bomb;
        // Well away from the row, to show that a big group hits by touch and not across the whole
        // board.
        auto* far = Place<BreakableObstacleItem>("ice", {4.f, 3.f, 0});
        Barriers().Init();
        Tap(Row(101, size, {-3, -3, 0})[0]);
        EXPECT_EQ(plain->brokenTimes(), 2 - nearOff) << "group of " << size;
        EXPECT_EQ(bombOnly->brokenTimes(), 2 - bombOnlyOff) << "group of " << size;
        EXPECT_EQ(far->brokenTimes(), 2) << "group of " << size;
        Frames(10);
    }
    auto* bombOnly = Place<BreakableObstacleItem>("ice", {0, 0, 0});
    bombOnly->eliminationMethod = Method::Bomb;
    // Counts again, because this obstacle was placed after the last round's Init().
    Barriers().Init();
    PropPlay::links.barrierHitByBomb(bombOnly->GetNode());
    EXPECT_EQ(bombOnly->brokenTimes(), 1) << "a blast takes one hit off";
    // This flag is static and outlives the test, so it is put back at the end. The checks in
    // between are EXPECT_, which do not return early and so cannot skip that.
    PropPlay::isBombState = true;
    PropPlay::links.barrierHitByBomb(bombOnly->GetNode());
    EXPECT_EQ(bombOnly->brokenTimes(), 1) << "no hits while the end phase's bombs go off";
    // Runs with the flag still set: the end phase ignores single blasts, but the final collection
    // has to get through.
    PropPlay::links.killAllBarriers();
    EXPECT_FALSE(bombOnly->GetNode()->ActiveSelf()) << "the final collection breaks what is left";
    PropPlay::isBombState = false;
}

// An area finds an obstacle by its edge, not by its centre. For ice at x = 2 with radius r, a
// circle around the origin needs at least 2 - r.
TEST_F(ObstaclesTest, BombAreasSeeOnlyStandingObstaclesBySize) {
    StartLevel("101_5");
    auto* ice = Place<BreakableObstacleItem>("ice", {2, 0, 0});
    Barriers().Init();
    const float reach = ice->radius();
    EXPECT_EQ(PropPlay::links.barriersInCircle({0, 0, 0}, 2.f - reach).size(), 1u);
    // Falls short of the ice's edge by 0.1.
    EXPECT_EQ(PropPlay::links.barriersInCircle({0, 0, 0}, 1.9f - reach).size(), 0u);
    EXPECT_EQ(PropPlay::links.barriersInRect(engine::Rect2{-1, -1, 2, 2}).size(), 0u);
    // The rectangle is given by corner and size, so its right edge moves from x = 1 to x = 1.3.
    // The ice's centre at 2 is outside both; only a radius between 0.7 and 1 lets the second one
    // touch it and the first one miss.
    EXPECT_EQ(PropPlay::links.barriersInRect(engine::Rect2{-1, -1, 2.3f, 2}).size(), 1u);
    ice->HandleDie();
    // The circle is centred on the broken ice, so only its being broken can keep it out of the
    // answer.
    EXPECT_TRUE(PropPlay::links.barriersInCircle({2, 0, 0}, 1.f).empty());
}

// A group is watched from the moment its first obstacle breaks. Six living fruit far enough below
// it then break the rest, end the watch and send the camera to the next stop.
TEST_F(ObstaclesTest, WatchedGroupBreaksOnceSixFruitHaveFallenPastItAndTheCameraSteps) {
    StartLevel("101_5");
    Freeze();
    engine::Node* camera = Camera();
    ObstacleGroup* group = Group(0, -8.f);
    auto* first = Place<BreakableObstacleItem>("ice", {-2, 0, 0}, group->GetNode());
    auto* second = Place<BreakableObstacleItem>("ice", {2, 0, 0}, group->GetNode());
    Barriers().Init();
    FruitBelow(-1.4f, 3);  // above the line: not counted
    // Together with the three above there are eight living fruit, but just five of them count, one
    // short of the six needed.
    FruitBelow(-4.f, 5);
    Frames(2);
    EXPECT_EQ(Watched(), nullptr) << "intact groups are not watched";
    first->HandleDie();
    // Checked without a frame in between: breaking the obstacle sets the watch at once, while
    // counting the fruit waits for a frame.
    EXPECT_EQ(Watched(), group);
    Frames(2);
    EXPECT_FALSE(group->isDie) << "five fallen fruit are not enough";
    Fruit(101, {5, -4, 0});
    Frames(1);
    EXPECT_TRUE(group->isDie);
    // This one took no hit; it goes down with its group and is taken off barrierNum as well.
    EXPECT_FALSE(second->GetNode()->ActiveSelf());
    EXPECT_EQ(Barriers().barrierNum, 0);
    EXPECT_EQ(Watched(), nullptr);
    // Half of the 0.8 s step, so the camera must still be on its way. The 0.5 s that follow bring
    // the total to 0.9 s, just past the end.
    Seconds(0.4);
    EXPECT_GT(camera->Position().y, -8.f) << "the step takes (0 - -8) / 10 s";
    Seconds(0.5);
    EXPECT_FLOAT_EQ(camera->Position().y, -8.f);
    // The cup root and the background make the same step as the camera, otherwise they would be
    // left behind on the old screen.
    EXPECT_FLOAT_EQ(NodeRecordCtrl::I().cupRoot.Get()->Position().y, -8.f);
    EXPECT_FLOAT_EQ(NodeRecordCtrl::I().themeBgRoot.Get()->Position().y, -8.f);
    EXPECT_FLOAT_EQ(camera->Position().z, -10.f);
}

// Three ways to choose the stop: no next point leaves the camera where it is, a next point is
// taken as it stands, and on the last point the layout's lowest point decides instead.
TEST_F(ObstaclesTest, CameraStopDependsOnTheGroupsNextPoint) {
    struct Case {
        std::optional<float> next;
        bool isLastPoint;
        float expectedY;
    };
    // On the last screen the layout's lowest point sits 2.6 above the bottom of a 9.6-high half view.
    for (auto [next, last, expectedY] :
         {Case{std::nullopt, true, 0.f}, {-8.f, false, -8.f}, {-8.f, true, 0.f}}) {
        StartLevel("101_5");
        Freeze();
        engine::Node* camera = Camera();
        camera->GetComponent<engine::SceneCamera>()->SetOrthographicSize(9.6f);
        // The 0 in the table is replaced here, because the theme is known only once the level has
        // started. With a lowest point at y = -20 the camera stops at -13, its lower edge is at
        // -22.6, and the lowest point is 2.6 above that.
        if (last && next) expectedY = Theme::current.Get()->posMin.Get()->LocalPosition().y + 9.6f - 2.6f;
        ObstacleGroup* group = Group(0, next, last);
        // The group's only obstacle breaks, which sets the watch and leaves nothing else to break;
        // the group still waits for its six fruit.
        Place<BreakableObstacleItem>("ice", {0, 0, 0}, group->GetNode())->HandleDie();
        FruitBelow(-4.f, 6);
        // At 10 units a second this is time for 30 units, so the camera has come to rest before it
        // is checked.
        Seconds(3);
        EXPECT_TRUE(group->isDie);
        EXPECT_NEAR(camera->Position().y, expectedY, 1e-4f)
            << "next point " << next.value_or(0) << ", last " << last;
        // The camera has no parent, so it is removed by hand before the next round makes another
        // one.
        engine::DestroyImmediate(camera);
    }
}

// The step starts while the shake is running. If the shake put the camera back where it found it,
// y would end at 0; it has to end at the step's goal of -5.
TEST_F(ObstaclesTest, ShakeDuringAStepEndsWhereTheStepWent) {
    StartLevel("101_5");
    Freeze();
    engine::Node* camera = Camera();
    camera->GetComponent<KluvBehaviour::BhvShake>()->Shake(2.f, 1.f);
    Frames(2);
    GameCtrl::I().CameraToNextPoint(-5.f);
    // Long enough for both: the step over 5 units takes 0.5 s, and isShaking below confirms that
    // the shake is over too.
    Seconds(3);
    EXPECT_FLOAT_EQ(camera->Position().y, -5.f);
    EXPECT_FALSE(camera->GetComponent<KluvBehaviour::BhvShake>()->isShaking);
}

// Three groups, each broken into in turn. The watch moves to the latest one only as long as the
// watched group still has obstacles, and when the watched group breaks it passes to another that
// is already broken into.
TEST_F(ObstaclesTest, EmptiedWatchedGroupKeepsTheWatchAndHandsItOnWhenItBreaks) {
    StartLevel("101_5");
    Freeze();
    Camera();
    ObstacleGroup* lower = Group(-2, std::nullopt);
    ObstacleGroup* upper = Group(4, std::nullopt);
    ObstacleGroup* third = Group(6, std::nullopt);
    auto* lowerOnly = Place<BreakableObstacleItem>("ice", {0, -2, 0}, lower->GetNode());
    auto* upperFirst = Place<BreakableObstacleItem>("ice", {-2, 4, 0}, upper->GetNode());
    Place<BreakableObstacleItem>("ice", {2, 4, 0}, upper->GetNode());
    auto* thirdOnly = Place<BreakableObstacleItem>("ice", {0, 6, 0}, third->GetNode());
    Barriers().Init();
    // Has to come after the three groups are under the container, so that they can be gathered for
    // the handover.
    LevelLinks::I().gatherObstacleGroups(Container());
    upperFirst->HandleDie();
    // One of upper's two obstacles is left, so it can still give the watch up.
    ASSERT_EQ(Watched(), upper);
    lowerOnly->HandleDie();
    EXPECT_EQ(Watched(), lower) << "a group that still has obstacles gives the watch up";
    thirdOnly->HandleDie();
    EXPECT_EQ(Watched(), lower) << "a group with nothing left to break keeps it";
    // These fruit are below all three groups, not only lower. One frame is enough to break lower;
    // a longer wait would measure upper against the same six fruit.
    FruitBelow(-5.f, 6);
    Frames(1);
    EXPECT_TRUE(lower->isDie);
    EXPECT_EQ(Watched(), upper) << "the next group already broken into is watched";
}

// The box opens, turns the four 201 fruit into 302 and removes itself. It is counted off when hit,
// not when its node goes, so a second death in between must change nothing.
TEST_F(ObstaclesTest, LunchBoxTurnsOtherFruitIntoItsOwnKeepingTheirWeightAndDiesOnce) {
    StartLevel("101_5");
    Freeze();
    auto* box = Place<BreakableMagicItem>("lunch_box", {0, 2, 0});
    // Chosen before Init(), which puts the picture of this fruit on the box.
    box->typeId = 302;
    Barriers().Init();
    EXPECT_EQ(box->spItem.Get()->SpriteName(), "fruit/302");
    std::vector<engine::Node*> others;
    // Type 201 with a rate of 37, a value that shows whether the conversion keeps it or resets it.
    for (int i = 0; i < 4; ++i)
        others.push_back(
            FruitItemCtrl::I().GenerateFruitItemByInfo(S_FruitInfo(2, 1, 37), {-4.f + 2.5f * i, -3, 0}));
    Fruit(302, {0, -5, 0});
    const int boxesBefore = Quest(WeeklyQuestManager::kBreakLunchBox);
    box->Hited(Method::Normal);
    EXPECT_TRUE(box->GetNode()->ActiveSelf()) << "the box stays while it opens";
    EXPECT_FALSE(box->topRoot.Get()->ActiveSelf());
    box->HandleDie();  // its group breaking meanwhile
    // Already counted off although the box is still on the board, opening.
    EXPECT_EQ(Barriers().barrierNum, 0);
    // The node is destroyed during the wait, so it is followed through a Ref, which then reads
    // null; `box` must not be used after that.
    engine::Ref<engine::Node> boxNode(box->GetNode());
    Seconds(3);
    for (engine::Node* fruit : others) {
        EXPECT_EQ(Item(fruit)->typeId, 302);
        EXPECT_EQ(Item(fruit)->fruitInfo().rate, 37);
    }
    // The four converted fruit and the 302 that was there before. The second check makes sure that
    // the lists kept by type have let go of the old kind as well.
    EXPECT_EQ(FruitItemCtrl::I().fruitLifeArr.CountOf(302), 5u);
    EXPECT_EQ(FruitItemCtrl::I().fruitArr.CountOf(201), 0u);
    EXPECT_EQ(boxNode.Get(), nullptr) << "the box is gone once it has shrunk";
    EXPECT_EQ(Barriers().barrierNum, 0);
    EXPECT_EQ(Quest(WeeklyQuestManager::kBreakLunchBox), boxesBefore + 1);
}

// A type of 0 or -1 gives the box no fruit to hand out, and full orders leave nothing to convert
// for. In all three cases the 201 fruit stays as it is and the box is still counted off.
TEST_F(ObstaclesTest, LunchBoxWithoutAFruitOrAfterTheOrdersOnlyOpens) {
    struct Case {
        int typeId;
        bool ordersFull;
    };
    for (auto [typeId, ordersFull] : {Case{0, false}, {-1, false}, {302, true}}) {
        StartLevel("101_5");
        Freeze();
        auto* box = Place<BreakableMagicItem>("lunch_box", {0, 2, 0});
        box->typeId = typeId;
        Barriers().Init();
        engine::Node* other = Fruit(201, {3, -3, 0});
        // Set after Init(), so only the hit sees it. The box then goes at once instead of staying
        // for its opening.
        GameCtrl::I().isTaskComplete = ordersFull;
        box->Hited(Method::Normal);
        if (ordersFull) EXPECT_FALSE(box->GetNode()->ActiveSelf()) << "nothing to open for";
        Seconds(3);
        EXPECT_EQ(Item(other)->typeId, 201) << "type " << typeId << ", orders full " << ordersFull;
        EXPECT_EQ(Barriers().barrierNum, 0);
    }
}

// A pooled node can come back as a different fruit while something is still flying towards it.
// Arrival must recognise that its target was collected and leave the new fruit alone.
TEST_F(ObstaclesTest, LunchBoxFlightToAFruitCollectedMeanwhileConvertsNothing) {
    StartLevel("101_5");
    Freeze();
    auto* box = Place<BreakableMagicItem>("lunch_box", {0, 5, 0});
    box->typeId = 302;
    Barriers().Init();
    engine::Node* gone = Fruit(201, {0, -6, 0});
    box->Hited(Method::Normal);
    // Long enough to send the flight off, but with 11 units to cover it should not have arrived
    // yet.
    Frames(2);
    FruitItemCtrl::I().PutTarget(gone);
    engine::Node* reused = Fruit(203, {0, -6, 0});  // may be the same pooled node, taken again
    Seconds(3);
    EXPECT_EQ(Item(reused)->typeId, 203);
    EXPECT_EQ(FruitItemCtrl::I().fruitArr.CountOf(302), 0u);
}

// The juicer's type 305 and the order's 301 differ, so the cup is found by family alone. With no
// order of that family there are no flights.
TEST_F(ObstaclesTest, JuicerPoursFiveFlightsIntoTheCupOfItsFamily) {
    struct Case {
        const char* orders;
        int orderIndex;
        size_t flights;
    };
    for (auto [orders, index, flights] : {Case{"203_5,301_10", 1, 5}, {"203_5", -1, 0}}) {
        StartLevel(orders);
        Freeze();
        auto* juicer = Place<ObstacleJuicer>("juicer", {0, 0, 0});
        juicer->juicerTypeId = 305;
        Barriers().Init();
        // The ring's picture carries the number of hits left: 3 after Init(), 2 after the first
        // hit.
        EXPECT_EQ(juicer->spriteCircle.Get()->SpriteName(), "obstacles/juicer_ring_3");
        juicer->Hited(Method::Normal);
        EXPECT_EQ(juicer->spriteCircle.Get()->SpriteName(), "obstacles/juicer_ring_2");
        // A bomb's hit counts like a normal one, so three mixed hits break it.
        juicer->Hited(Method::Bomb);
        juicer->Hited(Method::Normal);
        EXPECT_FALSE(juicer->GetNode()->ActiveSelf());
        EXPECT_EQ(GameCtrl::I().FlightCount(), flights) << orders;
        Seconds(2.5);
        // Five flights add five to the order of ten. The case without a cup has index -1 and
        // nothing to look up.
        if (index >= 0) EXPECT_EQ(GameCtrl::I().GetTaskInfoByIndex(index).ownNum, 5) << orders;
    }
}

// The item takes the order's water colour and the sufferer sprite its surface colour, both read
// when Init() sets the juicer up.
TEST_F(ObstaclesTest, JuicerTakesItsColoursFromTheOrderOfItsFruit) {
    StartLevel("301_10");
    auto* juicer = Place<ObstacleJuicer>("juicer", {0, 0, 0});
    juicer->juicerTypeId = 301;
    Barriers().Init();
    const S_TaskInfo order = GameCtrl::I().GetTaskInfoByIndex(0);
    EXPECT_EQ(juicer->spriteItem.Get()->Colour(), order.colorWater());
    EXPECT_EQ(juicer->spriteSuffer.Get()->Colour(), order.colorSurface());
}

// The orders hold 104, the shell's own kind is 101. With synchronising on, the shell takes the
// ordered kind of the same family; with it off, it keeps its own.
TEST_F(ObstaclesTest, ShellTakesTheOrderedKindOfItsFamilyAndDropsItWhenBroken) {
    std::string error;
    // Just the two kinds that the shell may show, so either case finds its frame.
    auto atlas = engine::SpriteAtlas::Parse(
        R"({"image": "f.png", "width": 64, "height": 64, "frames": {"101": {"x": 0, "y": 0, "w": 8, "h": 8},
            "104": {"x": 8, "y": 0, "w": 8, "h": 8}}})",
        "fruit.json", nullptr, &error);
    ASSERT_TRUE(atlas) << error;
    for (bool synchronize : {true, false}) {
        StartLevel("203_5,104_10");
        Freeze();
        // Made hidden, so that its first showing comes after the test has given it an atlas.
        assets["templates/test/shell"] = R"({"use": "level/obstacles/ice_shell", "active": false})";
        engine::Node* node = engine::Instantiate("test/shell");
        ASSERT_NE(node, nullptr);
        auto* shell = node->GetComponent<BreakableContainer>();
        shell->isAutoSynchronizingToTask = synchronize;
        shell->spriteItem.Get()->GetNode()->GetComponent<KluvBehaviour::BhvAtlasFrame>()->SetAtlas(atlas);
        node->SetParent(Container());
        node->SetPosition({1, 2, 0});
        node->SetActive(true);
        Barriers().Init();
        const int expected = synchronize ? 104 : 101;
        EXPECT_EQ(shell->HeldTypeId(), expected);
        const int iceBefore = Quest(WeeklyQuestManager::kBreakIce);
        shell->Hited(Method::Normal);
        EXPECT_FALSE(node->ActiveSelf());
        // The board had no fruit of this kind before, so the one found is the one that was in the
        // shell. ASSERT_ protects the front() below from an empty list.
        ASSERT_EQ(OnBoard(expected), 1u) << "synchronize " << synchronize;
        EXPECT_LT(glm::distance(FruitItemCtrl::I().fruitArr.Find(expected)->front().Get()->Position(),
                                glm::vec3(1, 2, 0)),
                  1e-4f);
        EXPECT_EQ(Quest(WeeklyQuestManager::kBreakIce), iceBefore + 1);
    }
}

// An empty text is fine and stores nothing. The first table of a kind stays: the second juicer
// text is accepted, but 301 at 5 and 402 at 10 remain.
TEST_F(ObstaclesTest, DropTablesAreReadOncePerKindAndMalformedTextIsReported) {
    StartLevel("101_5");
    EXPECT_TRUE(Barriers().GenerateBarrierDropData(E_BarrierType::Magic, ""));
    EXPECT_TRUE(Barriers().barrierDropInfo.empty());
    EXPECT_TRUE(Barriers().GenerateBarrierDropData(E_BarrierType::Juicer, "301_5,402_10"));
    EXPECT_TRUE(Barriers().GenerateBarrierDropData(E_BarrierType::Juicer, "101_50"));
    ASSERT_EQ(Barriers().barrierDropInfo.size(), 1u);
    EXPECT_EQ(Barriers().barrierDropInfo[0].second,
              (std::vector<BarrierItemCtrl::DropRate>{{301, 5}, {402, 10}}));
    // In turn: a wrong separator, no rate, no type, a comma with nothing after it, and text after
    // the number. Each gives exactly one problem.
    for (const char* bad : {"301-5", "301_", "_5", "301_5,", "301_5x"}) {
        engine::Problems::Clear();
        EXPECT_FALSE(Barriers().GenerateBarrierDropData(E_BarrierType::Magic, bad)) << bad;
        EXPECT_EQ(engine::Problems::All().size(), 1u) << bad;
    }
    // Nothing was stored for the refused texts, not even the valid first pair of "301_5,".
    EXPECT_EQ(Barriers().barrierDropInfo.size(), 1u);
}

// Each check rolls both kinds once. At 100 percent, three checks give three lunch boxes and three
// juicers.
TEST_F(ObstaclesTest, CertainDropsLandNearTheSpawnPointAndCountAsObstacles) {
    StartLevel("101_5", "101_50,203_50");
    AddObstaclePools();
    // 205 is certain and 101 impossible, so each box starts from 205. The level's spawn table has
    // 203 for that family, and this is what the box must hold.
    Barriers().GenerateBarrierDropData(E_BarrierType::Magic, "205_100,101_0");
    Barriers().GenerateBarrierDropData(E_BarrierType::Juicer, "301_100");
    const int before = GameCtrl::I().RefillCount();
    for (int i = 0; i < 3; ++i) Barriers().CheckGenerateBarrierDropItem();
    ASSERT_EQ(Barriers().barrierDropList().size(), 6u);
    EXPECT_EQ(Barriers().barrierNum, 6);
    // Obstacles that drop must not raise the number of fruit still to be refilled.
    EXPECT_LE(GameCtrl::I().RefillCount(), before);
    const glm::vec3 spawn = NodeRecordCtrl::I().fruitMask.Get()->Position();
    int boxes = 0;
    for (const auto& ref : Barriers().barrierDropList()) {
        engine::Node* node = ref.Get();
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->Parent(), Container());
        EXPECT_LE(std::abs(node->Position().x - spawn.x), 2.f);
        EXPECT_LE(std::abs(node->Position().y - spawn.y), 1.f);
        if (auto* box = node->GetComponent<BreakableMagicItem>()) {
            ++boxes;
            EXPECT_EQ(box->typeId, 203) << "the family's entry of the spawn table";
        } else {
            EXPECT_EQ(node->GetComponent<ObstacleJuicer>()->juicerTypeId, 301);
        }
    }
    EXPECT_EQ(boxes, 3);
}

// A rate of 20 percent becomes 100 for the first two, which makes them certain. After that the
// plain rate applies.
TEST_F(ObstaclesTest, FirstTwoDropsOfAKindComeFiveTimesAsOften) {
    StartLevel("101_5");
    AddObstaclePools();
    Barriers().GenerateBarrierDropData(E_BarrierType::Juicer, "301_20");
    Barriers().CheckGenerateBarrierDropItem();
    Barriers().CheckGenerateBarrierDropItem();
    ASSERT_EQ(Barriers().barrierDropList().size(), 2u) << "five times 20 percent is certain";
    EXPECT_EQ(Barriers().mJuiceLeftNum, 0);
    // No table was given for lunch boxes, so their allowance is untouched.
    EXPECT_EQ(Barriers().mMagicLeftNum, 2);
    constexpr int kChecks = 400;
    for (int i = 0; i < kChecks; ++i) Barriers().CheckGenerateBarrierDropItem();
    const size_t later = Barriers().barrierDropList().size() - 2;
    // 400 checks at 20 percent give 80 on average with a standard deviation of 8. The limits are
    // 30 away on either side, nearly four deviations, so chance should hardly ever break this.
    EXPECT_GT(later, 50u) << "about one check in five";
    EXPECT_LT(later, 110u);
}

// At 100 percent every fruit brings exactly one juicer. Both numbers grow together, so they can be
// compared even if the filling is not finished after four frames.
TEST_F(ObstaclesTest, EverySpawnedFruitRollsTheDropTables) {
    StartLevel("101_5");
    AddObstaclePools();
    // An editor layout hands its tables over through the layout seams.
    LevelLinks::I().generateJuicerDrops("101_100");
    ASSERT_EQ(Barriers().barrierDropInfo.size(), 1u);
    game->StartRoutine(GameCtrl::I().InitAllFruits());
    Frames(4);
    size_t spawned = 0;
    for (const auto& [typeId, fruit] : FruitItemCtrl::I().fruitArr) spawned += fruit.size();
    ASSERT_GT(spawned, 0u);
    EXPECT_EQ(Barriers().barrierDropList().size(), spawned);
}

}  // namespace

// Sorting the pile by kind: the plan of places, the position prop and the blender, and two sorts
// that overlap.
#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/geometric.hpp>

#include "level/obstacles/breakable_obstacle_base.h"
#include "level/obstacles/obstacle_registration.h"
#include "level/props/prop_blender_act.h"
#include "level/props/prop_position_item.h"
#include "level/props/regroup.h"
#include "level/props_fixture.h"

namespace {

using Places = std::vector<glm::vec3>;

// Sorting moves fruit only among the places the pile already fills, so the tests compare places
// before and after. GetAllFruitPosBySort gives the plan, Targets pairs it with the fruit, and a
// press on the position or blender button carries it out while time advances. Physics is frozen
// during the move and must run again afterwards, and overlapping sorts queue through RegroupTurn,
// which must end with nobody waiting. StartBigProps comes before anything is placed, and
// AddBombPool before that where bombs are used.
class RegroupTest : public BigPropsTest {
protected:
    RegroupTest() { RegisterLevelObstacleComponents(); }

    engine::Node* Floating(int typeId, glm::vec3 at) {
        engine::Node* node = Fruit(typeId, at);
        // Without gravity the places noted before a sort can still be compared once physics runs
        // again.
        node->GetComponent<engine::Rigidbody2D>()->SetGravityScale(0);
        return node;
    }
    /// Two kinds mixed over a grid of six by three inside the bowl, 101 first in the registry.
    std::vector<engine::Node*> MixedPile() {
        std::vector<engine::Node*> pile;
        for (int i = 0; i < 18; ++i) {
            // 7 leaves a remainder of 1 when divided by 3, so this picks every third fruit: 0, 3,
            // 6 up to 15 are 101, six in all, and the other twelve are 203.
            const int kind = (i * 7 % 3 == 0) ? 101 : 203;
            pile.push_back(Floating(kind, {-3.f + 1.2f * float(i % 6), -3.2f + 1.3f * float(i / 6), 0}));
        }
        return pile;
    }
    /// A floating obstacle from its shipped template under the obstacle container.
    engine::Node* Obstacle(const std::string& name, glm::vec3 at) {
        engine::Node* node = engine::Instantiate("level/obstacles/" + name);
        EXPECT_NE(node, nullptr) << name;
        node->SetParent(NodeRecordCtrl::I().barrierContainer.Get());
        node->SetPosition(at);
        if (auto* body = node->GetComponent<engine::Rigidbody2D>()) body->SetGravityScale(0);
        return node;
    }
    // Needs the pool from AddBombPool, which has to be called before StartBigProps.
    engine::Node* Bomb(glm::vec3 at) {
        engine::Node* bomb = PropCtrl::I().GeneratePropByType(E_PropType::Bomb_line, at);
        EXPECT_NE(bomb, nullptr);
        bomb->GetComponent<engine::Rigidbody2D>()->SetGravityScale(0);
        return bomb;
    }

    // Keeps the order of the nodes, so entry i is the place of node i; the tests rely on this when
    // they index the result.
    static Places Where(const std::vector<engine::Node*>& nodes) {
        Places at;
        for (engine::Node* node : nodes) at.push_back(node->Position());
        return at;
    }
    static Places Sorted(Places places) {
        // glm vectors have no order of their own, so the places are compared by x, then y, then z.
        std::sort(places.begin(), places.end(),
                  [](glm::vec3 a, glm::vec3 b) { return std::tie(a.x, a.y, a.z) < std::tie(b.x, b.y, b.z); });
        return places;
    }
    /// Every place of `now` is one of `before` (to a hair), each used once.
    static bool SamePlaces(const Places& before, const Places& now) {
        if (before.size() != now.size()) return false;
        // Without these marks two fruit lying on one spot would both match it, and an abandoned
        // place would go unnoticed.
        std::vector<bool> used(before.size(), false);
        for (glm::vec3 p : now) {
            bool found = false;
            for (size_t i = 0; i < before.size() && !found; ++i) {
                // The first match will do, because the places lie much further apart than the
                // tolerance of 0.001.
                if (!used[i] && glm::distance(before[i], p) < 1e-3f) used[i] = found = true;
            }
            if (!found) return false;
        }
        return true;
    }
    /// Where the plan sends each registered fruit.
    static std::vector<std::pair<engine::Node*, glm::vec3>> Targets(const RegroupPlan& plan) {
        std::vector<std::pair<engine::Node*, glm::vec3>> targets;
        for (const auto& [typeId, places] : plan) {
            // Place i of a kind goes to fruit i of its registry group, so the pairs must be built
            // before any fruit is added or taken.
            const FruitList& group = FruitItemCtrl::I().GetTargetGroupByType(typeId);
            for (size_t i = 0; i < places.size(); ++i) targets.emplace_back(group[i].Get(), places[i]);
        }
        return targets;
    }
    PropBtn* PositionButton() {
        PropBtn* button = Button("prop_btn_position");
        // Five uses are enough for the tests that press the button twice.
        SetCount(E_PropType::Position, 5);
        return button;
    }
    static PropItem* ItemOf(PropBtn* button) { return button->GetNode()->GetComponent<PropItem>(); }
};

TEST_F(RegroupTest, PlanGivesTheFirstKindThePlacesNearestTheFarLowerLeft) {
    StartBigProps();
    Freeze();
    // Two kinds of three, mixed over two rows far apart; 101 is registered first.
    const Places bottom{{-1.2f, -5, 0}, {0, -5, 0}, {1.2f, -5, 0}};
    const Places top{{-1.2f, -1, 0}, {0, -1, 0}, {1.2f, -1, 0}};
    // The order of these calls is the order of registration. 101 comes first and so has first
    // choice of places, although a 203 lies in the leftmost one at the bottom.
    Floating(101, top[1]);
    Floating(203, bottom[0]);
    Floating(101, bottom[2]);
    Floating(203, top[0]);
    Floating(101, bottom[1]);
    Floating(203, top[2]);
    const RegroupPlan plan = FruitItemCtrl::I().GetAllFruitPosBySort();
    ASSERT_EQ(plan.size(), 2u);
    EXPECT_EQ(plan[0].first, 101);
    EXPECT_EQ(plan[0].second, bottom) << "nearest first";
    EXPECT_EQ(plan[1].first, 203);
    // Only the first place of the later kind is fixed by the test, so the rest are compared
    // without regard to order.
    EXPECT_EQ(Sorted(plan[1].second), Sorted(top));
    EXPECT_EQ(plan[1].second.front(), top[0]) << "the later kind starts at the leftmost place left";
}

TEST_F(RegroupTest, PositionPropOnOneKindKeepsTheOutlineAndOnNothingEndsAtOnce) {
    StartBigProps();
    PropBtn* button = PositionButton();
    // The record points at the button for as long as it lives; the test of a sort cut short checks
    // that it empties afterwards.
    EXPECT_EQ(NodeRecordCtrl::I().goPropPosition.Get(), button->GetNode());
    button->PropClick();
    Frames(3);
    EXPECT_FALSE(ItemOf(button)->isDie()) << "nothing to move: over at the next frame";
    EXPECT_FALSE(Frozen());

    std::vector<engine::Node*> pile;
    for (glm::vec3 at : {glm::vec3(-3, -4, 0), glm::vec3(-1.5f, -4.2f, 0), glm::vec3(0.2f, -3.9f, 0),
                         glm::vec3(-2.2f, -2.8f, 0), glm::vec3(1.6f, -2.5f, 0)})
        pile.push_back(Floating(101, at));
    const Places before = Where(pile);
    // With a single kind the plan can only deal out the same places again, so this holds before
    // the button is pressed.
    EXPECT_TRUE(SamePlaces(before, FruitItemCtrl::I().GetAllFruitPosBySort()[0].second));
    button->PropClick();
    // Looks in while the fruit are moving. The sort must still run at 0.3 seconds and be over by
    // 0.8.
    Seconds(0.3);
    EXPECT_TRUE(Frozen());
    EXPECT_TRUE(ItemOf(button)->isDie());
    Seconds(0.5);
    EXPECT_FALSE(Frozen());
    EXPECT_FALSE(ItemOf(button)->isDie());
    EXPECT_TRUE(SamePlaces(before, Where(pile))) << "the outline is the same";
}

TEST_F(RegroupTest, PositionPropSortsThePileAndSendsPropsAndMovableObstaclesBack) {
    AddBombPool();
    StartBigProps();
    const std::vector<engine::Node*> pile = MixedPile();
    engine::Node* bomb = Bomb({-3, 1, 0});
    engine::Node* locked = Bomb({3, 1, 0});
    locked->GetComponent<PropItem>()->isLocked = true;
    engine::Node* juicer = Obstacle("juicer", {-3, 3.5f, 0});
    engine::Node* broken = Obstacle("juicer", {0, 3.5f, 0});
    // No breaks left marks the juicer as broken, which is all that sets it apart from the one that
    // moves.
    broken->GetComponent<BreakableObstacleBase>()->SetBrokenTimes(0);
    engine::Node* ice = Obstacle("ice", {3, 3.5f, 0});
    // The indices used below follow this list: 0 bomb, 1 locked bomb, 2 juicer, 3 broken juicer, 4
    // ice.
    const Places still = Where({bomb, locked, juicer, broken, ice});
    const Places before = Where(pile);
    // The plan depends on where the fruit lie now, so it is read before the press sets them
    // moving.
    const auto targets = Targets(FruitItemCtrl::I().GetAllFruitPosBySort());

    PropBtn* button = PositionButton();
    button->PropClick();
    Seconds(0.25);
    EXPECT_TRUE(Frozen());
    // The shake must not throw the fruit off its course: it is among the targets checked to 0.001
    // at the end.
    Item(pile[4])->Shake();  // a tap on a lone fruit in flight
    EXPECT_GT(glm::distance(bomb->Position(), still[0]), 0.5f);
    EXPECT_GT(glm::distance(locked->Position(), still[1]), 0.5f)
        << "the position prop moves locked props too";
    EXPECT_GT(glm::distance(juicer->Position(), still[2]), 0.5f);
    // Compared exactly, since a node the sort leaves alone does not shift even by rounding.
    EXPECT_EQ(broken->Position(), still[3]) << "a broken obstacle stays";
    EXPECT_EQ(ice->Position(), still[4]) << "a static obstacle stays";
    Seconds(0.45);
    EXPECT_FALSE(Frozen());
    EXPECT_FALSE(ItemOf(button)->isDie());
    for (const auto& [fruit, target] : targets) EXPECT_LT(glm::distance(fruit->Position(), target), 1e-3f);
    EXPECT_TRUE(SamePlaces(before, Where(pile)));
    EXPECT_TRUE(SamePlaces(still, Where({bomb, locked, juicer, broken, ice})));
}

TEST_F(RegroupTest, BlenderWhirlsThePileIntoPlaceButLeavesLockedPropsAlone) {
    AddBombPool();
    StartBigProps();
    const std::vector<engine::Node*> pile = MixedPile();
    engine::Node* bomb = Bomb({-3, 1, 0});
    engine::Node* locked = Bomb({3, 1, 0});
    locked->GetComponent<PropItem>()->isLocked = true;
    engine::Node* juicer = Obstacle("juicer", {-3, 3.5f, 0});
    const Places still = Where({bomb, locked, juicer});
    const Places before = Where(pile);
    const auto targets = Targets(FruitItemCtrl::I().GetAllFruitPosBySort());

    PropBtn* button = Button("prop_btn_blender");
    SetCount(E_PropType::Blender, 1);
    button->PropClick();
    // The checks fall 0.8, 1.5, 2.4 and 2.9 seconds after the press. The whirl starts at 0.85 and
    // is over by 2.25, so they meet the blender before, during and after it, and finally once it
    // has gone.
    Seconds(0.8);
    EXPECT_FALSE(Frozen()) << "the blender is only showing itself";
    Seconds(0.7);
    EXPECT_TRUE(Frozen());
    EXPECT_GT(glm::distance(bomb->Position(), still[0]), 0.5f);
    // Here the two props differ: the position prop carries a locked prop along, the blender does
    // not touch it.
    EXPECT_EQ(locked->Position(), still[1]);
    EXPECT_GT(glm::distance(juicer->Position(), still[2]), 0.5f);
    Seconds(0.9);  // 0.85 s in, at most 1.4 s of whirl and a physics step
    EXPECT_FALSE(Frozen());
    for (const auto& [fruit, target] : targets) EXPECT_LT(glm::distance(fruit->Position(), target), 1e-3f);
    EXPECT_TRUE(SamePlaces(before, Where(pile)));
    EXPECT_TRUE(SamePlaces(still, Where({bomb, locked, juicer})));
    // Physics comes back before clicks do, so the end of the sort is not yet the end of the
    // blender.
    EXPECT_TRUE(GameCtrl::I().IsBlockClickUIItem) << "the blender itself is still on";
    Seconds(0.5);
    EXPECT_FALSE(GameCtrl::I().IsBlockClickUIItem);
}

TEST_F(RegroupTest, WhirlCirclesTheCentreTwiceClockwiseThenLands) {
    StartBigProps();
    const glm::vec3 centre(1, 2, 0), from(4, 2, 0), to(-1, -3, 0);
    const auto path = PropBlenderAct::GenerateCirclePath(centre, from, to);
    // Points 0 to 15 lie on the circle, an eighth of a turn apart, and point 16 is the landing
    // place.
    ASSERT_EQ(path.size(), 17u);
    // The radius may be anything from 1.5 to 3, so it is measured at the first point and the other
    // points are held to it.
    const float reach = glm::distance(path[0], centre);
    EXPECT_GE(reach, 1.5f - 1e-4f);
    EXPECT_LE(reach, 3.f + 1e-4f);
    EXPECT_NEAR(path[0].y, centre.y, 1e-4f) << "starts on the side the node is on";
    EXPECT_GT(path[0].x, centre.x);
    for (size_t i = 0; i < 16; ++i) EXPECT_NEAR(glm::distance(path[i], centre), reach, 1e-4f) << i;
    // Two steps of an eighth turn lead from the right of the centre to straight below it.
    EXPECT_LT(path[2].y, centre.y) << "a quarter turn clockwise goes down from the right";
    EXPECT_LT(glm::distance(path[8], path[0]), 1e-4f) << "one full turn after eight steps";
    EXPECT_EQ(path[16], to);
}

TEST_F(RegroupTest, ASortBegunDuringAnotherWaitsForItAndEndsOnTheBoard) {
    StartBigProps();
    // settle is the time the second sort gets once the first has landed; the blender needs more
    // because it shows itself for 0.85 seconds and then whirls for up to 1.4.
    struct Case {
        const char* second;
        double settle;
    };
    for (const auto& [second, settle] : {Case{"position", 0.9}, {"blender", 2.6}}) {
        SCOPED_TRACE(second);
        std::vector<engine::Node*> pile = MixedPile();
        const Places before = Where(pile);
        const auto first = Targets(FruitItemCtrl::I().GetAllFruitPosBySort());
        PropBtn* position = PositionButton();
        position->PropClick();
        // Short enough that the first sort is still under way when the second is asked for.
        Seconds(0.2);
        PropBtn* other = std::string(second) == "position" ? position : Button("prop_btn_blender");
        SetCount(other->e_PropType, 2);
        other->PropClick();
        // The first lands untouched by the second, which then reads a settled pile.
        auto landed = [&first] {
            return std::all_of(first.begin(), first.end(), [](const auto& move) {
                return glm::distance(move.first->Position(), move.second) < 1e-3f;
            });
        };
        bool sawLanding = false;
        // Looks after every frame, for up to 36, because the second sort may move the fruit on
        // right after the landing and a later look would miss it.
        for (int frame = 0; frame < 36 && !sawLanding; ++frame) {
            Frames(1);
            sawLanding = landed();
        }
        EXPECT_TRUE(sawLanding);
        Seconds(settle);
        EXPECT_FALSE(Frozen());
        EXPECT_EQ(RegroupTurn::Waiting(), 0u);
        EXPECT_TRUE(SamePlaces(before, Where(pile)));
        // Stricter than SamePlaces, which would let a fruit stay up to 0.001 off the board's
        // plane.
        for (engine::Node* fruit : pile) EXPECT_EQ(fruit->Position().z, 0.f);
        // Empties the board for the next case, whose plan would otherwise include these fruit as
        // well.
        for (engine::Node* fruit : pile) FruitItemCtrl::I().PutTarget(fruit);
        Frames(30);
    }
}

TEST_F(RegroupTest, SortCutShortGivesThePhysicsBackAndLeavesNoTurnTaken) {
    StartBigProps();
    MixedPile();
    PropBtn* position = PositionButton();
    position->PropClick();
    Seconds(0.2);
    ASSERT_TRUE(Frozen());
    // The button's node carries the running sort, so destroying it must also restore physics and
    // give up the turn.
    engine::Destroy(position->GetNode());
    Frames(2);
    EXPECT_FALSE(Frozen());
    EXPECT_EQ(RegroupTurn::Waiting(), 0u);
    EXPECT_EQ(NodeRecordCtrl::I().goPropPosition.Get(), nullptr);

    // A blender whose level ends mid-whirl.
    PropBtn* blender = Button("prop_btn_blender");
    SetCount(E_PropType::Blender, 1);
    blender->PropClick();
    // At 1.2 seconds the blender is past its 0.85 seconds of entrance and is whirling, so physics
    // is frozen when the level ends.
    Seconds(1.2);
    ASSERT_TRUE(Frozen());
    GameCtrl::I().InitGame(kLevel);
    Frames(2);
    EXPECT_FALSE(Frozen());
    // The blender had blocked clicks, and a block left behind would carry over into the next
    // level.
    EXPECT_FALSE(GameCtrl::I().IsBlockClickUIItem);
    EXPECT_EQ(RegroupTurn::Waiting(), 0u);
}

}  // namespace

// The cook pot, the candy jar and the rainbow beans on a real board.
#include <algorithm>
#include <set>

#include <glm/geometric.hpp>

#include "level/level_scene_registration.h"
#include "level/prop_play.h"

#include "level/props/pot_jar_registration.h"
#include "level/props/prop_candy_jar_act.h"
#include "level/props/prop_cook_pot_act.h"
#include "level/props/rainbow_bean.h"
#include "level/props_fixture.h"
#include "level/sfx_flying_item.h"

namespace {

// Plays whole prop acts through simulated time and checks what they leave behind: fruit taken,
// orders filled, locks, flights and callbacks. A test calls StartPotJar first, which sets up the
// pools that TakeAct, Bean and the flights draw on, then places fruit, starts an act and moves
// time on with Frames or Seconds. Orders, fruit and props live in shared controllers, so a looped
// case ends with ClearBoard. Because a pooled node can come back as something new, tests hold a
// PoolTicket for the use they mean and not just the node pointer.
class PotJarTest : public PropsTest {
protected:
    // The pool templates refer to components by name, so the types are registered with the
    // fixture, before StartPotJar instantiates a template.
    PotJarTest() {
        RegisterLevelPotJarComponents();
        RegisterLevelSceneComponents();
    }

    /// The board with the acts', beans' and flights' pools besides those of the instant props.
    void StartPotJar() {
        // Has to come first, since the code below hangs its pools under the existing pool manager
        // and changes the running game's refill limit.
        StartProps();
        std::string pools = R"({"name": "PotJarPools", "children": [)";
        const std::pair<const char*, const char*> all[] = {
            {"PropCookPotActItem", "level/props/PropCookPotActItem"},
            {"PropCandyJarActItem", "level/props/PropCandyJarActItem"},
            {"PropItemRainbowBean", "level/props/PropItemRainbowBean"},
            {"Particle_FlyingRainbow", "level/props/FlyingRainbow"},
            {"Particle_FlyingRainbowItem", "sfx/Particle_FlyingRainbowItem"},
            {"PropItemBombLine", "level/PropItemBombLine"}};
        for (const auto& [name, use] : all) {
            // The text ends in '[' only while the list of children is still empty, so the first
            // pool gets no comma and each later one is preceded by one.
            pools += std::string(pools.back() == '[' ? "" : ",") + R"({"name": ")" + name +
                     R"(", "BhvEasyPool": {"initCacheSize": 1}, "children": [{"use": ")" + use + R"("}]})";
        }
        assets["templates/test/potJarPools"] = pools + "]}";
        engine::Node* extra = engine::Instantiate("test/potJarPools");
        // An ASSERT in a helper leaves only the helper: the calling test is marked as failed but
        // runs on.
        ASSERT_NE(extra, nullptr);
        while (extra->ChildCount() > 0) extra->GetChild(0)->SetParent(EasyPoolMgr::I->GetNode());
        // Woken after the new pools have moved under the manager's node, so that it finds them
        // among its children. The move takes child 0 each time because every SetParent shortens
        // the list.
        EasyPoolMgr::I->Wake();
        // No refill: the board holds only the fruit a test puts there.
        GameCtrl::I().maxItemNum = 0;
        // Flights are hung under this root, which is what lets RainbowFlights count them as its
        // children.
        effectTop = engine::Node::Create("effectTop");
        NodeRecordCtrl::I().effectTopRoot = effectTop;
    }

    /// An act from its pool, placed where the launcher puts it: 2 below the camera.
    template <class Act>
    Act* TakeAct(const char* pool) {
        engine::Node* node = EasyPoolMgr::I->GetTarget(pool);
        // An ASSERT cannot stand in a function that returns a value, so a failed take is recorded
        // here and null goes back to the caller.
        EXPECT_NE(node, nullptr) << pool;
        if (!node) return nullptr;
        node->SetParent(NodeRecordCtrl::I().fruitContainer.Get());
        node->SetPosition({0, -2, 0});
        return node->GetComponent<Act>();
    }

    // Null until StartPotJar has run, so RainbowFlights may be called only after it.
    engine::Node* effectTop = nullptr;

    /// A fruit that floats where it is put.
    engine::Node* Floating(int typeId, glm::vec3 at) {
        engine::Node* node = Fruit(typeId, at);
        // Without gravity a fruit set in mid-air keeps its distance from the jar or bean while
        // time runs, so a test's choice of near and far stays true.
        if (auto* body = node->GetComponent<engine::Rigidbody2D>()) body->SetGravityScale(0);
        return node;
    }

    // Made through PropCtrl so that the bean is entered in the prop list, where BeansOnBoard looks
    // for it.
    engine::Node* Bean(glm::vec3 at) { return PropCtrl::I().GeneratePropByType(E_PropType::RainbowBean, at); }

    static std::vector<engine::Node*> BeansOnBoard() {
        std::vector<engine::Node*> beans;
        // The list holds references that may have gone empty, and other props such as bombs, so a
        // node counts only if it still exists and carries a RainbowBean.
        for (const auto& ref : PropCtrl::I().propList())
            if (engine::Node* node = ref.Get(); node && node->GetComponent<RainbowBean>())
                beans.push_back(node);
        return beans;
    }

    // A flight locks its fruit when it is sent, so this tells how many different fruit are spoken
    // for; two flights to one fruit would count once.
    static int LockedFruit() {
        int count = 0;
        for (const auto& ref : FruitItemCtrl::I().GetAllFruit())
            if (engine::Node* node = ref.Get(); node && Item(node)->isLocked) ++count;
        return count;
    }

    /// Rainbow flights under way (they fly over the board).
    int RainbowFlights() const {
        int count = 0;
        // Inactive children are passed over. A flight that has landed but is still shrinking is
        // active and does count.
        for (size_t i = 0; i < effectTop->ChildCount(); ++i)
            if (engine::Node* node = effectTop->GetChild(i);
                node->ActiveSelf() && node->GetComponent<SfxFlyingItem>())
                ++count;
        return count;
    }

    /// Gives every fruit and prop back, so that the next case starts on an empty board.
    void ClearBoard() {
        for (const auto& ref : FruitItemCtrl::I().GetAllFruit()) {
            if (engine::Node* node = ref.Get()) {
                FruitItemCtrl::I().PutTargetLife(node);
                FruitItemCtrl::I().PutTarget(node);
            }
        }
        PropCtrl::I().RecycleAll();
        // The pot test compares the size of this list with the catch of one case, so entries left
        // from the case before would spoil the sum.
        cupDirty.clear();
        Frames(12);
    }

    // Overwrites an existing order, so index must be below the number of orders the level has.
    // Completion follows from the counts: 20 of 20 is complete, 17 of 20 is open.
    static void SetOrder(int index, int typeId, int need, int own) {
        S_TaskInfo order(typeId, need, own);
        order.isComplete = own >= need;
        GameCtrl::I().taskInfo[size_t(index)] = order;
    }
};

// ---------------------------------------------------------------- the cook pot

TEST_F(PotJarTest, PotTakesTwelveToFifteenLivingFruitOrAllThereAreAndEndsOnce) {
    // The two bounds meet when the board holds fewer than twelve free fruit: with 9 the pot must
    // take exactly 9.
    struct Case {
        int fruit;
        int least, most;
    };
    StartPotJar();
    for (auto [fruit, least, most] : {Case{30, 12, 15}, {9, 9, 9}, {0, 0, 0}}) {
        SCOPED_TRACE(fruit);
        std::vector<KluvUtils::PoolTicket> board;
        // Six fruit to a row, 1.2 apart: fruit 0 lies at (-3, -5) and fruit 29 at (3, -0.2). The
        // kinds alternate, so the catch is mixed.
        for (int i = 0; i < fruit; ++i)
            board.emplace_back(
                Fruit(i % 2 ? 203 : 101, {float(i % 6) * 1.2f - 3, -5.f + float(i / 6) * 1.2f, 0}));
        // One fruit being collected by a tap is never the pot's.
        engine::Node* tapped = fruit ? Fruit(101, {3, 2, 0}) : nullptr;
        if (tapped) Item(tapped)->SetIsDie(true);
        const KluvUtils::PoolTicket tappedTake(tapped);
        // The pot feeds only the first order, whatever kinds it cooks.
        SetOrder(0, 101, 20, 2);
        // The first order lacks 18 and this one 5, so the pot must choose the first. Those 18 also
        // exceed the largest catch of 15, so no portion is lost to a full order and the sums below
        // come out exactly.
        SetOrder(1, 203, 20, 15);

        auto* pot = TakeAct<PropCookPotAct>(E_EasyPollType::PropCookPotActItem);
        ASSERT_NE(pot, nullptr);
        const KluvUtils::PoolTicket potTake(pot->GetNode());
        int calls = 0;
        pot->Act([&] {
            ++calls;
            EXPECT_FALSE(potTake) << "the pot is back in its pool before it calls back";
        });
        // The pot never stops the physics.
        for (int i = 0; i < 60 * 7; ++i) {
            // The mode is checked on each of the 420 frames, as one check at the end would miss a
            // freeze that had been lifted again.
            Frames(1);
            ASSERT_EQ(engine::Physics2D().SimulationMode(), engine::SimulationMode::Step);
        }
        EXPECT_EQ(calls, 1);
        // The pot's node has gone back to its pool and was not destroyed, so the count of its last
        // act can still be read.
        EXPECT_GE(pot->totalCount, least);
        EXPECT_LE(pot->totalCount, most);
        // An empty ticket means that the fruit went back to its pool. The tapped fruit is not in
        // this list and gets its own check.
        const int taken = int(std::count_if(board.begin(), board.end(), [](auto& t) { return !t.Get(); }));
        EXPECT_EQ(taken, pot->totalCount);
        if (tapped) EXPECT_TRUE(Alive(tappedTake) && Item(tapped)->isDie());
        // Each fruit gives one unit whatever its kind, so a catch of 14 takes the order from 2 to
        // 16.
        EXPECT_EQ(GameCtrl::I().taskInfo[0].ownNum, 2 + pot->totalCount);
        EXPECT_EQ(GameCtrl::I().taskInfo[1].ownNum, 15);
        EXPECT_EQ(cupDirty.size(), size_t(pot->totalCount));
        EXPECT_EQ(GameCtrl::I().FlightCount(), 0u);
        // Takes back the mark set by hand above, so that ClearBoard returns this fruit like the
        // others.
        if (tapped) Item(tapped)->SetIsDie(false);
        ClearBoard();
    }
}

// Works on the list of orders alone, so it needs no StartPotJar. The answer is 0 even when every
// order is complete or there is none, so the index does not prove that an open order exists.
TEST_F(PotJarTest, PotChoosesTheOpenOrderThatNeedsMostTheFirstOnATie) {
    struct Case {
        std::vector<S_TaskInfo> orders;
        int target;
    };
    auto done = [](int typeId, int need) {
        S_TaskInfo order(typeId, need, need);
        order.isComplete = true;
        return order;
    };
    // What counts is need minus own. The first case ties at 6 and 6, so the earlier order wins;
    // the second compares 1 with 6; the third skips the complete order and compares 1 with 8.
    const Case cases[] = {
        {{S_TaskInfo(101, 10, 4), S_TaskInfo(203, 8, 2), done(102, 5)}, 0},
        {{S_TaskInfo(101, 10, 9), S_TaskInfo(203, 8, 2)}, 1},
        {{done(101, 10), S_TaskInfo(203, 8, 7), S_TaskInfo(102, 9, 1)}, 2},
        {{done(101, 10), done(203, 8)}, 0},
        {{}, 0},
    };
    for (const auto& [orders, target] : cases) {
        GameCtrl::I().taskInfo = orders;
        EXPECT_EQ(PropCookPotAct::NeediestOrder(), target) << orders.size() << " orders";
    }
}

TEST_F(PotJarTest, PotPortionsFillTheLastOpenOrderAndStartTheEndPhase) {
    StartPotJar();
    for (int i = 0; i < 20; ++i) Fruit(101, {float(i % 6) * 1.2f - 3, -5.f + float(i / 6) * 1.2f, 0});
    SetOrder(0, 101, 20, 20);
    // Only 3 units are missing while the pot takes at least 12 of the 20 fruit, so at least 9
    // portions arrive at a full order. The fruit are all 101, which shows again that the kind does
    // not matter.
    SetOrder(1, 203, 20, 17);
    auto* pot = TakeAct<PropCookPotAct>(E_EasyPollType::PropCookPotActItem);
    // Started without a callback, which the act has to accept.
    pot->Act(nullptr);
    Seconds(7);
    EXPECT_EQ(GameCtrl::I().taskInfo[1].ownNum, 20) << "a full order takes no more";
    EXPECT_TRUE(GameCtrl::I().isTaskComplete);
}

// ---------------------------------------------------------------- the candy jar

TEST_F(PotJarTest, JarPlacesOneBeanOnEachFruitNearItUpToTen) {
    // The expected beans are the smaller of nearJar and 10; fruit far away add nothing.
    struct Case {
        int nearJar, farAway;
        size_t beans;
    };
    StartPotJar();
    Freeze();
    for (auto [nearJar, farAway, beans] : {Case{4, 3, 4}, {14, 0, 10}, {0, 2, 0}}) {
        SCOPED_TRACE(nearJar);
        std::vector<glm::vec3> spots;
        for (int i = 0; i < nearJar; ++i) {
            // Five to a row, at most about 3.1 from the jar at (0, -2). The far row at y 6 is at
            // least 8 away, so the two groups lie well apart on either side of the jar's reach.
            spots.emplace_back(float(i % 5) * 1.2f - 2.4f, -4.f + float(i / 5) * 1.2f, 0);
            Floating(203, spots.back());
        }
        for (int i = 0; i < farAway; ++i) Floating(101, {float(i) * 1.2f, 6, 0});

        auto* jar = TakeAct<PropCandyJarAct>(E_EasyPollType::PropCandyJarActItem);
        ASSERT_NE(jar, nullptr);
        const KluvUtils::PoolTicket jarTake(jar->GetNode());
        int calls = 0;
        jar->Act([&] { ++calls; });
        // The callback must come between 3.5 and 4.5 seconds, in the case without beans too.
        Seconds(3.5);
        EXPECT_EQ(calls, 0) << "the jar runs its whole show, beans or none";
        Seconds(1);
        EXPECT_EQ(calls, 1);
        EXPECT_FALSE(Alive(jarTake));
        const std::vector<engine::Node*> placed = BeansOnBoard();
        ASSERT_EQ(placed.size(), beans);
        // Each bean came down where a fruit lay when it was shot, one per fruit.
        std::set<size_t> hit;
        for (engine::Node* bean : placed) {
            auto at = std::find_if(spots.begin(), spots.end(),
                                   [&](glm::vec3 p) { return glm::distance(p, bean->Position()) < 0.01f; });
            ASSERT_NE(at, spots.end());
            // A set drops duplicates, so two beans on one spot would leave it smaller than the
            // number of beans.
            hit.insert(size_t(at - spots.begin()));
        }
        EXPECT_EQ(hit.size(), beans);
        ClearBoard();
    }
}

// ---------------------------------------------------------------- the rainbow beans

TEST_F(PotJarTest, BeanSendsThreeFlightsOrOneToABombAndTwoToFruitAndScoresEight) {
    // There are three flights at most and a bomb takes one of them, so five fruit get 3 without a
    // bomb and 2 with one. With too few fruit the spare flights are not sent.
    struct Case {
        int fruit;
        bool bomb;
        int fruitFlights;
    };
    StartPotJar();
    Freeze();
    for (auto [fruit, bomb, fruitFlights] : {Case{5, false, 3}, {5, true, 2}, {2, false, 2}, {0, true, 0}}) {
        SCOPED_TRACE(testing::Message() << fruit << " fruit, bomb " << bomb);
        std::vector<KluvUtils::PoolTicket> near;
        for (int i = 0; i < fruit; ++i) near.emplace_back(Floating(101, {float(i) * 1.2f - 2.4f, -3, 0}));
        // Six above the bean and so out of its reach. It must stay unlocked even in the cases that
        // have flights to spare.
        engine::Node* far = Floating(101, {0, 4, 0});
        engine::Node* bombNode =
            bomb ? PropCtrl::I().GeneratePropByType(E_PropType::Bomb_line, {2, -1, 0}) : nullptr;
        const KluvUtils::PoolTicket bombTake(bombNode);
        engine::Node* bean = Bean({0, -2, 0});
        const int score = GameData::I().score();

        PropPlay::HandleClick_propItem(nullptr, bean);
        EXPECT_EQ(GameData::I().score(), score + GameData::I().ScoreGain(RainbowBean::kScoreGroup));
        EXPECT_FALSE(PropCtrl::I().IsOnBoard(bean)) << "the bean is gone at once";
        // Read before any time passes: fruit are claimed at the click and not when a flight lands.
        EXPECT_EQ(LockedFruit(), fruitFlights);
        EXPECT_FALSE(Item(far)->isLocked);
        if (bombNode) EXPECT_TRUE(bombNode->GetComponent<PropItem>()->isLocked);
        EXPECT_EQ(RainbowFlights(), fruitFlights + (bomb ? 1 : 0));

        Seconds(2.5);
        int collected = 0;
        // A collected fruit is either back in its pool, with an empty ticket, or still on the
        // board and marked as dying, so both count.
        for (const auto& take : near) collected += !take.Get() || Item(take.Get())->isDie();
        EXPECT_EQ(collected, fruitFlights);
        if (bombNode)
            EXPECT_FALSE(Alive(bombTake) && PropCtrl::I().IsOnBoard(bombNode)) << "the bomb went off";
        EXPECT_EQ(RainbowFlights(), 0);
        ClearBoard();
    }
}

TEST_F(PotJarTest, TwoBeansGoingOffTogetherNeverShareAFruit) {
    StartPotJar();
    Freeze();
    // Both beans are equally far from each fruit in this column, so they choose among the same
    // six. The total of six locks is reached only if the second bean passes over what the first
    // has claimed.
    for (int i = 0; i < 6; ++i) Floating(203, {0, -5.f + 1.1f * float(i), 0});
    engine::Node* left = Bean({-2.2f, -2.5f, 0});
    engine::Node* right = Bean({2.2f, -2.5f, 0});
    PropPlay::HandleClick_propItem(nullptr, left);
    PropPlay::HandleClick_propItem(nullptr, right);
    EXPECT_EQ(LockedFruit(), 6);
    EXPECT_EQ(RainbowFlights(), 6);
}

TEST_F(PotJarTest, BeanSetOffByAFlightAimsEveryFlightAwayFromItself) {
    StartPotJar();
    Freeze();
    for (int i = 0; i < 4; ++i) Floating(203, {float(i) * 1.2f - 1.8f, -3, 0});
    engine::Node* bean = Bean({0, -2, 0});
    // No count can be -1, so a callback that does not run fails both checks below.
    int lockedAtLanding = -1, flightsAtLanding = -1;
    // The counts are read inside the callback, when the bean has just sent its own flights; after
    // the full 1.5 seconds some could be over.
    GameCtrl::I().CreateRainbowActiveItem(bean, {0, 2, 0}, [&] {
        lockedAtLanding = LockedFruit();
        flightsAtLanding = RainbowFlights();
    });
    EXPECT_TRUE(bean->GetComponent<PropItem>()->isLocked);
    Seconds(1.5);
    EXPECT_EQ(lockedAtLanding, 3) << "all three flights go to fruit";
    // The flight that set the bean off is shrinking away; the bean's own three are new.
    EXPECT_EQ(flightsAtLanding, 4);
    EXPECT_FALSE(PropCtrl::I().IsOnBoard(bean));
}

TEST_F(PotJarTest, FlightWhoseTargetHasGoneMeanwhileDoesNothingOnArrival) {
    StartPotJar();
    Freeze();
    // A bomb set off by something else meanwhile, whose node is then taken again as a new bomb.
    engine::Node* bomb = PropCtrl::I().GeneratePropByType(E_PropType::Bomb_line, {2, -2, 0});
    GameCtrl::I().CreateRainbowActiveItem(bomb, {0, 0, 0}, nullptr);
    PropCtrl::I().RecycleProp(bomb->GetComponent<PropItem>());
    engine::Node* again = PropCtrl::I().GeneratePropByType(E_PropType::Bomb_line, {-2, -2, 0});
    // Without this reuse the test would prove nothing, as it is about a flight that must tell an
    // earlier use of a node from a later one.
    ASSERT_EQ(again, bomb) << "the pool hands the same node out again";
    // A fruit taken meanwhile by a prop that ignores the lock, and taken again as a new fruit.
    engine::Node* fruit = Floating(101, {0, -4, 0});
    GameCtrl::I().CreateRainbowKillFruit(fruit, {0, 0, 0}, nullptr);
    FruitItemCtrl::I().PutTargetLife(fruit);
    FruitItemCtrl::I().PutTarget(fruit);
    // Gives the returned fruit time to become available again, so that the next take gets the same
    // node.
    Frames(10);
    engine::Node* fresh = Floating(203, {1, -4, 0});
    ASSERT_EQ(fresh, fruit);
    const int score = GameData::I().score();

    Seconds(2.5);
    EXPECT_TRUE(PropCtrl::I().IsOnBoard(again));
    EXPECT_FALSE(again->GetComponent<PropItem>()->isDie());
    EXPECT_FALSE(Item(fresh)->isDie());
    // The lock belonged to the earlier use of the node and must not cling to the new fruit.
    EXPECT_FALSE(Item(fresh)->isLocked);
    EXPECT_EQ(GameData::I().score(), score);
    EXPECT_EQ(RainbowFlights(), 0);
}

// ---------------------------------------------------------------- leaving mid-show

TEST_F(PotJarTest, ActsCutShortLeaveNoMarkedFruitFrozenPhysicsOrLateBeans) {
    StartPotJar();
    for (int i = 0; i < 20; ++i) Fruit(101, {float(i % 5) * 1.2f - 2.4f, -5.f + float(i / 5) * 1.2f, 0});
    auto* pot = TakeAct<PropCookPotAct>(E_EasyPollType::PropCookPotActItem);
    auto* jar = TakeAct<PropCandyJarAct>(E_EasyPollType::PropCandyJarActItem);
    int calls = 0;
    pot->Act([&] { ++calls; });
    jar->Act([&] { ++calls; });
    // The pot is cooking with portions under way; the jar's beans are in the air.
    Seconds(2.3);
    // Some beans may have landed by now, so the later count is compared with this one and not with
    // zero.
    const size_t beansBefore = BeansOnBoard().size();
    engine::Destroy(pot->GetNode());
    engine::Destroy(jar->GetNode());
    Seconds(3);
    // An act that is destroyed drops its callback, so whoever started it must not count on being
    // called.
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(BeansOnBoard().size(), beansBefore) << "no bean lands from a jar that has gone";
    EXPECT_EQ(engine::Physics2D().SimulationMode(), engine::SimulationMode::Step);
    for (const auto& ref : FruitItemCtrl::I().GetAllFruit())
        if (engine::Node* node = ref.Get())
            EXPECT_FALSE(Item(node)->isDie()) << "a taken fruit stayed on the board";

    // The next level starts clean and a new pot runs to its end.
    GameCtrl::I().InitGame(kLevel);
    GameCtrl::I().InitAllCups();
    auto* next = TakeAct<PropCookPotAct>(E_EasyPollType::PropCookPotActItem);
    ASSERT_NE(next, nullptr);
    next->Act([&] { ++calls; });
    Seconds(7);
    // The counter is shared by all three acts, so 1 means that the new pot called once and the two
    // destroyed ones still have not.
    EXPECT_EQ(calls, 1);
}

}  // namespace

// The big props on a real board: the launcher on their buttons, the golden shovel, the big hammer,
// and acts cut short by the level ending or the scene going away.
#include <algorithm>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/platform/log.h"
#include "level/bomb_item.h"
#include "level/prop_play.h"
#include "level/props/prop_golden_shovel_act.h"
#include "level/props/prop_hammer_act.h"
#include "level/props/prop_ui_item_use.h"
#include "level/props_fixture.h"
#include "ui_kit/tweens/press_tween.h"

namespace {

// The tests press a prop's button, let game time pass and look at the board. Most timings fall on
// either side of a known moment, so a change to an act's durations has to be carried over here.
class BigPropTest : public BigPropsTest {
protected:
    // The sinks capture a test's locals by reference and those are gone by now, so the sink is
    // dropped before the base class is destroyed. The end-phase flag is static and would carry
    // over into the next test.
    ~BigPropTest() override {
        engine::Log::SetSink(nullptr);
        PropPlay::isBombState = false;
    }

    // Only gravity is taken away; the body stays in the simulation. Freezing the board instead
    // would hide what these tests look for: whether an act holds the physics, and how hard it
    // throws a fruit.
    engine::Node* Floating(int typeId, glm::vec3 at) {
        engine::Node* node = Fruit(typeId, at);
        if (auto* body = node->GetComponent<engine::Rigidbody2D>()) body->SetGravityScale(0);
        return node;
    }
    // A collected fruit may already be back in its pool, which empties the ticket, or be dead and
    // still on its way there. Either one counts; the order of the tests keeps an empty ticket from
    // being dereferenced.
    static bool Gone(const KluvUtils::PoolTicket& fruit) {
        return !fruit.Get() || fruit.Get()->GetComponent<FruitItem>()->isDie();
    }
    static PropItem* ItemOf(PropBtn* button) { return button->GetNode()->GetComponent<PropItem>(); }
    static bool Glowing(PropBtn* button) { return button->GetNode()->Find("trigger")->ActiveSelf(); }
    /// A press with `count` of the prop in hand.
    static void Press(PropBtn* button, int count) {
        // Replaces the stock instead of adding to it: a press that is accepted leaves `count` - 1,
        // one that is refused leaves `count`.
        SetCount(button->e_PropType, count);
        button->PropClick();
    }
};

// Takes each of the five buttons through a whole use. The prop is spent and blocked at the press,
// and once the act is back in its pool the button is free without a second one being spent.
TEST_F(BigPropTest, EachButtonRunsItsActFromItsPoolAndIsReadyAgainAfterIt) {
    StartBigProps();
    Freeze();
    // Off the origin, so that an act placed at a fixed point would be noticed. The act takes the
    // camera's x and y at z = 0, lowered by `below`: the hammer with 1 lands at y = 0, the cook
    // pot with 2 at y = -1.
    camera->GetNode()->SetPosition({0.5f, 1, -10});
    struct Case {
        const char* button;
        const char* act;
        float below;
        double seconds;
    };
    // Sounds are only asked for here (the board has no sound files), which the log shows.
    int starOk = 0;
    engine::Log::SetSink([&](engine::LogLevel, std::string_view text) {
        if (text == "Audio Loaded Failed:starOk") ++starOk;
    });
    for (const auto& [name, act, below, seconds] :
         {Case{"prop_btn_golden_shovel", "PropGoldenShovelActItem", 0, 3.2},
          {"prop_btn_big_hammer", "PropHammerActItem", 1, 2.4},
          {"prop_btn_blender", "PropBlenderActItem", 0, 3.2},
          {"prop_btn_cook_pot", "PropCookPotActItem", 2, 9},
          {"prop_btn_candy_jar", "PropCandyJarActItem", 2, 9}}) {
        SCOPED_TRACE(name);
        PropBtn* button = Button(name);
        ASSERT_NE(button, nullptr);
        // Read anew for each button, since the counter runs on over all five.
        const int sounded = starOk;
        Press(button, 2);
        EXPECT_EQ(starOk, sounded + 1);
        engine::Node* node = ActOnBoard(act);
        ASSERT_NE(node, nullptr) << "taken from its pool onto the board";
        EXPECT_EQ(node->Position(), glm::vec3(0.5f, 1 - below, 0));
        EXPECT_TRUE(Blocked());
        EXPECT_EQ(Count(button->e_PropType), 1);
        // The button's item counts as dead for as long as its act runs, which is how the tests
        // below tell a prop in use.
        EXPECT_TRUE(ItemOf(button)->isDie());
        EXPECT_TRUE(Glowing(button));
        Seconds(seconds);
        EXPECT_EQ(ActOnBoard(act), nullptr) << "back in its pool";
        EXPECT_FALSE(Blocked());
        EXPECT_FALSE(ItemOf(button)->isDie());
        EXPECT_FALSE(Glowing(button));
        EXPECT_EQ(Count(button->e_PropType), 1) << "spent once";
    }
}

// A big prop holds back every other big one, itself included, and a refused press costs nothing.
// The knife is not held back.
TEST_F(BigPropTest, WhileOneBigPropRunsOthersAreRefusedAndSmallPropsStillWork) {
    StartBigProps();
    Freeze();
    PropBtn* shovel = Button("prop_btn_golden_shovel");
    PropBtn* hammer = Button("prop_btn_big_hammer");
    PropBtn* knife = Button("prop_btn_knife");
    Press(shovel, 3);
    Seconds(0.5);
    Press(hammer, 3);
    // Refused as well: the press has just set the stock to 2, and it stays at 2.
    Press(shovel, 2);
    EXPECT_EQ(Count(E_PropType::BigHammer), 3);
    EXPECT_EQ(Count(E_PropType::GoldenShovel), 2);
    EXPECT_EQ(ActOnBoard("PropHammerActItem"), nullptr);
    EXPECT_FALSE(Glowing(hammer));
    Press(knife, 1);
    EXPECT_TRUE(ItemOf(knife)->isDie()) << "the knife cuts while the shovel sweeps";
    // 3.5 s since the shovel was pressed, past the roughly 2.9 s that its act takes.
    Seconds(3);
    EXPECT_FALSE(Blocked());
    Press(hammer, 3);
    EXPECT_NE(ActOnBoard("PropHammerActItem"), nullptr) << "free again once the shovel has gone";
    EXPECT_EQ(Count(E_PropType::BigHammer), 2);
}

// Starts without the hammer's pool, so the launcher finds no act to run. It has to notice before
// it spends the prop, blocks the others or marks the button.
TEST_F(BigPropTest, MissingActPoolIsReportedAndCostsNothing) {
    StartBigProps("PropHammerActItem");
    std::vector<std::string> errors;
    engine::Log::SetSink([&](engine::LogLevel level, std::string_view text) {
        if (level == engine::LogLevel::Error) errors.emplace_back(text);
    });
    const bool wasLogging = engine::Log::Enabled();
    // Switched on only for the press, so that the error reaches the sink, and then put back as it
    // was.
    engine::Log::SetEnabled(true);
    PropBtn* hammer = Button("prop_btn_big_hammer");
    auto* hammerPress = hammer->GetNode()->AddComponent<UIButtonItem>();
    // The press animation needs its target before the button is clicked, otherwise isTween would
    // say nothing about the launcher.
    hammerPress->trsTarget = hammer->GetNode();
    Press(hammer, 2);
    engine::Log::SetEnabled(wasLogging);
    // Stops here if nothing was logged, because back() below needs at least one entry.
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.back().find("PropHammerActItem"), std::string::npos) << errors.back();
    EXPECT_EQ(Count(E_PropType::BigHammer), 2);
    EXPECT_FALSE(Blocked());
    EXPECT_FALSE(ItemOf(hammer)->isDie());
    EXPECT_FALSE(Glowing(hammer));
    EXPECT_FALSE(hammerPress->isTween) << "a press that used nothing does not bounce the button";
    PropBtn* shovel = Button("prop_btn_golden_shovel");
    auto* shovelPress = shovel->GetNode()->AddComponent<UIButtonItem>();
    shovelPress->trsTarget = shovel->GetNode();
    Press(shovel, 1);
    EXPECT_NE(ActOnBoard("PropGoldenShovelActItem"), nullptr) << "other big props are not held up";
    EXPECT_TRUE(shovelPress->isTween) << "the used button bounces";
}

// Records where the head was in every frame of the sweep and then judges the fruit by that path.
// Fruit of the chosen kind under it must be gone; other kinds and those out of reach must remain.
TEST_F(BigPropTest, ShovelSweepsThePileForTheMostPlentifulKindWithThePhysicsHeldOnlyMeanwhile) {
    StartBigProps();
    GameCtrl::I().maxItemNum = 0;  // no refill falls into the sweep
    // 203 outnumbers 101; both lie across the lower half of the view, two more 203 far above.
    std::vector<KluvUtils::PoolTicket> plenty, few, above;
    // Seven to a row, 1.4 apart: the first row runs from x = -4.2 to 4.2 at y = -2, the other five
    // lie at y = -3.6. Tickets are kept rather than nodes, since collected fruit go back to their
    // pool during the sweep.
    for (int i = 0; i < 12; ++i)
        plenty.emplace_back(Floating(203, {-4.2f + 1.4f * float(i % 7), -2.f - 1.6f * float(i / 7), 0}));
    for (int i = 0; i < 4; ++i) few.emplace_back(Floating(101, {-3.5f + 2.3f * float(i), -4.4f, 0}));
    above.emplace_back(Floating(203, {-3, 7, 0}));
    above.emplace_back(Floating(203, {3, 7, 0}));

    PropBtn* button = Button("prop_btn_golden_shovel");
    Press(button, 1);
    engine::Node* node = ActOnBoard("PropGoldenShovelActItem");
    ASSERT_NE(node, nullptr);
    auto* shovel = node->GetComponent<PropGoldenShovelAct>();
    ASSERT_NE(shovel->root.Get(), nullptr);
    // Just before the sweep, which begins after 0.35 + 0.5 s.
    Seconds(0.8);
    EXPECT_FALSE(Frozen()) << "the pile moves while the shovel appears";
    std::vector<glm::vec2> head;
    bool frozenThroughout = true;
    // Stops at the first idle frame after the sweep. Asking for more than ten recorded positions
    // keeps it from stopping in the idle frames before the sweep; 96 frames is the upper limit.
    for (int frame = 0; frame < 96 && !(head.size() > 10 && !shovel->activeCheck()); ++frame) {
        Frames(1);
        if (!shovel->activeCheck()) continue;
        frozenThroughout = frozenThroughout && Frozen();
        head.emplace_back(shovel->root.Get()->Position());
    }
    ASSERT_GT(head.size(), 60u) << "a sweep of about 1.5 s";
    EXPECT_TRUE(frozenThroughout);
    EXPECT_EQ(shovel->chooseFruitType(), 203);
    const auto [left, right] =
        std::minmax_element(head.begin(), head.end(), [](glm::vec2 a, glm::vec2 b) { return a.x < b.x; });
    EXPECT_GT(right->x - left->x, 6.f) << "the head swings across the pile";

    Frames(2);
    EXPECT_FALSE(Frozen()) << "the pile moves again once the sweep is over";
    const float reach = shovel->radius;
    // The shortest distance from a fruit to any recorded place of the head.
    auto nearest = [&](glm::vec3 at) {
        float best = 1e9f;
        for (glm::vec2 p : head) best = std::min(best, glm::distance(p, glm::vec2(at)));
        return best;
    };
    int taken = 0;
    for (const auto& fruit : plenty) {
        if (!Gone(fruit)) {
            // The head is recorded once a frame and moves on between frames, so a fruit may be
            // left up to 0.2 inside the radius.
            EXPECT_GT(nearest(fruit.Get()->Position()), reach - 0.2f) << "a fruit under the head was left";
        } else {
            ++taken;
        }
    }
    EXPECT_GE(taken, 6);
    // These lie in the same part of the view, so it is their kind that spares them.
    for (const auto& fruit : few) EXPECT_FALSE(Gone(fruit)) << "another kind is left alone";
    for (const auto& fruit : above) EXPECT_FALSE(Gone(fruit)) << "out of the head's reach";
    Seconds(0.6);
    EXPECT_EQ(ActOnBoard("PropGoldenShovelActItem"), nullptr);
    EXPECT_FALSE(Blocked());
    EXPECT_FALSE(ItemOf(button)->isDie());
}

// With no fruit every kind has a count of zero, which is a tie. The act must still hold the
// physics, finish and free the buttons as usual.
TEST_F(BigPropTest, ShovelOnAnEmptyBoardTakesNothingAndStillRunsItsCourse) {
    StartBigProps();
    PropBtn* button = Button("prop_btn_golden_shovel");
    Press(button, 1);
    auto* shovel = ActOnBoard("PropGoldenShovelActItem")->GetComponent<PropGoldenShovelAct>();
    Seconds(1.2);
    EXPECT_TRUE(Frozen());
    EXPECT_EQ(shovel->chooseFruitType(), 203) << "ties go to the last kind of the spawn table";
    // 0.35 + 0.5 + a physics step + 1.5 + 0.5 s.
    Seconds(1.5);
    // 2.7 s after the press, and the parts of the act add up to 2.85 s and one physics step. The
    // next 0.25 s bring it to 2.95 s, just past the end.
    EXPECT_TRUE(Blocked());
    Seconds(0.25);
    EXPECT_FALSE(Blocked());
    EXPECT_FALSE(Frozen());
}

// One strike does four things by distance: it collects fruit it reaches, throws the ring just
// outside, hits fragile obstacles and sets off bombs one after another. Each is checked with
// something inside and, apart from the bombs, something outside.
TEST_F(BigPropTest, HammerStrikeCollectsPushesSetsOffAndHits) {
    AddBombPool();
    StartBigProps();
    GameCtrl::I().maxItemNum = 0;
    // Fragile obstacles as the obstacle registry would answer for them.
    std::vector<engine::Node*> fragile{engine::Node::Create("ice"), engine::Node::Create("farIce")};
    // About 0.57 from the centre of the strike and so within its radius of 1.6. The other one is 5
    // away.
    fragile[0]->SetPosition({0.4f, -1.4f, 0});
    fragile[1]->SetPosition({0, 4, 0});
    std::vector<engine::Node*> hits;
    PropPlay::links.barriersInCircle = [&](glm::vec3 at, float radius) {
        std::vector<engine::Node*> inside;
        for (engine::Node* node : fragile)
            if (glm::distance(node->Position(), at) <= radius) inside.push_back(node);
        return inside;
    };
    PropPlay::links.barrierHitByBomb = [&](engine::Node* node) { hits.push_back(node); };

    // One unit below the camera, where the launcher puts the hammer.
    const glm::vec3 centre(0, -1, 0);
    const float radius = 1.6f;  // the template's
    // Made only to read a fruit's diameter, high above everything that the strike reaches.
    engine::Node* probe = Floating(101, {0, 8, 0});
    const float half = Item(probe)->diameter * 0.5f;
    const KluvUtils::PoolTicket middle(Floating(101, centre));
    // Overlaps the strike by 0.02, though its centre is outside the radius. The ring fruit misses
    // it by 0.3 and the far one by 1, which is beyond the push as well.
    const KluvUtils::PoolTicket edge(Floating(203, centre + glm::vec3(radius + half - 0.02f, 0, 0)));
    const KluvUtils::PoolTicket ring(Floating(203, centre - glm::vec3(radius + half + 0.3f, 0, 0)));
    const KluvUtils::PoolTicket far(Floating(203, centre + glm::vec3(0, radius + half + 1.f, 0)));
    std::vector<KluvUtils::PoolTicket> bombs;
    // All three are within the radius: the outer two about 1.35 from the centre, the lowest 1.4.
    for (glm::vec3 at : {glm::vec3(-1, -1.9f, 0), glm::vec3(1, -1.9f, 0), glm::vec3(0, -2.4f, 0)}) {
        engine::Node* bomb = PropCtrl::I().GeneratePropByType(E_PropType::Bomb_line, at);
        ASSERT_NE(bomb, nullptr);
        // Blasts that reach nothing, so that only the hammer's chain sets them off.
        auto* item = bomb->GetComponent<BombItem>();
        item->bombArea_line = item->bombArea_list = glm::vec2(0);
        item->bombArea_radius = 0;
        bomb->GetComponent<engine::Rigidbody2D>()->SetGravityScale(0);
        bombs.emplace_back(bomb);
    }
    auto bombsLeft = [&] {
        return std::count_if(bombs.begin(), bombs.end(), [](const KluvUtils::PoolTicket& b) {
            return b.Get() && PropCtrl::I().IsOnBoard(b.Get());
        });
    };

    PropBtn* button = Button("prop_btn_big_hammer");
    Press(button, 1);
    // Stops 0.1 s before the blow, so that the checks show that nothing is taken while the hammer
    // rises.
    Seconds(PropHammerAct::kRiseSeconds - 0.1);
    EXPECT_FALSE(Gone(middle)) << "not yet struck";
    EXPECT_FALSE(Frozen()) << "the hammer leaves the physics running";
    Seconds(0.1);
    Frames(2);
    EXPECT_TRUE(Gone(middle));
    EXPECT_TRUE(Gone(edge)) << "a fruit whose edge just reaches the strike";
    EXPECT_FALSE(Gone(ring));
    EXPECT_FALSE(Gone(far));
    const glm::vec2 thrown = ring.Get()->GetComponent<engine::Rigidbody2D>()->Velocity();
    // The ring fruit is level with the centre on its left, so the throw has to point along
    // negative x with hardly any y.
    EXPECT_LT(thrown.x, -1.f) << "the ring is thrown away from the strike";
    EXPECT_NEAR(thrown.y, 0, 0.5f);
    EXPECT_NEAR(glm::length(far.Get()->GetComponent<engine::Rigidbody2D>()->Velocity()), 0, 0.01f);
    EXPECT_EQ(hits, std::vector<engine::Node*>{fragile[0]});
    // One bomb every 0.5 s, the first 0.5 s after the strike.
    Seconds(0.4);
    // Not quite 0.5 s after the strike. The next 0.15 s cross that mark, and each further 0.5 s
    // cross one more.
    EXPECT_EQ(bombsLeft(), 3);
    Seconds(0.15);
    EXPECT_EQ(bombsLeft(), 2);
    Seconds(0.5);
    EXPECT_EQ(bombsLeft(), 1);
    Seconds(0.5);
    EXPECT_EQ(bombsLeft(), 0);
    EXPECT_FALSE(Blocked());
    EXPECT_EQ(ActOnBoard("PropHammerActItem"), nullptr);
}

// Calls the strike directly, without a button. In the end phase it still collects fruit but
// throws, hits and sets off nothing; with a radius of 0 it does not even collect.
TEST_F(BigPropTest, HammerInTheEndPhaseOrWithoutReachTakesOnlyWhatItMay) {
    AddBombPool();
    StartBigProps();
    GameCtrl::I().maxItemNum = 0;
    std::vector<engine::Node*> hits;
    // Offers an obstacle for any circle, so an empty `hits` means that the hammer itself held
    // back.
    PropPlay::links.barriersInCircle = [](glm::vec3, float) {
        return std::vector<engine::Node*>{engine::Node::Create("ice")};
    };
    PropPlay::links.barrierHitByBomb = [&](engine::Node* node) { hits.push_back(node); };
    struct Case {
        const char* what;
        bool endPhase;
        float radius;
        bool fruitTaken;
    };
    // The rounds take place at x = -10 and x = 10, so what the first one leaves behind is out of
    // the second one's reach.
    float x = -30;
    for (const auto& [what, endPhase, radius, fruitTaken] :
         {Case{"end phase", true, 1.6f, true}, {"no reach", false, 0, false}}) {
        SCOPED_TRACE(what);
        x += 20;
        hits.clear();
        PropPlay::isBombState = endPhase;
        const glm::vec3 centre(x, -1, 0);
        const KluvUtils::PoolTicket middle(Floating(101, centre));
        const KluvUtils::PoolTicket ring(Floating(203, centre - glm::vec3(2.4f, 0, 0)));
        const KluvUtils::PoolTicket bomb(PropCtrl::I().GeneratePropByType(E_PropType::Bomb_line, centre));
        bomb.Get()->GetComponent<engine::Rigidbody2D>()->SetGravityScale(0);
        engine::Node* node = EasyPoolMgr::I->GetTarget(E_EasyPollType::PropHammerActItem);
        ASSERT_NE(node, nullptr);
        node->SetParent(container);
        node->SetPosition(centre);
        node->SetActive(true);
        auto* hammer = node->GetComponent<PropHammerAct>();
        // Set in each round, because the node goes back to its pool and the next round may get the
        // same one with the old value.
        hammer->radius = radius;
        hammer->CheckCircleItem();
        // Cleared only after the strike, which has to see the flag, and before any frame runs.
        PropPlay::isBombState = false;  // no end-phase bombs of its own
        Frames(2);
        EXPECT_EQ(Gone(middle), fruitTaken);
        EXPECT_NEAR(glm::length(ring.Get()->GetComponent<engine::Rigidbody2D>()->Velocity()), 0, 0.01f);
        // Twice the 0.5 s after which a chain would have set off its first bomb.
        Seconds(1);
        EXPECT_TRUE(PropCtrl::I().IsOnBoard(bomb.Get())) << "the bomb is left alone";
        EXPECT_TRUE(hits.empty());
        EasyPoolMgr::I->PutTarget(E_EasyPollType::PropHammerActItem, node);
    }
}

// Stops the shovel in mid-sweep, once by hiding its node and once by restarting the level. Neither
// may leave the physics held or the buttons blocked, and the prop stays spent.
TEST_F(BigPropTest, ActCutShortLeavesThePhysicsRunningAndTheButtonsFree) {
    StartBigProps();
    PropBtn* button = Button("prop_btn_golden_shovel");
    struct Case {
        const char* how;
        bool endLevel;
    };
    for (const auto& [how, endLevel] : {Case{"act node put away", false}, {"level ended", true}}) {
        SCOPED_TRACE(how);
        Press(button, 2);
        engine::Node* node = ActOnBoard("PropGoldenShovelActItem");
        ASSERT_NE(node, nullptr);
        // Inside the sweep, which runs from about 0.85 to 2.35 s after the press.
        Seconds(1.5);
        ASSERT_TRUE(Frozen()) << "mid-sweep";
        if (endLevel) {
            GameCtrl::I().InitGame(kLevel);
        } else {
            node->SetActive(false);
        }
        Frames(2);
        EXPECT_FALSE(Frozen());
        EXPECT_FALSE(Blocked());
        EXPECT_FALSE(ItemOf(button)->isDie());
        EXPECT_FALSE(Glowing(button));
        EXPECT_EQ(Count(E_PropType::GoldenShovel), 1);
        // Hiding the node does not put it back into its pool, so the test does that for the case
        // in which the level goes on.
        if (!endLevel) EasyPoolMgr::I->PutTarget(E_EasyPollType::PropGoldenShovelActItem, node);
    }
    // The next use runs as usual.
    Press(button, 1);
    // A full run after both interruptions, to show that nothing left over from them stops the
    // launcher or the pool.
    ASSERT_NE(ActOnBoard("PropGoldenShovelActItem"), nullptr);
    Seconds(3.2);
    EXPECT_FALSE(Blocked());
    EXPECT_FALSE(Frozen());
    EXPECT_EQ(Count(E_PropType::GoldenShovel), 0);
}

}  // namespace

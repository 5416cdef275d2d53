// The instant props on a real board: circle bomb, rainbow and knife.
#include <algorithm>
#include <cmath>

#include "engine/physics/physics_components.h"
#include "level/props/parabola.h"
#include "level/props/prop_bomb_circle_item.h"
#include "level/props/prop_knife_act.h"
#include "level/props/prop_rainbow_item.h"
#include "level/props/prop_services.h"
#include "level/props_fixture.h"

namespace {

class InstantPropTest : public PropsTest {
protected:
    /// A fruit that floats where it is put, so that only the props move it.
    engine::Node* Floating(int typeId, glm::vec3 at) {
        engine::Node* node = Fruit(typeId, at);
        if (auto* body = node->GetComponent<engine::Rigidbody2D>()) body->SetGravityScale(0);
        return node;
    }
    PropItem* Use(PropBtn* button) {
        SetCount(button->e_PropType, 5);
        button->PropClick();
        return button->GetNode()->GetComponent<PropItem>();
    }
};

TEST_F(InstantPropTest, CircleBombAimsAtALivingFruitNoHigherThanTheMiddle) {
    StartProps();
    Freeze();
    // No fruit: the camera's point on the board, not the camera itself.
    camera->GetNode()->SetPosition({1, 2, -10});
    EXPECT_EQ(PropBombCircleItem::PickAim(), glm::vec3(1, 2, 0));
    Fruit(101, {3, 2, 0});
    EXPECT_EQ(PropBombCircleItem::PickAim(), glm::vec3(3, 0, 0));
}

TEST_F(InstantPropTest, CircleBombBlastsWhereItWasAimedAfterItsFlight) {
    StartProps();
    Freeze();
    engine::Node* target = Fruit(101, {0, -4, 0});
    engine::Node* near = Fruit(203, {1.1f, -4, 0});
    engine::Node* far = Fruit(203, {0, 5, 0});
    const KluvUtils::PoolTicket targetTake(target), nearTake(near), farTake(far);
    // The only living fruit of 101 is the target.
    PropBtn* button = Button("prop_btn_bomb_circle");
    const int score = GameData::I().score();
    // The flight time follows from the throw's start and the target on the screen.
    const glm::vec2 aim = camera->WorldToScreen({0, -4, 0});
    const float d0 = glm::distance(glm::vec2(-150, 1920), aim) / PropBombCircleItem::kThrowSpeed;
    const float d1 = glm::distance(glm::vec2(1080 + 150, 1920), aim) / PropBombCircleItem::kThrowSpeed;
    const float flight = std::min(d0, d1);
    PropItem* item = Use(button);
    ASSERT_TRUE(item->isDie());
    EXPECT_EQ(GameData::I().score(), score + GameData::I().ScoreGain(8));
    Seconds(flight);  // still in the air (the blast comes 0.15 s after the landing)
    EXPECT_FALSE(Item(target)->isDie());
    Seconds(std::max(d0, d1) - flight + 0.3);
    EXPECT_TRUE(!Alive(targetTake) || Item(target)->isDie());
    EXPECT_TRUE(!Alive(nearTake) || Item(near)->isDie());
    EXPECT_TRUE(Alive(farTake) && !Item(far)->isDie());
    EXPECT_FALSE(item->isDie()) << "the button is ready again";
    EXPECT_FALSE(button->GetNode()->GetChild(0)->ActiveSelf());
}

TEST_F(InstantPropTest, RainbowBurstsEveryFruitOfOneKindEvenWhenOthersTakeSome) {
    StartProps();
    Freeze();
    std::vector<KluvUtils::PoolTicket> rainbowKind;
    for (int i = 0; i < 30; ++i)
        rainbowKind.emplace_back(Fruit(101, {float(i % 6) * 1.2f - 3, -5.f + float(i / 6), 0}));
    // The pile's only kind is the one drawn; the orders must not hear of the rainbow.
    const int score = GameData::I().score();
    PropBtn* button = Button("prop_btn_rainbow");
    PropItem* item = Use(button);
    for (const auto& fruit : rainbowKind) EXPECT_TRUE(Item(fruit.Get())->isDie());
    // Something else takes two of the marked fruit while the trails fly.
    Frames(2);
    FruitItemCtrl::I().PutTarget(rainbowKind[29].Get());
    FruitItemCtrl::I().PutTarget(rainbowKind[3].Get());
    Seconds(2);
    for (size_t i = 0; i < rainbowKind.size(); ++i)
        EXPECT_FALSE(Alive(rainbowKind[i])) << "fruit " << i << " was stranded";
    EXPECT_EQ(GameData::I().score(), score + GameData::I().ScoreGain(30));
    EXPECT_TRUE(cupDirty.empty()) << "the rainbow feeds no order";
    EXPECT_EQ(GameCtrl::I().FlightCount(), 0u);
    EXPECT_FALSE(item->isDie());
}

TEST_F(InstantPropTest, RainbowOnAnEmptyBoardEndsWithoutTakingOrScoring) {
    StartProps();
    Freeze();
    const int score = GameData::I().score();
    PropItem* item = Use(Button("prop_btn_rainbow"));
    Seconds(0.6);
    EXPECT_TRUE(item->isDie());
    Seconds(0.3);
    EXPECT_FALSE(item->isDie());
    EXPECT_EQ(GameData::I().score(), score);
}

TEST_F(InstantPropTest, KnifePathCrossesTheWholeViewBetweenLowestFruitAndCentre) {
    struct Case {
        std::array<float, 6> draws;
    };
    for (const auto& [draws] : {Case{{0, 0.2f, 0, 0.2f, 0, 0}},
                                {{1, 0.45f, 1, 0.45f, 1, 1}},
                                {{0.5f, 0.3f, 0.2f, 0.4f, 0.9f, 0.1f}}}) {
        const auto path = PropKnifeAct::PathFor({0.5f, 1}, 5.4f, -5, draws);
        EXPECT_FLOAT_EQ(path[0].x, 0.5f - 5.4f - 1);
        EXPECT_FLOAT_EQ(path[3].x, 0.5f + 5.4f + 2);
        for (const glm::vec3& p : path) {
            EXPECT_GE(p.y, -5.f);
            EXPECT_LE(p.y, 1.f);
            EXPECT_EQ(p.z, 0.f);
        }
        EXPECT_LT(path[1].x, path[2].x + 2 * 5.4f * 0.5f) << "the inner points stay inside the view";
    }
}

TEST_F(InstantPropTest, KnifeCollectsEachFruitItTouchesOnceIntoTheOrders) {
    StartProps();
    GameCtrl::I().maxItemNum = 0;  // no refill falls into the cut
    // With every fruit on one line the cut runs along it: lowest fruit and centre are both at y 0.
    std::vector<KluvUtils::PoolTicket> row;
    for (int i = 0; i < 5; ++i) row.emplace_back(Floating(101, {-3.f + 1.5f * float(i), 0, 0}));
    PropItem* item = Use(Button("prop_btn_knife"));
    Seconds(2.5);
    for (size_t i = 0; i < row.size(); ++i) EXPECT_TRUE(!Alive(row[i]) || Item(row[i].Get())->isDie()) << i;
    Seconds(1);
    EXPECT_EQ(GameCtrl::I().GetTaskInfoByTypeId(101).ownNum, 5) << "five units of juice, one a fruit";
    EXPECT_FALSE(item->isDie());
}

TEST_F(InstantPropTest, KnifeOnAnEmptyBoardCallsBackOnceAfterItsCut) {
    StartProps();
    Freeze();
    PropItem* item = Use(Button("prop_btn_knife"));
    // The longest possible cut: about 2w + 3 across plus the bends.
    Seconds(0.5);
    EXPECT_TRUE(item->isDie());
    Seconds(3);
    EXPECT_FALSE(item->isDie());
    engine::Node* blade = EasyPoolMgr::I->GetTarget(E_EasyPollType::PropKnifeActItem);
    ASSERT_NE(blade, nullptr) << "the blade went back to its pool";
}

}  // namespace

namespace {

TEST_F(InstantPropTest, ParabolaFallsToItsOffsetBelowTheApexAndEndsOnce) {
    StartProps();
    engine::Node* bomb = EasyPoolMgr::I->GetTarget(E_EasyPollType::PropItemBombCircle);
    ASSERT_NE(bomb, nullptr);
    auto* flight = bomb->AddComponent<ParabolaBomb>();
    int ended = 0;
    // Up 1 s to an apex 5 above the start, then a fall of 5 + 2: it lands 2 below where it began.
    flight->init({0, 0, 0}, 1, 10, 10, 2, [&] { ++ended; });
    EXPECT_NEAR(flight->TotalTime(), 1 + std::sqrt(1.4f), 1e-4);
    EXPECT_NEAR(flight->PointAtX(1).y, 5, 1e-4);
    Seconds(1);
    EXPECT_NEAR(bomb->Position().y, 5, 0.1);
    Seconds(1.5);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(flight->IsFlying());
    EXPECT_NEAR(bomb->Position().y, -2, 0.3);
    EXPECT_FALSE(bomb->ActiveSelf()) << "back in its pool";
}

}  // namespace

namespace {

TEST_F(InstantPropTest, RainbowWhoseButtonGoesAwayLeavesNoMarkedFruitBehind) {
    StartProps();
    Freeze();
    std::vector<KluvUtils::PoolTicket> fruit;
    for (int i = 0; i < 10; ++i) fruit.emplace_back(Fruit(101, {float(i) * 1.2f - 5, -4, 0}));
    PropBtn* button = Button("prop_btn_rainbow");
    Use(button);
    Frames(2);  // a few trails are on their way, most fruit still wait for theirs
    engine::Destroy(button->GetNode());
    Seconds(1.5);
    for (size_t i = 0; i < fruit.size(); ++i) EXPECT_FALSE(Alive(fruit[i])) << "fruit " << i << " left dying";
}

}  // namespace

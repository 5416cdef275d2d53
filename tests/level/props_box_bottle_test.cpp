// The prop box and the magic bottle on a real board.
#include <algorithm>
#include <map>
#include <set>

#include "engine/physics/physics_components.h"
#include "level/prop_play.h"
#include "level/props/box_bottle_registration.h"
#include "level/props/prop_box.h"
#include "level/props/prop_magic_item.h"
#include "level/props_fixture.h"
#include "ui_kit/fly/fly_components.h"
#include "ui_kit/fly/fly_item.h"

namespace {

// Opens boxes and bottles on a real board and checks what they leave behind, both at once and
// after simulated time has passed. StartBoard has to run first in a test, because it adds the
// needed pools to the level that StartProps builds. Props are then generated through PropCtrl,
// tapped through PropPlay and moved on with Frames or Seconds. OpenBox keeps a ticket for the
// latest box in lastBox, which lets a test ask later whether that box has gone back to its pool.
class BoxBottleTest : public PropsTest {
protected:
    BoxBottleTest() {
        RegisterUiKitFlyComponents();
        RegisterLevelBoxBottleComponents();
    }

    /// The instant props' board with the box's and bottle's pools and the bombs a box can leave.
    void StartBoard() {
        // Has to come first: it starts the level and wakes the pool manager whose node takes in
        // the pools built below.
        StartProps();
        std::string pools = R"({"name": "BoxPools", "children": [)";
        const std::pair<const char*, const char*> all[] = {
            {"PropItemBox", "level/props/PropItemBox"},
            {"PropMagicItem", "level/props/PropMagicItem"},
            {"FlyItem", "level/props/FlyItem"},
            {"Particle_FlyItem", "sfx/Particle_FlyItem"},
            {"Particle_BoxOpen", "sfx/Particle_BoxOpen"},
            {"PropItemBombLine", "level/PropItemBombLine"},
            {"PropItemBombCross", "level/PropItemBombCross"},
            {"Particle_SynthesisBomb", "sfx/Particle_SynthesisBomb"}};
        bool first = true;
        // Each pair becomes one pool node. The first name is the one the pool is known by, the
        // second the template of its single child, so the first entry gives a node "PropItemBox"
        // whose child uses "level/props/PropItemBox".
        for (const auto& [name, use] : all) {
            pools += std::string(first ? "" : ",") + R"({"name": ")" + name +
                     R"(", "BhvEasyPool": {"initCacheSize": 1}, "children": [{"use": ")" + use + R"("}]})";
            first = false;
        }
        assets["templates/test/boxPools"] = pools + "]}";
        engine::Node* extra = engine::Instantiate("test/boxPools");
        // A failed ASSERT leaves only this helper, not the test that called it. The loop after it
        // keeps taking child 0 because SetParent removes that child from `extra`, which moves the
        // next one to the front.
        ASSERT_NE(extra, nullptr);
        while (extra->ChildCount() > 0) extra->GetChild(0)->SetParent(EasyPoolMgr::I->GetNode());
        // Woken again only after the new pools hang under the manager's node.
        EasyPoolMgr::I->Wake();
        GameCtrl::I().maxItemNum = 0;  // no refill falls in
        Freeze();
    }

    /// A box in the pile, tapped; it reports what it gave.
    E_PropType OpenBox(glm::vec3 at = {0, -3, 0}) {
        engine::Node* node = PropCtrl::I().GeneratePropByType(E_PropType::Box, at);
        EXPECT_NE(node, nullptr);
        // EXPECT does not leave the function, and ASSERT cannot be used where a value is returned,
        // so a missing box is answered with Other.
        if (!node) return E_PropType::Other;
        // Taken before the tap, while this take of the pooled box is certainly current.
        lastBox = KluvUtils::PoolTicket(node);
        Tap(node);
        // Read in the same frame as the tap, before the box can return to its pool.
        return node->GetComponent<PropBox>()->LastProp();
    }
    void Tap(engine::Node* prop) { PropPlay::HandleClick_propItem(game, prop); }

    /// Opens boxes until one gives `wanted`, clearing away what the others gave.
    void OpenBoxUntil(E_PropType wanted) {
        // With six kinds about equally likely, 200 misses in a row have a chance of (5/6)^200,
        // roughly 1 in 10^16, so reaching FAIL means the draw itself is broken.
        for (int tries = 0; tries < 200; ++tries) {
            const std::map<E_PropType, int> before = Counts();
            // Returns before any frame passes or anything is cleared, so the caller finds the
            // wanted gift just as the tap left it.
            if (OpenBox() == wanted) return;
            Frames(1);
            PropCtrl::I().RecycleAll();
            for (const auto& [type, count] : before) SetCount(type, count);
        }
        FAIL() << "no box gave " << int(wanted);
    }
    static std::map<E_PropType, int> Counts() {
        std::map<E_PropType, int> counts;
        // Only kinds that are kept as a number need restoring; a bomb from a box lies on the board
        // and is cleared by RecycleAll.
        for (E_PropType type :
             {E_PropType::Position, E_PropType::Bomb_Circle, E_PropType::Rainbow, E_PropType::Knife})
            counts[type] = Count(type);
        return counts;
    }

    // A ticket and not a plain node pointer: pooled nodes are reused, so a pointer would still
    // look valid after the box was given back.
    KluvUtils::PoolTicket lastBox;
};

TEST_F(BoxBottleTest, OverManyBoxesEachPropComesOutAboutOneTimeInSix) {
    StartBoard();
    std::map<E_PropType, int> drawn;
    const int boxes = 600;
    for (int i = 0; i < boxes; ++i) {
        ++drawn[OpenBox()];
        // Clears the board after every 25th box (i = 24, 49, up to 599), so opened boxes and their
        // bombs don't pile up over the 600 draws.
        if (i % 25 == 24) {
            Frames(1);
            PropCtrl::I().RecycleAll();
        }
    }
    // Also fails if OpenBox ever returned Other, since that would add a seventh key.
    ASSERT_EQ(drawn.size(), 6u);
    // A kind that was never drawn reads as 0 through operator[] and fails the lower bound. Counts
    // from 71 to 129 pass, a little over three standard deviations to either side.
    for (E_PropType type : PropBox::propArr) {
        // 100 expected, one standard deviation about 9.
        EXPECT_GT(drawn[type], 70) << int(type);
        EXPECT_LT(drawn[type], 130) << int(type);
    }
}

TEST_F(BoxBottleTest, ABombFromABoxLiesWhereTheBoxStoodWithItsSparkle) {
    StartBoard();
    for (E_PropType bomb : {E_PropType::Bomb_cross, E_PropType::Bomb_line}) {
        // Removes the bomb of the previous round, so that the list of exactly one bomb below can
        // only hold the new one.
        PropCtrl::I().RecycleAll();
        OpenBoxUntil(bomb);
        // No frame has passed since the tap, so the ticket still gives the node and its position
        // can be read.
        engine::Node* box = lastBox.Get();
        ASSERT_NE(box, nullptr);
        const glm::vec3 stood = box->Position();
        ASSERT_EQ(PropCtrl::I().bombList().size(), 1u);
        engine::Node* node = PropCtrl::I().bombList().front().Get();
        PropItem* item = node->GetComponent<PropItem>();
        EXPECT_EQ(item->propType, bomb);
        EXPECT_EQ(node->Position(), stood);
        EXPECT_NE(item->synthesisEffect.Get(), nullptr);
        EXPECT_TRUE(box->GetComponent<PropItem>()->isDie()) << "the box cannot be tapped twice";
        Frames(2);
        EXPECT_FALSE(Alive(lastBox)) << "the box goes back to its pool the next frame";
        EXPECT_TRUE(PropCtrl::I().IsOnBoard(node));
    }
}

TEST_F(BoxBottleTest, ABasicPropFliesToItsButtonAndIsUsedThereWithoutSpending) {
    StartBoard();
    PropBtn* button = Button("prop_btn_knife");
    SetCount(E_PropType::Knife, 0);
    // The button's own node carries the PropItem, and its isDie is true for as long as the knife's
    // act runs.
    PropItem* knife = button->GetNode()->GetComponent<PropItem>();
    OpenBoxUntil(E_PropType::Knife);
    Seconds(0.55);
    EXPECT_FALSE(Alive(lastBox)) << "the box lingers half a second";
    // Now 0.9 seconds after the tap, just short of the arrival at one second.
    Seconds(0.35);
    EXPECT_EQ(Count(E_PropType::Knife), 0) << "still flying";
    EXPECT_FALSE(knife->isDie());
    // The icon reaches the button after a second and lands once it has shrunk into it.
    Seconds(0.8);
    EXPECT_EQ(Count(E_PropType::Knife), 1);
    EXPECT_TRUE(knife->isDie()) << "the knife's act runs";
    EXPECT_EQ(button->propNum->Text(), "1");
    Seconds(4);
    EXPECT_FALSE(knife->isDie());
    EXPECT_EQ(Count(E_PropType::Knife), 1) << "the box's use spends nothing";
    EXPECT_EQ(NodeRecordCtrl::I().themeRoot->GetComponentInChildren<KluvUI::FlyItem>(), nullptr)
        << "the emitter went back to its pool";
}

TEST_F(BoxBottleTest, APropArrivingWhilePropsAreBlockedIsAddedButNotUsed) {
    StartBoard();
    PropBtn* button = Button("prop_btn_knife");
    SetCount(E_PropType::Knife, 2);
    OpenBoxUntil(E_PropType::Knife);
    // Set only once the box is open and the icon is on its way, so the block meets the landing and
    // not the tap.
    GameCtrl::I().SetBlockClickProp(true);
    Seconds(1.7);
    EXPECT_EQ(Count(E_PropType::Knife), 3);
    EXPECT_FALSE(button->GetNode()->GetComponent<PropItem>()->isDie());
}

TEST_F(BoxBottleTest, TheRefillDropsAtMostTwoBoxesALevelAtTheSpawnArea) {
    StartBoard();
    engine::Node* spawn = NodeRecordCtrl::I().fruitMask.Get();
    for (int round = 0; round < 2; ++round) {
        PropCtrl::I().RecycleAll();
        // Renews the allowance of boxes; without it the second round would start from the 0 left
        // by the first and drop none.
        PropCtrl::I().Init();  // a level start
        // Far more calls than boxes allowed, so the limit decides the outcome and not the luck of
        // single calls.
        for (int i = 0; i < 3000; ++i) PropCtrl::I().CheckGeneratePropBox();
        int boxes = 0;
        for (const auto& ref : PropCtrl::I().propList()) {
            engine::Node* node = ref.Get();
            ASSERT_NE(node, nullptr);
            ASSERT_EQ(node->GetComponent<PropItem>()->propType, E_PropType::Box);
            EXPECT_EQ(node->Parent(), NodeRecordCtrl::I().fruitContainer.Get());
            EXPECT_LE(std::abs(node->Position().x - spawn->Position().x), 1.f);
            EXPECT_LE(std::abs(node->Position().y - spawn->Position().y), 1.f);
            ++boxes;
        }
        EXPECT_EQ(boxes, 2) << round;
        EXPECT_EQ(PropCtrl::I().mBoxLeftNum, 0);
    }
}

TEST_F(BoxBottleTest, BottleTurnsFourToSixOtherFruitIntoItsOwnAndLeavesNoneDead) {
    StartBoard();
    std::vector<KluvUtils::PoolTicket> others;
    // Two rows of five, the row coming from integer division: i = 7 gives x = 2 * 1.2 - 3 = -0.6
    // and y = -5 + 1 = -4.
    for (int i = 0; i < 10; ++i)
        others.emplace_back(Fruit(101, {float(i % 5) * 1.2f - 3, -5.f + float(i / 5), 0}));
    for (int i = 0; i < 3; ++i) Fruit(203, {float(i) * 1.2f - 1, 2, 0});
    engine::Node* node = PropCtrl::I().GeneratePropByType(E_PropType::Magic, {3, 0, 0});
    ASSERT_NE(node, nullptr);
    const KluvUtils::PoolTicket bottleTake(node);
    auto* bottle = node->GetComponent<PropMagicItem>();
    bottle->RefreshSprite(203);
    EXPECT_EQ(bottle->spItem->SpriteName(), "props/magic_2");
    Tap(node);
    std::set<engine::Node*> marked;
    // Plain pointers are kept beside the tickets because the taken fruit's ticket turns null, and
    // it must still be recognised afterwards.
    std::vector<engine::Node*> nodes;
    for (const auto& fruit : others) {
        nodes.push_back(fruit.Get());
        // No time has passed since the tap, so the bottle marks all its fruit at once, before the
        // trails arrive.
        if (Item(fruit.Get())->isDie()) marked.insert(fruit.Get());
    }
    ASSERT_GE(marked.size(), 4u);
    ASSERT_LE(marked.size(), 6u);
    // A marked fruit taken by something else while its trail flies stays taken.
    engine::Node* taken = *marked.begin();
    FruitItemCtrl::I().PutTarget(taken);
    Seconds(2);
    for (size_t i = 0; i < others.size(); ++i) {
        engine::Node* f = others[i].Get();
        if (nodes[i] == taken) {
            EXPECT_EQ(f, nullptr) << "the taken fruit went back to the pile's pool";
            continue;
        }
        ASSERT_NE(f, nullptr);
        EXPECT_FALSE(Item(f)->isDie()) << "no fruit is left dead";
        EXPECT_EQ(Item(f)->typeId, marked.contains(f) ? 203 : 101);
    }
    // With 5 marked, one of them taken away, 203 stands at 3 + 5 - 1 = 7 and 101 at 10 - 5 = 5,
    // which makes 12 of the 13 fruit placed.
    EXPECT_EQ(FruitItemCtrl::I().fruitLifeArr.CountOf(203), 3 + marked.size() - 1);
    EXPECT_EQ(FruitItemCtrl::I().fruitLifeArr.CountOf(101), 10 - marked.size());
    EXPECT_FALSE(Alive(bottleTake)) << "the bottle went back to its pool";
    EXPECT_FALSE(PropCtrl::I().IsOnBoard(node));
}

TEST_F(BoxBottleTest, BottleCutShortStillConvertsTheFruitItMarked) {
    StartBoard();
    for (int i = 0; i < 8; ++i) Fruit(101, {float(i % 4) * 1.2f - 3, -5.f + float(i / 4), 0});
    engine::Node* node = PropCtrl::I().GeneratePropByType(E_PropType::Magic, {3, 0, 0});
    // No fruit of 304 is placed here, so each one counted at the end was converted by the bottle.
    node->GetComponent<PropMagicItem>()->RefreshSprite(304);
    Tap(node);
    // The level is cleared under it before the second trail leaves.
    PropCtrl::I().RecycleAll();
    Seconds(2);
    int dead = 0;
    for (const auto& ref : FruitItemCtrl::I().GetAllFruit())
        if (Item(ref.Get())->isDie()) ++dead;
    EXPECT_EQ(dead, 0);
    // Four is the fewest a bottle marks, and here none of the marked fruit is taken away.
    EXPECT_GE(FruitItemCtrl::I().fruitLifeArr.CountOf(304), 4u);
}

TEST_F(BoxBottleTest, TheDormantDropTableKeysFamiliesAndDropsTheLevelsOwnFruit) {
    StartBoard();
    ASSERT_TRUE(PropCtrl::I().GeneratePropDropData("203_100,405_100"));
    // Keys are families, not type ids: 203 is filed under 2 and 405 under 4, with the number after
    // the underscore kept as the value.
    EXPECT_EQ(PropCtrl::I().propDropInfo, (std::map<int, int>{{2, 100}, {4, 100}}));
    // A malformed string is refused, and the drop that follows shows the entry for family 2 still
    // in force.
    EXPECT_FALSE(PropCtrl::I().GeneratePropDropData("2x3"));
    PropCtrl::I().CheckGeneratePropDropItem();
    // The level spawns 101 and 203: family 2 gets a bottle of 203, family 4 none.
    ASSERT_EQ(PropCtrl::I().propList().size(), 1u);
    auto* bottle = PropCtrl::I().propList().front()->GetComponent<PropMagicItem>();
    ASSERT_NE(bottle, nullptr);
    EXPECT_EQ(bottle->typeId, 203);
}

}  // namespace

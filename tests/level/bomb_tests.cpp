// Bombs on a real board: merging, blasts and chains, taps during a chain, and the end phase.
#include <algorithm>

#include "engine/physics/physics_system.h"
#include "level/bomb_item.h"
#include "level/level_fixture.h"
#include "level/prop_ctrl.h"
#include "level/prop_play.h"
#include "level/prop_registration.h"
#include "level/theme.h"
#include "utils/events/global_event.h"

namespace {

// Sets off bombs through PropPlay and PropCtrl and checks which fruit were collected and which
// bombs are still on the board. The constructor builds the board, hands the bomb pools to the pool
// manager and clears the shared PropPlay and PropCtrl state. Its putGroupInOrder hook notes living
// fruit in collected before giving them back, so a count per node shows a fruit taken twice. Tests
// that depend on exact positions call Freeze before placing bombs, while the merge tests leave
// physics running because bombs have to touch.
class BombTest : public LevelTest {
protected:
    BombTest() {
        RegisterLevelPropComponents();
        engine::TypeRegistry::Register<Theme>("Theme");
        assets["templates/test/bombPools"] = R"({"name": "BombPools", "children": [
            {"name": "PropItemBombLine", "BhvEasyPool": {"initCacheSize": 2}, "children": [{"use": "level/PropItemBombLine"}]},
            {"name": "PropItemBombCross", "BhvEasyPool": {"initCacheSize": 1}, "children": [{"use": "level/PropItemBombCross"}]},
            {"name": "PropItemBombList", "BhvEasyPool": {"initCacheSize": 1}, "children": [{"use": "level/PropItemBombList"}]}]})";
        MakeBoard();
        // Moving a child out shrinks extra's child list, so the loop below takes index 0 until
        // none is left instead of counting up.
        engine::Node* extra = engine::Instantiate("test/bombPools");
        // The pool manager gathers its pools from its direct children.
        while (extra->ChildCount() > 0) extra->GetChild(0)->SetParent(EasyPoolMgr::I->GetNode());
        // Has to follow the reparenting: MakeBoard built the manager with the fruit pool only, and
        // the bomb pools have just become its children.
        EasyPoolMgr::I->Wake();
        theme = engine::Node::Create("theme")->AddComponent<Theme>();
        Theme::current = engine::Ref<Theme>(theme);
        PropCtrl::I().Reset();
        PropCtrl::I().Init();
        PropPlay::ResetPassState();
        PropPlay::links = {};
        PropPlay::links.putGroupInOrder = [this](engine::Component*, FruitList group, int) {
            for (auto& ref : group) {
                engine::Node* node = ref.Get();
                // A group may hold empty references or fruit that is already dying. Neither is
                // noted, so collected holds only fruit that was alive when its group arrived.
                if (!node || Item(node)->isDie()) continue;
                collected.push_back(node);
                FruitItemCtrl::I().PutTargetLife(node);
                FruitItemCtrl::I().PutTarget(node);
            }
        };
    }
    ~BombTest() override {
        // The hook captures this fixture, so it is dropped before the fixture goes away. The base
        // destructor, and with it the engine, comes after these resets.
        PropPlay::links = {};
        PropCtrl::I().Reset();
        FruitItemCtrl::I().Reset();
    }

    engine::Node* Bomb(E_PropType type, glm::vec3 at) {
        engine::Node* node = PropCtrl::I().GeneratePropByType(type, at);
        EXPECT_NE(node, nullptr);
        return node;
    }
    void Freeze() { engine::Physics2D().SetSimulationMode(engine::SimulationMode::Manual); }
    size_t TimesCollected(engine::Node* node) const {
        return size_t(std::count(collected.begin(), collected.end(), node));
    }

    Theme* theme = nullptr;
    std::vector<engine::Node*> collected;
};

// The bombs at x 0, 3 and -3 share the row y 0, so the first line blast reaches both others and
// the fruit at x 1.5. The fruit at (-3, 4) lies only in the column bomb's path, and the one at (0,
// 6) in nobody's.
TEST_F(BombTest, ChainSetsOffReachedBombsOnceEachAndCollectsEachFruitOnce) {
    Freeze();
    engine::Node* first = Bomb(E_PropType::Bomb_line, {0, 0, 0});
    engine::Node* right = Bomb(E_PropType::Bomb_line, {3, 0, 0});
    engine::Node* column = Bomb(E_PropType::Bomb_list, {-3, 0, 0});
    engine::Node* near = Fruit(101, {1.5f, 0, 0});
    engine::Node* underColumn = Fruit(102, {-3, 4, 0});
    engine::Node* away = Fruit(103, {0, 6, 0});
    ASSERT_EQ(PropCtrl::I().propNum, 3);

    PropPlay::HandleClick_propItem(theme, first);
    EXPECT_FALSE(PropCtrl::I().IsOnBoard(first));
    // The tapped bomb collects its own row within the call, while the bombs it reached wait for
    // later frames.
    EXPECT_EQ(TimesCollected(near), 1u);
    EXPECT_EQ(TimesCollected(underColumn), 0u) << "the column bomb has not gone off yet";
    // A tap on a chained bomb before its turn sets it off now; the chain must then pass it over.
    PropPlay::HandleClick_propItem(theme, right);
    EXPECT_FALSE(PropCtrl::I().IsOnBoard(right));
    Frames(60);
    EXPECT_EQ(TimesCollected(underColumn), 1u);
    EXPECT_EQ(TimesCollected(near), 1u);
    EXPECT_EQ(TimesCollected(away), 0u);
    EXPECT_FALSE(PropCtrl::I().IsOnBoard(column));
    EXPECT_EQ(PropCtrl::I().propNum, 0) << "a bomb given back twice would count below zero";
    EXPECT_TRUE(PropCtrl::I().bombList().empty());
    // Recycling again, and tapping a bomb already back in its pool, do nothing.
    PropCtrl::I().RecycleProp(first->GetComponent<PropItem>());
    PropPlay::HandleClick_propItem(theme, first);
    EXPECT_EQ(PropCtrl::I().propNum, 0);
}

TEST_F(BombTest, ChainSkipsBombTakenAgainFromThePool) {
    Freeze();
    engine::Node* first = Bomb(E_PropType::Bomb_line, {0, 0, 0});
    engine::Node* second = Bomb(E_PropType::Bomb_line, {3, 0, 0});
    PropPlay::HandleClick_propItem(theme, first);
    // The reached bomb goes off by hand and its node comes back as a fresh bomb elsewhere.
    PropPlay::HandleClick_propItem(theme, second);
    engine::Node* again = Bomb(E_PropType::Bomb_line, {0, 20, 0});
    // The case needs a reused node. With a brand new one the chain would hold no stale entry and
    // the last check would prove nothing.
    ASSERT_TRUE(again == second || again == first);
    Frames(60);
    EXPECT_TRUE(PropCtrl::I().IsOnBoard(again)) << "the chain set off a bomb placed after it began";
}

TEST_F(BombTest, TwoTouchingLineBombsMergeIntoOneCrossBomb) {
    engine::Node* a = Bomb(E_PropType::Bomb_line, {0, 0, 0});
    engine::Node* b = Bomb(E_PropType::Bomb_line, {1.0f, 0, 0});
    Frames(40);
    ASSERT_EQ(PropCtrl::I().bombList().size(), 1u);
    engine::Node* cross = PropCtrl::I().bombList()[0].Get();
    EXPECT_EQ(cross->GetComponent<PropItem>()->propType, E_PropType::Bomb_cross);
    EXPECT_FALSE(PropCtrl::I().IsOnBoard(a));
    EXPECT_FALSE(PropCtrl::I().IsOnBoard(b));
    EXPECT_EQ(PropCtrl::I().propNum, 1);
}

TEST_F(BombTest, NoMergeWhenSwitchOffOrKindsDiffer) {
    PropCtrl::I().isEnableSynthesisBigBomb = false;
    Bomb(E_PropType::Bomb_line, {0, 0, 0});
    Bomb(E_PropType::Bomb_line, {1.0f, 0, 0});
    Frames(40);
    EXPECT_EQ(PropCtrl::I().bombList().size(), 2u);
    PropCtrl::I().isEnableSynthesisBigBomb = true;
    Bomb(E_PropType::Bomb_list, {6, 0, 0});
    Bomb(E_PropType::Bomb_cross, {7.0f, 0, 0});
    Frames(40);
    EXPECT_EQ(PropCtrl::I().bombList().size(), 4u) << "only two line bombs merge";
}

// The fruit at (1, 0) lies in the line bomb's row, so it must be collected exactly once. The test
// drives CheckPassLv itself, with the same step that Frames uses.
TEST_F(BombTest, EndPhaseClearsTheBoardAndPostsWinOnce) {
    Freeze();
    struct Counter {
        int wins = 0;
        void OnWin() { ++wins; }
    } counter;
    int& wins = counter.wins;
    KluvEvents::GlobalEvent::AddListener("OnGameWin", &counter, &Counter::OnWin);
    Bomb(E_PropType::Bomb_line, {0, 0, 0});
    Bomb(E_PropType::Bomb_list, {5, 5, 0});
    engine::Node* inReach = Fruit(101, {1, 0, 0});
    Fruit(102, {-8, 9, 0});
    PropPlay::isBombState = true;
    // Stops at the first win, or after 300 frames (five simulated seconds) if none comes.
    for (int i = 0; i < 300 && wins == 0; ++i) {
        PropPlay::CheckPassLv(1.f / 60);
        Frames();
    }
    // Half a second more with the win already posted, so that a second post would raise the count
    // to 2.
    for (int i = 0; i < 30; ++i) {
        PropPlay::CheckPassLv(1.f / 60);
        Frames();
    }
    // The listener points at a local object, so it is removed before that object goes out of
    // scope.
    KluvEvents::GlobalEvent::RemoveListener("OnGameWin", &counter, &Counter::OnWin);
    EXPECT_EQ(wins, 1);
    EXPECT_FALSE(PropPlay::isBombState);
    EXPECT_EQ(TimesCollected(inReach), 1u);
    EXPECT_EQ(PropCtrl::I().propNum, 0);
}

}  // namespace

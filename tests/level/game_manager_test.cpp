// The game scene's manager: the won level, the start of the next one, coin flights and their
// pooled emitters; and the flying item's looks.
#include <gtest/gtest.h>

#include "app/app.h"
#include "app/app_registration.h"
#include "app/e_easy_poll_type.h"
#include "app/easy_pool_mgr.h"
#include "app/game_data.h"
#include "app/node_record_ctrl.h"
#include "engine/render/render_registration.h"
#include "engine/scene/scene_loader.h"
#include "engine/ui/ui_components.h"
#include "engine/ui/ui_controls.h"
#include "home/weekly_quest_manager.h"
#include "level/game_manager.h"
#include "level/level_scene_registration.h"
#include "level/sfx_flying_item.h"
#include "ui_kit/fly/fly_components.h"
#include "ui_kit/fly/fly_item.h"
#include "utils/events/global_event.h"
#include "utils/events/global_events.h"
#include "utils/kit_engine_fixture.h"
#include "utils/pool_components.h"
#include "utils/routine_queue.h"

namespace {

using KluvEvents::GlobalEvent;
using KluvEvents::GlobalEvents;

// Posts the global events of a level at a GameManager and checks the saved level, the pop-up queue
// and the coin flights. Wake builds the manager with the UI nodes it needs, a test then dispatches
// OnGameWin or OnStartGame or calls FlyCoins, and Seconds lets the timed work run. A win advances
// the level, while a start drops queued pop-ups and ends flights in the air. The fixture listens
// to RefreshCoinsNum, so coins counts landings, and the size of the emitter pool shows whether an
// emitter was given back.
class GameManagerTest : public KluvUtils::KitEngineTest {
protected:
    GameManagerTest() {
        // Three steps up from tests/level/game_manager_test.cpp is the project root, which holds
        // the assets folder. It is added before StartEngine so that the engine starts with it.
        extraRoots.push_back(std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() /
                             "assets");
        StartEngine();
        engine::RegisterRenderComponents();
        engine::RegisterUiDrawingComponents();
        engine::RegisterUiControls();
        KluvBehaviour::RegisterPoolComponents();
        RegisterUiKitFlyComponents();
        RegisterAppWindowComponents();
        engine::TypeRegistry::Register<EasyPoolMgr>("EasyPoolMgr");
        RegisterLevelSceneComponents();
        Write("templates/test/pools.json", R"({"name": "Pools", "EasyPoolMgr": {}, "children": [
            {"name": "UIFlyItem", "BhvEasyPool": {"initCacheSize": 1}, "children": [
              {"name": "emitter", "UIFlyItem": {"isPool": true}, "children": [
                {"name": "coin", "Image": {"sprite": "ui/coin"}}]}]}]})");
        // The pool scene names its components as text, so their types have to be registered before
        // it is instantiated.
        EXPECT_NE(engine::Instantiate("test/pools"), nullptr);
        EXPECT_NE(EasyPoolMgr::I, nullptr);
        GlobalEvent::AddListener(GlobalEvents::RefreshCoinsNum, this, &GameManagerTest::CoinLanded);
    }
    ~GameManagerTest() override {
        // The listener is bound to this fixture and must not outlive it.
        GlobalEvent::RemoveListener(GlobalEvents::RefreshCoinsNum, this, &GameManagerTest::CoinLanded);
    }
    void CoinLanded() { ++coins; }
    static int PassedLevels() {
        const int32_t* found = App::QuestManager().Data().records.Find("pass_level");
        // A record that was never written counts as zero passed levels.
        return found ? *found : 0;
    }

    // The counter is recorded before the manager is added, but TipRoot and UIFxRoot are set only
    // afterwards, so the manager cannot use those two while it is being added. No frame runs in
    // here.
    GameManager* Wake() {
        engine::Node* node = engine::Node::Create("GameManager");
        tip = engine::Node::Create("TipRoot");
        tip->SetPosition({100, 500, 0});
        counter = engine::Node::Create("Coins");
        counter->SetPosition({400, 900, 0});
        NodeRecordCtrl::I().trsCoinsRoot = counter;
        auto* manager = node->AddComponent<GameManager>();
        manager->TipRoot = tip;
        manager->UIFxRoot = engine::Node::Create("UIFxRoot");
        return manager;
    }
    /// The pool's stored emitters.
    size_t StoredEmitters() const {
        // Counts only emitters lying in the pool, not those out on a flight.
        return EasyPoolMgr::I->FindPool(E_EasyPollType::UIFlyItem)->stack.size();
    }

    int coins = 0;
    engine::Node* tip = nullptr;
    engine::Node* counter = nullptr;
};

TEST_F(GameManagerTest, WakingRunsTheStartUpOnceAndRegistersTheUiNodes) {
    ASSERT_FALSE(App::isInit);
    GameManager* manager = Wake();
    EXPECT_TRUE(App::isInit);
    EXPECT_EQ(GameManager::Instance(), manager);
    // Level 5 serves as a marker: if the second manager ran the start-up again, the level would
    // not stay at 5.
    App::GameData().SetLv(5);
    engine::Node::Create("second")->AddComponent<GameManager>();
    EXPECT_EQ(App::GameData().mLv, 5) << "a second scene manager must not start the app again";
}

TEST_F(GameManagerTest, AWinAdvancesTheLevelOnceAndCountsOnePassedLevel) {
    Wake();
    Seconds(0.05);
    const int before = App::GameData().mLv;
    const int passed = PassedLevels();
    GlobalEvent::Dispatcher(GlobalEvents::OnGameWin);
    EXPECT_EQ(App::GameData().mLv, before + 1);
    EXPECT_EQ(PassedLevels(), passed + 1);

    // A disabled manager no longer hears wins.
    GameManager::Instance()->GetNode()->SetActive(false);
    GlobalEvent::Dispatcher(GlobalEvents::OnGameWin);
    // The second win would have made this before + 2 if the disabled manager still heard it.
    EXPECT_EQ(App::GameData().mLv, before + 1);
}

TEST_F(GameManagerTest, StartingALevelDropsThePopUpsTheLastOneQueued) {
    Wake();
    Seconds(0.05);
    int shown = 0;
    // A pop-up that never closes holds the queue, and one waiting behind it.
    KluvUtils::RoutineQueue::Global().Push([](const auto&) {}).Push([&shown](const auto& c) {
        ++shown;
        c->Complete();
    });
    // Starts the first command, which never completes, so the second cannot run and shown stays 0.
    KluvUtils::RoutineQueue::Global().DoCommand();
    Seconds(0.1);
    GlobalEvent::Dispatcher(GlobalEvents::OnStartGame);
    EXPECT_TRUE(KluvUtils::RoutineQueue::Global().actionList.empty());
    // The next level's own pop-up runs at once instead of waiting behind the dropped ones.
    bool next = false;
    KluvUtils::RoutineQueue::Global().Push([&next](const auto& c) {
        next = true;
        c->Complete();
    });
    KluvUtils::RoutineQueue::Global().DoCommand();
    Seconds(0.1);
    EXPECT_TRUE(next);
    // Checked after the queue has run again, so the dropped pop-up was really removed and not
    // merely put off.
    EXPECT_EQ(shown, 0);
}

// The listener starts the next level while OnGameWin is still being dispatched, so the manager has
// to cope with a start nested inside its win. Reaching the checks at all shows that neither
// dispatch loops, and a single win shows that the start posts no further one.
TEST_F(GameManagerTest, TheNextLevelStartsFromInsideTheWinWithoutHanging) {
    Wake();
    // The earliest moment: a screen answers the win in the same dispatch, before the first frame.
    int wins = 0;
    auto answer = [&wins] {
        ++wins;
        GlobalEvent::Dispatcher(GlobalEvents::OnStartGame);
    };
    // Kept in a variable because the same delegate is needed again to remove the listener.
    KluvEvents::GlobalDelegate<> listener(this, answer);
    GlobalEvent::AddListener(GlobalEvents::OnGameWin, listener);
    const uint64_t serial = GameManager::LevelSerial();
    GlobalEvent::Dispatcher(GlobalEvents::OnGameWin);
    Seconds(0.2);
    GlobalEvent::RemoveListener(GlobalEvents::OnGameWin, listener);
    EXPECT_EQ(wins, 1);
    // The serial only has to grow, so the check does not depend on how many steps one start takes.
    EXPECT_GT(GameManager::LevelSerial(), serial);
}

TEST_F(GameManagerTest, CoinsLandOnTheCounterAndTheEmitterGoesBack) {
    GameManager* manager = Wake();
    Seconds(0.05);
    // Read before the flight, as the baseline for the check that the emitter came back.
    const size_t stored = StoredEmitters();
    manager->FlyCoins();
    engine::Node* emitter =
        manager->UIFxRoot.Get()->ChildCount() ? manager->UIFxRoot.Get()->GetChild(0) : nullptr;
    ASSERT_NE(emitter, nullptr);
    auto* fly = emitter->GetComponent<KluvUI::UIFlyItem>();
    // The flight starts at TipRoot, lowered by kCoinDrop on y only, and ends at the counter
    // recorded in NodeRecordCtrl.
    EXPECT_EQ(fly->startPosition, glm::vec3(100, 500 - GameManager::kCoinDrop, 0));
    EXPECT_EQ(fly->targetPosition, counter->Position());
    EXPECT_EQ(fly->spawnType, KluvUI::FlySpawn::Explode);
    Seconds(3);
    // One flight lands 8 to 13 coins, so the check is a range and not an exact number.
    EXPECT_GE(coins, 8);
    EXPECT_LE(coins, 13);
    EXPECT_EQ(StoredEmitters(), stored + 1) << "the emitter must go back to its pool";
}

TEST_F(GameManagerTest, CoinFlightsEndWithTheirLevel) {
    GameManager* manager = Wake();
    Seconds(0.05);
    const size_t stored = StoredEmitters();
    manager->FlyCoins(glm::vec3(0, 0, 0), glm::vec3(500, 0, 0));
    Seconds(0.2);
    // Only 0.2 seconds into the flight, a new level must end it and put the emitter back at once,
    // without waiting for the coins to land.
    GlobalEvent::Dispatcher(GlobalEvents::OnStartGame);
    Seconds(0.05);
    EXPECT_EQ(StoredEmitters(), stored + 1);
    // Taken again for the new level: the old flight's return must leave this take alone.
    manager->FlyCoins(glm::vec3(0, 0, 0), glm::vec3(500, 0, 0));
    // Coins from the first flight that landed earlier are left out here. If the dropped flight
    // still delivered its coins too, the difference would be at least 16 and break the limit of
    // 13.
    const int before = coins;
    Seconds(3);
    EXPECT_GE(coins - before, 8);
    EXPECT_LE(coins - before, 13) << "the dropped flight's coins must not count";
    // One more than at the start and not two: the emitter was reused for the second flight, and
    // only that flight gave it back.
    EXPECT_EQ(StoredEmitters(), stored + 1);
}

// One row of the look table: what Init is given, and the icon and trail material it must leave
// behind.
struct LookCase {
    E_PropType type;
    bool rainbow;
    const char* sprite;
    const char* material;
};

TEST_F(GameManagerTest, FlyingItemShowsItsKindAndRainbowLook) {
    engine::Node* node = engine::Node::Create("item");
    auto* icon = engine::Node::Create("icon", node)->AddComponent<engine::SpriteRenderer>();
    auto* trail = node->AddComponent<engine::TrailRenderer>();
    auto* item = node->AddComponent<SfxFlyingItem>();
    item->icon = icon;
    item->trailRenderer = trail;
    // The order of the list matters: Init picks the icon by position, and a type without its own
    // icon, such as Knife, gets the first one.
    item->sprites = {"b/other", "b/line", "b/list", "b/cross", "b/bean"};
    item->trailTypes = {"plain", "rainbow"};
    item->minMaxGradients = {engine::MinMaxColour(glm::vec4(1.f)),
                             engine::MinMaxColour(glm::vec4(1, 0, 0, 1))};
    const LookCase cases[] = {
        {E_PropType::Bomb_line, true, "b/line", "rainbow"},
        {E_PropType::Bomb_cross, false, "b/cross", "plain"},
        {E_PropType::Bomb_list, true, "b/list", "rainbow"},
        {E_PropType::RainbowBean, false, "b/bean", "plain"},
        {E_PropType::Knife, true, "b/other", "rainbow"},
    };
    for (const LookCase& c : cases) {
        // The same item is set up again for each row, and the flag alternates, so every Init has
        // to replace the look left by the one before.
        item->Init(c.type, c.rainbow);
        EXPECT_EQ(icon->SpriteName(), c.sprite) << int(c.type);
        EXPECT_EQ(trail->renderer.material, c.material) << int(c.type);
    }
    // With a single trail entry the look stays as it is, and a short icon list never reads past its end.
    item->trailTypes = {"only"};
    item->sprites = {"b/other"};
    // RainbowBean used the fifth icon above, and this list has only one.
    item->Init(E_PropType::RainbowBean, false);
    EXPECT_EQ(icon->SpriteName(), "b/other");
    // Left over from the Knife row, the last one with the rainbow flag. Asking for the plain look
    // does not change it while there is only one trail entry.
    EXPECT_EQ(trail->renderer.material, "rainbow");
}

}  // namespace

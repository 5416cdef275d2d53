#pragma once
// A game-scene board on a simulated clock: the board root with its cup slots, a real layout with
// walls and two orders, the fruit and juice pools, and the level controller set up for a level.
#include <string>
#include <vector>

#include "engine/fx/fx_components.h"
#include "engine/physics/physics_system.h"
#include "engine/ui/ui_components.h"
#include "home/task_manager.h"
#include "home/weekly_quest_manager.h"
#include "level/cup_order.h"
#include "level/game.h"
#include "level/game_ctrl.h"
#include "level/level_fixture.h"
#include "level/level_order_registration.h"
#include "level/prop_ctrl.h"
#include "level/prop_registration.h"
#include "level/ui_cup_item.h"
#include "ui_kit/bars/amount_bar.h"
#include "utils/events/global_event.h"
#include "utils/events/global_events.h"

class LevelPlayTest : public LevelTest {
protected:
    /// A layout of the shipped kind with the level data of an editor layout.
    static constexpr int kLevel = 9;

    LevelPlayTest() {
        engine::RegisterUiDrawingComponents();
        engine::RegisterFxComponents();
        KluvUI::RegisterUiKitBarComponents();
        RegisterLevelPropComponents();
        RegisterLevelOrderComponents();
    }
    ~LevelPlayTest() override {
        KluvEvents::GlobalEvent::RemoveTarget(this);
        FruitItemCtrl::I().Reset();
    }

    /// Sets up a level whose orders and spawn table are given; the pile is left empty.
    void StartLevel(const std::string& orders, const std::string& fruits = "101_50,203_50") {
        assets["templates/Theme/theme_9"] = R"({"use": "Theme/theme_1", "Theme": {"juiceInfo": ")" + orders +
                                            R"(", "fruits": ")" + fruits + R"("}})";
        assets["templates/test/board"] = R"({"name": "board",
            "Game": {"cupRoot": "cups", "themeRoot": "theme", "bgRoot": "bg", "fruitMask": "spawn", "trsTable": "table"},
            "children": [{"name": "theme"}, {"name": "bg"}, {"name": "spawn", "pos": [0, 3, 0]},
              {"name": "table", "pos": [0, 6, 0]},
              {"name": "cups", "children": [{"use": "level/cup_slot"}, {"use": "level/cup_slot"}, {"use": "level/cup_slot"}]}]})";
        assets["templates/test/juicePool"] =
            R"({"name": "FlyingFoodTrail", "BhvEasyPool": {"initCacheSize": 4},
            "children": [{"use": "level/FlyingFoodTrail"}]})";
        MakeBoard();
        engine::Node* juice = engine::Instantiate("test/juicePool");
        ASSERT_NE(juice, nullptr);
        juice->SetParent(EasyPoolMgr::I->GetNode());
        if (wantBombs) engine::Instantiate("test/bombPool")->SetParent(EasyPoolMgr::I->GetNode());
        EasyPoolMgr::I->Wake();
        engine::Node* board = engine::Instantiate("test/board");
        ASSERT_NE(board, nullptr);
        game = board->GetComponent<Game>();
        ASSERT_NE(game, nullptr);
        GameCtrl::I().InitGame(kLevel);
        ASSERT_EQ(GameCtrl::I().GetTaskCount(),
                  static_cast<int>(std::count(orders.begin(), orders.end(), ',') + 1));
        GameCtrl::I().InitAllCups();
        KluvEvents::GlobalEvent::Listen(KluvEvents::GlobalEvents::CupDirty,
                                        KluvEvents::GlobalDelegate<S_TaskInfo>(
                                            this, [this](S_TaskInfo info) { cupDirty.push_back(info); }));
    }

    /// The line bombs that big groups leave.
    void AddBombPool() {
        assets["templates/test/bombPool"] =
            R"({"name": "PropItemBombLine", "BhvEasyPool": {"initCacheSize": 1},
            "children": [{"use": "level/PropItemBombLine"}]})";
        wantBombs = true;
    }

    /// Keeps fruit where a test puts them.
    static void Freeze() { engine::Physics2D().SetSimulationMode(engine::SimulationMode::Manual); }

    void Tap(engine::Node* fruit) { GameCtrl::I().HandleClick_fruitItem(game, fruit); }

    /// A row of touching fruit of one type.
    std::vector<engine::Node*> Row(int typeId, int count, glm::vec3 from) {
        std::vector<engine::Node*> row;
        for (int i = 0; i < count; ++i) row.push_back(Fruit(typeId, from + glm::vec3(1.1f * i, 0, 0)));
        return row;
    }

    size_t OnBoard(int typeId) const { return FruitItemCtrl::I().fruitArr.CountOf(typeId); }

    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }

    static int Quest(const char* key) {
        const int32_t* value = WeeklyQuestManager::I().Data().records.Find(key);
        return value ? *value : 0;
    }

    Game* game = nullptr;
    bool wantBombs = false;
    std::vector<S_TaskInfo> cupDirty;
};

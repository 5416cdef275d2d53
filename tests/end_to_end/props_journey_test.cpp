// Props used through their buttons in the real game: alone, two at once, just before the last order
// fills and while leaving for home. Whatever the timing, the level must go on: the physics steps
// again, the click blocks are cleared and the next level starts.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "app/app.h"
#include "app/data_manager.h"
#include "app/e_prop_type.h"
#include "app/game_data.h"
#include "end_to_end/game_session.h"
#include "engine/physics/physics_system.h"
#include "level/game_ctrl.h"

using e2e::FreshDir;
using e2e::Session;
using nlohmann::json;

namespace {

struct PropButton {
    E_PropType type;
    const char* node;
};

// The nine buttons of the level screen.
const std::vector<PropButton> kButtons = {
    {E_PropType::Position, "propPosition"},         {E_PropType::Bomb_Circle, "propBombCircle"},
    {E_PropType::Rainbow, "propRainbow"},           {E_PropType::Knife, "propKnife"},
    {E_PropType::GoldenShovel, "propGoldenShovel"}, {E_PropType::BigHammer, "propBigHammer"},
    {E_PropType::Blender, "propBlender"},           {E_PropType::CookPot, "propCookPot"},
    {E_PropType::CandyJar, "propCandyJar"},
};

/// A player past every unlock level with a stock of each prop, so no tutorial or buy window shows.
std::filesystem::path StockedPrefs(const std::filesystem::path& dir, int level, int count) {
    json keys = json::array(), values = json::array(), unlocked = json::array(), ones = json::array();
    for (const PropButton& button : kButtons) {
        keys.push_back(DataManager::PropKey(button.type));
        values.push_back(count);
        unlocked.push_back(DataManager::PropKey(button.type));
        ones.push_back(1);
    }
    const json save = {{"propData", {{"keys", keys}, {"values", values}}},
                       {"propUnlockState", {{"keys", unlocked}, {"values", ones}}},
                       {"lv", level},
                       {"isFirstGame", false}};
    const std::filesystem::path prefs = dir / "prefs.json";
    std::ofstream(prefs) << json{{"GAMEDataSave", save.dump()}};
    return prefs;
}

bool PhysicsSteps(Session& game) {
    auto* physics = game.Host().GetEngine().GetSystem<engine::PhysicsSystem>();
    return physics && physics->SimulationMode() == engine::SimulationMode::Step;
}

int PropCount(Session& game, E_PropType type) {
    const json saved = e2e::SavedRecord(game.Prefs());
    const json& data = saved["propData"];
    for (size_t i = 0; i < data["keys"].size(); ++i)
        if (data["keys"][i] == DataManager::PropKey(type)) return data["values"][i].get<int>();
    return 0;
}

/// Steps until no act holds the level: big props done, physics stepping again.
bool Settles(Session& game, int budget = 900) {
    for (int frames = 0; frames < budget; frames += 10) {
        if (!GameCtrl::I().IsBlockClickUIItem && PhysicsSteps(game)) return true;
        game.Step(10);
    }
    return false;
}

bool Press(Session& game, const PropButton& button) {
    // The flying treasure box may pass over a button for a few seconds.
    return e2e::TapWhenReady(game, button.node, 420);
}

/// A new game in a level with every prop in stock, past the level's opening pop-ups.
void Open(Session& game) {
    ASSERT_TRUE(game.Ok());
    game.Run({{"op", "ad"}, {"outcome", "skip"}});
    game.Step(300);
    ASSERT_EQ(game.Run({{"op", "step"}, {"frames", 1}})["scene"], "Game");
}

/// True from the moment the last order fills. The win window comes only after the closing bombs
/// have gone off, seconds later, and until the next level the prop buttons refuse every tap.
bool OrdersFilled(Session& game) {
    return GameCtrl::I().isTaskComplete || game::LevelBot::LevelWon(game.Tree());
}

/// From the win window on into the next level, past the reward window after an ad; false when the
/// win window's next button never took its tap. The window may still be on its way.
bool GoOn(Session& game) {
    if (!e2e::TapWhenReady(game, "UIGameWin/window/btnNext", 900)) return false;
    game.Step(300);
    e2e::CollectReward(game, 240);
    game.Step(240);
    return true;
}

/// Plays the level to its win window and on into the next level; false when that did not happen.
bool WinAndGoOn(Session& game) {
    if (!game.WinLevel(12000)) return false;
    game.Step(60);
    return GoOn(game);
}

bool Long() {
    const char* flag = std::getenv("TJ_LONG");
    return flag && std::string(flag) == "1";
}

}  // namespace

TEST(PropsJourneyTest, EachPropSpendsOneAndLeavesTheLevelPlayable) {
    const std::filesystem::path dir = FreshDir("props-each");
    Session game(dir / "data", 23, "Game", StockedPrefs(dir, 3, 3));
    Open(game);
    for (const PropButton& button : kButtons) {
        SCOPED_TRACE(button.node);
        const int before = PropCount(game, button.type);
        ASSERT_TRUE(Press(game, button));
        ASSERT_TRUE(Settles(game)) << "the act never gave the level back";
        game.Step(30);
        EXPECT_EQ(PropCount(game, button.type), before - 1);
        if (OrdersFilled(game)) ASSERT_TRUE(GoOn(game));
    }
    EXPECT_TRUE(WinAndGoOn(game)) << "the level could not be won after the props";
}

TEST(PropsJourneyTest, TwoPropsAtOnceNeverHangTheLevel) {
    // Every pair in the long run; otherwise each prop with the next one round the list.
    std::vector<std::pair<size_t, size_t>> pairs;
    for (size_t a = 0; a < kButtons.size(); ++a) {
        if (Long()) {
            for (size_t b = a + 1; b < kButtons.size(); ++b) pairs.emplace_back(a, b);
        } else {
            pairs.emplace_back(a, (a + 1) % kButtons.size());
        }
    }
    const std::filesystem::path dir = FreshDir("props-pairs");
    Session game(dir / "data", 29, "Game", StockedPrefs(dir, 3, 99));
    Open(game);
    for (auto [a, b] : pairs) {
        SCOPED_TRACE(std::string(kButtons[a].node) + " with " + kButtons[b].node);
        ASSERT_TRUE(Press(game, kButtons[a]));
        game.Step(12);
        Press(game, kButtons[b]);  // a second big prop is refused while the first runs
        ASSERT_TRUE(Settles(game)) << "the props never gave the level back";
        game.Step(60);
        ASSERT_TRUE(PhysicsSteps(game));
        EXPECT_FALSE(GameCtrl::I().IsBlockClickUIItem);
        if (OrdersFilled(game)) ASSERT_TRUE(GoOn(game));
    }
    EXPECT_TRUE(WinAndGoOn(game));
}

// A third of the props each, so that ctest can run the three side by side.
class PropsAtTheEndTest : public testing::TestWithParam<size_t> {};

TEST_P(PropsAtTheEndTest, APropJustBeforeTheLastOrderFillsStillEndsInAWin) {
    const size_t third = GetParam();
    const std::filesystem::path dir = FreshDir("props-last-" + std::to_string(third));
    Session game(dir / "data", 31 + third, "Game", StockedPrefs(dir, 3, 99));
    Open(game);
    for (size_t i = kButtons.size() * third / 3; i < kButtons.size() * (third + 1) / 3; ++i) {
        const PropButton& button = kButtons[i];
        SCOPED_TRACE(button.node);
        // Play until the orders need only a few more fruit, then use the prop and finish.
        for (int frames = 0; frames < 9000; frames += 22) {
            int left = 0;
            for (const S_TaskInfo& task : GameCtrl::I().taskInfo) left += task.leftNum;
            if (left <= 4) break;
            // Fruit only: a bomb could finish the orders before the prop is used.
            json nodes = game.Tree();
            if (auto at = game::LevelBot::NextTap(nodes, false)) game.Tap(at->x, at->y);
            game.Step(20);
        }
        ASSERT_TRUE(Press(game, button));
        game.Step(6);
        ASSERT_TRUE(WinAndGoOn(game)) << "no win after a prop at the end of the level";
        ASSERT_TRUE(Settles(game));
        EXPECT_EQ(game.Run({{"op", "step"}, {"frames", 1}})["scene"], "Game");
    }
}

INSTANTIATE_TEST_SUITE_P(PropsJourneyTest, PropsAtTheEndTest, testing::Values(0, 1, 2));

TEST(PropsJourneyTest, LeavingForHomeMidActLeavesTheNextLevelWhole) {
    const std::filesystem::path dir = FreshDir("props-leave");
    Session game(dir / "data", 37, "Game", StockedPrefs(dir, 3, 99));
    Open(game);
    for (const PropButton& button : kButtons) {
        SCOPED_TRACE(button.node);
        ASSERT_TRUE(Press(game, button));
        game.Step(20);
        ASSERT_TRUE(e2e::TapWhenReady(game, "settingbtn"));
        game.Step(20);  // a window ignores taps while it opens
        ASSERT_TRUE(e2e::TapWhenReady(game, "UIGameSetting/fit/window/mapBtn"));
        ASSERT_TRUE(e2e::StepUntilScene(game, "Home"));
        game.Step(120);
        ASSERT_TRUE(e2e::TapWhenReady(game, "UIHome/play"));
        ASSERT_TRUE(e2e::StepUntilScene(game, "Game"));
        game.Step(300);
        EXPECT_TRUE(PhysicsSteps(game)) << "the physics stayed frozen after leaving mid-act";
        EXPECT_FALSE(GameCtrl::I().IsBlockClickUIItem);
        // Taps still collect: the new level's score grows.
        const int before = App::GameData().score();
        for (int i = 0; i < 6; ++i) {
            if (auto at = game::LevelBot::NextTap(game.Tree())) game.Tap(at->x, at->y);
            game.Step(30);
        }
        EXPECT_GT(App::GameData().score(), before) << "taps collected nothing after leaving mid-act";
    }
    EXPECT_TRUE(WinAndGoOn(game));
}

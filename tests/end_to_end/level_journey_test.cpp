// Plays the real game through the playtest driver: taps go through the window's input path, the
// level runs on the simulated clock, and the saved record is read back after a restart.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "end_to_end/game_session.h"
#include "standins/demo_backend/demo_backend.h"

using e2e::CoinsShown;
using e2e::FreshDir;
using e2e::Fruit;
using e2e::SavedRecord;
using e2e::Session;
using nlohmann::json;

TEST(LevelJourneyTest, WinsLevelsByTapsAndFindsLevelStarsAndCoinsSavedAfterARestart) {
    const std::filesystem::path dir = FreshDir("wins");
    int coins = 0;
    json stars;
    {
        Session game(dir, 11);
        ASSERT_TRUE(game.Ok());
        // With earning off a win pays coins; the player skips the ad after the second level.
        ASSERT_NE(game.Host().Demo(), nullptr);
        game.Host().Demo()->SetEarning(false);
        game.Run({{"op", "ad"}, {"outcome", "skip"}});
        game.Step(180);
        json nodes = game.Tree();
        EXPECT_EQ(game::LevelBot::Text(nodes, "UIGame/topLeft/badge/level"), "Level 1");
        ASSERT_EQ(CoinsShown(nodes), 0);
        for (int level = 1; level <= 2; ++level) {
            ASSERT_TRUE(game.WinLevel(6000)) << "level " << level << " was not won";
            game.Step(60);
            nodes = game.Tree();
            const int before = CoinsShown(nodes);
            const json* next = game::LevelBot::Find(nodes, "UIGameWin/window/btnNext", true);
            ASSERT_NE(next, nullptr);
            // A second tap while the window closes must neither pay again nor skip a level.
            game.Tap((*next)["x"].get<double>(), (*next)["y"].get<double>());
            game.Tap((*next)["x"].get<double>(), (*next)["y"].get<double>());
            game.Step(240);
            // With earning off the ad after the second level pays nothing, and the congratulations
            // window that follows it is closed before the next level starts.
            if (level == 2) EXPECT_TRUE(e2e::CollectReward(game));
            game.Step(240);
            nodes = game.Tree();
            EXPECT_EQ(game::LevelBot::Text(nodes, "UIGame/topLeft/badge/level"),
                      "Level " + std::to_string(level + 1));
            EXPECT_GE(CoinsShown(nodes), before);
        }
        coins = CoinsShown(game.Tree());
        json saved = SavedRecord(game.Prefs());
        EXPECT_EQ(saved["lv"], 2);
        EXPECT_EQ(saved["coinsNum"], coins);
        EXPECT_GT(coins, 0);
        stars = saved["levelStarRecord"];
        ASSERT_EQ(stars["keys"].size(), 2u);
        for (const json& count : stars["values"]) EXPECT_TRUE(count >= 1 && count <= 3) << count;
        json tasks = json::parse(game.Prefs()["TaskManagerTaskData"].get<std::string>());
        EXPECT_EQ(tasks["passLevelNum"], 2);
        EXPECT_GE(tasks["getStarsNum"], 2);
        json problems = game.Stats()["problems"];
        EXPECT_TRUE(problems.empty()) << problems.dump(1);
    }
    Session again(dir, 12);
    ASSERT_TRUE(again.Ok());
    again.Step(180);
    json nodes = again.Tree();
    EXPECT_EQ(game::LevelBot::Text(nodes, "UIGame/topLeft/badge/level"), "Level 3");
    EXPECT_EQ(CoinsShown(nodes), coins);
    EXPECT_EQ(SavedRecord(again.Prefs())["levelStarRecord"], stars);
    std::filesystem::remove_all(dir);
}

TEST(LevelJourneyTest, FranticTappingAndAnEarlyNextLevelNeverCountTwiceOrLoseFruit) {
    const std::filesystem::path dir = FreshDir("frantic");
    Session game(dir, 23);
    ASSERT_TRUE(game.Ok());
    game.Step(150);
    std::mt19937 random(5);
    int won = 0;
    for (int round = 0; round < 3000 && won < 2; ++round) {
        json nodes = game.Tree();
        // A new tool's tip at the second level takes its tap like any button.
        if (e2e::TapNode(game, nodes, "UIGameTutorialTips/touch")) {
            game.Step(60);
            continue;
        }
        if (const json* next = game::LevelBot::Find(nodes, "UIGameWin/window/btnNext", true)) {
            // The first moment the button takes a tap, tap it twice.
            const int coins = CoinsShown(nodes);
            game.Tap((*next)["x"].get<double>(), (*next)["y"].get<double>());
            game.Tap((*next)["x"].get<double>(), (*next)["y"].get<double>());
            ++won;
            game.Step(3);
            json after = game.Tree();
            EXPECT_EQ(CoinsShown(after), coins) << "the win was paid twice";
            continue;
        }
        // Orders never show more juice than they hold.
        for (const json& node : nodes) {
            const std::string path = node["path"].get<std::string>();
            if (path.find("cupCount") == std::string::npos || !node.contains("text")) continue;
            const std::string text = node["text"].get<std::string>();
            const size_t slash = text.find('/');
            ASSERT_NE(slash, std::string::npos) << text;
            EXPECT_LE(std::stoi(text.substr(0, slash)), std::stoi(text.substr(slash + 1))) << text;
        }
        // Every fruit still lies inside the screen: none has escaped the bowl.
        for (const Fruit& fruit : Session::PileFruit(nodes)) {
            EXPECT_TRUE(fruit.x > 0 && fruit.x < 540 && fruit.y < 960)
                << fruit.type << " at " << fruit.x << ", " << fruit.y;
        }
        // Tap anything tappable on the board, fruit and bombs alike, one tap a frame.
        std::vector<const json*> targets;
        for (const json& node : nodes)
            if (node.value("tappable", false) && node["path"].get<std::string>().rfind("board/", 0) == 0)
                targets.push_back(&node);
        for (int i = 0; i < 4 && !targets.empty(); ++i) {
            const json& target = *targets[random() % targets.size()];
            game.Tap(target["x"].get<double>(), target["y"].get<double>());
        }
        game.Step(2);
    }
    EXPECT_EQ(won, 2) << "two levels should fall to random tapping within the budget";
    json stats = game.Stats();
    EXPECT_TRUE(stats["problems"].empty()) << stats["problems"].dump(1);
    EXPECT_EQ(SavedRecord(game.Prefs())["lv"], won);
    std::filesystem::remove_all(dir);
}

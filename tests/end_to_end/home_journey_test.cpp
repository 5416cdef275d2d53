// A player's day, by taps on the real game: home, a won level, the sign-in gift and a daily task
// claimed in the level, back home, the free gift, a weekly quest received, a restaurant style bought
// and confirmed, another language; after a restart all of it is still there.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "end_to_end/game_session.h"

using e2e::Session;
using e2e::StepUntilScene;
using e2e::TapWhenReady;
using nlohmann::json;

namespace {

json Record(const json& prefs, const char* key) { return json::parse(prefs[key].get<std::string>()); }

/// Wins the level on screen and takes the win window's next button.
bool WinAndGoOn(Session& game) {
    for (int frames = 0; frames < 6000; frames += 22) {
        json nodes = game.Tree();
        if (game::LevelBot::LevelWon(nodes)) return TapWhenReady(game, "UIGameWin/window/btnNext");
        if (auto at = game::LevelBot::NextTap(nodes)) game.Tap(at->x, at->y);
        game.Step(20);
    }
    return false;
}

/// Opens a window by its button and waits until it takes taps.
bool Open(Session& game, const std::string& button) {
    if (!TapWhenReady(game, button)) return false;
    game.Step(30);
    return true;
}

}  // namespace

TEST(HomeJourneyTest, ADayOfPlayByTapsIsAllStillThereAfterARestart) {
    const std::filesystem::path dir = e2e::FreshDir("day");
    // The player is one level short of a daily task and of a weekly quest, so one win completes both.
    const std::filesystem::path prefs = dir / "prefs.json";
    std::ofstream(prefs) << json{
        {"TaskManagerTaskData",
         json{{"passLevelNum", 1}, {"refreshTypeIDList", {101, 201, 301, 401, 501}}}.dump()},
        {"WeeklyQuestQuestData", json{{"records", {{"keys", {"pass_level"}}, {"values", {4}}}},
                                      {"curQuestIdList", {1, 3, 9}},
                                      {"initTimestamp", 1767261600000}}
                                     .dump()}};
    {
        Session game(dir / "data", 41, "", prefs);
        ASSERT_TRUE(game.Ok());
        game.Step(300);
        ASSERT_EQ(game.Run({{"op", "step"}, {"frames", 1}})["scene"], "Home") << "the game opens at home";

        ASSERT_TRUE(TapWhenReady(game, "UIHome/play"));
        ASSERT_TRUE(StepUntilScene(game, "Game"));
        ASSERT_TRUE(WinAndGoOn(game));
        game.Step(240);
        // The second level introduces the first tool.
        EXPECT_TRUE(e2e::DismissToolTip(game));

        // The seven-day gift, from the level's gift button.
        ASSERT_TRUE(Open(game, "UIGame/topRight/signinBtn"));
        ASSERT_TRUE(TapWhenReady(game, "claimLook/claimBtn"));
        game.Step(120);
        // The daily task the win completed.
        ASSERT_TRUE(Open(game, "UIGame/topRight/taskBtn"));
        ASSERT_TRUE(TapWhenReady(game, "buttons/Btn_Claim"));
        game.Step(60);
        ASSERT_TRUE(TapWhenReady(game, "UIGameTask/fit/window/closeBtn"));
        game.Step(60);

        // Home through the settings window.
        ASSERT_TRUE(Open(game, "TopRoot/settingbtn"));
        ASSERT_TRUE(TapWhenReady(game, "mapBtn"));
        ASSERT_TRUE(StepUntilScene(game, "Home"));
        game.Step(300);

        // The free gift of the daily rewards.
        ASSERT_TRUE(Open(game, "rightColumn/reward/face"));
        ASSERT_TRUE(TapWhenReady(game, "gift/state/ready"));
        game.Step(60);
        ASSERT_TRUE(TapWhenReady(game, "UIPopGetRewards/window/close"));
        game.Step(60);
        ASSERT_TRUE(TapWhenReady(game, "UIDailyRewards/fit/window/close"));
        game.Step(60);

        // Opening the weekly quests receives the quest the win completed.
        ASSERT_TRUE(Open(game, "left/weekly/face"));
        game.Step(180);
        ASSERT_TRUE(TapWhenReady(game, "UIWeeklyQuest/fit/window/closeBtn"));
        game.Step(60);

        // A counter style, bought and confirmed.
        const int coins = e2e::CoinsShown(game.Tree());
        ASSERT_TRUE(Open(game, "UIHome/build/face"));
        ASSERT_TRUE(TapWhenReady(game, "slotPoints/counter"));
        game.Step(40);
        ASSERT_TRUE(TapWhenReady(game, "cells/cell1/buy"));
        game.Step(40);
        ASSERT_TRUE(TapWhenReady(game, "panel/root/confirm"));
        game.Step(60);
        EXPECT_EQ(e2e::CoinsShown(game.Tree()), coins - 1000);
        ASSERT_TRUE(TapWhenReady(game, "viewState/done"));
        game.Step(60);

        // Portuguese, from the settings window's language list.
        ASSERT_TRUE(Open(game, "UIHome/top/settingbtn"));
        ASSERT_TRUE(TapWhenReady(game, "language/dropdown"));
        game.Step(20);
        ASSERT_TRUE(TapWhenReady(game, "content/Item 3: Português"));
        game.Step(60);
        EXPECT_TRUE(game.Stats()["problems"].empty()) << game.Stats()["problems"].dump(1);
    }

    Session again(dir / "data", 42, "");
    ASSERT_TRUE(again.Ok());
    again.Step(300);
    const json saved = again.Prefs();
    EXPECT_EQ(saved["game_language"], "PT");
    const json record = Record(saved, "GAMEDataSave");
    EXPECT_EQ(record["lv"], 1);
    EXPECT_EQ(record["coinsNum"], e2e::CoinsShown(again.Tree()));
    EXPECT_GT(record["freeGiftTimeStamp"].get<int64_t>(), 0) << "the free gift was taken";
    EXPECT_EQ(record["houseSlotSelects"], (json{{"keys", {"counter"}}, {"values", {1}}}));
    EXPECT_EQ(record["houseSlotsUnlock"], (json{{"keys", {"counter1"}}, {"values", {1}}}));
    EXPECT_EQ(Record(saved, "SignInManagerSignData")["signDays"], 0) << "day one signed";
    EXPECT_EQ(Record(saved, "TaskManagerTaskData")["receiveTaskAwardList"].size(), 1u) << "one task claimed";
    EXPECT_EQ(Record(saved, "WeeklyQuestQuestData")["receiveTaskAwardList"], json({1}));
    // The home screen speaks the chosen language.
    EXPECT_EQ(game::LevelBot::Text(again.Tree(), "UIHome/build/label"), "Decorar");
    std::filesystem::remove_all(dir);
}

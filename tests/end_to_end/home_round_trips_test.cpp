// Going from home into a level and back, many times and at any moment of the level, must leave
// nothing behind: every node, tween and routine of a visit ends with it.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "end_to_end/game_session.h"

using e2e::Session;
using e2e::StepUntilScene;
using e2e::TapNode;
using e2e::TapWhenReady;
using nlohmann::json;

namespace {

/// Leaves the level through the settings window's home button, as a player would.
bool LeaveForHome(Session& game) {
    for (int attempt = 0; attempt < 5; ++attempt) {
        if (!game::LevelBot::Find(game.Tree(), "mapBtn", true) && !TapWhenReady(game, "TopRoot/settingbtn"))
            continue;
        if (TapWhenReady(game, "mapBtn") && StepUntilScene(game, "Home", 240)) return true;
    }
    return false;
}

}  // namespace

TEST(HomeRoundTripsTest, FiftyVisitsToALevelLeaveNodesTweensAndRoutinesWhereTheyWere) {
    const std::filesystem::path dir = e2e::FreshDir("trips");
    Session game(dir, 31, "Home");
    ASSERT_TRUE(game.Ok());
    std::mt19937 random(9);
    // One visit into a level and back, leaving after `stay` frames of play.
    auto visit = [&](int stay) {
        if (!TapWhenReady(game, "UIHome/play") || !StepUntilScene(game, "Game")) return false;
        for (int frames = 0; frames < stay; frames += 20) {
            if (auto at = game::LevelBot::NextTap(game.Tree())) game.Tap(at->x, at->y);
            game.Step(18);
        }
        if (!LeaveForHome(game)) return false;
        game.Step(150);
        return true;
    };
    // The first visit makes what lives for the whole run (the resident queue of commands).
    ASSERT_TRUE(visit(100));
    const json before = game.Stats();
    for (int trip = 0; trip < 50; ++trip) {
        // Leave at any moment: during the opening pop-ups, mid-fall, after a few taps.
        const int stay = int(random() % 300);
        ASSERT_TRUE(visit(stay)) << "trip " << trip << " after " << stay << " frames";
    }
    const json after = game.Stats();
    for (const char* count : {"nodes", "tweens", "routines"}) EXPECT_EQ(after[count], before[count]) << count;
    EXPECT_TRUE(after["problems"].empty()) << after["problems"].dump(1);
    std::filesystem::remove_all(dir);
}

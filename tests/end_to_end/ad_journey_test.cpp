// The rewarded ad after every second level, from the win window's next button through the desktop
// host's stand-in ad and the demo backend's reward to the congratulations window and the next level.
#include <string>

#include "game_session.h"
#include "standins/demo_backend/demo_backend.h"

namespace e2e {
namespace {

std::string LevelBadge(Session& game) {
    return game::LevelBot::Text(game.Tree(), "UIGame/topLeft/badge/level");
}

/// Wins the level and presses next once it takes a tap.
void WinAndGoOn(Session& game, int level) {
    ASSERT_TRUE(game.WinLevel(6000)) << "level " << level << " was not won";
    ASSERT_TRUE(TapWhenReady(game, "UIGameWin/window/btnNext")) << "level " << level;
}

TEST(AdJourneyTest, EverySecondLevelPlaysARewardedAdThatIsSettledAndShownBeforeTheNextLevel) {
    for (bool watched : {true, false}) {
        const std::string label = watched ? "watched" : "skipped";
        auto dir = FreshDir("ad-journey-" + label);
        Session game(dir, 31);
        ASSERT_TRUE(game.Ok());
        DemoBackend* server = game.Host().Demo();
        ASSERT_NE(server, nullptr);
        game.Run({{"op", "ad"}, {"outcome", watched ? "reward" : "skip"}});
        game.Step(180);

        WinAndGoOn(game, 1);
        game.Step(240);
        EXPECT_EQ(LevelBadge(game), "Level 2") << label << ": the first level passed is followed by an ad";

        const json before = EarningRecord(game.Prefs());
        WinAndGoOn(game, 2);
        if (watched) {
            // The ad plays, the host fetches its reward and the congratulations window shows it.
            ASSERT_TRUE(CollectReward(game, 900)) << "no congratulations window after the ad";
        }
        game.Step(240);
        EXPECT_EQ(LevelBadge(game), "Level 3") << label << ": the next level did not start";
        EXPECT_EQ(server->CallsTo("/reward/imp"), watched ? 1 : 0) << label;
        const json after = EarningRecord(game.Prefs());
        const double gained = after.value("udCoin", 0) + after.value("udAmount", 0.0) -
                              before.value("udCoin", 0) - before.value("udAmount", 0.0);
        if (watched)
            EXPECT_GT(gained, 0) << "the settled reward did not reach the saved balances";
        else
            EXPECT_EQ(gained, 0) << "a skipped ad was paid";
        json problems = game.Stats()["problems"];
        EXPECT_TRUE(problems.empty()) << label << ": " << problems.dump(1);
    }
}

}  // namespace
}  // namespace e2e

// The gallery's windows menu opens, on the real game, each window nothing else in the game opens:
// the coin-ball offer with its working buttons, both older cash-out bodies and the older country
// row, each shown with its texts.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "end_to_end/game_session.h"
#include "game/level_bot.h"

namespace {

using e2e::json;
using e2e::Session;
using game::LevelBot;

/// The gallery once start-up has run.
class GalleryWindowsTest : public ::testing::Test {
protected:
    // The directory name carries the running test's name, so the tests here do not start from one
    // another's files. Every ASSERT in this set-up is fatal for the whole test: after a failure
    // here gtest skips the test body, which therefore may rely on the gallery being on screen.
    void SetUp() override {
        game_.emplace(
            e2e::FreshDir("gallery-windows-" +
                          std::string(::testing::UnitTest::GetInstance()->current_test_info()->name())),
            7, "Gallery");
        ASSERT_TRUE(game_->Ok());
        game_->Step(400);
        ASSERT_NE(LevelBot::Find(game_->Tree(), "Canvas/panel"), nullptr) << "the gallery is not showing";
    }

    // Valid once SetUp has filled the optional; before that there is nothing to dereference.
    Session& Game() { return *game_; }

    /// Opens the windows menu and picks one entry by its button name.
    void Pick(const std::string& entry) {
        // A failed ASSERT in a helper leaves just the helper, not the test that called it. The
        // caller runs on, so tests look for the window they asked for right after Pick.
        ASSERT_TRUE(e2e::TapWhenReady(Game(), "Canvas/windows")) << "no windows button";
        ASSERT_TRUE(e2e::TapWhenReady(Game(), "windowsMenu/window/" + entry)) << "no menu entry " << entry;
        Game().Step(60);
    }

    std::string Text(const json& nodes, const std::string& suffix) { return LevelBot::Text(nodes, suffix); }

    // Reads the session's statistics at the moment of the call, so it belongs at the end of a
    // test, where it covers the whole run.
    void ExpectNoProblems() {
        const json stats = Game().Stats();
        EXPECT_TRUE(stats["problems"].empty()) << stats["problems"].dump();
    }

    std::optional<Session> game_;
};

TEST_F(GalleryWindowsTest, CoinBallOfferOpensAndItsDeclineAndAdButtonsWork) {
    Pick("boxAd");
    // The tree is a snapshot held by value. Steps and taps made later do not show in it, so it has
    // to be fetched again before a changed state can be tested.
    json nodes = Game().Tree();
    ASSERT_NE(LevelBot::Find(nodes, "Canvas/pop/UISDKPopBoxAd/window"), nullptr) << "the offer did not open";
    EXPECT_EQ(Text(nodes, "UISDKPopBoxAd/window/ribbon/title"), "Coin Ball");
    EXPECT_EQ(Text(nodes, "UISDKPopBoxAd/window/btnAd/label"), "Open");
    EXPECT_EQ(LevelBot::Find(nodes, "gallery/windowsMenu/window"), nullptr)
        << "the menu stayed over the offer";

    // Declining closes the offer once its button has shown.
    ASSERT_TRUE(e2e::TapWhenReady(Game(), "UISDKPopBoxAd/window/btnNo", 240))
        << "the decline button never showed";
    Game().Step(60);
    EXPECT_EQ(LevelBot::Find(Game().Tree(), "UISDKPopBoxAd/window"), nullptr)
        << "decline left the offer open";

    // A watched ad closes the offer and shows the congratulations window with the reward.
    Game().Run({{"op", "ad"}, {"outcome", "reward"}});
    // The decline above closed the offer, so the ad path needs a new opening. The ad outcome is
    // set before that, ahead of the tap that asks for an ad.
    Pick("boxAd");
    ASSERT_TRUE(e2e::TapWhenReady(Game(), "UISDKPopBoxAd/window/btnAd")) << "the ad button takes no tap";
    bool shown = false;
    // Polls every 10 frames and stops at the first sighting, with 90 looks at most. A window that
    // appears on frame 34 is found on the fourth look, after 40 frames.
    for (int frames = 0; frames < 900 && !shown; frames += 10) {
        Game().Step(10);
        shown = LevelBot::Find(Game().Tree(), "UIRBGainRedBag/window") != nullptr;
    }
    EXPECT_TRUE(shown) << "no congratulations window after the ad";
    Game().Step(40);  // the offer's pop-out
    EXPECT_EQ(LevelBot::Find(Game().Tree(), "UISDKPopBoxAd/window"), nullptr) << "the offer stayed open";
    ExpectNoProblems();
}

TEST_F(GalleryWindowsTest, OlderCashOutBodiesShowTheirSampleBalancesAndRows) {
    Pick("cashRoot");
    Game().Step(120);  // the balances roll up
    json nodes = Game().Tree();
    ASSERT_NE(LevelBot::Find(nodes, "gallery/cashRoot/window/body"), nullptr)
        << "the body with limits is not shown";
    EXPECT_EQ(Text(nodes, "cashRoot/window/ribbon/title"), "Cash Out");
    EXPECT_EQ(Text(nodes, "cashRoot/window/body/balance/coins/amount"), "128,600");
    // The two sample balances agree at 10,000 coins to one unit of money: 128,600 / 10,000 =
    // 12.86.
    EXPECT_EQ(Text(nodes, "cashRoot/window/body/balance/money/amount"), "12.86");
    EXPECT_EQ(Text(nodes, "cashRoot/window/body/cash/txtMoney"), "12.86 BRP");
    EXPECT_EQ(Text(nodes, "cashRoot/window/body/limits/txtLevel"), "Level 28");
    EXPECT_EQ(Text(nodes, "cashRoot/window/body/limits/txtRate"), "20%");
    ASSERT_TRUE(e2e::TapWhenReady(Game(), "cashRoot/window/close"));
    Game().Step(60);
    EXPECT_EQ(LevelBot::Find(Game().Tree(), "gallery/cashRoot/window"), nullptr) << "close left it open";

    // The body with options: its open shows the body, and the sample data brings both areas.
    for (int opening = 0; opening < 2; ++opening) {
        Pick("cashRootOld");
        Game().Step(120);
        nodes = Game().Tree();
        ASSERT_NE(LevelBot::Find(nodes, "gallery/cashRootOld/window/body/balance"), nullptr) << opening;
        EXPECT_EQ(Text(nodes, "cashRootOld/window/body/balance/coins/amount"), "128,600");
        EXPECT_EQ(Text(nodes, "cashRootOld/window/body/balance/money/amount"), "12.86");
        EXPECT_EQ(Text(nodes, "cashRootOld/window/body/content/choose"), "Choose an amount");
        // Counted over the whole tree by component, not by path. If the second opening added six
        // cells to the six already there, the count would be 12.
        int cells = 0;
        for (const json& node : nodes)
            if (LevelBot::HasComponent(node, "UIWithdrawCashItem")) ++cells;
        EXPECT_EQ(cells, 6) << "opening " << opening << ": a reopening must reuse its cells";
        ASSERT_TRUE(e2e::TapWhenReady(Game(), "cashRootOld/window/close"));
        Game().Step(60);
    }
    ExpectNoProblems();
}

TEST_F(GalleryWindowsTest, OlderCountryRowShowsItsFlagTabsAndWhatWasPicked) {
    Pick("countryRow");
    json nodes = Game().Tree();
    ASSERT_NE(LevelBot::Find(nodes, "gallery/countryRow/window/row"), nullptr) << "the row is not shown";
    EXPECT_EQ(Text(nodes, "countryRow/window/ribbon/title"), "Region");
    EXPECT_EQ(Text(nodes, "countryRow/window/row/countryTxt"), "Berryland/BR");
    // Points into nodes, so it is good until nodes is assigned again further down.
    const json* flag = LevelBot::Find(nodes, "countryRow/window/row/uIFrameIndex");
    ASSERT_NE(flag, nullptr);
    // A flag without a sprite key reads as an empty text and fails the comparison instead of
    // throwing.
    EXPECT_EQ(flag->value("sprite", ""), "cash_region/flag_br");
    int tabs = 0;
    for (const json& node : nodes)
        if (LevelBot::HasComponent(node, "CountryCode")) ++tabs;
    EXPECT_EQ(tabs, 3);

    // A tab and the row itself each tell the gallery what was picked.
    std::vector<const json*> tabNodes;
    // Tabs that take no tap are left out, so the size falls below the 3 counted above if one is
    // dead. The list holds pointers into nodes, which must not be refreshed before the tap.
    for (const json& node : nodes)
        if (LevelBot::HasComponent(node, "CountryCode") && node.value("tappable", false))
            tabNodes.push_back(&node);
    ASSERT_EQ(tabNodes.size(), 3u) << "a tab takes no tap";
    // Index 1 is the second tab in tree order, which the gallery reports as "Tab 2". The position
    // comes from the snapshot taken before the tap.
    Game().Tap((*tabNodes[1])["x"].get<double>(), (*tabNodes[1])["y"].get<double>());
    Game().Step(10);
    EXPECT_EQ(Text(Game().Tree(), "countryRow/window/picked"), "Tab 2: Jam Wallet");
    // Found in the old snapshot on purpose of position alone: the tap lands on the country text,
    // and the row beneath answers for it.
    const json* name = LevelBot::Find(nodes, "countryRow/window/row/countryTxt");
    ASSERT_NE(name, nullptr);
    Game().Tap((*name)["x"].get<double>(), (*name)["y"].get<double>());
    Game().Step(10);
    // This assignment ends the life of flag, name and the pointers in tabNodes; nothing after it
    // may use them.
    nodes = Game().Tree();
    EXPECT_EQ(Text(nodes, "countryRow/window/picked"), "Row picked: BR");
    EXPECT_NE(LevelBot::Find(nodes, "countryRow/window/row/select"), nullptr)
        << "the picked row shows no mark";
    ExpectNoProblems();
}

}  // namespace

// The shipped templates of the home panel, the gift window and the settings windows: they build
// without problems, and every picture they name is a frame of a built atlas.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>
#include <set>
#include <string>

#include "app/ui_layer_collect.h"
#include "engine/platform/log.h"
#include "home_menu_fixture.h"
#include "support/template_sprites.h"

namespace {

const char* const kTemplates[] = {"windows/ui_home", "windows/ui_daily_rewards", "windows/ui_game_setting",
                                  "windows/ui_user_setting", "windows/ui_pop_feed_back"};
const char* const kParts[] = {"windows/parts/daily_reward_row", "windows/parts/setting_switches",
                              "windows/parts/home_side_button"};

TEST_F(HomeMenuTest, TemplatesBuildWithoutProblems) {
    Start(kShippedWords);
    for (const char* path : kTemplates) {
        engine::Problems::Clear();
        engine::Node* made = UILayerCollect::PlaceTemplate(path, canvas, true);
        EXPECT_NE(made, nullptr) << path;
        Seconds(2.0 / 60);
        EXPECT_EQ(engine::Problems::All(), std::vector<std::string>{}) << path;
    }
}

TEST_F(HomeMenuTest, EveryPictureIsAnAtlasFrame) {
    const char* build = std::getenv("TJ_BUILD_DIR");
    if (!build) GTEST_SKIP() << "TJ_BUILD_DIR names the build with the atlases";
    std::set<std::string> sprites;
    test_support::CollectTemplateSprites(kSource / "assets/templates", kTemplates, sprites);
    test_support::CollectTemplateSprites(kSource / "assets/templates", kParts, sprites);
    EXPECT_GT(sprites.size(), 20u);
    EXPECT_EQ(test_support::MissingAtlasFrames(sprites, build), std::vector<std::string>{});
}

}  // namespace

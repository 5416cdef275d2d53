// The shipped templates of the earning layer's screens and the loading scene: they build without
// problems in the game's own word table, and every picture they name is a frame of a built atlas.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "app/ui_layer_collect.h"
#include "engine/platform/log.h"
#include "rewards_fixture.h"
#include "support/template_sprites.h"

namespace {

const char* const kWindows[] = {"rewards/ui_sdk_ad_loading_tip", "rewards/ui_restart_app",
                                "rewards/uisdk_pop_prohibit", "rewards/uisdk_reset_login",
                                "rewards/ui_pop_score"};

class RewardsTemplatesTest : public RewardsScreensTest {
protected:
    /// The problems since the last clear, but pictures: a test has no GL context to make their
    /// textures in, so their names are checked against the built atlases below instead.
    static std::vector<std::string> Problems() {
        std::vector<std::string> found;
        for (const std::string& problem : engine::Problems::All())
            if (problem.find("atlas") == std::string::npos) found.push_back(problem);
        return found;
    }
};

TEST_F(RewardsTemplatesTest, WindowsAndToastsBuildWithoutProblems) {
    Start(true);
    engine::Node* canvas = engine->Scenes().FindNode("Canvas");
    for (const char* path : kWindows) {
        engine::Problems::Clear();
        EXPECT_NE(UILayerCollect::PlaceTemplate(path, canvas, true), nullptr) << path;
        Frames(2);
        EXPECT_EQ(Problems(), std::vector<std::string>{}) << path;
    }
    engine::Problems::Clear();
    tips->ShowMsg("Hello");
    Frames(2);
    EXPECT_EQ(Problems(), std::vector<std::string>{});
}

TEST_F(RewardsTemplatesTest, EveryPictureIsAnAtlasFrame) {
    const char* build = std::getenv("TJ_BUILD_DIR");
    if (!build) GTEST_SKIP() << "TJ_BUILD_DIR names the build with the atlases";
    std::set<std::string> sprites;
    test_support::CollectTemplateSprites(kSource / "assets/templates", kWindows, sprites);
    test_support::CollectTemplateSprites(kSource / "assets/templates", {"rewards/sdk_msg_tip"}, sprites);
    EXPECT_TRUE(test_support::CollectSpritesFromFile(kSource / "assets/scenes/Loading.json", sprites));
    EXPECT_GT(sprites.size(), 12u);
    EXPECT_EQ(test_support::MissingAtlasFrames(sprites, build), std::vector<std::string>{});
}

}  // namespace

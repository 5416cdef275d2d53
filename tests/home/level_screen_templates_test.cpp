// The shipped templates of the level screens: they build without problems, and every picture they
// name is a frame of a built atlas.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "app/app_registration.h"
#include "app/ui_layer_collect.h"
#include "engine/fx/animator_controller.h"
#include "engine/fx/fx_components.h"
#include "engine/platform/log.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_components.h"
#include "engine/ui/ui_controls.h"
#include "home/daily_window_registration.h"
#include "home/screen_registration.h"
#include "level/level_order_registration.h"
#include "level/props/big_prop_registration.h"
#include "level/props/instant_prop_registration.h"
#include "rewards/cash_offer_registration.h"
#include "support/template_sprites.h"
#include "ui_kit/pop/pop_components.h"
#include "ui_kit/switch/switch_components.h"
#include "ui_kit/tweens/tween_components.h"
#include "utils/i18n/i18n_components.h"
#include "utils/kit_engine_fixture.h"
#include "utils/pool_components.h"

namespace {

// The three parent_path calls strip the file name, then home, then tests, which leaves the root of
// the source tree. The count depends on how deep this file lies, so moving it to another depth
// means changing the count.
const std::filesystem::path kSource =
    std::filesystem::path(__FILE__).parent_path().parent_path().parent_path();
// Paths are relative to assets/templates and carry no extension. Both tests walk this list, so a
// template added here is built and also has its pictures checked.
const char* const kTemplates[] = {"windows/ui_game",
                                  "windows/ui_game_win",
                                  "windows/ui_pop_get_rewards",
                                  "windows/ui_task_tip_pop_up",
                                  "windows/ui_game_tutorial_tips",
                                  "windows/ui_pass_lv_amn",
                                  "hud/top_root",
                                  "hud/coins_info_root"};

// Runs the real assets folder under a scene that holds nothing but a 1080 by 1920 canvas, so
// whatever is reported comes from the template and not from a scene around it.
class LevelScreenTemplatesTest : public KluvUtils::KitEngineTest {
protected:
    // The asset root and the scene file are in place before the engine starts, and the component
    // types are registered before the scene loads. A component type that a template names has to
    // be registered here too, or the template cannot be built in full.
    void SetUp() override {
        extraRoots.push_back(kSource / "assets");
        Write("scenes/Ui.json",
              R"({"nodes": [{"name": "Canvas", "Canvas": {}, "rect": {"size": [1080, 1920]}}]})");
        StartEngine();
        engine::RegisterUiDrawingComponents();
        engine::RegisterUiControls();
        engine::RegisterFxComponents();
        engine::RegisterFxResources(*resources);
        KluvUtils::I18n::RegisterUtilsI18nComponents();
        RegisterUiKitPopComponents();
        RegisterUiKitSwitchComponents();
        RegisterUiKitTweenComponents();
        RegisterAppWindowComponents();
        RegisterHomeScreenComponents();
        RegisterHomeDailyWindowComponents();
        RegisterLevelInstantPropComponents();
        RegisterLevelBigPropComponents();
        RegisterRewardsCashOfferComponents();
        KluvBehaviour::RegisterPoolComponents();
        RegisterLevelOrderComponents();
        ASSERT_TRUE(engine->Scenes().LoadScene("Ui"));
    }
};

TEST_F(LevelScreenTemplatesTest, TemplatesBuildWithoutProblems) {
    engine::Node* canvas = engine->Scenes().FindNode("Canvas");
    for (const char* path : kTemplates) {
        // Clearing on each pass ties the problems found below to this path alone. Templates placed
        // earlier are not removed, so they stay under the same canvas.
        engine::Problems::Clear();
        engine::Node* made = UILayerCollect::PlaceTemplate(path, canvas, true);
        EXPECT_NE(made, nullptr) << path;
        // Two frames at 60 a second give the components time to run, so problems raised after
        // placement are caught as well.
        Seconds(2.0 / 60);
        // Comparing with an empty list, instead of testing for emptiness, makes a failure print
        // the messages themselves.
        EXPECT_EQ(engine::Problems::All(), std::vector<std::string>{}) << path;
    }
}

TEST_F(LevelScreenTemplatesTest, EveryPictureIsAnAtlasFrame) {
    const char* build = std::getenv("TJ_BUILD_DIR");
    // Without a build folder there are no atlases to compare with, so the test skips and does not
    // fail.
    if (!build) GTEST_SKIP() << "TJ_BUILD_DIR names the build with the atlases";
    std::set<std::string> sprites;
    test_support::CollectTemplateSprites(kSource / "assets/templates", kTemplates, sprites);
    // These parts are not in kTemplates, so they are added by hand to have their pictures checked
    // too.
    test_support::CollectTemplateSprites(
        kSource / "assets/templates", {"windows/parts/win_fruit_cell", "windows/parts/order_entry"}, sprites);
    // Guards against an empty pass: if the collector found nothing, no frame could be missing and
    // the next check would succeed for no reason.
    EXPECT_GT(sprites.size(), 10u);
    EXPECT_EQ(test_support::MissingAtlasFrames(sprites, build), std::vector<std::string>{});
}

}  // namespace

/*
 * Start writes a small scene file, boots the engine, registers the component families and loads
 * the scene, and then takes the live window manager and toast controller into `manager` and
 * `tips`. Both pointers are null until then, so a test calls Start before anything else. From
 * there on time moves only when the test asks for it through Frames, which makes delays and fades
 * exact to the frame. Toasts and TextOf read back what the toast controller has put under its
 * root.
 */
#pragma once
// A canvas built from the shipped templates of the earning layer's screens: the toast controller,
// a window layer holding the waiting overlay and the service pop-ups, and the window manager, over
// a word table of the test's own.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/app_registration.h"
#include "app/ui_manager.h"
#include "engine/scene/scene.h"
#include "engine/ui/text_label.h"
#include "engine/ui/ui_components.h"
#include "engine/ui/ui_controls.h"
#include "home/daily_window_registration.h"
#include "rewards/rewards_registration.h"
#include "rewards/uisdk_rb_tips_ctr.h"
#include "ui_kit/pop/pop_components.h"
#include "ui_kit/screen/screen_fit.h"
#include "ui_kit/switch/switch_components.h"
#include "utils/i18n/i18n_components.h"
#include "utils/kit_engine_fixture.h"

class RewardsScreensTest : public KluvUtils::KitEngineTest {
protected:
    // Climbs from tests/rewards/rewards_fixture.h past rewards and tests to the source root, the
    // folder that holds assets. Moving this header to another depth changes the result.
    static inline const std::filesystem::path kSource =
        std::filesystem::path(__FILE__).parent_path().parent_path().parent_path();

    /// With `shippedWords` the game's own word table, else a small one of the test's.
    void Start(bool shippedWords = false) {
        extraRoots.push_back(kSource / "assets");
        if (!shippedWords) {
            Write("i18n/I18nConfig.json",
                  R"({"defaultLang": "EN", "langWordFile": "i18n/LangWord", "langSave": false})");
            Write("i18n/LangWord.csv",
                  "key,EN\nwhat the text is for,English\nadErr,Try "
                  "again\nthank_rate,Thanks!\nloading_wait,Wait\n");
        }
        Write("scenes/Rewards.json",
              R"({"nodes": [{"name": "Canvas", "Canvas": {}, "rect": {"size": [1080, 1920]}, "children": [
            {"name": "pop", "rect": {"anchor": "stretch", "size": [0, 0]}, "UILayerCollect": {"mTemplateList": [
              "rewards/ui_sdk_ad_loading_tip", "rewards/ui_restart_app", "rewards/uisdk_pop_prohibit",
              "rewards/uisdk_reset_login", "rewards/ui_pop_score"]}},
            {"name": "UISDKRBTipsCtr", "use": "rewards/sdk_rb_tips_ctr"},
            {"name": "ui", "UIManager": {"layerList": ["../pop"]}}]}]})");
        StartEngine();
        // The scene and its templates name components by their keys, so the registrations come
        // before LoadScene.
        engine::RegisterUiDrawingComponents();
        engine::RegisterUiControls();
        KluvUtils::I18n::RegisterUtilsI18nComponents();
        RegisterUiKitPopComponents();
        RegisterUiKitSwitchComponents();
        RegisterUiKitScreenFitComponents();
        RegisterAppWindowComponents();
        RegisterHomeDailyWindowComponents();
        RegisterRewardsComponents();
        // A failed ASSERT returns from Start alone and not from the test body, so a scene that
        // does not load leaves `manager` and `tips` null.
        ASSERT_TRUE(engine->Scenes().LoadScene("Rewards"));
        Frames(2);
        manager = UIManager::Instance();
        ASSERT_NE(manager, nullptr);
        tips = UISDKRBTipsCtr::I();
        ASSERT_NE(tips, nullptr);
    }

    void Frames(int count, double dt = 1.0 / 60) {
        for (int i = 0; i < count; ++i) {
            // The clock moves before the frame runs, so code that reads it inside the frame
            // already sees the new time. At the default step 30 frames are half a second.
            clock.Advance(dt);
            engine->Frame(dt, false);
        }
    }

    /// The toasts on screen now, oldest first.
    std::vector<engine::Node*> Toasts() const {
        std::vector<engine::Node*> shown;
        for (engine::Node* child : tips->trsRoot->Children())
            if (child->ActiveSelf() && !child->IsDestroying()) shown.push_back(child);
        return shown;
    }
    static std::string TextOf(engine::Node* toast) {
        return toast->FindDeep("label")->GetComponent<engine::TextLabel>()->Text();
    }

    UIManager* manager = nullptr;
    UISDKRBTipsCtr* tips = nullptr;
};

/*
 * Builds a canvas scene from JSON text, starts the engine on it and hands the window manager and
 * the canvas node to the derived tests. A test calls Start first, since manager and canvas stay
 * null until the scene is loaded; after that it opens windows or places templates on the canvas
 * and moves time with Seconds. Count hands out integers that the fixture owns and that global
 * event listeners write to, so TearDown takes those listeners off while the integers still exist.
 */
#pragma once
// A home canvas built from the shipped window templates: a window layer holding the gift window,
// the reward pop-up and the settings windows, with the window manager, over a word table and a
// preference store of the test's own.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/app_registration.h"
#include "app/ui_manager.h"
#include "engine/fx/animator_controller.h"
#include "engine/fx/fx_components.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_components.h"
#include "engine/ui/ui_controls.h"
#include "home/daily_window_registration.h"
#include "home/home_menu_registration.h"
#include "home/screen_registration.h"
#include "rewards/cash_offer_registration.h"
#include "ui_kit/lists/display_list.h"
#include "ui_kit/numbers/roll_number.h"
#include "ui_kit/pop/pop_components.h"
#include "ui_kit/switch/switch_components.h"
#include "ui_kit/tweens/tween_components.h"
#include "utils/events/global_event.h"
#include "utils/i18n/i18n_components.h"
#include "utils/kit_engine_fixture.h"

class HomeMenuTest : public KluvUtils::KitEngineTest {
protected:
    // Three parent steps drop the file name, then home, then tests, which leaves the directory
    // that holds assets.
    static inline const std::filesystem::path kSource =
        std::filesystem::path(__FILE__).parent_path().parent_path().parent_path();

    static constexpr const char* kWords = "claimed,Claimed\nclaim,Claim\nplay_game_x,Win {0}/{1}\n";
    // Null makes Start skip both i18n files, so the word table comes from the assets root instead.
    static constexpr const char* kShippedWords = nullptr;

    /// Writes the word table (the shipped one for kShippedWords; else these lines after the header)
    /// and the scene, then starts.
    void Start(const char* words = kWords) {
        extraRoots.push_back(kSource / "assets");
        if (words) {
            Write("i18n/I18nConfig.json",
                  R"({"defaultLang": "EN", "langWordFile": "i18n/LangWord", "langSave": false})");
            // Two header rows come before the words. A row such as claim,Claim fills just the key
            // and EN columns, which is enough because the config above selects EN.
            Write("i18n/LangWord.csv",
                  std::string("key,EN,ZH,RU,PT,FR,ID,MA\nwhat the text is for,English,,,,,,\n") + words);
        }
        Write("scenes/Home.json",
              R"({"nodes": [{"name": "Canvas", "Canvas": {}, "rect": {"size": [1080, 1920]}, "children": [
            {"name": "pop", "rect": {"anchor": "stretch", "size": [0, 0]}, "UILayerCollect": {"mTemplateList": [
              "windows/ui_daily_rewards", "windows/ui_pop_get_rewards", "windows/ui_game_setting",
              "windows/ui_user_setting", "windows/ui_pop_feed_back"]}},
            {"name": "ui", "UIManager": {"layerList": ["../pop"]}}]}]})");
        StartEngine();
        // The scene and the templates name their components as text, so the types are registered
        // before LoadScene reads them.
        engine::RegisterUiDrawingComponents();
        engine::RegisterUiControls();
        engine::RegisterFxComponents();
        engine::RegisterFxResources(*resources);
        KluvUtils::I18n::RegisterUtilsI18nComponents();
        RegisterUiKitPopComponents();
        RegisterUiKitSwitchComponents();
        RegisterUiKitTweenComponents();
        KluvUI::RegisterUiKitNumberComponents();
        KluvUI::RegisterUiKitListComponents();
        RegisterAppWindowComponents();
        RegisterHomeScreenComponents();
        RegisterHomeDailyWindowComponents();
        RegisterHomeMenuComponents();
        RegisterRewardsCashOfferComponents();
        // A failed ASSERT returns from the function it stands in, which is why Start returns void
        // and sets the two pointers last.
        ASSERT_TRUE(engine->Scenes().LoadScene("Home"));
        Seconds(2.0 / 60);
        manager = UIManager::Instance();
        ASSERT_NE(manager, nullptr);
        canvas = engine->Scenes().FindNode("Canvas");
    }
    void TearDown() override {
        // The address of the counter is the listener's target, so it also serves as the key for
        // removal.
        for (auto& counter : counters) KluvEvents::GlobalEvent::RemoveTarget(counter.get());
    }

    /// Counts the posts of an event from now on.
    int* Count(const char* name) {
        // Each counter has its own heap allocation, so the pointer held by the listener and the
        // test stays valid when the vector grows.
        counters.push_back(std::make_unique<int>(0));
        int* counter = counters.back().get();
        KluvEvents::GlobalEvent::AddListener<>(
            name, KluvEvents::GlobalDelegate<>(counter, [counter] { ++*counter; }));
        return counter;
    }

    UIManager* manager = nullptr;
    engine::Node* canvas = nullptr;
    std::vector<std::unique_ptr<int>> counters;
};

// The loading screen as it ships: the bar fills in two seconds, home opens only once the bar is
// full and the earning manager lets the game start, and a forbidden product freezes the bar.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/app_registration.h"
#include "app/scene_utility_registration.h"
#include "backend/analytics_manager.h"
#include "backend/os_ad_config.h"
#include "backend/os_game_manager.h"
#include "engine/platform/log.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_components.h"
#include "engine/ui/ui_controls.h"
#include "home/daily_window_registration.h"
#include "home/loading_registration.h"
#include "home/ui_loading.h"
#include "home/ui_transition_effect.h"
#include "home/ui_transition_top.h"
#include "rewards/rewards_registration.h"
#include "ui_kit/pop/pop_components.h"
#include "ui_kit/screen/screen_fit.h"
#include "ui_kit/switch/switch_components.h"
#include "ui_kit/tweens/tween_components.h"
#include "utils/events/global_event.h"
#include "utils/events/global_events.h"
#include "utils/i18n/i18n_components.h"
#include "utils/kit_engine_fixture.h"

namespace {

/// Counts the "EnterGameScene" events and forgets everything else.
class EnterCounter final : public AnalyticsSdk {
public:
    explicit EnterCounter(int* count) : count_(count) {}
    void Start(const std::string&, const std::string&) override {}
    void SetDistinctId(const std::string&) override {}
    void Login(const std::string&) override {}
    void SetSuperProperties(const AnalyticsProperties&) override {}
    void EnableAutoTrack(int) override {}
    void SetUserProperties(const AnalyticsProperties&) override {}
    void Track(const std::string& name, const AnalyticsProperties&) override {
        *count_ += name == "EnterGameScene";
    }

private:
    int* count_;
};

class LoadingScreenTest : public KluvUtils::KitEngineTest {
protected:
    ~LoadingScreenTest() override {
        StopEngine();
        // The screen switches the logger for the whole process.
        engine::Log::SetEnabled(true);
    }

    void Start(bool debug = false, const char* nextScene = "") {
        extraRoots.push_back(std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() /
                             "assets");
        // Home itself is not under test: a scene of one node stands in for it.
        Write("scenes/Home.json", R"({"nodes": [{"name": "HomeRoot"}]})");
        StartEngine();
        engine::RegisterUiDrawingComponents();
        engine::RegisterUiControls();
        KluvUtils::I18n::RegisterUtilsI18nComponents();
        RegisterUiKitPopComponents();
        RegisterUiKitSwitchComponents();
        RegisterUiKitScreenFitComponents();
        RegisterUiKitTweenComponents();
        RegisterAppWindowComponents();
        RegisterAppSceneUtilityComponents();
        RegisterHomeDailyWindowComponents();
        RegisterHomeLoadingComponents();
        RegisterRewardsComponents();
        ASSERT_TRUE(OSAdConfigManager::I().ApplyOverride({{"Debug", debug}}));
        AnalyticsManager::I().SetSdk(std::make_unique<EnterCounter>(&entered));
        UILoading::SetNextScene(nextScene);
        ASSERT_TRUE(engine->Scenes().LoadScene("Loading"));
        Step(0);  // the scene becomes active at the end of this frame
        loading = engine->Scenes().FindObjectOfType<UILoading>();
        ASSERT_NE(loading, nullptr);
        Step(0);  // starts: the earning manager exists from here on
        earning = OSGameManager::I();
        ASSERT_NE(earning, nullptr);
        // Without a Java side the native ad layer cannot start; the screen goes on regardless.
        for (const std::string& problem : engine::Problems::All())
            EXPECT_NE(problem.find("The earning layer did not start"), std::string::npos) << problem;
    }
    void Step(double dt) {
        clock.Advance(dt);
        engine->Frame(dt, false);
    }
    void Steps(int count, double dt) {
        for (int i = 0; i < count; ++i) Step(dt);
    }
    bool AtHome() const { return engine->Scenes().ActiveName() == "Home"; }
    float Fill() const { return loading->uiBar->FillAmount(); }

    engine::Ref<UILoading> loading;
    OSGameManager* earning = nullptr;
    int entered = 0;
};

TEST_F(LoadingScreenTest, HomeOpensOnTheFirstFrameTheBarIsFullWhenTheGameMayAlreadyStart) {
    Start();
    ASSERT_NE(loading->Operation(), nullptr);
    EXPECT_FALSE(loading->Operation()->AllowActivation()) << "built in the background, held back";
    earning->isStartGame = true;
    Steps(39, 0.05);
    EXPECT_FLOAT_EQ(loading->curProgressValue, 97.5f);
    EXPECT_FLOAT_EQ(Fill(), 0.975f);
    EXPECT_FALSE(AtHome());
    EXPECT_EQ(entered, 0);
    Step(0.05);
    EXPECT_TRUE(AtHome());
    EXPECT_FALSE(loading) << "the first scene has ended";
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(engine->Scenes().FindObjectOfType<OSGameManager>(), earning) << "the earning manager stays";
}

TEST_F(LoadingScreenTest, AFullBarWaitsForTheStartFlagAndThenOpensHomeOnce) {
    Start();
    // Uneven frames: the last step passes 100, and the bar still shows full.
    for (double dt : {0.3, 0.25, 0.3, 0.3, 0.3, 0.3, 0.258}) Step(dt);
    EXPECT_NEAR(loading->curProgressValue, 100.4f, 1e-3f);
    EXPECT_FLOAT_EQ(Fill(), 1.f);
    Steps(180, 1.0 / 60);
    EXPECT_FALSE(AtHome()) << "no time-out: the full bar stays";
    EXPECT_NEAR(loading->curProgressValue, 100.4f, 1e-3f) << "a full bar grows no further";

    earning->isStartGame = true;
    Step(1.0 / 60);
    EXPECT_TRUE(AtHome());
    Steps(10, 1.0 / 60);
    EXPECT_EQ(entered, 1);
}

TEST_F(LoadingScreenTest, AForbiddenProductFreezesTheBarAndHomeNeverOpens) {
    Start();
    Steps(37 * 2, 0.01);  // 0.74 s: 37 per cent
    ASSERT_NEAR(loading->curProgressValue, 37.f, 1e-3f);
    earning->isPauseGame = true;
    earning->isStartGame = true;
    Steps(600, 1.0 / 60);
    EXPECT_NEAR(loading->curProgressValue, 37.f, 1e-3f);
    EXPECT_NEAR(Fill(), 0.37f, 1e-5f);
    EXPECT_FALSE(AtHome());
    EXPECT_FALSE(loading->Operation()->AllowActivation());
    EXPECT_EQ(entered, 0);
}

TEST_F(LoadingScreenTest, ASceneAskedForAtStartOpensInPlaceOfHome) {
    Write("scenes/Workshop.json", R"({"nodes": [{"name": "WorkshopRoot"}]})");
    struct Case {
        const char* asked;
        const char* opened;
    };
    // Asking for the loading screen itself would open it again and again: home stands in for it.
    for (auto [asked, opened] : {Case{"Workshop", "Workshop"}, {"Loading", "Home"}, {"", "Home"}}) {
        Start(false, asked);
        earning->isStartGame = true;
        Steps(45, 0.05);
        EXPECT_EQ(engine->Scenes().ActiveName(), opened) << asked;
        StopEngine();
        extraRoots.clear();
    }
}

TEST_F(LoadingScreenTest, TheDebugFlagShowsTheConsoleAndKeepsTheLoggerOn) {
    for (bool debug : {true, false}) {
        Start(debug);
        ASSERT_TRUE(loading);
        EXPECT_EQ(loading->logConsoleNode->ActiveSelf(), debug);
        EXPECT_EQ(engine::Log::Enabled(), debug);
        StopEngine();
        extraRoots.clear();
    }
}

TEST_F(LoadingScreenTest, TheCoverLiftsOffANewSceneAndClosesWhenTheSceneLeaves) {
    StartEngine();
    RegisterHomeLoadingComponents();
    Write("scenes/Covered.json", R"({"nodes": [{"name": "cover", "UITransitionEffect": {},
                                               "UITransitionTop": {"autoHide": true}}]})");
    ASSERT_TRUE(engine->Scenes().LoadScene("Covered"));
    Step(0);
    Step(0);
    auto* effect = engine->Scenes().FindObjectOfType<UITransitionEffect>();
    auto* cover = engine->Scenes().FindObjectOfType<UITransitionTop>();
    ASSERT_NE(cover, nullptr);
    EXPECT_EQ(cover->effect.Get(), effect);
    EXPECT_GT(effect->EffectFactor(), 0.99f) << "starts covered";
    Steps(30, 1.0 / 60);
    EXPECT_NEAR(effect->EffectFactor(), 0.5f, 0.03f) << "an in-out ease is half way at half time";
    Steps(31, 1.0 / 60);
    EXPECT_FLOAT_EQ(effect->EffectFactor(), 0.f);

    KluvEvents::GlobalEvent::Dispatcher(KluvEvents::GlobalEvents::OnSceneTransition);
    Steps(15, 1.0 / 60);
    EXPECT_NEAR(effect->EffectFactor(), 0.5f, 0.03f);
    Steps(16, 1.0 / 60);
    EXPECT_FLOAT_EQ(effect->EffectFactor(), 1.f);

    // A disabled cover no longer hears the event.
    cover->HideTransition();
    Steps(61, 1.0 / 60);
    cover->SetEnabled(false);
    KluvEvents::GlobalEvent::Dispatcher(KluvEvents::GlobalEvents::OnSceneTransition);
    Steps(40, 1.0 / 60);
    EXPECT_FLOAT_EQ(effect->EffectFactor(), 0.f);
}

}  // namespace

/*
 * Drives the windows and bars around a level through a small scene and templates written as text,
 * and checks what the player would see and be paid. The fixture builds that scene, and the tests
 * then call window methods or dispatch global events and let simulated seconds pass between
 * checks. Coins, levels, the command queue, the event table and the play links are reached through
 * global accessors, so a test sets the values it depends on before it acts. Much of the checking
 * is about things that must happen once: a payment, a level start, an unlock, a demonstration.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/app_registration.h"
#include "app/data_manager.h"
#include "app/game_data.h"
#include "app/node_record_ctrl.h"
#include "app/ui_manager.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_components.h"
#include "engine/ui/ui_controls.h"
#include "home/coins_info_root.h"
#include "home/level_play_links.h"
#include "home/panel_tween.h"
#include "home/screen_registration.h"
#include "home/top_root.h"
#include "home/ui_game.h"
#include "home/ui_game_tutorial_tips.h"
#include "home/ui_game_win.h"
#include "home/ui_pop_get_rewards.h"
#include "home/ui_task_tip_pop_up.h"
#include "ui_kit/pop/pop_components.h"
#include "utils/events/global_event.h"
#include "utils/events/global_events.h"
#include "utils/kit_engine_fixture.h"
#include "utils/routine_queue.h"

namespace {

using KluvEvents::GlobalEvent;
using KluvEvents::GlobalEvents;

/// A game scene's canvas: a window layer with the level windows' templates, the window manager,
/// the overlay, a coin counter and a side panel.
class LevelScreensTest : public KluvUtils::KitEngineTest {
protected:
    // The files are written before the engine starts and the components are registered before the
    // scene loads. The component fields in the JSON are node paths relative to the node that holds
    // the component, so renaming a child means changing the path as well.
    void SetUp() override {
        Write("i18n/I18nConfig.json",
              R"({"defaultLang": "EN", "langWordFile": "i18n/LangWord", "langSave": false})");
        // The second row describes the columns and is not a word. The {0} in level_key is where
        // the level number goes, so level 5 reads "Level 5".
        Write("i18n/LangWord.csv",
              "key,EN\nwhat the text is for,English\nlevel_key,Level {0}\nbtn_Claim,Claim\n");
        // A fragment spliced into each window template below. It has no comma at either end,
        // because the text before it ends with one and the text after it begins with one.
        const char* pop =
            R"("UIPopAnimate": {"content": "panel", "isAutoEndAnimate": false, "isFadeOutDisable": true})";
        Write("templates/windows/win.json", std::string(R"({"name": "UIGameWin", "rect": {}, )") + pop + R"(,
                "UIGameWin": {"LvText": "panel/lv", "addCoins_num": "panel/coins", "goBtnNext": "panel/btnNext"},
                "children": [{"name": "panel", "rect": {}, "children": [
                  {"name": "lv", "TextLabel": {}}, {"name": "coins", "TextLabel": {}},
                  {"name": "btnNext", "Image": {}, "Button": {}}, {"name": "btnHome", "Image": {}, "Button": {}}]}]})");
        Write("templates/windows/rewards.json",
              std::string(R"({"name": "UIPopGetRewards", "rect": {}, )") + pop + R"(,
                "UIPopGetRewards": {"addADMoney_num": "panel/num", "nextButton": "panel/close"},
                "children": [{"name": "panel", "rect": {}, "children": [
                  {"name": "num", "TextLabel": {}}, {"name": "close", "Image": {}, "Button": {}}]}]})");
        Write("templates/windows/orders.json",
              std::string(R"({"name": "UITaskTipPopUp", "rect": {}, )") + pop + R"(,
                "UITaskTipPopUp": {"trsTaskRoot": "panel/orders"},
                "children": [{"name": "panel", "rect": {}, "children": [{"name": "orders", "children": [
                  {"name": "o0"}, {"name": "o1"}, {"name": "o2"}]}]}]})");
        Write("templates/windows/tips.json",
              std::string(R"({"name": "UIGameTutorialTips", "rect": {}, )") + pop + R"(,
                "UIGameTutorialTips": {"touchTipsRoot": "touch", "windowRoot": "panel", "itemImage": "panel/picture",
                                       "itemAtlas": "props"},
                "children": [{"name": "panel", "rect": {}, "children": [{"name": "picture", "Image": {}}]},
                             {"name": "touch", "rect": {}}]})");
        // The numbers here are used by the tests: the shovel at x 10 and the hammer at x 20 let a
        // pointer's place tell them apart, and the 600 wide side panel sets the distance it
        // slides.
        Write("scenes/Game.json",
              R"({"nodes": [{"name": "Canvas", "Canvas": {}, "rect": {"size": [1080, 1920]}, "children": [
            {"name": "pop", "rect": {}, "UILayerCollect": {"mTemplateList": ["windows/win", "windows/rewards", "windows/orders", "windows/tips"]}},
            {"name": "ui", "UIManager": {"layerList": ["../pop"]}},
            {"name": "top", "TopRoot": {}},
            {"name": "coinsBar", "CoinsInfoRoot": {"txtCoins": "text", "coinsSprite": "icon", "trsCoinsRoot": "icon", "setPos": true},
             "children": [{"name": "text", "TextLabel": {}}, {"name": "icon"}]},
            {"name": "side", "PanelTween": {"centerTrans": "panel"},
             "children": [{"name": "panel", "rect": {"size": [600, 400]}}]},
            {"name": "hud", "UIGame": {"levelText": "level", "goUIPropItemRoot": "props"}, "children": [
              {"name": "level", "TextLabel": {}}, {"name": "props", "children": [
                {"name": "shovel", "pos": [10, 0, 0]}, {"name": "hammer", "pos": [20, 0, 0]}, {"name": "blender"},
                {"name": "pot"}, {"name": "jar"}]}]}]}]})");
        StartEngine();
        engine::RegisterUiDrawingComponents();
        engine::RegisterUiControls();
        RegisterAppWindowComponents();
        RegisterUiKitPopComponents();
        RegisterHomeScreenComponents();
        // The links are one shared object that outlives a test, so they are emptied before the
        // scene loads and again in TearDown.
        LevelPlayLinks::I() = {};
        ASSERT_TRUE(engine->Scenes().LoadScene("Game"));
        // Two frames pass before the manager is looked up and before a test touches the
        // components.
        Seconds(2.0 / 60);
        manager = UIManager::Instance();
        ASSERT_NE(manager, nullptr);
        canvas = engine->Scenes().FindNode("Canvas");
    }
    void TearDown() override {
        // The links and listeners hold lambdas that point at a finished test's locals or at the
        // counters. Dropping them here, while the counters still exist, keeps a later dispatch
        // from writing to dead memory.
        LevelPlayLinks::I() = {};
        for (auto& counter : counters) GlobalEvent::RemoveTarget(counter.get());
    }

    /// Counts the posts of an event from now on.
    int* Count(const char* name) {
        // Each counter has its own heap allocation so that its address stays the same when the
        // vector grows. That address is both what the listener writes to and the target by which
        // TearDown removes it.
        counters.push_back(std::make_unique<int>(0));
        int* counter = counters.back().get();
        GlobalEvent::AddListener<>(name, KluvEvents::GlobalDelegate<>(counter, [counter] { ++*counter; }));
        return counter;
    }

    UIManager* manager = nullptr;
    engine::Node* canvas = nullptr;
    std::vector<std::unique_ptr<int>> counters;
};

TEST_F(LevelScreensTest, RewardPopUpCountsUpThenPaysOnceWhateverThePresses) {
    auto* pop = manager->GetWindow<UIPopGetRewards>(true);
    ASSERT_NE(pop, nullptr);
    int paid = 0;
    pop->Init("coin", 1000, [&] { ++paid; });
    engine::TextLabel* number = pop->addADMoney_num.Get();
    engine::Node* close = pop->nextButton.Get();
    EXPECT_EQ(number->Text(), "0");
    EXPECT_FALSE(close->ActiveSelf());
    // The waits add up: at 0.45 s the number still stands at 0, at 0.75 s the count is running and
    // the button is growing, and at 1.05 s both have reached their end values.
    Seconds(0.45);
    EXPECT_EQ(number->Text(), "0");
    EXPECT_FALSE(close->ActiveSelf());
    Seconds(0.3);
    EXPECT_TRUE(close->ActiveSelf());
    EXPECT_GT(close->LocalScale().x, 0.f);
    EXPECT_LT(close->LocalScale().x, 1.f);
    EXPECT_NE(number->Text(), "1000");
    Seconds(0.3);
    EXPECT_EQ(number->Text(), "1000");
    EXPECT_FLOAT_EQ(close->LocalScale().x, 1.f);

    // A press is told apart by its button name, so a name other than the close button's pays
    // nothing.
    pop->OnButtonDown("other");
    EXPECT_EQ(paid, 0);
    pop->OnButtonDown("close");
    pop->OnButtonDown("close");
    Seconds(0.1);
    pop->OnButtonDown("close");
    EXPECT_EQ(paid, 1);
    // A new showing pays again.
    manager->GetWindow<UIPopGetRewards>(true)->Init(ItemSlot("coin", 0, 50), [&] { paid += 10; });
    // This press comes right after Init, with no wait for the count to finish, and still pays. The
    // new callback adds 10, so 1 + 10 = 11 shows that it ran once and the first one did not run
    // again.
    pop->OnButtonDown("close");
    EXPECT_EQ(paid, 11);
}

TEST_F(LevelScreensTest, WinWindowStartsOneLevelAndPaysOnceAShowing) {
    int* starts = Count(GlobalEvents::OnStartGame);
    int* homes = Count(GlobalEvents::OnGameHome);
    int flights = 0;
    LevelPlayLinks::I().flyCoins = [&](const glm::vec3&) { ++flights; };
    DataManager::I().SetCoinsNum(100);
    GameData::I().SetLv(5);

    auto* win = manager->GetWindow<UIGameWin>(true);
    ASSERT_NE(win, nullptr);
    win->Init();
    // Init itself credits the reward, before any button is pressed. The difference from the
    // starting 100 is therefore the drawn amount, which is random but limited to the four values
    // checked below.
    const int gained = DataManager::I().coinsNum() - 100;
    EXPECT_EQ(gained, win->adCoinsNum);
    EXPECT_TRUE(gained == 500 || gained == 400 || gained == 300 || gained == 200) << gained;
    EXPECT_EQ(win->addCoins_num->Text(), "+" + std::to_string(gained));
    EXPECT_EQ(win->LvText->Text(), "Level 5");
    EXPECT_FALSE(win->goBtnNext->ActiveSelf());
    // The next button starts hidden and has appeared by 1.55 s.
    Seconds(1.55);
    EXPECT_TRUE(win->goBtnNext->ActiveSelf());

    auto* next = win->goBtnNext->GetComponent<engine::Button>();
    auto* home = win->GetNode()->Find("panel/btnHome")->GetComponent<engine::Button>();
    // The first press uses up this showing, so the second one, the home press and the one half a
    // second later all do nothing. The counts below would show 2 starts or 1 home if a press
    // slipped through.
    win->OnBtnClick(next);
    win->OnBtnClick(next);
    win->OnBtnClick(home);
    Seconds(0.5);
    win->OnBtnClick(next);
    EXPECT_EQ(*starts, 1);
    EXPECT_EQ(*homes, 0);
    EXPECT_EQ(flights, 1);
    // The presses add no coins of their own: the balance is still the starting 100 plus what Init
    // credited.
    EXPECT_EQ(DataManager::I().coinsNum(), 100 + gained);

    // The next win is a new showing: its own reward and its own one press.
    win = manager->GetWindow<UIGameWin>(true);
    win->Init();
    // Home is pressed first this time, so it is the one that counts. The flight total goes from 1
    // to 2, one for each showing.
    win->OnBtnClick(home);
    win->OnBtnClick(home);
    EXPECT_EQ(*homes, 1);
    EXPECT_EQ(flights, 2);
}

// By the time the window opens, the zero-based level index has already moved on, so it equals the
// one-based number of the level just won. After the last of 200 levels the index has wrapped to 0,
// which must read "Level 200" and not "Level 0".
TEST_F(LevelScreensTest, WinLabelAfterTheCycleShowsItsLastLevel) {
    struct Case {
        int advancedIndex;
        const char* label;
    };
    for (auto [index, label] : {Case{1, "Level 1"}, {199, "Level 199"}, {0, "Level 200"}}) {
        GameData::I().SetLv(index);
        auto* win = manager->GetWindow<UIGameWin>(true);
        win->Init();
        EXPECT_EQ(win->LvText->Text(), label) << index;
    }
}

// Each pair of cases sits on the two ends of a band, and the upper ends are inclusive: 0 to 50
// gives 500, 51 to 110 gives 400, 111 to 160 gives 300 and 161 to 175 gives 200.
TEST_F(LevelScreensTest, CoinDrawFollowsTheWeightsInOrder) {
    struct Case {
        int r, coins;
    };
    for (auto [r, coins] :
         {Case{0, 500}, {50, 500}, {51, 400}, {110, 400}, {111, 300}, {160, 300}, {161, 200}, {175, 200}})
        EXPECT_EQ(UIGameWin::CoinsForDraw(r), coins) << r;
}

TEST_F(LevelScreensTest, LevelStartDropsPopUpsALeftLevelQueued) {
    auto* game = canvas->Find("hud")->GetComponent<UIGame>();
    int stale = 0;
    // Stands for a pop-up left waiting by an earlier level. It is pushed but not started, so
    // InitGame has to drop it before the queue runs again, or stale would rise.
    KluvUtils::RoutineQueue::Global().Push([&](const std::shared_ptr<KluvUtils::CheckCommand>& command) {
        ++stale;
        command->Complete();
    });
    std::vector<int> initLevels;
    LevelPlayLinks::I().initGame = [&](int lv) { initLevels.push_back(lv); };
    // Two tasks against three entry nodes: o0 and o1 are shown and o2 is hidden.
    LevelPlayLinks::I().taskCount = [] { return 2; };
    // The index is zero-based, so 199 is shown as "Level 200" and is passed on to initGame
    // unchanged.
    GameData::I().SetLv(199);
    game->InitGame();
    EXPECT_EQ(game->levelText->Text(), "Level 200");
    EXPECT_EQ(DataManager::I().preLv(), 199);
    Seconds(0.5);
    EXPECT_EQ(stale, 0);
    auto* orders = manager->GetWindow<UITaskTipPopUp>(true);
    ASSERT_NE(orders, nullptr);
    engine::Node* entries = orders->trsTaskRoot.Get();
    EXPECT_TRUE(entries->Find("o0")->ActiveSelf());
    EXPECT_TRUE(entries->Find("o1")->ActiveSelf());
    EXPECT_FALSE(entries->Find("o2")->ActiveSelf());

    // An index of 200 is past the last level and wraps round: 200 becomes 0, shown as "Level 1",
    // and initGame receives 0.
    GameData::I().SetLv(200);
    game->InitGame();
    EXPECT_EQ(game->levelText->Text(), "Level 1");
    EXPECT_EQ(initLevels, (std::vector<int>{199, 0}));
    // A longer wait, so that a command that was merely delayed would also be noticed.
    Seconds(4);
    EXPECT_EQ(stale, 0);
}

TEST_F(LevelScreensTest, OneToolTutorialALevelStartAndItsCloseUnlocksAndDemonstratesOnce) {
    auto* game = canvas->Find("hud")->GetComponent<UIGame>();
    std::vector<std::string> refreshed, demos;
    InstallLevelPlayLinks();  // the real picture of each prop; the button links are watched below
    // These two links are replaced after the install call, so that the test's own recorders are
    // the ones in force.
    LevelPlayLinks::I().refreshPropButton = [&](engine::Node* button) {
        refreshed.push_back(button->Name());
    };
    LevelPlayLinks::I().triggerPropDemo = [&](engine::Node* button) { demos.push_back(button->Name()); };
    DataManager::I().SetLv(4);
    // The count is read beforehand because the tutorial must leave it unchanged.
    const int shovels = DataManager::I().GetPropNumByType(E_PropType::GoldenShovel);

    // Plays the offer part of a level start: it empties the queue, lets the game queue a due
    // tutorial, runs the queue and gives the window a moment to open. The open check comes first
    // because asking for the window with true would open one even when nothing was due.
    auto offer = [&]() -> UIGameTutorialTips* {
        KluvUtils::RoutineQueue::Global().Stop();
        game->CheckUnlockItem();
        KluvUtils::RoutineQueue::Global().DoCommand();
        Seconds(0.1);
        return manager->IsWindowOpen<UIGameTutorialTips>() ? manager->GetWindow<UIGameTutorialTips>(true)
                                                           : nullptr;
    };
    UIGameTutorialTips* tips = offer();
    ASSERT_NE(tips, nullptr);
    EXPECT_EQ(tips->e_PropType, E_PropType::GoldenShovel);
    EXPECT_EQ(tips->itemImage->SpriteName(), "props/item_1") << "the picture of the prop on offer";
    // The touch hint lies over the button of the prop on offer, so its x must match the shovel's
    // and not the hammer's.
    EXPECT_FLOAT_EQ(tips->touchTipsRoot->Position().x, canvas->Find("hud/props/shovel")->Position().x);
    // Touched twice on purpose: the lists below must still hold one entry each. The second of
    // waiting lets the window close before the unlock and the demonstration are checked.
    tips->OnTouchTips();
    tips->OnTouchTips();
    Seconds(1);
    EXPECT_TRUE(DataManager::I().GetPropUnlockState(E_PropType::GoldenShovel));
    EXPECT_FALSE(DataManager::I().GetPropUnlockState(E_PropType::BigHammer));
    EXPECT_EQ(refreshed, std::vector<std::string>{"shovel"});
    EXPECT_EQ(demos, std::vector<std::string>{"shovel"});
    EXPECT_EQ(DataManager::I().GetPropNumByType(E_PropType::GoldenShovel), shovels);

    // The hammer waited for this start; the blender (level 5) is not due at level 4.
    tips = offer();
    ASSERT_NE(tips, nullptr);
    EXPECT_EQ(tips->e_PropType, E_PropType::BigHammer);
    tips->OnTouchTips();
    Seconds(1);
    // With both due props unlocked, a further start opens nothing.
    EXPECT_EQ(offer(), nullptr);
    EXPECT_EQ(demos, (std::vector<std::string>{"shovel", "hammer"}));
}

TEST_F(LevelScreensTest, CoinCounterPulsesOnlyForALaterRise) {
    auto* counter = canvas->Find("coinsBar")->GetComponent<CoinsInfoRoot>();
    engine::Node* icon = counter->coinsSprite.Get();
    // Sets a balance, announces it and returns the largest icon scale seen over 12 frames, about
    // 0.2 s. Sampling every frame matters because a pulse can rise and fall back before a single
    // late reading. The peak starts at 1, so a result of 1 means the icon never grew.
    auto peakAfter = [&](int balance) {
        DataManager::I().SetCoinsNum(balance);
        GlobalEvent::Dispatcher(GlobalEvents::RefreshCoinsNum);
        float peak = 1;
        for (int i = 0; i < 12; ++i) {
            Seconds(1.0 / 60);
            peak = std::max(peak, icon->LocalScale().x);
        }
        return peak;
    };
    EXPECT_EQ(counter->txtCoins->Text(), "0");
    // The first refresh repeats the 0 already shown, so there is no rise to mark. Going to 12500
    // pulses, and the fall to 11000 changes the text but not the scale.
    EXPECT_FLOAT_EQ(peakAfter(0), 1.f);
    EXPECT_GT(peakAfter(12500), 1.1f);
    EXPECT_EQ(counter->txtCoins->Text(), "12,500");
    EXPECT_FLOAT_EQ(peakAfter(11000), 1.f);
    EXPECT_EQ(counter->txtCoins->Text(), "11,000");
    // The counter also records its coin node in the shared registry, where other code can find it.
    EXPECT_EQ(NodeRecordCtrl::I().trsCoinsRoot.Get(), icon);
}

TEST_F(LevelScreensTest, TopBarCooldownSurvivesARepeatedState) {
    auto* top = TopRoot::Instance();
    ASSERT_NE(top, nullptr);
    GlobalEvent::Dispatcher(GlobalEvents::Refresh_TopRoot, TopState::game);
    EXPECT_TRUE(top->isGameState());
    top->SetNextClickBtnTime();
    EXPECT_FALSE(top->CanClickBtn());
    // Announcing the state that is already set must not clear the cooldown, or a repeated refresh
    // would let a second press through early.
    GlobalEvent::Dispatcher(GlobalEvents::Refresh_TopRoot, TopState::game);
    EXPECT_FALSE(top->CanClickBtn());
    Seconds(0.3);
    EXPECT_TRUE(top->CanClickBtn());
    // Once the wait has run out, the stored time is back at 0, which stands for no cooldown.
    EXPECT_FLOAT_EQ(top->NextClickBtnTime, 0.f);
    top->SetNextClickBtnTime();
    // A real change of state lifts the cooldown at once, with no time passing.
    GlobalEvent::Dispatcher(GlobalEvents::Refresh_TopRoot, TopState::other);
    EXPECT_TRUE(top->CanClickBtn());
}

TEST_F(LevelScreensTest, SidePanelSlidesByItsOwnWidth) {
    auto* slide = canvas->Find("side")->GetComponent<PanelTween>();
    engine::Node* panel = slide->centerTrans.Get();
    // Moving left, the panel enters from its own width to the right: it jumps to x 600 at once and
    // slides to 0. Leaving in the same direction carries it on to -600.
    slide->OnPanelTweenIn(PanelAnimateState::MOVE_LEFT);
    EXPECT_FLOAT_EQ(panel->LocalPosition().x, 600.f);
    Seconds(0.55);
    EXPECT_NEAR(panel->LocalPosition().x, 0.f, 1e-3);
    bool done = false;
    slide->OnPanelTweenOut(PanelAnimateState::MOVE_LEFT, [&] { done = true; });
    Seconds(0.55);
    EXPECT_NEAR(panel->LocalPosition().x, -600.f, 1e-3);
    // The callback has run by the time the slide out is over, and the node that holds the
    // component is then switched off, not just the panel.
    EXPECT_TRUE(done);
    EXPECT_FALSE(slide->GetNode()->ActiveSelf());
}

}  // namespace

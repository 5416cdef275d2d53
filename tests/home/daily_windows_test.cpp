// The weekly quest window, the sign-in window and the daily task panel, built from their shipped
// templates in a scene with a window manager, and driven as a player would.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/app_registration.h"
#include "app/config_manager.h"
#include "app/data_manager.h"
#include "app/ui_manager.h"
#include "engine/fx/animator_controller.h"
#include "engine/fx/fx_components.h"
#include "engine/platform/log.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_components.h"
#include "engine/ui/ui_controls.h"
#include "home/cell_week_quest_line.h"
#include "home/daily_window_registration.h"
#include "home/panel_quest_gift_box.h"
#include "home/screen_registration.h"
#include "home/sign_in_manager.h"
#include "home/task_item.h"
#include "home/task_manager.h"
#include "home/ui_game.h"
#include "home/ui_game_sign_in.h"
#include "home/ui_game_sign_in_box.h"
#include "home/ui_game_task.h"
#include "home/ui_pop_get_rewards.h"
#include "home/ui_task_progress.h"
#include "home/ui_weekly_quest.h"
#include "home/weekly_quest_manager.h"
#include "ui_kit/pop/pop_components.h"
#include "ui_kit/switch/switch_components.h"
#include "ui_kit/tweens/tween_components.h"
#include "utils/events/global_event.h"
#include "utils/events/global_events.h"
#include "utils/i18n/i18n_components.h"
#include "utils/kit_engine_fixture.h"
#include "utils/pool_components.h"

namespace {

using KluvEvents::GlobalEvent;
using KluvEvents::GlobalEvents;

// Three parent_path calls climb from the file name to tests/home, then tests, then the root above
// it. Moving this file to another depth means changing their number, or the assets root added in
// SetUp points to the wrong place.
const std::filesystem::path kSource =
    std::filesystem::path(__FILE__).parent_path().parent_path().parent_path();
// SetUp writes these paths into the pop layer's mTemplateList. A test that opens another window
// type needs its template added here.
const char* const kTemplates[] = {"windows/ui_weekly_quest",      "windows/ui_game_sign_in",
                                  "windows/ui_game_sign_in_box",  "windows/ui_game_task",
                                  "windows/ui_task_progress_tip", "windows/ui_task_progress_award",
                                  "windows/ui_pop_get_rewards"};

// Each test gets its own engine run with the scene below loaded. The managers are reached through
// static accessors, so tests set the state they depend on before opening a window.
class DailyWindowsTest : public KluvUtils::KitEngineTest {
protected:
    // The order matters. The asset root and the scene file are in place before the engine starts,
    // and component types are registered before LoadScene, because the scene text refers to
    // components such as UIManager and UIGame by name.
    void SetUp() override {
        extraRoots.push_back(kSource / "assets");
        // Joins the paths into the inside of a JSON array. The comma goes before each entry but
        // the first, giving "windows/ui_weekly_quest", "windows/ui_game_sign_in" and so on with
        // none trailing.
        std::string list;
        for (const char* path : kTemplates)
            list += std::string(list.empty() ? "" : ", ") + "\"" + path + "\"";
        // The manager finds its layer by the relative path ../pop, so these two nodes must stay
        // siblings. The frame node is a parent whose height one test changes to imitate other
        // screens, and hud carries the two buttons another test presses.
        Write("scenes/Daily.json",
              R"({"nodes": [{"name": "Canvas", "Canvas": {}, "rect": {"size": [1080, 1920]}, "children": [
            {"name": "pop", "rect": {"anchor": "stretch", "size": [0, 0]}, "UILayerCollect": {"mTemplateList": [)" +
                  list + R"(]}},
            {"name": "ui", "UIManager": {"layerList": ["../pop"]}},
            {"name": "top", "TopRoot": {}},
            {"name": "frame", "rect": {"size": [1080, 1920]}},
            {"name": "hud", "UIGame": {}, "children": [
              {"name": "signinBtn", "Image": {}, "Button": {}}, {"name": "taskBtn", "Image": {}, "Button": {}}]}]}]})");
        StartEngine();
        engine::RegisterUiDrawingComponents();
        engine::RegisterUiControls();
        engine::RegisterFxComponents();
        engine::RegisterFxResources(*resources);
        KluvBehaviour::RegisterPoolComponents();
        KluvUtils::I18n::RegisterUtilsI18nComponents();
        RegisterUiKitPopComponents();
        RegisterUiKitSwitchComponents();
        RegisterUiKitTweenComponents();
        RegisterAppWindowComponents();
        RegisterHomeScreenComponents();
        RegisterHomeDailyWindowComponents();
        ASSERT_TRUE(engine->Scenes().LoadScene("Daily"));
        // Lets the loaded scene run briefly before the manager instance is read.
        Seconds(2.0 / 60);
        manager = UIManager::Instance();
        ASSERT_NE(manager, nullptr);
    }
    // The tables are static and outlive a test, so rows written by one would otherwise still be
    // there for the next.
    void TearDown() override {
        ConfigManager::taskData.clear();
        ConfigManager::questData.clear();
    }

    static int Prop(E_PropType type) { return DataManager::I().GetPropNumByType(type); }

    UIManager* manager = nullptr;
};

TEST_F(DailyWindowsTest, TemplatesBuildWithoutProblems) {
    // Emptied first, so that the comparison with an empty list below covers just what building
    // these windows reports.
    engine::Problems::Clear();
    EXPECT_NE(manager->GetWindow<UIWeeklyQuest>(true), nullptr);
    EXPECT_NE(manager->GetWindow<UIGameSignIn>(true), nullptr);
    EXPECT_NE(manager->GetWindow<UIGameSignInBox>(true), nullptr);
    EXPECT_NE(manager->GetWindow<UIGameTask>(true), nullptr);
    EXPECT_NE(manager->GetWindow<UITaskProgressTip>(true), nullptr);
    EXPECT_NE(manager->GetWindow<UITaskProgressAward>(true), nullptr);
    // The windows also run for a moment, so a problem raised in their first updates is caught
    // along with those from building.
    Seconds(2.0 / 60);
    EXPECT_EQ(engine::Problems::All(), std::vector<std::string>{});
    // Every day cell holds enough reward icons for its day.
    UIGameSignIn* signIn = manager->GetWindow<UIGameSignIn>(true);
    // This must stop the test on a mismatch, since the loop uses one index for both lists. The
    // icon check inside is "at least", because a cell may have more icons than its day needs.
    ASSERT_EQ(signIn->signInItems.size(), signIn->AllSignInData.size());
    for (size_t d = 0; d < signIn->signInItems.size(); ++d)
        EXPECT_GE(signIn->signInItems[d]->SignInRewardItems().size(), signIn->AllSignInData[d].size()) << d;
}

TEST_F(DailyWindowsTest, HudButtonsOpenTheirWindowOnceAtATime) {
    engine::Node* hud = engine->Scenes().FindNode("Canvas")->Find("hud");
    auto* game = hud->GetComponent<UIGame>();
    auto* signInBtn = hud->Find("signinBtn")->GetComponent<engine::Button>();
    auto* taskBtn = hud->Find("taskBtn")->GetComponent<engine::Button>();

    // A second tap on the open sign-in window does not start it over (that hides its buttons).
    game->OnBtnClick(signInBtn);
    ASSERT_TRUE(manager->IsWindowOpen<UIGameSignIn>());
    UIGameSignIn* signIn = manager->GetWindow<UIGameSignIn>(true);
    // The close button is hidden when the window starts and appears later. Waiting until it shows
    // is what makes a restart by the second tap visible as its disappearance.
    Seconds(1.5);
    ASSERT_TRUE(signIn->trsClose->ActiveSelf());
    game->OnBtnClick(signInBtn);
    EXPECT_TRUE(signIn->trsClose->ActiveSelf());
    signIn->Close();
    // Closing takes time, and the window counts as open until it has ended.
    Seconds(1);
    ASSERT_FALSE(manager->IsWindowOpen<UIGameSignIn>());
    game->OnBtnClick(signInBtn);
    EXPECT_TRUE(manager->IsWindowOpen<UIGameSignIn>());
    // The pointer from the first opening is used again: the same window object is reopened, and
    // this time it does start over with its close button hidden.
    EXPECT_FALSE(signIn->trsClose->ActiveSelf());

    // Each opening of the task panel asks for the coin counter once; taps inside the top bar's
    // cooldown open nothing.
    int opened = 0;
    // The address of the counter serves as the listener's key for RemoveTarget below. The lambda
    // refers to a local variable, so it must be removed before the test returns.
    GlobalEvent::AddListener<>(GlobalEvents::RefreshCoinsNum,
                               KluvEvents::GlobalDelegate<>(&opened, [&opened] { ++opened; }));
    game->OnBtnClick(taskBtn);
    EXPECT_TRUE(manager->IsWindowOpen<UIGameTask>());
    // The second tap comes 0.1 s after the first and is ignored, while the third, 0.3 s after the
    // first, counts. The panel is never closed in between, so unlike the sign-in window an open
    // task panel is opened again.
    Seconds(0.1);
    game->OnBtnClick(taskBtn);
    EXPECT_EQ(opened, 1);
    Seconds(0.2);
    game->OnBtnClick(taskBtn);
    EXPECT_EQ(opened, 2);
    GlobalEvent::RemoveTarget(&opened);
}

// Taps on the task panel's close button while it slides away neither carry it further off nor put
// off its hiding, and it opens again where it belongs.
TEST_F(DailyWindowsTest, TaskPanelSlidesOutOnceHoweverOftenCloseIsTapped) {
    UIGameTask* task = manager->OpenWindow<UIGameTask>(true);
    task->Init(PanelAnimateState::MOVE_LEFT);
    Seconds(1);
    engine::Node* panel = task->panelTween->centerTrans.Get();
    // Read after the slide in has had a second to finish, so this is the resting place that later
    // positions are measured against.
    const float rest = panel->LocalPosition().x;
    auto* close = task->GetNode()->Find("fit/window/closeBtn")->GetComponent<engine::Button>();
    // Taps fall at 0, 0.15 and 0.30 s, and the check comes at 0.60 s. A slide restarted by the
    // last tap would have had just 0.30 s to run, so a panel hidden by then shows that the first
    // slide kept its own schedule.
    for (int tap = 0; tap < 3; ++tap) {
        task->OnBtnClick(close);
        Seconds(0.15);
    }
    Seconds(0.15);
    EXPECT_FALSE(task->GetNode()->ActiveSelf()) << "hidden when the first slide ends";
    // If each tap started from the current position, the panel would end more than one width away.
    EXPECT_NEAR(panel->LocalPosition().x, rest + panel->Rect()->Size().x, 1.f) << "one width away";
    task->Init(PanelAnimateState::MOVE_LEFT);
    Seconds(1);
    EXPECT_NEAR(panel->LocalPosition().x, rest, 0.5f);
}

// A window keeps every picture on screen from a 3:4 tablet to a 9:21 phone, and its design size
// wherever the screen is tall enough for it.
TEST_F(DailyWindowsTest, WindowsStayWholeOnShortAndTallScreens) {
    engine::Node* frame = engine->Scenes().FindNode("Canvas")->Find("frame");
    auto check = [&](engine::Node* window, float screenHeight) {
        ASSERT_NE(window, nullptr);
        // As used below, corner 0 to corner 1 spans the height and corner 0 to corner 2 the width.
        // The half unit of slack absorbs rounding.
        const auto screen = frame->Rect()->WorldCorners();
        for (engine::UiImage* image : window->GetComponentsInChildren<engine::UiImage>()) {
            engine::Node* node = image->GetNode();
            // Images with these two names may reach past the screen; the others found under the
            // window must fit inside it.
            if (node->Name() == "dark" || node->Name() == "block") continue;
            for (const glm::vec3& corner : node->Rect()->WorldCorners()) {
                EXPECT_GE(corner.y, screen[0].y - 0.5f) << node->Name() << " at " << screenHeight;
                EXPECT_LE(corner.y, screen[1].y + 0.5f) << node->Name() << " at " << screenHeight;
                EXPECT_GE(corner.x, screen[0].x - 0.5f) << node->Name() << " at " << screenHeight;
                EXPECT_LE(corner.x, screen[2].x + 0.5f) << node->Name() << " at " << screenHeight;
            }
        }
        engine::RectTransform* panel = window->Find("fit/window")->Rect();
        const auto corners = panel->WorldCorners();
        // World height equal to the panel's own size means it is drawn unscaled. At 1440 it may be
        // shrunk to fit, so only the bounds are checked there.
        if (screenHeight >= 1920.f)
            EXPECT_NEAR(corners[1].y - corners[0].y, panel->Size().y, 0.5f) << window->Name();
    };
    UIGameSignIn* signIn = manager->GetWindow<UIGameSignIn>(false);
    UIWeeklyQuest* weekly = manager->GetWindow<UIWeeklyQuest>(false);
    UIGameTask* task = manager->GetWindow<UIGameTask>(false);
    // With a width of 1080 these heights give 3:4, 9:16 and 9:21.
    for (float screenHeight : {1440.f, 1920.f, 2520.f}) {
        frame->Rect()->SetSizeDelta({1080, screenHeight});
        for (engine::Component* window : std::initializer_list<engine::Component*>{signIn, weekly, task}) {
            window->GetNode()->SetParent(frame, false);
            // Switching off and on after the resize makes whatever the window does on activation
            // run against the new frame height.
            window->GetNode()->SetActive(false);
            window->GetNode()->SetActive(true);
        }
        signIn->Init();
        weekly->Init();
        task->Init(PanelAnimateState::NONE);
        // The opening animations get time to settle, because corners measured in mid-movement
        // would not show the final layout.
        Seconds(1.5);
        for (engine::Component* window : std::initializer_list<engine::Component*>{signIn, weekly, task})
            check(window->GetNode(), screenHeight);
    }
}

TEST_F(DailyWindowsTest, SignInPaysTheOpenDayOnceAndRefusesWhenTodayIsSigned) {
    // signDays is the zero-based index of the last day signed, with -1 for none, so a claim pays
    // day signDays + 1. From -1 that is day 0, worth 300 coins or 600 doubled; from 5 it is day 6,
    // the last one, and doubling applies to its coins and its knives alike.
    struct Case {
        int signDays;
        bool doubled;
        int coins;
        int knife;
        int position;
    };
    for (auto [signDays, doubled, coins, knife, position] :
         {Case{-1, false, 300, 0, 0}, {-1, true, 600, 0, 0}, {3, true, 0, 0, 4}, {5, true, 2000, 4, 0}}) {
        DataManager::I().SetCoinsNum(0);
        // PropDirty takes a change rather than a new value, so subtracting the present count
        // brings it to zero.
        DataManager::I().PropDirty(E_PropType::Knife, -Prop(E_PropType::Knife), false);
        DataManager::I().PropDirty(E_PropType::Position, -Prop(E_PropType::Position), false);
        SignInManager& state = SignInManager::I();
        state.mData.signDays = signDays;
        state.mIsSignedToday = false;
        UIGameSignIn* window = manager->OpenWindow<UIGameSignIn>(true);
        window->Init();
        EXPECT_TRUE(window->ClickSignInBtn(doubled));
        // A second claim the same day, as a second press while the window closes would make.
        EXPECT_FALSE(window->ClickSignInBtn(doubled));
        EXPECT_EQ(state.signDays(), signDays + 1);
        EXPECT_EQ(DataManager::I().coinsNum(), coins) << signDays << " " << doubled;
        EXPECT_EQ(Prop(E_PropType::Knife), knife) << signDays;
        EXPECT_EQ(Prop(E_PropType::Position), position) << signDays;
        // Lets the window finish closing before the next case opens it again.
        Seconds(1.5);
    }
    // Past the last day of the table nothing is read or paid.
    SignInManager::I().mData.signDays = 6;
    // Cleared so that the refusal below comes from the end of the table and not from the day
    // already being signed.
    SignInManager::I().mIsSignedToday = false;
    DataManager::I().SetCoinsNum(0);
    EXPECT_FALSE(manager->OpenWindow<UIGameSignIn>(true)->ClickSignInBtn(true));
    EXPECT_EQ(DataManager::I().coinsNum(), 0);
}

TEST_F(DailyWindowsTest, SignInCellsShowClaimedOpenAndLaterDays) {
    // Index 1 was the last day signed, so cells 0 and 1 are claimed, 2 is open and 3 is still to
    // come.
    SignInManager::I().mData.signDays = 1;
    UIGameSignIn* window = manager->OpenWindow<UIGameSignIn>(true);
    window->Init();
    Seconds(1.5);
    for (int d = 0; d < 4; ++d) {
        SignInItem* cell = window->signInItems[static_cast<size_t>(d)].Get();
        EXPECT_EQ(cell->SignInEnd->ActiveSelf(), d <= 1) << d;
        EXPECT_EQ(cell->NowBg->GetNode()->ActiveSelf(), d == 2) << d;
        // The open day and later days share one background; NowBg is what sets the open day apart.
        EXPECT_EQ(cell->Daybg->Index(), d <= 1 ? SignInItem::kBgClaimed : SignInItem::kBgNotClaimed) << d;
    }
    EXPECT_EQ(window->btnNode->Index(), UIGameSignIn::kClaimLook);
    EXPECT_TRUE(window->trsBtnRoot->GetNode()->ActiveSelf());
    // Changing the flag alone redraws nothing here; InitDayRoot is called to bring the button's
    // look up to date.
    SignInManager::I().mIsSignedToday = true;
    window->InitDayRoot();
    EXPECT_EQ(window->btnNode->Index(), UIGameSignIn::kSignedLook);
}

TEST_F(DailyWindowsTest, WeekTimerReadsDaysHoursMinutesAndNeverNegative) {
    struct Case {
        int64_t ms;
        const char* text;
    };
    // One minute in milliseconds. The first case adds 59 s to 3 days, 4 hours and 5 minutes, and
    // they are dropped rather than rounded up. One millisecond short of a week therefore reads 6D
    // 23H 59M, and a time already past reads as zero. The trailing space is part of the text.
    constexpr int64_t kMin = 60'000;
    for (auto [ms, text] : {Case{((3 * 24 + 4) * 60 + 5) * kMin + 59'000, "3D 4H 5M "},
                            {WeeklyQuestManager::kWeekMs - 1, "6D 23H 59M "},
                            {0, "0D 0H 0M "},
                            {-3 * 60 * kMin, "0D 0H 0M "}})
        EXPECT_EQ(PanelQuestGiftBox::FormatRemain(ms), text) << ms;
}

TEST_F(DailyWindowsTest, ChestsFollowLivenessAndPayOnceWhateverThePresses) {
    // 65 fills the bar to 0.65, which reaches the first two chests but not the third.
    WeeklyQuestManager::I().mData.liveness = 65;
    UIWeeklyQuest* window = manager->OpenWindow<UIWeeklyQuest>(true);
    window->Init();
    Seconds(1.2);
    PanelQuestGiftBox* gifts = window->panelQuestGiftBox.Get();
    ASSERT_NE(gifts, nullptr);
    EXPECT_FLOAT_EQ(gifts->progressBar0->FillAmount(), 0.65f);
    const int states[] = {CellQuestGift::kReady, CellQuestGift::kReady, CellQuestGift::kLocked};
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(gifts->questGifts[i]->State(), states[i]) << i;

    DataManager::I().SetCoinsNum(0);
    // Chest 2 is still locked, so pressing it must not bring up the reward window.
    gifts->OnClickCellQuestGift(2);
    EXPECT_FALSE(manager->IsWindowOpen<UIPopGetRewards>());
    gifts->OnClickCellQuestGift(1);
    UIPopGetRewards* pop = manager->GetWindow<UIPopGetRewards>(true);
    Seconds(1.1);
    pop->OnButtonDown("close");
    pop->OnButtonDown("close");
    Seconds(0.5);
    // Third attempt at the same reward, after the double press on close. The coin total below must
    // still equal a single payment.
    gifts->OnClickCellQuestGift(1);
    EXPECT_EQ(DataManager::I().coinsNum(), ConfigManager::WeeklyGiftRewards[1].second.front().count);
    EXPECT_TRUE(WeeklyQuestManager::I().HasGetWeekGift(1));
    EXPECT_EQ(gifts->questGifts[1]->State(), CellQuestGift::kTaken);
}

TEST_F(DailyWindowsTest, CompleteQuestsAreReceivedOneByOneAndCloseWaitsForThem) {
    ConfigManager::questData = {};
    for (int id : {1, 2, 3}) {
        CSVQuest row;
        row.id = id;
        row.questType = "pass_level";
        row.desc = "quest_pass_level";
        // The needs are 1, 2 and 3, so the single progress of 5 added below completes all three
        // quests.
        row.needNum = id;
        row.awardNum = 10;
        row.awardType = id == 3 ? "coin" : "liveness";
        ConfigManager::questData.push_back(row);
    }
    WeeklyQuestManager& quests = WeeklyQuestManager::I();
    // Called after the rows are written, since it loads the quests from that table.
    quests.LoadAllQuestConfig();
    quests.mData.curQuestIdList = {1, 2, 3};
    quests.mData.liveness = 0;
    quests.AddQuestProgress("pass_level", 5);
    UIWeeklyQuest* window = manager->OpenWindow<UIWeeklyQuest>(true);
    window->Init();
    Seconds(0.2);
    EXPECT_TRUE(window->isQueueCompleteEffectShowing);
    // Closing is requested while awards are still being shown. The window must remain active half
    // a second later, and the 9 s that follow leave room for all three to be received.
    window->Close();
    Seconds(0.5);
    EXPECT_TRUE(window->GetNode()->ActiveSelf());
    Seconds(9);
    EXPECT_FALSE(window->isQueueCompleteEffectShowing);
    EXPECT_EQ(quests.ReceiveQuestAwardEndCount(), 3);
    // Two liveness awards count; the coin-typed one is received but adds nothing.
    EXPECT_EQ(quests.mData.liveness, 20);
    // Quest 1 has already been received, so completing it again must leave liveness at 20.
    window->CompleteTask(1);
    EXPECT_EQ(quests.mData.liveness, 20);
}

TEST_F(DailyWindowsTest, TaskRowShowsProgressAndANeedOfZeroAsFull) {
    struct Case {
        int need;
        int count;
        const char* text;
        float fill;
        int look;
    };
    // 3 of 5 fills 0.6 of the bar. A count of 7 is capped at the need in both text and fill, and a
    // need of 0, which would otherwise divide by zero, shows a full bar that can be claimed.
    for (auto [need, count, text, fill, look] : {Case{5, 3, "(3/5)", 0.6f, TaskItem::kGoLook},
                                                 {5, 7, "(5/5)", 1.f, TaskItem::kClaimLook},
                                                 {0, 0, "(0/0)", 1.f, TaskItem::kClaimLook}}) {
        CSVTaskData row;
        row.id = 1;
        row.taskType = static_cast<int>(E_TaskType::passLevel);
        row.taskDesc = "task_pass_level";
        row.needNum = need;
        row.awardNum = 100;
        ConfigManager::taskData = {row};
        TaskManager& tasks = TaskManager::I();
        // The table has just been replaced, so the task information is rebuilt from it, and the
        // fresh TaskData drops the progress of the previous case.
        tasks.InitAllTaskInfo();
        tasks.mData = TaskData{};
        tasks.mData.refreshTypeIDList = {1};
        tasks.mData.passLevelNum = count;
        UIGameTask* panel = manager->OpenWindow<UIGameTask>(true);
        panel->Init(PanelAnimateState::NONE);
        // The panel is initialised again for each case without being closed, so a count of one
        // also shows that the previous case's row was not left behind.
        ASSERT_EQ(panel->TaskList->ChildCount(), 1u);
        auto* item = panel->TaskList->GetChild(0)->GetComponent<TaskItem>();
        EXPECT_EQ(item->barStr->Text(), text) << need << "/" << count;
        EXPECT_FLOAT_EQ(item->bar->FillAmount(), fill) << need << "/" << count;
        EXPECT_EQ(item->btnTrans->Index(), look) << need << "/" << count;
    }
}

TEST_F(DailyWindowsTest, ProgressAwardIsDrawnInRangeAndPaysOnce) {
    // The award is random, so many draws are sampled. The lower bound is included and the upper
    // one is not.
    for (int i = 0; i < 200; ++i) {
        const int64_t award = UITaskProgressTip::DrawAward();
        EXPECT_GE(award, 1000);
        EXPECT_LT(award, 3000);
    }
    DataManager::I().SetCoinsNum(0);
    UITaskProgressAward* pop = manager->OpenWindow<UITaskProgressAward>(true);
    pop->Open(GameAwardInfo{1500}, nullptr);
    EXPECT_FALSE(pop->closeBtn->ActiveSelf());
    // The close button is held back at first and must be showing after 2.1 s.
    Seconds(2.1);
    EXPECT_TRUE(pop->closeBtn->ActiveSelf());
    // Two closes in a row stand for a double press; the 1500 coins are added once.
    pop->Close();
    pop->Close();
    EXPECT_EQ(DataManager::I().coinsNum(), 1500);
}

}  // namespace

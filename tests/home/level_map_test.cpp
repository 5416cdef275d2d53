// The level map built from its shipped templates over a window manager with the sign-in and task
// windows and a toast pool: the page arithmetic, the nodes' looks, the scroll to the saved level,
// and the buttons, driven as a player would.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/app_registration.h"
#include "app/audio_pool_registration.h"
#include "app/config_manager.h"
#include "app/data_manager.h"
#include "app/game_data.h"
#include "app/node_record_ctrl.h"
#include "app/ui_manager.h"
#include "engine/fx/animator_controller.h"
#include "engine/fx/fx_components.h"
#include "engine/platform/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_loader.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_components.h"
#include "engine/ui/ui_controls.h"
#include "home/daily_window_registration.h"
#include "home/map/level_map_registration.h"
#include "home/map/lv_item.h"
#include "home/map/package.h"
#include "home/map/ui_map.h"
#include "home/screen_registration.h"
#include "home/sign_in_manager.h"
#include "home/top_root.h"
#include "home/ui_game_sign_in.h"
#include "home/ui_game_task.h"
#include "support/template_sprites.h"
#include "ui_kit/pop/pop_components.h"
#include "ui_kit/switch/switch_components.h"
#include "ui_kit/tips/tip_components.h"
#include "ui_kit/tweens/tween_components.h"
#include "utils/events/global_event.h"
#include "utils/events/global_events.h"
#include "utils/i18n/i18n.h"
#include "utils/i18n/i18n_components.h"
#include "utils/kit_engine_fixture.h"
#include "utils/pool_components.h"

namespace {

using KluvEvents::GlobalEvent;
using KluvEvents::GlobalEvents;
using State = LvItem::E_LvState;

const std::filesystem::path kSource =
    std::filesystem::path(__FILE__).parent_path().parent_path().parent_path();

// Levels count from 0 in the record and in the nodes, while labels show them from 1: saved level
// 19 reads as 20. Tests change the singletons for the record, the tables and the sign-in directly,
// and TearDown empties the tables again.
class LevelMapTest : public KluvUtils::KitEngineTest {
protected:
    void SetUp() override {
        extraRoots.push_back(kSource / "assets");
        // The map node is an empty parent for the map and for lone nodes, and pop holds the
        // windows the map can open. The tip under UIMsgTip is an inactive pattern for the toast
        // pool; toasts on screen appear under tips.
        Write("scenes/Map.json",
              R"({"nodes": [{"name": "Canvas", "Canvas": {}, "rect": {"size": [1080, 1920]}, "children": [
            {"name": "map", "rect": {"anchor": "stretch", "size": [0, 0]}},
            {"name": "pop", "rect": {"anchor": "stretch", "size": [0, 0]}, "UILayerCollect": {"mTemplateList": [
              "windows/ui_game_sign_in", "windows/ui_game_task", "windows/ui_pop_get_rewards"]}},
            {"name": "ui", "UIManager": {"layerList": ["../pop"]}},
            {"name": "tips", "rect": {"anchor": "stretch", "size": [0, 0]}},
            {"name": "Pools", "EasyPoolMgr": {}, "children": [
              {"name": "UIMsgTip", "BhvEasyPool": {"initCacheSize": 1}, "children": [
                {"name": "tip", "active": false, "rect": {"size": [800, 130]}, "MsgTip": {"txtInfo": "label"},
                 "children": [{"name": "label", "use": "ui/label"}]}]}]}]}]})");
        StartEngine();
        // Component types must be known before LoadScene, and the map templates instantiated later
        // rely on the same registrations.
        engine::RegisterUiDrawingComponents();
        engine::RegisterUiControls();
        engine::RegisterFxComponents();
        engine::RegisterFxResources(*resources);
        KluvBehaviour::RegisterPoolComponents();
        KluvUtils::I18n::RegisterUtilsI18nComponents();
        RegisterUiKitPopComponents();
        RegisterUiKitSwitchComponents();
        RegisterUiKitTweenComponents();
        RegisterUiKitTipComponents();
        RegisterAppWindowComponents();
        RegisterAppAudioComponents();
        RegisterHomeScreenComponents();
        RegisterHomeDailyWindowComponents();
        RegisterHomeLevelMapComponents();
        ASSERT_TRUE(engine->Scenes().LoadScene("Map"));
        Seconds(2.0 / 60);
        canvas = engine->Scenes().FindNode("Canvas");
        manager = UIManager::Instance();
        ASSERT_NE(manager, nullptr);
        // Toasts are placed under this node, which is where Toast looks for them.
        NodeRecordCtrl::I().TipRoot = canvas->Find("tips");
        // Forty levels; a few of them bring in a fruit, one with an unreadable entry.
        auto& rows = ConfigManager::I().mCsvLevel;
        // The row index is the level counted from 0, so rows[20] describes the level labelled 21.
        rows.assign(40, {});
        rows[20].newFruit = "401";
        rows[22].newFruit = "203";
        rows[24].newFruit = "30x";
        // Counts level starts from here on. The pointer belongs to counters and is valid until the
        // fixture is destroyed.
        starts = Count(GlobalEvents::OnStartGame);
    }
    void TearDown() override {
        // One test loads the shipped tables; none of them may reach the next test.
        ConfigManager::I().mCsvLevel.clear();
        ConfigManager::taskData.clear();
        ConfigManager::questData.clear();
        ConfigManager::fruitList.clear();
        ConfigManager::fruitDic.clear();
        ConfigManager::houseInfoList.clear();
        // Removed while the counters still exist, since the listeners write through these
        // addresses.
        for (auto& counter : counters) GlobalEvent::RemoveTarget(counter.get());
    }

    int* Count(const char* name) {
        // Held by unique_ptr so that adding another counter does not move this one.
        counters.push_back(std::make_unique<int>(0));
        int* counter = counters.back().get();
        GlobalEvent::AddListener<>(name, KluvEvents::GlobalDelegate<>(counter, [counter] { ++*counter; }));
        return counter;
    }

    // Writes the field directly, so a test can also set the level lower than it was before.
    static void SetSaved(int level) { DataManager::I().mData.lv = level; }
    // Stars are stored by level under keys such as star_17, with the level counted from 0.
    static void SetStars(int level, int stars) {
        DataManager::I().mData.levelStarRecord.SetValue("star_" + std::to_string(level), stars);
    }

    /// The map over the forty levels, opened on the saved level and settled.
    UIMap* OpenMap(int levels = 40) {
        engine::Node* node = engine::Instantiate("windows/map/ui_map", canvas->Find("map"));
        EXPECT_NE(node, nullptr);
        UIMap* map = node ? node->GetComponent<UIMap>() : nullptr;
        // The failure is already recorded above. Returning null lets the caller stop with its own
        // ASSERT instead of using a missing map.
        if (!map) return nullptr;
        // Set before Init, which works out the number of list items from it.
        map->levelCount = levels;
        // Two frames let the new nodes wake and take their layout before Init scrolls the list.
        Seconds(2.0 / 60);
        map->Init();
        return map;
    }

    /// The shown node of a level, or null.
    static LvItem* NodeOf(UIMap* map, int level) {
        // The list shows its cells under the content of the scroll view, so the level nodes are
        // searched for there.
        engine::Node* content = map->mPageListView->GetComponent<engine::ScrollRect>()->content.Get();
        // Passing false leaves out inactive nodes, so a level whose node is not shown gives null.
        for (LvItem* item : content->GetComponentsInChildren<LvItem>(false))
            if (item->mLv == level) return item;
        return nullptr;
    }

    /// A lone level node from its template.
    LvItem* LoneNode() {
        // Needs no list or page, so a test can point one node at any level through Refresh.
        engine::Node* node = engine::Instantiate("windows/map/lv_item", canvas->Find("map"));
        return node ? node->GetComponent<LvItem>() : nullptr;
    }

    // One frame index per star in child order, 1 for earned and 0 for not: two stars out of three
    // read as 1, 1, 0.
    static std::vector<int> Stars(LvItem* item) {
        std::vector<int> shown;
        for (engine::Node* star : item->starRoot->Children())
            shown.push_back(star->GetComponent<KluvUI::UIFrameIndex>()->Index());
        return shown;
    }

    std::string Toast() {
        // Gives the text of the first active tip, or an empty string when no toast is showing.
        for (engine::Node* tip : canvas->Find("tips")->Children())
            if (tip->ActiveSelf()) return tip->Find("label")->GetComponent<engine::TextLabel>()->Text();
        return "";
    }

    engine::Node* canvas = nullptr;
    UIManager* manager = nullptr;
    int* starts = nullptr;
    std::vector<std::unique_ptr<int>> counters;
};

// The expected counts follow 1 + (levels - first) / size in whole numbers: 40 levels with first 1
// and size 8 give 39 / 8 = 4, so 5 items. Fewer levels than the first item takes still give one
// item, and a size of zero or less gives one item instead of a division by zero.
TEST(LevelMapPages, PageCountAndCurrentItemFollowTheFirstAndLaterPageSizes) {
    struct Case {
        int levels, first, size, pages;
    };
    for (auto [levels, first, size, pages] : {Case{666666, 1, 8, 83334},
                                              {8, 8, 8, 1},
                                              {5, 8, 8, 1},
                                              {9, 8, 8, 1},
                                              {17, 1, 8, 3},
                                              {40, 1, 8, 5},
                                              {40, 1, 0, 1},
                                              {40, 1, -3, 1}})
        EXPECT_EQ(UIMap::PageCount(levels, first, size), pages) << levels << " " << first << " " << size;
    // With first 1 and size 8 the item changes at multiples of 8: level 15 gives 15 / 8 + 1 = 2
    // and level 16 gives 3. A size of 0 falls back to the first item.
    struct Saved {
        int level, first, size, item;
    };
    for (auto [level, first, size, item] : {Saved{0, 1, 8, 1},
                                            {7, 1, 8, 1},
                                            {8, 1, 8, 2},
                                            {15, 1, 8, 2},
                                            {16, 1, 8, 3},
                                            {3, 8, 8, 1},
                                            {7, 8, 8, 1},
                                            {20, 1, 0, 1}})
        EXPECT_EQ(UIMap::CurrentItem(level, first, size), item) << level << " " << first << " " << size;
}

// The page size stands in two templates, as a number on the map and as the count of nodes on a
// page. This test ties them together, since a change to just one would scroll to the wrong page.
TEST_F(LevelMapTest, ShippedPageSizesPutEverySavedLevelOnTheItemThatShowsIt) {
    engine::Node* node = engine::Instantiate("windows/map/ui_map", canvas->Find("map"));
    UIMap* map = node->GetComponent<UIMap>();
    engine::Node* page = engine::Instantiate("windows/map/package_2", canvas->Find("map"));
    // Counts the nodes on the real page template, so the check follows the template when it is
    // edited.
    const int perPage = static_cast<int>(page->GetComponent<Package>()->trsLvRoot->ChildCount());
    ASSERT_EQ(perPage, map->ItemLevelCount);
    // Item i holds page i - 1, so the item of a saved level must show it.
    for (int level = 0; level < 200; ++level) {
        const int item = UIMap::CurrentItem(level, map->FirstItemLevelCount, map->ItemLevelCount);
        // Together with the next line this demands that the level lies on the page. For level 19
        // the item is 3, whose page runs from 2 * 8 = 16 up to but not including 3 * 8 = 24.
        EXPECT_LE((item - 1) * perPage, level) << level;
        EXPECT_GT(item * perPage, level) << level;
    }
    // The first list item stands for page -1, so any level node on its template would get a
    // negative level.
    EXPECT_EQ(engine::Instantiate("windows/map/package_1", canvas->Find("map"))
                  ->GetComponent<Package>()
                  ->trsLvRoot->ChildCount(),
              0u)
        << "the start item numbers its nodes below level 1";
}

// Level 19 is neither the first nor the last of its page, so finished, current and locked nodes
// appear side by side.
TEST_F(LevelMapTest, OpensWithTheSavedLevelAtItsMarkAfterTheDrop) {
    SetSaved(19);
    SetStars(17, 3);
    SetStars(18, 1);
    // Forgets what was reported during set-up, so the list checked at the end covers the map
    // alone.
    engine::Problems::Clear();
    UIMap* map = OpenMap();
    ASSERT_NE(map, nullptr);
    // 1 + (40 - 1) / 8 = 5.
    EXPECT_EQ(map->mPageListView->Count(), 5);
    EXPECT_EQ(map->LvText->Text(), "Level 20");

    engine::Node* content = map->mPageListView->GetComponent<engine::ScrollRect>()->content.Get();
    // Read before any time passes, when the content already stands at its lowest point; rest lies
    // 250 above it.
    const float opened = content->LocalPosition().y;
    Seconds(1);
    // The content dropped 250 and rose back to rest.
    EXPECT_NEAR(content->LocalPosition().y - opened, 250.f, 1.f);
    LvItem* current = NodeOf(map, 19);
    ASSERT_NE(current, nullptr);
    // Compares world positions, because the node and the mark have different parents.
    EXPECT_NEAR(current->GetNode()->Position().y, map->zeroPos->Position().y, 1.f);
    EXPECT_EQ(current->txtLv->Text(), "20");
    EXPECT_EQ(current->State(), State::Ing);
    EXPECT_TRUE(current->goPoint->ActiveSelf());
    EXPECT_TRUE(current->psWater->ActiveSelf());

    // Levels of a page rise from its last child: page 2 holds 16 to 23.
    Package* page = nullptr;
    // Picks the page by its own index, since the list may be showing neighbouring pages as well.
    for (Package* shown : content->GetComponentsInChildren<Package>(false))
        if (shown->mPackageIndex == 2) page = shown;
    ASSERT_NE(page, nullptr);
    auto children = page->trsLvRoot->Children();
    // On a page of 8 the level is page * 8 + 7 - child index: the last child gives 16 + 7 - 7 = 16
    // and the first gives 16 + 7 - 0 = 23.
    EXPECT_EQ(children.back()->GetComponent<LvItem>()->mLv, 16);
    EXPECT_EQ(children.front()->GetComponent<LvItem>()->mLv, 23);
    // The list cell takes the page index as its name.
    EXPECT_EQ(page->GetNode()->Parent()->Name(), "2");
    for (engine::Node* child : children) {
        auto* item = child->GetComponent<LvItem>();
        // Below the saved level a node is finished, on it current, above it locked.
        EXPECT_EQ(item->State(), item->mLv < 19    ? State::Over
                                 : item->mLv == 19 ? State::Ing
                                                   : State::No)
            << item->mLv;
        EXPECT_EQ(item->goPoint->ActiveSelf(), item->mLv == 19) << item->mLv;
    }
    EXPECT_EQ(Stars(NodeOf(map, 17)), (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(Stars(NodeOf(map, 18)), (std::vector<int>{1, 0, 0}));
    // The scene has no built atlases; the fruit badge's atlas is checked against the build below.
    std::vector<std::string> problems = engine::Problems::All();
    // Removes just this exact message, so any other problem still fails the check below.
    std::erase(problems, "Missing asset atlases/fruit: no atlas file atlases/fruit.json");
    EXPECT_EQ(problems, std::vector<std::string>{});
}

TEST_F(LevelMapTest, EveryPictureAndEveryNewFruitIsAnAtlasFrame) {
    const char* build = std::getenv("TJ_BUILD_DIR");
    // The frames can be compared only with atlases that have been built, so the test is skipped
    // when no build is named.
    if (!build) GTEST_SKIP() << "TJ_BUILD_DIR names the build with the atlases";
    std::set<std::string> sprites;
    test_support::CollectTemplateSprites(kSource / "assets/templates/windows",
                                         {"map/ui_map", "map/lv_item", "map/package_1", "map/package_2"},
                                         sprites);
    // A lower bound, because an empty set would have no missing frames and the last check would
    // then pass without testing anything.
    EXPECT_GT(sprites.size(), 10u);
    // The shipped level table's new fruit, as the badge names them.
    ConfigManager::I().mCsvLevel.clear();
    // Fills the table with the shipped rows in place of the forty made in SetUp, which were
    // cleared first so that the two do not mix.
    ConfigManager::I().Init();
    // More than the forty test rows, which shows that the shipped table was really read.
    ASSERT_GT(ConfigManager::I().mCsvLevel.size(), 100u);
    int fruits = 0;
    for (int level = 0; level < static_cast<int>(ConfigManager::I().mCsvLevel.size()); ++level) {
        // Most of the work is for rows that name a fruit; a row without one has no badge and needs
        // no picture.
        if (ConfigManager::I().mCsvLevel[static_cast<size_t>(level)].newFruit.empty()) continue;
        const int fruit = LvItem::NewFruitOf(level);
        // An unreadable entry gives -1, so this also catches a misspelt fruit in the shipped
        // table.
        EXPECT_GE(fruit, 0) << "level " << level + 1;
        // The badge takes its frame from the fruit atlas by number, so fruit 401 becomes
        // fruit/401.
        sprites.insert("fruit/" + std::to_string(fruit));
        ++fruits;
    }
    // Guards against a table whose fruit column came out empty, which would let the loop pass with
    // nothing checked.
    EXPECT_GT(fruits, 5);
    EXPECT_EQ(test_support::MissingAtlasFrames(sprites, build), std::vector<std::string>{});
}

TEST_F(LevelMapTest, NodesShowStateStarsAndTheNewFruitBadge) {
    SetSaved(22);
    SetStars(20, 2);
    LvItem* item = LoneNode();
    ASSERT_NE(item, nullptr);
    // fruit is compared only when badge is true; -1 marks the cases without one.
    struct Case {
        int level;
        State state;
        std::vector<int> stars;
        bool badge, lock;
        int fruit;
    };
    // The saved level is 22, so 20 and 21 are finished and 24 and 120 are locked. The badges come
    // from the rows filled in SetUp: 20 has fruit 401, 22 has 203 and 21 has none.
    const Case cases[] = {{20, State::Over, {1, 1, 0}, true, false, 401},
                          {22, State::Ing, {0, 0, 0}, true, false, 203},
                          {21, State::Over, {0, 0, 0}, false, false, -1},
                          {24, State::No, {0, 0, 0}, false, false, -1},    // an unreadable fruit id
                          {120, State::No, {0, 0, 0}, false, false, -1}};  // past the table
    for (const Case& c : cases) {
        // The same node is reused for each case, as in a scrolling list, so leftovers show up:
        // level 21 comes right after 22 and must hide the badge that 22 turned on.
        item->Refresh(c.level);
        EXPECT_EQ(item->State(), c.state) << c.level;
        // The frames of the state picture are in the order of the enum, so its value is the frame
        // index.
        EXPECT_EQ(item->fiItemState->Index(), static_cast<int>(c.state)) << c.level;
        EXPECT_EQ(Stars(item), c.stars) << c.level;
        EXPECT_EQ(item->goNewFruit->ActiveSelf(), c.badge) << c.level;
        if (c.badge) EXPECT_EQ(item->afFruit->FrameName(), std::to_string(c.fruit)) << c.level;
        if (c.badge) EXPECT_EQ(item->goLock->ActiveSelf(), c.lock) << c.level;
    }
    // A locked level's badge carries the lock.
    SetSaved(10);
    // Level 22 was current a moment ago; with the saved level at 10 it is locked while its fruit
    // stays the same.
    item->Refresh(22);
    EXPECT_TRUE(item->goNewFruit->ActiveSelf());
    EXPECT_TRUE(item->goLock->ActiveSelf());

    // Only the current node pulses; a node that stops being current stops and stands at rest.
    engine::Node* look = item->fiItemState->GetNode();
    // The saved level is 10 now, so this makes the node the current one and starts the pulse.
    item->Refresh(10);
    Seconds(0.5);
    EXPECT_TRUE(engine::tween::IsTweening(engine::TweenId(look)));
    // Half a second into the pulse the picture must be visibly larger than at rest, so a tween
    // that is registered but moves nothing would fail here.
    EXPECT_GT(look->LocalScale().x, 1.01f);
    // No time passes after this call, so Refresh itself has to end the tween and put the scale
    // back to 1. Otherwise a reused node would stay at whatever size the pulse had reached.
    item->Refresh(9);
    EXPECT_FALSE(engine::tween::IsTweening(engine::TweenId(look)));
    EXPECT_FLOAT_EQ(look->LocalScale().x, 1.f);
    EXPECT_FALSE(item->goPoint->ActiveSelf());
    EXPECT_FALSE(item->psWater->ActiveSelf());
}

TEST_F(LevelMapTest, LockedNodeToastsAndUnlockedNodeOrPlayStartsAndClosesTheMap) {
    SetSaved(19);
    UIMap* map = OpenMap();
    ASSERT_NE(map, nullptr);
    // Lets the opening motion end before nodes are looked up and pressed.
    Seconds(1);
    // A level that none of the presses below asks for, so it shows whether a press changed the
    // level to play.
    GameData::I().SetLv(5);

    // Level 20 is the first one past the saved 19, the nearest locked node.
    NodeOf(map, 20)->lvbtn->onClick.Invoke();
    // Gives the toast a moment to come out of the pool and show its text.
    Seconds(0.1);
    EXPECT_EQ(Toast(), KluvUtils::I18n::I18N::I().GetValue(LvItem::kLockedTipKey));
    // The check above could also hold if the word were missing and both sides fell back alike; the
    // plain English text rules that out.
    EXPECT_EQ(Toast(), "This level is still locked, keep playing!");
    EXPECT_EQ(*starts, 0);
    EXPECT_EQ(GameData::I().lv(), 5);
    EXPECT_TRUE(map->GetNode()->ActiveSelf());

    // An earlier, finished level can be played again. The start is posted, the level set and the
    // map closed within the click, as no time passes before the checks.
    NodeOf(map, 17)->lvbtn->onClick.Invoke();
    EXPECT_EQ(*starts, 1);
    EXPECT_EQ(GameData::I().lv(), 17);
    EXPECT_FALSE(map->GetNode()->ActiveSelf()) << "a level start leaves the map open";

    // Opened again, the play button starts the saved level.
    map->GetNode()->SetActive(true);
    // Showing the node again is not enough: Init is what reads the saved level and scrolls to it.
    map->Init();
    Seconds(1);
    map->btnGame->onClick.Invoke();
    EXPECT_EQ(*starts, 2);
    // The button goes by the saved level 19, not by the 17 that was started last.
    EXPECT_EQ(GameData::I().lv(), 19);
    EXPECT_FALSE(map->GetNode()->ActiveSelf());
}

TEST_F(LevelMapTest, SignInOpensOnceByItselfAndTheTaskButtonKeepsItsCooldown) {
    SignInManager& signIn = SignInManager::I();
    // True means the sign-in has yet to open by itself in this run; the map sets it to false once
    // it has done so. Both flags live in a singleton, so the test sets them before the map reads
    // them.
    signIn.AlreadyShowSignIn = true;
    signIn.mIsSignedToday = false;
    UIMap* map = OpenMap();
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(map->signinPoint->GetNode()->ActiveSelf()) << "no red point on an open sign-in";
    EXPECT_FALSE(manager->IsWindowOpen<UIGameSignIn>()) << "the sign-in opened before its delay";
    // Long enough for the delay after Init to run out.
    Seconds(0.3);
    EXPECT_TRUE(manager->IsWindowOpen<UIGameSignIn>());
    EXPECT_FALSE(signIn.AlreadyShowSignIn);
    manager->GetWindow<UIGameSignIn>(true)->Close();
    // Waits for the closing motion, after which the window counts as closed.
    Seconds(1);
    ASSERT_FALSE(manager->IsWindowOpen<UIGameSignIn>());
    // It opens by itself only once a run; the button opens it again.
    map->GetNode()->SetActive(false);
    map->GetNode()->SetActive(true);
    map->Init();
    // Longer than the 0.3 s that sufficed the first time, so a window that stays shut is not
    // merely late.
    Seconds(0.5);
    EXPECT_FALSE(manager->IsWindowOpen<UIGameSignIn>());
    map->btnSignin->onClick.Invoke();
    EXPECT_TRUE(manager->IsWindowOpen<UIGameSignIn>());
    manager->GetWindow<UIGameSignIn>(true)->Close();
    Seconds(1);

    // Signed today: no red point.
    signIn.mIsSignedToday = true;
    // The point is redrawn on this event, so changing the flag has to be followed by a post.
    GlobalEvent::Dispatcher(GlobalEvents::RefreshRedPoint);
    EXPECT_FALSE(map->signinPoint->GetNode()->ActiveSelf());

    // A second press inside the cool-down opens nothing; one after it does.
    map->btnTask->onClick.Invoke();
    ASSERT_TRUE(manager->IsWindowOpen<UIGameTask>());
    // Hidden directly instead of through Close, so no time passes and the next press falls within
    // the cool-down.
    manager->GetWindow<UIGameTask>(true)->GetNode()->SetActive(false);
    map->btnTask->onClick.Invoke();
    EXPECT_FALSE(manager->IsWindowOpen<UIGameTask>());
    // Just longer than the cool-down of 0.25 s.
    Seconds(0.3);
    map->btnTask->onClick.Invoke();
    EXPECT_TRUE(manager->IsWindowOpen<UIGameTask>());

    // With a top bar in the scene its cool-down rules.
    engine::Node* bar = engine::Node::Create("top");
    bar->SetParent(canvas, false);
    auto* top = bar->AddComponent<TopRoot>();
    // Two frames let the bar wake, so that the map can find it.
    Seconds(2.0 / 60);
    manager->GetWindow<UIGameTask>(true)->GetNode()->SetActive(false);
    // Any time left on the bar blocks the press, whatever the map's own timer says.
    top->NextClickBtnTime = 1;
    map->btnTask->onClick.Invoke();
    EXPECT_FALSE(manager->IsWindowOpen<UIGameTask>());
    // Only two frames have passed since the press that last opened the window, so the map's own
    // cool-down would still hold. That the next press works shows that the bar's timer is the one
    // consulted.
    top->NextClickBtnTime = 0;
    map->btnTask->onClick.Invoke();
    EXPECT_TRUE(manager->IsWindowOpen<UIGameTask>());
    // A press that goes through starts the cool-down on the bar, so the buttons sharing that timer
    // wait as well.
    EXPECT_FLOAT_EQ(top->NextClickBtnTime, 0.25f);
}

TEST_F(LevelMapTest, EdgeCasesOfTheListGiveNeutralResults) {
    // As many levels as the first item accounts for: one item, no level shown, and the content
    // rises past the list's end instead of dropping.
    SetSaved(0);
    engine::Node* node = engine::Instantiate("windows/map/ui_map", canvas->Find("map"));
    UIMap* map = node->GetComponent<UIMap>();
    // 1 + (1 - 1) / 8 = 1, so the list holds just the start item, which carries no level nodes.
    map->levelCount = 1;
    // The list is shorter than the view; unbounded, its content shows the rise alone.
    map->mPageListView->GetComponent<engine::ScrollRect>()->movementType =
        engine::ScrollRect::MovementType::Unrestricted;
    Seconds(2.0 / 60);
    map->Init();
    EXPECT_EQ(map->mPageListView->Count(), 1);
    EXPECT_EQ(NodeOf(map, 0), nullptr);
    // With no node for the saved level there is no position to report, and the zero vector stands
    // for that.
    EXPECT_EQ(map->GetNowLvPos(), glm::vec3(0));
    engine::Node* content = map->mPageListView->GetComponent<engine::ScrollRect>()->content.Get();
    // Taken before time moves, so the difference after a second is the whole rise of 150.
    const float opened = content->LocalPosition().y;
    Seconds(1);
    EXPECT_NEAR(content->LocalPosition().y, opened + 150.f, 1.f) << "the content does not rise";

    // An index outside the list leaves the cell alone.
    engine::Node* cell = engine::Node::Create("cell");
    cell->SetParent(canvas, false);
    // The list has one item, so -1 and 1 are the nearest indices on either side of the valid 0.
    // Both must return null before the cell is renamed or given a child.
    EXPECT_EQ(map->OmGetItemByIndex(cell, -1), nullptr);
    EXPECT_EQ(map->OmGetItemByIndex(cell, 1), nullptr);
    EXPECT_EQ(cell->ChildCount(), 0u);
    EXPECT_EQ(cell->Name(), "cell");

    // The start item's page holds no levels; refreshing it touches nothing.
    engine::Node* start = map->OmGetItemByIndex(cell, 0);
    ASSERT_NE(start, nullptr);
    // The name is the list index minus one, since index 0 is the start item and page 0 follows it.
    EXPECT_EQ(cell->Name(), "-1");
    start->GetComponent<Package>()->RefreshSelf();
    // Passing true counts inactive nodes too, so a hidden level node would also be noticed.
    EXPECT_EQ(start->GetComponentsInChildren<LvItem>(true).size(), 0u);
}

}  // namespace

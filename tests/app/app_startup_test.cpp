/*
 * Brings up the application on a started engine and compares what the owners hold in memory with
 * what reaches the preference store. The fixture starts the engine and registers the window
 * components but loads no records, so a test that needs them calls SceneManagerWakes first. From
 * there saving is driven by hand, through CheckSave for a save tick or StopEngine for a quit, and
 * the stored text or a reloaded record shows what was written. The last two tests need no
 * start-up: they cover the lookup of prop buttons and the shared model registry.
 */
#include <gtest/gtest.h>

#include "app/app.h"
#include "app/app_registration.h"
#include "app/config_manager.h"
#include "app/data_manager.h"
#include "app/game_data.h"
#include "app/game_data_manager.h"
#include "app/model_data_manager.h"
#include "app/node_record_ctrl.h"
#include "app/save_manager.h"
#include "app/time_record.h"
#include "home/sign_in_manager.h"
#include "home/task_manager.h"
#include "home/weekly_quest_manager.h"
#include "utils/kit_engine_fixture.h"

namespace {

class AppStartupTest : public KluvUtils::KitEngineTest {
protected:
    AppStartupTest() {
        // Climbs from this source file past app and tests to the directory that holds assets. The
        // root is added before StartEngine so that it is already in the list when the engine
        // starts.
        extraRoots.push_back(std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() /
                             "assets");
        StartEngine();
        RegisterAppWindowComponents();
    }
    /// What a scene manager does when it wakes.
    static void SceneManagerWakes() {
        // The guard makes a wake after the first one do nothing, so a later scene keeps the values
        // already in memory.
        if (!App::isInit) App::Init();
    }
    std::string Stored(const char* key) const { return prefs->GetString(key); }
};

TEST_F(AppStartupTest, StartUpRunsOnceAndLeavesTheOwnersLoaded) {
    SceneManagerWakes();
    EXPECT_TRUE(App::isInit);
    EXPECT_FALSE(App::ConfigManager().mCsvLevel.empty());
    // The first start-up gave the starter props and is a new game day; the chain lowers the flag.
    EXPECT_FALSE(App::DataManager().isFirstGame());
    // Still dirty, because start-up changed the record and no save tick has run yet.
    EXPECT_TRUE(App::DataManager().mIsDirty);
    EXPECT_FALSE(App::TimeRecord().IsNewDay);
    // The game data holds the level modulo 200, so level 205 would appear there as 5.
    EXPECT_EQ(App::GameData().mLv, App::DataManager().Lv() % 200);
    // The weekly quests were built from the configuration tables loaded before them.
    EXPECT_FALSE(App::QuestManager().AllTaskID.empty());
    EXPECT_FALSE(App::QuestManager().Data().curQuestIdList.empty());

    // The count is changed in memory only, so a repeated load would show up as a different number.
    App::DataManager().SetCoinsNum(42);
    SceneManagerWakes();  // the second scene: nothing is loaded again
    EXPECT_EQ(App::DataManager().coinsNum(), 42);
    EXPECT_EQ(App::UIManager(), nullptr);
    EXPECT_EQ(App::EasyPoolMgr(), nullptr);
}

TEST_F(AppStartupTest, SaveTickWritesDirtyRecordsOnly) {
    SceneManagerWakes();
    // This tick writes what start-up left dirty and lowers the flags, which gives the rest of the
    // test a clean baseline.
    App::GameDataManager().CheckSave();
    EXPECT_FALSE(App::DataManager().mIsDirty);
    EXPECT_FALSE(App::TimeRecord().mIsDirty);
    const std::string player = Stored("GAMEDataSave");
    ASSERT_FALSE(player.empty());
    ASSERT_FALSE(Stored("TimeTimeData").empty());
    // The first game day resets the sign-in and the daily tasks, so their records were written too.
    EXPECT_FALSE(Stored("SignInManagerSignData").empty());
    EXPECT_FALSE(Stored("TaskManagerTaskData").empty());

    // Nothing dirty: what is stored stays as it is, even when somebody else changed it.
    prefs->SetString("GAMEDataSave", "{}");
    App::GameDataManager().CheckSave();
    EXPECT_EQ(Stored("GAMEDataSave"), "{}");

    App::DataManager().SetCoinsNum(7);
    App::GameDataManager().CheckSave();
    DataSave reloaded;
    // The name GAME and the type name DataSave together give the stored key GAMEDataSave, so this
    // reads the text that the tick has just written over the braces.
    ASSERT_TRUE(SaveManager::I().Load("GAME", reloaded));
    EXPECT_EQ(reloaded.coinsNum, 7);
}

TEST_F(AppStartupTest, QuitWritesTheLastFramesChanges) {
    SceneManagerWakes();
    // Saves everything first, so the coins and the quest progress changed below are left for the
    // quit to write.
    App::GameDataManager().CheckSave();
    App::DataManager().SetCoinsNum(1234);
    App::QuestManager().AddQuestProgress("pass_level", 1);
    StopEngine();  // no save tick ran after the changes
    // Started again without App::Init, so both records come straight from the store and not from
    // owners that loaded them.
    StartEngine();
    DataSave stored;
    ASSERT_TRUE(SaveManager::I().Load("GAME", stored));
    EXPECT_EQ(stored.coinsNum, 1234);
    QuestData quests;
    ASSERT_TRUE(SaveManager::I().Load("WeeklyQuest", quests));
    EXPECT_NE(engine::ToJson(quests).dump().find("pass_level"), std::string::npos);
}

TEST_F(AppStartupTest, OwnersThatNeverLoadedDoNotOverwriteTheStore) {
    prefs->SetString("GAMEDataSave", R"({"coinsNum": 900, "isFirstGame": false})");
    // A change made to a record that was never loaded (no start-up ran).
    DataManager::I().SetCoinsNum(1);
    // The tick and the quit are both tried, and then the engine stop. The count of 1 must reach
    // the store through none of them, or the 900 coins would be lost.
    GameDataManager::I().CheckSave();
    GameDataManager::I().SaveAtQuit();
    StopEngine();
    EXPECT_EQ(prefs->GetString("GAMEDataSave"), R"({"coinsNum": 900, "isFirstGame": false})");
}

TEST_F(AppStartupTest, PropButtonsOfTheHudByToolProp) {
    engine::Node* root = engine::Node::Create("props");
    for (int i = 0; i < 5; ++i) engine::Node::Create("prop" + std::to_string(i), root);
    NodeRecordCtrl& nodes = App::NodeRecordCtrl();
    EXPECT_EQ(nodes.GetUIPropItemRoot(E_PropType::CandyJar), nullptr);  // no HUD yet
    nodes.goUIPropItemRoot = root;
    struct Case {
        E_PropType type;
        const char* child;  // null: none
    };
    // Three types have a button, and prop1 and prop3 are not the answer to any case here. A type
    // without a button, or a number such as -3 cast to the enumeration, gives null.
    for (auto [type, child] : {Case{E_PropType::GoldenShovel, "prop0"},
                               {E_PropType::Blender, "prop2"},
                               {E_PropType::CandyJar, "prop4"},
                               {E_PropType::Rainbow, nullptr},
                               {E_PropType::RainbowBean, nullptr},
                               {static_cast<E_PropType>(-3), nullptr}}) {
        engine::Node* found = nodes.GetUIPropItemRoot(type);
        // Null on either side becomes the word none, so one comparison covers both outcomes and a
        // failure prints the child's name.
        EXPECT_EQ(found ? found->Name() : std::string("none"), child ? child : "none")
            << static_cast<int>(type);
    }
    // Child 4 is prop4, the button of CandyJar. With the HUD root still set, its lookup must now
    // give null and not the destroyed node.
    engine::DestroyImmediate(root->GetChild(4));
    EXPECT_EQ(nodes.GetUIPropItemRoot(E_PropType::CandyJar), nullptr);
}

// Two unrelated model types are needed so that one can be requested under a key that holds the
// other.
struct HouseModel : IModelData {
    int inits = 0;
    void Init() override { ++inits; }
};
struct ShopModel : IModelData {
    void Init() override {}
};

TEST_F(AppStartupTest, ModelRegistryMakesOnceAndRefusesAWrongType) {
    auto first = ModelDataManager::GetModel<HouseModel>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(ModelDataManager::GetModel<HouseModel>(), first);
    // Adding without a key lands on the same entry as the GetModel call without a key. That entry
    // is taken, so the new object is not used and the first one stays.
    ModelDataManager::AddModel<HouseModel>(std::nullopt, std::make_shared<HouseModel>());
    EXPECT_EQ(ModelDataManager::GetModel<HouseModel>(), first);
    ModelDataManager::AddModel<ShopModel>("shared");
    // The key holds a ShopModel, so asking for a HouseModel gives null instead of a pointer of the
    // wrong type.
    EXPECT_EQ(ModelDataManager::GetModel<HouseModel>("shared"), nullptr);
    // Removes by type and leaves the ShopModel under its key, which is why one entry remains for
    // DeleteModel.
    ModelDataManager::DeleteAllModel<HouseModel>();
    EXPECT_EQ(ModelDataManager::uiModels.size(), 1u);
    ModelDataManager::DeleteModel("shared");
    EXPECT_TRUE(ModelDataManager::uiModels.empty());
}

}  // namespace

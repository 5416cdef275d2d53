/*
 * Loads configuration tables through ConfigManager and checks both the reading rules and the
 * content that ships with the game. Some tests use the assets directory and ask whether its rows
 * make levels that can be won and effects that can be shown. Others write a small table root with
 * inline rows, so that an expected value can be traced to its row. Both kinds keep the same order:
 * put the tables in place, start the engine, then call Init. Faults met while loading are
 * collected in engine::Problems, which the tests read afterwards. A few checks concern values
 * built into the manager and load no tables.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <functional>
#include <numeric>
#include <set>

#include "app/config_manager.h"
#include "utils/csv/csv_helper.h"
#include "utils/kit_engine_fixture.h"

namespace {

class ConfigTablesTest : public KluvUtils::KitEngineTest {
protected:
    /// A table root whose tables are given inline, so each case shows its own rows.
    void StartWithTables(const std::vector<std::pair<std::string, std::string>>& tables) {
        // The tables form an array of name and text pairs, not an object keyed by name. That keeps
        // their order and allows two entries with one name, which the test of repeated tables
        // needs.
        nlohmann::ordered_json root{{"textAssets", nlohmann::ordered_json::array()}};
        for (const auto& [name, text] : tables)
            root["textAssets"].push_back({{"name", name}, {"text", text}});
        // The root has to be on disk before Init, which reads the tables from it.
        Write("CsvLoader/CSVRoot/CSVRoot.json", root.dump());
        StartEngine();
        ConfigManager::I().Init();
    }
    void StartWithShippedTables() {
        // This source file lies in tests/app, so three steps up lead to the directory that holds
        // assets.
        extraRoots.push_back(std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() /
                             "assets");
        StartEngine();
        ConfigManager::I().Init();
    }
    static std::string Table(std::string header, std::string types, std::vector<std::string> rows) {
        std::string text = header + "\n" + types + "\n";
        for (auto& row : rows) text += row + "\n";
        return text;
    }
};

// "a_b,c_d" with whole numbers on both sides of every pair.
std::vector<std::pair<int, int>> Pairs(const std::string& text) {
    // The result is all or nothing: one entry that is not two whole numbers empties it, so a
    // caller that demands at least one pair also rejects malformed text. For example 101_5,201_3
    // gives (101, 5) and (201, 3), while 101_5 followed by a lone comma gives nothing.
    std::vector<std::pair<int, int>> pairs;
    size_t start = 0;
    // Equality is allowed so that an empty entry after a last comma is still seen and refused.
    // After an entry without a comma, start is one past the size and the loop ends.
    while (start <= text.size()) {
        size_t comma = text.find(',', start);
        if (comma == std::string::npos) comma = text.size();
        const std::string entry = text.substr(start, comma - start);
        const size_t bar = entry.find('_');
        int a = 0, b = 0;
        if (bar == std::string::npos) return {};
        auto r1 = std::from_chars(entry.data(), entry.data() + bar, a);
        auto r2 = std::from_chars(entry.data() + bar + 1, entry.data() + entry.size(), b);
        // from_chars reports no error when it stops early, so the end pointer is checked as well.
        // In 101_5x the second number would read as 5, but the pointer stops at the x and the text
        // is refused.
        if (r1.ec != std::errc() || r1.ptr != entry.data() + bar || r2.ec != std::errc() ||
            r2.ptr != entry.data() + entry.size())
            return {};
        pairs.emplace_back(a, b);
        start = comma + 1;
    }
    return pairs;
}

TEST_F(ConfigTablesTest, ShippedTablesLoadCleanAndArePlayable) {
    StartWithShippedTables();
    // The text after the check is evaluated only on failure, so front is not called on an empty
    // list.
    EXPECT_TRUE(engine::Problems::All().empty()) << engine::Problems::All().front();
    const auto& levels = ConfigManager::I().mCsvLevel;
    ASSERT_GE(levels.size(), 3u);
    for (const auto& level : levels) {
        // An order pairs a fruit type with a count, and a spawn pairs a type with a weight. Text
        // that cannot be read gives no pairs and fails the lower bounds checked next.
        auto orders = Pairs(level.juiceInfo);
        auto spawns = Pairs(level.fruits);
        EXPECT_TRUE(orders.size() >= 1 && orders.size() <= 3)
            << "level " << level.id << ": " << level.juiceInfo;
        EXPECT_TRUE(!spawns.empty() && spawns.size() <= 5) << "level " << level.id << ": " << level.fruits;
        // Every ordered fruit must be spawned, or the level cannot be won.
        for (auto [type, count] : orders) {
            EXPECT_GT(count, 0);
            EXPECT_TRUE(std::any_of(spawns.begin(), spawns.end(), [&](auto s) { return s.first == type; }))
                << "level " << level.id << " orders " << type << " but never spawns it";
        }
        // Either column may be left empty. Where it is filled, the second number of a pair is a
        // percentage.
        for (const std::string* drops : {&level.magicBottle, &level.barrierJuicer})
            if (!drops->empty())
                for (auto [type, percent] : Pairs(*drops))
                    EXPECT_TRUE(percent >= 0 && percent <= 100) << type;
    }

    std::set<int> groups;
    for (const auto& task : ConfigManager::GetAllTaskData()) {
        EXPECT_TRUE(task.taskType >= 1 && task.taskType <= 5) << task.id;
        EXPECT_GT(task.needNum, 0) << task.id;
        // The set keeps a repeated refreshType once, so the size checked below is the number of
        // different groups and not of tasks.
        groups.insert(task.refreshType);
    }
    EXPECT_GE(groups.size(), 5u);
    EXPECT_EQ(ConfigManager::TaskDataCount(), static_cast<int>(ConfigManager::GetAllTaskData().size()));

    std::set<std::string> keys;
    std::vector<int> awards;
    for (const auto& quest : ConfigManager::GetAllQuestData()) {
        keys.insert(quest.questType);
        EXPECT_EQ(quest.awardType, "liveness");
        EXPECT_GT(quest.needNum, 0);
        awards.push_back(quest.awardNum);
    }
    // Comparing whole sets works in both directions: a quest type that is absent from the table
    // fails, and so does one that is not listed here.
    EXPECT_EQ(keys, (std::set<std::string>{"destroy_food", "finish_one_order", "pass_level", "break_ice",
                                           "break_lunch_box", "use_prop"}));
    // A week draws nine quests at random: even the nine poorest must fill the liveness bar.
    ASSERT_GE(awards.size(), 9u);
    // In ascending order the first nine awards have the smallest sum that nine quests can give.
    // The 100 they must reach is also the highest step of WeeklyGiftRewards.
    std::sort(awards.begin(), awards.end());
    EXPECT_GE(std::accumulate(awards.begin(), awards.begin() + 9, 0), 100);

    // Whole-number division finds the last id of the family: 301 / 100 * 100 + 99 is 399. The
    // first fruit of a family must therefore show the same effect as the family's last id.
    for (int id : {101, 201, 301, 401, 501})
        EXPECT_EQ(ConfigManager::GetFruitEffect(id), ConfigManager::GetFruitEffect(id / 100 * 100 + 99));
    EXPECT_FALSE(ConfigManager::GetAllBuildingHouseSlotKeys().empty());
}

// A collected fruit that no order wants plays its juice effect from the game scene's pools; an
// effect name without a pool would show nothing at all.
TEST_F(ConfigTablesTest, JuiceEffectOfEverySpawnedFruitHasAPoolInTheGameScene) {
    StartWithShippedTables();
    std::set<std::string> pools;
    // The walk calls itself, which a lambda held by auto could not do by name, so it is stored in
    // a std::function and captures itself by reference.
    std::function<void(const nlohmann::ordered_json&)> visit = [&](const nlohmann::ordered_json& node) {
        if (node.is_array())
            for (const auto& item : node) visit(item);
        if (!node.is_object()) return;
        // A pool counts only as a direct child of the node with EasyPoolMgr; the same component
        // elsewhere in the scene is passed over.
        if (node.contains("EasyPoolMgr") && node.contains("children"))
            for (const auto& child : node["children"])
                if (child.contains("BhvEasyPool")) pools.insert(child.value("name", ""));
        // Every value is visited, so the manager is found at any depth. Plain numbers and texts
        // end the walk at the object check above.
        for (const auto& [key, value] : node.items()) visit(value);
    };
    // The scene is read as plain JSON from disk, so no scene has to be loaded and none of its
    // components have to be registered.
    std::ifstream scene(std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() /
                        "assets/scenes/Game.json");
    ASSERT_TRUE(scene) << "the game scene";
    visit(nlohmann::ordered_json::parse(scene));
    // Stops here when no pool was recognised, instead of reporting a failure for one fruit after
    // another.
    ASSERT_FALSE(pools.empty());

    std::set<int> spawned;
    for (const auto& level : ConfigManager::I().mCsvLevel)
        for (auto [type, weight] : Pairs(level.fruits)) spawned.insert(type);
    // With no fruits the loop below would pass without having checked anything.
    ASSERT_FALSE(spawned.empty());
    for (int type : spawned)
        EXPECT_TRUE(pools.contains(ConfigManager::GetFruitEffect(type)))
            << "fruit " << type << " plays " << ConfigManager::GetFruitEffect(type);
    // The families' fallbacks too, for a fruit added without its own row.
    for (int type : {199, 299, 399, 499, 599, 699})
        EXPECT_TRUE(pools.contains(ConfigManager::GetFruitEffect(type)))
            << ConfigManager::GetFruitEffect(type);
}

TEST_F(ConfigTablesTest, FirstTableOfANameWinsAndLevelsAreLookedUpByRow) {
    const std::string levelHead = "id,themeId,difficult,juiceInfo,fruits";
    const std::string levelTypes = "int,int,int,string,string";
    // Both tables are called CSVLevel. The row with id 9 belongs to the second, and none of its
    // values may appear.
    StartWithTables(
        {{"CSVLevel", Table(levelHead, levelTypes, {"1,1,0,\"101_5\",101_100", "2,4,1,201_5,201_100"})},
         {"CSVLevel", Table(levelHead, levelTypes, {"9,9,9,x,x"})}});
    const ConfigManager& config = ConfigManager::I();
    ASSERT_EQ(config.mCsvLevel.size(), 2u);
    struct Case {
        int lv;
        int id;  // 0: no row
    };
    // The level is a row index counted from 0 and not an id: 0 finds the row with id 1. With two
    // rows, index 2 is already past the end and gives null, as a negative one does.
    for (auto [lv, id] : {Case{0, 1}, {1, 2}, {2, 0}, {-1, 0}, {666666, 0}}) {
        const auto* row = config.GetTargetLevelConfig(lv);
        EXPECT_EQ(row ? row->id : 0, id) << lv;
    }
    EXPECT_EQ(config.GetTargetLevelConfig(1)->themeId, 4);
    // This count does not follow the two loaded rows, so a level below it can still have no row
    // and the lookup result needs a null check.
    EXPECT_EQ(config.LevelCount(), 666666);
}

TEST_F(ConfigTablesTest, FruitEffectByRowThenByFamily) {
    // Id 101 appears twice, and the first row decides. Id 302 has its own row, which takes
    // precedence over the effect of its family.
    StartWithTables(
        {{"CSVFruitEffect", Table("id,effect", "int,string",
                                  {"101,Drops_Juice_Red", "101,Drops_Juice_Second", "302,Special"})}});
    struct Case {
        int id;
        const char* effect;
    };
    // An id without a row takes the effect of its hundred: 150 gets orange, 250 pink, 399 green.
    // The ids 50, 650 and -150 lie outside the families of 100 to 500 and fall back to white.
    for (auto [id, effect] : {Case{101, "Drops_Juice_Red"},
                              {302, "Special"},
                              {150, "Drops_Juice_Orange"},
                              {250, "Drops_Juice_Pink"},
                              {399, "Drops_Juice_Green"},
                              {401, "Drops_Juice_Blue"},
                              {599, "Drops_Juice_Chocolate"},
                              {50, "Drops_Juice_White"},
                              {650, "Drops_Juice_White"},
                              {-150, "Drops_Juice_White"}})
        EXPECT_EQ(ConfigManager::GetFruitEffect(id), effect) << id;
    // The list keeps all three rows, while the dictionary is keyed by id and holds 101 and 302
    // once each.
    EXPECT_EQ(ConfigManager::fruitList.size(), 3u);
    EXPECT_EQ(ConfigManager::fruitDic.size(), 2u);
}

TEST_F(ConfigTablesTest, PropUnlockLevels) {
    struct Case {
        int prop;
        int level;
    };
    // The numbers 9 and 15 lie just outside the props that have an unlock level. They give 0, as
    // other unknown props do. No table is loaded, so the levels do not come from one.
    for (auto [prop, level] :
         {Case{10, 1}, {11, 3}, {12, 5}, {13, 7}, {14, 10}, {9, 0}, {15, 0}, {-1, 0}, {0, 0}})
        EXPECT_EQ(ConfigManager::GetPropUnlockLevel(prop), level) << prop;
}

TEST_F(ConfigTablesTest, HouseSlotsInFirstRowOrderAndRowsBySlot) {
    // Slot A returns in the third row but keeps its first place in the key list. The last row
    // leaves its slot blank and is listed as FANGZI, not under an empty key.
    StartWithTables(
        {{"CSVHouseInfo", Table("id,slotKey,styleId,costValue", "int,string,int,int",
                                {"1,A,1,100", "2,B,1,200", "3,A,2,300", "4,C,1,400", "5,,1,500"})}});
    EXPECT_EQ(ConfigManager::GetAllBuildingHouseSlotKeys(),
              (std::vector<std::string>{"A", "B", "C", "FANGZI"}));
    // The rows of one slot keep their table order, so the costs 100 and 300 come from rows 1 and
    // 3.
    auto rowsOfA = ConfigManager::GetBuildingHouseInfoList("A");
    ASSERT_EQ(rowsOfA.size(), 2u);
    EXPECT_EQ(rowsOfA[0].costValue, 100);
    EXPECT_EQ(rowsOfA[1].costValue, 300);
    // A column the table lacks keeps the record's default.
    EXPECT_EQ(rowsOfA[0].costType, "coin");
    EXPECT_EQ(rowsOfA[0].icon, "default");
    // Slot keys are compared with regard to case, and an unknown key gives an empty list.
    EXPECT_TRUE(ConfigManager::GetBuildingHouseInfoList("a").empty());
}

TEST_F(ConfigTablesTest, BadCellIsReportedWithTableRowAndColumnAndKeepsDefault) {
    // The word lots cannot be read as a number. The row is kept all the same, and only its needNum
    // stays at the default of -1.
    StartWithTables({{"CSVQuest", Table("id,questType,needNum", "int,string,int",
                                        {"1,pass_level,5", "2,use_prop,lots"})}});
    ASSERT_EQ(ConfigManager::GetAllQuestData().size(), 2u);
    EXPECT_EQ(ConfigManager::GetAllQuestData()[1].needNum, -1);
    EXPECT_EQ(ConfigManager::GetAllQuestData()[1].awardType, "liveness");
    const auto& problems = engine::Problems::All();
    EXPECT_TRUE(std::any_of(problems.begin(), problems.end(), [](const std::string& p) {
        return p.find("CSVQuest") != std::string::npos && p.find("row:3") != std::string::npos &&
               p.find("needNum") != std::string::npos;
    })) << ::testing::PrintToString(problems);
    // The tables that are missing altogether are named too.
    EXPECT_TRUE(std::any_of(problems.begin(), problems.end(),
                            [](const std::string& p) { return p == "Table CSVLevel is missing"; }));
}

TEST_F(ConfigTablesTest, ADamagedTableIsReportedByNameAndLineAndGivesTheRowsItHas) {
    const std::string head = "id,questType,needNum", types = "int,string,int";
    // The report is the complete expected message, and rows is how many records are still loaded
    // in spite of the damage.
    struct Case {
        std::string text;
        std::string report;
        size_t rows;
    };
    const Case cases[] = {
        {Table(head, types, {"1,pass_level,5", "2,use_prop", "3,use_prop,2"}),
         "Table CSVQuest is damaged: line 4 has 2 cells where the first line has 3", 3},
        // A stray quote joins the rest of the text into one cell.
        {Table(head, types, {"1,pass_\"level,5", "2,use_prop,1"}),
         "Table CSVQuest is damaged: line 3 has 2 cells where the first line has 3; a quote on line 3 is "
         "never "
         "closed, which joins the rest into one cell",
         1},
        {head + "\n" + types + "\n", "Table CSVQuest has no rows below its column names and types", 0},
        // An entry of the root with nothing to read is no table.
        {"", "Table CSVQuest has neither a path nor a text in the table root CsvLoader/CSVRoot/CSVRoot", 0},
    };
    for (const Case& c : cases) {
        // Problems would carry over from one case to the next, so each case stops the engine and
        // clears the list. On the first pass no engine has been started yet, and the stop has to
        // accept that.
        StopEngine();
        engine::Problems::Clear();
        StartWithTables({{"CSVQuest", c.text}});
        EXPECT_EQ(ConfigManager::GetAllQuestData().size(), c.rows) << c.text;
        const auto& problems = engine::Problems::All();
        // Exactly one is demanded, so a report given twice fails like one that is absent. The list
        // as a whole is not compared, because the tables left out of the root are reported in it
        // too.
        EXPECT_EQ(std::count(problems.begin(), problems.end(), c.report), 1)
            << c.text << ::testing::PrintToString(problems);
    }
}

TEST_F(ConfigTablesTest, MissingRootLeavesEmptyTablesAndSaysSo) {
    // Neither an inline root nor the assets directory is set up. Init must still return, leaving
    // empty tables, null lookups and at least one problem on record.
    StartEngine();
    ConfigManager::I().Init();
    EXPECT_TRUE(ConfigManager::I().mCsvLevel.empty());
    EXPECT_EQ(ConfigManager::I().GetTargetLevelConfig(0), nullptr);
    EXPECT_EQ(ConfigManager::TaskDataCount(), 0);
    EXPECT_FALSE(engine::Problems::All().empty());
}

TEST_F(ConfigTablesTest, StaticTuning) {
    EXPECT_TRUE(ConfigManager::IsNoAdMode);
    EXPECT_EQ(ConfigManager::FreeGiftRewardCoin, 1000);
    EXPECT_EQ(ConfigManager::FreeGiftTime, 30000);
    // The rewards are copied into plain pairs of games and coins, which compares the steps and
    // their order at once and prints readable numbers on failure.
    std::vector<std::pair<int, int>> daily;
    for (const auto& [games, slot] : ConfigManager::DailyCodsAndReward) {
        EXPECT_EQ(slot.itemType, "coin");
        daily.emplace_back(games, slot.count);
    }
    EXPECT_EQ(daily, (std::vector<std::pair<int, int>>{{1, 500}, {3, 1000}, {5, 3000}, {10, 5000}}));
    std::vector<std::pair<int, int>> weekly;
    for (const auto& [liveness, slots] : ConfigManager::WeeklyGiftRewards) {
        // Stops before slots[0] is read if a step has no reward, and also makes sure that no
        // second reward goes unnoticed.
        ASSERT_EQ(slots.size(), 1u);
        weekly.emplace_back(liveness, slots[0].count);
    }
    EXPECT_EQ(weekly, (std::vector<std::pair<int, int>>{{30, 1000}, {60, 2500}, {100, 5000}}));
}

}  // namespace

// The shipped level table against its layouts: every row playable as written, the first thirty
// levels bringing one new thing at a time, and the spread of layouts the game promises.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/config_manager.h"
#include "utils/csv/csv_helper.h"

namespace {

using Json = nlohmann::ordered_json;
using KluvUtils::EasyCSV::CSVLevel;

// Three steps up from this source file lead out of tests/level to the project's root, so the tests
// find the assets whatever directory they are started from.
std::filesystem::path Assets() {
    return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "assets";
}

// A file that cannot be opened gives an empty string and no error, so callers have to check for
// that where it matters.
std::string Read(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

/// "101_30,203_12" as (type id, number) pairs.
std::vector<std::pair<int, int>> Pairs(const std::string& text) {
    // An empty text gives an empty list, which suits optional columns such as barrierJuicer. An
    // entry that does not start with a number makes stoi throw, so a broken cell fails the test.
    std::vector<std::pair<int, int>> pairs;
    std::istringstream in(text);
    std::string entry;
    while (std::getline(in, entry, ',')) {
        const size_t cut = entry.find('_');
        pairs.emplace_back(std::stoi(entry.substr(0, cut)), std::stoi(entry.substr(cut + 1)));
    }
    return pairs;
}

/// What a layout holds that a level must be made for.
struct LayoutTraits {
    // Becomes true once Scan meets an ObstacleGroup that is not explicitly marked isLastPoint
    // false.
    bool tall = false;
    std::set<std::string> obstacles;
    /// Fruit types its obstacles carry: shell contents (matched by family), lunch boxes, juicers.
    std::set<int> fruitTypes;
};

// Walks the node tree depth first and only ever adds to the traits, so one object gathers the
// whole layout.
void Scan(const Json& node, LayoutTraits& traits) {
    if (node.contains("use")) {
        const std::string use = node["use"];
        // 16 is the length of "level/obstacles/", so "level/obstacles/juicer" is stored as
        // "juicer".
        if (use.starts_with("level/obstacles/")) traits.obstacles.insert(use.substr(16));
    }
    if (node.contains("ObstacleGroup") && node["ObstacleGroup"].value("isLastPoint", true))
        traits.tall = true;
    if (node.contains("BreakableMagicItem"))
        traits.fruitTypes.insert(node["BreakableMagicItem"]["typeId"].get<int>());
    if (node.contains("ObstacleJuicer"))
        traits.fruitTypes.insert(node["ObstacleJuicer"]["juicerTypeId"].get<int>());
    // A used template can be changed in place by edits. A replaced sprite shows which fruit it
    // carries: the type id is what follows the first six characters of the sprite's name.
    if (node.contains("edit"))
        for (const auto& [path, edit] : node["edit"].items())
            if (edit.contains("SpriteRenderer"))
                traits.fruitTypes.insert(
                    std::stoi(edit["SpriteRenderer"]["sprite"].get<std::string>().substr(6)));
    if (node.contains("children"))
        for (const Json& child : node["children"]) Scan(child, traits);
}

// Loads the table once per test and scans the layouts its rows name, so the tests work on plain
// rows and traits.
class LevelTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        using KluvUtils::EasyCSV::CsvHelper;
        CsvHelper::Init(',');
        CsvHelper::Create("CSVLevel", Read(Assets() / "CsvLoader/CSVRoot/CSVLevel.csv"), true, true);
        rows = CsvHelper::ConvertToList<CSVLevel>("CSVLevel", 2);
        for (const CSVLevel& row : rows) {
            // Several levels share a layout, so it is read and scanned only for the first row that
            // names it.
            if (layouts.contains(row.themeId)) continue;
            const std::string text =
                Read(Assets() / ("templates/Theme/theme_" + std::to_string(row.themeId) + ".json"));
            // Stops here on an empty text, which the parser below would answer with an exception
            // that names no level.
            ASSERT_FALSE(text.empty()) << "level " << row.id << ": no layout " << row.themeId;
            // Indexing creates the entry even when the scan finds nothing, so plain layouts also
            // count in layouts.size().
            Scan(Json::parse(text), layouts[row.themeId]);
        }
    }

    std::vector<CSVLevel> rows;
    std::map<int, LayoutTraits> layouts;
};

TEST_F(LevelTableTest, EveryRowIsPlayableOnItsLayout) {
    ASSERT_EQ(rows.size(), 200u);
    for (size_t i = 0; i < rows.size(); ++i) {
        const CSVLevel& row = rows[i];
        SCOPED_TRACE("level " + std::to_string(row.id));
        // Ids run from 1 without gaps, in table sequence. The look at the next row and the stop
        // after level 30 both rely on this.
        EXPECT_EQ(row.id, static_cast<int>(i) + 1);
        std::set<int> kinds;
        for (auto [type, weight] : Pairs(row.fruits)) {
            EXPECT_GT(weight, 0);
            // A set, so a type listed twice counts as one kind in the limits below.
            kinds.insert(type);
        }
        EXPECT_GE(kinds.size(), 3u);
        EXPECT_LE(kinds.size(), 5u) << "more kinds than a board keeps playable";
        const auto orders = Pairs(row.juiceInfo);
        EXPECT_GE(orders.size(), 1u);
        EXPECT_LE(orders.size(), 3u);
        std::set<int> wanted;
        for (auto [type, count] : orders) {
            EXPECT_TRUE(kinds.contains(type)) << type << " is asked for but never spawns";
            EXPECT_GT(count, 0);
            EXPECT_TRUE(wanted.insert(type).second) << type << " is asked for twice";
        }
        EXPECT_TRUE(row.magicBottle.empty()) << "no level drops a magic bottle";
        for (auto [type, percent] : Pairs(row.barrierJuicer)) {
            EXPECT_TRUE(wanted.contains(type)) << "a dropped juicer of " << type << " would fill no cup";
            EXPECT_LE(percent, 2);
        }
        if (!row.newFruit.empty())
            EXPECT_TRUE(wanted.contains(std::stoi(row.newFruit))) << "the new-fruit tag shows on a cup only";
        EXPECT_EQ(row.isAutoSynchronizingToTask, 1);
        // Obstacles carry fruit of a type the level asks for (a shell is matched by family).
        for (int type : layouts[row.themeId].fruitTypes) {
            bool served = false;
            // Types are matched by their hundreds: 301 in a shell is served by an order for 305,
            // since both give 3.
            for (int order : wanted) served = served || order / 100 == type / 100;
            EXPECT_TRUE(served) << "layout " << row.themeId << " holds fruit " << type
                                << " that no order wants";
            // A lunch box or juicer needs its exact type among the spawning kinds. The traits do
            // not tell which obstacle brought which type, so on such a layout the stricter rule
            // covers all types found, shells included.
            if (layouts[row.themeId].obstacles.contains("lunch_box") ||
                layouts[row.themeId].obstacles.contains("juicer"))
                EXPECT_TRUE(kinds.contains(type))
                    << "a lunch box or juicer of " << type << " on a board without it";
        }
        // The last row has no successor and is left out of this rule.
        if (row.difficult == 2 && i + 1 < rows.size())
            EXPECT_EQ(rows[i + 1].difficult, 0) << "an easy level follows a hard one";
    }
    std::set<int> tall;
    for (const auto& [id, traits] : layouts)
        if (traits.tall) tall.insert(id);
    EXPECT_GE(layouts.size(), 20u);
    EXPECT_GE(tall.size(), 5u);
}

TEST_F(LevelTableTest, FirstThirtyLevelsBringOneNewThingAtATime) {
    // The levels that teach a big prop bring nothing else; the level numbers are counted both
    // from 1 and from the saved index, which starts at 0.
    std::set<int> quiet;
    for (int prop : {10, 11, 12, 13, 14}) {
        // Both readings of the level number are kept quiet: an unlock level of 5 would block
        // levels 5 and 6.
        quiet.insert(ConfigManager::GetPropUnlockLevel(prop));
        quiet.insert(ConfigManager::GetPropUnlockLevel(prop) + 1);
    }
    std::set<int> seenFruit;
    std::set<std::string> seenObstacles;
    // One order and three kinds are the starting measure; only levels that go beyond it count as
    // bringing something new.
    size_t mostOrders = 1, mostKinds = 3;
    bool seenTall = false, seenThreeScreens = false;
    for (const CSVLevel& row : rows) {
        if (row.id > 30) break;
        SCOPED_TRACE("level " + std::to_string(row.id));
        std::vector<std::string> news;
        const auto fruits = Pairs(row.fruits);
        // The type is recorded before the level number is looked at, so the fruit of level 1 are
        // known from then on without counting as news.
        for (auto [type, weight] : fruits)
            if (seenFruit.insert(type).second && row.id > 1) {
                news.push_back("fruit " + std::to_string(type));
                EXPECT_EQ(row.newFruit, std::to_string(type)) << "a new fruit comes with its tag";
            }
        for (const std::string& kind : layouts[row.themeId].obstacles)
            if (seenObstacles.insert(kind).second) news.push_back(kind);
        if (layouts[row.themeId].tall && !seenTall) news.push_back("tall layout");
        seenTall = seenTall || layouts[row.themeId].tall;
        if (Pairs(row.juiceInfo).size() > mostOrders) news.push_back("more cups");
        mostOrders = std::max(mostOrders, Pairs(row.juiceInfo).size());
        // A new fruit often raises the number of kinds by itself, so a higher number is news only
        // when nothing else is. Going from three to four kinds with a new fruit counts once.
        if (fruits.size() > mostKinds && news.empty()) news.push_back("more kinds");
        mostKinds = std::max(mostKinds, fruits.size());
        // Read again as plain text, because the traits keep no node names. The quotes in the
        // search make it match the whole name.
        const std::string layout =
            Read(Assets() / ("templates/Theme/theme_" + std::to_string(row.themeId) + ".json"));
        const bool threeScreens = layout.find("\"shelf1\"") != std::string::npos;
        if (threeScreens && !seenThreeScreens) news.push_back("three screens");
        seenThreeScreens = seenThreeScreens || threeScreens;
        // Level 1 introduces everything it holds, so it is not judged. The skip comes after the
        // bookkeeping, since later levels are measured against what it has shown.
        if (row.id == 1) continue;
        // The message is built only when the check fails. There is then at least one entry, so
        // front and back are valid.
        EXPECT_LE(news.size(), 1u) << news.front() << " and " << news.back();
        if (quiet.contains(row.id)) EXPECT_TRUE(news.empty()) << news.front() << " on a big prop's level";
    }
    EXPECT_TRUE(seenTall);
    // The set holds only what levels 1 to 30 have shown, as the loop stops after them.
    EXPECT_EQ(seenObstacles.size(), 4u) << "every obstacle kind is met within thirty levels";
}

}  // namespace

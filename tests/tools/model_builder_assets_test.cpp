// The house as shipped: every style of every slot in the house table has its model recipe, textures
// and icon, the house template offers them in table order, and every model stays light enough.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "recipe_reader.h"

namespace models {
namespace {

namespace fs = std::filesystem;
const fs::path kAssets = fs::path(TJ_SOURCE_DIR) / "assets";
constexpr size_t kMaxTriangles = 1500;

struct Row {
    int styleId, cost;
    std::string costType, icon;
};

// slot key -> rows in table order; the first two lines are the column names and types.
std::vector<std::pair<std::string, std::vector<Row>>> HouseTable() {
    std::ifstream in(kAssets / "CsvLoader/CSVRoot/CSVHouseInfo.csv");
    std::string line;
    std::getline(in, line);
    EXPECT_EQ(line, "id,slotKey,styleId,costType,icon,costValue");
    std::getline(in, line);
    std::vector<std::pair<std::string, std::vector<Row>>> slots;
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        std::stringstream cells(line);
        std::string id, key, style, type, icon, cost;
        std::getline(cells, id, ','), std::getline(cells, key, ','), std::getline(cells, style, ',');
        std::getline(cells, type, ','), std::getline(cells, icon, ','), std::getline(cells, cost, ',');
        if (slots.empty() || slots.back().first != key) slots.push_back({key, {}});
        slots.back().second.push_back({std::stoi(style), std::stoi(cost), type, icon});
    }
    return slots;
}

TEST(HouseAssets, EveryStyleHasItsModelTexturesIconAndTemplateEntry) {
    const auto slots = HouseTable();
    ASSERT_GE(slots.size(), 6u);
    std::ifstream in(kAssets / "templates/house/restaurant.json");
    const nlohmann::json house = nlohmann::json::parse(in, nullptr, false);
    ASSERT_FALSE(house.is_discarded());
    std::map<std::string, nlohmann::json> slotNodes;
    for (const auto& child : house["children"]) slotNodes[child["name"].get<std::string>()] = child;

    for (const auto& [key, rows] : slots) {
        ASSERT_EQ(rows.size(), 4u) << key;
        ASSERT_TRUE(slotNodes.contains(key)) << key << " has no node in the house template";
        const auto& data = slotNodes[key]["ModelMeshCtrl"]["modelMaterialData"];
        for (size_t i = 0; i < rows.size(); ++i) {
            const Row& row = rows[i];
            EXPECT_EQ(row.styleId, int(i)) << key;
            EXPECT_EQ(row.costType, "coin") << key;
            EXPECT_EQ(row.icon, key + "_" + std::to_string(i));
            EXPECT_TRUE(fs::exists(kAssets / "art/house" / (row.icon + ".svg"))) << row.icon;
            // Each array is indexed by style id, and each entry names a file that is built.
            const std::string model = data["meshes"][i], texture = data["textures"][i],
                              ao = data["aoTextures"][i];
            EXPECT_TRUE(fs::exists(kAssets / (model + ".json"))) << model;
            EXPECT_TRUE(fs::exists(kAssets / (texture + ".svg"))) << texture;
            EXPECT_EQ(ao, texture + "_ao");
            EXPECT_TRUE(fs::exists(kAssets / (ao + ".svg"))) << ao;
        }
        EXPECT_EQ(rows[0].cost, 0) << key << ": the starting look is free to go back to";
        for (size_t i = 1; i < rows.size(); ++i) EXPECT_GT(rows[i].cost, rows[i - 1].cost) << key;
        const auto& mesh = slotNodes[key]["children"][0];
        EXPECT_EQ(mesh["MeshRenderer"]["mesh"], data["meshes"][0]) << key << " does not start in style 0";
    }
}

TEST(HouseAssets, EveryBuiltRecipeReadsAndStaysUnderTheTriangleBudget) {
    int built = 0;
    for (const auto& entry : fs::recursive_directory_iterator(kAssets / "models")) {
        if (entry.path().extension() != ".json") continue;
        ReadResult read = ReadRecipe(entry.path());
        ASSERT_TRUE(read.mesh) << read.error;
        if (entry.path().string().find("/parts/") != std::string::npos) continue;  // pieces and previews
        ++built;
        EXPECT_LE(read.mesh->triangles.size(), kMaxTriangles) << entry.path().filename();
        // The house stands on the origin with its floor at y 0: nothing sinks far below the slab.
        EXPECT_GE(read.mesh->Min().y, -0.6f) << entry.path().filename();
    }
    EXPECT_GE(built, 24);
}

}  // namespace
}  // namespace models

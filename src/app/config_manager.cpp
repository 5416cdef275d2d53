/*
 * Loads the game's CSV tables and answers lookups in them. Init reads a JSON root that lists the
 * tables, hands each one's text to CsvHelper under its name, and then converts the five tables it
 * needs into typed lists. Missing or damaged data is reported to engine::Problems and loading
 * carries on with what is there. The lookups read only those lists and the fruit map built from
 * them, so they have rows to work with only after Init.
 */
#include "app/config_manager.h"

#include "engine/assets/resources.h"
#include "engine/platform/log.h"
#include "engine/scene/engine.h"
#include "utils/csv/csv_helper.h"

using KluvUtils::EasyCSV::CSVFruitEffect;
using KluvUtils::EasyCSV::CsvHelper;
using KluvUtils::EasyCSV::CSVLevel;

namespace {

// Row 0 names the columns and row 1 their types.
constexpr int kFirstDataRow = 2;

// Gives nothing only when the file cannot be read. If its content does not fit CSVRoot, that is
// reported and whatever was filled in is still used.
std::optional<CSVRoot> LoadRoot() {
    std::string error;
    auto json = engine::Engine::Current().LoadJson(CSVRoot::kPath, &error);
    if (!json) {
        engine::Problems::Report(fmt::format("Table root {} cannot be read: {}", CSVRoot::kPath, error));
        return std::nullopt;
    }
    CSVRoot root;
    if (!engine::FromJson(*json, root, &error, std::string(CSVRoot::kPath)))
        engine::Problems::Report(fmt::format("Table root {}: {}", CSVRoot::kPath, error));
    return root;
}

// A path wins over inline text when an entry has both; the inline text counts only when the path
// is empty.
std::optional<std::string> TableText(const CSVTextAsset& asset) {
    if (asset.path.empty() && asset.text.empty()) {
        engine::Problems::Report(fmt::format("Table {} has neither a path nor a text in the table root {}",
                                             asset.name, CSVRoot::kPath));
        return std::nullopt;
    }
    if (asset.path.empty()) return asset.text;
    engine::Resources* resources = engine::Resources::Current();
    std::string error = "no resources";
    auto text = resources ? resources->Text(asset.path, &error) : std::nullopt;
    if (!text) {
        engine::Problems::Report(
            fmt::format("Table {} ({}) cannot be read: {}", asset.name, asset.path, error));
        return std::nullopt;
    }
    // Drops a UTF-8 byte order mark, which would otherwise become part of the first column's name.
    if (text->starts_with("\xEF\xBB\xBF")) text->erase(0, 3);
    return text;
}

// A damaged table still gives the rows it has; the report says which table and line to mend.
void ReportDamage(const KluvUtils::EasyCSV::CsvTable& table) {
    if (const std::string damage = table.Damage(); !damage.empty())
        engine::Problems::Report(fmt::format("Table {} is damaged: {}", table.Name(), damage));
    // A table of exactly two rows holds nothing but its header and is reported too.
    if (table.RowCount() <= kFirstDataRow)
        engine::Problems::Report(
            fmt::format("Table {} has no rows below its column names and types", table.Name()));
}

}  // namespace

// Emptying fruitDic matters for a repeated Init: try_emplace keeps an id that is already there, so
// an old row would win over the new one.
void ConfigManager::ResetTables() {
    taskData.clear();
    questData.clear();
    fruitList.clear();
    houseInfoList.clear();
    fruitDic.clear();
}

void ConfigManager::Init() {
    // Sets the comma as separator, so it has to come before the first Create.
    CsvHelper::Init(',');
    ResetTables();
    // The tables are static: they end with the engine like every other process-long state.
    KluvUtils::ResetWithEngine([] { ResetTables(); });
    if (auto root = LoadRoot()) {
        for (const CSVTextAsset& asset : root->textAssets) {
            // The first table of a name stays.
            if (asset.name.empty() || CsvHelper::Contains(asset.name)) continue;
            // The two header rows stay in the created table; the conversions below skip them
            // through kFirstDataRow.
            if (auto text = TableText(asset)) ReportDamage(*CsvHelper::Create(asset.name, *text, true, true));
        }
    }
    for (const char* name : {"CSVLevel", "CSVTask", "CSVQuest", "CSVFruitEffect", "CSVHouseInfo"})
        if (!CsvHelper::Contains(name)) engine::Problems::Report(fmt::format("Table {} is missing", name));
    mCsvLevel = CsvHelper::ConvertToList<CSVLevel>("CSVLevel", kFirstDataRow);
    taskData = CsvHelper::ConvertToList<CSVTaskData>("CSVTask", kFirstDataRow);
    questData = CsvHelper::ConvertToList<CSVQuest>("CSVQuest", kFirstDataRow);
    fruitList = CsvHelper::ConvertToList<CSVFruitEffect>("CSVFruitEffect", kFirstDataRow);
    houseInfoList = CsvHelper::ConvertToList<CSVHouseInfo>("CSVHouseInfo", kFirstDataRow);
    // If an id occurs twice, the first row wins in the map, while fruitList keeps both.
    for (const CSVFruitEffect& fruit : fruitList) fruitDic.try_emplace(fruit.id, fruit);
}

// Takes a row index that starts at 0, not an id stored in the row: with 30 rows, 0 to 29 are valid
// and anything else gives null. The pointer refers into mCsvLevel and must not be kept across
// another Init.
const CSVLevel* ConfigManager::GetTargetLevelConfig(int lv) const {
    if (lv < 0 || lv >= static_cast<int>(mCsvLevel.size())) return nullptr;
    return &mCsvLevel[static_cast<size_t>(lv)];
}

int ConfigManager::GetPropUnlockLevel(int propType) {
    switch (propType) {
        case 10:  // GoldenShovel
            return 1;
        case 11:  // BigHammer
            return 3;
        case 12:  // Blender
            return 5;
        case 13:  // CookPot
            return 7;
        case 14:  // CandyJar
            return 10;
        default:
            // A type not listed above gets 0.
            return 0;
    }
}

std::string ConfigManager::GetFruitEffect(int fruitTypeId) {
    // A row in the table wins; the fixed names below serve only ids the table lacks.
    if (auto it = fruitDic.find(fruitTypeId); it != fruitDic.end()) return it->second.effect;
    // The hundreds pick the colour by whole division: 305 gives 3 and so green, while 99 gives 0
    // and falls to white.
    switch (fruitTypeId / 100) {
        case 1:
            return "Drops_Juice_Orange";
        case 2:
            return "Drops_Juice_Pink";
        case 3:
            return "Drops_Juice_Green";
        case 4:
            return "Drops_Juice_Blue";
        case 5:
            return "Drops_Juice_Chocolate";
        default:
            return "Drops_Juice_White";
    }
}

// Returns copies in table order, so the caller may change them freely. An unknown slot key gives
// an empty list.
std::vector<CSVHouseInfo> ConfigManager::GetBuildingHouseInfoList(std::string_view slotKey) {
    std::vector<CSVHouseInfo> rows;
    for (const CSVHouseInfo& info : houseInfoList)
        if (info.slotKey == slotKey) rows.push_back(info);
    return rows;
}

// Searches the keys found so far for each row, which keeps them in the order of their first
// appearance; a sorted set would lose it.
std::vector<std::string> ConfigManager::GetAllBuildingHouseSlotKeys() {
    std::vector<std::string> keys;
    for (const CSVHouseInfo& info : houseInfoList)
        if (std::find(keys.begin(), keys.end(), info.slotKey) == keys.end()) keys.push_back(info.slotKey);
    return keys;
}

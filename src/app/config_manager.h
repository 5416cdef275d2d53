#pragma once
// The game's read-only configuration: the five tables loaded once at start-up, the queries over
// them, and the tuning fixed in the program.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/config_records.h"
#include "app/item_slot.h"
#include "engine/scene/type_info.h"
#include "utils/singleton.h"

/// One table of the table root: its name, and its CSV text either inline or as a text asset.
struct CSVTextAsset {
    std::string name;
    std::string path;
    std::string text;

    static void Describe(engine::TypeInfo<CSVTextAsset>& type) {
        type.Field("name", &CSVTextAsset::name)
            .Field("path", &CSVTextAsset::path)
            .Field("text", &CSVTextAsset::text);
    }
};

/// The table root asset.
struct CSVRoot {
    static constexpr std::string_view kPath = "CsvLoader/CSVRoot/CSVRoot";
    std::vector<CSVTextAsset> textAssets;

    static void Describe(engine::TypeInfo<CSVRoot>& type) { type.Field("textAssets", &CSVRoot::textAssets); }
};

class ConfigManager : public KluvUtils::Singleton<ConfigManager> {
public:
    KluvUtils::EasyCSV::CSVConfig csvConfig;
    std::vector<KluvUtils::EasyCSV::CSVLevel> mCsvLevel;

    static inline std::vector<CSVTaskData> taskData;
    static inline std::vector<CSVQuest> questData;
    static inline std::vector<KluvUtils::EasyCSV::CSVFruitEffect> fruitList;
    static inline std::vector<CSVHouseInfo> houseInfoList;
    static inline std::map<int, KluvUtils::EasyCSV::CSVFruitEffect> fruitDic;

    static inline bool IsNoAdMode = true;
    static inline int FreeGiftRewardCoin = 1000;
    /// Games played today that unlock each daily play reward.
    static inline const std::vector<std::pair<int, ItemSlot>> DailyCodsAndReward = {
        {1, ItemSlot("coin", 0, 500)},
        {3, ItemSlot("coin", 0, 1000)},
        {5, ItemSlot("coin", 0, 3000)},
        {10, ItemSlot("coin", 0, 5000)},
    };
    /// Weekly liveness that opens each chest.
    static inline const std::vector<std::pair<int, ItemSlotList>> WeeklyGiftRewards = {
        {30, ItemSlotList({ItemSlot("coin", 0, 1000)})},
        {60, ItemSlotList({ItemSlot("coin", 0, 2500)})},
        {100, ItemSlotList({ItemSlot("coin", 0, 5000)})},
    };
    /// Milliseconds between two timed free gifts.
    static inline int64_t FreeGiftTime = 30000;

    /// Loads the tables; run once by the start-up chain before any data owner starts. A missing
    /// root or table is reported and leaves its list empty.
    void Init();

    /// The row of a level index within the cycle, or null past the table (or below 0).
    const KluvUtils::EasyCSV::CSVLevel* GetTargetLevelConfig(int lv) const;
    /// The level count the game advertises; not the table's row count.
    int LevelCount() const { return 666666; }
    /// The level from which a tool prop is offered; 0 for the others.
    static int GetPropUnlockLevel(int propType);
    /// The juice effect of a fruit type id, falling back on its family (the hundreds).
    static std::string GetFruitEffect(int fruitTypeId);
    static std::vector<CSVHouseInfo> GetBuildingHouseInfoList(std::string_view slotKey);
    static std::vector<std::string> GetAllBuildingHouseSlotKeys();
    static const std::vector<CSVQuest>& GetAllQuestData() { return questData; }
    static const std::vector<CSVTaskData>& GetAllTaskData() { return taskData; }
    static int TaskDataCount() { return static_cast<int>(taskData.size()); }

private:
    static void ResetTables();
};

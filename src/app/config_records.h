#pragma once
// The records the configuration tables turn into, one object per data row, filled by column name.
// A column a table lacks leaves the value the record is constructed with.
#include <string>
#include <vector>

#include "engine/scene/type_info.h"

namespace KluvUtils::EasyCSV {

/// One level of the 200-level cycle, looked up by row index.
struct CSVLevel {
    int id = 0;
    int themeId = 0;
    int difficult = 0;
    std::string juiceInfo;  // the customers' orders
    std::string fruits;     // spawn weights of the fruit kinds
    std::string magicBottle;
    std::string barrierJuicer;
    std::string newFruit;
    int isAutoSynchronizingToTask = 0;

    static void Describe(engine::TypeInfo<CSVLevel>& type) {
        type.Field("id", &CSVLevel::id)
            .Field("themeId", &CSVLevel::themeId)
            .Field("difficult", &CSVLevel::difficult)
            .Field("juiceInfo", &CSVLevel::juiceInfo)
            .Field("fruits", &CSVLevel::fruits)
            .Field("magicBottle", &CSVLevel::magicBottle)
            .Field("barrierJuicer", &CSVLevel::barrierJuicer)
            .Field("newFruit", &CSVLevel::newFruit)
            .Field("isAutoSynchronizingToTask", &CSVLevel::isAutoSynchronizingToTask);
    }
};

/// The juice effect of one fruit type id.
struct CSVFruitEffect {
    int id = 0;
    std::string effect;

    static void Describe(engine::TypeInfo<CSVFruitEffect>& type) {
        type.Field("id", &CSVFruitEffect::id).Field("effect", &CSVFruitEffect::effect);
    }
};

/// A key-value setting of a table the game does not load. `objectType` names the registered type
/// of the value ("int", "string", or a described record).
struct CSVConfig {
    std::string objectKey;
    std::string objectType;
    std::string objectValue;
    std::string desc;

    static void Describe(engine::TypeInfo<CSVConfig>& type) {
        type.Field("objectKey", &CSVConfig::objectKey)
            .Field("objectType", &CSVConfig::objectType)
            .Field("objectValue", &CSVConfig::objectValue)
            .Field("desc", &CSVConfig::desc);
    }
};

}  // namespace KluvUtils::EasyCSV

/// One daily task.
struct CSVTaskData {
    int id = -1;
    int taskType = -1;
    std::string taskDesc;
    int needNum = -1;
    int addNum = 0;
    int awardNum = 0;
    std::string awardType = "coin";
    int refreshType = 0;

    static void Describe(engine::TypeInfo<CSVTaskData>& type) {
        type.Field("id", &CSVTaskData::id)
            .Field("taskType", &CSVTaskData::taskType)
            .Field("taskDesc", &CSVTaskData::taskDesc)
            .Field("needNum", &CSVTaskData::needNum)
            .Field("addNum", &CSVTaskData::addNum)
            .Field("awardNum", &CSVTaskData::awardNum)
            .Field("awardType", &CSVTaskData::awardType)
            .Field("refreshType", &CSVTaskData::refreshType);
    }
};

/// One weekly quest; `questType` is the key level play reports progress under.
struct CSVQuest {
    int id = -1;
    std::string questType;
    std::string desc;
    int needNum = -1;
    int addNum = 0;
    int awardNum = 0;
    std::string awardType = "liveness";
    int displayOrder = 0;

    static void Describe(engine::TypeInfo<CSVQuest>& type) {
        type.Field("id", &CSVQuest::id)
            .Field("questType", &CSVQuest::questType)
            .Field("desc", &CSVQuest::desc)
            .Field("needNum", &CSVQuest::needNum)
            .Field("addNum", &CSVQuest::addNum)
            .Field("awardNum", &CSVQuest::awardNum)
            .Field("awardType", &CSVQuest::awardType)
            .Field("displayOrder", &CSVQuest::displayOrder);
    }
};

/// One style of a house slot and its price.
struct CSVHouseInfo {
    int id = -1;
    std::string slotKey = "FANGZI";
    int styleId = 0;
    std::string costType = "coin";
    std::string icon = "default";
    int costValue = 10000;

    static void Describe(engine::TypeInfo<CSVHouseInfo>& type) {
        type.Field("id", &CSVHouseInfo::id)
            .Field("slotKey", &CSVHouseInfo::slotKey)
            .Field("styleId", &CSVHouseInfo::styleId)
            .Field("costType", &CSVHouseInfo::costType)
            .Field("icon", &CSVHouseInfo::icon)
            .Field("costValue", &CSVHouseInfo::costValue);
    }
};

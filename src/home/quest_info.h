#pragma once
// The saved record of the week's quests and one quest definition.
#include <cstdint>
#include <string>
#include <vector>

#include "app/config_records.h"
#include "app/item_slot.h"
#include "engine/scene/type_info.h"
#include "utils/serializable_dictionary.h"

/// Progress per quest type key, saved as the parallel lists "keys" and "values".
using RecordList = KluvUtils::SerializableDictionary<std::string, int32_t>;

/// The saved state of the week's quests.
struct QuestData {
    static constexpr const char* kTypeName = "QuestData";
    static constexpr size_t kChestCount = 3;

    RecordList records;
    /// Ids of the current set in the order of the last sort.
    std::vector<int32_t> curQuestIdList;
    std::vector<int32_t> receiveTaskAwardList;
    std::vector<int32_t> showTaskTipEndIDList;
    /// Per chest: 1 = taken.
    std::vector<int32_t> weekGiftList = std::vector<int32_t>(kChestCount, 0);
    int32_t questRefreshCount = 0;
    /// Local-clock milliseconds of the start-up that began the week; 0 = no week yet.
    int64_t initTimestamp = 0;
    int32_t liveness = 0;

    static void Describe(engine::TypeInfo<QuestData>& type) {
        type.Field("records", &QuestData::records)
            .Field("curQuestIdList", &QuestData::curQuestIdList)
            .Field("receiveTaskAwardList", &QuestData::receiveTaskAwardList)
            .Field("showTaskTipEndIDList", &QuestData::showTaskTipEndIDList)
            .Field("weekGiftList", &QuestData::weekGiftList)
            .Field("questRefreshCount", &QuestData::questRefreshCount)
            .Field("initTimestamp", &QuestData::initTimestamp)
            .Field("liveness", &QuestData::liveness);
    }
};

/// One quest definition, made from a row of the quest table.
class QuestInfo {
public:
    QuestInfo() = default;
    explicit QuestInfo(const CSVQuest& row) { Apply(row); }

    void Apply(const CSVQuest& row) {
        m_taskId = row.id;
        m_questType = row.questType;
        m_taskDesc = row.desc;
        m_needNum = row.needNum;
        m_addNum = row.addNum;
        m_awardNum = row.awardNum;
        m_awardType = row.awardType;
        m_displayOrder = row.displayOrder;
    }

    int32_t m_TaskId() const { return m_taskId; }
    const std::string& m_QuestType() const { return m_questType; }
    const std::string& m_TaskDesc() const { return m_taskDesc; }
    /// The need grows by the step for each set completed within the week.
    int32_t m_NeedNum() const;
    int32_t m_AwardNum() const { return m_awardNum; }
    const std::string& m_AwardType() const { return m_awardType; }
    int32_t m_DisplayOrder() const { return m_displayOrder; }
    ItemSlot GetAwardItem() const { return ItemSlot(m_awardType, 0, m_awardNum); }

private:
    int32_t m_taskId = 0;
    std::string m_questType = "pass_level";
    std::string m_taskDesc;
    int32_t m_needNum = 0;
    int32_t m_addNum = 0;
    int32_t m_awardNum = 0;
    std::string m_awardType = "coin";
    int32_t m_displayOrder = 0;
};

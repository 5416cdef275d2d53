#pragma once
// The daily task kinds, the saved record of the day's tasks and one task definition.
#include <cstdint>
#include <string>
#include <vector>

#include "app/config_records.h"
#include "app/item_slot.h"
#include "engine/scene/type_info.h"

/// The daily activity a task counts.
enum class E_TaskType : int32_t {
    other = 0,  // counts nothing, so never completes
    passLevel = 1,
    useProp = 2,
    getStars = 3,
    fillWithJuice = 4,
    eliminateFruit = 5,
};

/// The saved state of the day's tasks.
struct TaskData {
    static constexpr const char* kTypeName = "TaskData";
    int32_t passLevelNum = 0;
    int32_t usePropNum = 0;
    int32_t getStarsNum = 0;
    int32_t fillWithJuiceNum = 0;
    int32_t eliminateFruitNum = 0;
    /// Ids of the current set in the order of the last sort; empty until a set is drawn.
    std::vector<int32_t> refreshTypeIDList;
    /// Ids of the set whose award was claimed.
    std::vector<int32_t> receiveTaskAwardList;
    /// Ids of the set whose completion toast was queued or whose award was claimed.
    std::vector<int32_t> showTaskTipEndIDList;
    /// Sets completed today.
    int32_t taskRefreshCount = 0;

    static void Describe(engine::TypeInfo<TaskData>& type) {
        type.Field("passLevelNum", &TaskData::passLevelNum)
            .Field("usePropNum", &TaskData::usePropNum)
            .Field("getStarsNum", &TaskData::getStarsNum)
            .Field("fillWithJuiceNum", &TaskData::fillWithJuiceNum)
            .Field("eliminateFruitNum", &TaskData::eliminateFruitNum)
            .Field("refreshTypeIDList", &TaskData::refreshTypeIDList)
            .Field("receiveTaskAwardList", &TaskData::receiveTaskAwardList)
            .Field("showTaskTipEndIDList", &TaskData::showTaskTipEndIDList)
            .Field("taskRefreshCount", &TaskData::taskRefreshCount);
    }
};

/// One task definition, made from a row of the task table.
class TaskInfo {
public:
    TaskInfo() = default;
    explicit TaskInfo(const CSVTaskData& row) { Apply(row); }

    void Apply(const CSVTaskData& row);

    int32_t m_TaskId() const { return m_taskId; }
    E_TaskType m_TaskType() const { return m_taskType; }
    const std::string& m_TaskDesc() const { return m_taskDesc; }
    /// The need of the current set: it grows by the step for each set completed today.
    int32_t m_NeedNum() const;
    int32_t m_AwardNum() const { return m_awardNum; }
    const std::string& m_AwardType() const { return m_awardType; }
    int32_t m_RefreshType() const { return m_refreshType; }
    ItemSlot GetAwardItem() const { return ItemSlot(m_awardType, 0, m_awardNum); }

private:
    int32_t m_taskId = 0;
    E_TaskType m_taskType = E_TaskType::other;
    std::string m_taskDesc;
    int32_t m_needNum = 0;
    int32_t m_addNum = 0;
    int32_t m_awardNum = 0;
    std::string m_awardType = "coin";
    int32_t m_refreshType = 0;
};

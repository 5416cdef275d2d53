#include "home/task_info.h"

#include "home/task_manager.h"

void TaskInfo::Apply(const CSVTaskData& row) {
    m_taskId = row.id;
    m_taskType =
        row.taskType >= 1 && row.taskType <= 5 ? static_cast<E_TaskType>(row.taskType) : E_TaskType::other;
    m_taskDesc = row.taskDesc;
    m_needNum = row.needNum;
    m_addNum = row.addNum;
    m_awardNum = row.awardNum;
    m_awardType = row.awardType;
    m_refreshType = row.refreshType;
}

int32_t TaskInfo::m_NeedNum() const {
    // Widened so that a large step and many sets cannot wrap round to a need already met.
    const int64_t need = int64_t{m_needNum} + int64_t{TaskManager::I().mData.taskRefreshCount} * m_addNum;
    if (need > INT32_MAX) return INT32_MAX;
    if (need < INT32_MIN) return INT32_MIN;
    return static_cast<int32_t>(need);
}

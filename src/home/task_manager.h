#pragma once
// The daily tasks: a set of at most five tasks drawn one per refresh group from the task table.
// Each set of the same day needs more than the last, and a new game day clears it all.
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "home/task_info.h"
#include "utils/singleton.h"

class TaskManager : public KluvUtils::Singleton<TaskManager> {
public:
    static constexpr const char* SAVE_KEY = "TaskManager";
    /// The size of a set, and the number of claimed awards that completes it.
    static constexpr int AddTaskNum = 5;

    TaskData mData;
    bool isDirty = false;
    std::map<int32_t, TaskInfo> AllTaskData;
    /// Refresh group to its task ids, groups in the order the table first names them.
    std::vector<std::pair<int32_t, std::vector<int32_t>>> RefreshTaskTypeIDData;
    std::vector<int32_t> AllTaskID;

    // Start-up and saving.
    void InitBegin() { Init(); }
    void Init();
    void Load();
    void Save();
    /// The second start-up step: a new game day clears the day's tasks.
    void InitEnd() { CheckWhenNewDay(); }
    void CheckWhenNewDay();
    void CheckSave();
    void Clear();
    void ResetLastDayTaskData() { mData = TaskData{}; }

    const TaskData& Data() const { return mData; }
    void SetData(const TaskData& data) { mData = data; }
    bool IsDirty() const { return isDirty; }
    void SetIsDirty(bool dirty) { isDirty = dirty; }

    // Definitions.
    /// Rebuilds the definitions from the task table; ids of the stored set that the table no
    /// longer defines are then dropped from the set.
    void InitAllTaskInfo();
    /// Null (and an error line) for an id without a definition.
    const TaskInfo* GetTaskInfoByID(int32_t id) const;
    std::vector<int32_t> GetAllTaskIDs() const { return AllTaskID; }

    // The current set.
    /// The set, drawn first when there is none.
    std::vector<int32_t> GetRefreshTypeTaskIDs();
    /// The set sorted in place into panel order: completed and unclaimed, open, claimed.
    std::vector<int32_t> GetTaskIDs();
    /// The award is unclaimed and the kind's counter has reached the effective need. An id without
    /// a definition is never complete.
    bool CheckTaskIsComplete(int32_t id) const;
    bool IsReceiveTaskAwardEnd(int32_t id) const;
    int ReceiveTaskAwardEndCount() const { return static_cast<int>(mData.receiveTaskAwardList.size()); }
    /// Marks the award claimed (once) and posts "RefreshRedPoint" every time; pays nothing.
    void SetReceiveTaskAwardEnd(int32_t id);
    void SetShowTaskTipEndID(int32_t id);
    bool IsShowTaskTipEndID(int32_t id) const;
    bool CanShowTaskPoint();

    // Progress and resets.
    /// Grows the counter of a kind (1 to 5) and posts "Refresh_Task", "Refresh_TaskTip" and
    /// "RefreshRedPoint". The real amount is not used.
    void AddTaskProgress(E_TaskType type, int amount, float realAmount = 0.f);
    /// A set is completed: the next set needs one step more.
    void RefreshTaskInfo();
    void ResetTaskData();
    void DayResetData();
    int32_t TaskRefreshCount() const { return mData.taskRefreshCount; }

    // What level play reports. Amounts below 1 count nothing.
    /// A won level with the stars it earned.
    void ReportLevelWon(int stars);
    /// A customer's cup order became complete.
    void ReportOrderFilled();
    /// A fruit was collected from the board.
    void ReportFruitCollected();
    /// A prop was used.
    void ReportPropUsed();

private:
    int32_t CounterOf(E_TaskType type) const;
    int32_t* MutableCounterOf(E_TaskType type);
    void DrawSet();
    void DropUndefinedIds();
    bool definitionsBuilt_ = false;
};

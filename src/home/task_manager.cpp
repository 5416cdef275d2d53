/*
 * Keeps the day's task set, progress counters and claimed list in the saved record mData, and
 * judges them against definitions built from the config table. Progress enters through the Report
 * calls to AddTaskProgress, which raises a counter and posts events; completion is then worked out
 * on demand by comparing counter and need. A set is drawn by the first reader that finds none, so
 * a reset only has to empty the lists. InitAllTaskInfo must have run before a set can be drawn or
 * a task counted as complete. Methods that set isDirty leave the writing to CheckSave.
 */
#include "home/task_manager.h"

#include <algorithm>
#include <utility>

#include "app/config_manager.h"
#include "app/save_manager.h"
#include "app/time_record.h"
#include "engine/platform/log.h"
#include "utils/events/global_event.h"
#include "utils/events/global_events.h"
#include "utils/my_random.h"

namespace {

using KluvEvents::GlobalEvent;
using KluvEvents::GlobalEvents;

bool Contains(const std::vector<int32_t>& list, int32_t id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

}  // namespace

void TaskManager::Init() {
    // The record is a value member, so there is always one to load into.
    Load();
}

void TaskManager::Load() { SaveManager::Instance().Load(SAVE_KEY, mData); }

void TaskManager::Save() { SaveManager::Instance().Save(SAVE_KEY, mData); }

void TaskManager::CheckWhenNewDay() {
    if (TimeRecord::I().IsNewDay) DayResetData();
}

// The flag drops before the write, so a change that marks the record while Save runs is still
// picked up by the next call.
void TaskManager::CheckSave() {
    if (!isDirty) return;
    isDirty = false;
    Save();
}

// Blanks the saved record and leaves the definitions alone; the dirty flag makes the next
// CheckSave write the blank record over the stored one.
void TaskManager::Clear() {
    mData = TaskData{};
    isDirty = true;
}

void TaskManager::InitAllTaskInfo() {
    AllTaskData.clear();
    AllTaskID.clear();
    RefreshTaskTypeIDData.clear();
    for (const CSVTaskData& row : ConfigManager::taskData) {
        AllTaskData.try_emplace(row.id, row);  // the first row of an id wins
        if (!Contains(AllTaskID, row.id)) AllTaskID.push_back(row.id);
        auto group = std::find_if(RefreshTaskTypeIDData.begin(), RefreshTaskTypeIDData.end(),
                                  [&](const auto& entry) { return entry.first == row.refreshType; });
        if (group == RefreshTaskTypeIDData.end()) {
            RefreshTaskTypeIDData.emplace_back(row.refreshType, std::vector<int32_t>{});
            group = std::prev(RefreshTaskTypeIDData.end());
        }
        // Repeated ids are added here too: rows giving id 7 to groups 1 and 2 make one definition
        // but put 7 in both groups, and DrawSet skips the second pick.
        group->second.push_back(row.id);
    }
    // Must be set before the call below, which returns at once while the flag is false.
    definitionsBuilt_ = true;
    DropUndefinedIds();
}

// The pointer leads into AllTaskData and dangles once InitAllTaskInfo rebuilds the map, so callers
// should not keep it.
const TaskInfo* TaskManager::GetTaskInfoByID(int32_t id) const {
    auto found = AllTaskData.find(id);
    if (found == AllTaskData.end()) {
        engine::Log::Error("GetTaskInfoByID:id_____{}", id);
        return nullptr;
    }
    return &found->second;
}

// The table may have changed since the set was stored. The claimed and shown lists are kept: the
// awards they stand for were paid and still count towards the set's progress award.
void TaskManager::DropUndefinedIds() {
    // A table that defines nothing could not be read (that is reported): it is no changed table,
    // and the saved set waits for one that can.
    if (!definitionsBuilt_ || AllTaskData.empty()) return;
    std::vector<int32_t>& set = mData.refreshTypeIDList;
    // Survivors keep their order and nothing is drawn to replace a dropped id: {3, 8, 12} without
    // 8 becomes {3, 12}. Only a set left empty is drawn anew, by GetRefreshTypeTaskIDs.
    const auto kept = std::remove_if(set.begin(), set.end(), [this](int32_t id) {
        if (AllTaskData.count(id)) return false;
        engine::Log::Warn("TaskManager: task {} is no longer in the table and leaves the set", id);
        return true;
    });
    if (kept == set.end()) return;
    set.erase(kept, set.end());
    isDirty = true;
}

// Picks one random id per group, then lets ListMult choose the set from those picks. Without any
// groups the set stays empty, and the next reader tries again.
void TaskManager::DrawSet() {
    std::vector<int32_t> candidates;
    for (const auto& [group, ids] : RefreshTaskTypeIDData) {
        if (ids.empty()) continue;
        const int32_t id =
            ids[static_cast<size_t>(KluvUtils::MyRandom::Range(0, static_cast<int>(ids.size())))];
        // One id listed in two groups would otherwise stand twice in the panel.
        if (!Contains(candidates, id)) candidates.push_back(id);
    }
    mData.refreshTypeIDList = KluvUtils::MyRandom::ListMult(candidates, AddTaskNum);
}

std::vector<int32_t> TaskManager::GetRefreshTypeTaskIDs() {
    DropUndefinedIds();
    if (mData.refreshTypeIDList.empty()) DrawSet();
    return mData.refreshTypeIDList;
}

std::vector<int32_t> TaskManager::GetTaskIDs() {
    GetRefreshTypeTaskIDs();
    // Shifts each id so that one sort yields three blocks. With 1 claimed, 2 open and 3 complete
    // the keys are 1000, 2 and -996, giving the order 3, 2, 1. The blocks stay apart as long as
    // the ids in a set differ by less than 999.
    auto key = [this](int32_t id) {
        if (IsReceiveTaskAwardEnd(id)) return int64_t{id} + 999;
        if (CheckTaskIsComplete(id)) return int64_t{id} - 999;
        return int64_t{id};
    };
    // The id is the tie-breaker, so equal keys still sort the same way each time.
    std::sort(mData.refreshTypeIDList.begin(), mData.refreshTypeIDList.end(),
              [&](int32_t a, int32_t b) { return std::pair(key(a), a) < std::pair(key(b), b); });
    return mData.refreshTypeIDList;
}

int32_t TaskManager::CounterOf(E_TaskType type) const {
    switch (type) {
        case E_TaskType::passLevel:
            return mData.passLevelNum;
        case E_TaskType::useProp:
            return mData.usePropNum;
        case E_TaskType::getStars:
            return mData.getStarsNum;
        case E_TaskType::fillWithJuice:
            return mData.fillWithJuiceNum;
        case E_TaskType::eliminateFruit:
            return mData.eliminateFruitNum;
        case E_TaskType::other:
            break;
    }
    return 0;
}

// Must list the same pairs as CounterOf, or progress would be added to one field and read from
// another. Null tells AddTaskProgress that the kind has no counter.
int32_t* TaskManager::MutableCounterOf(E_TaskType type) {
    switch (type) {
        case E_TaskType::passLevel:
            return &mData.passLevelNum;
        case E_TaskType::useProp:
            return &mData.usePropNum;
        case E_TaskType::getStars:
            return &mData.getStarsNum;
        case E_TaskType::fillWithJuice:
            return &mData.fillWithJuiceNum;
        case E_TaskType::eliminateFruit:
            return &mData.eliminateFruitNum;
        case E_TaskType::other:
            break;
    }
    return nullptr;
}

bool TaskManager::CheckTaskIsComplete(int32_t id) const {
    const TaskInfo* info = GetTaskInfoByID(id);
    if (!info) return false;
    if (IsReceiveTaskAwardEnd(id)) return false;
    // CounterOf gives 0 for this kind, so a need of 0 would otherwise pass as complete.
    if (info->m_TaskType() == E_TaskType::other) return false;
    return CounterOf(info->m_TaskType()) >= info->m_NeedNum();
}

bool TaskManager::IsReceiveTaskAwardEnd(int32_t id) const { return Contains(mData.receiveTaskAwardList, id); }

void TaskManager::SetReceiveTaskAwardEnd(int32_t id) {
    if (!IsReceiveTaskAwardEnd(id)) {
        mData.receiveTaskAwardList.push_back(id);
        // A claimed task also counts as announced, so its id goes into the shown list as well.
        SetShowTaskTipEndID(id);
        isDirty = true;
    }
    GlobalEvent::Dispatcher(GlobalEvents::RefreshRedPoint);
}

void TaskManager::SetShowTaskTipEndID(int32_t id) {
    if (IsShowTaskTipEndID(id)) return;
    mData.showTaskTipEndIDList.push_back(id);
    isDirty = true;
}

bool TaskManager::IsShowTaskTipEndID(int32_t id) const { return Contains(mData.showTaskTipEndIDList, id); }

// Goes through GetTaskIDs, so merely asking for the red point can draw and sort the set.
bool TaskManager::CanShowTaskPoint() {
    for (int32_t id : GetTaskIDs())
        if (CheckTaskIsComplete(id)) return true;
    return false;
}

// Tasks of one kind share a counter, so one call advances them all. The sum is taken in 64 bits:
// 2147483647 plus 1 stays at 2147483647. The events go out last, so listeners read the new count.
void TaskManager::AddTaskProgress(E_TaskType type, int amount, float realAmount) {
    (void)realAmount;
    if (int32_t* counter = MutableCounterOf(type)) {
        // Saturates rather than wrapping round to a negative count.
        const int64_t sum = int64_t{*counter} + amount;
        *counter = static_cast<int32_t>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
    }
    isDirty = true;
    GlobalEvent::Dispatcher(GlobalEvents::Refresh_Task);
    GlobalEvent::Dispatcher(GlobalEvents::Refresh_TaskTip);
    GlobalEvent::Dispatcher(GlobalEvents::RefreshRedPoint);
}

void TaskManager::RefreshTaskInfo() {
    mData.taskRefreshCount += 1;
    ResetTaskData();
    GlobalEvent::Dispatcher(GlobalEvents::Refresh_Task);
}

// Leaves taskRefreshCount alone, because its two callers differ there: RefreshTaskInfo raises it
// and DayResetData zeroes it.
void TaskManager::ResetTaskData() {
    mData.passLevelNum = 0;
    mData.usePropNum = 0;
    mData.getStarsNum = 0;
    mData.fillWithJuiceNum = 0;
    mData.eliminateFruitNum = 0;
    mData.refreshTypeIDList.clear();
    mData.receiveTaskAwardList.clear();
    mData.showTaskTipEndIDList.clear();
    isDirty = true;
}

void TaskManager::DayResetData() {
    mData.taskRefreshCount = 0;
    ResetTaskData();
    GlobalEvent::Dispatcher(GlobalEvents::RefreshRedPoint);
}

// A win without stars skips the second call and its three events.
void TaskManager::ReportLevelWon(int stars) {
    AddTaskProgress(E_TaskType::passLevel, 1);
    if (stars > 0) AddTaskProgress(E_TaskType::getStars, stars);
}

void TaskManager::ReportOrderFilled() { AddTaskProgress(E_TaskType::fillWithJuice, 1); }

void TaskManager::ReportFruitCollected() { AddTaskProgress(E_TaskType::eliminateFruit, 1); }

void TaskManager::ReportPropUsed() { AddTaskProgress(E_TaskType::useProp, 1); }

/*
 * Keeps the week's quest record and answers from it and from the quest table. Init depends on its
 * order: the record is loaded, the table read, the week checked, and the set drawn last. The week
 * check empties an outdated set and the draw fills only an empty one, so a new week draws from the
 * table just read. Progress and receipts mark the record dirty, and CheckSave later writes a dirty
 * record once.
 */
#include "home/weekly_quest_manager.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>

#include "app/config_manager.h"
#include "app/save_manager.h"
#include "engine/platform/log.h"
#include "utils/events/global_event.h"
#include "utils/events/global_events.h"
#include "utils/my_random.h"
#include "utils/time_stamp.h"

namespace {

using KluvEvents::GlobalEvent;
using KluvEvents::GlobalEvents;
using KluvUtils::TimeStamp;

bool Contains(const std::vector<int32_t>& list, int32_t id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

}  // namespace

// The need grows with each refresh of the quests: base 10, step 5 and 3 refreshes give 10 + 3 * 5
// = 25. The sum is made in 64 bits and clamped, so large table values cannot wrap round.
int32_t QuestInfo::m_NeedNum() const {
    const int64_t need = int64_t{m_needNum} + int64_t{WeeklyQuestManager::I().TaskRefreshCount()} * m_addNum;
    return static_cast<int32_t>(std::clamp<int64_t>(need, INT32_MIN, INT32_MAX));
}

void WeeklyQuestManager::Init() {
    engine::Log::Info("初始化Quest!!!");
    Load();
    NormaliseChests();
    LoadAllQuestConfig();
    CheckIsNewWeek();
    ReportUndefinedIds();
    GenerateCurTaskListIDs();
}

void WeeklyQuestManager::Load() { SaveManager::Instance().Load(SAVE_KEY, mData); }

void WeeklyQuestManager::Save() { SaveManager::Instance().Save(SAVE_KEY, mData); }

void WeeklyQuestManager::CheckSave() {
    if (!isDirty) return;
    // Lowered before the write, so a change marked while Save runs is kept for the next check.
    isDirty = false;
    Save();
}

// The count rises on every call, also when the record is already dirty.
void WeeklyQuestManager::SetDirty() {
    isDirty = true;
    ++dirtyIndex_;
}

void WeeklyQuestManager::Clear() {
    mData = QuestData{};
    SetDirty();
}

// A record written by hand, or by a build with another number of chests, still has exactly three,
// so every chest can be taken and none is read past the end.
void WeeklyQuestManager::NormaliseChests() {
    if (mData.weekGiftList.size() == QuestData::kChestCount) return;
    // A short list is filled up with untaken chests and a long one loses its tail: {1, 1} becomes
    // {1, 1, 0}.
    mData.weekGiftList.resize(QuestData::kChestCount, 0);
    SetDirty();
}

void WeeklyQuestManager::LoadAllQuestConfig() {
    AllTaskData.clear();
    AllTaskID.clear();
    for (const CSVQuest& row : ConfigManager::questData) {
        AllTaskData.try_emplace(row.id, row);  // the first row of an id wins
        // Keeps the ids in table order and each one once, so a repeated row does not enter the
        // draw twice.
        if (!Contains(AllTaskID, row.id)) AllTaskID.push_back(row.id);
    }
}

const QuestInfo* WeeklyQuestManager::GetQuestInfoByID(int32_t id) const {
    auto found = AllTaskData.find(id);
    if (found == AllTaskData.end()) {
        engine::Log::Error("GetTaskInfoByID:id_____{}", id);
        return nullptr;
    }
    return &found->second;
}

// A set id the table does not define is kept in the record: a table that lost rows (damaged, or
// cut short) must not cost the week its quests. It is left out where the set is shown or counted
// until a table defines it again, and the table is reported.
void WeeklyQuestManager::ReportUndefinedIds() const {
    std::string missing;
    for (int32_t id : mData.curQuestIdList)
        if (!AllTaskData.count(id)) missing += (missing.empty() ? "" : ", ") + std::to_string(id);
    if (missing.empty()) return;
    engine::Problems::Report("Table CSVQuest lacks saved weekly quest ids: " + missing +
                             "; they stay in the set but are not shown");
}

void WeeklyQuestManager::CheckIsNewWeek() {
    // A stamp of 0 counts as no week at all. Otherwise an offset of 604,799,999 still belongs to
    // the old week and 604,800,000 starts a new one.
    if (mData.initTimestamp != 0 && TimeStamp::GetTimeStampOffsetNow(mData.initTimestamp) <= kWeekMs - 1)
        return;
    mData.initTimestamp = TimeStamp::Now();
    // Also marks the record dirty, which covers the stamp above and the resets below. The refresh
    // count is not touched, so the raised needs carry over into the new week.
    ResetQuestData();
    // The chests and their liveness belong to the week too.
    mData.liveness = 0;
    std::fill(mData.weekGiftList.begin(), mData.weekGiftList.end(), 0);
}

std::vector<int32_t> WeeklyQuestManager::GenerateCurTaskListIDs() {
    // A set already in the record is returned as it is, so a restart within the week does not
    // change the quests.
    if (mData.curQuestIdList.empty()) {
        engine::Log::Info("taskIDs:{}", AllTaskID.size());
        mData.curQuestIdList = KluvUtils::MyRandom::ListMult(AllTaskID, AddTaskNum);
    }
    return mData.curQuestIdList;
}

int64_t WeeklyQuestManager::GetRefreshQuestRemainTime() const {
    // Two days after the stamp this gives 604,800,000 - 172,800,000 = 432,000,000.
    return mData.initTimestamp - TimeStamp::Now() + kWeekMs;
}

std::vector<int32_t> WeeklyQuestManager::GetQuestIDs() {
    // Shifts complete quests down and received ones up by 999. With 12 complete, 7 open and 5
    // received the keys are -987, 7 and 1004, so the order is 12, 7, 5. The three groups stay
    // apart as long as the ids of a set differ by less than 999.
    auto key = [this](int32_t id) {
        if (IsReceiveQuestAwardEnd(id)) return int64_t{id} + 999;
        if (CheckQuestIsComplete(id)) return int64_t{id} - 999;
        return int64_t{id};
    };
    auto inOrder = [&](std::vector<int32_t>& ids) {
        std::sort(ids.begin(), ids.end(),
                  [&](int32_t a, int32_t b) { return std::pair(key(a), a) < std::pair(key(b), b); });
    };
    const auto defined = [this](int32_t id) { return AllTaskData.count(id) > 0; };
    // Sorting the stored list does not mark the record dirty; the order can be worked out again at
    // any time.
    if (std::all_of(mData.curQuestIdList.begin(), mData.curQuestIdList.end(), defined)) {
        inOrder(mData.curQuestIdList);
        return mData.curQuestIdList;
    }
    // Ids the table does not define are not shown, and the stored set keeps its order as it is.
    std::vector<int32_t> shown;
    std::copy_if(mData.curQuestIdList.begin(), mData.curQuestIdList.end(), std::back_inserter(shown),
                 defined);
    inOrder(shown);
    return shown;
}

int32_t WeeklyQuestManager::GetRecordValue(std::string_view questType) const {
    const int32_t* count = mData.records.Find(std::string(questType));
    // A type that has had no progress yet has no entry and reads as 0.
    return count ? *count : 0;
}

bool WeeklyQuestManager::CheckQuestIsComplete(int32_t id) const {
    const QuestInfo* info = GetQuestInfoByID(id);
    if (!info) return false;
    // A received quest no longer counts as complete, so it is neither queued again nor keeps the
    // red point on.
    if (IsReceiveQuestAwardEnd(id)) return false;
    // A need of 0 or less is met without any progress.
    return GetRecordValue(info->m_QuestType()) >= info->m_NeedNum();
}

bool WeeklyQuestManager::IsReceiveQuestAwardEnd(int32_t id) const {
    return Contains(mData.receiveTaskAwardList, id);
}

void WeeklyQuestManager::SetReceiveQuestAwardEnd(int32_t id) {
    if (!IsReceiveQuestAwardEnd(id)) {
        mData.receiveTaskAwardList.push_back(id);
        // Receiving a quest also ends its tip, so IsShowQuestTipEndID holds for it from then on.
        SetShowQuestTipEndID(id);
        SetDirty();
    }
    GlobalEvent::Dispatcher(GlobalEvents::RefreshRedPoint);
}

void WeeklyQuestManager::SetShowQuestTipEndID(int32_t id) {
    if (IsShowQuestTipEndID(id)) return;
    mData.showTaskTipEndIDList.push_back(id);
    SetDirty();
}

bool WeeklyQuestManager::IsShowQuestTipEndID(int32_t id) const {
    return Contains(mData.showTaskTipEndIDList, id);
}

void WeeklyQuestManager::AddQuestProgress(std::string_view questType, int amount) {
    // The first progress of a type creates its entry at 0.
    int32_t& count = mData.records[std::string(questType)];
    // Saturates rather than wrapping round to a negative count.
    count = static_cast<int32_t>(std::clamp<int64_t>(int64_t{count} + amount, INT32_MIN, INT32_MAX));
    SetDirty();
    // Posted after the count is stored, so listeners that ask at once get the new value.
    GlobalEvent::Dispatcher(GlobalEvents::Refresh_Quest);
    GlobalEvent::Dispatcher(GlobalEvents::Refresh_QuestTip);
    GlobalEvent::Dispatcher(GlobalEvents::RefreshRedPoint);
}

bool WeeklyQuestManager::CanShowQuestPoint() {
    // GetQuestIDs leaves out undefined ids, which would each log an error in CheckQuestIsComplete,
    // but it may reorder the stored set, so this method is not const.
    for (int32_t id : GetQuestIDs())
        if (CheckQuestIsComplete(id)) return true;
    return false;
}

bool WeeklyQuestManager::HasGetWeekGift(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= mData.weekGiftList.size()) return false;
    return mData.weekGiftList[static_cast<size_t>(index)] > 0;
}

// Taking a chest that is already taken also returns true.
bool WeeklyQuestManager::RecordGetWeekGift(int index) {
    if (index < 0 || static_cast<size_t>(index) >= mData.weekGiftList.size()) return false;
    mData.weekGiftList[static_cast<size_t>(index)] = 1;
    SetDirty();
    return true;
}

// Leaves the set empty until GenerateCurTaskListIDs draws a new one. The stamp, the liveness, the
// chests and the refresh count are kept.
void WeeklyQuestManager::ResetQuestData() {
    mData.records.Clear();
    mData.curQuestIdList.clear();
    mData.receiveTaskAwardList.clear();
    mData.showTaskTipEndIDList.clear();
    SetDirty();
}

void WeeklyQuestManager::RefreshQuestInfo() {
    // Raises the need of each quest by one m_addNum step.
    mData.questRefreshCount += 1;
    ResetQuestData();
    GlobalEvent::Dispatcher(GlobalEvents::Refresh_Task);
}

// Brings the needs back to their base values but, unlike Clear, keeps the stamp, the liveness and
// the chests.
void WeeklyQuestManager::ResetData() {
    mData.questRefreshCount = 0;
    ResetQuestData();
    GlobalEvent::Dispatcher(GlobalEvents::RefreshRedPoint);
}

#pragma once
// The weekly quests: for seven days a set of at most nine quests drawn from the quest table, each
// counting level play's events of its type key. Received quests add liveness, which opens three
// chests.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "home/quest_info.h"
#include "utils/singleton.h"

class WeeklyQuestManager : public KluvUtils::Singleton<WeeklyQuestManager> {
public:
    static constexpr const char* SAVE_KEY = "WeeklyQuest";
    /// The size of a set.
    static constexpr int AddTaskNum = 9;
    static constexpr int64_t kWeekMs = 604'800'000;

    // The type keys level play reports under.
    static constexpr const char* kPassLevel = "pass_level";
    static constexpr const char* kFinishOneOrder = "finish_one_order";
    static constexpr const char* kDestroyFood = "destroy_food";
    static constexpr const char* kBreakIce = "break_ice";
    static constexpr const char* kBreakLunchBox = "break_lunch_box";
    static constexpr const char* kUseProp = "use_prop";

    QuestData mData;
    bool isDirty = false;
    std::map<int32_t, QuestInfo> AllTaskData;
    std::vector<int32_t> AllTaskID;

    // Start-up and saving.
    /// Load, the definitions, the week check, then the set is drawn when there is none.
    void Init();
    void Load();
    void Save();
    void CheckSave();
    void Clear();
    void ResetLastWeekTaskData() { mData = QuestData{}; }

    const QuestData& Data() const { return mData; }
    void SetData(const QuestData& data) { mData = data; }
    bool IsDirty() const { return isDirty; }
    void SetIsDirty(bool dirty) { isDirty = dirty; }
    int32_t TaskRefreshCount() const { return mData.questRefreshCount; }

    // Definitions and the week.
    void LoadAllQuestConfig();
    /// Null (and an error line) for an id without a definition.
    const QuestInfo* GetQuestInfoByID(int32_t id) const;
    std::vector<int32_t> GetAllQuestIDs() const { return AllTaskID; }
    /// More than a week since the stamp (or no stamp): a new week with no progress, no liveness and
    /// no chest taken.
    void CheckIsNewWeek();
    std::vector<int32_t> GenerateCurTaskListIDs();
    /// Milliseconds left in the week; negative once it ran out without a start-up.
    int64_t GetRefreshQuestRemainTime() const;

    // The set and its progress.
    /// The set sorted in place into window order: complete, open, received. While the table lacks
    /// some of its ids, those are left out and the stored order stays as it is.
    std::vector<int32_t> GetQuestIDs();
    int32_t GetRecordValue(std::string_view questType) const;
    /// An id without a definition is never complete.
    bool CheckQuestIsComplete(int32_t id) const;
    bool IsReceiveQuestAwardEnd(int32_t id) const;
    int ReceiveQuestAwardEndCount() const { return static_cast<int>(mData.receiveTaskAwardList.size()); }
    /// Marks the quest received (once) and posts "RefreshRedPoint" every time; adds no liveness.
    void SetReceiveQuestAwardEnd(int32_t id);
    void SetShowQuestTipEndID(int32_t id);
    bool IsShowQuestTipEndID(int32_t id) const;
    /// Adds to the key's count and posts "Refresh_Quest", "Refresh_QuestTip", "RefreshRedPoint".
    void AddQuestProgress(std::string_view questType, int amount);
    bool CanShowQuestPoint();

    // Liveness and chests.
    double GetLivenessProgress() const { return mData.liveness / 100.0; }
    bool HasGetWeekGift(int index) const;
    /// False (and nothing changes) for an index that names no chest.
    bool RecordGetWeekGift(int index);

    // Resets.
    void ResetQuestData();
    void RefreshQuestInfo();
    void ResetData();

    /// How many times the record was marked dirty, for tools that watch the save traffic.
    int DirtyIndex() const { return dirtyIndex_; }

private:
    void SetDirty();
    void ReportUndefinedIds() const;
    void NormaliseChests();
    int dirtyIndex_ = 0;
};

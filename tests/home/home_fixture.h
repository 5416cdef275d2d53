#pragma once
// One run of the game's data start-up as the app frame chains it, over a preference store that
// outlives the engine, with task and quest tables the test writes.
#include <string>
#include <vector>

#include "app/config_manager.h"
#include "app/save_fixture.h"
#include "app/time_record.h"
#include "home/sign_in_manager.h"
#include "home/task_manager.h"
#include "home/weekly_quest_manager.h"

class HomeEngineTest : public SaveEngineTest {
protected:
    HomeEngineTest() { ClearTables(); }
    ~HomeEngineTest() override {
        StopEngine();
        ClearTables();
    }

    static void ClearTables() {
        ConfigManager::taskData.clear();
        ConfigManager::questData.clear();
    }

    /// The chain's steps for the day clock and the three progression owners, then the flag lowered.
    void Startup(int64_t unixMs) {
        StartEngine(unixMs);
        TimeRecord::I().InitBegin();
        newDay = TimeRecord::I().IsNewDay;
        SignInManager::I().InitBegin();
        TaskManager::I().InitBegin();
        TaskManager::I().InitEnd();
        WeeklyQuestManager::I().Init();
        TimeRecord::I().IsNewDay = false;
    }
    /// The save tick's turns of the owners started above, in its order.
    static void SaveTick() {
        TimeRecord::I().CheckSave();
        SignInManager::I().CheckSave();
        TaskManager::I().CheckSave();
        WeeklyQuestManager::I().CheckSave();
    }

    std::string Stored(const char* key) const { return prefs->GetString(key); }

    /// A local midnight of the zone in force: the first after `unixMs`.
    static int64_t LocalMidnightAfter(int64_t unixMs) { return engine::NextLocalMidnightUnixMs(unixMs); }

    static CSVTaskData Task(int id, int type, int need, int step, int group) {
        CSVTaskData row;
        row.id = id;
        row.taskType = type;
        row.taskDesc = "task_desc_" + std::to_string(id);
        row.needNum = need;
        row.addNum = step;
        row.awardNum = 100;
        row.awardType = "coin";
        row.refreshType = group;
        return row;
    }
    static CSVQuest Quest(int id, const char* key, int need) {
        CSVQuest row;
        row.id = id;
        row.questType = key;
        row.desc = "quest_desc_" + std::to_string(id);
        row.needNum = need;
        row.addNum = 0;
        row.awardNum = 10;
        row.awardType = "liveness";
        row.displayOrder = id;
        return row;
    }

    bool newDay = false;
};

/// Time zones the roll-over rules are run in: both sides of UTC, a half-hour offset, summer time.
inline const char* const kZones[] = {"UTC0", "Asia/Tokyo", "America/Los_Angeles", "Asia/Kolkata",
                                     "Pacific/Kiritimati"};

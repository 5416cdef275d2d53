/*
 * Drives the daily tasks through their whole life: drawing a set, counting play, completing,
 * claiming, refreshing, saving and starting again. Tests fill the task table first, then run a
 * start-up at a chosen time and build the definitions from that table. Saved state is checked
 * through the stored JSON, after a save tick, and through a later start that loads it. A start on
 * a new game day clears the record, so tests that plant a saved set must keep within the same day.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "home/home_fixture.h"

namespace {

class DailyTasksTest : public HomeEngineTest {
protected:
    TaskManager& Tasks() { return TaskManager::I(); }
    /// A start-up followed by the game scene's wake, which builds the definitions.
    void Run(int64_t unixMs) {
        // The order matters: start-up loads the saved record, and until the definitions are built
        // a lookup by id gives null.
        Startup(unixMs);
        Tasks().InitAllTaskInfo();
    }
    /// `groups` refresh groups of `perGroup` tasks each, ids group * 10 + n.
    static void Groups(int groups, int perGroup) {
        for (int group = 1; group <= groups; ++group)
            for (int n = 0; n < perGroup; ++n)
                ConfigManager::taskData.push_back(Task(group * 10 + n, 1, 5, 0, group));
    }
    // Noon of a game day, so that restarts a few hours later still fall on the same day.
    const int64_t today = kMidnight + 40 * kDay + 12 * kHour;
};

TEST_F(DailyTasksTest, SetTakesOneTaskPerGroupUpToFive) {
    struct Case {
        int groups;
        int perGroup;
        size_t size;
    };
    for (auto [groups, perGroup, size] : {Case{3, 4, 3}, {7, 2, 5}, {1, 1, 1}, {0, 0, 0}}) {
        ClearTables();
        Groups(groups, perGroup);
        // Without this the set saved by the case before could be loaded in place of a new draw.
        prefs->DeleteKey("TaskManagerTaskData");
        Run(today);
        const std::vector<int32_t> set = Tasks().GetTaskIDs();
        EXPECT_EQ(set.size(), size) << groups << " groups";
        std::set<int> fromGroups;
        for (int32_t id : set) fromGroups.insert(id / 10);
        // Ids of one group fall together in the set, so equal sizes mean that no group was drawn
        // twice.
        EXPECT_EQ(fromGroups.size(), set.size()) << "two tasks of one group";
    }
}

TEST_F(DailyTasksTest, LevelPlayFeedsTheCountersAndCompletion) {
    // The second number is the kind of play, the third the amount needed. Kinds 1 to 5 stand here
    // for levels won, props used, stars, orders filled and fruit collected.
    ConfigManager::taskData = {Task(1, 1, 2, 0, 1), Task(2, 3, 5, 0, 2), Task(3, 4, 1, 0, 3),
                               Task(4, 5, 3, 0, 4), Task(5, 2, 1, 0, 5)};
    Run(today);
    Tasks().GetTaskIDs();
    // Counting starts after the set has been drawn, so the number below belongs to the reports
    // alone.
    int* redPoints = CountPosts("RefreshRedPoint");
    Tasks().ReportLevelWon(3);
    Tasks().ReportLevelWon(0);  // no stars: only the level counts
    Tasks().ReportLevelWon(-2);
    Tasks().ReportOrderFilled();
    for (int i = 0; i < 3; ++i) Tasks().ReportFruitCollected();
    Tasks().ReportPropUsed();
    const TaskData& data = Tasks().Data();
    EXPECT_EQ(data.passLevelNum, 3);
    EXPECT_EQ(data.getStarsNum, 3);
    EXPECT_EQ(data.fillWithJuiceNum, 1);
    EXPECT_EQ(data.eliminateFruitNum, 3);
    EXPECT_EQ(data.usePropNum, 1);
    // The won levels give 2 + 1 + 1 posts, the order 1, the fruit 3 and the prop 1.
    EXPECT_EQ(*redPoints, 9);  // a won level with stars counts twice
    for (int id : {1, 3, 4, 5}) EXPECT_TRUE(Tasks().CheckTaskIsComplete(id)) << id;
    EXPECT_FALSE(Tasks().CheckTaskIsComplete(2));  // 3 stars of 5
    EXPECT_TRUE(Tasks().CanShowTaskPoint());
}

TEST_F(DailyTasksTest, KindsOutsideTheTableNeverCompleteAndNeedZeroCompletesAtOnce) {
    // Kinds 0 and 9 lie outside the table. Their need of 0 would be met at once if the kind were
    // ignored.
    ConfigManager::taskData = {Task(1, 0, 0, 0, 1), Task(2, 9, 0, 0, 2), Task(3, 1, 0, 0, 3)};
    Run(today);
    for (int i = 0; i < 5; ++i) Tasks().AddTaskProgress(static_cast<E_TaskType>(i), 100);
    EXPECT_FALSE(Tasks().CheckTaskIsComplete(1));
    EXPECT_FALSE(Tasks().CheckTaskIsComplete(2));
    EXPECT_EQ(Tasks().GetTaskInfoByID(2)->m_TaskType(), E_TaskType::other);
    // Takes away the progress given above, so that task 3 completes with nothing done.
    Tasks().ResetTaskData();
    EXPECT_TRUE(Tasks().CheckTaskIsComplete(3));
}

TEST_F(DailyTasksTest, PanelOrderIsCompleteThenOpenThenClaimed) {
    ConfigManager::taskData = {Task(1, 2, 1, 0, 1), Task(2, 1, 1, 0, 2), Task(3, 1, 1, 0, 3),
                               Task(5, 2, 1, 0, 4)};
    Run(today);
    // The set is planted, not drawn, so the order before sorting is known. Task 3 is complete and
    // comes first, 1 and 5 are open and keep their order, and the claimed 2 goes last.
    Tasks().mData.refreshTypeIDList = {1, 2, 3, 5};
    Tasks().AddTaskProgress(E_TaskType::passLevel, 1);  // 2 and 3 complete
    Tasks().SetReceiveTaskAwardEnd(2);
    EXPECT_EQ(Tasks().GetTaskIDs(), (std::vector<int32_t>{3, 1, 5, 2}));
}

TEST_F(DailyTasksTest, EachFreshSetNeedsMoreUntilTheGameDayTurns) {
    // The fourth number is what each refresh adds to the need: 10, then 10 + 5, then 10 + 2 * 5.
    ConfigManager::taskData = {Task(1, 1, 10, 5, 1)};
    Run(today);
    // The reference is held across the refreshes, so the new need must show in the same object.
    // After the restart the task is looked up anew.
    const TaskInfo& task = *Tasks().GetTaskInfoByID(1);
    EXPECT_EQ(task.m_NeedNum(), 10);
    Tasks().RefreshTaskInfo();
    EXPECT_EQ(task.m_NeedNum(), 15);
    Tasks().RefreshTaskInfo();
    EXPECT_EQ(task.m_NeedNum(), 20);
    EXPECT_EQ(task.GetAwardItem(), ItemSlot("coin", 0, 100));
    SaveTick();
    Run(today + kDay);
    EXPECT_EQ(Tasks().GetTaskInfoByID(1)->m_NeedNum(), 10);
}

TEST_F(DailyTasksTest, ClaimIsRecordedOnceButAnnouncedEachTime) {
    ConfigManager::taskData = {Task(1, 1, 0, 0, 1)};
    Run(today);
    int* redPoints = CountPosts("RefreshRedPoint");
    Tasks().SetReceiveTaskAwardEnd(1);
    Tasks().SetReceiveTaskAwardEnd(1);
    EXPECT_EQ(Tasks().Data().receiveTaskAwardList, std::vector<int32_t>{1});
    EXPECT_EQ(Tasks().Data().showTaskTipEndIDList, std::vector<int32_t>{1});
    EXPECT_EQ(*redPoints, 2);
    // A need of 0 is met from the start, so it is the claim that makes this false: a claimed task
    // no longer counts as complete.
    EXPECT_FALSE(Tasks().CheckTaskIsComplete(1));
}

TEST_F(DailyTasksTest, RecordHasItsKeysAndAHandWrittenOneLoads) {
    ConfigManager::taskData = {Task(1, 1, 3, 0, 1), Task(2, 4, 3, 0, 2)};
    Run(today);
    Tasks().mData.refreshTypeIDList = {2, 1};
    Tasks().ReportLevelWon(2);
    Tasks().SetReceiveTaskAwardEnd(2);
    SaveTick();
    // Compared as a whole text, so the key order and the compact form are part of the check. The
    // set is stored in its planted order, 2 before 1, and the claim entered both lists.
    EXPECT_EQ(
        Stored("TaskManagerTaskData"),
        R"({"passLevelNum":1,"usePropNum":0,"getStarsNum":2,"fillWithJuiceNum":0,"eliminateFruitNum":0,)"
        R"("refreshTypeIDList":[2,1],"receiveTaskAwardList":[2],"showTaskTipEndIDList":[2],"taskRefreshCount":0})");

    prefs->SetString("TaskManagerTaskData",
                     R"({"passLevelNum": 4, "usePropNum": 1, "getStarsNum": 0, "fillWithJuiceNum": 2,)"
                     R"( "eliminateFruitNum": 30, "refreshTypeIDList": [1, 2], "receiveTaskAwardList": [],)"
                     R"( "showTaskTipEndIDList": [1], "taskRefreshCount": 1})");
    // Within the same game day; a start on the next day would clear the planted record.
    Run(today + kHour);  // same game day
    EXPECT_EQ(Tasks().Data().passLevelNum, 4);
    EXPECT_EQ(Tasks().Data().eliminateFruitNum, 30);
    EXPECT_EQ(Tasks().TaskRefreshCount(), 1);
    EXPECT_TRUE(Tasks().IsShowTaskTipEndID(1));
    EXPECT_EQ(Tasks().GetRefreshTypeTaskIDs(), (std::vector<int32_t>{1, 2}));  // kept, not drawn anew
}

TEST_F(DailyTasksTest, AnUntouchedDrawIsNotSavedButAClaimedSetSurvivesRestarts) {
    Groups(5, 3);
    Run(today);
    SaveTick();  // the first start's new day is written before any set is drawn
    Run(today + kHour);
    ASSERT_EQ(Tasks().GetTaskIDs().size(), 5u);
    SaveTick();
    // The list is still empty in storage because drawing a set does not by itself cause a save.
    EXPECT_NE(Stored("TaskManagerTaskData").find(R"("refreshTypeIDList":[])"), std::string::npos);
    Run(today + 2 * kHour);
    EXPECT_TRUE(Tasks().Data().refreshTypeIDList.empty());

    const std::vector<int32_t> second = Tasks().GetTaskIDs();
    // The claim is a change worth saving, and the set drawn earlier is written along with it.
    Tasks().SetReceiveTaskAwardEnd(second.front());
    SaveTick();
    Run(today + 3 * kHour);
    std::vector<int32_t> kept = Tasks().GetRefreshTypeTaskIDs();
    // The order may differ, since GetTaskIDs moves the claimed task to the end; just the members
    // have to match.
    EXPECT_TRUE(std::is_permutation(kept.begin(), kept.end(), second.begin(), second.end()));
}

TEST_F(DailyTasksTest, IdsTheTableNoLongerHasLeaveTheSet) {
    ConfigManager::taskData = {Task(1, 1, 3, 0, 1), Task(2, 1, 3, 0, 2)};
    prefs->SetString("TaskManagerTaskData", R"({"refreshTypeIDList":[1,99,2],"receiveTaskAwardList":[99]})");
    // Records that this game day has already begun. Without it the start would count as a new day
    // and clear the planted set before the table is consulted.
    prefs->SetString("TimeTimeData",
                     R"({"lastGameDayBeginTime":)" + std::to_string(TimeRecord::GameDayBegin(today)) + "}");
    Startup(today);
    EXPECT_EQ(Tasks().GetTaskInfoByID(99), nullptr);  // definitions not built yet
    EXPECT_TRUE(Logged("GetTaskInfoByID:id_____99"));
    Tasks().InitAllTaskInfo();
    // Building the definitions drops 99 from the set, and the two known ids keep their order.
    EXPECT_EQ(Tasks().Data().refreshTypeIDList, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(Tasks().ReceiveTaskAwardEndCount(), 1);  // the paid claim still counts
    SaveTick();
    EXPECT_NE(Stored("TaskManagerTaskData").find(R"("refreshTypeIDList":[1,2])"), std::string::npos);
}

TEST_F(DailyTasksTest, ATableThatDefinesNothingLeavesTheSavedSet) {
    ConfigManager::taskData = {};
    prefs->SetString("TaskManagerTaskData", R"({"refreshTypeIDList":[1,2],"passLevelNum":4})");
    prefs->SetString("TimeTimeData",
                     R"({"lastGameDayBeginTime":)" + std::to_string(TimeRecord::GameDayBegin(today)) + "}");
    Startup(today);
    // With an empty table every saved id is unknown, and dropping them all would wipe the player's
    // set. The pruning is therefore left out when nothing is defined.
    Tasks().InitAllTaskInfo();
    EXPECT_EQ(Tasks().GetRefreshTypeTaskIDs(), (std::vector<int32_t>{1, 2}));
    SaveTick();
    EXPECT_NE(Stored("TaskManagerTaskData").find(R"("refreshTypeIDList":[1,2])"), std::string::npos);
}

class DailyTaskDayTest : public DailyTasksTest, public ::testing::WithParamInterface<const char*> {
protected:
    // Sets the zone in the constructor, which gtest runs before SetUp and the test body, so all
    // times in the test are worked out under it.
    DailyTaskDayTest() { SetZone(GetParam()); }
};

TEST_P(DailyTaskDayTest, DayTurnsAtUtcMidnightWhateverTheLocalDate) {
    ConfigManager::taskData = {Task(1, 1, 3, 2, 1)};
    const int64_t utcDay = kMidnight + 40 * kDay;
    // Half an hour into the UTC day, when zones west of UTC can still have the date before.
    Run(utcDay + 30 * 60'000);
    Tasks().GetTaskIDs();
    Tasks().ReportLevelWon(1);
    Tasks().RefreshTaskInfo();
    Tasks().ReportPropUsed();
    SaveTick();

    // The last millisecond of the game day: the refresh count and the used prop must still be
    // there.
    Run(utcDay + kDay - 1);  // the local date may have changed; the game day has not
    EXPECT_EQ(Tasks().TaskRefreshCount(), 1);
    EXPECT_EQ(Tasks().Data().usePropNum, 1);

    // Start-up alone, without building the definitions, since the new day is handled before that
    // step.
    Startup(utcDay + kDay);
    EXPECT_EQ(Tasks().TaskRefreshCount(), 0);
    EXPECT_EQ(Tasks().Data().usePropNum, 0);
    EXPECT_TRUE(Tasks().Data().refreshTypeIDList.empty());
    SaveTick();
    EXPECT_EQ(
        Stored("TaskManagerTaskData"),
        R"({"passLevelNum":0,"usePropNum":0,"getStarsNum":0,"fillWithJuiceNum":0,"eliminateFruitNum":0,)"
        R"("refreshTypeIDList":[],"receiveTaskAwardList":[],"showTaskTipEndIDList":[],"taskRefreshCount":0})");
}

INSTANTIATE_TEST_SUITE_P(Zones, DailyTaskDayTest, ::testing::ValuesIn(kZones));

}  // namespace

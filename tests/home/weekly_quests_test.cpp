#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "home/home_fixture.h"
#include "utils/time_stamp.h"

namespace {

constexpr int64_t kWeek = WeeklyQuestManager::kWeekMs;

class WeeklyQuestsTest : public HomeEngineTest {
protected:
    WeeklyQuestManager& Quests() { return WeeklyQuestManager::I(); }
    static void Table(int count) {
        for (int id = 1; id <= count; ++id) ConfigManager::questData.push_back(Quest(id, "pass_level", id));
    }
    // 2024-04-19: no summer-time change within the following weeks.
    const int64_t start = kMidnight + 40 * kDay;
};

TEST_F(WeeklyQuestsTest, FirstStartDrawsUpToNineDistinctQuestsAndWritesTheRecord) {
    for (auto [rows, drawn] : {std::pair{12, 9u}, {4, 4u}, {1, 1u}, {0, 0u}}) {
        ClearTables();
        Table(rows);
        prefs->DeleteKey("WeeklyQuestQuestData");
        Startup(start);
        const std::vector<int32_t> set = Quests().Data().curQuestIdList;
        EXPECT_EQ(set.size(), drawn) << rows;
        EXPECT_EQ(std::set<int32_t>(set.begin(), set.end()).size(), drawn);
        EXPECT_TRUE(Logged("taskIDs:" + std::to_string(rows)));
        SaveTick();
        std::string ids;
        for (int32_t id : set) ids += (ids.empty() ? "" : ",") + std::to_string(id);
        EXPECT_EQ(Stored("WeeklyQuestQuestData"),
                  R"({"records":{"keys":[],"values":[]},"curQuestIdList":[)" + ids +
                      R"(],"receiveTaskAwardList":[],"showTaskTipEndIDList":[],"weekGiftList":[0,0,0],)"
                      R"("questRefreshCount":0,"initTimestamp":)" +
                      std::to_string(KluvUtils::TimeStamp::Now()) + R"(,"liveness":0})");
    }
}

TEST_F(WeeklyQuestsTest, HandWrittenRecordLoads) {
    ConfigManager::questData = {Quest(1, "pass_level", 5), Quest(2, "destroy_food", 20),
                                Quest(3, "use_prop", 1)};
    StartEngine(start);
    const int64_t stamp = KluvUtils::TimeStamp::Now() - kDay;
    prefs->SetString(
        "WeeklyQuestQuestData",
        R"({"records": {"keys": ["pass_level", "destroy_food"], "values": [5, 7]},)"
        R"( "curQuestIdList": [2, 1, 77], "receiveTaskAwardList": [3], "showTaskTipEndIDList": [3],)"
        R"( "weekGiftList": [1], "questRefreshCount": 0, "initTimestamp": )" +
            std::to_string(stamp) + R"(, "liveness": 40})");
    Startup(start);
    EXPECT_EQ(Quests().GetRecordValue("pass_level"), 5);
    EXPECT_EQ(Quests().GetRecordValue("destroy_food"), 7);
    EXPECT_EQ(Quests().Data().liveness, 40);
    EXPECT_DOUBLE_EQ(Quests().GetLivenessProgress(), 0.4);
    // The chest list is made whole.
    EXPECT_EQ(Quests().Data().weekGiftList, (std::vector<int32_t>{1, 0, 0}));
    EXPECT_TRUE(Quests().HasGetWeekGift(0));
    EXPECT_TRUE(Quests().IsReceiveQuestAwardEnd(3));
    EXPECT_EQ(Quests().GetRefreshQuestRemainTime(), kWeek - kDay);
    // 77 has no definition (a table that lost rows, say): it is not shown, the table is reported,
    // and the saved set keeps it in its stored order for a table that has it again.
    EXPECT_EQ(Quests().GetQuestIDs(), (std::vector<int32_t>{1, 2}));  // 1 complete at 5
    const auto& problems = engine::Problems::All();
    EXPECT_EQ(
        std::count(problems.begin(), problems.end(),
                   "Table CSVQuest lacks saved weekly quest ids: 77; they stay in the set but are not shown"),
        1)
        << ::testing::PrintToString(problems);
    SaveTick();
    EXPECT_NE(Stored("WeeklyQuestQuestData").find(R"("curQuestIdList":[2,1,77])"), std::string::npos)
        << Stored("WeeklyQuestQuestData");
    // Once the table defines every id again, the set is sorted in place as usual.
    ConfigManager::questData.push_back(Quest(77, "use_prop", 1));
    Quests().LoadAllQuestConfig();
    EXPECT_EQ(Quests().GetQuestIDs(), (std::vector<int32_t>{1, 2, 77}));
    EXPECT_EQ(Quests().Data().curQuestIdList, (std::vector<int32_t>{1, 2, 77}));
}

TEST_F(WeeklyQuestsTest, ATableThatDefinesNothingLeavesTheSavedSet) {
    ConfigManager::questData = {};
    StartEngine(start);
    prefs->SetString("WeeklyQuestQuestData", R"({"curQuestIdList": [2, 1], "initTimestamp": )" +
                                                 std::to_string(KluvUtils::TimeStamp::Now()) + "}");
    Startup(start);
    EXPECT_EQ(Quests().Data().curQuestIdList, (std::vector<int32_t>{2, 1}));
}

TEST_F(WeeklyQuestsTest, ProgressIsSharedByKeyAndAnnouncedInOrder) {
    ConfigManager::questData = {Quest(1, "finish_one_order", 5), Quest(2, "finish_one_order", 20)};
    Startup(start);
    std::vector<std::string> posts;
    for (const char* name : {"Refresh_Quest", "Refresh_QuestTip", "RefreshRedPoint"})
        KluvEvents::GlobalEvent::AddListener(
            name, KluvEvents::GlobalDelegate<>(&posts, [&posts, name] { posts.emplace_back(name); }));
    Quests().AddQuestProgress("nobody_counts_this", 1);
    EXPECT_EQ(posts, (std::vector<std::string>{"Refresh_Quest", "Refresh_QuestTip", "RefreshRedPoint"}));
    EXPECT_EQ(Quests().GetRecordValue("nobody_counts_this"), 1);
    for (int order = 1; order <= 20; ++order) {
        Quests().AddQuestProgress(WeeklyQuestManager::kFinishOneOrder, 1);
        EXPECT_EQ(Quests().CheckQuestIsComplete(1), order >= 5) << order;
        EXPECT_EQ(Quests().CheckQuestIsComplete(2), order >= 20) << order;
    }
    int* redPoints = CountPosts("RefreshRedPoint");
    Quests().SetReceiveQuestAwardEnd(1);
    Quests().SetReceiveQuestAwardEnd(1);
    EXPECT_EQ(Quests().Data().receiveTaskAwardList, std::vector<int32_t>{1});
    EXPECT_EQ(*redPoints, 2);
    EXPECT_FALSE(Quests().CheckQuestIsComplete(1));
    EXPECT_EQ(Quests().GetQuestIDs(), (std::vector<int32_t>{2, 1}));
}

TEST_F(WeeklyQuestsTest, ChestIndexesOutsideTheThreeChangeNothing) {
    Startup(start);
    for (int index : {-1, 3, 100}) {
        EXPECT_FALSE(Quests().RecordGetWeekGift(index)) << index;
        EXPECT_FALSE(Quests().HasGetWeekGift(index)) << index;
    }
    EXPECT_EQ(Quests().Data().weekGiftList, (std::vector<int32_t>{0, 0, 0}));
    EXPECT_TRUE(Quests().RecordGetWeekGift(2));
    EXPECT_TRUE(Quests().HasGetWeekGift(2));
    EXPECT_FALSE(Quests().HasGetWeekGift(1));
}

class WeekRollTest : public WeeklyQuestsTest, public ::testing::WithParamInterface<const char*> {
protected:
    WeekRollTest() { SetZone(GetParam()); }
};

TEST_P(WeekRollTest, AWeekEndsSevenDaysAfterTheStartUpThatBeganIt) {
    Table(12);
    Startup(start);
    const std::vector<int32_t> firstSet = Quests().Data().curQuestIdList;
    Quests().AddQuestProgress("pass_level", 3);
    Quests().mData.liveness = 60;
    Quests().RecordGetWeekGift(0);
    SaveTick();

    Startup(start + kWeek - 1);
    EXPECT_EQ(Quests().Data().curQuestIdList, firstSet);
    EXPECT_EQ(Quests().GetRecordValue("pass_level"), 3);
    EXPECT_EQ(Quests().GetRefreshQuestRemainTime(), 1);
    clock->Advance(3 * 3600.0 + 0.001);  // the run goes on past the end of the week
    EXPECT_EQ(Quests().GetRefreshQuestRemainTime(), -3 * kHour);
    SaveTick();

    Startup(start + kWeek);
    EXPECT_EQ(Quests().GetRecordValue("pass_level"), 0);
    EXPECT_EQ(Quests().Data().liveness, 0);
    EXPECT_FALSE(Quests().HasGetWeekGift(0));
    EXPECT_EQ(Quests().Data().curQuestIdList.size(), 9u);
    EXPECT_EQ(Quests().GetRefreshQuestRemainTime(), kWeek);
}

INSTANTIATE_TEST_SUITE_P(Zones, WeekRollTest, ::testing::ValuesIn(kZones));

TEST_F(WeeklyQuestsTest, TheWeekIsCountedOnTheLocalClock) {
    // Summer time begins in Los Angeles on 2024-03-10: the local clock gains an hour, so the week
    // ends an hour sooner in real time.
    SetZone("America/Los_Angeles");
    Table(3);
    const int64_t before = kMidnight - 3 * kDay;
    Startup(before);
    Quests().AddQuestProgress("pass_level", 1);
    SaveTick();
    Startup(before + kWeek - kHour - 1);
    EXPECT_EQ(Quests().GetRecordValue("pass_level"), 1);
    Startup(before + kWeek - kHour);
    EXPECT_EQ(Quests().GetRecordValue("pass_level"), 0);
}

}  // namespace

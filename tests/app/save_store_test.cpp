/*
 * Tests the store of records: the exact text written, how it is read back, and what happens to
 * text that cannot be used. A record is written under the owner's key followed by the name of its
 * type, so both parts decide which entry is meant. Loading reports success and fills the caller's
 * record; when it fails, the record must stay as it was. The tests write raw text into the
 * preference store or read it there, to check the format apart from the code that produces it.
 */
#include <gtest/gtest.h>

#include "app/data_save.h"
#include "app/save_fixture.h"
#include "app/save_manager.h"
#include "app/time_record.h"

namespace {

class SaveStoreTest : public SaveEngineTest {
protected:
    SaveManager& Store() { return SaveManager::Instance(); }

    // Values differ from the defaults where they are set, so that a lost field shows. Two of the
    // maps stay empty on purpose of the format check, which expects empty lists for them.
    static DataSave Filled() {
        DataSave data;
        data.propData.SetValue("prop_Rainbow", 2);
        data.propData.SetValue("prop_7", 5);
        data.levelStarRecord.SetValue("star_4", 3);
        data.houseSlotSelects.SetValue("FANGZI", 12);
        data.isFirstHouseAllUnlock = true;
        data.lv = 204;
        data.preLv = 3;
        data.isFirstGame = false;
        data.coinsNum = 1500;
        data.freeGiftTimeStamp = 1'710'000'000'123;
        data.dailyPlayCount = 4;
        data.dailyGiftTaskStep = 2;
        return data;
    }

    std::vector<std::string> DamagedKeys(const std::string& key) const {
        std::vector<std::string> found;
        const nlohmann::ordered_json all = prefs->ToJson();
        // rfind with position 0 matches only at the start of a name, so this finds the copies set
        // aside for this key and not the key itself.
        for (auto& [name, value] : all.items())
            if (name.rfind(key + ".damaged-", 0) == 0) found.push_back(name);
        return found;
    }
};

TEST_F(SaveStoreTest, RecordsAreStoredUnderKeyAndTypeNameWithExactlyTheirFields) {
    Store().Save("GAME", Filled());
    TimeData day;
    day.lastGameDayBeginTime = kMidnight;
    Store().Save(TimeRecord::SAVE_KEY, day);

    // Compared as text, so field order, spacing and the insertion order of map entries all count:
    // prop_Rainbow comes before prop_7 because it was set first.
    const std::string expected =
        R"({"propData":{"keys":["prop_Rainbow","prop_7"],"values":[2,5]},)"
        R"("propUnlockState":{"keys":[],"values":[]},)"
        R"("levelStarRecord":{"keys":["star_4"],"values":[3]},)"
        R"("houseSlotsUnlock":{"keys":[],"values":[]},)"
        R"("houseSlotSelects":{"keys":["FANGZI"],"values":[12]},)"
        R"("isFirstHouseAllUnlock":true,"lv":204,"preLv":3,"isFirstGame":false,"coinsNum":1500,)"
        R"("freeGiftTimeStamp":1710000000123,"dailyPlayCount":4,"dailyGiftTaskStep":2})";
    EXPECT_EQ(prefs->GetString("GAMEDataSave"), expected);
    // The key is "Time" and the type name "TimeData", which together make "TimeTimeData".
    EXPECT_EQ(prefs->GetString("TimeTimeData"), R"({"lastGameDayBeginTime":1710028800000})");
    EXPECT_EQ(prefs->ToJson().size(), 2u);
}

TEST_F(SaveStoreTest, HandWrittenRecordLoadsAndKeepsDefaultsForWhatItLacks) {
    // Written as a person would: other order, spaces, a field the record no longer has, fields left out.
    prefs->SetString("GAMEDataSave", R"({ "coinsNum": 250, "lv": 12, "oldField": [1, {"x": 2}],
        "propData": {"values": [3, 9, 4], "keys": ["prop_Knife", "prop_Bomb_Circle"]},
        "freeGiftTimeStamp": 1710000000999 })");
    DataSave data;
    ASSERT_TRUE(Store().Load("GAME", data));
    EXPECT_EQ(data.coinsNum, 250);
    EXPECT_EQ(data.lv, 12);
    EXPECT_EQ(data.freeGiftTimeStamp, 1'710'000'000'999);
    // Two keys meet three values, so the last value, 4, is dropped.
    EXPECT_EQ(data.propData.Count(), 2u);  // paired up to the shorter list
    EXPECT_EQ(data.propData.GetValue("prop_Bomb_Circle"), 9);
    // A field left out keeps the default of the record passed in.
    EXPECT_TRUE(data.isFirstGame);
    EXPECT_EQ(data.dailyPlayCount, 0);
    // Unknown and missing fields are no damage, so no copy is set aside.
    EXPECT_TRUE(DamagedKeys("GAMEDataSave").empty());
}

TEST_F(SaveStoreTest, RoundTripKeepsEveryFieldAndMaps) {
    const DataSave saved = Filled();
    Store().Save("GAME", saved);
    DataSave loaded;
    ASSERT_TRUE(Store().Load("GAME", loaded));
    // Comparing the written text covers all stored fields at once.
    EXPECT_EQ(Store().SaveAsJson(loaded), Store().SaveAsJson(saved));
    EXPECT_EQ(loaded.propData.GetValue("prop_7"), 5);
    EXPECT_EQ(loaded.houseSlotSelects.GetValue("FANGZI"), 12);
}

TEST_F(SaveStoreTest, NeverWrittenOrEmptyKeyLeavesTheRecordQuietly) {
    DataSave data;
    // Not the default, so a load that reset the record would be noticed.
    data.coinsNum = 77;
    EXPECT_FALSE(Store().Load("GAME", data));
    prefs->SetString("GAMEDataSave", "");
    EXPECT_FALSE(Store().Load("GAME", data));
    EXPECT_FALSE(Store().HasSave<DataSave>("GAME"));
    EXPECT_EQ(data.coinsNum, 77);
    EXPECT_TRUE(data.isFirstGame);
    // A missing record is normal on a first start and must not be logged, unlike the damaged text
    // tested further down.
    EXPECT_TRUE(logLines.empty());
}

TEST_F(SaveStoreTest, OwnersWithOtherKeysNeverOverwriteEachOther) {
    DataSave first, second;
    first.coinsNum = 1;
    second.coinsNum = 2;
    Store().Save("A", first);
    Store().Save("B", second);
    second.coinsNum = 3;
    Store().Save("B", second);
    DataSave a, b;
    ASSERT_TRUE(Store().Load("A", a));
    ASSERT_TRUE(Store().Load("B", b));
    EXPECT_EQ(a.coinsNum, 1);
    EXPECT_EQ(b.coinsNum, 3);
    EXPECT_TRUE(Store().HasSave<DataSave>("A"));
    // Something is stored under "A", but for another type, so it does not count.
    EXPECT_FALSE(Store().HasSave<TimeData>("A"));
}

TEST_F(SaveStoreTest, InvalidStoredTextKeepsDefaultsLogsAndIsKeptAside) {
    // 5000 nested arrays: reading them by unlimited recursion could exhaust the stack.
    const std::string deep = std::string(5000, '[') + std::string(5000, ']');
    const std::string deepField = R"({"lv":)" + deep + "}";
    // The cases cover broken JSON, valid JSON that is not an object, fields of the wrong type, and
    // numbers beyond the field's range, such as -3e9 for a 32-bit integer. A single bad field
    // rejects the whole record.
    for (const std::string& text :
         {std::string("not json"), std::string("{\"lv\":"), std::string("[1,2]"), std::string("5"),
          std::string("null"), std::string(R"({"lv":"twelve"})"), std::string(R"({"coinsNum":1e300})"),
          std::string(R"({"coinsNum":-3e9})"), std::string(R"({"propData":{"keys":["a"],"values":[1e20]}})"),
          std::string(R"({"propData":[1,2]})"), deep, deepField}) {
        SCOPED_TRACE(text.substr(0, 40));
        // Wiped for each case, so that exactly one copy is expected below.
        prefs->DeleteAll();
        logLines.clear();
        prefs->SetString("GAMEDataSave", text);
        DataSave data;
        data.coinsNum = 42;
        EXPECT_FALSE(Store().Load("GAME", data));
        // The caller's 42 survives, so nothing was filled in before the failure was found.
        EXPECT_EQ(data.coinsNum, 42);
        EXPECT_EQ(data.lv, 0);
        EXPECT_TRUE(Logged("GAMEDataSave")) << "no log line";
        const auto aside = DamagedKeys("GAMEDataSave");
        // An assertion, because the next line reads the first element.
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(prefs->GetString(aside[0]), text);
    }
}

TEST_F(SaveStoreTest, TextFormsNeedNoStore) {
    DataSave data;
    // The number 0 is accepted as false.
    ASSERT_TRUE(Store().LoadFromJson("ignored", data, R"({"coinsNum":9,"isFirstGame":0})"));
    EXPECT_EQ(data.coinsNum, 9);
    EXPECT_FALSE(data.isFirstGame);
    EXPECT_FALSE(Store().LoadFromJson("ignored", data, "{oops"));
    EXPECT_EQ(data.coinsNum, 9);
    EXPECT_EQ(Store().SaveAsJson(TimeData{}), R"({"lastGameDayBeginTime":-1})");
    // The failed read above set no copy aside either; these calls work on text alone.
    EXPECT_TRUE(prefs->ToJson().empty());
}

TEST_F(SaveStoreTest, TimeStampIsTheLocalClockReading) {
    SetZone("Asia/Tokyo");  // nine hours ahead of UTC, no summer time
    // The engine started at 10:00 UTC in the fixture's constructor, so the clock in Tokyo reads
    // 19:00, and the stamp counts that reading as if it were UTC.
    EXPECT_EQ(SaveManager::GetTimeStamp(), kMidnight + 10 * kHour + 9 * kHour);
    // The argument is a local reading too: 19:00 minus half a second before it gives 500.
    EXPECT_EQ(SaveManager::GetTimeStampOffsetNow(kMidnight + 19 * kHour - 500), 500);
}

TEST_F(SaveStoreTest, DeleteAllWipesTheWholeStore) {
    // A setting that is no saved record goes as well.
    prefs->SetInt("game_language", 3);
    Store().Save("GAME", DataSave{});
    Store().DeleteAll();
    EXPECT_TRUE(prefs->ToJson().empty());
}

}  // namespace

/*
 * Exercises PreferenceStore, a typed key-value store that serves reads from memory and writes its
 * pending changes to an SQLite file in one transaction on Commit or on closing. Tests of typing
 * and JSON use an in-memory store, while the rest open a real file in a temporary folder and often
 * inspect it through a second connection. A simulated clock fixes the stamp given to files that
 * are moved aside, and LogCapture counts the lines logged. Several tests close and reopen the
 * store to tell what reached the disk from what was only in memory.
 */
#include "engine/platform/preference_store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <chrono>
#include <climits>
#include <cstring>
#include <functional>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/platform/clock.h"
#include "engine/platform/test_support.h"

namespace engine {
namespace {

using testing::LogCapture;
using testing::Mode;
using testing::ReadAll;
using testing::TempDir;
using testing::WriteAll;

// A second connection, as another process would see the file.
class Peek {
public:
    explicit Peek(const std::filesystem::path& file) { sqlite3_open(file.c_str(), &db_); }
    ~Peek() { sqlite3_close(db_); }
    int Rows() { return Int("SELECT count(*) FROM prefs"); }
    // Gives the first column of the first row, or -1 when the statement cannot be prepared or
    // yields no row. A missing table therefore reads as -1, which is distinct from an empty
    // table's 0.
    int Int(const char* sql) {
        sqlite3_stmt* stmt = nullptr;
        int value = -1;
        if (sqlite3_prepare_v2(db_, sql, -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW)
            value = sqlite3_column_int(stmt, 0);
        // Runs on the failure path too, where stmt is null and SQLite treats the call as a no-op.
        sqlite3_finalize(stmt);
        return value;
    }
    bool Exec(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

private:
    sqlite3* db_ = nullptr;
};

// Members are built in the order they are declared, so dir_ must come before file_, whose path is
// made from it. The folder is also destroyed after the members that follow it.
class PreferenceStoreTest : public ::testing::Test {
protected:
    // The store is handed the address of clock_, so keep it within the life of the fixture. A
    // failed open is reported here and then returns null.
    std::unique_ptr<PreferenceStore> Open() {
        std::string error;
        auto store = PreferenceStore::Open(file_, &error, &clock_);
        EXPECT_TRUE(store) << error;
        return store;
    }

    TempDir dir_;
    std::filesystem::path file_ = dir_ / "prefs.db";
    SimulatedClock clock_{1'700'000'000'000};
};

TEST_F(PreferenceStoreTest, AValueHasOneTypeAndOtherTypesReadAsTheDefault) {
    auto store = PreferenceStore::OpenInMemory();
    store->SetString("s", "12");
    store->SetInt("i", 12);
    store->SetFloat("f", 12.f);
    EXPECT_EQ(store->GetString("s"), "12");
    // "12" looks like a number but was stored as a string, so no conversion is tried and the
    // caller's default comes back.
    EXPECT_EQ(store->GetInt("s", -1), -1);
    EXPECT_EQ(store->GetFloat("s", -1.f), -1.f);
    EXPECT_EQ(store->GetString("i", "d"), "d");
    EXPECT_EQ(store->GetFloat("i", -1.f), -1.f);
    EXPECT_EQ(store->GetInt("f", -1), -1);
    EXPECT_EQ(store->GetInt("missing", 5), 5);

    store->SetInt("s", 3);  // a new value replaces the type too
    EXPECT_EQ(store->GetString("s", "d"), "d");
    EXPECT_EQ(store->GetInt("s"), 3);
}

TEST_F(PreferenceStoreTest, ValuesComeBackExactlyAfterReopening) {
    // The length is given because the text contains a zero byte, where a plain C string would end.
    // The 10 bytes are "caf", two for the accented letter, the zero and "tail".
    const std::string text("caf\xC3\xA9\0tail", 10);
    {
        auto store = Open();
        store->SetString("text", text);
        store->SetString("empty", "");
        store->SetInt("min", INT_MIN);
        store->SetInt("max", INT_MAX);
        store->SetFloat("f", 0.35f);
        store->SetFloat("tiny", -1e-38f);
        store->SetInt("gone", 1);
        ASSERT_TRUE(store->Commit());
        // The key is already in the file by now, so the second commit has to delete a row and not
        // just drop a pending write.
        store->DeleteKey("gone");
        ASSERT_TRUE(store->Commit());
    }
    auto store = Open();
    EXPECT_EQ(store->GetString("text"), text);
    EXPECT_TRUE(store->HasKey("empty"));
    EXPECT_EQ(store->GetInt("min"), INT_MIN);
    EXPECT_EQ(store->GetInt("max"), INT_MAX);
    EXPECT_EQ(store->GetFloat("f"), 0.35f);
    EXPECT_EQ(store->GetFloat("tiny"), -1e-38f);
    EXPECT_FALSE(store->HasKey("gone"));

    // Clearing and then setting within one commit must keep that order, or "after" would be wiped
    // together with the old keys.
    store->DeleteAll();
    store->SetInt("after", 1);
    ASSERT_TRUE(store->Commit());
    store.reset();
    EXPECT_EQ(Open()->ToJson().dump(), R"({"after":1})");
}

TEST_F(PreferenceStoreTest, NothingReachesTheFileBeforeCommitAndThenAllOfIt) {
    auto store = Open();
    // Opened after the store, so the file and its table already exist and an empty store reads as
    // 0 rows, not -1.
    Peek peek(file_);
    store->SetInt("a", 1);
    store->SetString("b", "two");
    store->SetFloat("c", 3.f);
    EXPECT_EQ(store->GetInt("a"), 1);  // served from memory
    EXPECT_EQ(peek.Rows(), 0);
    ASSERT_TRUE(store->Commit());
    EXPECT_EQ(peek.Rows(), 3);
    EXPECT_FALSE(store->HasPendingChanges());

    // Writing a value it already has is no change, so a per-frame setter costs no write.
    store->SetInt("a", 1);
    EXPECT_FALSE(store->HasPendingChanges());
}

TEST_F(PreferenceStoreTest, AFullLogIsCopiedBackIntoTheDatabaseWhileTheStoreStaysOpen) {
    auto store = Open();
    // Large values, all of whose pages change, so a couple of hundred commits fill the log.
    auto value = [](int i) { return std::string(64 * 1024, char('a' + i % 26)); };
    // 200 commits of 64 KiB put about 13 MB through the log. The letter moves on by 7 each time a
    // key comes round again, so every write is a real change and is not skipped as an equal value.
    for (int i = 0; i < 200; ++i) {
        store->SetString("k" + std::to_string(i % 7), value(i));
        ASSERT_TRUE(store->Commit());
    }
    // The database file read on its own, ignoring the log: rows appear once a checkpoint ran.
    auto rowsInDatabase = [&] {
        sqlite3* db = nullptr;
        int rows = -1;
        // With immutable=1 SQLite assumes the file cannot change, so it takes no locks and does
        // not look at the write-ahead log. Rows that exist only in the log stay invisible to this
        // read.
        const std::string uri = "file:" + file_.string() + "?immutable=1";
        if (sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK) {
            sqlite3_stmt* stmt = nullptr;
            if (sqlite3_prepare_v2(db, "SELECT count(*) FROM prefs", -1, &stmt, nullptr) == SQLITE_OK &&
                sqlite3_step(stmt) == SQLITE_ROW)
                rows = sqlite3_column_int(stmt, 0);
            sqlite3_finalize(stmt);
        }
        // SQLite usually hands out a connection even when opening fails, so it is closed on both
        // paths.
        sqlite3_close(db);
        return rows;
    };
    int rows = rowsInDatabase();
    // The copy back may finish some time after the last commit, so this polls for up to 200 x 50
    // ms = 10 seconds and stops early once all 7 keys show.
    for (int wait = 0; wait < 200 && rows != 7; ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        rows = rowsInDatabase();
    }
    EXPECT_EQ(rows, 7);
    // The last write was i = 199, and 199 % 7 = 3, so k3 must hold that final value.
    EXPECT_EQ(store->GetString("k3"), value(199));
}

TEST_F(PreferenceStoreTest, ChangesNotCommittedAreWrittenWhenTheStoreCloses) {
    // The temporary store is destroyed at the end of this statement, which is what writes the
    // pending value. The next line opens the file anew.
    Open()->SetString("k", "v");
    EXPECT_EQ(Open()->GetString("k"), "v");
}

TEST_F(PreferenceStoreTest, AFailedCommitWritesNothingKeepsEverythingAndSucceedsLater) {
    auto store = Open();
    Peek peek(file_);
    LogCapture log;
    store->SetSizeLimit(1);  // no room beyond the pages already used
    store->SetInt("small", 1);
    store->SetString("other", "x");
    store->SetString("big", std::string(200'000, 'z'));  // needs pages it cannot have
    EXPECT_FALSE(store->Commit());
    // A second failure in a row, so the log count below can show that repeats stay silent.
    EXPECT_FALSE(store->Commit());
    EXPECT_EQ(peek.Rows(), 0) << "the small values went in the same transaction as the big one";
    EXPECT_EQ(log.Count(LogLevel::Error), 1u) << "one line for a run of failures";
    EXPECT_EQ(store->GetInt("small"), 1);
    EXPECT_TRUE(store->HasPendingChanges());

    store->SetString("other", "y");  // a change made while failing replaces the pending one
    // A limit of 0 lifts the restriction, and the same pending changes then go through without
    // being set again.
    store->SetSizeLimit(0);
    EXPECT_TRUE(store->Commit());
    EXPECT_EQ(peek.Rows(), 3);
    store.reset();
    auto reopened = Open();
    EXPECT_EQ(reopened->GetString("other"), "y");
    EXPECT_EQ(reopened->GetString("big").size(), 200'000u);
}

TEST_F(PreferenceStoreTest, ACommitWhileAnotherProcessWritesIsRetried) {
    auto store = Open();
    Peek other(file_);
    // Takes SQLite's write lock without changing anything, which is enough to make the store's
    // commit fail until the other side commits.
    ASSERT_TRUE(other.Exec("BEGIN IMMEDIATE"));
    LogCapture log;
    store->SetInt("k", 7);
    EXPECT_FALSE(store->Commit());
    ASSERT_TRUE(other.Exec("COMMIT"));
    EXPECT_TRUE(store->Commit());
    EXPECT_EQ(other.Int("SELECT value FROM prefs WHERE key = 'k'"), 7);
    // The failed attempt logs one error and the successful retry adds one info line, so an outage
    // has both a beginning and an end in the log.
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_EQ(log.Count(LogLevel::Info), 1u) << "recovery is noted";
}

TEST_F(PreferenceStoreTest, KeysAndValuesAreNeverReadAsSql) {
    auto store = Open();
    // The quote and bracket would end a literal if the key were pasted into the SQL text.
    const std::string nasty = "x'); DROP TABLE prefs; --";
    store->SetString(nasty, nasty);
    ASSERT_TRUE(store->Commit());
    store->DeleteKey(nasty);
    store->SetInt("kept", 1);
    ASSERT_TRUE(store->Commit());
    // The awkward key was deleted by its exact text, which leaves only "kept". Had the table been
    // dropped, the count would be -1.
    EXPECT_EQ(Peek(file_).Rows(), 1);
}

TEST_F(PreferenceStoreTest, AnUnreadableFileIsMovedAsideAndAFreshStoreStarts) {
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> spoil;
    };
    // Three ways a path can fail to be a store: bytes that are not SQLite at all, something that
    // is not a file, and a valid database that lacks this store's table.
    const Case cases[] = {
        {"garbage bytes",
         [](const auto& file) { WriteAll(file, std::string(5000, '\x9c') + "not a store"); }},
        {"a folder in its place", [](const auto& file) { std::filesystem::create_directory(file); }},
        {"another program's database",
         [](const auto& file) {
             sqlite3* db = nullptr;
             sqlite3_open(file.c_str(), &db);
             sqlite3_exec(db, "CREATE TABLE scores (n INTEGER)", nullptr, nullptr, nullptr);
             sqlite3_close(db);
         }},
    };
    for (const auto& [name, spoil] : cases) {
        SCOPED_TRACE(name);
        TempDir dir;
        const auto file = dir / "prefs.db";
        spoil(file);
        // An earlier set-aside copy with the same stamp must survive.
        const auto earlier = dir / "prefs.db.broken-1700000000000";
        // Its name uses the fixture clock's exact time, so the name the store would first choose
        // is already taken.
        WriteAll(earlier, "earlier");
        const bool wasFolder = std::filesystem::is_directory(file);
        // A folder has no bytes to read, so for that case only its kind is compared later.
        const std::string before = wasFolder ? "" : ReadAll(file);

        LogCapture log;
        std::string error;
        auto store = PreferenceStore::Open(file, &error, &clock_);
        ASSERT_TRUE(store) << error;
        EXPECT_EQ(log.lines.size(), 1u);
        EXPECT_EQ(ReadAll(earlier), "earlier");
        // The stamp 1700000000000 is occupied, so the number goes up by one until a name is free,
        // here ending in 001.
        const auto moved = dir / "prefs.db.broken-1700000000001";
        ASSERT_TRUE(std::filesystem::exists(moved));
        if (wasFolder)
            EXPECT_TRUE(std::filesystem::is_directory(moved));
        else
            EXPECT_TRUE(ReadAll(moved) == before) << "the moved file must be left exactly as it was";

        // The replacement has to be a working store on disk, so a value is written, the store
        // closed and the value read back through a new one.
        store->SetInt("k", 4);
        ASSERT_TRUE(store->Commit());
        store.reset();
        EXPECT_EQ(PreferenceStore::Open(file, &error, &clock_)->GetInt("k"), 4);
    }
}

TEST_F(PreferenceStoreTest, FolderAndFilesArePrivate) {
    const auto nested = dir_ / "a" / "b" / "prefs.db";
    std::string error;
    auto store = PreferenceStore::Open(nested, &error);
    ASSERT_TRUE(store) << error;
    store->SetInt("k", 1);
    ASSERT_TRUE(store->Commit());
    EXPECT_EQ(Mode(dir_ / "a"), 0700u);
    EXPECT_EQ(Mode(dir_ / "a" / "b"), 0700u);
    EXPECT_EQ(Mode(nested), 0600u);
    // Checked while the store is open, because SQLite normally removes the log when the last
    // connection closes.
    EXPECT_EQ(Mode(nested.string() + "-wal"), 0600u);
    store.reset();

    ::chmod(nested.c_str(), 0644);
    // Reopening an existing file tightens its mode again and keeps its contents.
    store = PreferenceStore::Open(nested, &error);
    ASSERT_TRUE(store);
    EXPECT_EQ(Mode(nested), 0600u);
    EXPECT_EQ(store->GetInt("k"), 1);
}

TEST_F(PreferenceStoreTest, APlaceWhereNoStoreCanBeMadeGivesAClearError) {
    WriteAll(dir_ / "file", "x");
    std::string error;
    EXPECT_FALSE(PreferenceStore::Open(dir_ / "file" / "prefs.db", &error));
    EXPECT_NE(error.find((dir_ / "file").string()), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos);
    // The obstacle here is the parent path and not a broken store, so it must stay where it is and
    // not be moved aside.
    EXPECT_TRUE(std::filesystem::is_regular_file(dir_ / "file"));
}

TEST_F(PreferenceStoreTest, JsonShowsEachTypeAndFloatsInTheirShortestForm) {
    auto store = PreferenceStore::OpenInMemory();
    store->SetFloat("volume", 0.35f);
    store->SetFloat("whole", 2.f);
    store->SetInt("level", -3);
    store->SetString("name", "Ana");
    // 0.35f widened to double would print as 0.3499999940395355, so the shortest text that gives
    // back the same float is used. The ".0" on 2.0 matters as well, since without it the value
    // would be read back as an integer.
    EXPECT_EQ(store->ToJson().dump(), R"({"level":-3,"name":"Ana","volume":0.35,"whole":2.0})");

    auto copy = PreferenceStore::OpenInMemory();
    std::string error;
    // Going through text and parsing again shows that types and values survive as written JSON,
    // not just as objects in memory.
    ASSERT_TRUE(copy->ApplyJson(nlohmann::json::parse(store->ToJson().dump()), &error)) << error;
    EXPECT_EQ(copy->GetFloat("volume"), 0.35f);
    EXPECT_EQ(copy->GetFloat("whole"), 2.f);
    EXPECT_EQ(copy->GetInt("level"), -3);
    EXPECT_EQ(copy->ToJson(), store->ToJson());

    // A null value deletes its key, which lets one object both set and remove entries.
    ASSERT_TRUE(copy->ApplyJson(nlohmann::json::parse(R"({"name":null})"), &error));
    EXPECT_FALSE(copy->HasKey("name"));
}

TEST_F(PreferenceStoreTest, BadJsonIsRefusedWholeWithTheKeyNamed) {
    struct Case {
        const char* json;
        const char* mention;
    };
    // Booleans and arrays match none of the three stored types. 3000000000 is above INT_MAX,
    // 2147483647, and 1e300 is far above the largest float, about 3.4e38. The last case is not an
    // object, so there is no key to name and the message says what was expected.
    for (const auto& [json, mention] :
         {Case{R"({"ok":1,"flag":true})", "flag"}, Case{R"({"list":[1]})", "list"},
          Case{R"({"huge":3000000000})", "huge"}, Case{R"({"far":1e300})", "far"},
          Case{R"([1,2])", "object"}}) {
        auto store = PreferenceStore::OpenInMemory();
        store->SetInt("ok", 9);
        std::string error;
        EXPECT_FALSE(store->ApplyJson(nlohmann::json::parse(json), &error)) << json;
        EXPECT_NE(error.find(mention), std::string::npos) << error;
        EXPECT_EQ(store->GetInt("ok"), 9) << "nothing of a refused object is applied: " << json;
    }
}

TEST_F(PreferenceStoreTest, AFloatThatIsNotFiniteIsRefused) {
    auto store = PreferenceStore::OpenInMemory();
    store->SetFloat("f", 1.5f);
    LogCapture log;
    // NaN and infinity are each refused with a warning, and the earlier 1.5 stays in place.
    store->SetFloat("f", std::numeric_limits<float>::quiet_NaN());
    store->SetFloat("f", std::numeric_limits<float>::infinity());
    EXPECT_EQ(store->GetFloat("f"), 1.5f);
    EXPECT_EQ(log.Count(LogLevel::Warning), 2u);
}

}  // namespace
}  // namespace engine

#pragma once
// The player's settings and small saved records: text, int and float values by key.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include <nlohmann/json_fwd.hpp>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class Clock;
class WalCheckpointer;

/// Reads come from memory. Writes stay in memory until Commit(), which stores everything changed
/// since the last commit in one transaction, so a crash never leaves half a frame's changes on disk.
/// A commit that fails (disk full, I/O error, file locked by another process) keeps the changes for
/// the next Commit(). Main thread only.
class PreferenceStore {
public:
    using Value = std::variant<std::string, int, float>;

    /// Opens or creates the store at `file` (SQLite in WAL mode). Missing folders are made 0700 and
    /// the file is kept 0600. A file that cannot be opened or is not a store is moved aside to
    /// "<name>.broken-<unixms>" and a fresh store is started. Returns null with `error` set only when
    /// no store can be made there at all. `clock` (default: the system clock) stamps set-aside names.
    static std::unique_ptr<PreferenceStore> Open(const std::filesystem::path& file, std::string* error,
                                                 const Clock* clock = nullptr);
    /// A store that lives only as long as the object, for tests and the playtest driver.
    static std::unique_ptr<PreferenceStore> OpenInMemory();

    ~PreferenceStore();  // commits what is pending
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// A value has one type: asking for another type gives the default.
    std::string GetString(std::string_view key, std::string_view def = "") const;
    int GetInt(std::string_view key, int def = 0) const;
    float GetFloat(std::string_view key, float def = 0) const;
    std::optional<Value> Get(std::string_view key) const;

    /// Setting replaces the value and its type. A float that is not finite is refused (logged).
    void SetString(std::string_view key, std::string_view value);
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);

    /// Writes the pending changes in one transaction. True when there was nothing to write or it was
    /// written; false when it failed and the changes are still pending. The first failure of a run
    /// logs one error line; the rest stay quiet until a commit succeeds again.
    ///
    /// For tests that kill the process: when the environment variable TJ_PREFS_COMMIT_COUNTER names
    /// a key, each commit that writes also adds one to that int value in the same transaction, so
    /// that whoever reads the file afterwards can tell which commit it holds.
    bool Commit();
    bool HasPendingChanges() const { return clearAll_ || !pending_.empty(); }

    /// Caps the file's size; a commit that would grow past it fails as on a full disk. 0 lifts it.
    void SetSizeLimit(int64_t bytes);

    /// All values, keys sorted; ints as JSON integers, floats in their shortest form, text as strings.
    nlohmann::ordered_json ToJson() const;
    /// Sets every member of a JSON object: strings, integers (int range) and numbers with a fraction
    /// part; null deletes the key. Either the whole object is applied or, on a bad member, nothing.
    bool ApplyJson(const nlohmann::json& object, std::string* error);

    const std::filesystem::path& File() const { return file_; }

private:
    PreferenceStore(sqlite3* db, std::filesystem::path file);
    void Set(std::string_view key, Value value);
    // Reads every row into memory and readies the write statements; returns the SQLite result code.
    int Load(std::string* error);
    bool WritePending(std::string* error);

    sqlite3* db_;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    std::filesystem::path file_;
    // Only for a store on disk.
    std::unique_ptr<WalCheckpointer> checkpointer_;
    std::map<std::string, Value, std::less<>> values_;
    // nullopt marks a deletion.
    std::map<std::string, std::optional<Value>, std::less<>> pending_;
    std::optional<std::string> commitCounter_;
    bool clearAll_ = false;
    bool failing_ = false;
    int failedCommits_ = 0;
};

}  // namespace engine

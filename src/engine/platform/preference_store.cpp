/*
 * Keeps preferences in memory and saves their changes to SQLite in batches. Each change updates
 * values_ at once, so reads see it immediately, and is also recorded for the next Commit, which
 * writes the whole batch in one transaction. The record is cleared only after that transaction
 * succeeds, so a failed save can be repeated. JSON import passes through the same change methods,
 * while export reads values_ alone.
 */
#include "engine/platform/preference_store.h"

#include <sqlite3.h>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/platform/log.h"
#include "engine/platform/wal_checkpointer.h"

namespace engine {
namespace {

// These numbers are written to the database beside each value, so renumbering them would change
// the meaning of rows already saved.
enum Kind { kText = 0, kInt = 1, kFloat = 2 };

// A float widened to double prints as 0.3499999940395355; going through its shortest decimal form
// gives the double that prints as 0.35.
double ShortestDouble(float value) { return std::strtod(fmt::format("{}", value).c_str(), nullptr); }

}  // namespace

PreferenceStore::PreferenceStore(sqlite3* db, std::filesystem::path file) : db_(db), file_(std::move(file)) {
    // The counter applies only to a store with a file path, and an empty variable counts as unset.
    if (const char* counter = std::getenv("TJ_PREFS_COMMIT_COUNTER"); counter && *counter && !file_.empty())
        commitCounter_ = counter;
}

PreferenceStore::~PreferenceStore() {
    // Without both statements nothing can be written, so the commit is skipped. Finalizing comes
    // after it, and finalizing a null statement does nothing.
    if (upsert_ && delete_ && HasPendingChanges()) Commit();
    sqlite3_finalize(upsert_);
    sqlite3_finalize(delete_);
    // The store's connection closes last, copying back what is left of the log.
    checkpointer_.reset();
    sqlite3_close_v2(db_);
}

bool PreferenceStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

// Returns a copy whatever its type; an empty result means that the key is absent.
std::optional<PreferenceStore::Value> PreferenceStore::Get(std::string_view key) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view def) const {
    const auto it = values_.find(key);
    if (it != values_.end())
        if (const auto* text = std::get_if<std::string>(&it->second)) return *text;
    return std::string(def);
}

int PreferenceStore::GetInt(std::string_view key, int def) const {
    const auto it = values_.find(key);
    if (it != values_.end())
        if (const auto* number = std::get_if<int>(&it->second)) return *number;
    return def;
}

float PreferenceStore::GetFloat(std::string_view key, float def) const {
    const auto it = values_.find(key);
    if (it != values_.end())
        if (const auto* number = std::get_if<float>(&it->second)) return *number;
    return def;
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void PreferenceStore::SetInt(std::string_view key, int value) { Set(key, value); }

void PreferenceStore::SetFloat(std::string_view key, float value) {
    // SQLite would store NaN as NULL and the value would not come back.
    if (!std::isfinite(value)) {
        Log::Warn("preference {}: refused a float that is not finite", key);
        return;
    }
    Set(key, value);
}

void PreferenceStore::Set(std::string_view key, Value value) {
    const auto it = values_.find(key);
    // Variants of different types compare unequal, so replacing the int 1 with the float 1.0 still
    // counts as a change.
    if (it != values_.end() && it->second == value) return;  // saves a write per frame for unchanged values
    values_.insert_or_assign(std::string(key), value);
    // A newer change to a key replaces the waiting one, so five sets before a commit cost one row
    // write. A set after a delete also replaces the deletion mark.
    pending_.insert_or_assign(std::string(key), std::move(value));
}

void PreferenceStore::DeleteKey(std::string_view key) {
    const auto it = values_.find(key);
    // Deleting an absent key records nothing, so it does not cause a commit by itself.
    if (it == values_.end()) return;
    values_.erase(it);
    pending_.insert_or_assign(std::string(key), std::nullopt);
}

void PreferenceStore::DeleteAll() {
    values_.clear();
    // Waiting changes are dropped because the wipe covers them. Sets made after this call collect
    // in pending_ again and are written after the table is emptied.
    pending_.clear();
    clearAll_ = true;
}

bool PreferenceStore::Commit() {
    if (!HasPendingChanges()) return true;
    // A retry after a failure counts the commit it retries, not one more.
    if (commitCounter_ && !pending_.contains(*commitCounter_))
        SetInt(*commitCounter_, GetInt(*commitCounter_) + 1);
    std::string why;
    if (WritePending(&why)) {
        // Only success clears the record. After a failure both pending_ and clearAll_ remain, so
        // the next call repeats the full set of changes.
        pending_.clear();
        clearAll_ = false;
        if (failing_) Log::Info("preferences saved again after {} failed attempts", failedCommits_);
        failing_ = false;
        failedCommits_ = 0;
        return true;
    }
    ++failedCommits_;
    if (!failing_)
        Log::Error("could not save preferences to {}: {}; keeping the changes to try again", file_.string(),
                   why);
    // Silences the error line for later failures in the same run, while failedCommits_ goes on
    // counting for the recovery message.
    failing_ = true;
    return false;
}

bool PreferenceStore::WritePending(std::string* error) {
    auto exec = [&](const char* sql) {
        return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    };
    // Runs one bound statement and readies it for the next row. The result code is taken before
    // the reset, and clearing the bindings drops the pointers to the strings bound below.
    auto step = [&](sqlite3_stmt* stmt) {
        const int rc = sqlite3_step(stmt);
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
        return rc == SQLITE_DONE;
    };
    // IMMEDIATE asks for the write lock at the start, so a lock held by another process shows up
    // before any row is touched.
    bool ok = exec("BEGIN IMMEDIATE");
    // The wipe must come before the rows, or it would erase values set after DeleteAll.
    if (ok && clearAll_) ok = exec("DELETE FROM prefs");
    for (auto it = pending_.begin(); ok && it != pending_.end(); ++it) {
        const auto& [key, value] = *it;
        sqlite3_stmt* stmt = value ? upsert_ : delete_;
        // SQLITE_STATIC means SQLite does not copy the text. That holds here because pending_ is
        // not modified until the statement has run and its bindings are cleared.
        sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (value) {
            if (const auto* text = std::get_if<std::string>(&*value)) {
                sqlite3_bind_int(stmt, 2, kText);
                sqlite3_bind_text(stmt, 3, text->data(), static_cast<int>(text->size()), SQLITE_STATIC);
            } else if (const auto* number = std::get_if<int>(&*value)) {
                sqlite3_bind_int(stmt, 2, kInt);
                sqlite3_bind_int(stmt, 3, *number);
            } else {
                sqlite3_bind_int(stmt, 2, kFloat);
                // Every float fits a double exactly, so the value loses nothing on its way to
                // disk.
                sqlite3_bind_double(stmt, 3, static_cast<double>(std::get<float>(*value)));
            }
        }
        ok = step(stmt);
    }
    if (ok) ok = exec("COMMIT");
    // The message is read before the rollback, because another statement on this connection would
    // replace it.
    if (!ok) {
        *error = sqlite3_errmsg(db_);
        // A failed statement or COMMIT may leave the transaction open; nothing of it must stick.
        if (!sqlite3_get_autocommit(db_)) exec("ROLLBACK");
    }
    return ok;
}

// SQLite counts the limit in pages, so it rounds down to whole ones: with 4096-byte pages, 10000
// bytes become 2 pages, and 100 bytes are raised to the minimum of 1. Zero or a negative number
// selects the very high count that lifts the limit.
void PreferenceStore::SetSizeLimit(int64_t bytes) {
    sqlite3_stmt* stmt = nullptr;
    // Used when the page size cannot be read.
    int64_t pageSize = 4096;
    if (sqlite3_prepare_v2(db_, "PRAGMA page_size", -1, &stmt, nullptr) == SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW)
        pageSize = sqlite3_column_int64(stmt, 0);
    sqlite3_finalize(stmt);
    // SQLite never lowers the limit below the pages already in use.
    const int64_t pages = bytes > 0 ? std::max<int64_t>(1, bytes / pageSize) : 4294967294LL;
    sqlite3_exec(db_, fmt::format("PRAGMA max_page_count = {}", pages).c_str(), nullptr, nullptr, nullptr);
}

nlohmann::ordered_json PreferenceStore::ToJson() const {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    // The map iterates in key order and ordered_json keeps insertion order, which together give
    // sorted output.
    for (const auto& [key, value] : values_) {
        if (const auto* text = std::get_if<std::string>(&value))
            out[key] = *text;
        else if (const auto* number = std::get_if<int>(&value))
            out[key] = *number;
        else
            out[key] = ShortestDouble(std::get<float>(value));
    }
    return out;
}

bool PreferenceStore::ApplyJson(const nlohmann::json& object, std::string* error) {
    auto fail = [&](std::string text) {
        if (error) *error = std::move(text);
        return false;
    };
    if (!object.is_object()) return fail("preferences must be a JSON object");
    // The first pass only checks and collects. The store is not touched until every member is
    // accepted, so any failure return leaves it as it was.
    std::vector<std::pair<std::string, std::optional<Value>>> changes;
    for (const auto& [key, item] : object.items()) {
        if (item.is_string()) {
            changes.emplace_back(key, item.get<std::string>());
        } else if (item.is_number_unsigned() || item.is_number_integer()) {
            // Unsigned numbers are tested in their own type. Read as int64_t, 18446744073709551615
            // would turn into -1 and seem to fit.
            const bool fits = item.is_number_unsigned()
                                  ? item.get<uint64_t>() <= INT_MAX
                                  : item.get<int64_t>() >= INT_MIN && item.get<int64_t>() <= INT_MAX;
            if (!fits)
                return fail(fmt::format("preference \"{}\": {} is out of the int range", key, item.dump()));
            changes.emplace_back(key, static_cast<int>(item.get<int64_t>()));
        } else if (item.is_number_float()) {
            // A double too large for a float, such as 1e300, becomes infinity here and is refused.
            // The JSON number 3 is stored as an int, but 3.0 as a float.
            const auto number = static_cast<float>(item.get<double>());
            if (!std::isfinite(number))
                return fail(fmt::format("preference \"{}\": {} does not fit a float", key, item.dump()));
            changes.emplace_back(key, number);
        } else if (item.is_null()) {
            changes.emplace_back(key, std::nullopt);
        } else {
            return fail(
                fmt::format("preference \"{}\": expected a string, an integer, a number or null, not {}", key,
                            item.type_name()));
        }
    }
    // Members equal to the current value add nothing to the pending changes, and the rest reach
    // the disk with the next Commit.
    for (auto& [key, value] : changes) {
        if (!value)
            DeleteKey(key);
        else
            Set(key, std::move(*value));
    }
    return true;
}

}  // namespace engine

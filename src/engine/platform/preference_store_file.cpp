// Opening the store: folder and file permissions, the schema, and setting aside unreadable files.
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>

#include <fmt/format.h>

#include "engine/platform/clock.h"
#include "engine/platform/data_dir.h"
#include "engine/platform/log.h"
#include "engine/platform/preference_store.h"
#include "engine/platform/wal_checkpointer.h"

namespace engine {
namespace {

// Marks a database as ours, so that some other SQLite file put in its place is not written into.
constexpr int kApplicationId = 0x544A5046;

enum Kind { kText = 0, kInt = 1, kFloat = 2 };

bool IsBrokenCode(int rc) {
    switch (rc & 0xff) {
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
        case SQLITE_CANTOPEN:
        case SQLITE_FORMAT:
        case SQLITE_ERROR:  // the tables are not the ones we made
            return true;
        default:
            return false;
    }
}

void TightenIfExists(const std::string& path) {
    struct stat st{};
    if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && (st.st_mode & 077) != 0)
        ::chmod(path.c_str(), st.st_mode & 0700);
}

// Makes sure the file exists as a regular file with mode 0600 before SQLite sees it (SQLite would
// create it with the umask's mode, and its -wal and -shm files copy the main file's mode).
bool PrepareFile(const std::filesystem::path& file, std::string* why, bool* broken) {
    struct stat before{};
    const bool existed = ::lstat(file.c_str(), &before) == 0;
    // O_NONBLOCK so that a FIFO in the file's place cannot hang the start.
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0600);
    if (fd < 0) {
        *why = std::strerror(errno);
        *broken = existed;
        return false;
    }
    struct stat st{};
    const bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    if (regular && (st.st_mode & 077) != 0) ::fchmod(fd, 0600);
    ::close(fd);
    if (!regular) {
        *why = "not a regular file";
        *broken = true;
        return false;
    }
    TightenIfExists(file.string() + "-wal");
    TightenIfExists(file.string() + "-shm");
    return true;
}

int Exec(sqlite3* db, const char* sql, std::string* why) {
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) *why = sqlite3_errmsg(db);
    return rc;
}

int QueryInt(sqlite3* db, const char* sql, int64_t* out, std::string* why) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(stmt);
        if (rc == SQLITE_ROW) {
            *out = sqlite3_column_int64(stmt, 0);
            rc = SQLITE_OK;
        }
    }
    if (rc != SQLITE_OK) *why = sqlite3_errmsg(db);
    sqlite3_finalize(stmt);
    return rc;
}

// Refuses, before anything is written, a database that some other program made.
int CheckOwnership(sqlite3* db, std::string* why) {
    int64_t tables = 0;
    int64_t appId = 0;
    int rc = QueryInt(db, "SELECT count(*) FROM sqlite_schema", &tables, why);
    if (rc == SQLITE_OK) rc = QueryInt(db, "PRAGMA application_id", &appId, why);
    if (rc == SQLITE_OK && tables > 0 && appId != kApplicationId) {
        *why = "the file is a database of some other kind";
        rc = SQLITE_FORMAT;
    }
    return rc;
}

// Creates the table in an empty database; another process may have done so meanwhile.
int InitSchema(sqlite3* db, std::string* why) {
    int rc = Exec(db, "BEGIN IMMEDIATE", why);
    if (rc != SQLITE_OK) return rc;
    int64_t tables = 0;
    rc = QueryInt(db, "SELECT count(*) FROM sqlite_schema", &tables, why);
    if (rc == SQLITE_OK && tables == 0) {
        rc =
            Exec(db, "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)", why);
        if (rc == SQLITE_OK)
            rc = Exec(db, fmt::format("PRAGMA application_id = {}", kApplicationId).c_str(), why);
    }
    if (rc != SQLITE_OK) {
        std::string ignored;
        Exec(db, "ROLLBACK", &ignored);
        return rc;
    }
    return Exec(db, "COMMIT", why);
}

int OpenDatabase(const std::string& name, bool onDisk, sqlite3** out, std::string* why) {
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(name.c_str(), &db,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        *why = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        sqlite3_close(db);
        return rc;
    }
    sqlite3_extended_result_codes(db, 1);
    // Waits only while setting up; during play a locked file fails the commit, which is retried.
    sqlite3_busy_timeout(db, 2000);
    rc = CheckOwnership(db, why);
    if (rc == SQLITE_OK && onDisk) {
        rc = Exec(db, "PRAGMA journal_mode = WAL", why);
        if (rc == SQLITE_OK) rc = Exec(db, "PRAGMA synchronous = NORMAL", why);
    }
    if (rc == SQLITE_OK) rc = InitSchema(db, why);
    if (rc != SQLITE_OK) {
        sqlite3_close(db);
        return rc;
    }
    sqlite3_busy_timeout(db, 0);
    *out = db;
    return SQLITE_OK;
}

// Renames without ever replacing an existing file; on file systems without that guarantee a
// check-then-rename is the best that can be done.
bool RenameNoReplace(const std::string& from, const std::string& to, int* err) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    *err = errno;
    if (*err != EINVAL && *err != ENOSYS) return false;
    struct stat st{};
    if (::lstat(to.c_str(), &st) == 0) {
        *err = EEXIST;
        return false;
    }
    if (::rename(from.c_str(), to.c_str()) == 0) return true;
    *err = errno;
    return false;
}

// Moves the file (and its -wal and -shm companions, under matching names) to "<name>.broken-<ms>".
std::optional<std::string> SetAside(const std::filesystem::path& file, const Clock& clock, std::string* why) {
    const std::string from = file.string();
    const int64_t stamp = clock.UnixMs();
    for (int64_t bump = 0; bump < 1000; ++bump) {
        const std::string to = fmt::format("{}.broken-{}", from, stamp + bump);
        int err = 0;
        if (RenameNoReplace(from, to, &err)) {
            for (const char* suffix : {"-wal", "-shm"}) {
                int ignored = 0;
                RenameNoReplace(from + suffix, to + suffix, &ignored);
            }
            return to;
        }
        if (err != EEXIST) {
            *why = fmt::format("cannot move it aside: {}", std::strerror(err));
            return std::nullopt;
        }
    }
    *why = "cannot move it aside: too many earlier broken copies";
    return std::nullopt;
}

}  // namespace

std::unique_ptr<PreferenceStore> PreferenceStore::Open(const std::filesystem::path& file, std::string* error,
                                                       const Clock* clock) {
    std::string why;
    auto fail = [&](const std::string& reason) {
        if (error) *error = fmt::format("cannot open the preference store {}: {}", file.string(), reason);
        return nullptr;
    };
    if (file.empty() || !file.has_filename()) return fail("no file name");
    if (file.has_parent_path() && !CreatePrivateDirectories(file.parent_path(), &why)) return fail(why);

    SystemClock systemClock;
    for (int attempt = 0;; ++attempt) {
        bool broken = false;
        sqlite3* db = nullptr;
        if (PrepareFile(file, &why, &broken)) {
            const int rc = OpenDatabase(file.string(), true, &db, &why);
            broken = rc != SQLITE_OK && IsBrokenCode(rc);
        }
        if (db) {
            std::unique_ptr<PreferenceStore> store(new PreferenceStore(db, file));
            const int rc = store->Load(&why);
            if (rc == SQLITE_OK) {
                store->checkpointer_ = std::make_unique<WalCheckpointer>(db, file);
                return store;
            }
            broken = IsBrokenCode(rc);
            store.reset();
        }
        if (!broken || attempt > 0) return fail(why);
        std::string moveWhy;
        const auto moved = SetAside(file, clock ? *clock : systemClock, &moveWhy);
        if (!moved) return fail(fmt::format("{}; {}", why, moveWhy));
        Problems::Report(
            fmt::format("preference store {} could not be read ({}): moved it to {} and started afresh",
                        file.string(), why, *moved));
    }
}

std::unique_ptr<PreferenceStore> PreferenceStore::OpenInMemory() {
    std::string why;
    sqlite3* db = nullptr;
    if (OpenDatabase(":memory:", false, &db, &why) != SQLITE_OK) {
        // Only an allocation failure gets here; a store that keeps nothing still serves the frame.
        Log::Error("cannot make an in-memory preference store: {}", why);
        return nullptr;
    }
    std::unique_ptr<PreferenceStore> store(new PreferenceStore(db, {}));
    if (store->Load(&why) != SQLITE_OK) {
        Log::Error("cannot make an in-memory preference store: {}", why);
        return nullptr;
    }
    return store;
}

int PreferenceStore::Load(std::string* error) {
    static constexpr const char* kUpsert =
        "INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3) "
        "ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value";
    int rc = sqlite3_prepare_v3(db_, kUpsert, -1, SQLITE_PREPARE_PERSISTENT, &upsert_, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_prepare_v3(db_, "DELETE FROM prefs WHERE key = ?1", -1, SQLITE_PREPARE_PERSISTENT,
                                &delete_, nullptr);
    sqlite3_stmt* select = nullptr;
    if (rc == SQLITE_OK)
        rc = sqlite3_prepare_v2(db_, "SELECT key, kind, value FROM prefs", -1, &select, nullptr);
    int skipped = 0;
    while (rc == SQLITE_OK) {
        const int step = sqlite3_step(select);
        if (step == SQLITE_DONE) break;
        if (step != SQLITE_ROW) {
            rc = step;
            break;
        }
        const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
        std::string key(keyText ? keyText : "", static_cast<size_t>(sqlite3_column_bytes(select, 0)));
        const int kind = sqlite3_column_int(select, 1);
        const int type = sqlite3_column_type(select, 2);
        if (kind == kText && type == SQLITE_TEXT) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select, 2));
            values_.insert_or_assign(std::move(key),
                                     std::string(text, static_cast<size_t>(sqlite3_column_bytes(select, 2))));
        } else if (kind == kInt && type == SQLITE_INTEGER && sqlite3_column_int64(select, 2) >= INT_MIN &&
                   sqlite3_column_int64(select, 2) <= INT_MAX) {
            values_.insert_or_assign(std::move(key), sqlite3_column_int(select, 2));
        } else if (kind == kFloat && (type == SQLITE_FLOAT || type == SQLITE_INTEGER) &&
                   std::isfinite(static_cast<float>(sqlite3_column_double(select, 2)))) {
            values_.insert_or_assign(std::move(key), static_cast<float>(sqlite3_column_double(select, 2)));
        } else {
            ++skipped;
        }
    }
    if (rc != SQLITE_OK) *error = sqlite3_errmsg(db_);
    sqlite3_finalize(select);
    if (skipped > 0)
        Problems::Report(fmt::format("preference store {}: ignored {} values of an unknown type",
                                     file_.string(), skipped));
    return rc;
}

}  // namespace engine

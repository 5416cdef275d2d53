#include "engine/platform/wal_checkpointer.h"

#include <sqlite3.h>

#include "engine/platform/log.h"

namespace engine {

WalCheckpointer::WalCheckpointer(sqlite3* db, std::filesystem::path file)
    : db_(db), file_(std::move(file)), worker_([this] { Work(); }) {
    // Replaces SQLite's own checkpoint after a commit, which this hook would otherwise run.
    sqlite3_wal_hook(db_, &WalCheckpointer::OnCommit, this);
}

WalCheckpointer::~WalCheckpointer() {
    sqlite3_wal_hook(db_, nullptr, nullptr);
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    worker_.join();
}

int WalCheckpointer::OnCommit(void* self, sqlite3* db, const char* schema, int pages) {
    auto& checkpointer = *static_cast<WalCheckpointer*>(self);
    if (pages >= kPages && checkpointer.inline_) {
        sqlite3_wal_checkpoint(db, schema);
    } else if (pages >= kPages) {
        {
            std::lock_guard lock(checkpointer.mutex_);
            checkpointer.wanted_ = true;
        }
        checkpointer.wake_.notify_all();
    }
    return SQLITE_OK;
}

void WalCheckpointer::Work() {
    sqlite3* own = nullptr;
    bool failed = false;
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || wanted_; });
        if (stopping_) break;
        wanted_ = false;
        lock.unlock();
        if (!own && !failed) {
            // A new connection learns that the file is in WAL mode only once it has read it.
            failed = sqlite3_open_v2(file_.string().c_str(), &own,
                                     SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK ||
                     sqlite3_exec(own, "PRAGMA journal_mode", nullptr, nullptr, nullptr) != SQLITE_OK;
            if (failed) {
                Log::Warn("preferences: cannot open {} to copy its log back ({}); commits do it again",
                          file_.string(), own ? sqlite3_errmsg(own) : "no memory");
                sqlite3_close(own);
                own = nullptr;
                inline_ = true;
            }
        }
        // A passive checkpoint never waits for the game's commits; what it cannot copy yet waits
        // for the next one.
        const int rc =
            own ? sqlite3_wal_checkpoint_v2(own, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr)
                : SQLITE_CANTOPEN;
        if (rc != SQLITE_OK && rc != SQLITE_BUSY && rc != SQLITE_CANTOPEN)
            Log::Warn("preferences: copying the log of {} back failed: {}", file_.string(),
                      sqlite3_errstr(rc));
        lock.lock();
    }
    lock.unlock();
    sqlite3_close(own);
}

}  // namespace engine

#pragma once
// Copies a store's write-ahead log back into its database on a thread of its own. SQLite does this
// inside the commit that fills the log, flushing the disk twice, which on a busy disk holds that
// frame for hundreds of milliseconds; here the frame's commit only appends to the log.
#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

struct sqlite3;

namespace engine {

class WalCheckpointer {
public:
    /// A log of this many pages (about 4 MB) is copied back, as SQLite would.
    static constexpr int kPages = 1000;

    /// Takes over the checkpoints of `db`, an open connection to `file` in WAL mode, which must
    /// outlive this object. The thread opens a connection of its own when first needed.
    WalCheckpointer(sqlite3* db, std::filesystem::path file);
    /// Waits for a checkpoint under way. Whatever is left is copied back when the store's own
    /// connection, the last one, closes.
    ~WalCheckpointer();
    WalCheckpointer(const WalCheckpointer&) = delete;
    WalCheckpointer& operator=(const WalCheckpointer&) = delete;

private:
    static int OnCommit(void* self, sqlite3* db, const char* schema, int pages);
    void Work();

    sqlite3* db_;
    std::filesystem::path file_;
    std::mutex mutex_;
    std::condition_variable wake_;
    // Set when the thread cannot open the file: commits then checkpoint as SQLite would.
    std::atomic<bool> inline_{false};
    bool wanted_ = false;
    bool stopping_ = false;
    std::thread worker_;
};

}  // namespace engine

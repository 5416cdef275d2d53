#pragma once
// The thread the desktop host calls the game's listeners from, as a native layer would from its
// own: jobs run one after another in the order they were queued.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace standins {

class NativeThread {
public:
    NativeThread();
    /// Runs what is still queued, then ends the thread.
    ~NativeThread();
    NativeThread(const NativeThread&) = delete;
    NativeThread& operator=(const NativeThread&) = delete;

    void Queue(std::function<void()> job);
    /// Blocks until every job queued before the call has run.
    void WaitIdle();

private:
    void Loop();

    std::mutex lock_;
    std::condition_variable changed_;
    std::deque<std::function<void()>> jobs_;
    bool running_ = false;  // a job is being run outside the lock
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace standins

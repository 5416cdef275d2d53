#include "standins/desktop_host/native_thread.h"

#include <utility>

namespace standins {

NativeThread::NativeThread() : thread_([this] { Loop(); }) {}

NativeThread::~NativeThread() {
    {
        std::lock_guard hold(lock_);
        stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void NativeThread::Queue(std::function<void()> job) {
    {
        std::lock_guard hold(lock_);
        jobs_.push_back(std::move(job));
    }
    changed_.notify_all();
}

void NativeThread::WaitIdle() {
    std::unique_lock hold(lock_);
    changed_.wait(hold, [this] { return jobs_.empty() && !running_; });
}

void NativeThread::Loop() {
    std::unique_lock hold(lock_);
    for (;;) {
        changed_.wait(hold, [this] { return stopping_ || !jobs_.empty(); });
        if (jobs_.empty()) return;  // stopping, and nothing left to run
        std::function<void()> job = std::move(jobs_.front());
        jobs_.pop_front();
        running_ = true;
        hold.unlock();
        job();
        hold.lock();
        running_ = false;
        changed_.notify_all();
    }
}

}  // namespace standins

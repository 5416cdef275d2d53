/*
 * Runs chains of nested coroutines, one step at a time. Starting a routine hands its frame to a
 * chain and runs it up to its first wait, where Park notes the suspended coroutine and queues the
 * chain in the scheduler. Wake later resumes that innermost coroutine through Step. A nested body
 * that ends passes control to its parent, and once the root ends or the chain is stopped, Step
 * destroys the frames and the host forgets the chain.
 */
#include "engine/async/routine.h"

#include <algorithm>

#include "engine/platform/log.h"

namespace engine {
namespace {
// Raised in Start and lowered in the chain's destructor, so a stopped chain still counts while the
// scheduler holds it.
size_t g_liveChains = 0;
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> self) noexcept {
    promise_type& promise = self.promise();
    RoutineChain* chain = promise.chain;
    // After an error the parent is not resumed: the whole chain finishes instead of the outer
    // routine going on as if the inner one had succeeded.
    if (promise.parent && chain && !chain->failed_) {
        chain->leaf_ = promise.parent;
        return promise.parent;
    }
    if (chain) chain->finished_ = true;
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
    std::string what = "unknown error";
    try {
        // Rethrows the exception being handled to reach its message. It goes no further, so the
        // coroutine moves on to its final suspend, which reads failed_.
        throw;
    } catch (const std::exception& error) {
        what = error.what();
    } catch (...) {
    }
    if (chain) {
        chain->failed_ = true;
        Problems::Report("A routine of " + (chain->hostName_.empty() ? std::string("?") : chain->hostName_) +
                         " ended with an error: " + what);
    }
}

void Routine::promise_type::Park(Wait wait, std::coroutine_handle<> self) {
    chain->leaf_ = self;
    Scheduler::Current().Enqueue(chain->shared_from_this(), std::move(wait));
}

std::coroutine_handle<> Routine::NestedAwaiter::await_suspend(Handle parent) noexcept {
    promise_type& promise = child.promise();
    promise.chain = parent.promise().chain;
    promise.parent = parent;
    promise.chain->leaf_ = child;
    return child;
}

RoutineChain::~RoutineChain() {
    DestroyFrames();
    --g_liveChains;
}

void RoutineChain::Step(std::coroutine_handle<> from) {
    // The resumed body may stop its host and so drop the host's reference; this one keeps the
    // chain valid for the lines after resume.
    auto keep = shared_from_this();
    // While this is set, Stop and Drop leave the frames alone, as destroying a running coroutine
    // is undefined. The check after resume catches up on a stop made meanwhile.
    stepping_ = true;
    from.resume();
    stepping_ = false;
    if (stopped_ || finished_) {
        DestroyFrames();
        if (host_) host_->Forget(this);
    }
}

void RoutineChain::Wake() {
    if (Alive() && leaf_) Step(leaf_);
}

void RoutineChain::Drop() {
    // Called by the scheduler for a chain it found stopped: frames are already gone or go now.
    if (!stepping_) DestroyFrames();
}

void RoutineChain::Stop() {
    if (stopped_ || finished_) return;
    stopped_ = true;
    auto keep = shared_from_this();
    // A routine that stops itself keeps its frame until its current step returns.
    if (!stepping_) {
        DestroyFrames();
        if (host_) host_->Forget(this);
    }
}

void RoutineChain::DestroyFrames() {
    // root_ is emptied before destroy runs, so a destructor in the frame that leads back here
    // finds nothing to destroy twice.
    if (root_) {
        // Nested frames belong to the awaiters inside the root frame and go with it.
        std::exchange(root_, {}).destroy();
        leaf_ = {};
    }
}

void RoutineHandle::Stop() const {
    if (auto chain = chain_.lock()) chain->Stop();
}
void RoutineHandle::Pause() const {
    if (auto chain = chain_.lock()) chain->SetPaused(true);
}
void RoutineHandle::Resume() const {
    if (auto chain = chain_.lock()) chain->SetPaused(false);
}
bool RoutineHandle::IsRunning() const {
    auto chain = chain_.lock();
    return chain && chain->Running();
}

RoutineHandle RoutineHost::Start(Routine routine, std::string hostName) {
    if (!routine.Valid()) return {};
    auto chain = std::make_shared<RoutineChain>();
    ++g_liveChains;
    chain->root_ = routine.Release();
    chain->root_.promise().chain = chain.get();
    chain->leaf_ = chain->root_;
    chain->host_ = this;
    chain->hostName_ = std::move(hostName);
    // Listed before the first step, because a routine that ends within it is removed by Forget at
    // once.
    chains_.push_back(chain);
    RoutineHandle handle{chain};
    chain->Step(chain->root_);
    return handle;
}

void RoutineHost::StopAll() {
    auto chains = std::move(chains_);
    chains_.clear();
    for (auto& chain : chains) {
        // Cut off first, so that Stop does not call Forget, and a chain that is stepping right now
        // does not touch a host that may be gone when its step returns.
        chain->host_ = nullptr;
        chain->Stop();
    }
}

void RoutineHost::Forget(RoutineChain* chain) {
    chain->host_ = nullptr;
    auto it = std::find_if(chains_.begin(), chains_.end(), [&](auto& c) { return c.get() == chain; });
    if (it != chains_.end()) {
        auto keep = std::move(*it);
        chains_.erase(it);
    }
}

size_t RoutineHost::LiveCount() { return g_liveChains; }

}  // namespace engine

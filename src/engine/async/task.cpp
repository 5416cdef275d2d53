/*
 * Handles how a task ends, whether it finishes, fails or is dropped. A finished task resumes
 * whoever awaits it, while a drop destroys its frame and climbs through the tasks awaiting it.
 * Detached tasks are parked with the scheduler, and both endings release them there.
 */
#include "engine/async/task.h"

#include "engine/platform/log.h"

namespace engine::detail {

TaskCore::~TaskCore() = default;

void TaskCore::DropChain() {
    std::shared_ptr<TaskCore> next;
    for (TaskCore* core = this; core; core = next.get()) {
        // The frame's promise holds a reference to the core, so destroying the frame could
        // otherwise free the core in mid-loop.
        auto keep = core->shared_from_this();
        if (core->dropped || core->done) break;
        // Set before any frame goes, so a Task object destroyed with the awaiter's frame does not
        // detach this task.
        core->dropped = true;
        next = core->awaiter;
        core->awaiter.reset();
        core->continuation = {};
        if (core->frame) std::exchange(core->frame, {}).destroy();
        if (Scheduler::HasCurrent()) Scheduler::Current().Release(core);
    }
}

void TaskCore::ResumeContinuation() {
    auto keep = shared_from_this();
    // With an awaiter, the error stays in the core and is rethrown there instead.
    if (error && !continuation && detached) ReportTaskError(*this, error);
    if (Scheduler::HasCurrent()) Scheduler::Current().Release(this);
    auto next = std::exchange(continuation, {});
    auto parent = std::exchange(awaiter, {});
    if (!next) return;
    // An awaiting routine has no core, so parent is null and it is resumed directly.
    if (parent && !parent->OwnerAlive()) {
        parent->DropChain();
        return;
    }
    next.resume();
}

void TaskWaiter::Wake() {
    auto keep = core;
    handle.resume();
}

void ReportTaskError(TaskCore& core, std::exception_ptr error) {
    std::string what = "unknown error";
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    Problems::Report("A task" + (core.name.empty() ? std::string() : " (" + core.name + ")") +
                     " ended with an error: " + what);
}

namespace {
/// Holds a detached task for the scheduler, which drops it at shutdown if it has not ended.
struct DetachedTask final : Waiter {
    std::shared_ptr<TaskCore> core;
    // Keepers go to the kept list, not the waiting one, so Tick does not reach this.
    void Wake() override {}
    bool Alive() const override { return !core->done && !core->dropped; }
    void Drop() override { core->DropChain(); }
};
}  // namespace

void Detach(std::shared_ptr<TaskCore> core) {
    // Nobody awaits it: the scheduler keeps it until it ends, and shutdown drops it.
    if (core->detached) return;
    core->detached = true;
    if (!Scheduler::HasCurrent()) return;
    auto keeper = std::make_shared<DetachedTask>();
    keeper->core = std::move(core);
    // Read before the keeper is moved away; it is the same address that Release is later given.
    const void* key = keeper->core.get();
    Scheduler::Current().Keep(key, std::move(keeper));
}

}  // namespace engine::detail

namespace engine {

Task<> Delay(double seconds) { co_await Seconds(seconds); }

Task<> WaitUntil(std::function<bool()> ready) { co_await Until(std::move(ready)); }

}  // namespace engine

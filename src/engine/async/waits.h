#pragma once
// Awaitable waits shared by routines and tasks: `co_await Seconds(0.5)`.
#include <coroutine>
#include <functional>

#include "engine/async/scheduler.h"

namespace engine {

/// Suspends the awaiting coroutine until the scheduler finds its wait due. The promise types of
/// Routine and Task know how to park themselves (`Park`).
struct WaitAwaiter {
    Wait wait;
    bool await_ready() const noexcept { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> handle) {
        handle.promise().Park(std::move(wait), handle);
    }
    void await_resume() const noexcept {}
};

/// Waits the given seconds of scaled game time. Zero or less still waits for the next frame.
inline WaitAwaiter Seconds(double seconds) {
    return {Wait{WaitKind::Seconds, Scheduler::Current().Time() + seconds, {}, 0}};
}
inline WaitAwaiter NextFrame() { return {Wait{WaitKind::NextFrame, 0, {}, 0}}; }
inline WaitAwaiter NextPhysicsStep() { return {Wait{WaitKind::PhysicsStep, 0, {}, 0}}; }
inline WaitAwaiter EndOfFrame() { return {Wait{WaitKind::EndOfFrame, 0, {}, 0}}; }
/// Waits until the condition holds; it is tested once a frame.
inline WaitAwaiter Until(std::function<bool()> ready) {
    return {Wait{WaitKind::Until, 0, std::move(ready), 0}};
}

}  // namespace engine

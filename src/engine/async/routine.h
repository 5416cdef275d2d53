#pragma once
// Routines: coroutines hosted by a component, resumed by the frame loop, ended with their host.
#include <coroutine>
#include <exception>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/async/scheduler.h"
#include "engine/async/waits.h"

namespace engine {

class RoutineChain;

/// The return type of a routine body. Start it with `Component::StartRoutine`, or await it from
/// another routine to run it nested: the outer one goes on when the inner one ends.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        RoutineChain* chain = nullptr;
        std::coroutine_handle<> parent;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
        void Park(Wait wait, std::coroutine_handle<> self);
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    bool Valid() const { return static_cast<bool>(handle_); }
    Handle Release() { return std::exchange(handle_, {}); }

    struct NestedAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume() const noexcept {}
    };
    NestedAwaiter operator co_await() const& noexcept { return {handle_}; }

private:
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle handle_;
};

class RoutineHost;

/// One started routine with the routines nested in it. Shared by its host, the scheduler and
/// the handles given out; the coroutine frames are destroyed when it stops or ends.
class RoutineChain final : public Waiter, public std::enable_shared_from_this<RoutineChain> {
public:
    ~RoutineChain() override;
    void Wake() override;
    bool Alive() const override { return !stopped_ && !finished_; }
    bool Paused() const override { return paused_; }
    void Drop() override;

    void Stop();
    void SetPaused(bool paused) { paused_ = paused; }
    bool Running() const { return !stopped_ && !finished_; }

private:
    friend class RoutineHost;
    friend class Routine;
    friend struct Routine::promise_type;
    void Step(std::coroutine_handle<> from);
    void DestroyFrames();

    Routine::Handle root_;
    std::coroutine_handle<> leaf_;
    RoutineHost* host_ = nullptr;
    std::string hostName_;
    bool stopped_ = false, finished_ = false, paused_ = false, stepping_ = false, failed_ = false;
};

/// A weak handle on a started routine, for stopping, pausing and resuming it.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineChain> chain) : chain_(std::move(chain)) {}
    void Stop() const;
    void Pause() const;
    void Resume() const;
    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }

private:
    std::weak_ptr<RoutineChain> chain_;
};

/// The set of routines a component runs. Stopping the host stops them all.
class RoutineHost {
public:
    RoutineHost() = default;
    RoutineHost(const RoutineHost&) = delete;
    RoutineHost& operator=(const RoutineHost&) = delete;
    ~RoutineHost() { StopAll(); }

    /// Runs the routine's first step at once; later steps run when their waits are due.
    RoutineHandle Start(Routine routine, std::string hostName = {});
    void Stop(const RoutineHandle& handle) { handle.Stop(); }
    void StopAll();
    size_t Count() const { return chains_.size(); }

    /// Routines alive across every host, for leak checks.
    static size_t LiveCount();

private:
    friend class RoutineChain;
    void Forget(RoutineChain* chain);
    std::vector<std::shared_ptr<RoutineChain>> chains_;
};

}  // namespace engine

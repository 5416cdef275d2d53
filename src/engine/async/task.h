#pragma once
// Tasks: awaitable work on the frame loop that outlives deactivation but not its owner.
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/async/scheduler.h"
#include "engine/async/waits.h"

namespace engine {

/// The identity of whatever owns a task. A task whose owner has gone is dropped, never resumed.
using OwnerToken = std::weak_ptr<const void>;

/// Components (and anything else) can own tasks by exposing `OwnerToken TaskOwner() const`; a task
/// that is a member function of such an object is owned by it automatically.
template <class T>
concept TaskOwnerLike = requires(const T& t) {
    { t.TaskOwner() } -> std::convertible_to<OwnerToken>;
};

namespace detail {

/// State shared by a task's frame, its Task objects and whoever awaits it.
struct TaskCore : std::enable_shared_from_this<TaskCore> {
    std::coroutine_handle<> frame;         // null once finished or dropped
    std::coroutine_handle<> continuation;  // the awaiting coroutine
    std::shared_ptr<TaskCore> awaiter;     // the awaiting task's core, for dropping chains
    OwnerToken owner;
    bool hasOwner = false;
    bool done = false;
    bool dropped = false;
    bool detached = false;
    std::exception_ptr error;
    std::string name;

    virtual ~TaskCore();
    bool OwnerAlive() const { return !hasOwner || !owner.expired(); }
    /// Destroys the frame without resuming it, and drops whoever awaited it.
    void DropChain();
    /// Resumes the awaiting coroutine, or drops it when its owner has gone.
    void ResumeContinuation();
};

/// Wakes a parked task from the scheduler.
struct TaskWaiter final : Waiter {
    std::shared_ptr<TaskCore> core;
    std::coroutine_handle<> handle;
    void Wake() override;
    bool Alive() const override { return core->frame && !core->dropped && core->OwnerAlive(); }
    void Drop() override { core->DropChain(); }
};

void ReportTaskError(TaskCore& core, std::exception_ptr error);
void Detach(std::shared_ptr<TaskCore> core);

template <class T>
struct TaskResult : TaskCore {
    std::optional<T> value;
};
template <>
struct TaskResult<void> : TaskCore {};

template <class T>
struct TaskPromiseBase {
    std::shared_ptr<TaskResult<T>> core = std::make_shared<TaskResult<T>>();

    TaskPromiseBase() = default;
    // A member function of an owner-like object is owned by that object.
    template <class Self, class... Args>
        requires TaskOwnerLike<std::remove_cvref_t<Self>>
    explicit TaskPromiseBase(Self& self, Args&...) {
        core->owner = self.TaskOwner();
        core->hasOwner = true;
    }
    template <class Self, class... Args>
        requires TaskOwnerLike<std::remove_cvref_t<Self>>
    explicit TaskPromiseBase(Self* self, Args&...) : TaskPromiseBase(*self) {}

    std::suspend_never initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        void await_suspend(std::coroutine_handle<> self) noexcept {
            auto c = core;  // the frame goes now; keep the state
            c->frame = {};
            c->done = true;
            self.destroy();
            c->ResumeContinuation();
        }
        void await_resume() noexcept {}
        std::shared_ptr<TaskResult<T>> core;
    };
    FinalAwaiter final_suspend() noexcept { return {core}; }
    void unhandled_exception() { core->error = std::current_exception(); }
    void Park(Wait wait, std::coroutine_handle<> self) {
        auto waiter = std::make_shared<TaskWaiter>();
        waiter->core = core;
        waiter->handle = self;
        Scheduler::Current().Enqueue(std::move(waiter), std::move(wait));
    }
};

}  // namespace detail

/// An awaitable result. It starts at once and runs until its first wait. Awaiting it from
/// another task or routine resumes that one when it ends; its error passes to the awaiter.
/// Dropping every Task object of an unfinished task detaches it: it still runs to its end.
template <class T = void>
class [[nodiscard]] Task {
public:
    struct promise_type : detail::TaskPromiseBase<T> {
        using detail::TaskPromiseBase<T>::TaskPromiseBase;
        Task get_return_object() {
            this->core->frame = std::coroutine_handle<promise_type>::from_promise(*this);
            return Task(this->core);
        }
        template <class V>
        void return_value(V&& v) {
            this->core->value = std::forward<V>(v);
        }
    };

    Task() = default;
    explicit Task(std::shared_ptr<detail::TaskResult<T>> core) : core_(std::move(core)) {}
    Task(Task&&) noexcept = default;
    Task& operator=(Task&&) noexcept = default;
    Task(const Task&) = delete;
    ~Task() {
        if (core_ && !core_->done && !core_->dropped && !core_->continuation) detail::Detach(core_);
    }

    bool IsDone() const { return core_ && core_->done; }
    bool IsDropped() const { return core_ && core_->dropped; }
    bool Failed() const { return core_ && core_->error; }
    /// The result of a finished task without an error; otherwise nothing.
    auto Result() const
        requires(!std::is_void_v<T>)
    {
        if (!IsDone() || core_->error) return std::optional<T>();
        return core_->value;
    }

    /// Lets the task run on with nobody awaiting it; an error it ends with is reported.
    void Forget(std::string name = {}) {
        if (!core_) return;
        core_->name = std::move(name);
        if (core_->done) {
            if (core_->error) detail::ReportTaskError(*core_, core_->error);
        } else if (!core_->dropped) {
            detail::Detach(core_);
        }
        core_.reset();
    }

    struct Awaiter {
        std::shared_ptr<detail::TaskResult<T>> core;
        bool suspended = false;
        Awaiter(std::shared_ptr<detail::TaskResult<T>> c) : core(std::move(c)) {}
        Awaiter(const Awaiter&) = delete;
        // When the awaiting frame is destroyed before this task ends, the task runs on alone.
        ~Awaiter() {
            if (suspended && core && !core->done) {
                core->continuation = {};
                core->awaiter.reset();
            }
        }
        bool await_ready() const noexcept { return !core || core->done; }
        template <class Promise>
        void await_suspend(std::coroutine_handle<Promise> awaiting) {
            suspended = true;
            core->continuation = awaiting;
            if constexpr (requires { awaiting.promise().core; }) core->awaiter = awaiting.promise().core;
        }
        T await_resume() {
            suspended = false;
            if (!core) throw std::runtime_error("awaited an empty task");
            if (core->error) std::rethrow_exception(core->error);
            if constexpr (!std::is_void_v<T>) return std::move(*core->value);
        }
    };
    Awaiter operator co_await() && { return {core_}; }
    Awaiter operator co_await() & { return {core_}; }

private:
    std::shared_ptr<detail::TaskResult<T>> core_;
};

template <>
struct Task<void>::promise_type : detail::TaskPromiseBase<void> {
    using detail::TaskPromiseBase<void>::TaskPromiseBase;
    Task get_return_object() {
        this->core->frame = std::coroutine_handle<promise_type>::from_promise(*this);
        return Task(this->core);
    }
    void return_void() {}
};

/// A result set by hand (an ad finished, a button was clicked) that tasks can await.
template <class T = void>
class CompletionSource {
public:
    CompletionSource() : task_(Make()) {}
    bool IsDone() const { return state_->set; }
    /// Completes it; later calls do nothing and return false.
    template <class... V>
    bool SetResult(V&&... value) {
        if (state_->set) return false;
        state_->set = true;
        if constexpr (!std::is_void_v<T>) state_->value = T(std::forward<V>(value)...);
        if (state_->waiting) std::exchange(state_->waiting, {}).resume();
        return true;
    }
    /// The task that ends when the result is set. Can be awaited once.
    Task<T>& GetTask() { return task_; }
    auto operator co_await() & { return std::move(task_).operator co_await(); }

private:
    struct State {
        bool set = false;
        std::coroutine_handle<> waiting;
        std::conditional_t<std::is_void_v<T>, bool, std::optional<T>> value{};
    };
    struct Gate {
        std::shared_ptr<State> state;
        bool await_ready() const noexcept { return state->set; }
        void await_suspend(std::coroutine_handle<> h) { state->waiting = h; }
        void await_resume() const noexcept {}
    };
    Task<T> Make() {
        auto state = state_;
        co_await Gate{state};
        if constexpr (!std::is_void_v<T>) co_return std::move(*state->value);
    }
    std::shared_ptr<State> state_ = std::make_shared<State>();
    Task<T> task_;
};

/// Ends after the given seconds of game time.
Task<> Delay(double seconds);
/// Ends when the condition holds; tested once a frame.
Task<> WaitUntil(std::function<bool()> ready);

}  // namespace engine

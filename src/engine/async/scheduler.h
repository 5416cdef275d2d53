#pragma once
// The frame loop's queue of waiting routines and tasks.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

/// What a suspended coroutine waits for before the scheduler resumes it.
enum class WaitKind { NextFrame, Seconds, PhysicsStep, EndOfFrame, Until };

/// A moment of the frame loop at which the scheduler wakes what waits for it.
enum class WakePhase { Update, PhysicsStep, EndOfFrame };

struct Wait {
    WaitKind kind = WaitKind::NextFrame;
    double until = 0;             // for Seconds: the time to wake at
    std::function<bool()> ready;  // for Until
    int64_t frameQueued = 0;      // a NextFrame wait never wakes in the frame it was queued in
};

/// Anything the scheduler can wake: a routine chain or a task.
class Waiter {
public:
    virtual ~Waiter() = default;
    /// Resumes the suspended coroutine. Called only from the scheduler.
    virtual void Wake() = 0;
    /// False once the waiter should be dropped without being resumed (stopped routine, dead owner).
    virtual bool Alive() const = 0;
    /// True while paused: the wait is kept and checked again later.
    virtual bool Paused() const { return false; }
    /// Destroys what the waiter holds when the scheduler drops it.
    virtual void Drop() {}
};

class Scheduler {
public:
    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    /// The scheduler of the running engine; there is exactly one while an engine exists.
    static Scheduler& Current();
    static bool HasCurrent();

    void Enqueue(std::shared_ptr<Waiter> waiter, Wait wait);

    /// Wakes every waiter due at this phase. Waiters queued while waking wait for the next round.
    void Tick(WakePhase phase, double time, int64_t frame);

    /// Drops everything without resuming it (engine shutdown).
    void Clear();

    size_t WaitingCount() const { return waiting_.size(); }
    double Time() const { return time_; }
    void SetClock(double time, int64_t frame) {
        time_ = time;
        frame_ = frame;
    }

    /// Work kept alive until it ends or the scheduler does (detached tasks): at shutdown it is dropped.
    void Keep(const void* key, std::shared_ptr<Waiter> keeper);
    void Release(const void* key);
    size_t KeptCount() const { return kept_.size(); }

private:
    struct Entry {
        std::shared_ptr<Waiter> waiter;
        Wait wait;
    };
    std::vector<Entry> waiting_;
    std::vector<std::pair<const void*, std::shared_ptr<Waiter>>> kept_;
    double time_ = 0;
    int64_t frame_ = 0;
};

}  // namespace engine

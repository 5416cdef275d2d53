#pragma once
// A handle on a running tween: cheap to copy, and safe to use after the tween has ended (every call
// then does nothing). The tween itself belongs to the tween system, or to the sequence it was put in.
#include <coroutine>
#include <functional>
#include <memory>

#include "engine/async/scheduler.h"
#include "engine/tween/tween_core.h"

namespace engine {

/// `co_await tween.Completion()` from a routine or a task: resumes in the update after the tween
/// completed or was killed (at once when it already has).
class TweenCompletion {
public:
    explicit TweenCompletion(std::weak_ptr<detail::TweenCore> core) : core_(std::move(core)) {}
    bool await_ready() const noexcept { return Ended(core_); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> handle) {
        handle.promise().Park(Wait{WaitKind::Until, 0, [core = core_] { return Ended(core); }, 0}, handle);
    }
    void await_resume() const noexcept {}

private:
    static bool Ended(const std::weak_ptr<detail::TweenCore>& core);
    std::weak_ptr<detail::TweenCore> core_;
};

class Tween {
public:
    Tween() = default;
    explicit Tween(const std::shared_ptr<detail::TweenCore>& core) : core_(core) {}

    // Settings. Timing (delay, loops) is fixed once the tween is put in a sequence.
    /// OutQuad unless set; sequences run linearly unless set.
    Tween& SetEase(Ease ease);
    /// Progress follows the curve: its value at progress 0..1.
    Tween& SetEase(const Curve& curve);
    Tween& SetDelay(float seconds);
    /// `loops` -1 plays forever; inside a sequence a tween plays its loops a finite number of times.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& SetId(TweenId id);
    /// The tween dies, without completing, when this object is destroyed. Tweens on nodes and on
    /// targets set it themselves.
    Tween& SetTarget(Object* target);
    /// A second object it dies with: the component that started it.
    Tween& SetOwner(Object* owner);
    /// With true, the tween runs on real time and ignores the time scale.
    Tween& SetUpdate(bool unscaledTime);
    /// The end value is taken as an offset from the start value. Set it before From().
    Tween& SetRelative(bool relative = true);
    /// Plays from the value given to the factory to the current one. The target takes that value at
    /// once, so nothing shows the end value during a delay.
    Tween& From();
    /// With false the tween stays, paused at its end, when it completes (so it can be restarted);
    /// it is then killed only by hand or with its target.
    Tween& SetAutoKill(bool autoKill);

    // Callbacks, run on the frame loop; one that throws is reported and kills the tween.
    // OnStart: once, when the delay first ends. OnUpdate: after every change of value.
    // OnStepComplete: at the end of each loop. OnComplete: at the end. OnKill: when it dies,
    // completed or not (not at engine shutdown, which drops every tween silently).
    Tween& OnStart(std::function<void()> callback);
    Tween& OnUpdate(std::function<void()> callback);
    Tween& OnStepComplete(std::function<void()> callback);
    Tween& OnComplete(std::function<void()> callback);
    Tween& OnKill(std::function<void()> callback);

    // Control; a tween inside a sequence follows its sequence and ignores these.
    void Pause();
    void Play();
    /// Back to the start (its delay again) and playing.
    void Restart();
    /// Back to the start, paused.
    void Rewind();
    /// Jumps to the end of its last loop (of the current loop when it loops forever), with callbacks.
    void Complete();
    void Kill(bool complete = false);
    /// Jumps to `seconds` after the delay without callbacks; at or past the end it completes.
    void Goto(float seconds);

    /// Alive: not killed, and not ended with its auto-kill.
    bool IsActive() const;
    bool IsPlaying() const;
    /// Seconds played since the delay ended, over every loop.
    float Elapsed() const;
    /// The length of one loop.
    float Duration() const;

    TweenCompletion Completion() const { return TweenCompletion(core_); }
    explicit operator bool() const { return IsActive(); }
    std::shared_ptr<detail::TweenCore> Core() const { return core_.lock(); }

protected:
    std::weak_ptr<detail::TweenCore> core_;
};

}  // namespace engine

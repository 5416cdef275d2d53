#pragma once
// The shared state behind a Tween handle: timing, loops, easing and callbacks. Each kind of tween
// (a value, a shake, a path, a sequence) derives and says how to take its start and apply progress.
#include <functional>
#include <limits>
#include <memory>

#include "engine/scene/object.h"
#include "engine/tween/curve.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_id.h"

namespace engine {

enum class LoopType {
    Restart,      // every loop plays from the start again
    Yoyo,         // every other loop plays backwards
    Incremental,  // every loop goes on from where the last one ended (values only; sequences restart)
};

namespace detail {

using Callback = std::shared_ptr<const std::function<void()>>;

class TweenCore {
public:
    TweenCore() = default;
    virtual ~TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    // Settings, changed through the handle before or while the tween plays.
    float duration = 0;
    float delay = 0;
    int loops = 1;  // -1: forever
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    std::shared_ptr<const Curve> easeCurve;
    TweenId id;
    Ref<Object> target, owner;  // the tween dies with either once it was set
    bool unscaled = false;
    bool relative = false;
    bool autoKill = true;
    Callback onStart, onUpdate, onStepComplete, onComplete, onKill;

    /// The sequence that owns this tween, or null for a tween the system runs itself.
    TweenCore* parent = nullptr;

    // State.
    bool Killed() const { return killed_; }
    bool Complete() const { return complete_; }
    bool Paused() const { return paused_; }
    bool Begun() const { return begun_; }
    /// Seconds from the moment it was started, its delay included (the timeline position).
    double Position() const { return position_; }
    /// The length of its whole timeline: delay plus every loop (infinite for endless loops).
    double Span() const;
    /// The loops it plays: -1 forever; a tween without duration plays once.
    int LoopCount() const;
    /// True when this tween or a sequence above it has been killed: work in progress stops.
    bool Halted() const;
    /// False once a target or owner that was set has been destroyed (here or in a nested tween).
    virtual bool GuardsAlive() const;

    // Control, for a tween the system runs itself (a nested tween follows its sequence instead).
    /// Moves the tween forward by `dt` seconds, firing callbacks; kills it when it completes.
    void Advance(double dt);
    void SetPaused(bool paused) { paused_ = paused; }
    void RequestComplete(bool thenKill);
    void RequestRestart();
    void RequestRewind();
    /// Jumps to `seconds` after the delay; reaching the end completes the tween.
    void RequestGoto(double seconds);
    /// Marks it killed and fires OnKill. Safe from any callback; the system drops it later.
    void Kill();
    /// Silently drops it (engine shutdown): no callback fires.
    void Discard();
    /// Play from the given value to the current one; false for kinds that cannot.
    virtual bool MakeFrom() { return false; }

    /// Moves the timeline to `position` (clamped to 0..Span()). Callbacks fire when `fire` is set and
    /// the move goes forward. A sequence drives its tweens with this.
    void Goto(double position, bool fire);

protected:
    /// Takes the start values; called once, when the delay has passed for the first time.
    virtual void OnBegin() {}
    /// Shows the state at eased progress `eased` (0..1, beyond for overshooting eases) of loop
    /// `cycle` (counted only for incremental loops, else 0).
    virtual void Apply(float eased, int cycle) = 0;
    /// Called between loops, before loop `loop` plays.
    virtual void PrepareLoop(int /*loop*/) {}
    /// Called when the timeline is back at its start.
    virtual void Rewound() {}
    /// True while the current Goto fires callbacks (for sequences passing it on).
    bool Firing() const { return firing_; }
    /// Runs a callback, keeping it alive while it runs; an exception is reported and kills the tween.
    void Fire(const Callback& callback);
    float EaseAt(float progress) const;

private:
    enum class Request { None, Complete, CompleteKill, Restart, Rewind, Goto };
    void ApplyLoop(double local, int64_t loop);
    int64_t CompletedLoops(double position) const;
    void RunRequests();

    double position_ = 0;
    bool begun_ = false, startFired_ = false, complete_ = false, paused_ = false, killed_ = false;
    bool busy_ = false, firing_ = false;
    Request request_ = Request::None;
    double requestTime_ = 0;
};

}  // namespace detail
}  // namespace engine

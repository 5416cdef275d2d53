/*
 * Moves a timer between running and finished as its owner ticks it, and flags the tick on which it
 * finishes.
 */
#include "utils/timer.h"

#include <algorithm>

#include "engine/scene/engine.h"

namespace KluvUtils {

void Timer::StartTimer(float duration, bool loop) {
    elapseTime_ = 0;
    loop_ = loop;
    state_ = State::Running;
    // Seen as running already: a restarted timer that finishes on its first tick still reports it.
    lastState_ = State::Running;
    duration_ = duration <= 0 ? 0.01f : duration;
    paused = false;
    onFinished_ = false;
}

void Timer::Tick(float dt) {
    if (paused) return;
    if (dt == -1)
        dt = engine::Engine::Exists() ? static_cast<float>(engine::Engine::Current().GetTime().deltaTime) : 0;
    elapseTime_ += dt;
    // Restarting is tested before finishing, so a looping timer stays finished until its next
    // tick. With duration 1 and ticks of 0.6, elapsed time goes 0.6, 1.2 (finished), 0.
    if (state_ == State::Finished && loop_) {
        state_ = State::Running;
        elapseTime_ = 0;
    } else if (state_ == State::Running && elapseTime_ >= duration_) {
        state_ = State::Finished;
    }
    onFinished_ = false;
    if (state_ != lastState_) {
        lastState_ = state_;
        onFinished_ = state_ == State::Finished;
    }
}

float Timer::progress() const {
    // Written as a negation so that a NaN duration also gives 0.
    if (!(duration_ > 0)) return 0;
    return std::clamp(elapseTime_ / duration_, 0.f, 1.f);
}

float Timer::LeftTime() const { return std::max(0.f, duration_ - elapseTime_); }

}  // namespace KluvUtils

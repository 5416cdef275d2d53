#pragma once
// A countdown that its owner advances by hand, tick by tick.

namespace KluvUtils {

class Timer {
public:
    enum class State { Idle = 0, Running = 1, Finished = 2 };

    Timer() = default;
    Timer(float duration, bool loop) : duration_(duration), loop_(loop) {}

    /// Starts from zero; a duration of 0 or less becomes 0.01 s.
    void StartTimer(float duration, bool loop);
    /// Adds `dt` seconds (-1: the frame's time). A finished looping timer runs again from zero on
    /// the tick after it finished.
    void Tick(float dt = -1);

    State GetState() const { return state_; }
    bool IsRunning() const { return state_ == State::Running; }
    bool IsFinshed() const { return state_ == State::Finished; }
    /// True only after the tick on which the timer finished.
    bool OnFinished() const { return onFinished_; }
    /// Elapsed over duration, 0..1 (0 for a timer without duration).
    float progress() const;
    float ElapseTime() const { return elapseTime_; }
    void SetElapseTime(float seconds) { elapseTime_ = seconds; }
    /// Duration minus elapsed time, at least 0.
    float LeftTime() const;
    float Duration() const { return duration_; }
    bool Loop() const { return loop_; }

    /// Set by the owner: a paused timer ignores its ticks.
    bool paused = false;

private:
    State state_ = State::Idle;
    State lastState_ = State::Idle;
    float duration_ = 1;
    float elapseTime_ = 0;
    bool loop_ = false;
    bool onFinished_ = false;
};

}  // namespace KluvUtils

#pragma once
// A per-frame pressed / not-pressed signal turned into edges and a tap-or-hold decision: a press
// released within the delay is a tap; one held past it is a hold, and holding is stretched a
// little past each release.
#include "utils/timer.h"

namespace KluvUtils {

class InputState {
public:
    bool OnPressed = false;
    bool OnReleased = false;
    bool IsPressing = false;
    bool curState = false;
    bool lastState = false;
    Timer extendTimer{1.f, false};
    Timer delayTimer{1.f, false};
    float delayDuration = 0.f;
    float extendDuration = 0.f;
    bool IsExtending = false;
    bool IsDelaying = false;

    InputState(float delayTime, float extendTime) : delayDuration(delayTime), extendDuration(extendTime) {}

    /// One frame of the signal; `dt` of -1 advances the timers by the frame's time.
    void Tick(bool signal, float dt = -1.f);

    bool IsHolding() const { return (IsPressing && !IsDelaying) || IsExtending; }
    /// How long the press has lasted beyond the tap delay (negative while still within it).
    float HoldingTime() const { return delayTimer.ElapseTime() - delayTimer.Duration(); }
    bool OnTap() const { return OnReleased && IsDelaying; }
    bool OnHoldReleased() const { return OnReleased && !IsDelaying; }

    static void StartTimer(Timer& timer, float duration) { timer.StartTimer(duration, false); }
};

}  // namespace KluvUtils

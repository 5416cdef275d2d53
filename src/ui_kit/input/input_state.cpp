#include "ui_kit/input/input_state.h"

namespace KluvUtils {

void InputState::Tick(bool signal, float dt) {
    // The timers advance before any new start, so the frame of a press already counts as delaying
    // and a release is a tap only while the delay still runs after this frame's time.
    extendTimer.Tick(dt);
    delayTimer.Tick(dt);
    curState = signal;
    IsPressing = signal;
    OnPressed = OnReleased = IsExtending = IsDelaying = false;
    if (signal != lastState) {
        if (signal) {
            OnPressed = true;
            StartTimer(delayTimer, delayDuration);
        } else {
            OnReleased = true;
            StartTimer(extendTimer, extendDuration);
        }
    }
    lastState = curState;
    IsExtending = extendTimer.IsRunning();
    IsDelaying = delayTimer.IsRunning();
}

}  // namespace KluvUtils

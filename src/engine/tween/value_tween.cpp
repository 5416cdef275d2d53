/*
 * Builds two helpers on the value tween: a number fed to a callback, and a timer that is a tween
 * of no length.
 */
#include "engine/tween/value_tween.h"

namespace engine::tween {

Tween Virtual(float from, float to, float duration, std::function<void(float)> onValue) {
    auto sink = std::make_shared<std::function<void(float)>>(std::move(onValue));
    return detail::LaunchValue<float>([from] { return from; },
                                      [sink](const float& value) {
                                          if (*sink) (*sink)(value);
                                      },
                                      to, duration);
}

// With zero duration the whole timeline is the delay, so onComplete fires when it has passed;
// Virtual's setter skips the null onValue.
Tween DelayedCall(float delay, std::function<void()> callback) {
    Tween call = Virtual(0, 0, 0, nullptr);
    call.SetDelay(delay).OnComplete(std::move(callback));
    return call;
}

}  // namespace engine::tween

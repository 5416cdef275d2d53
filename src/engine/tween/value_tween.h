#pragma once
// Tweens of plain values through a getter and a setter, and the value tween core every property
// tween is made of.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cmath>
#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/tween/tween_system.h"

namespace engine {
namespace detail {

template <class T>
concept TweenValue = std::same_as<T, float> || std::same_as<T, int> || std::same_as<T, glm::vec2> ||
                     std::same_as<T, glm::vec3> || std::same_as<T, glm::vec4> || std::same_as<T, glm::quat>;

/// `progress` runs 0..1 within a loop; incremental loops add whole loops to it.
template <TweenValue T>
T MixValue(const T& a, const T& b, float progress) {
    if constexpr (std::is_same_v<T, int>)
        return a + static_cast<int>(std::lround(static_cast<float>(b - a) * progress));
    else if constexpr (std::is_same_v<T, glm::quat>)
        return glm::slerp(a, b, progress);  // the shortest way; whole loops cannot add up here
    else
        return a * (1 - progress) + b * progress;  // exactly b at 1, whatever rounding a + (b - a) gives
}

template <TweenValue T>
T AddValue(const T& base, const T& offset) {
    if constexpr (std::is_same_v<T, glm::quat>)
        return base * offset;
    else
        return base + offset;
}

/// The start is read when the tween begins; `given` is the end (an offset when relative, the start
/// when played From()).
template <TweenValue T>
class ValueCore final : public TweenCore {
public:
    ValueCore(std::function<T()> getter, std::function<void(const T&)> setter, T given, float seconds)
        : get_(std::move(getter)), set_(std::move(setter)), given_(given) {
        duration = std::max(0.f, seconds);
    }

    bool MakeFrom() override {
        end_ = get_();
        start_ = relative ? AddValue(end_, given_) : given_;
        from_ = true;
        set_(start_);
        return true;
    }

protected:
    void OnBegin() override {
        if (from_) return;
        start_ = get_();
        end_ = relative ? AddValue(start_, given_) : given_;
    }
    void Apply(float eased, int cycle) override {
        set_(MixValue(start_, end_, static_cast<float>(cycle) + eased));
    }

private:
    std::function<T()> get_;
    std::function<void(const T&)> set_;
    T given_, start_{}, end_{};
    bool from_ = false;
};

template <TweenValue T>
Tween LaunchValue(std::function<T()> getter, std::function<void(const T&)> setter, const T& end,
                  float duration) {
    return tween::Launch(std::make_shared<ValueCore<T>>(std::move(getter), std::move(setter), end, duration));
}

}  // namespace detail

namespace tween {

/// Tweens whatever the getter reads and the setter writes (float, int, vec2, vec3, vec4) to `end`.
/// Set a target with SetTarget when the setter touches an object that may be destroyed.
template <class T, class Getter, class Setter>
    requires detail::TweenValue<T> && std::is_invocable_r_v<T, Getter> && std::is_invocable_v<Setter, T>
Tween To(Getter&& getter, Setter&& setter, const T& end, float duration) {
    return detail::LaunchValue<T>(std::function<T()>(std::forward<Getter>(getter)),
                                  std::function<void(const T&)>(std::forward<Setter>(setter)), end, duration);
}

/// A number going from `from` to `to`, handed to `onValue` at every update; nothing else moves.
Tween Virtual(float from, float to, float duration, std::function<void(float)> onValue);
/// Calls `callback` once after `delay` seconds (on the tween clock: SetUpdate, Pause and Kill apply).
Tween DelayedCall(float delay, std::function<void()> callback);

}  // namespace tween
}  // namespace engine

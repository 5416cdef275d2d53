/*
 * Builds tweens that drive one property of a target through a getter and a setter. Each public
 * function hands such a pair to OnTarget, which wraps the target in a TargetHandle and launches a
 * value tween. Both lambdas hold a copy of the handle, so once a target that is an Object is
 * destroyed, reads give a default value and writes are dropped.
 */
#include "engine/tween/target_tweens.h"

#include "engine/tween/target_handle.h"
#include "engine/tween/value_tween.h"

namespace engine::tween {
namespace {

template <class Target, class T, class Get, class Set>
Tween OnTarget(Target* target, const T& end, float duration, Get get, Set set) {
    if (!target) return {};
    detail::TargetHandle<Target> handle(target);
    Tween tween = detail::LaunchValue<T>(
        [handle, get]() -> T {
            Target* t = handle.Get();
            return t ? get(*t) : T{};
        },
        [handle, set](const T& value) {
            if (Target* t = handle.Get()) set(*t, value);
        },
        end, duration);
    // AsObject() is null for a target that is not an Object. Its destruction goes unnoticed, so
    // such a target must outlive the tween.
    return tween.SetTarget(handle.AsObject());
}

}  // namespace

Tween Fade(ColorTarget* target, float alpha, float duration) {
    return OnTarget<ColorTarget, float>(
        target, alpha, duration, [](ColorTarget& t) { return t.TweenColor().a; },
        [](ColorTarget& t, float a) {
            // Reading the whole colour again on each write keeps red, green and blue changes made
            // meanwhile by other code or a Color tween.
            glm::vec4 color = t.TweenColor();
            color.a = a;
            t.SetTweenColor(color);
        });
}

Tween Fade(AlphaTarget* target, float alpha, float duration) {
    return OnTarget<AlphaTarget, float>(
        target, alpha, duration, [](AlphaTarget& t) { return t.TweenAlpha(); },
        [](AlphaTarget& t, float a) { t.SetTweenAlpha(a); });
}

Tween Color(ColorTarget* target, const glm::vec4& color, float duration) {
    return OnTarget<ColorTarget, glm::vec4>(
        target, color, duration, [](ColorTarget& t) { return t.TweenColor(); },
        [](ColorTarget& t, const glm::vec4& c) { t.SetTweenColor(c); });
}

Tween Fill(FillTarget* target, float amount, float duration) {
    return OnTarget<FillTarget, float>(
        target, amount, duration, [](FillTarget& t) { return t.TweenFill(); },
        [](FillTarget& t, float a) { t.SetTweenFill(a); });
}

}  // namespace engine::tween

/*
 * Maps progress from 0 to 1 through a chosen easing formula and converts eases to and from their
 * names. The short EaseValue fills in default parameters and calls the long one, which settles the
 * ends and then picks the formula. The In and InOut forms of elastic and bounce are built from
 * their Out form by reversing time and value. The codec uses the same name table in both
 * directions.
 */
#include "engine/tween/ease.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Indexed by the enum's value, so the order must match Ease; moving a name would change what saved
// names load as.
constexpr std::array<std::string_view, kEaseCount> kNames = {
    "Linear",    "InSine",     "OutSine",     "InOutSine",    "InQuad",    "OutQuad",    "InOutQuad",
    "InCubic",   "OutCubic",   "InOutCubic",  "InQuart",      "OutQuart",  "InOutQuart", "InQuint",
    "OutQuint",  "InOutQuint", "InExpo",      "OutExpo",      "InOutExpo", "InCirc",     "OutCirc",
    "InOutCirc", "InElastic",  "OutElastic",  "InOutElastic", "InBack",    "OutBack",    "InOutBack",
    "InBounce",  "OutBounce",  "InOutBounce",
};

// The three shapes of a power family.
float InPow(float t, int n) { return std::pow(t, static_cast<float>(n)); }
// The In shape turned around, 1 - f(1 - t): with n = 2, t = 0.5 gives 0.75.
float OutPow(float t, int n) { return 1 - std::pow(1 - t, static_cast<float>(n)); }
float InOutPow(float t, int n) {
    if (t < 0.5f) return std::pow(2.f, static_cast<float>(n - 1)) * std::pow(t, static_cast<float>(n));
    return 1 - std::pow(2 - 2 * t, static_cast<float>(n)) / 2;
}

float OutBounce(float t) {
    // Four parabolic hops of shrinking height, the last one landing at 1.
    constexpr float k = 7.5625f, d = 2.75f;
    // Each hop touches 1 where the next begins: at t = 1/d, k * t * t is exactly 1. The other
    // branches move t to the middle of their hop, where the value dips to 0.75, 0.9375 and
    // 0.984375.
    if (t < 1 / d) return k * t * t;
    if (t < 2 / d) return t -= 1.5f / d, k * t * t + 0.75f;
    if (t < 2.5f / d) return t -= 2.25f / d, k * t * t + 0.9375f;
    return t -= 2.625f / d, k * t * t + 0.984375f;
}

// A decaying sine that starts at 1 and settles back to it: the tail of OutElastic.
float OutElastic(float t, float amplitude, float period) {
    // An amplitude below 1 is raised to 1, or 1 / a would be outside the range of asin.
    float a = std::max(1.f, amplitude);
    // This phase makes the sine term -1 at t = 0, so the result starts at 0. With amplitude 1 it
    // is a quarter of the period: 0.075 for 0.3.
    float s = period / (2 * kPi) * std::asin(1 / a);
    return a * std::pow(2.f, -10 * t) * std::sin((t - s) * 2 * kPi / period) + 1;
}

}  // namespace

// The last two arguments only matter to the Elastic and Back families, so the default branch can
// pass them for every other ease.
float EaseValue(Ease ease, float t) {
    switch (ease) {
        case Ease::InElastic:
        case Ease::OutElastic:
            return EaseValue(ease, t, 1.f, 0.3f);
        case Ease::InOutElastic:
            return EaseValue(ease, t, 1.f, 0.45f);
        default:
            return EaseValue(ease, t, kDefaultOvershoot, 0.f);
    }
}

float EaseValue(Ease ease, float t, float overshootOrAmplitude, float period) {
    // Written as a negation so that NaN also gives 0. The exact ends matter because some formulas
    // miss them: InExpo would give about 0.001 at t = 0, and OutElastic keeps a small remainder at
    // t = 1.
    if (!(t > 0)) return 0;
    if (t >= 1) return 1;
    // One parameter with two meanings: the overshoot for the Back eases and the amplitude for the
    // Elastic ones.
    const float s = overshootOrAmplitude;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine:
            return std::sin(t * kPi / 2);
        case Ease::InOutSine:
            return (1 - std::cos(kPi * t)) / 2;
        case Ease::InQuad:
            return InPow(t, 2);
        case Ease::OutQuad:
            return OutPow(t, 2);
        case Ease::InOutQuad:
            return InOutPow(t, 2);
        case Ease::InCubic:
            return InPow(t, 3);
        case Ease::OutCubic:
            return OutPow(t, 3);
        case Ease::InOutCubic:
            return InOutPow(t, 3);
        case Ease::InQuart:
            return InPow(t, 4);
        case Ease::OutQuart:
            return OutPow(t, 4);
        case Ease::InOutQuart:
            return InOutPow(t, 4);
        case Ease::InQuint:
            return InPow(t, 5);
        case Ease::OutQuint:
            return OutPow(t, 5);
        case Ease::InOutQuint:
            return InOutPow(t, 5);
        case Ease::InExpo:
            return std::pow(2.f, 10 * (t - 1));
        case Ease::OutExpo:
            return 1 - std::pow(2.f, -10 * t);
        case Ease::InOutExpo:
            return t < 0.5f ? std::pow(2.f, 20 * t - 10) / 2 : (2 - std::pow(2.f, -20 * t + 10)) / 2;
        case Ease::InCirc:
            return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc:
            return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc:
            return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                            : (std::sqrt(1 - (2 - 2 * t) * (2 - 2 * t)) + 1) / 2;
        case Ease::InElastic:
            // A period of 0 or less falls back to the default, which also keeps OutElastic from
            // dividing by zero.
            return 1 - OutElastic(1 - t, s, period > 0 ? period : 0.3f);
        case Ease::OutElastic:
            return OutElastic(t, s, period > 0 ? period : 0.3f);
        case Ease::InOutElastic: {
            float p = period > 0 ? period : 0.45f;
            // Each half runs the full shape at double speed and half height: t = 0.25 reads it at
            // 0.5, and both halves meet at 0.5.
            return t < 0.5f ? (1 - OutElastic(1 - 2 * t, s, p)) / 2 : (1 + OutElastic(2 * t - 1, s, p)) / 2;
        }
        case Ease::InBack:
            // Goes below 0 while t < s / (s + 1): with s = 1, t = 0.25 gives -0.03125. OutBack
            // mirrors this and rises above 1.
            return t * t * ((s + 1) * t - s);
        case Ease::OutBack: {
            float u = t - 1;
            return u * u * ((s + 1) * u + s) + 1;
        }
        case Ease::InOutBack: {
            float k = s * 1.525f;
            if (t < 0.5f) return (2 * t) * (2 * t) * ((k + 1) * 2 * t - k) / 2;
            float u = 2 * t - 2;
            return (u * u * ((k + 1) * u + k) + 2) / 2;
        }
        case Ease::InBounce:
            return 1 - OutBounce(1 - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    }
    return t;
}

// A value outside the table yields "Linear", so writing always produces a name that ParseEase
// accepts.
std::string_view EaseName(Ease ease) {
    int index = static_cast<int>(ease);
    return index >= 0 && index < kEaseCount ? kNames[index] : std::string_view("Linear");
}

// The match is exact, including case.
std::optional<Ease> ParseEase(std::string_view name) {
    for (int i = 0; i < kEaseCount; ++i)
        if (kNames[i] == name) return static_cast<Ease>(i);
    return std::nullopt;
}

void FieldCodec<Ease>::Read(const nlohmann::ordered_json& json, Ease& value, LoadContext& ctx) {
    if (json.is_string()) {
        if (auto ease = ParseEase(json.get<std::string>())) return void(value = *ease);
        return ctx.Error("unknown ease \"" + json.get<std::string>() + "\"");
    }
    if (json.is_number_integer()) {
        // Read as 64 bits so that the range is checked before the cast to Ease. Failed input of
        // any kind leaves value as it was.
        int64_t number = json.get<int64_t>();
        if (number >= 0 && number < kEaseCount) return void(value = static_cast<Ease>(number));
    }
    ctx.Error("expected an ease name such as \"OutQuad\"");
}

void FieldCodec<Ease>::Write(nlohmann::ordered_json& json, const Ease& value, SaveContext&) {
    json = std::string(EaseName(value));
}

}  // namespace engine

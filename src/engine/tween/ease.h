#pragma once
// The standard easing curves: each maps a tween's progress 0..1 to how far its value has come.
#include <optional>
#include <string_view>

#include "engine/scene/field_codec.h"

namespace engine {

/// Numbers are stable: assets may store an ease by its number as well as by its name.
enum class Ease {
    Linear = 0,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

inline constexpr int kEaseCount = static_cast<int>(Ease::InOutBounce) + 1;
/// How far the Back eases swing past their ends by default (about 10%).
inline constexpr float kDefaultOvershoot = 1.70158f;

/// The eased progress at `t` (clamped to 0..1) with the ease's own default shape. Every ease gives
/// exactly 0 at 0 and 1 at 1; Back and Elastic leave 0..1 in between.
float EaseValue(Ease ease, float t);
/// The same with the shape given: `overshootOrAmplitude` is the Back eases' overshoot or the Elastic
/// eases' amplitude (at least 1); `period` is the Elastic eases' period (0: their default).
float EaseValue(Ease ease, float t, float overshootOrAmplitude, float period);

std::string_view EaseName(Ease ease);
/// The ease of that name ("InOutBack"), case-sensitive; nothing when there is none.
std::optional<Ease> ParseEase(std::string_view name);

/// Data names an ease by its name ("OutBack"); its number is read as well.
template <>
struct FieldCodec<Ease> {
    static void Read(const nlohmann::ordered_json& json, Ease& value, LoadContext& ctx);
    static void Write(nlohmann::ordered_json& json, const Ease& value, SaveContext&);
    static void Copy(const Ease& from, Ease& to, CloneContext&) { to = from; }
};

}  // namespace engine

#pragma once
// An authored curve: keyframes joined by Hermite segments. Tweens use one as an ease; animators and
// particles read values from one over time.
#include <vector>

#include "engine/scene/field_codec.h"

namespace engine {

struct Keyframe {
    float time = 0;
    float value = 0;
    /// Slopes (value per unit of time) arriving at and leaving the key.
    float inTangent = 0;
    float outTangent = 0;
    bool operator==(const Keyframe&) const = default;
};

/// What the curve gives outside its first and last key.
enum class CurveWrap { Clamp, Loop, PingPong };

class Curve {
public:
    Curve() = default;
    explicit Curve(std::vector<Keyframe> keys);

    /// A straight line between two keys, with matching tangents.
    static Curve Linear(float time0, float value0, float time1, float value1);
    /// Flat at both ends: a smooth S from (time0, value0) to (time1, value1).
    static Curve EaseInOut(float time0, float value0, float time1, float value1);

    /// The value at `time`. No keys: 0. One key: its value.
    float Evaluate(float time) const;

    /// Adds a key in time order (after any key at the same time); returns its index.
    size_t AddKey(const Keyframe& key);
    const std::vector<Keyframe>& Keys() const { return keys_; }
    bool Empty() const { return keys_.empty(); }
    /// The time of the first and the last key (0 without keys).
    float StartTime() const { return keys_.empty() ? 0 : keys_.front().time; }
    float EndTime() const { return keys_.empty() ? 0 : keys_.back().time; }

    CurveWrap PreWrap() const { return preWrap_; }
    void SetPreWrap(CurveWrap wrap) { preWrap_ = wrap; }
    CurveWrap PostWrap() const { return postWrap_; }
    void SetPostWrap(CurveWrap wrap) { postWrap_ = wrap; }

    bool operator==(const Curve&) const = default;

private:
    float WrapTime(float time) const;
    std::vector<Keyframe> keys_;
    CurveWrap preWrap_ = CurveWrap::Clamp, postWrap_ = CurveWrap::Clamp;
};

/// In data: `{"keys": [[time, value, inTangent, outTangent], ...], "wrap": "loop"}`. A key of two
/// numbers has flat tangents; "wrap" sets both ends, "preWrap" and "postWrap" one each
/// ("clamp", "loop", "pingpong"). Keys may come in any order.
template <>
struct FieldCodec<Curve> {
    static void Read(const nlohmann::ordered_json& json, Curve& value, LoadContext& ctx);
    static void Write(nlohmann::ordered_json& json, const Curve& value, SaveContext& ctx);
    static void Copy(const Curve& from, Curve& to, CloneContext&) { to = from; }
};

}  // namespace engine

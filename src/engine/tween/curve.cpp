/*
 * Evaluates keyframed curves and moves them to and from JSON. Keys enter through AddKey, which
 * keeps them sorted by time; the start and end times and the segment search depend on that order.
 * Evaluate first folds the time into the keyed range with WrapTime, then blends the two keys
 * around it. Reading builds a separate curve and assigns it at the end.
 */
#include "engine/tween/curve.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace engine {
namespace {

// Used for both writing and reading, so a new mode needs its name here and a place in ReadWrap's
// list.
std::string_view WrapName(CurveWrap wrap) {
    switch (wrap) {
        case CurveWrap::Loop:
            return "loop";
        case CurveWrap::PingPong:
            return "pingpong";
        case CurveWrap::Clamp:
            break;
    }
    return "clamp";
}

// Sets wrap only on an exact match; otherwise it reports an error and the caller keeps its mode.
bool ReadWrap(const nlohmann::ordered_json& json, CurveWrap& wrap, LoadContext& ctx) {
    if (json.is_string()) {
        std::string name = json.get<std::string>();
        for (CurveWrap w : {CurveWrap::Clamp, CurveWrap::Loop, CurveWrap::PingPong})
            if (WrapName(w) == name) return wrap = w, true;
    }
    ctx.Error("expected \"clamp\", \"loop\" or \"pingpong\"");
    return false;
}

}  // namespace

Curve::Curve(std::vector<Keyframe> keys) {
    // Curves hold a handful of keys: inserting one by one keeps equal times in the order given.
    keys_.reserve(keys.size());
    for (const Keyframe& key : keys) AddKey(key);
}

// From (0, 0) to (2, 10) the slope is 5. Equal times give slope 0 instead of a division by zero.
// The outer tangents stay 0 because Evaluate does not read them.
Curve Curve::Linear(float time0, float value0, float time1, float value1) {
    float slope = time1 != time0 ? (value1 - value0) / (time1 - time0) : 0;
    return Curve({{time0, value0, 0, slope}, {time1, value1, slope, 0}});
}

Curve Curve::EaseInOut(float time0, float value0, float time1, float value1) {
    return Curve({{time0, value0, 0, 0}, {time1, value1, 0, 0}});
}

// upper_bound finds the first later key, so equal times keep their order of arrival. The index
// comes from the iterator insert returns, as inserting may move the storage.
size_t Curve::AddKey(const Keyframe& key) {
    auto at = std::upper_bound(keys_.begin(), keys_.end(), key.time,
                               [](float time, const Keyframe& k) { return time < k.time; });
    return static_cast<size_t>(keys_.insert(at, key) - keys_.begin());
}

float Curve::WrapTime(float time) const {
    const float start = StartTime(), end = EndTime(), span = end - start;
    // Both ends count as inside, so a looping curve still gives its last value exactly at the end.
    // A zero span returns early and never reaches fmod.
    if (span <= 0 || (time >= start && time <= end)) return time;
    CurveWrap wrap = time < start ? preWrap_ : postWrap_;
    switch (wrap) {
        case CurveWrap::Clamp:
            return std::clamp(time, start, end);
        case CurveWrap::Loop: {
            // fmod keeps the sign of its first argument, so times before the start need one span
            // added. With keys from 0 to 2, time 5 maps to 1 and -0.5 to 1.5.
            float offset = std::fmod(time - start, span);
            return start + (offset < 0 ? offset + span : offset);
        }
        case CurveWrap::PingPong: {
            // One period is there and back, twice the span. With keys from 0 to 2, time 3 is on
            // the way back and maps to 1; -0.5 becomes 3.5 and maps to 0.5.
            float offset = std::fmod(time - start, 2 * span);
            if (offset < 0) offset += 2 * span;
            return start + (offset <= span ? offset : 2 * span - offset);
        }
    }
    return time;
}

float Curve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    // NaN fails every comparison and would send the search below to the end iterator. Infinities
    // also give the first value, whatever the wrap mode.
    if (keys_.size() == 1 || !std::isfinite(time)) return keys_.front().value;
    time = WrapTime(time);
    // With both ends handled, the time lies strictly between the first and last key, so the search
    // result has a key before it and is not the end.
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // The segment whose end is the first key after `time`.
    auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    const float span = b.time - a.time;
    if (span <= 0) return b.value;
    const float s = (time - a.time) / span, s2 = s * s, s3 = s2 * s;
    // Hermite weights; the tangents are slopes per unit of time and need the factor span, since s
    // runs from 0 to 1. Halfway, the weights are 0.5, 0.125, 0.5 and -0.125, which puts a line
    // from (0, 0) to (2, 10) at 5.
    const float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

void FieldCodec<Curve>::Read(const nlohmann::ordered_json& json, Curve& value, LoadContext& ctx) {
    // The only error that leaves value untouched. Later ones are reported while the rest still
    // loads, and an absent "keys" just gives an empty curve.
    if (!json.is_object()) return ctx.Error("expected a curve object with \"keys\"");
    std::vector<Keyframe> keys;
    if (auto it = json.find("keys"); it != json.end()) {
        ctx.Push("keys");
        if (!it->is_array()) {
            ctx.Error("expected an array of keys");
        } else {
            for (size_t i = 0; i < it->size(); ++i) {
                const auto& entry = (*it)[i];
                // Each Push needs its Pop on every path, so a bad entry is skipped with if and
                // else, not with continue.
                ctx.Push(std::to_string(i));
                bool numbers = entry.is_array() && (entry.size() == 2 || entry.size() == 4) &&
                               std::all_of(entry.begin(), entry.end(), [](auto& n) { return n.is_number(); });
                if (!numbers) {
                    ctx.Error("expected [time, value] or [time, value, inTangent, outTangent]");
                } else {
                    Keyframe key{entry[0].get<float>(), entry[1].get<float>(), 0, 0};
                    if (entry.size() == 4)
                        key.inTangent = entry[2].get<float>(), key.outTangent = entry[3].get<float>();
                    keys.push_back(key);
                }
                ctx.Pop();
            }
        }
        ctx.Pop();
    }
    Curve curve(std::move(keys));
    struct Field {
        const char* name;
        void (Curve::*set)(CurveWrap);
    };
    // A null setter means both ends. "wrap" comes first in the list so that "preWrap" and
    // "postWrap" can override it, whatever their order in the data.
    for (auto [name, set] :
         {Field{"wrap", nullptr}, {"preWrap", &Curve::SetPreWrap}, {"postWrap", &Curve::SetPostWrap}}) {
        auto it = json.find(name);
        if (it == json.end()) continue;
        ctx.Push(name);
        CurveWrap wrap{};
        if (ReadWrap(*it, wrap, ctx)) {
            if (set) {
                (curve.*set)(wrap);
            } else {
                curve.SetPreWrap(wrap);
                curve.SetPostWrap(wrap);
            }
        }
        ctx.Pop();
    }
    value = std::move(curve);
}

void FieldCodec<Curve>::Write(nlohmann::ordered_json& json, const Curve& value, SaveContext&) {
    json = nlohmann::ordered_json::object();
    auto& keys = json["keys"] = nlohmann::ordered_json::array();
    for (const Keyframe& k : value.Keys()) {
        keys.push_back({ShortestDouble(k.time), ShortestDouble(k.value), ShortestDouble(k.inTangent),
                        ShortestDouble(k.outTangent)});
    }
    // Clamp at both ends is left out, because a curve being read starts with it.
    if (value.PreWrap() == value.PostWrap()) {
        if (value.PreWrap() != CurveWrap::Clamp) json["wrap"] = WrapName(value.PreWrap());
    } else {
        json["preWrap"] = WrapName(value.PreWrap());
        json["postWrap"] = WrapName(value.PostWrap());
    }
}

}  // namespace engine

// One keyframed track of an animator state: reading it from data and sampling it.
#include <algorithm>
#include <numeric>

#include "engine/fx/animator_controller.h"
#include "engine/fx/animator_json.h"
#include "engine/scene/field_codec.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

using animator_json::At;
using animator_json::ReadNumber;

// The first key's value settles what "rotation" means: an array such as [0, 0, 90] gives Euler
// angles, anything else a single angle about z. An unknown name gives an empty result, which the
// caller reports.
std::optional<TrackProperty> PropertyNamed(std::string_view name, const Json& firstValue) {
    if (name == "position") return TrackProperty::Position;
    if (name == "localPosition") return TrackProperty::LocalPosition;
    if (name == "anchoredPosition") return TrackProperty::AnchoredPosition;
    if (name == "scale") return TrackProperty::Scale;
    if (name == "rotation")
        return firstValue.is_array() ? TrackProperty::EulerAngles : TrackProperty::RotationZ;
    if (name == "eulerAngles") return TrackProperty::EulerAngles;
    if (name == "colour" || name == "color") return TrackProperty::Colour;
    if (name == "alpha") return TrackProperty::Alpha;
    if (name == "sprite") return TrackProperty::Sprite;
    if (name == "active") return TrackProperty::Active;
    return std::nullopt;
}

// Adds exactly one entry to track.values on success and none on failure. The caller adds a time
// only on success, which keeps the two lists the same length.
bool ReadValue(const Json& json, AnimationTrack& track, LoadContext& ctx) {
    glm::vec4 value(0.f);
    switch (track.property) {
        case TrackProperty::RotationZ:
        case TrackProperty::Alpha:
            if (!ReadNumber(json, value.x, ctx)) return false;
            break;
        case TrackProperty::Active:
            if (!json.is_boolean()) return ctx.Error("expected true or false"), false;
            value.x = json.get<bool>() ? 1.f : 0.f;
            break;
        case TrackProperty::Sprite:
            if (!json.is_string()) return ctx.Error("expected a sprite name"), false;
            // The name goes to its own list, and the zero vector pushed at the end keeps values in
            // step with times.
            track.names.push_back(json.get<std::string>());
            break;
        case TrackProperty::Colour: {
            value = glm::vec4(1.f);
            // The codec's outcome is judged by whether the error count grew, so a bad colour is
            // dropped like any other bad value.
            int before = ctx.ErrorCount();
            FieldCodec<glm::vec4>::Read(json, value, ctx);
            if (ctx.ErrorCount() != before) return false;
            break;
        }
        default: {
            // Vectors of two numbers keep z at its natural value: 0 for places, 1 for scale.
            size_t most = track.property == TrackProperty::AnchoredPosition ? 2 : 3;
            if (!json.is_array() || json.size() < 2 || json.size() > most ||
                !std::all_of(json.begin(), json.end(), [](const Json& v) { return v.is_number(); }))
                return ctx.Error(most == 2 ? "expected [x, y]" : "expected [x, y] or [x, y, z]"), false;
            // A scale of [2, 3] becomes (2, 3, 1), and a position of [2, 3] becomes (2, 3, 0).
            value = glm::vec4(0.f, 0.f, track.property == TrackProperty::Scale ? 1.f : 0.f, 0.f);
            for (size_t i = 0; i < json.size(); ++i) value[static_cast<int>(i)] = json[i].get<float>();
        }
    }
    track.values.push_back(value);
    return true;
}

// Empty when the keys are missing, the property is missing or unknown, or no key could be read.
// Other mistakes are reported and passed over: a bad ease leaves the default, and a bad key is
// left out while the rest are kept.
std::optional<AnimationTrack> ReadTrack(const Json& json, LoadContext& ctx) {
    if (!json.is_object()) return ctx.Error("expected a track object"), std::nullopt;
    AnimationTrack track;
    // Fetched ahead of the other fields because the property may depend on the first key, wherever
    // the two stand in the object.
    const Json* keys = json.contains("keys") ? &json["keys"] : nullptr;
    if (!keys || !keys->is_array() || keys->empty())
        return ctx.Error("a track needs \"keys\": [[time, value], ...]"), std::nullopt;
    bool ok = true;
    for (auto& [key, item] : json.items()) {
        At(ctx, key, [&] {
            if (key == "path") {
                if (item.is_string())
                    track.path = item.get<std::string>();
                else
                    ctx.Error("expected a child path");
            } else if (key == "property") {
                // This is the first key as written, not the earliest in time. A malformed one is
                // passed on as null, and its error is reported when the keys are read.
                const Json& first = (*keys)[0].is_array() && (*keys)[0].size() == 2 ? (*keys)[0][1] : Json();
                auto property =
                    item.is_string() ? PropertyNamed(item.get<std::string>(), first) : std::nullopt;
                if (property)
                    track.property = *property;
                else
                    ctx.Error(
                        "expected one of: position, localPosition, anchoredPosition, scale, rotation, "
                        "eulerAngles, colour, alpha, sprite, active"),
                        ok = false;
            } else if (key == "ease") {
                FieldCodec<Ease>::Read(item, track.ease, ctx);
            } else if (key == "interpolation") {
                if (item == "step" || item == "linear")
                    track.step = item == "step";
                else
                    ctx.Error("expected \"linear\" or \"step\"");
            } else if (key != "keys") {
                ctx.Error("unknown field of a track");
            }
        });
    }
    if (!json.contains("property"))
        At(ctx, "property", [&] { ctx.Error("a track needs a property"), ok = false; });
    // The keys cannot be read without a property, since it decides what form each value must take.
    if (!ok) return std::nullopt;
    // Keys in time order, whatever order they were written in.
    std::vector<size_t> order(keys->size());
    std::iota(order.begin(), order.end(), 0);
    // A malformed key sorts as time 0, so that the comparison works on any input; the reading loop
    // below then rejects it.
    auto timeOf = [&](size_t i) {
        const Json& k = (*keys)[i];
        return k.is_array() && !k.empty() && k[0].is_number() ? k[0].get<float>() : 0.f;
    };
    // Sorts indices rather than keys, so errors can still name the position in the data. Times 2,
    // 0, 1 give the order 1, 2, 0. Equal times keep their written order.
    std::sort(order.begin(), order.end(),
              [&](size_t a, size_t b) { return timeOf(a) < timeOf(b) || (timeOf(a) == timeOf(b) && a < b); });
    At(ctx, "keys", [&] {
        for (size_t i : order)
            At(ctx, std::to_string(i), [&] {
                const Json& k = (*keys)[i];
                if (!k.is_array() || k.size() != 2 || !k[0].is_number())
                    return ctx.Error("expected [time, value]");
                if (ReadValue(k[1], track, ctx)) track.times.push_back(k[0].get<float>());
            });
    });
    if (track.times.empty()) return std::nullopt;
    // Overrides any "interpolation" given: names cannot be blended, and neither can on and off.
    if (track.property == TrackProperty::Sprite || track.property == TrackProperty::Active) track.step = true;
    return track;
}

}  // namespace

std::optional<AnimationTrack> AnimationTrack::Read(const nlohmann::ordered_json& json, LoadContext& ctx) {
    return ReadTrack(json, ctx);
}

bool AnimationTrack::IsDiscrete() const {
    return property == TrackProperty::Sprite || property == TrackProperty::Active;
}

namespace {
// The segment around `time`: the key before (or at) it, the key after it and how far between.
struct Segment {
    // Equal indices mean there is nothing to blend and the key's value is used as it is.
    size_t from = 0, to = 0;
    float fraction = 0;
};
// Needs times in ascending order, as ReadTrack leaves them. Times outside the keys hold the first
// or last one. With fewer than two keys the result is index 0, so callers check for an empty track
// themselves.
Segment Locate(const std::vector<float>& times, float time) {
    if (times.size() < 2 || time <= times.front()) return {};
    if (time >= times.back()) return {times.size() - 1, times.size() - 1, 0.f};
    // Finds the first key strictly later than time. The checks above ensure that one exists and
    // that another stands before it. For keys at 0, 1 and 3, time 2 gives from 1, to 2 and
    // fraction 0.5, while time 1 lands on key 1 with fraction 0.
    size_t to = static_cast<size_t>(std::upper_bound(times.begin(), times.end(), time) - times.begin());
    size_t from = to - 1;
    float span = times[to] - times[from];
    return {from, to, span > 0 ? (time - times[from]) / span : 1.f};
}
}  // namespace

// Zero for a track without values. A stepped track holds each key's value until the next key's
// time is reached.
glm::vec4 AnimationTrack::Sample(float time) const {
    if (values.empty()) return glm::vec4(0.f);
    Segment s = Locate(times, time);
    if (step || s.from == s.to) return values[s.from];
    float f = ease == Ease::Linear ? s.fraction : EaseValue(ease, s.fraction);
    // The ease bends the fraction within each segment, not over the whole track. From 10 to 20
    // with an eased fraction of 0.25 this gives 12.5.
    return values[s.from] + (values[s.to] - values[s.from]) * f;
}

// Names are never blended: the one at or before the time is returned. The reference points into
// the track, or to a static empty string when there are no names.
const std::string& AnimationTrack::SampleName(float time) const {
    static const std::string kNone;
    if (names.empty()) return kNone;
    // The clamp keeps the index valid even if there are fewer names than times.
    return names[std::min(Locate(times, time).from, names.size() - 1)];
}

}  // namespace engine

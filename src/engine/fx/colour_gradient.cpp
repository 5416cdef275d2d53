/*
 * Evaluates a gradient by looking up its colour keys and its alpha keys separately, and converts
 * gradients from and to JSON. Both lookups share one search that needs keys in time order, so the
 * constructor and the JSON reader sort them. Code that changes the key lists afterwards must sort
 * again before evaluating. The reader fills a fresh gradient and assigns it at the end, skipping
 * bad keys with an error, while input of the wrong overall kind leaves the old value alone.
 */
#include "engine/fx/colour_gradient.h"

#include <algorithm>

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

// The value of a list of time-ordered keys at t, read through `of`.
template <class Key, class Value, class Of>
Value Sample(const std::vector<Key>& keys, float t, bool fixed, Value fallback, Of of) {
    if (keys.empty()) return fallback;
    // Outside the keys the nearest end value holds. Past these two tests t lies strictly between
    // first and last key, so the search below finds a key that has one before it.
    if (t <= keys.front().time) return of(keys.front());
    if (t >= keys.back().time) return of(keys.back());
    auto next =
        std::upper_bound(keys.begin(), keys.end(), t, [](float v, const Key& k) { return v < k.time; });
    // `next` is the first key later than t. Of two keys at 0.5 the second one rules from 0.5 on,
    // which makes a hard step.
    const Key& a = *(next - 1);
    const Key& b = *next;
    if (fixed) return of(a);
    float span = b.time - a.time;
    // Between keys at 0.2 and 0.6, t = 0.3 gives 0.1 / 0.4 = 0.25. The test keeps a zero span out
    // of the division.
    float f = span > 0 ? (t - a.time) / span : 1.f;
    return of(a) + (of(b) - of(a)) * f;
}

// An alpha in the hex text is dropped, because alpha has its own keys. On failure `out` stays as
// it was; array components are taken without a range check.
bool ReadColour(const Json& json, glm::vec3& out, LoadContext& ctx) {
    glm::vec4 rgba(out, 1.f);
    if (json.is_string() && ParseHexColor(json.get<std::string>(), rgba)) return out = glm::vec3(rgba), true;
    if (json.is_array() && json.size() == 3 &&
        std::all_of(json.begin(), json.end(), [](const Json& v) { return v.is_number(); })) {
        out = {json[0].get<float>(), json[1].get<float>(), json[2].get<float>()};
        return true;
    }
    ctx.Error("expected a colour like #FF8000 or [r, g, b]");
    return false;
}

// Success guarantees a two-element array, so callers may then read element 1. Its type is still
// theirs to check.
bool KeyTime(const Json& key, float& time, LoadContext& ctx) {
    if (!key.is_array() || key.size() != 2 || !key[0].is_number()) {
        ctx.Error("expected a key [time, value]");
        return false;
    }
    time = key[0].get<float>();
    return true;
}

}  // namespace

ColourGradient::ColourGradient(std::vector<ColourKey> colours, std::vector<AlphaKey> alphas)
    : colourKeys(std::move(colours)), alphaKeys(std::move(alphas)) {
    Sort();
}

// With one key in each list, any t falls on the first or last key and returns it.
ColourGradient ColourGradient::Constant(glm::vec4 colour) {
    return ColourGradient({{0.f, glm::vec3(colour)}}, {{0.f, colour.a}});
}

namespace {
// Insertion sort: keys are few, and keys at the same time keep their written order.
template <class Key>
void SortByTime(std::vector<Key>& keys) {
    // A list already in order costs one comparison per key.
    for (size_t i = 1; i < keys.size(); ++i)
        for (size_t j = i; j > 0 && keys[j].time < keys[j - 1].time; --j) std::swap(keys[j], keys[j - 1]);
}
}  // namespace

void ColourGradient::Sort() {
    SortByTime(colourKeys);
    SortByTime(alphaKeys);
}

// A missing list falls back by itself: alpha keys alone give white with changing alpha.
glm::vec4 ColourGradient::Evaluate(float t) const {
    bool fixed = mode == Mode::Fixed;
    glm::vec3 rgb = Sample(colourKeys, t, fixed, glm::vec3(1.f), [](const ColourKey& k) { return k.colour; });
    float a = Sample(alphaKeys, t, fixed, 1.f, [](const AlphaKey& k) { return k.alpha; });
    return {rgb, a};
}

void FieldCodec<ColourGradient>::Read(const Json& json, ColourGradient& value, LoadContext& ctx) {
    if (json.is_string()) {
        glm::vec4 rgba(1.f);
        if (!ParseHexColor(json.get<std::string>(), rgba)) return ctx.Error("expected a colour like #FF8000");
        value = ColourGradient::Constant(rgba);
        return;
    }
    if (!json.is_object()) return ctx.Error("expected a gradient {\"colours\": [...], \"alphas\": [...]}");
    ColourGradient read;
    for (auto& [key, item] : json.items()) {
        // Paired with the Pop at the end of the pass, so no branch may leave early.
        ctx.Push(key);
        if (key == "colours" && item.is_array()) {
            for (size_t i = 0; i < item.size(); ++i) {
                ctx.Push(std::to_string(i));
                ColourKey k;
                // KeyTime goes first, since it proves that element 1 exists.
                if (KeyTime(item[i], k.time, ctx) && ReadColour(item[i][1], k.colour, ctx))
                    read.colourKeys.push_back(k);
                ctx.Pop();
            }
        } else if (key == "alphas" && item.is_array()) {
            for (size_t i = 0; i < item.size(); ++i) {
                ctx.Push(std::to_string(i));
                AlphaKey k;
                if (KeyTime(item[i], k.time, ctx)) {
                    if (item[i][1].is_number())
                        read.alphaKeys.push_back({k.time, item[i][1].get<float>()});
                    else
                        ctx.Error("expected an alpha number");
                }
                ctx.Pop();
            }
        } else if (key == "mode" && item.is_string() && (item == "blend" || item == "fixed")) {
            read.mode = item == "fixed" ? ColourGradient::Mode::Fixed : ColourGradient::Mode::Blend;
        } else if (key == "colours" || key == "alphas") {
            // Reached only when the value was not an array, as the branches above took the valid
            // ones.
            ctx.Error("expected an array of keys");
        } else if (key == "mode") {
            ctx.Error("expected \"blend\" or \"fixed\"");
        } else {
            ctx.Error("unknown field of a gradient");
        }
        ctx.Pop();
    }
    read.Sort();
    value = std::move(read);
}

// Colours are written as number arrays, even those read from hex text. Empty lists are written too
// and read back as no keys.
void FieldCodec<ColourGradient>::Write(Json& json, const ColourGradient& value, SaveContext&) {
    json = Json::object();
    Json colours = Json::array(), alphas = Json::array();
    for (auto& k : value.colourKeys)
        colours.push_back(Json::array(
            {ShortestDouble(k.time), Json::array({ShortestDouble(k.colour.r), ShortestDouble(k.colour.g),
                                                  ShortestDouble(k.colour.b)})}));
    for (auto& k : value.alphaKeys)
        alphas.push_back(Json::array({ShortestDouble(k.time), ShortestDouble(k.alpha)}));
    json["colours"] = std::move(colours);
    json["alphas"] = std::move(alphas);
    // Blend is left out, since a gradient without a mode reads as Blend.
    if (value.mode == ColourGradient::Mode::Fixed) json["mode"] = "fixed";
}

}  // namespace engine

/*
 * Draws the per-particle values of an effect and converts them to and from JSON. The mode picks
 * which fields count: Evaluate reads the ones that belong to it, Write saves just those, and Read
 * works the mode out from the JSON's form. Callers supply the random number and the cycle
 * position, so the same inputs give the same result. Read builds a complete new value before
 * assigning it, so settings from an earlier mode do not linger.
 */
#include "engine/fx/min_max.h"

#include <algorithm>

namespace engine {
namespace {
using Json = nlohmann::ordered_json;
}

// With min 2, max 6 and random 0.25 a pair gives 2 + 4 * 0.25 = 3. A pair may be given in either
// order, and random is not clamped here.
float MinMaxFloat::Evaluate(float random, float cycle) const {
    switch (mode) {
        case Mode::Constant:
            return min;
        case Mode::RandomBetween:
            return min + (max - min) * random;
        case Mode::Curve:
            return curve.Evaluate(cycle) * multiplier;
    }
    return min;
}

float MinMaxFloat::Largest() const {
    switch (mode) {
        case Mode::Constant:
            return min;
        case Mode::RandomBetween:
            return std::max(min, max);
        case Mode::Curve: {
            float top = 0;
            for (auto& key : curve.Keys()) top = std::max(top, key.value * multiplier);
            return top;
        }
    }
    return min;
}

// One random number moves all four channels together, so a pair yields colours on the straight
// line between its ends.
glm::vec4 MinMaxColour::Evaluate(float random) const {
    switch (mode) {
        case Mode::Constant:
            return min;
        case Mode::RandomBetween:
            return min + (max - min) * random;
        case Mode::RandomInGradient:
            return gradient.Evaluate(random);
    }
    return min;
}

void FieldCodec<MinMaxFloat>::Read(const Json& json, MinMaxFloat& value, LoadContext& ctx) {
    if (json.is_number()) return void(value = MinMaxFloat(json.get<float>()));
    if (json.is_array() && json.size() == 2 && json[0].is_number() && json[1].is_number())
        return void(value = MinMaxFloat::Between(json[0].get<float>(), json[1].get<float>()));
    if (json.is_object() && json.contains("curve")) {
        // Starts from the defaults, so a curve written without a multiplier gets 1 rather than the
        // one the old value had.
        MinMaxFloat read;
        read.mode = MinMaxFloat::Mode::Curve;
        for (auto& [key, item] : json.items()) {
            ctx.Push(key);
            if (key == "curve")
                FieldCodec<Curve>::Read(item, read.curve, ctx);
            else if (key == "multiplier")
                FieldCodec<float>::Read(item, read.multiplier, ctx);
            else
                ctx.Error("unknown field of a curve value");
            ctx.Pop();
        }
        value = std::move(read);
        return;
    }
    ctx.Error("expected a number, [min, max] or {\"curve\": ...}");
}

void FieldCodec<MinMaxFloat>::Write(Json& json, const MinMaxFloat& value, SaveContext& ctx) {
    switch (value.mode) {
        // max is not saved for a constant; reading the number back sets both ends to it.
        case MinMaxFloat::Mode::Constant:
            json = ShortestDouble(value.min);
            return;
        case MinMaxFloat::Mode::RandomBetween:
            json = Json::array({ShortestDouble(value.min), ShortestDouble(value.max)});
            return;
        case MinMaxFloat::Mode::Curve:
            json = Json::object();
            FieldCodec<Curve>::Write(json["curve"], value.curve, ctx);
            json["multiplier"] = ShortestDouble(value.multiplier);
            return;
    }
}

void FieldCodec<MinMaxColour>::Read(const Json& json, MinMaxColour& value, LoadContext& ctx) {
    // Tells a single colour from a pair: [1, 0.5] holds numbers and goes to the colour codec,
    // while two strings or two arrays make a pair.
    bool allNumbers =
        json.is_array() && std::all_of(json.begin(), json.end(), [](const Json& j) { return j.is_number(); });
    if (json.is_string() || allNumbers) {
        glm::vec4 colour(1.f);
        FieldCodec<glm::vec4>::Read(json, colour, ctx);
        value = MinMaxColour(colour);
        return;
    }
    if (json.is_array() && json.size() == 2) {
        glm::vec4 a(1.f), b(1.f);
        ctx.Push("0");
        FieldCodec<glm::vec4>::Read(json[0], a, ctx);
        ctx.Pop();
        ctx.Push("1");
        FieldCodec<glm::vec4>::Read(json[1], b, ctx);
        ctx.Pop();
        value = MinMaxColour::Between(a, b);
        return;
    }
    // The size test sends an object with further keys to the error below.
    if (json.is_object() && json.size() == 1 && json.contains("gradient")) {
        ColourGradient gradient;
        ctx.Push("gradient");
        FieldCodec<ColourGradient>::Read(json["gradient"], gradient, ctx);
        ctx.Pop();
        value = MinMaxColour::InGradient(std::move(gradient));
        return;
    }
    ctx.Error("expected a colour, a pair of colours or {\"gradient\": ...}");
}

void FieldCodec<MinMaxColour>::Write(Json& json, const MinMaxColour& value, SaveContext& ctx) {
    switch (value.mode) {
        case MinMaxColour::Mode::Constant:
            FieldCodec<glm::vec4>::Write(json, value.min, ctx);
            return;
        case MinMaxColour::Mode::RandomBetween:
            // Two null slots are made first so that each colour can be written into its place.
            json = Json::array({Json(), Json()});
            FieldCodec<glm::vec4>::Write(json[0], value.min, ctx);
            FieldCodec<glm::vec4>::Write(json[1], value.max, ctx);
            return;
        case MinMaxColour::Mode::RandomInGradient:
            json = Json::object();
            FieldCodec<ColourGradient>::Write(json["gradient"], value.gradient, ctx);
            return;
    }
}

}  // namespace engine

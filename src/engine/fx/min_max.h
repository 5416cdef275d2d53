#pragma once
// Values an effect draws for each particle: a constant, a random pick between two, or (numbers
// only) a curve read over the emitter's cycle. Colours may also be picked from a gradient.
#include <glm/vec4.hpp>

#include "engine/fx/colour_gradient.h"
#include "engine/tween/curve.h"

namespace engine {

struct MinMaxFloat {
    enum class Mode { Constant, RandomBetween, Curve };

    Mode mode = Mode::Constant;
    float min = 0;
    float max = 0;
    /// Curve mode: the value over the emitter's cycle (0..1), times the multiplier.
    engine::Curve curve;
    float multiplier = 1;

    MinMaxFloat() = default;
    MinMaxFloat(float value) : min(value), max(value) {}
    static MinMaxFloat Between(float a, float b) {
        MinMaxFloat v(a);
        v.mode = Mode::RandomBetween;
        v.max = b;
        return v;
    }
    static MinMaxFloat OfCurve(engine::Curve c, float multiplier = 1) {
        MinMaxFloat v;
        v.mode = Mode::Curve;
        v.curve = std::move(c);
        v.multiplier = multiplier;
        return v;
    }

    /// `random` in 0..1 picks between the two values; `cycle` (0..1) reads the curve.
    float Evaluate(float random, float cycle = 0) const;
    /// The largest value a constant or a pair can give; a curve's largest key times the multiplier.
    float Largest() const;
    bool operator==(const MinMaxFloat&) const = default;
};

struct MinMaxColour {
    enum class Mode { Constant, RandomBetween, RandomInGradient };

    Mode mode = Mode::Constant;
    glm::vec4 min{1.f};
    glm::vec4 max{1.f};
    ColourGradient gradient;

    MinMaxColour() = default;
    MinMaxColour(glm::vec4 colour) : min(colour), max(colour) {}
    static MinMaxColour Between(glm::vec4 a, glm::vec4 b) {
        MinMaxColour v(a);
        v.mode = Mode::RandomBetween;
        v.max = b;
        return v;
    }
    static MinMaxColour InGradient(ColourGradient g) {
        MinMaxColour v;
        v.mode = Mode::RandomInGradient;
        v.gradient = std::move(g);
        return v;
    }

    glm::vec4 Evaluate(float random) const;
    bool operator==(const MinMaxColour&) const = default;
};

/// In data a number is a constant, `[a, b]` a random pick between two, and
/// `{"curve": {...}, "multiplier": m}` a curve over the emitter's cycle.
template <>
struct FieldCodec<MinMaxFloat> {
    static void Read(const nlohmann::ordered_json& json, MinMaxFloat& value, LoadContext& ctx);
    static void Write(nlohmann::ordered_json& json, const MinMaxFloat& value, SaveContext& ctx);
    static void Copy(const MinMaxFloat& from, MinMaxFloat& to, CloneContext&) { to = from; }
};

/// In data a colour ("#FFAA00", [r, g, b, a]) is a constant, a pair of colours a random pick
/// between them, and `{"gradient": {...}}` a random pick along a gradient.
template <>
struct FieldCodec<MinMaxColour> {
    static void Read(const nlohmann::ordered_json& json, MinMaxColour& value, LoadContext& ctx);
    static void Write(nlohmann::ordered_json& json, const MinMaxColour& value, SaveContext& ctx);
    static void Copy(const MinMaxColour& from, MinMaxColour& to, CloneContext&) { to = from; }
};

}  // namespace engine

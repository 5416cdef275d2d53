#pragma once
// A colour that changes along 0..1: colour keys and alpha keys, each blended on its own.
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <vector>

#include "engine/scene/field_codec.h"

namespace engine {

struct ColourKey {
    float time = 0;
    glm::vec3 colour{1.f};
    bool operator==(const ColourKey&) const = default;
};

struct AlphaKey {
    float time = 0;
    float alpha = 1;
    bool operator==(const AlphaKey&) const = default;
};

/// Without keys a gradient is opaque white. Keys are kept in time order; code that edits the key
/// lists directly (recolouring an effect) keeps the order itself or calls Sort().
class ColourGradient {
public:
    /// Blend joins neighbouring keys linearly; Fixed holds each key's value until the next key.
    enum class Mode { Blend, Fixed };

    ColourGradient() = default;
    ColourGradient(std::vector<ColourKey> colours, std::vector<AlphaKey> alphas);
    /// One colour and alpha over the whole range.
    static ColourGradient Constant(glm::vec4 colour);

    glm::vec4 Evaluate(float t) const;

    std::vector<ColourKey> colourKeys;
    std::vector<AlphaKey> alphaKeys;
    Mode mode = Mode::Blend;

    void Sort();
    bool operator==(const ColourGradient&) const = default;
};

/// In data: `{"colours": [[0, "#FF8000"], [1, [1, 1, 1]]], "alphas": [[0, 1], [1, 0]],
/// "mode": "fixed"}`, or a single colour ("#FFFFFF80") for a gradient that never changes.
template <>
struct FieldCodec<ColourGradient> {
    static void Read(const nlohmann::ordered_json& json, ColourGradient& value, LoadContext& ctx);
    static void Write(nlohmann::ordered_json& json, const ColourGradient& value, SaveContext& ctx);
    static void Copy(const ColourGradient& from, ColourGradient& to, CloneContext&) { to = from; }
};

}  // namespace engine
